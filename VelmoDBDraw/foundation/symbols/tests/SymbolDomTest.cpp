#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"

#include "DelvoConfig/DelvoOptionStd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kSymScale = 10.0;

template <class T>
std::vector<T*> AllOfKind(const CDavaroBase& d, long nKind)
{
	std::vector<T*> out;
	for (CDrawObject* p : d.GetObjectList(nKind))
		out.push_back(static_cast<T*>(p));
	return out;
}

const CObText* FindSymbolText(const CDavaroBase& d, const CString& s)
{
	for (CObText* t : AllOfKind<CObText>(d, ETT_TEXT))
		if (t->m_sText == s)
			return t;
	return nullptr;
}

// A drawing at scale 10 and a symbol drawer on it with the program's element styles.
struct SymbolDrawerSheet
{
	SymbolDrawerSheet()
	{
		target.SetScaleDim(kSymScale);
		target.SetTextHeight(3.0);
		sym.reset(new CSymbolDom(&target, &opt, nullptr));
	}
	CDelvoOptionStd opt{1};
	CDavaro target;
	std::unique_ptr<CSymbolDom> sym;
};
}  // namespace

TEST(SymbolDomTitles, NoteTableCellsAndSizes)
{
	SymbolDrawerSheet s;
	s.sym->DrawSymbolNote1(1000.0, 2000.0);
	// Every thickness up to 32 falls in one band: 18 and 24 included.
	const char* const want[] = {"부재 THK.", "용접각장", "T ≤ 18", "6", "18 < T ≤ 24", "7", "24 < T ≤ 32", "8"};
	for (const char* t : want)
		EXPECT_NE(FindSymbolText(*s.sym, t), nullptr) << t;
	// The frame spans 80 S by 20 S from the base point.
	s.sym->SetCalcExtRect();
	const CDRect r = s.sym->GetExtRect();
	EXPECT_NEAR(r.right - r.left, 80 * kSymScale, 1e-6);
	EXPECT_NEAR(r.bottom - r.top, 20 * kSymScale, 1e-6);
	EXPECT_NEAR(r.left, 1000.0, 1e-6);
	// Column lines at 50 S; row lines every 5 S.
	int nAt50 = 0, nRows = 0;
	for (CObLine* l : AllOfKind<CObLine>(*s.sym, ETT_LINE))
	{
		if (std::abs(l->m_SttPoint.x - l->m_EndPoint.x) < 1e-9 && std::abs(l->m_SttPoint.x - (1000.0 + 50 * kSymScale)) < 1e-6)
			++nAt50;
		if (std::abs(l->m_SttPoint.y - l->m_EndPoint.y) < 1e-9)
			++nRows;
	}
	EXPECT_GE(nAt50, 1);
	EXPECT_EQ(nRows, 5);
}

TEST(SymbolDomTitles, TitleOnTableUnderlines)
{
	for (long n : {0L, 2L})
	{
		SymbolDrawerSheet s;
		s.sym->DrawTitleOnTable(0.0, 0.0, "평 면 도", 1, TRUE, n);
		const CObText* t = FindSymbolText(*s.sym, "평 면 도");
		ASSERT_NE(t, nullptr);
		const auto lines = AllOfKind<CObLine>(*s.sym, ETT_LINE);
		ASSERT_EQ(static_cast<long>(lines.size()), n);
		EXPECT_EQ(s.sym->GetObjectList(ETT_POINT).size(), 1u);
		for (long i = 0; i < n; ++i)
			EXPECT_NEAR(lines[i]->m_SttPoint.y, t->m_Pos.y - kSymScale - 0.5 * kSymScale * i, 1e-9);
		if (n == 2)
		{
			EXPECT_NEAR(lines[1]->m_SttPoint.y, t->m_Pos.y - 1.5 * kSymScale, 1e-9);
		}
	}
}

