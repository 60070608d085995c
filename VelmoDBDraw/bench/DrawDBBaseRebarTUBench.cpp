// Time of the TU deck plan: every girder of a 6-girder TU bridge drawn with
// its main, skew, haunch and distribution bars, its rows, face division
// line and marks (the mark lists rebuilt on every call).
#include <benchmark/benchmark.h>

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"

#include <Davaro/Davaro.h>

#include <memory>

namespace
{
// The bridge and the timed loop share this count. The girder offsets below are centred about zero
// for six girders only, so another count shifts the bridge sideways.
constexpr long kTUBenchGirders = 6;

std::unique_ptr<CDataManage> MakeSixGirderTUBridge()
{
	auto pDM = std::make_unique<CDataManage>();
	velmo_test::BuildBridge(*pDM);
	CDararIzidurApp* pBridge = pDM->GetBridge();
	pBridge->MakeGirder(kTUBenchGirders);
	// Index -1 is a girder outside the 0 to 5 loop, so its Bx are built separately.
	velmo_test::BuildGirderBx(pBridge->GetGirder(-1));
	for (long g = 0; g < kTUBenchGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// Girder 0 lies at -7500, girder 5 at -7500 + 3000 * 5 = 7500.
		pGir->m_dGirderCenter = -7500.0 + 3000.0 * g;
		velmo_test::BuildGirderBx(pGir);
		velmo_test::BuildGirderSections(pGir);
	}
	velmo_test::MakeTUGirderLines(*pDM);
	pDM->GetDeckData()->m_pDB = pBridge;
	CRimvoDataTU* pTU = pDM->GetDeckDataTU();
	pTU->m_pDB = pBridge;
	// The bar layout is generated once here, outside the timed loop, so the benchmark measures
	// drawing alone.
	pTU->MakeDimArr();
	pTU->MakePlanMainRebarTU();
	pTU->MakePlanSabogangRebarTU();
	pTU->MakePlanHunchRebarTU();
	pTU->MakeShapeBeryukRebarTU();
	pTU->MakeShapeStrupRebarTU();
	pTU->MakeRebarJewonTU();
	return pDM;
}

void BM_TUPlanEveryGirderWithMarks(benchmark::State& state)
{
	std::unique_ptr<CDataManage> pDM = MakeSixGirderTUBridge();
	// The drawer works on the bridge owned by pDM, which is declared first and so outlives it.
	CDrawDBBaseRebarTU draw(pDM.get());
	long nEntities = 0;
	for (auto _ : state)
	{
		// A new page per iteration keeps the entity count that of one pass instead of a growing
		// sum.
		CDavaro page;
		page.SetScaleDim(50.0);
		for (long g = 0; g < kTUBenchGirders; ++g)
		{
			draw.DrawMainRebarTUAtPlan(&page, g);
			draw.DrawSabogangRebarTUAtPlan(&page, g);
			draw.DrawHunchRebarTUAtPlan(&page, g);
			draw.DrawBeryukRebarAtPlan(&page, g);
			draw.DimMainRebarTUAtPlan(&page, g, 0);
			draw.DimSabogangRebarTUAtPlan(&page, g, 0);
		}
		nEntities = page.GetEttCount();
		benchmark::DoNotOptimize(nEntities);
	}
	state.counters["girders"] = static_cast<double>(kTUBenchGirders);
	state.counters["entities"] = static_cast<double>(nEntities);
}
BENCHMARK(BM_TUPlanEveryGirderWithMarks)->Unit(benchmark::kMillisecond);
}  // namespace
