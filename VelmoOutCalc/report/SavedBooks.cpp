/*
 * Keeps the paths a run has saved and carries out the steps that end a run. The worker adds paths
 * through CSavedBooks; PostOutputRunEnd reads count and folder from it and sends them to the
 * dialog on the GUI thread. ShowOutputRunFault turns the exception being handled into a message
 * and a result code.
 */
#include "VelmoOutCalc/report/SavedBooks.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/VelmoOutputDlg.h"
#include "common/file/FilePath.h"

#include <mfc/AfxMessage.h>
#include <mfc/Exception.h>
#include <mfc/ThreadWork.h>
#include <mfcwnd/Wnd.h>

void CSavedBooks::RemoveAll()
{
	std::lock_guard<std::mutex> lock(m_lock);
	m_arrPath.RemoveAll();
}

void CSavedBooks::Add(const CString& strChosenPath)
{
	std::lock_guard<std::mutex> lock(m_lock);
	m_arrPath.Add(WrittenPath(strChosenPath));
}

void CSavedBooks::CopyTo(CStringArray& arrOut) const
{
	std::lock_guard<std::mutex> lock(m_lock);
	arrOut.RemoveAll();
	arrOut.Append(m_arrPath);
}

// Count and folder are read under one lock, so they describe the same state of the list.
long CSavedBooks::GetCount(CString& strFolder) const
{
	std::lock_guard<std::mutex> lock(m_lock);
	strFolder.Empty();
	if (m_arrPath.GetSize() > 0)
		strFolder = GetPathFolder(m_arrPath[0]);
	return (long)m_arrPath.GetSize();
}

CString CSavedBooks::WrittenPath(const CString& strChosenPath)
{
	// "a.xls" becomes "a.xlsx"; "a.xlsx" ends in "xlsx" without the dot and stays as it is.
	if (strChosenPath.GetLength() >= 4 && strChosenPath.Right(4).CompareNoCase(".xls") == 0)
		return strChosenPath + "x";
	return strChosenPath;
}

void PostOutputRunEnd(CThreadWork& work, CVelmoOutCalcStd* pStd, const CSavedBooks& books, BOOL bClearTexts,
                      BOOL bCompleted, BOOL bCheckList)
{
	CVelmoOutputDlg* pDlg = pStd != nullptr ? pStd->GetVelmoOutputDlg() : nullptr;
	long nBooks = 0;
	CString strFolder;
	// A stopped or failed run reports 0 books and no folder, even if some were saved.
	if (bCompleted)
		nBooks = books.GetCount(strFolder);
	if (pDlg != nullptr)
		AfxPostToGuiThread([pDlg, life = pDlg->GetLife(), nBooks, strFolder, bCheckList]() {
			if (!life.expired())
				pDlg->EndRun(nBooks, strFolder, bCheckList);
		});
	if (bClearTexts)
	{
		work.PostTextToOwner(1, "");
		work.PostTextToOwner(3, "");
	}
	work.PostToOwner(0, 0);
	work.PostToOwner(2, 0);
}

int ShowOutputRunFault()
{
	try
	{
		// Without an exception being handled, this bare throw would terminate the program.
		throw;
	}
	catch (CException* e)
	{
		TCHAR szMsg[256] = {};
		e->GetErrorMessage(szMsg, 255);
		e->Delete();
		AfxMessageBox(szMsg, MB_ICONSTOP);
	}
	catch (...)
	{
		AfxMessageBox("구조계산서 작성시 오류가 발생했습니다.\n모르벡아이티에 문의하십시오 ", MB_ICONSTOP);
	}
	return 1;
}
