// The deck bar schedule: lower main bars of a haunched deck, skew-zone
// bars, cross-beam bars and the other bars.

#include "VelmoData/deckdata/tests/ScheduleFakeBridge.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
CScheduleFakeDeck* MakeHunchDeck(CScheduleFakeDeck& f, long nGirders, bool bSep)
{
	f.m_pBridge->m_nGirders = nGirders;
	DeckStoreOptions o;
	o.bHunchShapes = true;
	o.bSepCantShapes = bSep;
	f.m_pBridge->m_bCantHunch = bSep ? TRUE : FALSE;
	f.Fill(o);
	f.m_deck.m_bDivideMainAtCantHunch = bSep ? 1 : 0;
	return &f;
}

// Index of the named shape among the general-zone lower shapes.
long LowerShapeIndex(CRimvoData& d, const char* szName)
{
	const CRimvoData::ShapeList shapes = d.GetNewRebarShapeArrBySection(SECTION_CEN, 0, FALSE);
	for (size_t i = 0; i < shapes.size(); ++i)
		if (shapes[i].m_sName == szName)
			return static_cast<long>(i);
	return -1;
}

// Moves the named general-zone lower shape of cycle 0 to the end of the
// section's list, as the shape generation leaves it after the bars
// sorted across the slab, and renumbers the plan bars with it.
void MoveLowerShapeToEnd(CRimvoData& d, const char* szName)
{
	const long nOld = LowerShapeIndex(d, szName);
	const long nLast = static_cast<long>(d.GetNewRebarShapeArrBySection(SECTION_CEN, 0, FALSE).size()) - 1;
	CRimvoData::ShapeList& stored = *d.GetRebarShapeArrBySection(SECTION_CEN, 0);
	auto it = std::find_if(stored.begin(), stored.end(), [&](const _REBAR_SHAPE& s) { return s.m_sName == szName; });
	ASSERT_NE(it, stored.end());
	const _REBAR_SHAPE moved = *it;
	stored.erase(it);
	stored.push_back(moved);
	for (_REBAR_PLAN& r : *d.GetMainRebarArr(FALSE, 0))
		if (r.m_nZone == 0 && r.m_nCycle == 0)
			r.m_nShape = r.m_nShape == nOld ? nLast : r.m_nShape > nOld ? r.m_nShape - 1 : r.m_nShape;
}

// Takes the first general-zone lower plan bar of shape nShape away.
void DropOnePlanBar(CRimvoData& d, long nShape)
{
	std::vector<_REBAR_PLAN>& plan = *d.GetMainRebarArr(FALSE, 0);
	for (auto it = plan.begin(); it != plan.end(); ++it)
		if (it->m_nZone == 0 && it->m_nShape == nShape)
		{
			plan.erase(it);
			return;
		}
}

void RemoveShape(CRimvoData& d, long nSection, const char* szName)
{
	for (_REBAR_SHAPE& s : (*d.GetRebarShapeArrBySection(nSection, 0)))
		if (s.m_sName == szName)
			s.m_sName = "없는조각";
}
}  // namespace

// ---- Lower main bars at slab hunches.

TEST(RimvoScheduleHunch, OuterGirderCrossBeamAndInteriorBars)
{
	CScheduleFakeDeck f;
	MakeHunchDeck(f, 4, false);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	struct Case
	{
		const char* szName;
		const char* szMark;
		long nType;
		double A, B, C, D, X1, X2, minA;
		long nEa;
	};
	const Case cases[] = {
	    {"일반부외측거더하면좌측", "12", 24, 100, 1050, 206, 600, 180, 180, 0, 3},
	    {"일반부외측거더하면우측", "13", 24, 100, 1050, 206, 600, 180, 180, 0, 3},
	    {"일반부중앙가로보부하면", "14", 1, 8000, 0, 0, 0, 0, 0, 0, 3},
	    // Two equal interior girders: a bar of fixed length.
	    {"일반부중앙거더하면", "15", 84, 304, 600, 304, 0, 0, 0, 0, 6},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szName);
		const CRebar* p = FindRebarByName(list, c.szName);
		ASSERT_NE(p, nullptr);
		EXPECT_STREQ(p->m_sMark, c.szMark);
		EXPECT_EQ(p->m_nTypeRebar, c.nType);
		EXPECT_EQ(p->m_dLengthA, c.A);
		EXPECT_EQ(p->m_dLengthB, c.B);
		EXPECT_EQ(p->m_dLengthC, c.C);
		EXPECT_EQ(p->m_dLengthD, c.D);
		EXPECT_EQ(p->m_dX1, c.X1);
		EXPECT_EQ(p->m_dX2, c.X2);
		EXPECT_EQ(p->m_dLengthMinA + p->m_dLengthMinB + p->m_dLengthMinC, c.minA);
		EXPECT_EQ(p->m_nEa, c.nEa);
		EXPECT_EQ(p->m_bMainRebar, 1);
	}
}

