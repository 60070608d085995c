/*
 * Draws the two bearing pages of a bridge: first the bearing plan with coordinate tables, a
 * summary table and a legend, then the elevation tables, a cross section and a bearing detail.
 * DrawCurrentPage picks the page from the sheet manager and sets m_pMove, which Place needs,
 * before anything is drawn. Parts are built in drawings of their own, measured, moved to their
 * spot and handed to Place, which adds the stored offset and merges them. On the first page
 * AddBorder has to run before the plan, which reads m_rectDogak, and the rectangles already taken
 * steer the tables and the legend.
 */
#include "VelmoDraw/sheets/ShoeLayoutPage.h"

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawSebu.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawShoeCoord.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "common/text/StationText.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace ShoeLayoutLocal
{
constexpr long kText = GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER;

// Paper room above a table for its title, and between neighbouring parts (mm).
constexpr double kTitleRoom = 20.0, kPartGap = 5.0;

// The extent is worked out anew before it is read, so it can be called straight after drawing,
// moving or scaling a part. In these rectangles y grows upward: bottom holds the upper edge and
// top the lower one.
CDRect ExtOf(CDavaro& dom)
{
	dom.SetCalcExtRect();
	return dom.GetExtRect();
}

// The scale of a part drawn at a scale of its own (c): c when the part, hung
// with its upper edge at yTop and its right edge (bRight) or left edge at x,
// fits the area; else the next smaller scale of the ladder at which it does.
double FitPartScale(double c, const std::function<void(CDavaro&, double)>& draw, CDavaro* pParent, double x,
                    double yTop, const CDRect& area, BOOL bRight)
{
	// Draws the part at trial scale d in a throwaway drawing and returns the area widened by the
	// place the part would take. The result equals the area exactly when the part fits. With the
	// area's left edge at 20, x at 400 and bRight set, a part 500 wide starts at -100 and pushes
	// the left edge out to there.
	auto extentAt = [&](double d) {
		CDavaro part(pParent);
		draw(part, d);
		// A part that draws nothing has no usable extent; returning the area itself makes it count
		// as fitting.
		if (part.GetEttCount() == 0)
			return area;
		const CDRect E = ExtOf(part);
		const double w = E.Width(), h = E.bottom - E.top;
		const double x0 = bRight ? x - w : x;
		return CDRect(std::min(area.left, x0), std::min(area.top, yTop - h), std::max(area.right, x0 + w),
		              std::max(area.bottom, yTop));
	};
	return SheetFit::FitScale(c, extentAt, [&](double) { return area; });
}
} // namespace ShoeLayoutLocal

// The bearing of girder nG at support nJijum, null for a number out of range. A bridge of
// m_nQtyJigan spans has one support more than spans, so the last support number equals
// m_nQtyJigan: 3 spans allow 0 to 3. The centre-line girder, number -1, is refused here.
CShoe* CShoeLayoutPage::GetShoe(long nG, long nJijum) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || nG < 0 || nG >= pBridge->GetGirdersu() || nJijum < 0 || nJijum > pBridge->m_nQtyJigan)
		return nullptr;
	return pBridge->GetShoeByRowCol(nG, nJijum);
}

// The count is fixed at 2, one layout page and one elevation page, whatever parts the options
// switch on.
int CShoeLayoutPage::CalcPageCount()
{
	m_nPage = 2;
	return 2;
}

CString CShoeLayoutPage::GetTitle()
{
	// k is the page number within this sheet, counted from 1. Without a sheet manager it is 0,
	// which belongs to neither page and gives an empty title.
	const long k = m_pStd ? m_pStd->m_nCurPage - GetSttPage() : 0;
	if (k == 1)
		return "교 량 받 침 배 치 도";
	if (k == 2)
		return "ELEVATION 산출근거도";
	return CString();
}

// The scale of the current page, also kept in m_dScale. The options hold five scales used here: 0
// and 1 are the plan's horizontal and vertical ones, 2 the elevation page's, 3 the cross section's
// and 4 the bearing detail's. On another page number it returns 0 and leaves m_dScale as it was.
double CShoeLayoutPage::GetScale()
{
	const long k = m_pStd ? m_pStd->m_nCurPage - GetSttPage() : 0;
	if (k == 1)
		m_dScale = Opt().GetShoeScale(0);
	else if (k == 2)
		m_dScale = Opt().GetShoeScale(2);
	else
		return 0.0;
	return m_dScale;
}

// Names how a bearing may move: codes 0 and 4 are fixed, 2 and 3 move one way, 1 moves both ways.
// GetShoeKindRow groups the codes the same way, so a new code has to be added to both.
CString CShoeLayoutPage::GetShoeKindText(long nKind)
{
	switch (nKind)
	{
	case 1:
		return "양방향";
	case 2:
	case 3:
		return "일방향";
	case 0:
	case 4:
		return "고정단";
	default:
		return CString();
	}
}

// The row of a bearing kind within its capacity's block of the summary table: 0 fixed, 1 one-way,
// 2 two-way, the order of kRowNames there. The -1 for an unknown code tells the table to leave the
// bearing out of its counts.
long CShoeLayoutPage::GetShoeKindRow(long nKind)
{
	switch (nKind)
	{
	case 0:
	case 4:
		return 0;
	case 2:
	case 3:
		return 1;
	case 1:
		return 2;
	default:
		return -1;
	}
}

long CShoeLayoutPage::GetCoordinateTableCount()
{
	CDararIzidurApp* pBridge = GetBridge();
	const long R = Opt().m_Shoe_TableSupportCount;
	if (pBridge == nullptr || R <= 0)
		return 0;
	const long T = pBridge->m_nQtyJigan + 1;
	// Rounds up, so that the supports left over get a table of their own: 7 supports at 3 to a
	// table make (7 + 2) / 3 = 3 tables. The check above keeps the divisor over zero.
	return T <= R ? 1 : (T + R - 1) / R;
}

