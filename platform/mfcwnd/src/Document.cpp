#include <mfcwnd/Document.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/WaitCursor.h>
#include <mfcwnd/WinApp.h>

namespace
{
// A failed read or save: the document reports the exception, which is then
// deleted, and the command answers FALSE.
BOOL Refuse(CDocument& doc, LPCTSTR lpszPathName, CException* e, BOOL bSaving)
{
	doc.ReportSaveLoadException(lpszPathName, e, bSaving);
	e->Delete();
	return FALSE;
}
}  // namespace

CDocument::CDocument() = default;
CDocument::~CDocument() = default;

BOOL CDocument::OnNewDocument()
{
	DeleteContents();
	m_strPathName.Empty();
	SetModifiedFlag(FALSE);
	return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
	CFile file;
	try
	{
		CFileException fe;
		if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &fe))
		{
			ReportSaveLoadException(lpszPathName, &fe, FALSE);
			return FALSE;
		}
		DeleteContents();
		CWaitCursor wait;
		CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
		Serialize(ar);
		ar.Close();
		file.Close();
	}
	catch (CException* e)
	{
		file.Abort();
		return Refuse(*this, lpszPathName, e, FALSE);
	}
	catch (const std::exception& se)
	{
		// Out of memory (or any standard failure) while reading is the
		// same refusal as a damaged file, never the end of the program.
		file.Abort();
		return Refuse(*this, lpszPathName, AfxExceptionFromStd(se), FALSE);
	}
	SetModifiedFlag(FALSE);
	return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
	try
	{
		CWaitCursor wait;
		AfxSafeSave(lpszPathName, [this](CFile& file) {
			CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
			Serialize(ar);
			ar.Close();
		});
	}
	catch (CException* e)
	{
		return Refuse(*this, lpszPathName, e, TRUE);
	}
	catch (const std::exception& se)
	{
		return Refuse(*this, lpszPathName, AfxExceptionFromStd(se), TRUE);
	}
	SetModifiedFlag(FALSE);
	return TRUE;
}

void CDocument::OnCloseDocument() { DeleteContents(); }

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
	m_strPathName = lpszPathName ? lpszPathName : "";
	CString title = m_strPathName;
	int slash = title.ReverseFind('/');
	if (slash >= 0)
		title = title.Mid(slash + 1);
	SetTitle(title);
	if (bAddToMRU && AfxGetApp() != nullptr)
		AfxGetApp()->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
	CString newName = lpszPathName ? lpszPathName : "";
	if (newName.IsEmpty())
	{
		CFileDialogRequest req;
		req.bOpen = FALSE;
		req.strInitialName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
		newName = AfxDoFileDialog(req);
		if (newName.IsEmpty())
			return FALSE;
	}
	if (!OnSaveDocument(newName))
		return FALSE;
	if (bReplace)
		SetPathName(newName);
	return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? NULL : (LPCTSTR)m_strPathName); }

BOOL CDocument::SaveModified()
{
	if (!IsModified())
		return TRUE;
	CString prompt;
	prompt.Format("변경 내용을 %s에 저장하시겠습니까?", (LPCTSTR)m_strTitle);
	switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION))
	{
	case IDCANCEL:
		return FALSE;
	case IDYES:
		return DoFileSave();
	default:
		return TRUE;
	}
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving)
{
	if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException)))
		return;  // already told
	CString detail = e != nullptr ? e->GetErrorMessage() : CString();
	CString text;
	text.Format(bSaving ? "파일을 저장할 수 없습니다: %s" : "파일을 읽을 수 없습니다: %s", lpszPathName ? lpszPathName : "");
	if (!detail.IsEmpty())
		text += "\n" + detail;
	AfxMessageBox(text, MB_ICONEXCLAMATION);
}

CString CDocument::GetArchiveTargetPath(const CArchive& ar)
{
	CFile* pFile = ar.GetFile();
	if (pFile == nullptr)
		return CString();
	if (auto* pSafe = dynamic_cast<CSafeFile*>(pFile))
		return pSafe->GetTargetPath();
	return pFile->GetFilePath();
}

BOOL CDocument::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
	switch (nID)
	{
	case ID_FILE_SAVE:
		if (pCmdUI == nullptr)
			DoFileSave();
		return TRUE;
	case ID_FILE_SAVE_AS:
		if (pCmdUI == nullptr)
			DoSave(NULL);
		return TRUE;
	default:
		return FALSE;
	}
}
