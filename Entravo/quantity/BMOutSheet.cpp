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
// The bar below the tabs.
constexpr int kBarHeight = 100;

CString FileNamePart(const CString& s)
{
	int n = -1;
	for (int i = 0; i < s.GetLength(); ++i)
		if (s[i] == '\\' || s[i] == '/')
			n = i;
	return s.Mid(n + 1);
}

// A text of the bar: a label made in code, hidden until shown.
void CreateLabel(CStatic& s, CWnd* pParent, UINT nID, const CRect& r)
{
	auto* l = new QLabel(pParent->GetSafeHwnd());
	l->setGeometry(r.left, r.top, r.Width(), r.Height());
	l->setProperty("dlgCtrlId", static_cast<int>(nID));
	l->hide();
	s.SubclassWindow(l);
}
}  // namespace bmoutsheet_detail

using namespace bmoutsheet_detail;

BEGIN_MESSAGE_MAP(CBMOutSheet, CPropertySheet)
ON_MESSAGE(CBMOutSheet::kMsgProgress, &CBMOutSheet::OnProgress)
ON_MESSAGE(CBMOutSheet::kMsgPageFill, &CBMOutSheet::OnPageFill)
ON_MESSAGE(CBMOutSheet::kMsgFitPages, &CBMOutSheet::OnFitPages)
END_MESSAGE_MAP()

CBMOutSheet::CBMOutSheet() : CPropertySheet("")
{
	m_Menu.LoadMenu(102);
	for (int i = 0; i < kKinds; ++i)
		m_pages[static_cast<size_t>(i)] = new CBMOutSangPage(this, kKindRows[i].nKind, kKindRows[i].szTitle);
}

CBMOutSheet::~CBMOutSheet()
{
	if (CBMCreator* pBM = GetCreator(); pBM && pBM->IsRunning())
	{
		pBM->Abort(TRUE);
		pBM->WaitForWork();
	}
	for (CBMOutSangPage* p : m_pages)
		p->WaitForWork();
	CPropertySheet::DestroyWindow();
	for (CBMOutSangPage* p : m_pages)
		delete p;
	m_Menu.DestroyMenu();
}

CBMCreator* CBMOutSheet::GetCreator() const { return m_pDataManage ? m_pDataManage->GetBMStandard() : nullptr; }

CBMOutSangPage* CBMOutSheet::GetKindPage(long nKind) const
{
	for (CBMOutSangPage* p : m_pages)
		if (p->GetKind() == nKind)
			return p;
	return nullptr;
}

