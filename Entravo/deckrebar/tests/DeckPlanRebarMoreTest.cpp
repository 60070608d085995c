// The whole-deck rebar plan step, beyond its inputs: the detail preview as
// a DXF file another reader accepts, the contents of a cross-beam detail
// kept inside its circle, the zones of a one-span slab, and the step's
// edits through saving and reopening the project.
#include "Entravo/deckrebar/tests/DeckPlanRebarMoreFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Davaro/DrawEntities.h>
#include <mfc/Archive.h>
#include <mfc/File.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace deck_plan_rebar_more
{
using deck_plan_more_fixture::PlanBridge;
using deck_plan_more_fixture::PlanMoreProject;

namespace
{
// The layer the drawing options give an element of the plan.
CString PlanLayerOf(PlanMoreProject& p, long nElement)
{
	CDavaro probe;
	p.data.GetOptionStd()->SetEnvType(&probe, nElement, 0, -1);
	return probe.GetsLayer();
}

// Points of a line, polyline or arc of the drawing (arcs by their ends and
// middle), empty for anything else.
std::vector<CDPoint> PlanShapePoints(const CDrawObject* e)
{
	std::vector<CDPoint> v;
	switch (e->GetEttKind())
	{
	case ETT_LINE:
	{
		const auto* l = static_cast<const CObLine*>(e);
		v = {CDPoint(l->m_SttPoint.x, l->m_SttPoint.y), CDPoint(l->m_EndPoint.x, l->m_EndPoint.y)};
		break;
	}
	case ETT_POLYLINE:
		for (const CVector& q : static_cast<const CObPolyLine*>(e)->m_Points)
			v.emplace_back(q.x, q.y);
		break;
	case ETT_ARC:
	{
		const auto* a = static_cast<const CObArc*>(e);
		v = {a->PointAt(a->m_dStt), a->PointAt(a->m_dStt + a->GetSweep() / 2.0), a->PointAt(a->m_dStt + a->GetSweep())};
		break;
	}
	default: break;
	}
	return v;
}

bool IsFullCircle(const CObArc* a) { return a->IsCircle() || a->GetSweep() >= 360.0 - 1e-6; }
}  // namespace

TEST(DeckPlanRebarMore, OneSpanSlabOf30mHasThreeZones)
{
	PlanMoreProject p(PlanBridge::kOneSpan30m);
	ASSERT_DOUBLE_EQ(p.SlabEnd() - p.SlabStt(), 30000.0);
	p.frame.Show(30066);
	CRimvoData* d = p.Deck();
	ASSERT_EQ(d->m_arrLengthPlanCut.GetSize(), 3);
	EXPECT_EQ(d->m_arrLengthPlanCut[0], 10500.0);
	EXPECT_EQ(d->m_arrLengthPlanCut[1], 9000.0);
	EXPECT_EQ(d->m_arrLengthPlanCut[2], 10500.0);
	// One span has one Trim zone and its preview still draws.
	CDeckPlanRebarDlg* s = p.Step();
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	EXPECT_GT(s->GetDavaro()->GetEttCount(), 0);
	EXPECT_EQ(s->GetGrid().GetTextMatrix(2, 2), CString("Trim"));
}

// The detail tab of the 3-span bridge with circles of every kind, written
// out: ezdxf reads and audits it without errors, and the break lines (the
// arcs of the trim layer, two per inner support band at least) are there
// in the drawing and in the file.
TEST(DeckPlanRebarMore, DetailPreviewWritesACleanDxfWithItsBreakArcs)
{
	PlanMoreProject p;
	p.frame.Show(30066);
	p.PlaceCircles(4);
	ASSERT_GE(p.Circles(), 3u);
	CDeckPlanRebarDlg* s = p.Step();
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	CDavaro* pDom = s->GetDavaro();

	const CString sTrim = PlanLayerOf(p, 40);
	long nBreakArcs = 0, nArcs = 0;
	for (const auto& e : pDom->GetEttList())
		if (e->GetEttKind() == ETT_ARC)
		{
			++nArcs;
			if (e->GetsLayer() == sTrim && !IsFullCircle(static_cast<const CObArc*>(e.get())))
				++nBreakArcs;
		}
	const long nSpans = p.Bridge()->m_nQtyJigan;
	EXPECT_GE(nBreakArcs, 2 * nSpans);

	velmo_test::ScratchDir dir("deck-plan-more");
	const std::filesystem::path file = dir.Path() / "plan-detail.dxf";
	ASSERT_TRUE(pDom->DxfOut(file.c_str())) << (LPCTSTR)pDom->GetLastError();
	const EzdxfAuditResult audit = RunEzdxfAudit(file);
	if (!audit.bAvailable)
		GTEST_SKIP() << "no python3-ezdxf";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_GE(audit.Count("ARC") + std::max(0L, audit.Count("CIRCLE")), nBreakArcs) << audit.sOutput;
	EXPECT_GT(audit.Count("LINE"), 0) << audit.sOutput;
}

// A cross-beam detail: the added bars are clipped into the circle and the
// general plan is cut away inside it, so no bar crosses the circle.
TEST(DeckPlanRebarMore, CrossBeamDetailBarsStayInsideTheirCircle)
{
	PlanMoreProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	// A cross beam inside the span: its circle is whole (those at the slab
	// ends are clipped by the slab edge).
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(1);
	CPlateBasicIndex* pBx = nullptr;
	CPlateBxFinder f(pGir);
	for (CPlateBasicIndex* q = f.GetBxFirst(BX_CROSSBEAM_VBRACING); q != nullptr && pBx == nullptr; q = f.GetBxNext())
		if (pGir->IsCrossBeamBxHasHunch(q) && q->GetNumberCrossBeam() > 0 &&
		    q->GetNumberCrossBeam() < pGir->GetQtyCrossBeamVBracing() - 1)
			pBx = q;
	ASSERT_NE(pBx, nullptr);
	s->SetSangseType(CDeckPlanRebarDlg::kCrossBeam);
	s->SetPositionAt(s->FindXyPosByIndexCB(1, pBx->GetNumberCrossBeam()));
	ASSERT_EQ(p.Deck()->m_arrPointOption1.GetSize(), 1);
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	CDavaro* pDom = s->GetDavaro();

	// The detail circle: the one full circle of the trim layer whose
	// diameter is the cross-beam detail's.
	const CString sTrim = PlanLayerOf(p, 40), sBar = PlanLayerOf(p, 10);
	const double r = p.Deck()->m_dMarkPos[0] / 2.0;
	std::vector<CDPoint> centres;
	for (const auto& e : pDom->GetEttList())
		if (e->GetEttKind() == ETT_ARC && e->GetsLayer() == sTrim)
		{
			const auto* a = static_cast<const CObArc*>(e.get());
			if (IsFullCircle(a) && std::fabs(a->GetRadius() - r) < 1.0)
				centres.emplace_back(a->GetCenter().x, a->GetCenter().y);
		}
	ASSERT_EQ(centres.size(), 1u);
	const CDPoint c = centres[0];

	size_t nInside = 0, nCrossing = 0;
	const double tol = 1.0;
	for (const auto& e : pDom->GetEttList())
	{
		if (e->GetsLayer() != sBar)
			continue;
		const std::vector<CDPoint> pts = PlanShapePoints(e.get());
		if (pts.empty())
			continue;
		bool bIn = false, bOut = false;
		for (size_t k = 0; k < pts.size(); ++k)
		{
			// Along a segment as well: a bar through the circle has both
			// ends outside.
			const CDPoint& a = pts[k];
			const CDPoint& b = pts[k + 1 < pts.size() ? k + 1 : k];
			for (int t = 0; t <= 8; ++t)
			{
				const double dDist = ((a + (b - a) * (t / 8.0)) - c).GetLength();
				bIn = bIn || dDist < r - tol;
				bOut = bOut || dDist > r + tol;
			}
		}
		nInside += bIn && !bOut ? 1 : 0;
		nCrossing += bIn && bOut ? 1 : 0;
	}
	EXPECT_GT(nInside, 0u);
	EXPECT_EQ(nCrossing, 0u);
}

// A cross-beam detail whose cross beam no longer exists (the layout
// changed after it was placed): drawn as an empty circle, no added bars,
// and kept, so that bringing the cross beam back brings its detail back.
TEST(DeckPlanRebarMore, DetailOfAGoneCrossBeamIsKeptAndDrawsNoBars)
{
	PlanMoreProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	CRimvoData* d = p.Deck();
	const double dMid = (p.Ref()->GetSSS(OFF_STT_SLAB) + p.Ref()->GetSSS(OFF_END_SLAB)) / 2.0;
	const CDPoint c = p.Ref()->GetLine()->GetXyLineDis(dMid, 0.0);
	d->m_arrPointOption1.Add(CDPoint(1, 999));
	d->m_arrMarkPosCross.Add(c);
	d->m_arrPointOption1.Add(CDPoint(99, 0));
	d->m_arrMarkPosCross.Add(c);
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	ASSERT_EQ(d->m_arrPointOption1.GetSize(), 2);
	ASSERT_EQ(d->m_arrMarkPosCross.GetSize(), 2);
	const CString sBar = PlanLayerOf(p, 10);
	const CDPoint cd = s->ModelToDrawing(c);
	const double r = d->m_dMarkPos[0] / 2.0 - 1.0;
	size_t nInside = 0;
	for (const auto& e : s->GetDavaro()->GetEttList())
		if (e->GetsLayer() == sBar)
			for (const CDPoint& pt : PlanShapePoints(e.get()))
				nInside += (pt - cd).GetLength() < r ? 1 : 0;
	EXPECT_EQ(nInside, 0u);
}

// The bars under the expansion joint fill a joint detail where that slab
// end is tapered (its end dimension C above 0), whichever end it is.
TEST(DeckPlanRebarMore, JointDetailsStandAtEachTaperedSlabEnd)
{
	PlanMoreProject p;
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	CRimvoData* d = p.Deck();
	s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	s->SetPositionAt(p.At(p.SlabStt() + 500.0, 0.0));
	s->SetPositionAt(p.At(p.SlabEnd() - 500.0, 0.0));
	ASSERT_EQ(d->m_arrMarkPosSangseDanbu.GetSize(), 2);
	ASSERT_EQ(d->m_arrMarkPosSangseDanbu[0].z, -1.0);
	ASSERT_EQ(d->m_arrMarkPosSangseDanbu[1].z, 1.0);
	s->SetCurTabNumber(1);
	const CString sBar = PlanLayerOf(p, 10);
	const double r = d->m_dMarkPos[3] / 2.0 + 1.0;
	// Bars wholly inside joint circle k of the preview.
	auto barsInside = [&](int k) {
		const CVector v = d->m_arrMarkPosSangseDanbu[k];
		const CDPoint c = s->ModelToDrawing(CDPoint(v.x, v.y));
		size_t n = 0;
		for (const auto& e : s->GetDavaro()->GetEttList())
		{
			if (e->GetsLayer() != sBar)
				continue;
			const std::vector<CDPoint> pts = PlanShapePoints(e.get());
			bool bIn = !pts.empty();
			for (const CDPoint& pt : pts)
				bIn = bIn && (pt - c).GetLength() < r;
			n += bIn ? 1 : 0;
		}
		return n;
	};
	const struct
	{
		double dStt, dEnd;
	} cases[] = {{200.0, 0.0}, {0.0, 200.0}, {200.0, 200.0}, {0.0, 0.0}};
	for (const auto& c : cases)
	{
		p.Bridge()->SetGirderEndDim(0, 2, c.dStt);
		p.Bridge()->SetGirderEndDim(1, 2, c.dEnd);
		s->DrawInputDavaroView(TRUE);
		EXPECT_EQ(barsInside(0) > 0, c.dStt > 0.0) << "start " << c.dStt << " end " << c.dEnd;
		EXPECT_EQ(barsInside(1) > 0, c.dEnd > 0.0) << "start " << c.dStt << " end " << c.dEnd;
	}
}

TEST(DeckPlanRebarMore, EditsSurviveSavingAndReopening)
{
	std::vector<BYTE> bytes;
	std::vector<double> zones;
	{
		PlanMoreProject p;
		p.frame.Show(30066);
		CDeckPlanRebarDlg* s = p.Step();
		s->SetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_TRIM, "30");
		s->OnKillfocusEditTrim();
		CGridCtrlMng& g = s->GetGrid();
		CString sNew;
		sNew.Format("%g", p.Deck()->m_arrLengthPlanCut[0] + 500.0);
		g.SetFocusCell(1, 1);
		ASSERT_TRUE(g.EditCell(1, 1, sNew, true));
		g.EndEdit(TRUE);
		s->SetDlgItemText(CDeckPlanRebarDlg::IDC_EDIT_CANT, "3200");
		s->OnKillfocusEditCant();
		p.PlaceCircles(4);
		ASSERT_EQ(p.Circles(), 4u);
		for (INT_PTR i = 0; i < p.Deck()->m_arrLengthPlanCut.GetSize(); ++i)
			zones.push_back(p.Deck()->m_arrLengthPlanCut[i]);
		bytes = deck_step_test::StoreDeckSteps(p.std, p.Deck());
	}
	PlanMoreProject q;
	deck_step_test::LoadDeckSteps(bytes, q.std, q.Deck());
	CDeckPlanRebarDlg* s = q.Step();
	EXPECT_TRUE(s->IsUsedFlag());
	CRimvoData* d = q.Deck();
	// Reopening the step shows what was saved: no defaults over it.
	q.frame.Show(30066);
	EXPECT_EQ(d->m_dOption8, 30.0);
	EXPECT_EQ(d->m_dMarkPos[4], 3200.0);
	std::vector<double> got;
	for (INT_PTR i = 0; i < d->m_arrLengthPlanCut.GetSize(); ++i)
		got.push_back(d->m_arrLengthPlanCut[i]);
	EXPECT_EQ(got, zones);
	EXPECT_EQ(q.Circles(), 4u);
	EXPECT_EQ(d->m_arrPointOption1.GetSize(), d->m_arrMarkPosCross.GetSize());
}
}  // namespace deck_plan_rebar_more
