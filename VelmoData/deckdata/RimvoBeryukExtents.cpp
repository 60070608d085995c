// Extents of the distribution bars over the supports and in the spans.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rimvo_beryuk
{
using namespace rimvo_query;

using Shapes = std::vector<_REBAR_SHAPE>;

const CDPointArray* Named(const Shapes* shapes, const char* sName)
{
	if (shapes == nullptr)
		return nullptr;
	for (const _REBAR_SHAPE& s : *shapes)
		if (std::strcmp(s.m_sName, sName) == 0)
			return &s.m_xyArrShape;
	return nullptr;
}

INT_PTR Count(const CDPointArray* a)
{
	return a ? a->GetSize() : 0;
}

// Distance between points i and j of a shape; 0 when it lacks them.
double Span(const CDPointArray* a, INT_PTR i, INT_PTR j)
{
	if (a == nullptr || i >= a->GetSize() || j >= a->GetSize() || i < 0 || j < 0)
		return 0.0;
	return Dist(a->GetAt(i), a->GetAt(j));
}

double SpanX(const CDPointArray* a, INT_PTR i, const CDPointArray* b, INT_PTR j)
{
	if (a == nullptr || b == nullptr || i < 0 || j < 0 || i >= a->GetSize() || j >= b->GetSize())
		return 0.0;
	return std::fabs(b->GetAt(j).x - a->GetAt(i).x);
}

// Lengths a cycle's shapes give over one support: [0] left and [1] right,
// and over an interior support [2], [3] the left and right lengths after it
// ([0], [1] before it).
struct CycleLengths
{
	double d[4] = {0.0, 0.0, 0.0, 0.0};
};

// The lower shape's length at a slab-end support: from point 2 of the
// first shape to its last point, or to point nB of the second shape.
double LowerAtEnd(const CDPointArray* A, const CDPointArray* B, INT_PTR nB)
{
	if (Count(A) > 0)
		return Count(B) == 0 ? SpanX(A, 2, A, Count(A) - 1) : SpanX(A, 2, B, nB);
	return Count(B) == 0 ? 0.0 : SpanX(B, 0, B, 1);
}

CycleLengths LengthsOf(const Shapes* left, const Shapes* right, bool bFirst, bool bLast, long nJijum, long nType)
{
	CycleLengths c;
	if (bFirst || bLast)
	{
		const char* up = bFirst ? deck_names::kShapeSttUpper : deck_names::kShapeEndUpper;
		const char* low1 = bFirst ? deck_names::kShapeSttLower1 : deck_names::kShapeEndLower1;
		const char* low2 = bFirst ? deck_names::kShapeSttLower2 : deck_names::kShapeEndLower2;
		if (nType == 0)
		{
			c.d[0] = Span(Named(left, up), 1, 2);
			c.d[1] = Span(Named(right, up), 1, 2);
		}
		else if (nType == 1)
		{
			const INT_PTR nB = bFirst ? 1 : 0;
			c.d[0] = LowerAtEnd(Named(left, low1), Named(left, low2), nB);
			c.d[1] = LowerAtEnd(Named(right, low1), Named(right, low2), nB);
		}
		else
		{
			const CDPointArray* s = Named(left, low1);
			if (Count(s) < 2)
				s = Named(left, low2);
			c.d[0] = c.d[1] = Span(s, 0, 1);
		}
		return c;
	}
	CString sName;
	sName.Format(nType == 0 ? deck_names::kFmtShapeSupportUpper : deck_names::kFmtShapeSupportLower, static_cast<int>(nJijum));
	const CDPointArray* L = Named(left, sName);
	const CDPointArray* R = Named(right, sName);
	c.d[0] = Span(L, 0, 1);
	c.d[1] = Span(R, 0, 1);
	c.d[2] = Span(L, 1, 2);
	c.d[3] = Span(R, 1, 2);
	return c;
}

bool SideAdmits(long nSide, double d, double mid)
{
	if (nSide == -1)
		return d <= mid;
	if (nSide == 1)
		return d >= mid;
	return true;
}

// The bar lines: dL, then one line per space of the list (count > 0).
std::vector<double> BarLines(double dL, const CDPointArray* pList)
{
	std::vector<double> out;
	double J = 0.0;
	if (pList == nullptr)
		return out;
	for (INT_PTR i = 0; i < pList->GetSize(); ++i)
	{
		const CDPoint e = pList->GetAt(i);
		if (e.y <= 0.0)
			break;  // a spacing of 0 or less ends the walk
		if (e.x <= 0.0)
			continue;
		for (long k = 0; k < e.x; ++k)
		{
			J += e.y;
			out.push_back(dL + J);
		}
	}
	return out;
}
}  // namespace rimvo_beryuk

CDPointArray CRimvoData::GetXyArrPoint(CString sName, std::vector<_REBAR_SHAPE>& shapes) const
{
	CDPointArray out;
	const CDPointArray* p = rimvo_beryuk::Named(&shapes, sName);
	if (p)
		out = *p;
	return out;
}

