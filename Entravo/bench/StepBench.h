// What the step benchmarks share: a project of the program's steps (the
// data, its calculation, the step manager and the stand-in frame that shows
// one step at a time) and the opening of one step.
#pragma once

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfc/AfxMessage.h>

#include <benchmark/benchmark.h>

namespace entravo_bench
{
// Messages answered OK for as long as a benchmark runs, and shown again on
// every way out of it: a step's questions would otherwise wait for a person.
struct QuietMessages
{
	QuietMessages() { AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; }); }
	~QuietMessages() { AfxSetMessageBoxHandler(nullptr); }
	QuietMessages(const QuietMessages&) = delete;
	QuietMessages& operator=(const QuietMessages&) = delete;
};

// An empty project; a benchmark's own project gives it its bridge.
struct StepProject
{
	StepProject() { EntravoApp(); }
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
};

// Step nStep shown as the frame shows it, and its dialog; nullptr, the
// benchmark stopped with "the step has no window", where it gets none.
inline CGeneralBaseDlg* OpenStep(benchmark::State& state, StepProject& p, UINT nStep)
{
	p.frame.Show(nStep);
	CGeneralBaseDlg* pDlg = p.std.GetCurruntDlg();
	if (pDlg == nullptr || pDlg->GetWindow() == nullptr)
	{
		state.SkipWithError("the step has no window");
		return nullptr;
	}
	return pDlg;
}
}  // namespace entravo_bench
