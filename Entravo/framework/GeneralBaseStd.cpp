#include "Entravo/framework/GeneralBaseStd.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "Entravo/quantity/BMOutSheet.h"
#include "Entravo/quantity/PaintOutSheet.h"
#include "Entravo/quantity/WeldOutSheet.h"
#include "VelmoData/bridge/DataManage.h"

#include "Entravo/bridge/BridgeStartLengthDlg.h"
#include "Entravo/bridge/ByunDanJewonDlg.h"
#include "Entravo/bridge/CrossSectionDlg.h"
#include "Entravo/bridge/JijumAngleDlg.h"
#include "Entravo/bridge/LineBridgeSetDlg.h"
#include "Entravo/bridge/SectionTypeDlg.h"
#include "Entravo/bridge/SlabJewonDlg.h"
#include "Entravo/bridge/SpanLayoutDlg.h"
#include "Entravo/deckdesign/CalcCantileverComboLoadDlg.h"
#include "Entravo/deckdesign/CalcCantileverDeadLoadDlg.h"
#include "Entravo/deckdesign/CalcCantileverModelingDlg.h"
#include "Entravo/deckdesign/CalcCantileverRebarDlg.h"
#include "Entravo/deckdesign/CalcCantileverResultDlg.h"
#include "Entravo/deckdesign/CalcCantileverSetup.h"
#include "Entravo/deckdesign/CalcCantileverTextDlg.h"
#include "Entravo/deckdesign/DeckBMOptionDlg.h"
#include "Entravo/deckrebar/DeckBasicDataDlg.h"
#include "Entravo/deckrebar/DeckBindConcRebarDlg.h"
#include "Entravo/deckrebar/DeckCrossStringerDlg.h"
#include "Entravo/deckrebar/DeckDistriRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckDistriRebarDlg.h"
#include "Entravo/deckrebar/DeckEtcRebarDlg.h"
#include "Entravo/deckrebar/DeckGuardFenceDlg.h"
#include "Entravo/deckrebar/DeckMainRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckMainRebarDlg.h"
#include "Entravo/deckrebar/DeckMainSkewRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckPlanRebarDlg.h"
#include "Entravo/deckrebar/DeckRebarInfoDlg.h"
#include "Entravo/deckrebar/DeckRebarJewonDlg.h"
#include "Entravo/deckrebar/DeckSabogangCTCDlg.h"
#include "Entravo/design/DesignPageDlg.h"
#include "Entravo/detail/DetCamberDlg.h"
#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/detail/DetEtcInputDlg.h"
#include "Entravo/detail/DetFieldJoinDlg.h"
#include "Entravo/detail/DetHBracingDlg.h"
#include "Entravo/detail/DetHStiffJewonDlg.h"
#include "Entravo/detail/DetStudPositionDlg.h"
#include "Entravo/detail/DetVBracingTypeDlg.h"
#include "Entravo/detail/DetVStiffJewonDlg.h"
#include "Entravo/calc/CalcDesignCondition.h"
#include "Entravo/calc/CalcDisplacement.h"
#include "Entravo/calc/CalcFatigue.h"
#include "Entravo/calc/CalcFrameComboLoadDlg.h"
#include "Entravo/calc/CalcInfluenceK.h"
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/calc/CalcModelingSetup.h"
#include "Entravo/calc/CalcPrestressLoss.h"
#include "Entravo/calc/CalcSecForceDivCalc.h"
#include "Entravo/calc/CalcSecForceDivResult.h"
#include "Entravo/calc/CalcSecForceDivSetup.h"
#include "Entravo/calc/CalcSecOutline.h"
#include "Entravo/calc/CalcSecStress.h"
#include "Entravo/calc/CalcSecUltimate.h"
#include "Entravo/calc/CalcWarping.h"
#include "Entravo/calc/CalcWeldCheck.h"
#include "Entravo/calc/CalcWindForce.h"
#include "Entravo/layout/CrossBeamPositionDlg.h"
#include "Entravo/layout/HBracingPositionDlg.h"
#include "Entravo/layout/JackupPositionDlg.h"
#include "Entravo/layout/JijumStiffPositionDlg.h"
#include "Entravo/layout/MomentZoneDlg.h"
#include "Entravo/layout/SectionChangeDlg.h"
#include "Entravo/layout/SplicePositionDlg.h"
#include "Entravo/layout/StartEndJewonDlg.h"
#include "Entravo/layout/VStiffPositionDlg.h"

