// The section stress step of the curved sample (6 girders x 5 spans) keeps
// the answers of the bridge's look-ups while it computes its rows: every
// stress, ratio and moment at the five points of every girder element is,
// bit for bit, the one computed without them, and the step stores those.
#include "AnalysedSampleFixture.h"

#include "Entravo/calc/CalcSecStress.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoData/bridge/LookupMemo.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ResultForce.h>
#include <mfc/AfxMessage.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
class SectionStressMemoSample : public AnalysedSampleFixture
{
protected:
	SectionStressMemoSample() : AnalysedSampleFixture("sample-curved.brp", "section stress memo sample") {}

	// The step's values at the quarter points of every girder element, in its
	// order: su, sl, tau, ru, rl and factor x moment.
	std::vector<double> Rows()
	{
		CFemModelingCalc fem(m_pDM, m_pCalc);
		CFemStressCalc stress(m_pDM, m_pCalc);
		CFEMManage* pFrame = m_pCalc->GetModelingFemData(0);
		std::vector<double> arr;
		for (long n = 0; pFrame != nullptr && n < pFrame->GetElementSize(); ++n)
		{
			const CElement* pE = pFrame->GetElement((WORD)n);
			if (pE == nullptr || (pE->m_nFlag & 1) == 0)
				continue;
			for (int i = 0; i < 5; ++i)
			{
				double dSta = fem.GetStationByElmAndRatio(n, 0.25 * i);
				long nG = fem.GetGirderNoByElemID(n);
				double su = 0.0, sl = 0.0, ru = 0.0, rl = 0.0, tau = 0.0;
				const double dFactor = stress.GetMaxStressRatio(nG, dSta, su, sl, ru, rl, tau, 0.0, 0);
				const double dMoment = stress.GetElementForce(4, 2048, nG, dSta, 4);
				if (!stress.IsPositive(0, nG, dSta))
					tau = -tau;
				arr.insert(arr.end(), {su, sl, tau, ru, rl, dFactor * dMoment});
			}
		}
		return arr;
	}
};

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
	return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }
}  // namespace

TEST_F(SectionStressMemoSample, RowsWithTheLookUpsKeptAreThePlainOnesBitForBit)
{
	const std::vector<double> plain = Rows();
	ASSERT_GT(plain.size(), 6u * 5u * 6u);
	std::vector<double> kept;
	{
		CLookupMemoScope memo;
		kept = Rows();
		// Asked twice, the kept answers stay the first ones.
		EXPECT_TRUE(SameBits(Rows(), kept));
	}
	EXPECT_TRUE(SameBits(plain, kept));

	// The step stores the same values.
	EntravoApp();
	CStepFrameStub frame(m_doc.m_pGeneralBaseStd);
	frame.Show(30049);
	auto* pStep = dynamic_cast<CCalcSecStress*>(m_doc.m_pGeneralBaseStd->GetDlgOfIDD(CCalcSecStress::IDD));
	ASSERT_NE(pStep, nullptr);
	ASSERT_TRUE(pStep->OnButtonCalc());
	AfxClearRecordedMessages();
	CFEMManage* pFrame = m_pCalc->GetModelingFemData(0);
	CFEMManage* pStress = m_pCalc->GetSectionStressData(0);
	ASSERT_NE(pStress, nullptr);
	std::vector<double> stored;
	for (long n = 0; n < pFrame->GetElementSize(); ++n)
	{
		const CElement* pE = pFrame->GetElement((WORD)n);
		if (pE == nullptr || (pE->m_nFlag & 1) == 0)
			continue;
		const CElement* pS = pStress->GetElement((WORD)n);
		const CResultForce* r = pS != nullptr ? pS->GetResultForce(0) : nullptr;
		ASSERT_NE(r, nullptr) << "element " << n;
		ASSERT_EQ(r->m_nPoint, 5);
		for (int i = 0; i < 5; ++i)
			for (int k = 0; k < 6; ++k)
				stored.push_back(r->m_dForce[i][k]);
	}
	EXPECT_TRUE(SameBits(plain, stored));
}

// The flange check reads the plates, the bracing distance and the moment
// sign that its section stress call found, and that call the effective slab
// width from its one fill of the section coefficients: at every point of
// every girder element of the curved sample each is, bit for bit, what a
// reading of its own gives.
TEST_F(SectionStressMemoSample, WhatTheFlangeCheckTakesOverIsWhatItWouldReadItself)
{
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFemStressCalc stress(m_pDM, m_pCalc);
	CFEMManage* pFrame = m_pCalc->GetModelingFemData(0);
	ASSERT_NE(pFrame, nullptr);
	long nPoints = 0, nNegative = 0;
	for (long n = 0; n < pFrame->GetElementSize(); ++n)
	{
		const CElement* pE = pFrame->GetElement((WORD)n);
		if (pE == nullptr || (pE->m_nFlag & 1) == 0)
			continue;
		for (int i = 0; i < 5; ++i, ++nPoints)
		{
			const double dSta = fem.GetStationByElmAndRatio(n, 0.25 * i);
			const long nG = fem.GetGirderNoByElemID(n);
			stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
			const CFemStressCalc::SectionRead* pRead = stress.LastSectionRead(nG, dSta, dSta, 0);
			ASSERT_NE(pRead, nullptr) << n << " " << i;
			CFemModelingCalc own(m_pDM, m_pCalc);
			const fem_stress::SteelPlates p = fem_stress::ReadSteelPlates(own, nG, dSta, 0);
			EXPECT_EQ(std::memcmp(&p, &pRead->plates, sizeof p), 0) << n << " " << i;
			ASSERT_TRUE(pRead->bFixedDist);
			EXPECT_TRUE(SameBits(pRead->dFixedDist, fem_stress::CrossBeamSpacing(m_pBridge, nG, dSta)));
			const bool bPositive = stress.IsPositive(4, nG, dSta) != 0;
			EXPECT_EQ(pRead->bPositiveMoment, bPositive);
			nNegative += bPositive ? 0 : 1;
			// The negative-moment section takes the rebar over the effective
			// width; the composite fill keeps the same width under its key.
			own.GetSectionCoefficient(nG, dSta, 1, dSta, 0);
			EXPECT_TRUE(SameBits(own.GetMapValueSecCo(sec_key::kSlabWidth), own.GetEffectWidthSlab(nG, dSta)));
			// Another station, section or plate side is not the one read.
			EXPECT_EQ(stress.LastSectionRead(nG, dSta + 1.0, dSta + 1.0, 0), nullptr);
			EXPECT_EQ(stress.LastSectionRead(nG, dSta, dSta, 1), nullptr);
		}
	}
	EXPECT_GT(nPoints, 6 * 5 * 5);
	EXPECT_GT(nNegative, 0);
	// A steel-only call or a plate side of its own keeps nothing for the
	// flange check's side-0 section.
	const double dSta = fem.GetStationByElmAndRatio(0, 0.5);
	stress.GetSectionStress(0, dSta, 1, 0.0, 1);
	EXPECT_EQ(stress.LastSectionRead(0, dSta, dSta, 0), nullptr);
	stress.GetSectionStress(0, dSta, 0, 0.0, 0);
	const CFemStressCalc::SectionRead* pSteel = stress.LastSectionRead(0, dSta, dSta, 0);
	ASSERT_NE(pSteel, nullptr);
	EXPECT_FALSE(pSteel->bFixedDist);
}
