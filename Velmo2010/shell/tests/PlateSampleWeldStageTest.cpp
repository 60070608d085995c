// The flange-to-web weld stresses of the plate-girder sample by stage: the
// design review, report 5.2 and check list 7 give every section's upper
// and lower weld the same υ = ((S − Ss)·Q/Iv + Ss·Qs/Is)/Σa, the
// pre-composite dead shear Ss on the steel section (도로교설계기준 3.5).
#include "AnalysedSampleFixture.h"
#include "SampleSheetProbe.h"
#include "WeldReviewProbe.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
class PlateSampleWelds : public AnalysedSampleFixture
{
protected:
	PlateSampleWelds() : AnalysedSampleFixture("sample-plate.brp", "plate sample welds") {}
};
}  // namespace

TEST_F(PlateSampleWelds, ReviewReportAndCheckListSplitTheShearByStage)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CVelmoOutCalcXL* pCalcXL = pStd->GetVelmoOutCalcXL();
	auto read = [&](CXLControl& xl, const std::string& name) { return sample_sheet_probe::Number(pCalcXL, xl, name); };
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFemStressCalc stress(m_pDM, m_pCalc);
	CPlateDesigCalc design(m_pDM, m_pCalc);
	CFEMManage* pFEM = m_pCalc->GetModelingFemData(0);
	// Every row of one sheet against the staged rule over its own cells;
	// the report's also against the design review.
	auto verify = [&](CXLControl& xl, bool bReport) {
		long i = 0;
		for (const sample_sheet_probe::SectionPlace& p : sample_sheet_probe::SectionPlaces(fem, pFEM))
		{
			const long nSec = p.nSec, nG = p.nG, nSideAt = p.nSideAtShear;
			const double dSta = p.dSta;
			stress.GetSectionStress(nG, dSta, 1, 0.0, nSideAt);
			fem.GetSectionCoefficient(nG, dSta, 1, 0.0, nSideAt);
			long nGS = nG;
			double dStaS = dSta;
			const double dSigned = stress.GetElementForce(0, 0, nGS, dStaS, 4);
			const double Ss = (dSigned < 0.0 ? -1.0 : 1.0) * stress.GetMapValueSecStress("ShearPreDead") / 1000.0;
			const double Is = fem.GetMapValueSecCo("I33");
			ASSERT_GT(std::fabs(Ss), 100.0) << nSec;  // the stage split moves something
			CPlateDesigCalc::CValueMap map;
			design.GetMapWeldReview(nSec - 1, map);
			const std::string k = std::to_string(i);
			for (int f = 0; f < 2; ++f)
			{
				SCOPED_TRACE(nSec);
				SCOPED_TRACE(f == 0 ? "upper" : "lower");
				SCOPED_TRACE(bReport ? "report" : "check list");
				const std::string key = f == 0 ? "_UPPER_" : "_LOWER_";
				const double S = read(xl, "SMAX" + key + k), Q = read(xl, "Q" + key + k),
				             Iv = read(xl, "IV" + key + k), Sa = read(xl, "SIGMAA" + key + k);
				const double t = read(xl, "TU" + key + k), b = read(xl, "B" + key + k);
				const double Ys = std::fabs(fem.GetMapValueSecCo(f == 0 ? "Ysu" : "Ysl"));
				const double Qs = std::round((Ys - t / 2.0) * t * b);
				const double dNu = ((S - Ss) * 1e3 * Q / Iv + Ss * 1e3 * Qs / Is) / Sa;
				EXPECT_NEAR(read(xl, "NU" + key + k), dNu, bReport ? 0.002 : 0.06);
				if (bReport)
				{
					double dMap = 0.0;
					ASSERT_TRUE(map.Lookup(f == 0 ? "Tu" : "Tl", dMap));
					EXPECT_NEAR(dMap, dNu, 0.01);
				}
				// All of S on Iv gives another stress: the split is seen.
				EXPECT_GT(std::fabs(S * 1e3 * Q / (Iv * Sa) - dNu), 0.5);
			}
			++i;
		}
		EXPECT_GT(i, 0);
	};

	// Report 5.2, table 2).
	CXLControl report;
	sample_sheet_probe::WriteWeldStresses(*pStd, report);
	verify(report, true);
	// Check list 7.
	CXLControl check;
	sample_sheet_probe::WriteWeldCheckList(*pStd, check);
	verify(check, false);
}

// The design review checks the same welds as report 5.2 and check list 7:
// the same plates, welds, section and stress of every weld.
TEST_F(PlateSampleWelds, DesignReviewAgreesWithReportAndCheckList)
{
	const weld_review_probe::Seen seen = weld_review_probe::ExpectReviewAgreesWithSheets(m_pDM, m_pCalc);
	EXPECT_GT(seen.nSections, 0);
}
