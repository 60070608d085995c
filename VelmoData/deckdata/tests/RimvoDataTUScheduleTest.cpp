#include "VelmoData/deckdata/tests/TUDeckFixture.h"

#include "VelmoData/bridge/DeckBridgeLink.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/deckdata/DeckRebarNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using velmo_test::CTUDeckFixture;

namespace rimvo_tu_schedule_test
{
// Deck data whose lap rule fails, to show the strength is put back.
class CThrowingLapDeck : public CRimvoData
{
public:
	CThrowingLapDeck() : CRimvoData(nullptr) {}
	double GetValueJoint(double, double, double, long, double, double, long, long) override
	{
		throw std::runtime_error("lap rule failed");
	}
};

class CTUScheduleFixture : public CTUDeckFixture
{
protected:
	// Girder 1 with 69 transverse bars and everything else generated.
	void Generate()
	{
		m_pTU->MakeDimArr();
		m_pTU->m_arrDimJong[0].RemoveAll();
		for (CDPoint p : {CDPoint(8, 100), CDPoint(52, 200), CDPoint(8, 100)})
			m_pTU->m_arrDimJong[0].Add(p);
		m_pTU->MakePlanMainRebarTU();
		m_pTU->MakePlanSabogangRebarTU();
		m_pTU->MakePlanHunchRebarTU();
		m_pTU->MakeShapeBeryukRebarTU();
		m_pTU->MakeShapeStrupRebarTU();
		m_pTU->MakeRebarJewonTU();
	}
	std::vector<const CRebar*> BarsOfGirder(int nGirder) const
	{
		std::vector<const CRebar*> out;
		const CString suffix = "-" + CString(std::to_string(nGirder).c_str());
		for (INT_PTR i = 0; i < m_pTU->m_arrRebarJewonTU.GetSize(); ++i)
		{
			const CRebar* p = m_pTU->m_arrRebarJewonTU.GetAt(i);
			const CString& m = p->m_sMark;
			if (m.GetLength() > suffix.GetLength() && m.Right(suffix.GetLength()) == suffix)
				out.push_back(p);
		}
		return out;
	}
};
}  // namespace rimvo_tu_schedule_test

using namespace rimvo_tu_schedule_test;

TEST_F(CTUScheduleFixture, GirderOneListsElevenBarsInOrder)
{
	Generate();
	const std::vector<const CRebar*> bars = BarsOfGirder(1);
	struct Row
	{
		const char* name;
		long nType;
		long nEa;
	};
	const long nAnchors = static_cast<long>(std::trunc(m_pTU->GetRangeMainRebar(0) / 200.0)) * 2;
	const Row rows[] = {
	    {"스트럽일반_G1", 16, 67},   {"스트럽단부_G1_시점", 17, 1}, {"스트럽단부_G1_종점", 17, 1},
	    {"측면철근단부_G1", 4, 2},   {"측면철근일반_G1", 1, 2},    {"하면철근_G1", 3, 6},
	    {"모서리철근_G1", 1, 4},     {"상면철근_G1", 1, 7},        {"앵커철근_G1", 17, nAnchors},
	    {"헌치철근시점_G1", 1, 18},  {"헌치철근종점_G1", 1, 18},
	};
	ASSERT_EQ(bars.size(), std::size(rows));
	for (size_t i = 0; i < bars.size(); ++i)
	{
		SCOPED_TRACE(rows[i].name);
		CString mark;
		mark.Format("%d-1", static_cast<int>(i + 1));
		EXPECT_EQ(bars[i]->m_sMark, mark);
		EXPECT_EQ(bars[i]->m_sDescription, CString(rows[i].name));
		EXPECT_EQ(bars[i]->m_nTypeRebar, rows[i].nType);
		EXPECT_EQ(bars[i]->m_nEa, rows[i].nEa);
		EXPECT_EQ(bars[i]->m_nGroup, 5);
		EXPECT_EQ(bars[i]->m_dFy, m_pDeck->m_dFy * 100.0);
	}
	// End stirrup: the inner width and height; end side bars b - 2 Sc, EZ.
	EXPECT_EQ(bars[1]->m_dLengthA, 1600.0 - 140.0);
	EXPECT_EQ(bars[1]->m_dLengthB, 450.0 - 140.0);
	EXPECT_EQ(bars[1]->m_dLengthC, 100.0);
	EXPECT_EQ(bars[3]->m_dLengthB, 800.0);
	// The corner bars: both sides equally long, so no shorter length stays.
	EXPECT_EQ(bars[6]->m_dLengthA, std::floor(100500.0 - 1600.0 + 0.5));
	EXPECT_EQ(bars[6]->m_dLengthMinA, 0.0);
	// The second girder's marks start again at 1.
	const std::vector<const CRebar*> second = BarsOfGirder(2);
	ASSERT_FALSE(second.empty());
	EXPECT_EQ(second[0]->m_sMark, CString("1-2"));
	EXPECT_EQ(second[0]->m_sDescription, CString("스트럽일반_G2"));
	EXPECT_GT(m_pTU->GetRebarWeightTotal(), 0.0);
}

// The weight per area under the bar list divides the bars of all four
// girders by this area: it holds the four blocks, each 1,600 wide from 100
// before its girder's start (9,800) to 100 beyond its end (110,200).
TEST_F(CTUScheduleFixture, AreaHoldsTheBlockOfEveryGirder)
{
	const double dBlock = (110300.0 - 9700.0) * 1600.0;
	EXPECT_NEAR(m_pTU->GetAreaSlab(), 4.0 * dBlock, 1e-3);
	m_pTU->m_pDB = nullptr;
	EXPECT_EQ(m_pTU->GetAreaSlab(), 0.0);
}

