#pragma once
// Parallels of plane point lists: the outline of a closed polygon moved
// outwards or inwards in place, and the parallel of an open polyline.

#include <mfc/Afx.h>

class CDPointArray;

// Moves every edge of the closed polygon by d, outwards for positive d
// whichever way the polygon runs.  Answers TRUE when an edge reversed its
// direction (an inward offset larger than the edge allows); the points are
// replaced in either case.  A point listed twice in a row moves with its
// twin to the same corner.  A polygon that does not turn once, or d = 0,
// stays as it is (FALSE).
BOOL OffsetPolygon(CDPointArray& pts, double d);
// Parallel of an open polyline at d (to the right of the direction of
// travel for positive d).  A point listed twice in a row counts once, and
// points inside a straight run are dropped first.
// The first point moves by d (bx, by) as given; a polyline that turns
// straight back keeps the end of the moved incoming segment at that vertex.
CDPointArray OffsetPolyline(const CDPointArray& pts, double d, double bx, double by);
