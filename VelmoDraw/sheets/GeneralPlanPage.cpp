/*
 * Draws the general plan of a bridge on one sheet: slab outline, bracing and cross beams, girders
 * with their flanges and splices, dimensions, road alignments and flange labels. DrawCurrentPage
 * tries the plan at growing scales through SheetFit, each full trial running DrawGeneralPlan on a
 * scratch drawing, then centres the fitting one in the sheet's frame. Girders left of the middle
 * show the upper flange and those right of it the lower one; with an odd count the middle girder
 * is drawn in both passes. m_pKept lets later trials reuse the members drawn by the first and must
 * not outlive DrawCurrentPage. m_arrTakenRange holds the stations a flange label has to avoid and
 * is rebuilt for each girder.
 */
#include "VelmoDraw/sheets/GeneralPlanPage.h"

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/LineInfoPlan.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace GeneralPlanHalves
{
// Girder indexes of one half, the shared middle girder first when N is odd. N = 5 gives 2, 0, 1
// for a negative side and 2, 3, 4 otherwise; N = 4 gives 0, 1 and 2, 3. No girders give an empty
// list.
std::vector<long> GirdersOfSide(long N, long nSide)
{
	std::vector<long> out;
	if (N <= 0)
		return out;
	const bool bOdd = (N % 2) != 0;
	if (bOdd)
		out.push_back(N / 2);
	if (nSide < 0)
		for (long n = 0; n < N / 2; ++n)
			out.push_back(n);
	else
		for (long n = bOdd ? N / 2 + 1 : N / 2; n < N; ++n)
			out.push_back(n);
	return out;
}

// Must agree with the halves of GirdersOfSide, so that a label names the flange drawn there: 1 is
// the upper flange. N = 4 gives 1, 1, 0, 0 and N = 5 gives 1, 1, -1, 0, 0. PlaceFlangeLabel tests
// only for 1, so the middle girder's -1 is labelled like 0, as the lower flange.
long LabelSide(long N, long n)
{
	if (N % 2 == 0)
		return n <= N / 2 - 1 ? 1 : 0;
	if (n < N / 2)
		return 1;
	return n == N / 2 ? -1 : 0;
}
} // namespace GeneralPlanHalves

// One part of the plan drawn in the first trial and copied into later ones, together with the
// style it ended in, so that what is drawn after it looks the same either way.
struct CGeneralPlanPage::CKeptPart
{
	CDavaro dom;
	// Stays -1 when there is no option object to read the mark from.
	long nEnvType = -1;  // the option's style mark the part left
	// Tells a part that was drawn but came out empty from one not drawn yet.
	bool bDrawn = false;
};

CGeneralPlanPage::~CGeneralPlanPage() { ClearTakenRange(); }

// The page owns the ranges through raw pointers, so they are deleted before the array forgets
// them.
void CGeneralPlanPage::ClearTakenRange()
{
	for (TakenRange* p : m_arrTakenRange)
		delete p;
	m_arrTakenRange.clear();
}

int CGeneralPlanPage::CalcPageCount()
{
	m_nPage = 1;
	return 1;
}

CString CGeneralPlanPage::GetTitle() { return "일반 평면도"; }

// DrawCurrentPage must store m_dFitScale before it calls this, or the page would take the scale of
// the drawing before.
double CGeneralPlanPage::GetScale()
{
	// 1:100, or the smaller scale the last drawing of the page needed.
	m_dScale = m_dFitScale > 0 ? m_dFitScale : 100.0;
	return m_dScale;
}

void CGeneralPlanPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const long P = pStd->m_nCurPage;
	const long S = GetSttPage();
	CDavaro* pPage = pStd->GetDavaro(P);
	// A stop request leaves before anything is drawn. The exception is thrown as a pointer, so
	// whoever catches it has to delete it.
	if (pMng->IsStop())
		throw new CException;
	pMng->SetProgressData("평면도 출력중 ...", 50);
	const CSheetOptions& o = pStd->GetOptions();

	// The plan keeps 1:100 when it fits the sheet's drawable area, else it
	// takes the next smaller scale that does: a whole plan cannot be divided.
	{
		// This frame is dropped at the end of the block; the one that reaches the page is drawn
		// again once the scale is known.
		CDavaro frame(pPage);
		frame.SetScaleDim(100.0);
		pStd->AddDogakAndTitle(&frame, P, 100.0, GetTitle(), o, IsDxfOut());
	}
	CDrawDogak* pDogak = pStd->GetDogak();
	SheetFit::CFitTrials trials;
	long nTrial = 0;
	CKeptPart members;
	// Kept for this drawing of the page only, whichever way it ends.
	struct CPartKept
	{
		// Holds a reference to m_pKept and clears it on any exit, an exception included; otherwise
		// the member would go on pointing at the local members after this call.
		CKeptPart*& p;
		~CPartKept() { p = nullptr; }
	} kept{m_pKept};
	if (SheetFit::TrialsKept())
		m_pKept = &members;
	const double s = SheetFit::FitScale(
	    100.0,
	    [&](double d) {
		    // After the first trial the search only steps to the next scale
		    // when a view does not fit: a slab outline that already does not
		    // fit tells it without the whole plan, which holds the outline as
		    // drawn here.  The first trial's extent sets the search's jump and
		    // is always the whole plan's.
		    if (nTrial++ > 0 && SheetFit::TrialsKept())
		    {
			    // The test works one way only. An outline too large in either direction proves the
			    // plan too large, so its extent is returned as the trial's result; an outline that
			    // fits proves nothing, as dimensions and labels reach further, and the whole plan
			    // is drawn.
			    const CDRect rb = SlabOutlineExtent(pPage, d);
			    const CDRect a = pDogak->GetRectDraw(d);
			    if (rb.Width() > a.Width() || rb.Height() > a.Height())
				    return rb;
		    }
		    auto pTrial = std::make_unique<CDavaro>(pPage);
		    pTrial->SetScaleDim(d);
		    DrawGeneralPlan(pTrial.get(), P - S);
		    // The extent has to be worked out before GetExtRect reads it, and the trial is handed
		    // over only after its extent has been copied into r.
		    pTrial->SetCalcExtRect();
		    const CDRect r = pTrial->GetExtRect();
		    trials.Keep(d, std::move(pTrial));
		    return r;
	    },
	    [&](double d) { return pDogak->GetRectDraw(d); });
	m_dFitScale = s;
	pPage->SetScaleDim(GetScale());

	CDavaro frame(pPage);
	frame.SetScaleDim(s);
	pStd->AddDogakAndTitle(&frame, P, s, GetTitle(), o, IsDxfOut());
	*pPage << frame;
	// The plan at the scale found is the fit's last trial, its extent worked
	// out when it was tried.
	std::unique_ptr<CDavaro> pWork = trials.Take(s);
	// Without a kept trial the plan is drawn once more at s. m_pKept is still set here, so the
	// members can still come from the kept copy.
	if (pWork == nullptr)
	{
		pWork = std::make_unique<CDavaro>(pPage);
		pWork->SetScaleDim(s);
		DrawGeneralPlan(pWork.get(), P - S);
		pWork->SetCalcExtRect();
	}
	trials.Clear();
	m_pKept = nullptr;
	CDavaro& work = *pWork;
	if (work.GetEttCount() > 0)
	{
		double dx = 0, dy = 0;
		// The plan lies in bridge coordinates, so it is shifted into the frame's drawable area;
		// the frame itself is already on the page and does not move.
		SheetFit::CentreIn(work.GetExtRect(), pDogak->GetRectDraw(s), dx, dy);
		work.Move(dx, dy);
	}
	*pPage << work;
	pMng->SetProgressData("일반 평면도 출력완료...", 100);
}

