#include "Entravo/framework/KeyPlan.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <Davaro/Davaro.h>

void ShowKeyPlan(CGeneralBaseDlg& dlg, BOOL bShow, const std::function<void(CVelmoDrawPyung&, CDavaro&)>& markMember,
                 BOOL bResetExtents)
{
	CGeneralBaseStd* pStd = dlg.GetStd();
	CTotalViewDlg* pTotal = pStd->GetTotalView();
	if (!bShow || pTotal == nullptr)
	{
		if (pTotal != nullptr)
			pStd->HideTotalView();
		return;
	}
	pStd->ShowTotalView(&dlg);
	// The overview's drawing exists once its window does.
	CDavaro* pTV = pTotal->GetDavaro();
	if (pTV == nullptr)
		return;
	pTV->ClearEtt(TRUE, FALSE);
	CDavaro K(pTV);
	CVelmoDrawPyung drawPlan(pStd->GetDataManage());
	drawPlan.DrawPyungOnAirialView(&K);
	markMember(drawPlan, K);
	const CDPoint a = pStd->GetBridge()->GetAngleBridgeCenter();
	K.Rotate(CDPoint(0, 0), CDPoint(a.x, -a.y));
	*pTV << K;
	if (bResetExtents)
		pTotal->ResetExtents();
}

void SetKeyPlanPick(CGeneralBaseDlg& dlg, BOOL bShow, uint64_t dwBxKind)
{
	CGeneralBaseStd* pStd = dlg.GetStd();
	if (CTotalViewDlg* pTotal = bShow && pStd != nullptr ? pStd->GetTotalView() : nullptr)
		pTotal->m_dwBxFilter = dwBxKind;
}
