// The sheet details on bridges of one and two girders: the key plan's
// marks, the view mark, the section dimension sets and the report's
// bracing figure of the first and the last bay.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace velmo_test;

namespace
{
class DrawPyungNarrowBridgeTest : public CPlanMemberFixture
{
protected:
	// Keeps the first nGirders girders of the fixture.
	void KeepGirders(long nGirders)
	{
		Bridge()->MakeGirder(nGirders);
		for (long g = 0; g < nGirders; ++g)
		{
			Girder(g)->SetPOSAndEachPointer();
			Girder(g)->SetBxPosMatchCross();
		}
	}
	static std::vector<std::string> TextsOf(const CDavaro& dom)
	{
		std::vector<std::string> t;
		for (const EntityRow& r : ListEntities(dom))
			if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
				t.push_back(r.sText);
		return t;
	}
	static long CountOf(const std::vector<std::string>& v, const std::string& s)
	{
		return static_cast<long>(std::count(v.begin(), v.end(), s));
	}
	CPlateBasicIndex* CrossRow(long nG, double dSta)
	{
		CPlateBxFinder f(Girder(nG));
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
			if (std::fabs(p->GetStation() - dSta) < 1.0)
				return p;
		return nullptr;
	}
	std::vector<std::string> KeyPlanTexts()
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.AddKeyPlan(&dom, BxAt(0, 25000.0), BxAt(0, 40000.0), 100.0, 0, 1, 1, 0, 0, 0, 0, -1, -1, 0, 0, "", "", 0,
		                -1.0);
		return TextsOf(dom);
	}
};
}  // namespace

// On one girder the splice marks (of girder 0) and the support marks (of
// the last girder) both stand on that girder: the same marks as on four.
TEST_F(DrawPyungNarrowBridgeTest, OneGirderKeyPlanWritesSpliceAndSupportMarks)
{
	std::vector<std::string> marks;
	{
		CPlateBxFinder f(Girder(0));
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_SPLICE); p; p = f.GetBxNext())
			if (p->GetSplice() != nullptr)
				marks.push_back(p->GetMarkString().GetString());
	}
	ASSERT_FALSE(marks.empty());
	const auto four = KeyPlanTexts();
	KeepGirders(1);
	ASSERT_EQ(Bridge()->GetGirdersu(), 1);
	const auto one = KeyPlanTexts();
	for (const std::string& m : marks)
		EXPECT_EQ(CountOf(one, m), CountOf(four, m)) << m;
	for (long j = 0; j <= Bridge()->m_nQtyJigan; ++j)
	{
		const std::string sName = Bridge()->m_strJijumName[j].GetString();
		if (sName.empty())
			continue;
		EXPECT_GE(CountOf(one, sName), 1) << sName;
		EXPECT_EQ(CountOf(one, sName), CountOf(four, sName)) << sName;
	}
}

TEST_F(DrawPyungNarrowBridgeTest, OneGirderViewMarkUsesGirderZero)
{
	KeepGirders(1);
	for (BOOL bKorean : {FALSE, TRUE})
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawTopBottomViewMark(&dom, BxAt(0, 25000.0), BxAt(0, 60000.0), bKorean);
		const auto t = TextsOf(dom);
		EXPECT_EQ(CountOf(t, bKorean ? " 상 부" : "  TOP VIEW"), 1);
		EXPECT_EQ(CountOf(t, bKorean ? "하 부 " : "BOTTOM VIEW"), 1);
	}
}

// One girder: one flange width below, no panels, and the cross-beam set's
// overall dimension over the zero width between the first and last girder.
TEST_F(DrawPyungNarrowBridgeTest, OneGirderSectionDimensionSets)
{
	KeepGirders(1);
	CPlateBasicIndex* pCross = CrossRow(0, 40000.0);
	CPlateBasicIndex* pVBracing = CrossRow(0, kPlanVBracingSta);
	ASSERT_NE(pCross, nullptr);
	ASSERT_NE(pVBracing, nullptr);
	CVelmoDrawPyung draw(DM());
	CDavaro cross, vbracing;
	draw.DrawCRBeamDimAllDanmyun(&cross, pCross, 1);
	draw.DrawVBracingBeamDimAllDanmyun(&vbracing, pVBracing, 1);
	const auto tc = TextsOf(cross);
	const auto tv = TextsOf(vbracing);
	EXPECT_EQ(CountOf(tc, "400"), 1) << "the bottom row";
	EXPECT_GE(CountOf(tc, "0"), 1) << "the overall dimension over 0";
	EXPECT_EQ(tv, std::vector<std::string>{"400"}) << "the bottom row and no panels";
}

// On two girders the first bay is the last: bFirstBay 0 draws the bay of
// bFirstBay 1, with the same area, texts and hatches.
TEST_F(DrawPyungNarrowBridgeTest, TwoGirdersFirstAndLastBayAreOne)
{
	KeepGirders(2);
	ASSERT_EQ(Bridge()->GetGirdersu(), 2);
	for (long nPanel : {0L, 1L, 2L})
	{
		CVelmoDrawPyung draw(DM());
		CDavaro first, last;
		const double dFirst = draw.DrawHBracingCalcForXL(&first, nPanel, 1);
		const double dLast = draw.DrawHBracingCalcForXL(&last, nPanel, 0);
		EXPECT_EQ(dFirst, dLast) << nPanel;
		auto tf = TextsOf(first), tl = TextsOf(last);
		std::sort(tf.begin(), tf.end());
		std::sort(tl.begin(), tl.end());
		EXPECT_EQ(tf, tl) << nPanel;
		EXPECT_EQ(RowsOfKind(ListEntities(first), ETT_HATCH).size(), RowsOfKind(ListEntities(last), ETT_HATCH).size())
		    << nPanel;
	}
}
