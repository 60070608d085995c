/*
 * Draws the deck's spacer bar in front and plan view and places it on a mesh of deck bars. The
 * shape comes from four lengths A, B, C and D of the spacer record, the mesh from that record's
 * set counts and the deck's bar spacings. The placement plan combines the mesh, one spacer at each
 * computed position and the dimensions, all in one child. Positions and dimensions are derived
 * from the same counts and spacings, so a change to one of these calculations has to be carried
 * through the others.
 */
#include "VelmoDBDraw/deckrebar/DrawSpacer.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseDraw/ConcSymbol.h>

#include <algorithm>
#include <cmath>

namespace draw_spacer
{
constexpr long kElemBar = 10;
constexpr long kElemSpacer = 16;
constexpr long kElemDim = 40;
// Hook directions of the front view's feet, degrees.
constexpr double kHookLeftDeg = 125.0;
constexpr double kHookRightDeg = 315.0;
// The mesh lines reach this far past the mesh.
constexpr double kGridOverrun = 100.0;
constexpr double kPi = 3.14159265358979323846;

// Prints whole units only, which suits the shape lengths; the mesh runs use Run, because their
// spacing may have a fraction.
CString Number(double d)
{
	CString s;
	s.Format("%0.0f", d);
	return s;
}

// A run of the placement mesh.  Its spacing is half a main-bar spacing,
// 62.5 for bars 125 apart: written in the number format of the drawing, not
// rounded to a whole millimetre that the count would not multiply to.
CString Run(long n, double s)
{
	CString t;
	// The casts match the format: %d needs an int, not a long, and %s needs a plain character
	// pointer, since a variadic call converts neither. With n = 4 and s = 62.5 the product printed
	// is 250.
	t.Format("%d@%s=%s", static_cast<int>(n), static_cast<const char*>(CProgramSettingMng::Comma(s)),
	         static_cast<const char*>(CProgramSettingMng::Comma(n * s)));
	return t;
}

// The direction's angle in [0, 2 pi): the arc cosine of the unit x,
// mirrored below the x axis; 0 for the zero vector.
double AngleOf(double x, double y)
{
	const double len = std::hypot(x, y);
	if (len == 0.0)
		return 0.0;
	// Rounding can push the quotient just past 1, where acos gives no number, hence the clamp. The
	// arc cosine covers only 0 to pi, so (0, -1) first gives pi / 2 and is then mirrored to 3 pi /
	// 2.
	const double a = std::acos(std::clamp(x / len, -1.0, 1.0));
	return y < 0.0 ? 2.0 * kPi - a : a;
}
}  // namespace draw_spacer

// The result points into the deck data and is not owned here. A non-null result also proves that
// the data manager and the deck exist, which MarkRebar relies on.
const CSpacer* CDrawSpacer::Spacer() const
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	return pDeck ? &pDeck->m_Spacer : nullptr;
}

void CDrawSpacer::SetEnv(CDavaro* pDom, long nElement) const
{
	if (CDelvoOptionStd* pOpt = m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

double CDrawSpacer::GetSpaceX() const
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	return pDeck ? pDeck->m_dCTCRebar[0][0] / 2.0 : 0.0;
}

double CDrawSpacer::GetSpaceY() const
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	return pDeck ? pDeck->m_dCTCRebar[1][0] : 0.0;
}

void CDrawSpacer::DrawFrontRebar(CDavaro* pDomP)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	const double A = pSp->GetRebarLength_A(), B = pSp->GetRebarLength_B();
	const double C = pSp->GetRebarLength_C(), D = pSp->GetRebarLength_D();
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemSpacer);
	// One continuous path: up the left leg, along the top and down the right leg. A = 50, B = 200
	// and C = 150 give (0, 0), (-50, 150), (250, 150), (200, 0).
	child.MoveTo(0.0, 0.0);
	child.LineTo(-A, C);
	child.LineTo(A + B, C);
	child.LineTo(B, 0.0);
	const double r1 = draw_spacer::kHookLeftDeg * draw_spacer::kPi / 180.0,
	             r2 = draw_spacer::kHookRightDeg * draw_spacer::kPi / 180.0;
	// The hooks are separate segments starting at the feet. With D = 100 the left one ends near
	// (-57, 82) and the right one near (B + 71, -71).
	child.LineTo(0.0, 0.0, D * std::cos(r1), D * std::sin(r1));
	child.LineTo(B, 0.0, B + D * std::cos(r2), D * std::sin(r2));
	*pDomP << child;
}

