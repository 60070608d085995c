// Curved chains along the alignment of the sample bridge (straight: station
// s, offset o at plan (s, -o)) and of a circular alignment.
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/girder/tests/GirderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace velmo_test;

namespace
{
class CurveChainFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		SetDimTestStyle(m_dom);
	}
	std::unique_ptr<CDimDavaroEx> Engine(const char* pszDir)
	{
		auto p = std::make_unique<CDimDavaroEx>(Bridge(), &m_dom);
		p->SetDirection(pszDir);
		return p;
	}
	CDavaro m_dom;
};
}  // namespace

TEST_F(CurveChainFixture, HorizontalChainFollowsTheParallel)
{
	CutLineGuard cut(0);
	auto dim = Engine("TOP");
	dim->DimBaseCurvePoint(0, 500, 0);
	dim->DimCurveMoveTo(1000, 0, -1, 0, "", 0, 0, 0, 0);
	const CDPoint prev = dim->DimCurveLineTo(2000, 0, "A", "", -1, 0, 0, 0, 0, 0);
	EXPECT_EQ(prev, CDPoint(1000, 0));
	EXPECT_EQ(dim->GetDimCursor(), CDPoint(3000, 0));
	EXPECT_NE(FindLine(*dim, 1000, -500, 3000, -500), nullptr) << "the dimension line along the parallel";
	EXPECT_NE(FindLine(*dim, 1000, -20, 1000, -520), nullptr) << "square extension lines";
	EXPECT_NE(FindLine(*dim, 3000, -20, 3000, -520), nullptr);
	EXPECT_EQ(ObjectsOf<CObArc>(*dim, ETT_ARC).size(), 2u);
	const CObText* t = FindText(*dim, "A");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, 2000, 1e-6);
	EXPECT_NEAR(t->m_Pos.y, -500 + 10, 1e-6);

	// A length of 0 draws nothing and leaves the cursor.
	const long nBefore = dim->GetEttCount();
	dim->DimCurveLineTo(0, 0, "B", "", -1, 0, 0, 0, 0, 0);
	EXPECT_EQ(dim->GetEttCount(), nBefore);
	EXPECT_EQ(dim->GetDimCursor(), CDPoint(3000, 0));

	// Text outside: the cursor moves on past the text.
	dim->DimCurveLineTo(1000, 0, "C", "", -1, 0, 0, 1, 300, 0);
	EXPECT_NEAR(dim->GetDimCursor().x, 4300, 1e-6);
}

TEST_F(CurveChainFixture, SideMarkHeight)
{
	CutLineGuard cut(0);
	auto dim = Engine("TOP");
	dim->DimBaseCurvePoint(0, 500, 0);
	dim->DimCurveMoveTo(1000, 0, -1, 1, "", 0, 0, 0, 0);
	EXPECT_NE(FindLine(*dim, 1010, -110, 1010, -70), nullptr) << "10 S from the point";
	auto high = Engine("TOP");
	high->SetSideMarkHeight(300);
	high->DimBaseCurvePoint(0, 500, 0);
	high->DimCurveMoveTo(1000, 0, -1, 1, "", 0, 0, 0, 0);
	EXPECT_NE(FindLine(*high, 1010, -310, 1010, -270), nullptr);
}

TEST_F(CurveChainFixture, VerticalChainUnderTheSwitchKeepsItsStation)
{
	for (int bOn : {0, 1})
	{
		CutLineGuard cut(bOn);
		auto dim = Engine("RIGHT");
		dim->DimBaseCurvePoint(300, 0, 0);
		dim->DimCurveMoveTo(20000, 0, -1, 0, "", 0, 0, 0, 0);
		dim->DimCurveLineTo(20000, 1000, "A", "", -1, 0, 0, 0, 0, 0);
		EXPECT_NE(FindLine(*dim, 20300, 0, 20300, -1000), nullptr) << bOn;
		const double dFrom = bOn ? 20300 - 80 : 20000 + 20;
		EXPECT_NE(FindLine(*dim, dFrom, -1000, 20300, -1000), nullptr) << bOn;
	}
}

