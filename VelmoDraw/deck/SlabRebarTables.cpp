// The rebar detail page and the guard-wall rebar page of the slab
// reinforcement sheet: bar details in columns down the left of the sheet,
// bar material tables in parts to the right, and on the guard-wall page one
// reinforced section per guard wall.
//
// Both pages sort the stored bar lists themselves (the details by the list
// order, the one-table form by the table order) and leave them so: the bill
// of materials and the pages read the lists in whatever order they find
// them, and the stored schedule is not marked modified by it.
#include "VelmoDraw/deck/SlabRebarPage.h"

#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/OutMovePoint.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Paper millimetres of the page layout (times the sheet scale).
constexpr double kDetailTop = 525.0;
constexpr double kDetailBottom = 60.0;
constexpr double kDetailFirstX = 70.0;
constexpr double kDetailColumnPitch = 120.0;
constexpr double kDetailTitleX = 120.0;
constexpr double kPictureShift = 50.0;
constexpr double kPictureRise = 10.0;
constexpr double kHookPictureRise = 8.0;  // shape 1 stands higher: its hook turns up
constexpr double kTableX = 650.0;
constexpr double kTableY = 525.0;
constexpr double kTablePitch = 165.0;
constexpr double kTableTitleX = 77.0;
constexpr double kTableTitleY = 10.0;
// A column of bar details is about this wide (at its pitch of 120 mm).
constexpr double kDetailColumnWidth = 100.0;
constexpr double kGuardSectionX = 300.0;
constexpr double kGuardSectionPitch = 200.0;
constexpr double kGuardSectionY = 100.0;
constexpr double kGuardRowGap = 20.0;

constexpr double kDefaultRowPitch = 1000.0;
using deck_sheet::kDefaultTableRows;
constexpr double kDefaultGuardScale = 10.0;
constexpr long kElemTitle = 1;
using deck_sheet::kElemTable;

// The ids of one page's details and tables (stored offsets are keyed by
// them, so they never change).
struct BarPageIds
{
	long nDetailTitle;
	long nDetailColumn;
	long nTableBase[2];
};
constexpr BarPageIds kDeckIds = {2699, 2700, {2800, 3300}};
constexpr BarPageIds kGuardIds = {3609, 3610, {3620, 3630}};
constexpr long kGuardSectionId = 3601;
constexpr long kGuardTitleId = 3603;
constexpr long kGuardIdStep = 4;
constexpr long kTableTitleOffset = 99;

// Copies gathered for a split table; deleted with the holder.
class RebarCopies
{
public:
	RebarCopies() = default;
	RebarCopies(const RebarCopies&) = delete;
	RebarCopies& operator=(const RebarCopies&) = delete;
	~RebarCopies()
	{
		for (INT_PTR i = 0; i < m_list.GetSize(); ++i)
			delete m_list.GetAt(i);
	}
	CSlabRebarPage::CRebarPtrList* List() { return &m_list; }

private:
	CSlabRebarPage::CRebarPtrList m_list;
};

// A bar the split tables take: mark, diameter, length and (unless the
// guard walls' rule leaves it out) quantity all given.
bool IsTableBar(const CRebar& rb, bool bNeedQuantity)
{
	if (rb.m_sMark.IsEmpty() || rb.m_dDia == 0.0 || rb.GetLength(1, 0) == 0.0)
		return false;
	return !bNeedQuantity || rb.m_nEa != 0;
}

void CollectFrom(const CSlabRebarPage::CRebarPtrList& src, int nType, bool bNeedQuantity,
                 CSlabRebarPage::CRebarPtrList* pList)
{
	if (pList == nullptr)
		return;
	for (INT_PTR i = 0; i < src.GetSize(); ++i)
	{
		const CRebar* pRb = src.GetAt(i);
		if (pRb == nullptr || !IsTableBar(*pRb, bNeedQuantity))
			continue;
		if ((nType == 1 && pRb->m_bMainRebar == 0) || (nType == 2 && pRb->m_bMainRebar != 0))
			continue;
		pList->Add(new CRebar(*pRb));
	}
}