void CDrawSpacer::DimFrontRebar(CDavaro* pDomP, BOOL bInput)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	const double A = pSp->GetRebarLength_A(), B = pSp->GetRebarLength_B(), C = pSp->GetRebarLength_C();
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemDim);
	child.SetDirection("TOP");
	child.DimMoveTo(-A, C, 0, CString(), 0, 1);
	// The inner row splits the top bar into A, B, A and the outer row gives the total: 50, 200, 50
	// and 300 for A = 50 and B = 200.
	child.DimLineToExtend(A, 0, draw_spacer::Number(A), bInput ? "A" : "", 1, 0);
	child.DimLineToExtend(B, 0, draw_spacer::Number(B), bInput ? "B" : "", 1, 0);
	child.DimLineToExtend(A, 0, draw_spacer::Number(A), bInput ? "A" : "", 1, 0);
	child.DimMoveTo(-A, C, 1, CString(), 0, 1);
	child.DimLineTo(2 * A + B, 1, draw_spacer::Number(2 * A + B), 1);
	*pDomP << child;

	// The leg: vertical with its letter, or turned onto the leaning leg.
	child.SetDirection("RIGHT");
	child.DimMoveTo(A + B, 0.0, 0, "VAR", 0, 1);
	if (bInput)
		child.DimLineToExtend(C, 0, CString(), "C", 1, 0);
	else
	{
		// The true length of the leaning leg: A = 50 and C = 120 give 130. The dimension is laid
		// vertically, so it is turned by the leg's angle less a right angle, here about 67.4 - 90
		// = -22.6 degrees.
		child.DimLineToExtend(std::hypot(A, C), 0, CString(), CString(), 1, 0);
		child.Rotate(draw_spacer::AngleOf(A, C) - draw_spacer::kPi / 2.0, A + B, 0.0);
	}
	*pDomP << child;
}

void CDrawSpacer::DrawPlanRebar(CDavaro* pDomP)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	const double A = pSp->GetRebarLength_A(), B = pSp->GetRebarLength_B(), D = pSp->GetRebarLength_D();
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemSpacer);
	child.LineTo(-A, 0.0, A + B, 0.0);
	// Seen from above the hooks show their full length D and point to opposite sides, so the plan
	// is 2 * D deep, as DimPlanRebar gives it.
	child.LineTo(0.0, 0.0, 0.0, D);
	child.LineTo(B, 0.0, B, -D);
	*pDomP << child;
}

void CDrawSpacer::DimPlanRebar(CDavaro* pDomP, BOOL bInput)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	const double A = pSp->GetRebarLength_A(), B = pSp->GetRebarLength_B(), D = pSp->GetRebarLength_D();
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemDim);
	child.SetDirection("RIGHT");
	child.DimMoveTo(A + B, -D, 0, CString(), 0, 1);
	child.DimLineToExtend(D, 0, draw_spacer::Number(D), bInput ? "D" : "", 1, 0);
	child.DimLineToExtend(D, 0, draw_spacer::Number(D), bInput ? "D" : "", 1, 0);
	child.DimMoveTo(A + B, -D, 1, CString(), 0, 1);
	child.DimLineTo(2 * D, 1, draw_spacer::Number(2 * D), 1);
	*pDomP << child;
}

void CDrawSpacer::MarkRebar(CDavaro* pDomP)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemDim);
	if (CRebar* pRB = deck_lookup::FindRebar(m_pDataManage->GetDeckData(), deck_names::kSpacerBar))
	{
		CConcSymbol sym(m_pDataManage->GetOptionStd());
		// The left leg runs from (0, 0) to (-A, C), so half of each coordinate is its middle.
		const CDPoint xy(-pSp->GetRebarLength_A() / 2.0, pSp->GetRebarLength_C() / 2.0);
		sym.RebarMarkLineSide(&child, xy, pRB->m_sMark, pRB->GetStringDia(), 1, 0.0, 1, CString(), 1, 0);
	}
	*pDomP << child;
}

void CDrawSpacer::DrawGridRebar(CDavaro* pDomP)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	const long nx = pSp->GetCntMainRebarSet(), ny = pSp->GetCntDistRebarSet();
	const double sx = GetSpaceX(), sy = GetSpaceY();
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemBar);
	// Both end lines count: nx = 4 with sx = 62.5 gives six lines, from 0 to 312.5.
	for (long i = 0; i <= nx + 1; ++i)
		child.LineTo(i * sx, -draw_spacer::kGridOverrun, i * sx, (ny + 2) * sy + draw_spacer::kGridOverrun);
	for (long i = 0; i <= ny + 1; ++i)
		child.LineTo(-draw_spacer::kGridOverrun, i * sy, (nx + 1) * sx + draw_spacer::kGridOverrun, i * sy);
	*pDomP << child;
}

