// The field splice at detail scale: web splice plates by type and side,
// flanges with their splice plates and the joint line.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/girder/PlateSplice.h"

#include <gtest/gtest.h>

using namespace section_test;

namespace
{
// Draws one field splice at detail scale and checks which plates and lines appear and where. SetUp
// takes the splice at station 34,000 of girder 1 and gives it known plate and bolt sizes; a test
// then sets web type and moment plate thickness where it needs them and calls the CVelmoDrawJong
// methods on that Bx. Without an offset the joint stands at x = 0 and the web's top edge at y = 0.
// Entity counts, extents and exact lines are compared.
struct JongSpliceTest : ::testing::Test
{
	CDataManage dm;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pSpBx = nullptr;
	CPlateSplice* pSp = nullptr;

	void SetUp() override
	{
		velmo_test::MakePlanMemberBridge(dm);
		pGir = dm.GetBridge()->GetGirder(1);
		pSpBx = BxAt(dm, 1, 34000.0);
		// A Bx that is not marked as a splice is turned into null, so the assertion below stops
		// the test before its body runs.
		while (pSpBx != nullptr && !pSpBx->IsState(BX_SPLICE))
			pSpBx = nullptr;
		ASSERT_NE(pSpBx, nullptr);
		pSp = pSpBx->GetSplice();
		ASSERT_NE(pSp, nullptr);
		// Moment plates 10 thick, 300 high, 50 below the flange, bolts 2 x 3.
		pSp->SetmA(40.0);
		pSp->SetmB(2);
		pSp->SetmC(75.0);
		pSp->SetmC1(100.0);
		pSp->SetmD(40.0);
		pSp->SetmE(2);
		pSp->SetmF(80.0);
		pSp->SetmG(50.0);
		pSp->SetmW(300.0);
		pSp->SetsE(4);
		pSp->SetsF(80.0);
		pSp->SetsW(600.0);
		// Flange plates.
		pSp->SetuA(40.0);
		pSp->SetdA(40.0);
		pSp->SetuB(3);
		pSp->SetdB(3);
		pSp->SetuC(75.0);
		pSp->SetdC(75.0);
		pSp->SetuC1(10.0);
		pSp->SetdC1(10.0);
		pSp->SetuT(12.0);
		pSp->SetdT(14.0);
	}
	// Counts the entities that one drawing method adds to an empty drawing at offset zero. The
	// moment plate method takes one more flag and does not fit this pointer type, so it is called
	// directly.
	size_t Ents(void (CVelmoDrawJong::*fn)(CDavaro*, CPlateBasicIndex*, double, double, long, BOOL), long nSide = 0)
	{
		CVelmoDrawJong draw(&dm);
		CDavaro dom;
		(draw.*fn)(&dom, pSpBx, 0.0, 0.0, nSide, TRUE);
		return dom.GetEttList().size();
	}
};
}  // namespace

TEST_F(JongSpliceTest, ABxWithoutSpliceDrawsNothing)
{
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	CPlateBasicIndex* pOther = BxAt(dm, 1, 20000.0);
	ASSERT_NE(pOther, nullptr);
	// The Bx must exist but carry no splice, otherwise the calls below would test the wrong
	// condition. The last two calls cover a null Bx and a null drawing.
	ASSERT_EQ(pOther->GetSplice(), nullptr);
	draw.DrawWebSplice(&dom, pOther, 0, 0, 0, TRUE);
	draw.DrawWebSpliceShear(&dom, pOther, 0, 0, 0, TRUE);
	draw.DrawWebSpliceMoment(&dom, pOther, 0, 0, 0, TRUE, TRUE);
	draw.DrawFlangeLineWeb(&dom, pOther, 0, 0, TRUE);
	draw.DrawWebSplice(&dom, nullptr, 0, 0, 0, TRUE);
	draw.DrawFlangeLineWeb(nullptr, pSpBx, 0, 0, TRUE);
	EXPECT_TRUE(dom.GetEttList().empty());
}

