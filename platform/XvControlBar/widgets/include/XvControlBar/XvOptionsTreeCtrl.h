#pragma once
// The option tree: shows the items of its option store as a tree with a
// radio or check mark before each item; a click or the Space key on an item
// changes its key's value in the store.

#include <XvControlBar/XvOptions.h>

#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Wnd.h>

class CXvOptionsTreeCtrl : public CWnd
{
public:
	// Links the tree to its store (not owned).
	void SetOptionsOwner(CXvOptions* pOptions) { m_pOptions = pOptions; }
	CXvOptions* GetOptionsOwner() const { return m_pOptions; }
	// Builds the tree from the store and ticks the items of the current values.
	BOOL Initialize(LPCTSTR lpszReserved = nullptr);
	// Empties the tree (the store keeps its items).
	BOOL DeleteAllItems();
	int GetCount() const;
	// The person clicks the item of store index i (tests and the mouse).
	void ClickItem(int i);
	// Re-reads the ticks from the store.
	void RefreshTicks();

	// Item handles as the tree control gives them: the first top item, the
	// next item under the same parent (null after the last), and expanding
	// (TVE_EXPAND), collapsing (TVE_COLLAPSE) or toggling an item.
	HTREEITEM GetRootItem() const;
	HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
	BOOL Expand(HTREEITEM hItem, UINT nCode);

protected:
	void PreSubclassWindow() override;

private:
	CXvOptions* m_pOptions = nullptr;
};
