#pragma once
// Step 30021 "가로보 상세": the detail of one cross beam at a time.  The
// option grid (right) switches the beam's optional parts on and off and is
// stored at once; the member grid (left) holds the dimensions of the parts
// present, one label row and one value row per group, under the symbols
// the preview prints.  The step's work is spread over CrossBeam*.cpp:
// option grid, member grid, defaults, preview, same-apply, selection,
// commands and drawing-text focus.

#include "Entravo/bridge/CrossBeamHeightRatioDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

#include <vector>

class CPlateCrossBeam;
class CPlateBasicIndex;
class CPlateGirderApp;
class CDararIzidurApp;

class CDetCrossBeamTypeDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12068 };
	enum : UINT
	{
		IDC_COMBO_POSITION = 14013,
		IDC_COMBO_TYPE = 14012,
		IDC_RADIO_LEVEL = 13614,
		IDC_RADIO_INCLINED = 13615,
		IDC_COMBO_SECTION_TYPE = 14036,
		IDC_COMBO_SECTION_SIZE = 14039,
		IDC_CHECK_SECTION_CHECK = 14178,
		IDC_BUTTON_DESIGN_CHECK = 14361,
		IDC_BUTTON_SAME_ALL_CROSSBEAM = 14365,
		IDC_BUTTON_SAME_TYPE = 14211,
		IDC_BUTTON_SAME_ALL_GIRDER = 14366,
		IDC_BUTTON_DEFAULT_ALL = 14329,
		IDC_BUTTON_SAME_SUPPORT = 14264,
		IDC_BUTTON_HEIGHT_RATIO = 13506,
		IDC_BUTTON_INPUT_DONE = 14019,
		IDC_COMMAND_RECOMMEND = 14232
	};
	// Sent to the current step after every stored option change (wParam the
	// cross beam, lParam the option-grid row).
	static constexpr UINT kMsgOptionChanged = WM_APP + 10000;
	// From the overview window: the picked Bx in wParam.
	static constexpr UINT kMsgPick = WM_USER + 277;
	static constexpr COLORREF kEditable = RGB(225, 250, 250);
	static constexpr COLORREF kReadOnly = RGB(255, 242, 200);

	CDetCrossBeamTypeDlg();
	~CDetCrossBeamTypeDlg() override;

	// ---- step operations -----------------------------------------------------------
	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void SetDlgTitle() override;
	void SetFocusItem(CString szTitle) override;
	BOOL IsFocusItem(CString szTitle) override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	void OnPreInitDialog() override;
	void OnButtonRecommend() override;
	void OnButtonNext() override;
	void OnButtonPrev() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- option grid -----------------------------------------------------------------
	void InitOptionGridLayout();
	void SetOptionGridData();
	void GetOptionGridData();
	// The choice list of the option grid's focus cell.
	void SetOptionGridChoices();
	static long GetCountFromText(const CString& s);
	static int IsApplyText(const CString& s);
	// The number a user typed into a cell: false for an empty cell or a
	// text that is not wholly a number (blanks around it are allowed).
	static bool ReadCellNumber(const CString& s, double& d);
	static void SetCellEditable(CGridCtrl& grid, int nRow, int nCol, BOOL bReadOnly);
	void RecommendBracketStiff();
	void RecommendMomentSplice();
	void RecommendConnectionPlate();
	void RecommendHunchTopJoint();
	void OnOptionGridCheck(NMHDR* pNotifyStruct, LRESULT* result);
	void OnOptionGridChanged(NMHDR* pNotifyStruct, LRESULT* result);
	// The bolt sizes of the grade the bridge gives the current beam's Bx.
	CStringArray GetBoltSizeList() const;

	// ---- member grid -----------------------------------------------------------------
	void SetMemberGridData();
	void GetMemberGridData();
	long GetMemberGridRowCount() const;
	long GetMemberGridColCount() const;
	int FindGroupRow(const CString& sLabel) const;
	void SetGridMomentSplice(int& nRow);

	// ---- defaults ----------------------------------------------------------------------
	void SetDataDefaultCrossBeam(long nG, long nCr);
	void SetDataDefaultDimension(long nG, long nCr);

	// ---- selection, type and level ----------------------------------------------------
	void InitPositionList();
	void SetCurrentFromPositionList();
	void OnSelchangePosition();
	// The beam the position list shows becomes current and is drawn.
	void ShowSelectedPosition(BOOL bZoomAll);
	void SetTypeFromCrossBeam();
	void OnSelchangeType();
	void InitSectionTypeCombo();
	void InitSectionSizeCombo();
	void SetRolledSectionData();
	void OnSelchangeSectionType();
	void OnSelchangeSectionSize();
	void OnRadioLevel();
	void OnRadioInclined();
	// The arrangement radios: inclined, else level; the grid and preview
	// show the beam's new end heights.
	void OnSlopeChosen(BOOL bInclined);
	// The level arrangement for the beam at pBx; FALSE (with a message, the
	// inclined radio chosen again) when an end would not stay below the
	// girders' upper flanges.
	BOOL SetLevel(CPlateBasicIndex* pBx);
	void SetDataDefaultLevel(long nG, long nCr);
	void SetVStiffAtCrossBeam(CPlateBasicIndex* pBx);
	void OnCheckTotalView();
	// With the whole-view box set, the overview picks cross-member Bx.
	void SetTotalViewPick();
	LRESULT OnPickCrossBeam(WPARAM wParam, LPARAM lParam);
	// Makes the cross beam at pBx current through the position list and
	// shows it, zoomed to the whole drawing when bZoomAll; nothing changes
	// for a Bx that is not a cross beam between two girders.
	void SelectCrossBeamBx(CPlateBasicIndex* pBx, BOOL bZoomAll);

	// ---- same-apply ----------------------------------------------------------------------
	void OnButtonSameAllGirder();
	void OnButtonSameAllCrossBeam();
	void OnButtonSameType();
	void OnButtonSameSupport();
	// -1 without a current cross beam; 0 first or last cross-member Bx of
	// its girder, 1 intermediate support, 2 elsewhere.
	long GetCrossBeamZone(CPlateBasicIndex* pBx) const;
	void CopyCrossBeamDetail(CPlateCrossBeam* pSrc, CPlateCrossBeam* pDst, BOOL bVStiff, BOOL bMoment);
	void SetLevelBySlope(CPlateCrossBeam* pSrc, CPlateCrossBeam* pDst);

	// ---- commands ----------------------------------------------------------------------
	LRESULT OnOptionChanged(WPARAM wParam, LPARAM lParam);
	void SetDataDefaultVStiffPos(CPlateBasicIndex* pBx);
	void SetDataDefaultAnchorPos(CPlateBasicIndex* pBx);
	void ApplyBoltSpaceAll();
	void OnMemberGridChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnButtonDefaultAll();
	void OnButtonInputDone();
	void OnCheckSectionCheck();
	void OnButtonDesignCheck();
	void OnButtonHeightRatio();
	// The web height of cross beams = the girder height at the beam times
	// the ratio of its place (end support, intermediate support, elsewhere),
	// rounded to 10 mm, with the web splice bolts fitted to it: every cross
	// beam (bAll), else pCrossBeam or the current one.
	virtual void SetCrossBeamHeightByRatio(BOOL bAll, double dRatioEnd, double dRatioGen, double dRatioMid,
	                                       CPlateCrossBeam* pCrossBeam = nullptr);

	// ---- focus ------------------------------------------------------------------------------
	void FocusGridCell(int nRow, int nCol);

	// ---- state --------------------------------------------------------------------------------
	CGridCtrl& GetGrid() { return m_Grid; }
	CGridCtrl& GetGridOption() { return m_GridOption; }
	CPlateCrossBeam* GetCrossBeam() const { return m_pCrossBeam; }
	CPlateBasicIndex* GetCurrentBx() const;
	CDararIzidurApp* Bridge() const;
	// A cross beam (not a bracing) between two girders: the girder before
	// it, its number among the girder's cross beams and the beam.
	struct CrossBeamSlot
	{
		long nG;
		long nCr;
		CPlateCrossBeam* pBeam;
	};
	// The cross beam of the section at pBx; null without a Bx, section or beam.
	static CPlateCrossBeam* CrossBeamAt(CPlateBasicIndex* pBx);
	// The cross beam nCr of girder nG and what it joins: the girder and its
	// Bx, the next girder and the Bx there that matches (null where there is
	// none). Everything is null when there is no such beam.
	struct CrossBeamEnds
	{
		CPlateGirderApp *pGirA = nullptr, *pGirB = nullptr;
		CPlateBasicIndex *pBxA = nullptr, *pBxB = nullptr;
		CPlateCrossBeam* pBeam = nullptr;
	};
	CrossBeamEnds CrossBeamEndsOf(long nG, long nCr) const;
	// Every cross beam of the bridge, girder by girder.
	std::vector<CrossBeamSlot> AllCrossBeams() const;
	CCrossBeamHeightRatioDlg& GetHeightRatioDlg() { return m_dlgHeightRatio; }

	CGridCtrl m_Grid;
	CGridCtrl m_GridOption;
	CPlateCrossBeam* m_pCrossBeam = nullptr;
	long m_nGirder = 0;
	long m_nCrossBeam = 0;
	long m_nPosition = 0;
	int m_nType = 1;
	int m_nSlope = 0;
	int m_bTotalView = 0;
	CXTFlatComboBox m_cbPosition;
	CXTFlatComboBox m_cbType;
	CXTFlatComboBox m_cbSectionType;
	CXTFlatComboBox m_cbSectionSize;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetSameApplyButtonText();
	// Collects the same-zone (bSupport: at a support) targets of the source
	// and asks; the targets, empty when there are none or No was chosen.
	void SameApplyListed(BOOL bSupport);
	CCrossBeamHeightRatioDlg m_dlgHeightRatio;
};
