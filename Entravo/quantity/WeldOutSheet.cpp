#include "Entravo/quantity/WeldOutSheet.h"

#include "Entravo/quantity/BMOutSheet.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/SteelrolText.h>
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

CString Num(long n) { return steelrol::LongText(n); }

CString Qty(long n) { return CProgramSettingMng::Comma(static_cast<double>(n)); }

// A weld length rounded half up to a whole millimetre.
double WholeMm(double d) { return std::floor(d + 0.5); }

}  // namespace weldoutsheet_detail

using namespace weldoutsheet_detail;

// ---- the page -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWeldOutAssembly, CQuantityOutPage)
ON_MESSAGE(CWeldOutAssembly::kMsgFillDone, &CWeldOutAssembly::OnFillDone)
END_MESSAGE_MAP()

CWeldOutAssembly::CWeldOutAssembly(CWeldOutSheet* pSheet, long nKind, LPCTSTR szTitle)
    : CQuantityOutPage((RegisterWeldTemplate(), IDD), pSheet, nKind, szTitle), m_pSheet(pSheet)
{
}

CWeldOutAssembly::~CWeldOutAssembly() { WaitForWork(); }

CString CWeldOutAssembly::GetSummaryText() const
{
	std::lock_guard<std::mutex> lock(m_textLock);
	return m_strSummary;
}

UINT CWeldOutAssembly::DoWork()
{
	InitGrid();
	DrawGrid();
	PostMessage(kMsgFillDone, 0, 0);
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
	PrepareGrid(0, nCols, 0xFAFAE1);
	SetTitles(nCols, titles);
	CGridCtrl& g = *m_pGrid;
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

void CWeldOutAssembly::DrawGrid()
{
	if (GetSafeHwnd() == nullptr)
		return;
	// The lists are read only between runs: a page opened during a run is
	// filled when the run ends.
	CWeldStandard* pRun = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	if (AfxIsGuiThread() || pRun == nullptr || !pRun->IsRunning())
		DrawRows();
	if (IsFillCut())
		return;
	CGridCtrl& g = *m_pGrid;
	EndRows(1, [&g](int r) {
		const int nCols = g.GetColumnCount();
		for (int c = 0; c < nCols; ++c)
			if (g.GetTextMatrix(r, c) == "SUB TOTAL")
			{
				g.SetItemBkColour(r, c, kSubTotalBk);
				if (c + 1 < nCols)
					g.SetItemBkColour(r, c + 1, kSubTotalBk);
				++c;
			}
	});
}

void CWeldOutAssembly::SetPieceCells(long r, long& c, const CWeldRecord& w)
{
	SetCell(r, c++, w.m_strSoMark, kWLeft);
	SetCell(r, c++, w.m_strEleMark, kWLeft);
	SetCell(r, c++, w.GetStrThick(0), kWRight);
	SetCell(r, c++, w.GetStrWidth(0), kWRight);
	SetCell(r, c++, w.GetStrLength(0), kWRight);
	SetCell(r, c++, Qty(w.m_nQty), kWRight);
}

void CWeldOutAssembly::SetWeldCells(long r, long& c, const CWeldRecord& w)
{
	SetCell(r, c++, w.m_strWeldType, kWRight);
	SetCell(r, c++, steelrol::FixedText(w.m_dWeldThick, 0), kWRight);
	SetCell(r, c++, steelrol::FixedText(w.m_dWeldLength, 0), kWRight);
	SetCell(r, c++, w.m_strImproveType, kWRight);
	SetCell(r, c++, w.m_strLayType, kWRight);
}

void CWeldOutAssembly::SetWeldKindCells(long r, long& c, const CWeldRecord& w)
{
	SetCell(r, c++, w.m_strWeldType, kWCenter);
	SetCell(r, c++, w.m_strImproveType, kWCenter);
	SetCell(r, c++, w.m_strLayType, kWCenter);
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
	// Records, then on the detail table a subtotal at every change of group,
	// the last group's and the total.
	long nRows = nCount;
	if (bDetail)
	{
		const CWeldRecord* pLast = nullptr;
		for (POSITION pos = pList->GetHeadPosition(); pos;)
		{
			const CWeldRecord* w = pList->GetNext(pos);
			nRows += pLast && pLast->m_nGroup != w->m_nGroup ? 1 : 0;
			pLast = w;
		}
		nRows += 2;
	}
	ExpectRows(nRows);
	double dSub = 0.0, dTotal = 0.0;
	const CWeldRecord* pPrev = nullptr;
	long nDone = 0, nPosted = 0;
	auto subTotal = [&](double d) {
		const long r = AppendRow();
		SetCell(r, 13, "SUB TOTAL", kWRight);
		SetCell(r, 14, steelrol::FixedText(d, 0, 5), kWRight);
		dTotal += d;
	};
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CWeldRecord* w = pList->GetNext(pos);
		if (IsFillCut())
		{
			if (bDetail)
				m_pSheet->PostMessage(CWeldOutSheet::kMsgPageFill, 2, 0);
			return;
		}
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
			SetPieceCells(r, c, *w);
			SetWeldCells(r, c, *w);
			SetCell(r, c++, w->GetStrEleConnectName(), kWRight);
			SetCell(r, c++, w->GetStrSubEleConnectName(), kWRight);
			SetCell(r, c++, steelrol::FixedText(w->m_dConnectThick, 0), kWRight);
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
			SetPieceCells(r, c, *w);
			SetWeldCells(r, c, *w);
			break;
		case 0x8:
			SetCell(r, c++, w->m_strSoMark, kWLeft);
			SetWeldCells(r, c, *w);
			break;
		case 0x10:
			SetWeldKindCells(r, c, *w);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldLength, 1, 7), kWCenter);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldThick, 1, 4), kWCenter);
			SetCell(r, c++, w->GetStrEleName(), kWCenter);
			SetCell(r, c++, w->GetStrSubEleName(), kWCenter);
			break;
		case 0x20:
			SetWeldKindCells(r, c, *w);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldThick, 1, 4), kWCenter);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldLength, 1, 10), kWCenter);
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
		SetCell(r, 14, steelrol::FixedText(dTotal, 0, 5), kWRight);
		m_pSheet->PostMessage(CWeldOutSheet::kMsgPageFill, 2, 0);
	}
	CString s;
	s.Format("총레코드 수 : %ld", nCount);
	std::lock_guard<std::mutex> lock(m_textLock);
	m_strSummary = s;
}

