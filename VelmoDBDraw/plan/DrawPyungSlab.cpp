// The deck slab in plan: the outline between given Bx and the provisional
// slab of the input steps before the girders exist.
#include "VelmoDBDraw/plan/VelmoDrawPyung.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace DrawPyungSlabParts
{
// Longest chord of a slab edge drawn along its alignment (mm).
constexpr double kEdgeChord = 600.0;
// The provisional slab: half its width and the length of one strip (mm).
constexpr double kVirtualHalfWidth = 5000.0;
constexpr double kVirtualStrip = 2000.0;
// Point types of the girder's special points: slab start and slab end.
constexpr long kSlabStt = 1;
constexpr long kSlabEnd = 9;

// The line at lateral distance dDis from the girder between two of its
// stations, in chords of at most kEdgeChord.
void EdgeAlong(CDavaro& dom, const CPlateGirderApp* pGir, double dStt, double dEnd, double dDis)
{
	if (dEnd < dStt)
		std::swap(dStt, dEnd);
	const long n = std::max(1L, (long)std::ceil((dEnd - dStt) / kEdgeChord));
	dom.MoveTo(pGir->GetXyGirderDis(dStt, dDis));
	for (long i = 1; i <= n; ++i)
		dom.LineTo(pGir->GetXyGirderDis(i == n ? dEnd : dStt + (dEnd - dStt) * i / n, dDis));
}

// One slab edge at dDis from the girder of the Bx pair; a pair that starts
// at a girder start (ends at a girder end) reaches the slab start (end).
void SlabEdge(CDavaro& dom, CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2, double dDis, BOOL bStart, BOOL bEnd)
{
	const CPlateGirderApp* pGir = pBx1->GetGirder();
	if (pGir == nullptr)
		return;
	double s1 = pGir->GetStationBySc(pBx1->GetStation(), dDis, pBx1->GetAngle());
	double s2 = pGir->GetStationBySc(pBx2->GetStation(), dDis, pBx2->GetAngle());
	if (bStart)
		s1 = pGir->GetStationBySc(pGir->GetSSS(OFF_STT_SLAB), dDis, pGir->GetAAA(OFF_STT_SLAB));
	if (bEnd)
		s2 = pGir->GetStationBySc(pGir->GetSSS(OFF_END_SLAB), dDis, pGir->GetAAA(OFF_END_SLAB));
	EdgeAlong(dom, pGir, s1, s2, dDis);
}

void CrossLine(CDavaro& dom, const CDararIzidurApp* pBridge, long nKind)
{
	CDPoint pts[4];
	pBridge->GetXySss(nKind, pts);
	dom.MoveTo(pts[0]);
	for (int i = 1; i < 4; ++i)
		dom.LineTo(pts[i]);
}
}  // namespace DrawPyungSlabParts

void CVelmoDrawPyung::DrawSlabByBx(CDavaro* pDom, CPlateBasicIndex* pBxSttFirst, CPlateBasicIndex* pBxEndFirst,
                                   CPlateBasicIndex* pBxSttLast, CPlateBasicIndex* pBxEndLast)
{
	using namespace DrawPyungSlabParts;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBxSttFirst == nullptr || pBxEndFirst == nullptr ||
	    pBxSttLast == nullptr || pBxEndLast == nullptr)
		return;
	// The first pair says whether the ends are drawn, for both edges.
	const BOOL bStart = pBxSttFirst->IsState(BX_STT_GIRDER);
	const BOOL bEnd = pBxEndFirst->IsState(BX_END_GIRDER);
	CDavaro dom(pDom);
	SlabEdge(dom, pBxSttFirst, pBxEndFirst, -pBridge->m_dWidthSlabLeft, bStart, bEnd);
	SlabEdge(dom, pBxSttLast, pBxEndLast, pBridge->m_dWidthSlabRight, bStart, bEnd);
	if (bStart)
		CrossLine(dom, pBridge, kSlabStt);
	if (bEnd)
		CrossLine(dom, pBridge, kSlabEnd);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSlabVirtual(CDavaro* pDom)
{
	using namespace DrawPyungSlabParts;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// Girder 0, or the centre line while there is none.
	const CPlateGirderApp* pGir = pBridge->GetGirder(0);
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return;
	const CDPoint vSquare(0.0, 1.0);
	const double sA = pGir->GetStationBySc(pBridge->GetStationBridgeStt(), kVirtualHalfWidth, vSquare);
	const double sB = pGir->GetStationBySc(pBridge->GetStationBridgeEnd(), kVirtualHalfWidth, vSquare);
	CDavaro dom(pDom);
	for (double s = sA; s <= sB; s += kVirtualStrip)
		dom.Solid(pGir->GetXyGirderDis(s, kVirtualHalfWidth), pGir->GetXyGirderDis(s, -kVirtualHalfWidth),
		          pGir->GetXyGirderDis(s + kVirtualStrip, -kVirtualHalfWidth),
		          pGir->GetXyGirderDis(s + kVirtualStrip, kVirtualHalfWidth), -1);
	*pDom << dom;
}
