// The deck cross section: main bars with their lap marks, spacers,
// distribution-bar dots, the dimension rows, the cross-beam detail and the
// marks, on the sample plate-girder bridge with its generated deck data and
// on hand-filled stores where a single case needs them.
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DrawSpacer.h"
#include "VelmoDBDraw/deckrebar/DrawSupportRFBar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseDraw/ConcSymbol.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace front_rebar_test
{
// The sample bridge (square, or its support lines turned to dSkewDeg, or
// square with haunched cross beams) with the whole bar layout and the bar
// schedule generated, and the symbol library loaded.
struct FrontBridge
{
	velmo_test::DeckDrawBridge db;
	CDataManage* dm = nullptr;
	CRimvoData* deck = nullptr;
	explicit FrontBridge(double dSkewDeg = 90.0, double dHaunch = 0.0)
	    : db(dHaunch > 0.0 ? velmo_test::MakeHaunchedCrossBeamDeckDraw(dHaunch)
	                       : velmo_test::MakeGirderDeckDraw(dSkewDeg)),
	      dm(db.pDM.get()), deck(db.pDeck)
	{
	}
	CDararIzidurApp* Bridge() const { return dm->GetBridge(); }
	CString LayerOf(long nElement) const
	{
		CDavaro tmp;
		dm->GetOptionStd()->SetEnvType(&tmp, nElement, 0, -1);
		return tmp.GetsLayer();
	}
};

_REBAR_SHAPE BarShape(std::initializer_list<CDPoint> pts, int bDrawn, int bUpper)
{
	_REBAR_SHAPE s;
	for (const CDPoint& p : pts)
		s.m_xyArrShape.Add(p);
	s.m_nValue1 = bDrawn;
	s.m_bUpper = bUpper;
	s.m_sName = bUpper ? "상부" : "하부";
	return s;
}

// Replaces the section's cycle 0 shapes by the given ones (and one empty
// cycle record so that the section holds one cycle).
void SetSectionShapes(CRimvoData& d, long nSection, const CRimvoData::ShapeList& shapes)
{
	d.RemoveRebarShapeBySection(nSection);
	d.AddRebarShapeArrAtSection(nSection, shapes);
	d.RemoveRebarCycleBySection(nSection);
	d.AddRebarCycleBySection(nSection, _REBAR_CYCLE());
}

template <class T>
std::vector<T*> ObjectsOf(const CDavaro& dom, long nKind)
{
	std::vector<T*> out;
	for (CDrawObject* p : dom.GetObjectList(nKind))
		out.push_back(static_cast<T*>(p));
	return out;
}

std::vector<std::string> TextsOf(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CObText* p : ObjectsOf<CObText>(dom, ETT_TEXT))
		out.push_back(static_cast<const char*>(p->m_sText));
	return out;
}

bool HasText(const CDavaro& dom, const CString& s)
{
	const auto t = TextsOf(dom);
	return std::find(t.begin(), t.end(), std::string(static_cast<const char*>(s))) != t.end();
}

std::vector<CObLine*> LinesOnLayer(const CDavaro& dom, const CString& sLayer)
{
	std::vector<CObLine*> out;
	for (CObLine* p : ObjectsOf<CObLine>(dom, ETT_LINE))
		if (p->GetsLayer() == sLayer)
			out.push_back(p);
	return out;
}

CString CommaOf(double d) { return CProgramSettingMng::Comma(d); }

