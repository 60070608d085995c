// Lap lengths, end covers, bar ranges and extensions; main-bar positions
// along the base lines, spans and end joints.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include <DavaroGeo/LineIntersect.h>
#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace rimvo_extents
{
using namespace rimvo_query;

// The end-zone and general-zone rows of the diameter and spacing tables.
constexpr int kDiaMainGen[2] = {0, 6}, kDiaMainDan[2] = {1, 7};
constexpr int kDiaBeryukGen[2] = {4, 10}, kDiaBeryukDan[2] = {5, 11};
constexpr int kCtcMainGen[2] = {0, 4}, kCtcMainDan[2] = {2, 6};
constexpr int kCtcBeryukGen[2] = {1, 5}, kCtcBeryukDan[2] = {3, 7}, kCtcBeryukJijum[2] = {8, 9};

// The section zone at the slab start (bStt) or the slab end, whose station
// gives that end's side bar lines.
inline long EndSection(int bStt) { return bStt ? SECTION_SKEW_STT : SECTION_SKEW_END; }

// The two side bar lines at one end of the slab and the points where the
// first main bars stand, moved inward by the block-out and the cover.
struct CoverPoints
{
	CDPoint PL, PR;
	double dL = 0.0, dR = 0.0;
};

// Station of the perpendicular foot of pt on the alignment, the straight
// tangents beyond BP and EP included (the alignment goes on along them).
// False when the point has no foot at all (a search range that leaves it
// out, the centre of an arc): then there is no station to measure from.
bool FootStation(const CLineInfo& line, CDPoint pt, double& sta)
{
	if (line.GetStationMatchVerticalByXy(pt, sta))
		return true;
	const double sBp = line.GetStationBpLine(), sEp = line.GetStationEpLine();
	const double uBp = (pt - line.GetXyLine(sBp)).Dot(line.GetAngleAzimuth(sBp));
	if (uBp < 0.0)
	{
		sta = sBp + uBp;
		return true;
	}
	const double uEp = (pt - line.GetXyLine(sEp)).Dot(line.GetAngleAzimuth(sEp));
	if (uEp > 0.0)
	{
		sta = sEp + uEp;
		return true;
	}
	return false;
}
}  // namespace rimvo_extents

double CRimvoData::GetJointLengthAtHDan(long nSection, int bUpper, long nPos)
{
	using namespace rimvo_extents;
	const int L = bUpper ? 0 : 1;
	const double cover = (bUpper ? m_dCoverUp : m_dCoverDn) * 0.1;
	auto joint = [&](double dia, long barPos, double ctc) {
		return GetValueJoint(m_dFck * 100.0, m_dFy * 100.0, dia, barPos, cover, ctc * 0.1, 2, 1);
	};
	double J[3] = {0.0, 0.0, 0.0};
	switch (nSection)
	{
	case SECTION_DAN:
		for (int k = 0; k < 3; ++k)
			J[k] = joint(m_dDiaRebar[kDiaMainDan[L]][k], bUpper ? 3 : 1, m_dCTCRebar[kCtcMainDan[L]][k] / 2.0);
		break;
	case SECTION_CEN:
	case SECTION_PIER:
		for (int k = 0; k < 3; ++k)
			J[k] = joint(m_dDiaRebar[kDiaMainGen[L]][k], 1, m_dCTCRebar[kCtcMainGen[L]][k] / 2.0);
		break;
	case SECTION_SKEW_STT:
	case SECTION_SKEW_END:
		return joint(m_dDiaSabogang[L], bUpper ? 3 : 1, m_dCTCRebar[kCtcMainDan[L]][1] / 2.0);
	default:
		return 0.0;
	}
	if (nPos == 0)
		return std::max(J[0], J[2]);
	if (nPos == 1)
		return std::max(J[1], J[2]);
	return J[2];
}

