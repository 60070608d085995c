// Time of the binding-concrete step's generation (spacing tables, plan bars,
// skew and hunch bars, shapes and the bar list) on a TU bridge of 20
// girders and 3 spans (the bridge fixture widened to 20 girders 600 apart).
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/tests/TUDeckFixture.h"

#include <memory>

namespace
{
std::unique_ptr<CDataManage> MakeTwentyGirderBridge()
{
	auto pDM = std::make_unique<CDataManage>();
	velmo_test::BuildBridge(*pDM);
	CDararIzidurApp* pBridge = pDM->GetBridge();
	pBridge->MakeGirder(CRimvoDataTU::kMaxGirders);
	velmo_test::BuildGirderBx(pBridge->GetGirder(-1));
	for (long g = 0; g < CRimvoDataTU::kMaxGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pGir->m_dGirderCenter = -5700.0 + 600.0 * g;
		velmo_test::BuildGirderBx(pGir);
		velmo_test::BuildGirderSections(pGir);
	}
	velmo_test::MakeTUGirderLines(*pDM);
	pDM->GetDeckData()->m_pDB = pBridge;
	pDM->GetDeckDataTU()->m_pDB = pBridge;
	return pDM;
}

void BM_BindConcGeneration(benchmark::State& state)
{
	std::unique_ptr<CDataManage> pDM = MakeTwentyGirderBridge();
	CRimvoDataTU* pTU = pDM->GetDeckDataTU();
	for (auto _ : state)
	{
		pTU->MakeDimArr();
		pTU->MakePlanMainRebarTU();
		pTU->MakePlanSabogangRebarTU();
		pTU->MakePlanHunchRebarTU();
		pTU->MakeShapeBeryukRebarTU();
		pTU->MakeShapeStrupRebarTU();
		pTU->MakeRebarJewonTU();
		benchmark::DoNotOptimize(pTU->m_arrRebarJewonTU.GetSize());
	}
	state.counters["girders"] = static_cast<double>(pDM->GetBridge()->GetGirdersu());
	state.counters["bars"] = static_cast<double>(pTU->m_arrRebarJewonTU.GetSize());
	state.counters["planBarsG1"] = static_cast<double>(pTU->m_tvArrPlanMain[0].GetSize());
}
BENCHMARK(BM_BindConcGeneration)->Unit(benchmark::kMillisecond);
}  // namespace
