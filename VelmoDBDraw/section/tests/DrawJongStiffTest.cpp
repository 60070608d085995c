// Horizontal and vertical stiffeners in the girder elevation, their labels,
// and the web splice's dimension chains.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include "VelmoData/girder/JackupStiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace section_test;

namespace
{
struct JongStiffTest : ::testing::Test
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
	// One upper level on the first face of the panels starting at the two
	// stations, 200 below the top, equal sizes.
	void AddHStiffs(std::initializer_list<double> stations, double dLength)
	{
		pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
		for (double s : stations)
		{
			CWebHStiff* p = BxAt(dm, 1, s)->GetWebHStiff();
			ASSERT_NE(p, nullptr) << s;
			p->m_nSide = 1;
			p->m_dThick[0] = 12.0;
			p->m_dWidth[0] = 150.0;
			p->m_dSttSta[0][0] = s + 100.0;
			p->m_dEndSta[0][0] = s + 100.0 + dLength;
			p->m_dHeight[0][0] = 200.0;
		}
	}
};
}  // namespace

TEST_F(JongStiffTest, HorizontalStiffenersNeedARecordAtTheFirstBx)
{
	CVelmoDrawJong draw(&dm);
	CDavaro none;
	draw.DrawHStiffBx(&none, pStt, pEnd, 2, 5, FALSE);
	draw.DrawHStiffBxJewon(&none, pStt, pEnd, FALSE);
	EXPECT_TRUE(none.GetEttList().empty());

	AddHStiffs({15000.0, 20000.0}, 4000.0);
	CPlateBasicIndex* a = BxAt(dm, 1, 15000.0);
	for (long nMode : {0L, 1L, -1L, 2L})
	{
		CDavaro dom;
		draw.DrawHStiffBx(&dom, a, pEnd, nMode, -1, FALSE);
		const size_t nExpected = nMode == 2 ? 4u : 1u;
		EXPECT_EQ(Count(dom, ETT_LINE), 2 * nExpected) << nMode;
	}
	// nThickMode 2 with "T=12" above each level; nThickMode 0 shows T=0.
	CDavaro t2, t0;
	draw.DrawHStiffBx(&t2, a, pEnd, 2, 5, FALSE);
	draw.DrawHStiffBx(&t0, a, pEnd, 0, 5, FALSE);
	EXPECT_TRUE(Has(Texts(t2), "T=12"));
	EXPECT_TRUE(Has(Texts(t0), "T=0"));
	// The upper edge 6 above the level's line at its start.
	const double s = 15100.0;
	const double y = pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE) -
	                 BxAt(dm, 1, 15000.0)->GetWebHStiff()->GetHeightHStiffOnStt(0, TRUE, TRUE);
	EXPECT_TRUE(HasLine(Lines(t2), CDPoint(s, y + 6.0), CDPoint(s + 4000.0,
	                                                               pGir->GetElevationFlangeCamber(s + 4000.0, 0.0, CDPoint(0, 1), TRUE) -
	                                                                   BxAt(dm, 1, 15000.0)->GetWebHStiff()->GetHeightHStiffOnStt(0, TRUE, FALSE) +
	                                                                   6.0),
	                    0.01));
}

TEST_F(JongStiffTest, EqualPanelsWriteDittoAndShortOnesPL)
{
	AddHStiffs({15000.0, 20000.0}, 4000.0);
	pGir->m_nStiffSide = 1;  // the labels read the first face
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawHStiffBxJewon(&dom, BxAt(dm, 1, 15000.0), pEnd, FALSE);
	const auto t = Texts(dom);
	EXPECT_EQ(std::count(t.begin(), t.end(), CString("H-STIFF")), 1) << "the first panel: the full size";
	EXPECT_EQ(std::count(t.begin(), t.end(), CString("DO")), 1) << "the second panel repeats it";
	// A stiffener too short for its size: "PL" above, the third size below.
	AddHStiffs({15000.0}, 5.0);
	CDavaro shortDom;
	draw.DrawHStiffBxJewon(&shortDom, BxAt(dm, 1, 15000.0), BxAt(dm, 1, 20000.0), FALSE);
	const auto ts = Texts(shortDom);
	std::string all;
	for (const CString& x : ts)
		all += std::string(x.GetString()) + "|";
	EXPECT_TRUE(Has(ts, "PL")) << all;
	EXPECT_TRUE(Has(ts, "5"));
}

