#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/RangePress.h"

#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <Drovan/DrawPageMng.h>

#include <algorithm>
#include <map>
#include <stdexcept>

TEST(DetailDimTexts, RunsShowCountLengthAndTotalWithTheTotalBelowWhenShort)
{
	const CString k1000 = CProgramSettingMng::Comma(1000), k4000 = CProgramSettingMng::Comma(4000);
	struct CASE
	{
		long n;
		double dMin;
		BOOL bThick;
		CString sUpper, sLower;
	};
	const CASE cases[] = {
	    {4, 2500, FALSE, "4@" + k1000 + "=" + k4000, ""},  // scale 100
	    {4, 5000, FALSE, "4@" + k1000, "=" + k4000},       // scale 200: the total goes below
	    {4, 5000, TRUE, "4@" + k1000 + "=" + k4000, ""},
	    {1, 5000, FALSE, k1000, ""},
	};
	for (const CASE& c : cases)
	{
		CString sUpper, sLower;
		CVelmoDrawDetailDim::RunTexts(c.n, 1000, c.dMin, c.bThick, sUpper, sLower);
		EXPECT_EQ(sUpper, c.sUpper) << c.n << " " << c.dMin;
		EXPECT_EQ(sLower, c.sLower) << c.n << " " << c.dMin;
	}
}

class DetailDimChains : public velmo_test::CBridgeFixture
{
};

TEST_F(DetailDimChains, PointListsFollowTheGirdersBxAndEachChainTakesATier)
{
	CVelmoDrawStd std(DM());
	CDavaro dom;
	dom.SetScaleDim(100);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	ASSERT_NE(pStt, nullptr);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	DimDataArr arr;
	dim.MakeVStiffBx(arr);
	EXPECT_EQ(arr.GetSize(), 9);  // girder ends and the seven cross beams
	arr.RemoveAll();
	dim.MakeJiGanBx(arr);
	ASSERT_EQ(arr.GetSize(), 6);  // girder ends and the four supports
	EXPECT_DOUBLE_EQ(arr.GetAt(1)->m_dSta, 10000);
	arr.RemoveAll();
	dim.MakeFieldSpliceBx(arr);
	EXPECT_EQ(arr.GetSize(), 4);
	arr.RemoveAll();
	dim.MakeByunBx(arr, 0, TRUE);
	EXPECT_EQ(arr.GetSize(), 0);

	dim.DimTotal(&dom, DIMITEM_VSTIFF | DIMITEM_SPAN | DIMITEM_TOTAL | DIMITEM_BYUN, TRUE, FALSE, FALSE);
	// A tier per chain drawn above, none below.
	EXPECT_GE(dim.m_nJongDanUpper, 4);
	EXPECT_EQ(dim.m_nJongDanLower, 1);
	EXPECT_EQ(dom.STMakeCursor("지간구성"), 1);
	EXPECT_EQ(dom.STMakeCursor("총길이"), 1);
	EXPECT_GE(dom.STMakeCursor(CProgramSettingMng::Comma(100400)), 1);

	// A range in the middle of the girder clips the chain to it.
	CDavaro mid;
	mid.SetScaleDim(100);
	CVelmoDrawDetailDim dimMid(&std, &mid, BxAt(0, 40000), BxAt(0, 80000));
	dimMid.DimTotal(&mid, DIMITEM_SPAN, FALSE, FALSE, FALSE);
	mid.SetCalcExtRect();
	EXPECT_GE(mid.GetExtRect().left, -mid.GetTextWidth("지간구성") - 1000);
	EXPECT_EQ(mid.STMakeCursor(CProgramSettingMng::Comma(40000)), 1);
	EXPECT_EQ(dimMid.m_nJongDanLower, 2);
}

// The lower variable-depth chain of a range: its supports and the lower
// flange's variable-depth points, and nothing where the range holds no
// variable-depth point.
TEST_F(DetailDimChains, TheLowerVariableDepthListHoldsSupportsOnlyBesideAVariableDepthPoint)
{
	CVelmoDrawStd std(DM());
	CDavaro dom;
	dom.SetScaleDim(100);
	CPlateBasicIndex* pGirStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pGirEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	ASSERT_NE(pGirStt, nullptr);
	CVelmoDrawDetailDim dim(&std, &dom, pGirStt, pGirEnd);
	auto stations = [&](CPlateBasicIndex* pS, CPlateBasicIndex* pE) {
		DimDataArr arr;
		dim.MakeLowerBendingDimPyungBx(pS, pE, arr, 1);
		std::vector<double> out;
		for (long i = 0; i < arr.GetSize(); ++i)
		{
			const DimData* p = arr.GetAt(i);
			EXPECT_NE(p->m_pBx, nullptr);
			EXPECT_EQ(p->m_nPlate, -1);
			for (double d : {p->m_dStaOther, p->m_dStaBx, p->m_dStaLeft, p->m_dStaRight})
				EXPECT_DOUBLE_EQ(d, p->m_dSta);
			out.push_back(p->m_dSta);
		}
		return out;
	};
	using V = std::vector<double>;
	EXPECT_EQ(stations(pGirStt, pGirEnd), V{});  // supports alone
	ASSERT_NE(BxAt(0, 25000), nullptr);
	ASSERT_NE(BxAt(0, 95000), nullptr);
	BxAt(0, 25000)->AddFlag(BX_STT_BYUN_LOWER);
	BxAt(0, 95000)->AddFlag(BX_END_BYUN_LOWER);
	EXPECT_EQ(stations(pGirStt, pGirEnd), (V{10000, 25000, 40000, 80000, 95000, 110000}));
	EXPECT_EQ(stations(BxAt(0, 40000), BxAt(0, 80000)), V{});
	EXPECT_EQ(stations(BxAt(0, 40000), pGirEnd), (V{40000, 80000, 95000, 110000}));
	DimDataArr none;
	dim.MakeBendingDimPyungBx(pGirStt, pGirEnd, none, 1);
	EXPECT_EQ(none.GetSize(), 0);
}

TEST(DetailDimMarks, NarrowMarksByTheirLength)
{
	struct CASE
	{
		const char* sz;
		BOOL bNarrow;
		double d;
	};
	const CASE cases[] = {{"A", TRUE, 1.0},   {"V1", TRUE, 1.0},    {"V12", TRUE, 0.8},  {"V123", TRUE, 0.65},
	                      {"V1234", TRUE, 0.55}, {"V123", FALSE, 1.0}, {"가1", TRUE, 0.8}};
	for (const CASE& c : cases)
		EXPECT_DOUBLE_EQ(CVelmoDrawDetailDim::MarkWidthFactor(c.sz, c.bNarrow), c.d) << c.sz;
}

TEST_F(DetailDimChains, MatchLinesOnlyWhereTheGirderGoesOnAndJackUpMarksStopOnRequest)
{
	CVelmoDrawStd std(DM());
	CDavaro whole, mid;
	whole.SetScaleDim(100);
	mid.SetScaleDim(100);
	CVelmoDrawDetailDim a(&std, &whole, BxAt(0, velmo_test::kFixtureGirderStt), BxAt(0, velmo_test::kFixtureGirderEnd));
	a.DimDetailMLMarkJong(&whole, 1);
	EXPECT_EQ(whole.GetEttCount(), 0);
	CVelmoDrawDetailDim b(&std, &mid, BxAt(0, 40000), BxAt(0, 80000));
	b.DimDetailMLMarkJong(&mid, 1);
	EXPECT_EQ(mid.STMakeCursor("M.L1"), 1);
	EXPECT_EQ(mid.STMakeCursor("M.L2"), 1);

	std.GetPageManage()->RequestStop();
	CDavaro d;
	EXPECT_THROW(
	    {
		    try
		    {
			    b.DimJongJackUpMark(&d, BxAt(0, 40000), BxAt(0, 80000));
		    }
		    catch (CException* e)
		    {
			    e->Delete();
			    throw std::runtime_error("stopped");
		    }
	    },
	    std::runtime_error);
	EXPECT_EQ(d.GetEttCount(), 0);
}

