#pragma once
// Step 30054 " 용접 검토": the weld review of a girder section (or of the
// support zone) chosen in the combo, written into the pane by the report
// writer.  Stores nothing.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <Tabwerk/XvRichEdit.h>
#include <Xtreme/XTControls.h>

class CCalcWeldCheck : public CGeneralBaseDlg
{
public:
	enum { IDD = 12126 };
	enum : UINT
	{
		IDC_RICHEDIT_WELD = 13508,
		IDC_COMBO_POSITION = 13444,
		IDC_BUTTON_TEXT = 13422,
		IDC_STATIC_POSITION = 13445
	};
	static constexpr const char* kNoResults = "\n< 모델링 결과파일을 읽지 않았습니다. >\n";

	explicit CCalcWeldCheck(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnSelchangeCombo();

	CComboBox& GetCombo() { return m_Combo; }
	CXvRichEdit& GetPane() { return m_Pane; }
	// The section index and support flag of the last review written (-1
	// before any).
	long GetLastSection() const { return m_nLastSection; }
	BOOL GetLastSupport() const { return m_bLastSupport; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CXvRichEdit m_Pane;
	CXTFlatComboBox m_Combo;
	CButton m_btnText;
	CObArray m_arrBxA;
	CObArray m_arrBxB;
	long m_nLastSection = -1;
	BOOL m_bLastSupport = FALSE;
};
