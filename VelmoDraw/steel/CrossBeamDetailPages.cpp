// The detail pages of one cross beam: by dimension set and by position.
#include "VelmoDraw/steel/CrossBeamDetailPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

BOOL CCrossBeamDetailPage::RenderPart(CDavaro& C, const PartLayout& lay, const std::function<void(CDavaro*)>& draw,
                                      double dTurn, CDPoint turnCentre, BOOL bRescale)
{
	const double S = GetScale();
	const double p = lay.dScale > 0 ? lay.dScale : S;
	C.SetScaleDim(p);
	draw(&C);
	if (dTurn != 0.0)
		C.Rotate(dTurn, turnCentre.x, turnCentre.y);
	// Texts, arrows and marks scale with the geometry; the part then has the
	// sheet's scale.
	if (bRescale)
		C.RedrawByScale(S / p, 1);
	C.SetScaleDim(S);
	C.SetCalcExtRect();
	return C.GetEttCount() != 0;
}

void CCrossBeamDetailPage::DrawPartTitle(CDavaro& T, const PartLayout& lay, const CDRect& ext)
{
	T.SetScaleDim(GetScale());
	CVelmoDrawStandard std(GetStd()->GetDataManage());
	std.AddTitleOnDom(&T, lay.dTitleScale, ext, lay.sTitle, 1, 1, 0, 0, CString(), 1, 0.0);
}

BOOL CCrossBeamDetailPage::DrawPart(CDavaro* pDom, const PartLayout& lay, CDPoint anchor,
                                    const std::function<void(CDavaro*)>& draw, double& w, double& h,
                                    BOOL bScaleBeforeDraw, double dTurn, CDPoint turnCentre, BOOL bRescale)
{
	// The part is drawn at its own scale in every case (see the page notes).
	(void)bScaleBeforeDraw;
	CDavaro C(pDom);
	w = h = 0.0;
	if (!RenderPart(C, lay, draw, dTurn, turnCentre, bRescale))
		return FALSE;
	const CDRect R = C.GetExtRect();
	w = R.right - R.left;
	h = R.bottom - R.top;
	C.Move(anchor.x - R.left, anchor.y - R.bottom);
	const CDRect ext = PlacePart(pDom, C, lay.nID, lay.sName);
	if (lay.nTitleID > 0)
	{
		CDavaro T(pDom);
		DrawPartTitle(T, lay, ext);
		PlacePart(pDom, T, lay.nTitleID, lay.sTitleName);
	}
	return TRUE;
}

BOOL CCrossBeamDetailPage::MeasurePart(CDavaro* pDom, const PartLayout& lay, const std::function<void(CDavaro*)>& draw,
                                       BOOL bRescale, double& w, CDRect& rReach)
{
	CDavaro C(pDom);
	w = 0.0;
	rReach = CDRect();
	if (!RenderPart(C, lay, draw, 0.0, CDPoint(0, 0), bRescale))
		return FALSE;
	const CDRect R = C.GetExtRect();
	w = R.right - R.left;
	rReach = CDRect(0.0, R.top - R.bottom, w, 0.0);
	if (lay.nTitleID > 0)
	{
		CDavaro T(pDom);
		DrawPartTitle(T, lay, R);
		T.SetCalcExtRect();
		if (T.GetEttCount() > 0)
		{
			const CDRect t = T.GetExtRect();
			rReach.left = std::min(rReach.left, t.left - R.left);
			rReach.right = std::max(rReach.right, t.right - R.left);
			rReach.bottom = std::max(rReach.bottom, t.bottom - R.bottom);
		}
	}
	return TRUE;
}

