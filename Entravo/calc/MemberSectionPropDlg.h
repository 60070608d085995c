#pragma once
// "부재 및 단면특성 (단위 : kN, m)": for every element of the frame model of
// analysis type 0, the section properties the frame-model generator gives it
// (area, effective flange width, full slab width, I33, I22, J) in metres, by
// stage of the composite section for the girders.  Reads only.

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/Dialog.h>

class CGeneralBaseStd;

class CMemberSectionPropDlg : public CDialog
{
public:
	enum { IDD = 12040 };
	enum : UINT
	{
		IDC_RADIO_BEFORE = 13601,
		IDC_RADIO_BEFORE_STEEL = 13599,
		IDC_RADIO_BEFORE_CONC = 13600,
		IDC_RADIO_AFTER = 13607
	};
	// Stages of the radio group.
	enum { kBefore = 0, kBeforeSteel = 1, kBeforeConfined = 2, kAfter = 3 };

	explicit CMemberSectionPropDlg(CWnd* pParent = nullptr);

	void SetGridTitle();
	void SetGridData();
	void OnRadioStage();
	CGridCtrl& GetGrid() { return m_Grid; }
	int GetStage() const { return m_nStage; }

	// Set by the opener before DoModal.
	CGeneralBaseStd* m_pStd = nullptr;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	BOOL IsTUGir() const;
	CGridCtrl m_Grid;
	int m_nStage = -1;
};
