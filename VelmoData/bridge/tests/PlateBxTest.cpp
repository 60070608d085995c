#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/PlateBxObject.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/tests/CrossMemberFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/RangePress.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

using velmo_test::CBridgeFixture;
using velmo_test::CCrossMemberFixture;
using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

TEST(PlateBasicIndex, FreshBxIsCleared)
{
	CPlateBasicIndex bx;
	for (long i = 0; i < LK_COUNT; ++i)
	{
		EXPECT_EQ(bx.GetObjLinkSeq(i), -1);
		EXPECT_EQ(bx.GetObjectLink(i), nullptr);
	}
	EXPECT_EQ(bx.GetMatchCol(), -1);
	EXPECT_EQ(bx.GetStation(), 0.0);
	EXPECT_EQ(bx.GetAngle(), CDPoint(0.0, 1.0));
	EXPECT_EQ(bx.GetBxFlagState(), 0u);
	EXPECT_EQ(bx.GetGirder(), nullptr);
	EXPECT_STREQ(bx.GetNumberSectionTypeForOut(3), "아직 미완성");
}

TEST(PlateBasicIndex, SettersMarkOnlyRealChanges)
{
	CPlateBasicIndex bx;
	bx.SetAngle(CDPoint(0.5, -0.866));
	EXPECT_EQ(bx.GetAngle(), CDPoint(-0.5, 0.866));
	EXPECT_TRUE(bx.IsModify() && bx.IsDataFilled() && bx.IsJustModified());
	bx.SetModify(FALSE);
	bx.SetJustModified(FALSE);
	bx.SetDataFilled(FALSE);
	bx.SetAngle(CDPoint(-0.5, 0.866));
	bx.SetStation(0.0);
	bx.SetMatchCol(-1);
	EXPECT_EQ(bx.GetStateBits(), 0);
	bx.SetStation(12.0);
	EXPECT_EQ(bx.GetStateBits(), 7);
	bx.SetModify(FALSE);
	EXPECT_EQ(bx.GetStateBits(), 6);
}

TEST(PlateBasicIndex, ArchiveKeepsBothFlagHalvesAndLinks)
{
	CPlateBasicIndex a;
	a.SetStation(1234.5);
	a.SetAngle(CDPoint(0.6, 0.8));
	a.SetMatchCol(7);
	a.AddFlag(0x0000000500400001ull);
	for (long i = 0; i < LK_COUNT; ++i)
		a.SetObjLinkSeq(i, i * 3);
	a.SetShift(TRUE);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	// int version, 3 doubles, 2 ints, 2 words, int count, 30 ints, int shift
	EXPECT_EQ(bytes.size(), 4u + 24 + 8 + 8 + 4 + 120 + 4);
	EXPECT_EQ(bytes[36], 0x01);  // low word first
	EXPECT_EQ(bytes[40], 0x05);

	CPlateBasicIndex b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.GetBxFlagState(), 0x0000000500400001ull);
	EXPECT_EQ(b.GetStation(), 1234.5);
	EXPECT_EQ(b.GetAngle(), CDPoint(0.6, 0.8));
	EXPECT_EQ(b.GetMatchCol(), 7);
	EXPECT_TRUE(b.IsShift());
	for (long i = 0; i < LK_COUNT; ++i)
		EXPECT_EQ(b.GetObjLinkSeq(i), i * 3);

	// Version 0 has no shift: the value stays.
	std::vector<BYTE> v0 = bytes;
	v0.resize(v0.size() - 4);
	v0[0] = 0;
	CPlateBasicIndex c;
	LoadBytes(v0, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_FALSE(c.IsShift());
}

TEST(PlateBasicIndex, LinkCountAbove30IsRefused)
{
	for (int nCount : {31, -1})
	{
		std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
			ar << 1 << 0.0 << 0.0 << 1.0 << -1 << 0 << 0 << 0 << nCount;
			for (int i = 0; i < 31; ++i)
				ar << 0;
			ar << 0;
		});
		CPlateBasicIndex bx;
		EXPECT_EQ(velmo_test::LoadErrorCause(bytes, [&](CArchive& ar) { bx.Serialize(ar); }), CArchiveException::badData);
	}
}

