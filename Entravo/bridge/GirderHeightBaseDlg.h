#pragma once
// "거더높이 상하부기준": to which faces of the upper and lower flanges the
// girder heights are measured, as the popup of a settings cell holding one
// of the four texts of kChoiceTexts.  A turnover-girder bridge measures
// outer to outer only.

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/CommonControls.h>

class CGirderHeightBaseDlg : public CUserDialog
{
public:
	enum { IDD = 12161 };
	static constexpr int kChoices = 4;
	static const char* const kChoiceTexts[kChoices];

	explicit CGirderHeightBaseDlg(CWnd* pParent = nullptr);

	// A click on the picture of a choice.
	void OnButtonPicture(UINT nID);

	int m_nType = -1;
	// Set by the opener: 1 on a turnover-girder bridge.
	int m_nTUGir = 0;
	CBitmapButton m_btnPicture[kChoices];

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()
};