BOOL CBMOutSheet::Create(CWnd* pParentWnd, long nTableFlag, long nShowMark, long nDimType)
{
	m_nTableFlag = nTableFlag;
	m_nShowMark = nShowMark;
	m_DimType = nDimType;
	if (GetSafeHwnd() != nullptr)
	{
		ShowWindow(SW_SHOWNORMAL);
		return TRUE;
	}
	if (GetPageCount() == 0)
		for (int nOrder = 1; nOrder <= kLastOrder; ++nOrder)
			for (int i = 0; i < kKinds; ++i)
				if (kKindRows[i].nOrder == nOrder && (nTableFlag & kKindRows[i].nKind) != 0)
					AddPage(m_pages[static_cast<size_t>(i)]);
	if (!CPropertySheet::Create(pParentWnd))
		return FALSE;
	ShowWindow(SW_SHOW);
	return TRUE;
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

BOOL CBMOutSheet::OnInitDialog()
{
	CPropertySheet::OnInitDialog();
	SetWindowText("강재집계표");
	CreateBar();
	return TRUE;
}

// The bar: the sheet grows by its height; the property sheet's own OK,
// Cancel and Apply give way to it.
void CBMOutSheet::CreateBar()
{
	QWidget* w = GetSafeHwnd();
	for (QPushButton* pb : w->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
		pb->hide();
	if (QLayout* l = w->layout())
	{
		QMargins m = l->contentsMargins();
		m.setBottom(m.bottom() + 26);
		l->setContentsMargins(m);
	}
	m_Font.CreateFont(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, 1, 5, 0x10, 0, 0x22, "굴림체");
	CRect rc;
	GetClientRect(&rc);
	w->resize(std::max(w->width(), 780), w->height() + kBarHeight);
	const CRect r0(0, 0, 90, 21);
	m_btnMake.Create("생성(&R)", r0, this, IDC_BUTTON_MAKE);
	m_btnSave.Create("저장(&S)", r0, this, IDC_BUTTON_SAVE);
	m_btnPrint.Create("인쇄(&P)", r0, this, IDC_BUTTON_PRINT);
	CXvMenuButton* buttons[3] = {&m_btnMake, &m_btnSave, &m_btnPrint};
	for (int i = 0; i < 3; ++i)
	{
		buttons[i]->SetFont(&m_Font);
		buttons[i]->ShowWindow(SW_SHOW);
		buttons[i]->SetMenu(m_Menu.GetSubMenu(i));
	}
	m_btnClose.Create("닫기(&C)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, r0, this, IDC_BUTTON_CLOSE);
	m_btnClose.SetFont(&m_Font);
	m_ctlProgress.Create(WS_CHILD, CRect(0, 0, 200, 21), this, IDC_PROGRESS);
	CreateLabel(m_stcStatus, this, IDC_STATUS, CRect(0, 0, 200, 21));
	CreateLabel(m_stcRecord, this, IDC_RECORD, CRect(0, 0, 133, 21));
	CreateLabel(m_stcWeight, this, IDC_WEIGHT, CRect(0, 0, 133, 21));
	CreateLabel(m_stcArea, this, IDC_AREA, CRect(0, 0, 150, 21));
	for (CWnd* p : std::initializer_list<CWnd*>{&m_ctlProgress, &m_stcStatus, &m_stcRecord, &m_stcWeight, &m_stcArea})
		p->SetFont(&m_Font);
	GetClientRect(&rc);
	OnSize(0, rc.Width(), rc.Height());
	CenterWindow(GetParent());
}

void CBMOutSheet::OnDestroy()
{
	CPropertySheet::OnDestroy();
	m_Font.DeleteObject();
}

void CBMOutSheet::OnSize(UINT nType, int cx, int cy)
{
	CPropertySheet::OnSize(nType, cx, cy);
	if (cx == 0 || cy == 0)
		return;
	const struct
	{
		CWnd* p;
		int x, y, w, h;
	} places[] = {
		{&m_btnMake, 10, cy - 23, 90, 21},
		{&m_btnSave, 110, cy - 23, 90, 21},
		{&m_btnPrint, 210, cy - 23, 90, 21},
		{&m_btnClose, cx - 92, cy - 23, 90, 21},
		{&m_ctlProgress, 350, cy - 23, 200, 21},
		{&m_stcStatus, 560, cy - 23, 200, 21},
		{&m_stcRecord, 320, cy - 18, 133, 21},
		{&m_stcWeight, 450, cy - 18, 133, 21},
		{&m_stcArea, 580, cy - 18, 150, 21},
	};
	for (const auto& p : places)
		if (p.p->GetSafeHwnd())
			p.p->MoveWindow(p.x, p.y, p.w, p.h);
	// The pages follow once the tab area has its new size.
	PostMessage(kMsgFitPages, 0, 0);
}

LRESULT CBMOutSheet::OnFitPages(WPARAM, LPARAM)
{
	for (int i = 0; i < GetPageCount(); ++i)
	{
		CPropertyPage* p = GetPage(i);
		QWidget* w = p->GetSafeHwnd();
		if (w != nullptr && w->parentWidget() != nullptr)
			p->MoveWindow(0, 0, w->parentWidget()->width(), w->parentWidget()->height());
	}
	return 0;
}

BOOL CBMOutSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (HIWORD(wParam) == BN_CLICKED)
		switch (LOWORD(wParam))
		{
		case IDC_BUTTON_MAKE: OnMakeCommand(m_btnMake.GetMenuResult()); return TRUE;
		case IDC_BUTTON_SAVE: OnSaveCommand(m_btnSave.GetMenuResult()); return TRUE;
		case IDC_BUTTON_PRINT: OnPrintCommand(m_btnPrint.GetMenuResult()); return TRUE;
		case IDC_BUTTON_CLOSE: OnButtonClose(); return TRUE;
		case IDOK:
		case IDCANCEL: return TRUE;  // the sheet closes by its own button
		default: break;
		}
	return CPropertySheet::OnCommand(wParam, lParam);
}

void CBMOutSheet::OnMakeCommand(UINT nCmd)
{
	CBMCreator* pBM = GetCreator();
	if (pBM == nullptr || pBM->IsRunning())
		return;
	// No page reads the lists while a run rebuilds them.
	for (int i = 0; i < GetPageCount(); ++i)
		while (static_cast<CBMOutSangPage*>(GetPage(i))->IsRunning())
			PumpMessages();
	if (nCmd == ID_MAKE_AUTO)
	{
		pBM->SetWorkValue(0, "", m_DimType, m_nTableFlag);
		Start(ID_MAKE_AUTO);
		pBM->Begin(this, kMsgProgress);
	}
	else if (nCmd == ID_MAKE_IMPORT)
	{
		CFileDialog dlg(TRUE, "*.xls", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
		dlg.Request().strTitle = "엑셀 파일열기";
		if (dlg.DoModal() != IDOK)
			return;
		m_strXLFile = dlg.GetPathName();
		pBM->SetWorkValue(1, m_strXLFile, m_DimType, m_nTableFlag);
		Start(ID_MAKE_IMPORT);
		pBM->Begin(this, kMsgProgress);
	}
}

void CBMOutSheet::Start(long nCmd)
{
	m_bRunning = TRUE;
	CRect rc;
	GetClientRect(&rc);
	if (nCmd == ID_MAKE_AUTO)
	{
		m_ctlProgress.SetRange32(0, 100);
		m_ctlProgress.SetPos(0);
		m_ctlProgress.ShowWindow(SW_SHOW);
		m_stcStatus.MoveWindow(rc.left + 560, rc.bottom - 17, 190, 20);
		m_stcStatus.ShowWindow(SW_SHOW);
	}
	else
	{
		m_stcStatus.MoveWindow(rc.left + 310, rc.bottom - 17, 440, 20);
		m_stcStatus.ShowWindow(SW_SHOW);
		CString s;
		s.Format("%s 파일을 여는중....", (LPCTSTR)FileNamePart(m_strXLFile));
		m_stcStatus.SetWindowText(s);
	}
	m_btnClose.SetWindowText("취소(&S)");
	m_btnMake.EnableWindow(FALSE);
	m_btnSave.EnableWindow(FALSE);
	m_btnPrint.EnableWindow(FALSE);
	m_stcRecord.ShowWindow(SW_HIDE);
	m_stcWeight.ShowWindow(SW_HIDE);
	m_stcArea.ShowWindow(SW_HIDE);
}

LRESULT CBMOutSheet::OnProgress(WPARAM wParam, LPARAM lParam)
{
	switch (wParam)
	{
	case 0: m_ctlProgress.SetPos(static_cast<int>(lParam)); break;
	case 1:
		if (const CString* p = reinterpret_cast<const CString*>(lParam))
			m_stcStatus.SetWindowText(*p);
		break;
	case 4:
		Finish();
		// The drawings made from the quantities are out of date.
		if (CWnd* pMain = AfxGetMainWnd())
			pMain->SendMessage(WM_USER + 44, 7, 0);
		break;
	default: break;
	}
	return 0;
}

// A page's fill drives the bar: 0 shows the progress for lParam records,
// 1 moves it, 2 shows the summary labels again.
LRESULT CBMOutSheet::OnPageFill(WPARAM wParam, LPARAM lParam)
{
	switch (wParam)
	{
	case 0:
		m_stcRecord.ShowWindow(SW_HIDE);
		m_stcWeight.ShowWindow(SW_HIDE);
		m_stcArea.ShowWindow(SW_HIDE);
		m_ctlProgress.SetRange32(0, static_cast<int>(lParam));
		m_ctlProgress.SetPos(0);
		m_ctlProgress.ShowWindow(SW_SHOW);
		break;
	case 1: m_ctlProgress.SetPos(static_cast<int>(lParam)); break;
	case 2:
		if (!m_bRunning)
			m_ctlProgress.ShowWindow(SW_HIDE);
		m_stcRecord.ShowWindow(SW_SHOW);
		m_stcWeight.ShowWindow(SW_SHOW);
		m_stcArea.ShowWindow(SW_SHOW);
		break;
	default: break;
	}
	return 0;
}

// A page's worker fill ends before the page is filled again here.
void CBMOutSheet::WaitForPage(CBMOutSangPage* pPage)
{
	while (pPage->IsRunning())
		PumpMessages();
}

void CBMOutSheet::Finish()
{
	m_bRunning = FALSE;
	m_ctlProgress.ShowWindow(SW_HIDE);
	m_stcStatus.ShowWindow(SW_HIDE);
	m_btnClose.SetWindowText("닫기(&C)");
	m_btnMake.EnableWindow(TRUE);
	m_btnSave.EnableWindow(TRUE);
	m_btnPrint.EnableWindow(TRUE);
	for (int i = 0; i < GetPageCount(); ++i)
	{
		CBMOutSangPage* p = static_cast<CBMOutSangPage*>(GetPage(i));
		WaitForPage(p);
		p->DrawGrid();
		if (p->GetGrid()->GetSafeHwnd())
			p->GetGrid()->SetRedraw(TRUE, FALSE);
	}
	m_stcRecord.ShowWindow(SW_SHOW);
	m_stcWeight.ShowWindow(SW_SHOW);
	m_stcArea.ShowWindow(SW_SHOW);
	if (CPropertyPage* p = GetActivePage())
		p->OnSetActive();
}

CString CBMOutSheet::DefaultSaveName() const
{
	CBMCreator* pBM = GetCreator();
	CString s = pBM && pBM->m_pTStandard ? pBM->m_pTStandard->GetPathName() : CString();
	const int nDot = s.Find('.');
	if (nDot >= 0)
		s = s.Left(nDot);
	return s + "_강재";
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
		if (m_strXLFile.IsEmpty())
		{
			AfxMessageBox("저장된 파일이 없습니다.", MB_OK | MB_ICONINFORMATION);
			return;
		}
		ShellExecute(nullptr, "open", SavedBookPath(m_strXLFile), nullptr, nullptr, SW_SHOWNORMAL);
		return;
	}
	if (nCmd != ID_SAVE_CURRENT && nCmd != ID_SAVE_ALL)
		return;
	CBMOutSangPage* pActive = static_cast<CBMOutSangPage*>(GetActivePage());
	const CString sInitial = nCmd == ID_SAVE_CURRENT ? sName + "_" + (pActive ? pActive->m_strCaption : CString())
												   : sName + "_강재집계표";
	CFileDialog dlg(FALSE, "*.xls", sInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
	dlg.Request().strTitle = "엑셀 파일저장";
	if (dlg.DoModal() != IDOK)
		return;
	m_strXLFile = dlg.GetPathName();
	if (nCmd == ID_SAVE_CURRENT)
	{
		// A grid of only its title rows saves nothing.
		CGridCtrl* g = pActive ? pActive->GetGrid() : nullptr;
		if (g && g->GetRowCount() > std::max(1, g->GetFixedRowCount()))
			SaveGrids(m_strXLFile, {pActive});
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
	SaveGrids(m_strXLFile, pages);
}

void CBMOutSheet::OnPrintCommand(UINT nCmd)
{
	CBMOutSangPage* pActive = static_cast<CBMOutSangPage*>(GetActivePage());
	if (pActive == nullptr || pActive->GetGrid()->GetSafeHwnd() == nullptr)
		return;
	if (nCmd == ID_PRINT_PREVIEW)
		pActive->GetGrid()->PrintPreview();
	else if (nCmd == ID_PRINT)
		pActive->GetGrid()->Print(TRUE);
}

void CBMOutSheet::OnButtonClose()
{
	CBMCreator* pBM = GetCreator();
	if (pBM && pBM->IsRunning())
	{
		pBM->Abort(TRUE);
		return;
	}
	DestroyWindow();
}
