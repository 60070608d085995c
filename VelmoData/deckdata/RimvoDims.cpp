// Dimension lists, end-zone counts, segment stations, slab area and the
// first stud group.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace rimvo_dims
{
using namespace rimvo_query;

// The side lines of the slab at one end and their corner stations.
struct EndSides
{
	double dL = 0.0, dR = 0.0, dMid = 0.0;
	double staL = 0.0, staR = 0.0, staMid = 0.0;
};

// The cover is added on the left and taken off on the right, so both lines move inward from the
// slab edges. Each corner station is found at its own distance along the end's angle, which makes
// staL and staR differ at a skewed end. staMid is the mean of the two, not a station looked up at
// dMid. The caller must have checked p.
EndSides SidesAt(const CRimvoBridge* p, BOOL bStt, double dCoverSd)
{
	EndSides e;
	const long nKind = bStt ? kSlabStt : kSlabEnd;
	const double sta = p->GetSSS(-1, nKind);
	const CDPoint ang = p->GetAAA(-1, nKind);
	e.dL = p->GetDisSlabLeftAct(sta) + dCoverSd;
	e.dR = p->GetDisSlabRighAct(sta) - dCoverSd;
	e.dMid = (e.dL + e.dR) / 2.0;
	e.staL = p->GetStationBySc(-1, sta, e.dL, ang);
	e.staR = p->GetStationBySc(-1, sta, e.dR, ang);
	e.staMid = (e.staL + e.staR) / 2.0;
	return e;
}

CDoubleArray Lengths(const CDPointArray& arr)
{
	CDoubleArray out;
	CRebarPlacing().ConvertOffsetPointArrayToOffsetDoubleArray(arr, out, FALSE);
	return out;
}

CDPointArray Groups(const CDoubleArray& lengths)
{
	CDPointArray out;
	CRebarPlacing().ConvertOffsetDoubleArrayToOffsetInfo(lengths, out, 0.0, TRUE, TRUE);
	return out;
}

// Turns round the order of the entries but leaves the two values inside each as they are, so a
// list can be counted from the slab end.
CDPointArray Reversed(const CDPointArray& arr)
{
	CDPointArray out;
	// The signed index lets an empty array start at -1 and skip the loop.
	for (INT_PTR i = arr.GetSize() - 1; i >= 0; --i)
		out.Add(arr.GetAt(i));
	return out;
}
}  // namespace rimvo_dims

CDPointArray CRimvoData::GetDimArrByCycle(CDPointArray arr, long nStart, long nStep) const
{
	return GetMarkPosArrByCycle(arr, nStart, nStep);
}

// Averages the two sides space by space, so lists with different groupings can still be paired.
// Lengths of 100, 100, 200 against 120, 120 give 110, 110: the surplus of the longer list is left
// out.
CDPointArray CRimvoData::GetDimArrCenByLeftRight(CDPointArray& left, CDPointArray& right) const
{
	const CDoubleArray a = rimvo_dims::Lengths(left), b = rimvo_dims::Lengths(right);
	CDoubleArray mean;
	for (INT_PTR i = 0; i < std::min(a.GetSize(), b.GetSize()); ++i)
		mean.Add((a.GetAt(i) + b.GetAt(i)) / 2.0);
	return rimvo_dims::Groups(mean);
}

