// The horizontal-bracing sheet.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteHBracing(CStringArray& arrSheet, long* pChapter)
{
	(void)arrSheet;
	(void)pChapter;
}
