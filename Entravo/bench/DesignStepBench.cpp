// Time of entering the design basics step (30001) for the first time (the
// tree and the pages built, every default, every fill) followed by Apply,
// on the 3-span 4-girder turnover-girder bridge (21 pages) and on its
// plate-girder form (18 pages); and of saving and opening a design
// settings file of the same model.  Reported in milliseconds.
#include "Entravo/bench/StepBench.h"
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/design/DesignPageDlg.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace design_step_bench
{
struct DesignProject
{
	explicit DesignProject(bool bPlateGirder)
	{
		EntravoApp();
		if (bPlateGirder)
			velmo_test::MakeSampleGirderBridge(data, 90.0);
		else
			velmo_test::BuildBridge(data);
	}
	CDesignPageDlg* Step() { return static_cast<CDesignPageDlg*>(std.GetDlgOfMenuID(30001)); }
	CDataManage data;
	CGeneralBaseStd std{&data, nullptr};
};

void BM_EnterDesignStepAndApply(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	DesignProject p(state.range(0) == 0);
	CDesignPageDlg* pDlg = p.Step();
	for (auto _ : state)
	{
		pDlg->SetUsedFlag(FALSE);
		pDlg->CreateWindow(nullptr);
		pDlg->OnButtonApply();
		state.PauseTiming();
		state.counters["pages"] = (double)pDlg->GetPageCount();
		pDlg->DestroyWindow();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_EnterDesignStepAndApply)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpenSettingsFile(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	DesignProject p(false);
	CDesignPageDlg* pDlg = p.Step();
	pDlg->CreateWindow(nullptr);
	const velmo_test::ScratchDir dir("design-bench");
	const CString sPath = dir.File("bench.pdt").c_str();
	AfxFileDialogHandler old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return sPath; });
	for (auto _ : state)
	{
		pDlg->OnButtonSaveopt();
		pDlg->OnButtonOpenopt();
	}
	AfxSetFileDialogHandler(old);
	pDlg->DestroyWindow();
}
BENCHMARK(BM_SaveAndOpenSettingsFile)->Unit(benchmark::kMillisecond);
}  // namespace design_step_bench
