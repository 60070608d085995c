// Time of writing every deck slab text of the three deck portions the way
// the deck steps call them (loads, combination and thickness; prestress;
// rebar quantity, deflection and cracks; ultimate strength and design
// report; anchorage zone and intermediate supports), into rich-text panes,
// on the 3-span 4-girder test bridge with a transversely prestressed deck.
// Reported in milliseconds.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Tabwerk/XvRichEdit.h>

#include <benchmark/benchmark.h>

namespace deck_text_bench
{
namespace dr = deck_record;

struct DeckProject
{
	DeckProject()
	{
		EntravoApp();
		velmo_test::BuildBridge(data);
		dr::PrestressedDeck(data.GetBridge()) = 1;
		CCalcData* c = data.GetCalcData();
		dr::WheelPr(c) = 96000.0;
		dr::TankOn(c) = dr::TrailerOn(c) = 1;
		for (long n = 0; n < 3; ++n)
		{
			dr::LiveArm(c, n) = n == 2 ? 3000.0 : 2100.0;
			dr::LiveWidthE(c, n) = 2800.0;
			dr::Radius(c, n) = 180.0;
			dr::TrailerArm(c, n) = 1.5;
			dr::Span(c, n) = n == 2 ? 3000.0 : 2100.0;
		}
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
};

void BM_AllDeckTexts(benchmark::State& state)
{
	DeckProject p;
	for (auto _ : state)
	{
		CPlateStressOut w(&p.std);
		for (long n = 0; n < 3; ++n)
		{
			CXvRichEdit loads, prestress, rebar, ultimate;
			w.Output_SlabThickness(n, loads);
			if (n == 2)
				w.Output_MoveLoadCenter(loads);
			else
				w.Output_MoveLoad(n == 0, loads);
			w.Output_WindLoad(n, loads);
			if (n == 2)
				w.OutPut_CentriodLoadCenter(loads);
			else
				w.Output_CentriodLoad(n, loads);
			w.Output_CollisionLoad(n, loads);
			w.Output_TotalCombinationLoad(n, loads);
			w.SlabSectionPrestress(n, prestress);
			w.SlabPrestresscheck(n, prestress);
			w.Output_RebarQtyCheck(n, rebar, 0);
			w.Output_DroopReview(n, rebar);
			w.Output_CrackReview(n, rebar);
			w.Output_UltimateLoadCheck(n, ultimate);
			w.Output_UltimateLoad(n, ultimate);
			benchmark::DoNotOptimize(loads.GetRunCount() + prestress.GetRunCount() + rebar.GetRunCount() + ultimate.GetRunCount());
		}
		CXvRichEdit empirical, fixing, inner;
		w.Output_RebarQtyCheck(2, empirical, 1);
		w.Output_FixingPlate(fixing);
		w.Output_InnerFloor(inner);
		CStringArray lines;
		w.SlabSectionOutput(lines);
		benchmark::DoNotOptimize(lines.GetSize());
	}
}
BENCHMARK(BM_AllDeckTexts)->Unit(benchmark::kMillisecond);
}  // namespace deck_text_bench
