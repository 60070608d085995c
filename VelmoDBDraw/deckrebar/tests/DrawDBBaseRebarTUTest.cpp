// The TU deck drawer on the shared TU bridge (4 girders at -4,500, -1,500,
// 1,500, 4,500 on lines "G0" .. "G3", binding concrete b 1,600, h 450,
// girders from 9,800 to 110,200) with its binding-concrete bars generated:
// the bars in plan, the sections, the rows, the marks and the trims (the
// drawings as a person sees them: VelmoDBDraw/pictures/tests).
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Davaro/DavaroStyle.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace deck_tu_draw_test
{
constexpr double kTol = 1e-6;

CString Num(double d)
{
	return CProgramSettingMng::Comma(d);
}

std::vector<CObLine*> Lines(const CDavaro& dom)
{
	std::vector<CObLine*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		out.push_back(static_cast<CObLine*>(p));
	return out;
}

std::vector<CString> Texts(const CDavaro& dom)
{
	std::vector<CString> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p)->m_sText);
	return out;
}

long CountText(const CDavaro& dom, const CString& s)
{
	const std::vector<CString> t = Texts(dom);
	return static_cast<long>(std::count(t.begin(), t.end(), s));
}

// Whether the texts hold the run in this order, one after the other.
bool HasRun(const CDavaro& dom, const std::vector<CString>& run)
{
	const std::vector<CString> t = Texts(dom);
	return std::search(t.begin(), t.end(), run.begin(), run.end()) != t.end();
}

class DrawTU : public velmo_test::CTUDeckFixture
{
protected:
	void SetUp() override
	{
		CTUDeckFixture::SetUp();
		Generate();
		velmo_test::LoadDeckSymbols();
	}
	void Generate()
	{
		m_pTU->MakeDimArr();
		m_pTU->MakePlanMainRebarTU();
		m_pTU->MakePlanSabogangRebarTU();
		m_pTU->MakePlanHunchRebarTU();
		m_pTU->MakeShapeBeryukRebarTU();
		m_pTU->MakeShapeStrupRebarTU();
		m_pTU->MakeRebarJewonTU();
	}
	// Skews the start support by deg degrees and lays every girder's Bx
	// anew on it.
	void SkewStart(double deg)
	{
		const double a = deg * M_PI / 180.0;
		m_pBridge->m_vAngJijum[0] = CDPoint(std::cos(a), std::sin(a));
		m_pBridge->GetGirder(-1)->SetBxPosMatchCross();
		for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
			m_pBridge->GetGirder(g)->SetBxPosMatchCross();
	}
	CPlateBasicIndex* BxAt(long g, uint64_t flag)
	{
		CPlateBxFinder f(m_pBridge->GetGirder(g));
		return f.GetBxFirst(flag);
	}
	// The y of line g's parallel at the offset (the left lies at +y).
	double YOf(long g, double off) const { return -m_pBridge->GetGirder(g)->m_dGirderCenter - off; }
};

// ---- Bars in plan.

TEST_F(DrawTU, DistributionBarsSpreadEvenlyAcrossTheWidth)
{
	struct Case
	{
		long E;
		long nBars;
	};
	for (const Case& c : {Case{8, 9}, Case{7, 8}, Case{0, 2}})
	{
		SCOPED_TRACE(c.E);
		m_pTU->m_nDivJong = c.E;
		CDavaro dom;
		CDrawDBBaseRebarTU(m_pDM.get()).DrawBeryukRebarAtPlan(&dom, 1);
		std::set<long> ys;
		for (CObLine* p : Lines(dom))
		{
			EXPECT_NEAR(p->m_SttPoint.y, p->m_EndPoint.y, kTol);
			ys.insert(std::lround(p->m_SttPoint.y * 1000.0));
		}
		ASSERT_EQ(static_cast<long>(ys.size()), c.nBars);
		const double m = 1600.0 / 2.0 - 70.0;
		EXPECT_NEAR(*ys.begin() / 1000.0, YOf(1, m), 1e-3);
		EXPECT_NEAR(*ys.rbegin() / 1000.0, YOf(1, -m), 1e-3);
		const double step = (1600.0 - 140.0) / std::max<long>(c.E, 1);
		long k = 0;
		for (long y : ys)
			EXPECT_NEAR(y / 1000.0, YOf(1, m) + step * k++, 1e-3);
	}
}

TEST_F(DrawTU, DistributionBarsAtAStronglySkewedStartStopAtTheSquareLine)
{
	// A start skewed by 50 degrees (α 60: chamfered low) or 130 (chamfered
	// high): on the half of the width that juts out past the girder start
	// the bars stop on the line square to the girder there; the other half
	// keeps its ends on the skew line.
	for (double deg : {50.0, 130.0})
	{
		SCOPED_TRACE(deg);
		const double a = deg * M_PI / 180.0;
		SkewStart(deg);
		const CPlateGirderApp* pGir = m_pBridge->GetGirder(1);
		const CDPoint dirS = pGir->GetAAA(OFF_STT_SLAB, 0.0);
		ASSERT_NEAR(std::fabs(dirS.y), std::sin(a), 1e-9);
		Generate();
		const double tS = m_pTU->GetStaMainRebar(TRUE, 1, FALSE);
		const double xSquare = pGir->GetXyGirderDis(tS, 0.0, dirS).x;
		CDavaro dom;
		CDrawDBBaseRebarTU(m_pDM.get()).DrawBeryukRebarAtPlan(&dom, 1);
		const std::vector<CObLine*> lines = Lines(dom);
		ASSERT_EQ(lines.size(), 9u);
		long nCut = 0, nOut = 0;
		for (CObLine* p : lines)
		{
			const double x = std::min(p->m_SttPoint.x, p->m_EndPoint.x);
			EXPECT_GE(x, xSquare - 1e-6) << "a bar juts out past the square line";
			nCut += std::fabs(x - xSquare) < 1e-6 && std::fabs(p->m_SttPoint.y - YOf(1, 0.0)) > 1.0;
			nOut += x > xSquare + 1.0;
		}
		EXPECT_EQ(nCut, 4);
		EXPECT_EQ(nOut, 4);
	}
}

