// The deck slab in plan: its outline, the provisional slab of the input
// steps, the cantilever haunch lines, the cross lines of the bridge ends,
// expansion joints and girder-end tapers, and the line dividing a slab
// plan into its upper-rebar and lower-rebar halves.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <vector>

namespace DrawPyungSlabHelpers
{
using draw_pyung::kLineStep;
using draw_pyung::Square;

// Drawing elements: expansion joints, girder-end tapers, slab outline,
// cantilever haunch lines, the dividing line and its labels.
constexpr long kEltExpJoint = 4;
constexpr long kEltTaper = 5;
constexpr long kEltOutline = 22;
constexpr long kEltHidden = 23;
constexpr long kEltCenter = 36;
constexpr long kEltLabel = 53;
// The provisional slab: half its width and the length of one strip (mm).
constexpr double kVirtualHalfWidth = 5000.0;
constexpr double kVirtualStrip = 2000.0;
// The dividing line starts 1,500 before the first station and ends 5,000
// after the second (mm).
constexpr double kUpDownBefore = 1500.0;
constexpr double kUpDownAfter = 4500.0 + 500.0;
// How far each try moves the middle line's ends outwards (mm).
constexpr double kCrossGrow = 0.1;

// The polyline through the four points of a cross line of the bridge.
void CrossLine(CDavaro& dom, const CDararIzidurApp* pBridge, long nKind)
{
	CDPoint pts[4];
	pBridge->GetXySss(nKind, pts);
	dom.MoveTo(pts[0]);
	for (int i = 1; i < 4; ++i)
		dom.LineTo(pts[i]);
}

// The stations of a line dDis beside the girder of the Bx pair; from the
// slab start (end) when the pair starts at a girder start (ends at a
// girder end).
void LineStations(const CPlateGirderApp* pGir, const CPlateBasicIndex* pBx1, const CPlateBasicIndex* pBx2, double dDis,
                  bool bStart, bool bEnd, double& s1, double& s2)
{
	s1 = bStart ? pGir->GetStationBySc(pGir->GetSSS(OFF_STT_SLAB), dDis, pGir->GetAAA(OFF_STT_SLAB))
	            : pGir->GetStationBySc(pBx1->GetStation(), dDis, pBx1->GetAngle());
	s2 = bEnd ? pGir->GetStationBySc(pGir->GetSSS(OFF_END_SLAB), dDis, pGir->GetAAA(OFF_END_SLAB))
	          : pGir->GetStationBySc(pBx2->GetStation(), dDis, pBx2->GetAngle());
}

void LineBeside(CDavaro& dom, const CPlateBasicIndex* pBx1, const CPlateBasicIndex* pBx2, double dDis, bool bStart,
                bool bEnd)
{
	const CPlateGirderApp* pGir = pBx1->GetGirder();
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return;
	double s1 = 0.0, s2 = 0.0;
	LineStations(pGir, pBx1, pBx2, dDis, bStart, bEnd, s1, s2);
	pGir->GetLine()->DrawLS(&dom, s1, s2, pGir->m_dGirderCenter + dDis, kLineStep);
}
}  // namespace DrawPyungSlabHelpers

