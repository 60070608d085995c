// The web shear of the TU-girder sample's outer girders G1 and G5, which
// mirror each other (the bridge turned end for end): the same plates and, to
// the solution's round-off, the same forces of opposite sense of shear.  At
// the pier, and past the middle of a span, the shear force and the moment
// have opposite senses; the live load's shear read by the moment's sense
// then ran against the dead load's on one girder and with it on the other.
#include "AnalysedSampleFixture.h"

#include "VelmoOutCalc/checklist/SectionSheetCells.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/stress/SecStressKeys.h"

#include <cmath>
#include <string>

namespace
{
class TUSampleMirroredShear : public AnalysedSampleFixture
{
protected:
	TUSampleMirroredShear() : AnalysedSampleFixture("sample-tu.brp", "tu sample mirrored shear") {}
};

// What the check list reads at one place: the web shear of the flange check
// and the stage shears of the section stresses.
struct WebAt
{
	double dSta = 0.0, dTau = 0.0, dWeb = 0.0, dShear = 0.0, dLive = 0.0, dSum = 0.0;
};

WebAt Read(CFemStressCalc& stress, long g, const checklist_section_cells::SectionPlace& at)
{
	using namespace stress_key;
	WebAt w;
	w.dSta = at.dSta;
	stress.GetSectionStress(g, at.dSta, 1, at.dStaSec, at.nSide);
	w.dTau = stress.GetMapValueSecStress(kTauShear);
	const bool bSag = stress.IsPositive(4, g, at.dSta) != 0;
	for (const char* k : {kSph1, kSph2, kSph3, kSph4, kSph5, kSph6})
		w.dShear += stress.GetMapValueSecStress(k);
	w.dLive = stress.GetMapValueSecStress(bSag ? kSph6 : kSph5);
	const bool bPosShear = stress.IsPositive(0, g, at.dSta) != 0;
	w.dSum = stress.GetMapValueSecStress(bPosShear ? kShearSumMax : kShearSumMin);
	double dUp = 0, dLo = 0, dUpA = 0, dLoA = 0, dWeb2 = 0, dWebA = 0, dWebA2 = 0;
	CFemStressCalc flange(stress);
	flange.GetFlangeStress(g, at.dSta, dUp, dLo, dUpA, dLoA, w.dWeb, dWeb2, dWebA, dWebA2, at.dStaSec, at.nSide);
	return w;
}
}  // namespace

// Each of the main sections 1 to 3, in each sense of moment it is checked
// in, gives G1 and G5 the same web shear: the stage shears sum to the same
// size, the live load's shear has the sense of the shear force there, and
// the check list's web stress is the section stresses' own.  Before, the
// pier of section 3 read 79.829 MPa on G1 and 120.079 on G5, section 2's
// 89.096 and 54.891, section 1's 17.436 and 49.808.
TEST_F(TUSampleMirroredShear, OuterGirdersCarryTheSameWebShear)
{
	ASSERT_TRUE(m_pBridge->IsTUGir());
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFemStressCalc stress(m_pDM, m_pCalc);
	const long nLast = m_pBridge->GetGirdersu() - 1;
	ASSERT_EQ(nLast, 4L);
	long nPairs = 0;
	double dPier3 = 0.0;
	for (long nSec = 1; nSec <= 3; ++nSec)
		for (int bSag : {1, 0})
		{
			SCOPED_TRACE("section " + std::to_string(nSec) + (bSag ? " sagging" : " hogging"));
			WebAt w[2];
			int nFound = 0;
			for (int i = 0; i < 2; ++i)
			{
				const long g = i == 0 ? 0 : nLast;
				for (const auto& at : checklist_section_cells::FindSectionPlaces(&fem, stress, nSec, g))
					if ((stress.IsPositive(4, g, at.dSta) != 0) == (bSag != 0))
					{
						w[i] = Read(stress, g, at);
						++nFound;
					}
			}
			if (nFound == 0)
				continue;
			ASSERT_EQ(nFound, 2);
			++nPairs;
			for (const WebAt& a : w)
			{
				SCOPED_TRACE("at " + std::to_string(a.dSta));
				// The stages sum to the summed combination of the shear's
				// sense, and the live shear shares that sense.
				EXPECT_NEAR(a.dShear, a.dSum, 1e-6 * std::fabs(a.dSum) + 1e-3);
				EXPECT_GT(a.dLive * a.dSum, 0.0);
				EXPECT_NEAR(a.dWeb, a.dTau, 1e-9);
			}
			EXPECT_NEAR(std::fabs(w[0].dShear), std::fabs(w[1].dShear), 1e-6 * std::fabs(w[0].dShear) + 1e-3);
			EXPECT_NEAR(w[0].dTau, w[1].dTau, 1e-6 * w[0].dTau + 1e-6)
			    << "G1 at " << w[0].dSta << ", G5 at " << w[1].dSta;
			if (nSec == 3 && !bSag)
			{
				EXPECT_EQ(w[0].dSta, w[1].dSta);  // the pier
				dPier3 = w[0].dTau;
			}
		}
	EXPECT_GE(nPairs, 4L);
	// The pier's web carries what the more loaded side of it carries.
	EXPECT_NEAR(dPier3, 117.777, 0.01);
}
