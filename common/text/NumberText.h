#pragma once
// Number texts of the input grids, drawings and calculation reports.

#include <mfc/Afx.h>

// "%.*f" with n decimals; "-" for a value that is not a number.
CString FormatDouble(double x, int n);
// Same output as FormatDouble; the format is built as a text first.
CString FormatDoubleByDec(double x, int n);
CString FormatIntAsDouble(int i, int n);
// x * 100 with n decimals; no percent sign is added.
CString FormatPercent(double x, int n);
// Dimension text with 0 or 1 decimals; empty for 0 and for a value that
// is not a number.  A tiny negative
// value reads "0": no number text of the program shows a negative nought.
CString FormatDimValue(double x);
// Signed text with n decimals (n = -1: 0 or 1 chosen); empty for 0 and
// for a value that is not a number.
CString FormatNumberText(double x, int n);
// Digits grouped by three with "." ("1.234.567"); empty for 0.
CString FormatThousands(int i);
// The number a whole text stands for, blanks around it allowed: FALSE for an
// empty text, anything after the number, or a value that is not finite
// ("inf", "nan"), and value is then not to be used.
BOOL ParseWholeNumber(const CString& text, double& value);
// count blanks in front of (bFront) or behind the text.
void PadSpaces(CString& text, int count, BOOL bFront);
// One circled or parenthesised symbol of the series (0 circled digits,
// 1 circled letters, 2 parenthesised letters, 3 circled syllables,
// 4 circled consonants, 5 parenthesised consonants), else the number.
CString GetSymbolNumberText(int number, int series);
