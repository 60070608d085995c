#pragma once
// The main window: menu bar and ten toolbars, the left pane with the
// shortcut bar, the bottom input pane with the current step's dialog, the
// status bar, and the child frame (input tab strip over the view) as the
// central area.  Libraries reach it only through the messages of the
// message table (SendMessage).

#include "Velmo2010/shell/ShellFrame.h"

#include <Drovan/PageDialogs.h>
#include <mfc/CmdTable.h>
#include <mfcwnd/CmdTarget.h>

#include <QMainWindow>

#include <vector>

class CVelmoApp;
class CVelmoDoc;
class CVelmoView;
class CChildFrame;
class CXTPCommandBars;
class CXTPDockingPaneManager;
class CXTPShortcutBar;
class CXTPStatusBar;
class CStartTaskPane;
class CInputTreePane;
class CPageTreePane;
class QDialog;
class QTimer;
struct XTPMenuItem;

class CMainFrame : public QMainWindow, public CWnd, public IShellFrame
{
	Q_OBJECT

public:
	explicit CMainFrame(CVelmoApp* pApp, QWidget* parent = nullptr);
	~CMainFrame() override;

	// Builds the bars, panes and status bar and takes the stored placement;
	// FALSE when a part cannot be made.
	BOOL LoadFrame();

	CVelmoDoc* GetActiveProject() const override { return m_pDoc; }
	CVelmoView* GetActiveProjectView() const { return m_pView; }
	CXTPCommandBars* GetCommandBars() const override { return m_pCommandBars; }
	CXTPStatusBar* GetStatusBar() const override { return m_pStatusBar; }
	CXTPDockingPaneManager* GetPaneManager() const override { return m_pPanes; }
	CXTPShortcutBar* GetShortcutBar() const { return m_pShortcutBar; }
	CStartTaskPane* GetStartPane() const { return m_pStartPane; }
	CInputTreePane* GetInputTree() const { return m_pInputTree; }
	CPageTreePane* GetPageTree() const { return m_pPageTree; }
	CChildFrame* GetChildFrame() const { return m_pChild; }

	void OnDocumentOpened(CVelmoDoc* pDoc);
	void OnDocumentClosing(CVelmoDoc* pDoc);
	void CreateShortcutBar();
	// Called by the view's initial update once the alignment is rebuilt.
	void OnProjectReady() override;
	void RefreshPaneForProject() override;
	// Selects a shortcut-bar item without running its handler.
	void SelectShortcutItemQuietly(UINT nItem) override;
	void JumpToPagePane() override;
	void SetPaneSize(UINT nPaneID, int nWidth, int nHeight, BOOL bFixHeight);

	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
	LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
	// Asks every command of the bars for its state.
	void UpdateCommandUI();

	void OnShowInputStep(UINT nCommand, BOOL bSizePane);
	void OnInputCommand(UINT nCommand);
	void OnShortcutBarSelect(UINT nItem);
	void SetInputPaneTitle(UINT nCommand);
	// Message 1057: the page information window lists every page group of
	// the page manager (title, first page, page count); only once the
	// project has started.
	void OnShowPageInfo();
	QDialog* GetPageInfoWindow() const { return m_pPageInfoWnd; }
	void ShowUpgradeInfo(const CString& sCurrent, const CString& sNew);
	void ScheduleScreenshot(const QString& sPath);
	// The toolbars' placement and visibility, the customise options and the
	// keyboard shortcuts, kept in the profile section "CommandBars".
	void LoadCommandBars();
	void SaveCommandBars();
	// The customise sheet (command 35001) on the frame's command bars.
	void OnCustomize();
	// The bars' popup: the toolbars and panes, then the customise entry.
	QMenu* createPopupMenu() override;
	// The move-history popup of the undo (nFirst 11464) or redo (12464)
	// button: one item per entry of the current page's undo (redo) list,
	// command nFirst + i, "Move - <i:names>".  Empty without a project and
	// while the customise sheet is open.
	void FillMoveHistoryMenu(QMenu* pMenu, UINT nFirst);
	// The popup of the undo (redo) button.
	QMenu* GetMoveHistoryMenu(BOOL bRedo) const { return bRedo ? m_pRedoMenu : m_pUndoMenu; }
	// The menu bar without a project (its popups are the customise sheet's
	// command categories).
	static std::vector<XTPMenuItem> Menu128();
	// Ctrl+G: inverts the current step's whole-view box (control 14094) and
	// tells the step; nothing without a project, a step or that box.
	// Returns whether the box was found.
	BOOL ToggleWholeView();
	// Shows the frame maximised over the screen's work area (without a
	// window manager a maximised window keeps its size); the rectangle it
	// had stays the one stored as its normal placement.
	void ShowMaximizedKeepingPlacement();

