#include "Entravo/quantity/QuantityOutPage.h"

#include "Entravo/quantity/QuantityOutSheet.h"

#include "Entravo/framework/GridLook.h"

#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Wnd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

BEGIN_MESSAGE_MAP(CQuantityOutPage, CPropertyPage)
ON_MESSAGE(CQuantityOutPage::kMsgFillDone, &CQuantityOutPage::OnFillDone)
END_MESSAGE_MAP()

CQuantityOutPage::CQuantityOutPage(UINT nIDD, CPropertySheet* pOwner, long nKind, LPCTSTR szTitle)
    : CPropertyPage(nIDD), m_pOwner(pOwner), m_pGrid(new CGridCtrl(0, 0, 0, 0)), m_nKind(nKind)
{
	m_strCaption = szTitle;
}

CQuantityOutPage::~CQuantityOutPage()
{
	WaitForWork();
	DestroyWindow();
	delete m_pGrid;
}

void CQuantityOutPage::RegisterPageTemplate(UINT nIDD, const char* szCaption, int cx, int cy, const char* szFace)
{
	static std::set<UINT> s_done;
	if (!s_done.insert(nIDD).second)
		return;
	AfxRegisterDialogTemplate({.nIDD = nIDD,
	                           .caption = szCaption,
	                           .cx = cx,
	                           .cy = cy,
	                           .face = szFace,
	                           .pointSize = 9,
	                           .style = WS_CHILD | WS_CAPTION | WS_DISABLED,
	                           .items = {}});
}

UINT CQuantityOutPage::DetailPageTemplate(UINT nIDD)
{
	RegisterPageTemplate(nIDD, "상세 집계표", 474, 291, "굴림체");
	return nIDD;
}

CString CQuantityOutPage::LockedText(const CString& s) const
{
	std::lock_guard<std::mutex> lock(m_textLock);
	return s;
}

void CQuantityOutPage::SetLockedText(CString& s, const CString& sNew)
{
	std::lock_guard<std::mutex> lock(m_textLock);
	s = sNew;
}

void CQuantityOutPage::ShowInLabel(CStatic& label, const CString& s, BOOL bShowEmpty)
{
	if ((bShowEmpty || !s.IsEmpty()) && label.GetSafeHwnd())
	{
		label.SetWindowText(s);
		label.ShowWindow(SW_SHOW);
	}
}

UINT CQuantityOutPage::DoWork()
{
	InitKindGrid();
	DrawGrid();
	PostMessage(kMsgFillDone, 0, 0);
	return 0;
}

void CQuantityOutPage::PostToSheet(WPARAM wCode, LPARAM lValue)
{
	if (m_pOwner && m_pOwner->GetSafeHwnd())
		m_pOwner->PostMessage(CQuantityOutSheet::kMsgPageFill, wCode, lValue);
}

void CQuantityOutPage::PostFillStep(long nDone, long nCount, long& nPosted)
{
	const long nPos = nDone * kProgressSteps / nCount;
	if (nPos != nPosted)
	{
		nPosted = nPos;
		PostToSheet(1, nDone);
	}
}

void CQuantityOutPage::PrepareTitledGrid(long nCols, const char* const* titles, long nWidth)
{
	PrepareGrid(0, nCols, 0xFAFAE1);
	SetTitles(nCols, titles);
	CGridCtrl& g = *m_pGrid;
	g.SetRowHeightAll(kRowHeight);
	g.SetRowHeight(0, kTitleRowHeight);
	g.SetColumnWidthAll(nWidth);
}

BOOL CQuantityOutPage::OnInitDialog()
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
	// The grid is filled by the worker; it paints again once told so on
	// this thread.
	m_pGrid->SetRunningThread(TRUE);
	Begin(nullptr, 0);
	return TRUE;
}

void CQuantityOutPage::OnSize(UINT nType, int cx, int cy)
{
	CPropertyPage::OnSize(nType, cx, cy);
	if (m_pGrid->GetSafeHwnd() != nullptr && cx > 10 && cy > 10)
		m_pGrid->MoveWindow(5, 5, cx - 10, cy - 10);
}

