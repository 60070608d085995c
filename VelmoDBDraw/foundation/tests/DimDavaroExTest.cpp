// The dimension engine's straight chains, marks and block mode, read back
// from the drawing.
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velmo_test;

namespace
{
// The container's form DimLineTo(len, level, text, 1) must not compile on
// the engine (the 1 would become the lower text "\x01").
template <class E>
concept TakesLevelForm = requires(E e) { e.DimLineTo(1.0, 0.0, CString("A"), 1); };
static_assert(!TakesLevelForm<CDimDavaroEx>);
// Positive counterpart of the assert above: if the four-argument DimLineTo vanished altogether,
// the negative check alone would still pass.
static_assert(requires(CDimDavaroEx e) { e.DimLineTo(1.0, 0.0, CString("A"), CString()); });

// Bundles a styled drawing with an engine that draws into it, so a case needs only its direction.
// Drawing it through the engine and reading the objects back is how the cases below check it.
struct DimEngineCase
{
	// Declared before dim on purpose: members are destroyed in reverse order, so the engine goes
	// before the drawing it was given a pointer to.
	CDavaro dom;
	std::unique_ptr<CDimDavaroEx> dim;
	explicit DimEngineCase(const char* pszDir)
	{
		SetDimTestStyle(dom);
		dim = std::make_unique<CDimDavaroEx>(&dom);
		dim->SetDirection(pszDir);
	}
	std::vector<CObArc*> Circles() const { return ObjectsOf<CObArc>(*dim, ETT_ARC); }
};
}  // namespace

TEST(DimDavaroEx, HorizontalChainDrawsLinesDotsAndText)
{
	// Extension lines and side marks depend on the cut switch, so cases that count or locate lines
	// fix it first.
	CutLineGuard cut(0);
	DimEngineCase c("TOP");
	c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
	// The first two arguments are an offset from the cursor, not a target point.
	const CDPoint prev = c.dim->DimLineTo(1000, 0, "A", "", 0, 0, 0, 0, 0);
	EXPECT_EQ(prev, CDPoint(0, 0)) << "the cursor before the call, not the new point";
	EXPECT_EQ(c.dim->GetDimCursor(), CDPoint(1000, 0));
	// The extension line starts 20 clear of the point and ends at 140, 20 past the dimension line
	// at 120.
	EXPECT_NE(FindLine(*c.dim, 0, 20, 0, 140), nullptr);
	EXPECT_NE(FindLine(*c.dim, 1000, 20, 1000, 140), nullptr);
	EXPECT_NE(FindLine(*c.dim, 0, 120, 1000, 120), nullptr);
	const auto circles = c.Circles();
	ASSERT_EQ(circles.size(), 2u);
	for (CObArc* a : circles)
	{
		EXPECT_TRUE(a->m_bFill);
		EXPECT_NEAR(a->m_dRadius, 10.0, 1e-9);
		EXPECT_NEAR(a->m_Center.y, 120.0, 1e-9);
	}
	// Checking the sum, 0 + 1000, leaves open which of the two end marks was stored first.
	EXPECT_NEAR(circles[0]->m_Center.x + circles[1]->m_Center.x, 1000.0, 1e-9);
	const CObText* t = FindText(*c.dim, "A");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, 500.0, 1e-9);
	EXPECT_NEAR(t->m_Pos.y, 130.0, 1e-9);
	EXPECT_EQ(Texts(*c.dim).size(), 1u) << "an empty lower text draws nothing";
	// The three are two extension lines and the dimension line.
	EXPECT_EQ(ObjectsOf<CObLine>(*c.dim, ETT_LINE).size(), 3u) << "an empty move-to text draws no lead-in";
}

