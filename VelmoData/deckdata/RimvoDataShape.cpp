// Main-bar shapes of the deck sections: each layer of each cycle cut into
// the cycle's bars along the slab outline, with half laps either side of
// every joint and vertical legs at the slab edges.  The fixed lower bars of
// a haunched section live in RimvoDataShapeHunch.cpp.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rimvo_main_shape
{
// Value i of the list, 0 past its end (a cycle whose diameter or flag list
// is shorter than its bars gives those bars 0).
double ValueAt(const CDoubleArray& arr, long i)
{
	return (i >= 0 && i < arr.GetSize()) ? arr.GetAt(i) : 0.0;
}

CDPoint ShapeUnitOf(CDPoint v)
{
	const double len = std::sqrt(v.x * v.x + v.y * v.y);
	return len > 0.0 ? CDPoint(v.x / len, v.y / len) : v;
}

// Skew factor of the laps: |y| of the slab-end direction in the skew
// sections, 1 elsewhere.
double SkewFactor(const CRimvoBridge& bridge, long nSection)
{
	if (nSection == SECTION_SKEW_STT)
		return std::fabs(bridge.GetAAA(-1, 1).y);
	if (nSection == SECTION_SKEW_END)
		return std::fabs(bridge.GetAAA(-1, 9).y);
	return 1.0;
}

// The layer's lists of one cycle.
struct LayerLists
{
	const CDoubleArray* pJoint;
	const CDoubleArray* pDia;
	const CDoubleArray* pFlag;
};

LayerLists LayerOf(const _REBAR_CYCLE& cy, int bUpper)
{
	if (bUpper)
		return {&cy.m_dArrJointUp, &cy.m_dArrValue1, &cy.m_dArrValue3};
	return {&cy.m_dArrJointDn, &cy.m_dArrValue2, &cy.m_dArrValue4};
}

// The TU rule can lay the bars end to end: at least one joint, enough
// guide points for every middle bar and no bar direction without an x
// component.
bool CanLayEndToEnd(const CDPointArray& g, long n, double dSide)
{
	const long m = static_cast<long>(g.GetSize());
	if (n < 2 || m < 3)
		return false;
	if (ShapeUnitOf(g.GetAt(2) - g.GetAt(1)).x == 0.0)
		return false;
	for (long i = 1; i < n - 1; ++i)
	{
		if (i + 3 >= m)
			return false;
		const double tau = (i % 2 == 0) ? 1.0 : -1.0;
		const CDPoint a(g.GetAt(i + 2).x + tau * dSide, g.GetAt(i + 2).y);
		const CDPoint b(g.GetAt(i + 3).x - tau * dSide, g.GetAt(i + 3).y);
		if (ShapeUnitOf(b - a).x == 0.0)
			return false;
	}
	return true;
}
}  // namespace rimvo_main_shape

void CRimvoData::MakeShapeMainRebar(long nSection)
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || nSection < SECTION_DAN || nSection > SECTION_PIER || !IsCycleValid(nSection))
		return;
	const bool bHunchLower = (nSection == SECTION_CEN || nSection == SECTION_PIER) && IsBridgeHasSlabHunch() &&
	                         p->GetGirdersu() > 1;
	// A section without slab lines keeps its shapes.
	if (GetXyArrGuideLineForMainRebar(nSection, TRUE).GetSize() < 2 ||
	    (!bHunchLower && GetXyArrGuideLineForMainRebar(nSection, FALSE).GetSize() < 2))
		return;
	// Built aside and swapped in: the stored shapes stay whole until every
	// cycle is made.
	ShapeStore built;
	const long nCycles = GetRebarCycleSuBySection(nSection);
	for (long c = 0; c < nCycles; ++c)
	{
		ShapeList list;
		MakeShapeMainRebarBySlabOutLine(nSection, c, TRUE, list);
		if (bHunchLower)
		{
			ShapeList lower;
			MakeShapeMainRebarLowerHasSlabHunch(nSection, c, lower);
			list.insert(list.end(), lower.begin(), lower.end());
		}
		else
			MakeShapeMainRebarBySlabOutLine(nSection, c, FALSE, list);
		built.push_back(std::move(list));
	}
	RemoveRebarShapeBySection(nSection);
	for (ShapeList& list : built)
		AddRebarShapeArrAtSection(nSection, std::move(list));
}

