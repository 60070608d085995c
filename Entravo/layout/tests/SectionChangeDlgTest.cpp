// Step 30016: the grids and their rows, the save of a member's zones, the
// default layouts, edits, inserts and deletes, the TMC proposal, the check
// panels and the thickness-jump warning.
#include "Entravo/layout/tests/LayoutBridge.h"

#include "Entravo/bridge/CrossSectionDlg.h"
#include "Entravo/bridge/JijumAngleDlg.h"
#include "Entravo/layout/GirderLengthGrid.h"
#include "Entravo/layout/SectionChangeDlg.h"
#include "Entravo/layout/SplicePositionDlg.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/steeltable/SteelSection.h"

#include <DelvoConfig/EnvRegist.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace section_change_test
{
// The bridge with its splices laid out by step 30015, then step 30016.
struct ZoneFixture
{
	// The order matters: w is built first, step 30015 lays out the splices, and step 30016 then
	// derives its zones from them. pStep is looked up only after that and is not owned here; it
	// belongs to the bridge's dialogs and must not be used once w is gone.
	explicit ZoneFixture(std::vector<double> spans = {40000.0, 50000.0, 40000.0}, long nType = 0, long nGirders = 0)
	    : w(spans, 1000.0, nType, nGirders)
	{
		w.m_pFrame->Show(30015);
		w.m_pFrame->Show(30016);
		pStep = static_cast<CSectionChangeDlg*>(w.m_pStd->GetDlgOfIDD(CSectionChangeDlg::IDD));
		// Showing the two steps may record messages. They are dropped here so that a test can
		// count from zero the messages of its own action.
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return w.Bridge(); }
	// Index -1 is the centre line (CR), 0 is G1, 1 is G2 and so on. This is why the loops over all
	// rows of zones run from -1 up to GetGirdersu() - 1.
	CPlateGirderApp* Gir(long g) { return w.Bridge()->GetGirder(g); }
	CGridCtrl& Grid(long m) { return pStep->GetGrid(m); }
	// Edits a cell as a person does: the grid keeps the previous text.
	void Edit(long m, int r, int c, const CString& s)
	{
		// The focus is set before the edit and the edit is ended explicitly, since handlers work
		// from the focus cell and from the text the cell had before. A failed ASSERT_TRUE leaves
		// only this helper, so the calling test goes on with the cell unedited.
		Grid(m).SetFocusCell(r, c);
		ASSERT_TRUE(Grid(m).EditCell(r, c, s, true));
		Grid(m).EndEdit(TRUE);
	}
	LayoutBridge w;
	CSectionChangeDlg* pStep = nullptr;
};
// The middle of the panel that holds station s for k = 0, and of the panel k further on for other
// values: 1 is the next one, -1 the one before.
double ZoneMid(CPlateGirderApp* pGir, double s, long k = 0) { return pGir->GetStationByOneStepMid(s, k, 0xC000); }
// Answers every box with Yes/OK while alive.
struct ZoneSayYes
{
	// The handler is global to the program, not bound to a fixture. The destructor takes it away
	// again, so the object must live as long as the commands whose questions it answers, and a
	// later test starts without it.
	ZoneSayYes() { AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; }); }
	~ZoneSayYes() { AfxSetMessageBoxHandler(nullptr); }
};
}
using namespace section_change_test;

TEST(SectionChangeDlg, ThreeGirdersGiveFlangeGridsOf21RowsAndAWebGridOf17)
{
	ZoneFixture f({40000.0}, 0, 3);
	ASSERT_EQ(f.Bridge()->GetGirdersu(), 3);
	// The rows are one title row plus one block for CR and for each girder, so three girders make
	// four blocks. A flange block has 5 rows: 1 + 4 * 5 = 21. A web block has no width row and so
	// only 4: 1 + 4 * 4 = 17. The labels follow from this: the flange block of G2 starts at row 1
	// + 2 * 5 = 11, its width is at 13, and the web shift of G3 is at 13 + 3 = 16.
	EXPECT_EQ(f.Grid(0).GetRowCount(), 21);
	EXPECT_EQ(f.Grid(1).GetRowCount(), 21);
	EXPECT_EQ(f.Grid(2).GetRowCount(), 17);
	EXPECT_EQ(f.Grid(0).GetTextMatrix(1, 0), "길이(CR)");
	EXPECT_EQ(f.Grid(0).GetTextMatrix(6, 0), "길이(G1)");
	EXPECT_EQ(f.Grid(0).GetTextMatrix(13, 0), "폭  (G2)");
	EXPECT_EQ(f.Grid(2).GetTextMatrix(11, 0), "변경강종(G2)");
	EXPECT_EQ(f.Grid(2).GetTextMatrix(16, 0), "이동(G3)");
}

TEST(SectionChangeDlg, ThePlateGirderBridgeHidesTheProposal)
{
	for (long nType : {0L, 1L})
	{
		ZoneFixture f({40000.0}, nType);
		// isHidden is asked instead of isVisible, because a child of a window that is not on
		// screen is not visible even when nobody has hidden it. Type 0 must hide all four
		// controls, type 1 none of them.
		for (UINT id : {CSectionChangeDlg::IDC_BUTTON_RECOMMEND_ZONE, CSectionChangeDlg::IDC_BUTTON_REF_LENGTH,
		                CSectionChangeDlg::IDC_BUTTON_REF_THICK, CSectionChangeDlg::IDC_GROUP_PROPOSAL})
			EXPECT_EQ(!f.pStep->GetDlgItem((int)id)->GetSafeHwnd()->isHidden(), nType != 0) << nType << " " << id;
	}
}

TEST(SectionChangeDlg, UpperFlangeMethod1PutsEachEndOnePanelFromItsSpliceAwayFromTheFixedPoint)
{
	ZoneFixture f;
	CPlateGirderApp* pGir = f.Gir(0);
	const std::vector<double> splices = LayoutBridge::Stations(pGir, BX_SPLICE);
	std::vector<double> expected;
	for (double s : splices)
	{
		// j is the span that holds the splice, between supports j and j + 1. The fixed point lies
		// at 3/7 of the first span, 4/7 of the third and half of the middle one: on a span of
		// 40,000 that is about 17,143 and 22,857. A splice at or past it sends the zone end one
		// panel on, a splice before it one panel back. The ratios are written for three spans, as
		// the default fixture has.
		const long j = pGir->GetNumberJiganByStation(s);
		const double a = pGir->GetStationOnJijum(j), b = pGir->GetStationOnJijum(j + 1);
		const double ratio = j == 0 ? 3.0 / 7.0 : (j == 2 ? 4.0 / 7.0 : 0.5);
		expected.push_back(ZoneMid(pGir, s, s >= a + (b - a) * ratio ? 1 : -1));
	}
	// The last splice before a support moves forward and the first one after it moves back, so
	// neighbouring ends can come close or change places. The comparison needs them in rising
	// order.
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(LayoutBridge::Stations(pGir, BX_UPPERFLANGE), expected);
	// One record per zone, the default plates.
	EXPECT_EQ(pGir->GetFactChain(0, (long)expected.size())->m_dThick, 24.0);
	// n zone ends bound n + 1 zones, whose records are numbered 0 to n. Number n + 1 must
	// therefore be absent, which shows that no record is left over.
	EXPECT_EQ(pGir->GetFactChain(0, (long)expected.size() + 1), nullptr);
}

TEST(SectionChangeDlg, LowerFlangeMethod3EndsAtTheUpperFlangesPanelMiddles)
{
	ZoneFixture f;
	ZoneSayYes yes;
	f.w.m_pFrame->Show(30016);
	// The default buttons work on the grid of the active tab: 0 is the upper flange, 1 the lower
	// flange, 2 the web. The tab has to be changed before the command is sent, or the upper flange
	// would be laid out again.
	f.pStep->GetTabWnd().SetActiveTab(1);
	ASSERT_EQ(f.pStep->GetGridTab(), 1);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT3, BN_CLICKED), 0);
	CPlateGirderApp* pGir = f.Gir(1);
	std::vector<double> expected;
	// The expectation is built from the upper flange ends that the model holds after the command,
	// so it does not depend on how those were laid out.
	for (double s : LayoutBridge::Stations(pGir, BX_UPPERFLANGE))
		expected.push_back(ZoneMid(pGir, s));
	EXPECT_EQ(LayoutBridge::Stations(pGir, BX_LOWERFLANGE), expected);
}

