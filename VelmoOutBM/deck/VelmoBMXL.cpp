#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoOutBM/bm/BookRunFault.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"

#include <Tabwerk/XLControl.h>


namespace
{
constexpr double kVersionWithX = 12.0;
}  // namespace

CVelmoBMXL::CVelmoBMXL(CVelmoOutBMStd* pStd) : CBMBookWorker(pStd)
{
	for (const char* c : {"B", "C", "D", "E", "F", "G"})
		m_arrColumn.Add(c);
	ClearRebarFlags();
}

CVelmoBMXL::~CVelmoBMXL()
{
	WaitForWork();
	m_mapRef.RemoveAll();
}

CString CVelmoBMXL::GetSavedFileName(const CString& szPath, double dVersion)
{
	// The newer format stores a chosen ".xls" name with an "x" after it; any
	// other name (one typed as ".xlsx", or without an extension) is stored
	// as it stands.
	const bool bXls = szPath.GetLength() >= 4 && szPath.Right(4).CompareNoCase(".xls") == 0;
	return dVersion >= kVersionWithX && bXls ? szPath + "x" : szPath;
}

void CVelmoBMXL::ClearRebarFlags()
{
	for (auto& row : m_bRebarUsed)
		row[0] = row[1] = 0;
}

void CVelmoBMXL::MakeSheetList()
{
	if (IsAbort())
		return;
	for (int& n : m_nSheetType)
		n = 0;
	m_nSheet = 0;
	auto add = [this](int nType) { m_nSheetType[m_nSheet++] = nType; };
	if (m_pCalc->m_bOutRebar)
		add(3);
	if (m_pCalc->m_bTotalRebar)
		add(1);
	if (m_pCalc->m_bOutCalc)
	{
		add(4);
		add(5);
	}
	if (m_pCalc->m_bOutSlab)
		add(2);
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	if (m_pCalc->m_bOutCalc && pBridge != nullptr && pBridge->IsTUGir())
		add(6);
}

BOOL CVelmoBMXL::OpenDeckSheet(CXLControl* pXL, CStringArray& arrUsed, const char* szSheet, DeckSheetData& data)
{
	data.pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	data.pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	data.pDeck = GetDeckData();
	data.pFormat = GetFormat();
	if (pXL == nullptr || data.pBridge == nullptr || data.pDM == nullptr || data.pDeck == nullptr ||
	    data.pFormat == nullptr)
		return FALSE;
	pXL->SetActiveSheet(szSheet);
	arrUsed.Add(szSheet);
	return TRUE;
}

void CVelmoBMXL::WriteSheet(CXLControl* pXL, long nType, CStringArray& arrUsed)
{
	// A type without its writer yet writes nothing and its template sheet
	// is removed.
	if (IsAbort())
		return;
	switch (nType)
	{
	case 3: WriteRebarTableSheet(pXL, arrUsed); break;
	case 1: WriteRebarTotalSheet(pXL, arrUsed); break;
	case 4: WriteCalcBasisSheet(pXL, arrUsed); break;
	case 5: WriteGuardFenceSheets(pXL, arrUsed); break;
	case 2: WriteSlabSummarySheet(pXL, arrUsed); break;
	case 6: WriteBindConcSheet(pXL, arrUsed); break;
	default: break;
	}
}

UINT CVelmoBMXL::DoWork()
{
	CXLControl xl(0), picture(0);
	m_pXLPicture = &picture;
	TerminateHiddenExcel();
	MakeSheetList();
	ClearRebarFlags();
	const CString sDir = CXLControl::GetTemplateFolder();
	picture.OpenXL(sDir + "\\Picbook2.dll", "");
	m_mapRef.RemoveAll();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	const BOOL bTU = pBridge != nullptr && pBridge->IsTUGir();
	m_strTemplate = sDir + (bTU ? "\\VelmoOutBMSheet_TU.dll" : "\\VelmoOutBMSheet.dll");
	SetProgress("출력중...", 0);
	CString sFailure;
	try
	{
		if (!OpenTemplate(xl))
		{
			m_pXLPicture = nullptr;
			return 1;
		}
		if (m_pStd)
			m_pStd->m_dXLVersion = xl.GetVersion();
		CStringArray arrUsed;
		arrUsed.Add("간지(1)");
		arrUsed.Add("간지(2)");
		int nPercent = 0;
		for (int i = 0; i < m_nSheet; ++i)
		{
			if (IsAbort())
				break;
			nPercent += 100 / m_nSheet;
			SetProgress("", nPercent);
			WriteSheet(&xl, m_nSheetType[i], arrUsed);
		}
		xl.DeleteSheetNotUsed(arrUsed);
		xl.SaveAs(m_strSavePath);
		xl.QuitXL();
	}
	catch (...)
	{
		sFailure = BookRunFaultText();
	}
	m_pXLPicture = nullptr;
	picture.QuitXL();
	if (!sFailure.IsEmpty())
	{
		xl.QuitXL();
		PostTextToOwner(POST_FAILURE, sFailure);
		PostTextToOwner(POST_TEXT, "출력완료");
		PostToOwner(POST_POS, 0);
		PostToOwner(POST_ENABLE_OUTPUT, 0);
		return 1;
	}
	PostToOwner(POST_ENABLE_OUTPUT, 0);
	PostTextToOwner(POST_TEXT, "출력완료");
	PostToOwner(POST_POS, 0);
	return 0;
}
