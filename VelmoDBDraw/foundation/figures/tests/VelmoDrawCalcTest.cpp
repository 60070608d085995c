// The cantilever figures of the deck-slab calculation on the girder tests'
// sample bridge: the guard-wall outline, the load arrows, the sort of the
// additional loads and the guard-wall input figure of either side.
#include "VelmoDBDraw/foundation/figures/VelmoDrawCalc.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace velmo_test;

namespace
{
struct CalcSortCase
{
	std::vector<double> values;
	std::vector<CString> texts;
	std::vector<double> wantValues;
	std::vector<CString> wantTexts;
};

// The solids whose first corner is at the point.
std::vector<CObSolid*> CalcSolidsAt(const CDavaroBase& dom, double x, double y, double tol = 1e-6)
{
	std::vector<CObSolid*> out;
	for (CObSolid* p : ObjectsOf<CObSolid>(dom, ETT_SOLID))
		if (Near(p->m_P[0].x, x, tol) && Near(p->m_P[0].y, y, tol))
			out.push_back(p);
	return out;
}

// An arrow's shaft starts 5 left of its x, 170 above its base.
bool CalcHasArrow(const CDavaroBase& dom, double x, double yBase) { return !CalcSolidsAt(dom, x - 5.0, yBase + 170.0).empty(); }
long CalcArrowCount(const CDavaroBase& dom) { return static_cast<long>(ObjectsOf<CObSolid>(dom, ETT_SOLID).size()) / 2; }

class CalcFigureFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		CCalcData* pCalc = DM()->GetCalcData();
		for (auto& t : pCalc->m_PartTable)
		{
			t.m_nSoundWall = 0;
			t.m_nRailing = 0;
			t.m_nSidewalk = 0;
			t.m_dSidewalk[1] = t.m_dSidewalk[2] = 0.0;
			t.m_dSidewalkH1 = 0.0;
		}
		pCalc->m_nTank = 0;
		pCalc->m_nTankTrailer = 0;
		pCalc->m_sAddLoadName.RemoveAll();
		pCalc->m_dAddLoadDis.RemoveAll();
		pCalc->m_nAfterMedian[0] = 0;
	}
	CCalcData* Calc() { return DM()->GetCalcData(); }
	CPlateBasicIndex* LeftBx() { return Girder(0)->GetCrossBxAtMinFlangeWidth(); }
	// Slab top at the left slab end (the pavement lowered by its thickness).
	CDPoint LeftEnd()
	{
		CDPoint P[30];
		Bridge()->GetXyPaveUpperDom(LeftBx(), P);
		return CDPoint(P[0].x, P[0].y - Bridge()->GetThickPave());
	}
	CDPoint RightEnd()
	{
		CDPoint P[30];
		Bridge()->GetXyPaveUpperDom(Girder(Bridge()->GetGirdersu() - 1)->GetCrossBxAtMinFlangeWidth(), P);
		const long n = Bridge()->GetQtyHDanNode();
		return CDPoint(P[n].x, P[n].y - Bridge()->GetThickPave());
	}
	// Lc − xH − o/2 of the left cantilever.
	double SecondWheelLimit()
	{
		CPlateGirderApp* pGir = Girder(0);
		const double xH = (pGir->GetMaxWidthFlange(TRUE) - pGir->GetMinWidthFlange(TRUE)) / 2.0 +
		                  girder_deck::HunchExtension(Bridge());
		return Bridge()->m_dWidthSlabLeft - xH - pGir->GetLengthSharpOnBx(LeftBx(), TRUE) / 2.0;
	}
	void AddLoad(const CString& sName, double dDis)
	{
		Calc()->m_sAddLoadName.Add(sName);
		Calc()->m_dAddLoadDis.Add(dDis);
		Calc()->m_nAfterMedian[0] = 1;  // the additional-load switch
	}
	double Ld()
	{
		CPlateGirderApp* pGir = Girder(0);
		const double dSta = LeftBx()->GetStation();
		return Bridge()->m_dWidthSlabLeft - pGir->GetThickFactByStation(dSta, 2, FALSE) / 2.0 -
		       pGir->GetLengthSharpOnBx(LeftBx(), TRUE) / 2.0;
	}
	// Four segments: guard wall 450, walkway ws, roadway, guard wall 450.
	void MakeWalkway(double ws)
	{
		CDararIzidurApp* pBridge = Bridge();
		pBridge->m_nQtyHDanNode = 4;
		pBridge->SetLengthHDanByLine(0, 450.0);
		pBridge->SetLengthHDanByLine(1, ws);
		pBridge->SetLengthHDanByLine(2, 12000.0 - 900.0 - ws);
		pBridge->SetLengthHDanByLine(3, 450.0);
		pBridge->SetValueTypeHDan(0, 1, 1);
		pBridge->SetValueTypeHDan(1, 1, 3);
		pBridge->SetValueTypeHDan(2, 1, 0);
		pBridge->SetValueTypeHDan(3, 1, 1);
		Calc()->m_PartTable[0].m_nSidewalk = 1;
		Calc()->m_PartTable[0].m_dSidewalkH1 = 300.0;
	}
	CDavaro m_dom;
};
}  // namespace

TEST(VelmoDrawCalcSort, KeepsTheExchangeOrder)
{
	const std::vector<CalcSortCase> cases = {
	    {{5, 1, 3}, {"a", "b", "c"}, {1, 3, 5}, {"b", "c", "a"}},
	    {{2, 2, 1}, {"a", "b", "c"}, {1, 2, 2}, {"c", "b", "a"}},
	    {{}, {"x"}, {}, {"x"}},
	    // A short text array reads empty texts and keeps its size.
	    {{3, 1, 2}, {"a"}, {1, 2, 3}, {""}},
	};
	for (const CalcSortCase& c : cases)
	{
		CDoubleArray values;
		CStringArray texts;
		for (double v : c.values)
			values.Add(v);
		for (const CString& s : c.texts)
			texts.Add(s);
		CVelmoDrawCalc::AscendSort(values, texts);
		ASSERT_EQ(values.GetSize(), static_cast<INT_PTR>(c.wantValues.size()));
		for (size_t i = 0; i < c.wantValues.size(); ++i)
			EXPECT_EQ(values[i], c.wantValues[i]);
		ASSERT_EQ(texts.GetSize(), static_cast<INT_PTR>(c.wantTexts.size()));
		for (size_t i = 0; i < c.wantTexts.size(); ++i)
			EXPECT_EQ(texts[i], c.wantTexts[i]);
	}
	// More than a hundred values sort too.
	CDoubleArray many;
	CStringArray names;
	for (int i = 150; i > 0; --i)
	{
		many.Add(i);
		names.Add(CString());
	}
	CVelmoDrawCalc::AscendSort(many, names);
	for (int i = 0; i < 150; ++i)
		EXPECT_EQ(many[i], i + 1);
}

TEST_F(CalcFigureFixture, SettersAndCopy)
{
	CVelmoDrawCalc calc(DM());
	EXPECT_EQ(calc.m_dDisCar, 0.0);
	EXPECT_EQ(calc.m_nGuardType, 0);
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(99);
	CVelmoDrawCalc copy(calc);
	EXPECT_EQ(copy.m_dDisTank, 0.35);
	EXPECT_EQ(copy.m_dDisTrailer, 0.4875);
	EXPECT_EQ(copy.m_nGuardType, 99);
	EXPECT_EQ(copy.m_pDataManage, DM());
}