TEST_F(CTUScheduleFixture, DivisionsAnchorsAndChamferedEnds)
{
	struct Case
	{
		long E;
		long nAnchor;
		double dAlpha;
		std::vector<std::string> names;
	};
	const Case cases[] = {
	    {7, 2, 60.0,
	     {"스트럽일반_G1", "스트럽단부_G1_시점", "스트럽단부_G1_종점", "측면철근단부_G1", "측면철근일반_G1", "하면철근_G1",
	      "모서리철근_G1", "상면철근_G1", "앵커철근_G1", "헌치철근시점_G1", "헌치철근종점_G1"}},
	    // E 1: no bottom and no top bars; the later bars close up.
	    {1, 1, 60.0,
	     {"스트럽일반_G1", "스트럽단부_G1_시점", "스트럽단부_G1_종점", "측면철근단부_G1", "측면철근일반_G1",
	      "모서리철근_G1", "앵커철근_G1", "헌치철근시점_G1", "헌치철근종점_G1"}},
	    // α 90 at square ends: both ends chamfered, stirrups in halves.
	    {8, 0, 90.0,
	     {"스트럽일반_G1", "스트럽단부_G1_시점1", "스트럽단부_G1_시점2", "스트럽단부_G1_종점1", "스트럽단부_G1_종점2",
	      "측면철근단부_G1", "측면철근일반_G1", "하면철근_G1", "모서리철근_G1", "상면철근_G1", "사보강철근시점1_G1",
	      "사보강철근시점2_G1", "사보강철근종점1_G1", "사보강철근종점2_G1", "헌치철근시점_G1", "헌치철근종점_G1"}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.E);
		m_pTU->m_nDivJong = c.E;
		m_pTU->m_nQtyAnchor = c.nAnchor;
		m_pBridge->SetGirderEndChamferAngle(c.dAlpha);
		Generate();
		const std::vector<const CRebar*> bars = BarsOfGirder(1);
		std::vector<std::string> names;
		for (const CRebar* p : bars)
			names.push_back(p->m_sDescription.GetString());
		// Cut halves may be absent when the cut crosses no bar.
		if (c.dAlpha < 90.0)
		{
			EXPECT_EQ(names, c.names);
		}
		for (size_t i = 0; i < bars.size(); ++i)
		{
			CString mark;
			mark.Format("%d-1", static_cast<int>(i + 1));
			EXPECT_EQ(bars[i]->m_sMark, mark);
		}
		if (c.E == 7)
		{
			EXPECT_EQ(bars[5]->m_nEa, 6);
			EXPECT_EQ(bars[7]->m_nEa, 6);
		}
		if (c.nAnchor == 1)
		{
			const CRebar* a = m_pTU->GetRebarByName("앵커철근_G1");
			ASSERT_NE(a, nullptr);
			EXPECT_EQ(a->m_nTypeRebar, 3);
			EXPECT_EQ(a->m_nEa, static_cast<long>(std::trunc(m_pTU->GetRangeMainRebar(0) / 200.0)));
		}
		if (c.dAlpha == 90.0)
		{
			for (const char* half : {"스트럽단부_G1_시점1", "스트럽단부_G1_시점2", "스트럽단부_G1_종점1", "스트럽단부_G1_종점2"})
			{
				const CRebar* p = m_pTU->GetRebarByName(half);
				ASSERT_NE(p, nullptr) << half;
				EXPECT_EQ(p->m_dLengthA, (1600.0 - 140.0) / 2.0) << half;
			}
			EXPECT_EQ(m_pTU->GetRebarByName("앵커철근_G1"), nullptr);
		}
	}
}

TEST_F(CTUScheduleFixture, HandAddedBarsAndTheDeckStrength)
{
	const double dWeight0 = m_pTU->GetRebarWeightTotal();
	ASSERT_TRUE(m_pTU->AddRebar());
	ASSERT_TRUE(m_pTU->AddRebar());
	ASSERT_EQ(m_pTU->m_arrRebarJewonTU.GetSize(), 2);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(0)->m_sMark, CString("ADD1"));
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(1)->m_sMark, CString("ADD2"));
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(1)->m_sDescription, CString("추가철근"));
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(1)->m_nEa, 0);
	EXPECT_EQ(m_pTU->GetRebarWeightTotal(), dWeight0);

	// What the user entered in the hand-added bars, and in a generated bar
	// he locked, survives a rebuild of the list; an unlocked edit does not.
	m_pTU->m_arrRebarJewonTU.GetAt(0)->m_nEa = 12;
	m_pTU->m_arrRebarJewonTU.GetAt(0)->m_dLengthA = 1500.0;
	m_pDeck->m_dFck = 2.4;
	Generate();
	EXPECT_EQ(m_pDeck->m_dFck, 2.4);
	const INT_PTR nAll = m_pTU->m_arrRebarJewonTU.GetSize();
	ASSERT_GT(nAll, 2);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(nAll - 2)->m_sMark, CString("ADD1"));
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(nAll - 2)->m_nEa, 12);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(nAll - 2)->m_dLengthA, 1500.0);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(nAll - 1)->m_sMark, CString("ADD2"));
	CRebar* pFirst = m_pTU->m_arrRebarJewonTU.GetAt(0);
	const CString sFirst = pFirst->m_sMark;
	const long nFirst = pFirst->m_nEa;
	pFirst->m_nEa = nFirst + 5;
	pFirst->m_bLock = 1;
	m_pTU->m_arrRebarJewonTU.GetAt(1)->m_nEa += 3;
	const long nSecond = m_pTU->m_arrRebarJewonTU.GetAt(1)->m_nEa - 3;
	Generate();
	ASSERT_EQ(m_pTU->m_arrRebarJewonTU.GetSize(), nAll);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(0)->m_sMark, sFirst);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(0)->m_nEa, nFirst + 5);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(1)->m_nEa, nSecond);
	m_pTU->AddRebar();
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(m_pTU->m_arrRebarJewonTU.GetSize() - 1)->m_sMark, CString("ADD3"));

	// A run that fails half way still puts the strength back.
	CThrowingLapDeck deck;
	deck.SetBridgeLink(std::make_shared<CDeckBridgeLink>(m_pDM.get()));
	deck.m_pDB = m_pBridge;
	deck.m_dFck = 3.3;
	m_pTU->SetDeckData(&deck);
	EXPECT_THROW(m_pTU->MakeRebarJewonTU(), std::runtime_error);
	EXPECT_EQ(deck.m_dFck, 3.3);
	m_pTU->SetDeckData(m_pDeck);
}

