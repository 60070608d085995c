// The routines of the cross-beam detail pages: the chains' segments, the
// member texts' counts, the key-plan marks and the material tables,
// on the cross-member drawer's bridge.
#include "VelmoDraw/steel/CrossBeamChains.h"
#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"

#include <Drovan/DrawPageMng.h>
#include <Steelrol/BMCreator.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Davaro/DavaroStyle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace cross_routines_test
{

class CLineBMCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	void Fill(std::map<long, std::vector<CBMRecord>> lists) { SwapIn(std::move(lists)); }
};

CBMRecord LineRecord(long nGirder, double dSta, const char* szName, long nMark, long nQty, double dWeight)
{
	CBMRecord r;
	r.m_nGirder = nGirder;
	r.m_dStationRec = dSta;
	r.m_nFirstClass = BM_CLASS_CROSS;
	r.m_nMarkBuje = nMark;
	r.m_strSubEleName = szName;
	r.m_strMaterial = "SM490";
	r.m_dWidth = 300;
	r.m_dThick = 12;
	r.m_dLength = 1000;
	r.m_nQty = nQty;
	r.m_dUWeight = 7.85;
	r.m_dTWeight = dWeight;
	return r;
}

std::vector<CString> RoutineTexts(const CDavaroBase& dom)
{
	std::vector<CString> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		v.push_back(static_cast<CObText*>(p)->m_sText);
	return v;
}

bool RoutineHas(const std::vector<CString>& v, const CString& s)
{
	for (const CString& t : v)
		if (t == s)
			return true;
	return false;
}

bool RoutineHasPrefix(const std::vector<CString>& v, const CString& s)
{
	for (const CString& t : v)
		if (t.Find(s) == 0)
			return true;
	return false;
}

CString RoutineDump(const CBMRecordList* p)
{
	std::ostringstream os;
	if (p == nullptr)
		return "";
	POSITION pos = p->GetHeadPosition();
	while (pos)
	{
		const CBMRecord* r = p->GetNext(pos);
		os << r->m_nGirder << ' ' << r->m_dStationRec << ' ' << (LPCTSTR)r->m_strSubEleName << ' ' << r->m_nQty << ' '
		   << r->m_dTWeight << '\n';
	}
	return os.str().c_str();
}
} // namespace cross_routines_test

using namespace cross_routines_test;

TEST(CrossBeamChainsTest, EveryEndToEndChainClosesOnTheWebToWebDistancePlusBothWebs)
{
	struct Case
	{
		std::vector<double> spacings;
		double EL, ER;
	} cases[] = {{{}, 640, 640}, {{300, 400}, 640, 640}, {{}, 250, 640}, {{500, 600, 600}, 250, 250}};
	for (const Case& c : cases)
	{
		const cross_beam_chains::Chain ch = cross_beam_chains::EndToEndChain(12, c.EL, c.spacings, 6000, c.ER, 14);
		EXPECT_DOUBLE_EQ(cross_beam_chains::Sum(ch), 12 + 6000 + 14);
		EXPECT_EQ(ch.size(), c.spacings.size() + 5);
		// The first web's text is the chain's start text.
		EXPECT_TRUE(ch.front().upper.IsEmpty());
	}
	// No anchors: tL, EL, the rest, ER, tR.
	const cross_beam_chains::Chain ch = cross_beam_chains::EndToEndChain(12, 640, {}, 6000, 250, 14);
	ASSERT_EQ(ch.size(), 5u);
	EXPECT_DOUBLE_EQ(ch[2].len, 6000 - 640 - 250);
	EXPECT_EQ(ch[2].upper, CProgramSettingMng::Comma(6000 - 640 - 250));
}

TEST(CrossBeamChainsTest, ThePlanWidthChainSplitsTheMiddleByTheBrackets)
{
	struct Case
	{
		bool bL, bR;
		size_t nSegs;
	} cases[] = {{false, false, 5}, {true, false, 6}, {false, true, 6}, {true, true, 7}};
	for (const Case& c : cases)
	{
		const cross_beam_chains::Chain ch = cross_beam_chains::PlanWidthChain(12, 140, 5900, 600, c.bL, c.bR, 150, 14);
		EXPECT_EQ(ch.size(), c.nSegs) << c.bL << c.bR;
		EXPECT_DOUBLE_EQ(cross_beam_chains::Sum(ch), 12 + 5900 + 14) << c.bL << c.bR;
	}
}

TEST(CrossBeamChainsTest, TheSideChainClosesOnTheGirderDepthWithAndWithoutADrop)
{
	for (double LH : {300.0, 0.0, -5.0})
	{
		const cross_beam_chains::Chain ch = cross_beam_chains::SideChain(20, 2000, LH, 14, 1000, 12, 22);
		EXPECT_DOUBLE_EQ(cross_beam_chains::Sum(ch), 20 + 2000 + 22) << LH;
		EXPECT_EQ(ch.size(), LH > 0 ? 7u : 6u) << LH;
		// Without a drop only the drop falls away: every segment still reads
		// a thickness or height of the beam (no "1,012" for H and T2 together).
		EXPECT_EQ(ch[3].upper, CProgramSettingMng::Comma(1000)) << LH;
		EXPECT_EQ(ch[4].upper, CProgramSettingMng::Comma(12)) << LH;
		EXPECT_EQ(ch[1].upper, CProgramSettingMng::Comma(LH > 0 ? 2000 - 1026 - LH : 2000 - 1026)) << LH;
	}
	// The drop is the top segment under the upper flange.
	EXPECT_EQ(cross_beam_chains::SideChain(20, 2000, 300, 14, 1000, 12, 22)[5].upper, CProgramSettingMng::Comma(300));
}

TEST(CrossBeamChainsTest, BoltCountsOfTheFrontListAndOfThePlanFaces)
{
	struct Case
	{
		long sB, sE, wE, tlE, trE;
		bool bL, bR, bPlate;
		long n;
	} front[] = {
	    {3, 5, 4, 2, 2, true, true, false, 96},  // 2 x 2(5+1)(3+1)
	    {3, 5, 4, 2, 2, true, false, false, 53}, // 48 + 5
	    {3, 5, 4, 2, 2, false, true, true, 56},  // 48 + 5 + 3
	    {3, 5, 4, 2, 2, false, false, false, 10},
	    {3, 5, 4, 2, 2, false, false, true, 16},
	    // Each bolted end's reinforcing plate holds its own column: tlE at
	    // the start, trE at the end.
	    {3, 5, 4, 2, 4, true, false, true, 58},  // 48 + 5 + (4+1) at the end
	    {3, 5, 4, 2, 4, false, true, true, 56},  // 48 + 5 + (2+1) at the start
	    {3, 5, 4, 2, 4, false, false, true, 18}, // 2 x 5 + 3 + 5
	    {3, 5, 4, 2, 4, true, true, true, 96},
	    // A reinforcing plate too low for its first pitch adds no bolt.
	    {3, 5, 4, -1, -1, false, true, true, 53},
	    {3, 5, 4, -3, -3, false, false, true, 10},
	    {3, 5, 4, 2, -1, true, false, true, 53},
	};
	for (const Case& c : front)
		EXPECT_EQ(cross_beam_chains::FrontBoltCount(c.sB, c.sE, c.wE, c.tlE, c.trE, c.bL, c.bR, c.bPlate), c.n)
		    << c.n << " tlE " << c.tlE << " trE " << c.trE;
	EXPECT_EQ(cross_beam_chains::PlanBoltCount(3, 1, true, false), 32);
	EXPECT_EQ(cross_beam_chains::PlanBoltCount(3, 1, false, true), 32);
	EXPECT_EQ(cross_beam_chains::PlanBoltCount(3, 1, true, true), 64);
	EXPECT_EQ(cross_beam_chains::PlanBoltCount(3, 1, false, false), 0);
}

TEST(CrossBeamChainsTest, KeyPlanMarksKeepTwoDigits)
{
	EXPECT_EQ(cross_beam_chains::KeyPlanMark(0, 1), "1CR01");
	EXPECT_EQ(cross_beam_chains::KeyPlanMark(0, 9), "1CR09");
	EXPECT_EQ(cross_beam_chains::KeyPlanMark(0, 10), "1CR10");
	EXPECT_EQ(cross_beam_chains::KeyPlanMark(2, 12), "3CR12");
}

TEST(CrossBeamChainsTest, TheStiffeningPlateLengthChainSumsToTheLengthWhateverDrops)
{
	struct Case
	{
		long n;
		double a5, a8;
		size_t nSegs;
	} cases[] = {{0, 40, 30, 5}, {0, 0, 30, 4}, {0, 40, 0, 4}, {0, 0, 0, 3}, {2, 40, 30, 2}};
	for (const Case& c : cases)
	{
		const double a9 = c.n == 0 ? 25 : 0;
		const cross_beam_chains::Chain ch = cross_beam_chains::StiffPlateLengthChain(c.n, 800, c.a5, 60, c.a8, a9);
		EXPECT_EQ(ch.size(), c.nSegs);
		EXPECT_DOUBLE_EQ(cross_beam_chains::Sum(ch), 800) << c.n << " " << c.a5 << " " << c.a8;
	}
}

class CrossBeamRoutines : public velmo_test::CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		m_pBM = std::make_unique<CLineBMCreator>(DM());
		DM()->SetBMStandard(m_pBM.get());
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
		DM()->GetOwnGlobalOption()->SetPointValueOfGangJae(2);
		for (long i = 0; i < 18 && m_pSheet == nullptr; ++i)
			m_pSheet = dynamic_cast<CCrossBeamDetailPage*>(m_pStd->GetPageManage()->GetPage(i));
		ASSERT_NE(m_pSheet, nullptr);
		m_pBx = CrossAt(0, velmo_test::kCrossSta);
		ASSERT_NE(m_pBx, nullptr);
	}
	void TearDown() override
	{
		DM()->SetBMStandard(nullptr);
		m_pStd.reset();
		m_pBM.reset();
		CCrossFixture::TearDown();
	}
	using Routine = void (CCrossBeamDetailPage::*)(CDavaro*, CPlateBasicIndex*);
	// The texts one routine writes for the detailed beam at dimension scale dScale.
	std::vector<CString> TextsOf(Routine fn, double dScale)
	{
		CDavaro dom;
		dom.SetScaleDim(dScale);
		(m_pSheet->*fn)(&dom, m_pBx);
		return RoutineTexts(dom);
	}
	std::unique_ptr<CLineBMCreator> m_pBM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
	CCrossBeamDetailPage* m_pSheet = nullptr;
	// The beam most routines draw: the first girder's at kCrossSta (Cr()).
	CPlateBasicIndex* m_pBx = nullptr;
};

