// The plan of the girder system and the cross section beside it.

#include "VelmoDraw/sheets/GirderGeneralPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "common/text/StationText.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace GirderGeneralPlan
{
// Points of the girder line between two stations.
constexpr int kSamples = 40;

void Env(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvType(pDom, nElement);
}

// Bx of the girder with the flag between two stations (both included).
std::vector<CPlateBasicIndex*> BxBetween(CPlateGirderApp* pGir, uint64_t dwFlag, double dStt, double dEnd)
{
	std::vector<CPlateBasicIndex*> out;
	if (pGir == nullptr)
		return out;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag); pBx; pBx = finder.GetBxNext())
		if (pBx->GetStation() >= dStt - 1e-6 && pBx->GetStation() <= dEnd + 1e-6)
			out.push_back(pBx);
	return out;
}

double Offset(CPlateGirderApp* pGir) { return pGir ? pGir->m_dGirderCenter : 0.0; }
} // namespace GirderGeneralPlan

CDPoint CGirderGeneralPage::GetPlanPoint(long nG, double dSta) const
{
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	return pGir ? pGir->GetXyGirderDis(dSta) : CDPoint(dSta, 0);
}

double CGirderGeneralPage::DrawPlan(CDavaro* pDom, long nPage)
{
	using namespace GirderGeneralPlan;
	CVelmoDrawStd* pStd = GetStd();
	const double s = pDom->GetScaleDim();
	const long nGir = std::max(1L, GetGirderCount());
	const long nFirst = GetGirderCount() > 0 ? 0 : -1;
	double dStt0 = 0, dEnd0 = 0;
	if (!GetStretchStations(nFirst, nPage, dStt0, dEnd0))
		return 0.0;
	const CDPoint org = GetPlanPoint(nFirst, dStt0);
	const CDPoint end = GetPlanPoint(nFirst, dEnd0);
	const double dAngle = std::atan2(end.y - org.y, end.x - org.x);

	Env(pStd, pDom, 22);
	for (long g = 0; g < nGir; ++g)
	{
		const long nG = nFirst < 0 ? -1 : g;
		double a = 0, b = 0;
		if (!GetStretchStations(nG, nPage, a, b))
			continue;
		CDPointArray pts;
		for (int i = 0; i <= kSamples; ++i)
			pts.Add(GetPlanPoint(nG, a + (b - a) * i / kSamples));
		pDom->Polyline(pts);
	}
	// Cross beams between neighbouring girders.
	Env(pStd, pDom, 25);
	for (long g = 0; g + 1 < GetGirderCount(); ++g)
	{
		double a = 0, b = 0;
		if (!GetStretchStations(g, nPage, a, b))
			continue;
		CPlateGirderApp* pNext = GetGirderOfSheet(g + 1);
		for (CPlateBasicIndex* pBx : BxBetween(GetGirderOfSheet(g), BX_CROSSBEAM_VBRACING, a, b))
		{
			CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pNext);
			const double dNext = pMatch ? pMatch->GetStation() : pBx->GetStation();
			pDom->LineTo(GetPlanPoint(g, pBx->GetStation()), GetPlanPoint(g + 1, dNext));
		}
	}
	// Support lines across the girders, field splices on every girder.
	Env(pStd, pDom, 36);
	const long nLast = GetGirderCount() > 0 ? GetGirderCount() - 1 : -1;
	for (CPlateBasicIndex* pBx : BxBetween(GetGirderOfSheet(nFirst), BX_JIJUM, dStt0, dEnd0))
	{
		const CDPoint p1 = GetPlanPoint(nFirst, pBx->GetStation());
		const CDPoint p2 = GetPlanPoint(nLast, pBx->GetStation());
		const CDPoint d(p2.x - p1.x, p2.y - p1.y);
		pDom->LineTo(p1.x - d.x * 0.1, p1.y - d.y * 0.1, p2.x + d.x * 0.1, p2.y + d.y * 0.1);
	}
	Env(pStd, pDom, 45);
	for (long g = 0; g < nGir; ++g)
	{
		const long nG = nFirst < 0 ? -1 : g;
		double a = 0, b = 0;
		if (!GetStretchStations(nG, nPage, a, b))
			continue;
		for (CPlateBasicIndex* pBx : BxBetween(GetGirderOfSheet(nG), BX_SPLICE, a, b))
		{
			const CDPoint p = GetPlanPoint(nG, pBx->GetStation());
			pDom->LineTo(p.x, p.y - 3 * s, p.x, p.y + 3 * s);
			pDom->TextOut(p.x + 1 * s, p.y + 1 * s, "SP");
		}
	}
	pDom->Move(-org.x, -org.y);
	pDom->Rotate(-dAngle, 0, 0);

	// Chains of the outer girders on their outer sides, in the turned frame
	// (each chain measures along x from its girder's stretch start).
	const CDPoint lastStt = GetPlanPoint(nLast, dStt0);
	const double yLast = -std::sin(dAngle) * (lastStt.x - org.x) + std::cos(dAngle) * (lastStt.y - org.y);
	const BOOL bFirstBelow = yLast > 0;
	{
		CDavaro chains(pDom);
		CVelmoDrawDetailDim dim(pStd, &chains, GetBxSttPage(nFirst, nPage), GetBxEndPage(nFirst, nPage));
		dim.DimTotal(&chains, Opt().m_GeneralDim_PlanUpper, FALSE, bFirstBelow, TRUE);
		*pDom << chains;
	}
	if (nLast != nFirst)
	{
		CDavaro chains(pDom);
		CVelmoDrawDetailDim dim(pStd, &chains, GetBxSttPage(nLast, nPage), GetBxEndPage(nLast, nPage));
		dim.DimTotal(&chains, Opt().m_GeneralDim_PlanLower, FALSE, !bFirstBelow, TRUE);
		chains.Move(0, yLast);
		*pDom << chains;
	}
	if (Opt().m_General_MatchLine)
	{
		// Where the girders go on from the previous page or to the next one.
		CPlateBasicIndex* pStt = GetBxSttPage(nFirst, nPage);
		CPlateBasicIndex* pEnd = GetBxEndPage(nFirst, nPage);
		Env(pStd, pDom, 40);
		const double yLo = std::min(0.0, yLast) - 5 * s, yHi = std::max(0.0, yLast) + 5 * s;
		auto mark = [&](double x, long n) {
			pDom->LineTo(x, yLo, x, yHi);
			CString sText;
			sText.Format("M.L%ld", n);
			pDom->TextCircle(x, yHi + 1.1 * pDom->GetTextHeight(), sText, 0.0, 2);
		};
		if (pStt != nullptr && !pStt->IsState(BX_STT_GIRDER))
			mark(0.0, nPage - 1);
		if (pEnd != nullptr && !pEnd->IsState(BX_END_GIRDER))
			mark(dEnd0 - dStt0, nPage);
	}
	DrawAlignmentPointText(pDom, GetBxSttPage(nFirst, nPage), GetBxEndPage(nFirst, nPage));
	pDom->SetCalcExtRect();
	return pDom->GetExtRect().bottom;
}

