// The deck bar schedule: the driver (locked bars, barrier schedule, mark
// counter, a failing generator), the shared writing rules and the
// end-zone and general-zone main bars.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/tests/ScheduleFakeBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
CRebar* AddRow(CRimvoData::RebarSchedule& list, const char* szMark, const char* szName, long bLock)
{
	auto* p = new CRebar;
	p->m_sMark = szMark;
	p->m_sDescription = szName;
	p->m_bLock = bLock;
	p->m_nEa = 1;
	p->m_dDia = 22.0;
	list.Add(p);
	return p;
}

std::vector<std::string> Rows(const CRimvoData::RebarSchedule& list)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		v.push_back(std::string(list.GetAt(i)->m_sDescription) + "|" + std::string(list.GetAt(i)->m_sMark));
	return v;
}

// A deck whose last generator fails after the others have run.
class CThrowingDeck : public CRimvoData
{
public:
	using CRimvoData::CRimvoData;
	void MakeRebarJewon_Etc(RebarSchedule*) override { throw std::runtime_error("generator failed"); }
};

// The main schedule of the fake deck, its stores filled with the defaults,
// built for whatever dimensions the test set on the bridge before the call.
const CRimvoData::RebarSchedule& FilledSchedule(CScheduleFakeDeck& f)
{
	f.Fill();
	f.m_deck.MakeRebarJewon();
	return f.m_deck.m_arrRebarJewon;
}
}  // namespace

class RimvoSchedule : public CDeckStoreFixture
{
};

TEST_F(RimvoSchedule, RowsHaveWholeLengthsCountsRatesAndTheDeckGrade)
{
	m_pDeck->m_nMarkCounter = 57;
	m_pDeck->MakeRebarJewon();
	const auto& list = m_pDeck->m_arrRebarJewon;
	ASSERT_GT(list.GetSize(), 10);
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const CRebar* p = list.GetAt(i);
		SCOPED_TRACE(std::string(p->m_sDescription) + " " + std::string(p->m_sMark));
		EXPECT_GT(p->m_nEa, 0);
		for (double v : {p->m_dLengthA, p->m_dLengthB, p->m_dLengthC, p->m_dLengthD, p->m_dLengthMinA,
		                 p->m_dLengthMinB, p->m_dLengthMinC, p->m_dLengthMinD, p->m_dX1, p->m_dX2})
			EXPECT_EQ(v, std::floor(v));
		if (p->m_nGroup <= 1)
		{
			EXPECT_DOUBLE_EQ(p->m_dFy, m_pDeck->m_dFy * 100.0);
		}
		EXPECT_DOUBLE_EQ(p->m_dRateAdd, m_pDeck->m_AddRate.GetOneAddRate(p->m_dDia, p->m_bMainRebar));
	}
	EXPECT_DOUBLE_EQ(m_pDeck->m_AddRate.m_dFyBase, m_pDeck->m_dFy * 100.0);
	// The counter restarts at 1: the first end-zone bar is mark 1, and a
	// second rebuild gives the same schedule.
	ASSERT_NE(FindRebarByName(list, "단부상면1"), nullptr);
	EXPECT_STREQ(FindRebarByName(list, "단부상면1")->m_sMark, "1");
	const auto first = Rows(list);
	m_pDeck->MakeRebarJewon();
	EXPECT_EQ(Rows(m_pDeck->m_arrRebarJewon), first);
}

TEST_F(RimvoSchedule, LockedBarsReplaceEveryRowOfTheirMarkOrAreAppended)
{
	m_pDeck->MakeRebarJewon();
	auto& list = m_pDeck->m_arrRebarJewon;
	const INT_PTR n = list.GetSize();
	ASSERT_EQ(CountRebarsByMark(list, "1"), 1);
	// Mark "2" is carried by the second upper shape of the end zone and by
	// no other row; give a second row the same mark by locking bars.
	AddRow(list, "1", "잠긴철근", 1)->m_dLengthA = 1234.0;
	AddRow(list, "X9", "사라진철근", 1);
	AddRow(list, "2", "잠기지않은", 0);
	m_pDeck->MakeRebarJewon();
	EXPECT_EQ(list.GetSize(), n + 1);
	// Every row of mark 1 is the locked bar, lock flag included.
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (std::string(list.GetAt(i)->m_sMark) == "1")
		{
			EXPECT_STREQ(list.GetAt(i)->m_sDescription, "잠긴철근");
			EXPECT_EQ(list.GetAt(i)->m_dLengthA, 1234.0);
			EXPECT_EQ(list.GetAt(i)->m_bLock, 1);
		}
	EXPECT_STREQ(list.GetAt(list.GetSize() - 1)->m_sMark, "X9");
	EXPECT_EQ(FindRebarByName(list, "잠기지않은"), nullptr);
}