namespace GeneralPlanLocal
{
// The alignments run over the bridge and this lead beyond its ends (mm).
constexpr double kAlignLead = 10000.0;

struct GirderEnds
{
	CPlateBasicIndex* pStt = nullptr;
	CPlateBasicIndex* pEnd = nullptr;
};

// Start and end Bx of a girder, each found by a finder of its own. Either may be null, and a null
// girder gives two nulls, so callers test both before use.
GirderEnds EndsOf(CPlateGirderApp* pGir)
{
	GirderEnds e;
	if (pGir == nullptr)
		return e;
	CPlateBxFinder finder(pGir);
	e.pStt = finder.GetBxFirst(BX_STT_GIRDER, nullptr, nullptr, 1, 1);
	CPlateBxFinder finder2(pGir);
	e.pEnd = finder2.GetBxLast(BX_END_GIRDER, nullptr, nullptr, 1, 1);
	return e;
}
} // namespace GeneralPlanLocal

CDRect CGeneralPlanPage::SlabOutlineExtent(CDavaro* pPage, double dScale)
{
	using namespace GeneralPlanLocal;
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr)
		return CDRect();
	const long N = pBridge->GetGirdersu();
	// Without girders both ends fall back to index -1, which the plan also uses for its centre
	// line.
	const GirderEnds first = EndsOf(pBridge->GetGirder(N > 0 ? 0 : -1));
	const GirderEnds last = EndsOf(pBridge->GetGirder(N > 0 ? N - 1 : -1));
	if (!(first.pStt && first.pEnd && last.pStt && last.pEnd))
		return CDRect();
	// Drawn as the plan draws it first, on a drawing of the same settings;
	// the option's current element is left as it was.
	CDelvoOptionStd* pOpt = pStd->m_pDelvoOptionStd;
	const long nEnvType = pOpt ? pOpt->GetEnvType() : -1;
	CDavaro dom(pPage);
	// The scale is set before plan is made from dom, the same nesting a real trial has.
	dom.SetScaleDim(dScale);
	CDavaro plan(&dom);
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	Env(&plan, 22);
	pyung.DrawSlabByBx(&plan, first.pStt, first.pEnd, last.pStt, last.pEnd);
	if (pOpt)
		pOpt->RestoreEnvTypeMark(nEnvType);
	if (plan.GetEttCount() == 0)
		return CDRect();
	plan.SetCalcExtRect();
	return plan.GetExtRect();
}

// Puts the whole plan together on pDom at the scale pDom already has. Text sizes and label
// distances depend on that scale, so it must be set before the call.
void CGeneralPlanPage::DrawGeneralPlan(CDavaro* pDom, long nSubPage)
{
	using namespace GeneralPlanLocal;
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr)
		return;
	const long N = pBridge->GetGirdersu();
	CDavaro plan(pDom);
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CVelmoDrawDimPyung dimPyung(pStd->GetDataManage());

	Env(&plan, 22);
	const GirderEnds first = EndsOf(pBridge->GetGirder(N > 0 ? 0 : -1));
	const GirderEnds last = EndsOf(pBridge->GetGirder(N > 0 ? N - 1 : -1));
	if (first.pStt && first.pEnd && last.pStt && last.pEnd)
		pyung.DrawSlabByBx(&plan, first.pStt, first.pEnd, last.pStt, last.pEnd);
	const GirderEnds centre = EndsOf(pBridge->GetGirder(-1));
	if (centre.pStt && centre.pEnd)
		pyung.DrawCenterLine(&plan, -1, centre.pStt->GetStation(), centre.pEnd->GetStation(), 1, 1, 1, 1);
	// Of the plan's parts only the members are kept between trials; the halves, labels and
	// dimensions are drawn anew at each scale.
	DrawPart(plan, m_pKept, [&](CDavaro* pPart) { DrawMembers(pPart, pyung); });
	DrawHalf(&plan, -1);
	DrawHalf(&plan, 1);
	if (last.pEnd && N > 0)
		pyung.DrawGirderNumber(&plan, last.pEnd);
	DrawFlangeLabels(&plan, nSubPage);

	Env(&plan, 40);
	const CSheetOptions& o = pStd->GetOptions();
	if (N > 0 && first.pStt && first.pEnd && last.pStt && last.pEnd)
	{
		// The upper dimensions hang on the first girder and the lower ones on the last, so they
		// stand on opposite sides of the plan.
		dimPyung.DimPyungTotal(&plan, first.pStt, first.pEnd, (int64_t)o.m_GeneralDim_PlanUpper, 1, 1, CString(), 2, 1);
		dimPyung.DimPyungTotal(&plan, last.pStt, last.pEnd, (int64_t)o.m_GeneralDim_PlanLower, 0, 1, CString(), 0, 1);
		dimPyung.DrawDimHDan(&plan, first.pStt, 1, 1, 1, 1);
		dimPyung.DrawDimHDan(&plan, first.pEnd, 0, 1, 1, 1);
	}
	// The alignments, kept to the plan's surroundings (their IP polygon runs
	// the whole road line).
	plan.SetCalcExtRect();
	// Taken after the dimensions and before the alignments, which are drawn apart on align so that
	// trimming them cannot cut the plan.
	CDRect window = plan.GetExtRect();
	CDavaro align(pDom);
	DrawAlignments(&align);
	if (plan.GetEttCount() > 0)
	{
		// The window grows by the lead on all four sides: an extent from 0 to 40,000 becomes
		// -10,000 to 50,000. An empty plan has no extent to trim by, so the alignments then stay
		// whole.
		window.left -= kAlignLead;
		window.right += kAlignLead;
		window.top -= kAlignLead;
		window.bottom += kAlignLead;
		align.TrimByRect(window, FALSE);
	}
	*pDom << align;
	*pDom << plan;
}

