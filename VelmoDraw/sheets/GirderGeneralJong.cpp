// The elevation of the girders and the sections of the sheet's last page.

#include "VelmoDraw/sheets/GirderGeneralPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace GirderGeneralJong
{
constexpr int kSamples = 60;
// Flange width when the girder holds none (a new project).
constexpr double kDefaultFlange = 400.0;
constexpr double kDefaultHeight = 2000.0;

void Env(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvType(pDom, nElement);
}

double Height(CPlateGirderApp* pGir, double dSta)
{
	const double h = pGir ? pGir->GetHeightGirderBySta(dSta) : 0.0;
	return h > 0 ? h : kDefaultHeight;
}

double Flange(CPlateGirderApp* pGir, double dSta, BOOL bUpper)
{
	const double w = pGir ? pGir->GetWidthOnStation(dSta, bUpper) : 0.0;
	return w > 0 ? w : kDefaultFlange;
}
} // namespace GirderGeneralJong

std::vector<long> CGirderGeneralPage::GetJongGirders() const
{
	std::vector<long> arr;
	const long nCount = GetGirderCount();
	if (Opt().m_General_JongGirder == 1)
	{
		for (long g = 0; g < nCount; ++g)
			arr.push_back(g);
		if (arr.empty())
			arr.push_back(-1);
		return arr;
	}
	if (Opt().m_General_JongCenterGir)
		arr.push_back(-1);
	if (Opt().m_General_JongGenGirder)
	{
		// The girder nearest the centre line stands for the girder system.
		long nG = -1;
		double dBest = 1e300;
		for (long g = 0; g < nCount; ++g)
			if (std::fabs(GetGirderOfSheet(g)->m_dGirderCenter) < dBest)
			{
				dBest = std::fabs(GetGirderOfSheet(g)->m_dGirderCenter);
				nG = g;
			}
		if (arr.empty() || nG != -1)
			arr.push_back(nG);
	}
	return arr;
}

void CGirderGeneralPage::DrawJong(CDavaro* pDom, long nPage)
{
	// One elevation per girder of the list, each hung below the previous one
	// without a gap (the first one's top at y = 0).
	double yTop = 0.0;
	BOOL bFirst = TRUE;
	for (long nG : GetJongGirders())
	{
		CDavaro one(pDom);
		DrawJongGirder(&one, nG, nPage);
		one.SetCalcExtRect();
		if (one.GetEttCount() == 0)
			continue;
		const CDRect r = one.GetExtRect();
		if (!bFirst)
			one.Move(0.0, yTop - r.bottom);
		one.SetCalcExtRect();
		yTop = one.GetExtRect().top;
		bFirst = FALSE;
		*pDom << one;
	}
}

void CGirderGeneralPage::DrawJongGirder(CDavaro* pDom, long nG, long nPage)
{
	using namespace GirderGeneralJong;
	CVelmoDrawStd* pStd = GetStd();
	const double s = pDom->GetScaleDim();
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	double a = 0, b = 0;
	if (pGir == nullptr || !GetStretchStations(nG, nPage, a, b))
		return;
	Env(pStd, pDom, 22);
	CDPointArray lower;
	for (int i = 0; i <= kSamples; ++i)
	{
		const double sta = a + (b - a) * i / kSamples;
		lower.Add(CDPoint(sta - a, -Height(pGir, sta)));
	}
	pDom->LineTo(0, 0, b - a, 0);
	pDom->Polyline(lower);
	pDom->LineTo(0, 0, 0, lower[0].y);
	pDom->LineTo(b - a, 0, b - a, lower[lower.GetSize() - 1].y);

	CPlateBxFinder finder(pGir);
	Env(pStd, pDom, 25);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		if (pBx->GetStation() > a && pBx->GetStation() < b)
			pDom->LineTo(pBx->GetStation() - a, 0, pBx->GetStation() - a, -Height(pGir, pBx->GetStation()));
	Env(pStd, pDom, 45);
	pDom->SetTextAlignHorz(6);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUM); pBx; pBx = finder.GetBxNext())
		if (pBx->GetStation() >= a && pBx->GetStation() <= b)
			pDom->Triangle(pBx->GetStation() - a, -Height(pGir, pBx->GetStation()), 0.0, 0);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
		if (pBx->GetStation() > a && pBx->GetStation() < b)
		{
			const double x = pBx->GetStation() - a;
			pDom->LineTo(x, 3 * s, x, -Height(pGir, pBx->GetStation()) - 3 * s);
			pDom->TextOut(x, 5 * s, "SP");
		}
	pDom->SetTextAlignHorz(0);
	// The chains the options ask for, above and below the girder.
	CVelmoDrawDetailDim dim(pStd, pDom, GetBxSttPage(nG, nPage), GetBxEndPage(nG, nPage));
	dim.DimTotal(pDom, Opt().m_GeneralDim_JongUpper, TRUE, FALSE, FALSE);
	dim.DimTotal(pDom, Opt().m_GeneralDim_JongLower, FALSE, FALSE, FALSE);
	dim.DimJongSectionMark(pDom, GetBxSttPage(nG, nPage), GetBxEndPage(nG, nPage), TRUE, 0.0,
	                       Opt().m_General_NarrowSectionMark);
	dim.DimTextJongTotal(pDom, GetBxSttPage(nG, nPage), GetBxEndPage(nG, nPage), Opt().m_General_ForceText,
	                     Opt().m_General_ForceTextLow, Opt().m_General_JewonFlags, Opt().m_General_Byundan);
	if (Opt().m_General_MatchLine)
		dim.DimDetailMLMarkJong(pDom, nPage - 1);
}