TEST(SectionChangeDlg, WebMethod2PutsEndsNearTheSupportsAndMethod1OneZone)
{
	ZoneFixture f;
	ZoneSayYes yes;
	f.pStep->GetTabWnd().SetActiveTab(2);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT2, BN_CLICKED), 0);
	CPlateGirderApp* pGir = f.Gir(0);
	const std::vector<double> web = LayoutBridge::Stations(pGir, BX_WEB);
	// Two interior supports with one end on either side make four ends. In rising order support j
	// owns the entries 2(j - 1) and 2(j - 1) + 1: entries 0 and 1 for support 1, entries 2 and 3
	// for support 2.
	ASSERT_EQ(web.size(), 4u);
	for (long j = 1; j <= 2; ++j)
	{
		const double S = pGir->GetStationOnJijum(j);
		const double a = web[2 * (j - 1)], b = web[2 * (j - 1) + 1];
		EXPECT_LT(a, S);
		EXPECT_GT(b, S);
		// Moved towards S from the panel middles of S -/+ 4,375, never away.
		EXPECT_GE(a, ZoneMid(pGir, S - 4375.0));
		EXPECT_LE(b, ZoneMid(pGir, S + 4375.0));
		// Read together with the bounds above: an end may leave its starting panel only towards
		// the support, and the panel where it comes to rest must hold no flange end and no splice.
		EXPECT_FALSE(pGir->IsBxObjectInMidByStation(a, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_SPLICE));
		EXPECT_FALSE(pGir->IsBxObjectInMidByStation(b, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_SPLICE));
	}
	// Method 1 is run on the web that method 2 has just divided, so it has to remove the four ends
	// as well as the additional records. Only record 0 may remain.
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT1, BN_CLICKED), 0);
	EXPECT_TRUE(LayoutBridge::Stations(pGir, BX_WEB).empty());
	EXPECT_NE(pGir->GetFactChain(2, 0), nullptr);
	EXPECT_EQ(pGir->GetFactChain(2, 1), nullptr);
}

TEST(SectionChangeDlg, AThicknessEditAppliesTheDifferenceToEveryGirderNeverBelow2)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	const int c = 2;
	// SetTextMatrix writes the text without the edit handling, so this only prepares G2 with 5.
	// The edit of G1 from 24 to 20 is a difference of -4: the centre line goes from 24 to 20,
	// while G2 would reach 5 - 4 = 1 and is held at 2.
	g.SetTextMatrix(CSectionChangeDlg::ThickRow(0, 1), c, "5");
	f.Edit(0, CSectionChangeDlg::ThickRow(0, 0), c, "20");
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ThickRow(0, 0), c), "20");
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ThickRow(0, -1), c), "20");
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ThickRow(0, 1), c), "2");
	// The edit reached the model at once.
	EXPECT_EQ(f.Gir(0)->GetFactChain(0, c - 1)->m_dThick, 20.0);
	// Grid column c shows zone c, and its record has the number c - 1, because column 0 holds the
	// row labels.
	EXPECT_EQ(f.Gir(1)->GetFactChain(0, c - 1)->m_dThick, 2.0);
}

TEST(SectionChangeDlg, ALengthEditThatWouldLeaveANegativeZoneIsRefused)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	const int r = CSectionChangeDlg::LengthRow(0, 0);
	ASSERT_GE(g.GetColumnCount(), 4);
	std::vector<CString> before;
	for (int c = 1; c < g.GetColumnCount(); ++c)
		before.push_back(g.GetTextMatrix(r, c));
	const auto ends = LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE);
	const double z1 = g.GetTextMatrixDouble(r, 1), z2 = g.GetTextMatrixDouble(r, 2);
	// Both values are typed into zone 1 of G1. With -300 the edited zone itself is negative. With
	// z1 + z2 + 1000 the end of zone 1 passes the end of zone 2, which would be left with -1000.
	// Each must give one message.
	for (double v : {-300.0, z1 + z2 + 1000.0})
	{
		AfxClearRecordedMessages();
		CString s;
		s.Format("%.0f", v);
		f.Edit(0, r, 1, s);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << v;
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString(" 공장이음"));
		// The whole row is compared, not just the edited cell, because a length edit also concerns
		// the neighbouring zone. The check after the loop makes sure that the model's zone ends
		// were not touched either.
		for (int c = 1; c < g.GetColumnCount(); ++c)
			EXPECT_EQ(g.GetTextMatrix(r, c), before[(size_t)c - 1]) << v << " column " << c;
		EXPECT_EQ(LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE), ends) << v;
	}
}

TEST(SectionChangeDlg, TheMoveButtonsHoldAPlateAt2)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	const int r = CSectionChangeDlg::ThickRow(0, 0);
	// The buttons act on the focus cell, and a thickness moves by 2. From 3 a step down would give
	// 1 and is held at 2; a second step down would give 0 and stays at 2; a step up then gives 4.
	g.SetTextMatrix(r, 1, "3");
	g.SetFocusCell(r, 1);
	f.pStep->MoveZoneByStep(-1);
	EXPECT_EQ(g.GetTextMatrix(r, 1), "2");
	f.pStep->MoveZoneByStep(-1);
	EXPECT_EQ(g.GetTextMatrix(r, 1), "2");
	f.pStep->MoveZoneByStep(1);
	EXPECT_EQ(g.GetTextMatrix(r, 1), "4");
	const int w = CSectionChangeDlg::WidthRow(0, 0);
	// A width has the same floor of 2, though its step is larger: one step down from 30 already
	// ends there.
	g.SetTextMatrix(w, 1, "30");
	g.SetFocusCell(w, 1);
	f.pStep->MoveZoneByStep(-1);
	EXPECT_EQ(g.GetTextMatrix(w, 1), "2");
}

TEST(SectionChangeDlg, AZoneOfLengthZeroMergesItsNeighboursOnSaving)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	const int r = CSectionChangeDlg::LengthRow(0, -1);
	const size_t nBefore = LayoutBridge::Stations(f.Gir(-1), BX_UPPERFLANGE).size();
	const double len2 = g.GetTextMatrixDouble(r, 2);
	// Zone 2 becomes empty and zone 3 takes over its length, so every end from zone 3 on stays
	// where it was. Zone 3 also gets plates of its own, 40 by 650, by which its record can be
	// recognised after the merge.
	g.SetTextMatrix(r, 2, "0");
	g.SetTextMatrix(r, 3, "%.0f", g.GetTextMatrixDouble(r, 3) + len2);
	g.SetTextMatrix(CSectionChangeDlg::ThickRow(0, -1), 3, "40");
	g.SetTextMatrix(CSectionChangeDlg::WidthRow(0, -1), 3, "650");
	// The end of zone 3 is read before saving, while the grid still has the empty column. In the
	// model the same end is expected one place earlier, as entry 1. nBefore ends mean nBefore + 1
	// zones, and with one gone nBefore records remain.
	const double dEnd3 = f.pStep->GetStationByGrid(0, r, 3);
	f.pStep->SaveZoneGrid(0);
	// One record per zone left, the zone after the empty one with its own
	// plates on the second record, ending where it ended.
	EXPECT_EQ(f.Gir(-1)->GetQtyFactChain(0), (long)nBefore);
	EXPECT_EQ(f.Gir(-1)->GetFactChain(0, 1)->m_dThick, 40.0);
	EXPECT_EQ(f.Gir(-1)->GetFactChain(0, 1)->m_dWidth, 650.0);
	EXPECT_NEAR(LayoutBridge::Stations(f.Gir(-1), BX_UPPERFLANGE)[1], dEnd3, 1.0);
	// The grid is filled again from the model. The column of length 0 is gone, so the zone with
	// thickness 40 has moved from column 3 to column 2.
	f.pStep->SetDataInit();
	EXPECT_EQ(LayoutBridge::Stations(f.Gir(-1), BX_UPPERFLANGE).size(), nBefore - 1);
	EXPECT_EQ(f.pStep->GetLastFilledCol(0, r), (int)nBefore);
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ThickRow(0, -1), 2), "40");
}

TEST(SectionChangeDlg, LeavingTheLowerFlangeTabSavesTheLowerFlangeOnly)
{
	ZoneFixture f;
	f.pStep->GetTabWnd().SetActiveTab(1);
	const double up = f.Gir(0)->GetFactChain(0, 0)->m_dThick;
	// Both flange grids now hold a text that the model does not know. Leaving tab 1 must write
	// grid 1 only: the lower flange gets 36, while the upper flange keeps its old thickness in the
	// model and its unsaved 40 in the grid.
	f.Grid(0).SetTextMatrix(CSectionChangeDlg::ThickRow(0, 0), 1, "40");
	f.Grid(1).SetTextMatrix(CSectionChangeDlg::ThickRow(1, 0), 1, "36");
	f.pStep->GetTabWnd().SetActiveTab(0);
	EXPECT_EQ(f.Gir(0)->GetFactChain(1, 0)->m_dThick, 36.0);
	EXPECT_EQ(f.Gir(0)->GetFactChain(0, 0)->m_dThick, up);
	EXPECT_EQ(f.Grid(0).GetTextMatrix(CSectionChangeDlg::ThickRow(0, 0), 1), "40");
}

TEST(SectionChangeDlg, InsertingAZoneSplitsItAtThePanelMiddleNearItsMidpointAndDeletingGivesItsLengthOn)
{
	ZoneFixture f({40000.0});
	CGridCtrl& g = f.Grid(0);
	CPlateGirderApp* pCR = f.Gir(-1);
	const int r = CSectionChangeDlg::LengthRow(0, -1);
	// Two zones: 10,000 and the rest.
	const double dTotal = pCR->GetSSS(OFF_END_GIRDER) - pCR->GetSSS(OFF_STT_GIRDER);
	// Every row of lengths, CR included, is brought to the same two zones before the insert. The
	// columns are filled from left to right, since the length that SetGridByStation writes for
	// column 2 depends on where column 1 ends.
	for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
	{
		const int L = CSectionChangeDlg::LengthRow(0, gi);
		for (int c = 1; c < g.GetColumnCount(); ++c)
			g.SetTextMatrix(L, c, "");
		g.SetTextMatrix(L, 1, "10000");
		f.pStep->SetGridByStation(0, L, 2, f.Gir(gi)->GetSSS(OFF_END_GIRDER));
	}
	const double s0 = pCR->GetSSS(OFF_STT_GIRDER);
	// Zone 1 runs from s0 to s0 + 10,000, so its midpoint is s0 + 5,000 and the new end goes to
	// the middle of the panel there. The former end moves to column 2 unchanged and the girder end
	// to column 3.
	g.SetFocusCell(r, 1);
	g.InsertColumnByMenu(1, TRUE);
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, r, 1), ZoneMid(pCR, s0 + 5000.0));
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, r, 2), s0 + 10000.0);
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, r, 3), s0 + dTotal);
	const double len1 = g.GetTextMatrixDouble(r, 1), len2 = g.GetTextMatrixDouble(r, 2);
	g.SetFocusCell(r, 1);
	// Deleting column 1 gives its length to the zone after it. That zone then has len1 + len2, the
	// 10,000 of before the insert, and no later end moves.
	g.DeleteColumnByMenu(1, TRUE);
	EXPECT_DOUBLE_EQ(g.GetTextMatrixDouble(r, 1), len1 + len2);
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, r, 1), s0 + 10000.0);
}

