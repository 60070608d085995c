#pragma once
// The common controls: the bitmap button, the spin button, the list control
// in icon view, the tree control with its image list, and the label with a
// caption and a text colour.
//
// The list control keeps its items in the control object under a lock: a
// worker may read an item, change its picture and ask for a redraw; the
// widget follows on the GUI thread.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>

#include <memory>
#include <mutex>
#include <vector>

// A push button showing one of four bitmaps: up, down (pressed), focused
// and disabled (0 for none: the up bitmap is used).
class CBitmapButton : public CButton
{
public:
	BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
	                 UINT nIDBitmapResourceDisabled = 0);
	// The button takes the size of its up bitmap.
	void SizeToContent();
	void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

	CBitmap m_bitmap;
	CBitmap m_bitmapSel;
	CBitmap m_bitmapFocus;
	CBitmap m_bitmapDisabled;
};

// Up-down notification (WM_NOTIFY): the position is about to change by iDelta.
enum : int
{
	UDN_DELTAPOS = -722
};
struct NMUPDOWN
{
	NMHDR hdr;
	int iPos = 0;
	int iDelta = 0;
};

// The spin button: a position in a range, shown in its buddy edit when it
// has one.  Each step sends UDN_DELTAPOS to the parent.
class CSpinButtonCtrl : public CWnd
{
public:
	void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
	void SetRange32(int nLower, int nUpper);
	void GetRange32(int& nLower, int& nUpper) const;
	int SetPos(int nPos);
	int GetPos() const;
	int SetPos32(int nPos) { return SetPos(nPos); }
	int GetPos32() const { return GetPos(); }
	CWnd* SetBuddy(CWnd* pWndBuddy);
	CWnd* GetBuddy() const { return m_pBuddy; }
	// The person presses the up (nDelta 1) or down (-1) arrow.
	void Step(int nDelta);

protected:
	void PreSubclassWindow() override;

private:
	void Show();
	int m_nLower = 0, m_nUpper = 100, m_nPos = 0;
	CWnd* m_pBuddy = nullptr;
};

// ---- list control ---------------------------------------------------------------

enum : UINT
{
	LVIF_TEXT = 0x0001,
	LVIF_IMAGE = 0x0002,
	LVIF_PARAM = 0x0004,
	LVIF_STATE = 0x0008,
	LVIS_FOCUSED = 0x0001,
	LVIS_SELECTED = 0x0002,
	LVNI_ALL = 0x0000,
	LVNI_SELECTED = 0x0002
};
enum : int
{
	LVSIL_NORMAL = 0,
	LVSIL_SMALL = 1
};
enum : DWORD
{
	LVS_ICON = 0x0000,
	LVS_REPORT = 0x0001,
	LVS_SMALLICON = 0x0002,
	LVS_LIST = 0x0003,
	LVS_SINGLESEL = 0x0004
};

struct LVITEM
{
	UINT mask = 0;
	int iItem = 0;
	int iSubItem = 0;
	UINT state = 0;
	UINT stateMask = 0;
	CString strText; // LVIF_TEXT: the text read or written
	int iImage = -1;
	LPARAM lParam = 0;
};

// Notifications of the list control (WM_NOTIFY): LVN_ITEMCHANGED when the
// selection moves, NM_CLICK and NM_DBLCLK on an item.
struct NMLISTVIEW
{
	NMHDR hdr;
	int iItem = -1;
	int iSubItem = 0;
	UINT uNewState = 0;
	UINT uOldState = 0;
	UINT uChanged = 0;
	POINT ptAction{0, 0};
	LPARAM lParam = 0;
};

class CListCtrl : public CWnd
{
public:
	CListCtrl();
	~CListCtrl() override;

	// A list made in code (LVS_ICON: pictures with their labels below).
	BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

	// The list shows the image list's pictures (shared; the returned one is
	// the previous list given).
	CImageList* SetImageList(CImageList* pImageList, int nImageListType);
	CImageList* GetImageList(int nImageListType) const;

