#pragma once
// A grid in a dialog of its own for the cell popups: the popup opens from
// a click on its cell, with the cell's text, and gives the cell its text
// back on OK.  While the popup runs, the test acts on it.

#include "Entravo/framework/tests/EntravoTestApp.h"

#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class CPopupGridHost : public CDialog
{
public:
	enum { IDD = 9180, IDC_GRID_HOST = 13787 };
	CPopupGridHost() : CDialog(IDD)
	{
		EntravoApp();
		CDlgTemplate t;
		t.nIDD = IDD;
		t.cx = 200;
		t.cy = 80;
		t.items = {{IDC_GRID_HOST, "MFCGridCtrl", "", 5, 5, 190, 70, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
		Create(IDD);
		m_Grid.SetRowCount(2);
		m_Grid.SetColumnCount(2);
		m_Grid.SetFixedRowCount(1);
		m_Grid.SetFixedColumnCount(1);
		m_Grid.SetEditable(TRUE);
	}
	void DoDataExchange(CDataExchange* pDX) override { DDX_GridControl(pDX, IDC_GRID_HOST, m_Grid); }

	// The cell's text after the popup ran: act inside it, then nEnd.
	CString Run(CUserDialog& popup, const char* szCell, const std::function<void()>& act, UINT nEnd = IDOK)
	{
		m_Grid.SetTextMatrix(1, 1, szCell);
		m_Grid.SetUserComboDialog(1, 1, &popup);
		QTimer::singleShot(0, [&popup, act, nEnd] {
			if (act)
				act();
			popup.SendMessage(WM_COMMAND, MAKELONG(nEnd, BN_CLICKED), 0);
		});
		m_Grid.ClickCell(1, 1);
		return m_Grid.GetTextMatrix(1, 1);
	}
	CGridCtrl m_Grid;
};

inline QAbstractButton* PopupButton(CWnd& dlg, UINT nID)
{
	CWnd* p = dlg.GetDlgItem((int)nID);
	return p ? qobject_cast<QAbstractButton*>(p->GetSafeHwnd()) : nullptr;
}

// The ids of the checked buttons among nIDs.
inline std::vector<UINT> CheckedOf(CWnd& dlg, std::initializer_list<UINT> nIDs)
{
	std::vector<UINT> v;
	for (UINT n : nIDs)
		if (QAbstractButton* b = PopupButton(dlg, n); b != nullptr && b->isChecked())
			v.push_back(n);
	return v;
}

// Message boxes shown while it lives, answered with OK.
struct CMessageRecorder
{
	CMessageRecorder()
	{
		m_old = AfxSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
			m_texts.emplace_back((LPCTSTR)text);
			return IDOK;
		});
	}
	~CMessageRecorder() { AfxSetMessageBoxHandler(m_old); }
	std::vector<std::string> m_texts;
	AfxMessageBoxHandler m_old;
};