TEST(SectionChangeDlg, FixedThicknessesKeepTheirValuesUnderDefault2)
{
	ZoneFixture f;
	ZoneSayYes yes;
	// SetCheck changes only the state of the box. The command that a click would send has to
	// follow, or the dialog would not take over the new state.
	static_cast<CButton*>(f.pStep->GetDlgItem(CSectionChangeDlg::IDC_CHECK_FIXTHICK))->SetCheck(1);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_FIXTHICK, BN_CLICKED), 0);
	EXPECT_TRUE(f.Bridge()->GetZoneFixThickWidth());
	// The switch holds the thickness only. Method 2 leaves the 30 in its cell but sets the width
	// from 500 back to 800.
	f.Grid(0).SetTextMatrix(CSectionChangeDlg::ThickRow(0, 0), 1, "30");
	f.Grid(0).SetTextMatrix(CSectionChangeDlg::WidthRow(0, 0), 1, "500");
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT2, BN_CLICKED), 0);
	EXPECT_EQ(f.Grid(0).GetTextMatrix(CSectionChangeDlg::ThickRow(0, 0), 1), "30");
	EXPECT_EQ(f.Grid(0).GetTextMatrix(CSectionChangeDlg::WidthRow(0, 0), 1), "800");
}

TEST(SectionChangeDlg, TheTMCProposalGivesFifteenUpperZonesOnThreeSpansAndRefusesTheFlangesOfOneSpan)
{
	struct Case
	{
		// The second value is the number of zone ends, one less than the number of zones: 14 ends
		// make the fifteen zones of three spans, 8 ends the nine zones of two spans.
		std::vector<double> spans;
		size_t ends;
	} cases[] = {{{40000.0, 50000.0, 40000.0}, 14}, {{40000.0, 40000.0}, 8}};
	for (const Case& c : cases)
	{
		ZoneFixture f(c.spans, 1);
		ZoneSayYes yes;
		// The proposal is made only for certain TMC steels, so symbols 0 and 1 are both set before
		// the command. The assertion confirms that the bridge sees the new symbol; otherwise the
		// proposal would be refused and the counts below would fail for another reason.
		f.w.m_pData->GetSteelSection()->SetSymbol(0, "SM520C-TMC");
		f.w.m_pData->GetSteelSection()->SetSymbol(1, "SM520C-TMC");
		ASSERT_EQ(f.Bridge()->GetMaterial(0), "SM520C-TMC");
		f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_RECOMMEND_ZONE, BN_CLICKED), 0);
		for (long g = -1; g < f.Bridge()->GetGirdersu(); ++g)
		{
			EXPECT_EQ(LayoutBridge::Stations(f.Gir(g), BX_UPPERFLANGE).size(), c.ends) << g;
			EXPECT_NE(f.Gir(g)->GetFactChain(0, (long)c.ends), nullptr) << g;
			EXPECT_EQ(f.Gir(g)->GetFactChain(0, (long)c.ends + 1), nullptr) << g;
			// Every plate at least a sixteenth of its free projection.
			for (long i = 0; i <= (long)c.ends; ++i)
			{
				CPlateFactChain* p = f.Gir(g)->GetFactChain(0, i);
				// The thickness must be at least the free projection divided by 16: a projection
				// of 200 needs 12.5. The 1e-9 only absorbs rounding when the two sides are equal.
				EXPECT_GE(p->m_dThick * 16, f.Gir(g)->GetLengthSharpOnBx(p->GetBx(), TRUE) - 1e-9) << g << " " << i;
			}
			// The zones over the interior supports carry the thickest plates.
			const long nZones = (long)c.ends + 1;
			// Record 4 is compared with the first zone and record nZones - 5 with the last. With
			// 15 zones these are records 4 and 10, one for each interior support. With 9 zones
			// both are record 4, over the single interior support.
			EXPECT_GT(f.Gir(g)->GetFactChain(0, 4)->m_dThick, f.Gir(g)->GetFactChain(0, 0)->m_dThick) << g;
			EXPECT_GT(f.Gir(g)->GetFactChain(0, nZones - 5)->m_dThick, f.Gir(g)->GetFactChain(0, nZones - 1)->m_dThick)
			    << g;
		}
		// The web: one zone per girder.
		f.pStep->GetTabWnd().SetActiveTab(2);
		f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_RECOMMEND_ZONE, BN_CLICKED), 0);
		EXPECT_TRUE(LayoutBridge::Stations(f.Gir(0), BX_WEB).empty());
		EXPECT_EQ(f.Gir(0)->GetFactChain(2, 1), nullptr);
	}
	// One span: the continuous-girder tables would put the thickest plates
	// at the end abutment; the flange proposal is refused, the web one made.
	ZoneFixture f({40000.0}, 1);
	f.w.m_pData->GetSteelSection()->SetSymbol(0, "SM520C-TMC");
	f.w.m_pData->GetSteelSection()->SetSymbol(1, "SM520C-TMC");
	// Ends and thickness are kept from before the command, because a refusal must leave both as
	// they were.
	const auto before = LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE);
	const double dThick = f.Gir(0)->GetFactChain(0, 0)->m_dThick;
	AfxClearRecordedMessages();
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_RECOMMEND_ZONE, BN_CLICKED), 0);
	const auto v = AfxGetRecordedMessages();
	// No handler is installed here, as the one in the loop has gone out of scope. Exactly one
	// message means that the refusal is the only box shown and no question came before it.
	ASSERT_EQ(v.size(), 1u);
	EXPECT_EQ(v[0].text, "플랜지 공장이음 자동설정은 2경간 이상의 연속교에만 지원됩니다.");
	EXPECT_EQ(LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE), before);
	EXPECT_EQ(f.Gir(0)->GetFactChain(0, 0)->m_dThick, dThick);
	ZoneSayYes yes;
	// On the same single-span bridge the web proposal is still carried out. It gives one zone, so
	// no web end and no record 1.
	f.pStep->GetTabWnd().SetActiveTab(2);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_RECOMMEND_ZONE, BN_CLICKED), 0);
	EXPECT_TRUE(LayoutBridge::Stations(f.Gir(0), BX_WEB).empty());
	EXPECT_EQ(f.Gir(0)->GetFactChain(2, 1), nullptr);
}

TEST(SectionChangeDlg, TheProposalRefusesOtherSteels)
{
	ZoneFixture f({40000.0}, 1);
	f.w.m_pData->GetSteelSection()->SetSymbol(0, "SM490C");
	const auto before = LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE);
	// The proposal is called directly here. The steel is checked before anything is laid out: the
	// one message is the refusal, and the upper flange ends stay equal to those read before.
	f.pStep->MakeRecommendedZones();
	const auto v = AfxGetRecordedMessages();
	ASSERT_EQ(v.size(), 1u);
	EXPECT_EQ(v[0].text, "상하판 강재재질이 SM520C-TMC 또는 SM570-TMC일때만 지원됩니다.");
	EXPECT_EQ(LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE), before);
}

TEST(SectionChangeDlg, TheFlangePanelReadsTheLeastThickness)
{
	ZoneFixture f({40000.0});
	CPlateFactChain* p = f.Gir(0)->GetFactChain(0, 0);
	// The panel compares the projection over 16 with the plate: 200 / 16 = 12.50 is more than
	// 10.00, hence N.G.; with 14.00 it is not, hence O.K.
	p->m_dThick = 10.0;
	f.pStep->ShowFlangeCheck(p, 200.0);
	CString s;
	// The panel consists of fixed controls that take new texts: the web check writes to 13280,
	// 13254, 13177 and 13223 as well. The texts are compared in full, including the two blanks
	// before 10.00.
	const UINT ids[6] = {13280, 13212, 13352, 13254, 13177, 13223};
	const char* expected[6] = {"플랜지두께검토(㎜)", "자유돌출폭: 200.00 mm", "최소두께", "200.00/16 = 12.50 mm",
	                           "Use : 10.00 mm", "12.50 >  10.00 N.G"};
	for (int i = 0; i < 6; ++i)
	{
		f.pStep->GetDlgItemText((int)ids[i], s);
		EXPECT_EQ(s, expected[i]) << i;
	}
	p->m_dThick = 14.0;
	f.pStep->ShowFlangeCheck(p, 200.0);
	f.pStep->GetDlgItemText(13223, s);
	EXPECT_EQ(s, "12.50 <= 14.00 O.K");
}

