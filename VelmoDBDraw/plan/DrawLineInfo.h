#pragma once
// The road alignments of the project for the alignment data sheet, made on
// the stack with the data root: the plan line with its chainage, IP texts
// and coordinate grid, the IP coordinate table and an IP's curve table, and
// the profile and superelevation diagrams.  Every operation draws into a
// child drawing of the one passed in and moves the child into it.
//
// The plan operations take an alignment selector: 0 every alignment of the
// set, k > 0 the alignment with index k - 1; with bAllStations the whole
// alignment, else the bridge's stations.  The table and profile operations
// take the alignment index itself (0 the first).

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>

class CDavaro;
class CLineInfo;

class CVelmoDrawLineInfo : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	void DrawLineInfoPlan(CDavaro* pDom, long nLine, int bAllStations);
	void DrawLineInfoPlanChainUnit(CDavaro* pDom, long nLine, int bAllStations);
	void DrawLineInfoPlanInfo(CDavaro* pDom, long nLine, int bAllStations);
	void DrawLineInfoPlanInfoIP(CDavaro* pDom, long nLine, int bAllStations);
	void DrawLineInfoCoordinate(CDavaro* pDom, long nLine, double dValue);
	// The coordinate table of every IP of alignment nLine at the origin.
	void DrawLineInfoTable(CDavaro* pDom, long nLine, CDPoint xyOrigin);
	// The curve table of IP nIp (from 0) of alignment nLine.
	void DrawLineInfoTableIP(CDavaro* pDom, long nLine, long nIp, CDPoint xyOrigin);

	void DrawJongDanPlan(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag);
	void DrawJongDanPlanLine(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag);
	void DrawJongDanPlanLineInfo(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag);
	void DrawJongDanPlanInfoVIP(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag);
	void DrawPyungubaePlan(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1, int i2);
	void DrawPyungubaePlanInfo(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1, int i2, int i3);
	void DrawPyungubaeLineInfo(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1, int i2, int i3);
	void DrawPyungubaePlanCenterLine(CDavaro* pDom, double d1, double d2, double d3, long nLine, double d4, int i1,
	                                 int i2);
	void DrawPyungubaePlanUnitChain(CDavaro* pDom, double d1, double d2, double d3, long nLine, double d4, int i1,
	                                int i2, int i3);
	void DrawPyungubaeRatioBar(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1, int i2, int i3);

private:
	CLineInfo* Line(long nIndex) const;
	// The stations of a plan operation: both 0 with bAllStations, else the
	// bridge's start and end.
	void Stations(int bAllStations, double& dStt, double& dEnd) const;
	// Draws into a child of pDom what the selector picks: drawAll with the
	// alignment set for selector 0, else drawOne with alignment nLine - 1.
	template <class All, class One>
	void ForPicked(CDavaro* pDom, long nLine, All drawAll, One drawOne);
	// Calls draw on the child for every alignment the selector picks.
	template <class F>
	void ForSelected(CDavaro* pDom, long nLine, F draw);
	// Calls draw on the child for alignment nLine, when there is one; with
	// bUprightText the child's texts stand upright, left aligned.
	template <class F>
	void ForLine(CDavaro* pDom, long nLine, F draw, bool bUprightText = false);
};