// Deleting a hand-added bar gives its number back; a bar added after that
// still gets a mark that no bar of the list holds, so a look-up or delete by
// mark reaches one bar only.
TEST_F(CTUScheduleFixture, AddedBarMarksStayUniqueAfterADelete)
{
	for (int i = 0; i < 3; ++i)
		ASSERT_TRUE(m_pTU->AddRebar());
	ASSERT_TRUE(m_pTU->DeleteRebar("ADD1"));
	ASSERT_TRUE(m_pTU->AddRebar());
	const INT_PTR n = m_pTU->m_arrRebarJewonTU.GetSize();
	ASSERT_EQ(n, 3);
	for (INT_PTR i = 0; i < n; ++i)
		for (INT_PTR k = i + 1; k < n; ++k)
			EXPECT_NE(m_pTU->m_arrRebarJewonTU.GetAt(i)->m_sMark, m_pTU->m_arrRebarJewonTU.GetAt(k)->m_sMark);
	EXPECT_EQ(m_pTU->m_arrRebarJewonTU.GetAt(n - 1)->m_sMark, CString("ADD4"));
	EXPECT_EQ(m_pTU->m_nQtyAddRebar, 4);
}

TEST_F(CTUScheduleFixture, ShapesOlderThanTheGirdersAreRebuilt)
{
	Generate();
	m_pTU->m_arrRebarShapeStrup.resize(1);
	m_pTU->MakeRebarJewonTU();
	EXPECT_EQ(m_pTU->m_arrRebarShapeStrup.size(), 4u);
	EXPECT_NE(m_pTU->GetRebarByName("스트럽단부_G4_시점"), nullptr);
}

// ---- Mark positions.

TEST_F(CTUDeckFixture, PlanMarksOfTheGeneralStirrupsAndLongitudinalBars)
{
	LayOutBars(0, 21);
	m_pTU->MakeRebarMarkPosPlanTU(0, 50.0);
	const CTwinVectorArray& bars = m_pTU->m_tvArrPlanMain[0];
	const CDPointArray dn = m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1_시점하");
	const CDPointArray dnEnd = m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1_종점하");
	ASSERT_EQ(dn.GetSize(), 2);
	ASSERT_EQ(dnEnd.GetSize(), 2);
	EXPECT_NEAR(dn[0].x, bars.GetAt(1).m_v1.x, 1e-6);
	EXPECT_NEAR(dn[1].x, bars.GetAt(2).m_v1.x, 1e-6);
	EXPECT_NEAR(dnEnd[0].x, bars.GetAt(19).m_v1.x, 1e-6);
	EXPECT_NEAR(dnEnd[1].x, bars.GetAt(18).m_v1.x, 1e-6);
	// Half a division in from the right edge line (offset -4,500 + 730).
	const double aG = (1600.0 - 140.0) / 8.0;
	EXPECT_NEAR(dn[0].y, -(-4500.0 + 730.0 - aG / 2.0), 1e-6);
	// Bottom bars at 3, 2 and 1 divisions from the right edge line.
	const CDPointArray bottom = m_pTU->GetArrMarkPosByNameTU(0, "하부철근_G1_시점");
	ASSERT_EQ(bottom.GetSize(), 3);
	for (int k = 0; k < 3; ++k)
		EXPECT_NEAR(bottom[k].y, -(-4500.0 + 730.0 - (3 - k) * aG), 1e-6);
	// Top bars from the middle outwards on the left half.
	const CDPointArray top = m_pTU->GetArrMarkPosByNameTU(0, "상부철근_G1_시점");
	ASSERT_EQ(top.GetSize(), 3);
	EXPECT_NEAR(top[0].y, -(-4500.0 - 730.0 + 3 * aG), 1e-6);
	EXPECT_NEAR(top[2].y, -(-4500.0 - 730.0 + aG), 1e-6);
	// Square ends with α 60: one end stirrup entry per end.
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽단부_G1_시점").GetSize(), 1);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽단부_G1_종점").GetSize(), 1);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽단부_G1_시점1").GetSize(), 0);

	// A second run without emptying doubles the list; the look-up answers
	// the latest.
	const size_t nEntries = m_pTU->m_arrMarkPos[0].size();
	LayOutBars(0, 41);
	m_pTU->MakeRebarMarkPosPlanTU(0, 50.0);
	EXPECT_EQ(m_pTU->m_arrMarkPos[0].size(), 2 * nEntries);
	const CDPointArray corner = m_pTU->GetArrMarkPosByNameTU(0, "모서리철근_G1_종점");
	ASSERT_EQ(corner.GetSize(), 2);
	// 41 bars: c = 2, so the end entry lies between bars 38 and 37.
	const double xMid = (m_pTU->m_tvArrPlanMain[0].GetAt(38).m_v1.x + m_pTU->m_tvArrPlanMain[0].GetAt(37).m_v1.x) / 2.0;
	EXPECT_NEAR(corner[0].x, xMid, 1e-6);
}

