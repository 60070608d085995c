// The drawing's one turned cursor and polylines closed from their start.
#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Only entities flagged m_bCursor are counted, so plain lines in the same drawing never add to the
// result.
long CursorLines(const CDavaro& dom)
{
	long n = 0;
	for (const auto& p : dom.GetEttList())
		n += p->m_bCursor ? 1 : 0;
	return n;
}
}  // namespace

TEST(DavaroCursor, TheTurnedCursorIsTheDrawingsOnlyOneAndReadsBack)
{
	CDavaro dom;
	dom.LineTo(0, 0, 10, 0);
	dom.MakeCursor(100.0, 200.0, 0.5, 0.0, 0.0, 1, 10);
	EXPECT_EQ(CursorLines(dom), 2);
	EXPECT_DOUBLE_EQ(dom.GetCursorPoint().x, 100.0);
	EXPECT_DOUBLE_EQ(dom.GetCursorPoint().y, 200.0);
	EXPECT_DOUBLE_EQ(dom.GetCursorAngle(), 0.5);
	// The first arm runs along the angle.
	const auto* pArm = static_cast<const CObLine*>(dom.GetEttList()[1].get());
	const double dx = pArm->m_EndPoint.x - pArm->m_SttPoint.x, dy = pArm->m_EndPoint.y - pArm->m_SttPoint.y;
	EXPECT_NEAR(std::atan2(dy, dx), 0.5, 1e-12);

	// Turning the cursor again must replace its arms: 1 plain line + 2 arms gives 3 entities,
	// where a second cursor would give 5.
	dom.MakeCursor(300.0, 400.0, 1.0, 0.0, 0.0, 1, 10);
	EXPECT_EQ(CursorLines(dom), 2);
	EXPECT_EQ(dom.GetEttCount(), 3);
	EXPECT_DOUBLE_EQ(dom.GetCursorPoint().x, 300.0);
	EXPECT_DOUBLE_EQ(dom.GetCursorAngle(), 1.0);

	dom.DeleteCursor();
	EXPECT_EQ(CursorLines(dom), 0);
	EXPECT_EQ(dom.GetEttCount(), 1);
}

TEST(DavaroCursor, PolylineClosingIsChosenAtItsStart)
{
	struct Case
	{
		long nFlag;
		BOOL bClosed;
	} cases[] = {{1, TRUE}, {0, FALSE}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		dom.SetPLineThick(40.0);
		// The fourth argument decides the closing here, before any further point is known. Closing
		// is kept in m_bClosed alone: the corner list stays at 3 points, with the start not
		// repeated.
		dom.PMoveTo(0.0, 0.0, 0.0, c.nFlag, 0);
		dom.PLineTo(100.0, 0.0, 0.0);
		dom.PLineTo(100.0, 50.0, 0.0);
		dom.PLineEnd();
		ASSERT_EQ(dom.GetEttCount(), 1);
		const auto* p = static_cast<const CObPolyLine*>(dom.GetEttList()[0].get());
		EXPECT_EQ(p->m_bClosed, c.bClosed) << c.nFlag;
		EXPECT_EQ(p->m_Points.size(), 3u);
		EXPECT_DOUBLE_EQ(p->m_dWidth, 40.0);
		// The flag is spent by its polyline: the next one is open.
		dom.PMoveTo(0.0, 0.0);
		dom.PLineTo(1.0, 1.0);
		EXPECT_FALSE(dom.PLineEnd()->m_bClosed);
	}
}
