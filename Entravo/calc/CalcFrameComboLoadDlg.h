#pragma once
// Step 30046 "모델링 하중조합": the load combinations of the frame models
// (pre-composite, post-composite, live load, support settlement), edited in
// place in the models.  The step keeps nothing but the selected combination;
// its first visit and "모델링 초기화" rebuild every frame model.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <Xtreme/XTControls.h>
#include <XvGrid/GridCtrl.h>

#include <vector>

class CFEMManage;

class CCalcFrameComboLoadDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12143 };
	enum : UINT
	{
		IDC_TAB = 13103,
		IDC_GRID_COMBO = 13781,
		IDC_GRID_LOAD = 13763,
		IDC_GRID_AVAILABLE = 13753,
		IDC_BUTTON_ADDCOMBO = 14337,
		IDC_BUTTON_DELCOMBO = 14290,
		IDC_BUTTON_ADDLOAD = 14266,
		IDC_BUTTON_DELLOAD = 14226,
		IDC_BUTTON_UP = 14188,
		IDC_BUTTON_DOWN = 14258
	};
	static constexpr long kLiveLoadModel = 3;

	explicit CCalcFrameComboLoadDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// ---- commands ---------------------------------------------------------------
	void OnButtonAddCombo();
	void OnButtonDeleteCombo();
	void OnButtonAddLoad();
	void OnButtonRemoveLoad();
	void OnButtonUp();
	void OnButtonDown();
	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);
	void OnComboRowChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnComboCellEdited(NMHDR* pNotifyStruct, LRESULT* result);
	void OnFactorEdited(NMHDR* pNotifyStruct, LRESULT* result);

	// ---- state, open for the tests -------------------------------------------------
	// The model type of a tab: 1 (TU girders) or 0, then 2, 3, 4.
	long GetModelType(long nTab) const;
	long GetCurrentTab() const;
	CFEMManage* GetCurrentModel() const;
	long GetSelected() const { return m_nSelected; }
	// Selects combination n (0-based) as a click on its row does.
	void SelectCombo(long n);
	CGridCtrl& GetComboGrid() { return m_gridCombo; }
	CGridCtrl& GetLoadGrid() { return m_gridLoad; }
	CGridCtrl& GetAvailableGrid() { return m_gridAvailable; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	// The first "USER%d" of the model not yet taken, from count + 1 upward.
	static CString NewComboName(const CFEMManage& fem);

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void SetGridCombo();
	void SetGridLoad();
	void SetGridAvailable();
	void WriteComboGrid();
	// A load row of the selected combination has the keyboard focus: the
	// arrows then leave the combinations in place.
	BOOL IsLoadRowFocused() const;

	CXTTabCtrl m_ctlTab;
	CGridCtrl m_gridCombo;
	CGridCtrl m_gridLoad;
	CGridCtrl m_gridAvailable;
	long m_nSelected = 0;
	// Where each row of the available loads came from (a combination
	// member kind), row 1 first.
	std::vector<long> m_availableKind;
};
