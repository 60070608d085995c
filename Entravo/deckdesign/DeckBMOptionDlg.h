#pragma once
// Step 30069 "수량 출력 옵션": the deck quantity options of the bill of
// materials.  29 check-mark buttons switch the quantity items on and off
// (a press on the caption shows the item's detail grid), a read-only text
// sums up every option and the detail grid edits the sub-options of the
// item picked last.  Every edit is written into the deck's CBMOption at
// once; option files (".qmf") carry the options between projects.
//
// The record's field names, as the quantity output knows the options:
//   concrete purchase, placing, formwork, spacers   m_bItem1to4[0..3]
//   rebar work (flag, slab, wall, joint, confined)  m_bRebarManufacture,
//       m_nRebarManufacture[0..2], m_nRebarManufactureConfined
//   tack coat ratio                                 m_dTackCoat
//   name post, name plate, description plate, TBM   m_nNamePostCount,
//       m_nNamePlateCount, m_nExplainPlateCount, m_nTBMCount;
//       description plate flag m_bExplainPlate
//   joint types at the start, the end               m_sExpJointTypeStt/End
//   joint rebar line 0 (rebar A), line 1 (rebar B)  m_nExpJointRebarA/B[start 0,
//       end 1], quantities m_dExpJointQtyA/B[start 0, end 1]
//   joint margin count, with sidewalk               m_nExpJointMarginCount,
//       m_nExpJointV1
//   joint cover counts                              m_nCoverCount
//   non-shrink concrete, start and end counts       m_bNonShrink, m_nNonShrinkCount[0/1]
//   notch kind                                      m_sNotchType
//   noise panels, left and right height             m_bSoundProof,
//       m_dSoundProofHeightLeft/Right
//   railing on the left and right, per kind         m_nRailingSwitch[k], m_nRailingInt[k]
//   railing wall left, right, curb; curb count      m_dNumbers[0..2], m_nIntAfterNumbers
//   shade net                                       m_bGlareScreen
//   falling-object protection, horizontal only,     m_bDroppingPrevent,
//       horizontal and vertical margin              m_nDroppingPreventDir,
//                                                   m_dDroppingPreventMargin[0/1]
//   drainage type, design TYPE 2                    m_nDrainType, m_bOverpassType2
//   river inlets, river pipe                        m_nRiverInlet, m_dRiverDrainPipe
//   inlets, outlets, connection outlets             m_nOverpass[0..2]
//   straight pipe, bends, cleanouts, top brackets,  m_dStraightPipe, m_nBend,
//       settling tanks, joints, joint inlets        m_nCleanout, m_nTopBracket,
//                                                   m_nSettlingTank, m_nType1Connect,
//                                                   m_nType1Collector
//   conduits per diameter and side                  m_nConduit100/125/150[side]
//   wing walls left start, left end, right start,   m_dWingWall[0..3]
//       right end

#include "Entravo/framework/CheckMarkButton.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <Tabwerk/XvRichEdit.h>
#include <XvGrid/GridCtrl.h>

#include <map>
#include <utility>

class CBMOption;
class CCalcData;
class CDararIzidurApp;
class CDataManage;
class CRimvoData;

class CDeckBMOptionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12110 };
	static constexpr UINT IDC_RICH_SUMMARY = 13513;
	static constexpr UINT IDC_LABEL_DETAIL = 13244;
	static constexpr UINT IDC_BUTTON_SAVE_OPTION = 14240;
	static constexpr UINT IDC_BUTTON_LOAD_OPTION = 14241;
	static constexpr UINT IDC_BUTTON_SELECT_ALL = 14330;
	static constexpr UINT IDC_BUTTON_CLEAR_ALL = 14331;
	static constexpr long kFirstItem = 1001;
	static constexpr long kLastItem = 1029;
	static constexpr int kItemCount = 29;
	static constexpr const char* kQmfFilter = "Velmo 수량 옵션파일(*.qmf)|*.qmf||";
	// Cell colours of the detail grid.
	static constexpr COLORREF kColorHeader = RGB(225, 250, 250);
	static constexpr COLORREF kColorData = RGB(230, 255, 255);
	static constexpr COLORREF kColorLocked = RGB(255, 242, 200);

	struct ItemButton
	{
		long nCode;
		UINT nID;
		const char* szCaption;
	};
	// In code order (1001 first): the button of each item.
	static const ItemButton kItemButtons[kItemCount];

	explicit CDeckBMOptionDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void SetDataSave() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override { return TRUE; }
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- item buttons and the file buttons
	// A press on an item's caption: its detail grid.
	void OnItemClicked(UINT nID);
	// The mark of an item button toggled (wParam the control id).
	LRESULT OnCheckMarkChanged(WPARAM wParam, LPARAM lParam);
	void OnSelectAll();
	void OnClearAll();
	void OnSaveOption();
	void OnLoadOption();
	void SetAllOptionCheck(int nValue);

	// ---- summary text (DeckBMOptionSummary.cpp)
	void MakeOptionSummary(CStringArray& lines);

	// ---- detail grids (DeckBMOptionGrids.cpp)
	void InitGridFrame();
	void SetGridByItem();
	void SetGridConcBuy();
	void SetGridConcPour();
	void SetGridForm();
	void SetGridSpacer();
	void SetGridRebarWork();
	void SetGridPave();
	void SetGridTackCoat();
	void SetGridWaterproof();
	void SetGridNamePost();
	void SetGridNamePlate();
	void SetGridDescPlate();
	void SetGridTBM();
	void SetGridStyrofoam();
	void SetGridExpJoint();
	void SetGridExpJointCover();
	void SetGridNonShrinkConc();
	void SetGridDeckDrain();
	void SetGridNotch();
	void SetGridGuardFence();
	void SetGridNoisePanel();
	void SetGridRailing();
	void SetGridShadeNet();
	void SetGridDropPrevent();
	void SetGridSteelQty();
	void SetGridSteelPaint();
	void SetGridDrainage();
	void SetGridWingWall();
	void SetGridShoring();
	void SetGridConduit();
	// The choices of a cell of the current item's grid; FALSE when the cell
	// offers none (it then keeps whatever list it had).
	BOOL GetCellComboList(long nRow, long nCol, CStringArray& arr);
	void SetRebarDiaComboList(CStringArray& arr);

	// ---- texts of the grid and the summary
	static CString GetApplyText(int bApply);
	static CString GetSttApplyText(int bApply);
	static CString GetEndApplyText(int bApply);
	static CString GetLeftApplyText(int bApply);
	static CString GetRightApplyText(int bApply);
	static int IsApplyText(const CString& sText);
	static int IsLeftApplyText(const CString& sText);
	static double MmToM(double d) { return d / 1000.0; }
	static double MToMm(double d) { return d * 1000.0; }

	// ---- the record behind the step
	// The flag an item's button shows; null for a code outside 1001..1029.
	static int* ItemFlag(CBMOption& opt, long nCode);
	CBMOption* Option() const;
	// Slab edge 0 left, 1 right: the calculation data sets a noise wall there
	// and the barrier of that edge is a designed profile (type 8 or less).
	BOOL IsNoisePanelEdge(long nEdge) const;
	// The deck's rebar yield strength in kgf/cm² (fy × 100).
	double GetDeckFy() const;

	CGridCtrl& GetGrid() { return m_Grid; }
	CXvRichEdit& GetSummary() { return m_richSummary; }
	CCheckMarkButton* GetItemButton(long nCode);
	long GetCurItem() const { return m_nCurItem; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;

	DECLARE_MESSAGE_MAP()

private:
	CDataManage* DataManage() const;
	CRimvoData* Deck() const;
	CDararIzidurApp* Bridge() const;
	BOOL IsTUBridge() const;
	long GetGuardWallCount() const;
	// Guard-wall type of a slab edge by the deck slab design (100 without data).
	long GuardWallType(long nEdge) const;
	// Shows a refused option file: the path and the reason.
	void ShowFileFault(const CString& sPath, const CString& sReason);

	// Builder helpers: the frame of an item, the item row, a lock and the end.
	void BeginItemGrid(long nCode, int nCols, int nRows, std::initializer_list<int> widths);
	void SetItemRow(long nCode, BOOL bCombo = TRUE);
	void LockCell(int nRow, int nCol, BOOL bColour = TRUE);
	void FinishItemGrid(long nCode);
	void SetGridFlagOnly(long nCode);
	void SetGridCount(long nCode, int nCount);
	// One value beside the item row: its title and unit over it, its text
	// by szFormat (in metres when bMetres); locked while the item is off.
	void SetGridOneValue(long nCode, const char* szTitle, const char* szFormat, double dStored, BOOL bMetres,
	                     const char* szUnit);
	// A number cell made from a stored value: its text by szFormat of the
	// value, or of the value in metres when bMetres.
	void SetNumberCell(int nRow, int nCol, const char* szFormat, double dStored, BOOL bMetres = FALSE);
	// What a number cell stores: while it still shows the text it was made
	// with (read the same way), the value it was made from, so that a value
	// the grid shows rounded is not rounded by an edit of another cell;
	// otherwise its text as a number (CellNumber; metres to millimetres when
	// bMetres).  0 for a row the grid does not have.
	double StoredNumber(int nRow, int nCol, BOOL bMetres = FALSE);
	// The saver of the current item; FALSE for the items that keep their grid.
	BOOL SaveGridOfItem();
	void SaveGridDrainage();
	void SaveGridExpJoint();
	// A number cell of the detail grid: an empty cell reads 0; a text that is
	// no number, or a negative one, reads 0 and marks the edit as refused.
	double CellNumber(int nRow, int nCol);

	CGridCtrl m_Grid;
	int m_nGridCols = 2;
	int m_nGridRows = 1;
	long m_nCurItem = 0;
	BOOL m_bBadNumber = FALSE;
	// The number cells of the layout on display and the values they show.
	struct ShownNumber
	{
		CString sText;
		double dStored = 0.0;
		BOOL bMetres = FALSE;
	};
	std::map<std::pair<int, int>, ShownNumber> m_shownNumbers;
	CCheckMarkButton m_btnItem[kItemCount];
	CXvRichEdit m_richSummary;
};
