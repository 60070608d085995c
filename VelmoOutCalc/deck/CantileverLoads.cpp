// The load items of a cantilever sheet.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteCantileverDeadLoad() {}
void CXLDesignFloor::WriteCantileverCrowdLoad() {}
void CXLDesignFloor::WriteCantileverLiveLoad() {}
void CXLDesignFloor::WriteCantileverCollisionLoad() {}
void CXLDesignFloor::WriteCantileverTankLoad() {}
void CXLDesignFloor::WriteCantileverTrailerLoad() {}
void CXLDesignFloor::WriteCantileverWindLoad() {}
void CXLDesignFloor::WriteCantileverCentrifugalLoad() {}
