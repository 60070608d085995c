#pragma once
// Page 12099 "공제설정": for each kind of plate and cut whether its area is
// deducted from the quantities (the sixteen flags of the deduction table).

#include "Entravo/design/DesignTablePage.h"

class CDesignDeductPage : public CDesignTablePage
{
public:
	enum { IDD = 12099 };
	explicit CDesignDeductPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;

protected:
	void ResetTable() override;

private:
	CStringArray m_arrItems; // "공제 안함", "공제"
};
