// The centre span sheet: its loads, the walkway decision and the factored
// moments it hands on to the ultimate-check sheet.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteCenterSpan()
{
}
