#pragma once
// "Rist 기본값 참조표": the reference tables of TMC-steel plate girders for
// the person to read: zone lengths (mode 0), flange and web thicknesses
// (mode 1, three tabs) or the flange-width constants (mode 2).

#include <Xtreme/XTControls.h>
#include <mfcwnd/Dialog.h>
#include <XvGrid/GridCtrl.h>

#include <functional>

class CFlangeRefTableDlg : public CDialog
{
public:
	enum { IDD = 12037 };

	CFlangeRefTableDlg(int nMode, CWnd* pParent = nullptr);

	void FillGrid();
	CGridCtrl& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);

	DECLARE_MESSAGE_MAP()

private:
	// The read-only look of both tables: 12 rows of nCols columns, two fixed
	// rows and columns.
	void PrepareTable(int nCols);
	void FillZoneTable();
	void FillWidthTable();
	// The grade name over each grade's rows and the span set of each row
	// (two grades of five span sets from row 2); fillRow(grade, set, row)
	// writes the row's values.
	void FillGradeRows(const char* const szGrades[2], const std::function<void(int, int, int)>& fillRow);
	int m_nMode;
	CXTTabCtrl m_ctlTab;
	CGridCtrl m_Grid;
};
