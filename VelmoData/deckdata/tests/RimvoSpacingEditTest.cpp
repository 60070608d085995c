// Main-bar spacing after an edit of one line's table: the edited table
// stays, the others follow from the same bar stations.

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoSpacingTools.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <Trasso/LineInfo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace rimvo_spacing_edit_test
{
using EditTable = std::vector<CDPoint>;

CDPointArray MakeEditTable(const EditTable& t)
{
	CDPointArray a;
	for (const CDPoint& p : t)
		a.Add(p);
	return a;
}

void ExpectEditTable(const CDPointArray& got, const CDPointArray& want, const char* what)
{
	ASSERT_EQ(got.GetSize(), want.GetSize()) << what;
	for (INT_PTR i = 0; i < want.GetSize(); ++i)
	{
		EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " pair " << i;
		EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << what << " pair " << i;
	}
}

// The query fake turned left on an arc of R 50 m over the whole slab.
class CCurvedEditFake : public deck_query_test::CFakeDeckBridge
{
public:
	CCurvedEditFake()
	{
		m_line.NewDocument();
		m_line.SetStationBpLine(-(160000.0 - 50000.0 * std::tan(3.14159265358979323846 / 6.0)));
		m_line.SetXyBp(CDPoint(-100000.0, 0.0));
		m_line.SetQtyIp(1);
		m_line.SetXyIp(0, CDPoint(60000.0, 0.0));
		m_line.SetRadiusIp(0, 50000.0);
		m_line.SetXyEp(CDPoint(60000.0 + 100000.0 * 0.5, 100000.0 * 0.8660254037844386));
		CString sMsg;
		m_line.SetDataIp(sMsg);
	}
	double GetRadiusMinTotalBridge() const override { return 50000.0; }
};

class RimvoSpacingEdit : public ::testing::Test
{
protected:
	void Use(std::shared_ptr<deck_query_test::CFakeDeckBridge> p)
	{
		m_pFake = std::move(p);
		m_deck.SetBridgeLink(m_pFake);
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
		m_deck.m_dCTCRebar[0][0] = 400.0;
		m_deck.m_dCTCRebar[2][0] = 200.0;
		m_deck.m_dCTCRebar[6][2] = 400.0;
		m_deck.m_dLengthDanbuStt = 1000.0;
		m_deck.m_dLengthDanbuEnd = 1500.0;
	}
	void SetUp() override { Use(std::make_shared<deck_query_test::CFakeDeckBridge>()); }

	// The derived edge table before the end corrections, measured as the
	// step measures it.
	CDPointArray Uncorrected(const CDPointArray& src, double o, bool bLeft)
	{
		const rimvo_spacing_tools::SpacingFrame f(m_deck);
		const double cS = m_deck.GetLengthCoverSd(TRUE, 0);
		const double b = m_deck.m_bInstallMainRebarAtBlockOut ? 0.0 : m_deck.GetWidthBlockOut(TRUE, bLeft ? 1 : 2);
		const double t = f.pLine->GetStationByDisLength(bLeft ? f.lft[0] : f.rgt[0], cS + b, bLeft ? f.L : f.R);
		return m_deck.GetDimArrAtMultiCurve(t, src, o, bLeft ? -1 : 1, TRUE);
	}

	std::shared_ptr<deck_query_test::CFakeDeckBridge> m_pFake;
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};
}  // namespace rimvo_spacing_edit_test

using namespace rimvo_spacing_edit_test;

TEST_F(RimvoSpacingEdit, StraightAlignmentCopiesTheEditedTable)
{
	ASSERT_FALSE(m_deck.IsBridgeHasCurveLine());
	const CDPointArray edited = MakeEditTable({{10, 100}, {0, 150}, {132, 200}, {16, 100}});
	for (const int nInstall : {0, 1})
	{
		m_deck.m_bInstallMainRebarAtBlockOut = nInstall;
		m_deck.m_arrCTCMainRebar[2] = edited;
		m_deck.CalcCTCMainRebarBySlabCentCTCBySlabUpper();
		for (int s = 0; s < 3; ++s)
			ExpectEditTable(m_deck.m_arrCTCMainRebar[s], edited, "centre edit");
		if (nInstall)
			for (int s = 0; s < 3; ++s)
				ExpectEditTable(m_deck.m_arrCTCMainRebar[3 + s], m_deck.m_arrCTCMainRebar[s], "installed");
		else
			EXPECT_GT(m_deck.m_arrCTCMainRebar[3].GetSize(), edited.GetSize());

		// The left table as typed; right and centre follow it.
		const CDPointArray left = MakeEditTable({{5, 100}, {140, 200}, {6, 100}});
		m_deck.m_arrCTCMainRebar[0] = left;
		m_deck.m_arrCTCMainRebar[1] = edited;
		m_deck.m_arrCTCMainRebar[2] = edited;
		m_deck.CalcCTCMainRebarBySlabLeftRighCTCBySlabUpper(TRUE);
		ExpectEditTable(m_deck.m_arrCTCMainRebar[0], left, "left as typed");
		ExpectEditTable(m_deck.m_arrCTCMainRebar[1], left, "right from the left");
		CDPointArray l(m_deck.m_arrCTCMainRebar[0]), r(m_deck.m_arrCTCMainRebar[1]);
		ExpectEditTable(m_deck.m_arrCTCMainRebar[2], m_deck.GetDimArrCenByLeftRight(l, r), "centre");
		if (nInstall)
			for (int s = 0; s < 3; ++s)
				ExpectEditTable(m_deck.m_arrCTCMainRebar[3 + s], m_deck.m_arrCTCMainRebar[s], "installed after edge edit");
	}
}

