// The slab end sections A-A and B-B of the slab general sheet: the texts of
// a segment whose skewed edges differ, the block-out and pavement notes, and
// the sections on the turnover-girder test bridge.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/foundation/TextClearance.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace deck_general_sheet_ends
{
constexpr long kGeneralFamily = 14;
// The layer of a drawing's dimensions before the sheet sorts its texts out.
constexpr const char* kDimLayer = "DIM";

// Thousands separators on for the texts, restored after.
class CommaOn
{
public:
	CommaOn() : m_bType(CProgramSettingMng::m_bDelvoTypeComma), m_bUse(CProgramSettingMng::m_bUseComma)
	{
		CProgramSettingMng::m_bDelvoTypeComma = TRUE;
		CProgramSettingMng::m_bUseComma = TRUE;
	}
	~CommaOn()
	{
		CProgramSettingMng::m_bDelvoTypeComma = m_bType;
		CProgramSettingMng::m_bUseComma = m_bUse;
	}

private:
	BOOL m_bType, m_bUse;
};

TEST(DeckEndSectionTexts, SkewedEdgesGiveARangeSmallerFirst)
{
	CommaOn comma;
	struct Case
	{
		double v[3];
		const char* pszUpper;
		const char* pszLower;
		int bSame;
	};
	const Case cases[] = {
	    // Edges rounding to 2,450 and 2,480, given larger first: sorted.
	    {{2465.0, 2480.2, 2449.6}, "2,450", "~2,480", 0},
	    // Edges that round alike: one number, the value at the cut line.
	    {{2450.0, 2450.4, 2449.8}, "2,450", "", 1},
	    // A square end.
	    {{600.0, 600.0, 600.0}, "600", "", 1},
	};
	for (const Case& k : cases)
	{
		CSlabGeneralPage::SEGMENT3 seg = {k.v[0], k.v[1], k.v[2]};
		int bSame = -1;
		CSlabGeneralPage::SortLengthMinMax(seg, bSame);
		EXPECT_EQ(bSame, k.bSame) << k.pszUpper;
		EXPECT_LE(seg[1], seg[2]);
		CString up, dn;
		CSlabGeneralPage::SegmentTexts(seg, bSame, up, dn);
		EXPECT_EQ(up, CString(k.pszUpper));
		EXPECT_EQ(dn, CString(k.pszLower));
	}
}

class DeckEndSections : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_b = velmo_test::MakeTUDeckDraw();
		m_pStd = std::make_unique<CVelmoDrawStd>(m_b.pDM.get());
		m_pStd->m_pBridge = m_b.pBridge;
		m_pStd->GetPageManage()->InitPage();
		CGlobarOption* pGlo = CDataManage::GetGlobalOption();
		m_dEj[0] = pGlo->GetSttExpansionJointWidth();
		m_dEj[1] = pGlo->GetSttExpansionJointHeight();
		pGlo->SetSttExpansionJointWidth(600);
		pGlo->SetSttExpansionJointHeight(250);
		m_b.pBridge->m_dSlab[5] = 80.0;  // pavement
	}
	void TearDown() override
	{
		CGlobarOption* pGlo = CDataManage::GetGlobalOption();
		pGlo->SetSttExpansionJointWidth(m_dEj[0]);
		pGlo->SetSttExpansionJointHeight(m_dEj[1]);
	}
	CSlabGeneralPage* Sheet()
	{
		auto* s = dynamic_cast<CSlabGeneralPage*>(m_pStd->GetPageManage()->GetPage(kGeneralFamily));
		s->CalcPageCount();
		s->m_nG = 2;
		s->m_pBxStt = s->GetBxSttPage(1, 2, TRUE);
		s->m_pBxEnd = s->GetBxEndPage(1, 2, TRUE);
		return s;
	}
	std::set<CString> Texts(CDavaroBase& dom)
	{
		std::set<CString> out;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			out.insert(static_cast<CObText*>(p)->m_sText);
		return out;
	}

	velmo_test::DeckDrawBridge m_b;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
	double m_dEj[2] = {0, 0};
};

TEST_F(DeckEndSections, TheStartSectionCarriesTheBlockOutAndPavementNotes)
{
	CommaOn comma;
	CSlabGeneralPage* s = Sheet();
	ASSERT_NE(s->m_pBxStt, nullptr);
	for (const BOOL bAA : {TRUE, FALSE})
	{
		CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
		s->DrawDanmyunAB(&dom, 1, bAA, TRUE, TRUE, nullptr, FALSE);
		ASSERT_GT(dom.GetEttCount(), 0) << bAA;
		const std::set<CString> texts = Texts(dom);
		for (const char* t : {"무수축 콘크리트", "600 X 250", "아스팔트 포장", "T = 80mm", "콘크리트"})
			EXPECT_EQ(texts.count(t), 1u) << t << " " << bAA;
		EXPECT_EQ(texts.count("WEB"), bAA ? 1u : 0u);
	}
}

