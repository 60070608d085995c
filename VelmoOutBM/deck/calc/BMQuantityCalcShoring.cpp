// The shoring figure of the calculation basis: the section at a Bx with the
// shoring zones between the girders and under both cantilevers hatched,
// and the deck finisher's working width where it runs.

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DRect.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <vector>

namespace bm_shoring_calc
{
constexpr long kEnvShoring = 22;
constexpr double kSamePoint = 1e-10;
constexpr double kHatchAngle = 45.0;
constexpr double kHatchSpace = 100.0;
constexpr double kLabelRise = 200.0;

// The eight top points (T0..T7) and four bottom points (B0..B3) of a
// girder's shoring outline.
struct GirderOutline
{
	CDPoint T[8];
	CDPoint B[4];
};

void RemoveNearDuplicates(CDPointArray& arr)
{
	for (INT_PTR i = arr.GetSize() - 1; i > 0; --i)
		for (INT_PTR j = 0; j < i; ++j)
			if ((arr[i] - arr[j]).GetLength() < kSamePoint)
			{
				arr.RemoveAt(i);
				break;
			}
}

CString RangeText(double dLow, double dHigh)
{
	CString s;
	s.Format("%s ~ %s", (LPCTSTR)CProgramSettingMng::Comma(dLow), (LPCTSTR)CProgramSettingMng::Comma(dHigh));
	return s;
}
}  // namespace bm_shoring_calc