// Lap marks by bar layout and the two callers' switches.
TEST(DrawDBFrontRebar, LapMarksFollowTheBarRunsAndTheSwitches)
{
	FrontBridge b;
	const CString sLap = b.LayerOf(11);
	struct Case
	{
		const char* what;
		CRimvoData::ShapeList upper;
		int bThick, bJoint;
		size_t nPolylines, nLapLines;
		std::vector<double> dy;  // offsets of the marks from the bars, in pair order
	};
	// The preview's thick lap marks lie at the level of those the same
	// preview draws in the longitudinal section.
	double dJongLevel = 0.0;
	{
		CDrawDBBaseRebarJong jong(b.dm);
		CDavaro preview;
		jong.DrawBeryukRebarUp(&preview, 0, 0, 1);
		const auto jongLaps = ObjectsOf<CObPolyLine>(preview, ETT_POLYLINE);
		ASSERT_FALSE(jongLaps.empty());
		ASSERT_FALSE(jongLaps[0]->m_Points.empty());
		dJongLevel = jongLaps[0]->m_Points[0].z;
	}
	const CDPoint a0(-5000, 0), a1(-5000, 100), a2(-1000, 100), b0(-1500, 100), b1(1500, 100), c0(5000, 0),
	    c1(5000, 100), c2(1000, 100);
	const std::vector<Case> cases = {
	    {"one bar", {BarShape({a0, a1, c1, c0}, 1, 1)}, 1, 1, 0, 0, {}},
	    {"two lapped bars, preview", {BarShape({a0, a1, a2}, 1, 1), BarShape({c0, c1, c2}, 1, 1)}, 1, 1, 1, 0, {15.0}},
	    {"two lapped bars, thin", {BarShape({a0, a1, a2}, 1, 1), BarShape({c0, c1, c2}, 1, 1)}, 0, 1, 0, 1, {15.0}},
	    {"two lapped bars, sheet", {BarShape({a0, a1, a2}, 1, 1), BarShape({c0, c1, c2}, 1, 1)}, 0, 0, 0, 0, {}},
	    {"middle bar cleared",
	     {BarShape({a0, a1, a2}, 1, 1), BarShape({b0, b1}, 0, 1), BarShape({c0, c1, c2}, 1, 1)}, 1, 1, 0, 0, {}},
	    {"three bars, preview",
	     {BarShape({a0, a1, a2}, 1, 1), BarShape({b0, b1}, 1, 1), BarShape({c0, c1, c2}, 1, 1)}, 1, 1, 2, 0, {15.0, -15.0}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		SetSectionShapes(*b.deck, SECTION_DAN, c.upper);
		CDrawDBFrontRebar drawer(b.dm);
		CDavaro target;
		drawer.DrawMainRebarUp(&target, SECTION_DAN, 0, c.bThick, c.bJoint, -1);
		const auto plines = ObjectsOf<CObPolyLine>(target, ETT_POLYLINE);
		ASSERT_EQ(plines.size(), c.nPolylines);
		EXPECT_EQ(LinesOnLayer(target, sLap).size(), c.nLapLines);
		for (size_t j = 0; j < plines.size(); ++j)
		{
			EXPECT_EQ(plines[j]->m_dWidth, 20.0);
			EXPECT_EQ(plines[j]->GetColor(), 7);
			ASSERT_EQ(plines[j]->m_Points.size(), 2u);
			EXPECT_DOUBLE_EQ(plines[j]->m_Points[0].y, 100.0 + c.dy[j]);
			EXPECT_DOUBLE_EQ(plines[j]->m_Points[0].z, dJongLevel);
			EXPECT_DOUBLE_EQ(plines[j]->m_Points[1].z, dJongLevel);
		}
		if (c.nLapLines == 1)
		{
			const CObLine* p = LinesOnLayer(target, sLap)[0];
			EXPECT_DOUBLE_EQ(p->m_SttPoint.x, a2.x);
			EXPECT_DOUBLE_EQ(p->m_EndPoint.x, c2.x);
			EXPECT_DOUBLE_EQ(p->m_SttPoint.y, 100.0 + c.dy[0]);
		}
	}
}

// The lower layer of a haunched general zone has no lap marks, the upper
// one has; a thin lower mark lies 15 below the bars.
TEST(DrawDBFrontRebar, HaunchedGeneralZoneLowerLayerHasNoLapMarks)
{
	FrontBridge b(90.0, 50.0);
	ASSERT_TRUE(b.deck->IsBridgeHasSlabHunch());
	const CString sLap = b.LayerOf(11);
	const CRimvoData::ShapeList shapes = {BarShape({{-5000, 0}, {-5000, 100}, {-1000, 100}}, 1, 1),
	                                      BarShape({{5000, 0}, {5000, 100}, {1000, 100}}, 1, 1),
	                                      BarShape({{-5000, 0}, {-1000, 0}}, 1, 0), BarShape({{5000, 0}, {1000, 0}}, 1, 0)};
	for (long nSection : {SECTION_CEN, SECTION_DAN})
	{
		SetSectionShapes(*b.deck, nSection, shapes);
		CDrawDBFrontRebar drawer(b.dm);
		CDavaro up, lo;
		drawer.DrawMainRebarUp(&up, nSection, 0, 0, 1, -1);
		drawer.DrawMainRebarLo(&lo, nSection, 0, 0, 1, -1);
		EXPECT_EQ(LinesOnLayer(up, sLap).size(), 1u) << nSection;
		const auto lower = LinesOnLayer(lo, sLap);
		EXPECT_EQ(lower.size(), nSection == SECTION_CEN ? 0u : 1u) << nSection;
		if (!lower.empty())
		{
			EXPECT_DOUBLE_EQ(lower[0]->m_SttPoint.y, -15.0);
		}
	}
}

// Spacers at every (set count / 2)-th merged distribution-bar position,
// never the first or the last, solid and hidden alternating; a set count
// below 2 appends nothing.
TEST(DrawDBFrontRebar, SpacersStandAtEverySecondInnerPosition)
{
	FrontBridge b;
	CRimvoData& d = *b.deck;
	d.m_Spacer.SetCntDistRebarSet(4);
	// The merged, de-duplicated and sorted bar positions of both layers.
	std::vector<double> xs;
	for (BOOL bUp : {TRUE, FALSE})
	{
		CDPointArray guide = d.GetXyArrGuideLineForMainRebar(SECTION_CEN, bUp);
		CDPointArray pts = d.MakePointRebarArr(&guide, d.GetCTCBeryukRebar(SECTION_CEN, bUp), FALSE, bUp);
		for (INT_PTR i = 0; i < pts.GetSize(); ++i)
			if (std::none_of(xs.begin(), xs.end(), [&](double x) { return std::fabs(x - pts[i].x) < 10.0; }))
				xs.push_back(pts[i].x);
	}
	std::sort(xs.begin(), xs.end());
	ASSERT_GT(xs.size(), 6u);
	std::vector<double> expect;
	for (size_t i = 2; i + 1 < xs.size(); i += 2)
		expect.push_back(xs[i]);

	CDrawDBFrontRebar drawer(b.dm);
	CDavaro target;
	drawer.DrawMainRebarShear(&target, SECTION_CEN);
	const auto lines = LinesOnLayer(target, b.LayerOf(16));
	ASSERT_EQ(lines.size(), expect.size());
	for (size_t i = 0; i < lines.size(); ++i)
	{
		EXPECT_NEAR(lines[i]->m_SttPoint.x, expect[i], 1e-6) << i;
		EXPECT_NEAR(lines[i]->m_EndPoint.x, expect[i], 1e-6) << i;
		EXPECT_GT(lines[i]->m_SttPoint.y, lines[i]->m_EndPoint.y) << "from the upper to the lower bar";
		EXPECT_EQ(lines[i]->GetsLineType() == CDelvoOptionStd::GetLineTypeName(9), i % 2 == 1) << i;
	}

	d.m_Spacer.SetCntDistRebarSet(1);
	CDavaro none;
	drawer.DrawMainRebarShear(&none, SECTION_CEN);
	EXPECT_EQ(none.GetEttCount(), 0);
}

// Bad input draws nothing and leaves the caller's settings as they were.
TEST(DrawDBFrontRebar, BadInputDrawsNothing)
{
	FrontBridge b;
	CDrawDBFrontRebar drawer(b.dm);
	for (long nSection : {-1L, 5L})
	{
		CDavaro target;
		target.SetTextHeight(3.0);
		drawer.DrawMainRebar(&target, nSection, 0, 1, 1, -1);
		drawer.DrawBeryukRebar(&target, nSection);
		drawer.DrawMainRebarShear(&target, nSection);
		drawer.DimMainRebarUp(&target, nSection, 1.5, 1, 1);
		drawer.DimMainRebarLo(&target, nSection, 1, 1.5);
		drawer.DimMainRebarLeft(&target, nSection, 1, 1.5);
		drawer.DimMainRebarJolib(&target, nSection, 0, 1, 1.5);
		drawer.DrawMarkMainRebar(&target, nSection, 0, 1);
		drawer.DrawMarkBeryukRebar(&target, nSection, 1);
		drawer.DrawMarkShearRebar(&target, nSection, 1);
		EXPECT_EQ(target.GetEttCount(), 0) << nSection;
		EXPECT_EQ(target.GetTextHeight(FALSE), 3.0);
	}
	drawer.DrawMainRebar(nullptr, SECTION_CEN, 0, 1, 1, -1);
	drawer.DrawSangseCrossBeam(nullptr);
	CDavaro target;
	// A cycle past the store draws no bars.
	drawer.DrawMainRebarUp(&target, SECTION_CEN, 99, 1, 1, -1);
	EXPECT_EQ(target.GetEttCount(), 0);
	EXPECT_EQ(drawer.DrawSangseStringer(&target), 0);
	drawer.DrawSangseOutBracket(&target);
	EXPECT_EQ(target.GetEttCount(), 0);
	CDrawDBFrontRebar orphan(nullptr);
	orphan.DrawMainRebar(&target, SECTION_CEN, 0, 1, 1, -1);
	EXPECT_EQ(target.GetEttCount(), 0);
}

// A spacing group of one writes its spacing alone; a group of several the
// count and spacing above and the total below.
TEST(DrawDBFrontRebar, SpacingRowTexts)
{
	FrontBridge b;
	struct Case
	{
		CDPoint group;
		CString sUpper, sLower;
	};
	const std::vector<Case> cases = {
	    {CDPoint(1, 250), CommaOf(250), CString()},
	    {CDPoint(12, 250), "12@" + CommaOf(250), "=" + CommaOf(3000)},
	};
	for (const Case& c : cases)
	{
		CDPointArray ctc;
		ctc.Add(c.group);
		b.deck->SetCTCBeryukRebar(ctc, SECTION_CEN, TRUE);
		b.deck->SetCTCBeryukRebar(ctc, SECTION_CEN, FALSE);
		CDrawDBFrontRebar drawer(b.dm);
		for (int bUpper : {1, 0})
		{
			CDavaro target;
			if (bUpper)
				drawer.DimMainRebarUp(&target, SECTION_CEN, 1.0, 0, 0);
			else
				drawer.DimMainRebarLo(&target, SECTION_CEN, 0, 1.0);
			EXPECT_TRUE(HasText(target, c.sUpper)) << c.group.x << " upper " << bUpper;
			const auto texts = TextsOf(target);
			if (!c.sLower.IsEmpty())
			{
				EXPECT_TRUE(HasText(target, c.sLower)) << c.group.x << " lower " << bUpper;
			}
			else
			{
				for (const std::string& t : texts)
					EXPECT_EQ(t.find('='), std::string::npos) << t;
			}
			// Side cover, the group, side cover.
			const CString sCover = CommaOf(b.deck->m_dCoverSd);
			EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(sCover)), 2);
		}
	}
}

