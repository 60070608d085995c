#include "VelmoDraw/steel/VBracingDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"
#include "VelmoDraw/steel/SupportsFirst.h"
#include "VelmoDraw/steel/DirectionAngle.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

CVBracingDetailPage::CVBracingDetailPage() = default;

CVBracingDetailPage::~CVBracingDetailPage()
{
	// The bracings belong to the bridge.
	m_arrVBracing.RemoveAll();
	m_arrNote.RemoveAll();
}

double CVBracingDetailPage::VScale(int k) const { return Opt().GetVBracingScale(k); }

CVBracing* CVBracingDetailPage::VBracingOf(CPlateBasicIndex* pBx) { return draw_cross::VBracingOf(pBx); }

double CVBracingDetailPage::PlanAngleAt(CPlateBasicIndex* pBx) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBx == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return 0.0;
	CPlateGirderApp* G = pBridge->GetGirder(0);
	if (G == nullptr || G->GetLine() == nullptr)
		return 0.0;
	return steel_sheets::DirectionAngle(G->GetLine()->GetAngleAzimuth(pBx->GetStation()));
}

void CVBracingDetailPage::MakeVBracingList()
{
	m_arrVBracing.RemoveAll();
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	steel_sheets::AddSupportsFirst(m_arrVBracing,
	                               steel_sheets::MembersAtCrossPositions(pBridge->GetGirder(0), &VBracingOf));
}

int CVBracingDetailPage::CalcPageCount()
{
	MakeVBracingList();
	m_nPage = (long)m_arrVBracing.GetSize();
	return (int)m_nPage;
}

CString CVBracingDetailPage::GetTitle()
{
	return SheetPageParts::PagedTitle(*this, "수직브레이싱 상세도", CalcPageCount());
}

double CVBracingDetailPage::GetScale()
{
	m_dScale = VScale(2);
	return m_dScale;
}

namespace VBracingPageLayout
{
// One view of the page as the layout table gives it.
struct Item
{
	long nID;
	const char* sName;
	long nTitleID;
	const char* sTitleName;
	double dScale;       // drawing scale of the view
	double dTitleScale;  // scale written under the title
	int nKind;           // 0 plain, 1 a plan (turned), 2 the key plan (rescales itself)
};
} // namespace VBracingPageLayout

double CVBracingDetailPage::PageScale(int k) const
{
	double d = VScale(k);
	const long n = k >= 6 ? m_nKeyFitStep : m_nFitStep;
	for (long i = 0; i < n; ++i)
		d = SheetFit::NextSmallerScale(d);
	return d;
}

void CVBracingDetailPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr)
		return;
	const long nCur = pStd->m_nCurPage;
	CDavaro* pPage = pStd->GetDavaro(nCur);
	// The views keep the scales of the list when the page's column and rows
	// fit inside the border; else every view is drawn the fewest steps
	// smaller on the scale ladder at which they do (the sheet keeps its
	// scale, the gaps between the views and their places stay as they are;
	// the view titles name the scales used).  The key plan, last in its row
	// and moving nothing after it, then takes the fewest steps of its own
	// scales at which it fits too.  Views that fit at no step take the step
	// at which they reach least far out.
	// The search starts at the steps of the page drawn before (the lines of
	// a bridge mostly need the same) and ends at the least step that fits.
	constexpr long kMaxSteps = 8;
	auto fit = [&](long& nStep, long nGuess, BOOL bKey) {
		std::vector<double> seen((size_t)kMaxSteps + 1, -1.0);
		auto out = [&](long k) {
			if (seen[(size_t)k] < 0)
			{
				nStep = k;
				CDavaro trial(pPage);
				LayPage(&trial, nullptr, TRUE);
				seen[(size_t)k] = std::max(0.0, (bKey ? m_dFitOutKey : m_dFitOut) / GetScale());
			}
			return seen[(size_t)k];
		};
		bool bFits = false;
		nStep = SheetFit::SearchFitStep(nGuess, kMaxSteps, out, bFits);
	};
	m_nFitStep = m_nKeyFitStep = 0;
	fit(m_nFitStep, m_nLastFitStep, FALSE);
	if (Opt().m_bVBracingKeyPlan != 0)
		fit(m_nKeyFitStep, m_nLastKeyFitStep, TRUE);
	m_nLastFitStep = m_nFitStep;
	m_nLastKeyFitStep = m_nKeyFitStep;
	LayPage(pPage, pStd->GetMovePoint(nCur), FALSE);
	m_nFitStep = m_nKeyFitStep = 0;
}

