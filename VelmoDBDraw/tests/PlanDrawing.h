#pragma once
// The whole plan of the drawing tests' bridge as the tests and benchmarks
// compare it: the road centre line with its labels, the slab, the upper
// flanges with their webs, the bridge end and support lines and the upper
// factory joints.

#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>

namespace velmo_test
{
// How far the road centre line of the plan passes the bridge ends (mm).
constexpr double kPlanRoadOverrun = 5000.0;

inline void DrawFixturePlan(CDataManage* pDM, CDavaro& dom)
{
	CVelmoDrawPyung draw(pDM);
	const CDararIzidurApp* pBridge = pDM->GetBridge();
	draw.DrawCenterLine(&dom, -1, pBridge->GetStationBridgeStt() - kPlanRoadOverrun,
	                    pBridge->GetStationBridgeEnd() + kPlanRoadOverrun, TRUE, TRUE, 0, TRUE);
	draw.DrawSlabTotal(&dom);
	draw.DrawGirder(&dom, TRUE, 0);
	draw.DrawCenterJijum(&dom, TRUE);
	draw.DrawCenterJijum(&dom, FALSE);
	draw.DrawAbutPierCenterLine(&dom);
	draw.DrawFactJoinPyung(&dom, TRUE, TRUE);
}
}  // namespace velmo_test
