#pragma once
// Page 12097 "활하중제원": the truck and lane loads of the bridge grades.
// Loads are kept in N and shown in kN; the lane load (N/mm, equal to
// kN/m) is shown as it is.

#include "Entravo/design/DesignTablePage.h"

class CDesignLiveLoadPage : public CDesignTablePage
{
public:
	enum { IDD = 12097 };
	explicit CDesignLiveLoadPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	// A load typed as a text, 0 or out of its range is refused with a
	// message; other edits save and refill.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;
	void SetDataSave() override;

protected:
	void ResetTable() override;
};
