#pragma once
// The three panes of the shortcut bar: the start page (recent projects,
// new and open, support links, version), the tree of input steps and the
// tree of drawing pages.

#include <mfc/Afx.h>

#include <QWidget>

#include <vector>

class CXTPTaskPanel;
class CVelmoDoc;
class IShellFrame;
class QTreeWidget;
class QTreeWidgetItem;
struct XTPMenuItem;

class CStartTaskPane : public QWidget
{
	Q_OBJECT

public:
	explicit CStartTaskPane(IShellFrame* pFrame, QWidget* parent = nullptr);
	void RefreshRecentFiles();
	void RefreshVersion();
	CXTPTaskPanel* GetTaskPanel() const { return m_pPanel; }
	// "업데이트 날짜 : " and the date of an eight-digit build text, or
	// "업데이트 날짜 : 정보없음" for an empty one.
	static CString FormatBuildDate(const CString& sBuildVersion);
	void OnTaskPanelNotify(UINT nItemID, const QString& tooltip);

private:
	IShellFrame* m_pFrame;
	CXTPTaskPanel* m_pPanel;
};

class CInputTreePane : public QWidget
{
	Q_OBJECT

public:
	explicit CInputTreePane(IShellFrame* pFrame, QWidget* parent = nullptr);
	// Builds the tree from the input menu once.
	void Build(const std::vector<XTPMenuItem>& menu);
	BOOL IsBuilt() const { return !m_arrCommand.empty(); }
	void RefreshEnableState(CVelmoDoc* pDoc);
	void SelectStep(UINT nCommand);
	void SelectByCode(UINT nCode);
	// The step name at index i ("group - item"), or empty.
	CString GetStepName(long i) const;
	long FindCommand(UINT nCommand) const;
	long GetStepCount() const { return (long)m_arrCommand.size(); }
	QTreeWidget* GetTree() const { return m_pTree; }

private:
	void OnSelChanged();
	IShellFrame* m_pFrame;
	QTreeWidget* m_pTree;
	std::vector<CString> m_arrName;
	std::vector<UINT> m_arrCommand;
	std::vector<QTreeWidgetItem*> m_arrLeaf;
	BOOL m_bSelecting = FALSE;
};

class CPageTreePane : public QWidget
{
	Q_OBJECT

public:
	explicit CPageTreePane(IShellFrame* pFrame, QWidget* parent = nullptr);
	void Refresh(CVelmoDoc* pDoc);
	// Rebuilds the tree only when a family's title or page count differs
	// from what the tree lists; otherwise only marks every page for
	// redrawing, as a rebuild does.  TRUE when the tree was rebuilt.
	BOOL RefreshIfPagesChanged(CVelmoDoc* pDoc);
	QTreeWidget* GetTree() const { return m_pTree; }
	// How many times the tree was built from a document's pages.
	long GetBuildCount() const { return m_nBuilt; }

private:
	void OnSelChanged();
	BOOL ListsPagesOf(CVelmoDoc* pDoc) const;
	IShellFrame* m_pFrame;
	QTreeWidget* m_pTree;
	BOOL m_bRefreshing = FALSE;
	long m_nBuilt = 0;
};
