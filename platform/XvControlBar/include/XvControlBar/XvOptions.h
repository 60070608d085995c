#pragma once
// The option store of an option tree: keys with their current values, and
// the items that show them under headings.  A radio item carries its own
// value and is ticked when its key holds that value; a check item carries
// -1 and is ticked when its key holds -1 (ticking toggles between -1 and 0).
// Leading tabs of an item's label give its depth and are not shown.

#include <mfc/Afx.h>

#include <vector>

class CXvOptions
{
public:
	struct Item
	{
		bool bHeading = false;
		CString sKey;
		CString sLabel; // without its leading tabs
		int nValue = 0;
		int nDepth = 0; // 0 heading, 1 below it, 2 below the previous item ...
		UINT nBitmap1 = 0;
		UINT nBitmap2 = 0;
		int nParam1 = 0;
		int nParam2 = 0;
	};

	// A heading (leading tabs: a sub-heading below the last item of the
	// depth above); returns its index.
	int SetOptionItem(LPCTSTR lpszLabel, UINT nBitmap1, UINT nBitmap2);
	// Sets the key's current value, making the key when needed; returns the old value (0 for a new key).
	int SetOption(LPCTSTR lpszKey, int nValue);
	// An item under the last heading; returns its index.
	int SetOptionItem(LPCTSTR lpszKey, LPCTSTR lpszLabel, int nValue, UINT nBitmap1, UINT nBitmap2, int nParam1 = 0,
	                  int nParam2 = 3);
	// Keeps the values as they stand (the values a cancel goes back to).
	void BeginTrans();
	void Rollback();
	// The key's current value; 0 for a key never set.
	int GetOption(LPCTSTR lpszKey) const;
	void RemoveAll();

	int GetItemCount() const { return static_cast<int>(m_items.size()); }
	const Item& GetItem(int i) const { return m_items[static_cast<size_t>(i)]; }
	BOOL IsTicked(int i) const;
	// The person clicked (or pressed Space on) item i.
	void ClickItem(int i);

private:
	struct Value
	{
		CString sKey;
		int nValue;
	};
	std::vector<Item> m_items;
	std::vector<Value> m_values;
	std::vector<Value> m_saved;
};