// The text scale: 1 keeps the target's height; 1.5 with a switch set grows
// it by half; both switches 0 never scale.
TEST(DrawDBFrontRebar, TextScaleFollowsTheSwitches)
{
	FrontBridge b;
	CDrawDBFrontRebar drawer(b.dm);
	auto heightOf = [&](double dScale, int bGir, int bBer) {
		CDavaro target;
		target.SetTextHeight(2.0);
		const CString sLayer = target.GetsLayer();
		drawer.DimMainRebarUp(&target, SECTION_CEN, dScale, bGir, bBer);
		EXPECT_EQ(target.GetTextHeight(FALSE), 2.0) << "the caller's settings stay";
		EXPECT_EQ(target.GetsLayer(), sLayer);
		const auto texts = ObjectsOf<CObText>(target, ETT_TEXT);
		return texts.empty() ? -1.0 : texts[0]->m_Style.m_dHeight;
	};
	const double h1 = heightOf(1.0, 0, 1);
	ASSERT_GT(h1, 0.0);
	EXPECT_DOUBLE_EQ(heightOf(1.5, 0, 1), 1.5 * h1);
	EXPECT_DOUBLE_EQ(heightOf(1.5, 1, 0), 1.5 * h1);
	EXPECT_DOUBLE_EQ(heightOf(1.5, 0, 0), h1);
}