TEST_F(RimvoSpacingEdit, CurvedAlignmentCorrectsSquareEndsOnly)
{
	Use(std::make_shared<CCurvedEditFake>());
	ASSERT_TRUE(m_deck.IsBridgeHasCurveLine());
	const CDPointArray edited = MakeEditTable({{1, 150}, {10, 100}, {130, 200}, {16, 100}});
	m_deck.m_arrCTCMainRebar[2] = edited;
	m_deck.CalcCTCMainRebarBySlabCentCTCBySlabUpper();
	ExpectEditTable(m_deck.m_arrCTCMainRebar[2], edited, "centre as typed");
	const rimvo_spacing_tools::SpacingFrame f(m_deck);
	const CDPointArray d = Uncorrected(edited, (f.L + f.R) / 2.0, true);
	ASSERT_GT(d.GetSize(), 1);
	const CDPointArray& left = m_deck.m_arrCTCMainRebar[0];
	ASSERT_GT(left.GetSize(), 1);
	const double mS = m_deck.GetCoverSdToModify(TRUE, TRUE);
	EXPECT_EQ(left[0].x, 1.0);
	EXPECT_NEAR(left[0].y, d[0].y - mS, 1e-6);
	if (d[0].x == 1.0)
	{
		EXPECT_NEAR(left[1].y, d[1].y, 1e-6);
	}

	// Skewed ends: no pair split.
	m_pFake->m_vAngStt = CDPoint(0.6, 0.8);
	Use(m_pFake);
	ASSERT_TRUE(m_deck.IsSkewStt());
	m_deck.m_arrCTCMainRebar[2] = edited;
	m_deck.CalcCTCMainRebarBySlabCentCTCBySlabUpper();
	const CDPointArray skewD = Uncorrected(edited, (f.L + f.R) / 2.0, true);
	ASSERT_GT(skewD.GetSize(), 0);
	EXPECT_NEAR(m_deck.m_arrCTCMainRebar[0][0].y, skewD[0].y, 1e-6);
	EXPECT_EQ(m_deck.m_arrCTCMainRebar[0][0].x, skewD[0].x);
}

TEST(RimvoSpacingEditEnds, CorrectionsOfTheEndPairs)
{
	using rimvo_spacing_tools::CorrectEndsAfterEdit;
	struct Case
	{
		EditTable in;
		bool bStt, bEnd;
		EditTable want;
	};
	const Case cases[] = {
	    {{{1, 200}, {10, 250}, {3, 200}}, true, true, {{1, 190}, {10, 250}, {2, 200}, {1, 180}}},
	    {{{4, 200}, {3, 200}}, true, true, {{1, 190}, {3, 200}, {2, 200}, {1, 180}}},
	    {{{4, 200}, {3, 200}}, false, false, {{4, 200}, {3, 200}}},
	    {{{4, 200}, {3, 200}}, true, false, {{1, 190}, {3, 200}, {3, 200}}},
	    // A single pair takes both corrections.
	    {{{5, 200}}, true, true, {{1, 190}, {3, 200}, {1, 180}}},
	    {{{2, 200}}, true, true, {{1, 190}, {1, 180}}},
	    {{{1, 200}}, true, true, {{1, 170}}},
	    {{{5, 200}}, false, true, {{4, 200}, {1, 180}}},
	    {{}, true, true, {}},
	};
	for (const Case& c : cases)
		ExpectEditTable(CorrectEndsAfterEdit(MakeEditTable(c.in), c.bStt, c.bEnd, 10.0, 20.0), MakeEditTable(c.want), "ends");
}
