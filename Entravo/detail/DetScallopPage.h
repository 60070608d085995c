#pragma once
// Page "스캘럽 상세" of the other-detail step: the scallops at vertical
// stiffeners (every girder's detail record), at field-welded joints and at
// the lateral-bracing gusset ribs (the bridge), with three sketches.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>

class CDetScallopPage : public CDetEtcPage
{
public:
	enum { IDD = 12058 };
	enum : UINT
	{
		IDC_GRID_VSTIFF = 13756,
		IDC_GRID_FIELDWELD = 13772,
		IDC_GRID_HBRACING = 13766,
		IDC_CHECK_COMPRESS = 14159
	};
	// The representative gusset thickness of each lateral-bracing class.
	static constexpr double kClassThick[3] = {10.0, 14.0, 24.0};

	CDetScallopPage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawPreview(CDavaro& view, CDavaro& D) override;

	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	// Notification 1128 of the lateral-bracing grid: the column chooses the class.
	void OnHBracingCellClick(NMHDR* pNotifyStruct, LRESULT* result);

	CGridCtrl& GetGridVStiff() { return m_GridVStiff; }
	CGridCtrl& GetGridFieldWeld() { return m_GridFieldWeld; }
	CGridCtrl& GetGridHBracing() { return m_GridHBracing; }
	long GetCurThickClass() const { return m_nCurThickClass; }
	// The gusset thickness the preview draws the rib scallop with.
	double GetPreviewThick() const { return kClassThick[m_nCurThickClass]; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

public:
	// The two fixed sketches of the preview, each into a drawing of its own.
	void DrawFieldWeldSketch(CDavaro* pDom);
	void DrawVStiffSketch(CDavaro* pDom);

private:
	void SetGridTitle();

	CGridCtrl m_GridVStiff;
	CGridCtrl m_GridFieldWeld;
	CGridCtrl m_GridHBracing;
	long m_nCurThickClass = 0;
};
