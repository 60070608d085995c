// The look-ups that a quantity run keeps in its memo give, on the sample
// projects, exactly the answers that walking the girders gives: haunch
// outlines, elevations, flange widths and thicknesses, support stations, the
// matching Bx of the neighbours and every vertical bracing's frame.
#include "SampleProjectFixture.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/LookupMemo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Every answer in one list: numbers by their bits, Bx by their address.
struct Answers
{
	std::vector<double> values;
	std::vector<const void*> bxs;
	bool operator==(const Answers& o) const
	{
		return values.size() == o.values.size() && bxs == o.bxs &&
		       std::memcmp(values.data(), o.values.data(), values.size() * sizeof(double)) == 0;
	}
};

Answers Ask(CDararIzidurApp* pBridge)
{
	Answers a;
	auto point = [&a](const CDPoint& p) {
		a.values.push_back(p.x);
		a.values.push_back(p.y);
	};
	const uint64_t dwAsked = BX_CROSSBEAM_VBRACING | BX_VSTIFF | BX_STT_SLAB | BX_END_SLAB | BX_SPLICE | BX_UPPERFLANGE;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		a.values.push_back(pGir->GetMaxWidthFlange(TRUE));
		a.values.push_back(pGir->GetMaxWidthFlange(FALSE));
		for (long n = -1; n <= pBridge->m_nQtyJigan + 1; ++n)
			a.values.push_back(pGir->GetStationOnJijum(n));
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwAsked); pBx != nullptr; pBx = finder.GetBxNext())
		{
			for (int f : {0, 1, 2, 7})
			{
				CDPoint hunch[10];
				pGir->GetHunchXyDom(pBx, hunch, f & 1, (f >> 1) & 1, (f >> 2) & 1);
				for (const CDPoint& p : hunch)
					point(p);
			}
			a.values.push_back(pGir->GetElevation(pBx));
			a.values.push_back(pGir->GetWidthOnStation(pBx->GetStation(), TRUE, TRUE));
			a.values.push_back(pGir->GetWidthOnStation(pBx->GetStation() + 0.5, FALSE, FALSE));
			for (double d : {0.0, -0.5})
				for (BOOL bUpper : {TRUE, FALSE})
					a.values.push_back(pGir->GetThickFlangeByBase(pBx->GetStation() + d, bUpper));
			a.values.push_back(pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0));
			for (CPlateGirderApp* pOther : {pGir->m_pLeft, pGir->m_pRight})
			{
				if (pOther == nullptr)
					continue;
				a.bxs.push_back(pBx->GetBxMatchByCrossBeam(pOther, TRUE));
				a.bxs.push_back(pBx->GetBxMatchByCrossBeam(pOther, FALSE));
				a.bxs.push_back(pBx->GetBxMatchBySection(pOther));
				a.bxs.push_back(pBx->GetBxMatchByVStiff(pOther));
			}
			const CSection* pSec = pBx->GetSection();
			if (const CVBracing* pBr = pSec ? pSec->GetVBracing() : nullptr)
			{
				for (long n = 0; n < 5; ++n)
				{
					point(pBr->GetPointFrame(n));
					point(pBr->GetVectorFrame(n));
				}
			}
		}
	}
	return a;
}

class LookupMemoSample : public SampleProjectFixture
{
protected:
	LookupMemoSample() : SampleProjectFixture("lookup memo") {}
};
}  // namespace

TEST_P(LookupMemoSample, KeptAnswersAreTheWalkedOnes)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	// Lower flanges thicker than the upper ones, so that a look-up that
	// mixed them up would show.
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long i = 0; CPlateFactChain* p = pBridge->GetGirder(g)->GetFactChain(1, i); ++i)
			p->m_dThick += 3.0;

	const Answers walked = Ask(pBridge);
	ASSERT_FALSE(walked.values.empty());
	CLookupMemoScope memo;
	const Answers first = Ask(pBridge);  // asked and kept
	const Answers kept = Ask(pBridge);   // given from the memo
	EXPECT_TRUE(first == walked);
	EXPECT_TRUE(kept == walked);
}

INSTANTIATE_TEST_SUITE_P(Samples, LookupMemoSample, ::SampleProjects(), SampleProjectName);
