// The vertical bracing step's preview: "입력" the bracing's front view over
// its plan, "횡단면도" the bridge's cross section at the bracing with the
// girder-pair labels; the key plan in the overview window.
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <algorithm>

namespace VBracingPreviewParts
{
constexpr double kVBPreviewScaleDim = 30.0;
enum : long
{
	kVBPreviewDim = 40,
	kVBPreviewSection = 22
};

void VBPreviewEnv(CDataManage* pData, CDavaro* pDom, long nElement)
{
	if (CDelvoOptionStd* pOpt = pData->GetOptionStd())
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}
}  // namespace VBracingPreviewParts
using namespace VBracingPreviewParts;

void CDetVBracingTypeDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	CDararIzidurApp* pBridge = Bridge();
	if (pView == nullptr || pBridge == nullptr || m_pStd == nullptr)
		return;
	CPlateBasicIndex* pBx = GetCurrentBx();
	// Without a bracing the view keeps its last picture.
	if (pBx == nullptr || GetCurrentVBracing() == nullptr)
		return;
	pView->ClearEtt(TRUE, FALSE);
	CDataManage* pData = m_pStd->GetDataManage();
	CDavaro D(pView);
	D.SetScaleDim(kVBPreviewScaleDim);
	VBPreviewEnv(pData, &D, kVBPreviewDim);
	CVelmoDrawCross drawCross(pData);
	CVelmoDrawDanmyun drawSection(pData);
	if (GetCurTabNumber() == 1)
	{
		VBPreviewEnv(pData, &D, kVBPreviewSection);
		drawSection.DrawDanmyunEttOnBx(&D, pBx, 0, 1, 1);
		drawSection.DrawGuardWall(&D, pBx);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(g), 0);
			if (pMatch == nullptr)
				continue;
			drawCross.DrawHStiffFront(&D, pMatch, 1);
			drawCross.DrawHStiffFront(&D, pMatch, 0);
		}
		VBPreviewEnv(pData, &D, kVBPreviewDim);
		drawCross.DimVBracingFrontSplice(&D, pBx, 0);
		drawCross.DrawVBracingBeamOnCRBx(&D, pBx, 0);
		drawCross.DimVBracingFront(&D, pBx);
		D.SetCalcExtRect();
		const CDRect rc = D.GetExtRect();
		const double yText = std::min(rc.top, rc.bottom) - D.GetTextHeight(1);
		for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
		{
			CString s;
			s.Format("< G%ld-G%ld >", i + 1, i + 2);
			const double x = (pBridge->GetGirder(i)->m_dGirderCenter + pBridge->GetGirder(i + 1)->m_dGirderCenter) / 2.0;
			D.TextOutA(x, yText, s);
		}
		*pView << D;
	}
	else
	{
		CDavaro front(&D);
		drawCross.DrawInputVBracingFront(&front, pBx);
		front.SetCalcExtRect();
		const CDRect rcFront = front.GetExtRect();
		CDavaro plan(&D);
		drawCross.DrawInputVBracingPlan(&plan, pBx);
		plan.SetCalcExtRect();
		const CDRect rcPlan = plan.GetExtRect();
		// The plan's top edge on the front view's bottom edge.
		plan.Move(0, std::min(rcFront.top, rcFront.bottom) - std::max(rcPlan.top, rcPlan.bottom));
		D << front;
		D << plan;
		*pView << D;
	}
	if (m_bTotalView && m_pStd->GetTotalView() != nullptr)
	{
		// The overview's drawing exists once its window does.
		m_pStd->ShowTotalView(this);
		if (CDavaro* pTV = m_pStd->GetTotalView()->GetDavaro())
		{
			pTV->ClearEtt(TRUE, FALSE);
			CDavaro K(pTV);
			CVelmoDrawPyung drawPlan(pData);
			drawPlan.DrawPyungOnAirialView(&K);
			drawPlan.DrawPyungCrossBeamMark(&K, pBx);
			const CDPoint a = pBridge->GetAngleBridgeCenter();
			K.Rotate(CDPoint(0, 0), CDPoint(a.x, -a.y));
			*pTV << K;
			m_pStd->GetTotalView()->ResetExtents();
		}
	}
	else
		m_pStd->HideTotalView();
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
