#pragma once
// The member a detail step's position list has selected.  The list names
// each member by its girder pair and its number, "G1-G2-B3" or "G2-G3-C4":
// the left girder after the leading G, the number after the second '-'
// and the member's letter.

#include <mfcwnd/Controls.h>

#include <cstdlib>

namespace detail_position
{
// The zero-based left girder and the member number of the selected entry;
// false without a selection or when the entry has not that form.
inline bool ReadSelectedPosition(const CComboBox& list, long& nGirder, long& nNumber)
{
	const int nSel = list.GetCurSel();
	if (nSel < 0)
		return false;
	CString s;
	list.GetLBText(nSel, s);
	const int nDash1 = s.Find('-');
	const int nDash2 = nDash1 >= 0 ? s.Find('-', nDash1 + 1) : -1;
	if (nDash1 < 1 || nDash2 < 0)
		return false;
	nGirder = std::atol((LPCTSTR)s.Mid(1, nDash1 - 1)) - 1;
	nNumber = std::atol((LPCTSTR)s.Mid(nDash2 + 2));
	return true;
}
}  // namespace detail_position
