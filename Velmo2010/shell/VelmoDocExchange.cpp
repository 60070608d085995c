// The document's exchange files: the bridge information text file (".btx")
// with its ".lin" beside it.
#include "Velmo2010/shell/VelmoDoc.h"

#include "Velmo2010/shell/exchange/BrxFile.h"
#include "Velmo2010/shell/exchange/BtxFile.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include "VelmoData/bridge/DataManage.h"

#include <Trasso/LineInfoApp.h>

#include <Sharvo/SharvoStd.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>

#include <exception>
#include <functional>

namespace velmo_doc_exchange
{
// The steps a ".btx" import fills.
constexpr UINT kBtxSteps[] = {12025, 12024, 12023, 12022, 12009, 12148, 12137};
constexpr UINT kBrxSteps[] = {12025, 12024, 12023, 12022, 12009};
constexpr UINT kSpanStep = 12023;
constexpr const char* kBtxDamaged = "비 정상적인 데이타가 존재합니다 !";

// Runs fn; an exception becomes its message in sMsg and FALSE.
template <class F>
BOOL Guarded(F&& fn, CString& sMsg)
{
	try
	{
		return fn();
	}
	catch (CException* e)
	{
		sMsg = e->GetErrorMessage();
		e->Delete();
	}
	catch (const std::exception& se)
	{
		CException* e = AfxExceptionFromStd(se);
		sMsg = e->GetErrorMessage();
		e->Delete();
	}
	return FALSE;
}

// Writes sPath safely through write; what stops the writing is said in sMsg.
BOOL SaveGuarded(const CString& sPath, const std::function<void(CFile& file)>& write, CString& sMsg)
{
	return Guarded(
	    [&]() -> BOOL {
		    AfxSafeSave(sPath, write);
		    return TRUE;
	    },
	    sMsg);
}

// Keeps the data as it is before an import fills it, to go back to when the
// file cannot be read; FALSE, with the reason shown, when it cannot be kept.
BOOL TakeSnapshot(CDataManage* pDataManage, CMemFile& snapshot, CString& sMsg)
{
	if (pDataManage->SaveSnapshot(snapshot, sMsg))
		return TRUE;
	AfxMessageBox(sMsg, MB_OK | MB_ICONHAND);
	return FALSE;
}

// Opens sPath and hands read an archive of it; what stops the reading is
// said in sMsg.
template <class F>
BOOL ReadArchive(const CString& sPath, F&& read, CString& sMsg)
{
	return Guarded(
	    [&]() -> BOOL {
		    CFile file;
		    CFileException fe;
		    if (!file.Open(sPath, CFile::modeRead | CFile::shareDenyWrite, &fe))
		    {
			    sMsg = fe.GetErrorMessage();
			    return FALSE;
		    }
		    CArchive ar(&file, CArchive::load, 4096);
		    const BOOL bRead = read(ar);
		    ar.Close();
		    file.Close();
		    return bRead;
	    },
	    sMsg);
}

// An import over the data: they are kept first (FALSE, with the reason
// shown, when they cannot be), then sPath is read through read; when it
// cannot be read the data go back to what they were and failText(sMsg) is
// shown.  snapshot keeps the data for the steps that follow the reading.
template <class Read, class FailText>
BOOL ImportArchive(CDataManage* pDataManage, CMemFile& snapshot, const CString& sPath, Read&& read,
                   FailText&& failText, CString& sMsg)
{
	if (!TakeSnapshot(pDataManage, snapshot, sMsg))
		return FALSE;
	if (ReadArchive(sPath, read, sMsg))
		return TRUE;
	pDataManage->RestoreSnapshot(snapshot);
	AfxMessageBox(failText(sMsg), MB_OK | MB_ICONHAND);
	return FALSE;
}
}  // namespace velmo_doc_exchange

void CVelmoDoc::MarkStepsVisited(std::initializer_list<UINT> ids)
{
	if (m_pGeneralBaseStd == nullptr)
		return;
	for (UINT id : ids)
		if (CGeneralBaseDlg* pDlg = m_pGeneralBaseStd->GetDlgOfIDD(id))
			pDlg->SetUsedFlag(TRUE);
}

BOOL CVelmoDoc::WriteBtx(std::string& out, const CString& sPath, CString& sMsg)
{
	return velmo_btx::WriteText(m_pDataManage, sPath, out, sMsg);
}

BOOL CVelmoDoc::ParseBtxLine(velmo_btx::CReader& reader, const CString& sLine, CString& sMsg)
{
	return velmo_doc_exchange::Guarded([&]() -> BOOL { return reader.ParseLine(sLine, sMsg); }, sMsg);
}

BOOL CVelmoDoc::ReadBtx(CArchive& ar, CString& sMsg)
{
	if (ar.IsStoring())
		return TRUE;
	velmo_btx::CReader reader(m_pDataManage);
	CString sLine;
	long nLine = 0;
	for (;;)
	{
		try
		{
			if (!ar.ReadString(sLine))
				break;
		}
		catch (CException* e)
		{
			sMsg = e->GetErrorMessage();
			e->Delete();
			return FALSE;
		}
		++nLine;
		// A line the file's code page cannot carry (bytes that are not code
		// page 949) would be taken into texts the project cannot store.
		std::string cp;
		if (!AfxUtf8ToCp949(sLine.GetString(), static_cast<size_t>(sLine.GetLength()), cp))
		{
			sMsg.Format("Line %ld holds bytes that are not code page 949 text.", nLine);
			return FALSE;
		}
		sLine = velmo_btx::TrimLine(sLine);
		if (sLine == "END")
			return TRUE;
		if (!sLine.IsEmpty() && sLine[0] == ';')
			continue;
		CString sWhy;
		if (!ParseBtxLine(reader, sLine, sWhy))
		{
			sMsg.Format("Line %ld: %s", nLine, sWhy.GetString());
			return FALSE;
		}
	}
	if (reader.IsComplete())
		return TRUE;
	sMsg = "The file ends before its last data line (the attachment load) without \"END\".";
	return FALSE;
}

