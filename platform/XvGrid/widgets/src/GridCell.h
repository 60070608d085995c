#pragma once
// One cell of the grid control (inside the library only).

#include <XvGrid/GridCtrl.h>

#include <memory>

class CGridCell
{
public:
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
	// What few cells carry: words, lists, dialogs, bitmaps, links and radio
	// ranges.  A cell holds them only once one of them is set, so that a
	// grid of plain text cells stays small.
	struct CMore
	{
		WPARAM wParam = 0;
		LPARAM lParam = 0;
		int checkA = -1;
		int checkB = -1;
		CString comboList; // "a!b!c": the cell's own list
		CUserDialog* pDlg = nullptr;
		UINT bitmap = 0;
		LinkKind linkKind = kNoLink;
		void* link = nullptr;
		CString linkFormat;
		CCellRange radio;
	};

	CString text;
	int type = GVET_EDIT;
	int fixType = GVFT_NONE;
	UINT state = 0;
	UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
	COLORREF bk = CLR_DEFAULT;
	COLORREF fg = CLR_DEFAULT;
	BOOL check = FALSE;
	// Merged cells: a covered cell names its head; a head its extent.
	int headRow = -1;
	int headCol = -1;
	int spanRows = 1;
	int spanCols = 1;

	// The cell's rarer values to read (the defaults when it has none).
	const CMore& Rare() const { return m_pMore ? *m_pMore : None(); }
	// The cell's rarer values to set, made on first use.
	CMore& More()
	{
		if (!m_pMore)
			m_pMore = std::make_unique<CMore>();
		return *m_pMore;
	}
	bool HasMore() const { return m_pMore != nullptr; }

	void ResetLook()
	{
		type = GVET_EDIT;
		fixType = GVFT_NONE;
		state = 0;
		format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
		bk = fg = CLR_DEFAULT;
		headRow = headCol = -1;
		spanRows = spanCols = 1;
		if (m_pMore)
		{
			m_pMore->pDlg = nullptr;
			m_pMore->comboList.Empty();
			m_pMore->radio = CCellRange();
			m_pMore->bitmap = 0;
		}
	}

private:
	static const CMore& None()
	{
		static const CMore kNone;
		return kNone;
	}
	std::unique_ptr<CMore> m_pMore;
};
