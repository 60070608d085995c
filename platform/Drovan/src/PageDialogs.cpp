#include "Drovan/PageDialogs.h"

CPageInfoDlg::~CPageInfoDlg() = default;

void CPageInfoDlg::Show()
{
	if (m_fnShowWindow)
		m_fnShowWindow(kPageDlgShow);
}

CAlignSelectDlg::~CAlignSelectDlg() = default;

CNoteDlg::~CNoteDlg() = default;
