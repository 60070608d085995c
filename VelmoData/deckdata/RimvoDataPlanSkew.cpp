// Plan bars at the slab ends: the main bars of the skew triangles between
// the first square main bar and a skewed slab end, and the skew
// reinforcing bars parallel to the slab end.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoPlanTools.h"

#include "common/geometry/Tangent.h"
#include <DavaroGeo/LineIntersect.h>
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseConc/TwinVector.h>
#include <Trasso/LineInfo.h>

#include <cmath>
#include <vector>

namespace rimvo_plan_skew
{
constexpr double kSkewEndPi = 3.14159265358979323846;

// Direction angle in degrees, 0 to 360.
double EndLineAngleDeg(CDPoint v)
{
	double a = std::atan2(v.y, v.x) * 180.0 / kSkewEndPi;
	// atan2 gives -180 to 180; the direction (1, -1) gives -45 and becomes 315.
	if (a < 0.0)
		a += 360.0;
	return a;
}

_REBAR_PLAN MakePlan(int nZone, int nCycle, int nShape, const CString& sName, CDPoint a, CDPoint b)
{
	_REBAR_PLAN r;
	r.m_nZone = nZone;
	r.m_nCycle = nCycle;
	r.m_nShape = nShape;
	r.m_sName = sName;
	r.m_tvLine = CTwinVector(CVector(a), CVector(b));
	return r;
}

// Flattens the spacing runs into one entry per gap, so that the bar loops can step by index.
CDoubleArray Expand(const CDPointArray& runs)
{
	CDoubleArray out;
	CRebarPlacing().ConvertOffsetPointArrayToOffsetDoubleArray(runs, out, 0);
	return out;
}

// Empties every list of a plan's [start/end][bar row][left/right] table.
template <class T, size_t I, size_t J, size_t K>
void ClearAll(T (&lists)[I][J][K])
{
	// The table is taken by reference so that its three sizes are deduced; the lists are emptied,
	// the table itself keeps its shape.
	for (auto& a : lists)
		for (auto& b : a)
			for (auto& c : b)
				c.clear();
}
}  // namespace rimvo_plan_skew