TEST_F(JongStiffTest, VerticalStiffenersSkipSupportsAndLabelTheFirstJackupOnly)
{
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawVStiffBx(&dom, pStt, pEnd, 2, 5, TRUE);
	// No stiffener line at the supports' stations.
	for (long j = 0; j <= dm.GetBridge()->m_nQtyJigan; ++j)
	{
		const double s = pGir->GetStationOnJijum(j);
		for (const Seg& l : Lines(dom))
			EXPECT_FALSE(std::fabs(l.a.x - s) < 20.0 && std::fabs(l.b.x - s) < 20.0 && l.a.x == l.b.x) << s;
	}
	// The intermediate stiffener at 15,000: both edges.
	size_t nAt = 0;
	for (const Seg& l : Lines(dom))
		nAt += l.a.x == l.b.x && std::fabs(l.a.x - 15000.0) < 20.0 ? 1 : 0;
	EXPECT_EQ(nAt, 2u);

	CDavaro labels;
	draw.DrawVStiffBxJewon(&labels, pStt, pGir->GetBxOnJijum(1), 0, FALSE);
	const auto t = Texts(labels);
	EXPECT_EQ(std::count(t.begin(), t.end(), CString("잭업보강재")), 1);
	EXPECT_EQ(std::count(t.begin(), t.end(), CString("지점보강재")), 1);
	EXPECT_TRUE(Has(t, "V-STIFF"));
}

TEST_F(JongStiffTest, ACrossMemberWithoutStiffenerWidthIsLabelledWithCountZero)
{
	CPlateBasicIndex* pCross = BxAt(dm, 1, velmo_test::kPlanNoBracketSta);
	ASSERT_NE(pCross, nullptr);
	CSection* pSec = pCross->GetSection();
	ASSERT_NE(pSec, nullptr);
	CVStiff* pV = pSec->GetVStiff();
	ASSERT_NE(pV, nullptr);
	pV->m_dWidth[0] = pV->m_dWidth[1] = 0.0;
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawVStiffBxJewon(&dom, pCross, pCross->GetGirder()->GetBxOnJijum(2), 0, FALSE);
	// The texts of the cross member's own label, beside its station.
	std::vector<CString> t;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (std::fabs(static_cast<CObText*>(p)->m_Pos.x - velmo_test::kPlanNoBracketSta) < 300.0)
			t.push_back(static_cast<CObText*>(p)->m_sText);
	ASSERT_TRUE(Has(t, "V-STIFF"));
	EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const CString& s) { return s.Left(3) == "PL "; }));
	EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const CString& s) { return s.Left(2) == "2-"; }));
}

TEST_F(JongStiffTest, SpliceChainsByMode)
{
	CPlateBasicIndex* pSpBx = BxAt(dm, 1, 34000.0);
	CPlateSplice* pSp = pSpBx->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSp->SetWebType(0);
	pSp->SetsE(4);
	pSp->SetsF(80.0);
	pSp->SetsW(500.0);
	CVelmoDrawJong draw(&dm);
	struct Case
	{
		double sE1, sF1;
		bool bOuter;
	};
	for (const Case& c : {Case{0, 0.0, false}, Case{1, 60.0, true}})
	{
		pSp->SetsE1(static_cast<long>(c.sE1));
		pSp->SetsF1(c.sF1);
		CDavaro dom;
		draw.DimWebSplice(&dom, pSpBx, TRUE, FALSE, FALSE);
		const auto t = Texts(dom);
		EXPECT_FALSE(Has(t, "mA")) << "type 0 has no top chain";
		EXPECT_TRUE(Has(t, "sC1"));
		EXPECT_TRUE(Has(t, "sE@sF"));
		EXPECT_EQ(Has(t, "sE1@sF1"), c.bOuter);
		EXPECT_TRUE(Has(t, "복부판 현장이음"));
	}
	pSp->SetWebType(1);
	pSp->SetmT(10.0);
	CDavaro letters, numbers, sizes;
	draw.DimWebSplice(&letters, pSpBx, FALSE, FALSE, FALSE);
	draw.DimWebSplice(&numbers, pSpBx, FALSE, TRUE, FALSE);
	draw.DimWebSplice(&sizes, pSpBx, TRUE, FALSE, TRUE);
	EXPECT_TRUE(Has(Texts(letters), "mC1"));
	EXPECT_TRUE(Has(Texts(letters), "mB@mC"));
	EXPECT_FALSE(Has(Texts(numbers), "sC1"));
	EXPECT_TRUE(Has(Texts(numbers), "100")) << "sC1 as a number";
	for (const char* s : {"W1", "W", "W2", "L1", "L2", "L"})
		EXPECT_TRUE(Has(Texts(sizes), s)) << s;
	EXPECT_FALSE(Has(Texts(sizes), "복부판 현장이음"));
	// The input figure: plates, flanges and the chains of splice 0.
	CDavaro fig;
	draw.DrawInputDetSpliceWeb(&fig, 1, 0, FALSE, FALSE);
	EXPECT_TRUE(Has(Texts(fig), "sC1"));
	CDavaro bad;
	draw.DrawInputDetSpliceWeb(&bad, 1, 99, FALSE, FALSE);
	EXPECT_TRUE(bad.GetEttList().empty());
}

