// Effective widths of flanges and slab by the shear-lag rule of the design
// code: each projection b of the slab or a flange is reduced to lambda,
// which depends on b, the equivalent span length l of the zone the station
// lies in, and on whether that zone is a support zone or a span zone.

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <vector>

namespace fem_effect_width
{
// Shares of the span lengths that make the zones: the end spans' span zone
// is 0.8 L, an inner span's 0.6 L, a support zone 0.2 L of each side.
constexpr double kEndSpan = 0.8;
constexpr double kInnerSpan = 0.6;
constexpr double kSupport = 0.2;
}  // namespace fem_effect_width

long CFemModelingCalc::GetEffectWidthZone(long nG, double dSta) const
{
	using namespace fem_effect_width;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirder(nG);
	if (!pBridge || !pGir)
		return 1;
	const long n = pBridge->m_nQtyJigan;
	std::vector<double> L((size_t)std::max(n, 1L), 0.0);
	for (long i = 0; i < n; ++i)
		L[(size_t)i] = (pGir->GetStationOnJijum(i + 1) - pGir->GetStationOnJijum(i)) / 1000.0;
	// Boundaries B(0) .. B(2n-1) in metres from support 0.
	std::vector<double> B((size_t)(2 * n), 0.0);
	if (n >= 1)
		B[1] = kEndSpan * L[0];
	for (long p = 2; p <= 2 * n - 2; ++p)
	{
		if (p % 2 == 0)
			B[(size_t)p] = B[(size_t)p - 1] + kSupport * (L[(size_t)(p / 2 - 1)] + L[(size_t)(p / 2)]);
		else
			B[(size_t)p] = B[(size_t)p - 1] + kInnerSpan * L[(size_t)((p - 1) / 2)];
	}
	if (n >= 2)
		B[(size_t)(2 * n - 1)] = B[(size_t)(2 * n - 2)] + kEndSpan * L[(size_t)(n - 1)];
	const double x = (dSta - pGir->GetStationOnJijum(0)) / 1000.0;
	long p = 1;
	while (p < 2 * n && (p % 2 == 1 ? x > B[(size_t)p] : x >= B[(size_t)p]))
		++p;
	return p;
}

BOOL CFemModelingCalc::IsPierEffectWidthSlab(long nG, double dSta) const
{
	return GetEffectWidthZone(nG, dSta) % 2 == 0 ? TRUE : FALSE;
}

double CFemModelingCalc::GetEffectWidthJiganLength(long nG, double dSta) const
{
	const long p = GetEffectWidthZone(nG, dSta);
	CDararIzidurApp* pBridge = GetBridge();
	const long n = pBridge ? pBridge->m_nQtyJigan : 0;
	if (p % 2 == 1 || p >= 2 * n)
		return GetEffectWidthJiganLength(nG, (p + 1) / 2 - 1, FALSE);
	return GetEffectWidthJiganLength(nG, p / 2 - 1, TRUE);
}

double CFemModelingCalc::GetEffectWidthJiganLength(long nG, long j, BOOL bJijum) const
{
	using namespace fem_effect_width;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirder(nG);
	if (j < 0 || !pBridge || !pGir)
		return -1.0;
	const long n = pBridge->m_nQtyJigan;
	if (j >= n)
		return -1.0;
	const double L = pGir->GetStationOnJijum(j + 1) - pGir->GetStationOnJijum(j);
	if (n < 2)
		return L;
	// Both spans beside the support are this girder's own, as its zone
	// boundaries are: the span table runs along the alignment, and past a
	// skewed or curved support a girder's spans differ from it.
	if (bJijum)
		return j >= n - 1 ? -1.0
		                  : kSupport * (L + pGir->GetStationOnJijum(j + 2) - pGir->GetStationOnJijum(j + 1));
	return (j == 0 || j == n - 1) ? kEndSpan * L : kInnerSpan * L;
}

double CFemModelingCalc::GetEffectWidthLambda(double b, double l, BOOL bJijum)
{
	// Limits of b / l below which the projection acts in full and from
	// which lambda is 0.15 l.
	constexpr double kFullSupport = 0.02, kFullSpan = 0.05, kCap = 0.3, kCapShare = 0.15;
	if (l == 0.0)
		return b;
	const double f = b / l;
	if (f >= kCap)
		return kCapShare * l;
	if (bJijum)
		return f <= kFullSupport ? b : b * (1.06 - 3.2 * f + 4.5 * f * f);
	return f <= kFullSpan ? b : b * (1.1 - 2.0 * f);
}

