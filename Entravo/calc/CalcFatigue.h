#pragma once
// Step 30053 "피로응력검토": the fatigue stress ranges of the girders under
// the truck (DB) and lane (DL) loads of the live-load frame model, against
// the allowable ranges of the detail categories: four welded details at the
// point of the largest moment range of a section region, and the flange-to-
// web fillet welds at the point of the largest shear range.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/Controls.h>

class CCalcData;

class CCalcFatigue : public CGeneralBaseDlg
{
public:
	enum { IDD = 12145 };
	enum : UINT
	{
		IDC_COMBO_ROAD = 13494,
		IDC_COMBO_STRUCTURE = 13493,
		IDC_COMBO_POSITION = 13492,
		IDC_EDIT_CYCLE_DB = 13491,
		IDC_EDIT_CYCLE_DL = 13490,
		IDC_EDIT_CYCLE_CROSS = 13489,
		IDC_GRID_BENDING = 13488,
		IDC_GRID_SHEAR_UPPER = 13487,
		IDC_GRID_SHEAR_LOWER = 13486
	};
	// Detail categories A, B, B', C, D, E, E', F.
	enum { CAT_A, CAT_B, CAT_B2, CAT_C, CAT_D, CAT_E, CAT_E2, CAT_F };

	explicit CCalcFatigue(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// The allowable stress range (MPa) of a category for the truck load
	// (bLane FALSE) or the lane load, by road and structure type.
	static double GetAllowRange(long nCategory, long nRoad, long nStructure, BOOL bLane);
	static CString GetCategoryName(long nCategory);
	// The stress-cycle text of edit i (0 truck, 1 lane, 2 transverse members).
	static CString GetCycleText(long nRoad, long i);
	// Fillet weld size (mm) the plates call for, a flange of thickness t on
	// a web tw: the fall-back where the design settings size no weld.
	static double GetFilletSize(double t, double tw);
	// "OK" unless the range exceeds the allowed one.
	static CString GetVerdict(double dRange, double dAllow) { return dRange > dAllow ? "NG" : "OK"; }

	// ---- open for the tests --------------------------------------------------------------
	void OnSelchangeType();
	void OnSelchangePosition();
	void CheckBending();
	void CheckShear();
	long GetRoad() const { return m_nRoad; }
	long GetStructure() const { return m_nStructure; }
	long GetPosition() const { return m_nPosition; }
	CComboBox& GetComboRoad() { return m_comboRoad; }
	CComboBox& GetComboStructure() { return m_comboStructure; }
	CComboBox& GetComboPosition() { return m_comboPosition; }
	CGridCtrl& GetGridBending() { return m_gridBending; }
	CGridCtrl& GetGridShearUpper() { return m_gridUpper; }
	CGridCtrl& GetGridShearLower() { return m_gridLower; }
	const CString& GetCycle(long i) const { return m_szCycle[i]; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void ReadControls();
	void SetGridBending();
	void SetGridShear(CGridCtrl& grid, BOOL bUpper);

	CComboBox m_comboRoad;
	CComboBox m_comboStructure;
	CComboBox m_comboPosition;
	CGridCtrl m_gridBending;
	CGridCtrl m_gridUpper;
	CGridCtrl m_gridLower;
	long m_nRoad = 0;
	long m_nStructure = 0;
	long m_nPosition = 0;
	CString m_szCycle[3];
};
