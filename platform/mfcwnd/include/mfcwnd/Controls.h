#pragma once
// The standard controls of a dialog as thin window objects over their
// widgets: buttons, edits, static texts, combo boxes, list boxes, sliders,
// progress bars.  Each is bound to a template control by DDX_Control or
// made in code with Create.

#include <mfcwnd/DC.h>
#include <mfcwnd/Wnd.h>

// A button with BS_OWNERDRAW in its style draws itself in DrawItem.
class CButton : public CWnd
{
public:
	int GetCheck() const;
	void SetCheck(int nCheck);
	void Click();
	// A push button made in code (BS_OWNERDRAW: drawn by DrawItem).
	BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
	BOOL IsOwnerDraw() const;
	// Paints an owner-drawn button; the CDC draws on the widget.
	virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) { (void)lpDrawItemStruct; }

protected:
	void PreSubclassWindow() override;
};

class CEdit : public CWnd
{
public:
	// nEnd -1: to the end of the text.
	void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);
	void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
	BOOL SetReadOnly(BOOL bReadOnly = TRUE);
	void LimitText(int nChars = 0);
	void GetSel(int& nStart, int& nEnd) const;
};

class CStatic : public CWnd
{
};

class CComboBox : public CWnd
{
public:
	int AddString(LPCTSTR lpszString);
	int InsertString(int nIndex, LPCTSTR lpszString);
	int DeleteString(UINT nIndex);
	void ResetContent();
	int GetCount() const;
	int GetCurSel() const;
	int SetCurSel(int nSelect);
	void GetLBText(int nIndex, CString& rString) const;
	int GetLBTextLen(int nIndex) const;
	int SetItemData(int nIndex, DWORD_PTR dwItemData);
	DWORD_PTR GetItemData(int nIndex) const;
	int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
	int SelectString(int nStartAfter, LPCTSTR lpszString);
};

// Text and background colours of each item come from CtlColor, which a
// derived list box overrides (a coloured list of steps).
enum : UINT
{
	CTLCOLOR_EDIT = 1,
	CTLCOLOR_LISTBOX = 2,
	CTLCOLOR_BTN = 3,
	CTLCOLOR_DLG = 4,
	CTLCOLOR_STATIC = 6
};

class CListBox : public CWnd
{
public:
	int AddString(LPCTSTR lpszString);
	int InsertString(int nIndex, LPCTSTR lpszString);
	int DeleteString(UINT nIndex);
	void ResetContent();
	int GetCount() const;
	int GetCurSel() const;
	int SetCurSel(int nSelect);
	void GetText(int nIndex, CString& rString) const;
	int SetItemData(int nIndex, DWORD_PTR dwItemData);
	DWORD_PTR GetItemData(int nIndex) const;
	// Fills the colours of item nIndex; returns FALSE to keep the defaults.
	virtual BOOL CtlColor(int nIndex, COLORREF& crText, COLORREF& crBack)
	{
		(void)nIndex; (void)crText; (void)crBack;
		return FALSE;
	}
	// The class library's form: the colours of the whole list, set on the
	// DC (its text colour) and returned as the background brush; null keeps
	// the defaults.  nCtlColor is CTLCOLOR_LISTBOX.
	virtual CBrush* CtlColor(CDC* pDC, UINT nCtlColor)
	{
		(void)pDC; (void)nCtlColor;
		return nullptr;
	}
	// Asks both CtlColor forms again (the list's colours, then each item's).
	void RefreshColors();
	// A list box with LBS_OWNERDRAWFIXED in its style draws each item here
	// (itemID the row, itemData its data word).
	virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) { (void)lpDrawItemStruct; }
	virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) { (void)lpMeasureItemStruct; }
	BOOL IsOwnerDraw() const;

protected:
	void PreSubclassWindow() override;
};

class CScrollBar : public CWnd
{
};

class CSliderCtrl : public CWnd
{
public:
	void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
	void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
	void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
	int GetRangeMin() const;
	int GetRangeMax() const;
	void SetPos(int nPos);
	int GetPos() const;
	void SetTicFreq(int nFreq);
	void SetPageSize(int nSize);
};

// Setters may come from a worker; they reach the bar in order.
class CProgressCtrl : public CWnd
{
public:
	// A bar made in code as a child of another window (a status bar).
	BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
	void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
	void SetRange32(int nLower, int nUpper);
	void GetRange(int& nLower, int& nUpper) const;
	int SetPos(int nPos);
	int GetPos() const;
	int OffsetPos(int nPos);
	int SetStep(int nStep);
	int StepIt();

private:
	// The values as set, so that a worker's calls answer at once.
	int m_nLower = 0, m_nUpper = 100, m_nPos = 0, m_nStep = 10;
	void Apply();
};