#include <DavaroView/DavaroView.h>
#include <KelvoView/FEMDraw.h>
#include <Tabwerk/XvRichEdit.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/ResizeDialog.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/UserFolder.h>

#include <QFile>
#include <QMenuBar>
#include <QStringEncoder>
#include <mfc/RecordVersion.h>

namespace GeneralBaseStdTables
{
// The bearing menu; its commands name the catalogue products.
constexpr UINT kBearingMenu = 15221;

// The menu text of command nID in the table rows or their pop-ups; null
// when no row has it.
const char* MenuItemText(const std::vector<CMenuTableItem>& rows, UINT nID)
{
	for (const CMenuTableItem& row : rows)
	{
		if (row.nID == nID && nID != 0)
			return row.text;
		if (const char* sz = MenuItemText(row.children, nID))
			return sz;
	}
	return nullptr;
}

// The last step's command, returned when every valid step has been visited.
constexpr UINT kLastStepCommand = 30069;

// Dialog ids of files written before version 2.
const std::pair<UINT, UINT> kOldIds[] = {
    {2033, 12069}, {2034, 12068}, {2036, 12067}, {2039, 12065}, {2040, 12064}, {2041, 12063}, {2042, 12062},
    {2044, 12060}, {2046, 12157}, {2047, 12151}, {2048, 12156}, {2050, 12131}, {2052, 12137}, {2053, 12136},
    {2054, 12138}, {2055, 12143}, {2058, 12139}, {2059, 12142}, {2060, 12133}, {2061, 12134}, {9001, 12147},
    {11999, 12122}, {12021, 12123}, {12024, 12119}, {12025, 12114}, {12030, 12120}, {12031, 12113},
    {12032, 12112}, {12076, 12115}, {12165, 12110}, {16021, 12118}, {16022, 12117}, {20029, 12041},
    {20119, 12125}, {20121, 12127}, {20123, 12126}, {20124, 12145}, {20125, 12146}, {20138, 13053},
    {20139, 12232}, {20156, 12155}, {20157, 12128}, {20164, 12148}, {20175, 12080}, {20185, 13710},
    {20186, 13731}, {20187, 12152}, {21025, 12124}, {21037, 12121}, {21038, 12111}, {25000, 12026},
    {25001, 12025}, {25002, 12024}, {25004, 12023}, {25005, 12022}, {25007, 12020}, {25008, 12019},
    {25010, 12018}, {25011, 12017}, {25012, 12016}, {25013, 12015}, {25014, 12014}, {25015, 12013},
    {25016, 12012}, {25017, 12011}, {25018, 12010}, {25019, 12009}, {30175, 12116}};
}

using namespace GeneralBaseStdTables;

BOOL CGeneralBaseStd::m_bInclude_Module_Deck = FALSE;
BOOL CGeneralBaseStd::m_bInclude_Module_TUGirder = FALSE;