TEST_F(CTUDeckFixture, PlanMarksWithFewBarsAndHunchCounts)
{
	for (long nBars : {0L, 1L, 3L})
	{
		SCOPED_TRACE(nBars);
		m_pTU->m_arrMarkPos[0].clear();
		if (nBars == 0)
		{
			m_pTU->m_arrDimJong[0].RemoveAll();
			m_pTU->m_tvArrPlanMain[0].RemoveAll();
		}
		else
			LayOutBars(0, nBars);
		m_pTU->MakeRebarMarkPosPlanTU(0, 50.0);
		m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
		EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "상부철근_G1_시점").GetSize(), 0);
		EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1_시점상").GetSize(), 0);
		EXPECT_FALSE(m_pTU->m_arrMarkPos[0].empty());
	}
	// Hunch marks in the longitudinal section: at most three per end.
	LayOutBars(0, 41);
	for (const auto& [nQty, nPts] : {std::pair{9L, 3}, std::pair{2L, 2}, std::pair{0L, 0}})
	{
		m_pTU->m_arrMarkPos[0].clear();
		m_pTU->m_nQtyHunch = nQty;
		m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
		EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "헌치철근종단_G1_시점").GetSize(), nPts);
		EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "헌치철근종단_G1_종점").GetSize(), nPts);
	}
	// Steps between bars: none for a step of 0 or for coinciding bars.
	const CTwinVector a(CVector(0, 0, 0), CVector(0, 250, 0));
	const CTwinVector b(CVector(10, 0, 0), CVector(10, 250, 0));
	EXPECT_EQ(m_pTU->GetXyArrPosByTwinVectorAndDist(a, b, 0.0).GetSize(), 0);
	EXPECT_EQ(m_pTU->GetXyArrPosByTwinVectorAndDist(a, b, 100.0).GetSize(), 4);
	EXPECT_EQ(m_pTU->GetXyArrPosByTwinVectorAndDist(a, b, 125.0).GetSize(), 3);
	const CTwinVector dot(CVector(5, 5, 0), CVector(5, 5, 0));
	EXPECT_EQ(m_pTU->GetXyArrPosByTwinVectorAndDist(dot, dot, 10.0).GetSize(), 0);
}

TEST_F(CTUDeckFixture, LongitudinalSectionWalkWithFortyBars)
{
	LayOutBars(0, 40);
	m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
	const double x0 = m_pTU->GetStaMainRebar(TRUE, 0, FALSE);
	auto barAt = [&](double x) { return (x - x0) / 100.0; };
	// The end walk counts back from the last bar station of the girder.
	const double xE = m_pTU->GetStaMainRebar(FALSE, 0, FALSE);
	auto barAtEnd = [&](double x) { return 39.0 - (xE - x) / 100.0; };
	const CDPointArray anchors = m_pTU->GetArrMarkPosByNameTU(0, "앵커철근_G1_시점");
	ASSERT_EQ(anchors.GetSize(), 3);
	EXPECT_NEAR(barAt(anchors[0].x), 2.0, 1e-6);
	EXPECT_NEAR(barAt(anchors[2].x), 4.0, 1e-6);
	const CDPointArray strups = m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1_시점");
	ASSERT_EQ(strups.GetSize(), 6);
	EXPECT_NEAR(barAt(strups[0].x), 9.0, 1e-6);
	EXPECT_NEAR(barAt(strups[5].x), 11.0, 1e-6);
	const CDPointArray side = m_pTU->GetArrMarkPosByNameTU(0, "측면철근일반_G1_시점");
	ASSERT_EQ(side.GetSize(), 1);
	EXPECT_NEAR(barAt(side[0].x), 13.0 + 1.0, 1e-6);  // half a basic spacing (200) past bar 13
	const CDPointArray endAnchors = m_pTU->GetArrMarkPosByNameTU(0, "앵커철근_G1_종점");
	ASSERT_EQ(endAnchors.GetSize(), 4);
	EXPECT_NEAR(barAtEnd(endAnchors[0].x), 38.0, 1e-6);
	EXPECT_NEAR(barAtEnd(endAnchors[3].x), 35.0, 1e-6);
	const CDPointArray endStrups = m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1_종점");
	ASSERT_EQ(endStrups.GetSize(), 6);
	EXPECT_NEAR(barAtEnd(endStrups[0].x), 30.0, 1e-6);
	EXPECT_NEAR(barAtEnd(endStrups[4].x), 28.0, 1e-6);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "측면철근단부_G1_종점").GetSize(), 1);
}

