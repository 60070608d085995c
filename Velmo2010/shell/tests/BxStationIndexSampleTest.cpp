// On the sample projects the girders' searches by station give the Bx that
// walking the girders gives, for every station at, beside and halfway
// between the Bx (ties), and the frame model's joint and element numbering
// by girder is the one the joint filter walks out; both follow a change of
// a Bx list.
#include "SampleProjectFixture.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/BxWalk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const std::vector<uint64_t> kMasks = {0,
                                      BX_CROSSBEAM_VBRACING,
                                      BX_VSTIFF,
                                      BX_SPLICE,
                                      BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB,
                                      BX_JIJUM,
                                      BX_HBRACINGGUSSET,
                                      BX_STT_SLAB | BX_END_SLAB,
                                      BX_CROSSBEAM_VBRACING | BX_VSTIFF,
                                      0x8000000000ULL};

// The joint filter walked: the cross-member and shifted splice Bx of each girder.
std::vector<std::vector<CPlateBasicIndex*>> WalkJoints(CDararIzidurApp* pBridge)
{
	std::vector<std::vector<CPlateBasicIndex*>> arr((size_t)pBridge->GetGirdersu());
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_SPLICE); p; p = finder.GetBxNext())
			if (p->IsJoint())
				arr[(size_t)g].push_back(p);
	}
	return arr;
}

// The numbering against the walked joints; the number of differences.
long CountNumberingDifferences(CFemModelingCalc& fem, CDararIzidurApp* pBridge)
{
	const auto joints = WalkJoints(pBridge);
	long nDiff = 0, nBefore = 0;
	for (long g = 0; g < (long)joints.size(); ++g)
	{
		const long J = (long)joints[(size_t)g].size();
		long nFirst = 0, nLast = 0;
		nDiff += fem.GetQtyJointOnGirder(g) != J;
		fem.GetJointRangeByGirder(g, nFirst, nLast);
		nDiff += nFirst != nBefore || nLast != nBefore + J - 1;
		const double dCount = fem.GetElemRangeByGirder(g, nFirst, nLast);
		nDiff += nFirst != nBefore - g || nLast != nBefore - g + J - 2 || dCount != std::abs(J - 2) + 1.0;
		for (long k = 0; k < J; ++k)
			nDiff += fem.GetJointNoByBx(joints[(size_t)g][(size_t)k]) != nBefore + k;
		for (long e = nBefore - g; e <= nBefore - g + J - 2; ++e)
			nDiff += fem.GetGirderNoByElemID(e) != g;
		nBefore += J;
	}
	long n = 0;
	fem.ForEachJointBx([&](long g, CPlateBasicIndex* p) {
		long k = n++;
		for (long h = 0; h < g; ++h)
			k -= (long)joints[(size_t)h].size();
		nDiff += k < 0 || k >= (long)joints[(size_t)g].size() || joints[(size_t)g][(size_t)k] != p;
		return true;
	});
	nDiff += n != nBefore;
	nDiff += fem.GetQtyJointOnGirder(-1) != 0 || fem.GetQtyJointOnGirder((long)joints.size()) != 0;
	return nDiff;
}

class BxStationIndexSample : public SampleProjectFixture
{
protected:
	BxStationIndexSample() : SampleProjectFixture("bx station index") {}
};
}  // namespace

TEST_P(BxStationIndexSample, SearchesAndNumberingAreTheWalkedOnes)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		if (pBridge->GetGirder(g) != nullptr)
		{
			EXPECT_EQ(velmo_test::CountSearchDifferences(pBridge->GetGirder(g), kMasks,
		                                             std::string(GetParam()) + " girder " + std::to_string(g)),
		          0);
		}
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const std::string what = std::string(GetParam()) + " girder " + std::to_string(g);
		EXPECT_EQ(velmo_test::CountFactChainDifferences(pBridge->GetGirder(g), what), 0);
		EXPECT_EQ(velmo_test::CountSupportBxDifferences(pBridge->GetGirder(g), what), 0);
		for (long h : {g - 1, g, g + 1})
		{
			if (h >= 0 && h < pBridge->GetGirdersu())
			{
				EXPECT_EQ(velmo_test::CountMatchDifferences(pBridge->GetGirder(g), pBridge->GetGirder(h), what), 0);
			}
		}
	}
	CFemModelingCalc fem(doc.m_pDataManage, doc.m_pCalcStd);
	EXPECT_EQ(CountNumberingDifferences(fem, pBridge), 0);

	// A splice of the first girder made a joint, and a cross member's Bx
	// moved halfway to the next: both follow.
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	if (CPlateBasicIndex* pSp = finder.GetBxFirst(BX_SPLICE))
	{
		const long nBefore = fem.GetQtyJointOnGirder(0);
		pSp->SetShift(!pSp->IsShift());
		EXPECT_NE(fem.GetQtyJointOnGirder(0), nBefore);
		EXPECT_EQ(CountNumberingDifferences(fem, pBridge), 0);
	}
	CPlateBxFinder cross(pGir);
	CPlateBasicIndex* pCr = cross.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pNext = pCr ? cross.GetBxNext() : nullptr;
	ASSERT_NE(pNext, nullptr);
	const double dMid = (pCr->GetStation() + pNext->GetStation()) / 2.0;
	EXPECT_EQ(pGir->GetBxByStationDir(dMid, -1, BX_CROSSBEAM_VBRACING), pCr);
	pCr->SetStation(dMid + 1.0);
	EXPECT_EQ(pGir->GetBxByStationDir(dMid, 1, BX_CROSSBEAM_VBRACING), pCr);
	EXPECT_EQ(velmo_test::CountSearchDifferences(pGir, kMasks, "moved"), 0);
	EXPECT_EQ(velmo_test::CountFactChainDifferences(pGir, "moved"), 0);
	// A cross member of the second girder moved to a column of its own and
	// back: its matches follow.
	if (CPlateGirderApp* pNextGir = pBridge->GetGirder(1))
	{
		CPlateBxFinder next(pNextGir);
		CPlateBasicIndex* pOther = next.GetBxFirst(BX_CROSSBEAM_VBRACING);
		ASSERT_NE(pOther, nullptr);
		const long nCol = pOther->GetMatchCol();
		EXPECT_EQ(pOther->GetBxMatchByCrossBeam(pNextGir, TRUE), pOther);
		pOther->SetMatchCol(nCol + 100000);
		EXPECT_EQ(pOther->GetBxMatchByCrossBeam(pNextGir, TRUE), pOther);
		EXPECT_EQ(pOther->GetBxMatchByCrossBeam(pGir, TRUE), nullptr);
		EXPECT_EQ(velmo_test::CountMatchDifferences(pGir, pNextGir, "column changed"), 0);
		pOther->SetMatchCol(nCol);
		EXPECT_EQ(velmo_test::CountMatchDifferences(pGir, pNextGir, "column back"), 0);
		EXPECT_EQ(velmo_test::CountMatchDifferences(pNextGir, pGir, "column back"), 0);
	}
	EXPECT_EQ(CountNumberingDifferences(fem, pBridge), 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, BxStationIndexSample, ::SampleProjects(), SampleProjectName);
