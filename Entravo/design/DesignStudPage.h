#pragma once
// Page 12083 "스터드제원": stud weights by stud length and diameter.

#include "Entravo/design/DesignTablePage.h"

class CDesignStudPage : public CDesignTablePage
{
public:
	enum { IDD = 12083 };
	explicit CDesignStudPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	// A weight typed as a text or out of 0 to 10 kg is refused with a
	// message; other edits save and refill.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;
	void SetDataSave() override;

protected:
	void ResetTable() override;
};