TEST_F(DrawTU, MainAndHaunchBarsAreTheDataSegments)
{
	CDavaro dom;
	CDrawDBBaseRebarTU draw(m_pDM.get());
	draw.DrawMainRebarTUAtPlan(&dom, 1);
	EXPECT_EQ(static_cast<INT_PTR>(Lines(dom).size()), m_pTU->m_tvArrPlanMain[1].GetSize());
	ASSERT_GT(m_pTU->m_tvArrPlanMain[1].GetSize(), 100);
	const CTwinVector& tv = m_pTU->m_tvArrPlanMain[1].GetAt(0);
	EXPECT_NEAR(Lines(dom)[0]->m_SttPoint.x, tv.m_v1.x, kTol);
	EXPECT_NEAR(Lines(dom)[0]->m_EndPoint.y, tv.m_v2.y, kTol);
	CDavaro hunch;
	draw.DrawHunchRebarTUAtPlan(&hunch, 1);
	EXPECT_EQ(static_cast<INT_PTR>(Lines(hunch).size()),
	          m_pTU->m_tvArrPlanHunchStt[1].GetSize() + m_pTU->m_tvArrPlanHunchEnd[1].GetSize());
}

TEST_F(DrawTU, AnEndAtExactlyTheChamferAngleDrawsItsChamferArrays)
{
	// Hand-filled skew arrays of girder 1, told apart by their x: the single
	// arrays at 1 and 2, the chamfer arrays of the start at 10 and 11 (the
	// third never drawn at 12), those of the end at 20, 21 and 22.
	auto fill = [](CTwinVectorArray& a, double x, int n) {
		a.RemoveAll();
		for (int i = 0; i < n; ++i)
			a.Add(CTwinVector(CVector(x, i, 0), CVector(x, i + 0.5, 0)));
	};
	fill(m_pTU->m_tvArrPlanSabogangStt[1], 1.0, 2);
	fill(m_pTU->m_tvArrPlanSabogangEnd[1], 2.0, 2);
	for (int k = 0; k < 3; ++k)
	{
		fill(m_pTU->m_tvArrPlanChamferStt[3 + k], 10.0 + k, 1);
		fill(m_pTU->m_tvArrPlanChamferEnd[3 + k], 20.0 + k, 1);
	}
	// The ends are square (90 degrees): α = 90 makes both chamfered (≤ α),
	// α = 89.9 neither.
	struct Case
	{
		double alpha;
		std::vector<double> xs;  // lines in drawing order
	};
	for (const Case& c : {Case{90.0, {11.0, 10.0, 21.0, 20.0}}, Case{89.9, {1.0, 1.0, 2.0, 2.0}}})
	{
		SCOPED_TRACE(c.alpha);
		m_pBridge->SetGirderEndChamferAngle(c.alpha);
		CDavaro dom;
		CDrawDBBaseRebarTU(m_pDM.get()).DrawSabogangRebarTUAtPlan(&dom, 1);
		std::vector<double> xs;
		for (CObLine* p : Lines(dom))
			xs.push_back(p->m_SttPoint.x);
		EXPECT_EQ(xs, c.xs);
	}
}

TEST_F(DrawTU, BadInputDrawsNothing)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	CDavaro dom;
	for (long g : {-1L, 20L})
	{
		draw.DrawMainRebarTUAtPlan(&dom, g);
		draw.DrawBeryukRebarAtPlan(&dom, g);
		draw.DrawBincConcRebarAtJong(&dom, g, 0);
		draw.DimMainRebarTUAtPlan(&dom, g, 0);
		draw.DimBincConcRebarAtCross(&dom, g, 0, 1, 0);
		draw.DrawMark(&dom, g, 0, 1, 0);
		draw.DrawTrimLine(&dom, g, 0);
	}
	draw.DrawMainRebarTUAtPlan(nullptr, 1);
	draw.DrawBincConcRebarAtCross(&dom, nullptr, 1);
	CDrawDBBaseRebarTU(nullptr).DimMainRebarTUAtPlan(&dom, 1, 0);
	EXPECT_EQ(dom.GetEttCount(), 0);
	// A bridge of plate girders draws no TU bars.
	m_pDM->GetOwnGlobalOption()->SetDesignBridgeType(0);
	ASSERT_FALSE(m_pBridge->IsTUGir());
	draw.DrawMainRebarTUAtPlan(&dom, 1);
	draw.DrawSabogangRebarTUAtPlan(&dom, 1);
	draw.DrawHunchRebarTUAtPlan(&dom, 1);
	draw.DrawBeryukRebarAtPlan(&dom, 1);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

TEST_F(DrawTU, FaceDivisionLineOfSheetsAndPreviews)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	struct Case
	{
		int bInput, bSwitch;
		double L;         // extension of the line
		long nCircled;    // circled "상 면" labels
	};
	for (const Case& c : {Case{0, 0, 1000.0, 2}, Case{1, 0, 500.0, 0}, Case{1, 1, 1000.0, 0}})
	{
		SCOPED_TRACE(c.bInput * 10 + c.bSwitch);
		m_pDeck->m_bShowRebarMark = c.bSwitch;
		CDavaro dom;
		dom.SetScaleDim(20.0);
		draw.DrawUpDownLine(&dom, 1, c.bInput);
		EXPECT_EQ(CountText(dom, "상 면"), c.nCircled);
		EXPECT_EQ(CountText(dom, " 상 면"), 1);
		EXPECT_EQ(CountText(dom, "하 면 "), 1);
		// The division line runs along the girder at its offset.
		double lo = 1e12, hi = -1e12;
		for (CObLine* p : Lines(dom))
			if (std::fabs(p->m_SttPoint.y - YOf(1, 0.0)) < kTol && std::fabs(p->m_EndPoint.y - YOf(1, 0.0)) < kTol)
			{
				lo = std::min({lo, p->m_SttPoint.x, p->m_EndPoint.x});
				hi = std::max({hi, p->m_SttPoint.x, p->m_EndPoint.x});
			}
		EXPECT_NEAR(lo, 9800.0 - 100.0 + 50.0 - 1.5 * c.L, 1e-6);
		EXPECT_NEAR(hi, 110200.0 + 100.0 - 50.0 + c.L + c.L / 3.0, 1e-6);
	}
	// With a girder on a line of its own the line, labels and arrows are missing.
	CPlateGirderApp* pGir = m_pBridge->GetGirder(3);
	CLineInfo* pOwn = pGir->GetLine();
	pGir->SetLine(m_pTU->GetLineInfo(3));
	ASSERT_TRUE(m_pBridge->IsExtLine(-1));
	CDavaro dom;
	draw.DrawUpDownLine(&dom, 1, 0);
	pGir->SetLine(pOwn);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

