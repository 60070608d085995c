// Step 30059 "VelmoDeck 배력철근 조립": the group-of-three rule of a face,
// the carry of an edge edit to the other base lines, the zero-moment
// stations the cycles are generated from, the first-visit defaults, the
// grid and its read-only cells, the buttons, the previews and saving.
#include "Entravo/deckrebar/DeckDistriRebarDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/tests/DeckDistriRebarFixture.h"

#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"
#include "Entravo/deckrebar/tests/DeckBindConcProject.h"

#include <Xtreme/CommandBars.h>
#include <mfc/Archive.h>
#include <mfc/File.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdlib>

namespace deck_distri_rebar
{
using deck_distri_fixture::DistriOptions;
using deck_distri_fixture::DistriProject;

std::vector<double> Values(const CDoubleArray& a)
{
	std::vector<double> v;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		v.push_back(a.GetAt(i));
	return v;
}

void Fill(CDoubleArray& a, const std::vector<double>& v)
{
	a.RemoveAll();
	for (double d : v)
		a.Add(d);
}

struct DistriStep : DistriProject
{
	CDeckDistriRebarDlg* s = nullptr;
	explicit DistriStep(DistriOptions o = {}) : DistriProject(o) { s = Open(); }
	void SelectTab(const char* szTitle)
	{
		s->OnTabChanging(0, 0);
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			if (s->GetTab().GetItemText(i) == szTitle)
				s->GetTab().SetCurSel(i);
		s->OnTabChanged(0, 0);
	}
	std::vector<std::string> Tabs()
	{
		std::vector<std::string> v;
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			v.push_back((LPCTSTR)s->GetTab().GetItemText(i));
		return v;
	}
	// The grid column of a segment by its header ("U1", "D3").
	int Column(const char* szHead)
	{
		for (int c = 0; c < s->GetGrid().GetColumnCount(); ++c)
			if (s->GetGrid().GetTextMatrix(0, c) == szHead)
				return c;
		return -1;
	}
	// An edit as a person makes it: the cell's text, then the grid's 1130.
	void EditCell(int nRow, int nCol, const CString& szText)
	{
		deck_step_test::EditDeckCell(s, s->GetGrid(), nRow, nCol, szText);
	}
	_REBAR_CYCLE* Cycle(long nLine, long nCycle) { return Deck()->GetRebarCycleByJongBasePos(nLine, nCycle); }
	// Puts the same three upper segments into cycle 0 of every base line.
	void GiveGroup(const std::vector<double>& v)
	{
		for (long j = 0; j < CDeckDistriRebarDlg::kLineCount; ++j)
			if (_REBAR_CYCLE* p = Cycle(j, 0))
			{
				Fill(p->m_dArrJointUp, v);
				Fill(p->m_dArrValue1, std::vector<double>(v.size(), 16.0));
			}
		s->SetDataInit();
	}
	bool HasText(const std::string& t)
	{
		const auto v = ViewTexts();
		return std::find(v.begin(), v.end(), t) != v.end();
	}
};

// ---- the rules of a face ----------------------------------------------------------------------

TEST(deck_distri_rebar, SegmentEditKeepsItsGroupTotal)
{
	struct Case
	{
		const char* what;
		std::vector<double> before;
		long nSegment;
		double dNew;
		BOOL bDone;
		std::vector<double> after;
	} cases[] = {
	    {"first of a group", {3000, 5000, 2000}, 0, 3500, TRUE, {3500, 4500, 2000}},
	    {"third of a group", {3000, 5000, 2000}, 2, 1500, TRUE, {3000, 5500, 1500}},
	    {"first segment of 0", {3000, 5000, 2000}, 0, 0, TRUE, {0, 8000, 2000}},
	    {"third segment of 0", {3000, 5000, 2000}, 2, 0, TRUE, {3000, 7000, 0}},
	    {"middle goes negative", {3000, 5000, 2000}, 0, 8500, FALSE, {3000, 5000, 2000}},
	    {"negative length", {3000, 5000, 2000}, 2, -10, FALSE, {3000, 5000, 2000}},
	    {"first of the second group", {1, 2, 3, 1000, 4000, 500}, 3, 1500, TRUE, {1, 2, 3, 1500, 3500, 500}},
	    {"last segment gives to the one before", {1, 2, 3, 1000, 4000}, 4, 3000, TRUE, {1, 2, 3, 2000, 3000}},
	    {"segment beyond the face", {3000, 5000, 2000}, 3, 100, FALSE, {3000, 5000, 2000}},
	};
	for (const Case& c : cases)
	{
		CDoubleArray a;
		Fill(a, c.before);
		EXPECT_EQ(CDeckDistriRebarDlg::SetSegmentLength(a, c.nSegment, c.dNew), c.bDone) << c.what;
		EXPECT_EQ(Values(a), c.after) << c.what;
	}
	EXPECT_EQ(CDeckDistriRebarDlg::GetPartnerSegment(1, 3), -1);
	EXPECT_EQ(CDeckDistriRebarDlg::GetPartnerSegment(4, 9), -1);
}

TEST(deck_distri_rebar, JointCopyKeepsEveryGroupTotalOfTheTarget)
{
	CDoubleArray src, dst;
	Fill(src, {2000, 6000, 1000, 800, 100, 700});
	Fill(dst, {3000, 5000, 2000, 1000, 1000, 1000});
	CDeckDistriRebarDlg::CopyJointsKeepingTotals(src, dst);
	EXPECT_EQ(Values(dst), (std::vector<double>{2000, 7000, 1000, 800, 1500, 700}));
}

TEST(deck_distri_rebar, SplitAndMergeOfASegmentKeepTheFaceLength)
{
	struct Case
	{
		const char* what;
		bool bSplit;
		long s;
		BOOL bDone;
		std::vector<double> len, dia;
	} cases[] = {
	    {"split the middle", true, 1, TRUE, {3000, 2500, 2500, 2000}, {13, 16, 16, 19}},
	    {"split beyond the face", true, 3, FALSE, {3000, 5000, 2000}, {13, 16, 19}},
	    {"merge into the next", false, 0, TRUE, {8000, 2000}, {16, 19}},
	    {"merge the last into the one before", false, 2, TRUE, {3000, 7000}, {13, 16}},
	};
	for (const Case& c : cases)
	{
		_REBAR_CYCLE cycle;
		Fill(cycle.m_dArrJointUp, {3000, 5000, 2000});
		Fill(cycle.m_dArrValue1, {13, 16, 19});
		Fill(cycle.m_dArrValue3, {1, 1, 1});
		const BOOL bDone = c.bSplit ? CDeckDistriRebarDlg::SplitSegment(cycle, TRUE, c.s)
		                            : CDeckDistriRebarDlg::MergeSegment(cycle, TRUE, c.s);
		EXPECT_EQ(bDone, c.bDone) << c.what;
		EXPECT_EQ(Values(cycle.m_dArrJointUp), c.len) << c.what;
		EXPECT_EQ(Values(cycle.m_dArrValue1), c.dia) << c.what;
		EXPECT_EQ(cycle.m_dArrValue3.GetSize(), (INT_PTR)c.dia.size()) << c.what;
	}
	_REBAR_CYCLE single;
	Fill(single.m_dArrJointUp, {4000});
	EXPECT_FALSE(CDeckDistriRebarDlg::MergeSegment(single, TRUE, 0));
}

// Both interpolations take (x1, x2, y1, y2, x): the same line through
// (1000, -50) and (3000, 150) crosses zero at 1500 in either.
TEST(deck_distri_rebar, BothInterpolationsTakeTheSameArgumentOrder)
{
	DistriProject p;
	const CRimvoData& deck = *p.Deck();
	EXPECT_DOUBLE_EQ(deck.Bogan(1000, 3000, -50, 150, 2000), 50.0);
	EXPECT_DOUBLE_EQ(CFemStressCalc::Bogan(1000, 3000, -50, 150, 2000), 50.0);
	// Read backwards, as the zero-moment search does: station at moment 0.
	EXPECT_DOUBLE_EQ(CFemStressCalc::Bogan(-50, 150, 1000, 3000, 0.0), 1500.0);
	EXPECT_DOUBLE_EQ(deck.Bogan(-50, 150, 1000, 3000, 0.0), 1500.0);
}

// ---- zero-moment stations ---------------------------------------------------------------------

// A continuous girder of three 10 m spans with the moment given at the
// quarter points; the crossings worked by hand on the straight lines
// between the samples.
TEST(deck_distri_rebar, ZeroCrossingsOfAGivenMomentAreWorkedOutLinearly)
{
	const std::map<double, double> table = {
	    {0, 0},       {2500, 50},   {5000, 80},   {7500, 20},   {10000, -100}, {12500, -20}, {15000, 40},
	    {17500, -20}, {20000, -100}, {22500, 20}, {25000, 80}, {27500, 50},   {30000, 0}};
	auto moment = [&table](double x) { return table.at(x); };
	auto spanOf = [](double x) { return x < 10000 ? 0L : (x < 20000 ? 1L : 2L); };
	std::vector<double> v = CDeckDistriRebarDlg::FindZeroCrossings({0, 10000, 20000, 30000}, moment, spanOf, 3);
	std::sort(v.begin(), v.end());
	// The start rises from 0; 7500 → 10000 falls through 0 at 20/120 of the
	// way; 12500 → 15000 rises at 20/60; 15000 → 17500 falls at 40/60;
	// 20000 → 22500 rises at 100/120.  The last span falls to its end only.
	const std::vector<double> expected = {0.0, 7500 + 2500 * 20.0 / 120, 12500 + 2500 * 20.0 / 60,
	                                      15000 + 2500 * 40.0 / 60, 20000 + 2500 * 100.0 / 120};
	ASSERT_EQ(v.size(), expected.size());
	for (size_t i = 0; i < v.size(); ++i)
		EXPECT_NEAR(v[i], expected[i], 1e-6) << i;
	// The list the cycles are made from, three per span: the zero point
	// next to the span's start support, the one next to its end support,
	// and that support; the abutments stand for the outer zero points.
	const std::vector<double> all = {0.0,     expected[1], 10000.0, expected[2], expected[3],
	                                 20000.0, expected[4], 30000.0, 30000.0};
	const std::vector<double> got = CDeckDistriRebarDlg::CollectZeroMomentStations(
	    {0, 10000, 20000, 30000}, moment, spanOf, 3, {0, 10000, 20000, 30000});
	ASSERT_EQ(got.size(), all.size());
	for (size_t i = 0; i < got.size(); ++i)
		EXPECT_NEAR(got[i], all[i], 1e-6) << i;
	// A middle span without a crossing leaves only the supports after the
	// start: the generation then takes its quarter-span rule.
	std::map<double, double> t3 = table;
	t3[12500] = -20, t3[15000] = -40, t3[17500] = -20;
	auto moment3 = [&t3](double x) { return t3.at(x); };
	EXPECT_EQ(CDeckDistriRebarDlg::CollectZeroMomentStations({0, 10000, 20000, 30000}, moment3, spanOf, 3,
	                                                         {0, 10000, 20000, 30000}),
	          (std::vector<double>{10000, 20000, 30000}));
	// A fall inside the first span counts, a fall inside the last does not.
	std::map<double, double> t2 = table;
	t2[27500] = -10;
	auto moment2 = [&t2](double x) { return t2.at(x); };
	std::vector<double> w = CDeckDistriRebarDlg::FindZeroCrossings({0, 10000, 20000, 30000}, moment2, spanOf, 3);
	EXPECT_EQ(w.size(), v.size());
}

TEST(deck_distri_rebar, WithoutFrameResultsOnlyTheSupportsAfterTheStart)
{
	DistriStep p;
	EXPECT_FALSE(CDeckDistriRebarDlg::HasFrameResults(&p.calc));
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(0);
	const std::vector<double> v = Values(CDeckDistriRebarDlg::GetZeroMomentStations(&p.data, &p.calc, 0));
	std::vector<double> expected;
	for (long n = 1; n <= p.Bridge()->m_nQtyJigan; ++n)
		expected.push_back(pGir->GetStationOnJijum(n));
	EXPECT_EQ(v, expected);
	// The step opens all the same, with cycles, and draws no moment diagram.
	EXPECT_GT(p.Deck()->GetRebarCycleSuByJongBasePos(1), 0);
	EXPECT_GT(p.s->GetGrid().GetRowCount(), 2);
	for (const std::string& t : p.ViewTexts())
		EXPECT_EQ(t.find("고정하중 모멘트도"), std::string::npos);
	EXPECT_TRUE(CDeckDistriRebarDlg::GetZeroMomentStations(&p.data, &p.calc, 99).IsEmpty());
}

TEST(deck_distri_rebar, DeadLoadMomentCrossesZeroNearThePiers)
{
	DistriOptions o;
	o.bSolved = true;
	DistriStep p(o);
	ASSERT_TRUE(CDeckDistriRebarDlg::HasFrameResults(&p.calc));
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(0);
	const long nSpans = p.Bridge()->m_nQtyJigan;
	const std::vector<double> v = Values(CDeckDistriRebarDlg::GetZeroMomentStations(&p.data, &p.calc, 0));
	ASSERT_TRUE(std::is_sorted(v.begin(), v.end()));
	for (long n = 1; n <= nSpans; ++n)
		EXPECT_NE(std::find(v.begin(), v.end(), pGir->GetStationOnJijum(n)), v.end()) << n;
	// Over each pier the moment is negative: a crossing on either side of
	// it, within the neighbouring spans.
	for (long n = 1; n < nSpans; ++n)
	{
		const double dPier = pGir->GetStationOnJijum(n);
		const double dPrev = pGir->GetStationOnJijum(n - 1), dNext = pGir->GetStationOnJijum(n + 1);
		EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](double x) { return x > dPrev && x < dPier - 1.0; })) << n;
		EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](double x) { return x > dPier + 1.0 && x < dNext; })) << n;
	}
	EXPECT_LT(CDeckDistriRebarDlg::GetDeadLoadMoment(&p.data, &p.calc, 0, pGir->GetStationOnJijum(1)), 0.0);
	// Three stations per span, in the order the cycle generation reads them,
	// so the cycles follow the moment and no quarter-span notice comes.
	ASSERT_EQ((long)v.size(), 3 * nSpans);
	for (long j = 0; j < nSpans; ++j)
	{
		EXPECT_DOUBLE_EQ(v[3 * j + 2], pGir->GetStationOnJijum(j + 1)) << j;
		EXPECT_GE(v[3 * j], pGir->GetStationOnJijum(j)) << j;
		EXPECT_LE(v[3 * j + 1], v[3 * j + 2]) << j;
	}
	std::vector<std::string> notices;
	p.Deck()->SetNotifier([&notices](const CString& s) { notices.emplace_back((LPCTSTR)s); });
	p.s->SetDataDefault();
	p.Deck()->SetNotifier(nullptr);
	EXPECT_TRUE(notices.empty()) << notices.front();
	// The longitudinal view of a solved bridge carries the moment diagram.
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_TRUE(p.HasText("고정하중 모멘트도 - 거더 1(중심)"));
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		p.view.grab().toImage().save(QString(shots) + "/deck-distri-30059-moment.png");
}

