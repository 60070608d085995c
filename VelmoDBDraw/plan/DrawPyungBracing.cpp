// Horizontal bracing in plan: the centre lines of the bracing members in
// the panels between two neighbouring girders.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoDBDraw/crossmember/DrawHBracing.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/SlabApp.h"

#include <Trasso/LineInfoApp.h>

#include <Davaro/Davaro.h>

#include <limits>
#include <vector>

namespace DrawPyungBracingHelpers
{
constexpr double kThickWidth = 200.0;
constexpr long kCenterElement = 36;
constexpr long kCenterLType = 3;

CDPoint GirderPoint(CPlateBasicIndex* pBx)
{
	return pBx->GetGirder()->GetXyGirderDis(pBx->GetStation(), 0.0, draw_pyung::Square());
}

// The girder right of the Bx's girder, or null on the last one.
CPlateGirderApp* RightGirder(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx)
{
	if (pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return nullptr;
	const long g = pBx->GetGirder()->GetNumberGirder();
	return g >= 0 && g + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(g + 1) : nullptr;
}

// The path of a panel's bracing by type, as the single lines and the
// polyline of the thick mark take it: lines are pairs of points.  Empty
// when the type draws nothing or a needed Bx is missing.  The two panel-end
// points need only the matched Bx, not the apex of a V.
struct PanelPath
{
	std::vector<std::pair<CDPoint, CDPoint>> lines;
	std::vector<CDPoint> poly;
	long nType = 0;
	bool bEnds = false;
	CDPoint p1, p2;
};

PanelPath PathOf(CDararIzidurApp* pBridge, CPlateBasicIndex* S, CPlateBasicIndex* E)
{
	PanelPath path;
	CBracing* pBr = S != nullptr ? S->GetBracing() : nullptr;
	CPlateGirderApp* pRight = RightGirder(pBridge, S);
	if (E == nullptr || pBr == nullptr || pRight == nullptr)
		return path;
	path.nType = pBr->GetType();
	CPlateBasicIndex* S2 = S->GetBxMatchByCrossBeam(pRight, 0);
	CPlateBasicIndex* E2 = E->GetBxMatchByCrossBeam(pRight, 0);
	const auto apex = [](CPlateBasicIndex* a, CPlateBasicIndex* b) -> CPlateBasicIndex* {
		return a->GetGirder()->GetBxByStation((a->GetStation() + b->GetStation()) / 2.0, BX_HBRACINGGUSSET);
	};
	switch (path.nType)
	{
	case CBracing::TYPE_INVERTED_V:
		if (S2 != nullptr && E2 != nullptr)
		{
			path.bEnds = true;
			path.p1 = GirderPoint(S2);
			path.p2 = GirderPoint(E2);
			if (CPlateBasicIndex* m = apex(S, E))
			{
				path.lines = {{path.p1, GirderPoint(m)}, {GirderPoint(m), path.p2}};
				path.poly = {path.p1, GirderPoint(m), path.p2};
			}
		}
		break;
	case CBracing::TYPE_V:
		if (S2 != nullptr && E2 != nullptr)
		{
			path.bEnds = true;
			path.p1 = GirderPoint(S);
			path.p2 = GirderPoint(E);
			if (CPlateBasicIndex* m = apex(S2, E2))
			{
				path.lines = {{path.p1, GirderPoint(m)}, {GirderPoint(m), path.p2}};
				path.poly = {path.p1, GirderPoint(m), path.p2};
			}
		}
		break;
	case CBracing::TYPE_X:
		if (S2 != nullptr && E2 != nullptr)
		{
			path.lines = {{GirderPoint(S), GirderPoint(E2)}, {GirderPoint(E), GirderPoint(S2)}};
			path.bEnds = true;
			path.p1 = GirderPoint(S);
			path.p2 = GirderPoint(E);
		}
		break;
	case CBracing::TYPE_DIAGONAL_LEFT:
		if (E2 != nullptr)
		{
			path.lines = {{GirderPoint(S), GirderPoint(E2)}};
			path.poly = {GirderPoint(S), GirderPoint(E2)};
			path.bEnds = true;
			path.p1 = path.poly[0];
			path.p2 = path.poly[1];
		}
		break;
	case CBracing::TYPE_DIAGONAL_RIGHT:
		if (S2 != nullptr)
		{
			path.lines = {{GirderPoint(S2), GirderPoint(E)}};
			path.poly = {GirderPoint(S2), GirderPoint(E)};
			path.bEnds = true;
			path.p1 = path.poly[0];
			path.p2 = path.poly[1];
		}
		break;
	default: break;
	}
	return path;
}
}  // namespace DrawPyungBracingHelpers

void CVelmoDrawPyung::DrawHBracingCLOnBx(CDavaro* pDom, CPlateBasicIndex* pBxS, CPlateBasicIndex* pBxE, int bThick)
{
	using namespace DrawPyungBracingHelpers;
	if (pDom == nullptr || pBxE == nullptr || pBxS == nullptr)
		return;
	const PanelPath path = PathOf(draw_pyung::BridgeOf(m_pDataManage), pBxS, pBxE);
	CDavaro dom(pDom);
	for (const auto& l : path.lines)
		dom.LineTo(l.first.x, l.first.y, l.second.x, l.second.y, -1);
	if (bThick && path.nType != CBracing::TYPE_X && path.poly.size() >= 2)
	{
		dom.SetPLineThick(kThickWidth);
		dom.PMoveTo(path.poly[0]);
		for (size_t i = 1; i < path.poly.size(); ++i)
			dom.PLineTo(path.poly[i]);
		dom.PLineEnd();
	}
	*pDom << dom;
}

void CVelmoDrawPyung::GetPointHBracingCLOnBx(CPlateBasicIndex* pBxS, CPlateBasicIndex* pBxE, CDPoint& p1,
                                             CDPoint& p2)
{
	using namespace DrawPyungBracingHelpers;
	const PanelPath path = PathOf(draw_pyung::BridgeOf(m_pDataManage), pBxS, pBxE);
	if (!path.bEnds)
		return;
	p1 = path.p1;
	p2 = path.p2;
}

void CVelmoDrawPyung::DrawHBracingCLTotalGirder(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// Every panel of every bay: the largest even position bounds them all.
	DrawHBracingCLGirder(pDom, 0, pBridge->GetGirdersu(), 0, std::numeric_limits<long>::max() - 1);
}

void CVelmoDrawPyung::DrawHBracingCLGirder(CDavaro* pDom, long nGirStt, long nGirEnd, long nPosStt, long nPosEnd)
{
	using namespace DrawPyungBracingHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// Positions count two per panel: an odd bound takes its whole panel.
	if (nPosStt % 2 != 0)
		--nPosStt;
	if (nPosEnd % 2 != 0)
		++nPosEnd;
	CDavaro dom(pDom);
	draw_pyung::SetLType(m_pDataManage, &dom, kCenterLType);
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		if (g < nGirStt || g >= nGirEnd)
			continue;
		CPlateBxFinder finder(pBridge->GetGirder(g));
		CPlateBasicIndex* pLast = finder.GetBxLast(BX_CROSSBEAM_VBRACING);
		CPlateBasicIndex* S = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
		for (long k = 0; S != nullptr && pLast != nullptr; k += 2)
		{
			CPlateBasicIndex* E = S->GetBxNext(BX_CROSSBEAM_VBRACING, 2);
			if (E == nullptr)
				break;
			if (nPosStt <= k && k < nPosEnd)
			{
				DrawHBracingCLOnBx(&dom, S, E, 0);
				if (E->GetStation() >= pLast->GetStation())
					break;
			}
			S = E;
		}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawHBracingCLWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo,
                                             int bThick)
{
	using namespace DrawPyungBracingHelpers;
	if (pDom == nullptr || pBxFrom == nullptr || pBxFrom->GetGirder() == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	CPlateBxFinder finder(pBxFrom->GetGirder());
	CPlateBasicIndex* S = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxFrom, pBxTo, TRUE, TRUE);
	const double dTo = pBxTo != nullptr ? pBxTo->GetStation() : 1e300;
	while (S != nullptr)
	{
		CPlateBasicIndex* E = S->GetBxNext(BX_CROSSBEAM_VBRACING, 2);
		if (E == nullptr)
			break;
		DrawHBracingCLOnBx(&dom, S, E, bThick);
		if (E->GetStation() >= dTo)
			break;
		S = E;
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawHBracingSpliceWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo,
                                                 int nUnused1, long nUnused2)
{
	(void)nUnused1, (void)nUnused2;
	if (pDom == nullptr || pBxFrom == nullptr || pBxFrom->GetGirder() == nullptr)
		return;
	CVelmoDrawHBracing hbr(m_pDataManage);
	CDavaro dom(pDom);
	CPlateBxFinder finder(pBxFrom->GetGirder());
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_HBRACINGGUSSET, pBxFrom, pBxTo, TRUE, TRUE); p;
	     p = finder.GetBxNext())
		hbr.DrawHGussetOnHGussetBx(&dom, p, 0, 0, 0, 0, 0, 0, 0, 0, 0);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawHBracingBeamWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo,
                                               int nMode, int bTrim)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxFrom == nullptr || pBxFrom->GetGirder() == nullptr)
		return;
	CVelmoDrawHBracing hbr(m_pDataManage);
	CLineInfoApp* pLine = m_pDataManage->GetLineInfoApp();
	const CSlabApp* pL = pBridge->GetSlabLeft();
	const CSlabApp* pR = pBridge->GetSlabRight();
	CDavaro dom(pDom);
	CPlateBxFinder finder(pBxFrom->GetGirder());
	CPlateBasicIndex* S = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxFrom, pBxTo, TRUE, TRUE);
	const double dTo = pBxTo != nullptr ? pBxTo->GetStation() : 1e300;
	while (S != nullptr)
	{
		CDavaro panel(&dom);
		hbr.DrawBeamOnBracingPos(&panel, S, nMode);
		if (bTrim && pLine != nullptr && pL != nullptr && pR != nullptr)
		{
			// Cut at the slab centre line: the members right of it stay
			// (the half where the lower flanges are shown).
			const double sta = S->GetStation();
			const CDPoint c = (pLine->GetXyLineDis(sta, pL->m_dGirderCenter) +
			                   pLine->GetXyLineDis(sta, pR->m_dGirderCenter)) /
			                  2.0;
			const CDPoint d = pLine->GetAngleAzimuth(sta);
			panel.TrimByLineOnSide(c - d * 10000.0, c + d * 10000.0, -1, 1);
		}
		dom << panel;
		CPlateBasicIndex* E = S->GetBxNext(BX_CROSSBEAM_VBRACING, 2);
		if (E == nullptr || E->GetStation() >= dTo)
			break;
		S = E;
	}
	*pDom << dom;
}
