/*
 * Draws, dimensions and marks the reinforcement of one guard fence, chosen by its index in the
 * bridge. GetGuardRebar turns that index into the bar object, which supplies the geometry, and a
 * null from it means there is nothing to mark. Plain drawing and dimensioning pass an element id
 * and a CGuardFenceRebar method through DrawRebarPart. Marks are placed here instead, from the bar
 * positions of the arrangement type that GetTypePlacingRebar reports. Methods that build output
 * themselves collect it in a child drawing and merge that into the caller's as the last step.
 */
#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"

#include "VelmoDBDraw/deckrebar/DeckPartDraw.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <iterator>
#include <vector>

namespace guard_fence_draw
{
// Element ids for SetEnv and DrawRebarPart. Distribution bars share the id of the main bars, and
// marks share that of the dimensions.
constexpr long kGuardElemMain = 10;
constexpr long kGuardElemShear = 11;
constexpr long kGuardElemDim = 40;
constexpr long kGuardElemGround = 42;
constexpr double kGuardGroundLTScale = 50.0;
constexpr double kGuardDistSymbolScale = 22.5;
// Values of MainMark::nForm, which choose the ConcSymbol call in MarkMainByTable; a value other
// than kGuardFormUpper is drawn as a side mark.
constexpr int kGuardFormSide = 0;
constexpr int kGuardFormUpper = 1;

CDPoint GuardMidPoint(const CDPoint& a, const CDPoint& b)
{
	return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// The distribution bars of the arrangement types that lay them in a front
// and a back row (1, 2, 5, 6, 7); false for another type.
bool GuardDistRows(const CGuardFenceRebar& rebar, CDPointArray& front, CDPointArray& back)
{
	// Types 3 and 4 end in the default and leave both arrays as they came. Type 4 keeps its bars
	// in a list of arrays, so callers handle it before coming here.
	switch (rebar.GetTypePlacingRebar())
	{
	case 1: rebar.GetPosDistRebarType1(front, back); return true;
	case 2: rebar.GetPosDistRebarType2(front, back); return true;
	case 5: rebar.GetPosDistRebarType5(front, back); return true;
	case 6: rebar.GetPosDistRebarType6(front, back); return true;
	case 7: rebar.GetPosDistRebarType7(front, back); return true;
	default: return false;
	}
}
}  // namespace guard_fence_draw

using namespace guard_fence_draw;

CDrawGuardFenceRebar::CDrawGuardFenceRebar(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

CDrawGuardFenceRebar::~CDrawGuardFenceRebar() = default;

CGuardFenceRebar* CDrawGuardFenceRebar::GetGuardRebar(long nGuard) const
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	// A missing manager or bridge, an index out of range and an empty guard slot all answer null,
	// so callers need just one test.
	if (pDB == nullptr || nGuard < 0 || nGuard >= pDB->GetGuardFencesu())
		return nullptr;
	CCentSeparation* pGuard = pDB->GetGuardFence(nGuard);
	return pGuard ? pGuard->GetRebar() : nullptr;
}

void CDrawGuardFenceRebar::SetEnv(CDavaro* pDom, long nElement) const
{
	deck_part_draw::SetElement(m_pDataManage, pDom, nElement);
}

// Reads pRebar without a test, so callers check it first. Guards count from 0 in the code but from
// 1 in the text: nGuard 0 is written as 1.
CString CDrawGuardFenceRebar::GetMarkText(CGuardFenceRebar* pRebar, long nGuard, long nBar) const
{
	CString s;
	// The casts matter because Format's variadic arguments are not converted to fit the format: it
	// must take a string and two ints in this order.
	s.Format(deck_names::kFmtGuardMark, static_cast<const char*>(pRebar->GetTextMark()), static_cast<int>(nGuard + 1),
	         static_cast<int>(nBar));
	return s;
}

void CDrawGuardFenceRebar::DrawRebar(CDavaro* pDom, long nGuard)
{
	// DrawDistRebar is overloaded; the list's element type picks the version that takes a guard
	// index.
	DrawInOneChild(pDom, nGuard,
	               {&CDrawGuardFenceRebar::DrawMainRebar, &CDrawGuardFenceRebar::DrawDistRebar,
	                &CDrawGuardFenceRebar::DrawShearRebar});
}

void CDrawGuardFenceRebar::DrawMainRebar(CDavaro* pDom, long nGuard)
{
	DrawRebarPart(pDom, nGuard, kGuardElemMain, &CGuardFenceRebar::DrawMainRebar);
}

void CDrawGuardFenceRebar::DrawDistRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemMain);
	CDPointArray front, back;
	// Type 4 may hold any number of rows, each drawn on its own; the other types have at most a
	// front and a back one.
	if (pRebar->GetTypePlacingRebar() == 4)
		for (const CDPointArray& list : pRebar->GetPosDistRebarType4())
			DrawDistRebar(&child, list);
	else
		GuardDistRows(*pRebar, front, back);
	// The result of GuardDistRows can be ignored above, because a type without rows leaves both
	// arrays empty and nothing is inserted.
	if (front.GetSize() > 0)
		DrawDistRebar(&child, front);
	if (back.GetSize() > 0)
		DrawDistRebar(&child, back);
	*pDom << child;
}