void CVBracingDetailPage::LayPage(CDavaro* pPage, COutMovePoint* pMove, BOOL bTrial)
{
	using VBracingPageLayout::Item;
	CVelmoDrawStd* pStd = GetStd();
	const CSheetOptions& o = Opt();
	const long nCur = pStd->m_nCurPage;
	const long n = GetPageInSheet();
	const double s = GetScale();
	pPage->SetScaleDim(s);
	CVelmoDrawStandard titler(GetData());
	std::unique_ptr<CDavaro> pWork(new CDavaro(pPage));
	CDavaro& work = *pWork;
	work.SetScaleDim(s);

	auto progress = [&](const CString& sText, double dPercent) {
		if (!bTrial)
			Progress(sText, dPercent);
	};
	progress("도각 출력중...", 0);
	const CString sTitle = GetTitle();
	pStd->AddDogakAndTitle(&work, nCur, s, sTitle, o, IsDxfOut());
	if (!bTrial)
	{
		pStd->AddMaterial(&work, s);
		pStd->AddJubujebubuje(&work, s);
	}
	*pPage << work;
	pPage->SetCalcExtRect();
	const CDRect rPage = pPage->GetExtRect();
	const double W = rPage.right - rPage.left;
	const double H = rPage.bottom - rPage.top;
	const CDRect rDraw = pStd->GetDogak() ? pStd->GetDogak()->GetRectDraw(s) : rPage;
	m_dFitOut = m_dFitOutKey = 0;

	double colX = 80 * s, colY = H - 80 * s;
	double rowX = 0, rowY = 0;
	CDPoint anchor(0, 0);

	const BOOL bInList = n - 1 >= 0 && n - 1 < (long)m_arrVBracing.GetSize();
	CVBracing* pVb = bInList ? static_cast<CVBracing*>(m_arrVBracing.GetAt(n - 1)) : nullptr;
	CPlateBasicIndex* pBx = pVb ? pVb->GetBx() : nullptr;

	auto offset = [&](long nID) { return pMove ? pMove->GetPoint(nID) : CDPoint(0, 0); };
	auto place = [&](long nID, const CString& sName) {
		const CDPoint d = offset(nID);
		work.Move(d.x, d.y);
		work.SetCalcExtRect();
		const CDRect R = work.GetExtRect();
		if (bTrial)
		{
			double& dOut = nID == 140 || nID == 141 ? m_dFitOutKey : m_dFitOut;
			if (work.GetEttCount() > 0)
				dOut = std::max({dOut, rDraw.left - R.left, rDraw.top - R.top, R.right - rDraw.right,
				                 R.bottom - rDraw.bottom});
			work.ClearEtt(TRUE);
			return R;
		}
		pStd->ChangeSeperateLayer(&work);
		if (pMove)
			pMove->AddMPE(&work, R, nID, sName, 0, 0);
		*pPage << work;
		return R;
	};
	// Draws, turns, rescales and places one view with its upper-left corner
	// on at; w and h are its size as placed (before the stored offset).
	auto drawItem = [&](const Item& item, CDPoint at, const std::function<void(CDavaro*)>& draw, double& w,
	                    double& h) {
		work.SetScaleDim(item.dScale);
		draw(&work);
		work.SetScaleDim(s);
		// A view that drew nothing (a detail of a bracing the line lacks)
		// keeps its empty piece and gets no title: over an empty extent the
		// title would stand at the sheet's origin.
		const BOOL bEmpty = work.GetEttCount() == 0;
		if (item.nKind == 1 && pBx != nullptr)
		{
			const CDPoint c = pBx->GetGirder()->GetXyGirderDis(pBx->GetStation(), 0.0, CDPoint(0, 1));
			work.Rotate(M_PI / 2 - PlanAngleAt(pBx), c.x, c.y);
		}
		if (item.nKind != 2)
			work.RedrawByScale(s / item.dScale, 1);
		work.SetCalcExtRect();
		const CDRect R0 = work.GetExtRect();
		w = R0.right - R0.left;
		h = R0.bottom - R0.top;
		work.Move(at.x, at.y);
		work.Move(-R0.left, (item.nKind == 2 ? 30 * s : 0.0) - R0.bottom);
		const CDRect R = place(item.nID, item.sName);
		if (bEmpty)
			return;
		// The key plan's title stands above the plan like every other title:
		// over its rectangle lowered by the 30 s the plan stands raised, it
		// was written across the plan's upper band.
		work.SetScaleDim(s);
		titler.AddTitleOnDom(&work, item.dTitleScale, R, item.sName, 1, 1, 0, 0, CString(), 1, 0.0);
		place(item.nTitleID, item.sTitleName);
	};

	const double s2 = PageScale(2), s3 = PageScale(3), s4 = PageScale(4), s5 = PageScale(5), s6 = PageScale(6);
	double w = 0, h = 0;

	// 1 upper plan
	if (o.m_bVBracingPlan != 0 && bInList)
	{
		progress("평면도 출력중 ...", 40);
		drawItem({20, "평면도(상면)", 21, "평면도 제목(상면)", s3, s3, 1}, CDPoint(colX, colY),
		         [&](CDavaro* d) { DrawPlan(d, pBx, 1); }, w, h);
		colY -= h + 40 * s;
	}
	// 2 front view
	CheckStop();
	progress("횡단면도 출력중 ...", 30);
	if (o.m_bVBracingFront != 0 && bInList)
	{
		drawItem({10, "횡단면도", 11, "횡단면도 제목", s2, s2, 0}, CDPoint(colX, colY),
		         [&](CDavaro* d) { DrawFront(d, pBx); }, w, h);
		colY -= h + 40 * s;
	}
	// 3 lower plan
	if (o.m_bVBracingPlan != 0 && bInList)
	{
		progress("평면도 출력중 ...", 40);
		drawItem({22, "평면도(하면)", 23, "평면도 제목(하면)", s3, s3, 1}, CDPoint(colX, colY),
		         [&](CDavaro* d) { DrawPlan(d, pBx, 0); }, w, h);
		colY -= h + 40 * s;
	}
	if (o.m_bVBracingDetail != 0)
	{
		// 4 to 6: details 1 to 3 along the column's row.
		static const char* kName[5] = {"상세도 1", "상세도 2", "상세도 3", "상세도 4", "상세도 5"};
		static const char* kTitle[5] = {"상세도 1 제목", "상세도 2 제목", "상세도 3 제목", "상세도 4 제목",
		                                "상세도 5 제목"};
		static const double kPct[5] = {50, 55, 60, 65, 70};
		for (long k = 1; k <= 5; ++k)
		{
			CheckStop();
			CString sText;
			sText.Format("상세도 %d 출력중 ...", (int)k);
			progress(sText, kPct[k - 1]);
			const Item item{30 + k, kName[k - 1], 31 + k, kTitle[k - 1], s4, s4, 0};
			const CDPoint at = k <= 3 ? CDPoint(colX, colY) : CDPoint(rowX, rowY);
			drawItem(item, at, [&](CDavaro* d) { DrawDetail(d, pBx, k); }, w, h);
			if (k == 1)
			{
				rowX = colX;
				rowY = colY - (h + 60 * s);
				colX += w + 40 * s;
			}
			else if (k == 2)
				colX += w + 40 * s;
			else if (k == 3)
				anchor = CDPoint(colX + w + 40 * s, colY);
			else
				rowX += w + 30 * s;
		}
		CheckStop();
		progress("단면A-A 출력중 ...", 75);
		drawItem({41, "단면A-A", 42, "단면A-A 제목", s4, s4, 0}, CDPoint(rowX, rowY),
		         [&](CDavaro* d) { DrawSectionAA(d, pBx); }, w, h);
		rowX += w + 30 * s;
		CheckStop();
		progress("단면B-B 출력중 ...", 80);
		drawItem({42, "단면B-B", 43, "단면B-B 제목", s4, s4, 0}, CDPoint(rowX, rowY),
		         [&](CDavaro* d) { DrawSectionBB(d, pBx); }, w, h);
		rowX += w + 30 * s;
	}
	else
	{
		// Without the details the row starts under the column (from the
		// sheet's origin it would stand below the border) and the slab
		// anchor detail follows the key plan along it.
		rowX = colX;
		rowY = colY;
		anchor = CDPoint(rowX, rowY);
	}
	// 11 key plan
	if (o.m_bVBracingKeyPlan != 0)
	{
		CheckStop();
		progress("요약도 출력중...", 85);
		drawItem({140, "요약도 상세", 141, "요약도 상세 제목", s, s6, 2}, CDPoint(rowX, rowY),
		         [&](CDavaro* d) { DrawKeyPlan(d, pBx); }, w, h);
		if (o.m_bVBracingDetail == 0)
			anchor = CDPoint(rowX + w + 30 * s, rowY);
	}
	// 12 slab anchor detail
	if (o.m_bVBracingAnchorBarDetail != 0 && pVb != nullptr && pVb->m_nAnchorsu > 0)
	{
		progress("슬래브앵커 상세 출력중...", 90);
		drawItem({50, "슬래브앵커 상세", 51, "슬래브앵커 상세 제목", s5, s5, 0}, anchor,
		         [&](CDavaro* d) { DrawAnchorBarDetail(d, pBx); }, w, h);
	}
	// 13 material table at the upper right (the tables keep their size on
	// paper: a trial leaves them out)
	BOOL bTable = FALSE;
	CDRect rTable;
	if (o.m_bVBracingBm != 0 && !bTrial)
	{
		progress("재료표 출력중...", 95);
		DrawMaterialTable(&work, pBx);
		work.SetCalcExtRect();
		const CDRect R = work.GetExtRect();
		work.Move(W - (R.right - R.left) - 20 * s, H - 60 * s);
		rTable = place(110, "재료표");
		bTable = TRUE;
	}
	// 14 notes
	if (o.m_bVBracingNote != 0 && !bTrial)
	{
		CheckStop();
		progress("노트사항 출력중...", 100);
		MakeNoteText();
		DrawNote(&work, n);
		// The notes stand at (650 s, 200 s) from their lower-left corner; a
		// long material table of the line reaches down into them there.
		// They then go 10 s under the table, or, when that would take them
		// into the title block's band, 10 s left of it.
		if (bTable)
		{
			work.SetCalcExtRect();
			const CDRect N = work.GetExtRect();
			const BOOL bApart = N.right <= rTable.left || rTable.right <= N.left || N.bottom <= rTable.top ||
			                    rTable.bottom <= N.top;
			if (!bApart && work.GetEttCount() > 0)
			{
				const double dDown = (rTable.top - 10 * s) - N.bottom;
				if (N.top + dDown >= rDraw.top)
					work.Move(0, dDown);
				else
					work.Move(rTable.left - 10 * s - N.right, 0);
			}
		}
		place(80, "노트사항");
	}
	progress("출력완료", 100);
}
