#pragma once
// A check of a text listing judged on its two values as the listing prints
// them, so that neither the sign between them nor the verdict contradicts
// the numbers a reader compares.  The design rules' limits are inclusive
// (도로교설계기준: f ≤ fa, ℓ/γ ≤ 150, 사용철근량 ≥ 소요철근량, bolts used ≥
// bolts required): two values that print the same number meet the limit and
// pass.  The deck texts and the bracing checks share it.

#include "VelmoCalc/deckdesign/DeckShownCheck.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace shown_check
{
// The decimals a value format prints ("%.3f    kN.m    " prints 3); -1 for
// a format without them.
inline int FormatDecimals(const char* szFormat)
{
	const char* p = std::strstr(szFormat, "%.");
	if (!p || !std::isdigit((unsigned char)p[2]))
		return -1;
	return std::atoi(p + 2);
}

// The strict signs of a text: the full-width ones of the deck's ultimate
// check lines, the ASCII ones of the rebar quantity, design report and
// bracing lines.
struct ShownSigns
{
	const char* szGreater;
	const char* szLess;
};
inline constexpr ShownSigns kWideSigns{"＞", "＜"};
inline constexpr ShownSigns kAsciiSigns{">", "<"};

// A value as printed with n decimals (Round, half up); a format without
// decimals (n < 0) prints it whole.  The deck design judges its stored
// verdicts the same way.
inline double Shown(double v, int n) { return deck_shown::Shown(v, n); }

// The sign between the two values and whether the check passes.
struct ShownVerdict
{
	const char* szGlyph;
	bool bOk;
};
// v printed with nV decimals against its limit a printed with nA, compared
// as the numbers printed.  Where they print the same number the check
// passes and the sign is the one of the check: "≥" (bAtLeast: v at least a)
// or "≤" (v at most a); otherwise the strict sign of the text, and the
// check passes when v lies on its side.
inline ShownVerdict ShownCheck(double v, int nV, double a, int nA, bool bAtLeast, const ShownSigns& signs = kWideSigns)
{
	const double vS = Shown(v, nV), aS = Shown(a, nA);
	if (vS == aS)
		return {bAtLeast ? "≥" : "≤", true};
	return {vS > aS ? signs.szGreater : signs.szLess, bAtLeast == (vS > aS)};
}
// The sign alone, for lines that carry no verdict of their own.
inline const char* CompareGlyph(double v, int nV, double a, int nA, bool bAtLeast, const ShownSigns& signs = kWideSigns)
{
	return ShownCheck(v, nV, a, nA, bAtLeast, signs).szGlyph;
}
// v at least a, both printed with n decimals (사용철근량 ≥ 소요철근량, φMn ≥ Mu).
inline ShownVerdict ShownAtLeast(double v, double a, int n, const ShownSigns& signs = kWideSigns)
{
	return ShownCheck(v, n, a, n, true, signs);
}
// v at most a, both printed with n decimals (a required area against the
// one laid, a ratio against its largest).
inline ShownVerdict ShownAtMost(double v, double a, int n, const ShownSigns& signs = kWideSigns)
{
	return ShownCheck(v, n, a, n, false, signs);
}
// The number a format with n decimals prints for v, read back: printf's own
// rounding of the binary value (80.25 at one decimal prints 80.2, 2.5 at
// none prints 2), where Shown rounds the decimal half up.  The bracing
// checks print their values with the formats alone and judge these.
inline double Printed(double v, int n)
{
	if (n < 0)
		return v;
	char sz[400];  // the whole digits of the largest double and the decimals
	std::snprintf(sz, sizeof sz, "%.*f", n, v);
	return std::strtod(sz, nullptr);
}
// ShownCheck on the two numbers as printf prints them.  A value or a limit
// that is no number or infinite (a division by zero) passes nothing: the
// sign of the failing side.
inline ShownVerdict PrintedCheck(double v, int nV, double a, int nA, bool bAtLeast, const ShownSigns& signs = kAsciiSigns)
{
	if (!std::isfinite(v) || !std::isfinite(a))
		return {bAtLeast ? signs.szLess : signs.szGreater, false};
	return ShownCheck(Printed(v, nV), -1, Printed(a, nA), -1, bAtLeast, signs);
}
// A stress or a slenderness v at most its allowable a, each as printed.  An
// allowable that prints as 0 or less is none: nothing passes against it,
// and the line keeps its failing form.
inline ShownVerdict PrintedWithinAllowable(double v, int nV, double a, int nA, const ShownSigns& signs = kAsciiSigns)
{
	if (!(Printed(a, nA) > 0.0))
		return {signs.szGreater, false};
	return PrintedCheck(v, nV, a, nA, false, signs);
}
}  // namespace shown_check
