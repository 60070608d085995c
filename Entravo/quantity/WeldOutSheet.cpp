#include "Entravo/quantity/WeldOutSheet.h"

#include "Entravo/quantity/BMOutSheet.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/TStandard.h>
#include <Steelrol/WeldRecord.h>
#include <Steelrol/WeldStandard.h>
#include <Tabwerk/MsgDlg.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace weldoutsheet_detail
{
constexpr int kWLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr int kWCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kWRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr int kWRowHeight = 18;
constexpr int kWTitleHeight = 50;
constexpr COLORREF kWRowOdd = 0xFFFFFF;
constexpr COLORREF kWRowEven = 0xFFFAF0;
constexpr COLORREF kSubTotalBk = 0x7CEBFC;
constexpr long kWProgressSteps = 100;
const char* const kWeldFilter = "Microsoft Excel 통합 문서 (*.xls)|*.xls;*.xlsx||";

struct WeldKindRow
{
	long nKind;
	const char* szTitle;
};
const WeldKindRow kWeldKindRows[CWeldOutSheet::kKinds] = {
	{0x1, "상세 집계표"},
	{0x2, "소조립마크별 상세집계표"},
	{0x4, "소조립마크별 집계표"},
	{0x8, "소조립마크별 총괄집계표"},
	{0x10, "용접 타입별 집계표"},
	{0x20, "용접두께별 집계표"},
};

void RegisterWeldTemplate()
{
	static bool s_done = false;
	if (s_done)
		return;
	s_done = true;
	CDlgTemplate t;
	t.nIDD = CWeldOutAssembly::IDD;
	t.caption = "상세 집계표";
	t.cx = 474;
	t.cy = 291;
	t.face = "굴림체";
	t.pointSize = 9;
	t.style = WS_CHILD | WS_CAPTION | WS_DISABLED;
	AfxRegisterDialogTemplate(t);
}

CString Fmt(const char* f, double v)
{
	CString s;
	s.Format(f, v);
	return s;
}

CString Num(long n)
{
	CString s;
	s.Format("%ld", n);
	return s;
}

CString Qty(long n) { return CProgramSettingMng::Comma(static_cast<double>(n)); }

// A weld length rounded half up to a whole millimetre.
double WholeMm(double d) { return std::floor(d + 0.5); }

CString WeldFileNamePart(const CString& s)
{
	int n = -1;
	for (int i = 0; i < s.GetLength(); ++i)
		if (s[i] == '\\' || s[i] == '/')
			n = i;
	return s.Mid(n + 1);
}

// A text of the bar: a label made in code, hidden until shown.
void CreateWeldLabel(CStatic& s, CWnd* pParent, UINT nID, const CRect& r)
{
	auto* l = new QLabel(pParent->GetSafeHwnd());
	l->setGeometry(r.left, r.top, r.Width(), r.Height());
	l->setProperty("dlgCtrlId", static_cast<int>(nID));
	l->hide();
	s.SubclassWindow(l);
}
}  // namespace weldoutsheet_detail

using namespace weldoutsheet_detail;

// ---- the page -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWeldOutAssembly, CPropertyPage)
ON_MESSAGE(CWeldOutAssembly::kMsgFillDone, &CWeldOutAssembly::OnFillDone)
END_MESSAGE_MAP()

CWeldOutAssembly::CWeldOutAssembly(CWeldOutSheet* pSheet, long nKind, LPCTSTR szTitle)
    : CPropertyPage((RegisterWeldTemplate(), IDD)), m_pSheet(pSheet), m_pGrid(new CGridCtrl(0, 0, 0, 0)), m_nKind(nKind)
{
	m_strCaption = szTitle;
}

CWeldOutAssembly::~CWeldOutAssembly()
{
	WaitForWork();
	DestroyWindow();
	delete m_pGrid;
}

CString CWeldOutAssembly::GetSummaryText() const
{
	std::lock_guard<std::mutex> lock(m_textLock);
	return m_strSummary;
}

