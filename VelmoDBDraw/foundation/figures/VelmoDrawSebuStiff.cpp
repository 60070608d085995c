// The stiffener details: the lower end of a vertical stiffener at the lower
// flange, and a web horizontal stiffener interrupted at a vertical one.
#include "VelmoDBDraw/foundation/figures/VelmoDrawSebu.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawSebuValues.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <algorithm>
#include <cmath>

namespace sebu_figure
{
namespace stiff
{
constexpr long kOutline = 22;
constexpr long kBreak = 37;
constexpr long kDim = 40;
constexpr double kTop = 500.0;          // the figure is cut off here
constexpr double kScallop = 35.0;       // scallop radius without detail settings
constexpr double kHalfRoot2 = 0.7071067811865476;
constexpr double kToDeg = 57.29577951308232;

CString Num(double d) { return CProgramSettingMng::Comma(d); }
}  // namespace stiff

double VStiffScallopRadius(const CDararIzidurApp* pBridge, double tf, double tw)
{
	const double r = pBridge ? pBridge->GetScallopRadius(tf, tw) : 0.0;
	return r > 0 ? r : stiff::kScallop;
}

void DrawVStiff(CDavaro* pDom, CDelvoOptionStd* pOpt, const VStiffDetail& v, double x, double y)
{
	using namespace stiff;
	CDavaro Dom(pDom);
	ApplyElement(pOpt, &Dom, kOutline);
	const double tw = v.tw;
	Dom.Rectangle(-v.B / 2, 0, v.B / 2, -v.tf);
	Dom.LineTo(-tw / 2, 0, -tw / 2, kTop);
	Dom.LineTo(tw / 2, 0, tw / 2, kTop);
	for (int s = 0; s < 2; ++s)
	{
		const VStiffSide& d = v.side[s];
		if (d.w == 0 || d.a == 0)
			continue;
		const double k = s == 0 ? -1.0 : 1.0;  // left side at negative x
		const double xo = k * (d.w + tw / 2);
		if (d.g == 0)
		{
			Dom.LineTo(xo, kTop, xo, 0);
			Dom.Arc(k * tw / 2, 0, v.r, s == 0 ? 180.0 : 90.0, -90.0);
		}
		else
		{
			const double yc = d.g + d.w - d.a;
			Dom.LineTo(xo, yc, xo, kTop);
			Dom.LineTo(xo, yc, k * (d.a + tw / 2), d.g);
			Dom.LineTo(k * (d.a + tw / 2), d.g, k * tw / 2, d.g);
		}
	}
	ApplyElement(pOpt, &Dom, kBreak);
	const double m = std::max(v.side[0].w, v.side[1].w);
	const double sc = Dom.GetScaleDim();
	Dom.CutLightning(-m - tw / 2 - 5 * sc, kTop, m + tw / 2 + 5 * sc, kTop);
	ApplyElement(pOpt, &Dom, kDim);
	DimVStiff(&Dom, v);
	Dom.Move(x, y, 0);
	*pDom << Dom;
}

void DimVStiff(CDavaro* pDom, const VStiffDetail& v)
{
	using namespace stiff;
	const double tw = v.tw;
	for (int s = 0; s < 2; ++s)
	{
		const VStiffSide& d = v.side[s];
		if (d.w == 0)
			continue;
		const bool bLeft = s == 0;
		pDom->SetDirection("TOP");
		pDom->DimMoveTo(bLeft ? -(d.w + tw / 2) : tw / 2, kTop, 0, CString(), 0, 1);
		if (d.g != 0)
		{
			if (bLeft)
			{
				pDom->DimLineTo(d.w - d.a, 0, Num(d.w - d.a), 1);
				pDom->DimLineToOver(d.a, 0, Num(d.a), 1);
			}
			else
			{
				pDom->DimLineTo(d.a, 0, Num(d.a), 1);
				pDom->DimLineTo(d.w - d.a, 0, Num(d.w - d.a), 1);
			}
		}
		else
		{
			const double first = bLeft ? d.w - v.r : v.r;
			const double second = bLeft ? v.r : d.w - v.r;
			pDom->DimLineTo(first, 0, Num(first), 1);
			pDom->DimLineTo(second, 0, Num(second), 1);
		}
		if (d.g > 0)
		{
			pDom->SetDirection(bLeft ? "LEFT" : "RIGHT");
			pDom->DimMoveTo(bLeft ? -d.w : d.w, 0, 0, CString(), 0, 1);
			pDom->DimLineTo(d.g, 0, Num(d.g), 1);
			pDom->DimLineTo(d.w - d.a, 0, Num(d.w - d.a), 1);
		}
		if (d.a > 0 && d.g > 0)
		{
			pDom->SetDirection("TOP");
			const double cx = bLeft ? -(d.a + tw / 2) : d.a + tw / 2;
			// Left from the up-left diagonal to -x, right from +x to the up-right diagonal.
			const double dStt = bLeft ? std::atan2(kHalfRoot2, -kHalfRoot2) * kToDeg : 0.0;
			const double dEnd = bLeft ? 180.0 : std::atan2(kHalfRoot2, kHalfRoot2) * kToDeg;
			pDom->DimArcMoveTo(cx, d.g, 1.0, dStt, 0);
			pDom->DimArcLineTo(dEnd - dStt, 0, "45%%d");
		}
	}
	const CString sLabel("수직보강재");
	const double twt = pDom->GetTextWidth(sLabel, 0);
	const VStiffSide& L = v.side[0];
	const VStiffSide& R = v.side[1];
	if (L.w != 0)
		pDom->GiSiArrowExt(-L.w, L.g + L.w, twt / 2, -twt, 3, sLabel, CString(), 0);
	else if (R.w != 0)
		pDom->GiSiArrowExt(R.w, R.g + R.w, twt / 2, -twt, 3, sLabel, CString(), 0);
}

void DrawHStiff(CDavaro* pDom, CDelvoOptionStd* pOpt, const HStiffDetail& v, double dScale, BOOL bFlag)
{
	using namespace stiff;
	CDavaro Dom(pDom);
	const double X = v.X, g = v.g, tw = v.tw, tV = v.tV, R1 = v.R1, R2 = v.R2;
	ApplyElement(pOpt, &Dom, kOutline);
	Dom.LineTo(-X, tw, X, tw);
	Dom.LineTo(-X, 0, X, 0);
	Dom.Rectangle(-tV / 2, 0, tV / 2, -v.wV);
	const double O = tV / 2 + R1;
	const double K = O + g - R2;
	for (double k : {-1.0, 1.0})
	{
		Dom.LineTo(k * X, -g, k * K, -g);
		Dom.LineTo(k * K, -g, k * O, -R2);
		Dom.LineTo(k * O, 0, k * O, -R2);
	}
	ApplyElement(pOpt, &Dom, kBreak);
	const double sc = Dom.GetScaleDim();
	Dom.CutLightning(-X, -g - 5 * sc, -X, tw + 5 * sc);
	Dom.CutLightning(X, -g - 5 * sc, X, tw + 5 * sc);
	ApplyElement(pOpt, &Dom, kDim);
	Dom.SetScaleDim(dScale);
	if (bFlag)
	{
		Dom.SetDirection("RIGHT");
		Dom.DimMoveTo(O, -R2, 0, CString(), 0, 1);
		Dom.DimLineToOverExtend(R2, 0, "D", Num(R2), 1);
		Dom.SetDirection("BOTTOM");
		Dom.DimMoveTo(tV / 2, -R2, 0, CString(), 0, 1);
		Dom.DimLineToExtend(R1, 0, "B", Num(R1), 1, 0);
	}
	else
	{
		Dom.SetDirection("TOP");
		Dom.DimMoveTo(-O, tw, 0, Num(R1), 0, 1);
		Dom.DimLineTo(R1, 0, CString(), 1);
		Dom.DimLineTo(tV, 0, Num(tV), 1);
		Dom.DimLineToOver(R1, 0, Num(R1), 1);

		Dom.SetDirection("RIGHT");
		Dom.DimMoveTo(X, -g, 0, CString(), 0, 1);
		Dom.DimLineTo(g - R2, 0, Num(g - R2), 1);
		Dom.DimLineToOver(R2, 0, Num(R2), 1);
		Dom.DimMoveTo(X, -g, 1, CString(), 0, 1);
		Dom.DimLineTo(g, 1, Num(g), 1);

		Dom.SetDirection("TOP");
		const double r = g - R2;
		// Left corner: from the direction of (-K, -g) to that of (-O, -g), about (-O, -R2).
		const double aL1 = std::atan2(-g + R2, -K + O) * kToDeg;
		const double aL2 = std::atan2(-g + R2, 0.0) * kToDeg;
		Dom.DimArcMoveTo(-O, -R2, r, aL1, 0);
		Dom.DimArcLineTo(aL2 - aL1, 0, Num(45));
		const double aR1 = std::atan2(-g + R2, 0.0) * kToDeg;
		const double aR2 = std::atan2(-g + R2, K - O) * kToDeg;
		Dom.DimArcMoveTo(O, -R2, r, aR1, 0);
		Dom.DimArcLineTo(aR2 - aR1, 0, Num(45));

		Dom.SetDirection("BOTTOM");
		Dom.DimMoveTo(-O, -g, 1, CString(), 0, 1);
		Dom.DimLineTo(2 * R1 + tV, 1, Num(2 * R1 + tV), 1);
	}
	const double t1 = Dom.GetTextWidth("수평보강재", 0);
	Dom.GiSiArrowExtend(-X / 2, -tw, t1, -t1, 3, "수평보강재", CString(), 0);
	const double t2 = Dom.GetTextWidth("수직보강재", 0);
	Dom.GiSiArrowExtend(0, -tw - g / 2, t2, t2, 1, "수직보강재", CString(), 0);
	*pDom << Dom;
}
}  // namespace sebu_figure

