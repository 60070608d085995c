// The spacer bar's three views and the support reinforcement sets: what
// each operation adds, the set selector, the marks with and without their
// deck bars.
#include "VelmoDBDraw/deckrebar/DrawSpacer.h"
#include "VelmoDBDraw/deckrebar/DrawSupportRFBar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace spacer_support_test
{
// A data root whose deck holds the spacer record A 100, B 200, C 200,
// D 100, the mesh spacings 250 and 200, and nothing else; the symbol
// library in the process-wide store (the marks are its blocks).
struct SpacerDeck
{
	std::unique_ptr<CDataManage> dm = std::make_unique<CDataManage>();
	CRimvoData* deck = dm->GetDeckData();
	SpacerDeck()
	{
		EXPECT_TRUE(velmo_test::LoadDeckSymbols());
		deck->m_Spacer.SetDataDefault(1);
		deck->m_dCTCRebar[0][0] = 250.0;
		deck->m_dCTCRebar[1][0] = 200.0;
	}
	void AddBar(const char* szName, const char* szMark)
	{
		CRebar* pRB = new CRebar;
		pRB->m_sDescription = szName;
		pRB->m_sMark = szMark;
		pRB->m_dDia = 16.0;
		deck->m_arrRebarJewon.Add(pRB);
	}
};

std::vector<std::string> TextsOf(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<const char*>(static_cast<CObText*>(p)->m_sText));
	return out;
}

// The values of the attribute tag over the drawing's inserts, and its texts
// (a symbol drawn in place shows its attributes as texts).
std::vector<std::string> MarkTextsOf(const CDavaro& dom)
{
	std::vector<std::string> out = TextsOf(dom);
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		for (const auto& pAtt : static_cast<CObInsert*>(p)->m_Attribs)
			out.push_back(static_cast<const char*>(pAtt->m_sValue));
	return out;
}

bool Contains(const std::vector<std::string>& v, const std::string& s)
{
	return std::find(v.begin(), v.end(), s) != v.end();
}

std::vector<CObLine*> LinesOf(const CDavaro& dom)
{
	std::vector<CObLine*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		out.push_back(static_cast<CObLine*>(p));
	return out;
}

// A set of nBars bars, each around a row of three studs 400 apart.
void FillSupportSet(CSupportRFBarSet& set, int nBars)
{
	set.RemoveAll();
	for (int i = 0; i < nBars; ++i)
	{
		CSupportRFBar bar;
		CDPointArray studs;
		for (int k = 0; k < 3; ++k)
			studs.Add(CDPoint(400.0 * i, 150.0 * k));
		bar.SetPosStud(studs);
		set.AddRFBar(bar);
	}
	set.SetDataDefault(1);
}

TEST(DrawSpacer, FrontViewAndItsDimensions)
{
	SpacerDeck s;
	CDrawSpacer drawer(s.dm.get());
	CDavaro front;
	drawer.DrawFrontRebar(&front);
	const auto lines = LinesOf(front);
	ASSERT_EQ(lines.size(), 5u) << "two legs, the top bar and two hooks";
	EXPECT_DOUBLE_EQ(lines[1]->m_SttPoint.x, -100.0);
	EXPECT_DOUBLE_EQ(lines[1]->m_EndPoint.x, 300.0);
	EXPECT_DOUBLE_EQ(lines[1]->m_EndPoint.y, 200.0);

	// With the input flag: A, B, A below the top row and a vertical leg
	// dimension with C; without it no letters and the leg dimension leans.
	for (BOOL bInput : {TRUE, FALSE})
	{
		CDavaro dims;
		drawer.DimFrontRebar(&dims, bInput);
		const auto texts = TextsOf(dims);
		EXPECT_EQ(std::count(texts.begin(), texts.end(), "A"), bInput ? 2 : 0);
		EXPECT_EQ(Contains(texts, "B"), bInput == TRUE);
		EXPECT_EQ(Contains(texts, "C"), bInput == TRUE);
		EXPECT_TRUE(Contains(texts, "400")) << "the whole top bar";
		EXPECT_TRUE(Contains(texts, "VAR"));
		// The leg dimension's text lies on the leaning leg or upright.
		for (CDrawObject* p : dims.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			if (t->m_sText == "VAR")
			{
				EXPECT_NEAR(std::fmod(t->m_Style.m_dAngle + 360.0, 360.0),
				            bInput ? 90.0 : std::atan2(200.0, 100.0) * 180.0 / M_PI, 1e-6);
			}
		}
	}
}

