/*
 * Fills a rich edit pane with a calculation text for one deck region at a time. The shared base
 * class binds the pane, decides how many region tabs appear and, on a fill, empties the pane and
 * hands a fresh CPlateStressOut to the virtual WriteText. The three derived steps supply that
 * text, and two of them also decide in IsValid whether they apply to the bridge. The load step
 * additionally has the design loads computed while it opens.
 */
#include "Entravo/deckdesign/CalcCantileverTextDlg.h"

#include "Entravo/deckdesign/DeckPath.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <Davaro/Davaro.h>
#include <Xtreme/ResizeDialog.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

CCalcCantileverTextDlg::CCalcCantileverTextDlg(UINT nIDD, const char* pszCaption, UINT nTabID, UINT nRichID,
                                               CWnd* pParent)
    : CDeckRegionTabDlg(nIDD, pszCaption, nTabID, nRichID, "RICHEDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL, pParent)
{
}

void CCalcCantileverTextDlg::DoDataExchange(CDataExchange* pDX)
{
	CDeckRegionTabDlg::DoDataExchange(pDX);
	DDX_Control(pDX, (int)m_nPaneID, m_richEdit);
}

// Static and null-tolerant, so it can be asked without a dialog. Methods other than 0 and 1 give
// no central tab.
BOOL CCalcCantileverTextDlg::HasCentralTab(CGeneralBaseStd* pStd)
{
	// The central slab's design method of the step's own project, not of a
	// project (or report run) opened after it.
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pStd != nullptr ? pStd->GetDataManage() : nullptr);
	// Without a project the method reads as 0, so the tab is shown.
	const long nMethod = pOpt != nullptr ? pOpt->GetSlabCentDesignMethod() : 0;
	if (nMethod == 0)
		return TRUE;
	if (nMethod != 1 || pStd == nullptr || pStd->GetDataManage() == nullptr)
		return FALSE;
	// One failing cantilever is enough: if CheckExperienceDesign(1) passes and
	// CheckExperienceDesign(0) fails, the result is TRUE. Only two passes hide the tab.
	CCalcGeneral general(pStd->GetDataManage());
	return !general.CheckExperienceDesign(1) || !general.CheckExperienceDesign(0);
}

void CCalcCantileverTextDlg::OnPreInitDialog()
{
	// The central slab is the last tab, index 2, so showing 2 tabs instead of 3 drops it without
	// renumbering the cantilevers 0 and 1.
	ShowRegionTabs(!IsCentralTabOptional() || HasCentralTab(m_pStd) ? 3 : 2);
	m_richEdit.SetReadOnly(TRUE);
	XTAuxData().nTheme = 1;
	ResizeWithWindow();
}

void CCalcCantileverTextDlg::SetDataInit()
{
	// Before the window exists, or with no project, there is nothing to fill or to read from.
	if (m_richEdit.GetSafeHwnd() == nullptr || m_pStd == nullptr)
		return;
	CPlateStressOut out(m_pStd);
	// Selecting from 0 to -1 takes in the whole text, so the empty replacement clears what the
	// previously shown tab left behind.
	m_richEdit.SetSel(0, -1);
	m_richEdit.ReplaceSel("");
	m_richEdit.SetReadOnly(TRUE);
	WriteText(out, GetCurTab());
	m_richEdit.ScrollToTop();
}

void CCalcCantileverTextDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	// The texts have no preview: the view is emptied.
	if (CDavaro* pView = GetDavaro())
		pView->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// ---- 30035 -------------------------------------------------------------------------------

CCalcCantileverLoadDlg::CCalcCantileverLoadDlg(CWnd* pParent)
    : CCalcCantileverTextDlg(IDD, "바닥판 작용하중 계산", IDC_TAB, IDC_RICHEDIT, pParent)
{
	// The rich edit library has to be loaded before the dialog template creates its pane.
	AfxInitRichEdit();
}