TEST(SectionChangeDlg, TheWebPanelChecksTheFocusRowsOwnZone)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(2);
	const int r = CSectionChangeDlg::LengthRow(2, 1);
	f.pStep->GetTabWnd().SetActiveTab(2);
	// A different first zone for G2 than for the centre line.
	g.SetTextMatrix(r, 1, "%.0f", g.GetTextMatrixDouble(r, 1) - 3000.0);
	// Taking 3,000 from zone 1 and adding it to zone 2 moves only the end between them; the later
	// ends of G2 stay. The row of G2 thus differs from the centre line, and the focus is placed in
	// its second zone.
	g.SetTextMatrix(r, 2, "%.0f", g.GetTextMatrixDouble(r, 2) + 3000.0);
	g.SetFocusCell(r, 2);
	f.pStep->ShowWebCheckOfFocus();
	CString s;
	f.pStep->GetDlgItemText(13280, s);
	EXPECT_EQ(s, "복부판두께검토(㎜)");
	f.pStep->GetDlgItemText(13254, s);
	// rfind with position 0 matches only at the start of the text, so the line has to begin with
	// this word. The two checks below make sure that no division without a finite result reaches
	// the panel.
	EXPECT_EQ(std::string((LPCTSTR)s).rfind("없음:", 0), 0u) << (LPCTSTR)s;
	EXPECT_EQ(std::string((LPCTSTR)s).find("inf"), std::string::npos);
	EXPECT_EQ(std::string((LPCTSTR)s).find("nan"), std::string::npos);
}

// The least web thicknesses are those of the focused zone's own grade: a
// zone of SM570 between zones of SM400 shows the limits of SM570 (110, 188
// and 262), its neighbours those of SM400 (152, 256 and 310).
TEST(SectionChangeDlg, TheWebPanelTakesTheLimitsOfTheFocusedZonesGrade)
{
	ZoneFixture f;
	ZoneSayYes yes;
	f.pStep->GetTabWnd().SetActiveTab(2);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT2, BN_CLICKED), 0);
	for (long g = -1; g < f.Bridge()->GetGirdersu(); ++g)
	{
		ASSERT_GE(LayoutBridge::Stations(f.Gir(g), BX_WEB).size(), 2u) << g;
		// Record i is shown in column i + 1, so the SM570 given to record 1 appears in column 2
		// and its neighbours in columns 1 and 3 are SM400. The assertion above guarantees at least
		// two ends, that is three zones.
		for (long i = 0; f.Gir(g)->GetFactChain(2, i) != nullptr; ++i)
			f.Gir(g)->GetFactChain(2, i)->m_strMaterial = i == 1 ? "SM570" : "SM400";
	}
	// The grades were written straight to the records, so the step is filled again from the model
	// before the focus is set.
	f.pStep->SetDataInit();
	struct Case
	{
		long nGirder;
		int nCol;
		const char* limits[3];
	} cases[] = {
	    {-1, 1, {"/152=", "/256=", "/310="}}, {-1, 2, {"/110=", "/188=", "/262="}},
	    {-1, 3, {"/152=", "/256=", "/310="}}, {0, 2, {"/110=", "/188=", "/262="}},
	    {0, 3, {"/152=", "/256=", "/310="}},
	};
	// The limits are searched with the slash and the equals sign around them, so that 110 is found
	// only as a divisor and not inside another number. The cases go from one grade to the other
	// and back, which would show limits kept from the zone checked before.
	for (const Case& c : cases)
	{
		f.Grid(2).SetFocusCell(CSectionChangeDlg::LengthRow(2, c.nGirder), c.nCol);
		f.pStep->ShowWebCheckOfFocus();
		const UINT ids[3] = {13254u, 13177u, 13223u};
		for (int k = 0; k < 3; ++k)
		{
			CString s;
			f.pStep->GetDlgItemText((int)ids[k], s);
			EXPECT_NE(s.Find(c.limits[k]), -1) << "girder " << c.nGirder << ", zone " << c.nCol << ": " << (LPCTSTR)s;
		}
	}
}

TEST(SectionChangeDlg, TheWebPanelNamesAMissingLimitInsteadOfALimitOf0)
{
	ZoneFixture f;
	f.pStep->GetTabWnd().SetActiveTab(2);
	// Every web record of every girder gets a grade without limits, so no neighbouring zone or
	// centre line can supply a value in its place. All three lines must then name the grade, and
	// none may show a division by 0 or a least thickness of 0.
	for (long g = -1; g < f.Bridge()->GetGirdersu(); ++g)
		for (long i = 0; f.Gir(g)->GetFactChain(2, i) != nullptr; ++i)
			f.Gir(g)->GetFactChain(2, i)->m_strMaterial = "SM999";
	f.Grid(2).SetFocusCell(CSectionChangeDlg::LengthRow(2, 0), 1);
	f.pStep->ShowWebCheckOfFocus();
	for (UINT nID : {13254u, 13177u, 13223u})
	{
		CString s;
		f.pStep->GetDlgItemText((int)nID, s);
		EXPECT_NE(s.Find("SM999 기준값 없음"), -1) << (LPCTSTR)s;
		EXPECT_EQ(s.Find("/0="), -1) << (LPCTSTR)s;
		EXPECT_EQ(s.Find("=0 mm"), -1) << (LPCTSTR)s;
	}
}

TEST(SectionChangeDlg, ApplyWarnsOfThicknessJumpsOnlyWithBothSwitchesOn)
{
	struct Case
	{
		double t1, t2;
		long nSetting;
		// The limit is half the thicker plate, here 44 / 2 = 22. From 20 to 44 the jump is 24 and
		// gives the warning, from 24 to 44 it is 20 and does not. The third case repeats the jump
		// of 24 with setting 11 off and must stay silent.
		bool bWarn;
	} cases[] = {{20, 44, 1, true}, {24, 44, 1, false}, {20, 44, 0, false}};
	for (const Case& c : cases)
	{
		ZoneFixture f({40000.0, 50000.0, 40000.0});
		CEnvRegist env;
		env.SaveEnvInt(11, c.nSetting);
		CDataManage::GetGlobalOption()->SetDesignAllowDeflection("적용");
		CGridCtrl& g = f.Grid(0);
		for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
		{
			// The thicknesses go into the rows of all girders, so the jump lies at the end between
			// zones 1 and 2 everywhere. That end is entry 0 of the stations, which the expected
			// line prints with three decimals.
			g.SetTextMatrix(CSectionChangeDlg::ThickRow(0, gi), 1, "%.0f", c.t1);
			g.SetTextMatrix(CSectionChangeDlg::ThickRow(0, gi), 2, "%.0f", c.t2);
		}
		AfxClearRecordedMessages();
		f.pStep->OnButtonApply();
		const auto v = AfxGetRecordedMessages();
		// The saved setting is reset before any assertion or continue can leave this pass, so that
		// it does not carry over into the next case or another test.
		CEnvRegist::ResetSavedValues();
		if (!c.bWarn)
		{
			EXPECT_TRUE(v.empty()) << c.t1 << " " << c.nSetting;
			continue;
		}
		ASSERT_EQ(v.size(), 1u);
		EXPECT_EQ(v[0].caption, "입력 부적절 오류 경고 !");
		const double dSta = LayoutBridge::Stations(f.Gir(0), BX_UPPERFLANGE)[0];
		CString sLine;
		sLine.Format("상부 플랜지\r\nSta. %.3f에서 판두께의 차이가 두꺼운쪽 부재 두께의 1/2을 넘음. \r\n", dSta);
		EXPECT_NE(std::string((LPCTSTR)v[0].text).find((LPCTSTR)sLine), std::string::npos) << (LPCTSTR)v[0].text;
	}
}

TEST(SectionChangeDlg, ANewBridgeShowsTheStoredDefaults)
{
	ZoneFixture f({40000.0});
	EXPECT_TRUE(f.Bridge()->GetZoneSameApply());
	// Type 1 measures the lengths along the alignment, type 0 along the girders.
	EXPECT_EQ(f.Bridge()->GetZoneLengthType(), 1);
	EXPECT_DOUBLE_EQ(f.Bridge()->GetZoneMoveDist(), 250.0);
	EXPECT_EQ(f.pStep->m_sMoveDist, "250");
	EXPECT_TRUE(f.Bridge()->GetSpliceSameApply());
	EXPECT_EQ(f.Bridge()->GetSpliceLengthType(), 1);
}

