#include "VelmoDraw/deck/TendonLayoutPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPageMng.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <memory>

CTendonLayoutPage::CTendonLayoutPage() { m_dScale = 100.0; }

CVelmoDrawStd* CTendonLayoutPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CTendonLayoutPage::GetBridge() const { return GetStd() ? GetStd()->GetDrawnBridge() : nullptr; }

const CSheetOptions& CTendonLayoutPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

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
	return (int)m_nPage;
}

CString CTendonLayoutPage::GetTitle()
{
	if (m_nPage == 0)
		return CString();
	const long n = CalcPageCount();
	if (n < 2)
		return "횡방향 TENDON 배치도";
	CString s;
	s.Format("횡방향 TENDON 배치도 (%d/%d)", (int)(m_pStd->m_nCurPage - GetSttPage()), (int)n);
	return s;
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
	CDeckSheetFrame frame(*this, pStd);
	m_pFrame = &frame;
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
	try
	{
		DrawTendonPage(pPage, pWork.get(), nPage);
	}
	catch (...)
	{
		// A stop (or a failure) leaves the page to the manager, which keeps
		// it stale; the frame must not point at this call's stack after it.
		m_pFrame = nullptr;
		throw;
	}
	frame.Progress("출력완료", 100);
	*pPage << *pWork;
	m_pFrame = nullptr;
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
	double dPlan = s;
	if (o.m_bTendonPlanView)
	{
		frame.Progress("평면도 출력중...", 30);
		// A plan longer or wider than the sheet at the sheet scale takes the
		// next smaller scale that fits.
		auto drawPlan = [&](CDavaro* pDom, double d) {
			pDom->SetScaleDim(d);
			DrawPlan(pDom, nPage);
			pDom->SetScaleDim(s);
			CDeckSheetFrame::RedrawPartScale(pDom, s, d);
		};
		dPlan = frame.FitPartScale(s, drawPlan);
		drawPlan(pWork, dPlan);
		if (pWork->GetEttCount() > 0)
		{
			CPlateGirderApp* pG0 = pBridge ? pBridge->GetGirder(0) : nullptr;
			pWork->Move(0, pG0 ? pG0->m_dGirderCenter : 0.0);
			const CDRect P = CDeckSheetFrame::Extent(pWork);
			const CDRect r = frame.PlacePart(pWork, 10, "평면도", CDPoint(220 * s, (F.bottom - 90 * s) - P.bottom));
			frame.PlaceTitle(pWork, r, "평 면 도", dPlan, TRUE, 11, "평면도 제목");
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
		// A section wider than the sheet at its own scale takes the next
		// smaller scale that fits.
		m_dScaleAAFit = 0.0;
		const double dScaleAA = frame.FitPartScale(CDeckSheetFrame::ScaleOr(o.m_dTendonScaleSectionAA, 30.0),
		                                           [&](CDavaro* pDom, double d) {
			                                           m_dScaleAAFit = d;
			                                           DrawSectionAA(pDom, nPage);
		                                           });
		m_dScaleAAFit = dScaleAA;
		DrawSectionAA(pWork, nPage);
		m_dScaleAAFit = 0.0;
		if (pWork->GetEttCount() > 0)
		{
			const CDRect r = frame.PlacePart(pWork, 100, "단면 A-A", CDPoint(SectionAAOffsetX(nPage) * s, 200 * s));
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