	int InsertItem(int nItem, LPCTSTR lpszItem, int nImage = -1);
	int InsertItem(const LVITEM* pItem);
	BOOL GetItem(LVITEM* pItem) const;
	BOOL SetItem(const LVITEM* pItem);
	CString GetItemText(int nItem, int nSubItem) const;
	BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
	BOOL SetItemData(int nItem, DWORD_PTR dwData);
	DWORD_PTR GetItemData(int nItem) const;
	BOOL SetItemState(int nItem, UINT nState, UINT nMask);
	UINT GetItemState(int nItem, UINT nMask) const;
	int GetItemCount() const;
	BOOL DeleteItem(int nItem);
	BOOL DeleteAllItems();
	// The next item after nItem (-1: from the start) with the flags.
	int GetNextItem(int nItem, int nFlags) const;
	int GetSelectionMark() const;
	// Repaints the items (their pictures are read again); any thread.
	BOOL RedrawItems(int nFirst, int nLast);
	BOOL EnsureVisible(int nItem, BOOL bPartialOK);
	// The person clicks (or double-clicks) item i.
	void ClickItem(int nItem, BOOL bDouble = FALSE);

protected:
	void PreSubclassWindow() override;

private:
	struct Item
	{
		CString text;
		int image = -1;
		LPARAM param = 0;
		UINT state = 0;
	};
	void Sync(int nFirst = 0, int nLast = -1);
	void SendListNotify(int nCode, int nItem, UINT nOld, UINT nNew);
	mutable std::recursive_mutex m_mutex;
	std::vector<Item> m_items;
	CImageList* m_pNormal = nullptr;
	CImageList* m_pSmall = nullptr;
	std::shared_ptr<class CImageListData> m_pNormalData;
	std::shared_ptr<class CImageListData> m_pSmallData;
	std::shared_ptr<bool> m_pAlive;
};

// ---- tree control ---------------------------------------------------------------

struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)

enum : int
{
	TVSIL_NORMAL = 0,
	TVSIL_STATE = 2
};
enum : UINT
{
	TVE_COLLAPSE = 0x0001,
	TVE_EXPAND = 0x0002,
	TVE_TOGGLE = 0x0003,
	TVGN_ROOT = 0x0000,
	TVGN_NEXT = 0x0001,
	TVGN_PARENT = 0x0003,
	TVGN_CHILD = 0x0004,
	TVGN_CARET = 0x0009,
	TVIF_TEXT = 0x0001,
	TVIF_IMAGE = 0x0002,
	TVIF_PARAM = 0x0004,
	TVIF_SELECTEDIMAGE = 0x0020
};

struct TVITEM
{
	UINT mask = 0;
	HTREEITEM hItem = nullptr;
	UINT state = 0;
	UINT stateMask = 0;
	int iImage = -1;
	int iSelectedImage = -1;
	LPARAM lParam = 0;
};

// TVN_SELCHANGED (WM_NOTIFY) when the selection moves.
struct NMTREEVIEW
{
	NMHDR hdr;
	UINT action = 0;
	TVITEM itemOld;
	TVITEM itemNew;
	POINT ptDrag{0, 0};
};

class CTreeCtrl : public CWnd
{
public:
	CImageList* SetImageList(CImageList* pImageList, int nImageListType);
	HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
	                     HTREEITEM hInsertAfter = TVI_LAST);
	HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
	BOOL DeleteItem(HTREEITEM hItem);
	BOOL DeleteAllItems();
	CString GetItemText(HTREEITEM hItem) const;
	BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
	DWORD_PTR GetItemData(HTREEITEM hItem) const;
	BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
	BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
	BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
	HTREEITEM GetRootItem() const;
	HTREEITEM GetChildItem(HTREEITEM hItem) const;
	HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
	HTREEITEM GetParentItem(HTREEITEM hItem) const;
	HTREEITEM GetSelectedItem() const;
	// Selecting sends TVN_SELCHANGED; null clears the selection.
	BOOL SelectItem(HTREEITEM hItem);
	BOOL Expand(HTREEITEM hItem, UINT nCode);
	BOOL EnsureVisible(HTREEITEM hItem);
	UINT GetCount() const;

protected:
	void PreSubclassWindow() override;

private:
	void RefreshIcons();
	CImageList* m_pNormal = nullptr;
};

// ---- label --------------------------------------------------------------------------

// A label with a caption and a text colour (the forms label of the step
// dialogs; template class "Forms.Label.1").  Colours are COLORREF.
class CLabelControl : public CWnd
{
public:
	void SetCaption(LPCTSTR lpszCaption);
	CString GetCaption() const;
	void SetForeColor(long nColor);
	long GetForeColor() const { return m_nFore; }
	void SetBackColor(long nColor);
	long GetBackColor() const { return m_nBack; }

protected:
	void PreSubclassWindow() override;

private:
	void Apply();
	long m_nFore = 0;
	long m_nBack = -1; // the dialog's face
};

// ---- tab control ------------------------------------------------------------------

enum : int
{
	TCN_SELCHANGE = -551
};

// The tabs of a dialog (template class "SysTabControl32").  A person's
// change of tab sends TCN_SELCHANGE (WM_NOTIFY) to the parent; SetCurSel
// sends nothing.
class CTabCtrl : public CWnd
{
public:
	LONG InsertItem(int nItem, LPCTSTR lpszItem);
	int GetCurSel() const;
	// The previous tab, -1 when there is none.
	int SetCurSel(int nItem);
	int GetItemCount() const;
	BOOL DeleteAllItems();

protected:
	void PreSubclassWindow() override;

private:
	bool m_bSetting = false;
};
