// Time of the bar shapes (main bars of every section, distribution bars of
// every base position) and of the skew-end plan bars on a skewed, haunched
// bridge of six girders and five spans: the sample girder bridge turned to
// 60 degrees, widened to six girders 3,000 apart over five spans of
// 20,000, on an alignment with one circular curve of R 300 m, with a slab
// haunch of 50.  The cycles are filled by hand, as the cycle step leaves
// them.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

#include <cmath>
#include <vector>

namespace rimvo_shape_bench
{
CDoubleArray BenchValues(const std::vector<double>& v)
{
	CDoubleArray a;
	for (double d : v)
		a.Add(d);
	return a;
}

void FillBenchInputs(CRimvoData* d)
{
	for (int s = 0; s < 3; ++s)
	{
		for (int row = 0; row < 12; ++row)
			d->m_dDiaRebar[row][s] = row % 6 < 4 ? 19.0 : 13.0;
		for (int row = 0; row < 10; ++row)
			d->m_dCTCRebar[row][s] = 125.0;
		d->m_dDiaBeryukJijum[0][s] = d->m_dDiaBeryukJijum[1][s] = 16.0;
	}
	for (long sec = SECTION_DAN; sec <= SECTION_PIER; ++sec)
		for (long c = 0; c < 2; ++c)
		{
			_REBAR_CYCLE cy;
			cy.m_dArrJointUp = BenchValues({3000.0 + 600.0 * c, 4000.0, 4000.0});
			cy.m_dArrValue1 = BenchValues({19.0, 19.0, 19.0, 19.0});
			cy.m_dArrValue3 = BenchValues({1.0, 1.0, 1.0, 1.0});
			cy.m_dArrJointDn = BenchValues({5000.0 + 600.0 * c, 5000.0});
			cy.m_dArrValue2 = BenchValues({16.0, 16.0, 16.0});
			cy.m_dArrValue4 = BenchValues({1.0, 1.0, 1.0});
			d->AddRebarCycleBySection(sec, cy);
		}
	for (long pos = JONGBASEPOS_SLABCENTER; pos <= JONGBASEPOS_ONCB; ++pos)
	{
		const CDPointArray gu = d->GetXyArrGuideLineForBeryukRebar(pos, TRUE);
		const CDPointArray gd = d->GetXyArrGuideLineForBeryukRebar(pos, FALSE);
		if (gu.GetSize() < 2 || gd.GetSize() < 2)
			continue;
		for (long c = 0; c < 3; ++c)
		{
			_REBAR_CYCLE cy;
			cy.m_dArrJointUp =
			    velmo_test::BeryukCycleLengths(gu.GetAt(gu.GetSize() - 1).x - gu.GetAt(0).x, velmo_bench::kDeckBenchSpans);
			cy.m_dArrJointDn =
			    velmo_test::BeryukCycleLengths(gd.GetAt(gd.GetSize() - 1).x - gd.GetAt(0).x, velmo_bench::kDeckBenchSpans);
			d->AddRebarCycleByJongBasePos(pos, cy);
		}
	}
	for (CDPointArray& a : d->m_arrCTCMainRebarSkew)
		a.Add(CDPoint(20.0, 125.0));
	for (CDPointArray& a : d->m_arrCTCSabogang)
		a.Add(CDPoint(20.0, 150.0));
}

void BM_ShapesAndSkewEndBars(benchmark::State& state)
{
	CDataManage dm;
	velmo_bench::MakeWideSkewedCurvedBridge(dm);
	dm.GetBridge()->m_dSlab[3] = 50.0;
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	FillBenchInputs(pDeck);
	for (auto _ : state)
	{
		for (long sec = SECTION_DAN; sec <= SECTION_PIER; ++sec)
			pDeck->MakeShapeMainRebar(sec);
		pDeck->MakeShapeBeryukRebar();
		pDeck->MakePlanMainRebarSkew();
		pDeck->MakePlanSabogang();
		benchmark::DoNotOptimize(pDeck->m_arrRebarPlanSabogang[0][0][0].size());
	}
	state.counters["skew bars"] = static_cast<double>(pDeck->m_arrRebarPlanSabogang[0][0][0].size() +
	                                                  pDeck->m_arrRebarPlanSkew[0][0][0].size());
}
BENCHMARK(BM_ShapesAndSkewEndBars)->Unit(benchmark::kMillisecond);
}  // namespace rimvo_shape_bench
