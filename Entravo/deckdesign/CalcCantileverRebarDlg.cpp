#include "Entravo/deckdesign/CalcCantileverRebarDlg.h"

#include "Entravo/deckdesign/DeckPath.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "common/text/NumberText.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cmath>
#include <cstdlib>

namespace deck_rebar_text
{
const char kCalcCantileverRebarCaption[] = "바닥판철근량검토";
const char* const kDia[8] = {"13", "16", "19", "22", "25", "29", "32", "35"};
const char kTitleLeft[] = "< 좌측 캔틸레버부 >";
const char kTitleRight[] = "< 우측 캔틸레버부 >";
const char kTitleCentre[] = "< 중앙부 >";
const char kTitleSupport[] = "< 중간지점부 >";
constexpr COLORREF kLockedBk = RGB(255, 255, 200);
constexpr COLORREF kOpenBk = RGB(255, 255, 255);
const char kBadSpacingMsg[] = "간격은 0보다 큰 숫자로 입력하세요.";

// A spacing typed into the grid: one number above 0.
BOOL ParseSpacing(const CString& s, double& d)
{
	return ParseWholeNumber(s, d) && d > 0.0;
}
enum { kColPart = 0, kColKind = 1, kColSpacing = 2, kColDia1 = 3, kColDia2 = 4, kColVerdict = 5 };

using Row = CCalcCantileverRebarDlg::RowInfo;
}  // namespace deck_rebar_text
using namespace deck_rebar_text;
namespace dr = deck_record;

BEGIN_MESSAGE_MAP(CCalcCantileverRebarDlg, CGeneralBaseDlg)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CCalcCantileverRebarDlg::OnSelChangedGridRebar)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CCalcCantileverRebarDlg::OnTabChanged)
END_MESSAGE_MAP()

CCalcCantileverRebarDlg::CCalcCantileverRebarDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, kCalcCantileverRebarCaption, 520, 260,
	                        {{IDC_TAB, "SysTabControl32", "", 0, 0, 250, 14, 0},
	                         {IDC_RICHEDIT, "RICHEDIT", "", 0, 15, 250, 245, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
	                         {IDC_STATIC_REBAR, "STATIC", "< 철근제원 >", 255, 0, 265, 12, 0},
	                         {IDC_GRID, "MFCGridCtrl", "", 255, 14, 265, 246, WS_TABSTOP}});
}

void CCalcCantileverRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_Control(pDX, IDC_RICHEDIT, m_richEdit);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

// ---- look-ups ---------------------------------------------------------------------------

CCalcFloor* CCalcCantileverRebarDlg::CalcFloor() const
{
	return m_pStd != nullptr && m_pStd->GetCalcStd() != nullptr ? m_pStd->GetCalcStd()->GetCalcFloor() : nullptr;
}

BOOL CCalcCantileverRebarDlg::IsEmpirical() const
{
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	const CGlobarOption* pOpt = pData != nullptr ? pData->GetOwnGlobalOption() : nullptr;
	return pOpt != nullptr && pOpt->GetSlabCentDesignMethod() == 1;
}

BOOL CCalcCantileverRebarDlg::IsMultiSpan() const
{
	const CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	return pBridge != nullptr && pBridge->m_nQtyJigan > 1;
}

CString CCalcCantileverRebarDlg::GetDiaText(long nIndex)
{
	return nIndex >= 0 && nIndex < 8 ? CString(kDia[nIndex]) : CString();
}

long CCalcCantileverRebarDlg::GetDiaIndex(const CString& szDia)
{
	for (long i = 0; i < 8; ++i)
		if (szDia == kDia[i])
			return i;
	return -1;
}

BOOL CCalcCantileverRebarDlg::IsSupportOk(double dUr, double dBarArea, double dReqAs)
{
	// The report and the check list pass a ratio of exactly 0.0045, judged
	// as they print it (4 decimals), so the grid does too: the two never
	// disagree beside each other.
	return deck_record::PerimeterRatioPasses(dUr) && dBarArea > dReqAs;
}

