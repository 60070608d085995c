// Fixed lower main bars of a haunched deck section: one bar over each
// outer girder (with a separate cantilever bar where the bars are divided
// at the cantilever haunch), one over each interior girder and one along
// the slab underside between the girders.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <DavaroGeo/LineIntersect.h>

#include <cmath>
#include <initializer_list>

namespace rimvo_hunch_shape
{
CDPoint UnitOrSelf(CDPoint v)
{
	const double len = std::sqrt(v.x * v.x + v.y * v.y);
	return len > 0.0 ? v / len : v;
}

double SlopeOf(CDPoint a, CDPoint b)
{
	const double dx = a.x - b.x;
	return dx != 0.0 ? (a.y - b.y) / dx : 0.0;
}

_REBAR_SHAPE MakeLowerShape(std::initializer_list<CDPoint> pts, const char* szName, long nCycle)
{
	_REBAR_SHAPE s;
	for (const CDPoint& p : pts)
		s.m_xyArrShape.Add(p);
	s.m_sName = szName;
	s.m_nValue2 = static_cast<int>(nCycle);
	s.m_bUpper = 0;
	return s;
}

// Development length (mm) of a lower main bar of the part (0 left
// cantilever, 1 right cantilever, 2 centre) in the section and cycle: of
// the bar's own diameter and spacing, since the length grows with the
// diameter of the bar it anchors.
double LowerSettleLength(CRimvoData& d, long nSection, long nCycle, long nPart)
{
	return d.GetValueSettle(d.m_dFck * 100.0, d.m_dFy * 100.0, d.GetRebarDiaBySection(nSection, nPart, nCycle, 0), 1,
	                        d.m_dCoverDn * 0.1, d.GetCTCMainForJoint(0, nPart, nSection) * 0.1, 2, 1);
}

// The Bx of girder nG that the cross beam at the section's centre Bx
// links to; null when the cross beam does not reach that girder (the bars
// that need it are left out rather than shaped on another station's
// cross section).
CPlateBasicIndex* Counterpart(const CRimvoBridge& bridge, long nG, CPlateBasicIndex* pBx)
{
	return bridge.GetBxMatchByCrossBeam(nG, pBx);
}
}  // namespace rimvo_hunch_shape

