#include "Entravo/detail/DetStudPositionDlg.h"

#include "Entravo/detail/CrossMemberPreview.h"
#include "Entravo/detail/DetailFit.h"
#include "Entravo/deckrebar/DeckEtcRebarDlg.h"
#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/section/DrawJong.h"
#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace StudStepLayout
{
const char* const kStudCaption = "전단연결재 종방향 위치 상세";
const char* const kStudNote1 = "* 전단연결재를 배치하기 위한 기준 간격을 설정합니다. 이 값들은 아래의 실제 전단연결재 "
                           "간격을 배치하기 위한 기준일 뿐 실제 데이터에는 영향을";
const char* const kStudNote2 = "  주지 않습니다.  이 간격을 설정하시고 아래의 [기본값]을 클릭하시면 쉽게 전단연결재를 "
                           "배치할 수 있습니다.";
constexpr UINT kStudNoteText1 = 13146;
constexpr UINT kStudNoteText2 = 13147;
// The least reference spacing or interval: a stored list ends at the first
// spacing under it.
constexpr double kStudLeastSpace = 1.0;
constexpr int kStudRowHeight = 20;
constexpr int kStudHeaderHeight = 22;
constexpr int kStudLabelWidth = 80;
constexpr int kStudBaseColWidth = 50;
constexpr int kStudSpaceColWidth = 40;

// The grid's columns keep their widths where the texts fit and widen to the
// widest text where not (a station length of a long girder needs more than
// the 50 pixels of a zone column).
void StudFitColumns(CGridCtrl& grid, int nWidth)
{
	for (int c = 0; c < grid.GetColumnCount(); ++c)
	{
		detail_fit::SizeColumnToText(grid, c, c == 0 ? kStudLabelWidth : nWidth);
	}
}
// Element of the configuration for the preview's outline and the frame.
constexpr long kStudEnvOutline = 22;
constexpr int kStudTitleColour = 3;
// The texts of a girder's two rows from the first data column up to the
// first empty cell of its first row.
std::vector<CString> StudRowTexts(CGridCtrl& grid, int r)
{
	std::vector<CString> v;
	for (int c = 1; r + 1 < grid.GetRowCount() && c < grid.GetColumnCount() && !grid.GetTextMatrix(r, c).IsEmpty(); ++c)
	{
		v.push_back(grid.GetTextMatrix(r, c));
		v.push_back(grid.GetTextMatrix(r + 1, c));
	}
	return v;
}
// What the zones leave of a girder, 0 where it would read as 0 (the sum of
// the zones' lengths telescopes to the girder length up to rounding).
double StudShortfallShown(double dRest) { return Round(std::fabs(dRest), 1) != 0.0 ? dRest : 0.0; }
}  // namespace StudStepLayout
using namespace StudStepLayout;

BEGIN_MESSAGE_MAP(CDetStudPositionDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_BUTTON_NEXT, &CDetStudPositionDlg::OnButtonNext)
ON_BN_CLICKED(IDC_BUTTON_PREV, &CDetStudPositionDlg::OnButtonPrev)
ON_BN_CLICKED(IDC_BUTTON_APPLY, &CDetStudPositionDlg::OnButtonApply)
ON_BN_CLICKED(IDC_BUTTON_RECOMMEND, &CDetStudPositionDlg::OnButtonRecommend)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT_BASE, &CDetStudPositionDlg::OnButtonDefaultBase)
ON_BN_CLICKED(IDC_BUTTON_MOVE_LEFT, &CDetStudPositionDlg::OnButtonMoveLeft)
ON_BN_CLICKED(IDC_BUTTON_MOVE_RIGHT, &CDetStudPositionDlg::OnButtonMoveRight)
ON_BN_CLICKED(IDC_BUTTON_AUTO_SYMMETRY, &CDetStudPositionDlg::OnButtonAutoSymmetry)
ON_BN_CLICKED(IDC_BUTTON_SAME_ALL_GIRDER, &CDetStudPositionDlg::OnButtonSameAllGirder)
ON_BN_CLICKED(IDC_RADIO_SLAB_ANCHOR, &CDetStudPositionDlg::OnRadioSlabAnchor)
ON_BN_CLICKED(IDC_RADIO_STUD, &CDetStudPositionDlg::OnRadioStud)
ON_BN_CLICKED(IDC_RADIO_SQUARE, &CDetStudPositionDlg::OnRadioSquare)
ON_BN_CLICKED(IDC_RADIO_GIRDER_LENGTH, &CDetStudPositionDlg::OnRadioLengthType)
ON_BN_CLICKED(IDC_RADIO_LINE_LENGTH, &CDetStudPositionDlg::OnRadioLengthType)
ON_BN_CLICKED(IDC_CHECK_SAME_ZONE, &CDetStudPositionDlg::OnCheckSameZone)
ON_BN_CLICKED(IDC_CHECK_UPPER_FLANGE, &CDetStudPositionDlg::OnCheckUpperFlange)
ON_BN_CLICKED(IDC_CHECK_CROSSBEAM_STIFF, &CDetStudPositionDlg::OnCheckUpperFlange)
ON_BN_CLICKED(IDC_CHECK_SPLICE_CENTER, &CDetStudPositionDlg::OnCheckSpliceCenter)
// The focus moved by mouse or keys; a click on the cell that has the focus
// makes its grid current too.
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID_BASE, &CDetStudPositionDlg::OnGridBaseSelected)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID_SPACE, &CDetStudPositionDlg::OnGridSpaceSelected)
ON_NOTIFY(GVN_CELL_CLICK, IDC_GRID_BASE, &CDetStudPositionDlg::OnGridBaseSelected)
ON_NOTIFY(GVN_CELL_CLICK, IDC_GRID_SPACE, &CDetStudPositionDlg::OnGridSpaceSelected)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID_BASE, &CDetStudPositionDlg::OnGridBaseChanged)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID_SPACE, &CDetStudPositionDlg::OnGridSpaceChanged)
ON_NOTIFY(GVN_COLUMN_INSERTING, IDC_GRID_BASE, &CDetStudPositionDlg::OnCellInsertingBase)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID_BASE, &CDetStudPositionDlg::OnCellInsertedBase)
ON_NOTIFY(GVN_COLUMN_DELETING, IDC_GRID_BASE, &CDetStudPositionDlg::OnCellDeletedBase)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID_BASE, &CDetStudPositionDlg::OnColumnsChangedBase)
ON_NOTIFY(GVN_CELLS_DROPPED, IDC_GRID_BASE, &CDetStudPositionDlg::OnColumnsChangedBase)
ON_NOTIFY(GVN_COLUMN_INSERTING, IDC_GRID_SPACE, &CDetStudPositionDlg::OnCellChangingSpace)
ON_NOTIFY(GVN_COLUMN_DELETING, IDC_GRID_SPACE, &CDetStudPositionDlg::OnCellChangingSpace)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID_SPACE, &CDetStudPositionDlg::OnCellInsertedSpace)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID_SPACE, &CDetStudPositionDlg::OnCellDeletedSpace)
ON_NOTIFY(GVN_CELLS_DROPPED, IDC_GRID_SPACE, &CDetStudPositionDlg::OnColumnsChangedSpace)
END_MESSAGE_MAP()

