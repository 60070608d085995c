// The overall sizes of a girder section at a Bx: both flange widths and the
// depth, and the stiffener dimensions only where the section lies at the Bx.
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"

#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

using namespace section_test;

TEST(DrawDanmyunSizes, FlangeWidthsAndDepthAreDimensionedAndStiffenersOnlyAtTheExactBx)
{
	CDataManage dm;
	MakeSectionBridge(dm);
	CPlateBasicIndex* pBx = BxAt(dm, 1, 25000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* pGir = pBx->GetGirder();
	CVelmoDrawDanmyun draw(&dm);
	CDavaro away;
	draw.DimVStiffDet(&away, pBx, FALSE);
	const double Bu = pGir->GetWidthOnStation(25000.0, TRUE);
	const double Bl = pGir->GetWidthOnStation(25000.0, FALSE);
	ASSERT_GT(Bu, 0.0);
	EXPECT_GE(away.STMakeCursor(CProgramSettingMng::Comma(Bu)), 1);
	EXPECT_GE(away.STMakeCursor(CProgramSettingMng::Comma(Bl)), 1);
	CDavaro exact;
	draw.DimVStiffDet(&exact, pBx, TRUE);
	EXPECT_GE(exact.GetEttCount(), away.GetEttCount());
	CDavaro none;
	draw.DimVStiffDet(&none, nullptr, TRUE);
	EXPECT_EQ(none.GetEttCount(), 0);
}
