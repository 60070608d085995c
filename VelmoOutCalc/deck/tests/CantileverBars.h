#pragma once
// The cantilevers' bars as the deck design arranges them on the plate-girder
// sample bridge: H19 at 250 in two cycles, the end zone at 125.  Shared by
// the report's tests and its benchmark, so all write the same sheets.

#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>

namespace deck_cantilever_fixture
{
// The same bars on the first nParts parts of the deck (left, right, centre).
inline void GiveDeckBars(CCalcData* pCalc, long nParts)
{
	namespace rec = deck_record;
	for (long n = 0; n < nParts; ++n)
	{
		for (int i = 0; i < 6; ++i)
			rec::BarText(pCalc, n, i) = "19";
		rec::BarIndex(pCalc, n, rec::kMainGen1) = 2;
		rec::MainSpacing(pCalc, n) = 250.0;
		rec::EndMainSpacing(pCalc, n) = 125.0;
		rec::DistSpacing(pCalc, n) = 250.0;
		rec::EndDistSpacing(pCalc, n) = 125.0;
		rec::DepthD(pCalc, n) = 200.0;
		rec::AsMain(pCalc, n, 2) = 2292.0;
	}
}

inline void GiveCantileverBars(CCalcData* pCalc)
{
	GiveDeckBars(pCalc, 2);
}
} // namespace deck_cantilever_fixture