BOOL CWeldOutAssembly::OnInitDialog()
{
	CPropertyPage::OnInitDialog();
	CRect rc;
	GetClientRect(&rc);
	rc.DeflateRect(5, 5);
	if (m_pGrid->GetSafeHwnd() == nullptr)
	{
		m_pGrid->Create(rc, this, IDC_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER);
		m_pGrid->SetFont("굴림체", 9);
	}
	m_pGrid->SetRunningThread(TRUE);
	Begin(nullptr, 0);
	return TRUE;
}

void CWeldOutAssembly::OnSize(UINT nType, int cx, int cy)
{
	CPropertyPage::OnSize(nType, cx, cy);
	if (m_pGrid->GetSafeHwnd() != nullptr && cx > 10 && cy > 10)
		m_pGrid->MoveWindow(5, 5, cx - 10, cy - 10);
}

UINT CWeldOutAssembly::DoWork()
{
	InitGrid();
	DrawGrid();
	PostMessage(kMsgFillDone, 0, 0);
	return 0;
}

LRESULT CWeldOutAssembly::OnFillDone(WPARAM, LPARAM)
{
	m_pGrid->SetRunningThread(FALSE);
	m_pGrid->SetRedraw(TRUE, TRUE);
	if (m_pSheet && m_pSheet->GetActivePage() == this)
		OnSetActive();
	return 0;
}

BOOL CWeldOutAssembly::OnSetActive()
{
	const CString s = GetSummaryText();
	if (m_pSheet && !s.IsEmpty() && m_pSheet->m_stcSummary.GetSafeHwnd())
	{
		m_pSheet->m_stcSummary.SetWindowText(s);
		m_pSheet->m_stcSummary.ShowWindow(SW_SHOW);
	}
	return CPropertyPage::OnSetActive();
}

