// Girders in plan: flange outlines with their ends, skew corners, tapers
// and restraint concrete, web lines, girder stretches between stations and
// the centre lines of the road and the girders.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace DrawPyungGirderHelpers
{
using draw_pyung::kLineStep;
using draw_pyung::Square;
using draw_pyung::StationOffGirder;

// Drawing elements: outlines, centre lines, break lines, texts.
constexpr long kEltOutline = 22;
constexpr long kEltCenter = 36;
constexpr long kEltBreak = 37;
constexpr long kEltText = 40;
// The road centre line: element 36's variant 4 in colour 3.
constexpr long kRoadVariant = 4;
constexpr long kRoadColor = 3;
// How far the road centre line and the girder centre lines pass the bridge ends.
constexpr double kRoadOverrun = 10000.0;
constexpr double kGirderOverrun = 5000.0;
// Flags that bound the flange plates of DrawGirder.
constexpr uint64_t kUpperPlates = BX_UPPERFLANGE | BX_STT_GIRDER | BX_END_GIRDER;
constexpr uint64_t kLowerPlates = BX_LOWERFLANGE | BX_STT_GIRDER | BX_END_GIRDER;

bool DrawsLeft(long nSide) { return nSide == 0 || nSide == -1; }
bool DrawsRight(long nSide) { return nSide == 0 || nSide == 1; }

// The skew directions of the four corners of a girder stretch: a corner
// whose skew is sharper than the chamfer reference angle is cut square.
struct Corners
{
	CDPoint aS, aE;          // the ends' own directions (centre points)
	CDPoint sL, sR, eL, eR;  // start left/right, end left/right
};

Corners CornerDirections(CDataManage* pDM, CDPoint aS, CDPoint aE)
{
	const CGlobarOption* pOpt = draw_pyung::GlobalOptionOf(pDM);
	if (pOpt == nullptr || pOpt->GetDesignGirderEndType() == 0)
		aS = aE = Square();
	Corners c;
	c.aS = aS;
	c.aE = aE;
	return c;
}

void ApplyChamfer(Corners& c, double dE)
{
	const double degS = c.aS.GetAngleDegree();
	const double degE = c.aE.GetAngleDegree();
	c.sL = degS >= 180.0 - dE ? Square() : c.aS;
	c.sR = degS <= dE ? Square() : c.aS;
	c.eL = degE <= dE ? Square() : c.aE;
	c.eR = degE >= 180.0 - dE ? Square() : c.aE;
}

Corners CornersOf(CDataManage* pDM, const CDararIzidur* pBridge, CDPoint aS, CDPoint aE)
{
	Corners c = CornerDirections(pDM, aS, aE);
	ApplyChamfer(c, pBridge->GetGirderEndChamferAngle());
	return c;
}

// The taper length of a flange width change from half width w0 to w1;
// a slope without transverse share gives none.
double TaperLength(const CDararIzidur* pBridge, double w0, double w1)
{
	const double dLs = pBridge->m_dGirderEnd[6];
	const double dLt = pBridge->m_dGirderEnd[7];
	if (dLt == 0.0)
		return 0.0;
	return std::fabs(w1 - w0) * dLs / dLt;
}

// One number of the slope text: whole numbers without decimals, others
// with as many as they need (up to three), so that the default slope of
// 1.0 across to 2.5 along reads "1:2.5" and not a rounded "1:2".
CString SlopeNumber(double v)
{
	CString s;
	s.Format("%.3f", v);
	s.TrimRight('0');
	s.TrimRight('.');
	return s == "-0" ? CString("0") : s;
}

// The ratio text "Lt:Ls" beside a taper line P->Q, outside the flange.
void TaperRatioText(CDataManage* pDM, CDavaro& dom, const CDararIzidur* pBridge, CDPoint p, CDPoint q, bool bLeft,
                    bool bStartTaper)
{
	CDavaro sub(&dom);
	draw_pyung::SetEnv(pDM, &sub, kEltText);
	const CString sText = SlopeNumber(pBridge->m_dGirderEnd[7]) + ":" + SlopeNumber(pBridge->m_dGirderEnd[6]);
	const CDPoint u = (q - p).Unit();
	const double s = sub.GetScaleDim();
	const double h = sub.GetTextHeight(1);
	sub.SetTextAngle(u.GetAngleDegree());
	sub.SetTextAlignHorz(bStartTaper ? 0 : 2);
	const CDPoint mid = (p + q) * 0.5;
	const CDPoint at = bLeft ? mid + CDPoint(-u.y, u.x) * s : mid + CDPoint(u.y, -u.x) * (h + s);
	sub.TextOutA(at, sText);
	dom << sub;
}

// One end of the flange outline and, on a TU bridge, of the restraint
// concrete: left point, centre, right point by side.
void EndLines(CDavaro& dom, long nSide, CDPoint l, CDPoint c, CDPoint r)
{
	if (DrawsLeft(nSide))
		dom.LineTo(l, c);
	if (DrawsRight(nSide))
		dom.LineTo(c, r);
}
}  // namespace DrawPyungGirderHelpers