void CVelmoDrawPyung::DrawSlabTotal(CDavaro* pDom)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	const CPlateGirderApp* c = pBridge->GetGirder(-1);
	const CSlabApp* pL = pBridge->GetSlabLeft();
	const CSlabApp* pR = pBridge->GetSlabRight();
	if (c == nullptr || pL->GetLine() == nullptr || pR->GetLine() == nullptr)
		return;
	const double s1 = c->GetSSS(OFF_STT_SLAB), s9 = c->GetSSS(OFF_END_SLAB);
	const CDPoint a1 = c->GetAAA(OFF_STT_SLAB), a9 = c->GetAAA(OFF_END_SLAB);
	const double oL = pL->m_dGirderCenter, oR = pR->m_dGirderCenter;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	dom.LineTo(c->GetXyGirderDis(s1, oL, a1), c->GetXyGirderDis(s1, oR, a1));
	dom.LineTo(c->GetXyGirderDis(s9, oL, a9), c->GetXyGirderDis(s9, oR, a9));
	pL->GetLine()->DrawLS(&dom, c->GetStationBySc(s1, oL, a1), c->GetStationBySc(s9, oL, a9), oL, kLineStep);
	pR->GetLine()->DrawLS(&dom, c->GetStationBySc(s1, oR, a1), c->GetStationBySc(s9, oR, a9), oR, kLineStep);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSlabByBx(CDavaro* pDom, CPlateBasicIndex* pBxL1, CPlateBasicIndex* pBxL2,
                                   CPlateBasicIndex* pBxR1, CPlateBasicIndex* pBxR2)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxL1 == nullptr || pBxL2 == nullptr || pBxR1 == nullptr ||
	    pBxR2 == nullptr)
		return;
	// The first pair says whether the ends are drawn, for both edges.
	const bool bStart = pBxL1->IsState(BX_STT_GIRDER);
	const bool bEnd = pBxL2->IsState(BX_END_GIRDER);
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	LineBeside(dom, pBxL1, pBxL2, -pBridge->m_dWidthSlabLeft, bStart, bEnd);
	LineBeside(dom, pBxR1, pBxR2, pBridge->m_dWidthSlabRight, bStart, bEnd);
	if (bStart)
		CrossLine(dom, pBridge, OFF_STT_SLAB);
	if (bEnd)
		CrossLine(dom, pBridge, OFF_END_SLAB);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSlabVirtual(CDavaro* pDom)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// Girder 0, or the centre line while there is none.
	const CPlateGirderApp* pGir = pBridge->GetGirder(0);
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return;
	const double sA = pGir->GetStationBySc(pBridge->GetStationBridgeStt(), kVirtualHalfWidth, Square());
	const double sB = pGir->GetStationBySc(pBridge->GetStationBridgeEnd(), kVirtualHalfWidth, Square());
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	for (double s = sA; s <= sB; s += kVirtualStrip)
		dom.Solid(pGir->GetXyGirderDis(s, kVirtualHalfWidth), pGir->GetXyGirderDis(s, -kVirtualHalfWidth),
		          pGir->GetXyGirderDis(s + kVirtualStrip, -kVirtualHalfWidth),
		          pGir->GetXyGirderDis(s + kVirtualStrip, kVirtualHalfWidth), -1);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSlabCantileverHunchLine(CDavaro* pDom, CPlateBasicIndex* pBxL1, CPlateBasicIndex* pBxL2,
                                                  CPlateBasicIndex* pBxR1, CPlateBasicIndex* pBxR2)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxL1 == nullptr || pBxL2 == nullptr || pBxR1 == nullptr ||
	    pBxR2 == nullptr || pBxL1->GetGirder() == nullptr || pBxR1->GetGirder() == nullptr)
		return;
	const bool bStart = pBxL1->IsState(BX_STT_GIRDER);
	const bool bEnd = pBxL2->IsState(BX_END_GIRDER);
	const double h = bridge_slab::GetThickRefPos(pBridge);
	const CPlateGirderApp* pGirL = pBxL1->GetGirder();
	const CPlateGirderApp* pGirR = pBxR1->GetGirder();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltHidden);
	LineBeside(dom, pBxL1, pBxL2, -(pGirL->GetMaxWidthFlange(TRUE) / 2.0 + h), bStart, bEnd);
	LineBeside(dom, pBxR1, pBxR2, pGirR->GetMaxWidthFlange(TRUE) / 2.0 + h, bStart, bEnd);
	*pDom << dom;
	const CDPointArray& arrHunch = bridge_slab::GetHunchPoints(pBridge);
	if (arrHunch.GetSize() > 0)
	{
		const double dL = -(h + pGirL->GetWidthFlangeUpper(pBxL1) / 2.0 + arrHunch.GetAt(0).x);
		const double dR = pGirR->GetWidthFlangeUpper(pBxR1) / 2.0 + h + arrHunch.GetAt(arrHunch.GetSize() - 1).x;
		LineBeside(dom, pBxL1, pBxL2, dL, bStart, bEnd);
		LineBeside(dom, pBxR1, pBxR2, dR, bStart, bEnd);
		*pDom << dom;
	}
}

