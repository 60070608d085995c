// The lifting-lug input figure.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/girder/PlateSangSeDo.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>

using namespace velmo_test;
using section_test::Has;
using section_test::Texts;

namespace
{
class DrawDanmyunLugTest : public CPlanFixture
{
protected:
	void SetUp() override
	{
		CPlanFixture::SetUp();
		CPlateSangSeDo* pS = Bridge()->GetGirder(-1)->GetSangse();
		ASSERT_NE(pS, nullptr);
		// Type 1: A 150, B 150, C 60, D 200, d 50, R 80, T 20, iR 70,
		// sA 40, sB 40, lT 10, rT 10, lW 60, rW 60.
		const double v[15] = {0, 150, 150, 60, 200, 50, 80, 20, 70, 40, 40, 10, 10, 60, 60};
		for (int n = 0; n < 15; ++n)
			pS->m_dLiftLug[n][1] = v[n];
	}
	std::vector<CString> Figure(bool bAdd, bool bSide, long nType = 1)
	{
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		draw.DrawInputLiftLug(&dom, nType, 0, bAdd, bSide);
		m_nEntities = dom.GetEttList().size();
		return Texts(dom);
	}
	size_t m_nEntities = 0;
};
}  // namespace

TEST_F(DrawDanmyunLugTest, LettersComeWithTheirPlates)
{
	const char* kMain[] = {"A", "B", "C", "D", "R", "d", "T"};
	struct Case
	{
		bool bAdd, bSide;
		std::vector<const char*> with, without;
	} cases[] = {
	    {false, false, {}, {"iR", "sA", "sB", "lW", "rW", "lT", "rT"}},
	    {true, false, {"iR", "lT", "rT"}, {"sA", "sB", "lW", "rW"}},
	    {false, true, {"sA", "sB", "lW", "rW"}, {"iR", "lT", "rT"}},
	    {true, true, {"iR", "lT", "rT", "sA", "sB", "lW", "rW"}, {}},
	};
	for (const Case& c : cases)
	{
		const auto t = Figure(c.bAdd, c.bSide);
		for (const char* s : kMain)
			EXPECT_TRUE(Has(t, s)) << s << " add " << c.bAdd << " side " << c.bSide;
		for (const char* s : c.with)
			EXPECT_TRUE(Has(t, s)) << s << " add " << c.bAdd << " side " << c.bSide;
		for (const char* s : c.without)
			EXPECT_FALSE(Has(t, s)) << s << " add " << c.bAdd << " side " << c.bSide;
	}
}

TEST_F(DrawDanmyunLugTest, TypesOutsideTheGridDrawNothing)
{
	EXPECT_TRUE(Figure(true, true, 4).empty());
	EXPECT_EQ(m_nEntities, 0u);
	EXPECT_TRUE(Figure(true, true, -1).empty());
	// The side view alone takes a negative type as 0.
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawSideMainPlateView(&dom, -3, false, false);
	EXPECT_TRUE(Has(Texts(dom), "T"));
}

TEST_F(DrawDanmyunLugTest, LowAddPlatesHaveHiddenOuterEdgesDownToC)
{
	// D - iR = 130 - 70 = 60 ... lower the pin so the add plate reaches below C.
	Bridge()->GetGirder(-1)->GetSangse()->m_dLiftLug[4][1] = 100.0;  // D 100: D - iR = 30 < C = 60
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawSideMainPlateView(&dom, 1, true, false);
	// An outer edge of the right add plate from y 30 to C = 60 at x = T/2 + rT = 20.
	bool bSeen = false;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
		if (r.pts[0].x == 20.0 && r.pts[1].x == 20.0 && std::min(r.pts[0].y, r.pts[1].y) == 30.0 &&
		    std::max(r.pts[0].y, r.pts[1].y) == 60.0)
		{
			bSeen = true;
			EXPECT_NE(r.sLineType, "CONTINUOUS");
		}
	EXPECT_TRUE(bSeen);
}

// A main plate whose straight-end corners lie inside its rounded top has no
// tangent vertices (the sides run on into the arc): the front view still
// letters the plate, at the same base corners.
TEST_F(DrawDanmyunLugTest, LettersStayWhenTheCornersLieInsideTheRoundedTop)
{
	CPlateSangSeDo* pS = Bridge()->GetGirder(-1)->GetSangse();
	// A 60, B 60, C 180, D 200, R 80: (±60, 180) lies 63 from the hole centre.
	pS->m_dLiftLug[1][1] = 60.0;
	pS->m_dLiftLug[2][1] = 60.0;
	pS->m_dLiftLug[3][1] = 180.0;
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawLiftLugFrontView(&dom, 1, 0, false, false);
	const auto t = Texts(dom);
	for (const char* s : {"A", "B", "C", "D", "R", "d"})
		EXPECT_TRUE(Has(t, s)) << s;
}