TEST_F(CBridgeFixture, ClearingGirderStartReleasesItsLinks)
{
	CPlateGirderApp* pGir = Girder(0);
	// Members of the three plate chains and of the web stiffeners, linked to the start Bx.
	CPlateBasicIndex* pBx = BxAt(0, velmo_test::kFixtureGirderStt);
	for (long nKind : {LK_FACTCHAIN_UPPER, LK_FACTCHAIN_LOWER, LK_FACTCHAIN_LEFT, LK_WEBHSTIFF_CENTER, LK_SPLICE})
	{
		pGir->GetLKArr(nKind)->Add(new CPlateBxObject);
		pGir->GetLKArr(nKind)->GetAt(0)->Create(pGir, NULL);
		pBx->SetObjLinkSeq(nKind, 0);
		EXPECT_EQ(pGir->GetLKArr(nKind)->GetAt(0)->GetBx(), pBx);
	}
	pBx->SetState(BX_STT_GIRDER, FALSE);
	EXPECT_FALSE(pBx->IsState(BX_STT_GIRDER));
	EXPECT_TRUE(pBx->IsState(BX_STT_SLAB));
	for (long nKind : {LK_FACTCHAIN_UPPER, LK_FACTCHAIN_LOWER, LK_FACTCHAIN_LEFT, LK_WEBHSTIFF_CENTER})
	{
		EXPECT_EQ(pBx->GetObjLinkSeq(nKind), -1) << nKind;
		EXPECT_EQ(pGir->GetLKArr(nKind)->GetAt(0)->GetPOS(), nullptr) << nKind;
	}
	EXPECT_EQ(pBx->GetObjLinkSeq(LK_SPLICE), 0);
}

TEST_F(CBridgeFixture, FinderBetweenSupports)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pA = BxAt(1, 10000.0);
	CPlateBasicIndex* pB = BxAt(1, 80000.0);
	std::vector<double> visited;
	CPlateBxFinder f(pGir);
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_SPLICE, pA, pB); p; p = f.GetBxNext())
		visited.push_back(p->GetStation());
	EXPECT_EQ(visited, (std::vector<double>{34000.0, 70000.0}));

	visited.clear();
	CPlateBxFinder both(pGir);
	both.SetIncludeBothPos(TRUE);
	for (CPlateBasicIndex* p = both.GetBxFirst(BX_SPLICE, pA, pB); p; p = both.GetBxNext())
		visited.push_back(p->GetStation());
	EXPECT_EQ(visited, (std::vector<double>{10000.0, 34000.0, 70000.0, 80000.0}));

	// Every Bx in order.
	CPlateBxFinder all(pGir);
	long n = 0;
	double dLast = -1.0;
	for (CPlateBasicIndex* p = all.GetBxFirst(0, NULL, NULL, TRUE, TRUE); p; p = all.GetBxNext())
	{
		EXPECT_GT(p->GetStation(), dLast);
		dLast = p->GetStation();
		++n;
	}
	EXPECT_EQ(n, 11);
}