// Starts at the first square bar of each slab end and walks outwards to the end line. Each bar is
// intersected with that line, and a table decides which stretch of it is kept.
void CRimvoData::MakePlanMainRebarSkew()
{
	using namespace rimvo_plan_skew;
	// Without a bridge or alignment the lists stay as they are.
	const CRimvoBridge* p = GetBridgeLink();
	CLineInfo* pLine = p ? p->GetLine() : nullptr;
	if (pLine == nullptr)
		return;
	ClearAll(m_arrRebarPlanSkew);

	const double dL = GetSideBarDistFromCenterGir(SECTION_SKEW_STT, TRUE);
	const double dR = GetSideBarDistFromCenterGir(SECTION_SKEW_STT, FALSE);
	const double dC = (dL + dR) / 2.0;
	const double SLs = GetStationMainRebarPos(TRUE, -1), SRs = GetStationMainRebarPos(TRUE, 1);
	const double SLe = GetStationMainRebarPos(FALSE, -1), SRe = GetStationMainRebarPos(FALSE, 1);
	const double Ms = (SLs + SRs) / 2.0, Me = (SLe + SRe) / 2.0;
	const bool bBlockOutBars = m_bInstallMainRebarAtBlockOut != 0;

	for (int bUpper = 1; bUpper >= 0; --bUpper)
	{
		const int layer = bUpper ? 0 : 1;
		for (int bStt = 1; bStt >= 0; --bStt)
		{
			const int side = bStt ? 0 : 1;
			// Cover lengths and block-out widths along the left, right and
			// centre lines (block-outs only for the upper layer stopping at
			// them).
			const double CL = GetLengthCoverSd(bStt, 1), CR = GetLengthCoverSd(bStt, 2), CC = GetLengthCoverSd(bStt, 0);
			const bool bUseW = bUpper && !bBlockOutBars;
			const double WL = bUseW ? GetWidthBlockOut(bStt, 1) : 0.0;
			const double WR = bUseW ? GetWidthBlockOut(bStt, 2) : 0.0;
			const double WC = bUseW ? GetWidthBlockOut(bStt, 0) : 0.0;
			// Turns a length into a station step into the slab: forward at the start, backward at
			// the end.
			const double sign = bStt ? 1.0 : -1.0;
			const double SL = bStt ? SLs : SLe, SR = bStt ? SRs : SRe, M = bStt ? Ms : Me;
			const CDPoint vEnd = p->GetAAA(-1, bStt ? 1 : 9);
			const double a = EndLineAngleDeg(vEnd);
			const bool bSkew = bStt ? IsSkewStt() : IsSkewEnd();
			// The index is 4 * line + 2 * layer + side, with the lines in the order left, right,
			// centre. The lower layer of the right line at the slab end is 4 + 2 + 1 = 7.
			const CDoubleArray lists[3] = {Expand(m_arrCTCMainRebarSkew[4 * 0 + 2 * layer + side]),
			                               Expand(m_arrCTCMainRebarSkew[4 * 1 + 2 * layer + side]),
			                               Expand(m_arrCTCMainRebarSkew[4 * 2 + 2 * layer + side])};
			for (long w = -1; w <= 1; ++w)
			{
				// The left half is made only for the upper layer and the right half only for the
				// lower one; the full width is made for both. The two lists passed over stay empty
				// after ClearAll.
				if ((w == -1 && !bUpper) || (w == 1 && bUpper))
					continue;
				// Lines A and B of the width zone: offset, reference station,
				// first-bar length and spacing list.
				struct LineOf
				{
					double dOff, dSta, dLen;
					const CDoubleArray* pList;
				};
				const LineOf left{dL, SL, CL + WL, &lists[0]}, right{dR, SR, CR + WR, &lists[1]},
				    centre{dC, M, CC + WC, &lists[2]};
				const LineOf A = (w == 1) ? centre : left;
				const LineOf B = (w == -1) ? centre : right;
				double tA = 0.0, tB = 0.0;
				if (bSkew)
				{
					// At the start this is the corner rule of MakePlanMainRebar. At the end the
					// corners swap: 60 degrees takes the left line at the start but the right line
					// at the end.
					const bool bLeftCorner = (a > 0.0 && a < 90.0) || (a > 180.0 && a < 270.0);
					if (bStt)
						tA = bLeftCorner ? pLine->GetStationByDisLength(SLs, CL + WL, dL)
						                 : pLine->GetStationByDisLength(SRs, CR + WR, dR);
					else
						tA = bLeftCorner ? pLine->GetStationByDisLength(SRe, -CR - WR, dR)
						                 : pLine->GetStationByDisLength(SLe, -CL - WL, dL);
					// One common station for both lines; A.dLen and B.dLen are used only without
					// skew.
					tB = tA;
				}
				else
				{
					tA = pLine->GetStationByDisLength(A.dSta, sign * A.dLen, A.dOff);
					tB = pLine->GetStationByDisLength(B.dSta, sign * B.dLen, B.dOff);
				}
				const long nA = static_cast<long>(lists[0].GetSize());
				if (lists[1].GetSize() != nA || lists[2].GetSize() != nA)
					return;  // unequal lists end the whole operation
				if (nA == 0)
					continue;
				// Cut line: the block-out edge for the upper layer stopping at
				// the block-outs, else the slab end, moved in by the side cover.
				CDPoint sss[4];
				const long nKind = (bUpper && !bBlockOutBars) ? (bStt ? 2 : 10) : (bStt ? 1 : 9);
				// A slab end line supplied through m_fnSlabEndLine takes the place of the bridge's
				// own. Only the first and last of the four points are used.
				const bool bHasLine = m_fnSlabEndLine ? m_fnSlabEndLine(nKind, sss) : p->GetXySss(nKind, sss);
				if (!bHasLine)
					continue;
				CDPoint c0 = sss[0], c3 = sss[3];
				OffsetLine(&c0, &c3, bStt ? -m_dCoverSd : m_dCoverSd);
				// Opposite to sign above: the first bar was found by going into the slab, the walk
				// now goes out of it.
				const double sigma = bStt ? -1.0 : 1.0;
				std::vector<_REBAR_PLAN>* pOut = GetMainRebarArrAtSkew(bStt, bUpper, w);
				const CString sName = bUpper ? deck_names::kShapeMainUpperFirst : deck_names::kShapeMainLowerFirst;
				for (long i = 0; i < nA; ++i)
				{
					// The step comes before the bar, so the start station itself gets none. Gaps
					// of 150 and 150 at the slab start place bars 150 and 300 in front of it.
					// Stepping at the top also means that a bar dropped below still moves the walk
					// on.
					tA = pLine->GetStationByDisLength(tA, sigma * A.pList->GetAt(i), A.dOff);
					tB = pLine->GetStationByDisLength(tB, sigma * B.pList->GetAt(i), B.dOff);
					const CDPoint PA = pLine->GetXyLineDis(tA, A.dOff), PB = pLine->GetXyLineDis(tB, B.dOff);
					CDPoint X;
					// X is used below only in the branches where bCross holds.
					const bool bCross = GetXySegmentIntersect(c0, c3, PA, PB, &X) != 0;
					// The cutting table: which stretch of the bar stays, by slab
					// end, angle, width zone and crossing; lower bars reversed.
					const bool bObtuse = a > 90.0;
					const bool bHalfLeft = w == -1;
					// Two uncrossed cases at the slab end keep their bar only for i from 0 to 4.
					const bool bEarly = i < 5;
					struct Seg
					{
						bool bAdd;
						CDPoint p, q;
					};
					Seg seg{false, PA, PB};
					// A crossed bar keeps the part from line A to X for an obtuse start or a
					// non-obtuse end, and the part from X to line B otherwise. Without a crossing
					// the bar is kept whole or dropped whole, depending on the half. At an obtuse
					// start, for example, an uncrossed left-half bar stays, while a full or
					// right-half one goes.
					if (bStt && bObtuse)
						seg = bHalfLeft ? (bCross ? Seg{true, PA, X} : Seg{true, PA, PB})
						                : (bCross ? Seg{true, PA, X} : Seg{false, PA, PB});
					else if (bStt)
						seg = bHalfLeft ? (bCross ? Seg{true, X, PB} : Seg{false, PA, PB})
						                : (bCross ? Seg{true, X, PB} : Seg{true, PA, PB});
					else if (bObtuse)
						seg = bHalfLeft ? (bCross ? Seg{true, X, PB} : Seg{bEarly, PA, PB})
						                : (bCross ? Seg{true, X, PB} : Seg{true, PA, PB});
					else
						seg = bHalfLeft ? (bCross ? Seg{true, PA, X} : Seg{true, PA, PB})
						                : (bCross ? Seg{true, PA, X} : Seg{bEarly, PA, PB});
					if (!seg.bAdd)
						continue;
					// Full and right-half lower bars run the other way.
					const bool bReverse = !bUpper && !bHalfLeft;
					pOut->push_back(MakePlan(bStt ? -1 : 1, 0, 0, sName, bReverse ? seg.q : seg.p,
					                         bReverse ? seg.p : seg.q));
				}
			}
		}
	}
}

