// The restraint concrete of TU girders in section, the cross-member
// drawer's girder front and cross-beam outline, and the stiffener rules
// that depend on the bridge type and the member beside the web.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"

#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace section_test;

namespace
{
constexpr double kTUSta = 25000.0;

class DrawDanmyunTUTest : public ::testing::Test
{
protected:
	void Make(bool bTU)
	{
		velmo_test::PlanOptions opt;
		opt.bTU = bTU;
		m_pDM = std::make_unique<CDataManage>();
		MakeSectionBridge(*m_pDM, opt);
	}
	void SetUp() override { Make(true); }
	CPlateBasicIndex* Bx(long g) { return BxAt(*m_pDM, g, kTUSta); }
	std::unique_ptr<CDataManage> m_pDM;
};
}  // namespace

TEST_F(DrawDanmyunTUTest, TheRestraintConcreteIsOpenWhereTheWebPasses)
{
	CPlateBasicIndex* pBx = Bx(1);
	CDavaro dom;
	CVelmoDrawDanmyun(m_pDM.get()).DrawGirderBindConc(&dom, pBx, 0);
	const auto v = Lines(dom);
	ASSERT_EQ(v.size(), 5u);
	CDPoint A[10];
	pBx->GetGirder()->GetHunchXyDom(pBx, A, 0, 0, 1);
	const double yc = A[2].y - girder_deck::GetTUConcrete(m_pDM->GetBridge()).h;
	const double xc = (A[1].x + A[2].x) / 2;
	EXPECT_TRUE(HasLine(v, CDPoint(A[1].x, yc), CDPoint(xc - 6, yc)));
	EXPECT_TRUE(HasLine(v, CDPoint(A[2].x, yc), CDPoint(xc + 6, yc)));
	EXPECT_TRUE(HasLine(v, A[1], A[2]));
	// 1,600 wide.
	EXPECT_NEAR(A[2].x - A[1].x, 1600.0, 1e-6);

	// A plate-girder bridge has none.
	Make(false);
	CDavaro none;
	CVelmoDrawDanmyun(m_pDM.get()).DrawGirderBindConc(&none, Bx(1), 1);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawDanmyunTUTest, TheGirderFrontByType)
{
	CVelmoDrawCross cross(m_pDM.get());
	CDavaro plain, withStiff, noConc;
	cross.DrawGirderFront(&plain, Bx(1), 0);
	cross.DrawGirderFront(&withStiff, Bx(1), 2);
	cross.DrawGirderFront(&noConc, Bx(1), 1);
	// The upper portion 12 lines (flange, web faces, the stiffeners' corners and
	// edges), restraint concrete 5; type 1 leaves the concrete out.
	EXPECT_EQ(Lines(plain).size(), 17u);
	EXPECT_EQ(Lines(noConc).size(), 12u);
	EXPECT_GT(Lines(withStiff).size(), Lines(plain).size());
	CDavaro none;
	cross.DrawGirderFront(&none, nullptr, 2);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawDanmyunTUTest, TheCrossBeamFrontIsTheSumOfItsOperations)
{
	CPlateBasicIndex* pBx = Bx(1);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	CVelmoDrawCross cross(m_pDM.get());
	CDavaro dom, portions;
	cross.DrawCRBeamTotalFrontOnBx(&dom, pBx, 0, 0, 0);
	cross.DrawCRBeamWebAndFlangeOnBx(&portions, pBx);
	cross.DrawCRBeamSpliceOnBx(&portions, pBx, 1, 1);
	cross.DrawCRBeamGassetOnBx(&portions, pBx);
	cross.DrawCRBeamVStiffnerOnBx(&portions, pBx);
	cross.DrawCRBeamAnchorBar(&portions, pBx);
	EXPECT_GT(dom.GetEttCount(), 0);
	EXPECT_EQ(dom.GetEttCount(), portions.GetEttCount());
}

TEST_F(DrawDanmyunTUTest, AnUpperGapKeepsTheTUStiffenerUncut)
{
	CPlateBasicIndex* pBx = Bx(0);
	CVStiff* pVs = pBx->GetSection()->GetVStiff();
	pVs->m_dWidth[0] = 220.0;
	pVs->m_dGap[0] = 50.0;
	CDavaro dom;
	CVelmoDrawDanmyun(m_pDM.get()).DrawVStiffOnBx(&dom, pBx);
	CDPoint A[10];
	pBx->GetGirder()->GetHunchXyDom(pBx, A, 1, 0, 0);
	const CDPoint T = (A[1] + A[2]) * 0.5;
	const double xl = T.x - 6;
	// Square top corner 50 below the girder top; no top scallop on that side.
	EXPECT_TRUE(HasLine(Lines(dom), CDPoint(xl, T.y - 50), CDPoint(xl - 220, T.y - 50)));
	long nTopLeft = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_ARC))
	{
		const auto* a = static_cast<CObArc*>(p);
		nTopLeft += Near(CDPoint(a->m_Center.x, a->m_Center.y), xl, T.y);
	}
	EXPECT_EQ(nTopLeft, 0);
}
