#pragma once
// The popup "단면 검토 위치" of the section outline step: the frame element
// at a picked point of a girder and the position along it (0 at the first
// joint, 1 at the second).

#include <mfcwnd/Dialog.h>

class CGeneralBaseStd;

class CSecCheckPositionDlg : public CDialog
{
public:
	enum { IDD = 12132 };
	enum : UINT
	{
		IDC_STATIC_GIRDER = 13664,
		IDC_STATIC_ELEMENT = 13869,
		IDC_STATIC_JOINTS = 13663,
		IDC_EDIT_RATIO = 13968
	};

	CSecCheckPositionDlg(CGeneralBaseStd* pStd, CWnd* pParent = nullptr);

	// The element of girder nG at station dSta (mm), its joints, length
	// and the station's position along it.
	void SetPosition(long nG, double dSta);

	BOOL OnInitDialog() override;
	void OnOK() override;

	double m_dElemLength = 0.0;  // m
	double m_dDistance = 0.0;    // from the first joint, m
	double m_dRatio = 0.0;
	CString m_szGirder = " ";
	CString m_szElement = " ";
	CString m_szJoints = " ";
	long m_nElement = -1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;

private:
	CGeneralBaseStd* m_pStd;
};
