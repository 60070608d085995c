#include "Entravo/bridge/GirderSectionRefTable.h"

#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>

#include <cmath>

const char* const CGirderSectionRefTable::kSpanSetNames[kSpanSets] = {"30m+40m+30m", "40m+50m+40m", "50m+60m+50m",
                                                                      "55m+70m+55m", "65m+80m+65m"};
const double CGirderSectionRefTable::kCenterSpan[kSpanSets] = {40, 50, 60, 70, 80};

// The zone-length ratios are the same for both grades.
#define GIRDER_REF_RATIO                                                                                  \
	{                                                                                                     \
		{0.15, 0.134, 0.134, 0.313, 0.134, 0.134, 0.15, 0.228, 0.312, 0.185, 0.173, 0.2},                 \
		{0.15, 0.15, 0.15, 0.25, 0.15, 0.15, 0.15, 0.218, 0.219, 0.219, 0.25, 0.188},                     \
		{0.125, 0.167, 0.167, 0.208, 0.167, 0.167, 0.125, 0.174, 0.3, 0.25, 0.2, 0.15},                   \
		{0.107, 0.179, 0.179, 0.179, 0.179, 0.179, 0.107, 0.249, 0.227, 0.227, 0.227, 0.136},             \
		{0.094, 0.188, 0.188, 0.156, 0.188, 0.188, 0.094, 0.365, 0.192, 0.192, 0.192, 0.115},             \
	}
const double CGirderSectionRefTable::kZoneRatio[2][kSpanSets][kZoneColumns] = {GIRDER_REF_RATIO, GIRDER_REF_RATIO};
#undef GIRDER_REF_RATIO

const double CGirderSectionRefTable::kUpperFlangeThick[2][kSpanSets][kZoneColumns] = {
    {
        {50, 34, 34, 20, 34, 34, 50, 20, 20, 34, 34, 50},
        {58, 40, 22, 22, 22, 40, 58, 22, 22, 22, 40, 58},
        {66, 52, 38, 28, 38, 52, 66, 26, 28, 38, 52, 66},
        {58, 40, 32, 30, 32, 40, 58, 30, 32, 32, 40, 58},
        {58, 40, 36, 34, 36, 40, 58, 34, 34, 36, 40, 58},
    },
    {
        {48, 32, 20, 18, 20, 32, 48, 18, 18, 20, 32, 48},
        {60, 42, 24, 22, 24, 42, 60, 20, 24, 24, 42, 60},
        {60, 46, 32, 28, 32, 46, 60, 28, 30, 32, 46, 60},
        {56, 38, 30, 30, 30, 38, 56, 28, 30, 30, 38, 56},
        {56, 38, 36, 34, 36, 38, 56, 30, 30, 36, 38, 56},
    },
};

const double CGirderSectionRefTable::kLowerFlangeThick[2][kSpanSets][kZoneColumns] = {
    {
        {60, 42, 34, 22, 34, 42, 60, 22, 22, 34, 42, 60},
        {72, 54, 36, 22, 36, 54, 72, 22, 36, 36, 54, 72},
        {68, 54, 40, 30, 40, 54, 68, 28, 28, 40, 54, 68},
        {66, 48, 36, 34, 36, 48, 66, 34, 36, 36, 48, 66},
        {68, 50, 38, 36, 38, 50, 68, 36, 36, 38, 50, 68},
    },
    {
        {50, 34, 20, 20, 20, 34, 50, 20, 20, 20, 34, 50},
        {70, 52, 34, 22, 34, 52, 70, 22, 34, 34, 52, 70},
        {66, 52, 38, 30, 38, 52, 66, 30, 30, 38, 52, 66},
        {66, 48, 30, 34, 30, 48, 66, 30, 30, 30, 48, 66},
        {64, 46, 36, 36, 36, 46, 64, 34, 34, 36, 46, 64},
    },
};

