#pragma once
// The design review of the flange-to-web welds (the weld check the input
// steps show) against report 5.2 and check list 7 of an analysed sample:
// the three take of each girder section its own side's plates and welds,
// the section where its largest shear acts, and under positive moment the
// composite section the flange stresses are checked on (the deck of its
// effective width, 도로교설계기준 3.8.4), so they give every weld the same
// stress.

#include "SampleSheetProbe.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace weld_review_probe
{
// Expects the review to agree with both sheets over every girder section;
// the number of sections and whether one stands under positive moment.
struct Seen
{
	long nSections = 0;
	bool bPositive = false;
};

inline Seen ExpectReviewAgreesWithSheets(CDataManage* pDM, CVelmoCalcStd* pCalc)
{
	Seen seen;
	auto pStd = std::make_unique<CVelmoOutCalcStd>(pDM, pCalc, nullptr);
	CVelmoOutCalcXL* pCalcXL = pStd->GetVelmoOutCalcXL();
	auto read = [&](CXLControl& xl, const std::string& name) { return sample_sheet_probe::Number(pCalcXL, xl, name); };
	CFemModelingCalc fem(pDM, pCalc);
	CFemStressCalc stress(pDM, pCalc);
	CPlateDesigCalc design(pDM, pCalc);
	auto verify = [&](CXLControl& xl, const char* szSheet, double dTol) {
		long i = 0;
		for (const sample_sheet_probe::SectionPlace& p : sample_sheet_probe::SectionPlaces(fem, pCalc->GetModelingFemData(0)))
		{
			CPlateDesigCalc::CValueMap map;
			design.GetMapWeldReview(p.nSec - 1, map);
			auto value = [&](const char* szKey) {
				double d = std::nan("");
				EXPECT_TRUE(map.Lookup(szKey, d)) << szKey;
				return d;
			};
			const std::string k = std::to_string(i++);
			SCOPED_TRACE(szSheet);
			SCOPED_TRACE("section " + std::to_string(p.nSec));
			// The composite section of the flange stresses' check.
			stress.GetSectionStress(p.nG, p.dSta, 1, 0.0, p.nSideAtShear);
			const bool bPositive = stress.IsPositive(4, p.nG, p.dSta) != 0;
			seen.bPositive = seen.bPositive || bPositive;
			if (bPositive)
			{
				EXPECT_NEAR(value("Yvsu"), std::fabs(stress.GetMapValueSecStress("Yvsu")), 1e-6);
				EXPECT_NEAR(value("Yvsl"), std::fabs(stress.GetMapValueSecStress("Yvsl")), 1e-6);
			}
			EXPECT_NEAR(value("Smax") / 1000.0, read(xl, "SMAX_UPPER_" + k), 0.05);
			struct Weld
			{
				const char *szKey, *szT, *szY, *szS, *szTau;
			};
			for (const Weld& w : {Weld{"_UPPER_", "Tfu", "Yvsu", "Su", "Tu"}, Weld{"_LOWER_", "Tfl", "Yvsl", "Sl", "Tl"}})
			{
				SCOPED_TRACE(w.szKey);
				const std::string key = w.szKey + k;
				EXPECT_DOUBLE_EQ(value(w.szT), read(xl, "TU" + key));
				EXPECT_DOUBLE_EQ(value(w.szS), read(xl, "S" + key));
				EXPECT_NEAR(value(w.szY), read(xl, "YVSU" + key), 0.05);
				const double Iv = read(xl, "IV" + key);
				EXPECT_NEAR(value("Iv"), Iv, 1e-6 * Iv);
				// A sheet may write the throat sum to a tenth of a millimetre.
				const double dThroat = value(w.szS) * std::sqrt(2.0);
				EXPECT_NEAR(value(w.szTau) * dThroat / read(xl, "SIGMAA" + key), read(xl, "NU" + key), dTol);
			}
		}
		return i;
	};

	CXLControl report;
	sample_sheet_probe::WriteWeldStresses(*pStd, report);
	seen.nSections = verify(report, "report 5.2", 0.01);
	CXLControl check;
	sample_sheet_probe::WriteWeldCheckList(*pStd, check);
	if (::testing::Test::HasFatalFailure())
		return seen;
	// The check list writes its stress to one decimal.
	EXPECT_EQ(verify(check, "check list 7", 0.06), seen.nSections);
	return seen;
}
}  // namespace weld_review_probe
