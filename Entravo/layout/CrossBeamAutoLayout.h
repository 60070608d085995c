#pragma once
// The automatic layout of the cross members (cross beams and vertical
// bracing) of the cross-member position step: for one girder the interval
// lengths along it, span after span, from the start support to the end
// support.  Full spacings run from the span end the method chooses (or
// outward from the span middle); what is left goes to the support side.
//
// Methods: 0 "교량중앙 기준배치" (interior supports taken square to the
// alignment at the bridge's support line, single spans laid out about
// their middle), 1 "교각기준 배치(동일간격)" (each girder's own supports,
// steps along the alignment), 2 "교각기준 배치(동일각도)" (own supports,
// steps at the reference distance), 3 no intervals.

#include <mfc/Afx.h>

#include <vector>

class CDararIzidurApp;

class CCrossBeamAutoLayout
{
public:
	CCrossBeamAutoLayout(CDararIzidurApp* pBridge, double dSpacing, long nMethod, double dDisCenter)
	    : m_pBridge(pBridge), m_dSpacing(dSpacing), m_nMethod(nMethod), m_dDis(dDisCenter)
	{
	}

	// The number of intervals of span b (the same on every girder): the
	// whole part of (L - 1) / s, plus 1; -1 past the last span.
	long GetIntervalCountInSpan(long nJigan) const;
	// The alignment station that stands for support i.
	double GetStationOnJijumCR(long nJijum) const;
	// Girder g's station of support i as the method takes it.
	double GetStationOnJijumGirder(long nG, long nJijum) const;
	// The spacing on girder g in span b (scaled on a girder of its own
	// alignment so that it has the centre girder's count).
	double GetSpacingOnGirder(long nG, long nJigan) const;
	// The interval lengths of girder g over all spans (empty for method 3).
	std::vector<double> GetIntervals(long nG) const;

	// The three span routines with their step length s and c intervals
	// between A and E (M the middle of the middle routine).
	std::vector<double> LayoutFirst(long nG, double A, double E, long c, double s) const;
	std::vector<double> LayoutLast(long nG, double A, double E, long c, double s) const;
	std::vector<double> LayoutMiddle(long nG, double A, double E, double M, long c, double s) const;

private:
	// The station reached from x by the length d (negative: backwards) on
	// girder g's alignment at the method's offset.
	double Step(long nG, double x, double d) const;
	// The offset from the girder's line at which the method measures its
	// steps: the reference distance, or 0 for method 1.
	double GetStepOffset() const;
	double GetMiddleStation(long nG, long nJigan) const;
	// c intervals walked from dFrom towards dTo (backwards from the end
	// for the first span), each s long; the one that would pass dTo is cut
	// there and those after it are 0.
	std::vector<double> LayoutToward(long nG, double dFrom, double dTo, long c, double s, BOOL bBackward) const;
	// One half of the middle routine: h intervals from x (beside the
	// middle) towards dTo, q the last one on return; a step that would pass
	// dTo is cut there, once, and those after it are 0.
	std::vector<double> LayoutHalf(long nG, double x, double dTo, long h, double s, BOOL bBackward, double& q) const;

	CDararIzidurApp* m_pBridge;
	double m_dSpacing;
	long m_nMethod;
	double m_dDis;
};