// The slab-edge chains: with room for the protrusion four segments (bottom
// cover, the rest written below the line only, protrusion, top cover) and the
// height; without it three segments and the height.  Flag 0 turns every text by half a turn.
TEST(DrawDBFrontRebar, EdgeChainsWithAndWithoutRoom)
{
	FrontBridge b;
	b.Bridge()->m_dSlab[0] = 250.0;  // the slab edge's depth (the sample's is 0)
	CRimvoData& d = *b.deck;
	CDrawDBFrontRebar drawer(b.dm);
	for (double P : {50.0, 5000.0})
	{
		for (auto& row : d.m_dLengthMainDolchul)
			row[0] = row[1] = P;
		for (int bInput : {1, 0})
		{
			CDavaro target;
			drawer.DimMainRebarLeft(&target, SECTION_CEN, bInput, 1.0);
			const auto texts = ObjectsOf<CObText>(target, ETT_TEXT);
			EXPECT_EQ(texts.size(), P < 100.0 ? 5u : 4u) << P;
			EXPECT_EQ(HasText(target, CommaOf(P)), P < 100.0) << P;
			EXPECT_TRUE(HasText(target, CommaOf(d.m_dCoverUp)));
			EXPECT_TRUE(HasText(target, CommaOf(d.m_dCoverDn)));
			for (const CObText* t : texts)
				EXPECT_DOUBLE_EQ(std::fmod(t->m_Style.m_dAngle, 360.0), bInput ? 90.0 : 270.0);
		}
	}
}

// The edge chain dimensions the protrusion of the bars its section draws:
// the end-zone legs in the end zone, the general legs in the general and
// the support zone, whose bars are bent with the general legs.
TEST(DrawDBFrontRebar, EdgeChainsShowTheProtrusionOfTheSectionsBars)
{
	FrontBridge b;
	b.Bridge()->m_dSlab[0] = 250.0;  // the left slab edge's depth
	CRimvoData& d = *b.deck;
	const double dGen = 30.0, dEnd = 70.0;
	for (int r = 0; r < 4; ++r)
		d.m_dLengthMainDolchul[r][0] = d.m_dLengthMainDolchul[r][1] = r < 2 ? dGen : dEnd;
	const double M = 250.0 - d.m_dCoverUp - d.m_dCoverDn;
	CDrawDBFrontRebar drawer(b.dm);
	for (long nSection : {SECTION_DAN, SECTION_CEN, SECTION_PIER})
	{
		ASSERT_NE(d.GetBxBySection(nSection, -1), nullptr) << nSection;
		const double P = nSection == SECTION_DAN ? dEnd : dGen;
		CDavaro target;
		drawer.DimMainRebarLeft(&target, nSection, 1, 1.0);
		EXPECT_TRUE(HasText(target, CommaOf(P))) << nSection;
		EXPECT_TRUE(HasText(target, CommaOf(M - P))) << nSection;
		EXPECT_FALSE(HasText(target, CommaOf(dGen + dEnd - P))) << nSection;
	}
}

// The assembly drawing is neither mirrored nor turned: its slab-edge chains
// read upright (at 90 degrees) with the piece rows and without them.
TEST(DrawDBFrontRebar, AssemblyEdgeChainsReadUpright)
{
	FrontBridge b;
	b.Bridge()->m_dSlab[0] = 250.0;  // the slab edge's depth
	CDrawDBFrontRebar drawer(b.dm);
	for (int bPieceRows : {0, 1})
	{
		CDavaro target;
		drawer.DimMainRebarJolib(&target, SECTION_CEN, 0, bPieceRows, 1.0);
		long nVertical = 0;
		for (const CObText* t : ObjectsOf<CObText>(target, ETT_TEXT))
		{
			const double a = std::fmod(std::fmod(t->m_Style.m_dAngle, 360.0) + 360.0, 360.0);
			if (std::fabs(a - 90.0) < 1e-9 || std::fabs(a - 270.0) < 1e-9)
			{
				++nVertical;
				EXPECT_NEAR(a, 90.0, 1e-9) << bPieceRows << " " << static_cast<const char*>(t->m_sText);
			}
		}
		EXPECT_GE(nVertical, 8) << bPieceRows;  // both chains
	}
}