// ---- Trims.

TEST_F(DrawTU, PlanTrimsKeepTheEndsOfTheGirder)
{
	const double Lg = 110200.0 - 9800.0;
	const double x35 = 9800.0 + 0.35 * Lg, x65 = 9800.0 + 0.65 * Lg;
	CDrawDBBaseRebarTU draw(m_pDM.get());
	struct Case
	{
		long nSide;
		bool bKeepStart;
	};
	for (const Case& c : {Case{1, true}, Case{-1, false}, Case{-3, false}})
	{
		SCOPED_TRACE(c.nSide);
		CDavaro dom;
		draw.DrawBeryukRebarAtPlan(&dom, 1);
		draw.DrawTrimLine(&dom, 1, c.nSide);
		const std::vector<CObLine*> lines = Lines(dom);
		ASSERT_EQ(lines.size(), 9u);
		for (CObLine* p : lines)
		{
			const double lo = std::min(p->m_SttPoint.x, p->m_EndPoint.x);
			const double hi = std::max(p->m_SttPoint.x, p->m_EndPoint.x);
			if (c.bKeepStart)
			{
				EXPECT_NEAR(hi, x35, 1e-3);
				EXPECT_LT(lo, 9800.0);
			}
			else
			{
				EXPECT_NEAR(lo, x65, 1e-3);
				EXPECT_GT(hi, 110200.0);
			}
		}
	}
	// Side 0 removes nothing and adds the two break symbols.
	CDavaro dom;
	draw.DrawBeryukRebarAtPlan(&dom, 1);
	const long before = dom.GetEttCount();
	draw.DrawTrimLine(&dom, 1, 0);
	EXPECT_GT(dom.GetEttCount(), before);
	CDavaro breaks;
	draw.DrawTrimLine(&breaks, 1, 0);
	CDavaro one;
	one.CutLightningAnyDir(CDPoint(0, 0), CDPoint(0, 1600), 10.0);
	EXPECT_EQ(breaks.GetEttCount(), 2 * one.GetEttCount());
	EXPECT_EQ(dom.GetEttCount(), before + breaks.GetEttCount());
}

TEST_F(DrawTU, LongitudinalTrimCutsTheMiddleOut)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	CDavaro dom;
	// A line along the concrete's middle from end to end.
	const double z = m_pBridge->GetGirder(1)->GetElevationFlangeCamber(50000.0, 0.0, CDPoint(0, 1), 1);
	dom.LineTo(9000.0, z, 111000.0, z);
	draw.DrawTrimLineJong(&dom, 1);
	const double Lg = 110200.0 - 9800.0;
	long nKept = 0;
	for (CObLine* p : Lines(dom))
		if (std::fabs(p->m_SttPoint.y - z) < kTol && std::fabs(p->m_EndPoint.y - z) < kTol)
		{
			++nKept;
			const double lo = std::min(p->m_SttPoint.x, p->m_EndPoint.x);
			const double hi = std::max(p->m_SttPoint.x, p->m_EndPoint.x);
			EXPECT_TRUE(hi <= 9800.0 + 0.35 * Lg + 1e-3 || lo >= 9800.0 + 0.65 * Lg - 1e-3) << lo << " " << hi;
		}
	EXPECT_EQ(nKept, 2);
}

// ---- Rows.

TEST_F(DrawTU, GroupTextsOfTheLongitudinalRow)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	struct Case
	{
		std::vector<CDPoint> groups;
		std::vector<CString> run;  // first and second texts in order
	};
	const std::vector<Case> cases = {
	    {{CDPoint(10, 200)}, {Num(10) + "@" + Num(200), "=" + Num(2000)}},
	    {{CDPoint(20, 200)}, {Num(20) + "@" + Num(200) + "=" + Num(4000)}},
	    // Three single spaces of 150 after a group: first, second, first.
	    {{CDPoint(4, 200), CDPoint(1, 150), CDPoint(1, 150), CDPoint(1, 150)},
	     {Num(4) + "@" + Num(200), "=" + Num(800), Num(150), Num(150), Num(150)}},
	};
	for (const Case& c : cases)
	{
		m_pTU->m_arrDimJong[1].RemoveAll();
		for (const CDPoint& g : c.groups)
			m_pTU->m_arrDimJong[1].Add(g);
		CDavaro dom;
		draw.DimBincConcRebarAtJong(&dom, 1, 1);
		EXPECT_TRUE(HasRun(dom, c.run)) << c.run[0].GetString();
		// The first and last groups show the end cover.
		EXPECT_GE(CountText(dom, Num(50)), 1);
	}
}

TEST_F(DrawTU, LongitudinalEndRowsReadTheCoversAndTheThickness)
{
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimBincConcRebarAtJong(&dom, 1, 1);
	const double h = 450.0, Uc = 70.0, Dc = 70.0;
	EXPECT_EQ(CountText(dom, Num(h - Uc - Dc)), 2);
	EXPECT_EQ(CountText(dom, Num(h)), 2);
	EXPECT_GE(CountText(dom, Num(Dc)), 4);  // Dc and Uc at both ends
}

