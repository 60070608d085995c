// The typical section's dimension chains, centre-line mark, cross-fall
// arrows, shear connectors and lane marks.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include "common/text/NumberText.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace danmyun_common;

namespace danmyun_typical
{
constexpr long kTypEnvCentreLine = 36;
constexpr int kTypHunchPts = 41;

CPlateBasicIndex* MatchOn(CPlateBasicIndex* pBx, CPlateGirderApp* pGir)
{
	if (pBx == nullptr || pGir == nullptr)
		return nullptr;
	return pBx->GetGirder() == pGir ? pBx : pBx->GetGirder()->GetBxMatchByCrossBeam(pBx, pGir);
}

double SlabEdge(const CDararIzidurApp* pBridge, bool bLeft)
{
	const CPlateGirderApp* p = bLeft ? pBridge->GetSlabLeft() : pBridge->GetSlabRight();
	return p ? p->m_dGirderCenter : 0.0;
}

// The road centre line from the bottom of the centre-line girder to above
// the deck, with the "C" / "L OF ROAD" mark beside it.
void CentreMark(CDataManage* pDM, CDararIzidurApp* pBridge, CDavaro* pDom, CPlateBasicIndex* pBx, bool bMarkLeft)
{
	CPlateGirderApp* G = pBridge->GetGirder(-1);
	CPlateBasicIndex* bxC = MatchOn(pBx, G);
	if (G == nullptr)
		return;
	CDPoint Q[kTypHunchPts];
	if (bxC != nullptr)
		G->GetHunchXyDom(bxC, Q, 1, 0, 0);
	const double H = G->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	const double x = G->m_dGirderCenter;
	double yTop = Q[0].y + pBridge->GetThickPave() + pBridge->m_dSlab[3] + pBridge->m_dSlab[1] + pDom->Always(10.0);
	if (pBx->IsAbut())
		yTop += pBridge->m_dSlabEndCStt;  // the start-side slab-end dimension C
	DanmyunStyle(pDM, pDom, kTypEnvCentreLine);
	pDom->LineTo(x, Q[0].y - H, x, yTop, -1);
	pDom->SetTextAlignHorz(0);
	const double TH = pDom->GetTextHeight(TRUE);
	if (!bMarkLeft)
	{
		pDom->TextOutA(x, yTop, "C");
		pDom->TextOutA(x + TH / 2, yTop - TH / 2, "L OF ROAD");
	}
	else
	{
		pDom->TextOutA(x - TH, yTop, "C");
		pDom->TextOutA(x - TH / 2 - pDom->GetTextWidth("L OF ROAD", 0), yTop - TH / 2, "L OF ROAD");
	}
}

struct StudValues
{
	double t = 0, W = 0, d = 0, h = 0, e = 0, a = 0, b = 0, x0 = 0, S = 0, xL = 0, y0 = 0;
	long N = 0;
	std::vector<double> space;
	CDPoint Q[kTypHunchPts];
};

bool ReadStuds(CPlateBasicIndex* pBx, StudValues& v)
{
	CPlateGirderApp* G = pBx->GetGirder();
	const CPlateSangSeDo* pS = G ? G->GetSangse() : nullptr;
	if (pS == nullptr)
		return false;
	G->GetHunchXyDom(pBx, v.Q, 1, 0, 0);
	v.t = DanmyunPlateThick(pBx, 0);
	v.W = G->GetWidthOnStation(pBx->GetStation(), TRUE, 1);
	v.N = std::clamp<long>(pS->m_nStudCount, 0, 21);
	for (long i = 0; i + 1 < v.N; ++i)
		v.space.push_back(pS->m_dStudSpace[i]);
	v.d = pS->m_dStud[0];
	v.h = pS->m_dStud[1];
	v.e = pS->m_dStud[2];
	// The square connector seen across the girder: its height H and its
	// length L across the flange (W is its width along the girder).
	v.b = pS->m_dSquareStud[0];
	v.a = pS->m_dSquareStud[2];
	for (double s : v.space)
		v.S += s;
	v.x0 = (v.W - v.S) / 2;
	v.xL = v.Q[1].x;
	v.y0 = v.Q[2].y + v.t;
	return true;
}
}  // namespace danmyun_typical

