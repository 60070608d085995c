// The least forms of the whole-plan composition, the cursor mark and the
// horizontal-bracing centre lines that the input steps call until their
// own work replaces them.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <algorithm>

namespace DrawPyungInputHelpers
{
// Chords of the girder centre lines in plan (mm).
constexpr double kChord = 1000.0;
// Layer of the cursor marks (the view clears it with the cursor).
const char* const kCursorLayer = "CURSOR";

void GirderLine(CDavaro* pDom, const CPlateGirderApp* pGir, double dStt, double dEnd)
{
	if (dEnd <= dStt)
		return;
	const long n = std::max(1L, (long)((dEnd - dStt) / kChord));
	pDom->MoveTo(pGir->GetXyGirderDis(dStt));
	for (long i = 1; i <= n; ++i)
		pDom->LineTo(pGir->GetXyGirderDis(i == n ? dEnd : dStt + (dEnd - dStt) * i / n));
}
}  // namespace DrawPyungInputHelpers

void CVelmoDrawPyung::DrawPyung(CDavaro* pDom, long nMode, BOOL bFlag)
{
	(void)nMode;
	(void)bFlag;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
		CPlateBxFinder finderEnd(pGir);
		CPlateBasicIndex* pEnd = finderEnd.GetBxFirst(BX_END_GIRDER);
		if (pStt != nullptr && pEnd != nullptr)
			DrawPyungInputHelpers::GirderLine(pDom, pGir, pStt->GetStation(), pEnd->GetStation());
	}
	CPlateGirderApp* pFirst = pBridge->GetGirder(0);
	CPlateGirderApp* pLast = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	for (long nJ = 0; nJ <= pBridge->m_nQtyJigan; ++nJ)
	{
		CPlateBasicIndex* pBx1 = pFirst->GetBxOnJijum(nJ);
		CPlateBasicIndex* pBx2 = pLast->GetBxOnJijum(nJ);
		if (pBx1 != nullptr && pBx2 != nullptr)
			pDom->LineTo(pFirst->GetXyGirderDis(pBx1->GetStation()), pLast->GetXyGirderDis(pBx2->GetStation()));
	}
}

void CVelmoDrawPyung::DrawSlabOfBridge(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	CPlateBasicIndex* pBx[4] = {};
	if (pBridge != nullptr && pBridge->GetGirdersu() > 0)
	{
		CPlateGirderApp* pGir[2] = {pBridge->GetGirder(0), pBridge->GetGirder(pBridge->GetGirdersu() - 1)};
		for (int i = 0; i < 2; ++i)
		{
			CPlateBxFinder f1(pGir[i]), f2(pGir[i]);
			pBx[2 * i] = f1.GetBxFirst(BX_STT_GIRDER);
			pBx[2 * i + 1] = f2.GetBxFirst(BX_END_GIRDER);
		}
	}
	if (pBx[0] && pBx[1] && pBx[2] && pBx[3])
		DrawSlabByBx(pDom, pBx[0], pBx[1], pBx[2], pBx[3]);
	else
		DrawSlabVirtual(pDom);
}

void CVelmoDrawPyung::SetCursorPosition(long nG, double dSttSta, double dEndSta, CDavaro* pDom, BOOL bMake,
                                        double dSize, long nKind, long nLast)
{
	(void)bMake;
	(void)dSize;
	(void)nKind;
	(void)nLast;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return;
	pDom->DeleteCursor();
	const CString sOldLayer = pDom->GetsLayer();
	pDom->SetLayer(DrawPyungInputHelpers::kCursorLayer);
	pDom->LineTo(pGir->GetXyGirderDis(dSttSta), pGir->GetXyGirderDis(dEndSta));
	pDom->SetLayer(sOldLayer);
}
