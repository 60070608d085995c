// The dimension grid of the vertical bracing step: six blocks of a title
// row over a value row, each value under the label the bracing record and
// the member drawings use.  Saving reads every value back from the column
// it was written to; a symmetric bracing takes its right-hand values from
// the left-hand ones.
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "Entravo/detail/FocusTitles.h"
#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace VBracingGridLayout
{
// One value cell of a block: its title and the record's field (a double or
// an integer).
struct VBGridCell
{
	const char* title;
	double CVBracing::*d;
	long CVBracing::*n;
};
using VB = CVBracing;
const VBGridCell kVBUpper[] = {{"uL1", &VB::m_uL1, nullptr}, {"uL2", &VB::m_uL2, nullptr},
                               {"uL3", &VB::m_uL3, nullptr}, {"uL4", &VB::m_uL4, nullptr},
                               {"uLG", &VB::m_uLG, nullptr}, {"uB", nullptr, &VB::m_uB},
                               {"uC", nullptr, &VB::m_uC},   {"uE", &VB::m_uE, nullptr},
                               {"uR1", &VB::m_uR1, nullptr}, {"uR2", &VB::m_uR2, nullptr},
                               {"uR3", &VB::m_uR3, nullptr}, {"uR4", &VB::m_uR4, nullptr},
                               {"uRG", &VB::m_uRG, nullptr}};
const VBGridCell kVBLower[] = {{"dL1", &VB::m_dL1, nullptr}, {"dL2", &VB::m_dL2, nullptr},
                               {"dL3", &VB::m_dL3, nullptr}, {"dL4", &VB::m_dL4, nullptr},
                               {"dLG", &VB::m_dLG, nullptr}, {"dB", nullptr, &VB::m_dB},
                               {"dC", nullptr, &VB::m_dC},   {"dE", &VB::m_dE, nullptr},
                               {"dR1", &VB::m_dR1, nullptr}, {"dR2", &VB::m_dR2, nullptr},
                               {"dR3", &VB::m_dR3, nullptr}, {"dR4", &VB::m_dR4, nullptr},
                               {"dRG", &VB::m_dRG, nullptr}};
const VBGridCell kVBCentre[] = {{"C1", &VB::m_C1, nullptr}, {"C2", &VB::m_C2, nullptr},
                                {"C3", &VB::m_C3, nullptr}, {"C4", &VB::m_C4, nullptr}};
const VBGridCell kVBWeld[] = {{"c1LG", &VB::m_c1LG, nullptr}, {"c1RG", &VB::m_c1RG, nullptr},
                              {"c2LG", &VB::m_c2LG, nullptr}, {"c2RG", &VB::m_c2RG, nullptr}};
const char* const kVBCommonTitles[] = {"LH1", "LH2", "RH1", "RH2", "vWG", "vW1G", "vTG",
                                       "vT",  "vHL", "vHR", "S",   "T",   "gW",  "sL"};
// First column of the right-hand values in the chord blocks.
constexpr int kVBRightFirstCol = 9;
enum : int
{
	kVBRowCommon = 1,
	kVBRowUpper = 3,
	kVBRowLower = 5,
	kVBRowCentre = 7,
	kVBRowWeld = 9,
	kVBRowAnchor = 11
};
constexpr int kVBRowsPlain = 10, kVBRowsWithAnchor = 12;
constexpr int kVBRowHeight = 20, kVBColWidth = 45, kVBNameWidth = 115;
// The bolt catalogue's mark of a cross-frame bolt.
constexpr long kVBBoltMark = 11;
// Names of drawing texts that focus a cell of their own block.
const char* const kVBFocusNames[] = {
    "uL1", "uL2", "uL3", "uL4", "uLG", "uB@uC", "uE", "uR1", "uR2", "uR3", "uR4", "uRG", "dL1",
    "dL2", "dL3", "dL4", "dLG", "dB@dC", "dE", "dR1", "dR2", "dR3", "dR4", "dRG", "gW",  "C1",
    "C2",  "C3",  "C4",  "c1LG", "c1RG", "c2LG", "c2RG", "A1", "A2", "A3", "A4", "A5", "A6"};

// Dimensions that must not be negative; the weld lengths take -1 for
// "computed" and are left free.
bool VBNegativeRefused(const CString& sTitle)
{
	return !(sTitle == "c1LG" || sTitle == "c1RG" || sTitle == "c2LG" || sTitle == "c2RG");
}
}  // namespace VBracingGridLayout
using namespace VBracingGridLayout;

