#pragma once
// The stress bridge with the weld writer on a new book, its support joints
// sorted into abutments and piers, and readers of the written cells.

#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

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
		pCell->ClearCellNames();
		pCell->ResetUnknownCellRefCount();
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		calc->GetModelingResult(0)->MakeJointResult(pFEM->GetJointSize());
		for (long j = 0; j < pFEM->GetJointSize(); ++j)
		{
			CJoint* pJ = pFEM->GetJoint((WORD)j);
			if (!(pJ->m_nKind & 4))  // a support joint
				continue;
			CPlateBasicIndex* pBx = calc->GetBxByJoint(pJ);
			if (pBx && pBx->IsAbut())
				vAbut.push_back(j);
			else if (pBx && pBx->IsPier())
				vPier.push_back(j);
		}
	}
	void TearDown() override
	{
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
		CXLControl::RemoveTmpFiles();
	}
	// The total maximum and minimum of a joint's vertical reaction (kN).
	void SetReaction(long j, double dMax, double dMin)
	{
		CJointResult* r = calc->GetModelingResult(0)->GetJointResult(j);
		r->m_vValue[13][CJointResult::kReaction].z = dMax;
		r->m_vValue[14][CJointResult::kReaction].z = dMin;
	}

	CString Ref(const char* szName) { return pCell->GetCellRef(szName); }
	std::string Show(const CString& cell) { return std::string(xl.GetXL(cell)); }
	std::string Show(const char* szCol, long nRow)
	{
		CString s;
		s.Format("%s%ld", szCol, nRow);
		return Show(s);
	}
	double Num(const CString& cell)
	{
		int c = 0, i = 0;
		const std::string s(cell);
		for (; s[i] >= 'A' && s[i] <= 'Z'; ++i)
			c = c * 26 + (s[i] - 'A' + 1);
		const CXLValue v = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), std::atoi(s.c_str() + i) - 1, c - 1);
		EXPECT_TRUE(v.IsNumber()) << s << " holds no number";
		return v.m_dNumber;
	}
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
