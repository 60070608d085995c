// Slab-end widths, section stations, slab lengths and outlines.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace rimvo_slab
{
using namespace rimvo_query;

// The four plan points of a slab-end line: from the hook a test set, else
// from the bridge.
bool EndLine(const CRimvoData& deck, const CRimvoData::SlabEndLineFn& fn, long nKind, CDPoint* pts)
{
	// The hook's answer is final: if it returns false, the bridge is not asked.
	if (fn)
		return fn(nKind, pts);
	const CRimvoBridge* pLink = deck.GetBridgeLink();
	return pLink != nullptr && pLink->GetXySss(nKind, pts);
}

// Distance between two end lines of the bridge at the base position:
// positions 1, 3 and 5 on the left slab edge, 2 and 4 on the right, 0
// between the lines' midpoints taken along the first line.  The offsets
// of positions 3 to 5 move both points along the same direction and leave
// the distance as it is.
double DistBetweenLines(const CRimvoData& deck, const CRimvoData::SlabEndLineFn& fn, long nFirst, long nSecond,
                        long nJongBasePos)
{
	// Only the outer points are used below: index 0 on the left slab edge and index 3 on the
	// right.
	CDPoint a[4], b[4];
	if (!EndLine(deck, fn, nFirst, a) || !EndLine(deck, fn, nSecond, b))
		return 0.0;
	switch (nJongBasePos)
	{
	case JONGBASEPOS_SLABLEFT:
	case JONGBASEPOS_SLABLC:
	case JONGBASEPOS_ONCB:
		return Dist(a[0], b[0]);
	case JONGBASEPOS_SLABRIGHT:
	case JONGBASEPOS_SLABRC:
		return Dist(a[3], b[3]);
	case JONGBASEPOS_SLABCENTER:
	{
		// A first line of zero length has no direction to divide out, so the left points stand in
		// for the midpoints.
		const double dLen = Dist(a[0], a[3]);
		if (dLen == 0.0)
			return Dist(a[0], b[0]);
		const CDPoint u((a[3].x - a[0].x) / dLen, (a[3].y - a[0].y) / dLen);
		const double dHalfA = dLen / 2.0;
		const double dHalfB = Dist(b[0], b[3]) / 2.0;
		const CDPoint ma(a[0].x + u.x * dHalfA, a[0].y + u.y * dHalfA);
		// The second midpoint also uses the first line's direction. With a from (0,0) to (0,10)
		// and b from (3,0) to (3,8), the midpoints are (0,5) and (3,4), about 3.16 apart.
		const CDPoint mb(b[0].x + u.x * dHalfB, b[0].y + u.y * dHalfB);
		return Dist(ma, mb);
	}
	default:
		return 0.0;
	}
}

// Distance at the slab start (bStt) or end from the slab-end line to the
// line of kind nSttKind or nEndKind there; 0 without a bridge.
double FromSlabEndLine(const CRimvoData& deck, const CRimvoData::SlabEndLineFn& fn, BOOL bStt, long nSttKind,
                       long nEndKind, long nJongBasePos)
{
	// Tested even when a hook is set, because DistBetweenLines would otherwise answer from the
	// hook alone.
	if (deck.m_pDB == nullptr)
		return 0.0;
	return DistBetweenLines(deck, fn, bStt ? kSlabStt : kSlabEnd, bStt ? nSttKind : nEndKind, nJongBasePos);
}

// Station of a girder position kind moved to the line at offset d along
// the kind's own skew.
double StationOnLine(const CRimvoBridge* p, long nKind, double d)
{
	return p->GetStationBySc(-1, p->GetSSS(-1, nKind), d, p->GetAAA(-1, nKind));
}
}  // namespace rimvo_slab

// The link counts only while m_pDB is set. The pointer is borrowed from m_pBridgeLink, so callers
// must test it for null and must not delete it.
CRimvoBridge* CRimvoData::GetBridgeLink() const
{
	return m_pDB != nullptr ? m_pBridgeLink.get() : nullptr;
}