// How many supports table i shows; 0 for a table that does not exist. With 7 supports at 3 to a
// table, tables 0 and 1 show 3, table 2 shows 1 and table 3 none.
long CShoeLayoutPage::GetSupportsOfTable(long i)
{
	CDararIzidurApp* pBridge = GetBridge();
	const long R = Opt().m_Shoe_TableSupportCount;
	if (pBridge == nullptr || R <= 0 || i < 0)
		return 0;
	const long T = pBridge->m_nQtyJigan + 1;
	if (T <= R)
		return i == 0 ? T : 0;
	if (i * R >= T)
		return 0;
	// The remainder is read only when this table is not full, so it is never 0: with 6 supports
	// and R = 3, table 1 takes the other branch and shows 3.
	return T < R * (i + 1) ? T % R : R;
}

// Bearing, X and Y are fixed columns; Z and the angle are optional, which makes 3 to 5.
// DrawCoordinateTable fills its columns under the same two options, so a column added there has to
// be counted here.
long CShoeLayoutPage::GetColumnsPerSupport()
{
	return 3 + (Opt().m_Shoe_bCoordZ ? 1 : 0) + (Opt().m_Shoe_bAngle ? 1 : 0);
}

// Packs the two centre options into the selection bits handed to DimPyungTotal: 0x3000 with both
// on, 0 with neither.
int64_t CShoeLayoutPage::GetPlanDimSelection()
{
	int64_t n = 0;
	if (Opt().m_Shoe_bSpanCenter)
		n |= 0x1000;
	if (Opt().m_Shoe_bTotalCenter)
		n |= 0x2000;
	return n;
}

std::vector<long> CShoeLayoutPage::GetCapacities()
{
	// The set drops repeats and sorts upward, so the summary table gets one block for each
	// capacity, the smallest first. A position without a bearing is skipped.
	std::set<long> caps;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge)
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
			for (long g = 0; g < pBridge->GetQtyShoeOnJijum(j); ++g)
				if (CShoe* pShoe = GetShoe(g, j))
					caps.insert(pShoe->GetForceShoe());
	return std::vector<long>(caps.begin(), caps.end());
}

// Shifts the part by the offset stored for nID, registers it under that number and merges it into
// pTarget. The part itself is moved, so a caller that wants the automatic place has to measure
// before this call.
void CShoeLayoutPage::Place(CDavaro* pTarget, CDavaro& part, long nID, const CString& sName, BOOL bSeparate)
{
	const CDPoint off = m_pMove->GetPoint(nID);
	part.Move(off.x, off.y);
	if (bSeparate)
		GetStd()->ChangeSeperateLayer(&part);
	// Measured after the move, because this is the area AddMPE records for the part.
	part.SetCalcExtRect();
	m_pMove->AddMPE(&part, part.GetExtRect(), nID, sName, 0, 0);
	*pTarget << part;
}

// Writes a title over rt as a movable part of its own. It has its own number and stored offset, so
// it does not follow its table when only the table's offset changes.
void CShoeLayoutPage::AddTitle(CDavaro* pTarget, const CDRect& rt, const CString& sTitle, long nID,
                               const CString& sName)
{
	CDavaro title(pTarget);
	title.SetScaleDim(GetScale());
	CVelmoDrawStandard std(GetStd()->GetDataManage());
	std.AddTitleOnDom(&title, GetScale(), rt, sTitle, 1, 0, 0, 0, CString(), 1, 0.0);
	Place(pTarget, title, nID, sName, FALSE);
}

void CShoeLayoutPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	const long P = pStd->m_nCurPage;
	const long k = P - GetSttPage();
	// Has to be fetched before any drawing: Place reads and registers through it, and it belongs
	// to page P alone.
	m_pMove = pStd->GetMovePoint(P);
	if (k == 1 || k == 2)
	{
		CDavaro* D = AddBorder(P, k == 1);
		m_pPage = D;
		if (k == 1)
			DrawLayoutPage(D);
		else
			DrawElevationPage(D);
		// m_pPage is set only while a page is being drawn.
		m_pPage = nullptr;
	}
	pStd->GetPageManage()->SetProgressData("출력완료", 100);
}

CDavaro* CShoeLayoutPage::AddBorder(long P, BOOL bFirst)
{
	CVelmoDrawStd* pStd = GetStd();
	const CSheetOptions& o = Opt();
	const double dScale = GetScale();
	CDavaro* D = pStd->GetDavaro(P);
	D->SetScaleDim(dScale);
	CDavaro W(D);
	pStd->GetPageManage()->SetProgressData("도각 출력중...", 0);
	const CString sTitle = GetTitle();
	pStd->AddDogakAndTitle(&W, P, dScale, sTitle, o, IsDxfOut());
	*D << W;
	// Measured after the merge, so that D holds the border. Only the plan on the first page uses
	// this rectangle, hence the flag.
	if (bFirst)
		m_rectDogak = ShoeLayoutLocal::ExtOf(*D);
	return D;
}