void CWeldOutAssembly::InitColumns(long nCols, long nDefault, const char* const* titles,
	std::initializer_list<std::pair<int, int>> widths)
{
	CGridCtrl& g = *m_pGrid;
	g.SetEditable(TRUE);
	g.SetListMode(TRUE);
	g.EnableDragAndDrop(TRUE);
	g.EnableTitleTips(FALSE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	g.SetTextBkColor(0xFAFAE1);
	if (g.GetRowCount() <= 1)
		g.SetRowCount(1, 1);
	g.SetColumnCount(nCols, 1);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(0);
	for (long i = 0; i < nCols; ++i)
	{
		GV_ITEM item;
		item.mask = GVIF_TEXT | GVIF_FORMAT;
		item.row = 0;
		item.col = i;
		item.nFormat = DT_CENTER | DT_VCENTER;
		item.strText = titles[i];
		g.SetItem(&item);
	}
	g.SetRowHeightAll(kWRowHeight);
	g.SetRowHeight(0, kWTitleHeight);
	g.SetColumnWidthAll(nDefault);
	for (const auto& [c, w] : widths)
		g.SetColumnWidth(c, w);
}

void CWeldOutAssembly::InitGrid()
{
	if (GetSafeHwnd() == nullptr)
		return;
	switch (m_nKind)
	{
	case 0x1:
	{
		const char* t[31] = {"\n거더", "\n현장\n이음", "\n종류", "\n부재명", "\n기본단면", "\n단면마크", "\n소조립마크",
			"\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", "\n용접형태", "\n용접두께\n(mm)",
			"\n용접장\n(mm)", "\n개선방법", "\n적층방법", "\n접속부재\n종류", "\n접속부재\n부재명", "\n접속부재\n두께(mm)",
			"\n참조도면", "\n사용용도", "\n대조립마크", "\n중조립마크", "\n부재번호", "\n조립번호", "\n중조립번호",
			"\n대조립번호", "\n기본단면번호", "\n단면번호", "\n종류번호"};
		InitColumns(31, 70, t,
			{{0, 50}, {1, 50}, {2, 120}, {3, 100}, {6, 80}, {12, 120}, {15, 120}, {16, 120}, {17, 120}, {19, 100}});
		if (m_pSheet && m_pSheet->m_nShowMark == 0)
			for (int c : {4, 5, 6, 7, 20, 21})
				m_pGrid->SetColumnWidth(c, 0);
		for (int c = 22; c <= 30; ++c)
			m_pGrid->SetColumnWidth(c, 0);
		break;
	}
	case 0x2:
	{
		const char* t[13] = {"\n대조립마크", "\n중조립마크", "\n소조립마크", "\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)",
			"\n길이\n(mm)", "\n수량\n(개)", "\n용접형태", "\n용접두께\n(mm)", "\n용접장\n(mm)", "\n개선방법", "\n적층방법"};
		InitColumns(13, 70, t, {{0, 80}, {1, 80}, {2, 80}, {4, 50}, {7, 50}, {8, 120}, {11, 120}, {12, 120}});
		break;
	}
	case 0x4:
	{
		const char* t[11] = {"\n소조립마크", "\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)",
			"\n용접형태", "\n용접두께\n(mm)", "\n용접장\n(mm)", "\n개선방법", "\n적층방법"};
		InitColumns(11, 70, t, {{2, 50}, {5, 50}, {6, 150}, {9, 150}, {10, 200}});
		break;
	}
	case 0x8:
	{
		const char* t[6] = {"\n소조립마크", "\n용접형태", "\n용접두께\n(mm)", "\n용접장\n(mm)", "\n개선방법", "\n적층방법"};
		InitColumns(6, 70, t, {{0, 80}, {1, 120}, {4, 120}, {5, 120}});
		break;
	}
	case 0x10:
	{
		const char* t[7] = {"\n용접형태", "\n개선형태", "\n적층방법", "\n용접장\n(mm)", "\n용접두께\n(mm)", "\n부재분류",
			"\n부재명"};
		InitColumns(7, 80, t, {{0, 120}, {1, 120}, {2, 120}, {6, 120}, {5, 90}});
		break;
	}
	case 0x20:
	{
		const char* t[5] = {"\n용접형태", "\n개선형태", "\n적층방법", "\n용접두께\n(mm)", "\n용접장\n(mm)"};
		InitColumns(5, 80, t, {{0, 120}, {1, 120}, {2, 120}});
		break;
	}
	default: break;
	}
}

long CWeldOutAssembly::AppendRow()
{
	++m_nRow;
	// The grid grows by halves of what it holds; DrawGrid trims it to the
	// rows written.
	if (m_nRow + 1 > m_pGrid->GetRowCount() || !m_bRowsReserved)
	{
		m_pGrid->SetRowCount(std::max(m_nRow + 1, m_bRowsReserved ? m_pGrid->GetRowCount() * 3 / 2 : m_nRow + 1), 1);
		m_bRowsReserved = TRUE;
	}
	m_pGrid->SetRowHeight(m_nRow, kWRowHeight);
	return m_nRow;
}

void CWeldOutAssembly::SetCell(long nRow, long nCol, const CString& s, int nAlign)
{
	m_pGrid->SetTextMatrix(nRow, nCol, s, nAlign, FALSE);
}

void CWeldOutAssembly::DrawGrid()
{
	if (GetSafeHwnd() == nullptr)
		return;
	// The lists are read only between runs: a page opened during a run is
	// filled when the run ends.
	CWeldStandard* pRun = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	if (AfxIsGuiThread() || pRun == nullptr || !pRun->IsRunning())
		DrawRows();
	if (m_bRowsReserved)
	{
		m_pGrid->SetRowCount(m_nRow + 1, 1);
		m_bRowsReserved = FALSE;
	}
	CGridCtrl& g = *m_pGrid;
	const int nRows = g.GetRowCount(), nCols = g.GetColumnCount();
	for (int r = 1; r < nRows; ++r)
		for (int c = 0; c < nCols; ++c)
			g.SetItemBkColour(r, c, r % 2 ? kWRowOdd : kWRowEven);
	for (int r = 1; r < nRows; ++r)
		for (int c = 0; c < nCols; ++c)
			if (g.GetTextMatrix(r, c) == "SUB TOTAL")
			{
				g.SetItemBkColour(r, c, kSubTotalBk);
				if (c + 1 < nCols)
					g.SetItemBkColour(r, c + 1, kSubTotalBk);
				++c;
			}
}

void CWeldOutAssembly::DrawRows()
{
	CWeldStandard* pWeld = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	if (pWeld == nullptr)
		return;
	const CWeldRecordList* pList = nullptr;
	switch (m_nKind)
	{
	case 0x1: pList = &pWeld->m_listWeld; break;
	case 0x2: pList = &pWeld->m_listAssemSang; break;
	case 0x4: pList = &pWeld->m_listAssem; break;
	case 0x8: pList = &pWeld->m_listAssemTotal; break;
	case 0x10: pList = &pWeld->m_listWeldType; break;
	case 0x20: pList = &pWeld->m_listWeldThick; break;
	default: return;
	}
	if (pList->IsEmpty())
		return;
	const long nCount = static_cast<long>(pList->GetCount());
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	const BOOL bDetail = m_nKind == 0x1;
	if (bDetail)
		m_pSheet->PostMessage(CWeldOutSheet::kMsgPageFill, 0, nCount);
	m_nRow = 0;
	double dSub = 0.0, dTotal = 0.0;
	const CWeldRecord* pPrev = nullptr;
	long nDone = 0, nPosted = 0;
	auto subTotal = [&](double d) {
		const long r = AppendRow();
		SetCell(r, 13, "SUB TOTAL", kWRight);
		SetCell(r, 14, Fmt("%5.0lf", d), kWRight);
		dTotal += d;
	};
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CWeldRecord* w = pList->GetNext(pos);
		if (bDetail)
		{
			if (pPrev && pPrev->m_nGroup != w->m_nGroup)
			{
				subTotal(dSub);
				dSub = 0.0;
			}
			dSub += WholeMm(w->m_dWeldLength);
		}
		const long r = AppendRow();
		long c = 0;
		switch (m_nKind)
		{
		case 0x1:
			SetCell(r, c++, w->GetStrGirder(nFirstGirder), kWCenter);
			SetCell(r, c++, w->GetStrSplice(nFirstSplice), kWCenter);
			SetCell(r, c++, w->GetStrEleName(), kWLeft);
			SetCell(r, c++, w->GetStrSubEleName(), kWLeft);
			SetCell(r, c++, w->m_strBasicSection, kWLeft);
			SetCell(r, c++, w->m_strSectionMark, kWLeft);
			SetCell(r, c++, w->m_strSoMark, kWLeft);
			SetCell(r, c++, w->m_strEleMark, kWLeft);
			SetCell(r, c++, w->GetStrThick(0), kWRight);
			SetCell(r, c++, w->GetStrWidth(0), kWRight);
			SetCell(r, c++, w->GetStrLength(0), kWRight);
			SetCell(r, c++, Qty(w->m_nQty), kWRight);
			SetCell(r, c++, w->m_strWeldType, kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dWeldThick), kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dWeldLength), kWRight);
			SetCell(r, c++, w->m_strImproveType, kWRight);
			SetCell(r, c++, w->m_strLayType, kWRight);
			SetCell(r, c++, w->GetStrEleConnectName(), kWRight);
			SetCell(r, c++, w->GetStrSubEleConnectName(), kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dConnectThick), kWRight);
			// No drawing or usage texts are kept for welds.
			SetCell(r, c++, "", kWLeft);
			SetCell(r, c++, "", kWLeft);
			SetCell(r, c++, w->m_strDaeMark, kWRight);
			SetCell(r, c++, w->m_strJungMark, kWRight);
			for (long n : {w->m_nNumEle, w->m_nNumAssem, w->m_nNumJung, w->m_nNumDae, 0L, 0L, 0L})
				SetCell(r, c++, Num(n), kWRight);
			break;
		case 0x2:
		case 0x4:
			if (m_nKind == 0x2)
			{
				SetCell(r, c++, w->m_strDaeMark, kWLeft);
				SetCell(r, c++, w->m_strJungMark, kWLeft);
			}
			SetCell(r, c++, w->m_strSoMark, kWLeft);
			SetCell(r, c++, w->m_strEleMark, kWLeft);
			SetCell(r, c++, w->GetStrThick(0), kWRight);
			SetCell(r, c++, w->GetStrWidth(0), kWRight);
			SetCell(r, c++, w->GetStrLength(0), kWRight);
			SetCell(r, c++, Qty(w->m_nQty), kWRight);
			SetCell(r, c++, w->m_strWeldType, kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dWeldThick), kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dWeldLength), kWRight);
			SetCell(r, c++, w->m_strImproveType, kWRight);
			SetCell(r, c++, w->m_strLayType, kWRight);
			break;
		case 0x8:
			SetCell(r, c++, w->m_strSoMark, kWLeft);
			SetCell(r, c++, w->m_strWeldType, kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dWeldThick), kWRight);
			SetCell(r, c++, Fmt("%.0f", w->m_dWeldLength), kWRight);
			SetCell(r, c++, w->m_strImproveType, kWRight);
			SetCell(r, c++, w->m_strLayType, kWRight);
			break;
		case 0x10:
			SetCell(r, c++, w->m_strWeldType, kWCenter);
			SetCell(r, c++, w->m_strImproveType, kWCenter);
			SetCell(r, c++, w->m_strLayType, kWCenter);
			SetCell(r, c++, Fmt("%7.1f", w->m_dWeldLength), kWCenter);
			SetCell(r, c++, Fmt("%4.1f", w->m_dWeldThick), kWCenter);
			SetCell(r, c++, w->GetStrEleName(), kWCenter);
			SetCell(r, c++, w->GetStrSubEleName(), kWCenter);
			break;
		case 0x20:
			SetCell(r, c++, w->m_strWeldType, kWCenter);
			SetCell(r, c++, w->m_strImproveType, kWCenter);
			SetCell(r, c++, w->m_strLayType, kWCenter);
			SetCell(r, c++, Fmt("%4.1f", w->m_dWeldThick), kWCenter);
			SetCell(r, c++, Fmt("%10.1f", w->m_dWeldLength), kWCenter);
			break;
		default: break;
		}
		pPrev = w;
		if (bDetail)
		{
			++nDone;
			const long nPos = nDone * kWProgressSteps / nCount;
			if (nPos != nPosted)
			{
				nPosted = nPos;
				m_pSheet->PostMessage(CWeldOutSheet::kMsgPageFill, 1, nDone);
			}
		}
	}
	if (bDetail)
	{
		subTotal(dSub);
		const long r = AppendRow();
		SetCell(r, 13, "총길이", kWRight);
		SetCell(r, 14, Fmt("%5.0lf", dTotal), kWRight);
		m_pSheet->PostMessage(CWeldOutSheet::kMsgPageFill, 2, 0);
	}
	CString s;
	s.Format("총레코드 수 : %ld", nCount);
	std::lock_guard<std::mutex> lock(m_textLock);
	m_strSummary = s;
}

