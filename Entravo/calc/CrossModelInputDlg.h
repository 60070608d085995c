#pragma once
// What the two steps over a set of transverse frame models share (the
// lateral distribution results and the wind on the barriers): the combo of
// the set's models, the grid, the path the models are written to as solver
// input, its "SAP Input 생성" button and the files that button last wrote.

#include "Entravo/calc/CrossModelPreview.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CCrossModelInputDlg : public CGeneralBaseDlg
{
public:
	enum : UINT
	{
		IDC_EDIT_PATH = 13909,
		IDC_BUTTON_MAKES2K = 14209
	};

	// nComboID: the step's combo of models.
	CCrossModelInputDlg(UINT nIDD, UINT nComboID, cross_model::CrossModelSet set, CWnd* pParent);

	void OnButtonMakeS2k() { WriteInputFiles(); }
	// Writes every model of the set to "<path>NN.s2k" and shows the written
	// files; FALSE when a file could not be written.
	BOOL WriteInputFiles();

	CGridCtrl& GetGrid() { return m_Grid; }
	CComboBox& GetCombo() { return m_Combo; }
	const CString& GetPath() const { return m_szPath; }
	void SetPath(const CString& s);
	const CStringArray& GetWrittenFiles() const { return m_arrWritten; }
	// The model of the set chosen in the combo; null without a calculation
	// manager or without models.
	CFEMManage* SelectedModel() const;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	// The model chosen in the combo: 0 before the window exists or with
	// nothing chosen.
	int SelectedModelIndex() const;
	// The path proposed beside the project's file, its name ending szSuffix.
	void ProposeInputPath(const char* szSuffix);

	CXTFlatComboBox m_Combo;
	CGridCtrl m_Grid;
	CString m_szPath;

	DECLARE_MESSAGE_MAP()

private:
	UINT m_nComboID;
	cross_model::CrossModelSet m_set;
	CStringArray m_arrWritten;
};
