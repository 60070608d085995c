/*
 * Writes the design check list on a worker thread, in DoWork, and takes one of two paths. With the
 * one-file box set, WriteOneBook opens the template and WriteSelectedItems puts the selected items
 * into it; otherwise a loop of passes has SetItemBook choose path and item, and WriteItemBook
 * fills a separate book. Both paths end in WriteItem, which maps an item index to its sheets and
 * writers. The writers work on whatever control HandControl gave them last, so it must run for
 * each book before WriteItem. m_nSheetNo and the list of used sheet names describe the current
 * book and start afresh with it.
 */
#include "VelmoOutCalc/report/OutExcelCheck.h"

#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"
#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/checklist/XLCheckListStiff.h"
#include "VelmoOutCalc/checklist/XLCheckListStud.h"
#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/VelmoOutputDlg.h"
#include "common/file/FilePath.h"

#include <Tabwerk/XLControl.h>
#include <mfc/AfxMessage.h>
#include <mfc/Exception.h>
#include <mfcwnd/Wnd.h>

#include <memory>

namespace outexcelcheck_detail
{
// Indexed by item from 0, while the dialog's selection numbers count from 1: number 4 is index 3.
const char* const kItemTitle[CVelmoOutExcelCheck::kItems] = {
    "1. 바닥판",     "2. 반력검토",   "3. 뒴비틀림",     "4. 단면검토",           "5. 단면요약도",      "6. 현장이음",
    "7. 용접검토",   "8. 보강재검토", "9. 가로보 검토", "10. 전단연결재검토", "11. 사용성검토", "12. 신축이음검토"};
// The pass texts: item 9 reads as the cross beams and the bracing.
const char* const kPassText[CVelmoOutExcelCheck::kItems] = {
    "1. 바닥판(%d/%d)",         "2. 반력검토(%d/%d)",       "3. 뒴비틀림(%d/%d)",
    "4. 단면검토(%d/%d)",       "5. 단면요약도(%d/%d)",     "6. 현장이음(%d/%d)",
    "7. 용접검토(%d/%d)",       "8. 보강재검토(%d/%d)",     "9. 가로보 및 브레이싱 검토(%d/%d)",
    "10. 전단연결재검토(%d/%d)", "11. 사용성검토(%d/%d)",    "12. 신축이음검토(%d/%d)"};
const char* const kFace = "굴림체";

} // namespace outexcelcheck_detail

// The wait has to happen in this destructor: the worker runs this class's DoWork on its members,
// and both are gone by the time the base destructor runs.
CVelmoOutExcelCheck::~CVelmoOutExcelCheck() { WaitForWork(); }

CString CVelmoOutExcelCheck::GetItemTitle(long nItem)
{
	return nItem >= 0 && nItem < kItems ? CString(outexcelcheck_detail::kItemTitle[nItem]) : CString();
}

// Copies the selection, so later changes in the dialog do not reach a run already under way.
void CVelmoOutExcelCheck::SetRunChoice(int nOutputMode, const CDWordArray& arrSelect, int nItemIndex,
                                       BOOL bOneFile)
{
	m_nOutputMode = nOutputMode;
	m_arrSelect.Copy(arrSelect);
	m_nItemIndex = nItemIndex;
	m_bOneFile = bOneFile;
}

void CVelmoOutExcelCheck::GetSavedBooks(CStringArray& arrOut) const
{
	m_savedBooks.CopyTo(arrOut);
}

// m_strBookFile keeps the chosen name; the list stores the name as written, so "check2.xls" is
// recorded as "check2.xlsx".
void CVelmoOutExcelCheck::RecordSaved(const CString& strPath)
{
	m_savedBooks.Add(strPath);
}

void CVelmoOutExcelCheck::EndRun(BOOL bClearTexts, BOOL bCompleted)
{
	PostOutputRunEnd(*this, m_pOutCalcStd, m_savedBooks, bClearTexts, bCompleted, TRUE);
}

