#include <Tabwerk/XLCell.h>

IMPLEMENT_SERIAL(CXLCell, CObject, 1)

void CXLCell::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nRow << m_nCol << m_strText;
  } else {
    ar >> m_nRow >> m_nCol >> m_strText;
  }
}