namespace CrossBeamPageLayout
{
CCrossBeamDetailPage::PartLayout Layout(long nID, const CString& sName, long nTitleID, const CString& sTitleName,
                                    const CString& sTitle, double dScale)
{
	CCrossBeamDetailPage::PartLayout s;
	s.nID = nID;
	s.sName = sName;
	s.nTitleID = nTitleID;
	s.sTitleName = sTitleName;
	s.sTitle = sTitle;
	s.dScale = dScale;
	s.dTitleScale = dScale;
	return s;
}

// The upper edge of the row of the lower parts of a page by position: q.y,
// or lower where a part of the row, with its title above it, would stand
// over a part of the detail and bracket columns (each as left, lower edge,
// right, upper edge); then dGap under that part's lower edge.  The parts of
// the row follow each other from q.x with dStep between them; measure(i, w,
// reach) gives part i's width and what it reaches with its title, from its
// upper-left corner.
double RowUnderColumns(CDPoint q, const std::vector<CDRect>& columns, double dStep, double dGap, size_t n,
                       const std::function<BOOL(size_t, double&, CDRect&)>& measure)
{
	std::vector<CDRect> reach;
	double x = q.x;
	for (size_t i = 0; i < n; ++i)
	{
		double w = 0;
		CDRect r;
		if (measure(i, w, r))
			reach.push_back(CDRect(x + r.left, r.top, x + r.right, r.bottom));
		x += w + dStep;
	}
	// Each move goes below the part it clears, so the search ends.
	double y = q.y;
	for (bool bMoved = true; bMoved;)
	{
		bMoved = false;
		for (const CDRect& p : reach)
			for (const CDRect& c : columns)
				if (p.left < c.right && p.right > c.left && y + p.bottom > c.top && y + p.top < c.bottom)
				{
					y = c.top - dGap;
					bMoved = true;
				}
	}
	return y;
}

BOOL HasBrackets(const CPlateCrossBeam* pC) { return pC->m_bBracketLeft != 0 || pC->m_bBracketRight != 0; }

// What a page of a cross beam's part sets starts from: its scale, the
// drawing's extent and height so far, which part sets it draws (nPartSet 0
// both, 1 the first, 2 the second) and whether the beam has brackets and a
// bracket plate.
struct PartSetPage
{
	double S;
	CDRect R0;
	double H0;
	BOOL bFirst, bSecond, bBracket, bPlate;
};

PartSetPage StartPartSetPage(CDavaro* pDom, double S, long nPartSet, const CPlateCrossBeam* pC)
{
	pDom->SetCalcExtRect();
	const CDRect R0 = pDom->GetExtRect();
	return {S,
	        R0,
	        R0.bottom - R0.top,
	        nPartSet == 0 || nPartSet == 1,
	        nPartSet == 0 || nPartSet == 2,
	        HasBrackets(pC),
	        pC->m_bBracketBoard != 0};
}

// The vertical stiffener detail, on both pages.
CCrossBeamDetailPage::PartLayout VStiffDetailLayout(double dScale)
{
	return Layout(60, "수직 보강재 상세", 61, "수직 보강재 상세 제목", "수직 보강재 상세", dScale);
}
} // namespace CrossBeamPageLayout