// A part leaves the plan in the style it drew last, the scale aside: its
// copy does too.
void CGeneralPlanPage::DrawPart(CDavaro& plan, CKeptPart* pKept, const std::function<void(CDavaro*)>& draw)
{
	CDelvoOptionStd* pOpt = GetStd()->m_pDelvoOptionStd;
	// Remembered because CopySettings brings along the part's scale, and a kept part carries the
	// scale of the first trial.
	const double dScale = plan.GetScaleDim();
	if (pKept != nullptr && pKept->bDrawn)
	{
		// The copy goes in as it was drawn at the first trial's scale, so a part drawn through
		// here must not hold anything sized by the scale, such as texts.
		plan += pKept->dom;
		plan.CopySettings(pKept->dom);
		if (pOpt != nullptr)
			pOpt->RestoreEnvTypeMark(pKept->nEnvType);
	}
	else
	{
		// Drawn on a drawing of its own so that the part can be copied without what the plan
		// already holds.
		CDavaro part(&plan);
		draw(&part);
		if (pKept != nullptr)
		{
			pKept->dom = part;
			pKept->nEnvType = pOpt != nullptr ? pOpt->GetEnvType() : -1;
			pKept->bDrawn = true;
		}
		plan << part;
		plan.CopySettings(part);
	}
	// Without this a part kept from a trial at 100 would set a trial at 120 back to 100 for what
	// follows.
	plan.SetScaleDim(dScale);
}

// Bracing and cross beams, in three passes so that the centre lines go in first and the cross beam
// flanges last. The bridge is not tested here; DrawGeneralPlan has already done so.
void CGeneralPlanPage::DrawMembers(CDavaro* pPlan, CVelmoDrawPyung& pyung)
{
	using namespace GeneralPlanLocal;
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge->GetGirdersu();
	// One pass for each gap between neighbouring girders: with N = 4, n runs from 0 to 2. The
	// splice and beam pass below takes in the last girder too.
	for (long n = 0; n + 1 < N; ++n)
	{
		const GirderEnds e = EndsOf(pBridge->GetGirder(n));
		if (e.pStt == nullptr || e.pEnd == nullptr)
			continue;
		pyung.DrawHBracingCLWithenBx(pPlan, e.pStt, e.pEnd, 0);
		pyung.DrawCRBeamCLWithenBx(pPlan, e.pStt, e.pEnd);
	}
	for (long n = 0; n < N; ++n)
	{
		const GirderEnds e = EndsOf(pBridge->GetGirder(n));
		if (e.pStt == nullptr || e.pEnd == nullptr)
			continue;
		pyung.DrawHBracingSpliceWithenBx(pPlan, e.pStt, e.pEnd, 0, 0);
		pyung.DrawHBracingBeamWithenBx(pPlan, e.pStt, e.pEnd, 0, 0);
	}
	for (long n = 0; n + 1 < N; ++n)
	{
		const GirderEnds e = EndsOf(pBridge->GetGirder(n));
		if (e.pStt && e.pEnd)
			pyung.DrawCRBeamVBracingFlangeWithenBx(pPlan, e.pStt, e.pEnd, 1, 0, 0);
	}
}