TEST_F(DetailDimChains, MemberTextsRecordWhereTheyStandAndWebPlatesAreNamedOnce)
{
	CVelmoDrawStd std(DM());
	CDavaro d;
	d.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &d, BxAt(0, velmo_test::kFixtureGirderStt), BxAt(0, velmo_test::kFixtureGirderEnd));
	EXPECT_FALSE(dim.CheckStation(100, 200));
	dim.AddTextRange(200, 300);
	EXPECT_TRUE(dim.CheckStation(100, 200));
	EXPECT_TRUE(dim.CheckStation(220, 250));
	EXPECT_FALSE(dim.CheckStation(301, 400));

	// Name above and material below; a material alone moves up.
	CDavaro t;
	dim.TextOutJewonAndMat(&t, CDPoint(0, 0), "측판", "SM490", TRUE);
	dim.TextOutJewonAndMat(&t, CDPoint(0, -100), "", "SM490", TRUE);
	const auto texts = t.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 3u);
	EXPECT_GT(static_cast<CObText*>(texts[0])->m_Pos.y, 0);
	EXPECT_LT(static_cast<CObText*>(texts[1])->m_Pos.y, 0);
	EXPECT_GT(static_cast<CObText*>(texts[2])->m_Pos.y, -100);

	// Web pieces without plate data read as the empty text they start from: no label.
	CDavaro w;
	w.SetScaleDim(100);
	dim.DimTextJongWeb(&w, BxAt(0, velmo_test::kFixtureGirderStt), BxAt(0, velmo_test::kFixtureGirderEnd), 0x4);
	EXPECT_EQ(w.STMakeCursor("측판"), 0);
}

TEST(DetailDimRuns, EqualStiffenerSpacesMergeIntoOneRunWhoseTotalGoesBelowAtASmallScale)
{
	// A 5,000 mm girder with vertical stiffeners 500 mm from each end, 1,000 mm apart.
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
	for (double d = 500; d < 5000; d += 1000)
		velmo_test::AddFixtureBx(pGir, 10000 + d, BX_VSTIFF);
	CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, 15000, BX_END_GIRDER);
	CVelmoDrawStd std(&dm);
	const CString kRun = "4@" + CProgramSettingMng::Comma(1000), kTotal = "=" + CProgramSettingMng::Comma(4000);
	for (double dScale : {100.0, 200.0})
	{
		CDavaro dom;
		dom.SetScaleDim(dScale);
		CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
		DimDataArr arr;
		dim.MakeVStiffBx(arr);
		ASSERT_EQ(arr.GetSize(), 7) << dScale;
		dim.DimTotal(&dom, DIMITEM_VSTIFF, TRUE, FALSE, FALSE);
		EXPECT_EQ(dom.STMakeCursor("500"), 2) << dScale;
		if (dScale == 100.0)
			EXPECT_EQ(dom.STMakeCursor(kRun + kTotal), 1);
		else
		{
			EXPECT_EQ(dom.STMakeCursor(kRun), 1);
			EXPECT_EQ(dom.STMakeCursor(kTotal), 1);
		}
		EXPECT_EQ(dom.STMakeCursor(CProgramSettingMng::Comma(1000)), 0) << dScale;
	}
}

TEST(DetailDimRuns, ARunTotalIsTheRunsLengthNotItsRoundedSpaceTimesTheCount)
{
	// Three stiffener spaces of 333.3 mm: each reads 333, the run 1,000.
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
	for (double d : {500.0, 500.0 + 1000.0 / 3, 500.0 + 2000.0 / 3, 1500.0})
		velmo_test::AddFixtureBx(pGir, 10000 + d, BX_VSTIFF);
	CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, 12000, BX_END_GIRDER);
	CVelmoDrawStd std(&dm);
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	dim.DimTotal(&dom, DIMITEM_VSTIFF, TRUE, FALSE, FALSE);
	EXPECT_EQ(dom.STMakeCursor("3@333"), 1);
	EXPECT_EQ(dom.STMakeCursor("=" + CProgramSettingMng::Comma(1000)), 1);
	EXPECT_EQ(dom.STMakeCursor("=999"), 0);

	// Whole spaces keep their product.
	CString sUpper, sLower;
	CVelmoDrawDetailDim::RunTexts(3, 333, 1000, 5000, FALSE, sUpper, sLower);
	EXPECT_EQ(sUpper, "3@333");
	EXPECT_EQ(sLower, "=" + CProgramSettingMng::Comma(1000));
}

TEST(DetailDimRuns, ASegmentOfThreeHundredOrLessHasItsTextBelowTheLine)
{
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
	velmo_test::AddFixtureBx(pGir, 10300, BX_VSTIFF);
	velmo_test::AddFixtureBx(pGir, 10600.5, BX_VSTIFF);
	CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, 15000, BX_END_GIRDER);
	CVelmoDrawStd std(&dm);
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	dim.DimTotal(&dom, DIMITEM_VSTIFF, TRUE, FALSE, FALSE);
	auto yOf = [&dom](const CString& s) {
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText == s)
				return static_cast<CObText*>(p)->m_Pos.y;
		return -1e300;
	};
	const double y300 = yOf("300"), y301 = yOf("301"), yLong = yOf(CProgramSettingMng::Comma(4400));
	ASSERT_GT(y300, -1e300);
	ASSERT_GT(y301, -1e300);
	ASSERT_GT(yLong, -1e300);
	EXPECT_LT(y300, yLong);
	EXPECT_DOUBLE_EQ(y301, yLong);
}

namespace
{
// The box of a text as the drawing measures it: x from, x to, y from, y to.
struct TextBox
{
	CString sText;
	double x0, x1, y0, y1;
};

std::vector<TextBox> TextBoxes(CDavaro& d)
{
	std::vector<TextBox> v;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_sText.IsEmpty() || t->m_sText == " ")
			continue;
		CDPoint b[4];
		t->GetBox(b);
		TextBox box{t->m_sText, 1e300, -1e300, 1e300, -1e300};
		for (const CDPoint& c : b)
		{
			box.x0 = std::min(box.x0, c.x), box.x1 = std::max(box.x1, c.x);
			box.y0 = std::min(box.y0, c.y), box.y1 = std::max(box.y1, c.y);
		}
		v.push_back(box);
	}
	return v;
}
} // namespace

// A span too short for its text has the text moved out beside it, as the
// vertical-stiffener chain at a skewed girder start (500 to the bearing
// stiffener, 499 to the next): no two texts of a chain touch, and a moved
// text crosses no extension line of the chain.
TEST(DetailDimRuns, ATextTooWideForItsSpanStandsBesideItClearOfTheOtherTexts)
{
	struct CASE
	{
		const char* szWhat;
		std::vector<double> arrStiff;  // stiffener stations after the girder start at 10,000
		double dEnd;
		BOOL bCrossesNoLine;  // every text clear of the extension lines
	};
	const CASE cases[] = {
	    {"two short spans at the start", {10500, 10999, 12248, 13497, 14746, 15995}, 20000, TRUE},
	    {"a short span inside the girder", {14000, 14400}, 20000, TRUE},
	    {"a short span at the girder end", {16000}, 16400, TRUE},
	    {"three short spans inside the girder", {14000, 14450, 14910, 15380}, 20000, FALSE},
	    // No room beside them: the second text takes the other side of the line.
	    {"two short spans between full ones", {12000, 12400, 12820}, 14820, FALSE},
	};
	for (const CASE& c : cases)
	{
		CDataManage dm;
		CDararIzidurApp* pBridge = dm.GetBridge();
		pBridge->MakeGirder(1);
		CPlateGirderApp* pGir = pBridge->GetGirder(0);
		CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
		for (double d : c.arrStiff)
			velmo_test::AddFixtureBx(pGir, d, BX_VSTIFF);
		CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, c.dEnd, BX_END_GIRDER);
		CVelmoDrawStd std(&dm);
		CDavaro dom;
		dom.SetScaleDim(100);
		dom.SetTextHeight(2.5);
		CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
		dim.DimTotal(&dom, DIMITEM_VSTIFF, TRUE, FALSE, FALSE);
		const std::vector<TextBox> boxes = TextBoxes(dom);
		ASSERT_GE(boxes.size(), 3u) << c.szWhat;  // the title and two lengths at least
		for (size_t i = 0; i < boxes.size(); ++i)
			for (size_t j = i + 1; j < boxes.size(); ++j)
			{
				const TextBox &a = boxes[i], &b = boxes[j];
				EXPECT_TRUE(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0)
				    << c.szWhat << ": '" << (LPCTSTR)a.sText << "' touches '" << (LPCTSTR)b.sText << "'";
			}
		if (!c.bCrossesNoLine)
			continue;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.x - l->m_EndPoint.x) > 1e-6)
				continue;  // the dimension line itself
			const double x = l->m_SttPoint.x, y0 = std::min(l->m_SttPoint.y, l->m_EndPoint.y),
			             y1 = std::max(l->m_SttPoint.y, l->m_EndPoint.y);
			for (const TextBox& b : boxes)
				EXPECT_FALSE(b.x0 < x && x < b.x1 && b.y0 < y1 && y0 < b.y1)
				    << c.szWhat << ": '" << (LPCTSTR)b.sText << "' lies on the extension line at x = " << x;
		}
	}
}