double CRimvoData::GetWidthBlockOut(int bStt, long nJongBasePos) const
{
	using namespace rimvo_slab;
	return FromSlabEndLine(*this, m_fnSlabEndLine, bStt, kBlockOutStt, kBlockOutEnd, nJongBasePos);
}

// At the centre this takes the mean of the two edge distances, not the distance between midpoints
// that DistBetweenLines would give. Edge distances of 300 and 500 give 400.
double CRimvoData::GetWidthUgan(int bStt, long nJongBasePos) const
{
	using namespace rimvo_slab;
	const long nGirder = bStt ? rimvo_slab::kGirderStt : rimvo_slab::kGirderEnd;
	const long nSlab = bStt ? kSlabStt : kSlabEnd;
	if (m_pDB == nullptr)
		return 0.0;
	if (nJongBasePos == JONGBASEPOS_SLABCENTER)
		return (DistBetweenLines(*this, m_fnSlabEndLine, nGirder, nSlab, JONGBASEPOS_SLABLEFT) +
		        DistBetweenLines(*this, m_fnSlabEndLine, nGirder, nSlab, JONGBASEPOS_SLABRIGHT)) / 2.0;
	return DistBetweenLines(*this, m_fnSlabEndLine, nGirder, nSlab, nJongBasePos);
}

double CRimvoData::GetLengthCoverSd(BOOL bStt, long nJongBasePos) const
{
	using namespace rimvo_slab;
	return FromSlabEndLine(*this, m_fnSlabEndLine, bStt, kCoverStt, kCoverEnd, nJongBasePos);
}

// Linear interpolation through (x1, y1) and (x2, y2); note that both x values come before the y
// values. For x 0 and 10 with y 10 and 30, x = 2.5 gives 15. Nothing is clamped, so x = 12
// extrapolates to 34.
double CRimvoData::Bogan(double x1, double x2, double y1, double y2, double x) const
{
	// Nearly equal x values would make the division below blow up, so the mean of the two y values
	// is returned.
	if (std::fabs(x1 - x2) < 0.001)
		return (y1 + y2) / 2.0;
	if (std::fabs(x2 - x) < 0.001)
		return y2;
	return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// Finds where the main bars may begin or stop at a skewed slab end: nPos -1 is the left side, 1
// the right, 0 the station both sides have reached, and 2 the slab-end station itself.
double CRimvoData::GetStationMainRebarPos(BOOL bStt, long nPos) const
{
	using namespace rimvo_slab;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const long nKind = bStt ? kSlabStt : kSlabEnd;
	const double sta = p->GetSSS(-1, nKind);
	// Offsets grow from left to right, so moving inwards by the cover adds on the left and
	// subtracts on the right.
	const double dL = p->GetDisSlabLeftAct(sta) + m_dCoverSd;
	const double dR = p->GetDisSlabRighAct(sta) - m_dCoverSd;
	const double sL = StationOnLine(p, nKind, dL);
	const double sR = StationOnLine(p, nKind, dR);
	// The later start or the earlier end of the two side lines.
	const double both = bStt ? std::max(sL, sR) : std::min(sL, sR);
	switch (nPos)
	{
	case 0: return both;
	// Beyond a difference of 100 both sides share the common station. At the start, sides at 1000
	// and 1250 both give 1250, while 1000 and 1060 keep their own values.
	case -1: return std::fabs(sL - sR) > 100.0 ? both : sL;
	case 1: return std::fabs(sL - sR) > 100.0 ? both : sR;
	case 2: return sta;
	default: return 0.0;
	}
}

double CRimvoData::GetStationBySection(long nSection) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	switch (nSection)
	{
	case SECTION_DAN:
	case SECTION_SKEW_STT:
		return p->GetSSS(-1, rimvo_query::kSlabStt) + GetLengthCoverSd(TRUE, 0);
	case SECTION_SKEW_END:
		return p->GetSSS(-1, rimvo_query::kSlabEnd) - GetLengthCoverSd(FALSE, 0);
	case SECTION_CEN:
	{
		// Starts where both side lines lie inside the slab, adds the cover, then moves on by
		// m_dLengthDanbuStt along the line at the slab's middle offset. Without a line the length
		// is simply added to the station.
		const double c = GetStationMainRebarPos(TRUE, 0) + GetLengthCoverSd(TRUE, 0);
		const double d = (p->GetDisSlabLeftAct(c) + p->GetDisSlabRighAct(c)) / 2.0;
		const CLineInfo* pLine = p->GetLine();
		return pLine ? pLine->GetStationByDisLength(c, m_dLengthDanbuStt, d) : c + m_dLengthDanbuStt;
	}
	case SECTION_PIER:
		return p->GetStationOnJijum(-1, 1);
	default:
		return 0.0;
	}
}