// Places one finished part: the user's offset for nID, the text layers,
// registered as nID / sName, moved into the target.
void PlaceInto(CVelmoDrawStd* pStd, COutMovePoint* pMove, CDavaro* pPart, CDavaro* pTarget, long nID,
               const CString& sName)
{
	const CDPoint off = pMove ? pMove->GetPoint(nID) : CDPoint(0, 0);
	pPart->Move(off.x, off.y);
	if (pStd)
		pStd->ChangeSeperateLayer(pPart);
	const CDRect ext = pPart->GetEttCount() > 0 ? CDeckSheetFrame::Extent(pPart) : CDRect();
	if (pMove)
		pMove->AddMPE(pPart, ext, nID, sName, 0, 0);
	*pTarget << *pPart;
}

long TableRows(const CSheetOptions& o)
{
	const long n = static_cast<long>(o.m_dDeckRebarTableRows);
	return n >= 1 ? n : kDefaultTableRows;
}
} // namespace

// ---------------------------------------------------------------- shared steps
namespace slab_rebar_tables
{
// What the detail and table drawers of both pages need of the sheet.
struct Env
{
	CVelmoDrawStd* pStd;
	COutMovePoint* pMove;
	const CSheetOptions& o;
	double dFy;  // the table's strength: the deck's value x 100

	void Place(CDavaro* pPart, CDavaro* pTarget, long nID, const CString& sName) const
	{
		PlaceInto(pStd, pMove, pPart, pTarget, nID, sName);
	}
};

// Where the bar details of a list in its current order close their columns:
// the number of columns the list takes (at least 1) when the rows run from
// T down to B at pitch h.
long CountDetailColumns(const CSlabRebarPage::CRebarPtrList& list, double T, double B, double h)
{
	long nColumns = 1, r = 0, nGroupType = 0;
	bool bGroupLap = false;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const CRebar* pRb = list.GetAt(i);
		if (pRb == nullptr)
			continue;
		const long t = pRb->m_nTypeRebar;
		const bool j = pRb->m_nJoint > 0;
		double y = T - r * h;
		if (t != nGroupType || j != bGroupLap)
		{
			nGroupType = t;
			bGroupLap = j;
			r += 2;
			if (T - r * h < B)
			{
				++nColumns;
				r = 3;
			}
			y = T - r * h;
		}
		if (y < B)
		{
			++nColumns;
			r = 0;
		}
		++r;
	}
	return nColumns;
}