// A slab end without an expansion-joint block-out names no non-shrink
// concrete and dimensions no block-out: its end face carries the whole end
// depth once.  Nor is any length or depth the end lacks (the turnover
// girder's taper) written as a member of length 0.
TEST_F(DeckEndSections, AnEndWithoutBlockOutHasNoBlockOutNoteOrDimensions)
{
	CommaOn comma;
	CSlabGeneralPage* s = Sheet();
	ASSERT_NE(s->m_pBxStt, nullptr);
	CGlobarOption* pGlo = CDataManage::GetGlobalOption();
	struct Case
	{
		double w, h;
	};
	for (const Case& k : {Case{0.0, 0.0}, Case{0.0, 250.0}, Case{600.0, 0.0}})
		for (const BOOL bAA : {TRUE, FALSE})
		{
			SCOPED_TRACE(testing::Message() << k.w << " x " << k.h << (bAA ? " A-A" : " B-B"));
			pGlo->SetSttExpansionJointWidth(k.w);
			pGlo->SetSttExpansionJointHeight(k.h);
			CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
			s->DrawDanmyunAB(&dom, 1, bAA, TRUE, TRUE, nullptr, FALSE);
			ASSERT_GT(dom.GetEttCount(), 0);
			const std::set<CString> texts = Texts(dom);
			EXPECT_EQ(texts.count("무수축 콘크리트"), 0u);
			EXPECT_EQ(texts.count("0"), 0u);
			EXPECT_EQ(texts.count("아스팔트 포장"), 1u);
		}
}

// The notes stand outside the section: the block-out note runs away from
// the span (left at the start, right at the end), the pavement note into it.
TEST_F(DeckEndSections, TheNotesRunOutwardFromTheBlockOutAndIntoTheSpanOverThePavement)
{
	CSlabGeneralPage* s = Sheet();
	ASSERT_NE(s->m_pBxStt, nullptr);
	for (const BOOL bAA : {TRUE, FALSE})
		for (const BOOL bStt : {TRUE, FALSE})
		{
			CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
			s->DrawDanmyunAB(&dom, 1, bAA, bStt, TRUE, nullptr, FALSE);
			// A run to the left ends in right-aligned texts, to the right in left-aligned ones.
			const long nOutward = bStt ? DAVARO_TA_RIGHT : DAVARO_TA_LEFT;
			const long nInward = bStt ? DAVARO_TA_LEFT : DAVARO_TA_RIGHT;
			long nFound = 0;
			for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			{
				const CObText* t = static_cast<CObText*>(p);
				if (t->m_sText == "무수축 콘크리트")
				{
					EXPECT_EQ(t->m_Style.m_nAlignHorz, nOutward) << bAA << " " << bStt;
					++nFound;
				}
				else if (t->m_sText == "아스팔트 포장")
				{
					EXPECT_EQ(t->m_Style.m_nAlignHorz, nInward) << bAA << " " << bStt;
					++nFound;
				}
			}
			EXPECT_EQ(nFound, 2) << bAA << " " << bStt;
		}
}

// The turnover girder's restraint concrete reaches C1 (C2) beyond the girder
// end towards the slab end: section A-A dimensions the slab end to the
// concrete's end (L0 - C1) and then the concrete's projection C1 up to the
// girder end, and the dashed concrete ends on the chain's point.
TEST_F(DeckEndSections, SectionAAOfATurnoverGirderDimensionsTheRestraintConcretesEnd)
{
	CommaOn comma;
	CSlabGeneralPage* s = Sheet();
	ASSERT_NE(s->m_pBxStt, nullptr);
	for (const BOOL bStt : {TRUE, FALSE})
	{
		SCOPED_TRACE(bStt ? "start" : "end");
		double& dC = bStt ? m_b.pBridge->m_dLengthBindConcStt : m_b.pBridge->m_dLengthBindConcEnd;
		const double dKeep = dC;
		dC = 15.0;
		CSlabGeneralPage::SEGMENT3 L0;
		int bSame = -1;
		s->GetLengthSegment(bStt ? 0 : 1, TRUE, L0, bSame);
		ASSERT_GT(L0[0], 2 * dC);
		ASSERT_EQ(bSame, 1);
		const CString sRest = CProgramSettingMng::Comma(std::round(L0[0] - dC));

		// The bottom chain, read from the slab end face into the span.
		CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
		s->DrawDanmyunAB(&dom, 1, TRUE, bStt, TRUE, nullptr, FALSE);
		const CObText *pRest = nullptr, *pProj = nullptr;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			if (t->m_sText == sRest)
				pRest = t;
			else if (t->m_sText == "15")
				pProj = t;
		}
		ASSERT_NE(pRest, nullptr) << (LPCTSTR)sRest;
		ASSERT_NE(pProj, nullptr);
		// The start section runs to the right of its end face, the end's to the left.
		if (bStt)
			EXPECT_LT(pRest->m_Pos.x, pProj->m_Pos.x);
		else
			EXPECT_GT(pRest->m_Pos.x, pProj->m_Pos.x);

		// The marker form is drawn unscaled from the end face at x = 0: the
		// concrete's end face stands L0 - C1 from it, the full depth h.
		CDavaro mark(m_pStd->GetDavaro(s->GetSttPage() + 1));
		s->DrawDanmyunAB(&mark, 1, TRUE, bStt, FALSE, nullptr, FALSE);
		const double xEnd = (bStt ? 1.0 : -1.0) * (L0[0] - dC);
		BOOL bFound = FALSE;
		for (CDrawObject* p : mark.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.x - xEnd) < 1e-6 && std::fabs(l->m_EndPoint.x - xEnd) < 1e-6 &&
			    std::fabs(std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) - m_b.pBridge->m_dHeightBindConc) < 1e-6)
				bFound = TRUE;
		}
		EXPECT_TRUE(bFound) << xEnd;
		dC = dKeep;
	}
}

