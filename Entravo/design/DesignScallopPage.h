#pragma once
// Page 12092 "스켈럽설정": for each member where it meets one or two others
// the kind of cut-out at the corner, from one drop-down list.

#include "Entravo/design/DesignTablePage.h"

class CDesignScallopPage : public CDesignTablePage
{
public:
	enum { IDD = 12092 };
	// Rows 1 to 20, 46 and 47 stay in view; the others of a longer table are
	// kept and saved but not shown.
	static constexpr int kLastShownRow = 20;
	static constexpr int kShownAgainFirst = 46;
	static constexpr int kShownAgainLast = 47;

	explicit CDesignScallopPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;

protected:
	void ResetTable() override;

private:
	CStringArray m_arrCutType;
};
