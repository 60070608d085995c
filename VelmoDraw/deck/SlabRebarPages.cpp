// The slab reinforcement sheet's pages: the page plan, titles, the stretch of
// a plan page and the composition of every kind of page.
#include "VelmoDraw/deck/SlabRebarPage.h"

#include "VelmoDBDraw/deckrebar/PlanMarkHeads.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr double kDefaultPlanScale = 50.0;
constexpr double kDefaultMainAssemblyScale = 50.0;
constexpr double kDefaultDistAssemblyScale = 30.0;
constexpr double kDefaultFrontScale = 50.0;
constexpr double kDefaultJongScale = 50.0;
// A cross-section position of "없음": no section on that side.
constexpr double kFrontPosNone = 2.0;
constexpr long kMainPerPage = 3;
constexpr long kBeryukPerPage = 4;
// Paper millimetres between the plan (or a cross section) and the title of
// the longitudinal section under it.
constexpr double kJongUnderPlan = 10.0;

long CeilDiv(long a, long b) { return a <= 0 ? 0 : (a + b - 1) / b; }

using DrawItem = std::function<void(CDavaro*, double, const CSlabRebarAssemblyItem&)>;

// One scale for the whole page: an item wider or taller than its share of
// nColumns x nRows takes the next smaller scale that fits, and the page takes
// the smallest any item needs.  dFit holds the scale being tried while an
// item draws; trials keeps each item's drawings for the item whose own scale
// is the page's.
double FitItems(CDeckSheetFrame& frame, double S0, const std::vector<CSlabRebarAssemblyItem>& items, long nColumns,
                long nRows, double& dFit, std::vector<SheetFit::CFitTrials>& trials, const DrawItem& draw)
{
	double S = S0;
	trials = std::vector<SheetFit::CFitTrials>(items.size());
	for (size_t i = 0; i < items.size(); ++i)
	{
		const CSlabRebarAssemblyItem& it = items[i];
		S = std::max(S, frame.FitPartScale(
		                    S0,
		                    [&](CDavaro* pWork, double d) {
			                    dFit = d;
			                    draw(pWork, d, it);
		                    },
		                    nColumns, nRows, &trials[i]));
	}
	return S;
}

// The placed item's title and, over it on the first item of a group, the
// group's title.
void PlaceItemTitles(CDeckSheetFrame& frame, CDavaro* pPage, const CDRect& rc, const CString& sName, double S,
                     const CSlabRebarAssemblyItem& it, const char* szGroup)
{
	CDavaro title(pPage);
	const CDRect rcTitle = frame.PlaceTitle(&title, rc, sName, S, FALSE, it.nID + 1, sName + " 제목");
	if (it.nGroupID >= 0)
	{
		CDavaro group(pPage);
		frame.PlaceTitle(&group, rcTitle, szGroup, S, TRUE, it.nGroupID, CString(szGroup) + " 제목");
	}
}
} // namespace

CSlabRebarPage::CSlabRebarPage() { m_dScale = kDefaultPlanScale; }

CSlabRebarPage::~CSlabRebarPage() = default;

CRimvoData* CSlabRebarPage::GetDeck() const
{
	CVelmoDrawStd* pStd = GetStd();
	return pStd && pStd->GetDataManage() ? pStd->GetDataManage()->GetDeckData() : nullptr;
}

// ---------------------------------------------------------------- page plan
CSlabRebarPagePlan CSlabRebarPage::CalcPagePlan(const CSlabRebarCountInputs& in)
{
	CSlabRebarPagePlan p;
	p.m_nSttPagePlan = 1;
	long c = in.nDivType == 1 ? 1 : std::max(0L, in.nSpans);
	p.m_nSttPageMainRebar = c + 1;
	if (in.bMainRebar)
		c += CeilDiv(std::max({in.nMainCycles[0], in.nMainCycles[1], in.nMainCycles[2]}), kMainPerPage);
	p.m_nSttPageBeryuk = c + 1;
	if (in.bBeryuk)
		c += CeilDiv(in.nBeryukCycles, kBeryukPerPage);
	p.m_nSttPageSangse = c + 1;
	if (in.bSangse)
		++c;
	p.m_nSttPageRebarSangse = c + 1;
	if (in.bRebarSangse)
		c += std::max(1L, in.nRebarSangsePages);
	p.m_nSttPageGuard = c + 1;
	if (in.bGuard)
		++c;
	p.m_nCount = c;
	return p;
}