TEST_F(DrawTU, CrossSectionTopRowByAnchors)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	m_pDeck->m_bShowRebarMark = 0;
	struct Case
	{
		long nA;
		std::vector<CString> run;
	};
	const std::vector<Case> cases = {
	    {1, {Num(710), Num(180), Num(710)}},
	    {2, {Num(320), Num(180), Num(600), Num(180), Num(320)}},
	};
	for (const Case& c : cases)
	{
		m_pTU->m_nQtyAnchor = c.nA;
		CDavaro dom;
		draw.DimBincConcRebarAtCross(&dom, 1, 0, 1, 1);
		EXPECT_TRUE(HasRun(dom, c.run)) << c.nA;
	}
	// Without anchors: Sc, the bar division, Sc and no right-hand row.
	CDavaro dom;
	draw.DimBincConcRebarAtCross(&dom, 1, 1, 0, 1);
	EXPECT_TRUE(HasRun(dom, {Num(70), Num(8) + "@" + Num(182.5), "=" + Num(1460), Num(70)}));
	EXPECT_EQ(CountText(dom, "Hc"), 0);
	EXPECT_EQ(CountText(dom, "Ah"), 0);
	// The preview's bottom row carries the labels and their values.
	EXPECT_TRUE(HasRun(dom, {"Hd", Num(460), "Sc", Num(70), "E@" + Num(182.5)}));
}

TEST_F(DrawTU, CrossSectionWithoutAnchorsDimensionsTheBarDivision)
{
	// No anchor is drawn when none is asked for: the top row shows no
	// anchor either, but the division of the longitudinal bars.
	m_pDeck->m_bShowRebarMark = 0;
	m_pTU->m_nQtyAnchor = 0;
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimBincConcRebarAtCross(&dom, 1, 1, 1, 1);
	EXPECT_EQ(CountText(dom, "Aw"), 0);
	EXPECT_EQ(CountText(dom, Num(180)), 0);
	EXPECT_TRUE(HasRun(dom, {Num(70), Num(8) + "@" + Num(182.5), "=" + Num(1460), Num(70)}));
	// The haunch row on the right stays.
	EXPECT_EQ(CountText(dom, "Hc"), 1);
}

TEST_F(DrawTU, PlanRowsShowTheEndCoversAndStepOutWithTheMarks)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	double xWidth[2] = {0.0, 0.0};
	for (int bSwitch : {0, 1})
	{
		m_pDeck->m_bShowRebarMark = bSwitch;
		CDavaro dom;
		dom.SetScaleDim(20.0);
		draw.DimMainRebarTUAtPlan(&dom, 1, 1);
		// The end covers of the first and the last group.
		EXPECT_GE(CountText(dom, Num(50)), 2);
		// The width row across the start end: one level further out with
		// the marks (rows 2 and 3 instead of 1 and 2).
		xWidth[bSwitch] = 1e12;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText == Num(1600))
				xWidth[bSwitch] = std::min(xWidth[bSwitch], p->GetRefPoint(&dom).x);
		ASSERT_LT(xWidth[bSwitch], 1e11);
	}
	CDavaro probe;
	probe.SetScaleDim(20.0);
	EXPECT_NEAR(xWidth[0] - xWidth[1], probe.GetDimLevelDis() * 20.0, 1e-6);
}

TEST_F(DrawTU, PlanRowWritesTheEndCoversOutsideTheRow)
{
	// The end cover at the start is written before the row's first tick,
	// the one at the end beyond its last: neither stands among the texts of
	// the groups next to it.
	m_pDeck->m_bShowRebarMark = 0;
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimMainRebarTUAtPlan(&dom, 1, 1);
	const CLineInfo* pLine = m_pTU->GetLineInfo(1);
	ASSERT_NE(pLine, nullptr);
	const double b2 = m_pBridge->m_dWidthBindConc / 2.0;
	const double xStt = pLine->GetXyLineDis(m_pTU->GetStaMainRebar(TRUE, 1, TRUE), -b2).x;
	const double xEnd = pLine->GetXyLineDis(m_pTU->GetStaMainRebar(FALSE, 1, TRUE), -b2).x;
	ASSERT_LT(xStt, xEnd);
	std::vector<const CObText*> covers;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == Num(m_pTU->m_dCoverEnd))
			covers.push_back(static_cast<CObText*>(p));
	ASSERT_EQ(covers.size(), 2u);
	std::sort(covers.begin(), covers.end(), [](const CObText* a, const CObText* b) { return a->m_Pos.x < b->m_Pos.x; });
	EXPECT_LT(covers[0]->m_Pos.x, xStt);
	EXPECT_EQ(covers[0]->m_Style.m_nAlignHorz, DAVARO_TA_RIGHT);
	EXPECT_GT(covers[1]->m_Pos.x, xEnd);
	EXPECT_EQ(covers[1]->m_Style.m_nAlignHorz, DAVARO_TA_LEFT);
}

TEST_F(DrawTU, WidthRowsWriteTheSideCoversOutsideTheConcrete)
{
	// Across the binding concrete at both ends: Sc, the bar division and Sc.
	// Both covers are written beyond the edges of the concrete, not over the
	// division's text.
	m_pDeck->m_bShowRebarMark = 0;
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimMainRebarTUAtPlan(&dom, 1, 1);
	const double b2 = m_pBridge->m_dWidthBindConc / 2.0;
	const double yLo = std::min(YOf(1, b2), YOf(1, -b2)), yHi = std::max(YOf(1, b2), YOf(1, -b2));
	long nCovers = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_sText != Num(m_pTU->m_dCoverSd))
			continue;
		++nCovers;
		EXPECT_TRUE(t->m_Pos.y < yLo || t->m_Pos.y > yHi) << t->m_Pos.y << " within " << yLo << " .. " << yHi;
	}
	EXPECT_EQ(nCovers, 4);
}

TEST_F(DrawTU, PlanRowWritesASecondSingleSpaceOnceBelowTheLine)
{
	// Of two short single spaces in a row the second carries its value as
	// the lower text alone: no length stands above it as well.
	m_pDeck->m_bShowRebarMark = 0;
	m_pTU->m_arrDimJong[1].RemoveAll();
	for (const CDPoint& g : {CDPoint(4, 200), CDPoint(1, 150), CDPoint(1, 150), CDPoint(1, 150)})
		m_pTU->m_arrDimJong[1].Add(g);
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimMainRebarTUAtPlan(&dom, 1, 1);
	EXPECT_TRUE(HasRun(dom, {Num(4) + "@" + Num(200), "=" + Num(800), Num(150), Num(150), Num(150)}));
	EXPECT_EQ(CountText(dom, Num(150)), 3);
}

