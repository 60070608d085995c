// The TU deck drawer's bars in plan and the face division line.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTUValues.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DavaroStyle.h>
#include <DavaroGeo/LineIntersect.h>
#include <QzBaseConc/TwinVectorArray.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace deck_tu_plan
{
using deck_tu_draw::TUValues;

// Each segment as one line from its first to its second point.
void DrawSegments(CDavaro* pDom, const CTwinVectorArray& tvs)
{
	for (INT_PTR i = 0; i < tvs.GetSize(); ++i)
	{
		const CTwinVector& tv = tvs.GetAt(i);
		pDom->LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y, -1);
	}
}

// The values of a TU bar operation; false draws nothing.
bool ReadForBars(CDataManage* pDM, CDavaro* pDom, long nG, TUValues& v)
{
	// The order matters: ReadTUValues fills v, and v.pBridge may be read only after it has
	// returned true.
	return pDom != nullptr && deck_tu_draw::ReadTUValues(pDM, nG, v) && v.pBridge->IsTUGir();
}

// The bars of girder nG in plan: draw fills a child of pDom at the bar
// element from the girder's values; nothing on a bridge without TU girders.
template <class F>
void BarsAtPlan(CDataManage* pDM, CDavaro* pDom, long nG, F draw)
{
	// v lives in this frame, so draw must not keep the reference it gets. The lambdas index the
	// per-girder arrays with nG untested, because draw does not run until ReadTUValues has
	// accepted the index.
	TUValues v;
	if (!ReadForBars(pDM, pDom, nG, v))
		return;
	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 10);
	draw(&dom, v);
	*pDom << dom;
}

// Direction at the station turned by dDeg degrees.
CDPoint Turned(CDPoint dir, double dDeg)
{
	const double a = dDeg * std::numbers::pi / 180.0;
	return CDPoint(dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a));
}
}  // namespace deck_tu_plan

void CDrawDBBaseRebarTU::DrawMainRebarTUAtPlan(CDavaro* pDom, long nG)
{
	deck_tu_plan::BarsAtPlan(m_pDataManage, pDom, nG, [nG](CDavaro* pBars, const deck_tu_draw::TUValues& v) {
		deck_tu_plan::DrawSegments(pBars, v.pTU->m_tvArrPlanMain[nG]);
	});
}

void CDrawDBBaseRebarTU::DrawHunchRebarTUAtPlan(CDavaro* pDom, long nG)
{
	deck_tu_plan::BarsAtPlan(m_pDataManage, pDom, nG, [nG](CDavaro* pBars, const deck_tu_draw::TUValues& v) {
		deck_tu_plan::DrawSegments(pBars, v.pTU->m_tvArrPlanHunchStt[nG]);
		deck_tu_plan::DrawSegments(pBars, v.pTU->m_tvArrPlanHunchEnd[nG]);
	});
}

void CDrawDBBaseRebarTU::DrawSabogangRebarTUAtPlan(CDavaro* pDom, long nG)
{
	deck_tu_plan::BarsAtPlan(m_pDataManage, pDom, nG, [nG](CDavaro* pBars, const deck_tu_draw::TUValues& v) {
		CRimvoDataTU* pTU = v.pTU;
		for (int nEnd = 0; nEnd < 2; ++nEnd)
		{
			const bool bStt = nEnd == 0;
			const double ang = GetAngleDegree(bStt ? v.vStt : v.vEnd);
			if (ang > v.alpha && ang < 180.0 - v.alpha)
				deck_tu_plan::DrawSegments(pBars,
				                           bStt ? pTU->m_tvArrPlanSabogangStt[nG] : pTU->m_tvArrPlanSabogangEnd[nG]);
			else
			{
				// Three slots per girder lie in one flat array: girder 4 begins at 12; slots 13
				// and 12 are drawn here, 14 is not.
				CTwinVectorArray* pCham =
				    bStt ? &pTU->m_tvArrPlanChamferStt[3 * nG] : &pTU->m_tvArrPlanChamferEnd[3 * nG];
				deck_tu_plan::DrawSegments(pBars, pCham[1]);
				deck_tu_plan::DrawSegments(pBars, pCham[0]);
			}
		}
	});
}

