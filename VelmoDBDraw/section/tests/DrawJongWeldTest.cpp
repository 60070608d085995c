// Fillet-weld marks of the girder detail elevation.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/WebHStiff.h"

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
	// A lower-flange change at pBx to a plate dThick thick.
	void AddLowerChange(CPlateBasicIndex* pBx, double dThick)
	{
		pBx->AddFlag(BX_LOWERFLANGE);
		CPlateFactChain* p = new CPlateFactChain;
		p->m_nKind = 1;
		p->m_dWidth = kLowerThick * 20.0;
		p->m_dThick = dThick;
		pGir->m_FactChainArr[1].Add(p);
		pGir->SetLKPOS(1);
	}
};

// Every point of the lines, polylines and solids of a drawing, in order.
std::vector<CDPoint> JongWeldPoints(const CDavaro& dom)
{
	std::vector<CDPoint> v;
	for (const velmo_test::EntityRow& r : velmo_test::ListEntities(dom))
		v.insert(v.end(), r.pts.begin(), r.pts.end());
	return v;
}

bool JongSamePoints(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b)
{
	if (a.size() != b.size())
		return false;
	for (size_t i = 0; i < a.size(); ++i)
		if (!Near(a[i], b[i].x, b[i].y, 1e-6))
			return false;
	return true;
}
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
	for (const CString& s : t)
		EXPECT_NE(s.Left(4), CString("1 : ")) << "equal thicknesses: no slope text, got " << s;
	// A thicker middle plate: the slope texts appear, as the detail step's
	// run and rise of the centre-line girder give them (a new bridge's 2.5
	// and 1.0).
	CPlateSangSeDo* pDetail = dm.GetBridge()->GetGirder(-1)->GetSangse();
	ASSERT_NE(pDetail, nullptr);
	pDetail->m_dFactDetail[0] = 2.5;
	pDetail->m_dFactDetail[1] = 1.0;
	static_cast<CPlateFactChain*>(pGir->m_FactChainArr[0].GetAt(1))->m_dThick = 30.0;
	CDavaro thick;
	char d = 'A';
	draw.AddWeldJongFlange(&thick, pStt, pEnd, 0.0, 0, d, 1, 1, FALSE);
	EXPECT_EQ(d, 'A') << "no letters asked";
	const auto tt = Texts(thick);
	EXPECT_EQ(std::count(tt.begin(), tt.end(), CString("1 : 2.5")), 2);
}

TEST_F(JongWeldTest, TheSlopeTextFollowsTheStoredRunAndRiseOfThePlateChange)
{
	// One lower-flange change to a thicker plate at 50,000: one slope text.
	CPlateBasicIndex* pLow = BxAt(dm, 1, 50000.0);
	ASSERT_NE(pLow, nullptr);
	AddLowerChange(pLow, kLowerThick + 8.0);
	CPlateSangSeDo* pDetail = dm.GetBridge()->GetGirder(-1)->GetSangse();
	ASSERT_NE(pDetail, nullptr);
	struct Case
	{
		double run, rise;
		const char* text;
	};
	const Case cases[] = {{2.5, 1.0, "1 : 2.5"}, {4.0, 1.0, "1 : 4.0"}, {5.0, 2.0, "1 : 2.5"},
	                      {0.0, 1.0, "1 : 5.0"}, {2.5, 0.0, "1 : 5.0"}, {0.0, 0.0, "1 : 5.0"}};
	for (const Case& k : cases)
	{
		pDetail->m_dFactDetail[0] = k.run;
		pDetail->m_dFactDetail[1] = k.rise;
		CVelmoDrawJong draw(&dm);
		char c = 'A';
		CDavaro dom;
		draw.AddWeldJongFlange(&dom, pStt, pEnd, 0.0, 0, c, 1, 1, FALSE);
		std::vector<CString> slopes;
		for (const CString& s : Texts(dom))
			if (s.Left(4) == CString("1 : "))
				slopes.push_back(s);
		ASSERT_EQ(slopes.size(), 1u) << k.run << " / " << k.rise;
		EXPECT_EQ(slopes[0], CString(k.text)) << k.run << " / " << k.rise;
	}
}

TEST_F(JongWeldTest, AWebToFlangeMarkKeeps600FromASplice)
{
	// A lower-flange change 800 past the splice at 70,000 (the stiffener Bx
	// moved there): the segment's middle, 400 from the splice, moves on to
	// 600 from it, short of the change.
	CPlateBasicIndex* pSp = BxAt(dm, 1, 70000.0);
	CPlateBasicIndex* pV = BxAt(dm, 1, 70500.0);
	ASSERT_NE(pSp, nullptr);
	ASSERT_NE(pV, nullptr);
	ASSERT_TRUE(pSp->IsState(BX_SPLICE));
	pV->SetStation(70800.0);
	AddLowerChange(pV, kLowerThick);
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.AddWeldJong(&dom, pSp, pV, 0.0, FALSE, TRUE);
	ASSERT_FALSE(dom.GetEttList().empty());
	// The range's end closes the upper flange's segment too: both marks
	// stand 600 past the splice.  The lower one, drawn last, is the same
	// mark drawn alone at 70,600 on the lower flange line (its plate's
	// underside: the lower height base is the bottom face), welded at the
	// stiffener behind the change; the upper one's tip lies on the web's top.
	const auto alone = [&](double s) {
		CDavaro one;
		CVelmoSymbolDom sym(&one, &dm);
		const double y = pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), FALSE) + kLowerThick;
		sym.DrawWeldMark(CDPoint(s, y), 2, 1, pV, -1.0, 6.0, 0.0, 0, 1, 0.0, 1, "", 1, 0, 0, 1, -99);
		one << sym;
		return JongWeldPoints(one);
	};
	const auto tail = [&](const std::vector<CDPoint>& all, size_t n) {
		return std::vector<CDPoint>(all.end() - static_cast<long>(std::min(n, all.size())), all.end());
	};
	const std::vector<CDPoint> all = JongWeldPoints(dom), lower = alone(70600.0);
	ASSERT_EQ(all.size(), 2 * lower.size());
	EXPECT_TRUE(JongSamePoints(tail(all, lower.size()), lower));
	EXPECT_FALSE(JongSamePoints(tail(all, lower.size()), alone(70400.0))) << "not at the segment's middle";
	EXPECT_TRUE(Near(all.front(), 70600.0,
	                 pGir->GetElevationFlangeCamber(70600.0, 0.0, CDPoint(0, 1), TRUE) - kUpperThick, 1e-6));
}

