// Main bars in plan: every bar of the spacing runs, walked from the slab
// start along two reference lines, turned into one plan segment per
// length of its section shape; and the bars under the expansion joints, parallel
// to the slab ends.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoPlanTools.h"

#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>

#include <cmath>
#include <vector>

namespace rimvo_plan_main
{
// One reference line of a width part: where its walk starts, the first
// bar's distance from there, its offset and its spacings.
struct WalkLine
{
	double dSta = 0.0;
	double dFirst = 0.0;
	// Used twice for each bar: in stepping the station along the line and in turning that station
	// into a plan point, so both must use the same value.
	double dOffset = 0.0;
	// Not owned: points at one of the expanded lists of the current face. Entry i - 1 is the gap
	// in front of bar i.
	const CDoubleArray* pSpaces = nullptr;
};

// For the main bars z carries the running bar number, not a height; the bars under the joints pass
// 0.
CTwinVector PlanSegment(CDPoint a, CDPoint b, double z)
{
	CTwinVector tv;
	tv.m_v1 = CVector(a.x, a.y, z);
	tv.m_v2 = CVector(b.x, b.y, z);
	return tv;
}
}  // namespace rimvo_plan_main

// Each bar is found from two stations, one on line A and one on line B, that step forward by their
// own spacing lists. The straight line through the two points is then cut into one segment per
// section shape. MakePlanUnderSinchuk is called at the end, so the early returns skip it too.
void CRimvoData::MakePlanMainRebar()
{
	using namespace rimvo_plan_main;
	using rimvo_plan_tools::ClipToLines;
	const CRimvoBridge* p = GetBridgeLink();
	CLineInfo* pLine = p ? p->GetLine() : nullptr;
	if (pLine == nullptr || p->GetGirdersu() < 1)
		return;
	// Emptied only after the alignment check, so a call without an alignment leaves the former
	// lists in place.
	for (int bUpper = 0; bUpper < 2; ++bUpper)
		for (long nPos = -1; nPos <= 1; ++nPos)
			GetMainRebarArr(bUpper, nPos)->clear();

	const double SL = GetStationMainRebarPos(TRUE, -1);
	const double SR = GetStationMainRebarPos(TRUE, 1);
	const double SC = (SL + SR) / 2.0;
	const double CL = GetLengthCoverSd(TRUE, 1);
	const double CR = GetLengthCoverSd(TRUE, 2);
	const double CC = GetLengthCoverSd(TRUE, 0);
	const BOOL bSkewStt = IsSkewStt();
	double dAngStt = 0.0;
	if (bSkewStt)
		dAngStt = p->GetAAA(-1, 1).GetAngleDegree();

	for (int bUpper = 1; bUpper >= 0; --bUpper)
	{
		const bool bBlock = bUpper && !m_bInstallMainRebarAtBlockOut;
		const double WL = bBlock ? GetWidthBlockOut(TRUE, 1) : 0.0;
		const double WR = bBlock ? GetWidthBlockOut(TRUE, 2) : 0.0;
		const double WC = bBlock ? GetWidthBlockOut(TRUE, 0) : 0.0;
		CRebarPlacing rp;
		CDoubleArray LLeft, LRight, LCentre;
		// Entries 0 to 2 hold the left, right and centre runs of the upper face, 3 to 5 those of
		// the lower face.
		const int base = bUpper ? 0 : 3;
		rp.ConvertOffsetPointArrayToOffsetDoubleArray(m_arrCTCMainRebar[base + 0], LLeft, 0);
		rp.ConvertOffsetPointArrayToOffsetDoubleArray(m_arrCTCMainRebar[base + 1], LRight, 0);
		rp.ConvertOffsetPointArrayToOffsetDoubleArray(m_arrCTCMainRebar[base + 2], LCentre, 0);
		// Unequal or empty spacing lists stop the whole layout here: the
		// lists made so far stay.
		if (LLeft.GetSize() == 0 || LLeft.GetSize() != LRight.GetSize() || LLeft.GetSize() != LCentre.GetSize())
			return;
		const long n = LLeft.GetSize();
		const long nStt = GetRebarSuAtDanbu(bUpper, TRUE);
		const long nEnd = GetRebarSuAtDanbu(bUpper, FALSE);
		// The lists hold gaps, and n gaps stand between n + 1 bars. With 10 gaps and 3 bars in
		// each end zone the general zone gets 10 - 3 - 3 + 1 = 5 bars, 11 in all.
		const long nGen = n - nStt - nEnd + 1;
		const long zoneCount[3] = {nStt, nGen, nEnd};
		const long zoneSection[3] = {SECTION_DAN, SECTION_CEN, SECTION_DAN};
		const int zonePos[3] = {-1, 0, 1};

		// -1 spans left line to centre, 0 left to right, 1 centre to right. Each part walks the
		// slab again from its start.
		for (long nWidth = -1; nWidth <= 1; ++nWidth)
		{
			std::vector<_REBAR_PLAN>* pList = GetMainRebarArr(bUpper, nWidth);
			// Counts bars across all three zones, because the spacing lists run through them
			// without a break.
			long i = 0;
			double tA = 0.0, tB = 0.0;
			for (int z = 0; z < 3; ++z)
			{
				const long nSection = zoneSection[z];
				const long nCycles = GetRebarCycleSuBySection(nSection);
				// Also keeps the modulo by nCycles below from dividing by zero. A skipped zone
				// moves neither i nor the stations.
				if (zoneCount[z] <= 0 || nCycles == 0)
					continue;
				const double dL = GetSideBarDistFromCenterGir(nSection, TRUE);
				const double dR = GetSideBarDistFromCenterGir(nSection, FALSE);
				const double dC = (dL + dR) / 2.0;
				const WalkLine left{SL, WL + CL, dL, &LLeft};
				const WalkLine right{SR, WR + CR, dR, &LRight};
				const WalkLine centre{SC, WC + CC, dC, &LCentre};
				const WalkLine& A = nWidth == 1 ? centre : left;
				const WalkLine& B = nWidth == -1 ? centre : right;
				if (i == 0)
				{
					// With a skewed start both lines begin at one common station, taken from the
					// corner that the angle selects: 60 degrees takes the left corner, 120 degrees
					// the right one.
					if (bSkewStt)
					{
						const bool bLeftCorner = (dAngStt > 0.0 && dAngStt < 90.0) || (dAngStt > 180.0 && dAngStt < 270.0);
						tA = tB = bLeftCorner ? pLine->GetStationByDisLength(SL, WL + CL, dL)
						                      : pLine->GetStationByDisLength(SR, WR + CR, dR);
					}
					else
					{
						tA = pLine->GetStationByDisLength(A.dSta, A.dFirst, A.dOffset);
						tB = pLine->GetStationByDisLength(B.dSta, B.dFirst, B.dOffset);
					}
				}
				long c = 0;
				for (long j = 0; j < zoneCount[z]; ++j)
				{
					const ShapeList shapes = GetNewRebarShapeArrBySection(nSection, c, bUpper);
					// Bar 0 stands on the start station itself, so its step is 0; bar i steps by
					// gap i - 1.
					const double sA = (i > 0 && i - 1 < A.pSpaces->GetSize()) ? A.pSpaces->GetAt(i - 1) : 0.0;
					const double sB = (i > 0 && i - 1 < B.pSpaces->GetSize()) ? B.pSpaces->GetAt(i - 1) : 0.0;
					tA = pLine->GetStationByDisLength(tA, sA, A.dOffset);
					tB = pLine->GetStationByDisLength(tB, sB, B.dOffset);
					const CDPoint PA = pLine->GetXyLineDis(tA, A.dOffset);
					const CDPoint PB = pLine->GetXyLineDis(tB, B.dOffset);
					const CDPoint u = (PB - PA).Unit();
					double t0 = tA;
					pLine->GetStationMatchByXyAndAngle(PA, u, t0, 0.0);
					// P0 serves as x = 0 of the section shapes: the clipped x values are laid off
					// from it along the bar direction u.
					const CDPoint P0 = pLine->GetXyLine(t0);
					for (size_t k = 0; k < shapes.size(); ++k)
					{
						const _REBAR_SHAPE& sh = shapes[k];
						if (sh.m_xyArrShape.GetSize() < 1)
							continue;
						// Only the first and last points of the shape count, so a bent bar appears
						// in plan as one straight segment.
						const double x0 = sh.m_xyArrShape.GetAt(0).x;
						const double xn = sh.m_xyArrShape.GetAt(sh.m_xyArrShape.GetSize() - 1).x;
						double xa = 0.0, xb = 0.0;
						if (!ClipToLines(x0, xn, A.dOffset, B.dOffset, xa, xb))
							continue;
						const CDPoint Q1 = P0 + u * xa;
						const CDPoint Q2 = P0 + u * xb;
						// Written as a negated comparison so that a length that is not a number is
						// dropped as well.
						if (sh.m_nValue1 == 0 || !((Q2 - Q1).GetLength() > 0.0))
							continue;
						_REBAR_PLAN plan;
						plan.m_nZone = zonePos[z];
						plan.m_nCycle = static_cast<int>(c);
						// The index in the full shape list, skipped shapes included; the marks
						// select their bars by this cycle and shape pair.
						plan.m_nShape = static_cast<int>(k);
						plan.m_sName = sh.m_sName;
						// Upper bars run from line A to line B, lower bars the opposite way.
						plan.m_tvLine = bUpper ? PlanSegment(Q1, Q2, static_cast<double>(i))
						                       : PlanSegment(Q2, Q1, static_cast<double>(i));
						pList->push_back(plan);
					}
					// Advances even when no shape gave a segment, which keeps i in step with the
					// spacing lists.
					++i;
					c = (c + 1) % nCycles;
				}
			}
		}
	}
	MakePlanUnderSinchuk();
}