TEST_F(JongSpliceTest, TheWebSpliceTypeChoosesThePlates)
{
	struct Case
	{
		long nType;
		double mT;
		int nMoment;  // moment plates drawn besides the shear plate
	};
	// Moment plates need both type 1 and a thickness above zero: type 1 with mT 0 falls back to
	// the shear plate alone, as do types 0 and 2.
	for (const Case& c : {Case{0, 10.0, 0}, Case{1, 10.0, 2}, Case{1, 0.0, 0}, Case{2, 10.0, 0}})
	{
		pSp->SetWebType(c.nType);
		pSp->SetmT(c.mT);
		const size_t nShear = Ents(&CVelmoDrawJong::DrawWebSpliceShear);
		CVelmoDrawJong draw(&dm);
		CDavaro up, low;
		draw.DrawWebSpliceMoment(&up, pSpBx, 0, 0, 0, TRUE, TRUE);
		draw.DrawWebSpliceMoment(&low, pSpBx, 0, 0, 0, TRUE, FALSE);
		// The upper and lower moment plates are drawn separately and added. The exact sum shows
		// that DrawWebSplice adds nothing besides these parts.
		const size_t nMoment = c.nMoment ? up.GetEttList().size() + low.GetEttList().size() : 0;
		EXPECT_GT(nShear, 4u);
		EXPECT_EQ(Ents(&CVelmoDrawJong::DrawWebSplice), nShear + nMoment) << c.nType << " " << c.mT;
	}
}

TEST_F(JongSpliceTest, OneSideKeepsOnlyItsHalfAndTheOffsetMovesTheFigure)
{
	pSp->SetWebType(1);
	pSp->SetmT(10.0);
	CVelmoDrawJong draw(&dm);
	// Side -1 keeps what lies left of the joint and side 1 what lies right of it, while side 0
	// draws both halves.
	for (long nSide : {-1L, 1L})
	{
		CDavaro dom;
		draw.DrawWebSplice(&dom, pSpBx, 0.0, 0.0, nSide, FALSE);
		dom.SetCalcExtRect();
		const CDRect r = dom.GetExtRect();
		ASSERT_FALSE(dom.GetEttList().empty());
		if (nSide < 0)
			EXPECT_LE(std::max(r.left, r.right), 1e-6);
		else
			EXPECT_GE(std::min(r.left, r.right), -1e-6);
	}
	CDavaro at0, moved;
	draw.DrawWebSplice(&at0, pSpBx, 0.0, 0.0, 0, TRUE);
	draw.DrawWebSplice(&moved, pSpBx, 1000.0, -500.0, 0, TRUE);
	at0.SetCalcExtRect();
	moved.SetCalcExtRect();
	EXPECT_NEAR(moved.GetExtRect().left - at0.GetExtRect().left, 1000.0, 1e-6);
	EXPECT_NEAR(moved.GetExtRect().top - at0.GetExtRect().top, -500.0, 1e-6);
	// Equal webs: no filler hatch.
	EXPECT_EQ(Count(at0, ETT_HATCH), 0u);
}

TEST_F(JongSpliceTest, TheFlangesCarryTheirSplicePlatesAndTheJointLineCrossesTheWhole)
{
	CVelmoDrawJong draw(&dm);
	const double H = pGir->GetHeightGirderByStaAng(34000.0, 0.0, pSpBx->GetAngle(), TRUE, FALSE);
	const double Tu = velmo_test::kPlanUpperThick, Tl = velmo_test::kPlanLowerThick;
	CDavaro dom;
	draw.DrawFlangeLineWeb(&dom, pSpBx, 0.0, 0.0, TRUE);
	const auto l = Lines(dom);
	// The joint line runs through flanges and splice plates: from Tu + 12 (uT) above the web to 14
	// (dT) below the lower flange.
	EXPECT_TRUE(HasLine(l, CDPoint(0.0, Tu + 12.0), CDPoint(0.0, -H - Tl - 14.0), 1e-6));
	// Flange lines: the upper base line Tu above the web's top edge.
	const double uh = 3 * 75.0 + 5.0 + 40.0;
	EXPECT_TRUE(HasLine(l, CDPoint(-uh, Tu), CDPoint(uh, Tu), 1e-6) ||
	            HasLine(l, CDPoint(-uh, Tu + 12.0), CDPoint(uh, Tu + 12.0), 1e-6));
	// Without flange lines and plates: the joint line alone.
	pSp->SetuT(0.0);
	pSp->SetdT(0.0);
	CDavaro bare;
	draw.DrawFlangeLineWeb(&bare, pSpBx, 0.0, 0.0, FALSE);
	ASSERT_EQ(Lines(bare).size(), 1u);
	EXPECT_TRUE(HasLine(Lines(bare), CDPoint(0.0, Tu), CDPoint(0.0, -H - Tl), 1e-6));
}
