#pragma once
// The calculation report driver: on a worker thread it writes one workbook
// per selected report part, from the part's template book or a new book,
// fills it chapter by chapter through the writers of the report manager,
// saves it as .xlsx and reports its progress to the output dialog.
//
// Progress posts (WM_REPORT_PROGRESS): code 0 chapter percentage, 1 chapter
// text, 2 part percentage, 3 part text.  The worker never reads the
// dialog's members: the dialog hands it a copy of its choices before Begin,
// and window effects (buttons, size, bars) are posted to the GUI thread.

#include <mfc/Afx.h>
#include <mfc/ThreadWork.h>

#include "VelmoOutCalc/report/SavedBooks.h"


class CXLControl;
class CVelmoOutCalcStd;
class CDararIzidurApp;
class CGlobarOption;

// WM_APP + 1008 and WM_APP + 1010.
constexpr UINT WM_REPORT_PROGRESS = 0x8000 + 1008;
constexpr UINT WM_CHECKLIST_PROGRESS = 0x8000 + 1010;

// Sheet nSheetNo of the book ("Sheet<n>", or a new sheet where the book has
// none of that name) becomes the sheet strName, moved to the front, with the
// look a report sheet starts with over all its cells: column width, row
// height, face and size, centred vertically, numbers "###0.000".
void OpenReportSheet(CXLControl* pXL, long nSheetNo, CString strName, CString strFace, double dColWidth,
                     double dRowHeight, long nSize);

class CVelmoOutExcel : public CThreadWork
{
public:
	static constexpr int kBooks = 10;
	static constexpr int kParts = 8;

	CVelmoOutExcel();
	~CVelmoOutExcel() override;

	UINT DoWork() override;

	virtual void AddReportSheet(CXLControl* pXL, CString strName, long bReuse, CString strFace, double dColWidth,
	                            double dRowHeight, long nSize);
	virtual void SetProgress(CString strText, long nPercent);
	virtual long GetProgress();

	// What the worker reads of the dialog, copied before Begin: the output
	// mode (0 one part, 1 several), the selected part numbers (from 1, in
	// ascending order) and the one part's index (mode 0).
	void SetRunChoice(int nOutputMode, const CDWordArray& arrSelect, int nPartIndex);
	// The books the last run saved, as written (.xlsx), in order.
	void GetSavedBooks(CStringArray& arrOut) const;

	// The progress title of a part (from 0) formatted with k and n.
	static CString GetPartTitle(long nPart, long k, long n);

	CVelmoOutCalcStd* m_pOutCalcStd = nullptr;
	CString m_strBookFile[kBooks];
	CString m_strTemplate[kBooks];
	long m_nBookPart[kBooks] = {};
	long m_nSheetNo = 0;
	long m_nProgress = 0;
	long m_bSplitBooks = 0;
	CString m_strPictureBook;
	CXLControl* m_pPictureXL = nullptr;

protected:
	void SetBookFiles(long nBook, CString strPath);
	void OutputPart(CXLControl* pXL, long nBook);
	void WriteCoverTitle(CXLControl* pXL);
	void WriteContents(CXLControl* pXL);
	void WriteContentsPsc(CXLControl* pXL);
	long WritePart1(CXLControl* pXL);
	// The deck chapter of part 1, on the solved frame model or by strips;
	// FALSE when the run was stopped on the way.
	BOOL WriteDeckChapterOnFrameModel(CXLControl* pXL, CStringArray& arrUsed);
	BOOL WriteDeckChapterByStrips(CXLControl* pXL, CStringArray& arrUsed);
	// The template sheet strTemplate moved and renamed strName and listed;
	// FALSE (nothing renamed) when the template book has no such sheet.
	BOOL UseTemplateSheet(CXLControl* pXL, const CString& strTemplate, const CString& strName,
	                      CStringArray& arrUsed);
	long WritePart2(CXLControl* pXL);
	long WritePart3(CXLControl* pXL);
	long WritePart4(CXLControl* pXL);
	long WritePart5(CXLControl* pXL);
	long WritePart6(CXLControl* pXL);
	long WritePart7(CXLControl* pXL);
	long WritePart8(CXLControl* pXL);
	int ShowMessage(int nKind);

	// Code 0 and code 1 before a chapter.
	void PostChapter(long nPercent, const CString& strText);
	// The calculation data's two flags: the frame model is made, and the
	// analysis results are read.
	virtual BOOL IsFrameModelMade() const;
	virtual BOOL IsAnalysisResultRead() const;
	// Bridge questions the chapter runs ask.
	CDararIzidurApp* GetBridge() const;
	CGlobarOption* GetOption() const;
	BOOL IsDeckByFrameAnalysis() const;
	// The bridge's deck-report switch: the deck is to be reported from its frame model.
	BOOL IsDeckFrameSwitchSet() const;
	BOOL IsDeckPrestressed() const;
	BOOL IsTUGirder() const;
	BOOL IsPlateGirder() const;
	long GetSpanCount() const;
	BOOL IsBlockConnector() const;
	// Window effects on the dialog, run on the GUI thread.
	void LockDialog(BOOL bLock);
	// bCompleted: every book was written; the dialog then names their folder.
	void EndDialogRun(BOOL bClearTexts, BOOL bCompleted = FALSE);
	// Activates a template sheet of the book and lists it as used; FALSE,
	// with nothing activated or listed, when the book lacks it.
	BOOL ActivateTemplateSheet(CXLControl* pXL, const CString& strSheet, CStringArray& arrUsed);
	// The section number of the empirical design check of the deck: 3 when
	// both cantilevers allow it (it replaces the centre span), 4 when it
	// follows the centre span, 0 when the centre slab is designed by strength.
	long GetEmpiricalSectionNo() const;

	int m_nOutputMode = 0;
	CDWordArray m_arrSelect;
	int m_nPartIndex = 0;

private:
	CSavedBooks m_savedBooks;
};
