#pragma once
// Small controls of the control bar: the repeat button, the menu button,
// the progress control (also the one of a status-bar pane), the flat combo
// box, the check list's images, the tooltip window and the property list's
// settings.

#include <XvControlBar/PaneInfo.h>

#include <mfcwnd/Controls.h>

class CMenu;

// A button that repeats its command while held.
class CRepeatButton : public CButton
{
public:
	// Stores the flag, returns the previous one.
	BOOL EnableSound(BOOL bEnable)
	{
		const BOOL old = m_bSound;
		m_bSound = bEnable;
		return old;
	}

private:
	BOOL m_bSound = TRUE;
};

// A button with a pop-up of items: picking item i sends the button's id to
// the parent (WM_COMMAND) and GetPickedItem tells which item it was.
class CXvMenuButton : public CButton
{
public:
	BOOL Create(LPCTSTR lpszText, const RECT& rect, CWnd* pParentWnd, UINT nID);
	void AddMenuItem(LPCTSTR lpszText);
	void RemoveAllMenuItems();
	int GetMenuItemCount() const;
	// The item picked last (-1 none).
	int GetPickedItem() const { return m_nPicked; }
	// The person picks item i.
	void PickItem(int i);

protected:
	void PreSubclassWindow() override;

private:
	void BuildMenu();
	std::vector<CString> m_items;
	int m_nPicked = -1;
};

// A progress control that may also be the progress of a status-bar pane.
class CXvProgressCtrl : public CProgressCtrl, public CPaneProgress
{
public:
	void SetRange32(int nLower, int nUpper) override { CProgressCtrl::SetRange32(nLower, nUpper); }
	int SetPos(int nPos) override { return CProgressCtrl::SetPos(nPos); }
	int OffsetPos(int nPos) override { return CProgressCtrl::OffsetPos(nPos); }
	int SetStep(int nStep) override { return CProgressCtrl::SetStep(nStep); }
	int StepIt() override { return CProgressCtrl::StepIt(); }
};

class CXvFlatComboBox : public CComboBox
{
public:
	void EnableAutoCompletion(BOOL bEnable = TRUE);
	BOOL IsAutoCompletion() const { return m_bAutoComplete; }

private:
	BOOL m_bAutoComplete = FALSE;
};

class CXvCheckList : public CListBox
{
public:
	// The bitmap of the first set when the flag is true, else of the second.
	UINT GetCheckImage(BOOL bFirst) const { return bFirst ? m_nCheck[0] : m_nCheck[1]; }
	UINT GetUnCheckImage(BOOL bFirst) const { return bFirst ? m_nUnCheck[0] : m_nUnCheck[1]; }
	UINT GetMiddleImage(BOOL bFirst) const { return bFirst ? m_nMiddle[0] : m_nMiddle[1]; }
	void SetImages(int nSet, UINT nCheck, UINT nUnCheck, UINT nMiddle)
	{
		if (nSet < 0 || nSet > 1)
			return;
		m_nCheck[nSet] = nCheck;
		m_nUnCheck[nSet] = nUnCheck;
		m_nMiddle[nSet] = nMiddle;
	}

private:
	UINT m_nCheck[2] = {0, 0};
	UINT m_nUnCheck[2] = {0, 0};
	UINT m_nMiddle[2] = {0, 0};
};

class CXvToolTipWnd : public CWnd
{
public:
	void SetWidth(int n) { m_nWidth = n; }
	void SetHeight(int n) { m_nHeight = n; }
	void SetBkColor(COLORREF c) { m_crBk = c; }
	void SetFrameColor(COLORREF c) { m_crFrame = c; }
	void SetFontName(LPCTSTR s) { m_strFont = s; }
	int GetWidth() const { return m_nWidth; }
	int GetHeight() const { return m_nHeight; }
	COLORREF GetBkColor() const { return m_crBk; }
	COLORREF GetFrameColor() const { return m_crFrame; }
	CString GetFontName() const { return m_strFont; }

private:
	int m_nWidth = 0, m_nHeight = 0;
	COLORREF m_crBk = RGB(255, 255, 225), m_crFrame = RGB(0, 0, 0);
	CString m_strFont = "굴림";
};

class CXvPropertyListCtrl : public CListBox
{
public:
	void SetTextColor(COLORREF c) { m_crText = c; }
	void SetTextHighlightColor(COLORREF c) { m_crHighlight = c; }
	void SetPropertyTextColor(COLORREF c) { m_crProperty = c; }
	void SetBoldSelection(BOOL b) { m_bBold = b; }
	COLORREF GetTextColor() const { return m_crText; }
	COLORREF GetTextHighlightColor() const { return m_crHighlight; }
	COLORREF GetPropertyTextColor() const { return m_crProperty; }
	BOOL GetBoldSelection() const { return m_bBold; }
	int GetCurrentItem() const { return GetCurSel(); }

private:
	COLORREF m_crText = 0, m_crHighlight = 0, m_crProperty = 0;
	BOOL m_bBold = FALSE;
};
