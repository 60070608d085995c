// The serviceability check of a slab strip and its section figures.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteServiceabilityCheck(long nPart) { (void)nPart; }
void CXLDesignFloor::DrawRebarFigure(CDavaro* pDom, long nPart) { (void)pDom; (void)nPart; }
void CXLDesignFloor::DrawRebarDimFigure(CDavaro* pDom, long nPart) { (void)pDom; (void)nPart; }
void CXLDesignFloor::DrawCrackSectionFigure(CDavaro* pDom, long nPart) { (void)pDom; (void)nPart; }
