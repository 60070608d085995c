#pragma once
// Step 30034 "바닥판 해석결과": the deck's transverse frame model (the
// calculation manager's first cantilever model) and its results in the
// frame view, and the model's way out to the solver and back: the MIDAS
// Civil input file, a "Civil" job of the run window that solves a copy of
// the model with our solver driver and writes "<base>_.anl", the reading of
// such a result file, a picture of the view and the text listing of the
// element forces and reactions.
//
// The step keeps only its display choices; the model and its results live in
// the calculation manager, the view settings in the manager's frame view.

#include "Entravo/calc/ResultDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

class CFEMManage;
class CFileLoadingDlg;
class CVelmoCalcStd;

class CCalcCantileverResultDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12152 };
	enum : UINT
	{
		IDC_COLOR_BACK = 14305,
		IDC_BUTTON_SAVEIMAGE = 14205,
		IDC_BUTTON_LOADOUTPUT = 14278,
		IDC_BUTTON_MAKEINPUT = 14254,
		IDC_BUTTON_RUNMIDAS = 14219,
		IDC_BUTTON_VIEWRESULT = 14186,
		IDC_SLIDER_SCALE = 13403,
		IDC_SLIDER_DISP = 13402,
		IDC_COMBO_LOADCASE = 14051,
		IDC_COMBO_APPLYCASE = 14052,
		IDC_CHECK_SHOWLOAD = 14138,
		IDC_CHECK_JOINTNO = 14141,
		IDC_CHECK_ELEMNO = 14150,
		IDC_CHECK_DATA = 14128,
		IDC_CHECK_RESTRAINT = 14122,
		IDC_RADIO_SHEAR22 = 13567,
		IDC_RADIO_MOMENT22 = 13568,
		IDC_RADIO_AXIALFORCE = 13569,
		IDC_RADIO_DISPLACEMENT = 13570,
		IDC_RADIO_SHEAR33 = 13571,
		IDC_RADIO_MOMENT33 = 13572,
		IDC_RADIO_AXIALTORSION = 13573,
		IDC_RADIO_REACTION = 13597,
		IDC_RADIO_VIEWYZ = 13562,
		IDC_RADIO_VIEWXZ = 13563,
		IDC_RADIO_VIEWXY = 13564,
		IDC_RADIO_VIEW3D = 13565,
		IDC_EDIT_JOINTTEXT = 13936,
		IDC_EDIT_DATATEXT = 13961,
		IDC_EDIT_ELEMTEXT = 13952,
		IDC_EDIT_MIDASFILE = 13800
	};
	// Result types in the order of the radio buttons.
	enum { kShear22, kMoment22, kAxialForce, kDisplacement, kShear33, kMoment33, kAxialTorsion, kReaction };
	// The frame view's force type of a result button (-1: the deformed shape).
	static long GetViewForceTypeOf(int nResultType);
	static constexpr const char* kNoResult = "계산 결과가 존재하지 않습니다";
	static constexpr const char* kBadFile = "파일이 비정상적이거나 존재하지 않습니다.";
	static constexpr const char* kBadImage = "지원할수 없는 형식입니다 !";

	CCalcCantileverResultDlg();
	~CCalcCantileverResultDlg() override;

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;

	// ---- commands ---------------------------------------------------------------------
	void OnSelchangeLoadCase();
	void OnCheckShowLoad();
	void OnRadioShear22() { SetResultType(kShear22); }
	void OnRadioMoment22() { SetResultType(kMoment22); }
	void OnRadioAxialForce() { SetResultType(kAxialForce); }
	void OnRadioDisplacement() { SetResultType(kDisplacement); }
	void OnRadioShear33() { SetResultType(kShear33); }
	void OnRadioMoment33() { SetResultType(kMoment33); }
	void OnRadioAxialTorsion() { SetResultType(kAxialTorsion); }
	void OnRadioReaction() { SetResultType(kReaction); }
	void OnShowJointNo() { Redraw(); }
	void OnShowElemNo() { Redraw(); }
	void OnShowRestraint() { Redraw(); }
	void OnShowData() { Redraw(); }
	void OnRadioViewYz() { SetViewDirection(120); }
	void OnRadioViewXz() { SetViewDirection(121); }
	void OnRadioViewXy() { SetViewDirection(122); }
	void OnRadioView3d() { SetViewDirection(100); }
	void OnSelEndOkBackClr();
	void OnButtonSaveImagefile();
	void OnButtonMakeMidasInput();
	void OnButtonRunMidas();
	void OnButtonLoadMidasOutput();
	LRESULT OnLoadMidasOutput(WPARAM wParam, LPARAM lParam);
	LRESULT OnCalcOK(WPARAM wParam, LPARAM lParam);
	void OnButtonViewCalcResult();

	// ---- names and pieces open for the tests -------------------------------------------
	// "<folder>/<name>_.mct" of a project path ("/p/My Bridge.brp" gives
	// "/p/My Bridge_.mct"); a project never saved writes into the user data
	// folder.
	static CString GetMidasInputName(const CString& szProjectPath);
	// The project path without its extension, the blanks of the file name as
	// "_" ("/p/My Bridge.brp" gives "/p/My_Bridge").
	static CString GetDefaultResultName(const CString& szProjectPath);
	// Reads a result file into the deck model; FALSE (and the model as it
	// was) with the error box naming the file.
	BOOL LoadMidasOutput(const CString& szPath);
	// Saves the view as the extension of the path says (".jpg" or ".bmp").
	BOOL SaveViewImage(const CString& szPath) const;
	// The element-force tables, then the reaction table; FALSE without results.
	BOOL GetCalcResultLines(CStringArray& arrLines) const;
	CFEMManage* GetModel() const;
	CComboBox& GetLoadCaseList() { return m_comboLoadCase; }
	CComboBox& GetApplyCaseList() { return m_comboApplyCase; }
	CResultDlg& GetResultDlg() { return m_ResultDlg; }
	const CString& GetMidasFile() const { return m_strMidasFile; }
	int GetViewDirection() const { return m_nViewDirection; }
	int GetResultType() const { return m_nResultType; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnDestroy() override;
	DECLARE_MESSAGE_MAP()

private:
	CVelmoCalcStd* CalcStd() const;
	CString ProjectPath() const;
	void SetLoadCaseLists();
	void SetResultType(int n);
	void SetViewDirection(int n);
	void Redraw() { DrawInputDavaroView(TRUE); }

	CXTColorPicker m_btnBkColor;
	CSliderCtrl m_sliderScale;
	CSliderCtrl m_sliderDisp;
	CXTFlatComboBox m_comboLoadCase;
	CXTFlatComboBox m_comboApplyCase;
	int m_bShowLoad = 0;
	int m_bJointNo = 1;
	int m_bElemNo = 0;
	int m_bDataValue = 0;
	int m_bRestraint = 1;
	int m_nResultType = kMoment22;
	int m_nViewPlane = 1;
	// Shown for the user; the drawing takes its own label sizes.
	double m_dTextJoint = 0.2;
	double m_dTextData = 0.2;
	double m_dTextElem = 0.2;
	CString m_strMidasFile;
	CFileLoadingDlg* m_pLoadingDlg = nullptr;
	int m_nViewDirection = 121;
	CResultDlg m_ResultDlg;
};
