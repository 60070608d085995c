#pragma once
// What the plan bar makers share: the stretch of a section bar's interval that
// lies between two reference-line offsets.

#include "common/geometry/Intersect.h"

#include <utility>
#include <vector>

namespace rimvo_plan_tools
{
// p lies on the segment a-b of the x axis (ends included).
inline bool OnAxisSegment(double p, double a, double b)
{
	CDPoint out;
	return GetXySegmentAndLine(CDPoint(a, 0.0), CDPoint(b, 0.0), CDPoint(p, 0.0), CDPoint(0.0, 1.0), &out) > 0;
}

// The stretch of the bar's interval x0..xn between the line offsets oA and oB:
// the four end tests, sorted by exchange; false when fewer than two bounds
// remain.
inline bool ClipToLines(double x0, double xn, double oA, double oB, double& xa, double& xb)
{
	std::vector<double> v;
	if (OnAxisSegment(x0, oA, oB))
		v.push_back(x0);
	if (OnAxisSegment(xn, oA, oB))
		v.push_back(xn);
	if (OnAxisSegment(oA, x0, xn))
		v.push_back(oA);
	if (OnAxisSegment(oB, x0, xn))
		v.push_back(oB);
	bool bSwapped = true;
	while (bSwapped)
	{
		bSwapped = false;
		for (size_t i = 0; i + 1 < v.size(); ++i)
			if (v[i] > v[i + 1])
			{
				std::swap(v[i], v[i + 1]);
				bSwapped = true;
			}
	}
	if (v.size() < 2)
		return false;
	xa = v.front();
	xb = v.back();
	return true;
}
}  // namespace rimvo_plan_tools