void CGeneralPlanPage::DrawAlignments(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	const CSheetOptions& o = GetStd()->GetOptions();
	// The centre girder's line and those of the girders marked as extension lines. An entry may be
	// null and is skipped when drawing.
	std::vector<CLineInfo*> lines;
	if (CPlateGirderApp* pCentre = pBridge->GetGirder(-1))
		lines.push_back(pCentre->GetLine());
	for (long n = 0; n < pBridge->GetGirdersu(); ++n)
		if (pBridge->IsExtLine(n) && pBridge->GetGirder(n))
			lines.push_back(pBridge->GetGirder(n)->GetLine());
	// The alignments run over the bridge and a lead beyond each end, within
	// the line's own begin and end: a road line kilometres long would
	// otherwise shrink the plan to nothing on its sheet.
	using GeneralPlanLocal::kAlignLead;
	double dBridgeStt = 0, dBridgeEnd = 0;
	bool bBridge = false;
	// Starts at -1 so that the centre girder counts towards the bridge's range as well.
	for (long n = -1; n < pBridge->GetGirdersu(); ++n)
	{
		const GeneralPlanLocal::GirderEnds e = GeneralPlanLocal::EndsOf(pBridge->GetGirder(n));
		if (e.pStt == nullptr || e.pEnd == nullptr)
			continue;
		// Ordered by min and max, so the range holds even if a girder's start has the larger
		// station.
		const double a = std::min(e.pStt->GetStation(), e.pEnd->GetStation());
		const double b = std::max(e.pStt->GetStation(), e.pEnd->GetStation());
		dBridgeStt = bBridge ? std::min(dBridgeStt, a) : a;
		dBridgeEnd = bBridge ? std::max(dBridgeEnd, b) : b;
		bBridge = true;
	}
	for (CLineInfo* pLine : lines)
	{
		if (pLine == nullptr)
			continue;
		double dStt = pLine->GetStationBpLine();
		double dEnd = pLine->GetStationEpLine();
		// The start moves only if the new one lies inside the line. With a bridge from 120,000 to
		// 180,000 on a line from 0 to 5,000,000 the alignment runs from 110,000 to 190,000; with a
		// bridge starting at 5,000 the start would be -5,000, so it stays at 0.
		if (bBridge && dBridgeStt - kAlignLead > dStt && dBridgeStt - kAlignLead < dEnd)
			dStt = dBridgeStt - kAlignLead;
		// Tested against the start as just moved, so the end cannot fall before it.
		if (bBridge && dBridgeEnd + kAlignLead < dEnd && dBridgeEnd + kAlignLead > dStt)
			dEnd = dBridgeEnd + kAlignLead;
		// Set again for each line, because the IP drawing below leaves the style at 40.
		Env(pDom, 36);
		TrassoPlan::DrawHoriAlignLine(pLine, pDom, dStt, dEnd, 0.0, 600.0);
		Env(pDom, 40);
		if (o.m_PlanGen_PlaneIp)
			TrassoPlan::DrawHoriAlignIPLine(pLine, pDom, dStt, dEnd);
		if (o.m_PlanGen_PlaneChain)
		{
			TrassoPlan::DrawHoriAlignIPFactor(pLine, pDom, dStt, dEnd);
			TrassoPlan::DrawHoriAlignChain(pLine, pDom, dStt, dEnd);
		}
	}
}

