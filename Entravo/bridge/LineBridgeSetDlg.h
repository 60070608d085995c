#pragma once
// Step 30000 "선형파일 및 교량설정": the kind of bridge and the road
// alignment the whole bridge stands on, read from a ".lin" file or typed in
// five tables (plan IPs, profile VIPs, ground line, left and right
// superelevation) of the first alignment of the set.  Lengths are metres
// in the tables and millimetres in the model; slopes per cent in the table
// and fractions in the model.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <Xtreme/XTControls.h>
#include <XvGrid/GridCtrl.h>

class CLineInfo;

class CLineBridgeSetDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12026 };
	enum : int
	{
		TAB_PLAN = 0,
		TAB_JONG = 1,
		TAB_EARTH = 2,
		TAB_SLOP_LEFT = 3,
		TAB_SLOP_RIGHT = 4,
		TAB_COUNT = 5
	};
	// The plan table holds at most this many rows (BP, 97 IPs, EP and titles).
	static constexpr int kMaxPlanRows = 100;

	explicit CLineBridgeSetDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnPreInitDialog() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// The buttons and choices of the step (public for the tests, as the
	// person presses them).
	void OnButtonLoad();
	void OnButtonExport();
	void OnButtonAdd();
	void OnButtonDelete();
	void OnButtonSameOther();
	void OnButtonMirrorOther();
	void OnRadioFile();
	void OnRadioInput();
	void OnCheckWithPlan();
	void OnSelChangeBridgeType();
	void SelectTab(int nTab);

	CGridCtrl& GetGrid() { return m_Grid; }
	int GetCurTab() const { return m_nTab; }
	int GetInputMode() const { return m_nInputMode; }
	CString GetFilePath() const { return m_strFilePath; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	LRESULT OnTabSelChanged(WPARAM wParam, LPARAM lParam);

	DECLARE_MESSAGE_MAP()

private:
	CLineInfo* GetLine() const;
	BOOL IsDefaultAllowed() const;
	void BuildGrid();
	void ApplyTabButtons();
	void ApplyInputMode();
	void FillGrid();
	void SaveTab();
	void DrawSlopSide(CDavaro* pDom, BOOL bLeft);
	// A wide vertical mark through the ground point of the focused row, as
	// the ground line draws it; none for a row whose station lies before
	// the one of the row above it.
	void MarkFocusedGroundPoint(CDavaro* pDom);
	double ProposedStation(int nRow) const;

	CString m_strFilePath;
	CString m_strLineName;
	CString m_strStartStation;
	int m_nInputMode = 1;
	int m_bWithPlan = 0;
	double m_dJongScale = 5.0;
	int m_nTab = TAB_PLAN;
	int m_nBridgeType = 0;
	CXTTabCtrl m_ctlTab;
	CGridCtrl m_Grid;
};