// Lays the lengths off from dSta along the line at distance dDist, then measures the same stations
// on the side line chosen by nSide (-1 left, 0 middle, 1 right, otherwise distance 0). That line's
// distance is read at the slab start for either direction.
CDPointArray CRimvoData::GetDimArrAtMultiCurve(double dSta, CDPointArray arr, double dDist, long nSide,
                                               BOOL bForward) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return arr;
	const CLineInfo* pLine = p->GetLine();
	const CDoubleArray len = rimvo_dims::Lengths(arr);
	std::vector<double> sta{dSta};
	// Each station starts from the one before, so n lengths give n + 1 stations.
	for (INT_PTR i = 0; i < len.GetSize(); ++i)
		sta.push_back(pLine->GetStationByDisLength(sta.back(), bForward ? len.GetAt(i) : -len.GetAt(i), dDist));
	const rimvo_dims::EndSides e = rimvo_dims::SidesAt(p, TRUE, m_dCoverSd);
	const double dLine = nSide == -1 ? e.dL : (nSide == 0 ? e.dMid : (nSide == 1 ? e.dR : 0.0));
	CDoubleArray out;
	// Stations fall when the walk runs backward, hence the absolute value.
	for (size_t i = 0; i + 1 < sta.size(); ++i)
		out.Add(std::fabs(pLine->GetLengthByDis(sta[i], sta[i + 1], dLine)));
	return rimvo_dims::Groups(out);
}

// Counts the bars that fit in the end zone after block-out and cover, on the side whose corner
// lies further into the slab: the later station at the start, the earlier at the end. Equal
// stations take the left list at both ends.
long CRimvoData::GetRebarSuAtDanbu(BOOL bUpper, BOOL bStt) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0;
	const bool bNoBlock = !bUpper || m_bInstallMainRebarAtBlockOut;
	const double bS = bNoBlock ? 0.0 : p->GetBlockOutWidthOption(TRUE);
	const double bE = bNoBlock ? 0.0 : p->GetBlockOutWidthOption(FALSE);
	const double cover = GetLengthCoverSd(bStt, 0);
	const int layer = bUpper ? 0 : 1;
	// Three columns per layer: upper left is 0 and upper right 1, lower left 3 and lower right 4.
	const CDPointArray& left = m_arrCTCMainRebar[3 * layer + 0];
	const CDPointArray& right = m_arrCTCMainRebar[3 * layer + 1];
	const rimvo_dims::EndSides e = rimvo_dims::SidesAt(p, bStt, m_dCoverSd);
	if (bStt)
		return GetRebarSuAtRange(e.staL >= e.staR ? left : right, m_dLengthDanbuStt - bS - cover);
	return GetRebarSuAtRange(rimvo_dims::Reversed(e.staL > e.staR ? right : left), m_dLengthDanbuEnd - bE - cover);
}

// Splits the skew wedge on one base line in two: dLenCTC receives the part filled by the spacing
// list, and the return value is what remains. With a length of 1000 and a list covering 900, they
// are 900 and 100. dLenCTC keeps its incoming value when there is no bridge or line, or when a
// skewed end gets an unknown nType, so set it beforehand.
double CRimvoData::GetLengthMainRebarToCover(BOOL bStt, long nType, BOOL bUpper, double& dLenCTC) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return 0.0;
	const double w = (!bUpper || m_bInstallMainRebarAtBlockOut) ? 0.0 : GetWidthBlockOut(bStt, nType);
	const double K = GetLengthCoverSd(bStt, 0);
	const rimvo_dims::EndSides e = rimvo_dims::SidesAt(p, bStt, m_dCoverSd);
	// Corners less than 20 apart count as a square end with no wedge.
	if (std::fabs(e.staL - e.staR) < 20.0)
	{
		dLenCTC = 0.0;
		return 0.0;
	}
	if (nType < 0 || nType > 2)
		return 0.0;
	const CLineInfo* pLine = p->GetLine();
	const int layer = bUpper ? 0 : 1;
	const int end = bStt ? 0 : 1;
	// Which corner leads: at the start the later one, at the end the
	// earlier one; the cover point is taken on its side line.
	const bool bLeftLeads = bStt ? e.staL > e.staR : e.staR > e.staL;
	// Positive at the start and negative at the end, so the shift runs into the slab at both.
	const double shift = (bStt ? 1.0 : -1.0) * (K + w);
	const double s = bLeftLeads ? pLine->GetStationByDisLength(e.staL, shift, e.dL)
	                            : pLine->GetStationByDisLength(e.staR, shift, e.dR);
	const long nDead = bLeftLeads ? 1 : 2;  // the leading side measures nothing
	if (nType == nDead)
	{
		dLenCTC = 0.0;
		return 0.0;
	}
	double length = 0.0;
	const CDPointArray* pList = nullptr;
	if (nType == 0)
	{
		length = p->GetLengthDimType(-1, e.staMid, s, e.dMid) - w - K;
		pList = &m_arrCTCMainAtSlabEnd[2 * layer + end];
	}
	else if (nType == 1)
	{
		length = p->GetLengthDimType(-1, e.staL, s, e.dL) - w - K;
		pList = &m_arrCTCMainRebarSkew[4 * 0 + 2 * layer + end];
	}
	else
	{
		length = p->GetLengthDimType(-1, e.staR, s, e.dR) - w - K;
		// The index is 4 per side, 2 per layer, 1 per end: right side, lower layer, slab end is 7.
		pList = &m_arrCTCMainRebarSkew[4 * 1 + 2 * layer + end];
	}
	dLenCTC = GetLengthByCTCAndRebarsu(*pList);
	return std::fabs(length - dLenCTC);
}

