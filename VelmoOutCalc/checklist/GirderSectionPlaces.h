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

// Calls fn(n, nG, dSta) for the girder sections of pFEM in list order, n
// from 1 (cross-beam sections are skipped and take no number), with the
// girder nG and station dSta where the section's force component 4 (the
// warping moment) is largest in magnitude, the section matched by its
// index.  A section's name is its number; a name that is no number is
// section 0.
void ForEachGirderSectionPlace(CFEMManage* pFEM, CFemModelingCalc& fem,
                               const std::function<void(long n, long nG, double dSta)>& fn);
}  // namespace checklist_sections
