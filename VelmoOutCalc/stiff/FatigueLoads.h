#pragma once
// What the fatigue check of the girders reads from the analysis, shared by
// the report's fatigue chapter and the check list's fatigue item.

namespace fatigue_loads
{
// Result groups of the fatigue loads: truck max/min, lane max/min.
constexpr int kTruckMax = 0x2000, kTruckMin = 0x4000, kLaneMax = 0x8000, kLaneMin = 0x10000;
constexpr int kCompShear = 0, kCompMoment = 4;
constexpr long kShearSearch = 4;
// Record defaults where a check joint's Bx has no such member (mm): what a
// fresh stiffener or gusset record holds.
constexpr double kDefaultEndGap = 20.0;
constexpr double kDefaultGussetHeight = 270.0;
constexpr double kDefaultGussetOffset = 10.0;
}  // namespace fatigue_loads
