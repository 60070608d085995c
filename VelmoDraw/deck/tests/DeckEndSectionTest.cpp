// The slab end sections A-A and B-B of the slab general sheet: the texts of
// a segment whose skewed edges differ, the block-out and pavement notes, and
// the sections on the turnover-girder test bridge.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace deck_general_sheet_ends
{
constexpr long kGeneralFamily = 14;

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
} // namespace deck_general_sheet_ends