void CShoeLayoutPage::DrawLayoutPage(CDavaro* D)
{
	CDararIzidurApp* pBridge = GetBridge();
	CDrawPageMng* pMng = GetStd()->GetPageManage();
	const CSheetOptions& o = Opt();
	const double s = D->GetScaleDim();
	// What the page has placed so far, each part with the room of its title
	// above it: the tables and the legend go where none of them lies, so no
	// figure is drawn over another.
	std::vector<CDRect> taken;
	if (o.m_Shoe_bShoeCoord)
	{
		pMng->SetProgressData("교량받침배치도 출력중...", 30);
		const CDRect rt = DrawBearingPlan(D);
		// Without a bridge or a centre girder the plan comes back as an empty rectangle, which
		// takes up no room.
		if (rt.right > rt.left)
			taken.push_back(rt);
	}
	if (o.m_Shoe_bTableShoeBM)
		taken.push_back(DrawBearingSummaryTable(D, CDPoint(630 * s, 300 * s), taken));
	if (o.m_Shoe_bTableCoord && o.m_Shoe_TableSupportCount > 0 && pBridge)
	{
		pMng->SetProgressData("교량받침 좌표 출력중...", 50);
		double y = 250 * s;
		const long nTables = GetCoordinateTableCount();
		for (long i = 0; i < nTables; ++i)
		{
			CDavaro table(D);
			const CDRect rt = DrawCoordinateTable(&table, CDPoint(30 * s, y), i, taken);
			// The table's planned height in rows: one for each girder and two of headings.
			const double h = (long)pBridge->GetGirdersu() + 2;
			// The next table starts 5 mm under this one. With 5 girders the table has 7 rows of 8
			// mm, so y falls by 61 mm, from 250 to 189.
			y -= h * 8 * s + 5 * s;
			if (rt.right > rt.left)
			{
				taken.push_back(rt);
				// A table that was moved down pushes the next one down too; rt.top is its lower
				// edge. The smaller value wins, so a table moved up or sideways does not shorten
				// the planned step.
				y = std::min(y, rt.top - 5 * s);
			}
			*D << table;
		}
	}
	if (o.m_Shoe_bTableLegend)
	{
		pMng->SetProgressData("범례 출력중...", 80);
		const CDRect title = GetStd()->GetDogak()->GetRectTitle(GetScale());
		// The title block joins the list here, so that the legend's search keeps off it as well.
		if (title.right > title.left)
			taken.push_back(title);
		DrawBearingLegend(D, CDPoint(680 * s, 150 * s), taken);
	}
}

// Draws the plan at the horizontal scale, turns it level, stretches it across the bridge and fits
// it under the border's upper edge. Returns its extent without the offset stored for part 100.
CDRect CShoeLayoutPage::DrawBearingPlan(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return CDRect();
	const CSheetOptions& o = Opt();
	const double h = o.GetShoeScale(0), v = o.GetShoeScale(1);
	CVelmoDrawStd* pStd = GetStd();
	CPlateGirderApp* pCentre = pBridge->GetGirder(-1);
	if (pCentre == nullptr)
		return CDRect();
	CDavaro plan(pDom);
	plan.SetScaleDim(h);
	CPlateBxFinder finder(pCentre);
	// The flags match the start and the end of the girder, so the first hit is one end and the
	// next hit the other. The centre line is left out if either is missing.
	CPlateBasicIndex* A = finder.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER);
	CPlateBasicIndex* B = finder.GetBxNext();
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	Env(&plan, 36);
	// The line runs 5 mm on paper past both ends: at a scale of 200 that is 1000 units.
	if (A && B)
		pyung.DrawCenterLine(&plan, -1, A->GetStation() - 5 * h, B->GetStation() + 5 * h, 0, 0, 1, 0);
	Env(&plan, 22);
	pyung.DrawSlabTotal(&plan);
	pyung.DrawCenterJijum(&plan, 1);
	pyung.DrawCenterJijum(&plan, 0);
	pyung.DrawAbutPierCenterLine(&plan);
	pyung.DrawShoe(&plan);
	pyung.DrawJiganInformation(&plan, h);
	pyung.DrawAbutPierSymbol(&plan, 0, 0);
	Env(&plan, 40);
	CVelmoDrawDimPyung dim(pStd->GetDataManage());
	const long nMode = (o.m_Shoe_bSttEndXY || o.m_Shoe_bCLSttEndXY) ? 4 : 1;
	// The loop includes m_nQtyJigan itself, since the supports outnumber the spans by one.
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
		dim.DimHDanShoeDist(&plan, j, nMode);
	CPlateBxFinder f2(pCentre);
	CPlateBasicIndex* pJ1 = f2.GetBxFirst(BX_STT_JOINT);
	CPlateBxFinder f3(pCentre);
	CPlateBasicIndex* pJ2 = f3.GetBxLast(BX_END_JOINT);
	// The overall dimensions run from the first start joint to the last end joint and are skipped
	// if the bridge lacks either.
	if (pJ1 && pJ2)
		dim.DimPyungTotal(&plan, pJ1, pJ2, GetPlanDimSelection(), 0, 0, CString(), 2, 0);

	CPlateBasicIndex* pBx0 = pCentre->GetBxOnJijum(0);
	CPlateBasicIndex* pBxE = pCentre->GetBxOnJijum(pBridge->m_nQtyJigan);
	if (pBx0 && pBxE)
	{
		// The centre girder's point at the first support goes to the origin, then the plan is
		// turned by the angle found from the first and last supports. This has to come before the
		// stretch below, which works along x and y and so needs the bridge to lie along x.
		const double dAngle = pyung.GetRotateAnglePyung(pBx0, pBxE);
		const CDPoint G = pCentre->GetXyGirderDis(pBx0->GetStation(), 0, CDPoint(0, 1));
		plan.Move(-G.x, -G.y);
		plan.Rotate(dAngle, 0, 0);
		CPlateGirderApp* pGir0 = pBridge->GetGirder(pBridge->GetGirdersu() > 0 ? 0 : -1);
		plan.Move(0, pGir0 ? pGir0->m_dGirderCenter : 0.0);
	}
	// Lengths along the bridge keep the horizontal scale; distances across it
	// are drawn at the vertical one, h / v times as large as the lengths.
	plan.RedrawByHVScale(1.0, h / v, TRUE);
	const CDRect E = ShoeLayoutLocal::ExtOf(plan);
	const CDRect& M = m_rectDogak;
	// Centres the plan on the border and drops it from the border's upper edge, M.bottom, by its
	// own height and 10 mm more.
	plan.Move((M.left + M.right) / 2 - (E.left + E.right) / 2, M.bottom - (E.bottom - E.top) - 10 * h);
	// The border's extent reaches the sheet's edge: the plan stays on the
	// drawable area inside the frame, clear of the title block.
	double dx = 0, dy = 0;
	SheetFit::ShiftInside(ShoeLayoutLocal::ExtOf(plan), GetStd()->GetDogak()->GetRectDraw(GetScale()), dx, dy);
	plan.Move(dx, dy);
	// Measured before Place, so the tables keep clear of the plan's automatic place, not of the
	// one it has after the stored offset.
	const CDRect rt = ShoeLayoutLocal::ExtOf(plan);
	Place(pDom, plan, 100, "교량받침 배치도");
	return rt;
}