TEST(SymbolDomTitles, TitleExtCircleAndOval)
{
	SymbolDrawerSheet s;
	const double TH = s.sym->GetTextHeight(TRUE), R = 2 * TH;
	s.sym->DrawSymbolTitleExt(0.0, 0.0, 3, "상세", "", "A", "");
	const auto arcs = AllOfKind<CObArc>(*s.sym, ETT_ARC);
	ASSERT_EQ(arcs.size(), 1u);  // no oval
	const CString head = "3 - 상세";
	const double L = s.sym->GetTextWidth(head) + 2 * (5 * kSymScale + R);
	EXPECT_NEAR(arcs[0]->m_Center.x + R, L / 2, 1e-9);
	EXPECT_TRUE(arcs[0]->IsCircle());

	SymbolDrawerSheet wide;
	wide.sym->DrawSymbolTitleExt(0.0, 0.0, 3, "상세", "", "A", "아주 긴 글자");
	const auto open = AllOfKind<CObArc>(*wide.sym, ETT_ARC);
	ASSERT_EQ(open.size(), 1u);
	EXPECT_FALSE(open[0]->IsCircle());
	EXPECT_NEAR(open[0]->GetStartAngle(), 0.0, 1e-9);
	EXPECT_NEAR(open[0]->GetSweep(), 315.0, 1e-9);

	SymbolDrawerSheet oval;
	oval.sym->DrawSymbolTitleExt(0.0, 0.0, 3, "상세", "S-1", "A", "");
	EXPECT_EQ(AllOfKind<CObArc>(*oval.sym, ETT_ARC).size(), 2u);

	SymbolDrawerSheet none;
	CStringArray empty;
	none.sym->DrawSymbolTitleExt(0.0, 0.0, "단면", empty);
	EXPECT_TRUE(none.sym->GetObjectList(ETT_ARC).empty());
	const CObText* t = FindSymbolText(*none.sym, "단면");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, -kSymScale, 1e-9);
}

TEST(SymbolDomTitles, MarksOfOneLine)
{
	SymbolDrawerSheet s;
	s.sym->DrawSymbolDanMyunMark(0.0, 0.0, "A", 4, 0);
	EXPECT_EQ(s.sym->GetEttCount(), 0);
	s.sym->DrawSymbolDanMyunMark(0.0, 0.0, "A", 2, 0);
	EXPECT_NE(FindSymbolText(*s.sym, "\"A\""), nullptr);

	SymbolDrawerSheet shop;
	shop.sym->DrawSymbolShopMark(100.0, 50.0, "SHOP", 0.0, 0.0, 0, TRUE);
	const auto arcs = AllOfKind<CObArc>(*shop.sym, ETT_ARC);
	ASSERT_EQ(arcs.size(), 1u);
	const double rx = (shop.sym->GetTextWidth("SHOP") + 4 * kSymScale) / 2, ry = 1.25 * shop.sym->GetTextHeight(TRUE);
	const double major = std::max(rx, ry), minor = std::min(rx, ry);
	EXPECT_NEAR(arcs[0]->GetRadius(), major, 1e-9);
	EXPECT_NEAR(arcs[0]->GetRadius() * arcs[0]->m_dRatio, minor, 1e-9);
	EXPECT_NEAR(arcs[0]->m_Center.x, 100.0, 1e-9);

	// The thickness mark stays finite for an empty text.
	SymbolDrawerSheet thick;
	thick.sym->DrawSymbolThickMark(0.0, 0.0, "", 0);
	for (CObArc* a : AllOfKind<CObArc>(*thick.sym, ETT_ARC))
	{
		EXPECT_TRUE(std::isfinite(a->GetStartAngle()));
		EXPECT_TRUE(std::isfinite(a->m_Center.y));
		EXPECT_NEAR(a->GetSweep(), 2 * std::asin(1.0 / 3.0) * 57.29577951308232, 1e-9);
	}
	EXPECT_EQ(thick.sym->GetObjectList(ETT_ARC).size(), 2u);
}

TEST(SymbolDomTitles, BoltBoxLeavesAlignmentCentred)
{
	SymbolDrawerSheet s;
	s.sym->SetTextAlignHorz(0);
	s.sym->DrawSymbolBoltBox(0.0, 0.0, "M22", "F10T");
	EXPECT_EQ(s.sym->GetTextAlignHorz(), 6);
	EXPECT_EQ(s.sym->GetObjectList(ETT_TEXT).size(), 2u);
}

