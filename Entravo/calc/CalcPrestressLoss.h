#pragma once
// Step 30036 "프리스트레스의 손실": the tendon spacing and the strands per
// tendon set of the deck's transverse prestressing, and the prestress-loss
// report of one deck section per tab (left cantilever, right cantilever,
// central slab) in a read-only text control.

#include "Entravo/framework/TabStepDlg.h"

#include <Tabwerk/XvRichEdit.h>
#include <XvControlBar/XvControls.h>
#include <Xtreme/XTControls.h>

class CCalcData;

class CCalcPrestressLoss : public CTabStepDlg
{
public:
	enum { IDD = 12141 };
	enum : UINT
	{
		IDC_TAB = 13099,
		IDC_EDIT_CTC = 13963,
		IDC_EDIT_STRANDS = 13920,
		IDC_RICHEDIT = 13511
	};
	static constexpr double kDefaultCTC = 500.0;
	static constexpr long kDefaultStrands = 4;

	explicit CCalcPrestressLoss(CWnd* pParent = nullptr);

	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;

	// ---- open for the tests ------------------------------------------------------------
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam) override;
	long GetSection() const { return m_nSection; }
	CXvRichEdit& GetReport() { return m_richReport; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

private:
	// The two edits into the calculation data; a text that is not a number
	// above 0 is refused with a message and the stored value shown again.
	BOOL StoreInputs();

	CFlatEdit m_editCTC;
	CFlatEdit m_editStrands;
	CXvRichEdit m_richReport;
	long m_nSection = 0;
};
