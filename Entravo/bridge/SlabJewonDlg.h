#pragma once
// Step 30017 "슬래브 제원": the transverse layout of the deck (numbered
// segments with a length, level, wall type and variable flag; the barrier
// and median records follow from it), the slab section dimensions (A, T,
// H, 1 : X, T1, T2, W1, W), the road-centre level switch and the
// transverse-prestressing switch with its tendon popup.  The preview shows
// the deck section at a chosen Bx.

#include "Entravo/framework/CheckMarkButton.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;
class CPlateBasicIndex;

class CSlabJewonDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12009 };
	static constexpr UINT IDC_BUTTON_TENDON = 14193;
	static constexpr UINT IDC_BUTTON_UPPER_STRUCT = 14198;
	static constexpr UINT IDC_COMBO_BX = 14048;
	static constexpr UINT IDC_CHECK_LEVEL = 13706;

	explicit CSlabJewonDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnCursorChange(long nRow, long nCol) override;
	BOOL IsFocusItem(CString szTitle) override;
	void SetFocusItem(CString szTitle) override;
	long GetTabCount() override { return 3; }
	CString GetTabTitle(long nTab) override;
	void OnPreInitDialog() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	void OnDimCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	// Whether the dimension grid holds a slab the deck can be designed with.
	BOOL DimensionsAreSound() const;
	void OnDimFocusChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnInserted(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnDeleting(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnDeleted(NMHDR* pNotifyStruct, LRESULT* result);
	void OnSelChangeBx();
	void OnCheckLevel();
	// The tendon button clicked on its caption.
	void OnButtonTendon();
	// The tendon button's mark toggled (wParam the control id).
	LRESULT OnTendonToggled(WPARAM wParam, LPARAM lParam);
	void OnButtonUpperStruct();

	// Turns the bridge's transverse prestressing to the check mark's state:
	// switching on applies the default layout, off clears it.
	void ApplyTendonSwitch();
	// The barrier and median records from the segments' wall types.
	void MakeGuardFenceList();
	// "없  음" 0; "있  음", "Level", "방호벽" 1; "중분대" 2; "보  도" 3; else 0.
	static long GetTypeValue(const CString& sText);

	// The memo of a dimension-grid cell (shown as its tip); empty when none.
	static CString GetDimCellMemo(int nRow, int nCol);

	CGridCtrl& GetGrid() { return m_Grid; }
	CGridCtrl& GetDimGrid() { return m_GridN; }
	CCheckMarkButton& GetTendonButton() { return m_btnTendon; }
	// The Bx of combo item i (the preview of tab 0).
	CPlateBasicIndex* GetComboBx(long i) const;
	long GetComboCount() const { return (long)m_arrBx.size(); }

	long m_nQtyHDan = 0;
	int m_nLevelCheck = 1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	void FillBxCombo();
	// The Bx of the preview by tab.
	CPlateBasicIndex* GetPreviewBx() const;
	CDararIzidurApp* Bridge() const;
	void ShowTendonPopup(BOOL bToggled);
	// The segments of the layout row whose length varies with the slab's
	// width.
	long CountVariableSegments() const;
	// FALSE when the segment grid holds a fixed length below 0, or when
	// its fixed lengths take more than the slab's width at the preview's
	// first cross member and more than the bridge's own fixed segments
	// did: the variable segments would go negative.
	BOOL SegmentsFitTheSlab() const;
	// An accepted edit: the bridge takes the grids, the grids show the
	// bridge again and the preview is redrawn whole.
	void StoreAndRedraw();

	CGridCtrl m_Grid;
	CGridCtrl m_GridN;
	CCheckMarkButton m_btnTendon;
	CStringArray m_arrLevel, m_arrWall, m_arrVariable;
	std::vector<CPlateBasicIndex*> m_arrBx;
	// Layout widths of the defaults (mm).
	double m_dWidthBarrierLeft = 450.0;
	double m_dWidthBarrierRight = 450.0;
	double m_dWidthMarginLeft = 1000.0;
	double m_dWidthMarginRight = 1000.0;
	double m_dWidthLane = 3500.0;
	// Set while a column deletion is refused: the grid is filled again
	// from the bridge once the column is gone.
	BOOL m_bRefuseDelete = FALSE;
};