TEST(DetailDimRuns, PlateChainsAreNeverMergedAndAMidGirderRangeLeavesItsChainOpen)
{
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
	CPlateBasicIndex* pMid = nullptr;
	for (double d = 1000; d < 5000; d += 1000)
	{
		CPlateBasicIndex* p = velmo_test::AddFixtureBx(pGir, 10000 + d, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB | BX_VSTIFF);
		if (d == 3000)
			pMid = p;
	}
	CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, 15000, BX_END_GIRDER);
	CVelmoDrawStd std(&dm);
	auto runs = [](CDavaro& d) {
		long n = 0;
		for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
			n += static_cast<CObText*>(p)->m_sText.Find("@") >= 0 ? 1 : 0;
		return n;
	};
	for (unsigned long long nItem : {DIMITEM_PLATE_UPPER, DIMITEM_PLATE_LOWER, DIMITEM_PLATE_WEB, DIMITEM_FACT_UPPER,
	                                 DIMITEM_FACT_LOWER, DIMITEM_FACT_WEB})
	{
		CDavaro dom;
		dom.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
		dim.DimTotal(&dom, nItem, TRUE, FALSE, FALSE);
		EXPECT_EQ(runs(dom), 0) << nItem;
	}
	CDavaro vst;
	vst.SetScaleDim(100);
	CVelmoDrawDetailDim dimV(&std, &vst, pStt, pEnd);
	dimV.DimTotal(&vst, DIMITEM_VSTIFF, TRUE, FALSE, FALSE);
	EXPECT_EQ(runs(vst), 1);

	// From the girder start to a stiffener inside the girder: the chain runs
	// on 20 x the dimension scale past the range's end.
	ASSERT_NE(pMid, nullptr);
	CDavaro open;
	open.SetScaleDim(100);
	CVelmoDrawDetailDim dimO(&std, &open, pStt, pMid);
	dimO.DimTotal(&open, DIMITEM_VSTIFF, TRUE, FALSE, FALSE);
	open.SetCalcExtRect();
	EXPECT_NEAR(open.GetExtRect().right, 3000 + 20 * 100, 1.0);
	// The open end measures nothing: no length of its own beside the chain.
	for (CDrawObject* p : open.GetObjectList(ETT_TEXT))
	{
		const CString t = static_cast<CObText*>(p)->m_sText;
		EXPECT_TRUE(t != "2000" && t != "2,000") << (LPCTSTR)t;
	}
}

TEST(DetailDimRuns, AGirderWithoutStiffenersOrCrossBeamsStillHasTheirChainsFromEndToEnd)
{
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, 15000, BX_END_GIRDER);
	CVelmoDrawStd std(&dm);
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	DimDataArr arr;
	dim.MakeVStiffBx(arr);
	EXPECT_EQ(arr.GetSize(), 2);
	arr.RemoveAll();
	dim.MakeCrossBeamBx(arr);
	EXPECT_EQ(arr.GetSize(), 2);
	dim.DimTotal(&dom, DIMITEM_VSTIFF | DIMITEM_CROSSBEAM, TRUE, FALSE, FALSE);
	EXPECT_EQ(dom.STMakeCursor(CProgramSettingMng::Comma(5000)), 2);
}

namespace
{
long TextCount(CDavaro& d, const CString& s)
{
	long n = 0;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		n += static_cast<CObText*>(p)->m_sText == s ? 1 : 0;
	return n;
}
} // namespace

// Cross beams 5,000 apart over three spans of 40, 50 and 40 m, so the equal
// spacing runs on over both inner supports: every page's chain merges only
// the spaces inside its own stretch, in elevation and in plan alike: a page
// that breaks at cross beams writes figures that sum to its stretch.
TEST(DetailDimRuns, ARunOfEqualSpacesStopsAtThePageBreakAndStartsInsideThePage)
{
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	const double kStt = 10000, kEnd = 140000;
	std::map<double, CPlateBasicIndex*> bx;
	bx[kStt] = velmo_test::AddFixtureBx(pGir, kStt, BX_STT_GIRDER | BX_JIJUM);
	for (double d = kStt + 5000; d < kEnd; d += 5000)
		bx[d] = velmo_test::AddFixtureBx(pGir, d, BX_CROSSBEAM_VBRACING | (d == 50000 || d == 100000 ? BX_JIJUM : 0));
	bx[kEnd] = velmo_test::AddFixtureBx(pGir, kEnd, BX_END_GIRDER | BX_JIJUM);
	// Page breaks between two cross beams.
	for (double d : {52500.0, 97500.0})
		bx[d] = velmo_test::AddFixtureBx(pGir, d, BX_SPLICE);
	CVelmoDrawStd std(&dm);
	const auto C = [](double v) { return CProgramSettingMng::Comma(v); };
	struct CASE
	{
		double dStt, dEnd;
		std::vector<CString> arrTexts;  // every length the chain writes, in order
	};
	const CASE cases[] = {
	    {kStt, kEnd, {"26@" + C(5000) + "=" + C(130000)}},
	    {kStt, 50000, {"8@" + C(5000) + "=" + C(40000)}},
	    {50000, 100000, {"10@" + C(5000) + "=" + C(50000)}},
	    {30000, 80000, {"10@" + C(5000) + "=" + C(50000)}},  // across the support at 50 m
	    {100000, kEnd, {"8@" + C(5000) + "=" + C(40000)}},
	    // Breaks inside a space: the cut spaces stand alone at the page's edges.
	    {52500, 97500, {C(5000), "8@" + C(5000) + "=" + C(40000), C(5000)}},
	};
	for (BOOL bPyung : {FALSE, TRUE})
		for (const CASE& c : cases)
		{
			CDavaro dom;
			dom.SetScaleDim(100);
			CVelmoDrawDetailDim dim(&std, &dom, bx.at(c.dStt), bx.at(c.dEnd));
			dim.DimTotal(&dom, DIMITEM_CROSSBEAM, TRUE, FALSE, bPyung, FALSE, TRUE, TRUE);
			std::vector<CString> arrTexts;
			for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			{
				const CString t = static_cast<CObText*>(p)->m_sText;
				if (!t.IsEmpty() && t != " " && t != "가로보")
					arrTexts.push_back(t);
			}
			EXPECT_EQ(arrTexts, c.arrTexts) << (bPyung ? "plan " : "elevation ") << c.dStt << " - " << c.dEnd;
		}
}

// The studs follow the girder's stud table from its start, the tendons the
// bridge's tendon list from slab start to slab end; the studs are
// dimensioned in elevation only.
TEST_F(DetailDimChains, StudAndTendonChainsReadTheirTables)
{
	CVelmoDrawStd std(DM());
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	CPlateSangSeDo* pSangse = pStt->GetGirder()->GetSangse();
	ASSERT_NE(pSangse, nullptr);
	auto stations = [](const DimDataArr& arr) {
		std::vector<double> v;
		for (long i = 0; i < arr.GetSize(); ++i)
			v.push_back(arr.GetAt(i)->m_dSta);
		return v;
	};
	DimDataArr arr;
	pSangse->m_dTableD[0] = 0.0;
	dim.MakeStudBx(arr);
	EXPECT_EQ(stations(arr), (std::vector<double>{9800, 110200})) << "a first pitch of 0: the girder's two ends";
	arr.RemoveAll();
	pSangse->m_nTableC[0] = 2;
	pSangse->m_dTableD[0] = 500.0;
	pSangse->m_nTableC[1] = 3;
	pSangse->m_dTableD[1] = 1000.0;
	pSangse->m_nTableC[2] = 0;
	pSangse->m_dTableD[2] = 700.0;
	dim.MakeStudBx(arr);
	EXPECT_EQ(stations(arr), (std::vector<double>{9800, 10300, 10800, 11800, 12800, 13800, 110200}));
	EXPECT_EQ(arr.GetAt(1)->m_pBx, nullptr);
	arr.RemoveAll();
	dim.MakeTendonBx(arr);
	EXPECT_EQ(stations(arr), (std::vector<double>{9750, 50000, 110250}));

	dim.DimTotal(&dom, DIMITEM_STUD | DIMITEM_TENDON, TRUE, FALSE, FALSE);
	EXPECT_EQ(dom.STMakeCursor("전단연결재"), 1);
	EXPECT_EQ(dom.STMakeCursor("TENDON"), 1);
	EXPECT_EQ(TextCount(dom, "3@" + CProgramSettingMng::Comma(1000) + "=" + CProgramSettingMng::Comma(3000)), 1);
	EXPECT_EQ(dim.m_nJongDanUpper, 3);
	CDavaro plan;
	plan.SetScaleDim(100);
	CVelmoDrawDetailDim dimPlan(&std, &plan, pStt, pEnd);
	dimPlan.DimTotal(&plan, DIMITEM_STUD, TRUE, FALSE, TRUE);
	EXPECT_EQ(plan.STMakeCursor("전단연결재"), 0);
	EXPECT_EQ(dimPlan.m_nPyungDanLower, 1);
}

