// The station of a section on an upper-flange taper is moved 30 mm off it,
// towards the support on its side.
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <gtest/gtest.h>

#include <vector>

namespace calc_general_taper_test
{
TEST(CalcGeneralTaper, StationOnATaperMovesTowardsItsSupport)
{
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	std::vector<CPlateBasicIndex*> arrBx;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(0); p != nullptr; p = finder.GetBxNext())
		arrBx.push_back(p);
	ASSERT_GT(arrBx.size(), 6u);
	CPlateBasicIndex* pStt = arrBx[2];
	CPlateBasicIndex* pEnd = arrBx[arrBx.size() - 3];
	pStt->AddFlag(BX_STT_BENDING_UPPER);
	pEnd->AddFlag(BX_END_BENDING_UPPER);
	const long nLast = dm.GetBridge()->m_nQtyJigan;
	const CCalcGeneral general(&dm);

	struct SCase
	{
		double dSta;
		double dExpected;
		CPlateBasicIndex* pExpected;
	};
	const double dMid = arrBx[arrBx.size() / 2]->GetStation();
	const SCase cases[] = {
	    {pStt->GetStation(), pStt->GetStation() - 30.0, pGir->GetBxOnJijum(0)},
	    {pEnd->GetStation(), pEnd->GetStation() + 30.0, pGir->GetBxOnJijum(nLast)},
	    {dMid, dMid, pGir->GetBxByStation(dMid, 0)},
	    {pStt->GetStation() + 1.0, pStt->GetStation() + 1.0, pGir->GetBxByStation(pStt->GetStation() + 1.0, 0)},
	};
	for (const SCase& c : cases)
	{
		double dSta = c.dSta;
		EXPECT_EQ(general.GetCorrectBxIfTaper(1, dSta), c.pExpected) << c.dSta;
		EXPECT_EQ(dSta, c.dExpected);
	}
	// Another girder has no taper flags; a girder that does not exist
	// answers nothing and keeps the station.
	double dSta = pStt->GetStation();
	general.GetCorrectBxIfTaper(0, dSta);
	EXPECT_EQ(dSta, pStt->GetStation());
	EXPECT_EQ(general.GetCorrectBxIfTaper(99, dSta), nullptr);
	EXPECT_EQ(dSta, pStt->GetStation());
}
}  // namespace calc_general_taper_test
