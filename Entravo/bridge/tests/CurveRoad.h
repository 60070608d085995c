#pragma once
// The road of a test bridge bent into one circular curve: radius R, an arc
// of dArc, starting at station dStartSta (all mm); the tangent beyond the
// curve runs on 300 m.  Returns FALSE with the alignment's reason when the
// alignment refuses the curve.

#include <Trasso/LineInfo.h>

#include <cmath>

namespace entravo_test
{
inline BOOL CurveRoad(CLineInfo* pLine, double dStartSta, double R, double dArc, CString& sMsg)
{
	const double delta = dArc / R;
	const double T = R * std::tan(delta / 2.0);
	const CDPoint ip(dStartSta + T - pLine->GetStationBpLine(), 0.0);
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, ip);
	pLine->SetRadiusIp(0, R);
	pLine->SetXyEp(ip + CDPoint(std::cos(delta), std::sin(delta)) * 300000.0);
	return pLine->SetDataIp(sMsg);
}
}  // namespace entravo_test
