// Time of the cross-beam detail step's defaults of every cross beam on a
// 6-girder, 5-span bridge with cross members at every support and two
// between.  Reported in milliseconds.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "VelmoData/crossmember/Section.h"

#include <benchmark/benchmark.h>

namespace crossbeam_detail_bench
{
struct SixGirderBridge
{
	SixGirderBridge() : f(30021, {30000, 35000, 35000, 35000, 30000}, 6, 0, 3)
	{
		for (long g = 0; g < f.Bridge()->GetGirdersu(); ++g)
		{
			CPlateBxFinder finder(f.Bridge()->GetGirder(g));
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
				if (CSection* pSec = p->GetSection())
					pSec->SetenDetType(CSection::SECDET_CROSSBEAM);
		}
	}
	layout_test::StepFixture<CDetCrossBeamTypeDlg> f;
};

void BM_CrossBeamDefaultsAll(benchmark::State& state)
{
	SixGirderBridge b;
	for (auto _ : state)
		b.f.pStep->SetDataDefault();
}
}  // namespace crossbeam_detail_bench

BENCHMARK(crossbeam_detail_bench::BM_CrossBeamDefaultsAll)->Unit(benchmark::kMillisecond);