namespace
{
void VBSetValueCell(CGridCtrl& g, int r, int c, const CString& s, bool bLocked)
{
	g.SetTextMatrix(r, c, s);
	g.SetItemState(r, c, bLocked ? GVIS_READONLY : GVIS_MODIFIED);
	g.SetItemBkColour(r, c, bLocked ? CDetVBracingTypeDlg::kReadOnly : CDetVBracingTypeDlg::kEditable);
}

// Cells of a value row beyond its block's titles: shown like the titles,
// never edited.
void VBBlankCell(CGridCtrl& g, int r, int c)
{
	g.SetTextMatrix(r, c, "");
	g.SetCellFixType(r, c, GVFT_LABEL);
	g.SetItemState(r, c, GVIS_READONLY);
}

void VBBlockTitle(CGridCtrl& g, int nTitleRow, const char* sName)
{
	for (int c = 0; c < CDetVBracingTypeDlg::kGridCols; ++c)
		g.SetCellFixType(nTitleRow, c, GVFT_LABEL);
	g.SetTextMatrix(nTitleRow, 0, sName);
	g.SetTextMatrix(nTitleRow + 1, 0, sName);
	g.SetCellFixType(nTitleRow + 1, 0, GVFT_LABEL);
	g.SetMergeRow(nTitleRow, nTitleRow + 1, 0);
}

// The titles of a block over its value cells, every cell editable; the
// columns past the block are blanked.
void VBFillBlock(CGridCtrl& g, int nRow, const VBGridCell* pCells, int nCells, const CVBracing& v)
{
	for (int i = 0; i < nCells; ++i)
	{
		const VBGridCell& cell = pCells[i];
		g.SetTextMatrix(nRow - 1, i + 1, cell.title);
		const double d = cell.d != nullptr ? v.*(cell.d) : (double)(v.*(cell.n));
		VBSetValueCell(g, nRow, i + 1, StepNumber("%.0f", d), false);
	}
	for (int c = nCells + 1; c < CDetVBracingTypeDlg::kGridCols; ++c)
	{
		g.SetTextMatrix(nRow - 1, c, "");
		VBBlankCell(g, nRow, c);
	}
}

void VBReadCell(const CGridCtrl& g, int r, int c, const VBGridCell& cell, CVBracing& v)
{
	const double d = g.GetTextMatrixDouble(r, c);
	if (cell.d != nullptr)
		v.*(cell.d) = d;
	else
		v.*(cell.n) = (long)d;
}

// A chord block of row nRow back into the bracing: the left-hand values,
// the bolts and the edge from columns 1-8, then the right-hand values from
// columns 9-13, or, on a symmetric bracing, the left-hand ones again.
void VBReadChordBlock(const CGridCtrl& g, int nRow, const VBGridCell (&cells)[13], CVBracing& v)
{
	for (int i = 0; i < 8; ++i)
		VBReadCell(g, nRow, i + 1, cells[i], v);
	for (int i = 8; i < 13; ++i)
	{
		if (v.m_bSymmetric)
			v.*(cells[i].d) = v.*(cells[i - 8].d);
		else
			VBReadCell(g, nRow, i + 1, cells[i], v);
	}
}
}  // namespace

int CDetVBracingTypeDlg::FindTitleColumn(int nTitleRow, const char* sTitle) const
{
	for (int c = 1; c < m_Grid.GetColumnCount() && nTitleRow < m_Grid.GetRowCount(); ++c)
		if (m_Grid.GetTextMatrix(nTitleRow, c) == sTitle)
			return c;
	return -1;
}

