// Fitting a view into its sheet: the scale ladder, the scale a view takes and
// the pieces a view divided along the girder needs.
#include "VelmoDraw/sheets/SheetFit.h"

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <vector>

TEST(SheetFit, TheScaleLadderStepsToTheNextSmallerSheetScale)
{
	const struct
	{
		double s, next;
	} cases[] = {{1, 2}, {20, 25}, {30, 40}, {50, 60}, {100, 120}, {120, 150}, {150, 200},
	             {170, 200}, {1500, 2000}, {5000, 10000}, {7000, 14000}};
	for (const auto& c : cases)
		EXPECT_DOUBLE_EQ(SheetFit::NextSmallerScale(c.s), c.next) << c.s;
}

TEST(SheetFit, AViewKeepsItsScaleWhenItFitsAndElseTakesTheFirstScaleThatDoes)
{
	// A 131 m plan with 40 mm of paper of texts on an 806 x 534 mm area.
	auto plan = [](double s) { return CDRect(0, 0, 131000 + 40 * s, 20000 + 40 * s); };
	auto area = [](double s) { return CDRect(0, 0, 806 * s, 534 * s); };
	EXPECT_DOUBLE_EQ(SheetFit::FitScale(100, plan, area), 200.0);
	EXPECT_DOUBLE_EQ(SheetFit::FitScale(250, plan, area), 250.0);
	// Just wider than 1:200 allows: one step further.
	auto wide = [](double s) { return CDRect(0, 0, 161300 + 0 * s, 1000); };
	EXPECT_DOUBLE_EQ(SheetFit::FitScale(100, wide, area), 250.0);
	// A view that never fits keeps the last scale tried instead of looping.
	auto never = [](double s) { return CDRect(0, 0, 1000 * s, 10); };
	EXPECT_GT(SheetFit::FitScale(100, never, area, 5), 100.0);
}

// The search jumps past the scales at which a view cannot fit: it finds the
// scale that trying every scale of the ladder in turn finds, with fewer
// drawings of the view (every trial is a whole drawing of a sheet).
TEST(SheetFit, TheSearchSkipsOnlyScalesAtWhichTheViewCannotFit)
{
	auto area = [](double s) { return CDRect(0, 0, 806.3 * s, 534.1 * s); };
	auto plain = [&](const std::function<CDRect(double)>& view) {
		for (double s = 100;; s = SheetFit::NextSmallerScale(s))
			if (SheetFit::Fits(CDRect(0, 0, view(s).Width(), view(s).Height()), area(s)))
				return s;
	};
	long nDrawn = 0;
	// The 131 m plan of the test before: 1:100, then straight to 1:200.
	auto plan = [&](double s) {
		++nDrawn;
		return CDRect(0, 0, 131000 + 40 * s, 20000 + 40 * s);
	};
	EXPECT_DOUBLE_EQ(SheetFit::FitScale(100, plan, area), 200.0);
	EXPECT_EQ(nDrawn, 2);
	// Geometry of every length, with paper parts of every size, and views
	// that fit a ladder scale to the last unit.
	const double ladder[] = {120, 150, 200, 250, 300, 400, 600};
	for (int i = 0; i < 400; ++i)
	{
		const double paper = (i % 7) * 9.5;
		const double g = (i % 3 == 0) ? area(ladder[i % 7]).Width() - paper * ladder[i % 7] : 81000.0 + 997.0 * i;
		auto view = [&](double s) { return CDRect(0, 0, g + paper * s, 0.3 * g + paper * s); };
		EXPECT_DOUBLE_EQ(SheetFit::FitScale(100, view, area), plain(view)) << i;
	}
}

TEST(SheetFit, PiecesAlongAndPlacing)
{
	EXPECT_EQ(SheetFit::PiecesAlong(0, 100), 0);
	EXPECT_EQ(SheetFit::PiecesAlong(100, 100), 1);
	EXPECT_EQ(SheetFit::PiecesAlong(100.5, 100), 2);
	EXPECT_EQ(SheetFit::PiecesAlong(350, 100), 4);
	EXPECT_EQ(SheetFit::PiecesAlong(50, 0), 1);
	EXPECT_TRUE(SheetFit::Fits(CDRect(1, 1, 9, 9), CDRect(0, 0, 10, 10)));
	EXPECT_FALSE(SheetFit::Fits(CDRect(1, 1, 11, 9), CDRect(0, 0, 10, 10)));
	EXPECT_TRUE(SheetFit::Fits(CDRect(1, 1, 11, 9), CDRect(0, 0, 10, 10), 1.0));
	double dx = 0, dy = 0;
	SheetFit::CentreIn(CDRect(0, 0, 4, 2), CDRect(10, 10, 20, 30), dx, dy);
	EXPECT_DOUBLE_EQ(dx, 13);
	EXPECT_DOUBLE_EQ(dy, 19);
	// Back inside: past the right edge, below the lower edge, larger than the area.
	const CDRect area(25, 50, 831, 584);
	const struct
	{
		CDRect part;
		double dx, dy;
	} cases[] = {{CDRect(100, 100, 200, 200), 0, 0},   {CDRect(550, 320, 886, 420), -55, 0},
	             {CDRect(10, 20, 60, 90), 15, 30},     {CDRect(400, 500, 500, 600), 0, -16},
	             {CDRect(0, 100, 1000, 200), 25, 0},   {CDRect(100, 0, 200, 700), 0, -116}};
	for (const auto& c : cases)
	{
		SheetFit::ShiftInside(c.part, area, dx, dy);
		EXPECT_DOUBLE_EQ(dx, c.dx) << c.part.left;
		EXPECT_DOUBLE_EQ(dy, c.dy) << c.part.left;
	}
}