// Neighbouring entries bound one stretch. GetLengthRebarRangeAtJongPos pairs the left and right
// results by index, and takes the empty result as length 0.
CDoubleArray CRimvoData::GetStationArrForMainRebarGugan(long nPos) const
{
	CDoubleArray out;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return out;
	const double first = GetStationMainRebarPos(TRUE, nPos);
	const double last = GetStationMainRebarPos(FALSE, nPos);
	out.Add(first);
	// Then where the curvature of the alignment changes between the two.
	if (const CLineInfo* pLine = p->GetLine())
	{
		CDoubleArray chg;
		pLine->GetStationArrAtChgCurve(chg, first, last);
		out.Append(chg);
	}
	out.Add(last);
	return out;
}

// Mean width over the supports times the mean of the two edge lengths. Widths 10, 12, 11 and edges
// 40, 42 give 11 * 41 = 451.
double CRimvoData::GetAreaSlab() const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	using namespace rimvo_query;
	const double s1 = p->GetSSS(-1, kSlabStt), s9 = p->GetSSS(-1, kSlabEnd);
	const CDPoint a1 = p->GetAAA(-1, kSlabStt), a9 = p->GetAAA(-1, kSlabEnd);
	const double dLs = p->GetDisSlabLeftAct(s1), dRs = p->GetDisSlabRighAct(s1);
	const double dLe = p->GetDisSlabLeftAct(s9), dRe = p->GetDisSlabRighAct(s9);
	const double lenL = p->GetLengthDimType(-1, p->GetStationBySc(-1, s1, dLs, a1), p->GetStationBySc(-1, s9, dLe, a9), dLs);
	const double lenR = p->GetLengthDimType(-1, p->GetStationBySc(-1, s1, dRs, a1), p->GetStationBySc(-1, s9, dRe, a9), dRs);
	const long nSupports = p->GetQtyJigan() + 1;
	double sumW = 0.0;
	for (long n = 0; n < nSupports; ++n)
		sumW += p->GetWidthAct(p->GetStationOnJijum(-1, n));
	return sumW / nSupports * (lenL + lenR) / 2.0;
}

// Points run down from the origin through the first run of equal spacings. Spacings 150, 150, 200
// from e[1] on give y = 0, -150, -300.
CDPointArray CRimvoData::GetPosFirstStud() const
{
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return xy;
	double e[20] = {};
	p->GetStudSpacings(p->GetGirdersu() > 0 ? 0 : -1, e);
	xy.Add(CDPoint(0.0, 0.0));
	double y = 0.0;
	// Stops at 18 because the comparison below reads e[i + 1], the last of the 20 entries.
	for (int i = 1; i <= 18; ++i)
	{
		y -= e[i];
		xy.Add(CDPoint(0.0, y));
		if (e[i] != e[i + 1])
			break;
	}
	return xy;
}