// The bar details of a list in its current order, in columns from the
// left; a group (shape type, lapped) gets one picture over its bars.  Only
// columns nFirstCol..nLastCol (from 0) stand on the page, the first of
// them at the first column's place; nLastCol < 0 takes every column.
void DrawDetailColumns(const Env& env, CDavaro* pDom, CSlabRebarPage::CRebarPtrList& list, const BarPageIds& ids,
                       long nFirstCol = 0, long nLastCol = -1)
{
	const double s = pDom->GetScaleDim();
	const double T = kDetailTop * s, B = kDetailBottom * s;
	const double h = CDeckSheetFrame::ScaleOr(env.o.m_dDeckRebarRebarSpacing, kDefaultRowPitch);
	CConcSymbol sym(env.pStd ? env.pStd->m_pDelvoOptionStd : nullptr);

	{
		CDavaro title(pDom);
		deck_sheet::SetEnv(env.pStd, &title, kElemTitle);
		title.SetTextAlignHorz(DAVARO_TA_CENTER);
		title.TextOutA(kDetailTitleX * s, T + title.GetTextHeight(TRUE) / 2, "철 근 상 세");
		env.Place(&title, pDom, ids.nDetailTitle, "철근상세 제목");
	}

	auto pCol = std::make_unique<CDavaro>(pDom);
	deck_sheet::SetEnv(env.pStd, pCol.get(), deck_sheet::kElemDim);
	double X = (kDetailFirstX - kDetailColumnPitch * nFirstCol) * s;
	long c = 1;
	auto place = [&]() {
		if (c - 1 >= nFirstCol && (nLastCol < 0 || c - 1 <= nLastCol))
			env.Place(pCol.get(), pDom, ids.nDetailColumn + 10 * (c - 1 - nFirstCol),
			          "철근상세 " + CProgramSettingMng::Comma(c));
	};
	auto closeColumn = [&]() {
		place();
		pCol = std::make_unique<CDavaro>(pDom);
		deck_sheet::SetEnv(env.pStd, pCol.get(), deck_sheet::kElemDim);
		X += kDetailColumnPitch * s;
		++c;
	};

	long r = 0;
	long nGroupType = 0;
	bool bGroupLap = false;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		CRebar* pRb = list.GetAt(i);
		if (pRb == nullptr)
			continue;
		const long t = pRb->m_nTypeRebar;
		const bool j = pRb->m_nJoint > 0;
		double y = 0;
		if (t == nGroupType && j == bGroupLap)
			y = T - r * h;
		else
		{
			nGroupType = t;
			bGroupLap = j;
			r += 2;
			if (T - r * h < B)
			{
				closeColumn();
				r = 3;
			}
			const double d = t == 1 ? kHookPictureRise * s : 0.0;
			sym.RebarDetailBasic(pCol.get(), t, CDPoint(X + kPictureShift * s, T - r * h + kPictureRise * s + d), j,
			                     nullptr);
			y = T - r * h;
		}
		if (y < B)
		{
			closeColumn();
			r = 0;
			y = T;
		}
		sym.DrawJewonBar(pCol.get(), pRb, CDPoint(X, y));
		++r;
	}
	// The last column, also when the list was empty: its id is always there.
	place();
}

// One material table in parts of a fixed number of rows.  Only parts
// nFirstPart..nLastPart (from 0; nLastPart < 0 every part) stand on the
// page, from the table's first place on; the others are drawn aside for the
// running sums and dropped.  The title stands over the first part on the
// page, and not at all on a page without a part of the table.
CDPoint DrawTable(const Env& env, CDavaro* pDom, CSlabRebarPage::CRebarPtrList* pList, const CString& sTitle,
                  int nTable, CDPoint pos, const BarPageIds& ids, long nFirstPart = 0, long nLastPart = -1,
                  bool bFirstAtPos = false)
{
	const double s = pDom->GetScaleDim();
	CString sText = "철 근 재 료 표";
	if (!sTitle.IsEmpty())
		sText += "(" + sTitle + ")";
	const bool bSecond = nTable == 1;
	const long nBase = ids.nTableBase[bSecond ? 1 : 0];
	if (!bSecond && !bFirstAtPos)
		pos = CDPoint(kTableX * s, kTableY * s);

	const long nRows = TableRows(env.o);
	const long nCount = pList ? static_cast<long>(pList->GetSize()) : 0;
	const long nParts = (nCount + nRows - 1) / nRows;
	auto onPage = [&](long q) { return q >= nFirstPart && (nLastPart < 0 || q <= nLastPart); };
	// An empty table keeps its title on the run's first page.
	bool bAny = nCount == 0 && onPage(0);
	for (long q = 0; q < nParts; ++q)
		bAny = bAny || onPage(q);
	if (bAny)
	{
		CDavaro title(pDom);
		deck_sheet::SetEnv(env.pStd, &title, kElemTitle);
		title.SetTextAlignHorz(DAVARO_TA_CENTER);
		title.TextOutA(pos.x + kTableTitleX * s, pos.y + kTableTitleY * s, sText);
		env.Place(&title, pDom, nBase + kTableTitleOffset, sText);
	}

	double sum[5] = {0, 0, 0, 0, 0};
	long i = 0, nID = nBase, q = 0;
	while (i < nCount)
	{
		CDavaro part(pDom);
		deck_sheet::SetEnv(env.pStd, &part, kElemTable);
		const long nNext = CQzBaseDrawStd::DrawRebarTable(&part, i, nRows, pos, sum[0], sum[1], sum[2], sum[3], sum[4],
		                                                  pList, env.dFy, 1, CString(), nullptr, 1);
		if (nNext <= i)
			break;
		i = nNext;
		if (onPage(q))
		{
			env.Place(&part, pDom, nID, "철근재료표");
			pos.x += kTablePitch * s;
			++nID;
		}
		++q;
	}
	return pos;
}

} // namespace slab_rebar_tables

