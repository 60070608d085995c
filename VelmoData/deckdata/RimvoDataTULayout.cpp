// Plan layout of the binding-concrete bars of TU girders: the spacing table
// of the transverse bars, the transverse bars, the skew-parallel end bars
// with their chamfer cut, and the hunch bars.
#include "VelmoData/deckdata/RimvoDataTU.h"

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <DavaroGeo/LineIntersect.h>
#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace rimvo_tu_layout
{
CTwinVector Bar(const CDPoint& a, const CDPoint& b)
{
	return CTwinVector(CVector(a), CVector(b));
}

// Sine of the angle between a girder end's direction (relative to the
// girder line) and the girder line; kept away from 0 for an end lying
// almost along the girder.
double SkewSine(const CDPoint& A)
{
	return std::max(std::fabs(A.y), 0.01);
}

long GirderCount(const CRimvoBridge* p)
{
	return p ? std::clamp(p->GetGirdersu(), 0L, static_cast<long>(CRimvoDataTU::kMaxGirders)) : 0;
}

// The offsets from the girder line of the outermost bars, left and right:
// the sides of the binding concrete less the side cover.
void SideBarOffsets(const CRimvoBridge* p, double dCoverSd, double& offL, double& offR)
{
	const double dB = p->GetBindConcDims().dB;
	offL = dCoverSd - dB / 2.0;
	offR = dB / 2.0 - dCoverSd;
}
}  // namespace rimvo_tu_layout

// The spacing table of a bar range of length dL: end zones at half spacing,
// a leftover up to 200 merged with one regular space at each end, a larger
// one kept as an odd space at each end.  A range shorter than the end zones
// gives a negative middle count, kept as computed.
CDPointArray CRimvoDataTU::MakeDimTable(double dL, double dS, double dEndZone)
{
	CDPointArray out;
	if (dS <= 0.0)
		return out;
	const double n = std::trunc(dL / dS);
	const double rem = dL - n * dS;
	const double nE = std::trunc(2.0 * dEndZone / dS);
	if (rem == 0.0)
	{
		out.Add(CDPoint(nE, dS / 2.0));
		out.Add(CDPoint(n - nE, dS));
		out.Add(CDPoint(nE, dS / 2.0));
	}
	else if (rem / 2.0 > 100.0)
	{
		out.Add(CDPoint(1.0, rem / 2.0));
		out.Add(CDPoint(nE, dS / 2.0));
		out.Add(CDPoint(n - nE, dS));
		out.Add(CDPoint(nE, dS / 2.0));
		out.Add(CDPoint(1.0, rem / 2.0));
	}
	else
	{
		out.Add(CDPoint(1.0, (rem + dS) / 2.0));
		out.Add(CDPoint(nE, dS / 2.0));
		out.Add(CDPoint(n - nE - 1.0, dS));
		out.Add(CDPoint(nE, dS / 2.0));
		out.Add(CDPoint(1.0, (rem + dS) / 2.0));
	}
	return out;
}

void CRimvoDataTU::MakeDimArr()
{
	const long nGirders = rimvo_tu_layout::GirderCount(GetBridgeLink());
	for (long g = 0; g < nGirders; ++g)
		MakeDimArrSub(g);
}

void CRimvoDataTU::MakeDimArrSub(long nG)
{
	if (nG < 0 || nG >= kMaxGirders)
		return;
	m_arrDimJong[nG].RemoveAll();
	if (GetBridgeLink() == nullptr || GetLineInfo(nG) == nullptr)
		return;
	m_arrDimJong[nG] = MakeDimTable(GetRangeMainRebar(nG), m_dCTCBasic, m_dLengthEndZone);
}

void CRimvoDataTU::MakePlanMainRebarTU()
{
	using rimvo_tu_layout::Bar;
	CRimvoBridge* p = GetBridgeLink();
	const long nGirders = rimvo_tu_layout::GirderCount(p);
	for (long g = 0; g < kMaxGirders; ++g)
	{
		CTwinVectorArray& out = m_tvArrPlanMain[g];
		out.RemoveAll();
		const CLineInfo* pLine = g < nGirders ? GetLineInfo(g) : nullptr;
		if (pLine == nullptr)
			continue;
		double offL = 0.0, offR = 0.0;
		rimvo_tu_layout::SideBarOffsets(p, m_dCoverSd, offL, offR);
		CDoubleArray spaces;
		CRebarPlacing().ConvertOffsetPointArrayToOffsetDoubleArray(m_arrDimJong[g], spaces, 0);
		double s = GetStaMainRebarExceptSkew(TRUE, g);
		out.Add(Bar(pLine->GetXyLineDis(s, offL), pLine->GetXyLineDis(s, offR)));
		for (INT_PTR i = 0; i < spaces.GetSize(); ++i)
		{
			s += spaces[i];
			out.Add(Bar(pLine->GetXyLineDis(s, offL), pLine->GetXyLineDis(s, offR)));
		}
	}
}

