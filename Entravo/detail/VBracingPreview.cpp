// The vertical bracing step's preview: "입력" the bracing's plan standing on
// its front view, "횡단면도" the bridge's cross section at the bracing with the
// girder-pair labels; the key plan in the overview window.
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "Entravo/detail/CrossMemberPreview.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/KeyPlan.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>


namespace VBracingPreviewParts
{
constexpr double kVBPreviewScaleDim = 30.0;
}  // namespace VBracingPreviewParts
using namespace VBracingPreviewParts;
using namespace CrossMemberPreview;

void CDetVBracingTypeDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	SetKeyPlanPick(*this, m_bTotalView, BX_CROSSBEAM_VBRACING);
	CDavaro* pView = GetDavaro();
	CDararIzidurApp* pBridge = Bridge();
	if (pView == nullptr || pBridge == nullptr || m_pStd == nullptr)
		return;
	CPlateBasicIndex* pBx = GetCurrentBx();
	// Without a bracing the view keeps its last picture.
	if (pBx == nullptr || GetCurrentVBracing() == nullptr)
		return;
	pView->ClearEtt(TRUE, FALSE);
	Canvas canvas(pView, m_pStd->GetDataManage(), kVBPreviewScaleDim);
	CDavaro& D = canvas.D;
	CVelmoDrawCross& drawCross = canvas.drawCross;
	if (GetCurTabNumber() == 1)
	{
		DrawSectionAtBx(canvas, *pBridge, pBx);
		drawCross.DimVBracingFrontSplice(&D, pBx, 0);
		drawCross.DrawVBracingBeamOnCRBx(&D, pBx, 0);
		drawCross.DimVBracingFront(&D, pBx);
		LabelGirderPairs(D, *pBridge);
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
		// The plan stands on the front view: the lower edge of its extent
		// (top, the smaller y) on the upper edge of the front's (bottom).
		plan.Move(0, rcFront.bottom - rcPlan.top);
		D << front;
		D << plan;
		*pView << D;
	}
	ShowKeyPlan(
	    *this, m_bTotalView, [pBx](CVelmoDrawPyung& drawPlan, CDavaro& K) { drawPlan.DrawPyungCrossBeamMark(&K, pBx); },
	    TRUE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
