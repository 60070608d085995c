#pragma once
// Page "단면변화부 상세" of the other-detail step: the slope ratios W and H
// (centre-line girder's detail record) and W1 and H1 (bridge) with which
// plates taper where their size changes.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>

class CDetSectionChangePage : public CDetEtcPage
{
public:
	enum { IDD = 12076 };
	CDetSectionChangePage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	CGridCtrl& GetGrid() { return m_Grid; }
	const CString& GetMarkedText() const { return m_sMarked; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CGridCtrl m_Grid;
	CString m_sMarked;
};
