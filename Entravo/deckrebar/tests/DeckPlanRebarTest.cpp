// The whole-deck rebar plan step: zone lengths from the trim ratio, the zone
// edit, detail circles placed by a double-click, the defaults and the
// preview.
#include "Entravo/deckrebar/DeckPlanRebarDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "Entravo/deckrebar/tests/DeckPlanRebarMoreFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"
#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <mfcwnd/Document.h>
#include <DavaroView/DavaroView.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include "VelmoDBDraw/plan/DrawPyung.h"
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace deck_plan_rebar
{
TEST(DeckPlanRebarZones, TrimLengthsFromTheRatio)
{
	struct Case
	{
		std::vector<double> spans;
		double dRatio;
		std::vector<double> zones;
	} cases[] = {
	    {{30000.0}, 35.0, {10500.0, 9000.0, 10500.0}},
	    {{30000.0, 40000.0}, 35.0, {10500.0, 9000.0, 24500.0, 12000.0, 14000.0}},
	    // Each part rounds half up to whole hundreds: 12,345 x 35 % = 4,320.75.
	    {{12345.0}, 35.0, {4300.0, 3700.0, 4300.0}},
	    {{}, 35.0, {}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(CDeckPlanRebarDlg::MakeTrimLengths(c.spans, c.dRatio), c.zones) << c.spans.size();
}

TEST(DeckPlanRebarZones, EditMovesTheDifferenceIntoTheNeighbour)
{
	struct Case
	{
		const char* what;
		size_t nZone;
		double dNew;
		std::vector<double> expect;
		bool bOk;
	} cases[] = {
	    {"+500 on zone 1 takes 500 from zone 2", 0, 11000.0, {11000.0, 8500.0, 10500.0}, true},
	    {"a reduction below 0 sets 0", 1, 20000.0, {10500.0, 20000.0, 0.0}, true},
	    {"the last zone moves into the previous", 2, 10000.0, {10500.0, 9500.0, 10000.0}, true},
	    {"outside the list nothing changes", 3, 1.0, {10500.0, 9000.0, 10500.0}, false},
	};
	for (const Case& c : cases)
	{
		std::vector<double> zones{10500.0, 9000.0, 10500.0};
		const double dOld = c.nZone < zones.size() ? zones[c.nZone] : 0.0;
		EXPECT_EQ(CDeckPlanRebarDlg::MoveZoneDifference(zones, c.nZone, dOld, c.dNew), c.bOk) << c.what;
		EXPECT_EQ(zones, c.expect) << c.what;
	}
}

// The sample 3-span 4-girder bridge with the step shown in a real view.
struct PlanProject : deck_step_test::DeckStepHarness
{
	explicit PlanProject(bool bTU = false)
	{
		EntravoApp();
		// The fixture's own bridge has turnover girders; the sample plate
		// girder bridge is built on it.
		if (bTU)
			velmo_test::BuildBridge(data);
		else
			velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
		deck_plan_more_fixture::HaunchSlabOverFlatCrossBeams(Bridge());
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		view.resize(800, 400);
		Step()->SetView(&view, &dom);
		deck_step_test::RecordDeckStepMessages(messages);
	}
	~PlanProject() { AfxSetMessageBoxHandler(nullptr); }
	CDeckPlanRebarDlg* Step() { return dynamic_cast<CDeckPlanRebarDlg*>(std.GetDlgOfMenuID(30066)); }
	CRimvoData* Deck() { return data.GetDeckData(); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CPlateGirderApp* Ref() { return Bridge()->GetGirder(-1); }
	// A plan point at station and offset of the alignment.
	CDPoint At(double dSta, double dDis) { return Ref()->GetLine()->GetXyLineDis(dSta, dDis); }
	double SlabStt() { return Ref()->GetSSS(OFF_STT_SLAB); }
	double SlabEnd() { return Ref()->GetSSS(OFF_END_SLAB); }
	size_t Circles()
	{
		CRimvoData* d = Deck();
		return d->m_arrPointOption1.GetSize() + d->m_arrMarkPosSangseDanbu.GetSize() +
		       d->m_arrMarkPosSangseCant.GetSize();
	}

	std::vector<std::string> messages;
};

TEST(DeckPlanRebarStep, FirstVisitFillsRatioZonesAndDiameters)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	ASSERT_NE(s->GetWindow(), nullptr);
	EXPECT_EQ(s->GetCaption(), CString("VelmoDeck 전체배근"));
	CRimvoData* d = p.Deck();
	EXPECT_EQ(d->m_dOption8, 35.0);
	for (double dia : d->m_dMarkPos)
		EXPECT_EQ(dia, 2500.0);
	const long nSpans = p.Bridge()->m_nQtyJigan;
	ASSERT_EQ(d->m_arrLengthPlanCut.GetSize(), 2 * nSpans + 1);
	double dSum = 0.0;
	for (INT_PTR i = 0; i < d->m_arrLengthPlanCut.GetSize(); ++i)
		dSum += d->m_arrLengthPlanCut[i];
	EXPECT_NEAR(dSum, p.SlabEnd() - p.SlabStt(), 100.0 * nSpans);
	// The grid: titles, one column per zone, Draw and Trim alternating.
	CGridCtrlMng& g = s->GetGrid();
	EXPECT_EQ(g.GetColumnCount(), 2 * nSpans + 2);
	EXPECT_EQ(g.GetTextMatrix(0, 0), CString("구 분"));
	EXPECT_EQ(g.GetTextMatrix(0, 2), CString("구간2"));
	EXPECT_EQ(g.GetTextMatrix(2, 1), CString("Draw"));
	EXPECT_EQ(g.GetTextMatrix(2, 2), CString("Trim"));
	EXPECT_EQ(s->GetTabTitle(0), CString("간략보기"));
	EXPECT_EQ(s->GetTabTitle(1), CString("상세보기"));
}

TEST(DeckPlanRebarStep, SlabEndRadioFollowsTheGirderKind)
{
	for (bool bTU : {false, true})
	{
		PlanProject p(bTU);
		ASSERT_EQ(p.Bridge()->IsTUGir(), bTU);
		p.frame.Show(30066);
		CWnd* pDan = p.Step()->GetDlgItem(CDeckPlanRebarDlg::IDC_RADIO_DAN);
		ASSERT_NE(pDan, nullptr);
		EXPECT_EQ(pDan->IsWindowEnabled() != FALSE, !bTU);
	}
}

// The stringer and outside cross-beam details stay hidden and off; the
// cross-beam detail is offered only while a cross beam has a haunch.
TEST(DeckPlanRebarStep, DetailKindsOfferedByTheBridge)
{
	for (const bool bHaunch : {true, false})
	{
		PlanProject p;
		if (!bHaunch)
			p.Bridge()->m_dSlab[3] = 0.0;
		ASSERT_EQ(p.Bridge()->GetsuCrossBeamBxHasHunch() > 0, bHaunch);
		p.frame.Show(30066);
		CDeckPlanRebarDlg* s = p.Step();
		s->GetWindow()->show();
		for (UINT id : {CDeckPlanRebarDlg::IDC_RADIO_ST, CDeckPlanRebarDlg::IDC_RADIO_OUTBK})
		{
			CWnd* w = s->GetDlgItem(id);
			ASSERT_NE(w, nullptr) << id;
			EXPECT_FALSE(w->IsWindowVisible()) << id;
			EXPECT_FALSE(w->IsWindowEnabled()) << id;
		}
		CWnd* pCB = s->GetDlgItem(CDeckPlanRebarDlg::IDC_RADIO_CB);
		ASSERT_NE(pCB, nullptr);
		EXPECT_EQ(pCB->IsWindowEnabled() != FALSE, bHaunch);
		for (UINT id : {CDeckPlanRebarDlg::IDC_RADIO_DAN, CDeckPlanRebarDlg::IDC_RADIO_CANT})
			EXPECT_TRUE(s->GetDlgItem(id)->IsWindowEnabled()) << id;
	}
}

// A double-click on a bridge that has lost its spans places nothing and
// says nothing; with the spans back the same click places its circle.
TEST(DeckPlanRebarStep, DoubleClickWithoutASpanDoesNothing)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	const CDPoint m = p.At(p.SlabStt() + 500.0, 0.0);
	const long nSpans = p.Bridge()->m_nQtyJigan;
	p.Bridge()->m_nQtyJigan = 0;
	s->SetPositionAt(m);
	s->OnViewDoubleClick(CPoint(10, 10));
	p.Bridge()->m_nQtyJigan = nSpans;
	EXPECT_EQ(p.Circles(), 0u);
	EXPECT_TRUE(p.messages.empty());
	s->SetPositionAt(m);
	EXPECT_EQ(p.Circles(), 1u);
}

TEST(DeckPlanRebarStep, GridEditMovesIntoTheNextZone)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	CRimvoData* d = p.Deck();
	const double z1 = d->m_arrLengthPlanCut[0], z2 = d->m_arrLengthPlanCut[1];
	CGridCtrlMng& g = s->GetGrid();
	CString sNew;
	sNew.Format("%g", z1 + 500.0);
	// The preview is drawn afresh after the edit.
	s->GetDavaro()->ClearEtt(TRUE, FALSE);
	ASSERT_EQ(s->GetDavaro()->GetEttCount(), 0);
	g.SetFocusCell(1, 1);
	ASSERT_TRUE(g.EditCell(1, 1, sNew, true));
	g.EndEdit(TRUE);
	EXPECT_GT(s->GetDavaro()->GetEttCount(), 0);
	EXPECT_EQ(d->m_arrLengthPlanCut[0], z1 + 500.0);
	EXPECT_EQ(d->m_arrLengthPlanCut[1], z2 - 500.0);
	CString sNext;
	sNext.Format("%.1f", z2 - 500.0);
	EXPECT_EQ(g.GetTextMatrix(1, 2), sNext);
	// A negative length or a text that is no number is refused with a
	// message: the zones stay, the cell shows the stored one.
	size_t nMessages = p.messages.size();
	for (const char* t : {"-100", "abc", "", "12.5m"})
	{
		g.SetFocusCell(1, 1);
		ASSERT_TRUE(g.EditCell(1, 1, t, true));
		g.EndEdit(TRUE);
		EXPECT_EQ(d->m_arrLengthPlanCut[0], z1 + 500.0) << t;
		EXPECT_EQ(d->m_arrLengthPlanCut[1], z2 - 500.0) << t;
		EXPECT_EQ(std::atof(g.GetTextMatrix(1, 1)), z1 + 500.0) << t;
		EXPECT_EQ(p.messages.size(), ++nMessages) << t;
	}
}

TEST(DeckPlanRebarStep, DoubleClickPlacesAndRemovesCircles)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	CRimvoData* d = p.Deck();
	const double dMid = (p.SlabStt() + p.SlabEnd()) / 2.0;

	// Outside the pick area: the message and nothing placed.
	s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	s->SetPositionAt(p.At(dMid, p.Bridge()->GetDisSlabLeftAct(dMid) - 5000.0));
	ASSERT_EQ(p.messages.size(), 1u);
	EXPECT_EQ(p.messages[0], "영역을 벗어났습니다. 다시 선택하세요");
	EXPECT_EQ(p.Circles(), 0u);

	// Slab ends: the start half gives -1, the end half +1; a click inside a
	// circle removes it.  A placed circle is an edit: the project is marked
	// modified.
	CDocument doc;
	p.std.m_pDoc = &doc;
	s->SetPositionAt(p.At(p.SlabStt() + 500.0, 0.0));
	EXPECT_TRUE(doc.IsModified());
	p.std.m_pDoc = nullptr;
	s->SetPositionAt(p.At(p.SlabEnd() - 500.0, 0.0));
	ASSERT_EQ(d->m_arrMarkPosSangseDanbu.GetSize(), 2);
	EXPECT_EQ(d->m_arrMarkPosSangseDanbu[0].z, -1.0);
	EXPECT_EQ(d->m_arrMarkPosSangseDanbu[1].z, 1.0);
	s->SetPositionAt(p.At(p.SlabStt() + 800.0, 0.0));
	ASSERT_EQ(d->m_arrMarkPosSangseDanbu.GetSize(), 1);
	EXPECT_EQ(d->m_arrMarkPosSangseDanbu[0].z, 1.0);

	// Cantilevers: the two slab edges lie on opposite sides.
	s->SetSangseType(CDeckPlanRebarDlg::kCant);
	s->SetPositionAt(p.At(dMid, p.Bridge()->GetDisSlabLeftAct(dMid) + 300.0));
	s->SetPositionAt(p.At(dMid, p.Bridge()->GetDisSlabRighAct(dMid) - 300.0));
	ASSERT_EQ(d->m_arrMarkPosSangseCant.GetSize(), 2);
	EXPECT_EQ(d->m_arrMarkPosSangseCant[0].z, -d->m_arrMarkPosSangseCant[1].z);

	// Cross beams: the same cross beam twice adds, then removes its entry.
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(1);
	CPlateBasicIndex* pBx = pGir->GetBxCrossBeamHasHunch();
	ASSERT_NE(pBx, nullptr);
	const CDPoint centre = s->FindXyPosByIndexCB(1, pBx->GetNumberCrossBeam());
	EXPECT_NE(centre, CDPoint(0.0, 0.0));
	s->SetSangseType(CDeckPlanRebarDlg::kCrossBeam);
	s->SetPositionAt(centre);
	ASSERT_EQ(d->m_arrPointOption1.GetSize(), 1);
	ASSERT_EQ(d->m_arrMarkPosCross.GetSize(), 1);
	EXPECT_EQ(d->m_arrPointOption1[0], CDPoint(1, pBx->GetNumberCrossBeam()));
	s->SetPositionAt(centre);
	EXPECT_EQ(d->m_arrPointOption1.GetSize(), 0);
	EXPECT_EQ(d->m_arrMarkPosCross.GetSize(), 0);
	EXPECT_EQ(p.messages.size(), 1u);
}

