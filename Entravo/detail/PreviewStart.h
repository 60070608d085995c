#pragma once
// The start of a detail step's preview drawing.

#include <Davaro/Davaro.h>

// pView emptied for a new preview; null, and nothing emptied, without a
// view or when the step has no bridge data to draw (bHasData false).
inline CDavaro* ClearedForPreview(CDavaro* pView, bool bHasData)
{
	if (pView == nullptr || !bHasData)
		return nullptr;
	pView->ClearEtt(TRUE, FALSE);
	return pView;
}
