#pragma once
// Which preview texts a detail step takes the focus to from the drawing.

#include <mfc/String.h>

#include <cstddef>

// A girder or member label ("<G1-S2>" and the like) or one of the step's
// composite symbols ("uB@uC").
template <std::size_t N>
BOOL IsLabelOrSymbol(const CString& szTitle, const char* const (&symbols)[N])
{
	if (szTitle.Find('<') >= 0)
		return TRUE;
	for (const char* s : symbols)
		if (szTitle == s)
			return TRUE;
	return FALSE;
}
