#pragma once
// The cell styles of the stiffener sheets and a small writer over the
// manager's shared cell writer: every call passes the chapter's book and the
// address of its row, and every formula takes the addresses of named cells
// in the order of its "%s" places.

#include "VelmoOutCalc/report/OutCalcXL.h"

#include <initializer_list>

class CXLControl;

namespace stiff_cells
{

// L label (colour 1), S symbol (centred), V input value (colour 3, centred),
// K verdict (colour 3), P plain.
enum Style
{
	kL,
	kS,
	kV,
	kK,
	kP
};

struct Cells
{
	CVelmoOutCalcXL* pW;
	CXLControl* pXL;
	long* pRow;

	// Texts and formulas; nAdd rows advanced after the cell.
	void Text(const char* c1, const char* c2, const CString& s, Style st, long nAdd = 0, const char* name = "",
	          long nDec = 3, short nSize = 9) const;
	void Num(const char* c1, const char* c2, double d, Style st, long nAdd = 0, const char* name = "",
	         long nDec = 3) const;
	// A text over one row with the line below it (a fraction bar).
	void Line(const char* c1, const char* c2, const CString& s, Style st, long nAdd = 0, const char* name = "",
	          long nDec = 3) const;
	// A text merged over this row and the next, no outline, no fill; the row stays.
	void Span(const char* c1, const char* c2, const CString& s, Style st, const char* name = "", long nDec = 0,
	          short nSize = 9) const;
	// The template with each "%s" replaced by the address of the next name.
	CString Fill(const char* szTemplate, std::initializer_list<const char*> names) const;
};

// "label : sym = [value] unit" with the value a number (K to L) named szName.
void NumRow(const Cells& c, const char* szLabel, const char* szSym, const char* szName, double d, const char* szUnit,
            long nAdd);
// "사용강종 : [grade] suffix", the grade named "USESTEEL"; the row ends.
void GradeRow(const Cells& c, const CString& sGrade, const CString& sSuffix);
// "( 절점 n )" of a support's frame joint (nJoint from 0) at szCol, named
// "J_MAX", closed at szCloseCol; the row ends.  A text, as a number of
// three digits would show "###" in its one column.
void JointLabel(const Cells& c, const char* szOpenCol, const char* szCol, const char* szCloseCol, long nJoint);

// "title ( pre'num suf 사용 )": a block's heading with the steel grade of
// the stiffener (the strength number as a text named szName, as a number
// there would be the web's grade); the row ends.
void GradeHeading(const Cells& c, const char* szTitle, const CString& sPre, const CString& sNum,
                  const CString& sSuf, const char* szName);
// A check's label in C with its clause in U; the row ends.
void ClauseHeading(const Cells& c, const char* szLabel, const char* szClause);
short StyleColor(Style st);
long StyleAlign(Style st);

}  // namespace stiff_cells