// ---- the sheet ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWeldOutSheet, CPropertySheet)
ON_MESSAGE(CWeldOutSheet::kMsgProgress, &CWeldOutSheet::OnProgress)
ON_MESSAGE(CWeldOutSheet::kMsgPageFill, &CWeldOutSheet::OnPageFill)
ON_MESSAGE(CWeldOutSheet::kMsgFitPages, &CWeldOutSheet::OnFitPages)
END_MESSAGE_MAP()

CWeldOutSheet::CWeldOutSheet() : CPropertySheet("")
{
	m_Menu.LoadMenu(102);
	for (int i = 0; i < kKinds; ++i)
		m_pages[static_cast<size_t>(i)] = new CWeldOutAssembly(this, kWeldKindRows[i].nKind, kWeldKindRows[i].szTitle);
}

CWeldOutSheet::~CWeldOutSheet()
{
	if (CWeldStandard* pWeld = GetCreator(); pWeld && pWeld->IsRunning())
	{
		pWeld->Abort(TRUE);
		pWeld->WaitForWork();
	}
	for (CWeldOutAssembly* p : m_pages)
		p->WaitForWork();
	CPropertySheet::DestroyWindow();
	for (CWeldOutAssembly* p : m_pages)
		delete p;
	m_Menu.DestroyMenu();
}