// Draws coordinate table i with its upper left corner at xy, a block of columns for each support
// and a row for each girder. It is shrunk and moved if it must be, then placed as part 110 + i.
// Returns its rectangle, with the title's room on table 0, or an empty one if the table has no
// supports.
CDRect CShoeLayoutPage::DrawCoordinateTable(CDavaro* pDom, CDPoint xy, long i, const std::vector<CDRect>& arrTaken)
{
	using namespace ShoeLayoutLocal;
	CDararIzidurApp* pBridge = GetBridge();
	const long n = GetSupportsOfTable(i);
	if (pBridge == nullptr || n <= 0)
		return CDRect();
	const CSheetOptions& o = Opt();
	const long R = o.m_Shoe_TableSupportCount;
	const long c = GetColumnsPerSupport();
	const long N = pBridge->GetGirdersu();
	const double s = pDom->GetScaleDim();
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pBridge);
	const BOOL bDivide = pOpt && pOpt->GetDesignUnitTonfMeter();
	CGridDavaroEx grid(pDom);
	Env(&grid, 32);
	// One column for the girder numbers, then c for each support: 3 supports of 5 columns make 16.
	// The two extra rows hold the support names and the column headings.
	grid.SetColumnCount(n * c + 1);
	grid.SetRowCount(N + 2);
	grid.SetBasePoint(xy);
	grid.SetRowHeightAll(8 * s);
	grid.SetColumnWidthAll(40 * s);
	grid.SetColumnWidth(0, 13 * s);
	grid.SetColumnWidth(1, 35 * s);
	grid.SetMergeRow(0, 1, 0);
	grid.SetTextMatrix(0, 0, "구분");
	for (long b = 0; b < n; ++b)
	{
		// j is the support's number on the whole bridge and J the first column of its block. With
		// R = 3, table 2 starts at support 6; with c = 4, its second block would start at column
		// 5.
		const long j = i * R + b;
		const long J = 1 + b * c;
		grid.SetMergeCol(0, J, J + c - 1);
		grid.SetTextMatrix(0, J, pBridge->m_strJijumName[j], 9);
		// The headings and the values below step through the columns in the same order and under
		// the same options; a change to one has to be made to both or the values slip under the
		// wrong heading.
		long col = J;
		grid.SetTextMatrix(1, col++, "SHOE", 9);
		grid.SetTextMatrix(1, col++, "X", 9);
		grid.SetTextMatrix(1, col++, "Y", 9);
		if (o.m_Shoe_bCoordZ)
			grid.SetTextMatrix(1, col++, "Z", 9);
		if (o.m_Shoe_bAngle)
			grid.SetTextMatrix(1, col++, "Angle", 9);
		for (long k = 0; k < N; ++k)
		{
			CString sNo;
			sNo.Format("%d", (int)(k + 1));
			grid.SetTextMatrixCircle(k + 2, 0, sNo);
			col = J;
			if (CShoe* pShoe = GetShoe(k, j))
			{
				CString sShoe;
				sShoe.Format("%d톤 %s ", (int)pShoe->GetForceShoe(), (LPCTSTR)GetShoeKindText(pShoe->GetDirectionShoe()));
				grid.SetTextMatrix(k + 2, col, sShoe, 9);
			}
			// The column is passed even without a bearing, so that X and Y stay under their
			// headings.
			++col;
			CPlateGirderApp* pGir = pBridge->GetGirder(k);
			// The bearing sits on its own girder's support point: on a skewed
			// support line that station is not the centre girder's.
			CPlateBasicIndex* pBxG = pGir ? pGir->GetBxOnJijum(j) : nullptr;
			CDPoint Q(0, 0);
			if (pBxG)
				Q = pGir->GetXyGirderDis(pBxG->GetStation(), 0, pBxG->GetAngleSection());
			// X shows the northing (y) and Y the easting (x), as surveyors write them.
			grid.SetTextMatrix(k + 2, col++, GetLengthText(Q.y, -1, bDivide), 9);
			grid.SetTextMatrix(k + 2, col++, GetLengthText(Q.x, -1, bDivide), 9);
			if (o.m_Shoe_bCoordZ)
				grid.SetTextMatrix(k + 2, col++,
				                   GetElevationText(pBridge->GetElevationOnBridgeSeatTop(k, j), -1, bDivide, TRUE), 9);
			if (o.m_Shoe_bAngle)
			{
				// The bearing's angle is joined with the azimuth of its girder's line; without a
				// line z stays (1, 0).
				const CDPoint a = pBridge->GetAngleShoeOnGirCenter(k, j, 0);
				CDPoint z(1, 0);
				CPlateGirderApp* pLineGir = pBridge->GetGirder(pBridge->GetNumberGirderByShoe(k, j));
				if (pLineGir && pLineGir->GetLine())
					z = pLineGir->GetLine()->GetAngleAzimuth(pBridge->GetStationShoeOnGirCenter(k, j));
				// Adds the two directions' angles and takes off 90 degrees, by the sine and cosine
				// sum formulas. For a = (0, 1) and z = (1, 0), 90 and 0 degrees, it gives (1, 0),
				// an angle of 0.
				const CDPoint vAng(a.x * z.y + a.y * z.x, a.y * z.y - a.x * z.x);
				grid.SetTextMatrix(k + 2, col++, GetAngleTextDMSCad(vAng, 1, TRUE), 9);
			}
		}
	}
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	// Four supports of five columns make a table some 810 mm wide, more than
	// the frame of the largest sheet leaves: a table wider than the drawable
	// area is drawn smaller about its upper left corner until it fits its
	// width, and one that its corner puts past an edge moves back inside.
	const CDRect area = GetStd()->GetDogak()->GetRectDraw(GetScale());
	const CDRect ext = ShoeLayoutLocal::ExtOf(grid);
	// The shrinking has to come before ShiftInside, since a table wider than the area cannot be
	// brought inside by moving. A table 808 mm wide on an area of 760 is drawn at a factor of
	// about 0.94.
	if (ext.Width() > area.Width() && ext.Width() > 0)
	{
		// The upper left corner is put on the origin for the scaling and brought back afterwards,
		// which keeps the corner where it was.
		grid.Move(-ext.left, -ext.bottom);
		grid.RedrawByScale(area.Width() / ext.Width(), TRUE);
		grid.Move(ext.left, ext.bottom);
	}
	double dx = 0, dy = 0;
	SheetFit::ShiftInside(ShoeLayoutLocal::ExtOf(grid), area, dx, dy);
	grid.Move(dx, dy);
	// A table reaching over a part already placed (the summary table at the
	// right below the plan) takes the nearest room clear of it.
	const double dTitle = i == 0 ? ShoeLayoutLocal::kTitleRoom * s : 0.0;
	CDRect E = ShoeLayoutLocal::ExtOf(grid);
	E.bottom += dTitle;
	// A new place is looked for only on an overlap. If FindRoom finds none, the table stays where
	// it is.
	if (std::any_of(arrTaken.begin(), arrTaken.end(), [&](const CDRect& t) { return SheetFit::Overlap(E, t); }) &&
	    SheetFit::FindRoom(E, area, arrTaken, ShoeLayoutLocal::kPartGap * s, dx, dy))
	{
		grid.Move(dx, dy);
		// The rectangle follows the grid, so the caller lists the place the table ended up at.
		E = CDRect(E.left + dx, E.top + dy, E.right + dx, E.bottom + dy);
	}
	// Measured anew, since E includes the title's room and the title has to sit on the table
	// itself.
	const CDRect rt = ShoeLayoutLocal::ExtOf(grid);
	CString sName;
	sName.Format("교량받침 좌표 %d", (int)(i + 1));
	Place(pDom, grid, 110 + i, sName);
	if (i == 0)
		AddTitle(pDom, rt, "교량받침 좌표", 120, "교량받침 좌표 테이블 제목");
	return E;
}

