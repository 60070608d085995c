#pragma once
// Step 30026 "수평보강재 제원 상세": the horizontal web stiffeners laid out
// girder by girder as segments (grid columns) along each girder, with the
// side of the web, the upper and lower row counts, W and T of each segment,
// and the bridge-wide options of placing and trimming them.  Applying the
// step rebuilds one stiffener record per web panel and places the rows
// (HStiffPlacement.cpp); the segment tools work on the grid only
// (HStiffSegmentEdit.cpp).  The records are rebuilt only here, so a change
// of the girders' Bx layout reaches them when this step is applied again.

#include "Entravo/framework/GeneralBaseDlg.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <XvGrid/GridCtrl.h>

#include <cstdint>
#include <vector>

class CDararIzidur;
class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateGirderApp;
class CWebHStiff;

class CDetHStiffJewonDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12062 };
	enum : UINT
	{
		IDC_RADIO_TAPER_STRAIGHT = 13013,
		IDC_RADIO_TAPER_DEFAULT = 13012,
		IDC_CHECK_ROUNDING = 13730,
		IDC_RADIO_UNIT_5 = 13010,
		IDC_RADIO_UNIT_10 = 13011,
		IDC_EDIT_MIN_LENGTH = 13007,
		IDC_EDIT_OFFSET = 13721,
		IDC_CHECK_FIXED_UPPER = 13724,
		IDC_EDIT_FIXED_1 = 13727,
		IDC_EDIT_FIXED_2 = 13726,
		IDC_EDIT_FIXED_3 = 13725,
		IDC_CHECK_JACKUP_CLEAR = 13723,
		IDC_EDIT_JACKUP_MIN = 13722,
		IDC_CHECK_SAME_SEGMENTS = 13014,
		IDC_RADIO_BASE_GIRDER = 13728,
		IDC_RADIO_BASE_LINE = 13732,
		IDC_EDIT_BASE_DISTANCE = 13729,
		IDC_BUTTON_SYMMETRY = 13008,
		IDC_BUTTON_MOVE_LEFT = 13005,
		IDC_BUTTON_MOVE_RIGHT = 13004,
		IDC_BUTTON_MIN_LENGTH = 13006
	};
	static constexpr int kRowsPerGirder = 6;
	static constexpr COLORREF kEditable = RGB(225, 250, 250);
	static constexpr COLORREF kReadOnly = RGB(255, 242, 200);
	// Grid rows of a girder's block, counted from its first row.
	enum RowKind { kRowLength = 0, kRowSide = 1, kRowUpper = 2, kRowLower = 3, kRowW = 4, kRowT = 5 };
	// The Bx flags that start a web panel, and those that end one.
	static constexpr uint64_t kPanelStart =
	    BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE;
	static constexpr uint64_t kPanelEnd = kPanelStart | BX_END_GIRDER;

	CDetHStiffJewonDlg();
	~CDetHStiffJewonDlg() override;

	// ---- step operations ----------------------------------------------------------
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataBx() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnButtonRecommend() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// ---- grid frame and length cells ---------------------------------------------------
	// Rebuilds rows and columns, labels and cell kinds (n > 1: n columns).
	void SetGridFrame(int n);
	// The most segments any girder's panel records hold.
	long GetSegmentCountOfModel() const;
	// The station at the end of column nCol of girder row block nRow0, and
	// the writing of a station into a length cell.
	double GetEndStation(int nRow, int nCol) const;
	void SetStationToCell(int nRow, int nCol, double dSta);
	double LengthToStation(long nG, double dLen) const;
	double StationToLength(long nG, double dSta) const;
	static CString SideText(long nSide);
	static long SideOfText(const CString& s);

	// ---- placement (Apply) -----------------------------------------------------------
	// Per web panel: the segment's arrangement, the rows and their ends.
	void PlaceStiffeners();
	// The second pass: stiffeners too short are dropped, the rest rounded.
	void TrimStiffeners();
	// The height value of row i for nUpper upper and nLower lower rows.
	static double RowRatio(long nRow, long nUpper, long nLower);
	// The column whose segment holds the panel middle dMid of girder nG.
	int ColumnOfStation(long nG, double dMid) const;

	// ---- segment tools -------------------------------------------------------------------
	void OnButtonMoveLeft() { StepFocusedCell(-1); }
	void OnButtonMoveRight() { StepFocusedCell(+1); }
	void StepFocusedCell(int nDir);
	void OnButtonSymmetry();
	void OnButtonMinLength();
	void OnColumnInserted(int nCol);
	void OnBeforeColumnDelete(int nCol);
	void OnAfterColumnDelete();
	void OnChangeMeasureBase();
	void OnGridInsertCol(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridBeforeDeleteCol(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridAfterDeleteCol(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridFocusChanged(NMHDR* pNotifyStruct, LRESULT* result);

	// ---- option handlers -------------------------------------------------------------------
	void OnTaper();
	void OnCheckRounding();
	void OnRadioUnit();
	void OnCheckFixedUpper();
	void OnCheckSameSegments();
	void OnChangeOffset();
	// The offset clearance typed: FALSE with a message when it does not fit.
	BOOL ReadOffsetClearance(long& nValue) const;

	CDararIzidurApp* Bridge() const;
	CGridCtrl& GetGrid() { return m_Grid; }
	void EnableOptionControls();

	CGridCtrl m_Grid;
	int m_nTaper = 1;
	int m_bRounding = 0;
	int m_nUnit = 0;
	int m_bFixedUpper = 0;
	int m_bJackupClear = 0;
	int m_bSameSegments = 0;
	int m_nMeasureBase = 0;
	CString m_sMinLength = "130";
	CString m_sOffset = "50";
	CString m_sFixed[3];
	CString m_sJackupMin;
	CString m_sDistance = "0";
	int m_nFocusRow = 1, m_nFocusCol = 1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	// An option's check or radio changed: the controls are read and the
	// bridge's flag of the option takes the state of the member the
	// exchange fills for it, as 1 or 0.
	void StoreOptionFlag(BYTE& (*flag)(CDararIzidur&), int CDetHStiffJewonDlg::*pControl);
	// The members into the controls; the edits' change handlers wait.
	void ShowMembers();
	BOOL m_bShowing = FALSE;
	// The options from the bridge into the members and controls.
	void InitOptions();
	// One girder's rows from its panel records.
	void InitGirderRows(long nG);
	void PlaceSide(CPlateBasicIndex* p, CPlateBasicIndex* q, CWebHStiff* pRec, int nCol, int r0, BOOL bLeft);
	double EndGap(CPlateBasicIndex* pBx, CPlateBasicIndex* pOther, double h, double dSlope, BOOL bLeft, BOOL bStart,
	              double T) const;
	// Where the symmetry tool puts the segment ends of girder nG.
	std::vector<double> SymmetricStations(long nG) const;
	double Distance() const;
};
