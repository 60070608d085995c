// The left and right cantilever sheets and their dimension block.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteCantilever(long bLeft)
{
	m_bLeft = bLeft;
}

void CXLDesignFloor::WriteCantileverDimensions() {}

void CXLDesignFloor::WriteCantileverUltimateBlock() {}
