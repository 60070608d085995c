#pragma once
// The in-memory workbook: sheets, the shared format table, value entry as a
// spreadsheet reads it, formulas kept up to date, row and block operations
// that move every reference as a spreadsheet does, and saving as .xlsx.
// Rows and columns count from 0; sheets are addressed by their index.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <Tabwerk/XLFormula.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>
#include <Tabwerk/XLValue.h>

class CXLBook : public CXLSheetNames {
public:
  CXLBook();
  ~CXLBook() override;
  CXLBook(const CXLBook&) = delete;
  CXLBook& operator=(const CXLBook&) = delete;

  // --- sheets
  int GetSheetCount() const { return static_cast<int>(m_Sheets.size()); }
  CXLSheet& GetSheet(int n) { return *m_Sheets.at(n); }
  const CXLSheet& GetSheet(int n) const { return *m_Sheets.at(n); }
  int FindSheet(const std::string& strName) const;  // index, -1 when none (names compare without case for ASCII)
  // Appends a sheet; throws std::invalid_argument for a name that a sheet may
  // not carry or that another sheet carries.
  int AddSheet(const std::string& strName);
  void RenameSheet(int n, const std::string& strName);
  // Copies sheet n (cells, formats, merges, sizes, pictures, page settings)
  // to a new sheet appended under strName; references of the copy to its own
  // sheet follow it to the copy.  Returns the new index.
  int CopySheet(int n, const std::string& strName);
  void MoveSheet(int n, int nTo);
  // References into a deleted sheet become #REF!.
  void DeleteSheet(int n);
  static bool IsValidSheetName(const std::string& strName);

  // Counter of the "Sheet%d" names of new sheets (see data/templates/README.md).
  int m_nSheetCounter = 0;

  // --- values
  // Enters a text as a spreadsheet reads typed input: "=" starts a formula,
  // a text that reads as a number is a number ("1,234", "12.5%", "1E3"),
  // TRUE/FALSE are truth values, a leading apostrophe forces a text (and is
  // not kept), anything else is a text (never a date).  Returns false when a
  // formula does not parse: the cell then holds #NAME?.
  bool SetEntry(int nSheet, int r, int c, const std::string& strText);
  void SetNumber(int nSheet, int r, int c, double d);
  void SetText(int nSheet, int r, int c, const std::string& s);
  // Throws std::invalid_argument when the formula does not parse.
  void SetFormula(int nSheet, int r, int c, const std::string& strFormula);
  void ClearValue(int nSheet, int r, int c);
  // The value, formulas computed first with whatever they depend on.
  CXLValue GetValue(int nSheet, int r, int c);
  // The text the cell shows under its number format.
  std::string GetDisplayText(int nSheet, int r, int c);
  // "=..." for a formula cell, "" otherwise.
  std::string GetFormulaText(int nSheet, int r, int c) const;
  // Computes every formula of the book.
  void Recalculate();

  // --- formats
  // Sets the fields that style sets over the range.  Whole rows (columns 0 to
  // at least 255), whole columns (rows 0 to at least 65535) and the whole
  // sheet are kept as row, column and sheet formats.  Any other range of
  // more than kMaxCellsFormatted cells throws std::out_of_range.
  void ApplyStyle(int nSheet, int r1, int c1, int r2, int c2, const CXLStyle& style);
  // The format a cell shows: sheet, column, row and cell layers merged.
  CXLStyle GetEffectiveStyle(int nSheet, int r, int c) const;
  const CXLStyle& GetStyle(int nIndex) const { return m_Styles.at(nIndex); }
  int InternStyle(const CXLStyle& style);
  // Borders: outline of the range, one edge of the range, every cell edge.
  void SetOutline(int nSheet, int r1, int c1, int r2, int c2, int nBorder);
  void SetEdge(int nSheet, int r1, int c1, int r2, int c2, int nEdge, int nBorder);
  void SetAllBorders(int nSheet, int r1, int c1, int r2, int c2, int nBorder);
  // Widths in characters, heights in points; whole ranges set the sheet's default.
  void SetColumnWidth(int nSheet, int c1, int c2, double dWidth);
  void SetRowHeight(int nSheet, int r1, int r2, double dHeight);
  // Merges the range; a merge overlapping it is replaced.
  void Merge(int nSheet, int r1, int c1, int r2, int c2);

