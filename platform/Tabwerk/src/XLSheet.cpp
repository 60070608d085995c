#include <Tabwerk/XLSheet.h>

#include <cmath>

const CXLCellData* CXLSheet::FindCell(int r, int c) const {
  if (r < 0 || r >= GetRowCount() || c < 0) return nullptr;
  const CXLRow& row = m_Rows[r];
  return c < static_cast<int>(row.m_Cells.size()) ? &row.m_Cells[c] : nullptr;
}

CXLCellData* CXLSheet::FindCell(int r, int c) {
  return const_cast<CXLCellData*>(static_cast<const CXLSheet*>(this)->FindCell(r, c));
}

CXLRow& CXLSheet::TouchRow(int r) {
  if (r >= GetRowCount()) m_Rows.resize(static_cast<size_t>(r) + 1);
  return m_Rows[r];
}

CXLCellData& CXLSheet::TouchCell(int r, int c) {
  CXLRow& row = TouchRow(r);
  if (c >= static_cast<int>(row.m_Cells.size())) row.m_Cells.resize(static_cast<size_t>(c) + 1);
  return row.m_Cells[c];
}

void CXLSheet::GetUsedRange(int& nLastRow, int& nLastCol) const {
  nLastRow = -1;
  nLastCol = -1;
  for (int r = 0; r < GetRowCount(); ++r) {
    const auto& cells = m_Rows[r].m_Cells;
    for (int c = static_cast<int>(cells.size()) - 1; c >= 0; --c) {
      if (!cells[c].m_Value.IsEmpty() || cells[c].m_pFormula) {
        nLastRow = r;
        if (c > nLastCol) nLastCol = c;
        break;
      }
    }
  }
}

double CXLSheet::GetColumnWidth(int c) const {
  auto it = m_ColWidth.find(c);
  return it != m_ColWidth.end() ? it->second : GetStandardWidth();
}

double CXLSheet::GetRowHeight(int r) const {
  const CXLRow* row = FindRow(r);
  return row && row->m_dHeight >= 0 ? row->m_dHeight : GetStandardHeight();
}

double CXLSheet::GetColumnWidthPoints(int c) const {
  double w = GetColumnWidth(c);
  // The viewer's pixels at 96 dpi: a character is 7 pixels with 5 pixels of
  // margin; narrower than one character the margin shrinks with it.
  double px = w < 1 ? std::floor(w * 12 + 0.5) : std::floor(w * 7 + 0.5) + 5;
  return px * 0.75;
}
