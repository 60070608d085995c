#pragma once
// "볼트 배치 간격 옵션 (mm)": the web splice type and six bolt spacings of
// the field splices.  Applying recomputes the bolt counts and plate sizes of
// the flange and web splice plates of the chosen splice, or of every bolted
// splice of every girder, from the girder's plate widths and height; the
// calling step is refilled and redrawn after each apply.

#include "Entravo/framework/GridPopupDlg.h"

#include <array>

class CGeneralBaseStd;
class CGeneralBaseDlg;
class CPlateSplice;

class CBoltSpacingOptionDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12006 };
	enum : UINT
	{
		IDC_GRID_SPACING = 13787,
		IDC_RADIO_TYPE0 = 14346,
		IDC_RADIO_TYPE1 = 14000,
		IDC_RADIO_TYPE2 = 13705,
		IDC_BUTTON_APPLY_SELECTED = 13410,
		IDC_BUTTON_APPLY_ALLGIRDER = 14371,
		IDC_BUTTON_DEFAULT = 14005
	};
	static constexpr int kValues = 6;

	CBoltSpacingOptionDlg(CGeneralBaseStd* pStd, long nG, long nSp, CGeneralBaseDlg* pStep);

	// Recomputes the plates of splice nSp of girder nG; nothing without
	// the splice.
	void ApplyBoltSpacing(long nG, long nSp);
	void OnButtonApplySelected();
	void OnButtonApplyAllGirder();
	void OnButtonDefault();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);

	// The bolt-table row of the dialog's splice bolt (material and size);
	// -1 when the splice or the row is missing.
	long SpliceBoltRow() const;
	long SpliceBoltRow(long nG, long nSp) const;

	// The option values in grid order.
	double GetValue(int i) const { return *Values()[i]; }

	// The arrangement type: 0 single web plate, 1 moment and shear plates
	// apart, 2 connected.
	int m_nWebType = 0;
	double m_dFlangeAlong = 0.0;  // ↔ along the girder
	double m_dFlangeAcross = 0.0; // ↕ across the flange
	double m_dWebAlong = 0.0;     // ↔ along the girder
	double m_dWebVertical = 0.0;  // ↕ up the web
	double m_dEdge = 40.0;
	double m_dCenter = 100.0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	void SetGridData();
	// Takes the grid's values; a spacing at or below 0, a negative
	// distance, a spacing outside the bolt's centre distances or an edge
	// distance below its least one is refused with a message, the grid shows the kept values
	// again and FALSE is returned.
	BOOL ReadGrid();
	// Why the six values in grid order cannot be used with the bolt of
	// table row nRow; empty when they can (or the row is missing).
	CString SpacingFault(long nRow, const double* pValues) const;
	void AfterApply();
	std::array<const double*, kValues> Values() const;
	std::array<double*, kValues> Values();

	CGeneralBaseStd* m_pStd;
	long m_nG;
	long m_nSp;
	CGeneralBaseDlg* m_pStep;
};
