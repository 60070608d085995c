// The preview of the other-bars step: the details of the two shear-bar
// sets, the drain-hole bars and three views of the spacer, each built in a
// working drawing and moved into place in paper units.
#include "Entravo/deckrebar/DeckEtcRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoDBDraw/deckrebar/DrawSpacer.h"
#include "VelmoDBDraw/deckrebar/DrawSupportRFBar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include <Davaro/Davaro.h>

namespace
{
// Dimension scale of the view and of the spacer's front and plan views.
constexpr double kEtcViewScale = 40.0;
constexpr double kEtcSpacerScale = 20.0;
// The detail circle's reach handed to the support-bar drawer.
constexpr double kEtcDetailReach = 1500.0;

void AddEtcTitle(CDataManage* pData, CDavaro& work, double dScale, const char* pszTitle)
{
	work.SetCalcExtRect();
	CVelmoDrawStandard drawStd(pData);
	drawStd.AddTitleOnDom(&work, dScale, work.GetExtRect(), pszTitle, 1, 0, 0, 0, CString(), 3, 0);
}
}  // namespace

void CDeckEtcRebarDlg::DrawShearDetail(CDavaro* pView, CDavaro& work, int nSet)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CDrawSupportRFBar drawer(pData);
	drawer.DrawRebar(&work, nSet);
	drawer.DimRebar(&work, nSet);
	if (CDeckStepCommon::IsShowMark(m_pStd))
		drawer.MarkRebar(&work, nSet);
	drawer.DrawDetailCircle(&work, nSet);
	drawer.DrawDetailCircleText(&work, nSet, nSet == 0 ? "상세 A" : "상세 B");
	drawer.DrawDetail(&work, nSet, kEtcDetailReach);
	AddEtcTitle(pData, work, kEtcViewScale, nSet == 0 ? "단지점부 보강철근" : "중간지점부 보강철근");
	if (nSet == 0)
		work.Move(work.Always(50.0), work.Always(150.0));
	else
		work.Move(work.Always(200.0), work.Always(150.0));
	*pView << work;
}

void CDeckEtcRebarDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	CRimvoData* pDeck = Deck();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	if (pView == nullptr || pDeck == nullptr || pData == nullptr)
		return;
	pView->SetScaleDim(kEtcViewScale);
	CDavaro work(pView);
	pView->ClearEtt(TRUE, FALSE);
	const BOOL bMark = CDeckStepCommon::IsShowMark(m_pStd);

	if (pDeck->m_bInstallShearBar)
	{
		if (pDeck->m_SupportRFBarSetDan.GetSize() > 0)
			DrawShearDetail(pView, work, 0);
		// A one-span bridge has no intermediate support, whatever the set holds.
		CDararIzidurApp* pBridge = Bridge();
		if (pBridge != nullptr && pBridge->m_nQtyJigan > 1 && pDeck->m_SupportRFBarSetCen.GetSize() > 0)
			DrawShearDetail(pView, work, 1);
	}

	if (pDeck->m_bInstallWaterHoleBar)
	{
		CDeckStepCommon::DrawWaterHoleRebar(pData, pDeck->m_nTypeWaterHole, &work, bMark);
		AddEtcTitle(pData, work, kEtcViewScale, "배수구 보강철근");
		work.Move(work.Always(80.0), work.Always(30.0));
		*pView << work;
	}

	// The spacer: front and plan at a larger scale, brought back to the
	// view's, and the placement in one cell of the mesh.
	CDrawSpacer spacer(pData);
	const double dViewScale = pView->GetScaleDim();
	work.SetScaleDim(kEtcSpacerScale);
	spacer.DrawFrontRebar(&work);
	spacer.DimFrontRebar(&work, TRUE);
	if (bMark)
		spacer.MarkRebar(&work);
	work.RedrawByScale(dViewScale / kEtcSpacerScale);
	work.Move(work.Always(400.0), work.Always(40.0));
	work.SetCalcExtRect();
	const CDRect rcFront = work.GetExtRect();
	work.SetScaleDim(dViewScale);
	CVelmoDrawStandard drawStd(pData);
	drawStd.AddTitleOnDom(&work, kEtcSpacerScale, rcFront, "간격재", 1, 0, 0, 0, CString(), 3, 0);
	*pView << work;

	work.SetScaleDim(kEtcSpacerScale);
	spacer.DrawPlanRebar(&work);
	spacer.DimPlanRebar(&work, TRUE);
	work.RedrawByScale(dViewScale / kEtcSpacerScale);
	work.Move(work.Always(400.0), work.Always(20.0));
	*pView << work;

	work.SetScaleDim(dViewScale);
	spacer.DrawPlaceRebar(&work);
	work.Move(work.Always(300.0), work.Always(40.0));
	*pView << work;

	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
