/*
 * Draws the bridge's cross-section figures as lines and texts on a CDavaro: the deck, barriers,
 * transverse tendon, girder and jack-up stiffeners, and the letters that name the input items. The
 * deck figures take the bridge from m_pDataManage and place x by the stored edge and girder
 * positions, adding up segment lengths where they need segment ends. The girder figures take the
 * girder from the given Bx and centre it on x = 0, so girder and stiffeners drawn for the same Bx
 * fit together. A method returns without drawing when the data it depends on is missing, and the
 * methods here can be called in any order because they keep nothing between calls.
 */
#include "VelmoDBDraw/section/VelmoDrawDanmyun.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <vector>

namespace VelmoDrawDanmyunParts
{
// The slab edges and girder positions from left to right.
std::vector<double> Stations(const CDararIzidurApp* pBridge)
{
	// The values are not sorted, so left to right holds as far as the girders are stored that way.
	// A missing slab edge is left out, and the first or last value is then a girder.
	std::vector<double> v;
	if (pBridge->GetSlabLeft() != nullptr)
		v.push_back(pBridge->GetSlabLeft()->m_dGirderCenter);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		v.push_back(pBridge->GetGirder(g)->m_dGirderCenter);
	if (pBridge->GetSlabRight() != nullptr)
		v.push_back(pBridge->GetSlabRight()->m_dGirderCenter);
	return v;
}
}
using namespace VelmoDrawDanmyunParts;

void CVelmoDrawDanmyun::DrawHDanDimForInput(CDavaro* pDom, long nJijum)
{
	(void)nJijum;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const std::vector<double> v = Stations(pBridge);
	// With fewer than two values there is no separate left and right end to label.
	if (v.size() < 2)
		return;
	// From the alignment (x = 0) to the left edge "SL", between the lines
	// "L%d", and to the right edge "SR", as the step's grid titles them.
	const double y = pDom->GetTextHeight() * 2.0;
	// Half of an x measured from the alignment is the middle of that distance: an edge at -6000
	// puts "SL" at -3000.
	pDom->TextOutA(v.front() / 2, y, "SL");
	// Skips the first and last value. With both slab edges present, i equals the girder's number
	// counted from 1, so four girders give "L1" to "L4".
	for (size_t i = 1; i + 1 < v.size(); ++i)
	{
		CString s;
		s.Format("L%ld", (long)i);
		// Twice the height of "SL" and "SR" puts these texts on a row of their own.
		pDom->TextOutA(v[i] / 2, y * 2, s);
	}
	pDom->TextOutA(v.back() / 2, y, "SR");
}


// ---- the deck at a Bx ---------------------------------------------------------------

namespace VelmoDrawDanmyunParts
{
// The slab's standard thickness, its edge thicknesses and the pavement (mm).
constexpr int kSlabLeftEdgeIndex = 0;
constexpr int kSlabStandardIndex = 1;
constexpr int kSlabRightEdgeIndex = 2;

// The left slab edge and every segment's left end at the Bx.
std::vector<double> SegmentEnds(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx)
{
	// Adds up the segment lengths from the left edge, so n segments give n + 1 values: an edge at
	// -6000 with lengths 450, 11100 and 450 gives -6000, -5550, 5550 and 6000. Without a left edge
	// the sum starts at 0.
	std::vector<double> v;
	double x = pBridge->GetSlabLeft() != nullptr ? pBridge->GetSlabLeft()->m_dGirderCenter : 0.0;
	v.push_back(x);
	// Keeps the index within the kMaxHDan segments. A count of zero leaves just the starting
	// value, for which the callers' loops draw nothing.
	const long n = std::min(pBridge->GetQtyHDanNode(), CDararIzidur::kMaxHDan);
	for (long i = 0; i < n; ++i)
	{
		x += pBridge->GetLengthHDanDom(pBx, i);
		v.push_back(x);
	}
	return v;
}
}

void CVelmoDrawDanmyun::DrawDanmyunOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB, long nStyle, long nGirders)
{
	(void)nA;
	(void)nB;
	(void)nStyle;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	const double xL = pBridge->GetSlabLeft()->m_dGirderCenter;
	const double xR = pBridge->GetSlabRight()->m_dGirderCenter;
	const double T = pBridge->m_dSlab[kSlabStandardIndex];
	pDom->LineTo(xL, 0, xR, 0);
	pDom->LineTo(xL, 0, xL, -pBridge->m_dSlab[kSlabLeftEdgeIndex]);
	pDom->LineTo(xR, 0, xR, -pBridge->m_dSlab[kSlabRightEdgeIndex]);
	// The underside is one straight line between the two edge thicknesses; the standard thickness
	// T matters below, as the level where the girder lines start.
	pDom->LineTo(xL, -pBridge->m_dSlab[kSlabLeftEdgeIndex], xR, -pBridge->m_dSlab[kSlabRightEdgeIndex]);
	if (!nGirders)
		return;
	// The support number selects the girder heights. A missing Bx, a Bx without a girder or a
	// negative result falls back to support 0.
	const long nJijum = pBx != nullptr ? std::max(0L, pBx->GetGirder() != nullptr ? pBx->GetGirder()->GetNumberJijumByBx(pBx) : 0L) : 0L;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// A number beyond the stored supports gives height 0 and a line without length. With T =
		// 250 and a height of 2400 the line runs from -250 to -2650.
		const double h = nJijum < CDararIzidur::kMaxJijum ? pGir->m_dHeightOnJijum[nJijum] : 0.0;
		pDom->LineTo(pGir->m_dGirderCenter, -T, pGir->m_dGirderCenter, -T - h);
	}
}

