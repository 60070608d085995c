#pragma once
// The stress bridge with the weld writer on a new book, its support joints
// sorted into abutments and piers, and readers of the written cells.

#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/report/tests/SupportJoints.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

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

namespace weld_book
{
class WeldBook : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pCell = pStd->GetVelmoOutCalcXL();
		pWeld = pStd->GetWeldingCheck();
		ASSERT_TRUE(xl.NewXL());
		pWeld->m_pXL = &xl;
		// The sheet as the report driver prepares it.
		xl.SetCellWidth(0, 255, 2.0);
		xl.SetCellHeight(0, 65535, 22.5);
		pCell->ClearCellNames();
		pCell->ResetUnknownCellRefCount();
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		calc->GetModelingResult(0)->MakeJointResult(pFEM->GetJointSize());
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
	std::string Show(const CString& cell) { return std::string(xl.GetXL(cell)); }
	std::string Show(const char* szCol, long nRow) { return section_sheet_probe::ShowAt(xl, szCol, nRow); }
	double Num(const CString& cell) { return section_sheet_probe::NumberAt(xl, std::string(cell)); }
	double NumOf(const char* szName) { return Num(Ref(szName)); }
	// The first row at or after nFrom whose column holds the text; 0 if none.
	long FindRow(const char* szCol, const std::string& strText, long nFrom = 1, long nTo = 400)
	{
		for (long r = nFrom; r <= nTo; ++r)
			if (Show(szCol, r) == strText)
				return r;
		return 0;
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CVelmoOutCalcXL* pCell = nullptr;
	CXLWeldingCheck* pWeld = nullptr;
	CXLControl xl;
	std::vector<long> vAbut, vPier;
};
}  // namespace weld_book