TEST_F(DrawTU, PlanRowOfASkewedStartReachesTheBars)
{
	// A start skewed to 70 degrees: the bars begin e / sin 70 along the
	// girder from the deck end, and the row runs from end to end.
	SkewStart(70.0);
	Generate();
	m_pDeck->m_bShowRebarMark = 0;
	const double eAlong = m_pTU->m_dCoverEnd / std::fabs(m_pBridge->GetGirder(1)->GetAAA(OFF_STT_SLAB, 0.0).y);
	ASSERT_GT(eAlong, m_pTU->m_dCoverEnd + 1.0);
	const double whole = m_pTU->GetStaMainRebar(FALSE, 1, TRUE) - m_pTU->GetStaMainRebar(TRUE, 1, TRUE);
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimMainRebarTUAtPlan(&dom, 1, 1);
	EXPECT_EQ(CountText(dom, Num(eAlong)), 1);
	EXPECT_EQ(CountText(dom, Num(whole)), 1) << Num(whole).GetString();
}

TEST_F(DrawTU, SkewRowsOnlyAtSkewedEnds)
{
	ASSERT_FALSE(m_pDeck->IsSkewStt());
	ASSERT_FALSE(m_pDeck->IsSkewEnd());
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DimSabogangRebarTUAtPlan(&dom, 1, 0);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

TEST_F(DrawTU, SkewRowOfASkewedStartSpansTheSpacesOfItsBars)
{
	// A start skewed to 70 degrees: the row spans the skew bars' spaces,
	// nSk - 1 of P / 2; a single bar (or none asked for) has no space to
	// dimension, and the row is left out rather than written negative.
	SkewStart(70.0);
	ASSERT_TRUE(m_pDeck->IsSkewStt());
	CDrawDBBaseRebarTU draw(m_pDM.get());
	m_pTU->m_nQtySabogang = 10;
	CDavaro dom;
	draw.DimSabogangRebarTUAtPlan(&dom, 1, 0);
	const double P = m_pTU->m_dCTCBasic;
	EXPECT_EQ(CountText(dom, Num(9) + "@" + Num(P / 2) + "=" + Num(9 * P / 2)), 1);
	for (long nSk : {1L, 0L})
	{
		m_pTU->m_nQtySabogang = nSk;
		CDavaro one;
		draw.DimSabogangRebarTUAtPlan(&one, 1, 0);
		EXPECT_EQ(one.GetEttCount(), 0) << nSk;
	}
}

// On a skewed start the rows of an outer girder stand where the skew line
// through that girder puts them: the width rows at the station of the
// binding concrete's corner nearest the deck end, the skew row from the
// side bars' line, each measured off the girder (girder 1 lies 1,500 left
// of the road centre; a distance taken from the road centre line would move
// the rows by 1,500 over the tangent of the skew, about 546 here).  The
// alignment runs along +x, so a station shows as x.
TEST_F(DrawTU, RowsOfASkewedStartStandOnTheSkewLineThroughTheirGirder)
{
	SkewStart(70.0);
	Generate();
	ASSERT_TRUE(m_pDeck->IsSkewStt());
	m_pDeck->m_bShowRebarMark = 0;
	const CPlateGirderApp* pGir = m_pBridge->GetGirder(1);
	ASSERT_NEAR(pGir->m_dGirderCenter, -1500.0, 1e-9);
	const CDPoint vStt = pGir->GetAAA(OFF_STT_SLAB, 0.0);
	const double b2 = m_pBridge->m_dWidthBindConc / 2.0;
	const double sStt = BxAt(1, BX_STT_GIRDER)->GetStation();
	CDrawDBBaseRebarTU draw(m_pDM.get());

	// The width row b across the start, row 2 before the nearer corner of
	// the concrete's start line.
	const double s0 = sStt - m_pBridge->m_dLengthBindConcStt;
	const double xCorner = std::min(pGir->GetXyGirderDis(s0, -b2, vStt).x, pGir->GetXyGirderDis(s0, b2, vStt).x);
	CDavaro dom;
	draw.DimMainRebarTUAtPlan(&dom, 1, 1);
	CDimDavaroEx probe(m_pBridge, &dom);
	const double dist2 = (2.0 * probe.GetDimLevelDis() + probe.GetDimExo()) * probe.GetScaleDim();
	double xWidth = 1e12;
	for (CObLine* p : Lines(dom))
		if (std::fabs(p->m_SttPoint.x - p->m_EndPoint.x) < kTol &&
		    std::fabs(std::fabs(p->m_SttPoint.y - p->m_EndPoint.y) - 2.0 * b2) < kTol)
			xWidth = std::min(xWidth, p->m_SttPoint.x);
	EXPECT_NEAR(xWidth, xCorner - dist2, 1e-6);

	// The skew row starts on the side bars' line, Sc inside the right face,
	// where the skew line through the girder at tA meets it.
	m_pTU->m_nQtySabogang = 10;
	const double tA =
	    m_pTU->GetStaAtGir(sStt, CDPoint(0.0, 1.0), 1) - m_pBridge->m_dLengthBindConcStt + m_pTU->m_dCoverEnd;
	const CDPoint P = pGir->GetXyGirderDis(tA, b2 - m_pTU->m_dCoverSd, vStt);
	CDavaro skew;
	draw.DimSabogangRebarTUAtPlan(&skew, 1, 0);
	double xRow = 1e12;
	for (CObLine* p : Lines(skew))
		xRow = std::min({xRow, p->m_SttPoint.x, p->m_EndPoint.x});
	EXPECT_NEAR(xRow, P.x, 1e-6);
}

// ---- Sections.

TEST_F(DrawTU, StirrupsOfAHalfSpacedGroupAlternateShortAndFull)
{
	const double h = 450.0, Dc = 70.0, Uc = 70.0, Ah = 32.0;
	const double Hf = h - Dc + Ah, Hs = h - Dc - Uc;
	m_pTU->m_arrDimJong[1].RemoveAll();
	m_pTU->m_arrDimJong[1].Add(CDPoint(4, 100));  // P / 2: alternate
	m_pTU->m_arrDimJong[1].Add(CDPoint(3, 150));  // all full
	CDavaro dom;
	CDrawDBBaseRebarTU(m_pDM.get()).DrawBincConcRebarAtJong(&dom, 1, 1);
	std::vector<double> heights;
	for (CObLine* p : Lines(dom))
		if (std::fabs(p->m_SttPoint.x - p->m_EndPoint.x) < kTol && p->m_EndPoint.y > p->m_SttPoint.y)
			heights.push_back(p->m_EndPoint.y - p->m_SttPoint.y);
	ASSERT_EQ(heights.size(), 8u);  // the first stirrup and 7 of the groups
	const std::vector<double> expected = {Hf, Hs, Hf, Hs, Hf, Hf, Hf, Hf};
	for (size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(heights[i], expected[i], kTol) << i;
}

TEST_F(DrawTU, EndStirrupWithinTheEndLength)
{
	// The cross section at the girder start Bx (9,800); the bridge starts
	// at 9,700: with K1 = 100 the Bx lies exactly at the limit.
	CPlateBasicIndex* pBx = BxAt(1, BX_STT_GIRDER);
	ASSERT_NE(pBx, nullptr);
	const CDPointArray general = m_pTU->GetRebarShapeByStrupName(1, "스트럽일반_G2");
	const CDPointArray end = m_pTU->GetRebarShapeByStrupName(1, "스트럽단부_G2");
	ASSERT_GT(general.GetSize(), 1);
	ASSERT_GT(end.GetSize(), 1);
	auto firstPolyline = [&](double K1) {
		m_pBridge->m_dDisEnd[1] = K1;
		CDavaro dom;
		CDrawDBBaseRebarTU(m_pDM.get()).DrawBincConcRebarAtCross(&dom, pBx, 0);
		const std::vector<CDrawObject*> polys = dom.GetObjectList(ETT_POLYLINE);
		return polys.empty() ? std::vector<CVector>() : static_cast<CObPolyLine*>(polys[0])->m_Points;
	};
	const std::vector<CVector> atLimit = firstPolyline(100.0);
	const std::vector<CVector> inside = firstPolyline(100.1);
	ASSERT_EQ(static_cast<INT_PTR>(atLimit.size()), general.GetSize());
	ASSERT_EQ(static_cast<INT_PTR>(inside.size()), end.GetSize());
	EXPECT_NEAR(atLimit[0].x, general[0].x, kTol);
	EXPECT_NEAR(inside[0].y, end[0].y, kTol);
}

// The cross section's longitudinal bars: four corners, two sides, E - 1
// top bars and E - 1 bottom bars, less the bottom bar at the web when E is
// even; a count of 0 is read as 1 (corners and sides only).
TEST_F(DrawTU, CrossSectionBarRowsLeaveTheWebOutOfAnEvenDivision)
{
	struct Case
	{
		long E;
		long nTop, nBottom;  // bars between the corners
	};
	CPlateBasicIndex* pBx = BxAt(1, BX_STT_GIRDER);
	ASSERT_NE(pBx, nullptr);
	const BOOL bKeep = CQzBaseDrawStd::IsUseQzCadBlock();
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	for (const Case& c : {Case{8, 7, 6}, Case{7, 6, 6}, Case{2, 1, 0}, Case{0, 0, 0}})
	{
		SCOPED_TRACE(c.E);
		m_pTU->m_nDivJong = c.E;
		CDavaro dom;
		CDrawDBBaseRebarTU(m_pDM.get()).DrawBincConcRebarAtCross(&dom, pBx, 0);
		// Rows by height: the top row is the highest, the bottom the lowest;
		// each holds its two corner bars.
		std::map<long, long> rows;
		for (const CObInsert* p : velmo_test::DeckDrawInserts(dom))
			++rows[std::lround(p->m_Pos.y * 1000.0)];
		ASSERT_EQ(rows.size(), 3u);  // top, sides, bottom
		EXPECT_EQ(rows.rbegin()->second, c.nTop + 2);
		EXPECT_EQ(std::next(rows.begin())->second, 2);
		EXPECT_EQ(rows.begin()->second, c.nBottom + 2);
	}
	CQzBaseDrawStd::SetUseQzCadBlock(bKeep);
}

// The haunch bar is one bar level in both views: the cross section draws it
// Hc above the bottom of the binding concrete, whose bottom bars stand Dc
// above it; the longitudinal section cuts it at the same height above the
// bottom stirrup dots (side 0 raises a dot 11.25, side 1 lowers it).
TEST_F(DrawTU, HaunchBarsAtOneLevelInBothSections)
{
	const double Hc = m_pTU->m_dCoverHunch, Dc = 70.0;
	const BOOL bKeep = CQzBaseDrawStd::IsUseQzCadBlock();
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	CDrawDBBaseRebarTU draw(m_pDM.get());
	CDavaro jong;
	draw.DrawBincConcRebarAtJong(&jong, 1, 1);
	CDavaro cross;
	draw.DrawBincConcRebarAtCross(&cross, BxAt(1, BX_STT_GIRDER), 1);
	CQzBaseDrawStd::SetUseQzCadBlock(bKeep);

	// Rows of dots: the stirrups' bottom bars are the fullest row.
	std::map<long, int> rows;  // insert y (1/1000 mm) -> count
	for (const CObInsert* p : velmo_test::DeckDrawInserts(jong))
		++rows[std::lround(p->m_Pos.y * 1000.0)];
	ASSERT_FALSE(rows.empty());
	auto fullest = rows.begin();
	for (auto it = rows.begin(); it != rows.end(); ++it)
		if (it->second > fullest->second)
			fullest = it;
	const double yBottomBar = fullest->first / 1000.0 + 11.25;
	const double yHaunch = yBottomBar - Dc + Hc;
	EXPECT_EQ(rows[std::lround((yHaunch + 11.25) * 1000.0)], 2 * m_pTU->m_nQtyHunch);

	// The cross section: the haunch bar lines against the bottom bars.
	double yBotDot = 1e30;
	for (const CObInsert* p : velmo_test::DeckDrawInserts(cross))
		yBotDot = std::min(yBotDot, p->m_Pos.y);
	const double yBottomCross = yBotDot - 11.25;
	long nHaunch = 0;
	for (CObLine* p : Lines(cross))
		if (std::fabs(p->m_SttPoint.y - p->m_EndPoint.y) < kTol)
		{
			EXPECT_NEAR(p->m_SttPoint.y, yBottomCross - Dc + Hc, 1e-6);
			++nHaunch;
		}
	EXPECT_EQ(nHaunch, 2);
}

// The haunch bars of the cross section stop at the faces of the web of that
// section: the entered web plate at the Bx, the girder's basic web size
// only while no web plate is entered.
TEST_F(DrawTU, HaunchBarsStopAtTheWebOfTheSection)
{
	CPlateGirderApp* pGir = m_pBridge->GetGirder(1);
	CPlateBasicIndex* pBx = BxAt(1, BX_STT_GIRDER);
	ASSERT_NE(pBx, nullptr);
	const double D = pGir->m_dGirderCenter;
	const double tBasic = pGir->GetValueBasicDefault("WEB_T");
	ASSERT_GT(tBasic, 0.0);
	// The inner ends of the two haunch-bar lines, left and right.
	auto innerEnds = [&]() {
		CDavaro dom;
		CDrawDBBaseRebarTU(m_pDM.get()).DrawBincConcRebarAtCross(&dom, pBx, 1);
		std::vector<double> ends;
		for (CObLine* p : Lines(dom))
			if (std::fabs(p->m_SttPoint.y - p->m_EndPoint.y) < kTol)
				ends.push_back(std::fabs(p->m_SttPoint.x - D) < std::fabs(p->m_EndPoint.x - D) ? p->m_SttPoint.x
				                                                                                   : p->m_EndPoint.x);
		std::sort(ends.begin(), ends.end());
		return ends;
	};
	if (pGir->GetThickFactChainJewon(2, pBx) <= 0.0)
	{
		const std::vector<double> basic = innerEnds();
		ASSERT_EQ(basic.size(), 2u);
		EXPECT_NEAR(basic[0], D - tBasic / 2.0, kTol);
		EXPECT_NEAR(basic[1], D + tBasic / 2.0, kTol);
	}

	const double tWeb = tBasic + 8.0;
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		if (pGir->GetFactChain(nRow, 0) == nullptr)
		{
			pGir->MakeFactChain(1, nRow);
			pGir->SetLKPOS(nRow);
		}
	}
	pGir->GetFactChain(2, 0)->m_dThick = tWeb;
	ASSERT_DOUBLE_EQ(pGir->GetThickFactChainJewon(2, pBx), tWeb);
	const std::vector<double> plate = innerEnds();
	ASSERT_EQ(plate.size(), 2u);
	EXPECT_NEAR(plate[0], D - tWeb / 2.0, kTol);
	EXPECT_NEAR(plate[1], D + tWeb / 2.0, kTol);
}

// ---- Marks.

// The "RB_NO" values of the drawing's mark inserts.
std::multiset<CString> MarkNumbers(const CDavaro& dom)
{
	std::multiset<CString> out;
	for (const CObInsert* p : velmo_test::DeckDrawInserts(dom))
		for (const auto& a : p->m_Attribs)
			if (a->m_sTag == "RB_NO")
				out.insert(a->m_sValue);
	return out;
}

TEST_F(DrawTU, PlanMarksReadTheNamesOfTheGirderNumberedFromOne)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	CDavaro dom;
	dom.SetScaleDim(50.0);
	draw.DrawMark(&dom, 2, 0, 1, 0);
	const std::multiset<CString> marks = MarkNumbers(dom);
	for (const char* fmt : {deck_names::kFmtTUStrupGeneral, deck_names::kFmtTUBarBottom, deck_names::kFmtTUBarTop,
	                        deck_names::kFmtTUBarCorner})
	{
		CString name;
		name.Format(fmt, 3);
		CRebar* pBar = m_pTU->GetRebarByName(name);
		ASSERT_NE(pBar, nullptr) << name.GetString();
		EXPECT_GE(marks.count(pBar->m_sMark), 1u) << name.GetString();
	}
	// Without "하면철근_G3" the two lower-bar groups keep their mark lines only.
	CRebar* pBottom = m_pTU->GetRebarByName("하면철근_G3");
	const CString sMark = pBottom->m_sMark;
	const long nLines = static_cast<long>(Lines(dom).size());
	pBottom->m_sDescription = "하면철근_없음";
	CDavaro bare;
	bare.SetScaleDim(50.0);
	draw.DrawMark(&bare, 2, 0, 1, 0);
	EXPECT_EQ(MarkNumbers(bare).count(sMark), marks.count(sMark) - 2);
	EXPECT_EQ(marks.count(sMark), 2u);
	EXPECT_LT(static_cast<long>(Lines(bare).size()), nLines);
	EXPECT_GT(static_cast<long>(Lines(bare).size()), 0);
}