void CRimvoData::GetBeryukRebarDistOnJijum(CVectorArray* pArr, long nJijum, long nType, long nSide, long nPart)
{
	using namespace rimvo_beryuk;
	const CRimvoBridge* p = GetBridgeLink();
	const long n = static_cast<long>(m_arrRebarCycleJongLeft.size());
	if (p == nullptr || p->GetLine() == nullptr || pArr == nullptr || n == 0)
		return;
	const CLineInfo* pLine = p->GetLine();
	const long nSpans = p->GetQtyJigan();
	const bool bFirst = nJijum == 0, bLast = nJijum == nSpans;
	if (!bFirst && !bLast && nType == 2)
		return;  // the slab-end shape alone has no meaning over an interior support
	std::vector<CycleLengths> len;
	for (long i = 0; i < n; ++i)
	{
		const Shapes* left = i < static_cast<long>(m_arrRebarShapeJongLeft.size()) ? &m_arrRebarShapeJongLeft[i] : nullptr;
		const Shapes* right = i < static_cast<long>(m_arrRebarShapeJongRight.size()) ? &m_arrRebarShapeJongRight[i] : nullptr;
		len.push_back(LengthsOf(left, right, bFirst, bLast, nJijum, nType));
	}
	const CDPointArray* pList = GetCTCBeryukRebar(bFirst || bLast ? SECTION_DAN : SECTION_PIER, nType == 0);
	const double dL = GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	const double dR = GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	const double mid = (dL + dR) / 2.0, W = std::fabs(dL - dR);
	const bool bBlock = nType == 0 && !m_bInstallMainRebarAtBlockOut;
	const double bS = bBlock ? p->GetBlockOutWidthOption(TRUE) : 0.0;
	const double bE = bBlock ? p->GetBlockOutWidthOption(FALSE) : 0.0;
	const double cS = GetLengthCoverSd(TRUE, 0), cE = GetLengthCoverSd(FALSE, 0);
	// The bars end on the slab-end line moved along the girder by the
	// block-out and the cover: its station and its direction there, which
	// on a curve turns with the alignment.
	const double staStt = p->GetSSS(-1, kSlabStt, bS + cS), staEnd = p->GetSSS(-1, kSlabEnd, -(bE + cE));
	const CDPoint angStt = p->GetAAAByDis(-1, kSlabStt, bS + cS), angEnd = p->GetAAAByDis(-1, kSlabEnd, -(bE + cE));
	auto startOn = [&](double d) { return p->GetStationBySc(-1, staStt, d, angStt); };
	auto endOn = [&](double d) { return p->GetStationBySc(-1, staEnd, d, angEnd); };
	const double s = (bFirst || bLast) ? 0.0 : p->GetBxStation(p->GetBxOnJijum(-1, nJijum));
	const bool bBefore = nPart == 0 || nPart == -1, bAfter = nPart == 0 || nPart == 1;
	auto move = [&](double sta, double dLen, double d) { return pLine->GetStationByDisLength(sta, dLen, d); };

	if (nSide != 1)  // the line dL lies left of the middle
	{
		const CycleLengths& c = len[0];
		double a = 0.0, b = 0.0;
		if (bFirst)
		{
			a = startOn(dL);
			b = move(a, c.d[0], dL);
		}
		else if (bLast)
		{
			b = endOn(dL);
			a = move(b, -c.d[0], dL);
		}
		else
		{
			a = bBefore ? move(s, -c.d[0], dL) : s;
			b = bAfter ? move(s, c.d[2], dL) : s;
		}
		pArr->Add(CVector(a, b, dL));
	}
	long k = 0;
	for (double d : BarLines(dL, pList))
	{
		if (!SideAdmits(nSide, d, mid))
			continue;
		++k;
		const CycleLengths& c = len[static_cast<size_t>(k % n)];
		const double J = d - dL;
		const double wL = W > 0.0 ? (W - J) / W : 1.0, wR = W > 0.0 ? J / W : 0.0;
		double a = 0.0, b = 0.0;
		if (bFirst)
		{
			a = startOn(d);
			b = wL * move(startOn(dL), c.d[0], dL) + wR * move(startOn(dR), c.d[1], dR);
		}
		else if (bLast)
		{
			b = endOn(d);
			a = wL * move(endOn(dL), -c.d[0], dL) + wR * move(endOn(dR), -c.d[1], dR);
		}
		else
		{
			const double before = wL * c.d[0] + wR * c.d[1];
			const double after = wL * c.d[2] + wR * c.d[3];
			a = bBefore ? move(s, -before, d) : s;
			b = bAfter ? move(s, after, d) : s;
		}
		pArr->Add(CVector(a, b, d));
	}
}

