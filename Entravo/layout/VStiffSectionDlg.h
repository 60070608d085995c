#pragma once
// "수직보강재 대표단면": the representative cross section of the
// intermediate vertical stiffeners, one shape for the general part of the
// girders (A, B, C, T) and one for the negative-moment part over interior
// supports (C, T), with both sections drawn in the dialog's own view.  The
// six values are the bridge's; Cancel keeps the bridge's values.

#include "Entravo/framework/GridPopupDlg.h"

class CGeneralBaseStd;
class CDavaro;
class CDavaroView;

class CVStiffSectionDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12003 };
	enum : UINT
	{
		IDC_VIEW = 13997,
		IDC_BUTTON_DEFAULT = 14232
	};
	// A, B, C, T of the general part, C, T of the negative-moment part.
	static constexpr int kValues = 6;

	CVStiffSectionDlg(CGeneralBaseStd* pStd, long nG = 0, CWnd* pParent = nullptr);

	// The bridge's six values (stored in its values G): copied out, and
	// written back; FALSE without a bridge.
	static BOOL GetBridgeValues(CGeneralBaseStd* pStd, double v[kValues]);
	static BOOL SetBridgeValues(CGeneralBaseStd* pStd, const double v[kValues]);
	// The defaults into the dialog's values.
	void SetDataDefault();
	void SetDataInit();
	void ReadGrid();
	// The girder the sections stand on (G1 at its first support): upper
	// flange width and thickness, web thickness and the drawn web height
	// (0.45 of the girder height), mm.
	struct Geometry
	{
		double W, tf, tw, H;
	};
	Geometry GirderGeometry() const;
	// Both sections into a drawing (the general one at the origin, y down,
	// the negative-moment one 100 paper units to its right), framed.
	void DrawSections(CDavaro* pDom, const Geometry& g);
	void DrawPreview();
	void OnButtonDefault();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	// Whether value i may stand beside the others (mm): C and T above 0, A
	// and B not below 0, B not beyond C.
	static BOOL IsAcceptable(int i, const double v[kValues]);

	CDavaroView* GetView() const { return m_pView; }
	double m_dValue[kValues] = {};

protected:
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()

private:
	BOOL HasNegativePart() const;
	void DrawSection(CDavaro* pDom, const Geometry& g, BOOL bGeneral);
	CGeneralBaseStd* m_pStd;
	long m_nG;
	CDavaroView* m_pView = nullptr;
};
