#pragma once
// Step 30050 "단면 요약도": the check sections and moment envelopes of the
// frame analysis, the moment diagram of one girder with its check sections
// and the section outline below it.  A double click on the drawing runs the
// girder section stress check at the picked point; picked points may be
// kept as user-added check sections (titles, girders and stations in the
// calculation data), which the grid lists to be checked again or deleted.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

class CCalcData;
class CSecCheckPositionDlg;
class CVelmoCalcStd;

class CCalcSecOutline : public CGeneralBaseDlg
{
public:
	enum { IDD = 12134 };
	enum : UINT
	{
		IDC_COMBO_GIRDER = 13480,
		IDC_EDIT_MOMENT_SCALE = 13477,
		IDC_EDIT_HEIGHT_SCALE = 13476,
		IDC_EDIT_THICK_SCALE = 13475,
		IDC_EDIT_MAX_SPACE = 13481,
		IDC_EDIT_MIN_SPACE = 13474,
		IDC_STATIC_COUNT = 13470,
		IDC_CHECK_PICTURE = 13471,
		IDC_GRID_SECTION = 13473,
		IDC_BUTTON_MAKE = 13479,
		IDC_BUTTON_CHECK = 14203,
		IDC_BUTTON_DELETE = 13478
	};
	static constexpr double kSnapDistance = 20.0;  // mm
	static constexpr const char* kNotRead =
	    "  해석결과 파일이 열리지 않았습니다. \n\n  해석결과 파일을 여신 후 실행하시기 바랍니다.";
	static constexpr const char* kAddQuestion = "  구조계산서 출력시 \n 현재 선택 위치를 추가 하시겠습니까?";
	static constexpr const char* kNoUserCheck = "검토 결과가 없습니다.";

	CCalcSecOutline();
	~CCalcSecOutline() override;

	BOOL OnInitDialog() override;
	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	void OnSelchangeGirder();
	void OnSSummaryData();
	void OnButtonSectionCheck();
	void OnSSummaryDel();
	void OnSSummaryPic();
	void OnCellChangedRow(NMHDR* pNotifyStruct, LRESULT* result);

	// A double click on the drawing (view client coordinates).
	void SetLButtonDblClk(UINT nFlags, CPoint point);
	// The station of a point of the drawing: the drawing stands at the
	// girder's stations, so the point's x.
	double GetStationOfDrawingX(double x) const;
	// Snaps to the station of the girder's Bx at the station when it lies
	// less than 20 mm from it; TRUE when it snapped.
	BOOL GetStationNearBx(long nG, double& dSta) const;
	// The check of one section: the text report, or for TU-girder bridges
	// the single-section check in a workbook.
	void RunSectionCheck(long nG, double dSta);
	// The title of a new user-added section: one more than the largest
	// number among the titles there are.
	CString NextSectionTitle() const;

	// The spacing edits: FALSE (with a message, the values kept) for text
	// that is no number above 0 or a minimum above the maximum.
	BOOL GetSpaces(double& dMin, double& dMax);
	// The three scales from their edits, refused as the spacings are.
	BOOL ReadScales();

	CGridCtrl& GetGrid() { return m_Grid; }
	CSecCheckPositionDlg* GetPositionDlg() const { return m_pPositionDlg; }
	long GetGirder() const { return m_nGirder; }
	long GetSelectedRow() const { return m_nSelectedRow; }
	double GetMomentScale() const { return m_dMomentScale; }
	// The lines of the last text check (for the tests and the benchmark).
	const CStringArray& GetLastReport() const { return m_arrLastReport; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CVelmoCalcStd* CalcStd() const;
	void EnableSectionButtons(BOOL bEnable);
	void MakeMomentData();

	CXTFlatComboBox m_comboGirder;
	CFlatEdit m_editScale[3];
	CFlatEdit m_editMinSpace;
	CFlatEdit m_editMaxSpace;
	CGridCtrl m_Grid;
	CString m_szCount;
	CButton m_btnMake;
	CButton m_btnCheck;
	CButton m_btnDelete;
	double m_dMomentScale = 5.0;
	double m_dHeightScale = 2.5;
	double m_dThickScale = 10.0;
	int m_bPicture = 0;
	long m_nGirder = 0;
	long m_nSelectedRow = 0;
	CSecCheckPositionDlg* m_pPositionDlg = nullptr;
	CStringArray m_arrLastReport;
};
