// Symbol inserts of the deck drawing helper and the opening drawer's type.
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include "testsupport/ScratchDir.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/TwinVectorArray.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A symbol file with the block "MARK" (a line and a circle) and its plain
// variant "MARK-NOATTR" (one line from (0, 0) to (10, 0)).
std::string WriteSymbolFile(const velmo_test::ScratchDir& dir)
{
	// Both blocks are built with src as their parent and handed over by release(), so nothing in
	// this function deletes them after AddBlockArr.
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
	// This puts one insert of MARK into the file's model space. TemplateAttributesFollowTheInsert
	// depends on it being the first insert in the loaded symbol drawing.
	src.Insert("MARK", CDPoint(0, 0));
	const std::string file = dir.File("symbols.dxf");
	// EXPECT is needed here because ASSERT macros return without a value and do not compile in a
	// function that returns a string.
	EXPECT_TRUE(src.DxfOut(file.c_str()));
	return file;
}

struct DeckCase
{
	// Members are built in this order, so the directory exists before the constructor body writes
	// into it, and it outlives the deck on destruction.
	velmo_test::ScratchDir dir{"deck-symbols"};
	CDrawDBDeck deck{nullptr};
	DeckCase()
	{
		// The symbols go into the deck's own symbol drawing. The temporary path string lives until
		// the end of the full expression, so its c_str() stays valid during the call.
		deck.GetQzCadSymbolDom()->DxfIn(WriteSymbolFile(dir).c_str());
	}
};

std::vector<CObInsert*> DeckInserts(const CDavaro& dom)
{
	std::vector<CObInsert*> out;
	// The static_cast has no run-time check; it relies on the ETT_INSERT filter returning only
	// inserts.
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
	// Each form draws into its own empty drawing, so the entity counts compared below cover
	// exactly one call each.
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
	// Drawing a now holds the insert at (100, 200) and the one at (0, 0), both referring to the
	// single MARK definition.
	EXPECT_EQ(DeckInserts(a).size(), 2u);
	EXPECT_EQ(a.GetBlockArray().size(), 1u);
}

TEST(DrawDBDeck, MissingSymbolAddsNothing)
{
	DeckCase c;
	CDavaro target;
	EXPECT_EQ(c.deck.InsertQzCadBlock(&target, "NONE", 0.0, 0.0, 1.0, 0.0), nullptr);
	EXPECT_EQ(c.deck.InsertQzCadBlock(&target, "NONE", CDPoint(0, 0), 1.0, 0.0, FALSE), nullptr);
	// A null return alone does not prove that nothing was drawn, since a symbol drawn in place
	// also returns null. The entity and block counts settle it.
	EXPECT_EQ(target.GetEttCount(), 0);
	EXPECT_TRUE(target.GetBlockArray().empty());
}

TEST(DrawDBDeck, PlainVariantDrawnInPlaceWithoutBlocks)
{
	DeckCase c;
	c.deck.SetUseQzCadBlock(FALSE);
	EXPECT_FALSE(c.deck.IsUseQzCadBlock());
	CDavaro target;
	// The last argument FALSE leaves the choice to the deck's flag, which is off. Null here means
	// drawn as plain entities, not a failure.
	EXPECT_EQ(c.deck.InsertQzCadBlock(&target, "MARK", CDPoint(100, 50), 3.0, 45.0, FALSE), nullptr);
	EXPECT_TRUE(DeckInserts(target).empty());
	const auto lines = target.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 1u);
	const CObLine* pLine = static_cast<const CObLine*>(lines[0]);
	EXPECT_NEAR(pLine->m_SttPoint.x, 100.0, 1e-9);
	EXPECT_NEAR(pLine->m_SttPoint.y, 50.0, 1e-9);
	// The plain line is 10 long, so its end is at 100 + 10 x 3 = 130. Turned by the 45 degrees
	// passed in, it would end near (121.2, 71.2) instead.
	EXPECT_NEAR(pLine->m_EndPoint.x, 130.0, 1e-9) << "scaled, moved, not turned";
	EXPECT_NEAR(pLine->m_EndPoint.y, 50.0, 1e-9);

	CObInsert* pIns = c.deck.InsertQzCadBlock(&target, "MARK", 0.0, 0.0, 1.0, 0.0);
	ASSERT_NE(pIns, nullptr) << "the four-number form still inserts the block";
	EXPECT_EQ(pIns->m_sBlockName, "MARK");

	c.deck.SetUseQzCadBlock(TRUE);
	// The last argument is again FALSE, so only the deck's flag can turn this call into a block
	// insert.
	CDavaro forced;
	EXPECT_NE(c.deck.InsertQzCadBlock(&forced, "MARK", CDPoint(0, 0), 1.0, 0.0, FALSE), nullptr)
	    << "with the use-block flag on every symbol is a block";
}

