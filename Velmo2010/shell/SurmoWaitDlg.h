#pragma once
// The wait box while the alignment program edits the project's alignment.
// Cancel sets the flag that the alignment hand-off reads.  The document
// owns the one box; its window is made when the alignment program starts.

#include <mfcwnd/Dialog.h>

class CSurmoWaitDlg : public CDialog
{
public:
	enum
	{
		IDD = 10015
	};
	explicit CSurmoWaitDlg(CWnd* pParent = nullptr);
	void OnCancel() override;

	int m_bCancel = 0;
};
