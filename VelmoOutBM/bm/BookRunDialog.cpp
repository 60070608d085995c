/*
 * Gives the book dialogs their common save request, their handling of worker posts and their way
 * to stop a run. A dialog forwards each post with its own controls, so the functions here keep no
 * state.
 */
#include "VelmoOutBM/bm/BookRunDialog.h"

#include "VelmoOutBM/deck/VelmoBMXL.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include <mfc/AfxMessage.h>
#include <mfc/ThreadWork.h>

// ShowWorkerPost switches on the codes of CVelmoBMXL whichever writer sent the post, so differing
// values would send a post to the wrong case.
static_assert(int(CVelmoBMXL::POST_POS) == int(CVelmoNonDestructionXL::POST_POS) &&
                  int(CVelmoBMXL::POST_TEXT) == int(CVelmoNonDestructionXL::POST_TEXT) &&
                  int(CVelmoBMXL::POST_ENABLE_OUTPUT) == int(CVelmoNonDestructionXL::POST_ENABLE_OUTPUT) &&
                  int(CVelmoBMXL::POST_FAILURE) == int(CVelmoNonDestructionXL::POST_FAILURE),
              "the book writers post the same codes");

CFileDialogRequest book_run_dialog::SaveRequest(const CString& strName)
{
	CFileDialogRequest req;
	req.bOpen = FALSE;
	req.strTitle = "액셀 파일 저장";
	req.strFilter = "Microsoft Excel 통합 문서 (*.xls)|*.xls|모든파일 (*.*)|*.*||";
	req.strDefExt = "xls";
	req.strInitialName = strName;
	req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
	return req;
}

void book_run_dialog::ShowWorkerPost(CDialog& dlg, CProgressCtrl& progress, CString& strStatus, UINT nStatus,
                                     UINT nOutput, WPARAM wParam, LPARAM lParam)
{
	// lParam is a text pointer for the text and failure posts only. For POST_POS it is the
	// percentage itself, so pText must not be read there.
	const CString* pText = reinterpret_cast<const CString*>(lParam);
	switch (wParam)
	{
	case CVelmoBMXL::POST_POS: progress.SetPos(static_cast<int>(lParam)); break;
	case CVelmoBMXL::POST_TEXT:
		if (pText != nullptr)
		{
			strStatus = *pText;
			dlg.SetDlgItemText(nStatus, strStatus);
		}
		break;
	case CVelmoBMXL::POST_ENABLE_OUTPUT:
		if (CWnd* p = dlg.GetDlgItem(nOutput))
			p->EnableWindow(TRUE);
		break;
	case CVelmoBMXL::POST_FAILURE:
		if (pText != nullptr)
			AfxMessageBox(*pText, MB_OK | MB_ICONSTOP);
		break;
	default: break;
	}
}

bool book_run_dialog::StopRunningWriter(CThreadWork* pWriter)
{
	if (pWriter == nullptr || !pWriter->IsRunning())
		return false;
	pWriter->Abort(TRUE);
	return true;
}
