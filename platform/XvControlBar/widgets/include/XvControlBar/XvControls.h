#pragma once
// Small controls of the control bar: the repeat button, the menu button,
// the progress control (also the one of a status-bar pane), the flat combo
// box, the check list's images, the tooltip window and the property list's
// settings.

#include <XvControlBar/PaneInfo.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/FileDialog.h>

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
// the parent (WM_COMMAND) and GetPickedItem tells which item it was.  The
// pop-up is either a list of texts (AddMenuItem) or a menu given with
// SetMenu; then GetMenuResult tells the command picked.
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
	// The pop-up of a menu (not owned; it must outlive the button's use of
	// it), e.g. a pop-up of a loaded menu.  Null goes back to the texts.
	void SetMenu(CMenu* pPopup);
	CMenu* GetMenu() const { return m_pMenu; }
	// The command picked last from the menu (0 none).
	UINT GetMenuResult() const { return m_nMenuResult; }
	// The person picks the menu's command nID.
	void PickCommand(UINT nID);

protected:
	void PreSubclassWindow() override;

private:
	void BuildMenu();
	std::vector<CString> m_items;
	int m_nPicked = -1;
	CMenu* m_pMenu = nullptr;
	UINT m_nMenuResult = 0;
};

// The flat edit of the control bar: tells its parent (WM_COMMAND, the edit's
// id and the code in the high word) 2724 when it gets the focus and 2725
// when a value was entered: Enter pressed or the focus lost.
#define ON_FLATEDIT_SETFOCUS(id, memberFxn) ON_CONTROL(WM_FLATEDIT_SETFOCUS, id, memberFxn)
#define ON_FLATEDIT_ENTERED(id, memberFxn) ON_CONTROL(WM_FLATEDIT_ENTERED, id, memberFxn)

class CFlatEdit : public CEdit
{
protected:
	void PreSubclassWindow() override;
};

// A window of tabs, each showing a child window.  Before the person (or
// SetActiveTab) changes the tab the owner hears BCGM_CHANGE_ACTIVE_PRE_TAB,
// after it BCGM_CHANGE_ACTIVE_TAB; wParam is the new tab, and during the
// first message GetActiveTab still answers the tab being left.
extern const UINT BCGM_CHANGE_ACTIVE_PRE_TAB;
extern const UINT BCGM_CHANGE_ACTIVE_TAB;

class CXvTabWnd : public CWnd
{
public:
	BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
	// The window becomes the tab's page (made as a child of this window or
	// moved into it).
	void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = (UINT)-1);
	int GetTabsNum() const;
	int GetActiveTab() const;
	BOOL SetActiveTab(int iTab);
	CWnd* GetTabWnd(int iTab) const;
	CString GetTabLabel(int iTab) const;
	BOOL SetTabLabel(int iTab, LPCTSTR lpszLabel);
	void RemoveAllTabs();
	// The area the pages fill, in this window's client pixels.
	void GetWndArea(CRect& rect) const;

private:
	void Notify(UINT message, int iTab);
	std::vector<CWnd*> m_tabs;
	bool m_bChanging = false;
};

// The control bar's file dialogs: the one file dialog of the program
// (CFileDialog) under the names the callers use.  CXvFileDialog takes a
// title and an optional picture shown beside it (kept, not shown: the
// file dialog of the desktop has no place for it).
class CXvFileDialogBase : public CFileDialog
{
public:
	CXvFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
	                  DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
	                  CWnd* pParentWnd = nullptr)
	    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
	{
	}
	void SetTitle(LPCTSTR lpszTitle) { m_request.strTitle = lpszTitle ? lpszTitle : ""; }
	void SetInitialDir(LPCTSTR lpszDir) { m_request.strInitialDir = lpszDir ? lpszDir : ""; }
};

class CXvFileDialog : public CXvFileDialogBase
{
public:
	CXvFileDialog(LPCTSTR lpszTitle, BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr,
	              LPCTSTR lpszFileName = nullptr, DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
	              LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr, UINT nIDBitmap = 0)
	    : CXvFileDialogBase(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd),
	      m_nIDBitmap(nIDBitmap)
	{
		SetTitle(lpszTitle);
	}
	void SetBitmap(UINT nIDBitmap) { m_nIDBitmap = nIDBitmap; }
	UINT GetBitmap() const { return m_nIDBitmap; }

private:
	UINT m_nIDBitmap;
};

class CFileDialogEx : public CXvFileDialogBase
{
public:
	using CXvFileDialogBase::CXvFileDialogBase;
};

// A folder chooser showing the caller's title; GetPathName is the folder.
class CFolderDialog
{
public:
	explicit CFolderDialog(LPCTSTR lpszTitle = nullptr, LPCTSTR lpszStartFolder = nullptr, CWnd* pParentWnd = nullptr);
	INT_PTR DoModal();
	CString GetPathName() const { return m_strPath; }
	CString GetFolderPath() const { return m_strPath; }

private:
	CFileDialogRequest m_request;
	CString m_strPath;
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