	int m_bPageJump = 0;

protected:
	void closeEvent(QCloseEvent* e) override;
	void changeEvent(QEvent* e) override;
	void dragEnterEvent(QDragEnterEvent* e) override;
	void dropEvent(QDropEvent* e) override;

private:
	BOOL RouteCommand(UINT nID, CCmdUI* pCmdUI);
	// The window title names the project's file ("Velmo2010 - [name]").
	void RefreshTitle();
	// The file menu's recent files: what the profile keeps.
	void RefreshRecentFileMenu();
	// The frame's commands (the rows are in BuildCommandTable).
	void BuildCommandTable();
	void OnInputStepCommand(UINT nID);
	void OnUpdateInputCommand(CCmdUI* pCmdUI);
	void OnOpenManual(UINT nID);
	void OnNewProject();
	void OnProgramOptions();
	void OnUpdateOutputCommand(CCmdUI* pCmdUI);
	void OnPageOrder();
	void OnShowUpdateList();
	void OnRunZelpa();
	void OnOpenWebPage(UINT nID);
	// A web address opened with the desktop's browser.
	void OpenWebAddress(const CString& url);
	void OnToggleStartPane();
	void OnUpdateToggleStartPane(CCmdUI* pCmdUI);
	void OnUpdateToggleInputPane(CCmdUI* pCmdUI);
	void OnViewToolbar();
	void OnUpdateViewToolbar(CCmdUI* pCmdUI);
	void OnViewStatusBar();
	void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
	void OnFileClose();
	void OnUpdateFileClose(CCmdUI* pCmdUI);
	void SetProjectMenu(BOOL bProject);
	void RefreshPageToolbar();
	void RefreshPageTree();
	void OpenInstalledFile(LPCTSTR lpszName);
	void StorePlacement();
	// The normal rectangle of a frame maximised by ShowMaximizedKeepingPlacement
	// (its own normal geometry is then the work area); empty otherwise.
	QRect m_rcKeptNormal;

	CVelmoApp* m_pApp;
	CXTPCommandBars* m_pCommandBars = nullptr;
	CXTPDockingPaneManager* m_pPanes = nullptr;
	CXTPShortcutBar* m_pShortcutBar = nullptr;
	CStartTaskPane* m_pStartPane = nullptr;
	CInputTreePane* m_pInputTree = nullptr;
	CPageTreePane* m_pPageTree = nullptr;
	CXTPStatusBar* m_pStatusBar = nullptr;
	// The central widget: the project's child frame lies in it.
	QWidget* m_pWorkspace = nullptr;
	CChildFrame* m_pChild = nullptr;
	CVelmoDoc* m_pDoc = nullptr;
	CVelmoView* m_pView = nullptr;
	QTimer* m_pIdle = nullptr;
	BOOL m_bQuietSelect = FALSE;
	BOOL m_bCustomizing = FALSE;
	CPageInfoDlg m_PageInfoDlg;
	QDialog* m_pPageInfoWnd = nullptr;
	QMenu* m_pUndoMenu = nullptr;
	QMenu* m_pRedoMenu = nullptr;
	CCmdTable m_cmds;
};