void CGirderGeneralPage::DrawSectionAt(CDavaro* pDom, double dSta, long nKind)
{
	using namespace GirderGeneralJong;
	CVelmoDrawStd* pStd = GetStd();
	const double s = pDom->GetScaleDim();
	const long nGir = std::max(1L, GetGirderCount());
	const long nFirst = GetGirderCount() > 0 ? 0 : -1;
	std::vector<double> xs, hs;
	Env(pStd, pDom, 22);
	for (long g = 0; g < nGir; ++g)
	{
		CPlateGirderApp* pGir = GetGirderOfSheet(nFirst < 0 ? -1 : g);
		const double x = pGir ? pGir->m_dGirderCenter : 0.0;
		const double h = Height(pGir, dSta);
		const double wu = Flange(pGir, dSta, TRUE), wl = Flange(pGir, dSta, FALSE);
		pDom->LineTo(x - wu / 2, 0, x + wu / 2, 0);
		pDom->LineTo(x, 0, x, -h);
		pDom->LineTo(x - wl / 2, -h, x + wl / 2, -h);
		xs.push_back(x);
		hs.push_back(h);
	}
	Env(pStd, pDom, 25);
	for (size_t g = 0; g + 1 < xs.size(); ++g)
	{
		const double h = std::min(hs[g], hs[g + 1]);
		if (nKind == 0 || nKind == 1)
		{
			// Support cross beams are nearly as deep as the girders, distribution beams half.
			const double d = nKind == 0 ? h * 0.8 : h * 0.5;
			const double yt = -(h - d) / 2;
			pDom->Rectangle(xs[g], yt - d, xs[g + 1], yt);
		}
		else if (nKind == 2)
		{
			pDom->LineTo(xs[g], -0.1 * h, xs[g + 1], -0.1 * h);
			pDom->LineTo(xs[g], -0.9 * h, xs[g + 1], -0.9 * h);
			pDom->LineTo(xs[g], -0.1 * h, xs[g + 1], -0.9 * h);
			pDom->LineTo(xs[g], -0.9 * h, xs[g + 1], -0.1 * h);
		}
	}
	if (xs.size() > 1)
	{
		double hMax = 0;
		for (double h : hs)
			hMax = std::max(hMax, h);
		Env(pStd, pDom, 40);
		pDom->SetDirection("BOTTOM");
		pDom->DimMoveTo(xs.front(), -hMax - 10 * s, 0);
		for (size_t g = 1; g < xs.size(); ++g)
			pDom->DimLineTo(xs[g] - xs[g - 1], 0);
	}
}

BOOL CGirderGeneralPage::DrawSection(CDavaro* pDom, long nKind)
{
	CPlateGirderApp* pGir = GetGirderOfSheet(GetGirderCount() > 0 ? 0 : -1);
	if (pGir == nullptr)
		return FALSE;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
	{
		CSection* pSec = pBx->GetSection();
		const BOOL bVBracing = pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_VBRACING;
		BOOL bFit = FALSE;
		switch (nKind)
		{
		case 0: bFit = !bVBracing && pBx->IsState(BX_JIJUM); break;
		case 1: bFit = !bVBracing && !pBx->IsState(BX_JIJUM); break;
		default: bFit = bVBracing; break;
		}
		if (bFit)
		{
			DrawSectionAt(pDom, pBx->GetStation(), nKind);
			return TRUE;
		}
	}
	// A bridge whose cross beams are not yet entered still shows the two
	// cross-beam sections at the girder's first point; a vertical bracing
	// is drawn only where one exists.
	if (nKind == 2)
		return FALSE;
	CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_STT_GIRDER);
	DrawSectionAt(pDom, pFirst ? pFirst->GetStation() : 0.0, nKind);
	return TRUE;
}