// ---- defaults -------------------------------------------------------------------------------

TEST(deck_distri_rebar, FirstVisitDefaultsAndTheNeverSetInstallOption)
{
	DistriStep p;
	CRimvoData* pDeck = p.Deck();
	EXPECT_EQ(pDeck->m_nTypeBeryukAtDanTaper, 0);
	EXPECT_EQ(pDeck->m_nOptionJujangRebar, 0);
	EXPECT_EQ(pDeck->m_nTypeJujangRebarPlace, 2);
	const double dDia = pDeck->m_dDiaRebar[1][2];
	const double dA = pDeck->GetValueSettle(pDeck->m_dFck * 100, pDeck->m_dFy * 100, dDia, 1, pDeck->m_dCoverUp / 10,
	                                        pDeck->m_dCTCRebar[3][2] / 10, 2, 1);
	EXPECT_GT(dA, 0.0);
	for (int nEnd = 0; nEnd < 2; ++nEnd)
	{
		EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[nEnd][0], dA);
		EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[nEnd][1], 30.0 * dDia);
	}
	EXPECT_EQ(p.s->GetScaleLabel(), "SCALE: 1 / 0.15");

	// A visited step keeps edited options, unless the install option was never set.
	p.s->SetUsedFlag(TRUE);
	pDeck->m_nTypeJujangRebarPlace = 1;
	pDeck->m_dLengthBeryukDanbu[0][1] = 777.0;
	p.s->SetDataDefault();
	EXPECT_EQ(pDeck->m_nTypeJujangRebarPlace, 1);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[0][1], 777.0);
	pDeck->m_nOptionJujangRebar = -1;
	p.s->SetDataDefault();
	EXPECT_EQ(pDeck->m_nTypeJujangRebarPlace, 2);
	EXPECT_EQ(pDeck->m_nOptionJujangRebar, 0);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[0][1], 30.0 * dDia);
}