UINT CVelmoOutExcelCheck::DoWork()
{
	// Forgets the previous run's books, so the list holds this run's alone even if it fails early.
	m_savedBooks.RemoveAll();
	CVelmoOutputDlg* pDlg = m_pOutCalcStd != nullptr ? m_pOutCalcStd->GetVelmoOutputDlg() : nullptr;
	if (pDlg != nullptr)
		AfxPostToGuiThread([pDlg, life = pDlg->GetLife()]() {
			// The closure runs later on the GUI thread, when the dialog may already be deleted;
			// the life token is tested there before the pointer is used.
			if (!life.expired())
				pDlg->LockOutputButtons(TRUE);
		});
	// Taken before the loop because pass 0 overwrites m_strBookFile[0]. Building on the
	// overwritten name would turn "check1" into "check12.xls" on the second pass.
	const CString strBase = m_strBookFile[0];
	const int nPasses = m_bSplitBooks ? kItems : 1;
	PostTextToOwner(1, "출력 준비");
	PostTextToOwner(3, "출력 준비");
	UINT nResult = 0;
	BOOL bClear = FALSE;
	try
	{
		if (m_bOneFile)
		{
			nResult = WriteOneBook();
			// After a stop the texts set by WriteOneBook stay on show; they are cleared only when
			// the run failed for another reason.
			bClear = nResult != 0 && !IsAbort();
		}
		else
		{
			for (int i = 0; i < nPasses; ++i)
			{
				// Posted before the selection test, so skipped items move the bar too: with 12
				// passes, pass 0 posts 8, pass 5 posts 50 and the last 100.
				PostToOwner(2, (i + 1) * 100 / nPasses);
				bool bSelected = false;
				for (INT_PTR j = 0; j < m_arrSelect.GetSize(); ++j)
					bSelected = bSelected || (int)m_arrSelect[j] == i + 1;
				// Only mode 4 filters by the selection; in the other modes each pass is written.
				if (m_nOutputMode == 4 && !bSelected)
					continue;
				SetItemBook(i, strBase);
				const int nItem = m_nBookItem[i];
				CString s;
				// The single pass of a one-item run shows the item it writes.
				s.Format(outexcelcheck_detail::kPassText[nItem], m_bSplitBooks ? i + 1 : 1,
				         m_bSplitBooks ? nPasses : 1);
				PostTextToOwner(3, s);
				CXLControl xl(0);
				// The expansion joint writes fixed cells of the template's sheet.
				const BOOL bOpen = nItem == 11 ? xl.OpenXL(CXLControl::GetTemplateFolder() + "/CalcbookCheck.dll", "")
				                               : xl.NewXL();
				if (!bOpen)
				{
					// A book that cannot be opened ends the whole run instead of skipping one
					// item; books saved in earlier passes stay on disk.
					CString strMsg;
					strMsg.Format("템플릿 파일을 열 수 없습니다.\n%s", (LPCTSTR)xl.GetLastError());
					AfxMessageBoxCaption(strMsg, "WARNING", MB_OK | MB_ICONSTOP);
					nResult = 1;
					bClear = TRUE;
					break;
				}
				if (m_pOutCalcStd != nullptr)
					m_pOutCalcStd->m_dXLVersion = xl.GetVersion();
				WriteItemBook(&xl, i);
				// A stop leaves the current book unsaved. nResult stays 0 here, so the IsAbort
				// test at the EndRun call is what keeps the run from counting as completed.
				if (IsAbort())
				{
					xl.QuitXL();
					PostTextToOwner(1, "출력준비");
					PostTextToOwner(3, "출력준비");
					break;
				}
				xl.SaveAs(m_strBookFile[i]);
				RecordSaved(m_strBookFile[i]);
				xl.QuitXL();
			}
		}
	}
	catch (...)
	{
		// Has to be called from inside this handler, because it rethrows the current exception to
		// learn its type.
		nResult = ShowOutputRunFault();
		bClear = TRUE;
	}
	// Success, failure and stop all come through here, so the dialog hears of the end of the run
	// in each case.
	EndRun(bClear, nResult == 0 && !IsAbort());
	return nResult;
}

