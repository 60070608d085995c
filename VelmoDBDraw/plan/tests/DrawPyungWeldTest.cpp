// Weld marks on the girder plan: where the web-to-flange mark stands near a
// field splice, one mark per kind, and which joints get one.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungWeldTest : public CPlanMemberFixture
{
};

// Each mark writes one text; its first line starts at the marked point.
std::vector<CDPoint> WeldMarkPoints(const CDavaro& dom)
{
	std::vector<CDPoint> v;
	const auto rows = ListEntities(dom);
	bool bNew = true;
	for (const EntityRow& r : rows)
	{
		if (bNew && r.nKind == ETT_LINE)
		{
			v.push_back(r.pts[0]);
			bNew = false;
		}
		if (r.nKind == ETT_TEXT)
			bNew = true;
	}
	return v;
}

size_t WeldMarkCount(const CDavaro& dom) { return RowsOfKind(ListEntities(dom), ETT_TEXT).size(); }
}  // namespace

TEST_F(DrawPyungWeldTest, WebMarkKeepsClearOfFieldSplices)
{
	// A Bx without a member at 33,500 draws the first position 500 before
	// the splice at 34,000; the splice itself is the nearest Bx of the
	// second range's segment; far from splices the mark stands at the Bx
	// nearest to 30 % of the segment (the mid-panel gusset at 17,500).
	AddFixtureBx(Girder(0), 33500.0, BX_HBRACINGGUSSET);
	struct Case
	{
		double dStt, dEnd, dMark;
	};
	const Case cases[] = {{30000.0, 40000.0, 33100.0}, {60000.0, 80000.0, 70900.0}, {15000.0, 25000.0, 17500.0}};
	for (const Case& c : cases)
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.AddWeldPyung(&dom, BxAt(0, c.dStt), BxAt(0, c.dEnd), 0.0, TRUE, 0, FALSE);
		const auto pts = WeldMarkPoints(dom);
		ASSERT_EQ(pts.size(), 1u) << c.dStt;
		EXPECT_NEAR(pts[0].x, c.dMark, 1e-6) << c.dStt;
		EXPECT_NEAR(pts[0].y, 4500.0 - kPlanWebThick / 2.0, 1e-6) << "on the web face";
	}
}

TEST_F(DrawPyungWeldTest, WebMarkOncePerSegmentOrOnlyTheFirst)
{
	CVelmoDrawPyung draw(DM());
	CDavaro all, first;
	draw.AddWeldPyung(&all, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), 0.0, TRUE, 0, FALSE);
	draw.AddWeldPyung(&first, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), 0.0, TRUE, 0, TRUE);
	// Three upper-flange plates between the girder ends.
	const auto pts = WeldMarkPoints(all);
	ASSERT_EQ(pts.size(), 3u);
	EXPECT_NEAR(pts[0].x, 20600.0, 1e-6) << "600 past the stiffener at 20,000";
	ASSERT_EQ(WeldMarkPoints(first).size(), 1u);
	EXPECT_NEAR(WeldMarkPoints(first)[0].x, pts[0].x, 1e-6);
}

TEST_F(DrawPyungWeldTest, StiffenerMarksFirstOfEachKindClearOfSplices)
{
	CVelmoDrawPyung draw(DM());
	CDavaro all;
	draw.AddWeldVStiffPos(&all, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), 0.0, TRUE, 0);
	const size_t n = WeldMarkCount(all);
	EXPECT_GE(n, 1u);
	EXPECT_LE(n, 3u) << "at most one mark of each kind";
	// A range whose stiffeners all lie within 1,000 of the splice at
	// 70,000 gets no mark.
	AddFixtureBx(Girder(0), 69500.0, BX_JIJUMSTIFF);
	CDavaro nearSplice;
	draw.AddWeldVStiffPos(&nearSplice, BxAt(0, 69500.0), BxAt(0, 70500.0), 0.0, TRUE, 0);
	EXPECT_EQ(WeldMarkCount(nearSplice), 0u);
}

TEST_F(DrawPyungWeldTest, OnlyWeldedJointsGetAJointMark)
{
	CVelmoDrawPyung draw(DM());
	CDavaro bolted, welded;
	draw.AddWeldSplicePos(&bolted, BxAt(0, 25000.0), BxAt(0, 80000.0), 0.0, TRUE, 1, 0);
	draw.AddWeldSplicePos(&welded, BxAt(0, 80000.0), FirstBx(0, BX_END_GIRDER), 0.0, TRUE, 1, 0);
	EXPECT_EQ(WeldMarkCount(bolted), 0u);
	EXPECT_EQ(WeldMarkCount(welded), 1u);
}

