#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/steel/SupportsFirst.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

CCrossBeamDetailPage::CCrossBeamDetailPage() = default;

CCrossBeamDetailPage::~CCrossBeamDetailPage()
{
	// The lists point into the bridge: the cross beams are not ours.
	m_arrCRBeamJewon.RemoveAll();
	m_arrCRBeamSection.RemoveAll();
}

CVelmoDrawStd* CCrossBeamDetailPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CCrossBeamDetailPage::GetBridge() const { return GetStd() ? GetStd()->m_pBridge : nullptr; }

const CSheetOptions& CCrossBeamDetailPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

long CCrossBeamDetailPage::GetPageInSheet() const { return m_pStd ? m_pStd->m_nCurPage - m_nSttPage : 1; }

double CCrossBeamDetailPage::CrossScale(int k) const
{
	double d = Opt().GetCrossBeamScale(k);
	const long n = k >= 14 ? m_nKeyFitStep : m_nFitStep;
	for (long i = 0; i < n; ++i)
		d = SheetFit::NextSmallerScale(d);
	return d;
}

double CCrossBeamDetailPage::FitStepped(double d) const
{
	for (long i = 0; i < m_nFitStep; ++i)
		d = SheetFit::NextSmallerScale(d);
	return d;
}

void CCrossBeamDetailPage::DrawFitted(CDavaro* pPage, const std::function<void(CDavaro*)>& draw)
{
	// The parts keep their places and gaps on paper; only their drawing
	// scales step down until the farthest of them stays inside the border.
	// The key plan of a detail page, the last of its row and moving nothing
	// after it, then takes the fewest steps of its own scales at which it
	// fits too.
	constexpr long kMaxSteps = 8;
	const double S = GetScale();
	m_rtFitArea = GetStd()->GetDogak()->GetRectDraw(S);
	// The search starts at the steps of the page drawn before (the cross
	// beams of a bridge mostly need the same) and ends at the least step
	// that fits; parts that fit at no step take the step at which they
	// reach least far out.
	auto fit = [&](long& nStep, long nGuess, BOOL bKey) {
		std::vector<double> seen((size_t)kMaxSteps + 1, -1.0);
		std::vector<double> key((size_t)kMaxSteps + 1, 0.0);
		auto out = [&](long k) {
			if (seen[(size_t)k] < 0)
			{
				nStep = k;
				m_bFitTrial = TRUE;
				m_dFitOut = m_dFitOutKey = 0.0;
				CDavaro trial(*pPage);
				try
				{
					draw(&trial);
				}
				catch (...)
				{
					m_bFitTrial = FALSE;
					m_nFitStep = m_nKeyFitStep = 0;
					throw;
				}
				m_bFitTrial = FALSE;
				seen[(size_t)k] = std::max(0.0, (bKey ? m_dFitOutKey : m_dFitOut) / S);
				key[(size_t)k] = m_dFitOutKey;
			}
			m_dFitOutKey = key[(size_t)k];
			return seen[(size_t)k];
		};
		bool bFits = false;
		nStep = SheetFit::SearchFitStep(nGuess, kMaxSteps, out, bFits);
		// The key plan's reach as it is at the step taken.
		out(nStep);
		return bFits ? TRUE : FALSE;
	};
	m_nFitStep = m_nKeyFitStep = 0;
	const BOOL bFits = fit(m_nFitStep, m_nLastFitStep, FALSE);
	if (!bFits || m_dFitOutKey > 0)
		fit(m_nKeyFitStep, m_nLastKeyFitStep, TRUE);
	m_nLastFitStep = m_nFitStep;
	m_nLastKeyFitStep = m_nKeyFitStep;
	// The steps stay until the next page is drawn: CrossScale then gives
	// the scales the page drawn last was drawn at.
	draw(pPage);
}

CPlateCrossBeam* CCrossBeamDetailPage::CrossBeamOf(CPlateBasicIndex* pBx) { return draw_cross::CrossBeamOf(pBx); }

CCrossBeamDetailPage::DetailParts CCrossBeamDetailPage::DetailPartsOf(const CDavaro* pDom,
                                                                      CPlateBasicIndex* pBx) const
{
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = GetBridge();
	if (pDom == nullptr || pC == nullptr || pBridge == nullptr)
		return {};
	return {pC, pBridge, GetStd()->GetDataManage()};
}

