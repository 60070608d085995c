#pragma once
// Data exchange between a dialog's members and its controls (UpdateData).
// A control that refuses its text (a number edit holding "abc") tells the
// person why, takes the focus and ends the exchange; the member keeps its
// old value.

#include <mfcwnd/Wnd.h>

class CDataExchange
{
public:
	CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

	// The widget of the control (throws through Fail when there is none).
	HWND PrepareCtrl(int nIDC);
	HWND PrepareEditCtrl(int nIDC);
	// Focus to the last control prepared, then ends the exchange.
	[[noreturn]] void Fail();

	BOOL m_bSaveAndValidate;
	CWnd* m_pDlgWnd;
	HWND m_hWndLastControl = nullptr;
	BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button in the group that starts at nIDC; -1 none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Binds the window object to the control once per window.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Puts a view widget the dialog owns (a drawing view) in the place of the
// template control nIDC; the view takes the control's id.  When the window
// goes, the view is taken out of it again and stays the dialog's.
void DDX_DomControl(CDataExchange* pDX, int nIDC, QWidget& rView);
