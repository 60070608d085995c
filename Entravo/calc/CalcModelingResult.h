#pragma once
// Step 30047 "3D Frame  해석결과": the frame models of the calculation
// manager become solver input, run through our solver driver in the run
// window, and their results are read back into the models.  The step lists
// which models carry results, shows them in the frame view and writes the
// text listings.  Its operations are grouped by file: the step and its lists
// here, solver input and the run in SolverRun.cpp, result reading and the
// summary model in ResultRead.cpp, the frame view in ResultView.cpp.
//
// Nothing of the model is stored by the step: results live in the frame
// models, the read files and the two display values in the calculation
// manager, the flags in the calculation data.

#include "Entravo/calc/ResultDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <atomic>
#include <memory>
#include <vector>

class CCalcData;
class CPlateStressOut;
class CVelmoCalcStd;

class CCalcModelingResult : public CGeneralBaseDlg
{
public:
	enum { IDD = 12139 };
	// The message after a file's path when the solver's input or result file
	// cannot be written.
	static constexpr char kWriteFailed[] = " 파일을 저장할 수 없습니다.";
	enum : UINT
	{
		IDC_EDIT_FILENAME = 13912,
		IDC_CHECK_JOINTNO = 13848,
		IDC_CHECK_ELEMNO = 13847,
		IDC_CHECK_RESTRAINT = 13846,
		IDC_CHECK_DATA = 13845,
		IDC_EDIT_JOINTTEXT = 13936,
		IDC_EDIT_DATATEXT = 13961,
		IDC_EDIT_ELEMTEXT = 13952,
		IDC_COMBO_SAPVERSION = 14046,
		IDC_COMBO_RESULTTYPE = 14047,
		IDC_COMBO_LOADTYPE = 14053,
		IDC_COMBO_LOADCASE = 14050,
		IDC_RADIO_SHEAR22 = 13593,
		IDC_RADIO_MOMENT33 = 13610,
		IDC_RADIO_AXIALFORCE = 13650,
		IDC_RADIO_SHEAR33 = 13592,
		IDC_RADIO_MOMENT22 = 13611,
		IDC_RADIO_AXIALTORSION = 13649,
		IDC_RADIO_DISPLACEMENT = 13631,
		IDC_RADIO_REACTION = 13596,
		IDC_RADIO_VIEWYZ = 13562,
		IDC_RADIO_VIEWXZ = 13563,
		IDC_RADIO_VIEWXY = 13564,
		IDC_RADIO_VIEW3D = 13565,
		IDC_SLIDER_FORCE = 13835,
		IDC_SLIDER_DISP = 13834,
		IDC_SLIDER_TRANS = 13404,
		IDC_COLOR_BACK = 14305,
		IDC_BUTTON_MAKEINPUT = 14252,
		IDC_BUTTON_AUTORUN = 14309,
		IDC_BUTTON_READ = 14208,
		IDC_BUTTON_DELETE = 14210,
		IDC_BUTTON_ELEMFORCE = 13843,
		IDC_BUTTON_REACTION = 13842,
		IDC_BUTTON_CAMBER = 13841,
		IDC_BUTTON_SECTIONCOEFF = 14202,
		IDC_BUTTON_JOINTVIEW = 14263,
		IDC_BUTTON_SAVEIMAGE = 14206
	};
	// Result kinds (the force type handed to the view, but Displacement).
	enum { kShear22, kMoment33, kAxialForce, kShear33, kMoment22, kAxialTorsion, kDisplacement, kReaction };
	enum { kSolverSap2000 = 0, kSolverMidas = 1 };
	static constexpr double kDefaultTextSize = 0.2;

	CCalcModelingResult();
	~CCalcModelingResult() override;

	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnPreInitDialog() override;
	void OnButtonPrev() override;

	// ---- lists (CalcModelingResult.cpp) ----------------------------------------
	void SetGridTitle();
	void SetLoadTypeCombo();
	void SetComboData(long nType);
	void RebuildResultIndex();
	CString GetLoadName(long nType) const;
	void OnSelchangeComboLoadType();
	void OnSelchangeLoadCase();
	void OnSelchangeComboSapVersion();
	void OnCellChangedRow(NMHDR* pNotifyStruct, LRESULT* result);
	void OnShowJointNo();
	void OnShowElemNo();
	void OnShowRestraint();
	void OnShowData();
	void OnFilePrintElemForce();
	void OnFilePrintReaction();
	void OnFilePrintCamber();
	void OnButtonSectionCoeffDlg();
	void OnButtonJointViewDlg();

	// ---- solver input and run (SolverRun.cpp) -------------------------------------
	void SetFileName();
	const CString& GetFileBase() const { return m_szFileBase; }
	void OnButtonMakeSapS2k();
	void OnButtonAutoRun();
	LRESULT OnCalcOK(WPARAM wParam, LPARAM lParam);

	// ---- result reading and the summary model (ResultRead.cpp) --------------------
	BOOL ReadOutFile(CString szPath, BOOL bMessage);
	// The end of a run: the results taken from the models the run window's
	// jobs solved (the values reading their result files would give); those
	// files are written once on a worker thread, started by
	// StartResultFiles when the step shows the results.  A model without
	// its solved copy (or the MIDAS files chosen) takes today's way: the
	// files written first and read back.  bRead FALSE: only the files are
	// written.
	BOOL TakeRunResults(BOOL bRead, BOOL bMessage);
	// Starts the writing of the result files TakeRunResults left; nothing
	// when it left none.
	void StartResultFiles();
	// Waits until the result files of the last run are written.
	static void WaitForResultFiles();
	void OnButtonSapAdd();
	void OnButtonSapDelete();
	void MakeTotalData();
	// The summaries of the calculation manager and the summary model, rebuilt
	// from the loaded results; FALSE (and nothing rebuilt) without results.
	BOOL RefreshResultSummary();

