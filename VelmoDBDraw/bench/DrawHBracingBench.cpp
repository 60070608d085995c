// Time of the horizontal bracing's plan: every gusset of the bridge
// (SetHBracingSpJewonTotal) and the members of every panel
// (DrawBeamOnBracingPos), on the drawing tests' bridge widened to six
// girders with V bracing in every panel.
#include "VelmoDBDraw/crossmember/DrawHBracing.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

#include <benchmark/benchmark.h>

namespace draw_hbracing_bench
{
constexpr long kBenchGirders = 6;

void MakeSixGirderBridge(CDataManage& dm)
{
	velmo_test::MakePlanBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(kBenchGirders);
	// The fixture has already built the girders below kFixtureGirders; only the added ones need an
	// offset, Bx, sections and plates.
	for (long g = velmo_test::kFixtureGirders; g < kBenchGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// Offsets continue from the fixture's last girder: the first added girder lies 3000 beyond
		// it, the second 6000.
		pGir->m_dGirderCenter = velmo_test::kFixtureGirderOffset[velmo_test::kFixtureGirders - 1] +
		                        3000.0 * static_cast<double>(g - velmo_test::kFixtureGirders + 1);
		velmo_test::BuildGirderBx(pGir);
		velmo_test::BuildGirderSections(pGir);
		velmo_test::AddPlanPlates(pGir);
		pGir->SetPOSAndEachPointer();
	}
	// A separate loop, so that all six girders have their Bx before the first call.
	for (long g = 0; g < kBenchGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	velmo_test::AddPlanMembers(dm);
	// V bracing in every panel, angles 75 x 75 x 9: the gussets' members
	// are attached again for it.
	for (long g = 0; g < kBenchGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->IsState(BX_HBRACINGGUSSET))
			{
				CHBracingGusset* pGu = pGir->GetBx(pos)->GetHBracingGusset();
				// The loop variable is a reference, so the zeros reach the gusset's own array; the
				// member count is reset with it.
				for (long& m : pGu->m_nMatch)
					m = 0;
				pGu->m_nBracingsu = 0;
			}
	}
	// Attaching starts only after every gusset is cleared. AttachBracing also receives girder g +
	// 1, so clearing and attaching in one loop could wipe members just attached there.
	for (long g = 0; g < kBenchGirders; ++g)
	{
		const std::vector<CPlateBasicIndex*> c = velmo_test::plan_members::CrossBx(pBridge->GetGirder(g));
		// Each panel runs between two consecutive cross Bx, so n of them give n - 1 panels.
		// Writing the test as i + 1 < size also keeps an empty list from wrapping around.
		for (size_t i = 0; i + 1 < c.size(); ++i)
			if (CBracing* pBr = c[i]->GetBracing())
			{
				pBr->SetType(CBracing::TYPE_V);
				CSteelMaterialData* p = pBr->GetSteelMaterialData();
				p->m_nType = CSteelMaterialData::STEELTYPE_LSAME;
				p->m_dH = p->m_dB = 75.0;
				p->m_dT1 = p->m_dT2 = 9.0;
				p->m_dCx = p->m_dCy = 2.17;
				// The last girder has no neighbour to attach to: g = 5 would ask for girder 6. Its
				// bracing still gets the type and the angle.
				if (g + 1 < kBenchGirders)
					velmo_test::plan_members::AttachBracing(CBracing::TYPE_V, c[i], c[i + 1], pBridge->GetGirder(g + 1));
			}
	}
}

void DrawAllGussets(benchmark::State& state)
{
	CDataManage dm;
	MakeSixGirderBridge(dm);
	long nEtt = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		CVelmoDrawHBracing(&dm).SetHBracingSpJewonTotal(&dom);
		nEtt = dom.GetEttCount();
		benchmark::DoNotOptimize(nEtt);
	}
	state.counters["entities"] = static_cast<double>(nEtt);
}

void DrawAllPanels(benchmark::State& state)
{
	CDataManage dm;
	MakeSixGirderBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	long nEtt = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		CVelmoDrawHBracing draw(&dm);
		// The list of cross Bx is gathered again for each girder inside the timed loop, so that
		// cost is part of the result. The last Bx of each girder is passed too, although no panel
		// starts there in the setup.
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(pBridge->GetGirder(g)))
				draw.DrawBeamOnBracingPos(&dom, p, 1);
		nEtt = dom.GetEttCount();
		benchmark::DoNotOptimize(nEtt);
	}
	state.counters["entities"] = static_cast<double>(nEtt);
}

BENCHMARK(DrawAllGussets)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawAllPanels)->Unit(benchmark::kMillisecond);
}  // namespace draw_hbracing_bench
