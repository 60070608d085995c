/*
 * Edits the dimensions, covers, bar sizes and counts stored in CRimvoDataTU and derives the
 * reinforcement placement from them. The table kBindFields drives the basic grid both ways:
 * SetGridBasic fills the cells from it, ReadGridBasic parses, checks and stores them through it.
 * SetDataSave reads first and then runs Regenerate, whose results SetGridJong shows per girder in
 * a second, derived grid. SetDataDefault also replaces the bridge's girder lines before it
 * regenerates. The focus functions translate between drawing titles and value cells.
 */
#include "Entravo/deckrebar/DeckBindConcRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace deck_bind_conc_step
{
constexpr UINT kBindCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kBindNumber = 5;  // centred
constexpr UINT kBindDia = 1;

// How a value cell is read back.
enum class BindKind
{
	kLength,   // 0 or more
	kSpacing,  // more than 0: the layout divides by it
	kCover,    // 0 or more and less than half the concrete width
	kDia,      // a bar diameter, more than 0
	kCount,    // a whole number, 0 or more
	// Zero is refused because GetCursorName divides the concrete width by the longitudinal
	// division count.
	kDivide,   // a whole number, 1 or more
	kAnchor,   // the list "1", "2", "3"
};

// One row of the field table. Exactly one of pDouble and pLong is set and the other is null;
// GetField and SetField choose by pDouble, so a new row must keep to this. Count, divide and
// anchor kinds use pLong, the remaining kinds pDouble.
struct BindField
{
	int nRow;
	// Value columns are odd: SetGridBasic makes every even column read-only, and GetCursorName
	// pairs label and value by nCol / 2.
	int nCol;  // the value's column; the label stands left of it
	const char* szLabel;
	BindKind kind;
	// In the units of the field. SetDataDefault stores it without passing it through
	// IsBindValueAccepted, so it has to satisfy its own kind.
	double dDefault;
	double CRimvoDataTU::*pDouble;
	long CRimvoDataTU::*pLong;
};

// Grid cell, label and default of every field, in the order of the grid.
const BindField kBindFields[CDeckBindConcRebarDlg::kFields] = {
    {1, 1, "앵커개수", BindKind::kAnchor, 2, nullptr, &CRimvoDataTU::m_nQtyAnchor},
    {2, 1, "기본간격", BindKind::kSpacing, 200, &CRimvoDataTU::m_dCTCBasic, nullptr},
    {3, 1, "앵커폭(Aw)", BindKind::kLength, 180, &CRimvoDataTU::m_dWidthAnchor, nullptr},
    {4, 1, "돌출높이(Ah)", BindKind::kLength, 32, &CRimvoDataTU::m_dHeightAnchor, nullptr},
    {5, 1, "앵커간간격(Ad)", BindKind::kLength, 600, &CRimvoDataTU::m_dDistAnchor, nullptr},
    {1, 3, "상면(Uc)", BindKind::kCover, 70, &CRimvoDataTU::m_dCoverUp, nullptr},
    {2, 3, "하면(Dc)", BindKind::kCover, 70, &CRimvoDataTU::m_dCoverDn, nullptr},
    {3, 3, "측면(Sc)", BindKind::kCover, 70, &CRimvoDataTU::m_dCoverSd, nullptr},
    {4, 3, "단부", BindKind::kCover, 50, &CRimvoDataTU::m_dCoverEnd, nullptr},
    {5, 3, "헌치면(Hc)", BindKind::kCover, 40, &CRimvoDataTU::m_dCoverHunch, nullptr},
    {1, 5, "스트럽", BindKind::kDia, 13, &CRimvoDataTU::m_dDiaStrup, nullptr},
    {2, 5, "단부", BindKind::kDia, 13, &CRimvoDataTU::m_dDiaStrupEnd, nullptr},
    {3, 5, "앵커", BindKind::kDia, 13, &CRimvoDataTU::m_dDiaAnchor, nullptr},
    {4, 5, "사보강", BindKind::kDia, 13, &CRimvoDataTU::m_dDiaSabogang, nullptr},
    {1, 7, "상면", BindKind::kDia, 16, &CRimvoDataTU::m_dDiaJongUp, nullptr},
    {2, 7, "하면", BindKind::kDia, 16, &CRimvoDataTU::m_dDiaJongDn, nullptr},
    {3, 7, "측면", BindKind::kDia, 16, &CRimvoDataTU::m_dDiaJongSd, nullptr},
    {4, 7, "모서리", BindKind::kDia, 16, &CRimvoDataTU::m_dDiaJongCorner, nullptr},
    {1, 9, "단부보강구간", BindKind::kLength, 800, &CRimvoDataTU::m_dLengthEndZone, nullptr},
    {2, 9, "종방향분할수(E)", BindKind::kDivide, 8, nullptr, &CRimvoDataTU::m_nDivJong},
    {3, 9, "사보강개수", BindKind::kCount, 10, nullptr, &CRimvoDataTU::m_nQtySabogang},
    {1, 11, "헌치보강", BindKind::kDia, 16, &CRimvoDataTU::m_dDiaHunch, nullptr},
    {2, 11, "헌치철근개수", BindKind::kCount, 9, nullptr, &CRimvoDataTU::m_nQtyHunch},
    {3, 11, "돌출길이(Hd)", BindKind::kLength, 460, &CRimvoDataTU::m_dLengthHunch, nullptr},
    {4, 11, "배치간격", BindKind::kSpacing, 100, &CRimvoDataTU::m_dCTCHunch, nullptr},
};

// Title g spans columns 2g and 2g + 1, so the fourth title stands over columns 6 and 7.
const char* const kBindGroups[6] = {"앵커철근제원", "피복(mm)", "횡방향철근제원",
                                    "종방향철근제원", "기타철근제원", "헌치보강철근제원"};
// The index is the drawing tab number; OnCursorChange relies on 2 being the cross section.
const char* const kBindTabs[CDeckBindConcRebarDlg::kTabs] = {"평면", "종단면", "횡단면", "헌치"};

// Focus names of the basic grid and the value cell each one edits.
struct BindFocus
{
	const char* szName;
	int nRow;
	int nCol;
};
// Row and column repeat those in kBindFields, so moving a field there means moving it here too.
// The division count is missing because its title carries a computed spacing; the functions below
// handle it by the letter E.
const BindFocus kBindFocus[] = {{"Aw", 3, 1}, {"Ah", 4, 1}, {"Ad", 5, 1}, {"Uc", 1, 3},
                                {"Dc", 2, 3}, {"Sc", 3, 3}, {"Hc", 5, 3}, {"Hd", 3, 11}};

// A long field is widened to double so that one comparison in ReadGridBasic serves both storage
// types.
double GetField(const CRimvoDataTU& tu, const BindField& f)
{
	return f.pDouble != nullptr ? tu.*f.pDouble : static_cast<double>(tu.*f.pLong);
}

// Rounds to the nearest whole number for a long field. Typed fractions do not get this far, since
// the whole-number kinds refuse them first.
void SetField(CRimvoDataTU& tu, const BindField& f, double d)
{
	if (f.pDouble != nullptr)
		tu.*f.pDouble = d;
	else
		tu.*f.pLong = std::lround(d);
}

// A number the whole text spells; the diameter cells may start with the
// bar letter.
BOOL ReadBindNumber(CString s, BOOL bDia, double& d)
{
	// Trimmed first because the end test below would take a trailing blank for leftover text.
	s.Trim();
	if (bDia)
		return CDeckStepCommon::ReadDiaFromName(s, d);
	if (s.IsEmpty())
		return FALSE;
	// Thousands separators are dropped, so "1,200" reads as 1200.
	s.Remove(',');
	char* pEnd = nullptr;
	d = std::strtod((LPCTSTR)s, &pEnd);
	// strtod stops at the first character it cannot use, so "12a" leaves "a" behind and is
	// refused. It also accepts words such as "inf" and "nan", which the finite test turns away.
	return pEnd != nullptr && *pEnd == '\0' && std::isfinite(d);
}

// Decides whether a parsed value may be stored. dWidth is the concrete width and matters to covers
// alone; a refused value is not corrected here, the caller just skips it.
BOOL IsBindValueAccepted(const BindField& f, double d, double dWidth)
{
	// Whole within a tiny tolerance, so 2.5 bars are refused instead of being rounded to 3 by
	// SetField.
	const BOOL bWhole = std::fabs(d - std::round(d)) < 1e-9;
	switch (f.kind)
	{
	case BindKind::kLength: return d >= 0.0;
	case BindKind::kSpacing: return d > 0.0;
	// Two opposite covers must leave concrete between them: with a width of 1000, 499 passes and
	// 500 does not. A width of 0, as when there is no bridge, switches the upper limit off.
	case BindKind::kCover: return d >= 0.0 && (dWidth <= 0.0 || d < dWidth / 2.0);
	case BindKind::kDia: return d > 0.0;
	case BindKind::kCount: return bWhole && d >= 0.0;
	case BindKind::kDivide: return bWhole && d >= 1.0;
	case BindKind::kAnchor: return bWhole && d >= 1.0 && d <= 3.0;
	}
	return FALSE;
}

// True for G followed by digits only, such as "G1" or "G12"; "G" and "G1A" fail. MakeGirderLines
// deletes the lines matching this, so widening the pattern widens what is removed.
BOOL IsGirderLineName(const CString& s)
{
	if (s.GetLength() < 2 || s[0] != 'G')
		return FALSE;
	for (int i = 1; i < s.GetLength(); ++i)
		if (s[i] < '0' || s[i] > '9')
			return FALSE;
	return TRUE;
}
}  // namespace deck_bind_conc_step
using namespace deck_bind_conc_step;

