// The barrier reinforcement drawer on the sample bridge's first barrier:
// element styles of the bars, the distribution-bar symbols by arrangement
// type, the mark numbering, the ground line's line-type scale and the
// barrier index outside the bridge.
#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/GuardFenceRebarFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace guard_drawer_test
{
// The attribute "RB_NO" of every mark insert, in drawing order.
std::vector<std::string> GuardMarkNumbers(const CDavaro& dom)
{
	// Inserts without the attribute are skipped, so plain bar symbols never reach the list.
	// Duplicates are kept, so comparing whole lists also catches a mark that is drawn twice.
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		if (const CObAttdef* pAtt = static_cast<CObInsert*>(p)->FindAttribute("RB_NO"))
			out.push_back(static_cast<const char*>(pAtt->m_sValue));
	return out;
}

// Marks and bar symbols are both inserts; the exact block name is what tells them apart here.
long GuardInsertsOf(const CDavaro& dom, const char* szBlock)
{
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		n += static_cast<CObInsert*>(p)->m_sBlockName == szBlock ? 1 : 0;
	return n;
}

// SetUp leaves barrier 0 as type 1 with the text mark "G". A test that needs another arrangement
// calls UseType, which refills the same rebar object, so m_pGuard stays valid and the next draw
// call for index 0 sees the change.
class GuardDrawer : public velmo_test::CDeckFixture
{
protected:
	void SetUp() override
	{
		CDeckFixture::SetUp();
		// A fatal assertion in SetUp makes gtest skip the test body, so the tests can rely on the
		// symbols and on a non-null m_pGuard.
		ASSERT_TRUE(velmo_test::LoadDeckSymbols());
		CDararIzidurApp* pDB = m_pDM->GetBridge();
		// Barriers are made only when the bridge has none. Two are asked for because the numbering
		// test also reads index 1.
		if (pDB->GetGuardFencesu() == 0)
			pDB->MakeGuardWall(2);
		ASSERT_GT(pDB->GetGuardFencesu(), 0);
		m_pGuard = pDB->GetGuardFence(0)->GetRebar();
		ASSERT_NE(m_pGuard, nullptr);
		UseType(1);
	}
	void UseType(int nType)
	{
		// The outline has to suit the type: eight points for 3, four for 4, and six for the rest,
		// here 1 and 5.
		const CDPointArray outline = nType == 3   ? velmo_test::GuardOutlineEight()
		                             : nType == 4 ? velmo_test::GuardOutlineFour()
		                                          : velmo_test::GuardOutlineSix();
		velmo_test::MakeGuardFence(*m_pGuard, nType, outline);
		m_pGuard->SetTextMark("G");
	}
	// Borrowed from the bridge held by m_pDM; the fixture does not delete it.
	CGuardFenceRebar* m_pGuard = nullptr;
};
}  // namespace guard_drawer_test

using namespace guard_drawer_test;

TEST_F(GuardDrawer, GroundLineLeavesTheCallersLineTypeScaleAtFifty)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	CDavaro dom;
	// A start value other than 50 lets one drawing show both outcomes: rejected calls keep 3.0, a
	// real draw replaces it. The rejected calls must therefore come first.
	dom.SetLTScale(3.0);
	// A barrier index outside the bridge draws nothing and changes nothing.
	draw.DrawGroundLine(&dom, m_pDM->GetBridge()->GetGuardFencesu());
	// Together the two calls cover both edges: the barrier count is one past the last index, and
	// -1 is one below the first.
	draw.DrawGroundLine(&dom, -1);
	EXPECT_DOUBLE_EQ(dom.GetLTScale(), 3.0);
	EXPECT_EQ(dom.GetEttCount(), 0);

	draw.DrawGroundLine(&dom, 0);
	EXPECT_DOUBLE_EQ(dom.GetLTScale(), 50.0);
	EXPECT_GT(dom.GetEttCount(), 0);
	const CString sLayer = m_pDM->GetOptionStd()->GetElementStyle(42).m_sLayer;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		EXPECT_EQ(p->GetsLayer(), sLayer);
}

