#include "VelmoDraw/deck/TendonLayoutPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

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
	const long nUnits = CDeckSheetFrame::DivisionUnits(pBridge, pGir, o.m_nTendonDivType);
	m_nPage = std::max(0L, CDeckSheetFrame::DivisionPlanPages(o.m_nTendonDivType, o.m_nTendonDivUnit, nUnits, nUnits, nUnits));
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
	const long nDiv = o.m_nTendonDivType;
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
	DrawTendonPage(pPage, pWork.get(), nPage);
	frame.Progress("출력완료", 100);
	*pPage << *pWork;
}

// The page shows its frame until the later deck sheet work draws its parts;
// the stop request is read there, before the notes.
void CTendonLayoutPage::DrawTendonPage(CDavaro*, CDavaro*, long) {}
void CTendonLayoutPage::DrawPlan(CDavaro*, long) {}
void CTendonLayoutPage::MakeNoteText() { m_arrNote.RemoveAll(); }
void CTendonLayoutPage::DrawNote(CDavaro*, long) {}
void CTendonLayoutPage::DrawSectionAA(CDavaro*, long) {}
void CTendonLayoutPage::DrawFixingDetail(CDavaro*, long) {}
void CTendonLayoutPage::DrawTendonTable(CDavaro*) {}