void CRimvoData::MakeShapeMainRebarAtUpperGirderWithoutCycle(long nSection, long nCycle, ShapeList& shapes)
{
	using namespace rimvo_hunch_shape;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	CPlateBasicIndex* bx = GetBxBySection(nSection, -1);
	const long N = p->GetGirdersu();
	if (bx == nullptr || N < 2)
		return;
	const double cu = m_dCoverUp, cl = m_dCoverDn, cs = m_dCoverSd;
	const double nh = p->GetSlabHunchSlope();
	const double k = nh != 0.0 ? 1.0 / nh : 0.0;
	const BOOL bCantHunch = p->IsCantileverHunch();
	const bool bNoLeg = m_nTypeMainRebarUp == 1;
	const bool bDivide = m_bDivideMainAtCantHunch != 0;
	auto up = [cl](CDPoint q) { return CDPoint(q.x, q.y + cl); };
	auto match = [p, cu](CPlateBasicIndex* b, CDPoint q, double m) { return p->GetMatchRebarPointDom(b, q, m, cu); };
	auto settle = [&](long nPart) { return LowerSettleLength(*this, nSection, nCycle, nPart); };

	if (IsBridgeHasSlabHunch())
	{
		// Left outer girder.
		if (CPlateBasicIndex* bxL = Counterpart(*p, 0, bx))
		{
			CDPoint c[8], b[10];
			p->GetXyFrontCantilever(bxL, c, TRUE);
			p->GetHunchXyDom(bxL, b, FALSE);
			const CDPoint A(c[0].x + cs, c[0].y + cl);
			const CDPoint P0 = bNoLeg ? A : CDPoint(A.x, A.y + GetLengthMainDolchul(nSection, 0, 1));
			if (!bCantHunch)
				shapes.push_back(MakeLowerShape({P0, A, up(b[0]), up(b[3]), match(bxL, up(b[3]), k)},
				                                deck_names::kShapeLeftGirderTop, nCycle));
			else if (bDivide)
			{
				shapes.push_back(MakeLowerShape({match(bxL, b[0], SlopeOf(c[1], c[2])), up(b[0]), up(b[3]),
				                                 match(bxL, b[3], SlopeOf(b[3], b[4]))},
				                                deck_names::kShapeLeftGirderTop, nCycle));
				const CDPoint R = up(c[1]);
				const CDPoint u = UnitOrSelf(c[1] - c[0]);
				shapes.push_back(
				    MakeLowerShape({P0, A, R, R + u * settle(0)}, deck_names::kShapeLeftCantTop, nCycle));
			}
			else
				shapes.push_back(MakeLowerShape({P0, A, up(c[1]), up(c[2]), up(b[0]), up(b[3]),
				                                 match(bxL, b[3], SlopeOf(b[3], b[4]))},
				                                deck_names::kShapeLeftGirderTop, nCycle));
		}
		// Right outer girder: the bay of the last but one girder.
		CPlateBasicIndex* bxR = Counterpart(*p, N - 1, bx);
		CPlateBasicIndex* bxB = Counterpart(*p, N - 2, bx);
		if (bxR != nullptr && bxB != nullptr)
		{
			CDPoint c[8], b[10];
			p->GetXyFrontCantilever(bxR, c, FALSE);
			p->GetHunchXyDom(bxB, b, FALSE);
			const CDPoint A(c[0].x - cs, c[0].y + cl);
			const CDPoint P0 = bNoLeg ? A : CDPoint(A.x, A.y + GetLengthMainDolchul(nSection, 0, 0));
			if (!bCantHunch)
				shapes.push_back(MakeLowerShape({P0, A, up(b[9]), up(b[6]), match(bxR, up(b[6]), -k)},
				                                deck_names::kShapeRightGirderTop, nCycle));
			else if (bDivide)
			{
				shapes.push_back(MakeLowerShape({match(bxR, c[2], SlopeOf(c[1], c[2])), up(b[9]), up(b[6]),
				                                 match(bxR, b[6], SlopeOf(b[5], b[6]))},
				                                deck_names::kShapeRightGirderTop, nCycle));
				const CDPoint R = up(c[1]);
				const CDPoint u = UnitOrSelf(c[1] - c[0]);
				shapes.push_back(
				    MakeLowerShape({P0, A, R, R + u * settle(1)}, deck_names::kShapeRightCantTop, nCycle));
			}
			else
				// The raised corner with -1/nh, as the left side does not.
				shapes.push_back(MakeLowerShape({P0, A, up(c[1]), up(c[2]), up(b[9]), up(b[6]),
				                                 match(bxR, up(b[6]), -k)},
				                                deck_names::kShapeRightGirderTop, nCycle));
		}
	}

	// Interior girders.
	for (long g = 1; g + 1 < N; ++g)
	{
		CPlateBasicIndex* bxA = Counterpart(*p, g - 1, bx);
		CPlateBasicIndex* bxB = Counterpart(*p, g, bx);
		if (bxA == nullptr || bxB == nullptr)
			continue;
		CDPoint bA[10], bB[10];
		p->GetHunchXyDom(bxA, bA, FALSE);
		p->GetHunchXyDom(bxB, bB, FALSE);
		CDPoint A, B;
		if (bCantHunch)
		{
			A = match(bxA, bA[6], SlopeOf(bA[5], bA[6]));
			B = match(bxB, bB[3], SlopeOf(bB[4], bB[3]));
		}
		else
		{
			A = match(bxA, up(bA[6]), -k);
			B = match(bxB, up(bB[3]), k);
		}
		CString sName;
		sName.Format(deck_names::kFmtShapeGirderTop, static_cast<int>(g));
		_REBAR_SHAPE s = MakeLowerShape({A, up(bA[6]), up(bB[3]), B}, "", nCycle);
		s.m_sName = sName;
		shapes.push_back(s);
	}
}