// Gives the transverse offset of a base position, measured once at the slab start and used for the
// whole slab. With edges at -6000 and 6500 and a cover of 100, left is -5900, right 6400 and
// centre 250.
double CRimvoData::GetDistByJongBase(long nType) const
{
	double dLeft = 0.0, dRight = 0.0;
	const CRimvoBridge* p = GetBridgeLink();
	if (m_fnSlabEdges)
	{
		// A test's slab edges: the middle only.
		if (nType != 0 || !m_fnSlabEdges(dLeft, dRight))
			return 0.0;
		return (dLeft + dRight) / 2.0;
	}
	if (p == nullptr)
		return 0.0;
	const double sta = p->GetSSS(-1, rimvo_query::kSlabStt);
	dLeft = p->GetDisSlabLeftAct(sta);
	dRight = p->GetDisSlabRighAct(sta);
	switch (nType)
	{
	case JONGBASEPOS_SLABCENTER:
		// The middle of the side bar lines, which is the middle of the slab
		// edges also when the slab lies on one side of the alignment.
		return ((dLeft + m_dCoverSd) + (dRight - m_dCoverSd)) / 2.0;
	case JONGBASEPOS_SLABLEFT:
		return dLeft + m_dCoverSd;
	case JONGBASEPOS_SLABRIGHT:
		return dRight - m_dCoverSd;
	case JONGBASEPOS_SLABLC:
		return dLeft + m_dDistLC;
	case JONGBASEPOS_SLABRC:
		return dRight - m_dDistRC;
	case JONGBASEPOS_ONCB:
		return GetDistBayLine(0);
	default:
		return 0.0;
	}
}

// Middle of the bay between girder nG and the next one, so nG can be at most the last girder but
// one.
double CRimvoData::GetDistBayLine(long nG) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	return (p->GetGirderOffset(nG) + p->GetGirderOffset(nG + 1)) / 2.0;
}

// Scales a length on one line to another line of the same curve by the ratio of their radii. With
// R = 100000, offsets -5000 and 5000 give radii 105000 and 95000, so a length of 10500 becomes
// 9500. A bridge without curves returns the length unchanged, before the pair is checked.
double CRimvoData::GetLengthBySlabEndRadius(double dSta, long nFrom, long nTo, double dLength) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || !IsBridgeHasCurveLine() || p->GetLine() == nullptr)
		return dLength;
	// Accepts two different positions out of centre, left and right; any other pair gives 0 on a
	// curved bridge.
	const bool bPair = (nFrom == 1 && (nTo == 0 || nTo == 2)) || (nFrom == 0 && (nTo == 1 || nTo == 2)) ||
	                   (nFrom == 2 && (nTo == 1 || nTo == 0));
	if (!bPair)
		return 0.0;
	const double R = p->GetLine()->GetRadius_LineInfo(dSta);
	// On a straight stretch of a curved bridge every line has the same
	// length; the ratio of the offsets would be meaningless there.
	if (R == 0.0)
		return dLength;
	const double rFrom = R - GetDistByJongBase(nFrom);
	const double rTo = R - GetDistByJongBase(nTo);
	return rFrom == 0.0 ? 0.0 : dLength * rTo / rFrom;
}

