#include "Entravo/detail/DetHStiffJewonDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/detail/HStiffOptions.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawJong.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace HStiffStepLayout
{
const char* const kHSCaption = "수평보강재 제원 상세";
const char* const kHSRowNames[CDetHStiffJewonDlg::kRowsPerGirder] = {"간격    ", "설치위치", "상부단수",
                                                                      "하부단수", " W      ", " T      "};
const char* const kHSSides[3] = {"좌측", "우측", "양측"};
const char* const kHSBadOffset = "오프셋적용간격은 0 ~ 255 mm 사이의 정수로 입력하십시오.";
const char* const kHSBadValue = "음수는 입력할 수 없습니다.";
const char* const kHSBadLength = "최소길이, 잭업 최소거리와 상부 보강재 높이는 0 이상의 숫자로 입력하십시오.";

// A length typed into an option edit: a number of 0 or more, spaces
// around it allowed.
bool ParseLength(const CString& sText, double& dValue)
{
	CString s = sText;
	s.Trim();
	if (s.IsEmpty())
		return false;
	char* pEnd = nullptr;
	const double d = std::strtod((LPCTSTR)s, &pEnd);
	if (pEnd == nullptr || *pEnd != '\0' || !std::isfinite(d) || d < 0.0)
		return false;
	dValue = d;
	return true;
}
// Fallback values of a girder without panel records: upper, lower, W, T.
constexpr double kHSFallback[4] = {1.0, 2.0, 150.0, 12.0};
// Defaults: one lower row up to this support height (mm), two above.
constexpr double kHSTwoLowerRowsAbove = 2500.0;
constexpr double kHSDefaultW = 150.0, kHSDefaultT = 12.0;
constexpr double kHSDefaultOffset = 50.0, kHSDefaultMinLength = 130.0;
constexpr long kHSMaxRows = 3;
constexpr int kHSColWidth = 60, kHSTitleWidth = 100, kHSRowHeight = 20;
}  // namespace HStiffStepLayout
using namespace HStiffStepLayout;

BEGIN_MESSAGE_MAP(CDetHStiffJewonDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_BUTTON_NEXT, &CDetHStiffJewonDlg::OnButtonNext)
ON_BN_CLICKED(IDC_BUTTON_PREV, &CDetHStiffJewonDlg::OnButtonPrev)
ON_BN_CLICKED(IDC_BUTTON_APPLY, &CDetHStiffJewonDlg::OnButtonApply)
ON_BN_CLICKED(IDC_BUTTON_RECOMMEND, &CDetHStiffJewonDlg::OnButtonRecommend)
ON_BN_CLICKED(IDC_RADIO_TAPER_STRAIGHT, &CDetHStiffJewonDlg::OnTaper)
ON_BN_CLICKED(IDC_RADIO_TAPER_DEFAULT, &CDetHStiffJewonDlg::OnTaper)
ON_BN_CLICKED(IDC_CHECK_ROUNDING, &CDetHStiffJewonDlg::OnCheckRounding)
ON_BN_CLICKED(IDC_RADIO_UNIT_5, &CDetHStiffJewonDlg::OnRadioUnit)
ON_BN_CLICKED(IDC_RADIO_UNIT_10, &CDetHStiffJewonDlg::OnRadioUnit)
ON_BN_CLICKED(IDC_CHECK_FIXED_UPPER, &CDetHStiffJewonDlg::OnCheckFixedUpper)
ON_BN_CLICKED(IDC_CHECK_SAME_SEGMENTS, &CDetHStiffJewonDlg::OnCheckSameSegments)
ON_BN_CLICKED(IDC_RADIO_BASE_GIRDER, &CDetHStiffJewonDlg::OnChangeMeasureBase)
ON_BN_CLICKED(IDC_RADIO_BASE_LINE, &CDetHStiffJewonDlg::OnChangeMeasureBase)
ON_BN_CLICKED(IDC_BUTTON_SYMMETRY, &CDetHStiffJewonDlg::OnButtonSymmetry)
ON_BN_CLICKED(IDC_BUTTON_MOVE_LEFT, &CDetHStiffJewonDlg::OnButtonMoveLeft)
ON_BN_CLICKED(IDC_BUTTON_MOVE_RIGHT, &CDetHStiffJewonDlg::OnButtonMoveRight)
ON_BN_CLICKED(IDC_BUTTON_MIN_LENGTH, &CDetHStiffJewonDlg::OnButtonMinLength)
ON_EN_CHANGE(IDC_EDIT_OFFSET, &CDetHStiffJewonDlg::OnChangeOffset)
ON_EN_CHANGE(IDC_EDIT_BASE_DISTANCE, &CDetHStiffJewonDlg::OnChangeMeasureBase)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDetHStiffJewonDlg::OnCellChangedData)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID, &CDetHStiffJewonDlg::OnGridInsertCol)
ON_NOTIFY(GVN_COLUMN_DELETING, IDC_GRID, &CDetHStiffJewonDlg::OnGridBeforeDeleteCol)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID, &CDetHStiffJewonDlg::OnGridAfterDeleteCol)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID, &CDetHStiffJewonDlg::OnGridFocusChanged)
END_MESSAGE_MAP()

