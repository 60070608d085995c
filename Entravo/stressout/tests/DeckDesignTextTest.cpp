// The deck texts on the deck design's own results: the plate-girder sample
// bridge designed by the calculation manager's deck design object, read
// through the default result source.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignPass.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <Tabwerk/XvRichEdit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace deck_design_text_test
{
struct DesignedDeck
{
	DesignedDeck()
	{
		EntravoApp();
		velmo_test::MakeSlabDesignBridge(data);
		CDataManage::GetGlobalOption()->SetDesignAllowCrackWidthEnv(0);
		CCalcFloor& floor = *calc.GetCalcFloor();
		velmo_test::RunSlabDesignLoads(floor);
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
};

std::string Text(const CXvRichEdit& edit)
{
	std::string s;
	for (const CRichRun& r : edit.GetRuns())
		s += (LPCTSTR)r.sText;
	return s;
}

std::string Text(const CStringArray& arr)
{
	std::string s;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		s += std::string((LPCTSTR)arr.GetAt(i)) + "\n";
	return s;
}

TEST(DeckDesignText, CrackAndDeadLoadOfTheLeftCantilever)
{
	DesignedDeck d;
	CPlateStressOut out(&d.std);
	CXvRichEdit edit;
	out.Output_CrackReview(0, edit);
	const std::string sCrack = Text(edit);
	// n = 200,000 / 26,000 to the nearest whole number, 8.
	EXPECT_NE(sCrack.find("          n  =  Es / Ec  =  8\n"), std::string::npos) << sCrack;
	EXPECT_NE(sCrack.find("                   =  0.084 mm  <  0.303 mm"), std::string::npos) << sCrack;

	CStringArray arrLines;
	out.Output_DeadLoad(arrLines, 0);
	const std::string sDead = Text(arrLines);
	EXPECT_NE(sDead.find("16.13200"), std::string::npos) << sDead;
	EXPECT_NE(sDead.find("11.72563"), std::string::npos) << sDead;
	EXPECT_NE(sDead.find("  0.230 × 0.700 × 25.000 "), std::string::npos) << sDead;

	// The rebar text reads the combined design moment where the design stored it.
	d.calc.GetCalcFloor()->SetCantileverRebar(0, 0);
	CXvRichEdit editRebar;
	out.Output_RebarQtyCheck(0, editRebar, 0);
	const std::string sRebar = Text(editRebar);
	EXPECT_NE(sRebar.find("      Mu   =    103.123 kN.m\n"), std::string::npos) << sRebar;

	// The slab end holds the general main bars and the end bars: the text
	// sums both and judges the sum as the design does.
	CCalcData* c = d.data.GetCalcData();
	const double dEnd = deck_record::AsMain(c, 0, 2) + deck_record::AsEnd(c, 0, 2);
	ASSERT_GT(dEnd, 2.0 * deck_record::AsReq(c, 0));
	ASSERT_LT(deck_record::AsEnd(c, 0, 2), 2.0 * deck_record::AsReq(c, 0));
	CString sSum;
	sSum.Format("일반부 주철근 포함 합계  %.3f mm²    ... O.K", dEnd);
	EXPECT_NE(sRebar.find((LPCTSTR)sSum), std::string::npos) << sRebar;
	EXPECT_EQ(deck_record::OkEndMain(c, 0), 1);
}

// The distribution bars' verdict of the text is the one the design stores,
// also for a part without a span: 120/√L then has no root and the 67 %
// limit holds in both.
TEST(DeckDesignText, DistributionBarsVerdictIsTheStoredOneWithAndWithoutASpan)
{
	DesignedDeck d;
	CCalcData* c = d.data.GetCalcData();
	const double dSpan = deck_record::Span(c, 0);
	ASSERT_GT(dSpan, 0.0);
	// H22 @ 100, 3,871 mm²: enough distribution bars for 67 % of the main bars.
	deck_record::BarIndex(c, 0, deck_record::kDistGen) = 3;
	deck_record::BarText(c, 0, deck_record::kDistGen) = "22";
	deck_record::DistSpacing(c, 0) = 100.0;
	for (const double L : {dSpan, 0.0})
	{
		SCOPED_TRACE(L);
		deck_record::Span(c, 0) = L;
		d.calc.GetCalcFloor()->SetCantileverRebar(0, 0);
		ASSERT_EQ(deck_record::OkDist(c, 0), 1);
		CPlateStressOut out(&d.std);
		CXvRichEdit edit;
		out.Output_RebarQtyCheck(0, edit, 0);
		const std::string s = Text(edit);
		const size_t from = s.find("② 일반부 배력철근"), to = s.find("③ 단부 주철근 설계");
		ASSERT_NE(from, std::string::npos) << s;
		ASSERT_NE(to, std::string::npos) << s;
		const std::string sDist = s.substr(from, to - from);
		EXPECT_NE(sDist.find("Asreq  =  As × 67% = "), std::string::npos) << sDist;
		EXPECT_NE(sDist.find("    ... O.K\n\n"), std::string::npos) << sDist;
		EXPECT_EQ(sDist.find("N.G"), std::string::npos) << sDist;
	}
}

// The depth of the compression zone and its largest block take β1: 0.85 up
// to fck 28 MPa, less above it, as the steel ratio's Pmax does.
TEST(DeckDesignText, CompressionZoneTakesBeta1OfTheConcrete)
{
	DesignedDeck d;
	CCalcData* c = d.data.GetCalcData();
	for (const double fck : {27.0, 40.0})
	{
		c->m_dFck = fck;
		d.calc.GetCalcFloor()->SetCantileverRebar(0, 0);
		CPlateStressOut out(&d.std);
		CXvRichEdit edit;
		out.Output_RebarQtyCheck(0, edit, 0);
		const std::string s = Text(edit);
		const double beta1 = fck <= 28.0 ? 0.85 : 0.85 - 0.007 * (fck - 28.0);
		CString sBeta;
		sBeta.Format("(β1 = %.3f)", beta1);
		EXPECT_NE(s.find((LPCTSTR)sBeta), std::string::npos) << s;
		EXPECT_NE(s.find("Max.a = β1 × c = "), std::string::npos) << s;
		EXPECT_EQ(s.find("a/0.85"), std::string::npos) << s;
		// c = a / β1 with the bars the check uses.
		const size_t at = s.find("c = a/β1 = ");
		ASSERT_NE(at, std::string::npos) << s;
		const double cc = std::atof(s.c_str() + at + std::string("c = a/β1 = ").size());
		CCalcGeneral gen(&d.data);
		const double a = gen.CalcReinRod_a(deck_record::AsMain(c, 0, 2), c->m_dFy, fck, deck_record::WidthUnit(c, 0));
		EXPECT_NEAR(cc, a / beta1, 1e-3) << fck;
	}
}

// A full barrier whose two faces slope unequally is summed block by block
// like any other outline: its dead load and moment stand in the table, and
// no line says the moment arm cannot be found.
TEST(DeckDesignText, AsymmetricFullBarrierIsSummedInTheReport)
{
	DesignedDeck d;
	CCentSeparation* g = d.data.GetBridge()->GetCurGuardWall(0);
	g->m_W1 = 50.0;
	g->m_W2 = 60.0;
	g->m_W3 = 100.0;
	g->m_W4 = 60.0;
	g->m_W5 = 70.0;
	CPlateStressOut out(&d.std);
	CStringArray arrLines;
	out.Output_DeadLoad(arrLines, 0);
	ASSERT_GE(arrLines.GetSize(), 2);
	EXPECT_EQ(arrLines[1].Find("┏"), 2) << arrLines[1];
	for (int i = 0; i < arrLines.GetSize(); ++i)
		EXPECT_EQ(arrLines[i].Find("모멘트 거리를 구할 수 없어"), -1) << i;
}
// The slab between the girders has no total pair after its rows: the
// design's cells are four per row to the end, and its last row is the
// dead-load moment Md = W L² / k that the combinations take.  Every row
// stands in the table, that one with its moment in the moment column.
TEST(DeckDesignText, CentreDeadLoadListsTheMomentRow)
{
	DesignedDeck d;
	CStringArray arrCells;
	CCalcFloor floor(&d.data);
	floor.CalcSlabCenterDeadLoad(arrCells);
	ASSERT_EQ(arrCells.GetSize() % 4, 0);
	const int nRows = (int)arrCells.GetSize() / 4;
	ASSERT_GE(nRows, 4);
	CPlateStressOut out(&d.std);
	CStringArray arrLines;
	out.Output_DeadLoad(arrLines, 2);
	// Heading, three head lines, the rows and the bottom line.
	ASSERT_EQ(arrLines.GetSize(), 1 + 3 + nRows + 1) << Text(arrLines);
	const CString sMd = arrCells[4 * (nRows - 1)];
	ASSERT_EQ(sMd.Find(" Md = WL²/ "), 0) << (LPCTSTR)sMd;
	CString sRow;
	sRow.Format("  ┃  %2d┃%-44s  ┃ %-11s┃%-13s ┃", nRows, (LPCTSTR)sMd, "", (LPCTSTR)arrCells[4 * nRows - 1]);
	EXPECT_STREQ(arrLines[4 + nRows - 1], sRow);
	CString sMoment;
	sMoment.Format(" %.5f", deck_record::MomentDead(d.data.GetCalcData(), 2) / 1.0e6);
	EXPECT_STREQ(arrCells[4 * nRows - 1], sMoment);
}
}  // namespace deck_design_text_test
