// The whole-bridge side view of the girder layout steps and its cursor.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace section_test;

namespace
{
// Draws the side view into a CDavaro in memory and checks the entities that come out: texts,
// lines, solids and polylines with their positions. The fixture builds a fresh sample bridge
// before a test, so changes to it do not leak into the next one. A test edits bridge, girder or
// stiffener data, makes a CVelmoDrawJong on the same CDataManage, calls its drawing methods and
// reads the result back through the section_test helpers. Expected x values often come from
// GetLengthSide, which turns a station of a row into a drawing x. Row -1 is the centre line and
// girders count from 0; the one-girder test builds its own bridge.
struct JongSideTest : ::testing::Test
{
	CDataManage dm;
	void SetUp() override { velmo_test::MakePlanMemberBridge(dm); }
};
}  // namespace

TEST_F(JongSideTest, RowsAreLabelledFromTheBridgesFirstGirderNumber)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	struct Case
	{
		long nStart;
		std::vector<const char*> labels;
	};
	// A label is "G" plus start number plus girder index plus one: with start 1 the four girders
	// run from G2 (1 + 0 + 1) to G5 (1 + 3 + 1). The centre-line row stays "CR" for both starts.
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
	// One draw object serves both halves of the test: the flag is set on the bridge after
	// construction, so the pitch has to be worked out at the call and not kept from the
	// constructor. The allowance added to the greatest depth doubles from 3400 to 6800.
	CVelmoDrawJong draw(&dm);
	const double H = draw.GetMaxHeight(0);
	ASSERT_GT(H, 0.0);
	EXPECT_DOUBLE_EQ(draw.GetSideSttY(0), -(H + 3400.0));
	dm.GetBridge()->SetVariableDepth(TRUE);
	EXPECT_DOUBLE_EQ(draw.GetSideSttY(0), -(H + 6800.0));
	// With four girders the valid rows are -1 to 3. Row 4 is the first one past the end and must
	// be refused by the return value.
	EXPECT_TRUE(draw.DrawGirderNum(-1));
	EXPECT_FALSE(draw.DrawGirderNum(4));
}

// The middle span deeper at its supports than at mid-span: the row's bottom
// keeps the constant parts and the middle straight, and curves only over
// the two variable parts.
TEST_F(JongSideTest, AVariableDepthRowFollowsEachSpansParts)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->SetVariableDepth(TRUE);
	// The loop starts at -1 so that the centre-line row gets the same 3000 depth at supports 1 and
	// 2 as the girders.
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		for (long j : {1, 2})
			pBridge->GetGirder(g)->SetHeightGirderAtJijum(j, 3000.0);
	// Span 1 runs from station 40,000 to 80,000. The parts divide it into constant 40,000 to
	// 45,000 (c), variable to 55,000 (d), a straight middle to 65,000, variable to 75,000 (e) and
	// constant to 80,000 (b). The middle length is not stored: it is what remains, 40,000 - 30,000
	// = 10,000.
	pBridge->m_nJiganLong[1][0] = 1;
	const double kParts[5] = {2000.0, 5000.0, 10000.0, 10000.0, 5000.0};  // mid depth, c, d, e, b
	std::copy(std::begin(kParts), std::end(kParts), pBridge->m_dJiganValue[1]);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(1));
	CVelmoDrawJong draw(&dm);
	draw.SetCenterAngle();
	CDavaro dom;
	draw.DrawByunSide(&dom, 0);
	// Finds a level line that covers exactly the range s1 to s2 and hands back its y. The ends are
	// compared by minimum and maximum, so the drawing direction does not matter, and a line
	// running on past the range does not count.
	auto horizontal = [&](double s1, double s2, double& y) {
		const double x1 = draw.GetLengthSide(s1, 0.0, 0), x2 = draw.GetLengthSide(s2, 0.0, 0);
		for (const Seg& l : Lines(dom))
			if (std::fabs(l.a.y - l.b.y) < 1e-6 && std::fabs(std::min(l.a.x, l.b.x) - x1) < 1e-3 &&
			    std::fabs(std::max(l.a.x, l.b.x) - x2) < 1e-3)
			{
				y = l.a.y;
				return true;
			}
		return false;
	};
	double yLeft = 0.0, yMid = 0.0, yRight = 0.0;
	ASSERT_TRUE(horizontal(40000.0, 45000.0, yLeft));
	ASSERT_TRUE(horizontal(55000.0, 65000.0, yMid));
	ASSERT_TRUE(horizontal(75000.0, 80000.0, yRight));
	// The girder is 3000 deep at the supports and 2000 at mid-span, so the bottom edge lies 1000
	// higher in the middle. The two support parts must end up at the same level.
	EXPECT_NEAR(yMid - yLeft, 1000.0, 1e-6);
	EXPECT_NEAR(yRight, yLeft, 1e-6);
	// Each variable part is a curve of its own: a hundred segments.
	const double xa = draw.GetLengthSide(45000.0, 0.0, 0), xb = draw.GetLengthSide(55000.0, 0.0, 0);
	size_t nCurve = 0;
	// Counts the sloping segments that lie wholly within the first variable part. The y condition
	// drops level lines in the same x range, which would otherwise spoil the exact count.
	for (const Seg& l : Lines(dom))
		nCurve += std::min(l.a.x, l.b.x) >= xa - 1e-3 && std::max(l.a.x, l.b.x) <= xb + 1e-3 &&
		                  std::fabs(l.a.y - l.b.y) > 1e-9
		              ? 1
		              : 0;
	EXPECT_EQ(nCurve, 100u);
}

