// The rebar ratio of the slab over the interior supports.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteSupportRebarRatio()
{
}
