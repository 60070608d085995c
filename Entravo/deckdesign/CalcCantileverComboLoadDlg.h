#pragma once
// Step 30033 "바닥판 하중조합": the load combinations of the deck's transverse
// frame model (the calculation manager's first cantilever model), edited in
// place.  Besides the combinations the step keeps one on/off state per load
// case (the load-case activity) and writes it into the apply switches of the
// model's loads, so that a combination switched off also switches off the
// loads it names.  "기본값(&R)" returns the combinations and the activity to
// what they were when the step was opened.
//
// A combination only uses combinations above it in the list: the candidate
// list offers only those, and a move that would break this is refused.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/Controls.h>

#include <vector>

class CCombo;
class CFEMManage;

class CCalcCantileverComboLoadDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12154 };
	enum : UINT
	{
		IDC_GRID_COMBO = 13781,
		IDC_GRID_WEIGHT = 13763,
		IDC_GRID_LOAD = 13753,
		IDC_BUTTON_ADDCOMBO = 14337,
		IDC_BUTTON_DELCOMBO = 14290,
		IDC_BUTTON_UP = 14188,
		IDC_BUTTON_DOWN = 14258,
		IDC_BUTTON_ADDLOAD = 14266,
		IDC_BUTTON_DELLOAD = 14226
	};

	explicit CCalcCantileverComboLoadDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- commands and notifications ----------------------------------------------
	void OnButtonAddCombo();
	void OnButtonDeleteCombo();
	void OnButtonAddLoad();
	void OnButtonDeleteLoad();
	void OnButtonUp();
	void OnButtonDown();
	void OnSelChangedGridCombo(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChangedGridCombo(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChangedGridWeight(NMHDR* pNotifyStruct, LRESULT* result);

	// ---- the load-case activity ----------------------------------------------------
	void ReadLoadCaseApply();
	void SetLoadApplyToModel();
	void SetComboApplyByLoadCase();
	void SetLoadCaseApplyByCombo(const CCombo* pCombo);
	void BackupComboData();
	// 1 when the selected combination moved.
	BOOL MoveCombo(BOOL bUp);
	long FindLoadCaseApplyIndex(const CString& szName) const;
	// Elements with both end joints at z = 0: the index of the joint at the
	// right end of the slab.
	long GetSlabElementCount() const;
	long CountRowsBeforeBEFORE() const;

	// ---- state open for the tests --------------------------------------------------
	CFEMManage* GetModel() const;
	long GetCurCombo() const { return m_nCurCombo; }
	const std::vector<int>& GetLoadCaseApply() const { return m_vLoadCaseApply; }
	const CStringArray& GetLoadCaseApplyNames() const { return m_sArrLoadCaseName; }
	CGridCtrl& GetComboGrid() { return m_GridCombo; }
	CGridCtrl& GetWeightGrid() { return m_GridWeight; }
	CGridCtrl& GetLoadGrid() { return m_GridLoad; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	void SetGridCommon(CGridCtrl& grid, int nRows, int nCols);
	// A list of loads: number, load name and a third column, with their
	// widths and the third one's title.
	void SetLoadListGrid(CGridCtrl& grid, int nRows, int nNameWidth, int nThirdWidth, const char* szThirdTitle);
	void SetGridComboTitle();
	void SetGridComboData();
	void SetGridWeight();
	void SetGridLoad();
	// The combination of the selected row (by its place in the list).
	CCombo* GetSelectedCombo() const;
	// The joint whose load a wind or collision case puts on the slab edge:
	// joint 0 for a case named from the left, the right-end joint otherwise.
	long GetEdgeJoint(const CString& szCase) const;
	BOOL IsWeightRowFocused() const;

	CButton m_btnAddCombo;
	CButton m_btnDeleteCombo;
	CButton m_btnUp;
	CButton m_btnDown;
	CButton m_btnAddLoad;
	CButton m_btnDeleteLoad;
	CGridCtrl m_GridCombo;
	CGridCtrl m_GridWeight;
	CGridCtrl m_GridLoad;

	long m_nCurCombo = 0;
	std::vector<int> m_vLoadCaseApply;
	std::vector<int> m_vLoadCaseApplyBackup;
	CStringArray m_sArrLoadCaseName;

	// The combinations as the step found them when it was opened; the entry
	// arrays of all combinations are flattened, each preceded by the start of
	// every combination's run and, last, the total.
	std::vector<int> m_vComboApply;
	std::vector<CString> m_vComboName;
	std::vector<CString> m_vComboDesc;
	std::vector<int> m_vComboType;
	std::vector<int> m_vComboEtc;
	std::vector<long> m_LoadKindStart;
	CDWordArray m_dwArrLoadKind;
	std::vector<long> m_LoadNameStart;
	CStringArray m_sArrLoadName;
	std::vector<long> m_WeightStart;
	std::vector<double> m_dArrWeight;
};
