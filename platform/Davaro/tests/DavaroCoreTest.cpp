#include <Davaro/Davaro.h>
#include <Davaro/DavaroTerms.h>
#include <Davaro/DavaroTextMetrics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

CDRect Ext(CDavaro& d)
{
	d.SetCalcExtRect(nullptr, nullptr);
	return d.GetExtRect();
}

void ExpectRect(const CDRect& r, double l, double t, double rt, double b)
{
	EXPECT_NEAR(r.left, l, 1e-9);
	EXPECT_NEAR(r.top, t, 1e-9);
	EXPECT_NEAR(r.right, rt, 1e-9);
	EXPECT_NEAR(r.bottom, b, 1e-9);
}
}

TEST(DavaroInline, FlagWordsScaleAndAxisReorder)
{
	CDavaro d;
	d.SetFlag(33, 1);
	EXPECT_EQ(d.GetModifiedFlag(), 1);
	EXPECT_EQ(d.GetFlag(1), 2u);  // masked in place, not normalised
	d.SetFlag(5, 1);
	d.SetModifiedFlag(FALSE);
	EXPECT_EQ(d.GetModifiedFlag(), 0);
	EXPECT_NE(d.GetFlag(5), 0u);

	EXPECT_EQ(d.SetScaleDim(100.0), 1.0);
	EXPECT_DOUBLE_EQ(d.Always(2.5), 250.0);

	CVector v(1, 2, 3);
	CDavaro::Transxyz(v, 2, 1, -3, 10);
	EXPECT_EQ(v, CVector(2, 1, 7));
	CVector w(1, 2, 3);
	CDavaro::Transxyz(w, 3, -1, 2, 5);
	EXPECT_EQ(w, CVector(8, -1, 2));
}

TEST(DavaroInline, MoveToKeepsOrResetsZ)
{
	CDavaro d;
	d.MoveTo3d(CVector(1, 2, 3));
	d.MoveTo(CDPoint(4, 5));
	EXPECT_EQ(d.GetCurPoint(), CVector(4, 5, 3));
	d.MoveTo(4.0, 5.0);
	EXPECT_EQ(d.GetCurPoint(), CVector(4, 5, 0));
	d.MoveTo3d(7, 8, 9);
	EXPECT_EQ(d.GetCurPoint(), CVector(7, 8, 9));
}

TEST(DavaroInline, HatchRectTakesCornersInOrder)
{
	CDavaro d;
	CObHatch* h = d.HatchRect(CDRect(0, 0, 10, 5), "ANSI31", 1.0);
	ASSERT_NE(h, nullptr);
	const std::vector<CDPoint> poly = h->GetPolygon(0);
	ASSERT_EQ(poly.size(), 4u);
	EXPECT_EQ(poly[0], CDPoint(0, 0));
	EXPECT_EQ(poly[1], CDPoint(10, 0));
	EXPECT_EQ(poly[2], CDPoint(10, 5));
	EXPECT_EQ(poly[3], CDPoint(0, 5));
}

TEST(DavaroInline, ClientAndDrawingUnits)
{
	CDavaro d;
	d.SetDrawArea(CDRect(10, 20, 810, 620));
	d.SetViewRatio(2.0, 5.0, -3.0);
	// x = (px - L)/r - ox; y = (B - py)/r - oy
	const CDPoint e = d.ClientToExt(110, 220);
	EXPECT_DOUBLE_EQ(e.x, 45.0);
	EXPECT_DOUBLE_EQ(e.y, 203.0);
	// px = r(x + ox) + L; py = T + ((B - T) - r(y + oy)), truncated
	const CDPoint c = d.ExtToClient(45.3, 203.3);
	EXPECT_EQ(c.x, 110.0);
	EXPECT_EQ(c.y, 219.0);
	// Truncated toward zero, not down: -0.6 pixels is pixel 0.
	EXPECT_EQ(d.ExtToClient(-10.3, 0).x, 0.0);

	CObLine l(CVector(1, 0, 0), CVector(2, 0, 0));
	l.MirrorByPoint(CVector(0, 0, 0), CVector(1, 1, 0));  // about y = x
	EXPECT_NEAR(l.m_SttPoint.y, 1.0, 1e-12);
	EXPECT_NEAR(l.m_EndPoint.y, 2.0, 1e-12);
	EXPECT_NEAR(l.m_EndPoint.x, 0.0, 1e-12);
	CObInsert in;
	in.m_Pos = CVector(1, 0, 0);
	in.MirrorByPoint(CVector(0, 0, 0), CVector(1, 1, 0));
	EXPECT_EQ(in.m_Pos, CVector(1, 0, 0));
}

TEST(DavaroText, WidthFollowsTheFixedAdvanceTable)
{
	CDavaro d;
	d.SetScaleDim(10.0);
	d.SetTextHeight(2.5);
	EXPECT_DOUBLE_EQ(d.GetTextHeight(TRUE), 25.0);
	EXPECT_DOUBLE_EQ(d.GetTextHeight(FALSE), 2.5);
	struct Case
	{
		const char* text;
		double advance;
	} cases[] = {
		{"", 0.0},
		{"1200", 3.2},
		{"I-1", 0.3 + 0.6 + 0.8},
		{"거더", 2.0},
		{"45%%d", 0.8 * 3},
		{"Wm il", 0.95 + 0.95 + 0.5 + 0.3 + 0.3},
	};
	for (const Case& c : cases)
	{
		EXPECT_NEAR(Davaro::TextAdvance(c.text), c.advance, 1e-12) << c.text;
		EXPECT_NEAR(d.GetTextWidth(c.text, 0), 25.0 * c.advance, 1e-9) << c.text;
	}
	d.SetTextWidthFactor(0.8);
	EXPECT_NEAR(d.GetTextWidth("거더"), 25.0 * 0.8 * 2.0, 1e-9);
	// Mode 2 measures in drawing units like the others.
	EXPECT_NEAR(d.GetTextWidth("거더", 2), 25.0 * 0.8 * 2.0, 1e-9);
}

