#pragma once
// The head of the fillet-size table that the weld chapter and the design
// check list both print: the title row with the notes naming tu, tl and tw,
// the two rows of column heads (plate thicknesses, then the largest,
// least and used sizes and the verdict of the upper and the lower weld).
// Each sheet places the table in columns of its own.

class CVelmoOutCalcXL;
class CXLControl;
struct CXLRowCursor;

namespace fillet_head
{
struct Layout
{
	// Columns of the notes naming tl and tw and of the unit note.
	const char *szNoteTl, *szNoteTw, *szNoteUnit;
	// The last argument of the notes' text cells.
	long nNoteDecimal;
	// First and last columns of the four group heads, then of the remark
	// head (no remark column when its first column is nullptr).
	const char* szGroups[5][2];
	// First and last columns of the eleven heads of the second row.
	const char* szCells[11][2];
};

// Writes the head from the cursor's row and leaves the cursor on the first
// row of the table's body.
void WriteHead(CVelmoOutCalcXL* x, CXLControl* pXL, CXLRowCursor& cur, const Layout& at);
}  // namespace fillet_head