namespace CrossBeamSheetLists
{
// Support cross beams first, then the others, each in the order met.
void CopySupportsFirst(const std::vector<CPlateCrossBeam*>& T, CObArray& out)
{
	out.RemoveAll();
	steel_sheets::AddSupportsFirst(out, T);
}
} // namespace CrossBeamSheetLists

void CCrossBeamDetailPage::MakeCRBeamJewonList()
{
	std::vector<CPlateCrossBeam*> T;
	m_arrCRBeamJewon.RemoveAll();
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	const BOOL bAllGirder = Opt().m_bCrossBeamAllGirder != 0;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); pBx;
		     pBx = finder.GetBxNext(1))
		{
			CPlateCrossBeam* pC = CrossBeamOf(pBx);
			if (pC == nullptr)
				continue;
			const long nG = pBx->GetNumberGirder();
			BOOL bSame = FALSE;
			for (CPlateCrossBeam* pE : T)
			{
				if (!pC->IsSamePlateJewon(pE))
					continue;
				if (bAllGirder && (pE->GetBx() == nullptr || pE->GetBx()->GetNumberGirder() != nG))
					continue;
				bSame = TRUE;
				break;
			}
			if (!bSame)
				T.push_back(pC);
		}
	}
	CrossBeamSheetLists::CopySupportsFirst(T, m_arrCRBeamJewon);
}

void CCrossBeamDetailPage::MakeCRBeamSectionList()
{
	m_arrCRBeamSection.RemoveAll();
	CDararIzidurApp* pBridge = GetBridge();
	// A cross beam needs a girder on either side: one girder has none.
	if (pBridge == nullptr || pBridge->GetGirdersu() < 2)
		return;
	CrossBeamSheetLists::CopySupportsFirst(steel_sheets::MembersAtCrossPositions(pBridge->GetGirder(0), &CrossBeamOf),
	                                       m_arrCRBeamSection);
}

const CObArray& CCrossBeamDetailPage::GetList() const
{
	return Opt().m_nCrossBeamType == 0 ? m_arrCRBeamJewon : m_arrCRBeamSection;
}

BOOL CCrossBeamDetailPage::HasSummaryPage() const
{
	const CSheetOptions& o = Opt();
	return o.m_bCrossBeamSummary != 0 && (o.m_bCrossBeamPyung != 0 || o.m_bCrossBeamTable != 0);
}

CDRect CCrossBeamDetailPage::PaperSheet() const
{
	CDrawDogak* pDogak = GetStd() ? GetStd()->GetDogak() : nullptr;
	const CDRect r = pDogak ? pDogak->GetRectSheet(1.0) : CDRect();
	if (r.right > r.left && r.bottom > r.top)
		return r;
	return CDRect(0, 0, DOGAK_LAYOUT::kSheetW, DOGAK_LAYOUT::kSheetH);
}

CDRect CCrossBeamDetailPage::PaperDrawArea() const
{
	CDrawDogak* pDogak = GetStd() ? GetStd()->GetDogak() : nullptr;
	const CDRect r = pDogak ? pDogak->GetRectDraw(1.0) : CDRect();
	if (r.right > r.left && r.bottom > r.top)
		return r;
	return CDRect(DOGAK_LAYOUT::kFrameL, DOGAK_LAYOUT::kTitleT, DOGAK_LAYOUT::kFrameR, DOGAK_LAYOUT::kFrameT);
}

namespace CrossBeamPaging
{
// Paper millimetres of the material table: header and line heights, and the
// top of a table part on a page of its own (that of the page by dimension set).
constexpr double kTableHead = 12.0, kTableLine = 8.0, kOwnPageTop = 60.0;
// The summary page's dimension tables: first x, pitch, width, top; line height.
constexpr double kDimX = 150.0, kDimPitch = 190.0, kDimW = 160.0, kDimTop = 250.0, kDimLine = 8.0;
} // namespace CrossBeamPaging

long CCrossBeamDetailPage::MaterialTableLinesBelow(double dTop) const
{
	using namespace CrossBeamPaging;
	const double dRoom = dTop - PaperDrawArea().top - kTableHead;
	return std::max(0L, (long)std::floor(dRoom / kTableLine + 1e-9));
}

long CCrossBeamDetailPage::DimTablesPerPage() const
{
	using namespace CrossBeamPaging;
	const double dRoom = PaperDrawArea().right - kDimX - kDimW;
	return std::max(1L, (long)std::floor(dRoom / kDimPitch + 1e-9) + 1);
}

