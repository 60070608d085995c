// The verdicts of the deck slab sheet as Tabwerk caches them in the saved
// .xlsx and as LibreOffice computes them again on loading: the same texts.

#include "VelmoOutCalc/checklist/tests/CheckListFloorFixture.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <VelmoData/bridge/GlobarOption.h>
#include <testsupport/ScratchDir.h>

#include <filesystem>
#include <vector>

namespace checklist_floor
{
namespace rec = deck_record;

class CheckListDeckLibreOffice : public FloorBook
{
};

TEST_F(CheckListDeckLibreOffice, VerdictsRecalculateToTheCachedTexts)
{
	// Passing and failing lines on every kind of verdict of the sheet.
	dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(1);
	Bridge()->m_dSlab[1] = 450.0;
	Bridge()->m_dSlab[3] = 200.0;
	Calc()->m_dFy = 350.0;
	rec::ThickMin(Calc(), 0) = 460.0;
	rec::AsReq(Calc(), 1) = 1000.0;
	rec::AsMain(Calc(), 1, 2) = 1000.0;
	rec::AsEnd(Calc(), 1, 2) = 1500.0;
	rec::BarIndex(Calc(), 2, rec::kMainGen1) = 2;
	rec::MainSpacing(Calc(), 0) = 125.0;
	rec::MainSpacing(Calc(), 1) = 125.0;
	rec::MainSpacing(Calc(), 2) = 250.0;
	rec::EmpTopSpacing(Calc()) = 100.0;
	rec::PerimeterInner(Calc()) = 0.0045;
	rec::AsReqInner(Calc()) = 500.0;
	rec::AsInnerTotal(Calc()) = 500.0;
	rec::ISupSpacing(Calc(), 0) = 150.0;
	rec::ISupSpacing(Calc(), 1) = 150.0;
	maps.crack = {{"CRACK_W", 0.2}, {"CRACK_Wa", 0.2}};
	maps.dDroop = 300.0;
	xl.SetSheetName("1. 바닥판");
	pFloor->WriteFloorCheck();

	struct Verdict
	{
		long nRow;
		int nCol;
		std::string text;
	};
	std::vector<Verdict> ours;
	for (long r = 1; r <= 120; ++r)
		for (const char* szCol : {"AL", "AF", "AE"})
		{
			const std::string s = Cell(szCol, r);
			if (!Formula(szCol, r).empty() && Formula(szCol, r).rfind("=IF(", 0) == 0)
				ours.push_back({r, ColumnIndex(szCol), s});
		}
	ASSERT_GE(ours.size(), 18u);  // two cantilevers, the empirical table and the supports
	bool bPass = false, bFail = false;
	for (const Verdict& v : ours)
	{
		bPass |= v.text == "O.K." || v.text == "O.K";
		bFail |= v.text == "N.G." || v.text == "N.G";
	}
	EXPECT_TRUE(bPass && bFail);

	velmo_test::ScratchDir scratch{"checklist-deck"};
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "deck.xlsx").c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "deck.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto rows = report_test::ReadCsv(scratch.Path() / "out" / "deck-1. 바닥판.csv");
	for (const Verdict& v : ours)
	{
		ASSERT_GT(rows.size(), (size_t)(v.nRow - 1)) << log;
		ASSERT_GT(rows[v.nRow - 1].size(), (size_t)v.nCol) << v.nRow;
		EXPECT_EQ(rows[v.nRow - 1][v.nCol], v.text) << "row " << v.nRow << " column " << v.nCol;
	}
}

}  // namespace checklist_floor