// The assembly rows: in the start skew zone a length reads with its length
// along the skewed slab end in parentheses; in the general zone alone.  A
// layer of one bar dimensions its total from its second point to its last.
TEST(DrawDBFrontRebar, AssemblyRowsInTheSkewZoneAndForOneBarRun)
{
	FrontBridge b(30.0);
	CRimvoData& d = *b.deck;
	const double g = std::fabs(b.Bridge()->GetGirder(-1)->GetAAA(OFF_STT_SLAB, 0.0).y);
	ASSERT_NEAR(g, 0.5, 1e-9);
	const CRimvoData::ShapeList shapes = {BarShape({{-5000, 0}, {-5000, 100}, {-1000, 100}}, 1, 1),
	                                      BarShape({{5000, 0}, {5000, 100}, {0, 100}}, 1, 1)};
	_REBAR_CYCLE cycle;
	cycle.m_dArrJointUp.Add(1000.0);
	CDrawDBFrontRebar drawer(b.dm);
	for (long nSection : {SECTION_SKEW_STT, SECTION_CEN})
	{
		d.RemoveRebarShapeBySection(nSection);
		d.AddRebarShapeArrAtSection(nSection, shapes);
		d.RemoveRebarCycleBySection(nSection);
		d.AddRebarCycleBySection(nSection, cycle);
		CDavaro target;
		drawer.DimMainRebarJolib(&target, nSection, 0, 1, 1.0);
		const CString sSkew = CommaOf(1000) + "(" + CommaOf(2000) + ")";
		EXPECT_EQ(HasText(target, sSkew), nSection == SECTION_SKEW_STT) << nSection;
		EXPECT_EQ(HasText(target, CommaOf(1000)), nSection == SECTION_CEN) << nSection;
		EXPECT_TRUE(HasText(target, "U1-1"));
		EXPECT_TRUE(HasText(target, "U2-1"));
	}

	// One bar: the total from point 1 to the last point, no lap chain.
	const CRimvoData::ShapeList one = {BarShape({{-5000, 0}, {-4990, 100}, {4990, 100}, {5000, 0}}, 1, 1)};
	d.RemoveRebarShapeBySection(SECTION_CEN);
	d.AddRebarShapeArrAtSection(SECTION_CEN, one);
	CDavaro target;
	drawer.DimMainRebarJolib(&target, SECTION_CEN, 0, 0, 1.0);
	EXPECT_TRUE(HasText(target, CommaOf(5000 - -4990)));
}

void AddFrontBar(CRimvoData& d, const CString& sName, const char* szMark)
{
	CRebar* pRB = new CRebar;
	pRB->m_sDescription = sName;
	pRB->m_sMark = szMark;
	pRB->m_dDia = 16.0;
	d.m_arrRebarJewon.Add(pRB);
}

std::vector<std::string> MarkNumbers(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CObInsert* p : ObjectsOf<CObInsert>(dom, ETT_INSERT))
		for (const auto& pAtt : p->m_Attribs)
			if (pAtt->m_sTag == "RB_NO")
				out.push_back(static_cast<const char*>(pAtt->m_sValue));
	return out;
}

bool HasLineEndAt(const CDavaro& dom, const CDPoint& p)
{
	for (CObLine* l : ObjectsOf<CObLine>(dom, ETT_LINE))
		if (std::hypot(l->m_SttPoint.x - p.x, l->m_SttPoint.y - p.y) < 1e-6 ||
		    std::hypot(l->m_EndPoint.x - p.x, l->m_EndPoint.y - p.y) < 1e-6)
			return true;
	return false;
}

// One cycle in the general zone: the upper bars are marked by
// "일반부상면%d" from 1, each at its midpoint, or at the negated x when the
// caller has mirrored the section.  Without any bar record nothing is drawn.
TEST(DrawDBFrontRebar, MainBarMarksByBarNameAndMirror)
{
	FrontBridge b;
	CRimvoData& d = *b.deck;
	d.m_dDiaRebar[1][0] = d.m_dDiaRebar[0][0] + 3.0;  // the end zone differs from the general zone
	ASSERT_FALSE(d.IsSameMainRebarDanGen(TRUE));
	const CRimvoData::ShapeList shapes = {BarShape({{-5000, 0}, {-5000, 100}, {-1000, 100}}, 1, 1),
	                                      BarShape({{-1500, 100}, {1500, 100}}, 1, 1),
	                                      BarShape({{5000, 0}, {5000, 100}, {1000, 100}}, 1, 1)};
	SetSectionShapes(d, SECTION_CEN, shapes);
	d.m_arrRebarJewon.RemoveAll();
	CDrawDBFrontRebar drawer(b.dm);
	CDavaro none;
	drawer.DrawMarkMainRebar(&none, SECTION_CEN, 0, 0);
	EXPECT_EQ(none.GetEttCount(), 0) << "no bar records";

	for (int n = 1; n <= 3; ++n)
	{
		CString sName;
		sName.Format(deck_names::kFmtGenUpper, n);
		CString sMark;
		sMark.Format("M%d", n);
		AddFrontBar(d, sName, sMark);
	}
	for (int bMirror : {0, 1})
	{
		CDavaro target;
		drawer.DrawMarkMainRebar(&target, SECTION_CEN, 0, bMirror);
		EXPECT_EQ(MarkNumbers(target), (std::vector<std::string>{"M1", "M2", "M3"})) << bMirror;
		for (const _REBAR_SHAPE& s : shapes)
		{
			CDPoint mid = d.GetMidPointAtPolyLine(s.m_xyArrShape);
			if (bMirror)
				mid.x = -mid.x;
			EXPECT_TRUE(HasLineEndAt(target, mid)) << mid.x << " mirror " << bMirror;
		}
	}
}

