#pragma once
// The customise sheet of a frame's command bars: a toolbars page (which
// toolbars are shown), a commands page (the commands by category) and an
// options page (large icons, screen tips, shortcut keys in tips).  Changes
// reach the bars when the sheet is applied (OK or Apply).

#include <Xtreme/CommandBars.h>

#include <mfcwnd/PropertySheet.h>

#include <vector>

// Page templates and their controls.
enum : UINT
{
	XTP_IDD_PAGE_TOOLBARS = 35010,
	XTP_IDD_PAGE_COMMANDS = 35011,
	XTP_IDD_PAGE_OPTIONS = 35012,
	XTP_IDC_LIST_TOOLBARS = 35020,
	XTP_IDC_LIST_CATEGORIES = 35030,
	XTP_IDC_LIST_COMMANDS = 35031,
	XTP_IDC_CHECK_LARGEICONS = 35040,
	XTP_IDC_CHECK_SCREENTIPS = 35041,
	XTP_IDC_CHECK_SHORTCUTS = 35042
};

class CXTPCustomizeToolbarsPage : public CPropertyPage
{
public:
	explicit CXTPCustomizeToolbarsPage(CXTPCommandBars* pBars);
	BOOL OnInitDialog() override;
	BOOL OnApply() override;
	// Row i stands for the i-th toolbar the bars were given.
	void SetToolBarShown(int nRow, BOOL bShow);
	BOOL IsToolBarShown(int nRow) const;

private:
	CXTPCommandBars* m_pBars;
	std::vector<BOOL> m_shown;
};

class CXTPCustomizeCommandsPage : public CPropertyPage
{
public:
	explicit CXTPCustomizeCommandsPage(CXTPCommandBars* pBars);

	struct Category
	{
		CString strName;
		std::vector<CString> commands;
	};
	// One category per popup of the menu (its commands, nested popups
	// included), then the bars' own: all commands, the built-in menus and
	// a new menu.
	void AddCategories(const std::vector<XTPMenuItem>& menu);
	const std::vector<Category>& GetCategories() const { return m_categories; }

	BOOL OnInitDialog() override;
	// The category shown in the commands list.
	void SelectCategory(int nIndex);
	std::vector<CString> GetShownCommands() const;

protected:
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
	void Collect(const std::vector<XTPMenuItem>& items, std::vector<CString>& out) const;
	CXTPCommandBars* m_pBars;
	std::vector<Category> m_categories;
};

class CXTPCustomizeOptionsPage : public CPropertyPage
{
public:
	explicit CXTPCustomizeOptionsPage(CXTPCommandBars* pBars);
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnApply() override;

	int m_bLargeIcons = 0;
	int m_bScreenTips = 1;
	int m_bShortcutsInTips = 0;

private:
	CXTPCommandBars* m_pBars;
};

class CXTPCustomizeSheet : public CPropertySheet
{
public:
	CXTPCustomizeSheet(CXTPCommandBars* pBars, CWnd* pParentWnd = nullptr);
	~CXTPCustomizeSheet() override;

	void AddCategories(const std::vector<XTPMenuItem>& menu) { m_commands.AddCategories(menu); }
	CXTPCustomizeToolbarsPage& GetToolbarsPage() { return m_toolbars; }
	CXTPCustomizeCommandsPage& GetCommandsPage() { return m_commands; }
	CXTPCustomizeOptionsPage& GetOptionsPage() { return m_options; }

private:
	static BOOL RegisterTemplates();
	BOOL m_bRegistered;
	CXTPCustomizeToolbarsPage m_toolbars;
	CXTPCustomizeCommandsPage m_commands;
	CXTPCustomizeOptionsPage m_options;
};
