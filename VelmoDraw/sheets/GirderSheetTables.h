#pragma once
// The tables the girder general and girder detail sheets share: the notes
// in one column and the legend of the marks.

#include <mfc/Afx.h>

class CDavaro;
class CVelmoDrawStd;

// Into pDom: the note lines in one column of a grid, a line opening with
// "." numbered ("1. ", "2. ", ...) in the narrow column before it, a
// spacing row above and below, the outline round it; the text column
// dTextWidth wide at the sheet's dimension scale.
void DrawNoteColumnTable(CVelmoDrawStd* pStd, CDavaro* pDom, const CStringArray& notes, double dTextWidth);

// Into legend: six rows of mark and meaning (M.L, TF, WF, BF, SP, FW) in a
// frame whose upper edge breaks for "범 례" in a circle; s is the sheet's
// dimension scale.  Where it stands is the caller's.
void DrawGirderMarkLegend(CVelmoDrawStd* pStd, CDavaro& legend, double s);