TEST(SectionChangeDlg, OnATUBridgeMethod2MovesOnlyTheSecondAndSecondToLastUpperEnds)
{
	ZoneFixture f({40000.0, 50000.0, 40000.0}, 2);
	ZoneSayYes yes;
	ASSERT_TRUE(f.Bridge()->IsTUGir());
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT2, BN_CLICKED), 0);
	CPlateGirderApp* pGir = f.Gir(0);
	const std::vector<double> splices = LayoutBridge::Stations(pGir, BX_SPLICE);
	ASSERT_GT(splices.size(), 2u);
	std::vector<double> expected;
	for (size_t i = 0; i < splices.size(); ++i)
	{
		double e = ZoneMid(pGir, splices[i]);
		// Each splice first gives the middle of its panel. Only the second and the second to last
		// end then move by 2,000, against the direction that GetMoveDirection returns: with a
		// direction of 1 the end goes to e - 2000. With five splices these are the indices 1 and
		// 3; with three both conditions name index 1, which moves once.
		if (i == 1 || i == splices.size() - 2)
			e -= 2 * f.pStep->GetMoveDirection(0, splices[i]) * 1000.0;
		expected.push_back(e);
	}
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(LayoutBridge::Stations(pGir, BX_UPPERFLANGE), expected);
	// The lower flange: 800 at both ends, 1,200 in the middle zone.
	f.pStep->GetTabWnd().SetActiveTab(1);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT1, BN_CLICKED), 0);
	CGridCtrl& g = f.Grid(1);
	const int L = CSectionChangeDlg::LengthRow(1, 0);
	// The zones are counted from the length row, and N / 2 + 1 picks a zone in the middle: column
	// 4 of 7. At least three zones are needed, or the middle one would also be an end zone.
	const int N = f.pStep->GetLastFilledCol(1, L);
	ASSERT_GE(N, 3);
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::WidthRow(1, 0), 1), "800");
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::WidthRow(1, 0), N), "800");
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::WidthRow(1, 0), N / 2 + 1), "1200");
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ThickRow(1, 0), 1), "55");
}

TEST(SectionChangeDlg, CopyToAllGirdersTakesTheFocusGirdersZonesAndPlates)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	// With the common switch on, the edits below could reach the other girders too. It is turned
	// off so that only G2 changes and the copy has a difference to carry over.
	static_cast<CButton*>(f.pStep->GetDlgItem(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY))->SetCheck(0);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY, BN_CLICKED), 0);
	const int r = CSectionChangeDlg::LengthRow(0, 1);
	g.SetFocusCell(r, 1);
	// This moves the end of zone 1 in G2 only. The thickness of 30 is then written to the grid
	// alone, so it can reach the records of all girders only through the copy.
	f.pStep->MoveZoneByStep(1);
	g.SetTextMatrix(CSectionChangeDlg::ThickRow(0, 1), 2, "30");
	CString sAsked;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		sAsked = text;
		return IDOK;
	});
	// The focus decides which girder is the reference, so it is set again just before the command.
	// Index 1 is named in the question as girder 2.
	g.SetFocusCell(r, 1);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_ALLGIRDER, BN_CLICKED), 0);
	// The handler holds sAsked by reference and therefore has to be removed before that variable
	// goes out of scope.
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(sAsked, "  2번 거더 기준으로 공장이음을 배치합니다. \n    계속하시겠습니까?");
	const std::vector<double> ref = LayoutBridge::Stations(f.Gir(1), BX_UPPERFLANGE);
	for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
	{
		EXPECT_EQ(LayoutBridge::Stations(f.Gir(gi), BX_UPPERFLANGE), ref) << gi;
		EXPECT_EQ(f.Gir(gi)->GetFactChain(0, 1)->m_dThick, 30.0) << gi;
	}
}

TEST(SectionChangeDlg, AutomaticSymmetryMirrorsTheFirstHalfsZones)
{
	ZoneFixture f;
	ZoneSayYes yes;
	CGridCtrl& g = f.Grid(0);
	const int r = CSectionChangeDlg::LengthRow(0, -1);
	// The end of zone 1 moves on by 1,000 and, because zone 2 gives up the same length, no other
	// end moves. The layout of CR is now uneven, so the mirroring has something to do.
	g.SetTextMatrix(r, 1, "%.0f", g.GetTextMatrixDouble(r, 1) + 1000.0);
	g.SetTextMatrix(r, 2, "%.0f", g.GetTextMatrixDouble(r, 2) - 1000.0);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_SYMMETRY, BN_CLICKED), 0);
	CPlateGirderApp* pCR = f.Gir(-1);
	const std::vector<double> v = LayoutBridge::Stations(pCR, BX_UPPERFLANGE);
	// The centre is the middle of the span between supports 1 and 2. Entry i is compared with
	// entry size - 1 - i: the first with the last, the second with the second to last. The
	// tolerance of 1 leaves room for lengths kept in whole millimetres.
	const double dCentre = (pCR->GetStationOnJijum(1) + pCR->GetStationOnJijum(2)) / 2;
	ASSERT_GE(v.size(), 2u);
	for (size_t i = 0; i < v.size(); ++i)
		EXPECT_NEAR(v[i] - dCentre, dCentre - v[v.size() - 1 - i], 1.0) << i;
}

TEST(SectionChangeDlg, TheCommonFlangeWidthAndTheDefaultSteelReachEveryZone)
{
	ZoneFixture f;
	ZoneSayYes yes;
	f.pStep->SetDlgItemText(CSectionChangeDlg::IDC_EDIT_FLANGEWIDTH, "650");
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_FLANGEWIDTH, BN_CLICKED), 0);
	EXPECT_DOUBLE_EQ(f.Bridge()->GetZoneFlangeWidth(), 650.0);
	// The inner loop takes a girder's records in order until GetFactChain returns null, so zones
	// of any number are checked, those of the centre line included.
	for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
		for (long k = 0; CPlateFactChain* p = f.Gir(gi)->GetFactChain(0, k); ++k)
			EXPECT_EQ(p->m_dWidth, 650.0) << gi << " " << k;
	const CString sDefault = f.w.m_pData->GetSteelSection()->GetMaterialByMarkBuje(2);
	// One web record is given another steel directly in the model. The command must put the
	// default of mark 2 back into the record and also show it in the web grid.
	f.Gir(0)->GetFactChain(2, 0)->m_strMaterial = "SM570";
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT_STEEL, BN_CLICKED), 0);
	EXPECT_EQ(f.Gir(0)->GetFactChain(2, 0)->m_strMaterial, sDefault);
	EXPECT_EQ(f.Grid(2).GetTextMatrix(CSectionChangeDlg::SteelRow(2, 0), 1), sDefault);
}

TEST(SectionChangeDlg, ACommonFlangeWidthOfZeroOrNoneIsRefusedAndEveryZoneKeepsItsWidth)
{
	ZoneFixture f;
	const double dCommon = f.Bridge()->GetZoneFlangeWidth();
	std::vector<double> before;
	for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
		for (long k = 0; CPlateFactChain* p = f.Gir(gi)->GetFactChain(0, k); ++k)
			before.push_back(p->m_dWidth);
	// Zero, no text, a negative number and a text that is no number are all refused in the same
	// way: one message that names the flange width, with the common width and every zone left as
	// they were.
	for (const char* sWidth : {"0", "", "-400", "abc"})
	{
		AfxClearRecordedMessages();
		f.pStep->SetDlgItemText(CSectionChangeDlg::IDC_EDIT_FLANGEWIDTH, sWidth);
		f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_FLANGEWIDTH, BN_CLICKED), 0);
		const auto v = AfxGetRecordedMessages();
		ASSERT_EQ(v.size(), 1u) << sWidth;
		EXPECT_NE(v[0].text.Find("플랜지 폭"), -1) << (LPCTSTR)v[0].text;
		EXPECT_DOUBLE_EQ(f.Bridge()->GetZoneFlangeWidth(), dCommon) << sWidth;
		// i runs on over all girders in the same order in which the widths were collected, so each
		// record is compared with its own earlier width.
		size_t i = 0;
		for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
			for (long k = 0; CPlateFactChain* p = f.Gir(gi)->GetFactChain(0, k); ++k, ++i)
				EXPECT_EQ(p->m_dWidth, before[i]) << sWidth << " " << gi << " " << k;
		CString s;
		f.pStep->GetDlgItemText(CSectionChangeDlg::IDC_EDIT_FLANGEWIDTH, s);
		// The refused text is replaced by the width still in force, so the edit and the bridge
		// agree again.
		EXPECT_DOUBLE_EQ(std::atof(s), dCommon) << "the edit shows the width kept";
	}
}

TEST(SectionChangeDlg, AWebEndAtASpliceWhoseRecordContinuesIsNoColumn)
{
	ZoneFixture f;
	CPlateGirderApp* pGir = f.Gir(0);
	ASSERT_TRUE(LayoutBridge::Stations(pGir, BX_WEB).empty());
	// A splice marked as a web zone end without a record of its own: the
	// zone before it continues across it.
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pSplice = finder.GetBxFirst(BX_SPLICE);
	ASSERT_NE(pSplice, nullptr);
	pSplice->AddFlag(BX_WEB);
	// Both calls ask the same splice for its web record, once for each side. The same pointer
	// twice means that one zone runs across the splice; the flag alone does not make it an end.
	ASSERT_EQ(pSplice->GetFactChain(2, FALSE), pSplice->GetFactChain(2, TRUE));
	f.pStep->SetDataInit();
	const int L = CSectionChangeDlg::LengthRow(2, 0);
	EXPECT_EQ(f.pStep->GetLastFilledCol(2, L), 1);
	// With a record of its own it is a zone end.
	pGir->MakeFactChain(2, 2);
	// A second web record now exists and the positions are set anew. The assertion below confirms
	// that the splice has a different record on each side, which is the condition for a second
	// column.
	pGir->SetLKPOS(2);
	ASSERT_NE(pSplice->GetFactChain(2, FALSE), pSplice->GetFactChain(2, TRUE));
	f.pStep->SetDataInit();
	EXPECT_EQ(f.pStep->GetLastFilledCol(2, L), 2);
}

