#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/PlateBxObject.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"

#include "common/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

using velmo_test::CBridgeFixture;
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