CDetHStiffJewonDlg::CDetHStiffJewonDlg() : CGeneralBaseDlg(IDD)
{
	constexpr int x = 324;
	AfxRegisterTemplateOnce(IDD, kHSCaption, 475, 183, WithDetailStepButtons({
	    {IDC_GRID, "MFCGridCtrl", "", 2, 2, 318, 132, WS_TABSTOP},
	    {13270, "GROUPBOX", "단부지점부 테이퍼부", x, 0, 149, 22, 0},
	    {IDC_RADIO_TAPER_STRAIGHT, "AUTORADIOBUTTON", "직선처리", x + 5, 9, 45, 10, WS_TABSTOP | WS_GROUP},
	    {IDC_RADIO_TAPER_DEFAULT, "AUTORADIOBUTTON", "기본값 적용", x + 60, 9, 60, 10, 0},
	    {IDC_CHECK_ROUNDING, "AUTOCHECKBOX", "치수보정(절사)", x + 2, 26, 70, 10, WS_TABSTOP},
	    {13269, "GROUPBOX", "", x + 73, 22, 76, 16, 0},
	    {IDC_RADIO_UNIT_5, "AUTORADIOBUTTON", "5mm", x + 75, 27, 34, 10, WS_TABSTOP | WS_GROUP},
	    {IDC_RADIO_UNIT_10, "AUTORADIOBUTTON", "10mm", x + 110, 27, 38, 10, 0},
	    {IDC_BUTTON_MIN_LENGTH, "PUSHBUTTON", "최소길이 자동계산", x + 2, 41, 75, 13, WS_TABSTOP},
	    {IDC_EDIT_MIN_LENGTH, "EDITTEXT", "", x + 80, 41, 40, 12, WS_TABSTOP},
	    {13344, "LTEXT", "오프셋적용간격(mm)", x + 2, 58, 75, 8, 0},
	    {IDC_EDIT_OFFSET, "EDITTEXT", "", x + 80, 56, 40, 12, WS_TABSTOP},
	    {13268, "GROUPBOX", "", x, 70, 149, 40, 0},
	    {IDC_CHECK_FIXED_UPPER, "AUTOCHECKBOX", "상부 보강재 일정높이(mm)", x + 5, 75, 110, 10, WS_TABSTOP},
	    {13345, "LTEXT", "1단", x + 5, 91, 12, 8, 0},
	    {IDC_EDIT_FIXED_1, "EDITTEXT", "", x + 18, 89, 26, 12, WS_TABSTOP},
	    {13346, "LTEXT", "2단", x + 50, 91, 12, 8, 0},
	    {IDC_EDIT_FIXED_2, "EDITTEXT", "", x + 63, 89, 26, 12, WS_TABSTOP},
	    {13347, "LTEXT", "3단", x + 95, 91, 12, 8, 0},
	    {IDC_EDIT_FIXED_3, "EDITTEXT", "", x + 108, 89, 26, 12, WS_TABSTOP},
	    {13271, "LTEXT", "잭업 : 잭업 최소거리", x + 2, 116, 78, 8, 0},
	    {IDC_EDIT_JACKUP_MIN, "EDITTEXT", "", x + 80, 114, 40, 12, WS_TABSTOP},
	    {IDC_BUTTON_SYMMETRY, "PUSHBUTTON", "자동대칭", 2, 137, 40, 14, WS_TABSTOP},
	    {IDC_CHECK_SAME_SEGMENTS, "AUTOCHECKBOX", "동일구간동일적용", 45, 139, 80, 10, WS_TABSTOP},
	    {IDC_BUTTON_MOVE_LEFT, "PUSHBUTTON", "<< 좌로이동", 127, 137, 48, 14, WS_TABSTOP},
	    {IDC_BUTTON_MOVE_RIGHT, "PUSHBUTTON", "우로이동 >>", 177, 137, 48, 14, WS_TABSTOP},
	    {IDC_CHECK_JACKUP_CLEAR, "AUTOCHECKBOX", "잭업 : 수직보강재 이격", 228, 139, 98, 10, WS_TABSTOP},
	    {13363, "GROUPBOX", "", 0, 151, 330, 16, 0},
	    {IDC_RADIO_BASE_GIRDER, "AUTORADIOBUTTON", "각 거더중앙 실제길이", 4, 155, 88, 10, WS_TABSTOP | WS_GROUP},
	    {IDC_RADIO_BASE_LINE, "AUTORADIOBUTTON", "선형중심 이격 거리기준", 95, 155, 102, 10, 0},
	    {IDC_EDIT_BASE_DISTANCE, "EDITTEXT", "", 200, 154, 40, 12, WS_TABSTOP},
	}, 168, 14), WS_CHILD, 10);
	// The step opens on the elevation of the girders with their stiffeners.
	SetCurTabNumber(1);
}

