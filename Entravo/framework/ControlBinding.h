#pragma once
// The binding of a step's controls to the items of its template.

#include <mfcwnd/DataExchange.h>

#include <initializer_list>
#include <utility>

// Binds each control to its dialog item (DDX_Control), in the order given.
inline void BindStepControls(CDataExchange* pDX, std::initializer_list<std::pair<int, CWnd*>> controls)
{
	for (const auto& [nID, pControl] : controls)
		DDX_Control(pDX, nID, *pControl);
}