// The report's figure writes every number of the splice, the flange splice
// plates' thicknesses included, in one text height, and leaves the caller's
// drawing as it was.
TEST_F(JongStiffTest, SpliceNumbersShareOneTextHeightAndLeaveTheCallersDrawingAlone)
{
	CPlateBasicIndex* pSpBx = BxAt(dm, 1, 34000.0);
	CPlateSplice* pSp = pSpBx->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSp->SetuT(13.5);
	pSp->SetdT(17.5);
	CVelmoDrawJong draw(&dm);
	for (long nType : {0L, 1L})
	{
		pSp->SetWebType(nType);
		CDavaro dom;
		dom.SetLayer("CALLER");
		dom.SetTextHeight(7.0);
		draw.DimWebSplice(&dom, pSpBx, FALSE, TRUE, FALSE);
		EXPECT_EQ(dom.GetLayerEx(), CString("CALLER")) << nType;
		EXPECT_DOUBLE_EQ(dom.GetTextHeight(FALSE), 7.0) << nType;
		std::set<double> heights;
		std::set<CString> seen;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			heights.insert(t->m_Style.m_dHeight);
			seen.insert(t->m_sText);
		}
		EXPECT_TRUE(seen.count("13.5") && seen.count("17.5")) << nType;
		EXPECT_EQ(heights.size(), 1u) << nType;
	}
}

namespace
{
std::string LayerOf(CDataManage& dm, long nElement)
{
	CDavaro probe;
	dm.GetOptionStd()->SetEnvType(&probe, nElement, 0, -1);
	return probe.GetsLayer().GetString();
}

std::set<std::string> LineLayers(const CDavaro& dom)
{
	std::set<std::string> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		v.insert(p->GetsLayer().GetString());
	return v;
}
}  // namespace

TEST_F(JongStiffTest, JackupStiffenersChooseTheirFaceAndElement)
{
	CVelmoDrawJong draw(&dm);
	CPlateBasicIndex* a = pStt;
	CPlateBasicIndex* b = pGir->GetBxOnJijum(1);
	// Both faces: face 1 in element 22; fixed height 1000 gives top lines.
	{
		CDavaro dom;
		draw.DrawJackUpBx(&dom, a, b, 2, -1, TRUE);
		EXPECT_EQ(LineLayers(dom), (std::set<std::string>{LayerOf(dm, 22)}));
		EXPECT_EQ(Count(dom, ETT_LINE), 2u * 3u) << "two jack-up Bx at support 0, ... edges and top line";
	}
	// Face 1 alone, girder stiffeners on face 0, hidden lines asked: element 23.
	for (long j = 0; j <= dm.GetBridge()->m_nQtyJigan; ++j)
		if (CJackupStiff* pJ = pGir->GetJackupByJijum(j, 0))
			pJ->m_vJewon[0] = CVector(0.0, 20.0, 1000.0);
	pGir->m_nStiffSide = 1;
	{
		CDavaro dom;
		draw.DrawJackUpBx(&dom, a, b, 2, -1, TRUE);
		EXPECT_EQ(LineLayers(dom), (std::set<std::string>{LayerOf(dm, 23)}));
		CDavaro plain;
		draw.DrawJackUpBx(&plain, a, b, 2, -1, FALSE);
		EXPECT_EQ(LineLayers(plain), (std::set<std::string>{LayerOf(dm, 22)}));
	}
	// Label mode 4: centred on the left edge's height (the fixed 1000 from the web bottom).
	CPlateBasicIndex* pJack = CPlateBxFinder(pGir).GetBxFirst(BX_JACKUP, a, b, TRUE, TRUE);
	ASSERT_NE(pJack, nullptr);
	CDavaro lab;
	draw.DrawJackUpOnBx(&lab, pJack, a->GetStation(), 1, 2, 4);
	const auto texts = lab.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	const auto* t = static_cast<CObText*>(texts[0]);
	EXPECT_EQ(CString(t->m_sText).Find("2-JACK UP 보강재 PL "), 0);
	const double s = pJack->GetStation() - 10.0;  // the left edge of the 20-thick plate
	const double u = CDataManage::GetGlobalOption()->GetDesignHeigtBaseUpper() ? 0.0 : velmo_test::kPlanUpperThick;
	const double B = pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE) - u -
	                 pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0, 1), TRUE, FALSE);
	EXPECT_NEAR(t->m_Pos.y, B + 500.0, 0.01);
}

