#pragma once
// The plate sizes the field-splice steps read at a splice Bx: the width and
// the thickness of the member of kind nKind (0 upper flange, 1 lower
// flange, 2 web) on the Bx's own side (bOwn) or on the other side; 0 where
// the Bx has no such plate.  Defined with the recommended splice layouts.

#include <mfc/Afx.h>

class CPlateBasicIndex;

double SpliceChainWidth(const CPlateBasicIndex* pBx, long nKind, BOOL bOwn);
double SpliceChainThick(const CPlateBasicIndex* pBx, long nKind, BOOL bOwn);
