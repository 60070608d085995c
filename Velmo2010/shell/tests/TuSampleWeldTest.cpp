// The flange-to-web weld stresses of the TU girder sample: its flanges
// widen from one section to the next, so the station where a section's
// plates are looked up is a width change.  Each row of the stress tables
// shows the flange of the section its Q and Iv belong to, and splits the
// shear by the stages of the girder's construction.
#include "AnalysedSampleFixture.h"
#include "SampleSheetProbe.h"
#include "WeldReviewProbe.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
class TuSampleWelds : public AnalysedSampleFixture
{
protected:
	TuSampleWelds() : AnalysedSampleFixture("sample-tu.brp", "tu sample welds") {}
};
}  // namespace

TEST_F(TuSampleWelds, EachRowShowsTheFlangeOfItsOwnSection)
{
	CVelmoOutCalcStd out(m_pDM, m_pCalc, nullptr);
	CXLControl xl;
	sample_sheet_probe::WriteWeldStresses(out, xl);
	auto number = [&](const std::string& name) { return sample_sheet_probe::Number(out.GetVelmoOutCalcXL(), xl, name); };
	CFemModelingCalc fem(m_pDM, m_pCalc);
	long i = 0;
	bool bAtAChange = false;
	for (const sample_sheet_probe::SectionPlace& p : sample_sheet_probe::SectionPlaces(fem, m_pCalc->GetModelingFemData(0)))
	{
		const long nSec = p.nSec, nG = p.nG, nSideAtShear = p.nSideAtShear;
		const double dSta = p.dSta;
		CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(nG);
		bAtAChange = bAtAChange || std::fabs(pGir->GetWidthOnStation(dSta, TRUE, FALSE) -
		                                     pGir->GetWidthOnStation(dSta, TRUE, TRUE)) > 1.0;
		// The section the row's Q and Iv are of.
		fem.GetSectionCoefficient(nG, dSta, 0, 0.0, nSideAtShear);
		const std::string k = std::to_string(i);
		EXPECT_NEAR(number("B_UPPER_" + k), fem.GetMapValueSecCo(sec_key::kFlangeWUp), 0.5) << "section " << nSec;
		EXPECT_NEAR(number("B_LOWER_" + k), fem.GetMapValueSecCo(sec_key::kFlangeWDn), 0.5) << "section " << nSec;
		EXPECT_NEAR(number("TU_UPPER_" + k), fem.GetMapValueSecCo(sec_key::kFlangeTUp), 0.5) << "section " << nSec;
		EXPECT_NEAR(number("TU_LOWER_" + k), fem.GetMapValueSecCo(sec_key::kFlangeTDn), 0.5) << "section " << nSec;
		++i;
	}
	EXPECT_EQ(i, 3);
	EXPECT_TRUE(bAtAChange);
}

// A section whose stretch ends at a plate change has its plates, grades
// and welds on the stretch's side of the change, not those the next stretch
// starts with at the same point; a section that starts there has the next
// stretch's.  The sample's flanges change at every section boundary.
TEST_F(TuSampleWelds, SectionPlatesAreThoseOfItsSideOfAChange)
{
	long nChanges = 0;
	for (long g = 0; g < m_pDM->GetBridge()->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(g);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_UPPERFLANGE | BX_LOWERFLANGE); pBx; pBx = finder.GetBxNext())
		{
			const double dSta = pBx->GetStation();
			CPlateBasicIndex* pEnding = CXLWeldingCheck::GetSectionBx(pGir, dSta, -1);
			CPlateBasicIndex* pStarting = CXLWeldingCheck::GetSectionBx(pGir, dSta, 1);
			ASSERT_NE(pEnding, nullptr);
			ASSERT_NE(pStarting, nullptr);
			for (long nKind = 0; nKind < 3; ++nKind)
			{
				CPlateFactChain* pBefore = pBx->GetFactChain(nKind, FALSE);
				CPlateFactChain* pAfter = pBx->GetFactChain(nKind, TRUE);
				if (!pBefore || !pAfter || pBefore == pAfter)
					continue;
				++nChanges;
				SCOPED_TRACE("G" + std::to_string(g + 1) + " at " + std::to_string(dSta));
				EXPECT_EQ(pEnding->GetFactChain(nKind, TRUE), pBefore);
				EXPECT_EQ(pStarting->GetFactChain(nKind, TRUE), pAfter);
			}
			// Where no side is known, the Bx at the station.
			EXPECT_EQ(CXLWeldingCheck::GetSectionBx(pGir, dSta, 0), pGir->GetBxByStation(dSta, 0));
		}
	}
	EXPECT_GT(nChanges, 0);
	EXPECT_EQ(CXLWeldingCheck::GetSectionBx(nullptr, 0.0, -1), nullptr);
}