TEST(DavaroEntities, KindsAndLastObject)
{
	CDavaro d;
	d.LineTo(0, 0, 10, 0);
	d.MoveTo(0, 0);
	d.LineTo(5.0, 5.0, -1);
	EXPECT_EQ(d.GetCurPoint(), CVector(5, 5, 0));
	d.LineToEx(1.0, 0.0, -1);
	EXPECT_EQ(d.GetCurPoint(), CVector(6, 5, 0));
	CObArc* c = d.Circle(0, 0, 5, FALSE, 0);
	EXPECT_EQ(d.GetLastObject(), c);
	CObArc* a = d.Arc(0, 0, 10, 30, 60);
	EXPECT_EQ(d.GetLastObject(), a);
	EXPECT_DOUBLE_EQ(a->GetStartAngle(), 30.0);
	EXPECT_DOUBLE_EQ(a->GetEndAngle(), 90.0);
	// A clockwise sweep is the same arc counted from its other end.
	CObArc* b = d.Arc(0, 0, 10, 90, -60);
	EXPECT_DOUBLE_EQ(b->GetStartAngle(), 30.0);
	EXPECT_DOUBLE_EQ(b->GetEndAngle(), 90.0);
	// Through three points: (10,0), (0,10), (-10,0) is the upper half circle.
	CObArc* t = d.Arc(CDPoint(10, 0), CDPoint(0, 10), CDPoint(-10, 0));
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->GetRadius(), 10.0, 1e-12);
	EXPECT_NEAR(t->GetStartAngle(), 0.0, 1e-9);
	EXPECT_NEAR(t->GetEndAngle(), 180.0, 1e-9);
	EXPECT_EQ(d.Arc(CDPoint(0, 0), CDPoint(1, 1), CDPoint(2, 2)), nullptr);
	d.TextOutA(0, 0, "A");
	d.Solid(0, 0, 1, 0, 1, 1, 0, 1);
	d.Point(1, 1);
	d.PMoveTo(0, 0);
	d.PLineTo(1, 0);
	d.PLineEnd();
	const long kinds[] = {ETT_LINE, ETT_ARC, ETT_TEXT, ETT_SOLID, ETT_POINT, ETT_POLYLINE};
	const size_t counts[] = {3, 4, 1, 1, 1, 1};
	for (size_t i = 0; i < 6; ++i)
		EXPECT_EQ(d.GetObjectList(kinds[i]).size(), counts[i]) << kinds[i];
	EXPECT_EQ(CObSymbol().GetEttKind(), 13);
	EXPECT_EQ(CObPlane().GetEttKind(), 14);
	EXPECT_EQ(CObAttdef().GetEttKind(), 16);
	EXPECT_EQ(CObBSpline().GetEttKind(), 19);
	EXPECT_EQ(CObPicture().GetEttKind(), 18);
}

TEST(DavaroCompose, ShiftMovesEntitiesAndKeepsPointers)
{
	CDavaro parent;
	parent.SetScaleDim(50.0);
	parent.SetTextHeight(3.0);
	parent.SetLayer("DIM");
	CDavaro child(&parent);
	EXPECT_EQ(child.GetScaleDim(), 50.0);
	EXPECT_EQ(child.GetsLayer(), CString("DIM"));
	EXPECT_EQ(child.GetEttCount(), 0);
	CObLine* l = child.LineTo(0, 0, 100, 0);
	CObText* t = child.TextOutA(0, 0, "교량");
	auto* blk = new CDavaro;
	blk->SetBlockName("MARK");
	blk->Circle(0, 0, 1);
	child.AddBlockArr(blk);
	parent << child;
	EXPECT_EQ(child.GetEttCount(), 0);
	EXPECT_TRUE(child.GetBlockArray().empty());
	EXPECT_EQ(parent.GetEttCount(), 2);
	EXPECT_TRUE(parent.IsExistBlock("MARK"));
	// The pointers taken before the move still address the moved entities.
	EXPECT_EQ(parent.GetEttList()[0].get(), l);
	EXPECT_EQ(parent.GetEttList()[1].get(), t);
	EXPECT_EQ(l->m_EndPoint, CVector(100, 0, 0));
	EXPECT_DOUBLE_EQ(t->m_Style.m_dHeight, 150.0);
	// The child can be drawn into again.
	child.LineTo(0, 0, 1, 1);
	EXPECT_EQ(child.GetEttCount(), 1);

	CDavaro copy;
	copy += parent;
	EXPECT_EQ(copy.GetEttCount(), 2);
	EXPECT_EQ(parent.GetEttCount(), 2);
	EXPECT_NE(copy.GetEttList()[0].get(), l);
	CDavaro assigned;
	assigned = parent;
	EXPECT_EQ(assigned.GetEttCount(), 2);
	EXPECT_TRUE(assigned.IsExistBlock("MARK"));
	EXPECT_EQ(assigned.GetScaleDim(), 50.0);
}

