#pragma once
// Reference values for plate girders of the thermo-mechanically controlled
// steels "SM520C-TMC" and "SM570-TMC": the recommended girder height, the
// section zones of each span with their flange and web thicknesses, and the
// flange width, from five three-span reference bridges interpolated by the
// largest span.  No state: make one on the stack for each computation.
// Lengths in mm unless named otherwise.

#include <mfc/Afx.h>

#include <functional>

class CDavaro;

class CGirderSectionRefTable
{
public:
	static constexpr int kSpanSets = 5;
	static constexpr int kZoneColumns = 12;
	static const char* const kSpanSetNames[kSpanSets];
	// The centre span of each reference bridge (m).
	static const double kCenterSpan[kSpanSets];
	// [grade: 0 SM520C-TMC, 1 other][span set][C1..C7, S1..S5]
	static const double kZoneRatio[2][kSpanSets][kZoneColumns];
	static const double kUpperFlangeThick[2][kSpanSets][kZoneColumns];
	static const double kLowerFlangeThick[2][kSpanSets][kZoneColumns];
	static const double kWebThick[2][kSpanSets][kZoneColumns];
	// B = K a - C; [grade: 0 SM570-TMC, 1 SM520C-TMC][span set]
	static const double kFlangeK[2][kSpanSets];
	static const double kFlangeC[2][kSpanSets];

	double GetMaxRounded(long nSpans, const double* pSpans) const;
	double GetRecommendedGirderHeight(long nSpans, const double* pSpans, BOOL bSM520) const;
	long GetSpanSetIndex(double dSpan) const;
	long GetZoneColumn(long nSpans, long nSpan, long nZone) const;
	double Interpolate(double x1, double x2, double y1, double y2, double x) const;
	// An interpolated thickness (mm) as plates come: whole millimetres cut
	// down, an odd one raised to the next even one.
	static double EvenThick(double t);
	double GetZoneLengthRatio(double dMaxSpan, long nSpans, long nSpan, long nZone, BOOL bSM520) const;
	double GetWebThick(double dMaxSpan, long nSpans, long nSpan, long nZone, BOOL bSM520) const;
	double GetFlangeThick(double dMaxSpan, long nSpans, long nSpan, long nZone, BOOL bSM520, BOOL bUpper) const;
	double GetRecommendedFlangeWidth(double dHeight, double dMaxSpan, BOOL bSM520, BOOL bUpper) const;
	// The span-to-depth chart: span a (m) against girder height h (m).
	void DrawSpanDepthChart(CDavaro* pDom, double a, double h, BOOL bSM520) const;

private:
	// A value of the reference bridges at the largest span (mm).
	double BetweenSets(double dMaxSpan, const std::function<double(long)>& value) const;
	double Lookup(const double (&table)[2][kSpanSets][kZoneColumns], double dMaxSpan, long nSpans, long nSpan,
	              long nZone, BOOL bSM520) const;
};