TEST_F(CurveChainFixture, CircularAlignmentKeepsTheOffset)
{
	CutLineGuard cut(0);
	// BP (0, 0), IP (100 m, 0) with R 50 m turning 60 degrees left.
	const double R = 50000.0;
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->NewDocument();
	pLine->SetXyBp(CDPoint(0, 0));
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(100000, 0));
	pLine->SetRadiusIp(0, R);
	pLine->SetXyEp(CDPoint(100000, 0) + CDPoint(0.5, std::sqrt(3.0) / 2) * 100000.0);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	const double T = R * std::tan(M_PI / 6);
	const CDPoint centre(100000 - T, R);
	for (double dOff : {500.0, -500.0})
	{
		CDavaro dom;
		SetDimTestStyle(dom);
		CDimDavaroEx dim(Bridge(), &dom);
		dim.SetDirection("TOP");
		dim.DimBaseCurvePoint(0, dOff, 0);
		dim.DimCurveMoveTo(80000, 0, -1, 0, "", 0, 0, 0, 0);
		dim.DimCurveLineTo(30000, 0, "A", "", -1, 0, 0, 0, 0, 0);
		// A right offset lies outside this left turn.
		const double rWant = R + dOff;
		long nChords = 0;
		for (CObLine* p : ObjectsOf<CObLine>(dim, ETT_LINE))
		{
			const double d1 = (CDPoint(p->m_SttPoint.x, p->m_SttPoint.y) - centre).GetLength();
			const double d2 = (CDPoint(p->m_EndPoint.x, p->m_EndPoint.y) - centre).GetLength();
			if (std::fabs(d1 - d2) > 1.0)
				continue;  // an extension line, across the curve
			++nChords;
			EXPECT_NEAR(d1, rWant, 0.01);
			EXPECT_NEAR(d2, rWant, 0.01);
		}
		EXPECT_GE(nChords, 50) << "chords of at most 600 along 30 m";
	}
}

TEST_F(CurveChainFixture, VerticalChainMarksAndTextsStandOnTheStationOfTheLine)
{
	CutLineGuard cut(0);
	auto dim = Engine("RIGHT");
	dim->DimBaseCurvePoint(300, 0, 0);
	dim->DimCurveMoveTo(20000, 0, -1, 0, "", 0, 0, 0, 0);
	const CDPoint prev = dim->DimCurveLineTo(20000, 1000, "A", "B", -1, 0, 0, 0, 0, 0);
	EXPECT_EQ(prev, CDPoint(20000, 0));
	EXPECT_EQ(dim->GetDimCursor(), CDPoint(20000, 1000));
	EXPECT_NE(FindLine(*dim, 20020, 0, 20300, 0), nullptr) << "extension lines along the alignment";
	EXPECT_NE(FindLine(*dim, 20020, -1000, 20300, -1000), nullptr);
	EXPECT_NE(FindLine(*dim, 20300, 0, 20300, -1000), nullptr) << "the dimension line across";
	const auto dots = ObjectsOf<CObArc>(*dim, ETT_ARC);
	ASSERT_EQ(dots.size(), 2u);
	for (CObArc* a : dots)
		EXPECT_NEAR(a->m_Center.x, 20300, 1e-6);
	// The upper text stands before the line's station, the lower one past
	// it by a text height, both halfway across and turned to read along it.
	const CObText* a = FindText(*dim, "A");
	const CObText* b = FindText(*dim, "B");
	ASSERT_TRUE(a && b);
	EXPECT_NEAR(a->m_Pos.x, 20300 - 10, 1e-6);
	EXPECT_NEAR(a->m_Pos.y, -500, 1e-6);
	EXPECT_NEAR(b->m_Pos.x, 20300 + 10 + dim->GetTextHeight(1), 1e-6);
	EXPECT_NEAR(b->m_Pos.y, -500, 1e-6);
	EXPECT_NEAR(a->m_Style.m_dAngle, 90.0, 1e-9);
	EXPECT_NEAR(dim->GetTextAngle(), 0.0, 1e-12) << "the text angle is restored";
}