namespace
{
// Where the row of the guard walls' table parts starts: at the tables' own
// place, or farther left when nSlots parts from there would run past the
// right edge of the border's drawable area (the guard walls have one page).
CDPoint GuardTableStart(CVelmoDrawStd* pStd, double s, long nSlots)
{
	double wPart = 0;
	for (double d : CQzBaseDrawStd::kTableColumns)
		wPart += d;
	CDrawDogak* pDogak = pStd ? pStd->GetDogak() : nullptr;
	const CDRect r = pDogak ? pDogak->GetRectDraw(s) : CDRect();
	const double dLeft = r.right > r.left ? r.left : DOGAK_LAYOUT::kFrameL * s;
	const double dRight = r.right > r.left ? r.right : DOGAK_LAYOUT::kFrameR * s;
	const double x = dRight - (wPart + kTablePitch * (std::max(1L, nSlots) - 1)) * s;
	return CDPoint(std::max(dLeft, std::min(kTableX * s, x)), kTableY * s);
}

long PartsOf(long nBars, long nRows) { return (nBars + nRows - 1) / nRows; }

slab_rebar_tables::Env MakeEnv(CSlabRebarPage& page, CVelmoDrawStd* pStd)
{
	COutMovePoint* pMove = pStd ? pStd->GetMovePoint(pStd->m_nCurPage) : nullptr;
	CRimvoData* pDeck = page.GetDeck();
	return slab_rebar_tables::Env{pStd, pMove, page.Opt(), (pDeck ? pDeck->m_dFy : 40.0) * 100.0};
}
} // namespace

// ---------------------------------------------------------------- rebar detail page
void CSlabRebarPage::CollectRebars(int nType, CRebarPtrList* pList)
{
	if (CRimvoData* pDeck = GetDeck())
		CollectFrom(pDeck->m_arrRebarJewon, nType, true, pList);
}

void CSlabRebarPage::DrawRebarDetails(CDavaro* pDom, long nFirstCol, long nLastCol)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	slab_rebar_tables::DrawDetailColumns(MakeEnv(*this, GetStd()), pDom, pDeck->m_arrRebarJewon, kDeckIds, nFirstCol,
	                                     nLastCol);
}

CDPoint CSlabRebarPage::DrawRebarMaterialTable(CDavaro* pDom, CRebarPtrList* pList, CString sTitle, int nTable,
                                               CDPoint pos, long nFirstPart, long nLastPart)
{
	if (pDom == nullptr)
		return pos;
	return slab_rebar_tables::DrawTable(MakeEnv(*this, GetStd()), pDom, pList, sTitle, nTable, pos, kDeckIds,
	                                    nFirstPart, nLastPart);
}

