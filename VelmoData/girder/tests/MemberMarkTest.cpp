// The member mark table: how each piece is weighed, by the mark the
// quantity records, the steel tables and the design store.
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/MemberMark.h"

#include <gtest/gtest.h>

#include <set>

using namespace member_mark;

// Pins mark numbers to kinds and material groups through plain lookups on a long, with no fixture
// or bridge needed, so a renumbered mark or a changed kind fails here.
TEST(MemberMark, EveryPieceIsWeighedByItsKind)
{
	struct Case
	{
		long nMark;
		long nKind;
	};
	// The last two rows fix the fallback: a mark outside the table, such as -1 or 1000, is weighed
	// as a plate. A square stud is a plate too, unlike kStud.
	const Case cases[] = {
	    {kUpperFlange, kKindPlate},        {kWeb, kKindPlate},
	    {kVBracingDiagonal, kKindAngle},   {kHBracingMember, kKindAngle},
	    {kVBracingGusset, kKindGusset},    {kHBracingGusset, kKindGusset},
	    {kSpliceUpperFiller, kKindFiller}, {kSpliceWebShear, kKindSplicePlate},
	    {kSpliceWebBolt, kKindBolt},       {kCrHSteel, kKindHSection},
	    {kCrBracketGussetPlate, kKindGusset}, {kCrSpliceWebFiller, kKindFiller},
	    {kStud, kKindStud},                {kSquareStud, kKindPlate},
	    {kSlabAnchor, kKindCounted},       {kSolePlate, kKindSolePlate},
	    {kJackupSolePlate, kKindSolePlate}, {kStagingRingB, kKindPlate},
	    {-1, kKindPlate},                  {1000, kKindPlate},
	};
	for (const Case& c : cases)
		EXPECT_EQ(QuantityKind(c.nMark), c.nKind) << c.nMark;
}

TEST(MemberMark, CrossBeamsAwayFromTheSupportsAreTheSamePieces)
{
	// Relies on the cross-beam marks being consecutive; AtSupport must undo General for each.
	for (long m = kCrWeb; m <= kCrSpliceBolt; ++m)
	{
		EXPECT_EQ(AtSupport(General(m)), m);
		EXPECT_EQ(QuantityKind(General(m)), QuantityKind(m)) << m;
	}
	EXPECT_EQ(General(kCrSpliceBolt), kCrGeneralLast);
	// A mark with no general twin passes through unchanged.
	EXPECT_EQ(AtSupport(kStud), kStud);
}

TEST(MemberMark, MaterialNamesFollowTheKinds)
{
	std::set<long> bolts, beams;
	// Sweeping the whole range and comparing complete sets also catches a mark wrongly accepted,
	// not just one missed.
	for (long m = 0; m <= kStagingRingB; ++m)
	{
		if (CDararIzidurApp::IsMaterialBolt(m))
			bolts.insert(m);
		if (CDararIzidurApp::IsMaterialBeam(m))
			beams.insert(m);
	}
	EXPECT_EQ(bolts, (std::set<long>{kVBracingBolt, kHBracingBolt, kSpliceUpperBolt, kSpliceLowerBolt, kSpliceWebBolt,
	                                  kCrSpliceBolt, General(kCrSpliceBolt)}));
	// Angles and H sections both count as beams.
	EXPECT_EQ(beams, (std::set<long>{kVBracingUpper, kVBracingLower, kVBracingDiagonal, kHBracingMember, kCrHSteel,
	                                  General(kCrHSteel)}));
}
