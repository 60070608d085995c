#pragma once
// A book with one empty sheet and the deck chapter writer of a report manager
// on the plate-girder sample bridge, for the tests of the combinations, the
// section design and the serviceability block: the load items' cells are
// put in by the test under their keys, the way the items register them, so
// each block is checked on its own.

#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace deck_section
{

class DeckSectionBook : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pFloor = pStd->GetDesignFloor();
		ASSERT_NE(pFloor, nullptr);
		ASSERT_TRUE(xl.NewXL());
		pFloor->m_pXL = &xl;
		pFloor->ResetItemLabels();
		pFloor->m_nRow = kFirstRow;
		CDararIzidurApp* pBridge = dm.GetBridge();
		pFloor->m_pBxMinFlange = pBridge->GetGirder(0)->GetCrossBxAtMinFlangeWidth();
		pFloor->m_pGuardWall = pBridge->GetCurGuardWall(0);
	}
	void TearDown() override { CVelmoOutCalcXL::SetDialogState(0, TRUE); }

	static constexpr long kFirstRow = 10;

	CVelmoOutCalcXL* Cell() { return pFloor->m_pXLCell; }
	CCalcData* Calc() { return dm.GetCalcData(); }

	// A load item's result cell, far right of the block under test.
	void Load(const char* szKey, double dValue)
	{
		long nRow = m_nScratchRow++;
		Cell()->SetXLNumber(&xl, dValue, &nRow, "AZ", "AZ", 0, 0, 9, 0, 0, szKey, 3);
	}
	// A cell with a given content registered under a key.
	void LoadText(const char* szKey, const char* szText)
	{
		long nRow = m_nScratchRow++;
		Cell()->SetXLText(&xl, szText, &nRow, "AZ", "AZ", 0, 0, 9, 0, 0, szKey, 3);
	}

	std::string Ref(const char* szKey) { return std::string((const char*)Cell()->GetCellRef(szKey)); }
	static bool ParseCell(const std::string& s, int& r, int& c)
	{
		size_t i = 0;
		c = 0;
		for (; i < s.size() && s[i] >= 'A' && s[i] <= 'Z'; ++i)
			c = c * 26 + (s[i] - 'A' + 1);
		if (i == 0 || i == s.size())
			return false;
		r = std::atoi(s.c_str() + i);
		--r;
		--c;
		return true;
	}
	CXLValue ValueAt(const std::string& cell)
	{
		int r = 0, c = 0;
		if (!ParseCell(cell, r, c))
			return CXLValue();
		return xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), r, c);
	}
	// The number a named cell computes (NaN when it holds none).
	double Value(const char* szKey)
	{
		const CXLValue v = ValueAt(Ref(szKey));
		EXPECT_TRUE(v.IsNumber()) << szKey << " at " << Ref(szKey) << " holds no number";
		return v.IsNumber() ? v.m_dNumber : std::nan("");
	}
	std::string Shown(const std::string& cell) { return std::string((const char*)xl.GetXL(cell.c_str())); }
	std::string Formula(const std::string& cell)
	{
		int r = 0, c = 0;
		if (!ParseCell(cell, r, c))
			return std::string();
		return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), r, c);
	}
	std::string At(const char* szCol, long nRow) { return Shown(szCol + std::to_string(nRow)); }
	// The first row from nFrom whose column shows the text; 0 when none.
	long FindRow(const char* szCol, const std::string& text, long nFrom = 1, long nTo = 400)
	{
		for (long r = nFrom; r <= nTo; ++r)
			if (At(szCol, r) == text)
				return r;
		return 0;
	}
	// Every used cell that shows an error value, as "A12 #DIV/0!" lines.
	std::string ErrorCells(long nRows = 400, int nCols = 40)
	{
		std::string out;
		for (long r = 0; r < nRows; ++r)
			for (int c = 0; c < nCols; ++c)
			{
				const CXLValue v = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), (int)r, c);
				if (v.IsError())
					out += std::to_string(r + 1) + ":" + std::to_string(c + 1) + " " +
					       std::string((const char*)xl.GetXL((int)r, c)) + "\n";
			}
		return out;
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignFloor* pFloor = nullptr;
	CXLControl xl{0};
	long m_nScratchRow = 1;
};

}  // namespace deck_section