TEST(deck_distri_rebar, SliderStaysWithinItsRangeAndLabelsTheScale)
{
	DistriStep p;
	struct Case
	{
		int n;
		int stored;
		const char* label;
	} cases[] = {{3, 3, "SCALE: 1 / 0.15"}, {20, 20, "SCALE: 1 / 1.00"}, {25, 20, "SCALE: 1 / 1.00"},
	             {0, 1, "SCALE: 1 / 0.05"}, {-4, 1, "SCALE: 1 / 0.05"}};
	for (const Case& c : cases)
	{
		p.s->SetScaleHor(c.n);
		EXPECT_EQ(p.s->GetScaleHor(), c.stored) << c.n;
		EXPECT_EQ(p.s->GetScaleLabel(), c.label) << c.n;
	}
	p.s->GetSlider().SetPos(7);
	p.s->OnScaleChanged();
	EXPECT_EQ(p.s->GetScaleHor(), 7);
}

// ---- tabs and grid ----------------------------------------------------------------------------

TEST(deck_distri_rebar, TabsAndGridFollowTheBaseLines)
{
	DistriStep p;
	EXPECT_EQ(p.Tabs(), (std::vector<std::string>{"슬래브좌측", "슬래브우측", "슬래브중앙", "가로보중앙"}));
	EXPECT_EQ(p.s->GetTabCount(), 3);
	EXPECT_EQ(p.s->GetTabTitle(0), "종단면도");
	EXPECT_EQ(p.s->GetTabTitle(1), "평면도(상부)");
	EXPECT_EQ(p.s->GetTabTitle(2), "평면도(하부)");
	EXPECT_EQ(CDeckDistriRebarDlg::GetJongBasePosByTitle("가로보중앙"), 5);
	EXPECT_EQ(CDeckDistriRebarDlg::GetJongBasePosByTitle("입력"), -1);

	CGridCtrlMng& g = p.s->GetGrid();
	const long nCycles = p.Deck()->GetRebarCycleSuByJongBasePos(1);
	ASSERT_GT(nCycles, 0);
	EXPECT_EQ(g.GetRowCount(), 2 * nCycles + 1);
	EXPECT_EQ(g.GetTextMatrix(0, 0), "Cycle");
	EXPECT_EQ(g.GetTextMatrix(0, 1), "구분");
	EXPECT_EQ(g.GetTextMatrix(0, 2), "U1");
	EXPECT_EQ(g.GetTextMatrix(1, 1), "길이");
	EXPECT_EQ(g.GetTextMatrix(2, 1), "직경");
	// The selector: one item per cycle and "ALL", which is chosen.
	EXPECT_EQ(p.s->GetComboCycle().GetCount(), nCycles + 1);
	EXPECT_EQ(p.s->GetComboCycle().GetCurSel(), nCycles);

	// Diameters hidden: their rows and the title column take no room.
	EXPECT_EQ(g.GetRowHeight(2), 0);
	EXPECT_EQ(g.GetColumnWidth(1), 0);
	EXPECT_EQ(g.GetTextMatrix(1, 0), "1");
	p.s->SetShowDia(TRUE);
	p.s->SetDataInit();
	EXPECT_EQ(g.GetRowHeight(2), 20);
	EXPECT_GT(g.GetColumnWidth(1), 0);
	EXPECT_EQ(g.GetTextMatrix(1, 0), "1\n");
	const CString szDia = g.GetTextMatrix(2, 2);
	EXPECT_TRUE(szDia[0] == 'H' || szDia[0] == 'D') << (LPCTSTR)szDia;
}

