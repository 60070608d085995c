// The search for the support with the largest reaction: the reaction keeps
// its sign, the minimum wins on equal magnitudes, the first joint wins
// between supports, and each search empties both support arrays.

#include "VelmoOutCalc/joint/tests/WeldBookFixture.h"

#include <algorithm>

namespace weld_reaction_test
{
using WeldReaction = weld_book::WeldBook;

TEST_F(WeldReaction, SignedReactionOfTheLargestMagnitude)
{
	ASSERT_GE(vAbut.size(), 2u);
	ASSERT_GE(vPier.size(), 2u);
	struct Case
	{
		double dMax, dMin, dExpected;
	} cases[] = {{480.0, -520.0, -520.0}, {520.0, -480.0, 520.0}, {500.0, -500.0, -500.0}, {-100.0, -300.0, -300.0}};
	for (const Case& c : cases)
	{
		SetReaction(vPier[1], c.dMax, c.dMin);
		EXPECT_DOUBLE_EQ(pWeld->GetMaxSupportReaction(1), c.dExpected) << c.dMax << " / " << c.dMin;
		EXPECT_EQ(pWeld->GetMaxSupportJoint(1), (int)vPier[1]);
		ASSERT_EQ(pWeld->m_arrBxPier.GetSize(), 1);
		EXPECT_EQ(pWeld->m_arrBxPier[0], calc->GetBxByJoint(calc->GetModelingFemData(0)->GetJoint((WORD)vPier[1])));
	}
}

TEST_F(WeldReaction, EqualSupportsGiveTheEarlierJointAndSearchesEmptyTheOtherArray)
{
	SetReaction(vAbut[0], 300.0, 0.0);
	SetReaction(vAbut[1], 0.0, -300.0);
	SetReaction(vPier[0], 900.0, 0.0);
	EXPECT_EQ(pWeld->GetMaxSupportJoint(0), (int)std::min(vAbut[0], vAbut[1]));
	EXPECT_EQ(pWeld->m_arrBxAbut.GetSize(), 1);
	EXPECT_EQ(pWeld->m_arrBxPier.GetSize(), 0);

	EXPECT_DOUBLE_EQ(pWeld->GetMaxSupportReaction(1), 900.0);
	EXPECT_EQ(pWeld->m_arrBxAbut.GetSize(), 0);
	EXPECT_EQ(pWeld->m_arrBxPier.GetSize(), 1);
	EXPECT_EQ(pWeld->m_nMaxJoint, (int)vPier[0]);
}

// The support stiffeners carry the whole bearing reaction: the reaction is
// the reaction vector of the total maximum and minimum (dead load with the
// live-load and settlement envelopes), never the share of one load summary
// such as the dead load after composite action, however large that is.
TEST_F(WeldReaction, ReactionIsThatOfTheTotalEnvelope)
{
	ASSERT_GE(vPier.size(), 2u);
	CResultArray* pRes = calc->GetModelingResult(0);
	for (long j : {vPier[0], vPier[1]})
		for (int s = 0; s < CJointResult::kSlot; ++s)
			pRes->GetJointResult(j)->m_vValue[s][CJointResult::kReaction].z = 0.0;
	// The first pier: large shares of single summaries, a small total.
	pRes->GetJointResult(vPier[0])->m_vValue[6][CJointResult::kReaction].z = 5000.0;
	pRes->GetJointResult(vPier[0])->m_vValue[0][CJointResult::kReaction].z = -4000.0;
	SetReaction(vPier[0], 300.0, 200.0);
	// The second: the larger total.
	SetReaction(vPier[1], 700.0, 650.0);
	EXPECT_DOUBLE_EQ(pWeld->GetMaxSupportReaction(1), 700.0);
	EXPECT_EQ(pWeld->GetMaxSupportJoint(1), (int)vPier[1]);
}

TEST_F(WeldReaction, NoSupportOfTheKindLeavesZerosAndEmptyArrays)
{
	// Without results the search finds no support joint with a record.
	calc->GetModelingResult(0)->MakeJointResult(0);
	pWeld->m_nMaxJoint = 7;
	pWeld->m_dMaxReaction = 5.0;
	EXPECT_DOUBLE_EQ(pWeld->GetMaxSupportReaction(1), 0.0);
	EXPECT_EQ(pWeld->GetMaxSupportJoint(1), 0);
	EXPECT_EQ(pWeld->m_arrBxPier.GetSize(), 0);
	EXPECT_EQ(pWeld->m_arrBxAbut.GetSize(), 0);
}
} // namespace weld_reaction_test