long CCrossBeamDetailPage::DimTableRowsPerTable() const
{
	using namespace CrossBeamPaging;
	// The option page stores 0 for an unreadable cell: at least one row a table.
	const long r = std::max(1L, Opt().m_nCrossBeamDimTableColumns);
	// The header and the rows stand down from the tables' top to the title block.
	const long nFit = (long)std::floor((kDimTop - PaperDrawArea().top) / kDimLine + 1e-9) - 1;
	return std::max(1L, std::min(r, nFit));
}

long CCrossBeamDetailPage::CountDimTableRows() const
{
	CDararIzidurApp* pBridge = GetBridge();
	long n = 0;
	for (long g0 = 0; pBridge && g0 + 1 < pBridge->GetGirdersu(); ++g0)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g0));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); pBx;
		     pBx = finder.GetBxNext(1))
			n += CrossBeamOf(pBx) != nullptr;
	}
	return n;
}

int CCrossBeamDetailPage::CalcPageCount()
{
	using namespace CrossBeamPaging;
	const CSheetOptions& o = Opt();
	if (o.m_nCrossBeamType == 0)
		MakeCRBeamJewonList();
	else
		MakeCRBeamSectionList();
	m_arrPages.clear();
	m_nSummaryPages = 0;
	const long n = (long)GetList().GetSize();
	if (n > 0)
	{
		if (HasSummaryPage())
		{
			m_nSummaryPages = 1;
			if (o.m_bCrossBeamTable != 0)
			{
				const long r = DimTableRowsPerTable();
				const long nTables = (CountDimTableRows() + r - 1) / r;
				const long T = DimTablesPerPage();
				m_nSummaryPages = std::max(1L, (nTables + T - 1) / T);
			}
		}
		for (long k = 1; k <= m_nSummaryPages; ++k)
		{
			PAGE_CONTENT c;
			c.nSummary = k;
			m_arrPages.push_back(c);
		}
		// The material table's top on the beam's own page, as the page's
		// layout puts it (down from the sheet's upper edge), and on a page
		// of its own.
		const CDRect rSheet = PaperSheet();
		const double H0 = rSheet.bottom - rSheet.top;
		const double dTopFirst = o.m_nCrossBeamType == 0 ? H0 - kOwnPageTop : H0 - 400.0;
		const long nOwn = MaterialTableLinesBelow(H0 - kOwnPageTop);
		const BOOL bTwo = o.m_bCrossBeamTwoDrawing != 0;
		for (long b = 0; b < n; ++b)
		{
			auto* pBeam = static_cast<CPlateCrossBeam*>(GetList().GetAt(b));
			CPlateBasicIndex* pBx = pBeam ? pBeam->GetBx() : nullptr;
			// The table's lines: its records and the "소 계" line.
			const long nLines = o.m_bCrossBeamBM != 0 && CrossBeamOf(pBx) != nullptr
			                        ? MaterialTableRecords(pBx, o.m_nCrossBeamType != 0) + 1
			                        : 0;
			const long nFirst = std::min(nLines, MaterialTableLinesBelow(dTopFirst));
			for (long set : bTwo ? std::vector<long>{1, 2} : std::vector<long>{0})
			{
				PAGE_CONTENT c;
				c.nBeam = b;
				c.nPartSet = set;
				if (set != 1)
				{
					c.nTableFirst = 0;
					c.nTableLast = nFirst - 1;
				}
				m_arrPages.push_back(c);
			}
			for (long a = nFirst; nOwn > 0 && a < nLines; a += nOwn)
			{
				PAGE_CONTENT c;
				c.nBeam = b;
				c.nPartSet = kTablePages;
				c.nTableFirst = a;
				c.nTableLast = std::min(nLines, a + nOwn) - 1;
				m_arrPages.push_back(c);
			}
		}
	}
	m_nPage = (long)m_arrPages.size();
	return (int)m_nPage;
}

CCrossBeamDetailPage::PAGE_CONTENT CCrossBeamDetailPage::GetPageContent(long nPage) const
{
	if (nPage < 1 || nPage > (long)m_arrPages.size())
		return PAGE_CONTENT();
	return m_arrPages[(size_t)(nPage - 1)];
}

CString CCrossBeamDetailPage::GetTitle()
{
	const long i = GetPageInSheet();
	const long m = CalcPageCount();
	CString s;
	if (GetPageContent(i).nSummary > 0)
		s.Format("가로보 치수표 (%d/%d)", (int)i, (int)m);
	else
		s.Format("가로보 상세도 (%d/%d)", (int)i, (int)m);
	return s;
}

double CCrossBeamDetailPage::GetScale()
{
	m_dScale = Opt().GetCrossBeamScale(0);
	return m_dScale;
}