// The chains of a turnover girder's end sections on the sheet: the
// restraint concrete's end short of the slab end face leaves two spans in a
// row too short for their values (on the test bridge 20, then C1 = 30, at
// 1:30 a paper millimetre each), and the end's shallow block-out a depth
// chain of two tight spans.  A value that does not fit moves beside its
// span, so no two dimension texts of the section print over each other.
TEST_F(DeckEndSections, ShortSpansOfTheSectionChainsKeepTheirValuesApart)
{
	CommaOn comma;
	CSlabGeneralPage* s = Sheet();
	ASSERT_NE(s->m_pBxStt, nullptr);
	for (const BOOL bStt : {TRUE, FALSE})
	{
		double& dC = bStt ? m_b.pBridge->m_dLengthBindConcStt : m_b.pBridge->m_dLengthBindConcEnd;
		const double dKeep = dC;
		CSlabGeneralPage::SEGMENT3 L0;
		int bSame = -1;
		s->GetLengthSegment(bStt ? 0 : 1, TRUE, L0, bSame);
		ASSERT_GT(L0[0], 10.0);
		dC = 0.6 * L0[0];
		const CString sRest = CProgramSettingMng::Comma(std::round(L0[0] - dC));
		for (const BOOL bAA : {TRUE, FALSE})
		{
			SCOPED_TRACE(std::string(bStt ? "start " : "end ") + (bAA ? "A-A" : "B-B"));
			CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
			s->DrawDanmyunAB(&dom, 1, bAA, bStt, TRUE, nullptr, FALSE);
			std::vector<std::pair<CString, text_clearance::TextQuad>> v;
			for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			{
				const CObText* t = static_cast<CObText*>(p);
				if (t->GetsLayer() != CString(kDimLayer) || CString(t->m_sText).Trim().IsEmpty())
					continue;
				text_clearance::TextQuad q;
				t->GetBox(q.data());
				v.emplace_back(t->m_sText, q);
			}
			if (bAA)
			{
				ASSERT_EQ(std::count_if(v.begin(), v.end(), [&](const auto& a) { return a.first == sRest; }), 1);
			}
			for (size_t i = 0; i < v.size(); ++i)
				for (size_t j = i + 1; j < v.size(); ++j)
					EXPECT_FALSE(text_clearance::QuadsMeet(v[i].second, v[j].second, 1e-6))
					    << (LPCTSTR)v[i].first << " at (" << v[i].second[0].x << ", " << v[i].second[0].y << ") / "
					    << (LPCTSTR)v[j].first << " at (" << v[j].second[0].x << ", " << v[j].second[0].y << ")";
		}
		dC = dKeep;
	}
}