TEST(DavaroCompose, ChildStartsWithTheParentsSettingsAndLeavesThemAlone)
{
	// The drawers build each figure in a child: it must dimension, letter
	// and lay out exactly as the parent would, and its own changes must not
	// reach the parent.
	CDavaro parent;
	parent.SetScaleDim(20.0);
	parent.SetTextHeight(2.5);
	parent.SetTextAlignHorz(6);
	parent.SetTextAngle(30.0);
	parent.SetLayer("SYM");
	parent.SetDimExo(3.0);
	parent.SetDimVLen(4.0);
	parent.SetDimLevelDis(7.0);
	parent.SetDirection("RIGHT");
	CDavaro child(&parent);
	EXPECT_EQ(child.GetScaleDim(), 20.0);
	EXPECT_EQ(child.GetTextHeight(TRUE), 50.0);
	EXPECT_EQ(child.GetTextAlignHorz(), 6);
	EXPECT_EQ(child.GetTextAngle(), 30.0);
	EXPECT_EQ(child.GetsLayer(), CString("SYM"));
	EXPECT_EQ(child.GetDimExo(), 3.0);
	EXPECT_EQ(child.GetDimVLen(), 4.0);
	EXPECT_EQ(child.GetDimLevelDis(), 7.0);
	EXPECT_EQ(child.GetDirection(), 2);
	EXPECT_EQ(child.Always(1.5), 30.0);

	child.SetScaleDim(1.0);
	child.SetTextAlignHorz(0);
	child.SetDirection("BOTTOM");
	child.SetLayer("DIM");
	child.LineTo(0, 0, 1, 0);
	parent << child;
	EXPECT_EQ(parent.GetScaleDim(), 20.0);
	EXPECT_EQ(parent.GetTextAlignHorz(), 6);
	EXPECT_EQ(parent.GetDirection(), 2);
	EXPECT_EQ(parent.GetsLayer(), CString("SYM"));
	EXPECT_EQ(parent.GetEttCount(), 1);

	// The four directions and their codes, in either case.
	const struct
	{
		const char* sName;
		long nCode;
	} dirs[] = {{"LEFT", 0}, {"TOP", 1}, {"RIGHT", 2}, {"BOTTOM", 3}, {"bottom", 3}};
	for (const auto& d : dirs)
	{
		parent.SetDirection(d.sName);
		EXPECT_EQ(parent.GetDirection(), d.nCode) << d.sName;
	}
}

TEST(DavaroEdit, ExtentMoveRotateMirror)
{
	CDavaro d;
	d.LineTo(0, 0, 10, 0);
	d.LineTo(10, 0, 10, 5);
	ExpectRect(Ext(d), 0, 0, 10, 5);
	EXPECT_DOUBLE_EQ(d.GetExtHeight(), 5.0);
	d.Move(1, 2, 0);
	ExpectRect(Ext(d), 1, 2, 11, 7);
	d.Move(-1, -2, 0);
	d.Rotate(kPi / 2, 0, 0);
	ExpectRect(Ext(d), -5, 0, 0, 10);
	d.Rotate(CDPoint(0, 0), CDPoint(0, -1));
	ExpectRect(Ext(d), 0, 0, 10, 5);
	d.Mirror(0, 1);
	ExpectRect(Ext(d), -10, 0, 0, 5);
	d.Mirror(0, 0);
	ExpectRect(Ext(d), -10, -5, 0, 0);
	d.Mirror(1, 1);  // about x = 1
	ExpectRect(Ext(d), 2, -5, 12, 0);

	CDavaro a;
	a.Arc(0, 0, 10, 0, 90);
	ExpectRect(Ext(a), 0, 0, 10, 10);
	a.Mirror(0, 1);
	ExpectRect(Ext(a), -10, 0, 0, 10);
	CObArc* arc = static_cast<CObArc*>(a.GetEttList()[0].get());
	EXPECT_NEAR(arc->GetStartAngle(), 90.0, 1e-9);
	EXPECT_NEAR(arc->GetEndAngle(), 180.0, 1e-9);
	CDavaro empty;
	ExpectRect(Ext(empty), 0, 0, 0, 0);
}