double CRimvoData::GetJointLengthAtJDan(long nType, int bUpper, long nKind)
{
	using namespace rimvo_extents;
	const int L = bUpper ? 0 : 1;
	const int c = (nKind == 0 || nKind == 1) ? 2 : (nKind == 3 ? 1 : 0);
	const double cover = (bUpper ? m_dCoverUp : m_dCoverDn) * 0.1;
	auto joint = [&](double dia, double ctc) {
		return GetValueJoint(m_dFck * 100.0, m_dFy * 100.0, static_cast<int>(dia), 1, cover, ctc * 0.1, 2, 1);
	};
	const double JA = joint(m_dDiaRebar[kDiaBeryukDan[L]][c], m_dCTCRebar[kCtcBeryukDan[L]][c]);
	const double JB = joint(m_dDiaRebar[kDiaBeryukGen[L]][c], m_dCTCRebar[kCtcBeryukGen[L]][c]);
	const double JC = joint(m_dDiaBeryukJijum[L][c], m_dCTCRebar[kCtcBeryukJijum[L]][c]);
	switch (nType)
	{
	case 0: return JA;
	case 1: return JB;
	case 2: return JC;
	case 3: return std::max(JA, JB);
	case 4: return std::max(JB, JC);
	default: return 0.0;
	}
}

// Steps 1 and 2 of the end-cover shift: the first main bar on each side bar
// line, moved inward by the block-out and the end cover (plus the extra
// shift of one side).
static rimvo_extents::CoverPoints CoverPointsAt(const CRimvoData& deck, const CRimvoBridge* p, int bStt,
                                                double dExtraL, double dExtraR)
{
	rimvo_extents::CoverPoints cp;
	const CLineInfo* pLine = p->GetLine();
	const double sL = deck.GetStationMainRebarPos(bStt, -1), sR = deck.GetStationMainRebarPos(bStt, 1);
	// The side bar lines of this end: on a slab whose width changes along
	// the bridge those of the other end, or of the general zone, are not
	// the lines these bars stand on.
	const long nSection = rimvo_extents::EndSection(bStt);
	cp.dL = deck.GetSideBarDistFromCenterGir(nSection, TRUE);
	cp.dR = deck.GetSideBarDistFromCenterGir(nSection, FALSE);
	const double c = deck.GetLengthCoverSd(bStt, 0);
	const double s = bStt ? 1.0 : -1.0;
	const double sL2 = pLine->GetStationByDisLength(sL, (deck.GetWidthBlockOut(bStt, 1) + c) * s + dExtraL, cp.dL);
	const double sR2 = pLine->GetStationByDisLength(sR, (deck.GetWidthBlockOut(bStt, 2) + c) * s + dExtraR, cp.dR);
	cp.PL = pLine->GetXyLineDis(sL2, cp.dL);
	cp.PR = pLine->GetXyLineDis(sR2, cp.dR);
	return cp;
}

double CRimvoData::GetCoverSdToModify(int bStt, int bLeft) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return 0.0;
	if (m_nTypeCTCMainRebar < 0 || m_nTypeCTCMainRebar > 2)
		return -1.0;
	const CLineInfo* pLine = p->GetLine();
	const rimvo_extents::CoverPoints cp = CoverPointsAt(*this, p, bStt, 0.0, 0.0);
	const CDPoint P = bLeft ? cp.PL : cp.PR, Q = bLeft ? cp.PR : cp.PL;
	const double d = bLeft ? cp.dL : cp.dR;
	// Without a match on the alignment there is nothing to correct by: the
	// bars keep the spacing as laid out.
	double sta = 0.0;
	bool bFound = false;
	if (m_nTypeCTCMainRebar == 0)
		bFound = pLine->GetStationMatchByXyAndAngle(Q, rimvo_query::Unit(cp.PL - cp.PR), sta) != 0;
	else
		bFound = rimvo_extents::FootStation(*pLine, m_nTypeCTCMainRebar == 1 ? (cp.PL + cp.PR) * 0.5 : Q, sta);
	if (!bFound)
		return 0.0;
	const CDPoint X = p->GetXyGirderDis(-1, sta, d, CDPoint(0.0, 1.0));
	const double r = rimvo_query::Dist(X, P);
	// The match lies beyond the bar toward the slab end (or before it toward
	// the slab start) when it is ahead of (behind) the bar along the road:
	// measured on the road's own direction there, so that a road heading
	// any way in plan shifts its bars the same way.
	const double dAhead = (X - P).Dot(pLine->GetAngleAzimuth(sta));
	if (m_nTypeCTCMainRebar == 0 && ((!bStt && dAhead >= 0.0) || (bStt && dAhead < 0.0)))
		return -r;
	return r;
}

