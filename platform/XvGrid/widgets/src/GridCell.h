#pragma once
// One cell of the grid control (inside the library only).

#include <XvGrid/GridCtrl.h>

class CGridCell
{
public:
	CString text;
	int type = GVET_EDIT;
	int fixType = GVFT_NONE;
	UINT state = 0;
	UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
	COLORREF bk = CLR_DEFAULT;
	COLORREF fg = CLR_DEFAULT;
	WPARAM wParam = 0;
	LPARAM lParam = 0;
	BOOL check = FALSE;
	int checkA = -1;
	int checkB = -1;
	CString comboList; // "a!b!c": the cell's own list
	CUserDialog* pDlg = nullptr;
	UINT bitmap = 0;
	// Merged cells: a covered cell names its head; a head its extent.
	int headRow = -1;
	int headCol = -1;
	int spanRows = 1;
	int spanCols = 1;
	// Linked program value.
	enum LinkKind
	{
		kNoLink,
		kByte,
		kInt,
		kLong,
		kDouble,
		kString
	};
	LinkKind linkKind = kNoLink;
	void* link = nullptr;
	CString linkFormat;
	CCellRange radio;

	void ResetLook()
	{
		type = GVET_EDIT;
		fixType = GVFT_NONE;
		state = 0;
		format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
		bk = fg = CLR_DEFAULT;
		headRow = headCol = -1;
		spanRows = spanCols = 1;
		pDlg = nullptr;
		comboList.Empty();
		radio = CCellRange();
		bitmap = 0;
	}
};
