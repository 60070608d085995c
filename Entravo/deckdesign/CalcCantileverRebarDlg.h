#pragma once
// Step 30038 "바닥판철근량검토": the bar spacing and sizes of the reinforced
// concrete deck, region by region (left and right cantilever, the central
// slab by the strength or the empirical method, the deck over the
// intermediate supports).  The deck slab design of the calculation manager
// checks them; the grid shows each bar group's verdict and the pane beside it
// the design text of the selected region.  The bars live in the calculation
// data; the step keeps only the bar-grade letter and its controls.
//
// Only for a deck without transverse tendons (the other design path).

#include "Entravo/framework/GeneralBaseDlg.h"

#include <Tabwerk/XvRichEdit.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <vector>

class CCalcData;
class CCalcFloor;

class CCalcCantileverRebarDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12151 };
	enum : UINT
	{
		IDC_TAB = 13098,
		IDC_RICHEDIT = 13510,
		IDC_STATIC_REBAR = 13224
	};
	static constexpr const char* kTabLeft = "좌측 캔틸레버부";
	static constexpr const char* kTabRight = "우측 캔틸레버부";
	static constexpr const char* kTabStrength = "중앙부 바닥판(강도설계법)";
	static constexpr const char* kTabEmpirical = "중앙부 바닥판(경험적설계)";
	static constexpr const char* kTabSupport = "중간지점부";

	// What a data row of the grid holds.
	enum RowData
	{
		kRowNone,
		kRowMainGen,   // main bars, general part (region record)
		kRowDistGen,   // distribution bars, general part
		kRowMainEnd,   // main bars, end part
		kRowDistEnd,   // distribution bars, end part
		kRowTopMain,   // empirical central slab: top main bars
		kRowTopDist,   // empirical central slab: top distribution bars
		kRowSupTop,    // intermediate support: top bars
		kRowSupBottom  // intermediate support: bottom bars
	};
	struct RowInfo
	{
		RowData data = kRowNone;
		long nRecord = 0;    // 0 left, 1 right, 2 central slab
		BOOL bTitle = FALSE; // region title or column title row
	};

	CCalcCantileverRebarDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;
	void OnSelChangedGridRebar(NMHDR* pNotifyStruct, LRESULT* result);
	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);

	void SetGridRebar();
	void SetGridEditable();

	// The bar size of an index (0 "13" ... 7 "35"; "" outside) and back (-1
	// for a text that is none of the eight).
	static CString GetDiaText(long nIndex);
	static long GetDiaIndex(const CString& szDia);
	// The verdict over the intermediate supports: the bar ratio at least
	// 0.0045 and more area than required.
	static BOOL IsSupportOk(double dUr, double dBarArea, double dReqAs);
	// The tab titles the bridge and the design method call for.
	std::vector<CString> GetTabTitles() const;

	// ---- state open for the tests --------------------------------------------------
	CGridCtrl& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	CXvRichEdit& GetRichEdit() { return m_richEdit; }
	const CString& GetBarMark() const { return m_strBarMark; }
	const std::vector<RowInfo>& GetRows() const { return m_rows; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CCalcFloor* CalcFloor() const;
	BOOL IsEmpirical() const;
	BOOL IsMultiSpan() const;
	CString GetCurTabTitle() const;
	long FindTab(const CString& szTitle) const;
	// The region record of the selected tab: 0 left, 1 right, else 2.
	long GetCurRegion() const;
	void RecomputeCurTab();
	void SetRegionDefault(long nRecord);
	void SetSupportDefault();
	void FillRow(int nRow);
	void SaveRow(int nRow);
	CString BarText(long nIndex) const;
	// The bare size number of a cell ("" when it is none of the eight).
	CString CellDia(int nRow, int nCol) const;

	CString m_strBarMark;
	CXTTabCtrl m_ctlTab;
	CXvRichEdit m_richEdit;
	CGridCtrl m_Grid;
	std::vector<RowInfo> m_rows;
	BOOL m_bBadSpacing = FALSE;  // a spacing cell of the last save held no length above 0
};