TEST_F(CBridgeFixture, FinderBoundsLookAheadAndBackwards)
{
	CPlateGirderApp* pGir = Girder(2);
	CPlateBasicIndex* p40 = BxAt(2, 40000.0);
	CPlateBasicIndex* p80 = BxAt(2, 80000.0);
	// A matching end bound with bIncludeEnd FALSE stops before it.
	CPlateBxFinder f(pGir);
	std::vector<double> visited;
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING, p40, p80, TRUE, FALSE); p; p = f.GetBxNext())
		visited.push_back(p->GetStation());
	EXPECT_EQ(visited, (std::vector<double>{40000.0, 60000.0}));

	CPlateBxFinder g(pGir);
	CPlateBasicIndex* pFirst = g.GetBxFirst(BX_CROSSBEAM_VBRACING);
	EXPECT_EQ(g.GetBxFixPrev(), pFirst);
	CPlateBasicIndex* pAhead = g.GetBxFixNext();
	EXPECT_EQ(g.GetBxNext(0), pFirst);
	EXPECT_EQ(g.GetCurrentCount(), 0);
	EXPECT_EQ(g.GetBxNext(1), pAhead);
	EXPECT_EQ(g.GetCurrentCount(), 1);
	EXPECT_EQ(g.GetBxFixHead()->GetStation(), 10000.0);
	EXPECT_EQ(g.GetBxFixTail()->GetStation(), 110000.0);
	EXPECT_EQ(g.GetBxNext(10), nullptr);

	CPlateBxFinder b(pGir);
	visited.clear();
	for (CPlateBasicIndex* p = b.GetBxLast(BX_CROSSBEAM_VBRACING, p80, p40, TRUE, TRUE); p; p = b.GetBxNext())
		visited.push_back(p->GetStation());
	EXPECT_EQ(visited, (std::vector<double>{80000.0, 60000.0, 40000.0}));

	CPlateBxFinder c(pGir);
	c.GetBxFirst(BX_CROSSBEAM_VBRACING, p40, p80, TRUE, TRUE);
	EXPECT_EQ(c.GetCountBx(), 3);
	EXPECT_EQ(c.GetCountByFlag(0), 4);  // the splice at 70000 too
}

TEST_F(CBridgeFixture, MatchesAcrossGirdersAndNeighbours)
{
	CPlateBasicIndex* pBx = BxAt(1, 60000.0);
	EXPECT_EQ(pBx->GetBxMatchByCrossBeam(Girder(2), TRUE), BxAt(2, 60000.0));
	EXPECT_EQ(pBx->GetBxInRighGirderSection(), BxAt(2, 60000.0));
	EXPECT_EQ(pBx->GetBxInLeftGirderSection(), BxAt(0, 60000.0));
	EXPECT_EQ(pBx->GetBxNext(BX_SPLICE), BxAt(1, 70000.0));
	EXPECT_EQ(pBx->GetBxPrev(BX_CROSSBEAM_VBRACING, 3), BxAt(1, 40000.0));
	EXPECT_EQ(pBx->GetNumberGirder(), 1);
	EXPECT_EQ(pBx->GetNumberGirderEx(), 2);
	EXPECT_EQ(pBx->GetNumberSplice(), 1);
	EXPECT_EQ(BxAt(0, 60000.0)->GetBxPrev(BX_CROSSBEAM_VBRACING, 1)->GetStation(), 40000.0);

	// No matching column anywhere: the last cross beam, or null.
	CPlateBasicIndex lone;
	lone.SetMatchCol(99);
	EXPECT_EQ(lone.GetBxMatchByCrossBeam(Girder(3), FALSE), BxAt(3, 110000.0));
	EXPECT_EQ(lone.GetBxMatchByCrossBeam(Girder(3), TRUE), nullptr);

	// Girder-range positions after the position passes: the start Bx is
	// also the joint start, so the second pass leaves it the range end
	// girder .. joint start.
	Girder(0)->SetPOSAndEachPointer();
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	EXPECT_EQ(pStt->GetBxLeft(), BxAt(0, velmo_test::kFixtureGirderEnd));
	EXPECT_EQ(pStt->GetBxRight(), pStt);
	EXPECT_EQ(pStt->GetBxMax(), BxAt(0, velmo_test::kFixtureGirderEnd));
	EXPECT_EQ(pStt->GetBxMin(), pStt);
}