TEST(SymbolDomMarkers, BlockNamesOfHexagonsDiamondsAndMarks)
{
	SymbolDrawerSheet s;
	s.sym->DrawSymbolHexagonStr(CDPoint(0, 0), CDPoint(1, 0), "1", TRUE);
	s.sym->DrawSymbolHexagonStr(CDPoint(100, 0), CDPoint(1, 0), "2", TRUE);
	s.sym->DrawSymbolDiamondMark(CDPoint(200, 0), CDPoint(1, 0), "3", TRUE);
	s.sym->DrawSymbolDiamondMark(CDPoint(300, 0), CDPoint(1, 0), "4", TRUE);
	for (const char* n : {"SYMBOL_HEXAGON0", "SYMBOL_HEXAGON1", "SYMBOL_DIAMOND", "SYMBOL_HEXAGON2"})
		EXPECT_TRUE(s.sym->IsExistBlock(n)) << n;
	EXPECT_EQ(s.sym->GetBlockArray().size(), 4u);
	s.sym->DrawSymbolGirderMark(nullptr, 0.0, 0.0, "G1", 0.0, TRUE, 1);
	EXPECT_TRUE(s.sym->IsExistBlock("SYMBLOCK_G1_ 1"));
	// A second SP mark of the same text at another angle gets a name of its own.
	s.sym->DrawSymbolSPMark(0.0, 0.0, 100.0, "SP1", 0.0, TRUE, 0, 0);
	s.sym->DrawSymbolSPMark(50.0, 0.0, 100.0, "SP1", 0.5, TRUE, 0, 0);
	s.sym->DrawSymbolSPMark(90.0, 0.0, 100.0, "SP1", 0.0, TRUE, 0, 0);
	EXPECT_TRUE(s.sym->IsExistBlock("SYMBLOCK_SP1"));
	EXPECT_TRUE(s.sym->IsExistBlock("SYMBLOCK_SP1_1"));
	EXPECT_FALSE(s.sym->IsExistBlock("SYMBLOCK_SP1_2"));
	long nFirst = 0, nSecond = 0;
	for (CObInsert* i : AllOfKind<CObInsert>(*s.sym, ETT_INSERT))
	{
		nFirst += i->m_sBlockName == "SYMBLOCK_SP1";
		nSecond += i->m_sBlockName == "SYMBLOCK_SP1_1";
	}
	EXPECT_EQ(nFirst, 2);
	EXPECT_EQ(nSecond, 1);
}

TEST(SymbolDomMarkers, TextCircleFitFactors)
{
	EXPECT_EQ(CSymbolDomBase::GetTextCircleFitFactor("12"), 1.0);
	EXPECT_EQ(CSymbolDomBase::GetTextCircleFitFactor("가1"), 0.8);
	EXPECT_EQ(CSymbolDomBase::GetTextCircleFitFactor("가나"), 0.65);
	EXPECT_EQ(CSymbolDomBase::GetTextCircleFitFactor("가나다"), 0.55);
	SymbolDrawerSheet s;
	s.sym->SymbolTextCircle(CDPoint(0, 0), "가나", TRUE);
	const CObText* t = FindSymbolText(*s.sym, "가나");
	ASSERT_NE(t, nullptr);
	EXPECT_DOUBLE_EQ(t->m_Style.m_dWidthFactor, 0.65);
}