CFemModelingCalc::SEffectWidthPlace CFemModelingCalc::GetEffectWidthPlace(long nG, double dSta) const
{
	SEffectWidthPlace at;
	CDararIzidurApp* pBridge = GetBridge();
	at.pGir = GetGirder(nG);
	if (!pBridge || !at.pGir)
		return at;
	at.pBx = at.pGir->GetBxByStation(dSta);
	if (!at.pBx)
		return at;
	at.bJijum = pBridge->m_nQtyJigan == 1 ? FALSE : IsPierEffectWidthSlab(nG, dSta);
	at.dSpan = GetEffectWidthJiganLength(nG, dSta);
	return at;
}

double CFemModelingCalc::GetEffectWidthFlange(long nG, double dSta, BOOL bUpper) const
{
	const SEffectWidthPlace at = GetEffectWidthPlace(nG, dSta);
	if (!at.pBx)
		return 0.0;
	const double b = (bUpper ? at.pGir->GetWidthFlangeUpper(at.pBx) : at.pGir->GetWidthFlangeLower(at.pBx)) / 2.0;
	return 2.0 * GetEffectWidthLambda(b, at.dSpan, at.bJijum);
}

double CFemModelingCalc::GetEffectWidthSlab(long nG, double dSta) const
{
	const SEffectWidthPlace at = GetEffectWidthPlace(nG, dSta);
	if (!at.pBx)
		return 0.0;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = at.pGir;
	CPlateBasicIndex* pBx = at.pBx;
	const long N = pBridge->GetGirdersu();
	const BOOL bTU = pBridge->IsTUGir();
	const BOOL bJijum = at.bJijum;
	const double l = at.dSpan;
	double e = 0.0;
	if (!bTU)
	{
		CDPoint xy[30];
		pGir->GetHunchXyDom(pBx, xy, 1, 0, 0);
		e = (xy[3] - xy[2]).GetLength();
	}
	const double H = girder_deck::HunchHeight(pBridge);
	const double W = girder_deck::GetTUConcrete(pBridge).b;
	const double OL = pBridge->GetWidthSlabLeft(), OR = pBridge->GetWidthSlabRight();
	const double Bf = pGir->GetWidthFlangeUpper(pBx);
	const double Dn = pGir->GetDisGirderToGirder(pBx);
	const double Dp = GetDisPrevGirder(nG, pBx);
	double c, b1, b2;
	if (N == 1)
	{
		// The overhangs are measured from the girder's centre: the core takes
		// half of itself from each, as the outer projection of an edge girder
		// starts where its core ends, so that the effective width never
		// exceeds the slab.
		c = bTU ? W : Bf + 2.0 * H + 2.0 * e;
		b1 = OL - c / 2.0;
		b2 = OR - c / 2.0;
	}
	else if (nG <= 0)
	{
		c = bTU ? W : Bf + e + H;
		b1 = bTU ? OL - W / 2.0 : OL - Bf / 2.0;
		b2 = bTU ? (Dn - W) / 2.0 : (Dn - Bf - 2.0 * e - 2.0 * H) / 2.0;
	}
	else if (nG == N - 1)
	{
		c = bTU ? W : Bf + e + H;
		b1 = bTU ? (Dp - W) / 2.0 : OR - Bf / 2.0;
		b2 = bTU ? OR - W / 2.0 : (Dp - Bf - 2.0 * e - 2.0 * H) / 2.0;
	}
	else
	{
		c = bTU ? W : Bf + 2.0 * e + 2.0 * H;
		b1 = bTU ? (Dp - W) / 2.0 : (Dp - Bf - 2.0 * e - 2.0 * H) / 2.0;
		b2 = bTU ? (Dn - W) / 2.0 : (Dn - Bf - 2.0 * e - 2.0 * H) / 2.0;
	}
	return c + GetEffectWidthLambda(b1, l, bJijum) + GetEffectWidthLambda(b2, l, bJijum);
}
