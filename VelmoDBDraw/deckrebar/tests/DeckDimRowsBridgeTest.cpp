// The deck's dimension rows on the plate-girder sample bridge with its
// generated bar layout: the plan rows along and across the bridge and the
// longitudinal-section rows.
#include "VelmoDBDraw/deckrebar/DimDBDeckBaseJong.h"
#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace deck_dim_rows_bridge_test
{
struct DimRowsBridge
{
	std::unique_ptr<CDataManage> pDM;
	CDararIzidurApp* pBridge = nullptr;
	CRimvoData* pDeck = nullptr;
};

// The sample bridge of the deck drawing tests with its generated deck data.
DimRowsBridge MakeDimRowsBridge(double dSkewDeg = 90.0)
{
	velmo_test::DeckDrawBridge d = velmo_test::MakeGirderDeckDraw(dSkewDeg);
	DimRowsBridge b;
	b.pBridge = d.pBridge;
	b.pDeck = d.pDeck;
	b.pDM = std::move(d.pDM);
	return b;
}

std::vector<std::string> RowTexts(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back((LPCTSTR) static_cast<CObText*>(p)->m_sText);
	return out;
}

bool HasText(const CDavaro& dom, const CString& s)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == s)
			return true;
	return false;
}

// Lines at 45° of 3 paper units: the slashes of cut row ends.
long CountCutSlashes(const CDavaro& dom)
{
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		const double dx = std::fabs(l->m_EndPoint.x - l->m_SttPoint.x), dy = std::fabs(l->m_EndPoint.y - l->m_SttPoint.y);
		if (std::fabs(dx - dy) < 1e-6 && std::fabs(l->GetLength() - 3 * dom.GetScaleDim()) < 1e-6)
			++n;
	}
	return n;
}

// The y of the lines at least dMinLen long parallel to x.
std::vector<double> LongRowLines(const CDavaro& dom, double dMinLen)
{
	std::vector<double> ys;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_EndPoint.y - l->m_SttPoint.y) < 1e-6 && l->GetLength() >= dMinLen)
			ys.push_back(l->m_SttPoint.y);
	}
	std::sort(ys.begin(), ys.end());
	ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
	         ys.end());
	return ys;
}
} // namespace deck_dim_rows_bridge_test

using namespace deck_dim_rows_bridge_test;

TEST(DeckPlanRows, SpanPageRowsOnBothSides)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxOnJijum(1);
	CPlateBasicIndex* pBxEnd = pGir->GetBxOnJijum(2);
	ASSERT_NE(pBxStt, nullptr);
	ASSERT_NE(pBxEnd, nullptr);
	CDimDBDeckBasePlan plan(b.pDM.get());
	const double dSpan = pBxEnd->GetStation() - pBxStt->GetStation();

	CDavaro left;
	plan.DimPyungTotal(&left, pBxStt, pBxEnd, 0x4001, 1, 1, "", 1);
	CDavaro right;
	plan.DimPyungTotal(&right, pBxStt, pBxEnd, 0x8002, 0, 1, "", 1);
	for (CDavaro* pDom : {&left, &right})
	{
		// The main-bar group and the total both run through the two Bx:
		// each row is cut at both ends.
		EXPECT_EQ(CountCutSlashes(*pDom), 4);
	}
	// The totals of the slab along the side-bar lines are longer than the
	// span, and the span's page writes only what it shows.
	CDoubleArray totL, totR;
	plan.GetDimArrayTotal(pBxStt, pBxEnd, totL, 0x4000);
	plan.GetDimArrayTotal(pBxStt, pBxEnd, totR, 0x8000);
	ASSERT_EQ(totL.GetSize(), 2);
	EXPECT_GT(totL[1], 100000.0);
	EXPECT_FALSE(HasText(left, CProgramSettingMng::Comma(totL[1])));
	EXPECT_FALSE(HasText(right, CProgramSettingMng::Comma(totR[1])));

	// Left rows lie on one side of the girders, right rows on the other,
	// and the total row one level beyond the main-bar row.
	const std::vector<double> yl = LongRowLines(left, dSpan - 1.0);
	const std::vector<double> yr = LongRowLines(right, dSpan - 1.0);
	ASSERT_FALSE(yl.empty());
	ASSERT_FALSE(yr.empty());
	const CDPoint g0 = b.pBridge->GetLineInfoApp()->GetXyLineDis(pBxStt->GetStation(), pGir->m_dGirderCenter);
	const CDPoint gN = b.pBridge->GetLineInfoApp()->GetXyLineDis(
	    pBxStt->GetStation(), b.pBridge->GetGirder(b.pBridge->GetGirdersu() - 1)->m_dGirderCenter);
	const double dSideL = g0.y - gN.y > 0 ? 1.0 : -1.0; // the left side's sign in y
	for (double y : yl)
		EXPECT_GT((y - g0.y) * dSideL, 0.0);
	for (double y : yr)
		EXPECT_LT((y - gN.y) * dSideL, 0.0);
	CDavaro totalOnly;
	plan.DimPyungTotal(&totalOnly, pBxStt, pBxEnd, 0x4000, 1, 1, "", 1);
	const std::vector<double> yt = LongRowLines(totalOnly, dSpan - 1.0);
	ASSERT_EQ(yt.size(), 1u);
	const double dLevel = totalOnly.GetDimLevelDis() * totalOnly.GetScaleDim();
	const double dOuter = dSideL > 0 ? yl.back() : yl.front();
	EXPECT_NEAR(std::fabs(dOuter - yt[0]), dLevel, 1e-6);
}

