#pragma once
// Page "브라켓 상하판 상세" of the other-detail step: radius R and cut C of
// the bracket upper and lower plates of six member kinds (only the two
// cross-beam columns are shown; the other four keep their values).

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>

class CDetBracketPlatePage : public CDetEtcPage
{
public:
	enum { IDD = 12072 };
	CDetBracketPlatePage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	CGridCtrl& GetGrid() { return m_Grid; }
	const CString& GetMarkedText() const { return m_sMarked; }
	// R and C the preview drew with.
	double GetPreviewR() const { return m_dPreviewR; }
	double GetPreviewC() const { return m_dPreviewC; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CGridCtrl m_Grid;
	CString m_sMarked;
	double m_dPreviewR = 0.0;
	double m_dPreviewC = 0.0;
};
