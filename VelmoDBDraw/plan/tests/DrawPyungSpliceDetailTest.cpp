// The splice detail figure: its dimension chains in both forms, the girder
// plates between the break lines and the preview's two figures; written to
// DXF with the key plan's bands.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

using namespace velmo_test;

namespace
{
// Works on one splice, the one at station 34,000 of girder 1, with bolt values fixed in SetUp. The
// expected texts and lengths in the tests below follow from those values, so changing one there
// means recomputing them.
class DrawPyungSpliceDetailTest : public CPlanMemberFixture
{
protected:
	// The base fixture goes first because BxAt searches its girders. A failed ASSERT here keeps
	// the test body from running, so the tests use m_pBx without checking it again.
	void SetUp() override
	{
		CPlanMemberFixture::SetUp();
		m_pBx = BxAt(1, 34000.0);
		ASSERT_NE(m_pBx, nullptr);
		CPlateSplice* p = m_pBx->GetSplice();
		ASSERT_NE(p, nullptr);
		p->uA = 40.0;
		p->uB = 3;
		p->uC = 75.0;
		p->uC1 = 100.0;
		p->uE = 2;
		p->uF = 80.0;
		p->uW = 180.0;
	}
	// Collects single-line and multi-line texts alike, so a count doesn't depend on which kind a
	// label is drawn as.
	static std::vector<std::string> Texts(const CDavaro& dom)
	{
		std::vector<std::string> t;
		for (const EntityRow& r : ListEntities(dom))
			if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
				t.push_back(r.sText);
		return t;
	}
	// Compares whole strings: "10" does not count "100", and "40" does not count "400".
	static long Count(const std::vector<std::string>& v, const std::string& s)
	{
		return static_cast<long>(std::count(v.begin(), v.end(), s));
	}
	CPlateBasicIndex* m_pBx = nullptr;
};
}  // namespace

TEST_F(DrawPyungSpliceDetailTest, ChainsInBothForms)
{
	struct Case
	{
		int bNumeric;
		std::vector<std::pair<std::string, long>> texts;
		// Texts that must not occur at all. In the numeric form these include the totals 160 = 2 x
		// 80 and 225 = 3 x 75, since a group is to show its pattern instead.
		std::vector<std::string> absent;
	};
	// Across the 400 flange the numeric texts add up twice: 10 + 160 + 60 + 160 + 10, and 180 + 40
	// + 180. That second 40 is computed, not uA, so "40" is expected twice in numbers but only
	// once in letters, where uA takes the other place.
	const Case cases[] = {
	    {1,
	     // The bolt groups carry their pattern alone, under the line.
	     {{"10", 2}, {"2@80", 2}, {"60", 1}, {"400", 1}, {"40", 2}, {"3@75", 1}, {"100", 1}, {"180", 2}},
	     {"uT", "uA", "uE@uF", "160", "225"}},
	    {0,
	     {{"10", 2}, {"uE@uF", 2}, {"60", 1}, {"400", 1}, {"uA", 1}, {"uB@uC", 1}, {"uC1", 1}, {"uW", 2}, {"40", 1},
	      {"uT", 1}},
	     {"2@80", "3@75"}},
	};
	for (const Case& c : cases)
	{
		CVelmoDrawPyung draw(DM());
		// A new drawing for each form, otherwise the second form's counts would include the
		// first's texts.
		CDavaro dom;
		draw.DimUpperSplice(&dom, m_pBx, c.bNumeric, 0);
		const auto t = Texts(dom);
		for (const auto& [s, n] : c.texts)
			EXPECT_EQ(Count(t, s), n) << c.bNumeric << " " << s;
		for (const std::string& s : c.absent)
			EXPECT_EQ(Count(t, s), 0) << c.bNumeric << " " << s;
	}
	CVelmoDrawPyung draw(DM());
	CDavaro simple;
	draw.DimUpperSplice(&simple, m_pBx, 0, 1);
	const auto t = Texts(simple);
	EXPECT_EQ(Count(t, "L"), 1);
	EXPECT_EQ(Count(t, "W"), 1);
	// The total makes any text besides L and W fail, without listing the unwanted ones.
	EXPECT_EQ(t.size(), 2u);
}