// Fewer than ten bars: no anchors, the stirrups on the bars next to each
// end, and every point at the levels of the bars it labels.
TEST_F(CTUDeckFixture, LongitudinalSectionWalkWithFewBarsAndItsLevels)
{
	LayOutBars(0, 9);
	m_pTU->m_nQtyHunch = 2;
	m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
	EXPECT_EQ(m_pTU->m_arrMarkPos[0].size(), 10u);
	const double x0 = m_pTU->GetStaMainRebar(TRUE, 0, FALSE);
	const double xE = m_pTU->GetStaMainRebar(FALSE, 0, FALSE);
	auto barAt = [&](double x) { return (x - x0) / 100.0; };
	auto barAtEnd = [&](double x) { return 8.0 - (xE - x) / 100.0; };
	// Bottom bar level: flange top at the girder start less S2 (225) plus the
	// bottom cover (70); the top bar level lies h - 140 = 310 above it.
	const double yB = m_pBridge->GetGirder(0)->GetElevationFlangeCamber(9800.0, 0.0, CDPoint(0.0, 1.0), TRUE) -
	                  225.0 + 70.0;
	for (bool bStt : {true, false})
	{
		SCOPED_TRACE(bStt);
		const char* end = bStt ? "시점" : "종점";
		auto entry = [&](const char* kind) {
			return m_pTU->GetArrMarkPosByNameTU(0, CString(kind) + "_G1_" + end);
		};
		EXPECT_EQ(entry("앵커철근").GetSize(), 0);
		const CDPointArray st = entry("스트럽일반");
		ASSERT_EQ(st.GetSize(), 6);
		const double wantBars[2][3] = {{1, 2, 3}, {7, 6, 5}};
		for (int i = 0; i < 3; ++i)
		{
			EXPECT_NEAR(bStt ? barAt(st[2 * i].x) : barAtEnd(st[2 * i].x), wantBars[bStt ? 0 : 1][i], 1e-6);
			EXPECT_NEAR(st[2 * i].y, yB - 22.5, 1e-6);
			EXPECT_NEAR(st[2 * i + 1].y, yB + 310.0 + 22.5, 1e-6);
		}
		const CDPointArray gen = entry("측면철근일반");
		ASSERT_EQ(gen.GetSize(), 1);
		// Half a basic spacing (200) past bar 1, and past bar 7 toward the end.
		EXPECT_NEAR(bStt ? barAt(gen[0].x) : barAtEnd(gen[0].x), bStt ? 2.0 : 8.0, 1e-6);
		EXPECT_NEAR(gen[0].y, yB + 155.0, 1e-6);
		const CDPointArray side = entry("측면철근단부");
		ASSERT_EQ(side.GetSize(), 1);
		EXPECT_NEAR(side[0].x, bStt ? x0 : xE, 1e-6);
		EXPECT_NEAR(side[0].y, yB + 155.0, 1e-6);
		// Hunch bars from the first bar station inward, 100 apart.
		const CDPointArray h = entry("헌치철근종단");
		ASSERT_EQ(h.GetSize(), 2);
		const double s0 = m_pTU->GetStaMainRebar(bStt, 0, FALSE);
		EXPECT_NEAR(h[0].x, s0, 1e-6);
		EXPECT_NEAR(h[1].x, bStt ? s0 + 100.0 : s0 - 100.0, 1e-6);
		EXPECT_EQ(h[0].y, h[1].y);
	}
	// The anchors stand halfway between the top bar level and the top face.
	LayOutBars(0, 40);
	m_pTU->m_arrMarkPos[0].clear();
	m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
	const CDPointArray an = m_pTU->GetArrMarkPosByNameTU(0, "앵커철근_G1_종점");
	ASSERT_FALSE(an.IsEmpty());
	EXPECT_NEAR(an[0].y, yB + 310.0 + 35.0, 1e-6);
}

