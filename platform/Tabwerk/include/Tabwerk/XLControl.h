#pragma once
// CXLControl: one workbook, driven the way the report, check-list and
// quantity writers drive a spreadsheet.  Cells are given as addresses
// ("D12") or as numbers counted from 0; the row operations count rows from 1.
// Calls on a control without an open book do nothing and answer 0 or "".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <mfc/Afx.h>

class CXLBook;
struct CXLStyle;
class CDavaro;
class CWmfViewerDlg;

// What the rich edit draws when it shows a cell range as a picture: the
// texts as shown, the sizes and the formats of the cells, merged ranges.
struct CXLRangeView;

class CXLControl {
public:
  explicit CXLControl(int nMode = 0);
  virtual ~CXLControl();
  CXLControl(const CXLControl&) = delete;
  CXLControl& operator=(const CXLControl&) = delete;

  // --- book
  // Opens the template book whose description has the base name of the
  // file name of szPath (…\Calcbook1.dll opens Calcbook1.tpl of the
  // template folder).  0 when there is none; GetLastError names the file.
  BOOL OpenXL(LPCTSTR szPath, LPCTSTR szPassword);
  // A new book with the sheets "Sheet1", "Sheet2" and "Sheet3".
  BOOL NewXL();
  double GetVersion() const { return 12.0; }
  // Saves as .xlsx: a path ending in ".xls" is written as path + "x".
  // Throws CFileException naming the file when it cannot be written.
  BOOL SaveAs(LPCTSTR szPath);
  void QuitXL();
  // Deletes the picture files that AddDomWmfAuto made.
  static void RemoveTmpFiles();
  // For a process that ends at once, without its exit handlers (a watchdog's
  // _exit): waits a moment for the pictures being written, writes none after
  // and removes their folder.
  static void EndTmpFiles();
  CString GetLastError() const { return m_strError; }
  // The folder of the template descriptions; by default the environment
  // value VELMO_TEMPLATE_DIR, else data/templates of the source tree.
  static void SetTemplateFolder(LPCTSTR szFolder);
  static CString GetTemplateFolder();

  // --- sheets
  CString GetSheetName();
  BOOL SetActiveSheet(LPCTSTR szName);
  // Renames the active sheet.  A spreadsheet takes at most 31 characters
  // and none of : \ / ? * [ ]: longer names are cut and those characters
  // replaced by '_'.  FALSE when another sheet carries the name.
  BOOL SetSheetName(LPCTSTR szName, long nMaxLength = 100);
  long GetSheetsu();
  // A new last sheet named "Sheet%d" from the book's counter; it becomes active.
  BOOL AddSheet();
  // nSource 0 is the active sheet (else a sheet number from 1).  bCopy 0
  // moves it to the end of the book under szName; 1 appends a copy named
  // szName, which becomes active.
  BOOL SheetMoveCopy(long nSource, long bCopy, LPCTSTR szName);
  // Deletes the active sheet (not the last sheet of a book).
  BOOL SheetDelete();
  // Deletes every sheet not named in arrKeep (a book keeps at least one sheet).
  BOOL DeleteSheetNotUsed(const CStringArray& arrKeep);

  // --- values
  // The text is entered as typed: "=" starts a formula, a number text is
  // a number, a leading apostrophe forces a text.  nType and nOption are
  // taken as the writers pass them (6 values, 0 formulas) and change
  // nothing.  FALSE when a formula does not parse (the cell shows #NAME?).
  BOOL SetXL(LPCTSTR szCell, LPCTSTR szText, long nOption);
  BOOL SetXL(LPCTSTR szCell, long nType, LPCTSTR szText, long nOption);
  BOOL SetXL(int nRow, int nCol, LPCTSTR szText, long nOption);
  BOOL SetXL(int nRow, int nCol, long nType, LPCTSTR szText, long nOption);
  // The text the cell shows, after computing what it depends on.
  CString GetXL(LPCTSTR szCell);
  CString GetXL(int nRow, int nCol);
  // Computes every formula of the book.
  void Recalculate();