TEST_F(DeckEndSections, TheSegmentsOfASquareEndAgreeAtBothEdges)
{
	CSlabGeneralPage* s = Sheet();
	for (int nType = 0; nType < 8; ++nType)
	{
		CSlabGeneralPage::SEGMENT3 seg;
		int bSame = -1;
		s->GetLengthSegment(nType, TRUE, seg, bSame);
		EXPECT_GE(seg[0], 0.0) << nType;
		EXPECT_LE(seg[1], seg[2]) << nType;
	}
	// Section B-B's depth is the slab less its haunch.
	CSlabGeneralPage::SEGMENT3 t;
	int bSame = -1;
	s->GetThickSegment(0, FALSE, t, bSame);
	EXPECT_DOUBLE_EQ(t[0], m_b.pBridge->m_dSlab[1] - m_b.pBridge->m_dSlab[3]);
	EXPECT_EQ(bSame, 1);
	// Without a cross beam between the page's limits the depths are 0.
	s->m_pBxEnd = s->m_pBxStt;
	s->GetThickSegment(0, TRUE, t, bSame);
	EXPECT_DOUBLE_EQ(t[0], 0.0);
}
// The cuts of A-A and B-B stand at the haunch edges, W1 beyond the flange
// outstand; the haunch slope X, stored beside W1, moves nothing.
TEST_F(DeckEndSections, TheCutsStandTheSlabStepsW1BeyondTheFlange)
{
	CSlabGeneralPage* s = Sheet();
	m_b.pBridge->m_dSlab[4] = 5.0;
	m_b.pBridge->m_dSlab[7] = 0.0;
	double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
	s->GetOffsetCut(0, TRUE, a1, a2);
	s->GetOffsetCut(0, FALSE, b1, b2);
	m_b.pBridge->m_dSlab[4] = 3.0;
	m_b.pBridge->m_dSlab[7] = 50.0;
	double c1 = 0, c2 = 0, d1 = 0, d2 = 0;
	s->GetOffsetCut(0, TRUE, c1, c2);
	s->GetOffsetCut(0, FALSE, d1, d2);
	EXPECT_DOUBLE_EQ(c1, a1 - 50.0);
	EXPECT_DOUBLE_EQ(c2, a2 + 50.0);
	EXPECT_DOUBLE_EQ(d1, b1 + 50.0);
	ASSERT_NE(b2, 0.0);
	EXPECT_DOUBLE_EQ(d2, b2 - 50.0);
}

TEST_F(DeckEndSections, ATwoPageSheetPlacesBothEndsOnItsFirstPage)
{
	struct Case
	{
		long nDiv;
		std::vector<long> present, absent;
	};
	const Case cases[] = {
	    // By span: four pages, the start's sections on page 1 under 100 and 110.
	    {0, {100, 101, 110, 111}, {105, 106, 115, 116}},
	    // The whole bridge: a plan page and the details page, both ends on page 1.
	    {3, {100, 101, 105, 106, 110, 111, 115, 116}, {}},
	};
	for (const Case& k : cases)
	{
		m_pStd->m_Options.m_nSlabGenDivType = k.nDiv;
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->RecountPages();
		CDrawPage* pSheet = pMng->GetPage(kGeneralFamily);
		const long nPage = pSheet->GetSttPage() + 1;
		ASSERT_TRUE(pMng->DrawPage(nPage)) << (LPCTSTR)pMng->GetLastFailure();
		COutMovePoint* pMove = m_pStd->GetMovePoint(nPage);
		for (long id : k.present)
			EXPECT_NE(pMove->FindPart(id), nullptr) << k.nDiv << " " << id;
		for (long id : k.absent)
			EXPECT_EQ(pMove->FindPart(id), nullptr) << k.nDiv << " " << id;
	}
}
// The sections on the plate-girder sample bridge, drawn at the sheet's own
// scale so that a finished section is only moved: every place is read from
// the pavement surface's start at the end face.
class DeckEndSectionsPlate : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_b = velmo_test::MakeGirderDeckDraw();
		m_pStd = std::make_unique<CVelmoDrawStd>(m_b.pDM.get());
		m_pStd->m_pBridge = m_b.pBridge;
		m_pStd->GetPageManage()->InitPage();
		m_pStd->m_Options.m_dSlabGenScale = 30.0;
		m_pStd->m_Options.m_dSlabGenScaleSectionAA = 30.0;
		m_pStd->m_Options.m_dSlabGenScaleSectionBB = 30.0;
	}
	CSlabGeneralPage* Sheet()
	{
		auto* s = dynamic_cast<CSlabGeneralPage*>(m_pStd->GetPageManage()->GetPage(kGeneralFamily));
		s->CalcPageCount();
		s->m_nG = m_b.pBridge->GetGirdersu() - 2;
		s->m_pBxStt = s->GetBxSttPage(1, s->m_nG, TRUE);
		s->m_pBxEnd = s->GetBxEndPage(s->GetPage() - 1, s->m_nG, TRUE);
		return s;
	}
	// The lines of a finished section, relative to its pavement surface's
	// start (the section's first line runs from the end face along it).
	std::vector<std::pair<CDPoint, CDPoint>> Lines(CSlabGeneralPage* s, BOOL bAA, BOOL bStt)
	{
		CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
		s->DrawDanmyunAB(&dom, 1, bAA, bStt, TRUE, nullptr, FALSE);
		std::vector<std::pair<CDPoint, CDPoint>> out;
		for (const velmo_test::DeckDrawEntity& e : velmo_test::ListDeckDrawEntities(dom))
			if (e.nKind == ETT_LINE)
				out.emplace_back(e.pts[0], e.pts[1]);
		if (out.empty())
			return out;
		const CDPoint o = out.front().first;
		for (auto& l : out)
		{
			l.first = CDPoint(l.first.x - o.x, l.first.y - o.y);
			l.second = CDPoint(l.second.x - o.x, l.second.y - o.y);
		}
		return out;
	}
	static double Seg(CSlabGeneralPage* s, int nType, BOOL bAA)
	{
		CSlabGeneralPage::SEGMENT3 v;
		int bSame = 0;
		s->GetLengthSegment(nType, bAA, v, bSame);
		return v[0];
	}
	velmo_test::DeckDrawBridge m_b;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