// ---- upper and lower chains -----------------------------------------------------------

void CVelmoDrawDanmyun::DimTypicalSectionUpper(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace danmyun_typical;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetDirection("TOP");
	std::vector<double> D;
	D.push_back(SlabEdge(pBridge, true));
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		D.push_back(pBridge->GetGirder(g)->m_dGirderCenter);
		D.push_back(pBridge->GetGirder(g)->m_dGirderCenter);
	}
	D.push_back(SlabEdge(pBridge, false));

	CDPoint P[kDanPavePoints];
	pBridge->GetXyPaveUpperDom(pBx, P);
	// Row 1: the level segments, each a chain of its own.
	for (long i = 0; i < pBridge->GetQtyHDanNode() && i + 1 < kDanPavePoints; ++i)
		if (pBridge->GetTypeLevelHDan(i) != 0)
		{
			const double L = P[i + 1].x - P[i].x;
			dom.DimMoveTo(P[i].x, 0.0, 1, CString(), 0, 1);
			dom.DimLineToExtend(L, 1, DanmyunComma(L), "(LEVEL)", 1, 0);
		}
	// Row 2: slab edge, every girder twice, slab edge.
	dom.DimMoveTo(D[0], 0.0, 2, CString(), 0, 1);
	for (size_t j = 0; j + 1 < D.size(); ++j)
		dom.DimLineTo(D[j + 1] - D[j], 2, DanmyunComma(D[j + 1] - D[j]), 1);
	// Row 3: the slab edges from the road centre line.
	const double L = D.front(), R = D.back();
	if (L < 0 && R > 0)
	{
		dom.DimMoveTo(L, 0.0, 3, CString(), 0, 1);
		dom.DimLineTo(std::fabs(L), 3, DanmyunComma(std::fabs(L)), 1);
		dom.DimLineTo(R, 3, DanmyunComma(R), 1);
	}
	else if (L < 0)
	{
		dom.DimMoveTo(L, 0.0, 3, CString(), 0, 1);
		dom.DimLineTo(R - L, 3, DanmyunComma(R - L), 1);
		const long n = pBridge->GetGirdersu();
		if (n > 0 && pBridge->GetGirder(n - 1)->m_dGirderCenter < 0)
			dom.DimLineTo(std::fabs(R), 3, DanmyunComma(std::fabs(R)), 1);
	}
	else
	{
		dom.DimMoveTo(0.0, 0.0, 3, CString(), 0, 1);
		if (L > 0)
			dom.DimLineTo(L, 3, DanmyunComma(L), 1);
		dom.DimLineTo(R - L, 3, DanmyunComma(R - L), 1);
	}
	CentreMark(m_pDataManage, pBridge, &dom, pBx, false);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimTypicalSectionBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nDrop, long bMarkLeft)
{
	using namespace danmyun_typical;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	dim.SetDirection("BOTTOM");
	CPlateGirderApp* G0 = pBridge->GetGirder(pBridge->GetGirdersu() > 0 ? 0 : -1);
	CPlateBasicIndex* bx0 = MatchOn(pBx, G0);
	double y = 0.0;
	if (bx0 != nullptr)
	{
		CDPoint Q[kDanHunchPoints];
		G0->GetHunchXyDom(bx0, Q, 1, 0, 0);
		y = Q[0].y - 0.5 * bx0->GetHeightGirderByBx(1);
	}
	if (pBx->IsAbut())
		y -= nDrop;
	const double wl = pBridge->GetWidthSlabLeft(), wr = pBridge->GetWidthSlabRight();
	dim.DimMoveTo(SlabEdge(pBridge, true), y, 2, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(wl, y, DanmyunComma(wl), CString(), 0, 0, 0.0, 0, 0);
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(i);
		CPlateBasicIndex* bxi = MatchOn(pBx, pGir);
		if (bxi == nullptr)
			continue;
		CDPoint Q[kDanHunchPoints];
		pGir->GetHunchXyDom(bxi, Q, 1, 0, 0);
		const double s = pGir->GetDisGirderToGirder(bxi);
		y = Q[0].y - bxi->GetHeightGirderByBx(1);
		if (bxi->IsAbut())
			y -= nDrop;
		dim.DimLineTo(s, y, DanmyunComma(s), CString(), 0, 0, 0.0, 0, 0);
	}
	dim.DimLineTo(wr, y, DanmyunComma(wr), CString(), 0, 0, 0.0, 0, 0);
	CentreMark(m_pDataManage, pBridge, &dim, pBx, bMarkLeft != 0);
	*pDom << dim;
}