  // --- formats (first and last cell, or rows and columns from 0)
  BOOL SetMergeCell(LPCTSTR szFirst, LPCTSTR szLast);
  BOOL SetMergeCell(int nRow1, int nCol1, int nRow2, int nCol2);
  // Codes: 0 left, 2 right, 5 justify, 6 centre, 7 centre across.
  BOOL SetHoriAlign(LPCTSTR szFirst, LPCTSTR szLast, long nCode);
  BOOL SetHoriAlign(int nRow1, int nCol1, int nRow2, int nCol2, long nCode);
  // Codes: 0 top, 1 bottom, 2 centre, 3 justify.
  BOOL SetVerAlign(LPCTSTR szFirst, LPCTSTR szLast, long nCode);
  BOOL SetVerAlign(int nRow1, int nCol1, int nRow2, int nCol2, long nCode);
  // Font size in points, face, colour by palette index (0 automatic), bold.
  BOOL SetFonts(LPCTSTR szFirst, LPCTSTR szLast, long nSize, LPCTSTR szFace, long nColor, long bBold);
  BOOL SetFonts(LPCTSTR szCell, long nSize, LPCTSTR szFace, long nColor, long bBold);
  BOOL SetFonts(int nRow1, int nCol1, int nRow2, int nCol2, long nSize, LPCTSTR szFace, long nColor, long bBold);
  BOOL SetFonts(int nRow, int nCol, long nSize, LPCTSTR szFace, long nColor, long bBold);
  // Fill colour by palette index (15 grey); 0 or less removes the fill.
  BOOL SetCellColor(LPCTSTR szFirst, LPCTSTR szLast, long nIndex);
  BOOL SetCellColor(int nRow1, int nCol1, int nRow2, int nCol2, long nIndex);
  // 2 writes the text vertically.
  BOOL SetTextOrientation(int nRow, int nCol, long nCode);
  BOOL SetTextOrientation(LPCTSTR szFirst, LPCTSTR szLast, long nCode);
  BOOL SetNumberFormat(LPCTSTR szFirst, LPCTSTR szLast, LPCTSTR szFormat);
  BOOL SetNumberFormat(LPCTSTR szCell, LPCTSTR szFormat);
  BOOL SetNumberFormat(int nRow1, int nCol1, int nRow2, int nCol2, LPCTSTR szFormat);
  BOOL SetNumberFormat(int nRow, int nCol, LPCTSTR szFormat);
  // Lines: nLineStyle 1 continuous (-4115 dashed, -4118 dotted, -4119
  // double, 0 or -4142 none), nWeight 1 hair, 2 thin, 3 or -4138 medium,
  // 4 thick.  Edges of CellLine: 1 left, 2 right, 3 top, 4 bottom.
  BOOL CellOutLine(LPCTSTR szFirst, LPCTSTR szLast, long nLineStyle, long nKind, long nWeight);
  BOOL CellOutLineAll(LPCTSTR szFirst, LPCTSTR szLast, long nLineStyle, long nKind, long nWeight);
  BOOL CellOutLineAll(int nRow1, int nCol1, int nRow2, int nCol2, long nLineStyle, long nKind, long nWeight);
  BOOL CellLine(LPCTSTR szFirst, LPCTSTR szLast, long nEdge, long nLineStyle, long nWeight);
  // Widths in characters, heights in points; height 0 hides rows.
  BOOL SetCellWidth(int nFirst, int nLast, double dWidth);
  BOOL SetCellWidth(int nCol, double dWidth);
  BOOL SetCellHeight(int nFirst, int nLast, double dHeight);
  // With nCol -1: the sheet's standard row height in points; else the
  // height of row nRow (from 1).
  double GetCellHeight(long nRow, long nCol);
  // With nCol -1: the sheet's standard column width in characters; else
  // the width of column nCol (from 1).
  double GetCellWidth(long nRow, long nCol);

  // --- rows (from 1) and blocks
  BOOL InsertRowLine(long nRow, long nCount = 1);
  BOOL InsertCopyRowLine(long nFirst, long nLast, long nAt);
  // Registers rows for deletion; DeleteRowLineEnd deletes every registered
  // row at once.  A registration follows its rows when rows are inserted or
  // deleted above them (InsertRowLine, InsertCopyRowLine,
  // DeleteRowLineDirect); a registered row that is itself deleted is gone.
  BOOL DeleteRowLine(long nFirst, long nLast);
  BOOL DeleteRowLineEnd();
  BOOL DeleteRowLineDirect(long nFirst, long nLast);
  // Removes the cells of columns nCol1..nCol2 (from 1) in rows nRow1..nRow2
  // (from 1) and shifts the cells on their right leftwards.
  BOOL DeleteColSell(long nRow1, long nCol1, long nRow2, long nCol2);

