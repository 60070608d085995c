#pragma once
// A cell range as shown: what the rich edit needs to draw it as a picture.
#include <string>
#include <vector>

#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>

struct CXLRangeView {
  struct CCell {
    std::string m_strText;   // as shown under the number format
    CXLStyle m_Style;        // effective format
    bool m_bNumber = false;  // numbers stand right unless aligned otherwise
  };
  int m_nRows = 0, m_nCols = 0;
  std::vector<double> m_ColWidths;   // points
  std::vector<double> m_RowHeights;  // points
  std::vector<CCell> m_Cells;        // row by row
  std::vector<CXLRect> m_Merges;     // relative to the range's first cell
  const CCell& At(int r, int c) const { return m_Cells[static_cast<size_t>(r) * m_nCols + c]; }
};