TEST_F(RimvoSchedule, BarsAddedByHandSurviveARebuildInBothSchedules)
{
	// The bar-schedule step adds bars that no generator makes; the deck
	// steps rebuild the schedules on apply.  The added bars stay, at the
	// end and in their order, with what the user entered in them; a mark
	// that only begins with "ADD" is no added bar.
	m_pDeck->MakeRebarJewon();
	auto& deck = m_pDeck->m_arrRebarJewon;
	auto& guard = m_pDeck->m_arrRebarJewonGuard;
	const INT_PTR nDeck = deck.GetSize();
	const INT_PTR nGuard = guard.GetSize();
	ASSERT_TRUE(m_pDeck->AddRebar(0));
	ASSERT_TRUE(m_pDeck->AddRebar(4));
	ASSERT_TRUE(m_pDeck->AddRebar(2));
	deck.GetAt(deck.GetSize() - 1)->m_dLengthA = 2500.0;
	AddRow(deck, "ADD7a", "추가철근아님", 0);
	m_pDeck->MakeRebarJewon();
	ASSERT_EQ(deck.GetSize(), nDeck + 2);
	EXPECT_STREQ(deck.GetAt(nDeck)->m_sMark, "ADD1");
	EXPECT_STREQ(deck.GetAt(nDeck + 1)->m_sMark, "ADD3");
	EXPECT_DOUBLE_EQ(deck.GetAt(nDeck + 1)->m_dLengthA, 2500.0);
	EXPECT_EQ(FindRebarByName(deck, "추가철근아님"), nullptr);
	ASSERT_EQ(guard.GetSize(), nGuard + 1);
	EXPECT_STREQ(guard.GetAt(nGuard)->m_sMark, "ADD2");
	EXPECT_EQ(m_pDeck->m_nCountAddRebar, 3);
	// A second rebuild keeps them once, not twice.
	m_pDeck->MakeRebarJewon();
	EXPECT_EQ(deck.GetSize(), nDeck + 2);
	EXPECT_EQ(guard.GetSize(), nGuard + 1);
}

TEST(RimvoScheduleFake, ALockedOuterGirderBarLeavesTheCantileverBarOfItsSide)
{
	// The outer girder and cantilever bars of one side are two bars with
	// two marks: locking one replaces that row only.
	CScheduleFakeDeck f;
	DeckStoreOptions o;
	o.bHunchShapes = true;
	o.bSepCantShapes = true;
	f.m_pBridge->m_bCantHunch = TRUE;  // the lower bars are divided at a haunched cantilever
	f.Fill(o);
	f.m_deck.m_bDivideMainAtCantHunch = 1;
	f.m_deck.MakeRebarJewon();
	auto& list = f.m_deck.m_arrRebarJewon;
	const CRebar* pGir = FindRebarByName(list, "일반부외측거더하면좌측");
	const CRebar* pCant = FindRebarByName(list, "일반부외측캔틸레버하면좌측");
	ASSERT_NE(pGir, nullptr);
	ASSERT_NE(pCant, nullptr);
	const CString sMark = pGir->m_sMark;
	const CString sCantMark = pCant->m_sMark;
	EXPECT_NE(sMark, sCantMark);
	ASSERT_EQ(CountRebarsByMark(list, sMark), 1);
	const INT_PTR n = list.GetSize();
	AddRow(list, sMark, "잠긴철근", 1);
	f.m_deck.MakeRebarJewon();
	EXPECT_EQ(list.GetSize(), n);
	ASSERT_EQ(CountRebarsByMark(list, sMark), 1);
	EXPECT_EQ(FindRebarByName(list, "일반부외측거더하면좌측"), nullptr);
	ASSERT_NE(FindRebarByName(list, "일반부외측캔틸레버하면좌측"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "일반부외측캔틸레버하면좌측")->m_sMark, sCantMark);
}

TEST_F(RimvoSchedule, BarrierScheduleKeepsOnlyLockedBarsAndOnlyTypesZeroAndOneBuild)
{
	for (int nType : {0, 1, 2})
	{
		SCOPED_TRACE(nType);
		auto& guard = m_pDeck->m_arrRebarJewonGuard;
		for (INT_PTR i = 0; i < guard.GetSize(); ++i)
			delete guard.GetAt(i);
		guard.RemoveAll();
		AddRow(guard, "G1", "방호벽잠김", 1)->m_nGroup = 4;
		AddRow(guard, "G2", "방호벽", 0)->m_nGroup = 4;
		m_pDeck->m_nOptionJewon = nType;
		m_pDeck->MakeRebarJewon();
		ASSERT_EQ(guard.GetSize(), 1);
		EXPECT_STREQ(guard.GetAt(0)->m_sMark, "G1");
	}
}