void CVelmoOutExcelCheck::SetItemBook(int nPass, CString strPath)
{
	// 16 is the size of m_strBookFile and m_nBookItem; a pass outside it changes neither.
	if (nPass < 0 || nPass >= 16)
		return;
	if (m_bSplitBooks)
	{
		const CString strStem = GetPathWithoutExtension(strPath);
		CString s;
		// The number added is the item's, not its place in the selection. For the stem "check"
		// with items 2 and 5 selected, passes 1 and 4 give "check2.xls" and "check5.xls"; with a
		// single item selected the name is just "check.xls".
		if (m_arrSelect.GetSize() > 1)
			s.Format("%ld.xls", (long)(nPass + 1));
		else
			s = ".xls";
		m_strBookFile[nPass] = strStem + s;
		m_nBookItem[nPass] = nPass;
	}
	else
	{
		m_strBookFile[nPass] = strPath;
		// Without split books there is one pass, so the item comes from the dialog's index and not
		// from the pass number.
		m_nBookItem[nPass] = m_nItemIndex;
	}
}

void CVelmoOutExcelCheck::AddCheckSheet(CXLControl* pXL, CString strName, int nUnused, CString strFace,
                                        double dColWidth, double dRowHeight, int nSize)
{
	(void)nUnused;
	// A separate book uses its sheets 1 to 3 before any is added. In the one-file book a sheet is
	// added each time, since the sheets already there belong to the template.
	if (m_bOneFile || m_nSheetNo > 3)
		pXL->AddSheet();
	OpenReportSheet(pXL, m_nSheetNo, strName, strFace, dColWidth, dRowHeight, nSize);
	m_nSheetNo += 1;
}

// Each sheet must be opened before its writer is called, and its name put in arrUsed, because the
// callers delete the sheets that are not listed. An unknown item index writes nothing.
void CVelmoOutExcelCheck::WriteItem(CXLControl* pXL, int nItem, CStringArray& arrUsed)
{
	CVelmoOutCalcStd* p = m_pOutCalcStd;
	auto sheet = [&](const char* szName) {
		AddCheckSheet(pXL, szName, 0, outexcelcheck_detail::kFace, 1.0, 19.5, 9);
		arrUsed.Add(szName);
	};
	switch (nItem)
	{
	case 0:
		if (m_bOneFile)
			sheet("1. 바닥판");
		else
		{
			// In a book of its own this item takes over Sheet1 directly, without the sheet setup
			// of AddCheckSheet, and moves the sheet number on to 2.
			pXL->SetActiveSheet("Sheet1");
			pXL->SetSheetName("1. 바닥판", 100);
			arrUsed.Add("1. 바닥판");
			m_nSheetNo += 1;
		}
		p->GetXLCheckListFloor()->WriteFloorCheck();
		break;
	case 1: sheet("2. 반력검토"); p->GetXLCheckListFloor()->WriteReactionCheck(); break;
	case 2: sheet("3. 뒴비틀림"); p->GetXLCheckListFloor()->WriteWarpingCheck(); break;
	case 3:
		sheet("4. 단면검토(작용응력)");
		p->GetXLCheckListSection()->WriteActingStressCheck();
		sheet("4. 단면검토(극한응력)");
		p->GetXLCheckListSection()->WriteUltimateStressCheck();
		break;
	case 4: sheet("5. 단면요약도"); p->GetXLCheckListSection()->WriteSectionSummary(); break;
	case 5: sheet("6. 현장이음"); p->GetXLCheckListSection()->WriteSpliceCheck(); break;
	case 6: sheet("7. 용접검토"); p->GetXLCheckListSection()->WriteWeldCheck(); break;
	case 7: sheet("8. 보강재검토"); p->GetXLCheckListStiff()->WriteStiffenerCheck(); break;
	case 8:
		sheet("9. 가로보 검토(단부,중간부)");
		p->GetXLCheckListCrossBeam()->WriteCrossBeamCheck();
		sheet("9. 가로보 검토(브레이싱)");
		p->GetXLCheckListCrossBeam()->WriteBracingCheck();
		break;
	case 9: sheet("10. 전단연결재검토"); p->GetXLCheckListStud()->WriteStudCheck(); break;
	case 10:
		sheet("11. 사용성검토");
		p->GetXLCheckListUsing()->WriteFatigueCheck();
		sheet("11.2 처짐검토");
		p->GetXLCheckListUsing()->WriteDeflectionCheck();
		break;
	case 11:
		// The template's sheet holds the fixed cells; a book without it gets
		// a sheet of its own, never the active sheet of the item before.
		if (pXL->SetActiveSheet("12. 신축이음검토"))
		{
			pXL->SheetMoveCopy(0, 0, "12. 신축이음검토");
			// Listing the name is what saves this template sheet from DeleteSheetNotUsed.
			// m_nSheetNo stays as it is, since no numbered sheet was taken.
			arrUsed.Add("12. 신축이음검토");
		}
		else
			sheet("12. 신축이음검토");
		p->GetXLCheckListUsing()->WriteExpansionJointCheck();
		break;
	default: break;
	}
}