	// ---- the frame view (ResultView.cpp) ------------------------------------------
	void OnRadioShear22() { SetResultKind(kShear22); }
	void OnRadioMoment33() { SetResultKind(kMoment33); }
	void OnRadioAxialForce() { SetResultKind(kAxialForce); }
	void OnRadioShear33() { SetResultKind(kShear33); }
	void OnRadioMoment22() { SetResultKind(kMoment22); }
	void OnRadioAxialTorsion() { SetResultKind(kAxialTorsion); }
	void OnRadioDisplacement() { SetResultKind(kDisplacement); }
	void OnRadioReaction() { SetResultKind(kReaction); }
	void OnRadioViewYz() { SetViewAxis('x'); }
	void OnRadioViewXz() { SetViewAxis('y'); }
	void OnRadioViewXy() { SetViewAxis('z'); }
	void OnRadioView3d() { SetViewAxis('d'); }
	void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
	void OnSelchangeComboResultType();
	void OnSelEndOkBackClr();
	void OnButtonSaveImagefile();

	// ---- state open for the tests --------------------------------------------------
	CGridCtrl& GetGrid() { return m_Grid; }
	CComboBox& GetLoadTypeCombo() { return m_comboLoadType; }
	CComboBox& GetLoadCaseCombo() { return m_comboLoadCase; }
	CComboBox& GetResultTypeCombo() { return m_comboResultType; }
	CComboBox& GetSolverCombo() { return m_comboSapVersion; }
	CSliderCtrl& GetDispSlider() { return m_sliderDisp; }
	CFEMManage& GetTotalModel() { return m_TotalFEM; }
	CResultDlg& GetResultDlg() { return m_ResultDlg; }
	const std::vector<long>& GetResultIndex() const { return m_arrResultIndex; }
	long GetCurrentType() const { return m_nCurType; }
	int GetResultKind() const { return m_nResultKind; }
	int GetSolver() const { return m_nSapVersion; }
	void SetSolver(int n) { m_nSapVersion = n; }
	double GetTextSize(int i) const { return m_dTextSize[i]; }
	// The extension of the result files of the chosen solver ("OUT", "ANL").
	CString ResultExtension() const { return m_nSapVersion == kSolverMidas ? "ANL" : "OUT"; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CVelmoCalcStd* CalcStd() const;
	BOOL IsTUGir() const;
	long AnalysisSize() const;
	// The model of an analysis position (null when missing).
	CFEMManage* ModelAt(long nIndex) const;
	static BOOL HasResults(const CFEMManage* pFEM) { return pFEM != nullptr && pFEM->GetTotalResultSize(2) != 0; }
	void SetResultKind(int nKind);
	void SetViewAxis(char c);
	// The three text sizes from their edits; a text that is no number
	// above 0 is refused with a message and the size before kept.
	BOOL ReadTextSizes();
	void ShowTextSizes();
	void UpdateSolverButtons();
	// SetDataInit after the summary model is made: the grid of the results
	// and the solver buttons.
	void ShowResultList();
	// After a run, a reading or a drop: lists, grid and view brought up to date.
	void RefreshAfterReading();
	// The load-type list, then the grid of the results (with the summaries,
	// bTotals) or of the step's data, then the first load case.
	void ShowLoadedResults(BOOL bTotals);
	void ListingOutput(void (CPlateStressOut::*pWrite)(CStringArray&));
	// Writes every model to "<base>NN.<ext>"; FALSE with a message naming
	// the file when one fails.
	BOOL WriteSolverInput(BOOL bSap2000, CStringArray& arrWritten);
	// The dialog's values taken; the calculation manager when it holds
	// models to write, else nullptr after the message.
	CVelmoCalcStd* CalcStdWithModels();

	CString m_szFileBase;
	int m_bJointNo = 1;
	int m_bElemNo = 0;
	int m_bRestraint = 1;
	int m_bData = 0;
	double m_dTextSize[3] = {kDefaultTextSize, kDefaultTextSize, kDefaultTextSize};
	int m_nSapVersion = kSolverSap2000;
	int m_nResultKind = kMoment33;
	char m_cAxis = 'd';
	long m_nCurType = 0;
	CResultDlg m_ResultDlg;
	// Cleared when the step goes: a report of the result-file writer still
	// on its way then finds no step.
	std::shared_ptr<std::atomic<bool>> m_pAlive = std::make_shared<std::atomic<bool>>(true);
	CGridCtrl m_Grid;
	std::vector<long> m_arrResultIndex;
	CFEMManage m_TotalFEM;
	// The result files of the last run, until StartResultFiles.
	std::vector<CResultFileWriter::Job> m_arrFileJobs;
	CResultFileWriter::Done m_fnFilesDone;

	CXTColorPicker m_btnBackColor;
	CSliderCtrl m_sliderForce;
	CSliderCtrl m_sliderDisp;
	CSliderCtrl m_sliderTrans;
	CXTFlatComboBox m_comboResultType;
	CXTFlatComboBox m_comboLoadType;
	CXTFlatComboBox m_comboSapVersion;
	CXTFlatComboBox m_comboLoadCase;
	CFlatEdit m_editFileName;
};
