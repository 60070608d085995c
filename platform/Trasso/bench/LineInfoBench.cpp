// Speed of the alignment queries the girder geometry calls most: 100,000
// station-to-point and 100,000 point-to-station queries on a three-curve
// alignment (transitions, arcs, straights).

#include "../tests/AlignmentFixtures.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kQueries = 100000;

struct Setup
{
	CLineInfo line;
	std::vector<double> sta;
	std::vector<double> dis;
	std::vector<CDPoint> pts;

	Setup()
	{
		trasso_test::MakeThreeCurves(line);
		CString msg;
		line.SetDataIp(msg);
		const double s0 = line.GetStationBpLine();
		const double len = line.GetStationEpLine() - s0;
		for (int i = 0; i < kQueries; ++i)
		{
			sta.push_back(s0 + len * (static_cast<double>(i) + 0.5) / kQueries);
			dis.push_back(-20000.0 + 40000.0 * static_cast<double>((i * 7919) % 1000) / 1000.0);
			pts.push_back(line.GetXyLineDis(sta.back(), dis.back()));
		}
	}
};

const Setup& GetSetup()
{
	static const Setup setup;
	return setup;
}

void BM_StationToPoint(benchmark::State& state)
{
	const Setup& s = GetSetup();
	for (auto _ : state)
	{
		for (int i = 0; i < kQueries; ++i)
			benchmark::DoNotOptimize(s.line.GetXyLineDis(s.sta[i], s.dis[i]));
	}
	state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_StationToPoint)->Unit(benchmark::kMillisecond);

void BM_PointToStation(benchmark::State& state)
{
	const Setup& s = GetSetup();
	for (auto _ : state)
	{
		for (int i = 0; i < kQueries; ++i)
		{
			double sta = 0.0;
			benchmark::DoNotOptimize(s.line.GetStationMatchVerticalByXy(s.pts[i], sta));
			benchmark::DoNotOptimize(sta);
		}
	}
	state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_PointToStation)->Unit(benchmark::kMillisecond);

// Skew support lines: station of a girder line on a 60-degree line.
void BM_SkewLineStation(benchmark::State& state)
{
	const Setup& s = GetSetup();
	const CDPoint ang = trasso_test::Dir(60.0);
	for (auto _ : state)
	{
		for (int i = 0; i < kQueries; i += 10)
			benchmark::DoNotOptimize(s.line.GetStationByScInLine(s.sta[i], s.dis[i], ang, 0.0));
	}
	state.SetItemsProcessed(state.iterations() * kQueries / 10);
}
BENCHMARK(BM_SkewLineStation)->Unit(benchmark::kMillisecond);

}  // namespace
