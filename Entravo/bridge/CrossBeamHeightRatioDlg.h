#pragma once
// The small modeless popup of the cross-beam detail step that sets the web
// heights of cross beams as percentages of the girder height: at end
// supports, at intermediate supports and elsewhere.  It hides itself when
// it loses activation; the ratios typed last stay for the next showing.

#include <mfcwnd/Dialog.h>

class CDetCrossBeamTypeDlg;

class CCrossBeamHeightRatioDlg : public CDialog
{
public:
	enum { IDD = 12031 };
	static constexpr double kRatioEndDefault = 70.0;
	static constexpr double kRatioMidDefault = 70.0;
	static constexpr double kRatioGenDefault = 35.0;

	CCrossBeamHeightRatioDlg();

	void SetOwnerDlg(CDetCrossBeamTypeDlg* pDlg) { m_pDlg = pDlg; }
	// Makes the window the first time (the owner step as parent), stands it
	// on pButton (left edges lined up, its bottom on the button's top) and
	// shows it.
	void ShowOver(CWnd* pButton);

	void OnButtonDefault();
	void OnButtonApplyAll();
	void OnButtonApply();

	// Percent of the girder height.
	double m_dRatioEnd = kRatioEndDefault;
	double m_dRatioMid = kRatioMidDefault;
	double m_dRatioGen = kRatioGenDefault;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;

	DECLARE_MESSAGE_MAP()

private:
	void Apply(BOOL bAll);
	// Reads the edits; a ratio out of (0, 100] is refused with a message.
	BOOL RatiosValid();
	CDetCrossBeamTypeDlg* m_pDlg = nullptr;
	// A refusal's message box is open.
	BOOL m_bAsking = FALSE;
};