TEST_F(JongStiffTest, SupportStiffenerLabelsShowTheMarkPlaceholder)
{
	CVelmoDrawJong draw(&dm);
	CPlateBasicIndex* pJs = CPlateBxFinder(pGir).GetBxFirst(BX_JIJUMSTIFF);
	ASSERT_NE(pJs, nullptr);
	for (long nLabel : {1L, 2L})
	{
		CDavaro dom;
		draw.DrawJiJumVStiffOnBx(&dom, pJs, pStt->GetStation(), 1, 2, nLabel);
		const auto t = Texts(dom);
		EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const CString& s) { return s.Find("MARK_수정") >= 0; }))
		    << nLabel;
	}
	CDavaro sizes;
	draw.DrawJiJumVStiffBx(&sizes, pStt, pEnd, 2, 5, FALSE);
	EXPECT_EQ(Count(sizes, ETT_LINE) % 2, 0u) << "two edges per support stiffener";
	// Label mode 5 reads thickness-width-length, the length the web depth
	// the plate spans, and stands at mid-web beside the plate.
	const auto labels = sizes.GetObjectList(ETT_TEXT);
	const double u = CDataManage::GetGlobalOption()->GetDesignHeigtBaseUpper() ? 0.0 : velmo_test::kPlanUpperThick;
	size_t nStiff = 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUMSTIFF, pStt, pEnd, TRUE, TRUE); pBx != nullptr;
	     pBx = finder.GetBxNext(1))
	{
		if (nStiff >= labels.size())
			break;
		const double s = pBx->GetStation();
		const double D = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0, 1), TRUE, FALSE);
		CString want;
		want.Format("%.0f-%.0f-%.0f", velmo_test::kPlanStiffThick, velmo_test::kPlanStiffWidth, D);
		const auto* t = static_cast<const CObText*>(labels[nStiff++]);
		EXPECT_EQ(t->m_sText, want) << s;
		EXPECT_NEAR(t->m_Pos.y, pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE) - u - D / 2.0, 0.01) << s;
		EXPECT_LT(t->m_Pos.x, s - velmo_test::kPlanStiffThick / 2.0) << "left of the plate: " << s;
	}
	EXPECT_EQ(nStiff, labels.size());
	EXPECT_GT(nStiff, 0u);
}


