// The girder outline in elevation on the drawing tests' bridge.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"

#include "VelmoData/bridge/GlobarOption.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

#include <set>

using namespace section_test;

namespace
{
// The protected taper line, reached by the tests.
class CJongProbe : public CVelmoDrawJong
{
public:
	using CVelmoDrawJong::CVelmoDrawJong;
	using CVelmoDrawJong::DrawTaperLine;
};

struct JongGirderLineTest : ::testing::Test
{
	CDataManage dm;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pStt = nullptr;
	CPlateBasicIndex* pEnd = nullptr;

	void Make(const velmo_test::PlanOptions& opt = velmo_test::PlanOptions())
	{
		MakeSectionBridge(dm, opt);
		pGir = dm.GetBridge()->GetGirder(1);
		CPlateBxFinder finder(pGir);
		pStt = finder.GetBxFirst(BX_STT_GIRDER);
		pEnd = finder.GetBxLast(BX_END_GIRDER);
	}
	void SetUp() override { Make(); }
	void TearDown() override
	{
		dm.GetOwnGlobalOption()->SetDesignHeigtBaseUpper(FALSE);
		dm.GetOwnGlobalOption()->SetDesignHeigtBaseLower(FALSE);
	}
	double Top(double s) const { return pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE); }
	double Bottom(double s) const { return pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), FALSE); }
	std::set<double> StationsOf(uint64_t dwMask) const
	{
		std::set<double> v;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(dwMask, pStt, pEnd, TRUE, TRUE); p; p = finder.GetBxNext())
			v.insert(p->GetStation());
		return v;
	}
};

std::set<double> Vertices(const std::vector<Seg>& lines)
{
	std::set<double> v;
	for (const Seg& s : lines)
		if (s.a.x != s.b.x)
		{
			v.insert(std::round(s.a.x * 100) / 100);
			v.insert(std::round(s.b.x * 100) / 100);
		}
	return v;
}
}  // namespace

TEST_F(JongGirderLineTest, AnEmptyRangeOrNoStartBxDrawsNothing)
{
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawGirderLineBx(&dom, pStt, pStt, 2, 0.0, 1.0, 1.0, FALSE);
	draw.DrawGirderLineBx(&dom, pEnd, pStt, 2, 0.0, 1.0, 1.0, FALSE);
	draw.DrawGirderLineBx(&dom, nullptr, pEnd, 2, 0.0, 1.0, 1.0, FALSE);
	draw.DrawGirderLineForInput(&dom, pStt, pStt, 0.0);
	draw.DrawJDanGirderForInput(&dom, pStt, pStt);
	draw.DrawGirderLineBx(nullptr, pStt, pEnd, 2, 0.0, 1.0, 1.0, FALSE);
	EXPECT_TRUE(dom.GetEttList().empty());
}

TEST_F(JongGirderLineTest, TheTopAndBottomLinesVisitTheirMasksAndANullEndRunsToTheGirderEnd)
{
	EXPECT_EQ(CVelmoDrawJong::kMaskTopLine, BX_STT_GIRDER | BX_END_GIRDER | BX_STT_BENDING_UPPER | BX_STT_BENDING_LOWER |
	                                            BX_END_BENDING_UPPER | BX_END_BENDING_LOWER | BX_VSTIFF |
	                                            BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_UPPERFLANGE |
	                                            BX_SPLICE);
	EXPECT_EQ(CVelmoDrawJong::kMaskBottomLine, BX_STT_GIRDER | BX_END_GIRDER | BX_STT_BYUN_UPPER | BX_STT_BYUN_LOWER |
	                                               BX_END_BYUN_LOWER | BX_END_BYUN_UPPER | BX_VSTIFF |
	                                               BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_LOWERFLANGE |
	                                               BX_SPLICE);
	CVelmoDrawJong draw(&dm);
	CDavaro up, low;
	draw.DrawGirderLineUpperBx(&up, pStt, nullptr, FALSE, 0.0, 1.0, 1.0);
	draw.DrawGirderLineLowerBx(&low, pStt, nullptr, FALSE, 0.0, 1.0, 1.0);
	// Straight girders: x equals the station; no zero-length closers.
	EXPECT_EQ(Vertices(Lines(up)), StationsOf(CVelmoDrawJong::kMaskTopLine));
	EXPECT_EQ(Vertices(Lines(low)), StationsOf(CVelmoDrawJong::kMaskBottomLine));
	EXPECT_EQ(Lines(up).size(), StationsOf(CVelmoDrawJong::kMaskTopLine).size() - 1);
	for (const Seg& s : Lines(up))
	{
		EXPECT_NEAR(s.a.y, Top(s.a.x), 0.01);
		EXPECT_NEAR(s.b.y, Top(s.b.x), 0.01);
	}
	for (const Seg& s : Lines(low))
		EXPECT_NEAR(s.b.y, Bottom(s.b.x), 0.01);
	EXPECT_EQ(*Vertices(Lines(up)).rbegin(), pEnd->GetStation());
}

