/*
 * Carries one quantity workbook through its run on the worker thread and reports to the owner by
 * posts. RunBook opens the template, hands the open control to the derived writer's function and
 * turns a fault into text, which EndRun posts before it resets the owner's controls.
 */
#include "VelmoOutBM/bm/BMBookWorker.h"

#include "VelmoOutBM/bm/BookRunFault.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include <Tabwerk/XLControl.h>

CBMBookWorker::CBMBookWorker(CVelmoOutBMStd* pStd) : m_pStd(pStd), m_pCalc(new CBMQuantityCalc(pStd)) {}

CBMBookWorker::~CBMBookWorker() { delete m_pCalc; }

void CBMBookWorker::SetProgress(CString strText, int nPercent)
{
	PostToOwner(POST_POS, nPercent);
	PostTextToOwner(POST_TEXT, strText);
}

BOOL CBMBookWorker::OpenTemplate(CXLControl& xl)
{
	if (xl.OpenXL(m_strTemplate, ""))
		return TRUE;
	CString s;
	// The control's own error text is preferred; the template path stands in when that is empty.
	s.Format("%s 양식 파일을 찾을 수 없습니다.",
		(LPCTSTR)(xl.GetLastError().IsEmpty() ? m_strTemplate : xl.GetLastError()));
	PostTextToOwner(POST_FAILURE, s);
	PostTextToOwner(POST_TEXT, "출력대기중...");
	PostToOwner(POST_POS, 0);
	PostToOwner(POST_ENABLE_OUTPUT, 0);
	return FALSE;
}

UINT CBMBookWorker::EndRun(CXLControl& xl, const CString& sFailure, LPCTSTR szDone)
{
	if (!sFailure.IsEmpty())
	{
		// Shown on the GUI thread; the run ends as a finished one.
		xl.QuitXL();
		PostTextToOwner(POST_FAILURE, sFailure);
	}
	PostToOwner(POST_ENABLE_OUTPUT, 0);
	PostTextToOwner(POST_TEXT, szDone);
	PostToOwner(POST_POS, 0);
	return sFailure.IsEmpty() ? 0 : 1;
}

UINT CBMBookWorker::RunBook(LPCTSTR szDone, const std::function<void(CXLControl&)>& writeBook)
{
	CXLControl xl(0);
	TerminateHiddenExcel();
	SetProgress("출력중...", 0);
	CString sFailure;
	// Without a template the run returns from inside this block and skips EndRun, because
	// OpenTemplate has already posted the failure and the reset.
	try
	{
		// The template is missing: say so and let the person try again.
		if (!OpenTemplate(xl))
			return 1;
		writeBook(xl);
	}
	catch (...)
	{
		sFailure = BookRunFaultText();
	}
	return EndRun(xl, sFailure, szDone);
}