// Counts the bearings by capacity, kind and support, with totals to the right and below each
// block. Returns the table's rectangle with the room of its title.
CDRect CShoeLayoutPage::DrawBearingSummaryTable(CDavaro* pDom, CDPoint xy, const std::vector<CDRect>& arrTaken)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return CDRect();
	const double s = pDom->GetScaleDim();
	const std::vector<long> caps = GetCapacities();
	const long S = pBridge->m_nQtyJigan;
	// Capacity, kind, S + 1 supports and the total: 3 spans give 7 columns. The rows are a heading
	// and four for each capacity, so 2 capacities give 9.
	const long nCols = S + 4;
	const long nRows = 4 * (long)caps.size() + 1;
	CGridDavaroEx grid(pDom);
	Env(&grid, 32);
	grid.SetColumnCount(nCols);
	grid.SetRowCount(nRows);
	grid.SetBasePoint(xy);
	grid.SetRowHeightAll(8 * s);
	grid.SetColumnWidthAll(25 * s);
	grid.SetColumnWidth(0, 20 * s);
	grid.SetMergeCol(0, 0, 1);
	grid.SetTextMatrix(0, 0, "구  분");
	for (long j = 0; j <= S; ++j)
		grid.SetTextMatrix(0, j + 2, pBridge->m_strJijumName[j]);
	grid.SetTextMatrix(0, nCols - 1, "계");
	const char* const kRowNames[4] = {"고정단", "일방향", "양방향", "계"};
	for (long a = 0; a < (long)caps.size(); ++a)
	{
		// Row 0 is the heading, so block a starts at 4a + 1: the second capacity fills rows 5 to
		// 8.
		const long r = 4 * a + 1;
		CString sCap;
		sCap.Format("%d 톤", (int)caps[(size_t)a]);
		grid.SetMergeRow(r, r + 3, 0);
		grid.SetTextMatrix(r, 0, sCap);
		long nTotal[4] = {0, 0, 0, 0};
		for (long q = 0; q < 4; ++q)
			grid.SetTextMatrix(r + q, 1, kRowNames[q]);
		for (long j = 0; j <= S; ++j)
		{
			long cnt[4] = {0, 0, 0, 0};
			for (long g = 0; g < pBridge->GetQtyShoeOnJijum(j); ++g)
			{
				CShoe* pShoe = GetShoe(g, j);
				if (pShoe == nullptr || pShoe->GetForceShoe() != caps[(size_t)a])
					continue;
				const long row = GetShoeKindRow(pShoe->GetDirectionShoe());
				// A kind without a row is left out of the sum as well, so the fourth row equals
				// the three above it added up.
				if (row < 0)
					continue;
				++cnt[row];
				// Index 3 is the sum over the kinds at this support; nTotal gathers all four rows
				// over the supports for the last column.
				++cnt[3];
			}
			for (long q = 0; q < 4; ++q)
			{
				CString t;
				t.Format("%d", (int)cnt[q]);
				grid.SetTextMatrix(r + q, j + 2, t);
				nTotal[q] += cnt[q];
			}
		}
		for (long q = 0; q < 4; ++q)
		{
			CString t;
			t.Format("%d", (int)nTotal[q]);
			grid.SetTextMatrix(r + q, nCols - 1, t);
		}
	}
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	// A bridge of many supports makes the table wider than the room right
	// of its corner: it moves back onto the drawable area's edge, its title with it.
	const CDRect area = GetStd()->GetDogak()->GetRectDraw(GetScale());
	double dx = 0, dy = 0;
	SheetFit::ShiftInside(ShoeLayoutLocal::ExtOf(grid), area, dx, dy);
	grid.Move(dx, dy);
	// Clear of the plan above it, with the room of its title.
	CDRect E = ShoeLayoutLocal::ExtOf(grid);
	E.bottom += ShoeLayoutLocal::kTitleRoom * s;
	double mx = 0, my = 0;
	if (std::any_of(arrTaken.begin(), arrTaken.end(), [&](const CDRect& t) { return SheetFit::Overlap(E, t); }) &&
	    SheetFit::FindRoom(E, area, arrTaken, ShoeLayoutLocal::kPartGap * s, mx, my))
	{
		grid.Move(mx, my);
		E = CDRect(E.left + mx, E.top + my, E.right + mx, E.bottom + my);
		// Both shifts are added up, because the title's rectangle below is worked out from the
		// corner xy and the cell sizes, not measured from the moved grid.
		dx += mx;
		dy += my;
	}
	Place(pDom, grid, 130, "교량받침 집계 테이블");
	AddTitle(pDom, CDRect(xy.x + dx, xy.y - 8 * s * nRows + dy, xy.x + 25 * s * nCols + dx, xy.y + dy),
	         "교량받침 집계 테이블", 131, "교량받침 집계 테이블 제목");
	return E;
}

