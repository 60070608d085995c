#include "Entravo/design/DesignPrestressPage.h"

#include "Entravo/design/DesignPageTable.h"
#include "Entravo/framework/GridLook.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelPrestress.h"

#include <algorithm>

namespace DesignPrestressTable
{
struct PrestressColumn
{
	const char* szTitle;
	const char* szFormat;
	int nWidth;
};
const PrestressColumn kPsTableColumns[CDesignPrestressPage::kCols] = {
    {"\n구    분\n", "", 60},
    {"\n관련규격\n", "", 80},
    {"\n기    호\n", "", 70},
    {"\n호 칭 명\n", "", 100},
    {"\n항복강도\nfpy(MPa)\n", "%.0f", 70},
    {"\n인장강도\nfpu(MPa)\n", "%.0f", 70},
    {"0.2%영구\n연신율에\n대한하중\n(N)", "%.0f", 80},
    {"\n인장하중\n(N)", "%.0f", 80},
    {"\n연 신 율\n(%)", "%.1f", 60},
    {"\n릴렉세이션율\nNormal(%)", "%.1f", 90},
    {"\n릴렉세이션율\nLow(%)", "%.1f", 90},
    {"\n공칭단면적\n(mm²)", "%.2f", 80},
    {"\n단위무게\n(N/m)", "%.3f", 80},
};
constexpr int kPsTableHeadHeight = 52;
constexpr int kPsTableRowHeight = 20;
constexpr int kStrengthWidth = 70;
// Merges of the built-in table: column, first row, last row.
const int kMerges[][3] = {{0, 1, 4}, {0, 5, 17}, {1, 1, 17}, {2, 1, 4}, {2, 7, 10}, {2, 11, 14}, {2, 15, 17}};

// The range a typed number of columns 6 to 12 must lie in: a load or an
// area of 0 (or a text that is no number) would give the strand no force in
// the prestress design.
struct PrestressRange
{
	double dMin, dMax;
	const char* szTitle;
	const char* szUnit;
};
const PrestressRange kPsRanges[] = {
    {1, 1.0e7, "0.2%영구 연신율에 대한하중", "N"},
    {1, 1.0e7, "인장하중", "N"},
    {0, 100, "연신율", "%"},
    {0, 100, "릴렉세이션율 Normal", "%"},
    {0, 100, "릴렉세이션율 Low", "%"},
    {1, 5000, "공칭단면적", "mm²"},
    {0.1, 1000, "단위무게", "N/m"},
};
constexpr int kFirstRangeCol = 6;

// The numbers of a row that the page writes back (columns 6 to 12).
double* EditableNumber(CSteelPrestressData* p, int nCol)
{
	switch (nCol)
	{
	case 6: return &p->m_dProofLoad;
	case 7: return &p->m_dTensileLoad;
	case 8: return &p->m_dElongation;
	case 9: return &p->m_dRelaxNormal;
	case 10: return &p->m_dRelaxLow;
	case 11: return &p->m_dArea;
	case 12: return &p->m_dUnitWeight;
	default: return nullptr;
	}
}
}
using namespace DesignPrestressTable;

CDesignPrestressPage::CDesignPrestressPage(CDataManage* pData, CWnd* pParent) : CDesignGridPageBase(IDD, pData, pParent)
{
	DesignPages::RegisterGridPageTemplate(IDD);
}

void CDesignPrestressPage::SetGridTitle()
{
	if (!HasGrid())
		return;
	ResetGridShape((int)m_pData->GetSteelPrestress()->GetSize() + 1, kCols, 3);
	CGridCtrl& g = m_Grid;
	XVGRIDTITLE titles[kCols];
	for (int c = 0; c < kCols; ++c)
	{
		titles[c].szTitle = kPsTableColumns[c].szTitle;
		titles[c].szFormat = kPsTableColumns[c].szFormat;
		titles[c].nWidth = kPsTableColumns[c].nWidth;
	}
	InputXvGridTitle(&g, titles, kCols, 0, TRUE);
	SetMultilineHeadings(g, kCols);
	g.SetRowHeightAll(kPsTableRowHeight);
	g.SetRowHeight(0, kPsTableHeadHeight);
	g.SetColumnWidth(4, kStrengthWidth);
	g.SetColumnWidth(5, kStrengthWidth);
	g.SetTextBkColor(DesignGridColours::kEditable);
}

