#pragma once
// The grid control as a source of the workbook dialog (CMsgDlg): every
// cell, hidden rows and columns included, as the grid holds it.

#include <Tabwerk/MsgDlg.h>

class CGridCtrl;

class CGridCtrlSource : public CXLGridSource
{
public:
	explicit CGridCtrlSource(const CGridCtrl& grid) : m_grid(grid) {}
	int GetRowCount() const override;
	int GetColumnCount() const override;
	CString GetItemText(int nRow, int nCol) const override;
	void GetRowTexts(int nRow, std::vector<CString>& texts) const override;

private:
	const CGridCtrl& m_grid;
};