TEST_F(CalcFigureFixture, GuardWallFollowsTheCrossSlope)
{
	CCentSeparation* pLeft = Bridge()->GetCurGuardWall(0);
	ASSERT_NE(pLeft, nullptr);
	pLeft->m_W1 = 100, pLeft->m_W2 = 80, pLeft->m_W3 = 90, pLeft->m_W4 = 70, pLeft->m_W5 = 80;  // 420
	pLeft->m_H1 = 100, pLeft->m_H2 = 400, pLeft->m_H3 = 500;
	CDPoint P[30];
	Bridge()->GetXyPaveUpperDom(Girder(0)->GetBxOnJijum(0), P);
	const double s0 = (P[0].y - P[1].y) / (P[0].x - P[1].x);
	CVelmoDrawCalc calc(DM());
	calc.DrawGuardWall(&m_dom, pLeft, 1000.0, 50.0);
	EXPECT_NE(FindLine(m_dom, 1000.0, 50.0, 1000.0, 150.0), nullptr);
	EXPECT_NE(FindLine(m_dom, 1000.0 + 100, 550.0, 1000.0 + 180, 1050.0), nullptr);
	EXPECT_NE(FindLine(m_dom, 1420.0, 150.0, 1420.0, 50.0 + 420.0 * s0), nullptr) << "slope " << s0;

	// A right wall on a bridge without a right guard wall starts at height 0.
	CCentSeparation* pRight = Bridge()->GetCurGuardWall(2);
	ASSERT_NE(pRight, nullptr);
	pRight->m_W1 = 100, pRight->m_W2 = 80, pRight->m_W3 = 90, pRight->m_W4 = 70, pRight->m_W5 = 80;
	pRight->m_D1 = 0.0;
	const long n = Bridge()->GetQtyHDanNode();
	Bridge()->SetValueTypeHDan(n - 1, 1, 0);
	ASSERT_EQ(Bridge()->GetCurGuardWall(2), nullptr);
	CDavaro right;
	calc.DrawGuardWall(&right, pRight, 0.0, 0.0);
	const double L = Bridge()->GetLengthHDanDom(Girder(0)->GetBxOnJijum(0), n - 1);
	EXPECT_NE(FindLine(right, L, 0.0, L, pRight->m_H1), nullptr);
	EXPECT_NE(FindLine(right, L - 420.0, pRight->m_H1, L - 420.0, 0.0), nullptr);
}

TEST_F(CalcFigureFixture, LoadArrowShaftAndHead)
{
	// Through the figure: the first truck wheel on the pavement, no wall.
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(99);
	calc.DrawGuardWallInputLeft(&m_dom, nullptr, 0.0);
	const CDPoint E = LeftEnd();
	const double x = E.x + 300.0, y = E.y + Bridge()->GetThickPave();
	const auto shafts = CalcSolidsAt(m_dom, x - 5.0, y + 170.0);
	ASSERT_EQ(shafts.size(), 1u);
	EXPECT_TRUE(Near(shafts[0]->m_P[1].x, x + 5.0) && Near(shafts[0]->m_P[1].y, y + 170.0));
	EXPECT_TRUE(Near(shafts[0]->m_P[2].x, x + 5.0) && Near(shafts[0]->m_P[2].y, y + 50.0));
	EXPECT_TRUE(Near(shafts[0]->m_P[3].x, x - 5.0) && Near(shafts[0]->m_P[3].y, y + 50.0));
	const auto heads = CalcSolidsAt(m_dom, x - 20.0, y + 60.0);
	ASSERT_EQ(heads.size(), 1u);
	EXPECT_TRUE(Near(heads[0]->m_P[1].x, x) && Near(heads[0]->m_P[1].y, y + 50.0));
	EXPECT_TRUE(Near(heads[0]->m_P[2].x, x + 20.0) && Near(heads[0]->m_P[2].y, y + 60.0));
	EXPECT_TRUE(Near(heads[0]->m_P[3].x, x) && Near(heads[0]->m_P[3].y, y + 10.0));
}

TEST_F(CalcFigureFixture, NoGuardWallPavesTheWholeOverhang)
{
	AddLoad("A", 500.0);
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(99);
	calc.DrawGuardWallInputLeft(&m_dom, nullptr, 450.0);
	const CDPoint E = LeftEnd();
	const double A = Bridge()->GetThickPave();
	const double G = E.x + Bridge()->m_dWidthSlabLeft;
	EXPECT_NE(FindLine(m_dom, E.x, E.y + A, G, E.y + A), nullptr);
	EXPECT_NE(FindLine(m_dom, E.x, E.y + A, E.x, E.y), nullptr);
	EXPECT_TRUE(CalcHasArrow(m_dom, E.x + 500.0, E.y + A)) << "the additional load stands on the pavement";
	// dIn 0: the first wheel at 0 from the slab end.
	EXPECT_TRUE(CalcHasArrow(m_dom, E.x, E.y + A));
	// No wall: no vertical line at the slab end above the pavement.
	EXPECT_EQ(FindLine(m_dom, E.x, E.y, E.x, E.y + Bridge()->GetCurGuardWall(0)->m_H1), nullptr);
}

TEST_F(CalcFigureFixture, SecondTruckWheelNeedsRoom)
{
	const double dExcess = SecondWheelLimit() - Bridge()->m_dWidthSlabLeft;
	for (const auto& [dLimit, bDrawn] : std::vector<std::pair<double, bool>>{{2100.5, true}, {2100.0, false}})
	{
		Bridge()->m_dWidthSlabLeft = dLimit - dExcess;
		ASSERT_NEAR(SecondWheelLimit(), dLimit, 1e-9);
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetDBLoad(0.3, 0.35, 0.4875);
		calc.SetGuardType(99);
		calc.DrawGuardWallInputLeft(&dom, nullptr, 0.0);
		const CDPoint E = LeftEnd();
		EXPECT_EQ(CalcHasArrow(dom, E.x + 2100.0, E.y + Bridge()->GetThickPave()), bDrawn) << dLimit;
		EXPECT_EQ(CalcArrowCount(dom), bDrawn ? 2 : 1);
	}
}

TEST_F(CalcFigureFixture, AdditionalLoadsOnTheCantilever)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	const double dIn = Bridge()->GetLengthHDanDom(LeftBx(), 0);
	const CDPoint E = LeftEnd();
	const double A = Bridge()->GetThickPave();
	auto draw = [&](CDavaro& dom) {
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		Calc()->m_PartTable[0].m_nSidewalk = 1;  // no live loads
		calc.DrawGuardWallInputLeft(&dom, pSep, dIn);
	};
	// At 0 and at Ld: nothing.  One named and one nameless load: both.
	AddLoad("A", 0.0);
	AddLoad("B", Ld());
	AddLoad("C", 200.0);
	AddLoad("", 700.0);
	CDavaro dom;
	draw(dom);
	EXPECT_EQ(CalcArrowCount(dom), 2);
	EXPECT_TRUE(CalcHasArrow(dom, E.x + 200.0, E.y + pSep->GetHeight())) << "within the wall: on its top";
	EXPECT_TRUE(CalcHasArrow(dom, E.x + 700.0, E.y + A));
	// The switch off: no load is drawn, named or not, as the deck
	// calculation leaves them out.
	Calc()->m_nAfterMedian[0] = 0;
	CDavaro off;
	draw(off);
	EXPECT_EQ(CalcArrowCount(off), 0);
	// Every name empty with the switch on: the loads still stand.
	for (INT_PTR i = 0; i < Calc()->m_sAddLoadName.GetSize(); ++i)
		Calc()->m_sAddLoadName.SetAt(i, CString());
	Calc()->m_nAfterMedian[0] = 1;
	CDavaro nameless;
	draw(nameless);
	EXPECT_EQ(CalcArrowCount(nameless), 2);
}