#define GIRDER_REF_WEB(t) {t, t, t, t, t, t, t, t, t, t, t, t}
const double CGirderSectionRefTable::kWebThick[2][kSpanSets][kZoneColumns] = {
    {GIRDER_REF_WEB(20), GIRDER_REF_WEB(24), GIRDER_REF_WEB(26), GIRDER_REF_WEB(26), GIRDER_REF_WEB(30)},
    {GIRDER_REF_WEB(20), GIRDER_REF_WEB(22), GIRDER_REF_WEB(24), GIRDER_REF_WEB(26), GIRDER_REF_WEB(30)},
};
#undef GIRDER_REF_WEB

const double CGirderSectionRefTable::kFlangeK[2][kSpanSets] = {{33.3, 33.3, 45.7, 53.3, 76.7}, {40, 50, 54.3, 66.7, 90}};
const double CGirderSectionRefTable::kFlangeC[2][kSpanSets] = {{100, 100, 262, 367, 750}, {140, 310, 242, 400, 730}};

namespace GirderSectionRefParts
{
// Height factors of the span-to-depth rule (height in m = f a + 0.7).
constexpr double kHeightFactor520 = 0.04;
constexpr double kHeightFactorOther = 0.035;
constexpr double kHeightBase = 700.0;
// A lower flange is this much wider than the upper one.
constexpr double kLowerFlangeFactor = 1.1;
constexpr double kNearlyEqual = 0.001;
}
using namespace GirderSectionRefParts;

double CGirderSectionRefTable::GetMaxRounded(long nSpans, const double* pSpans) const
{
	double dMax = 0;
	for (long i = 0; i < nSpans; ++i)
	{
		const double r = Round(pSpans[i], -3);
		if (r >= dMax)
			dMax = r;
	}
	return dMax;
}

double CGirderSectionRefTable::GetRecommendedGirderHeight(long nSpans, const double* pSpans, BOOL bSM520) const
{
	const double f = bSM520 ? kHeightFactor520 : kHeightFactorOther;
	return Round(GetMaxRounded(nSpans, pSpans) * f + kHeightBase, -2);
}

long CGirderSectionRefTable::GetSpanSetIndex(double dSpan) const
{
	const double x = dSpan / 1000.0;
	for (long i = 0; i < kSpanSets; ++i)
		if (x < kCenterSpan[i])
			return i;
	return kSpanSets - 1;
}

long CGirderSectionRefTable::GetZoneColumn(long nSpans, long nSpan, long nZone) const
{
	if (nSpan == 0)
		return nZone + 7;
	if (nSpan == nSpans - 1)
		return 11 - nZone;
	return nZone;
}