TEST_F(RimvoSchedule, AFailingGeneratorLeavesBothSchedulesAsTheyWere)
{
	CThrowingDeck deck(nullptr);
	deck.m_pDB = m_pDeck->m_pDB;
	deck.SetBridgeLink(std::shared_ptr<CRimvoBridge>(m_pDeck->GetBridgeLink(), [](CRimvoBridge*) {}));
	FillDeckStores(deck);
	CRebar* pA = AddRow(deck.m_arrRebarJewon, "7", "원래철근", 0);
	CRebar* pG = AddRow(deck.m_arrRebarJewonGuard, "G7", "원래방호벽", 0);
	EXPECT_THROW(deck.MakeRebarJewon(), std::runtime_error);
	ASSERT_EQ(deck.m_arrRebarJewon.GetSize(), 1);
	ASSERT_EQ(deck.m_arrRebarJewonGuard.GetSize(), 1);
	EXPECT_EQ(deck.m_arrRebarJewon.GetAt(0), pA);
	EXPECT_STREQ(pA->m_sDescription, "원래철근");
	EXPECT_EQ(deck.m_arrRebarJewonGuard.GetAt(0), pG);
}

TEST(RimvoScheduleFake, StringersAddNoBarsToAHaunchedDeck)
{
	CScheduleFakeDeck f;
	const auto plain = Rows(FilledSchedule(f));
	struct CStringerBridge : CScheduleFakeBridge
	{
		CrossBeamInfo GetCrossBeamInfo(CPlateBasicIndex* p) const override
		{
			CrossBeamInfo c = CScheduleFakeBridge::GetCrossBeamInfo(p);
			c.nStringers = 2;
			return c;
		}
	};
	auto pStringers = std::make_shared<CStringerBridge>();
	pStringers->m_dims = f.m_pBridge->m_dims;
	f.m_deck.SetBridgeLink(pStringers);
	ASSERT_TRUE(f.m_deck.IsBridgeHasStringer());
	ASSERT_TRUE(f.m_deck.IsBridgeHasSlabHunch());
	f.m_deck.MakeRebarJewon();
	EXPECT_EQ(Rows(f.m_deck.m_arrRebarJewon), plain);
}

TEST(RimvoScheduleFake, NoCyclesShapesOrPlanBarsGiveAnEmptyMainSchedule)
{
	CScheduleFakeDeck f;
	f.m_deck.MakeRebarJewon();
	for (INT_PTR i = 0; i < f.m_deck.m_arrRebarJewon.GetSize(); ++i)
		EXPECT_NE(f.m_deck.m_arrRebarJewon.GetAt(i)->m_nGroup, 0) << f.m_deck.m_arrRebarJewon.GetAt(i)->m_sDescription;
	// No bridge at all: nothing, and no fault.
	CRimvoData bare(nullptr);
	bare.m_bInstallShearBar = 0;
	bare.m_bInstallWaterHoleBar = 0;
	bare.MakeRebarJewon();
	EXPECT_EQ(bare.m_arrRebarJewon.GetSize(), 0);
}

TEST(RimvoScheduleFake, CycleNumbersBeyondAStoreAddNoBarsForThatCycle)
{
	CScheduleFakeDeck f;
	DeckStoreOptions o;
	o.nMainCycles = 2;
	f.Fill(o);
	// The end-zone shape store loses its second cycle; the cycle list keeps it.
	f.m_deck.m_arrRebarShapeDan.pop_back();
	f.m_deck.m_arrRebarShapeSkewStt.clear();
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	EXPECT_NE(FindRebarByName(list, "단부상면1-1Cycle"), nullptr);
	EXPECT_EQ(FindRebarByName(list, "단부상면1-2Cycle"), nullptr);
	EXPECT_NE(FindRebarByName(list, "일반부상면1-2Cycle"), nullptr);
}

// ---- End-zone and general-zone main bars.

struct MainBarCase
{
	const char* szName;
	const char* szMark;
	long nType;
	double dA;
	double dB;
	long nEa;
};