TEST_F(CalcFigureFixture, WallLoadsOfTheRightSideNeedAKnownWall)
{
	for (auto& t : Calc()->m_PartTable)
	{
		t.m_nSoundWall = 1, t.m_dSoundWall[2] = 100.0;
		t.m_nRailing = 1, t.m_dRailing[1] = 150.0;
		t.m_nSidewalk = 1;
	}
	const long n = Bridge()->GetQtyHDanNode();
	CCentSeparation* pRight = Bridge()->GetCurGuardWall(2);
	const double dIn = Bridge()->GetLengthHDanDom(nullptr, n - 1);
	for (long nType : {8L, 9L})
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(nType);
		calc.DrawGuardWallInputRight(&dom, pRight, dIn);
		const CDPoint E = RightEnd();
		EXPECT_EQ(CalcArrowCount(dom), nType == 8 ? 2 : 0) << nType;
		if (nType == 8)
		{
			EXPECT_TRUE(CalcHasArrow(dom, E.x - 100.0, E.y + pRight->GetHeight()));
		}
	}
	// On the left type 9 does not matter.
	CDavaro left;
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(9);
	calc.DrawGuardWallInputLeft(&left, Bridge()->GetCurGuardWall(0), 450.0);
	EXPECT_EQ(CalcArrowCount(left), 2);
}

TEST_F(CalcFigureFixture, WalkwayLoadDiagram)
{
	MakeWalkway(800.0);
	Bridge()->m_dWidthSlabLeft = 3000.0;
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	ASSERT_NE(pSep, nullptr);
	const double dIn = 450.0;
	auto draw = [&](CDavaro& dom, double T1, double T2) {
		Calc()->m_PartTable[0].m_dSidewalk[1] = T1;
		Calc()->m_PartTable[0].m_dSidewalk[2] = T2;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawGuardWallInputLeft(&dom, pSep, dIn);
	};
	const CDPoint E = LeftEnd();
	const double A = Bridge()->GetThickPave();
	const double G = E.x + Bridge()->m_dWidthSlabLeft;
	{
		// T1 0: a triangle rising to hs at the far end.
		CDavaro dom;
		draw(dom, 0.0, 0.004);
		EXPECT_NE(FindLine(dom, E.x + dIn, E.y, E.x + dIn + 800.0, E.y + 300.0), nullptr);
		EXPECT_NE(FindLine(dom, E.x + dIn + 800.0, E.y + 300.0, E.x + dIn + 800.0, E.y), nullptr);
		EXPECT_NE(FindLine(dom, E.x + dIn + 800.0, E.y + A, G, E.y + A), nullptr);
		EXPECT_EQ(CalcArrowCount(dom), 0) << "the walkway side carries no live loads";
	}
	{
		// T1 = T2: a rectangle hs high.
		CDavaro dom;
		draw(dom, 0.005, 0.005);
		EXPECT_NE(FindLine(dom, E.x + dIn, E.y + 300.0, E.x + dIn + 800.0, E.y + 300.0), nullptr);
		EXPECT_NE(FindLine(dom, E.x + dIn, E.y + 300.0, E.x + dIn, E.y), nullptr);
	}
	{
		// Wider than the room to the design section, where the deck
		// calculation ends the walkway load: cut there.
		MakeWalkway(Bridge()->m_dWidthSlabLeft);
		CDavaro dom;
		draw(dom, 0.005, 0.005);
		const double xLd = E.x + Ld();
		EXPECT_NE(FindLine(dom, E.x + dIn, E.y + 300.0, xLd, E.y + 300.0), nullptr);
		EXPECT_EQ(FindLine(dom, xLd, E.y + 300.0, xLd, E.y), nullptr);
		EXPECT_EQ(FindLine(dom, E.x + dIn, E.y + 300.0, G, E.y + 300.0), nullptr);
		for (CObLine* p : ObjectsOf<CObLine>(dom, ETT_LINE))
			EXPECT_FALSE(Near(p->m_SttPoint.y, E.y + A) && Near(p->m_EndPoint.y, E.y + A)) << "no pavement line";
	}
}

TEST_F(CalcFigureFixture, GirderFlangeAndWebStub)
{
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(99);
	calc.DrawGuardWallInputLeft(&m_dom, nullptr, 0.0);
	const CDPoint E = LeftEnd();
	const double G = E.x + Bridge()->m_dWidthSlabLeft;
	const double T = girder_deck::SlabThick(Bridge());
	const double bF = Girder(0)->GetWidthFlangeUpper(LeftBx());
	EXPECT_NE(FindLine(m_dom, G, E.y - T, G - bF / 2.0, E.y - T), nullptr);
	EXPECT_NE(FindLine(m_dom, E.x, E.y, G, E.y), nullptr) << "slab top";
	EXPECT_NE(FindLine(m_dom, E.x, E.y, E.x, E.y - Bridge()->GetSlabThick(0)), nullptr) << "slab end";
}

TEST_F(CalcFigureFixture, FloorLoadSecondWheelDimension)
{
	Bridge()->m_dWidthSlabLeft = 3000.0;
	for (int bBoth : {1, 0})
	{
		Calc()->m_nTank = bBoth;
		Calc()->m_nTankTrailer = bBoth;
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetDBLoad(0.3, 0.35, 0.4875);
		calc.SetGuardType(99);
		calc.DrawFloorLoadInputLeftDim(&dom, nullptr, 0.0);
		EXPECT_NE(FindText(dom, CProgramSettingMng::Comma(bBoth ? 1612.5 : 1800.0)), nullptr) << bBoth;
		EXPECT_NE(FindText(dom, "Pr1"), nullptr);
		EXPECT_NE(FindText(dom, "Pr2"), nullptr);
		EXPECT_EQ(FindText(dom, "Tk") != nullptr, bBoth != 0);
		EXPECT_EQ(FindText(dom, "Tr") != nullptr, bBoth != 0);
	}
	// Without room for the second wheel the truck reads "Pr".
	Bridge()->m_dWidthSlabLeft = 1200.0;
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.DrawFloorLoadInputLeftDim(&dom, nullptr, 0.0);
	EXPECT_NE(FindText(dom, "Pr"), nullptr);
	EXPECT_EQ(FindText(dom, "Pr2"), nullptr);
}

TEST_F(CalcFigureFixture, FloorLoadGuardRowLeavesEmptyPartsOut)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	pSep->m_D1 = 0.0;
	pSep->m_W1 = 50.0, pSep->m_W2 = 10.0, pSep->m_W3 = 230.0, pSep->m_W4 = 20.0, pSep->m_W5 = 170.0;
	Calc()->m_PartTable[0].m_nSidewalk = 1;
	auto draw = [&](CDavaro& dom) {
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawFloorLoadInputLeftDim(&dom, pSep, 450.0);
	};
	CDavaro full;
	draw(full);
	pSep->m_W2 = 0.0, pSep->m_W4 = 0.0;
	CDavaro dom;
	draw(dom);
	for (const CString& s : {CString("50"), CString("230"), CString("170")})
		EXPECT_NE(FindText(dom, s), nullptr) << s;
	EXPECT_EQ(Texts(dom).size() + 2, Texts(full).size()) << "two parts of width 0 give no dimension";
}