CString CCalcCantileverRebarDlg::BarText(long nIndex) const
{
	const CString sz = GetDiaText(nIndex);
	return sz.IsEmpty() ? sz : m_strBarMark + sz;
}

CString CCalcCantileverRebarDlg::CellDia(int nRow, int nCol) const
{
	const CString szCell = m_Grid.GetTextMatrix(nRow, nCol);
	for (long i = 0; i < 8; ++i)
		if (szCell == m_strBarMark + kDia[i])
			return kDia[i];
	return CString();
}

std::vector<CString> CCalcCantileverRebarDlg::GetTabTitles() const
{
	std::vector<CString> tabs{kTabLeft, kTabRight};
	if (!IsEmpirical())
		tabs.push_back(kTabStrength);
	else
	{
		CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
		CCalcGeneral general(pData);
		if (pData == nullptr || !general.CheckExperienceDesign(1) || !general.CheckExperienceDesign(0))
			tabs.push_back(kTabStrength);
		tabs.push_back(kTabEmpirical);
	}
	if (IsMultiSpan())
		tabs.push_back(kTabSupport);
	return tabs;
}

CString CCalcCantileverRebarDlg::GetCurTabTitle() const
{
	if (m_ctlTab.GetSafeHwnd() == nullptr || m_ctlTab.GetCurSel() < 0)
		return kTabLeft;
	return m_ctlTab.GetItemText(m_ctlTab.GetCurSel());
}

long CCalcCantileverRebarDlg::FindTab(const CString& szTitle) const
{
	for (int i = 0; m_ctlTab.GetSafeHwnd() != nullptr && i < m_ctlTab.GetItemCount(); ++i)
		if (m_ctlTab.GetItemText(i) == szTitle)
			return i;
	return -1;
}

long CCalcCantileverRebarDlg::GetCurRegion() const
{
	const CString szTab = GetCurTabTitle();
	if (szTab.Find("좌") >= 0)
		return 0;
	if (szTab.Find("우") >= 0)
		return 1;
	return 2;
}

// ---- step operations --------------------------------------------------------------------

BOOL CCalcCantileverRebarDlg::IsValid() { return deck_path::RebarStepValid(this); }

void CCalcCantileverRebarDlg::OnPreInitDialog()
{
	SetResize(IDC_RICHEDIT, 0, 0, 1, 1);
	SetResize(IDC_TAB, 0, 0, 1, 0);
	SetResize(IDC_STATIC_REBAR, 1, 0, 1, 0);
	SetResize(IDC_GRID, 1, 0, 1, 1);
	if (CCalcData* pCalc = CalcData())
		m_strBarMark = dr::BarGrade(pCalc);
	m_ctlTab.DeleteAllItems();
	const std::vector<CString> tabs = GetTabTitles();
	for (size_t i = 0; i < tabs.size(); ++i)
		m_ctlTab.InsertItem((int)i, tabs[i]);
	m_ctlTab.SetCurSel(0);
	if (CCalcFloor* pFloor = CalcFloor())
	{
		pFloor->SetDesignLoads();
		// The grid shows the verdicts of every region beside the selected
		// one: each is checked against this visit's loads, so that no cell
		// reads "O.K" from bars checked under loads that have since changed.
		// The central slab in the order the check list takes: strength, then
		// the empirical design over the same records.
		for (long n = 0; n < 3; ++n)
			pFloor->SetCantileverRebar(n, 0);
		if (IsEmpirical())
			pFloor->SetCantileverRebar(2, 1);
	}
	SetGridRebar();
}

void CCalcCantileverRebarDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	// The step has no preview: the view is left empty.
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

BOOL CCalcCantileverRebarDlg::PreTranslateMessage(MSG* pMsg)
{
	if (m_Grid.GetSafeHwnd() != nullptr && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK))
	{
		const CCellID cell = m_Grid.GetFocusCell();
		if (m_Grid.GetCellType(cell.row, cell.col) == GVET_LIST)
		{
			CStringArray arr;
			for (const char* sz : kDia)
				arr.Add(m_strBarMark + sz);
			m_Grid.SetComboString(arr);
		}
	}
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// ---- the grid ---------------------------------------------------------------------------