// Only the placement grid has an entry here; notifications without one go on to the map of
// CGeneralBaseDlg.
BEGIN_MESSAGE_MAP(CDeckBindConcRebarDlg, CGeneralBaseDlg)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDeckBindConcRebarDlg::IDC_GRID_JONG, &CDeckBindConcRebarDlg::OnCellChangedData)
END_MESSAGE_MAP()

CDeckBindConcRebarDlg::CDeckBindConcRebarDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	const DWORD tab = WS_TABSTOP;
	// The basic grid is as wide as its twelve columns (840 pixels and the
	// frame), so no value hides behind its scroll bar.
	std::vector<CDlgItemTemplate> items = {
	    {IDC_GROUP_BASIC, "GROUPBOX", "기준 제원", 0, 0, 572, 112, 0},
	    {IDC_GRID, "MFCGridCtrl", "", 4, 10, 564, 98, tab},
	    {IDC_GROUP_JONG, "GROUPBOX", "종방향 철근 배치 간격", 0, 116, 572, 120, 0},
	    {IDC_GRID_JONG, "MFCGridCtrl", "", 4, 126, 564, 106, tab}};
	// The base constructor has only been given the id, so the template has to be registered before
	// the window is created from it.
	AfxRegisterStepTemplate(IDD, "구속콘크리트 배근", 572, 238, items, true, true);
}

void CDeckBindConcRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_GridBasic);
	DDX_GridControl(pDX, IDC_GRID_JONG, m_GridJong);
}

CRimvoDataTU* CDeckBindConcRebarDlg::TU() const { return CDeckStepCommon::GetDeckDataTU(m_pStd); }

CDararIzidurApp* CDeckBindConcRebarDlg::Bridge() const
{
	return CDeckStepCommon::GetBridge(m_pStd);
}

// Returns 0 without a bridge, which IsBindValueAccepted takes as an unknown width.
double CDeckBindConcRebarDlg::GetWidthBindConc() const
{
	const CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr ? pBridge->m_dWidthBindConc : 0.0;
}

// The step applies only to a bridge for which IsTUGir holds; without a bridge it is not valid.
BOOL CDeckBindConcRebarDlg::IsValid()
{
	const CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr && pBridge->IsTUGir();
}

CString CDeckBindConcRebarDlg::GetTabTitle(long nTab)
{
	return nTab >= 0 && nTab < kTabs ? CString(kBindTabs[nTab]) : CString();
}

void CDeckBindConcRebarDlg::OnPreInitDialog()
{
	const CRimvoData* pDeck = CDeckStepCommon::GetDeckData(m_pStd);
	m_GridBasic.InitGrid(pDeck != nullptr ? pDeck->m_dFy * 100.0 : 0.0);
	UpdateData(FALSE);
	// The kit draws the anchored controls in its theme.
	XTAuxData().nTheme = 1;
	SetResize(IDC_GROUP_BASIC, SZ_TOP_LEFT, SZ_TOP_LEFT);
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_TOP_LEFT);
	// The basic grid keeps its size while the placement grid takes up all the growth of the
	// dialog.
	SetResize(IDC_GROUP_JONG, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_GRID_JONG, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

// ---- grids ------------------------------------------------------------------------------

void CDeckBindConcRebarDlg::SetGridBasic()
{
	CRimvoDataTU* pTU = TU();
	// The grid is laid out even without deck data, leaving it empty.
	m_GridBasic.SetGridDefault(kBasicRows, kBasicCols, 1, 0, FALSE, FALSE);
	if (pTU == nullptr)
		return;
	for (int g = 0; g < 6; ++g)
	{
		// The title goes into both columns of its pair, ready for MergeGrid on row 0 below.
		m_GridBasic.AddCell(0, 2 * g, CString(kBindGroups[g]), kBindCenter);
		m_GridBasic.AddCell(0, 2 * g + 1, CString(kBindGroups[g]), kBindCenter);
	}
	std::vector<std::pair<int, int>> used;
	for (int i = 0; i < kFields; ++i)
	{
		const BindField& f = kBindFields[i];
		m_GridBasic.AddCell(f.nRow, f.nCol - 1, CString(f.szLabel), kBindCenter);
		used.emplace_back(f.nRow, f.nCol);
		// The cells are bound to this member array and not to the deck fields, so typing does not
		// reach the deck until ReadGridBasic has checked it. The array must outlive the cells,
		// which hold its addresses.
		m_arrShown[i] = GetField(*pTU, f);
		if (f.kind == BindKind::kAnchor)
		{
			CStringArray list;
			for (const char* s : {"1", "2", "3"})
				list.Add(s);
			// The list index is the count less one, so 2 anchors select index 1. A stored count
			// outside 1 to 3 is shown as the nearest end: 5 appears as "3".
			m_nAnchorIndex = std::clamp<long>(pTU->m_nQtyAnchor, 1, 3) - 1;
			m_GridBasic.AddCell(f.nRow, f.nCol, &m_nAnchorIndex, kBindCenter, list);
		}
		else if (f.kind == BindKind::kDia)
			m_GridBasic.AddCell(f.nRow, f.nCol, &m_arrShown[i], kBindDia, CGridCtrlMng::CELL_TYPE_DIA);
		else
		{
			m_GridBasic.AddCell(f.nRow, f.nCol, &m_arrShown[i], kBindNumber);
			m_GridBasic.SetCellDec(0);
		}
	}
	m_GridBasic.UpdateData(FALSE);
	m_GridBasic.MergeGrid(0, 0, 0, kBasicCols);
	// Labels and the cells without a value cannot be edited.
	for (int r = 1; r < kBasicRows; ++r)
		for (int c = 0; c < kBasicCols; ++c)
		{
			// Odd columns can hold empty cells too, such as row 5 of column 5, so the position is
			// looked up among the fields and not judged by column alone.
			const bool bValue =
			    c % 2 == 1 && std::find(used.begin(), used.end(), std::make_pair(r, c)) != used.end();
			if (bValue)
				continue;
			m_GridBasic.SetItemState(r, c, m_GridBasic.GetItemState(r, c) | GVIS_READONLY);
			m_GridBasic.SetItemBkColour(r, c, kLabelColour);
		}
	m_GridBasic.SetColumnWidthAll(50);
	m_GridBasic.SetColumnWidth(0, 100);
	for (int c : {2, 4, 6})
		m_GridBasic.SetColumnWidth(c, 80);
	for (int c : {8, 10})
		m_GridBasic.SetColumnWidth(c, 100);
	m_GridBasic.EnableInsertRow(FALSE);
	m_GridBasic.EnableInsertCol(FALSE);
}

// Shows two rows per girder, bar counts above spacings, from the arrays in m_arrDimJong. All of it
// is text and nothing is read back, so SetGridJong has to run again after each regeneration.
void CDeckBindConcRebarDlg::SetGridJong()
{
	CRimvoDataTU* pTU = TU();
	const CDararIzidurApp* pBridge = Bridge();
	// Limited to kMaxGirders because the girder index goes straight into m_arrDimJong.
	const long nGirders = pBridge != nullptr && pTU != nullptr
	                          ? std::min<long>(pBridge->GetGirdersu(), CRimvoDataTU::kMaxGirders)
	                          : 0;
	// Without girders or deck data the grid shrinks to a single cell, so no rows of an earlier
	// layout remain.
	if (nGirders <= 0)
	{
		m_GridJong.SetGridDefault(1, 1, 1, 0);
		return;
	}
	// The girder with the most segments sets the column count: two position columns, a cover, m
	// segments, a cover and the total make m + 5.
	int m = 0;
	for (long g = 0; g < nGirders; ++g)
		m = std::max(m, static_cast<int>(pTU->m_arrDimJong[g].GetSize()));
	const int nRows = 2 * static_cast<int>(nGirders) + 1;
	const int nCols = m + 5;
	m_GridJong.SetGridDefault(nRows, nCols, 1, 2);
	m_GridJong.AddCell(0, 0, CString("위치"));
	m_GridJong.AddCell(0, 1, CString("위치"));
	m_GridJong.AddCell(0, 2, CString("피복"));
	for (int j = 0; j < m; ++j)
	{
		CString s;
		s.Format("구간%d", j + 1);
		m_GridJong.AddCell(0, 3 + j, s);
	}
	m_GridJong.AddCell(0, m + 3, CString("피복"));
	m_GridJong.AddCell(0, m + 4, CString("합계"));
	const CString sCover = CProgramSettingMng::Comma(pTU->m_dCoverEnd);
	for (long g = 0; g < nGirders; ++g)
	{
		const int r = 1 + 2 * static_cast<int>(g);
		CString sName;
		sName.Format("G%d\n", static_cast<int>(g + 1));
		m_GridJong.AddCell(r, 0, sName);
		m_GridJong.AddCell(r + 1, 0, sName);
		m_GridJong.AddCell(r, 1, CString("개수"));
		m_GridJong.AddCell(r + 1, 1, CString("간격"));
		const CDPointArray& arr = pTU->m_arrDimJong[g];
		const int n = static_cast<int>(arr.GetSize());
		// The totals start with the two end covers, each counted as 1. With an end cover of 50 and
		// segments of 2 at 100 and 8 at 200, the count is 2 + 2 + 8 = 12 and the length 100 + 200
		// + 1600 = 1900.
		double dCount = 2.0;
		double dLength = 2.0 * pTU->m_dCoverEnd;
		m_GridJong.AddCell(r, 2, CString("1"));
		m_GridJong.AddCell(r + 1, 2, sCover);
		for (int j = 0; j < n; ++j)
		{
			const CDPoint p = arr.GetAt(j);
			CString s;
			// In each point x is the number of spaces and y the spacing.
			s.Format("%.0f", p.x);
			m_GridJong.AddCell(r, 3 + j, s);
			m_GridJong.AddCell(r + 1, 3 + j, CProgramSettingMng::Comma(p.y));
			dCount += p.x;
			dLength += p.x * p.y;
		}
		m_GridJong.AddCell(r, n + 3, CString("1"));
		m_GridJong.AddCell(r + 1, n + 3, sCover);
		CString s;
		s.Format("%.0f", dCount);
		m_GridJong.AddCell(r, n + 4, s);
		s.Format("%.0f", dLength);
		m_GridJong.AddCell(r + 1, n + 4, s);
	}
	m_GridJong.UpdateData(FALSE);
	m_GridJong.SetColumnWidthAll(80);
	m_GridJong.MergeGrid(0, nRows - 1, 0, 1);
	for (long g = 0; g < nGirders; ++g)
	{
		const int r = 1 + 2 * static_cast<int>(g);
		const int n = static_cast<int>(pTU->m_arrDimJong[g].GetSize());
		for (int rr = r; rr <= r + 1; ++rr)
			for (int c = 2; c <= n + 4; ++c)
			{
				m_GridJong.SetItemState(rr, c, m_GridJong.GetItemState(rr, c) | GVIS_READONLY);
				m_GridJong.SetItemBkColour(rr, c, kLabelColour);
			}
	}
	m_GridJong.EnableInsertRow(FALSE);
	m_GridJong.EnableInsertCol(FALSE);
}

void CDeckBindConcRebarDlg::SetDataInit()
{
	// Repeated on every refill so that the grid follows the deck's current m_dFy.
	if (CRimvoData* pDeck = CDeckStepCommon::GetDeckData(m_pStd))
		m_GridBasic.InitGrid(pDeck->m_dFy * 100.0);
	SetGridBasic();
	SetGridJong();
	// The function can run before the window exists; then there is nothing to repaint.
	if (GetSafeHwnd() != nullptr)
	{
		m_GridBasic.Invalidate();
		m_GridJong.Invalidate();
	}
}

// Stores every acceptable cell and returns whether any field really changed. Each field stands
// alone: an unreadable or refused one is skipped and keeps its stored value while the others are
// still taken.
BOOL CDeckBindConcRebarDlg::ReadGridBasic()
{
	CRimvoDataTU* pTU = TU();
	// A grid that has not been laid out yet has too few rows and must not be read as input.
	if (pTU == nullptr || m_GridBasic.GetRowCount() < kBasicRows)
		return FALSE;
	const double dWidth = GetWidthBindConc();
	BOOL bChanged = FALSE;
	for (const BindField& f : kBindFields)
	{
		double d = 0.0;
		if (f.kind == BindKind::kAnchor)
		{
			// The list shows the count itself.
			if (!ReadBindNumber(m_GridBasic.GetTextMatrix(f.nRow, f.nCol), FALSE, d))
				continue;
		}
		else if (!ReadBindNumber(m_GridBasic.GetTextMatrix(f.nRow, f.nCol), f.kind == BindKind::kDia, d))
			continue;
		// An unchanged value is not counted, so merely leaving the step does not mark the document
		// modified.
		if (!IsBindValueAccepted(f, d, dWidth) || d == GetField(*pTU, f))
			continue;
		SetField(*pTU, f, d);
		bChanged = TRUE;
	}
	return bChanged;
}

// Rebuilds everything derived from the fields, the dimension arrays first. Call it after any
// change to them.
void CDeckBindConcRebarDlg::Regenerate()
{
	CRimvoDataTU* pTU = TU();
	if (pTU == nullptr)
		return;
	pTU->MakeDimArr();
	pTU->MakePlanMainRebarTU();
	pTU->MakePlanSabogangRebarTU();
	pTU->MakePlanHunchRebarTU();
	pTU->MakeShapeBeryukRebarTU();
	pTU->MakeShapeStrupRebarTU();
}

void CDeckBindConcRebarDlg::SetDataSave()
{
	CRimvoDataTU* pTU = TU();
	if (pTU == nullptr)
		return;
	// The placement grid only shows what the layout derives: nothing to read.
	if (ReadGridBasic() && m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
	// Runs even when no cell changed; only the modified flag depends on a change.
	Regenerate();
	if (CDeckStepCommon::IsRemakeJewon(m_pStd))
		pTU->MakeRebarJewonTU();
}

// Save comes before refill: the other order would overwrite the typed text with the stored value
// before it was read.
void CDeckBindConcRebarDlg::OnCellChangedData(NMHDR*, LRESULT*)
{
	SetDataSave();
	// A refused value shows the stored one again.
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

// ---- defaults and girder lines ---------------------------------------------------------

BOOL CDeckBindConcRebarDlg::MakeGirderLines(CString& sMsg)
{
	// Replaces the lines named like girder lines by one offset line per girder. Returns FALSE with
	// a message in sMsg when that is impossible, with lines and girders untouched; without a
	// bridge or line data there is nothing to do and it returns TRUE.
	CDararIzidurApp* pBridge = Bridge();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	CLineInfoApp* pApp = pData != nullptr ? pData->GetLineInfoApp() : nullptr;
	if (pBridge == nullptr || pApp == nullptr)
		return TRUE;
	const long nGirders = pBridge->GetGirdersu();
	std::vector<long> arrGirderLines;
	for (long i = 1; i < pApp->GetLinesu(); ++i)
		if (IsGirderLineName(pApp->GetLine(i)->GetNameLineEach()))
			arrGirderLines.push_back(i);
	// Every new line is made before the set changes, so a girder that cannot
	// have one leaves the set as it was.
	std::vector<std::unique_ptr<CLineInfo>> arrNew;
	for (long k = 0; k < nGirders; ++k)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(k);
		const long nLine = pGir != nullptr ? pGir->m_nLineNum : -1;
		// A girder whose reference line is itself about to be deleted would lose its reference, so
		// it counts as having none.
		const bool bReplaced = std::find(arrGirderLines.begin(), arrGirderLines.end(), nLine) != arrGirderLines.end();
		if (pGir == nullptr || pApp->GetLine(nLine) == nullptr || bReplaced)
		{
			sMsg.Format("거더 G%ld 의 기준 선형(%ld)이 없어 거더 선형을 만들 수 없습니다.", k + 1, nLine + 1);
			return FALSE;
		}
		CString sName, sFault;
		sName.Format("G%ld", k);
		std::unique_ptr<CLineInfo> pLine = pApp->GetLineByOffset(nLine, pGir->m_dGirderCenter, sName, sFault);
		if (!pLine)
		{
			sMsg.Format("거더 G%ld 의 선형을 만들 수 없습니다.\n%s", k + 1, sFault.GetString());
			return FALSE;
		}
		arrNew.push_back(std::move(pLine));
	}
	// Checks the count as it will be after the swap: 10 lines, 4 of them girder lines, and 5
	// girders give 10 - 4 + 5 = 11.
	if (pApp->GetLinesu() - static_cast<long>(arrGirderLines.size()) + nGirders > CLineInfoApp::kMaxLines)
	{
		sMsg = "선형이 너무 많아 거더 선형을 만들 수 없습니다.";
		return FALSE;
	}
	// The girders keep their line objects; their line numbers follow the
	// lines removed before them.
	for (auto it = arrGirderLines.rbegin(); it != arrGirderLines.rend(); ++it)
	{
		pApp->DeleteLineInfo(*it);
		for (long k = -1; k < nGirders; ++k)
			if (CPlateGirderApp* pGir = pBridge->GetGirder(k); pGir != nullptr && pGir->m_nLineNum > *it)
				--pGir->m_nLineNum;
	}
	for (auto& p : arrNew)
		pApp->AddLineInfo(std::move(p));
	return TRUE;
}

void CDeckBindConcRebarDlg::SetDataDefault()
{
	CRimvoDataTU* pTU = TU();
	if (pTU == nullptr)
		return;
	// Only the data is set here; the grids show it after the next SetDataInit.
	for (const BindField& f : kBindFields)
		SetField(*pTU, f, f.dDefault);
	CString sMsg;
	// A failure here only warns: the default dimensions stay in place and the reinforcement is
	// still regenerated.
	if (!MakeGirderLines(sMsg))
		AfxMessageBox(sMsg, MB_OK | MB_ICONWARNING);
	Regenerate();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// ---- focus and cursor -------------------------------------------------------------------

BOOL CDeckBindConcRebarDlg::IsFocusItem(CString szTitle)
{
	for (const BindFocus& f : kBindFocus)
		if (szTitle == f.szName)
			return TRUE;
	if (szTitle.Find('E') >= 0)
		return TRUE;
	return CGeneralBaseDlg::IsFocusItem(szTitle);
}

void CDeckBindConcRebarDlg::SetFocusItem(CString szTitle)
{
	// Quick rejection: every name in kBindFocus, and the division title, contains at least one of
	// these letters. A new name without one would need the set extended.
	if (szTitle.FindOneOf("AHcE") < 0 || m_GridBasic.GetSafeHwnd() == nullptr)
		return;
	int nRow = -1, nCol = -1;
	for (const BindFocus& f : kBindFocus)
		if (szTitle == f.szName)
		{
			nRow = f.nRow;
			nCol = f.nCol;
		}
	if (nRow < 0 && szTitle.Find('E') >= 0)
	{
		// The cell of the longitudinal division count in kBindFields.
		nRow = 2;
		nCol = 9;
	}
	if (nRow < 0)
		return;
	m_GridBasic.SetSelectedRange(-1, -1, -1, -1);
	m_GridBasic.SetFocusCell(nRow, nCol);
	// F2 is sent as a key press so that the cell opens for editing at once.
	m_GridBasic.SendMessage(WM_KEYDOWN, VK_F2, 0);
}

// The reverse of SetFocusItem: gives the drawing title for a grid cell, or an empty string when
// the cell has none. Halving the column makes label and value count alike, so columns 10 and 11
// both give pair 5.
CString CDeckBindConcRebarDlg::GetCursorName(long nRow, long nCol) const
{
	const long nPair = nCol / 2;
	if (nRow == 2 && nPair == 4)
	{
		const CRimvoDataTU* pTU = TU();
		if (pTU == nullptr || pTU->m_nDivJong < 1)
			return CString();
		// The width between the side covers divided evenly: with a width of 1000, side covers of
		// 70 and 8 divisions, (1000 - 140) / 8 = 107.5.
		const double dSpace = (GetWidthBindConc() - 2.0 * pTU->m_dCoverSd) / pTU->m_nDivJong;
		return "E@" + CProgramSettingMng::Comma(dSpace);
	}
	for (const BindFocus& f : kBindFocus)
		if (f.nRow == nRow && f.nCol / 2 == nPair)
			return f.szName;
	return CString();
}

void CDeckBindConcRebarDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	// The cursor is set only on the cross-section tab.
	if (pDom == nullptr || GetCurTabNumber() != 2)
		return;
	pDom->STMakeCursor(GetCursorName(nRow, nCol));
}
