// The girder's searches by station come from an index of its Bx list: the
// answers are those of a walk over the list, ties to the later Bx, and they
// follow every change of the list (insert, delete, move, flags, a list out
// of order, Bx at one station twice, a pressed flag), also when several
// threads search at once.

#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/tests/BxWalk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace velmo_test;

namespace
{
const std::vector<uint64_t> kMasks = {0,
                                      BX_VSTIFF,
                                      BX_SPLICE,
                                      BX_CROSSBEAM_VBRACING,
                                      BX_VSTIFF | BX_SPLICE,
                                      BX_JACKUP};

class BxStationIndex : public ::testing::Test
{
protected:
	void SetUp() override
	{
		for (double s : {1000.0, 3000.0, 4000.0, 6000.0, 9000.0, 10000.0, 14000.0})
			AddFixtureBx(&m_g, s, BX_VSTIFF);
		for (double s : {2000.0, 8000.0, 12000.0})
			AddFixtureBx(&m_g, s, BX_SPLICE);
		for (double s : {0.0, 5000.0, 10000.0, 15000.0})
			AddFixtureBx(&m_g, s, BX_CROSSBEAM_VBRACING);
	}
	long Differences(const char* szWhat) { return CountSearchDifferences(&m_g, kMasks, szWhat); }
	CPlateGirderApp m_g;
};
}  // namespace

TEST_F(BxStationIndex, AnswersAreTheWalkedOnesTiesToTheLaterBx)
{
	EXPECT_EQ(Differences("as built"), 0);
	// Halfway between 1000 and 3000 (vertical stiffeners) the later one.
	EXPECT_EQ(m_g.GetBxByStation(2000.0, BX_VSTIFF)->GetStation(), 3000.0);
	EXPECT_EQ(m_g.GetBxByStation(7500.0, BX_VSTIFF)->GetStation(), 9000.0);
	EXPECT_EQ(m_g.GetBxByStationDir(1000.0, -1, BX_VSTIFF), nullptr);
	EXPECT_EQ(m_g.GetBxByStationDir(99000.0, 1, BX_SPLICE)->GetStation(), 12000.0);
	EXPECT_EQ(m_g.GetBxByStation(500.0, BX_JACKUP), nullptr);
}

TEST_F(BxStationIndex, AnswersFollowEveryChangeOfTheList)
{
	ASSERT_EQ(Differences("as built"), 0);
	// A new Bx between two others.
	AddFixtureBx(&m_g, 7000.0, BX_VSTIFF);
	EXPECT_EQ(m_g.GetBxByStation(7100.0, BX_VSTIFF)->GetStation(), 7000.0);
	EXPECT_EQ(Differences("inserted"), 0);
	// A Bx deleted.
	POSITION pos = m_g.GetPOSByStation(7000.0, BX_VSTIFF);
	CPlateBasicIndex* pGone = m_g.GetBx(pos);
	m_g.GetBxList().RemoveAt(pos);
	delete pGone;
	EXPECT_EQ(m_g.GetBxByStation(7100.0, BX_VSTIFF)->GetStation(), 6000.0);
	EXPECT_EQ(Differences("deleted"), 0);
	// A Bx moved, keeping the order, then past its neighbours (the list out
	// of order, as a shifted girder start leaves it until it is sorted).
	CPlateBasicIndex* p6 = m_g.GetBxByStation(6000.0, BX_VSTIFF);
	p6->SetStation(6500.0);
	EXPECT_EQ(m_g.GetBxByStationDir(6400.0, 1, BX_VSTIFF), p6);
	EXPECT_EQ(Differences("moved"), 0);
	p6->SetStation(11000.0);
	EXPECT_EQ(Differences("out of order"), 0);
	// Put back in order by moving the Bx to its place in the list.
	pos = p6->GetPOS();
	m_g.GetBxList().RemoveAt(pos);
	POSITION at = m_g.GetPOSByStation(14000.0, BX_VSTIFF);
	p6->SetPOSSelf(m_g.GetBxList().InsertBefore(at, p6));
	EXPECT_EQ(m_g.GetBxByStation(11100.0, BX_VSTIFF), p6);
	EXPECT_EQ(Differences("sorted again"), 0);
	// Flags given and taken.
	CPlateBasicIndex* p9 = m_g.GetBxByStation(9000.0, BX_VSTIFF);
	p9->SetState(BX_VSTIFF, FALSE);
	p9->AddFlag(BX_JACKUP);
	EXPECT_EQ(m_g.GetBxByStation(9000.0, BX_JACKUP), p9);
	EXPECT_NE(m_g.GetBxByStation(9000.0, BX_VSTIFF), p9);
	EXPECT_EQ(Differences("flags"), 0);
	// Two Bx at one station, added straight to the list's tail.
	CPlateBasicIndex* pTwin = m_g.newBx(nullptr);
	pTwin->SetStation(15000.0);
	pTwin->AddFlag(BX_VSTIFF);
	pTwin->SetPOSSelf(m_g.GetBxList().AddTail(pTwin));
	EXPECT_EQ(m_g.GetBxByStationDir(15000.0, 1, 0)->GetStation(), 15000.0);
	EXPECT_EQ(Differences("twins"), 0);
}

TEST_F(BxStationIndex, PressedFlagIsFound)
{
	ASSERT_EQ(Differences("as built"), 0);
	CPtrList list;
	std::vector<CPlateBasicIndex*> made;
	for (double s : {2500.0, 7500.0, 13000.0})
	{
		CPlateBasicIndex* p = new CPlateBasicIndex;
		p->SetStation(s);
		p->AddFlag(BX_SPLICE);
		list.AddTail(p);
		made.push_back(p);
	}
	m_g.PressBxList(list, BX_SPLICE);
	for (CPlateBasicIndex* p : made)
		delete p;
	EXPECT_EQ(m_g.GetBxByStation(7000.0, BX_SPLICE)->GetStation(), 7500.0);
	EXPECT_EQ(m_g.GetBxByStationDir(2000.0, 1, BX_SPLICE)->GetStation(), 2500.0);
	EXPECT_EQ(Differences("pressed"), 0);
}

TEST_F(BxStationIndex, ThreadsSearchingAtOnceGetTheWalkedAnswers)
{
	const std::vector<double> stations = StationsToAsk(&m_g, kMasks);
	ASSERT_NE(m_g.GetBxByStation(1000.0), nullptr);
	// A change first, so that every thread finds the tables to be made.
	AddFixtureBx(&m_g, 11000.0, BX_SPLICE);
	std::vector<CPlateBasicIndex*> walked;
	for (uint64_t m : kMasks)
		for (double s : stations)
			walked.push_back(WalkBxByStation(&m_g, s, m));
	std::atomic<long> nWrong{0};
	std::vector<std::thread> threads;
	for (int t = 0; t < 4; ++t)
		threads.emplace_back([&] {
			for (int round = 0; round < 20; ++round)
			{
				size_t k = 0;
				for (uint64_t m : kMasks)
					for (double s : stations)
						if (m_g.GetBxByStation(s, m) != walked[k++])
							++nWrong;
			}
		});
	for (std::thread& t : threads)
		t.join();
	EXPECT_EQ(nWrong.load(), 0);
}