TEST(DavaroEdit, RedrawByScaleScalesPaperSizesOnlyWhenAskedTo)
{
	// With 1 every entity grows by the factor; with 0 texts and arrow heads
	// keep their size and move with their anchor.
	struct CASE
	{
		BOOL bScaleAll;
		double dFactor;
		double dHeight;   // text height after
		double dHeadMul;  // arrow head length after, times before
	};
	const CASE cases[] = {{1, 2.0, 5.0, 2.0}, {1, 0.5, 1.25, 0.5}, {0, 2.0, 2.5, 1.0}, {0, 0.5, 2.5, 1.0}};
	for (const CASE& c : cases)
	{
		CDavaro d;
		d.SetTextHeight(2.5);
		CObLine* l = d.LineTo(10, 0, 30, 0);
		CObText* t = d.TextOutA(10, 10, "1200");
		d.Arrow(30, 0, 0.0);
		CObSolid* head = static_cast<CObSolid*>(d.GetLastObject());
		const double headLen = (head->m_P[0] - head->m_P[1]).GetLength();
		d.RedrawByScale(c.dFactor, c.bScaleAll);
		const double f = c.dFactor;
		EXPECT_EQ(l->m_SttPoint, CVector(10 * f, 0, 0));
		EXPECT_DOUBLE_EQ(l->GetLength(), 20.0 * f);
		EXPECT_EQ(t->m_Pos, CVector(10 * f, 10 * f, 0));
		EXPECT_DOUBLE_EQ(t->m_Style.m_dHeight, c.dHeight) << c.bScaleAll << " " << f;
		EXPECT_EQ(head->m_P[0], CVector(30 * f, 0, 0));  // the tip follows the line's end
		EXPECT_NEAR((head->m_P[0] - head->m_P[1]).GetLength(), headLen * c.dHeadMul, 1e-12);
		EXPECT_DOUBLE_EQ(d.GetScaleDim(), 1.0);
	}
	// RedrawByHVScale keeps paper sizes with TRUE.
	CDavaro d;
	d.SetTextHeight(2.5);
	CObText* t = d.TextOutA(20, 20, "1200");
	d.RedrawByHVScale(1.0, 3.0, 1);
	EXPECT_EQ(t->m_Pos, CVector(20, 60, 0));
	EXPECT_DOUBLE_EQ(t->m_Style.m_dHeight, 2.5);
}

TEST(DavaroEdit, TrimByRectBothWays)
{
	auto build = [](CDavaro& d) {
		d.LineTo(-10, 5, 20, 5);   // crosses the rectangle
		d.LineTo(2, 2, 8, 2);      // inside
		d.LineTo(-10, -5, 20, -5); // outside
		d.TextOutA(5, 8, "IN");
		d.Circle(0, 0, 100);       // encloses the rectangle: never cut
	};
	const CDRect r(0, 0, 10, 10);
	CDavaro rem;
	build(rem);
	rem.TrimByRect(r, 1);
	auto lines = rem.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 3u);
	auto* a = static_cast<CObLine*>(lines[0]);
	auto* b = static_cast<CObLine*>(lines[1]);
	EXPECT_EQ(a->m_SttPoint, CVector(-10, 5, 0));
	EXPECT_NEAR(a->m_EndPoint.x, 0.0, 1e-12);
	EXPECT_NEAR(b->m_SttPoint.x, 10.0, 1e-12);
	EXPECT_EQ(b->m_EndPoint, CVector(20, 5, 0));
	EXPECT_EQ(static_cast<CObLine*>(lines[2])->m_SttPoint, CVector(-10, -5, 0));
	EXPECT_TRUE(rem.GetObjectList(ETT_TEXT).empty());
	EXPECT_EQ(rem.GetObjectList(ETT_ARC).size(), 1u);

	CDavaro keep;
	build(keep);
	keep.TrimByRect(r, 0);
	lines = keep.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->m_SttPoint.x, 0.0, 1e-12);
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->m_EndPoint.x, 10.0, 1e-12);
	EXPECT_EQ(keep.GetObjectList(ETT_TEXT).size(), 1u);
	EXPECT_TRUE(keep.GetObjectList(ETT_ARC).empty());
}

TEST(DavaroEdit, TrimByLineOnSideAndCircle)
{
	// Side 1 removes what lies right of the directed line, any other side
	// what lies left of it; a crossing line is cut at the trim line.
	struct Case
	{
		CDPoint a, b;
		long nSide;
		const char* pszKept;  // the text left standing
		double dKeptX;        // the kept end of the crossing line
	};
	const Case cases[] = {
	    {CDPoint(-1, 0), CDPoint(1, 0), 1, "U", 10.0},   // along +x: y < 0 goes
	    {CDPoint(1, 0), CDPoint(-1, 0), 1, "D", -10.0},  // reversed: y > 0 goes
	    {CDPoint(-1, 0), CDPoint(1, 0), -1, "D", -10.0},
	    {CDPoint(-1, 0), CDPoint(1, 0), 0, "D", -10.0},
	    {CDPoint(-1, 0), CDPoint(1, 0), 7, "U", 10.0},
	};
	for (const Case& k : cases)
	{
		CDavaro d;
		d.LineTo(-10, -10, 10, 10);
		d.TextOutA(0, 5, "U");
		d.TextOutA(0, -5, "D");
		d.TrimByLineOnSide(k.a, k.b, k.nSide, 1);
		const auto texts = d.GetObjectList(ETT_TEXT);
		ASSERT_EQ(texts.size(), 1u) << k.nSide;
		EXPECT_EQ(static_cast<CObText*>(texts[0])->m_sText, CString(k.pszKept)) << k.nSide;
		const auto lines = d.GetObjectList(ETT_LINE);
		ASSERT_EQ(lines.size(), 1u);
		const CObLine* l = static_cast<CObLine*>(lines[0]);
		EXPECT_NEAR(std::min(std::fabs(l->m_SttPoint.x), std::fabs(l->m_EndPoint.x)), 0.0, 1e-12) << "cut at the line";
		EXPECT_NEAR(std::fabs(l->m_SttPoint.x) > std::fabs(l->m_EndPoint.x) ? l->m_SttPoint.x : l->m_EndPoint.x,
		            k.dKeptX, 1e-12);
	}
	// TrimByLine with its default side removes what side 1 removes.
	CDavaro d;
	d.TextOutA(0, 5, "U");
	d.TextOutA(0, -5, "D");
	d.TrimByLine(CDPoint(-1, 0), CDPoint(1, 0));
	const auto texts = d.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(static_cast<CObText*>(texts[0])->m_sText, CString("U"));
	std::vector<CDrawObject*> lines;

	CDavaro c;
	c.LineTo(-10, 0, 10, 0);
	c.Circle(0, 0, 8);
	c.TrimByCircle(CDPoint(0, 0), 5, 1);
	lines = c.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->GetLength(), 10.0, 1e-12);
	EXPECT_TRUE(c.GetObjectList(ETT_ARC).empty());

	// An arc cut by a rectangle keeps the part outside.
	CDavaro e;
	e.Circle(0, 0, 10);
	e.TrimByRect(CDRect(0, -20, 20, 20), 1);
	auto arcs = e.GetObjectList(ETT_ARC);
	ASSERT_EQ(arcs.size(), 1u);
	EXPECT_NEAR(static_cast<CObArc*>(arcs[0])->GetStartAngle(), 90.0, 1e-9);
	EXPECT_NEAR(static_cast<CObArc*>(arcs[0])->GetSweep(), 180.0, 1e-9);
}