void CCalcCantileverLoadDlg::OnPreInitDialog()
{
	CCalcCantileverTextDlg::OnPreInitDialog();
	m_richEdit.SetSel(0, -1);
	m_richEdit.ReplaceSel("");
	// Read once here and then used by every WriteText call, so all tabs of one opening take the
	// same branch.
	m_bTendon = deck_path::IsFrameModelPath(deck_path::BridgeOf(this)) ? 1 : 0;
	CVelmoCalcStd* pCalc = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	// This also runs for a deck on the frame model path, although WriteText then prints no loads
	// for it.
	if (CCalcFloor* pFloor = pCalc != nullptr ? pCalc->GetCalcFloor() : nullptr)
		pFloor->SetDesignLoads();
}

void CCalcCantileverLoadDlg::WriteText(CPlateStressOut& out, long nTab)
{
	// A prestressed deck takes its loads from the frame model: only the
	// thickness and tendon text applies, the same on every tab.
	if (m_bTendon)
	{
		out.Output_SlabThickness_Tendon(m_richEdit);
		m_richEdit.AddText("\n\n", 0, 0);
		return;
	}
	out.Output_SlabThickness(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
	// The writer has a separate routine for the central slab. The cantilevers share one that takes
	// a flag instead of the tab index: tab 0 passes 1, tab 1 passes 0.
	if (nTab == 2)
		out.Output_MoveLoadCenter(m_richEdit);
	else
		out.Output_MoveLoad(nTab == 0 ? 1 : 0, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
	out.Output_WindLoad(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
	if (nTab == 2)
		out.OutPut_CentriodLoadCenter(m_richEdit);
	else
		out.Output_CentriodLoad(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
	out.Output_CollisionLoad(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
	out.Output_TotalCombinationLoad(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
}

// ---- 30037 -------------------------------------------------------------------------------

CCalcCantileverStressDlg::CCalcCantileverStressDlg(CWnd* pParent)
    : CCalcCantileverTextDlg(IDD, "바닥판 슬래브 응력검토", IDC_TAB, IDC_RICHEDIT, pParent)
{
}

void CCalcCantileverStressDlg::OnPreInitDialog()
{
	// The base sets up tabs and resizing first; the rule for the tab row is added after it.
	CCalcCantileverTextDlg::OnPreInitDialog();
	// The tab row keeps its height.
	SetResize(IDC_TAB, 0, 0, 1, 0);
}

BOOL CCalcCantileverStressDlg::IsValid()
{
	return deck_path::HasTendonLayout(deck_path::BridgeOf(this));
}

void CCalcCantileverStressDlg::WriteText(CPlateStressOut& out, long nTab)
{
	out.SlabPrestresscheck(nTab, m_richEdit);
}

// ---- 30040 -------------------------------------------------------------------------------

CCalcCantileverCrackDlg::CCalcCantileverCrackDlg(CWnd* pParent)
    : CCalcCantileverTextDlg(IDD, "처짐 및 균열검토", IDC_TAB, IDC_RICHEDIT, pParent)
{
}

// More than a query: an inapplicable bridge, or none at all, also clears the step's used flag. A
// later valid answer does not set it again. A tendon layout on a plate girder bridge still counts
// as valid.
BOOL CCalcCantileverCrackDlg::IsValid()
{
	CDararIzidurApp* pBridge = deck_path::BridgeOf(this);
	const BOOL bValid = pBridge != nullptr && (!deck_path::HasTendonLayout(pBridge) || pBridge->IsPlateGir());
	if (!bValid)
		SetUsedFlag(FALSE);
	return bValid;
}

void CCalcCantileverCrackDlg::WriteText(CPlateStressOut& out, long nTab)
{
	m_richEdit.AddText("\n", 0, 0);
	out.Output_DroopReview(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
	out.Output_CrackReview(nTab, m_richEdit);
	m_richEdit.AddText("\n\n", 0, 0);
}
