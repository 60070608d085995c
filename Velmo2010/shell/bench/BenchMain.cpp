// The benchmark program's main: Google Benchmark's own main, and after the
// benchmarks the sample shown in the main window is closed while the Qt
// application still lives (see shown_sample_bench::CloseShown).  Defined
// here, it takes the place of the main of the benchmark_main library.
#include "Velmo2010/shell/bench/ShownSampleBench.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	shown_sample_bench::CloseShown();
	benchmark::Shutdown();
	return 0;
}