TEST_F(CrossBeamRoutines, TheMemberListCountsTheSpliceBoltsOfBothBrackets)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_TRUE(pC->m_bBracketLeft && pC->m_bBracketRight);
	pC->sB = 3;
	pC->sE = 5;
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DrawFrontMemberList(&dom, pBx);
	const std::vector<CString> t = RoutineTexts(dom);
	EXPECT_TRUE(RoutineHasPrefix(t, "96-H.T.B M")) << t.size();
	EXPECT_TRUE(RoutineHasPrefix(t, "1-WEB PL."));
	EXPECT_TRUE(RoutineHasPrefix(t, "3-STIFF PL."));
	EXPECT_TRUE(RoutineHasPrefix(t, "4-SPL PL."));
	// Every plate line names the plate once ("1-WEB PL.1,000x10x..."), in
	// the front list and in the plan's texts alike.
	CDavaro plan;
	plan.SetScaleDim(30);
	m_pSheet->DrawPlanMemberTexts(&plan, pBx);
	m_pSheet->DrawUpperFaceTexts(&plan, pBx);
	m_pSheet->DrawLowerFaceTexts(&plan, pBx);
	std::vector<CString> all = t;
	for (const CString& s : RoutineTexts(plan))
		all.push_back(s);
	for (const CString& s : all)
		EXPECT_EQ(s.Find("PL.PL"), -1) << (LPCTSTR)s;
	// The list grows downwards on one x.
	std::vector<CObText*> objs;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		objs.push_back(static_cast<CObText*>(p));
	ASSERT_GE(objs.size(), 3u);
	for (size_t i = 1; i < objs.size(); ++i)
	{
		EXPECT_DOUBLE_EQ(objs[i]->m_Pos.x, objs[0]->m_Pos.x);
		EXPECT_LT(objs[i]->m_Pos.y, objs[i - 1]->m_Pos.y);
	}
}

// The detail marks of the front view are sized and placed by the girder's
// height: the ellipse of an end detail stands over the girder's mid-depth.
TEST_F(CrossBeamRoutines, TheFrontDetailMarksTakeTheGirderHeight)
{
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DrawCRBeamFront(&dom, m_pBx);
	CPlateGirderApp* G = m_pBx->GetGirder();
	const double Ht = G->GetHeightGirderByStaAng(m_pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 0, 0);
	CDPoint A[10];
	G->GetHunchXyDom(m_pBx, A, 1, 0, 0);
	const CDPoint M((A[1].x + A[2].x) / 2, (A[1].y + A[2].y) / 2);
	std::vector<const CObArc*> ellipses;
	for (CDrawObject* p : dom.GetObjectList(ETT_ARC))
	{
		const CObArc* a = static_cast<const CObArc*>(p);
		if (std::fabs(a->m_dRatio - 1.0) > 1e-9)
			ellipses.push_back(a);
	}
	ASSERT_GE(ellipses.size(), 2u);
	EXPECT_NEAR(ellipses[0]->m_Center.x, M.x, 1e-6);
	EXPECT_NEAR(ellipses[0]->m_Center.y, M.y - Ht / 2.0, 1e-6);
	EXPECT_NEAR(ellipses[0]->m_dRadius, 0.7 * Ht, 1e-6);
}

TEST_F(CrossBeamRoutines, ThePlanTextsCountFlangeBoltsPerBracket)
{
	struct Case
	{
		double dSta;
		CString sBolts;
	} cases[] = {{60000.0, "32-H.T.B M"}, {40000.0, "64-H.T.B M"}};
	for (const Case& c : cases)
	{
		CPlateBasicIndex* pBx = CrossAt(0, c.dSta);
		ASSERT_NE(pBx, nullptr);
		CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
		pC->uB = 3;
		pC->uE = 1;
		CDavaro dom;
		dom.SetScaleDim(30);
		m_pSheet->DrawPlanMemberTexts(&dom, pBx);
		EXPECT_TRUE(RoutineHasPrefix(RoutineTexts(dom), c.sBolts)) << c.dSta;
	}
	// Bolted at both ends: each face only its flange line.
	CDavaro dom;
	m_pSheet->DrawPlanMemberTexts(&dom, CrossAt(0, velmo_test::kPlanNoBracketSta));
	const std::vector<CString> t = RoutineTexts(dom);
	EXPECT_EQ(t.size(), 4u);
	EXPECT_FALSE(RoutineHasPrefix(t, "1-SPL") || RoutineHasPrefix(t, "2-SPL"));
}

// A flange splice's bolts grip that flange and its splice plates: the plan
// texts give each face's bolts the length of its own joint, not the web
// splice's, in the single-beam plan and in the whole-section plan alike.
TEST_F(CrossBeamRoutines, ThePlanBoltLinesTakeTheLengthOfTheirFlangeJoint)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	pC->uL = 75;
	pC->dL = 85;
	pC->sL = 95;
	CPlateGirderApp* G = pBx->GetGirder();
	auto bolts = [&](long nJoint) {
		const CVector v = G->GetJewonTotal(45, pBx, nJoint, 0, 0, 0, 1);
		CString s;
		s.Format(" M%.0fx%.0f(", v.y, v.z);
		return s;
	};
	const CString sUpper = bolts(0), sLower = bolts(4), sWeb = bolts(2);
	ASSERT_NE(sUpper, sWeb);
	ASSERT_NE(sLower, sWeb);
	using Face = void (CCrossBeamDetailPage::*)(CDavaro*, CPlateBasicIndex*);
	auto boltLines = [&](Face fn) {
		CDavaro dom;
		dom.SetScaleDim(30);
		(m_pSheet->*fn)(&dom, pBx);
		std::vector<CString> v;
		for (const CString& s : RoutineTexts(dom))
			if (s.Find("H.T.B") > 0)
				v.push_back(s);
		return v;
	};
	const std::vector<CString> single = boltLines(&CCrossBeamDetailPage::DrawPlanMemberTexts);
	ASSERT_EQ(single.size(), 2u);
	const std::vector<CString> upper = boltLines(&CCrossBeamDetailPage::DrawUpperFaceTexts);
	const std::vector<CString> lower = boltLines(&CCrossBeamDetailPage::DrawLowerFaceTexts);
	ASSERT_EQ(upper.size(), 1u);
	ASSERT_EQ(lower.size(), 1u);
	// The upper face's block comes first.
	EXPECT_GT(single[0].Find(sUpper), 0) << (LPCTSTR)single[0];
	EXPECT_GT(single[1].Find(sLower), 0) << (LPCTSTR)single[1];
	EXPECT_GT(upper[0].Find(sUpper), 0) << (LPCTSTR)upper[0];
	EXPECT_GT(lower[0].Find(sLower), 0) << (LPCTSTR)lower[0];
}

// A bracket web across a skew is bL / sin: 578.09 on the curved sample.
// The list gives the plate as it is cut, "2-WEB PL.578x12x1,080": with the
// fraction left in, the length's thousands separator read as a decimal
// comma and the plate was taken for 1 mm long.
TEST_F(CrossBeamRoutines, TheMemberListGivesPlatesInWholeMillimetres)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_TRUE(pC->m_bBracketLeft && pC->m_bBracketRight);
	pC->m_P = 578.09 * pBx->GetAngle().y;
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DrawFrontMemberList(&dom, pBx);
	const std::vector<CString> t = RoutineTexts(dom);
	EXPECT_TRUE(RoutineHasPrefix(t, "2-WEB PL.578x")) << t.size();
	for (const CString& s : t)
	{
		const int nPlate = s.Find("PL.");
		if (nPlate >= 0)
		{
			EXPECT_EQ(s.Mid(nPlate + 3).Find('.'), -1) << (LPCTSTR)s;
		}
	}
}

TEST_F(CrossBeamRoutines, ABracingSetDrawsNothingInAnyRoutine)
{
	CPlateBasicIndex* pBx = nullptr;
	for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(Girder(0)))
		if (p->GetStation() == velmo_test::kPlanVBracingSta)
			pBx = p;
	ASSERT_NE(pBx, nullptr);
	CDavaro dom;
	CCrossBeamDetailPage& s = *m_pSheet;
	s.DimFrontTop(&dom, pBx);
	s.DimFrontLeft(&dom, pBx);
	s.DimFrontRight(&dom, pBx);
	s.DrawFrontSlopeMark(&dom, pBx);
	s.DrawFrontMemberList(&dom, pBx);
	s.DimBoltedEndFront(&dom, pBx);
	s.DrawWeldMarkFront(&dom, pBx);
	s.DimPlanChains(&dom, pBx);
	s.DimPlanBracketBolts(&dom, pBx);
	s.DimPlanFlangeGauge(&dom, pBx);
	s.DrawPlanMemberTexts(&dom, pBx);
	s.DrawUpperFaceTexts(&dom, pBx);
	s.DimBracketPlan(&dom, pBx, 1);
	s.DimVStiffDetail(&dom, pBx);
	s.DrawSlabAnchorDetail(&dom, pBx);
	s.DrawBracketStiffPlateDetail(&dom, pBx, 1);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

