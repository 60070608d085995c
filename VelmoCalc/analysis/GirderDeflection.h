#pragma once
// The allowable live-load deflection of a steel plate girder with a reinforced
// concrete slab (도로교설계기준 강교 허용 처짐: simply supported and continuous
// girders), shared by the deflection step and the stress listing.

#include <cmath>

namespace girder_deflection
{
// The allowable deflection (m) of a span of dSpan metres: L/2,000 up to 10 m,
// L/(20,000/L) up to 40 m, L/500 beyond; 0 for a span of 0 or less, which has
// no allowable (callers say that the span is missing).
inline double Allowable(double dSpan)
{
	if (!(dSpan > 0.0))
		return 0.0;
	if (dSpan > 40.0)
		return dSpan / 500.0;
	if (dSpan > 10.0)
		return dSpan * dSpan / 20000.0;
	return dSpan / 2000.0;
}

// The rule's text for a span of dSpan metres.
inline const char* RuleText(double dSpan)
{
	if (dSpan > 40.0)
		return "L / 500";
	if (dSpan > 10.0)
		return "L²/ 20000";
	return "L / 2000";
}

// δ ≤ δa passes: the deflection may reach the allowable one.  Equality is
// taken to a part in 10⁹, so that a deflection equal to the allowable one in
// another unit (cm against m) still passes.  Without an allowable (no span)
// nothing passes.
inline bool Passes(double dDeflection, double dAllow)
{
	if (!(dAllow > 0.0))
		return false;
	return dDeflection <= dAllow * (1.0 + 1e-9);
}
}  // namespace girder_deflection
