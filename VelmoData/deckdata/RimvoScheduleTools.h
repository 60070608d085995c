#pragma once
// Helpers shared by the bar schedule generators of the deck data.

#include "VelmoData/deckdata/RimvoData.h"

#include <cstddef>

namespace deck_schedule
{
double Dist(const CDPoint& a, const CDPoint& b);

// How a main-bar shape across the slab is measured: the end zone, the
// general zone or a skew zone.
enum class MainShapeKind
{
	kEnd,
	kGeneral,
	kSkew,
};

// Type, lengths A and B (unrounded A, B already rounded) and the spacing
// side (0 left, 1 right, 2 centre) of shape k of n; bValid false for a
// shape of fewer than two points.
struct MainShapeBar
{
	bool bValid = false;
	long nType = 1;
	double dA = 0.0;
	double dB = 0.0;
	int nSide = 0;
};
// nFace 0 upper, 1 lower; nTypeUp the deck's upper main-bar type (the face
// that differs from it carries the leg at the slab edge); every A is
// multiplied by dFactor.
MainShapeBar MeasureMainShape(MainShapeKind kind, int nFace, int nTypeUp, size_t n, size_t k, const CDPointArray& p,
                              double dFactor);
// End-zone main-bar spacing of the face and side.
double CtcMainDan(const CRimvoData& d, int nFace, int nSide);
// Diameter and spacing of the deck's per-side rows.
inline int SideIndex(int nSide)
{
	return nSide < 0 || nSide > 2 ? 0 : nSide;
}
}  // namespace deck_schedule