TEST(SectionChangeDlg, CopiedJointsAfterASpanWithoutJointsFollowTheSupportWalk)
{
	// Three spans over four girders, the last two support lines skewed at
	// 60 degrees: the middle span of the outer girders differs by metres,
	// the last span not.  The reference joints lie in the first and the
	// last span only; the middle span holds none.
	LayoutBridge w({40000.0, 50000.0, 40000.0}, 1000.0, 0, 4);
	CDararIzidurApp* b = w.Bridge();
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	// Supports 2 and 3 get the direction (cos 60, sin 60), about (0.5, 0.866). The names of the
	// supports and the data of the angle dialog follow, and only then is every girder rebuilt,
	// because the stations on the supports depend on the angles.
	for (long j = 2; j <= 3; ++j)
		b->m_vAngJijum[j] = CDPoint(std::cos(a), std::sin(a));
	w.m_pStd->GetCrossSectionDlg()->MakeJijumNames(b);
	w.m_pStd->GetJijumAngleDlg()->SetDataBx();
	for (long g = -1; g < b->GetGirdersu(); ++g)
		LayoutBridge::Rebuild(b->GetGirder(g), 1000.0);
	ASSERT_EQ(b->GetGirdersu(), 4);
	const CPlateGirderApp& R = *b->GetGirder(0);
	const CPlateGirderApp& T = *b->GetGirder(3);
	auto span = [](const CPlateGirderApp& gir, long j) { return gir.GetStationOnJijum(j) - gir.GetStationOnJijum(j - 1); };
	// These two conditions carry the test. The middle spans must differ by more than 3,000, or
	// both ways of copying would land close together; the last spans must agree, so that the right
	// place in the last span is known.
	ASSERT_GT(std::fabs(span(T, 2) - span(R, 2)), 3000.0);
	ASSERT_NEAR(span(T, 3), span(R, 3), 1.0);
	const double s1 = R.GetStationOnJijum(0) + 20300.0;
	const double s3 = R.GetStationOnJijum(2) + 35300.0;
	// Where a joint lands at the same fraction of the target's own span.
	auto sameFraction = [&](double s, long j) {
		// For a span of 40,000, a joint 20,300 after the support has the fraction 0.5075 and is
		// placed at 0.5075 of the target's span j, counted from the target's own support.
		return T.GetStationOnJijum(j - 1) + (s - R.GetStationOnJijum(j - 1)) / span(R, j) * span(T, j);
	};
	// The last argument is the difference under examination. With true the walk steps over every
	// support that a joint has passed, with false over one support per joint at most.
	const auto every = GirderLengthGrid::CopyJoints(R, T, 3, {s1, s3}, true);
	const auto once = GirderLengthGrid::CopyJoints(R, T, 3, {s1, s3}, false);
	ASSERT_EQ(every.size(), 2u);
	ASSERT_EQ(once.size(), 2u);
	// Each keeps its offset from its panel middle.
	for (const auto& v : {every, once})
		for (size_t i = 0; i < v.size(); ++i)
		{
			const double s = i == 0 ? s1 : s3;
			EXPECT_NEAR(v[i].dSta - v[i].dPanelMid, s - GirderLengthGrid::PanelMid(R, s, 0), 1e-6) << i;
		}
	// The first span's joint is the same either way.
	EXPECT_EQ(every[0].dSta, once[0].dSta);
	// The tolerance is 1,000, not a rounding error: the copied joint is placed relative to a panel
	// middle, so it can lie off the exact fraction.
	EXPECT_NEAR(every[0].dSta, sameFraction(s1, 1), 1000.0);
	// Stepping over every support passed (as both steps copy), the last
	// span's joint keeps its fraction of that span.
	EXPECT_NEAR(every[1].dSta, sameFraction(s3, 3), 1000.0);
	// One support per joint at most: the last span's joint would still be
	// mapped by the middle span's proportion and land off by more than a
	// panel.
	const double dLag = (s3 - R.GetStationOnJijum(2)) / span(R, 2) * (span(T, 2) - span(R, 2));
	EXPECT_NEAR(once[1].dSta - every[1].dSta, dLag, 1000.0);
	// The lag is the distance past support 2 over R's middle span, times the difference of the
	// middle spans. Were R's middle span 50,000, it would be 35,300 / 50,000 = 0.706 of that
	// difference, or 2,118 for 3,000.
	EXPECT_GT(std::fabs(once[1].dSta - every[1].dSta), 1000.0);
}

TEST(SectionChangeDlg, CopyToAllGirdersPlacesTheZoneEndsAfterASpanWithoutEndsByTheSupportWalk)
{
	// The bridge of the test above, through the step's button: the upper
	// flange of girder 1 ends its zones in the first and the last span only.
	ZoneFixture f({40000.0, 50000.0, 40000.0}, 0, 4);
	CDararIzidurApp* b = f.Bridge();
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	for (long j = 2; j <= 3; ++j)
		b->m_vAngJijum[j] = CDPoint(std::cos(a), std::sin(a));
	f.w.m_pStd->GetCrossSectionDlg()->MakeJijumNames(b);
	f.w.m_pStd->GetJijumAngleDlg()->SetDataBx();
	for (long g = -1; g < b->GetGirdersu(); ++g)
		LayoutBridge::Rebuild(b->GetGirder(g), 1000.0);
	// The grid still shows the zones of the bridge before the supports were turned. It is filled
	// again from the rebuilt girders before any row is changed.
	f.pStep->SetDataInit();
	ASSERT_EQ(b->GetGirdersu(), 4);
	const CPlateGirderApp& R = *f.Gir(0);
	const CPlateGirderApp& T = *f.Gir(3);
	CGridCtrl& grid = f.Grid(0);
	const int LR = CSectionChangeDlg::LengthRow(0, 0);
	// All lengths of G1 are cleared first, since old texts in later columns would count as further
	// zones. Then three ends are set from left to right, the last one at the girder end, and the
	// middle span holds none.
	for (int c = 1; c < grid.GetColumnCount(); ++c)
		grid.SetTextMatrix(LR, c, "");
	f.pStep->SetGridByStation(0, LR, 1, R.GetStationOnJijum(0) + 20300.0);
	f.pStep->SetGridByStation(0, LR, 2, R.GetStationOnJijum(2) + 35300.0);
	f.pStep->SetGridByStation(0, LR, 3, R.GetSSS(OFF_END_GIRDER));
	ASSERT_EQ(f.pStep->GetLastFilledCol(0, LR), 3);
	// The stations are read back from the grid instead of using the numbers entered above: the
	// copy starts from the rounded lengths in the grid, and the expected values must start from
	// the same.
	const std::vector<double> refSta = {f.pStep->GetStationByGrid(0, LR, 1), f.pStep->GetStationByGrid(0, LR, 2)};
	const auto every = GirderLengthGrid::CopyJoints(R, T, 3, refSta, true);
	const auto once = GirderLengthGrid::CopyJoints(R, T, 3, refSta, false);
	// Makes sure that the two ways of copying differ by more than 1,000 here; the tolerance of 1
	// below can then tell them apart.
	ASSERT_GT(std::fabs(once[1].dSta - every[1].dSta), 1000.0);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	grid.SetFocusCell(LR, 1);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_ALLGIRDER, BN_CLICKED), 0);
	AfxSetMessageBoxHandler(nullptr);
	// The last girder's zone ends where the support walk puts them, each in
	// its own span (the grid keeps whole millimetres).
	const int LT = CSectionChangeDlg::LengthRow(0, 3);
	EXPECT_NEAR(f.pStep->GetStationByGrid(0, LT, 1), every[0].dSta, 1.0);
	EXPECT_NEAR(f.pStep->GetStationByGrid(0, LT, 2), every[1].dSta, 1.0);
	EXPECT_NEAR(f.pStep->GetStationByGrid(0, LT, 3), T.GetSSS(OFF_END_GIRDER), 1.0);
}

TEST(SectionChangeDlg, AnotherLengthReferenceRewritesTheLengthsAndKeepsEveryZoneEnd)
{
	ZoneFixture f({40000.0, 50000.0, 40000.0});
	CSectionChangeDlg* p = f.pStep;
	// The zone ends of the first girder's rows in all three grids.
	auto ends = [&]() {
		// Collects the zone ends of one girder as stations, for the two flanges and the web one
		// after the other. Stations do not depend on how lengths are measured, so the same list
		// can be compared after each change of the reference.
		std::vector<double> v;
		for (long m = 0; m < 3; ++m)
		{
			const int r = CSectionChangeDlg::LengthRow(m, 1);
			for (int c = 1; c <= p->GetLastFilledCol(m, r); ++c)
				v.push_back(p->GetStationByGrid(m, r, c));
		}
		return v;
	};
	auto expectSameEnds = [&](const std::vector<double>& before, const char* szWhat) {
		const std::vector<double> after = ends();
		ASSERT_EQ(after.size(), before.size()) << szWhat;
		for (size_t i = 0; i < before.size(); ++i)
			EXPECT_NEAR(after[i], before[i], 1.0) << szWhat << " " << i;
	};
	const int r = CSectionChangeDlg::LengthRow(0, 1);
	const CString sLine = f.Grid(0).GetTextMatrix(r, 1);
	const std::vector<double> before = ends();
	ASSERT_FALSE(before.empty());

	// Both radio buttons are set by hand, one off and one on, and the command of the chosen one is
	// then sent as a click would do.
	static_cast<CButton*>(p->GetDlgItem(CSectionChangeDlg::IDC_RADIO_LENGTH_LINE))->SetCheck(0);
	static_cast<CButton*>(p->GetDlgItem(CSectionChangeDlg::IDC_RADIO_LENGTH_GIRDER))->SetCheck(1);
	p->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_RADIO_LENGTH_GIRDER, BN_CLICKED), 0);
	EXPECT_EQ(p->m_nLengthType, 0);
	expectSameEnds(before, "along the girders");

	static_cast<CButton*>(p->GetDlgItem(CSectionChangeDlg::IDC_RADIO_LENGTH_GIRDER))->SetCheck(0);
	static_cast<CButton*>(p->GetDlgItem(CSectionChangeDlg::IDC_RADIO_LENGTH_LINE))->SetCheck(1);
	p->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_RADIO_LENGTH_LINE, BN_CLICKED), 0);
	EXPECT_EQ(p->m_nLengthType, 1);
	expectSameEnds(before, "back at the alignment");
	// The length is compared with a tolerance of 1, as it was rewritten twice and the grid keeps
	// whole millimetres.
	EXPECT_NEAR(std::atof(f.Grid(0).GetTextMatrix(r, 1)), std::atof(sLine), 1.0);

	// A new distance from the alignment: the lengths are measured on that line.
	p->SetDlgItemText(CSectionChangeDlg::IDC_EDIT_DISCENTER, "2000");
	// No command is sent here: setting the text of the edit is enough for the dialog to take over
	// the distance and measure the lengths anew.
	EXPECT_EQ(p->m_sDisCenter, "2000");
	expectSameEnds(before, "at 2,000 mm from the alignment");
}