CDetHStiffJewonDlg::~CDetHStiffJewonDlg() = default;

CDararIzidurApp* CDetHStiffJewonDlg::Bridge() const
{
	return m_pStd ? m_pStd->GetBridge() : nullptr;
}

void CDetHStiffJewonDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	// The radio pair 13013 / 13012 holds the stored 0 straight, 1 default.
	int nTaperRadio = m_nTaper == 0 ? 0 : 1;
	DDX_Radio(pDX, IDC_RADIO_TAPER_STRAIGHT, nTaperRadio);
	m_nTaper = nTaperRadio;
	DDX_Check(pDX, IDC_CHECK_ROUNDING, m_bRounding);
	DDX_Radio(pDX, IDC_RADIO_UNIT_5, m_nUnit);
	DDX_Check(pDX, IDC_CHECK_FIXED_UPPER, m_bFixedUpper);
	DDX_Check(pDX, IDC_CHECK_JACKUP_CLEAR, m_bJackupClear);
	DDX_Check(pDX, IDC_CHECK_SAME_SEGMENTS, m_bSameSegments);
	DDX_Radio(pDX, IDC_RADIO_BASE_GIRDER, m_nMeasureBase);
	DDX_Text(pDX, IDC_EDIT_MIN_LENGTH, m_sMinLength);
	DDX_Text(pDX, IDC_EDIT_OFFSET, m_sOffset);
	DDX_Text(pDX, IDC_EDIT_FIXED_1, m_sFixed[0]);
	DDX_Text(pDX, IDC_EDIT_FIXED_2, m_sFixed[1]);
	DDX_Text(pDX, IDC_EDIT_FIXED_3, m_sFixed[2]);
	DDX_Text(pDX, IDC_EDIT_JACKUP_MIN, m_sJackupMin);
	DDX_Text(pDX, IDC_EDIT_BASE_DISTANCE, m_sDistance);
}

CString CDetHStiffJewonDlg::GetTabTitle(long nTab)
{
	return nTab == 0 ? "평면도" : "종단면도";
}

