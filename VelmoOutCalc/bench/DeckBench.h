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
bool TimeDeckSheets(benchmark::State& state, CXLDesignFloor* pFloor, Write write,
                    const char* szTemplate = "Calcbook1.dll")
{
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	for (auto _ : state)
	{
		CXLControl xl;
		if (!OpenTemplateBook(state, xl, szTemplate))
		{
			CVelmoOutCalcXL::SetDialogState(0, TRUE);
			return false;
		}
		pFloor->m_pXL = &xl;
		write(xl);
		xl.Recalculate();
		pFloor->m_pXL = nullptr;
	}
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	return true;
}

// The nine sheets of a deck designed on its frame model, in the chapter's
// order, into their own template book.
inline bool TimeFrameModelSheets(benchmark::State& state, CXLDesignFloor* pFloor)
{
	const struct
	{
		const char* szSheet;
		void (CXLDesignFloor::*pfn)();
	} steps[] = {{"3. 바닥판 설계", &CXLDesignFloor::WriteFemDesignData},
	             {"3.3 하중산정", &CXLDesignFloor::WriteFemLoadCalc},
	             {"3.4 단면력 집계(1)", &CXLDesignFloor::WriteFemForceSummary},
	             {"3.5 프리스트레스의 손실(1)", &CXLDesignFloor::WriteFemPrestressLoss},
	             {"3.6 바닥판 슬래브 응력 검토", &CXLDesignFloor::WriteFemSlabStress},
	             {"3.7 극한하중에 대한 단면검토", &CXLDesignFloor::WriteFemUltimateCheck},
	             {"3.8 정착구 설계", &CXLDesignFloor::WriteFemAnchorageDesign},
	             {"3.9 내부 지점부 주장률 검토", &CXLDesignFloor::WriteFemSupportRebarRatio},
	             {"3.11 거더 단부 바닥판의 보강", &CXLDesignFloor::WriteFemGirderEndSlab}};
	return TimeDeckSheets(
	    state, pFloor,
	    [&](CXLControl& xl) {
		    for (const auto& s : steps)
		    {
			    xl.SetActiveSheet(s.szSheet);
			    (pFloor->*s.pfn)();
		    }
	    },
	    "Calcbook1-1.dll");
}
}  // namespace velmo_bench
