// The deck bar schedule: distribution bars of each distribution cycle.

#include "VelmoData/deckdata/tests/ScheduleFakeBridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
// Marks of the distribution rows in schedule order.
std::vector<std::string> BeryukMarks(const CRimvoData::RebarSchedule& list)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (list.GetAt(i)->m_nGroup == 1)
			v.push_back(std::string(list.GetAt(i)->m_sMark));
	return v;
}

// Three different diameters per face: left, centre and right bars.
void UseThreeDiameters(CRimvoData& d)
{
	for (int row : {4, 5, 10, 11})
	{
		d.m_dDiaRebar[row][0] = 13.0;
		d.m_dDiaRebar[row][1] = 16.0;
		d.m_dDiaRebar[row][2] = 19.0;
	}
}

// Sets the placed flag of every shape named sName at base position 1.
void SetPlaced(CRimvoData& d, long nCycle, const char* szName, int bPlaced)
{
	for (_REBAR_SHAPE& s : d.m_arrRebarShapeJongLeft[static_cast<size_t>(nCycle)])
		if (s.m_sName == szName)
			s.m_nValue1 = bPlaced;
}
}  // namespace

TEST(RimvoScheduleBeryuk, MarksOfOneCycleWithAndWithoutTheSecondLowerLayer)
{
	for (bool bSecond : {true, false})
	{
		SCOPED_TRACE(bSecond);
		CScheduleFakeDeck f;
		DeckStoreOptions o;
		o.bSecondLowerLayer = bSecond;
		f.Fill(o);
		UseThreeDiameters(f.m_deck);
		f.m_deck.MakeRebarJewon();
		const std::vector<std::string> expected =
		    bSecond ? std::vector<std::string>{"BTL", "BT", "BTR", "BL1", "B1", "BR1", "BL2", "B2", "BR2", "BL3", "B3",
		                                       "BR3", "BL4", "B4", "BR4"}
		            : std::vector<std::string>{"BTL", "BT", "BTR", "BL1", "B1", "BR1", "BL2", "B2", "BR2", "BL3", "B3",
		                                       "BR3"};
		EXPECT_EQ(BeryukMarks(f.m_deck.m_arrRebarJewon), expected);
		const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "배력일반부상면L1");
		ASSERT_NE(p, nullptr);
		EXPECT_STREQ(p->m_sMark, bSecond ? "BL3" : "BL2");
	}
}

TEST(RimvoScheduleBeryuk, EqualDiametersGiveOneCentreBarMeasuredOnTheSideBarLines)
{
	CScheduleFakeDeck f;
	f.Fill();
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	EXPECT_EQ(BeryukMarks(list), (std::vector<std::string>{"BT", "B1", "B2", "B3"}));
	struct Case
	{
		const char* szName;
		long nType;
		double A, minA, B, minB, C, minC, D, minD;
		long nEa;
	};
	// Positions 1 and 2 differ by 1 mm in their run lengths; equal pairs
	// lose the Min value.  Family A: legs 250 (A), 150 (B, slab 250 less
	// both covers), the slope 400 x 190 (C) and the run (D).
	const Case cases[] = {
	    {"배력단부하면1", 79, 250, 0, 150, 0, 443, 0, 702, 701, 116},
	    {"배력단부상면", 2, 1452, 1451, 150, 0, 0, 0, 0, 0, 116},
	    {"배력일반부상면1", 1, 28002, 28001, 0, 0, 0, 0, 0, 0, 58},
	    {"배력일반부하면1", 1, 28002, 28001, 0, 0, 0, 0, 0, 0, 58},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szName);
		const CRebar* p = FindRebarByName(list, c.szName);
		ASSERT_NE(p, nullptr);
		EXPECT_EQ(p->m_nTypeRebar, c.nType);
		EXPECT_EQ(p->m_dLengthA, c.A);
		EXPECT_EQ(p->m_dLengthMinA, c.minA);
		EXPECT_EQ(p->m_dLengthB, c.B);
		EXPECT_EQ(p->m_dLengthMinB, c.minB);
		EXPECT_EQ(p->m_dLengthC, c.C);
		EXPECT_EQ(p->m_dLengthMinC, c.minC);
		EXPECT_EQ(p->m_dLengthD, c.D);
		EXPECT_EQ(p->m_dLengthMinD, c.minD);
		EXPECT_EQ(p->m_nEa, c.nEa);
		EXPECT_EQ(p->m_nGroup, 1);
		EXPECT_EQ(p->m_bMainRebar, 0);
	}
	EXPECT_EQ(FindRebarByName(list, "배력단부하면1")->m_dX1, 180.0);
}

