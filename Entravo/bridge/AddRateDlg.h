#pragma once
// "할증률설정": the surcharge rates of the deck rebar quantities, by bar
// diameter (mode 0) or main against other bars (mode 1).  The caller copies
// its record in, runs the popup and takes the edited copy back after IDOK;
// the mode is chosen outside.

#include "VelmoData/deckdata/AddRate.h"

#include <mfcwnd/Dialog.h>

class CAddRateDlg : public CDialog
{
public:
	enum { IDD = 12055 };

	explicit CAddRateDlg(CWnd* pParent = nullptr);

	void SetAddRate(const CAddRate& rate) { m_AddRate = rate; }
	CAddRate GetAddRate() const { return m_AddRate; }

	void OnSelChangeDia();
	void OnButtonDefault();
	// The diameter texts the combo offers (D or H by the bars' strength).
	const CStringArray& GetDiaList() const { return m_sArrDia; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetDataInit();
	CAddRate m_AddRate;
	double m_dRate1 = 0;
	double m_dRate2 = 0;
	int m_nIdxDia = 0;
	CStringArray m_sArrDia;
};