TEST(deck_distri_rebar, OnlyTheEdgeSegmentsOfAGroupAreTyped)
{
	DistriStep p;
	p.GiveGroup({3000, 5000, 2000});
	CGridCtrlMng& g = p.s->GetGrid();
	const int u1 = p.Column("U1"), u2 = p.Column("U2"), u3 = p.Column("U3");
	EXPECT_NE(g.GetCellFixType(1, u1), GVFT_READONLY);
	EXPECT_EQ(g.GetCellFixType(1, u2), GVFT_READONLY);
	EXPECT_NE(g.GetCellFixType(1, u3), GVFT_READONLY);
	// The inner lines follow the edges; on a square deck so does the right edge.
	for (const char* t : {"슬래브중앙", "가로보중앙", "슬래브우측"})
	{
		p.SelectTab(t);
		EXPECT_EQ(g.GetCellFixType(1, p.Column("U1")), GVFT_READONLY) << t;
	}
}

// ---- edits, carry and redraw ----------------------------------------------------------------------

TEST(deck_distri_rebar, EdgeEditOnASymmetricDeckIsCopiedToEveryLine)
{
	DistriStep p;
	ASSERT_TRUE(p.s->IsSymmetricDeck());
	p.GiveGroup({3000, 5000, 2000});
	p.s->DrawInputDavaroView(TRUE);
	const size_t nBefore = p.ViewDom()->GetObjectList(ETT_TEXT).size();
	p.ViewDom()->ClearEtt(TRUE, FALSE);
	p.EditCell(1, p.Column("U1"), "3500");
	// Also the lines inside the cantilevers (3, 4), whose bars the schedule counts.
	for (long nLine : {1L, 2L, 0L, 3L, 4L, 5L})
		EXPECT_EQ(Values(p.Cycle(nLine, 0)->m_dArrJointUp), (std::vector<double>{3500, 4500, 2000})) << nLine;
	// The preview was rebuilt, with its title.
	EXPECT_TRUE(p.HasText("1 - CYCLE : 슬래브좌측"));
	EXPECT_GT(nBefore, 0u);
}