namespace
{
sebu_figure::VStiffDetail VStiffOf(CDataManage* pDM, CPlateBasicIndex* pBx)
{
	sebu_figure::VStiffDetail v;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double dSta = pBx->GetStation();
	if (CPlateFactChain* p = pBx->GetFactChain(1, TRUE))
		v.tf = p->m_dThick;
	if (CPlateFactChain* p = pBx->GetFactChain(2, TRUE))
		v.tw = p->m_dThick;
	v.B = pGir->GetWidthOnStation(dSta, FALSE, TRUE);
	v.r = sebu_figure::VStiffScallopRadius(pDM ? pDM->GetBridge() : nullptr, v.tf, v.tw);
	CSection* pSec = pBx->GetSection();
	CVStiff* pV = pSec ? pSec->GetVStiff() : nullptr;
	if (pV)
	{
		for (int s = 0; s < 2; ++s)
		{
			v.side[s].w = pV->m_dWidth[s];
			v.side[s].a = pV->m_dCut[s];
			// The gap drawn at the lower flange is that side's lower cut-back
			// alone: a stiffener cut back at the upper flange (a tension upper
			// flange over a pier) still reaches the lower one.
			v.side[s].g = pV->m_dGap[s == 0 ? 1 : 3];
		}
	}
	return v;
}
}  // namespace