// The end heights quote the girder height and the end detail's C, then
// their sum; the taper dimensions stand above the first support where it
// lies inside the page, else above the last one.
TEST_F(DetailDimChains, EndHeightsAndTapersQuoteTheEndDetail)
{
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	pBridge->SetGirderEndDim(0, 0, 150.0);
	pBridge->SetGirderEndDim(0, 1, 250.0);
	pBridge->SetGirderEndDim(0, 2, 120.0);
	pBridge->SetGirderEndDim(1, 0, 160.0);
	pBridge->SetGirderEndDim(1, 1, 260.0);
	pBridge->SetGirderEndDim(1, 2, 130.0);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	const double H = pStt->GetGirder()->GetHeightGirderBySta(pStt->GetStation());
	auto c = [](double d) { return CProgramSettingMng::Comma(d); };

	CDavaro ends;
	ends.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &ends, pStt, pEnd);
	dim.DimJongSttEndSideBx(&ends, pStt, pEnd, TRUE);
	EXPECT_GE(TextCount(ends, c(H)), 1);
	EXPECT_EQ(TextCount(ends, c(120)), 1);
	EXPECT_EQ(TextCount(ends, c(130)), 1);
	EXPECT_GE(TextCount(ends, c(H + 120)), 1);

	const struct
	{
		double stt, end;
		std::vector<double> lengths;  // the texts drawn, none when empty
	} cases[] = {
	    {velmo_test::kFixtureGirderStt, velmo_test::kFixtureGirderEnd, {200, 150, 250}},
	    {40000, velmo_test::kFixtureGirderEnd, {260, 160, 200}},
	    {40000, 80000, {}},
	};
	for (const auto& k : cases)
	{
		CDavaro taper;
		taper.SetScaleDim(100);
		CVelmoDrawDetailDim t(&std, &taper, BxAt(0, k.stt), BxAt(0, k.end));
		t.DimJongTaperBx(&taper, BxAt(0, k.stt), BxAt(0, k.end));
		EXPECT_EQ((long)taper.GetObjectList(ETT_TEXT).size(), (long)k.lengths.size()) << k.stt;
		for (double d : k.lengths)
			EXPECT_EQ(TextCount(taper, c(d)), 1) << k.stt << " " << d;
	}
}

TEST_F(DetailDimChains, APlateGirdersEndHeightIsItsDepthUnderTheLoweredTopThenTheDrop)
{
	// A plate girder whose top drops by C = 120 over the end detail: 1,880
	// deep at its start under a 2,000 girder.
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(0);
	pBridge->SetGirderEndDim(0, 0, 150.0);
	pBridge->SetGirderEndDim(0, 1, 250.0);
	pBridge->SetGirderEndDim(0, 2, 120.0);
	pBridge->m_cGirderEndSwitch[0] = 1;
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateGirderApp* pGir = pStt->GetGirder();
	const double H0 = pGir->GetHeightGirderBySta(pStt->GetStation());
	const double H = pGir->GetHeightGirderByStaAng(pStt->GetStation(), 0.0, CDPoint(0, 1), 0, 0);
	ASSERT_DOUBLE_EQ(H, H0 - 120.0);
	CDavaro ends;
	ends.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &ends, pStt, BxAt(0, 40000));
	dim.DimJongSttEndSideBx(&ends, pStt, BxAt(0, 40000), FALSE);
	auto c = [](double d) { return CProgramSettingMng::Comma(d); };
	EXPECT_EQ(TextCount(ends, c(H)), 1);
	EXPECT_EQ(TextCount(ends, c(120)), 1);
	EXPECT_EQ(TextCount(ends, c(H0)), 1);
	EXPECT_EQ(TextCount(ends, c(H0 + 120)), 0);
	// The chain stands on the girder's bottom, not the drop below it.
	ends.SetCalcExtRect();
	EXPECT_NEAR(ends.GetExtRect().top, -H0, 1e-6);
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(2);
}

TEST_F(DetailDimChains, ATurnoverGirdersUpperPlanMatchLineCrossesItsRestraintConcrete)
{
	// The fixture's bridge is a turnover (TU) bridge: the upper plan's match
	// line runs across the restraint concrete, the lower plan's across the
	// lower flange.
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	ASSERT_TRUE(pBridge->IsTUGir());
	pBridge->m_dWidthBindConc = 1234.0;
	CPlateBasicIndex* pStt = BxAt(0, 40000);
	CPlateBasicIndex* pEnd = BxAt(0, 80000);
	CPlateGirderApp* pGir = pStt->GetGirder();
	ASSERT_NE(pGir->GetWidthOnStation(40000, TRUE, 1), 1234.0);
	// The greatest offset across the girder of the cut line at the page's start (x = 0).
	auto reach = [&](BOOL bUpper) {
		CDavaro ml;
		ml.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &ml, pStt, pEnd);
		dim.DimDetailMLMarkPyung(&ml, 1, bUpper, -1, -1);
		EXPECT_EQ(ml.STMakeCursor("M.L1"), 1);
		double yMax = -1e300;
		for (CDrawObject* p : ml.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.x) < 1e-6 && std::fabs(l->m_EndPoint.x) < 1e-6)
				yMax = std::max({yMax, l->m_SttPoint.y, l->m_EndPoint.y});
		}
		return yMax;
	};
	EXPECT_NEAR(reach(TRUE), 1234.0 / 2, 1e-6);
	EXPECT_NEAR(reach(FALSE), pGir->GetWidthOnStation(40000, FALSE, 1) / 2, 1e-6);
}

TEST_F(DetailDimChains, ElevationChainsClearAGirderDrawnWithItsCamber)
{
	// The middle span drawn with its camber (not level): 2,500 mm up at its
	// middle.  The chains above stand over the highest top, those below
	// under the lowest bottom, and a section mark rides on the flange.
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	const double nodes[][2] = {{10000.0, 0.0}, {40000.0, 0.0}, {60000.0, 2500.0}, {80000.0, 0.0}, {110000.0, 0.0}};
	for (const auto& n : nodes)
	{
		CCamber* pC = new CCamber;
		pC->SetCamberStation(n[0]);
		pC->SetCamberByType(pBridge->GetBridgeType(), 2, n[1]);
		// The shop camber is the total of the stages.
		for (long t = 5; t <= 10; ++t)
			pC->SetCamberByType(pBridge->GetBridgeType(), t, 0.0);
		pGir->m_CamberArr.Add(pC);
	}
	CPlateBasicIndex* pStt = BxAt(0, 40000);
	CPlateBasicIndex* pEnd = BxAt(0, 80000);
	double dTop = -1e300, dBottom = 1e300;
	for (double sta = 40000; sta <= 80000; sta += 500)
	{
		const double top = CVelmoDrawDetailDim::JongTop(pGir, 40000, sta);
		dTop = std::max(dTop, top);
		dBottom = std::min(dBottom, top - pGir->GetHeightGirderBySta(sta));
	}
	ASSERT_GT(dTop, 2000.0);
	auto extent = [&](BOOL bUpper) {
		CDavaro chain;
		chain.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &chain, pStt, pEnd);
		dim.DimTotal(&chain, DIMITEM_CROSSBEAM, bUpper, FALSE, FALSE);
		chain.SetCalcExtRect();
		return chain.GetExtRect();
	};
	EXPECT_GE(extent(TRUE).top, dTop - 1.0);
	EXPECT_LE(extent(FALSE).bottom, dBottom + 1.0);

	velmo_test::AddFixtureBx(pGir, 60000, BX_VSTIFF);
	CPlateBasicIndex* p60 = BxAt(0, 60000);
	ASSERT_NE(p60, nullptr);
	ASSERT_FALSE(p60->GetMarkString().IsEmpty());
	{
		CDavaro marks;
		marks.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &marks, pStt, pEnd);
		dim.DimJongSectionMark(&marks, pStt, pEnd, FALSE, 0.0, FALSE);
		marks.SetCalcExtRect();
		// Its highest point over the flange at 60,000.
		EXPECT_GT(marks.GetExtRect().bottom, CVelmoDrawDetailDim::JongTop(pGir, 40000, 60000) + 100.0);
	}
	// The match line at the page's end reaches past the highest top.
	CDavaro ml;
	ml.SetScaleDim(100);
	CVelmoDrawDetailDim dimMl(&std, &ml, pStt, p60);
	dimMl.DimDetailMLMarkJong(&ml, 1);
	ml.SetCalcExtRect();
	EXPECT_GT(ml.GetExtRect().bottom, CVelmoDrawDetailDim::JongTop(pGir, 40000, 60000) + 100.0);
}

