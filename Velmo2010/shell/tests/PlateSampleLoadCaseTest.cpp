// The load-case sheet of the plate-girder sample (three spans of 40, 50 and
// 40 m, one carriageway of 9 m, bridge class 1) as a checking engineer reads
// it: the live-load case lists the moving loads the frame analysis runs.
#include "MoldSheetFixture.h"

#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoData/bridge/CalcData.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
class PlateSampleLoadCase : public MoldSheetFixture
{
protected:
	PlateSampleLoadCase() : MoldSheetFixture("sample-plate.brp", "plate sample load case") {}
};
}  // namespace

// The block under "3) CASE 3 : 활하중" stood empty.  It now reads DB-24
// (wheel loads 24 and 96 kN, 432 kN in all) and DL-24 (12.7 kN/m, 108 and
// 156 kN), the two lanes of the 9 m carriageway (도로교설계기준 2.1.3), the
// impact factor the analysis takes, 15 / (40 + 40) of the shortest span
// (2.1.4), and the multiple-lane factor 1.0 of one or two lanes; the sample
// chooses neither tank nor trailer.
TEST_F(PlateSampleLoadCase, LiveLoadCaseListsTheVehicleLoadsOfTheAnalysis)
{
	ASSERT_EQ(m_pDM->GetCalcData()->m_nTank, 0);
	ASSERT_EQ(m_pDM->GetCalcData()->m_nTankTrailer, 0);
	ASSERT_NO_FATAL_FAILURE(WriteSheet("4.4 다) 하중재하", &CXLDesignOfMold::WriteLoadCase));
	const long t = FindRow("B", "3) CASE 3 : 활하중");
	ASSERT_GT(t, 0);
	const std::string r0 = std::to_string(t + 2), r1 = std::to_string(t + 3), r2 = std::to_string(t + 4);
	EXPECT_EQ(Text("C" + r0), "구 분");
	EXPECT_EQ(Text("C" + r1), "DB - 24");
	EXPECT_EQ(Text("G" + r1), "Pf = 24.0 kN, Pr = 96.0 kN (총중량 432.0 kN)");
	EXPECT_EQ(Text("T" + r1), "1 ~ 2");
	EXPECT_NEAR(Number("W" + r1), 0.1875, 1e-12);
	EXPECT_EQ(Text("C" + r2), "DL - 24");
	EXPECT_EQ(Text("G" + r2), "w = 12.70 kN/m, Pm = 108.0 kN, Ps = 156.0 kN");
	EXPECT_EQ(Text("T" + r2), "1 ~ 2");
	EXPECT_NEAR(Number("W" + r2), 0.1875, 1e-12);
	EXPECT_EQ(Text("C" + std::to_string(t + 5)), "") << "no tank or trailer row";
	EXPECT_EQ(Text("C" + std::to_string(t + 6)), "재하 차로수");
	EXPECT_EQ(Text("C" + std::to_string(t + 7)), "1 ~ 2");
	EXPECT_DOUBLE_EQ(Number("G" + std::to_string(t + 7)), 1.0);
	EXPECT_EQ(Text("C" + std::to_string(t + 8)), "");
	EXPECT_GT(FindRow("B", "4) CASE 4 : 지점침하"), t + 8);
}