// Draws the legend at the origin, moves it to xy and, if it overlaps a taken rectangle, on to the
// nearest free room. Without such room it stays at xy.
void CShoeLayoutPage::DrawBearingLegend(CDavaro* pDom, CDPoint xy, const std::vector<CDRect>& arrTaken)
{
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	Env(&grid, 32);
	grid.SetColumnCount(2);
	grid.SetRowCount(4);
	grid.SetColumnWidth(0, 20 * s);
	grid.SetColumnWidth(1, 30 * s);
	grid.SetRowHeight(0, 8 * s);
	for (long r = 1; r < 4; ++r)
		grid.SetRowHeight(r, 15 * s);
	grid.SetTextMatrix(0, 0, "구분");
	grid.SetTextMatrix(0, 1, "기호");
	grid.SetTextMatrix(1, 1, "고정단 SHOE");
	grid.SetTextMatrix(2, 1, "일방향 SHOE");
	grid.SetTextMatrix(3, 1, "양방향 SHOE");
	grid.Draw();
	{
		CVelmoSymbolDom sym(&grid, GetStd()->GetDataManage());
		// The marks stand in the 20 mm column's middle and near the middle of the 15 mm rows: the
		// last row runs from -38 to -53 mm, so its middle is at -45.5. They are merged into the
		// grid before it moves and so travel with it.
		sym.DrawSymbolShoeMarkPlanGen(10 * s, -15 * s, 0, 0);
		sym.DrawSymbolShoeMarkPlanGen(10 * s, -30 * s, 2, 0);
		sym.DrawSymbolShoeMarkPlanGen(10 * s, -45.5 * s, 3, 0);
		grid << sym;
	}
	Env(&grid, 33);
	grid.DrawOutLine();
	grid.Move(xy.x, xy.y);
	// Below or beside a coordinate table that reaches its corner, never over it
	// or over the title block.
	CDRect E = ShoeLayoutLocal::ExtOf(grid);
	E.bottom += ShoeLayoutLocal::kTitleRoom * s;
	double dx = 0, dy = 0;
	if (std::any_of(arrTaken.begin(), arrTaken.end(), [&](const CDRect& t) { return SheetFit::Overlap(E, t); }) &&
	    SheetFit::FindRoom(E, GetStd()->GetDogak()->GetRectDraw(GetScale()), arrTaken, ShoeLayoutLocal::kPartGap * s, dx, dy))
		grid.Move(dx, dy);
	// Leaves out the title's room that E had, so the title sits directly over the grid.
	const CDRect rt = ShoeLayoutLocal::ExtOf(grid);
	Place(pDom, grid, 140, "범례");
	AddTitle(pDom, rt, "범 례", 141, "범례 제목");
}

// Each part has its own option and its own fixed region: the tables at the top, the section to the
// lower left and the detail to the lower right. No list of taken rectangles is kept here.
void CShoeLayoutPage::DrawElevationPage(CDavaro* D)
{
	CDrawPageMng* pMng = GetStd()->GetPageManage();
	const CSheetOptions& o = Opt();
	if (o.m_Elev_bTable)
	{
		pMng->SetProgressData("ELEVATION 산출근거도", 10);
		DrawElevationTables(D);
	}
	if (o.m_Elev_bSection)
	{
		pMng->SetProgressData("횡단면도 출력중....", 70);
		DrawStandardSection(D);
	}
	if (o.m_Elev_bShoeDetail)
	{
		pMng->SetProgressData("교량받침상세 출력중....", 90);
		DrawBearingDetail(D);
	}
}