TEST(SectionChangeDlg, AZoneInsertedOrDeletedInOneGirderKeepsThePlatesWithTheirZones)
{
	ZoneFixture f;
	static_cast<CButton*>(f.pStep->GetDlgItem(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY))->SetCheck(0);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY, BN_CLICKED), 0);
	ASSERT_EQ(f.pStep->m_bSameApply, 0);
	CGridCtrl& g = f.Grid(0);
	const int L = CSectionChangeDlg::LengthRow(0, 0), T = CSectionChangeDlg::ThickRow(0, 0),
	          W = CSectionChangeDlg::WidthRow(0, 0);
	const int N = f.pStep->GetLastFilledCol(0, L);
	ASSERT_GE(N, 3);
	std::vector<double> ends;
	for (int c = 1; c <= N; ++c)
	{
		// Each zone gets plates that tell its number: zone 2 has 24 by 520, zone 3 has 26 by 530.
		// A plate that ends up beside its zone is thereby seen at once.
		g.SetTextMatrix(T, c, "%.0f", 20.0 + 2 * c);
		g.SetTextMatrix(W, c, "%.0f", 500.0 + 10 * c);
		ends.push_back(f.pStep->GetStationByGrid(0, L, c));
	}
	// The thicknesses of G2 are read before the insert, as the proof that a change in G1 alone
	// leaves the other girders as they are.
	const std::vector<CString> otherThick = [&] {
		std::vector<CString> v;
		for (int c = 1; c <= N; ++c)
			v.push_back(g.GetTextMatrix(CSectionChangeDlg::ThickRow(0, 1), c));
		return v;
	}();
	// A zone inserted at column 2 from G1's length row: zone 2 is split, its
	// halves both with zone 2's plates, the later zones keep theirs.
	g.SetFocusCell(L, 2);
	// After the insert column c holds the former zone c - 1, so column 4 shows 20 + 2 * 3 = 26.
	// ends counts from 0, which makes the former end of zone c - 1 entry c - 2. The new end in
	// column 2 lies on a panel middle, so its shift is 0.
	g.InsertColumnByMenu(2, TRUE);
	ASSERT_EQ(f.pStep->GetLastFilledCol(0, L), N + 1);
	EXPECT_EQ(g.GetTextMatrix(T, 1), "22");
	EXPECT_EQ(g.GetTextMatrix(T, 2), "24");
	EXPECT_EQ(g.GetTextMatrix(T, 3), "24");
	EXPECT_EQ(g.GetTextMatrix(W, 3), "520");
	for (int c = 3; c <= N + 1; ++c)
	{
		EXPECT_EQ(g.GetTextMatrixDouble(T, c), 20.0 + 2 * (c - 1)) << c;
		EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, L, c), ends[c - 2]) << c;
	}
	EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ShiftRow(0, 0), 2), "0");
	// The model has the plates by zone too.
	EXPECT_EQ(f.Gir(0)->GetFactChain(0, 3)->m_dThick, 26.0);
	// Another girder is left alone.
	for (int c = 1; c <= N; ++c)
		EXPECT_EQ(g.GetTextMatrix(CSectionChangeDlg::ThickRow(0, 1), c), otherThick[c - 1]) << c;
	// Zone 3 deleted from its thickness cell: its length goes to zone 4 and
	// the plates of every later zone go with their zones.
	g.SetFocusCell(T, 3);
	// The focus is in the thickness row, yet the zone goes with all its rows. Column 3 was the
	// second half of zone 2, so from column 3 on plates and ends are those of before the insert.
	// Column 2 keeps its 24 but still ends at the split, which is why the loop starts at 3.
	g.DeleteColumnByMenu(3, TRUE);
	ASSERT_EQ(f.pStep->GetLastFilledCol(0, L), N);
	EXPECT_EQ(g.GetTextMatrix(T, 2), "24");
	for (int c = 3; c <= N; ++c)
	{
		EXPECT_EQ(g.GetTextMatrixDouble(T, c), 20.0 + 2 * c) << c;
		EXPECT_EQ(g.GetTextMatrixDouble(W, c), 500.0 + 10 * c) << c;
		EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, L, c), ends[c - 1]) << c;
	}
}

TEST(SectionChangeDlg, OnATUBridgeWithTwoSplicesMethod2MovesBothUpperEnds)
{
	// 25 m: three pieces.
	ZoneFixture f({25000.0}, 2);
	ZoneSayYes yes;
	ASSERT_TRUE(f.Bridge()->IsTUGir());
	CPlateGirderApp* pGir = f.Gir(0);
	const std::vector<double> splices = LayoutBridge::Stations(pGir, BX_SPLICE);
	// With two splices the second is index 1 and the second to last is index 0, so the rule for
	// the TU bridge covers both ends and none stays at its panel middle.
	ASSERT_EQ(splices.size(), 2u);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_BUTTON_DEFAULT2, BN_CLICKED), 0);
	std::vector<double> expected;
	for (double s : splices)
		expected.push_back(ZoneMid(pGir, s) - 2 * f.pStep->GetMoveDirection(0, s) * 1000.0);
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(LayoutBridge::Stations(pGir, BX_UPPERFLANGE), expected);
}

TEST(SectionChangeDlg, HiddenShiftAndSteelRowsKeepTheirValuesAndTheSteelIsStillSaved)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	// The shift rows shown, the steel rows hidden.
	f.pStep->CheckDlgButton(CSectionChangeDlg::IDC_CHECK_VIEWMOVE, 1);
	// Both boxes are set before a single command is sent, so the handler has to read both states
	// and not only that of the box it was called for.
	f.pStep->CheckDlgButton(CSectionChangeDlg::IDC_CHECK_VIEWSTEEL, 0);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_VIEWSTEEL, BN_CLICKED), 0);
	ASSERT_EQ(f.pStep->m_bViewMove, 1);
	ASSERT_EQ(f.pStep->m_bViewSteel, 0);
	for (long gi = -1; gi < f.Bridge()->GetGirdersu(); ++gi)
	{
		// A hidden row has height 0 but keeps its place, so the row numbers that SteelRow and
		// ShiftRow return stay valid.
		EXPECT_EQ(g.GetRowHeight(CSectionChangeDlg::SteelRow(0, gi)), 0) << gi;
		EXPECT_GT(g.GetRowHeight(CSectionChangeDlg::ShiftRow(0, gi)), 0) << gi;
	}
	const int nSteel = CSectionChangeDlg::SteelRow(0, 0);
	// The steel is written into a row that is not shown. Saving must read it all the same, or
	// hiding the rows would lose the grade.
	g.SetTextMatrix(nSteel, 1, "SM570");
	f.pStep->SaveZoneGrid(0);
	EXPECT_EQ(f.Gir(0)->GetFactChain(0, 0)->m_strMaterial, "SM570");

	// Hidden shift rows still hold the shift of each zone end from its panel middle.
	const int nShift = CSectionChangeDlg::ShiftRow(0, -1);
	std::vector<CString> shifts;
	for (int c = 1; c < g.GetColumnCount(); ++c)
		shifts.push_back(g.GetTextMatrix(nShift, c));
	f.pStep->CheckDlgButton(CSectionChangeDlg::IDC_CHECK_VIEWMOVE, 0);
	f.pStep->CheckDlgButton(CSectionChangeDlg::IDC_CHECK_VIEWSTEEL, 1);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_VIEWMOVE, BN_CLICKED), 0);
	EXPECT_EQ(g.GetRowHeight(nShift), 0);
	EXPECT_GT(g.GetRowHeight(nSteel), 0);
	for (int c = 1; c < g.GetColumnCount(); ++c)
		EXPECT_EQ(g.GetTextMatrix(nShift, c), shifts[(size_t)c - 1]) << c;
	// At least the first shift must hold a text, or the comparison above could pass on blank cells
	// alone.
	EXPECT_FALSE(shifts.front().IsEmpty());
	EXPECT_EQ(g.GetTextMatrix(nSteel, 1), "SM570");
}