void CGeneralPlanPage::DrawHalf(CDavaro* pPlan, long nSide)
{
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge->GetGirdersu();
	Env(pPlan, 22);
	// Comes after Env, as it changes the line type of the style just set, and for the upper flange
	// half only.
	if (nSide < 0 && GetStd()->m_pDelvoOptionStd)
		GetStd()->m_pDelvoOptionStd->SetEnvLType(pPlan, 1);
	// The last argument marks the middle girder, which exists only for an odd N.
	for (long n : GeneralPlanHalves::GirdersOfSide(N, nSide))
		DrawGirderOfHalf(pPlan, n, nSide, (N % 2) != 0 && n == N / 2);
}

void CGeneralPlanPage::DrawGirderOfHalf(CDavaro* pPlan, long n, long nSide, BOOL bMiddle)
{
	using namespace GeneralPlanLocal;
	CPlateGirderApp* pGir = GetBridge()->GetGirder(n);
	const GirderEnds e = EndsOf(pGir);
	CPlateBasicIndex* A = e.pStt;
	CPlateBasicIndex* B = e.pEnd;
	if (A == nullptr || B == nullptr)
		return;
	CVelmoDrawPyung pyung(GetStd()->GetDataManage());
	const int bUpper = nSide < 0 ? 1 : 0;
	// The middle girder is drawn one half at a time, on the side of the current pass; other
	// girders are drawn whole with 0.
	const long k = bMiddle ? nSide : 0;
	// The girder's ends are searched along with the flange marks so that the pieces reach from end
	// to end.
	const uint64_t mask = (nSide < 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE) | BX_STT_GIRDER | BX_END_GIRDER;
	auto segment = [&](CPlateBasicIndex* U, CPlateBasicIndex* V) {
		pyung.DrawGirderWithenBx(pPlan, U, V, bUpper, k, 0, 0);
		pyung.DrawGirderWebWithenBx(pPlan, U, V, bUpper, k, 2);
	};
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* X = finder.GetBxFirst(mask, A, B, 1, 1);
	if (X == nullptr)
		X = A;
	// Covers the stretch before the first Bx found, if that is not the girder's start.
	if (X != A)
		segment(A, X);
	// GetBxFixNext looks ahead and GetBxNext then moves on, so each piece ends where the next
	// begins. With flange marks F and G between A and B the pieces are A-F, F-G and G-B.
	while (CPlateBasicIndex* Y = finder.GetBxFixNext())
	{
		segment(X, Y);
		CPlateBasicIndex* pNext = finder.GetBxNext(1);
		if (pNext == nullptr)
			break;
		X = pNext;
	}
	// Closes the girder when the walk stopped short of its end. If the search found nothing, X is
	// still A and the whole girder is one piece.
	if (X != B)
		segment(X, B);

	const double a = A->GetStation(), b = B->GetStation();
	if (!bMiddle)
	{
		pyung.DrawCenterLine(pPlan, n, a, b, 0, 0, 0, 0);
		pyung.DrawFlangeCut(pPlan, A, B, 0, nSide, 1);
		pyung.DrawFlangeCut(pPlan, A, B, 2, 2, 1);
		pyung.DrawSpliceCut(pPlan, A, B, 0, 1, 1);
		pyung.DrawSplicePyung(pPlan, A, B, 0, bUpper, 0, 1, 0, -2);
	}
	else
	{
		pyung.DrawFlangeCut(pPlan, A, B, 0, -2, 1);
		pyung.DrawFlangeCut(pPlan, A, B, 2, 2, 1);
		pyung.DrawSpliceCut(pPlan, A, B, 0, 1, 1);
		pyung.DrawFlangeCut(pPlan, A, B, 1, 2, 1);
		// The middle girder shows both flanges, so its splices are drawn twice: the upper ones on
		// side -1 and the lower ones on side 1.
		pyung.DrawSplicePyung(pPlan, A, B, -1, 1, 0, 1, 0, -2);
		pyung.DrawSplicePyung(pPlan, A, B, 1, 0, 0, 1, 0, -2);
		pyung.DrawCenterLine(pPlan, n, a, b, 0, 0, 1, 0);
	}
	pyung.DrawVStiffWithenBx(pPlan, A, B);
	pyung.DrawJackUpWithenBx(pPlan, A, B);
	pyung.DrawJiJumStiffWithenBx(pPlan, A, B, 1, 1);
}

