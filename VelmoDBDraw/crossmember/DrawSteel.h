#pragma once
// The rolled-section drawer: one bracing member of an angle, channel, CT,
// I or H section drawn as a straight band between two points, with its
// thickness lines, break marks at cut ends and the member's size label.
// Made on the stack with the data root; it keeps nothing and changes
// nothing of the bridge.  Everything runs on the GUI thread.
//
// Sections (the rolled section's type): 0 equal-leg angle, 1 unequal-leg
// angle, 2 channel, 3 CT, 4 I, 5 H.
// Member kinds: 0 a member of the vertical bracing at the Bx (beam index
// 0 upper chord, 1 lower chord, 2 and 3 diagonals); 1 a horizontal bracing
// member (beam index 4 first, 5 second).
// Views: 1 the member seen from above, as in plan; 0 seen from the side,
// as in the front view of a vertical bracing.
// Cut modes: 0 the whole length; 1 the 400 units from p1 towards p2; 2 the
// 400 units ending at p2; 3 the 800 units centred on the midpoint (also on
// a member shorter than that).
//
// Seen from the side (view 0), a CT shows its depth placed by its centroid
// distance and the one line of its flange's thickness; an I or H shows its
// depth centred on the axis and both flange-thickness lines, all in
// element 22.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>

class CDavaro;
class CPlateBasicIndex;

class CVelmoDrawSteel : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// Draws the member of section nKind from p1 to p2.  pOrient holds the
	// orientation of kinds 0 to 3 (at least four values); I and H are
	// always drawn with orientation 0.  Nothing for a null Bx, p1 = p2 or
	// a kind outside 0 to 5.
	void DrawBeam(CDavaro* pDom, CPlateBasicIndex* pBx, long nKind, const long* pOrient, long nView, CDPoint p1,
	              CDPoint p2, long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);

	// One routine per section, with the dispatcher's arguments and the
	// orientation of the member.
	void DrawBeamL(CDavaro* pDom, CPlateBasicIndex* pBx, long nOrient, long nView, CDPoint p1, CDPoint p2,
	               long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);
	void DrawBeamLVal(CDavaro* pDom, CPlateBasicIndex* pBx, long nOrient, long nView, CDPoint p1, CDPoint p2,
	                  long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);
	void DrawBeamC(CDavaro* pDom, CPlateBasicIndex* pBx, long nOrient, long nView, CDPoint p1, CDPoint p2,
	               long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);
	void DrawBeamCT(CDavaro* pDom, CPlateBasicIndex* pBx, long nOrient, long nView, CDPoint p1, CDPoint p2,
	                long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);
	void DrawBeamI(CDavaro* pDom, CPlateBasicIndex* pBx, long nOrient, long nView, CDPoint p1, CDPoint p2,
	               long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);
	void DrawBeamH(CDavaro* pDom, CPlateBasicIndex* pBx, long nOrient, long nView, CDPoint p1, CDPoint p2,
	               long nMemberKind, long nCutMode, int bLabel, int bCutMarks, long nBeam, int bHidden);
};
