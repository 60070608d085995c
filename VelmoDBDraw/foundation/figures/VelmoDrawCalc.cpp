#include "VelmoDBDraw/foundation/figures/VelmoDrawCalc.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo_calc_figure
{
// What every cantilever figure reads of the bridge, the outer girder and the
// load settings of its side (lengths mm, walkway intensities N/mm²).
struct Cantilever
{
	CDararIzidurApp* pBridge = nullptr;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
	CDPoint P[30];
	long n = 0;
	double sigma = 1.0;  // +1 left, -1 right
	CDPoint E;           // slab top at the slab end
	double G = 0.0;      // girder centre line
	double A = 0.0, T = 0.0, Te = 0.0, Lc = 0.0, Wh = 0.0;
	double bmax = 0.0, bmin = 0.0, bF = 0.0, tF = 0.0, tw = 0.0, o = 0.0;
	double xH = 0.0, Ld = 0.0;
	BOOL bTU = FALSE;
	girder_deck::TUConcrete tu;
	// Load settings of the side.
	BOOL bSound = FALSE, bRailing = FALSE, bSidewalk = FALSE;
	double dSound = 0.0, dRailing = 0.0, T1 = 0.0, T2 = 0.0, hs = 0.0;
	BOOL bTank = FALSE, bTrailer = FALSE, bAddLoad = FALSE;
	std::vector<double> addDis;
	std::vector<CString> addName;
};

Cantilever ReadCantilever(CDataManage* pDM, int nSide)
{
	Cantilever c;
	c.pBridge = pDM->GetBridge();
	CDararIzidurApp* pBridge = c.pBridge;
	c.pGir = pBridge->GetGirder(nSide == 0 ? 0 : pBridge->GetGirdersu() - 1);
	c.pBx = c.pGir->GetCrossBxAtMinFlangeWidth();
	c.sigma = nSide == 0 ? 1.0 : -1.0;
	c.n = pBridge->GetQtyHDanNode();
	c.A = pBridge->GetThickPave();
	for (CDPoint& p : c.P)
		p = CDPoint(0.0, 0.0);
	pBridge->GetXyPaveUpperDom(c.pBx, c.P);
	for (CDPoint& p : c.P)
		p.y -= c.A;
	c.E = nSide == 0 ? c.P[0] : c.P[c.n < 0 ? 0 : (c.n > 29 ? 29 : c.n)];
	c.T = girder_deck::SlabThick(pBridge);
	c.Te = pBridge->GetSlabThick(nSide == 0 ? 0 : 1);
	c.Lc = nSide == 0 ? pBridge->m_dWidthSlabLeft : std::fabs(pBridge->m_dWidthSlabRight);
	c.Wh = girder_deck::HunchExtension(pBridge);
	c.bmax = c.pGir->GetMaxWidthFlange(TRUE);
	c.bmin = c.pGir->GetMinWidthFlange(TRUE);
	c.bF = c.pBx ? c.pGir->GetWidthFlangeUpper(c.pBx) : c.bmin;
	const double dSta = c.pBx ? c.pBx->GetStation() : c.pGir->GetStationStt();
	c.tF = c.pGir->GetThickFactByStation(dSta, 0, FALSE);
	c.tw = c.pGir->GetThickFactByStation(dSta, 2, FALSE);
	c.o = c.pGir->GetLengthSharpOnBx(c.pBx, TRUE);
	c.bTU = pBridge->IsTUGir();
	c.tu = girder_deck::GetTUConcrete(pBridge);
	c.xH = (c.bmax - c.bmin) / 2.0 + c.Wh;
	c.Ld = c.bTU ? c.Lc - c.tu.b / 2.0 : c.Lc - c.tw / 2.0 - c.o / 2.0;
	c.G = c.E.x + c.sigma * c.Lc;

	const CCalcData* pCalc = pDM->GetCalcData();
	const _CALC_PART_TABLE& t = pCalc->m_PartTable[nSide == 0 ? 0 : 1];
	c.bSound = t.m_nSoundWall != 0;
	c.dSound = t.m_dSoundWall[2];
	c.bRailing = t.m_nRailing != 0;
	c.dRailing = t.m_dRailing[1];
	c.bSidewalk = t.m_nSidewalk != 0;
	c.T1 = t.m_dSidewalk[1];
	c.T2 = t.m_dSidewalk[2];
	c.hs = t.m_dSidewalkH1;
	c.bTank = pCalc->m_nTank != 0;
	c.bTrailer = pCalc->m_nTankTrailer != 0;
	// The additional loads are drawn under the same switch the deck
	// calculation reads, whatever their names.
	c.bAddLoad = pCalc->m_nAfterMedian[0] != 0;
	const INT_PTR nAdd = pCalc->m_dAddLoadDis.GetSize();
	for (INT_PTR i = 0; i < nAdd; ++i)
	{
		c.addDis.push_back(pCalc->m_dAddLoadDis[i]);
		c.addName.push_back(i < pCalc->m_sAddLoadName.GetSize() ? pCalc->m_sAddLoadName[i] : CString());
	}
	return c;
}

// The segment a right guard wall's outline is placed against (the first
// girder's Bx on support 0) and its width: the outline puts its outer face
// at that width + x - D.
double RightWallSegmentWidth(CDararIzidurApp* pBridge, CPlateBasicIndex** ppBx = nullptr)
{
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetBxOnJijum(0);
	if (ppBx)
		*ppBx = pBx;
	const long n = std::min(29L, std::max(1L, pBridge->GetQtyHDanNode()));
	return pBridge->GetLengthHDanDom(pBx, n - 1);
}

// A right guard wall keeps its offset D from the road side of its segment
// (the cross section lays every wall from its segment's left end): its
// outer face stands dIn - W - D in from the right slab edge.
double RightWallEdgeGap(const CCentSeparation* pSep, double dIn)
{
	return pSep ? dIn - pSep->GetWidth() - pSep->m_D1 : 0.0;
}

// The height of the walkway load diagram at the fraction r of the walkway's
// width: hs stands for T1 (for T2 when T1 is 0) and the intensity runs
// straight from T1 to T2, so a diagram cut short ends at its own height.
double WalkwayHeight(const Cantilever& c, double r)
{
	if (c.T1 != 0.0)
		return c.hs + (c.T2 / c.T1 - 1.0) * c.hs * r;
	return c.T2 != 0.0 ? c.hs * r : 0.0;
}

void ApplyElement(CDataManage* pDM, CDavaro* pDom, long nElement)
{
	if (CDelvoOptionStd* pOpt = pDM ? pDM->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

// The rows of the loads over the cantilever, from the slab end at height
// yRow: the sound barrier (a chain dSound long), the railing and the
// additional loads at their sorted positions.  A load's name stands on the
// pavement beyond dInLoad, on the wall top (Hw) within it, e above either.
// The left row carries its label under its first distance; with bCloseRight
// a right row carries it under its farthest one.  Returns
// the next free row.
long LoadRows(CDavaro& dom, const Cantilever& c, const CDoubleArray& addDis, const CStringArray& addName,
              double yRow, double dSound, double dInLoad, double Hw, double e, bool bCloseRight)
{
	const bool bLeft = c.sigma > 0.0;
	const double s = c.sigma;
	const CDPoint E = c.E;
	auto len = [](double d) { return CProgramSettingMng::Comma(std::fabs(d)); };
	long k = 0;
	if (c.bSound)
	{
		dom.DimMoveTo(E.x, yRow, k, CString(), 0, 1);
		dom.DimLineTo(s * dSound, k, len(c.dSound), 1);
		dom.TextOutA(E.x + s * c.dSound, yRow, "방음벽하중");
		++k;
	}
	if (c.bRailing)
	{
		dom.DimMoveTo(E.x, yRow, k, CString(), 0, 1);
		dom.DimLineTo(s * c.dRailing, k, len(c.dRailing), 1);
		dom.TextOutA(E.x + s * c.dRailing, yRow, "난간하중");
		++k;
	}
	if (c.bAddLoad && addDis.GetSize() > 0)
	{
		double B = 0.0;
		for (long i = 0; i < c.n; ++i)
			B += c.pBridge->GetLengthHDanDom(c.pBx, i);
		double dPrev = 0.0;
		const INT_PTR nAdd = addDis.GetSize();
		for (INT_PTR m = 0; m < nAdd; ++m)
		{
			const INT_PTR i = bLeft ? m : nAdd - 1 - m;
			const double d = bLeft ? addDis[i] : B - addDis[i];
			// The row's label "부가하중" goes under a distance, never in its
			// place: under the first one on the left (the chain's own start
			// text would stand instead of its value), under the farthest one
			// on the right (a text set past the end of a chain running
			// leftwards would read back over that distance's value).
			if (bLeft && m == 0)
				dom.DimMoveToExt(E.x, yRow, k, CString(), "부가하중", 0);
			else
				dom.DimMoveTo(E.x + s * dPrev, yRow, k, CString(), 0, 1);
			if (bCloseRight && !bLeft && m == nAdd - 1)
				dom.DimLineToExtend(s * (d - dPrev), k, len(d - dPrev), "부가하중", 1, 0);
			else
				dom.DimLineTo(s * (d - dPrev), k, len(d - dPrev), 1);
			dom.TextOutA(E.x + s * d, E.y + (d > dInLoad ? c.A : Hw) + e, addName[i]);
			dPrev = d;
		}
		++k;
	}
	return k;
}

// The wheel loads in a row at height y, measured from the inner end of the
// guard-wall segment dIn from the slab end: the truck (Pr, or Pr1 and Pr2
// where a second one fits), then the tank and the trailer, at distances
// dCarM, dTankM and dTrailerM (m).  The second truck's name stands dPr2
// from the slab end.
void WheelLoads(CDavaro& dom, const Cantilever& c, double dIn, double y, double dCarM, double dTankM,
                double dTrailerM, double dPr2)
{
	const double s = c.sigma;
	const double x0 = c.E.x;
	auto len = [](double d) { return CProgramSettingMng::Comma(std::fabs(d)); };
	const double dCar = 1000.0 * dCarM;
	const BOOL bSecond = dCar + 1800.0 < c.Lc - c.xH - c.o / 2.0 - dIn;
	dom.DimMoveTo(x0 + s * dIn, y, 0, CString(), 0, 1);
	dom.DimLineTo(s * dCar, 0, len(dCar), 1);
	dom.TextOutA(x0 + s * (dIn + dCar), y, bSecond ? "Pr1" : "Pr");
	double dLast = dCarM;
	if (c.bTank)
	{
		dom.DimMoveTo(x0 + s * (dIn + dCar), y, 0, CString(), 0, 1);
		const double d = 1000.0 * (dTankM - dCarM);
		dom.DimLineTo(s * d, 0, len(d), 1);
		dom.TextOutA(x0 + s * (dIn + 1000.0 * dTankM), y, "Tk");
		dLast = dTankM;
	}
	if (c.bTrailer)
	{
		dom.DimMoveTo(x0 + s * (dIn + 1000.0 * dLast), y, 0, CString(), 0, 1);
		const double d = 1000.0 * (dTrailerM - dLast);
		dom.DimLineTo(s * d, 0, len(d), 1);
		dom.TextOutA(x0 + s * (dIn + 1000.0 * dTrailerM), y, "Tr");
	}
	if (bSecond)
	{
		// The chain stands at the last load drawn (the trailer, else the
		// tank, else the truck): the segment runs from there to the wheel
		// 1.8 m beyond the first, whichever load stands farther out.
		if (c.bTrailer)
			dLast = dTrailerM;
		const double g = 1000.0 * (1.8 - (dLast - dCarM));
		dom.DimLineTo(s * g, 0, len(g), 1);
		dom.TextOutA(x0 + s * dPr2, y, "Pr2");
	}
}
}  // namespace velmo_calc_figure

using velmo_calc_figure::Cantilever;

CVelmoDrawCalc::CVelmoDrawCalc(CDataManage* pDataManage)
    : CVelmoDataDrawer(pDataManage), m_dDisCar(0.0), m_dDisTank(0.0), m_dDisTrailer(0.0), m_nGuardType(0)
{
}

void CVelmoDrawCalc::DrawGuardWall(CDavaro* pDom, CCentSeparation* pSep, double x, double y)
{
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CPlateBasicIndex* pBx = nullptr;
	const double dRightSegment = velmo_calc_figure::RightWallSegmentWidth(pBridge, &pBx);
	CDPoint P[30];
	for (CDPoint& p : P)
		p = CDPoint(0.0, 0.0);
	pBridge->GetXyPaveUpperDom(pBx, P);
	long n = pBridge->GetQtyHDanNode();
	if (n < 1)
		n = 1;
	if (n > 29)
		n = 29;
	// A segment with no horizontal extent has no slope.
	auto slope = [](const CDPoint& a, const CDPoint& b) { return a.x == b.x ? 0.0 : (a.y - b.y) / (a.x - b.x); };
	const double s0 = slope(P[0], P[1]);
	const double sn = slope(P[n - 1], P[n]);

	double w[5];
	double y0 = 0.0, ye = 0.0;
	if (pSep->GetPlace() != 2)
	{
		w[0] = pSep->m_W1, w[1] = pSep->m_W2, w[2] = pSep->m_W3, w[3] = pSep->m_W4, w[4] = pSep->m_W5;
		ye = (w[0] + w[1] + w[2] + w[3] + w[4]) * s0;
	}
	else
	{
		w[0] = -pSep->m_W5, w[1] = -pSep->m_W4, w[2] = -pSep->m_W3, w[3] = -pSep->m_W2, w[4] = -pSep->m_W1;
		y0 = pBridge->GetCurGuardWall(2) ? -(w[0] + w[1] + w[2] + w[3] + w[4]) * sn : 0.0;
		x = dRightSegment + x - pSep->m_D1;
	}
	const double H1 = pSep->m_H1, H2 = pSep->m_H2, H3 = pSep->m_H3;
	CDavaro dom(pDom);
	dom.MoveTo(0.0, y0);
	dom.LineTo(0.0, H1);
	dom.LineTo(w[0], H1 + H2);
	dom.LineTo(w[0] + w[1], H1 + H2 + H3);
	dom.LineTo(w[0] + w[1] + w[2], H1 + H2 + H3);
	dom.LineTo(w[0] + w[1] + w[2] + w[3], H1 + H2);
	dom.LineTo(w[0] + w[1] + w[2] + w[3] + w[4], H1);
	dom.LineTo(w[0] + w[1] + w[2] + w[3] + w[4], ye);
	dom.Move(x, y, 0.0);
	*pDom << dom;
}

void CVelmoDrawCalc::AscendSort(CDoubleArray& values, CStringArray& texts)
{
	const INT_PTR c = values.GetSize();
	if (c == 0)
		return;
	std::vector<double> v(static_cast<size_t>(c));
	std::vector<CString> t(static_cast<size_t>(c));
	for (INT_PTR i = 0; i < c; ++i)
	{
		v[i] = values[i];
		if (i < texts.GetSize())
			t[i] = texts[i];
	}
	for (INT_PTR i = 0; i + 1 < c; ++i)
	{
		double vi = v[i];
		CString ti = t[i];
		for (INT_PTR j = i + 1; j < c; ++j)
		{
			if (vi > v[j])
			{
				std::swap(vi, v[j]);
				std::swap(ti, t[j]);
			}
		}
		v[i] = vi;
		t[i] = ti;
	}
	values.RemoveAll();
	for (INT_PTR i = 0; i < c; ++i)
		values.Add(v[i]);
	for (INT_PTR i = 0; i < c && i < texts.GetSize(); ++i)
		texts[i] = t[i];
}

void CVelmoDrawCalc::DrawLoadArrow(CDavaro* pDom, CDPoint xyStt, CDPoint xyEnd)
{
	CDavaro dom(pDom);
	const double x1 = xyStt.x, y1 = xyStt.y, x2 = xyEnd.x, y2 = xyEnd.y;
	dom.Solid(x1 - 5.0, y1, x1 + 5.0, y1, x2 + 5.0, y2, x2 - 5.0, y2);
	dom.Solid(x2 - 20.0, y2 + 10.0, x2, y2, x2 + 20.0, y2 + 10.0, x2, y2 - 40.0);
	*pDom << dom;
}

void CVelmoDrawCalc::DrawGuardWallInput(CDavaro* pDom, CCentSeparation* pSep, double dIn, int nSide)
{
	const BOOL bLeft = nSide == 0;
	const Cantilever c = velmo_calc_figure::ReadCantilever(m_pDataManage, nSide);
	CDararIzidurApp* pBridge = c.pBridge;
	CDavaro dom(pDom);
	velmo_calc_figure::ApplyElement(m_pDataManage, &dom, 22);

	const double s = c.sigma;
	const CDPoint E = c.E;
	const double G = c.G;
	const long n = c.n;
	const double Hw = pSep ? pSep->GetHeight() : 0.0;
	const long nEdge = bLeft ? 0 : n - 1;
	const long nNext = bLeft ? 1 : n - 2;
	const long k0 = nEdge >= 0 ? pBridge->GetWallGuardTypeHDan(nEdge) : 0;
	const long k1 = nNext >= 0 ? pBridge->GetWallGuardTypeHDan(nNext) : 0;
	auto arrowAt = [&](double d, double yBase) {
		DrawLoadArrow(&dom, CDPoint(E.x + s * d, yBase + 170.0), CDPoint(E.x + s * d, yBase + 50.0));
	};

	// The guard wall.
	if (pSep && (k0 == 1 || k0 == 2))
	{
		if (bLeft)
			DrawGuardWall(&dom, pSep, E.x + pSep->m_D1, E.y);
		else
		{
			// The outer face dIn - W - D in from the edge (D lies on the road side).
			const double dFace = E.x - velmo_calc_figure::RightWallEdgeGap(pSep, dIn);
			DrawGuardWall(&dom, pSep, dFace - velmo_calc_figure::RightWallSegmentWidth(pBridge) + pSep->m_D1, E.y);
		}
	}
	if (m_nGuardType == 99)
		dIn = 0.0;

	// Loads on the guard wall.
	if (bLeft || m_nGuardType <= 8)
	{
		if (c.bSound)
			arrowAt(c.dSound, E.y + Hw);
		if (c.bRailing)
			arrowAt(c.dRailing, E.y + Hw);
	}

	// Additional loads on the cantilever.
	if (c.bAddLoad)
	{
		const double dInLoad = pSep ? dIn : 0.0;
		std::vector<double> kept;
		if (bLeft)
		{
			for (double p : c.addDis)
				if (p > 0.0 && p < c.Ld && c.Lc - p > 0.0)
					kept.push_back(p);
		}
		else
		{
			const double Wd = pBridge->GetWidthSlabTotal();
			double B = 0.0;
			for (long i = 0; i < n; ++i)
				B += pBridge->GetLengthHDanDom(c.pBx, i);
			for (size_t i = c.addDis.size(); i-- > 0;)
			{
				const double p = c.addDis[i];
				if (Wd - c.Ld < p && p < Wd && p > 0.0)
					kept.push_back(B - p);
			}
		}
		for (double d : kept)
			arrowAt(d, d > dInLoad ? E.y + c.A : E.y + Hw);
	}

	// Live loads, unless the side carries the walkway load.
	if (!c.bSidewalk)
	{
		const double d1 = 1000.0 * m_dDisCar + dIn;
		arrowAt(d1, E.y + c.A);
		if (c.bTank)
			arrowAt(1000.0 * m_dDisTank + dIn, E.y + c.A);
		if (c.bTrailer)
			arrowAt(1000.0 * m_dDisTrailer + dIn, E.y + c.A);
		if (d1 + 1800.0 < c.Lc - c.xH - c.o / 2.0)
			arrowAt(d1 + 1800.0, E.y + c.A);
	}

	// The girder: top flange and a stub of the web, or the restraint concrete.
	if (!c.bTU)
	{
		const double yU = E.y - c.T;
		dom.MoveTo(G, yU);
		dom.LineTo(G - s * c.bF / 2.0, yU);
		dom.LineTo(G - s * c.bF / 2.0, yU - c.tF);
		dom.LineTo(G, yU - c.tF);
		dom.LineTo(G - s * c.tw / 2.0, yU - c.tF);
		dom.LineTo(G - s * c.tw / 2.0, yU - 300.0);
	}
	else
	{
		const double b = c.tu.b, h = c.tu.h, S1 = c.tu.S1, S2 = c.tu.S2;
		const double yb = E.y - c.T + S1 - h;
		dom.MoveTo(G, E.y - c.T + S1);
		dom.LineTo(G - s * b / 2.0, E.y - c.T + S1);
		dom.LineTo(G - s * b / 2.0, yb);
		dom.LineTo(G - s * c.tw / 2.0, yb);
		dom.MoveTo(G, yb + S2);
		dom.LineTo(G - s * c.bF / 2.0, yb + S2);
		dom.LineTo(G - s * c.bF / 2.0, yb + S2 + c.tF);
		dom.LineTo(G, yb + S2 + c.tF);
		dom.MoveTo(G - s * c.tw / 2.0, yb + S2);
		dom.LineTo(G - s * c.tw / 2.0, yb - 300.0);
	}

	// Pavement or walkway load.
	if (pSep == nullptr)
	{
		dom.LineTo(E.x, E.y + c.A, G, E.y + c.A);
		dom.LineTo(E.x, E.y + c.A, E.x, E.y);
	}
	else if ((k0 == 0 || k0 == 1 || k0 == 2) && k1 != 3)
	{
		dom.LineTo(E.x + s * dIn, E.y + c.A, G, E.y + c.A);
		dom.LineTo(E.x + s * dIn, E.y + c.A, E.x + s * dIn, E.y);
	}
	else if ((k0 == 1 || k0 == 2) && k1 == 3)
	{
		const double ws = pBridge->GetLengthHDanDom(c.pBx, nNext);
		// The deck calculation loads the walkway up to the design section
		// (Ld): a walkway reaching past it is cut there.
		double w = ws;
		const BOOL bCut = dIn + ws > c.Ld;
		if (bCut)
			w = c.Ld - dIn;
		const double ratio = ws != 0.0 ? w / ws : 0.0;
		const double h0 = c.T1 != 0.0 ? c.hs : 0.0;
		const double h1 = velmo_calc_figure::WalkwayHeight(c, ratio);
		dom.LineTo(E.x + s * dIn, E.y + h0, E.x + s * (dIn + w), E.y + h1);
		dom.LineTo(E.x + s * dIn, E.y + h0, E.x + s * dIn, E.y);
		if (!bCut)
		{
			dom.LineTo(E.x + s * (dIn + w), E.y + h1, E.x + s * (dIn + w), E.y);
			dom.LineTo(E.x + s * (dIn + ws), E.y + c.A, G, E.y + c.A);
		}
	}

	// The slab.
	dom.MoveTo(E.x, E.y);
	dom.LineTo(G, E.y);
	dom.MoveTo(E.x, E.y);
	dom.LineTo(E.x, E.y - c.Te);
	if (!c.bTU)
	{
		dom.LineTo(G - s * (c.bF / 2.0 + c.xH), E.y - c.T);
		dom.LineTo(G - s * c.bF / 2.0, E.y - c.T);
	}
	else
		dom.LineTo(G - s * c.tu.b / 2.0, E.y - c.T);

	*pDom << dom;
}

void CVelmoDrawCalc::DrawGuardWallInputLeft(CDavaro* pDom, CCentSeparation* pSep, double dIn)
{
	DrawGuardWallInput(pDom, pSep, dIn, 0);
}

void CVelmoDrawCalc::DrawGuardWallInputRight(CDavaro* pDom, CCentSeparation* pSep, double dIn)
{
	DrawGuardWallInput(pDom, pSep, dIn, 1);
}

void CVelmoDrawCalc::DrawFloorLoadInputDim(CDavaro* pDom, CCentSeparation* pSep, double dIn, int nSide)
{
	const BOOL bLeft = nSide == 0;
	const Cantilever c = velmo_calc_figure::ReadCantilever(m_pDataManage, nSide);
	CDararIzidurApp* pBridge = c.pBridge;
	CDavaro dom(pDom);
	const double S = dom.GetScaleDim();
	const double s = c.sigma;
	const CDPoint E = c.E;
	const double G = c.G;
	const long n = c.n;
	const double Hw = pSep ? pSep->GetHeight() : 0.0;
	auto len = [](double d) { return CProgramSettingMng::Comma(std::fabs(d)); };
	if (m_nGuardType == 99)
		dIn = 0.0;

	// The additional loads on the cantilever, sorted by position.
	CDoubleArray addDis;
	CStringArray addName;
	const double Wd = pBridge->GetWidthSlabTotal();
	for (size_t i = 0; i < c.addDis.size(); ++i)
	{
		const double p = c.addDis[i];
		const bool bOn = bLeft ? (p > 0.0 && p < c.Ld && c.Lc - p > 0.0) : (Wd - c.Ld < p && p > 0.0);
		if (bOn)
		{
			addDis.Add(p);
			addName.Add(c.addName[i]);
		}
	}
	AscendSort(addDis, addName);
	const double r = (c.bSound || c.bRailing || addDis.GetSize() > 0) ? 170.0 : 0.0;
	const double yW = E.y + Hw + r;

	dom.SetDirection("TOP");
	const long k =
	    velmo_calc_figure::LoadRows(dom, c, addDis, addName, yW, c.dSound, pSep ? dIn : 0.0, Hw, r, false);
	if (m_nGuardType != 99)
	{
		// The wall's runs as the guard-wall input figure under these
		// dimensions draws them: on the left D, then W1 to W5; on the right
		// the gap dIn - W - D to the outer face, the profile mirrored (W5 at
		// the face, W1 at the road), then D on the road side of the segment.
		double w[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
		if (pSep)
		{
			const double wp[5] = {pSep->m_W1, pSep->m_W2, pSep->m_W3, pSep->m_W4, pSep->m_W5};
			w[0] = bLeft ? pSep->m_D1 : velmo_calc_figure::RightWallEdgeGap(pSep, dIn);
			for (int i = 0; i < 5; ++i)
				w[i + 1] = bLeft ? wp[i] : wp[4 - i];
			if (!bLeft)
				w[6] = pSep->m_D1;
		}
		else if (!bLeft)
			w[0] = dIn;
		dom.DimMoveTo(E.x, yW, k, CString(), 0, 1);
		for (double d : w)
			if (d != 0.0)
				dom.DimLineTo(s * d, k, len(d), 1);
	}

	// The live loads, measured from the inner end of the guard-wall segment.
	if (!c.bSidewalk)
		velmo_calc_figure::WheelLoads(dom, c, dIn, E.y + c.A + 170.0, m_dDisCar, m_dDisTank, m_dDisTrailer,
		                              1000.0 * m_dDisCar + dIn + 1800.0);

	// The walkway load's intensities at its two ends.
	if (pSep && c.bSidewalk)
	{
		const long nNext = bLeft ? 1 : n - 2;
		const double ws = nNext >= 0 ? pBridge->GetLengthHDanDom(c.pBx, nNext) : 0.0;
		// The leaders stand on the ends of the guard-wall input figure's
		// diagram, which ends at the design section (Ld) on either side.
		double w = ws;
		const BOOL bCut = dIn + ws > c.Ld;
		if (bCut)
			w = c.Ld - dIn;
		const double ratio = ws != 0.0 ? w / ws : 0.0;
		const double h0 = c.T1 != 0.0 ? c.hs : 0.0;
		const double h1 = velmo_calc_figure::WalkwayHeight(c, ratio);
		CString t1, t2;
		t1.Format("%.3f kN/m2", 1000.0 * c.T1);
		t2.Format("%.3f kN/m2", 1000.0 * (bCut ? c.T1 + (c.T2 - c.T1) * ratio : c.T2));
		// The leaders lean into the span: up-right on the left, up-left on the right.
		const long nLean = bLeft ? 1 : 3;
		dom.GiSiArrowExtend(E.x + s * dIn, E.y + h0, 10.0 * S, s * 20.0 * S, nLean, "보도하중 T1", t1, 0);
		dom.GiSiArrowExtend(E.x + s * (dIn + w), E.y + h1, 10.0 * S, s * 30.0 * S, nLean, "보도하중 T2'", t2, 0);
	}

	// The slab's lengths up to the girder.
	dom.SetDirection("BOTTOM");
	const double yB = E.y - c.T;
	dom.DimMoveTo(E.x, yB, 0, CString(), 0, 1);
	if (!c.bTU)
	{
		const double d0 = c.Lc - c.bF / 2.0 - c.xH;
		dom.DimLineTo(s * d0, 0, len(d0), 1);
		// Flanges of one width and no haunch offset leave no haunch run:
		// a dimension of length 0 would only stack a "0" on its neighbours.
		if (c.xH != 0.0)
			dom.DimLineToExtend(s * c.xH, 0, CString(), len(c.xH), 1, 0);
		dom.DimLineTo(s * c.o / 2.0, 0, len(c.o / 2.0), 1);
		dom.DimLineTo(s * c.o / 2.0, 0, len(c.o / 2.0), 1);
	}
	else
	{
		const double d0 = c.Lc - c.tu.b / 2.0;
		const double d1 = c.tu.b / 2.0 - c.tw / 2.0;
		dom.DimLineTo(s * d0, 0, len(d0), 1);
		dom.DimLineTo(s * d1, 0, len(d1), 1);
	}
	dom.DimMoveTo(E.x, yB, 1, CString(), 0, 1);
	dom.DimLineTo(s * (c.Lc - c.tw / 2.0), 1, len(c.Lc - c.tw / 2.0), 1);

	dom.CutLightning(G, E.y + 200.0, G, E.y - c.T - 200.0, 1, 0.75);
	const double xDesign = c.bTU ? G - s * c.tu.b / 2.0 : G - s * (c.tw / 2.0 + c.o / 2.0);
	dom.LineTo(xDesign, E.y + (c.bSidewalk ? c.hs : c.A), xDesign, E.y - c.T);

	// Heights at the slab end.  The bridge keeps no haunch-data switch of its
	// own (no user haunch is drawn), so the plain form applies.
	dom.SetDirection(bLeft ? "LEFT" : "RIGHT");
	dom.DimMoveTo(E.x, yB, 0, CString(), 0, 1);
	dom.DimLineTo(c.T - c.Te, 0, len(c.T - c.Te), 1);
	dom.DimLineTo(c.Te, 0, len(c.Te), 1);
	if (c.bSidewalk)
		dom.DimLineToExtend(c.hs, 0, len(c.hs), "H1", 1, 0);
	else
		dom.DimLineTo(c.A, 0, len(c.A), 1);

	*pDom << dom;
}

void CVelmoDrawCalc::DrawFloorLoadInputLeftDim(CDavaro* pDom, CCentSeparation* pSep, double dIn)
{
	DrawFloorLoadInputDim(pDom, pSep, dIn, 0);
}

void CVelmoDrawCalc::DrawFloorLoadInputRightDim(CDavaro* pDom, CCentSeparation* pSep, double dIn)
{
	DrawFloorLoadInputDim(pDom, pSep, dIn, 1);
}

void CVelmoDrawCalc::DrawGuardDivideDim(CDavaro* pDom, CCentSeparation* pSep, double dIn, int bReport, int nSide)
{
	const BOOL bLeft = nSide == 0;
	const Cantilever c = velmo_calc_figure::ReadCantilever(m_pDataManage, nSide);
	CDararIzidurApp* pBridge = c.pBridge;
	const double sg = c.sigma;
	const double x0 = c.E.x, ys = c.E.y;
	const long n = c.n;
	const long k = m_nGuardType;
	// The gap between the slab edge and the wall's outer face: D on the left;
	// on the right D lies on the road side of the segment, the gap is dIn - W - D.
	const double D = !pSep ? 0.0 : bLeft ? pSep->m_D1 : velmo_calc_figure::RightWallEdgeGap(pSep, dIn);
	// The widths as seen from the slab edge: the right wall stores its
	// profile from the bridge's left (W1 at the road), is drawn from its
	// outer face inwards and is classified so by the deck calculation, so
	// its runs are taken mirrored, W5 first.
	double Wr[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
	if (pSep)
	{
		const double w[5] = {pSep->m_W1, pSep->m_W2, pSep->m_W3, pSep->m_W4, pSep->m_W5};
		for (int i = 0; i < 5; ++i)
			Wr[i] = bLeft ? w[i] : w[4 - i];
	}
	const double W1 = Wr[0], W2 = Wr[1], W3 = Wr[2], W4 = Wr[3], W5 = Wr[4];
	const double H1 = pSep ? pSep->m_H1 : 0.0, H2 = pSep ? pSep->m_H2 : 0.0, H3 = pSep ? pSep->m_H3 : 0.0;
	const double Ww = W1 + W2 + W3 + W4 + W5, Hw = H1 + H2 + H3;
	const double Lc = c.Lc, T = c.T, Te = c.Te, A = c.A, Ld = c.Ld;
	// The bridge keeps no separate haunch-start thickness: no haunch chain.
	const double Th = T;
	const double a = Lc - c.tw / 2.0 - c.o - c.xH;
	const double b = c.tu.b, S1 = c.tu.S1;
	auto num = [](double d) { return CProgramSettingMng::Comma(std::fabs(d)); };
	if (k == 99)
		dIn = 0.0;

	CDavaro M(pDom);
	if (bReport)
		M.SetDimExo(5);
	const double sc = M.GetScaleDim();
	// Labels and circle numbers are local: figures may be drawn on two threads.
	long nL = 0, nH = 0;
	CString sLastLabel;
	auto nextL = [&]() {
		if (!bReport || nL >= 15)
			return CString();
		sLastLabel.Format("L%ld", ++nL);
		return sLastLabel;
	};
	auto nextH = [&]() {
		if (!bReport || nH >= 15)
			return CString();
		sLastLabel.Format("H%ld", ++nH);
		return sLastLabel;
	};

	// Additional loads on the cantilever, sorted by position.
	CDoubleArray addDis;
	CStringArray addName;
	const double Wslab = pBridge->GetWidthSlabTotal();
	for (size_t i = 0; i < c.addDis.size(); ++i)
	{
		const double p = c.addDis[i];
		if (bLeft ? (p > 0.0 && p < Ld) : (p > 0.0 && p > Wslab - Ld))
		{
			addDis.Add(p);
			addName.Add(c.addName[i]);
		}
	}
	AscendSort(addDis, addName);

	// Top rows.
	M.SetDirection("TOP");
	const double e = (c.bSound || c.bRailing || addDis.GetSize() > 0) ? 170.0 : 0.0;
	const double yT = ys + Hw + e;
	const long r =
	    velmo_calc_figure::LoadRows(M, c, addDis, addName, yT, std::fabs(c.dSound), pSep ? dIn : 0.0, Hw, e, true);
	if (k != 99)
	{
		M.DimMoveTo(x0, yT, r, CString(), 0, 1);
		// The wall's runs from the edge, then any gap left between the wall
		// and its segment's road-side end, so that the last dimension runs
		// from that end (dIn) to the design section.  The gap is no row of
		// the report's length table, so it takes no L label.
		for (double d : {D, W1, W2, W3, W4, W5})
			if (d != 0.0)
				M.DimLineToExtend(sg * d, r, num(d), nextL(), 1, 0);
		const double dInner = pSep ? dIn - D - Ww : 0.0;
		if (dInner != 0.0)
			M.DimLineToExtend(sg * dInner, r, num(dInner), CString(), 1, 0);
		const double dLast = c.bTU ? Lc - b / 4.0 - dIn : Ld - dIn;
		M.DimLineToExtend(sg * dLast, r, num(dLast), nextL(), 1, 0);
	}
	else if (Ld != 0.0)
	{
		M.DimMoveTo(x0, ys + A + 170.0, 1, CString(), 0, 1);
		M.DimLineToExtend(sg * Ld, 1, num(Ld), nextL(), 1, 0);
	}

	// Bottom row.
	M.SetDirection("BOTTOM");
	if (!c.bTU)
	{
		M.DimMoveTo(x0, ys - T - 300.0, 0, CString(), 0, 1);
		for (double d : {a, c.xH + c.o / 2.0, c.o / 2.0})
			if (d != 0.0)
				M.DimLineToExtend(sg * d, 0, num(d), nextL(), 1, 0);
	}
	else
	{
		const double xB = x0 + sg * (Lc - b / 2.0);
		if (Lc - b / 2.0 != 0.0)
		{
			M.DimMoveTo(xB, ys - T, 0, CString(), 0, 1);
			M.DimLineToExtend(-sg * (Lc - b / 2.0), 0, num(Lc - b / 2.0), nextL(), 1, 0);
		}
		M.DimMoveTo(xB, ys - T, 0, CString(), 0, 1);
		M.DimLineToExtend(sg * b / 4.0, 0, num(b / 4.0), nextL(), 1, 0);
	}

	// Heights at the slab end and at the girder.
	const CString sEdge = bLeft ? "LEFT" : "RIGHT";
	const CString sGirder = bLeft ? "RIGHT" : "LEFT";
	M.SetDirection(sEdge);
	M.DimMoveTo(x0, ys - Te, 0, CString(), 0, 1);
	if (Te != 0.0)
		M.DimLineToExtend(Te, 0, num(Te), nextH(), 1, 0);
	if (k != 99)
		for (double d : {H1, H2, H3})
			if (d != 0.0)
				M.DimLineToExtend(d, 0, num(d), nextH(), 1, 0);
	M.SetDirection(sGirder);
	M.DimMoveTo(x0 + sg * Lc, ys - T, 0, CString(), 0, 1);
	if (T != 0.0)
		M.DimLineToExtend(T, 0, num(T), nextH(), 1, 0);
	const double dTop = c.bSidewalk ? c.hs : A;
	if (dTop != 0.0)
		M.DimLineToExtend(dTop, 0, num(dTop), nextH(), 1, 0);
	if (S1 > 0.0)
	{
		M.DimMoveTo(x0 + sg * Lc, ys - T, 1, CString(), 0, 1);
		M.DimLineTo(S1, 1, num(S1), 1);
		M.DimLineToExtend(T - S1, 1, num(T - S1), nextH(), 1, 0);
	}
	M.SetDirection(sEdge);
	if (T - Th > 0.0)
	{
		M.DimMoveTo(x0, ys - Te, 0, CString(), 0, 1);
		M.DimLineToExtend(-(T - Th), 0, num(T - Th), bReport ? sLastLabel : CString(), 1, 0);
	}

	// Wheel loads.
	if (!c.bSidewalk)
	{
		M.SetDirection("TOP");
		velmo_calc_figure::WheelLoads(M, c, dIn, ys + A + 170.0, m_dDisCar, m_dDisTank, m_dDisTrailer,
		                              dIn + (1000.0 * m_dDisCar + 1800.0));
	}

	// Walkway load arrows.
	if (pSep && c.bSidewalk)
	{
		const long nNext = bLeft ? 1 : n - 2;
		const double Ls = nNext >= 0 ? pBridge->GetLengthHDanDom(c.pBx, nNext) : 0.0;
		double Lcut = Ls, q = c.T2;
		// Cut where the walkway load ends, at the design section, as the
		// input figure's diagram is.
		if (Ls + dIn > Ld)
		{
			Lcut = Ld - dIn;
			q = c.T1 + (c.T2 - c.T1) * (Ls != 0.0 ? Lcut / Ls : 0.0);
		}
		CString t1, t2;
		t1.Format("%.3f kN/m2", c.T1 * 1000.0);
		t2.Format("%.3f kN/m2", q * 1000.0);
		const double ha1 = c.T1 != 0.0 ? c.hs : 0.0;
		const double ha2 = velmo_calc_figure::WalkwayHeight(c, Ls != 0.0 ? Lcut / Ls : 0.0);
		// The leaders lean into the span: up-right on the left, up-left on the right.
		const long nLean = bLeft ? 1 : 3;
		M.GiSiArrowExtend(x0 + sg * dIn, ys + ha1, 10.0 * sc, sg * 20.0 * sc, nLean, "보도하중 T1", t1, 0);
		M.GiSiArrowExtend(x0 + sg * (dIn + Lcut), ys + ha2, 10.0 * sc, sg * 30.0 * sc, nLean, "보도하중 T2'", t2, 0);
	}

	// Break line at the girder and the design section.
	M.CutLightning(x0 + sg * Lc, ys + 200.0, x0 + sg * Lc, ys - T - 200.0, 1, 0.75);
	if (!c.bTU)
		M.LineTo(x0 + sg * Ld, ys + (c.bSidewalk ? c.hs : A), x0 + sg * Ld, ys - T);
	else
		M.LineTo(x0 + sg * (Lc - b / 2.0), ys + (c.bSidewalk ? c.hs : 0.0), x0 + sg * (Lc - b / 2.0), ys - T);

	// The division into numbered parts, straight into the target.
	long nCircle = 0;
	auto line = [&](double xa, double ya, double xb, double yb) { pDom->LineTo(xa, ya, xb, yb); };
	auto part = [&](double x, double y) {
		if (nCircle >= 20)
			return;
		CString s;
		s.Format("%ld", ++nCircle);
		pDom->TextCircle(x, y, s, -1.0, 0, FALSE, FALSE);
	};
	const double xD = x0 + sg * D;
	auto X = [&](double d) { return xD + sg * d; };
	auto Y = [&](double h) { return ys + h; };
	const double H = Hw;
	switch (k)
	{
	case 1:
		line(X(0), Y(H1 + H2), X(W3 + W4), Y(H1 + H2));
		line(X(W3), Y(H1 + H2), X(W3), Y(H));
		line(X(W3 + W4), Y(0), X(W3 + W4), Y(H1 + H2));
		line(X(W3 + W4), Y(H1), X(W3 + W4 + W5), Y(H1));
		part(X(W3 / 2), Y(H1 + H2 + H3 / 2));
		part(X(W3 + W4 / 3), Y(H1 + H2 + H3 / 3));
		part(X((W3 + W4) / 2), Y((H1 + H2) / 2));
		part(X(W3 + W4 + W5 / 3), Y(H1 + H2 / 3));
		part(X(W3 + W4 + W5 / 2), Y(H1 / 2));
		break;
	case 2:
		line(X(W3), Y(H), X(W3), Y(H1 + H2));
		line(X(0), Y(H1 + H2), X(W3 + W4), Y(H1 + H2));
		part(X(W3 / 2), Y(H1 + H2 + H3 / 2));
		part(X(W3 + W4 / 3), Y(H1 + H2 + H3 / 3));
		part(X((W3 + W4) / 2), Y((H1 + H2) / 2));
		break;
	case 3:
		line(X(0), Y(H1), X(W3 + W5), Y(H1));
		line(X(W3), Y(H1 + H2), X(W3), Y(H1));
		part(X(W3 / 2), Y(H / 2));
		part(X(W3 + W5 / 3), Y(H1 + H2 / 3));
		part(X((W3 + W5) / 2), Y(H1 / 2));
		break;
	case 4:
		part(X(Ww / 2), Y(Hw / 2));
		break;
	case 5:
		line(X(W1), Y(H1 + H2), X(W1 + W2 + W3 + W4), Y(H1 + H2));
		line(X(W1 + W2), Y(H1 + H2), X(W1 + W2), Y(H));
		line(X(W1 + W2 + W3), Y(H1 + H2), X(W1 + W2 + W3), Y(H));
		line(X(W1), Y(H1), X(W1), Y(H1 + H2));
		line(X(W1 + W2 + W3 + W4), Y(H1), X(W1 + W2 + W3 + W4), Y(H1 + H2));
		line(X(0), Y(H1), X(Ww), Y(H1));
		part(X(W1 + W2 + W3 / 2), Y(H1 + H2 + H3 / 2));
		part(X(W1 + 2 * W2 / 3), Y(H1 + H2 + H3 / 3));
		part(X(W1 + W2 + W3 + W4 / 3), Y(H1 + H2 + H3 / 3));
		part(X(W1 + W2 + W3 / 2), Y(H1 + H2 / 2));
		part(X(2 * W1 / 3), Y(H1 + H2 / 3));
		part(X(W1 + W2 + W3 + W4 + W5 / 3), Y(H1 + H2 / 3));
		part(X(W1 + W2 + W3 / 2), Y(H1 / 2));
		break;
	case 6:
		line(X(W3), Y(0), X(W3), Y(H2 + H3));
		part(X(W3 / 2), Y((H2 + H3) / 2));
		part(X(W3 + W5 / 2), Y(H2 / 3));
		break;
	case 7:
		line(X(W3), Y(0), X(W3), Y(H2));
		part(X(W3 / 2), Y(H2 / 2));
		part(X(W3 + W5 / 2), Y(H2 / 3));
		break;
	case 8:
		line(X(W3), Y(0), X(W3), Y(H1));
		part(X(W3 / 2), Y((H1 + H3) / 2));
		part(X(W3 + W5 / 2), Y(H1 / 2));
		break;
	case 100:
		pDom->TextCircle(X(Lc / 2), Y(H1 / 2), "이 방호벽 모양은 지원할 수 없습니다.", 0, 0, 0, 0);
		break;
	default:
		break;
	}

	// Slab and surface parts.
	auto P = [&](double d, double y) { return CDPoint(x0 + sg * d, y); };
	const double ySurf = ys + (c.bSidewalk ? c.hs / 2.0 : A / 2.0);
	if (!c.bTU)
	{
		line(P(0, 0).x, ys - Te, P(Ld, 0).x, ys - Te);
		line(P(a, 0).x, ys - Te, P(a, 0).x, ys - T);
		part(P(Ld / 2, 0).x, ys - Te / 2);
		part(P(2 * a / 3, 0).x, ys - Te - (T - Te) / 3);
		part(P(a + (Ld - a) / 2, 0).x, ys - Te - (T - Te) / 2);
		part(P(dIn + (Lc - dIn - c.tw / 2 - c.o / 2) / 2, 0).x, ySurf);
	}
	else if (T == Te)
	{
		part(P((Lc - b / 2) / 2, 0).x, ys - Te / 2);
		line(P(Lc - b / 4, 0).x, ys, P(Lc - b / 4, 0).x, ys - (T - S1));
		part(P(Lc - b / 2 + b / 8, 0).x, ys - (T - S1) / 2);
		part(P(dIn + (Lc - dIn - b / 4) / 2, 0).x, ySurf);
	}
	else
	{
		line(x0, ys - Te, P(Lc - b / 2, 0).x, ys - Te);
		CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
		if (pOpt)
			pOpt->SetEnvLType(pDom, 8);
		const double dOldLts = pDom->GetLTScale();
		pDom->SetLTScale(5.0 * sc);
		line(P(Lc - b / 4, 0).x, ys + A + 5.0 * sc, P(Lc - b / 4, 0).x, ys - (T - S1) - c.tu.h - 300.0);
		pDom->SetLTScale(dOldLts);
		if (pOpt)
			pOpt->SetEnvLType(pDom, 0);
		part(P((Lc - b / 2) / 2, 0).x, ys - Te / 2);
		part(P(2 * (Lc - b / 2) / 3, 0).x, ys - Te - (T - Te) / 3);
		part(P(Lc - b / 2 + b / 8, 0).x, ys - (T - S1) / 2);
		part(P(dIn + (Lc - dIn - b / 4) / 2, 0).x, ySurf);
	}

	*pDom << M;
}
void CVelmoDrawCalc::DrawGuardDivideDimLeft(CDavaro* pDom, CCentSeparation* pSep, double dIn, int bReport)
{
	DrawGuardDivideDim(pDom, pSep, dIn, bReport, 0);
}

void CVelmoDrawCalc::DrawGuardDivideDimRight(CDavaro* pDom, CCentSeparation* pSep, double dIn, int bReport)
{
	DrawGuardDivideDim(pDom, pSep, dIn, bReport, 1);
}