TEST_F(GuardDrawer, BarsTakeTheirElementsInOneChild)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	CDavaro dom;
	draw.DrawRebar(&dom, 0);
	ASSERT_GT(dom.GetEttCount(), 0);
	CDelvoOptionStd* pOpt = m_pDM->GetOptionStd();
	const CString sBar = pOpt->GetElementStyle(10).m_sLayer, sShear = pOpt->GetElementStyle(11).m_sLayer;
	// If both elements shared a layer, a single bar kind would satisfy both checks at the end.
	ASSERT_NE(sBar, sShear);
	std::set<std::string> layers;
	// Lines and polylines go into one set, so the test does not depend on which entity a bar is
	// drawn with. Further layers are allowed.
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		layers.insert(static_cast<const char*>(p->GetsLayer()));
	for (CDrawObject* p : dom.GetObjectList(ETT_POLYLINE))
		layers.insert(static_cast<const char*>(p->GetsLayer()));
	EXPECT_TRUE(layers.count(static_cast<const char*>(sBar)));
	EXPECT_TRUE(layers.count(static_cast<const char*>(sShear)));
}

TEST_F(GuardDrawer, DistributionSymbolsByArrangementType)
{
	// The switch is static and outlives the test, so its old value is put back at the end. The
	// checks in the loop are non-fatal, so a failed count still reaches that line.
	const BOOL bWas = CQzBaseDrawStd::IsUseQzCadBlock();
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	CDrawGuardFenceRebar draw(m_pDM.get());
	struct Case
	{
		int nType;
		bool bSymbols;
	};
	for (const Case c : {Case{1, true}, Case{3, false}, Case{4, true}, Case{5, true}})
	{
		UseType(c.nType);
		long nExpected = 0;
		// Type 4 keeps its positions as several point arrays; arrays of 3 and 2 points would mean
		// 5 symbols.
		if (c.nType == 4)
			for (const CDPointArray& l : m_pGuard->GetPosDistRebarType4())
				nExpected += l.GetSize();
		else if (c.bSymbols)
		{
			CDPointArray front, back;
			m_pGuard->GetPosDistRebarNormal(front, back);
			nExpected = front.GetSize() + back.GetSize();
		}
		CDavaro dom;
		draw.DrawDistRebar(&dom, 0);
		EXPECT_EQ(GuardInsertsOf(dom, "CSBSEC1"), nExpected) << c.nType;
		// Keeps the count check from passing as 0 == 0 for a type that should have symbols.
		EXPECT_EQ(nExpected > 0, c.bSymbols) << c.nType;
	}
	CQzBaseDrawStd::SetUseQzCadBlock(bWas);
}

TEST_F(GuardDrawer, MarksNumberMainThenDistributionThenShearBars)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	auto mark = [](long n) { return "G1-" + std::to_string(n); };
	// Type 1: main bars from 1, the distribution bar next, then one mark
	// per shear bar.
	UseType(1);
	const long nMain = m_pGuard->GetCntMainRebar();
	ASSERT_EQ(nMain, 3);
	// Two points describe one shear bar, so 8 points would give 4 bars.
	const long nShear = m_pGuard->GetPosShearRebarType1().GetSize() / 2;
	ASSERT_GT(nShear, 0);
	CDavaro dom;
	draw.MarkRebar(&dom, 0);
	std::vector<std::string> expected;
	// With 3 main and 4 shear bars the loop ends at 3 + 1 + 4 = 8: G1-1 to G1-3 main, G1-4
	// distribution, G1-5 to G1-8 shear.
	for (long k = 1; k <= nMain + 1 + nShear; ++k)
		expected.push_back(mark(k));
	std::vector<std::string> got = GuardMarkNumbers(dom);
	// Drawing order is not compared. Text sorting puts "G1-10" before "G1-2", which does no harm
	// because both lists are sorted the same way.
	std::sort(got.begin(), got.end());
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(got, expected);

	// Type 3: one main bar and nothing else; type 4: one main bar and the
	// distribution bars, no shear bars.
	UseType(3);
	CDavaro type3;
	draw.MarkRebar(&type3, 0);
	EXPECT_EQ(GuardMarkNumbers(type3), std::vector<std::string>{mark(1)});
	UseType(4);
	CDavaro type4;
	draw.MarkRebar(&type4, 0);
	EXPECT_EQ(GuardMarkNumbers(type4),
	          (std::vector<std::string>{mark(1), mark(m_pGuard->GetCntMainRebar() + 1)}));

	// The barrier number stands in the middle: the second barrier writes "G2-".
	CGuardFenceRebar* pSecond = m_pDM->GetBridge()->GetGuardFence(1)->GetRebar();
	// Type 3 gives a single mark, so the whole result is one string. The written number is the
	// index plus one.
	velmo_test::MakeGuardFence(*pSecond, 3, velmo_test::GuardOutlineEight());
	pSecond->SetTextMark("G");
	CDavaro second;
	draw.MarkRebar(&second, 1);
	EXPECT_EQ(GuardMarkNumbers(second), std::vector<std::string>{"G2-1"});
}