TEST(DeckPlanRows, MainBarListsAndBlockOuts)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxOnJijum(0);
	CPlateBasicIndex* pBxSlabEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	ASSERT_NE(pBxSlabEnd, nullptr);
	ASSERT_TRUE(pBxSlabEnd->IsState(BX_END_SLAB));
	CDimDBDeckBasePlan plan(b.pDM.get());
	const double dCover = b.pDeck->m_dCoverSd;
	const CDPointArray& genUpper = b.pDeck->m_arrCTCMainRebarDim[0];
	const CDPointArray& genLower = b.pDeck->m_arrCTCMainRebarDim[3];
	b.pDeck->m_bInstallMainRebarAtBlockOut = 1;
	CDPointArray upper, lower;
	plan.GetDimArrayMainRebar(pBxStt, pBxSlabEnd, upper, 1, 1, 0);
	plan.GetDimArrayMainRebar(pBxStt, pBxSlabEnd, lower, 0, 1, 0);
	// The upper layer: block-out entries of 0 with the flag, the covers
	// and the general groups; the lower layer has no block-out entries.
	ASSERT_EQ(upper.GetSize(), genUpper.GetSize() + 4);
	EXPECT_EQ(upper[0], CDPoint(1, 0));
	EXPECT_EQ(upper[1], CDPoint(1, dCover));
	EXPECT_EQ(upper[upper.GetSize() - 2], CDPoint(1, dCover));
	EXPECT_EQ(upper[upper.GetSize() - 1], CDPoint(1, 0));
	ASSERT_EQ(lower.GetSize(), genLower.GetSize() + 2);
	EXPECT_EQ(lower[0], CDPoint(1, dCover));
	// A support Bx at the end adds nothing for the slab end; every list starts at the
	// slab start whatever the start Bx.
	CDPointArray fromSpan;
	plan.GetDimArrayMainRebar(pGir->GetBxOnJijum(1), pGir->GetBxOnJijum(2), fromSpan, 0, 1, 0);
	ASSERT_EQ(fromSpan.GetSize(), genLower.GetSize() + 1);
	EXPECT_EQ(fromSpan[0], lower[0]);
}

TEST(DeckPlanRows, RowsAcrossTheSlab)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateBasicIndex* pBx = b.pBridge->GetGirder(0)->GetBxOnJijum(0);
	CDimDBDeckBasePlan plan(b.pDM.get());
	// The first support is a slab end: the row there measures the end zone's bars.
	CDPointArray* pLower = b.pDeck->GetCTCBeryukRebar(SECTION_DAN, FALSE);
	ASSERT_NE(pLower, nullptr);
	pLower->RemoveAll();
	pLower->Add(CDPoint(5, 400));
	pLower->Add(CDPoint(6, 400));
	pLower->Add(CDPoint(1, 300));
	CDavaro dom;
	plan.DimPyungHDan(&dom, pBx, 0x1, 1, 2);
	const CString sCover = CProgramSettingMng::Comma(b.pDeck->m_dCoverSd);
	EXPECT_TRUE(HasText(dom, sCover + "(하면)"));
	EXPECT_TRUE(HasText(dom, "5@400"));
	EXPECT_TRUE(HasText(dom, "=2,000"));
	EXPECT_TRUE(HasText(dom, "6@400=2,400"));
	EXPECT_TRUE(HasText(dom, "300"));

	// The total row: one dimension of the slab width, no covers.
	CDavaro total;
	plan.DimPyungHDan(&total, pBx, 0x4, 1, 2);
	const double dWidth = b.pBridge->GetDisSlabRightDom(pBx) - b.pBridge->GetDisSlabLeftDom(pBx);
	EXPECT_EQ(RowTexts(total), (std::vector<std::string>{(LPCTSTR)CProgramSettingMng::Comma(dWidth)}));

	// Lower-layer and total rows alone: the total one level further out
	// than drawn first at the same start level.
	CDavaro both, alone;
	plan.DimPyungHDan(&both, pBx, 0x5, 1, 2);
	plan.DimPyungHDan(&alone, pBx, 0x4, 1, 3);
	auto textX = [&](const CDavaro& d) {
		for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText == CProgramSettingMng::Comma(dWidth))
				return static_cast<CObText*>(p)->m_Pos;
		return CVector();
	};
	EXPECT_NEAR(textX(both).x, textX(alone).x, 1e-6);
	EXPECT_NEAR(textX(both).y, textX(alone).y, 1e-6);

	// A requested row whose list is empty draws nothing but keeps its level.
	pLower->RemoveAll();
	CDavaro emptyLower;
	plan.DimPyungHDan(&emptyLower, pBx, 0x5, 1, 2);
	EXPECT_EQ(RowTexts(emptyLower), RowTexts(alone));
	EXPECT_NEAR(textX(emptyLower).x, textX(alone).x, 1e-6);
}

