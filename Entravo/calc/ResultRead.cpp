// The frame-result step: result files read back into the frame models, the
// results dropped again, and the summary model of the total extremes.
#include "Entravo/calc/CalcFileNames.h"
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/detail/DetCamberDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "common/file/FilePath.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/SolverDriver.h>
#include <KelvoView/FEMDraw.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/Wnd.h>

#include <QFileInfo>

#include <algorithm>

namespace ResultReadText
{
const char kFileMissing[] = "  파일이 존재하지 않습니다.  ";
const char kAskCamber[] = "현재 계산된 SAP 결과파일과 솟음량에 입력한 파일의 결과가 틀립니다.\n"
                          "변경된 값으로 솟음량입력의 계산서 자동적용을 하시겠습니까 ?";
const char kAskDelete[] = "  %d 결과를 삭제하시겠습니까?  ";
const char kAskDeleteCaption[] = "결과 삭제 확인";
const char kFilterSap[] = "Output Files (*.out) |*.OUT *.out|All Files (*.*)|*.*||";
const char kFilterMidas[] = "Output Files (*.anl) |*.ANL *.anl|All Files (*.*)|*.*||";
// Result sets of the summary: total maximum and total minimum.
constexpr int kSetTotalMax = 27;
constexpr int kSetTotalMin = 28;
constexpr int kStations = 5;
// The summary keeps the model's element components 1 to 6 at these indices.
constexpr int kSummaryComponent[6] = {0, 4, 2, 3, 1, 5};

BOOL FileExists(const CString& sz) { return QFileInfo(QString::fromUtf8((LPCTSTR)sz)).isFile(); }

// The path without its extension; a "." in a folder name is no extension.
CString WithoutExtension(const CString& szPath)
{
	return GetPathWithoutExtension(szPath);
}

void FillTotalCase(CFEMManage& fem, const CResultArray* pResult, int nCase, int nSet)
{
	if (pResult == nullptr || pResult->m_arrElementResult.empty())
		return;
	for (long k = 0; k < fem.GetElementSize(); ++k)
	{
		const CElementResult* pRec = pResult->GetElementResult(k);
		if (pRec == nullptr)
			continue;
		double table[kStations][7] = {};
		for (int i = 0; i < kStations; ++i)
		{
			table[i][0] = i / (double)(kStations - 1);
			for (int c = 0; c < 6; ++c)
				table[i][1 + c] = pRec->m_dValue[nSet][kSummaryComponent[c]][i];
		}
		fem.MakeElementResult(nCase, (WORD)k);
		fem.SetElementData(nCase, (WORD)k, kStations, table);
	}
}

// What follows every reading of the frame results, from the files or from
// the solved models: the camber step asked whether it follows the new
// results, and the frame results marked present.
void ResultsReadFinish(CGeneralBaseStd* pStd, CCalcData* pCalcData)
{
	CDetCamberDlg* pCamber =
	    pStd != nullptr ? dynamic_cast<CDetCamberDlg*>(pStd->GetDlgOfIDD(CDetCamberDlg::IDD)) : nullptr;
	if (pCamber != nullptr && !pCamber->IsSameCamberAsFemResult())
		if (AfxMessageBox(kAskCamber, MB_YESNO | MB_ICONQUESTION) == IDYES)
		{
			pCamber->SetCamberByFemResult();
			pCamber->ResetCamberValues();
		}
	pCalcData->SetFrameResultFlag(0, 1);
}
}
using namespace ResultReadText;

BOOL CCalcModelingResult::ReadOutFile(CString szPath, BOOL bMessage)
{
	// Files of a run still being written are read whole.
	WaitForResultFiles();
	CVelmoCalcStd* pCalc = CalcStd();
	CCalcData* pCalcData = CalcData();
	if (pCalc == nullptr || pCalcData == nullptr)
		return FALSE;
	CString szBase = WithoutExtension(szPath);
	szBase = szBase.Left(std::max(0, szBase.GetLength() - 2));
	const CString szExt = ResultExtension();
	CStringArray& arrRead = pCalcData->GetResultFileList();
	arrRead.RemoveAll();
	pCalc->GetResultFileNames().RemoveAll();

	// Every model's file is looked for before any is loaded, so that a
	// missing one leaves all models as they were.
	const long nSize = AnalysisSize();
	for (long i = 0; i < nSize; ++i)
		if (!FileExists(PathToPathNum(szBase, i + 1, szExt)))
		{
			arrRead.RemoveAll();
			if (bMessage)
				AfxMessageBox(kFileMissing, MB_OK | MB_ICONWARNING);
			return FALSE;
		}

	CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr;
	for (long i = 0; i < nSize; ++i)
	{
		CFEMManage* pFEM = ModelAt(i);
		CString szFile = PathToPathNum(szBase, i + 1, szExt);
		pCalc->GetResultFileNames().Add(szFile);
		if (pFEM == nullptr)
			continue;
		long nOk = 0;
		CString szError;
		if (m_nSapVersion == kSolverMidas)
		{
			CLoadMidasOutput reader(pFEM, nullptr);
			nOk = reader.LoadData(szFile);
			szError = reader.GetErrorText();
		}
		else
		{
			CFEMLoadSAP2000Output reader(pFEM, 0, nullptr, nullptr);
			nOk = reader.LoadData(szFile);
			szError = reader.GetErrorText();
		}
		if (nOk == 0)
		{
			if (bMessage)
				AfxMessageBox(szFile + "\n" + szError, MB_OK | MB_ICONWARNING);
			return FALSE;
		}
		if (pDraw != nullptr)
		{
			pDraw->SetFlag(12, TRUE);
			pDraw->SetFlag(1, TRUE);
		}
		if (m_nSapVersion == kSolverMidas)
			m_comboLoadType.SetCurSel(0);
		arrRead.Add(szFile);
	}

	ResultsReadFinish(m_pStd, pCalcData);
	return TRUE;
}