// The end cross beam of section B-B: its web stands 12 thick from the
// support line towards larger x at both slab ends; the web's lower cut line
// of the sheet starts one unit outside the end face and runs the section's
// length less one unit.
TEST_F(DeckEndSectionsPlate, TheEndCrossBeamAndTheWebCutOfSectionBB)
{
	CSlabGeneralPage* s = Sheet();
	ASSERT_GE(m_b.pBridge->GetGirdersu(), 2);
	const double du = 30.0;  // one paper millimetre at 1 : 30
	for (const BOOL bStt : {TRUE, FALSE})
	{
		SCOPED_TRACE(bStt ? "start" : "end");
		const double sg = bStt ? 1.0 : -1.0;
		const auto lines = Lines(s, FALSE, bStt);
		ASSERT_FALSE(lines.empty());
		const double Ltot = lines.front().second.x;
		ASSERT_GT(sg * Ltot, 0.0);
		const double x = sg * (Seg(s, bStt ? 0 : 1, FALSE) + Seg(s, bStt ? 2 : 3, FALSE));
		std::vector<double> webs;  // 600 down from below the slab
		for (const auto& l : lines)
			if (l.first.y < 0.0 && std::fabs(l.first.x - l.second.x) < 1e-6 && std::fabs(l.first.y - l.second.y - 600.0) < 1e-6)
				webs.push_back(l.first.x);
		std::sort(webs.begin(), webs.end());
		ASSERT_EQ(webs.size(), 2u);
		EXPECT_NEAR(webs[0], x, 1e-6);
		EXPECT_NEAR(webs[1], x + 12.0, 1e-6);
		// The web's lower cut line.
		long nCut = 0;
		for (const auto& l : lines)
			if (std::fabs(l.first.y - l.second.y) < 1e-6 && std::fabs(l.first.x + sg * du) < 1e-6)
			{
				EXPECT_NEAR(l.second.x, Ltot - 2 * sg * du, 1e-6);
				++nCut;
			}
		EXPECT_EQ(nCut, 1);
	}
}