void CCalcCantileverRebarDlg::SetGridRebar()
{
	const BOOL bEmp = IsEmpirical();
	const BOOL bMulti = IsMultiSpan();
	m_rows.clear();
	auto title = [&] { m_rows.push_back({kRowNone, 0, TRUE}); };
	auto data = [&](RowData d, long n) { m_rows.push_back({d, n, FALSE}); };
	for (long n = 0; n < 2; ++n)
	{
		title();
		title();
		data(kRowMainGen, n);
		data(kRowDistGen, n);
		data(kRowMainEnd, n);
		data(kRowDistEnd, n);
	}
	title();
	title();
	if (bEmp)
	{
		data(kRowTopMain, 2);
		data(kRowMainGen, 2);
		data(kRowTopDist, 2);
		data(kRowDistGen, 2);
	}
	else
	{
		data(kRowMainGen, 2);
		data(kRowDistGen, 2);
	}
	data(kRowMainEnd, 2);
	data(kRowDistEnd, 2);
	if (bMulti)
	{
		title();
		title();
		data(kRowSupTop, 2);
		data(kRowSupBottom, 2);
	}

	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	g.SetRowCount((int)m_rows.size());
	g.SetColumnCount(6);
	g.SetFixedRowCount(0);
	g.SetFixedColumnCount(0);
	SetTableGridLook(g, TRUE);
	g.EnableReturnPass(TRUE);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(47);
	g.SetColumnWidth(1, 80);
	g.SetColumnWidth(2, 37);
	g.SetColumnWidth(5, 37);

	auto regionTitle = [&](int r, const char* sz) {
		g.SetTextMatrix(r, 0, sz);
		g.SetMergeCol(r, 0, 5);
		g.SetTextMatrix(r + 1, 0, "배근위치");
		g.SetMergeCol(r + 1, 0, 1);
		g.SetTextMatrix(r + 1, 2, "간격");
		g.SetTextMatrix(r + 1, 3, "① 직경");
		g.SetTextMatrix(r + 1, 4, "② 직경");
		g.SetTextMatrix(r + 1, 5, "판정");
	};
	auto pair = [&](int r, const char* szPart, const char* szMain, const char* szDist) {
		g.SetTextMatrix(r, 0, szPart);
		g.SetMergeRow(r, r + 1, 0);
		g.SetTextMatrix(r, 1, szMain);
		g.SetTextMatrix(r + 1, 1, szDist);
	};
	regionTitle(0, kTitleLeft);
	pair(2, "일반부", "주철근", "배력철근");
	pair(4, "단부", "주철근", "배력철근");
	regionTitle(6, kTitleRight);
	pair(8, "일반부", "주철근", "배력철근");
	pair(10, "단부", "주철근", "배력철근");
	regionTitle(12, kTitleCentre);
	int r = 14;
	if (bEmp)
	{
		g.SetTextMatrix(r, 0, "일반부");
		g.SetMergeRow(r, r + 3, 0);
		const char* const kinds[4] = {"주철근상면", "주철근하면", "배력철근상면", "배력철근하면"};
		for (int i = 0; i < 4; ++i)
			g.SetTextMatrix(r + i, 1, kinds[i]);
		r += 4;
	}
	else
	{
		pair(r, "일반부", "주철근", "배력철근");
		r += 2;
	}
	pair(r, "단부", "주철근", "배력철근");
	r += 2;
	if (bMulti)
	{
		regionTitle(r, kTitleSupport);
		g.SetTextMatrix(r + 2, 0, "상면철근");
		g.SetMergeCol(r + 2, 0, 1);
		g.SetTextMatrix(r + 3, 0, "하면철근");
		g.SetMergeCol(r + 3, 0, 1);
		g.SetMergeRow(r + 2, r + 3, kColVerdict);
	}

	for (int i = 0; i < (int)m_rows.size(); ++i)
	{
		const Row& row = m_rows[(size_t)i];
		if (row.bTitle)
		{
			for (int c = 0; c < 6; ++c)
				g.SetCellFixType(i, c, GVFT_LABEL);
			continue;
		}
		g.SetCellFixType(i, kColPart, GVFT_LABEL);
		g.SetCellFixType(i, kColKind, GVFT_LABEL);
		g.SetCellType(i, kColDia1, GVET_LIST);
		const BOOL bTwoSizes = row.data == kRowMainGen || row.data == kRowMainEnd || row.data == kRowTopMain;
		if (bTwoSizes)
			g.SetCellType(i, kColDia2, GVET_LIST);
		else
			g.SetTextMatrix(i, kColDia2, "-");
	}
	SetGridEditable();
}