void CRimvoData::GetBeryukRebarDistOnCenter(CVectorArray* pArr, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                            BOOL bUpper, long nSide)
{
	using namespace rimvo_beryuk;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr || pArr == nullptr)
		return;
	const long nS = p->GetNumberJijumByBx(pBxStt), nE = p->GetNumberJijumByBx(pBxEnd);
	CVectorArray sttBars, endBars;
	GetBeryukRebarDistOnJijum(&sttBars, nS, bUpper ? 0 : 1, nSide, 0);
	GetBeryukRebarDistOnJijum(&endBars, nE, bUpper ? 0 : 1, nSide, 0);
	if (sttBars.GetSize() == 0 || endBars.GetSize() == 0)
		return;
	const double dL = GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	const double dR = GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	const double mid = (dL + dR) / 2.0;
	auto joint = [&](double dia, double cover, double ctc) {
		return GetValueJoint(m_dFck * 100.0, m_dFy * 100.0, dia, 1, cover * 0.1, ctc * 0.1, 2, 1);
	};
	const double J1 = joint(m_dDiaRebar[5][0], m_dCoverUp, m_dCTCRebar[3][0]);
	const double J2 = joint(m_dDiaRebar[11][0], m_dCoverDn, m_dCTCRebar[7][0]);
	const double J3 = joint(m_dDiaRebar[4][0], m_dCoverUp, m_dCTCRebar[1][0]);
	const double J4 = joint(m_dDiaRebar[10][0], m_dCoverDn, m_dCTCRebar[5][0]);
	const double J5 = joint(m_dDiaBeryukJijum[0][0], m_dCoverUp, m_dCTCRebar[8][0]);
	const double J6 = joint(m_dDiaBeryukJijum[1][0], m_dCoverDn, m_dCTCRebar[9][0]);
	const long nSpans = p->GetQtyJigan();
	auto lapAt = [&](long nJijum) {
		const bool bEnd = nJijum == 0 || nJijum == nSpans;
		if (bUpper)
			return bEnd ? std::max(J1, J3) : std::max(J5, J3);
		return bEnd ? std::max(J2, J4) : std::max(J6, J4);
	};
	const double lapS = lapAt(nS), lapE = lapAt(nE);
	auto nearest = [](const CVectorArray& bars, double d) {
		INT_PTR best = 0;
		for (INT_PTR i = 1; i < bars.GetSize(); ++i)
			if (std::fabs(bars[i].z - d) <= std::fabs(bars[best].z - d))
				best = i;
		return bars[best];
	};
	std::vector<double> lines{dL};
	for (double d : BarLines(dL, GetCTCBeryukRebar(SECTION_CEN, bUpper)))
		lines.push_back(d);
	const CLineInfo* pLine = p->GetLine();
	for (double d : lines)
	{
		if (!SideAdmits(nSide, d, mid))
			continue;
		const double e = nearest(sttBars, d).y;
		const double b = nearest(endBars, d).x;
		pArr->Add(CVector(pLine->GetStationByDisLength(e, -lapS, d), pLine->GetStationByDisLength(b, lapE, d), d));
	}
}

void CRimvoData::GetArrJointDisAtJijum(long nJijum, CDPoint vAngStt, CDPoint vAngEnd, double dLenStt,
                                       double dLenEnd, double* dist) const
{
	using namespace rimvo_query;
	const CRimvoBridge* p = GetBridgeLink();
	if (dist == nullptr)
		return;
	std::fill(dist, dist + 4, 0.0);
	if (p == nullptr || p->GetLine() == nullptr)
		return;
	const CLineInfo* pLine = p->GetLine();
	CPlateBasicIndex* pBx = p->GetBxOnJijum(-1, nJijum);
	const double s = p->GetBxStation(pBx);
	const CDPoint ang = p->GetBxAngle(pBx);
	const double dL = GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	const double dR = GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	const double mid = (dL + dR) / 2.0;
	const double sL = pLine->GetStationByScInLine(s, dL, ang), sR = pLine->GetStationByScInLine(s, dR, ang);
	// Where the joint line through the alignment point of station t meets
	// the alignment, taken from its points at the middle offset and far off.
	auto jointStation = [&](double t, CDPoint v) {
		const CDPoint pMid = pLine->GetXyLineDis(pLine->GetStationByScInLine(t, mid, v), mid);
		const CDPoint pFar = pLine->GetXyLineDis(pLine->GetStationByScInLine(t, 100000.0, v), 100000.0);
		double sta = t;
		pLine->GetStationMatchByXyAndAngle(pMid, Unit(pMid - pFar), sta);
		return sta;
	};
	const double tB = jointStation(s - dLenStt, vAngStt), tA = jointStation(s + dLenEnd, vAngEnd);
	const double a = pLine->GetStationByScInLine(tB, dL, vAngStt), b = pLine->GetStationByScInLine(tB, dR, vAngStt);
	const double c = pLine->GetStationByScInLine(tA, dL, vAngEnd), d = pLine->GetStationByScInLine(tA, dR, vAngEnd);
	dist[0] = pLine->GetLengthByDis(a, sL, dL);
	dist[1] = pLine->GetLengthByDis(sL, c, dL);
	dist[2] = pLine->GetLengthByDis(b, sR, dR);
	dist[3] = pLine->GetLengthByDis(sR, d, dR);
}
