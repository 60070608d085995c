#pragma once
// The two-group bolt pattern of a splice, drawn the same way by the plan
// drawer and the cross-member drawer: each group has nCol + 1 columns at
// dColPitch, the inner columns dJointGap apart about x = 0; nRow + 1 rows
// from dEdge below the reference line at dRowPitch, or 2 nRow + 2 rows in
// two blocks dRowGap apart when dRowGap > 0.  A row's points follow its
// slope: the first row dSlopeFirst, the row nRow dSlopeLast and the rows
// between stepping evenly (all the first slope with bFixedSlope).  The
// pattern is turned by dAngle (radians) about the origin and moved to
// ptOrigin, then merged into pDom.  Nothing is drawn with both counts 0,
// nor with a row gap and two different slopes.

#include <DavaroGeo/DPoint.h>

class CDavaro;

namespace draw_cross
{
struct BoltPatternArgs
{
	long nCol = 0;
	double dColPitch = 0.0;
	double dJointGap = 0.0;
	double dEdge = 0.0;
	long nRow = 0;
	double dRowPitch = 0.0;
	double dBoltDia = 0.0;
	double dSlopeFirst = 0.0;
	double dSlopeLast = 0.0;
	double dRowGap = 0.0;
	double dAngle = 0.0;
	int bLeftGroup = 0;
	int bRightGroup = 0;
	long bFixedSlope = 0;
	CDPoint ptOrigin;
};

// The holes (bolt diameter + 3 across, filled circles) with bHoles, else
// the gauge lines: one per row across each group and one per column from
// the first row down to the last.
void DrawBoltPattern(CDavaro* pDom, const BoltPatternArgs& b, bool bHoles);
}  // namespace draw_cross

// The pattern's two operations, value by value, as the plan drawer and the
// cross-member drawer both offer them (the second argument has no effect):
// the holes, 3 larger than the bolt, or the gauge lines.
class CBoltPatternDrawer
{
public:
	void DstDrawBoltHole(CDavaro* pDom, double dUnused, long nCol, double dColPitch, double dJointGap, double dEdge,
	                     long nRow, double dRowPitch, double dBoltDia, double dSlopeFirst, double dSlopeLast,
	                     double dRowGap, double dAngle, int bLeftGroup, int bRightGroup, long bFixedSlope,
	                     CDPoint ptOrigin);
	void DstDrawBoltLine(CDavaro* pDom, double dUnused, long nCol, double dColPitch, double dJointGap, double dEdge,
	                     long nRow, double dRowPitch, double dBoltDia, double dSlopeFirst, double dSlopeLast,
	                     double dRowGap, double dAngle, int bLeftGroup, int bRightGroup, long bFixedSlope,
	                     CDPoint ptOrigin);
};