double CRimvoData::GetLengthSlabToTaperByDist(BOOL bStt, double dDist) const
{
	using namespace rimvo_slab;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	// At the start the stretch runs from slab end to taper, at the far end from taper to slab end,
	// so the line nearer the slab start comes first in both cases.
	const double s1 = StationOnLine(p, bStt ? kSlabStt : kTaperEnd, dDist);
	const double s2 = StationOnLine(p, bStt ? kTaperStt : kSlabEnd, dDist);
	return p->GetLengthDimType(-1, s1, s2, dDist);
}

double CRimvoData::GetLengthSlabToTaper(int bStt, long nLine) const
{
	// The first hook argument selects the length: 1 start taper, 2 end taper, and 0 the total, as
	// used by GetLengthSlabTotal.
	if (m_fnSlabLength)
		return m_fnSlabLength(bStt ? 1 : 2, nLine);
	return GetLengthSlabToTaperByDist(bStt, GetDistByJongBase(nLine));
}

// Length of one span at offset dDist, with the outer spans reaching to the slab ends instead of
// the end supports. For three spans the stretches are slab start to support 1, support 1 to 2, and
// support 2 to slab end. nJigan is not range-checked, and the unnamed BOOL has no effect.
double CRimvoData::GetLengthSlabByDist(long nJigan, double dDist, BOOL) const
{
	using namespace rimvo_slab;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const long nSpans = p->GetQtyJigan();
	// Moves a support's station to the offset along that support's own angle, so a skewed pier is
	// met where the measured line crosses it.
	auto onSupport = [&](long n) {
		CPlateBasicIndex* pBx = p->GetBxOnJijum(-1, n);
		return p->GetStationBySc(-1, p->GetBxStation(pBx), dDist, p->GetBxAngle(pBx));
	};
	double s1 = 0.0, s2 = 0.0;
	// With a single span nJigan is ignored and the whole slab is returned, so summing past index 0
	// would count the slab again.
	if (nSpans <= 1)
	{
		s1 = StationOnLine(p, kSlabStt, dDist);
		s2 = StationOnLine(p, kSlabEnd, dDist);
	}
	else if (nJigan == 0)
	{
		s1 = StationOnLine(p, kSlabStt, dDist);
		s2 = onSupport(1);
	}
	else if (nJigan == nSpans - 1)
	{
		s1 = onSupport(nSpans - 1);
		s2 = StationOnLine(p, kSlabEnd, dDist);
	}
	else
	{
		s1 = onSupport(nJigan);
		s2 = onSupport(nJigan + 1);
	}
	return p->GetLengthDimType(-1, s1, s2, dDist);
}

double CRimvoData::GetLengthSlab(long nJigan, long nJongBasePos, BOOL b) const
{
	return GetLengthSlabByDist(nJigan, GetDistByJongBase(nJongBasePos), b);
}

// Sums the spans up to and including nJigan; a negative index gives 0.
double CRimvoData::GetLengthSlabAccumlByDist(long nJigan, double dDist, BOOL b) const
{
	double sum = 0.0;
	for (long i = 0; i <= nJigan; ++i)
		sum += GetLengthSlabByDist(i, dDist, b);
	return sum;
}

double CRimvoData::GetLengthSlabAccuml(long nJigan, long nJongBasePos, BOOL b) const
{
	return GetLengthSlabAccumlByDist(nJigan, GetDistByJongBase(nJongBasePos), b);
}

double CRimvoData::GetLengthSlabTotalByDist(double dDist) const
{
	const CRimvoBridge* p = GetBridgeLink();
	// The lower bound of 1 keeps index 0 in the sum even when the bridge reports no spans;
	// GetLengthSlabByDist then returns the whole slab.
	return p ? GetLengthSlabAccumlByDist(std::max(1L, p->GetQtyJigan()) - 1, dDist, TRUE) : 0.0;
}

double CRimvoData::GetGuardRebarWeightFactor() const
{
	return m_nOptionJewon == 1 ? GetLengthSlabTotal(1) * 0.001 : 1.0;
}