CDPointArray CDrawSpacer::GetPosPlanSpacer()
{
	CDPointArray pos;
	const CSpacer* pSp = Spacer();
	if (pSp == nullptr)
		return pos;
	const long nx = pSp->GetCntMainRebarSet(), ny = pSp->GetCntDistRebarSet();
	const double sx = GetSpaceX(), sy = GetSpaceY();
	// The corners lie midway between mesh lines in x and on mesh lines in y. For nx = 4, ny = 2,
	// sx = 62.5 and sy = 150 they span 31.25 to 281.25 and 150 to 450. The lower left corner must
	// stay first, because DimPlaceRebar starts its dimensions there.
	pos.Add(CDPoint(sx / 2.0, sy));
	pos.Add(CDPoint(sx / 2.0, (ny + 1) * sy));
	pos.Add(CDPoint((nx + 0.5) * sx, (ny + 1) * sy));
	pos.Add(CDPoint((nx + 0.5) * sx, sy));
	if (pSp->GetRebarCntInSquare() > 1)
	{
		// The mean of the four corners, (156.25, 300) in that example. The loop has to stop at 4
		// so that only corners enter the sum.
		CDPoint c(0.0, 0.0);
		for (INT_PTR i = 0; i < 4; ++i)
			c += pos.GetAt(i);
		pos.Add(c * 0.25);
	}
	return pos;
}

void CDrawSpacer::DrawPlanRebarEx(CDavaro* pDomP, CDPoint xy)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	const double A = pSp->GetRebarLength_A(), B = pSp->GetRebarLength_B(), D = pSp->GetRebarLength_D();
	// Half the top bar, which centres the spacer on the point. A = 50 and B = 200 give 150, and
	// moving in by A puts the feet 100 below and above it, B apart. This is the plan view turned a
	// quarter counterclockwise.
	const double h = (B + 2 * A) / 2.0;
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemSpacer);
	child.LineTo(xy.x, xy.y - h, xy.x, xy.y + h);
	child.LineTo(xy.x - D, xy.y - h + A, xy.x, xy.y - h + A);
	child.LineTo(xy.x, xy.y + h - A, xy.x + D, xy.y + h - A);
	*pDomP << child;
}

void CDrawSpacer::DrawPlaceRebar(CDavaro* pDomP)
{
	if (pDomP == nullptr || Spacer() == nullptr)
		return;
	CDavaro child(pDomP);
	DrawGridRebar(&child);
	SetEnv(&child, draw_spacer::kElemSpacer);
	CDPointArray pos = GetPosPlanSpacer();
	// An added position in GetPosPlanSpacer is drawn here without further change.
	for (INT_PTR i = 0; i < pos.GetSize(); ++i)
		DrawPlanRebarEx(&child, pos.GetAt(i));
	DimPlaceRebar(&child);
	*pDomP << child;
}

void CDrawSpacer::DimPlaceRebar(CDavaro* pDomP)
{
	const CSpacer* pSp = Spacer();
	if (pDomP == nullptr || pSp == nullptr)
		return;
	CDPointArray pos = GetPosPlanSpacer();
	if (pos.GetSize() == 0)
		return;
	const long nx = pSp->GetCntMainRebarSet(), ny = pSp->GetCntDistRebarSet();
	const double sx = GetSpaceX(), sy = GetSpaceY();
	const CDPoint p0 = pos.GetAt(0);
	CDavaro child(pDomP);
	SetEnv(&child, draw_spacer::kElemDim);
	child.SetDirection("LEFT");
	child.DimMoveTo(0.0, p0.y, 0, CString(), 0, 1);
	// The run of ny spacings equals the distance between the lower and upper corners, and the nx
	// run below does the same across: 2 * 150 = 300 and 4 * 62.5 = 250 in the example of
	// GetPosPlanSpacer.
	child.DimLineTo(ny * sy, 0, draw_spacer::Run(ny, sy), 1);
	child.SetDirection("BOTTOM");
	child.DimMoveTo(p0.x, 0.0, 0, CString(), 0, 1);
	child.DimLineTo(nx * sx, 0, draw_spacer::Run(nx, sx), 1);
	*pDomP << child;
}
