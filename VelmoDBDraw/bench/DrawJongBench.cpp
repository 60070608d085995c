// Time to draw girder 2 of the drawing tests' bridge as the girder detail
// sheet draws it, and the whole-bridge side view of that bridge (four
// girders, three spans) and of a wider one (six girders, five spans),
// each drawn afresh into an empty drawing on every iteration.  The
// entity count of the drawing is reported as a counter.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <benchmark/benchmark.h>

namespace draw_jong_bench
{
// The straight, square sample bridge with plates and stiffeners; the wide
// variant has six girders 3,000 apart and five spans of 20,000 (the same
// length), cross beams at the supports and mid-spans.
void MakeWideGirders(CDararIzidurApp* pBridge)
{
	constexpr long kSpans = 5, kGirders = 6;
	pBridge->m_nQtyJigan = kSpans;
	for (long j = 0; j < kSpans; ++j)
		pBridge->m_dLengthJigan[j] = 20000.0;
	for (long j = 0; j <= kSpans; ++j)
		pBridge->m_vAngJijum[j] = CDPoint(0.0, 1.0);
	pBridge->MakeGirder(kGirders);
	for (long g = -1; g < kGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (g >= 0)
			pGir->m_dGirderCenter = -7500.0 + 3000.0 * g;
		velmo_test::AddFixtureBx(pGir, 9800.0, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		long nCol = 0;
		for (long j = 0; j <= 2 * kSpans; ++j)
			velmo_test::AddFixtureBx(pGir, 10000.0 + 10000.0 * j,
			                         BX_CROSSBEAM_VBRACING | (j % 2 == 0 ? BX_JIJUM : 0), nCol++);
		for (double s : velmo_test::kFixtureSpliceSta)
			velmo_test::AddFixtureBx(pGir, s, BX_SPLICE);
		velmo_test::AddFixtureBx(pGir, 110200.0, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
		if (g < 0)
			continue;
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (long i = 0; i <= 2 * kSpans; ++i)
		{
			CSection* pSec = new CSection;
			pSec->SetenType(i % 2 == 0 ? 0 : 5);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		for (long j = 0; j <= kSpans; ++j)
			pGir->m_dHeightOnJijum[j] = 2000.0;
		pGir->SetPOSAndEachPointer();
	}
	for (long g = 0; g < kGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
}

void MakeBridge(CDataManage& dm, bool bWide)
{
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	if (bWide)
		MakeWideGirders(pBridge);
	pBridge->m_dSlab[5] = velmo_test::kPlanPavement;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		velmo_test::AddPlanPlates(pGir);
		velmo_test::AddPlanVStiffs(pGir);
		pGir->SetPOSAndEachPointer();
	}
}

void DrawDetail(CDataManage& dm, CDavaro& dom)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* a = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* b = finder.GetBxLast(BX_END_GIRDER);
	CVelmoDrawJong draw(&dm);
	draw.DrawGirderLineBx(&dom, a, b, 2, 0.0, 1.0, 1.0, FALSE);
	draw.DrawInOutGateBx(&dom, a, b, TRUE, 0, 1.0, 1.0);
	draw.DrawFieldSpliceHatchJong(&dom, a, b, 0, FALSE, TRUE, 1.0, 1.0, TRUE, -1);
	draw.DrawHStiffBx(&dom, a, b, 2, -1, FALSE);
	draw.DrawVStiffBx(&dom, a, b, 2, -1, FALSE);
	draw.DrawJiJumVStiffBx(&dom, a, b, 2, -1, FALSE);
	draw.DrawJackUpBx(&dom, a, b, 2, -1, FALSE);
	draw.DrawVStiffBxJewon(&dom, a, b, 0, FALSE);
	draw.DrawShoeMarkBx(&dom, a, b, dom.GetScaleDim(), FALSE, 1.0, FALSE);
	draw.DrawStudBx(&dom, a, b, 0);
	draw.DrawFactJongBx(&dom, a, b, TRUE, FALSE, TRUE);
	draw.DrawHGuessetBx(&dom, a, b);
	draw.DrawCrossBeamBrkFlangeBx(&dom, a, b);
}

void BM_JongDetailGirder(benchmark::State& state)
{
	CDataManage dm;
	MakeBridge(dm, false);
	long n = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		DrawDetail(dm, dom);
		n = dom.GetEttCount();
		benchmark::DoNotOptimize(n);
	}
	state.counters["entities"] = static_cast<double>(n);
}
BENCHMARK(BM_JongDetailGirder)->Unit(benchmark::kMillisecond);

void BM_JongGirderTotal(benchmark::State& state)
{
	CDataManage dm;
	MakeBridge(dm, state.range(0) != 0);
	long n = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		CVelmoDrawJong(&dm).DrawJongGirderTotal(&dom);
		n = dom.GetEttCount();
		benchmark::DoNotOptimize(n);
	}
	state.counters["entities"] = static_cast<double>(n);
}
BENCHMARK(BM_JongGirderTotal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace draw_jong_bench
