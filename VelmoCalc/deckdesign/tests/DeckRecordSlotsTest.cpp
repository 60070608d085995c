// The sizes of the bars over the interior supports and the steel weights of
// the frame model live apart: typing a bar size never changes the steel
// weights the girder self weight is scaled by, computing the weights never
// changes a bar size, and both come back from a saved project.
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <VelmoData/bridge/CalcData.h>

#include <gtest/gtest.h>

namespace deck_record_slots
{
namespace rec = deck_record;

using SupportBarSlots = velmo_test::CSlabDesignFixture;

TEST_F(SupportBarSlots, BarSizesAndSteelWeightsKeepTheirOwnValues)
{
	CCalcData* p = Calc();
	p->SetSteelWeight(1234.5, 1180.25, 1.045975);
	rec::ISupSize(p, 0) = 25.0;
	rec::ISupSize(p, 1) = 19.0;
	EXPECT_DOUBLE_EQ(p->GetSteelWeightReal(), 1234.5);
	EXPECT_DOUBLE_EQ(p->GetSteelWeightCalc(), 1180.25);
	EXPECT_DOUBLE_EQ(p->GetSteelSelfWeightFactor(), 1.045975);

	// Weights computed again after the sizes were typed.
	p->SetSteelWeight(990.0, 1000.0, 0.99);
	EXPECT_DOUBLE_EQ(rec::ISupSize(p, 0), 25.0);
	EXPECT_DOUBLE_EQ(rec::ISupSize(p, 1), 19.0);
	// The two sizes are two places, and neither is the support spacing.
	rec::ISupSpacing(p, 0) = 125.0;
	rec::ISupSpacing(p, 1) = 250.0;
	EXPECT_DOUBLE_EQ(rec::ISupSize(p, 0), 25.0);
	EXPECT_DOUBLE_EQ(rec::ISupSize(p, 1), 19.0);
}

TEST_F(SupportBarSlots, BothSurviveASaveAndReopen)
{
	CCalcData* p = Calc();
	rec::ISupSize(p, 0) = 29.0;
	rec::ISupSize(p, 1) = 22.0;
	rec::ISupSpacing(p, 0) = 125.0;
	p->SetSteelWeight(2500.0, 2400.0, 1.041667);

	CCalcData reopened(&DM());
	velmo_test::LoadBytes(velmo_test::StoreBytes([&](CArchive& ar) { p->Serialize(ar); }),
	                      [&](CArchive& ar) { reopened.Serialize(ar); });
	EXPECT_DOUBLE_EQ(rec::ISupSize(&reopened, 0), 29.0);
	EXPECT_DOUBLE_EQ(rec::ISupSize(&reopened, 1), 22.0);
	EXPECT_DOUBLE_EQ(rec::ISupSpacing(&reopened, 0), 125.0);
	EXPECT_DOUBLE_EQ(reopened.GetSteelWeightReal(), 2500.0);
	EXPECT_DOUBLE_EQ(reopened.GetSteelWeightCalc(), 2400.0);
	EXPECT_DOUBLE_EQ(reopened.GetSteelSelfWeightFactor(), 1.041667);
}
// The interior-support check writes its results where nothing else lives:
// the lateral-distribution stations the frame model's dead loads are laid
// out by and the anchorage results stay as they were, and the check comes
// back from a saved project.
TEST_F(SupportBarSlots, InteriorSupportCheckKeepsStationsAndAnchorageResults)
{
	CCalcData* p = Calc();
	double* pSta = hll_input::SectionStations(p);
	pSta[0] = 12000.0;
	pSta[1] = 24000.0;
	rec::AnchorForce(p) = 1.0e6;
	rec::AsReqBursting(p) = 321.0;
	rec::AreaConcInner(p) = 240000.0;
	rec::AsReqInner(p) = 4800.0;
	rec::QtyInner(p, 0) = rec::QtyInner(p, 1) = 8.0;
	rec::AsInner(p, 0) = rec::AsInner(p, 1) = 1588.8;
	rec::AsInnerTotal(p) = 3177.6;
	rec::PerimeterInner(p) = 0.0026;
	EXPECT_DOUBLE_EQ(pSta[0], 12000.0);
	EXPECT_DOUBLE_EQ(pSta[1], 24000.0);
	EXPECT_DOUBLE_EQ(rec::AnchorForce(p), 1.0e6);
	EXPECT_DOUBLE_EQ(rec::AsReqBursting(p), 321.0);

	CCalcData q(nullptr);
	velmo_test::LoadBytes(velmo_test::StoreBytes([&](CArchive& ar) { p->Serialize(ar); }),
	                      [&](CArchive& ar) { q.Serialize(ar); });
	EXPECT_DOUBLE_EQ(rec::AsInnerTotal(&q), 3177.6);
	EXPECT_DOUBLE_EQ(rec::PerimeterInner(&q), 0.0026);
	EXPECT_DOUBLE_EQ(rec::AreaConcInner(&q), 240000.0);
	EXPECT_DOUBLE_EQ(hll_input::SectionStations(&q)[0], 12000.0);
}

}  // namespace deck_record_slots