// A row across the slab dimensions the longitudinal bars that cross it: at
// a slab end and at an end support the end zone's groups, at an inner
// support the support zone's, in a span the general zone's.
TEST(DeckPlanRows, RowsAcrossTheSlabMeasureTheBarsOfTheirZone)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	const long nSpans = b.pBridge->m_nQtyJigan;
	ASSERT_GE(nSpans, 2);
	struct Zone
	{
		long nSection;
		double dLower, dUpper;
	} zones[] = {{SECTION_DAN, 410, 440}, {SECTION_PIER, 420, 450}, {SECTION_CEN, 430, 460}};
	for (const Zone& z : zones)
		for (BOOL bUpper : {TRUE, FALSE})
		{
			CDPointArray ctc;
			ctc.Add(CDPoint(3, bUpper ? z.dUpper : z.dLower));
			b.pDeck->SetCTCBeryukRebar(ctc, z.nSection, bUpper);
		}
	const double dMid = 0.5 * (pGir->GetStationOnJijum(0) + pGir->GetStationOnJijum(1));
	struct Case
	{
		const char* name;
		CPlateBasicIndex* pBx;
		const Zone& zone;
	} cases[] = {{"slab start", pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB), zones[0]},
	             {"first support", pGir->GetBxOnJijum(0), zones[0]},
	             {"inner support", pGir->GetBxOnJijum(1), zones[1]},
	             {"last support", pGir->GetBxOnJijum(nSpans), zones[0]},
	             {"slab end", pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB), zones[0]},
	             {"in the span", pGir->GetBxByStation(dMid), zones[2]}};
	CDimDBDeckBasePlan plan(b.pDM.get());
	for (const Case& c : cases)
	{
		ASSERT_NE(c.pBx, nullptr) << c.name;
		CDavaro dom;
		plan.DimPyungHDan(&dom, c.pBx, 0x3, 1, 2);
		for (double d : {c.zone.dLower, c.zone.dUpper})
		{
			CString s;
			s.Format("3@%s", (LPCTSTR)CProgramSettingMng::Comma(d));
			EXPECT_TRUE(HasText(dom, s)) << c.name << " " << (LPCTSTR)s;
		}
	}
}

TEST(DeckJongRows, LayersOrderLevelsAndLowerRowDepth)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CDimDBDeckBaseJong jong(b.pDM.get());
	CDavaro none;
	jong.DimJongTotal(&none, 1, 0, 0, FALSE);
	EXPECT_TRUE(none.GetEttList().empty());

	CDavaro upper, lower, both;
	jong.DimJongTotal(&upper, 1, 1, 0, FALSE);
	jong.DimJongTotal(&lower, 1, 2, 0, FALSE);
	jong.DimJongTotal(&both, 1, 3, 0, FALSE);
	std::vector<std::string> want = RowTexts(upper);
	const std::vector<std::string> tl = RowTexts(lower);
	want.insert(want.end(), tl.begin(), tl.end());
	EXPECT_EQ(RowTexts(both), want);
	ASSERT_FALSE(RowTexts(upper).empty());
	// The overall row of a span page gives the span's length.
	double x0 = 0.0, x1 = 0.0;
	b.pDeck->GetPosJiganAtJong(1, x0, x1, 0);
	EXPECT_TRUE(HasText(upper, CProgramSettingMng::Comma(x1 - x0)));

	// Upper rows stand above y = 0, lower rows below the slab bottom at the
	// start taper.
	const CRimvoBridge::SlabDims dims = b.pDeck->GetBridgeLink()->GetSlabDims();
	const double dBottom = -dims.dT - dims.dDs;
	for (CDrawObject* p : upper.GetObjectList(ETT_LINE))
		EXPECT_GE(static_cast<CObLine*>(p)->m_SttPoint.y, -1e-6);
	double dTop = -1e300;
	for (CDrawObject* p : lower.GetObjectList(ETT_LINE))
		dTop = std::max({dTop, static_cast<CObLine*>(p)->m_SttPoint.y, static_cast<CObLine*>(p)->m_EndPoint.y});
	EXPECT_LE(dTop, dBottom + 1e-6);

	// The end detail draws the same way at the slab end.
	CDavaro detail;
	jong.DimJongDanbuDetail(&detail, FALSE, 2, 0);
	for (CDrawObject* p : detail.GetObjectList(ETT_LINE))
		EXPECT_LE(static_cast<CObLine*>(p)->m_SttPoint.y, dBottom + 1e-6);
	EXPECT_FALSE(detail.GetObjectList(ETT_TEXT).empty());
}

