#pragma once
// A deck rebar check judged on its two values as the deck texts print them,
// so that the verdict the design stores and the one a reader works out from
// the printed numbers are the same.  The design rules' limits are inclusive
// (철근량 ≥ 소요철근량, ρ ≤ 0.75 ρb, φMn ≥ Mu): two values that print the
// same number meet the limit and pass.

#include "common/text/Rounding.h"

namespace deck_shown
{
// The decimals the rebar check prints: areas in mm², the steel ratio, and
// moments in kN·m.
inline constexpr int kAreaDecimals = 3;
inline constexpr int kRatioDecimals = 4;
inline constexpr int kMomentDecimals = 3;

// A value as printed with n decimals (Round, half up); n < 0 prints it whole.
inline double Shown(double v, int n) { return n >= 0 ? Round(v, n) : v; }

// v at least a, both as printed with n decimals.
inline bool AtLeast(double v, double a, int n) { return Shown(v, n) >= Shown(a, n); }
// v at most a, both as printed with n decimals.
inline bool AtMost(double v, double a, int n) { return Shown(v, n) <= Shown(a, n); }
}  // namespace deck_shown