std::vector<CSlabRebarAssemblyItem> CSlabRebarPage::MainRebarItems(long k, const long nCycles[3], BOOL bSkew)
{
	// The columns in drawing order with their first ids and group titles.
	static constexpr long kBaseID[3] = {200, 240, 320};
	static constexpr long kGroupID[3] = {1200, 1240, 1320};
	std::vector<CSlabRebarAssemblyItem> out;
	for (long col = 0; col < 3; ++col)
	{
		if (col == 2 && !bSkew)
			continue;
		for (long j = 0; j < kMainPerPage; ++j)
		{
			const long i = kMainPerPage * k + j;
			if (i >= nCycles[col])
				break;
			CSlabRebarAssemblyItem it;
			it.nColumn = col;
			it.nCycle = i;
			it.nSlot = j;
			it.nID = 2 * i + kBaseID[col];
			it.nGroupID = j == 0 ? kGroupID[col] : -1;
			out.push_back(it);
		}
	}
	return out;
}

std::vector<CSlabRebarAssemblyItem> CSlabRebarPage::BeryukItems(long k, long nCycles, long nSpans)
{
	std::vector<CSlabRebarAssemblyItem> out;
	for (long j = 0; j < kBeryukPerPage; ++j)
	{
		const long i = kBeryukPerPage * k + j;
		if (i > nCycles)
			break;
		const BOOL bMoment = i == nCycles;
		// A single span has no support moment to show, and the diagram gets
		// no page of its own: with a full last page it is left out.
		if (bMoment && (nSpans <= 1 || nCycles % kBeryukPerPage == 0))
			break;
		CSlabRebarAssemblyItem it;
		it.nCycle = i;
		it.nSlot = j;
		it.nID = 2 * i + 280;
		it.bMoment = bMoment;
		out.push_back(it);
	}
	if (!out.empty())
		out.front().nGroupID = 1280;
	return out;
}

CString CSlabRebarPage::SpacingText(double dCount, double dSpacing)
{
	if (dCount == 1.0)
		return CProgramSettingMng::Comma(dSpacing);
	// The spacing is written as the program setting writes every dimension
	// number: the skew bars at the slab ends run at half the end zone's main
	// bar spacing (62.5 for 125), and "12@62=750" would not add up.
	CString s;
	s.Format("%.0f@%s=%s", dCount, CProgramSettingMng::Comma(dSpacing).GetString(),
	         CProgramSettingMng::Comma(dCount * dSpacing).GetString());
	return s;
}

CSlabRebarCountInputs CSlabRebarPage::GatherCountInputs() const
{
	const CSheetOptions& o = Opt();
	CSlabRebarCountInputs in;
	CDararIzidurApp* pBridge = GetBridge();
	in.nSpans = pBridge ? pBridge->m_nQtyJigan : 0;
	in.nDivType = o.m_nDeckRebarDivType;
	in.bMainRebar = o.m_bDeckRebarMainRebarView;
	in.bBeryuk = o.m_bDeckRebarBelyck;
	in.bSangse = o.m_bDeckRebarSangView;
	in.bRebarSangse = o.m_bDeckRebarSangRebar;
	in.bGuard = o.m_bDeckRebarSangGuard;
	if (CRimvoData* pDeck = GetDeck())
	{
		for (long k = 0; k < 3; ++k)
			in.nMainCycles[k] = pDeck->GetRebarCycleSuBySection(k);
		// The page count follows the slab-left cycles whatever base position
		// the assemblies draw.
		in.nBeryukCycles = pDeck->GetRebarCycleSuByJongBasePos(1);
		if (in.bRebarSangse)
			in.nRebarSangsePages = GetRebarDetailPaging().nPages;
	}
	return in;
}

