#pragma once
// The tables the girder general and girder detail sheets share: the notes
// in one column or in rows of columns, the tab over the notes and the
// legend of the marks.

#include <mfc/Afx.h>

class CDavaro;
class CVelmoDrawStd;

// Adds the standing fabrication notes of the girder and bracing sheets to
// notes, sWeldLine the note on welding the main to the secondary members,
// with the note on the support and end diaphragms where bDiaphragmNote.
void AddFabricationNotes(CStringArray& notes, const CString& sWeldLine, bool bDiaphragmNote);

// Into pDom: the note lines in one column of a grid, a line opening with
// "." numbered ("1. ", "2. ", ...) in the narrow column before it, a
// spacing row above and below, the outline round it; the text column
// dTextWidth wide at the sheet's dimension scale.
void DrawNoteColumnTable(CVelmoDrawStd* pStd, CDavaro* pDom, const CStringArray& notes, double dTextWidth);

// Into pDom: the note lines down nPairs column pairs of nRows lines each
// (the lines past them left out), a line opening with "." numbered ("1.",
// "2.", ...) in the narrow column left of it, a spacing row above and below,
// the thick outline round it; the text columns dTextWidth wide at the
// sheet's dimension scale.
void DrawNoteRowsTable(CVelmoDrawStd* pStd, CDavaro* pDom, const CStringArray& notes, double dTextWidth, long nRows,
                       long nPairs);

// Into pDom: the tab "노트 사항" over the upper-left corner of a notes table
// whose upper edge is at the origin.
void DrawNoteTitleTab(CVelmoDrawStd* pStd, CDavaro* pDom);

// Into legend: six rows of mark and meaning (M.L, TF, WF, BF, SP, FW) in a
// frame whose upper edge breaks for "범 례" in a circle; s is the sheet's
// dimension scale.  Where it stands is the caller's.
void DrawGirderMarkLegend(CVelmoDrawStd* pStd, CDavaro& legend, double s);
