#pragma once
// The format of a cell, a row, a column or a whole sheet.  Every field is
// optional: a cell shows the field of the nearest layer that sets it (cell,
// then row, then column, then sheet), as a spreadsheet does.
#include <compare>
#include <optional>
#include <string>

// Horizontal alignment codes passed by the writers.
enum XLHoriAlign { XL_HALIGN_LEFT = 0, XL_HALIGN_RIGHT = 2, XL_HALIGN_JUSTIFY = 5, XL_HALIGN_CENTER = 6,
                   XL_HALIGN_CENTER_ACROSS = 7 };
// Vertical alignment codes.
enum XLVertAlign { XL_VALIGN_TOP = 0, XL_VALIGN_BOTTOM = 1, XL_VALIGN_CENTER = 2, XL_VALIGN_JUSTIFY = 3 };
// Edges of CellLine.
enum XLEdge { XL_EDGE_LEFT = 1, XL_EDGE_RIGHT = 2, XL_EDGE_TOP = 3, XL_EDGE_BOTTOM = 4 };
// Border line kinds as stored (and written to the file).
enum XLBorder { XL_BORDER_NONE = 0, XL_BORDER_HAIR = 1, XL_BORDER_THIN = 2, XL_BORDER_MEDIUM = 3,
                XL_BORDER_THICK = 4, XL_BORDER_DASHED = 5, XL_BORDER_DOTTED = 6, XL_BORDER_DOUBLE = 7 };
// The border of a line given as the writers and templates give it: a line
// style (0 or -4142 none, -4115 dashed, -4118 dotted, -4119 double, else
// solid) and, for a solid line, a weight (1 hair, 3 or -4138 medium, 4
// thick, else thin).
inline int XLBorderOfLine(long nLineStyle, long nWeight) {
  if (nLineStyle == 0 || nLineStyle == -4142) return XL_BORDER_NONE;
  if (nLineStyle == -4115) return XL_BORDER_DASHED;
  if (nLineStyle == -4118) return XL_BORDER_DOTTED;
  if (nLineStyle == -4119) return XL_BORDER_DOUBLE;
  switch (nWeight) {
    case 1: return XL_BORDER_HAIR;
    case 3: case -4138: return XL_BORDER_MEDIUM;
    case 4: return XL_BORDER_THICK;
  }
  return XL_BORDER_THIN;
}

struct CXLStyle {
  std::optional<std::string> m_strFont;
  std::optional<double> m_dSize;         // points
  std::optional<bool> m_bBold;
  std::optional<int> m_nFontColor;       // palette index, 0 automatic
  std::optional<int> m_nFillColor;       // palette index, 0 none
  std::optional<int> m_nHoriAlign;       // XLHoriAlign
  std::optional<int> m_nVertAlign;       // XLVertAlign
  std::optional<std::string> m_strNumberFormat;
  std::optional<int> m_nBorder[4];       // XLBorder, by XLEdge - 1
  std::optional<int> m_nOrientation;     // 2: text written vertically

  auto operator<=>(const CXLStyle&) const = default;
  bool operator==(const CXLStyle&) const = default;

  // Fields of o that are set replace those of this style.
  void Overlay(const CXLStyle& o);
  // Clears every field that o sets.
  void ClearFieldsOf(const CXLStyle& o);
  bool IsEmpty() const { return *this == CXLStyle(); }
};

// RGB (0xRRGGBB) of an index of the spreadsheet's standard 56-colour palette;
// -1 for 0 (automatic) and out-of-range indexes.
long XLPaletteColor(int nIndex);
