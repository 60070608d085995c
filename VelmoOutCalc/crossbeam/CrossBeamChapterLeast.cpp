// The least chapter entry points of this branch, so that the connection
// blocks build and link on their own; the chapter writer's own file
// replaces this one.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteCrossBeam(CStringArray& arrSheet, long* pChapter)
{
	(void)arrSheet;
	(void)pChapter;
}
void CXLDesignCrossBeam::WriteVBracing(CStringArray& arrSheet, long* pChapter)
{
	(void)arrSheet;
	(void)pChapter;
}
void CXLDesignCrossBeam::WriteHBracing(CStringArray& arrSheet, long* pChapter)
{
	(void)arrSheet;
	(void)pChapter;
}
void CXLDesignCrossBeam::WriteCrossBeamConnection(long nChapter) { (void)nChapter; }