TEST_F(JongGirderLineTest, TheSecondFacesStepToTheThickerPlateOnTheSideOfTheHeightBase)
{
	// The middle upper plate (45,000 to 55,000) 30 thick.
	static_cast<CPlateFactChain*>(pGir->m_FactChainArr[0].GetAt(1))->m_dThick = 30.0;
	struct Case
	{
		BOOL bBaseUpper, bBaseLower;
		double dUpperSign, dLowerSign;
	};
	for (const Case& c : {Case{FALSE, FALSE, -1.0, -1.0}, Case{TRUE, TRUE, 1.0, 1.0}})
	{
		dm.GetOwnGlobalOption()->SetDesignHeigtBaseUpper(c.bBaseUpper);
		dm.GetOwnGlobalOption()->SetDesignHeigtBaseLower(c.bBaseLower);
		CVelmoDrawJong draw(&dm);
		CDavaro d0, d2;
		draw.DrawGirderLineBx(&d0, pStt, pEnd, 0, 0.0, 1.0, 1.0, FALSE);
		draw.DrawGirderLineBx(&d2, pStt, pEnd, 2, 0.0, 1.0, 1.0, FALSE);
		const auto l2 = Lines(d2);
		EXPECT_GT(l2.size(), Lines(d0).size());
		const double sMid = 50000.0;
		// The upper face 30 from the top line in the middle plate, 20 elsewhere.
		EXPECT_TRUE(HasLine(l2, CDPoint(45000.0, Top(45000.0) + c.dUpperSign * 30.0),
		                    CDPoint(50000.0, Top(sMid) + c.dUpperSign * 30.0), 0.01))
		    << c.bBaseUpper;
		// The step at the joint reaches the thicker plate.
		EXPECT_TRUE(HasLine(l2, CDPoint(45000.0, Top(45000.0)), CDPoint(45000.0, Top(45000.0) + c.dUpperSign * 30.0),
		                    0.01));
		EXPECT_TRUE(HasLine(l2, CDPoint(55000.0, Top(55000.0)), CDPoint(55000.0, Top(55000.0) + c.dUpperSign * 30.0),
		                    0.01));
		// The lower face 24 below (above) the bottom line.
		EXPECT_TRUE(HasLine(l2, CDPoint(45000.0, Bottom(45000.0) + c.dLowerSign * 24.0),
		                    CDPoint(50000.0, Bottom(sMid) + c.dLowerSign * 24.0), 0.01)
		            || HasLine(l2, CDPoint(40000.0, Bottom(40000.0) + c.dLowerSign * 24.0),
		                       CDPoint(50000.0, Bottom(sMid) + c.dLowerSign * 24.0), 0.01))
		    << c.bBaseLower;
	}
}

TEST_F(JongGirderLineTest, DeeperBottomLineByTheHeightRatio)
{
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawGirderLineLowerBx(&dom, pStt, pEnd, FALSE, 0.0, 1.0, 2.0);
	const double H = pGir->GetHeightGirderByStaAng(pStt->GetStation(), 0.0, CDPoint(0, 1), TRUE);
	for (const Seg& s : Lines(dom))
		EXPECT_NEAR(s.b.y, Bottom(s.b.x) - H, 0.01);
}

