#include "Entravo/design/DesignLiveLoadPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "Entravo/design/DesignGridPageBase.h"
#include "Entravo/framework/GridLook.h"

namespace DesignLiveLoadColumns
{
constexpr int kLiveLoadCols = 8;
// N in the table, kN on the page; the lane load column is not converted.
constexpr double kLiveLoadForceFactor = 1000.0;
constexpr int kLaneLoadCol = 5;
// The range of a typed load: kN for the truck and concentrated loads, kN/m
// for the lane load.
constexpr double kMinLoad = 0.001;
constexpr double kMaxForce = 10000.0;
constexpr double kMaxLaneLoad = 1000.0;

const XVGRIDTITLE kLiveLoadTitles[kLiveLoadCols] = {
    {"\n등급", "%s", 70, 0, 1},
    {"하중\n\n(kN)", "%.3lf", 70, 2, 0},
    {"총 중량\n\n(kN)", "%.3lf", 80, 2, 0},
    {"전륜하중\n\n(kN)", "%.3lf", 90, 2, 0},
    {"후륜하중\n\n(kN)", "%.3lf", 90, 2, 0},
    {"등분포하중\n\n(kN/m)", "%.3lf", 100, 2, 0},
    {"집중하중\n모멘트 계산시\n(kN)", "%.3lf", 120, 2, 0},
    {"집중하중\n전단력 계산시\n(kN)", "%.3lf", 120, 2, 0},
};

double Factor(int nCol) { return nCol == kLaneLoadCol ? 1.0 : kLiveLoadForceFactor; }
}
using namespace DesignLiveLoadColumns;

CDesignLiveLoadPage::CDesignLiveLoadPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273)
{
}

void CDesignLiveLoadPage::SetGridTitle()
{
	if (!SetUpColumnGrid(kLiveLoadTitles, kLiveLoadCols, 1, 1))
		return;
	SetMultilineHeadings(m_Grid, kLiveLoadCols);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignLiveLoadPage::SetDataInit()
{
	const CSteelGrade* pGrade = m_pDataManage->GetSteelGrade();
	const long n = pGrade->GetSize();
	if (!ShowRecordRows(n))
		return;
	m_Grid.SetRowHeight(0, 40);
	for (long i = 0; i < n; ++i)
	{
		const int r = (int)i + 1;
		SetGridData(&m_Grid, kLiveLoadTitles, r, 0, pGrade->GetGrade(i));
		const double v[kLiveLoadCols] = {0.0,
		                         pGrade->GetDB(i),
		                         pGrade->GetDBPt(i),
		                         pGrade->GetDBPf(i),
		                         pGrade->GetDBPr(i),
		                         pGrade->GetDL(i),
		                         pGrade->GetDLPm(i),
		                         pGrade->GetDLPs(i)};
		for (int c = 1; c < kLiveLoadCols; ++c)
			SetGridData(&m_Grid, kLiveLoadTitles, r, c, v[c] / Factor(c));
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignLiveLoadPage::SetDataSave()
{
	CSteelGrade* pGrade = m_pDataManage->GetSteelGrade();
	const long n = pGrade->GetSize();
	if (!HoldsRecords(kLiveLoadCols, n))
		return;
	for (int r = 1; r <= n; ++r)
	{
		const long i = r - 1;
		auto value = [&](int c) { return m_Grid.GetTextMatrixDouble(r, c) * Factor(c); };
		pGrade->SetDB(i, value(1));
		pGrade->SetDBPt(i, value(2));
		pGrade->SetDBPf(i, value(3));
		pGrade->SetDBPr(i, value(4));
		pGrade->SetDL(i, value(5));
		pGrade->SetDLPm(i, value(6));
		pGrade->SetDLPs(i, value(7));
	}
}

void CDesignLiveLoadPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	// A truck or lane load of 0 would leave the girders without live load;
	// such a value, a negative one or a text is refused and the grade's
	// stored load shown again.
	// The cell the grid reports changed, wherever its focus has gone since.
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid, TRUE);
	const CSteelGrade* pGrade = m_pDataManage->GetSteelGrade();
	const long i = cell.row - 1;
	if (i >= 0 && i < pGrade->GetSize() && cell.col >= 1 && cell.col < kLiveLoadCols)
	{
		const BOOL bLane = cell.col == kLaneLoadCol;
		CString sTitle = kLiveLoadTitles[cell.col].szTitle;
		const int nUnit = sTitle.Find('(');
		if (nUnit >= 0)
			sTitle = sTitle.Left(nUnit);
		sTitle.Replace("\n", " ");
		sTitle = pGrade->GetGrade(i) + " " + sTitle.Trim();
		const CString sRefused = CDesignGridPageBase::RefusedNumberMessage(
		    sTitle, m_Grid.GetTextMatrix(cell.row, cell.col), kMinLoad, bLane ? kMaxLaneLoad : kMaxForce,
		    bLane ? "kN/m" : "kN");
		if (CDesignGridPageBase::RefuseAndRefill(sRefused, *this))
			return;
	}
	CDesignTablePage::OnCellChangedData(pNotifyStruct, pResult);
}

void CDesignLiveLoadPage::ResetTable() { m_pDataManage->GetSteelGrade()->SetDataInit(); }
