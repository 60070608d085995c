#include <XvControlBar/XvOptions.h>

namespace
{
const int kCheckValue = -1; // a check item's value: ticked when the key holds it
}

int CXvOptions::SetOptionItem(LPCTSTR lpszLabel, UINT nBitmap1, UINT nBitmap2)
{
	Item item;
	item.bHeading = true;
	// A sub-heading: its leading tabs give its depth below the heading above.
	CString label(lpszLabel ? lpszLabel : "");
	int tabs = 0;
	while (tabs < label.GetLength() && label[tabs] == '\t')
		++tabs;
	item.sLabel = label.Mid(tabs);
	item.nDepth = tabs;
	item.nBitmap1 = nBitmap1;
	item.nBitmap2 = nBitmap2;
	m_items.push_back(item);
	return static_cast<int>(m_items.size()) - 1;
}

int CXvOptions::SetOption(LPCTSTR lpszKey, int nValue)
{
	const CString key(lpszKey ? lpszKey : "");
	for (Value& v : m_values)
		if (v.sKey == key)
		{
			const int old = v.nValue;
			v.nValue = nValue;
			return old;
		}
	m_values.push_back(Value{key, nValue});
	return 0;
}

int CXvOptions::SetOptionItem(LPCTSTR lpszKey, LPCTSTR lpszLabel, int nValue, UINT nBitmap1, UINT nBitmap2, int nParam1,
                              int nParam2)
{
	Item item;
	item.sKey = lpszKey ? lpszKey : "";
	CString label(lpszLabel ? lpszLabel : "");
	int tabs = 0;
	while (tabs < label.GetLength() && label[tabs] == '\t')
		++tabs;
	item.sLabel = label.Mid(tabs);
	item.nDepth = tabs > 0 ? tabs : 1;
	item.nValue = nValue;
	item.nBitmap1 = nBitmap1;
	item.nBitmap2 = nBitmap2;
	item.nParam1 = nParam1;
	item.nParam2 = nParam2;
	m_items.push_back(item);
	return static_cast<int>(m_items.size()) - 1;
}

void CXvOptions::BeginTrans() { m_saved = m_values; }

void CXvOptions::Rollback() { m_values = m_saved; }

int CXvOptions::GetOption(LPCTSTR lpszKey) const
{
	const CString key(lpszKey ? lpszKey : "");
	for (const Value& v : m_values)
		if (v.sKey == key)
			return v.nValue;
	return 0;
}

void CXvOptions::RemoveAll()
{
	m_items.clear();
	m_values.clear();
	m_saved.clear();
}

BOOL CXvOptions::IsTicked(int i) const
{
	if (i < 0 || i >= GetItemCount() || m_items[static_cast<size_t>(i)].bHeading)
		return FALSE;
	const Item& item = m_items[static_cast<size_t>(i)];
	return GetOption(item.sKey) == item.nValue;
}

void CXvOptions::ClickItem(int i)
{
	if (i < 0 || i >= GetItemCount() || m_items[static_cast<size_t>(i)].bHeading)
		return;
	const Item& item = m_items[static_cast<size_t>(i)];
	if (item.nValue == kCheckValue)
		SetOption(item.sKey, GetOption(item.sKey) == kCheckValue ? 0 : kCheckValue);
	else
		SetOption(item.sKey, item.nValue);
}
