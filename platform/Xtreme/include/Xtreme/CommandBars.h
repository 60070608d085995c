#pragma once
// Command bars: the menu bar and the toolbars of a frame.  Every command
// number has one action shared by all menus and toolbars; running it and
// asking for its state go to the router (the frame's command chain).

#include <mfcwnd/CmdTarget.h>

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QIcon;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

// One entry of a menu: a command (nID != 0), a separator (nID == 0 and no
// text) or a popup (children).
struct XTPMenuItem
{
	UINT nID = 0;
	CString strText;
	std::vector<XTPMenuItem> children;

	static XTPMenuItem Command(UINT nID, LPCTSTR lpszText = NULL);
	static XTPMenuItem Separator();
	static XTPMenuItem Popup(LPCTSTR lpszText, std::vector<XTPMenuItem> items);
	BOOL IsPopup() const { return !children.empty() || (nID == 0 && !strText.IsEmpty()); }
	BOOL IsSeparator() const { return nID == 0 && strText.IsEmpty() && children.empty(); }
};

class CXTPCommandBars : public QObject
{
	Q_OBJECT

public:
	CXTPCommandBars(QMainWindow* pFrame, CCmdTarget* pRouter);
	~CXTPCommandBars() override;

	// The texts of command numbers ("text\ttip" as the resources keep them:
	// the menu text, and after "\n" the tool tip).
	void SetCommandText(UINT nID, LPCTSTR lpszText);
	CString GetCommandText(UINT nID) const;
	void SetCommandIcon(UINT nID, const QIcon& icon);

	// The menu bar: replaces every popup.
	void SetMenu(const std::vector<XTPMenuItem>& menu);
	// Inserts a popup before the popup at nIndex (or at the end).
	QMenu* InsertPopup(int nIndex, const XTPMenuItem& popup);
	int GetMenuBarControlCount() const;
	QStringList GetMenuBarTitles() const;

	// A toolbar; 0 in the button list is a separator.  bNewRow starts a new
	// row of the top dock; otherwise the bar docks right of the last one.
	QToolBar* AddToolBar(LPCTSTR lpszTitle, UINT nBarID, const std::vector<UINT>& buttons, BOOL bNewRow);
	QToolBar* GetToolBar(UINT nBarID) const;
	int GetToolBarCount() const { return (int)m_bars.size(); }

	// Controls in place of buttons (the page field and category list): the
	// factory is asked for each button when the bar is built; a widget it
	// returns replaces the button.
	typedef std::function<QWidget*(UINT nBarID, UINT nID, QToolBar* pBar)> ControlFactory;
	void SetControlFactory(ControlFactory f) { m_factory = std::move(f); }
	// The controls of a bar made by the factory, in order.
	QWidget* GetControl(UINT nBarID, int nIndex) const;

	// The action of a command number (made on first use).
	QAction* GetAction(UINT nID);
	BOOL HasAction(UINT nID) const { return m_actions.count(nID) != 0; }
	// Asks the router for the state of every action (the idle update).
	void UpdateCommandUI();
	// The state of one command as the router answers it.
	CCmdUI QueryState(UINT nID);

	// Options of the customise sheet's options page.
	struct Options
	{
		BOOL bLargeIcons = FALSE;      // 24 x 24 button faces
		BOOL bShowScreenTips = TRUE;   // tool tips on toolbar buttons
		BOOL bShortcutsInTips = FALSE; // the key after the tip text
	};
	const Options& GetOptions() const { return m_options; }
	void SetOptions(const Options& opt);
	// The options as bits (profile value) and back.
	DWORD GetOptionBits() const;
	void SetOptionBits(DWORD dwBits);
	// Placement and visibility of the toolbars; LoadBarState leaves the bars
	// as they are and returns FALSE for a state that cannot be read.
	QByteArray SaveBarState() const;
	BOOL LoadBarState(const QByteArray& state);
	// Keyboard shortcuts of the commands as "id=keys" lines; LoadShortcuts
	// skips lines that do not name a command of the bars.
	CString SaveShortcuts() const;
	void LoadShortcuts(const CString& sText);
	// The toolbars in the order they were added.
	const std::vector<UINT>& GetToolBarIDs() const { return m_order; }

protected:
	bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
	void FillMenu(QMenu* pMenu, const std::vector<XTPMenuItem>& items);
	void ApplyTipText(UINT nID, QAction* a);

	QMainWindow* m_pFrame;
	CCmdTarget* m_pRouter;
	std::map<UINT, QAction*> m_actions;
	std::map<UINT, CString> m_texts;
	std::map<UINT, QToolBar*> m_bars;
	std::map<UINT, std::vector<QWidget*>> m_controls;
	ControlFactory m_factory;
	Options m_options;
	std::vector<UINT> m_order;
};