CWeldStandard* CWeldOutSheet::GetCreator() const { return m_pDataManage ? m_pDataManage->GetWeldStandard() : nullptr; }

CWeldOutAssembly* CWeldOutSheet::GetKindPage(long nKind) const
{
	for (CWeldOutAssembly* p : m_pages)
		if (p->GetKind() == nKind)
			return p;
	return nullptr;
}

BOOL CWeldOutSheet::Create(CWnd* pParentWnd, long nTableFlag, long nDimType, long nShowMark)
{
	m_nTableFlag = nTableFlag;
	m_DimType = nDimType;
	m_nShowMark = nShowMark;
	if (GetSafeHwnd() != nullptr)
	{
		ShowWindow(SW_SHOWNORMAL);
		return TRUE;
	}
	if (GetPageCount() == 0)
		for (int i = 0; i < kKinds; ++i)
			if (nTableFlag & kWeldKindRows[i].nKind)
				AddPage(m_pages[static_cast<size_t>(i)]);
	if (!CPropertySheet::Create(pParentWnd))
		return FALSE;
	ShowWindow(SW_SHOW);
	return TRUE;
}

BOOL CWeldOutSheet::OnInitDialog()
{
	CPropertySheet::OnInitDialog();
	SetWindowText("용접수량 집계표");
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
	w->resize(std::max(w->width(), 780), w->height() + 100);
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
	m_ctlProgress.Create(WS_CHILD, CRect(0, 0, 200, 21), this, IDC_PROGRESS);
	CreateWeldLabel(m_stcStatus, this, IDC_STATUS, CRect(0, 0, 200, 21));
	CreateWeldLabel(m_stcSummary, this, IDC_SUMMARY, CRect(0, 0, 200, 21));
	for (CWnd* p : std::initializer_list<CWnd*>{&m_btnClose, &m_ctlProgress, &m_stcStatus, &m_stcSummary})
		p->SetFont(&m_Font);
	CRect rc;
	GetClientRect(&rc);
	OnSize(0, rc.Width(), rc.Height());
	CenterWindow(GetParent());
	return TRUE;
}