CDetStudPositionDlg::CDetStudPositionDlg() : CGeneralBaseDlg(IDD)
{
	AfxRegisterTemplateOnce(IDD, kStudCaption, 502, 250, {
	    {13300, "GROUPBOX", "거리기준", 0, 0, 180, 24, 0},
	    {IDC_RADIO_GIRDER_LENGTH, "AUTORADIOBUTTON", "각 거더중앙 실제길이", 5, 10, 88, 10, WS_GROUP | WS_TABSTOP},
	    {IDC_RADIO_LINE_LENGTH, "AUTORADIOBUTTON", "선형중심 이격 길이", 95, 10, 82, 10, 0},
	    {13301, "GROUPBOX", "부착물 종류", 183, 0, 192, 24, 0},
	    {IDC_RADIO_SLAB_ANCHOR, "AUTORADIOBUTTON", "슬래브 앵커", 188, 10, 56, 10, WS_GROUP | WS_TABSTOP},
	    {IDC_RADIO_STUD, "AUTORADIOBUTTON", "전단연결재", 246, 10, 56, 10, 0},
	    {IDC_RADIO_SQUARE, "AUTORADIOBUTTON", "전단연결재 각형", 304, 10, 68, 10, 0},
	    {IDC_CHECK_SAME_ZONE, "AUTOCHECKBOX", "동일구간 동일적용", 380, 10, 92, 10, WS_TABSTOP},
	    {13302, "LTEXT", "최소간격 :", 2, 29, 37, 8, 0},
	    {IDC_EDIT_MIN_SPACE, "EDITTEXT", "", 39, 27, 29, 12, WS_TABSTOP},
	    {13303, "LTEXT", "중간간격 :", 70, 29, 37, 8, 0},
	    {IDC_EDIT_MID_SPACE, "EDITTEXT", "", 107, 27, 29, 12, WS_TABSTOP},
	    {13304, "LTEXT", "기본간격 :", 138, 29, 37, 8, 0},
	    {IDC_EDIT_STD_SPACE, "EDITTEXT", "", 175, 27, 29, 12, WS_TABSTOP},
	    {IDC_CHECK_UPPER_FLANGE, "AUTOCHECKBOX", "공장이음 및 현장용접 상판적용", 208, 28, 124, 10, WS_TABSTOP},
	    {IDC_CHECK_SPLICE_CENTER, "AUTOCHECKBOX", "현장이음 중앙 적용", 334, 28, 84, 10, WS_TABSTOP},
	    {IDC_CHECK_CROSSBEAM_STIFF, "AUTOCHECKBOX", "가로보연결 수직보강재", 420, 28, 52, 10, WS_TABSTOP},
	    {kStudNoteText1, "LTEXT", kStudNote1, 2, 42, 500, 8, 0},
	    {kStudNoteText2, "LTEXT", kStudNote2, 2, 51, 500, 8, 0},
	    {IDC_GROUP_BASE, "GROUPBOX", "전단연결재 배치 기준 간격 ", 0, 61, 474, 72, 0},
	    {IDC_GRID_BASE, "MFCGridCtrl", "", 4, 71, 466, 58, WS_TABSTOP},
	    {IDC_GROUP_SPACE, "GROUPBOX", "전단연결재 배치 간격 ", 0, 134, 474, 82, 0},
	    {IDC_GRID_SPACE, "MFCGridCtrl", "", 4, 144, 466, 68, WS_TABSTOP},
	    {13145, "LTEXT", "시.종점 거더간거리:", 2, 220, 80, 8, 0},
	    {IDC_TEXT_GIRDER_LENGTH, "LTEXT", "", 84, 220, 40, 8, 0},
	    {13134, "LTEXT", "입력된길이:", 128, 220, 44, 8, 0},
	    {IDC_TEXT_INPUT_LENGTH, "LTEXT", "", 174, 220, 40, 8, 0},
	    {13128, "LTEXT", "입력차:", 218, 220, 30, 8, 0},
	    {IDC_TEXT_DIFFERENCE, "LTEXT", "", 250, 220, 40, 8, 0},
	    {IDC_BUTTON_DEFAULT_BASE, "PUSHBUTTON", "기본값(상)", 0, 233, 40, 15, WS_TABSTOP},
	    {IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(하)", 41, 233, 40, 15, WS_TABSTOP},
	    {IDC_BUTTON_MOVE_LEFT, "PUSHBUTTON", "<<좌로이동", 84, 233, 44, 15, WS_TABSTOP},
	    {IDC_BUTTON_MOVE_RIGHT, "PUSHBUTTON", "우로이동>>", 129, 233, 44, 15, WS_TABSTOP},
	    {IDC_BUTTON_AUTO_SYMMETRY, "PUSHBUTTON", "자동대칭", 174, 233, 40, 15, WS_TABSTOP},
	    {IDC_BUTTON_SAME_ALL_GIRDER, "PUSHBUTTON", "모든 거더 동일적용", 215, 233, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_PREV, "PUSHBUTTON", "이전(&P)", 359, 233, 36, 15, WS_TABSTOP},
	    {IDC_BUTTON_NEXT, "PUSHBUTTON", "다음(&N)", 396, 233, 36, 15, WS_TABSTOP},
	    {IDC_BUTTON_APPLY, "PUSHBUTTON", "적용(&A)", 435, 233, 36, 15, WS_TABSTOP},
	}, WS_CHILD, 20);
}

CDetStudPositionDlg::~CDetStudPositionDlg() = default;

CDararIzidurApp* CDetStudPositionDlg::Bridge() const
{
	return m_pStd ? m_pStd->GetBridge() : nullptr;
}

void CDetStudPositionDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Radio(pDX, IDC_RADIO_GIRDER_LENGTH, m_nLengthType);
	DDX_Check(pDX, IDC_CHECK_SPLICE_CENTER, m_bSpliceCenter);
	DDX_Text(pDX, IDC_EDIT_MIN_SPACE, m_dMinSpace);
	DDX_Text(pDX, IDC_EDIT_MID_SPACE, m_dMidSpace);
	DDX_Text(pDX, IDC_EDIT_STD_SPACE, m_dStdSpace);
	DDX_Check(pDX, IDC_CHECK_UPPER_FLANGE, m_bUpperFlangeJoint);
	DDX_Check(pDX, IDC_CHECK_SAME_ZONE, m_bSameZone);
	DDX_Check(pDX, IDC_CHECK_CROSSBEAM_STIFF, m_bCrossBeamStiff);
	DDX_Radio(pDX, IDC_RADIO_SLAB_ANCHOR, m_nAttachType);
	DDX_GridControl(pDX, IDC_GRID_BASE, m_GridBase);
	DDX_GridControl(pDX, IDC_GRID_SPACE, m_GridSpace);
}