TEST(DeckPlanRebarStep, RatioEditKeepsCirclesDefaultsClearThem)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	CRimvoData* d = p.Deck();
	s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	s->SetPositionAt(p.At(p.SlabStt() + 500.0, 0.0));
	d->m_dMarkPos[3] = 3000.0;
	s->SetDataInit();

	struct Case
	{
		const char* text;
		double dRatio;
		size_t nMessages;
	} cases[] = {{"20", 20.0, 0}, {"abc", 20.0, 1}, {"", 20.0, 2}, {"60", 20.0, 3}, {"-5", 20.0, 4}, {"35", 35.0, 4}};
	for (const Case& c : cases)
	{
		d->m_arrLengthPlanCut[0] += 1.0;  // a hand edit a refused ratio keeps
		const double dFirst = d->m_arrLengthPlanCut[0];
		const size_t nBefore = p.messages.size();
		s->SetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_TRIM, c.text);
		s->OnKillfocusEditTrim();
		if (p.messages.size() > nBefore)
			EXPECT_EQ(d->m_arrLengthPlanCut[0], dFirst) << c.text;
		else
			EXPECT_EQ(std::fmod(d->m_arrLengthPlanCut[0], 100.0), 0.0) << c.text;
		EXPECT_EQ(d->m_dOption8, c.dRatio) << c.text;
		EXPECT_EQ(p.messages.size(), c.nMessages) << c.text;
		EXPECT_EQ(d->m_arrMarkPosSangseDanbu.GetSize(), 1) << c.text;
	}
	// A diameter that is no number is refused with a message; an emptied
	// edit reads 0 and shows empty again; a negative one is refused.
	size_t nBefore = p.messages.size();
	s->SetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_DAN, "x");
	s->OnKillfocusEditDan();
	EXPECT_EQ(d->m_dMarkPos[3], 3000.0);
	EXPECT_EQ(p.messages.size(), nBefore + 1);
	s->SetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_DAN, "");
	s->OnKillfocusEditDan();
	EXPECT_EQ(d->m_dMarkPos[3], 0.0);
	EXPECT_EQ(p.messages.size(), nBefore + 1);
	s->SetDataInit();
	CString sDan;
	s->GetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_DAN, sDan);
	EXPECT_TRUE(sDan.IsEmpty());
	s->SetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_DAN, "-10");
	s->OnKillfocusEditDan();
	EXPECT_EQ(d->m_dMarkPos[3], 0.0);

	s->OnButtonRecommend();
	EXPECT_EQ(p.Circles(), 0u);
	EXPECT_EQ(d->m_dMarkPos[3], 2500.0);
	EXPECT_EQ(d->m_dOption8, 35.0);
}

