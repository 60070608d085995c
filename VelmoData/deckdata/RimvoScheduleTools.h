#pragma once
// Helpers shared by the bar schedule generators of the deck data.

#include "VelmoData/deckdata/RimvoData.h"

#include <cstddef>
#include <memory>
#include <vector>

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
// The record of a measured main-bar shape: a lap-spliced main bar of the
// shape's type and lengths A and B, diameter dDia, cover dCover, at half the
// end-zone spacing of its face and side, group 0.  Name and count are the
// caller's.
CRimvoData::ScheduleBar MainShapeScheduleBar(const CRimvoData& d, const MainShapeBar& g, const CString& sMark,
                                             double dDia, int nFace, double dCover);
// Whether the lower face of the general zone has rows of its own: the
// pieces at the hunches of a haunched deck of several girders, or on a
// plain lower face the general rows where the slab start is thickened or,
// with a flat start, where its end-zone bars differ from the general ones.
// Otherwise the plan marks label every lower main bar with the end-zone
// rows, which then count the bars of the general zone too.
bool IsLowerGeneralListedApart(const CRimvoData& d, const CRimvoBridge* p);
// Diameter and spacing of the deck's per-side rows.
inline int SideIndex(int nSide)
{
	return nSide < 0 || nSide > 2 ? 0 : nSide;
}

// The bars the user owns in a schedule survive a rebuild: those added by
// hand in the bar-schedule step ("ADD%d": no generator makes them again) and
// the locked ones.
using KeptBars = std::vector<std::unique_ptr<CRebar>>;
bool IsHandAdded(const CRebar& rb);
KeptBars KeepLocked(const CTypedPtrArray<CObArray, CRebar*>& list);
// Every record of a kept bar's mark is overwritten by the kept bar; a mark
// the rebuild no longer makes (every hand-added bar) follows at the end, in
// its old order.
void MergeKept(CTypedPtrArray<CObArray, CRebar*>& list, const KeptBars& kept);
}  // namespace deck_schedule