// An elevation drawn with its camber (not level) carries its member texts on
// the girder as drawn: the stress-zone texts over the mean of the top at the
// zone's ends, the stiffener dots and their leader under the top at their
// station, a web label's dot at mid-depth where its piece starts.
TEST_F(DetailDimChains, MemberTextsRideOnAGirderDrawnWithItsCamber)
{
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	// 2,500 mm up at 60,000, nought at the supports either side.
	const double nodes[][2] = {{10000.0, 0.0}, {40000.0, 0.0}, {60000.0, 2500.0}, {80000.0, 0.0}, {110000.0, 0.0}};
	for (const auto& n : nodes)
	{
		CCamber* pC = new CCamber;
		pC->SetCamberStation(n[0]);
		pC->SetCamberByType(pBridge->GetBridgeType(), 2, n[1]);
		for (long t = 5; t <= 10; ++t)
			pC->SetCamberByType(pBridge->GetBridgeType(), t, 0.0);
		pGir->m_CamberArr.Add(pC);
	}
	const double s = 100.0;
	CPlateBasicIndex* p40 = BxAt(0, 40000);
	CPlateBasicIndex* p60 = velmo_test::AddFixtureBx(pGir, 60000, BX_VSTIFF);
	ASSERT_NE(p40, nullptr);
	ASSERT_NE(p60, nullptr);
	auto top = [&](double sta) { return CVelmoDrawDetailDim::JongTop(pGir, 40000, sta); };
	ASSERT_GT(top(60000), 2000.0);

	// One zone from 40,000 to the stretch's end at 60,000.
	pGir->GetRangePress()->MakeArray(1, FALSE);
	pGir->GetRangePress()->GetRange(FALSE, 0)->m_bCompress = FALSE;
	pGir->GetRangePress()->GetRange(FALSE, 0)->m_dLength = 1e7;
	CDavaro zone;
	zone.SetScaleDim(s);
	CVelmoDrawDetailDim dimZone(&std, &zone, p40, p60);
	dimZone.DimTextJongForce(&zone, p40, p60, TRUE);
	const double m = (top(40000) + top(60000)) / 2;
	long nUpper = 0, nLower = 0;
	for (CDrawObject* p : zone.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_sText == "- 압 축 구 간 -")
		{
			EXPECT_NEAR(t->m_Pos.y, m + 16 * s, 1e-6);
			++nUpper;
		}
		else if (t->m_sText == "- 인 장 구 간 -")
		{
			EXPECT_NEAR(t->m_Pos.y, m - pGir->GetHeightGirderByStaAng(50000) - 8 * s, 1e-6);
			++nLower;
		}
	}
	EXPECT_EQ(nUpper, 1);
	EXPECT_EQ(nLower, 1);

	// A stiffener row 300 mm under the top from 40,000 to 60,000: its dot
	// at 50,000.
	pGir->m_nStiffSide = 0;
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	pGir->SetPOSAndEachPointer();
	CWebHStiff* pH = p40->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	pH->m_nSide = 0;
	for (long r = 0; r < CWebHStiff::kRows; ++r)
		pH->m_dHeight[0][r] = pH->m_dHeight[1][r] = 0.0;
	pH->m_dHeight[0][0] = 300.0;
	pH->m_dSttSta[0][0] = 40000.0;
	pH->m_dEndSta[0][0] = 60000.0;
	ASSERT_GT(top(50000), 500.0);
	CDavaro stiff;
	stiff.SetScaleDim(s);
	CVelmoDrawDetailDim dimStiff(&std, &stiff, p40, p60);
	dimStiff.DimTextJongHStiffOne(&stiff, p40, p40, 50000, 0x10);
	const auto dots = stiff.GetObjectList(ETT_ARC);
	ASSERT_EQ(dots.size(), 1u);
	EXPECT_NEAR(static_cast<CObArc*>(dots[0])->GetCenter().y, top(50000) - pH->GetHeightHStiffBySta(0, TRUE, 50000),
	            1e-6);
	const auto names = stiff.GetObjectList(ETT_TEXT);
	ASSERT_EQ(names.size(), 1u);
	EXPECT_GT(static_cast<CObText*>(names[0])->m_Pos.y, top(50000) - 13 * s);
	EXPECT_LT(static_cast<CObText*>(names[0])->m_Pos.y, top(50000) - 10 * s);

	// A web plate of another steel from 50,000.
	CPlateBasicIndex* p50 = velmo_test::AddFixtureBx(pGir, 50000, BX_WEB);
	pGir->MakeFactChainWeb(2);
	pGir->SetLKPOS(LK_FACTCHAIN_LEFT);
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_strMaterial = "SM490";
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 1))->m_strMaterial = "SM520";
	ASSERT_EQ(p50->GetFactChain(LK_FACTCHAIN_LEFT, TRUE)->m_strMaterial, "SM520");
	CDavaro web;
	web.SetScaleDim(s);
	CVelmoDrawDetailDim dimWeb(&std, &web, p40, p60);
	dimWeb.DimTextJongWeb(&web, p40, p60, 0x8);
	const double yWeb = top(50000) - p50->GetHeightGirderByBx(TRUE) / 2;
	long nWebDots = 0;
	for (CDrawObject* p : web.GetObjectList(ETT_ARC))
		if (static_cast<CObArc*>(p)->GetCenter().x > 50000 - 40000)
		{
			EXPECT_NEAR(static_cast<CObArc*>(p)->GetCenter().y, yWeb, 1e-6);
			++nWebDots;
		}
	EXPECT_EQ(nWebDots, 1);
}

TEST_F(DetailDimChains, MarksOfAVariableDepthSpanHangFromItsLowerFlangeWhereTheyStand)
{
	// The second span (40,000 to 80,000) about 1,500 deep at its middle.
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 4;
	pBridge->m_nJiganLong[1][1] = 0;
	const double v[5] = {1500.0, 2000.0, 0.0, 0.0, 2000.0};
	std::copy(v, v + 5, pBridge->m_dJiganValue[1]);
	const double hMid = pGir->GetHeightFlangeLower(60000, 0.0, 0);
	ASSERT_LT(hMid, pGir->GetHeightGirderBySta(60000) - 400.0);
	// A page cut at the span's middle: the match line reaches down to the
	// girder's bottom there.
	velmo_test::AddFixtureBx(pGir, 60000, BX_VSTIFF);
	CPlateBasicIndex* p60 = BxAt(0, 60000);
	ASSERT_NE(p60, nullptr);
	CDavaro ml;
	ml.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &ml, BxAt(0, 40000), p60);
	dim.DimDetailMLMarkJong(&ml, 1);
	const double x60 = pGir->GetLengthDimType(40000, 60000, 0.0, TRUE, 0);
	double yLow = 1e300;
	for (CDrawObject* p : ml.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.x - x60) < 1e-6 && std::fabs(l->m_EndPoint.x - x60) < 1e-6)
			yLow = std::min({yLow, l->m_SttPoint.y, l->m_EndPoint.y});
	}
	EXPECT_NEAR(yLow, -hMid, 1e-6);
}