BOOL CDetHStiffJewonDlg::OnInitDialog()
{
	// The controls are filled here: their change handlers wait.
	m_bShowing = TRUE;
	CGeneralBaseDlg::OnInitDialog();
	m_bShowing = FALSE;
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	for (UINT nID : {13270u, 13013u, 13012u, 13730u, 13269u, 13010u, 13011u, 13268u, 13724u, 13727u, 13726u, 13725u,
	                 13345u, 13346u, 13347u, 13721u, 13344u, 13722u, 13006u, 13007u, 13271u})
		SetResize((int)nID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	for (UINT nID : {13008u, 13014u, 13005u, 13004u, 13363u, 13728u, 13732u, 13729u, 13723u})
		SetResize((int)nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	EnableOptionControls();
	DrawInputDavaroView(TRUE);
	return TRUE;
}

void CDetHStiffJewonDlg::EnableOptionControls()
{
	if (GetSafeHwnd() == nullptr)
		return;
	for (UINT nID : {IDC_RADIO_UNIT_5, IDC_RADIO_UNIT_10})
		if (CWnd* p = GetDlgItem(nID))
			p->EnableWindow(m_bRounding);
	for (UINT nID : {IDC_EDIT_FIXED_1, IDC_EDIT_FIXED_2, IDC_EDIT_FIXED_3})
		if (CWnd* p = GetDlgItem(nID))
			p->EnableWindow(m_bFixedUpper);
}

CString CDetHStiffJewonDlg::SideText(long nSide)
{
	switch (nSide)
	{
	case 0: return "양측";
	case 1: return "좌측";
	case 2: return "우측";
	default: return "편측";
	}
}

long CDetHStiffJewonDlg::SideOfText(const CString& s)
{
	if (s == "양측")
		return 0;
	if (s == "좌측")
		return 1;
	if (s == "우측")
		return 2;
	return 3;
}

double CDetHStiffJewonDlg::Distance() const
{
	return std::atof((LPCTSTR)m_sDistance);
}

double CDetHStiffJewonDlg::LengthToStation(long nG, double dLen) const
{
	return Bridge()->GetStationByLengthInGrid(0, nG, dLen, m_nMeasureBase, Distance());
}

double CDetHStiffJewonDlg::StationToLength(long nG, double dSta) const
{
	return Bridge()->GetLengthByStationInGrid(0, nG, dSta, m_nMeasureBase, Distance());
}

double CDetHStiffJewonDlg::GetEndStation(int nRow, int nCol) const
{
	const int r = nRow - (nRow - 1) % kRowsPerGirder;
	double dSum = 0.0;
	for (int c = 1; c <= nCol && c < m_Grid.GetColumnCount(); ++c)
		dSum += m_Grid.GetTextMatrixDouble(r, c);
	return LengthToStation((nRow - 1) / kRowsPerGirder, dSum);
}

void CDetHStiffJewonDlg::SetStationToCell(int nRow, int nCol, double dSta)
{
	const int r = nRow - (nRow - 1) % kRowsPerGirder;
	double dSum = 0.0;
	for (int c = 1; c < nCol; ++c)
		dSum += m_Grid.GetTextMatrixDouble(r, c);
	CString s;
	s.Format("%.0f", StationToLength((nRow - 1) / kRowsPerGirder, dSta) - dSum);
	m_Grid.SetTextMatrix(r, nCol, s);
}

long CDetHStiffJewonDlg::GetSegmentCountOfModel() const
{
	CDararIzidurApp* pBridge = Bridge();
	long nMax = 0;
	for (long g = 0; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		const CWebHStiff* pPrev = nullptr;
		long n = 0;
		for (CPlateBasicIndex* p = finder.GetBxFirst(kPanelStart); p != nullptr; p = finder.GetBxNext())
		{
			const CWebHStiff* h = p->GetWebHStiff();
			if (h == nullptr)
				continue;
			const bool bDiff = pPrev == nullptr || h->m_nTotalDansu[0][0] != pPrev->m_nTotalDansu[0][0] ||
			                   h->m_nTotalDansu[1][0] != pPrev->m_nTotalDansu[1][0] ||
			                   h->m_nTotalDansu[0][1] != pPrev->m_nTotalDansu[0][1] ||
			                   h->m_nTotalDansu[1][1] != pPrev->m_nTotalDansu[1][1] ||
			                   h->m_dWidth[0] != pPrev->m_dWidth[0] || h->m_dThick[0] != pPrev->m_dThick[0] ||
			                   h->m_dWidth[1] != pPrev->m_dWidth[1] || h->m_dThick[1] != pPrev->m_dThick[1];
			if (bDiff)
				++n;
			pPrev = h;
		}
		nMax = std::max(nMax, n);
	}
	return nMax;
}

void CDetHStiffJewonDlg::SetGridFrame(int n)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	int nCols = n > 1 ? n : (int)GetSegmentCountOfModel() + 1;
	nCols = std::max(nCols, 2);
	const int nRows = kRowsPerGirder * (int)pBridge->GetGirdersu() + 1;
	// Built anew for the model; for the same shape the texts stay.
	if (n <= 1)
		m_Grid.DeleteAllItems();
	m_Grid.SetRowCount(nRows);
	m_Grid.SetColumnCount(nCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	CGeneralBaseDlg::SetInputGridFlags(m_Grid, TRUE, FALSE);
	m_Grid.SetTextBkColor(kEditable);
	m_Grid.SetColumnWidthAll(kHSColWidth);
	m_Grid.SetColumnWidth(0, kHSTitleWidth);
	m_Grid.SetRowHeightAll(kHSRowHeight);
	m_Grid.SetTextMatrix(0, 0, "구 분");
	for (int c = 1; c < nCols; ++c)
	{
		CString s;
		s.Format("%d", c);
		m_Grid.SetTextMatrix(0, c, s);
	}
	const long nStart = pBridge->GetNumberStartGirder();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (int k = 0; k < kRowsPerGirder; ++k)
		{
			const int r = kRowsPerGirder * (int)g + 1 + k;
			CString s;
			s.Format("%s(G%ld)", kHSRowNames[k], g + nStart + 1);
			m_Grid.SetTextMatrix(r, 0, s);
			for (int c = 1; c < nCols; ++c)
			{
				if (k == kRowSide)
				{
					m_Grid.SetCellType(r, c, 1);
					CStringArray arr;
					for (const char* p : kHSSides)
						arr.Add(p);
					m_Grid.SetComboString(arr);
				}
				int nState = m_Grid.GetItemState(r, c) & ~GVIS_READONLY;
				const bool bLocked = k == kRowLength && c == nCols - 1;
				if (bLocked)
					nState |= GVIS_READONLY;
				m_Grid.SetItemState(r, c, nState);
				m_Grid.SetItemBkColour(r, c, bLocked ? kReadOnly : kEditable);
			}
		}
	InvalidateIfCreated(m_Grid);
}

void CDetHStiffJewonDlg::InitOptions()
{
	CDararIzidurApp& b = *Bridge();
	using namespace hstiff_options;
	m_nTaper = TaperTreatment(b) != 0 ? 1 : 0;
	m_bRounding = Rounding(b) != 0;
	m_nUnit = RoundingUnit(b) != 0 ? 1 : 0;
	m_bFixedUpper = FixedUpperHeights(b) != 0;
	m_bJackupClear = JackupClearance(b) != 0;
	m_bSameSegments = SameSegments(b) != 0;
	m_nMeasureBase = MeasureBase(b) != 0 ? 1 : 0;
	m_sMinLength.Format("%g", MinLength(b));
	m_sOffset.Format("%d", (int)OffsetClearance(b));
	for (int i = 0; i < 3; ++i)
		m_sFixed[i].Format("%g", FixedDepth(b, i));
	m_sJackupMin.Format("%g", JackupMinLength(b));
	m_sDistance.Format("%g", MeasureDistance(b));
	ShowMembers();
	EnableOptionControls();
}

void CDetHStiffJewonDlg::ShowMembers()
{
	if (GetSafeHwnd() == nullptr)
		return;
	const BOOL bOld = m_bShowing;
	m_bShowing = TRUE;
	UpdateData(FALSE);
	m_bShowing = bOld;
}

void CDetHStiffJewonDlg::InitGirderRows(long nG)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	const int r0 = kRowsPerGirder * (int)nG + 1;
	double cur[4] = {-1, -1, -1, -1};
	long nSideOfSegment = pGir->m_nStiffSide;
	int c = 1;
	CString s;
	auto writeValues = [&](int col) {
		const double v[4] = {cur[0] < 0 ? kHSFallback[0] : cur[0], cur[1] < 0 ? kHSFallback[1] : cur[1],
		                     cur[2] < 0 ? kHSFallback[2] : cur[2], cur[3] < 0 ? kHSFallback[3] : cur[3]};
		m_Grid.SetTextMatrix(r0 + kRowSide, col, SideText(nSideOfSegment));
		for (int k = 0; k < 4; ++k)
		{
			s.Format("%.f", v[k]);
			m_Grid.SetTextMatrix(r0 + kRowUpper + k, col, s);
		}
	};
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(kPanelStart); p != nullptr; p = finder.GetBxNext())
	{
		const CWebHStiff* h = p->GetWebHStiff();
		if (h == nullptr)
			break;
		// A record placed on the left face only is read on its left side.
		const BOOL bLeft = h->m_nSide != 0 && h->m_nSide != 2;
		double v[4] = {cur[0], cur[1], cur[2], cur[3]};
		if (h->GetTotalDansu(TRUE, bLeft) >= 0 && h->GetTotalDansu(FALSE, bLeft) >= 0)
		{
			v[0] = (double)h->GetTotalDansu(TRUE, bLeft);
			v[1] = (double)h->GetTotalDansu(FALSE, bLeft);
			v[2] = h->m_dWidth[bLeft ? 0 : 1];
			v[3] = h->m_dThick[bLeft ? 0 : 1];
		}
		if (v[0] == cur[0] && v[1] == cur[1] && v[2] == cur[2] && v[3] == cur[3])
			continue;
		if (!p->IsState(BX_STT_GIRDER) && c < m_Grid.GetColumnCount() - 1)
		{
			SetStationToCell(r0, c, p->GetStation());
			writeValues(c);
			++c;
		}
		for (int k = 0; k < 4; ++k)
			cur[k] = v[k];
		nSideOfSegment = h->m_nSide;
	}
	// The last segment runs to the girder end; a girder with fewer segments
	// than the grid has columns leaves the rest empty.
	const int nLast = std::min(c, m_Grid.GetColumnCount() - 1);
	for (int cc = nLast + 1; cc < m_Grid.GetColumnCount(); ++cc)
		for (int k = 0; k < kRowsPerGirder; ++k)
			m_Grid.SetTextMatrix(r0 + k, cc, "");
	SetStationToCell(r0, nLast, pGir->GetSSS(OFF_END_GIRDER));
	writeValues(nLast);
}

void CDetHStiffJewonDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	InitOptions();
	SetGridFrame(0);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		InitGirderRows(g);
	InvalidateIfCreated(m_Grid);
}

void CDetHStiffJewonDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	SetGridFrame(0);
	const bool bPlate = pBridge->IsPlateGir() != FALSE;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const int r0 = kRowsPerGirder * (int)g + 1;
		for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
			for (int k = 0; k < kRowsPerGirder; ++k)
				m_Grid.SetTextMatrix(r0 + k, c, "");
		SetStationToCell(r0, 1, pGir->GetSSS(OFF_END_GIRDER));
		m_Grid.SetTextMatrix(r0 + kRowSide, 1, SideText(pGir->m_nStiffSide));
		const double nLower = pGir->GetHeightMaxByJijum() > kHSTwoLowerRowsAbove ? 2.0 : 1.0;
		const double v[4] = {bPlate ? 1.0 : 0.0, bPlate ? nLower : 0.0, bPlate ? kHSDefaultW : 0.0,
		                     bPlate ? kHSDefaultT : 0.0};
		for (int k = 0; k < 4; ++k)
		{
			CString s;
			s.Format("%.f", v[k]);
			m_Grid.SetTextMatrix(r0 + kRowUpper + k, 1, s);
		}
		const int nState = m_Grid.GetItemState(r0, 1);
		m_Grid.SetItemState(r0, 1, bPlate ? (nState & ~GVIS_READONLY) : (nState | GVIS_READONLY));
		m_Grid.SetItemBkColour(r0, 1, bPlate ? kEditable : kReadOnly);
	}
	using namespace hstiff_options;
	CDararIzidurApp& b = *pBridge;
	OffsetClearance(b) = (BYTE)kHSDefaultOffset;
	TaperTreatment(b) = 1;
	Rounding(b) = 0;
	RoundingUnit(b) = 0;
	MinLength(b) = kHSDefaultMinLength;
	FixedUpperHeights(b) = 0;
	InitOptions();
	SetDataBx();
}

