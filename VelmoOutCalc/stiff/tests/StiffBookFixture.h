#pragma once
// The stress bridge with the stiffener writer on a new book, its support
// joints sorted into abutments and piers, and readers of the written cells
// by name after the book's recalculation.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/report/tests/SupportJoints.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"
#include "VelmoOutCalc/stiff/XLDesignStiff.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoData/bridge/PlateBasicIndex.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace stiff_book
{
class StiffBook : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pCell = pStd->GetVelmoOutCalcXL();
		pStiff = pStd->GetDesignStiff();
		ASSERT_TRUE(xl.NewXL());
		pStiff->m_pXL = &xl;
		pStd->GetVelmoOutExcel()->m_nSheetNo = 1;
		pCell->ClearCellNames();
		pCell->ResetUnknownCellRefCount();
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		for (long n = 0; n < 4; ++n)
			calc->GetModelingResult(n)->MakeJointResult(pFEM->GetJointSize());
		report_test::SortSupportJoints(*calc, vAbut, vPier);
	}
	void TearDown() override
	{
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
		CXLControl::RemoveTmpFiles();
	}
	// The total maximum and minimum of a joint's vertical reaction (kN).
	void SetReaction(long j, double dMax, double dMin) { report_test::SetSupportReaction(*calc, j, dMax, dMin); }

	CString Ref(const char* szName) { return pCell->GetCellRef(szName); }
	CXLValue Value(const CString& cell) { return section_sheet_probe::ValueAt(xl, std::string(cell)); }
	double NumOf(const char* szName)
	{
		const CXLValue v = Value(Ref(szName));
		EXPECT_TRUE(v.IsNumber()) << szName << " holds no number";
		return v.m_dNumber;
	}
	std::string Show(const char* szCol, long nRow) { return section_sheet_probe::ShowAt(xl, szCol, nRow); }
	std::string ShowOf(const char* szName) { return std::string(xl.GetXL(Ref(szName))); }
	// The text of a cell; an error value as its text.
	std::string TextAt(const char* szCol, long nRow)
	{
		CString s;
		s.Format("%s%ld", szCol, nRow);
		const CXLValue v = Value(s);
		if (v.IsError())
			return XLErrorText(v.m_nError);
		return v.m_strText;
	}
	long RowOf(const char* szName)
	{
		const std::string s(Ref(szName));
		size_t i = 0;
		while (i < s.size() && s[i] >= 'A' && s[i] <= 'Z')
			++i;
		return std::atol(s.c_str() + i);
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CVelmoOutCalcXL* pCell = nullptr;
	CXLDesignStiff* pStiff = nullptr;
	CXLControl xl;
	std::vector<long> vAbut, vPier;
};
}  // namespace stiff_book

namespace stiff_book
{
// The same on the continuous TU-girder bridge.
class StiffBookTU : public StiffBook
{
protected:
	void MakeBridge() override { velmo_test::BuildBridge(dm); }
};
}  // namespace stiff_book
