#pragma once
// Which weld symbol a joint gets: its kind code, the size written on it and
// whether one size or the two plate thicknesses are written.  Kind codes:
// 0, 1, 2 fillet (0 both sides, 2 instead of 1 with the side argument);
// 3, 4, 5 L groove (3 both sides and every K groove); 6, 7 X groove (6 also
// V-or-X above the threshold); 8, 9 V groove and V-or-X at or below it;
// 10 flare; 12, 13, 14 I groove and square butt; 15 L with fillet; 18 K
// with fillet; 22 X groove web to web.

#include <mfc/Afx.h>

// The joint as the weld table and the plates give it.  Members 0, 1 and 2
// are the upper flange, lower flange and web of the girder.
struct CWeldMarkJoint
{
	long nWeldType = 0;     // 0 fillet, 1 butt, 4 flare, ...
	long nImproveType = 8;  // groove: 0 I, 1 L, 2 K, 3 V, 4 X, 5 V or X by thickness, 6 L+fillet, 7 K+fillet, 8 none
	long nLayType = 0;      // 0 one side, 1 both sides, 2 with backing, 3 all around
	long nMember1 = 0, nMember2 = 0;
	BOOL bSide = FALSE;
	double dSize = 0.0;  // the fillet size when the caller gave none
	// Plate thicknesses of the two members at the Bx, and of the shop
	// pieces (member 1 coming in, member 2 starting at the Bx).
	double dThickJewon1 = 0.0, dThickJewon2 = 0.0;
	double dThickFact1 = 0.0, dThickFact2 = 0.0;
	double dThickX = 16.0;  // above it V-or-X becomes X
	double dNoCut = 0.0;    // thickness difference limit of the square butt; 0 or less: off
};

struct CWeldMarkChoice
{
	long nKind = 0;
	double dSize = 0.0;
	BOOL bSingleSize = TRUE;
	BOOL bAllAround = FALSE;
	double dThick1 = 0.0, dThick2 = 0.0;
};

CWeldMarkChoice ChooseWeldMark(const CWeldMarkJoint& j);