TEST(SectionChangeDlg, AGirderWithMoreZonesThanTheCentreLineKeepsThemAllWhenTheStepIsShownAgain)
{
	ZoneFixture f;
	static_cast<CButton*>(f.pStep->GetDlgItem(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY))->SetCheck(0);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY, BN_CLICKED), 0);
	CGridCtrl& g = f.Grid(0);
	const int L = CSectionChangeDlg::LengthRow(0, 0);
	const int N = f.pStep->GetLastFilledCol(0, L);
	// G1 and the centre line start with the same number of zones, so after the insert G1 has
	// exactly one more than CR.
	ASSERT_EQ(f.pStep->GetLastFilledCol(0, CSectionChangeDlg::LengthRow(0, -1)), N);
	g.SetFocusCell(L, 2);
	g.InsertColumnByMenu(2, TRUE);
	f.pStep->SaveZoneGrid(0);
	ASSERT_EQ(f.Gir(0)->GetQtyFactChain(0), N + 1);
	// Zone N of G1 is now the last but one, and its end is the last one inside the girder. It
	// would be the first to vanish if the number of columns were taken from the centre line, which
	// has only N.
	const double dLastEnd = f.pStep->GetStationByGrid(0, L, N);
	// Shown again and saved again: G1 keeps its N + 1 zones, in the grid and in the model.
	f.pStep->SetDataInit();
	EXPECT_EQ(f.pStep->GetLastFilledCol(0, L), N + 1);
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, L, N), dLastEnd);
	f.pStep->SaveZoneGrid(0);
	EXPECT_EQ(f.Gir(0)->GetQtyFactChain(0), N + 1);
	// The additional zone belongs to G1 alone: saving and showing the step again must not give the
	// centre line another one.
	EXPECT_EQ(f.Gir(-1)->GetQtyFactChain(0), N);
	EXPECT_EQ(f.pStep->GetLastFilledCol(0, CSectionChangeDlg::LengthRow(0, -1)), N);
}

TEST(SectionChangeDlg, DeletingTheLastZoneInOneRowMergesItIntoTheZoneBeforeAndLeavesNoPlateWithoutThickness)
{
	ZoneFixture f;
	static_cast<CButton*>(f.pStep->GetDlgItem(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY))->SetCheck(0);
	f.pStep->SendMessage(WM_COMMAND, MAKELONG(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY, BN_CLICKED), 0);
	CGridCtrl& g = f.Grid(0);
	const int L = CSectionChangeDlg::LengthRow(0, 0), T = CSectionChangeDlg::ThickRow(0, 0);
	const int N = f.pStep->GetLastFilledCol(0, L);
	// The last zone of G1 has to stand in the last column of the grid, so that the first delete is
	// tried at the grid's edge. The second one further down is tried away from it.
	ASSERT_EQ(N, g.GetColumnCount() - 1);
	ASSERT_GE(N, 3);
	for (int c = 1; c <= N; ++c)
		g.SetTextMatrix(T, c, "%.0f", 20.0 + 2 * c);
	f.pStep->SetDataSave();
	// The end of zone N - 2 is the last one that the merge must not touch; the end of zone N - 1
	// moves to the girder end.
	const double dEndBefore = f.pStep->GetStationByGrid(0, L, N - 2);
	const double dGirderEnd = f.Gir(0)->GetSSS(OFF_END_GIRDER);
	// The thickness cell of G1's last zone deleted alone: the last zone goes
	// as a whole, the zone before it now reaches the girder end with its own
	// plates.
	g.SetFocusCell(T, N);
	// There is no later zone to take the length, so it goes to the zone before. That zone keeps
	// its own thickness, 20 + 2 * (N - 1), and the plate of the deleted zone disappears.
	g.DeleteColumnByMenu(N, TRUE);
	EXPECT_EQ(f.pStep->GetLastFilledCol(0, L), N - 1);
	EXPECT_NEAR(f.pStep->GetStationByGrid(0, L, N - 1), dGirderEnd, 1.0);
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, L, N - 2), dEndBefore);
	EXPECT_EQ(g.GetTextMatrixDouble(T, N - 1), 20.0 + 2 * (N - 1));
	// Column N may remain, because other girders still use it, or be removed. Either way G1 may
	// show no thickness there.
	EXPECT_TRUE(g.GetTextMatrix(T, N).IsEmpty() || g.GetColumnCount() <= N);
	for (long i = 0; i < f.Gir(0)->GetQtyFactChain(0); ++i)
	{
		EXPECT_GT(f.Gir(0)->GetFactChain(0, i)->m_dThick, 0.0) << i;
		EXPECT_GT(f.Gir(0)->GetFactChain(0, i)->m_dWidth, 0.0) << i;
	}
	EXPECT_EQ(f.Gir(0)->GetQtyFactChain(0), N - 1);

	// G1's last zone now ends before the grid's last column, which the other
	// girders still use: deleted again, it goes the same way.
	ASSERT_FALSE(f.pStep->GetGrid(0).GetTextMatrix(CSectionChangeDlg::LengthRow(0, 1), N).IsEmpty());
	const double dEndBefore2 = f.pStep->GetStationByGrid(0, L, N - 3);
	g.SetFocusCell(T, N - 1);
	// Column N - 1 is now the last zone of G1 but not the last column of the grid. The end of the
	// row must therefore be found from the filled lengths of G1, not from the number of columns.
	g.DeleteColumnByMenu(N - 1, TRUE);
	EXPECT_EQ(f.pStep->GetLastFilledCol(0, L), N - 2);
	EXPECT_NEAR(f.pStep->GetStationByGrid(0, L, N - 2), dGirderEnd, 1.0);
	EXPECT_DOUBLE_EQ(f.pStep->GetStationByGrid(0, L, N - 3), dEndBefore2);
	EXPECT_EQ(g.GetTextMatrixDouble(T, N - 2), 20.0 + 2 * (N - 2));
	EXPECT_EQ(f.Gir(0)->GetQtyFactChain(0), N - 2);
	for (long i = 0; i < f.Gir(0)->GetQtyFactChain(0); ++i)
		EXPECT_GT(f.Gir(0)->GetFactChain(0, i)->m_dThick, 0.0) << i;

	// Down to one zone, G1 keeps it: a girder has a zone from end to end.
	for (int c = N - 2; c > 1; --c)
	{
		// The zones are taken away from the right, so that each column c is the last zone of G1
		// when it is deleted and the columns still to come keep their numbers.
		g.SetFocusCell(L, c);
		g.DeleteColumnByMenu(c, TRUE);
	}
	ASSERT_EQ(f.pStep->GetLastFilledCol(0, L), 1);
	g.SetTextMatrix(T, 1, "30");
	std::vector<CString> only;
	// The five rows of G1's block are noted down, since the refused delete must leave length,
	// thickness, width and the other two as they were.
	for (int i = 0; i < 5; ++i)
		only.push_back(g.GetTextMatrix(L + i, 1));
	g.SetFocusCell(T, 1);
	g.DeleteColumnByMenu(1, TRUE);
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(g.GetTextMatrix(L + i, 1), only[(size_t)i]) << i;
	ASSERT_EQ(f.Gir(0)->GetQtyFactChain(0), 1);
	EXPECT_EQ(f.Gir(0)->GetFactChain(0, 0)->m_dThick, 30.0);
}

TEST(SectionChangeDlg, ATextThatIsNoNumberIsRefusedAndEveryPlateAndZoneKeepsItsValue)
{
	ZoneFixture f;
	CGridCtrl& g = f.Grid(0);
	const int c = 2;
	struct Case
	{
		int nRow;
		const char* szText;
	};
	// "2O" ends in a letter and "12x" begins with digits, so a conversion that stops at the first
	// wrong character would accept them as 2 and 12. The whole text has to be a number, and an
	// empty text is refused as well.
	const Case cases[] = {{CSectionChangeDlg::ThickRow(0, 0), "2O"},
	                      {CSectionChangeDlg::ThickRow(0, 0), ""},
	                      {CSectionChangeDlg::WidthRow(0, 0), "abc"},
	                      {CSectionChangeDlg::LengthRow(0, 0), "12x"}};
	for (const Case& k : cases)
	{
		std::vector<CString> before;
		// The column is noted down for all girders, as an accepted edit in G1 would also change
		// the rows of the others.
		for (int r = 1; r < g.GetRowCount(); ++r)
			before.push_back(g.GetTextMatrix(r, c));
		const double dThick = f.Gir(1)->GetFactChain(0, c - 1)->m_dThick;
		AfxClearRecordedMessages();
		f.Edit(0, k.nRow, c, k.szText);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << k.szText;
		EXPECT_EQ(AfxGetRecordedMessages()[0].text, CString("숫자를 입력하십시오.")) << k.szText;
		for (int r = 1; r < g.GetRowCount(); ++r)
			EXPECT_EQ(g.GetTextMatrix(r, c), before[(size_t)r - 1]) << k.szText << " row " << r;
		// The model is checked at G2, which an accepted thickness edit in G1 would have reached
		// through the difference.
		EXPECT_EQ(f.Gir(1)->GetFactChain(0, c - 1)->m_dThick, dThick) << k.szText;
	}
}