TEST_F(CrossBeamRoutines, TheFrontTopChainsWriteTheirStartTextsAndTheRemainder)
{
	CPlateCrossBeam* pC = Cr();
	pC->m_nAnchorsu = 0;
	const std::vector<CString> t = TextsOf(&CCrossBeamDetailPage::DimFrontTop, 30);
	EXPECT_TRUE(RoutineHasPrefix(t, "ANCHOR BAR "));
	EXPECT_TRUE(RoutineHasPrefix(t, "V-STIFFNER "));
	// The stiffener spacings stand on level 2.
	EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(500)));
	EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(600)));
}

TEST_F(CrossBeamRoutines, TheMaterialTableScalesWithThePageAndSumsWithTheWeightDecimals)
{
	// No rows: the header and "소 계" with 0 in two decimals.
	{
		CDavaro dom;
		m_pSheet->DrawMaterialTable(&dom, m_pBx);
		const std::vector<CString> t = RoutineTexts(dom);
		EXPECT_TRUE(RoutineHas(t, "부재명"));
		EXPECT_TRUE(RoutineHas(t, "소 계"));
		EXPECT_TRUE(RoutineHas(t, "0.00"));
		// The first column is 35 x 30 wide: a vertical grid line stands there.
		bool bLine = false;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.x - 1050) < 1e-6 && std::fabs(l->m_EndPoint.x - 1050) < 1e-6)
				bLine = true;
		}
		EXPECT_TRUE(bLine);
	}
	const double sta = m_pBx->GetStation();
	m_pBM->Fill({{BM_LIST_DETAIL, {LineRecord(0, sta, "복부판", 27, 1, 100.25), LineRecord(0, sta, "보강재", 36, 3, 20.5)}}});
	CDavaro dom;
	m_pSheet->DrawMaterialTable(&dom, m_pBx);
	const std::vector<CString> t = RoutineTexts(dom);
	EXPECT_TRUE(RoutineHas(t, "복부판"));
	EXPECT_TRUE(RoutineHas(t, "보강재"));
	EXPECT_TRUE(RoutineHas(t, "120.75"));
}

TEST_F(CrossBeamRoutines, TheLineTableMergesTheLineDropsEmptyRowsAndLeavesTheCreatorAlone)
{
	std::vector<CBMRecord> detail;
	for (long g = 0; g + 1 < Bridge()->GetGirdersu(); ++g)
	{
		CPlateBasicIndex* p = m_pBx->GetBxMatchByCrossBeam(Girder(g), 0);
		ASSERT_NE(p, nullptr);
		detail.push_back(LineRecord(g, p->GetStation(), "복부판", 27, 1, 100));
		detail.push_back(LineRecord(g, p->GetStation(), "빈판", 99, 0, 0));
	}
	m_pBM->Fill({{BM_LIST_DETAIL, detail}});
	const CString sBefore = RoutineDump(m_pBM->GetList(BM_LIST_DETAIL)) + "|" + RoutineDump(m_pBM->GetListCrossBeam());
	std::vector<CString> first;
	for (int k = 0; k < 2; ++k)
	{
		CDavaro dom;
		m_pSheet->DrawSectionMaterialTable(&dom, m_pBx);
		const std::vector<CString> t = RoutineTexts(dom);
		EXPECT_TRUE(RoutineHas(t, "복부판"));
		EXPECT_FALSE(RoutineHas(t, "빈판"));
		// One merged row of all girders' webs.
		CString sQty;
		sQty.Format("%d", (int)(Bridge()->GetGirdersu() - 1));
		EXPECT_TRUE(RoutineHas(t, sQty));
		if (k == 0)
			first = t;
		else
			EXPECT_EQ(t, first);
	}
	EXPECT_EQ(RoutineDump(m_pBM->GetList(BM_LIST_DETAIL)) + "|" + RoutineDump(m_pBM->GetListCrossBeam()), sBefore);
}

TEST_F(CrossBeamRoutines, AStiffenerDownToTheLowerFlangeHasNoSnipeButALowerCornerLeader)
{
	CPlateCrossBeam* pC = Cr();
	struct Case
	{
		double vL;
		long nLeaders, nSnipeMarks;
	} cases[] = {{400.0, 1, 2}, {pC->m_H, 2, 0}};
	for (const Case& c : cases)
	{
		pC->m_vL = c.vL;
		const std::vector<CString> t = TextsOf(&CCrossBeamDetailPage::DimVStiffDetail, 10);
		long nTyp = 0, nOne = 0;
		for (const CString& s : t)
		{
			nTyp += s == "(TYP.)";
			nOne += s == "1";
		}
		EXPECT_EQ(nTyp, c.nLeaders) << c.vL;
		EXPECT_EQ(nOne, c.nSnipeMarks) << c.vL;
		// The snipe's chain towards -x still reads its length.
		for (const CString& s : t)
			EXPECT_NE(s.Find("-"), 0) << (LPCTSTR)s;
	}
}

TEST_F(CrossBeamRoutines, TheSideChainsLabelTheirOwnDrop)
{
	CPlateCrossBeam* pC = Cr();
	pC->m_LH = 310.0;
	pC->m_RH = 290.0;
	const std::vector<CString> left = TextsOf(&CCrossBeamDetailPage::DimFrontLeft, 30);
	const std::vector<CString> right = TextsOf(&CCrossBeamDetailPage::DimFrontRight, 30);
	EXPECT_TRUE(RoutineHas(left, CProgramSettingMng::Comma(310)));
	EXPECT_FALSE(RoutineHas(left, CProgramSettingMng::Comma(290)));
	EXPECT_TRUE(RoutineHas(right, CProgramSettingMng::Comma(290)));
}

TEST_F(CrossBeamRoutines, AScallopTooShortForTheFilletWeldIsShownAsAChamfer)
{
	DM()->GetOwnGlobalOption()->SetDesignMinLenOfFilletWeld(1.0e6);
	const std::vector<CString> t = TextsOf(&CCrossBeamDetailPage::DimVStiffDetail, 10);
	EXPECT_FALSE(RoutineHasPrefix(t, "R="));
	EXPECT_TRUE(RoutineHasPrefix(t, "C="));
}

TEST_F(CrossBeamRoutines, TheCornerLeadersPointAtTheScallopOrTheChamferInTheStiffenersCorners)
{
	CPlateCrossBeam* pC = Cr();
	const CPlateSangSeDo* pSang = m_pBx->GetGirder()->GetSangse();
	ASSERT_NE(pSang, nullptr);
	pC->m_vL = pC->m_H;  // both corners carry a leader
	const int k = pC->m_vT > CPlateSangSeDo::kScallopThickLimit ? 1 : 0;
	const double T3 = pC->m_T3, yTop = -pC->m_T2, yBot = -pC->m_T2 - pC->m_H;
	struct Case
	{
		double dMinWeld;
		const char* szText;
		double a;  // the tip's offset from the corner along x and y
	} cases[] = {{0.0, "R=", pSang->GetScallopRadius(k) * std::sqrt(0.5)},
	             {1.0e6, "C=", pSang->GetChamferSize(k) / 2}};
	for (const Case& c : cases)
	{
		DM()->GetOwnGlobalOption()->SetDesignMinLenOfFilletWeld(c.dMinWeld);
		CDavaro dom;
		dom.SetScaleDim(10);
		m_pSheet->DimVStiffDetail(&dom, m_pBx);
		ASSERT_TRUE(RoutineHasPrefix(RoutineTexts(dom), c.szText)) << c.szText;
		// The arrow heads at the cut of the upper and of the lower corner, on
		// the stiffener's side of the web face.
		long nTop = 0, nBot = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_SOLID))
		{
			const CVector tip = static_cast<CObSolid*>(p)->GetP(0);
			if (std::fabs(tip.x - (-T3 / 2 - c.a)) > 1e-6)
				continue;
			nTop += std::fabs(tip.y - (yTop - c.a)) < 1.0;
			nBot += std::fabs(tip.y - (yBot + c.a)) < 1e-6;
		}
		EXPECT_EQ(nTop, 1) << c.szText;
		EXPECT_EQ(nBot, 1) << c.szText;
	}
}

TEST_F(CrossBeamRoutines, TheStiffenerToFlangeWeldMarkCarriesTheUpperFlangeThickness)
{
	CPlateCrossBeam* pC = Cr();
	pC->m_T1 = 22;
	pC->m_T2 = 16;
	pC->m_vT = 12;
	const std::vector<CString> t = TextsOf(&CCrossBeamDetailPage::DimVStiffDetail, 10);
	EXPECT_TRUE(RoutineHas(t, "16/12-6"));
	EXPECT_FALSE(RoutineHas(t, "22/12-6"));
}

TEST_F(CrossBeamRoutines, TheKeyPlanHatchesABandOf600AcrossTheDetailedLineOnly)
{
	// The page's scale over the key plan's horizontal scale.
	const double f = m_pSheet->GetScale() / m_pStd->m_Options.GetCrossBeamScale(14);
	auto bands = [&](int bSummary) {
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawKeyPlan(&dom, 0.0, 0.0, bSummary ? nullptr : m_pBx, bSummary);
		long n = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_HATCH))
		{
			const std::vector<CDPoint> poly = static_cast<CObHatch*>(p)->GetPolygon(0);
			if (poly.size() >= 4 && std::fabs((poly[0] - poly[1]).GetLength() - 600 * f) < 1e-6)
				++n;
		}
		return n;
	};
	EXPECT_EQ(bands(0), 1);
	EXPECT_EQ(bands(1), 0);
}

#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoDraw/sheets/SheetOptions.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/OutMovePoint.h>