// The leader of a text circle leaves the circle on the side that faces its
// end point, below the drawing's origin as above it: a leader that left
// from the far side would run back through the circle and its text.
TEST(SymbolDomMarkers, TextCircleLeaderLeavesTowardsItsEnd)
{
	struct Case
	{
		double y, yEnd;
	};
	const double R = 50.0;
	for (const Case& c : {Case{100, 300}, Case{100, -50}, Case{-100, -300}, Case{-100, 50}, Case{-100, -60}})
	{
		SymbolDrawerSheet s;
		s.sym->SymbolTextCircleWithLine(CDPoint(200, c.y), "1", CDPoint(400, c.yEnd), R, 30.0);
		const auto lines = AllOfKind<CObLine>(*s.sym, ETT_LINE);
		ASSERT_EQ(lines.size(), 1u) << c.y << " " << c.yEnd;
		const double yStart = c.yEnd >= c.y ? c.y + R : c.y - R;
		EXPECT_NEAR(lines[0]->m_SttPoint.x, 200.0, 1e-9) << c.y << " " << c.yEnd;
		EXPECT_NEAR(lines[0]->m_SttPoint.y, yStart, 1e-9) << c.y << " " << c.yEnd;
		EXPECT_NEAR(lines[0]->m_EndPoint.y, c.yEnd, 1e-9) << c.y << " " << c.yEnd;
	}
}

TEST(SymbolDomMarkers, StationFlagLengthAndDirectionArrowTip)
{
	// Length exactly 1: the wider text's width; 1.5 as given.
	for (double L : {1.0, 1.5})
	{
		SymbolDrawerSheet s;
		s.sym->DrawSymbolStationFlag(CDPoint(0, 0), "STA. 1K500", "EL. 10", 100.0, L, CDPoint(1, 0));
		const auto lines = AllOfKind<CObLine>(*s.sym, ETT_LINE);
		ASSERT_EQ(lines.size(), 2u);
		const double want = L == 1.0 ? std::max(s.sym->GetTextWidth("STA. 1K500", 3), s.sym->GetTextWidth("EL. 10", 3)) : 1.5;
		EXPECT_NEAR(lines[0]->GetLength(), want, 1e-9);
	}
	for (int bLeft : {0, 1})
	{
		SymbolDrawerSheet s;
		s.sym->DrawSymbolDirectionArrow(CDPoint(500, 200), "BP", bLeft);
		s.sym->SetCalcExtRect();
		const CDRect r = s.sym->GetExtRect();
		// The tip is the extreme point on the head's side, at the point's height.
		EXPECT_NEAR(bLeft ? r.left : r.right, 500.0, 1e-9);
		bool tip = false;
		for (CObSolid* p : AllOfKind<CObSolid>(*s.sym, ETT_SOLID))
			for (int i = 0; i < 4; ++i)
				tip = tip || (std::abs(p->m_P[i].x - 500.0) < 1e-9 && std::abs(p->m_P[i].y - 200.0) < 1e-9);
		EXPECT_TRUE(tip) << bLeft;
	}
}

// Both texts of a flag stand on it, from its knee to its end, on a flag
// that leans forward and on one that leans back: none runs past the end or
// back over the pole.
// The hexagon mark holds its text whatever the drawer's alignment, also
// when a viewer draws every character as wide as the text is high.
TEST(SymbolDomMarkers, HexagonHoldsItsText)
{
	for (long nAlign : {0L, 2L, 6L})
		for (const char* szText : {"M.L1", "1", "SP12"})
		{
			SymbolDrawerSheet s;
			s.sym->SetTextAlignHorz(nAlign);
			s.sym->DrawSymbolHexagonStr(CDPoint(1000, 500), CDPoint(1, 0), szText, FALSE);
			const auto texts = AllOfKind<CObText>(*s.sym, ETT_TEXT);
			ASSERT_EQ(texts.size(), 1u);
			const CObText* t = texts[0];
			// The outline as a convex polygon: the six corners of its lines.
			std::vector<CDPoint> corners;
			for (const CObLine* l : AllOfKind<CObLine>(*s.sym, ETT_LINE))
				for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
					corners.push_back(CDPoint(v.x - 1000, v.y - 500));
			auto inside = [&](const CDPoint& c) {
				// Inside the flat edges and the four slanted ones.
				double xFlat = 0, xPoint = 0, yTop = 0;
				for (const CDPoint& k : corners)
				{
					xPoint = std::max(xPoint, std::fabs(k.x));
					yTop = std::max(yTop, std::fabs(k.y));
					if (std::fabs(k.y) > 1e-9)
						xFlat = std::max(xFlat, std::fabs(k.x));
				}
				const double ax = std::fabs(c.x), ay = std::fabs(c.y);
				return ay <= yTop && ax <= xPoint - (xPoint - xFlat) * ay / yTop;
			};
			CDPoint box[4];
			t->GetBox(box);
			const double xMid = (box[0].x + box[2].x) / 2 - 1000;
			const double wFull = t->m_Style.m_dHeight * t->m_sText.GetLength();
			for (const CDPoint& c : box)
			{
				EXPECT_TRUE(inside(CDPoint(c.x - 1000, c.y - 500))) << nAlign << " " << szText;
				const double xFull = xMid + (c.x - 1000 > xMid ? wFull / 2 : -wFull / 2);
				EXPECT_TRUE(inside(CDPoint(xFull, c.y - 500))) << nAlign << " " << szText << " (full-width font)";
			}
		}
}