TEST_F(DrawTU, DrawMarkOfAnotherKindOnlyEmptiesTheList)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	m_pTU->MakeRebarMarkPosPlanTU(1, 50.0);
	ASSERT_FALSE(m_pTU->m_arrMarkPos[1].empty());
	CDavaro dom;
	draw.DrawMark(&dom, 1, 3, 1, 0);
	EXPECT_TRUE(m_pTU->m_arrMarkPos[1].empty());
	EXPECT_EQ(dom.GetEttCount(), 0);
}

TEST_F(DrawTU, PreviewMarksFollowTheMarkSwitch)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	for (int bSwitch : {0, 1})
	{
		SCOPED_TRACE(bSwitch);
		m_pDeck->m_bShowRebarMark = bSwitch;
		CDavaro plan, jong, cross;
		plan.SetScaleDim(50.0);
		draw.DimMainRebarTUAtPlan(&plan, 1, 1);
		draw.DimBincConcRebarAtJong(&jong, 1, 1);
		draw.DimBincConcRebarAtCross(&cross, 1, 1, 1, 0);
		EXPECT_EQ(MarkNumbers(plan).empty(), bSwitch == 0);
		EXPECT_EQ(MarkNumbers(jong).empty(), bSwitch == 0);
		EXPECT_EQ(MarkNumbers(cross).empty(), bSwitch == 0);
	}
}

