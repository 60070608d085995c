#pragma once
// Step 30057 "VelmoDeck 주철근 조립": the lap-splice layout of the main bars,
// one deck section (tab) at a time.  The grid is transposed: one column per
// bar segment, cycle by cycle, upper face then lower face; its cells are
// bound to the cycle records of the deck data (lengths of all but the last
// segment, diameters, presence).  Five popups choose the options that shape
// the bars; the preview draws the section with the bars of each cycle, one
// cycle below the other.
//
// The cycle record's members, as this step names them:
//   lengths upper / lower      m_dArrJointUp / m_dArrJointDn
//   diameters upper / lower    m_dArrValue1 / m_dArrValue2
//   presence upper / lower     m_dArrValue3 / m_dArrValue4

#include "Entravo/deckrebar/MainRebarOptionDlgs.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <deque>
#include <vector>

class CDoubleArray;
class CRimvoData;
struct _REBAR_CYCLE;

class CDeckMainRebarDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12122 };
	enum : UINT
	{
		IDC_TAB = 13111,
		IDC_GROUP = 13167,
		IDC_LABEL_CYCLE = 13127,
		IDC_COMBO_CYCLE = 14031,
		IDC_CHECK_GIRDER = 14091,
		IDC_CHECK_LOWSIDE = 14135,
		IDC_TEXT_SHAPE = 13258,
		IDC_TEXT_CYCLE = 13259,
		IDC_TEXT_LOWERCEN = 13256,
		IDC_TEXT_SETTLE = 13213,
		IDC_TEXT_CANTHUNCH = 13302,
		IDC_BUTTON_SHAPE = 14255,
		IDC_BUTTON_CYCLE = 14256,
		IDC_BUTTON_LOWERCEN = 14257,
		IDC_BUTTON_SETTLE = 14201,
		IDC_BUTTON_CANTHUNCH = 14286,
		IDC_BUTTON_REVERSE = 14249
	};
	static constexpr const char* kQuestion = "주철근의 Cycle 및 형태를 재계산합니다.\n 계속 하시겠습니까 ?";
	// A face has at most this many segments: the item texts carry single digits.
	static constexpr int kMaxSegments = 9;

	explicit CDeckMainRebarDlg(CWnd* pParent = nullptr);

	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	void SetFocusItem(CString szItem) override;
	void OnPreInitDialog() override;
	void OnButtonApply() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- the rules on one face of a cycle (lengths, diameters, presence) ----
	struct Face
	{
		CDoubleArray* pJoint;
		CDoubleArray* pDia;
		CDoubleArray* pExist;
	};
	static Face GetFace(_REBAR_CYCLE& cycle, BOOL bUpper);
	// Splits segment s into two halves of the same diameter, both present;
	// FALSE (nothing changed) for the remainder or a face already at the limit.
	static BOOL InsertSegment(Face f, long s);
	// Removes segment s and gives its length to a neighbour (the previous one
	// for the last stored length, else the next); FALSE for the remainder.
	static BOOL DeleteSegment(Face f, long s);
	// Turns the order of the segment lengths round on a face of dTotal; FALSE
	// when the stored lengths leave no remainder or hold a length of 0.
	static BOOL ReverseLengths(Face f, double dTotal);

	// ---- open for the tests ----
	// Section of the selected tab: 0 end (or end and general), 1 general,
	// 2 skew start, 3 skew end, 4 support, -1 any other title.
	long GetCurSection() const;
	static long GetSectionByTitle(const CString& szTitle);
	void InitTabCtrl();
	void SetComboCycle();
	void SetMainRebarOptionDefault();
	void SetGridData();
	// Width of the section's faces across the slab: the slab width less the
	// side covers (the joints of skew zones are kept across as well).
	double GetTotalLength(long nSection) const;
	void ReverseJointPos();
	void OnButtonShape();
	void OnButtonCycle();
	void OnButtonLowerCen();
	void OnButtonSettle();
	void OnButtonCantHunch();
	void OnCheckGirder();
	void OnCheckLowSide();
	void OnSelchangeCombo();
	// The grid's column gestures: inserted at nCol, about to be deleted, deleted.
	void OnColumnInserted(int nCol);
	void OnColumnDeleting(int nCol);
	void OnColumnDeleted();
	// The grid column of an item text "U2-1" (0 when none).
	long FindColumnByItem(const CString& szItem) const;
	LRESULT OnTabChanged(WPARAM, LPARAM);
	LRESULT OnTabChanging(WPARAM, LPARAM);

	CGridCtrlMng& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	CComboBox& GetComboCycle() { return m_comboCycle; }
	CMainRebarShapeDlg& GetShapeDlg() { return m_dlgShape; }
	CLowerMainRebarCenDlg& GetLowerCenDlg() { return m_dlgLowerCen; }
	CMainRebarSettleDlg& GetSettleDlg() { return m_dlgSettle; }
	CMainRebarCycleDlg& GetCycleDlg() { return m_dlgCycle; }
	CCantileverHunchSepDlg& GetCantHunchDlg() { return m_dlgCantHunch; }
	const CString& GetOptionText(UINT nID) const;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

	void OnNotifyInserted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDeleting(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDeleted(NMHDR* pNotify, LRESULT* pResult);
	using CGeneralBaseDlg::OnCellChangedData;

private:
	CRimvoData* Deck() const;
	long GetSpanCount() const;
	// After a column gesture: the grid refilled from the model and, when the
	// segment edit was made, the section's main rebars rebuilt and redrawn.
	void RefillAfterSegmentEdit(BOOL bDone, long nSection);
	// The sections the whole-deck rebuilds walk: 0 to 3, and 4 with more than one span.
	std::vector<long> AllSections() const;
	// Runs a popup, asks the question and rebuilds; FALSE when nothing was rebuilt.
	BOOL RunOptionPopup(CMainRebarOptionDlg& dlg);
	void RebuildAfterOption(BOOL bOptions, BOOL bAllSections, long nMode, BOOL bCycleList);
	// One option button: its popup, and on OK (and yes to the question) the
	// rebuild it asks for.
	void OnOptionButton(CMainRebarOptionDlg& dlg, BOOL bOptions, BOOL bAllSections, long nMode, BOOL bCycleList);
	void MakeCycle(long nSection, int nGenerator);
	// Cycle, face and segment of a grid column (from its rows 0 to 2).
	BOOL ReadColumn(int nCol, long& nCycle, BOOL& bUpper, long& nSegment) const;
	void ShowOptionTexts();
	BOOL IsCenterTab() const;
	void SetOptionTextsVisible();
	// Refuses a length edit that is not above 0 or leaves no remainder.
	BOOL CheckLengthEdit(int nRow, int nCol);

	CXTTabCtrl m_ctlTab;
	CGridCtrlMng m_Grid;
	CComboBox m_comboCycle;
	int m_bShowGirder = 0;
	int m_bLowSide = 0;
	CString m_szShape, m_szLowerCen, m_szSettle, m_szCycle, m_szCantHunch;
	// The column of a pending deletion.
	long m_nDelCycle = -1;
	BOOL m_bDelUpper = TRUE;
	long m_nDelSegment = -1;
	// Presence flags are doubles in the record; the grid's on/off cells are
	// bound to these mirrors, copied back in SetDataSave.
	struct ExistCell
	{
		double* pValue;
		BOOL bOn;
	};
	std::deque<ExistCell> m_arrExist;

	CMainRebarShapeDlg m_dlgShape;
	CLowerMainRebarCenDlg m_dlgLowerCen;
	CMainRebarSettleDlg m_dlgSettle;
	CMainRebarCycleDlg m_dlgCycle;
	CCantileverHunchSepDlg m_dlgCantHunch;
};
