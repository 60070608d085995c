/*
 * Owns what the calculation report is made of: the output dialog, its two worker drivers, the
 * shared sheet helper, the calculation and drawing helpers, and one writer per subject.
 * VelmoOutCalcStdInit builds them all once and VelmoOutCalcClose deletes them, after both workers
 * have finished. In between, the report command opens the dialog, and the drivers reach dialog and
 * writers through the pointer back to this object. The data manager, calculation manager and
 * document are handed in and are not deleted here.
 */
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/checklist/XLCheckListStiff.h"
#include "VelmoOutCalc/checklist/XLCheckListStud.h"
#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/conditions/XLDesignCondition.h"
#include "VelmoOutCalc/crossbeam/XLDesignBracing.h"
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/joint/XLSpliceCheck.h"
#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"
#include "VelmoOutCalc/report/VelmoOutputDlg.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/stiff/XLDesignStiff.h"
#include "VelmoOutCalc/stiff/XLDesignStringer.h"
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoOutCalc/stiff/XLEtcCheck.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include <Entravo/framework/GeneralBaseStd.h>
#include <Steelrol/BMCreator.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoDBDraw/crossmember/DrawCross.h>
#include <VelmoDBDraw/section/DrawDanmyun.h>
#include <VelmoData/bridge/DataManage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>

#include <Tabwerk/XLControl.h>

CVelmoOutCalcStd::CVelmoOutCalcStd(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd, CDocument* pDoc)
{
	VelmoOutCalcStdInit(pDataManage, pCalcStd, pDoc);
	// Type 1 holds until SetBridgeType is given a name it knows.
	m_nBridgeType = 1;
	m_pWnd = nullptr;
	// Ties the menu command to its handler and its enabling test; both closures hold this, so the
	// object must not be moved or copied while the table is in use.
	m_cmdTable.On(
	    ID_CALC_REPORT, [this](UINT) { OnCalcReport(); }, [this](CCmdUI* pCmdUI) { OnUpdateCalcReport(pCmdUI); });
}

CVelmoOutCalcStd::~CVelmoOutCalcStd() { VelmoOutCalcClose(); }

void CVelmoOutCalcStd::VelmoOutCalcStdInit(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd, CDocument* pDoc)
{
	m_pDataManage = pDataManage;
	m_pDoc = pDoc;
	m_pCalcStd = pCalcStd;
	// The standard is reached through two pointers, and m_pTStandard is left as it was when either
	// is null.
	if (pDataManage != nullptr && pDataManage->GetBMStandard() != nullptr)
		m_pTStandard = pDataManage->GetBMStandard()->m_pTStandard;

	// The dialog and the drivers get their pointer back to this object straight after
	// construction; the check-list driver, for one, finds the dialog and its writers through it.
	m_pOutputDlg = new CVelmoOutputDlg;
	m_pOutputDlg->m_pOutCalcStd = this;
	m_pOutExcel = new CVelmoOutExcel;
	m_pOutExcel->m_pOutCalcStd = this;
	m_pOutExcelCheck = new CVelmoOutExcelCheck;
	m_pOutExcelCheck->m_pOutCalcStd = this;
	// Has to exist before the writers below, which receive this pointer by value in their
	// constructors.
	m_pOutCalcXL = new CVelmoOutCalcXL;
	m_pOutCalcXL->m_pOutCalcStd = this;

	m_pBridge = pDataManage != nullptr ? pDataManage->GetBridge() : nullptr;

	// The writers' own calculation helpers, over the project's data and the
	// calculation manager's frame models.
	m_pCalcFloor = new CCalcFloor(pDataManage);
	m_pCalcGeneral = new CCalcGeneral(pDataManage);
	m_pFemModelingCalc = new CFemModelingCalc(pDataManage, pCalcStd);
	m_pFemStressCalc = new CFemStressCalc(pDataManage, pCalcStd);

	// The drawers of the report's figures: girder sections and cross members.
	m_pDrawDanmyun = new CVelmoDrawDanmyun(pDataManage);
	m_pDrawCross = new CVelmoDrawCross(pDataManage);

	// The writers are given this object while it is still being filled: a writer's constructor can
	// count on the helpers above, but not on writers created further down.
	m_pDesignCondition = new CXLDesignCondition(this, m_pOutCalcXL);
	m_pDesignFloor = new CXLDesignFloor(this, m_pOutCalcXL);
	m_pDesignOfMold = new CXLDesignOfMold(this, m_pOutCalcXL);
	m_pSectionCheck = new CXLSectionCheck(this, m_pOutCalcXL);
	m_pSpliceCheck = new CXLSpliceCheck(this, m_pOutCalcXL);
	m_pWeldingCheck = new CXLWeldingCheck(this, m_pOutCalcXL);
	m_pDesignStiff = new CXLDesignStiff(this, m_pOutCalcXL);
	m_pDesignCrossBeam = new CXLDesignCrossBeam(this, m_pOutCalcXL);
	m_pDesignBracing = new CXLDesignBracing(this, m_pOutCalcXL);
	m_pDesignStringer = new CXLDesignStringer(this, m_pOutCalcXL);
	m_pDesignStud = new CXLDesignStud(this, m_pOutCalcXL);
	m_pUsingCheck = new CXLUsingCheck(this, m_pOutCalcXL);
	m_pEtcCheck = new CXLEtcCheck(this, m_pOutCalcXL);

	m_pCheckListFloor = new CXLCheckListFloor(this, m_pOutCalcXL);
	m_pCheckListSection = new CXLCheckListSection(this, m_pOutCalcXL);
	m_pCheckListStiff = new CXLCheckListStiff(this, m_pOutCalcXL);
	m_pCheckListUsing = new CXLCheckListUsing(this, m_pOutCalcXL);
	m_pCheckListCrossBeam = new CXLCheckListCrossBeam(this, m_pOutCalcXL);
	m_pCheckListStud = new CXLCheckListStud(this, m_pOutCalcXL);

	// Stays 0 until a run opens a book; the check-list driver then stores the version its control
	// reports.
	m_dXLVersion = 0;
}