LRESULT CQuantityOutPage::OnFillDone(WPARAM, LPARAM)
{
	m_pGrid->SetRunningThread(FALSE);
	m_pGrid->SetRedraw(TRUE, TRUE);
	if (m_pOwner && m_pOwner->GetActivePage() == this)
		OnSetActive();
	return 0;
}

void CQuantityOutPage::PrepareGrid(long nRows, long nCols, COLORREF textBk)
{
	CGridCtrl& g = *m_pGrid;
	SetTableGridLook(g, TRUE, TRUE);
	g.EnableTitleTips(FALSE);
	g.SetTextBkColor(textBk);
	if (g.GetRowCount() <= 1)
		g.SetRowCount(nRows + 1, 1);
	g.SetColumnCount(nCols, 1);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(0);
}

void CQuantityOutPage::SetTitles(long nCols, const char* const* titles)
{
	for (long i = 0; i < nCols; ++i)
	{
		GV_ITEM item;
		item.mask = GVIF_TEXT | GVIF_FORMAT;
		item.row = 0;
		item.col = i;
		item.nFormat = DT_CENTER | DT_VCENTER;
		item.strText = titles[i];
		m_pGrid->SetItem(&item);
	}
}

long CQuantityOutPage::AppendRow()
{
	++m_nRow;
	if (!m_bRowsReserved)
	{
		// The fill's first row: the rows below it go (the fill writes them
		// anew), then the grid takes the rows the fill said it appends.
		m_pGrid->SetRowCount(m_nRow + 1, 1);
		m_bRowsReserved = TRUE;
		if (AfxIsGuiThread() && m_nRowsExpected > m_nRow)
			m_pGrid->SetRowCount(m_nRowsExpected + 1, 1);
	}
	if (m_nRow + 1 > m_pGrid->GetRowCount())
	{
		// A worker takes the rows told in steps, so that a cut fill stops
		// soon; more rows than told grow the grid by halves of what it
		// holds.  EndRows trims it to the rows written.
		const long nHeld = m_pGrid->GetRowCount();
		const long nNext = m_nRowsExpected > m_nRow ? std::min(m_nRowsExpected + 1, nHeld + kRowStep) : nHeld * 3 / 2;
		m_pGrid->SetRowCount(std::max(m_nRow + 1, nNext), 1);
	}
	m_pGrid->SetRowHeight(m_nRow, kRowHeight);
	return m_nRow;
}

void CQuantityOutPage::ClearRows()
{
	m_nRow = 0;
	m_pGrid->SetRowCount(1, 1);
}

void CQuantityOutPage::WaitForFill()
{
	while (IsRunning())
	{
		PumpMessages();
		if (IsRunning())
			std::this_thread::sleep_for(kFillWaitTurn);
	}
}

void CQuantityOutPage::CutFill()
{
	if (!IsRunning())
		return;
	Abort(TRUE);
	WaitForFill();
	WaitForWork();
	Abort(FALSE);
	m_bRowsReserved = FALSE;
	m_nRowsExpected = 0;
}

void CQuantityOutPage::SetCell(long nRow, long nCol, const CString& s, int nAlign)
{
	m_pGrid->SetTextMatrix(nRow, nCol, s, nAlign, FALSE);
}

void CQuantityOutPage::EndRows(int nFirst, const std::function<void(int nRow)>& markRow)
{
	m_nRowsExpected = 0;
	if (m_bRowsReserved)
	{
		m_pGrid->SetRowCount(m_nRow + 1, 1);
		m_bRowsReserved = FALSE;
	}
	CGridCtrl& g = *m_pGrid;
	const int nRows = g.GetRowCount();
	for (int r = nFirst; r < nRows; ++r)
	{
		g.SetRowBkColour(r, r % 2 ? kRowOdd : kRowEven);
		if (markRow)
			markRow(r);
	}
}
