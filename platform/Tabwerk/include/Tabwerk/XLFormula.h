#pragma once
// Formulas: parsed once into a tree whose references name their sheet by the
// sheet's identity (not its name), so that renaming a sheet keeps every
// reference right, and whose cell references are moved by the row and block
// operations as a spreadsheet moves them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Tabwerk/XLValue.h>

// A reference to one cell or a rectangular range.  Rows and columns count
// from 0.
struct CXLRef {
  int m_nSheet = -1;           // sheet identity (CXLSheet::GetId)
  bool m_bQualified = false;   // written with its sheet name
  bool m_bRange = false;
  int m_nRow1 = 0, m_nCol1 = 0, m_nRow2 = 0, m_nCol2 = 0;
  bool m_bAbsRow1 = false, m_bAbsCol1 = false, m_bAbsRow2 = false, m_bAbsCol2 = false;
};

struct CXLNode {
  enum Kind : unsigned char { Number, Text, Bool, Error, Ref, Unary, Binary, Percent, Paren, Func, BadName };
  Kind m_nKind = Number;
  char m_cOp = 0;              // '+', '-', '*', '/', '^', '&', '=', '<', '>', 'l' (<=), 'g' (>=), 'n' (<>)
  XLError m_nError = XLError::None;
  double m_dNumber = 0.0;
  std::string m_strText;       // text literal, function name (upper case) or unknown name
  CXLRef m_Ref;
  std::vector<std::unique_ptr<CXLNode>> m_Kids;

  std::unique_ptr<CXLNode> Clone() const;
};

// What the parser and the printer need to know of the book: sheet names and
// identities.
class CXLSheetNames {
public:
  virtual ~CXLSheetNames() = default;
  virtual int FindSheetId(const std::string& strName) const = 0;  // -1 when none
  virtual std::string SheetNameOf(int nId) const = 0;             // "" when the sheet is gone
};

class CXLFormula {
public:
  // Parses formula text (with or without its leading "=") written on the
  // sheet nOwnSheet.  Throws std::invalid_argument naming the fault when the
  // text is no formula (unbalanced parentheses, stray characters).  Unknown
  // functions and names parse and evaluate to #NAME?; unknown sheets to #REF!.
  static std::unique_ptr<CXLNode> Parse(const std::string& strText, int nOwnSheet, const CXLSheetNames& names);
  // The formula text without "=", references of other sheets (and those that
  // were written qualified) with the sheet's current name.
  static std::string Print(const CXLNode& root, int nOwnSheet, const CXLSheetNames& names);

  // Reference adjustment.  Each returns true when the tree changed.
  static bool InsertRows(CXLNode& root, int nSheet, int nAt, int nCount);
  static bool DeleteRows(CXLNode& root, int nSheet, int nFirst, int nLast);
  // Cells of columns nCol1..nCol2 in rows nRow1..nRow2 removed, the cells to
  // their right shifted left.
  static bool DeleteBlockShiftLeft(CXLNode& root, int nSheet, int nRow1, int nCol1, int nRow2, int nCol2);
  // A formula copied by (dRow, dCol): relative parts move, absolute stay;
  // a reference moved off the sheet becomes #REF!.
  static bool Offset(CXLNode& root, int dRow, int dCol);
  static bool ReplaceSheet(CXLNode& root, int nFrom, int nTo);
  // Visits every reference of the tree.
  static void ForEachRef(const CXLNode& root, const std::function<void(const CXLRef&)>& fn);
};

// Cell address helpers.  Columns and rows count from 0.
std::string XLColumnName(int nCol);                 // 0 "A", 25 "Z", 26 "AA"
std::string XLCellName(int nRow, int nCol);         // (0, 0) "A1"
// Parses "D12", "$D$12"; false when the text is no cell address.
bool XLParseCell(const std::string& s, int& nRow, int& nCol, bool* pAbsRow = nullptr, bool* pAbsCol = nullptr);
// Number text as a spreadsheet writes it into a formula or joins it to a
// text: up to 15 significant digits, no trailing zeros.
std::string XLNumberText(double d);

// Limits of a sheet.
inline constexpr int kXLMaxRows = 1048576;
inline constexpr int kXLMaxCols = 16384;
