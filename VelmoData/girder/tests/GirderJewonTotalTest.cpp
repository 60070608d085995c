// The dimension triple of a member (width, thickness, length) where the
// member asked for is missing: every member kind at a Bx without links, at
// no Bx at all and on a girder without plate segments.

#include "VelmoData/girder/tests/GirderFixture.h"

#include <DavaroGeo/Vector.h>

#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo_test;

namespace
{
// Member kinds are 0 to 139; a few past the end must answer 0 as well.
constexpr long kLastKind = 142;
}  // namespace

TEST_F(CGirderFixture, DimensionTripleOfMissingMembersIsZeroWithoutMessage)
{
	CPlateGirderApp* pGir = Girder(1);
	// The girder start carries no member; the cross-frame and splice Bx
	// carry a member set but no members, plates or splice records.
	CPlateBasicIndex* const bxs[] = {nullptr, BxAt(1, kFixtureGirderStt), BxAt(1, 25000.0), BxAt(1, 34000.0)};
	AfxClearRecordedMessages();
	for (CPlateBasicIndex* pBx : bxs)
	{
		for (long nKind = 0; nKind <= kLastKind; ++nKind)
		{
			for (long nDimType : {0L, 1L, 2L})
			{
				SCOPED_TRACE(testing::Message() << "kind " << nKind << " type " << nDimType << " bx "
												<< (pBx ? pBx->GetStation() : -1.0));
				const CVector v = pGir->GetJewonTotal(nKind, pBx, 0, 0, nDimType, 1, 1);
				EXPECT_DOUBLE_EQ(v.x, pGir->GetWidthJewon(nKind, pBx, 0, 0, nDimType, 1, 1));
				EXPECT_DOUBLE_EQ(v.y, pGir->GetThickJewon(nKind, pBx, 0, 0, nDimType, 1, 1));
				EXPECT_DOUBLE_EQ(v.z, pGir->GetLengthJewon(nKind, pBx, 0, 0, nDimType, 1, 1));
				// Without a Bx only the girder-wide kinds (studs, anchors, the
				// face plate's fixed section, staging rings) can answer.
				if (pBx == nullptr && nDimType != 2 && (nKind < 127 || nKind == 130 || (nKind > 131 && nKind < 138)))
				{
					EXPECT_EQ(v.x, 0.0);
					EXPECT_EQ(v.y, 0.0);
					EXPECT_EQ(v.z, 0.0);
				}
			}
		}
	}
	// A missing member is a zero dimension, not a failure to report.
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST_F(CGirderFixture, DimensionTripleOfMembersNotAtTheBx)
{
	CPlateGirderApp* pGir = Girder(1);
	// The girder start carries no member; the cross frame at 25,000 loses
	// its member set.  Stiffeners, bracing, splices, cross-beam pieces,
	// jack-up pieces: none at these Bx, so each dimension is 0.
	CPlateBasicIndex* pCross = BxAt(1, 25000.0);
	ASSERT_NE(pCross->GetSection(), nullptr);
	pCross->SetObjLinkSeq(LK_CROSSBEAM, -1);
	AfxClearRecordedMessages();
	const long kinds[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
		27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 135, 136};
	for (CPlateBasicIndex* pBx : {BxAt(1, kFixtureGirderStt), pCross})
	{
		for (long nKind : kinds)
		{
			// Kinds 46 to 64 answer as 27 to 45 on a cross beam off the supports.
			for (long k : {nKind, nKind >= 27 && nKind <= 45 ? nKind + 19 : nKind})
			{
				SCOPED_TRACE(testing::Message() << "kind " << k << " bx " << pBx->GetStation());
				const CVector v = pGir->GetJewonTotal(k, pBx, 0, 0, 0, 1, 1);
				EXPECT_EQ(v.x, 0.0);
				EXPECT_EQ(v.y, 0.0);
				EXPECT_EQ(v.z, 0.0);
			}
		}
	}
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST_F(CGirderFixture, DimensionTripleWithIndexesOutOfRange)
{
	// Sides, corners and rows outside their ranges on the cross frame at
	// 25,000 (a cross beam and its stiffeners) and at the girder start.
	CPlateGirderApp* pGir = Girder(1);
	AfxClearRecordedMessages();
	for (CPlateBasicIndex* pBx : {BxAt(1, 25000.0), BxAt(1, kFixtureGirderStt)})
		for (long nKind = 0; nKind <= kLastKind; ++nKind)
			for (long i1 : {-1L, 2L, 7L})
				for (long i2 : {-1L, 2L, 7L})
					for (long nDimType : {0L, 2L})
					{
						SCOPED_TRACE(testing::Message() << "kind " << nKind << " i1 " << i1 << " i2 " << i2 << " type "
														<< nDimType << " bx " << pBx->GetStation());
						const CVector v = pGir->GetJewonTotal(nKind, pBx, i1, i2, nDimType, 1, 1);
						EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
					}
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}