TEST_F(JongWeldTest, LettersRunFromTheFactoryJointsOnToTheWeldedSpliceAndTheSlopeDefaultsToOneInFive)
{
	// Two upper-flange changes (45,000 and 55,000), one lower at 50,000 to
	// a thicker plate, and the welded splice at 90,000.
	CPlateBasicIndex* pLow = BxAt(dm, 1, 50000.0);
	ASSERT_NE(pLow, nullptr);
	AddLowerChange(pLow, kLowerThick + 8.0);
	CVelmoDrawJong draw(&dm);
	char c = 'A';
	CDavaro dom;
	draw.AddWeldJongFlange(&dom, pStt, pEnd, 0.0, 0, c, 1, 1, TRUE);
	EXPECT_EQ(c, 'D');
	draw.AddWeldSplicePos(&dom, pStt, pEnd, 0.0, c, 1, 1, TRUE);
	EXPECT_EQ(c, 'G');
	std::vector<std::pair<CString, double>> letters;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const auto* t = static_cast<CObText*>(p);
		if (t->m_sText.GetLength() == 3 && t->m_sText[0] == '"')
			letters.emplace_back(t->m_sText, t->m_Pos.x);
	}
	const std::vector<std::pair<CString, double>> want = {{"\"A\"", 45000.0}, {"\"B\"", 55000.0},
	                                                      {"\"C\"", 50000.0}, {"\"D\"", 90000.0},
	                                                      {"\"E\"", 90000.0}, {"\"F\"", 90000.0}};
	ASSERT_EQ(letters.size(), want.size());
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_EQ(letters[i].first, want[i].first) << i;
		EXPECT_NEAR(letters[i].second, want[i].second, 1e-6) << i;
	}
	// Only the lower change joins unequal plates; the girder's detail
	// settings keep no run and rise, so one in five.
	const auto t = Texts(dom);
	EXPECT_EQ(std::count(t.begin(), t.end(), CString("1 : 5.0")), 1);
}

TEST_F(JongWeldTest, AHorizontalStiffenerWithLowerRowsOnlyGetsTheLowerMark)
{
	CVelmoDrawJong draw(&dm);
	CDavaro bare;
	draw.AddWeldJong(&bare, pStt, pEnd, 0.0, FALSE, TRUE);
	// The first segment (girder start to the splice at 34,000) finds the
	// stiffener at 20,000 nearest its middle; its panel gets one lower row
	// on the second face, 4,000 long, 300 above the web's bottom.
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	CPlateBasicIndex* b = BxAt(dm, 1, 20000.0);
	ASSERT_NE(b, nullptr);
	CWebHStiff* pH = b->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	pH->m_nSide = 0;
	pH->m_dThick[1] = 14.0;
	pH->m_dWidth[1] = 150.0;
	pH->m_dSttSta[1][3] = 20100.0;
	pH->m_dEndSta[1][3] = 24100.0;
	pH->m_dHeight[1][3] = 300.0;
	ASSERT_EQ(pH->GetUpperDan(FALSE), 0);
	ASSERT_EQ(pH->GetLowerDan(FALSE), 1);
	CDavaro dom;
	draw.AddWeldJong(&dom, pStt, pEnd, 0.0, FALSE, TRUE);
	// One mark more, drawn first: at the row's middle, through the middle
	// of the stiffener's thickness, away from splices (kind 4).
	const double ss = 22100.0, hL = pH->GetHeightHStiffOnStt(3, FALSE, TRUE);
	const double tS = pGir->GetJewonTotal(4, b, 4, 0, 0, TRUE, TRUE).y;
	CDavaro one;
	{
		CVelmoSymbolDom sym(&one, &dm);
		const double y = pGir->GetElevationFlangeCamber(ss, 0.0, CDPoint(0, 1), TRUE) - hL - tS / 2;
		sym.DrawWeldMark(CDPoint(ss, y), 4, 2, b, -1.0, 6.0, 0.0, 0, 0, 0.0, 1, "", 1, 0, 0, 1, -99);
		one << sym;
	}
	std::vector<CDPoint> want = JongWeldPoints(one);
	ASSERT_FALSE(want.empty());
	const std::vector<CDPoint> rest = JongWeldPoints(bare);
	want.insert(want.end(), rest.begin(), rest.end());
	EXPECT_TRUE(JongSamePoints(JongWeldPoints(dom), want));
}