void CRimvoDataTU::MakePlanSabogangRebarTU()
{
	using rimvo_tu_layout::Bar;
	CRimvoBridge* p = GetBridgeLink();
	const long nGirders = rimvo_tu_layout::GirderCount(p);
	const double dAlpha = p ? p->GetGirderEndChamferAngle() : 0.0;
	for (long g = 0; g < kMaxGirders; ++g)
	{
		for (int bStt = 1; bStt >= 0; --bStt)
		{
			CTwinVectorArray& skew = bStt ? m_tvArrPlanSabogangStt[g] : m_tvArrPlanSabogangEnd[g];
			CTwinVectorArray* pCham = bStt ? m_tvArrPlanChamferStt : m_tvArrPlanChamferEnd;
			skew.RemoveAll();
			for (int k = 0; k < 3; ++k)
				pCham[3 * g + k].RemoveAll();
			const CLineInfo* pLine = g < nGirders ? GetLineInfo(g) : nullptr;
			if (pLine == nullptr)
				continue;
			double offL = 0.0, offR = 0.0;
			rimvo_tu_layout::SideBarOffsets(p, m_dCoverSd, offL, offR);
			const CDPoint A = p->GetAAA(g, bStt ? 1 : 9);
			const double s0 = GetStaMainRebar(bStt, g, FALSE);
			const double dir = bStt ? 1.0 : -1.0;
			const double theta = A.GetAngleRadian() * 57.29577951308232;
			const bool fA = theta <= dAlpha;
			const bool fB = theta >= 180.0 - dAlpha;

			// The bars run along the skewed end from one cover line to the
			// other: the lateral offsets offL and offR lie offL / sin and
			// offR / sin along them.
			const double sa = rimvo_tu_layout::SkewSine(A);
			CTwinVectorArray bars;
			const long nBars = std::max(1L, m_nQtySabogang);
			for (long k = 0; k < nBars; ++k)
			{
				const double s = s0 + dir * k * m_dCTCBasic / 2.0;
				bars.Add(Bar(pLine->GetXyLineDisByAng(s, offL / sa, A, 0.0),
				             pLine->GetXyLineDisByAng(s, offR / sa, A, 0.0)));
			}
			const BOOL bSkew = m_pDeckData && (bStt ? m_pDeckData->IsSkewStt() : m_pDeckData->IsSkewEnd());
			if (bSkew)
				skew = bars;
			if (!fA && !fB)
				continue;

			const CDPoint square(0.0, 1.0);
			const CDPoint D1 = (bStt && fB) || (!bStt && fA) ? square : A;
			const CDPoint D2 = (bStt && fA) || (!bStt && fB) ? square : A;
			const CDPoint R = p->GetXyGirderDis(g, s0, offL, D1);
			const CDPoint C = p->GetXyGirderDis(g, s0, 0.0, A);
			const CDPoint P = p->GetXyGirderDis(g, s0, offR, D2);
			const CDPoint U = (fA && bStt) || (fB && !bStt) ? P : R;
			CTwinVectorArray whole, halves, line;
			for (INT_PTR i = 0; i < bars.GetSize(); ++i)
			{
				const CDPoint Q1(bars.GetAt(i).m_v1.x, bars.GetAt(i).m_v1.y);
				const CDPoint Q2(bars.GetAt(i).m_v2.x, bars.GetAt(i).m_v2.y);
				CDPoint X;
				if (!GetXySegmentIntersect(Q1, Q2, C, U, &X))
				{
					whole.Add(bars.GetAt(i));
					continue;
				}
				if (fA)
				{
					halves.Add(bStt ? Bar(Q1, X) : Bar(R, X));
					halves.Add(bStt ? Bar(X, P) : Bar(X, Q2));
				}
				else
				{
					halves.Add(bStt ? Bar(R, X) : Bar(Q1, X));
					halves.Add(bStt ? Bar(X, Q2) : Bar(X, P));
				}
			}
			line.Add(Bar(U, C));
			pCham[3 * g] = whole;
			pCham[3 * g + 1] = halves;
			pCham[3 * g + 2] = line;
		}
	}
}

void CRimvoDataTU::MakePlanHunchRebarTU()
{
	using rimvo_tu_layout::Bar;
	CRimvoBridge* p = GetBridgeLink();
	const long nGirders = rimvo_tu_layout::GirderCount(p);
	for (long g = 0; g < kMaxGirders; ++g)
	{
		for (int bStt = 1; bStt >= 0; --bStt)
		{
			CTwinVectorArray& out = bStt ? m_tvArrPlanHunchStt[g] : m_tvArrPlanHunchEnd[g];
			out.RemoveAll();
			const CLineInfo* pLine = g < nGirders ? GetLineInfo(g) : nullptr;
			if (pLine == nullptr || m_nQtyHunch <= 0)
				continue;
			const double dB = p->GetBindConcDims().dB;
			const CDPoint A = p->GetAAA(g, bStt ? 1 : 9);
			const double s = GetStaMainRebar(bStt, g, FALSE);
			const double dir = bStt ? 1.0 : -1.0;
			const double tw = GetWebTNearBar(g, s);
			// Along a skewed end the web face (tw / 2 across) and the edge of
			// the binding concrete (b / 2 across) lie 1 / sin farther along
			// the bar; the bar reaches Hd of its own length beyond the edge.
			const double sa = rimvo_tu_layout::SkewSine(A);
			const double dWeb = tw / 2.0 / sa;
			const double dOut = dB / 2.0 / sa + m_dLengthHunch;
			for (long i = 0; i < m_nQtyHunch; ++i)
			{
				const double st = s + dir * i * m_dCTCHunch;
				out.Add(Bar(pLine->GetXyLineDisByAng(st, -dOut, A, 0.0), pLine->GetXyLineDisByAng(st, -dWeb, A, 0.0)));
				out.Add(Bar(pLine->GetXyLineDisByAng(st, dWeb, A, 0.0), pLine->GetXyLineDisByAng(st, dOut, A, 0.0)));
			}
		}
	}
}
