#pragma once
// Page 12102 "집계설정": the rules by which the steel quantities are summed
// (bases of the summary, digits of the weights, which small members add
// their weight), kept in the global options.

#include "Entravo/design/DesignTablePage.h"

class CDesignQtyPage : public CDesignTablePage
{
public:
	enum { IDD = 12102 };
	explicit CDesignQtyPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;
	// The grid keeps the typed text: saved, not rebuilt.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;

protected:
	void ResetTable() override;
	void SetComboItems(const CCellID& focus) override;
};