void CRimvoData::MakeShapeMainRebarBySlabOutLine(long nSection, long nCycle, int bUpper, ShapeList& shapes)
{
	using namespace rimvo_main_shape;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || nSection < SECTION_DAN || nSection > SECTION_PIER || nCycle < 0 ||
	    nCycle >= GetRebarCycleSuBySection(nSection))
		return;
	const double f = SkewFactor(*p, nSection);
	const double legL = GetLengthMainDolchul(nSection, bUpper, 1);
	const double legR = GetLengthMainDolchul(nSection, bUpper, 0);
	const CDPointArray g = GetXyArrGuideLineForMainRebar(nSection, bUpper);
	const long m = static_cast<long>(g.GetSize());
	if (m < 2)
		return;
	const bool bEndSection = nSection == SECTION_DAN || nSection == SECTION_SKEW_STT || nSection == SECTION_SKEW_END;
	const long nType = (bUpper && bEndSection) ? 3 : 1;
	const double dCover = bUpper ? m_dCoverUp : m_dCoverDn;
	const _REBAR_CYCLE& cy = *GetRebarCycleBySection(nSection, nCycle);
	const LayerLists lists = LayerOf(cy, bUpper);
	const long n = static_cast<long>(lists.pJoint->GetSize()) + 1;

	// Joints: running sums, in ascending order, dropped onto the guide line.
	std::vector<double> sums;
	double run = 0.0;
	for (long i = 0; i + 1 < n; ++i)
	{
		run += lists.pJoint->GetAt(i);
		sums.push_back(run);
	}
	std::sort(sums.begin(), sums.end());
	CDPointArray atX;
	for (double s : sums)
		atX.Add(CDPoint(g.GetAt(0).x + s, 0.0));
	const CDPointArray J = GetCDPointArrByPolyLine(atX, g, 1);

	auto makeRecord = [&](long i, CDPointArray& pts, const CString& sName) {
		_REBAR_SHAPE s;
		s.m_xyArrShape = pts;
		s.m_dValue = ValueAt(*lists.pDia, i);
		s.m_sName = sName;
		s.m_nValue1 = static_cast<int>(ValueAt(*lists.pFlag, i));
		s.m_nValue2 = static_cast<int>(nCycle);
		s.m_bUpper = bUpper ? 1 : 0;
		shapes.push_back(s);
	};

	const bool bTU = p->IsTUGir() && !bUpper && bEndSection;
	if (bTU && CanLayEndToEnd(g, n, m_dCoverSd))
	{
		// Restraint concrete of a TU deck: bars end to end, no laps.
		CDPoint E(0.0, 0.0);
		for (long i = 0; i < n; ++i)
		{
			CDPointArray pts;
			if (i == 0)
			{
				const CDPoint u = ShapeUnitOf(g.GetAt(2) - g.GetAt(1));
				const CDPoint P1(g.GetAt(1).x + m_dCoverSd, g.GetAt(1).y);
				pts.Add(CDPoint(g.GetAt(0).x, g.GetAt(0).y + legL));
				pts.Add(P1);
				pts.Add(P1 + u * (lists.pJoint->GetAt(0) / u.x));
			}
			else if (i == n - 1)
			{
				pts.Add(CDPoint(g.GetAt(m - 1).x, g.GetAt(m - 1).y + legR));
				pts.Add(CDPoint(g.GetAt(m - 2).x - m_dCoverSd, g.GetAt(m - 2).y));
				pts.Add(E);
			}
			else
			{
				const double tau = (i % 2 == 0) ? 1.0 : -1.0;
				const CDPoint A(g.GetAt(i + 2).x + tau * m_dCoverSd, g.GetAt(i + 2).y);
				const CDPoint B(g.GetAt(i + 3).x - tau * m_dCoverSd, g.GetAt(i + 3).y);
				const CDPoint u = ShapeUnitOf(B - A);
				pts.Add(E);
				pts.Add(E + u * (lists.pJoint->GetAt(i) / u.x));
			}
			E = pts.GetAt(pts.GetSize() - 1);
			CString sName;
			if (i % 2 == 0)
				sName.Format(deck_names::kFmtShapeMainLower, static_cast<int>(i / 2 + 1));
			else
				sName.Format(deck_names::kFmtShapeMainBindConc, static_cast<int>((i + 1) / 2));
			makeRecord(i, pts, sName);
		}
		return;
	}

	// Ordinary rule.
	const double sigma = bUpper ? 1.0 : -1.0;
	auto lap = [&](double dDia, long nPart) {
		return GetLapLength(dDia, nType, dCover, GetCTCMainForJoint(bUpper, nPart, nSection));
	};
	auto halfLap = [&](CDPoint at, double dLap) {
		const CDPoint t = GetSlopeAtHDanByPos(g, at);
		if (t.x == 0.0)
			return CDPoint(0.0, 0.0);
		return t * (0.5 * dLap / std::fabs(t.x));
	};
	auto addGuide = [&](CDPointArray& pts, double x0, double x1, bool bReverse) {
		if (!bReverse)
		{
			for (long k = 0; k < m; ++k)
				if (g.GetAt(k).x >= x0 && g.GetAt(k).x <= x1)
					pts.Add(g.GetAt(k));
		}
		else
		{
			for (long k = m - 1; k >= 0; --k)
				if (g.GetAt(k).x >= x0 && g.GetAt(k).x <= x1)
					pts.Add(g.GetAt(k));
		}
	};
	const CDPoint g0 = g.GetAt(0), gN = g.GetAt(m - 1);
	for (long i = 0; i < n; ++i)
	{
		const long nPart = (i == 0) ? 0 : (i == n - 1 ? 1 : 2);
		const double dia = ValueAt(*lists.pDia, i);
		const double lapL = i > 0 ? std::max(lap(ValueAt(*lists.pDia, i - 1), nPart), lap(dia, nPart)) * f : 0.0;
		const double lapR = i < n - 1 ? std::max(lap(dia, nPart), lap(ValueAt(*lists.pDia, i + 1), nPart)) * f : 0.0;
		CDPointArray pts;
		if (n == 1)
		{
			pts.Add(CDPoint(g0.x, g0.y - sigma * legL));
			addGuide(pts, g0.x, gN.x, false);
			pts.Add(CDPoint(gN.x, gN.y - sigma * legR));
		}
		else if (i == 0)
		{
			const CDPoint j0 = J.GetAt(0);
			pts.Add(CDPoint(g0.x, g0.y - sigma * legL));
			addGuide(pts, g0.x, j0.x, false);
			pts.Add(j0 + halfLap(j0, lapR));
		}
		else if (i == n - 1)
		{
			const CDPoint jl = J.GetAt(n - 2);
			pts.Add(CDPoint(gN.x, gN.y - sigma * legR));
			addGuide(pts, jl.x, gN.x, true);
			pts.Add(jl - halfLap(jl, lapL));
		}
		else
		{
			const CDPoint ja = J.GetAt(i - 1), jb = J.GetAt(i);
			pts.Add(ja - halfLap(ja, lapL));
			addGuide(pts, ja.x, jb.x, false);
			pts.Add(jb + halfLap(jb, lapR));
		}
		CString sName;
		sName.Format(bUpper ? deck_names::kFmtShapeMainUpper : deck_names::kFmtShapeMainLower, static_cast<int>(i + 1));
		makeRecord(i, pts, sName);
	}
}