// A transverse line of forty plates: the material table of its page by
// position, topped at 194 mm, holds the sixteen lines above the title
// block; the other lines, "소 계" last, go on to a page of their own after
// the beam's page, topped 60 mm below the sheet's upper edge, and every
// part of both pages stays in the drawable area.
TEST_F(CrossBeamRoutines, ALongMaterialTableGoesOnOverAPageOfItsOwn)
{
	CSheetOptions& o = m_pStd->m_Options;
	o.m_nCrossBeamType = 1;
	o.m_bCrossBeamBM = 1;
	o.m_bCrossBeamTwoDrawing = 0;
	m_pStd->GetPageManage()->InitPage();
	const long nBefore = m_pSheet->CalcPageCount();
	ASSERT_GT(m_pSheet->m_arrCRBeamSection.GetSize(), 0);
	CPlateBasicIndex* pBx = static_cast<CPlateCrossBeam*>(m_pSheet->m_arrCRBeamSection.GetAt(0))->GetBx();
	std::vector<CBMRecord> detail;
	for (long i = 0; i < 40; ++i)
	{
		CString sName;
		sName.Format("판%ld", i + 1);
		detail.push_back(LineRecord(0, pBx->GetStation(), sName, 100 + i, 1, 10));
	}
	m_pBM->Fill({{BM_LIST_DETAIL, detail}});
	ASSERT_EQ(m_pSheet->MaterialTableRecords(pBx, TRUE), 40);
	m_pStd->GetPageManage()->InitPage();
	ASSERT_EQ(m_pSheet->CalcPageCount(), nBefore + 1);
	const long nFirst = m_pSheet->GetSummaryPageCount() + 1;
	const CCrossBeamDetailPage::PAGE_CONTENT a = m_pSheet->GetPageContent(nFirst);
	const CCrossBeamDetailPage::PAGE_CONTENT b = m_pSheet->GetPageContent(nFirst + 1);
	EXPECT_EQ(a.nBeam, 0);
	EXPECT_EQ(a.nTableFirst, 0);
	EXPECT_EQ(a.nTableLast, 15);
	EXPECT_EQ(b.nBeam, 0);
	EXPECT_EQ(b.nPartSet, CCrossBeamDetailPage::kTablePages);
	EXPECT_EQ(b.nTableFirst, 16);
	EXPECT_EQ(b.nTableLast, 40);
	long nBeam = -1, nSet = -1;
	ASSERT_TRUE(m_pSheet->GetBeamOfPage(nFirst + 2, nBeam, nSet));
	EXPECT_EQ(nBeam, 1);

	const double S = m_pSheet->GetScale();
	for (long k : {nFirst, nFirst + 1})
	{
		const long p = m_pSheet->GetSttPage() + k;
		m_pStd->GetPageManage()->InitPage();
		ASSERT_TRUE(m_pStd->GetPageManage()->DrawPage(p)) << (LPCTSTR)m_pStd->GetPageManage()->GetLastFailure();
		const CDRect rDraw = m_pStd->GetDogak()->GetRectDraw(S);
		const OUT_MOVE_PART* pTable = m_pStd->GetMovePoint(p)->FindPart(110);
		ASSERT_NE(pTable, nullptr) << k;
		const CDRect& t = pTable->m_rtExt;
		EXPECT_GE(t.top, rDraw.top - S) << k;
		EXPECT_LE(t.right, rDraw.right + S) << k;
		const long nLines = k == nFirst ? 16 : 25;
		EXPECT_NEAR(t.bottom - t.top, (12 + 8 * nLines) * S, 1e-6) << k;
		EXPECT_NEAR(t.bottom, (k == nFirst ? 194 : 534) * S, 1e-6) << k;
		const std::vector<CString> texts = RoutineTexts(*m_pStd->GetDavaro(p));
		EXPECT_EQ(RoutineHas(texts, "소 계"), k != nFirst) << k;
		EXPECT_EQ(RoutineHas(texts, "판16"), k == nFirst) << k;
		EXPECT_EQ(RoutineHas(texts, "판17"), k != nFirst) << k;
	}
}

// With the connection plate the bracket flange plan counts the far side of
// the joint by its own bolt spaces (uB1, dB1), as the plates are drawn, and
// the splice length sums both sides; without it both sides take uB.
TEST_F(CrossBeamRoutines, TheBracketPlanCountsTheFarSideByItsOwnSpacesWithTheConnectionPlate)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	pC->uB = 2;
	pC->uC = 80.0;
	pC->uA = 40.0;
	pC->uC1 = 10.0;
	pC->m_uB1 = 4.0;
	auto texts = [&](long bConnection) {
		pC->m_bConnectionPlate = bConnection;
		CDavaro dom;
		dom.SetScaleDim(10.0);
		m_pSheet->DimBracketPlan(&dom, pBx, 1);
		return RoutineTexts(dom);
	};
	auto pitch = [](double n, double p) { return CProgramSettingMng::Comma(n) + "@" + CProgramSettingMng::Comma(p); };
	const CString sNear = pitch(2, 80), sFar = pitch(4, 80);
	{
		const std::vector<CString> t = texts(1);
		EXPECT_TRUE(RoutineHas(t, sNear));
		EXPECT_TRUE(RoutineHas(t, sFar));
		EXPECT_TRUE(RoutineHas(t, "=" + CProgramSettingMng::Comma(320.0)));
		EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma((4 + 2) * 80.0 + 2 * 40.0 + 10.0)));
	}
	{
		const std::vector<CString> t = texts(0);
		EXPECT_EQ(std::count(t.begin(), t.end(), sNear), 2);
		EXPECT_FALSE(RoutineHas(t, sFar));
		EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(2 * (10.0 / 2 + 2 * 80.0 + 40.0))));
	}
}

// The bracket flange plan's break line crosses the flange at the chain C
// start with the zig-zag of the detail kind at half its size: 1.5 paper
// millimetres each way of the line.
TEST_F(CrossBeamRoutines, TheBracketPlanBreakLineHasItsHalfSizeZigZag)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	const double sc = 10.0;
	CDavaro dom;
	dom.SetScaleDim(sc);
	m_pSheet->DimBracketPlan(&dom, pBx, 1);
	// The break line leaves (x_c, -uM - 5 sc) and ends at (x_c, uM + 5 sc).
	double xc = 0;
	bool bFound = false;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y - (-pC->m_uM - 5 * sc)) < 1e-6)
		{
			xc = l->m_SttPoint.x;
			bFound = true;
		}
	}
	ASSERT_TRUE(bFound);
	double dMax = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		for (const auto& q : {l->m_SttPoint, l->m_EndPoint})
			if (std::fabs(q.y) < 2 * sc && std::fabs(q.x - xc) < 3 * sc)
				dMax = std::max(dMax, std::fabs(q.x - xc));
	}
	EXPECT_NEAR(dMax, 1.5 * sc, 1e-6);
}

// On a skew crossing the bracket detail's break line lengthens only what
// comes from the girder line (P) by 1/s; the web-to-web distance D' is
// measured along the beam already.  A left bracket's break line stands at
// -D' + 2P/s, on the beam's side of its joint at -D' - (tR/2 - P)/s.
TEST_F(CrossBeamRoutines, TheLeftBracketsBreakLineStaysOnTheBeamSideOnASkew)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	pC->m_bBracketLeft = 1;
	pC->m_bBracketRight = 0;
	const double sc = 10.0;
	auto breakX = [&]() {
		CDavaro dom;
		dom.SetScaleDim(sc);
		m_pSheet->DimBracketPlan(&dom, pBx, 1);
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.y - (-pC->m_uM - 5 * sc)) < 1e-6)
				return l->m_SttPoint.x;
		}
		return std::nan("");
	};
	CPlateGirderApp* G = pBx->GetGirder();
	CPlateGirderApp* GR = Bridge()->GetGirder(G->GetNumberGirder() + 1);
	CPlateBasicIndex* pBxR = G->GetBxMatchByCrossBeam(pBx, GR);
	ASSERT_NE(pBxR, nullptr);
	const double tR = GR->GetThickFactByStation(pBxR->GetStation(), 2);
	for (const double dDeg : {90.0, 60.0, 45.0})
	{
		SCOPED_TRACE(dDeg);
		const double th = dDeg * M_PI / 180.0;
		pBx->SetAngle(CDPoint(std::cos(th), std::sin(th)));
		const double s = std::sin(th), Dp = G->GetDisPlanPlateWebToWeb(pBx);
		ASSERT_GT(Dp, 2 * pC->m_P);
		const double x = breakX();
		EXPECT_NEAR(x, -Dp + 2 * pC->m_P / s, 1e-6);
		EXPECT_GT(x, -Dp - (tR / 2 - pC->m_P) / s);
	}
}

// The location plan of the dimension-table page writes the alignment's
// points with the girder general sheet's writer: an alignment point halfway
// along the bridge gets its name and station and its radius beside the plan,
// within the plan's length (not a plan's length away, where the writer's
// texts stood before the plan took the bridge's own coordinates).
TEST_F(CrossBeamRoutines, TheLocationPlanWritesTheAlignmentPointsBesideThePlan)
{
	m_pStd->m_Options.m_bCrossBeamDimTableLineInfo = 1;
	// The alignment away from the plan's origin, as a real project's is.
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->SetXyBp(CDPoint(50000.0, 30000.0));
	pLine->SetXyEp(CDPoint(250000.0, 30000.0));
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	CPlateGirderApp* pCR = DM()->GetBridge()->GetGirder(-1);
	const double dMid = 0.5 * (pCR->GetSSS(OFF_STT_GIRDER) + pCR->GetSSS(OFF_END_GIRDER));
	velmo_test::AddFixtureBx(pCR, dMid, BX_LINE_P);
	CDavaro dom;
	dom.SetScaleDim(m_pSheet->GetScale());
	m_pSheet->DrawKeyPlan(&dom, 0.0, 0.0, nullptr, 1);
	double x0 = 1e30, x1 = -1e30, y0 = 1e30;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		x0 = std::min({x0, l->m_SttPoint.x, l->m_EndPoint.x});
		x1 = std::max({x1, l->m_SttPoint.x, l->m_EndPoint.x});
		y0 = std::min({y0, l->m_SttPoint.y, l->m_EndPoint.y});
	}
	ASSERT_LT(x0, x1);
	const double tol = 0.05 * (x1 - x0);
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_sText.Find("STA") < 0)
			continue;
		++n;
		EXPECT_GE(t->m_Pos.x, x0 - tol) << (LPCTSTR)t->m_sText;
		EXPECT_LE(t->m_Pos.x, x1 + tol) << (LPCTSTR)t->m_sText;
	}
	EXPECT_GE(n, 1);
}