void CGeneralPlanPage::DrawFlangeLabels(CDavaro* pDom, long nSubPage)
{
	(void)nSubPage;
	using namespace GeneralPlanLocal;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	const long N = pBridge->GetGirdersu();
	CDavaro work(pDom);
	for (long n = 0; n < N; ++n)
	{
		const GirderEnds e = EndsOf(pBridge->GetGirder(n));
		if (e.pStt && e.pEnd)
			DrawGirderFlangeLabel(&work, e.pStt, e.pEnd, GeneralPlanHalves::LabelSide(N, n));
	}
	*pDom << work;
}

void CGeneralPlanPage::DrawGirderFlangeLabel(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                             long nSide)
{
	CDavaro work(pDom);
	Env(&work, 40);
	const double s = work.GetScaleDim();
	double d = 12 * s;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge->GetGirdersu();
	// N > 0 keeps index -1, the centre girder, from being taken for the last one.
	if (pGir && N > 0 && pGir == pBridge->GetGirder(N - 1))
	{
		// The label of the last girder stands beyond the slab edge: past the
		// slab's overhang beyond that girder.
		d = 6 * s + std::max(0.0, pBridge->m_dWidthSlabRight);
	}
	PlaceFlangeLabel(&work, pBxStt, pBxEnd, nSide, d);
	*pDom << work;
}

// Places one label in the middle of a panel between two neighbouring candidates, moving on panel
// by panel while its text would overlap a splice. A girder without a matching flange Bx gets no
// label.
void CGeneralPlanPage::PlaceFlangeLabel(CDavaro* pDom, CPlateBasicIndex* A, CPlateBasicIndex* B, long nSide,
                                        double dLeader)
{
	CPlateGirderApp* pGir = A ? A->GetGirder() : nullptr;
	if (pGir == nullptr || B == nullptr)
		return;
	// Ranges are stations of one girder, so those left by the girder before must not count here.
	ClearTakenRange();
	{
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE, A, B, 1, 1); pBx; pBx = finder.GetBxNext(1))
		{
			CPlateSplice* pSp = pBx->GetSplice();
			if (pSp == nullptr)
				continue;
			// Half the stretch kept free, laid off to both sides of the splice. With uA = 40, uB =
			// 3, uC = 75 and uC1 = 10 it is 40 + 225 + 5 = 270.
			const double h = pSp->uA + pSp->uB * pSp->uC + pSp->uC1 / 2;
			const double t = std::min(pBx->GetStation(), B->GetStation());
			m_arrTakenRange.push_back(
			    new TakenRange{pGir->GetStationByActLength(t, -h, 0), pGir->GetStationByActLength(t, h, 0)});
		}
	}
	const uint64_t F = nSide == 1 ? BX_UPPERFLANGE : BX_LOWERFLANGE;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* Z = finder.GetBxFirst(F, A, B, 1, 1);
	if (Z == nullptr)
		return;
	CPlateBxFinder cand(pGir);
	CPlateBasicIndex* L = cand.GetBxFirst(F | BX_CROSSBEAM_VBRACING | BX_VSTIFF, Z, B, 1, 1);
	if (L == nullptr)
		return;
	CPlateBasicIndex* R = cand.GetBxNext(1);
	const CString sUpper = nSide == 1 ? "상 판" : "하 판";
	CString sLower;
	if (CSteelSection* pSec = GetStd()->GetDataManage() ? GetStd()->GetDataManage()->GetSteelSection() : nullptr)
		sLower = pSec->GetMaterialByMarkBuje(nSide == 1 ? 0 : 1);
	// The same width DrawLabelText gives the label line, so the range tested is the one the label
	// takes up.
	const double W = std::max(pDom->GetTextWidth(sUpper), pDom->GetTextWidth(sLower));

	// Without a following candidate the label starts at L.
	double c = R ? (L->GetStation() + R->GetStation()) / 2 : L->GetStation();
	// The width is a length along the girder, so it is turned into a station before it is compared
	// with the splice ranges.
	double e = pGir->GetStationByActLength(c, W, 0);
	const double c0 = c, e0 = e;
	CPlateBasicIndex* L0 = L;
	CPlateBasicIndex* pFrom = R ? R : L;
	// With candidates at 0, 5,000, 10,000 and 15,000 the label tries 2,500, then 7,500, then
	// 12,500. The search runs from pFrom, which moves up to R2 each time.
	while (IsRangeTaken(c, e))
	{
		CPlateBxFinder next(pGir);
		CPlateBasicIndex* R2 = next.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_VSTIFF, pFrom, B, 0, 0);
		if (R2 == nullptr)
		{
			// No panel is free: the label goes back to its first place and overlaps there rather
			// than being left out. L goes back too, as it gives the section angle for the dot.
			c = c0;
			e = e0;
			L = L0;
			break;
		}
		c = (R2->GetStation() + pFrom->GetStation()) / 2;
		e = pGir->GetStationByActLength(c, W, 0);
		// L has to follow c, since the dot below uses the section angle at the start of the chosen
		// panel.
		L = pFrom;
		pFrom = R2;
	}
	const CDPoint G = pGir->GetXyGirderDis(c, 0, L->GetAngleSection());
	const CDPoint T = pGir->GetXyGirderDis(c, dLeader, CDPoint(0, 1));
	{
		CDavaro mark(pDom);
		const double s = pDom->GetScaleDim();
		mark.Circle(G, 0.5 * pDom->GetArrowHeadSize() * s, 1, 0.0);
		mark.LineTo(G, T);
		*pDom << mark;
	}
	m_arrTakenRange.push_back(new TakenRange{c, e});
	CDavaro label(pDom);
	DrawLabelText(&label, T, sUpper, sLower, TRUE);
	if (CLineInfo* pLine = pGir->GetLine())
	{
		// Turns the label about the leader's end, so the leader still meets it, until the text
		// runs along the line at c. A direction of (1, 1) turns it by 45 degrees; without a line
		// it stays level.
		const CDPoint az = pLine->GetAngleAzimuth(c);
		label.Rotate(std::atan2(az.y, az.x), T.x, T.y);
	}
	*pDom << label;
}