TEST(RimvoScheduleBeryuk, BlockOutFormOfTheFirstLowerLayer)
{
	CScheduleFakeDeck f;
	f.m_pBridge->m_dJointHeight = 30.0;
	f.m_deck.m_bInstallBeryukAtBlockOut = 1;
	f.Fill();
	f.m_deck.MakeRebarJewon();
	const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "배력단부하면1");
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->m_nTypeRebar, 13);
	EXPECT_EQ(p->m_dLengthA, 100.0);
	EXPECT_EQ(p->m_dLengthMinA, 0.0);
	EXPECT_EQ(p->m_dLengthB, 443.0);
	EXPECT_EQ(p->m_dLengthC, 702.0);
	EXPECT_EQ(p->m_dLengthD, 0.0);
	// The installed form takes the joint height off its vertical leg.
	CScheduleFakeDeck g;
	g.m_pBridge->m_dJointHeight = 30.0;
	g.Fill();
	g.m_deck.MakeRebarJewon();
	EXPECT_EQ(FindRebarByName(g.m_deck.m_arrRebarJewon, "배력단부하면1")->m_dLengthB, 120.0);
}

// The first lower end layer stands for the bars of both deck ends: its
// vertical leg ranges over the slab thickness at the first and the last
// support.
TEST(RimvoScheduleBeryuk, FirstLowerLayerLegSpansBothDeckEnds)
{
	CScheduleFakeDeck f;
	f.m_pBridge->m_dThickAtSta = [](double dSta, double) { return dSta < 16000.0 ? 250.0 : 300.0; };
	f.Fill();
	f.m_deck.MakeRebarJewon();
	const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "배력단부하면1");
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->m_dLengthB, 200.0);
	EXPECT_EQ(p->m_dLengthMinB, 150.0);
}

TEST(RimvoScheduleBeryuk, SecondCycleAndStartTaper)
{
	{
		CScheduleFakeDeck f;
		DeckStoreOptions o;
		o.nBeryukCycles = 2;
		f.Fill(o);
		f.m_deck.MakeRebarJewon();
		const auto& list = f.m_deck.m_arrRebarJewon;
		const CRebar* p = FindRebarByName(list, "배력단부상면2Cycle");
		ASSERT_NE(p, nullptr);
		EXPECT_STREQ(p->m_sMark, "B1-2");
		EXPECT_EQ(p->m_nEa, 58);  // half of both ends' 116
		EXPECT_STREQ(FindRebarByName(list, "배력일반부상면1-2Cycle")->m_sMark, "B2-2");
		// Family A only in the first cycle.
		EXPECT_EQ(CountRebarsByMark(list, "BT"), 1);
	}
	{
		CScheduleFakeDeck f;
		f.m_pBridge->m_dims.dDs = 0.0;
		DeckStoreOptions o;
		o.nBeryukCycles = 2;
		f.Fill(o);
		f.m_deck.MakeRebarJewon();
		EXPECT_EQ(CountRebarsByMark(f.m_deck.m_arrRebarJewon, "BT"), 0);
	}
}

TEST(RimvoScheduleBeryuk, SupportsOfAThreeSpanDeck)
{
	struct Case
	{
		const char* szWhat;
		bool bPehap;
		bool bDropSupport1;
		std::vector<std::string> marks;
	};
	const Case cases[] = {
	    {"all", true, false, {"BT", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10", "B11"}},
	    // Not every shape placed: no general bars, the support marks keep
	    // their numbers (3 after the second layer + 2 x 3 spans).
	    {"not placed", false, false, {"BT", "B1", "B2", "B9", "B10", "B11", "B12"}},
	    // Support 1 without upper shapes: support 2 takes its number.
	    {"missing shapes", true, true, {"BT", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szWhat);
		CScheduleFakeDeck f;
		f.m_pBridge->m_nSpans = 3;
		DeckStoreOptions o;
		o.bSecondLowerLayer = !c.bPehap;
		f.Fill(o);
		if (!c.bPehap)
			SetPlaced(f.m_deck, 0, "일반부상부(2)", 0);
		if (c.bDropSupport1)
			for (auto* store : {&f.m_deck.m_arrRebarShapeJongLeft, &f.m_deck.m_arrRebarShapeJongRight})
				for (_REBAR_SHAPE& s : (*store)[0])
					if (s.m_sName == "지점부상부(1)")
						s.m_xyArrShape.RemoveAll();
		f.m_deck.MakeRebarJewon();
		EXPECT_EQ(BeryukMarks(f.m_deck.m_arrRebarJewon), c.marks);
	}
	// Support bars measure P0 to P2 of both side bar lines.
	CScheduleFakeDeck f;
	f.m_pBridge->m_nSpans = 3;
	f.Fill();
	f.m_deck.MakeRebarJewon();
	const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "배력지점부상면1");
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->m_dLengthA, 6002.0);
	EXPECT_EQ(p->m_dLengthMinA, 6001.0);
	EXPECT_EQ(p->m_nEa, 114);
	EXPECT_EQ(p->m_dDia, 16.0);
}

TEST(RimvoScheduleBeryuk, OneSpanHasNoSupportBarsAndShortShapesAreSkipped)
{
	CScheduleFakeDeck f;
	f.Fill();
	// The start upper shape at position 1 loses its last point: family B
	// reads P2 of it and is skipped.
	for (_REBAR_SHAPE& s : f.m_deck.m_arrRebarShapeJongLeft[0])
		if (s.m_sName == "시점부상부")
			s.m_xyArrShape.RemoveAt(2);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	EXPECT_EQ(FindRebarByName(list, "배력단부상면"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "배력지점부상면1"), nullptr);
	EXPECT_NE(FindRebarByName(list, "배력일반부상면1"), nullptr);
}