TEST(DimDavaroEx, BasePointRows)
{
	DimEngineCase c("TOP");
	// Row 1 lies 120 from the point and row 2 another 80 out, hence 200; row 0 leaves the point
	// where it is. The direction picks the axis and sign.
	c.dim->DimBasePoint(CDPoint(0, 0), 2);
	EXPECT_EQ(c.dim->GetDimBasePoint(), CDPoint(0, 200));
	c.dim->DimBasePoint(CDPoint(5, 7), 0);
	EXPECT_EQ(c.dim->GetDimBasePoint(), CDPoint(5, 7));
	c.dim->SetDirection("LEFT");
	c.dim->DimBasePoint(CDPoint(0, 0), 1);
	EXPECT_EQ(c.dim->GetDimBasePoint(), CDPoint(-120, 0));
	c.dim->SetDirection("BOTTOM");
	c.dim->DimBasePoint(CDPoint(0, 0), 1);
	EXPECT_EQ(c.dim->GetDimBasePoint(), CDPoint(0, -120));
	// A second chain started without a row stays on the same line.
	c.dim->SetDirection("TOP");
	c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
	// Row 0 means something else here than in DimBasePoint: the chain keeps its line at 120 and
	// its row number 1, although the new point is at y 50.
	c.dim->DimMoveTo(CDPoint(0, 50), 0, 0, "", 0, 0, 0);
	EXPECT_NEAR(c.dim->GetDimBasePoint().y, 120.0, 1e-9);
	EXPECT_EQ(c.dim->GetDimDan(), 1);
}

TEST(DimDavaroEx, NegativeLengthMarks)
{
	CutLineGuard cut(0);
	// a and b are the x and y offsets. A negative x step leaves one end circle instead of two,
	// while a negative y step keeps both.
	const struct
	{
		const char* dir;
		double a, b;
		size_t circles;
	} kCases[] = {{"TOP", -1000, 0, 1}, {"BOTTOM", -1000, 0, 1}, {"LEFT", 0, -1000, 2}, {"RIGHT", 0, -1000, 2}};
	for (const auto& k : kCases)
	{
		DimEngineCase c(k.dir);
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
		c.dim->DimLineTo(k.a, k.b, "A", "", 0, 0, 0, 0, 0);
		EXPECT_EQ(c.Circles().size(), k.circles) << k.dir;
	}
}

TEST(DimDavaroEx, VerticalChainUnderLeft)
{
	CutLineGuard cut(0);
	DimEngineCase c("LEFT");
	c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
	c.dim->DimLineTo(0, 1000, "A", "B", 0, 0, 0, 0, 0);
	EXPECT_NE(FindLine(*c.dim, -20, 1000, -140, 1000), nullptr);
	EXPECT_NE(FindLine(*c.dim, -120, 0, -120, 1000), nullptr);
	const CObText* a = FindText(*c.dim, "A");
	const CObText* b = FindText(*c.dim, "B");
	ASSERT_TRUE(a && b);
	EXPECT_NEAR(a->m_Pos.x, -130.0, 1e-9);
	EXPECT_NEAR(a->m_Pos.y, 500.0, 1e-9);
	EXPECT_NEAR(a->m_Style.m_dAngle, 90.0, 1e-9);
	// Text turned by 90 degrees rises toward -x, back to the line, so the lower text needs its own
	// height on top of the gap of 10.
	EXPECT_NEAR(b->m_Pos.x, -120.0 + c.dim->GetTextHeight(1) + 10.0, 1e-9);
	EXPECT_NEAR(c.dim->GetTextAngle(), 0.0, 1e-12) << "the text angle is restored";
}

TEST(DimDavaroEx, TextOutsideRunsOnByTheTextWidth)
{
	CutLineGuard cut(0);
	DimEngineCase c("TOP");
	c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
	// The 1 puts the text outside and 300 is its width: the line runs on from 1000 to 1300 and the
	// text is centred on that extra part, at 1000 + 300 / 2.
	c.dim->DimLineTo(1000, 0, "A", "", 0, 1, 300, 0, 0);
	EXPECT_NE(FindLine(*c.dim, 0, 120, 1300, 120), nullptr);
	const CObText* t = FindText(*c.dim, "A");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, 1150.0, 1e-9);
	EXPECT_NEAR(t->m_Pos.y, 130.0, 1e-9);
}

