// Time of "모든 수직브레이싱 기본값" (the defaults and gusset outlines of every
// vertical bracing) on a 3-span 4-girder bridge and on a 6-girder 5-span
// bridge, with bracings at every support and two between.  Milliseconds.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/detail/DetVBracingTypeDlg.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace vbracing_detail_bench
{
struct BracedBridge
{
	BracedBridge(std::vector<double> spans, long nGirders) : f(30000, spans, nGirders, 0, 0)
	{
		CDararIzidurApp* b = f.Bridge();
		layout_test::AddCrossMembersEvenly(b, 3);
		for (long g = -1; g < b->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = b->GetGirder(g);
			CPlateBxFinder finder(pGir);
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
			{
				CSection* pSec = p->GetSection();
				if (pSec == nullptr)
					continue;
				const bool bEnd = std::fabs(p->GetStation() - pGir->GetStationOnJijum(0)) < 1.0 ||
				                  std::fabs(p->GetStation() - pGir->GetStationOnJijum(b->m_nQtyJigan)) < 1.0;
				pSec->SetenType(bEnd ? CSection::SECTION_A : CSection::SECTION_B);
				pSec->SetenDetType(CSection::SECDET_VBRACING);
				if (CVBracing* v = pSec->GetVBracing())
					v->SetType(bEnd ? 1 : 0);
			}
			pGir->SetPOSAndEachPointer();
		}
		pStep = f.w.m_pStd->GetDetVBracingTypeDlg();
	}
	// Opened on the first step: the bracing step is driven directly.
	layout_test::StepFixture<CDetVBracingTypeDlg> f;
	CDetVBracingTypeDlg* pStep = nullptr;
};

void BM_VBracingDefaultsAll(benchmark::State& state, std::vector<double> spans, long nGirders)
{
	BracedBridge b(spans, nGirders);
	for (auto _ : state)
		b.pStep->SetDataDefault();
}
}  // namespace vbracing_detail_bench
using vbracing_detail_bench::BM_VBracingDefaultsAll;

BENCHMARK_CAPTURE(BM_VBracingDefaultsAll, ThreeSpansFourGirders,
                  std::vector<double>{40000, 50000, 40000}, 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VBracingDefaultsAll, FiveSpansSixGirders,
                  std::vector<double>{30000, 35000, 35000, 35000, 30000}, 6)
    ->Unit(benchmark::kMillisecond);