double CGirderSectionRefTable::Interpolate(double x1, double x2, double y1, double y2, double x) const
{
	if (std::fabs(x1 - x2) < kNearlyEqual)
		return (y1 + y2) / 2;
	if (std::fabs(x2 - x) < kNearlyEqual)
		return y2;
	return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

double CGirderSectionRefTable::BetweenSets(double dMaxSpan, const std::function<double(long)>& value) const
{
	// Below the shortest reference bridge its values, from the longest on
	// the longest's; between two reference bridges a straight line, so a
	// span equal to a reference bridge's centre span takes that bridge's
	// values (70 m those of "55m+70m+55m").
	const double x = dMaxSpan / 1000.0;
	if (x < kCenterSpan[0])
		return value(0);
	if (x >= kCenterSpan[kSpanSets - 1])
		return value(kSpanSets - 1);
	const long d = GetSpanSetIndex(dMaxSpan);
	return Interpolate(kCenterSpan[d - 1], kCenterSpan[d], value(d - 1), value(d), x);
}

double CGirderSectionRefTable::Lookup(const double (&table)[2][kSpanSets][kZoneColumns], double dMaxSpan, long nSpans,
                                      long nSpan, long nZone, BOOL bSM520) const
{
	const long c = GetZoneColumn(nSpans, nSpan, nZone);
	const int g = bSM520 ? 0 : 1;
	if (c < 0 || c >= kZoneColumns)
		return 0;
	return BetweenSets(dMaxSpan, [&](long i) { return table[g][i][c]; });
}

double CGirderSectionRefTable::GetZoneLengthRatio(double dMaxSpan, long nSpans, long nSpan, long nZone, BOOL bSM520) const
{
	double r = Lookup(kZoneRatio, dMaxSpan, nSpans, nSpan, nZone, bSM520);
	// The zones over interior supports reach into the next span: half here.
	const bool bHalf = (nSpan == 0 && nZone == 4) || (nSpan == nSpans - 1 && nZone == 0) ||
	                   (nSpan > 0 && nSpan < nSpans - 1 && (nZone == 0 || nZone == 6));
	if (bHalf)
		r /= 2;
	return r;
}

double CGirderSectionRefTable::EvenThick(double t)
{
	// An interpolation meant to land on a whole millimetre may fall a hair
	// below it (35 as 34.999999...): that hair must not cut a millimetre off.
	long n = (long)std::floor(t + 1e-6);
	if (n % 2 != 0)
		++n;
	return (double)n;
}

namespace GirderSectionRefParts
{
double EvenUp(double t) { return CGirderSectionRefTable::EvenThick(t); }
}

double CGirderSectionRefTable::GetWebThick(double dMaxSpan, long nSpans, long nSpan, long nZone, BOOL bSM520) const
{
	return EvenUp(Lookup(kWebThick, dMaxSpan, nSpans, nSpan, nZone, bSM520));
}

double CGirderSectionRefTable::GetFlangeThick(double dMaxSpan, long nSpans, long nSpan, long nZone, BOOL bSM520,
                                              BOOL bUpper) const
{
	return EvenUp(Lookup(bUpper ? kUpperFlangeThick : kLowerFlangeThick, dMaxSpan, nSpans, nSpan, nZone, bSM520));
}

double CGirderSectionRefTable::GetRecommendedFlangeWidth(double dHeight, double dMaxSpan, BOOL bSM520, BOOL bUpper) const
{
	if (dHeight <= 0)
		return 0;
	const int g = bSM520 ? 1 : 0;
	double B = BetweenSets(dMaxSpan, [&](long i) { return kFlangeK[g][i] * (dMaxSpan / dHeight) - kFlangeC[g][i]; });
	if (!bUpper)
		B *= kLowerFlangeFactor;
	// The nearest multiple of 50, halves upward.
	const double r = RoundDown(B, -2);
	const double e = std::fabs(B - r);
	return e < 25 ? r : e < 75 ? r + 50 : r + 100;
}

void CGirderSectionRefTable::DrawSpanDepthChart(CDavaro* pDom, double a, double h, BOOL bSM520) const
{
	if (pDom == nullptr)
		return;
	constexpr double s = 20;
	const double f = bSM520 ? kHeightFactor520 : kHeightFactorOther;
	CDavaro Dom(pDom);
	Dom.SetLineColor(7);
	Dom.LineTo(20, 30, 100, 30);
	Dom.LineTo(20, 30, 20, 90);
	Dom.SetTextColor(3);
	Dom.SetTextHeight(3);
	Dom.SetTextAlignHorz(6);
	Dom.TextOutA(60, 100, "지간대 형고비");
	Dom.SetTextHeight(2);
	Dom.TextOutA(60, 96, bSM520 ? "(0.04 x a + 0.7)" : "(0.035 x a + 0.7)");
	Dom.SetTextColor(6);
	Dom.TextOutA(10, 55, "지간");
	Dom.TextOutA(60, 22, "형고");
	Dom.SetTextHeight(1.5);
	for (int i = 1; i <= 5; ++i)
	{
		Dom.LineTo(s * i, 30, s * i, 29);
		CString t;
		t.Format("%d", i);
		Dom.TextOutA(s * i, 27, t);
	}
	for (int v = 30; v <= 90; v += 10)
	{
		Dom.LineTo(19, v, 20, v);
		CString t;
		t.Format("%d", v);
		Dom.TextOutA(17, v, t);
	}
	Dom.SetLineColor(4);
	Dom.MoveTo(s * (f * kCenterSpan[0] + 0.7), kCenterSpan[0]);
	for (int i = 1; i < kSpanSets; ++i)
		Dom.LineTo(s * (f * kCenterSpan[i] + 0.7), kCenterSpan[i]);
	Dom.SetLineColor(1);
	Dom.Circle(s * h, a, 0.5);
	*pDom << Dom;
}