double CRimvoData::GetLengthSlabTotal(long nLine) const
{
	if (m_fnSlabLength)
		return m_fnSlabLength(0, nLine);
	return GetLengthSlabTotalByDist(GetDistByJongBase(nLine));
}

double CRimvoData::GetSideBarDistFromCenterGir(long nSection, BOOL bLeft) const
{
	// The hook's value is returned as it is, so it has to include the cover already.
	if (m_fnSideEdge)
		return m_fnSideEdge(nSection, bLeft);
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const double sta = GetStationBySection(nSection);
	return bLeft ? p->GetDisSlabLeftAct(sta) + m_dCoverSd : p->GetDisSlabRighAct(sta) - m_dCoverSd;
}

// Measures along the bay line from the slab start to the middle of the cross beam. The beam's two
// plan points are averaged and projected to a station, and the slab start is the mean of the
// stations at girders nG and nG + 1.
double CRimvoData::GetLengthSlabEndToCBCen(long nG, CPlateBasicIndex* pBx) const
{
	using namespace rimvo_slab;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return 0.0;
	// pBx may belong to another girder; the matching index on nG is what the plan points need.
	CPlateBasicIndex* pBxG = p->GetBxMatchByCrossBeam(nG, pBx);
	if (pBxG == nullptr)
		return 0.0;
	const CDPoint a = p->GetXyPlanSlabCrossbeamBase(pBxG, TRUE);
	const CDPoint b = p->GetXyPlanSlabCrossbeamBase(pBxG, FALSE);
	const CDPoint mid((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
	double staMid = 0.0;
	p->GetLine()->GetStationMatchVerticalByXy(mid, staMid);
	const double staSlab = (p->GetSSS(nG, kSlabStt) + p->GetSSS(nG + 1, kSlabStt)) / 2.0;
	return p->GetLine()->GetLengthByDis(staSlab, staMid, GetDistBayLine(nG));
}

// Corners run from top left to top right, bottom right and bottom left, with y = 0 at the slab top
// and negative below. GetShapeSlabOnCB reads them by index, so the order must stay.
CDPointArray CRimvoData::GetXyArrSlabEnd(long nG) const
{
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return xy;
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double L = GetLengthSlabTotalByDist(GetDistBayLine(nG));
	xy.Add(CDPoint(0.0, 0.0));
	xy.Add(CDPoint(L, 0.0));
	xy.Add(CDPoint(L, -(d.dT + d.dDe)));
	xy.Add(CDPoint(0.0, -(d.dT + d.dDs)));
	return xy;
}

// Returns the underside points of one haunch. With C = 10000, h = 250, T = 240 and Hh = 80, the
// flat part spans 9750 to 10250 at y = -240 and the slopes end at 9510 and 10490 at y = -160.
CDPointArray CRimvoData::GetXyArrSlabHunch(long nG, CPlateBasicIndex* pBx) const
{
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || pBx == nullptr)
		return xy;
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double C = GetLengthSlabEndToCBCen(nG, pBx);
	// The haunch's flat part reaches the flange edge plus the haunch margin
	// on each side of the cross beam's centre; its sides slope 1 : 3.
	const double h = d.dWh + p->GetCrossBeamInfo(pBx).dHalfUpperFlange;
	const double T = d.dT, Hh = d.dHh;
	const long nNum = p->GetBxSelfCount(pBx);
	const long nLast = p->GetQtyCrossSectionTotal(nG) - 2;
	// With the start flag set, the slab end's taper stops at -T, already the haunch's bottom
	// level, so the first beam adds only its far slope. The next branch mirrors this for the last
	// beam.
	if (nNum == 1 && d.nFlagS == 1)
	{
		xy.Add(CDPoint(C + h, -T));
		xy.Add(CDPoint(C + h + 3.0 * Hh, Hh - T));
	}
	else if (nNum == nLast && d.nFlagE == 1)
	{
		xy.Add(CDPoint(C - h, -T));
		xy.Add(CDPoint(C - h - 3.0 * Hh, Hh - T));
	}
	else
	{
		xy.Add(CDPoint(C - h - 3.0 * Hh, Hh - T));
		xy.Add(CDPoint(C - h, -T));
		xy.Add(CDPoint(C + h, -T));
		xy.Add(CDPoint(C + h + 3.0 * Hh, Hh - T));
	}
	return xy;
}

// Builds the closed slab outline along a bay: the top edge first, then all underside points from
// slab ends, tapers and haunches, collected in no special order and sorted from right to left.
CDPointArray CRimvoData::GetShapeSlabOnCB(long nG) const
{
	CDPointArray out;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return out;
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double T = d.dT, Hh = d.dHh;
	const CDPointArray E = GetXyArrSlabEnd(nG);
	const double dBay = GetDistBayLine(nG);
	// The bridge was checked above, so GetXyArrSlabEnd has returned its four corners and the fixed
	// indices exist.
	const double L = E.GetAt(1).x;
	std::vector<CDPoint> bottom{E.GetAt(2), E.GetAt(3)};
	const double L1 = GetLengthSlabToTaperByDist(TRUE, dBay);
	bottom.emplace_back(L1, -(T + d.dDs));
	// The end taper rises 1 in 5, either to the haunch level -T or on to the thinner slab at -T +
	// Hh. With T = 240, dDs = 60 and Hh = 80, the second case climbs 140 over a length of 700,
	// from -300 to -160.
	if (d.nFlagS == 1)
		bottom.emplace_back(L1 + 5.0 * d.dDs, -T);
	else
		bottom.emplace_back(L1 + 5.0 * (Hh + d.dDs), -T + Hh);
	const double L0 = GetLengthSlabToTaperByDist(FALSE, dBay);
	bottom.emplace_back(L - L0, -(T + d.dDe));
	if (d.nFlagE == 1)
		bottom.emplace_back(L - L0 - 5.0 * d.dDe, -T);
	else
		bottom.emplace_back(L - L0 - 5.0 * (Hh + d.dDe), -T + Hh);
	for (CPlateBasicIndex* pBx : p->GetBxList(nG, CRimvoBridge::kBxCrossBeam))
	{
		if (!p->IsCrossBeamBxHasHunch(pBx))
			continue;
		const CDPointArray h = GetXyArrSlabHunch(nG, pBx);
		for (INT_PTR i = 0; i < h.GetSize(); ++i)
			bottom.push_back(h.GetAt(i));
	}
	// Largest x first (pairwise exchange until nothing moves).
	for (bool swapped = true; swapped;)
	{
		swapped = false;
		// The strict comparison leaves points of equal x in the order they were added; swapping
		// equal ones as well would never let the loop end.
		for (size_t i = 0; i + 1 < bottom.size(); ++i)
			if (bottom[i].x < bottom[i + 1].x)
			{
				std::swap(bottom[i], bottom[i + 1]);
				swapped = true;
			}
	}
	out.Add(E.GetAt(0));
	out.Add(E.GetAt(1));
	for (const CDPoint& pt : bottom)
		out.Add(pt);
	return out;
}

// Same kind of outline for the side and centre lines, without cross-beam haunches. The taper
// lengths come from dLs and dLe here, not from a fixed slope. Position ONCB is drawn for the first
// bay.
CDPointArray CRimvoData::GetShapeSlabJongBasePos(long nJongBasePos) const
{
	if (nJongBasePos == JONGBASEPOS_ONCB)
		return GetShapeSlabOnCB(0);
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || nJongBasePos < 0 || nJongBasePos > JONGBASEPOS_SLABRC)
		return xy;
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double T = d.dT;
	const double L = GetLengthSlabTotal(nJongBasePos);
	const double L1 = GetLengthSlabToTaper(TRUE, nJongBasePos);
	const double L0 = GetLengthSlabToTaper(FALSE, nJongBasePos);
	xy.Add(CDPoint(0.0, 0.0));
	xy.Add(CDPoint(L, 0.0));
	xy.Add(CDPoint(L, -(T + d.dDe)));
	xy.Add(CDPoint(L - L0, -(T + d.dDe)));
	xy.Add(CDPoint(L - L0 - d.dLe, -T));
	xy.Add(CDPoint(L1 + d.dLs, -T));
	xy.Add(CDPoint(L1, -(T + d.dDs)));
	xy.Add(CDPoint(0.0, -(T + d.dDs)));
	return xy;
}

