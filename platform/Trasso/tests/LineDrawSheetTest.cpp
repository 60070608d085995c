// The alignment sheet's plan items drawn by the alignment itself.
#include "AlignmentFixtures.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
std::vector<CString> SheetTexts(const CDavaro& dom)
{
	std::vector<CString> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		v.push_back(static_cast<CObText*>(p)->m_sText);
	return v;
}
}  // namespace

TEST(LineDrawSheet, TheChainWithBothStationsZeroRunsFromBpToEp)
{
	CLineInfo line;
	trasso_test::MakeThreeCurves(line);
	CString msg;
	ASSERT_TRUE(line.SetDataIp(msg)) << static_cast<LPCTSTR>(msg);
	CDavaro all, stretch;
	line.DrawUnitChain(&all, 0.0, 0.0);
	line.DrawUnitChain(&stretch, 200000.0, 100000.0);
	const double s1 = line.GetStationBpLine(), s2 = line.GetStationEpLine();
	const long nTicks = static_cast<long>(std::floor(s2 / 20000.0) - std::ceil(s1 / 20000.0)) + 1;
	EXPECT_EQ(static_cast<long>(all.GetObjectList(ETT_LINE).size()), nTicks);
	// Stations in either order: 100, 120, ... 200 m.
	EXPECT_EQ(stretch.GetObjectList(ETT_LINE).size(), 6u);
	const auto t = SheetTexts(stretch);
	EXPECT_NE(std::find(t.begin(), t.end(), CString("0K+100")), t.end());
	EXPECT_NE(std::find(t.begin(), t.end(), CString("0K+200")), t.end());
}

TEST(LineDrawSheet, IpNamesCurvePointsAndCoordinates)
{
	CLineInfo line;
	trasso_test::MakeThreeCurves(line);
	CString msg;
	ASSERT_TRUE(line.SetDataIp(msg));
	CDavaro ip, pts, grid, tiny;
	line.DrawIPText(&ip);
	const auto t = SheetTexts(ip);
	ASSERT_EQ(t.size(), 3u);
	for (long i = 0; i < 3; ++i)
	{
		CString s;
		s.Format("IP%ld", i + 1);
		EXPECT_EQ(t[i], s);
		const auto* p = static_cast<CObText*>(ip.GetObjectList(ETT_TEXT)[i]);
		EXPECT_DOUBLE_EQ(p->m_Pos.x, line.GetXyIp(i).x);
	}
	line.DrawCoordinateIpLineAndStation(&pts);
	const auto u = SheetTexts(pts);
	// Curve 3 (a plain arc) has no transitions: 2 + 2 + 4 + ... names.
	long nBtc = 0;
	for (const CString& s : u)
		nBtc += s.Left(4) == "BTC ";
	EXPECT_EQ(nBtc, 2);
	line.DrawCoordinate(&grid, 100000.0);
	EXPECT_GT(grid.GetEttCount(), 0);
	// A grid finer than readable draws nothing rather than millions of crosses.
	line.DrawCoordinate(&tiny, 1.0);
	EXPECT_EQ(tiny.GetEttCount(), 0);
}
