#pragma once
// Page "수평보강재 부착 상세" of the other-detail step: the clearances B, D
// and S of a horizontal web stiffener at a vertical stiffener and at a web
// splice plate, kept in the centre-line girder's detail record.

#include "Entravo/detail/DetEtcPageBase.h"

class CDetHStiffAttachPage : public CDetEtcGridPage
{
public:
	enum { IDD = 12077 };
	CDetHStiffAttachPage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

protected:
	void OnFocusCell(const CCellID& cell) override;
};
