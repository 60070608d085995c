#include <XvControlBar/PaneInfo.h>
#include <XvControlBar/SortStringArray.h>

#include <cstdlib>

CSortStringArray::CSortStringArray() {}

CSortStringArray::~CSortStringArray() {}

int CPaneInfo::GetNumber(BOOL bAlt) const
{
	return std::atoi(static_cast<LPCTSTR>(Display(bAlt).sText));
}

int CPaneInfo::Step(BOOL bAlt, int nDelta)
{
	const int n = GetNumber(bAlt) + nDelta;
	CString s;
	s.Format("%d", n);
	(bAlt ? m_alt : m_normal).sText = s;
	return n;
}

int CPaneInfo::Increment(BOOL bAlt)
{
	return Step(bAlt, 1);
}

int CPaneInfo::Decrement(BOOL bAlt)
{
	return Step(bAlt, -1);
}
