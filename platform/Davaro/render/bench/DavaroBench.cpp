// Speed of the drawing library on a large drawing: 200,000 entities (lines
// and texts), built, written as DXF and rendered to a 2000 x 1400 PNG (a new
// picture each time); and on a report figure of 1,500 entities, the same
// picture drawn again.
// Each benchmark reports entities per second.
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "testsupport/ScratchDir.h"

namespace
{
constexpr int kEntities = 200000;
// A report figure: few enough entities for the renderer to keep its picture.
constexpr int kFigureEntities = 1500;

void Build(CDavaro& d, int nEntities = kEntities)
{
	d.SetScaleDim(50.0);
	d.SetTextHeight(2.5);
	// A grid of short lines, every fourth entity a text.
	for (int i = 0; i < nEntities; ++i)
	{
		const double x = (i % 500) * 100.0, y = (i / 500) * 100.0;
		if (i % 4 == 3)
			d.TextOutA(x, y, "G1-12 교량");
		else
			d.LineTo(x, y, x + 80.0, y + 40.0);
	}
}

QGuiApplication* App()
{
	static int argc = 1;
	static char name[] = "Davaro_bench";
	static char* argv[] = {name, nullptr};
	static QGuiApplication* app = [] {
		qputenv("QT_QPA_PLATFORM", "offscreen");
		return new QGuiApplication(argc, argv);
	}();
	return app;
}

// The files of the run go to one scratch folder, removed when it ends.
std::string Temp(const char* name)
{
	static const velmo_test::ScratchDir dir("davaro-bench");
	return dir.File(std::string("drawing") + name);
}

void BM_Build(benchmark::State& st)
{
	for (auto _ : st)
	{
		CDavaro d;
		Build(d);
		benchmark::DoNotOptimize(d.GetEttCount());
	}
	st.counters["entities/s"] = benchmark::Counter(double(kEntities) * st.iterations(), benchmark::Counter::kIsRate);
}

void BM_DxfOut(benchmark::State& st)
{
	CDavaro d;
	Build(d);
	const std::string f = Temp(".dxf");
	for (auto _ : st)
		benchmark::DoNotOptimize(d.DxfOut(f.c_str()));
	std::filesystem::remove(f);
	st.counters["entities/s"] = benchmark::Counter(double(kEntities) * st.iterations(), benchmark::Counter::kIsRate);
}

// Every picture new: the background changes from one to the next, so no
// picture's bytes are taken from one before.
void BM_RenderPng(benchmark::State& st)
{
	App();
	CDavaro d;
	Build(d);
	const std::string f = Temp(".png");
	long n = 0;
	for (auto _ : st)
		benchmark::DoNotOptimize(CDavaroRenderer::RenderToFile(d, 2000, 1400, f.c_str(), 0xFFFFFF - (++n % 4096)));
	std::filesystem::remove(f);
	st.counters["entities/s"] = benchmark::Counter(double(kEntities) * st.iterations(), benchmark::Counter::kIsRate);
}

// The same figure again and again, as a report draws one figure for every
// member of a kind: drawn once before the timing, then each time its
// commands recorded and the picture's bytes taken from the first.
void BM_RenderPngAgain(benchmark::State& st)
{
	App();
	CDavaro d;
	Build(d, kFigureEntities);
	const std::string f = Temp("-again.png");
	if (!CDavaroRenderer::RenderToFile(d, 2000, 1400, f.c_str()))
	{
		st.SkipWithError("the figure was not drawn");
		return;
	}
	for (auto _ : st)
		benchmark::DoNotOptimize(CDavaroRenderer::RenderToFile(d, 2000, 1400, f.c_str()));
	std::filesystem::remove(f);
	st.counters["entities/s"] =
	    benchmark::Counter(double(kFigureEntities) * st.iterations(), benchmark::Counter::kIsRate);
}
}

BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPngAgain)->Unit(benchmark::kMillisecond);
