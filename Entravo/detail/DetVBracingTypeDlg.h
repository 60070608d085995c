#pragma once
// Step 30022 "수직브레이싱 상세": the details of one vertical bracing (cross
// frame) at a time.  A bracing is addressed as girder m_nGirder, its
// m_nVBracing-th bracing Bx, that Bx's member set and the set's bracing;
// every handler resolves that chain first and does nothing when a link is
// missing.  The grid keeps the record's own labels (uL1, C3, vWG ...), the
// names the member drawings print, so a click on a drawing text finds its
// cell.
//
// The work is split by subject: VBracingGrid.cpp (grid, focus),
// VBracingShape.cpp (gusset outlines), VBracingSections.cpp (rolled
// sections), VBracingArrange.cpp (chord levels, girder stiffeners, bolt
// length), VBracingDefaults.cpp, VBracingCopy.cpp, VBracingPreview.cpp.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateGirderApp;
class CSection;
class CVBracing;
namespace VBracingGridLayout
{
struct VBGridCell;
}

class CDetVBracingTypeDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12067 };
	enum : UINT
	{
		IDC_COMBO_POSITION = 14013,
		IDC_COMBO_SLAB_ANCHOR = 14023,
		IDC_CHECK_SYMMETRIC = 14139,
		IDC_CHECK_SLOPE_LEVEL = 14161,
		IDC_CHECK_SECTION_CHECK = 14178,
		IDC_BUTTON_SPLICE_SHAPE = 14314,
		IDC_COMBO_BOLT_SIZE = 14022,
		IDC_BUTTON_BOLT_LENGTH = 14360,
		IDC_CHECK_BASIC_SPACING = 14173,
		IDC_EDIT_BASIC_SPACING = 13979,
		IDC_COMBO_TYPE_UPPER = 14033,
		IDC_COMBO_TYPE_LOWER = 14034,
		IDC_COMBO_TYPE_DIAGONAL = 14035,
		IDC_COMBO_SIZE_UPPER = 14037,
		IDC_COMBO_SIZE_LOWER = 14038,
		IDC_COMBO_SIZE_DIAGONAL = 14040,
		IDC_RADIO_HORIZONTAL = 13614,
		IDC_RADIO_INCLINED = 13615,
		IDC_BUTTON_DESIGN_CHECK = 14339,
		IDC_BUTTON_SAME_ALL_GIRDER = 14366,
		IDC_BUTTON_SAME_SEGMENT = 14370,
		IDC_BUTTON_INPUT_DONE = 14019,
		IDC_BUTTON_DEFAULT_ALL = 14329
	};
	static constexpr UINT kMsgPick = WM_USER + 277;
	static constexpr int kGridCols = 15;
	static constexpr int kMembers = 3;
	// Catalogue groups a bracing member may use: the two angles, channel, CT.
	static constexpr int kSectionGroups = 4;
	static constexpr COLORREF kEditable = RGB(225, 250, 250);
	static constexpr COLORREF kReadOnly = RGB(255, 242, 200);

	CDetVBracingTypeDlg();
	~CDetVBracingTypeDlg() override;

	// ---- step operations ------------------------------------------------------------
	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void SetDlgTitle() override;
	BOOL IsValid() override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	BOOL IsFocusItem(CString szTitle) override;
	void SetFocusItem(CString szTitle) override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnButtonRecommend() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnButtonNext() override;
	void OnButtonPrev() override;

	// ---- the current bracing (DetVBracingTypeDlg.cpp) ---------------------------------
	CDararIzidurApp* Bridge() const;
	// Bx of bracing nIndex of girder nGirder, its member set and bracing;
	// null where the chain breaks.
	CPlateBasicIndex* GetBxOf(long nGirder, long nIndex) const;
	CVBracing* GetVBracingOf(long nGirder, long nIndex) const;
	// The whole chain at once, with the same cross frame on the next girder.
	struct BracingAt
	{
		CPlateBasicIndex* pBx;
		CPlateBasicIndex* pBxR;
		CSection* pSec;
		CVBracing* pV;
	};
	BracingAt FindBracing(long nGirder, long nIndex) const;
	CPlateBasicIndex* GetCurrentBx() const { return GetBxOf(m_nGirder, m_nVBracing); }
	CVBracing* GetCurrentVBracing() const { return GetVBracingOf(m_nGirder, m_nVBracing); }
	// The same cross frame on girder nGirder+1; null without one.
	CPlateBasicIndex* GetMatchBx(CPlateBasicIndex* pBx) const;
	void FillPositionCombo();
	void SelectCurrentFromCombo();
	// After Next or Previous moved m_nVBracing: the position list, the
	// options, the grid, the title and the preview of that bracing.
	void ShowCurrentBracing();
	void ReadBracingOptions();
	void OnSelchangePosition();
	void OnCheckSymmetric();
	void OnCheckSlopeLevel();
	void OnCheckSectionCheck();
	void OnSelchangeBoltSize();
	void OnCheckTotalView();
	void OnButtonInputDone();
	void OnButtonDefaultAll();
	void OnNextBracing();
	void OnPrevBracing();
	void OnButtonDesignCheck();
	void OnButtonSpliceShape();
	LRESULT OnSelectBx(WPARAM wParam, LPARAM lParam);

	// ---- grid (VBracingGrid.cpp) ------------------------------------------------------
	void SetGridCommon();
	void SetGridUpperChord();
	void SetGridLowerChord();
	void SetGridCentre();
	void SetGridDiagonalWeld();
	void SetGridSlabAnchor();
	void SaveGridCommon();
	void SaveGridUpperChord();
	void SaveGridLowerChord();
	void SaveGridCentre();
	void SaveGridDiagonalWeld();
	void SaveGridSlabAnchor();
	void SetSymmetricCellState(int nRow, int nCol);
	// One titled block of nCells values at row nRow (its titles above it);
	// columns nFirstSymmetricCol to nLastSymmetricCol follow the symmetric flag.
	void SetGridBlock(int nRow, const char* sTitle, const VBracingGridLayout::VBGridCell* pCells, int nCells,
	                  int nFirstSymmetricCol, int nLastSymmetricCol);
	void FocusGridCell(int nRow, int nCol);

	// ---- sections (VBracingSections.cpp) ---------------------------------------------
	// The member's type combo (bSizes: its size combo) filled from the
	// catalogue, the record's choice selected.
	void FillSectionCombo(int nMember, BOOL bSizes);
	void FillSectionTypeCombo(int nMember);
	void FillSectionSizeCombo(int nMember);
	void FillSectionCombos();
	void SaveSectionCombos();
	void OnSelchangeSectionType(int nMember);
	void OnSelchangeSectionSize();

	// ---- gusset outlines (VBracingShape.cpp) -----------------------------------------
	void CalcSpliceShape(long nGirder, long nIndex);

	// ---- arrangement, stiffeners, bolt length (VBracingArrange.cpp) ------------------
	void OnRadioInclined();
	void OnRadioHorizontal();
	void SetGirderVStiffByBracing(CPlateBasicIndex* pBx);
	void OnButtonBoltLength();
	// The grip of the bolts of bracing v at pBx: its gusset plate and the
	// girder stiffener the gusset laps.
	double GetBoltGrip(CPlateBasicIndex* pBx, const CVBracing& v) const;

	// ---- defaults (VBracingDefaults.cpp) ---------------------------------------------
	void SetDataDefaultVBracing(long nGirder, long nIndex);
	void OnCheckBasicSpacing();
	void ApplyBasicSpacing();
	void DistributeSlabAnchors(CPlateBasicIndex* pBx);
	// Whether the stored anchor spacings lie within the upper chord (each
	// above 0, their sum below the chord length).
	static BOOL SlabAnchorsFitChord(const CVBracing& v);
	void OnSelchangeSlabAnchor();

	// ---- copies (VBracingCopy.cpp) ---------------------------------------------------
	void OnButtonSameAllGirders();
	void CopyToSameCrossSection();
	void OnButtonSameSegment();
	// Everything one copy carries from pSrc to pDst; nAnchors slab-anchor values.
	static void CopyVBracing(const CVBracing* pSrc, CVBracing* pDst, long nAnchors);

	CGridCtrl& GetGrid() { return m_Grid; }
	// The column titled sTitle in title row nTitleRow; -1 when absent.
	int FindTitleColumn(int nTitleRow, const char* sTitle) const;

	// ---- state ------------------------------------------------------------------------
	int m_nGirder = 0;
	int m_nVBracing = 0;
	// The steps that return here backwards reset the bracing shown with this name too.
	int& m_nCurrentItem = m_nVBracing;
	int m_nBxNumber = 0;
	CVBracing* m_pVBracing = nullptr;
	int m_nSlabAnchor = 0;
	int m_nArrange = 0;
	int m_bSpliceSlopeHorizontal = 0;
	int m_bSymmetric = 1;
	int m_bTotalView = 0;
	CString m_strBoltSize = "M22";
	double m_dBasicSpacing = 80.0;
	CGridCtrl m_Grid;

	CXTFlatComboBox m_cbPosition;
	CXTFlatComboBox m_cbSlabAnchor;
	CXTFlatComboBox m_cbBoltSize;
	CXTFlatComboBox m_cbSectionType[kMembers];
	CXTFlatComboBox m_cbSectionSize[kMembers];

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	// Data exchange without a window is a no-op.
	void ReadControls();
	void WriteControls();
	void RefreshAfterPositionChange();
	BOOL IsBasicSpacingChecked() const;
	// The bracing count of girders before nGirder (combo index base).
	long BracingsBefore(long nGirder) const;
	void OnSelchangeTypeUpper() { OnSelchangeSectionType(0); }
	void OnSelchangeTypeLower() { OnSelchangeSectionType(1); }
	void OnSelchangeTypeDiagonal() { OnSelchangeSectionType(2); }
	void OnChangeBasicSpacing() {}
	// Check state of 14173 as last read (kept without a window too).
	int m_bBasicSpacingCheck = 0;
	int m_bSectionCheck = 0;
};
