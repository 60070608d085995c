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
	void SetDataSave() override;

protected:
	void ResetTable() override;
};