TEST(DrawDBDeck, TemplateAttributesFollowTheInsert)
{
	DeckCase c;
	// The symbol drawing now holds two inserts of MARK, and this later one gets no attribute. The
	// count of one attribute further down therefore shows that the first insert serves as the
	// template.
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
	// The attribute keeps its offset from the insert point, scaled with the symbol: 100 + 10 x 3 =
	// 130. Its height scales the same way, 2 x 3 = 6.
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

// ---- The drawing base over the shipped symbol library.

namespace draw_db_deck_test
{
// Keeps the process-wide use-block flag of the test and puts it back.
class DrawDBDeckShipped : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A fatal failure in SetUp keeps the test body from running, so no test draws without the
		// library.
		ASSERT_TRUE(velmo_test::LoadDeckSymbols());
		m_bUse = CQzBaseDrawStd::IsUseQzCadBlock();
	}
	// TearDown also runs when an ASSERT ends a test early, so a changed flag does not leak into
	// later tests.
	void TearDown() override { CQzBaseDrawStd::SetUseQzCadBlock(m_bUse); }
	BOOL m_bUse = FALSE;
};

// The points keep the order of the inserts; the row test reads front() and back() as the first and
// last dot.
std::vector<CDPoint> InsertPoints(const CDavaro& dom)
{
	std::vector<CDPoint> out;
	for (const CObInsert* p : velmo_test::DeckDrawInserts(dom))
		out.emplace_back(p->m_Pos.x, p->m_Pos.y);
	return out;
}

TEST_F(DrawDBDeckShipped, RowsOfDotsByMinimumDistance)
{
	// With blocks on, each dot is one insert, which makes the dots countable and gives their exact
	// positions.
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	CDrawDBDeck deck(nullptr);
	struct
	{
		double dMin;
		long nDots;
		// A row of 1000 at 250 has places at 0, 250, 500, 750 and 1000. A minimum of 100 drops the
		// one at 0. The limit is inclusive: 1000.0 still keeps the last dot, 1000.5 keeps none.
		double firstX;
	} cases[] = {{0.0, 5, 0.0}, {100.0, 4, 250.0}, {1000.0, 1, 1000.0}, {1000.5, 0, 0.0}};
	for (const auto& c : cases)
	{
		CDavaro dom;
		// The value -1 lies outside the row, so any write to the out points shows up.
		CDPoint first(-1, -1), last(-1, -1);
		EXPECT_EQ(deck.DrawPointRebarByLine(&dom, CDPoint(0, 0), CDPoint(1000, 0), 250.0, 9, c.dMin, first, last),
		          c.nDots)
		    << c.dMin;
		const auto pts = InsertPoints(dom);
		// This must be fatal: front() and back() below are undefined on an empty vector.
		ASSERT_EQ(static_cast<long>(pts.size()), c.nDots);
		if (c.nDots == 0)
		{
			EXPECT_EQ(first.x, -1.0) << "the out points stay untouched";
			continue;
		}
		EXPECT_NEAR(pts.front().x, c.firstX, 1e-9);
		EXPECT_NEAR(pts.back().x, 1000.0, 1e-9);
		EXPECT_NEAR(first.x, c.firstX, 1e-9);
		EXPECT_NEAR(last.x, 1000.0, 1e-9);
		EXPECT_EQ(last.y, 0.0);
	}
	// No spacing, an absurd count, no target: nothing.
	CDavaro dom;
	CDPoint a, b;
	EXPECT_EQ(deck.DrawPointRebarByLine(&dom, CDPoint(0, 0), CDPoint(1000, 0), 0.0, 0, 0.0, a, b), 0);
	// A length of 1e9 at spacing 1 would ask for about a billion dots. The call refuses the whole
	// row and returns 0 rather than drawing part of it.
	EXPECT_EQ(deck.DrawPointRebarByLine(&dom, CDPoint(0, 0), CDPoint(1e9, 0), 1.0, 0, 0.0, a, b), 0);
	EXPECT_EQ(deck.DrawPointRebarByLine(nullptr, CDPoint(0, 0), CDPoint(1000, 0), 250.0, 0, 0.0, a, b), 0);
	EXPECT_EQ(dom.GetEttCount(), 0);
	// A zero-length row is one dot at the start.
	EXPECT_EQ(deck.DrawPointRebarByLine(&dom, CDPoint(5, 5), CDPoint(5, 5), 250.0, 9, 0.0, a, b), 1);
}

