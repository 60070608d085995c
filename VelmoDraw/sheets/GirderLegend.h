#pragma once
// The legend of the girder sheets' marks, shared by the girder general and
// girder detail sheets.

class CDavaro;
class CVelmoDrawStd;

// Into legend: six rows of mark and meaning (M.L, TF, WF, BF, SP, FW) in a
// frame whose upper edge breaks for "범 례" in a circle; s is the sheet's
// dimension scale.  Where it stands is the caller's.
void DrawGirderMarkLegend(CVelmoDrawStd* pStd, CDavaro& legend, double s);
