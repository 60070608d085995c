#pragma once
// A task panel: captioned groups of link and text items.  A click on a link
// reports the item's number and its tool tip (itemClicked).  An item may
// show a picture before its caption.

#include <mfc/Afx.h>

#include <QIcon>
#include <QWidget>

#include <vector>

class QVBoxLayout;

class CXTPTaskPanel : public QWidget
{
	Q_OBJECT

public:
	enum ItemType { xtpTaskItemTypeText = 0, xtpTaskItemTypeLink = 1 };

	explicit CXTPTaskPanel(QWidget* parent = nullptr);

	void AddGroup(UINT nGroupID, LPCTSTR lpszCaption);
	void AddItem(UINT nGroupID, UINT nItemID, LPCTSTR lpszCaption, ItemType type, LPCTSTR lpszTooltip = NULL,
	             const QIcon& icon = QIcon());
	void RemoveGroupItems(UINT nGroupID);

	struct ItemInfo
	{
		UINT nID;
		CString strCaption;
		CString strTooltip;
		ItemType type;
		QIcon icon;  // none: the caption alone
	};
	std::vector<ItemInfo> GetGroupItems(UINT nGroupID) const;
	// Clicks an item as the person would (tests, keyboard).
	void ClickItem(UINT nGroupID, int nIndex);

signals:
	void itemClicked(UINT nItemID, const QString& tooltip);

private:
	struct Group
	{
		UINT nID;
		QWidget* pBox;
		QVBoxLayout* pLayout;
		std::vector<ItemInfo> items;
		std::vector<QWidget*> widgets;
	};
	Group* FindGroup(UINT nGroupID);
	const Group* FindGroup(UINT nGroupID) const;
	void Rebuild(Group& g);

	std::vector<Group> m_groups;
	QVBoxLayout* m_pLayout;
};