int CSlabRebarPage::CalcPageCount()
{
	// A bridge without girders has no slab to reinforce: no pages at all.
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
	{
		m_plan = CSlabRebarPagePlan();
		m_nPage = 0;
		return 0;
	}
	m_plan = CalcPagePlan(GatherCountInputs());
	m_nPage = m_plan.m_nCount;
	return (int)m_nPage;
}

long CSlabRebarPage::GetPlanPageCount() const { return m_plan.m_nSttPageMainRebar - m_plan.m_nSttPagePlan; }

CString CSlabRebarPage::GetTitle()
{
	// Counted afresh: a title asked for before the pages were ever counted
	// is the sheet's title all the same.
	const long n = CalcPageCount();
	if (n < 2)
		return "슬 래 브 배 근 도";
	CString s;
	s.Format("슬 래 브 배 근 도 (%d/%d)", (int)(m_pStd->m_nCurPage - GetSttPage()), (int)n);
	return s;
}

double CSlabRebarPage::GetScale()
{
	m_dScale = ScaleOf(Opt().m_dDeckRebarScalePlan, kDefaultPlanScale);
	return m_dScale;
}

// ---------------------------------------------------------------- stretch
CPlateBasicIndex* CSlabRebarPage::BxOfPage(long nPage, long nG, BOOL bSlab, BOOL bEnd)
{
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	const uint64_t dwStt = bSlab ? BX_STT_JOINT : BX_STT_GIRDER;
	const uint64_t dwEnd = bSlab ? BX_END_JOINT : BX_END_GIRDER;
	if (Opt().m_nDeckRebarDivType == 1)
		return bEnd ? finder.GetBxLast(dwEnd) : finder.GetBxFirst(dwStt);
	// One span per page: the span is the page index, taken round the page
	// count the way the frame numbers pages.
	const long C = std::max(1L, GetPage());
	long k = nPage % C;
	if (k == 0)
		k = C;
	const long nSpans = pBridge->m_nQtyJigan;
	if (!bEnd)
		return k == 1 ? finder.GetBxFirst(dwStt) : pGir->GetBxOnJijum(k - 1);
	return k >= nSpans ? finder.GetBxLast(dwEnd) : pGir->GetBxOnJijum(k);
}

CPlateBasicIndex* CSlabRebarPage::GetBxSttPage(long nPage, long nG, BOOL bSlab) { return BxOfPage(nPage, nG, bSlab, FALSE); }

CPlateBasicIndex* CSlabRebarPage::GetBxEndPage(long nPage, long nG, BOOL bSlab) { return BxOfPage(nPage, nG, bSlab, TRUE); }

// ---------------------------------------------------------------- pages
void CSlabRebarPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDeckSheetFrame frame(*this, pStd, m_pFrame);
	CalcPageCount();
	const long n = pStd->m_nCurPage - GetSttPage();
	CDararIzidurApp* pBridge = GetBridge();
	m_nG = CDeckSheetFrame::GirderOfPage(pBridge ? pBridge->GetGirdersu() : 0);
	m_pBxStt = GetBxSttPage(n, m_nG, TRUE);
	m_pBxEnd = GetBxEndPage(n, m_nG, TRUE);
	const double s = GetScale();
	CDavaro* pPage = frame.BeginPage(s);
	{
		CDavaro work(pPage);
		frame.Progress("출력중...", 0);
		// This family's pages carry the title block only: no design-basis
		// table and no member-classification legend.
		frame.DrawFrame(&work, s, GetTitle(), FALSE);
	}
	m_rcFrame = frame.GetFrameRect();
	frame.SetKeepOnSheet(TRUE);

	if (n < m_plan.m_nSttPageMainRebar)
		DrawPlanPage(pPage, n);
	else if (n < m_plan.m_nSttPageBeryuk)
		DrawMainRebarPage(pPage, n);
	else if (n < m_plan.m_nSttPageSangse)
		DrawBeryukPage(pPage, n);
	else
	{
		// The detail pages place their own parts.
		CDavaro work(pPage);
		if (n < m_plan.m_nSttPageRebarSangse)
		{
			frame.Progress("상세도 출력중...", 5);
			DrawSangsePage(&work, n);
		}
		else if (n < m_plan.m_nSttPageGuard)
		{
			frame.Progress("철근 상세 출력중...", 10);
			DrawRebarSangsePage(&work, n);
		}
		else
		{
			frame.Progress("방호벽 상세도 출력중...", 10);
			DrawGuardPage(&work, n);
		}
		*pPage << work;
	}
	frame.Progress("출력완료", 100);
}