// The cross-beam detail of the haunched deck: with A 150, T 50 and haunch
// heights of 100 the haunch base runs -200 to 200, its top -500 to 500 and
// the detail -1200 to 1200; the upper-face bar is marked only with its
// switch; a pavement of 0 draws a flat solid and no mortar note.
TEST(DrawDBFrontRebar, CrossBeamDetailGeometryMarksAndPavement)
{
	FrontBridge b(90.0, 100.0);
	CDararIzidurApp* pBridge = b.Bridge();
	pBridge->m_dSlab[7] = 50.0;  // the haunch base's reach past the flange
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetBxCrossBeamHasHunch();
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pBx->GetSection(), nullptr);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	pBx->GetSection()->GetCrossBeam()->m_uM = 150.0;
	CDrawDBFrontRebar drawer(b.dm);
	double m = 0.0, o = 0.0;
	drawer.GetHunchHeightsAtCrossBeam(pBx, m, o);
	ASSERT_NEAR(m, 100.0, 1e-6);
	ASSERT_NEAR(o, 100.0, 1e-6);

	CDavaro dom;
	drawer.DrawSangseCrossBeam(&dom);
	const CString sOutline = b.LayerOf(4);
	auto has = [&](CDPoint a, CDPoint e) {
		for (CObLine* l : LinesOnLayer(dom, sOutline))
			if (std::hypot(l->m_SttPoint.x - a.x, l->m_SttPoint.y - a.y) < 1e-6 &&
			    std::hypot(l->m_EndPoint.x - e.x, l->m_EndPoint.y - e.y) < 1e-6)
				return true;
		return false;
	};
	for (double s : {-1.0, 1.0})
	{
		EXPECT_TRUE(has(CDPoint(s * 150, 0), CDPoint(s * 200, 0))) << s;
		EXPECT_TRUE(has(CDPoint(s * 200, 0), CDPoint(s * 500, 100))) << s;
		EXPECT_TRUE(has(CDPoint(s * 500, 100), CDPoint(s * 1200, 100))) << s;
	}
	// Heights equal: single values, "300" on the haunch runs.
	EXPECT_TRUE(HasText(dom, CommaOf(300)));
	EXPECT_FALSE(HasText(dom, CommaOf(300) + "~" + CommaOf(300)));

	CRimvoData& d = *b.deck;
	for (const char* sz : {deck_names::kCrossBeamHunchBar, deck_names::kCrossBeamLowerBar,
	                       deck_names::kCrossBeamUpperBar})
		if (d.GetRebarByName(sz) == nullptr)
			AddFrontBar(d, sz, "C");
	for (int bSwitch : {0, 1})
	{
		d.m_bInstallC3 = bSwitch;
		CDavaro marks;
		drawer.DrawSangseCrossBeam(&marks);
		EXPECT_EQ(MarkNumbers(marks).size(), bSwitch ? 3u : 2u) << bSwitch;
	}

	const bool bMortar = HasText(dom, "모르터");
	EXPECT_EQ(bMortar, pBridge->GetThickPave() > 0.0);
	pBridge->m_dSlab[5] = 0.0;
	CDavaro flat;
	drawer.DrawSangseCrossBeam(&flat);
	EXPECT_FALSE(HasText(flat, "모르터"));
	const auto solids = ObjectsOf<CObSolid>(flat, ETT_SOLID);
	ASSERT_FALSE(solids.empty());
}

// The mark of the lower cross-beam bars leads to both corner bars of the
// haunch, at -D and +D (D = flange half-width 150 + haunch reach 50), to the
// tops of their dots; no leader ends beyond the haunch.
TEST(DrawDBFrontRebar, CrossBeamDetailLowerBarMarkLeadsToBothCornerBars)
{
	FrontBridge b(90.0, 100.0);
	CDararIzidurApp* pBridge = b.Bridge();
	pBridge->m_dSlab[7] = 50.0;
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetBxCrossBeamHasHunch();
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pBx->GetSection(), nullptr);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	pBx->GetSection()->GetCrossBeam()->m_uM = 150.0;
	CRimvoData& d = *b.deck;
	if (d.GetRebarByName(deck_names::kCrossBeamLowerBar) == nullptr)
		AddFrontBar(d, deck_names::kCrossBeamLowerBar, "C2");
	CDavaro dom;
	CDrawDBFrontRebar(b.dm).DrawSangseCrossBeam(&dom);
	const double y = d.m_dCoverDn + 22.5;
	auto leaderFrom = [&](double x) {
		for (CObLine* l : LinesOnLayer(dom, b.LayerOf(40)))
			if (std::hypot(l->m_SttPoint.x - x, l->m_SttPoint.y - y) < 1e-6)
				return true;
		return false;
	};
	EXPECT_TRUE(leaderFrom(-200.0));
	EXPECT_TRUE(leaderFrom(200.0));
	EXPECT_FALSE(leaderFrom(600.0));
}

