#pragma once
// One tab of a quantity sheet: a grid showing one table of the sheet's
// creator.  The page fills its grid on a worker of its own the first time
// it is shown; the grid is told on the GUI thread when the worker is done.
// The fills write cells only and grow the grid by reserved rows.

#include <XvGrid/GridCtrl.h>

#include <mfc/ThreadWork.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/PropertySheet.h>

#include <mutex>

class CQuantityOutPage : public CPropertyPage, public CThreadWork
{
public:
	enum : UINT
	{
		IDC_GRID = 13784
	};
	static constexpr int kRowHeight = 18;
	// The stripes of the rows (Windows colour values 0x00BBGGRR).
	static constexpr COLORREF kRowOdd = 0xFFFFFF;
	static constexpr COLORREF kRowEven = 0xFFFAF0;  // RGB(240, 250, 255)

	long GetKind() const { return m_nKind; }
	CGridCtrl* GetGrid() const { return m_pGrid; }

protected:
	// nIDD: the page's registered dialog template.
	CQuantityOutPage(UINT nIDD, CPropertySheet* pOwner, long nKind, LPCTSTR szTitle);
	// A page's own destructor waits for its worker first.
	~CQuantityOutPage() override;

	BOOL OnInitDialog() override;
	void OnSize(UINT nType, int cx, int cy) override;
	LRESULT OnFillDone(WPARAM wParam, LPARAM lParam);

	// The grid's settings for nCols columns; nRows rows below the title
	// row when it has none yet.
	void PrepareGrid(long nRows, long nCols, COLORREF textBk);
	// The title row's texts.
	void SetTitles(long nCols, const char* const* titles);
	// A new row below the last written one.
	long AppendRow();
	void SetCell(long nRow, long nCol, const CString& s, int nAlign);
	// Trims the grid to the rows written and stripes them from nFirst on.
	void EndRows(int nFirst = 1);

	CPropertySheet* m_pOwner;  // not owned
	CGridCtrl* m_pGrid;
	long m_nKind;
	long m_nRow = 0;
	BOOL m_bRowsReserved = FALSE;  // rows beyond m_nRow held for the fill
	mutable std::mutex m_textLock;
};