double CRimvoData::GetCoverSdToModifyAtExp(int bStt, int bLeft, CDPoint xyExtra) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return 0.0;
	const rimvo_extents::CoverPoints cp =
	    CoverPointsAt(*this, p, bStt, bLeft ? 0.0 : xyExtra.y, bLeft ? xyExtra.y : 0.0);
	const CDPoint P = bLeft ? cp.PL : cp.PR, Q = bLeft ? cp.PR : cp.PL;
	double sta = 0.0;
	if (!rimvo_extents::FootStation(*p->GetLine(), Q, sta))
		return 0.0;
	const CDPoint X = p->GetXyGirderDis(-1, sta, bLeft ? cp.dL : cp.dR, CDPoint(0.0, 1.0));
	return rimvo_query::Dist(X, P);
}

double CRimvoData::GetLengthRebarRangeAtJongPos(long nJongBasePos, int bBlockOut) const
{
	using namespace rimvo_query;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr || nJongBasePos < JONGBASEPOS_SLABCENTER || nJongBasePos > JONGBASEPOS_ONCB)
		return 0.0;
	const CLineInfo* pLine = p->GetLine();
	const double sS = p->GetSSS(-1, kSlabStt);
	const double dL = p->GetDisSlabLeftAct(sS) + m_dCoverSd, dR = p->GetDisSlabRighAct(sS) - m_dCoverSd;
	const CDoubleArray left = GetStationArrForMainRebarGugan(-1), right = GetStationArrForMainRebarGugan(1);
	const INT_PTR n = std::min(left.GetSize(), right.GetSize()) - 1;
	if (n <= 0)
		return 0.0;
	const bool bNoBlock = !bBlockOut || m_bInstallMainRebarAtBlockOut;
	double cS = GetLengthCoverSd(TRUE, nJongBasePos), cE = GetLengthCoverSd(FALSE, nJongBasePos);
	double bS = bNoBlock ? 0.0 : GetWidthBlockOut(TRUE, nJongBasePos);
	double bE = bNoBlock ? 0.0 : GetWidthBlockOut(FALSE, nJongBasePos);
	auto inQ13 = [](double t) { return (t > 0.0 && t < 90.0) || (t > 180.0 && t < 270.0); };
	auto inQ24 = [](double t) { return (t > 90.0 && t < 180.0) || (t > 270.0 && t < 360.0); };
	// At a skewed end that turns away from the line (the right one where the
	// end's angle lies in the first or third quadrant at the start, in the
	// second or fourth at the end; the left one the other way round) the
	// cover and block-out are those of the other line, measured along the
	// slab-end radius at that end's own station: on a curve the radius at
	// the slab end need not be the one at the slab start.
	const double sE = p->GetSSS(-1, kSlabEnd);
	auto atSkewedEnd = [&](BOOL bStt, double& c, double& b) {
		const double t = AngleDeg(p->GetAAA(-1, bStt ? kSlabStt : kSlabEnd));
		const bool bRight = nJongBasePos == 2 && (bStt ? inQ13(t) : inQ24(t));
		const bool bLeft = !bRight && nJongBasePos == 1 && (bStt ? inQ24(t) : inQ13(t));
		if (!bRight && !bLeft)
			return;
		const long nFrom = bRight ? 1 : 2, nTo = bRight ? 2 : 1;
		const double sta = bStt ? sS : sE;
		c = GetLengthBySlabEndRadius(sta, nFrom, nTo, GetLengthCoverSd(bStt, nFrom));
		b = bNoBlock ? 0.0 : GetLengthBySlabEndRadius(sta, nFrom, nTo, GetWidthBlockOut(bStt, nFrom));
	};
	if (nJongBasePos == 1 || nJongBasePos == 2)
	{
		if (IsSkewStt())
			atSkewedEnd(TRUE, cS, bS);
		if (IsSkewEnd())
			atSkewedEnd(FALSE, cE, bE);
	}
	double sum = 0.0;
	for (INT_PTR i = 0; i < n; ++i)
	{
		const double lenL = pLine->GetLengthByDis(left.GetAt(i), left.GetAt(i + 1), dL);
		const double lenR = pLine->GetLengthByDis(right.GetAt(i), right.GetAt(i + 1), dR);
		double len = nJongBasePos == 0 ? (lenL + lenR) / 2.0 : (nJongBasePos == 1 ? lenL : lenR);
		if (i == 0)
			len -= cS + bS;
		if (i == n - 1)
			len -= cE + bE;
		sum += len;
	}
	return sum;
}