TEST(DavaroEdit, ReplaceStringAndMarks)
{
	CDavaro d;
	d.TextOutA(0, 0, "#TAG");
	d.TextOutA(0, 10, "#TAG2");
	EXPECT_EQ(d.ReplaceString("#TAG", "G1"), 1);
	EXPECT_EQ(static_cast<CObText*>(d.GetObjectList(ETT_TEXT)[0])->m_sText, CString("G1"));
	EXPECT_EQ(d.STMakeCursor("#TAG2"), 1);
	d.FixEtt(TRUE);
	d.LineTo(0, 0, 1, 1);
	d.FixEtt(FALSE);
	d.MakeCursor(5, 5);
	EXPECT_EQ(d.GetEttCount(), 5);
	d.DeleteCursor();
	EXPECT_EQ(d.GetEttCount(), 3);
	d.ClearEtt(0, 0);
	EXPECT_EQ(d.GetEttCount(), 2);
	d.ClearEtt(1, 0);
	EXPECT_EQ(d.GetEttCount(), 0);
}

TEST(DavaroBlocks, InsertOfMissingBlockIsNull)
{
	CDavaro d;
	EXPECT_EQ(d.Insert("NONE", CDPoint(0, 0), 1.0, 0.0), nullptr);
	auto* blk = new CDavaro;
	blk->SetBlockName("BOX");
	blk->Rectangle(0, 0, 2, 1);
	d.AddBlockArr(blk);
	CObInsert* in = d.Insert("BOX", CDPoint(10, 10), 2.0, 90.0);
	ASSERT_NE(in, nullptr);
	ExpectRect(Ext(d), 8, 10, 10, 14);
}

TEST(DavaroEdit, MirroredTextsStayReadable)
{
	struct Case
	{
		double angle;
		BOOL bVertical;
		double angleAfter;
		long alignAfter;
	} cases[] = {
		{0.0, TRUE, 0.0, DAVARO_TA_RIGHT},    // about a vertical line: runs the other way from its anchor
		{0.0, FALSE, 0.0, DAVARO_TA_LEFT},    // about a horizontal line: same reading direction
		{90.0, TRUE, 90.0, DAVARO_TA_LEFT},
		{90.0, FALSE, 90.0, DAVARO_TA_RIGHT},
		{30.0, TRUE, 330.0, DAVARO_TA_RIGHT},
	};
	for (const Case& c : cases)
	{
		CDavaro d;
		d.SetTextAngle(c.angle);
		CObText* t = d.TextOutA(10, 20, "A1");
		d.Mirror(0, c.bVertical);
		EXPECT_NEAR(t->m_Style.m_dAngle, c.angleAfter, 1e-9) << c.angle << " " << c.bVertical;
		EXPECT_EQ(t->m_Style.m_nAlignHorz, c.alignAfter) << c.angle << " " << c.bVertical;
		EXPECT_EQ(t->m_Pos, c.bVertical ? CVector(-10, 20, 0) : CVector(10, -20, 0));
	}
}

TEST(DavaroBlocks, CopiedBlocksAreDrawings)
{
	CDavaro d;
	auto* blk = new CDavaro;
	blk->SetBlockName("B");
	blk->SetDirection("LEFT");
	d.AddBlockArr(blk);
	CDavaro copy;
	copy += d;
	auto* c = dynamic_cast<CDavaro*>(copy.GetBlock("B"));
	ASSERT_NE(c, nullptr);
	EXPECT_NE(c, blk);
	EXPECT_EQ(c->GetDirection(), 0);
	CDavaro assigned(d);
	EXPECT_NE(dynamic_cast<CDavaro*>(assigned.GetBlock("B")), nullptr);
}