double CSlabRebarPage::JongTitleRise(CDavaro* pPage, const CDRect& rcJong, double dJong)
{
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr)
		return 0.0;
	CDavaro trial(pPage);
	trial.SetScaleDim(GetScale());
	CVelmoDrawStandard titles(pStd->GetDataManage());
	titles.AddTitleOnDom(&trial, dJong, rcJong, "종단면도", 1, 1, 0, 0, CString(), 1, 0.0);
	return trial.GetEttCount() > 0 ? std::max(0.0, CDeckSheetFrame::Extent(&trial).bottom - rcJong.bottom) : 0.0;
}

std::unique_ptr<CDavaro> CSlabRebarPage::DrawPlanPageJong(CDavaro* pPage, long n, double& dJong, double& dNeeds)
{
	CDeckSheetFrame& frame = *m_pFrame;
	const double s = GetScale();
	dJong = ScaleOf(Opt().m_dDeckRebarScaleJong, kDefaultJongScale);
	dNeeds = 0.0;
	frame.Progress("종단면도 출력중...", 15);
	// The section is drawn at its own scale whatever scale the search tries
	// (only its redraw to the sheet follows the trial): it is drawn once for
	// the page and copied for the other trials.
	std::unique_ptr<CDavaro> pJongOnce;
	auto drawJong = [&](CDavaro* pWork) {
		if (pJongOnce != nullptr)
		{
			CDavaro copy(*pJongOnce);
			*pWork << copy;
		}
		else
		{
			DrawJongRebar(pWork, n);
			if (SheetFit::TrialsKept())
				pJongOnce = std::make_unique<CDavaro>(*pWork);
		}
	};
	std::unique_ptr<CDavaro> pJong = frame.TakeFittedPart(dJong, s, drawJong, dJong);
	if (pJong->GetEttCount() > 0)
	{
		const CDRect e = CDeckSheetFrame::Extent(pJong.get());
		dNeeds = e.Height() + JongTitleRise(pPage, e, dJong) + kJongUnderPlan * s;
	}
	return pJong;
}