TEST_F(DrawPyungWeldTest, FlangeMarksAtPlateChanges)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.AddWeldPyungFlange(&dom, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), 0.0, TRUE, 1, 0);
	const auto pts = WeldMarkPoints(dom);
	ASSERT_EQ(pts.size(), 2u) << "the two upper-flange changes";
	EXPECT_NEAR(pts[0].x, kPlanJointWiden, 1e-6);
	EXPECT_NEAR(pts[1].x, kPlanJointNarrow, 1e-6);
	// Side 1 stands a quarter of the width on the - side (above girder 0).
	EXPECT_NEAR(pts[0].y, 4500.0 + kPlanUpperWideWidth / 4.0, 1e-6);
}

// The butt weld of a flange change between plates of one thickness is a
// square butt where the bridge's own design options allow it (no bevel up
// to a thickness difference of 2 and below 30): a data root made later with
// other options (a report run, a second document) does not change its mark.
TEST_F(DrawPyungWeldTest, FlangeMarksFollowTheirOwnBridgesWeldOptions)
{
	DM()->GetOwnGlobalOption()->SetDesignThickWeldNoCut(2.0);
	DM()->GetOwnGlobalOption()->SetDesignThickXWeldApply(30.0);
	const auto marks = [&] {
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.AddWeldPyungFlange(&dom, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), 0.0, TRUE, 1, 0);
		std::vector<long> kinds;
		for (const EntityRow& r : ListEntities(dom))
			kinds.push_back(r.nKind);
		return kinds;
	};
	const std::vector<long> own = marks();
	CDataManage newer;
	newer.GetOwnGlobalOption()->SetDesignThickWeldNoCut(0.0);
	EXPECT_EQ(marks(), own);
}

TEST_F(DrawPyungWeldTest, JackupMarkOnUpperFlangeOnlyWhenItsPlatesReachIt)
{
	// The jack-up input gives both faces the girder height; the plates'
	// vertical length (0: the faces' height) says whether they reach the
	// upper flange.  The lower flange always gets its mark.
	CPlateBasicIndex* pBx = nullptr;
	CPlateBxFinder finder(Girder(0));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_JACKUP); p && !pBx; p = finder.GetBxNext())
		if (!p->IsState(BX_JIJUMSTIFF | BX_CROSSBEAM_VBRACING) && p->GetJackupStiff() != nullptr)
			pBx = p;
	ASSERT_NE(pBx, nullptr);
	CJackupStiff* pJ = pBx->GetJackupStiff();
	const double h = Girder(0)->GetHeightGirderByStaAng(pBx->GetStation());
	ASSERT_GT(h, 500.0);
	pJ->m_vJewon[0] = pJ->m_vJewon[1] = CVector(200.0, 20.0, h);
	struct Case
	{
		double dVL;
		size_t nUpper;
	};
	const Case cases[] = {{h - 500.0, 0u}, {0.0, 1u}, {h, 1u}};
	CVelmoDrawPyung draw(DM());
	for (const Case& c : cases)
	{
		pJ->m_dVL = c.dVL;
		CDavaro upper, lower;
		draw.AddWeldVStiffPos(&upper, pBx, pBx, 0.0, TRUE, 0);
		draw.AddWeldVStiffPos(&lower, pBx, pBx, 0.0, FALSE, 0);
		EXPECT_EQ(WeldMarkCount(upper), c.nUpper) << "vertical length " << c.dVL;
		EXPECT_EQ(WeldMarkCount(lower), 1u) << "vertical length " << c.dVL;
	}
}

TEST_F(DrawPyungWeldTest, JointMarksOfAnOpenRangeRunToTheGirderEnd)
{
	CVelmoDrawPyung draw(DM());
	CDavaro open, closed;
	draw.AddWeldSplicePos(&open, BxAt(0, 80000.0), nullptr, 0.0, TRUE, 1, 0);
	draw.AddWeldSplicePos(&closed, BxAt(0, 80000.0), Girder(0)->GetBx(Girder(0)->GetPOSTail()), 0.0, TRUE, 1, 0);
	ASSERT_EQ(WeldMarkCount(open), 1u);
	ASSERT_EQ(ListEntities(open).size(), ListEntities(closed).size());
	EXPECT_NEAR(WeldMarkPoints(open)[0].x, WeldMarkPoints(closed)[0].x, 1e-9);
}