void CRimvoData::MakeShapeMainRebarAtUpperCbStgWithoutCycle(long nSection, long nCycle, ShapeList& shapes)
{
	using namespace rimvo_hunch_shape;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	CPlateBasicIndex* bx = GetBxBySection(nSection, -1);
	const long N = p->GetGirdersu();
	if (bx == nullptr || N < 2)
		return;
	CPlateBasicIndex* bxF = Counterpart(*p, 0, bx);
	CPlateBasicIndex* bxS = Counterpart(*p, N - 2, bx);
	CPlateBasicIndex* bxLast = Counterpart(*p, N - 1, bx);
	if (bxF == nullptr || bxS == nullptr || bxLast == nullptr)
		return;
	const double cl = m_dCoverDn, cs = m_dCoverSd;
	auto up = [cl](CDPoint q) { return CDPoint(q.x, q.y + cl); };
	CDPoint cL[8], cR[8], bF[10], bS[10];
	p->GetXyFrontCantilever(bxF, cL, TRUE);
	p->GetXyFrontCantilever(bxLast, cR, FALSE);
	p->GetHunchXyDom(bxF, bF, FALSE);
	p->GetHunchXyDom(bxS, bS, FALSE);
	// The bar between the girders is a centre bar.
	const double La = LowerSettleLength(*this, nSection, nCycle, 2);
	const CDPoint d = UnitOrSelf(bS[5] - bF[4]);

	// Bar ends by the anchorage basis: the development length runs on from
	// the haunch top, from below the haunch corner, or from below the inner
	// face of the outer girder's web (the girder centre, halfway between
	// the flange edges, moved by half the web thickness towards the bay).
	CDPoint S = bF[4] - d * La, E = bS[5] + d * La;
	if (m_nTypeAnchorBase == 1 || m_nTypeAnchorBase == 2)
	{
		CDPoint atS = bF[3], atE = bS[6];
		if (m_nTypeAnchorBase == 2)
		{
			atS = CDPoint((bF[1].x + bF[2].x) / 2.0 + p->GetThickWebAtBx(0, bxF) / 2.0, bF[1].y);
			atE = CDPoint((bS[7].x + bS[8].x) / 2.0 - p->GetThickWebAtBx(N - 1, bxLast) / 2.0, bS[7].y);
		}
		CDPoint I1 = bF[4], I2 = bS[5];
		GetXyLineIntersect(bF[4], d, atS, CDPoint(0.0, 1.0), &I1);
		GetXyLineIntersect(bS[5], d, atE, CDPoint(0.0, 1.0), &I2);
		S = I1 - d * La;
		E = I2 + d * La;
	}

	CDPointArray pts;
	if (m_nTypeMainLowerCenter == 1)
	{
		pts.Add(up(S));
		pts.Add(up(E));
	}
	else
	{
		const BOOL bCantHunch = p->IsCantileverHunch();
		pts.Add(CDPoint(cL[0].x + cs, cL[0].y + cl));
		if (bCantHunch)
			pts.Add(up(cL[1]));
		pts.Add(CDPoint(cR[0].x - cs, cR[0].y + cl));
		if (bCantHunch)
			pts.Add(up(cR[1]));
	}
	for (long g = 0; g + 1 < N; ++g)
	{
		CPlateBasicIndex* bxG = Counterpart(*p, g, bx);
		if (bxG == nullptr)
			continue;
		CDPoint b[10];
		p->GetHunchXyDom(bxG, b, FALSE);
		pts.Add(up(b[4]));
		pts.Add(up(b[5]));
	}
	// Bubble sort by x: equal x keep their order.
	const INT_PTR n = pts.GetSize();
	for (INT_PTR i = 0; i + 1 < n; ++i)
		for (INT_PTR j = 0; j + 1 < n - i; ++j)
			if (pts.GetAt(j).x > pts.GetAt(j + 1).x)
			{
				const CDPoint t = pts.GetAt(j);
				pts.SetAt(j, pts.GetAt(j + 1));
				pts.SetAt(j + 1, t);
			}
	_REBAR_SHAPE s;
	s.m_xyArrShape = pts;
	s.m_sName = deck_names::kShapeCrossBeamTopAll;
	s.m_nValue2 = static_cast<int>(nCycle);
	s.m_bUpper = 0;
	shapes.push_back(s);
}
