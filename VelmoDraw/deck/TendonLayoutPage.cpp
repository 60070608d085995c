#include "VelmoDraw/deck/TendonLayoutPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPageMng.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <memory>

CTendonLayoutPage::CTendonLayoutPage() { m_dScale = 100.0; }

int CTendonLayoutPage::CalcPageCount()
{
	const CSheetOptions& o = Opt();
	CDararIzidurApp* pBridge = GetBridge();
	m_nPage = 0;
	// The sheet exists for a deck prestressed across, never on a plate-girder bridge.
	if (pBridge == nullptr || pBridge->IsPlateGir() || !pBridge->IsTendonOn() || pBridge->GetGirdersu() < 1)
		return 0;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	const long nDiv = DivTypeOf(o.m_nTendonDivType);
	const long nUnits = CDeckSheetFrame::DivisionUnits(pBridge, pGir, nDiv);
	m_nPage = std::max(0L, CDeckSheetFrame::DivisionPlanPages(nDiv, o.m_nTendonDivUnit, nUnits, nUnits, nUnits));
	// A division that finds nothing to divide by (field splices or cross
	// beams the bridge has none of) shows the whole bridge on one page, as
	// the slab general sheet does, instead of leaving the sheet out.
	if (m_nPage == 0 && nUnits == 0)
		m_nPage = 1;
	return (int)m_nPage;
}

CString CTendonLayoutPage::GetTitle()
{
	return m_nPage == 0 ? CString() : SheetPageParts::PagedTitle(*this, "횡방향 TENDON 배치도", CalcPageCount());
}

double CTendonLayoutPage::GetScale()
{
	m_dScale = CDeckSheetFrame::ScaleOr(Opt().m_dTendonScale, 100.0);
	return m_dScale;
}

CPlateBasicIndex* CTendonLayoutPage::GetBxOfPage(long nPage, long nG, BOOL bSlab, BOOL bEnd)
{
	CDararIzidurApp* pBridge = GetBridge();
	const long C = GetPage();
	if (pBridge == nullptr || C <= 0)
		return nullptr;
	const CSheetOptions& o = Opt();
	const long nDiv = DivTypeOf(o.m_nTendonDivType);
	const long u = std::max(1L, o.m_nTendonDivUnit);
	const long nGirders = pBridge->GetGirdersu();
	if (nDiv == 2 && nG == -1)
		nG = pBridge->GetNumberGirderNearestToCenterLine();
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	long n = nPage % C;
	if (n == 0)
		n = C;
	if (nDiv == 3 || (!bEnd && n == 1))
		return bEnd ? finder.GetBxLast(bSlab ? BX_END_SLAB : BX_END_GIRDER)
		            : finder.GetBxFirst(bSlab ? BX_STT_SLAB : BX_STT_GIRDER);
	if (bEnd && n == C)
		return finder.GetBxLast(bSlab ? BX_END_SLAB : BX_END_GIRDER);
	const long nNumber = bEnd ? n * u : (n - 1) * u;
	switch (nDiv)
	{
	case 0: return pGir->GetBxOnJijum(nNumber);
	case 1: return pGir->GetBxBySpliceNoCenter(nNumber);
	case 2:
		if (nG > nGirders - 2 && nG > 0 && nG < nGirders)
		{
			CPlateBasicIndex* pBx = pBridge->GetGirder(nG - 1)->GetBxByCrossNo(nNumber);
			return pBx ? pBx->GetBxMatchByCrossBeam(pGir) : nullptr;
		}
		return pGir->GetBxByCrossNo(nNumber);
	default: return nullptr;
	}
}

CPlateBasicIndex* CTendonLayoutPage::GetBxSttPage(long nPage, long nG, BOOL bSlab) { return GetBxOfPage(nPage, nG, bSlab, FALSE); }

CPlateBasicIndex* CTendonLayoutPage::GetBxEndPage(long nPage, long nG, BOOL bSlab) { return GetBxOfPage(nPage, nG, bSlab, TRUE); }

void CTendonLayoutPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDeckSheetFrame frame(*this, pStd, m_pFrame);
	const long nPage = pStd->m_nCurPage - GetSttPage();
	CDararIzidurApp* pBridge = GetBridge();
	m_nG = CDeckSheetFrame::GirderOfPage(pBridge ? pBridge->GetGirdersu() : 0);
	m_pBxStt = GetBxSttPage(nPage, m_nG, TRUE);
	m_pBxEnd = GetBxEndPage(nPage, m_nG, TRUE);
	const double dScale = GetScale();
	CDavaro* pPage = frame.BeginPage(dScale);
	auto pWork = std::make_unique<CDavaro>(pPage);
	frame.Progress("도각 출력중...", 0);
	frame.DrawFrame(pWork.get(), dScale, GetTitle(), TRUE);
	frame.SetKeepOnSheet(TRUE);
	// A stop (or a failure) leaves the page to the manager, which keeps it
	// stale; the frame takes itself out of m_pFrame as it ends.
	DrawTendonPage(pPage, pWork.get(), nPage);
	frame.Progress("출력완료", 100);
	*pPage << *pWork;
}

void CTendonLayoutPage::DrawTendonPage(CDavaro* pPage, CDavaro* pWork, long nPage)
{
	(void)pPage;
	if (m_pFrame == nullptr)
		return;
	CDeckSheetFrame& frame = *m_pFrame;
	const CSheetOptions& o = Opt();
	CDararIzidurApp* pBridge = GetBridge();
	const CDRect F = frame.GetFrameRect();
	const double s = pWork->GetScaleDim();
	// A plan longer or wider than the sheet at the sheet scale, or a section
	// A-A wider than it at its own scale, takes the next smaller scale that
	// fits.
	auto drawPlan = [&](CDavaro* pDom, double d) {
		pDom->SetScaleDim(d);
		DrawPlan(pDom, nPage);
		pDom->SetScaleDim(s);
		CDeckSheetFrame::RedrawPartScale(pDom, s, d);
	};
	auto drawSection = [&](CDavaro* pDom, double d) {
		m_dScaleAAFit = d;
		DrawSectionAA(pDom, nPage);
		m_dScaleAAFit = 0.0;
	};
	double dPlan = s;
	if (o.m_bTendonPlanView)
		dPlan = frame.FitPartScale(s, drawPlan);
	double dScaleAA = CDeckSheetFrame::ScaleOr(o.m_dTendonScaleSectionAA, 30.0);
	if (o.m_bTendonSectionAA)
		dScaleAA = frame.FitPartScale(dScaleAA, drawSection);
	if (o.m_bTendonPlanView && o.m_bTendonSectionAA)
		StackPlanAndSection(frame, nPage, dPlan, dScaleAA, drawPlan, drawSection);
	CDRect rcPlan;
	if (o.m_bTendonPlanView)
	{
		frame.Progress("평면도 출력중...", 30);
		drawPlan(pWork, dPlan);
		if (pWork->GetEttCount() > 0)
		{
			CPlateGirderApp* pG0 = pBridge ? pBridge->GetGirder(0) : nullptr;
			pWork->Move(0, pG0 ? pG0->m_dGirderCenter : 0.0);
			const CDRect P = CDeckSheetFrame::Extent(pWork);
			rcPlan = frame.PlacePart(pWork, 10, "평면도", CDPoint(220 * s, (F.bottom - 90 * s) - P.bottom));
			const CDRect t = frame.PlaceTitle(pWork, rcPlan, "평 면 도", dPlan, TRUE, 11, "평면도 제목");
			if (t.Width() > 0)
				rcPlan.bottom = std::max(rcPlan.bottom, t.bottom);
		}
	}
	if (o.m_General_BasicNote)
	{
		// The only place this sheet reads the stop request.
		CDrawPageMng* pMng = GetStd() ? GetStd()->GetPageManage() : nullptr;
		if (pMng != nullptr && pMng->IsStop())
			throw new CException;
		frame.Progress("노트사항 출력중...", 40);
		MakeNoteText();
		DrawNote(pWork, nPage);
		frame.PlacePart(pWork, 200, "노트사항", CDPoint(-10 * s, -25 * s));
	}
	if (o.m_bTendonSectionAA)
	{
		frame.Progress("단면 A-A 출력중...", 80);
		drawSection(pWork, dScaleAA);
		if (pWork->GetEttCount() > 0)
		{
			CDPoint move(SectionAAOffsetX(nPage) * s, 200 * s);
			// At its default place the section would cover the plan: it
			// hangs under the plan, its title clear of the plan's lower edge.
			const CDRect e = CDeckSheetFrame::Extent(pWork);
			const CDRect at(e.left + move.x, e.top + move.y, e.right + move.x, e.bottom + move.y + kTitleRoom * s);
			if (rcPlan.Width() > 0 && Overlaps(at, rcPlan))
				move.y = rcPlan.top - kStackGap * s - kTitleRoom * s - e.bottom;
			const CDRect r = frame.PlacePart(pWork, 100, "단면 A-A", move);
			frame.PlaceTitle(pWork, r, "단면 A-A", dScaleAA, TRUE, 101, "단면 A-A 제목");
		}
	}
	if (nPage == 1)
	{
		frame.Progress("정착부 상세도 출력중...", 90);
		DrawFixingDetail(pWork, nPage);
		// A block that could not be read leaves no part to move.
		if (pWork->GetEttCount() > 0)
			frame.PlacePart(pWork, 400, "정착부 상세", CDPoint(80 * s, 0));
		frame.Progress("횡방향 TENDON 재료표 출력중...", 98);
		DrawTendonTable(pWork);
		const CDRect r = frame.PlacePart(pWork, 300, "횡방향 TENDON 재료표");
		frame.PlaceTitle(pWork, r, "횡방향 TENDON 재료표", s, FALSE, 301, "횡방향 TENDON 재료표");
	}
}

