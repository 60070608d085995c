// Fillet-weld marks of the girder detail elevation.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"

#include <gtest/gtest.h>

using namespace section_test;

namespace
{
struct JongWeldTest : ::testing::Test
{
	CDataManage dm;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pStt = nullptr;
	CPlateBasicIndex* pEnd = nullptr;
	void SetUp() override
	{
		velmo_test::MakePlanMemberBridge(dm);
		pGir = dm.GetBridge()->GetGirder(1);
		CPlateBxFinder finder(pGir);
		pStt = finder.GetBxFirst(BX_STT_GIRDER);
		pEnd = finder.GetBxLast(BX_END_GIRDER);
	}
};
}  // namespace

TEST_F(JongWeldTest, AttachedMembersAreMarkedOnceEachAwayFromSplices)
{
	CVelmoDrawJong draw(&dm);
	CDavaro all;
	draw.AddWeldJongCrossBeam(&all, pStt, pEnd, 0.0);
	ASSERT_FALSE(all.GetEttList().empty());
	// The three marks as drawn one by one at the first cross member, support
	// stiffener and jack-up stiffener (none of them within 1,000 of a splice).
	CPlateBxFinder f(pGir);
	CPlateBasicIndex* pCross = f.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pJs = CPlateBxFinder(pGir).GetBxFirst(BX_JIJUMSTIFF);
	CPlateBasicIndex* pJu = CPlateBxFinder(pGir).GetBxFirst(BX_JACKUP);
	for (CPlateBasicIndex* p : {pCross, pJs, pJu})
		ASSERT_GT(std::fabs(p->GetStation() - 34000.0), 1000.0);
	CDavaro single;
	{
		CVelmoSymbolDom sym(&single, &dm);
		const auto mark = [&](CPlateBasicIndex* p, long k) {
			sym.DrawWeldMark(CDPoint(0, 0), k, 2, p, -1.0, 6.0, 0.0, 1, 1, 0.0, 1, "", 1, 0, 0, 1, -99);
		};
		mark(pCross, 5);
		mark(pJs, 6);
		mark(pJu, 135);
		single << sym;
	}
	EXPECT_EQ(all.GetEttList().size(), single.GetEttList().size());
	// A range holding only a splice and its neighbourhood gets nothing.
	CDavaro near;
	CPlateBasicIndex* pSp = CPlateBxFinder(pGir).GetBxFirst(BX_SPLICE);
	draw.AddWeldJongCrossBeam(&near, pSp, pSp, 0.0);
	EXPECT_TRUE(near.GetEttList().empty());
}

TEST_F(JongWeldTest, FlangeWeldsAreMarkedPerSegment)
{
	CVelmoDrawJong draw(&dm);
	CDavaro once, every;
	draw.AddWeldJong(&once, pStt, pEnd, 0.0, FALSE, TRUE);
	draw.AddWeldJong(&every, pStt, pEnd, 0.0, FALSE, FALSE);
	EXPECT_FALSE(once.GetEttList().empty());
	EXPECT_GT(every.GetEttList().size(), once.GetEttList().size());
	draw.AddWeldJong(nullptr, pStt, pEnd, 0.0, FALSE, FALSE);
}

TEST_F(JongWeldTest, ButtWeldsAreLetteredOnAndShowTheSlopeOfAThicknessChange)
{
	CVelmoDrawJong draw(&dm);
	char c = 'A';
	CDavaro dom;
	draw.AddWeldJongFlange(&dom, pStt, pEnd, 0.0, 0, c, 1, 1, TRUE);
	EXPECT_EQ(c, 'C') << "two upper-flange changes";
	draw.AddWeldSplicePos(&dom, pStt, pEnd, 0.0, c, 1, 1, TRUE);
	EXPECT_EQ(c, 'F') << "the welded splice's web, upper and lower flange";
	const auto t = Texts(dom);
	for (const char* s : {"\"A\"", "\"B\"", "\"C\"", "\"D\"", "\"E\""})
		EXPECT_TRUE(Has(t, s)) << s;
	EXPECT_FALSE(Has(t, "1 : 5.0")) << "equal thicknesses: no slope text";
	// A thicker middle plate: the slope texts appear.
	static_cast<CPlateFactChain*>(pGir->m_FactChainArr[0].GetAt(1))->m_dThick = 30.0;
	CDavaro thick;
	char d = 'A';
	draw.AddWeldJongFlange(&thick, pStt, pEnd, 0.0, 0, d, 1, 1, FALSE);
	EXPECT_EQ(d, 'A') << "no letters asked";
	const auto tt = Texts(thick);
	EXPECT_EQ(std::count(tt.begin(), tt.end(), CString("1 : 5.0")), 2);
}