// Stacks the elevation tables of all supports under one heading, frames them with a line and
// places them as a single movable part.
void CShoeLayoutPage::DrawElevationTables(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	const double u = 10 * s;
	CDavaro part(pDom);
	CVelmoDrawShoeCoord coord(GetStd()->GetDataManage());
	coord.DrawPierElevationTitle(&part, CDPoint(0, -20 * s), u);
	// The heading starts at -20 mm and is given two rows of 10 mm, so the first table starts at
	// -40 mm.
	double y = -20 * s - 2 * u;
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		coord.DrawPierElevationTable(&part, j, CDPoint(0, y), u);
		// A support takes one row for each bearing: 5 bearings move the next table down by 50 mm.
		// The step has to match the height DrawPierElevationTable draws.
		y -= pBridge->GetQtyShoeOnJijum(j) * u;
	}
	// The outline is drawn around the extent measured before the lines themselves are added.
	CDRect E = ShoeLayoutLocal::ExtOf(part);
	Env(&part, 33);
	part.LineTo(E.left, E.top, E.right, E.top);
	part.LineTo(E.right, E.top, E.right, E.bottom);
	part.LineTo(E.right, E.bottom, E.left, E.bottom);
	part.LineTo(E.left, E.bottom, E.left, E.top);
	const CDRect R = GetStd()->GetDogak()->GetRectDraw(GetScale());
	// Centred across the drawable area. The heading was drawn from -20 mm, so it ends up 70 mm
	// under the area's upper edge.
	part.Move((R.left + R.right) / 2 - (E.left + E.right) / 2, R.bottom - 50 * s);
	E = ShoeLayoutLocal::ExtOf(part);
	Place(pDom, part, 10, "교좌장치 ELEVATION 산출근거도");
	CDavaro title(pDom);
	Env(&title, 1);
	const CString sTitle = "교좌장치 ELEVATION 산출근거도";
	title.SetTextAlignHorz(DAVARO_TA_CENTER);
	// The text is centred on a point half its width from the left edge, which makes it start flush
	// with the tables.
	title.TextOut(E.left + title.GetTextWidth(sTitle) / 2, E.bottom + title.Always(7.0), sTitle);
	Place(pDom, title, 11, "교좌장치 ELEVATION 산출근거도 제목", FALSE);
}

// Draws the cross section at the first support of girder 0 at scale c, then resizes it to the
// sheet's scale: c = 50 on a sheet of 100 doubles it. It serves both the trial drawings and the
// final one. The caller has to make sure that the bridge, girder 0 and its support point exist.
void CShoeLayoutPage::DrawStandardSectionAt(CDavaro* pPart, double c)
{
	CDararIzidurApp* pBridge = GetBridge();
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetBxOnJijum(0);
	pPart->SetScaleDim(c);
	CVelmoDrawDanmyun dan(GetStd()->GetDataManage());
	Env(pPart, 22);
	dan.DrawDanmyunOnBx(pPart, pBx, 0, 1, 3, 1);
	dan.DrawGuardWall(pPart, pBx);
	dan.DrawPierPlace(pPart, pBx, 0);
	Env(pPart, 40);
	dan.DimTypicalSectionUpper(pPart, pBx);
	dan.DimTextSlopeArrow(pPart, pBx, nullptr, nullptr, 0);
	if (pBridge->IsTUGir())
		dan.DimGirderAndSlab(pPart, pBx);
	pPart->RedrawByScale(GetScale() / c, 1);
}

