// The frame-result step: what the frame view shows (model, load case,
// result kind, labels, direction, scales, background) and the handlers that
// change it.
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/calc/FrameResultShow.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <KelvoView/FEMDraw.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/WinApp.h>

namespace ResultViewText
{
// Result types of combo 14047: by load case, total maximum, total minimum.
enum { kByLoadCase = 0, kTotalMax = 1, kTotalMin = 2 };
}

// Rebuilds the whole frame view from the current members and controls; the result kind, direction,
// slider and result type handlers store their change first and then call this.
void CCalcModelingResult::DrawInputDavaroView(BOOL bZoomAll)
{
	using namespace ResultViewText;
	CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr;
	CVelmoCalcStd* pCalc = CalcStd();
	// Without a drawer or calculation data only the base class redraws, and no frame is set up.
	if (pDraw == nullptr || pCalc == nullptr)
	{
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	// A combo without a window counts as "by load case", so this can run before the controls
	// exist; a combo with no selection (-1) also ends at the model of m_nCurType.
	const int nResultType = m_comboResultType.GetSafeHwnd() != nullptr ? m_comboResultType.GetCurSel() : kByLoadCase;
	CFEMManage* pFEM = nResultType == kTotalMax || nResultType == kTotalMin ? &m_TotalFEM
	                                                                         : pCalc->GetModelingFemData(m_nCurType);
	// The old drawing is cleared before the points of the newly chosen model are inserted.
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	pDraw->ChangeFEM(pFEM);
	pDraw->InsertDavaroPoint();
	pDraw->SetLegendPow(0);
	pDraw->SetRestraintScale(1.0);
	pDraw->SetJointSize(0.2);
	pDraw->SetGraientCountor(1);
	pDraw->SetFlatCountor(0);
	pDraw->SetFlag(12, TRUE);
	pDraw->SetFlag(1, TRUE);
	pDraw->SetFlag(3, m_bJointNo);
	pDraw->SetFlag(7, m_bElemNo);
	pDraw->SetFlag(15, m_bRestraint);
	pDraw->SetFlag(13, m_bData);
	pDraw->SetFlag(18, FALSE);
	pDraw->SetTextHeight(CFEMDraw::kTextJointNumber, m_dTextSize[0]);
	pDraw->SetTextHeight(CFEMDraw::kTextDataValue, m_dTextSize[1]);
	pDraw->SetTextHeight(CFEMDraw::kTextElementNumber, m_dTextSize[2]);

	// GetCurSel gives -1 for an empty or unselected combo, which becomes case 0.
	long nCase = m_comboLoadCase.GetSafeHwnd() != nullptr ? m_comboLoadCase.GetCurSel() : 0;
	if (nCase < 0)
		nCase = 0;
	// The totals ignore the load case combo: MakeTotalData stores the maximum under "STRESS_1" and
	// the minimum under "STRESS_2", so the case is looked up by name.
	if (nResultType == kTotalMax)
		nCase = m_TotalFEM.GetLoadCaseIndex("STRESS_1");
	else if (nResultType == kTotalMin)
		nCase = m_TotalFEM.GetLoadCaseIndex("STRESS_2");
	pDraw->SetLoadCase(nCase);

	frame_result_show::ShowResult(*pDraw, m_nResultKind == kDisplacement, m_nResultKind == kReaction, m_nResultKind);
	pDraw->SetViewAxis(m_cAxis);
	if (m_pView != nullptr)
		pDraw->Attach(m_pView);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CCalcModelingResult::SetResultKind(int nKind)
{
	m_nResultKind = nKind;
	DrawInputDavaroView(FALSE);
}

// Unlike a change of result kind, a new direction zooms to the whole frame again.
void CCalcModelingResult::SetViewAxis(char c)
{
	m_cAxis = c;
	DrawInputDavaroView(TRUE);
}

void CCalcModelingResult::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc != nullptr)
	{
		// All three scales are set whichever slider moved. Slider positions are integers: position
		// 5 gives a transparency of 0.5 and, below, a displacement scale of 50.
		pCalc->SetMemberForceScale(m_sliderForce.GetPos());
		pCalc->SetTransparency(m_sliderTrans.GetPos() / 10.0);
	}
	if (m_pStd != nullptr && m_pStd->GetFEMDraw() != nullptr)
		m_pStd->GetFEMDraw()->SetDispScale(m_sliderDisp.GetPos() * 10.0);
	DrawInputDavaroView(FALSE);
	CGeneralBaseDlg::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CCalcModelingResult::OnSelchangeComboResultType()
{
	UpdateData(TRUE);
	// The load case can be chosen only by load case, since each total brings its own.
	m_comboLoadCase.EnableWindow(m_comboResultType.GetCurSel() == ResultViewText::kByLoadCase);
	DrawInputDavaroView(FALSE);
}

void CCalcModelingResult::OnSelEndOkBackClr()
{
	frame_result_show::SetViewBackground(m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr, m_pView, m_btnBackColor.GetColor());
}

void CCalcModelingResult::OnButtonSaveImagefile()
{
	// SendMessage returns only after the main window has handled the request.
	if (CWnd* pMain = AfxGetMainWnd())
		pMain->SendMessage(WM_SAVE_SCREEN_IMAGE, 0, 0);
}