void CCalcModelingResult::WaitForResultFiles() { CResultFileWriter::Wait(); }

void CCalcModelingResult::StartResultFiles()
{
	if (m_arrFileJobs.empty())
		return;
	std::vector<CResultFileWriter::Job> jobs = std::move(m_arrFileJobs);
	m_arrFileJobs.clear();
	CResultFileWriter::Start(std::move(jobs), std::move(m_fnFilesDone));
	m_fnFilesDone = nullptr;
}

BOOL CCalcModelingResult::TakeRunResults(BOOL bRead, BOOL bMessage)
{
	CVelmoCalcStd* pCalc = CalcStd();
	CCalcData* pCalcData = CalcData();
	const long nSize = AnalysisSize();
	std::vector<CResultFileWriter::Job> jobs;
	std::vector<std::shared_ptr<CFEMManage>> arrSolved;
	BOOL bAll = TRUE;
	for (long i = 0; i < nSize; ++i)
	{
		const CString szFile = PathToPathNum(m_szFileBase, i + 1, "OUT");
		std::shared_ptr<CFEMManage> pSolved = CResultDlg::TakeSolvedModel(szFile);
		if (pSolved == nullptr)
			bAll = FALSE;
		else
		{
			jobs.push_back({pSolved, szFile});
			arrSolved.push_back(pSolved);
		}
	}
	// A failed write is reported as the run's own: the file named, the
	// reason given, and the file no longer counted among the results read.
	auto pAlive = m_pAlive;
	auto fnDone = [pAlive, this](const CStringArray& arrFailed, const CStringArray& arrError) {
		if (arrFailed.GetSize() == 0)
			return;
		const CStringArray failed = arrFailed, errors = arrError;
		AfxPostToGuiThread([pAlive, this, failed, errors] {
			for (INT_PTR i = 0; i < failed.GetSize(); ++i)
			{
				if (pAlive->load() && CalcData() != nullptr)
				{
					CStringArray& arrRead = CalcData()->GetResultFileList();
					for (INT_PTR k = arrRead.GetSize() - 1; k >= 0; --k)
						if (arrRead[k] == failed[i])
							arrRead.RemoveAt(k);
				}
				AfxMessageBox(failed[i] + kWriteFailed + "\n" + errors[i], MB_OK | MB_ICONERROR);
			}
		});
	};
	if (!bRead || !bAll || ResultExtension() != "OUT" || pCalc == nullptr || pCalcData == nullptr)
	{
		// Today's way: the files first, then (when asked) read back.
		CResultFileWriter::Start(std::move(jobs), fnDone);
		CResultFileWriter::Wait();
		PumpMessages();
		return bRead ? ReadOutFile(PathToPathNum(m_szFileBase, 1, ResultExtension()), bMessage) : TRUE;
	}

	CStringArray& arrRead = pCalcData->GetResultFileList();
	arrRead.RemoveAll();
	pCalc->GetResultFileNames().RemoveAll();
	CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr;
	BOOL bOk = TRUE;
	for (long i = 0; i < nSize && bOk; ++i)
	{
		const CString& szFile = jobs[(size_t)i].szPath;
		pCalc->GetResultFileNames().Add(szFile);
		CFEMManage* pFEM = ModelAt(i);
		if (pFEM == nullptr)
			continue;
		CFEMLoadSAP2000Output reader(pFEM, 0, nullptr, nullptr);
		// The step takes the solved model's records; its file is written
		// from the table of their values.
		if (reader.TakeSolved(*arrSolved[(size_t)i], jobs[(size_t)i].pTable) == 0)
		{
			if (bMessage)
				AfxMessageBox(szFile + "\n" + reader.GetErrorText(), MB_OK | MB_ICONWARNING);
			bOk = FALSE;
			break;
		}
		if (pDraw != nullptr)
		{
			pDraw->SetFlag(12, TRUE);
			pDraw->SetFlag(1, TRUE);
		}
		arrRead.Add(szFile);
	}
	// The results are in the step: the files follow on the worker thread
	// once the step shows them.
	m_arrFileJobs = std::move(jobs);
	m_fnFilesDone = fnDone;
	if (!bOk)
		return FALSE;

	ResultsReadFinish(m_pStd, pCalcData);
	return TRUE;
}

