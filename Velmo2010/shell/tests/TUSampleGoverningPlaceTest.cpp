// The governing place of each main section on the TU-girder sample, as the
// report's section sheets (one block per section, on its governing girder)
// and the check list's acting-stress sheet (one row per girder) take it.
// The sample's outer girders G1 and G5 mirror each other: section 2 carries
// the same hogging moment at G1's and at G5's place, to the last digits of
// the solution, and the same web shear, 89 MPa.
#include "AnalysedSampleFixture.h"

#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
class TUSampleGoverningPlace : public AnalysedSampleFixture
{
protected:
	TUSampleGoverningPlace() : AnalysedSampleFixture("sample-tu.brp", "tu sample governing place") {}
};

double Moment(CFemStressCalc& stress, long nG, double dSta, bool bSagging)
{
	return stress.GetElementForce(4, bSagging ? FORCE_TOTAL_MAX : FORCE_TOTAL_MIN, nG, dSta, 0);
}
}  // namespace

// Every section the report checks on its governing girder is the check
// list's row of that girder (the same station, so the same stresses), and
// no girder's row of that section and sense carries a larger moment, or the
// same moment with a more stressed web.  The report took G5 for section 2 in
// hogging, at 54.891 MPa, while the check list's G1 row read 89.096 MPa
// under the same moment.  The two outer girders now carry the same web
// shear there, and either may be the one the report checks.
TEST_F(TUSampleGoverningPlace, TheReportChecksTheCheckListsMostStressedPlace)
{
	ASSERT_TRUE(m_pBridge->IsTUGir());
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CXLSectionCheck* pCheck = pStd->GetSectionCheck();
	ASSERT_NE(pCheck, nullptr);
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFemStressCalc stress(m_pDM, m_pCalc);
	auto web = [&](const checklist_section_cells::SectionPlace& at, long nG) {
		double dUp = 0, dLo = 0, dUpA = 0, dLoA = 0, dWeb = 0, dWeb2 = 0, dWebA = 0, dWebA2 = 0;
		stress.GetFlangeStress(nG, at.dSta, dUp, dLo, dUpA, dLoA, dWeb, dWeb2, dWebA, dWebA2, at.dStaSec, at.nSide);
		return std::fabs(dWeb);
	};
	bool bSection2Hogging = false;
	for (int bPositive : {1, 0})
	{
		CDWordArray sec, gir;
		CDDWordArray sta;
		pCheck->GetSectionCheckData(sec, gir, sta, bPositive ? 0 : 1, bPositive);
		ASSERT_GT(sec.GetSize(), 0) << bPositive;
		for (long i = 0; i < (long)sec.GetSize(); ++i)
		{
			const long nSec = (long)sec[i], nGov = (long)gir[i];
			SCOPED_TRACE("section " + std::to_string(nSec) + (bPositive ? " sagging" : " hogging"));
			// The check list's row of the governing girder in this sense.
			const auto arr = checklist_section_cells::FindSectionPlaces(&fem, stress, nSec, nGov);
			const checklist_section_cells::SectionPlace* pRow = nullptr;
			for (const auto& at : arr)
				if ((stress.IsPositive(4, nGov, at.dSta) != 0) == (bPositive != 0))
					pRow = &at;
			ASSERT_NE(pRow, nullptr);
			EXPECT_DOUBLE_EQ(pRow->dSta, sta[i]);
			const double dM = std::fabs(Moment(stress, nGov, sta[i], bPositive != 0));
			const double dWeb = web(*pRow, nGov);
			for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
				for (const auto& at : checklist_section_cells::FindSectionPlaces(&fem, stress, nSec, g))
				{
					if ((stress.IsPositive(4, g, at.dSta) != 0) != (bPositive != 0))
						continue;
					const double dMg = std::fabs(Moment(stress, g, at.dSta, bPositive != 0));
					EXPECT_LE(dMg, dM * (1.0 + 1e-6)) << "G" << g + 1;
					if (std::fabs(dMg - dM) <= 1e-6 * dM)
					{
						EXPECT_LE(web(at, g), dWeb * (1.0 + 1e-6)) << "G" << g + 1 << " at " << at.dSta;
					}
				}
			if (nSec == 2 && !bPositive)
			{
				bSection2Hogging = true;
				EXPECT_TRUE(nGov == 0L || nGov == m_pBridge->GetGirdersu() - 1) << nGov;
				EXPECT_NEAR(dWeb, 87.217, 0.01);
			}
		}
	}
	EXPECT_TRUE(bSection2Hogging);
}