void CRimvoData::MakeShapeMainRebarLowerHasSlabHunch(long nSection, long nCycle, ShapeList& shapes)
{
	using namespace rimvo_main_shape;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || nSection < SECTION_DAN || nSection > SECTION_PIER || nCycle < 0 ||
	    nCycle >= GetRebarCycleSuBySection(nSection))
		return;
	ShapeList list;
	MakeShapeMainRebarAtUpperGirderWithoutCycle(nSection, nCycle, list);
	if (p->GetGirdersu() > 1)
		MakeShapeMainRebarAtUpperCbStgWithoutCycle(nSection, nCycle, list);
	SortRebarShapesByMidX(list);
	// The cycle's lower diameters and flags go to the bars left to right;
	// bars beyond its last lower bar take the centre diameter of the
	// cycle and are placed.
	const _REBAR_CYCLE& cy = *GetRebarCycleBySection(nSection, nCycle);
	const long nLowerBars = static_cast<long>(cy.m_dArrValue2.GetSize());
	for (long j = 0; j < static_cast<long>(list.size()); ++j)
	{
		_REBAR_SHAPE& s = list[j];
		if (j < nLowerBars)
		{
			s.m_dValue = cy.m_dArrValue2.GetAt(j);
			s.m_nValue1 = static_cast<int>(ValueAt(cy.m_dArrValue4, j));
		}
		else
		{
			s.m_dValue = GetRebarDiaBySection(nSection, 2, nCycle, 0);
			s.m_nValue1 = 1;
		}
		s.m_nValue2 = static_cast<int>(nCycle);
		s.m_bUpper = 0;
	}
	shapes.insert(shapes.end(), list.begin(), list.end());
}