// ---- cross-fall arrows ---------------------------------------------------------------

void CVelmoDrawDanmyun::DimTextSlopeArrow(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxFrom,
                                          CPlateBasicIndex* pBxTo, long nReserved)
{
	(void)nReserved;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pCL = pBridge ? pBridge->GetGirder(-1) : nullptr;
	const CLineInfo* V = pCL ? pCL->GetLine() : nullptr;
	if (pDom == nullptr || pBx == nullptr || V == nullptr)
		return;
	// The drawn bridge's own decimals, not those of a root opened after it.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	const int k = pOpt ? static_cast<int>(pOpt->GetDesignPointSlope()) : 2;
	const double sta = pBx->GetStation();
	for (int bLeft : {1, 0})
	{
		const double dEdge = bLeft ? pBridge->GetDisSlabLeftDom(pBx) : pBridge->GetDisSlabRightDom(pBx);
		if (bLeft ? !(dEdge < 1000.0) : !(dEdge > 1000.0))
			continue;
		CDavaro dom(pDom);
		DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
		const BOOL bVar = pBxFrom != nullptr && pBxTo != nullptr ? V->IsSlopVar(pBxFrom->GetStation(), pBxTo->GetStation(), bLeft) : FALSE;
		const double xm = dEdge * 0.5;
		const double ym = pBridge->GetHeightSlabFromRoadCenterDom(pBx, xm);
		const double s = V->GetPyungubae(sta, xm);
		CString sText;
		if (bVar)
			sText = "S = VAR%";
		else
			sText = "S = " + FormatPercent(s, k) + "%";
		const double TH = dom.GetTextHeight(TRUE);
		const double w = dom.GetTextWidth(sText, bLeft ? 4 : 2);
		// The cross fall falls away from the road centre: the left arrow runs
		// from xm + w/2 to xm - w/2 and points towards -x, the right one runs
		// from xm - w/2 on past xm + w/2 by 2 paper mm and points towards +x.
		// The drawing library's leader carries its head at the point it starts
		// from, so each arrow is drawn from its head's end back along itself.
		if (bLeft)
			dom.GiSiArrow(xm - w / 2, ym + TH, w, 0.0, 0, CString(), 0);
		else
			dom.GiSiArrow(xm + w / 2 + dom.Always(2.0), ym + TH, -(w + dom.Always(2.0)), 0.0, 4, CString(), 0);
		const double a = bLeft ? std::atan2(-s, 1.0) : std::atan2(s, 1.0);
		dom.Rotate(a, xm, ym + TH);
		dom.SetTextAngle(a * 57.29577951308232);
		const CDPoint u = bLeft ? CDPoint(1.0, -s) / std::sqrt(1 + s * s) : CDPoint(1.0, s) / std::sqrt(1 + s * s);
		const double o = dom.Always(1.0);
		dom.TextOutA(xm + o * -u.y, ym + TH + o * u.x, sText);
		*pDom << dom;
	}
}

// ---- shear connectors ------------------------------------------------------------------

void CVelmoDrawDanmyun::DrawFrontUpperStudOrAnchorBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nType, int bUnused)
{
	(void)bUnused;
	danmyun_typical::StudValues v;
	if (pDom == nullptr || pBx == nullptr || !danmyun_typical::ReadStuds(pBx, v))
		return;
	CDavaro dom(pDom);
	if (nType == 2)
	{
		const double xc = v.xL + v.W / 2;
		dom.Rectangle(xc - v.a / 2, v.y0 + v.b, xc + v.a / 2, v.y0);
		*pDom << dom;
		return;
	}
	double x = v.x0;
	for (long i = 0; i < v.N; ++i)
	{
		if (i >= 1)
			x += v.space[i - 1];
		if (nType == 0)
		{
			const double r = v.d / 2, xa = v.xL + x - r, xb = v.xL + x + r;
			dom.LineTo(xa, v.y0, xa, v.y0 + v.h, -1);
			dom.LineTo(xb, v.y0, xb, v.y0 + v.h, -1);
			dom.Rectangle(xa - 5.0, v.y0 + v.h, xb + 5.0, v.y0 + v.h + v.e);
		}
		else if (nType == 1)
			pDom->AnchorBarFront(v.xL + x, v.y0, v.d, 0.0, 283.0, 100.0);
		*pDom << dom;
	}
}

