#include "Entravo/quantity/BMOutSheet.h"

#include "Entravo/quantity/BMOutSangPage.h"

#include "VelmoData/bridge/DataManage.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/TStandard.h>
#include <Tabwerk/MsgDlg.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace bmoutsheet_detail
{
struct KindRow
{
	long nKind;
	const char* szTitle;
	int nOrder;  // page order in Create; 0: not offered
};
// Every table kind, in the order of the page objects.
const KindRow kKindRows[CBMOutSheet::kKinds] = {
	{0x1, "상세 집계표", 1},
	{0x2, "표준 집계표", 0},
	{0x4, "표준 집계표(제작용)", 3},
	{0x8, "표준 집계표(제작용II)", 0},
	{0x10, "강종별 두께별", 5},
	{0x20, "공정별 두께별 상세", 4},
	{0x40, "부재마크별 상세", 0},
	{0x80, "부재마크별 총괄", 0},
	{0x100, "부재마크별 공제", 0},
	{0x200, "차량적재", 6},
	{0x400, "차량적재 총괄", 7},
	{0x800, "대조립마크별 상세", 0},
	{0x1000, "대조립마크별 총괄", 0},
	{0x2000, "중조립마크별 상세", 0},
	{0x4000, "중조립마크별 총괄", 0},
	{0x8000, "소조립마크별 상세", 0},
	{0x10000, "소조립마크별 총괄", 0},
	{0x20000, "소조립마크별 공제", 0},
	{0x40000, "소조립마크별 공장제작", 0},
	{0x80000, "소조립마크별 현장설치", 0},
	{0x100000, "단면타입별 정산용", 0},
	{0x200000, "부재별 정산용", 8},
	{0x400000, "기본도 정산용", 2},
	{0x800000, "단면타입별", 9},
	{0x1000000, "부재별", 10},
	{0x2000000, "부재별 총괄", 11},
	{0x4000000, "상세별 공제", 14},
	{0x8000000, "부재별 공제", 15},
	{0x10000000, "거더별 총괄", 12},
	{0x20000000, "부재종류별 총괄", 13},
};
constexpr int kLastOrder = 15;
// The open and save dialogs list the books this program writes (.xlsx)
// beside the older ones.
const char* const kFilter = "Microsoft Excel 97 files (*.xls)|*.xls;*.xlsx||";

}  // namespace bmoutsheet_detail

using namespace bmoutsheet_detail;

BEGIN_MESSAGE_MAP(CBMOutSheet, CQuantityOutSheet)
ON_MESSAGE(CBMOutSheet::kMsgProgress, &CBMOutSheet::OnProgress)
END_MESSAGE_MAP()

// The steel sheet saves its own way (OnSaveCommand): no all-tables suffix.
CBMOutSheet::CBMOutSheet() : CQuantityOutSheet({"강재집계표", "_강재", "", kFilter})
{
	m_nStatusX = 560;
	for (const KindRow& k : kKindRows)
		m_pages.push_back(new CBMOutSangPage(this, k.nKind, k.szTitle));
}

CBMOutSheet::~CBMOutSheet() { ClosePages(); }

CBMCreator* CBMOutSheet::GetCreator() const { return m_pDataManage ? m_pDataManage->GetBMStandard() : nullptr; }

CBMOutSangPage* CBMOutSheet::GetKindPage(long nKind) const
{
	return static_cast<CBMOutSangPage*>(FindKindPage(nKind));
}

BOOL CBMOutSheet::Create(CWnd* pParentWnd, long nTableFlag, long nShowMark, long nDimType)
{
	m_nTableFlag = nTableFlag;
	m_nShowMark = nShowMark;
	m_DimType = nDimType;
	// The tabs follow the kinds' tab order, not the order of the pages.
	std::vector<CQuantityOutPage*> order;
	for (int nOrder = 1; nOrder <= kLastOrder; ++nOrder)
		for (int i = 0; i < kKinds; ++i)
			if (kKindRows[i].nOrder == nOrder)
				order.push_back(m_pages[static_cast<size_t>(i)]);
	return CreateWithPages(pParentWnd, order);
}

BOOL CBMOutSheet::DestroyWindow()
{
	CBMCreator* pBM = GetCreator();
	if (pBM && pBM->IsRunning())
	{
		pBM->Abort(TRUE);
		return TRUE;
	}
	return CPropertySheet::DestroyWindow();
}

void CBMOutSheet::CreateLabels()
{
	CreateLabel(m_stcRecord, this, IDC_RECORD, CRect(0, 0, 133, 21));
	CreateLabel(m_stcWeight, this, IDC_WEIGHT, CRect(0, 0, 133, 21));
	CreateLabel(m_stcArea, this, IDC_AREA, CRect(0, 0, 150, 21));
	for (CWnd* p : std::initializer_list<CWnd*>{&m_stcRecord, &m_stcWeight, &m_stcArea})
		p->SetFont(&m_Font);
}

