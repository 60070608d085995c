#pragma once
// Flexural design of a rectangular slab strip by the strength design method
// of the deck (도로교설계기준, 강도설계법; MPa, mm, N·mm):
//   φMn = φ·As·fy·(d − a/2),  a = As·fy / (0.85·fck·b).
// The 0.85 is that of the equivalent stress block, not β1 and not φ.

#include <algorithm>
#include <cmath>

namespace deck_flexure
{
struct RequiredSteel
{
	double dAs = 0.0;        // the tension area needed for Mu (mm²)
	bool bOverload = false;  // Mu exceeds what the section can carry at any As
};

// The smaller root of φ·fy²/(1.7·fck·b)·As² − φ·fy·d·As + Mu = 0 (Mu in N·mm
// on the strip b).  A negative discriminant means no area carries Mu: the
// section itself is too small (bOverload), not a section that needs no steel.
inline RequiredSteel RequiredArea(double dMu, double dPhi, double dFy, double dFck, double dB, double dD)
{
	RequiredSteel r;
	if (!(dMu > 0.0))
		return r;
	if (!(dPhi > 0.0) || !(dFy > 0.0) || !(dFck > 0.0) || !(dB > 0.0) || !(dD > 0.0))
	{
		r.bOverload = true;
		return r;
	}
	const double a2 = dPhi * dFy * dFy / (1.7 * dFck * dB);
	const double a1 = -dPhi * dFy * dD;
	const double disc = a1 * a1 - 4.0 * a2 * dMu;
	if (disc < 0.0)
	{
		r.bOverload = true;
		return r;
	}
	r.dAs = (-a1 - std::sqrt(disc)) / (2.0 * a2);
	return r;
}

// φMn of a provided area As (N·mm on the strip b).
inline double DesignMoment(double dAs, double dPhi, double dFy, double dFck, double dB, double dD)
{
	if (!(dFck > 0.0) || !(dB > 0.0))
		return 0.0;
	const double a = dAs * dFy / (0.85 * dFck * dB);
	return dPhi * dAs * dFy * (dD - a / 2.0);
}

// Minimum tension steel of a flexural member (strength design, MPa):
//   ρmin = max(0.25·√fck / fy, 1.4 / fy), waived down to 4/3 of the area the
//   analysis requires.  (0.8·√fck/fy and 14/fy are the same rule in kgf/cm².)
struct MinimumSteel
{
	double dRoot = 0.0;  // 0.25·√fck/fy·b·d
	double dFlat = 0.0;  // 1.4/fy·b·d
	double dReq = 0.0;   // 4/3·As,req
	double dMin = 0.0;   // the minimum that governs
};

inline MinimumSteel MinimumArea(double dFck, double dFy, double dB, double dD, const RequiredSteel& req)
{
	MinimumSteel m;
	if (!(dFy > 0.0))
		return m;
	m.dRoot = 0.25 * std::sqrt(std::max(dFck, 0.0)) / dFy * dB * dD;
	m.dFlat = 1.4 / dFy * dB * dD;
	m.dReq = req.dAs * 4.0 / 3.0;
	const double dRho = std::max(m.dRoot, m.dFlat);
	// An overloaded section has no required area to cap the minimum with.
	m.dMin = req.bOverload ? dRho : std::min(dRho, m.dReq);
	return m;
}
}  // namespace deck_flexure