TEST(SymbolDomMarkers, StationFlagTextsStandOnTheirFlag)
{
	for (double L : {1.0, -1.0})
	{
		SymbolDrawerSheet s;
		s.sym->DrawSymbolStationFlag(CDPoint(0, 0), "A1", "STA. 0K+210.751", 100.0, L, CDPoint(1, 0));
		const auto lines = AllOfKind<CObLine>(*s.sym, ETT_LINE);
		ASSERT_EQ(lines.size(), 2u);
		// The flag: the line that leans; from the knee (on the pole) outwards.
		const CObLine* f = std::abs(lines[0]->m_SttPoint.x - lines[0]->m_EndPoint.x) > 1e-9 ? lines[0] : lines[1];
		const CVector d = f->m_EndPoint - f->m_SttPoint;
		const double len = f->GetLength();
		for (const CObText* t : AllOfKind<CObText>(*s.sym, ETT_TEXT))
		{
			CDPoint box[4];
			t->GetBox(box);
			for (const CDPoint& c : box)
			{
				const double along = ((c.x - f->m_SttPoint.x) * d.x + (c.y - f->m_SttPoint.y) * d.y) / len;
				EXPECT_GE(along, -1e-6 * len) << L << " " << (LPCTSTR)t->m_sText;
				EXPECT_LE(along, len * (1 + 1e-6)) << L << " " << (LPCTSTR)t->m_sText;
			}
		}
	}
}

TEST(SymbolDomMarkers, SectionArrowsOfBothDrawers)
{
	CDelvoOptionStd opt(1);
	CDavaro target;
	target.SetScaleDim(kSymScale);
	CSymbolDom none(&target, &opt, nullptr);
	none.DrawSymbolSectionGisiArrow(CDPoint(0, 0), 1000.0, "A", "A", 0.0, kSymScale, 0, 0);
	EXPECT_EQ(none.GetEttCount(), 0);
	CSymbolDom both(&target, &opt, nullptr);
	both.DrawSymbolSectionGisiArrow(CDPoint(0, 0), 1000.0, "A", "B", 0.0, kSymScale, 1, 1);
	EXPECT_EQ(both.GetObjectList(ETT_SOLID).size(), 2u);
	EXPECT_NE(FindSymbolText(both, "A"), nullptr);
	EXPECT_NEAR(FindSymbolText(both, "B")->m_Pos.x, 500.0 + 10 * kSymScale, 1e-9);
	CSymbolDom left(&target, &opt, nullptr);
	left.DrawSymbolSectionGisiArrow(CDPoint(0, 0), 1000.0, "A", "B", 0.0, kSymScale, 1, 0);
	EXPECT_EQ(left.GetObjectList(ETT_SOLID).size(), 1u);
	EXPECT_EQ(FindSymbolText(left, "B"), nullptr);
	// An upright cut: the letters are turned back by the cut's angle; the drawer's text angle stays.
	CSymbolDom upright(&target, &opt, nullptr);
	upright.DrawSymbolSectionGisiArrow(CDPoint(0, 0), 1000.0, "A", "B", 90.0, kSymScale, 1, 1);
	EXPECT_NEAR(FindSymbolText(upright, "A")->m_Style.m_dAngle, 0.0, 1e-9);
	EXPECT_EQ(upright.GetTextAngle(), 0.0);
	CSymbolDom slanted(&target, &opt, nullptr);
	slanted.DrawSymbolSectionGisiArrow(CDPoint(0, 0), 1000.0, "A", "B", 30.0, kSymScale, 1, 1);
	EXPECT_NEAR(FindSymbolText(slanted, "A")->m_Style.m_dAngle, 30.0, 1e-9);
}