// Lists bar positions from the inner foot of the end taper outwards to the slab end. All bars
// share one level, m_dCoverDn above the bottom of the untapered slab.
CDPointArray CRimvoData::GetXyArrRebarJongPosAtDanHunch(BOOL bStt, long nJongBasePos) const
{
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (!m_bInstallBeryukDanHunch || p == nullptr)
		return xy;
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double T = d.dT;
	double x = 0.0;
	if (bStt)
		x = GetLengthSlabToTaper(TRUE, nJongBasePos) + d.dLs;
	else
		x = GetLengthSlabTotal(nJongBasePos) - GetLengthSlabToTaper(FALSE, nJongBasePos) - d.dLe;
	const double y = m_dCoverDn - T;
	xy.Add(CDPoint(x, y));
	const double dir = bStt ? -1.0 : 1.0;
	for (INT_PTR i = 0; i < m_arrCTCBeryukDanHunch.GetSize(); ++i)
	{
		// Each entry holds a bar count in x and a spacing in y. From x = 1500 at the start,
		// entries (3, 150) and (2, 200) add 1350, 1200, 1050, 850 and 650.
		const CDPoint e = m_arrCTCBeryukDanHunch.GetAt(i);
		if (e.y <= 0.0)
			break;  // a spacing of 0 or less ends the walk
		for (long k = 0; k < e.x; ++k)
		{
			x += dir * e.y;
			xy.Add(CDPoint(x, y));
		}
	}
	return xy;
}

