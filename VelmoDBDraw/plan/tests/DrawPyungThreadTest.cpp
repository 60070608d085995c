// Report workers draw plans of one model on threads of their own: the
// drawers and the data they read share nothing that is written.
#include "VelmoDBDraw/tests/PlanDrawing.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <thread>

using namespace velmo_test;

namespace
{
class DrawPyungThreadTest : public CPlanFixture
{
};

void ExpectSameRows(const std::vector<EntityRow>& a, const std::vector<EntityRow>& b)
{
	ASSERT_EQ(a.size(), b.size());
	for (size_t i = 0; i < a.size(); ++i)
	{
		EXPECT_EQ(a[i].nKind, b[i].nKind) << i;
		EXPECT_EQ(a[i].sLayer, b[i].sLayer) << i;
		EXPECT_EQ(a[i].sText, b[i].sText) << i;
		ASSERT_EQ(a[i].pts.size(), b[i].pts.size()) << i;
		for (size_t k = 0; k < a[i].pts.size(); ++k)
			EXPECT_TRUE(a[i].pts[k] == b[i].pts[k]) << i;
	}
}
}  // namespace

TEST_F(DrawPyungThreadTest, TwoThreadsDrawThePlanOfOneModelAsOneThreadDoes)
{
	for (const PlanOptions& opt : {PlanOptions(), PlanOptions{60.0, true, PlanLine::Circle, false}})
	{
		Make(opt);
		CDavaro single;
		DrawFixturePlan(DM(), single);
		const std::vector<EntityRow> expected = ListEntities(single);
		ASSERT_GT(expected.size(), 50u);

		CDavaro a, b;
		std::thread ta([&] { DrawFixturePlan(DM(), a); });
		std::thread tb([&] { DrawFixturePlan(DM(), b); });
		ta.join();
		tb.join();
		ExpectSameRows(ListEntities(a), expected);
		ExpectSameRows(ListEntities(b), expected);
	}
}