double CRimvoData::GetLengthExtendToSlabSttEndFrPoint(CDPointArray arr, double dAdd, int bFirst, int bStt) const
{
	using namespace rimvo_query;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || arr.GetSize() < 2)
		return 0.0;
	const CDPoint first = arr.GetAt(0), last = arr.GetAt(arr.GetSize() - 1);
	const long nKind = bStt ? kSlabStt : kSlabEnd;
	const double sta = p->GetSSS(-1, nKind);
	const CDPoint ang = p->GetAAA(-1, nKind);
	const long nSection = rimvo_extents::EndSection(bStt);
	const CDPoint a = p->GetXyGirderDis(-1, sta, GetSideBarDistFromCenterGir(nSection, TRUE), ang);
	const CDPoint b = p->GetXyGirderDis(-1, sta, GetSideBarDistFromCenterGir(nSection, FALSE), ang);
	CDPoint X;
	if (!GetXyLineIntersect(first, Unit(last - first), a, Unit(b - a), &X))
		return 0.0;
	return Dist(X, bFirst ? first : last) + dAdd;
}

double CRimvoData::GetLengthExtendToSlabLeftRighFrPoint(CDPoint pt, double dAdd, int bLeft) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return 0.0;
	// A point with no foot on the alignment has no edge distance: the
	// extension is the margin alone.
	double sta = 0.0;
	if (!rimvo_extents::FootStation(*p->GetLine(), pt, sta))
		return dAdd;
	const double d = bLeft ? p->GetDisSlabLeftAct(sta) : p->GetDisSlabRighAct(sta);
	return rimvo_query::Dist(p->GetLine()->GetXyLineDis(sta, d), pt) + dAdd;
}

// ---- main-bar positions along the base lines