TEST_F(DrawPyungSpliceDetailTest, NumericChainsWriteAFifthOfTheDimensionScale)
{
	// The chains stand at dimension scale 20; the numeric form writes its
	// texts 0.2 x 20 high on paper, so 0.2 x 20 x 20 in the figure, like the
	// numeric web splice chains.  The letter form keeps the drawing's height.
	CVelmoDrawPyung draw(DM());
	CDavaro numeric;
	draw.DimUpperSplice(&numeric, m_pBx, 1, 0);
	CDavaro letters;
	// Read before anything is drawn, so the expected height comes from the untouched drawing.
	const double dLetters = letters.GetTextHeight(FALSE) * 20.0;
	draw.DimUpperSplice(&letters, m_pBx, 0, 0);
	long nNumeric = 0, nLetters = 0;
	// The tuples carry pointers to the counters, so the increments reach nNumeric and nLetters
	// although the tuples themselves are temporary.
	for (const auto& [pDom, sText, dWant, pCount] :
	     {std::tuple{&numeric, "2@80", 80.0, &nNumeric}, std::tuple{&letters, "uE@uF", dLetters, &nLetters}})
		for (const auto& p : pDom->GetEttList())
			if (p->GetEttKind() == ETT_TEXT)
			{
				const auto* t = static_cast<const CObText*>(p.get());
				if (t->m_sText == sText)
				{
					EXPECT_NEAR(t->m_Style.m_dHeight, dWant, 1e-9) << sText;
					++*pCount;
				}
			}
	// The height check runs only on matching texts; these counts make the test fail if none were
	// found.
	EXPECT_EQ(nNumeric, 2);
	EXPECT_EQ(nLetters, 2);
}

TEST_F(DrawPyungSpliceDetailTest, GirderPlatesStayBetweenTheBreakLines)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	dom.SetScaleDim(20.0);
	draw.DrawGirderForSplice(&dom, m_pBx, TRUE, FALSE);
	// 630 equals 2 x (40 + 3 x 75) + 100 from SetUp, and 10 x 20 uses the scale set above, so X =
	// (200 + 630) / 2 = 415. Another scale moves the break lines.
	const double X = (10.0 * 20.0 + 630.0) / 2.0;
	long nEdges = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
	{
		// Only horizontal lines are measured; sloping and upright ones are passed over.
		if (std::fabs(r.pts[0].y - r.pts[1].y) > 1e-9)
			continue;
		EXPECT_LE(std::max(std::fabs(r.pts[0].x), std::fabs(r.pts[1].x)), X + 1e-6);
		// Equal widths: straight edges from end to end at 0 and -400.
		if (std::fabs(std::fabs(r.pts[0].x - r.pts[1].x) - 2.0 * X) < 1e-6 &&
		    (std::fabs(r.pts[0].y) < 1e-9 || std::fabs(r.pts[0].y + 400.0) < 1e-9))
			++nEdges;
	}
	EXPECT_EQ(nEdges, 2);
}

TEST_F(DrawPyungSpliceDetailTest, WebLinesCollapseWithoutAFollowingWebPlate)
{
	// The splice at 34,000 has web plates on both sides: the faces stand at
	// +-6 around the flange's middle (-200); the last splice Bx of another
	// girder's range is not needed, the figure reads the Bx's own records.
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	dom.SetScaleDim(20.0);
	draw.DrawGirderForSplice(&dom, m_pBx, TRUE, FALSE);
	// Counts horizontal lines at y -194 or -206, the two web faces.
	long nFaces = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
		if (std::fabs(r.pts[0].y - r.pts[1].y) < 1e-9 && std::fabs(std::fabs(r.pts[0].y + 200.0) - 6.0) < 1e-9)
			++nFaces;
	EXPECT_EQ(nFaces, 4);
}