TEST(deck_distri_rebar, EdgeEditOnAnUnevenDeckInterpolatesOneLengthPerSegment)
{
	DistriOptions o;
	o.dEndSkewDeg = 70.0;
	DistriStep p(o);
	ASSERT_FALSE(p.s->IsSymmetricDeck());
	for (long j = 0; j < CDeckDistriRebarDlg::kLineCount; ++j)
		if (_REBAR_CYCLE* c = p.Cycle(j, 0))
			Fill(c->m_dArrJointUp, {3000, 5000, 2000});
	Fill(p.Cycle(2, 0)->m_dArrJointUp, {4000, 5000, 1000});
	p.s->SetDataInit();
	p.EditCell(1, p.Column("U1"), "2000");
	EXPECT_EQ(Values(p.Cycle(1, 0)->m_dArrJointUp), (std::vector<double>{2000, 6000, 2000}));
	EXPECT_EQ(Values(p.Cycle(0, 0)->m_dArrJointUp), (std::vector<double>{3000, 5500, 1500}));
	const double d1 = p.Deck()->GetDistByJongBase(1), d2 = p.Deck()->GetDistByJongBase(2);
	const double d5 = p.Deck()->GetDistByJongBase(5);
	_REBAR_CYCLE* pB = p.Cycle(5, 0);
	ASSERT_NE(pB, nullptr);
	// Edited twice: still one length per segment.
	p.EditCell(1, p.Column("U1"), "2500");
	ASSERT_EQ(pB->m_dArrJointUp.GetSize(), 3);
	EXPECT_DOUBLE_EQ(pB->m_dArrJointUp[0], p.Deck()->Bogan(d1, d2, 2500, 4000, d5));
	EXPECT_DOUBLE_EQ(pB->m_dArrJointUp[1], p.Deck()->Bogan(d1, d2, 5500, 5000, d5));
	// The lines inside the cantilevers lie between the edges, as generated.
	for (long nLine : {3L, 4L})
	{
		_REBAR_CYCLE* pC = p.Cycle(nLine, 0);
		ASSERT_NE(pC, nullptr) << nLine;
		const double dp = p.Deck()->GetDistByJongBase(nLine);
		ASSERT_EQ(pC->m_dArrJointUp.GetSize(), 3) << nLine;
		EXPECT_DOUBLE_EQ(pC->m_dArrJointUp[0], p.Deck()->Bogan(d1, d2, 2500, 4000, dp)) << nLine;
		EXPECT_DOUBLE_EQ(pC->m_dArrJointUp[2], p.Deck()->Bogan(d1, d2, 2000, 1000, dp)) << nLine;
	}
}

TEST(deck_distri_rebar, TenEditsOnTheSkewedBridgeKeepOneLengthPerSegment)
{
	DistriOptions o;
	o.dSkewDeg = 60.0;
	DistriStep p(o);
	std::vector<INT_PTR> sizes;
	for (long j = 0; j < CDeckDistriRebarDlg::kLineCount; ++j)
		sizes.push_back(p.Cycle(j, 0) != nullptr ? p.Cycle(j, 0)->m_dArrJointUp.GetSize() : -1);
	const int u1 = p.Column("U1");
	ASSERT_GT(u1, 0);
	const double d0 = p.Cycle(1, 0)->m_dArrJointUp[0];
	for (int k = 1; k <= 10; ++k)
		p.EditCell(1, u1, CString(std::to_string((long)d0 - 10 * k).c_str()));
	for (long j = 0; j < CDeckDistriRebarDlg::kLineCount; ++j)
		EXPECT_EQ(p.Cycle(j, 0) != nullptr ? p.Cycle(j, 0)->m_dArrJointUp.GetSize() : -1, sizes[j]) << j;
	EXPECT_DOUBLE_EQ(p.Cycle(1, 0)->m_dArrJointUp[0], (double)((long)d0 - 100));
}

TEST(deck_distri_rebar, RefusedLengthIsShownAgainFromTheModel)
{
	DistriStep p;
	p.GiveGroup({3000, 5000, 2000});
	const int u1 = p.Column("U1");
	for (const char* t : {"9000", "-5", "abc"})
	{
		p.asked.clear();
		p.EditCell(1, u1, t);
		EXPECT_EQ(Values(p.Cycle(1, 0)->m_dArrJointUp), (std::vector<double>{3000, 5000, 2000})) << t;
		EXPECT_EQ(p.s->GetGrid().GetTextMatrix(1, u1), "3000") << t;
		EXPECT_EQ(p.asked.size(), 1u) << t;
	}
}

