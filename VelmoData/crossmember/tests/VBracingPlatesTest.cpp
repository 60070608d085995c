#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlatePieceObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

// A bracing with no member set has all its frame points and gusset centres
// at the origin; with level gussets its chords run along x through (0, 0).
namespace
{
std::vector<CDPoint> Outline(const CPlatePieceObject& piece)
{
	std::vector<CDPoint> pts;
	for (long i = 0; i < piece.GetObjSize(); ++i)
		pts.push_back(piece.GetPoint(i));
	return pts;
}

void ExpectPoints(const std::vector<CDPoint>& got, const std::vector<CDPoint>& want)
{
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "vertex " << i;
		EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "vertex " << i;
	}
}
} // namespace

TEST(VBracingPlatesTest, CornerGussetOutlinesAndMark)
{
	struct Case
	{
		long type, splice;
		std::vector<CDPoint> want;
	};
	const Case cases[] = {
	    {0, CVBracing::SPLICE_LT, {{-100, 90}, {200, 90}, {200, -250}, {-100, -250}}},
	    {1, CVBracing::SPLICE_LT, {{-100, 90}, {200, 90}, {200, -10}, {10, -250}, {-100, -250}}},
	    {0, CVBracing::SPLICE_LD, {{-100, 150}, {10, 150}, {150, 10}, {150, -90}, {-100, -90}}},
	    {1, CVBracing::SPLICE_LD, {{-100, 150}, {150, 150}, {150, -90}, {-100, -90}}},
	    {0, CVBracing::SPLICE_CEN, {{-180, 130}, {180, 130}, {180, -90}, {-180, -90}}},
	};
	for (const Case& c : cases)
	{
		CVBracing vb;
		vb.m_bLevelGusset = TRUE;
		vb.m_nType = c.type;
		CPlatePieceObject piece(nullptr, -1);
		piece.SetUseConvData(FALSE);
		vb.CreatePieceObj(&piece, FALSE, FALSE, c.splice);
		SCOPED_TRACE(testing::Message() << "type " << c.type << " splice " << c.splice);
		ExpectPoints(Outline(piece), c.want);
		const long last = piece.GetUpperBound();
		for (long i = 0; i <= last; ++i)
			EXPECT_EQ(piece.GetPTType(i), (i == last && c.splice != CVBracing::SPLICE_CEN) ? 0x101 : 0x1) << i;
		EXPECT_EQ(piece.GetChildCount(), 0);
	}
	CVBracing vb;
	CPlatePieceObject piece(nullptr, -1);
	vb.CreatePieceObj(&piece, TRUE, TRUE, 5);
	EXPECT_EQ(piece.GetObjSize(), 0);
}

TEST(VBracingPlatesTest, BoltColumns)
{
	CVBracing vb;
	vb.m_bLevelGusset = TRUE;
	// Upper gusset, 3 spaces at 80: column 50 in from the outer edge, centre
	// H = (-50, (90 - 250)/2) = (-50, -80).
	{
		CPlatePieceObject piece(nullptr, -1);
		vb.CreatePieceObj(&piece, TRUE, TRUE, CVBracing::SPLICE_LT);
		ASSERT_EQ(piece.GetChildCount(), 2);
		CPlatePieceObject* holes = piece.GetChild(0);
		ExpectPoints(Outline(*holes), {{-50, -40}, {-50, 40}, {-50, -120}, {-50, -200}});
		EXPECT_TRUE(holes->IsBoltHole());
		EXPECT_FALSE(holes->IsSolid());
		EXPECT_NEAR(vb.m_xyScratch[0].y, -200.0, 1e-9);
	}
	// Lower gusset, 2 spaces at 60: H = (-50, 30), holes at H and H +- 60;
	// only the bolt-line piece is asked for.
	{
		CPlatePieceObject piece(nullptr, -1);
		vb.CreatePieceObj(&piece, FALSE, TRUE, CVBracing::SPLICE_LD);
		ASSERT_EQ(piece.GetChildCount(), 1);
		const std::vector<CDPoint> line = Outline(*piece.GetChild(0));
		ASSERT_GE(line.size(), 4u);
		EXPECT_NEAR(line[0].y, 30.0, 1e-9);
		EXPECT_NEAR(line[1].y, 90.0, 1e-9);
	}
}

TEST(VBracingPlatesTest, RegeneratingGivesTheSamePiecesAndOffsets)
{
	CVBracing vb;
	vb.m_bLevelGusset = TRUE;
	for (long splice = CVBracing::SPLICE_LT; splice <= CVBracing::SPLICE_CEN; ++splice)
	{
		CPlatePieceObject first(nullptr, -1);
		vb.CreatePieceObj(&first, TRUE, TRUE, splice);
		double offsets[8];
		std::copy(std::begin(vb.m_dEndOffset), std::end(vb.m_dEndOffset), offsets);
		CPlatePieceObject second(nullptr, -1);
		vb.CreatePieceObj(&second, TRUE, TRUE, splice);
		SCOPED_TRACE(testing::Message() << "splice " << splice);
		ExpectPoints(Outline(second), Outline(first));
		ASSERT_EQ(second.GetChildCount(), first.GetChildCount());
		for (long c = 0; c < first.GetChildCount(); ++c)
			ExpectPoints(Outline(*second.GetChild(c)), Outline(*first.GetChild(c)));
		for (int i = 0; i < 8; ++i)
			EXPECT_EQ(vb.m_dEndOffset[i], offsets[i]) << i;
	}
	// Chord end offsets: gusset width less the lap, from the frame point.
	EXPECT_DOUBLE_EQ(vb.m_dEndOffset[0], 100 + 200 - 200.0);
	EXPECT_DOUBLE_EQ(vb.m_dEndOffset[6], 100 + 150 - 200.0);
}
