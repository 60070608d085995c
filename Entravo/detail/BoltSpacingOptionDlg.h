#pragma once
// "볼트 배치 간격 옵션 (mm)": the web splice type and six bolt spacings of
// the field splices, applied to the chosen splice or to every splice of
// every girder; the calling step is refilled and redrawn after applying.
#include <mfcwnd/Dialog.h>

class CGeneralBaseStd;
class CGeneralBaseDlg;
class CPlateSplice;

class CBoltSpacingOptionDlg : public CDialog
{
public:
	enum { IDD = 12006 };
	enum : UINT
	{
		IDC_RADIO_TYPE0 = 13010,
		IDC_RADIO_TYPE1 = 13011,
		IDC_RADIO_TYPE2 = 13012,
		IDC_EDIT_FLANGE_ALONG = 13020,
		IDC_EDIT_FLANGE_ACROSS = 13021,
		IDC_EDIT_WEB_ALONG = 13022,
		IDC_EDIT_WEB_VERTICAL = 13023,
		IDC_EDIT_EDGE = 13024,
		IDC_EDIT_CENTER = 13025,
		IDC_BUTTON_APPLY_ONE = 13030,
		IDC_BUTTON_APPLY_ALL = 13031
	};

	CBoltSpacingOptionDlg(CGeneralBaseStd* pStd, long nG, long nSp, CGeneralBaseDlg* pStep);

	// Applies the values to the given splice, or to every bolted splice.
	void ApplyTo(BOOL bAll);
	void OnButtonApplyOne();
	void OnButtonApplyAll();

	int m_nWebType = 0;
	double m_dFlangeAlong = 85.0;
	double m_dFlangeAcross = 75.0;
	double m_dWebAlong = 85.0;
	double m_dWebVertical = 100.0;
	double m_dEdge = 40.0;
	double m_dCenter = 100.0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void ApplyToSplice(CPlateSplice* pSp) const;
	CGeneralBaseStd* m_pStd;
	long m_nG;
	long m_nSp;
	CGeneralBaseDlg* m_pStep;
};
