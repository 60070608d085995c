// Abutment and pier cap outlines in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/PierInfo.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace velmo_test;

namespace
{
class DrawPyungAbutPierTest : public CPlanFixture
{
protected:
	// Only support k drawn: the others become piers of no size.
	void OnlySupport(long k, bool bAbut)
	{
		for (long j = 0; j <= Bridge()->m_nQtyJigan; ++j)
		{
			CPierInfo* p = Bridge()->GetPierInfo(j);
			p->SetAbut(j == k ? bAbut : FALSE);
			if (j != k)
				std::fill(p->m_dDim, p->m_dDim + CPierInfo::kDimCount, 0.0);
		}
	}
	// The least and the greatest coordinate (&CDPoint::x along the road,
	// &CDPoint::y across it) of the rows' points.
	static std::pair<double, double> Range(const std::vector<EntityRow>& rows, double CDPoint::*pAxis)
	{
		double lo = 1e18, hi = -1e18;
		for (const EntityRow& r : rows)
			for (const CDPoint& p : r.pts)
			{
				lo = std::min(lo, p.*pAxis);
				hi = std::max(hi, p.*pAxis);
			}
		return {lo, hi};
	}
	// The first n rows.
	static std::vector<EntityRow> First(const std::vector<EntityRow>& rows, size_t n)
	{
		return {rows.begin(), rows.begin() + std::min(n, rows.size())};
	}
	// The lines that start within dTol of station dSta.
	static std::vector<EntityRow> LinesAt(const std::vector<EntityRow>& lines, double dSta, double dTol)
	{
		std::vector<EntityRow> out;
		for (const EntityRow& l : lines)
			if (std::fabs(l.pts[0].x - dSta) < dTol)
				out.push_back(l);
		return out;
	}
};
}  // namespace

TEST_F(DrawPyungAbutPierTest, TheAbutmentReachesTheRightOverhangBeyondTheLastGirder)
{
	Bridge()->m_dWidthSlabLeft = 1000.0;
	Bridge()->m_dWidthSlabRight = 1500.0;
	OnlySupport(0, true);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawAbutPier(&dom);
	// Four lines at support 0 plus the degenerate caps of the three piers.
	const auto rows = RowsOfKind(ListEntities(dom, 0), ETT_LINE);
	ASSERT_GE(rows.size(), 4u);
	const auto [lo, hi] = Range(First(rows, 4), &CDPoint::y);
	// Girder 0 at -4,500 lies at y 4,500; the last at y -4,500 (right is -y).
	EXPECT_NEAR(hi, 4500.0 + 1000.0, 1e-6);
	EXPECT_NEAR(lo, -4500.0 - 1500.0, 1e-6);
}

TEST_F(DrawPyungAbutPierTest, APierCapIsDrawnAtItsOwnStraightLength)
{
	OnlySupport(1, false);
	CPierInfo* p = Bridge()->GetPierInfo(1);
	struct Case
	{
		double dStraight, dRadius;
		double dBeyond;  // beyond each outer girder
		long nArcs;
	} cases[] = {{12000.0, 0.0, 1500.0, 0}, {9000.0, 0.0, 0.0, 0}, {12000.0, 500.0, 1500.0, 2},
	             // Shorter than the girders' spread of 9,000: it ends inside them.
	             {6000.0, 0.0, -1500.0, 0}, {6000.0, 500.0, -1500.0, 2}};
	for (const Case& c : cases)
	{
		p->m_dDim[CPierInfo::PIER_W] = c.dStraight;
		p->m_dDim[CPierInfo::PIER_X] = c.dRadius;
		p->m_dDim[CPierInfo::PIER_D2_P] = 1000.0;
		p->m_dDim[CPierInfo::PIER_D2_N] = 1000.0;
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawAbutPier(&dom);
		const auto rows = ListEntities(dom);
		const auto arcs = RowsOfKind(rows, ETT_ARC);
		EXPECT_EQ((long)arcs.size(), c.nArcs) << c.dStraight;
		// The long faces run over the straight part, centred between the
		// outer girders: e beyond each of them.
		const auto lines = RowsOfKind(rows, ETT_LINE);
		const auto [lo, hi] = Range(LinesAt(lines, Girder(0)->GetStationOnJijum(1), 1001.0), &CDPoint::y);
		EXPECT_NEAR(hi, 4500.0 + c.dBeyond, 1e-6) << c.dStraight;
		EXPECT_NEAR(lo, -4500.0 - c.dBeyond, 1e-6) << c.dStraight;
	}
}

TEST_F(DrawPyungAbutPierTest, TheOutlinesReadTheSeatAndCapSizesAlongTheRoad)
{
	// Start abutment: T3 (250) of its seat T4 (1,450) behind the support
	// line, T1 (300) and T2 (500) are the walls' and not the seat's.
	OnlySupport(0, true);
	CPierInfo* pAbut = Bridge()->GetPierInfo(0);
	const double kAbut[4] = {300.0, 500.0, 250.0, 1450.0};
	std::copy(kAbut, kAbut + 4, pAbut->m_dDim);
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawAbutPier(&dom);
		const auto rows = RowsOfKind(ListEntities(dom), ETT_LINE);
		ASSERT_GE(rows.size(), 4u);
		const auto [lo, hi] = Range(First(rows, 4), &CDPoint::x);
		const double s0 = Girder(0)->GetStationStt();
		EXPECT_NEAR(lo, s0 - 250.0, 1e-6);
		EXPECT_NEAR(hi, s0 + 1200.0, 1e-6);
	}
	// Pier 1: D2_P (1,000) towards the previous span, D2_N (1,500) towards
	// the next, as the girder detail plan and the elevation draw them.
	OnlySupport(1, false);
	CPierInfo* pPier = Bridge()->GetPierInfo(1);
	pPier->m_dDim[CPierInfo::PIER_W] = 9000.0;
	pPier->m_dDim[CPierInfo::PIER_X] = 0.0;
	pPier->m_dDim[CPierInfo::PIER_D2_P] = 1000.0;
	pPier->m_dDim[CPierInfo::PIER_D2_N] = 1500.0;
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawAbutPier(&dom);
	const double s1 = Girder(0)->GetStationOnJijum(1);
	const auto [lo, hi] = Range(LinesAt(RowsOfKind(ListEntities(dom), ETT_LINE), s1, 2000.0), &CDPoint::x);
	EXPECT_NEAR(lo, s1 - 1000.0, 1e-6);
	EXPECT_NEAR(hi, s1 + 1500.0, 1e-6);
}
