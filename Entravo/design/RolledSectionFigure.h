#pragma once
// The dimensioned figure of one rolled section of the catalogue: outline
// with its root and toe fillets (tapered inner flange faces on channels,
// 5 degrees, and I sections, 8 degrees), dimension runs, leader notes for
// the radii and a frame around the outline.  Drawn at full size in
// millimetres, x to the right, y upwards.

#include <mfc/Afx.h>

class CDavaro;
class CDelvoOptionStd;
class CSteelMaterialData;

struct RolledFigureStyle
{
	// The dimension scale is the outline's diagonal / divisor x factor.
	double dDivisor;
	double dFactor;
	// Paper text height; 0 leaves the drawing's own.
	double dTextHeight;
	// Margins of the frame around the outline's extent.
	double dMarginX;
	double dMarginY;
};

// The constants of a catalogue group (0 equal angle ... 5 H section).
const RolledFigureStyle& GetRolledFigureStyle(long nType);

// Replaces the drawing's entities by the figure of the row; a null row
// leaves the drawing empty.  pOpt gives the styles of the outline (22),
// the dimensions (40) and the frame (52); it may be null.
void DrawRolledSectionFigure(CDavaro* pDom, CDelvoOptionStd* pOpt, long nType, const CSteelMaterialData* pRow);

// The outline alone (lines and fillet arcs) in the drawing's current style.
void DrawRolledSectionOutline(CDavaro* pDom, long nType, const CSteelMaterialData& row);
