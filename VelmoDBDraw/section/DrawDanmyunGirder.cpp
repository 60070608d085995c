// The cross-section drawer: the rule that finds the section's Bx on every
// girder, and the girder's I-section with its restraint concrete.
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

using namespace danmyun_common;

namespace danmyun_girder
{
// Detail types of a member set that match by cross beam.
bool IsCrossFrame(const CSection* pSec) { return pSec->GetenDetType() == 0 || pSec->GetenDetType() == 1; }

// A closed rectangle traced as four lines from its first corner.
void GirderBox(CDavaro* pDom, double x0, double y0, double x1, double y1)
{
	pDom->MoveTo(x0, y0);
	pDom->LineTo(x1, y0);
	pDom->LineTo(x1, y1);
	pDom->LineTo(x0, y1);
	pDom->LineTo(x0, y0);
}

// One lettered dimension: a chain start with no text and one element.
enum class GirderDimKind
{
	Plain,
	Over
};
void GirderDim(CDavaro* pDom, const char* sDir, double x, double y, GirderDimKind k, double dLen, const char* sText)
{
	if (sDir != nullptr)
		pDom->SetDirection(sDir);
	pDom->DimMoveTo(x, y, 0, CString(), 0, 1);
	if (k == GirderDimKind::Plain)
		pDom->DimLineTo(dLen, 0, sText, 1);
	else
		pDom->DimLineToOver(dLen, 0, sText, 1);
}
// The TU deck data's restraint-concrete rebar records and the vertical
// reference offset of their figure.
long BindConcRebarCount(const CRimvoDataTU* pDeckTU) { return (long)pDeckTU->m_arrRebarBindConc.GetSize(); }
double BindConcRebarBaseY(const CRimvoDataTU* pDeckTU) { return pDeckTU->m_dRebarBindConcOffsetY; }
}  // namespace danmyun_girder
using namespace danmyun_girder;