// The first bar of each end lies at the cover distance from the slab end; the others follow by the
// accumulated spacing runs.
void CRimvoData::MakePlanUnderSinchuk()
{
	using namespace rimvo_plan_main;
	const CRimvoBridge* p = GetBridgeLink();
	CLineInfo* pLine = p ? p->GetLine() : nullptr;
	if (pLine == nullptr || p->GetGirdersu() < 1)
		return;
	for (int bStt = 0; bStt < 2; ++bStt)
		for (long nPos = -1; nPos <= 1; ++nPos)
			GetMainRebarArrUnderSinChuk(bStt, nPos)->clear();

	const double dL = GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	const double dR = GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	const double dC = (dL + dR) / 2.0;
	const double CLs = GetLengthCoverSd(TRUE, 1);
	const double CRs = GetLengthCoverSd(TRUE, 2);
	const double CLe = GetLengthCoverSd(FALSE, 1);
	const double CRe = GetLengthCoverSd(FALSE, 2);
	// The slab-end line moved along the girder, at a distance from the slab
	// start (kind 1) or end (9): its station and its direction there.
	auto sss = [p](long nKind, double dDis) { return p->GetSSS(-1, nKind, dDis); };
	auto aaa = [p](long nKind, double dDis) { return p->GetAAAByDis(-1, nKind, dDis); };

	auto record = [](int nZone, CDPoint a, CDPoint b) {
		_REBAR_PLAN plan;
		plan.m_nZone = nZone;
		plan.m_tvLine = PlanSegment(a, b, 0.0);
		return plan;
	};
	for (long nWidth = -1; nWidth <= 1; ++nWidth)
	{
		const double oA = nWidth == 1 ? dC : dL;
		const double oB = nWidth == -1 ? dC : dR;
		for (int bStt = 1; bStt >= 0; --bStt)
		{
			const long nKind = bStt ? 1 : 9;
			// Distances at the slab end count backwards into the slab, so cover and spacing are
			// negative there.
			const double cA = bStt ? CLs : -CLe;
			const double cB = bStt ? CRs : -CRe;
			std::vector<_REBAR_PLAN>* pList = GetMainRebarArrUnderSinChuk(bStt, nWidth);
			pList->push_back(record(bStt ? -1 : 1, p->GetXyGirderDis(-1, sss(nKind, cA), oA, aaa(nKind, cA)),
			                        p->GetXyGirderDis(-1, sss(nKind, cB), oB, aaa(nKind, cB))));
			double D = 0.0;
			for (long r = 0; r < m_arrCTCSinchuk.GetSize(); ++r)
			{
				const CDPoint run = m_arrCTCSinchuk.GetAt(r);
				if (!(run.x > 0.0))
					continue;
				// x is the number of gaps and y their size; a fractional count is rounded up, so
				// 2.5 gives 3 bars.
				const long nCount = static_cast<long>(std::ceil(run.x));
				for (long q = 0; q < nCount; ++q)
				{
					// A run of 3 at 150 with a cover of 40 places bars at 190, 340 and 490 from
					// the start, after the first bar at 40; at the end the same values are
					// negative.
					D += bStt ? run.y : -run.y;
					const double tA =
					    pLine->GetStationByScInLine(sss(nKind, D + cA), oA, aaa(nKind, D + cA), 0.0);
					const double tB =
					    pLine->GetStationByScInLine(sss(nKind, D + cB), oB, aaa(nKind, D + cB), 0.0);
					pList->push_back(
					    record(bStt ? -1 : 1, pLine->GetXyLineDis(tA, oA), pLine->GetXyLineDis(tB, oB)));
				}
			}
		}
	}
}