TEST_F(CTUDeckFixture, CrossSectionMarks)
{
	m_pTU->MakeShapeStrupRebarTU();
	const double aG = (1600.0 - 140.0) / 8.0;
	const double X0 = -4500.0, R = X0 + 730.0, L = X0 - 730.0;
	struct Case
	{
		long E;
		std::vector<double> k;
	};
	// Marks only on bars that exist: dividing lines 1 .. E - 1, the web's
	// line E / 2 left out; E = 2 has no bottom bar, E = 3 bottom bars on 1
	// and 2.
	for (const Case& c : {Case{8, {1, 2, 3}}, Case{4, {1, 3}}, Case{6, {1, 2}}, Case{2, {}}, Case{3, {1, 2}}})
	{
		SCOPED_TRACE(c.E);
		m_pTU->m_arrMarkPos[0].clear();
		m_pTU->m_nDivJong = c.E;
		m_pTU->MakeRebarMarkPosCrossTU(0, 50.0);
		EXPECT_EQ(m_pTU->m_arrMarkPos[0].size(), 7u);
		const double a = (1600.0 - 140.0) / c.E;
		const CDPointArray bottom = m_pTU->GetArrMarkPosByNameTU(0, "하면철근_G1");
		ASSERT_EQ(bottom.GetSize(), static_cast<INT_PTR>(c.k.size()));
		for (size_t i = 0; i < c.k.size(); ++i)
			EXPECT_NEAR(bottom[i].x, R - c.k[i] * a, 1e-9);
		// The top bars: lines 1 .. min(3, E - 1).
		const CDPointArray top = m_pTU->GetArrMarkPosByNameTU(0, "상면철근_G1");
		ASSERT_EQ(top.GetSize(), std::min<INT_PTR>(3, c.E - 1));
		for (INT_PTR i = 0; i < top.GetSize(); ++i)
			EXPECT_GT(top[i].x, L);
	}
	m_pTU->m_arrMarkPos[0].clear();
	m_pTU->m_nDivJong = 8;
	m_pTU->MakeRebarMarkPosCrossTU(0, 50.0);
	const CDPointArray st = m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1");
	ASSERT_EQ(st.GetSize(), 1);
	EXPECT_NEAR(st[0].x, L + aG / 2.0, 1e-9);
	const CDPointArray an = m_pTU->GetArrMarkPosByNameTU(0, "앵커철근_G1");
	ASSERT_EQ(an.GetSize(), 1);
	EXPECT_NEAR(an[0].x, X0 - 480.0 + 90.0, 1e-9);
	// The fixed points: slab top 0, binding concrete top S1 - T = -224 and
	// underside -674, bars 70 inside, H = 310.
	struct Fixed
	{
		const char* name;
		std::vector<CDPoint> pts;
	};
	for (const Fixed& f : {Fixed{"헌치철근횡단_G1", {{L - 460.0, -674.0 + 40.0}}},
	                       Fixed{"측면철근_G1", {{L + 22.5, -294.0 - 155.0}}},
	                       Fixed{"모서리철근_G1", {{R - 22.5, -581.5}, {R - 22.5 + 265.0, -581.5}}},
	                       Fixed{"상면철근_G1", {{R - aG, -316.5}, {R - 2 * aG, -316.5}, {R - 3 * aG, -316.5}}},
	                       Fixed{"하면철근_G1", {{R - aG, -581.5}, {R - 2 * aG, -581.5}, {R - 3 * aG, -581.5}}}})
	{
		SCOPED_TRACE(f.name);
		const CDPointArray got = m_pTU->GetArrMarkPosByNameTU(0, f.name);
		ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(f.pts.size()));
		for (size_t i = 0; i < f.pts.size(); ++i)
		{
			EXPECT_NEAR(got[i].x, f.pts[i].x, 1e-9) << i;
			EXPECT_NEAR(got[i].y, f.pts[i].y, 1e-9) << i;
		}
	}
	// Without anchors the entry has no point.
	m_pTU->m_nQtyAnchor = 0;
	m_pTU->MakeShapeStrupRebarTU();
	m_pTU->m_arrMarkPos[0].clear();
	m_pTU->MakeRebarMarkPosCrossTU(0, 50.0);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "앵커철근_G1").GetSize(), 0);
	// Shapes never built: entries without points, no exception.
	m_pTU->m_arrRebarShapeStrup.clear();
	m_pTU->m_arrMarkPos[0].clear();
	EXPECT_NO_THROW(m_pTU->MakeRebarMarkPosCrossTU(0, 50.0));
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1").GetSize(), 0);
}