// Room for a part beside the parts already placed: it stays where it is when
// free, else slides the least distance to a free place inside the area (a
// gap of 1 kept), and finds none when it is larger than what is left.
TEST(SheetFit, RoomBesideThePartsAlreadyPlaced)
{
	const CDRect area(0, 0, 100, 100);
	const std::vector<CDRect> taken = {CDRect(0, 0, 60, 100), CDRect(60, 50, 100, 100)};
	const struct
	{
		CDRect part;
		bool bFound;
		double dx, dy;
	} cases[] = {{CDRect(70, 10, 90, 30), true, 0, 0},      // free where it is
	             {CDRect(50, 10, 70, 30), true, 11, 0},     // over the left block: slides right of it
	             {CDRect(70, 40, 90, 60), true, 0, -11},    // over the lower-right block: slides up clear of it
	             {CDRect(10, 10, 60, 60), false, 0, 0}};    // no free place that large
	for (const auto& c : cases)
	{
		double dx = -1, dy = -1;
		EXPECT_EQ(SheetFit::FindRoom(c.part, area, taken, 1.0, dx, dy), c.bFound) << c.part.left << " " << c.part.top;
		EXPECT_DOUBLE_EQ(dx, c.dx) << c.part.left << " " << c.part.top;
		EXPECT_DOUBLE_EQ(dy, c.dy) << c.part.left << " " << c.part.top;
	}
	EXPECT_TRUE(SheetFit::Overlap(CDRect(0, 0, 10, 10), CDRect(5, 5, 15, 15)));
	EXPECT_FALSE(SheetFit::Overlap(CDRect(0, 0, 10, 10), CDRect(10, 0, 20, 10)));
	EXPECT_FALSE(SheetFit::Overlap(CDRect(0, 0, 10, 10), CDRect(9.5, 0, 20, 10), 1.0));
}

// A drawing 100 wide and 20 high with a title 10 wide centred 5 above it:
// the rectangle round both does not fit under a part that leaves 40 free
// below it but only a narrow gap beside the title, the two pieces do; a
// page with room for neither the drawing nor the title finds none.
TEST(SheetFit, APartOfPiecesNeedsRoomOnlyForEachPiece)
{
	const CDRect area(0, 0, 150, 100);
	const std::vector<CDRect> pieces = {CDRect(50, 50, 150, 70), CDRect(95, 75, 105, 80)};
	// Blocks x 60 to 150 from y 25 up: the drawing kept low (its upper edge
	// 2 below the block) has its title left of the block.
	const std::vector<CDRect> taken = {CDRect(60, 25, 150, 100)};
	double dx = -1, dy = -1;
	const CDRect all(50, 50, 150, 80);
	EXPECT_FALSE(SheetFit::FindRoom(all, area, taken, 2.0, dx, dy));
	ASSERT_TRUE(SheetFit::FindRoomForPieces(pieces, area, taken, 2.0, dx, dy));
	for (const CDRect& p : pieces)
	{
		const CDRect r(p.left + dx, p.top + dy, p.right + dx, p.bottom + dy);
		EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom);
		EXPECT_FALSE(SheetFit::Overlap(r, CDRect(58, 23, 152, 102), 1e-6));
	}
	// Already clear: no shift.
	EXPECT_TRUE(SheetFit::FindRoomForPieces(pieces, area, {}, 2.0, dx, dy));
	EXPECT_DOUBLE_EQ(dx, 0);
	EXPECT_DOUBLE_EQ(dy, 0);
	// Nothing free: no room, no shift.
	EXPECT_FALSE(SheetFit::FindRoomForPieces(pieces, area, {CDRect(0, 0, 150, 100)}, 2.0, dx, dy));
	EXPECT_DOUBLE_EQ(dx, 0);
	EXPECT_DOUBLE_EQ(dy, 0);
	EXPECT_FALSE(SheetFit::FindRoomForPieces({}, area, taken, 2.0, dx, dy));
}

TEST(SheetFit, TheTrialsGiveBackTheDrawingKeptAtTheScaleAskedForOnce)
{
	auto drawn = [](double dLength) {
		auto p = std::make_unique<CDavaro>();
		p->LineTo(0, 0, dLength, 0);
		return p;
	};
	SheetFit::CFitTrials trials;
	trials.Keep(100, drawn(1));
	trials.Keep(120, drawn(2));
	trials.Keep(100, drawn(3));  // a second drawing at a scale replaces the first
	EXPECT_EQ(trials.Take(150), nullptr);
	std::unique_ptr<CDavaro> p = trials.Take(100);
	ASSERT_NE(p, nullptr);
	p->SetCalcExtRect();
	EXPECT_DOUBLE_EQ(p->GetExtRect().right, 3.0);
	EXPECT_EQ(trials.Take(100), nullptr);  // handed over once
	trials.Clear();
	EXPECT_EQ(trials.Take(120), nullptr);

	// Switched off, nothing is kept and every view is drawn anew.
	SheetFit::SetTrialsKept(false);
	trials.Keep(100, drawn(1));
	EXPECT_EQ(trials.Take(100), nullptr);
	SheetFit::SetTrialsKept(true);
	EXPECT_TRUE(SheetFit::TrialsKept());
}