void CBMQuantityCalc::DrawShoring(CDavaro* pDom, CPlateBasicIndex* pBx) const
{
	using namespace bm_shoring_calc;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CRimvoData* pDeck = pDM ? pDM->GetDeckData() : nullptr;
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr || pDeck == nullptr)
		return;
	const long nGir = pBridge->GetGirdersu();
	pDom->ClearEtt(TRUE, FALSE);
	CDavaro dom(pDom);
	if (pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(&dom, kEnvShoring, 0, -1);
	dom.SetTextHeight(2.0);
	CVelmoDrawDanmyun draw(pDM);
	draw.DrawGuardWall(&dom, pBx);
	draw.DrawDanmyunOnBx(&dom, pBx, 1, 1, 3, 1);
	draw.DimSlabCenterLine(&dom, pBx, 0);
	if (nGir == 0)
	{
		*pDom << dom;
		return;
	}

	const CGlobarOption* pOpt = pDM->GetOwnGlobalOption();
	const long nBase = pOpt ? pOpt->GetDesignHeigtBase() : 1;
	const CPlateFactChain* pUpper = pBx->GetFactChain(0, TRUE);
	const CPlateFactChain* pLower = pBx->GetFactChain(1, TRUE);
	const double tu = (nBase == 0 || nBase == 2 || pUpper == nullptr) ? 0.0 : pUpper->m_dThick;
	const double tl = pLower ? pLower->m_dThick : 0.0;
	const CBMOption& opt = pDeck->m_BMOption;
	const double W = opt.m_dDeckFinisherWidth;
	const long p = opt.m_nDeckFinisherPos;
	const BOOL bTU = pBridge->IsTUGir();
	// The label names the shoring material the basis counts (timber or
	// steel pipe), as the material row below the figure does.
	const CString sShoring = "동바리(" + CBMOption::GetTimberQuality(opt.m_nShoringMaterial) + ")";
	CPlateGirderApp* pOwn = pBx->GetGirder();

	std::vector<GirderOutline> girders(static_cast<size_t>(nGir));
	for (long g = 0; g < nGir; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBasicIndex* pBxG = pOwn ? pOwn->GetBxMatchByDiap(pBx, pGir) : pBx;
		if (pBxG == nullptr)
			pBxG = pBx;
		CDPoint H[10];
		pGir->GetHunchXyDom(pBxG, H, 0, 0, bTU);
		const double dSta = pBxG->GetStation();
		const double Bu = pGir->GetWidthFlangeUpper(pBxG);
		const double Bl = pGir->GetWidthFlangeLower(pBxG);
		const double tw = pGir->GetThickFactByStation(dSta, 2, FALSE);
		const double h = pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 1, 0);
		const double a = bTU ? (pBridge->m_dWidthBindConc - tw) / 2.0 : (Bu - tw) / 2.0;
		const double c = (Bl - tw) / 2.0;
		GirderOutline& o = girders[static_cast<size_t>(g)];
		if (bTU)
		{
			const double e = H[2].y - pBridge->m_dHeightBindConc;
			o.T[0] = H[0];
			o.T[1] = CDPoint(H[1].x, e);
			o.T[2] = o.T[3] = CDPoint(H[1].x + a, e);
			o.T[4] = CDPoint(H[2].x - a, e);
			o.T[5] = o.T[6] = CDPoint(H[2].x, e);
			o.T[7] = H[3];
		}
		else
		{
			o.T[0] = H[0];
			o.T[1] = H[1];
			o.T[2] = CDPoint(H[1].x, H[1].y - tu);
			o.T[3] = CDPoint(H[1].x + a, H[1].y - tu);
			o.T[4] = CDPoint(H[2].x - a, H[2].y - tu);
			o.T[5] = CDPoint(H[2].x, H[2].y - tu);
			o.T[6] = H[2];
			o.T[7] = H[3];
		}
		pGir->GetHunchXyDom(pBxG, H, 0, 0, 0);
		const double yb = H[1].y - tu - h;
		o.B[0] = CDPoint(o.T[3].x - c, yb);
		o.B[1] = CDPoint(o.T[3].x, yb);
		o.B[2] = CDPoint(o.T[4].x, yb);
		o.B[3] = CDPoint(o.T[4].x + c, yb);
	}

	// Between neighbouring girders.
	for (long g = 0; g + 1 < nGir; ++g)
	{
		const GirderOutline& L = girders[static_cast<size_t>(g)];
		const GirderOutline& R = girders[static_cast<size_t>(g + 1)];
		CDPointArray poly;
		for (int i = 4; i < 8; ++i)
			poly.Add(L.T[i]);
		for (int i = 0; i < 4; ++i)
			poly.Add(R.T[i]);
		poly.Add(R.B[1]);
		poly.Add(R.B[0]);
		poly.Add(L.B[3]);
		poly.Add(L.B[2]);
		poly.Add(L.T[4]);
		dom.SetDirection("TOP");
		dom.HatchingByCDPointArray(poly, kHatchAngle, kHatchSpace, 1);
		dom.GiSiArrowExt((L.B[3].x + R.B[1].x) / 2.0, (L.B[3].y + R.B[1].y) / 2.0 + kLabelRise, dom.Always(10),
			dom.Always(20), 7, sShoring, "");
	}

	// Under the cantilevers.
	CDPoint CL[10], CR[10];
	CPlateGirderApp* pFirst = pBridge->GetGirder(0);
	CPlateGirderApp* pLast = pBridge->GetGirder(nGir - 1);
	CPlateBasicIndex* pBxL = pBx->GetBxMatchByCrossBeam(pFirst, FALSE);
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pLast, FALSE);
	pBridge->GetXyFrontCantilever(pBxL ? pBxL : pBx, CL, TRUE);
	pBridge->GetXyFrontCantilever(pBxR ? pBxR : pBx, CR, FALSE);
	const GirderOutline& G0 = girders.front();
	const GirderOutline& GN = girders.back();
	const double yL = GN.B[3].y;

	CDPointArray left;
	for (int i = 0; i < 3; ++i)
		left.Add(CL[i]);
	for (int i = 1; i < 4; ++i)
		left.Add(G0.T[i]);
	left.Add(G0.B[1]);
	left.Add(G0.B[0]);
	left.Add(CDPoint(G0.B[0].x, G0.B[0].y - tl));
	if (p == 1 || p == 3)
	{
		left.Add(CDPoint(CL[0].x - W, CL[0].y));
		dom.SetDirection("TOP");
		dom.DimMoveTo(CL[0].x - W, CL[0].y, 0, "", 0, 1);
		dom.DimLineTo(W, 0, CProgramSettingMng::Comma(W), 1);
		// The shoring height at the opposite edge, from the last girder's
		// bottom level.
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(CR[0].x + W, yL - tl, 0, "", 0, 1);
		dom.DimLineTo(CR[0].y - yL, 0, RangeText(CR[0].y - yL - pBridge->GetGirderEndDim(0, 2), CR[0].y - yL), 1);
		dom.SetDirection("TOP");
		dom.GiSiArrowExt(G0.B[0].x, G0.B[0].y + kLabelRise, dom.Always(10), -dom.Always(20), 5, "데크피니셔", "");
	}
	RemoveNearDuplicates(left);
	left.Add(CL[0]);
	dom.SetDirection("TOP");
	dom.HatchingByCDPointArray(left, kHatchAngle, kHatchSpace, 1);

	CDPointArray right;
	for (int i = 4; i < 7; ++i)
		right.Add(GN.T[i]);
	for (int i = 2; i >= 0; --i)
		right.Add(CR[i]);
	if (p == 2 || p == 3)
	{
		right.Add(CDPoint(CR[0].x + W, CR[0].y));
		dom.SetDirection("TOP");
		dom.DimMoveTo(CR[0].x, CR[0].y, 0, "", 0, 1);
		dom.DimLineTo(W, 0, CProgramSettingMng::Comma(W), 1);
		dom.SetDirection("LEFT");
		dom.DimMoveTo(CL[0].x - W, yL - tl, 0, "", 0, 1);
		dom.DimLineTo(CL[0].y - yL, 0, RangeText(CL[0].y - yL - pBridge->GetGirderEndDim(0, 2), CL[0].y - yL), 1);
		dom.SetDirection("TOP");
		dom.GiSiArrowExt(GN.B[3].x, GN.B[3].y + kLabelRise, dom.Always(10), dom.Always(20), 7, "데크피니셔", "");
	}
	right.Add(CDPoint(GN.B[3].x, GN.B[3].y - tl));
	right.Add(GN.B[3]);
	right.Add(GN.B[2]);
	RemoveNearDuplicates(right);
	right.Add(GN.T[4]);
	dom.SetDirection("TOP");
	dom.HatchingByCDPointArray(right, kHatchAngle, kHatchSpace, 1);
	*pDom << dom;

	// TU girders: the confining concrete's corner inside the slab stays clear.
	if (bTU)
		for (long g = 0; g < nGir; ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			CPlateBasicIndex* pBxG = pOwn ? pOwn->GetBxMatchByDiap(pBx, pGir) : pBx;
			CDPoint H[10];
			pGir->GetHunchXyDom(pBxG ? pBxG : pBx, H, 0, 0, 1);
			const double t = pBridge->m_dHeightBindConc;
			pDom->TrimByRect(CDRect(H[2].x - t, H[2].y - t + 0.0001, H[2].x - 0.0001, H[2].y - pBridge->m_dDepthBindConcEmbed), 1);
		}
}