void CCalcCantileverRebarDlg::SetGridEditable()
{
	CGridCtrl& g = m_Grid;
	for (int r = 0; r < g.GetRowCount(); ++r)
		for (int c = 0; c < g.GetColumnCount(); ++c)
			if (!g.IsCellFixed(r, c))
			{
				g.SetItemBkColour(r, c, kLockedBk);
				g.SetItemState(r, c, GVIS_READONLY);
			}
	const CString szTab = GetCurTabTitle();
	if (m_ctlTab.GetSafeHwnd() != nullptr && m_ctlTab.GetCurSel() == 2 && m_ctlTab.GetItemCount() == 5)
		return;
	const char* szTitle = kTitleCentre;
	int nRows = IsEmpirical() ? 6 : 4;
	if (szTab == kTabLeft || szTab == kTabRight)
	{
		szTitle = szTab == kTabLeft ? kTitleLeft : kTitleRight;
		nRows = 4;
	}
	else if (szTab == kTabSupport)
	{
		szTitle = kTitleSupport;
		nRows = 2;
	}
	for (int r = 0; r < g.GetRowCount(); ++r)
	{
		if (g.GetTextMatrix(r, 0) != szTitle)
			continue;
		for (int d = r + 2; d < r + 2 + nRows && d < g.GetRowCount(); ++d)
		{
			for (int c = kColSpacing; c <= kColVerdict; ++c)
				g.SetItemBkColour(d, c, kOpenBk);
			for (int c = kColSpacing; c <= kColDia2; ++c)
				g.SetItemState(d, c, GVIS_MODIFIED);
		}
		break;
	}
}

namespace deck_rebar_text
{
// Where the values of a data row live in the calculation data: its spacing,
// the size index and name of its one or two bar sets, the size as a number
// (support bars only), and the check verdict (none on the support rows).
struct RowFields
{
	double* pSpacing = nullptr;
	int* pIndex[2] = {nullptr, nullptr};
	CString* pName[2] = {nullptr, nullptr};
	double* pSize = nullptr;
	BOOL bVerdict = FALSE;
	double dOk = 0.0;
};

RowFields FieldsOfRow(CCalcData* p, CCalcCantileverRebarDlg::RowData data, long n)
{
	using D = CCalcCantileverRebarDlg;
	RowFields r;
	auto sets = [&](int nSet1, int nSet2, double& dSpacing, double dOk) {
		r.pSpacing = &dSpacing;
		r.pIndex[0] = &dr::BarIndex(p, n, nSet1);
		r.pName[0] = &dr::BarText(p, n, nSet1);
		if (nSet2 >= 0)
		{
			r.pIndex[1] = &dr::BarIndex(p, n, nSet2);
			r.pName[1] = &dr::BarText(p, n, nSet2);
		}
		r.bVerdict = TRUE;
		r.dOk = dOk;
	};
	_CALC_PART_DATA& part = p->m_PartData[n];
	switch (data)
	{
	case D::kRowMainGen: sets(dr::kMainGen1, dr::kMainGen2, dr::MainSpacing(p, n), dr::OkMain(p, n)); break;
	case D::kRowDistGen: sets(dr::kDistGen, -1, dr::DistSpacing(p, n), dr::OkDist(p, n)); break;
	case D::kRowMainEnd: sets(dr::kMainEnd1, dr::kMainEnd2, dr::EndMainSpacing(p, n), dr::OkEndMain(p, n)); break;
	case D::kRowDistEnd: sets(dr::kDistEnd, -1, dr::EndDistSpacing(p, n), dr::OkEndDist(p, n)); break;
	case D::kRowTopMain:
		r.pSpacing = &part.m_dEmp5[0];
		r.pIndex[0] = &part.m_nEmp[0];
		r.pName[0] = &part.m_sEmp[0];
		r.pIndex[1] = &part.m_nEmp[1];
		r.pName[1] = &part.m_sEmp[1];
		r.bVerdict = TRUE;
		r.dOk = dr::OkJijumMain(p);
		break;
	case D::kRowTopDist:
		r.pSpacing = &part.m_dEmp9[0];
		r.pIndex[0] = &part.m_nEmpInt;
		r.pName[0] = &part.m_sEmpText;
		r.bVerdict = TRUE;
		r.dOk = dr::OkJijumDist(p);
		break;
	case D::kRowSupTop:
	case D::kRowSupBottom:
	{
		const int i = data == D::kRowSupTop ? 0 : 1;
		r.pSpacing = &dr::ISupSpacing(p, i);
		r.pIndex[0] = &dr::ISupIndex(p, i);
		r.pName[0] = &dr::ISupText(p, i);
		r.pSize = &dr::ISupSize(p, i);
		break;
	}
	default: break;
	}
	return r;
}
}  // namespace deck_rebar_text