CSlabRebarDetailPaging CSlabRebarPage::GetRebarDetailPaging() const
{
	CSlabRebarDetailPaging g;
	CRimvoData* pDeck = GetDeck();
	if (pDeck == nullptr)
		return g;
	const CSheetOptions& o = Opt();
	CVelmoDrawStd* pStd = GetStd();
	CDrawDogak* pDogak = pStd ? pStd->GetDogak() : nullptr;
	const CDRect rDraw = pDogak ? pDogak->GetRectDraw(1.0) : CDRect();
	const double dRight = rDraw.right > rDraw.left ? rDraw.right : DOGAK_LAYOUT::kFrameR;
	// The table's parts from its place on while they reach no farther than
	// the right frame (one at least); the detail columns left of the table,
	// or up to the frame when no table is drawn.
	double wPart = 0;
	for (double d : CQzBaseDrawStd::kTableColumns)
		wPart += d;
	g.nPartsPerPage = std::max(1L, (long)std::floor((dRight - kTableX - wPart) / kTablePitch + 1e-9) + 1);
	const double dColumnsEnd = o.m_bDeckRebarSangRebarMaterialTable ? kTableX : dRight;
	g.nColumnsPerPage =
	    std::max(1L, (long)std::floor((dColumnsEnd - kDetailFirstX - kDetailColumnWidth) / kDetailColumnPitch + 1e-9) + 1);
	if (o.m_bDeckRebarSangRebarMaterial)
	{
		CRebarPtrList list;
		list.Copy(pDeck->m_arrRebarJewon);
		pDeck->ShellSortRebarList(&list, &CRebar::CompareForList);
		const double s = const_cast<CSlabRebarPage*>(this)->GetScale();
		g.nColumns = slab_rebar_tables::CountDetailColumns(
		    list, kDetailTop * s, kDetailBottom * s, CDeckSheetFrame::ScaleOr(o.m_dDeckRebarRebarSpacing, kDefaultRowPitch));
	}
	if (o.m_bDeckRebarSangRebarMaterialTable)
	{
		const long nRows = TableRows(o);
		auto parts = [&](long n) { return (n + nRows - 1) / nRows; };
		if (o.m_nDeckRebarRebarTableOpt == 0)
			g.nParts[0] = parts((long)pDeck->m_arrRebarJewon.GetSize());
		else
			for (int k = 0; k < 2; ++k)
			{
				long n = 0;
				for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
				{
					const CRebar* pRb = pDeck->m_arrRebarJewon.GetAt(i);
					if (pRb && IsTableBar(*pRb, true) && (pRb->m_bMainRebar != 0) == (k == 0))
						++n;
				}
				g.nParts[k] = parts(n);
			}
		// A main-bar table without a bar still shows its title, in a place of
		// its own: the other bars' table follows it instead of standing over it.
		if (o.m_nDeckRebarRebarTableOpt != 0)
			g.nParts[0] = std::max(1L, g.nParts[0]);
	}
	auto ceilDiv = [](long a, long b) { return a <= 0 ? 0L : (a + b - 1) / b; };
	g.nPages = std::max({1L, ceilDiv(g.nColumns, g.nColumnsPerPage), ceilDiv(g.nParts[0] + g.nParts[1], g.nPartsPerPage)});
	return g;
}

void CSlabRebarPage::DrawRebarSangsePage(CDavaro* pDom, long nPage)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	const CSheetOptions& o = Opt();
	auto progress = [this](const CString& sText, double d) {
		if (m_pFrame)
			m_pFrame->Progress(sText, d);
	};
	// The page within the run: what a page has no room for (the detail
	// columns that would reach the table, the table's parts past the right
	// frame) goes on to the next page of the run.
	const CSlabRebarDetailPaging g = GetRebarDetailPaging();
	const long j = std::max(0L, nPage - m_plan.m_nSttPageRebarSangse);
	progress("철근재료 산정중...", 5);
	if (o.m_bDeckRebarSangRebarMaterial)
	{
		progress("철근상세 출력중...", 30);
		pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewon, &CRebar::CompareForList);
		const long c0 = j * g.nColumnsPerPage;
		if (c0 < std::max(1L, g.nColumns))
			DrawRebarDetails(pDom, c0, c0 + g.nColumnsPerPage - 1);
	}
	if (!o.m_bDeckRebarSangRebarMaterialTable)
		return;
	const long q0 = j * g.nPartsPerPage, q1 = q0 + g.nPartsPerPage - 1;
	const double s = pDom->GetScaleDim();
	if (o.m_nDeckRebarRebarTableOpt == 0)
	{
		progress("철근재료표 출력중...", 80);
		pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewon, &CRebar::CompareForTable);
		if (q0 < std::max(1L, g.nParts[0]))
			DrawRebarMaterialTable(pDom, &pDeck->m_arrRebarJewon, CString(), 0, CDPoint(0, 0), q0, q1);
		return;
	}
	RebarCopies main, other;
	CollectRebars(1, main.List());
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(main.List(), &CRebar::CompareForTable);
	CDPoint p(kTableX * s, kTableY * s);
	if (q0 < g.nParts[0])
	{
		p = DrawRebarMaterialTable(pDom, main.List(), "주철근", 0, CDPoint(0, 0), q0, q1);
		if (main.List()->GetSize() == 0)
			p.x += kTablePitch * s;
	}
	CollectRebars(2, other.List());
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(other.List(), &CRebar::CompareForTable);
	// The other bars' parts follow the main bars' in one run over the pages.
	if (q1 - g.nParts[0] >= 0)
		DrawRebarMaterialTable(pDom, other.List(), "기타철근", 1, p, std::max(0L, q0 - g.nParts[0]), q1 - g.nParts[0]);
}