// The location plan stands at its own origin wherever the bridge lies: the
// alignment points' texts are written before the plan is brought there, so
// they move with it, and shifting the whole alignment leaves every one of
// them where it was.
TEST_F(CrossBeamRoutines, TheLocationPlanAlignmentTextsMoveWithThePlan)
{
	m_pStd->m_Options.m_bCrossBeamDimTableLineInfo = 1;
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	CPlateGirderApp* pCR = DM()->GetBridge()->GetGirder(-1);
	const double dMid = 0.5 * (pCR->GetSSS(OFF_STT_GIRDER) + pCR->GetSSS(OFF_END_GIRDER));
	velmo_test::AddFixtureBx(pCR, dMid, BX_LINE_P);
	auto textsWithAlignmentAt = [&](double x0) {
		pLine->SetXyBp(CDPoint(x0, 30000.0));
		pLine->SetXyEp(CDPoint(x0 + 200000.0, 30000.0));
		CString sMsg;
		EXPECT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawKeyPlan(&dom, 0.0, 0.0, nullptr, 1);
		std::vector<std::pair<CString, CDPoint>> out;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			out.emplace_back(t->m_sText, CDPoint(t->m_Pos.x, t->m_Pos.y));
		}
		return out;
	};
	const auto a = textsWithAlignmentAt(50000.0);
	const auto b = textsWithAlignmentAt(150000.0);
	ASSERT_EQ(a.size(), b.size());
	long nSta = 0;
	for (size_t i = 0; i < a.size(); ++i)
	{
		EXPECT_EQ(a[i].first, b[i].first);
		EXPECT_NEAR(a[i].second.x, b[i].second.x, 1e-3) << (LPCTSTR)a[i].first;
		EXPECT_NEAR(a[i].second.y, b[i].second.y, 1e-3) << (LPCTSTR)a[i].first;
		nSta += a[i].first.Find("STA") >= 0;
	}
	EXPECT_GE(nSta, 1);
}

// The key plan's marks (splice marks, support names, girder numbers) are
// written at the plan's own scale like its dimension chain: on the sheet
// they stand as high as the chain's figures, on the detail pages and on the
// dimension table's location plan alike.
TEST_F(CrossBeamRoutines, TheKeyPlanMarksStandAsHighAsItsDimensionFigures)
{
	for (int bSummary : {0, 1})
	{
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawKeyPlan(&dom, 0.0, 0.0, bSummary ? nullptr : m_pBx, bSummary);
		double dFigure = 0;
		std::vector<std::pair<CString, double>> marks;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			const CString& s = t->m_sText;
			if (s.Find(",") > 0)  // the overall length, "100,400"
				dFigure = t->m_Style.m_dHeight;
			else if (s.Find("SP") == 0 || s == "A1" || s == "G1")
				marks.emplace_back(s, t->m_Style.m_dHeight);
		}
		ASSERT_GT(dFigure, 0) << bSummary;
		ASSERT_GE(marks.size(), 3u) << bSummary;
		for (const auto& m : marks)
			EXPECT_NEAR(m.second, dFigure, 1e-6 * dFigure) << (LPCTSTR)m.first << " " << bSummary;
	}
}

// The quarter-turn switch stands the detail pages' key plan upright, its
// length along y; the dimension table's location plan never turns.
TEST_F(CrossBeamRoutines, OnlyTheDetailPagesKeyPlanTakesTheQuarterTurn)
{
	auto extent = [&](int bSummary, long bRover) {
		m_pStd->m_Options.m_bCrossBeamKeyPlanRover = bRover;
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawKeyPlan(&dom, 0.0, 0.0, bSummary ? nullptr : m_pBx, bSummary);
		dom.SetCalcExtRect();
		const CDRect r = dom.GetExtRect();
		return CDPoint(std::fabs(r.right - r.left), std::fabs(r.top - r.bottom));
	};
	const CDPoint flat = extent(0, 0), upright = extent(0, 1);
	ASSERT_GT(flat.x, 2 * flat.y);
	EXPECT_NEAR(upright.x, flat.y, 1e-6 * flat.x);
	EXPECT_NEAR(upright.y, flat.x, 1e-6 * flat.x);
	const CDPoint table = extent(1, 0), tableRover = extent(1, 1);
	EXPECT_GT(table.x, 2 * table.y);
	EXPECT_NEAR(tableRover.x, table.x, 1e-9);
	EXPECT_NEAR(tableRover.y, table.y, 1e-9);
}

// A row whose beam has no end on the next girder stops there: the views
// draw that beam's pair and go on at no other cross frame of the next
// girders.
TEST_F(CrossBeamRoutines, ARowWithoutItsNextGirdersFrameStopsThere)
{
	CPlateBasicIndex* pOther = CrossAt(1, velmo_test::kCrossSta);
	ASSERT_NE(pOther, nullptr);
	pOther->SetMatchCol(pOther->GetMatchCol() + 1000);
	ASSERT_EQ(m_pBx->GetGirder()->GetBxMatchByCrossBeam(m_pBx, pOther->GetGirder()), nullptr);
	// The front view lists the members of this beam only.
	const std::vector<CString> front = TextsOf(&CCrossBeamDetailPage::DrawCRBeamFront, 30);
	EXPECT_EQ(std::count_if(front.begin(), front.end(), [](const CString& s) { return s.Find("H.T.B") > 0; }), 1);
	// The plans draw the first girder about the row's station, no girder of
	// another station.
	for (Routine fn : {&CCrossBeamDetailPage::DrawCRBeamPlanUpper, &CCrossBeamDetailPage::DrawCRBeamPlanLower})
	{
		CDavaro dom;
		dom.SetScaleDim(30);
		(m_pSheet->*fn)(&dom, m_pBx);
		size_t nBreaks = 0;
		for (const velmo_test::EntityRow& r : Rows(dom))
			if (r.sLayer == "BREAK")
				for (const CDPoint& p : r.pts)
				{
					++nBreaks;
					EXPECT_NEAR(p.x, velmo_test::kCrossSta, 1000.0) << r.sLayer;
				}
		EXPECT_GT(nBreaks, 0u);
	}
}

// The reinforcing-plate marks of the front view stand P along the beam from
// the girder marks; a beam whose splices meet (no horizontal run between
// them) puts them right under the girder marks.
TEST_F(CrossBeamRoutines, TheReinforcingPlateMarksStandAlongTheBeamOrUnderTheGirders)
{
	DM()->GetOwnGlobalOption()->SetStrDesignCrossBeamBracketType("수평타입");
	CPlateCrossBeam* pC = Cr();
	pC->m_bBracketBoard = 1;
	CDPoint xy[10];
	pC->GetCrossXyDom(xy);
	const double dMeet = pC->m_P + (xy[4].x - xy[3].x) / 2.0;
	CPlateGirderApp* G = m_pBx->GetGirder();
	CDPoint A[10];
	G->GetHunchXyDom(m_pBx, A, 1, 0, 0);
	const CDPoint M((A[1].x + A[2].x) / 2, (A[1].y + A[2].y) / 2);
	const double wU = Bridge()->GetGirder(1)->GetWidthOnStation(m_pBx->GetStation(), 1, 1);
	for (const double dP : {600.0, dMeet})
	{
		pC->m_P = dP;
		const CDPoint d = pC->GetVectorCross();
		const CDPoint off = dP == dMeet ? CDPoint(0, 0) : CDPoint(dP, 0);
		if (dP == dMeet)
			ASSERT_EQ(d.x, 0.0);
		else
			ASSERT_EQ(d.y, 0.0);
		CDavaro dom;
		dom.SetScaleDim(30);
		m_pSheet->DrawCRBeamFront(&dom, m_pBx);
		std::vector<CDPoint> c;
		for (CDrawObject* p : dom.GetObjectList(ETT_ARC))
		{
			const CObArc* a = static_cast<const CObArc*>(p);
			if (a->m_dRatio == 1.0 && std::fabs(a->m_dRadius - 150.0) < 1e-9)
				c.push_back(CDPoint(a->m_Center.x, a->m_Center.y));
		}
		ASSERT_EQ(c.size(), 2u) << dP;
		const double dropL = pC->m_LH + pC->m_T2 + pC->m_T1 + pC->m_H;
		const double dropR = pC->m_RH + pC->m_T2 + pC->m_T1 + pC->m_H;
		EXPECT_NEAR((c[0] - (M + off - CDPoint(0, dropL))).GetLength(), 0.0, 1e-6) << dP;
		EXPECT_NEAR((c[1] - (CDPoint(A[7].x + wU / 2, A[7].y - dropR) - off)).GetLength(), 0.0, 1e-6) << dP;
	}
}

#include "VelmoData/crossmember/PlateFactChain.h"

namespace cross_beam_weld_front
{
// Whether a line of the drawing starts or ends at pt.
bool LineAt(CDavaro& dom, CDPoint pt)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			if (std::fabs(v.x - pt.x) < 1e-6 && std::fabs(v.y - pt.y) < 1e-6)
				return true;
	}
	return false;
}
} // namespace cross_beam_weld_front

// The weld of a start-side bracket's web to the girder web stands on the
// start girder's web face: its web thickness, not the next girder's, sets
// the mark's place.
TEST_F(CrossBeamRoutines, TheStartBracketWebWeldStandsOnTheStartGirdersWeb)
{
	using cross_beam_weld_front::LineAt;
	CPlateCrossBeam* pC = Cr();
	pC->m_bBracketLeft = 1;
	pC->m_bBracketRight = 0;
	// The next girder's web thicker than the start girder's.
	CPlateGirderApp* GR = Bridge()->GetGirder(m_pBx->GetNumberGirder() + 1);
	ASSERT_NE(GR, nullptr);
	for (long i = 0; i < GR->GetQtyFactChain(2); ++i)
		GR->GetFactChain(2, i)->m_dThick = 30.0;
	const double tL = m_pBx->GetGirder()->GetThickFactByStation(m_pBx->GetStation(), 2);
	ASSERT_GT(tL, 0.0);
	ASSERT_NE(tL, 30.0);
	CDPoint xy[10];
	pC->GetCrossXyDom(xy);
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DrawWeldMarkFront(&dom, m_pBx);
	EXPECT_TRUE(LineAt(dom, CDPoint(xy[8].x + tL, xy[8].y - pC->m_H / 2)));
	EXPECT_FALSE(LineAt(dom, CDPoint(xy[8].x + 30.0, xy[8].y - pC->m_H / 2)));
}