TEST_F(CurveChainFixture, TextOutsideABackwardSegmentStandsBeyondItsEnd)
{
	// A chain run towards smaller offsets (or stations) writes the text of a
	// narrow last segment past that segment's end, not back over the chain.
	CutLineGuard cut(0);
	auto ver = Engine("RIGHT");
	ver->DimBaseCurvePoint(300, 0, 0);
	ver->DimCurveMoveTo(20000, 1000, -1, 0, "", 0, 0, 0, 0);
	ver->DimCurveLineTo(20000, -930, "A", "", -1, 0, 0, 0, 0, 0);
	ver->DimCurveLineTo(20000, -70, "70", "", -1, 0, 1, 1, 0.0, 0);
	const CObText* t = FindText(*ver, "70");
	ASSERT_NE(t, nullptr);
	// Plan y is minus the offset: beyond offset 0 means y > 0.
	EXPECT_GT(t->m_Pos.y, 0.0);
	// The dimension line runs on past the end, under the text.
	EXPECT_NE(FindLine(*ver, 20300, -70, 20300, 2 * ver->GetTextWidth("70", 0)), nullptr);

	auto hor = Engine("TOP");
	hor->DimBaseCurvePoint(0, 500, 0);
	hor->DimCurveMoveTo(3000, 0, -1, 0, "", 0, 0, 0, 0);
	hor->DimCurveLineTo(-1000, 0, "B", "", -1, 0, 0, 0, 0, 0);
	hor->DimCurveLineTo(-100, 0, "C", "", -1, 0, 0, 1, 300, 0);
	EXPECT_NEAR(hor->GetDimCursor().x, 2000 - 100 - 300, 1e-6);
	const CObText* c = FindText(*hor, "C");
	ASSERT_NE(c, nullptr);
	EXPECT_LT(c->m_Pos.x, 1900.0);
}

TEST_F(CurveChainFixture, HorizontalMoveToWithLeadInTextAndMark)
{
	CutLineGuard cut(0);
	auto dim = Engine("TOP");
	dim->DimBaseCurvePoint(0, 500, 0);
	const double W = dim->GetTextWidth("AB", 0);
	// bMark: an end mark on the line in place of the extension line.
	dim->DimCurveMoveTo(1000, 0, -1, 0, "AB", 0, 1, 0, 0);
	EXPECT_NE(FindLine(*dim, 1000 - W, -500, 1000, -500), nullptr) << "the lead-in runs back by the text width";
	EXPECT_EQ(ObjectsOf<CObLine>(*dim, ETT_LINE).size(), 1u) << "no extension line with the mark";
	const auto dots = ObjectsOf<CObArc>(*dim, ETT_ARC);
	ASSERT_EQ(dots.size(), 1u);
	EXPECT_NEAR(dots[0]->m_Center.x, 1000, 1e-6);
	EXPECT_NEAR(dots[0]->m_Center.y, -500, 1e-6);
	const CObText* t = FindText(*dim, "AB");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, 1000 - W / 2, 1e-6);
	EXPECT_NEAR(t->m_Pos.y, -490, 1e-6);
	EXPECT_EQ(dim->GetDimCursor(), CDPoint(1000, 0));
}

