// The drawing tests' bridges hold what their names promise: generated deck
// data on every bridge, one span, stringers at the cross beams, haunched
// cross beams with their haunch bars.
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"

#include <gtest/gtest.h>

namespace deck_draw_fixture_test
{
TEST(DeckDrawFixture, SingleCaseBridges)
{
	velmo_test::DeckDrawBridge one = velmo_test::MakeOneSpanDeckDraw();
	EXPECT_EQ(one.pBridge->m_nQtyJigan, 1);
	EXPECT_EQ(one.pBridge->GetGirdersu(), 4);
	EXPECT_GT(one.pDeck->m_arrRebarJewon.GetSize(), 0);
	EXPECT_FALSE(one.pDeck->GetMainRebarArr(TRUE, 0)->empty());

	velmo_test::DeckDrawBridge st = velmo_test::MakeStringerDeckDraw(2);
	EXPECT_EQ(st.pBridge->GetGirdersu(), 3);
	const CRimvoBridge* pLink = st.pDeck->GetBridgeLink();
	ASSERT_NE(pLink, nullptr);
	const auto cross = pLink->GetBxList(0, CRimvoBridge::kBxCrossBeam);
	ASSERT_FALSE(cross.empty());
	EXPECT_EQ(pLink->GetCrossBeamInfo(cross.front()).nStringers, 2);

	velmo_test::DeckDrawBridge h = velmo_test::MakeHaunchedCrossBeamDeckDraw();
	const CRimvoBridge* pH = h.pDeck->GetBridgeLink();
	EXPECT_EQ(pH->GetSlabDims().bCrossBeamHunch, 1);
	long nHaunched = 0;
	for (CPlateBasicIndex* pBx : pH->GetBxList(0, CRimvoBridge::kBxCrossBeam))
		nHaunched += pH->IsCrossBeamBxHasHunch(pBx) ? 1 : 0;
	EXPECT_GT(nHaunched, 0);
	EXPECT_NE(h.pDeck->GetRebarByName(deck_names::kCrossBeamHunchBar), nullptr);
}
}  // namespace deck_draw_fixture_test
