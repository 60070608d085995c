#include "VelmoDraw/deck/TurnoverGirderPage.h"
#include "VelmoDraw/deck/DeckBlockFile.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>

#include <memory>

namespace
{
// The sequence block is shown three times its drawn size, a little down and
// to the left of the page origin (paper millimetres).
constexpr double kSequenceFactor = 3.0;
constexpr double kSequenceMoveX = -10.0;
constexpr double kSequenceMoveY = -20.0;
} // namespace

CPlateGirderApp* CTurnoverGirderPage::GirderOfPage(long nPage) const
{
	CDararIzidurApp* pBridge = GetBridge();
	const long g = nPage - 1;
	if (pBridge == nullptr || g < 0 || g >= pBridge->GetGirdersu())
		return nullptr;
	return pBridge->GetGirder(g);
}

int CTurnoverGirderPage::CalcPageCount()
{
	CDararIzidurApp* pBridge = GetBridge();
	m_nPage = (pBridge && pBridge->IsTUGir()) ? pBridge->GetGirdersu() + 2 : 0;
	return (int)m_nPage;
}

CString CTurnoverGirderPage::GetTitle()
{
	CalcPageCount();
	CDararIzidurApp* pBridge = GetBridge();
	const long G = pBridge ? pBridge->GetGirdersu() : 0;
	const long n = m_pStd ? m_pStd->m_nCurPage - GetSttPage() : 0;
	if (m_nPage == 0 || n < 1)
		return CString();
	if (n <= G)
	{
		CString s;
		s.Format("Turnover 거더 배근도 (%d/%d)", (int)n, (int)G);
		return s;
	}
	if (n == G + 1)
		return "상부구조 시공 순서도";
	if (n == G + 2)
		return "Turnover 거더 전도방지책";
	return CString();
}

double CTurnoverGirderPage::GetScale()
{
	m_dScale = CDeckSheetFrame::ScaleOr(Opt().m_dTUGirderScale, 50.0);
	return m_dScale;
}

double CTurnoverGirderPage::GetScaleDetail() const { return CDeckSheetFrame::ScaleOr(Opt().m_dTUGirderScaleSection, 20.0); }

void CTurnoverGirderPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDeckSheetFrame frame(*this, pStd, m_pFrame);
	const long nPage = pStd->m_nCurPage - GetSttPage();
	CDararIzidurApp* pBridge = GetBridge();
	const long G = pBridge ? pBridge->GetGirdersu() : 0;
	// A girder too long for the sheet at its scale takes the next smaller
	// scale that holds its plan and longitudinal section.
	double dScale = GetScale();
	if (nPage >= 1 && nPage <= G)
		dScale = FitGirderPageScale(nPage, dScale);
	m_dScale = dScale;
	CDavaro* pPage = frame.BeginPage(dScale);
	auto pWork = std::make_unique<CDavaro>(pPage);
	frame.Progress("도각 출력중...", 0);
	frame.DrawFrame(pWork.get(), dScale, GetTitle(), TRUE);
	if (nPage >= 1 && nPage <= G)
	{
		// A bridge whose TU deck data holds no bars shows the frame only.
		CRimvoDataTU* pTU = pStd->GetDataManage() ? pStd->GetDataManage()->GetDeckDataTU() : nullptr;
		if (pTU == nullptr || pTU->m_arrRebarJewonTU.GetSize() == 0)
			return;
		DrawGirderPage(pPage, pWork.get(), nPage);
	}
	else if (nPage == G + 1)
		DrawSequence(pWork.get(), nPage);
	frame.Progress("출력완료", 100);
	*pPage << *pWork;
}