// A text written into its segment stands centred on the segment's middle, so
// a long one (the width row of a TU plan, "8@182.5=1,460" beside a 70) keeps
// within it, whatever drawing the chain was made from.
TEST_F(CurveChainFixture, TextsInASegmentStandCentredWithinIt)
{
	CutLineGuard cut(0);
	const CString sLong = "8@182.5=1,460";
	// The text's extent along the chain (plan x for "TOP", plan y for "RIGHT").
	auto along = [](const CObText* t, bool bX) {
		CDPoint box[4];
		t->GetBox(box);
		double lo = 1e300, hi = -1e300;
		for (const CDPoint& p : box)
		{
			lo = std::min(lo, bX ? p.x : p.y);
			hi = std::max(hi, bX ? p.x : p.y);
		}
		return std::make_pair(lo, hi);
	};
	CDavaro plain;  // a drawing with the container's own text settings
	SetDimTestStyle(plain);

	CDimDavaroEx hor(Bridge(), &plain);
	hor.SetDirection("TOP");
	hor.DimBaseCurvePoint(0, 500, 0);
	hor.DimCurveMoveTo(1000, 0, -1, 0, "", 0, 0, 0, 0);
	hor.DimCurveLineTo(70, 0, "70", "", -1, 0, 0, 0, 0, 0);
	const double W = hor.GetTextWidth(sLong, 0);
	hor.DimCurveLineTo(W + 100, 0, sLong, "70", -1, 0, 0, 0, 0, 0);
	for (const CString& s : {sLong, CString("70")})
	{
		const CObText* t = nullptr;
		for (CObText* p : ObjectsOf<CObText>(hor, ETT_TEXT))
			if (p->m_sText == s && p->m_Pos.x > 1070)
				t = p;
		ASSERT_NE(t, nullptr) << (LPCTSTR)s;
		const auto [lo, hi] = along(t, true);
		EXPECT_NEAR((lo + hi) / 2, 1070 + (W + 100) / 2, 1e-6) << (LPCTSTR)s;
		EXPECT_GE(lo, 1070.0) << (LPCTSTR)s;
		EXPECT_LE(hi, 1070 + W + 100) << (LPCTSTR)s;
	}

	// Across the binding concrete: 70, the bars, 70 from the larger offset.
	CDimDavaroEx ver(Bridge(), &plain);
	ver.SetDirection("RIGHT");
	ver.DimBaseCurvePoint(300, 0, 0);
	const long nAlign = ver.GetTextAlignHorz();
	ver.DimCurveMoveTo(20000, 800, -1, 0, "", 0, 0, 0, 0);
	ver.DimCurveLineTo(20000, -70, "", "", -1, 0, 1, 1, 0.0, 0);
	ver.DimCurveLineTo(20000, -1460, sLong, "", -1, 0, 0, 0, 0.0, 0);
	const CObText* t = FindText(ver, sLong);
	ASSERT_NE(t, nullptr);
	// Plan y is minus the offset: the segment runs from y -730 to y 730.
	const auto [lo, hi] = along(t, false);
	EXPECT_NEAR((lo + hi) / 2, 0.0, 1e-6);
	EXPECT_GE(lo, -730.0);
	EXPECT_LE(hi, 730.0);
	EXPECT_EQ(ver.GetTextAlignHorz(), nAlign) << "the chain leaves the alignment as it found it";
}

// A girder index outside the bridge's girders measures along the bridge's
// reference girder, on a curve too, where the station reached past an
// outside text is found along the parallel.
TEST_F(CurveChainFixture, GirderOutsideTheRangeMeasuresOnTheReferenceGirder)
{
	CutLineGuard cut(0);
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->NewDocument();
	pLine->SetXyBp(CDPoint(0, 0));
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(100000, 0));
	pLine->SetRadiusIp(0, 50000.0);
	pLine->SetXyEp(CDPoint(100000, 0) + CDPoint(0.5, std::sqrt(3.0) / 2) * 100000.0);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	const long nGirders = Bridge()->GetGirdersu();
	ASSERT_GT(nGirders, 0);
	auto cursorAfterOutsideText = [&](long nGirder) {
		CDavaro dom;
		SetDimTestStyle(dom);
		CDimDavaroEx dim(Bridge(), &dom);
		dim.SetDirection("TOP");
		dim.DimBaseCurvePoint(0, 2000, 0);
		dim.DimCurveMoveTo(80000, 0, nGirder, 0, "", 0, 0, 0, 0);
		dim.DimCurveLineTo(1000, 0, "A", "", nGirder, 0, 0, 1, 3000, 0);
		return dim.GetDimCursor();
	};
	const CDPoint ref = cursorAfterOutsideText(-1);
	for (long nOutside : {nGirders, nGirders + 5, -7L})
	{
		const CDPoint p = cursorAfterOutsideText(nOutside);
		EXPECT_DOUBLE_EQ(p.x, ref.x) << nOutside;
		EXPECT_DOUBLE_EQ(p.y, ref.y) << nOutside;
	}
	EXPECT_GT(ref.x, 81000.0 + 3000.0 * 0.9) << "past the text, measured along the parallel";
}