TEST(DimDavaroEx, CutSwitchShortensExtensionLinesAndDropsSideMarks)
{
	for (int bOn : {0, 1})
	{
		CutLineGuard cut(bOn);
		DimEngineCase c("TOP");
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 1, "", 0, 0, 0);
		// The new point lies at y -300, so its full extension line starts at -280. With the switch
		// on it starts at 20, as if the point were at y 0.
		c.dim->DimLineTo(1000, -300, "A", "", 1, 0, 0, 0, 0);
		if (bOn)
		{
			EXPECT_NE(FindLine(*c.dim, 1000, 20, 1000, 140), nullptr);
			EXPECT_EQ(ObjectsOf<CObLine>(*c.dim, ETT_LINE).size(), 3u) << "no side marks under the switch";
		}
		else
		{
			EXPECT_NE(FindLine(*c.dim, 1000, -280, 1000, 140), nullptr);
			EXPECT_GT(ObjectsOf<CObLine>(*c.dim, ETT_LINE).size(), 3u);
		}
	}
}

TEST(DimDavaroEx, SideMarks)
{
	CutLineGuard cut(0);
	{
		DimEngineCase c("TOP");
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 1, "", 0, 0, 0);
		// Two-sided marks form a slanted band: the bar at x 10 covers 40 to 80, the one at -10
		// covers 50 to 90, and four strokes rise by 10 between them. With the extension line that
		// makes seven lines.
		EXPECT_NE(FindLine(*c.dim, 10, 40, 10, 80), nullptr);
		EXPECT_NE(FindLine(*c.dim, -10, 50, -10, 90), nullptr);
		for (int i = 0; i < 4; ++i)
			EXPECT_NE(FindLine(*c.dim, 10, 50 + (i - 0.5) * 10, -10, 50 + (i + 0.5) * 10), nullptr) << i;
		EXPECT_EQ(ObjectsOf<CObLine>(*c.dim, ETT_LINE).size(), 7u);
	}
	{
		DimEngineCase c("TOP");
		c.dim->SetDimDir(99);
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 1, "", 0, 0, 0);
		EXPECT_EQ(ObjectsOf<CObLine>(*c.dim, ETT_LINE).size(), 1u) << "only the extension line";
	}
	{
		// One-sided, below the chain: the band from (Exo + 3) S to (Exo + 7) S.
		DimEngineCase c("BOTTOM");
		c.dim->SetDimDir(1);
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 1, "", 0, 0, 0);
		EXPECT_NE(FindLine(*c.dim, 10, -90, 10, -50), nullptr);
	}
}

TEST(DimDavaroEx, BlockModeNamesAroundTheMainDrawing)
{
	CutLineGuard cut(0);
	CDavaro main;
	// These names are taken in the main drawing only, so the engine, which draws elsewhere, must
	// look there too and go on to TEXT2. Dots have their own numbering and start at DOT0.
	for (const char* name : {"TEXT0", "TEXT1"})
	{
		auto* pBlock = new CDavaro;
		pBlock->SetBlockName(name);
		pBlock->TextOutA(0, 0, "x");
		main.AddBlockArr(pBlock);
	}
	DimEngineCase c("TOP");
	c.dim->SetMainDom(&main);
	c.dim->SetBlock(1);
	c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
	c.dim->DimLineTo(1000, 0, "A", "", 0, 0, 0, 0, 0);
	EXPECT_TRUE(c.dim->IsExistBlock("DOT0"));
	EXPECT_TRUE(c.dim->IsExistBlock("DOT1"));
	EXPECT_FALSE(c.dim->IsExistBlock("TEXT0"));
	ASSERT_TRUE(c.dim->IsExistBlock("TEXT2"));
	EXPECT_TRUE(Texts(*c.dim).empty()) << "texts live in their blocks";
	// Without this flag the loop would pass silently if no insert named TEXT2 existed.
	bool bText = false;
	for (CObInsert* p : ObjectsOf<CObInsert>(*c.dim, ETT_INSERT))
		if (p->m_sBlockName == "TEXT2")
		{
			bText = true;
			EXPECT_NEAR(p->m_Pos.x, 500.0, 1e-9);
			EXPECT_NEAR(p->m_Pos.y, 120.0, 1e-9);
		}
	EXPECT_TRUE(bText);
	const CDavaroBase* pText = c.dim->GetBlock("TEXT2");
	ASSERT_NE(pText, nullptr);
	const CObText* t = FindText(*pText, "A");
	ASSERT_NE(t, nullptr);
	// Block content is relative to the insert: 500, 120 plus 0, 10 gives the 500, 130 that the
	// text has when drawn directly.
	EXPECT_NEAR(t->m_Pos.x, 0.0, 1e-9);
	EXPECT_NEAR(t->m_Pos.y, 10.0, 1e-9);
	// Without a main drawing the names are still free in this drawing.
	DimEngineCase d("TOP");
	d.dim->SetBlock(1);
	d.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
	d.dim->DimLineTo(1000, 0, "A", "B", 0, 0, 0, 0, 0);
	EXPECT_TRUE(d.dim->IsExistBlock("TEXT0") && d.dim->IsExistBlock("TEXT1"));
	// Two dots and two texts, one insert for each.
	EXPECT_EQ(ObjectsOf<CObInsert>(*d.dim, ETT_INSERT).size(), 4u);
}

