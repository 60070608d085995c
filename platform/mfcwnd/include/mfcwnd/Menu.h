#pragma once
// Menus by resource number: a tree of commands, separators and pop-ups
// built from the program's menu tables (MenuTable.cpp), or in code with
// CreatePopupMenu and AppendMenu.  TrackPopupMenu shows a pop-up at a screen
// point and sends the chosen command to the window (or returns it with
// TPM_RETURNCMD).  A handler may answer in place of the person (tests).

#include <mfcwnd/WinTypes.h>

#include <mfc/String.h>

#include <functional>
#include <memory>
#include <vector>

class CWnd;
class CMenu;
// A menu handle is the menu object itself.
typedef CMenu* HMENU;

// Flags of AppendMenu, GetMenuString, EnableMenuItem, CheckMenuItem.
enum : UINT
{
	MF_STRING = 0x0000,
	MF_BYCOMMAND = 0x0000,
	MF_ENABLED = 0x0000,
	MF_UNCHECKED = 0x0000,
	MF_GRAYED = 0x0001,
	MF_DISABLED = 0x0002,
	MF_CHECKED = 0x0008,
	MF_POPUP = 0x0010,
	MF_SEPARATOR = 0x0800,
	MF_BYPOSITION = 0x0400
};

// Flags of TrackPopupMenu.
enum : UINT
{
	TPM_LEFTALIGN = 0x0000,
	TPM_LEFTBUTTON = 0x0000,
	TPM_RIGHTBUTTON = 0x0002,
	TPM_CENTERALIGN = 0x0004,
	TPM_RIGHTALIGN = 0x0008,
	TPM_NONOTIFY = 0x0080,
	TPM_RETURNCMD = 0x0100
};

// One row of a menu table: a command (nID != 0), a separator (nID 0, no
// text) or a pop-up (children).
struct CMenuTableItem
{
	CMenuTableItem() = default;
	CMenuTableItem(UINT id, const char* t) : nID(id), text(t) {}
	CMenuTableItem(UINT id, const char* t, std::vector<CMenuTableItem> c) : nID(id), text(t), children(std::move(c)) {}
	UINT nID = 0;
	const char* text = "";
	std::vector<CMenuTableItem> children;
};

class CMenu
{
public:
	CMenu();
	~CMenu();
	CMenu(const CMenu&) = delete;
	CMenu& operator=(const CMenu&) = delete;

	// Builds the menu of the resource number from the program's table;
	// FALSE for a number without a table.
	BOOL LoadMenu(UINT nIDResource);
	BOOL CreateMenu();
	BOOL CreatePopupMenu();
	BOOL DestroyMenu();
	HMENU GetSafeHmenu() const { return m_hMenu; }
	operator HMENU() const { return m_hMenu; }

	// MF_STRING, MF_SEPARATOR, or MF_POPUP with nIDNewItem the HMENU of a
	// pop-up (copied into this menu).
	BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);

	int GetMenuItemCount() const;
	// The command of the item at nPos; -1 for a pop-up or no item, 0 for a
	// separator.
	UINT GetMenuItemID(int nPos) const;
	// The pop-up at nPos (owned by this menu), null when that is no pop-up.
	CMenu* GetSubMenu(int nPos) const;
	// The item's text ("&" kept); MF_BYCOMMAND searches the pop-ups too.
	// Returns the length, 0 when there is no such item.
	int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
	UINT GetMenuState(UINT nID, UINT nFlags) const;
	// Each returns the previous state (MF_GRAYED or MF_CHECKED bits), or
	// (UINT)-1 when there is no such item.
	UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
	UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

	// Shows the pop-up at the screen point.  The chosen command goes to pWnd
	// as WM_COMMAND, or with TPM_RETURNCMD is returned (0 when nothing was
	// chosen).
	BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

	// The menu built from a table (also used by AfxRegisterMenu's callers).
	void BuildFrom(const std::vector<CMenuTableItem>& items);

private:
	struct Item;
	Item* Find(UINT nID, UINT nFlags) const;
	void AppendAll(const CMenu& src);
	std::vector<std::unique_ptr<Item>> m_items;
	HMENU m_hMenu = nullptr;
};

// Registers (or replaces) the table of a menu resource number.
void AfxRegisterMenu(UINT nIDResource, std::vector<CMenuTableItem> items);
// The table of a menu resource number, null when there is none.
const std::vector<CMenuTableItem>* AfxFindMenu(UINT nIDResource);

// Answers TrackPopupMenu in place of the person: gets the pop-up, returns the
// chosen command (0 for none).  An empty handler removes it; the previous
// one is returned.
typedef std::function<UINT(const CMenu& popup)> AfxPopupMenuHandler;
AfxPopupMenuHandler AfxSetPopupMenuHandler(AfxPopupMenuHandler handler);