BOOL CDetStudPositionDlg::ReadControls()
{
	if (GetSafeHwnd() == nullptr)
		return TRUE;
	const double a = m_dMinSpace, b = m_dMidSpace, c = m_dStdSpace;
	UpdateData(TRUE);
	if (m_dMinSpace >= kStudLeastSpace && m_dMidSpace >= kStudLeastSpace && m_dStdSpace >= kStudLeastSpace)
		return TRUE;
	// A spacing of 0 would fill a stretch with nothing forever, and one
	// under 1 mm ends the girder's list of zones where it is stored.
	AfxMessageBox("간격은 1mm 이상이어야 합니다.", MB_OK | MB_ICONWARNING);
	m_dMinSpace = a;
	m_dMidSpace = b;
	m_dStdSpace = c;
	UpdateData(FALSE);
	return FALSE;
}

BOOL CDetStudPositionDlg::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	CDararIzidurApp* pBridge = Bridge();
	if (CWnd* p = GetDlgItem(IDC_CHECK_CROSSBEAM_STIFF))
	{
		p->ShowWindow(SW_HIDE);
		if (pBridge != nullptr && pBridge->IsPlateGir())
			p->EnableWindow(FALSE);
	}
	SetResize(IDC_GROUP_BASE, CXTResizePoint(0, 0), CXTResizePoint(1, 0.5));
	SetResize(IDC_GRID_BASE, CXTResizePoint(0, 0), CXTResizePoint(1, 0.5));
	SetResize(IDC_GROUP_SPACE, CXTResizePoint(0, 0.5), CXTResizePoint(1, 1));
	SetResize(IDC_GRID_SPACE, CXTResizePoint(0, 0.5), CXTResizePoint(1, 1));
	for (UINT nID : {13145u, (UINT)IDC_TEXT_GIRDER_LENGTH, 13134u, (UINT)IDC_TEXT_INPUT_LENGTH, 13128u,
	                 (UINT)IDC_TEXT_DIFFERENCE, (UINT)IDC_BUTTON_DEFAULT_BASE, (UINT)IDC_BUTTON_MOVE_LEFT,
	                 (UINT)IDC_BUTTON_MOVE_RIGHT, (UINT)IDC_BUTTON_AUTO_SYMMETRY, (UINT)IDC_BUTTON_SAME_ALL_GIRDER})
		SetResize((int)nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	return TRUE;
}