void CVelmoDrawDanmyun::DrawDimFrontUpperStudOrAnchorBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nType, int bSymbolic)
{
	danmyun_typical::StudValues v;
	if (pDom == nullptr || pBx == nullptr || !danmyun_typical::ReadStuds(pBx, v))
		return;
	CDavaro dom(pDom);
	dom.SetDimVLen(7.0);
	const double yb = v.Q[2].y + v.t;
	if (nType == 0)
	{
		dom.SetDirection("LEFT");
		dom.DimMoveTo(v.xL + v.x0, yb, 0, CString(), 0, 1);
		dom.DimLineTo(v.h, 0, bSymbolic ? CString("H") : DanmyunComma(v.h), 1);
		dom.DimLineTo(v.e, 0, bSymbolic ? CString("E") : DanmyunComma(v.e), 1);
		dom.SetDirection("TOP");
		const double y1 = v.Q[1].y + v.h + v.e + v.t;
		dom.DimMoveTo(v.xL, y1, 1, CString(), 0, 1);
		for (double len : {v.x0, v.W - 2 * v.x0, v.x0})
			dom.DimLineTo(len, 1, DanmyunComma(len), 1);
		*pDom << dom;
		for (long i = 0; i < v.N; ++i)
		{
			if (i == 0)
				dom.DimMoveTo(v.xL + v.x0, y1, 0, CString(), 0, 1);
			else
			{
				const double sp = v.space[i - 1];
				CString sText = DanmyunComma(sp);
				if (bSymbolic)
					sText.Format("L%ld", i);
				if (i % 2 == 1)
					dom.DimLineTo(sp, 0, sText, 1);
				else
					dom.DimLineToExtend(sp, 0, CString(), sText, 1, 0);
			}
			*pDom << dom;
		}
	}
	else if (nType == 2)
	{
		const double xc = v.xL + v.W / 2;
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(xc + v.a / 2, yb, 0, CString(), 0, 1);
		dom.DimLineToExtend(v.b, 0, DanmyunComma(v.b), "H", 1, 0);
		dom.SetDirection("TOP");
		dom.DimMoveTo(xc - v.a / 2, yb + v.b, 0, CString(), 0, 1);
		dom.DimLineToExtend(v.a, 0, "L", DanmyunComma(v.a), 1, 0);
		*pDom << dom;
	}
}

void CVelmoDrawDanmyun::DrawLaneMark(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	if (pBx == nullptr && pBridge->GetGirdersu() > 0)
	{
		CPlateBxFinder f(pBridge->GetGirder(0));
		pBx = f.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
	}
	if (pBx == nullptr)
		return;
	CDPoint P[kDanPavePoints];
	pBridge->GetXyPaveUpperDom(pBx, P);
	const double Tp = pBridge->GetThickPave();
	CDavaro dom(pDom);
	for (long i = 0; i < pBridge->GetQtyHDanNode() && i < kDanPavePoints; ++i)
		if (pBridge->GetWallGuardTypeHDan(i) == 0)
			dom.Circle(P[i].x, P[i].y - Tp, 100.0, 1, 0.0);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimTypicalSectionSlabThick(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	(void)pDom;
	(void)pBx;
}

void CVelmoDrawDanmyun::DimFrontHDanExtBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused)
{
	(void)pDom;
	(void)pBx;
	(void)nUnused;
}

void CVelmoDrawDanmyun::DimFrontHDanExtTop(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused)
{
	(void)pDom;
	(void)pBx;
	(void)nUnused;
}