TEST_F(CalcFigureFixture, FloorLoadSlabRowLeavesOutAnEmptyHaunchRun)
{
	// Upper flanges of one width and no haunch offset: xH = 0.
	CPlateGirderApp* pGir = Girder(0);
	ASSERT_EQ(pGir->GetMaxWidthFlange(TRUE), pGir->GetMinWidthFlange(TRUE));
	ASSERT_EQ(girder_deck::HunchExtension(Bridge()), 0.0);
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(1);
	calc.SetDBLoadCar(0.3);
	calc.DrawFloorLoadInputLeftDim(&dom, Bridge()->GetCurGuardWall(0), 450.0);
	// The row under the slab (horizontal texts) has no dimension of length 0.
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		EXPECT_FALSE(t->m_sText == "0" && t->m_Style.m_dAngle == 0.0) << t->m_Pos.x << " " << t->m_Pos.y;
	}
	const double o = pGir->GetLengthSharpOnBx(LeftBx(), TRUE);
	EXPECT_NE(FindText(dom, CProgramSettingMng::Comma(o / 2)), nullptr);
}

TEST_F(CalcFigureFixture, FloorLoadWalkwayIntensities)
{
	MakeWalkway(1000.0);
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	Calc()->m_PartTable[0].m_dSidewalk[1] = 0.005;
	Calc()->m_PartTable[0].m_dSidewalk[2] = 0.004;
	// Cut at the design section, 600 beyond the wall: 0.6 of the walkway.
	const double dToLd = Bridge()->m_dWidthSlabLeft - Ld();
	for (const auto& [dLc, sT2] : std::vector<std::pair<double, CString>>{{3000.0, "4.000 kN/m2"}, {1050.0 + dToLd, "4.400 kN/m2"}})
	{
		Bridge()->m_dWidthSlabLeft = dLc;
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawFloorLoadInputLeftDim(&dom, pSep, 450.0);
		EXPECT_NE(FindText(dom, "5.000 kN/m2"), nullptr);
		EXPECT_NE(FindText(dom, sT2), nullptr) << dLc;
		EXPECT_NE(FindText(dom, "H1"), nullptr);
		EXPECT_EQ(FindText(dom, "Pr"), nullptr);
	}
}

// The floor-load step draws the dimensions over the guard-wall input figure:
// on either side the T2' leader of a walkway load cut short stands on the
// diagram's end, at the design section where the deck calculation ends the
// load, and its text is the intensity there.
TEST_F(CalcFigureFixture, FloorLoadWalkwayLeaderEndsOnTheCutDiagram)
{
	const double ws = 4000.0, dIn = 450.0, hs = 300.0, T1 = 0.005, T2 = 0.004, S = 20.0;
	CDararIzidurApp* pBridge = Bridge();
	pBridge->m_nQtyHDanNode = 5;
	const double kSegments[5] = {450.0, ws, 12000.0 - 900.0 - 2 * ws, ws, 450.0};
	const long kTypes[5] = {1, 3, 0, 3, 1};
	for (long i = 0; i < 5; ++i)
	{
		pBridge->SetLengthHDanByLine(i, kSegments[i]);
		pBridge->SetValueTypeHDan(i, 1, kTypes[i]);
	}
	for (auto& t : Calc()->m_PartTable)
	{
		t.m_nSidewalk = 1;
		t.m_dSidewalkH1 = hs;
		t.m_dSidewalk[1] = T1;
		t.m_dSidewalk[2] = T2;
	}
	const double d45 = 10.0 * S;  // the leaders' legs go as far across as up
	for (int nSide : {0, 1})
	{
		SCOPED_TRACE(nSide);
		const long nG = nSide == 0 ? 0 : pBridge->GetGirdersu() - 1;
		CPlateBasicIndex* pBx = Girder(nG)->GetCrossBxAtMinFlangeWidth();
		const double tw = Girder(nG)->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
		const double o = Girder(nG)->GetLengthSharpOnBx(pBx, TRUE);
		const double Lc = nSide == 0 ? pBridge->m_dWidthSlabLeft : std::fabs(pBridge->m_dWidthSlabRight);
		const double w = Lc - tw / 2.0 - o / 2.0 - dIn;
		ASSERT_GT(w, 0.0);
		ASSERT_LT(w, ws) << "the walkway reaches past the design section";
		const CDPoint E = nSide == 0 ? LeftEnd() : RightEnd();
		const double s = nSide == 0 ? 1.0 : -1.0;
		const double x = E.x + s * (dIn + w), h = hs + (T2 / T1 - 1.0) * hs * w / ws;

		CDavaro dom;
		dom.SetScaleDim(S);
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		CCentSeparation* pSep = pBridge->GetCurGuardWall(nSide == 0 ? 0 : 2);
		if (nSide == 0)
		{
			calc.DrawGuardWallInputLeft(&dom, pSep, dIn);
			calc.DrawFloorLoadInputLeftDim(&dom, pSep, dIn);
		}
		else
		{
			calc.DrawGuardWallInputRight(&dom, pSep, dIn);
			calc.DrawFloorLoadInputRightDim(&dom, pSep, dIn);
		}
		EXPECT_NE(FindLine(dom, E.x + s * dIn, E.y + hs, x, E.y + h), nullptr) << "the diagram ends at the design section";
		EXPECT_NE(FindLine(dom, x, E.y + h, x + s * d45, E.y + h + d45), nullptr) << "the T2' leader on its end";
		CString sT2;
		sT2.Format("%.3f kN/m2", 1000.0 * (T1 + (T2 - T1) * w / ws));
		EXPECT_NE(FindText(dom, sT2), nullptr) << sT2;
	}
}