TEST(RimvoScheduleMain, OneCycleNamesMarksTypesAndLengths)
{
	CScheduleFakeDeck f;
	const auto& list = FilledSchedule(f);
	// T = 0: the upper bars are straight at the edge (B = 0), the lower
	// ones carry the 100 leg; end-zone counts cover both slab ends.  The
	// outer end-zone upper bars are type 2 whatever T is, the general ones
	// follow T.
	const MainBarCase cases[] = {
	    {"단부상면1", "1", 2, 3950, 0, 6},   {"단부상면2", "2", 1, 3000, 0, 6},  {"단부상면3", "3", 2, 3950, 0, 6},
	    {"단부하면1", "4", 2, 3950, 100, 6}, {"단부하면2", "5", 1, 3000, 0, 6},  {"단부하면3", "6", 2, 3950, 100, 6},
	    {"단부헌치부주철근", "7", 1, 9900, 0, 2}, {"신축이음하면주철근", "8", 1, 9900, 0, 14},
	    {"일반부상면1", "9", 1, 3950, 0, 3}, {"일반부상면2", "10", 1, 3000, 0, 3}, {"일반부상면3", "11", 1, 3950, 0, 3},
	};
	for (const MainBarCase& c : cases)
	{
		SCOPED_TRACE(c.szName);
		const CRebar* p = FindRebarByName(list, c.szName);
		if (c.nEa == 0)
		{
			EXPECT_EQ(p, nullptr);
			continue;
		}
		ASSERT_NE(p, nullptr);
		EXPECT_STREQ(p->m_sMark, c.szMark);
		EXPECT_EQ(p->m_nTypeRebar, c.nType);
		EXPECT_EQ(p->m_dLengthA, c.dA);
		EXPECT_EQ(p->m_dLengthB, c.dB);
		EXPECT_EQ(p->m_nEa, c.nEa);
		EXPECT_EQ(p->m_nGroup, 0);
		EXPECT_EQ(p->m_bMainRebar, 1);
	}
	// The haunched fake deck of four girders makes no plain lower general bars.
	EXPECT_EQ(FindRebarByName(list, "일반부하면1"), nullptr);
}

TEST(RimvoScheduleMain, TwoCyclesCarryTheCycleInNameAndMark)
{
	CScheduleFakeDeck f;
	DeckStoreOptions o;
	o.nMainCycles = 2;
	f.Fill(o);
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	const CRebar* p = FindRebarByName(list, "단부상면1-2Cycle");
	ASSERT_NE(p, nullptr);
	EXPECT_STREQ(p->m_sMark, "1-2");
	ASSERT_NE(FindRebarByName(list, "단부하면3-1Cycle"), nullptr);
	EXPECT_STREQ(FindRebarByName(list, "단부하면3-1Cycle")->m_sMark, "6-1");
	// The general zone starts every cycle at the number the end zone left.
	ASSERT_NE(FindRebarByName(list, "일반부상면1-2Cycle"), nullptr);
	EXPECT_STREQ(FindRebarByName(list, "일반부상면1-1Cycle")->m_sMark, "9-1");
	EXPECT_STREQ(FindRebarByName(list, "일반부상면1-2Cycle")->m_sMark, "9-2");
}

TEST(RimvoScheduleMain, AShapeWithoutPlanBarsUsesNoMarkNumber)
{
	CScheduleFakeDeck f;
	f.Fill();
	auto& plan = f.m_deck.m_arrRebarPlanMain[0][0];
	plan.erase(std::remove_if(plan.begin(), plan.end(), [](const _REBAR_PLAN& r) { return r.m_nShape == 1; }),
	           plan.end());
	f.m_deck.MakeRebarJewon();
	const auto& list = f.m_deck.m_arrRebarJewon;
	EXPECT_EQ(FindRebarByName(list, "단부상면2"), nullptr);
	EXPECT_STREQ(FindRebarByName(list, "단부상면3")->m_sMark, "2");
	EXPECT_STREQ(FindRebarByName(list, "단부하면1")->m_sMark, "3");
}

TEST(RimvoScheduleMain, EndHunchAndLowerGeneralBarsFollowTheirConditions)
{
	{
		SCOPED_TRACE("empty end-hunch table");
		CScheduleFakeDeck f;
		f.Fill();
		f.m_deck.m_nOption2 = 1;
		f.m_deck.m_arrCTCBeryukDanHunch.RemoveAll();
		f.m_deck.MakeRebarJewon();
		EXPECT_EQ(FindRebarByName(f.m_deck.m_arrRebarJewon, "단부헌치부주철근"), nullptr);
	}
	// Lower general bars on a deck without slab hunch: present with a
	// positive end dimension C, absent with a negative one.
	for (double C : {200.0, -50.0})
	{
		SCOPED_TRACE(C);
		CScheduleFakeDeck f;
		f.m_pBridge->m_dims.dHh = 0.0;
		f.m_pBridge->m_dims.dDs = C;
		const CRebar* p = FindRebarByName(FilledSchedule(f), "일반부하면1");
		EXPECT_EQ(p != nullptr, C > 0.0);
		if (p != nullptr)
		{
			// Lower general bars measure the true distance.
			EXPECT_EQ(p->m_dLengthA, 3950.0);
			EXPECT_EQ(p->m_nTypeRebar, 2);
		}
	}
}