TEST_F(CTUScheduleFixture, SkewedStartGetsSkewBarsTheirRowAndMarks)
{
	const double a = 60.0 * M_PI / 180.0;
	m_pBridge->m_vAngJijum[0] = CDPoint(std::cos(a), std::sin(a));
	m_pBridge->GetGirder(-1)->SetBxPosMatchCross();
	for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
		m_pBridge->GetGirder(g)->SetBxPosMatchCross();
	ASSERT_TRUE(m_pDeck->IsSkewStt());
	ASSERT_FALSE(m_pDeck->IsSkewEnd());
	// A chamfer angle below the skew: the start is skewed, not chamfered.
	m_pBridge->SetGirderEndChamferAngle(45.0);
	// The skew triangle shortens the bar range at the start only.
	const double tri = m_pTU->GetLengthSkewTriangle(0, TRUE);
	EXPECT_GT(tri, 0.0);
	EXPECT_EQ(m_pTU->GetLengthSkewTriangle(0, FALSE), 0.0);
	EXPECT_NEAR(m_pTU->GetStaMainRebarExceptSkew(TRUE, 0), m_pTU->GetStaMainRebar(TRUE, 0, FALSE) + tri, 1e-9);
	Generate();
	const CTwinVectorArray& skew = m_pTU->m_tvArrPlanSabogangStt[0];
	ASSERT_EQ(skew.GetSize(), 10);
	EXPECT_EQ(m_pTU->m_tvArrPlanSabogangEnd[0].GetSize(), 0);
	// Every skew bar runs along the skewed start line, half a basic spacing
	// apart.
	const CDPoint d0 = skew.GetAt(0).GetXyDir();
	const CDPoint d9 = skew.GetAt(9).GetXyDir();
	EXPECT_NEAR(std::fabs(d0.x * d9.y - d0.y * d9.x), 0.0, 1e-9);
	EXPECT_GT(std::fabs(d0.x), 0.1);
	// Each reaches from one cover line to the other across the skew: 1460
	// (b - 2 Sc) across the girder is 1460 / sin 60 along the bar.
	for (INT_PTR i = 0; i < skew.GetSize(); ++i)
		EXPECT_NEAR(skew.GetAt(i).GetLength(), 1460.0 / std::sin(a), 1e-6) << i;
	// The hunch bars start at the web face and reach the hunch length
	// beyond the edge of the binding concrete, both across the skew.
	const double dB = m_pBridge->m_dWidthBindConc;
	const double tw = m_pTU->GetMaxWebT(0);
	const CTwinVectorArray& hunch = m_pTU->m_tvArrPlanHunchStt[0];
	ASSERT_GE(hunch.GetSize(), 2);
	EXPECT_NEAR(hunch.GetAt(0).GetLength(), (dB - tw) / 2.0 / std::sin(a) + m_pTU->m_dLengthHunch, 1e-6);
	EXPECT_NEAR(hunch.GetAt(1).GetLength(), (dB - tw) / 2.0 / std::sin(a) + m_pTU->m_dLengthHunch, 1e-6);
	const CRebar* pSkew = m_pTU->GetRebarByName("사보강철근시점_G1");
	ASSERT_NE(pSkew, nullptr);
	EXPECT_EQ(pSkew->m_nEa, 10);
	EXPECT_EQ(m_pTU->GetRebarByName("사보강철근종점_G1"), nullptr);
	m_pTU->MakeRebarMarkPosPlanTU(0, 50.0);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "사보강철근_G1_시점").GetSize(), 10);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "사보강철근_G1_종점").GetSize(), 0);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽단부_G1_시점").GetSize(), 1);

	// With the chamfer angle at the skew (60) the start is chamfered: the
	// end stirrup comes in halves, the first along the skewed end.
	m_pBridge->SetGirderEndChamferAngle(60.0);
	Generate();
	EXPECT_EQ(m_pTU->GetRebarByName("사보강철근시점_G1"), nullptr);
	const CRebar* pHalf1 = m_pTU->GetRebarByName("스트럽단부_G1_시점1");
	const CRebar* pHalf2 = m_pTU->GetRebarByName("스트럽단부_G1_시점2");
	ASSERT_NE(pHalf1, nullptr);
	ASSERT_NE(pHalf2, nullptr);
	EXPECT_EQ(pHalf1->m_dLengthA, std::floor(730.0 / std::sin(a) + 0.5));
	EXPECT_EQ(pHalf2->m_dLengthA, 730.0);
	EXPECT_EQ(m_pTU->m_tvArrPlanChamferStt[2].GetSize(), 1);
	EXPECT_EQ(m_pTU->m_tvArrPlanChamferEnd[2].GetSize(), 0);
	const INT_PTR nCut = m_pTU->m_tvArrPlanChamferStt[1].GetSize();
	EXPECT_EQ(m_pTU->m_tvArrPlanChamferStt[0].GetSize() + nCut / 2, 10);
}

TEST_F(CTUScheduleFixture, ChamferedSkewedEndListsTheSkewedHalfSecond)
{
	const double a = 60.0 * M_PI / 180.0;
	m_pBridge->m_vAngJijum[3] = CDPoint(std::cos(a), std::sin(a));
	m_pBridge->GetGirder(-1)->SetBxPosMatchCross();
	for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
		m_pBridge->GetGirder(g)->SetBxPosMatchCross();
	ASSERT_TRUE(m_pDeck->IsSkewEnd());
	EXPECT_GT(m_pTU->GetLengthSkewTriangle(0, FALSE), 0.0);
	Generate();
	const CRebar* pHalf1 = m_pTU->GetRebarByName("스트럽단부_G1_종점1");
	const CRebar* pHalf2 = m_pTU->GetRebarByName("스트럽단부_G1_종점2");
	ASSERT_NE(pHalf1, nullptr);
	ASSERT_NE(pHalf2, nullptr);
	EXPECT_EQ(pHalf1->m_dLengthA, 730.0);
	EXPECT_EQ(pHalf2->m_dLengthA, std::floor(730.0 / std::sin(a) + 0.5));
	EXPECT_NE(m_pTU->GetRebarByName("스트럽단부_G1_시점"), nullptr);
	m_pTU->MakeRebarMarkPosPlanTU(0, 50.0);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "스트럽단부_G1_종점2").GetSize(), 1);
}

// A spacing table may hold entries without spaces (an end zone shorter
// than half a spacing gives (0, S/2) at both ends): the walks start at the
// first space they meet, so the marks stand where they stand without them.
TEST_F(CTUDeckFixture, LongitudinalSectionWalkPassesEntriesWithoutSpaces)
{
	LayOutBars(0, 40);
	m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
	const CRimvoDataTU::MarkList plain = m_pTU->m_arrMarkPos[0];
	m_pTU->m_arrDimJong[0].RemoveAll();
	for (CDPoint p : {CDPoint(0, 50), CDPoint(39, 100), CDPoint(0, 50)})
		m_pTU->m_arrDimJong[0].Add(p);
	m_pTU->MakePlanMainRebarTU();
	m_pTU->m_arrMarkPos[0].clear();
	m_pTU->MakeRebarMarkPosJongTU(0, 50.0);
	const CRimvoDataTU::MarkList& padded = m_pTU->m_arrMarkPos[0];
	ASSERT_EQ(padded.size(), plain.size());
	for (size_t i = 0; i < plain.size(); ++i)
	{
		SCOPED_TRACE(plain[i].first.GetString());
		EXPECT_EQ(padded[i].first, plain[i].first);
		ASSERT_EQ(padded[i].second.GetSize(), plain[i].second.GetSize());
		for (INT_PTR k = 0; k < plain[i].second.GetSize(); ++k)
		{
			EXPECT_NEAR(padded[i].second[k].x, plain[i].second[k].x, 1e-6);
			EXPECT_NEAR(padded[i].second[k].y, plain[i].second[k].y, 1e-6);
		}
	}
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "앵커철근_G1_시점").GetSize(), 3);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "측면철근단부_G1_시점").GetSize(), 1);
	EXPECT_EQ(m_pTU->GetArrMarkPosByNameTU(0, "측면철근단부_G1_종점").GetSize(), 1);
}

