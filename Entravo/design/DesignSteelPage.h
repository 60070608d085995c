#pragma once
// Page 12084 "강재제원": the steel grade table, one row per grade.  Most
// values are reference values of the standards and read-only; the factors,
// the allowable plate thickness, the material mark and the stress factor
// are edited.  The unit mass is kept in kg/mm3 and shown in kg/m3.

#include "Entravo/design/DesignTablePage.h"

class CDesignSteelPage : public CDesignTablePage
{
public:
	enum { IDD = 12084 };
	explicit CDesignSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;
	// A factor or plate thickness limit typed as a text, 0 or out of its
	// range is refused with a message; other edits save and refill.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;

protected:
	void ResetTable() override;
};
