#pragma once
// CMsgDlg: saves grids into a workbook, each grid on its own sheet, in the
// order they were added.  This is its workbook side; the windowing layer
// hands it the grid controls through CXLGridSource.
#include <map>
#include <set>
#include <vector>

#include <mfc/Afx.h>

class CWnd;

// What the dialog reads of a grid: every row and column, as texts.
class CXLGridSource {
public:
  virtual ~CXLGridSource() = default;
  virtual int GetRowCount() const = 0;
  virtual int GetColumnCount() const = 0;
  virtual CString GetItemText(int nRow, int nCol) const = 0;
  // The texts of row nRow, one a column: texts holds GetColumnCount of
  // them afterwards.  A source that reads a row at once overrides this;
  // the texts given may be reused for the next row.
  virtual void GetRowTexts(int nRow, std::vector<CString>& texts) const;
};

class CMsgDlg {
public:
  explicit CMsgDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
  virtual ~CMsgDlg() = default;

  void SetCmdType(long nType) { m_nCmdType = nType; }
  long GetCmdType() const { return m_nCmdType; }
  // The grid is not owned and must live until Run returns.
  void AddGridCtrl(const CXLGridSource* pGrid) { m_Grids.push_back(pGrid); }
  void AddSaveSheetName(const CString& strName) { m_arrSheetName.Add(strName); }
  void SetSaveFileName(const CString& strPath) { m_strFileName = strPath; }
  const CStringArray& GetSaveSheetNames() const { return m_arrSheetName; }
  // Column nCol (from 0) of the grid holds formulas: its texts that begin
  // with "=" are entered as formulas.  Every other text stays as it is.
  void AddFormulaColumn(const CXLGridSource* pGrid, int nCol) { m_FormulaCols[pGrid].insert(nCol); }
  CString GetSaveFileName() const { return m_strFileName; }

  // Writes each grid (all rows and columns; numbers as numbers, every other
  // text as text) into its own sheet, named by the sheet name added with it
  // ("Sheet%d" when none), and saves the book under the file name (".xls"
  // is written as ".xlsx").  Tells the person of a failure itself
  // (AfxMessageBox) and returns FALSE then.
  BOOL Run(CWnd* pOwner, long nFlag);

private:
  CWnd* m_pParent;
  long m_nCmdType = 0;
  std::vector<const CXLGridSource*> m_Grids;
  CStringArray m_arrSheetName;
  CString m_strFileName;
  std::map<const CXLGridSource*, std::set<int>> m_FormulaCols;
};