namespace outcalcstd_detail
{
template <class T>
void DeleteOwned(T*& p)
{
	// Setting the pointer to null lets VelmoOutCalcClose run twice, since deleting null does
	// nothing.
	delete p;
	p = nullptr;
}
} // namespace outcalcstd_detail

// Takes ownership of pMold and deletes the writer it replaces, so a pointer fetched earlier is no
// longer valid. Null is accepted and leaves no writer.
void CVelmoOutCalcStd::SetDesignOfMold(CXLDesignOfMold* pMold)
{
	// Without this test, passing the current writer again would delete it and then keep the dead
	// pointer.
	if (pMold == m_pDesignOfMold)
		return;
	delete m_pDesignOfMold;
	m_pDesignOfMold = pMold;
}

// Called by the destructor. A new owned member needs a line here as well as in
// VelmoOutCalcStdInit.
void CVelmoOutCalcStd::VelmoOutCalcClose()
{
	using outcalcstd_detail::DeleteOwned;
	// Neither driver may still be writing when its writers go.
	if (m_pOutExcel != nullptr)
		m_pOutExcel->WaitForWork();
	if (m_pOutExcelCheck != nullptr)
		m_pOutExcelCheck->WaitForWork();
	// Closures already posted to the GUI thread may still run after this; they check the dialog's
	// life token and then do nothing.
	DeleteOwned(m_pOutputDlg);
	DeleteOwned(m_pOutExcel);
	DeleteOwned(m_pOutExcelCheck);
	// The sheet helper and the calculation and drawing helpers go before most of the writers, so a
	// writer's destructor cannot rely on them.
	DeleteOwned(m_pOutCalcXL);
	DeleteOwned(m_pCalcFloor);
	DeleteOwned(m_pCalcGeneral);
	DeleteOwned(m_pFemModelingCalc);
	DeleteOwned(m_pFemStressCalc);
	DeleteOwned(m_pDesignCondition);
	DeleteOwned(m_pDrawDanmyun);
	DeleteOwned(m_pDrawCross);
	DeleteOwned(m_pDesignFloor);
	DeleteOwned(m_pDesignOfMold);
	DeleteOwned(m_pSectionCheck);
	DeleteOwned(m_pSpliceCheck);
	DeleteOwned(m_pDesignStiff);
	DeleteOwned(m_pDesignCrossBeam);
	DeleteOwned(m_pDesignBracing);
	DeleteOwned(m_pDesignStringer);
	DeleteOwned(m_pDesignStud);
	DeleteOwned(m_pUsingCheck);
	DeleteOwned(m_pEtcCheck);
	DeleteOwned(m_pWeldingCheck);
	DeleteOwned(m_pCheckListFloor);
	DeleteOwned(m_pCheckListSection);
	DeleteOwned(m_pCheckListStiff);
	DeleteOwned(m_pCheckListUsing);
	DeleteOwned(m_pCheckListCrossBeam);
	DeleteOwned(m_pCheckListStud);
}

// Two names are known, giving 0 and 1; any other text leaves the type unchanged.
void CVelmoOutCalcStd::SetBridgeType(CString strType)
{
	if (strType == "판형교")
		m_nBridgeType = 0;
	else if (strType == "소수주거더교")
		m_nBridgeType = 1;
}

void CVelmoOutCalcStd::OnCalcReport()
{
	if (m_pOutputDlg == nullptr)
		return;
	// The owner is set at each opening, because the dialog object is created once and used again;
	// the main frame comes first, the application's main window is the fallback.
	m_pOutputDlg->m_pOwnerWnd = m_pMainFrame != nullptr ? m_pMainFrame : AfxGetMainWnd();
	m_pOutputDlg->DoModal();
}

void CVelmoOutCalcStd::OnUpdateCalcReport(CCmdUI* pCmdUI)
{
	// The report writes what the input has reached: the last input step
	// before it must have been shown.
	pCmdUI->Enable(m_pGeneralBaseStd != nullptr && m_pGeneralBaseStd->IsEnableDialog(kReportInputStep));
}

// wParam carries the control to write with, and lParam the address of two doubles, which must stay
// valid until the call returns. With {2.0, 35.5}, girder index 2 is checked at station 35.5. The
// result is that of the check, or 0 when none was made.
long CVelmoOutCalcStd::OnSectionUserCheck(WPARAM wParam, LPARAM lParam)
{
	// lParam: the girder index (a whole number) and the station.
	if (m_pSectionCheck == nullptr)
		return 0;
	// Set before lParam is tested, so a call with lParam 0 still hands over the control and checks
	// nothing.
	m_pSectionCheck->SetXLControl(reinterpret_cast<CXLControl*>(wParam));
	if (lParam == 0)
		return 0;
	const double* pPoint = reinterpret_cast<const double*>(lParam);
	return m_pSectionCheck->SectionUserCheck((long)pPoint[0], pPoint[1]);
}