TEST(DavaroState, CopiesOfASavedStateRestoreItOnTheirOwn)
{
	CDavaro d;
	d.SetScaleDim(50.0);
	d.SetLayer("KEEP", 3);
	d.SetTextHeight(4.0);
	d.MoveTo3d(1, 2, 3);
	CDavaroStateElement copy;
	{
		const CDavaroStateElement st(d);
		CDavaroStateElement assigned;
		assigned = st;
		assigned = assigned;
		copy = CDavaroStateElement(assigned);
	}
	d.SetScaleDim(1.0);
	d.SetLayer("OTHER", 5);
	d.SetTextHeight(9.0);
	d.MoveTo3d(0, 0, 0);
	copy.Restore(d);
	EXPECT_EQ(d.GetScaleDim(), 50.0);
	EXPECT_EQ(d.GetsLayer(), CString("KEEP"));
	EXPECT_EQ(d.GetTextHeight(FALSE), 4.0);
	EXPECT_EQ(d.GetCurPoint(), CVector(1, 2, 3));

	// An empty element copies as empty and restores nothing.
	const CDavaroStateElement none;
	CDavaroStateElement noneCopy(none);
	noneCopy.Restore(d);
	EXPECT_EQ(d.GetScaleDim(), 50.0);
}

TEST(DavaroState, SavedStateComesBackWithoutLosingLayers)
{
	CDavaro d;
	d.SetScaleDim(20.0);
	d.SetLayer("A", 1);
	d.SetTextHeight(3.0);
	d.SetDirection("RIGHT");
	d.MoveTo(5, 6);
	CDavaroStateElement st(d);
	d.SetScaleDim(1.0);
	d.SetLayer("B", 2);
	d.SetTextHeight(9.0);
	d.SetDirection("TOP");
	d.MoveTo(0, 0);
	st.Restore(d);
	EXPECT_EQ(d.GetScaleDim(), 20.0);
	EXPECT_EQ(d.GetsLayer(), CString("A"));
	EXPECT_EQ(d.GetTextHeight(FALSE), 3.0);
	EXPECT_EQ(d.GetDirection(), 2);
	EXPECT_EQ(d.GetCurPoint(), CVector(5, 6, 0));
	EXPECT_NE(d.GetLayer("B"), nullptr);

	CObVector3dMap m;
	m.SetFlag(33, 1);
	EXPECT_EQ(m.GetFlag(1), 2u);
	m.SetFlagSrc(0);
	EXPECT_EQ(m.GetFlag(1), 0u);
	m.Add("PIER", new CObVector3d);
	EXPECT_EQ(m.GetVector3dList().size(), 1u);
	EXPECT_EQ(m.GetVector3dMap().count("PIER"), 1u);
	EXPECT_EQ(CTextTerm("L", 3).m_nPos, 3);
}

TEST(DavaroSnap, SnapKindsOnASmallDrawing)
{
	CDavaro d;
	d.LineTo(0, 0, 10, 0);
	d.LineTo(5, -5, 5, 5);
	d.Circle(20, 0, 3);
	d.Point(30, 30);
	struct Case
	{
		CDPoint p;
		long bits;
		CDPoint expect;
		long how;
	} cases[] = {
		{CDPoint(0.5, 0.4), 0x01, CDPoint(0, 0), 0x01},
		{CDPoint(5.6, 0.3), 0x20, CDPoint(5, 0), 0x20},
		{CDPoint(20.5, 0.5), 0x04, CDPoint(20, 0), 0x04},
		{CDPoint(30.2, 29.9), 0x40, CDPoint(30, 30), 0x40},
		{CDPoint(7.0, 0.3), 0x10, CDPoint(7.0, 0), 0x10},
		{CDPoint(50, 50), 0x7F, CDPoint(50, 50), 0},
	};
	for (const Case& c : cases)
	{
		long how = -1;
		const CDPoint s = d.FindSnapPoint(c.p, 1.0, c.bits, nullptr, &how);
		EXPECT_NEAR(s.x, c.expect.x, 1e-12) << c.bits;
		EXPECT_NEAR(s.y, c.expect.y, 1e-12) << c.bits;
		EXPECT_EQ(how, c.how) << c.bits;
	}
	long how = 0;
	EXPECT_EQ(d.FindSnapPoint(CDPoint(4.5, 0.5), 1.0, 0x02, nullptr, &how), CDPoint(5, 0));
	EXPECT_EQ(how, 0x02);
	const CDPoint from(3, 4);
	EXPECT_EQ(d.FindSnapPoint(CDPoint(3.2, 0.3), 1.0, 0x08, &from, &how), CDPoint(3, 0));
	EXPECT_EQ(how, 0x08);
}