// Takes the stations of the slab end on lines A and B and shifts both inwards by cover, block-out
// width and summed gaps. The shapes of the cycle are then laid out along the line between the two
// points.
void CRimvoData::MakePlanSabogang()
{
	using namespace rimvo_plan_skew;
	// Without a bridge or alignment the lists stay as they are.
	const CRimvoBridge* p = GetBridgeLink();
	CLineInfo* pLine = p ? p->GetLine() : nullptr;
	if (pLine == nullptr)
		return;
	ClearAll(m_arrRebarPlanSabogang);
	const double CAs = GetLengthCoverSd(TRUE, 1), CBs = GetLengthCoverSd(TRUE, 2);
	const double CAe = GetLengthCoverSd(FALSE, 1), CBe = GetLengthCoverSd(FALSE, 2);
	const bool bBlockOutBars = m_bInstallMainRebarAtBlockOut != 0;

	for (int bUpper = 1; bUpper >= 0; --bUpper)
	{
		const int layer = bUpper ? 0 : 1;
		for (int bStt = 1; bStt >= 0; --bStt)
		{
			const long nSection = bStt ? SECTION_SKEW_STT : SECTION_SKEW_END;
			const double dL = GetSideBarDistFromCenterGir(nSection, TRUE);
			const double dR = GetSideBarDistFromCenterGir(nSection, FALSE);
			const double dC = (dL + dR) / 2.0;
			const bool bUseW = bUpper && !bBlockOutBars;
			const double WL = bUseW ? GetWidthBlockOut(bStt, 1) : 0.0;
			const double WR = bUseW ? GetWidthBlockOut(bStt, 2) : 0.0;
			const double WC = bUseW ? GetWidthBlockOut(bStt, 0) : 0.0;
			const double CA = bStt ? CAs : CAe, CB = bStt ? CBs : CBe;
			const long nKind = bStt ? 1 : 9;
			const double s0 = p->GetSSS(-1, nKind);
			const CDPoint e0 = p->GetAAA(-1, nKind);
			const double sign = bStt ? 1.0 : -1.0;
			// The index is 2 * layer + end, so the lower layer at the slab start is entry 2. This
			// one list drives both lines of a bar.
			const CDoubleArray L = Expand(m_arrCTCSabogang[2 * layer + (bStt ? 0 : 1)]);
			const long nCycles = GetRebarCycleSuBySection(nSection);
			for (long w = -1; w <= 1; ++w)
			{
				const double oA = (w == 1) ? dC : dL, oB = (w == -1) ? dC : dR;
				// The running distances begin with the block-out width of their own line; the
				// cover is added when a bar is placed.
				double DA = (w == 1) ? WC : WL, DB = (w == -1) ? WC : WR;
				// Without a cycle the inner loop below would never advance j and the outer loop
				// would not end.
				if (L.GetSize() == 0 || nCycles <= 0)
					continue;
				const long nBars = static_cast<long>(L.GetSize()) + 1;
				std::vector<_REBAR_PLAN>* pOut = GetSabogangArr(bStt, bUpper, w);
				const double staA0 = pLine->GetStationByScInLine(s0, oA, e0, 0.0);
				const double staB0 = pLine->GetStationByScInLine(s0, oB, e0, 0.0);
				long j = 0;
				// The cycles repeat until the bars run out and may stop part way: 5 bars over 2
				// cycles take cycles 0, 1, 0, 1, 0.
				while (j < nBars)
				{
					for (long c = 0; c < nCycles && j < nBars; ++c, ++j)
					{
						const ShapeList shapes = GetNewRebarShapeArrBySection(nSection, c, bUpper);
						if (j > 0)
						{
							// Sums of the gaps, because every bar is measured anew from staA0 and
							// staB0, not from the bar before. With no block-out width, a cover of
							// 40 and gaps of 100 and 100, the bars lie at 40, 140 and 240.
							DA += L.GetAt(j - 1);
							DB += L.GetAt(j - 1);
						}
						const double tA = pLine->GetStationByDisLength(staA0, sign * (DA + CA), oA);
						const double tB = pLine->GetStationByDisLength(staB0, sign * (DB + CB), oB);
						const CDPoint PA = pLine->GetXyLineDis(tA, oA), PB = pLine->GetXyLineDis(tB, oB);
						const CDPoint v = PB - PA;
						const double len = std::sqrt(v.x * v.x + v.y * v.y);
						// If the two points coincide, e stays a zero vector instead of dividing by
						// zero, and the length check below drops the segments.
						const CDPoint e = len > 0.0 ? v / len : v;
						for (long k = 0; k < static_cast<long>(shapes.size()); ++k)
						{
							const _REBAR_SHAPE& sh = shapes[k];
							if (sh.m_xyArrShape.GetSize() < 1 || sh.m_nValue1 == 0)
								continue;
							const double x0 = sh.m_xyArrShape.GetAt(0).x;
							const double xn = sh.m_xyArrShape.GetAt(sh.m_xyArrShape.GetSize() - 1).x;
							double xa = 0.0, xb = 0.0;
							if (!rimvo_plan_tools::ClipToLines(x0, xn, oA, oB, xa, xb))
								continue;
							// Shape x values are offsets across the slab, while a skewed bar is
							// longer than the offset range, so they are converted to fractions of
							// the bar. With lines at -4000 and 4000, x = -2000 gives 0.25, which
							// is 2500 along a bar of 10000.
							const double fa = Bogan(oA, oB, 0.0, 1.0, xa), fb = Bogan(oA, oB, 0.0, 1.0, xb);
							const CDPoint Q1 = PA + e * (len * fa), Q2 = PA + e * (len * fb);
							const CDPoint dq = Q2 - Q1;
							if (std::sqrt(dq.x * dq.x + dq.y * dq.y) <= 0.0)
								continue;
							// Cycle and shape are stored because the skew marks pick their bars by
							// them; lower bars are reversed as in the main bar lists.
							pOut->push_back(MakePlan(bStt ? -1 : 1, static_cast<int>(c), static_cast<int>(k),
							                         sh.m_sName, bUpper ? Q1 : Q2, bUpper ? Q2 : Q1));
						}
					}
				}
			}
		}
	}
}