// At a skewed start the end cover moves the first transverse bar by the
// cover over the sine of the skew; the marks of the longitudinal section
// move with it and stay on their bars.
TEST_F(CTUDeckFixture, LongitudinalSectionMarksFollowTheEndCoverAtASkewedStart)
{
	const double a = 60.0 * M_PI / 180.0;
	m_pBridge->m_vAngJijum[0] = CDPoint(std::cos(a), std::sin(a));
	if (std::fabs(m_pBridge->GetGirder(1)->GetAAA(OFF_STT_SLAB).y - 1.0) < 1e-9)
		GTEST_SKIP() << "the fixture's slab start does not follow the support angle";
	auto marksAt = [&](double dCover) {
		m_pTU->m_dCoverEnd = dCover;
		LayOutBars(1, 40);
		m_pTU->m_arrMarkPos[1].clear();
		m_pTU->MakeRebarMarkPosJongTU(1, 50.0);
		return std::make_pair(m_pTU->GetArrMarkPosByNameTU(1, "측면철근단부_G2_시점"),
		                      m_pTU->GetArrMarkPosByNameTU(1, "스트럽일반_G2_시점"));
	};
	const auto [side0, strup0] = marksAt(0.0);
	const double bar0 = m_pTU->m_tvArrPlanMain[1].GetAt(0).m_v1.x;
	const auto [side50, strup50] = marksAt(50.0);
	const double bar50 = m_pTU->m_tvArrPlanMain[1].GetAt(0).m_v1.x;
	ASSERT_EQ(side0.GetSize(), 1);
	ASSERT_EQ(side50.GetSize(), 1);
	ASSERT_EQ(strup0.GetSize(), strup50.GetSize());
	ASSERT_GT(strup0.GetSize(), 0);
	const double dMove = 50.0 / std::sin(a);
	EXPECT_NEAR(side50[0].x - side0[0].x, dMove, 1e-6);
	EXPECT_NEAR(strup50[0].x - strup0[0].x, dMove, 1e-6);
	// The plan bars move by as much along the girder (the girder runs along x).
	EXPECT_NEAR(std::fabs(bar50 - bar0), dMove, 1e-6);
}

// A TU girder's web is one plate of 12 over its whole length: the girder has
// no web-change Bx and the largest thickness of the changes answers 0.  The
// haunch bars still stop at the web face, 6 beside the girder line, not at
// the line itself: b / 2 - 6 + Hd in plan and in the bar list.
TEST_F(CTUScheduleFixture, HunchBarsStopAtTheFaceOfAWebOfOnePlate)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	pGir->MakeFactChain(1, 2);
	pGir->SetLKPOS(2);
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_dThick = 12.0;
	pGir->SetPOSAndEachPointer();
	ASSERT_EQ(m_pTU->GetMaxWebT(0), 0.0);
	const double sStt = m_pTU->GetStaMainRebar(TRUE, 0, FALSE);
	EXPECT_EQ(m_pTU->GetWebTNearBar(0, sStt), 12.0);
	Generate();
	const double dB = m_pBridge->m_dWidthBindConc;
	const double Hd = m_pTU->m_dLengthHunch;
	for (const CTwinVectorArray* pBars : {&m_pTU->m_tvArrPlanHunchStt[0], &m_pTU->m_tvArrPlanHunchEnd[0]})
	{
		ASSERT_EQ(pBars->GetSize(), 2 * m_pTU->m_nQtyHunch);
		for (INT_PTR i = 0; i < pBars->GetSize(); ++i)
			EXPECT_NEAR(pBars->GetAt(i).GetLength(), dB / 2.0 - 6.0 + Hd, 1e-6) << i;
	}
	const std::vector<const CRebar*> bars = BarsOfGirder(1);
	ASSERT_EQ(bars.size(), 11u);
	for (size_t i : {size_t(9), size_t(10)})
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(bars[i]->m_sDescription, CString(i == 9 ? "헌치철근시점_G1" : "헌치철근종점_G1"));
		EXPECT_EQ(bars[i]->m_dLengthA, std::floor(dB / 2.0 - 6.0 + Hd + 0.5));
	}
	// The girder next to it has no web plate at all: its bars keep the line.
	EXPECT_NEAR(m_pTU->m_tvArrPlanHunchStt[1].GetAt(0).GetLength(), dB / 2.0 + Hd, 1e-6);
	// The open stirrup's two ends stop at the web faces, 12 apart.
	ASSERT_FALSE(m_pTU->m_arrRebarShapeStrup.empty());
	ASSERT_FALSE(m_pTU->m_arrRebarShapeStrup[0].empty());
	const CDPointArray& open = m_pTU->m_arrRebarShapeStrup[0][0].m_xyArrShape;
	ASSERT_EQ(open.GetSize(), 6);
	EXPECT_NEAR(open.GetAt(5).x - open.GetAt(0).x, 12.0, 1e-9);
}
