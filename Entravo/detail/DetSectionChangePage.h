#pragma once
// Page "단면변화부 상세" of the other-detail step: the slope ratios W and H
// (centre-line girder's detail record) and W1 and H1 (bridge) with which
// plates taper where their size changes.

#include "Entravo/detail/DetEtcPageBase.h"

class CDetSectionChangePage : public CDetEtcGridPage
{
public:
	enum { IDD = 12076 };
	CDetSectionChangePage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawPreview(CDavaro& view, CDavaro& D) override;

protected:
	void OnFocusCell(const CCellID& cell) override;
};