// Expects both ranges in rising order. Ends count as inside, so ranges that just touch overlap.
BOOL CGeneralPlanPage::IsRangeTaken(double dSttSta, double dEndSta) const
{
	BOOL bTaken = FALSE;
	for (const TakenRange* p : m_arrTakenRange)
	{
		const double r1 = p->dStt, r2 = p->dEnd;
		if (r1 <= dSttSta && dSttSta <= r2)
			bTaken = TRUE;
		if (r1 <= dEndSta && dEndSta <= r2)
			bTaken = TRUE;
		// The tests above miss a taken range lying wholly within the label: for 4,000 to 4,540
		// under a label from 3,000 to 6,000 neither label end is inside, and this test finds it.
		if (dSttSta <= r1 && r1 <= dEndSta)
			bTaken = TRUE;
		if (dSttSta <= r2 && r2 <= dEndSta)
			bTaken = TRUE;
	}
	return bTaken;
}

void CGeneralPlanPage::DrawLabelText(CDavaro* pDom, CDPoint T, const CString& sUpper, const CString& sLower,
                                     BOOL bForward)
{
	const double L = std::max(pDom->GetTextWidth(sUpper), pDom->GetTextWidth(sLower));
	const double h = pDom->GetTextHeight(1);
	pDom->LineTo(T.x, T.y, T.x + (bForward ? L : -L), T.y);
	const double x = T.x + L / 2;
	pDom->SetTextAlignHorz(DAVARO_TA_CENTER);
	if (!sUpper.IsEmpty())
		pDom->TextOut(x, T.y + 0.25 * h, sUpper);
	if (!sLower.IsEmpty())
		pDom->TextOut(x, sUpper.IsEmpty() ? T.y + 0.25 * h : T.y - 1.25 * h, sLower);
}