// The top edge of a bracket stiffening plate narrows from its width a4 to
// the top width 2 a10: the chain runs a4/2 - a10, 2 a10, a4/2 - a10 and
// closes on the plate's edge, whatever the flange half width dM.
TEST_F(CrossBeamRoutines, TheStiffeningPlateTopChainClosesOnThePlateWidth)
{
	CPlateCrossBeam* pC = Cr();
	CDararIzidurApp* pBridge = DM()->GetBridge();
	for (long c = 0; c < 6; ++c)
	{
		pBridge->m_nBracketType[c] = 0;
		pBridge->m_dBracket[24 + c] = 400.0;  // a4, the plate width
		pBridge->m_dBracket[72 + c] = 90.0;   // a10, half the top width
	}
	pC->m_dM = 150.0;
	// A cross beam in a span: the table's row of that member set.
	m_pBx->GetSection()->SetenType(CSection::SECTION_C);
	ASSERT_EQ(pBridge->GetGussetPlateJewon(m_pBx, 0, 10), 90.0);
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DimBracketStiffPlate(&dom, m_pBx, 800.0, 12.0, 1);
	const std::vector<CString> t = RoutineTexts(dom);
	EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(110.0)));  // 400/2 - 90
	EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(180.0)));  // 2 x 90
	EXPECT_FALSE(RoutineHas(t, CProgramSettingMng::Comma(50.0)));  // 400/2 - 150
}

// The bolts of a bracket flange splice in the plan: along the beam two
// pitch groups round the centre gap, or one group of 2·uB + 1 pitches where
// the gap is a pitch; across the beam the edge distances round one gap
// (uE = 0), one gauge each side (uE = 1) or a gauge group each side.
TEST_F(CrossBeamRoutines, TheBracketBoltChainsTakeTheShortFormsOfPitchesAndGauges)
{
	CPlateBasicIndex* pBx = CrossAt(0, 60000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_TRUE(pC->m_bBracketLeft || pC->m_bBracketRight);
	pC->m_uM = 160;
	pC->uA = 40;
	pC->uB = 2;
	pC->uC = 80;
	pC->uD = 35;
	auto N = [](double d) { return CProgramSettingMng::Comma(d); };
	struct Case
	{
		double uC1;
		long uE;
		double uF;
		std::vector<std::pair<CString, long>> texts;  // text, times drawn
	} cases[] = {
	    // Gap 100 between two groups 2@80; splice 2·(50 + 160 + 40) = 500;
	    // across 320 - 70 = 250 between the edge distances.
	    {100, 0, 65, {{"2@" + N(80), 2}, {"=" + N(160), 2}, {N(100), 1}, {N(500), 1}, {N(250), 1}, {N(35), 2}}},
	    // Gap = pitch: one group 5@80 = 400; splice 480; one gauge 65 each
	    // side of 320 - 70 - 130 = 120.
	    {80, 1, 65, {{"5@" + N(80), 1}, {"=" + N(400), 1}, {"2@" + N(80), 0}, {N(480), 1}, {N(65), 2}, {N(120), 1}}},
	    // Two gauges of 55 each side: 2@55 twice round 320 - 70 - 220 = 30.
	    {100, 2, 55, {{"2@" + N(55), 2}, {"=" + N(110), 2}, {N(30), 1}}},
	};
	for (const Case& c : cases)
	{
		pC->uC1 = c.uC1;
		pC->uE = c.uE;
		pC->uF = c.uF;
		CDavaro dom;
		dom.SetScaleDim(30);
		m_pSheet->DimPlanBracketBolts(&dom, pBx);
		const std::vector<CString> t = RoutineTexts(dom);
		for (const auto& [sText, nTimes] : c.texts)
			EXPECT_EQ(std::count(t.begin(), t.end(), sText), nTimes) << (LPCTSTR)sText << " uC1 " << c.uC1 << " uE " << c.uE;
	}
}

// The plan shows the beam's left half from above and its right half from
// below: a start bracket's splice is dimensioned with the upper flange's
// bolts and width, an end bracket's (the start bolted to the girder) with
// the lower flange's, the face the plan draws there.
TEST_F(CrossBeamRoutines, TheBracketSpliceChainsTakeTheValuesOfTheFaceTheyStandOn)
{
	CPlateBasicIndex* pBx = CrossAt(0, 60000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	pC->m_T3 = 10;
	pC->m_uM = 160, pC->uA = 40, pC->uB = 2, pC->uC = 80, pC->uC1 = 100, pC->uD = 35, pC->uE = 0;
	pC->m_dM = 210, pC->dA = 45, pC->dB = 3, pC->dC = 75, pC->dC1 = 90, pC->dD = 38, pC->dE = 0;
	auto N = [](double d) { return CProgramSettingMng::Comma(d); };
	struct Case
	{
		long bLeft, bRight;
		std::vector<std::pair<CString, long>> texts;  // text, times drawn
	} cases[] = {
	    // Upper face: 2@80 twice round 100, splice 2·(50 + 160 + 40) = 500,
	    // across 320 - 70 = 250, flange 160 - 5 either side of the web.
	    {1, 0, {{"2@" + N(80), 2}, {N(500), 1}, {N(250), 1}, {N(155), 2}, {"3@" + N(75), 0}, {N(630), 0}}},
	    // Lower face: 3@75 twice round 90, splice 2·(45 + 225 + 45) = 630,
	    // across 420 - 76 = 344, flange 210 - 5 either side of the web.
	    {0, 1, {{"3@" + N(75), 2}, {"=" + N(225), 2}, {N(90), 1}, {N(630), 1}, {N(344), 1}, {N(38), 2}, {N(205), 2},
	            {"2@" + N(80), 0}, {N(500), 0}, {N(250), 0}, {N(155), 0}}},
	};
	for (const Case& c : cases)
	{
		pC->m_bBracketLeft = c.bLeft;
		pC->m_bBracketRight = c.bRight;
		CDavaro dom;
		dom.SetScaleDim(30);
		m_pSheet->DimPlanBracketBolts(&dom, pBx);
		m_pSheet->DimPlanFlangeGauge(&dom, pBx);
		const std::vector<CString> t = RoutineTexts(dom);
		for (const auto& [sText, nTimes] : c.texts)
			EXPECT_EQ(std::count(t.begin(), t.end(), sText), nTimes)
			    << (LPCTSTR)sText << " left " << c.bLeft << " right " << c.bRight;
	}
}

// The flange width at the bracket splice stands at the splice, where its bolt
// chains do: on a skew crossing the splice lies P over the skew factor along
// the beam, and both move out by the same length.
TEST_F(CrossBeamRoutines, TheFlangeWidthAtTheSpliceFollowsTheSpliceOnASkew)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	pC->m_bBracketLeft = 1;
	pC->m_bBracketRight = 0;
	pC->m_uM = 160, pC->m_T3 = 10, pC->uD = 35, pC->uE = 0;
	// The x of the first text that reads sText.
	auto textX = [&](void (CCrossBeamDetailPage::*fn)(CDavaro*, CPlateBasicIndex*), const CString& sText) {
		CDavaro dom;
		dom.SetScaleDim(20);
		(m_pSheet->*fn)(&dom, pBx);
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText == sText)
				return static_cast<CObText*>(p)->m_Pos.x;
		return std::nan("");
	};
	const CString sGauge = CProgramSettingMng::Comma(155), sAcross = CProgramSettingMng::Comma(250);
	pBx->SetAngle(CDPoint(0, 1));
	const double g90 = textX(&CCrossBeamDetailPage::DimPlanFlangeGauge, sGauge);
	const double b90 = textX(&CCrossBeamDetailPage::DimPlanBracketBolts, sAcross);
	ASSERT_FALSE(std::isnan(g90));
	ASSERT_FALSE(std::isnan(b90));
	// On a square crossing the width stands at the splice's start edge, P less
	// the splice's half length from the web (its text one text offset, a scale
	// unit or so, beside it), not on the girder's centre line.
	const double dHalf = pC->uA + pC->uB * pC->uC + pC->uC1 / 2;
	EXPECT_NEAR(g90, pC->m_P - dHalf, 2 * 20.0);
	for (const double dDeg : {60.0, 45.0})
	{
		SCOPED_TRACE(dDeg);
		const double th = dDeg * M_PI / 180.0;
		pBx->SetAngle(CDPoint(std::cos(th), std::sin(th)));
		const double shift = pC->m_P / std::sin(th) - pC->m_P;
		EXPECT_NEAR(textX(&CCrossBeamDetailPage::DimPlanBracketBolts, sAcross) - b90, shift, 1e-6);
		EXPECT_NEAR(textX(&CCrossBeamDetailPage::DimPlanFlangeGauge, sGauge) - g90, shift, 1e-6);
	}
}

