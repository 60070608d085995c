#pragma once
// The governing place of every girder section of a frame model, shared by
// the check-list sheets that give one line per section type.

#include <functional>

class CFEMManage;
class CFemModelingCalc;

namespace checklist_sections
{
// The force component and search mode of a section's governing place: the
// warping moment, largest absolute value, matched by the section index.
constexpr int kWarpingComponent = 4;
constexpr long kLargestAbsolute = 2;
constexpr int kBySectionIndex = 1;

// Calls fn(n, nSec, nG, dSta) for the girder sections of pFEM in list
// order, n from 1 (cross-beam sections are skipped and take no number),
// nSec the section's number, with the girder nG and station dSta where the
// section's force component 4 (the warping moment) is largest in
// magnitude, the section matched by its index.  A section's name is its
// number; a name that is no number is section 0.
void ForEachGirderSectionPlace(CFEMManage* pFEM, CFemModelingCalc& fem,
                               const std::function<void(long n, long nSec, long nG, double dSta)>& fn);

// Computes in fem the coefficients of the steel section of section nSec at
// its place (nG, dSta): the plates the section records give it, read at
// their station and on the side of the section's own stretch.  A place is
// often the end of its stretch, where the next section's plates begin (an
// end drop's largest moment stands where the full web starts); read there
// on no side, the line of one section would show the plates of another.
// A section no record names is read at the place itself.
void SectionCoefficientsAtPlace(CFemModelingCalc& fem, long nSec, long nG, double dSta);
}  // namespace checklist_sections