void CDetStudPositionDlg::OnPreInitDialog()
{
	CDararIzidurApp* pBridge = Bridge();
	if (CWnd* p = GetDlgItem(IDC_RADIO_SQUARE))
		p->ShowWindow(pBridge != nullptr && pBridge->IsTUGir() ? SW_SHOW : SW_HIDE);
}

long CDetStudPositionDlg::GetStudZoneCount(BOOL bBase) const
{
	CDararIzidurApp* pBridge = Bridge();
	long nMax = 0;
	if (pBridge == nullptr)
		return 0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const CPlateSangSeDo* pS = pBridge->GetGirder(g)->GetSangse();
		if (pS == nullptr)
			continue;
		const double* pSpace = bBase ? pS->StudBaseSpace() : pS->StudSpace();
		long n = 0;
		while (n < kEntries && pSpace[n] >= 1.0)
			++n;
		nMax = std::max(nMax, n);
	}
	return nMax;
}

void CDetStudPositionDlg::SetGridTitle()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const long nG = pBridge->GetGirdersu();
	const long nStart = pBridge->GetNumberStartGirder();
	for (int k = 0; k < 2; ++k)
	{
		CGridCtrl& grid = k == 0 ? m_GridBase : m_GridSpace;
		SetTableGridLook(grid, TRUE, FALSE, TRUE);
		grid.EnableTitleTips(FALSE);
		grid.SetTextBkColor(kEditable);
		if (k == 1)
			grid.EnableReturnPass(TRUE, TRUE);
		grid.SetFixedRowCount(1);
		grid.SetFixedColumnCount(1);
		grid.SetRowHeightAll(kStudRowHeight);
		grid.SetRowHeight(0, kStudHeaderHeight);
		grid.SetColumnWidthAll(k == 0 ? kStudBaseColWidth : kStudSpaceColWidth);
		grid.SetColumnWidth(0, kStudLabelWidth);
		grid.SetTextMatrix(0, 0, "(mm)");
		for (int c = 1; c < grid.GetColumnCount(); ++c)
			grid.SetTextMatrix(0, c, FormatThousands(c));
		for (long g = 0; g < nG; ++g)
		{
			CString a, b;
			if (k == 0)
			{
				a.Format("길이(G%ld)", nStart + g + 1);
				b.Format("간격(G%ld)", nStart + g + 1);
			}
			else
			{
				a.Format("간격   (G%ld)", nStart + g + 1);
				b.Format("간격수(G%ld)", nStart + g + 1);
			}
			grid.SetTextMatrix((int)GetRowOfGirder(g), 0, a);
			grid.SetTextMatrix((int)GetRowOfGirder(g) + 1, 0, b);
		}
		StudFitColumns(grid, k == 0 ? kStudBaseColWidth : kStudSpaceColWidth);
	}
}

void CDetStudPositionDlg::SetDataInitGridBase()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const long nG = pBridge->GetGirdersu();
	// One column per zone of the girder with the most zones, and one more
	// where a girder with that many zones leaves part of itself uncovered:
	// the shortfall has a cell on every girder.
	long nCols = GetStudZoneCount(TRUE);
	for (long g = 0; g < nG; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const CPlateSangSeDo* pS = pGir->GetSangse();
		long n = 0;
		double dSum = 0.0;
		while (n < kEntries && pS->StudBaseSpace()[n] >= 1.0)
			dSum += pS->StudBaseLength()[n++];
		if (n < kEntries && (pS->StudBaseLength()[n] != 0.0 ||
		                     StudShortfallShown(pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER) - dSum) != 0.0))
			nCols = std::max(nCols, n + 1);
	}
	m_GridBase.SetRowCount((int)(2 * nG + 1));
	m_GridBase.SetColumnCount((int)nCols + 1);
	for (long g = 0; g < nG; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const CPlateSangSeDo* pS = pGir->GetSangse();
		const int r = (int)GetRowOfGirder(g);
		double dSum = 0.0;
		const double dTotal = pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER);
		for (int c = 1; c < m_GridBase.GetColumnCount(); ++c)
		{
			const double dLen = pS->StudBaseLength()[c - 1], dSpace = pS->StudBaseSpace()[c - 1];
			// The first column past a girder's zones shows what they leave.
			const double dShow = (dLen == 0.0 && dSpace == 0.0) ? StudShortfallShown(dTotal - dSum) : dLen;
			m_GridBase.SetTextMatrix(r, c, FormatDimValue(dShow));
			m_GridBase.SetTextMatrix(r + 1, c, FormatDimValue(dSpace));
			if (dLen == 0.0 && dSpace == 0.0)
			{
				for (int k = c + 1; k < m_GridBase.GetColumnCount(); ++k)
				{
					m_GridBase.SetTextMatrix(r, k, "");
					m_GridBase.SetTextMatrix(r + 1, k, "");
				}
				break;
			}
			dSum += dLen;
		}
	}
	ConvertGridLength(m_GridBase, 1);
	KeepRowsAsFilled(m_GridBase);
}

void CDetStudPositionDlg::SetDataInitGridSpace()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const long nG = pBridge->GetGirdersu();
	m_GridSpace.SetRowCount((int)(2 * nG + 1));
	m_GridSpace.SetColumnCount((int)GetStudZoneCount(FALSE) + 1);
	for (long g = 0; g < nG; ++g)
	{
		const CPlateSangSeDo* pS = pBridge->GetGirder(g)->GetSangse();
		const int r = (int)GetRowOfGirder(g);
		for (int c = 1; c < m_GridSpace.GetColumnCount(); ++c)
		{
			m_GridSpace.SetTextMatrix(r, c, FormatDimValue(pS->StudSpace()[c - 1]));
			m_GridSpace.SetTextMatrix(r + 1, c, FormatDimValue((double)pS->StudSpaceCount()[c - 1]));
		}
	}
	ConvertGridLength(m_GridSpace, 1);
	KeepRowsAsFilled(m_GridSpace);
}

