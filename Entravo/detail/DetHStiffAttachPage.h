#pragma once
// Page "수평보강재 부착 상세" of the other-detail step: the clearances B, D
// and S of a horizontal web stiffener at a vertical stiffener and at a web
// splice plate, kept in the centre-line girder's detail record.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>

class CDetHStiffAttachPage : public CDetEtcPage
{
public:
	enum { IDD = 12077 };
	CDetHStiffAttachPage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	CGridCtrl& GetGrid() { return m_Grid; }
	// The text marked in the preview after the last focus change.
	const CString& GetMarkedText() const { return m_sMarked; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CGridCtrl m_Grid;
	CString m_sMarked;
};