void CVelmoDrawSebu::AddVStiffDetail(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double /*dScale*/)
{
	sebu_figure::DrawVStiff(pDom, m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr,
	                        VStiffOf(m_pDataManage, pBx), x, y);
}

void CVelmoDrawSebu::DimVStiffDetail(CDavaro* pDom, CPlateBasicIndex* pBx, double /*x*/, double /*y*/, double /*dScale*/)
{
	sebu_figure::DimVStiff(pDom, VStiffOf(m_pDataManage, pBx));
}

void CVelmoDrawSebu::AddHStiffDetail_WithVStiff(CDavaro* pDom, CPlateBasicIndex* pBx, double dScale, BOOL bFlag)
{
	sebu_figure::HStiffDetail v;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CSection* pSec = pBx->GetSection();
	CVStiff* pV = pSec ? pSec->GetVStiff() : nullptr;
	v.tV = pV ? pV->m_dThick[0] : 0.0;
	v.wV = pV ? pV->m_dWidth[0] : 0.0;
	if (v.tV == 0)
		v.tV = 12;
	if (v.wV == 0)
		v.wV = 150;
	CPlateBxFinder Finder(pGir);
	const uint64_t dwMask =
	    BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE;
	CPlateBasicIndex* pBxH = Finder.GetBxLast(dwMask, pBx);
	CWebHStiff* pH = pBxH ? pBxH->GetWebHStiff() : nullptr;
	v.g = pH && std::max(pH->m_dThick[0], pH->m_dThick[1]) > 0 ? std::max(pH->m_dWidth[0], pH->m_dWidth[1]) : 140.0;
	if (bFlag)
	{
		CPlateBxFinder FinderSp(pGir);
		CPlateBasicIndex* pBxSp = FinderSp.GetBxFirst(BX_SPLICE);
		CPlateSplice* pSp = pBxSp ? pBxSp->GetSplice() : nullptr;
		double L = 505.0;
		if (pSp && pSp->GetmB() * pSp->GetmC() != 0)
			L = 2 * (pSp->GetmA() + pSp->GetmB() * pSp->GetmC() + pSp->GetmC1() / 2);
		v.X = L + 2 * v.g;
	}
	else
		v.X = 350.0;
	v.tw = 0;
	if (CPlateFactChain* p = pBx->GetFactChain(2, TRUE))
		v.tw = p->m_dThick;
	CPlateSangSeDo* pSangse = nullptr;
	if (m_pDataManage && m_pDataManage->GetBridge())
		if (CPlateGirderApp* pCen = m_pDataManage->GetBridge()->GetGirder(-1))
			pSangse = pCen->GetSangse();
	// Detail settings not yet given (0) cut the snipes at 35 mm, as the
	// vertical-stiffener detail does, rather than draw a stiffener without one.
	auto snipe = [&](int i) {
		const double r = pSangse ? pSangse->GetScallopRadius(i) : 0.0;
		return r > 0 ? r : sebu_figure::stiff::kScallop;
	};
	v.R1 = snipe(0);
	v.R2 = snipe(1);
	sebu_figure::DrawHStiff(pDom, m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr, v, dScale, bFlag);
}