// With Uc = 70 the haunch mark of the cross section stands 270 below the
// haunch bar's mark position: a vertical leader of that length, then the
// mark with its own leader further down.
TEST_F(DrawTU, HaunchMarkOfTheCrossSectionLeadsUcPlus200Down)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	CDavaro dom;
	dom.SetScaleDim(50.0);
	draw.DrawMark(&dom, 1, 2, 1, 0);
	const CDPointArray pts = m_pTU->GetArrMarkPosByNameTU(1, "헌치철근횡단_G2");
	ASSERT_GE(pts.GetSize(), 1);
	bool bFound = false;
	for (CObLine* p : Lines(dom))
		if (std::fabs(p->m_SttPoint.x - pts[0].x) < kTol && std::fabs(p->m_SttPoint.y - pts[0].y) < kTol &&
		    std::fabs(p->m_EndPoint.x - pts[0].x) < kTol)
		{
			EXPECT_NEAR(p->m_SttPoint.y - p->m_EndPoint.y, 270.0, kTol);
			bFound = true;
		}
	EXPECT_TRUE(bFound);
}

// The cross section of G2 marks the records of its zone: the end zone takes
// the end-zone stirrup and side bars (the stirrup only when the data holds a
// "스트럽단부_G2" record), the haunch flag adds the haunch and anchor marks.
TEST_F(DrawTU, CrossSectionMarksTheRecordsOfItsZone)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	auto mark = [&](const char* name) {
		CRebar* p = m_pTU->GetRebarByName(name);
		EXPECT_NE(p, nullptr) << name;
		return p ? p->m_sMark : CString();
	};
	auto marksOf = [&](int bHaunch, int bEndZone) {
		CDavaro dom;
		dom.SetScaleDim(50.0);
		draw.DrawMark(&dom, 1, 2, bHaunch, bEndZone);
		return MarkNumbers(dom);
	};
	const CString sStrup = mark("스트럽일반_G2"), sSideGen = mark("측면철근일반_G2"),
	              sSideEnd = mark("측면철근단부_G2"), sAnchor = mark("앵커철근_G2"), sHaunch = mark("헌치철근시점_G2"),
	              sTop = mark("상면철근_G2"), sBottom = mark("하면철근_G2"), sCorner = mark("모서리철근_G2");
	ASSERT_NE(sSideGen, sSideEnd);

	struct Case
	{
		int bHaunch, bEndZone;
		std::vector<CString> have, lack;
	};
	const std::vector<Case> cases = {
	    {0, 0, {sStrup, sSideGen, sTop, sBottom, sCorner}, {sSideEnd, sAnchor, sHaunch}},
	    {1, 0, {sStrup, sSideGen, sAnchor, sHaunch}, {sSideEnd}},
	    // No "스트럽단부_G2" record: the end zone shows no stirrup mark.
	    {0, 1, {sSideEnd, sTop, sBottom, sCorner}, {sStrup, sSideGen}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "haunch " << c.bHaunch << " end zone " << c.bEndZone);
		const std::multiset<CString> m = marksOf(c.bHaunch, c.bEndZone);
		for (const CString& s : c.have)
			EXPECT_GE(m.count(s), 1u) << s.GetString();
		for (const CString& s : c.lack)
			EXPECT_EQ(m.count(s), 0u) << s.GetString();
	}

	// With an end-zone stirrup record its mark stands on the general list.
	CRebar* pEnd = m_pTU->GetRebarByName("스트럽단부_G2_시점");
	ASSERT_NE(pEnd, nullptr);
	pEnd->m_sDescription = "스트럽단부_G2";
	ASSERT_NE(pEnd->m_sMark, sStrup);
	const std::multiset<CString> m = marksOf(0, 1);
	EXPECT_EQ(m.count(pEnd->m_sMark), 1u);
	EXPECT_EQ(m.count(sStrup), 0u);
}

