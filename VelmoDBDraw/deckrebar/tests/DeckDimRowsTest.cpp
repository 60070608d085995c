// The text rule and the real lengths of the deck's dimension rows along
// the bridge, without a bridge.
#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deck_dim_rows_test
{
// Holds the two texts of one group; an empty string means that side stays blank.
struct Placed
{
	std::string upper, lower;
	bool operator==(const Placed& o) const { return upper == o.upper && lower == o.lower; }
};

// Texts of a row of groups (n, d, real length) in order.
std::vector<Placed> RowTexts(std::vector<std::vector<double>> groups, BOOL bTwoForms = FALSE)
{
	std::vector<Placed> out;
	double h = 10000;
	// Declared outside the loop so one group's side can affect the next; reset per group, equal
	// narrow singles could not alternate.
	BOOL bAbove = FALSE;
	// Every group must hold three values, since g[0] to g[2] are read without a bounds check.
	for (const auto& g : groups)
	{
		CString up, lo;
		CDimDBDeckBasePlan::GetGroupTexts(g[0], g[1], g[2], h, bAbove, up, lo, bTwoForms);
		out.push_back({(LPCTSTR)up, (LPCTSTR)lo});
	}
	return out;
}
} // namespace deck_dim_rows_test

using namespace deck_dim_rows_test;

TEST(DeckPlanRowTexts, SinglesAlternateAndGroupsPlaceTheirTexts)
{
	// The 400 and 401 cases straddle a limit: after 400 the text 5@100=500 goes whole to the lower
	// side, after 401 it splits into 5@100 and =500.
	struct Case
	{
		const char* name;
		std::vector<std::vector<double>> groups;
		std::vector<Placed> want;
	} cases[] = {
	    {"three narrow singles", {{1, 200, 200}, {1, 200, 200}, {1, 200, 200}},
	     {{"200", ""}, {"", "200"}, {"200", ""}}},
	    {"a wide single breaks the alternation", {{1, 200, 200}, {1, 500, 500}, {1, 200, 200}},
	     {{"200", ""}, {"500", ""}, {"200", ""}}},
	    {"group of exactly 3500", {{1, 400, 400}, {7, 500, 3500}}, {{"400", ""}, {"7@500=3,500", ""}}},
	    {"short group after a single of 400", {{1, 400, 400}, {5, 100, 500}}, {{"400", ""}, {"", "5@100=500"}}},
	    {"short group after a single of 401", {{1, 401, 401}, {5, 100, 500}}, {{"401", ""}, {"5@100", "=500"}}},
	    {"short group first", {{5, 100, 500}}, {{"5@100", "=500"}}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(RowTexts(c.groups), c.want) << c.name;
	// The slab-end rows know two forms only.
	EXPECT_EQ(RowTexts({{1, 400, 400}, {5, 100, 500}}, TRUE), (std::vector<Placed>{{"400", ""}, {"5@100", "=500"}}));
}

TEST(DeckPlanRowTexts, RealLengthsSumTheActualSpaces)
{
	CDimDBDeckBasePlan plan(nullptr);
	CDPointArray act, dim;
	// Points are (count, spacing), so act expands to 100, 100, 100, 150, 150.
	act.Add(CDPoint(3, 100));
	act.Add(CDPoint(2, 150));
	dim.Add(CDPoint(2, 100));
	dim.Add(CDPoint(0, 100));
	dim.Add(CDPoint(4, 125)); // only three spaces remain
	// Groups consume those spaces in order: 100+100=200, none for the zero count, then
	// 100+150+150=400 rather than the nominal 4 x 125=500.
	CDoubleArray real = plan.GetDistArrReal(act, dim);
	// Stops here on a wrong size, before the indexing below.
	ASSERT_EQ(real.GetSize(), 3);
	EXPECT_DOUBLE_EQ(real[0], 200);
	EXPECT_DOUBLE_EQ(real[1], 0);
	EXPECT_DOUBLE_EQ(real[2], 400);
}

TEST(DeckPlanRowTexts, NullInputsDrawNothing)
{
	CDimDBDeckBasePlan plan(nullptr);
	CDavaro dom;
	plan.DimPyungTotal(&dom, nullptr, nullptr, 0x4001, 1, 1, "", 1);
	plan.DimPyungHDan(&dom, nullptr, 7, 1, 2);
	plan.DimPyungTotal(nullptr, nullptr, nullptr, 0x8002, 0, 1, "", 1);
	// Covers the first two calls; the third has no drawing, so it only has to return without
	// crashing.
	EXPECT_TRUE(dom.GetEttList().empty());
}
