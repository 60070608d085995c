#include "common/table/CommaText.h"

BOOL SplitCommaText(CStringArray& items, CString text, char separator, const CString& cutAt, BOOL bSkipEmpty)
{
	if (!cutAt.IsEmpty())
	{
		const int nCut = text.Find(cutAt);
		if (nCut >= 0)
			text = text.Left(nCut);
	}
	CString trimmed = text;
	trimmed.Trim(' ');
	if (trimmed.IsEmpty())
		return FALSE;

	items.RemoveAll();
	CString rest = text;
	for (;;)
	{
		const int p = rest.Find(separator);
		CString item;
		if (p < 0)
			item = rest;
		else if (p == 0)
			item = " ";
		else
			item = rest.Left(p);
		item.Trim();
		if (!(bSkipEmpty && item.IsEmpty()))
			items.Add(item);
		if (p < 0)
			break;
		rest = rest.Mid(p + 1);
	}
	return TRUE;
}

std::pair<int, int> FindTextSection(const CStringArray& lines, const CString name)
{
	const int nLines = static_cast<int>(lines.GetSize());
	int k = 0;
	while (k < nLines && lines.GetAt(k).Find(name) < 0)
		++k;
	if (k == nLines)
		return std::make_pair(nLines, nLines);
	const int nFirst = k + 1;
	for (int i = k + 1; i < nLines; ++i)
	{
		const CString& line = lines.GetAt(i);
		if (line.Find('[') >= 0 && line.Find(']') >= 0)
			return std::make_pair(nFirst, i - 1);
	}
	return std::make_pair(nFirst, nLines);
}
