#pragma once
// What the dialogs of the quantity books share: each runs its book's writer
// on a worker, shows what the worker posts and stops a run on Cancel.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/FileDialog.h>

class CThreadWork;

namespace book_run_dialog
{
// The save dialog's request for a book proposed as strName: an Excel file,
// a typed name without an extension getting ".xls" (the writer saves
// ".xlsx"), an existing one asked about.
CFileDialogRequest SaveRequest(const CString& strName);

// One post of the worker (its POST_ codes, which all the book writers
// share) on its dialog: the progress position, the status text into
// strStatus and the control nStatus, the output button nOutput enabled
// again, or the failure's text in a message box.
void ShowWorkerPost(CDialog& dlg, CProgressCtrl& progress, CString& strStatus, UINT nStatus, UINT nOutput,
                    WPARAM wParam, LPARAM lParam);

// Asks a running writer to stop after the sheet it is writing; false when
// there is none or it does not run.
bool StopRunningWriter(CThreadWork* pWriter);
}  // namespace book_run_dialog
