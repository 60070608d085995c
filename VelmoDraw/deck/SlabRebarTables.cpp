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
#include <Drovan/OutMovePoint.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>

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
constexpr double kGuardSectionX = 300.0;
constexpr double kGuardSectionPitch = 200.0;
constexpr double kGuardSectionY = 100.0;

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

// The bar details of a list in its current order, in columns from the
// left; a group (shape type, lapped) gets one picture over its bars.
void DrawDetailColumns(const Env& env, CDavaro* pDom, CSlabRebarPage::CRebarPtrList& list, const BarPageIds& ids)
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
	double X = kDetailFirstX * s;
	long c = 1, nID = ids.nDetailColumn;
	auto closeColumn = [&]() {
		env.Place(pCol.get(), pDom, nID, "철근상세 " + CProgramSettingMng::Comma(c));
		pCol = std::make_unique<CDavaro>(pDom);
		deck_sheet::SetEnv(env.pStd, pCol.get(), deck_sheet::kElemDim);
		X += kDetailColumnPitch * s;
		++c;
		nID += 10;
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
	env.Place(pCol.get(), pDom, nID, "철근상세 " + CProgramSettingMng::Comma(c));
}

// One material table in parts of a fixed number of rows.
CDPoint DrawTable(const Env& env, CDavaro* pDom, CSlabRebarPage::CRebarPtrList* pList, const CString& sTitle,
                  int nTable, CDPoint pos, const BarPageIds& ids)
{
	const double s = pDom->GetScaleDim();
	CString sText = "철 근 재 료 표";
	if (!sTitle.IsEmpty())
		sText += "(" + sTitle + ")";
	const bool bSecond = nTable == 1;
	const long nBase = ids.nTableBase[bSecond ? 1 : 0];
	if (!bSecond)
		pos = CDPoint(kTableX * s, kTableY * s);

	{
		CDavaro title(pDom);
		deck_sheet::SetEnv(env.pStd, &title, kElemTitle);
		title.SetTextAlignHorz(DAVARO_TA_CENTER);
		title.TextOutA(pos.x + kTableTitleX * s, pos.y + kTableTitleY * s, sText);
		env.Place(&title, pDom, nBase + kTableTitleOffset, sText);
	}

	const long nRows = TableRows(env.o);
	double sum[5] = {0, 0, 0, 0, 0};
	const long nCount = pList ? static_cast<long>(pList->GetSize()) : 0;
	long i = 0, nID = nBase;
	while (i < nCount)
	{
		CDavaro part(pDom);
		deck_sheet::SetEnv(env.pStd, &part, kElemTable);
		i = CQzBaseDrawStd::DrawRebarTable(&part, i, nRows, pos, sum[0], sum[1], sum[2], sum[3], sum[4], pList, env.dFy,
		                                   1, CString(), nullptr, 1);
		env.Place(&part, pDom, nID, "철근재료표");
		pos.x += kTablePitch * s;
		++nID;
	}
	return pos;
}
} // namespace slab_rebar_tables

namespace
{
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

void CSlabRebarPage::DrawRebarDetails(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	slab_rebar_tables::DrawDetailColumns(MakeEnv(*this, GetStd()), pDom, pDeck->m_arrRebarJewon, kDeckIds);
}

CDPoint CSlabRebarPage::DrawRebarMaterialTable(CDavaro* pDom, CRebarPtrList* pList, CString sTitle, int nTable,
                                               CDPoint pos)
{
	if (pDom == nullptr)
		return pos;
	return slab_rebar_tables::DrawTable(MakeEnv(*this, GetStd()), pDom, pList, sTitle, nTable, pos, kDeckIds);
}

void CSlabRebarPage::DrawRebarSangsePage(CDavaro* pDom, long nPage)
{
	(void)nPage;
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	const CSheetOptions& o = Opt();
	auto progress = [this](const CString& sText, double d) {
		if (m_pFrame)
			m_pFrame->Progress(sText, d);
	};
	progress("철근재료 산정중...", 5);
	if (o.m_bDeckRebarSangRebarMaterial)
	{
		progress("철근상세 출력중...", 30);
		pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewon, &CRebar::CompareForList);
		DrawRebarDetails(pDom);
	}
	if (!o.m_bDeckRebarSangRebarMaterialTable)
		return;
	if (o.m_nDeckRebarRebarTableOpt == 0)
	{
		progress("철근재료표 출력중...", 80);
		pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewon, &CRebar::CompareForTable);
		DrawRebarMaterialTable(pDom, &pDeck->m_arrRebarJewon, CString(), 0, CDPoint(0, 0));
		return;
	}
	RebarCopies main, other;
	CollectRebars(1, main.List());
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(main.List(), &CRebar::CompareForTable);
	const CDPoint p = DrawRebarMaterialTable(pDom, main.List(), "주철근", 0, CDPoint(0, 0));
	CollectRebars(2, other.List());
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(other.List(), &CRebar::CompareForTable);
	DrawRebarMaterialTable(pDom, other.List(), "기타철근", 1, p);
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
                                                    CDPoint pos)
{
	if (pDom == nullptr)
		return pos;
	return slab_rebar_tables::DrawTable(MakeEnv(*this, GetStd()), pDom, pList, sTitle, nTable, pos, kGuardIds);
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
	if (Opt().m_nDeckRebarRebarTableOpt == 0)
	{
		progress("철근재료표 출력중...", 80);
		pDeck->ShellSortRebarList(&pDeck->m_arrRebarJewonGuard, &CRebar::CompareForTable);
		DrawGuardRebarMaterialTable(pDom, &pDeck->m_arrRebarJewonGuard, CString(), 0, CDPoint(0, 0));
		return;
	}
	RebarCopies main, other;
	CollectGuardRebars(1, main.List());
	progress("철근재료표 출력중...", 80);
	pDeck->ShellSortRebarList(main.List(), &CRebar::CompareForTable);
	const CDPoint p = DrawGuardRebarMaterialTable(pDom, main.List(), "주철근", 0, CDPoint(0, 0));
	CollectGuardRebars(2, other.List());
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
		V.Move(-E.left + kGuardSectionX * s + kGuardSectionPitch * s * i, -E.top + kGuardSectionY * s);
		E = CDeckSheetFrame::Extent(&V);
		const long nId = kGuardSectionId + kGuardIdStep * i;
		env.Place(&V, pDom, nId, "방호벽철근 단면도");

		CDavaro T(pDom);
		T.SetScaleDim(dSheet);
		CString sTitle;
		sTitle.Format("방호벽철근 단면 %d ", (int)(i + 1));
		titles.AddTitleOnDom(&T, dGuard, E, sTitle, 1, 1, 0, 0, CString(), 1, 0.0);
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