TEST(RimvoScheduleMain, TheUpperTypeDecidesWhichFaceCarriesTheLeg)
{
	for (int T : {0, 1})
	{
		SCOPED_TRACE(T);
		CScheduleFakeDeck f;
		f.Fill();
		f.m_deck.m_nTypeMainRebarUp = T;
		f.m_deck.MakeRebarJewon();
		const auto& list = f.m_deck.m_arrRebarJewon;
		const char* straight = T == 1 ? "단부하면%d" : "단부상면%d";
		const char* bent = T == 1 ? "단부상면%d" : "단부하면%d";
		for (int k = 1; k <= 3; ++k)
		{
			CString s, b;
			s.Format(straight, k);
			b.Format(bent, k);
			const CRebar* pS = FindRebarByName(list, s);
			const CRebar* pB = FindRebarByName(list, b);
			ASSERT_NE(pS, nullptr);
			ASSERT_NE(pB, nullptr);
			EXPECT_TRUE(pS->m_nTypeRebar == 1 || pS->m_nTypeRebar == 2) << s;
			EXPECT_EQ(pS->m_dLengthB, 0.0) << s;
			EXPECT_EQ(pB->m_dLengthB, k == 2 ? 0.0 : 100.0) << b;
		}
	}
}

TEST(RimvoScheduleMain, ExpansionJointLowerBarsAreCountedOncePerTaperedSlabEnd)
{
	// The fake table gives seven bars under one joint.
	struct TaperCase
	{
		double dStt, dEnd;
		long nEa;  // 0: no row
	};
	const TaperCase cases[] = {
	    {200.0, 200.0, 14}, {200.0, 0.0, 7}, {0.0, 200.0, 7}, {-50.0, 150.0, 7}, {0.0, 0.0, 0}, {-50.0, -50.0, 0},
	};
	for (const TaperCase& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.dStt << " / " << c.dEnd);
		CScheduleFakeDeck f;
		f.m_pBridge->m_dims.dDs = c.dStt;
		f.m_pBridge->m_dims.dDe = c.dEnd;
		const auto& list = FilledSchedule(f);
		const CRebar* p = FindRebarByName(list, deck_names::kSinchukLowerMain);
		EXPECT_EQ(p != nullptr, c.nEa > 0);
		if (p != nullptr)
		{
			EXPECT_EQ(p->m_nEa, c.nEa);
			EXPECT_STREQ(p->m_sMark, "8");
		}
		// The general zone numbers on from the rows the end zone made.
		const CRebar* pGen = FindRebarByName(list, "일반부상면1");
		ASSERT_NE(pGen, nullptr);
		EXPECT_STREQ(pGen->m_sMark, p != nullptr ? "9" : "8");
	}
}

TEST(RimvoScheduleMain, EveryLowerMainBarOfAPlainDeckIsCountedOnce)
{
	// The fake plan holds three bars of each lower shape in each zone.  Where
	// the general zone gets no lower rows of its own, the end-zone rows (by
	// whose marks the plan labels the whole lower face) count them.
	struct LowerCase
	{
		const char* szWhat;
		double dHh, C;
		long nEnd, nGen;  // counts of the first end-zone and general lower rows (0: no row)
	};
	const LowerCase cases[] = {
	    {"thickened start", 0.0, 200.0, 6, 3},
	    {"thinner start", 0.0, -50.0, 9, 0},
	    {"flat start, end bars as the general ones", 0.0, 0.0, 9, 0},
	    {"haunched deck of four girders", 50.0, -50.0, 6, 0},
	};
	for (const LowerCase& c : cases)
	{
		SCOPED_TRACE(c.szWhat);
		CScheduleFakeDeck f;
		f.m_pBridge->m_dims.dHh = c.dHh;
		f.m_pBridge->m_dims.dDs = c.C;
		const auto& list = FilledSchedule(f);
		const CRebar* pEnd = FindRebarByName(list, "단부하면1");
		ASSERT_NE(pEnd, nullptr);
		EXPECT_EQ(pEnd->m_nEa, c.nEnd);
		EXPECT_STREQ(pEnd->m_sMark, "4");
		const CRebar* pGen = FindRebarByName(list, "일반부하면1");
		EXPECT_EQ(pGen != nullptr ? pGen->m_nEa : 0, c.nGen);
	}
}
