#pragma once
// Step 30016 "단면제원 변화구간": the zones of the upper flange, the lower
// flange and the web of every girder (the centre-line girder first), each
// zone with its length, thickness, flange width and steel grade.  Each
// member has its grid in a tab; a save rebuilds that member's zone-end Bx
// and zone records for all girders.  The step also proposes the flange
// zones of TMC steels from the reference tables, checks the least plate
// thicknesses of the focused zone and warns after Apply when two flange
// plates meeting at a zone end differ too much.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>

#include <utility>
#include <vector>

class CDararIzidurApp;
class CPlateGirderApp;
class CPlateFactChain;

class CSectionChangeDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12010 };
	enum : UINT
	{
		IDC_TABWND = 13801,
		IDC_GRID_WEB = 13802,
		IDC_GRID_UPPER = 13804,
		IDC_GRID_LOWER = 13811,
		IDC_CHECK_SAMEAPPLY = 13822,
		IDC_CHECK_FIXTHICK = 13805,
		IDC_RADIO_LENGTH_GIRDER = 13812,
		IDC_RADIO_LENGTH_LINE = 13817,
		IDC_EDIT_DISCENTER = 13813,
		IDC_GROUP_LENGTH = 13363,
		IDC_CHECK_VIEWMOVE = 13815,
		IDC_CHECK_VIEWSTEEL = 13814,
		IDC_EDIT_MOVEDIST = 13808,
		IDC_TEXT_MOVEDIST = 13830,
		IDC_EDIT_FLANGEWIDTH = 13942,
		IDC_TEXT_MM = 13253,
		IDC_BUTTON_LEFT = 13806,
		IDC_BUTTON_RIGHT = 13807,
		IDC_BUTTON_MOVE1 = 13810,
		IDC_BUTTON_MOVE2 = 13809,
		IDC_BUTTON_SYMMETRY = 13820,
		IDC_BUTTON_ALLGIRDER = 13821,
		IDC_BUTTON_DEFAULT1 = 13825,
		IDC_BUTTON_DEFAULT2 = 13824,
		IDC_BUTTON_DEFAULT3 = 13823,
		IDC_BUTTON_RECOMMEND_ZONE = 13506,
		IDC_BUTTON_DEFAULT_STEEL = 14004,
		IDC_BUTTON_FLANGEWIDTH = 14275,
		IDC_BUTTON_REF_LENGTH = 14222,
		IDC_BUTTON_REF_THICK = 14221,
		IDC_BUTTON_REF_WIDTH = 14220,
		IDC_BUTTON_HIDDEN_CALC = 13819,
		IDC_BUTTON_HIDDEN_FIX = 13818,
		IDC_BUTTON_HIDDEN_USER = 13803,
		IDC_GROUP_PROPOSAL = 13275,
		IDC_BITMAP_PROPOSAL = 13221,
		IDC_TEXT_CHECK_TITLE = 13280,
		IDC_TEXT_CHECK1 = 13212,
		IDC_TEXT_CHECK2 = 13352,
		IDC_TEXT_CHECK3 = 13254,
		IDC_TEXT_CHECK4 = 13177,
		IDC_TEXT_CHECK5 = 13223
	};
	static constexpr UINT kGridID[3] = {IDC_GRID_UPPER, IDC_GRID_LOWER, IDC_GRID_WEB};
	// The web zone over an interior support reaches this far each way (mm).
	static constexpr double kWebOverSupport = 4375.0;

	explicit CSectionChangeDlg(CWnd* pParent = nullptr);
	~CSectionChangeDlg() override;

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override { return nTab != 0 ? "종단면도" : "평면도"; }
	BOOL ContinueMsg() override;
	void OnButtonApply() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- rows of grid m (0 upper flange, 1 lower flange, 2 web) ----
	static int RowsPer(long m) { return m < 2 ? 5 : 4; }
	static int LengthRow(long m, long g) { return RowsPer(m) * (int)g + RowsPer(m) + 1; }
	static int ThickRow(long m, long g) { return LengthRow(m, g) + 1; }
	static int WidthRow(long m, long g) { return m < 2 ? LengthRow(m, g) + 2 : -1; }
	static int SteelRow(long m, long g) { return LengthRow(m, g) + (m < 2 ? 3 : 2); }
	static int ShiftRow(long m, long g) { return LengthRow(m, g) + (m < 2 ? 4 : 3); }
	static long GirderOfRow(long m, int nRow) { return (nRow - 1) / RowsPer(m) - 1; }
	static uint64_t MemberFlag(long m);

	CGridCtrl& GetGrid(long m) { return m_Grid[m]; }
	CXvTabWnd& GetTabWnd() { return m_TabWnd; }
	// The grid tab in force (0 upper flange, 1 lower flange, 2 web).
	long GetGridTab() const { return m_nGridTab; }
	void SetGridTab(long n) { m_nGridTab = n; }

	// ---- conversions ----
	double GetStationByGrid(long m, int nRow, int nCol) const;
	void SetGridByStation(long m, int nRow, int nCol, double dSta);
	double PanelMid(long g, double dSta, long nStep = 0) const;
	int GetLastFilledCol(long m, int nLengthRow) const;

	// ---- model and grids ----
	void SetGridTitle(long m);
	void LoadGirderZones(long m, long g);
	// t -1 saves all three members.
	void SaveZoneGrid(long t);
	void MakeZoneBx(long m);

	// ---- layouts and edits ----
	void MakeDefaultZones(long m, long nMethod, BOOL bRecommend);
	void GetDefaultStations(long m, long g, long nMethod, std::vector<double>& list);
	long GetMoveDirection(long g, double dSta) const;
	double FindFreePanelMiddle(long g, double dSta, long nDir);
	void FillGirderZones(long m, long g, const std::vector<double>& list, BOOL bRecommend);
	void MoveZoneByStep(long nDir);
	void MoveZoneByDistance(double dDist);
	void MakeSymmetry(long m, long g);
	void CopyZonesToAllGirders(long m);
	void ConvertLengthType(long m, long nOldType, double dOldDis);
	// Reads the controls again and rewrites the lengths of the three grids,
	// written in the reference (nOldType, dOldDis), in the one they now give.
	void ReadDialogConvertingLengths(long nOldType, double dOldDis);
	void OnCellEdited(long m, int nRow, int nCol);
	void OnColumnInserted(long m, int nRow, int nCol);
	void OnColumnDeleting(long m, int nRow, int nCol);
	void OnColumnDeleted(long m, int nCol);
	// A cell of one row of a group made or removed at nCol, the later cells
	// of the row moving with it.
	void InsertGroupCell(long m, int nRow, int nCol);
	void DeleteGroupCell(long m, int nRow, int nCol);

	// ---- proposals and checks ----
	void MakeRecommendedZones();
	void ShowRefTable(int nMode);
	void ApplyDefaultSteel();
	void ApplyCommonFlangeWidth();
	void ShowFlangeCheck(CPlateFactChain* pRec, double dSharp);
	void ShowWebCheck(long g, double dSta1, double dSta2);
	// The web zone of the focus cell: the focus row's girder, from its
	// start station over its own lengths before the focus column.
	void ShowWebCheckOfFocus();
	void ShowFlangeCheckOfCell(long m, int nRow, int nCol);
	// The report of thickness jumps (empty when none, or when the check is
	// switched off); CheckThickDifference shows it.
	CString MakeThickDifferenceReport() const;
	void CheckThickDifference();
	void OnGridTabChanging(long nOld);
	void OnGridTabChanged(long nTab);
	void MarkZoneCursor(long t, int nRow = -1, int nCol = -1);

	int m_bSameApply = 1;
	int m_bFixThickWidth = 0;
	int m_nLengthType = 1;
	int m_bViewMove = 0;
	int m_bViewSteel = 1;
	CString m_sDisCenter;
	CString m_sMoveDist;
	CString m_sFlangeWidth;
	CString m_sCheck[6];

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;
	void OnDestroy() override;

	DECLARE_MESSAGE_MAP()