void CVelmoDrawPyung::DrawTaperLinePyung(CDavaro* pDom, int bStart, int bEnd)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltTaper);
	if (bStart)
	{
		CrossLine(dom, pBridge, OFF_STT_BENDING1);
		CrossLine(dom, pBridge, OFF_STT_BENDING2);
	}
	if (bEnd)
	{
		CrossLine(dom, pBridge, OFF_END_BENDING2);
		CrossLine(dom, pBridge, OFF_END_BENDING1);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSlabTaperLineStt(CDavaro* pDom, long nJijum)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	SLABGIRDERSHOE nA, nB;
	if (nJijum == 0)
		nA = OFF_STT_BENDING1, nB = OFF_STT_BENDING2;
	else if (nJijum == pBridge->m_nQtyJigan)
		nA = OFF_END_BENDING1, nB = OFF_END_BENDING2;
	else
		return;
	CDPoint p[4];
	pBridge->GetXySss(nA, p);
	// The bridge's middle line: halfway between the two middle girders of
	// an even count, on the middle girder of an odd one.
	const long n = pBridge->GetGirdersu();
	const auto mid = [&](SLABGIRDERSHOE nType) {
		const CPlateGirderApp* g1 = pBridge->GetGirder(n % 2 == 0 ? n / 2 - 1 : n / 2);
		const CPlateGirderApp* g2 = pBridge->GetGirder(n / 2);
		return (g1->GetXyGirderDis(g1->GetSSS(nType), 0.0, Square()) +
		        g2->GetXyGirderDis(g2->GetSSS(nType), 0.0, Square())) *
		       0.5;
	};
	CDPoint mA = mid(nA), mB = mid(nB);
	const CDPoint u = (mB - mA).Unit();
	std::vector<CDPoint> pts(p, p + 4);
	long nCross = -1;
	for (long i = 0; i < 3 && nCross < 0; ++i)
	{
		mA = mA - u * kCrossGrow;
		mB = mB + u * kCrossGrow;
		CDPoint x;
		if (GetXySegmentIntersect(mA, mB, p[i], p[i + 1], &x) == 1)
		{
			pts.insert(pts.begin() + i + 1, x);
			nCross = i + 1;
		}
	}
	CDavaro dom(pDom);
	draw_pyung::SetLType(m_pDataManage, &dom, 1);
	for (size_t i = 0; i + 1 < pts.size(); ++i)
	{
		if (nCross >= 0 && (long)i == nCross)
			draw_pyung::SetLType(m_pDataManage, &dom, 0);
		dom.LineTo(pts[i], pts[i + 1]);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSlabTaperLineEnd(CDavaro* pDom, long nG, long nJijum, int nHalf, CPlateBasicIndex* pBxLeft,
                                           CPlateBasicIndex* pBxRight)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	SLABGIRDERSHOE nType;
	if (nJijum == 0)
		nType = OFF_STT_BENDING2;
	else if (nJijum == pBridge->m_nQtyJigan)
		nType = OFF_END_BENDING2;
	else
		return;
	const CPlateGirderApp* g = pBridge->GetGirder(nG);
	if (g == nullptr)
		return;
	const double s = g->GetSSS(nType);
	const CDPoint a = g->GetAAA(nType);
	double dl = 0.0, dr = 0.0;
	if (nG == 0 && pBxLeft == nullptr)
		dl = -pBridge->m_dWidthSlabLeft;
	else if (g->m_pLeft != nullptr)
		dl = -std::fabs(g->m_dGirderCenter - g->m_pLeft->m_dGirderCenter) / 2.0;
	if (nG == pBridge->GetGirdersu() - 1 && pBxRight == nullptr)
		dr = pBridge->m_dWidthSlabRight;
	else if (g->m_pRight != nullptr)
		dr = std::fabs(g->m_dGirderCenter - g->m_pRight->m_dGirderCenter) / 2.0;
	const CDPoint pL = g->GetXyGirderDis(g->GetStationBySc(s, dl, a), dl, Square());
	const CDPoint pR = g->GetXyGirderDis(g->GetStationBySc(s, dr, a), dr, Square());
	CDavaro dom(pDom);
	if (nHalf == 1)
	{
		draw_pyung::SetLType(m_pDataManage, &dom, 1);
		dom.LineTo(pL, pR);
	}
	else if (nHalf == -1)
	{
		const CDPoint m = (pL + pR) * 0.5;
		draw_pyung::SetLType(m_pDataManage, &dom, 1);
		dom.LineTo(pL, m);
		draw_pyung::SetLType(m_pDataManage, &dom, 0);
		dom.LineTo(m, pR);
	}
	else
		dom.LineTo(pL, pR);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawJointLine(CDavaro* pDom, int bStart)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	CrossLine(dom, pBridge, bStart ? OFF_STT_BRIDGE : OFF_END_BRIDGE);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawExpJointLine(CDavaro* pDom, int bStart, long nSide)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDPoint p[4];
	pBridge->GetXySss(bStart ? OFF_STT_EXPJOINT : OFF_END_EXPJOINT, p);
	const CDPoint m = (p[1] + p[2]) * 0.5;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltExpJoint);
	std::vector<CDPoint> pts;
	if (nSide == 0)
		pts = {p[0], p[1], p[2], p[3]};
	else if (nSide == -1)
		pts = {p[0], p[1], m};
	else if (nSide == 1)
		pts = {p[3], p[2], m};
	if (!pts.empty())
	{
		dom.MoveTo(pts[0]);
		for (size_t i = 1; i < pts.size(); ++i)
			dom.LineTo(pts[i]);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawUpDownLine(CDavaro* pDom, double dSta1, double dSta2)
{
	using namespace DrawPyungSlabHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->IsExtLine(-1) || m_pDataManage->GetDeckData() == nullptr)
		return;
	const CPlateGirderApp* c = pBridge->GetGirder(-1);
	const CLineInfo* pLine = c != nullptr ? c->GetLine() : nullptr;
	if (pLine == nullptr)
		return;
	const double d = m_pDataManage->GetDeckData()->GetDistByJongBase(0);
	const double t1 = pLine->GetStationByScInLine(dSta1, d, c->GetAAA(OFF_STT_SLAB), 0.0) - kUpDownBefore;
	const double t2 = pLine->GetStationByScInLine(dSta2, d, c->GetAAA(OFF_END_SLAB), 0.0) + kUpDownAfter;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltCenter);
	pLine->DrawLS(&dom, t1, t2, d, kLineStep);
	*pDom << dom;

	draw_pyung::SetEnv(m_pDataManage, &dom, kEltLabel);
	const double h = dom.GetTextHeight(1);
	const CString sLower = "하 부 ";
	const double w = dom.GetTextWidth(sLower, 1);
	const CDPoint u = pLine->GetAngleAzimuth(t1);
	const CDPoint p1 = pLine->GetXyLineDis(t1 + 2.0 * h, d);
	dom.SetTextAngle(u.GetAngleDegree() + 90.0);
	dom.SetTextAlignHorz(0);
	dom.TextOutA(p1, " 상 부");
	dom.SetTextAlignHorz(2);
	dom.TextOutA(p1, sLower);
	*pDom << dom;

	// The two arrows point from the line into the two halves of the plan.
	const CDPoint p2 = pLine->GetXyLineDis(t1 + 2.1 * h, d);
	dom.Circle(p2, 0.5 * dom.GetScaleDim(), 1, 0.0);
	dom.GiSiArrow(p2.x, p2.y, 0.0, w, 0, CString(), 0);
	dom.Rotate(CDPoint(-u.y, u.x).GetAngleRadian(), p2.x, p2.y);
	*pDom << dom;
	dom.GiSiArrow(p2.x, p2.y, 0.0, w, 0, CString(), 0);
	dom.Rotate(CDPoint(u.y, -u.x).GetAngleRadian(), p2.x, p2.y);
	*pDom << dom;
}
