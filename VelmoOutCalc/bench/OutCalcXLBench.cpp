// The writer base on one sheet: 100,000 named number writes, then 100,000
// name look-ups.  A long report writes and references this many cells.
#include <benchmark/benchmark.h>

#include "VelmoOutCalc/report/OutCalcXL.h"

#include <Tabwerk/XLControl.h>

#include <string>
#include <vector>

namespace outcalcxl_bench
{

constexpr long kCells = 100000;
const char* const kCols[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

// Ten columns per row, each cell named "v<n>".
void FillNamedNumbers(CXLControl& xl, CVelmoOutCalcXL& cell, const std::vector<CString>& names)
{
	long nRow = 1;
	for (long i = 0; i < kCells; ++i)
	{
		const char* col = kCols[i % 10];
		long nAt = nRow;
		cell.SetXLNumber(&xl, i * 0.25, &nAt, col, col, 0, 0, 9, 0, 2, names[i], 3);
		if (i % 10 == 9)
			++nRow;
	}
}

std::vector<CString> MakeNames()
{
	std::vector<CString> names;
	names.reserve(kCells);
	for (long i = 0; i < kCells; ++i)
		names.emplace_back(("v" + std::to_string(i)).c_str());
	return names;
}

void BM_SetXLNumberNamed(benchmark::State& state)
{
	const std::vector<CString> names = MakeNames();
	for (auto _ : state)
	{
		state.PauseTiming();
		CXLControl xl(0);
		xl.NewXL();
		xl.SetActiveSheet("Sheet1");
		CVelmoOutCalcXL cell;
		state.ResumeTiming();
		FillNamedNumbers(xl, cell, names);
		benchmark::DoNotOptimize(cell.m_mapCell.GetCount());
	}
	state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_SetXLNumberNamed)->Unit(benchmark::kMillisecond);

void BM_GetCellRef(benchmark::State& state)
{
	const std::vector<CString> names = MakeNames();
	CXLControl xl(0);
	xl.NewXL();
	xl.SetActiveSheet("Sheet1");
	CVelmoOutCalcXL cell;
	FillNamedNumbers(xl, cell, names);
	for (auto _ : state)
	{
		size_t nChars = 0;
		for (long i = 0; i < kCells; ++i)
			nChars += cell.GetCellRef(names[(i * 7919) % kCells]).GetLength();
		benchmark::DoNotOptimize(nChars);
	}
	state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_GetCellRef)->Unit(benchmark::kMillisecond);

} // namespace outcalcxl_bench