TEST(deck_distri_rebar, EndLengthEditsRefuseNegativesAndFollowTheSlabEnds)
{
	DistriStep p;
	CRimvoData* pDeck = p.Deck();
	p.s->SetDlgItemText(CDeckDistriRebarDlg::IDC_EDIT_B1, "650");
	p.s->OnKillFocusEndLength(CDeckDistriRebarDlg::IDC_EDIT_B1);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[0][1], 650.0);
	// A negative length, a text that is no number or an empty edit is
	// refused with a message; the stored length stays and shows again, also
	// through Apply.
	const double dStored = pDeck->m_dLengthBeryukDanbu[1][1];
	ASSERT_GT(dStored, 0.0);
	size_t nAsked = 0;
	for (const char* t : {"-1", "abc", "", "650mm"})
	{
		p.s->SetDlgItemText(CDeckDistriRebarDlg::IDC_EDIT_B2, t);
		p.s->OnKillFocusEndLength(CDeckDistriRebarDlg::IDC_EDIT_B2);
		EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[1][1], dStored) << t;
		EXPECT_EQ(p.asked.size(), ++nAsked) << t;
		CString szShown;
		p.s->GetDlgItemText(CDeckDistriRebarDlg::IDC_EDIT_B2, szShown);
		EXPECT_DOUBLE_EQ(std::atof(szShown), dStored) << t;
	}
	p.s->SetDlgItemText(CDeckDistriRebarDlg::IDC_EDIT_B2, "abc");
	p.s->SetDataSave();
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[1][1], dStored);
	// Bars placed in the block-outs have no end bend; a square girder end no C.
	pDeck->m_bInstallBeryukAtBlockOut = 1;
	p.Bridge()->m_cGirderEndSwitch[CDararIzidur::kTaperStt] = 0;
	p.s->SetDataInit();
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[0][0], 0.0);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[1][0], 0.0);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthBeryukDanbu[0][2], 0.0);
	EXPECT_FALSE(p.s->GetDlgItem(CDeckDistriRebarDlg::IDC_EDIT_A1)->IsWindowEnabled());
	EXPECT_FALSE(p.s->GetDlgItem(CDeckDistriRebarDlg::IDC_EDIT_C1)->IsWindowEnabled());
}

// ---- buttons ------------------------------------------------------------------------------------

TEST(deck_distri_rebar, JointCopyAndDiameterResetReachEveryLine)
{
	DistriStep p;
	for (long j = 0; j < CDeckDistriRebarDlg::kLineCount; ++j)
		if (_REBAR_CYCLE* c = p.Cycle(j, 0))
			Fill(c->m_dArrJointUp, {3000, 5000, 2000, 1000, 1000, 1000});
	Fill(p.Cycle(1, 0)->m_dArrJointUp, {2500, 5000, 2000, 900, 1000, 600});
	p.s->SetDataInit();
	p.s->OnButtonJointCopy();
	EXPECT_EQ(Values(p.Cycle(0, 0)->m_dArrJointUp), (std::vector<double>{2500, 5500, 2000, 900, 1500, 600}));

	CRimvoData* pDeck = p.Deck();
	pDeck->m_dDiaRebar[5][0] = 19;  // end zone, left
	pDeck->m_dDiaRebar[4][0] = 13;  // general zone, left
	pDeck->m_dDiaRebar[5][1] = 22;  // end zone, right
	pDeck->m_dDiaBeryukJijum[0][0] = 25;
	pDeck->m_dDiaBeryukJijum[1][0] = 29;
	p.s->OnButtonResetDia();
	EXPECT_EQ(Values(p.Cycle(1, 0)->m_dArrValue1), (std::vector<double>{19, 13, 25, 25, 13, 19}));
	EXPECT_EQ(p.Cycle(1, 0)->m_dArrValue2.GetSize(), p.Cycle(1, 0)->m_dArrJointDn.GetSize());
	if (p.Cycle(1, 0)->m_dArrValue2.GetSize() > 2)
	{
		EXPECT_DOUBLE_EQ(p.Cycle(1, 0)->m_dArrValue2[2], 29.0);
	}
	EXPECT_DOUBLE_EQ(p.Cycle(2, 0)->m_dArrValue1[0], 22.0);
}

// The bottom face has sizes of its own in the rebar information: a reset
// gives every line back the diameters the generation laid out, the bottom
// bars their bottom sizes, not the top ones.
TEST(deck_distri_rebar, DiameterResetGivesBackTheGeneratedSizesOfEachFace)
{
	DistriStep p;
	CRimvoData* pDeck = p.Deck();
	// Rows 4 / 5 top general / end, 10 / 11 bottom general / end; positions
	// left cantilever, right cantilever, slab centre.
	const double top[2][3] = {{13, 13, 16}, {16, 19, 19}};
	const double bottom[2][3] = {{19, 22, 22}, {25, 25, 29}};
	for (int z = 0; z < 2; ++z)
		for (int k = 0; k < 3; ++k)
		{
			pDeck->m_dDiaRebar[4 + z][k] = top[z][k];
			pDeck->m_dDiaRebar[10 + z][k] = bottom[z][k];
		}
	for (int k = 0; k < 3; ++k)
	{
		pDeck->m_dDiaBeryukJijum[0][k] = 32;
		pDeck->m_dDiaBeryukJijum[1][k] = 35;
	}
	// As "기본값(&R)" runs it: the grid is rebuilt on the new cycles.
	p.s->SetDataDefault();
	p.s->SetDataInit();
	std::map<long, std::pair<std::vector<double>, std::vector<double>>> generated;
	for (long j = 0; j < CDeckDistriRebarDlg::kLineCount; ++j)
		if (_REBAR_CYCLE* c = p.Cycle(j, 0))
		{
			generated[j] = {Values(c->m_dArrValue1), Values(c->m_dArrValue2)};
			c->m_dArrValue1.RemoveAll();
			c->m_dArrValue2.RemoveAll();
		}
	ASSERT_FALSE(generated.empty());
	// The bottom list of the left edge starts with the bottom end-zone size.
	ASSERT_FALSE(generated[1].second.empty());
	EXPECT_DOUBLE_EQ(generated[1].second.front(), 25.0);

	p.s->OnButtonResetDia();
	for (const auto& [j, dia] : generated)
	{
		_REBAR_CYCLE* c = p.Cycle(j, 0);
		ASSERT_NE(c, nullptr);
		EXPECT_EQ(Values(c->m_dArrValue1), dia.first) << "line " << j;
		EXPECT_EQ(Values(c->m_dArrValue2), dia.second) << "line " << j;
	}
}