void CShoeLayoutPage::DrawStandardSection(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	// DrawStandardSectionAt reads girder 0 and its first support without asking, so both are
	// checked before the first trial drawing.
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetBxOnJijum(0);
	if (pBx == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	const CDRect R = GetStd()->GetDogak()->GetRectDraw(GetScale());
	// The section hangs from 200 mm over the sheet's lower edge, its right
	// edge 50 mm left of the middle: a bridge too wide for that half of the
	// sheet at the section's scale is drawn at the next smaller scale.
	const double xRight = (R.left + R.right) / 2 - 50 * s, yTop = 200 * s;
	const CDRect area(R.left, R.top, xRight, yTop);
	const double c = ShoeLayoutLocal::FitPartScale(
	    Opt().GetShoeScale(3),
	    [&](CDavaro& part, double d) { DrawStandardSectionAt(&part, d); }, pDom, xRight, yTop, area, TRUE);
	// The trial drawings are thrown away, so the section is drawn once more at the scale they
	// settled on.
	CDavaro part(pDom);
	DrawStandardSectionAt(&part, c);
	CDRect E = ShoeLayoutLocal::ExtOf(part);
	// The upper left corner goes to the origin first; the second move then sets the right edge on
	// xRight and the upper edge on yTop.
	part.Move(-E.left, -E.bottom);
	part.Move(xRight - (E.right - E.left), yTop);
	E = ShoeLayoutLocal::ExtOf(part);
	Place(pDom, part, 20, "횡단면도");
	AddTitle(pDom, E, "횡 단 면 도", 21, "횡단면도 제목");
}

// Draws the first bearing of girder 0 in detail with its levels. Heights count from y = 0 at the
// foot of the concrete block; everything is drawn at scale b and resized to the sheet's scale at
// the end.
void CShoeLayoutPage::DrawBearingDetail(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(0);
	CShoe* pShoe = GetShoe(0, 0);
	if (pBx == nullptr || pShoe == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	const double b = Opt().GetShoeScale(4);
	CDavaro part(pDom);
	part.SetScaleDim(b);
	Env(&part, 22);
	CVelmoDrawSebu sebu(GetStd()->GetDataManage());
	sebu.DrawShoeBoxDetail(&part, pBx, 0.0, 0.0, 1.0, 1, 0.0);
	// The layers added up give the upper face of the sole plate, on which the bottom flange of
	// thickness t lies. The two lines below show the flange's faces, 250 beyond the sole plate on
	// either side.
	const double H = pShoe->GetThickBlock() + pShoe->GetThickMortar() + pShoe->GetThickShoe() + pShoe->GetThickSolePlate();
	const double t = pGir->GetThickJewon(1, pBx, 0, 0, 0, 1, 1);
	const double W = pShoe->GetWSolePlate();
	part.LineTo(-W / 2 - 250, H, W / 2 + 250, H);
	part.LineTo(-W / 2 - 250, H + t, W / 2 + 250, H + t);
	Env(&part, 36);
	const double yTop = 15 * b + H + t;
	part.LineTo(0, -100, 0, yTop);
	Env(&part, 40);
	const double th = part.GetTextHeight();
	part.SetTextAlignHorz(0);
	// The C is written half a text height up and to the right of this text's start, so that the
	// two together read as the centre line sign.
	part.TextOut(-th, yTop, " L OF SHOE");
	part.TextOut(th / 2 - th, yTop + th / 2, "C");
	// Has to come before the resizing, so that the dimensions and level marks grow or shrink with
	// the bearing.
	DimBearingLevels(&part, 0, 0);
	part.RedrawByScale(GetScale() / b, 1);
	CDRect E = ShoeLayoutLocal::ExtOf(part);
	const CDRect R = GetStd()->GetDogak()->GetRectDraw(GetScale());
	part.Move(-E.left, -E.bottom);
	// The left edge is 50 mm right of the middle, the upper edge at the section's height; as the
	// section ends 50 mm left of the middle, 100 mm stay between them.
	part.Move((R.left + R.right) / 2 + 50 * s, 200 * s);
	E = ShoeLayoutLocal::ExtOf(part);
	Place(pDom, part, 30, "교량받침상세");
	AddTitle(pDom, E, "교량받침상세", 31, "교량받침상세");
}

// Adds the chain of layer thicknesses with their names on the left of the bearing and the level
// marks and part names on the right. Lengths times b are millimetres on paper, so pDom has to be
// at the detail's own scale still.
void CShoeLayoutPage::DimBearingLevels(CDavaro* pDom, long nJijum, long nG)
{
	CShoe* pShoe = GetShoe(nG, nJijum);
	CDararIzidurApp* pBridge = GetBridge();
	if (pShoe == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(nJijum) : nullptr;
	const double b = pDom->GetScaleDim();
	const double W = pShoe->GetWSolePlate();
	const double x0 = -W / 2 - 250;
	const double t = (pGir && pBx) ? pGir->GetThickJewon(1, pBx, 0, 0, 0, 1, 1) : 0.0;
	// Layers from the bottom up, in the order of kLabels; the level marks below also read them by
	// index. Without a girder or a support point the flange is 0 and is skipped like any other
	// missing layer.
	const double heights[5] = {pShoe->GetThickBlock(), pShoe->GetThickMortar(), pShoe->GetThickShoe(),
	                           pShoe->GetThickSolePlate(), t};
	const char* const kLabels[5] = {"CON'C", "MORTAR", "SHOE HEIGHT", "SOLE PLATE THK", "BOTTOM FLG. THK"};
	{
		CDimDavaroEx dim(pDom);
		dim.SetDirection("LEFT");
		dim.DimMoveTo(x0, 0.0, 0, 0, CString(), 0, 0, 0);
		for (double hgt : heights)
		{
			// A layer the bearing does not have gets no dimension of "0".
			if (hgt == 0)
				continue;
			CString sLen;
			sLen.Format("%.0f", hgt);
			// The chain is given each layer's thickness, not its level above the foot.
			dim.DimLineTo(x0, hgt, sLen, CString());
		}
		*pDom << dim;
	}
	const double xLabel = x0 - 45 * b;
	double y = 0;
	pDom->SetTextAlignHorz(2);
	for (int i = 0; i < 5; ++i)
	{
		const double hgt = heights[i];
		if (hgt != 0)
		{
			// The name stands at the middle of its layer: over a block of 150, a mortar bed of 50
			// has its name at 175.
			const double ym = y + hgt / 2;
			pDom->LineTo(x0 - 10 * b, ym, xLabel, ym);
			pDom->TextOut(xLabel - b, ym, kLabels[i]);
		}
		y += hgt;
	}
	// Level marks on the right of the bearing.  The sole plate sits on the
	// shoe: the elevation that names the sole plate's underside is the shoe's
	// top, below the sole plate's thickness.
	const double xr = W / 2 + 250;
	// With layers of 150, 50 and 100 the mortar's upper face lies at 200 and the top of the shoe
	// at 300.
	const double yMortar = heights[0] + heights[1];
	const double yShoeTop = yMortar + heights[2];
	const double run = 40 * b;
	pDom->SetTextAlignHorz(0);
	pDom->LineTo(xr, yMortar, xr + run, yMortar);
	pDom->TextOut(xr + b, yMortar + b, "BASIC MORTAR 상면고");
	pDom->LineTo(xr, yShoeTop, xr + run, yShoeTop);
	const double th = pDom->GetTextHeight();
	// Three lines of text stand over the shoe's level line, 1.5 text heights apart, the uppermost
	// written first.
	pDom->TextOut(xr + b, yShoeTop + b + 2 * th * 1.5, "SOLE PL 하단 EL");
	pDom->TextOut(xr + b, yShoeTop + b + th * 1.5, "(SHOE TOP EL)");
	pDom->TextOut(xr + b, yShoeTop + b, "& SHOE 상단 EL");
	// The labels of the sole plate and the shoe hang on leaders that end past
	// the level marks' lines, so that they never stand on the level texts
	// written just over those lines.
	const double xTag = xr + run + 5 * b;
	const double ySole = yShoeTop + heights[3] / 2;
	// The leader starts inside the sole plate, a quarter of its width right of the centre, and
	// drops 5 mm on paper to its name.
	pDom->LineTo(W / 4, ySole, xTag, ySole - 5 * b);
	pDom->TextOut(xTag + b, ySole - 5 * b, "SOLE PL");
	pDom->LineTo(W / 4, yMortar + heights[2] / 2, xTag, yMortar + heights[2] / 2 - 5 * b);
	pDom->TextOut(xTag + b, yMortar + heights[2] / 2 - 5 * b, "SHOE");
}