BOOL CDetHStiffJewonDlg::ReadOffsetClearance(long& nValue) const
{
	// The record keeps the clearance in one byte: 0 to 255 mm, whole.
	char* pEnd = nullptr;
	const CString s = m_sOffset;
	const long n = std::strtol((LPCTSTR)s, &pEnd, 10);
	const bool bWhole = pEnd != nullptr && pEnd != (LPCTSTR)s;
	if (!bWhole || n < 0 || n > hstiff_options::kMaxOffsetClearance)
	{
		AfxMessageBox(kHSBadOffset, MB_OK | MB_ICONWARNING);
		return FALSE;
	}
	nValue = n;
	return TRUE;
}

void CDetHStiffJewonDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	UpdateDataIfCreated(*this, TRUE);
	using namespace hstiff_options;
	CDararIzidurApp& b = *pBridge;
	TaperTreatment(b) = m_nTaper;
	Rounding(b) = m_bRounding ? 1 : 0;
	RoundingUnit(b) = m_nUnit ? 1 : 0;
	// Lengths that are no number or negative keep the stored values (a
	// minimum length read as 0 would keep stiffeners of any length); the
	// edits show them again and one message names the fields.
	bool bBadLength = false;
	auto readLength = [&](CString& sText, double& dStored, UINT nID) {
		double d = 0.0;
		if (ParseLength(sText, d))
		{
			dStored = d;
			return;
		}
		bBadLength = true;
		sText.Format("%g", dStored);
		if (GetSafeHwnd() != nullptr)
			SetDlgItemText((int)nID, sText);
	};
	readLength(m_sMinLength, MinLength(b), IDC_EDIT_MIN_LENGTH);
	long nOffset = 0;
	if (ReadOffsetClearance(nOffset))
		OffsetClearance(b) = (BYTE)nOffset;
	else
	{
		// The old value stays, and the edit shows it again.
		m_sOffset.Format("%d", (int)OffsetClearance(b));
		if (GetSafeHwnd() != nullptr)
			SetDlgItemText(IDC_EDIT_OFFSET, m_sOffset);
	}
	FixedUpperHeights(b) = m_bFixedUpper ? 1 : 0;
	const UINT nFixedID[3] = {IDC_EDIT_FIXED_1, IDC_EDIT_FIXED_2, IDC_EDIT_FIXED_3};
	for (int i = 0; i < 3; ++i)
		readLength(m_sFixed[i], FixedDepth(b, i), nFixedID[i]);
	JackupClearance(b) = m_bJackupClear ? 1 : 0;
	readLength(m_sJackupMin, JackupMinLength(b), IDC_EDIT_JACKUP_MIN);
	SameSegments(b) = m_bSameSegments ? 1 : 0;
	MeasureBase(b) = m_nMeasureBase;
	MeasureDistance(b) = Distance();
	if (bBadLength)
		AfxMessageBox(kHSBadLength, MB_OK | MB_ICONWARNING);
}

