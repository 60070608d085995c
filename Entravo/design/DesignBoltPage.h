#pragma once
// Page 12101 "볼트제원": the high-strength bolt table, per standard, grade
// and thread size; below it three fixed lines state the weight and length
// formulas the values feed.  The allowable force is kept in N and shown in
// kN.  A button cell of an "13" grade opens the bolt catalogue: the page
// sends the main window command 318.

#include "Entravo/design/DesignTablePage.h"

class CDesignBoltPage : public CDesignTablePage
{
public:
	enum { IDD = 12101 };
	static constexpr int kHeadingRows = 2;
	static constexpr int kFormulaRows = 3;
	static constexpr int kCols = 14;

	explicit CDesignBoltPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;
	// A typed force, spacing, margin, weight or length that is a text or out
	// of its range is refused with a message; other edits save and refill.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;
	// Notification 1154, whatever cell it concerns.
	void OnCatalogue(NMHDR* pNotifyStruct, LRESULT* pResult);

protected:
	void ResetTable() override;

	DECLARE_MESSAGE_MAP()

private:
	void MergeRuns(int nCol, long nRecords);
	void SetFormulaRows(long nRecords);
};