void CDetVBracingTypeDlg::SetDataInit()
{
	CPlateBasicIndex* pBx = GetCurrentBx();
	m_pVBracing = GetCurrentVBracing();
	if (pBx == nullptr || m_pVBracing == nullptr)
		return;
	CDararIzidurApp* pBridge = Bridge();
	if (m_nVBracing < pBridge->GetGirder(m_nGirder)->GetQtyVBracingOnly())
		ReadControls();
	ReadBracingOptions();
	m_bSectionCheck = m_pVBracing->IsSectionCheck() ? 1 : 0;

	m_Grid.ResetAttrib(FALSE);
	m_Grid.SetRowCount(m_pVBracing->m_nAnchorsu > 0 ? kVBRowsWithAnchor : kVBRowsPlain);
	m_Grid.SetColumnCount(kGridCols);
	m_Grid.SetFixedRowCount(0);
	m_Grid.SetFixedColumnCount(0);
	CGeneralBaseDlg::SetInputGridFlags(m_Grid);
	m_Grid.SetTextBkColor(kEditable);
	m_Grid.SetRowHeightAll(kVBRowHeight);
	m_Grid.SetColumnWidthAll(kVBColWidth);
	m_Grid.SetColumnWidth(0, kVBNameWidth);

	SetGridCommon();
	SetGridUpperChord();
	SetGridLowerChord();
	SetGridCentre();
	SetGridDiagonalWeld();
	SetGridSlabAnchor();
	InvalidateIfCreated(m_Grid);

	m_bBasicSpacingCheck = m_pVBracing->m_bBoltIntervalApply ? 1 : 0;
	m_dBasicSpacing = m_pVBracing->m_dBoltInterval;
	if (CWnd* p = GetSafeHwnd() != nullptr ? GetDlgItem(IDC_EDIT_BASIC_SPACING) : nullptr)
		p->EnableWindow(m_bBasicSpacingCheck ? TRUE : FALSE);
	FillSectionCombos();
	WriteControls();
}

void CDetVBracingTypeDlg::SetGridCommon()
{
	CPlateBasicIndex* pBx = GetCurrentBx();
	if (pBx == nullptr || m_pVBracing == nullptr)
		return;
	const CVBracing& v = *m_pVBracing;
	VBBlockTitle(m_Grid, 0, "공통");
	for (int c = 1; c < kGridCols; ++c)
		m_Grid.SetTextMatrix(0, c, kVBCommonTitles[c - 1]);
	const int r = kVBRowCommon;
	const double first[] = {v.m_LH1, v.m_LH2, v.m_RH1, v.m_RH2, v.m_vWG, v.m_vW1G, v.m_vTG};
	for (int c = 1; c <= 7; ++c)
		VBSetValueCell(m_Grid, r, c, StepNumber("%.0f", first[c - 1]), c == 6 && pBx->IsJijum());
	CHBracingGusset* pGu = pBx->GetHBracingGusset();
	CPlateBasicIndex* pMatch = GetMatchBx(pBx);
	CHBracingGusset* pGuR = pMatch != nullptr ? pMatch->GetHBracingGusset() : nullptr;
	// Without a gusset its cells stay empty and locked: nothing there is saved.
	VBSetValueCell(m_Grid, r, 8, pGu != nullptr ? StepNumber("%.0f", pGu->m_dT) : CString(), pGu == nullptr);
	VBSetValueCell(m_Grid, r, 9, pGu != nullptr ? StepNumber("%.0f", pGu->m_dHeight) : CString(), pGu == nullptr);
	VBSetValueCell(m_Grid, r, 10, pGuR != nullptr ? StepNumber("%.0f", pGuR->m_dHeight) : CString(), pGuR == nullptr);
	VBSetValueCell(m_Grid, r, 11, StepNumber("%.0f", v.m_S), false);
	VBSetValueCell(m_Grid, r, 12, StepNumber("%.0f", v.m_T), false);
	VBSetValueCell(m_Grid, r, 13, StepNumber("%.0f", v.m_dCutSize), false);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(Bridge());
	const bool bAutoBolt = pOpt != nullptr && pOpt->GetBoltLengthAuto();
	double sL = v.m_sL;
	if (bAutoBolt && m_pStd != nullptr && m_pStd->GetDataManage() != nullptr)
		if (const CSteelBolt* pBolt = m_pStd->GetDataManage()->GetSteelBolt())
			sL = pBolt->GetBoltLength(pBx, kVBBoltMark, v.m_ZzsBoltSize, GetBoltGrip(pBx, v));
	VBSetValueCell(m_Grid, r, 14, StepNumber("%.0f", sL), bAutoBolt);
}

void CDetVBracingTypeDlg::SetSymmetricCellState(int nRow, int nCol)
{
	const bool bLocked = m_pVBracing != nullptr && m_pVBracing->m_bSymmetric;
	m_Grid.SetItemState(nRow, nCol, bLocked ? GVIS_READONLY : GVIS_MODIFIED);
	m_Grid.SetItemBkColour(nRow, nCol, bLocked ? kReadOnly : kEditable);
}