TEST_F(DrawDBDeckShipped, DotSideTable)
{
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	CDrawDBDeck deck(nullptr);
	// Half of the size 22.5 passed in; the dot's centre moves by this much so that its rim touches
	// the given point or line.
	const double k = 11.25;
	const CDPoint want[] = {{0, k},  {0, -k}, {-k, 0}, {k, 0},   {-k, -k},
	                        {k, -k}, {-k, k}, {k, k},  {0, 0},   {0, 0}};
	// Sides 0 to 3 move the dot along one axis, and 4 to 7 move it by the full k on both axes. The
	// values 9 and -1 are outside the table and leave the dot on the point.
	const long sides[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, -1};
	for (int i = 0; i < 10; ++i)
	{
		CDavaro dom;
		deck.DrawPointRebar(&dom, CDPoint(100, 200), sides[i], 22.5);
		const auto ins = velmo_test::DeckDrawInserts(dom);
		ASSERT_EQ(ins.size(), 1u) << sides[i];
		EXPECT_NEAR(ins[0]->m_Pos.x, 100 + want[i].x, 1e-9) << sides[i];
		EXPECT_NEAR(ins[0]->m_Pos.y, 200 + want[i].y, 1e-9) << sides[i];
		EXPECT_EQ(ins[0]->m_sBlockName, "CSBSEC1");
		// The scale is not the size itself: the symbol's circle is 0.9 across, so 22.5 / 0.9 = 25.
		EXPECT_EQ(ins[0]->m_dScaleX, 25.0);
	}
	// Without blocks the dot is the plain variant drawn in place: a filled
	// circle of 0.45 x 25 about the moved point.
	CQzBaseDrawStd::SetUseQzCadBlock(FALSE);
	CDavaro dom;
	deck.DrawPointRebar(&dom, CDPoint(100, 200), 4, 22.5);
	EXPECT_TRUE(velmo_test::DeckDrawInserts(dom).empty());
	// There is no insert to ask for a position, so the centre and the width come from the bounding
	// box. Side 4 puts the centre at (88.75, 188.75).
	const CDRect r = dom.CalcExtent().Rect();
	EXPECT_NEAR((r.left + r.right) / 2, 100 - k, 1e-6);
	EXPECT_NEAR((r.top + r.bottom) / 2, 200 - k, 1e-6);
	EXPECT_NEAR(r.right - r.left, 2 * k, 1e-6) << "the dot touches a line 11.25 away";
}

