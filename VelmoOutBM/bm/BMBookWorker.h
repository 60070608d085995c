#pragma once
// What the quantity workbook writers share: they run on a worker thread,
// keep the output manager, the template and the save path of their book and
// own a quantity calculation of their own, and tell their owner how far
// they are with the same posts.

#include <mfc/Afx.h>
#include <mfc/ThreadWork.h>

#include <functional>

class CVelmoOutBMStd;
class CBMQuantityCalc;
class CXLControl;

class CBMBookWorker : public CThreadWork
{
public:
	// The posts to the owner: 0 percent, 1 text, 2 "enable the output
	// button" and 3 a failure text.
	enum : WPARAM
	{
		POST_POS = 0,
		POST_TEXT = 1,
		POST_ENABLE_OUTPUT = 2,
		POST_FAILURE = 3,
	};

	// Makes the quantity calculation on the manager.
	explicit CBMBookWorker(CVelmoOutBMStd* pStd);
	// Deletes the quantity calculation; the derived writer has waited for its
	// work in its own destructor.
	~CBMBookWorker() override;

	// The percent and the text of the progress, posted to the owner.
	void SetProgress(CString strText, int nPercent);
	// No hidden spreadsheet program is ever started here: nothing to end.
	void TerminateHiddenExcel() {}

	CVelmoOutBMStd* m_pStd;
	CString m_strTemplate;
	CString m_strSavePath;

protected:
	// One run of the book: opens the template, lets writeBook fill, save and
	// close it and tells the owner how it ended, with szDone after the run;
	// 0 after a good run, 1 after a failure or without the template.
	UINT RunBook(LPCTSTR szDone, const std::function<void(CXLControl&)>& writeBook);
	// Opens the template into xl; without it tells the owner the book is
	// missing, sets the dialog back to waiting and gives FALSE.
	BOOL OpenTemplate(CXLControl& xl);

	CBMQuantityCalc* m_pCalc;

private:
	// The end of a run: a failure's text (the book closed), then the output
	// button enabled, szDone and the bar back at 0.
	UINT EndRun(CXLControl& xl, const CString& sFailure, LPCTSTR szDone);
};