void CVelmoDrawDanmyun::DrawGuardWall(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const std::vector<double> x = SegmentEnds(pBridge, pBx);
	// Written as i + 1 < size so that a single value gives no pass.
	for (size_t i = 0; i + 1 < x.size(); ++i)
	{
		if (!pBridge->IsTypeGuardFenceDom((long)i))
			continue;
		// Barriers are numbered from the left apart from the segments, so the segment index is
		// converted first.
		const CCentSeparation* pGuard = pBridge->GetGuardWall(pBridge->GetNumGuardFenceFrLeft((long)i));
		// Without a record the height is 0 and the outline collapses onto the deck line.
		const double h = pGuard != nullptr ? pGuard->GetHeight() : 0.0;
		// Left side, top and right side; the deck line closes the bottom.
		pDom->LineTo(x[i], 0, x[i], h);
		pDom->LineTo(x[i], h, x[i + 1], h);
		pDom->LineTo(x[i + 1], h, x[i + 1], 0);
	}
}

void CVelmoDrawDanmyun::DrawTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	(void)pBx;
	(void)nFlag;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetQtyTendon() <= 0 || pBridge->GetSlabLeft() == nullptr ||
	    pBridge->GetSlabRight() == nullptr)
		return;
	// x runs along the tendon: each point adds its length to the one before, so a left edge at
	// -6000 and a first length of 1500 put the first point at -4500.
	double x = pBridge->GetSlabLeft()->m_dGirderCenter;
	// Sets the start for the two-argument LineTo calls, which continue from the last point.
	// Heights are stored as depths, hence the minus sign.
	pDom->MoveTo(x, -pBridge->GetTendonHeightLeft());
	for (long i = 0; i < pBridge->GetQtyTendon(); ++i)
	{
		x += pBridge->m_Tendon[i].dLength;
		pDom->LineTo(x, -pBridge->m_Tendon[i].dHeight);
		CString s;
		s.Format("변곡점%ld", i + 1);
		pDom->TextOutA(x, -pBridge->m_Tendon[i].dHeight - pDom->GetTextHeight() * 1.5, s);
	}
	// The last piece ends on the right slab edge, whatever the lengths add up to.
	pDom->LineTo(pBridge->GetSlabRight()->m_dGirderCenter, -pBridge->GetTendonHeightRight());
	pDom->TextOutA(pBridge->GetSlabLeft()->m_dGirderCenter, -pBridge->GetTendonHeightLeft(), "H1");
	pDom->TextOutA(pBridge->GetSlabRight()->m_dGirderCenter, -pBridge->GetTendonHeightRight(), "H2");
}

void CVelmoDrawDanmyun::DrawInputSlabDimDanmyun(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	const double th = pDom->GetTextHeight();
	const std::vector<double> x = SegmentEnds(pBridge, pBx);
	for (size_t i = 0; i + 1 < x.size(); ++i)
	{
		CString s;
		s.Format("L%ld", (long)i + 1);
		// Centred on its segment and numbered from 1, so segment 0 reads "L1".
		pDom->TextOutA((x[i] + x[i + 1]) / 2, th * 4, s);
	}
	const double xL = pBridge->GetSlabLeft()->m_dGirderCenter;
	const double xR = pBridge->GetSlabRight()->m_dGirderCenter;
	const double T = pBridge->m_dSlab[kSlabStandardIndex];
	// The edge letters stand three text heights outside the slab, at half the edge thickness.
	pDom->TextOutA(xL - th * 3, -pBridge->m_dSlab[kSlabLeftEdgeIndex] / 2, "T1");
	pDom->TextOutA(xR + th * 3, -pBridge->m_dSlab[kSlabRightEdgeIndex] / 2, "T2");
	pDom->TextOutA((xL + xR) / 2, -T / 2, "T");
	pDom->TextOutA((xL + xR) / 2, th * 2, "A");
	// The girder letters refer to the first girder: "W" under it and "W1" midway between the left
	// edge and it. A bridge without girders goes without both.
	if (pBridge->GetGirdersu() > 0)
	{
		const double xG = pBridge->GetGirder(0)->m_dGirderCenter;
		pDom->TextOutA(xG, -T - th * 2, "W");
		pDom->TextOutA((xL + xG) / 2, -T - th * 2, "W1");
	}
}