TEST(SymbolDomMarkers, SectionArrowSegmentsOnBothSides)
{
	// Each arrow: out H, up H, then the head traced +b, (-b, a), (-b, -a), +b
	// from the top of its stem, on the left side as on the right.
	CDelvoOptionStd opt(1);
	CDavaro target;
	CSymbolDom sym(&target, &opt, nullptr);
	const double s = 2.0, H = 10 * s, b = 3 * s, a = 5 * s;
	sym.DrawSymbolSectionGisiArrow(CDPoint(0, 0), 100.0, "A", "A", 0.0, s, 1, 1);
	const auto lines = AllOfKind<CObLine>(sym, ETT_LINE);
	ASSERT_EQ(lines.size(), 12u);
	for (int side = 0; side < 2; ++side)
	{
		const double x0 = side == 0 ? -50.0 : 50.0, xe = side == 0 ? x0 - H : x0 + H;
		const CDPoint want[6][2] = {{{x0, 0}, {xe, 0}},         {{xe, 0}, {xe, H}},
		                            {{xe, H}, {xe + b, H}},     {{xe + b, H}, {xe, H + a}},
		                            {{xe, H + a}, {xe - b, H}}, {{xe - b, H}, {xe, H}}};
		for (int i = 0; i < 6; ++i)
		{
			const CObLine* l = lines[6 * side + i];
			EXPECT_NEAR(l->m_SttPoint.x, want[i][0].x, 1e-9) << side << " " << i;
			EXPECT_NEAR(l->m_SttPoint.y, want[i][0].y, 1e-9) << side << " " << i;
			EXPECT_NEAR(l->m_EndPoint.x, want[i][1].x, 1e-9) << side << " " << i;
			EXPECT_NEAR(l->m_EndPoint.y, want[i][1].y, 1e-9) << side << " " << i;
		}
	}
}

TEST(SymbolDomMarkers, DrawerWithoutOptionsKeepsItsStyle)
{
	CSymbolDom sym;
	sym.SetLayer("MINE");
	sym.DrawSymbolCLMark(0.0, 0.0, 1, 0);
	sym.DrawSymbolNote1(0.0, 0.0);
	for (CDrawObject* p : sym.GetObjectList(-1))
		EXPECT_EQ(p->m_sLayer, CString("MINE"));
	EXPECT_GT(sym.GetEttCount(), 0);
	// Assignment hands the options over.
	CDelvoOptionStd opt(1);
	CDavaro target;
	sym = CSymbolDom(&target, &opt, nullptr);
	EXPECT_EQ(sym.GetSymbolOption(), &opt);
}

TEST(SymbolDomBubbles, CircleMarkOpensForALongText)
{
	SymbolDrawerSheet probe;
	const double R0 = 6 * kSymScale;
	// Find texts of width at least 2 R0 and just under it.
	CString wide = "W", narrow;
	while (probe.sym->GetTextWidth(wide) < 2 * R0)
	{
		narrow = wide;
		wide += "W";
	}
	for (const CString& t : {wide, narrow})
	{
		SymbolDrawerSheet s;
		s.sym->DrawSymbolCircleMark(0.0, 0.0, 100.0, t, "B", "", 1, 0, 0.0);
		bool open = false, full = false;
		for (CObArc* a : AllOfKind<CObArc>(*s.sym, ETT_ARC))
			if (std::abs(a->GetRadius() - R0) < 1e-9)
			{
				open = open || (!a->IsCircle() && std::abs(a->GetSweep() - 300.0) < 1e-9);
				full = full || a->IsCircle();
			}
		EXPECT_EQ(open, t == wide) << t;
		EXPECT_EQ(full, t != wide) << t;
	}
}