void CGirderGeneralPage::DrawAlignmentPointText(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	using namespace GirderGeneralPlan;
	// The stations of the stretch's ends, below the girder line at its two ends.
	const double s = pDom->GetScaleDim();
	Env(GetStd(), pDom, 45);
	pDom->SetTextAlignHorz(0);
	pDom->SetTextAngle(90);
	pDom->SetCalcExtRect();
	const double y = pDom->GetExtRect().top - 2 * s;
	const double dLen = pBxEnd->GetStation() - pBxStt->GetStation();
	pDom->TextOut(0, y - pDom->GetTextWidth(GetStationText(pBxStt->GetStation())), GetStationText(pBxStt->GetStation()));
	pDom->TextOut(dLen, y - pDom->GetTextWidth(GetStationText(pBxEnd->GetStation())), GetStationText(pBxEnd->GetStation()));
	pDom->SetTextAngle(0);
}

// The girders at the stretch's start, cut across; cross beams at mid depth.
void CGirderGeneralPage::DrawFront(CDavaro* pDom, long nPage)
{
	using namespace GirderGeneralPlan;
	const long nFirst = GetGirderCount() > 0 ? 0 : -1;
	double a = 0, b = 0;
	if (!GetStretchStations(nFirst, nPage, a, b))
		return;
	DrawSectionAt(pDom, a + (b - a) / 2, -1);
	if (pDom->GetEttCount() == 0)
		return;
	// The section stands upright beside the plan: mirrored about x = 0 and
	// turned by +90 degrees, the girders' tops on x = 0, each girder level
	// with its line in the plan (the first girder's on y = 0, as the plan
	// draws it).
	pDom->Mirror(0.0, TRUE);
	pDom->Rotate(3.14159265358979323846 / 2, 0, 0);
	CPlateGirderApp* pFirst = GetGirderOfSheet(nFirst);
	const double dOff0 = GirderGeneralPlan::Offset(pFirst);
	pDom->Move(0.0, dOff0);
	const long nLast = GetGirderCount() > 0 ? GetGirderCount() - 1 : -1;
	if (nLast != nFirst)
	{
		// The plan's side of the last girder: the section's girders follow it.
		const CDPoint org = GetPlanPoint(nFirst, a), end = GetPlanPoint(nFirst, b);
		const double dAngle = std::atan2(end.y - org.y, end.x - org.x);
		const CDPoint last = GetPlanPoint(nLast, a);
		const double yPlan = -std::sin(dAngle) * (last.x - org.x) + std::cos(dAngle) * (last.y - org.y);
		const double ySection = dOff0 - GirderGeneralPlan::Offset(GetGirderOfSheet(nLast));
		if (yPlan * ySection < 0)
			pDom->Mirror(0.0, FALSE);
	}
}