void CDetStudPositionDlg::KeepRowsAsFilled(CGridCtrl& grid)
{
	std::vector<std::vector<CString>>& rows = &grid == &m_GridBase ? m_filledBase : m_filledSpace;
	CDararIzidurApp* pBridge = Bridge();
	rows.clear();
	for (long g = 0; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
		rows.push_back(StudRowTexts(grid, (int)GetRowOfGirder(g)));
}

BOOL CDetStudPositionDlg::IsRowAsFilled(CGridCtrl& grid, long g)
{
	const std::vector<std::vector<CString>>& rows = &grid == &m_GridBase ? m_filledBase : m_filledSpace;
	return g >= 0 && (size_t)g < rows.size() && rows[(size_t)g] == StudRowTexts(grid, (int)GetRowOfGirder(g));
}

void CDetStudPositionDlg::ReadStudRows(CGridCtrl& grid, int r, std::vector<double>& len, std::vector<double>& val,
                                       size_t& nUsed)
{
	const int nCols = grid.GetColumnCount();
	len.assign(nCols > 1 ? nCols - 1 : 0, 0.0);
	val.assign(len.size(), 0.0);
	nUsed = len.size();
	for (int c = 1; c < nCols; ++c)
	{
		if (nUsed == len.size() && grid.GetTextMatrix(r, c).IsEmpty())
			nUsed = (size_t)(c - 1);
		len[c - 1] = grid.GetTextMatrixDouble(r, c);
		val[c - 1] = grid.GetTextMatrixDouble(r + 1, c);
	}
}

void CDetStudPositionDlg::ConvertStudRows(CPlateGirderApp* pGir, BOOL bSpace, long nFrom, std::vector<double>& len,
                                          std::vector<double>& val, size_t nUsed)
{
	CLineInfo* pLine = pGir->GetLine();
	const double e = pGir->m_dGirderCenter;
	const double s0 = pGir->GetSSS(OFF_STT_GIRDER);
	// Along the girder's line from station a for the length d, and the
	// girder-line length between two stations.
	auto walk = [&](double a, double d) { return pGir->GetStationByActLength(a, d, 0.0); };
	auto along = [&](double a, double b) { return pLine ? pLine->GetLengthByDis(a, b, e) : b - a; };
	double E = s0, A = 0.0;
	for (size_t j = 0; j < nUsed && j < len.size(); ++j)
	{
		A += bSpace ? len[j] * val[j] : len[j];
		const double B = nFrom == 0 ? walk(s0, A) : s0 + along(s0, s0 + A);
		if (bSpace)
			len[j] = val[j] != 0.0 ? (B - E) / val[j] : 0.0;
		else
		{
			len[j] = B - E;
			const double sp = val[j];
			val[j] = nFrom == 0 ? walk(E, sp) - E : along(E, E + sp);
		}
		E = B;
	}
}

void CDetStudPositionDlg::ConvertGridLength(CGridCtrl& grid, long nFrom)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || nFrom == m_nLengthType)
		return;
	const bool bSpace = &grid == &m_GridSpace;
	for (long g = 0; g < pBridge->GetGirdersu() && GetRowOfGirder(g) + 1 < grid.GetRowCount(); ++g)
	{
		const int r = (int)GetRowOfGirder(g);
		std::vector<double> len, val;
		size_t nUsed = 0;
		ReadStudRows(grid, r, len, val, nUsed);
		ConvertStudRows(pBridge->GetGirder(g), bSpace, nFrom, len, val, nUsed);
		for (size_t j = 0; j < nUsed; ++j)
		{
			grid.SetTextMatrix(r, (int)j + 1, FormatDimValue(len[j]));
			if (!bSpace)
				grid.SetTextMatrix(r + 1, (int)j + 1, FormatDimValue(val[j]));
		}
	}
	StudFitColumns(grid, bSpace ? kStudSpaceColWidth : kStudBaseColWidth);
	InvalidateIfCreated(grid);
}

void CDetStudPositionDlg::SetDataSaveGrid()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// The texts show lengths to 0.1 mm, on a curved girder converted to its
	// own line: a girder whose rows nobody changed keeps the model's exact
	// values, so that a layout closed on the girder end stays closed.
	std::vector<BOOL> keepBase, keepSpace;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		keepBase.push_back(IsRowAsFilled(m_GridBase, g));
		keepSpace.push_back(IsRowAsFilled(m_GridSpace, g));
	}
	const BOOL bSwitch = m_nLengthType == 0;
	if (bSwitch)
	{
		m_nLengthType = 1;
		ConvertGridLength(m_GridBase, 0);
		ConvertGridLength(m_GridSpace, 0);
	}
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateSangSeDo* pS = pBridge->GetGirder(g)->GetSangse();
		const int r = (int)GetRowOfGirder(g);
		if (pS == nullptr || r + 1 >= m_GridBase.GetRowCount() || r + 1 >= m_GridSpace.GetRowCount())
			continue;
		for (int j = 0; j < kEntries; ++j)
		{
			const int c = j + 1;
			const bool bBase = c < m_GridBase.GetColumnCount();
			if (!keepBase[(size_t)g])
			{
				pS->StudBaseLength()[j] = bBase ? m_GridBase.GetTextMatrixDouble(r, c) : 0.0;
				pS->StudBaseSpace()[j] = bBase ? m_GridBase.GetTextMatrixDouble(r + 1, c) : 0.0;
			}
			const bool bSpace = c < m_GridSpace.GetColumnCount();
			if (!keepSpace[(size_t)g])
			{
				pS->StudSpace()[j] = bSpace ? m_GridSpace.GetTextMatrixDouble(r, c) : 0.0;
				pS->StudSpaceCount()[j] = bSpace ? std::atol((LPCTSTR)m_GridSpace.GetTextMatrix(r + 1, c)) : 0;
			}
		}
	}
	if (bSwitch)
	{
		m_nLengthType = 0;
		ConvertGridLength(m_GridBase, 1);
		ConvertGridLength(m_GridSpace, 1);
	}
	// What the grids show now stands for the model.
	KeepRowsAsFilled(m_GridBase);
	KeepRowsAsFilled(m_GridSpace);
}

