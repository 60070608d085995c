#pragma once
// The sheet conventions every check-list item shares: the title block, the
// table cell style (9 point, alignment code 6, "%.3f" numbers), headings as
// outlined blocks without fill, named cells that formulas refer to, and
// verdict cells that hold formulas and turn red when the writer's own test
// of the same values fails.
//
// Cells is a small writer over the manager's shared cell writer: every call
// passes the item's book and the address of its row, so a writer that keeps
// its row in m_nRow and one that keeps it in a local variable use it alike.

#include "VelmoOutCalc/report/OutCalcXL.h"

#include <initializer_list>

class CXLControl;

namespace checklist_cells
{

// The report's face and the check list's colour indices.
inline const char* const kFace = "굴림체";
inline const char* const kPlainFace = "굴림";
constexpr short kBlack = 1;
constexpr short kRed = 3;
constexpr short kBlue = 5;
constexpr short kAuto = 0;
// Table cells: horizontal alignment code 6; heading blocks: outline, fill
// colour 2 (no fill).
constexpr long kAlign = 6;
constexpr long kNoFill = 2;

// How the first two lines of an item are written.
struct TitleStyle
{
	short nTitleSize;
	short nTitleColor;
	short nHeadColor;
	long bHeadBold;
};
// Items 1, 2, 3, 7, 8 and 9.
constexpr TitleStyle kTitleBold{12, kBlack, kBlack, 1};
// Items 4 (acting stresses) and 5.
constexpr TitleStyle kTitleAuto{9, kAuto, kAuto, 1};
// Item 10.
constexpr TitleStyle kTitleStud{11, kAuto, kAuto, 0};

// "%s%d": column letters and a 1-based row.
CString CellAt(const CString& strCol, long nRow);
// A value as the sheets print it ("%.3f" unless told).
CString FormatFixed(double dValue, int nDecimals = 3);
// A two-address formula such as "=IF(%s<=%s,\"O.K\",\"N.G\")".
CString FormatFormula(const char* szTemplate, const CString& strRef1, const CString& strRef2);

struct Cells
{
	CVelmoOutCalcXL* pW;
	CXLControl* pXL;
	long* pRow;

	// One-row cells over c1..c2 at the current row; nAdd rows advanced after.
	void Text(const char* c1, const char* c2, const CString& s, long nAdd = 0, short nColor = kAuto,
	          long bBold = 0, const char* name = "", long nDec = 3, short nSize = 9, long nAlign = kAlign) const;
	void Num(const char* c1, const char* c2, double d, long nAdd = 0, short nColor = kAuto, long bBold = 0,
	         const char* name = "", long nDec = 3, short nSize = 9, long nAlign = kAlign) const;
	// A text with the line below it.
	void Line(const char* c1, const char* c2, const CString& s, long nAdd = 0, short nColor = kAuto,
	          long bBold = 0, const char* name = "", long nDec = 3) const;
	// Blocks over nRows rows from the current row, outlined and not filled
	// unless told; the row stays.
	void BlockText(const char* c1, const char* c2, const CString& s, long nRows, short nColor = kAuto,
	               long bBold = 0, const char* name = "", long nDec = 3, long bOutline = 1,
	               long nFill = kNoFill, long nAlign = kAlign) const;
	void BlockNum(const char* c1, const char* c2, double d, long nRows, short nColor = kAuto, long bBold = 0,
	              const char* name = "", long nDec = 3, long bOutline = 1, long nFill = kNoFill) const;

	// The address of a named cell (empty for an unknown name).
	CString Ref(const char* name) const;
	// The template with each "%s" replaced by the address of the next name.
	CString Fill(const char* szTemplate, std::initializer_list<const char*> names) const;
	// The font of c1..c2 on the current row red, as a failed verdict shows.
	void MarkRed(const char* c1, const char* c2) const;
	// The font colour of c1..c2 on the current row red when bFail, else left.
	void MarkVerdict(const char* c1, const char* c2, bool bFail) const { if (bFail) MarkRed(c1, c2); }
};

// "구조계산 CHECK LIST" in column A of the current row and the item's
// heading in column A of the next; the row ends on the line after them.
void WriteTitle(const Cells& c, const CString& strHeading, const TitleStyle& style);
// Items 6 and 11 write their two lines into A1 and A2 directly, in "굴림".
void WriteTitleDirect(CXLControl* pXL, const CString& strHeading);
// A per-girder heading in column B, blue; the row advances by nAdd.
void WriteGirderHeading(const Cells& c, const CString& strText, long nAdd = 1);

// One cell of a table head: columns c1 to c2, its text, nRows rows high.
struct HeadCell
{
	const char* c1;
	const char* c2;
	const char* szText;
	long nRows;
};
// The cells of a table head in order, each an outlined block from the
// current row; the row stays.
void WriteHeadCells(const Cells& c, std::initializer_list<HeadCell> cells);

}  // namespace checklist_cells
