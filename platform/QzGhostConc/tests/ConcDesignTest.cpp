#include <QzGhostConc/CirColumn.h>
#include <QzGhostConc/Column.h>
#include <QzGhostConc/DrawPM.h>
#include <QzGhostConc/Epsillon.h>
#include <QzGhostConc/RectBeam.h>
#include <QzGhostConc/RectColumn.h>
#include <QzGhostConc/SingleBeam.h>
#include <QzGhostConc/Wall.h>

#include <gtest/gtest.h>

namespace
{

TEST(ConcDesign, ColumnsAndWalls)
{
	CColumn col;
	col.m_dMb = 5.0e6;
	col.m_dPb = 2.0e5;
	EXPECT_EQ(col.GetValue_eb(), 25.0);

	CCirColumn cir;
	cir.m_dMb = 3.0e7;
	cir.m_dPb = 1.5e5;
	EXPECT_EQ(cir.GetValue_eb(), 200.0);
	EXPECT_DOUBLE_EQ(cir.GetValueMb(), 300.0);
	EXPECT_DOUBLE_EQ(cir.GetValuePb(), 150.0);

	CRectColumn rect;
	rect.m_dMb = 1.0e6;
	rect.m_dPb = 4.0e4;
	rect.m_dAs1 = 12.5;
	rect.m_dAs2 = 7.5;
	EXPECT_EQ(rect.GetValue_eb(), 25.0);
	EXPECT_DOUBLE_EQ(rect.GetValueMb(), 10.0);
	EXPECT_DOUBLE_EQ(rect.GetValuePb(), 40.0);
	EXPECT_EQ(rect.GetAreaRebarUsed(), 40.0);

	CWall wall;
	wall.m_dMb = 9.0;
	wall.m_dPb = 3.0;
	wall.m_dVn = 100.0;
	wall.m_dVc = 60.0;
	wall.m_dPi = 0.85;
	EXPECT_EQ(wall.GetValue_eb(), 3.0);
	EXPECT_DOUBLE_EQ(wall.GetValuePiVn(), 85.0);
	EXPECT_DOUBLE_EQ(wall.GetValuePiVc(), 51.0);
}

TEST(ConcDesign, BeamsFollowTheirSettings)
{
	CConcDesignOption option;
	CRectBeam beam;
	beam.m_dWa[0] = 1.0;
	beam.m_dWa[1] = 2.0;
	beam.m_dW[0] = 3.0;
	beam.m_dW[1] = 4.0;
	EXPECT_EQ(beam.GetWa(), 1.0);
	beam.m_pOption = &option;
	EXPECT_EQ(beam.GetW(), 3.0);
	option.m_bSecondValue = TRUE;
	EXPECT_EQ(beam.GetWa(), 2.0);
	EXPECT_EQ(beam.GetW(), 4.0);

	CSingleBeam single;
	single.m_bOkCrack = TRUE;
	single.m_dMn = 12.0;
	EXPECT_TRUE(single.IsOkCrack());
	EXPECT_EQ(single.GetMomentMn(), 12.0);
}

TEST(ConcDesign, SectionTypes)
{
	CEpsillon e;
	e.m_dDistCss1 = 50.0;
	e.m_dDistCss2 = 12.5;
	e.m_dDistTss1 = 600.0;
	e.m_dDistTss2 = 40.0;
	EXPECT_EQ(e.GetDistCss(), 62.5);
	EXPECT_EQ(e.GetDistTss(), 640.0);
	const CEpsillon f(e);
	EXPECT_EQ(f.GetDistTss(), 640.0);

	CDrawPM pm;
	for (int i = 0; i < CDrawPM::kWordCount; ++i)
		pm.m_nWord[i] = 10 + i;
	CDrawPM copy(pm);
	EXPECT_EQ(copy.m_nWord[5], 15);
	CDrawPM assigned;
	assigned = pm;
	EXPECT_EQ(assigned.m_nWord[0], 10);
}

} // namespace