// A slab deeper at its end than at its start: every lower row that reaches
// the slab end stands under the end's taper, the others under the start's.
TEST(DeckJongRows, LowerRowsReachingTheSlabEndStandUnderItsTaper)
{
	DimRowsBridge b = MakeDimRowsBridge();
	b.pBridge->SetGirderEndDim(0, 2, 0.0);
	b.pBridge->SetGirderEndDim(1, 2, 150.0);
	const CRimvoBridge::SlabDims dims = b.pDeck->GetBridgeLink()->GetSlabDims();
	ASSERT_EQ(dims.dDe, 150.0);
	CDimDBDeckBaseJong jong(b.pDM.get());
	const long nLast = b.pDeck->GetBridgeLink()->GetQtyJigan() - 1;
	struct Case
	{
		const char* what;
		std::function<void(CDavaro&)> draw;
		double dBase;  // the row's base: the slab bottom it stands under
	};
	const std::vector<Case> cases = {
	    {"start detail", [&](CDavaro& d) { jong.DimJongDanbuDetail(&d, TRUE, 2, 0); }, -dims.dT},
	    {"end detail", [&](CDavaro& d) { jong.DimJongDanbuDetail(&d, FALSE, 2, 0); }, -dims.dT - 150.0},
	    {"first span", [&](CDavaro& d) { jong.DimJongTotal(&d, 0, 2, 0, FALSE); }, -dims.dT},
	    {"last span", [&](CDavaro& d) { jong.DimJongTotal(&d, nLast, 2, 0, FALSE); }, -dims.dT - 150.0},
	    {"whole slab", [&](CDavaro& d) { jong.DimJongTotal(&d, 0, 2, 0, TRUE); }, -dims.dT - 150.0},
	};
	for (const Case& c : cases)
	{
		CDavaro dom;
		c.draw(dom);
		double dTop = -1e300;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
			dTop = std::max({dTop, static_cast<CObLine*>(p)->m_SttPoint.y, static_cast<CObLine*>(p)->m_EndPoint.y});
		// The extension lines start at the base itself.
		EXPECT_NEAR(dTop, c.dBase, 1e-6) << c.what;
	}
}

namespace deck_dim_rows_bridge_test
{
// The gap along x between a left and a right row across the slab at the
// slab start Bx: the left row stands at the earlier edge station, the right
// row at the later one, so the skew opens the gap by the width × cot(skew).
double GapBetweenRowsAcross(double dSkewDeg)
{
	DimRowsBridge b = MakeDimRowsBridge(dSkewDeg);
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	EXPECT_NE(pBx, nullptr);
	CDimDBDeckBasePlan plan(b.pDM.get());
	CDavaro left, right;
	plan.DimPyungHDan(&left, pBx, 7, 1, 2);
	plan.DimPyungHDan(&right, pBx, 7, 0, 2);
	double dLeftMax = -1e300, dRightMin = 1e300;
	for (CDrawObject* p : left.GetObjectList(ETT_LINE))
		dLeftMax = std::max({dLeftMax, static_cast<CObLine*>(p)->m_SttPoint.x, static_cast<CObLine*>(p)->m_EndPoint.x});
	for (CDrawObject* p : right.GetObjectList(ETT_LINE))
		dRightMin = std::min({dRightMin, static_cast<CObLine*>(p)->m_SttPoint.x, static_cast<CObLine*>(p)->m_EndPoint.x});
	return dRightMin - dLeftMax;
}
} // namespace deck_dim_rows_bridge_test

TEST(DeckPlanRows, SkewedSlabRowsAcrossStandAtTheOuterEdgeStations)
{
	const double dSquare = GapBetweenRowsAcross(90.0);
	const double dSkew = GapBetweenRowsAcross(60.0);
	// Slab width 11,500 at 60 degrees: 11,500 / tan 60 = 6,640 apart more.
	EXPECT_GT(dSquare, 0.0);
	EXPECT_NEAR(dSkew - dSquare, 11500.0 / std::tan(60.0 * M_PI / 180.0), 50.0);
}

TEST(DeckPlanRows, JointEndCutsNoGroup)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxOnJijum(2);
	CPlateBasicIndex* pBxJointEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	ASSERT_NE(pBxJointEnd, nullptr);
	ASSERT_TRUE(pBxJointEnd->IsState(BX_END_JOINT));
	CDimDBDeckBasePlan plan(b.pDM.get());
	// To a joint end the row is cut only where it enters the page; to the
	// last support the long group is cut at both ends.
	CDavaro toJoint, toSupport;
	plan.DimPyungTotal(&toJoint, pBxStt, pBxJointEnd, 0x2, 0, 1, "", 1);
	plan.DimPyungTotal(&toSupport, pBxStt, pGir->GetBxOnJijum(3), 0x2, 0, 1, "", 1);
	EXPECT_EQ(CountCutSlashes(toJoint), 1);
	EXPECT_EQ(CountCutSlashes(toSupport), 2);
}

namespace deck_dim_rows_bridge_test
{
// The numbers a row text writes: "12,500", "5@125=625" gives 5, 125 and 625.
std::vector<double> NumbersOf(const std::string& s)
{
	std::vector<double> out;
	std::string cur;
	auto flush = [&] {
		if (!cur.empty())
			out.push_back(std::stod(cur));
		cur.clear();
	};
	for (char c : s)
	{
		if (std::isdigit((unsigned char)c) || c == '.')
			cur += c;
		else if (c != ',')
			flush();
	}
	flush();
	return out;
}
} // namespace deck_dim_rows_bridge_test