void CDetVBracingTypeDlg::SetGridBlock(int nRow, const char* sTitle, const VBGridCell* pCells, int nCells,
                                       int nFirstSymmetricCol, int nLastSymmetricCol)
{
	if (m_pVBracing == nullptr)
		return;
	VBBlockTitle(m_Grid, nRow - 1, sTitle);
	VBFillBlock(m_Grid, nRow, pCells, nCells, *m_pVBracing);
	for (int c = nFirstSymmetricCol; c <= nLastSymmetricCol; ++c)
		SetSymmetricCellState(nRow, c);
}

void CDetVBracingTypeDlg::SetGridUpperChord()
{
	SetGridBlock(kVBRowUpper, "상현재좌우측", kVBUpper, (int)std::size(kVBUpper), kVBRightFirstCol, 13);
}

void CDetVBracingTypeDlg::SetGridLowerChord()
{
	SetGridBlock(kVBRowLower, "하현재좌우측", kVBLower, (int)std::size(kVBLower), kVBRightFirstCol, 13);
}

void CDetVBracingTypeDlg::SetGridCentre()
{
	if (m_pVBracing != nullptr)
		SetGridBlock(kVBRowCentre, m_pVBracing->GetType() != 0 ? "상현재중앙" : "하현재중앙", kVBCentre,
		             (int)std::size(kVBCentre), 4, 4);
}

void CDetVBracingTypeDlg::SetGridDiagonalWeld()
{
	SetGridBlock(kVBRowWeld, "사재용접부", kVBWeld, (int)std::size(kVBWeld), 3, 4);
}

void CDetVBracingTypeDlg::SetGridSlabAnchor()
{
	if (m_pVBracing == nullptr || m_pVBracing->m_nAnchorsu <= 0 || m_Grid.GetRowCount() < kVBRowsWithAnchor)
		return;
	VBBlockTitle(m_Grid, kVBRowAnchor - 1, "슬래브앵커");
	const long n = std::min<long>(m_pVBracing->m_nAnchorsu, CVBracing::kMaxAnchor);
	for (int c = 1; c < kGridCols; ++c)
	{
		if (c <= n)
		{
			CString s;
			s.Format("A%d", c);
			m_Grid.SetTextMatrix(kVBRowAnchor - 1, c, s);
			VBSetValueCell(m_Grid, kVBRowAnchor, c, StepNumber("%.0f", m_pVBracing->m_dAnchorDis[c - 1]), false);
		}
		else
		{
			m_Grid.SetTextMatrix(kVBRowAnchor - 1, c, "");
			VBBlankCell(m_Grid, kVBRowAnchor, c);
		}
	}
}

void CDetVBracingTypeDlg::SetDataSave()
{
	CPlateBasicIndex* pBx = GetCurrentBx();
	m_pVBracing = GetCurrentVBracing();
	if (pBx == nullptr || m_pVBracing == nullptr || m_Grid.GetRowCount() < kVBRowsPlain ||
	    m_Grid.GetColumnCount() < kGridCols)
		return;
	ReadControls();
	m_pVBracing->SetSectionCheck(m_bSectionCheck ? TRUE : FALSE);
	SaveGridCommon();
	SaveGridUpperChord();
	SaveGridLowerChord();
	SaveGridCentre();
	SaveGridDiagonalWeld();
	SaveGridSlabAnchor();
	if (IsBasicSpacingChecked())
		ApplyBasicSpacing();
	SaveSectionCombos();
	WriteControls();
}

