// The slab in plan: its outline between Bx of the outer girders and the
// provisional slab before the girders exist.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
class DrawPyungSlabTest : public velmo_test::CGirderFixture
{
protected:
	CPlateBasicIndex* FirstBx(long nG, uint64_t nFlag)
	{
		CPlateBxFinder f(Bridge()->GetGirder(nG));
		return f.GetBxFirst(nFlag);
	}
	CPlateBasicIndex* BxAt(long nG, double dSta)
	{
		CPlateBxFinder f(Bridge()->GetGirder(nG));
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
			if (p->GetStation() == dSta)
				return p;
		return nullptr;
	}
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	// The x range and the y values of the lines drawn.
	struct Lines
	{
		double xMin = 1e300, xMax = -1e300;
		std::vector<double> ys;
		long nCount = 0;
	};
	static Lines LinesOf(const CDavaro& dom)
	{
		Lines r;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			{
				r.xMin = std::min(r.xMin, v.x);
				r.xMax = std::max(r.xMax, v.x);
				const double y = std::round(v.y);
				if (std::find(r.ys.begin(), r.ys.end(), y) == r.ys.end())
					r.ys.push_back(y);
			}
			++r.nCount;
		}
		std::sort(r.ys.begin(), r.ys.end());
		return r;
	}
};
}

TEST_F(DrawPyungSlabTest, TheOutlineReachesTheSlabEndsOnlyFromGirderEnds)
{
	CVelmoDrawPyung draw(m_pDM.get());
	// The outer girders at -4,500 and 4,500, overhangs 1,200 and 1,300: the
	// edges lie 5,700 and 5,800 from the straight alignment.
	CDavaro whole;
	draw.DrawSlabByBx(&whole, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), FirstBx(3, BX_STT_GIRDER),
	                  FirstBx(3, BX_END_GIRDER));
	const Lines a = LinesOf(whole);
	EXPECT_NEAR(a.xMin, 9750.0, 1e-6) << "the slab start";
	EXPECT_NEAR(a.xMax, 110250.0, 1e-6) << "the slab end";
	ASSERT_GE(a.ys.size(), 2u);
	EXPECT_NEAR(std::fabs(a.ys.front()), 5800.0, 0.5);
	EXPECT_NEAR(std::fabs(a.ys.back()), 5700.0, 0.5);
	// On the straight alignment each edge is one line; the two end lines
	// are polylines of three segments.
	EXPECT_EQ(a.nCount, 2 + 2 * 3);

	// Between cross beams only the two edge pieces.
	CDavaro part;
	draw.DrawSlabByBx(&part, BxAt(0, 25000.0), BxAt(0, 60000.0), BxAt(3, 25000.0), BxAt(3, 60000.0));
	const Lines b = LinesOf(part);
	EXPECT_NEAR(b.xMin, 25000.0, 1e-6);
	EXPECT_NEAR(b.xMax, 60000.0, 1e-6);
	EXPECT_EQ(b.nCount, 2);

	CDavaro none;
	draw.DrawSlabByBx(&none, nullptr, nullptr, nullptr, nullptr);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawPyungSlabTest, TheProvisionalSlabIsStripsOfTwoMetres)
{
	// A bridge 10,500 long from station 9,700: six strips, the last reaching
	// 1,500 beyond the end.
	CDararIzidurApp* pBridge = Bridge();
	pBridge->m_dLengthSlab = 10500.0 - pBridge->m_dDisEnd[0] - pBridge->m_dDisEnd[5];
	ASSERT_EQ(pBridge->GetLengthBridge(), 10500.0);
	CDavaro dom;
	CVelmoDrawPyung(m_pDM.get()).DrawSlabVirtual(&dom);
	const std::vector<CDrawObject*> strips = dom.GetObjectList(ETT_SOLID);
	ASSERT_EQ(strips.size(), 6u);
	double xMax = -1e300, yMin = 1e300, yMax = -1e300;
	for (CDrawObject* p : strips)
		for (int i = 0; i < 4; ++i)
		{
			const CVector v = static_cast<CObSolid*>(p)->GetP(i);
			xMax = std::max(xMax, v.x);
			yMin = std::min(yMin, v.y);
			yMax = std::max(yMax, v.y);
		}
	EXPECT_NEAR(xMax, 9700.0 + 10500.0 + 1500.0, 1e-6);
	// 10,000 wide about girder 0 (at -4,500).
	EXPECT_NEAR(yMax - yMin, 10000.0, 1e-6);
}