// A page of one span dimensions the bars and the slab of its own stretch:
// the rows end at the page's cuts, a group that a cut runs through is
// written with the spaces the stretch holds, and the total row gives the
// length shown, never the whole bridge's.
TEST(DeckPlanRows, TheRowsOfASpanPageEndAtItsCuts)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	const long nSpans = b.pBridge->m_nQtyJigan;
	ASSERT_GE(nSpans, 3);
	CPlateBasicIndex* pJointStt = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	CPlateBasicIndex* pJointEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	ASSERT_NE(pJointStt, nullptr);
	ASSERT_NE(pJointEnd, nullptr);
	CDimDBDeckBasePlan plan(b.pDM.get());
	CDoubleArray tot;
	plan.GetDimArrayTotal(pJointStt, pJointEnd, tot, 0x4000);
	ASSERT_EQ(tot.GetSize(), 2);
	const double dSlab = tot[1];
	struct Case
	{
		const char* szPage;
		CPlateBasicIndex* pStt;
		CPlateBasicIndex* pEnd;
	};
	const Case cases[] = {
	    {"first span", pJointStt, pGir->GetBxOnJijum(1)},
	    {"middle span", pGir->GetBxOnJijum(1), pGir->GetBxOnJijum(2)},
	    {"last span", pGir->GetBxOnJijum(nSpans - 1), pJointEnd},
	};
	for (const Case& c : cases)
	{
		ASSERT_NE(c.pStt, nullptr) << c.szPage;
		ASSERT_NE(c.pEnd, nullptr) << c.szPage;
		// The stretch with the slab's end lengths beyond a joint.
		const double dShown = c.pEnd->GetStation() - c.pStt->GetStation() + b.pBridge->m_dDisEnd[1] +
		                      b.pBridge->m_dDisEnd[4];
		for (const int bLeft : {1, 0})
		{
			CDavaro dom;
			plan.DimPyungTotal(&dom, c.pStt, c.pEnd, bLeft ? 0x4001 : 0x8002, bLeft, 0, "", 1);
			const std::vector<std::string> texts = RowTexts(dom);
			ASSERT_FALSE(texts.empty()) << c.szPage;
			double dLongest = 0.0;
			for (const std::string& t : texts)
				for (double v : NumbersOf(t))
				{
					EXPECT_LT(v, dShown) << c.szPage << " side " << bLeft << ": " << t;
					dLongest = std::max(dLongest, v);
				}
			// The total row: the span's length on the side-bar line.
			EXPECT_LT(dLongest, dSlab * 0.5) << c.szPage << " side " << bLeft;
			EXPECT_GT(dLongest, (c.pEnd->GetStation() - c.pStt->GetStation()) * 0.9) << c.szPage;
		}
	}
	// The middle span's rows lie between its two supports.
	CPlateBasicIndex* pS = pGir->GetBxOnJijum(1);
	CPlateBasicIndex* pE = pGir->GetBxOnJijum(2);
	CDavaro dom;
	plan.DimPyungTotal(&dom, pS, pE, 0x4001, 1, 0, "", 1);
	CLineInfoApp* pLine = b.pBridge->GetLineInfoApp();
	const double xa = pLine->GetXyLineDis(pS->GetStation(), pGir->m_dGirderCenter).x;
	const double xb = pLine->GetXyLineDis(pE->GetStation(), pGir->m_dGirderCenter).x;
	const double dSlack = 5.0 * dom.GetScaleDim();
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		for (const double x : {l->m_SttPoint.x, l->m_EndPoint.x})
		{
			EXPECT_GT(x, std::min(xa, xb) - dSlack);
			EXPECT_LT(x, std::max(xa, xb) + dSlack);
		}
	}
}

namespace deck_dim_rows_bridge_test
{
// The upper and lower texts of one longitudinal row of the given groups
// over the whole slab, with the drawing's text height.
std::vector<std::string> JongRowTexts(DimRowsBridge& b, std::vector<CDPoint> groups, double dTextHeight)
{
	CDimDBDeckBaseJong jong(b.pDM.get());
	CDPointArray dim;
	CDoubleArray real;
	for (const CDPoint& g : groups)
	{
		dim.Add(g);
		real.Add(g.x * g.y);
	}
	CDavaro dom;
	dom.SetTextHeight(dTextHeight);
	jong.DimBaseJong(&dom, 0, 0, dim, real, "MAIN REBAR", TRUE, 1, TRUE);
	return RowTexts(dom);
}

size_t CountOf(const std::vector<std::string>& v, const char* s) { return (size_t)std::count(v.begin(), v.end(), s); }
} // namespace deck_dim_rows_bridge_test

TEST(DeckJongRows, SpanRowsEndAtTheSupportsAndCountTheSpacesTheyHold)
{
	// The fixture's main bars: 300, 50, 56.25, then 1595 spaces of 62.5 from
	// 406.25 over all three spans (the spans end at 30,250 and 70,250).
	DimRowsBridge b = MakeDimRowsBridge();
	CDimDBDeckBaseJong jong(b.pDM.get());
	const std::string sWholeGroup = "1595@62.5=99,687.5";
	const std::string sSlab = (LPCTSTR)CProgramSettingMng::Comma(b.pDeck->GetLengthSlabTotal(0));
	struct Case
	{
		long nJigan;
		std::vector<std::string> want;  // texts the span row must show
	};
	const std::vector<Case> cases = {
	    // Ends at the bar 31.25 short of the support.
	    {0, {"300", "50", "56.25", "477@62.5=29,812.5", "30,250"}},
	    // A bar 31.25 past each support, 639 spaces between.
	    {1, {"639@62.5=39,937.5", "40,000"}},
	    {2, {"477@62.5=29,812.5", "56.25", "50", "300", "30,250"}},
	};
	for (const Case& c : cases)
	{
		CDavaro dom;
		jong.DimJongTotal(&dom, c.nJigan, 1, 0, FALSE);
		const std::vector<std::string> t = RowTexts(dom);
		for (const std::string& w : c.want)
			EXPECT_EQ(CountOf(t, w.c_str()), 1u) << "span " << c.nJigan << ": " << w;
		// No text claims the whole group or the whole slab over one span.
		EXPECT_EQ(CountOf(t, sWholeGroup.c_str()), 0u) << "span " << c.nJigan;
		EXPECT_EQ(CountOf(t, sSlab.c_str()), 0u) << "span " << c.nJigan;
	}
	// The whole slab shows the whole group and the slab's length.
	CDavaro all;
	jong.DimJongTotal(&all, 1, 1, 0, TRUE);
	EXPECT_EQ(CountOf(RowTexts(all), sWholeGroup.c_str()), 1u);
	EXPECT_EQ(CountOf(RowTexts(all), sSlab.c_str()), 1u);
}