// One intermediate stiffener (face 0: 12 thick, 30 below the upper flange,
// 40 above the lower one) by thickness mode, and a cross beam's stiffener
// without thickness, drawn with the cross beam's plate thickness.
TEST_F(JongStiffTest, AVerticalStiffenerByThicknessModeAndGaps)
{
	CPlateBasicIndex* pBx = BxAt(dm, 1, 15000.0);
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pBx->GetSection(), nullptr);
	CVStiff* pV = pBx->GetSection()->GetVStiff();
	ASSERT_NE(pV, nullptr);
	const double s = pBx->GetStation();
	const double K = CDataManage::GetGlobalOption()->GetDesignHeigtBaseUpper() ? 0.0 : velmo_test::kPlanUpperThick;
	auto top = [&](double st) { return pGir->GetElevationFlangeCamber(st, 0.0, CDPoint(0, 1), TRUE) - K; };
	auto depth = [&](double st) { return pGir->GetHeightGirderByStaAng(st, 0.0, CDPoint(0, 1), TRUE, FALSE); };
	struct Case
	{
		long nMode;
		double gTop, gBot;
		size_t nLines;  // edges, bottom end, lower gap line, upper gap line
	};
	for (const Case& c : {Case{2, 30.0, 40.0, 5}, Case{2, 0.0, 0.0, 3}, Case{1, 30.0, 40.0, 3}, Case{1, 0.0, 0.0, 1},
	                      Case{0, 30.0, 40.0, 1}})
	{
		pV->m_dThick[0] = 12.0;
		pV->m_dWidth[0] = 150.0;
		pV->m_dGap[0] = c.gTop;
		pV->m_dGap[1] = c.gBot;
		CVelmoDrawJong draw(&dm);
		CDavaro dom;
		draw.DrawVStiffOnBx(&dom, pBx, s, 0, c.nMode, -1);
		const auto lines = Lines(dom);
		EXPECT_EQ(lines.size(), c.nLines) << c.nMode << " " << c.gTop;
		const double T = c.nMode == 0 ? 0.0 : 12.0, sL = s - T / 2, sR = s + T / 2;
		const double VH = depth(s) - c.gTop - c.gBot;
		if (c.nMode != 1)
			EXPECT_TRUE(HasLine(lines, CDPoint(sL, top(sL) - c.gTop), CDPoint(sL, top(sL) - c.gTop - VH), 1e-6))
			    << c.nMode;
		if (c.nMode == 2)
			EXPECT_TRUE(HasLine(lines, CDPoint(sR, top(sR) - c.gTop), CDPoint(sR, top(sR) - c.gTop - VH), 1e-6));
		if (c.nMode != 0)
			EXPECT_TRUE(HasLine(lines, CDPoint(sL, top(sL) - c.gTop - VH), CDPoint(sR, top(sR) - c.gTop - VH), 1e-6))
			    << "bottom end line " << c.nMode;
		if (c.nMode != 0 && c.gBot > 0.0)
			EXPECT_TRUE(HasLine(lines, CDPoint(sL, top(sL) - depth(sL) + c.gBot),
			                    CDPoint(sR, top(sR) - depth(sR) + c.gBot), 1e-6));
		if (c.nMode != 0 && c.gTop > 0.0)
			EXPECT_TRUE(HasLine(lines, CDPoint(sL, top(sL) - c.gTop), CDPoint(sR, top(sR) - c.gTop), 1e-6));
	}
	// A support Bx gets no stiffener even when flagged as one.
	CDavaro none;
	CVelmoDrawJong(&dm).DrawVStiffOnBx(&none, pGir->GetBxOnJijum(1), s, 0, 2, -1);
	EXPECT_EQ(Count(none, ETT_LINE), 0u);

	// The cross beam's stiffener without thickness on face 1 stands in the
	// cross beam's plate thickness (12 by default).
	CPlateBasicIndex* pCrBx = BxAt(dm, 1, velmo_test::kPlanNoBracketSta);
	ASSERT_NE(pCrBx, nullptr);
	ASSERT_NE(pCrBx->GetCrossBeam(), nullptr);
	CVStiff* pCrV = pCrBx->GetCrossBeam()->GetVStiff();
	ASSERT_NE(pCrV, nullptr);
	pCrV->m_dThick[1] = 0.0;
	pCrV->m_dWidth[1] = 0.0;
	const double tG = pCrBx->GetCrossBeam()->m_vTG;
	CDavaro cr;
	CVelmoDrawJong(&dm).DrawVStiffOnBx(&cr, pCrBx, pCrBx->GetStation(), 1, 2, -1);
	std::set<double> xs;
	for (const Seg& l : Lines(cr))
		if (l.a.x == l.b.x)
			xs.insert(std::round((l.a.x - pCrBx->GetStation()) * 1000.0) / 1000.0);
	EXPECT_EQ(xs, (std::set<double>{-tG / 2, tG / 2}));
}

// Equal stiffeners on both faces: the bracketed size of the other face only
// when asked; different sizes always.
TEST_F(JongStiffTest, TheOtherFacesSizeIsBracketedWhenItDiffersOrIsAsked)
{
	CPlateBasicIndex* pBx = BxAt(dm, 1, 15000.0);
	ASSERT_NE(pBx, nullptr);
	CVStiff* pV = pBx->GetSection()->GetVStiff();
	ASSERT_NE(pV, nullptr);
	pGir->m_nStiffSide = 0;
	auto bracketed = [&](BOOL bEqual) {
		CDavaro dom;
		CVelmoDrawJong(&dm).DrawVStiffBxJewon(&dom, pBx, pGir->GetBxOnJijum(1), 1, bEqual);
		long n = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<CObText*>(p);
			n += std::fabs(t->m_Pos.x - pBx->GetStation()) < 1000.0 && CString(t->m_sText).Left(1) == "(" ? 1 : 0;
		}
		return n;
	};
	for (int f = 0; f < 2; ++f)
	{
		pV->m_dThick[f] = 12.0;
		pV->m_dWidth[f] = 150.0;
	}
	EXPECT_EQ(bracketed(FALSE), 0);
	EXPECT_EQ(bracketed(TRUE), 1);
	pV->m_dWidth[0] = 180.0;
	EXPECT_EQ(bracketed(FALSE), 1);
}