// The floor-load figure leans its walkway leaders into the span on both
// sides (up and to the right on the left, up and to the left on the right),
// as the division figure does, and breaks the slab at the girder with the
// three-quarter zig-zag.
TEST_F(CalcFigureFixture, FloorLoadWalkwayLeadersRiseIntoTheSpanAndTheBreakIsThreeQuarters)
{
	MakeWalkway(800.0);
	for (auto& t : Calc()->m_PartTable)
	{
		t.m_nSidewalk = 1;
		t.m_dSidewalkH1 = 300.0;
		t.m_dSidewalk[1] = t.m_dSidewalk[2] = 0.005;
	}
	const double S = 20.0, d45 = 10.0 * S, dIn = 450.0;
	const double T = girder_deck::SlabThick(Bridge());
	for (int nSide : {0, 1})
	{
		SCOPED_TRACE(nSide);
		CDavaro dom;
		dom.SetScaleDim(S);
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		const CDPoint E = nSide == 0 ? LeftEnd() : RightEnd();
		const double x = nSide == 0 ? E.x + dIn : E.x - dIn;
		const double dLean = nSide == 0 ? d45 : -d45;
		if (nSide == 0)
			calc.DrawFloorLoadInputLeftDim(&dom, Bridge()->GetCurGuardWall(0), dIn);
		else
			calc.DrawFloorLoadInputRightDim(&dom, Bridge()->GetCurGuardWall(2), dIn);
		ASSERT_NE(FindText(dom, "보도하중 T1"), nullptr);
		EXPECT_NE(FindLine(dom, x, E.y + 300.0, x + dLean, E.y + 300.0 + d45), nullptr)
		    << "the T1 leader rises into the span from the diagram's top";
		const double G = nSide == 0 ? E.x + Bridge()->m_dWidthSlabLeft : E.x - Bridge()->m_dWidthSlabRight;
		CDavaro ref;
		ref.SetScaleDim(S);
		ref.CutLightning(G, E.y + 200.0, G, E.y - T - 200.0, 1, 0.75);
		const std::vector<CObLine*> lines = ObjectsOf<CObLine>(ref, ETT_LINE);
		ASSERT_FALSE(lines.empty());
		for (CObLine* p : lines)
			EXPECT_NE(FindLine(dom, p->m_SttPoint.x, p->m_SttPoint.y, p->m_EndPoint.x, p->m_EndPoint.y), nullptr)
			    << p->m_SttPoint.x << "," << p->m_SttPoint.y << " - " << p->m_EndPoint.x << "," << p->m_EndPoint.y;
	}
}

namespace
{
bool CalcHasText(const CDavaroBase& dom, const char* s) { return FindText(dom, s) != nullptr; }
}  // namespace

TEST_F(CalcFigureFixture, DivisionWithoutGuardWall)
{
	Bridge()->m_dSlab[0] = 220.0;  // slab end
	Bridge()->m_dSlab[5] = 80.0;   // pavement
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(99);
	calc.DrawGuardDivideDimLeft(&dom, nullptr, 450.0, 1);
	// The single chain L1, the bottom row L2 to L4; the heights Te, T, A.
	for (const char* s : {"L1", "L2", "L3", "L4", "H1", "H2", "H3"})
		EXPECT_TRUE(CalcHasText(dom, s)) << s;
	EXPECT_FALSE(CalcHasText(dom, "L5"));
	EXPECT_FALSE(CalcHasText(dom, "H4")) << "no guard-wall heights";
	EXPECT_FALSE(CalcHasText(dom, "이 방호벽 모양은 지원할 수 없습니다."));
}

TEST_F(CalcFigureFixture, DivisionPartsAndLabels)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawGuardDivideDimLeft(&dom, pSep, 450.0, 1);
		for (int i = 1; i <= 9; ++i)
			EXPECT_TRUE(CalcHasText(dom, CString(std::to_string(i).c_str()))) << i;
		EXPECT_FALSE(CalcHasText(dom, "10"));
		EXPECT_TRUE(CalcHasText(dom, "L1"));
		EXPECT_TRUE(CalcHasText(dom, "H1"));
	}
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawGuardDivideDimLeft(&dom, pSep, 450.0, 0);
		for (const CString& s : Texts(dom))
			EXPECT_FALSE(s.Left(1) == "L" || s.Left(1) == "H") << s;
	}
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(100);
		calc.DrawGuardDivideDimLeft(&dom, pSep, 450.0, 0);
		EXPECT_TRUE(CalcHasText(dom, "이 방호벽 모양은 지원할 수 없습니다."));
	}
}

TEST_F(CalcFigureFixture, DivisionBreakLineAtTheGirderIsThreeQuartersSize)
{
	CDavaro dom;
	dom.SetScaleDim(20.0);
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(1);
	calc.DrawGuardDivideDimLeft(&dom, Bridge()->GetCurGuardWall(0), 450.0, 0);
	const CDPoint E = LeftEnd();
	const double G = E.x + Bridge()->m_dWidthSlabLeft;
	const double T = girder_deck::SlabThick(Bridge());
	// The break of kind 1 at three quarters of the usual zig-zag.
	CDavaro ref;
	ref.SetScaleDim(20.0);
	ref.CutLightning(G, E.y + 200.0, G, E.y - T - 200.0, 1, 0.75);
	const std::vector<CObLine*> lines = ObjectsOf<CObLine>(ref, ETT_LINE);
	ASSERT_FALSE(lines.empty());
	for (CObLine* p : lines)
		EXPECT_NE(FindLine(dom, p->m_SttPoint.x, p->m_SttPoint.y, p->m_EndPoint.x, p->m_EndPoint.y), nullptr)
		    << p->m_SttPoint.x << "," << p->m_SttPoint.y << " - " << p->m_EndPoint.x << "," << p->m_EndPoint.y;
}

TEST_F(CalcFigureFixture, DivisionWalkwayLeadersRiseAwayFromTheDiagram)
{
	MakeWalkway(800.0);
	for (auto& t : Calc()->m_PartTable)
	{
		t.m_nSidewalk = 1;
		t.m_dSidewalkH1 = 300.0;
		t.m_dSidewalk[1] = t.m_dSidewalk[2] = 0.005;
	}
	const double S = 20.0, d45 = 10.0 * S, dIn = 450.0;
	struct SideCase
	{
		int nSide;
		double dLeanX;  // the leg's run across: into the span on either side
	};
	for (const SideCase& c : {SideCase{0, d45}, SideCase{1, -d45}})
	{
		CDavaro dom;
		dom.SetScaleDim(S);
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		const CDPoint E = c.nSide == 0 ? LeftEnd() : RightEnd();
		const double x = c.nSide == 0 ? E.x + dIn : E.x - dIn;
		if (c.nSide == 0)
			calc.DrawGuardDivideDimLeft(&dom, Bridge()->GetCurGuardWall(0), dIn, 0);
		else
			calc.DrawGuardDivideDimRight(&dom, Bridge()->GetCurGuardWall(2), dIn, 0);
		ASSERT_NE(FindText(dom, "보도하중 T1"), nullptr) << c.nSide;
		EXPECT_NE(FindLine(dom, x, E.y + 300.0, x + c.dLeanX, E.y + 300.0 + d45), nullptr)
		    << "side " << c.nSide << ": the T1 leader rises from the diagram's top";
	}
}

TEST_F(CalcFigureFixture, TwoSidesOnTwoThreads)
{
	const long n = Bridge()->GetQtyHDanNode();
	const double dInL = Bridge()->GetLengthHDanDom(nullptr, 0), dInR = Bridge()->GetLengthHDanDom(nullptr, n - 1);
	auto drawSide = [&](CDavaro& dom, int nSide) {
		CVelmoDrawCalc calc(DM());
		calc.SetDBLoad(0.3, 0.35, 0.4875);
		calc.SetGuardType(1);
		if (nSide == 0)
		{
			calc.DrawGuardWallInputLeft(&dom, Bridge()->GetCurGuardWall(0), dInL);
			calc.DrawGuardDivideDimLeft(&dom, Bridge()->GetCurGuardWall(0), dInL, 1);
		}
		else
		{
			calc.DrawGuardWallInputRight(&dom, Bridge()->GetCurGuardWall(2), dInR);
			calc.DrawGuardDivideDimRight(&dom, Bridge()->GetCurGuardWall(2), dInR, 1);
		}
	};
	CDavaro seqL, seqR, parL, parR;
	drawSide(seqL, 0);
	drawSide(seqR, 1);
	std::thread t1([&] { drawSide(parL, 0); });
	std::thread t2([&] { drawSide(parR, 1); });
	t1.join();
	t2.join();
	EXPECT_EQ(parL.GetEttCount(), seqL.GetEttCount());
	EXPECT_EQ(parR.GetEttCount(), seqR.GetEttCount());
	EXPECT_EQ(Texts(parL), Texts(seqL));
	EXPECT_EQ(Texts(parR), Texts(seqR));
	EXPECT_EQ(ObjectsOf<CObLine>(parL, ETT_LINE).size(), ObjectsOf<CObLine>(seqL, ETT_LINE).size());
}