// The welds of the TU sample by the stages its flange stresses take: the
// steel's own weight on the steel section, the loads placed after the
// binding concrete hardens and before the deck does on the steel with its
// binding concrete, the rest on the row's composite section; under
// negative moment every dead load before the deck's on the steel.  Report
// 5.2 and check list 7 agree with that rule over their own cells, and it
// differs from all of S on Iv.
TEST_F(TuSampleWelds, ReportAndCheckListSplitTheShearByStage)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CVelmoOutCalcXL* pCalcXL = pStd->GetVelmoOutCalcXL();
	auto read = [&](CXLControl& xl, const std::string& name) { return sample_sheet_probe::Number(pCalcXL, xl, name); };
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFemStressCalc stress(m_pDM, m_pCalc);
	CFEMManage* pFEM = m_pCalc->GetModelingFemData(0);
	bool bPositiveSeen = false, bNegativeSeen = false;
	auto verify = [&](CXLControl& xl, bool bReport) {
		long i = 0;
		for (const sample_sheet_probe::SectionPlace& p : sample_sheet_probe::SectionPlaces(fem, pFEM))
		{
			const long nSec = p.nSec, nG = p.nG, nSideAt = p.nSideAtShear;
			const double dSta = p.dSta;
			stress.GetSectionStress(nG, dSta, 1, 0.0, nSideAt);
			fem.GetSectionCoefficient(nG, dSta, 1, 0.0, nSideAt);
			const bool bPositive = stress.IsPositive(4, nG, dSta) != 0;
			(bPositive ? bPositiveSeen : bNegativeSeen) = true;
			long nGS = nG;
			double dStaS = dSta;
			const double dSense = stress.GetElementForce(0, 0, nGS, dStaS, 4) < 0.0 ? -1.0 : 1.0;
			auto stageShear = [&](int nFrom, int nTo) {
				double V = 0.0;
				for (int s = nFrom; s <= nTo; ++s)
					V += stress.GetMapValueSecStress(("Sph" + std::to_string(s)).c_str());
				return dSense * V / 1000.0;
			};
			const double Ss = bPositive ? stageShear(1, 1) : stageShear(1, 3), Sc = bPositive ? stageShear(2, 4) : 0.0;
			ASSERT_GT(std::fabs(Ss), 50.0) << nSec;
			const double Is = fem.GetMapValueSecCo("I33"), Ic = fem.GetMapValueSecCo("Ivc33");
			const double Ysu = fem.GetMapValueSecCo("Ysu"), Ysl = std::fabs(fem.GetMapValueSecCo("Ysl"));
			// The axis of the steel with its binding concrete above the steel's.
			const double nc = fem.GetMapValueSecCo("Ac") / fem.GetMapValueSecCo("ApNc");
			const double Acn = fem.GetMapValueSecCo("Ac") / nc, As = fem.GetMapValueSecCo("As_SUM");
			const double e = fem.GetMapValueSecCo("Dc") * Acn / (As + Acn);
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
				const double Qs = std::round(((f == 0 ? Ysu : Ysl) - t / 2.0) * t * b);
				const double Yc = f == 0 ? Ysu - e : Ysl + e;
				double Qc = std::round((Yc - t / 2.0) * t * b);
				if (f == 0)
				{
					// The binding concrete above the upper weld's line.
					const double S2 = fem.GetMapValueSecCo("BindConDis"), tc = fem.GetMapValueSecCo("BindConThick");
					const double zLow = std::max(-S2, -t), zTop = tc - S2;
					Qc += std::round(fem.GetMapValueSecCo("BindConWidth") * (zTop - zLow) / nc * ((zLow + zTop) / 2.0 + Yc));
				}
				double dNu = ((S - Ss - Sc) * 1e3 * Q / Iv + Ss * 1e3 * Qs / Is) / Sa;
				if (bPositive)
					dNu += Sc * 1e3 * Qc / (Ic * Sa);
				EXPECT_NEAR(read(xl, "NU" + key + k), dNu, bReport ? 0.002 : 0.06);
				// All of S on Iv gives another stress: the split is seen.
				EXPECT_GT(std::fabs(S * 1e3 * Q / (Iv * Sa) - dNu), 0.5);
			}
			++i;
		}
		EXPECT_EQ(i, 3);
	};

	// Report 5.2, table 2).
	CXLControl report;
	sample_sheet_probe::WriteWeldStresses(*pStd, report);
	verify(report, true);
	// Check list 7.
	CXLControl check;
	sample_sheet_probe::WriteWeldCheckList(*pStd, check);
	verify(check, false);
	EXPECT_TRUE(bPositiveSeen);
	EXPECT_TRUE(bNegativeSeen);
}

// The design review the input steps show checks the same welds as report
// 5.2 and check list 7.  The sample's largest shears stand at the flange
// changes, where the plates of the point itself are the next stretch's;
// its first section stands under positive moment, where the deck's whole
// share instead of its effective width gave the sheets another section.
TEST_F(TuSampleWelds, DesignReviewAgreesWithReportAndCheckList)
{
	const weld_review_probe::Seen seen = weld_review_probe::ExpectReviewAgreesWithSheets(m_pDM, m_pCalc);
	EXPECT_EQ(seen.nSections, 3);
	EXPECT_TRUE(seen.bPositive);
}
