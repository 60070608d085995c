#pragma once
// Step 30032 "바닥판 모델링": the transverse frame model of the deck slab and
// its loads.  The model is the calculation manager's first cantilever model,
// built by the cantilever modeling on the first visit and on "기본값(&R)";
// the step edits it in place: load positions and magnitudes, the element a
// load acts on, whether a load is applied, adding and deleting loads.  The
// loads are shown by load type (six radio buttons) and load case (tabs).
// Valid only on the deck's frame-model path.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>

#include <vector>

class CFEMManage;
class CLoadForce;

class CCalcCantileverModelingDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12153 };
	enum : UINT
	{
		IDC_TAB = 13101,
		IDC_RADIO_WEIGHT = 13584,
		IDC_RADIO_AFTER = 13607,
		IDC_RADIO_LIVE = 13618,
		IDC_RADIO_WIND = 13561,
		IDC_RADIO_CF = 13643,
		IDC_RADIO_CRASH = 13639,
		IDC_BUTTON_ADDLOAD = 14335,
		IDC_BUTTON_DELLOAD = 14292,
		IDC_CHECK_APPLY = 14176
	};
	// The radio buttons in load-type order.
	static const UINT kRadioIDs[6];

	explicit CCalcCantileverModelingDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;

	// The deck model, or null while none is built.
	CFEMManage* GetModel() const;
	// Whether the case name belongs to load type nType, and the tab text it
	// gives then.
	static BOOL MatchLoadType(long nType, const CString& szCase, CString& szTab);
	// The joint an end-joint load (wind, collision) of the tab acts on.
	long GetEndJoint(const CString& szTab) const;

	// ---- open for the tests ----------------------------------------------------------
	void SetTabLoadCase();
	void SetApplyTabFlag();
	CString GetCurTabName();
	// The index of the row's load in the element's distributed (bDist) or
	// point list; the list's length when none matches.
	long FindLoadIndex(long nElement, int nRow, BOOL bDist);
	void SetApplyCombo();
	void SelectLoadType(long nType);
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam);
	void OnButtonAddLoad();
	void OnButtonDelLoad();
	void OnCheckApply();
	void OnCellChangedRow(int nRow);
	void OnCellChangedData(int nRow, int nCol);
	CGridCtrlMng& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	CButton& GetApplyCheck() { return m_chkApply; }
	long GetLoadType() const { return m_nLoadType; }
	const std::vector<int>& GetApplyTab() const { return m_arrApplyTab; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;
	DECLARE_MESSAGE_MAP()

	void OnRadioRange(UINT nID);
	void OnNotifyData(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyRow(NMHDR* pNotify, LRESULT* pResult);
	using CGeneralBaseDlg::OnCellChangedData;

private:
	// Builds the model anew: the cantilever modeling on a fresh calculation.
	void MakeModel();
	// The case of the row (its name's case, else the load type's index).
	long RowCase(int nRow) const;
	void CaptionApply(const CString& szTab, BOOL bBlank);
	void RemoveDistLoad(long nElement, long nCase, long nIndex);
	void RemovePointLoad(long nElement, long nCase, long nIndex);

	CXTTabCtrl m_ctlTab;
	CGridCtrlMng m_Grid;
	CButton m_btnAddLoad;
	CButton m_btnDelLoad;
	CButton m_chkApply;
	int m_nLoadType = 0;
	long m_nPrevElement = -1;
	std::vector<int> m_arrApplyTab;
	// The element-number texts the grid shows (bound cells need a place
	// that lives as long as the grid).
	std::vector<CString> m_arrElementText;
};