void CDrawDBBaseRebarTU::DrawBeryukRebarAtPlan(CDavaro* pDom, long nG)
{
	deck_tu_draw::TUValues v;
	if (!deck_tu_plan::ReadForBars(m_pDataManage, pDom, nG, v) || v.pLine == nullptr)
		return;
	const CLineInfo* pLine = v.pLine;
	const double tS = v.pTU->GetStaMainRebar(TRUE, nG, FALSE);
	const double tE = v.pTU->GetStaMainRebar(FALSE, nG, FALSE);
	const CDPoint dirS = v.vStt, dirE = v.vEnd;
	const double angS = GetAngleDegree(dirS), angE = GetAngleDegree(dirE);
	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 10);
	const bool startLow = deck_tu_draw::IsChamferLow(angS, v.alpha);
	const bool endLow = deck_tu_draw::IsChamferLow(angE, v.alpha);
	const bool startHigh = deck_tu_draw::IsChamferHigh(angS, v.alpha);
	const bool endHigh = deck_tu_draw::IsChamferHigh(angE, v.alpha);
	// Offset of the outermost bars from the girder centre. With b 600, Sc 50 and E 5, m is 250 and
	// the spacing 100, so the six bars lie at -250, -150 and so on to 250.
	const double m = v.b / 2.0 - v.Sc;
	const double spacing = v.Spacing();

	// The trim segments square to the girder at a chamfered end.
	const CDPoint sq(0.0, 1.0);
	const CPlateGirderApp* pGir = v.pGir;
	const CDPoint cS = pGir->GetXyGirderDis(tS, 0.0, dirS);
	const CDPoint cE = pGir->GetXyGirderDis(tE, 0.0, dirE);
	// Just the half of the width where the skewed end runs past the square line gets a segment: at
	// a low start the offsets 0 to m, at a high start -m to 0, and at the girder's end the halves
	// swap. The points are set only with their flag, which the loop tests before using them.
	bool bTrimS = false, bTrimE = false;
	CDPoint s1, s2, e1, e2;
	if (startLow)
	{
		bTrimS = true;
		s1 = cS;
		s2 = pGir->GetXyGirderDis(tS, m, sq);
	}
	if (startHigh)
	{
		bTrimS = true;
		s1 = pGir->GetXyGirderDis(tS, -m, sq);
		s2 = cS;
	}
	if (endLow)
	{
		bTrimE = true;
		e1 = pGir->GetXyGirderDis(tE, -m, sq);
		e2 = cE;
	}
	if (endHigh)
	{
		bTrimE = true;
		e1 = cE;
		e2 = pGir->GetXyGirderDis(tE, m, sq);
	}

	double o = -m;
	// Counting the bars, not comparing o with m, keeps rounding in the summed offset from losing
	// the last bar.
	for (long i = 0; i <= v.E; ++i)
	{
		CDPoint p1 = pLine->GetXyLineDisByAng(tS, o, dirS, 0.0);
		CDPoint p2 = pLine->GetXyLineDisByAng(tE, o, dirE, 0.0);
		CDPoint x;
		// A bar that does not meet the segment keeps its end on the skew line. The far end is then
		// tested against the bar as already cut at the start.
		if (bTrimS && GetXySegmentIntersect(p1, p2, s1, s2, &x))
			p1 = x;
		if (bTrimE && GetXySegmentIntersect(p1, p2, e1, e2, &x))
			p2 = x;
		double st1 = tS, st2 = tE;
		pLine->GetStationMatchVerticalByXy(p1, st1);
		pLine->GetStationMatchVerticalByXy(p2, st2);
		pLine->DrawLS(&dom, st1, st2, o, 600);
		o += spacing;
	}
	*pDom << dom;
}