TEST_F(CBridgeFixture, SectionsAndSelfCheck)
{
	CPlateGirderApp* pGir = Girder(0);
	EXPECT_TRUE(BxAt(0, 10000.0)->IsAbut());
	EXPECT_TRUE(BxAt(0, 10000.0)->IsAbutStt());
	EXPECT_TRUE(BxAt(0, 40000.0)->IsPier());
	EXPECT_EQ(BxAt(0, 80000.0)->GetNumberJijum(), 2);
	EXPECT_EQ(BxAt(0, 25000.0)->GetNumberJijum(), -1);
	EXPECT_STREQ(BxAt(0, 25000.0)->GetMarkString(), "C");
	EXPECT_STREQ(BxAt(0, 40000.0)->GetMarkString(), "P");

	CPlateBasicIndex::m_sBxError.Empty();
	EXPECT_TRUE(BxAt(0, 40000.0)->CheckSelfData(FALSE));
	EXPECT_TRUE(pGir->CheckSelfData(FALSE));
	// A link to a member that points elsewhere fails, with the kind's text.
	BxAt(0, 25000.0)->SetObjLinkSeq(LK_SPLICE, 0);
	EXPECT_FALSE(BxAt(0, 25000.0)->CheckSelfData(FALSE));
	EXPECT_STREQ(CPlateBasicIndex::GetErrorBxString(), "LK_SPLICE In pBx\r\n");
	EXPECT_TRUE(BxAt(0, 25000.0)->CheckSelfData(TRUE));

	CString sOut;
	CPlateBasicIndex* p = BxAt(0, 25000.0);
	p->SetObjLinkSeq(LK_SPLICE, -1);
	p->SetObjLinkSeq(LK_VSTIFF, 2);
	p->ContextOutBx(sOut);
	EXPECT_STREQ(sOut, "     25000  BX_CROSSBEAM_VBRACING, \r\n                      LK_CROSSBEAM[1], \r\n");
}

TEST(PlateBxObject, ArchiveAndAssignment)
{
	CPlateBxObject a;
	a.SetDataFilled(TRUE);
	a.SetJustModified(TRUE);
	a.SetModify(TRUE);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	EXPECT_FALSE(a.IsModify());
	CPlateBxObject b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_TRUE(b.IsDataFilled());
	EXPECT_TRUE(b.IsJustModified());
	EXPECT_FALSE(b.IsModify());
	EXPECT_EQ(b.GetMarkBujeTypical(5), 5);

	b.SetSelfCount(9);
	a.SetSelfCount(2);
	b = a;
	EXPECT_EQ(b.GetSelfCount(), 9);
}

TEST_F(CBridgeFixture, VerticalMatchAndHorizontalBracingLayout)
{
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	EXPECT_EQ(pBx->GetBxMatchByVert(Girder(3), BX_CROSSBEAM_VBRACING), BxAt(3, 25000.0));
	EXPECT_EQ(pBx->GetLinePTType(), -1);
	// A splice Bx has no section: the cross beam found from its station.
	CPlateBasicIndex* pSp = BxAt(1, 34000.0);
	EXPECT_EQ(pSp->GetBxCrossBeamByHGuBx(TRUE, TRUE), BxAt(1, 25000.0));
	EXPECT_EQ(pSp->GetBxCrossBeamByHGuBx(FALSE, FALSE), BxAt(1, 40000.0));
	// The last girder passes on the right without a neighbour.
	EXPECT_EQ(BxAt(3, 34000.0)->GetBxCrossBeamByHGuBx(FALSE, TRUE), BxAt(3, 25000.0));
	EXPECT_EQ(pBx->GetAngleSection(), CDPoint(0.0, 1.0));
}

