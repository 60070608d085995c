#pragma once
// "내진 등급": the seismic grade of the bridge chosen beside its reference
// table, as the popup of a settings cell ("내진I 등급" or "내진II등급").

#include <XvGrid/GridCtrl.h>

class CSeismicGradeDlg : public CUserDialog
{
public:
	enum { IDD = 12049 };
	static const char* const kGradeI;
	static const char* const kGradeII;

	explicit CSeismicGradeDlg(CWnd* pParent = nullptr);

	int m_nRadio = -1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;
};