void CVelmoDrawPyung::DrawGirderWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper,
                                         long nSide, long nMark, int nTULineType)
{
	using namespace DrawPyungGirderHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxEnd == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CLineInfo* pLine = pGir->GetLine();
	if (pLine == nullptr)
		return;
	const double dOff = pGir->m_dGirderCenter;
	double staS = pBxStt->GetStation();
	double staE = pBxEnd->GetStation();
	const double wS0 = pGir->GetWidthOnStation(staS, bUpper, FALSE) / 2.0;
	const double wS1 = pGir->GetWidthOnStation(staS, bUpper, TRUE) / 2.0;
	const double wE0 = pGir->GetWidthOnStation(staE, bUpper, FALSE) / 2.0;
	const double wE1 = pGir->GetWidthOnStation(staE, bUpper, TRUE) / 2.0;
	const Corners c = CornersOf(m_pDataManage, pBridge, pBxStt->GetAngle(), pBxEnd->GetAngle());
	const auto xy = [pGir](double sta, double dis, CDPoint a) { return pGir->GetXyGirderDis(sta, dis, a); };

	const CDPoint LS = xy(staS, -wS0, c.sL), CS = xy(staS, 0.0, c.aS), RS = xy(staS, wS0, c.sR);
	const CDPoint LE = xy(staE, -wE0, c.eL), CE = xy(staE, 0.0, c.aE), RE = xy(staE, wE0, c.eR);

	// The restraint concrete reaches C1 (C2) beyond a girder start (end).
	const bool bTU = pBridge->IsTUGir() != 0;
	const girder_deck::TUConcrete tu = girder_deck::GetTUConcrete(pBridge);
	const bool bGirderStt = pBxStt->IsState(BX_STT_GIRDER);
	const bool bGirderEnd = pBxEnd->IsState(BX_END_GIRDER);
	const double tS = staS - (bGirderStt ? tu.C1 : 0.0);
	const double tE = staE + (bGirderEnd ? tu.C2 : 0.0);
	const double hb = tu.b / 2.0;
	const CDPoint TLS = xy(tS, -hb, c.sL), TCS = xy(tS, 0.0, c.aS), TRS = xy(tS, hb, c.sR);
	const CDPoint TLE = xy(tE, -hb, c.eL), TCE = xy(tE, 0.0, c.aE), TRE = xy(tE, hb, c.eR);

	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	const long nL0 = bTU && bUpper ? 1 : 0;
	const long nL1 = nTULineType != 0 ? 1 : 0;
	draw_pyung::SetLType(m_pDataManage, &dom, nL0);
	// The restraint concrete's end lines: for the whole width only with the
	// upper flange, for a half always (the general sheet's lower half).
	const bool bTUEnds = bTU && (nSide != 0 || bUpper);
	if (bGirderStt)
	{
		EndLines(dom, nSide, LS, CS, RS);
		if (bTUEnds)
		{
			draw_pyung::SetLType(m_pDataManage, &dom, nL1);
			EndLines(dom, nSide, TLS, TCS, TRS);
			draw_pyung::SetLType(m_pDataManage, &dom, nL0);
		}
	}
	if (bGirderEnd)
	{
		EndLines(dom, nSide, LE, CE, RE);
		if (bTUEnds)
		{
			draw_pyung::SetLType(m_pDataManage, &dom, nL1);
			EndLines(dom, nSide, TLE, TCE, TRE);
			draw_pyung::SetLType(m_pDataManage, &dom, nL0);
		}
	}

	const uint64_t dwFlange = bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE;
	const bool bRatio = (nMark & 1) != 0;
	// A flange widening after the start joint tapers out after it.
	if (pBxStt->IsState(dwFlange) && wS0 != wS1 && wS1 > wS0)
	{
		const double t = TaperLength(pBridge, wS0, wS1);
		const CDPoint A = xy(staS, -wS0, Square()), B = xy(staS, wS0, Square());
		staS += t;
		const CDPoint C = xy(staS, -wS1, Square()), D = xy(staS, wS1, Square());
		if (DrawsLeft(nSide))
		{
			dom.LineTo(A, C);
			if (bRatio)
				TaperRatioText(m_pDataManage, dom, pBridge, A, C, true, true);
		}
		if (DrawsRight(nSide))
		{
			dom.LineTo(B, D);
			if (bRatio)
				TaperRatioText(m_pDataManage, dom, pBridge, B, D, false, true);
		}
	}
	// A flange narrowing after the end joint tapers in before it.
	if (pBxEnd->IsState(dwFlange) && wE0 != wE1 && wE1 < wE0)
	{
		const double t = TaperLength(pBridge, wE0, wE1);
		const CDPoint A = xy(staE, -wE1, Square()), B = xy(staE, wE1, Square());
		staE -= t;
		const CDPoint C = xy(staE, -wE0, Square()), D = xy(staE, wE0, Square());
		if (DrawsLeft(nSide))
		{
			dom.LineTo(A, C);
			if (bRatio)
				TaperRatioText(m_pDataManage, dom, pBridge, C, A, true, false);
		}
		if (DrawsRight(nSide))
		{
			dom.LineTo(B, D);
			if (bRatio)
				TaperRatioText(m_pDataManage, dom, pBridge, D, B, false, false);
		}
	}

	// The long edges between the corners (moved by the tapers).
	if (DrawsLeft(nSide))
		pLine->DrawLS(&dom, StationOffGirder(pGir, staS, -wS0, c.sL), StationOffGirder(pGir, staE, -wE0, c.eL), dOff - wE0,
		              kLineStep);
	if (DrawsRight(nSide))
		pLine->DrawLS(&dom, StationOffGirder(pGir, staS, wS0, c.sR), StationOffGirder(pGir, staE, wE0, c.eR), dOff + wE0,
		              kLineStep);

	if (bTU && bUpper)
	{
		draw_pyung::SetLType(m_pDataManage, &dom, nL1);
		if (DrawsLeft(nSide))
			pLine->DrawLS(&dom, StationOffGirder(pGir, tS, -hb, c.sL), StationOffGirder(pGir, tE, -hb, c.eL), dOff - hb,
			              kLineStep);
		if (DrawsRight(nSide))
			pLine->DrawLS(&dom, StationOffGirder(pGir, tS, hb, c.sR), StationOffGirder(pGir, tE, hb, c.eR), dOff + hb,
			              kLineStep);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawGirderWebWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                            int bUnused, long nSide, long nMode)
{
	using namespace DrawPyungGirderHelpers;
	(void)bUnused;
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CLineInfo* pLine = pGir->GetLine();
	if (pLine == nullptr)
		return;
	// The range split at the web joints, both ends included: a joint at an
	// end gives a piece of no length there, whose cross line is as wide as
	// the web that begins at the joint.
	std::vector<CPlateBasicIndex*> cuts{pBxStt};
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_WEB, pBxStt, pBxEnd); p; p = finder.GetBxNext())
		cuts.push_back(p);
	cuts.push_back(pBxEnd);
	const double dOff = pGir->m_dGirderCenter;
	CDavaro dom(pDom);
	double tPrev = -1.0;
	for (size_t i = 0; i + 1 < cuts.size(); ++i)
	{
		const CPlateBasicIndex* p = cuts[i];
		const CPlateBasicIndex* q = cuts[i + 1];
		const CPlateFactChain* pWeb = p->GetFactChain(2, TRUE);
		const double t = nMode == 1 || pWeb == nullptr ? 0.0 : pWeb->m_dThick;
		const bool bLength = p->GetStation() != q->GetStation();
		if (bLength && DrawsLeft(nSide))
			pLine->DrawLS(&dom, p->GetStation(), q->GetStation(), dOff - t / 2.0, kLineStep);
		if (bLength && DrawsRight(nSide))
			pLine->DrawLS(&dom, p->GetStation(), q->GetStation(), dOff + t / 2.0, kLineStep);
		// A piece of no length whose web is as thick as the one before adds
		// nothing: that cross line is drawn already.
		if (bLength || t != tPrev)
			dom.LineTo(pGir->GetXyGirderDis(q->GetStation(), -t / 2.0, q->GetAngle()),
			           pGir->GetXyGirderDis(q->GetStation(), t / 2.0, q->GetAngle()));
		tPrev = t;
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawGirder(CDavaro* pDom, int bUpper, long nSide)
{
	using namespace DrawPyungGirderHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const long n = pBridge->GetGirdersu();
	long nFirst = 0, nLast = -1;
	if (nSide == 0)
		nLast = n - 1;
	else if (nSide == 1)
	{
		nFirst = n % 2 == 1 ? n / 2 + 1 : n / 2;
		nLast = n - 1;
	}
	else if (nSide == -1)
		nLast = n / 2 - 1;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	if (nSide == -1)
		draw_pyung::SetLType(m_pDataManage, &dom, 1);
	const auto drawOne = [&](long nG, long nGirSide) {
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(bUpper ? kUpperPlates : kLowerPlates); p; p = finder.GetBxNext())
		{
			CPlateBasicIndex* pNext = finder.GetBxFixNext();
			if (pNext == nullptr)
				break;
			DrawGirderWithenBx(&dom, p, pNext, bUpper, nGirSide, 0, 0);
			DrawGirderWebWithenBx(&dom, p, pNext, bUpper, nGirSide, 2);
		}
	};
	// An odd count's middle girder draws only the half asked for.
	if (n % 2 == 1 && (nSide == 1 || nSide == -1))
	{
		if (nSide == 1)
			drawOne(n / 2, nSide);
		for (long g = nFirst; g <= nLast; ++g)
			drawOne(g, 0);
		if (nSide == -1)
			drawOne(n / 2, nSide);
	}
	else
		for (long g = nFirst; g <= nLast; ++g)
			drawOne(g, 0);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawGirderWithenStation(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaStt, double dStaEnd,
                                              int bUpper, int bCut, int bFlange)
{
	using namespace DrawPyungGirderHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CLineInfo* pLine = pGir->GetLine();
	if (pLine == nullptr)
		return;
	const double dOff = pGir->m_dGirderCenter;
	const double w1 = pGir->GetWidthOnStation(dStaStt, bUpper, FALSE) / 2.0;
	const double w2 = pGir->GetWidthOnStation(dStaEnd, bUpper, FALSE) / 2.0;
	const double t = pGir->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
	const Corners c = CornersOf(m_pDataManage, pBridge, pBx->GetAngle(), pBx->GetAngle());
	const auto xy = [pGir](double sta, double dis, CDPoint a) { return pGir->GetXyGirderDis(sta, dis, a); };
	const auto sta = [pGir](double s, double dis, CDPoint a) { return StationOffGirder(pGir, s, dis, a); };
	CDPoint P1 = xy(dStaStt, -w1, c.sL), P2 = xy(dStaStt, w1, c.sR);
	CDPoint P3 = xy(dStaEnd, -w2, c.eL), P4 = xy(dStaEnd, w2, c.eR);

	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	if (bFlange)
	{
		if (pBridge->IsTUGir())
		{
			const double hb = girder_deck::GetTUConcrete(pBridge).b / 2.0;
			P1 = xy(dStaStt, -hb, c.sL);
			P2 = xy(dStaStt, hb, c.sR);
			P3 = xy(dStaEnd, -hb, c.eL);
			P4 = xy(dStaEnd, hb, c.eR);
			pLine->DrawLS(&dom, sta(dStaStt, -hb, c.sL), sta(dStaEnd, -hb, c.eL), dOff - hb, kLineStep);
			pLine->DrawLS(&dom, sta(dStaStt, hb, c.sR), sta(dStaEnd, hb, c.eR), dOff + hb, kLineStep);
			if (!bCut)
			{
				dom.LineTo(P1, P2);
				dom.LineTo(P3, P4);
			}
			draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline, 1);
		}
		pLine->DrawLS(&dom, sta(dStaStt, -w1, c.sL), sta(dStaEnd, -w2, c.eL), dOff - w2, kLineStep);
		pLine->DrawLS(&dom, sta(dStaStt, w1, c.sR), sta(dStaEnd, w2, c.eR), dOff + w2, kLineStep);
		if (!bCut)
		{
			dom.LineTo(P1, P2);
			dom.LineTo(P3, P4);
		}
	}
	const CDPoint a = c.aS;
	pLine->DrawLS(&dom, sta(dStaStt, -t / 2.0, a), sta(dStaEnd, -t / 2.0, a), dOff - t / 2.0, kLineStep);
	pLine->DrawLS(&dom, sta(dStaStt, t / 2.0, a), sta(dStaEnd, t / 2.0, a), dOff + t / 2.0, kLineStep);
	if (bCut)
	{
		draw_pyung::SetEnv(m_pDataManage, &dom, kEltBreak);
		dom.CutLightningAnyDir(P1, P2, 2.0 * dom.GetScaleDim());
		dom.CutLightningAnyDir(P3, P4, 2.0 * dom.GetScaleDim());
		draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawGirderWithenStationByLine(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaStt,
                                                    double dStaEnd, int bUnused1, int bUnused2)
{
	using namespace DrawPyungGirderHelpers;
	(void)bUnused1;
	(void)bUnused2;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || pBx->GetGirder()->GetLine() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double s0 = pBx->GetStation();
	const CDPoint u = pGir->GetLine()->GetAngleAzimuth(s0);
	const CDPoint c = pGir->GetXyGirderDis(s0, 0.0, Square());
	const double W = pGir->GetWidthOnStation(s0, TRUE, TRUE);
	const double t = pGir->GetThickFactByStation(s0, 2, FALSE);
	// The stretch runs back from the Bx to the start station and on to the
	// end station, however unevenly the two lie about it.
	const double L1 = std::fabs(dStaStt - s0), L2 = std::fabs(s0 - dStaEnd);
	const auto n = [u](double w) { return CDPoint(-u.y, u.x) * (w / 2.0); };
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	for (const CDPoint& d : {n(W), n(W) * -1.0, n(t), n(t) * -1.0})
		dom.LineTo(c - u * L1 + d, c + u * L2 + d);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCenterLineEachGiderPyung(CDavaro* pDom, int bGirderLines, int bUnused)
{
	using namespace DrawPyungGirderHelpers;
	(void)bUnused;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	CPlateGirderApp* pCen = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	if (pDom == nullptr || pCen == nullptr || pCen->GetLine() == nullptr)
		return;
	const double s0 = pBridge->GetStationBridgeStt();
	const double s1 = pBridge->GetStationBridgeEnd();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltCenter, kRoadVariant, kRoadColor);
	pCen->GetLine()->DrawLS(&dom, s0 - kRoadOverrun, s1 + kRoadOverrun, 0.0, kLineStep);
	if (bGirderLines)
	{
		draw_pyung::SetEnv(m_pDataManage, &dom, kEltCenter);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			const CPlateGirderApp* pGir = pBridge->GetGirder(g);
			if (pGir->GetLine() != nullptr)
				pGir->GetLine()->DrawLS(&dom, s0 - kGirderOverrun, s1 + kGirderOverrun, pGir->m_dGirderCenter,
				                        kLineStep);
		}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCenterLine(CDavaro* pDom, long nG, double dStaStt, double dStaEnd, int bLabel, int bRadius,
                                     int bUnused, int bBothEnds)
{
	using namespace DrawPyungGirderHelpers;
	(void)bUnused;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(nG) : nullptr;
	if (pDom == nullptr || pGir == nullptr || pGir->GetLine() == nullptr)
		return;
	const CLineInfo* pLine = pGir->GetLine();
	const double o = pGir->m_dGirderCenter;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltCenter);
	pLine->DrawLS(&dom, dStaStt, dStaEnd, o, kLineStep);
	const double h = dom.GetTextHeight(1);
	const double s = dom.GetScaleDim();
	// The labels belong to the road centre line alone: a girder's line asked
	// for them (the slab general plan asks every flag) gets neither.
	const bool bRoadLabels = nG == -1 && bLabel;
	if (bRoadLabels)
	{
		const double sta = bBothEnds ? dStaEnd - 3.0 * h : dStaStt + 3.0 * h;
		dom.SetTextAngle(pLine->GetAngleAzimuth(bBothEnds ? dStaEnd : dStaStt).GetAngleDegree());
		dom.SetTextAlignHorz(bBothEnds ? 2 : 0);
		dom.TextOutA(pLine->GetXyLineDis(sta, o - s), "도로중심선");
	}
	*pDom << dom;
	if (bRoadLabels && bBothEnds)
	{
		// The centre-line mark "C" over "L" before the start, turned upright.
		const CDPoint u = pLine->GetAngleAzimuth(dStaStt);
		dom.SetTextAngle(u.GetAngleDegree());
		dom.SetTextAlignHorz(0);
		const CDPoint p = pLine->GetXyLineDis(dStaStt - 4.0 * h, o - 2.0 * s);
		dom.TextOutA(p, "C");
		dom.TextOutA(p + u * (h / 2.0) + CDPoint(u.y, -u.x) * (h / 2.0), "L OF ROAD");
		dom.Rotate(p, Square());
		*pDom << dom;
	}
	if (bRadius)
	{
		const CString sRadius = pGir->GetRadiusString(dStaEnd, 0.0);
		if (!sRadius.IsEmpty())
		{
			CDavaro sub(&dom);
			draw_pyung::SetEnv(m_pDataManage, &sub, kEltText);
			const double w = 2.0 * sub.GetTextWidth(sRadius, 0);
			pLine->DrawLS(&sub, dStaEnd, dStaEnd + w, o, kLineStep);
			dom << sub;
			// The text ends at the extension's end, on the stretch drawn for
			// it, and is turned to the line below: it takes neither the
			// angle nor the alignment the road label left on this drawing.
			const CDPoint at = pGir->GetXyGirderDis(dStaEnd + w, -2.0 * s, Square());
			sub.SetTextAngle(0.0);
			sub.SetTextAlignHorz(2);
			sub.TextOutA(at, sRadius);
			sub.Rotate(pLine->GetAngleAzimuth(dStaEnd + w / 2.0).GetAngleRadian(), at.x, at.y);
			dom << sub;
		}
	}
	*pDom << dom;
}