TEST(DeckJongRows, NarrowSinglesAlternateAndWideGroupsSplit)
{
	DimRowsBridge b = MakeDimRowsBridge();
	// Three singles of 50 whose number is wider than 50: above, below
	// (a blank label above), above.
	const std::vector<std::string> singles = JongRowTexts(b, {{1, 50}, {1, 50}, {1, 50}}, 40);
	EXPECT_EQ(CountOf(singles, "50"), 3u);
	EXPECT_EQ(CountOf(singles, " "), 1u);
	// 5 × 200: the full text is too wide, the short one fits.
	const std::vector<std::string> split = JongRowTexts(b, {{5, 200}}, 150);
	EXPECT_EQ(CountOf(split, "5@200"), 1u);
	EXPECT_EQ(CountOf(split, "=1,000"), 1u);
	// Even the short text is too wide: a blank label, the full text below.
	const std::vector<std::string> below = JongRowTexts(b, {{5, 200}}, 300);
	EXPECT_EQ(CountOf(below, "5@200=1,000"), 1u);
	EXPECT_EQ(CountOf(below, "5@200"), 0u);
	// A count of 1 writes the spacing alone.
	const std::vector<std::string> one = JongRowTexts(b, {{1, 2000}}, 2.5);
	EXPECT_EQ(CountOf(one, "2,000"), 1u);
}

// The piece between the last bar of a span and its support is written in
// whole millimetres where the bars are measured on a curved line, and as it
// is where it is a set-out value.
TEST(DeckJongRows, TheGapToASupportIsWrittenInWholeMillimetres)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CDimDBDeckBaseJong jong(b.pDM.get());
	struct Case
	{
		double dReal;      // the real space behind a drawn space of 122
		const char* want;  // the piece to the support at 30,250
		const char* not_;
	};
	const Case cases[] = {
	    {121.7, "12", "11.8"},    // 300 + 246 x 121.7 = 30,238.2
	    {121.9, "84.5", "85"},    // 300 + 245 x 121.9 = 30,165.5: a half millimetre stays
	};
	for (const Case& c : cases)
	{
		CDPointArray dim;
		CDoubleArray real;
		dim.Add(CDPoint(1, 300));
		real.Add(300);
		dim.Add(CDPoint(400, 122));
		real.Add(400 * c.dReal);
		CDavaro dom;
		dom.SetScaleDim(50);
		jong.DimBaseJong(&dom, 0, 0, dim, real, "MAIN REBAR", TRUE, 1, FALSE);
		const std::vector<std::string> t = RowTexts(dom);
		EXPECT_EQ(CountOf(t, c.want), 1u) << c.dReal;
		EXPECT_EQ(CountOf(t, c.not_), 0u) << c.dReal;
	}
}

// With the main bars laid into the block-outs the upper list keeps its
// block-out entries of 0; the row over the whole slab writes no dimension of
// nothing for them.

