/*
 * Shows a read-only reference table built wholly from the constants below. SetDataInit lays out
 * the grid through SetGridTitle and then writes the two coefficient columns; SetDataDefault takes
 * the same path. Since SetDataSave is empty, the base class's save-then-refill after an edit only
 * brings the constants back.
 */
#include "Entravo/design/DesignFrictionCoeffPage.h"

#include "Entravo/design/DesignPageTable.h"
#include "Entravo/framework/GridLook.h"

namespace DesignFrictionTable
{
const char* const kFrictionHeads[CDesignFrictionCoeffPage::kCols] = {"\n\n긴장재의 형태", "\n\n덕트의 형태",
                                                            "\n파상마찰계수\n(1/m)", "\n곡률마찰계수\n"};
const int kFrictionHeadWidths[CDesignFrictionCoeffPage::kCols] = {120, 160, 140, 140};
constexpr int kFrictionHeadHeight = 52;
constexpr int kFrictionRowHeight = 20;
struct FrictionRow
{
	// Grid row with the heading as row 0, so the data rows run from 1 to kRows - 1 = 7.
	int nRow;
	const char* szDuct;
	double dWobble;
	double dCurvature;
};
// Row 4 lies under the merged row 3.
const FrictionRow kFrictionRows[] = {
    {1, "금속쉬스", 0.0066, 0.30},
    {2, "아연도금 금속쉬스", 0.0050, 0.25},
    {3, "아스팔트 또는 그리스로\n코팅되고 피복된것", 0.0066, 0.30},
    {5, "아연도금된 강성 덕트", 0.0007, 0.25},
    {6, "금속쉬스", 0.0010, 0.20},
    {7, "아연도금된 금속쉬스", 0.0007, 0.15},
};
const char kStrand[] = "\n\n\nPS 강선 또는\n도금되지 않은\nPS 스트랜드";
const char kBar[] = "고강도 강봉";
}
using namespace DesignFrictionTable;

CDesignFrictionCoeffPage::CDesignFrictionCoeffPage(CDataManage* pData, CWnd* pParent)
    : CDesignGridPageBase(IDD, nullptr, nullptr)
{
	// The table is the design code's: neither the data root nor the parent is kept.
	(void)pData;
	(void)pParent;
	DesignPages::RegisterGridPageTemplate(IDD);
}

void CDesignFrictionCoeffPage::SetGridTitle()
{
	if (!ResetGridShape(kRows, kCols, 2))
		return;
	CGridCtrl& g = m_Grid;
	SetHeadTitles(kFrictionHeads, kFrictionHeadWidths, kCols);
	g.SetRowHeightAll(kFrictionRowHeight);
	g.SetRowHeight(0, kFrictionHeadHeight);
	g.SetTextBkColor(DesignGridColours::kEditable);
	// A reference table: no cell takes typing.
	g.SetEditable(FALSE);
	SetMultilineHeadings(g, kCols);
	const UINT nMulti = DT_CENTER | DT_VCENTER | DT_GRID_MULTILINE_HEADING;
	g.SetTextMatrix(1, 0, kStrand);
	g.SetItemFormat(1, 0, nMulti);
	// The strand label spans rows 1 to 5 and the bar label rows 6 to 7; adding a duct row means
	// moving these spans, the row numbers in kFrictionRows and kRows together.
	g.SetMergeRow(1, 5, 0);
	g.SetTextMatrix(6, 0, kBar);
	g.SetMergeRow(6, 7, 0);
	for (const FrictionRow& row : kFrictionRows)
		g.SetTextMatrix(row.nRow, 1, row.szDuct);
	g.SetItemFormat(3, 1, nMulti);
	// The duct name of row 3 takes two lines, so it and both coefficients span two rows of height
	// 20.
	for (int c = 1; c < kCols; ++c)
		g.SetMergeRow(3, 4, c);
}

void CDesignFrictionCoeffPage::SetDataInit()
{
	if (!HasGrid())
		return;
	// Must come before the numbers: it sets the row and column counts that the cells below rely
	// on.
	SetGridTitle();
	for (const FrictionRow& row : kFrictionRows)
	{
		m_Grid.SetTextMatrix(row.nRow, 2, "%.4f", row.dWobble);
		m_Grid.SetTextMatrix(row.nRow, 3, "%.2f", row.dCurvature);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignFrictionCoeffPage::SetDataDefault() { SetDataInit(); }