void CCrossBeamDetailPage::DrawCRBeamJewonPage(CDavaro* pDom, CPlateBasicIndex* pBx, long nPartSet)
{
	using namespace CrossBeamPageLayout;
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	if (pDom == nullptr || pC == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const auto [S, R0, H0, bFirst, bSecond, bBracket, bPlate] = StartPartSetPage(pDom, GetScale(), nPartSet, pC);
	const double Sd = S;
	const double x0 = 100 * S, y0 = H0 - 100 * S;
	long k = 0;
	auto report = [&](const CString& sText) { Progress(sText, 11.0 * (++k)); };
	double w = 0, h = 0;

	// An anchor no drawn part set takes what its part gives with an empty extent.
	CDPoint c2(x0 + 50 * Sd, y0), f(x0, y0);
	if (bFirst && o.m_bCrossBeamReserved1 != 0)
	{
		report("평면도 출력중...");
		DrawPart(pDom, Layout(20, "평면도", 21, "평면도 제목", "평 면 도", CrossScale(1)), CDPoint(x0, y0),
		         [&](CDavaro* d) { DrawCRBeamPlanSangse(d, pBx); }, w, h);
		c2 = CDPoint(x0 + w + 50 * Sd, y0);
		f = CDPoint(x0, y0 - h - 50 * Sd);
	}
	if (bFirst && o.m_bCrossBeamFront != 0)
	{
		report("정면도 출력중...");
		DrawPart(pDom, Layout(10, "정면도", 11, "정면도 제목", "정 면 도", CrossScale(0)), f,
		         [&](CDavaro* d) { DrawCRBeamFrontSangse(d, pBx); }, w, h);
	}
	if (!bSecond)
	{
		Progress("출력완료", 100);
		return;
	}
	// The second column: the bracket details from its top down, the
	// reinforcing-plate joints right of them (at its top when no bracket
	// detail is drawn), the stiffener detail under whichever of the two
	// stands in the column.  What a part switched off would have set is
	// taken from the parts that are drawn, so no part covers another.
	const CDPoint uTop = nPartSet == 2 ? CDPoint(x0, y0) : c2;
	CDPoint u = uTop, c3 = uTop;
	BOOL bBracketDrawn = FALSE;
	if (bBracket && o.m_bCrossBeamGassetUpperDetail != 0)
	{
		report("브라켓 상부 상세도 출력중...");
		if (DrawPart(pDom, Layout(30, "브라켓 상부 상세", 31, "브라켓 상부 상세 제목", "브라켓 상부 상세", CrossScale(6)),
		             u, [&](CDavaro* d) { DrawCRBeamGassetSangse(d, pBx, 1); }, w, h))
		{
			c3 = CDPoint(u.x + w + 50 * Sd, u.y);
			u.y -= h + 70 * Sd;
			bBracketDrawn = TRUE;
		}
	}
	if (bBracket && o.m_bCrossBeamGassetLowerDetail != 0)
	{
		report("브라켓 하부 상세도 출력중...");
		if (DrawPart(pDom, Layout(40, "브라켓 하부 상세", 41, "브라켓 하부 상세 제목", "브라켓 하부 상세", CrossScale(7)),
		             u, [&](CDavaro* d) { DrawCRBeamGassetSangse(d, pBx, 0); }, w, h))
		{
			if (!bBracketDrawn)
				c3 = CDPoint(u.x + w + 50 * Sd, uTop.y);
			u.y -= h + 70 * Sd;
			bBracketDrawn = TRUE;
		}
	}
	CDPoint a = bBracketDrawn ? c3 : uTop;
	CDPoint b2 = uTop;
	BOOL bJointsDrawn = FALSE;
	if (o.m_bCrossBeamAnchorBarDetail != 0 && bPlate)
	{
		report("보강판 이음부 상세(좌측) 출력중...");
		DrawPart(pDom,
		         Layout(190, "보강판 이음부 상세(좌측)", 191, "보강판 이음부 상세(좌측) 제목", "보강판 이음부 상세(좌측)",
		              CrossScale(5)),
		         a, [&](CDavaro* d) { DrawCRBeamGassetSupportJointLeft(d, pBx); }, w, h);
		a.y -= h + 50 * Sd;
		report("보강판 이음부 상세(우측) 출력중...");
		DrawPart(pDom,
		         Layout(192, "보강판 이음부 상세(우측)", 193, "보강판 이음부 상세(우측) 제목", "보강판 이음부 상세(우측)",
		              CrossScale(5)),
		         a, [&](CDavaro* d) { DrawCRBeamGassetSupportJointRight(d, pBx); }, w, h);
		b2 = CDPoint(a.x, a.y - h - 50 * Sd);
		bJointsDrawn = TRUE;
	}
	CDPoint v = bBracketDrawn ? u : (bJointsDrawn ? b2 : uTop);
	if (o.m_bCrossBeamVStiffDetail != 0 && pC->m_nVStiffsu > 0)
	{
		report("수직 보강재 상세 출력중...");
		DrawPart(pDom, VStiffDetailLayout(CrossScale(9)), v,
		         [&](CDavaro* d) { DrawCRBeamVStiffSangse(d, pBx); }, w, h);
		v.x += w + 70 * Sd;
	}
	if (o.m_bCrossBeamBKSupport != 0 && bPlate)
	{
		report("브라켓 보강판 상세 출력중...");
		DrawPart(pDom,
		         Layout(90, "브라켓 보강판 상세(좌측)", 91, "브라켓 보강판 상세 제목", "브라켓 보강판 상세(좌측)",
		              CrossScale(12)),
		         v, [&](CDavaro* d) { DrawBracketStiffPlateDetail(d, pBx, 1); }, w, h);
		v.x += w + 70 * Sd;
		DrawPart(pDom,
		         Layout(92, "브라켓 보강판 상세(우측)", 93, "브라켓 보강판 상세 제목", "브라켓 보강판 상세(우측)",
		              CrossScale(12)),
		         v, [&](CDavaro* d) { DrawBracketStiffPlateDetail(d, pBx, 0); }, w, h);
		v.x += w + 70 * Sd;
	}
	if (o.m_bCrossBeamAnchorBarDetail != 0 && pC->m_nAnchorsu > 0)
	{
		report("슬래브앵커 상세 출력중...");
		DrawPart(pDom, Layout(70, "슬래브앵커 상세", 71, "슬래브앵커 상세 제목", "슬래브앵커 상세", CrossScale(11)), v,
		         [&](CDavaro* d) { DrawSlabAnchorDetail(d, pBx); }, w, h);
	}
	// The lines below the title block's edge go on to pages of their own.
	if (o.m_bCrossBeamBM != 0 && !m_bFitTrial)
		PlaceMaterialTable(pDom, pBx, FALSE, m_bPageTableRange ? m_nPageTableFirst : 0,
		                   m_bPageTableRange ? m_nPageTableLast : LONG_MAX, R0.top + H0 - 60 * Sd);
	Progress("출력완료", 100);
}

void CCrossBeamDetailPage::DrawCRBeamSectionPage(CDavaro* pDom, CPlateBasicIndex* pBx, long nPartSet)
{
	using namespace CrossBeamPageLayout;
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	if (pDom == nullptr || pC == nullptr)
	{
		Progress("출력완료", 100);
		return;
	}
	const CSheetOptions& o = Opt();
	const auto [S, R0, H0, bFirst, bSecond, bBracket, bPlate] = StartPartSetPage(pDom, GetScale(), nPartSet, pC);
	const double Sd = S;
	const double x0 = 30 * S, y0 = H0 - 80 * S;
	double w = 0, h = 0;

	// The turn of the plans: the girder runs upwards on the sheet.
	double dTurn = 0.0;
	CDPoint P(0, 0);
	if (CPlateGirderApp* pG0 = GetBridge() ? GetBridge()->GetGirder(0) : nullptr)
	{
		const double sta = pBx->GetStation();
		CDPoint vDir = pG0->GetLine() ? pG0->GetLine()->GetAngleAzimuth(sta) : CDPoint(1, 0);
		const double len = std::hypot(vDir.x, vDir.y);
		double th = 0.0;
		if (len > 0)
		{
			th = std::acos(std::max(-1.0, std::min(1.0, vDir.x / len)));
			if (vDir.y < 0)
				th = 2 * M_PI - th;
		}
		dTurn = M_PI / 2 - th;
		P = pG0->GetXyGirderDis(sta, 0.0, CDPoint(0, 1));
	}

	// The views stand in the first column from the top; the details start
	// right of the upper plan, or right of the widest view when the upper
	// plan is not drawn, or at the top left when no view is.
	CDPoint d(x0, y0);
	double c = y0;
	if (bFirst)
	{
		BOOL bUpper = FALSE;
		double wViews = -1.0;
		if (o.m_bCrossBeamPlanUpper != 0)
		{
			CheckStop();
			Progress("평면도(상부) 출력중 ...", 30);
			bUpper = DrawPart(pDom, Layout(140, "평면도(상부)", 141, "평면도(상부) 제목", "평면도(상부)", CrossScale(1)),
			                  CDPoint(x0, y0), [&](CDavaro* dd) { DrawCRBeamPlanUpper(dd, pBx); }, w, h, FALSE, dTurn, P);
			if (bUpper)
			{
				d = CDPoint(x0 + w + 20 * Sd, y0);
				c = y0 - h - 40 * Sd;
			}
		}
		if (o.m_bCrossBeamFront != 0)
		{
			CheckStop();
			Progress("정면도 출력중 ...", 30);
			if (DrawPart(pDom, Layout(160, "정면도", 161, "정면도 제목", "정면도", CrossScale(0)), CDPoint(x0, c),
			             [&](CDavaro* dd) { DrawCRBeamFront(dd, pBx); }, w, h))
			{
				wViews = std::max(wViews, w);
				c -= h + 40 * Sd;
			}
		}
		if (o.m_bCrossBeamPlanLower != 0)
		{
			CheckStop();
			Progress("평면도(하부) 출력중 ...", 30);
			if (DrawPart(pDom, Layout(150, "평면도(하부)", 151, "평면도(하부) 제목", "평면도(하부)", CrossScale(2)),
			             CDPoint(x0, c), [&](CDavaro* dd) { DrawCRBeamPlanLower(dd, pBx); }, w, h, FALSE, dTurn, P))
				wViews = std::max(wViews, w);
		}
		if (!bUpper && wViews >= 0.0)
			d = CDPoint(x0 + wViews + 20 * Sd, y0);
	}
	if (!bSecond)
	{
		Progress("출력완료", 100);
		return;
	}
	if (nPartSet == 2)
		d = CDPoint(x0, y0);
	// Without the details the brackets take their column and the row of the
	// lower parts starts under the brackets (at d when neither is drawn).
	CDPoint e = d, q = d, m = d;
	const BOOL bDetails = o.m_bCrossBeamSangse != 0;
	// The parts of the detail and bracket columns as placed (left, right,
	// lower edge), which the row of the lower parts must pass under.
	std::vector<CDRect> columns;
	auto column = [&](BOOL bDrawn, CDPoint a) {
		if (bDrawn)
			columns.push_back(CDRect(a.x, a.y - h, a.x + w, a.y));
	};
	auto detailLayout = [&](long nID, long nNo, double dScale) {
		CString sName, sTitleName;
		sName.Format("상세도 %d", (int)nNo);
		sTitleName.Format("상세도 %d 제목", (int)nNo);
		return Layout(nID, sName, nID + 1, sTitleName, sName, dScale);
	};
	if (bDetails)
	{
		CheckStop();
		Progress("상세도 출력중 ...", 30);
		column(DrawPart(pDom, detailLayout(175, 1, CrossScale(3)), d,
		                [&](CDavaro* dd) { DrawCRBeamSangseLeft(dd, pBx); }, w, h),
		       d);
		e = CDPoint(d.x + w + 20 * Sd, d.y);
		if (!bPlate)
			q = CDPoint(d.x, d.y - h - 60 * Sd);
		d.y -= h + 40 * Sd;
		if (bPlate)
		{
			column(DrawPart(pDom, detailLayout(205, 2, CrossScale(5)), d,
			                [&](CDavaro* dd) { DrawCRBeamGassetSupportJointLeft(dd, pBx); }, w, h),
			       d);
			q = CDPoint(d.x, d.y - h - 40 * Sd);
		}
		const long n = bPlate ? 3 : 2;
		column(DrawPart(pDom, detailLayout(177, n, CrossScale(3)), e,
		                [&](CDavaro* dd) { DrawCRBeamSangseRight(dd, pBx); }, w, h),
		       e);
		m = CDPoint(e.x + w + 20 * Sd, e.y);
		e.y -= h + 40 * Sd;
		if (bPlate)
			column(DrawPart(pDom, detailLayout(207, n + 1, CrossScale(5)), e,
			                [&](CDavaro* dd) { DrawCRBeamGassetSupportJointRight(dd, pBx); }, w, h),
			       e);
	}
	long k = 0;
	auto report = [&](const CString& sText) { Progress(sText, 11.0 * (++k)); };
	if (bBracket && o.m_bCrossBeamGassetUpperDetail != 0)
	{
		report("브라켓 상부 상세도 출력중...");
		CCrossBeamDetailPage::PartLayout sp =
		    Layout(30, "브라켓 상부 상세", 31, "브라켓 상부 상세 제목", "브라켓 상부 상세", CrossScale(6));
		const BOOL bDrawn = DrawPart(pDom, sp, m, [&](CDavaro* dd) { DrawCRBeamGassetSangse(dd, pBx, 1); }, w, h);
		column(bDrawn, m);
		if (bDrawn && !bDetails)
			q = CDPoint(d.x, m.y - h - 40 * Sd);
		m.y -= h + 40 * Sd;
	}
	if (bBracket && o.m_bCrossBeamGassetLowerDetail != 0)
	{
		report("브라켓 하부 상세 출력중...");
		const BOOL bDrawn =
		    DrawPart(pDom, Layout(40, "브라켓 하부 상세", 41, "브라켓 하부 상세 제목", "브라켓 하부 상세", CrossScale(7)),
		             m, [&](CDavaro* dd) { DrawCRBeamGassetSangse(dd, pBx, 0); }, w, h);
		column(bDrawn, m);
		if (bDrawn && !bDetails)
			q = CDPoint(d.x, m.y - h - 40 * Sd);
	}
	// The row of the lower parts, left to right from q; each reports its
	// progress (the key plan checks the stop flag) before it is drawn.
	struct RowPart
	{
		PartLayout lay;
		std::function<void(CDavaro*)> draw;
		std::function<void()> before;
		BOOL bRescale = TRUE;
	};
	std::vector<RowPart> row;
	if (o.m_bCrossBeamVStiffDetail != 0 && pC->m_nVStiffsu > 0)
		row.push_back({VStiffDetailLayout(CrossScale(9)), [&](CDavaro* dd) { DrawCRBeamVStiffSangse(dd, pBx); },
		               [&]() { report("수직 보강재 상세 출력중..."); }});
	if (o.m_bCrossBeamAnchorBarDetail != 0 && pC->m_nAnchorsu > 0)
		row.push_back({Layout(70, "슬래브앵커 상세", 71, "슬래브앵커 상세 제목", "슬래브앵커 상세", CrossScale(11)),
		               [&](CDavaro* dd) { DrawSlabAnchorDetail(dd, pBx); },
		               [&]() { report("슬래브앵커 상세 출력중..."); }});
	if (o.m_bCrossBeamBKSupport != 0 && bPlate)
	{
		row.push_back({Layout(90, "보강판 상세(좌측)", 91, "보강판 상세 제목", "보강판 상세(좌측)", CrossScale(12)),
		               [&](CDavaro* dd) { DrawBracketStiffPlateDetail(dd, pBx, 1); },
		               [&]() { report("브라켓 보강판 상세 출력중..."); }});
		row.push_back({Layout(92, "보강판 상세(우측)", 93, "보강판 상세 제목", "보강판 상세(우측)", CrossScale(12)),
		               [&](CDavaro* dd) { DrawBracketStiffPlateDetail(dd, pBx, 0); }, []() {}});
	}
	if (o.m_bCrossBeamKeyPlan != 0)
	{
		// Drawn at its own scales and put on the sheet's scale without rescaling.
		CCrossBeamDetailPage::PartLayout sp = Layout(210, "요약도", 211, "요약도 제목", "요약도", S);
		sp.dTitleScale = CrossScale(14);
		row.push_back({sp, [&](CDavaro* dd) { DrawKeyPlan(dd, 0.0, 0.0, pBx, 0); },
		               [&]() {
			               CheckStop();
			               Progress("요약도 출력중...", 99);
		               },
		               FALSE});
	}
	q.y = RowUnderColumns(q, columns, 20 * Sd, 40 * Sd, row.size(), [&](size_t i, double& ww, CDRect& r) {
		return MeasurePart(pDom, row[i].lay, row[i].draw, row[i].bRescale, ww, r);
	});
	for (RowPart& r : row)
	{
		r.before();
		DrawPart(pDom, r.lay, q, r.draw, w, h, FALSE, 0.0, CDPoint(0, 0), r.bRescale);
		q.x += w + 20 * Sd;
	}
	// The lines below the title block's edge go on to pages of their own.
	if (o.m_bCrossBeamBM != 0 && !m_bFitTrial)
		PlaceMaterialTable(pDom, pBx, TRUE, m_bPageTableRange ? m_nPageTableFirst : 0,
		                   m_bPageTableRange ? m_nPageTableLast : LONG_MAX, R0.top + H0 - 400 * Sd);
	Progress("출력완료", 100);
}
