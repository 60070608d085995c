// The round shared by the deck chapter benchmarks: each round the template
// book opened afresh, the chapter's writers run into it and the book
// computed, the sheets as a person reads them (without the figures' pictures).
#pragma once

#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

#include <Tabwerk/XLControl.h>

#include <benchmark/benchmark.h>

namespace velmo_bench
{
// write(xl) runs the writers of one round; false where the template book is
// missing (the benchmark is then stopped with "no template").
template <class Write>
bool TimeDeckSheets(benchmark::State& state, CXLDesignFloor* pFloor, Write write)
{
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	for (auto _ : state)
	{
		CXLControl xl;
		if (!OpenTemplateBook(state, xl, "Calcbook1.dll"))
			return false;
		pFloor->m_pXL = &xl;
		write(xl);
		xl.Recalculate();
		pFloor->m_pXL = nullptr;
	}
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	return true;
}
}  // namespace velmo_bench
