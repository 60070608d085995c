#pragma once
// "구속콘크리트 제원": the restraint concrete of a turnover-girder bridge
// (width b, thickness h, embedments S1 and S2), the slab thickness T and
// the bridge height H, from which every girder's steel height follows:
// H' = H - T + S1 and the steel height H' - h + S2 (mm).

#include "Entravo/framework/GridPopupDlg.h"

class CDararIzidurApp;
class CGeneralBaseStd;
class CGeneralBaseDlg;
class CDavaroView;

class CBindConcJewonDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12054 };

	CBindConcJewonDlg(CGeneralBaseStd* pStd, CGeneralBaseDlg* pParentStep);

	// Works without a window (the cross-section step's defaults).
	void SetDataDefault();
	void SetDataInit();
	// FALSE, with a message, for values that make no section; the bridge
	// then keeps its own.
	BOOL SetDataSave();
	void ApplyGirderHeights();
	// The preview: the reference girder (girder 1 of three or more, else
	// girder 0) cut out with its restraint concrete and the slab around it,
	// with break marks on the cut edges, the letters of the grid and a frame.
	void DrawPreview();
	CDavaroView* GetView() const { return m_pView; }
	void OnButtonApply();
	void OnButtonDefault();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);

	// H' (mm): the girder height from the slab top less T plus S1; -1 none.
	double m_dHeightDash = -1.0;

protected:
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()

private:
	double& SlabThick() const;
	// The slab thickness T, the restraint concrete's width b and height h,
	// the embedments S1 and S2 and the girder height H' into the bridge,
	// the girders' heights following.
	void StoreSection(CDararIzidurApp& bridge, double T, double b, double h, double S1, double S2, double dHeightDash);
	CGeneralBaseStd* m_pStd;
	CGeneralBaseDlg* m_pParentStep;
	// A child of the dialog's window (goes with it).
	CDavaroView* m_pView = nullptr;
};