TEST(deck_distri_rebar, ApplyRemakesTheScheduleOnlyByTheRule)
{
	DistriStep p;
	CRimvoData* pDeck = p.Deck();
	CGeneralBaseDlg* pJewon = p.std.GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
	ASSERT_NE(pJewon, nullptr);
	for (BOOL bOption : {FALSE, TRUE})
		for (BOOL bUsed : {FALSE, TRUE})
		{
			pDeck->m_nMarkCounter = -99;
			pDeck->m_bAutoRebarJewon = bOption;
			pJewon->SetUsedFlag(bUsed);
			p.s->OnButtonApply();
			EXPECT_EQ(pDeck->m_nMarkCounter != -99, bOption && bUsed) << bOption << bUsed;
		}
}

TEST(deck_distri_rebar, ApplyOnATUBridgeRemakesTheConfiningConcreteScheduleToo)
{
	deck_bind_conc::ExpectApplyRemakesTheConfiningConcreteSchedule(30059);
}

// ---- previews ---------------------------------------------------------------------------------

TEST(deck_distri_rebar, ViewTabsDrawTheSectionOrThePlans)
{
	DistriStep p;
	p.s->OnSelChangedTab(0);
	EXPECT_TRUE(p.HasText("1 - CYCLE : 슬래브좌측"));
	EXPECT_TRUE(p.HasText("2 - CYCLE : 슬래브좌측"));
	// One cycle chosen: only its drawing.
	p.s->GetComboCycle().SetCurSel(1);
	p.s->OnSelchangeCycle();
	EXPECT_FALSE(p.HasText("1 - CYCLE : 슬래브좌측"));
	EXPECT_TRUE(p.HasText("2 - CYCLE : 슬래브좌측"));
	// Another base line keeps the chosen cycle.
	p.SelectTab("슬래브우측");
	EXPECT_EQ(p.s->GetComboCycle().GetCurSel(), 1);
	EXPECT_FALSE(p.HasText("1 - CYCLE : 슬래브우측"));
	EXPECT_TRUE(p.HasText("2 - CYCLE : 슬래브우측"));
	p.s->OnSelChangedTab(1);
	EXPECT_TRUE(p.HasText("평면도(상부배력근)"));
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		p.view.grab().toImage().save(QString(shots) + "/deck-distri-30059-plan.png");
	p.s->OnSelChangedTab(2);
	EXPECT_TRUE(p.HasText("평면도(하부배력근)"));
	EXPECT_FALSE(p.HasText("평면도(상부배력근)"));
}

TEST(deck_distri_rebar, CursorMarkNamesSegmentAndCycle)
{
	DistriStep p;
	p.s->DrawInputDavaroView(TRUE);
	const int col = p.Column("U2");
	ASSERT_GT(col, 0);
	// Row 3 is cycle 2's length row: the bar "U2-2" of the drawing lights up.
	p.s->OnCursorChange(3, col);
	int nLit = 0, nOther = 0;
	for (CDrawObject* o : p.ViewDom()->GetObjectList(ETT_TEXT))
	{
		const bool bMark = static_cast<CObText*>(o)->m_sText == "U2-2";
		nLit += bMark && o->m_bHighlight;
		nOther += !bMark && o->m_bHighlight;
	}
	EXPECT_GT(nLit, 0);
	EXPECT_EQ(nOther, 0);
}

// ---- saving -------------------------------------------------------------------------------------

TEST(deck_distri_rebar, EditsSurviveSavingAndReopening)
{
	std::vector<BYTE> bytes;
	{
		DistriStep p;
		// The option regenerates the cycles, so it comes before the edits.
		p.s->GetComboPlace().SetCurSel(1);
		p.s->OnSelchangePlace();
		p.GiveGroup({3000, 5000, 2000});
		p.EditCell(1, p.Column("U3"), "1500");
		p.s->SetDlgItemText(CDeckDistriRebarDlg::IDC_EDIT_B2, "640");
		p.s->OnKillFocusEndLength(CDeckDistriRebarDlg::IDC_EDIT_B2);
		p.s->OnButtonApply();
		bytes = deck_step_test::StoreDeckSteps(p.std, p.Deck());
	}
	DistriProject q;
	deck_step_test::LoadDeckSteps(bytes, q.std, q.Deck());
	EXPECT_TRUE(q.std.GetDlgOfMenuID(30059)->IsUsedFlag());
	EXPECT_EQ(Values(q.Deck()->GetRebarCycleByJongBasePos(1, 0)->m_dArrJointUp),
	          (std::vector<double>{3000, 5500, 1500}));
	EXPECT_DOUBLE_EQ(q.Deck()->m_dLengthBeryukDanbu[1][1], 640.0);
	EXPECT_EQ(q.Deck()->m_nTypeJujangRebarPlace, 1);
}

