#pragma once
// The cell styles of the deck slab sheet: texts, numbers and outlined
// blocks in 9 point, colour 0 and 3 decimals unless told, as every line of
// the sheet writes them.  Shared by the design-code path, the prestressed
// path and the empirical table.

#include "VelmoOutCalc/checklist/CheckListCells.h"

namespace floor_cells
{
// The three parts of the deck slab, in the order the sheet writes them.
inline constexpr const char* kPartTitle[3] = {"좌측 캔틸레버부", "우측 캔틸레버부", "중앙부 바닥판"};

struct FloorCells : checklist_cells::Cells
{
	// A text or number at the current row, alignment 0 unless told.
	void T(const char* c1, const char* c2, const CString& s, long nAlign = 0, long nAdd = 0, const char* name = "",
	       long nDec = 3, short nColor = checklist_cells::kAuto) const
	{
		Text(c1, c2, s, nAdd, nColor, 0, name, nDec, 9, nAlign);
	}
	void N(const char* c1, const char* c2, double d, const char* name = "", long nDec = 3, long nAlign = 0,
	       short nColor = checklist_cells::kAuto) const
	{
		Num(c1, c2, d, 0, nColor, 0, name, nDec, 9, nAlign);
	}
	// An outlined block, one row high unless told, centred unless told.
	void B(const char* c1, const char* c2, const CString& s, long nRows = 1,
	       long nAlign = checklist_cells::kAlign) const
	{
		BlockText(c1, c2, s, nRows, checklist_cells::kAuto, 0, "", 3, 1, checklist_cells::kNoFill, nAlign);
	}
};

}  // namespace floor_cells
