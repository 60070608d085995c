// The curved plate-girder sample: every girder section of the frame model
// has its governing place in the analysis results.  Girders 4 to 6 end
// short of the change point at 390,650, so their last stretch (from
// 315,650 to the girder end) is closed by the girder's last record alone;
// G5's is the only stretch of section 4.
#include "AnalysedSampleFixture.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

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
