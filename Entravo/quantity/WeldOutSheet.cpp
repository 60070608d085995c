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
constexpr COLORREF kSubTotalBk = 0x7CEBFC;
const char* const kWeldFilter = "Microsoft Excel 통합 문서 (*.xls)|*.xls;*.xlsx||";

const CQuantityOutSheet::PageKind kWeldKindRows[CWeldOutSheet::kKinds] = {
	{0x1, "상세 집계표"},
	{0x2, "소조립마크별 상세집계표"},
	{0x4, "소조립마크별 집계표"},
	{0x8, "소조립마크별 총괄집계표"},
	{0x10, "용접 타입별 집계표"},
	{0x20, "용접두께별 집계표"},
};

CString Num(long n) { return steelrol::LongText(n); }

CString Qty(long n) { return CProgramSettingMng::Comma(static_cast<double>(n)); }

// A weld length rounded half up to a whole millimetre.
double WholeMm(double d) { return std::floor(d + 0.5); }

}  // namespace weldoutsheet_detail

using namespace weldoutsheet_detail;

// ---- the page -----------------------------------------------------------------------

CWeldOutAssembly::CWeldOutAssembly(CWeldOutSheet* pSheet, long nKind, LPCTSTR szTitle)
    : CQuantityOutPage(DetailPageTemplate(IDD), pSheet, nKind, szTitle), m_pSheet(pSheet)
{
}

CWeldOutAssembly::~CWeldOutAssembly() { WaitForWork(); }

BOOL CWeldOutAssembly::OnSetActive()
{
	if (m_pSheet)
		ShowInLabel(m_pSheet->m_stcSummary, GetSummaryText(), TRUE);
	return CPropertyPage::OnSetActive();
}

void CWeldOutAssembly::InitColumns(long nCols, long nDefault, const char* const* titles,
	std::initializer_list<std::pair<int, int>> widths)
{
	PrepareTitledGrid(nCols, titles, nDefault);
	for (const auto& [c, w] : widths)
		m_pGrid->SetColumnWidth(c, w);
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
	SetCell(r, c++, w.m_strSoMark, kCellLeft);
	SetCell(r, c++, w.m_strEleMark, kCellLeft);
	SetCell(r, c++, w.GetStrThick(0), kCellRight);
	SetCell(r, c++, w.GetStrWidth(0), kCellRight);
	SetCell(r, c++, w.GetStrLength(0), kCellRight);
	SetCell(r, c++, Qty(w.m_nQty), kCellRight);
}

void CWeldOutAssembly::SetWeldCells(long r, long& c, const CWeldRecord& w)
{
	SetCell(r, c++, w.m_strWeldType, kCellRight);
	SetCell(r, c++, steelrol::FixedText(w.m_dWeldThick, 0), kCellRight);
	SetCell(r, c++, steelrol::FixedText(w.m_dWeldLength, 0), kCellRight);
	SetCell(r, c++, w.m_strImproveType, kCellRight);
	SetCell(r, c++, w.m_strLayType, kCellRight);
}

