#pragma once
// Controls with the same meaning in every step template, and the grid of the
// popups that show one table.

#include <mfc/AfxTypes.h>

// Controls with the same meaning in every step template.
enum : UINT
{
	IDC_BUTTON_PREV = 50001,
	IDC_BUTTON_NEXT = 50002,
	IDC_BUTTON_APPLY = 50003,
	IDC_BUTTON_RECOMMEND = 16158,
	IDC_GRID = 13787,
	IDC_GRID_N = 13742,
	IDC_CHECK_TOTALVIEW = 14094,
	ID_PREV_HISTORY = 50007,
	ID_NEXT_HISTORY = 50008
};
