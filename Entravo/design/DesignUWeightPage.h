#pragma once
// Page 12082 "단위중량": the unit weights of the materials and of the
// pavement, kept in N/mm3 and shown in kN/m3.  Only the pavement type
// reaches the table at once (it also sets the pavement's unit weight); the
// other values stay in the grid until the step saves its pages, and then
// are copied into the calculation data too.

#include "Entravo/design/DesignTablePage.h"

class CDesignUWeightPage : public CDesignTablePage
{
public:
	enum { IDD = 12082 };
	static constexpr int kPaveRow = 8;

	explicit CDesignUWeightPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;

protected:
	void ResetTable() override;
	void SetComboItems(const CCellID& focus) override;
};
