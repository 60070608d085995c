// Time of a whole bar layout pass (spacing runs, distribution cycles, main
// cycles of sections 0 to 4 with hand-made shapes, main-bar spacing tables,
// plan bars) on a skewed, haunched bridge of six girders and five spans:
// the sample girder bridge turned to 60 degrees, widened to six girders
// 3,000 apart over five spans of 20,000 on a curved alignment (R 300 m),
// with slab haunches 50 high.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>

namespace rimvo_layout_bench
{
constexpr long kLayoutSpans = 5, kLayoutGirders = 6;

void MakeLayoutBenchBridge(CDataManage& dm)
{
	velmo_test::MakeSampleGirderBridge(dm, 60.0);
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, 0.0));
	pLine->SetRadiusIp(0, 300000.0);
	pLine->SetXyEp(CDPoint(60000.0 + 140000.0 * std::cos(0.3), 140000.0 * std::sin(0.3)));
	CString sMsg;
	pLine->SetDataIp(sMsg);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_nQtyJigan = kLayoutSpans;
	const CDPoint skew(std::cos(60.0 * 3.14159265358979323846 / 180.0), std::sin(60.0 * 3.14159265358979323846 / 180.0));
	for (long j = 0; j < kLayoutSpans; ++j)
		pBridge->m_dLengthJigan[j] = 20000.0;
	for (long j = 0; j <= kLayoutSpans; ++j)
		pBridge->m_vAngJijum[j] = skew;
	pBridge->MakeGirder(kLayoutGirders);
	for (long g = -1; g < kLayoutGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (g >= 0)
			pGir->m_dGirderCenter = -7500.0 + 3000.0 * g;
		velmo_test::AddFixtureBx(pGir, 9800.0, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		long nCol = 0;
		for (long j = 0; j <= 2 * kLayoutSpans; ++j)
			velmo_test::AddFixtureBx(pGir, 10000.0 + 10000.0 * j,
			                         BX_CROSSBEAM_VBRACING | (j % 2 == 0 ? BX_JIJUM : 0), nCol++);
		velmo_test::AddFixtureBx(pGir, 110200.0, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
		if (g < 0)
			continue;
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (long i = 0; i <= 2 * kLayoutSpans; ++i)
		{
			CSection* pSec = new CSection;
			pSec->SetenType(i % 2 == 0 ? 0 : 5);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		for (long j = 0; j <= kLayoutSpans; ++j)
			pGir->m_dHeightOnJijum[j] = 2000.0;
		pGir->SetPOSAndEachPointer();
	}
	for (long g = 0; g < kLayoutGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
}

void RunLayoutPass(CRimvoData& d)
{
	d.MakeDimArrAtDanbu();
	d.MakeDimArrAtCenterStrength();
	d.MakeDimArrAtJijum();
	d.MakeCycleBeryukRebar(CDoubleArray(), CDoubleArray());
	for (long nSection = SECTION_DAN; nSection <= SECTION_PIER; ++nSection)
	{
		d.MakeCycleMainRebar(nSection);
		d.RemoveRebarShapeBySection(nSection);
		const double dL = d.GetSideBarDistFromCenterGir(nSection, TRUE);
		const double dR = d.GetSideBarDistFromCenterGir(nSection, FALSE);
		for (long c = 0; c < d.GetRebarCycleSuBySection(nSection); ++c)
			d.AddRebarShapeArrAtSection(nSection, velmo_test::MakeMainSectionShapes(dL, dR, 19.0, 16.0));
	}
	d.CalcCTCMainRebar();
	d.CalcCTCSinchukRebar();
	d.MakePlanMainRebar();
}

void BM_BarLayoutPass(benchmark::State& state)
{
	CDataManage dm;
	MakeLayoutBenchBridge(dm);
	dm.GetBridge()->m_dSlab[3] = 50.0;
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	velmo_test::SetDeckBarInputs(*pDeck);
	pDeck->m_dLengthDanbuStt = pDeck->m_dLengthDanbuEnd = 1500.0;
	pDeck->m_dLengthMainCantExt = 600.0;
	pDeck->m_dWidthBeryukRangeAdd = 1000.0;
	pDeck->m_dWidthGirderRange = 1000.0;
	pDeck->m_dOption5 = 200.0;
	pDeck->m_nTypeRemainDim = 2;
	pDeck->m_nOptionJujangRebar = 0;
	pDeck->m_dDiaSabogang[0] = pDeck->m_dDiaSabogang[1] = 16.0;
	for (auto _ : state)
	{
		RunLayoutPass(*pDeck);
		benchmark::DoNotOptimize(pDeck->GetMainRebarArr(TRUE, 0)->size());
	}
	state.counters["plan bars"] = static_cast<double>(pDeck->GetMainRebarArr(TRUE, 0)->size());
}
BENCHMARK(BM_BarLayoutPass)->Unit(benchmark::kMillisecond);
}  // namespace rimvo_layout_bench