// The place option regenerates the cycles, the combos write their field.
TEST(deck_distri_rebar, CombosStoreTheirChoice)
{
	DistriStep p;
	p.s->GetComboPlace().SetCurSel(0);
	p.s->OnSelchangePlace();
	EXPECT_EQ(p.Deck()->m_nTypeJujangRebarPlace, 0);
	EXPECT_GT(p.Deck()->GetRebarCycleSuByJongBasePos(1), 0);
}

// Each option list writes its own field; the taper option leaves the edited
// joints, the two joint options make the cycles again.
TEST(deck_distri_rebar, OptionListsWriteTheirFieldAndOnlyJointOptionsRemakeTheCycles)
{
	using D = CDeckDistriRebarDlg;
	struct Case
	{
		const char* szName;
		CComboBox& (D::*combo)();
		void (D::*handler)();
		int CRimvoData::*pField;
		bool bRemakes;
	};
	const std::vector<double> edited = {3000, 5000, 2000};
	for (const Case& c : {Case{"taper", &D::GetComboTaper, &D::OnSelchangeTaper, &CRimvoData::m_nTypeBeryukAtDanTaper, false},
	                      Case{"install", &D::GetComboInstall, &D::OnSelchangeInstall, &CRimvoData::m_nOptionJujangRebar,
	                           true},
	                      Case{"place", &D::GetComboPlace, &D::OnSelchangePlace, &CRimvoData::m_nTypeJujangRebarPlace, true}})
	{
		DistriStep p;
		p.GiveGroup(edited);
		(p.s->*c.combo)().SetCurSel(1);
		(p.s->*c.handler)();
		EXPECT_EQ(p.Deck()->*c.pField, 1) << c.szName;
		const std::vector<double> joints = Values(p.Deck()->GetRebarCycleByJongBasePos(1, 0)->m_dArrJointUp);
		EXPECT_EQ(joints != edited, c.bRemakes) << c.szName;
	}
}

// ---- reachable, shown ---------------------------------------------------------------------------

TEST(deck_distri_rebar, ScreenshotShowsTheGridAndTheSection)
{
	DistriStep p;
	CString szText, szPopup;
	ASSERT_TRUE(deck_step_test::FindDeckMenuText(p.std.GetInputMenu(), 30059, "", szText, szPopup));
	EXPECT_EQ(szText, CString("배력철근 조립"));
	EXPECT_EQ(szPopup, CString("배근도입력(&K)"));
	EXPECT_TRUE(p.s->IsUsedFlag());
	EXPECT_EQ(p.s->GetCaption(), "VelmoDeck 배력철근 조립");
	EXPECT_TRUE(p.s->IsValid());
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->show();
	w->resize(900, 560);
	QCoreApplication::processEvents();
	const QImage img = w->grab().toImage();
	const QImage view = p.view.grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		img.save(QString(shots) + "/deck-distri-30059.png");
		view.save(QString(shots) + "/deck-distri-30059-view.png");
	}
	EXPECT_GT(deck_step_test::CountDeckEditablePixels(img), 200);
	ASSERT_NO_FATAL_FAILURE(deck_step_test::ExpectDeckControlsInside(p.s, {13111u, 13787u, 14031u, 14074u, 14075u, 14057u, 13995u, 13977u, 14214u, 14234u, 14158u, 13002u}));
	EXPECT_GT(deck_step_test::CountDeckSampledInk(view), 100);
}

// The place option only means something on a skewed deck, the install
// option only with more than one span (the sample has three).
TEST(deck_distri_rebar, PlaceOptionIsOfferedOnlyOnASkewedDeck)
{
	for (const double dSkew : {90.0, 60.0})
	{
		DistriOptions o;
		o.dSkewDeg = dSkew;
		DistriStep p(o);
		ASSERT_EQ(p.Deck()->IsSkew() != FALSE, dSkew != 90.0);
		EXPECT_EQ(p.s->GetDlgItem(CDeckDistriRebarDlg::IDC_COMBO_PLACE)->IsWindowEnabled() != FALSE, dSkew != 90.0);
		EXPECT_TRUE(p.s->GetDlgItem(CDeckDistriRebarDlg::IDC_COMBO_INSTALL)->IsWindowEnabled()) << dSkew;
	}
}

TEST(deck_distri_rebar, OneGirderHasNoCrossBeamLine)
{
	DistriOptions o;
	o.nGirders = 1;
	DistriStep p(o);
	EXPECT_EQ(p.Tabs(), (std::vector<std::string>{"슬래브좌측", "슬래브우측", "슬래브중앙"}));
}

TEST(deck_distri_rebar, ABridgeBeingBuiltOpensEmpty)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	std.m_pDeckData = data.GetDeckData();
	CDavaro dom;
	CDavaroGLView view;
	CStepFrameStub frame{&std};
	std.GetDlgOfMenuID(30059)->SetView(&view, &dom);
	frame.Show(30059);
	auto* s = dynamic_cast<CDeckDistriRebarDlg*>(std.GetDlgOfMenuID(30059));
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetGrid().GetRowCount(), 1);
	s->OnButtonApply();
	s->OnButtonJointCopy();
	s->OnButtonResetDia();
	s->OnSelChangedTab(1);
	CDavaro* pDom = view.GetDavaro() != nullptr ? view.GetDavaro() : &dom;
	EXPECT_TRUE(pDom->GetObjectList(ETT_TEXT).empty());
	AfxSetMessageBoxHandler(nullptr);
}
}  // namespace deck_distri_rebar