TEST(DavaroEdit, FenceRingAndEraseCuts)
{
	CDavaro d;
	d.LineTo(0, 0, 10, 0);   // crossed by the fence
	d.LineTo(0, 5, 10, 5);   // not crossed
	d.Circle(20, 0, 2);      // crossed
	d.RemoveByLineFence(CDPoint(5, -1), CDPoint(5, 1));
	d.RemoveByLineFence(CDPoint(19, -3), CDPoint(21, 3));
	EXPECT_EQ(d.GetObjectList(ETT_LINE).size(), 1u);
	EXPECT_TRUE(d.GetObjectList(ETT_ARC).empty());

	CDavaro r;
	r.LineTo(0, 0, 30, 0);
	r.TextOutA(15, 0, "X");
	r.TrimByArcAndArc(CDPoint(0, 0), 10, 20, FALSE);  // removes the ring
	auto lines = r.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->m_EndPoint.x, 10.0, 1e-12);
	EXPECT_NEAR(static_cast<CObLine*>(lines[1])->m_SttPoint.x, 20.0, 1e-12);
	EXPECT_TRUE(r.GetObjectList(ETT_TEXT).empty());
	r.TextOutA(27, 0, "Y");
	r.DeleteByArcBetweenArc(CDPoint(0, 0), 26, 28);
	EXPECT_TRUE(r.GetObjectList(ETT_TEXT).empty());
	EXPECT_EQ(r.GetObjectList(ETT_LINE).size(), 2u);  // whole entities only, and only those inside

	CDavaro e;
	e.LineTo(1, 1, 2, 2);
	e.LineTo(1, 1, 20, 20);
	e.EraseRect(CDRect(0, 0, 5, 5), FALSE);  // whole entities lying inside
	ASSERT_EQ(e.GetObjectList(ETT_LINE).size(), 1u);
	e.EraseRect(CDRect(0, 0, 5, 5), TRUE);   // cuts away the inside
	EXPECT_NEAR(static_cast<CObLine*>(e.GetObjectList(ETT_LINE)[0])->m_SttPoint.x, 5.0, 1e-12);

	CDavaro c2;
	c2.LineTo(-10, 0, 10, 0);
	c2.TrimByCircle2(CDPoint(0, 0), 5);
	EXPECT_EQ(c2.GetObjectList(ETT_LINE).size(), 2u);
	CDavaro a2;
	a2.LineTo(0, 1, 10, 1);
	a2.LineTo(0, -1, 10, -1);
	a2.TrimByArc2(CDPoint(0, 0), 5, 0, 90);  // the quarter disc above +x
	lines = a2.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->m_SttPoint.x, std::sqrt(24.0), 1e-12);
	EXPECT_EQ(static_cast<CObLine*>(lines[1])->m_SttPoint.x, 0.0);
}

TEST(DavaroEntities, FilletEllipseAndSpline)
{
	CDavaro d;
	ASSERT_TRUE(d.FilletWithThreePoint(CDPoint(0, 10), CDPoint(0, 0), CDPoint(10, 0), 2.0));
	auto lines = d.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->m_EndPoint.y, 2.0, 1e-12);
	EXPECT_NEAR(static_cast<CObLine*>(lines[1])->m_SttPoint.x, 2.0, 1e-12);
	auto* arc = static_cast<CObArc*>(d.GetObjectList(ETT_ARC).at(0));
	EXPECT_NEAR(arc->m_Center.x, 2.0, 1e-12);
	EXPECT_NEAR(arc->m_Center.y, 2.0, 1e-12);
	EXPECT_NEAR(arc->GetStartAngle(), 180.0, 1e-9);
	EXPECT_NEAR(arc->GetSweep(), 90.0, 1e-9);

	CDavaro e;
	e.Ellipse(0, 0, 10, 4);
	ExpectRect(Ext(e), -10, -4, 10, 4);
	e.Rotate(3.14159265358979323846 / 2, 0, 0);
	ExpectRect(Ext(e), -4, -10, 4, 10);
	CDavaro t;
	t.Ellipse(0, 0, 3, 6);  // the longer radius becomes the major axis
	ExpectRect(Ext(t), -3, -6, 3, 6);

	CDavaro s;
	CDPointArray ctrl;
	ctrl.Add(CDPoint(0, 0));
	ctrl.Add(CDPoint(5, 10));
	ctrl.Add(CDPoint(10, 0));
	CObBSpline* b = s.AddBSpline(ctrl, 2);
	const auto pts = b->Evaluate(4);
	EXPECT_EQ(pts.front(), CDPoint(0, 0));
	EXPECT_EQ(pts.back(), CDPoint(10, 0));
	EXPECT_NEAR(pts[pts.size() / 2].y, 5.0, 1e-12);  // the quadratic's middle
}

TEST(DavaroText, AlignmentFlagsAndSavedTextState)
{
	struct Case
	{
		long value;
		long horz;
	} cases[] = {{0, DAVARO_TA_LEFT}, {2, DAVARO_TA_RIGHT}, {6, DAVARO_TA_CENTER}, {1, DAVARO_TA_CENTER},
	             {3, DAVARO_TA_CENTER},
	             {6 | 24, DAVARO_TA_CENTER}, {2 | 8, DAVARO_TA_RIGHT}, {24, DAVARO_TA_LEFT}};
	for (const Case& c : cases)
		EXPECT_EQ(DavaroHorzAlign(c.value), c.horz) << c.value;

	CDavaro d;
	d.SetTextHeight(4.0);
	d.SetTextAlignHorz(2);
	CObText* t = d.TextOutA(100, 0, "1234");
	CDavaroExtent e;
	t->AddExtent(e, nullptr);
	EXPECT_NEAR(e.x2, 100.0, 1e-12);  // right aligned: the text ends at the point
	EXPECT_NEAR(e.x1, 100.0 - 4.0 * 3.2, 1e-12);
	d.SetTextAlignHorz(3);  // centred on the point, as 1
	CObText* c = d.TextOutA(100, 0, "1234");
	CDavaroExtent ec;
	c->AddExtent(ec, nullptr);
	EXPECT_NEAR((ec.x1 + ec.x2) / 2, 100.0, 1e-12);
	EXPECT_NEAR(ec.x2 - ec.x1, 4.0 * 3.2, 1e-12);

	const TEXTSTYLE saved = d.GetTextOut();
	EXPECT_EQ(saved.m_dHeight, 4.0);
	d.SetTextHeight(9.0);
	d.SetTextAngle(45.0);
	const TEXTSTYLE was = d.SetTextOut(saved);
	EXPECT_EQ(was.m_dHeight, 9.0);
	EXPECT_EQ(d.GetTextHeight(FALSE), 4.0);
	EXPECT_EQ(d.GetTextAngle(), 0.0);
	EXPECT_TRUE(saved == d.GetTextOut());
	EXPECT_TRUE(saved != was);
}