void CCalcCantileverRebarDlg::FillRow(int nRow)
{
	CCalcData* p = CalcData();
	const Row& row = m_rows[(size_t)nRow];
	if (p == nullptr || row.bTitle)
		return;
	const RowFields f = FieldsOfRow(p, row.data, row.nRecord);
	if (f.pSpacing == nullptr)
		return;
	m_Grid.SetTextMatrixFormat(nRow, kColSpacing, "%.0f", *f.pSpacing);
	m_Grid.SetTextMatrix(nRow, kColDia1, BarText(*f.pIndex[0]));
	if (m_Grid.GetCellType(nRow, kColDia2) == GVET_LIST)
		m_Grid.SetTextMatrix(nRow, kColDia2, BarText(f.pIndex[1] != nullptr ? *f.pIndex[1] : -1));
	if (f.bVerdict)
		m_Grid.SetTextMatrix(nRow, kColVerdict, CString(f.dOk != 0.0 ? "O.K" : "N.G"));
}

void CCalcCantileverRebarDlg::SaveRow(int nRow)
{
	CCalcData* p = CalcData();
	const Row& row = m_rows[(size_t)nRow];
	if (p == nullptr || row.bTitle)
		return;
	// A spacing is a length above 0 (the check divides by it): any other
	// text keeps the stored spacing and the save says so once.
	double dSpacing = 0.0;
	const BOOL bSpacing = ParseSpacing(m_Grid.GetTextMatrix(nRow, kColSpacing), dSpacing);
	if (!bSpacing)
		m_bBadSpacing = TRUE;
	const RowFields f = FieldsOfRow(p, row.data, row.nRecord);
	if (f.pSpacing == nullptr)
		return;
	if (bSpacing)
		*f.pSpacing = dSpacing;
	for (int k = 0; k < 2; ++k)
		if (f.pName[k] != nullptr)
		{
			const CString sz = CellDia(nRow, k == 0 ? kColDia1 : kColDia2);
			*f.pName[k] = sz;
			*f.pIndex[k] = (int)GetDiaIndex(sz);
		}
	if (f.pSize != nullptr)
		*f.pSize = f.pName[0]->IsEmpty() ? 0.0 : std::atof((LPCTSTR)*f.pName[0]);
}

// ---- data -------------------------------------------------------------------------------