void CWeldOutSheet::OnDestroy()
{
	CPropertySheet::OnDestroy();
	m_Font.DeleteObject();
}

void CWeldOutSheet::OnSize(UINT nType, int cx, int cy)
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
		{&m_stcStatus, 510, cy - 23, 200, 21},
		{&m_stcSummary, 340, cy - 18, 200, 21},
	};
	for (const auto& p : places)
		if (p.p->GetSafeHwnd())
			p.p->MoveWindow(p.x, p.y, p.w, p.h);
	// The pages follow once the tab area has its new size.
	PostMessage(kMsgFitPages, 0, 0);
}

LRESULT CWeldOutSheet::OnFitPages(WPARAM, LPARAM)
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

BOOL CWeldOutSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (HIWORD(wParam) == BN_CLICKED)
		switch (LOWORD(wParam))
		{
		case IDC_BUTTON_MAKE: OnMakeCommand(m_btnMake.GetMenuResult()); return TRUE;
		case IDC_BUTTON_SAVE: OnSaveCommand(m_btnSave.GetMenuResult()); return TRUE;
		case IDC_BUTTON_PRINT: OnPrintCommand(m_btnPrint.GetMenuResult()); return TRUE;
		case IDC_BUTTON_CLOSE: OnButtonClose(); return TRUE;
		case IDOK:
		case IDCANCEL: return TRUE;
		default: break;
		}
	return CPropertySheet::OnCommand(wParam, lParam);
}