// Puts one section block at each point. It sets no element of its own, so the caller applies one
// to pDom beforehand.
void CDrawGuardFenceRebar::DrawDistRebar(CDavaro* pDom, CDPointArray arrPos)
{
	if (pDom == nullptr)
		return;
	CDavaro child(pDom);
	for (long i = 0; i < arrPos.GetSize(); ++i)
		CQzBaseDrawStd::InsertQzCadBlock(&child, "CSBSEC1", arrPos[i], kGuardDistSymbolScale, 0.0, 0);
	*pDom << child;
	arrPos.RemoveAll();
}

void CDrawGuardFenceRebar::DrawShearRebar(CDavaro* pDom, long nGuard)
{
	DrawRebarPart(pDom, nGuard, kGuardElemShear, &CGuardFenceRebar::DrawShearRebar);
}

void CDrawGuardFenceRebar::DimRebar(CDavaro* pDom, long nGuard)
{
	// Runs DimConc alone. Unlike DrawRebar and MarkRebar it does not gather the parts, so main,
	// distribution and shear dimensions need their own calls.
	DrawRebarPart(pDom, nGuard, kGuardElemDim, &CGuardFenceRebar::DimConc);
}

void CDrawGuardFenceRebar::DimMainRebar(CDavaro* pDom, long nGuard)
{
	DrawRebarPart(pDom, nGuard, kGuardElemDim, &CGuardFenceRebar::DimMainRebar);
}

void CDrawGuardFenceRebar::DimDistRebar(CDavaro* pDom, long nGuard)
{
	DrawRebarPart(pDom, nGuard, kGuardElemDim, &CGuardFenceRebar::DimDistBar);
}

void CDrawGuardFenceRebar::DimShearRebar(CDavaro* pDom, long nGuard)
{
	DrawRebarPart(pDom, nGuard, kGuardElemDim, &CGuardFenceRebar::DimShearRebar);
}

void CDrawGuardFenceRebar::DrawGroundLine(CDavaro* pDom, long nGuard)
{
	// Tested here as well because the line type scale goes straight onto pDom; without a guard
	// pDom must stay unchanged.
	if (pDom == nullptr || GetGuardRebar(nGuard) == nullptr)
		return;
	pDom->SetLTScale(kGuardGroundLTScale);
	DrawRebarPart(pDom, nGuard, kGuardElemGround, &CGuardFenceRebar::DrawGoundLine);
}