// A shoe flush with the taper start (no length between them): the taper
// and what lies beyond it are drawn from the haunch half width at the end
// support, W1 and half the cross beam's upper flange there; with no cross
// member at the support nothing is added.
TEST_F(DeckEndSectionsPlate, AShoeFlushWithTheTaperDrawsTheHaunchHalfWidth)
{
	CSlabGeneralPage* s = Sheet();
	CDararIzidurApp* pBridge = m_b.pBridge;
	// The taper starts at the shoe when the girder end's A is 0.
	pBridge->SetGirderEndDim(0, 0, 0.0);
	ASSERT_EQ(Seg(s, 4, TRUE), 0.0) << "the fixture must bring the taper start onto the shoe";
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetBxOnJijum(0);
	ASSERT_NE(pBx, nullptr);
	CSection* pSec = pBx->GetSection();
	ASSERT_NE(pSec, nullptr);
	CPlateCrossBeam* pCB = pSec->GetCrossBeam();
	ASSERT_NE(pCB, nullptr);
	const double W1 = 50.0;
	pBridge->m_dSlab[7] = W1;
	pCB->m_uM = 150.0;
	const auto lines = Lines(s, TRUE, TRUE);
	ASSERT_FALSE(lines.empty());
	const double Ltot = lines.front().second.x;
	const double L013 = Seg(s, 0, TRUE) + Seg(s, 2, TRUE) + Seg(s, 6, TRUE);
	const double L2 = Ltot - 500.0 - L013;
	EXPECT_NEAR(L2, W1 + 150.0, 1e-6) << "m_uM is the half flange width";
	// Without a cross member at the support L2 stays 0.
	pSec->SetenDetType(CSection::SECDET_NONE);
	ASSERT_EQ(pSec->GetCrossBeam(), nullptr);
	const auto bare = Lines(s, TRUE, TRUE);
	ASSERT_FALSE(bare.empty());
	EXPECT_NEAR(bare.front().second.x - 500.0 - L013, 0.0, 1e-6);
}
// Section B-B cuts the slab at this girder's haunch edge and the next
// girder's: both cuts meet the haunch at its full depth, whether the haunch
// slope runs out over W1 or stands straight up at the flange edge.  A
// girder with no right neighbour (the only girder of its bridge) measures
// on its own haunch, not on the outline points a neighbour would give.
TEST_F(DeckEndSectionsPlate, SectionBBMeetsTheHaunchAtItsFullDepthAtBothCuts)
{
	CSlabGeneralPage* s = Sheet();
	CDararIzidurApp* pBridge = m_b.pBridge;
	const double kHaunch = 50.0;
	pBridge->m_dSlab[3] = kHaunch;
	const long N = pBridge->GetGirdersu();
	ASSERT_GE(N, 2);
	for (const long nG : {N - 2, N - 1})
		for (const double W1 : {0.0, 50.0})
		{
			SCOPED_TRACE(testing::Message() << "girder " << nG << " W1 " << W1);
			pBridge->m_dSlab[7] = W1;
			s->m_nG = nG;
			s->m_pBxStt = s->GetBxSttPage(1, nG, TRUE);
			s->m_pBxEnd = s->GetBxEndPage(s->GetPage() - 1, nG, TRUE);
			CSlabGeneralPage::SEGMENT3 out;
			double out2[3] = {-1, -1, -1};
			int bSame = 0;
			s->GetHunchSegment(2, FALSE, out, out2, bSame);
			EXPECT_NEAR(out2[1], kHaunch, 1e-6);
			EXPECT_NEAR(out2[2], kHaunch, 1e-6);
			EXPECT_EQ(bSame, 1);
			EXPECT_NEAR(out[0], kHaunch + pBridge->GetGirderEndDim(0, 2), 1e-6);
		}
}
} // namespace deck_general_sheet_ends
namespace deck_general_sheet_ends
{
// The end section of the last plan page cuts where the end's marker B
// stands: its offsets, and the haunch depth read at them, come from the
// page's last cross beam (at the end support), not from its first (at the
// pier where the page begins), whose flange and girder gap may differ.
TEST_F(DeckEndSectionsPlate, TheEndSectionCutsAtThePagesLastCrossBeam)
{
	CSlabGeneralPage* s = Sheet();
	const long C = s->GetPage();
	ASSERT_GE(C, 3) << "the fixture must have more than one plan page";
	s->m_pBxStt = s->GetBxSttPage(C - 1, s->m_nG, TRUE);
	s->m_pBxEnd = s->GetBxEndPage(C - 1, s->m_nG, TRUE);
	CPlateGirderApp* pGir = m_b.pBridge->GetGirder(s->m_nG);
	CPlateBxFinder f1(pGir), f2(pGir);
	CPlateBasicIndex* pFirst = f1.GetBxFirst(BX_CROSSBEAM_VBRACING, s->m_pBxStt, s->m_pBxEnd);
	CPlateBasicIndex* pLast = f2.GetBxLast(BX_CROSSBEAM_VBRACING, s->m_pBxEnd, s->m_pBxStt);
	ASSERT_TRUE(pFirst && pLast && pFirst != pLast);
	// The upper flange 500 wide up to a change halfway between the pier and
	// the end support, 300 from there on.
	CPlateBxFinder f3(pGir);
	CPlateBasicIndex* pChange = nullptr;
	for (CPlateBasicIndex* p = f3.GetBxFirst(BX_CROSSBEAM_VBRACING, pFirst, pLast); p; p = f3.GetBxNext())
		if (p != pFirst && p != pLast && p->GetStation() > pFirst->GetStation() && p->GetStation() < pLast->GetStation())
		{
			pChange = p;
			break;
		}
	ASSERT_NE(pChange, nullptr);
	pChange->AddFlag(BX_UPPERFLANGE);
	pGir->MakeFactChain(2, 0);
	pGir->SetLKPOS(0);
	pGir->GetFactChain(0, 0)->m_dWidth = 500.0;
	pGir->GetFactChain(0, 1)->m_dWidth = 300.0;
	pGir->SetPOSAndEachPointer();
	const double sharpEnd = pGir->GetLengthSharpOnBx(pLast, TRUE);
	ASSERT_NE(sharpEnd, pGir->GetLengthSharpOnBx(pFirst, TRUE)) << "the fixture must let the flange width vary";
	const double W1 = 50.0;
	m_b.pBridge->m_dSlab[7] = W1;
	double a1 = 0, a2 = 0;
	s->GetOffsetCut(1, TRUE, a1, a2);
	EXPECT_DOUBLE_EQ(a1, -(sharpEnd + W1));
	EXPECT_DOUBLE_EQ(a2, sharpEnd + W1);
	double b1 = 0, b2 = 0;
	s->GetOffsetCut(1, FALSE, b1, b2);
	EXPECT_DOUBLE_EQ(b1, sharpEnd + W1);
	EXPECT_DOUBLE_EQ(b2, pGir->GetDisPlanPlateWebToWebAcross(pLast) - W1);
	// The start keeps its own cut at the page's first cross beam.
	double c1 = 0, c2 = 0;
	s->GetOffsetCut(0, TRUE, c1, c2);
	EXPECT_DOUBLE_EQ(c2, pGir->GetLengthSharpOnBx(pFirst, TRUE) + W1);
	// Section B-B at the end meets the haunch at its full depth at both cuts.
	const double kHaunch = 50.0;
	m_b.pBridge->m_dSlab[3] = kHaunch;
	CSlabGeneralPage::SEGMENT3 out;
	double out2[3] = {-1, -1, -1};
	int bSame = 0;
	s->GetHunchSegment(3, FALSE, out, out2, bSame);
	EXPECT_NEAR(out2[1], kHaunch, 1e-6);
	EXPECT_NEAR(out2[2], kHaunch, 1e-6);
}
} // namespace deck_general_sheet_ends
namespace deck_general_sheet_ends
{
// On a deck with a cross slope the slab bottom between two girders falls
// with it: section B-B reads the haunch at each cut below the slab bottom
// over that cut, as deep as the outline shows it there, not below a level
// line through the higher haunch top (which would add the fall across the
// bay at the lower cut).  The taper drawn is lengthened by five times the
// haunch read so.
TEST_F(DeckEndSectionsPlate, SectionBBReadsTheHaunchBelowACrossSlopedSlabBottom)
{
	CSlabGeneralPage* s = Sheet();
	CDararIzidurApp* pBridge = m_b.pBridge;
	const double kHaunch = 50.0;
	pBridge->m_dSlab[3] = kHaunch;
	CLineInfo* pLine = pBridge->GetGirder(0)->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, -0.02));
	const long nG = s->m_nG;
	CPlateBxFinder f(pBridge->GetGirder(nG));
	CPlateBasicIndex* pBx = f.GetBxFirst(BX_CROSSBEAM_VBRACING, s->m_pBxStt, s->m_pBxEnd);
	ASSERT_NE(pBx, nullptr);
	CDPoint xy[10];
	pBridge->GetGirder(nG)->GetHunchXyDom(pBx, xy, 1, 0, 0);
	const double dFall = xy[4].y - xy[5].y;
	ASSERT_GT(dFall, 40.0) << "the fixture's slab bottom must fall across the bay";
	CSlabGeneralPage::SEGMENT3 out;
	double out2[3] = {-1, -1, -1};
	int bSame = 0;
	s->GetHunchSegment(2, FALSE, out, out2, bSame);
	// Both cuts read about the haunch itself, though the slab bottom falls
	// more than four fifths of it across the bay.
	EXPECT_LT(std::fabs(out2[1] - kHaunch), 10.0);
	EXPECT_LT(std::fabs(out2[2] - kHaunch), 10.0);
	EXPECT_NEAR(out2[0], (out2[1] + out2[2]) / 2, 1e-6);
	// The drawn taper, rising by the end's haunch depth: as long as the
	// taper segment and five times the haunch read at the cut line.
	const auto lines = Lines(s, FALSE, TRUE);
	ASSERT_FALSE(lines.empty());
	long nTaper = 0;
	for (const auto& l : lines)
		if (std::fabs(l.second.y - l.first.y - out[0]) < 1e-6 && l.second.x > l.first.x)
		{
			EXPECT_NEAR(l.second.x - l.first.x, Seg(s, 6, FALSE) + 5 * out2[0], 1e-6);
			++nTaper;
		}
	EXPECT_EQ(nTaper, 1);
}
} // namespace deck_general_sheet_ends
namespace deck_general_sheet_ends
{
// The slope text of the girder-end taper stands wherever the girder end
// rises (its C above 0), as "1 : B/C"; a girder end that does not rise
// writes none.  A rise without a run is a vertical step, written "1 : 0".
TEST_F(DeckEndSectionsPlate, TheTaperSlopeTextFollowsTheGirderEndsRise)
{
	CSlabGeneralPage* s = Sheet();
	CDararIzidurApp* pBridge = m_b.pBridge;
	const struct
	{
		double B, C;
		const char* pszText;  // null: no slope text
	} cases[] = {{250.0, 50.0, "1 : 5"}, {0.0, 50.0, "1 : 0"}, {250.0, 0.0, nullptr}};
	for (const auto& k : cases)
		for (const BOOL bAA : {TRUE, FALSE})
			for (const BOOL bStt : {TRUE, FALSE})
			{
				SCOPED_TRACE(testing::Message() << "B " << k.B << " C " << k.C << (bAA ? " A-A" : " B-B")
				                                << (bStt ? " start" : " end"));
				const int nSide = bStt ? 0 : 1;
				pBridge->SetGirderEndDim(nSide, 1, k.B);
				pBridge->SetGirderEndDim(nSide, 2, k.C);
				CDavaro dom(m_pStd->GetDavaro(s->GetSttPage() + 1));
				s->DrawDanmyunAB(&dom, 1, bAA, bStt, TRUE, nullptr, FALSE);
				long nSlope = 0;
				for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
				{
					const CString sText = static_cast<CObText*>(p)->m_sText;
					if (sText.Left(4) == "1 : ")
					{
						++nSlope;
						if (k.pszText != nullptr)
						{
							EXPECT_EQ(sText, CString(k.pszText));
						}
					}
				}
				EXPECT_EQ(nSlope, k.pszText != nullptr ? 1 : 0);
			}
}
}  // namespace deck_general_sheet_ends
namespace deck_general_sheet_ends
{
// Section A-A of a turnover girder: the web runs dashed from the upper
// flange down through the restraint concrete, its depth less the flange
// offset u, and on from there 600 in solid line.
TEST_F(DeckEndSections, TheTurnoverGirdersWebRunsThroughTheRestraintConcreteThenOn600)
{
	CSlabGeneralPage* s = Sheet();
	ASSERT_NE(s->m_pBxStt, nullptr);
	CGlobarOption* pGlo = CDataManage::GetGlobalOptionOf(m_b.pBridge);
	ASSERT_NE(pGlo, nullptr);
	const BOOL bKeepUpper = pGlo->GetDesignHeigtBaseUpper();
	const double tF = pGlo->GetDesignUDFlangeMinThick(1);
	ASSERT_GT(tF, 0.0);
	const double h = m_b.pBridge->m_dHeightBindConc;
	ASSERT_GT(h, 0.0);
	for (const BOOL bUpper : {FALSE, TRUE})
		for (const BOOL bStt : {TRUE, FALSE})
		{
			SCOPED_TRACE(testing::Message() << (bUpper ? "upper base " : "") << (bStt ? "start" : "end"));
			pGlo->SetDesignHeigtBaseUpper(bUpper);
			double& dC = bStt ? m_b.pBridge->m_dLengthBindConcStt : m_b.pBridge->m_dLengthBindConcEnd;
			const double dKeep = dC;
			dC = 15.0;  // the concrete's end face off the web line
			const int side = bStt ? 0 : 1;
			CSlabGeneralPage::SEGMENT3 L0, Tt, Hh;
			double hunch2[3];
			int bSame = 0;
			s->GetLengthSegment(side, TRUE, L0, bSame);
			s->GetThickSegment(side, TRUE, Tt, bSame);
			s->GetHunchSegment(side + 2, TRUE, Hh, hunch2, bSame);
			const double G = Hh[0] + Tt[0] + m_b.pBridge->GetThickPave();
			const double u = bUpper ? tF : -tF;
			const double x0 = (bStt ? 1.0 : -1.0) * L0[0];
			const double yTop = u - G, yMid = yTop - (h - u), yBot = yMid - 600.0;

			CDavaro mark(m_pStd->GetDavaro(s->GetSttPage() + 1));
			s->DrawDanmyunAB(&mark, 1, TRUE, bStt, FALSE, nullptr, FALSE);
			BOOL bThrough = FALSE, bOn = FALSE;
			for (CDrawObject* p : mark.GetObjectList(ETT_LINE))
			{
				const CObLine* l = static_cast<CObLine*>(p);
				if (std::fabs(l->m_SttPoint.x - x0) > 1e-6 || std::fabs(l->m_EndPoint.x - x0) > 1e-6)
					continue;
				const double y1 = std::max(l->m_SttPoint.y, l->m_EndPoint.y);
				const double y2 = std::min(l->m_SttPoint.y, l->m_EndPoint.y);
				if (std::fabs(y1 - yTop) < 1e-6 && std::fabs(y2 - yMid) < 1e-6)
					bThrough = TRUE;
				if (std::fabs(y1 - yMid) < 1e-6 && std::fabs(y2 - yBot) < 1e-6)
					bOn = TRUE;
			}
			EXPECT_TRUE(bThrough) << "dashed from " << yTop << " to " << yMid;
			EXPECT_TRUE(bOn) << "solid from " << yMid << " to " << yBot;
			dC = dKeep;
		}
	pGlo->SetDesignHeigtBaseUpper(bKeepUpper);
}
}  // namespace deck_general_sheet_ends
