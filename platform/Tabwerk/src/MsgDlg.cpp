#include <Tabwerk/MsgDlg.h>

#include <algorithm>
#include <string>
#include <vector>

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>

void CXLGridSource::GetRowTexts(int nRow, std::vector<CString>& texts) const {
  texts.resize(static_cast<size_t>(std::max(0, GetColumnCount())));
  for (size_t c = 0; c < texts.size(); ++c) texts[c] = GetItemText(nRow, static_cast<int>(c));
}

BOOL CMsgDlg::Run(CWnd*, long) {
  if (m_strFileName.IsEmpty()) {
    AfxMessageBox("저장할 파일 이름이 없습니다.", MB_ICONSTOP);
    return FALSE;
  }
  CXLControl xl(0);
  xl.NewXL();
  CXLBook& book = *xl.GetBook();
  const int nFresh = book.GetSheetCount();
  for (size_t i = 0; i < m_Grids.size(); ++i) {
    const CXLGridSource* grid = m_Grids[i];
    std::string name = i < static_cast<size_t>(m_arrSheetName.GetSize())
                           ? std::string(static_cast<LPCTSTR>(m_arrSheetName.GetAt(static_cast<INT_PTR>(i))))
                           : std::string();
    if (static_cast<int>(i) < nFresh) {
      xl.SetActiveSheet(("Sheet" + std::to_string(i + 1)).c_str());
    } else {
      xl.AddSheet();
    }
    // A name given twice keeps the sheet's own name rather than failing the save.
    if (!name.empty()) xl.SetSheetName(name.c_str(), 100);
    if (!grid) continue;
    const int sheet = xl.GetActiveSheetIndex();
    const auto formulas = m_FormulaCols.find(grid);
    const int nRows = grid->GetRowCount();
    const int nCols = grid->GetColumnCount();
    std::vector<CString> texts;
    std::string entry;
    // The sheet takes its rows and each row its cells at once rather than
    // growing cell by cell.
    CXLSheet& dest = book.GetSheet(sheet);
    dest.m_Rows.reserve(std::max(dest.m_Rows.size(), static_cast<size_t>(std::max(0, nRows))));
    const auto isEntry = [](const std::string& held) { return !held.empty() && held[0] != '\0'; };
    for (int r = 0; r < nRows; ++r) {
      grid->GetRowTexts(r, texts);
      const int nHeld = std::min(nCols, static_cast<int>(texts.size()));
      int nLast = nHeld - 1;
      while (nLast >= 0 && !isEntry(texts[static_cast<size_t>(nLast)].str())) --nLast;
      if (nLast >= 0) {
        std::vector<CXLCellData>& cells = dest.TouchRow(r).m_Cells;
        cells.reserve(std::max(cells.size(), static_cast<size_t>(nLast) + 1));
      }
      for (int c = 0; c <= nLast; ++c) {
        const std::string& held = texts[static_cast<size_t>(c)].str();
        if (!isEntry(held)) continue;
        // A text is read up to its first zero byte, as a C text is.
        const bool bCut = held.find('\0') != std::string::npos;
        const bool bFormula = held[0] == '=' && formulas != m_FormulaCols.end() && formulas->second.count(c) > 0;
        // Grid texts are data: one that begins with "=" stays a text,
        // unless its column was given as a formula column.
        const bool bQuote = !bFormula && (held[0] == '=' || held[0] == '\'');
        if (!bCut && !bQuote) {
          book.SetEntry(sheet, r, c, held);
          continue;
        }
        entry.clear();
        if (bQuote) entry += '\'';
        entry += bCut ? std::string(held.c_str()) : held;
        book.SetEntry(sheet, r, c, entry);
      }
    }
  }
  // A new book holds three sheets: those no grid took are left out.
  const size_t nUsed = std::max<size_t>(1, m_Grids.size());
  for (int n = nFresh - 1; n >= static_cast<int>(nUsed); --n)
    if (n < book.GetSheetCount() && n < nFresh) book.DeleteSheet(n);
  try {
    xl.SaveAs(m_strFileName);
  } catch (CException* e) {
    AfxExceptionGuard guard(e);
    AfxMessageBox(e->GetErrorMessage() + "\n" + xl.GetLastError(), MB_ICONSTOP);
    return FALSE;
  }
  xl.QuitXL();
  return TRUE;
}
