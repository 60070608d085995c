#pragma once
// Step 30052 "처짐량검토": the live-load deflection of a girder span against
// the allowable deflection, with the deflected shape in the preview.  The
// report library draws the same shape through DisplacementOutput, which
// needs no window, only the input manager the step belongs to.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/Controls.h>

class CDavaro;
class CFEMManage;

class CCalcDisplacement : public CGeneralBaseDlg
{
public:
	enum { IDD = 12146 };
	enum : UINT
	{
		IDC_COMBO_GIRDER = 13504,
		IDC_COMBO_SPAN = 13503,
		IDC_COMBO_LOAD = 13502,
		IDC_EDIT_MAX = 13501,
		IDC_EDIT_ALLOW = 13500,
		IDC_STATIC_VERDICT = 13498,
		IDC_BUTTON_READFILE = 13499,
		IDC_BUTTON_TOTEXT = 13495
	};
	static constexpr long kLiveLoadModel = 3;

	explicit CCalcDisplacement(CWnd* pParent = nullptr);

	// The deflected shape of girder nG under load case nCase of the live-load
	// model, into pDom; nothing at all when every displacement of the case is 0.
	void DisplacementOutput(CDavaro* pDom, long nG, long nCase);

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// The allowable deflection (mm) of a span of dSpan metres and its rule.
	static double GetAllowDisplace(double dSpan, CString& szRule);
	// The verdict line: "O.K." only when the deflection is below the allowed one.
	static CString GetVerdictText(double dDisp, const CString& szRule, double dAllow);

	// ---- open for the tests -----------------------------------------------------------
	void SetComboData();
	void SetComboLoadComb();
	long GetLoadCase();
	void Calc_Displacement();
	double GetMaxDisplace(long nG, long nSpan, long nCase);
	void OnSDisplaceReadfile();
	void OnSelchangeDisplaceCombo();
	void OnDisplaceTotext() {}
	CComboBox& GetComboGirder() { return m_comboGirder; }
	CComboBox& GetComboSpan() { return m_comboSpan; }
	CComboBox& GetComboLoad() { return m_comboLoad; }
	const CString& GetVerdict() const { return m_szVerdict; }
	const CString& GetMaxText() const { return m_szMax; }
	const CString& GetAllowText() const { return m_szAllow; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void ClearCheckFields();
	CFEMManage* LiveModel() const;
	BOOL IsFrameResult() const;
	BOOL IsDisplaceResult() const;

	CComboBox m_comboGirder;
	CComboBox m_comboSpan;
	CComboBox m_comboLoad;
	CString m_szMax;
	CString m_szAllow;
	CString m_szVerdict;
};
