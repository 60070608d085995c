#include "VelmoData/crossmember/PlateLayout.h"

#include <cmath>

namespace
{
// Clear distance kept between a bracing member and what stands at the
// girder, and half of it on each side of the bisector of two members.
constexpr double kLayoutClear = 25.0;
constexpr double kHalfClear = 12.5;
constexpr double kBisectorTol = 1e-9;

bool IsLeftGusset(long n) { return n == kVBracingGussetLT || n == kVBracingGussetLD; }

// (dx, dy) in the gusset frame: dx along x with the chord's slope added,
// dy straight up.
CDPoint GussetVertex(const CDPoint& C, double k, double dx, double dy) { return CDPoint(C.x + dx, C.y + dx * k + dy); }
} // namespace

std::vector<double> GetBoltRowOffsets(long nSpace, long nPitch)
{
	std::vector<double> out;
	if (nSpace < 0)
		return out;
	const double p = static_cast<double>(nPitch);
	if (nSpace % 2 == 0)
	{
		const long half = nSpace / 2;
		for (long i = 0; i <= half; ++i)
			out.push_back(i * p);
		for (long i = 1; i <= half; ++i)
			out.push_back(-i * p);
	}
	else
	{
		// The exact half pitch, odd pitches included: the holes stay on the
		// bolt lines and the group spans nSpace x pitch as dimensioned.
		const double h = p * 0.5;
		const long half = (nSpace - 1) / 2;
		for (long i = 0; i <= half; ++i)
			out.push_back(i * p + h);
		for (long i = 0; i <= half; ++i)
			out.push_back(-(i * p + h));
	}
	return out;
}

std::vector<CDPoint> GetVBracingGussetOutline(long nGusset, const CDPoint& C, const CDPoint& U, double dUp,
                                              double dDown, double dOut, double dIn, double dCutSize,
                                              bool bDiagonal)
{
	const double k = U.x != 0.0 ? U.y / U.x : 0.0;
	const double sOut = IsLeftGusset(nGusset) ? -1.0 : 1.0; // outward is toward the gusset's girder
	const double xOut = sOut * dOut;
	const double xIn = -sOut * dIn;
	const CDPoint outerTop = GussetVertex(C, k, xOut, dUp);
	const CDPoint innerTop = GussetVertex(C, k, xIn, dUp);
	const CDPoint innerBottom = GussetVertex(C, k, xIn, -dDown);
	const CDPoint outerBottom = GussetVertex(C, k, xOut, -dDown);
	const CDPoint E = GussetVertex(C, k, xIn, 0.0); // inner edge on the chord line through C
	const CDPoint B(C.x, C.y - dDown);               // bottom edge under C
	const CDPoint T(C.x, C.y + dUp);                 // top edge over C
	const CDPoint cutV(0.0, dCutSize);
	const CDPoint cutU = U * dCutSize;
	switch (nGusset)
	{
	case kVBracingGussetLT:
		if (bDiagonal)
			return {outerTop, innerTop, innerBottom, outerBottom};
		return {outerTop, innerTop, E - cutV, B + cutU, outerBottom};
	case kVBracingGussetLD:
		if (bDiagonal)
			return {outerTop, innerTop, innerBottom, outerBottom};
		return {outerTop, T + cutU, E + cutV, innerBottom, outerBottom};
	case kVBracingGussetRT:
		if (bDiagonal)
			return {outerBottom, innerBottom, innerTop, outerTop};
		return {outerBottom, B + cutU, E - cutV, innerTop, outerTop};
	case kVBracingGussetRD:
		if (bDiagonal)
			return {outerBottom, innerBottom, innerTop, outerTop};
		return {outerBottom, innerBottom, E + cutV, T + cutU, outerTop};
	default:
		return {};
	}
}

CDPoint GetVBracingGussetBoltCentre(long nGusset, const CDPoint& C, double dUp, double dDown, double dOut,
                                    double dEdge)
{
	const double xb = IsLeftGusset(nGusset) ? C.x - (dOut - dEdge) : C.x + (dOut - dEdge);
	return CDPoint(xb, C.y + (dUp - dDown) / 2.0);
}

long GetScallopWebClass(double dWebThick)
{
	if (dWebThick > 22.0)
		return 2;
	if (dWebThick > 12.0)
		return 1;
	return 0;
}

bool GetBisectorClearance(const CDPoint& d, const CDPoint& B, double H, double& dDist)
{
	const CDPoint ce = d.RotateInv(B); // cosine and sine of the angle from d to B
	if (std::fabs(ce.y) < kBisectorTol)
		return false;
	const double r = std::fabs(ce.x / ce.y);
	dDist = std::sqrt((kHalfClear * r) * (kHalfClear * r) + kHalfClear * kHalfClear) + r * H / 2.0;
	return true;
}

double GetRolledCrossBeamClearance(double dM, double dWeb, double dFlange, bool bSame)
{
	if (bSame)
		return dM - (dWeb - dFlange / 2.0) + kLayoutClear;
	return -(dWeb - dFlange / 2.0 + dM + kLayoutClear);
}