namespace
{
// The numbers of the vertical chains on one side (x < -400 left, x > 400
// right) below the web's bottom edge, from the bottom up.
std::vector<CString> LowerFlangeNumbers(const CDavaro& dom, bool bLeft, double H)
{
	std::vector<std::pair<double, CString>> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if ((bLeft ? t->m_Pos.x < -400.0 : t->m_Pos.x > 400.0) && t->m_Pos.y < -H)
			v.emplace_back(t->m_Pos.y, t->m_sText);
	}
	std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
	std::vector<CString> r;
	for (const auto& e : v)
		r.push_back(e.second);
	return r;
}
}  // namespace

// A lower flange 24 before the joint and 30 after it: the filler (6) lies on
// the thinner side, so the left chain shows filler and flange as two
// segments, the filler first from the bottom when the flanges share their
// top face and the flange first when they share their bottom face; the
// right chain shows the thicker flange alone.  The combined plate (type 2)
// measures one middle segment between the moment bolt groups at the right
// and no gap beside the shear plate at the left.
TEST_F(JongStiffTest, SpliceChainsWithALowerFillerAndACombinedPlate)
{
	CPlateBasicIndex* pSpBx = BxAt(dm, 1, 34000.0);
	CPlateSplice* pSp = pSpBx->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSpBx->SetState(BX_LOWERFLANGE, TRUE);
	CPlateFactChain* pThick = new CPlateFactChain;
	pThick->m_nKind = 1;
	pThick->m_dWidth = velmo_test::kPlanLowerWidth;
	pThick->m_dThick = 30.0;
	pGir->m_FactChainArr[1].Add(pThick);
	pGir->SetLKPOS(1);
	BOOL bThickerBefore = TRUE;
	ASSERT_TRUE(pSpBx->IsFiller(BX_LOWERFLANGE, bThickerBefore));
	ASSERT_FALSE(bThickerBefore);
	pSp->SetmA(40.0);
	pSp->SetmB(3);
	pSp->SetmC(80.0);
	pSp->SetmC1(10.0);
	pSp->SetmD(40.0);
	pSp->SetmE(2);
	pSp->SetmF(70.0);
	pSp->SetmG(50.0);
	pSp->SetmW(230.0);
	pSp->SetmT(10.0);
	pSp->SetsW(900.0);
	pSp->SetsE(8);
	pSp->SetsF(100.0);
	CVelmoDrawJong draw(&dm);
	CGlobarOption* pOpt = dm.GetGlobalOption();
	const BOOL bOldBase = pOpt->GetDesignHeigtBaseLower();
	for (BOOL bBase : {FALSE, TRUE})
	{
		pOpt->SetDesignHeigtBaseLower(bBase);
		const double H = pGir->GetHeightGirderByStaAng(pSpBx->GetStation(), 0.0, pSpBx->GetAngle(), TRUE, FALSE) -
		                 (bBase ? 6.0 : 0.0);
		pSp->SetWebType(1);
		CDavaro dom;
		draw.DimWebSplice(&dom, pSpBx, FALSE, TRUE, FALSE);
		const std::vector<CString> left = LowerFlangeNumbers(dom, true, H);
		EXPECT_EQ(left, bBase ? (std::vector<CString>{"24", "6"}) : (std::vector<CString>{"6", "24"})) << bBase;
		EXPECT_EQ(LowerFlangeNumbers(dom, false, H), std::vector<CString>{"30"}) << bBase;

		pSp->SetWebType(2);
		CDavaro letters, numbers;
		draw.DimWebSplice(&letters, pSpBx, FALSE, FALSE, FALSE);
		draw.DimWebSplice(&numbers, pSpBx, FALSE, TRUE, FALSE);
		const auto t = Texts(letters);
		EXPECT_EQ(std::count(t.begin(), t.end(), CString("sE@sF")), 1);
		EXPECT_EQ(std::count(t.begin(), t.end(), CString("100")), 2) << "one pitch sF on each side of sE@sF";
		EXPECT_EQ(std::count(t.begin(), t.end(), CString("sW")), 1);
		EXPECT_TRUE(Has(Texts(numbers), jong_common::JongComma(H - 2 * 40.0 - 2 * 140.0)));
	}
	pOpt->SetDesignHeigtBaseLower(bOldBase);
}