TEST_F(CalcFigureFixture, RightFigureIsMirrored)
{
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(99);
	calc.DrawGuardWallInputRight(&m_dom, nullptr, 0.0);
	const CDPoint E = RightEnd();
	const double A = Bridge()->GetThickPave();
	const double G = E.x - std::fabs(Bridge()->m_dWidthSlabRight);
	EXPECT_NE(FindLine(m_dom, E.x, E.y + A, G, E.y + A), nullptr);
	EXPECT_NE(FindLine(m_dom, E.x, E.y, E.x, E.y - Bridge()->GetSlabThick(1)), nullptr);
	EXPECT_TRUE(CalcHasArrow(m_dom, E.x - 300.0, E.y + A)) << "the first wheel leftwards of the right slab end";
}

TEST_F(CalcFigureFixture, DivisionFigureAsDxf)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	Calc()->m_PartTable[0].m_nSoundWall = 1;
	Calc()->m_PartTable[0].m_dSoundWall[2] = 100.0;
	CDavaro sheet;
	sheet.SetScaleDim(30.0);
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(1);
	calc.DrawGuardWallInputLeft(&sheet, pSep, 450.0);
	calc.DrawGuardDivideDimLeft(&sheet, pSep, 450.0, 1);
	velmo_test::ScratchDir dir("calc-figure");
	const std::string path = dir.File("cantilever.dxf");
	ASSERT_TRUE(sheet.DxfOut(path.c_str())) << static_cast<LPCTSTR>(sheet.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	std::ifstream in(path);
	std::set<std::string> lines;
	for (std::string l; std::getline(in, l);)
	{
		if (!l.empty() && l.back() == '\r')
			l.pop_back();
		lines.insert(l);
	}
	for (const char* s : {"L1", "H1", "Pr", "1", "9"})
		EXPECT_TRUE(lines.count(s)) << s;
}

TEST_F(CalcFigureFixture, FloorLoadWallRowSitsOnTheWallWithoutLoads)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	pSep->m_D1 = 0.0;
	pSep->m_W1 = 50.0, pSep->m_W2 = 10.0, pSep->m_W3 = 233.0, pSep->m_W4 = 20.0, pSep->m_W5 = 170.0;
	Calc()->m_PartTable[0].m_nSidewalk = 1;
	Calc()->m_PartTable[0].m_dSoundWall[2] = 100.0;
	auto textY = [&](int bSound) {
		Calc()->m_PartTable[0].m_nSoundWall = bSound;
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawFloorLoadInputLeftDim(&dom, pSep, 450.0);
		CObText* p = FindText(dom, "233");
		return p ? p->m_Pos.y : -1e9;
	};
	const double y0 = textY(0), y1 = textY(1);
	CDavaro probe;
	EXPECT_NEAR(y1 - y0, 170.0 + probe.GetLevelOffset(1) - probe.GetLevelOffset(0), 1e-6)
	    << "a wall load lifts the rows by 170 and puts the wall row one level up";
}

namespace
{
class CalcFigureTUFixture : public CBridgeFixture
{
};
}  // namespace

TEST_F(CalcFigureTUFixture, DesignSectionAtTheBlockFace)
{
	ASSERT_TRUE(Bridge()->IsTUGir());
	const girder_deck::TUConcrete tu = girder_deck::GetTUConcrete(Bridge());
	ASSERT_GT(tu.b, 0.0);
	CDPoint P[30];
	Bridge()->GetXyPaveUpperDom(Girder(0)->GetCrossBxAtMinFlangeWidth(), P);
	const CDPoint E(P[0].x, P[0].y - Bridge()->GetThickPave());
	const double Lc = Bridge()->m_dWidthSlabLeft;
	const double T = girder_deck::SlabThick(Bridge());
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(1);
	calc.DrawGuardDivideDimLeft(&dom, Bridge()->GetCurGuardWall(0), 450.0, 1);
	EXPECT_NE(FindLine(dom, E.x + Lc - tu.b / 2.0, E.y, E.x + Lc - tu.b / 2.0, E.y - T), nullptr);
	// The bottom row runs along the slab underside: Lc − b/2 back to the edge, then b/4.
	EXPECT_NE(FindText(dom, CProgramSettingMng::Comma(Lc - tu.b / 2.0)), nullptr);
	EXPECT_NE(FindText(dom, CProgramSettingMng::Comma(tu.b / 4.0)), nullptr);
	CDavaro input;
	calc.DrawGuardWallInputLeft(&input, Bridge()->GetCurGuardWall(0), 450.0);
	const double G = E.x + Lc;
	EXPECT_NE(FindLine(input, G, E.y - T + tu.S1, G - tu.b / 2.0, E.y - T + tu.S1), nullptr) << "restraint concrete top";
}

TEST_F(CalcFigureTUFixture, FloorLoadLengthsEndAtTheBlockFace)
{
	ASSERT_TRUE(Bridge()->IsTUGir());
	const girder_deck::TUConcrete tu = girder_deck::GetTUConcrete(Bridge());
	CPlateBasicIndex* pBx = Girder(0)->GetCrossBxAtMinFlangeWidth();
	CDPoint P[30];
	Bridge()->GetXyPaveUpperDom(pBx, P);
	const double A = Bridge()->GetThickPave();
	const CDPoint E(P[0].x, P[0].y - A);
	const double Lc = Bridge()->m_dWidthSlabLeft;
	const double T = girder_deck::SlabThick(Bridge());
	const double tw = Girder(0)->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(1);
	calc.DrawFloorLoadInputLeftDim(&dom, Bridge()->GetCurGuardWall(0), 450.0);
	for (double d : {Lc - tu.b / 2.0, tu.b / 2.0 - tw / 2.0, Lc - tw / 2.0})
		EXPECT_NE(FindText(dom, CProgramSettingMng::Comma(d)), nullptr) << d;
	const double x = E.x + Lc - tu.b / 2.0;
	EXPECT_NE(FindLine(dom, x, E.y + A, x, E.y - T), nullptr) << "the design section at the block face";
}