// On a variable-depth span the lower stress-zone text hangs 8 paper mm
// under the girder's bottom at the zone's middle, and a web label's dot sits
// at the middle of the web where its piece starts.
TEST_F(DetailDimChains, MemberTextsOfAVariableDepthSpanFollowItsDepthWhereTheyStand)
{
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 4;
	pBridge->m_nJiganLong[1][1] = 0;
	const double v[5] = {1500.0, 2000.0, 0.0, 0.0, 2000.0};
	std::copy(v, v + 5, pBridge->m_dJiganValue[1]);
	const double hMid = pGir->GetHeightGirderByStaAng(60000);
	ASSERT_LT(hMid, pGir->GetHeightGirderByJijum(1, 0) - 400.0);
	// The upper flange compressed, the lower in tension all along: one zone.
	pGir->GetRangePress()->MakeArray(1, FALSE);
	pGir->GetRangePress()->GetRange(FALSE, 0)->m_bCompress = FALSE;
	pGir->GetRangePress()->GetRange(FALSE, 0)->m_dLength = 1e7;
	CPlateBasicIndex* p40 = BxAt(0, 40000);
	CPlateBasicIndex* p80 = BxAt(0, 80000);
	ASSERT_NE(p40, nullptr);
	ASSERT_NE(p80, nullptr);
	CDavaro zone;
	zone.SetScaleDim(100);
	CVelmoDrawDetailDim dimZone(&std, &zone, p40, p80);
	dimZone.DimTextJongForce(&zone, p40, p80, TRUE);
	long nLower = 0;
	for (CDrawObject* p : zone.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == "- 인 장 구 간 -")
		{
			EXPECT_NEAR(static_cast<CObText*>(p)->m_Pos.y, -hMid - 8 * 100, 1e-6);
			++nLower;
		}
	EXPECT_EQ(nLower, 1);

	// A web piece from mid-span.
	CPlateBasicIndex* p60 = velmo_test::AddFixtureBx(pGir, 60000, BX_WEB);
	pGir->MakeFactChainWeb(2);
	pGir->SetLKPOS(LK_FACTCHAIN_LEFT);
	for (long k = 0; k < 2; ++k)
		static_cast<CPlateFactChain*>(pGir->GetFactChain(2, k))->m_strMaterial = "SM490";
	const double hWeb = p60->GetHeightGirderByBx(TRUE);
	ASSERT_LT(hWeb, pGir->GetHeightGirderBySta(60000, 1) - 400.0);
	CDavaro web;
	web.SetScaleDim(100);
	CVelmoDrawDetailDim dimWeb(&std, &web, p60, p80);
	dimWeb.DimTextJongWeb(&web, p60, p80, 0x8);
	const auto dots = web.GetObjectList(ETT_ARC);
	ASSERT_EQ(dots.size(), 1u);
	EXPECT_NEAR(static_cast<CObArc*>(dots[0])->GetCenter().y, -hWeb / 2, 1e-6);
}

// Variable-depth zones of a circular span carry their ratio; other curve
// types carry none.
TEST_F(DetailDimChains, VariableDepthRatioOnlyOnCircularSpans)
{
	CVelmoDrawStd std(DM());
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	velmo_test::AddFixtureBx(pGir, 30000, BX_STT_BYUN_LOWER);
	velmo_test::AddFixtureBx(pGir, 36000, BX_STT_BYUN_UPPER);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	const long nSpan = pGir->GetNumberJiganByStation(36000);
	ASSERT_GE(nSpan, 0);
	for (long nCurve : {0L, 1L})
	{
		pBridge->m_nJiganLong[nSpan][1] = nCurve;
		CDavaro dom;
		dom.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
		dim.DimJongByundanFactor(&dom, pStt, pEnd);
		long nLabels = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			nLabels += static_cast<CObText*>(p)->m_sText.Find("R=") == 0 ? 1 : 0;
		EXPECT_EQ(nLabels, nCurve == 0 ? 1 : 0) << nCurve;
	}
}

// A horizontal stiffener gets a dot on each of its rows and one named
// leader; a Bx without stiffener rows gets nothing.
TEST_F(DetailDimChains, HorizontalStiffenerTextsDotTheRowsAndNameThem)
{
	CVelmoDrawStd std(DM());
	CPlateGirderApp* pGir = DM()->GetBridge()->GetGirder(0);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	pGir->SetPOSAndEachPointer();
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pBx = BxAt(0, 25000);
	ASSERT_NE(pBx, nullptr);
	CWebHStiff* pH = pBx->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	pGir->m_nStiffSide = 0;
	pH->m_nSide = 0;
	for (long r = 0; r < CWebHStiff::kRows; ++r)
		pH->m_dHeight[0][r] = pH->m_dHeight[1][r] = 0.0;
	CDavaro none;
	none.SetScaleDim(100);
	CVelmoDrawDetailDim dimNone(&std, &none, pStt, pBx);
	dimNone.DimTextJongHStiffOne(&none, pBx, pStt, 25000, 0x10 | 0x20);
	EXPECT_EQ(none.GetEttCount(), 0);
	pH->m_dHeight[0][0] = 300.0;
	pH->m_dHeight[0][1] = 600.0;
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pBx);
	dim.DimTextJongHStiffOne(&dom, pBx, pStt, 25000, 0x10);
	EXPECT_EQ(dom.STMakeCursor("수평보강재"), 1);
	EXPECT_GE((long)dom.GetObjectList(ETT_ARC).size(), 2) << "a dot on each of the two rows";
	EXPECT_TRUE(dim.CheckStation(25000 - velmo_test::kFixtureGirderStt, 25000 - velmo_test::kFixtureGirderStt + 1));
}

// A web piece is labelled where its plate's material changes, with the name,
// the material or both as the flags ask: the name alone still labels it.
TEST_F(DetailDimChains, WebPlatesAreLabelledWhereTheirMaterialChanges)
{
	CVelmoDrawStd std(DM());
	CPlateGirderApp* pGir = DM()->GetBridge()->GetGirder(0);
	for (double s : velmo_test::kFixtureSpliceSta)
		BxAt(0, s)->AddFlag(BX_WEB);
	pGir->MakeFactChainWeb(3);
	pGir->SetLKPOS(LK_FACTCHAIN_LEFT);
	const char* kMat[3] = {"SM490", "SM490", "SM520"};
	for (long k = 0; k < 3; ++k)
		static_cast<CPlateFactChain*>(pGir->GetFactChain(2, k))->m_strMaterial = kMat[k];
	struct CASE
	{
		unsigned long nFlags;
		long nName, n490, n520;
	};
	const CASE cases[] = {{0x4, 2, 0, 0}, {0x8, 0, 1, 1}, {0x4 | 0x8, 2, 1, 1}};
	for (const CASE& c : cases)
	{
		CDavaro w;
		w.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &w, BxAt(0, velmo_test::kFixtureGirderStt),
		                        BxAt(0, velmo_test::kFixtureGirderEnd));
		dim.DimTextJongWeb(&w, BxAt(0, velmo_test::kFixtureGirderStt), BxAt(0, velmo_test::kFixtureGirderEnd),
		                   c.nFlags);
		EXPECT_EQ(w.STMakeCursor("측판"), c.nName) << c.nFlags;
		EXPECT_EQ(w.STMakeCursor("SM490"), c.n490) << c.nFlags;
		EXPECT_EQ(w.STMakeCursor("SM520"), c.n520) << c.nFlags;
	}
}

