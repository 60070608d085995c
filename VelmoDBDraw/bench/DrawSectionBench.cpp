// Time to draw the cross section with its cross members at a cross-beam Bx
// of the drawing tests' bridge (four girders, plates, stiffeners), drawn
// afresh into an empty drawing on every iteration.
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <benchmark/benchmark.h>

namespace draw_section_bench
{
constexpr double kSectionSta = 25000.0;

// The drawing tests' straight, square bridge (MakePlanBridge without the
// alignment variants, which report through the test framework).
void MakeBridge(CDataManage& dm)
{
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dSlab[5] = velmo_test::kPlanPavement;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		velmo_test::AddPlanPlates(pGir);
		velmo_test::AddPlanVStiffs(pGir);
		pGir->SetPOSAndEachPointer();
	}
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	pBridge->GetSlabLeft()->m_dGirderCenter = velmo_test::kPlanSlabLeft;
	pBridge->GetSlabRight()->m_dGirderCenter = velmo_test::kPlanSlabRight;
}

CPlateBasicIndex* CrossBx(CDataManage& dm)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		if (pGir->GetBx(pos)->GetStation() == kSectionSta)
			return pGir->GetBx(pos);
	return nullptr;
}

void BM_DrawDanmyunEttOnBx(benchmark::State& state)
{
	CDataManage dm;
	MakeBridge(dm);
	CPlateBasicIndex* pBx = CrossBx(dm);
	CVelmoDrawDanmyun draw(&dm);
	for (auto _ : state)
	{
		CDavaro dom;
		draw.DrawDanmyunEttOnBx(&dom, pBx, 0, 1, 0);
		benchmark::DoNotOptimize(dom.GetEttCount());
	}
}
BENCHMARK(BM_DrawDanmyunEttOnBx)->Unit(benchmark::kMicrosecond);
}  // namespace draw_section_bench