// Counts the entities of the drawing and its children.
size_t CountEntities(CDavaro* pDom) { return static_cast<size_t>(pDom->GetEttCount()); }

// Each detail kind's mark-position edit reaches its own slot and no other.
TEST(DeckPlanRebarStep, MarkPositionEditsFillTheirOwnDetailKind)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	CRimvoData* d = p.Deck();
	using D = CDeckPlanRebarDlg;
	const struct
	{
		UINT nID;
		void (D::*handler)();
		int nKind;
	} cases[] = {{D::IDC_EDIT_CB, &D::OnKillfocusEditCB, D::kCrossBeam},
	             {D::IDC_EDIT_ST, &D::OnKillfocusEditSt, D::kStringer},
	             {D::IDC_EDIT_OUTBK, &D::OnKillfocusEditOutbk, D::kOutBracket},
	             {D::IDC_EDIT_DAN, &D::OnKillfocusEditDan, D::kDanbu},
	             {D::IDC_EDIT_CANT, &D::OnKillfocusEditCant, D::kCant}};
	for (const auto& c : cases)
	{
		for (double& dPos : d->m_dMarkPos)
			dPos = 1000.0;
		s->SetDlgItemText(c.nID, "2750");
		(s->*c.handler)();
		for (int k = 0; k < 5; ++k)
			EXPECT_EQ(d->m_dMarkPos[k], k == c.nKind ? 2750.0 : 1000.0) << c.nID << " slot " << k;
	}
}