namespace outexcelcheck_detail
{
// The writers keep this plain pointer after the book is closed, and the control is a local of the
// run, so a writer must not be used again before the next book's control has been handed over. A
// new check-list writer has to be added here too.
void HandControl(CVelmoOutCalcStd* p, CXLControl* pXL)
{
	p->GetXLCheckListFloor()->m_pXL = pXL;
	p->GetXLCheckListSection()->m_pXL = pXL;
	p->GetXLCheckListStiff()->m_pXL = pXL;
	p->GetXLCheckListCrossBeam()->m_pXL = pXL;
	p->GetXLCheckListUsing()->m_pXL = pXL;
	p->GetXLCheckListStud()->m_pXL = pXL;
}
} // namespace outexcelcheck_detail

int CVelmoOutExcelCheck::WriteItemBook(CXLControl* pXL, int nPass)
{
	outexcelcheck_detail::HandControl(m_pOutCalcStd, pXL);
	const int nItem = m_nBookItem[nPass];
	m_nSheetNo = 1;
	if (IsAbort())
		return 0;
	PostToOwner(0, 10);
	PostTextToOwner(1, GetItemTitle(nItem));
	CStringArray arrUsed;
	WriteItem(pXL, nItem, arrUsed);
	// With nothing listed, for example for an unknown item, the clean-up is skipped and the book
	// keeps its sheets.
	if (arrUsed.GetSize() > 0)
		pXL->DeleteSheetNotUsed(arrUsed);
	return 0;
}

int CVelmoOutExcelCheck::WriteSelectedItems(CXLControl* pXL)
{
	outexcelcheck_detail::HandControl(m_pOutCalcStd, pXL);
	m_nSheetNo = 1;
	const int n = (int)m_arrSelect.GetSize();
	CStringArray arrUsed;
	for (int j = 0; j < n; ++j)
	{
		// This loop notices a stop between items only; the caller then drops the unsaved book.
		if (IsAbort())
			return 0;
		// Selection numbers count from 1. One outside 1 to 12 is passed over and posts no
		// progress.
		const int nItem = (int)m_arrSelect[j] - 1;
		if (nItem < 0 || nItem >= kItems)
			continue;
		PostToOwner(0, 10);
		PostTextToOwner(1, GetItemTitle(nItem));
		// The lower text and bar count the item among the selected ones.
		CString s;
		s.Format("%s(%d/%d)", (LPCTSTR)GetItemTitle(nItem), j + 1, n);
		PostTextToOwner(3, s);
		// With three items selected the bar shows 33, 66 and 100, each posted before its item is
		// written.
		PostToOwner(2, 100 * (j + 1) / n);
		WriteItem(pXL, nItem, arrUsed);
	}
	if (arrUsed.GetSize() > 0)
		pXL->DeleteSheetNotUsed(arrUsed);
	return 0;
}

int CVelmoOutExcelCheck::WriteOneBook()
{
	CXLControl xl(0);
	if (!xl.OpenXL(CXLControl::GetTemplateFolder() + "/CalcbookCheck.dll", ""))
	{
		CString strMsg;
		strMsg.Format("템플릿 파일을 열 수 없습니다.\n%s", (LPCTSTR)xl.GetLastError());
		AfxMessageBoxCaption(strMsg, "WARNING", MB_OK | MB_ICONSTOP);
		return 1;
	}
	if (m_pOutCalcStd != nullptr)
		m_pOutCalcStd->m_dXLVersion = xl.GetVersion();
	WriteSelectedItems(&xl);
	// WriteSelectedItems returns 0 for a stop as well as for a full run, so the abort flag is
	// asked again before anything is saved.
	if (IsAbort())
	{
		xl.QuitXL();
		PostTextToOwner(1, "출력준비");
		PostTextToOwner(3, "출력준비");
		return 1;
	}
	xl.SaveAs(m_strBookFile[0]);
	RecordSaved(m_strBookFile[0]);
	xl.QuitXL();
	return 0;
}
