#pragma once
// Step 30027 "전단연결재 종방향 위치 상세": where the shear connectors sit
// along every girder's top flange.  The upper grid holds the reference
// zones (length and spacing), an aid for the layout; the lower grid holds
// the layout itself as runs (interval and count) from the girder start to
// its end.  Both grids show two rows per girder and are the working copy:
// the model changes on Apply, Next, Previous, "기본값(하)" and the editing
// commands that save.  Stored lengths are station lengths; with the basis
// "각 거더중앙 실제길이" the grids show lengths along each girder's line.
//
// StudLayout.cpp makes the reference zones and the layout, StudGridEdit.cpp
// holds the grid editing commands.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateGirderApp;

class CDetStudPositionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12060 };
	enum : UINT
	{
		IDC_GRID_BASE = 13750,
		IDC_GRID_SPACE = 13774,
		IDC_GROUP_BASE = 13279,
		IDC_GROUP_SPACE = 13274,
		IDC_RADIO_GIRDER_LENGTH = 13118,
		IDC_RADIO_LINE_LENGTH = 13121,
		IDC_CHECK_SPLICE_CENTER = 14104,
		IDC_EDIT_MIN_SPACE = 13113,
		IDC_EDIT_MID_SPACE = 13114,
		IDC_EDIT_STD_SPACE = 13122,
		IDC_CHECK_UPPER_FLANGE = 13119,
		IDC_CHECK_SAME_ZONE = 13416,
		IDC_CHECK_CROSSBEAM_STIFF = 13116,
		IDC_RADIO_SLAB_ANCHOR = 13652,
		IDC_RADIO_STUD = 13579,
		IDC_RADIO_SQUARE = 13583,
		IDC_BUTTON_DEFAULT_BASE = 5004,
		IDC_BUTTON_MOVE_LEFT = 13413,
		IDC_BUTTON_MOVE_RIGHT = 13414,
		IDC_BUTTON_AUTO_SYMMETRY = 13415,
		IDC_BUTTON_SAME_ALL_GIRDER = 13409,
		IDC_TEXT_GIRDER_LENGTH = 13117,
		IDC_TEXT_INPUT_LENGTH = 13115,
		IDC_TEXT_DIFFERENCE = 13112
	};
	static constexpr int kEntries = 800;
	static constexpr COLORREF kEditable = RGB(225, 250, 250);

	CDetStudPositionDlg();
	~CDetStudPositionDlg() override;

	// ---- step operations ----------------------------------------------------------
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	// The elevations of every girder with its connectors and their
	// dimension chain, one below the other, added to pView.
	void DrawPreview(CDavaro* pView);
	void OnPreInitDialog() override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnButtonApply() override;
	void OnButtonRecommend() override;

	static long GetRowOfGirder(long nG) { return 2 * nG + 1; }
	static long GetGirderOfRow(long nRow) { return nRow <= 0 ? 0 : (nRow - 1) / 2; }
	// The largest number of used entries over all girders: reference zones
	// (bBase) or layout runs.
	long GetStudZoneCount(BOOL bBase) const;

	void SetGridTitle();
	void SetDataInitGridBase();
	void SetDataInitGridSpace();
	void SetDataSaveGrid();
	// Notes every girder's rows of a grid as a fill from the model shows
	// them; a girder whose rows still read so is saved from the model, not
	// from the texts, which hold lengths to 0.1 mm only.
	void KeepRowsAsFilled(CGridCtrl& grid);
	BOOL IsRowAsFilled(CGridCtrl& grid, long g);
	// Converts the texts of one grid from basis nFrom into the current one.
	void ConvertGridLength(CGridCtrl& grid, long nFrom);
	// The numbers of the two rows of a girder from row r on (length or
	// interval, spacing or count), one per data column, and how many
	// columns lead up to the first empty cell of row r.
	static void ReadStudRows(CGridCtrl& grid, int r, std::vector<double>& len, std::vector<double>& val,
	                         size_t& nUsed);
	// The first nUsed columns of a girder's rows converted from basis nFrom
	// into the other: the lengths from the girder start, a reference
	// spacing over the stretch it begins at, a layout interval as its run
	// over the count (the counts stay).
	static void ConvertStudRows(CPlateGirderApp* pGir, BOOL bSpace, long nFrom, std::vector<double>& len,
	                            std::vector<double>& val, size_t nUsed);
	void SetLengthInfo();
	// Reads the controls; FALSE (with a message, controls reset from the
	// model) when a reference spacing is not above 0.
	BOOL ReadControls();

	// ---- layout generation (StudLayout.cpp) ----------------------------------------
	struct CStudZone
	{
		double dEnd;    // from the start of the stretch being filled
		double dSpace;
	};
	struct CStudRun
	{
		double dSpace;
		double dCount;
	};
	void SetDataDefaultStudBase();
	void SetDataDefaultStudSpace();
	void SetDataDefaultStudSpaceGirder(CPlateGirderApp* pGir);
	// (walked station, plain station) clear of the joint at pBx in direction nDir.
	std::pair<double, double> GetStationClearOfJoint(CPlateBasicIndex* pBx, long nDir) const;
	// Rounds the runs to whole-millimetre intervals and whole counts; the
	// interval at the girder end takes the difference the rounding makes,
	// so that a layout that covered dGirder still ends on it exactly.
	static void CloseStudRunsOnWholeMillimetres(std::vector<CStudRun>& runs, double dGirder);
	// Appends the runs from the joint at pBxFrom to the one at pBxTo; FALSE
	// when the next stretch does not start at pBxTo.
	BOOL MakeStudPieceBetween(CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, std::vector<CStudRun>& runs) const;
	// Appends the runs that fill the stretch from a0 to b0 with the girder's
	// reference zones.
	void MakeStudPieceByBase(CPlateGirderApp* pGir, double a0, double b0, std::vector<CStudRun>& runs) const;
	static void FillStudSpaceForward(const std::vector<CStudZone>& zones, std::vector<double>& arr);
	static void FillStudSpaceBackward(const std::vector<CStudZone>& zones, std::vector<double>& arr);
	static void FillStudSpaceBothEnds(const std::vector<CStudZone>& zones, std::vector<double>& arr);

	// ---- grid editing (StudGridEdit.cpp) ---------------------------------------------
	void OnButtonDefaultBase();
	void OnButtonAutoSymmetry();
	void OnButtonMoveLeft();
	void OnButtonMoveRight();
	void OnButtonSameAllGirder();
	void MoveZoneBoundary(long nDir);
	// The girders an edit of zone col of gFocus's row reaches (every one
	// with the same-zones box) that hold that zone and a following one.
	std::vector<long> GirdersWithFollowingZone(long gFocus, int col);
	double GetStationInGrid(CGridCtrl& grid, long nRow, long nCol) const;
	void SetCellLengthToStation(CGridCtrl& grid, long nRow, long nCol, double dSta);
	void OnCellInsertingBase(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellInsertedBase(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellDeletedBase(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnsChangedBase(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnsChangedSpace(NMHDR* pNotifyStruct, LRESULT* result);
	// A cell inserted into or deleted from one row of the layout grid goes
	// into or out of the girder's other row as well: each interval keeps
	// its count.
	void OnCellChangingSpace(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellInsertedSpace(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellDeletedSpace(NMHDR* pNotifyStruct, LRESULT* result);
	void FollowSpaceRow(const NMHDR* pNotifyStruct, bool bInsert);
	void RenumberColumns(CGridCtrl& grid);
	// The station of the stiffener, cross-member or girder-end Bx nearest dSta.
	static CPlateBasicIndex* GetBxStiffNear(CPlateGirderApp* pGir, double dSta);

	// ---- state ---------------------------------------------------------------------------
	CDararIzidurApp* Bridge() const;
	CGridCtrl& GetGridBase() { return m_GridBase; }
	CGridCtrl& GetGridSpace() { return m_GridSpace; }
	CGridCtrl& GetCurrentGrid() { return m_bCurrentBase ? m_GridBase : m_GridSpace; }
	void SetCurrentGrid(BOOL bBase) { m_bCurrentBase = bBase; }

	CGridCtrl m_GridBase;
	CGridCtrl m_GridSpace;
	int m_nLengthType = 0;
	int m_bSpliceCenter = 0;
	double m_dMinSpace = 125.0;
	double m_dMidSpace = 250.0;
	double m_dStdSpace = 500.0;
	int m_bUpperFlangeJoint = 0;
	int m_bSameZone = 1;
	int m_bCrossBeamStiff = 0;
	int m_nAttachType = -1;
	BOOL m_bCurrentBase = TRUE;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void OnRadioAttach(int nType);
	void OnRadioSlabAnchor() { OnRadioAttach(0); }
	void OnRadioStud() { OnRadioAttach(1); }
	void OnRadioSquare() { OnRadioAttach(2); }
	void OnRadioLengthType();
	void OnCheckSameZone();
	void OnCheckUpperFlange();
	void OnCheckSpliceCenter();
	void OnGridBaseSelected(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridSpaceSelected(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridBaseChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridSpaceChanged(NMHDR* pNotifyStruct, LRESULT* result);
	// A typed length, spacing or count at or below 0 is refused: message,
	// and the grid is filled again from the model.  TRUE when refused.
	BOOL RefuseBadCell(CGridCtrl& grid, int nRow, int nCol, BOOL bBase);
	void SetAttachTypeAll(BYTE n);
	// Every girder's rows of the reference and the layout grid as the last
	// fill from the model (or the last save) left them.
	std::vector<std::vector<CString>> m_filledBase;
	std::vector<std::vector<CString>> m_filledSpace;
	// Texts of the rows taken before a column insertion, to tell which rows
	// received the new cell.
	std::vector<std::vector<CString>> m_rowsBeforeInsert;
	// Texts of the layout grid before a cell goes in or out.
	std::vector<std::vector<CString>> m_spaceBefore;
	// Rows whose zone was merged on a deletion and the deleted column.
	std::vector<int> m_rowsDeleteFollow;
	int m_nDeleteCol = 0;
	// A deletion in the last column: the rows are put back as they were.
	bool m_bDeleteRefused = false;
};