CDoubleArray CRimvoData::GetRebarPosAtJongBasePos(int bUpper, long nJongBasePos, int bFlag, long nKind) const
{
	CDoubleArray pos;
	if (GetBridgeLink() == nullptr)
		return pos;
	const int L = bUpper ? 0 : 1;
	const bool bNoBlock = !bUpper || m_bInstallMainRebarAtBlockOut;
	const double cS = GetLengthCoverSd(TRUE, 0), cE = GetLengthCoverSd(FALSE, 0);
	const double bS = bNoBlock ? 0.0 : GetWidthBlockOut(TRUE, nJongBasePos);
	const double bE = bNoBlock ? 0.0 : GetWidthBlockOut(FALSE, nJongBasePos);
	const double S = GetLengthSlabTotal(nJongBasePos);
	double T1 = 0.0, T2 = 0.0;
	const double L1 = GetLengthMainRebarToCover(TRUE, nJongBasePos, bUpper, T1);
	const double L2 = GetLengthMainRebarToCover(FALSE, nJongBasePos, bUpper, T2);
	auto keep = [&](double x, long a, long b) {
		if (nKind == a || nKind == b)
			pos.Add(x);
	};
	// Walks the spacing pairs (count, spacing) from x, forward or backward.
	auto walk = [&](const CDPointArray& list, double x, double dir, auto&& take) {
		for (INT_PTR i = 0; i < list.GetSize(); ++i)
		{
			const CDPoint e = list.GetAt(i);
			if (e.y <= 0.0)
				break;  // a spacing of 0 or less ends the walk
			if (e.x <= 0.0)
				continue;
			for (long k = 0; k < e.x; ++k)
			{
				x += dir * e.y;
				take(x);
			}
		}
	};
	// The skew lists by base position; another position walks the list it
	// read last (none before the first walk).
	const CDPointArray* pLast = nullptr;
	auto skewList = [&](int end) -> const CDPointArray* {
		if (nJongBasePos == 1)
			return bFlag ? &m_arrCTCMainRebarSkew[0 + 2 * L + end] : &m_arrCTCMainRebarSkewDim[0 + 2 * L + end];
		if (nJongBasePos == 2)
			return bFlag ? &m_arrCTCMainRebarSkew[4 + 2 * L + end] : &m_arrCTCMainRebarSkewDim[4 + 2 * L + end];
		if (nJongBasePos == 0)
			return bFlag ? &m_arrCTCMainAtSlabEnd[2 * L + end] : &m_arrCTCMainAtSlabEndDim[2 * L + end];
		return pLast;
	};
	auto walkList = [&](const CDPointArray* pList, double x, double dir, auto&& take) {
		if (pList == nullptr)
			return;
		pLast = pList;
		walk(*pList, x, dir, take);
	};
	keep(cS + bS, 0, 0);
	if (L1 > 0.0)
		walkList(&m_arrCTCSabogang[2 * L + 0], cS + bS, 1.0, [&](double x) {
			if (x < cS + L1 + bS)
				keep(x, 0, -2);
		});
	if (T1 > 0.0)
	{
		const double x = cS + L1 + T1 + bS;
		keep(x, 0, -1);
		walkList(skewList(0), x, -1.0, [&](double v) { keep(v, 0, -1); });
	}
	{
		// Dimension lines (bFlag zero) walk the drawing tables of the general
		// part as they walk those of the skew parts, so that their groups are
		// the whole-millimetre runs of the drawing tables; both tables hold
		// one space for every bar, so a group finds its real length by count.
		const int col = nJongBasePos == 1 ? 0 : (nJongBasePos == 2 ? 1 : (nJongBasePos == 0 ? 2 : -1));
		const CDPointArray* general = bFlag ? m_arrCTCMainRebar : m_arrCTCMainRebarDim;
		walkList(col >= 0 ? &general[3 * L + col] : pLast, cS + L1 + T1 + bS, 1.0, [&](double v) { keep(v, 0, 3); });
	}
	if (T2 > 0.0)
	{
		const double x = S - cE - bE - T2 - L2;
		keep(x, 0, 1);
		walkList(skewList(1), x, 1.0, [&](double v) { keep(v, 0, 1); });
	}
	if (L2 > 0.0)
	{
		const double x = S - cE - bE;
		keep(x, 0, 2);
		walkList(&m_arrCTCSabogang[2 * L + 1], x, -1.0, [&](double v) {
			if (v > S - L2 - cE - bE)
				keep(v, 0, 2);
		});
	}
	rimvo_query::SortAscending(pos);
	return pos;
}

CDPointArray CRimvoData::GetDimTotalAtJongBasePos(int bUpper, long nJongBasePos, int bFlag) const
{
	CDPointArray out;
	if (GetBridgeLink() == nullptr)
		return out;
	CDoubleArray P = GetRebarPosAtJongBasePos(bUpper, nJongBasePos, bFlag, 0);
	const bool bNoBlock = !bUpper || m_bInstallMainRebarAtBlockOut;
	const double bS = bNoBlock ? 0.0 : GetWidthBlockOut(TRUE, nJongBasePos);
	const double bE = bNoBlock ? 0.0 : GetWidthBlockOut(FALSE, nJongBasePos);
	const double S = GetLengthSlabTotal(nJongBasePos);
	const double cS = GetLengthCoverSd(TRUE, 0);
	P.Add(0.0);
	P.Add(bUpper ? bS : cS);
	rimvo_query::SortAscending(P);
	// Both lists close at the slab end: the block-out and the slab end on the
	// upper layer, the slab end on the lower.  Closing the dimension list a
	// cover past its last bar would lose the stretch where the bars stop
	// short of the end (a base line that walks no list) and leave the
	// rounding of the drawing tables out of the total: the dimension row
	// must add up to the slab it is written over, so the last space takes it.
	if (bUpper)
	{
		P.Add(S - bE);
		P.Add(S);
	}
	else
		P.Add(S);
	rimvo_query::SortAscending(P);
	CDoubleArray diff;
	for (INT_PTR i = 0; i + 1 < P.GetSize(); ++i)
		diff.Add(P.GetAt(i + 1) - P.GetAt(i));
	CRebarPlacing().ConvertOffsetDoubleArrayToOffsetInfo(diff, out, bFlag ? 0.0 : m_dOption4[6], 1, 1);
	return out;
}

