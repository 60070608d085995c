// The drawing tests' member bridge holds every member the plan draws.
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/crossmember/VBracing.h"

#include <set>

namespace velmo_test
{
namespace
{
class PlanMembers : public CPlanMemberFixture
{
};

TEST_F(PlanMembers, SplicesTwoBoltedOneWelded)
{
	for (long g = 0; g < kFixtureGirders; ++g)
	{
		std::vector<std::pair<double, long>> got;
		CPlateBxFinder f(Girder(g));
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_SPLICE); p; p = f.GetBxNext())
		{
			ASSERT_NE(p->GetSplice(), nullptr);
			got.emplace_back(p->GetStation(), p->GetSplice()->m_bSpliceBolt);
		}
		const std::vector<std::pair<double, long>> want = {{34000.0, 1}, {70000.0, 1}, {kPlanWeldSpliceSta, 0}};
		EXPECT_EQ(got, want) << "girder " << g;
	}
}

TEST_F(PlanMembers, CrossMembersWithAndWithoutBrackets)
{
	struct Row
	{
		double dSta;
		long nLeft, nRight;
	};
	const Row rows[] = {{10000.0, 1, 1}, {kPlanNoBracketSta, 0, 0}, {kPlanLeftBracketSta, 1, 0}};
	for (const Row& r : rows)
	{
		CPlateBasicIndex* pBx = BxAt(1, r.dSta);
		ASSERT_NE(pBx, nullptr);
		ASSERT_NE(pBx->GetSection(), nullptr);
		CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
		ASSERT_NE(pCr, nullptr) << r.dSta;
		EXPECT_EQ(pCr->m_bBracketLeft, r.nLeft) << r.dSta;
		EXPECT_EQ(pCr->m_bBracketRight, r.nRight) << r.dSta;
	}
	CPlateBxFinder f(Girder(1));
	CPlateBasicIndex* pV = nullptr;
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
		if (p->GetStation() == kPlanVBracingSta)
			pV = p;
	ASSERT_NE(pV, nullptr);
	EXPECT_NE(pV->GetSection()->GetVBracing(), nullptr);
	EXPECT_EQ(pV->GetSection()->GetCrossBeam(), nullptr);
}

TEST_F(PlanMembers, HorizontalBracingOfEveryType)
{
	std::set<long> types;
	CPlateBxFinder f(Girder(0));
	long nReal = 0;
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
		if (p->GetBracing())
			types.insert(p->GetBracing()->GetType());
	EXPECT_EQ(types, (std::set<long>{0, 1, 2, 5, 6, 7}));
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_HBRACINGGUSSET); p; p = f.GetBxNext())
		if (p->GetHBracingGusset() && p->GetHBracingGusset()->IsReal())
			++nReal;
	EXPECT_GT(nReal, 0);
}

TEST_F(PlanMembers, StiffenersJackupsBearingsAndEnds)
{
	std::set<int> codes;
	for (long g = 0; g < kFixtureGirders; ++g)
	{
		CPlateBxFinder f(Girder(g));
		long nStiff = 0, nJack = 0;
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_JIJUMSTIFF); p; p = f.GetBxNext(), ++nStiff)
			ASSERT_NE(p->GetJijumStiff(), nullptr);
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_JACKUP); p; p = f.GetBxNext(), ++nJack)
			ASSERT_NE(p->GetJackupStiff(), nullptr);
		EXPECT_EQ(nStiff, 8);
		EXPECT_EQ(nJack, 8);
		for (long j = 0; j <= kFixtureSpans; ++j)
			codes.insert(Girder(g)->GetShoe(j)->GetDirectionShoe());
	}
	EXPECT_EQ(codes, (std::set<int>{0, 1, 2, 3, 4}));
	EXPECT_FALSE(Bridge()->IsNoSolePlate());
	EXPECT_GT(Girder(0)->GetThickSolePlateJackupJewon(BxAt(0, 10000.0), 0, 0), 0.0);
	for (double d : Bridge()->m_dDisEnd)
		EXPECT_GT(d, 0.0);
}
}  // namespace
}  // namespace velmo_test
