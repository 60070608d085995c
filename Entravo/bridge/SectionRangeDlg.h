#pragma once
// "적정 단면 범위": the popup of a girder-height cell of TMC-steel bridges.
// It shows the proper depth range L/16 to L/22 (SM520C-TMC) or L/16 to
// L/25 (SM570-TMC) of the largest span L and hands the set height back as
// the cell's text.

#include <XvGrid/GridCtrl.h>

class CDararIzidurApp;

class CSectionRangeDlg : public CUserDialog
{
public:
	enum { IDD = 12030 };

	explicit CSectionRangeDlg(CWnd* pParent = nullptr);

	void SetBridge(CDararIzidurApp* pBridge, BOOL bSM520)
	{
		m_pBridge = pBridge;
		m_bSM520 = bSM520;
	}
	// The range text of the bridge's largest span.
	CString MakeRangeText() const;

	double m_dHeight = 0.0;
	CString m_strRange;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;

private:
	CDararIzidurApp* m_pBridge = nullptr;
	BOOL m_bSM520 = FALSE;
};
