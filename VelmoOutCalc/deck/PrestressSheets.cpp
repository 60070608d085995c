// The further sheets of a prestressed slab: distribution rebar, the
// cantilever at the expansion joint and the anchorage reinforcement.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteDistributionRebar(CString strTitle)
{
	(void)strTitle;
}

void CXLDesignFloor::WriteExpansionJointCantilever()
{
}

void CXLDesignFloor::WriteAnchorageReinforcement()
{
}