void CDrawGuardFenceRebar::DrawRebarPart(CDavaro* pDom, long nGuard, long nElement,
                                         void (CGuardFenceRebar::*pDraw)(CDavaro*) const)
{
	// Looks the guard up in one place, so the short methods above only name an element id and a
	// const method of CGuardFenceRebar.
	deck_part_draw::DrawPart(m_pDataManage, pDom, GetGuardRebar(nGuard), nElement, pDraw);
}

void CDrawGuardFenceRebar::DrawInOneChild(CDavaro* pDom, long nGuard,
                                          std::initializer_list<void (CDrawGuardFenceRebar::*)(CDavaro*, long)> parts)
{
	if (pDom == nullptr || GetGuardRebar(nGuard) == nullptr)
		return;
	CDavaro child(pDom);
	// Each part receives child as its pDom and merges into it, so pDom gets a single merged
	// drawing. The order of the list is the drawing order.
	for (auto part : parts)
		(this->*part)(&child, nGuard);
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkRebar(CDavaro* pDom, long nGuard)
{
	DrawInOneChild(pDom, nGuard,
	               {&CDrawGuardFenceRebar::MarkMainRebar, &CDrawGuardFenceRebar::MarkDistRebar,
	                &CDrawGuardFenceRebar::MarkShearRebar});
}

void CDrawGuardFenceRebar::MarkMainRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	switch (pRebar->GetTypePlacingRebar())
	{
	case 1: MarkMainRebarType1(pDom, nGuard); break;
	case 2: MarkMainRebarType2(pDom, nGuard); break;
	case 3: MarkMainRebarType3(pDom, nGuard); break;
	case 4: MarkMainRebarType4(pDom, nGuard); break;
	case 5: MarkMainRebarType5(pDom, nGuard); break;
	case 6: MarkMainRebarType6(pDom, nGuard); break;
	case 7: MarkMainRebarType7(pDom, nGuard); break;
	default: break;
	}
}

// Places one mark per table row, halfway between the vertices i and j of poly. Vertices (0, 200)
// and (0, 1000) put it at (0, 600).
void CDrawGuardFenceRebar::MarkMainByTable(CDavaro* pDom, long nGuard, const CDPointArray& poly, const MainMark* pMarks,
                                           long nMarks)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	CConcSymbol sym(m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr);
	const int nDir = pRebar->GetDirection();
	for (long m = 0; m < nMarks; ++m)
	{
		const MainMark& mk = pMarks[m];
		// A polyline too short for a row loses just that mark and the rest still appear. Negative
		// indices are not tested, so table rows must hold 0 or more.
		if (mk.i >= poly.GetSize() || mk.j >= poly.GetSize())
			continue;
		const CDPoint pt = GuardMidPoint(poly[mk.i], poly[mk.j]);
		// Each row carries two sides, since a fence facing the other way needs its marks on the
		// opposite side.
		const int nSide = nDir == 0 ? mk.nSide0 : mk.nSide1;
		const CString sMark = GetMarkText(pRebar, nGuard, mk.nBar);
		// Bars are numbered from 1 in the tables and the mark text, but diameters are looked up
		// from 0.
		const CString sDia = pRebar->GetTextMainBarDia(static_cast<int>(mk.nBar - 1));
		if (mk.nForm == kGuardFormUpper)
			sym.RebarMarkLineUpper(&child, pt, sMark, sDia, nSide, 0.0, 1, 0, CString(), CDPoint(0, 1), 0);
		else
			sym.RebarMarkLineSide(&child, pt, sMark, sDia, nSide, 0.0, 1, CString(), 1, 0);
	}
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkMainOfType(CDavaro* pDom, long nGuard, CDPointArray (CGuardFenceRebar::*pPoly)() const,
                                          const MainMark* pMarks, long nMarks)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pRebar == nullptr)
		return;
	// The polyline returned here lives until MarkMainByTable returns, so it can be passed on by
	// reference.
	MarkMainByTable(pDom, nGuard, (pRebar->*pPoly)(), pMarks, nMarks);
}