BOOL CRimvoData::GetPosJiganAtJong(int nJigan, double& dStt, double& dEnd, long nJongBasePos) const
{
	const CRimvoBridge* p = GetBridgeLink();
	dStt = dEnd = 0.0;
	if (p == nullptr || nJigan < 0 || nJigan >= p->GetQtyJigan())
		return FALSE;
	dStt = nJigan == 0 ? 0.0 : GetLengthSlabAccuml(nJigan - 1, nJongBasePos, FALSE);
	dEnd = dStt + GetLengthSlab(nJigan, nJongBasePos, FALSE);
	return TRUE;
}

double CRimvoData::GetLengthJiganByGirder(long nG, long nJigan) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const double s1 = p->GetBxStation(p->GetBxOnJijum(nG, nJigan));
	const double s2 = p->GetBxStation(p->GetBxOnJijum(nG, nJigan + 1));
	return p->GetLengthDimType(nG, s1, s2, 0.0);
}

std::vector<CDoubleArray> CRimvoData::GetJiganLenArr() const
{
	std::vector<CDoubleArray> out;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return out;
	for (long g = 0; g < p->GetGirdersu(); ++g)
	{
		CDoubleArray lens;
		for (long j = 0; j < p->GetQtyJigan(); ++j)
			lens.Add(GetLengthJiganByGirder(g, j));
		out.push_back(lens);
	}
	return out;
}

CDPointArray CRimvoData::GetDanbuJointPos() const
{
	CDPointArray out;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return out;
	const bool bNo = m_bInstallBeryukAtBlockOut != 0;
	const double bS1 = bNo ? 0.0 : GetWidthBlockOut(1, 1), bE1 = bNo ? 0.0 : GetWidthBlockOut(0, 1);
	const double bS2 = bNo ? 0.0 : GetWidthBlockOut(1, 2), bE2 = bNo ? 0.0 : GetWidthBlockOut(0, 2);
	const double cS = GetLengthCoverSd(TRUE, 0), cE = GetLengthCoverSd(FALSE, 0);
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double g = d.dT - m_dCoverUp - m_dCoverDn;
	const double fS = (g + d.dDs) * 5.0, fE = (g + d.dDe) * 5.0;
	const double xS1 = GetLengthSlabToTaper(1, 1) - cS - bS1 + fS + 2000.0;
	const double xE1 = GetLengthSlabToTaper(0, 1) - cE - bE1 + fE + 2000.0;
	const double xS2 = GetLengthSlabToTaper(1, 2) - cS - bS2 + fS + 2000.0;
	const double xE2 = GetLengthSlabToTaper(0, 2) - cE - bE2 + fE + 2000.0;
	out.Add(CDPoint(xS1, xE1));
	out.Add(CDPoint(xS2, xE2));
	out.Add(CDPoint((xS1 + xS2) / 2.0, (xE1 + xE2) / 2.0));
	return out;
}

BOOL CRimvoData::IsDrawArea(CDPoint pt) const
{
	const INT_PTR n = m_arrLengthPlanCut.GetSize();
	if (n < 2)
		return TRUE;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return TRUE;
	double sta = 0.0;
	p->GetLine()->GetStationMatchVerticalByXy(pt, sta);
	double a = p->GetStationBridgeStt() + p->GetLengthStartOverhang();
	for (INT_PTR i = 0; i < n; ++i)
	{
		const double b = a + m_arrLengthPlanCut.GetAt(i);
		if (i == 0)
		{
			if (sta <= b)
				return TRUE;
		}
		else if (i == n - 1)
			return sta >= a;
		else if (i % 2 == 0 && a <= sta && sta <= b)
			return TRUE;
		a = b;
	}
	return FALSE;
}
