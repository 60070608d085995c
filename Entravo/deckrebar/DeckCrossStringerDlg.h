#pragma once
// Step 30064 "가로보보강철근": the bars the deck slab takes where it sits on
// haunched cross beams, on stringers and on outer cross beams: the
// diameters of the three bar groups of each member kind (C1 to C3, S1 to S3,
// OB1 to OB3), their spacing, anchorage and bar lengths, whether the third
// bar is used, and the bars and spacing at every haunched cross beam.  The
// tabs exist only for the member kinds the bridge has, so every tab is
// found by its title.
//
// The deck data's members, as this step names them:
//   C1..C3, S1..S3, OB1..OB3 diameters       m_dDiaCrossBeamRebar / m_dDiaStringerRebar / m_dDiaOutBrkRebar
//   spacing of the three kinds               m_xyBogangCrossBeam.y / m_xyBogangStringer.y / m_xyBogangOutBrk.y
//   C2 and OB2 anchorage, C3, S3, OB3 length m_dLengthC2Anchor, m_dLengthOB2Anchor, m_dLengthC3, m_dLengthS3, m_dLengthOB3
//   third bar used                           m_bInstallC3 / m_bInstallS3 / m_bInstallOB3
//   bars per haunched cross beam             m_arrCTCBogangCrossBeam, keyed by m_arrKeyBogangCrossBeam
//   bars per stringer / outer cross beam     m_arrCTCBogangStringer / m_arrCTCBogangOutBrk

#include "Entravo/framework/GeneralBaseDlg.h"

#include <DavaroGeo/DPointArray.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfc/Afx.h>
#include <mfcwnd/Controls.h>

class CDavaro;
class CRimvoData;

class CDeckCrossStringerDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12115 };
	enum : UINT
	{
		IDC_TAB = 13111,
		IDC_CHECK_APPLY_C3 = 14169,
		IDC_CHECK_APPLY_S3 = 14117,
		IDC_CHECK_APPLY_OB3 = 14130,
		IDC_CHECK_SHOW_HUNCHLINE = 14109,
		IDC_BUTTON_ADD_REBAR = 14338,
		IDC_BUTTON_DELETE_REBAR = 14293
	};
	static constexpr const char* kCaption = "가로보보강철근";
	static constexpr const char* kTabBasic = "기초입력";
	static constexpr const char* kTabCrossBeam = "가로보별 보강철근";
	static constexpr const char* kTabStringer = "세로보별 보강철근";
	static constexpr const char* kTabOutBracket = "외측가로보별 보강철근";
	// Columns of the basic grid: title, then C1..OB3길이.
	static constexpr int kBasicCols = 18;

	explicit CDeckCrossStringerDlg(CWnd* pParent = nullptr);

	// ---- step operations ---------------------------------------------------------------
	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// ---- tabs and grids ------------------------------------------------------------------
	CString GetCurTabTitle() const;
	void SetGridTitleBasic();
	void SetGridTitleStringer();
	void SetDataInitBasic();
	void SetDataInitCrossBeam();
	void SetDataInitStringer();
	void SetDataSaveBasic();
	void SetDataSaveCrossBeam();
	void SetDataSaveStringer();
	// The current tab saved, without the schedule rebuild.
	void SaveCurTab();
	// A tab whose grid the step fills and reads back: its title and the two
	// routines.  Null for a tab without such a grid.
	struct TabGrid
	{
		const char* szTitle;
		void (CDeckCrossStringerDlg::*fill)();
		void (CDeckCrossStringerDlg::*save)();
	};
	const TabGrid* GetCurTabGrid() const;

	// ---- control handlers ----------------------------------------------------------------------
	void OnButtonAddRebar() { ChangeBarCounts(+1); }
	void OnButtonDeleteRebar() { ChangeBarCounts(-1); }
	void OnCheckApplyC3() { OnCheckApply(); }
	void OnCheckApplyS3() { OnCheckApply(); }
	void OnCheckApplyOB3() { OnCheckApply(); }
	void OnCheckShowHunchLine();
	LRESULT OnSelchangingTab(WPARAM, LPARAM);
	LRESULT OnSelchangeTab(WPARAM, LPARAM);

	// ---- open for the tests --------------------------------------------------------------------
	CGridCtrl& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	// The bar names the diameter cells offer: "H13" … when the deck's Fy
	// reaches 4000 kgf/cm², else "D13" ….
	CStringArray GetDiaComboTexts() const;
	// The shown name of a stored diameter: the letter of the deck's bars
	// (as the list offers them) with "%2d" of a standard size, the stored
	// size itself for any other, " 0" when there is none.
	CString GetDiaText(double dDia) const;

	int m_bApplyC3 = 0;
	int m_bApplyS3 = 0;
	int m_bApplyOB3 = 0;
	int m_bShowHunchLine = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CRimvoData* Deck() const;
	// The field of basic column c (1 … 17), null for column 0.
	double* BasicField(CRimvoData& d, int c) const;
	static bool IsDiaColumn(int c);
	static bool IsLengthColumn(int c);
	void HideBasicColumns();
	void ShowCheckBoxes();
	void OnCheckApply();
	void ChangeBarCounts(int nStep);
	// A refused cell: the message and TRUE.
	BOOL IsRefusedCell(int nRow, int nCol);
	void DrawSangseAll(CDavaro* pDom);
	void DrawPlanBogangCrossBeam(CDavaro* pDom, double dTextFactor);

	CXTTabCtrl m_ctlTab;
	CGridCtrl m_Grid;
	CButton m_btnAddRebar;
	CButton m_btnDeleteRebar;
};