TEST_F(JongSideTest, AWeldedSpliceIsOneLineAndABoltedOneThreeBands)
{
	CVelmoDrawJong draw(&dm);
	draw.SetCenterAngle();
	CDavaro dom;
	draw.SpliceSide(&dom, 1);
	// Two bolted splices of three bands each, one welded line.
	EXPECT_EQ(Count(dom, ETT_SOLID), 6u);
	// Both ends of a line must stand at the weld's x, so only a vertical line there is counted.
	// Exactly one proves that the weld is not drawn as a pair of edges.
	const double x = draw.GetLengthSide(velmo_test::kPlanWeldSpliceSta, 0.0, 1);
	size_t nAt = 0;
	for (const Seg& s : Lines(dom))
		nAt += std::fabs(s.a.x - x) < 1e-6 && std::fabs(s.b.x - x) < 1e-6 ? 1 : 0;
	EXPECT_EQ(nAt, 1u);
	// SP1 and FW1 appear together, so bolted and welded splices are numbered separately, both from
	// 1.
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "SP1"));
	EXPECT_TRUE(Has(t, "FW1"));
}

TEST_F(JongSideTest, TheCursorBracketKeepsTheElementColourUnlessGivenOne)
{
	CVelmoDrawJong draw(&dm);
	// The cursor may be set without a drawing: a null CDavaro must be accepted. The later calls
	// pass a real one and differ in the last argument, the colour, where -1 means that none is
	// given.
	draw.SetCursorPosition(1, 20000.0, 30000.0, nullptr, TRUE, 40.0, 2, 0);
	CDavaro dom;
	draw.SetCursorPosition(1, 20000.0, 30000.0, &dom, TRUE, 40.0, 2, -1);
	const auto polys = dom.GetObjectList(ETT_POLYLINE);
	ASSERT_EQ(polys.size(), 1u);
	EXPECT_EQ(polys[0]->GetColor(), -1) << "the element's colour";
	const auto* p = static_cast<CObPolyLine*>(polys[0]);
	// The bracket has four points, the first at the start station and the last at the end station.
	// The count is asserted first because points 0 and 3 are indexed below.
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

TEST_F(JongSideTest, TheStiffenerChainCountsTheLevelsOfTheFaceThatCarriesThem)
{
	// Stiffeners on one face only: the chain counts the levels of that face,
	// the face the elevation draws (the second for settings 0 and 2, the
	// first for setting 1), never the empty one.
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	CPlateBasicIndex* pStt = CPlateBxFinder(pGir).GetBxFirst(BX_STT_GIRDER);
	CWebHStiff* pH = pStt->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	const double H = pGir->GetHeightGirderByStaAng(pStt->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
	auto comma = [](double d) { return std::string(CProgramSettingMng::Comma(d).GetString()); };
	const int nOldSide = pGir->m_nStiffSide;
	for (int nSetting : {1, 2})
	{
		// The girder's setting and the stiffener record's side are changed together, so that both
		// name the same face. f is the index of that face: 0 for setting 1, 1 for setting 2.
		pGir->m_nStiffSide = nSetting;
		pH->m_nSide = nSetting;
		const int f = nSetting == 1 ? 0 : 1;
		// Both faces are cleared first. Heights left on the other face could produce the expected
		// chain even if the wrong face were read.
		for (int g = 0; g < 2; ++g)
			for (int l = 0; l < 6; ++l)
				pH->m_dHeight[g][l] = 0.0;
		pH->m_dHeight[f][0] = 0.2;
		pH->m_dHeight[f][1] = 0.3;
		pH->m_dHeight[f][3] = 0.2;
		pH->m_dHeight[f][4] = 0.3;
		for (bool bStt : {true, false})
		{
			// A new drawing is used for the start and the end chain, so that texts of one cannot
			// satisfy the search in the other.
			CVelmoDrawJong draw(&dm);
			CDavaro dom;
			// The end chain gets pStt as its end too, because that Bx carries the stiffener record
			// filled above.
			if (bStt)
				draw.AddSttDimJongBx(&dom, pStt);
			else
				draw.AddEndDimJongBx(&dom, pStt, pStt);
			std::vector<std::string> t;
			for (const CString& s : Texts(dom))
				t.push_back(s.GetString());
			// Two levels on a side are printed as 0.14 H and 0.22 H, not as the stored 0.2 and
			// 0.3. A 0.2 H text would mean that a side was counted as having one level, hence the
			// check that it is absent.
			EXPECT_NE(std::find(t.begin(), t.end(), comma(0.14 * H)), t.end()) << nSetting << bStt;
			EXPECT_NE(std::find(t.begin(), t.end(), comma(0.22 * H)), t.end()) << nSetting << bStt;
			EXPECT_EQ(std::find(t.begin(), t.end(), comma(0.2 * H)), t.end()) << nSetting << bStt;
		}
	}
	pGir->m_nStiffSide = nOldSide;
}

TEST_F(JongSideTest, EndHeightChainsPrintTheirDrawnLengths)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (int n = 0; n < 2; ++n)
	{
		// Both girder ends get the same values, though only the chain of end 0 is drawn below.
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
	// The total is formatted with %G, which keeps six significant digits and drops trailing zeros:
	// 2345.678 would read 2345.68. The expected text has to use the same format to match.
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
	// The two faces are given equal heights in the loops below, so the result does not depend on
	// which face is read.
	pH->m_nSide = 0;
	const double H = pGir->GetHeightGirderByStaAng(pStt->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
	auto comma = [](double d) { return std::string(CProgramSettingMng::Comma(d).GetString()); };
	struct Case
	{
		bool bSecond;
		std::vector<double> items;
	};
	// The middle item is the rest of H after both sides. The lower side takes 0.2 H here although
	// its level 3 is zero: 1 - 0.2 - 0.2 = 0.6, and with a second upper level 1 - 0.14 - 0.22 -
	// 0.2 = 0.44. The 0.0 item expects the missing second level to be written as a zero.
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
	// The lower side counts its own levels: one lower stiffener (level 3)
	// stands at 0.2 H, a second one (level 4) makes 0.14 H and 0.22 H, at
	// the girder start and at the girder end alike.
	struct LowerCase
	{
		bool bSecondLower;
		std::vector<double> items, absent;
	};
	// The upper side keeps one level in both cases, so 0.2 H is always expected. The second case
	// adds up to the full depth: 0.2 + 0.44 + 0.22 + 0.14 = 1. The absent list makes sure that the
	// values of the other case are not printed as well.
	for (const LowerCase& c : {LowerCase{false, {0.2 * H, 0.6 * H}, {0.14 * H, 0.22 * H}},
	                           LowerCase{true, {0.2 * H, 0.14 * H, 0.22 * H, 0.44 * H}, {0.6 * H}}})
	{
		for (int f = 0; f < 2; ++f)
		{
			for (int l = 0; l < 6; ++l)
				pH->m_dHeight[f][l] = 0.0;
			pH->m_dHeight[f][0] = 0.2;
			pH->m_dHeight[f][3] = 0.2;
			pH->m_dHeight[f][4] = c.bSecondLower ? 0.3 : 0.0;
		}
		for (bool bStt : {true, false})
		{
			CVelmoDrawJong draw(&dm);
			CDavaro dom;
			if (bStt)
				draw.AddSttDimJongBx(&dom, pStt);
			else
				draw.AddEndDimJongBx(&dom, pStt, pStt);
			std::vector<std::string> t;
			for (const CString& s : Texts(dom))
				t.push_back(s.GetString());
			for (double d : c.items)
				EXPECT_NE(std::find(t.begin(), t.end(), comma(d)), t.end()) << c.bSecondLower << bStt << " " << d;
			for (double d : c.absent)
				EXPECT_EQ(std::find(t.begin(), t.end(), comma(d)), t.end()) << c.bSecondLower << bStt << " " << d;
		}
	}
	// All girders stacked in elevation.
	CVelmoDrawJong draw(&dm);
	// Only a rough lower bound: it shows that the stacked view draws a substantial figure without
	// fixing its exact number of entities.
	CDavaro all;
	draw.DrawJongGirderTotalHStiff(&all);
	EXPECT_GT(all.GetEttList().size(), 100u);
}

TEST_F(JongSideTest, AlternatingZonesArePairedFromASortedCopyAndClippedToTheRange)
{
	CCalcData* pCalc = dm.GetCalcData();
	CDWordArray& zones = pCalc->GetAlterSta();
	zones.RemoveAll();
	// Unsorted, with an odd station at the end of the sorted list.
	for (DWORD s : {70000u, 20000u, 90000u, 50000u, 30000u})
		zones.Add(s);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	CVelmoDrawJong draw(&dm);
	CDavaro off;
	pCalc->SetFrameResultFlag(0, 0);
	draw.DrawAlternateSection(&off, 1, pStt, pEnd, FALSE);
	EXPECT_TRUE(off.GetEttList().empty()) << "only while the frame results are present";

	pCalc->SetFrameResultFlag(0, 1);
	CDavaro dom;
	draw.DrawAlternateSection(&dom, 1, pStt, pEnd, FALSE);
	// The zone lines reach 900 above the road line and 900 below the greatest depth at the
	// supports. Without the plan offset their x is the station itself.
	const double yTop = 900.0, yBot = -(pGir->GetHeightMaxByJijum() + 900.0);
	const auto L = Lines(dom);
	EXPECT_EQ(L.size(), 4u) << "the last, unpaired station draws nothing";
	for (double s : {20000.0, 30000.0, 50000.0, 70000.0})
		EXPECT_TRUE(HasLine(L, CDPoint(s, yTop), CDPoint(s, yBot))) << s;
	std::vector<double> xs;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const auto* t = static_cast<CObText*>(p);
		EXPECT_EQ(t->m_sText, CString("- 교번 구간 -"));
		EXPECT_DOUBLE_EQ(t->m_Pos.y, 1050.0);
		xs.push_back(t->m_Pos.x);
	}
	// The labels stand midway in their zones: (20,000 + 30,000) / 2 = 25,000 and (50,000 + 70,000)
	// / 2 = 60,000. Comparing vectors also checks that the zones are drawn in ascending order.
	EXPECT_EQ(xs, (std::vector<double>{25000.0, 60000.0}));
	// The project's list is left as it was.
	ASSERT_EQ(zones.GetSize(), 5);
	// Sorting the project's own list would have put 20,000 first and 90,000 last.
	EXPECT_EQ(zones[0], 70000u);
	EXPECT_EQ(zones[4], 30000u);

	// A range from 34,000: the first zone lies before it, the second is
	// whole; with the plan offset the figure stands at the girder's plan y.
	CPlateBasicIndex* pSplice = BxAt(dm, 1, 34000.0);
	ASSERT_NE(pSplice, nullptr);
	CDavaro clipped;
	// The end Bx is null here, which leaves the range open to the right, so the zone up to 70,000
	// is still drawn.
	draw.DrawAlternateSection(&clipped, 1, pSplice, nullptr, TRUE);
	const double y0 = pGir->GetXyGirderDis(pStt->GetStation(), 0.0, CDPoint(0.0, 1.0)).y;
	const auto P = Lines(clipped);
	EXPECT_EQ(P.size(), 2u);
	EXPECT_TRUE(HasLine(P, CDPoint(50000.0, y0 + 900.0), CDPoint(50000.0, y0 + yBot)));
	ASSERT_EQ(clipped.GetObjectList(ETT_TEXT).size(), 1u);
	EXPECT_DOUBLE_EQ(static_cast<CObText*>(clipped.GetObjectList(ETT_TEXT)[0])->m_Pos.x, 60000.0);
}

TEST(JongSideOneGirder, AOneGirderBridgeDrawsTheCentreLineRowAndItsGirder)
{
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	pBridge->GetGirder(0)->SetBxPosMatchCross();
	ASSERT_EQ(pBridge->GetGirdersu(), 1);
	struct Case
	{
		long nStart;
		const char* sRow;
		const char* sNot;
	};
	// The texts that must be missing catch two different errors: G2 with start 0 would mean a row
	// too many, G1 with start 1 that the start number was ignored.
	for (const Case& c : {Case{0, "G1", "G2"}, Case{1, "G2", "G1"}})
	{
		dm.GetOwnGlobalOption()->SetDesignStartNumberOfGirder(c.nStart);
		CVelmoDrawJong draw(&dm);
		CDavaro dom;
		draw.DrawJongGirderTotal(&dom);
		const auto t = Texts(dom);
		EXPECT_TRUE(Has(t, "CR")) << c.nStart;
		EXPECT_TRUE(Has(t, c.sRow)) << c.nStart;
		EXPECT_FALSE(Has(t, c.sNot)) << c.nStart;
	}
}

// The stiffener chains at the girder end stand beyond the girder end, also
// where the end has no stiffener record and the depths come from the last
// stiffener or member position before it.
TEST_F(JongSideTest, TheEndChainsStandBeyondTheGirderEnd)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	CPlateBasicIndex* pStt = CPlateBxFinder(pGir).GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	ASSERT_EQ(pEnd->GetWebHStiff(), nullptr) << "the fixture's girder end must have no stiffener record";
	// The small bridge's support stiffeners and jack-ups past its girder
	// end are taken away, so that the last stiffener lies inside the girder.
	constexpr uint64_t kStiffs = BX_JIJUMSTIFF | BX_JACKUP;
	// Clearing both flags takes the Bx out of the next search, so each turn finds the one before
	// it. The loop ends at the first one not beyond the girder end; the limit of eight turns keeps
	// it finite.
	for (long k = 0; k < 8; ++k)
	{
		CPlateBasicIndex* p = CPlateBxFinder(pGir).GetBxLast(kStiffs);
		if (p == nullptr || p->GetStation() <= pEnd->GetStation())
			break;
		p->SetState(kStiffs, FALSE);
	}
	CPlateBasicIndex* pUsed = CPlateBxFinder(pGir).GetBxLast(BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING |
	                                                         BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE);
	ASSERT_NE(pUsed, nullptr);
	ASSERT_NE(pUsed->GetWebHStiff(), nullptr);
	// The last used position must lie clearly inside the girder. If it stood at the end or past
	// it, chains placed from it would pass the final check without proving anything.
	ASSERT_LT(pUsed->GetStation(), pEnd->GetStation() - 1.0);
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.AddEndDimJongBx(&dom, pStt, pEnd);
	const std::vector<Seg> lines = Lines(dom);
	ASSERT_FALSE(lines.empty());
	const double xEnd = jong_common::JongX(pGir, pStt->GetStation(), pEnd->GetStation());
	// Takes the leftmost x of all drawn lines, so a single line reaching back into the girder is
	// enough to fail the test.
	double xMin = 1e300;
	for (const Seg& l : lines)
		xMin = std::min({xMin, l.a.x, l.b.x});
	EXPECT_GE(xMin, xEnd - 1e-6) << "chains from x " << xMin << ", girder end at " << xEnd;
}

// The depth texts of a row stand 300 right of each member, half the depth
// at the first support below the road, upright; a cross member is named
// beside its depth by its kind.
TEST_F(JongSideTest, CrossMembersAndStiffenersWriteTheirDepthsAndKinds)
{
	CVelmoDrawJong draw(&dm);
	draw.SetCenterAngle();
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	// The height of the text row comes from the first support alone, while the printed number is
	// the depth at the member's own station.
	const double y = -0.5 * pGir->GetHeightGirderByJijum(0, TRUE);
	auto depthText = [&](double s) {
		CString t;
		t.Format("%.0lf", pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0, 1), TRUE));
		return t;
	};
	// Position and content select the text, and the result then tells whether it is upright. A
	// text found at the right place with another angle therefore counts as a failure.
	auto textAt = [](const CDavaro& dom, double x, double y, const CString& s) {
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<CObText*>(p);
			if (Near(CDPoint(t->m_Pos.x, t->m_Pos.y), x, y, 1e-6) && CString(t->m_sText) == s)
				return t->m_Style.m_dAngle == 90.0;
		}
		return false;
	};
	CDavaro cross;
	draw.TextCrossBeamHeight(&cross, 1);
	size_t nCross = 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
	{
		const double s = pBx->GetStation(), x = draw.GetLengthSide(s, 0.0, 1);
		EXPECT_TRUE(textAt(cross, x + 300.0, y, depthText(s))) << s;
		const char* kind = s == velmo_test::kPlanVBracingSta ? "VBRACING" : "CROSSBEAM";
		EXPECT_TRUE(textAt(cross, x - 100.0, y, kind)) << s;
		++nCross;
	}
	// Two texts per cross member, depth and kind, and nothing else in the drawing.
	EXPECT_EQ(Count(cross, ETT_TEXT), 2 * nCross);

	CDavaro stiff;
	draw.TextVStiffHeight(&stiff, 1);
	const CPlateBasicIndex* pV = CPlateBxFinder(pGir).GetBxFirst(BX_VSTIFF);
	ASSERT_NE(pV, nullptr);
	EXPECT_TRUE(textAt(stiff, draw.GetLengthSide(pV->GetStation(), 0.0, 1) + 300.0, y, depthText(pV->GetStation())));
	EXPECT_FALSE(Has(Texts(stiff), "CROSSBEAM"));
}
