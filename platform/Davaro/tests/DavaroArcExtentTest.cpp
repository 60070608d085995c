// A circular arc's extent is taken from its end points and the quarter-turn
// points it passes, with the turns of those points worked out once: the
// extent must be, bit for bit, the one the arc's own points give.
#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
constexpr double kNotAngle = 1e300;

// The extent from CObArc::PointAt at the start, the end and every axis
// point within the sweep.
CDRect PlainExtent(const CObArc& a)
{
	const double sw = a.GetSweep();
	double l = kNotAngle, r = -kNotAngle, t = kNotAngle, b = -kNotAngle;
	auto add = [&](const CDPoint& p) {
		l = std::min(l, p.x);
		r = std::max(r, p.x);
		t = std::min(t, p.y);
		b = std::max(b, p.y);
	};
	add(a.PointAt(a.m_dStt));
	add(a.PointAt(a.m_dStt + sw));
	for (int k = 0; k < 4; ++k)
	{
		const double ang = 90.0 * k;
		double d = std::fmod(ang - a.m_dStt, 360.0);
		if (d < 0)
			d += 360.0;
		if (d <= sw)
			add(a.PointAt(ang));
	}
	CDRect rc;
	rc.left = l;
	rc.right = r;
	rc.top = t;
	rc.bottom = b;
	return rc;
}
} // namespace

TEST(DavaroArcExtent, ACircularArcSpansWhatItsOwnPointsSpanBitForBit)
{
	std::mt19937 rng(20261220);
	std::uniform_real_distribution<double> pos(-5e5, 5e5), rad(0.1, 4e3), ang(0.0, 360.0), major(-180.0, 180.0);
	for (int i = 0; i < 400; ++i)
	{
		CDavaro d;
		CObArc* a = nullptr;
		switch (i % 5)
		{
		case 0: a = d.Circle(pos(rng), pos(rng), rad(rng)); break;
		case 4:
			// A whole circle starting anywhere, on axes turned or not.
			a = d.Circle(pos(rng), pos(rng), rad(rng));
			a->m_dStt = 4.0 * major(rng);
			a->m_dEnd = a->m_dStt;
			a->m_bCircle = (i % 2) != 0;
			if (i % 3 == 0)
				a->m_dMajorAngle = major(rng);
			break;
		case 1: a = d.Arc(pos(rng), pos(rng), rad(rng), ang(rng), ang(rng)); break;
		case 2: a = d.Arc(pos(rng), pos(rng), rad(rng), 90.0 * (i % 5), 90.0 * (1 + i % 3)); break;
		default:
			a = d.Arc(pos(rng), pos(rng), rad(rng), ang(rng), -ang(rng));
			a->m_dMajorAngle = major(rng);
			break;
		}
		ASSERT_NE(a, nullptr);
		d.SetCalcExtRect();
		const CDRect got = d.GetExtRect(), want = PlainExtent(*a);
		EXPECT_EQ(got.left, want.left) << i;
		EXPECT_EQ(got.right, want.right) << i;
		EXPECT_EQ(got.top, want.top) << i;
		EXPECT_EQ(got.bottom, want.bottom) << i;
	}
}

// A hatch's extent is taken from a few chord points of each arc edge (those
// next to the quarter turns and the ends); it must be, bit for bit, the one
// all the points of its loops give.
TEST(DavaroArcExtent, AHatchSpansWhatItsLoopPointsSpanBitForBit)
{
	std::mt19937 rng(20261221);
	std::uniform_real_distribution<double> pos(-5e5, 5e5), rad(0.05, 4e3), ang(-720.0, 720.0), unit(0.0, 1.0);
	for (int i = 0; i < 600; ++i)
	{
		CObHatch h;
		h.m_Loops.resize(1 + i % 2);
		for (auto& loop : h.m_Loops)
		{
			const int nEdges = 1 + i % 3;
			for (int k = 0; k < nEdges; ++k)
			{
				DAVARO_HATCHEDGE e;
				e.nType = (k == 1) ? 0 : 1;
				e.p1 = CDPoint(pos(rng), pos(rng));
				e.p2 = CDPoint(pos(rng), pos(rng));
				e.c = CDPoint(pos(rng), pos(rng));
				e.r = rad(rng);
				e.a1 = (i % 5 == 0) ? 90.0 * (i % 7) : ang(rng);
				// Whole circles, sweeps ending on a quarter turn, and any sweep.
				e.a2 = (i % 3 == 0) ? e.a1 + 360.0 : (i % 3 == 1) ? 90.0 * (i % 9) - 360.0 : e.a1 + 720.0 * unit(rng) - 360.0;
				e.bCCW = (i % 4) != 1;
				loop.push_back(e);
			}
		}
		CDavaroExtent got;
		h.AddExtent(got, nullptr);
		CDavaroExtent want;
		for (size_t l = 0; l < h.m_Loops.size(); ++l)
			for (const CDPoint& p : h.GetPolygon(l))
				want.Add(p.x, p.y, 0.0);
		ASSERT_FALSE(got.bEmpty) << i;
		EXPECT_EQ(got.x1, want.x1) << i;
		EXPECT_EQ(got.x2, want.x2) << i;
		EXPECT_EQ(got.y1, want.y1) << i;
		EXPECT_EQ(got.y2, want.y2) << i;
	}
}

// A painter draws an arc as its chord points, the cosines and sines of the
// last set of angles kept: each point must be, bit for bit, the one PointAt
// gives, also when arcs of one set of angles follow each other and when an
// arc with another start, sweep, count or axis comes between.
TEST(DavaroArcExtent, ChordPointsAreThePointsTheArcGivesAtTheirAnglesBitForBit)
{
	std::mt19937 rng(20261222);
	std::uniform_real_distribution<double> pos(-5e5, 5e5), rad(0.1, 4e3), ang(0.0, 360.0), major(-180.0, 180.0);
	std::vector<CDPoint> pts;
	CDavaro d;
	for (int i = 0; i < 300; ++i)
	{
		CObArc* a = nullptr;
		switch (i % 4)
		{
		case 0:
		case 1: a = d.Circle(pos(rng), pos(rng), rad(rng)); break;  // bolt holes in a row: the angles are kept
		case 2: a = d.Arc(pos(rng), pos(rng), rad(rng), ang(rng), ang(rng)); break;
		default:
			a = d.Arc(pos(rng), pos(rng), rad(rng), ang(rng), -ang(rng));
			a->m_dMajorAngle = major(rng);
			a->m_dRatio = 0.5;
			break;
		}
		ASSERT_NE(a, nullptr);
		const int n = (i % 8 < 6) ? 24 : 8 + i % 17;
		a->ChordPoints(n, pts);
		ASSERT_EQ(pts.size(), static_cast<size_t>(n) + 1) << i;
		const double sw = a->GetSweep();
		for (int k = 0; k <= n; ++k)
		{
			const CDPoint want = a->PointAt(a->m_dStt + sw * k / n);
			EXPECT_EQ(pts[k].x, want.x) << i << " " << k;
			EXPECT_EQ(pts[k].y, want.y) << i << " " << k;
		}
	}
}