TEST_F(JongGirderLineTest, ATUGirderDashesItsUpperLinesAndAddsTheRestraintConcreteClosedAtBothEnds)
{
	CDataManage tu;
	MakeSectionBridge(tu, [] {
		velmo_test::PlanOptions o;
		o.bTU = true;
		return o;
	}());
	CDararIzidurApp* pBridge = tu.GetBridge();
	pBridge->m_dHeightBindConc = 300.0;
	pBridge->m_dDepthBindConcEmbed = 50.0;
	pBridge->m_dDepthGirderEmbed = 100.0;
	CPlateGirderApp* g = pBridge->GetGirder(1);
	CPlateBxFinder finder(g);
	CPlateBasicIndex* a = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* b = finder.GetBxLast(BX_END_GIRDER);
	CVelmoDrawJong draw(&tu);
	CDavaro dom;
	tu.GetOptionStd()->SetEnvType(&dom, 22, 0, -1);
	draw.DrawGirderLineBx(&dom, a, b, 0, 0.0, 1.0, 1.0, FALSE);
	const auto rows = velmo_test::ListEntities(dom);
	// Upper line: the first lines, under the dashed line type.
	CDavaro lt1;
	tu.GetOptionStd()->SetEnvLType(&lt1, 1);
	CDavaro lt0;
	tu.GetOptionStd()->SetEnvLType(&lt0, 0);
	ASSERT_NE(lt1.GetCurLType(), lt0.GetCurLType());
	ASSERT_FALSE(rows.empty());
	EXPECT_EQ(rows.front().sLineType, std::string(lt1.GetCurLType().GetString()));
	const double sA = a->GetStation() - pBridge->m_dLengthBindConcStt;
	const double sB = b->GetStation() + pBridge->m_dLengthBindConcEnd;
	const double yA = g->GetElevationFlangeCamber(sA, 0.0, CDPoint(0, 1), TRUE);
	const double yB = g->GetElevationFlangeCamber(sB, 0.0, CDPoint(0, 1), TRUE);
	const auto lines = Lines(dom);
	EXPECT_TRUE(HasLine(lines, CDPoint(sA, yA + 200.0), CDPoint(sA, yA - 100.0), 0.01));
	EXPECT_TRUE(HasLine(lines, CDPoint(sB, yB + 200.0), CDPoint(sB, yB - 100.0), 0.01)) << "closed at the end too";
	bool bEndEdge = false;
	for (const Seg& s : lines)
		bEndEdge = bEndEdge || Near(s.b, sB, yB - 100.0, 0.01);
	EXPECT_TRUE(bEndEdge) << "the bottom edge reaches the end overhang";

	// A range from the second Bx on closes at the girder end.
	CDavaro tail;
	draw.DrawBindLineBx(&tail, finder.GetBxFirst(BX_JIJUM | BX_VSTIFF, a, b, FALSE, TRUE), b, FALSE);
	EXPECT_TRUE(HasLine(Lines(tail), CDPoint(sB, yB + 200.0), CDPoint(sB, yB - 100.0), 0.01));
}

TEST(JongGirderLineSharedBridge, TheSharedTUBridgeDashesItsUpperLinesAndCarriesItsRestraintConcrete)
{
	// The shared fixture as it stands: continuous TU girders, with the
	// restraint concrete given a height (its defaults leave h, S1, S2 0).
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_TRUE(pBridge->IsTUGir());
	pBridge->m_dHeightBindConc = 300.0;
	pBridge->m_dDepthBindConcEmbed = 50.0;
	pBridge->m_dDepthGirderEmbed = 100.0;
	pBridge->m_dLengthBindConcStt = 150.0;
	pBridge->m_dLengthBindConcEnd = 250.0;
	CPlateGirderApp* g = pBridge->GetGirder(2);
	CPlateBxFinder finder(g);
	CPlateBasicIndex* a = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* b = CPlateBxFinder(g).GetBxLast(BX_END_GIRDER);
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	dm.GetOptionStd()->SetEnvType(&dom, 22, 0, -1);
	draw.DrawGirderLineBx(&dom, a, b, 0, 0.0, 1.0, 1.0, FALSE);
	const auto rows = velmo_test::ListEntities(dom);
	CDavaro lt1;
	dm.GetOptionStd()->SetEnvLType(&lt1, 1);
	ASSERT_FALSE(rows.empty());
	EXPECT_EQ(rows.front().sLineType, std::string(lt1.GetCurLType().GetString())) << "the upper line";
	// The concrete reaches its overhangs beyond both girder ends, its top
	// h - S2 = 200 above the girder top and its underside S2 = 100 below it,
	// closed at both overhangs.
	const double sA = a->GetStation() - 150.0, sB = b->GetStation() + 250.0;
	const double yA = g->GetElevationFlangeCamber(sA, 0.0, CDPoint(0, 1), TRUE);
	const double yB = g->GetElevationFlangeCamber(sB, 0.0, CDPoint(0, 1), TRUE);
	const auto lines = Lines(dom);
	EXPECT_TRUE(HasLine(lines, CDPoint(sA, yA + 200.0), CDPoint(sA, yA - 100.0), 0.01));
	EXPECT_TRUE(HasLine(lines, CDPoint(sB, yB + 200.0), CDPoint(sB, yB - 100.0), 0.01)) << "closed at the end too";
	bool bTop = false, bBottom = false;
	for (const Seg& s : lines)
	{
		bTop = bTop || Near(s.b, sB, yB + 200.0, 0.01) || Near(s.a, sB, yB + 200.0, 0.01);
		bBottom = bBottom || Near(s.b, sB, yB - 100.0, 0.01) || Near(s.a, sB, yB - 100.0, 0.01);
	}
	EXPECT_TRUE(bTop && bBottom) << "both edges reach the end overhang";
}

