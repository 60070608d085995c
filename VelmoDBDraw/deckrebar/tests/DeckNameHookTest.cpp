// The deck drawers' name lookups and the miss log the drawing tests read,
// on the shared drawing bridges with generated deck data.
#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include "VelmoData/deckdata/DeckRebarNames.h"

#include <QzBaseConc/Rebar.h>

#include <gtest/gtest.h>

namespace deck_name_hook_test
{
using deck_lookup::CDeckNameMissLog;

TEST(DeckNameHook, FoundNamesAreSilentAndMissesAreCountedPerKind)
{
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	ASSERT_GT(b.pDeck->m_arrRebarJewon.GetSize(), 0);
	const CRebar* pFirst = b.pDeck->m_arrRebarJewon.GetAt(0);
	// Gives span 1 its mark lists, so the two mark lookups below miss in different ways: span 1
	// has lists but none of that name, span 7 has no list at all.
	b.pDeck->MakeRebarMarkPosPlan(1, 50.0);

	// Has to be open before the lookups, since a miss is recorded only while a log exists.
	CDeckNameMissLog log;
	EXPECT_EQ(deck_lookup::FindRebar(b.pDeck, pFirst->m_sDescription), pFirst);
	EXPECT_TRUE(log.GetMisses().empty()) << "a name the schedule made is found";

	EXPECT_EQ(deck_lookup::FindRebar(b.pDeck, "없는철근"), nullptr);
	EXPECT_EQ(deck_lookup::FindRebar(b.pDeck, "없는철근"), nullptr);
	EXPECT_EQ(deck_lookup::FindMarkPos(b.pDeck, 1, "없는철근").GetSize(), 0);
	EXPECT_EQ(deck_lookup::FindMarkPos(b.pDeck, 7, "없는철근").GetSize(), 0) << "a span without a list";
	EXPECT_EQ(deck_lookup::FindRebar(nullptr, "상면"), nullptr) << "no deck: a miss, no crash";
	const auto& misses = log.GetMisses();
	// Five failed lookups fold into three entries, because the key is kind and name only: spans 1
	// and 7 share one "marks:" entry, and the lookup without a deck still counts as a "bar:" miss.
	ASSERT_EQ(misses.size(), 3u);
	EXPECT_EQ(misses.at("bar:없는철근"), 2);
	EXPECT_EQ(misses.at("marks:없는철근"), 2);
	EXPECT_EQ(misses.at("bar:상면"), 1);
	// Counted by name without the kind: 2 bar misses + 2 marks misses = 4.
	EXPECT_EQ(log.GetMissedNames().at("없는철근"), 4);
}

TEST(DeckNameHook, LogsNestAndMissesOutsideALogGoNowhere)
{
	deck_lookup::NoteMissedName("bar", "before");  // no log open: dropped
	CDeckNameMissLog outer;
	{
		CDeckNameMissLog inner;
		deck_lookup::NoteMissedName("bar", "inner");
		EXPECT_EQ(inner.GetMisses().size(), 1u);
	}
	// The inner log ended with its block, so the outer one receives misses again.
	deck_lookup::NoteMissedName("marks", "outer");
	// A size of 1 also shows that "before", noted before this log opened, was not kept for it.
	ASSERT_EQ(outer.GetMisses().size(), 1u) << "the inner log's misses stay in it";
	EXPECT_EQ(outer.GetMisses().begin()->first, "marks:outer");
}

TEST(DeckNameHook, BothDrawingBridgesCarryGeneratedDeckData)
{
	velmo_test::DeckDrawBridge g = velmo_test::MakeGirderDeckDraw(60.0);
	EXPECT_GT(g.pDeck->m_arrRebarJewon.GetSize(), 0);
	EXPECT_FALSE(g.pDeck->GetMainRebarArr(TRUE, 0)->empty());
	velmo_test::DeckDrawBridge t = velmo_test::MakeTUDeckDraw();
	EXPECT_TRUE(t.pBridge->IsTUGir());
	EXPECT_GT(t.pTU->m_arrRebarJewonTU.GetSize(), 0);
	EXPECT_GT(t.pDeck->m_arrRebarJewon.GetSize(), 0);
	EXPECT_TRUE(velmo_test::LoadDeckSymbols());
	EXPECT_TRUE(CQzBaseDrawStd::GetQzCadSymbolDom()->IsExistBlock("CSBNUM1"));
}
}  // namespace deck_name_hook_test
