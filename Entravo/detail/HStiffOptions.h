#pragma once
// The bridge-wide options of the horizontal-stiffener step and of the
// vertical-stiffener step's one-sided placement under the names the steps
// use.  They live in stored slots of the bridge record that had no reader,
// so the archive is unchanged:
//
//   end-support taper treatment (0 straight, 1 default)   m_nValueH4 (the girder
//                                                          reads it as "follow taper")
//   fixed heights of the upper rows on                     m_cValueH9 (read by the girder)
//   dimension rounding on                                  m_cSwitchK[0]
//   rounding unit (0 = 5 mm, 1 = 10 mm)                    m_cSwitchK[1]
//   jack-up: keep clear of vertical members                m_cSwitchK[2]
//   same segments on every girder                          m_cValueI4
//   offset clearance (mm, 0 to 255)                        m_cValueL6[1]
//   minimum stiffener length (mm)                          m_dValueJ[2]
//   jack-up minimum length (mm)                            m_dValueJ[3]
//   fixed depths of upper rows 1, 2, 3 (mm)                m_dValueL8[0..2]
//   length-measuring base (0 along each girder centre,
//   1 along a line at a distance from the alignment)       m_nValueL7
//   that distance (mm)                                     m_dValueL5
//   vertical stiffeners' one-sided mode (0 both faces,
//   1 left, 2 right, 3 symmetric)                          m_nValueL0

#include "VelmoData/bridge/DararIzidur.h"

namespace hstiff_options
{
// The offset clearance is kept in one byte.
constexpr long kMaxOffsetClearance = 255;

inline long& TaperTreatment(CDararIzidur& b) { return b.m_nValueH4; }
inline BYTE& FixedUpperHeights(CDararIzidur& b) { return b.m_cValueH9; }
inline BYTE& Rounding(CDararIzidur& b) { return b.m_cSwitchK[0]; }
inline BYTE& RoundingUnit(CDararIzidur& b) { return b.m_cSwitchK[1]; }
inline BYTE& JackupClearance(CDararIzidur& b) { return b.m_cSwitchK[2]; }
inline BYTE& SameSegments(CDararIzidur& b) { return b.m_cValueI4; }
inline BYTE& OffsetClearance(CDararIzidur& b) { return b.m_cValueL6[1]; }
inline double& MinLength(CDararIzidur& b) { return b.m_dValueJ[2]; }
inline double& JackupMinLength(CDararIzidur& b) { return b.m_dValueJ[3]; }
inline double& FixedDepth(CDararIzidur& b, int i) { return b.m_dValueL8[i < 0 ? 0 : (i > 2 ? 2 : i)]; }
inline long& MeasureBase(CDararIzidur& b) { return b.m_nValueL7; }
inline double& MeasureDistance(CDararIzidur& b) { return b.m_dValueL5; }
inline long& VStiffOneSidedMode(CDararIzidur& b) { return b.m_nValueL0; }
}  // namespace hstiff_options