// The chains at the girders measure the web between the flanges: lower
// flange, web depth and upper flange add up to the girder's height, and the
// gap under the beam is what the web leaves of the beam and its drop.
TEST_F(CrossBeamRoutines, TheSideChainsMeasureTheWebBetweenTheFlanges)
{
	CPlateCrossBeam* pC = Cr();
	pC->m_LH = 310.0;
	CPlateGirderApp* G = m_pBx->GetGirder();
	const double s = m_pBx->GetStation();
	const double Ht = G->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 0, 0);
	const double tU = G->GetThickFactByStation(s, 0), tLo = G->GetThickFactByStation(s, 1);
	const double Hw = Ht - tU - tLo;
	ASSERT_GT(tU + tLo, 0.0);
	ASSERT_DOUBLE_EQ(G->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0), Hw);
	const std::vector<CString> left = TextsOf(&CCrossBeamDetailPage::DimFrontLeft, 30);
	EXPECT_TRUE(RoutineHas(left, CProgramSettingMng::Comma(Hw)));
	EXPECT_FALSE(RoutineHas(left, CProgramSettingMng::Comma(Ht)));
	const double gap = Hw - (pC->m_LH + pC->m_T2 + pC->m_H + pC->m_T1);
	EXPECT_TRUE(RoutineHas(left, CProgramSettingMng::Comma(gap)));
	// The chain starts at the girder's underside: the web's top less the
	// web and the lower flange.
	CDPoint A[10];
	G->GetHunchXyDom(m_pBx, A, 1, 0, 0);
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DimFrontLeft(&dom, m_pBx);
	// The extension lines run from the measured points at the girder's edge.
	double xEdge = -1e30, yMin = 1e30, yMax = -1e30;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		xEdge = std::max(xEdge, static_cast<const CObLine*>(p)->m_SttPoint.x);
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<const CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) > 1e-6 || std::fabs(l->m_SttPoint.x - xEdge) > 1e-6)
			continue;
		yMin = std::min(yMin, l->m_SttPoint.y);
		yMax = std::max(yMax, l->m_SttPoint.y);
	}
	EXPECT_NEAR(yMin, A[1].y - Hw - tLo, 1e-6);
	EXPECT_NEAR(yMax, A[1].y + tU, 1e-6);
	// Which is where the girder is drawn in the front view.
	CDavaro girder;
	CVelmoDrawCross(DM()).DrawGirderFront(&girder, m_pBx, 2);
	double gMin = 1e30, gMax = -1e30;
	for (CDrawObject* p : girder.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<const CObLine*>(p);
		gMin = std::min({gMin, l->m_SttPoint.y, l->m_EndPoint.y});
		gMax = std::max({gMax, l->m_SttPoint.y, l->m_EndPoint.y});
	}
	EXPECT_NEAR(yMin, gMin, 1e-6);
	EXPECT_NEAR(yMax, gMax, 1e-6);
}


// The bracket detail shows the right bracket when the right end is spliced,
// else the left one; either way the view stands on the right girder's point
// with the beam along x, so the flange edges of the bracket lie P long at
// the bracket's distance from that point and the flange's half width aside.
TEST_F(CrossBeamRoutines, TheBracketDetailShowsTheRightBracketUnlessOnlyTheLeftIsSpliced)
{
	CPlateCrossBeam* pC = Cr();
	CPlateGirderApp* G = m_pBx->GetGirder();
	CPlateGirderApp* GR = Bridge()->GetGirder(G->GetNumberGirder() + 1);
	CPlateBasicIndex* pBxR = m_pBx->GetBxMatchByCrossBeam(GR, 0);
	ASSERT_NE(pBxR, nullptr);
	CDPoint v = pC->GetVectorPlan();
	v = v / v.GetLength();
	const CDPoint n(-v.y, v.x);
	const CDPoint PL = G->GetXyGirderDis(m_pBx->GetStation(), 0.0, CDPoint(0, 1));
	const CDPoint PR = GR->GetXyGirderDis(pBxR->GetStation(), 0.0, CDPoint(0, 1));
	const double tw = G->GetThickFactByStation(m_pBx->GetStation(), 2, 0);
	const double twR = GR->GetThickFactByStation(pBxR->GetStation(), 2, 0);
	const double a = -std::atan2(v.y, v.x);
	// Plan point to the detail's axes: from the right girder's point, turned.
	const auto view = [&](CDPoint p) {
		const CDPoint d = p - PR;
		return CDPoint(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
	};
	const auto edgeCount = [&](const CDavaro& dom, bool bLeft) {
		const CDPoint S = bLeft ? PL + v * (tw / 2 + pC->m_P) : PR - v * (twR / 2 + pC->m_P);
		const CDPoint Gp = bLeft ? S + v * pC->m_P : S - v * pC->m_P;
		const double W = pC->m_uM;
		return CountLine(Rows(dom), view(S + n * W), view(Gp + n * W), 1e-3) +
		       CountLine(Rows(dom), view(S - n * W), view(Gp - n * W), 1e-3);
	};
	struct Case
	{
		long bLeftSplice, bRightSplice;
		bool bShowsLeft;
	} cases[] = {{1, 1, false}, {0, 1, false}, {1, 0, true}};
	for (const Case& c : cases)
	{
		pC->m_bBracketLeft = c.bLeftSplice;
		pC->m_bBracketRight = c.bRightSplice;
		CDavaro dom;
		dom.SetScaleDim(20);
		m_pSheet->DrawCRBeamGassetSangse(&dom, m_pBx, 1);
		EXPECT_GE(edgeCount(dom, c.bShowsLeft), 2u) << c.bLeftSplice << c.bRightSplice;
		EXPECT_EQ(edgeCount(dom, !c.bShowsLeft), 0u) << c.bLeftSplice << c.bRightSplice;
	}
}

// Each face's block of the single-beam plan is a column of lines that start
// at the block's edge: half the girder's flange width for the upper face,
// half the distance between the webs for the lower one.
TEST_F(CrossBeamRoutines, ThePlanFaceTextsStartEveryLineAtTheBlocksEdge)
{
	CPlateBasicIndex* pBx = CrossAt(0, 40000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* G = pBx->GetGirder();
	const double xUpper = G->GetWidthOnStation(pBx->GetStation(), TRUE) / 2;
	const double xLower = G->GetDisFrontPlateWebToWeb(pBx) / 2;
	CDavaro dom;
	dom.SetScaleDim(30);
	m_pSheet->DrawPlanMemberTexts(&dom, pBx);
	long nUpper = 0, nLower = 0;
	bool bLower = false;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<const CObText*>(p);
		bLower = bLower || t->m_sText == "하면";
		CDPoint box[4];
		t->GetBox(box);
		EXPECT_NEAR(box[0].x, bLower ? xLower : xUpper, 1e-6) << (LPCTSTR)t->m_sText;
		++(bLower ? nLower : nUpper);
	}
	// Both brackets: a head, the flange, two splice lines and the bolts on
	// top; a head, the flange, at least one splice line and the bolts below.
	EXPECT_GE(nUpper, 5);
	EXPECT_GE(nLower, 4);
}

// The texts of the stiffener section stand centred on their points: the
// size texts along the stiffener's mid-length, one on either side of the
// web, and the two "1" of the snipe's slope under its run and beside its
// rise, clear of the triangle's legs.
TEST_F(CrossBeamRoutines, TheStiffenerSectionTextsStandCentredOnTheirPoints)
{
	CPlateCrossBeam* pC = Cr();
	pC->m_vL = 400.0;
	pC->m_cVStiffSide = 0;
	const double vL = pC->m_vL, T3 = pC->m_T3, dM = pC->m_dM;
	CDavaro dom;
	dom.SetScaleDim(10);
	m_pSheet->DimVStiffDetail(&dom, m_pBx);
	std::vector<CDPoint> ones;
	long nSizes = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<const CObText*>(p);
		CDPoint b[4];
		t->GetBox(b);
		const CDPoint mid = (b[0] + b[1] + b[2] + b[3]) * 0.25;
		// The size texts ("SM490 150x12x400"); the chains' texts are numbers.
		if (std::fabs(t->m_Style.m_dAngle - 90.0) < 1e-9 && t->m_sText.Find("x") > 0)
		{
			++nSizes;
			EXPECT_NEAR(mid.y, -vL / 2, 1e-6) << (LPCTSTR)t->m_sText;
			// Beside the web, never over it.
			EXPECT_TRUE(std::max(b[0].x, b[2].x) <= -T3 / 2 || std::min(b[0].x, b[2].x) >= T3 / 2)
			    << (LPCTSTR)t->m_sText;
		}
		else if (t->m_sText == "1")
			ones.push_back(mid);
	}
	EXPECT_EQ(nSizes, 2);
	ASSERT_EQ(ones.size(), 2u);
	std::sort(ones.begin(), ones.end(), [](const CDPoint& a, const CDPoint& b) { return a.x > b.x; });
	EXPECT_NEAR(ones[0].x, dM - 60, 1e-6);   // under the run from dM - 100 to dM - 20
	EXPECT_NEAR(ones[1].x, dM - 120, 1e-6);  // left of the rise at dM - 100
}

TEST_F(CrossBeamRoutines, TheRightSideChainsStandAtTheRightGirdersOuterFlangeEdgeAndUnderside)
{
	// The first pair and the last, whose right girder has no neighbour.
	const long nLast = Bridge()->GetGirdersu() - 2;
	ASSERT_GE(nLast, 1);
	for (long g : {0L, nLast})
	{
		SCOPED_TRACE(g);
		CPlateBasicIndex* pBx = CrossAt(g, velmo_test::kCrossSta);
		ASSERT_NE(pBx, nullptr);
		CPlateCrossBeam* pC = Cr(g);
		pC->m_RH = 280.0;
		CPlateGirderApp* GL = pBx->GetGirder();
		CPlateGirderApp* GR = Bridge()->GetGirder(g + 1);
		CPlateBasicIndex* pBxR = GL->GetBxMatchByCrossBeam(pBx, GR);
		ASSERT_NE(pBxR, nullptr);
		const double sR = pBxR->GetStation();
		const double HwR = GR->GetHeightGirderByStaAng(sR, 0.0, CDPoint(0.0, 1.0), 1, 0);
		const double tU = GR->GetThickFactByStation(sR, 0), tLo = GR->GetThickFactByStation(sR, 1);
		// The front view's points of the right girder's upper flange: 7 and
		// 8 of the beam's own girder at its Bx.
		CDPoint A[10];
		GL->GetHunchXyDom(pBx, A, 1, 0, 0);
		const double xEdge = A[7].x + GR->GetWidthOnStation(sR, 1, 1);
		// The left chains' extension lines stand off the left girder's edge
		// (point 1) by some gap; the right ones keep the same gap to theirs.
		CDavaro left;
		left.SetScaleDim(30);
		m_pSheet->DimFrontLeft(&left, pBx);
		double xLeft = -1e30;
		for (CDrawObject* p : left.GetObjectList(ETT_LINE))
			xLeft = std::max(xLeft, static_cast<const CObLine*>(p)->m_SttPoint.x);
		const double gap = A[1].x - xLeft;
		CDavaro dom;
		dom.SetScaleDim(30);
		m_pSheet->DimFrontRight(&dom, pBx);
		double xMin = 1e30, yMin = 1e30, yMax = -1e30;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
			xMin = std::min(xMin, static_cast<const CObLine*>(p)->m_SttPoint.x);
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<const CObLine*>(p);
			if (std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) > 1e-6 || std::fabs(l->m_SttPoint.x - xMin) > 1e-6)
				continue;
			yMin = std::min(yMin, l->m_SttPoint.y);
			yMax = std::max(yMax, l->m_SttPoint.y);
		}
		EXPECT_NEAR(xMin, xEdge + gap, 1e-6);
		EXPECT_NEAR(yMin, A[7].y - HwR - tLo, 1e-6);
		EXPECT_NEAR(yMax, A[7].y + tU, 1e-6);
		EXPECT_TRUE(RoutineHas(RoutineTexts(dom), CProgramSettingMng::Comma(280.0)));
	}
}