TEST_F(JongGirderLineTest, TheInputOutlineIsClosedInsideTheGirderAndOpenAtItsEnds)
{
	CVelmoDrawJong draw(&dm);
	CPlateBasicIndex* pJ1 = pGir->GetBxOnJijum(1);
	ASSERT_NE(pJ1, nullptr);
	struct Case
	{
		CPlateBasicIndex *a, *b;
		bool bClosedStt, bClosedEnd;
	};
	for (const Case& c : {Case{pStt, pEnd, false, false}, Case{pStt, pJ1, false, true}, Case{pJ1, pEnd, true, false}})
	{
		CDavaro dom;
		draw.DrawGirderLineForInput(&dom, c.a, c.b, 0.0);
		EXPECT_EQ(Count(dom, ETT_POLYLINE), 2u);
		const auto lines = Lines(dom);
		const double s1 = c.a->GetStation(), s2 = c.b->GetStation();
		EXPECT_EQ(HasLine(lines, CDPoint(s1, Top(s1)), CDPoint(s1, Bottom(s1)), 0.01), c.bClosedStt);
		EXPECT_EQ(HasLine(lines, CDPoint(s2, Top(s2)), CDPoint(s2, Bottom(s2)), 0.01), c.bClosedEnd);
	}
	// The top line every 500, the bottom every 100.
	CDavaro dom;
	draw.DrawGirderLineForInput(&dom, pJ1, pGir->GetBxOnJijum(2), 0.0);
	const auto polys = dom.GetObjectList(ETT_POLYLINE);
	ASSERT_EQ(polys.size(), 2u);
	EXPECT_EQ(static_cast<CObPolyLine*>(polys[0])->m_Points.size(), 40000u / 500u + 1u);
	EXPECT_EQ(static_cast<CObPolyLine*>(polys[1])->m_Points.size(), 40000u / 100u + 1u);
}

TEST_F(JongGirderLineTest, TheTaperLineIsOneLineOrBentAtItsEnds)
{
	CJongProbe draw(&dm);
	CDavaro plain, bent;
	draw.DrawTaperLine(&plain, CDPoint(0, 0), CDPoint(1000, 100), TRUE, FALSE, FALSE);
	ASSERT_EQ(Lines(plain).size(), 1u);
	EXPECT_TRUE(HasLine(Lines(plain), CDPoint(0, 0), CDPoint(1000, 100)));
	draw.DrawTaperLine(&bent, CDPoint(0, 0), CDPoint(1000, 100), TRUE, TRUE, TRUE);
	const auto l = Lines(bent);
	EXPECT_EQ(l.size(), 3u);
	EXPECT_TRUE(HasLine(l, CDPoint(50, 5), CDPoint(950, 95)));
	EXPECT_TRUE(HasLine(l, CDPoint(0, -10), CDPoint(50, 5)));
	EXPECT_TRUE(HasLine(l, CDPoint(950, 95), CDPoint(1000, 90)));
}