CGeneralBaseStd::CGeneralBaseStd(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
    : m_pTotalView(std::make_unique<CTotalViewDlg>()), m_pProgress(std::make_unique<CProgressCtrl>()),
      m_pBMOutSheet(std::make_unique<CBMOutSheet>()), m_pPaintOutSheet(std::make_unique<CPaintOutSheet>()),
      m_pWeldOutSheet(std::make_unique<CWeldOutSheet>()), m_pDataManage(pDataManage), m_pCalcStd(pCalcStd),
      m_pInputMenu(new std::vector<XTPMenuItem>), m_pFEMDraw(std::make_unique<CFEMDraw>())
{
	m_pBMOutSheet->m_pDataManage = pDataManage;
	m_pPaintOutSheet->m_pDataManage = pDataManage;
	m_pWeldOutSheet->m_pDataManage = pDataManage;
	// The order is that of Next and Previous and of the stored flags.
	InsertDialog(30000, std::make_unique<CLineBridgeSetDlg>(), 0);
	InsertDialog(30001, std::make_unique<CDesignPageDlg>(), 0);
	InsertDialog(30002, std::make_unique<CBridgeStartLengthDlg>(), 0);
	InsertDialog(30003, std::make_unique<CCrossSectionDlg>(), 0);
	InsertDialog(30004, std::make_unique<CSpanLayoutDlg>(), 0);
	InsertDialog(30005, std::make_unique<CJijumAngleDlg>(), 0);
	InsertDialog(30006, std::make_unique<CJijumStiffPositionDlg>(), 0);
	InsertDialog(30007, std::make_unique<CJackupPositionDlg>(), 0);
	InsertDialog(30008, std::make_unique<CStartEndJewonDlg>(), 0);
	InsertDialog(30009, std::make_unique<CByunDanJewonDlg>(), 0);
	InsertDialog(30010, std::make_unique<CCrossBeamPositionDlg>(), 0);
	InsertDialog(30011, std::make_unique<CVStiffPositionDlg>(), 0);
	InsertDialog(30012, std::make_unique<CHBracingPositionDlg>(), 0);
	InsertDialog(30013, std::make_unique<CMomentZoneDlg>(), 0);
	InsertDialog(30014, std::make_unique<CSectionTypeDlg>(), 0);
	InsertDialog(30015, std::make_unique<CSplicePositionDlg>(), 0);
	InsertDialog(30016, std::make_unique<CSectionChangeDlg>(), 0);
	InsertDialog(30017, std::make_unique<CSlabJewonDlg>(), 0);
	InsertDialog(30019, std::make_unique<CDetEtcInputDlg>(), 1);
	InsertDialog(30020, std::make_unique<CDetFieldJoinDlg>(), 1);
	InsertDialog(30021, std::make_unique<CDetCrossBeamTypeDlg>(), 1);
	InsertDialog(30022, std::make_unique<CDetVBracingTypeDlg>(), 1);
	InsertDialog(30023, std::make_unique<CDetHBracingDlg>(), 1);
	InsertDialog(30024, std::make_unique<CDetVStiffJewonDlg>(), 1);
	InsertDialog(30025, std::make_unique<CDetCamberDlg>(), 1);
	InsertDialog(30026, std::make_unique<CDetHStiffJewonDlg>(), 1);
	InsertDialog(30027, std::make_unique<CDetStudPositionDlg>(), 1);
	InsertDialog(30029, std::make_unique<CCalcDesignCondition>(), 2);
	InsertDialog(30030, std::make_unique<CCalcCantileverSetup>(), 2);
	InsertDialog(30031, std::make_unique<CCalcCantileverDeadLoadDlg>(), 2);
	InsertDialog(30032, std::make_unique<CCalcCantileverModelingDlg>(), 2);
	InsertDialog(30033, std::make_unique<CCalcCantileverComboLoadDlg>(), 2);
	InsertDialog(30034, std::make_unique<CCalcCantileverResultDlg>(), 2);
	InsertDialog(30035, std::make_unique<CCalcCantileverLoadDlg>(), 2);
	InsertDialog(30036, std::make_unique<CCalcPrestressLoss>(), 2);
	InsertDialog(30037, std::make_unique<CCalcCantileverStressDlg>(), 2);
	InsertDialog(30038, std::make_unique<CCalcCantileverRebarDlg>(), 2);
	InsertDialog(30039, std::make_unique<CCalcSecUltimate>(), 2);
	InsertDialog(30040, std::make_unique<CCalcCantileverCrackDlg>(), 2);
	InsertDialog(30041, std::make_unique<CCalcSecForceDivSetup>(), 2);
	InsertDialog(30042, std::make_unique<CCalcSecForceDivCalc>(), 2);
	InsertDialog(30043, std::make_unique<CCalcSecForceDivResult>(), 2);
	InsertDialog(30044, std::make_unique<CCalcWindForce>(), 2);
	InsertDialog(30045, std::make_unique<CCalcModelingSetup>(), 2);
	InsertDialog(30046, std::make_unique<CCalcFrameComboLoadDlg>(), 2);
	InsertDialog(30047, std::make_unique<CCalcModelingResult>(), 2);
	InsertDialog(30048, std::make_unique<CCalcInfluenceK>(), 2);
	InsertDialog(30049, std::make_unique<CCalcSecStress>(), 2);
	InsertDialog(30050, std::make_unique<CCalcSecOutline>(), 2);
	InsertDialog(30051, std::make_unique<CCalcWarping>(), 2);
	InsertDialog(30052, std::make_unique<CCalcDisplacement>(), 2);
	InsertDialog(30053, std::make_unique<CCalcFatigue>(), 2);
	InsertDialog(30054, std::make_unique<CCalcWeldCheck>(), 2);
	InsertDialog(30055, std::make_unique<CDeckBasicDataDlg>(), 3);
	InsertDialog(30056, std::make_unique<CDeckRebarInfoDlg>(), 3);
	InsertDialog(30057, std::make_unique<CDeckMainRebarDlg>(), 3);
	InsertDialog(30058, std::make_unique<CDeckDistriRebarCTCDlg>(), 3);
	InsertDialog(30059, std::make_unique<CDeckDistriRebarDlg>(), 3);
	InsertDialog(30060, std::make_unique<CDeckMainRebarCTCDlg>(), 3);
	InsertDialog(30061, std::make_unique<CDeckMainSkewRebarCTCDlg>(), 3);
	InsertDialog(30062, std::make_unique<CDeckSabogangCTCDlg>(), 3);
	if (IsModuleTUGirder())
		InsertDialog(30063, std::make_unique<CDeckBindConcRebarDlg>(), 3);
	InsertDialog(30064, std::make_unique<CDeckCrossStringerDlg>(), 3);
	InsertDialog(30065, std::make_unique<CDeckGuardFenceDlg>(), 3);
	InsertDialog(30066, std::make_unique<CDeckPlanRebarDlg>(), 3);
	InsertDialog(30067, std::make_unique<CDeckEtcRebarDlg>(), 3);
	InsertDialog(30068, std::make_unique<CDeckRebarJewonDlg>(), 3);
	InsertDialog(30069, std::make_unique<CDeckBMOptionDlg>(), 3);
	m_menuInput.LoadMenu(20184);
	m_menuBearing.LoadMenu(kBearingMenu);
	BuildInputMenu();
	m_pTotalView->m_pStd = this;
}

CGeneralBaseStd::~CGeneralBaseStd()
{
	// The windows go while the manager is whole: a step's window tells the
	// manager when it is destroyed.
	for (const auto& p : m_arrDlg)
		p->DestroyWindow();
	m_pTotalView->DestroyWindow();
	m_pCurrentDlg = nullptr;
	m_arrDlg.clear();
	for (CWordArray& a : m_arrGroupIDD)
		a.RemoveAll();
}

void CGeneralBaseStd::BuildInputMenu()
{
	m_pInputMenu->clear();
	for (int g = 0; g < m_menuInput.GetMenuItemCount(); ++g)
	{
		CMenu* pPopup = m_menuInput.GetSubMenu(g);
		if (pPopup == nullptr)
			continue;
		std::vector<XTPMenuItem> items;
		for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
		{
			const UINT nID = pPopup->GetMenuItemID(i);
			CString text;
			pPopup->GetMenuString((UINT)i, text, MF_BYPOSITION);
			// Step 30063 is in the menu only with its module.
			if (nID != 0 && GetDlgOfMenuID(nID) == nullptr)
				continue;
			items.push_back(nID == 0 ? XTPMenuItem::Separator() : XTPMenuItem::Command(nID, text));
		}
		CString title;
		m_menuInput.GetMenuString((UINT)g, title, MF_BYPOSITION);
		m_pInputMenu->push_back(XTPMenuItem::Popup(title, std::move(items)));
	}
}

void CGeneralBaseStd::InsertDialog(UINT nMenuID, std::unique_ptr<CGeneralBaseDlg> pDlg, int nGroup)
{
	m_arrGroupIDD[nGroup].Add((WORD)pDlg->GetIDD());
	pDlg->SetParentStd(this);
	pDlg->SetMenuID(nMenuID);
	m_arrDlg.push_back(std::move(pDlg));
	m_arrGroup.push_back(nGroup);
}

UINT CGeneralBaseStd::ConvertResource(UINT nOldID)
{
	for (const auto& [oldId, newId] : kOldIds)
		if (oldId == nOldID)
			return newId;
	return 0;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDlgOfMenuID(UINT nMenuID) const
{
	for (const auto& p : m_arrDlg)
		if (p->GetMenuID() == nMenuID)
			return p.get();
	return nullptr;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDlgOfIDD(UINT nIDD) const
{
	for (const auto& p : m_arrDlg)
		if (p->GetIDD() == nIDD)
			return p.get();
	return nullptr;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDlgByIndex(long i) const
{
	return (i >= 0 && i < (long)m_arrDlg.size()) ? m_arrDlg[(size_t)i].get() : nullptr;
}

long CGeneralBaseStd::GetMenuTypeOnIDD(UINT nIDD) const
{
	for (int g = 0; g < kGroups; ++g)
		for (INT_PTR i = 0; i < m_arrGroupIDD[g].GetSize(); ++i)
			if (m_arrGroupIDD[g][i] == nIDD)
				return g;
	return 0;
}

BOOL CGeneralBaseStd::IsEnableDialog(UINT nMenuID) const
{
	CGeneralBaseDlg* p = GetDlgOfMenuID(nMenuID);
	return p != nullptr && p->IsUsedFlag();
}

UINT CGeneralBaseStd::GetLastInputMenuID() const
{
	for (const auto& p : m_arrDlg)
		if (!p->IsUsedFlag() && p->IsValid())
			return p->GetMenuID();
	return kLastStepCommand;
}

UINT CGeneralBaseStd::GetCurMenuID() const { return m_pCurrentDlg ? m_pCurrentDlg->GetMenuID() : 0; }

CDararIzidurApp* CGeneralBaseStd::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }
CLineInfoApp* CGeneralBaseStd::GetLineInfoApp() const { return m_pDataManage ? m_pDataManage->GetLineInfoApp() : nullptr; }

void CGeneralBaseStd::SetModifiedFlag()
{
	if (m_pDoc != nullptr)
		m_pDoc->SetModifiedFlag(TRUE);
}

long CGeneralBaseStd::IndexOf(const CGeneralBaseDlg* pDlg) const
{
	for (size_t i = 0; i < m_arrDlg.size(); ++i)
		if (m_arrDlg[i].get() == pDlg)
			return (long)i;
	return -1;
}

CGeneralBaseDlg* CGeneralBaseStd::FindValidDlg(CGeneralBaseDlg* pDlg, BOOL bForward) const
{
	const long nAt = IndexOf(pDlg);
	if (nAt < 0)
		return nullptr;
	const long n = (long)m_arrDlg.size();
	for (long i = nAt; i >= 0 && i < n; i += bForward ? 1 : -1)
		if (m_arrDlg[(size_t)i]->IsValid())
			return m_arrDlg[(size_t)i].get();
	return nullptr;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDialogByDir(BOOL bForward) const
{
	const long i = IndexOf(m_pCurrentDlg);
	if (i < 0)
		return nullptr;
	return GetDlgByIndex(bForward ? i + 1 : i - 1);
}

UINT CGeneralBaseStd::OnShowDialog(CGeneralBaseDlg* pDlg, CWnd* pParent, int nUnused, int nDirection, int nUnused2)
{
	(void)pParent;
	(void)nUnused;
	(void)nUnused2;
	CWnd* pMain = AfxGetMainWnd();
	HideCurrentDialog();
	if (pDlg != nullptr && !pDlg->IsValid())
	{
		pDlg->SetUsedFlag(FALSE);
		if (pMain != nullptr)
			pMain->SendMessage(WM_REFRESH_INPUT_TREE, (WPARAM)-1, 0);
	}
	pDlg = FindValidDlg(pDlg, nDirection == 1);
	if (pDlg == nullptr)
	{
		if (pMain != nullptr)
			pMain->SendMessage(WM_COMMAND, ID_PAGE_FIRST, 0);
		return 0;
	}
	m_pCurrentDlg = pDlg;
	if (pMain != nullptr)
		pMain->SendMessage(WM_SHOW_INPUT_STEP, pDlg->GetMenuID(), 1);
	return pDlg->GetMenuID();
}

void CGeneralBaseStd::MoveNextDialog()
{
	if (m_pCurrentDlg != nullptr)
		OnShowDialog(GetDialogByDir(TRUE), nullptr, 0, 1, 1);
}

void CGeneralBaseStd::MovePrevDialog()
{
	if (m_pCurrentDlg != nullptr)
		OnShowDialog(GetDialogByDir(FALSE), nullptr, 0, -1, 1);
}

void CGeneralBaseStd::InsertHistory(UINT nIDD)
{
	if (m_nHistoryPos != -1 && m_nHistoryPos < (int)m_arrHistory.GetSize() - 1)
		m_arrHistory.SetSize(m_nHistoryPos + 1);
	if (m_arrHistory.GetSize() > 0 && m_arrHistory[m_arrHistory.GetSize() - 1] == nIDD)
		return;
	m_arrHistory.Add((WORD)nIDD);
	m_nHistoryPos = (int)m_arrHistory.GetSize() - 1;
}

BOOL CGeneralBaseStd::IsPrevHistory() const { return m_nHistoryPos != -1 && m_nHistoryPos > 0; }

BOOL CGeneralBaseStd::IsNextHistroy() const
{
	return m_nHistoryPos != -1 && m_nHistoryPos < (int)m_arrHistory.GetSize() - 1;
}

void CGeneralBaseStd::GoNextHistory()
{
	if (!IsNextHistroy())
		return;
	++m_nHistoryPos;
	if (m_pCurrentDlg != nullptr)
		OnShowDialog(GetDlgOfIDD(m_arrHistory[m_nHistoryPos]), nullptr, 0, 1, 0);
}

void CGeneralBaseStd::GoPrevHistory()
{
	if (!IsPrevHistory())
		return;
	--m_nHistoryPos;
	if (m_pCurrentDlg != nullptr)
		OnShowDialog(GetDlgOfIDD(m_arrHistory[m_nHistoryPos]), nullptr, 0, 1, 0);
}

void CGeneralBaseStd::GoCurrentDlg()
{
	if (m_nSaveMenuIDD == kNoStep)
		return;
	CWnd* pMain = AfxGetMainWnd();
	if (pMain == nullptr)
		return;
	CGeneralBaseDlg* pDlg = GetDlgOfIDD(m_nSaveMenuIDD);
	if (pDlg == nullptr)
	{
		// The value comes from the project file: only drawing mode is sent as
		// itself; any other id that names no step (a damaged file, an old
		// step that is gone) must not reach the frame as a command.
		if (m_nSaveMenuIDD == (UINT)DRAWING_MODE_STEP)
			pMain->SendMessage(WM_COMMAND, m_nSaveMenuIDD);
		return;
	}
	// The nearest valid step from the saved one on; none left: the drawings.
	CGeneralBaseDlg* pValid = FindValidDlg(pDlg, TRUE);
	pMain->SendMessage(WM_COMMAND, pValid != nullptr ? pValid->GetMenuID() : (UINT)ID_PAGE_FIRST);
}

void CGeneralBaseStd::HideCurrentDialog()
{
	// The window's own shown flag: the frame may have closed the pane
	// (hiding the window's ancestors) before it calls this.
	if (m_pCurrentDlg != nullptr && m_pCurrentDlg->GetWindow() != nullptr && !m_pCurrentDlg->GetWindow()->isHidden())
	{
		if (CDavaroGLView* pView = m_pCurrentDlg->GetView())
		{
			pView->SetGL(FALSE);
			pView->SetDomBkColor(0);
			pView->SetOwnerMouseMode(1);
		}
		m_pCurrentDlg = nullptr;
	}
}

void CGeneralBaseStd::ShowTotalView(CWnd* pParent)
{
	if (m_pTotalView->GetSafeHwnd() == nullptr)
		m_pTotalView->Create(CTotalViewDlg::IDD, pParent);
	m_pTotalView->ResetExtents();
	m_pTotalView->ShowWindow(SW_SHOW);
}

void CGeneralBaseStd::HideTotalView()
{
	if (m_pTotalView->GetSafeHwnd() != nullptr)
		m_pTotalView->ShowWindow(SW_HIDE);
}

CString CGeneralBaseStd::GetBearingDBName(UINT nID)
{
	const std::vector<CMenuTableItem>* pRows = AfxFindMenu(kBearingMenu);
	const char* sz = pRows != nullptr ? MenuItemText(*pRows, nID) : nullptr;
	if (sz == nullptr)
		return CString();
	// A menu text may end with a full stop that the product's name has not.
	CString sName(sz);
	sName.TrimRight('.');
	return sName;
}

void CGeneralBaseStd::OutputViewOnAView(const CStringArray& arrLines)
{
	// The installation folder is read only: the report goes to the user's folder.
	const CString sPath = AfxGetUserDataFile("Result.Out");
	QFile file(QStr(sPath));
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
	{
		AfxMessageBox("파일저장 에러 !", MB_OK | MB_ICONERROR);
		return;
	}
	QString text;
	for (INT_PTR i = 0; i < arrLines.GetSize(); ++i)
		text += QStr(arrLines[i]) + "\r\n";
	QStringEncoder enc("EUC-KR");
	QByteArray bytes = enc.isValid() ? QByteArray(enc.encode(text)) : text.toLocal8Bit();
	if (file.write(bytes) != bytes.size() || !file.flush())
	{
		file.close();
		AfxMessageBox("파일저장 에러 !", MB_OK | MB_ICONERROR);
		return;
	}
	file.close();
	CResultTextWnd::Open(sPath);
}

#define ENTRAVO_TYPED_STEP(Getter, Class)                                           \
	Class* CGeneralBaseStd::Getter() const                                          \
	{                                                                               \
		return static_cast<Class*>(GetDlgOfIDD(Class::IDD));                        \
	}
ENTRAVO_TYPED_STEP(GetLineBridgeSetDlg, CLineBridgeSetDlg)
ENTRAVO_TYPED_STEP(GetBridgeStartLengthDlg, CBridgeStartLengthDlg)
ENTRAVO_TYPED_STEP(GetCrossSectionDlg, CCrossSectionDlg)
ENTRAVO_TYPED_STEP(GetSpanLayoutDlg, CSpanLayoutDlg)
ENTRAVO_TYPED_STEP(GetJijumAngleDlg, CJijumAngleDlg)
ENTRAVO_TYPED_STEP(GetCalcSecForceDivCalc, CCalcSecForceDivCalc)
ENTRAVO_TYPED_STEP(GetCalcSecForceDivResult, CCalcSecForceDivResult)
ENTRAVO_TYPED_STEP(GetCalcCantileverSetup, CCalcCantileverSetup)
ENTRAVO_TYPED_STEP(GetCalcWindForce, CCalcWindForce)
ENTRAVO_TYPED_STEP(GetCalcInfluenceK, CCalcInfluenceK)
ENTRAVO_TYPED_STEP(GetCalcSecOutline, CCalcSecOutline)
ENTRAVO_TYPED_STEP(GetCalcSlabDisplacement, CCalcDisplacement)
ENTRAVO_TYPED_STEP(GetDetFieldJoinDlg, CDetFieldJoinDlg)
ENTRAVO_TYPED_STEP(GetDetCrossBeamTypeDlg, CDetCrossBeamTypeDlg)
ENTRAVO_TYPED_STEP(GetDetVBracingTypeDlg, CDetVBracingTypeDlg)
ENTRAVO_TYPED_STEP(GetDetHBracing, CDetHBracingDlg)
ENTRAVO_TYPED_STEP(GetDetVStiffJewonDlg, CDetVStiffJewonDlg)
ENTRAVO_TYPED_STEP(GetCalcCantileverLoadDlg, CCalcCantileverLoadDlg)
ENTRAVO_TYPED_STEP(GetCalcFatigue, CCalcFatigue)
ENTRAVO_TYPED_STEP(GetDeckBasicDataDlg, CDeckBasicDataDlg)
ENTRAVO_TYPED_STEP(GetDeckRebarInfoDlg, CDeckRebarInfoDlg)
ENTRAVO_TYPED_STEP(GetDeckMainRebarDlg, CDeckMainRebarDlg)
ENTRAVO_TYPED_STEP(GetDeckDistriRebarCTCDlg, CDeckDistriRebarCTCDlg)
ENTRAVO_TYPED_STEP(GetDeckDistriRebarDlg, CDeckDistriRebarDlg)
ENTRAVO_TYPED_STEP(GetDeckMainRebarCTCDlg, CDeckMainRebarCTCDlg)
ENTRAVO_TYPED_STEP(GetDeckMainSkewRebarCTCDlg, CDeckMainSkewRebarCTCDlg)
ENTRAVO_TYPED_STEP(GetDeckSabogangCTCDlg, CDeckSabogangCTCDlg)
ENTRAVO_TYPED_STEP(GetDeckCrossStringerDlg, CDeckCrossStringerDlg)
ENTRAVO_TYPED_STEP(GetDeckBindConcRebarDlg, CDeckBindConcRebarDlg)
ENTRAVO_TYPED_STEP(GetDeckPlanRebarDlg, CDeckPlanRebarDlg)
ENTRAVO_TYPED_STEP(GetDeckEtcRebarDlg, CDeckEtcRebarDlg)
ENTRAVO_TYPED_STEP(GetDeckRebarJewonDlg, CDeckRebarJewonDlg)
ENTRAVO_TYPED_STEP(GetDeckGuardFenceDlg, CDeckGuardFenceDlg)
ENTRAVO_TYPED_STEP(GetDeckBMOptionDlg, CDeckBMOptionDlg)
ENTRAVO_TYPED_STEP(GetCalcFrameComboLoadDlg, CCalcFrameComboLoadDlg)
#undef ENTRAVO_TYPED_STEP

const std::vector<XTPMenuItem>& CGeneralBaseStd::GetInputMenu() const { return *m_pInputMenu; }

void CGeneralBaseStd::InsertInputMenu(CXTPCommandBars* pBars)
{
	if (pBars == nullptr || pBars->GetMenuBarControlCount() > 5 || m_pInputMenu->empty())
		return;
	// A bar of fewer than five menus still holds at most 5 entries after the
	// first insertion: a second call must find the popups by their title.
	if (pBars->GetMenuBarTitles().contains(QStr(m_pInputMenu->front().strText)))
		return;
	int nAt = 1;
	for (const XTPMenuItem& popup : *m_pInputMenu)
		pBars->InsertPopup(nAt++, popup);
}

void CGeneralBaseStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		if (m_pCurrentDlg != nullptr)
			m_nSaveMenuIDD = m_pCurrentDlg->GetIDD();
		ar << (int)kVersion << (int)m_nSaveMenuIDD << CResizingDialog::m_bPressPin << (int)m_arrDlg.size();
		for (const auto& p : m_arrDlg)
			ar << (int)p->GetIDD() << (int)p->IsUsedFlag() << (int)p->IsErrorInclude();
		for (const auto& p : m_arrDlg)
			ar << (int)p->IsModifyData();
		return;
	}
	int nVersion = 0, nSave = 0, nPin = 0, n = 0;
	ar >> nVersion;
	AfxCheckRecordVersion(nVersion, kVersion, "CGeneralBaseStd");
	if (nVersion < 0)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, "input step state version");
	ar >> nSave >> nPin >> n;
	// Each step takes 12 bytes of records and 4 of modified flags.
	LONGLONG nMax = kMaxSteps;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / (nVersion > 0 ? 16 : 12)) < nMax)
		nMax = (LONGLONG)(left / (nVersion > 0 ? 16 : 12));
	ar.CheckCount(n, nMax);
	if (nVersion < 2 && nSave != -1 && (UINT)nSave != DRAWING_MODE_STEP)
		nSave = (int)ConvertResource((UINT)nSave);
	m_nSaveMenuIDD = (UINT)nSave;
	CResizingDialog::m_bPressPin = nPin;
	for (int i = 0; i < n; ++i)
	{
		int nIDD = 0, bUsed = 0, bError = 0;
		ar >> nIDD >> bUsed >> bError;
		if (nVersion < 2)
			nIDD = (int)ConvertResource((UINT)nIDD);
		if (CGeneralBaseDlg* p = GetDlgOfIDD((UINT)nIDD))
		{
			p->SetErrorInclude(bError);
			p->SetUsedFlag(bUsed);
		}
	}
	if (nVersion > 0)
		for (int i = 0; i < n; ++i)
		{
			int bModify = 0;
			ar >> bModify;
			if (i < (int)m_arrDlg.size())
				m_arrDlg[(size_t)i]->SetModifyData(bModify);
		}
}