// A steady spacing laid on a curved line is written in whole millimetres as
// long runs of one millimetre and short runs of the next (33@122, 4@121,
// 4@122, ...).  A short run's text, wider than its run, goes below the line
// where the text before it stands above, and above where that one went
// below: no two texts of a row lie over each other.
TEST(DeckJongRows, ShortRunsOfACurvedSpacingKeepTheirTextsApart)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CDimDBDeckBaseJong jong(b.pDM.get());
	struct Case
	{
		const char* what;
		std::vector<CDPoint> groups;
		std::vector<std::string> want;  // each text once
	};
	const std::vector<Case> cases = {
	    {"two short runs side by side",
	     {{33, 122}, {4, 122}, {4, 121}, {33, 122}},
	     {"4@122=488", "4@121=484"}},
	    {"a single before a run that fits",
	     {{1, 121}, {9, 122}, {4, 121}, {33, 122}},
	     {"121", "9@122=1,098", "4@121=484"}},
	    {"three short runs", {{4, 121}, {4, 122}, {4, 121}, {20, 122}}, {"4@122=488"}},
	    {"a single and two short runs",
	     {{1, 119}, {4, 122}, {4, 121}, {32, 122}},
	     {"119", "4@122=488", "4@121=484", "32@122=3,904"}},
	};
	for (const Case& c : cases)
	{
		CDPointArray dim;
		CDoubleArray real;
		for (const CDPoint& g : c.groups)
		{
			dim.Add(g);
			real.Add(g.x * g.y);
		}
		CDavaro dom;
		dom.SetScaleDim(50);
		jong.DimBaseJong(&dom, 0, 0, dim, real, "MAIN REBAR", TRUE, 1, TRUE);
		const std::vector<std::string> t = RowTexts(dom);
		for (const std::string& w : c.want)
			EXPECT_EQ(CountOf(t, w.c_str()), 1u) << c.what << ": " << w;
		struct Box
		{
			std::string s;
			double x0, y0, x1, y1;
		};
		std::vector<Box> boxes;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* o = static_cast<CObText*>(p);
			if (CString(o->m_sText).Trim().IsEmpty())
				continue;
			CDPoint k[4];
			o->GetBox(k);
			Box x{(LPCTSTR)o->m_sText, 1e300, 1e300, -1e300, -1e300};
			for (const CDPoint& q : k)
				x.x0 = std::min(x.x0, q.x), x.x1 = std::max(x.x1, q.x), x.y0 = std::min(x.y0, q.y),
				x.y1 = std::max(x.y1, q.y);
			boxes.push_back(x);
		}
		const double dTol = 0.125 * 50;
		for (size_t i = 0; i < boxes.size(); ++i)
			for (size_t j = i + 1; j < boxes.size(); ++j)
			{
				const Box &p = boxes[i], &q = boxes[j];
				const bool bOver = p.x0 < q.x1 - dTol && q.x0 < p.x1 - dTol && p.y0 < q.y1 - dTol && q.y0 < p.y1 - dTol;
				EXPECT_FALSE(bOver) << c.what << ": \"" << p.s << "\" at " << p.x0 << " lies over \"" << q.s
				                    << "\" at " << q.x0;
			}
	}
}
TEST(DeckPlanRows, BlockOutsOfNothingGiveNoDimension)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	CPlateBasicIndex* pBxEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	ASSERT_NE(pBxStt, nullptr);
	ASSERT_NE(pBxEnd, nullptr);
	CDimDBDeckBasePlan plan(b.pDM.get());
	for (const int bNoBlockOut : {0, 1})
	{
		b.pDeck->m_bInstallMainRebarAtBlockOut = bNoBlockOut;
		CDavaro dom;
		plan.DimPyungTotal(&dom, pBxStt, pBxEnd, 0x1, 1, 1, "", 1);
		const std::vector<std::string> texts = RowTexts(dom);
		ASSERT_FALSE(texts.empty()) << bNoBlockOut;
		for (const std::string& t : texts)
			EXPECT_NE(t, "0") << bNoBlockOut;
		// The side cover still opens the row.
		EXPECT_TRUE(HasText(dom, CProgramSettingMng::Comma(b.pDeck->m_dCoverSd))) << bNoBlockOut;
	}
}

// The span row over the whole slab writes the length of every span, from
// the slab start over the interior supports to the slab end, never the
// stations its list is made of.
TEST(DeckPlanRows, SpanRowWritesSpanLengths)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	CPlateBasicIndex* pBxEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	ASSERT_NE(pBxStt, nullptr);
	ASSERT_NE(pBxEnd, nullptr);
	CDimDBDeckBasePlan plan(b.pDM.get());
	CDoubleArray stations;
	plan.GetDimArraySpanSlab(pBxStt, pBxEnd, stations, 0x4, 0);
	// The slab start, the two interior supports of the three spans, the slab end.
	ASSERT_EQ(stations.GetSize(), b.pBridge->m_nQtyJigan + 1);
	CDavaro dom;
	plan.DimPyungTotal(&dom, pBxStt, pBxEnd, 0x4, 1, 1, "", 1);
	// Between the slab's start and end lengths at its joints.
	std::vector<std::string> lengths;
	if (pBxStt->IsState(BX_STT_JOINT))
		lengths.push_back((LPCTSTR)CProgramSettingMng::Comma(b.pBridge->m_dDisEnd[1]));
	for (INT_PTR k = 1; k < stations.GetSize(); ++k)
		lengths.push_back((LPCTSTR)CProgramSettingMng::Comma(stations[k] - stations[k - 1]));
	if (pBxEnd->IsState(BX_END_JOINT))
		lengths.push_back((LPCTSTR)CProgramSettingMng::Comma(b.pBridge->m_dDisEnd[4]));
	EXPECT_EQ(RowTexts(dom), lengths);
}