// ---------------------------------------------------------------- guard-wall page
void CSlabRebarPage::CollectGuardRebars(int nType, CRebarPtrList* pList)
{
	// Barrier bars are counted per metre or for the whole bridge; a bar of
	// quantity 0 still belongs in its table.
	if (CRimvoData* pDeck = GetDeck())
		CollectFrom(pDeck->m_arrRebarJewonGuard, nType, false, pList);
}

CDPoint CSlabRebarPage::DrawGuardRebarMaterialTable(CDavaro* pDom, CRebarPtrList* pList, CString sTitle, int nTable,
                                                    CDPoint pos, BOOL bFirstAtPos)
{
	if (pDom == nullptr)
		return pos;
	return slab_rebar_tables::DrawTable(MakeEnv(*this, GetStd()), pDom, pList, sTitle, nTable, pos, kGuardIds, 0, -1,
	                                    bFirstAtPos != FALSE);
}

void CSlabRebarPage::DrawGuardRebarDetails(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewonGuard, &CRebar::CompareForList);
	slab_rebar_tables::DrawDetailColumns(MakeEnv(*this, GetStd()), pDom, pDeck->m_arrRebarJewonGuard, kGuardIds);
}

void CSlabRebarPage::DrawGuardRebarTables(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	auto progress = [this](const CString& sText, double d) {
		if (m_pFrame)
			m_pFrame->Progress(sText, d);
	};
	const double s = pDom->GetScaleDim();
	const long nRows = TableRows(Opt());
	if (Opt().m_nDeckRebarRebarTableOpt == 0)
	{
		progress("철근재료표 출력중...", 80);
		pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewonGuard, &CRebar::CompareForTable);
		const long nSlots = PartsOf((long)pDeck->m_arrRebarJewonGuard.GetSize(), nRows);
		DrawGuardRebarMaterialTable(pDom, &pDeck->m_arrRebarJewonGuard, CString(), 0,
		                            GuardTableStart(GetStd(), s, nSlots), TRUE);
		return;
	}
	RebarCopies main, other;
	CollectGuardRebars(1, main.List());
	CollectGuardRebars(2, other.List());
	// Both tables in one row; an empty table still takes a part's place for
	// its title.
	const long n0 = PartsOf((long)main.List()->GetSize(), nRows);
	const long n1 = PartsOf((long)other.List()->GetSize(), nRows);
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(main.List(), &CRebar::CompareForTable);
	CDPoint p = DrawGuardRebarMaterialTable(pDom, main.List(), "주철근", 0,
	                                        GuardTableStart(GetStd(), s, std::max(1L, n0) + std::max(1L, n1)), TRUE);
	if (n0 == 0)
		p.x += kTablePitch * s;
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(other.List(), &CRebar::CompareForTable);
	DrawGuardRebarMaterialTable(pDom, other.List(), "기타철근", 1, p);
}

