#pragma once
// Step 30031 "바닥판 고정하중 계산": the dead loads of the deck slab per part
// (left cantilever, right cantilever, central slab) with weight, lever arm
// and moment, read-only.  The table is recomputed on every fill by the
// calculation manager's deck design object, whose results stay there for
// the later deck steps and the report.  The preview shows the barrier of the
// selected cantilever divided into the pieces the table lists.

#include "Entravo/deckdesign/DeckRegionTabDlg.h"

#include <XvGrid/GridCtrl.h>

class CCalcCantileverDeadLoadDlg : public CDeckRegionTabDlg
{
public:
	enum { IDD = 12157 };
	enum : UINT
	{
		IDC_TAB = 13108
	};

	explicit CCalcCantileverDeadLoadDlg(CWnd* pParent = nullptr);

	void SetDataInit() override;
	void SetDataSave() override {}
	void SetDataDefault() override {}
	void OnCursorChange(long nRow, long nCol) override { (void)nRow, (void)nCol; }
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// Fills the table of a part from its dead-load list: four texts per
	// load (description, weight, lever arm, moment), then on a cantilever
	// the total weight and total moment.
	void FillTable(const CStringArray& arrCells, long nTab);

	// ---- open for the tests ----------------------------------------------------------
	// Another tab also redraws the preview of its region.
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam) override;
	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;

private:
	CGridCtrl m_Grid;
};
