// The bar counts of the tendon anchorage zone and the frame model's made and
// result flags live apart: typing a count never marks the frame model as
// built or solved, and building or reading results never changes a count.
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"

#include <VelmoData/bridge/CalcData.h>

#include <gtest/gtest.h>

namespace deck_anchorage_count
{
namespace rec = deck_record;

using AnchorageCount = velmo_test::CSlabDesignFixture;

TEST_F(AnchorageCount, CountsAndFrameModelFlagsDoNotShareSlots)
{
	CCalcData* p = Calc();
	// A new project: four horizontal bursting and two end tension bars, as
	// the frame-model anchorage sheet lists them; no vertical bursting bar.
	EXPECT_EQ(rec::AnchorCount(p, 0), 4);
	EXPECT_EQ(rec::AnchorCount(p, 1), 0);
	EXPECT_EQ(rec::AnchorCount(p, 2), 2);
	EXPECT_EQ(p->IsFrameModelMade(), 0);

	rec::AnchorCount(p, 0) = 6;
	rec::AnchorCount(p, 1) = 3;
	rec::AnchorCount(p, 2) = 5;
	EXPECT_EQ(p->IsFrameModelMade(), 0);
	EXPECT_EQ(p->GetFrameResultFlag(0), 0);
	EXPECT_EQ(p->GetFrameResultFlag(1), 0);

	p->SetFrameModelMade(1);
	p->SetFrameResultFlag(0, 1);
	p->SetFrameResultFlag(1, 1);
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap map;
	floor.CalcCantileverFixedCheck(map);
	EXPECT_EQ(map["Qty_T2H"], 6.0);
	EXPECT_EQ(map["Qty_T2V"], 3.0);
	EXPECT_EQ(map["Qty_T1"], 5.0);
}
}  // namespace deck_anchorage_count