TEST(DavaroCore, ATriangleOfAGivenSizeScalesWithTheDimensionScale)
{
	CDavaro dom;
	dom.SetScaleDim(10.0);
	dom.Triangle(100.0, 50.0, 0.0, 0, 7.0);
	dom.Triangle(0.0, 0.0, 0.0, 1);
	const auto lines = dom.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 3u);
	// The base 70 wide, 70 x sqrt(3) / 2 below the apex.
	const auto* base = static_cast<CObLine*>(lines[1]);
	EXPECT_NEAR(std::fabs(base->m_EndPoint.x - base->m_SttPoint.x), 70.0, 1e-9);
	EXPECT_NEAR(base->m_SttPoint.y, 50.0 - 35.0 * std::sqrt(3.0), 1e-9);
	// The short form keeps its 3 paper units.
	const auto* solid = static_cast<CObSolid*>(dom.GetObjectList(ETT_SOLID).at(0));
	EXPECT_NEAR(std::fabs(solid->m_P[2].x - solid->m_P[1].x), 30.0, 1e-9);
}

TEST(DavaroCore, LeaderTextsTakeRadiansAndStayReadable)
{
	CDavaro dom;
	const double theta = std::atan2(1.0, 5.0);
	dom.GiSiText(0.0, 0.0, theta, "1 : 5.0", "", 1, 0);
	dom.GiSiText(0.0, 0.0, M_PI - theta, "1 : 5.0", "", 0, 0);
	const auto texts = dom.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 2u);
	const auto* a = static_cast<CObText*>(texts[0]);
	const auto* b = static_cast<CObText*>(texts[1]);
	EXPECT_NEAR(a->m_Style.m_dAngle, theta * 180.0 / M_PI, 1e-9);
	// Half a turn on: it reads left to right at -theta, ending at the point.
	EXPECT_NEAR(b->m_Style.m_dAngle, -theta * 180.0 / M_PI, 1e-9);
	EXPECT_NE(a->m_Style.m_nAlignHorz, b->m_Style.m_nAlignHorz);
}

TEST(DavaroCore, ABreakLineWithAKindAndFactorScalesTheDefaultZigZag)
{
	const auto points = [](const CDavaro& d) {
		std::vector<double> v;
		for (CDrawObject* p : d.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			v.insert(v.end(), {l->m_SttPoint.x, l->m_SttPoint.y, l->m_EndPoint.x, l->m_EndPoint.y});
		}
		return v;
	};
	CDavaro shortForm, unit, twice;
	for (CDavaro* d : {&shortForm, &unit, &twice})
		d->SetScaleDim(10.0);
	shortForm.CutLightning(0.0, 0.0, 1000.0, 0.0);
	unit.CutLightning(CDPoint(0.0, 0.0), CDPoint(1000.0, 0.0), 0, 1.0);
	twice.CutLightning(0.0, 0.0, 1000.0, 0.0, 0, 2.0);
	ASSERT_EQ(unit.GetObjectList(ETT_LINE).size(), 5u);
	EXPECT_EQ(points(unit), points(shortForm));
	// The zig-zag's peak: 3 paper units x the factor x the dimension scale.
	double peak = 0.0;
	const std::vector<double> v = points(twice);
	for (size_t i = 1; i < v.size(); i += 2)
		peak = std::max(peak, std::fabs(v[i]));
	EXPECT_NEAR(peak, 60.0, 1e-9);
}

// The any-direction break takes its size in drawing units: callers pass
// "2 x the dimension scale" or "10 x s" themselves, so the scale must not be
// applied a second time (at 1:75 that drew spikes metres long).
TEST(DavaroCore, AnAnyDirectionBreakTakesItsSizeInDrawingUnits)
{
	const auto peak = [](const CDavaro& d) {
		double y = 0.0;
		for (CDrawObject* p : d.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			y = std::max({y, std::fabs(l->m_SttPoint.y), std::fabs(l->m_EndPoint.y)});
		}
		return y;
	};
	struct Case
	{
		double scale, size, peak;
	};
	for (const Case& c : {Case{75.0, 150.0, 150.0}, Case{25.0, -50.0, 50.0}, Case{10.0, 0.0, 30.0}})
	{
		CDavaro dom;
		dom.SetScaleDim(c.scale);
		dom.CutLightningAnyDir(CDPoint(0.0, 0.0), CDPoint(10000.0, 0.0), c.size);
		ASSERT_EQ(dom.GetObjectList(ETT_LINE).size(), 5u) << c.size;
		EXPECT_NEAR(peak(dom), c.peak, 1e-9) << c.size;
	}
	// A negative size turns the first tooth to the other side.
	CDavaro up, down;
	up.CutLightningAnyDir(CDPoint(0.0, 0.0), CDPoint(1000.0, 0.0), 20.0);
	down.CutLightningAnyDir(CDPoint(0.0, 0.0), CDPoint(1000.0, 0.0), -20.0);
	const auto secondEnd = [](const CDavaro& d) {
		return static_cast<CObLine*>(d.GetObjectList(ETT_LINE)[1])->m_EndPoint.y;
	};
	EXPECT_NEAR(secondEnd(up), -secondEnd(down), 1e-9);
}