TEST(DeckPlanRebarStep, DetailTabDrawsTheBarsCutAtTheBreakLines)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	s->SetCurTabNumber(0);
	s->DrawInputDavaroView(TRUE);
	const size_t nOutline = CountEntities(s->GetDavaro());
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	EXPECT_GT(CountEntities(s->GetDavaro()), nOutline);
}

TEST(DeckPlanRebarStep, ClientPointGoesThroughTheViewTransform)
{
	PlanProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	s->DrawInputDavaroView(TRUE);
	s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	const CDPoint m = p.At(p.SlabStt() + 500.0, 0.0);
	const QPoint px = p.view.ExtToClient(s->ModelToDrawing(m));
	s->SetPosition(CPoint(px.x(), px.y()));
	ASSERT_EQ(p.Deck()->m_arrMarkPosSangseDanbu.GetSize(), 1);
	const CVector v = p.Deck()->m_arrMarkPosSangseDanbu[0];
	// Within a few pixels of the model point.
	EXPECT_LT((CDPoint(v.x, v.y) - m).GetLength(), 2000.0);
	EXPECT_EQ(v.z, -1.0);
}
// With the plan shown turned (the slab's start-to-end direction laid
// level) on an alignment that bends, the click is turned back about the
// slab start before it is placed.
TEST(DeckPlanRebarStep, TurnedPlanTurnsTheClickBack)
{
	PlanProject p;
	velmo_bench::LayCurvedAlignment(p.data);
	const int nRotate = CVelmoDrawPyung::m_InputDomRotate;
	CVelmoDrawPyung::m_InputDomRotate = 1;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	s->DrawInputDavaroView(TRUE);
	s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	const CDPoint m = p.At(p.SlabEnd() - 500.0, 0.0);
	const CDPoint shown = s->ModelToDrawing(m);
	const QPoint px = p.view.ExtToClient(shown);
	s->SetPosition(CPoint(px.x(), px.y()));
	const CDPoint back = s->DrawingToModel(shown);
	CVelmoDrawPyung::m_InputDomRotate = nRotate;
	// Turned: the drawing point is not the model point.
	EXPECT_GT((shown - m).GetLength(), 1000.0);
	EXPECT_LT((back - m).GetLength(), 1e-6);
	ASSERT_EQ(p.Deck()->m_arrMarkPosSangseDanbu.GetSize(), 1);
	const CVector v = p.Deck()->m_arrMarkPosSangseDanbu[0];
	EXPECT_LT((CDPoint(v.x, v.y) - m).GetLength(), 2000.0);
	EXPECT_EQ(v.z, 1.0);
}