namespace
{
// On a girder whose flanges slope along it the cut through the cross beam
// shows the upper flange as the sloped plate it is, T2 thick everywhere: its
// underside is the line the web and the stiffeners stop at.
TEST_F(CrossBeamRoutines, TheStiffenerSectionsUpperFlangeFollowsTheGirdersSlope)
{
	CPlateGirderApp* pGir = Girder(0);
	pGir->MakeCamber(2);
	const long nBridgeType = Bridge()->GetBridgeType();
	for (long i = 0; i < 2; ++i)
	{
		pGir->GetCamberByNode(i)->SetCamberStation(velmo_test::kCrossSta - 5000.0 + 10000.0 * i);
		for (long t = 2; t <= 7; ++t)
			pGir->GetCamberByNode(i)->SetCamberByType(nBridgeType, t, 40.0 * i);
	}
	const double gr = pGir->GetGiulFlangeUpperLowerCamber(m_pBx->GetStation(), 0.0, 1);
	ASSERT_GT(std::fabs(gr), 1e-3);
	CPlateCrossBeam* pC = Cr();
	pC->m_uM = pC->m_dM = 150.0;
	const double uM = pC->m_uM, T2 = pC->m_T2, T3 = pC->m_T3;
	CDavaro dom;
	m_pSheet->DrawCRBeamVStiffSangse(&dom, m_pBx);
	const auto rows = Rows(dom);
	// The detail is moved down by T2: the flange's top runs through the
	// origin, its underside T2 under it, the web meeting the underside.
	EXPECT_EQ(CountLine(rows, CDPoint(-uM, -uM * gr), CDPoint(uM, uM * gr)), 1u);
	EXPECT_EQ(CountLine(rows, CDPoint(-uM, -uM * gr - T2), CDPoint(uM, uM * gr - T2)), 1u);
	EXPECT_EQ(CountLine(rows, CDPoint(-uM, -uM * gr - T2), CDPoint(-uM, -uM * gr)), 1u);
	EXPECT_EQ(CountLine(rows, CDPoint(uM, uM * gr - T2), CDPoint(uM, uM * gr)), 1u);
	EXPECT_EQ(CountLine(rows, CDPoint(-T3 / 2, -(T3 / 2) * gr - T2), CDPoint(-T3 / 2, -pC->m_H - T2)), 1u);
	// No level edge of the flange is left over from a box round it.
	EXPECT_EQ(CountLine(rows, CDPoint(-uM, uM * gr), CDPoint(uM, uM * gr)), 0u);
}
}  // namespace

// The slope mark under the beam: a triangle 20 wide and 6 high (paper
// millimetres) whose hypotenuse rises with the beam, or falls with it, the
// rise written beside its vertical leg and the run under it.
TEST_F(CrossBeamRoutines, TheSlopeMarkRisesOrFallsWithTheBeamAndWritesItsRiseAndRun)
{
	struct Case
	{
		double LH, RH;
	} cases[] = {{250.0, 250.0}, {300.0, 100.0}, {100.0, 300.0}};
	long nRise = 0, nFall = 0;
	for (const Case& k : cases)
	{
		SCOPED_TRACE(testing::Message() << "LH " << k.LH << " RH " << k.RH);
		CPlateCrossBeam* pC = Cr();
		pC->m_LH = k.LH;
		pC->m_RH = k.RH;
		CDPoint xy[10];
		pC->GetCrossXyDom(xy);
		CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(DM());
		const bool bGeneral = pOpt && pOpt->GetStrDesignCrossBeamBracketType() == "일반타입";
		const CDPoint a = bGeneral ? xy[2] : xy[3], b = bGeneral ? xy[5] : xy[4];
		const bool bRise = m_pBx->GetGirder()->GetGiulCrossBeam(m_pBx) >= 0;
		++(bRise ? nRise : nFall);
		CDavaro dom;
		dom.SetScaleDim(30);
		m_pSheet->DrawFrontSlopeMark(&dom, m_pBx);
		const double s = 30, r = 20 * s, q = 6 * s;
		const double xm = (xy[3].x + xy[4].x) / 2;
		const double yb = (xy[3].y + xy[4].y) / 2 - (pC->m_T1 + pC->m_H) - 2 * q;
		const auto lines = dom.GetObjectList(ETT_LINE);
		ASSERT_EQ(lines.size(), 3u);
		auto has = [&](CDPoint p1, CDPoint p2) {
			for (CDrawObject* p : lines)
			{
				const CObLine* l = static_cast<const CObLine*>(p);
				const CDPoint s1(l->m_SttPoint.x, l->m_SttPoint.y), s2(l->m_EndPoint.x, l->m_EndPoint.y);
				if (((s1 - p1).GetLength() < 1e-6 && (s2 - p2).GetLength() < 1e-6) ||
				    ((s1 - p2).GetLength() < 1e-6 && (s2 - p1).GetLength() < 1e-6))
					return true;
			}
			return false;
		};
		const CDPoint p0(xm - r / 2, yb), p1(xm + r / 2, yb);
		EXPECT_TRUE(has(p0, p1));
		const CDPoint top = bRise ? CDPoint(p1.x, yb + q) : CDPoint(p0.x, yb + q);
		EXPECT_TRUE(has(bRise ? p1 : p0, top));          // the vertical leg
		EXPECT_TRUE(has(bRise ? p0 : p1, top));          // the hypotenuse
		CString sRise, sRun;
		sRise.Format("%.f ", std::fabs(b.y - a.y));
		sRun.Format("%.f", b.x - a.x);
		const CObText* pRise = nullptr;
		const CObText* pRun = nullptr;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<const CObText*>(p);
			if (t->m_sText == sRise && pRise == nullptr)
				pRise = t;
			else if (t->m_sText == sRun)
				pRun = t;
		}
		ASSERT_NE(pRise, nullptr) << (LPCTSTR)sRise;
		ASSERT_NE(pRun, nullptr) << (LPCTSTR)sRun;
		const double th = pRise->m_Style.m_dHeight;
		EXPECT_NEAR(pRise->m_Pos.x, bRise ? xm + r / 2 + s : xm - r / 2 - s, 1e-6);
		EXPECT_NEAR(pRise->m_Pos.y, yb + q / 2 - th / 2, 1e-6);
		EXPECT_EQ(pRise->m_Style.m_nAlignHorz, bRise ? DAVARO_TA_LEFT : DAVARO_TA_RIGHT);
		EXPECT_NEAR(pRun->m_Pos.x, xm, 1e-6);
		EXPECT_NEAR(pRun->m_Pos.y, yb - th - s, 1e-6);
		EXPECT_EQ(pRun->m_Style.m_nAlignHorz, DAVARO_TA_CENTER1);
	}
	EXPECT_GT(nRise, 0);
	EXPECT_GT(nFall, 0);
}

// The top chains' end lengths follow each end's joint: half the web splice
// beyond the bracket for a spliced end, the girder-web-to-beam-web length
// for an end bolted to the girder; the chain's rest closes on D either way.
TEST_F(CrossBeamRoutines, TheFrontTopChainsTakeEachEndsLengthByItsJoint)
{
	CPlateCrossBeam* pC = Cr();
	const BOOL bL0 = pC->m_bBracketLeft, bR0 = pC->m_bBracketRight;
	pC->m_nAnchorsu = 0;
	pC->m_nVStiffsu = 0;
	const double D = m_pBx->GetGirder()->GetDisFrontPlateWebToWeb(m_pBx);
	ASSERT_GT(D, 0.0);
	for (int k = 0; k < 4; ++k)
	{
		pC->m_bBracketLeft = (k & 1) != 0;
		pC->m_bBracketRight = (k & 2) != 0;
		SCOPED_TRACE(testing::Message() << "left " << pC->m_bBracketLeft << " right " << pC->m_bBracketRight);
		const double Ls = 2 * (pC->sA + pC->sB * pC->sC) + pC->sC1;
		const double EL = pC->m_bBracketLeft ? pC->m_P + Ls / 2 : pC->GetLengthGirWebToCrWeb(1);
		const double ER = pC->m_bBracketRight ? pC->m_P + Ls / 2 : pC->GetLengthGirWebToCrWeb(0);
		ASSERT_GT(EL, 0.0);
		ASSERT_GT(ER, 0.0);
		const std::vector<CString> t = TextsOf(&CCrossBeamDetailPage::DimFrontTop, 30);
		EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(EL)));
		EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(ER)));
		EXPECT_TRUE(RoutineHas(t, CProgramSettingMng::Comma(D - EL - ER)));
	}
	pC->m_bBracketLeft = bL0;
	pC->m_bBracketRight = bR0;
}