BOOL CCrossBeamDetailPage::GetBeamOfPage(long nPage, long& nBeam, long& nPartSet) const
{
	const PAGE_CONTENT c = GetPageContent(nPage);
	if (c.nSummary > 0 || c.nBeam < 0 || c.nBeam >= (long)GetList().GetSize())
		return FALSE;
	nBeam = c.nBeam;
	nPartSet = c.nPartSet;
	return TRUE;
}

void CCrossBeamDetailPage::CheckStop()
{
	if (m_pStd && m_pStd->GetPageManage() && m_pStd->GetPageManage()->IsStop())
		throw new CException;
}

void CCrossBeamDetailPage::Progress(const CString& sText, double dPercent)
{
	if (!m_bFitTrial && m_pStd && m_pStd->GetPageManage())
		m_pStd->GetPageManage()->SetProgressData(sText, dPercent);
}

void CCrossBeamDetailPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const double S = GetScale();
	CDavaro* pPage = pStd->GetDavaro(pStd->m_nCurPage);
	pPage->SetScaleDim(S);
	m_pPageDom = pPage;
	std::unique_ptr<CDavaro> pWork(new CDavaro(pPage));
	pWork->SetScaleDim(S);
	Progress("도각 출력중...", 0);

	// Border and title block; GetTitle recounts, so the list below is current.
	const CString sTitle = GetTitle();
	pStd->AddDogakAndTitle(pWork.get(), pStd->m_nCurPage, S, sTitle, o, IsDxfOut());
	pStd->AddMaterial(pWork.get(), S);
	pStd->AddJubujebubuje(pWork.get(), S);
	pWork->SetCalcExtRect();
	*pPage << *pWork;

	const long i = GetPageInSheet();
	const PAGE_CONTENT content = GetPageContent(i);
	if (content.nSummary > 0)
	{
		DrawFitted(pWork.get(), [&](CDavaro* d) { DrawCRBeamSummaryPage(d, content.nSummary); });
		*pPage << *pWork;
		m_pPageDom = nullptr;
		return;
	}
	long nBeam = 0, nPartSet = 0;
	if (!GetBeamOfPage(i, nBeam, nPartSet))
	{
		m_pPageDom = nullptr;
		return;
	}
	CheckStop();
	auto* pBeam = static_cast<CPlateCrossBeam*>(GetList().GetAt(nBeam));
	CPlateBasicIndex* pBx = pBeam ? pBeam->GetBx() : nullptr;
	// A stale Bx without its cross beam draws the border only.
	if (CrossBeamOf(pBx) == nullptr)
	{
		m_pPageDom = nullptr;
		return;
	}
	const BOOL bLine = o.m_nCrossBeamType != 0;
	if (nPartSet == kTablePages)
	{
		// The rest of the beam's material table, from the top of the page.
		const CDRect rSheet = PaperSheet();
		PlaceMaterialTable(pPage, pBx, bLine, content.nTableFirst, content.nTableLast,
		                   (rSheet.bottom - CrossBeamPaging::kOwnPageTop) * S);
		Progress("출력완료", 100);
		m_pPageDom = nullptr;
		return;
	}
	m_bPageTableRange = TRUE;
	m_nPageTableFirst = content.nTableFirst;
	m_nPageTableLast = content.nTableLast;
	// The page drawing holds the border now: the page functions measure it
	// and merge their parts into it.
	DrawFitted(pPage, [&](CDavaro* d) {
		if (o.m_nCrossBeamType == 0)
			DrawCRBeamJewonPage(d, pBx, nPartSet);
		else
			DrawCRBeamSectionPage(d, pBx, nPartSet);
	});
	m_bPageTableRange = FALSE;
	m_pPageDom = nullptr;
}

void CCrossBeamDetailPage::PlaceMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bLine, long nFirst,
                                              long nLast, double dTop)
{
	if (nLast < nFirst)
		return;
	const double S = GetScale();
	Progress("재료표 출력중...", 90);
	CDavaro C(pDom);
	C.SetScaleDim(S);
	if (bLine)
		DrawSectionMaterialTable(&C, pBx, nFirst, nLast);
	else
		DrawMaterialTable(&C, pBx, nFirst, nLast);
	C.SetCalcExtRect();
	const double wt = C.GetExtRect().right - C.GetExtRect().left;
	C.Move(PaperSheet().right * S - wt - 20 * S, dTop);
	PlacePart(pDom, C, 110, "재료표");
}