void CDrawGuardFenceRebar::MarkMainRebarType1(CDavaro* pDom, long nGuard)
{
	// A row gives the bar number, the two vertices, the form and the two sides. The count comes
	// from std::size, so a new row needs no other change.
	static const MainMark marks[] = {{1, 1, 2, kGuardFormSide, 1, 0}, {2, 4, 5, kGuardFormUpper, 1, 0}, {3, 5, 6, kGuardFormSide, 0, 1}};
	MarkMainOfType(pDom, nGuard, &CGuardFenceRebar::GetPosMainRebarType1, marks, std::size(marks));
}

void CDrawGuardFenceRebar::MarkMainRebarType2(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	// One polyline per bar: bar 1 at its vertices 1 and 2, bars 2 and 3 at 0 and 1.
	const std::vector<CDPointArray> bars = pRebar->GetPosMainRebarType2();
	static const MainMark marks[] = {{1, 1, 2, kGuardFormSide, 1, 0}, {2, 0, 1, kGuardFormSide, 1, 0}, {3, 0, 1, kGuardFormSide, 0, 1}};
	CDavaro child(pDom);
	// Each bar has its own polyline, so row k goes with bars[k] alone. The limit of 3 is the
	// length of marks and must follow it.
	for (size_t k = 0; k < bars.size() && k < 3; ++k)
		MarkMainByTable(&child, nGuard, bars[k], &marks[k], 1);
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkMainRebarType3(CDavaro* pDom, long nGuard)
{
	// Both sides are 0, so the direction of the fence makes no difference to this mark.
	static const MainMark marks[] = {{1, 0, 1, kGuardFormSide, 0, 0}};
	MarkMainOfType(pDom, nGuard, &CGuardFenceRebar::GetPosMainRebarType3, marks, std::size(marks));
}

void CDrawGuardFenceRebar::MarkMainRebarType4(CDavaro* pDom, long nGuard)
{
	static const MainMark marks[] = {{1, 2, 3, kGuardFormSide, 0, 0}};
	MarkMainOfType(pDom, nGuard, &CGuardFenceRebar::GetPosMainRebarType4, marks, std::size(marks));
}

void CDrawGuardFenceRebar::MarkMainRebarType5(CDavaro* pDom, long nGuard)
{
	// Bar 4 is marked between vertices 3 and 8, which are not neighbours; with fewer than 9 points
	// its mark is skipped.
	static const MainMark marks[] = {{1, 2, 3, kGuardFormSide, 1, 0},
	                                 {2, 4, 5, kGuardFormUpper, 1, 0},
	                                 {3, 5, 6, kGuardFormSide, 0, 1},
	                                 {4, 3, 8, kGuardFormSide, 1, 0}};
	MarkMainOfType(pDom, nGuard, &CGuardFenceRebar::GetPosMainRebarType5, marks, std::size(marks));
}

void CDrawGuardFenceRebar::MarkMainRebarType6(CDavaro* pDom, long nGuard)
{
	static const MainMark marks[] = {{1, 3, 4, kGuardFormSide, 1, 0}, {2, 5, 6, kGuardFormSide, 0, 1}, {3, 3, 8, kGuardFormSide, 0, 1}};
	MarkMainOfType(pDom, nGuard, &CGuardFenceRebar::GetPosMainRebarType6, marks, std::size(marks));
}

void CDrawGuardFenceRebar::MarkMainRebarType7(CDavaro* pDom, long nGuard)
{
	// Same rows as for type 6, but applied to the polyline of type 7.
	static const MainMark marks[] = {{1, 3, 4, kGuardFormSide, 1, 0}, {2, 5, 6, kGuardFormSide, 0, 1}, {3, 3, 8, kGuardFormSide, 0, 1}};
	MarkMainOfType(pDom, nGuard, &CGuardFenceRebar::GetPosMainRebarType7, marks, std::size(marks));
}

void CDrawGuardFenceRebar::MarkDistRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	const bool bType4 = pRebar->GetTypePlacingRebar() == 4;
	CDPointArray front, pts;
	// One row stands for all distribution bars: the first list for type 4, else the back row,
	// which GuardDistRows writes to pts. Type 3 has none and returns.
	if (bType4)
	{
		const std::vector<CDPointArray> lists = pRebar->GetPosDistRebarType4();
		if (!lists.empty())
			pts = lists.front();
	}
	else if (!GuardDistRows(*pRebar, front, pts))
		return;
	// The mark joins the first two bars, so a single bar gets none.
	if (pts.GetSize() < 2)
		return;
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	// No null test is needed: GetGuardRebar has already answered null if there is no manager.
	CConcSymbol sym(m_pDataManage->GetOptionStd());
	const CDPoint P0 = pts[0], P1 = pts[1];
	const CDPoint M = GuardMidPoint(P0, P1);
	const double L = (P1 - P0).GetLength();
	const bool bLeft = bType4 || pRebar->GetDirection() != 0;
	// The mark point lies half the bar distance beside their midpoint. Bars at (100, 0) and (100,
	// 200) give L = 200 and a point at (0, 100) on the left or (200, 100) on the right.
	const CDPoint pt(bLeft ? M.x - L / 2.0 : M.x + L / 2.0, M.y);
	const int nSide = bLeft ? 1 : 0;
	// Numbers run on from the main bars: with 3 of them the distribution bar is 4 and the shear
	// bars start at 5. MarkShearRebar relies on this same order.
	const CString sMark = GetMarkText(pRebar, nGuard, pRebar->GetCntMainRebar() + 1);
	const CString sDia = pRebar->GetTextDistBarDia();
	if (bType4)
	{
		child.LineTo(P0, pt);
		child.LineTo(P1, pt);
		sym.RebarMarkLineSide(&child, pt, sMark, sDia, nSide, 0.2 * L, 0, CString(), 1, 0);
	}
	else
	{
		sym.RebarMarkLineSide(&child, pt, sMark, sDia, nSide, 0.2 * L, 0, CString(), 1, 0);
		child.LineTo(P0, pt);
		child.LineTo(P1, pt);
	}
	*pDom << child;
}

