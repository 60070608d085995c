#pragma once
// The expansion length of the joints at the two bridge ends: the length
// that moves a joint with temperature, creep and shrinkage, taken from the
// bridge as it stands (its spans, supports, skew, girder lines and end
// lengths), so that the input step that makes the joints and the checks
// that design them measure it alike.

class CDararIzidurApp;

namespace expansion_length
{
// The support that holds the bridge lengthwise: the first (from 0 to n)
// at which some girder's bearing is fixed (code 0, or 4 at 45 degrees);
// n when none is.
long FixedSupport(CDararIzidurApp* pBridge);
// Whether some girder's bearing is fixed at some support.
bool HasFixedSupport(CDararIzidurApp* pBridge);

// The expansion length (mm) of the joint at the start (bStt) or the end of
// the bridge: from the fixed bearing to the girder end at that joint, the
// girder end G beyond the end bearing included.  Each girder is measured
// along its own line from its bearing at the fixed support to its own end,
// and the longest, the outer girder of a skewed or curved bridge, sets the
// joint's movement.  A bridge without girders takes its spans and G.
double JointLength(CDararIzidurApp* pBridge, bool bStt);
// The girder end G (mm) beyond the end bearing at that joint as the joint's
// length takes it: along the line of the girder that sets the length (the
// first of the longest), from its bearing at the end support to its own end,
// so that the girder end the joint shows is the one inside its length.  A
// bridge without girders takes G as entered (the start or the end value).
double GirderEnd(CDararIzidurApp* pBridge, bool bStt);
}  // namespace expansion_length