TEST_F(CBridgeFixture, PlateChainsFillersAndHybrids)
{
	CPlateGirderApp* pGir = Girder(0);
	const double kThick[2] = {20.0, 30.0};
	for (int k = 0; k < 3; ++k)
		for (int i = 0; i < 2; ++i)
		{
			CPlateFactChain* pChain = new CPlateFactChain;
			pChain->m_dThick = (k == 0) ? kThick[i] : 12.0;
			pChain->m_strMaterial = (k == 0 && i == 1) ? "SM570" : "SM490B";
			pGir->m_FactChainArr[k].Add(pChain);
		}
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pSp = BxAt(0, 34000.0);
	pSp->AddFlag(BX_UPPERFLANGE);
	for (long k = 0; k < 3; ++k)
	{
		pStt->SetObjLinkSeq(k, 0);
		pSp->SetObjLinkSeq(k, 1);
	}
	EXPECT_EQ(BxAt(0, 25000.0)->GetFactChain(0, TRUE)->m_dThick, 20.0);
	EXPECT_EQ(BxAt(0, 60000.0)->GetFactChain(0, FALSE)->m_dThick, 30.0);
	EXPECT_EQ(pSp->GetFactChain(0, FALSE)->m_dThick, 20.0);
	EXPECT_EQ(pSp->GetFactChain(3, FALSE), nullptr);

	BOOL bThickerBefore = TRUE;
	EXPECT_TRUE(pSp->IsFiller(BX_UPPERFLANGE, bThickerBefore));
	EXPECT_FALSE(bThickerBefore);
	EXPECT_FALSE(pSp->IsFiller(BX_LOWERFLANGE, bThickerBefore));  // the Bx carries no lower change
	EXPECT_FALSE(BxAt(0, 60000.0)->IsFiller(BX_UPPERFLANGE, bThickerBefore));

	EXPECT_FALSE(BxAt(0, 25000.0)->IsHybrid());
	EXPECT_TRUE(BxAt(0, 60000.0)->IsHybrid());
}

TEST_F(CBridgeFixture, HorizontalBracingLevel)
{
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	const double dH = pBx->GetHeightGirderByBx(TRUE);
	Bridge()->m_dHBracingLevelDis = 270.0;
	Bridge()->m_dHBracingLevelPercent = 20.0;
	const struct
	{
		long nKind;
		double dExpect;
	} kCases[] = {{0, dH - 270.0}, {1, 270.0}, {2, dH - dH * 0.2}, {7, 0.0}};
	for (const auto& c : kCases)
	{
		Bridge()->m_nHBracingLevelKind = c.nKind;
		EXPECT_DOUBLE_EQ(pBx->GetOffsetFromLowerFlange(), c.dExpect) << c.nKind;
	}
}

TEST_F(CBridgeFixture, SectionTypeNamesAndSpliceNumbers)
{
	CPlateGirderApp* pGir = Girder(0);
	pGir->MakeSplice(2);  // type numbers 0 and 1
	pGir->SetLKPOS(LK_SPLICE);
	CPlateBasicIndex* pSp1 = BxAt(0, 34000.0);
	CPlateBasicIndex* pSp2 = BxAt(0, 70000.0);
	EXPECT_EQ(pSp1->GetSplice()->m_pBx, pSp1);
	EXPECT_STREQ(pSp2->GetMarkString(), "SP2");
	// Clearing the splice flag releases the link and the splice forgets the Bx.
	CPlateSplice* pSplice2 = pSp2->GetSplice();
	EXPECT_EQ(pSplice2->m_pBx, pSp2);
	pSp2->SetState(BX_SPLICE, FALSE);
	EXPECT_EQ(pSplice2->m_pBx, nullptr);
	pSp2->AddFlag(BX_SPLICE);
	pSp2->SetObjLinkSeq(LK_SPLICE, 1);

	// Abutments: the start abutment of a bridge that starts on one is type
	// 2, the end abutment 1 + 1; a bridge that starts on a pier makes the
	// first support type 1.
	const struct
	{
		double dSta;
		const char* szName;
	} kCases[] = {{10000.0, "A2"}, {25000.0, "CR0"}, {40000.0, "P2"}, {80000.0, "P3"}, {110000.0, "A2"},
				  {34000.0, "SP1"}, {70000.0, "SP2"}, {velmo_test::kFixtureGirderStt, "0"}};
	for (const auto& c : kCases)
		EXPECT_STREQ(BxAt(0, c.dSta)->GetNameSectionType(0), c.szName) << c.dSta;
	Bridge()->m_nTypeAbutOrPierAtStt = 1;
	Bridge()->m_nTypeAbutOrPierAtEnd = 1;
	EXPECT_STREQ(BxAt(0, 10000.0)->GetNameSectionType(0), "A1");
	EXPECT_STREQ(BxAt(0, 110000.0)->GetNameSectionType(0), "A1");

	// A stiffener point at a splice is named as the stiffener.
	pSp1->AddFlag(BX_VSTIFF);
	EXPECT_STREQ(pSp1->GetNameSectionType(0), "VS0");
	pSp1->SetState(BX_VSTIFF, FALSE);
	CPlateBasicIndex lone;
	lone.AddFlag(BX_JACKUP);
	EXPECT_STREQ(lone.GetNameSectionType(0), "J0");
	lone.SetState(BX_JACKUP, FALSE);
	lone.AddFlag(BX_JIJUMSTIFF);
	EXPECT_STREQ(lone.GetNameSectionType(0), "JS0");

	// Only bolted splices count, from the bridge's first splice number.
	const long nStart = Bridge()->GetNumberStartSplice();
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	EXPECT_EQ(pEnd->GetNumberSpliceEx(), nStart + 2);
	EXPECT_EQ(pSp2->GetNumberSpliceEx(), nStart + 1);
	pGir->GetSplice(0)->m_bSpliceBolt = 0;
	EXPECT_EQ(pEnd->GetNumberSpliceEx(), nStart + 1);
	EXPECT_EQ(pEnd->GetNumberSplice(), 2);
}