// The names the cross-section, spacer and support-bar marks ask for on the
// sample bridge (square, its 60-degree variant and the haunched variant,
// with the spacer record filled before the schedule is made): every miss is
// one the data explains.
TEST(DrawDBFrontRebar, MarksMissOnlyThePredictedNames)
{
	// Name -> why the generation keeps no such bar on these decks.
	const std::map<std::string, const char*> predicted = {
	    {deck_names::kBeryukDanLower1, "the lower end-zone family is made only for a deck with an end taper"},
	    {deck_names::kShearBar, "made only when a support set holds bars; the mark then reads E2"},
	};
	for (int nKind = 0; nKind < 3; ++nKind)
	{
		FrontBridge b(nKind == 1 ? 60.0 : 90.0, nKind == 2 ? 100.0 : 0.0);
		b.deck->m_Spacer.SetDataDefault(1);
		b.deck->MakeRebarJewon();
		deck_lookup::CDeckNameMissLog log;
		CDrawDBFrontRebar drawer(b.dm);
		CDavaro dom;
		for (long nSection = SECTION_DAN; nSection <= SECTION_PIER; ++nSection)
			for (int bMirror : {0, 1})
			{
				drawer.DrawMarkMainRebar(&dom, nSection, 0, bMirror);
				drawer.DrawMarkBeryukRebar(&dom, nSection, bMirror);
				drawer.DrawMarkShearRebar(&dom, nSection, bMirror);
			}
		drawer.DrawSangseCrossBeam(&dom);
		CDrawSpacer(b.dm).MarkRebar(&dom);
		CDrawSupportRFBar(b.dm).MarkRebar(&dom, 0);
		for (const auto& [sName, nCount] : log.GetMissedNames())
			EXPECT_TRUE(predicted.count(sName)) << "deck " << nKind << " missed " << sName << " " << nCount;
		EXPECT_GT(MarkNumbers(dom).size(), 20u) << nKind;
	}
}

// Three girders whose cross beams carry stringers.  The girders' haunch
// outlines end at the neighbour's flange and hold no stringer haunch, so the
// general zone shows its distribution bars and no dot of a stringer haunch:
// none stands at the section origin raised by the cover.
TEST(DrawDBFrontRebar, StringerHaunchDotsOnlyWhereTheOutlineHasThem)
{
	velmo_test::DeckDrawBridge b = velmo_test::MakeStringerDeckDraw(2);
	CRimvoData& d = *b.pDeck;
	ASSERT_TRUE(d.IsBridgeHasStringer());
	ASSERT_EQ(b.pBridge->GetGirdersu(), 3);
	const BOOL bKeep = CQzBaseDrawStd::IsUseQzCadBlock();
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);  // dots as inserts, to list them
	CDrawDBFrontRebar drawer(b.pDM.get());
	auto dotsOf = [&](long nSection) {
		CDavaro dom;
		drawer.DrawBeryukRebar(&dom, nSection);
		std::vector<CDPoint> out;
		for (const CObInsert* p : velmo_test::DeckDrawInserts(dom))
			if (p->m_sBlockName == "CSBSEC1")
				out.push_back(CDPoint(p->m_Pos.x, p->m_Pos.y));
		return out;
	};
	auto barDots = [&](long nSection) {
		size_t n = 0;
		for (BOOL bUp : {TRUE, FALSE})
		{
			CDPointArray guide = d.GetXyArrGuideLineForMainRebar(nSection, bUp);
			n += d.MakePointRebarArr(&guide, d.GetCTCBeryukRebar(nSection, bUp), TRUE, bUp).GetSize();
		}
		return n;
	};
	const std::vector<CDPoint> gen = dotsOf(SECTION_CEN);
	const std::vector<CDPoint> pier = dotsOf(SECTION_PIER);
	const std::vector<CDPoint> end = dotsOf(SECTION_DAN);
	CQzBaseDrawStd::SetUseQzCadBlock(bKeep);
	EXPECT_EQ(end.size(), barDots(SECTION_DAN));
	EXPECT_EQ(gen.size(), barDots(SECTION_CEN));
	EXPECT_EQ(pier.size(), barDots(SECTION_PIER));
	for (const std::vector<CDPoint>* pDots : {&gen, &pier})
		for (const CDPoint& p : *pDots)
			EXPECT_FALSE(std::fabs(p.x) < 12.0 && std::fabs(p.y - (d.m_dCoverDn + 11.25)) < 1e-6)
			    << p.x << "," << p.y;
}