// A horizontal-stiffener text that would stand on one already written moves
// on, 1,000 mm at a time towards the change of stress zone, to the next run
// whose place is free; with no free place it keeps its first one.
TEST_F(DetailDimChains, HorizontalStiffenerTextsStepPastTextsAlreadyWritten)
{
	CVelmoDrawStd std(DM());
	CPlateGirderApp* pGir = DM()->GetBridge()->GetGirder(0);
	pGir->m_nStiffSide = 0;
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	pGir->SetPOSAndEachPointer();
	// Upper flange compressed up to 49,800 (type 1), then tension (type 2):
	// one zone change, at the cross beam of 60,000; the zone's middle 35,000.
	CRangePress* pRange = pGir->GetRangePress();
	for (BOOL bUpper : {TRUE, FALSE})
	{
		pRange->MakeArray(2, bUpper);
		pRange->GetRange(bUpper, 0)->m_dLength = 40000.0;
		pRange->GetRange(bUpper, 0)->m_bCompress = bUpper;
		pRange->GetRange(bUpper, 1)->m_dLength = 200000.0;
		pRange->GetRange(bUpper, 1)->m_bCompress = !bUpper;
	}
	// Runs from the splice at 34,000 (middle 37,000) and the cross beam at
	// 40,000 (middle 50,000).
	auto run = [&](double dBx, double a, double b) {
		CWebHStiff* pH = BxAt(0, dBx)->GetWebHStiff();
		ASSERT_NE(pH, nullptr);
		pH->m_nSide = 0;
		pH->m_dHeight[0][0] = 300.0;
		pH->m_dSttSta[0][0] = a;
		pH->m_dEndSta[0][0] = b;
	};
	run(34000, 34000, 40000);
	run(40000, 40000, 60000);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	const double x37 = 37000 - velmo_test::kFixtureGirderStt, x50 = 50000 - velmo_test::kFixtureGirderStt;
	struct CASE
	{
		double dBusyLo, dBusyHi;  // a text already written there
		double xExpected;
	};
	const CASE cases[] = {{-1e9, -1e9 + 1, x37}, {x37 - 100, x37 + 100, x50}, {-1e9, 1e9, x37}};
	for (const CASE& c : cases)
	{
		CDavaro dom;
		dom.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
		dim.AddTextRange(c.dBusyLo, c.dBusyHi);
		dim.DimTextJongHStiff(&dom, pStt, pEnd, 0x10);
		const auto texts = dom.GetObjectList(ETT_TEXT);
		ASSERT_EQ(texts.size(), 1u) << c.dBusyLo;
		// Centred over its leader, which starts at the run's middle.
		const CObText* pText = static_cast<CObText*>(texts[0]);
		EXPECT_EQ(pText->m_sText, "수평보강재");
		EXPECT_NEAR(pText->m_Pos.x, c.xExpected, 3000.0) << c.dBusyLo;
	}
	// The stress-zone texts stand above the girder, clear of the stiffener
	// texts inside it: they take no place from them.
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	dim.DimTextJongTotal(&dom, pStt, pEnd, TRUE, FALSE, 0x10);
	EXPECT_EQ(dom.STMakeCursor("- 압 축 구 간 -"), 1);
	EXPECT_FALSE(dim.CheckStation(x37 - 2000, x37 - 1000)) << "the zone text at 25,200 records nothing";
	EXPECT_TRUE(dim.CheckStation(x37, x37)) << "the stiffener text keeps its first place";
}

// On a curved girder the horizontal-stiffener dots and the stress-zone texts
// stand at the girder's developed length from the stretch's start, where the
// elevation draws the stiffeners.
TEST_F(DetailDimChains, MemberTextsOfACurvedGirderStandAtItsDevelopedLength)
{
	// The fixture road bent at one IP (R 200 m) over the second and third spans.
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(100000.0, 20000.0));
	pLine->SetRadiusIp(0, 200000.0);
	CString sMsg;
	pLine->SetDataIp(sMsg);
	CVelmoDrawStd std(DM());
	CPlateGirderApp* pGir = DM()->GetBridge()->GetGirder(0);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	const double dSta = 100000.0;
	const double xDeveloped = pGir->GetLengthDimType(pStt->GetStation(), dSta, 0.0, TRUE, 0);
	ASSERT_GT(std::fabs(xDeveloped - (dSta - pStt->GetStation())), 300.0) << "the girder runs off the road line";

	pGir->m_nStiffSide = 0;
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	pGir->SetPOSAndEachPointer();
	CPlateBasicIndex* pBx = BxAt(0, 95000);
	CWebHStiff* pH = pBx->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	pH->m_nSide = 0;
	pH->m_dHeight[0][0] = 300.0;
	pH->m_dSttSta[0][0] = 95000.0;
	pH->m_dEndSta[0][0] = 105000.0;
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, BxAt(0, velmo_test::kFixtureGirderEnd));
	dim.DimTextJongHStiffOne(&dom, pBx, pStt, dSta, 0x10);
	const auto arcs = dom.GetObjectList(ETT_ARC);
	ASSERT_EQ(arcs.size(), 1u);
	EXPECT_NEAR(static_cast<CObArc*>(arcs[0])->GetCenter().x, xDeveloped, 1.0);
	EXPECT_TRUE(dim.CheckStation(xDeveloped, xDeveloped));

	// One alternating zone from the cross beam at 60,000 to the girder's end:
	// its text over the zone's middle.
	CPlateBasicIndex* p60 = BxAt(0, 60000);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	const double dMid = (60000 + velmo_test::kFixtureGirderEnd) / 2;
	CDavaro zone;
	zone.SetScaleDim(100);
	CVelmoDrawDetailDim dimZone(&std, &zone, p60, pEnd);
	dimZone.DimTextJongForce(&zone, p60, pEnd, FALSE);
	const auto texts = zone.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_NEAR(static_cast<CObText*>(texts[0])->m_Pos.x, pGir->GetLengthDimType(60000, dMid, 0.0, TRUE, 0), 1.0);
	EXPECT_GT(std::fabs(static_cast<CObText*>(texts[0])->m_Pos.x - (dMid - 60000)), 100.0);
}

TEST_F(DetailDimChains, ElevationChainsAndMarksOfACurvedGirderStandAtItsDevelopedLength)
{
	// The fixture road bent at one IP (R 200 m) over the second and third spans.
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(100000.0, 20000.0));
	pLine->SetRadiusIp(0, 200000.0);
	CString sMsg;
	pLine->SetDataIp(sMsg);
	CVelmoDrawStd std(DM());
	CPlateGirderApp* pGir = DM()->GetBridge()->GetGirder(0);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	CPlateBasicIndex* p80 = BxAt(0, 80000);
	ASSERT_NE(p80, nullptr);
	const double dStt = pStt->GetStation();
	const double x80 = pGir->GetLengthDimType(dStt, 80000, 0.0, TRUE, 0);
	const double xEnd = pGir->GetLengthDimType(dStt, pEnd->GetStation(), 0.0, TRUE, 0);
	ASSERT_GT(std::fabs(xEnd - (pEnd->GetStation() - dStt)), 300.0) << "the girder runs off the road line";

	// The match line where the page ends inside the girder.
	CDavaro ml;
	ml.SetScaleDim(100);
	CVelmoDrawDetailDim dimMl(&std, &ml, pStt, p80);
	dimMl.DimDetailMLMarkJong(&ml, 1);
	const auto lines = ml.GetObjectList(ETT_LINE);
	ASSERT_FALSE(lines.empty());
	EXPECT_NEAR(static_cast<CObLine*>(lines[0])->m_SttPoint.x, x80, 1.0);

	// The total-length chain runs as far as the drawn girder.
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	dim.DimTotal(&dom, DIMITEM_TOTAL, TRUE, FALSE, FALSE);
	double xMax = -1e300;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		xMax = std::max({xMax, static_cast<CObLine*>(p)->m_SttPoint.x, static_cast<CObLine*>(p)->m_EndPoint.x});
	EXPECT_NEAR(xMax, xEnd, 1.0);
}