// A splice whose web link points past the girder's web records has no
// following web plate: both web faces then lie on the flange's middle.
TEST_F(DrawPyungSpliceDetailTest, WebLinesOnTheMiddleWithoutAFollowingWebRecord)
{
	CPlateBxObjArray* pWebs = m_pBx->GetGirder()->GetLKArr(2);
	ASSERT_NE(pWebs, nullptr);
	// The record count is one past the last valid index, so the link finds no web record. The next
	// line confirms this before the figure is drawn.
	m_pBx->SetObjLinkSeq(2, static_cast<long>(pWebs->GetSize()));
	ASSERT_EQ(m_pBx->GetFactChain(2, TRUE), nullptr);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	dom.SetScaleDim(20.0);
	draw.DrawGirderForSplice(&dom, m_pBx, TRUE, FALSE);
	const double X = (10.0 * 20.0 + 630.0) / 2.0;
	long nOnMiddle = 0, nFaces = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
	{
		if (std::fabs(r.pts[0].y - r.pts[1].y) > 1e-9)
			continue;
		const double lo = std::min(r.pts[0].x, r.pts[1].x), hi = std::max(r.pts[0].x, r.pts[1].x);
		// True for a line covering exactly one half of the figure, -415 to 0 or 0 to 415. Sorting
		// into lo and hi makes the drawing direction irrelevant.
		const bool bHalf = (std::fabs(lo + X) < 1e-6 && std::fabs(hi) < 1e-9) ||
		                   (std::fabs(lo) < 1e-9 && std::fabs(hi - X) < 1e-6);
		nOnMiddle += bHalf && std::fabs(r.pts[0].y + 200.0) < 1e-9;
		nFaces += std::fabs(std::fabs(r.pts[0].y + 200.0) - 6.0) < 1e-9;
	}
	// Two faces in two halves each: they coincide on the middle but remain four separate lines.
	EXPECT_EQ(nOnMiddle, 4);
	EXPECT_EQ(nFaces, 0);
}

TEST_F(DrawPyungSpliceDetailTest, PreviewPutsTheLowerFigureBelow)
{
	CVelmoDrawPyung draw(DM());
	CDavaro upper;
	upper.SetScaleDim(20.0);
	draw.DrawUpperFlangeSplice(&upper, m_pBx, 0.0, 0.0, TRUE, 0, 0, TRUE);
	upper.SetCalcExtRect();
	const CDRect r = upper.GetExtRect();
	// The absolute value makes the height independent of which way the rectangle's y runs.
	const double H = std::fabs(r.bottom - r.top);
	ASSERT_GT(H, 0.0);
	CDavaro dom;
	draw.DrawInputDetSplicePyung(&dom, 1, 0);
	// If the upper caption is missing, yUpper stays 0 and fails against 160.
	double yUpper = 0.0, yLower = 0.0;
	for (const EntityRow& t : RowsOfKind(ListEntities(dom), ETT_TEXT))
	{
		if (t.sText == "상부 플랜지")
			yUpper = t.pts[0].y;
		if (t.sText == "하부 플랜지")
			yLower = t.pts[0].y;
	}
	EXPECT_NEAR(yUpper, 160.0, 1e-6);
	EXPECT_NEAR(yLower, 160.0 - H - 100.0, 1e-6);
	// dy 0 asks for the fixed gap; the simple form does not move.
	CDavaro fixed, simple;
	fixed.SetScaleDim(20.0);
	draw.DrawLowerFlangeSplice(&fixed, m_pBx, 0.0, 0.0, TRUE, 0, 0, FALSE);
	simple.SetScaleDim(20.0);
	draw.DrawLowerFlangeSplice(&simple, m_pBx, 0.0, 500.0, TRUE, 0, 1, FALSE);
	for (const auto& [pDom, y] : {std::pair<CDavaro*, double>{&fixed, 160.0 - 1300.0}, {&simple, 160.0}})
		for (const EntityRow& t : RowsOfKind(ListEntities(*pDom), ETT_TEXT))
			if (t.sText == "하부 플랜지")
			{
				EXPECT_NEAR(t.pts[0].y, y, 1e-6);
			}
}