void CSlabRebarPage::DrawPlanPage(CDavaro* pPage, long n)
{
	const CSheetOptions& o = Opt();
	CDeckSheetFrame& frame = *m_pFrame;
	const double s = GetScale();
	const double B = m_rcFrame.bottom;
	// The longitudinal section comes first: the plan and the cross sections
	// are fitted to what it leaves of the sheet over it, so that a plan too
	// large for the sheet at its own scale takes the scale at which both fit
	// instead of one that fills the sheet and lies over the section.
	double dJong = 0.0, dJongNeeds = 0.0;
	std::unique_ptr<CDavaro> pJong;
	if (o.m_bDeckRebarJongView)
		pJong = DrawPlanPageJong(pPage, n, dJong, dJongNeeds);
	CDRect room = frame.GetDrawArea();
	if (dJongNeeds > 0)
	{
		// The plan's larger-y edge stands 55 mm under the frame's.
		room.bottom = std::min(room.bottom, B - 55 * s);
		room.top += dJongNeeds;
		if (room.bottom <= room.top)
			room = frame.GetDrawArea();
	}
	// The plan's larger-y edge after its redraw and its right edge after the
	// user's offset; 0 when no plan stands on the page.
	double b0 = 0.0, r0 = 0.0;
	// The plan is drawn once per scale its search tries: the scale-free
	// part of its marks is made once for the page.
	CPlanMarkHeads heads;
	// The lowest lower edge (least y) of the plan and the cross sections at
	// their default places: the longitudinal section stands under them.
	double dLowest = 0.0;
	bool bLowest = false;
	auto keepBelow = [&](const CDRect& rc, long nID) {
		const double off = frame.GetMovePoint() ? frame.GetMovePoint()->GetPoint(nID).y : 0.0;
		dLowest = bLowest ? std::min(dLowest, rc.top - off) : rc.top - off;
		bLowest = true;
	};
	if (o.m_bDeckRebarPlanView)
	{
		frame.Progress("평면도 출력중...", 10);
		// A plan larger than its room at the sheet scale takes the next
		// smaller scale that fits.
		double dPlan = s;
		const std::unique_ptr<CDavaro> pPlan =
		    frame.TakeFittedPartIn(room, s, s, [&](CDavaro* pWork) { DrawPyungRebar(pWork, n); }, dPlan);
		CDavaro& plan = *pPlan;
		const double b = CDeckSheetFrame::Extent(&plan).bottom;
		const CDRect rc = frame.PlacePart(&plan, 10, "평면도", CDPoint(190 * s, B - b - 55 * s));
		if (rc.Width() > 0)
		{
			b0 = b;
			r0 = rc.right;
			keepBelow(rc, 10);
		}
		CDavaro title(pPage);
		frame.PlaceTitle(&title, rc, "평 면 도", dPlan, TRUE, 11, "평면도 제목");
	}
	const double S_front = ScaleOf(o.m_dDeckRebarScaleFront, kDefaultFrontScale);
	struct FrontSide
	{
		BOOL bLeft;
		double dPos;
		const char* pszProgress;
		double dx;
		long nID, nTitleID;
		const char* pszName;
	};
	const FrontSide sides[2] = {
	    {TRUE, o.m_dDeckRebarFrontPosLeft, "좌측 횡단면도 출력중...", 80 * s, 40, 139, "좌측 횡단면도"},
	    {FALSE, o.m_dDeckRebarFrontPosRight, "우측 횡단면도 출력중...", r0 + 100 * s, 50, 51, "우측 횡단면도"},
	};
	for (const FrontSide& f : sides)
	{
		if (!o.m_bDeckRebarFrontView || f.dPos == kFrontPosNone)
			continue;
		frame.Progress(f.pszProgress, 15);
		CString sText;
		double dFront = S_front;
		const std::unique_ptr<CDavaro> pFront = frame.TakeFittedPartIn(
		    room, S_front, s, [&](CDavaro* pWork) { sText = DrawDanmyunRebar(pWork, n, f.bLeft); }, dFront);
		CDavaro& front = *pFront;
		if (front.GetEttCount() == 0)
			continue;
		const CDRect rc = frame.PlacePart(&front, f.nID, f.pszName, CDPoint(f.dx, B - b0 - 55 * s));
		keepBelow(rc, f.nID);
		CDavaro title(pPage);
		frame.PlaceTitle(&title, rc, "횡 단 면 도 (" + sText + ")", dFront, TRUE, f.nTitleID,
		                 CString(f.pszName) + " 제목");
	}
	if (pJong != nullptr && pJong->GetEttCount() > 0)
	{
		CDavaro& jong = *pJong;
		CDPoint move(190 * s, B - b0 - 300 * s);
		if (bLowest)
		{
			// Its title's top 10 mm under the plan and the cross sections:
			// a plan taller than the usual 300 mm pushes it down.
			CDRect e = CDeckSheetFrame::Extent(&jong);
			e = CDRect(e.left + move.x, e.top + move.y, e.right + move.x, e.bottom + move.y);
			const double dMaxUpper = dLowest - kJongUnderPlan * s - JongTitleRise(pPage, e, dJong);
			if (e.bottom > dMaxUpper)
				move.y -= e.bottom - dMaxUpper;
		}
		const CDRect rc = frame.PlacePart(&jong, 20, "좌측 종단면도", move);
		CDavaro title(pPage);
		frame.PlaceTitle(&title, rc, "종단면도", dJong, TRUE, 21, "좌측 종단면도 제목");
	}
	frame.Progress("요약도 출력중...", 75);
	DrawSummary(pPage, n);
}

