#pragma once
// The horizontal-bracing rib table of the bridge under its own names.  The
// bridge record keeps it in the unnamed "values M": m_dValueM[class][0..2]
// hold A, B and R and m_dValueM2[class] holds R2 of the thickness classes
// 0 (t <= 12), 1 (12 < t <= 22) and 2 (22 < t <= 32).  The accessors read
// and write those fields; the archive is not touched.
//   A  the width of the tension rib's cut at its base
//   B  the width of the compression rib's cut
//   R  the corner radius of the compression cut
//   R2 the corner radius of the tension cut

#include "VelmoData/bridge/DararIzidur.h"

namespace hbracing_rib
{
// The class of a rib thickness: 0 up to 12, 1 up to 22, else 2.
inline long ClassOf(double t)
{
	return t <= 12.0 ? 0 : (t <= 22.0 ? 1 : 2);
}

inline double& m_dScallopHBracingA(CDararIzidur& b, long nClass) { return b.m_dValueM[nClass][0]; }
inline double& m_dScallopHBracingB(CDararIzidur& b, long nClass) { return b.m_dValueM[nClass][1]; }
inline double& m_dScallopHBracingR(CDararIzidur& b, long nClass) { return b.m_dValueM[nClass][2]; }
inline double& m_dScallopHBracingR2(CDararIzidur& b, long nClass) { return b.m_dValueM2[nClass]; }

inline double GetScallopHBracingA(const CDararIzidur& b, double t) { return b.m_dValueM[ClassOf(t)][0]; }
inline double GetScallopHBracingB(const CDararIzidur& b, double t) { return b.m_dValueM[ClassOf(t)][1]; }
inline double GetScallopHBracingR(const CDararIzidur& b, double t) { return b.m_dValueM[ClassOf(t)][2]; }
inline double GetScallopHBracingR2(const CDararIzidur& b, double t) { return b.m_dValueM2[ClassOf(t)]; }
}  // namespace hbracing_rib
