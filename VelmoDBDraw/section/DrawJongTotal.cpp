// The elevation of all girders as the girder layout steps show it until
// the girder elevation work draws the members: each girder's top and
// bottom line, one girder below the other.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace DrawJongTotalParts
{
// Stations of an outline at most this far apart (mm), and the gap between
// the girders' outlines (girder heights).
constexpr double kTotalStep = 500.0;
constexpr double kGapHeights = 2.5;
const char* const kJongCursorLayer = "CURSOR";

// The y of girder nG's top at a station, girders stacked from the centre
// line (nG = -1) downwards; heights at least 1 mm.
double JongTotalTopOf(const CPlateGirderApp* pGir, long nG, double dSta, double dRowHeight)
{
	(void)dSta;
	(void)pGir;
	return -(nG + 1) * dRowHeight;
}

double JongTotalRowHeight(CDararIzidurApp* pBridge)
{
	double h = 1.0;
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		h = std::max(h, pBridge->GetGirder(g)->GetHeightMaxByJijum());
	return h * kGapHeights;
}
}
using namespace DrawJongTotalParts;

void CVelmoDrawJong::DrawJongGirderTotal(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const double dRow = JongTotalRowHeight(pBridge);
	const double dBase = pBridge->m_dStationBridgeStt;
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
	{
		const CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double s0 = pGir->GetStationStt(), s1 = pGir->GetStationEnd();
		if (!(s1 > s0))
			continue;
		const long n = std::max(1L, (long)std::ceil((s1 - s0) / kTotalStep));
		CDPoint prevTop, prevBottom;
		for (long i = 0; i <= n; ++i)
		{
			const double s = s0 + (s1 - s0) * i / n;
			const CDPoint t(s - dBase, JongTotalTopOf(pGir, g, s, dRow));
			const CDPoint b(s - dBase, t.y - std::max(1.0, pGir->GetHeightGirderBySta(s)));
			if (i == 0)
				pDom->LineTo(t, b);
			else
			{
				pDom->LineTo(prevTop, t);
				pDom->LineTo(prevBottom, b);
			}
			prevTop = t;
			prevBottom = b;
		}
		pDom->LineTo(prevTop, prevBottom);
	}
}

void CVelmoDrawJong::SetCursorPosition(long nG, double dSttSta, double dEndSta, CDavaro* pDom, BOOL bMake,
                                       double dSize, long nKind, long nLast)
{
	(void)bMake;
	(void)dSize;
	(void)nKind;
	(void)nLast;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || nG < -1 || nG >= pBridge->GetGirdersu())
		return;
	const CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	const double dRow = JongTotalRowHeight(pBridge);
	const double dBase = pBridge->m_dStationBridgeStt;
	const CString sOldLayer = pDom->GetsLayer();
	pDom->SetLayer(kJongCursorLayer);
	pDom->LineTo(CDPoint(dSttSta - dBase, JongTotalTopOf(pGir, nG, dSttSta, dRow)),
	             CDPoint(dEndSta - dBase, JongTotalTopOf(pGir, nG, dEndSta, dRow)));
	pDom->SetLayer(sOldLayer);
}