bool CTendonLayoutPage::Overlaps(const CDRect& a, const CDRect& b)
{
	return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double CTendonLayoutPage::LowerBandTop(CDeckSheetFrame& frame, long nPage)
{
	// The parts along the lower edge at their default places: the notes
	// (always), and on the first page the anchorage detail and the table.
	const CSheetOptions& o = Opt();
	CDavaro* pPage = frame.GetPageDom();
	const double s = pPage->GetScaleDim();
	const CDRect area = frame.GetDrawArea();
	double dTop = area.top;
	auto take = [&](CDavaro& probe, const CDPoint& move) {
		if (probe.GetEttCount() > 0)
			dTop = std::max(dTop, CDeckSheetFrame::Extent(&probe).bottom + move.y);
	};
	if (o.m_General_BasicNote)
	{
		CDavaro probe(pPage);
		MakeNoteText();
		DrawNote(&probe, nPage);
		take(probe, CDPoint(-10 * s, -25 * s));
	}
	if (nPage == 1)
	{
		CDavaro fixing(pPage);
		DrawFixingDetail(&fixing, nPage);
		take(fixing, CDPoint(80 * s, 0));
		CDavaro table(pPage);
		DrawTendonTable(&table);
		take(table, CDPoint(0, kTitleRoom * s));
	}
	return dTop;
}

void CTendonLayoutPage::StackPlanAndSection(CDeckSheetFrame& frame, long nPage, double& dPlan, double& dScaleAA,
                                            const std::function<void(CDavaro*, double)>& drawPlan,
                                            const std::function<void(CDavaro*, double)>& drawSection)
{
	// The plan hangs 90 mm under the frame's upper edge and section A-A under
	// it, both clear of the parts along the lower edge.  Where they do not
	// fit, the section takes the next smaller scales of the ladder first (no
	// smaller than the plan's), then the plan does.
	CDavaro* pPage = frame.GetPageDom();
	if (pPage == nullptr || frame.GetDrawArea().Width() <= 0)
		return;
	const double s = pPage->GetScaleDim();
	auto heightOf = [&](const std::function<void(CDavaro*, double)>& draw, double d) {
		CDavaro probe(pPage);
		probe.SetScaleDim(s);
		draw(&probe, d);
		if (probe.GetEttCount() == 0)
			return 0.0;
		const CDRect e = CDeckSheetFrame::Extent(&probe);
		return e.bottom - e.top;
	};
	if (heightOf(drawSection, dScaleAA) <= 0)
		return;
	const double dTopOfPlan = frame.GetFrameRect().bottom - 90 * s;
	const double dBand = LowerBandTop(frame, nPage) + kStackGap * s;
	constexpr int kMaxSteps = 12;
	double d = dPlan;
	for (int i = 0; i < kMaxSteps; ++i)
	{
		const double dRoom = dTopOfPlan - heightOf(drawPlan, d) - kStackGap * s - kTitleRoom * s - dBand;
		for (double a = dScaleAA; dRoom > 0; )
		{
			if (heightOf(drawSection, a) <= dRoom)
			{
				dPlan = d;
				dScaleAA = a;
				return;
			}
			const double aNext = SheetFit::NextSmallerScale(a);
			if (aNext <= a || aNext > std::max(d, dScaleAA))
				break;
			a = aNext;
		}
		const double dNext = SheetFit::NextSmallerScale(d);
		if (dNext <= d)
			break;
		d = dNext;
	}
	// No scale of the ladder leaves the room: the fits to the sheet stay.
}
