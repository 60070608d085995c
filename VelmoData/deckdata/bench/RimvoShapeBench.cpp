// Time of the bar shapes (main bars of every section, distribution bars of
// every base position) and of the skew-end plan bars on a skewed, haunched
// bridge of six girders and five spans: the sample girder bridge turned to
// 60 degrees, widened to six girders 3,000 apart over five spans of
// 20,000, on an alignment with one circular curve of R 300 m, with a slab
// haunch of 50.  The cycles are filled by hand, as the cycle step leaves
// them.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>
#include <vector>

namespace rimvo_shape_bench
{
constexpr long kSpans = 5, kGirders = 6;

void MakeShapeBenchBridge(CDataManage& dm)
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

CDoubleArray BenchValues(const std::vector<double>& v)
{
	CDoubleArray a;
	for (double d : v)
		a.Add(d);
	return a;
}

std::vector<double> BenchBarLengths(double dLen, long nSpans)
{
	std::vector<double> out{2000.0};
	double at = 2000.0;
	for (long k = 1; k < nSpans; ++k)
	{
		const double s = dLen * k / nSpans;
		out.push_back(s - 1500.0 - at);
		out.push_back(1500.0);
		out.push_back(1500.0);
		at = s + 1500.0;
	}
	out.push_back(dLen - 2500.0 - at);
	out.push_back(2500.0);
	return out;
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
			cy.m_dArrJointUp = BenchValues(BenchBarLengths(gu.GetAt(gu.GetSize() - 1).x - gu.GetAt(0).x, kSpans));
			cy.m_dArrJointDn = BenchValues(BenchBarLengths(gd.GetAt(gd.GetSize() - 1).x - gd.GetAt(0).x, kSpans));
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
	MakeShapeBenchBridge(dm);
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