TEST_F(DrawTU, OnlyThePredictedNamesAreMissed)
{
	CDrawDBBaseRebarTU draw(m_pDM.get());
	deck_lookup::CDeckNameMissLog log;
	for (long g = 0; g < 4; ++g)
	{
		CDavaro dom;
		dom.SetScaleDim(50.0);
		draw.DrawMark(&dom, g, 0, 1, 0);
		draw.DrawMark(&dom, g, 1, 1, 0);
		draw.DrawMark(&dom, g, 2, 1, 0);
		draw.DrawMark(&dom, g, 2, 1, 1);
	}
	// Predicted, with their reasons: the deck ends are square, so the
	// generation makes no skew reinforcement (its bars and its mark lists
	// stay empty); it names the end-zone stirrups per end ("스트럽단부_G%d_시점"
	// ...), so the cross section of the end zone finds no "스트럽단부_G%d" and
	// draws no stirrup mark.
	std::map<std::string, int> predicted;
	for (int g = 1; g <= 4; ++g)
	{
		const std::string n = std::to_string(g);
		predicted["bar:사보강철근시점_G" + n] = 1;
		predicted["bar:사보강철근종점_G" + n] = 1;
		predicted["marks:사보강철근_G" + n + "_시점"] = 1;
		predicted["marks:사보강철근_G" + n + "_종점"] = 1;
		predicted["bar:스트럽단부_G" + n] = 1;
	}
	EXPECT_EQ(log.GetMisses(), predicted);
}
}  // namespace deck_tu_draw_test