void CWeldOutAssembly::SetWeldKindCells(long r, long& c, const CWeldRecord& w)
{
	SetCell(r, c++, w.m_strWeldType, kCellCenter);
	SetCell(r, c++, w.m_strImproveType, kCellCenter);
	SetCell(r, c++, w.m_strLayType, kCellCenter);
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
	{
		// No record: the rows and the summary of an earlier creation go.
		ClearRows();
		SetLockedText(m_strSummary, CString());
		return;
	}
	const long nCount = static_cast<long>(pList->GetCount());
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	const BOOL bDetail = m_nKind == 0x1;
	if (bDetail)
		PostToSheet(0, nCount);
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
		SetCell(r, 13, "SUB TOTAL", kCellRight);
		SetCell(r, 14, steelrol::FixedText(d, 0, 5), kCellRight);
		dTotal += d;
	};
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CWeldRecord* w = pList->GetNext(pos);
		if (IsFillCut())
		{
			if (bDetail)
				PostToSheet(2, 0);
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
			SetCell(r, c++, w->GetStrGirder(nFirstGirder), kCellCenter);
			SetCell(r, c++, w->GetStrSplice(nFirstSplice), kCellCenter);
			SetCell(r, c++, w->GetStrEleName(), kCellLeft);
			SetCell(r, c++, w->GetStrSubEleName(), kCellLeft);
			SetCell(r, c++, w->m_strBasicSection, kCellLeft);
			SetCell(r, c++, w->m_strSectionMark, kCellLeft);
			SetPieceCells(r, c, *w);
			SetWeldCells(r, c, *w);
			SetCell(r, c++, w->GetStrEleConnectName(), kCellRight);
			SetCell(r, c++, w->GetStrSubEleConnectName(), kCellRight);
			SetCell(r, c++, steelrol::FixedText(w->m_dConnectThick, 0), kCellRight);
			SetCell(r, c++, w->m_strRefDrawing, kCellLeft);
			SetCell(r, c++, w->m_strUsage, kCellLeft);
			SetCell(r, c++, w->m_strDaeMark, kCellRight);
			SetCell(r, c++, w->m_strJungMark, kCellRight);
			for (long n : {w->m_nNumEle, w->m_nNumAssem, w->m_nNumJung, w->m_nNumDae, w->m_nNumBasicSection,
					 w->m_nNumSection, w->m_nNumKind})
				SetCell(r, c++, Num(n), kCellRight);
			break;
		case 0x2:
		case 0x4:
			if (m_nKind == 0x2)
			{
				SetCell(r, c++, w->m_strDaeMark, kCellLeft);
				SetCell(r, c++, w->m_strJungMark, kCellLeft);
			}
			SetPieceCells(r, c, *w);
			SetWeldCells(r, c, *w);
			break;
		case 0x8:
			SetCell(r, c++, w->m_strSoMark, kCellLeft);
			SetWeldCells(r, c, *w);
			break;
		case 0x10:
			SetWeldKindCells(r, c, *w);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldLength, 1, 7), kCellCenter);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldThick, 1, 4), kCellCenter);
			SetCell(r, c++, w->GetStrEleName(), kCellCenter);
			SetCell(r, c++, w->GetStrSubEleName(), kCellCenter);
			break;
		case 0x20:
			SetWeldKindCells(r, c, *w);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldThick, 1, 4), kCellCenter);
			SetCell(r, c++, steelrol::FixedText(w->m_dWeldLength, 1, 10), kCellCenter);
			break;
		default: break;
		}
		pPrev = w;
		if (bDetail)
		{
			++nDone;
			PostFillStep(nDone, nCount, nPosted);
		}
	}
	if (bDetail)
	{
		subTotal(dSub);
		const long r = AppendRow();
		SetCell(r, 13, "총길이", kCellRight);
		SetCell(r, 14, steelrol::FixedText(dTotal, 0, 5), kCellRight);
		PostToSheet(2, 0);
	}
	CString s;
	s.Format("총레코드 수 : %ld", nCount);
	SetLockedText(m_strSummary, s);
}

// ---- the sheet ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWeldOutSheet, CQuantityOutSheet)
ON_MESSAGE(CWeldOutSheet::kMsgProgress, &CWeldOutSheet::OnProgress)
END_MESSAGE_MAP()

CWeldOutSheet::CWeldOutSheet() : CQuantityOutSheet({"용접수량 집계표", "_용접", "_용접집계표", kWeldFilter})
{
	m_pNoteLabel = &m_stcSummary;
	for (const PageKind& k : kWeldKindRows)
		m_pages.push_back(new CWeldOutAssembly(this, k.nKind, k.szTitle));
}

CWeldOutSheet::~CWeldOutSheet() { ClosePages(); }

CWeldStandard* CWeldOutSheet::GetCreator() const { return m_pDataManage ? m_pDataManage->GetWeldStandard() : nullptr; }

CWeldOutAssembly* CWeldOutSheet::GetKindPage(long nKind) const
{
	return static_cast<CWeldOutAssembly*>(FindKindPage(nKind));
}

BOOL CWeldOutSheet::Create(CWnd* pParentWnd, long nTableFlag, long nDimType, long nShowMark)
{
	m_nTableFlag = nTableFlag;
	m_DimType = nDimType;
	m_nShowMark = nShowMark;
	return CreateWithPages(pParentWnd, m_pages);
}

CQuantityRun* CWeldOutSheet::QuantityRun() const { return GetCreator(); }