void CDesignPrestressPage::SetDataInit()
{
	if (!HasGrid())
		return;
	SetGridTitle();
	CGridCtrl& g = m_Grid;
	CSteelPrestress* pTable = m_pData->GetSteelPrestress();
	for (long i = 0; i < pTable->GetSize(); ++i)
	{
		CSteelPrestressData* p = pTable->GetSteelPrestressData(i);
		const int r = (int)i + 1;
		g.SetTextMatrix(r, 0, p->m_sKind);
		g.SetTextMatrix(r, 1, p->m_sStandard);
		g.SetTextMatrix(r, 2, p->m_sSymbol);
		g.SetTextMatrix(r, 3, p->m_sName);
		g.SetTextMatrix(r, 4, kPsTableColumns[4].szFormat, p->m_dYieldStrength);
		g.SetTextMatrix(r, 5, kPsTableColumns[5].szFormat, p->m_dTensileStrength);
		for (int c = 6; c < kCols; ++c)
			g.SetTextMatrix(r, c, kPsTableColumns[c].szFormat, *EditableNumber(p, c));
		for (int c : {4, 5})
		{
			g.SetItemState(r, c, GVIS_READONLY);
			g.SetItemBkColour(r, c, DesignGridColours::kLocked);
		}
		for (int c = 3; c < kCols; ++c)
			if (c != 4 && c != 5)
				g.SetItemState(r, c, GVIS_MODIFIED);
	}
	// The merges follow the built-in table; rows past the table's end are
	// not merged.
	for (const auto& m : kMerges)
		if (m[2] <= pTable->GetSize())
			g.SetMergeRow(m[1], m[2], m[0]);
	g.SetRedraw(TRUE, TRUE);
}

void CDesignPrestressPage::SetDataSave()
{
	if (!HasGrid())
		return;
	CGridCtrl& g = m_Grid;
	CSteelPrestress* pTable = m_pData->GetSteelPrestress();
	const long nRows = std::min<long>(pTable->GetSize(), g.GetRowCount() - 1);
	for (long i = 0; i < nRows; ++i)
	{
		CSteelPrestressData* p = pTable->GetSteelPrestressData(i);
		const int r = (int)i + 1;
		p->m_sName = g.GetTextMatrix(r, 3);
		for (int c = 6; c < kCols; ++c)
			*EditableNumber(p, c) = g.GetTextMatrixDouble(r, c);
	}
}

CString CDesignPrestressPage::RefusedValueMessage(long nRow, int nCol, const CString& sTyped) const
{
	CSteelPrestress* pTable = m_pData->GetSteelPrestress();
	if (nRow < 0 || nRow >= pTable->GetSize() || nCol < kFirstRangeCol || nCol >= kCols)
		return CString();
	const PrestressRange& r = kPsRanges[nCol - kFirstRangeCol];
	const CSteelPrestressData* p = pTable->GetSteelPrestressData(nRow);
	return RefusedNumberMessage(p->m_sSymbol + " " + p->m_sName + " " + r.szTitle, sTyped, r.dMin, r.dMax, r.szUnit);
}

void CDesignPrestressPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (HasGrid())
	{
		// A refused value is not stored: the page shows the table again.
		const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
		if (RefuseAndRefill(RefusedValueMessage(cell.row - 1, cell.col, m_Grid.GetTextMatrix(cell.row, cell.col)), *this))
		{
			if (result != nullptr)
				*result = 0;
			return;
		}
	}
	CDesignGridPageBase::OnCellChangedData(pNotifyStruct, result);
}

void CDesignPrestressPage::SetDataDefault()
{
	m_pData->GetSteelPrestress()->SetDataInit();
	SetDataInit();
}
