#pragma once
// "마찰계수" (page 12098, prestressed decks only): a reference table of the
// wobble and curvature friction coefficients by tendon and duct kind.  It
// holds nothing and changes nothing; a typed value is undone at once.

#include "Entravo/design/DesignGridPageBase.h"

class CDesignFrictionCoeffPage : public CDesignGridPageBase
{
public:
	enum { IDD = 12098 };
	static constexpr int kRows = 8;
	static constexpr int kCols = 4;

	CDesignFrictionCoeffPage(CDataManage* pData, CWnd* pParent);

	void SetGridTitle();
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override {}
};
