// Time of the prestressed deck's checks for the three slab portions (losses
// and stresses from the cantilever model, both ultimate-strength checks)
// with the end slab and the anchorage zone, on the plate-girder sample
// bridge with its cantilever model solved through the MIDAS path.
// Reported in milliseconds per run.
#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace slab_prestress_bench
{
// Puts the bridge and calculation records into the prestressed-deck state; it runs before the
// cantilever model is made, so the model and the checks start from the same values.
void SetPrestress(CDataManage& dm)
{
	dm.GetBridge()->m_nDeckReport = 1;
	dm.GetBridge()->m_dSlab[0] = dm.GetBridge()->m_dSlab[2] = 200.0;
	dm.GetBridge()->SetTendonHeightLeft(150.0);
	dm.GetBridge()->SetTendonHeightRight(150.0);
	CCalcData* p = dm.GetCalcData();
	p->m_dTendonCTC = 600.0;
	p->m_dEc = p->m_dEci = 26000.0;
	_CALC_TENDON& t = p->m_Tendon;
	t.m_dSheathB = 190.0;
	t.m_dSheathH = 70.0;
	t.m_nStrandsPerSet = 3;
	t.m_dArea = 98.71;
	t.m_dEp = 200000.0;
	t.m_dFpu = 1894.44;
	t.m_dFpy = 1610.78;
	t.m_dWobble = 0.005;
	t.m_dCurvature = 0.25;
	t.m_dAnchorSet = 6.0;
	t.m_dHumidity = 70.0;
	t.m_sJackMaxStr = "0.90 fpy";
}

// Modelling, the solve and reading back happen once before the loop, so the reported time covers
// only the checks.
void BM_SlabPrestressChecks(benchmark::State& state)
{
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	velmo_test::GivePlates(dm);
	SetPrestress(dm);
	CVelmoCalcStd calc(&dm);
	CFemCantileverCalc deck(&dm, &calc);
	if (!deck.MakeCantileverModeling(0))
	{
		state.SkipWithError("no cantilever model");
		return;
	}
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	namespace fs = std::filesystem;
	const fs::path dir = fs::temp_directory_path() / "velmo-slab-prestress-bench";
	fs::create_directories(dir);
	CString szOut = (dir / "deck01.ANL").string().c_str(), szError;
	// The steps short-circuit: write the input, run the solver, then load its output into the same
	// model the checks later reach through calc. A failed step skips the rest and leaves bSolved
	// false.
	const bool bSolved = pFEM->SaveAsMidas((dir / "deck.mct").string().c_str()) &&
	                     CSolverDriver::RunModel(*pFEM, szOut, szError) && CLoadMidasOutput(pFEM).LoadData(szOut);
	// Cleanup comes before the bSolved test so that both outcomes remove the directory; with the
	// error_code overload a failed removal is not thrown and does not stop the benchmark.
	std::error_code ec;
	fs::remove_all(dir, ec);
	if (!bSolved)
	{
		state.SkipWithError("cantilever model not solved");
		return;
	}
	CCalcFloor floor(&dm);
	for (auto _ : state)
	{
		for (long n = 0; n < 3; ++n)
		{
			// Fresh maps for each portion keep the keys of one portion out of the next; building
			// them is part of the measured time.
			CCalcFloor::DeckMap loss, check, ult, load;
			floor.CalcPreStressLoss(&calc, loss, n);
			floor.CalcPreStressCheck(&calc, check, n);
			floor.CalcCantileverUltimateLoadCheck(&calc, ult, n);
			floor.SetCantileverUltimateLoad(n, load);
		}
		CCalcFloor::DeckMap fixed, joint;
		floor.CalcCantileverFixedCheck(fixed);
		floor.DesignExpansionJointUltimateLoad(joint);
		floor.SetAnchorageRebar();
		benchmark::DoNotOptimize(fixed);
	}
}
// The fixed count replaces the library's own choice of iterations, so the reported time is the
// mean of 100 passes.
BENCHMARK(BM_SlabPrestressChecks)->Unit(benchmark::kMillisecond)->Iterations(100);
}  // namespace slab_prestress_bench
