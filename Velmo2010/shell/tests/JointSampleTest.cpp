// The first bolted field splice of the plate-girder sample project, worked
// by hand from the splice chapter's own inputs (its head: the flange
// stresses at the splice and the bolt): the compression flange's design
// stress, bolts and splice plates.  Allowable stress design of 도로교설계기준
// (강교편 3.5 이음): mm, N, MPa.
#include "AnalysedSampleFixture.h"
#include "SampleSheetProbe.h"
#include "SpliceNetSectionProbe.h"


#include "VelmoData/bridge/CalcData.h"


#include <cmath>
#include <memory>
#include <string>

namespace
{
class JointSample : public AnalysedSampleFixture
{
protected:
	JointSample() : AnalysedSampleFixture("sample-plate.brp", "joint sample") {}
};
}  // namespace

// SPLICE-1 (G1 in the first span): flanges 800 × 24 SM490 (fa 190), bolts
// F13T M22 in two friction planes, 63,000 N a plane: ρa = 126,000 N.
//   design stress: the larger of the acting stress and 75 % of the
//     allowable (도로교설계기준 3.5.1.1): max(|fu|, 0.75·190 = 142.5);
//   bolts: n ≥ As·fs/ρa = 19,200·142.5/126,000 = 21.7, 40 used, each
//     carrying ρp = As·fs/n = 68,400 N;
//   plates (16 mm, as the splice step sizes them): As,req = As·fs/fa =
//     14,400 mm²; used 800 × 16 + 2 × 363 × 16 = 24,416 mm², stressed
//     As·fs/ΣAs = 2,736,000/24,416 = 112.058 MPa ≤ 190.
TEST_F(JointSample, CompressionFlangeOfTheFirstSplice)
{
	const CVectorArray& list = m_pDM->GetCalcData()->GetSectionSpliceList();
	ASSERT_GT(list.GetSize(), 0);
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CVelmoOutCalcXL* pCalcXL = pStd->GetVelmoOutCalcXL();
	CXLControl xl;
	sample_sheet_probe::WriteSpliceChapter(m_pDM, *pStd, list.GetAt(0), xl);
	auto number = [&](const char* szName) { return sample_sheet_probe::Number(pCalcXL, xl, szName); };
	EXPECT_DOUBLE_EQ(number("faBoltTotal_SP"), 126000.0);
	EXPECT_DOUBLE_EQ(number("FlangeT_CP"), 24.0);
	EXPECT_DOUBLE_EQ(number("FlangeW_CP"), 800.0);
	const double fu = number("fu_SP");
	ASSERT_GT(std::fabs(fu), 50.0);  // the flange stress at the splice, 97.2 MPa
	ASSERT_LT(std::fabs(fu), 142.5);
	const double fs = std::max(std::fabs(fu), 0.75 * 190.0);
	EXPECT_NEAR(number("DesignFs_CP"), fs, 1e-9);
	EXPECT_DOUBLE_EQ(fs, 142.5);
	EXPECT_DOUBLE_EQ(number("TotalBoltsu_CP"), 40.0);
	EXPECT_GE(40.0, std::ceil(19200.0 * fs / 126000.0));  // 22 needed
	EXPECT_NEAR(number("RhoP_CP"), 19200.0 * fs / 40.0, 1e-6);
	EXPECT_NEAR(number("AreaReqSp_CP"), 14400.0, 1e-9);
	EXPECT_NEAR(number("AreaSp_CP"), 800.0 * 16.0 + 2.0 * 363.0 * 16.0, 1e-9);
	EXPECT_NEAR(number("Sp_Stress_Cp"), 112.058, 1e-9);  // rounded to 3 places
}

// The plate-girder sample's flanges carry the stresses of their moment, so
// its tension flange is also the one whose stress is tensile; its net
// sections still follow the moment, splice by splice of both signs.
TEST_F(JointSample, TheNetSectionBelongsToTheFlangeTheMomentPutsInTension)
{
	splice_net_section::ExpectNetSectionOnTheTensionFlange(m_pDM, m_pCalc, m_pBridge, m_doc.m_pGeneralBaseStd);
}