BOOL CVelmoDoc::ExportBtxFile(const CString& sPath, CString& sMsg)
{
	std::string text;
	if (!WriteBtx(text, sPath, sMsg))
		return FALSE;
	const CString sLin = velmo_btx::LinPathOf(sPath);
	if (!m_pDataManage->GetLineInfoApp()->WriteLineFile(sLin, sMsg))
		return FALSE;
	return velmo_doc_exchange::SaveGuarded(
	    sPath, [&](CFile& file) { file.Write(text.data(), static_cast<UINT>(text.size())); }, sMsg);
}

UINT CVelmoDoc::ImportBtxFile(const CString& sPath)
{
	using namespace velmo_doc_exchange;
	CMemFile snapshot;
	CString sMsg;
	const auto damaged = [](const CString& sWhy) {
		CString sText(kBtxDamaged);
		if (!sWhy.IsEmpty())
			sText += "\n" + sWhy;
		return sText;
	};
	if (!ImportArchive(m_pDataManage, snapshot, sPath, [&](CArchive& ar) { return ReadBtx(ar, sMsg); }, damaged, sMsg))
		return 0;
	const CString sLin = velmo_btx::LinPathOf(sPath);
	const BOOL bLin = AfxFileExists(sLin);
	if (bLin && !m_pDataManage->GetLineInfoApp()->ReadLineFile(sLin, sMsg))
	{
		m_pDataManage->RestoreSnapshot(snapshot);
		AfxMessageBox(sLin + "\n" + sMsg, MB_OK | MB_ICONHAND);
		return 0;
	}
	for (UINT id : kBtxSteps)
		MarkStepsVisited({id});
	SetModifiedFlag(TRUE);
	return bLin ? 30001 : 30000;
}

// ---- bridge exchange file -------------------------------------------------------------

void CVelmoDoc::ExportBrx(CArchive& ar) { velmo_brx::ExportBrx(ar, m_pDataManage, m_pCalcStd); }

BOOL CVelmoDoc::ImportBrx(CArchive& ar, CString& sMsg) { return velmo_brx::ImportBrx(ar, m_pDataManage, sMsg); }

void CVelmoDoc::SerializeSupportReactions(CArchive& ar)
{
	velmo_brx::CCalcReactionSource src(m_pDataManage, m_pCalcStd);
	velmo_brx::SerializeSupportReactions(ar, src);
}

BOOL CVelmoDoc::ExportBrxFile(const CString& sPath, CString& sMsg)
{
	return velmo_doc_exchange::SaveGuarded(
	    sPath,
	    [&](CFile& file) {
		    CArchive ar(&file, CArchive::store, 4096);
		    ExportBrx(ar);
		    ar.Close();
	    },
	    sMsg);
}

UINT CVelmoDoc::ImportBrxFile(const CString& sPath)
{
	using namespace velmo_doc_exchange;
	CMemFile snapshot;
	CString sMsg;
	const auto read = [&](CArchive& ar) {
		// The span step's defaults first, as the file fills over them.
		if (m_pGeneralBaseStd != nullptr)
			if (CGeneralBaseDlg* pDlg = m_pGeneralBaseStd->GetDlgOfIDD(kSpanStep))
				pDlg->SetDataDefault();
		return ImportBrx(ar, sMsg);
	};
	const auto unread = [](const CString& sWhy) {
		return sWhy.IsEmpty() ? CString("The exchange file could not be read.") : sWhy;
	};
	if (!ImportArchive(m_pDataManage, snapshot, sPath, read, unread, sMsg))
		return 0;
	for (UINT id : kBrxSteps)
		MarkStepsVisited({id});
	SetModifiedFlag(TRUE);
	return 30001;
}

// ---- bridge information for the abutment and pier product ------------------------------

BOOL CVelmoDoc::ExportZrv(const velmo_brx::IReactionSource* pSource)
{
	if (!CSharvoStd::s_fileDialog)
		CSharvoStd::s_fileDialog = [](const CString& sTitle, const CString& sFilter) {
			CFileDialogRequest req;
			req.bOpen = FALSE;
			req.strTitle = sTitle;
			req.strFilter = sFilter;
			req.strDefExt = "zrv";
			req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
			return AfxDoFileDialog(req);
		};
	return velmo_zrv::ExportZrv(m_pDataManage, m_pCalcStd, m_pSharvoStd, m_reactionTables, pSource);
}

void CVelmoDoc::ReadSupportReactionTables(CArchive& ar, long nJigan)
{
	velmo_zrv::ReadSupportReactionTables(ar, nJigan, m_reactionTables);
}

void CVelmoDoc::SetBearingReactions(long nJijum) { velmo_zrv::SetBearingReactions(m_pSharvoStd, m_reactionTables, nJijum); }