void CWeldOutSheet::OnMakeCommand(UINT nCmd)
{
	CWeldStandard* pWeld = GetCreator();
	if (pWeld == nullptr || pWeld->IsRunning())
		return;
	// No page reads the lists while a run rebuilds them.
	for (int i = 0; i < GetPageCount(); ++i)
		while (static_cast<CWeldOutAssembly*>(GetPage(i))->IsRunning())
			PumpMessages();
	if (nCmd == CBMOutSheet::ID_MAKE_AUTO)
		pWeld->SetWorkValue(0, "", m_DimType, m_nTableFlag);
	else if (nCmd == CBMOutSheet::ID_MAKE_IMPORT)
	{
		CFileDialog dlg(TRUE, "*.xls", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWeldFilter);
		dlg.Request().strTitle = "엑셀 파일열기";
		if (dlg.DoModal() != IDOK)
			return;
		m_strXLFile = dlg.GetPathName();
		pWeld->SetWorkValue(1, m_strXLFile, m_DimType, m_nTableFlag);
	}
	else
		return;
	Start(static_cast<long>(nCmd));
	pWeld->Begin(this, kMsgProgress);
}

void CWeldOutSheet::Start(long nCmd)
{
	m_bRunning = TRUE;
	CRect rc;
	GetClientRect(&rc);
	if (nCmd == CBMOutSheet::ID_MAKE_AUTO)
	{
		m_ctlProgress.SetRange32(0, 100);
		m_ctlProgress.SetPos(0);
		m_ctlProgress.ShowWindow(SW_SHOW);
		m_stcStatus.MoveWindow(rc.left + 560, rc.bottom - 17, 190, 20);
	}
	else
	{
		m_stcStatus.MoveWindow(rc.left + 310, rc.bottom - 17, 440, 20);
		CString s;
		s.Format("%s 파일을 여는중....", (LPCTSTR)WeldFileNamePart(m_strXLFile));
		m_stcStatus.SetWindowText(s);
	}
	m_stcStatus.ShowWindow(SW_SHOW);
	m_btnClose.SetWindowText("취소(&S)");
	m_btnMake.EnableWindow(FALSE);
	m_btnSave.EnableWindow(FALSE);
	m_btnPrint.EnableWindow(FALSE);
	m_stcSummary.ShowWindow(SW_HIDE);
}

LRESULT CWeldOutSheet::OnProgress(WPARAM wParam, LPARAM lParam)
{
	switch (wParam)
	{
	case 0: m_ctlProgress.SetPos(static_cast<int>(lParam)); break;
	case 1:
		if (const CString* p = reinterpret_cast<const CString*>(lParam))
			m_stcStatus.SetWindowText(*p);
		break;
	case 4: Finish(); break;
	default: break;
	}
	return 0;
}

LRESULT CWeldOutSheet::OnPageFill(WPARAM wParam, LPARAM lParam)
{
	switch (wParam)
	{
	case 0:
		m_stcSummary.ShowWindow(SW_HIDE);
		m_ctlProgress.SetRange32(0, static_cast<int>(lParam));
		m_ctlProgress.SetPos(0);
		m_ctlProgress.ShowWindow(SW_SHOW);
		break;
	case 1: m_ctlProgress.SetPos(static_cast<int>(lParam)); break;
	case 2:
		if (!m_bRunning)
			m_ctlProgress.ShowWindow(SW_HIDE);
		m_stcSummary.ShowWindow(SW_SHOW);
		break;
	default: break;
	}
	return 0;
}