TEST_F(GuardDrawer, OrientationMovesTheSideMarksAcross)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	// Gives the x of the first insert with that number, or 0.0 if there is none. The return type
	// is deduced, so both returns must be double.
	auto markX = [&](const CDavaro& dom, const char* szNo) {
		for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
			if (const CObAttdef* a = static_cast<CObInsert*>(p)->FindAttribute("RB_NO"))
				if (a->m_sValue == szNo)
					return static_cast<CObInsert*>(p)->m_Pos.x;
		return 0.0;
	};
	velmo_test::MakeGuardFence(*m_pGuard, 1, velmo_test::GuardOutlineSix());
	m_pGuard->SetTextMark("G");
	const CDPointArray poly = m_pGuard->GetPosMainRebarType1();
	ASSERT_GE(poly.GetSize(), 3);
	// The dividing line lies halfway between points 1 and 2: x values of 100 and 300 give 200.
	// Reading index 2 is why three points are required above.
	const double xMid = (poly[1].x + poly[2].x) / 2.0;
	CDavaro a;
	draw.MarkMainRebar(&a, 0);
	velmo_test::MakeGuardFence(*m_pGuard, 1, velmo_test::GuardOutlineSixMirrored());
	m_pGuard->SetTextMark("G");
	// Confirms that the mirrored outline really switched the orientation; otherwise both halves
	// would test the same case.
	ASSERT_NE(m_pGuard->GetDirection(), 0);
	const CDPointArray poly2 = m_pGuard->GetPosMainRebarType1();
	const double xMid2 = (poly2[1].x + poly2[2].x) / 2.0;
	CDavaro b2;
	draw.MarkMainRebar(&b2, 0);
	// Bar 1: side 1 (left) for orientation 0, side 0 (right) for 1.
	EXPECT_LT(markX(a, "G1-1"), xMid);
	EXPECT_GE(markX(b2, "G1-1"), xMid2);
}

TEST_F(GuardDrawer, DistributionMarkNeedsTwoBarsOfTheBackFace)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	CDPointArray front, back;
	m_pGuard->GetPosDistRebarNormal(front, back);
	ASSERT_GE(back.GetSize(), 2);
	CDavaro dom;
	draw.MarkDistRebar(&dom, 0);
	// The type 1 barrier from SetUp has 3 main bars, so the distribution bar gets number 4.
	EXPECT_EQ(GuardMarkNumbers(dom), std::vector<std::string>{"G1-4"});
	// Two leaders from the first two bars of the back face meet at the mark.
	long nLeaders = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<const CObLine*>(p);
		// A line counts as a leader when its start point matches back bar 0 or 1 within 1e-6;
		// other lines are ignored.
		for (long i = 0; i < 2; ++i)
			if (std::fabs(l->m_SttPoint.x - back[i].x) < 1e-6 && std::fabs(l->m_SttPoint.y - back[i].y) < 1e-6)
				++nLeaders;
	}
	EXPECT_EQ(nLeaders, 2);

	// One bar on the back face: no mark and no leaders.
	CDPointArray one;
	one.Add(CDPoint(1.0, 300.0));
	m_pGuard->SetDistBarDimInfo(0, one);
	m_pGuard->GetPosDistRebarNormal(front, back);
	// The array held at least two points before, so a size of 1 also shows that the getter
	// replaces the old content instead of appending.
	ASSERT_EQ(back.GetSize(), 1);
	CDavaro none;
	draw.MarkDistRebar(&none, 0);
	EXPECT_EQ(none.GetEttCount(), 0);
}
