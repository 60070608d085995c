#pragma once
// CXLCell: a report cell kept by the writers (row, column, text), stored
// in archives as row and column (4 bytes each) followed by the text.
#include <mfc/Afx.h>

class CXLCell : public CObject {
  DECLARE_SERIAL(CXLCell)
public:
  CXLCell() = default;
  CXLCell(long nRow, long nCol, const CString& strText) : m_nRow(nRow), m_nCol(nCol), m_strText(strText) {}

  CString GetData() const { return m_strText; }
  void SetData(const CString& strText) { m_strText = strText; }
  void SetXL(long nRow, long nCol, const CString& strText) {
    m_nRow = nRow;
    m_nCol = nCol;
    m_strText = strText;
  }
  long GetRow() const { return m_nRow; }
  void SetRow(long nRow) { m_nRow = nRow; }
  long GetCol() const { return m_nCol; }
  void SetCol(long nCol) { m_nCol = nCol; }

  void Serialize(CArchive& ar) override;

  long m_nRow = 0;
  long m_nCol = 0;
  CString m_strText;
};