TEST_F(CBridgeFixture, CompressionZonesAtBx)
{
	// Girder 1 starts at 9800: upper part compressed to 39800, tensioned to
	// 79800, then compressed; lower part tensioned to 69800, then compressed.
	// A Bx less than 6 mm before a range end already belongs to the next range.
	CRangePress* pRange = Girder(1)->GetRangePress();
	ASSERT_NE(pRange, nullptr);
	const struct
	{
		BOOL bUpper;
		double dLength;
		BOOL bCompress;
	} kRanges[] = {{TRUE, 30000.0, TRUE}, {TRUE, 40000.0, FALSE}, {TRUE, 100000.0, TRUE},
				   {FALSE, 60000.0, FALSE}, {FALSE, 100000.0, TRUE}};
	pRange->MakeArray(3, TRUE);
	pRange->MakeArray(2, FALSE);
	long nUpper = 0, nLower = 0;
	for (const auto& r : kRanges)
	{
		CRangePressData* p = pRange->GetRange(r.bUpper, r.bUpper ? nUpper++ : nLower++);
		p->m_dLength = r.dLength;
		p->m_bCompress = r.bCompress;
	}
	const struct
	{
		double dSta;
		BOOL bUpper, bLower;
		long nType;
	} kCases[] = {{25000.0, TRUE, FALSE, 1}, {60000.0, FALSE, FALSE, 3}, {70000.0, FALSE, TRUE, 2},
				  {80000.0, TRUE, TRUE, 3}, {79795.0, TRUE, TRUE, 3}};
	for (const auto& c : kCases)
	{
		CPlateBasicIndex* pBx = c.dSta == 79795.0 ? velmo_test::AddFixtureBx(Girder(1), c.dSta, BX_VSTIFF)
												  : BxAt(1, c.dSta);
		EXPECT_EQ(pBx->IsCompressByJRibBoth(1), c.bUpper) << c.dSta;
		EXPECT_EQ(pBx->IsCompressByJRibBoth(0), c.bLower) << c.dSta;
		EXPECT_EQ(pBx->GetCompressTypeByComplex(), c.nType) << c.dSta;
	}
	// Without ranges the whole web counts as compressed.
	EXPECT_EQ(BxAt(2, 60000.0)->GetCompressTypeByComplex(), 3);
	EXPECT_TRUE(BxAt(2, 60000.0)->IsCompressByJRibBoth(0));
}

TEST_F(CBridgeFixture, CrossFrameDirectionFallsBackToTheSquareOfTheRoad)
{
	// The sections of the fixture carry no cross beam member, and a Bx
	// without a section has none: both take the alignment (along +x here)
	// turned a quarter to the right.
	for (double dSta : {25000.0, 34000.0})
	{
		const CDPoint v = BxAt(0, dSta)->GetAngleSectionCrossVBracing();
		EXPECT_NEAR(v.x, 0.0, 1e-12) << dSta;
		EXPECT_NEAR(v.y, -1.0, 1e-12) << dSta;
	}
}

