// The stud chapter "8. 전단연결재" of the Calcbook8 book on a 6-girder, 5-span
// bridge with its frame models (results zero where no solver ran): the six
// sub-chapters written into the template sheet of Calcbook8.
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

#include "VelmoCalc/tests/CalcFixture.h"

#include <QApplication>
#include <Tabwerk/XLControl.h>
#include <VelmoData/girder/PlateSangSeDo.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace stud_chapter_bench
{
constexpr long kGirders = 6, kSpans = 5;

struct Bridge : velmo_bench::ReportBridge
{
	Bridge()
	{
		velmo_bench::MakeEvenSpanBridge(dm, kGirders, kSpans);
		velmo_test::GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		if (!velmo_bench::MakeFrameResults(dm, *calc))
			return;
		for (long g = -1; g < kGirders; ++g)
		{
			CPlateSangSeDo* pS = dm.GetBridge()->GetGirder(g)->GetSangse();
			pS->m_dStud[0] = 22.0;
			pS->m_dStud[1] = 140.0;
			pS->m_dStud[2] = 10.0;
			pS->m_nStudCount = 3;
			pS->m_dStudSpace[0] = pS->m_dStudSpace[1] = 100.0;
		}
		MakeReport();
	}
};

void BM_StudChapterOnZeroForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no bridge");
		return;
	}
	CXLDesignStud* pStud = b.report->GetDesignStud();
	for (auto _ : state)
	{
		CXLControl xl;
		if (!velmo_bench::OpenTemplateBook(state, xl, "Calcbook8.dll", "8. 전단연결재"))
			return;
		pStud->m_pXL = &xl;
		pStud->WriteStudDesign();
		state.counters["rows"] = (double)pStud->m_nRow;
	}
	pStud->m_pXL = nullptr;
}
BENCHMARK(BM_StudChapterOnZeroForces)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace stud_chapter_bench