void CWeldOutSheet::Finish()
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
		auto* p = static_cast<CWeldOutAssembly*>(GetPage(i));
		while (p->IsRunning())
			PumpMessages();
		p->DrawGrid();
	}
	m_stcSummary.ShowWindow(SW_SHOW);
	if (CPropertyPage* p = GetActivePage())
		p->OnSetActive();
}

CString CWeldOutSheet::DefaultSaveName() const
{
	CWeldStandard* pWeld = GetCreator();
	CBMCreator* pBM = m_pDataManage ? m_pDataManage->GetBMStandard() : nullptr;
	(void)pWeld;
	CString s = pBM && pBM->m_pTStandard ? pBM->m_pTStandard->GetPathName() : CString();
	const int nDot = s.Find('.');
	if (nDot >= 0)
		s = s.Left(nDot);
	return s + "_용접";
}

void CWeldOutSheet::OnSaveCommand(UINT nCmd)
{
	if (m_bRunning)
		return;
	if (nCmd == CBMOutSheet::ID_OPEN_OUTPUT)
	{
		if (m_strXLFile.IsEmpty())
		{
			AfxMessageBox("저장된 파일이 없습니다.", MB_OK | MB_ICONINFORMATION);
			return;
		}
		ShellExecute(nullptr, "open", CBMOutSheet::SavedBookPath(m_strXLFile), nullptr, nullptr, SW_SHOWNORMAL);
		return;
	}
	if (nCmd != CBMOutSheet::ID_SAVE_CURRENT && nCmd != CBMOutSheet::ID_SAVE_ALL)
		return;
	auto* pActive = static_cast<CWeldOutAssembly*>(GetActivePage());
	const CString sName = DefaultSaveName();
	const CString sInitial = nCmd == CBMOutSheet::ID_SAVE_CURRENT
								 ? sName + "_" + (pActive ? pActive->m_strCaption : CString())
								 : sName + "_용접집계표";
	CFileDialog dlg(FALSE, "*.xls", sInitial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWeldFilter);
	dlg.Request().strTitle = "엑셀 파일저장";
	if (dlg.DoModal() != IDOK)
		return;
	m_strXLFile = dlg.GetPathName();
	CMsgDlg msg(this);
	msg.SetCmdType(1);
	if (nCmd == CBMOutSheet::ID_SAVE_CURRENT)
	{
		if (pActive == nullptr)
			return;
		msg.AddGridCtrl(pActive->GetGrid());
		msg.AddSaveSheetName(pActive->m_strCaption);
	}
	else
		for (int i = 0; i < GetPageCount(); ++i)
		{
			auto* p = static_cast<CWeldOutAssembly*>(GetPage(i));
			if (!IsPageCreated(i))
				SetActivePage(i);
			while (p->IsRunning())
				PumpMessages();
			PumpMessages();
			msg.AddGridCtrl(p->GetGrid());
			msg.AddSaveSheetName(p->m_strCaption);
		}
	msg.SetSaveFileName(m_strXLFile);
	msg.Run(nullptr, 0);
}

void CWeldOutSheet::OnPrintCommand(UINT nCmd)
{
	auto* pActive = static_cast<CWeldOutAssembly*>(GetActivePage());
	if (pActive == nullptr || pActive->GetGrid()->GetSafeHwnd() == nullptr)
		return;
	if (nCmd == CBMOutSheet::ID_PRINT_PREVIEW)
		pActive->GetGrid()->PrintPreview();
	else if (nCmd == CBMOutSheet::ID_PRINT)
		pActive->GetGrid()->Print(TRUE);
}

void CWeldOutSheet::OnButtonClose()
{
	CWeldStandard* pWeld = GetCreator();
	if (pWeld && pWeld->IsRunning())
	{
		pWeld->Abort(TRUE);
		return;
	}
	DestroyWindow();
}