void CTurnoverGirderPage::DrawGirderPage(CDavaro* pPage, CDavaro* pWork, long nPage)
{
	if (m_pFrame == nullptr)
		return;
	CDeckSheetFrame& frame = *m_pFrame;
	const CSheetOptions& o = Opt();
	const CDRect F = frame.GetFrameRect();
	const double W = F.Width(), H = F.bottom - F.top;
	const double s = pPage->GetScaleDim();
	// The longitudinal section follows the plan's default place.
	double dPlanShiftX = 0.0, dPlanLower = 0.0;
	if (o.m_bTUGirderPlan)
	{
		frame.Progress("평면도 출력중...", 20);
		DrawPlanTU(pWork, nPage);
		pWork->SetScaleDim(s);
		if (pWork->GetEttCount() > 0)
		{
			const CDPoint move(F.left + W / 2, F.top + H - 100 * s);
			dPlanShiftX = move.x;
			dPlanLower = CDeckSheetFrame::Extent(pWork).top + move.y;
			const CDRect r = frame.PlacePart(pWork, 10, "평면도", move);
			frame.PlaceTitle(pWork, r, "평면도", s, TRUE, 11, "평면도 제목");
		}
	}
	if (o.m_bTUGirderJong)
	{
		frame.Progress("종단면도 출력중...", 40);
		DrawJongTU(pWork, nPage);
		pWork->SetScaleDim(s);
		if (pWork->GetEttCount() > 0)
		{
			const CDRect J = CDeckSheetFrame::Extent(pWork);
			const double h = J.bottom - J.top;
			pWork->Move(0, -J.top);
			const CDRect r = frame.PlacePart(pWork, 20, "종단면도", CDPoint(dPlanShiftX, dPlanLower - h - 30 * s));
			frame.PlaceTitle(pWork, r, "종단면도", s, TRUE, 21, "종단면도 제목");
		}
	}
	if (o.m_bTUGirderDetail)
	{
		frame.Progress("단면 상세도 A-A 출력중...", 50);
		DrawSectionDetailTU(pWork, nPage, TRUE);
		pWork->SetScaleDim(s);
		CDRect r;
		if (pWork->GetEttCount() > 0)
		{
			const double wA = CDeckSheetFrame::Extent(pWork).Width();
			r = frame.PlacePart(pWork, 50, "A - A", CDPoint(100 * s - wA / 2, 100 * s));
			frame.PlaceTitle(pWork, r, "A - A", s, FALSE, 51, "A - A 제목");
		}

		frame.Progress("단면 상세도 B-B 출력중...", 60);
		DrawSectionDetailTU(pWork, nPage, FALSE);
		pWork->SetScaleDim(s);
		if (pWork->GetEttCount() > 0)
		{
			CDRect rB = CDeckSheetFrame::Extent(pWork);
			const double wB = rB.Width();
			const CDPoint moveB(wB / 2 + 120 * s, 100 * s);
			rB = CDRect(rB.left + moveB.x, rB.top + moveB.y, rB.right + moveB.x, rB.bottom + moveB.y);
			r = frame.PlacePart(pWork, 60, "B - B", moveB);
			frame.PlaceTitle(pWork, r, "B - B", s, FALSE, 61, "B - B 제목");
			// The group title over both details: B-B's default place widened
			// to the left by its own width and the gap.
			const CDRect group(rB.left - (wB + 10 * s), rB.top, rB.right, rB.bottom);
			frame.PlaceTitle(pWork, group, "단면 상세도", GetScaleDetail(), TRUE, 41, "단면 상세도 제목");
		}
	}
	if (o.m_bTUGirderDetailSteel)
	{
		frame.Progress("철근 상세도 출력중...", 70);
		DrawRebarDetailTU(pWork, nPage);
		pWork->SetScaleDim(s);
		// The pieces place themselves; whatever stays in the work drawing
		// (heading line, title) goes onto the page as drawn.
		*pPage << *pWork;
	}
	if (o.m_bTUGirderTableSteel)
	{
		frame.Progress("철근 재료표 출력중...", 90);
		DrawRebarTableTU(pWork, nPage);
		pWork->SetScaleDim(s);
		if (pWork->GetEttCount() > 0)
		{
			const CDRect r = frame.PlacePart(pWork, 30, "철근 재료표", CDPoint(F.left + W - 30 * s, F.top + 125 * s));
			frame.PlaceTitle(pWork, r, "철근 재료표", s, FALSE, 31, "철근 재료표 제목");
		}
	}
}

void CTurnoverGirderPage::DrawSequence(CDavaro* pDom, long nPage)
{
	(void)nPage;
	CDavaro block(pDom);
	if (!CDeckBlockFile::Read(GetStd(), &block, CDeckBlockFile::kTUSequence, 50, TRUE))
		return;
	block.RedrawByScale(kSequenceFactor, TRUE);
	const double s = block.GetScaleDim();
	// Our block has its lower-left corner at its origin (the maker's carried
	// its place on the sheet in its own coordinates): it is centred on the
	// frame first, then given the sheet's usual nudge.
	if (m_pFrame != nullptr)
	{
		const CDRect F = m_pFrame->GetFrameRect();
		const CDRect B = CDeckSheetFrame::Extent(&block);
		block.Move((F.left + F.right) / 2 - (B.left + B.right) / 2, (F.top + F.bottom) / 2 - (B.top + B.bottom) / 2);
	}
	block.Move(kSequenceMoveX * s, kSequenceMoveY * s);
	*pDom << block;
}