// The rows at a slab end take the skew-reinforcement groups of that end and
// layer after the block-out (upper layer) and the side cover, and run from
// the end face into the slab: at the slab end backwards.
TEST(DeckPlanRows, SlabEndRowsTakeTheirEndsGroupsAndRunIntoTheSlab)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CPlateGirderApp* pGir = b.pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	CPlateBasicIndex* pBxEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	ASSERT_NE(pBxStt, nullptr);
	ASSERT_NE(pBxEnd, nullptr);
	CRimvoData* pDeck = b.pDeck;
	const CDPoint groups[4] = {{2, 110}, {3, 130}, {4, 170}, {5, 190}};  // upper start, upper end, lower start, lower end
	for (int i = 0; i < 4; ++i)
	{
		pDeck->m_arrCTCSabogang[i].RemoveAll();
		pDeck->m_arrCTCSabogang[i].Add(groups[i]);
	}
	CDimDBDeckBasePlan plan(b.pDM.get());
	const double dCover = pDeck->m_dCoverSd;
	struct Case
	{
		CPlateBasicIndex* pBx;
		int bUpper;
		double dBlockOut;
		CDPoint group;
	};
	const Case cases[] = {{pBxStt, 1, pDeck->GetWidthBlockOut(1, 1), groups[0]},
	                      {pBxEnd, 1, pDeck->GetWidthBlockOut(0, 1), groups[1]},
	                      {pBxStt, 0, -1.0, groups[2]},
	                      {pBxEnd, 0, -1.0, groups[3]}};
	for (const Case& c : cases)
	{
		CDPointArray arr;
		plan.GetDimArraySabogangRebar(c.pBx, arr, c.bUpper);
		std::vector<CDPoint> want;
		if (c.bUpper)
			want.push_back(CDPoint(1, c.dBlockOut));
		want.push_back(CDPoint(1, dCover));
		want.push_back(c.group);
		ASSERT_EQ(arr.GetSize(), (INT_PTR)want.size()) << c.bUpper;
		for (size_t k = 0; k < want.size(); ++k)
			EXPECT_EQ(arr[(INT_PTR)k], want[k]) << c.bUpper << " entry " << k;
	}
	// A group of no bars (a slab end shorter than its cover) is no entry.
	pDeck->m_arrCTCSabogang[2].InsertAt(0, CDPoint(0, 125));
	{
		CDPointArray arr;
		plan.GetDimArraySabogangRebar(pBxStt, arr, 0);
		ASSERT_EQ(arr.GetSize(), 2);
		EXPECT_EQ(arr[1], groups[2]);
	}
	pDeck->m_arrCTCSabogang[2].RemoveAt(0);

	// The rows' texts lie between the slab's two ends.
	CLineInfoApp* pLine = b.pBridge->GetLineInfoApp();
	const CDPoint xyStt = pLine->GetXyLineDis(pGir->GetSSS(OFF_STT_SLAB), 0.0);
	const CDPoint xyEnd = pLine->GetXyLineDis(pGir->GetSSS(OFF_END_SLAB), 0.0);
	const CDPoint u = (xyEnd - xyStt).Unit();
	const double dLen = (xyEnd - xyStt).GetLength();
	for (const int64_t nBit : {(int64_t)0x8, (int64_t)0x10, (int64_t)0x20, (int64_t)0x40})
	{
		CDavaro dom;
		plan.DimPyungTotal(&dom, pBxStt, pBxEnd, nBit, 1, 1, "", 1);
		const std::vector<CDrawObject*> texts = dom.GetObjectList(ETT_TEXT);
		ASSERT_FALSE(texts.empty()) << nBit;
		for (CDrawObject* p : texts)
		{
			const CVector& v = static_cast<CObText*>(p)->m_Pos;
			const double t = (CDPoint(v.x, v.y) - xyStt).x * u.x + (CDPoint(v.x, v.y) - xyStt).y * u.y;
			EXPECT_GT(t, -1.0) << nBit << " " << (LPCTSTR) static_cast<CObText*>(p)->m_sText;
			EXPECT_LT(t, dLen + 1.0) << nBit << " " << (LPCTSTR) static_cast<CObText*>(p)->m_sText;
		}
	}
}


// A base position whose lower layer holds no bar between the slab ends (its
// list is 50, 0, then one space to the slab end): a span lying inside that
// space shows one piece from support to support, and no line of its rows
// leaves the span.
TEST(DeckJongRows, ASpanHoldingNoBarOfItsSpaceStaysWithinItsSupports)
{
	DimRowsBridge b = MakeDimRowsBridge();
	CDimDBDeckBaseJong jong(b.pDM.get());
	const double L = b.pDeck->GetLengthSlabTotal(0);
	CDPointArray dim;
	CDoubleArray real;
	for (const CDPoint& g : {CDPoint(1, 50), CDPoint(1, 0), CDPoint(1, 50)})
		dim.Add(g);
	for (const double d : {50.0, 0.0, L - 50.0})
		real.Add(d);
	for (long nJigan : {0L, 1L, 2L})
	{
		double x0 = 0.0, x1 = 0.0;
		b.pDeck->GetPosJiganAtJong(nJigan, x0, x1, 0);
		CDavaro dom;
		dom.SetScaleDim(50);
		jong.DimBaseJong(&dom, nJigan, 0, dim, real, "MAIN REBAR", FALSE, 1, FALSE);
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			for (const double x : {l->m_SttPoint.x, l->m_EndPoint.x})
			{
				EXPECT_GT(x, x0 - 1.0) << "span " << nJigan;
				EXPECT_LT(x, x1 + 1.0) << "span " << nJigan;
			}
		}
		const std::vector<std::string> t = RowTexts(dom);
		const std::string sBeyond = (LPCTSTR)CProgramSettingMng::Comma(L - x0);
		if (x1 < L - 1.0)
			EXPECT_EQ(CountOf(t, sBeyond.c_str()), 0u) << "span " << nJigan;
		if (nJigan == 1)
			EXPECT_EQ(CountOf(t, (LPCTSTR)CProgramSettingMng::Comma(x1 - x0)), 2u) << "the piece and the overall row";
	}
}