TEST(SymbolDomBubbles, DetailMarkBubbleLeftDown)
{
	SymbolDrawerSheet s;
	const double r = 200.0, x = 1000.0, y = 500.0;
	s.sym->DrawSymbolDetailMark(x, y, r, "A", "S-1", "DETAIL", 0, 1, 0.0);
	const double w1 = s.sym->GetTextWidth("A") + 2 * kSymScale + 4.2 * kSymScale, u = r * std::cos(M_PI / 4);
	bool found = false;
	for (CObArc* a : AllOfKind<CObArc>(*s.sym, ETT_ARC))
		if (std::abs(a->GetRadius() - 4.2 * kSymScale) < 1e-9)
		{
			EXPECT_NEAR(a->m_Center.x, x - (u + w1 / 2), 1e-9);
			EXPECT_NEAR(a->m_Center.y, y - r, 1e-9);
			found = true;
		}
	EXPECT_TRUE(found);
}

TEST(SymbolDomBubbles, GiSiLineWithoutKinkAndShoeMarks)
{
	SymbolDrawerSheet s;
	s.sym->DrawSymbolGiSiLine(0.0, 0.0, 300.0, 0, 1, 10.0, 0.0, "NOTE");
	const auto lines = AllOfKind<CObLine>(*s.sym, ETT_LINE);
	ASSERT_GE(lines.size(), 2u);
	// The leg rises 10 S at 60 degrees to the right, then the shelf runs back.
	const double h = 10 * kSymScale, v = h / std::tan(M_PI / 3);
	const CObLine* leg = lines[lines.size() - 2];
	const CObLine* shelf = lines.back();
	EXPECT_NEAR(leg->m_EndPoint.x, v, 1e-9);
	EXPECT_NEAR(leg->m_EndPoint.y, h, 1e-9);
	EXPECT_NEAR(shelf->m_EndPoint.x, v - 300.0, 1e-9);
	EXPECT_NEAR(s.sym->GetCurPoint().x, v - 300.0, 1e-9);
	EXPECT_NE(FindSymbolText(*s.sym, "NOTE"), nullptr);
	// One leg, the shelf and one arrow whose head lies along the leg.
	EXPECT_EQ(lines.size(), 2u);
	const auto heads = AllOfKind<CObSolid>(*s.sym, ETT_SOLID);
	ASSERT_EQ(heads.size(), 1u);
	EXPECT_NEAR(heads[0]->m_P[0].x, 0.0, 1e-9);
	EXPECT_GT(heads[0]->m_P[1].x, 0.0);
	EXPECT_GT(heads[0]->m_P[1].y, 0.0);

	// A negative kink: the kink leg falls, the arrow is turned with it.
	SymbolDrawerSheet kink;
	kink.sym->DrawSymbolGiSiLine(0.0, 0.0, 300.0, 0, 1, 10.0, -2.0, "NOTE");
	const auto kinkLines = AllOfKind<CObLine>(*kink.sym, ETT_LINE);
	ASSERT_EQ(kinkLines.size(), 3u);
	EXPECT_NEAR(kinkLines[0]->m_EndPoint.y, -2 * kSymScale, 1e-9);
	EXPECT_NEAR(kinkLines[0]->m_EndPoint.x, 2 * kSymScale / std::tan(M_PI / 3), 1e-9);
	const auto kinkHead = AllOfKind<CObSolid>(*kink.sym, ETT_SOLID);
	ASSERT_EQ(kinkHead.size(), 1u);
	EXPECT_LT(kinkHead[0]->m_P[1].y, 0.0);

	SymbolDrawerSheet fixed;
	fixed.sym->DrawSymbolShoeMarkPlanGen(0.0, 0.0, 0, 0.0);
	const auto dots = AllOfKind<CObArc>(*fixed.sym, ETT_ARC);
	ASSERT_EQ(dots.size(), 1u);
	EXPECT_NEAR(dots[0]->GetRadius(), 3.9 * kSymScale, 1e-9);
	EXPECT_TRUE(dots[0]->m_bFill);
	SymbolDrawerSheet both;
	both.sym->DrawSymbolShoeMarkPlanGen(0.0, 0.0, 3, 0.0);
	EXPECT_EQ(both.sym->GetObjectList(ETT_ARC).size(), 1u);
	EXPECT_EQ(both.sym->GetObjectList(ETT_LINE).size(), 2u);
	EXPECT_EQ(both.sym->GetObjectList(ETT_SOLID).size(), 4u);
	SymbolDrawerSheet none;
	none.sym->DrawSymbolShoeMarkPlanGen(0.0, 0.0, 5, 0.0);
	EXPECT_EQ(none.sym->GetEttCount(), 0);
}

