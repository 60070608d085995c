// The whole-bridge side view of the girder layout steps and its cursor.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

using namespace section_test;

namespace
{
struct JongSideTest : ::testing::Test
{
	CDataManage dm;
	void SetUp() override { velmo_test::MakePlanMemberBridge(dm); }
};

std::vector<std::string> CircledTexts(const CDavaro& dom)
{
	std::vector<std::string> v;
	for (const CString& s : Texts(dom))
		v.push_back(s.GetString());
	return v;
}
}  // namespace

TEST_F(JongSideTest, RowsAreLabelledFromTheBridgesFirstGirderNumber)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	struct Case
	{
		long nStart;
		std::vector<const char*> labels;
	};
	for (const Case& c : {Case{0, {"CR", "G1", "G2", "G3", "G4"}}, Case{1, {"CR", "G2", "G5"}}})
	{
		dm.GetOwnGlobalOption()->SetDesignStartNumberOfGirder(c.nStart);
		CVelmoDrawJong draw(&dm);
		CDavaro dom;
		draw.DrawJongGirderTotal(&dom);
		const auto t = Texts(dom);
		for (const char* s : c.labels)
			EXPECT_TRUE(Has(t, s)) << c.nStart << " " << s;
	}
	EXPECT_EQ(pBridge->GetGirdersu(), 4);
}

TEST_F(JongSideTest, TheRowPitchGrowsForAVariableDepthBridge)
{
	CVelmoDrawJong draw(&dm);
	const double H = draw.GetMaxHeight(0);
	ASSERT_GT(H, 0.0);
	EXPECT_DOUBLE_EQ(draw.GetSideSttY(0), -(H + 3400.0));
	dm.GetBridge()->SetVariableDepth(TRUE);
	EXPECT_DOUBLE_EQ(draw.GetSideSttY(0), -(H + 6800.0));
	EXPECT_TRUE(draw.DrawGirderNum(-1));
	EXPECT_FALSE(draw.DrawGirderNum(4));
}

TEST_F(JongSideTest, AWeldedSpliceIsOneLineAndABoltedOneThreeBands)
{
	CVelmoDrawJong draw(&dm);
	draw.SetCenterAngle();
	CDavaro dom;
	draw.SpliceSide(&dom, 1);
	// Two bolted splices of three bands each, one welded line.
	EXPECT_EQ(Count(dom, ETT_SOLID), 6u);
	const double x = draw.GetLengthSide(velmo_test::kPlanWeldSpliceSta, 0.0, 1);
	size_t nAt = 0;
	for (const Seg& s : Lines(dom))
		nAt += std::fabs(s.a.x - x) < 1e-6 && std::fabs(s.b.x - x) < 1e-6 ? 1 : 0;
	EXPECT_EQ(nAt, 1u);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "SP1"));
	EXPECT_TRUE(Has(t, "FW1"));
}

TEST_F(JongSideTest, TheCursorBracketKeepsTheElementColourUnlessGivenOne)
{
	CVelmoDrawJong draw(&dm);
	draw.SetCursorPosition(1, 20000.0, 30000.0, nullptr, TRUE, 40.0, 2, 0);
	CDavaro dom;
	draw.SetCursorPosition(1, 20000.0, 30000.0, &dom, TRUE, 40.0, 2, -1);
	const auto polys = dom.GetObjectList(ETT_POLYLINE);
	ASSERT_EQ(polys.size(), 1u);
	EXPECT_EQ(polys[0]->GetColor(), -1) << "the element's colour";
	const auto* p = static_cast<CObPolyLine*>(polys[0]);
	ASSERT_EQ(p->m_Points.size(), 4u);
	const double xS = draw.GetLengthSide(20000.0, 0.0, 1), xE = draw.GetLengthSide(30000.0, 0.0, 1);
	EXPECT_NEAR(p->m_Points[0].x, xS, 1e-6);
	EXPECT_NEAR(p->m_Points[3].x, xE, 1e-6);
	// Row 1 lies below the centre-line row and row 0.
	EXPECT_NEAR(p->m_Points[0].y, 100.0 + draw.GetSideSttY(-1) + draw.GetSideSttY(0), 1e-6);
	EXPECT_NEAR(dom.GetCursorPoint().x, xS, 1e-6);
	CDavaro red;
	draw.SetCursorPosition(1, 20000.0, 30000.0, &red, TRUE, 40.0, 2, 1);
	EXPECT_EQ(red.GetObjectList(ETT_POLYLINE).at(0)->GetColor(), 1);
}

TEST_F(JongSideTest, EndHeightChainsPrintTheirDrawnLengths)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (int n = 0; n < 2; ++n)
	{
		pBridge->SetGirderEndDim(n, 3, 300.0);
		pBridge->SetGirderEndDim(n, 4, 800.0);
	}
	CVelmoDrawJong draw(&dm);
	draw.SetCenterAngle();
	CDavaro dom;
	draw.DimSideLeftWidth(0, &dom);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "800"));
	EXPECT_TRUE(Has(t, "300"));
	CString sTotal;
	sTotal.Format("%G", draw.SttEndTHeight(0, TRUE) + pBridge->m_dSlab[1] + pBridge->GetThickPave() +
	                        pBridge->GetGirderEndDim(0, 2));
	EXPECT_TRUE(Has(t, sTotal)) << sTotal.GetString();
}

TEST_F(JongSideTest, TheEndChainTakesTheStandardStiffenerDistances)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	CPlateBasicIndex* pStt = CPlateBxFinder(pGir).GetBxFirst(BX_STT_GIRDER);
	CWebHStiff* pH = pStt->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	pH->m_nSide = 0;
	const double H = pGir->GetHeightGirderByStaAng(pStt->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
	auto comma = [](double d) { return std::string(CProgramSettingMng::Comma(d).GetString()); };
	struct Case
	{
		bool bSecond;
		std::vector<double> items;
	};
	for (const Case& c : {Case{false, {0.2 * H, 0.0, 0.6 * H}}, Case{true, {0.14 * H, 0.22 * H, 0.44 * H}}})
	{
		for (int f = 0; f < 2; ++f)
		{
			pH->m_dHeight[f][0] = 0.2;
			pH->m_dHeight[f][1] = c.bSecond ? 0.3 : 0.0;
			pH->m_dHeight[f][3] = 0.0;
			pH->m_dHeight[f][2] = 0.0;
		}
		CVelmoDrawJong draw(&dm);
		CDavaro dom;
		draw.AddSttDimJongBx(&dom, pStt);
		std::vector<std::string> t;
		for (const CString& s : Texts(dom))
			t.push_back(s.GetString());
		for (double d : c.items)
			EXPECT_NE(std::find(t.begin(), t.end(), comma(d)), t.end()) << c.bSecond << " " << d;
	}
	// All girders stacked in elevation.
	CVelmoDrawJong draw(&dm);
	CDavaro all;
	draw.DrawJongGirderTotalHStiff(&all);
	EXPECT_GT(all.GetEttList().size(), 100u);
}