void CCalcCantileverRebarDlg::SetDataInit()
{
	const long nRegion = GetCurRegion();
	if (CCalcFloor* pFloor = CalcFloor())
	{
		// The strength tab shows the strength check (φMn against Mu) of the
		// central slab: the empirical design writes its own verdicts (bar
		// areas against 0.4 % and 0.3 % of the concrete) over the same
		// records, so it runs only for the empirical tab, after the strength
		// check as the check list and the crack check run them.
		pFloor->SetCantileverRebar(nRegion, 0);
		if (nRegion == 2 && GetCurTabTitle() == kTabEmpirical)
			pFloor->SetCantileverRebar(2, 1);
	}
	if (m_richEdit.GetSafeHwnd() != nullptr)
	{
		m_richEdit.SetSel(0, -1);
		m_richEdit.ReplaceSel("");
		m_richEdit.SetReadOnly(TRUE);
	}
	for (int r = 0; r < (int)m_rows.size() && r < m_Grid.GetRowCount(); ++r)
		FillRow(r);

	for (int r = 0; r < (int)m_rows.size() && r < m_Grid.GetRowCount(); ++r)
		if (m_rows[(size_t)r].data == kRowSupTop && m_pStd != nullptr)
		{
			CCalcFloor floor(m_pStd->GetDataManage());
			CCalcFloor::DeckMap map;
			map.InitHashTable(10);
			floor.CalcCantileverInnerPositionCheck(map);
			double dUr = 0.0, dArea = 0.0, dReq = 0.0;
			map.Lookup("Ur", dUr);
			map.Lookup("Bar_Area", dArea);
			map.Lookup("Req_As", dReq);
			m_Grid.SetTextMatrix(r, kColVerdict, IsSupportOk(dUr, dArea, dReq) ? "O.K" : "N.G");
		}

	if (m_richEdit.GetSafeHwnd() != nullptr && m_pStd != nullptr)
	{
		CPlateStressOut out(m_pStd);
		const CString szTab = GetCurTabTitle();
		if (szTab == kTabStrength)
			out.Output_RebarQtyCheck(2, m_richEdit, 0);
		else if (szTab == kTabEmpirical)
			out.Output_RebarQtyCheck(2, m_richEdit, 1);
		else if (szTab == kTabLeft)
			out.Output_RebarQtyCheck(0, m_richEdit, 0);
		else if (szTab == kTabRight)
			out.Output_RebarQtyCheck(1, m_richEdit, 0);
		else if (szTab == kTabSupport)
			out.Output_InnerFloor(m_richEdit);
		m_richEdit.ScrollToTop();
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CCalcCantileverRebarDlg::SetDataSave()
{
	m_bBadSpacing = FALSE;
	for (int r = 0; r < (int)m_rows.size() && r < m_Grid.GetRowCount(); ++r)
		SaveRow(r);
	if (m_bBadSpacing)
		AfxMessageBox(kBadSpacingMsg, MB_OK | MB_ICONSTOP);
}

void CCalcCantileverRebarDlg::SetRegionDefault(long n)
{
	CCalcData* p = CalcData();
	if (p == nullptr)
		return;
	auto bar = [&](int nSet, const char* sz) {
		dr::BarText(p, n, nSet) = sz;
		dr::BarIndex(p, n, nSet) = (int)GetDiaIndex(sz);
	};
	dr::MainSpacing(p, n) = 250.0;
	bar(dr::kMainGen1, "19");
	bar(dr::kMainGen2, "19");
	dr::DistSpacing(p, n) = 125.0;
	bar(dr::kDistGen, "22");
	dr::EndMainSpacing(p, n) = 250.0;
	bar(dr::kMainEnd1, "16");
	bar(dr::kMainEnd2, "16");
	dr::EndDistSpacing(p, n) = 125.0;
	bar(dr::kDistEnd, "19");
	if (CCalcFloor* pFloor = CalcFloor())
		pFloor->SetCantileverRebar(n, 0);
}

void CCalcCantileverRebarDlg::SetSupportDefault()
{
	CCalcData* p = CalcData();
	if (p == nullptr)
		return;
	for (int i = 0; i < 2; ++i)
	{
		dr::ISupText(p, i) = "25";
		dr::ISupIndex(p, i) = (int)GetDiaIndex("25");
		dr::ISupSize(p, i) = 25.0;
		dr::ISupSpacing(p, i) = 125.0;
	}
	if (CCalcFloor* pFloor = CalcFloor())
		pFloor->SetInnerJijumRebar();
}

void CCalcCantileverRebarDlg::SetDataDefault()
{
	CCalcData* p = CalcData();
	if (p == nullptr)
		return;
	const BOOL bFirst = !IsUsedFlag();
	// The region of the selected tab goes by its title, not its place: with
	// a side failing the empirical check the strength tab comes before the
	// empirical one, and the support tab is the fifth, not the fourth.
	const CString szTab = GetCurTabTitle();
	const BOOL bSupportTab = szTab == kTabSupport;
	if (bFirst)
	{
		for (long n = 0; n < 3; ++n)
			SetRegionDefault(n);
	}
	else if (!bSupportTab)
		SetRegionDefault(GetCurRegion());
	if (IsEmpirical())
	{
		_CALC_PART_DATA& part = p->m_PartData[2];
		dr::MainSpacing(p, 2) = 250.0;
		dr::BarText(p, 2, dr::kMainGen1) = "19";
		dr::BarIndex(p, 2, dr::kMainGen1) = 2;
		dr::BarText(p, 2, dr::kMainGen2) = "19";
		dr::BarIndex(p, 2, dr::kMainGen2) = 2;
		dr::DistSpacing(p, 2) = 125.0;
		dr::BarText(p, 2, dr::kDistGen) = "19";
		dr::BarIndex(p, 2, dr::kDistGen) = 2;
		part.m_sEmp[0] = part.m_sEmp[1] = "19";
		part.m_nEmp[0] = part.m_nEmp[1] = 2;
		part.m_dEmp5[0] = 250.0;
		part.m_sEmpText = "19";
		part.m_nEmpInt = 2;
		part.m_dEmp9[0] = 125.0;
		if (CCalcFloor* pFloor = CalcFloor())
		{
			pFloor->SetCantileverRebar(2, 0);
			pFloor->SetCantileverRebar(2, 1);
		}
	}
	if ((bFirst || bSupportTab) && IsMultiSpan())
		SetSupportDefault();
	if (m_Grid.GetSafeHwnd() != nullptr)
		SetGridRebar();
}

// ---- notifications ----------------------------------------------------------------------

void CCalcCantileverRebarDlg::RecomputeCurTab()
{
	CCalcFloor* pFloor = CalcFloor();
	if (pFloor == nullptr)
		return;
	const CString szTab = GetCurTabTitle();
	if (szTab == kTabLeft)
		pFloor->SetCantileverRebar(0, 0);
	else if (szTab == kTabRight)
		pFloor->SetCantileverRebar(1, 0);
	else if (szTab == kTabStrength)
		pFloor->SetCantileverRebar(2, 0);
	else if (szTab == kTabEmpirical)
		pFloor->SetCantileverRebar(2, 1);
	else if (szTab == kTabSupport)
		pFloor->SetInnerJijumRebar();
}

void CCalcCantileverRebarDlg::OnCellChangedData(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	SetDataSave();
	RecomputeCurTab();
	SetDataInit();
}

void CCalcCantileverRebarDlg::OnSelChangedGridRebar(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const int nRow = m_Grid.GetFocusCell().row;
	if (nRow < 0 || nRow >= (int)m_rows.size())
		return;
	// The region of the row is that of the nearest region title above it.
	CString szTitle;
	for (int r = nRow; r >= 0 && szTitle.IsEmpty(); --r)
	{
		const CString sz = m_Grid.GetTextMatrix(r, 0);
		if (m_rows[(size_t)r].bTitle && sz.Left(1) == "<")
			szTitle = sz;
	}
	CString szTab;
	if (szTitle == kTitleLeft)
		szTab = kTabLeft;
	else if (szTitle == kTitleRight)
		szTab = kTabRight;
	else if (szTitle == kTitleCentre)
		szTab = IsEmpirical() ? kTabEmpirical : kTabStrength;
	else if (szTitle == kTitleSupport)
		szTab = kTabSupport;
	const long nTab = FindTab(szTab);
	if (nTab < 0 || nTab == m_ctlTab.GetCurSel())
		return;
	m_ctlTab.SetCurSel(nTab);
	SetGridEditable();
	SetDataInit();
}

LRESULT CCalcCantileverRebarDlg::OnTabChanged(WPARAM, LPARAM)
{
	SetGridRebar();
	SetDataInit();
	return 0;
}
