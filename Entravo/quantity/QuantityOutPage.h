#pragma once
// One tab of a quantity sheet: a grid showing one table of the sheet's
// creator.  The page fills its grid on a worker of its own the first time
// it is shown; the grid is told on the GUI thread when the worker is done.
// The fills write cells only and grow the grid by reserved rows.

#include <XvGrid/GridCtrl.h>

#include <mfc/ThreadWork.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/PropertySheet.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <type_traits>

class CQuantityOutPage : public CPropertyPage, public CThreadWork
{
public:
	enum : UINT
	{
		IDC_GRID = 13784,
		// The page's own post: its worker fill has ended.
		kMsgFillDone = WM_APP + 2210
	};
	static constexpr int kRowHeight = 18;
	// The title row: its texts begin with a line break to sit low in it.
	static constexpr int kTitleRowHeight = 50;
	// Alignments of a data cell.
	static constexpr int kCellLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
	static constexpr int kCellCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
	static constexpr int kCellRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
	// The progress of a fill moves at most this many times.
	static constexpr long kProgressSteps = 100;
	// A worker fill sizes its grid by this many rows at a time.
	static constexpr long kRowStep = 1024;
	// The GUI thread's pause between two turns of messages while it waits
	// for a fill.
	static constexpr std::chrono::microseconds kFillWaitTurn{200};
	// The stripes of the rows (Windows colour values 0x00BBGGRR).
	static constexpr COLORREF kRowOdd = 0xFFFFFF;
	static constexpr COLORREF kRowEven = 0xFFFAF0;  // RGB(240, 250, 255)

	// A page's own destructor waits for its worker first.
	~CQuantityOutPage() override;

	long GetKind() const { return m_nKind; }
	CGridCtrl* GetGrid() const { return m_pGrid; }
	// The rows of the page's kind; nothing without a window.
	virtual void DrawGrid() = 0;
	// The worker fill: the kind's columns (InitKindGrid), its rows, then
	// the page's own post.
	UINT DoWork() override;
	// Stops a worker fill that runs (its rows would show lists about to be
	// built anew) and waits for it; the page is filled again when the run
	// ends.  The rows the cut fill wrote are dropped by the next fill.
	void CutFill();
	// Keeps the window's messages going until the page's worker fill has
	// ended; between turns the GUI thread leaves the processor to the
	// worker.
	void WaitForFill();
	// A fill on the GUI thread: the grid paints once when it is done, not
	// at every cell.
	template <class Fill>
	void FillQuietly(Fill fill)
	{
		m_pGrid->SetRunningThread(TRUE);
		fill();
		m_pGrid->SetRunningThread(FALSE);
	}

protected:
	// nIDD: the page's registered dialog template.
	CQuantityOutPage(UINT nIDD, CPropertySheet* pOwner, long nKind, LPCTSTR szTitle);

	BOOL OnInitDialog() override;
	void OnSize(UINT nType, int cx, int cy) override;
	LRESULT OnFillDone(WPARAM wParam, LPARAM lParam);
	// The column set-up of the page's kind; nothing without a window.
	virtual void InitKindGrid() = 0;

	// The page's empty child template: caption, size (dialog units) and
	// font face; registered once.
	static void RegisterPageTemplate(UINT nIDD, const char* szCaption, int cx, int cy, const char* szFace);
	// The template the steel and weld sheets' pages share ("상세 집계표",
	// 474 x 291, "굴림체") registered as nIDD; nIDD.
	static UINT DetailPageTemplate(UINT nIDD);
	// A summary text a fill writes and the GUI thread reads, under the
	// page's text lock.
	CString LockedText(const CString& s) const;
	void SetLockedText(CString& s, const CString& sNew);
	// Shows a summary text in one of the sheet's labels; an empty text
	// leaves the label as it is unless bShowEmpty.
	static void ShowInLabel(CStatic& label, const CString& s, BOOL bShowEmpty = FALSE);
	// The fill's progress on the sheet's bar: wCode 0 starts it for lValue
	// records, 1 moves it to lValue, 2 ends it.
	void PostToSheet(WPARAM wCode, LPARAM lValue);
	// One more record written, nDone of nCount: the bar moves at every
	// hundredth of them (nPosted keeps the last hundredth posted).
	void PostFillStep(long nDone, long nCount, long& nPosted);
	// The grid of the paint and weld tables: nCols titled columns nWidth
	// wide.
	void PrepareTitledGrid(long nCols, const char* const* titles, long nWidth);

	// The grid's settings for nCols columns; nRows rows below the title
	// row when it has none yet.
	void PrepareGrid(long nRows, long nCols, COLORREF textBk);
	// The title row's texts.
	void SetTitles(long nCols, const char* const* titles);
	// The rows the fill about to start appends below the title row; the
	// grid takes them at the fill's first row instead of growing by steps.
	void ExpectRows(long nRows) { m_nRowsExpected = nRows; }
	// The rows of a table of the list's records with a subtotal row at every
	// change between neighbours that isBreak(previous, next) tells, one for
	// the last group and a total row.
	template <class List, class Break>
	static long RowsWithSubtotals(const List& list, Break isBreak)
	{
		using Record = std::remove_cv_t<std::remove_pointer_t<decltype(list.GetHead())>>;
		long n = 0;
		const Record* pPrev = nullptr;
		for (POSITION pos = list.GetHeadPosition(); pos;)
		{
			const auto* p = list.GetNext(pos);
			n += pPrev && isBreak(*pPrev, *p) ? 2 : 1;
			pPrev = p;
		}
		return n + 2;
	}
	// A worker fill stops at its next record once CutFill asked it to.
	BOOL IsFillCut() const { return IsAbort(); }
	// A new row below the last written one.
	long AppendRow();
	// A table whose list holds no record: the grid goes back to its title
	// row, so that no row of an earlier creation stays on show.
	void ClearRows();
	void SetCell(long nRow, long nCol, const CString& s, int nAlign);
	// Trims the grid to the rows written and stripes them from nFirst on;
	// markRow, when given, is called for each striped row after its stripes
	// (a row's cells are then near at hand).
	void EndRows(int nFirst = 1, const std::function<void(int nRow)>& markRow = nullptr);

	CPropertySheet* m_pOwner;  // not owned
	CGridCtrl* m_pGrid;
	long m_nKind;
	long m_nRow = 0;
	BOOL m_bRowsReserved = FALSE;  // rows beyond m_nRow held for the fill
	long m_nRowsExpected = 0;      // ExpectRows of the fill, 0 when not told
	mutable std::mutex m_textLock;

	DECLARE_MESSAGE_MAP()
};
