// Symbol inserts of the deck drawing helper and the opening drawer's type.
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"

#include "testsupport/ScratchDir.h"

#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A symbol file with the block "MARK" (a line and a circle) and its plain
// variant "MARK-NOATTR" (one line from (0, 0) to (10, 0)).
std::string WriteSymbolFile(const velmo_test::ScratchDir& dir)
{
	CDavaro src;
	auto pMark = std::make_unique<CDavaro>(&src);
	pMark->LineTo(0, 0, 10, 0);
	pMark->Circle(0, 0, 5);
	pMark->SetBlockName("MARK");
	src.AddBlockArr(pMark.release());
	auto pPlain = std::make_unique<CDavaro>(&src);
	pPlain->LineTo(0, 0, 10, 0);
	pPlain->SetBlockName("MARK-NOATTR");
	src.AddBlockArr(pPlain.release());
	src.Insert("MARK", CDPoint(0, 0));
	const std::string file = dir.File("symbols.dxf");
	EXPECT_TRUE(src.DxfOut(file.c_str()));
	return file;
}

struct DeckCase
{
	velmo_test::ScratchDir dir{"deck-symbols"};
	CDrawDBDeck deck{nullptr};
	DeckCase()
	{
		deck.GetQzCadSymbolDom()->DxfIn(WriteSymbolFile(dir).c_str());
	}
};

std::vector<CObInsert*> DeckInserts(const CDavaro& dom)
{
	std::vector<CObInsert*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		out.push_back(static_cast<CObInsert*>(p));
	return out;
}
}  // namespace

TEST(DrawDBDeck, FourNumberFormIsThePointFormWithBlocksForced)
{
	DeckCase c;
	ASSERT_TRUE(c.deck.GetQzCadSymbolDom()->IsExistBlock("MARK"));
	ASSERT_TRUE(c.deck.GetQzCadSymbolDom()->IsExistBlock("MARK-NOATTR"));
	CDavaro a, b;
	CObInsert* pA = c.deck.InsertQzCadBlock(&a, "MARK", 100.0, 200.0, 2.5, 30.0);
	CObInsert* pB = c.deck.InsertQzCadBlock(&b, "MARK", CDPoint(100.0, 200.0), 2.5, 30.0, TRUE);
	ASSERT_NE(pA, nullptr);
	ASSERT_NE(pB, nullptr);
	EXPECT_EQ(pA->m_sBlockName, "MARK");
	EXPECT_EQ(pA->m_sBlockName, pB->m_sBlockName);
	EXPECT_EQ(pA->m_Pos.x, 100.0);
	EXPECT_EQ(pA->m_Pos.y, 200.0);
	EXPECT_EQ(pA->m_Pos.x, pB->m_Pos.x);
	EXPECT_EQ(pA->m_Pos.y, pB->m_Pos.y);
	EXPECT_EQ(pA->m_dScaleX, 2.5);
	EXPECT_EQ(pA->m_dScaleY, 2.5);
	EXPECT_EQ(pA->m_dScaleZ, 2.5);
	EXPECT_EQ(pA->m_dRotation, 30.0);
	EXPECT_EQ(pA->m_dRotation, pB->m_dRotation);
	EXPECT_EQ(pA->GetsLayer(), pB->GetsLayer());
	EXPECT_EQ(a.GetEttCount(), b.GetEttCount());
	EXPECT_TRUE(a.IsExistBlock("MARK"));

	// The same symbol twice: one block definition, two inserts.
	c.deck.InsertQzCadBlock(&a, "MARK", 0.0, 0.0, 1.0, 0.0);
	EXPECT_EQ(DeckInserts(a).size(), 2u);
	EXPECT_EQ(a.GetBlockArray().size(), 1u);
}

TEST(DrawDBDeck, MissingSymbolAddsNothing)
{
	DeckCase c;
	CDavaro target;
	EXPECT_EQ(c.deck.InsertQzCadBlock(&target, "NONE", 0.0, 0.0, 1.0, 0.0), nullptr);
	EXPECT_EQ(c.deck.InsertQzCadBlock(&target, "NONE", CDPoint(0, 0), 1.0, 0.0, FALSE), nullptr);
	EXPECT_EQ(target.GetEttCount(), 0);
	EXPECT_TRUE(target.GetBlockArray().empty());
}

TEST(DrawDBDeck, PlainVariantDrawnInPlaceWithoutBlocks)
{
	DeckCase c;
	c.deck.SetUseQzCadBlock(FALSE);
	EXPECT_FALSE(c.deck.IsUseQzCadBlock());
	CDavaro target;
	EXPECT_EQ(c.deck.InsertQzCadBlock(&target, "MARK", CDPoint(100, 50), 3.0, 45.0, FALSE), nullptr);
	EXPECT_TRUE(DeckInserts(target).empty());
	const auto lines = target.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 1u);
	const CObLine* pLine = static_cast<const CObLine*>(lines[0]);
	EXPECT_NEAR(pLine->m_SttPoint.x, 100.0, 1e-9);
	EXPECT_NEAR(pLine->m_SttPoint.y, 50.0, 1e-9);
	EXPECT_NEAR(pLine->m_EndPoint.x, 130.0, 1e-9) << "scaled, moved, not turned";
	EXPECT_NEAR(pLine->m_EndPoint.y, 50.0, 1e-9);

	CObInsert* pIns = c.deck.InsertQzCadBlock(&target, "MARK", 0.0, 0.0, 1.0, 0.0);
	ASSERT_NE(pIns, nullptr) << "the four-number form still inserts the block";
	EXPECT_EQ(pIns->m_sBlockName, "MARK");

	c.deck.SetUseQzCadBlock(TRUE);
	CDavaro forced;
	EXPECT_NE(c.deck.InsertQzCadBlock(&forced, "MARK", CDPoint(0, 0), 1.0, 0.0, FALSE), nullptr)
	    << "with the use-block flag on every symbol is a block";
}

TEST(DrawDBDeck, TemplateAttributesFollowTheInsert)
{
	DeckCase c;
	CObInsert* pTemplate = c.deck.GetQzCadSymbolDom()->Insert("MARK", CDPoint(5, 5));
	ASSERT_NE(pTemplate, nullptr);
	// The DXF's own insert of MARK comes first; give the first one the attribute.
	CObInsert* pFirst = DeckInserts(*c.deck.GetQzCadSymbolDom()).front();
	CObAttdef* pAtt = pFirst->AddAttribute("NO", "1");
	pAtt->m_Pos = pFirst->m_Pos + CVector(10, 0, 0);
	pAtt->m_dHeight = 2.0;
	CDavaro target;
	CObInsert* pIns = c.deck.InsertQzCadBlock(&target, "MARK", 100.0, 0.0, 3.0, 0.0);
	ASSERT_NE(pIns, nullptr);
	ASSERT_EQ(pIns->m_Attribs.size(), 1u);
	EXPECT_EQ(pIns->m_Attribs[0]->m_sTag, "NO");
	EXPECT_NEAR(pIns->m_Attribs[0]->m_Pos.x, 130.0, 1e-9);
	EXPECT_NEAR(pIns->m_Attribs[0]->m_dHeight, 6.0, 1e-9);
}

TEST(DrawOpenRebar, TypeChoosesTheOpening)
{
	CDrawOpenRebar open(nullptr);
	EXPECT_EQ(open.GetType(), 0) << "the circular opening after construction";
	open.SetType(1);
	EXPECT_EQ(open.GetType(), 1);
}