TEST(DrawSpacer, PlacementPositionsAndMesh)
{
	SpacerDeck s;
	CDrawSpacer drawer(s.dm.get());
	for (long nSquare : {1L, 2L})
	{
		s.deck->m_Spacer.SetRebarCntInSquare(nSquare);
		EXPECT_EQ(drawer.GetPosPlanSpacer().GetSize(), nSquare == 1 ? 4 : 5);
	}
	s.deck->m_Spacer.SetCntMainRebarSet(3);
	s.deck->m_Spacer.SetCntDistRebarSet(2);
	CDavaro grid;
	drawer.DrawGridRebar(&grid);
	size_t nVer = 0, nHor = 0;
	for (const CObLine* p : LinesOf(grid))
		(p->m_SttPoint.x == p->m_EndPoint.x ? nVer : nHor)++;
	EXPECT_EQ(nVer, 5u);
	EXPECT_EQ(nHor, 4u);

	CDavaro place;
	drawer.DrawPlaceRebar(&place);
	const auto texts = TextsOf(place);
	EXPECT_TRUE(Contains(texts, "2@200=400"));
	EXPECT_TRUE(Contains(texts, "3@125=375"));

	// Main bars 125 apart put the mesh lines 62.5 apart: the run reads so,
	// and its total is three of them.
	s.deck->m_dCTCRebar[0][0] = 125.0;
	CDavaro half;
	drawer.DimPlaceRebar(&half);
	const auto halfTexts = TextsOf(half);
	EXPECT_TRUE(Contains(halfTexts, "3@62.5=187.5"));
	EXPECT_FALSE(Contains(halfTexts, "3@62=188"));
}

TEST(DrawSpacer, MarkOnlyWithItsDeckBar)
{
	SpacerDeck s;
	CDrawSpacer drawer(s.dm.get());
	CDavaro without;
	drawer.MarkRebar(&without);
	EXPECT_EQ(without.GetEttCount(), 0);
	CDavaro plan;
	drawer.DrawPlanRebar(&plan);
	EXPECT_EQ(LinesOf(plan).size(), 3u) << "the rest is drawn without the bar";

	s.AddBar(deck_names::kSpacerBar, "ST");
	CDavaro with;
	drawer.MarkRebar(&with);
	EXPECT_TRUE(Contains(MarkTextsOf(with), "ST"));
	drawer.MarkRebar(nullptr);
}

TEST(DrawSupportRFBar, SelectorAndEmptySet)
{
	SpacerDeck s;
	FillSupportSet(s.deck->m_SupportRFBarSetDan, 3);
	CDrawSupportRFBar drawer(s.dm.get());
	for (int nType : {2, -1})
	{
		CDavaro target;
		drawer.DrawRebar(&target, nType);
		drawer.DimRebar(&target, nType);
		drawer.DrawDetailCircle(&target, nType);
		drawer.DrawDetail(&target, nType, 0.0);
		drawer.DrawDetailCircleText(&target, nType, "상세 A");
		drawer.MarkRebar(&target, nType);
		EXPECT_EQ(target.GetEttCount(), 0) << nType;
	}
	// Set 1 holds no bars: no detail, circle, text or mark.
	CDavaro empty;
	drawer.DrawDetailCircle(&empty, 1);
	drawer.DrawDetail(&empty, 1, 0.0);
	drawer.DrawDetailCircleText(&empty, 1, "상세 B");
	drawer.MarkRebar(&empty, 1);
	EXPECT_EQ(empty.GetEttCount(), 0);

	CDavaro full;
	drawer.DrawRebar(&full, 0);
	drawer.DrawDetail(&full, 0, 5000.0);
	drawer.DrawDetailCircleText(&full, 0, "상세 A");
	EXPECT_GT(full.GetEttCount(), 0);
	EXPECT_TRUE(Contains(TextsOf(full), "상세 A"));
}

TEST(DrawSupportRFBar, MarkLineTicksAndTexts)
{
	SpacerDeck s;
	FillSupportSet(s.deck->m_SupportRFBarSetDan, 3);
	CSupportRFBarSet& set = s.deck->m_SupportRFBarSetDan;
	CDrawSupportRFBar drawer(s.dm.get());
	auto mid = [&](int i) {
		const CDPointArray p = set.GetAt(i)->GetPosRebar(0);
		return CDPoint((p[0].x + p[1].x) / 2.0, (p[0].y + p[1].y) / 2.0);
	};
	CDavaro target;
	drawer.MarkRebar(&target, 0);
	// Without "전단보강철근": "E2" with the set's diameter.
	const auto marks = MarkTextsOf(target);
	EXPECT_TRUE(Contains(marks, "E2"));
	EXPECT_TRUE(Contains(marks, std::string(set.GetTextRebarDia())));
	// The mark line joins the first and the third bar's middles.
	const auto lines = LinesOf(target);
	const CDPoint a = mid(0), c = mid(2);
	EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CObLine* p) {
		return std::hypot(p->m_SttPoint.x - a.x, p->m_SttPoint.y - a.y) < 1e-6 &&
		       std::hypot(p->m_EndPoint.x - c.x, p->m_EndPoint.y - c.y) < 1e-6;
	}));
	// One tick through each bar's middle.
	for (int i = 0; i < 3; ++i)
	{
		const CDPoint m = mid(i);
		EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CObLine* p) {
			const CDPoint c2((p->m_SttPoint.x + p->m_EndPoint.x) / 2.0, (p->m_SttPoint.y + p->m_EndPoint.y) / 2.0);
			return std::hypot(c2.x - m.x, c2.y - m.y) < 1e-6 && p->m_SttPoint.y != p->m_EndPoint.y;
		})) << "tick " << i;
	}

	s.AddBar(deck_names::kShearBar, "S1");
	CDavaro named;
	drawer.MarkRebar(&named, 0);
	EXPECT_TRUE(Contains(MarkTextsOf(named), "S1"));
	EXPECT_FALSE(Contains(MarkTextsOf(named), "E2"));
}
}  // namespace spacer_support_test
