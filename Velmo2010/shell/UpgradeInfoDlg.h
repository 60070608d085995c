#pragma once
// The upgrade information shown when the update check found a newer build,
// with the choice of how often to check.  The choice is written to
// "Program Option"/"CheckVersion" at once, without OK.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

class CUpgradeInfoDlg : public CDialog
{
public:
	enum
	{
		IDD = 10016,
		IDC_UPGRADE_TEXT = 11033,
		IDC_CHECK_INTERVAL = 11035,
		IDC_RUN_ZELPA = 11041
	};
	static constexpr int kIntervalCount = 6;
	// The check intervals in the order of their stored index.
	static const char* const kIntervals[kIntervalCount];

	explicit CUpgradeInfoDlg(CWnd* pParent = nullptr);

	// The text of the edit box for the installed and the new build.
	static CString BuildUpgradeText(const CString& sCurrent, const CString& sNew);

	BOOL OnInitDialog() override;
	void DoDataExchange(CDataExchange* pDX) override;

	CComboBox m_ctlInterval;
	CString m_strText;

protected:
	afx_msg void OnSelChangeInterval();
	afx_msg void OnRunZelpa();
	DECLARE_MESSAGE_MAP()
};
