#include "Entravo/layout/CrossBeamAutoLayout.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <Trasso/LineInfo.h>

#include <algorithm>

double CCrossBeamAutoLayout::Step(long nG, double x, double d) const
{
	const CPlateGirderApp* pGir = m_pBridge->GetGirder(nG);
	const CLineInfo* pLine = pGir != nullptr ? pGir->GetLine() : nullptr;
	if (pLine == nullptr)
		return x + d;
	return pLine->GetStationByDisLength(x, d, GetStepOffset());
}

double CCrossBeamAutoLayout::GetStepOffset() const { return m_nMethod == 1 ? 0.0 : m_dDis; }

double CCrossBeamAutoLayout::GetStationOnJijumCR(long nJijum) const
{
	const long N = m_pBridge->m_nQtyJigan;
	const long n = m_pBridge->GetGirdersu();
	CPlateGirderApp* pCR = m_pBridge->GetGirder(-1);
	const CLineInfo* pLine = pCR->GetLine();
	auto project = [pLine](CDPoint pt, double dDefault) {
		double dSta = dDefault;
		if (pLine != nullptr)
			pLine->GetStationMatchVerticalByXy(pt, dSta);
		return dSta;
	};
	if (nJijum <= 0 || nJijum >= N)
	{
		const BOOL bStt = nJijum <= 0;
		double dBest = pCR->GetSSS(bStt ? OFF_STT_SHOE : OFF_END_SHOE);
		for (long g = 0; g < n; ++g)
		{
			const CPlateGirderApp* pGir = m_pBridge->GetGirder(g);
			const double dSta = pGir->GetSSS(bStt ? OFF_STT_SHOE : OFF_END_SHOE);
			const double d = project(pGir->GetXyGirderDis(dSta), dSta);
			dBest = g == 0 ? d : bStt ? std::min(dBest, d) : std::max(dBest, d);
		}
		return dBest;
	}
	if (n < 1)
		return pCR->GetStationOnJijum(nJijum);
	const CPlateGirderApp* pFirst = m_pBridge->GetGirder(0);
	const CPlateGirderApp* pLast = m_pBridge->GetGirder(n - 1);
	const CDPoint a = pFirst->GetXyGirderDis(pFirst->GetStationOnJijum(nJijum));
	const CDPoint b = pLast->GetXyGirderDis(pLast->GetStationOnJijum(nJijum));
	return project((a + b) * 0.5, pCR->GetStationOnJijum(nJijum));
}

double CCrossBeamAutoLayout::GetStationOnJijumGirder(long nG, long nJijum) const
{
	const CPlateGirderApp* pGir = m_pBridge->GetGirder(nG);
	const long N = m_pBridge->m_nQtyJigan;
	if (nJijum <= 0 || nJijum >= N || m_nMethod != 0)
		return pGir->GetStationOnJijum(nJijum);
	return pGir->GetStationMatchByCRLine(GetStationOnJijumCR(nJijum), CDPoint(0.0, 1.0));
}

long CCrossBeamAutoLayout::GetIntervalCountInSpan(long nJigan) const
{
	if (nJigan < 0 || nJigan >= m_pBridge->m_nQtyJigan)
		return -1;
	const double a = GetStationOnJijumCR(nJigan), b = GetStationOnJijumCR(nJigan + 1);
	const CLineInfo* pLine = m_pBridge->GetGirder(-1)->GetLine();
	const double L = pLine != nullptr ? pLine->GetLengthByDis(a, b, 0.0) : b - a;
	if (m_dSpacing <= 0.0)
		return 1;
	return (long)((L - 1.0) / m_dSpacing) + 1;
}

double CCrossBeamAutoLayout::GetSpacingOnGirder(long nG, long nJigan) const
{
	const CPlateGirderApp* pGir = m_pBridge->GetGirder(nG);
	if (!pGir->IsExtLineGirder())
		return m_dSpacing;
	const long N = m_pBridge->m_nQtyJigan;
	if (m_nMethod == 2 && nJigan > 0 && nJigan < N - 1)
		return m_dSpacing;
	const double Ag = GetStationOnJijumGirder(nG, nJigan), Eg = GetStationOnJijumGirder(nG, nJigan + 1);
	const double Ac = GetStationOnJijumGirder(-1, nJigan), Ec = GetStationOnJijumGirder(-1, nJigan + 1);
	if (Ec == Ac)
		return m_dSpacing;
	return Round((Eg - Ag) * m_dSpacing / (Ec - Ac), 0);
}

double CCrossBeamAutoLayout::GetMiddleStation(long nG, long nJigan) const
{
	const CPlateGirderApp* pGir = m_pBridge->GetGirder(nG);
	if (m_nMethod == 0)
	{
		const double m = (GetStationOnJijumCR(nJigan) + GetStationOnJijumCR(nJigan + 1)) / 2.0;
		return pGir->GetStationMatchByCRLine(m, CDPoint(0.0, 1.0));
	}
	return (pGir->GetStationOnJijum(nJigan) + pGir->GetStationOnJijum(nJigan + 1)) / 2.0;
}

std::vector<double> CCrossBeamAutoLayout::LayoutFirst(long nG, double A, double E, long c, double s) const
{
	return LayoutToward(nG, E, A, c, s, TRUE);
}