TEST(SymbolDomBubbles, SettingsOfTheDrawerStayPut)
{
	SymbolDrawerSheet s;
	s.sym->SetLayer("KEEP");
	s.sym->SetTextAlignHorz(2);
	s.sym->SetTextHeight(4.0);
	s.sym->DrawSymbolCircleMark(0.0, 0.0, 100.0, "A", "B", "C", 1, 1, 0.3);
	s.sym->DrawSymbolSection1(0.0, 0.0, "A", "B", 0.5, 1, 0, 10.0, 0.0);
	s.sym->DrawSymbolSectionMark(0.0, 0.0, "A", 1, 30.0, 0.0);
	s.sym->DrawSymbolLinePointMark(CDPoint(0, 0), CDPoint(0, 0), "T", "O", "L", "R");
	s.sym->DrawSymbolPropName(0.0, 0.0, "PROP", 30.0);
	s.sym->DrawSymbolVentPlan(CDPoint(0, 0), CDPoint(0, 1), 1, 1);
	s.sym->DrawSymbolCuttingMark(CDPoint(0, 0), 50.0, 0.2);
	s.sym->DrawSymbolJijumMark(0.0, 0.0, "A1", 0.0, 0);
	EXPECT_EQ(s.sym->GetsLayer(), CString("KEEP"));
	EXPECT_EQ(s.sym->GetTextAlignHorz(), 2);
	EXPECT_EQ(s.sym->GetTextHeight(FALSE), 4.0);
	EXPECT_EQ(s.sym->GetScaleDim(), kSymScale);
	EXPECT_EQ(s.sym->GetObjectList(ETT_HATCH).size(), 3u);
}

TEST(SymbolDomBubbles, SectionTextsAndLineEndMark)
{
	// Text mode 0: only the left-hand mark turns its texts upside down.
	for (int bRight : {0, 1})
	{
		SymbolDrawerSheet s;
		s.sym->DrawSymbolSection1(0.0, 0.0, "A", "S1", M_PI / 2, bRight, 0, 10.0, 0.0);
		const CObText* t = FindSymbolText(*s.sym, "A");
		ASSERT_NE(t, nullptr);
		EXPECT_NEAR(std::fmod(t->m_Style.m_dAngle + 360.0, 360.0), bRight ? 0.0 : 180.0, 1e-9) << bRight;
		EXPECT_EQ(s.sym->GetObjectList(ETT_HATCH).size(), 1u);
	}
	// p1 equal to p2: the oval stands unturned at p2 and the tag beside p2.
	SymbolDrawerSheet m;
	m.sym->DrawSymbolLinePointMark(CDPoint(300, 200), CDPoint(300, 200), "T1", "OV", "L", "R");
	const auto ovals = AllOfKind<CObArc>(*m.sym, ETT_ARC);
	ASSERT_EQ(ovals.size(), 1u);
	EXPECT_NEAR(ovals[0]->m_Center.x, 300.0, 1e-9);
	EXPECT_NEAR(ovals[0]->m_Center.y, 200.0, 1e-9);
	const CObText* tag = FindSymbolText(*m.sym, "T1");
	ASSERT_NE(tag, nullptr);
	// (S, S) from p2, turned by the fixed 15 degrees of the tag.
	const double c = std::cos(M_PI / 12), sn = std::sin(M_PI / 12);
	EXPECT_NEAR(tag->m_Pos.x, 300.0 + kSymScale * (c - sn), 1e-9);
	EXPECT_NEAR(tag->m_Pos.y, 200.0 + kSymScale * (sn + c), 1e-9);
}