private:
	CDararIzidurApp* Bridge() const;
	CPlateGirderApp* Girder(long g) const;
	long QtyGirder() const;
	double SumLengths(long m, int nRow, int nCol) const;
	std::vector<long> AffectedGirders(long m, int nRow) const;
	void ReadDialog();
	void ShowValues();
	void WriteSettings();
	double DisCenter() const { return std::atof(m_sDisCenter); }
	CString DefaultGrade(long m) const;

	void OnCheckSameApply();
	void OnCheckFixThick();
	void OnCheckView();
	void OnRadioLengthType();
	void OnChangeDisCenter();
	void OnChangeMoveDist();
	void OnButtonLeft() { MoveZoneByStep(-1); }
	void OnButtonRight() { MoveZoneByStep(1); }
	void OnButtonMove1();
	void OnButtonMove2();
	void OnButtonSymmetry();
	void OnButtonAllGirder() { CopyZonesToAllGirders(m_nGridTab); }
	void OnButtonDefault1() { OnButtonDefault(1); }
	void OnButtonDefault2() { OnButtonDefault(2); }
	void OnButtonDefault3() { OnButtonDefault(3); }
	void OnButtonDefault(long nMethod);
	void OnButtonRecommendZone() { MakeRecommendedZones(); }
	void OnButtonDefaultSteel() { ApplyDefaultSteel(); }
	void OnButtonFlangeWidth() { ApplyCommonFlangeWidth(); }
	void OnButtonRefLength() { ShowRefTable(0); }
	void OnButtonRefThick() { ShowRefTable(1); }
	void OnButtonRefWidth() { ShowRefTable(2); }
	void OnGridNotify(NMHDR* pNotifyStruct, LRESULT* result);
	LRESULT OnPreTab(WPARAM wParam, LPARAM lParam);
	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);

	CXvTabWnd m_TabWnd;
	CGridCtrl m_Grid[3];
	long m_nGridTab = 0;
	long m_nLastMarkTab = -1;
	int m_nPrevCols = 0;
	// The cells of the groups whose only zone a deletion would take, by
	// row, put back once the grid has deleted: a girder keeps one zone.
	std::vector<std::pair<int, CString>> m_keptOnlyZone;
	bool m_bLoading = false;
};
