#pragma once
// The shortcut bar: a stack of panes with one item button each at the
// bottom.  Choosing an item asks the owner first (selectionChanging); the
// pane of the item is then shown.

#include <mfc/Afx.h>

#include <QWidget>

#include <functional>
#include <vector>

class QStackedWidget;
class QVBoxLayout;
class QToolButton;

class CXTPShortcutBar : public QWidget
{
	Q_OBJECT

public:
	explicit CXTPShortcutBar(QWidget* parent = nullptr);

	void AddItem(UINT nID, LPCTSTR lpszCaption, QWidget* pPane, const QIcon& icon);
	// Selects the item; the handler hears of it first.
	void SelectItem(UINT nID);
	UINT GetSelectedItem() const { return m_nSelected; }
	int GetItemCount() const { return (int)m_items.size(); }
	QWidget* GetPane(UINT nID) const;
	// The handler of a selection about to change (the frame's notification).
	void SetSelectHandler(std::function<void(UINT)> f) { m_onSelect = std::move(f); }
	// How many item buttons stand expanded, caption and icon, from the top;
	// the others show their icon only and stay clickable.  A negative count
	// or one beyond the items expands them all.
	void SetExpandedLinesCount(int nCount);
	int GetExpandedLinesCount() const { return m_nExpanded; }
	// The bar's stored state in the profile section lpszProfileName
	// ("ExpandedLinesCount"); without a stored value the bar stays as it is.
	void LoadState(LPCTSTR lpszProfileName);

private:
	struct Item
	{
		UINT nID;
		QWidget* pPane;
		QToolButton* pButton;
	};
	std::vector<Item> m_items;
	QStackedWidget* m_pStack;
	QVBoxLayout* m_pButtons;
	UINT m_nSelected = 0;
	int m_nExpanded = 0;
	std::function<void(UINT)> m_onSelect;
};
