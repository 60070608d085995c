#pragma once
// Step 30030 "바닥판 설계 고려사항": everything the transverse deck
// calculation needs beyond the geometry, in four grids: the options (plain
// concrete weights, tank and trailer loads, design speed, curve radii, covers,
// live-load placement), the noise walls and railings of each cantilever,
// free added line loads, and the walkway loads with the crowd load.  The
// values live in the calculation data (stored in N, mm, N/mm²; shown in kN,
// m, kN/m²); the step computes nothing but its defaults and the walkway load
// at the cantilever's design section.  The preview draws the barrier and
// load figure of the left or right cantilever.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

class CCalcData;
class CDararIzidurApp;

class CCalcCantileverSetup : public CGeneralBaseDlg
{
public:
	enum { IDD = 12148 };
	enum : UINT
	{
		IDC_GRID_OPTION = 13770,
		IDC_GRID_WALL = 13763,
		IDC_GRID_ADDLOAD = 13786,
		IDC_GRID_WALKWAY = 13747
	};
	static constexpr COLORREF kEditBk = RGB(225, 250, 250);
	static constexpr COLORREF kDisabledBk = RGB(255, 255, 200);
	static constexpr COLORREF kButtonBk = RGB(210, 210, 210);
	static constexpr int kRowHeight = 22;

	explicit CCalcCantileverSetup(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// Whether the transverse section has a walkway on the left (TRUE) or
	// right side.
	BOOL IsExistBodo(BOOL bLeft) const;
	// 0 noise-wall cells, 1 railing cells, 2 walkway cells, 3 redraw the
	// walkway grid, 4 redraw the added-load grid.
	void SetEnableCell(int nPart);

	// ---- the grids' reactions (open for the tests) -------------------------------------
	void OnCellChangedOption(int nRow, int nCol);
	void OnCellChangedWall(int nRow, int nCol);
	void OnCellChangedWalkway(int nRow, int nCol);
	void OnCellChangedAddLoad(int nRow, int nCol);
	void OnCellButtonAddLoad(int nRow, int nCol);
	void OnSelChangedWall(int nRow, int nCol);
	void OnSelChangedWalkway(int nRow, int nCol);

	CGridCtrl& GetGridOption() { return m_GridOption; }
	CGridCtrl& GetGridWall() { return m_GridWall; }
	CGridCtrl& GetGridAddLoad() { return m_GridAddLoad; }
	CGridCtrl& GetGridWalkway() { return m_GridWalkway; }
	int GetSide() const { return m_nSide; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;
	DECLARE_MESSAGE_MAP()

	// A grid notification handed to the reaction to the notified cell's row
	// and column; the notification is answered 0.
	template <void (CCalcCantileverSetup::*Reaction)(int, int)>
	void OnNotifyCell(NMHDR* pNotify, LRESULT* pResult)
	{
		const NM_GRIDVIEW* pCell = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
		(this->*Reaction)(pCell->iRow, pCell->iColumn);
		*pResult = 0;
	}
	// The message map's handler for a reaction.
	using NotifyHandler = void (CCalcCantileverSetup::*)(NMHDR*, LRESULT*);
	template <void (CCalcCantileverSetup::*Reaction)(int, int)>
	static constexpr NotifyHandler NotifyCell()
	{
		return &CCalcCantileverSetup::OnNotifyCell<Reaction>;
	}

private:
	CDararIzidurApp* Bridge() const;

	// Layouts (CalcCantileverSetupGrids.cpp).
	void SetGridTitle();
	void SetGridTitleOption();
	void SetGridTitleWall();
	void SetGridTitleAddLoad();
	void SetGridTitleWalkway();
	// Data to cells.
	void SetDataInitOption();
	void SetDataInitWall();
	void SetDataInitAddLoad();
	void SetDataInitWalkway();
	// Cells to data.
	void SetDataSaveOption();
	void SetDataSaveWall();
	void SetDataSaveWalkway();
	void SetDataSaveAddLoad();
	// The walkway load at the cantilever's design section (N/mm²).
	double CalcWalkwayT2Dash(BOOL bLeft) const;
	void SetCellEnabled(CGridCtrl& g, int nRow, int nCol, BOOL bEnable);
	void MoveFocusAfterEdit(CGridCtrl& g, int nRow, int nCol);

	CGridCtrl m_GridOption;
	CGridCtrl m_GridWall;
	CGridCtrl m_GridAddLoad;
	CGridCtrl m_GridWalkway;
	int m_nSide = 0;
};
