#pragma once
// Step 30065 "방호벽 배근": the reinforcement of each barrier standing on the
// deck slab, kept in the barrier's own rebar record (CGuardFenceRebar, owned
// by the barrier): the arrangement type, the main bars (spacing, diameters,
// lower width and heights), the distribution bars (one or two faces of
// segments, diameter), the shear bars (segments, diameter, main-bar spacings
// per shear bar, kind), the cover and the strengths Fy and Fck.  Every edit
// reaches the record at once; only the box "방호벽 바닥판과 일체화 (철도교)"
// (the deck's m_bGuardWallOneBody) travels through SetDataSave.
//
// The barrier's strengths are kept in kgf/cm² and shown in MPa (÷ 10).  A
// bridge without barriers shows an empty list, disabled controls, empty
// grids and an empty preview.

#include "Entravo/bridge/GuardFenceRebarTypeDlg.h"
#include "Entravo/bridge/GuardFenceShearRebarDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <DavaroGeo/DPointArray.h>
#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfc/Afx.h>
#include <mfcwnd/Controls.h>

#include <utility>
#include <vector>

class CCentSeparation;
class CGuardFenceRebar;
class CPlateBasicIndex;
class CRimvoData;

class CDeckGuardFenceDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12111 };
	enum : UINT
	{
		IDC_COMBO_GUARDWALL = 14060,
		IDC_BUTTON_BARPLACE_TYPE = 14307,
		IDC_TAB_REBAR = 13111,
		IDC_STATIC_FIRST = 13291,
		IDC_STATIC_SECOND = 13217,
		IDC_STATIC_THIRD = 13186,
		IDC_COMBO_FIRST = 14029,
		IDC_COMBO_SECOND = 14028,
		IDC_COMBO_THIRD = 14027,
		IDC_GRID_UPPER = 13771,
		IDC_GRID_LOWER = 13755,
		IDC_EDIT_COVER = 13967,
		IDC_EDIT_FCK = 13944,
		IDC_EDIT_FY = 13941,
		IDC_UNIT_FCK = 13292,
		IDC_UNIT_FY = 13285,
		IDC_GROUP_LEFT = 13167,
		IDC_CHECK_PLUS_TO_SLAB = 14124
	};
	enum { kTabMain = 0, kTabDist = 1, kTabShear = 2 };
	static constexpr const char* kCaption = "방호벽 배근";
	// Dimension scale of the barrier section in the preview.
	static constexpr double kPreviewScale = 10.0;

	explicit CDeckGuardFenceDlg(CWnd* pParent = nullptr);

	// ---- step operations ---------------------------------------------------------------
	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// ---- the step's own operations ---------------------------------------------------------
	void SetDataInitTab();
	void SetDataInitRebarDia();
	void SetDataInitRebarPart();
	void SetDataInitRebarCTC();
	void SetDataInitComboGuardFence();
	void SetDataInitCombo();
	void SetDataInitComboMainRebar();
	void SetDataInitComboDistRebar();
	void SetDataInitComboShearRebar();
	void ChangeViewControl();
	void SetGridTitle();
	void SetGridTitleMainRebar();
	void SetGridTitleDistRebar();
	void SetGridTitleShearRebar();
	void SetDataInitMainRebar();
	void SetDataInitDistRebar();
	void SetDataInitShearRebar();
	void SetDataSaveMainRebar();
	void SetDataSaveDistRebar();
	void SetDataSaveShearRebar();
	// The tab shown saved into the barrier's record.
	void SetDataSaveTab();
	// Runs the one of the three routines that belongs to the tab shown (main,
	// distribution, shear rebar); none without a tab.
	using TabRoutine = void (CDeckGuardFenceDlg::*)();
	void RunForTab(TabRoutine main, TabRoutine dist, TabRoutine shear);
	// The barrier's record a choice in combo changes and the choice; a null
	// record without a record or a choice.
	std::pair<CGuardFenceRebar*, int> GetRebarForChoice(const CComboBox& combo) const;

	// Points 1 to 8 of the nine-point outline without consecutive repeats and
	// without the points that lie on a straight edge.
	CDPointArray ConvertGuardFenceData(const CDPoint* pts) const;
	// 4 corners give type 4, 6 type 1, 8 type 3, any other count type 0.
	static int GetBarPlacingType(const CDPointArray& outline);
	// The list made n segments long: missing segments appended as (0, 0),
	// surplus ones removed from the end.
	static CDPointArray AddDimInfo(const CDPointArray& arr, int n);
	static CDPointArray DeleteDimInfo(const CDPointArray& arr, int n);
	int GetIdxCTC(double d) const;
	int GetIdxDia(double d) const;
	double GetDiaByIdx(int i) const;

	// ---- control handlers ----------------------------------------------------------------------
	void OnSelchangeCombo1();
	void OnSelchangeCombo2();
	void OnSelchangeCombo3();
	void OnSelchangeComboGuardwall();
	void OnButtonBarplaceType();
	void OnCheckPlusToSlabRebar() {}
	LRESULT OnSelchangeTabRebar(WPARAM, LPARAM);
	void OnKillfocusEditCover();
	void OnKillfocusEditFy();
	void OnKillfocusEditFck();
	void OnCellChangedFirstGrid(NMHDR* pNotify, LRESULT* pResult);
	void OnCellChangedSecondGrid(NMHDR* pNotify, LRESULT* pResult);

	// ---- open for the tests --------------------------------------------------------------------
	CGuardFenceRebar* GetCurRebar() const;
	CGridCtrl& GetGrid() { return m_Grid; }
	CGridCtrl& GetGrid2() { return m_Grid2; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	CComboBox& GetCombo(UINT nID);
	CGuardFenceShearRebarDlg& GetShearTypeDlg() { return m_dlgShearType; }
	const CStringArray& GetDiaNames() const { return m_arrDia; }
	CGuardFenceRebarTypeDlg& GetTypeDlg() { return m_dlgType; }

	int m_nTab = kTabMain;
	int m_nGuardFence = 0;
	int m_bPlusToSlab = 0;
	CStringArray m_arrDia;
	std::vector<int> m_arrPart;
	std::vector<double> m_arrCTC;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CRimvoData* Deck() const;
	CCentSeparation* GetCurGuard() const;
	CGuardFenceRebar* GetRebar(long n) const;
	long GetGuardCount() const;
	// The first cross-beam Bx of the centre-line girder: the section where
	// the barriers' outlines are taken.
	CPlateBasicIndex* GetSectionBx() const;
	void DefaultOneGuard(long n, CPlateBasicIndex* pBx);
	// A dimension list read from a grid of "개수" and "간격" rows: nCount
	// segments from column 1 on, (0, 0) where the grid has no column.
	static CDPointArray ReadDimGrid(const CGridCtrl& grid, int nCount);
	static void FillDimGrid(CGridCtrl& grid, const CDPointArray& arr, const CString& szPrefix);
	static void ResetGrid(CGridCtrl& grid, int nRows, int nCols, int nFixedCols);
	// A refused cell value: the message, then the grids again from the record.
	BOOL CheckCell(const CGridCtrl& grid, int nRow, int nCol);
	void ResizeList(int nList, int nSel);
	// Cover, Fy or Fck typed in an edit (nKind 0, 1, 2).
	void OnStrengthEdit(int nKind);
	void EnableAll(BOOL bEnable);
	void ShowItem(UINT nID, BOOL bShow);
	// The lists of the distribution and shear tabs: part numbers "1", "2", …
	// for each part of the barrier, and the bar names of the diameters.
	void AddPartNumbers(CComboBox& combo) const;
	void AddDiaNames(CComboBox& combo) const;
	void SetCursorByHeader(const CGridCtrl& grid, int nCol);

	CXTTabCtrl m_ctlTab;
	CComboBox m_comboGuard;
	CComboBox m_comboFirst;
	CComboBox m_comboSecond;
	CComboBox m_comboThird;
	CFlatEdit m_editCover;
	CFlatEdit m_editFy;
	CFlatEdit m_editFck;
	CButton m_btnType;
	CGridCtrl m_Grid;   // 13771
	CGridCtrl m_Grid2;  // 13755
	CGuardFenceShearRebarDlg m_dlgShearType;
	CGuardFenceRebarTypeDlg m_dlgType;
};
