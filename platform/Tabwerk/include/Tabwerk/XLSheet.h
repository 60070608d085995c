#pragma once
// One worksheet of a CXLBook: cells by row, row, column and sheet formats,
// merged ranges, sizes, pictures and page settings.  Rows and columns count
// from 0.  Formats over whole rows, whole columns or the whole sheet are kept
// as row, column and sheet formats, never cell by cell.
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Tabwerk/XLFormula.h>
#include <Tabwerk/XLValue.h>

struct CXLRect {
  int m_nRow1 = 0, m_nCol1 = 0, m_nRow2 = 0, m_nCol2 = 0;
  bool Contains(int r, int c) const { return r >= m_nRow1 && r <= m_nRow2 && c >= m_nCol1 && c <= m_nCol2; }
  bool Intersects(const CXLRect& o) const {
    return m_nRow1 <= o.m_nRow2 && o.m_nRow1 <= m_nRow2 && m_nCol1 <= o.m_nCol2 && o.m_nCol1 <= m_nCol2;
  }
  bool operator==(const CXLRect&) const = default;
};

// Row bounds: a row at or below every row that formulas name, kept apart for
// the sheet that holds them and for all other sheets (-1 when they name
// none).  Rows inserted or deleted below a bound leave those formulas as they
// are, so a row operation visits only the formulas it may move.  A bound may
// lie below what the formulas name no more (a formula removed, a reference
// made #REF!), never above.
struct CXLRowBounds {
  int m_nOwn = -1;
  int m_nOther = -1;
  int& Of(bool bOwn) { return bOwn ? m_nOwn : m_nOther; }
  void Take(const CXLRowBounds& o) {
    if (o.m_nOwn > m_nOwn) m_nOwn = o.m_nOwn;
    if (o.m_nOther > m_nOther) m_nOther = o.m_nOther;
  }
};

struct CXLFormulaCell {
  std::unique_ptr<CXLNode> m_pRoot;
  unsigned m_nGen = 0;          // book generation of the cell's value
  unsigned char m_nState = 0;   // 1 while it is being computed
  CXLRowBounds m_Bounds;        // of this formula's references
};

struct CXLCellData {
  CXLValue m_Value;                            // the constant, or the formula's last result
  std::unique_ptr<CXLFormulaCell> m_pFormula;  // none for a constant
  int m_nStyle = 0;                            // CXLBook style index, 0 none

  bool IsUnused() const { return m_Value.IsEmpty() && !m_pFormula && m_nStyle == 0; }
};

struct CXLRow {
  std::vector<CXLCellData> m_Cells;  // by column
  int m_nStyle = 0;                  // row format
  double m_dHeight = -1;             // points; < 0 the sheet's standard height
  CXLRowBounds m_Bounds;             // of the formulas in the row
};

// A PNG picture placed on a sheet; shared between books when copied.
struct CXLPicture {
  std::string m_strName;
  std::shared_ptr<const std::vector<unsigned char>> m_pPng;
  int m_nRow = 0, m_nCol = 0;        // anchor cell
  double m_dOffsetX = 0, m_dOffsetY = 0;  // points from the anchor cell's corner
  double m_dWidth = 0, m_dHeight = 0;     // points
};

class CXLSheet {
public:
  CXLSheet(int nId, std::string strName) : m_nId(nId), m_strName(std::move(strName)) {}
  CXLSheet(const CXLSheet&) = delete;
  CXLSheet& operator=(const CXLSheet&) = delete;

  int GetId() const { return m_nId; }
  const std::string& GetName() const { return m_strName; }

  // The cell or nullptr.
  const CXLCellData* FindCell(int r, int c) const;
  CXLCellData* FindCell(int r, int c);
  CXLCellData& TouchCell(int r, int c);
  int GetRowCount() const { return static_cast<int>(m_Rows.size()); }  // rows holding anything
  const CXLRow* FindRow(int r) const { return r >= 0 && r < GetRowCount() ? &m_Rows[r] : nullptr; }
  CXLRow& TouchRow(int r);
  // Last used row and column of cells with a value or formula (-1 when none).
  void GetUsedRange(int& nLastRow, int& nLastCol) const;

  // Sizes.  Widths in characters, heights in points.
  double GetColumnWidth(int c) const;
  double GetRowHeight(int r) const;
  double GetStandardWidth() const { return m_dDefaultWidth >= 0 ? m_dDefaultWidth : kStandardWidth; }
  double GetStandardHeight() const { return m_dDefaultHeight >= 0 ? m_dDefaultHeight : kStandardHeight; }
  // Column width in points as the file's viewer draws it (width·7 + 5 pixels at 96 dpi).
  double GetColumnWidthPoints(int c) const;

  static constexpr double kStandardWidth = 8.43;   // characters
  static constexpr double kStandardHeight = 15.0;  // points

  // The paper every sheet is written to print on: A4 (points) with half an
  // inch of margin left and right, one page across whatever the columns
  // add up to (a wider sheet is printed smaller).
  static constexpr double kPaperWidth = 595.3, kPaperHeight = 841.9;
  static constexpr double kSideMargin = 36.0;
  // The width a page of this sheet prints at full size: the paper's width,
  // or its height when the sheet prints across, less the side margins.
  double GetPrintWidth() const { return (m_bLandscape ? kPaperHeight : kPaperWidth) - 2 * kSideMargin; }

  // Members (the book keeps them consistent).
  int m_nId;
  std::string m_strName;
  std::vector<CXLRow> m_Rows;
  std::map<int, int> m_ColStyle;       // column formats
  std::map<int, double> m_ColWidth;    // characters
  int m_nSheetStyle = 0;
  double m_dDefaultWidth = -1;         // whole-sheet column width
  double m_dDefaultHeight = -1;        // whole-sheet row height
  std::vector<CXLRect> m_Merges;
  // The merges of m_Merges by the row they start on, for the book's overlap
  // test when it merges: valid while m_Merges holds m_nMergesIndexed
  // merges; whoever moves or removes merges drops it (or moves them here too).
  std::vector<std::vector<CXLRect>> m_MergesByRow;
  int m_nMergeRowsMax = 0;  // rows below its first that a merge of the index spans at most
  size_t m_nMergesIndexed = kNoMergeIndex;
  static constexpr size_t kNoMergeIndex = std::numeric_limits<size_t>::max();
  void DropMergeIndex() { m_nMergesIndexed = kNoMergeIndex; }
  std::vector<CXLPicture> m_Pictures;
  std::optional<CXLRect> m_PrintArea;
  bool m_bLandscape = false;
  bool m_bCenterHori = false;
  std::vector<std::pair<int, int>> m_PendingRowDeletes;  // rows registered for deletion
  CXLRowBounds m_Bounds;               // of the formulas on the sheet
};