TEST(DimDavaroEx, EndMarkForms)
{
	CutLineGuard cut(0);
	{
		DimEngineCase c("TOP");
		c.dim->SetDimDotValue(2);
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
		c.dim->DimLineTo(1000, 0, "A", "", 0, 0, 0, 0, 0);
		for (CObArc* a : c.Circles())
			EXPECT_FALSE(a->m_bFill);
		// The loop above also passes on an empty list, so the count proves that open circles were
		// drawn.
		EXPECT_EQ(c.Circles().size(), 2u);
	}
	{
		DimEngineCase c("TOP");
		c.dim->SetDimDotValue(1);
		c.dim->SetBlock(1);
		c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "", 0, 0, 0);
		c.dim->DimLineTo(1000, 0, "A", "", 0, 0, 0, 0, 0);
		EXPECT_TRUE(c.Circles().empty());
		EXPECT_FALSE(c.dim->IsExistBlock("DOT0")) << "arrows are drawn directly, also in block mode";
	}
}

TEST(DimDavaroEx, MoveToTextAndPieces)
{
	CutLineGuard cut(0);
	DimEngineCase c("TOP");
	// The 400 is the length of the lead-in, drawn back from the start point; the label is anchored
	// 10 after its far end.
	c.dim->DimMoveTo(CDPoint(0, 0), 1, 0, "LABEL", 400, 0, 0);
	EXPECT_NE(FindLine(*c.dim, -400, 120, 0, 120), nullptr);
	const CObText* t = FindText(*c.dim, "LABEL");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, -400 + 10.0, 1e-9);
	EXPECT_EQ(t->m_Style.m_nAlignHorz, 0);
	// The piece length is added to the step, so the cursor ends at 1000 + 50.
	c.dim->DimLineToPiece(1000, 0, 50, "A", "", 0, 0, 0, 0, 0);
	EXPECT_EQ(c.dim->GetDimCursor(), CDPoint(1050, 0));
	EXPECT_NE(FindLine(*c.dim, 1050, 120, 1050, 140), nullptr);
	ASSERT_EQ(ObjectsOf<CObArc>(*c.dim, ETT_ARC).size(), 3u) << "two marks and the joining arc";
}

TEST(DimDavaroEx, AssignmentCopiesTheState)
{
	CDavaro dom;
	CDimDavaroEx a(&dom), b(&dom);
	a.SetDimDir(-1);
	a.SetDimTextDir(1);
	a.SetSideMarkHeight(7);
	a.SetBlock(1);
	// SetVAng stores a unit vector: 3, 4 has length 5 and becomes 0.6, 0.8.
	a.SetVAng(CDPoint(3, 4));
	a.DimBasePoint(CDPoint(1, 2), 0);
	b = a;
	EXPECT_EQ(b.GetDimDir(), -1);
	EXPECT_EQ(b.GetDimTextDir(), 1);
	EXPECT_EQ(b.GetSideMarkHeight(), 7);
	EXPECT_EQ(b.IsBlock(), 1);
	EXPECT_EQ(b.GetVAng(), CDPoint(0.6, 0.8));
	EXPECT_EQ(b.GetDimBasePoint(), CDPoint(1, 2));
	// Copy construction is checked apart from assignment, since either could miss a field.
	const CDimDavaroEx c(a);
	EXPECT_EQ(c.GetDimDir(), -1);
	EXPECT_EQ(c.GetVAng(), CDPoint(0.6, 0.8));
	// A zero vector has no length to divide by and must stay zero.
	a.SetVAng(CDPoint(0, 0));
	EXPECT_EQ(a.GetVAng(), CDPoint(0, 0));
}