void CDrawDBBaseRebarTU::DrawUpDownLine(CDavaro* pDom, long nG, int bInput)
{
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	if (v.pBridge->IsExtLine(-1))
		return;
	// The line the girder offsets D are measured from: the bridge alignment
	// (the TU data names no line for the index -1).
	const CLineInfo* pLine = v.pBridge->GetLineInfoApp();
	if (pLine == nullptr)
		return;
	// The longer reach goes with the rows that also carry marks. With sStt 0, C1 300 and e 100 the
	// line begins at -1700 for L 1000 and at -950 for L 500.
	const double L = (bInput != 0 && v.bMarkSwitch == 0) ? 500.0 : 1000.0;
	const double S1 = v.sStt - v.C1 + v.e - 1.5 * L;
	const double S2 = v.sEnd + v.C2 - v.e + L;
	const double s = pDom->GetScaleDim();

	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 36);
	pLine->DrawLS(&dom, S1, S2 + L / 3.0, v.D, 600);
	*pDom << dom;

	deck_tu_draw::ApplyElement(v.pOpt, &dom, 53);
	const CString sLower = "하 면 ";
	// Measured after element 53 is applied, since the text size comes from it; the label offsets
	// and the arrow length below are built on these two values.
	const double tW = dom.GetTextWidth(sLower, 1);
	const double tH = dom.GetTextHeight(TRUE);
	if (bInput == 0)
	{
		const double X = 0.4 * (v.sEnd - v.sStt);
		const double R = 2.5 * tH;
		struct Label
		{
			const char* text;
			double sta, off;
		};
		const Label labels[4] = {{"상 면", S1 + X - 10 * s, v.D - R},
		                         {"하 면", S1 + X + 10 * s, v.D + R},
		                         {"상 면", S2 - X + 10 * s, v.D - R},
		                         {"하 면", S2 - X - 10 * s, v.D + R}};
		for (const Label& l : labels)
		{
			// Drawn, turned about its own P and moved out one by one: a label left in dom would be
			// turned again with the next.
			const CDPoint P = pLine->GetXyLineDis(l.sta, l.off);
			dom.TextCircle(P.x, P.y, l.text, 0.0, 0, FALSE, FALSE);
			dom.Rotate(P, pLine->GetAngleAzimuth(l.sta));
			*pDom << dom;
		}
	}
	// Face labels at the start, square to the alignment.
	const CDPoint dir = pLine->GetAngleAzimuth(S1);
	const double angDeg = GetAngleDegree(dir);
	const CDPoint P = pLine->GetXyLineDis(S1 + 2.0 * tH, v.D);
	// Both texts are anchored at P on the line: the left-aligned one starts there, the
	// right-aligned one ends there, so they lie on opposite faces, and the blank next to P keeps
	// each off the line.
	dom.SetTextAngle(angDeg + 90.0);
	dom.SetTextAlignHorz(DAVARO_TA_LEFT);
	dom.TextOut(P, " 상 면");
	dom.SetTextAlignHorz(DAVARO_TA_RIGHT);
	dom.TextOut(P, sLower);
	*pDom << dom;
	// Two arrows from the line, one to each face.
	const CDPoint Q = pLine->GetXyLineDis(S1 + 2.1 * tH, v.D);
	for (double turn : {90.0, -90.0})
	{
		dom.Circle(Q.x, Q.y, 0.5 * s, TRUE, 0.0);
		dom.GiSiArrow(Q.x, Q.y, 0, tW, 0, CString(), 0);
		// The arrow is drawn along direction 0 and swung about Q. For an alignment at 30 degrees
		// the two turns give 120 and 300; Rotate takes radians here, hence the factor.
		const double a = GetAngleDegree(deck_tu_plan::Turned(dir, turn)) * std::numbers::pi / 180.0;
		dom.Rotate(a, Q.x, Q.y);
		*pDom << dom;
	}
}