TEST_F(CalcFigureFixture, FloorLoadRightFigureMeasuresFromTheRightEnd)
{
	const long nLast = Bridge()->GetGirdersu() - 1;
	CPlateBasicIndex* pBx = Girder(nLast)->GetCrossBxAtMinFlangeWidth();
	// The fixture's walls stand on the left; the drawer only reads the sizes.
	CCentSeparation* pSep = Bridge()->GetGuardWall(Bridge()->GetGuardWallSu() - 1);
	ASSERT_NE(pSep, nullptr);
	pSep->m_D1 = 0.0;
	pSep->m_W1 = 50.0, pSep->m_W2 = 10.0, pSep->m_W3 = 230.0, pSep->m_W4 = 20.0, pSep->m_W5 = 100.0;
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.35, 0.4875);
	calc.SetGuardType(1);
	calc.DrawFloorLoadInputRightDim(&dom, pSep, 450.0);
	// The guard row starts with what the wall leaves of dIn: 450 - 410.
	for (const char* s : {"40", "50", "10", "230", "20", "100"})
		EXPECT_NE(FindText(dom, s), nullptr) << s;
	const CDPoint E = RightEnd();
	const double A = Bridge()->GetThickPave();
	const double T = girder_deck::SlabThick(Bridge());
	const double tw = Girder(nLast)->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
	const double o = Girder(nLast)->GetLengthSharpOnBx(pBx, TRUE);
	const double G = E.x - std::fabs(Bridge()->m_dWidthSlabRight);
	const double x = G + tw / 2.0 + o / 2.0;
	EXPECT_NE(FindLine(dom, x, E.y + A, x, E.y - T), nullptr) << "the design section mirrored";
	// Every load text stands left of the right slab end, texts read positive.
	for (const char* s : {"Pr1", "Pr", "Pr2"})
		if (const CObText* p = FindText(dom, s))
		{
			EXPECT_LT(p->m_Pos.x, E.x) << s;
		}
	for (const CString& s : Texts(dom))
		EXPECT_NE(s.Left(1), "-") << s;
}

// The floor-load step draws these dimensions over the guard-wall input
// figure, which stands a right wall with its outer face dIn - W - D in from
// the slab edge, its profile mirrored (W5 at the face) and D on the road
// side: the guard row measures the wall's parts where they are drawn.
TEST_F(CalcFigureFixture, FloorLoadRightGuardRowMeasuresTheWallAsDrawn)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(2);
	ASSERT_NE(pSep, nullptr);
	pSep->m_W1 = 151.0, pSep->m_W2 = 61.0, pSep->m_W3 = 181.0, pSep->m_W4 = 41.0, pSep->m_W5 = 21.0;
	pSep->m_D1 = 67.0;
	const double dIn = pSep->GetWidth() + pSep->m_D1 + 43.0;
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(1);
	calc.DrawFloorLoadInputRightDim(&dom, pSep, dIn);
	const CDPoint E = RightEnd();
	const auto textX = [&](const char* s) {
		for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
			if (t->m_sText == s && t->m_Pos.y > E.y)
				return t->m_Pos.x;
		return 1e30;
	};
	// From the right edge inwards: the gap 43, W5 21, W4 41, W3 181, W2 61, W1 151, D 67.
	const std::pair<const char*, double> kParts[] = {{"43", 43.0}, {"21", 21.0},  {"41", 41.0}, {"181", 181.0},
	                                                 {"61", 61.0}, {"151", 151.0}, {"67", 67.0}};
	double x = E.x;
	for (const auto& [sText, dWidth] : kParts)
	{
		EXPECT_NEAR(textX(sText), x - dWidth / 2.0, 1e-6) << sText;
		x -= dWidth;
	}
	EXPECT_NEAR(x, E.x - dIn, 1e-9) << "the row ends at the segment's road-side end";
}

// The second truck wheel's dimension runs on from the load the chain ended
// at, the trailer, even when the tank stands farther out: its text is the
// distance from that load to the wheel.
TEST_F(CalcFigureFixture, DivisionSecondWheelRunsOnFromTheLastLoad)
{
	Bridge()->m_dWidthSlabLeft = 3000.0;
	Calc()->m_nTank = 1;
	Calc()->m_nTankTrailer = 1;
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetDBLoad(0.3, 0.6, 0.4875);
	calc.SetGuardType(99);
	calc.DrawGuardDivideDimLeft(&dom, nullptr, 0.0, 0);
	ASSERT_NE(FindText(dom, "Pr2"), nullptr);
	EXPECT_NE(FindText(dom, CProgramSettingMng::Comma(300.0 + 1800.0 - 487.5)), nullptr)
	    << "from the trailer at 487.5 to the wheel at 2100";
	EXPECT_EQ(FindText(dom, CProgramSettingMng::Comma(1500.0)), nullptr);
}

// A walkway load rising from 0 (T1 = 0) and cut short at the design section
// stands at the height of its intensity where it is cut, in the input figure
// and under the T2' arrow of the division figure, not at the full T2 height.
TEST_F(CalcFigureFixture, WalkwayLoadRisingFromZeroIsCutAtItsOwnHeight)
{
	const double Lc = 3000.0, ws = 4000.0, dIn = 450.0, hs = 300.0;
	MakeWalkway(ws);
	Bridge()->m_dWidthSlabLeft = Lc;
	Calc()->m_PartTable[0].m_dSidewalk[1] = 0.0;
	Calc()->m_PartTable[0].m_dSidewalk[2] = 0.004;
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	const CDPoint E = LeftEnd();
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawGuardWallInputLeft(&dom, pSep, dIn);
		const double w = Ld() - dIn;
		EXPECT_NE(FindLine(dom, E.x + dIn, E.y, E.x + dIn + w, E.y + hs * w / ws), nullptr);
	}
	{
		const double S = 20.0, d45 = 10.0 * S;
		const double Lcut = Ld() - dIn, h = hs * Lcut / ws;
		CDavaro dom;
		dom.SetScaleDim(S);
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		calc.DrawGuardDivideDimLeft(&dom, pSep, dIn, 0);
		CString sT2;
		sT2.Format("%.3f kN/m2", 0.004 * Lcut / ws * 1000.0);
		EXPECT_NE(FindText(dom, sT2), nullptr);
		const double x = E.x + dIn + Lcut;
		EXPECT_NE(FindLine(dom, x, E.y + h, x + d45, E.y + h + d45), nullptr) << "the T2' arrow at the cut's height";
	}
}

// The right guard wall is drawn from its outer face inwards with its
// profile mirrored (W5 at the face, W1 at the road), so the division figure
// dimensions and numbers its parts in that order too: each width text stands
// over the part of the wall it measures.
TEST_F(CalcFigureFixture, RightDivisionMeasuresTheWallAsDrawn)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(2);
	ASSERT_NE(pSep, nullptr);
	pSep->m_D1 = 0.0;
	pSep->m_W1 = 151.0;
	pSep->m_W2 = 61.0;
	pSep->m_W3 = 181.0;
	pSep->m_W4 = 41.0;
	pSep->m_W5 = 21.0;
	const double dIn = pSep->GetWidth();
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(5);
	calc.DrawGuardDivideDimRight(&dom, pSep, dIn, 0);
	const CDPoint E = RightEnd();
	const auto textX = [&](const char* s)
	{
		for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
			if (t->m_sText == s && t->m_Pos.y > E.y)
				return t->m_Pos.x;
		return 1e30;
	};
	// From the right edge inwards: W5 21, W4 41, W3 181, W2 61, W1 151.
	EXPECT_NEAR(textX("21"), E.x - 10.5, 1e-6);
	EXPECT_NEAR(textX("41"), E.x - 21 - 20.5, 1e-6);
	EXPECT_NEAR(textX("181"), E.x - 62 - 90.5, 1e-6);
	EXPECT_NEAR(textX("61"), E.x - 243 - 30.5, 1e-6);
	EXPECT_NEAR(textX("151"), E.x - 304 - 75.5, 1e-6);
}