TEST(DeckPlanRebarStep, BarsRemainOnlyOutsideTheTrimZones)
{
	PlanProject p;
	velmo_test::PlaceDeckOnBridge(p.data);
	velmo_test::GenerateDeckData(*p.Deck());
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	CDavaro probe;
	p.data.GetOptionStd()->SetEnvType(&probe, 10, 0, -1);
	const CString sBarLayer = probe.GetsLayer();

	// The Trim zones as station intervals along the reference girder.
	CRimvoData* d = p.Deck();
	std::vector<std::pair<double, double>> trims;
	double dSta = p.SlabStt();
	for (INT_PTR z = 0; z < d->m_arrLengthPlanCut.GetSize(); ++z)
	{
		if (z % 2 == 1)
			trims.emplace_back(dSta, dSta + d->m_arrLengthPlanCut[z]);
		dSta += d->m_arrLengthPlanCut[z];
	}
	ASSERT_EQ(trims.size(), static_cast<size_t>(p.Bridge()->m_nQtyJigan));
	const CLineInfo* pLine = p.Ref()->GetLine();
	size_t nBars = 0, nInTrim = 0;
	for (const velmo_test::DeckDrawEntity& e : velmo_test::ListDeckDrawEntities(*s->GetDavaro()))
	{
		if (e.sLayer != sBarLayer)
			continue;
		// Points along a line (a bar running through a Trim zone has its
		// ends outside it), the listed points of anything else.
		std::vector<CDPoint> along = e.pts;
		if (e.pts.size() == 2)
			for (int k = 1; k < 10; ++k)
				along.push_back(e.pts[0] + (e.pts[1] - e.pts[0]) * (k / 10.0));
		++nBars;
		for (const CDPoint& pt : along)
		{
			double dPt = 0.0;
			pLine->GetStationMatchVerticalByXy(s->DrawingToModel(pt), dPt);
			// The break lines are arcs: a margin of a metre covers their bulge.
			for (const auto& [a, b] : trims)
				if (dPt > a + 1000.0 && dPt < b - 1000.0)
					++nInTrim;
		}
	}
	EXPECT_GT(nBars, 0u);
	EXPECT_EQ(nInTrim, 0u);
}
}  // namespace deck_plan_rebar