void CDetVBracingTypeDlg::SaveGridCommon()
{
	CPlateBasicIndex* pBx = GetCurrentBx();
	if (pBx == nullptr || m_pVBracing == nullptr)
		return;
	CVBracing& v = *m_pVBracing;
	const int r = kVBRowCommon;
	double* const first[] = {&v.m_LH1, &v.m_LH2, &v.m_RH1, &v.m_RH2, &v.m_vWG, &v.m_vW1G, &v.m_vTG};
	for (int c = 1; c <= 7; ++c)
		*first[c - 1] = m_Grid.GetTextMatrixDouble(r, c);
	CPlateBasicIndex* pMatch = GetMatchBx(pBx);
	CHBracingGusset* pGuR = pMatch != nullptr ? pMatch->GetHBracingGusset() : nullptr;
	if (CHBracingGusset* pGu = pBx->GetHBracingGusset())
	{
		pGu->m_dT = m_Grid.GetTextMatrixDouble(r, 8);
		if (pGuR != nullptr)
			pGuR->m_dT = pGu->m_dT;
		pGu->m_dHeight = m_Grid.GetTextMatrixDouble(r, 9);
	}
	if (pGuR != nullptr)
		pGuR->m_dHeight = m_Grid.GetTextMatrixDouble(r, 10);
	v.m_S = m_Grid.GetTextMatrixDouble(r, 11);
	v.m_T = m_Grid.GetTextMatrixDouble(r, 12);
	v.m_dCutSize = m_Grid.GetTextMatrixDouble(r, 13);
	// With computed bolt lengths the bracing keeps the catalogue's length
	// for the grip of the T just read and the stiffener its gussets lap, the
	// length its cell shows after the save: the steel lists read the
	// bracing's own bolt length.
	v.m_sL = m_Grid.GetTextMatrixDouble(r, 14);
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(Bridge());
	if (pOpt != nullptr && pOpt->GetBoltLengthAuto() && m_pStd != nullptr && m_pStd->GetDataManage() != nullptr)
		if (const CSteelBolt* pBolt = m_pStd->GetDataManage()->GetSteelBolt())
			v.m_sL = pBolt->GetBoltLength(pBx, kVBBoltMark, v.m_ZzsBoltSize, GetBoltGrip(pBx, v));
	if (CVStiff* pSt = v.GetVStiff())
		for (double& d : pSt->m_dGap)
			d = 0.0;
	CalcSpliceShape(m_nGirder, m_nVBracing);
	SetGirderVStiffByBracing(pBx);
}

void CDetVBracingTypeDlg::SaveGridUpperChord()
{
	if (m_pVBracing != nullptr)
		VBReadChordBlock(m_Grid, kVBRowUpper, kVBUpper, *m_pVBracing);
}

void CDetVBracingTypeDlg::SaveGridLowerChord()
{
	if (m_pVBracing != nullptr)
		VBReadChordBlock(m_Grid, kVBRowLower, kVBLower, *m_pVBracing);
}

void CDetVBracingTypeDlg::SaveGridCentre()
{
	if (m_pVBracing == nullptr)
		return;
	CVBracing& v = *m_pVBracing;
	for (int i = 0; i < 3; ++i)
		VBReadCell(m_Grid, kVBRowCentre, i + 1, kVBCentre[i], v);
	v.m_C4 = v.m_bSymmetric ? v.m_C3 : m_Grid.GetTextMatrixDouble(kVBRowCentre, 4);
}

void CDetVBracingTypeDlg::SaveGridDiagonalWeld()
{
	if (m_pVBracing == nullptr)
		return;
	CVBracing& v = *m_pVBracing;
	v.m_c1LG = m_Grid.GetTextMatrixDouble(kVBRowWeld, 1);
	v.m_c1RG = m_Grid.GetTextMatrixDouble(kVBRowWeld, 2);
	if (v.m_bSymmetric)
	{
		v.m_c2LG = v.m_c1RG;
		v.m_c2RG = v.m_c1LG;
		return;
	}
	v.m_c2LG = m_Grid.GetTextMatrixDouble(kVBRowWeld, 3);
	v.m_c2RG = m_Grid.GetTextMatrixDouble(kVBRowWeld, 4);
}

void CDetVBracingTypeDlg::SaveGridSlabAnchor()
{
	if (m_pVBracing == nullptr || m_Grid.GetRowCount() < kVBRowsWithAnchor)
		return;
	const long n = std::min<long>(m_pVBracing->m_nAnchorsu, std::min<long>(CVBracing::kMaxAnchor, kGridCols - 1));
	for (long i = 0; i < n; ++i)
		m_pVBracing->m_dAnchorDis[i] = m_Grid.GetTextMatrixDouble(kVBRowAnchor, (int)i + 1);
}

void CDetVBracingTypeDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	if (GetCurrentVBracing() == nullptr)
		return;
	// A negative dimension is refused: the cell goes back to the record's
	// value and the other cells keep what was typed.
	const CCellID cell = m_Grid.GetFocusCell();
	if (cell.row > 0 && cell.row % 2 == 1 && cell.col > 0 && cell.row < m_Grid.GetRowCount())
	{
		const CString sTitle = m_Grid.GetTextMatrix(cell.row - 1, cell.col);
		if (!sTitle.IsEmpty() && VBNegativeRefused(sTitle) && m_Grid.GetTextMatrixDouble(cell.row, cell.col) < 0.0)
		{
			AfxMessageBox("음수는 입력할 수 없습니다.", MB_OK | MB_ICONWARNING);
			const int nRows = m_Grid.GetRowCount();
			std::vector<CString> texts;
			for (int r = 1; r < nRows; r += 2)
				for (int c = 1; c < kGridCols; ++c)
					texts.push_back(m_Grid.GetTextMatrix(r, c));
			SetDataInit();
			size_t k = 0;
			for (int r = 1; r < nRows && r < m_Grid.GetRowCount(); r += 2)
				for (int c = 1; c < kGridCols; ++c, ++k)
					if (!(r == cell.row && c == cell.col) && k < texts.size() &&
					    !(m_Grid.GetItemState(r, c) & GVIS_READONLY))
						m_Grid.SetTextMatrix(r, c, texts[k]);
			return;
		}
	}
	ReadControls();
	SetDataSave();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDetVBracingTypeDlg::OnCursorChange(long nRow, long nCol)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || nRow <= 0 || nCol <= 0 || nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return;
	CString s = m_Grid.GetTextMatrix((int)nRow - 1, (int)nCol);
	// The drawings dimension a bolt row as count @ pitch under one text.
	if (s == "uB" || s == "uC")
		s = "uB@uC";
	else if (s == "dB" || s == "dC")
		s = "dB@dC";
	pDom->STMakeCursor(s);
}

BOOL CDetVBracingTypeDlg::IsFocusItem(CString szTitle)
{
	return IsLabelOrSymbol(szTitle, kVBFocusNames) ? TRUE : CGeneralBaseDlg::IsFocusItem(szTitle);
}

void CDetVBracingTypeDlg::FocusGridCell(int nRow, int nCol)
{
	if (nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return;
	m_Grid.ResetSelectedRange();
	m_Grid.SetFocusCell(nRow, nCol);
	m_Grid.EditCell(nRow, nCol);
}

void CDetVBracingTypeDlg::SetFocusItem(CString szTitle)
{
	if (szTitle.Find('<') >= 0)
	{
		// "< G2-G3 >": the girder pair of the cross-section preview.
		const int nG = szTitle.Find('G');
		const int nDash = szTitle.Find('-');
		if (nG < 0 || nDash <= nG || m_cbPosition.GetSafeHwnd() == nullptr)
			return;
		m_nGirder = std::atoi((LPCTSTR)szTitle.Mid(nG + 1, nDash - nG - 1)) - 1;
		CString s;
		s.Format("G%d-G%d-B%d", m_nGirder + 1, m_nGirder + 2, m_nVBracing + 1);
		for (int i = 0; i < m_cbPosition.GetCount(); ++i)
		{
			CString sItem;
			m_cbPosition.GetLBText(i, sItem);
			if (sItem.Left(5) == s.Left(5))
			{
				m_cbPosition.SetCurSel(i);
				break;
			}
		}
		WriteControls();
		SelectCurrentFromCombo();
		SetDataInit();
		DrawInputDavaroView(FALSE);
		return;
	}
	if (m_pVBracing == nullptr)
		return;
	struct Spot
	{
		const char* name;
		int row, col;
	};
	static const Spot kSpots[] = {
	    {"LH1", 1, 1}, {"LH2", 1, 2}, {"RH1", 1, 3}, {"RH2", 1, 4}, {"vWG", 1, 5}, {"vTG", 1, 7}, {"vT", 1, 8},
	    {"vHL", 1, 9}, {"vHR", 1, 10}, {"S", 1, 11}, {"T", 1, 12}, {"gW", 1, 13}, {"sL", 1, 14},
	    {"uB@uC", 3, 6}, {"dB@dC", 5, 6}};
	for (const Spot& s : kSpots)
		if (szTitle == s.name)
		{
			FocusGridCell(s.row, s.col);
			return;
		}
	// The other names stand as titles above their value cells.
	for (int r = 2; r < m_Grid.GetRowCount(); r += 2)
		for (int c = 1; c < kGridCols; ++c)
			if (m_Grid.GetTextMatrix(r, c) == szTitle)
			{
				FocusGridCell(r + 1, c);
				return;
			}
	CGeneralBaseDlg::SetFocusItem(szTitle);
}