TEST(RimvoScheduleHunch, GirderCountHunchAndShortFirstSegment)
{
	{
		SCOPED_TRACE("two girders: no interior bar");
		CScheduleFakeDeck f;
		MakeHunchDeck(f, 2, false);
		f.m_deck.MakeRebarJewon();
		EXPECT_NE(FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부외측거더하면좌측"), nullptr);
		EXPECT_EQ(FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부중앙거더하면"), nullptr);
	}
	{
		SCOPED_TRACE("three girders: one interior bar without Min lengths");
		CScheduleFakeDeck f;
		MakeHunchDeck(f, 3, false);
		f.m_deck.MakeRebarJewon();
		const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부중앙거더하면");
		ASSERT_NE(p, nullptr);
		EXPECT_EQ(p->m_dLengthMinA + p->m_dLengthMinB + p->m_dLengthMinC, 0.0);
		EXPECT_EQ(p->m_nEa, 3);
	}
	for (int nCase = 0; nCase < 2; ++nCase)
	{
		SCOPED_TRACE(nCase == 0 ? "one girder" : "no slab hunch");
		CScheduleFakeDeck f;
		if (nCase == 1)
			f.m_pBridge->m_dims.dHh = 0.0;
		MakeHunchDeck(f, nCase == 0 ? 1 : 4, false);
		f.m_deck.MakeRebarJewon();
		EXPECT_EQ(FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부외측거더하면좌측"), nullptr);
		EXPECT_EQ(FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부중앙가로보부하면"), nullptr);
	}
	{
		SCOPED_TRACE("first segment of 10");
		CScheduleFakeDeck f;
		MakeHunchDeck(f, 4, false);
		for (_REBAR_SHAPE& s : *f.m_deck.GetRebarShapeArrBySection(SECTION_CEN, 0))
			if (s.m_sName == "좌측거더상면")
				s.m_xyArrShape[0] = CDPoint(-4950.0, -200.0);
		f.m_deck.MakeRebarJewon();
		const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부외측거더하면좌측");
		ASSERT_NE(p, nullptr);
		EXPECT_EQ(p->m_nTypeRebar, 84);
		EXPECT_EQ(p->m_dLengthA, 1050.0);
		EXPECT_EQ(p->m_dLengthB, 206.0);
		EXPECT_EQ(p->m_dLengthC, 600.0);
		EXPECT_EQ(p->m_dLengthD, 0.0);
	}
}

TEST(RimvoScheduleHunch, SeparateCantileverShapesTakeTheirOwnMarks)
{
	CScheduleFakeDeck f;
	MakeHunchDeck(f, 4, true);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	const char* names[] = {"일반부외측거더하면좌측", "일반부외측캔틸레버하면좌측", "일반부외측거더하면우측",
	                       "일반부외측캔틸레버하면우측", "일반부중앙가로보부하면"};
	// The girder and the cantilever piece of a side are two bars: two
	// numbers.
	const char* marks[] = {"12", "13", "14", "15", "16"};
	for (int i = 0; i < 5; ++i)
	{
		const CRebar* p = FindRebarByName(list, names[i]);
		ASSERT_NE(p, nullptr) << names[i];
		EXPECT_STREQ(p->m_sMark, marks[i]) << names[i];
	}
	const CRebar* pGir = FindRebarByName(list, "일반부외측거더하면좌측");
	EXPECT_EQ(pGir->m_nTypeRebar, 84);
	EXPECT_EQ(pGir->m_dLengthB, 500.0);
	EXPECT_EQ(FindRebarByName(list, "일반부외측캔틸레버하면좌측")->m_nTypeRebar, 2);
}

// Every lower bar is listed with its own shape's diameter and counts its
// own shape's plan bars; the outer bars are divided at the cantilever
// haunch only where the cantilever has one.
TEST(RimvoScheduleHunch, EachBarTakesItsOwnShapesDiameterAndPlanBars)
{
	{
		SCOPED_TRACE("cross-beam bar");
		CScheduleFakeDeck f;
		MakeHunchDeck(f, 4, false);
		MoveLowerShapeToEnd(f.m_deck, "가로보상부전체");
		const long nCB = LowerShapeIndex(f.m_deck, "가로보상부전체");
		ASSERT_GT(nCB, 0);
		for (_REBAR_SHAPE& s : *f.m_deck.GetRebarShapeArrBySection(SECTION_CEN, 0))
			if (s.m_sName == "가로보상부전체")
				s.m_dValue = 22.0;
		DropOnePlanBar(f.m_deck, nCB);
		f.m_deck.MakeRebarJewon();
		const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "일반부중앙가로보부하면");
		ASSERT_NE(p, nullptr);
		EXPECT_EQ(p->m_dDia, 22.0);
		EXPECT_EQ(p->m_nEa, 2);
	}
	{
		SCOPED_TRACE("separate girder and cantilever bars");
		CScheduleFakeDeck f;
		MakeHunchDeck(f, 4, true);
		DropOnePlanBar(f.m_deck, LowerShapeIndex(f.m_deck, "좌측거더상면"));
		f.m_deck.MakeRebarJewon();
		const auto& list = f.m_deck.m_arrRebarJewon;
		ASSERT_NE(FindRebarByName(list, "일반부외측거더하면좌측"), nullptr);
		ASSERT_NE(FindRebarByName(list, "일반부외측캔틸레버하면좌측"), nullptr);
		EXPECT_EQ(FindRebarByName(list, "일반부외측거더하면좌측")->m_nEa, 2);
		EXPECT_EQ(FindRebarByName(list, "일반부외측캔틸레버하면좌측")->m_nEa, 3);
	}
	{
		SCOPED_TRACE("division asked for, cantilever without a haunch");
		CScheduleFakeDeck f;
		MakeHunchDeck(f, 4, false);
		f.m_deck.m_bDivideMainAtCantHunch = 1;
		f.m_deck.MakeRebarJewon();
		const auto& list = f.m_deck.m_arrRebarJewon;
		for (const char* szName : {"일반부외측거더하면좌측", "일반부외측거더하면우측"})
		{
			const CRebar* p = FindRebarByName(list, szName);
			ASSERT_NE(p, nullptr) << szName;
			EXPECT_EQ(p->m_nTypeRebar, 24) << szName;
			EXPECT_EQ(p->m_dLengthB, 1050.0) << szName;
			EXPECT_EQ(p->m_nEa, 3) << szName;
		}
		EXPECT_EQ(FindRebarByName(list, "일반부외측캔틸레버하면좌측"), nullptr);
	}
}

TEST(RimvoScheduleHunch, AMissingNamedShapeSkipsItsBarOnly)
{
	CScheduleFakeDeck f;
	MakeHunchDeck(f, 4, false);
	RemoveShape(f.m_deck, SECTION_CEN, "우측거더상면");
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	EXPECT_EQ(FindRebarByName(list, "일반부외측거더하면우측"), nullptr);
	ASSERT_NE(FindRebarByName(list, "일반부중앙가로보부하면"), nullptr);
	EXPECT_STREQ(FindRebarByName(list, "일반부중앙가로보부하면")->m_sMark, "13");
	EXPECT_NE(FindRebarByName(list, "일반부중앙거더하면"), nullptr);
}

// ---- Skew-zone bars.

namespace
{
void SetSkewTables(CRimvoData& d, long nTotal)
{
	for (int i = 0; i < 4; ++i)
		d.m_arrCTCSabogang[i].RemoveAll();
	d.m_arrCTCSabogang[0].Add(CDPoint(1.0, 100.0));
	d.m_arrCTCSabogang[2].Add(CDPoint(nTotal - 1.0, 100.0));
	d.m_arrCTCMainRebarSkew[0].RemoveAll();
	d.m_arrCTCMainRebarSkew[0].Add(CDPoint(5.0, 125.0));
	d.m_arrCTCMainRebarSkew[2].RemoveAll();
	d.m_arrCTCMainRebarSkew[2].Add(CDPoint(4.0, 125.0));
}
}  // namespace

TEST(RimvoScheduleSkew, SkewFactorCountsPerCycleAndNames)
{
	struct Case
	{
		const char* szWhat;
		CDPoint vAng;
		long nCycles;
		const char* szName;
		const char* szMark;
		double A;
		long nEa;
	};
	const double c60 = std::cos(M_PI / 3.0), s60 = std::sin(M_PI / 3.0);
	const Case cases[] = {
	    {"square", CDPoint(0.0, 1.0), 1, "시점사보강상면1", "11", 3950, 7},
	    {"60 degrees", CDPoint(c60, s60), 1, "시점사보강상면1", "11", std::floor(3950.0 / s60 + 0.5), 7},
	    {"two cycles, first", CDPoint(0.0, 1.0), 2, "시점사보강상면1-1Cycle", "12-1", 3950, 3},
	    {"two cycles, second", CDPoint(0.0, 1.0), 2, "시점사보강상면1-2Cycle", "12-2", 3950, 4},
	    {"parallel to the alignment", CDPoint(1.0, 0.0), 1, "시점사보강상면1", "", 0, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szWhat);
		CScheduleFakeDeck f;
		f.m_pBridge->m_vAngStt = c.vAng;
		// Neither slab end tapered, so no expansion-joint bar: marks as below.
		f.m_pBridge->m_dims.dDs = 0.0;
		f.m_pBridge->m_dims.dDe = 0.0;
		DeckStoreOptions o;
		o.nMainCycles = c.nCycles;
		f.Fill(o);
		SetSkewTables(f.m_deck, 7);
		f.m_deck.MakeRebarJewon();
		const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, c.szName);
		if (c.nEa == 0)
		{
			EXPECT_EQ(p, nullptr);
			continue;
		}
		ASSERT_NE(p, nullptr);
		if (c.nCycles == 1)
		{
			EXPECT_STREQ(p->m_sMark, c.szMark);
		}
		EXPECT_EQ(p->m_dLengthA, c.A);
		EXPECT_EQ(p->m_nEa, c.nEa);
		EXPECT_EQ(p->m_nTypeRebar, 2);
	}
}

TEST(RimvoScheduleSkew, EachSlabEndTakesTheCyclesOfItsOwnSkewSection)
{
	// A square start whose skew section holds no cycle, a skewed end with
	// two: the end's skew bars are listed and shared among its own cycles.
	CScheduleFakeDeck f;
	DeckStoreOptions o;
	o.nMainCycles = 2;
	f.Fill(o);
	for (int i = 0; i < 4; ++i)
		f.m_deck.m_arrCTCSabogang[i].RemoveAll();
	f.m_deck.m_arrCTCSabogang[1].Add(CDPoint(1.0, 100.0));
	f.m_deck.m_arrCTCSabogang[3].Add(CDPoint(6.0, 100.0));
	f.m_deck.RemoveRebarCycleBySection(SECTION_SKEW_STT);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	EXPECT_EQ(FindRebarByName(list, "시점사보강상면1-1Cycle"), nullptr);
	const CRebar* p1 = FindRebarByName(list, "종점사보강상면1-1Cycle");
	const CRebar* p2 = FindRebarByName(list, "종점사보강하면1-2Cycle");
	ASSERT_NE(p1, nullptr);
	ASSERT_NE(p2, nullptr);
	EXPECT_EQ(p1->m_nEa + p2->m_nEa, 7);
}

TEST(RimvoScheduleSkew, SkewMainBarsFromThePlanBarsOfTheSkewZone)
{
	CScheduleFakeDeck f;
	DeckStoreOptions o;
	o.bSkewPlanAlways = true;
	f.Fill(o);
	SetSkewTables(f.m_deck, 7);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	const CRebar* pUp = FindRebarByName(list, "시점사각주철근상면");
	const CRebar* pDn = FindRebarByName(list, "시점사각주철근하면");
	ASSERT_NE(pUp, nullptr);
	ASSERT_NE(pDn, nullptr);
	EXPECT_EQ(pUp->m_nTypeRebar, 1);
	EXPECT_EQ(pUp->m_dLengthA, 9900.0);
	EXPECT_EQ(pUp->m_dLengthMinA, 9700.0);
	EXPECT_EQ(pUp->m_nEa, 6);
	EXPECT_EQ(pDn->m_nTypeRebar, 2);
	EXPECT_EQ(pDn->m_dLengthB, 350.0);  // T1 250 + C 200 - both covers
	EXPECT_EQ(pDn->m_nEa, 5);
	EXPECT_EQ(std::atoi(pDn->m_sMark), std::atoi(pUp->m_sMark) + 1);
	// The end: no sab table entries for the end, the skew main bars still.
	EXPECT_NE(FindRebarByName(list, "종점사각주철근상면"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "종점사보강상면1"), nullptr);
}

TEST(RimvoScheduleSkew, OnePlanBarGivesNoSkewMainBarAndEqualLengthsNoMin)
{
	{
		CScheduleFakeDeck f;
		DeckStoreOptions o;
		o.bSkewPlanAlways = true;
		o.nSkewPlanBars = 1;
		f.Fill(o);
		f.m_deck.MakeRebarJewon();
		EXPECT_EQ(FindRebarByName(f.m_deck.m_arrRebarJewon, "시점사각주철근상면"), nullptr);
	}
	CScheduleFakeDeck f;
	DeckStoreOptions o;
	o.bSkewPlanAlways = true;
	f.Fill(o);
	for (_REBAR_PLAN& r : f.m_deck.m_arrRebarPlanSkew[0][0][0])
		r.m_tvLine.m_v2.y = r.m_tvLine.m_v1.y - 9900.0;
	f.m_deck.MakeRebarJewon();
	const CRebar* p = FindRebarByName(f.m_deck.m_arrRebarJewon, "시점사각주철근상면");
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->m_dLengthA, 9900.0);
	EXPECT_EQ(p->m_dLengthMinA, 0.0);
}

// ---- Cross-beam and other bars.

namespace
{
void SetCrossBeamHunch(CScheduleFakeDeck& f)
{
	f.m_pBridge->m_dims.bCrossBeamHunch = 1;
	f.m_pBridge->m_bHunch = TRUE;
	f.Fill();
	f.m_deck.m_arrCTCBogangCrossBeam.RemoveAll();
	f.m_deck.m_arrCTCBogangCrossBeam.Add(CDPoint(3.0, 100.0));
	f.m_deck.m_arrCTCBogangCrossBeam.Add(CDPoint(0.5, 100.0));  // fewer than one space: no bars
	f.m_deck.m_arrCTCBogangCrossBeam.Add(CDPoint(2.0, 100.0));
	f.m_deck.m_bInstallC3 = 1;
	f.m_deck.m_dLengthC3 = 1500.0;
}
}  // namespace

TEST(RimvoScheduleOther, CrossBeamBars)
{
	CScheduleFakeDeck f;
	SetCrossBeamHunch(f);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	const CRebar* c1 = FindRebarByName(list, "가로보헌치보강");
	const CRebar* c2 = FindRebarByName(list, "가로보하면보강");
	const CRebar* c3 = FindRebarByName(list, "가로보상면보강");
	ASSERT_NE(c1, nullptr);
	ASSERT_NE(c2, nullptr);
	ASSERT_NE(c3, nullptr);
	EXPECT_STREQ(c1->m_sMark, "C1");
	EXPECT_EQ(c1->m_nTypeRebar, 9);
	EXPECT_EQ(c1->m_dLengthA, 300.0);     // 2 x (hunch width 50 + 100 over the cross beam)
	EXPECT_EQ(c1->m_dLengthB, 632.0);     // (rise 100 + 250 - 50 - covers 100) x sqrt(10)
	EXPECT_EQ(c1->m_dLengthMinB, 0.0);    // both diagonals alike: a fixed length
	EXPECT_EQ(c1->m_nEa, 7);
	EXPECT_EQ(c1->m_nGroup, 3);
	EXPECT_EQ(c1->m_bMainRebar, 0);
	EXPECT_STREQ(c2->m_sMark, "C2");
	EXPECT_EQ(c2->m_dLengthA, 2380.0);  // 2700 - 2 x 150 - 2 x 10
	EXPECT_EQ(c2->m_dLengthMinA, 0.0);  // every bay alike
	EXPECT_EQ(c2->m_nEa, 2 * 3 * 4);
	EXPECT_EQ(c3->m_dLengthA, 1500.0);
	EXPECT_EQ(c3->m_nEa, 7);
	for (int nCase = 0; nCase < 2; ++nCase)
	{
		SCOPED_TRACE(nCase == 0 ? "one girder" : "no hunched cross beam");
		CScheduleFakeDeck g;
		SetCrossBeamHunch(g);
		if (nCase == 0)
			g.m_pBridge->m_nGirders = 1;
		else
			g.m_pBridge->m_bHunch = FALSE;
		g.m_deck.MakeRebarJewon();
		EXPECT_EQ(CountRebarsByMark(g.m_deck.m_arrRebarJewon, "C1"), 0);
		EXPECT_EQ(CountRebarsByMark(g.m_deck.m_arrRebarJewon, "C2"), 0);
		EXPECT_EQ(CountRebarsByMark(g.m_deck.m_arrRebarJewon, "C3"), 0);
	}
}

TEST(RimvoScheduleOther, SpacerShearAndDrainBars)
{
	CScheduleFakeDeck f;
	f.Fill();
	CRimvoData& d = f.m_deck;
	d.m_Spacer.m_dRebarDiameter = 13.0;
	d.m_Spacer.m_dRebarLength_A = 100.0;
	d.m_Spacer.m_dRebarLength_B = 150.0;
	d.m_Spacer.m_dRebarLength_C = 200.0;
	d.m_Spacer.m_dRebarLength_D = 120.0;
	d.m_Spacer.m_dRebarLength_E = 180.0;
	d.m_Spacer.m_nRebarCntInSquare = 4;
	d.m_Spacer.m_nCntMainRebarSet = 2;
	d.m_Spacer.m_nCntDistRebarSet = 2;
	d.m_Spacer.m_dFy = 3000.0;
	CSupportRFBar bar;
	bar.m_dArcAngle = 60.0;
	bar.m_dArcRadius = 80.4;
	d.m_SupportRFBarSetDan.m_vecRFBar.push_back(bar);
	d.m_SupportRFBarSetDan.m_dDiaRFBar = 16.0;
	d.m_SupportRFBarSetDan.m_dFy = 4000.0;
	d.m_bInstallShearBar = 1;
	d.m_bInstallWaterHoleBar = 1;
	d.m_nTypeWaterHole = 0;
	d.m_nOptionWaterHole = 1;
	d.m_nCountWaterHole = 2;
	d.m_RoundOpenBar.m_nCntRebar = 3;
	d.m_RoundOpenBar.m_dAngle = 60.0;
	d.m_RoundOpenBar.m_dDiaRebar = 13.0;
	d.m_RoundOpenBar.m_dFy = 3500.0;
	d.MakeRebarJewon();
	const auto& list = d.m_arrRebarJewon;
	const CRebar* st = FindRebarByName(list, "간격재");
	ASSERT_NE(st, nullptr);
	EXPECT_STREQ(st->m_sMark, "ST");
	EXPECT_EQ(st->m_nTypeRebar, 85);
	EXPECT_EQ(st->m_dFy, 3000.0);
	EXPECT_EQ(st->m_dLengthC, 224.0);
	EXPECT_EQ(st->m_dLengthMinC, 206.0);
	// Slab 30 m x 10 m over cells of 125 x 400: 6000 cells of 4 spacers.
	EXPECT_EQ(st->m_nEa, 24000);
	const CRebar* sh = FindRebarByName(list, "전단보강철근");
	ASSERT_NE(sh, nullptr);
	EXPECT_EQ(sh->m_dX1, 120.0);
	EXPECT_EQ(sh->m_dRadius, 80.0);
	EXPECT_EQ(sh->m_nEa, 1 * 4 * 4);
	const CRebar* dr = FindRebarByName(list, "배수구보강철근");
	ASSERT_NE(dr, nullptr);
	EXPECT_STREQ(dr->m_sMark, "B");
	EXPECT_EQ(dr->m_nTypeRebar, 80);
	EXPECT_EQ(dr->m_dX1, 120.0);
	EXPECT_EQ(dr->m_nEa, 12);
	EXPECT_EQ(dr->m_dFy, 3500.0);

	// Spacer count below 1, shear groups only at intermediate supports of
	// a one-span deck, drain bars switched off: no rows.
	d.m_Spacer.m_nRebarCntInSquare = 0;
	d.m_SupportRFBarSetCen.m_vecRFBar = d.m_SupportRFBarSetDan.m_vecRFBar;
	d.m_SupportRFBarSetDan.m_vecRFBar.clear();
	d.m_bInstallWaterHoleBar = 0;
	d.MakeRebarJewon();
	EXPECT_EQ(FindRebarByName(list, "간격재"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "전단보강철근"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "배수구보강철근"), nullptr);
	// Groups only at the intermediate supports of a two-span deck: the
	// row takes that set's diameter and grade, not the empty end set's.
	d.m_SupportRFBarSetDan.m_dDiaRFBar = 0.0;
	d.m_SupportRFBarSetDan.m_dFy = 0.0;
	d.m_SupportRFBarSetCen.m_dDiaRFBar = 19.0;
	d.m_SupportRFBarSetCen.m_dFy = 3000.0;
	f.m_pBridge->m_nSpans = 2;
	d.MakeRebarJewon();
	const CRebar* shCen = FindRebarByName(list, "전단보강철근");
	ASSERT_NE(shCen, nullptr);
	EXPECT_EQ(shCen->m_dDia, 19.0);
	EXPECT_EQ(shCen->m_dFy, 3000.0);
	EXPECT_EQ(shCen->m_nEa, 1 * (2 - 1) * 4 * 2);
	f.m_pBridge->m_nSpans = 1;
	// Box openings count 8 bars per opening and bar.
	d.m_bInstallWaterHoleBar = 1;
	d.m_nTypeWaterHole = 1;
	d.m_BoxOpenBar.m_nCntRebar = 2;
	d.m_BoxOpenBar.m_dLengthRebar = 1500.0;
	d.m_BoxOpenBar.m_dDiaRebar = 16.0;
	d.m_BoxOpenBar.m_dFy = 4000.0;
	d.MakeRebarJewon();
	ASSERT_NE(FindRebarByName(list, "배수구보강철근"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "배수구보강철근")->m_nEa, 1 * 2 * 2 * 8);
	EXPECT_EQ(FindRebarByName(list, "배수구보강철근")->m_nTypeRebar, 1);
	// The box bars carry the box record's grade.
	EXPECT_EQ(FindRebarByName(list, "배수구보강철근")->m_dFy, 4000.0);
}

// The sample bridge turned to 60 degrees: skew bars are measured along the
// skewed end, lengths divided by the sine of the skew.
class RimvoScheduleSkewBridge : public CSkewDeckFixture
{
};

TEST_F(RimvoScheduleSkewBridge, SkewBarsOfTheSkewedSampleBridge)
{
	FillDeckStores(*m_pDeck);
	SetSkewTables(*m_pDeck, 7);
	const CRimvoBridge* p = m_pDeck->GetBridgeLink();
	ASSERT_NE(p, nullptr);
	const double s = std::fabs(p->GetAngleStt(-1).y);
	ASSERT_GT(s, 0.1);
	ASSERT_LT(s, 0.99);
	m_pDeck->MakeRebarJewon();
	const auto& list = m_pDeck->m_arrRebarJewon;
	const CRebar* pSkew = FindRebarByName(list, "시점사보강상면1");
	ASSERT_NE(pSkew, nullptr);
	EXPECT_EQ(pSkew->m_dLengthA, std::floor(4650.0 / s + 0.5));  // the edge leg to x -1000, over the skew
	EXPECT_EQ(pSkew->m_nEa, 7);
	// The skewed deck's skew-zone plan bars give both skew main bars.
	EXPECT_NE(FindRebarByName(list, "시점사각주철근상면"), nullptr);
	EXPECT_NE(FindRebarByName(list, "종점사각주철근하면"), nullptr);
}

// A cross beam that meets its left girder 2 m before its right one (a skew
// of about 56 degrees over the 3 m spacing), with the right girder's web
// thickening from 12 to 16 mm between the two ends: the C2 bar must take the
// right girder's web at the right girder's own end, not at the station of
// the left one.
TEST_F(RimvoScheduleSkewBridge, CrossBeamBarTakesEachGirdersWebAtItsOwnStation)
{
	const CRimvoBridge* p = m_pDeck->GetBridgeLink();
	ASSERT_NE(p, nullptr);
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	CPlateGirderApp* pGir0 = pBridge->GetGirder(0);
	CPlateGirderApp* pGir1 = pBridge->GetGirder(1);
	// The cross beam over the first pier; on both girders the Bx before it
	// (a field splice) stands 6 m earlier.
	CPlateBasicIndex *pLeft = nullptr, *pRight = nullptr;
	for (CPlateBasicIndex* pBx : p->GetBxList(0, CRimvoBridge::kBxCrossBeam))
		if (pBx->GetStation() == 40000.0)
			pLeft = pBx;
	ASSERT_NE(pLeft, nullptr);
	pRight = p->GetBxMatchByCrossBeam(1, pLeft);
	ASSERT_NE(pRight, nullptr);
	ASSERT_EQ(pRight->GetStation(), 40000.0);
	auto before = [](CPlateGirderApp* pGir, CPlateBasicIndex* pAt) {
		CPlateBasicIndex* pPrev = nullptr;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(~0ull); pBx && pBx != pAt; pBx = finder.GetBxNext())
			pPrev = pBx;
		return pPrev;
	};
	CPlateBasicIndex* pPrev0 = before(pGir0, pLeft);
	CPlateBasicIndex* pChange = before(pGir1, pRight);
	ASSERT_NE(pPrev0, nullptr);
	ASSERT_NE(pChange, nullptr);
	ASSERT_LT(pPrev0->GetStation(), 37000.0);
	ASSERT_LT(pChange->GetStation(), 37000.0);
	pLeft->SetStation(38000.0);
	pChange->SetStation(39000.0);
	pChange->AddFlag(BX_WEB);
	pGir1->MakeFactChain(2, 2);
	pGir1->SetLKPOS(2);
	static_cast<CPlateFactChain*>(pGir1->GetFactChain(2, 0))->m_dThick = 12.0;
	static_cast<CPlateFactChain*>(pGir1->GetFactChain(2, 1))->m_dThick = 16.0;
	pGir1->SetPOSAndEachPointer();
	ASSERT_EQ(pGir1->GetThickFactByStation(38000.0, 2, FALSE), 12.0);
	ASSERT_EQ(pGir1->GetThickFactByStation(40000.0, 2, FALSE), 16.0);
	// Read from either end of the cross beam, girder 2's web is its own.
	EXPECT_EQ(p->GetThickWebAtBx(1, pLeft), 16.0);
	EXPECT_EQ(p->GetThickWebAtBx(1, pRight), 16.0);
	EXPECT_EQ(p->GetThickWebAtBx(0, pLeft), pGir0->GetThickFactByStation(38000.0, 2, FALSE));
}
