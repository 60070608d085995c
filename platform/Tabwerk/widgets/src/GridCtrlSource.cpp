#include <Tabwerk/GridCtrlSource.h>

#include <XvGrid/GridCtrl.h>

int CGridCtrlSource::GetRowCount() const { return m_grid.GetRowCount(); }
int CGridCtrlSource::GetColumnCount() const { return m_grid.GetColumnCount(); }
CString CGridCtrlSource::GetItemText(int nRow, int nCol) const { return m_grid.GetTextMatrix(nRow, nCol); }
void CGridCtrlSource::GetRowTexts(int nRow, std::vector<CString>& texts) const { m_grid.GetRowTexts(nRow, texts); }