CPlateBasicIndex* CVelmoDrawDanmyun::GetBxMatchSection(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const
{
	if (pBx == nullptr || pGir == nullptr)
		return nullptr;
	if (const CSection* pSec = pBx->GetSection())
	{
		const CPlateGirderApp* pOwn = pBx->GetGirder();
		return IsCrossFrame(pSec) ? pOwn->GetBxMatchByCrossBeam(pBx, pGir) : pOwn->GetBxMatchByVStiff(pBx, pGir);
	}
	for (uint64_t dwFlag : {BX_STT_SLAB, BX_END_SLAB})
		if (pBx->IsState(dwFlag))
		{
			CPlateBxFinder finder(pGir);
			return finder.GetBxFirst(dwFlag, nullptr, nullptr, TRUE, TRUE);
		}
	return nullptr;
}

void CVelmoDrawDanmyun::DrawGirderAllOnBx(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetSection() == nullptr)
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	const CSection* pSec = pBx->GetSection();
	const CPlateGirderApp* pOwn = pBx->GetGirder();
	for (long g = 0; g < pBridge->GetQtyGirder(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBasicIndex* pMatch = pGir == pOwn ? pBx
		                           : IsCrossFrame(pSec) ? pOwn->GetBxMatchByCrossBeam(pBx, pGir)
		                                                : pOwn->GetBxMatchByVStiff(pBx, pGir);
		if (pMatch != nullptr)
			DrawGirderOnBx(&dom, pMatch, 0, 0);
	}
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawGirderOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail, long nType)
{
	const CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || pGir == nullptr)
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	CDPoint A[kDanHunchPoints];
	pGir->GetHunchXyDom(pBx, A, 1, 0, 0);
	const DanmyunGirderSection s = DanmyunSectionAt(pBx);
	const double xc = (A[1].x + A[2].x) / 2, yt = (A[1].y + A[2].y) / 2;
	const double yb = yt - s.H, yf = yb - s.Tl;
	GirderBox(&dom, xc - s.Wu / 2, yt, xc + s.Wu / 2, yt + s.Tu);
	GirderBox(&dom, xc - s.Tw / 2, yt, xc + s.Tw / 2, yb);
	GirderBox(&dom, xc - s.Wl / 2, yb, xc + s.Wl / 2, yf);
	if (nDetail)
	{
		// Sole plate, half the lower flange wide and three thicknesses deep,
		// and the bearing's filled triangle under it.
		const double ys = yf - 3 * s.Tl;
		GirderBox(&dom, xc - s.Wl / 4, yf, xc + s.Wl / 4, ys);
		dom.Solid(xc, ys, xc - 2 * s.Tl, ys - 2 * s.Tl, xc + 2 * s.Tl, ys - 2 * s.Tl, xc, ys);
		if (nType == 0)
		{
			const double yh = yt - s.H / 2 + s.H / 7;
			GirderBox(&dom, xc - s.Wu / 2, yh, xc - s.Tw / 2, yh - s.Tu);
			GirderBox(&dom, xc + s.Tw / 2, yh, xc + s.Wu / 2, yh - s.Tu);
			DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
			GirderDim(&dom, "TOP", xc - s.Wu / 2, yt + s.Tu, GirderDimKind::Plain, s.Wu, "WU");
			GirderDim(&dom, nullptr, xc - s.Tw / 2, yt - s.H / 3, GirderDimKind::Over, s.Tw, "T");
			GirderDim(&dom, "LEFT", xc - s.Wu / 2, yb, GirderDimKind::Plain, s.H, "H");
			GirderDim(&dom, "BOTTOM", xc - s.Wl / 2, yf, GirderDimKind::Plain, s.Wl, "WL");
			GirderDim(&dom, nullptr, xc + s.Tw / 2, yh - s.Tu, GirderDimKind::Plain, s.Wu / 2 - s.Tw / 2, "WH");
			GirderDim(&dom, "RIGHT", xc + s.Wu / 2, yt, GirderDimKind::Over, s.Tu, "TU");
			GirderDim(&dom, nullptr, xc + s.Wl / 2, yf, GirderDimKind::Over, s.Tl, "TL");
			GirderDim(&dom, nullptr, xc + s.Wu / 2, yh - s.Tu, GirderDimKind::Over, s.Tu, "TH");
			dom.SetDirection("TOP");
			const double w = dom.GetTextWidth("WP*T*LP", 0);
			dom.GiSiArrowExtend(xc + s.Wl / 4, yf, w, w, 1, "SOLE PLATE", "WP*T*LP", 0);
		}
		else if (nType == 1 || nType == 2)
		{
			const double r = s.Wu / 6;
			const double tw2 = s.Tw / 2;
			if (nType == 1)
			{
				dom.LineTo(xc - s.Wu / 2 + r, yt, xc - s.Wu / 2 + r, yb);
				dom.LineTo(xc + s.Wu / 2 - r, yt, xc + s.Wu / 2 - r, yb);
				dom.Arc(xc - tw2, yt, tw2, 180, 90);
				dom.Arc(xc + tw2, yt, tw2, 0, -90);
				dom.Arc(xc - tw2, yb, tw2, 180, -90);
				dom.Arc(xc + tw2, yb, tw2, 0, 90);
			}
			else
			{
				const double d = s.Wu / 2 - r - s.Tw;
				dom.LineTo(xc - s.Wu / 2 + r, yt, xc - s.Wu / 2 + r, yb + d);
				dom.LineTo(xc - s.Wu / 2 + r, yb + d, xc - s.Tw, yb);
				dom.LineTo(xc + s.Wu / 2 - r, yt, xc + s.Wu / 2 - r, yb + d);
				dom.LineTo(xc + s.Wu / 2 - r, yb + d, xc + s.Tw, yb);
				dom.Arc(xc - tw2, yt, tw2, 180, 90);
				dom.Arc(xc + tw2, yt, tw2, 0, -90);
				DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
				GirderDim(&dom, "RIGHT", xc + s.Wu / 2 - r, yb, GirderDimKind::Plain, d, "H2");
			}
			DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
			const double wv = s.Wu / 2 - tw2 - r;
			GirderDim(&dom, "LEFT", xc - s.Wu / 2, yb, GirderDimKind::Plain, s.H, "HV");
			GirderDim(&dom, "BOTTOM", xc - s.Wu / 2 + r, yt - s.H / 3, GirderDimKind::Plain, wv, "WV");
			GirderDim(&dom, nullptr, xc + tw2, yt - s.H / 3, GirderDimKind::Plain, wv, "WV");
		}
	}
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawGirderBindConc(CDavaro* pDom, CPlateBasicIndex* pBx, int bRebar)
{
	CDrawDBBaseRebarTU rebar(m_pDataManage);
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	const CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pGir == nullptr || !pBridge->IsTUGir())
		return;
	CDPoint A[kDanHunchPoints];
	pGir->GetHunchXyDom(pBx, A, 0, 0, 1);
	const double Hc = girder_deck::GetTUConcrete(pBridge).h;
	const double tw = DanmyunPlateThick(pBx, kDanRowWeb);
	const double yc = A[2].y - Hc;
	const double xc = (A[1].x + A[2].x) / 2;
	const CDPoint bl(A[1].x, yc), br(A[2].x, yc);
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.LineTo(bl, CDPoint(xc - tw / 2, yc));
	dom.LineTo(br, CDPoint(xc + tw / 2, yc));
	dom.LineTo(bl, A[1]);
	dom.LineTo(A[1], A[2]);
	dom.LineTo(A[2], br);
	*pDom << dom;
	const CRimvoDataTU* pDeckTU = m_pDataManage->GetDeckDataTU();
	if (!bRebar || pDeckTU == nullptr || BindConcRebarCount(pDeckTU) == 0)
		return;
	rebar.DrawBincConcRebarAtCross(&dom, pBx, 1);
	dom.SetCalcExtRect();
	const CDRect rt = dom.GetExtRect();
	dom.Move(0.0, BindConcRebarBaseY(pDeckTU) - rt.top + yc);
	*pDom << dom;
}