  // --- page
  BOOL SetPrintArea(LPCTSTR szFirst, LPCTSTR szLast);
  // 1 landscape, any other value portrait.
  BOOL SetPageDirection(long nDirection);
  BOOL SetPageSetupCenterHori(long bCenter);

  // --- addresses
  static CString GetCellStr(long nRow, long nCol);  // from 0: (0, 0) "A1"
  static CString GetVertStrCol(long nCol);          // from 1: 1 "A", 27 "AA"

  // --- pictures
  // Renders the drawing to a PNG file in the temporary folder (szFolder is
  // not used) through the drawing library's renderer and places it on the
  // active sheet; position and size in points.  FALSE when it cannot be
  // rendered (GetLastError tells why).
  BOOL AddDomWmfAuto(CDavaro* pDom, LPCTSTR szFolder, double dLeft, double dTop, double dWidth, double dHeight);
  // Copies the picture named szName of the book of pSource to the cell.
  BOOL CopyPicture(CXLControl* pSource, LPCTSTR szName, LPCTSTR szCell);
  static CWmfViewerDlg* GetWmfViewer();
  // The cell range (rows and columns from 1) as the rich edit draws it.
  BOOL GetRangeView(long nRow1, long nCol1, long nRow2, long nCol2, CXLRangeView& view);
  // The active sheet from A1 to its last used cell or merged range, as the
  // rich edit embeds a whole sheet.  FALSE for an empty sheet.
  BOOL GetSheetView(CXLRangeView& view);

  // --- report drawing settings: each setter returns the previous value
  long SetLineDirection(long n) { long o = m_nLineDirection; m_nLineDirection = n; return o; }
  long SetLineStyle(long n) { long o = m_nLineStyle; m_nLineStyle = n; return o; }
  long SetLineWeight(long n) { long o = m_nLineWeight; m_nLineWeight = n; return o; }
  long SetLineColor(long n) { long o = m_nLineColor; m_nLineColor = n; return o; }
  long SetFontColor(long n) { long o = m_nFontColor; m_nFontColor = n; return o; }
  long SetCellColor(long n) { long o = m_nCellColor; m_nCellColor = n; return o; }
  long GetLineDirection() const { return m_nLineDirection; }
  long GetLineStyle() const { return m_nLineStyle; }
  long GetLineWeight() const { return m_nLineWeight; }
  long GetLineColor() const { return m_nLineColor; }
  long GetFontColor() const { return m_nFontColor; }
  long GetCellColor() const { return m_nCellColor; }
  void SetDomUseColor(long bUse) { m_bDomUseColor = bUse; }
  long GetDomUseColor() const { return m_bDomUseColor; }

  // The workbook itself (nullptr when none is open) and the active sheet.
  CXLBook* GetBook() { return m_pBook.get(); }
  int GetActiveSheetIndex() const { return m_nActive; }

private:
  std::unique_ptr<CXLBook> m_pBook;
  int m_nActive = 0;
  CString m_strError;
  long m_nLineDirection = 0, m_nLineStyle = 0, m_nLineWeight = 0, m_nLineColor = 0, m_nFontColor = 0,
       m_nCellColor = 0, m_bDomUseColor = 0;

  bool Range(LPCTSTR szFirst, LPCTSTR szLast, int& r1, int& c1, int& r2, int& c2) const;
  // Runs a book operation; a range refused as too large answers FALSE.
  BOOL Guard(const std::function<void()>& fn);
  BOOL ApplyStyle(int nSheet, int r1, int c1, int r2, int c2, const CXLStyle& style);
  // Sets one whole-number style field over a range of the active sheet;
  // FALSE without a book or with a negative row or column.
  BOOL ApplyStyleField(int nRow1, int nCol1, int nRow2, int nCol2, std::optional<int> CXLStyle::*pField, int nValue);
  bool HasBook() const { return m_pBook && m_nActive >= 0; }
};