TEST_F(DrawDBDeckShipped, InsertFormsLayersAndPrefix)
{
	CDataManage dm;
	for (const char* prefix : {"", "X-"})
	{
		dm.GetOptionStd()->SetLayerPrefix(prefix);
		// This has to come before the deck is built, because the new deck takes its starting flag
		// from here.
		CQzBaseDrawStd::SetUseQzCadBlock(FALSE);
		CDrawDBDeck deck(&dm);
		EXPECT_FALSE(deck.IsUseQzCadBlock()) << "starts from the drawing option";
		CDavaro dom;
		EXPECT_EQ(deck.InsertQzCadBlock(&dom, "CSBSEC1", CDPoint(10, 20), 25.0, 0.0, FALSE), nullptr);
		EXPECT_TRUE(velmo_test::DeckDrawInserts(dom).empty());
		// The positive count tells drawing in place apart from a symbol that was not found, since
		// both return null.
		EXPECT_GT(dom.GetEttCount(), 0) << "drawn in place";

		deck.SetUseQzCadBlock(TRUE);
		CObInsert* pDot = deck.InsertQzCadBlock(&dom, "CSBSEC1", CDPoint(10, 20), 25.0, 0.0, FALSE);
		ASSERT_NE(pDot, nullptr);
		// The prefix goes in front of the symbol's own layer name, so "X-" gives "X-CS-BARX"; an
		// empty prefix leaves the name as it is.
		EXPECT_EQ(pDot->GetsLayer(), CString(prefix) + "CS-BARX");
		CObInsert* pMark = deck.InsertQzCadBlock(&dom, "CSBNUM1", CDPoint(0, 0), 50.0, 30.0, FALSE);
		CObInsert* pMark2 = deck.InsertQzCadBlock(&dom, "CSBNUM1", 100.0, 0.0, 50.0, 30.0);
		ASSERT_NE(pMark, nullptr);
		ASSERT_NE(pMark2, nullptr);
		EXPECT_EQ(pMark->GetsLayer(), CString(prefix) + "CS-SYMB");
		EXPECT_EQ(pMark2->m_dRotation, 30.0);
		EXPECT_EQ(dom.GetBlockArray().count("CSBNUM1"), 1u) << "one block definition for both";
		EXPECT_EQ(velmo_test::DeckDrawAttrib(pMark, "RB_NO"), "") << "the template's empty attributes";
		ASSERT_NE(pMark->FindAttribute("RB_DIA"), nullptr);
		// The template's "RB_DIA" sits 8 right of its point: 8 x 50 here.
		EXPECT_NEAR(pMark2->FindAttribute("RB_DIA")->m_Pos.x, 100.0 + 8.0 * 50.0, 1e-6);
		deck.SetAttrib(&dom, pMark, "RB_NO", "S12");
		EXPECT_EQ(velmo_test::DeckDrawAttrib(pMark, "RB_NO"), "S12");
	}
	dm.GetOptionStd()->SetLayerPrefix("");
}

TEST_F(DrawDBDeckShipped, OwnDrawingFirstThenTheProcessStore)
{
	CDrawDBDeck deck(nullptr);
	deck.SetUseQzCadBlock(TRUE);
	CDavaro* pOwn = deck.GetQzCadSymbolDom();
	auto pBlock = std::make_unique<CDavaro>(pOwn);
	// The deck's own CSBNUM1 holds a single line, so an entity count of 1 in the target identifies
	// it as the source.
	pBlock->LineTo(0, 0, 99, 0);
	pBlock->SetBlockName("CSBNUM1");
	pOwn->AddBlockArr(pBlock.release());
	CDavaro dom;
	ASSERT_NE(deck.InsertQzCadBlock(&dom, "CSBNUM1", 0.0, 0.0, 1.0, 0.0), nullptr);
	EXPECT_EQ(dom.GetBlock("CSBNUM1")->GetEttCount(), 1) << "the caller's own symbol";
	// This name is not in the deck's own drawing, so the lookup falls back to the library loaded
	// in SetUp.
	EXPECT_NE(deck.InsertQzCadBlock(&dom, "CSNUM1-KCFIT", 0.0, 0.0, 1.0, 0.0), nullptr) << "the shipped one";

	CDrawDBDeck copy(nullptr);
	copy = deck;
	EXPECT_TRUE(copy.GetQzCadSymbolDom()->IsExistBlock("CSBNUM1")) << "assignment copies the symbol drawing";
	EXPECT_TRUE(copy.IsUseQzCadBlock());
}