void CSlabRebarPage::DrawGuardSections(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pDom == nullptr || pBridge == nullptr || pStd == nullptr)
		return;
	const long nWalls = pBridge->GetGuardFencesu();
	CPlateGirderApp* pCR = pBridge->GetGirder(-1);
	CPlateBasicIndex* pBx0 = nullptr;
	if (pCR)
	{
		CPlateBxFinder finder(pCR);
		pBx0 = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	}
	if (nWalls < 1 || pBx0 == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	const double dSheet = GetScale();
	const double dGuard = CDeckSheetFrame::ScaleOr(Opt().m_dDeckRebarScaleGuardFence, kDefaultGuardScale);
	const slab_rebar_tables::Env env = MakeEnv(*this, pStd);
	CVelmoDrawDanmyun section(pStd->GetDataManage());
	CDrawGuardFenceRebar rebar(pStd->GetDataManage());
	CVelmoDrawStandard titles(pStd->GetDataManage());
	CDrawDogak* pDogak = pStd->GetDogak();
	const CDRect rcArea = pDogak ? pDogak->GetRectDraw(s) : CDRect();
	// The sections stand in a row from (300s, 100s), 200s apart; one that
	// would pass the border's right edge starts a new row over the titles of
	// the row before.
	double y = kGuardSectionY * s, dRowUpper = y;
	long j = 0;
	for (long i = 0; i < nWalls; ++i)
	{
		CDavaro V(pDom);
		V.SetScaleDim(dGuard);
		section.DstDrawGuardFence(&V, pBx0, pBridge->GetNumHDanByGuardFence(pBridge->GetGuardFence(i)), 0);
		rebar.DrawRebar(&V, i);
		rebar.DrawGroundLine(&V, i);
		rebar.DimRebar(&V, i);
		rebar.MarkRebar(&V, i);
		V.RedrawByScale(dSheet / dGuard, TRUE);
		// The section's lower-left corner goes to its default place.
		CDRect E = CDeckSheetFrame::Extent(&V);
		double x = kGuardSectionX * s + kGuardSectionPitch * s * j;
		if (j > 0 && rcArea.right > rcArea.left && x + (E.right - E.left) > rcArea.right)
		{
			y = dRowUpper + kGuardRowGap * s;
			x = kGuardSectionX * s;
			j = 0;
		}
		V.Move(-E.left + x, -E.top + y);
		E = CDeckSheetFrame::Extent(&V);
		++j;
		const long nId = kGuardSectionId + kGuardIdStep * i;
		env.Place(&V, pDom, nId, "방호벽철근 단면도");

		CDavaro T(pDom);
		T.SetScaleDim(dSheet);
		CString sTitle;
		sTitle.Format("방호벽철근 단면 %d ", (int)(i + 1));
		titles.AddTitleOnDom(&T, dGuard, E, sTitle, 1, 1, 0, 0, CString(), 1, 0.0);
		dRowUpper = std::max(dRowUpper, T.GetEttCount() > 0 ? CDeckSheetFrame::Extent(&T).bottom : E.bottom);
		env.Place(&T, pDom, kGuardTitleId + kGuardIdStep * i, "방호벽철근 단면도 제목");
	}
}

void CSlabRebarPage::DrawGuardPage(CDavaro* pDom, long nPage)
{
	(void)nPage;
	if (pDom == nullptr)
		return;
	const CSheetOptions& o = Opt();
	auto progress = [this](const CString& sText, double d) {
		if (m_pFrame)
			m_pFrame->Progress(sText, d);
	};
	progress("방호벽 철근재료 산정중...", 5);
	if (o.m_bDeckRebarSangGuardSection)
	{
		progress("방호벽 단면도 출력중...", 30);
		DrawGuardSections(pDom);
	}
	if (o.m_bDeckRebarSangGuardDetail)
	{
		progress("방호벽 상세 출력중...", 60);
		DrawGuardRebarDetails(pDom);
	}
	if (o.m_bDeckRebarSangGuardTable)
	{
		progress("방호벽 재료표 출력중...", 90);
		DrawGuardRebarTables(pDom);
	}
}
