#pragma once
// CXLFormatText: a text with the control marks of formatted report output:
// "$n" a new line, "$r" and "$l" alignment marks, and an output position.
#include <mfc/Afx.h>

class CXLFormatText {
public:
  // Moves the output position to the cell; a row of -1 keeps the current row.
  CXLFormatText& operator()(long nRow, long nCol) {
    if (nRow != -1) m_nRow = nRow;
    m_nCol = nCol;
    return *this;
  }
  // Moves to that column of the current row.
  CXLFormatText& operator()(long nCol) { return (*this)(-1, nCol); }
  CXLFormatText& operator+=(int n) { return Append("$n", n); }
  CXLFormatText& operator>=(int n) { return Append("$r", n); }
  CXLFormatText& operator<=(int n) { return Append("$l", n); }
  void SetTextSize(long nSize) { m_nTextSize = nSize; }

  long GetRow() const { return m_nRow; }
  long GetCol() const { return m_nCol; }
  long GetTextSize() const { return m_nTextSize; }
  const CString& GetText() const { return m_strText; }

private:
  CXLFormatText& Append(LPCTSTR szMark, int n) {
    for (int i = 0; i < n; ++i) m_strText += szMark;
    return *this;
  }
  long m_nRow = 0;
  long m_nCol = 0;
  long m_nTextSize = 0;
  CString m_strText;
};