// ---- the sheet ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWeldOutSheet, CQuantityOutSheet)
ON_MESSAGE(CWeldOutSheet::kMsgProgress, &CWeldOutSheet::OnProgress)
ON_MESSAGE(CWeldOutSheet::kMsgPageFill, &CWeldOutSheet::OnPageFill)
ON_MESSAGE(CWeldOutSheet::kMsgFitPages, &CWeldOutSheet::OnFitPages)
END_MESSAGE_MAP()

CWeldOutSheet::CWeldOutSheet()
{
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

void CWeldOutSheet::CreateLabels()
{
	CreateLabel(m_stcSummary, this, IDC_SUMMARY, CRect(0, 0, 200, 21));
	m_stcSummary.SetFont(&m_Font);
}

BOOL CWeldOutSheet::OnInitDialog()
{
	CPropertySheet::OnInitDialog();
	SetWindowText("용접수량 집계표");
	CreateBar();
	return TRUE;
}

void CWeldOutSheet::OnSize(UINT nType, int cx, int cy)
{
	CPropertySheet::OnSize(nType, cx, cy);
	if (cx == 0 || cy == 0)
		return;
	PlaceBar(cx, cy, 510);
	if (m_stcSummary.GetSafeHwnd())
		m_stcSummary.MoveWindow(340, cy - 18, 200, 21);
	PostMessage(kMsgFitPages, 0, 0);
}

void CWeldOutSheet::RedrawPages()
{
	for (int i = 0; i < GetPageCount(); ++i)
	{
		auto* p = static_cast<CWeldOutAssembly*>(GetPage(i));
		p->WaitForFill();
		p->FillQuietly([p] { p->DrawGrid(); });
	}
}

void CWeldOutSheet::ShowSummary(BOOL bShow) { m_stcSummary.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

CGridCtrl* CWeldOutSheet::PageGrid(CPropertyPage* pPage) const { return static_cast<CWeldOutAssembly*>(pPage)->GetGrid(); }

CString CWeldOutSheet::DefaultSaveName() const { return SaveNameWith("_용접"); }

void CWeldOutSheet::OnSaveCommand(UINT nCmd) { SavePages(nCmd, "_용접집계표"); }

CQuantityRun* CWeldOutSheet::QuantityRun() const { return GetCreator(); }

LPCTSTR CWeldOutSheet::BookFilter() const { return kWeldFilter; }