void CDetStudPositionDlg::SetLengthInfo()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CGridCtrl& grid = GetCurrentGrid();
	const CCellID cell = grid.GetFocusCell();
	long g = cell.IsValid() && cell.row > 0 ? GetGirderOfRow(cell.row) : 0;
	g = std::clamp(g, 0L, pBridge->GetGirdersu() - 1);
	CPlateGirderApp* pGir = pBridge->GetGirder(g);
	const double dGirder =
	    pBridge->GetLengthByStationInGrid(0, g, pGir->GetSSS(OFF_END_GIRDER), m_nLengthType, 0.0);
	double dInput = 0.0;
	const int r = (int)GetRowOfGirder(g);
	const CPlateSangSeDo* pS = pGir->GetSangse();
	if (pS != nullptr && IsRowAsFilled(m_GridSpace, g))
	{
		// The layout as stored, measured like the girder: the texts round
		// every interval to 0.1 mm.
		double dRuns = 0.0;
		for (int j = 0; j < kEntries && pS->StudSpace()[j] >= kStudLeastSpace; ++j)
			dRuns += pS->StudSpace()[j] * pS->StudSpaceCount()[j];
		dInput = pBridge->GetLengthByStationInGrid(0, g, pGir->GetSSS(OFF_STT_GIRDER) + dRuns, m_nLengthType, 0.0);
	}
	else
		for (int c = 1; r + 1 < m_GridSpace.GetRowCount() && c < m_GridSpace.GetColumnCount(); ++c)
		{
			if (m_GridSpace.GetTextMatrix(r, c).IsEmpty())
				break;
			dInput += m_GridSpace.GetTextMatrixDouble(r, c) * std::atol((LPCTSTR)m_GridSpace.GetTextMatrix(r + 1, c));
		}
	if (GetSafeHwnd() == nullptr)
		return;
	CString a, b, d;
	a.Format("%.lf", dGirder);
	b.Format("%.lf", dInput);
	d.Format("%+.lf", dInput - dGirder);
	SetDlgItemText(IDC_TEXT_GIRDER_LENGTH, a);
	SetDlgItemText(IDC_TEXT_INPUT_LENGTH, b);
	SetDlgItemText(IDC_TEXT_DIFFERENCE, d);
}

void CDetStudPositionDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const CPlateSangSeDo* pS = pBridge->GetGirder(-1)->GetSangse();
	m_bSameZone = pBridge->GetStudSameZone() ? 1 : 0;
	m_dMinSpace = pS->GetStudMinSpace();
	m_dMidSpace = pS->GetStudMidSpace();
	m_dStdSpace = pS->GetStudStdSpace();
	m_bUpperFlangeJoint = pS->GetStudUpperFlangeJoint();
	m_bSpliceCenter = pS->GetStudSpliceCenter();
	m_bCrossBeamStiff = pS->GetStudCrossBeamStiff();
	m_nAttachType = pS->GetStudAttachType();
	m_nLengthType = (int)pBridge->GetStudLengthType();
	SetDataInitGridBase();
	SetDataInitGridSpace();
	SetGridTitle();
	SetLengthInfo();
	UpdateDataIfCreated(*this, FALSE);
}

void CDetStudPositionDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	ReadControls();
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateSangSeDo* pS = pBridge->GetGirder(g)->GetSangse();
		pS->SetStudMinSpace(m_dMinSpace);
		pS->SetStudMidSpace(m_dMidSpace);
		pS->SetStudStdSpace(m_dStdSpace);
		pS->SetStudUpperFlangeJoint((BYTE)m_bUpperFlangeJoint);
		pS->SetStudSpliceCenter((BYTE)m_bSpliceCenter);
		pS->SetStudCrossBeamStiff((BYTE)m_bCrossBeamStiff);
		if (m_nAttachType >= 0)
			pS->SetStudAttachType((BYTE)m_nAttachType);
	}
	pBridge->SetStudLengthType(m_nLengthType);
	SetDataSaveGrid();
}

void CDetStudPositionDlg::SetAttachTypeAll(BYTE n)
{
	CDararIzidurApp* pBridge = Bridge();
	for (long g = -1; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
		pBridge->GetGirder(g)->GetSangse()->SetStudAttachType(n);
	m_nAttachType = n;
}

void CDetStudPositionDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	ReadControls();
	SetDataDefaultStudBase();
	SetDataDefaultStudSpace();
	SetDataInit();
	SetGridTitle();
	SetAttachTypeAll(pBridge->IsTUGir() ? 2 : 0);
	if (m_pStd != nullptr && m_pStd->m_pDeckData != nullptr)
		m_pStd->m_pDeckData->m_bInstallShearBar = 0;
	if (GetSafeHwnd() != nullptr)
	{
		UpdateData(FALSE);
		DrawInputDavaroView(FALSE);
	}
}