// The flange lists take the edges of their own flange and measure a girder
// end from the girder's end point; the cross-beam and span lists measure the
// outer girders at the slab edge when asked to project.
TEST_F(DetailDimChains, FlangeEdgesAreThoseOfTheNamedFlangeAndOuterGirdersProjectToTheSlabEdge)
{
	CVelmoDrawStd std(DM());
	CDavaro dom;
	dom.SetScaleDim(100);
	CPlateGirderApp* pGir = Bridge()->GetGirder(0);
	// One flange plate of each row: the lower 200 mm wider than the upper.
	const double kWidth[3] = {400.0, 600.0, 0.0};
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		CPlateFactChain* pFact = new CPlateFactChain;
		pFact->m_nKind = nRow;
		pFact->m_dWidth = kWidth[nRow];
		pFact->m_dThick = 12.0;
		pGir->m_FactChainArr[nRow].Add(pFact);
		pGir->SetLKPOS(nRow);
	}
	pGir->SetPOSAndEachPointer();
	CPlateBasicIndex* pSkew = BxAt(0, velmo_test::kFixtureGirderEnd);
	ASSERT_NE(pSkew, nullptr);
	pSkew->SetAngle(CDPoint(0.6, 0.8));
	ASSERT_NE(pGir->GetWidthFlangeLower(pSkew), pGir->GetWidthFlangeUpper(pSkew));
	ASSERT_NE(pSkew->GetStationByScInBx(100), pSkew->GetStation());
	CVelmoDrawDetailDim dim(&std, &dom, BxAt(0, velmo_test::kFixtureGirderStt), BxAt(0, velmo_test::kFixtureGirderEnd));
	DimDataArr arr;
	dim.MakeFlangeBx(arr, 0, FALSE);
	const DimData* pAt = nullptr;
	for (long i = 0; i < arr.GetSize(); ++i)
		if (arr.GetAt(i)->m_pBx == pSkew)
			pAt = arr.GetAt(i);
	ASSERT_NE(pAt, nullptr);
	const double wLower = pGir->GetWidthFlangeLower(pSkew);
	EXPECT_DOUBLE_EQ(pAt->m_dStaLeft, pSkew->GetStationByScInBx(-wLower / 2));
	EXPECT_DOUBLE_EQ(pAt->m_dStaRight, pSkew->GetStationByScInBx(wLower / 2));
	EXPECT_EQ(pAt->m_nPlate, 1);
	EXPECT_DOUBLE_EQ(arr.GetAt(0)->m_dSta,
	                 pGir->GetStationBySc(pGir->GetSSS(OFF_STT_GIRDER, 0.0), 0.0, pGir->GetAAA(OFF_STT_GIRDER, 0.0)));

	// Girder 0 at the left slab edge, the last girder at the right one, an
	// inner girder on its own line; without projection the Bx station.
	struct CASE
	{
		long nGirder;
		double sc;
	};
	for (const CASE& c : {CASE{0, -Bridge()->m_dWidthSlabLeft}, CASE{3, Bridge()->m_dWidthSlabRight}, CASE{1, 0.0}})
	{
		CPlateBasicIndex* pBx = BxAt(c.nGirder, 40000);
		ASSERT_NE(pBx, nullptr);
		pBx->SetAngle(CDPoint(0.6, 0.8));
		if (c.sc != 0.0)
		{
			ASSERT_NE(pBx->GetStationByScInBx(c.sc), pBx->GetStation());
		}
		CVelmoDrawDetailDim edge(&std, &dom, BxAt(c.nGirder, velmo_test::kFixtureGirderStt),
		                         BxAt(c.nGirder, velmo_test::kFixtureGirderEnd));
		edge.SetPyungDimDan(1, TRUE, TRUE);
		for (BOOL bProject : {FALSE, TRUE})
		{
			const double expect = bProject ? pBx->GetStationByScInBx(c.sc) : pBx->GetStation();
			DimDataArr cross, span;
			edge.MakeCrossBeamBx(cross, bProject);
			edge.MakeJiGanBx(span, bProject);
			for (DimDataArr* pArr : {&cross, &span})
			{
				bool bFound = false;
				for (long i = 0; i < pArr->GetSize(); ++i)
					if (pArr->GetAt(i)->m_pBx == pBx)
					{
						bFound = true;
						EXPECT_DOUBLE_EQ(pArr->GetAt(i)->m_dSta, expect) << c.nGirder << " " << bProject;
						EXPECT_DOUBLE_EQ(pArr->GetAt(i)->m_dStaOther, expect) << c.nGirder << " " << bProject;
						EXPECT_DOUBLE_EQ(pArr->GetAt(i)->m_dStaBx, pBx->GetStation());
					}
				EXPECT_TRUE(bFound) << c.nGirder;
			}
		}
	}
}

// The variable-depth chain is drawn only on a bridge whose variable-depth
// switch is on; a short plate's text, like any short segment's, lies below.
TEST(DetailDimRuns, VariableDepthChainFollowsTheBridgeSwitchAndShortPlatesHaveTheirTextBelow)
{
	CDataManage dm;
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->MakeGirder(1);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pStt = velmo_test::AddFixtureBx(pGir, 10000, BX_STT_GIRDER);
	velmo_test::AddFixtureBx(pGir, 11000, BX_STT_BYUN_LOWER | BX_UPPERFLANGE | BX_SPLICE);
	velmo_test::AddFixtureBx(pGir, 11200, BX_STT_BYUN_UPPER | BX_UPPERFLANGE | BX_SPLICE);
	CPlateBasicIndex* pEnd = velmo_test::AddFixtureBx(pGir, 15000, BX_END_GIRDER);
	CVelmoDrawStd std(&dm);
	for (BOOL bOn : {FALSE, TRUE})
	{
		pBridge->SetVariableDepth(bOn);
		CDavaro dom;
		dom.SetScaleDim(100);
		CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
		dim.DimTotal(&dom, DIMITEM_BYUN, TRUE, FALSE, FALSE);
		EXPECT_EQ(dom.STMakeCursor("변단면"), bOn ? 1 : 0) << bOn;
		EXPECT_EQ(dim.m_nJongDanUpper, bOn ? 2 : 1) << bOn;
	}
	CDavaro dom;
	dom.SetScaleDim(100);
	CVelmoDrawDetailDim dim(&std, &dom, pStt, pEnd);
	dim.DimTotal(&dom, DIMITEM_PLATE_UPPER, TRUE, FALSE, FALSE);
	auto yOf = [&dom](const CString& sHead) {
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText.Left(sHead.GetLength()) == sHead)
				return static_cast<CObText*>(p)->m_Pos.y;
		return -1e300;
	};
	const double yShort = yOf("200("), yLong = yOf(CProgramSettingMng::Comma(3800) + "(");
	ASSERT_GT(yShort, -1e300);
	ASSERT_GT(yLong, -1e300);
	EXPECT_LT(yShort, yLong);
}


// A chain's title stands on its own dimension line, just above it, on
// either side of the girder in elevation and plan: a title a tier off
// reads as the name of the neighbouring row.
TEST_F(DetailDimChains, ChainTitlesStandOnTheirOwnDimensionLine)
{
	CVelmoDrawStd std(DM());
	struct CASE
	{
		const char* szWhere;
		int bJongUpper, bPyungLeft;
		BOOL bPyung;
	};
	const CASE cases[] = {
	    {"elevation above", TRUE, FALSE, FALSE},
	    {"elevation below", FALSE, FALSE, FALSE},
	    {"plan left", FALSE, TRUE, TRUE},
	    {"plan right", FALSE, FALSE, TRUE},
	};
	for (const CASE& c : cases)
	{
		CDavaro dom;
		dom.SetScaleDim(100);
		const double dTier = dom.GetDimLevelDis() * dom.GetScaleDim();
		CVelmoDrawDetailDim dim(&std, &dom, BxAt(0, velmo_test::kFixtureGirderStt),
		                        BxAt(0, velmo_test::kFixtureGirderEnd));
		// Two rows, so that a title a tier off lands at the other row.
		dim.DimTotal(&dom, DIMITEM_SPAN | DIMITEM_TOTAL, c.bJongUpper, c.bPyungLeft, c.bPyung);
		std::vector<double> rows;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) < 1e-6 && l->GetLength() > 1000.0)
				rows.push_back(l->m_SttPoint.y);
		}
		ASSERT_FALSE(rows.empty()) << c.szWhere;
		for (const char* szTitle : {"지간구성", "총길이"})
		{
			double y = -1e300;
			for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
				if (static_cast<CObText*>(p)->m_sText == szTitle)
					y = static_cast<CObText*>(p)->m_Pos.y;
			ASSERT_GT(y, -1e300) << c.szWhere << " " << szTitle;
			// The line under the title is the nearest one below it.
			double dBelow = 1e300;
			for (double r : rows)
				if (r <= y + 1e-6)
					dBelow = std::min(dBelow, y - r);
			EXPECT_LT(dBelow, dTier / 2) << c.szWhere << " " << szTitle;
			// The total row's length text stands on the same line as its title.
			if (std::string(szTitle) != "총길이")
				continue;
			const CString sLength =
			    CProgramSettingMng::Comma(velmo_test::kFixtureGirderEnd - velmo_test::kFixtureGirderStt);
			double yText = -1e300;
			for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
				if (static_cast<CObText*>(p)->m_sText == sLength)
					yText = static_cast<CObText*>(p)->m_Pos.y;
			ASSERT_GT(yText, -1e300) << c.szWhere;
			EXPECT_LT(std::fabs(yText - y), dTier / 2) << c.szWhere << " " << szTitle;
		}
	}
}
