#pragma once
// "PS강재제원" (page 12093, prestressed decks only): the prestressing steel
// table, one grid row per table row: name, loads, elongation, relaxation,
// area and unit weight may be changed; the strengths are shown only.

#include "Entravo/design/DesignGridPageBase.h"

class CDesignPrestressPage : public CDesignGridPageBase
{
public:
	enum { IDD = 12093 };
	static constexpr int kCols = 13;

	CDesignPrestressPage(CDataManage* pData, CWnd* pParent);

	void SetGridTitle();
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// The refusal of a typed value of columns 6 to 12 of table row nRow, or
	// empty when the value is taken.
	CString RefusedValueMessage(long nRow, int nCol, const CString& sTyped) const;
};