void CSlabRebarPage::DrawMainRebarPage(CDavaro* pPage, long n)
{
	CDeckSheetFrame& frame = *m_pFrame;
	CRimvoData* pDeck = GetDeck();
	if (pDeck == nullptr)
		return;
	const double s = GetScale();
	const double S0 = ScaleOf(Opt().m_dDeckRebarScaleMainAssembly, kDefaultMainAssemblyScale);
	const long k = n - m_plan.m_nSttPageMainRebar;
	long nCycles[3];
	for (long c = 0; c < 3; ++c)
		nCycles[c] = pDeck->GetRebarCycleSuBySection(c);
	const std::vector<CSlabRebarAssemblyItem> items = MainRebarItems(k, nCycles, pDeck->IsSkewStt() || pDeck->IsSkewEnd());
	// The columns share the sheet's width and the three cycles of a column
	// its height: a cycle wider or taller than its share takes the next
	// smaller scale that fits, one scale for the whole page.
	long nColumns = 0;
	for (const CSlabRebarAssemblyItem& it : items)
		nColumns = std::max(nColumns, it.nColumn + 1);
	const DrawItem drawCycle = [&](CDavaro* pWork, double d, const CSlabRebarAssemblyItem& it) {
		pWork->SetScaleDim(d);
		DrawMainRebarCycle(pWork, it.nCycle, it.nColumn, n);
		pWork->SetScaleDim(s);
	};
	std::vector<SheetFit::CFitTrials> trials;
	const double S = FitItems(frame, S0, items, nColumns, 3, m_dMainAssemblyFit, trials, drawCycle);
	m_dMainAssemblyFit = S;
	static const char* const kProgress[3] = {"단부 주철근 조립도 출력중...", "중앙부 주철근 조립도 출력중...",
	                                         "사보강철근 조립도 출력중..."};
	static const char* const kGroup[3] = {"단부 주철근 조립도", "중앙부 주철근 조립도", "사보강철근 조립도"};
	const double B = m_rcFrame.bottom, T = m_rcFrame.top;
	// The end column stands at 300 (drawing units), the next column 100 past
	// the right edge of the columns before it as they stand on the sheet
	// (the end column moved inside the border where 300 lies past it), so
	// that a wide or moved column never runs into its neighbour.
	constexpr double kFirstColumnX = 300.0, kColumnGap = 100.0;
	double dColumnsRight = 0.0, dx = kFirstColumnX;
	bool bAnyPlaced = false;
	long nColumn = -1;
	for (size_t i = 0; i < items.size(); ++i)
	{
		const CSlabRebarAssemblyItem& it = items[i];
		frame.Progress(kProgress[it.nColumn], 10);
		const std::unique_ptr<CDavaro> pCycle =
		    frame.TakePart(trials[i], S, [&](CDavaro* pWork, double d) { drawCycle(pWork, d, it); });
		CDavaro& cycle = *pCycle;
		if (cycle.GetEttCount() == 0)
			continue;
		if (it.nColumn != nColumn)
		{
			nColumn = it.nColumn;
			dx = bAnyPlaced ? dColumnsRight + kColumnGap : kFirstColumnX;
		}
		const CDRect e = CDeckSheetFrame::Extent(&cycle);
		const double dy = 0.8 * (B - T) - (120 + 150 * it.nSlot) * s;
		CString sName;
		sName.Format("CYCLE - %d", (int)(it.nCycle + 1));
		const CDRect rc = frame.PlacePart(&cycle, it.nID, sName, CDPoint(dx - e.left, dy - e.top));
		// The default place, without the user's offset, sets the next column.
		const double dOffset = frame.GetMovePoint() ? frame.GetMovePoint()->GetPoint(it.nID).x : 0.0;
		dColumnsRight = bAnyPlaced ? std::max(dColumnsRight, rc.right - dOffset) : rc.right - dOffset;
		bAnyPlaced = true;
		PlaceItemTitles(frame, pPage, rc, sName, S, it, kGroup[it.nColumn]);
	}
	m_dMainAssemblyFit = 0.0;
}