void CBMOutSheet::PlaceLabels(int cx, int cy)
{
	const struct
	{
		CStatic* p;
		int x, w;
	} labels[] = {{&m_stcRecord, 320, 133}, {&m_stcWeight, 450, 133}, {&m_stcArea, 580, 150}};
	for (const auto& l : labels)
		if (l.p->GetSafeHwnd())
			l.p->MoveWindow(l.x, cy - 18, FooterRoom(cx, l.x, l.w), 21);
}

LRESULT CBMOutSheet::OnProgress(WPARAM wParam, LPARAM lParam)
{
	CQuantityOutSheet::OnProgress(wParam, lParam);
	// The drawings made from the quantities are out of date.
	if (wParam == 4)
		if (CWnd* pMain = AfxGetMainWnd())
			pMain->SendMessage(WM_USER + 44, 7, 0);
	return 0;
}

// A page's worker fill ends before the page is filled again here.
void CBMOutSheet::WaitForPage(CBMOutSangPage* pPage)
{
	pPage->WaitForFill();
}

void CBMOutSheet::RedrawPages()
{
	for (int i = 0; i < GetPageCount(); ++i)
	{
		CBMOutSangPage* p = static_cast<CBMOutSangPage*>(GetPage(i));
		WaitForPage(p);
		p->FillQuietly([p] { p->DrawGrid(); });
		if (p->GetGrid()->GetSafeHwnd())
			p->GetGrid()->SetRedraw(TRUE, FALSE);
	}
}

void CBMOutSheet::ShowSummary(BOOL bShow)
{
	for (CStatic* p : {&m_stcRecord, &m_stcWeight, &m_stcArea})
		p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}


CString CBMOutSheet::SavedBookPath(const CString& szPath)
{
	const int n = szPath.GetLength();
	if (n >= 4 && szPath.Right(4).CompareNoCase(".xls") == 0)
		return szPath + "x";
	return szPath;
}

BOOL CBMOutSheet::SaveGrids(const CString& szPath, const std::vector<CBMOutSangPage*>& pages)
{
	CMsgDlg dlg(this);
	dlg.SetCmdType(1);
	for (CBMOutSangPage* p : pages)
	{
		CGridCtrl* g = p->GetGrid();
		// A grid of only its title rows holds no table.
		if (g->GetRowCount() <= std::max(1, g->GetFixedRowCount()))
			continue;
		dlg.AddGridCtrl(g);
		dlg.AddSaveSheetName(p->m_strCaption);
		// The detail table's weights are saved as formulas.
		if (p->GetKind() == 0x1)
			dlg.AddFormulaColumn(g, 24);
	}
	dlg.SetSaveFileName(szPath);
	return dlg.Run(nullptr, 0);
}

void CBMOutSheet::OnSaveCommand(UINT nCmd)
{
	if (m_bRunning)
		return;
	const CString sName = DefaultSaveName();
	if (nCmd == ID_OPEN_OUTPUT)
	{
		OpenOutputBook();
		return;
	}
	if (nCmd != ID_SAVE_CURRENT && nCmd != ID_SAVE_ALL)
		return;
	CBMOutSangPage* pActive = static_cast<CBMOutSangPage*>(GetActivePage());
	const CString sInitial = nCmd == ID_SAVE_CURRENT ? sName + "_" + (pActive ? pActive->m_strCaption : CString())
												   : sName + "_강재집계표";
	CFileDialog dlg(FALSE, "*.xlsx", sInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, SaveFilter());
	dlg.Request().strTitle = "엑셀 파일저장";
	if (dlg.DoModal() != IDOK)
		return;
	m_strXLFile = dlg.GetPathName();
	if (nCmd == ID_SAVE_CURRENT)
	{
		// The table is saved whole: a fill of the shown page under way ends
		// first.  A grid of only its title rows saves nothing, and says so.
		if (pActive)
			WaitForPage(pActive);
		CGridCtrl* g = pActive ? pActive->GetGrid() : nullptr;
		if (g && g->GetRowCount() > std::max(1, g->GetFixedRowCount()))
			SaveGrids(m_strXLFile, {pActive});
		else
			TellNothingSaved(pActive ? pActive->m_strCaption : CString());
		return;
	}
	std::vector<CBMOutSangPage*> pages;
	for (int i = 0; i < GetPageCount(); ++i)
	{
		CBMOutSangPage* p = static_cast<CBMOutSangPage*>(GetPage(i));
		if (!IsPageCreated(i))
			SetActivePage(i);
		WaitForPage(p);
		PumpMessages();
		pages.push_back(p);
	}
	// No table with rows: no book of empty sheets is written.
	const BOOL bAnyRows = std::any_of(pages.begin(), pages.end(), [](CBMOutSangPage* p) {
		const CGridCtrl* g = p->GetGrid();
		return g->GetRowCount() > std::max(1, g->GetFixedRowCount());
	});
	if (bAnyRows)
		SaveGrids(m_strXLFile, pages);
	else
		TellNothingSaved("강재집계표");
}

CQuantityRun* CBMOutSheet::QuantityRun() const { return GetCreator(); }