TEST(DrawDBDeckHelpers, TextsRectsFiltersAndKinds)
{
	CDrawDBDeck deck(nullptr);
	EXPECT_EQ(deck.GetStringEL(12.34567), "EL. 12.346");
	EXPECT_EQ(deck.GetStringEL(-0.5), "EL. -0.500");
	// The result encloses both rectangles: the smaller left and top (-2 and 0) and the larger
	// right and bottom (10 and 9).
	const CDRect r = deck.MergeRectAndRect(CDRect(0, 0, 10, 5), CDRect(-2, 1, 8, 9));
	EXPECT_EQ(r.left, -2.0);
	EXPECT_EQ(r.top, 0.0);
	EXPECT_EQ(r.right, 10.0);
	EXPECT_EQ(r.bottom, 9.0);
	// The range runs past both ends of the accepted kinds and also covers the gap at 2.
	for (long k = -1; k <= 6; ++k)
		EXPECT_EQ(deck.IsDrawByLineInfo(k), k == 0 || k == 1 || k == 3 || k == 4) << k;
	EXPECT_EQ(deck.GetStaCuttingOrg(), 0.0);
	EXPECT_FALSE(deck.IsDimByAngleLen());

	EXPECT_TRUE(deck.IsMarkRebar("S1"));
	// While no mark is set there is no filter, so even an empty name passes.
	EXPECT_TRUE(deck.IsMarkRebar(""));
	deck.SetMarkForMarkRebar("S1");
	EXPECT_TRUE(deck.IsMarkRebar("S1"));
	// The whole name is compared; sharing the beginning "S1" is not enough.
	EXPECT_FALSE(deck.IsMarkRebar("S10"));
	EXPECT_FALSE(deck.IsMarkRebar(""));
	deck.SetMarkForMarkRebar("상1");
	EXPECT_TRUE(deck.IsMarkRebar("상1"));

	EXPECT_EQ(deck.GetCurGroupCode(), 0);
	deck.InitCurGroupCode();
	deck.SettingCurGroupCode(3);
	// One setting call after the reset moves this counter to 1, while the code passed in, 3, is
	// kept separately and read by the other getter.
	EXPECT_EQ(deck.GetCurGroupCode(), 1);
	EXPECT_EQ(deck.GetSettingCurGroupCode(), 3);
}

TEST(DrawDBDeckHelpers, ShapesPairsAndSegmentsAsLines)
{
	CDrawDBDeck deck(nullptr);
	std::vector<_REBAR_SHAPE> shapes(3);
	for (double x : {0.0, 100.0, 200.0})
		shapes[0].m_xyArrShape.Add(CDPoint(x, 0));
	shapes[0].m_nValue1 = 1;
	shapes[1].m_xyArrShape.Add(CDPoint(0, 50));
	shapes[1].m_xyArrShape.Add(CDPoint(100, 50));
	shapes[1].m_nValue1 = 0;  // not drawn
	shapes[2].m_xyArrShape.Add(CDPoint(0, 90));  // one point: no line
	shapes[2].m_nValue1 = 1;
	CDavaro dom;
	deck.DrawRebarShapeArr(&dom, shapes, 0, 0, 0);
	const auto drawn = velmo_test::ListDeckDrawEntities(dom);
	ASSERT_EQ(drawn.size(), 2u);
	EXPECT_EQ(drawn[1].pts[1].x, 200.0);

	CDPointArray pairs;
	for (int i = 0; i < 5; ++i)
		pairs.Add(CDPoint(i * 10.0, i));
	CDavaro lines;
	deck.DrawLineArray(&lines, pairs);
	EXPECT_EQ(pairs.GetSize(), 4) << "the odd last point is removed from the caller's array";
	const auto pl = velmo_test::ListDeckDrawEntities(lines);
	ASSERT_EQ(pl.size(), 2u);
	// Points are taken two by two, not as a chain: the second line runs from point 2 to point 3,
	// and nothing joins 10 to 20.
	EXPECT_EQ(pl[1].pts[0].x, 20.0);
	EXPECT_EQ(pl[1].pts[1].x, 30.0);

	CTwinVectorArray tv;
	tv.Add(CTwinVector(CVector(0, 0, 0), CVector(1, 1, 0)));
	CDavaro segs;
	deck.DrawTvArray(&segs, tv, 0, 0, 0);
	EXPECT_EQ(segs.GetEttCount(), 1);
}
}  // namespace draw_db_deck_test
