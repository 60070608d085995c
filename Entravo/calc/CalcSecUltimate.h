#pragma once
// Step 30039 "극한하중에 대한 단면검토": the reinforcement of each deck portion
// of a transversely prestressed deck (left and right cantilever, the slab
// between the girders, the deck over intermediate supports, the anchorage
// zone of the tendons) in a grid.  Each edit is stored in the calculation
// data, the portion's deck calculation is run and the pane shows the portion's
// check; the anchorage tab shows the standard anchorage figure.

#include "Entravo/framework/TabStepDlg.h"

#include <Tabwerk/XvRichEdit.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CCalcData;
class CDararIzidurApp;

class CCalcSecUltimate : public CTabStepDlg
{
public:
	enum { IDD = 12128 };
	enum : UINT
	{
		IDC_TAB = 13098,
		IDC_RICHEDIT = 13510,
		IDC_STATIC_REBAR = 13224,
		IDC_GRID_REBAR = 13787
	};
	// What a tab shows.
	enum Zone
	{
		ZONE_LEFT = 0,
		ZONE_RIGHT,
		ZONE_CENTER,
		ZONE_INNER,
		ZONE_ANCHOR
	};
	static constexpr int kCols = 6;
	static constexpr const char* kNoFigure = "정착부 그림 파일이 없습니다.";

	explicit CCalcSecUltimate(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- open for the tests ------------------------------------------------------------
	void OnGridCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridSelChanged(NMHDR* pNotifyStruct, LRESULT* result);
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam) override;
	// Prepares the drop-down list of a cell as a click on it does.
	void PrepareCellList(int nRow, int nCol);
	// The zone the tab at nTab shows, and the tab of a zone (-1 without).
	Zone ZoneOfTab(int nTab) const;
	int TabOfZone(Zone z) const;
	// The zone a grid row belongs to.
	Zone ZoneOfRow(int nRow) const;
	// The first row of the anchorage block.
	int AnchorRow() const { return HasInner() ? 25 : 21; }
	BOOL HasInner() const;
	CGridCtrl& GetGrid() { return m_Grid; }
	CXvRichEdit& GetPane() { return m_Pane; }
	const CString& GetSymbol() const { return m_sSymbol; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	CDararIzidurApp* Bridge() const;
	void SetGridTitle();
	void SetGridColor();
	void RunZone(Zone z);
	void WriteZone(Zone z);
	// The size cell's text of a stored size text ("" for none).
	CString SizeCell(const CString& sSize) const;
	// The size number text and index (0 to 7) a size cell names; "" and -1
	// when it names none.
	void ReadSizeCell(int nRow, int nCol, CString& sSize, int& nIndex) const;
	// A number cell's value: FALSE when it is no number, below 0, or 0
	// where 0 is refused (bPositive).
	BOOL ReadCell(int nRow, int nCol, double& dValue, BOOL bPositive) const;
	BOOL IsSpacingCell(int nRow, int nCol) const;

	CString m_sSymbol;
	CXvRichEdit m_Pane;
	CGridCtrl m_Grid;
};