void CVelmoDrawDanmyun::DimTextSlopeArrow(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxFrom,
                                          CPlateBasicIndex* pBxTo, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)pBxFrom;
	(void)pBxTo;
	(void)nFlag;
}

void CVelmoDrawDanmyun::DimTensionBarOnLineInfo(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)nFlag;
}

void CVelmoDrawDanmyun::DimTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)nFlag;
}

void CVelmoDrawDanmyun::DimTypicalSectionBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB)
{
	(void)pDom;
	(void)pBx;
	(void)nA;
	(void)nB;
}

void CVelmoDrawDanmyun::DstDrawGuardFence(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag)
{
	(void)pBx;
	(void)nFlag;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	// The range test comes before IsTypeGuardFenceDom so that the segment index is checked before
	// it is used.
	if (pDom == nullptr || pBridge == nullptr || nSeg < 0 || nSeg >= CDararIzidur::kMaxHDan ||
	    !pBridge->IsTypeGuardFenceDom(nSeg))
		return;
	const CCentSeparation* pGuard = pBridge->GetGuardWall(pBridge->GetNumGuardFenceFrLeft(nSeg));
	// Without a record nothing is drawn, unlike DrawGuardWall, which then draws a flat line.
	if (pGuard == nullptr)
		return;
	// GetXyGuardFence has to fill the nine points read below. They are joined in order, and the
	// last line returns to the first point to close the outline.
	CDPoint xy[9];
	pGuard->GetXyGuardFence(xy);
	pDom->MoveTo(xy[0]);
	for (int i = 1; i < 9; ++i)
		pDom->LineTo(xy[i]);
	pDom->LineTo(xy[0]);
}

void CVelmoDrawDanmyun::DstDimGuardFenceTop(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)nSeg;
	(void)nFlag;
}

void CVelmoDrawDanmyun::DstDimGuardFenceSide(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)nSeg;
	(void)nFlag;
}

namespace VelmoDrawDanmyunGirder
{
// Four separate lines between two opposite corners, so the corners may come in either order.
void Box(CDavaro* pDom, double x0, double y0, double x1, double y1)
{
	pDom->LineTo(CDPoint(x0, y0), CDPoint(x1, y0));
	pDom->LineTo(CDPoint(x1, y0), CDPoint(x1, y1));
	pDom->LineTo(CDPoint(x1, y1), CDPoint(x0, y1));
	pDom->LineTo(CDPoint(x0, y1), CDPoint(x0, y0));
}
}

void CVelmoDrawDanmyun::DrawGirderOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB)
{
	(void)nA;
	(void)nB;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || pGir == nullptr)
		return;
	const double h = pGir->GetHeightGirderByStaAng(pBx->GetStation());
	// Plate kinds are 0 for the upper flange, 1 for the lower flange and 2 for the web.
	const double tu = pGir->GetThickJewon(0, pBx), tl = pGir->GetThickJewon(1, pBx), tw = pGir->GetThickJewon(2, pBx);
	const double bu = pGir->GetWidthFlangeUpper(pBx), bl = pGir->GetWidthFlangeLower(pBx);
	VelmoDrawDanmyunGirder::Box(pDom, -bu / 2, 0.0, bu / 2, -tu);
	// The web fills the height left between the flanges: h = 2000, tu = 20 and tl = 28 give -20 to
	// -1972, and the lower flange takes the rest down to -2000.
	VelmoDrawDanmyunGirder::Box(pDom, -tw / 2, -tu, tw / 2, -h + tl);
	VelmoDrawDanmyunGirder::Box(pDom, -bl / 2, -h + tl, bl / 2, -h);
}

void CVelmoDrawDanmyun::DrawJackUpStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || pGir == nullptr)
		return;
	// The jack-up Bx supplies just the stiffener record. Height and plate thicknesses below come
	// from pBx, so that the outlines meet the section DrawGirderOnBx draws for it.
	CPlateBasicIndex* pJack = pGir->GetBxByStationDir(pBx->GetStation(), 0, BX_JACKUP);
	CJackupStiff* pSt = pJack ? pJack->GetJackupStiff() : nullptr;
	if (pSt == nullptr)
		return;
	const double h = pGir->GetHeightGirderByStaAng(pBx->GetStation());
	const double tu = pGir->GetThickJewon(0, pBx), tl = pGir->GetThickJewon(1, pBx), tw = pGir->GetThickJewon(2, pBx);
	// The plates start on the web's faces and reach between the flanges, and the two sides may
	// differ in width. A web of 12 and a left width of 150 give -156 to -6.
	VelmoDrawDanmyunGirder::Box(pDom, -tw / 2 - pSt->GetWidth(TRUE), -tu, -tw / 2, -h + tl);
	VelmoDrawDanmyunGirder::Box(pDom, tw / 2, -tu, tw / 2 + pSt->GetWidth(FALSE), -h + tl);
}

void CVelmoDrawDanmyun::DimJackUpStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	(void)pDom;
	(void)pBx;
}
