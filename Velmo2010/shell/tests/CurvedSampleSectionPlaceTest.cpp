// The curved plate-girder sample: every girder section of the frame model
// has its governing place in the analysis results.  Girders 4 to 6 end
// short of the change point at 390,650, so their last stretch (from
// 315,650 to the girder end) is closed by the girder's last record alone;
// G5's is the only stretch of section 4.
#include "AnalysedSampleFixture.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"

#include <Kelvo/FEMManage.h>

#include <cstdlib>

namespace
{
class CurvedSampleSections : public AnalysedSampleFixture
{
protected:
	CurvedSampleSections() : AnalysedSampleFixture("sample-curved.brp", "curved sample sections") {}
};
}  // namespace

TEST_F(CurvedSampleSections, EveryGirderSectionHasAGoverningPlace)
{
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFEMManage* pFEM = m_pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	long nGirderSections = 0;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(k);
		if (pSec->m_nKind != 0)
			continue;
		++nGirderSections;
		const long nSec = std::atol(pSec->m_szName);
		for (long nComp : {0L, 4L})
		{
			long nG = -1;
			double dSta = 0.0;
			EXPECT_GE(fem.GetMaxForcePositionOfSection(nSec, nG, dSta, (int)nComp, 2, 1), 0)
			    << "section " << nSec << " component " << nComp;
			EXPECT_GE(nG, 0) << "section " << nSec;
		}
	}
	EXPECT_GE(nGirderSections, 4);

	// Section 4: the last stretch of G5, from its last change point to its end.
	long nG = -1;
	double dSta = 0.0;
	ASSERT_GE(fem.GetMaxForcePositionOfSection(4, nG, dSta, 0, 2, 1), 0);
	EXPECT_EQ(nG, 4);
	const long nLast = m_pCalc->GetSizeByundanInfo(4) - 1;
	ASSERT_GE(nLast, 1);
	EXPECT_GE(dSta, m_pCalc->GetStationOnByundanInfo(4, nLast - 1) - 1.0);
	EXPECT_LE(dSta, m_pCalc->GetStationOnByundanInfo(4, nLast) + 1.0);
}

// The weld check reads the plates and the section of a girder section at
// the station and on the side the section records give for it: they are the
// section's own, the last stretch of G5 (section 4) among them, where the
// station given (the change point at P3) read on its left is section 3.
TEST_F(CurvedSampleSections, PlatesOfEveryGirderSectionAreItsOwn)
{
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFEMManage* pFEM = m_pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(k);
		if (pSec->m_nKind != 0)
			continue;
		const long nSec = std::atol(pSec->m_szName);
		long nG = -1;
		double dSta = 0.0;
		ASSERT_GE(fem.GetMaxForcePositionOfSection(nSec, nG, dSta, 0, 2, 1), 0) << nSec;
		long nSide = -1;
		const double dStaSec = fem.GetStationSecJewon(nSec, nG, dSta, nSide);
		CPlateBasicIndex* pBx = m_pDM->GetBridge()->GetGirder(nG)->GetBxByStation(dStaSec, 0);
		ASSERT_NE(pBx, nullptr) << nSec;
		if (nSec == 4)
		{
			// G5's last stretch, read from one of its ends on its own side.
			const long nLast = m_pCalc->GetSizeByundanInfo(nG) - 1;
			const double a = m_pCalc->GetStationOnByundanInfo(nG, nLast - 1), b = m_pCalc->GetStationOnByundanInfo(nG, nLast);
			EXPECT_EQ(nG, 4);
			EXPECT_TRUE((dStaSec == a && nSide == 1) || (dStaSec == b && nSide == -1)) << dStaSec << " side " << nSide;
		}
		const double t[3] = {pSec->m_dUFlangeT, pSec->m_dLFlangeT, pSec->m_dWebT};
		for (long nKind = 0; nKind < 3; ++nKind)
		{
			const CPlateFactChain* pChain = pBx->GetFactChain(nKind, TRUE);
			ASSERT_NE(pChain, nullptr);
			EXPECT_NEAR(pChain->m_dThick, t[nKind] * 1000.0, 1e-6)
			    << "section " << nSec << " G" << nG + 1 << " at " << dStaSec << " (place " << dSta << ") plate "
			    << nKind;
		}
		fem.GetSectionCoefficient(nG, dStaSec, 0, 0.0, nSide);
		EXPECT_NEAR(fem.GetMapValueSecCo(sec_key::kFlangeTUp), t[0] * 1000.0, 1e-6) << "section " << nSec;
		EXPECT_NEAR(fem.GetMapValueSecCo(sec_key::kFlangeTDn), t[1] * 1000.0, 1e-6) << "section " << nSec;
		EXPECT_NEAR(fem.GetMapValueSecCo(sec_key::kWebT), t[2] * 1000.0, 1e-6) << "section " << nSec;
	}
}