void CDetHStiffJewonDlg::SetDataBx()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetRowCount() < kRowsPerGirder * pBridge->GetGirdersu() + 1)
		return;
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBxFinder finder(pGir);
		std::vector<CPlateBasicIndex*> starts;
		for (CPlateBasicIndex* p = finder.GetBxFirst(kPanelStart); p != nullptr; p = finder.GetBxNext())
			starts.push_back(p);
		pGir->MakeWebStiff((long)starts.size());
		pGir->SetLKClearPOS(LK_WEBHSTIFF_CENTER);
		for (size_t i = 0; i < starts.size(); ++i)
			starts[i]->SetObjLinkSeq(LK_WEBHSTIFF_CENTER, (long)i);
		for (size_t i = 0; i < starts.size(); ++i)
			if (CWebHStiff* h = starts[i]->GetWebHStiff())
				h->Clear();
	}
	PlaceStiffeners();
	TrimStiffeners();
}

void CDetHStiffJewonDlg::OnButtonRecommend()
{
	SetDataDefault();
	SetDataInit();
	if (m_Grid.GetSafeHwnd() != nullptr)
	{
		m_Grid.Invalidate();
		m_Grid.SetFocus();
	}
}

void CDetHStiffJewonDlg::OnCellChangedData(NMHDR*, LRESULT*)
{
	const CCellID cell = m_Grid.GetFocusCell();
	const int r = cell.row, c = cell.col;
	if (r < 1 || c < 1)
		return;
	const int k = (r - 1) % kRowsPerGirder;
	if (k == kRowSide)
		return;
	const double v = m_Grid.GetTextMatrixDouble(r, c);
	if (k == kRowUpper || k == kRowLower)
	{
		// The ratio rule knows one to three rows.
		if (v < 0.0)
			m_Grid.SetTextMatrix(r, c, "0");
		else if (v > (double)kHSMaxRows)
			m_Grid.SetTextMatrix(r, c, "3");
	}
	else if (v < 0.0)
	{
		AfxMessageBox(kHSBadValue, MB_OK | MB_ICONWARNING);
		m_Grid.SetTextMatrix(r, c, m_Grid.GetLastChangeData());
	}
	InvalidateIfCreated(m_Grid);
}

void CDetHStiffJewonDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	if (pDom != nullptr && nCol > 0 && nCol < m_Grid.GetColumnCount() && m_Grid.GetRowCount() > 1)
		pDom->STMakeCursor(m_Grid.GetTextMatrix(1, (int)nCol));
}

void CDetHStiffJewonDlg::OnGridFocusChanged(NMHDR* pNotifyStruct, LRESULT*)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	const CCellID cell = pGV != nullptr ? CCellID(pGV->iRow, pGV->iColumn) : m_Grid.GetFocusCell();
	if (cell.row < 1 || cell.col < 1)
		return;
	m_nFocusRow = cell.row;
	m_nFocusCol = cell.col;
	OnCursorChange(cell.row, cell.col);
	CDararIzidurApp* pBridge = Bridge();
	CDavaro* pDom = GetDavaro();
	if (GetCurTabNumber() != 0 || pDom == nullptr || pBridge == nullptr)
		return;
	CVelmoDrawPyung drawPlan(m_pStd->GetDataManage());
	pDom->ClearEtt(FALSE, FALSE);
	pDom->FixEtt(TRUE);
	const long nG = (cell.row - 1) / kRowsPerGirder;
	auto mark = [&](long g, BOOL bDelete) {
		const int r = kRowsPerGirder * (int)g + 1;
		const double s0 = cell.col > 1 ? GetEndStation(r, cell.col - 1) : LengthToStation(g, 0.0);
		drawPlan.SetCursorPosition(g, s0, GetEndStation(r, cell.col), pDom, bDelete, 150, 0, -1);
	};
	if (m_bSameSegments)
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			mark(g, g == 0);
	else
		mark(nG, FALSE);
	pDom->FixEtt(FALSE);
}

void CDetHStiffJewonDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView == nullptr || Bridge() == nullptr)
		return;
	pView->ClearEtt(TRUE, FALSE);
	CDavaro D(pView);
	if (GetCurTabNumber() == 1)
		CVelmoDrawJong(m_pStd->GetDataManage()).DrawJongGirderTotalHStiff(&D);
	else
		CVelmoDrawPyung(m_pStd->GetDataManage()).DrawPyung(&D, 5, TRUE);
	*pView << D;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// ---- options ---------------------------------------------------------------------------

void CDetHStiffJewonDlg::OnTaper()
{
	UpdateDataIfCreated(*this, TRUE);
	DrawInputDavaroView(FALSE);
}

void CDetHStiffJewonDlg::StoreOptionFlag(BYTE& (*flag)(CDararIzidur&), int CDetHStiffJewonDlg::*pControl)
{
	UpdateDataIfCreated(*this, TRUE);
	flag(*Bridge()) = this->*pControl ? 1 : 0;
}

void CDetHStiffJewonDlg::OnCheckRounding()
{
	StoreOptionFlag(hstiff_options::Rounding, &CDetHStiffJewonDlg::m_bRounding);
	EnableOptionControls();
}

void CDetHStiffJewonDlg::OnRadioUnit()
{
	StoreOptionFlag(hstiff_options::RoundingUnit, &CDetHStiffJewonDlg::m_nUnit);
}

void CDetHStiffJewonDlg::OnCheckSameSegments()
{
	StoreOptionFlag(hstiff_options::SameSegments, &CDetHStiffJewonDlg::m_bSameSegments);
}

void CDetHStiffJewonDlg::OnCheckFixedUpper()
{
	StoreOptionFlag(hstiff_options::FixedUpperHeights, &CDetHStiffJewonDlg::m_bFixedUpper);
	EnableOptionControls();
}

void CDetHStiffJewonDlg::OnChangeOffset()
{
	if (GetSafeHwnd() != nullptr && !m_bShowing)
		UpdateData(TRUE);
}
