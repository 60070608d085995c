#pragma once
// The plate-girder sample bridge with the check-list floor writer on a new
// book, a deck map source that fills the keys a case chooses, and readers
// of the written cells.

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/SlabApp.h>
#include <gtest/gtest.h>

#include <map>
#include <functional>
#include <memory>
#include <string>

namespace checklist_floor
{

// Keys by map: the source fills exactly these (a key it leaves out reads
// 0, as the deck design's maps do).
class ChosenMaps : public CDeckMapSource
{
public:
	using Keys = std::map<std::string, double>;
	Keys crack, ultimate, prestress, inner;
	double dDroop = 0.0;
	// What the design's rebar check, which the crack check runs first, writes.
	std::function<void(long)> onCrack;

	void Crack(CCalcFloor&, DeckMap& map, long nPart) const override
	{
		if (onCrack)
			onCrack(nPart);
		Fill(map, crack);
	}
	void UltimateLoadCheck(CCalcFloor&, CVelmoCalcStd*, DeckMap& map, long) const override { Fill(map, ultimate); }
	void PreStressCheck(CCalcFloor&, CVelmoCalcStd*, DeckMap& map, long) const override { Fill(map, prestress); }
	void InnerPositionCheck(CCalcFloor&, DeckMap& map) const override { Fill(map, inner); }
	double GetCantileverDroop(const CCalcFloor&, long) const override { return dDroop; }

private:
	static void Fill(DeckMap& map, const Keys& keys)
	{
		for (const auto& [k, v] : keys)
			map[k.c_str()] = v;
	}
};

class FloorBook : public ::testing::Test
{
protected:
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLControl xl;
	CXLCheckListFloor* pFloor = nullptr;
	ChosenMaps maps;

	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		velmo_test::GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		ASSERT_TRUE(xl.NewXL());
		pFloor = pStd->GetXLCheckListFloor();
		pFloor->m_pXL = &xl;
		pFloor->SetDeckMaps(&maps);
		// The sample bridge keeps its overhangs (1,200 and 1,300) in the
		// width members; the slab edge records the deck checks read are
		// placed from them.
		CDararIzidurApp* pBridge = Bridge();
		pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - pBridge->m_dWidthSlabLeft;
		pBridge->GetSlabRight()->m_dGirderCenter =
		    pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter + pBridge->m_dWidthSlabRight;
	}

	CDararIzidurApp* Bridge() { return dm.GetBridge(); }
	CCalcData* Calc() { return dm.GetCalcData(); }

	std::string Cell(const char* szCol, long nRow) { return (LPCTSTR)xl.GetXL(checklist_cells::CellAt(szCol, nRow)); }
	// The formula text of a cell.
	std::string Formula(const char* szCol, long nRow)
	{
		return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), nRow - 1, ColumnIndex(szCol));
	}
	// The nth row (from 0) whose cell in the column reads the text; 0 when none.
	long FindRow(const char* szCol, const std::string& strText, int nth = 0, long nLast = 400)
	{
		for (long r = 1; r <= nLast; ++r)
			if (Cell(szCol, r) == strText && nth-- == 0)
				return r;
		return 0;
	}
	long CountRows(const char* szCol, const std::string& strText, long nLast = 400)
	{
		long n = 0;
		for (long r = 1; r <= nLast; ++r)
			n += Cell(szCol, r) == strText ? 1 : 0;
		return n;
	}
	static int ColumnIndex(const char* szCol)
	{
		int n = 0;
		for (const char* p = szCol; *p; ++p)
			n = n * 26 + (*p - 'A' + 1);
		return n - 1;
	}
	// The font colour index of a cell.
	long FontColor(const char* szCol, long nRow)
	{
		const CXLStyle* s = report_test::CellStyle(xl, nRow - 1, ColumnIndex(szCol));
		return s ? s->m_nFontColor.value_or(0) : 0;
	}
};

}  // namespace checklist_floor
