#pragma once
// Page 12081 "용접설정": for each pair of members the weld type, the groove
// preparation and the weld sides, chosen from three drop-down lists.

#include "Entravo/design/DesignTablePage.h"

class CDesignWeldPage : public CDesignTablePage
{
public:
	enum { IDD = 12081 };
	// Grid rows from here on are kept and saved but not shown.
	static constexpr int kFirstHiddenRow = 54;
	static constexpr int kLastHiddenRow = 114;

	explicit CDesignWeldPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;

protected:
	void ResetTable() override;
	void SetComboItems(const CCellID& focus) override;

private:
	CStringArray m_arrWeldType;
	CStringArray m_arrImproveType;
	CStringArray m_arrLayType;
};
