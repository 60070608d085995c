#pragma once
// Step 30043 "하중분배의 결과": the vertical support force each girder takes
// in the transverse models, per load case, with the lane reduction factor of
// the DB and DL cases; the model with a case's loads and results as the
// preview; and every model written as solver input.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CFEMManage;

class CCalcSecForceDivResult : public CGeneralBaseDlg
{
public:
	enum { IDD = 12136 };
	enum : UINT
	{
		IDC_COMBO_MODEL = 14059,
		IDC_EDIT_PATH = 13909,
		IDC_BUTTON_MAKES2K = 14209,
		IDC_STATIC_PATH = 13363
	};
	static constexpr const char* kNoModels = "하중분배계산이 수행되지 않았습니다.";

	explicit CCalcSecForceDivResult(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	void OnSelchangeCombo();
	void OnGridRowChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnButtonMakeS2k() { WriteInputFiles(); }
	BOOL WriteInputFiles();

	CGridCtrl& GetGrid() { return m_Grid; }
	CComboBox& GetCombo() { return m_Combo; }
	const CString& GetPath() const { return m_szPath; }
	void SetPath(const CString& s);
	const CStringArray& GetWrittenFiles() const { return m_arrWritten; }
	long GetSelectedRow() const { return m_nRow; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CFEMManage* SelectedModel() const;

	CXTFlatComboBox m_Combo;
	CGridCtrl m_Grid;
	CString m_szPath;
	long m_nRow = 0;
	CStringArray m_arrWritten;
};