void CDetStudPositionDlg::OnRadioAttach(int nType)
{
	SetAttachTypeAll((BYTE)nType);
	if (m_pStd != nullptr && m_pStd->m_pDeckData != nullptr)
	{
		CGeneralBaseDlg* pDeck = m_pStd->GetDlgOfIDD(CDeckEtcRebarDlg::IDD);
		if (pDeck == nullptr || !pDeck->IsUsedFlag())
			m_pStd->m_pDeckData->m_bInstallShearBar = nType == 1 ? 1 : 0;
	}
	DrawInputDavaroView(FALSE);
}

void CDetStudPositionDlg::OnRadioLengthType()
{
	const long nOld = m_nLengthType;
	ReadControls();
	// A girder shown as filled from the model is still so in the other basis.
	for (CGridCtrl* pGrid : {&m_GridBase, &m_GridSpace})
	{
		std::vector<BOOL> bFilled;
		for (long g = 0; Bridge() != nullptr && g < Bridge()->GetGirdersu(); ++g)
			bFilled.push_back(IsRowAsFilled(*pGrid, g));
		ConvertGridLength(*pGrid, nOld);
		std::vector<std::vector<CString>>& rows = pGrid == &m_GridBase ? m_filledBase : m_filledSpace;
		for (size_t g = 0; g < bFilled.size() && g < rows.size(); ++g)
			if (bFilled[g])
				rows[g] = StudRowTexts(*pGrid, (int)GetRowOfGirder((long)g));
	}
	if (CDararIzidurApp* pBridge = Bridge())
		pBridge->SetStudLengthType(m_nLengthType);
	SetLengthInfo();
	DrawInputDavaroView(FALSE);
}

void CDetStudPositionDlg::OnCheckSameZone()
{
	ReadControls();
	if (CDararIzidurApp* pBridge = Bridge())
		pBridge->SetStudSameZone(m_bSameZone);
}

void CDetStudPositionDlg::OnCheckUpperFlange()
{
	ReadControls();
	if (CDararIzidurApp* pBridge = Bridge())
	{
		CPlateSangSeDo* pS = pBridge->GetGirder(-1)->GetSangse();
		pS->SetStudUpperFlangeJoint((BYTE)m_bUpperFlangeJoint);
		pS->SetStudCrossBeamStiff((BYTE)m_bCrossBeamStiff);
	}
}

void CDetStudPositionDlg::OnCheckSpliceCenter()
{
	ReadControls();
	CDararIzidurApp* pBridge = Bridge();
	for (long g = -1; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
		pBridge->GetGirder(g)->GetSangse()->SetStudSpliceCenter((BYTE)m_bSpliceCenter);
}

void CDetStudPositionDlg::OnButtonApply()
{
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CDetStudPositionDlg::OnButtonRecommend()
{
	if (!ReadControls())
		return;
	SetDataSave();
	SetDataDefaultStudSpace();
	SetDataInit();
	SetGridTitle();
	DrawInputDavaroView(FALSE);
}

void CDetStudPositionDlg::OnGridBaseSelected(NMHDR*, LRESULT*)
{
	m_bCurrentBase = TRUE;
	SetLengthInfo();
}

void CDetStudPositionDlg::OnGridSpaceSelected(NMHDR*, LRESULT*)
{
	m_bCurrentBase = FALSE;
	SetLengthInfo();
}

BOOL CDetStudPositionDlg::RefuseBadCell(CGridCtrl& grid, int nRow, int nCol, BOOL bBase)
{
	if (nRow <= 0 || nCol <= 0 || nRow >= grid.GetRowCount() || nCol >= grid.GetColumnCount())
		return FALSE;
	const CString s = grid.GetTextMatrix(nRow, nCol);
	// An emptied cell ends the girder's row; only a typed number is checked.
	if (s.IsEmpty())
		return FALSE;
	const double d = grid.GetTextMatrixDouble(nRow, nCol);
	const bool bFirstRow = GetRowOfGirder(GetGirderOfRow(nRow)) == nRow;
	// A zone length need only be positive; a spacing or an interval under
	// 1 mm would end the girder's list where it is stored, dropping what
	// follows; a count is a whole number of intervals.
	bool bGood = true;
	if (bBase)
		bGood = bFirstRow ? d > 0.0 : d >= kStudLeastSpace;
	else
		bGood = bFirstRow ? d >= kStudLeastSpace : (d >= 1.0 && d == std::floor(d));
	if (bGood)
		return FALSE;
	AfxMessageBox(bBase ? "길이는 0보다 크고 간격은 1mm 이상이어야 합니다."
	                    : "간격은 1mm 이상, 간격수는 1 이상의 정수여야 합니다.",
	              MB_OK | MB_ICONWARNING);
	// The cell shows the model again (the grid's other edits stay).
	const CString sOld = grid.GetLastChangeData();
	grid.SetTextMatrix(nRow, nCol, sOld);
	return TRUE;
}

void CDetStudPositionDlg::OnGridBaseChanged(NMHDR* pNotifyStruct, LRESULT*)
{
	m_bCurrentBase = TRUE;
	const NM_GRIDVIEW* p = reinterpret_cast<NM_GRIDVIEW*>(pNotifyStruct);
	if (p != nullptr)
		RefuseBadCell(m_GridBase, p->iRow, p->iColumn, TRUE);
	StudFitColumns(m_GridBase, kStudBaseColWidth);
	SetLengthInfo();
}

void CDetStudPositionDlg::OnGridSpaceChanged(NMHDR* pNotifyStruct, LRESULT*)
{
	m_bCurrentBase = FALSE;
	const NM_GRIDVIEW* p = reinterpret_cast<NM_GRIDVIEW*>(pNotifyStruct);
	if (p != nullptr)
		RefuseBadCell(m_GridSpace, p->iRow, p->iColumn, FALSE);
	StudFitColumns(m_GridSpace, kStudSpaceColWidth);
	SetLengthInfo();
	DrawInputDavaroView(FALSE);
}

void CDetStudPositionDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || nCol <= 0 || nCol >= m_GridSpace.GetColumnCount() || m_GridSpace.GetRowCount() < 2)
		return;
	pDom->STMakeCursor(m_GridSpace.GetTextMatrix(1, (int)nCol));
}

void CDetStudPositionDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView == nullptr)
		return;
	pView->ClearEtt(TRUE, FALSE);
	DrawPreview(pView);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDetStudPositionDlg::DrawPreview(CDavaro* pView)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pView == nullptr || pBridge == nullptr || m_pStd == nullptr)
		return;
	CDataManage* pData = m_pStd->GetDataManage();
	CVelmoDrawJong drawJong(pData);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateSangSeDo* pS = pGir->GetSangse();
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBxStt = finder.GetBxFirst(BX_STT_GIRDER);
		CPlateBasicIndex* pBxEnd = finder.GetBxLast(BX_END_GIRDER);
		if (pS == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
			continue;
		CDavaro D(pView);
		D.SetScaleDim(1);
		CrossMemberPreview::SetEnv(pData, &D, kStudEnvOutline);
		// The drawer reads the girder's runs: it is handed the grid's row
		// (as station lengths, whichever basis the grid shows) for the
		// drawing and the stored runs come back afterwards.
		std::vector<double> keepSpace(pS->StudSpace(), pS->StudSpace() + kEntries);
		std::vector<long> keepCount(pS->StudSpaceCount(), pS->StudSpaceCount() + kEntries);
		const int r = (int)GetRowOfGirder(g);
		if (r + 1 < m_GridSpace.GetRowCount())
		{
			std::vector<double> len, val;
			size_t nUsed = 0;
			ReadStudRows(m_GridSpace, r, len, val, nUsed);
			if (m_nLengthType == 0)
				ConvertStudRows(pGir, TRUE, 0, len, val, nUsed);
			for (int j = 0; j < kEntries; ++j)
			{
				const bool bIn = (size_t)j < len.size();
				pS->StudSpace()[j] = bIn ? len[(size_t)j] : 0.0;
				pS->StudSpaceCount()[j] = bIn ? std::atol((LPCTSTR)m_GridSpace.GetTextMatrix(r + 1, j + 1)) : 0;
			}
		}
		pGir->SetEleLevel(TRUE);
		drawJong.DrawGirderLineBx(&D, pBxStt, pBxEnd, 0, 0.0, 1.0, 1.0, FALSE);
		drawJong.DrawInOutGateBx(&D, pBxStt, pBxEnd, TRUE, 0, 1.0, 1.0);
		// The stiffeners as the girder elevation shows them: both plate
		// edges, those on the face away from the girder's stiffeners in
		// hidden lines, and no size labels (the step's texts are its runs).
		drawJong.DrawVStiffBx(&D, pBxStt, pBxEnd, 2, -1, TRUE);
		drawJong.DrawJackUpBx(&D, pBxStt, pBxEnd, 2, -1, TRUE);
		drawJong.DrawJiJumVStiffBx(&D, pBxStt, pBxEnd, 2, -1, TRUE);
		// The splices as the girder elevation shows them (the web splice with
		// its bolts), without their marks.
		drawJong.DrawFieldSpliceHatchJong(&D, pBxStt, pBxEnd, 0, FALSE, FALSE, 1.0, 1.0, TRUE, -1);
		drawJong.DrawStudBx(&D, pBxStt, pBxEnd, 0);
		drawJong.DimJongStud(&D, pBxStt, pBxEnd);
		pGir->SetEleLevel(FALSE);
		std::copy(keepSpace.begin(), keepSpace.end(), pS->StudSpace());
		std::copy(keepCount.begin(), keepCount.end(), pS->StudSpaceCount());
		const double s0 = pBxStt->GetStation();
		D.Move(-s0, -pGir->GetElevationFlangeCamber(s0, 0.0, pBxStt->GetAngle(), TRUE));
		D.SetCalcExtRect();
		const CDRect rc = D.GetExtRect();
		const double dText = (pBxEnd->GetStation() - s0) / 100.0;
		CString sTitle;
		sTitle.Format("< Girder %ld >", g + 1);
		D.SetTextColor(kStudTitleColour);
		D.SetTextHeight(dText);
		const double w = D.GetTextWidth(sTitle);
		D.TextOutA(rc.left + w / 2, std::min(rc.top, rc.bottom) - dText / 2, sTitle);
		D.SetCalcExtRect();
		const CDRect rc2 = D.GetExtRect();
		D.Move(0, -(double)g * (std::fabs(rc2.Height()) + dText));
		*pView << D;
	}
}
