#pragma once
// Rich edits of the report windows: a list of coloured runs of text kept in
// a model that works without a window (the writers fill it on workers and
// tests read it back), shown in a read-only text window when bound.

#include <mfcwnd/Wnd.h>

#include <memory>
#include <mutex>
#include <vector>

BOOL AfxInitRichEdit();

class CXLControl;
struct CXLRangeView;

struct CRichRun
{
	enum { kText = 0, kPicture = 1 };
	CString sText;
	COLORREF crColor = 0;
	// A picture run: a range of a book as it is shown, drawn as a table of
	// its cells' texts with their merges, widths and borders; its first row
	// and column (from 1) and its size in the book.
	int nKind = kText;
	std::shared_ptr<const CXLRangeView> pView;
	long nRow = 0, nCol = 0, nRows = 0, nCols = 0;
};

class CXvRichEdit : public CWnd
{
public:
	// Appends text in a colour (COLORREF: 255 red, 0xFF0000 blue).
	void AddText(const char* lpszText, unsigned long crColor = 0, long nFlags = 0);
	void AddMsg(CString strText, unsigned long crColor = 0, int nParam1 = 0, int nParam2 = 1);
	// SetSel(0, -1) then ReplaceSel("") empties the text.
	void SetSel(long nStart, long nEnd);
	void ReplaceSel(LPCTSTR lpszText, BOOL bCanUndo = FALSE);
	void SetReadOnly(BOOL bReadOnly = TRUE);
	BOOL IsReadOnly() const { return m_bReadOnly; }
	COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
	// Scrolls to the first line.
	void ScrollToTop();
	// Links in the text become clickable; returns 0 as the control answers.
	long AutoURLDetect(BOOL bEnable);
	BOOL IsAutoURLDetect() const { return m_bAutoURL; }

	// A picture of the cells r1..r2, c1..c2 (from 1) of the active sheet of
	// the book, appended as one run (no clipboard is used).  bSheet takes
	// the whole used range of the active sheet.  FALSE when the book gives
	// no view (nothing is appended).
	BOOL InsetExcelObjectFromClipBoard(CXLControl* pXL, long nRow1, long nCol1, long nRow2, long nCol2, BOOL bSheet);
	// The used range of the active sheet as one picture run; nUnused is kept
	// for the callers.
	BOOL InsetExcelObjectFromFile(CXLControl* pXL, int nUnused);

	CString GetText() const;
	std::vector<CRichRun> GetRuns() const;
	int GetRunCount() const;

protected:
	void PreSubclassWindow() override;

private:
	void Show();
	mutable std::mutex m_mutex;
	std::vector<CRichRun> m_runs;
	bool m_bAllSelected = false;
	BOOL m_bReadOnly = FALSE;
	BOOL m_bAutoURL = FALSE;
	COLORREF m_crBack = RGB(255, 255, 255);
};

class CPimberRichEdit : public CXvRichEdit
{
};

// A read-only window showing a text listing (code page 949, CR LF) in the
// fixed-pitch NanumGothicCoding, whose Hangul is two Latin columns wide, so
// listings padded by code-page-949 widths stay aligned.  It takes the place
// of the outside text editor the listings were opened in.
class CResultTextWnd : public CWnd
{
public:
	// Opens (or shows again) the one window of the process on the file;
	// returns it, or null when the file cannot be read (a message says why).
	// While the window stays shown, every file opened joins the file list at
	// its top (shown once it holds two files); choosing a name in the list
	// shows that file.
	static CResultTextWnd* Open(LPCTSTR lpszPath);
	// Several files (one per model or girder): listed in this order after
	// the files already listed, the first of them shown.
	static CResultTextWnd* Open(const CStringArray& arrPaths);
	// The open window, or null.
	static CResultTextWnd* GetMyselfWindow();
	static void CloseAll();

	CString GetPath() const { return m_strPath; }
	CString GetText() const;
	BOOL Load(LPCTSTR lpszPath);
	// The files opened since the window was shown, the first shown first.
	const CStringArray& GetFileList() const { return m_arrFiles; }
	// Shows file i of the list.
	BOOL ShowFile(int i);

private:
	void UpdateFileList();
	CString m_strPath;
	CStringArray m_arrFiles;
};