std::vector<double> CCrossBeamAutoLayout::LayoutLast(long nG, double A, double E, long c, double s) const
{
	return LayoutToward(nG, A, E, c, s, FALSE);
}

std::vector<double> CCrossBeamAutoLayout::LayoutToward(long nG, double dFrom, double dTo, long c, double s,
                                                       BOOL bBackward) const
{
	// Whether p lies short of (or on) dTo, and how far it is from there.
	const auto IsShort = [&](double p) { return bBackward ? p >= dTo : p <= dTo; };
	const auto LeftOf = [&](double p) { return bBackward ? p - dTo : dTo - p; };
	std::vector<double> v;
	double x = dFrom;
	BOOL bFirst = TRUE;
	for (long k = 0; k < c; ++k)
	{
		const double y = Step(nG, x, bBackward ? -s : s);
		double q = bBackward ? x - y : y - x;
		if (k == c - 1 && IsShort(x))
			q = LeftOf(x);
		else if (IsShort(y))
			x = y;
		else if (bFirst)
		{
			q = LeftOf(x);
			x = dTo;
			bFirst = FALSE;
		}
		else
			q = 0.0;
		v.push_back(q);
	}
	// Intervals walked backwards are read from the start.
	if (bBackward)
		std::reverse(v.begin(), v.end());
	return v;
}

std::vector<double> CCrossBeamAutoLayout::LayoutMiddle(long nG, double A, double E, double M, long c, double s) const
{
	// With an odd count the middle interval (s) straddles M: each half
	// starts half a spacing from M, and that half step is no interval of
	// its own (the halves would otherwise hold s more than the span).
	// One interval (a span no longer than s + 1 mm) reaches from support to
	// support: s itself would put the member beside the support and shift
	// every later member of the girder by the difference.
	if (c == 1)
		return {E - A};
	const long h = c / 2;
	const BOOL bOdd = c % 2 != 0;
	// The middle interval runs between the two half steps: s on the line
	// itself, more or less than s in stations where the steps are measured
	// at an offset from a curved line (else the span's intervals would not
	// end on its supports).
	const double x = bOdd ? Step(nG, M, -s / 2.0) : M;
	const double xEnd = bOdd ? Step(nG, M, s / 2.0) : M;
	double q = bOdd ? M - x : 0.0;
	const std::vector<double> first = LayoutHalf(nG, x, A, h, s, TRUE, q);
	const std::vector<double> second = LayoutHalf(nG, xEnd, E, h, s, FALSE, q);
	std::vector<double> v = first;
	if (bOdd)
		v.push_back(GetStepOffset() == 0.0 ? s : xEnd - x);
	v.insert(v.end(), second.begin(), second.end());
	return v;
}

std::vector<double> CCrossBeamAutoLayout::LayoutHalf(long nG, double x, double dTo, long h, double s, BOOL bBackward,
                                                     double& q) const
{
	// Whether p lies strictly short of dTo, whether it is not past it, and
	// how far p is from dTo.  A full step is taken when it ends on or short
	// of dTo, as in the first and last routines: the interval before it
	// (none beside a middle that lies near a support) says nothing of
	// whether the next one fits, and a step past dTo would leave a negative
	// interval after it.
	const auto IsShort = [&](double p) { return bBackward ? p > dTo : p < dTo; };
	const auto NotPast = [&](double p) { return bBackward ? p >= dTo : p <= dTo; };
	const auto LeftOf = [&](double p) { return bBackward ? p - dTo : dTo - p; };
	std::vector<double> v;
	BOOL bFlag = TRUE;
	for (long k = 0; k < h; ++k)
	{
		const double y = Step(nG, x, bBackward ? -s : s);
		if (k == h - 1 && IsShort(x))
			q = LeftOf(x);
		else if (NotPast(y))
		{
			q = bBackward ? x - y : y - x;
			x = y;
		}
		else if (!bFlag)
			q = 0.0;
		else
		{
			q = LeftOf(x);
			x = dTo;
			bFlag = FALSE;
		}
		v.push_back(q);
	}
	if (bBackward)
		std::reverse(v.begin(), v.end());
	return v;
}

std::vector<double> CCrossBeamAutoLayout::GetIntervals(long nG) const
{
	std::vector<double> v;
	if (m_nMethod < 0 || m_nMethod > 2 || m_pBridge == nullptr)
		return v;
	const long N = m_pBridge->m_nQtyJigan;
	for (long b = 0; b < N; ++b)
	{
		const long c = GetIntervalCountInSpan(b);
		const double s = GetSpacingOnGirder(nG, b);
		const double A = GetStationOnJijumGirder(nG, b), E = GetStationOnJijumGirder(nG, b + 1);
		std::vector<double> span;
		if (N == 1)
			span = m_nMethod == 0 ? LayoutMiddle(nG, A, E, GetMiddleStation(nG, b), c, s) : LayoutFirst(nG, A, E, c, s);
		else if (b == 0)
			span = LayoutFirst(nG, A, E, c, s);
		else if (b == N - 1)
			span = LayoutLast(nG, A, E, c, s);
		else
			span = LayoutMiddle(nG, A, E, GetMiddleStation(nG, b), c, s);
		v.insert(v.end(), span.begin(), span.end());
	}
	return v;
}
