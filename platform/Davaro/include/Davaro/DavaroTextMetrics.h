#pragma once
// Text layout of the drawings never asks an installed font: the width of a
// text is its height times its width factor times the sum of fixed
// per-character advances, the way a plotter font (SHX) is laid out.  The
// table (in units of the text height):
//
//   space                          0.50
//   digits 0-9                     0.80
//   capitals                       0.80   I 0.30, J 0.60, M W 0.95
//   small letters                  0.70   i j l 0.30, f r t 0.50, m w 0.95
//   . , : ; ' ` ! |                0.30
//   ( ) [ ] { } "                  0.45
//   - _                            0.60
//   + = < > ~ * / \ # $ % & ? @ ^  0.80
//   other ASCII                    0.80
//   Hangul, CJK ideographs, kana, full-width forms     1.00
//   every other character (Greek, degree sign, ...)    0.80
//
// The drawing codes "%%d" (degree), "%%c" (diameter) and "%%p" (plus-minus)
// count as one character of 0.80.

#include <string>

namespace Davaro
{
// Advance of one character (Unicode code point) in units of the text height.
double CharAdvance(char32_t ch);
// Sum of the advances of a UTF-8 text, drawing codes included.
double TextAdvance(const char* utf8);
// The text as the person reads it: drawing codes replaced by their signs.
std::string ExpandDrawingCodes(const char* utf8);
// Decodes UTF-8; a damaged byte becomes U+FFFD.
std::u32string DecodeUtf8(const char* utf8);
std::string EncodeUtf8(const std::u32string& s);
}