// Distribution-bar marks: each zone's mark leads to three bars, every second
// one from the zone's first; mirrored they lead to the negated points.  The
// spacer mark reads the spacer bar's mark, and a set count below 2 gives none.
TEST(DrawDBFrontRebar, DistributionAndSpacerMarks)
{
	FrontBridge b;
	CRimvoData& d = *b.deck;
	d.m_Spacer.SetDataDefault(1);
	d.MakeRebarJewon();
	CDrawDBFrontRebar drawer(b.dm);
	CDPointArray guide = d.GetXyArrGuideLineForMainRebar(SECTION_CEN, TRUE);
	const CDPointArray dots = d.MakePointRebarArr(&guide, d.GetCTCBeryukRebar(SECTION_CEN, TRUE), TRUE, TRUE);
	const long nL = d.GetsuBeryukAtCantilever(0, 0, TRUE);
	ASSERT_GT(dots.GetSize(), nL + 5);
	for (int bMirror : {0, 1})
	{
		CDavaro dom;
		drawer.DrawMarkBeryukRebar(&dom, SECTION_CEN, bMirror);
		ASSERT_FALSE(MarkNumbers(dom).empty());
		// The centre zone starts at bar nL: leaders from bars nL, nL + 2, nL + 4.
		for (long k : {nL, nL + 2, nL + 4})
		{
			CDPoint p = dots[k];
			if (bMirror)
				p.x = -p.x;
			EXPECT_TRUE(HasLineEndAt(dom, p)) << k << " mirror " << bMirror;
		}
		CDPoint q = dots[nL + 1];
		if (bMirror)
			q.x = -q.x;
		EXPECT_FALSE(HasLineEndAt(dom, q)) << "the bar between is not marked";
	}

	const CRebar* pSpacer = d.GetRebarByName(deck_names::kSpacerBar);
	ASSERT_NE(pSpacer, nullptr);
	d.m_Spacer.SetCntDistRebarSet(4);
	CDavaro marked;
	drawer.DrawMarkShearRebar(&marked, SECTION_CEN, 1);
	EXPECT_EQ(MarkNumbers(marked), std::vector<std::string>{std::string(pSpacer->m_sMark)});
	d.m_Spacer.SetCntDistRebarSet(1);
	CDavaro none;
	drawer.DrawMarkShearRebar(&none, SECTION_CEN, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
}
// A spacer mark over two spacers still ties one: its leaders carry the
// count tick where they cross it.
TEST(DrawDBFrontRebar, SpacerMarkOfTwoSpacersTicksOne)
{
	FrontBridge b;
	CRimvoData& d = *b.deck;
	d.m_Spacer.SetDataDefault(1);
	d.MakeRebarJewon();
	ASSERT_NE(d.GetRebarByName(deck_names::kSpacerBar), nullptr);
	CDrawDBFrontRebar drawer(b.dm);
	CDPointArray guide = d.GetXyArrGuideLineForMainRebar(SECTION_CEN, TRUE);
	const long nDots = static_cast<long>(
	    d.MakePointRebarArr(&guide, d.GetCTCBeryukRebar(SECTION_CEN, TRUE), TRUE, TRUE).GetSize());
	// A step of over a third of the bars: two spacers between the ends.
	d.m_Spacer.SetCntDistRebarSet(2 * (nDots * 5 / 12));
	CDavaro spacers;
	drawer.DrawMainRebarShear(&spacers, SECTION_CEN);
	const size_t nSpacers = ObjectsOf<CObLine>(spacers, ETT_LINE).size();
	ASSERT_EQ(nSpacers, 2u);
	CDavaro dom;
	drawer.DrawMarkShearRebar(&dom, SECTION_CEN, 0);
	const double tick = CConcSymbol::kCountTick * dom.GetScaleDim();
	long nTicks = 0;
	for (CObLine* l : ObjectsOf<CObLine>(dom, ETT_LINE))
		nTicks += std::fabs(l->GetLength() - tick) < 1e-6 ? 1 : 0;
	EXPECT_GE(nTicks, 1);
}

// Each distribution mark leads only to bars of its own zone: a cantilever
// zone of fewer than five bars is marked on the bars it holds, not on those
// of the centre zone that carry another mark.
TEST(DrawDBFrontRebar, DistributionMarksStayInTheirZones)
{
	FrontBridge b;
	CRimvoData& d = *b.deck;
	CDrawDBFrontRebar drawer(b.dm);
	CDPointArray guide = d.GetXyArrGuideLineForMainRebar(SECTION_CEN, TRUE);
	const CDPointArray dots = d.MakePointRebarArr(&guide, d.GetCTCBeryukRebar(SECTION_CEN, TRUE), TRUE, TRUE);
	// A left cantilever range just past the first bars, its bars of another
	// diameter than the centre's (row 4: the general zone's upper layer).
	d.m_dDistLC = 1.0;
	d.m_dDiaRebar[4][0] = d.m_dDiaRebar[4][2] == 16.0 ? 13.0 : 16.0;
	d.MakeRebarJewon();
	const long nL = d.GetsuBeryukAtCantilever(0, 0, TRUE);
	const long nC = d.GetsuBeryukAtCantilever(2, 0, TRUE);
	ASSERT_GE(nL, 1);
	ASSERT_LT(nL, 5);
	ASSERT_GT(nC, 5);
	// The generation names no cantilever strips: records by hand, in both
	// the one-cycle and the cycle form.
	for (const char* sName : {"배력일반부상면L1", "배력일반부상면L1-1Cycle"})
	{
		auto* p = new CRebar;
		p->m_sDescription = sName;
		p->m_sMark = "L9";
		p->m_dDia = 16.0;
		d.m_arrRebarJewon.Add(p);
	}
	auto zoneOf = [&](long i) { return i < nL ? 0 : (i < nL + nC ? 1 : 2); };
	CDavaro dom;
	drawer.DrawMarkBeryukRebar(&dom, SECTION_CEN, 0);
	// The leaders of one mark meet at its elbow: group them by that end.
	std::map<std::pair<long long, long long>, std::vector<long>> byElbow;
	for (CObLine* l : ObjectsOf<CObLine>(dom, ETT_LINE))
		for (INT_PTR i = 0; i < dots.GetSize(); ++i)
			if (std::hypot(l->m_SttPoint.x - dots[i].x, l->m_SttPoint.y - dots[i].y) < 1e-6)
				byElbow[{std::llround(l->m_EndPoint.x * 1000), std::llround(l->m_EndPoint.y * 1000)}].push_back(
				    static_cast<long>(i));
	ASSERT_FALSE(byElbow.empty());
	bool bLeft = false;
	for (const auto& [elbow, bars] : byElbow)
	{
		for (long i : bars)
			EXPECT_EQ(zoneOf(i), zoneOf(bars.front())) << "bar " << i << " with bar " << bars.front();
		bLeft = bLeft || zoneOf(bars.front()) == 0;
	}
	EXPECT_TRUE(bLeft);
}
}  // namespace front_rebar_test