// Finds the plate index that represents a section on girder nG; null means there is no bridge, no
// suitable index or an unknown section.
CPlateBasicIndex* CRimvoData::GetBxBySection(long nSection, long nG) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return nullptr;
	switch (nSection)
	{
	case SECTION_DAN:
	case SECTION_SKEW_STT:
	{
		const auto list = p->GetBxList(nG, CRimvoBridge::kBxSlabStt);
		return list.empty() ? nullptr : list.front();
	}
	case SECTION_SKEW_END:
	{
		const auto list = p->GetBxList(nG, CRimvoBridge::kBxSlabEnd);
		return list.empty() ? nullptr : list.back();
	}
	case SECTION_CEN:
	{
		const auto list = p->GetBxList(nG, CRimvoBridge::kBxCrossBeam);
		// Without extra depth at the slab start no taper has to be avoided, and the second cross
		// beam is taken; fewer than two give null.
		if (p->GetSlabDims().dDs == 0.0)
			return list.size() >= 2 ? list[1] : nullptr;
		const long nLast = p->GetGirdersu() - 1;
		for (CPlateBasicIndex* pBx : list)
		{
			CPlateBasicIndex* pFirst = p->GetBxMatchByCrossBeam(0, pBx);
			CPlateBasicIndex* pLast = p->GetBxMatchByCrossBeam(nLast, pBx);
			if (pFirst == nullptr || pLast == nullptr)
				continue;
			// Takes the first beam that lies clear of the taper at both outer girders, since on a
			// skewed deck one side can still be inside it.
			if (p->GetHeightTaper(0, p->GetBxStation(pFirst)) == 0.0 &&
			    p->GetHeightTaper(nLast, p->GetBxStation(pLast)) == 0.0)
				return pBx;
		}
		return nullptr;
	}
	case SECTION_PIER:
		// Support 1 is an inner pier only when there is more than one span.
		return p->GetQtyJigan() > 1 ? p->GetBxOnJijum(nG, 1) : nullptr;
	default:
		return nullptr;
	}
}
