// The frame-result step: solver input files of every frame model, the run
// of our solver driver in the run window and the end of a run.
#include "Entravo/calc/CalcFileNames.h"
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/detail/FrameResults.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"

#include <Tabwerk/XvRichEdit.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/Document.h>

#include <QFileInfo>

#include <algorithm>

namespace SolverRunText
{
const char kAskRun[] = "SAP 자동실행을 하겠습니까?";
const char kAskRunCaption[] = "SAP 자동실행";
const char kInputMissing[] = " 파일이 존재하지 않습니다 !\nInput 파일부터 생성후 실행하세요.";
const char kRunFailed[] =
    "모델링 결과값정리중 문제가 발생하였습니다.\n정상적인 진행을 위해 [모델링 재생성]후 [SAP자동실행]을 하십시오";

// The folder of a file base ("/w/Main_Bridge" -> "/w"; the user data folder
// base "/u/" -> "/u").
CString BaseFolder(const CString& szBase)
{
	const int nSlash = szBase.ReverseFind('/');
	return nSlash >= 0 ? szBase.Left(nSlash) : CString();
}

// The file name of a path without its folder.
CString FileNameOf(const CString& szPath)
{
	const int nSlash = szPath.ReverseFind('/');
	return nSlash >= 0 ? szPath.Mid(nSlash + 1) : szPath;
}
}
using namespace SolverRunText;

void CCalcModelingResult::SetFileName()
{
	CDocument* pDoc = m_pStd != nullptr ? m_pStd->m_pDoc : nullptr;
	m_szFileBase = GetCalcFileBase(pDoc != nullptr ? pDoc->GetPathName() : CString());
	if (GetSafeHwnd() != nullptr)
		SetDlgItemText(IDC_EDIT_FILENAME, m_szFileBase);
}

BOOL CCalcModelingResult::WriteSolverInput(BOOL bSap2000, CStringArray& arrWritten)
{
	CVelmoCalcStd* pCalc = CalcStd();
	for (long i = 0; pCalc != nullptr && i < pCalc->GetSizeModelingFemData(); ++i)
	{
		CFEMManage* pFEM = pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i));
		const CString szPath = PathToPathNum(m_szFileBase, i + 1, bSap2000 ? "s2k" : "mct");
		const BOOL bOk = pFEM != nullptr && (bSap2000 ? pFEM->SaveAsSap2000(szPath) : pFEM->SaveAsMidas(szPath));
		if (!bOk)
		{
			AfxMessageBox(szPath + kWriteFailed, MB_OK | MB_ICONERROR);
			return FALSE;
		}
		arrWritten.Add(szPath);
	}
	return TRUE;
}

CVelmoCalcStd* CCalcModelingResult::CalcStdWithModels()
{
	UpdateData(TRUE);
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || pCalc->GetSizeModelingFemData() == 0)
	{
		AfxMessageBox(kNoFrameResults);
		return nullptr;
	}
	return pCalc;
}

void CCalcModelingResult::OnButtonMakeSapS2k()
{
	if (CalcStdWithModels() == nullptr)
		return;
	SetFileName();
	CStringArray arrWritten;
	const BOOL bOk = WriteSolverInput(m_nSapVersion != kSolverMidas, arrWritten);
	// The files written before a failure are shown all the same.
	if (arrWritten.GetSize() > 0)
		CResultTextWnd::Open(arrWritten);
	(void)bOk;
}

void CCalcModelingResult::OnButtonAutoRun()
{
	CVelmoCalcStd* pCalc = CalcStdWithModels();
	// A run still going keeps its queue: the window is shown again instead.
	if (pCalc == nullptr || m_ResultDlg.ShowIfRunning())
		return;
	// A model the solver cannot solve (a support without a bearing, a member
	// without stiffness) is named here, before anything runs.
	if (m_pStd != nullptr)
	{
		const CString szFault = CFemModelingCalc(m_pStd->GetDataManage(), pCalc).GetFrameModelFaultText();
		if (!szFault.IsEmpty())
		{
			AfxMessageBox(szFault, MB_OK | MB_ICONSTOP);
			return;
		}
	}
	if (AfxMessageBoxCaption(kAskRun, kAskRunCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	// The result files of the run before are written before this run starts.
	WaitForResultFiles();
	CResultDlg::DropSolvedModels();
	SetFileName();
	const long nModels = pCalc->GetSizeModelingFemData();
	for (long i = 0; i < nModels; ++i)
	{
		CFEMManage* pFEM = pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i));
		if (pFEM == nullptr)
			continue;
		pFEM->RemoveResultData();
		const long nKeep = std::max(0L, pFEM->GetLoadCaseSize() - pFEM->m_nLoadCaseResult);
		if (nKeep < pFEM->GetLoadCaseSize())
			pFEM->m_szLCName.RemoveAt(nKeep, pFEM->GetLoadCaseSize() - nKeep);
		pFEM->m_nLoadCaseResult = 0;
		const CString szPath = PathToPathNum(m_szFileBase, i + 1, "s2k");
		if (!pFEM->SaveAsSap2000(szPath))
		{
			AfxMessageBox(szPath + kWriteFailed, MB_OK | MB_ICONERROR);
			return;
		}
	}

	const CString szFolder = BaseFolder(m_szFileBase);
	SetErrorInclude(FALSE);
	m_ResultDlg.m_pOwner = this;
	m_ResultDlg.m_bError = FALSE;
	m_ResultDlg.m_bWarning = FALSE;
	m_ResultDlg.m_szWorkDir = szFolder;
	if (m_ResultDlg.GetSafeHwnd() == nullptr)
		m_ResultDlg.Create(nullptr, this);
	m_ResultDlg.ClearOutput();

	BOOL bQueued = FALSE;
	for (long j = 0; j < nModels; ++j)
	{
		const CString szInputPath = PathToPathNum(m_szFileBase, j + 1, "s2k");
		CString szInput = FileNameOf(szInputPath), szOutput = FileNameOf(PathToPathNum(m_szFileBase, j + 1, ""));
		szInput.Replace(' ', '_');
		szOutput.Replace(' ', '_');
		if (!QFileInfo::exists(QString::fromUtf8((LPCTSTR)szInputPath)))
		{
			AfxMessageBox(szInput + kInputMissing, MB_OK | MB_ICONERROR);
			return;
		}
		if (j == 0)
			m_ResultDlg.AddCommand(1, "Sapre " + szInput);
		else
			m_ResultDlg.m_listPending.AddTail("Sapre " + szInput);
		m_ResultDlg.m_listPending.AddTail("Sapgo " + szOutput);
		bQueued = TRUE;
	}
	if (bQueued && CalcData() != nullptr)
		CalcData()->SetFrameResultFlag(1, 1);
}

LRESULT CCalcModelingResult::OnCalcOK(WPARAM wParam, LPARAM lParam)
{
	(void)wParam;
	(void)lParam;
	// Our driver leaves no side files next to the input, so none are removed:
	// a sweep by extension would take the person's own files of those names.
	BOOL bTotals = FALSE;
	if (m_ResultDlg.m_bError)
	{
		// The jobs before the failed one leave their result files all the same.
		TakeRunResults(FALSE, FALSE);
		AfxMessageBox(kRunFailed, MB_OK | MB_ICONWARNING);
	}
	else
	{
		SetFileName();
		TakeRunResults(TRUE, TRUE);
		bTotals = RefreshResultSummary();
	}
	m_nCurType = 0;
	ShowLoadedResults(bTotals);
	DrawInputDavaroView(TRUE);
	RebuildResultIndex();
	// The step shows the results: their files follow on the worker thread.
	StartResultFiles();
	return 0;
}
