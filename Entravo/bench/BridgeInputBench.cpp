// Time of Apply in the bridge steps (start and length, cross section, spans,
// support angles) and of storing and reading the input part of a project,
// on the 3-span, 4-girder sample bridge.  Reported in milliseconds.
#include "Entravo/bench/StepBench.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <mfc/Archive.h>
#include <mfc/File.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bridge_input_bench
{
// The sample bridge with its steps marked as visited, so that opening a
// step shows the bridge instead of the step's defaults.
struct SampleProject : entravo_bench::StepProject
{
	SampleProject()
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		for (UINT n = 30000; n <= 30005; ++n)
			if (CGeneralBaseDlg* pDlg = std.GetDlgOfMenuID(n))
				pDlg->SetUsedFlag(TRUE);
	}
};

void BM_ApplyStep(benchmark::State& state)
{
	const UINT nStep = static_cast<UINT>(state.range(0));
	// A question or warning of a step is answered at once.
	const entravo_bench::QuietMessages quiet;
	SampleProject p;
	CGeneralBaseDlg* pDlg = entravo_bench::OpenStep(state, p, nStep);
	if (pDlg == nullptr)
		return;
	for (auto _ : state)
		pDlg->OnButtonApply();
	state.counters["girders"] = (double)p.data.GetBridge()->GetGirdersu();
}
BENCHMARK(BM_ApplyStep)->Arg(30002)->Arg(30003)->Arg(30004)->Arg(30005)->Unit(benchmark::kMillisecond);

void BM_SaveInputPart(benchmark::State& state)
{
	SampleProject p;
	size_t nBytes = 0;
	for (auto _ : state)
	{
		CMemFile file;
		CArchive ar(&file, CArchive::store);
		p.std.Serialize(ar);
		ar.Close();
		nBytes = file.GetBufferCopy().size();
		benchmark::DoNotOptimize(nBytes);
	}
	state.counters["bytes"] = (double)nBytes;
}
BENCHMARK(BM_SaveInputPart)->Unit(benchmark::kMillisecond);

void BM_LoadInputPart(benchmark::State& state)
{
	SampleProject p;
	std::vector<BYTE> bytes;
	{
		CMemFile file;
		CArchive ar(&file, CArchive::store);
		p.std.Serialize(ar);
		ar.Close();
		bytes = file.GetBufferCopy();
	}
	for (auto _ : state)
	{
		CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
		CArchive ar(&file, CArchive::load);
		p.std.Serialize(ar);
		ar.Close();
	}
	state.counters["bytes"] = (double)bytes.size();
}
BENCHMARK(BM_LoadInputPart)->Unit(benchmark::kMillisecond);
} // namespace bridge_input_bench