void CDrawGuardFenceRebar::MarkShearRebar(CDavaro* pDom, long nGuard)
{
	CGuardFenceRebar* pRebar = GetGuardRebar(nGuard);
	if (pDom == nullptr || pRebar == nullptr)
		return;
	CDPointArray pts;
	// Types 3 and 4 have no shear bars to mark and leave before a child is made.
	switch (pRebar->GetTypePlacingRebar())
	{
	case 1: pts = pRebar->GetPosShearRebarType1(); break;
	case 2: pts = pRebar->GetPosShearRebarType2(); break;
	case 5: pts = pRebar->GetPosShearRebarType5(); break;
	case 6: pts = pRebar->GetPosShearRebarType6(); break;
	case 7: pts = pRebar->GetPosShearRebarType7(); break;
	default: return;
	}
	CDavaro child(pDom);
	SetEnv(&child, kGuardElemDim);
	CConcSymbol sym(m_pDataManage->GetOptionStd());
	const CString sDia = pRebar->GetTextShearBarDia();
	// Points come in pairs, the two ends of one bar. Five points give two marks, and the odd last
	// one is ignored.
	for (long i = 0; 2 * i + 1 < pts.GetSize(); ++i)
	{
		const CDPoint pt = GuardMidPoint(pts[2 * i], pts[2 * i + 1]);
		const CString sMark = GetMarkText(pRebar, nGuard, pRebar->GetCntMainRebar() + 2 + i);
		sym.RebarMarkLineLower(&child, pt, sMark, sDia, 0, child.Always(12), 1, 0, CString(), CDPoint(0, 1), 0);
	}
	*pDom << child;
}
