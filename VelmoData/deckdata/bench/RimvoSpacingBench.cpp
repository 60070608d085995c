// Time of the main-bar, skew-zone and skew reinforcing-bar spacing tables
// on a curved, skewed bridge of six girders and five spans: the sample
// girder bridge turned to 60 degrees, widened to six girders 3,000 apart
// over five spans of 20,000, on an alignment with one circular curve of
// R 300 m over the bridge.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>

namespace
{
constexpr long kSpans = 5, kGirders = 6;

void MakeWideSkewedCurvedBridge(CDataManage& dm)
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
	pBridge->m_nQtyJigan = kSpans;
	const CDPoint skew(std::cos(60.0 * 3.14159265358979323846 / 180.0), std::sin(60.0 * 3.14159265358979323846 / 180.0));
	for (long j = 0; j < kSpans; ++j)
		pBridge->m_dLengthJigan[j] = 20000.0;
	for (long j = 0; j <= kSpans; ++j)
		pBridge->m_vAngJijum[j] = skew;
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

void SetSpacingInputs(CRimvoData* pDeck)
{
	pDeck->m_dCTCRebar[0][0] = 250.0;
	pDeck->m_dCTCRebar[2][0] = 125.0;
	pDeck->m_dCTCRebar[2][2] = 125.0;
	pDeck->m_dCTCRebar[6][2] = 250.0;
	pDeck->m_dLengthDanbuStt = pDeck->m_dLengthDanbuEnd = 1500.0;
	pDeck->m_dSkewValue[0] = pDeck->m_dSkewValue[2] = 2500.0;
	pDeck->m_dSkewValue[1] = pDeck->m_dSkewValue[3] = 3000.0;
	pDeck->m_nTypeCTCMainRebar = 1;
}

template <class Calc>
void RunSpacing(benchmark::State& state, Calc calc)
{
	CDataManage dm;
	MakeWideSkewedCurvedBridge(dm);
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	SetSpacingInputs(pDeck);
	for (auto _ : state)
	{
		calc(pDeck);
		benchmark::DoNotOptimize(pDeck->m_arrCTCMainRebar[0].GetSize());
	}
	state.counters["main pairs"] = static_cast<double>(pDeck->m_arrCTCMainRebar[0].GetSize());
}

void BM_CalcCTCMainRebar(benchmark::State& state)
{
	RunSpacing(state, [](CRimvoData* p) { p->CalcCTCMainRebar(); });
}
BENCHMARK(BM_CalcCTCMainRebar)->Unit(benchmark::kMillisecond);

void BM_CalcCTCMainRebarAtSkew(benchmark::State& state)
{
	RunSpacing(state, [](CRimvoData* p) { p->CalcCTCMainRebarAtSkew(); });
}
BENCHMARK(BM_CalcCTCMainRebarAtSkew)->Unit(benchmark::kMillisecond);

void BM_CalcCTCSabogangRebar(benchmark::State& state)
{
	RunSpacing(state, [](CRimvoData* p) { p->CalcCTCSabogangRebar(); });
}
BENCHMARK(BM_CalcCTCSabogangRebar)->Unit(benchmark::kMillisecond);
}  // namespace