TEST_F(DrawPyungSpliceDetailTest, NothingWithoutASplice)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawUpperFlangeSplice(&dom, BxAt(1, 25000.0), 0.0, 0.0, TRUE, 1, 0, TRUE);
	draw.DrawLowerFlangeSplice(&dom, BxAt(1, 25000.0), 0.0, 0.0, TRUE, 1, 0, TRUE);
	draw.DrawGirderForSplice(&dom, BxAt(1, 25000.0), TRUE, FALSE);
	EXPECT_TRUE(dom.GetEttList().empty());
}

namespace
{
// Counts entities by layer, whatever their kind. A filled arc counts twice, so one filled disc
// equals an outline and a separate fill on the same layer.
std::map<std::string, long> DetailLayerCounts(const CDavaro& dom)
{
	std::map<std::string, long> n;
	for (const auto& p : dom.GetEttList())
	{
		++n[p->GetsLayer().GetString()];
		if (p->GetEttKind() == ETT_ARC && static_cast<const CObArc*>(p.get())->m_bFill)
			++n[p->GetsLayer().GetString()];
	}
	return n;
}

// Sorted so that entity order doesn't matter; repeated texts stay, so losing one of two equal
// labels still shows.
std::vector<std::string> DetailSortedTexts(const CDavaro& dom)
{
	std::vector<std::string> t;
	for (const EntityRow& r : ListEntities(dom))
		if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
			t.push_back(r.sText);
	std::sort(t.begin(), t.end());
	return t;
}
}  // namespace

TEST_F(DrawPyungSpliceDetailTest, KeyPlanAndSpliceDetailSurviveDxf)
{
	CVelmoDrawPyung draw(DM());
	CDavaro key, detail;
	draw.AddKeyPlan(&key, BxAt(0, 25000.0), BxAt(0, 40000.0), 100.0, 1, 1, 1, 1, 0, 1, 1, -1, -1, 0, 0, "START", "END",
	                0, -1.0);
	// The bands go into the same drawing as the key plan, so one file covers both.
	draw.DrawHatchInRect(&key, BxAt(2, 60000.0), BxAt(2, 80000.0), TRUE);
	draw.DrawHatchInRectOnSlab(&key, BxAt(0, 80000.0), BxAt(0, 95000.0));
	draw.DrawInputDetSplicePyung(&detail, 1, 0);
	const ScratchDir dir("plan-sheet-detail-dxf");
	for (const auto& [pDom, name] : {std::pair<CDavaro*, const char*>{&key, "key.dxf"}, {&detail, "splice.dxf"}})
	{
		const std::string path = dir.File(name);
		ASSERT_TRUE(pDom->DxfOut(path.c_str())) << static_cast<LPCTSTR>(pDom->GetLastError());
		CDavaro back;
		ASSERT_EQ(back.DxfIn(path.c_str()), 1) << static_cast<LPCTSTR>(back.GetLastError());
		EXPECT_EQ(DetailLayerCounts(back), DetailLayerCounts(*pDom)) << name;
		EXPECT_EQ(DetailSortedTexts(back), DetailSortedTexts(*pDom)) << name;
		const EzdxfAuditResult audit = RunEzdxfAudit(path);
		// GTEST_SKIP leaves the test at once, so it stands after this file's round-trip
		// comparisons.
		if (!audit.bAvailable)
			GTEST_SKIP() << "no python3-ezdxf";
		EXPECT_TRUE(audit.Clean()) << name << "\n" << audit.sOutput;
	}
}
