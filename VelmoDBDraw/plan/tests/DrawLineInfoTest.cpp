// The alignment sheet's drawings: the IP coordinate table, the curve
// tables and the plan items forwarded to the alignment library.
#include "VelmoDBDraw/plan/DrawLineInfo.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr double kTableScale = 10.0;

class DrawLineInfoTest : public velmo_test::CPlanFixture
{
protected:
	void MakeLine(velmo_test::PlanLine e)
	{
		velmo_test::PlanOptions opt;
		opt.eLine = e;
		Make(opt);
	}
	// Every text of the drawing, a multi-line text split at its breaks.
	static std::vector<std::string> AllTexts(const CDavaro& dom)
	{
		std::vector<std::string> v;
		for (long k : {ETT_TEXT, ETT_MTEXT})
			for (CDrawObject* p : dom.GetObjectList(k))
			{
				std::string s = static_cast<CObText*>(p)->m_sText.GetString();
				size_t at;
				while ((at = s.find('\n')) != std::string::npos)
				{
					v.push_back(s.substr(0, at));
					s = s.substr(at + 1);
				}
				v.push_back(s);
			}
		return v;
	}
	static bool Has(const std::vector<std::string>& v, const std::string& s)
	{
		return std::find(v.begin(), v.end(), s) != v.end();
	}
	// The x of the vertical grid lines and the y range of the table (paper
	// units from the origin).
	static std::set<long> Columns(const CDavaro& dom, double x0)
	{
		std::set<long> xs;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			if (l->m_SttPoint.x == l->m_EndPoint.x)
				xs.insert(std::lround((l->m_SttPoint.x - x0) / kTableScale));
		}
		return xs;
	}
	static double Height(const CDavaro& dom)
	{
		double lo = 1e300, hi = -1e300;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			lo = std::min({lo, l->m_SttPoint.y, l->m_EndPoint.y});
			hi = std::max({hi, l->m_SttPoint.y, l->m_EndPoint.y});
		}
		return (hi - lo) / kTableScale;
	}
};
}  // namespace

TEST_F(DrawLineInfoTest, AnAlignmentWithoutIpsGetsThreeRows)
{
	CDavaro dom;
	dom.SetScaleDim(kTableScale);
	CVelmoDrawLineInfo(DM()).DrawLineInfoTable(&dom, 0, CDPoint(0, 0));
	const auto t = AllTexts(dom);
	for (const char* s : {"IP", "X", "Y", "BP", "EP"})
		EXPECT_TRUE(Has(t, s)) << s;
	EXPECT_DOUBLE_EQ(Height(dom), 3 * 6.0);
	// Columns 5, 15, 50, 50, 55 wide; every row merges the first two here.
	EXPECT_EQ(Columns(dom, 0.0), (std::set<long>{0, 20, 70, 120, 175}));
	// The "X" column holds the plan's y: EP (200,000, 0) reads 0 and 200.
	EXPECT_TRUE(Has(t, "200.000000"));
	EXPECT_TRUE(Has(t, "0.000000"));
}

TEST_F(DrawLineInfoTest, TwoIpsOneWithAClothoid)
{
	MakeLine(velmo_test::PlanLine::TwoIp);
	CDavaro dom;
	dom.SetScaleDim(kTableScale);
	CVelmoDrawLineInfo draw(DM());
	draw.DrawLineInfoTable(&dom, 0, CDPoint(0, 0));
	const auto t = AllTexts(dom);
	// 3 + 5 + 3 rows.
	EXPECT_DOUBLE_EQ(Height(dom), 11 * 6.0);
	for (const char* s : {"IP 1", "IP 2", "BTC", "BC", "EC", "ETC", "R  = 300.000000", "A1 = 100.000000",
	                      "A2 = 0.000000", "R  = 200.000000"})
		EXPECT_TRUE(Has(t, s)) << s;
	EXPECT_EQ(std::count(t.begin(), t.end(), std::string("BTC")), 1);
	EXPECT_EQ(std::count(t.begin(), t.end(), std::string("BC")), 2);
	// IP1 at (150,000, 0): "X" 0, "Y" 150.
	EXPECT_TRUE(Has(t, "150.000000"));

	CDavaro clothoid, plain;
	clothoid.SetScaleDim(kTableScale);
	plain.SetScaleDim(kTableScale);
	draw.DrawLineInfoTableIP(&clothoid, 0, 0, CDPoint(0, 0));
	draw.DrawLineInfoTableIP(&plain, 0, 1, CDPoint(0, 0));
	EXPECT_TRUE(Has(AllTexts(clothoid), "IP.1"));
	EXPECT_TRUE(Has(AllTexts(plain), "IP.2"));
	EXPECT_EQ(Columns(clothoid, 0.0), (std::set<long>{0, 15, 25, 55, 95, 110, 150, 190}));
	EXPECT_DOUBLE_EQ(Height(clothoid), 7 * 6.0);
	EXPECT_EQ(Columns(plain, 0.0), (std::set<long>{0, 15, 25, 75}));
	EXPECT_DOUBLE_EQ(Height(plain), 8 * 6.0);
	for (const char* s : {"CO", "IA", "R", "TL", "CL", "SL"})
		EXPECT_TRUE(Has(AllTexts(plain), s)) << s;
	for (const char* s : {"LC", "D", "DR", "XM", "A", "L"})
		EXPECT_TRUE(Has(AllTexts(clothoid), s)) << s;
}

TEST_F(DrawLineInfoTest, ThePlanItemsComeFromTheAlignment)
{
	MakeLine(velmo_test::PlanLine::TwoIp);
	CVelmoDrawLineInfo draw(DM());
	CDavaro line, ips, chain, grid;
	draw.DrawLineInfoPlan(&line, 1, 1);
	draw.DrawLineInfoPlanInfoIP(&ips, 0, 1);
	draw.DrawLineInfoPlanChainUnit(&chain, 1, 1);
	draw.DrawLineInfoCoordinate(&grid, 0, 100000.0);
	EXPECT_GT(line.GetEttCount(), 0);
	const auto t = AllTexts(ips);
	EXPECT_TRUE(Has(t, "IP1"));
	EXPECT_TRUE(Has(t, "IP2"));
	EXPECT_TRUE(Has(AllTexts(chain), "0K+100"));
	EXPECT_TRUE(Has(AllTexts(grid), "X = 0.000"));

	// An alignment set that was never laid out draws nothing.
	CDataManage empty;
	CDavaro none;
	CVelmoDrawLineInfo(&empty).DrawLineInfoPlan(&none, 0, 1);
	CVelmoDrawLineInfo(&empty).DrawLineInfoPlanInfoIP(&none, 0, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
}
