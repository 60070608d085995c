#pragma once
// A solved sample's girder-chapter sheet (report part 2) written into its
// own copy of the report book and recalculated, with the cells read back by
// their names in the sheet ("C12").

#include "AnalysedSampleFixture.h"

#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>

#include <cstdlib>
#include <memory>
#include <string>

class MoldSheetFixture : public AnalysedSampleFixture
{
protected:
	using AnalysedSampleFixture::AnalysedSampleFixture;

	// One sheet of a report book, written and recalculated.
	void WriteSheet(const char* szSheet, void (CXLDesignOfMold::*pWrite)(), const char* szBook = "Calcbook2")
	{
		m_pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
		CXLDesignOfMold* pMold = m_pStd->GetDesignOfMold();
		ASSERT_NE(pMold, nullptr);
		ASSERT_TRUE(m_xl.OpenXL(CXLControl::GetTemplateFolder() + "/" + szBook + ".dll", ""));
		ASSERT_TRUE(m_xl.SetActiveSheet(szSheet));
		pMold->m_pXL = &m_xl;
		(pMold->*pWrite)();
		m_xl.Recalculate();
	}
	std::string Text(const std::string& cell) { return std::string(m_xl.GetXL(cell.c_str())); }
	double Number(const std::string& cell)
	{
		int c = 0, i = 0;
		for (; cell[i] >= 'A' && cell[i] <= 'Z'; ++i)
			c = c * 26 + (cell[i] - 'A' + 1);
		const CXLValue v = m_xl.GetBook()->GetValue(m_xl.GetActiveSheetIndex(), std::atoi(cell.c_str() + i) - 1, c - 1);
		EXPECT_TRUE(v.IsNumber()) << cell;
		return v.m_dNumber;
	}
	// The first row from 1 to 199 whose cell in col reads text (0: none).
	long FindRow(const std::string& col, const std::string& text)
	{
		for (long r = 1; r < 200; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}

	std::unique_ptr<CVelmoOutCalcStd> m_pStd;
	CXLControl m_xl{0};
};