  static constexpr int kWholeRowsLast = 65535;  // drivers format rows 0..65535
  static constexpr int kWholeColsLast = 255;    // and columns 0..255 as "all"
  static constexpr long long kMaxCellsFormatted = 4000000;

  // --- rows and blocks (references everywhere follow the moved cells)
  void InsertRows(int nSheet, int nAt, int nCount);
  // Inserts a copy of rows nFirst..nLast (values, formulas with relative
  // references moved, formats, heights, merges) before row nAt.
  void InsertCopyRows(int nSheet, int nFirst, int nLast, int nAt);
  void DeleteRows(int nSheet, int nFirst, int nLast);
  void DeleteBlockShiftLeft(int nSheet, int r1, int c1, int r2, int c2);

  // --- pictures
  void AddPicture(int nSheet, CXLPicture pic);
  // Places a picture given in points from the sheet's upper left corner.
  void AddPictureAt(int nSheet, std::string strName, std::shared_ptr<const std::vector<unsigned char>> pPng,
                    double dLeft, double dTop, double dWidth, double dHeight);
  const CXLPicture* FindPicture(const std::string& strName) const;

  // --- file
  // Computes every formula and writes the book as an .xlsx file to a
  // temporary file beside strPath that replaces strPath only when complete.
  // Throws std::runtime_error naming the fault.  The file opens on sheet
  // nActiveSheet.
  void SaveXlsx(const std::string& strPath, int nActiveSheet = 0);
  // Reads an .xlsx book in place of this one: sheets, values, formulas with
  // their values (a formula this library cannot read keeps its value), no
  // formats.  Throws std::runtime_error naming the fault; the book is then
  // unchanged.
  void LoadXlsx(const std::string& strPath);

  // CXLSheetNames
  int FindSheetId(const std::string& strName) const override;
  std::string SheetNameOf(int nId) const override;
  CXLSheet* SheetById(int nId);
  const CXLSheet* SheetById(int nId) const;

  // Value of a cell for formula evaluation (formula cells already computed).
  const CXLValue& PeekValue(const CXLSheet& sheet, int r, int c) const;
  unsigned GetGeneration() const { return m_nGen; }

private:
  friend class CXLEvalContextImpl;
  std::vector<std::unique_ptr<CXLSheet>> m_Sheets;
  int m_nNextId = 1;
  std::vector<CXLStyle> m_Styles;
  std::map<CXLStyle, int> m_StyleIndex;
  // The formats laid over stored ones, numbered as first laid, and what
  // laying one over (or clearing its fields from) a stored format gave, by
  // the stored format's index and the laid one's number: a format set cell
  // by cell, the same over many cells, is looked up once per cell.
  std::map<CXLStyle, int> m_LaidIndex;
  std::unordered_map<unsigned long long, int> m_OverlaidMemo, m_ClearedMemo;
  unsigned m_nGen = 1;  // every change invalidates the computed values

  void Changed() { ++m_nGen; }
  void Compute(CXLSheet& sheet, int r, int c);
  CXLValue EvaluateFormula(const CXLSheet& sheet, const CXLNode& root);
  // Calls fn for every formula that may name a row at or below nRow of the
  // sheet nSheetId, then moves the bounds at or below nRow down by nGrow.
  void ForEachFormulaAtOrBelow(int nSheetId, int nRow, int nGrow, const std::function<void(CXLFormulaCell&)>& fn);
  void ApplyStyleToCell(CXLSheet& sheet, int r, int c, const CXLStyle& style, int nLaid);
  int LaidIndex(const CXLStyle& style);
  int OverlayIndex(int nIndex, const CXLStyle& style, int nLaid);
  int ClearedIndex(int nIndex, const CXLStyle& style, int nLaid);
  void BorderCell(CXLSheet& sheet, int r, int c, int nEdge, int nBorder);
};
