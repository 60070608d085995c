#pragma once
// The rows of the splice blocks as data.  A sub-section of the field splice
// chapter is a list of cells, each with its content, its columns, the row
// advance after it, its style, alignment, name, decimals and kind, written
// in order by CSpliceRowWriter::Write.  A formula cell is its format text
// followed by the space-separated names whose addresses fill its "%s" in
// order (the addresses the shared writer knows when the cell is written).
// Row moves (the sub-sections write their cells out of sheet order) are
// cells of the kind Move.
//
// The kinds map onto the shared writer's operations: Text SetXLText, Number
// SetXLNumber, TextSpan/NumberSpan SetXLTextSpan/SetXLNumberSpan over the
// row and the next one (no outline, no colour; the row stays), TextLine
// SetXLTextLine (the numerator of a two-row fraction: the line under it is
// the fraction bar; an empty text draws the bar without writing).

#include <mfc/Afx.h>

#include <cstddef>
#include <initializer_list>

class CXLSpliceCheck;

namespace splice_rows
{

enum class Kind : long
{
	Text,
	Number,
	TextSpan,
	NumberSpan,
	TextLine,
	Move
};

struct Cell
{
	Kind kind = Kind::Text;
	const char* col1 = "A";
	const char* col2 = "A";
	CString text;                // text, or format when names is set
	const char* names = nullptr; // nullptr: the text is written as it stands
	double value = 0.0;          // Number and NumberSpan
	long advance = 0;            // rows after the cell; the row move of Move
	short style = 0;
	long align = 0;
	const char* name = "";
	long decimals = 3;
};

// Cell makers in the order of the row tables: columns, content, advance,
// style, alignment, name, decimals.
Cell T(const char* c1, const char* c2, const CString& text, long adv, short style, long align,
       const char* name = "", long dec = 3);
Cell F(const char* c1, const char* c2, const char* format, const char* names, long adv, short style, long align,
       const char* name = "", long dec = 3);
Cell N(const char* c1, const char* c2, double value, long adv, short style, long align, const char* name = "",
       long dec = 0);
Cell TB(const char* c1, const char* c2, const CString& text, short style, long align, const char* name = "",
        long dec = 3);
Cell FB(const char* c1, const char* c2, const char* format, const char* names, short style, long align,
        const char* name = "", long dec = 3);
Cell NB(const char* c1, const char* c2, double value, short style, long align, const char* name = "", long dec = 0);
Cell TI(const char* c1, const char* c2, const CString& text, long adv, short style, long align,
        const char* name = "", long dec = 3);
Cell FI(const char* c1, const char* c2, const char* format, const char* names, long adv, short style, long align,
        const char* name = "", long dec = 3);
Cell Move(long rows);

// "( ☞ 도.설 3.5.1.1 )": the clause of the reduced allowable of a joint.
extern const char* const kClauseJoint;

} // namespace splice_rows

// Writes splice cells at the writer's current row through the shared cell
// writer.
class CSpliceRowWriter
{
public:
	explicit CSpliceRowWriter(CXLSpliceCheck& owner) : m_owner(owner) {}

	void Write(const splice_rows::Cell& cell);
	void Write(std::initializer_list<splice_rows::Cell> cells);
	void Write(const splice_rows::Cell* pCells, size_t nCells);

	// A two-row fraction: the numerator cells (and the spans shared by both
	// rows) on the current row, the denominator cells on the next row, then
	// the cells after the fraction on the numerator row again; the row
	// stays on the numerator row.
	void Fraction(std::initializer_list<splice_rows::Cell> numerator,
	              std::initializer_list<splice_rows::Cell> denominator,
	              std::initializer_list<splice_rows::Cell> after);

private:
	CXLSpliceCheck& m_owner;
};