void CSlabRebarPage::DrawBeryukPage(CDavaro* pPage, long n)
{
	CDeckSheetFrame& frame = *m_pFrame;
	CRimvoData* pDeck = GetDeck();
	CDararIzidurApp* pBridge = GetBridge();
	if (pDeck == nullptr || pBridge == nullptr)
		return;
	const double s = GetScale();
	const double S0 = ScaleOf(Opt().m_dDeckRebarScaleDistAssembly, kDefaultDistAssemblyScale);
	const long k = n - m_plan.m_nSttPageBeryuk;
	const long d = pDeck->GetRebarCycleSuByJongBasePos(1);
	const double B = m_rcFrame.bottom, L = m_rcFrame.left, R = m_rcFrame.right;
	const std::vector<CSlabRebarAssemblyItem> items = BeryukItems(k, d, pBridge->m_nQtyJigan);
	// The four items of a page share the sheet's height; one that is wider
	// than the sheet or taller than its share takes the next smaller scale
	// that fits, one scale for the whole page.
	const DrawItem drawItem = [&](CDavaro* pWork, double, const CSlabRebarAssemblyItem& it) {
		if (it.bMoment)
			DrawMomentDiagram(pWork, n);
		else
			DrawBeryukRebarCycle(pWork, it.nCycle, it.nSlot);
	};
	std::vector<SheetFit::CFitTrials> trials;
	const double S = FitItems(frame, S0, items, 1, 4, m_dDistAssemblyFit, trials, drawItem);
	m_dDistAssemblyFit = S;
	std::vector<std::unique_ptr<CDavaro>> drawn(items.size());
	double hMax = 0.0;
	long nLastSlot = 0;
	for (size_t i = 0; i < items.size(); ++i)
	{
		const CSlabRebarAssemblyItem& it = items[i];
		drawn[i] = frame.TakePart(trials[i], S, [&](CDavaro* pWork, double d) { drawItem(pWork, d, it); });
		drawn[i]->SetScaleDim(s);
		if (drawn[i]->GetEttCount() == 0)
			continue;
		const CDRect e = CDeckSheetFrame::Extent(drawn[i].get());
		hMax = std::max(hMax, e.bottom - e.top);
		nLastSlot = std::max(nLastSlot, it.nSlot);
	}
	// The slots stand 160 apart (paper mm) from 120 under the frame's upper
	// edge; where the last slot would reach past the border's lower edge the
	// pitch closes up to what the sheet holds.
	double dPitch = 160 * s;
	const CDRect rcArea = frame.GetDrawArea();
	if (nLastSlot > 0 && rcArea.bottom > rcArea.top)
		dPitch = std::min(dPitch, (B - 120 * s - hMax - rcArea.top) / nLastSlot);
	for (size_t i = 0; i < items.size(); ++i)
	{
		const CSlabRebarAssemblyItem& it = items[i];
		frame.Progress("배력철근 조립도 출력중...", 10);
		CString sName;
		if (it.bMoment)
			sName = "고정하중 모멘트도";
		else
			sName.Format("CYCLE - %d", (int)(it.nCycle + 1));
		CDavaro& item = *drawn[i];
		if (item.GetEttCount() == 0)
			continue;
		const CDRect e = CDeckSheetFrame::Extent(&item);
		const double w = e.right - e.left;
		// Centred across the frame, the items stacked from its top.
		const CDPoint move((R - L - w) / 2 - e.left + L, B - e.bottom - 120 * s - dPitch * it.nSlot);
		const CDRect rc = frame.PlacePart(&item, it.nID, sName, move);
		PlaceItemTitles(frame, pPage, rc, sName, S, it, "배력철근 조립도");
	}
	m_dDistAssemblyFit = 0.0;
}