BOOL CCalcModelingResult::RefreshResultSummary()
{
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || !HasResults(pCalc->GetModelingFemData(0)))
		return FALSE;
	CFemModelingCalc calc(m_pStd->GetDataManage(), pCalc);
	calc.MakeResultData();
	calc.MakeSummaryOfElementForce();
	calc.MakeSummaryOfJointForce();
	calc.MakeMaxMinForceDB();
	calc.MakeMaxMinForceDL();
	calc.MakeMaxMinForceMTY();
	calc.MakeMaxMinForcePeople();
	if (CalcData() != nullptr && CalcData()->IsWindLoad())
		calc.MakeMaxMinForceWind();
	MakeTotalData();
	return TRUE;
}

void CCalcModelingResult::RefreshAfterReading()
{
	ShowLoadedResults(RefreshResultSummary());
	RebuildResultIndex();
	DrawInputDavaroView(TRUE);
}

void CCalcModelingResult::ShowLoadedResults(BOOL bTotals)
{
	SetLoadTypeCombo();
	// The summary model made with the summaries is the one the list shows.
	if (bTotals)
		ShowResultList();
	else
		SetDataInit();
	SetComboData(0);
}

void CCalcModelingResult::OnButtonSapAdd()
{
	UpdateData(TRUE);
	SetFileName();
	const int nSlash = m_szFileBase.ReverseFind('/');
	const CString szName = m_szFileBase.Mid(nSlash + 1) + "01";
	CFileDialog dlg(TRUE, nullptr, szName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
	                m_nSapVersion == kSolverMidas ? kFilterMidas : kFilterSap, nullptr);
	dlg.Request().strTitle = "파일 읽기";
	dlg.Request().strInitialDir = nSlash >= 0 ? m_szFileBase.Left(nSlash) : CString();
	if (dlg.DoModal() == IDOK && !ReadOutFile(dlg.GetPathName(), TRUE))
		return;
	RefreshAfterReading();
}

void CCalcModelingResult::OnButtonSapDelete()
{
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || pCalc->GetSizeModelingResult() == 0)
		return;
	const CCellRange range = m_Grid.GetSelectedCellRange();
	if (!range.IsValid())
		return;
	const int nFirst = std::max(1, range.GetMinRow());
	const int nLast = std::min({range.GetMaxRow(), m_Grid.GetRowCount() - 1, (int)m_arrResultIndex.size()});
	if (nFirst > nLast)
		return;
	CString szAsk;
	szAsk.Format(kAskDelete, nLast - nFirst + 1);
	if (AfxMessageBoxCaption(szAsk, kAskDeleteCaption, MB_OKCANCEL | MB_ICONWARNING) == IDOK)
	{
		if (CalcData() != nullptr)
			CalcData()->GetResultFileList().RemoveAll();
		for (int r = nFirst; r <= nLast; ++r)
			if (CFEMManage* pFEM = ModelAt(m_arrResultIndex[(size_t)(r - 1)]))
				pFEM->RemoveResultData();
		// The result summary combines every analysis: with some of them gone
		// it, and every check built on it, would stand on results that are no
		// longer there. Both go until the result files are read again.
		pCalc->RemoveResultArray();
		if (CalcData() != nullptr)
			CalcData()->SetFrameResultFlag(0, 0);
		for (int r = nLast; r >= nFirst; --r)
		{
			m_arrResultIndex.erase(m_arrResultIndex.begin() + (r - 1));
			m_comboLoadType.DeleteString((UINT)(r - 1));
		}
	}
	SetDataInit();
	SetComboData(0);
	DrawInputDavaroView(FALSE);
}

void CCalcModelingResult::MakeTotalData()
{
	m_TotalFEM.RemoveAllData();
	m_TotalFEM.m_szUnit = "KN";
	std::fill(std::begin(m_TotalFEM.m_nHeaderFlag), std::end(m_TotalFEM.m_nHeaderFlag), (short)0);
	m_TotalFEM.m_nAnalysisType = 0;
	m_TotalFEM.m_szTitle.Empty();
	m_TotalFEM.m_szLCName.RemoveAll();
	m_TotalFEM.m_szLCComment.RemoveAll();
	m_TotalFEM.m_nLoadCaseResult = 0;
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || m_pStd->GetBridge() == nullptr)
		return;
	CFemModelingCalc calc(m_pStd->GetDataManage(), pCalc);
	calc.MakeJoint(&m_TotalFEM);
	calc.MakeElement(&m_TotalFEM);
	const CResultArray* pResult = pCalc->GetModelingResult(0);
	m_TotalFEM.MakeElementLoadForce(1);
	m_TotalFEM.m_szLCName.Add("STRESS_1");
	FillTotalCase(m_TotalFEM, pResult, 0, kSetTotalMax);
	m_TotalFEM.MakeElementLoadForce(2);
	m_TotalFEM.m_szLCName.Add("STRESS_2");
	FillTotalCase(m_TotalFEM, pResult, 1, kSetTotalMin);
}