// A right guard wall keeps its offset D from the road side of its segment,
// as the cross section draws it and the deck calculation reads it: its
// outer face stands dIn - W - D from the right slab edge, in the input
// figure and in the division figure's first dimension.
TEST_F(CalcFigureFixture, RightGuardWallStandsWhereTheCrossSectionHasIt)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(2);
	ASSERT_NE(pSep, nullptr);
	const long n = Bridge()->GetQtyHDanNode();
	const double dIn = Bridge()->GetLengthHDanDom(nullptr, n - 1);
	pSep->m_W1 = pSep->m_W2 = pSep->m_W4 = pSep->m_W5 = 0.0;
	pSep->m_W3 = dIn - 100.0;
	pSep->m_D1 = 60.0;
	const double dOuter = dIn - pSep->GetWidth() - pSep->m_D1;  // 40
	const CDPoint E = RightEnd();
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(4);
		calc.DrawGuardWallInputRight(&dom, pSep, dIn);
		bool bFace = false, bInner = false;
		for (CObLine* p : ObjectsOf<CObLine>(dom, ETT_LINE))
		{
			const double top = std::max(p->m_SttPoint.y, p->m_EndPoint.y);
			if (Near(p->m_SttPoint.x, p->m_EndPoint.x) && Near(top, E.y + pSep->m_H1))
			{
				bFace = bFace || Near(p->m_SttPoint.x, E.x - dOuter);
				bInner = bInner || Near(p->m_SttPoint.x, E.x - dOuter - pSep->GetWidth());
			}
		}
		EXPECT_TRUE(bFace) << "the outer face " << dOuter << " in from the edge";
		EXPECT_TRUE(bInner) << "the road-side face D from the segment's road side";
	}
	{
		CDavaro dom;
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(4);
		calc.DrawGuardDivideDimRight(&dom, pSep, dIn, 0);
		const CObText* t = nullptr;
		for (CObText* p : ObjectsOf<CObText>(dom, ETT_TEXT))
			if (p->m_sText == "40" && p->m_Pos.y > E.y)
				t = p;
		ASSERT_NE(t, nullptr) << "the gap at the edge";
		EXPECT_NEAR(t->m_Pos.x, E.x - 20.0, 1e-6);
		const CObText* d = FindText(dom, "60");
		ASSERT_NE(d, nullptr);
		EXPECT_NEAR(d->m_Pos.x, E.x - dOuter - pSep->GetWidth() - 30.0, 1e-6) << "D on the road side of the wall";
	}
}

// A guard wall narrower than its segment leaves a gap on the road side of
// it; the guard row measures that gap too, so that its last dimension runs
// from the segment's end to the design section as its text says.
TEST_F(CalcFigureFixture, GuardRowMeasuresTheGapBesideANarrowWall)
{
	CCentSeparation* pSep = Bridge()->GetCurGuardWall(0);
	ASSERT_NE(pSep, nullptr);
	const double dIn = 450.0;
	pSep->m_D1 = 0.0;
	pSep->m_W1 = pSep->m_W2 = pSep->m_W4 = pSep->m_W5 = 0.0;
	pSep->m_W3 = 377.0;
	CDavaro dom;
	CVelmoDrawCalc calc(DM());
	calc.SetGuardType(4);
	calc.DrawGuardDivideDimLeft(&dom, pSep, dIn, 0);
	const CDPoint E = LeftEnd();
	const double yRow = E.y + pSep->GetHeight();
	const auto textX = [&](const CString& s)
	{
		for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
			if (t->m_sText == s && t->m_Pos.y > yRow)
				return t->m_Pos.x;
		return 1e30;
	};
	EXPECT_NEAR(textX("377"), E.x + 188.5, 1e-6);
	EXPECT_NEAR(textX("73"), E.x + 377 + 36.5, 1e-6) << "the gap beside the wall";
	const double dLast = Ld() - dIn;
	EXPECT_NEAR(textX(CProgramSettingMng::Comma(dLast)), E.x + dIn + dLast / 2, 1e-6) << "segment end to design section";
	// In the report the gap is no row of the length table: the wall is L1,
	// the run to the design section L2, as the sheet numbers them.
	CDavaro rep;
	calc.DrawGuardDivideDimLeft(&rep, pSep, dIn, 1);
	const CObText* l2 = FindText(rep, "L2");
	ASSERT_NE(l2, nullptr);
	EXPECT_NEAR(l2->m_Pos.x, E.x + dIn + dLast / 2, 1e-6) << "L2 under the run to the design section";
}

// The additional-load row of the cantilever figures writes every load's
// distance and the row's label "부가하중" once, clear of the values: on the
// left under the first distance, on the right under the farthest one.
TEST_F(CalcFigureFixture, AdditionalLoadRowKeepsItsDistancesAndLabel)
{
	Bridge()->m_dGeneral[0] = 12000.0;  // slab width
	const double W = Bridge()->GetWidthSlabTotal();
	AddLoad("P1", 330.0);
	AddLoad("P2", 790.0);
	AddLoad("Q1", W - 330.0);
	AddLoad("Q2", W - 790.0);
	struct Box
	{
		double x0, y0, x1, y1;
	};
	const auto box = [](const CObText* t) {
		CDPoint b[4];
		t->GetBox(b);
		return Box{std::min(b[0].x, b[1].x), std::min(b[0].y, b[2].y), std::max(b[0].x, b[1].x),
		           std::max(b[0].y, b[2].y)};
	};
	const auto overlap = [](const Box& a, const Box& b) {
		return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
	};
	struct RowCase
	{
		const char* name;
		int nSide;
		bool bDivision;  // the division figure (report), else the floor-load figure
	};
	const RowCase cases[] = {{"division left", 0, true}, {"division right", 1, true}, {"floor load left", 0, false}};
	for (const RowCase& c : cases)
	{
		CDavaro dom;
		dom.SetScaleDim(30.0);
		CVelmoDrawCalc calc(DM());
		calc.SetGuardType(1);
		Calc()->m_PartTable[c.nSide].m_nSidewalk = 1;  // no wheel loads
		CCentSeparation* pSep = Bridge()->GetCurGuardWall(c.nSide == 0 ? 0 : 2);
		if (c.bDivision)
		{
			if (c.nSide == 0)
				calc.DrawGuardDivideDimLeft(&dom, pSep, 450.0, 1);
			else
				calc.DrawGuardDivideDimRight(&dom, pSep, 450.0, 1);
		}
		else
			calc.DrawFloorLoadInputLeftDim(&dom, pSep, 450.0);
		Calc()->m_PartTable[c.nSide].m_nSidewalk = 0;
		const double yWallTop = (c.nSide == 0 ? LeftEnd() : RightEnd()).y + pSep->GetHeight();
		for (const char* s : {"330", "460"})
		{
			bool bFound = false;
			for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
				bFound = bFound || (t->m_sText == s && t->m_Pos.y > yWallTop);
			EXPECT_TRUE(bFound) << c.name << ": the distance " << s;
		}
		int nLabel = 0;
		for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
		{
			if (t->m_sText != "부가하중")
				continue;
			++nLabel;
			for (CObText* o : ObjectsOf<CObText>(dom, ETT_TEXT))
				if (o != t)
					EXPECT_FALSE(overlap(box(t), box(o))) << c.name << ": the label over '" << o->m_sText << "'";
		}
		EXPECT_EQ(nLabel, 1) << c.name;
	}
}
