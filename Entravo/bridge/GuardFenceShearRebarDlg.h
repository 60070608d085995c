#pragma once
// "방호벽_전단철근종류": the kind (1 to 3) of a barrier's shear rebar,
// chosen by picture, as the popup of a grid cell holding the kind as text.

#include <XvGrid/GridCtrl.h>

class CGuardFenceShearRebarDlg : public CUserDialog
{
public:
	enum { IDD = 12035 };
	static constexpr int kKinds = 3;

	explicit CGuardFenceShearRebarDlg(CWnd* pParent = nullptr);

	int m_nKind = 0;
	int m_nRadio = -1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;
};