TEST_F(CCrossMemberFixture, CrossFrameDirectionOfTheMemberAtTheSection)
{
	CPlateCrossBeam* pCr = MakeCrossBeam(0, 25000.0);
	CVBracing* pVb = MakeVBracing(1, 25000.0);
	const CDPoint vCr = pCr->GetVectorPlan();
	const CDPoint vVb = pVb->GetVectorPlan();
	ASSERT_NEAR(vCr.GetLength(), 1.0, 1e-9);
	ASSERT_NEAR(vVb.GetLength(), 1.0, 1e-9);
	EXPECT_EQ(BxAt(0, 25000.0)->GetAngleSectionCrossVBracing(), vCr);
	EXPECT_EQ(BxAt(1, 25000.0)->GetAngleSectionCrossVBracing(), vVb);
	// A stiffener set (detail kind 2) takes the square of the road.
	MakeMember<CPlateBxObject>(2, 25000.0, 2);
	const CDPoint v = BxAt(2, 25000.0)->GetAngleSectionCrossVBracing();
	EXPECT_NEAR(v.x, 0.0, 1e-12);
	EXPECT_NEAR(v.y, -1.0, 1e-12);
}

TEST_F(CCrossMemberFixture, CrossBeamHereAndInTheLeftGirder)
{
	CPlateCrossBeam* pCr0 = MakeCrossBeam(0, 25000.0);
	MakeVBracing(1, 25000.0);
	CPlateCrossBeam* pCr2 = MakeCrossBeam(2, 25000.0);
	CPlateCrossBeam* pCr3 = MakeCrossBeam(3, 25000.0);
	struct Case
	{
		long nGir;
		CPlateCrossBeam* pHere;
		CPlateCrossBeam* pLeft;
	} cases[] = {
	    {0, pCr0, nullptr},  // no left neighbour
	    {1, nullptr, pCr0},  // a vertical bracing here, the cross beam to its left
	    {2, pCr2, nullptr},  // the left neighbour holds the bracing
	    {3, pCr3, pCr2},
	};
	for (const Case& c : cases)
	{
		CPlateBasicIndex* pBx = BxAt(c.nGir, 25000.0);
		EXPECT_EQ(pBx->GetCrossBeam(), c.pHere) << c.nGir;
		EXPECT_EQ(pBx->GetCrossBeamLeft(), c.pLeft) << c.nGir;
		EXPECT_EQ(pBx->IsCrossBeamLeft(), c.pLeft != nullptr) << c.nGir;
	}
	// A splice point has no section and so no cross beam.
	EXPECT_EQ(BxAt(1, 34000.0)->GetCrossBeam(), nullptr);
	EXPECT_FALSE(BxAt(1, 34000.0)->IsCrossBeamLeft());
}

TEST_F(CBridgeFixture, CrossBeamMatchByDirectionStepsToTheNextFullLine)
{
	// Girder 2's cross beam at 60000 belongs to no column of girder 1: the
	// match is looked for at the next (or previous) cross-beam line of
	// girder 1 that has cross beams to both sides.
	BxAt(2, 60000.0)->SetMatchCol(99);
	CPlateBasicIndex* pBx = BxAt(1, 60000.0);
	EXPECT_EQ(pBx->GetBxMatchByCrossBeamByDir(Girder(2), 1), BxAt(2, 80000.0));
	EXPECT_EQ(pBx->GetBxMatchByCrossBeamByDir(Girder(2), -1), BxAt(2, 40000.0));
	// Where the match exists it is the answer in both directions.
	EXPECT_EQ(BxAt(1, 25000.0)->GetBxMatchByCrossBeamByDir(Girder(2), -1), BxAt(2, 25000.0));
	EXPECT_EQ(BxAt(1, 25000.0)->GetBxMatchByCrossBeamByDir(Girder(2), 1), BxAt(2, 25000.0));
	// Past the last full line there is nothing to step to.
	BxAt(2, 110000.0)->SetMatchCol(98);
	EXPECT_EQ(BxAt(1, 110000.0)->GetBxMatchByCrossBeamByDir(Girder(2), 1), nullptr);
}
