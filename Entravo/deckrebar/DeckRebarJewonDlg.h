#pragma once
// Step 30068 "VelmoDeck 철근제원": the deck's rebar schedule, one grid row per
// bar record, grouped by kind on tabs.  The records live in the deck data's
// lists (deck bars of kinds 0 to 3, barrier bars, and on TU bridges the
// confining-concrete bars of the TU deck data); the step edits them in place,
// locks them against regeneration, adds and deletes records, sets the add-on
// rates and shows the total weight.  Every edit is written into the model at
// once; the preview (DeckRebarJewonPreview.cpp) draws the bars of the tab
// and the shape of the focused record.
//
// Grid columns and the record fields they show (the landed CRebar names):
//   0 "잠금" m_bLock, 1 "주철근" m_bMainRebar (check boxes), 2 "구분"
//   m_sDescription, 3 "기호" m_sMark, 4 "Fy" m_dFy, 5 "직경" m_dDia,
//   6..10 "A".."E" m_dLengthA..m_dLengthE, 11 "R" m_dRadius, 12, 13 "X1",
//   "X2", 14 "이음" m_dLengthJoint, 15 "이음수" m_nJoint, 16 "상세"
//   m_nTypeRebar (the shape detail), 17 "개수" m_nEa (m_dEa on the barrier
//   tab), 18 "할증" m_dRateAdd, 19..22 "a".."d" m_dLengthMinA..D.
//   The kind is m_nGroup.

#include "Entravo/bridge/RebarDetailSelDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <vector>

class CAddRate;
class CDavaro;
class CDararIzidurApp;
class CRebar;
class CRimvoData;
class CRimvoDataTU;

class CDeckRebarJewonDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12112 };
	enum : UINT
	{
		IDC_STATIC_WEIGHT = 13340,
		IDC_TAB = 13111,
		IDC_BUTTON_ADD_REBAR = 14376,
		IDC_BUTTON_DELETE_REBAR = 13522,
		IDC_BUTTON_ADD_RATE = 13549,
		IDC_STATIC_ADD_RATE_BASE = 13225,
		IDC_COMBO_ADD_RATE_BASE = 14082,
		IDC_SLIDER = 13403,
		IDC_STATIC_SCALE = 13310
	};
	// The record kinds, as m_nGroup holds them.
	enum Kind : long
	{
		kKindMain = 0,
		kKindBeryuk = 1,
		kKindEtc = 2,
		kKindBogang = 3,
		kKindGuard = 4,
		kKindBindConc = 5
	};
	enum Column : int
	{
		kColLock = 0,
		kColMain = 1,
		kColDescription = 2,
		kColMark = 3,
		kColFy = 4,
		kColDia = 5,
		kColA = 6,
		kColR = 11,
		kColJoint = 15,
		kColDetail = 16,
		kColEa = 17,
		kColRate = 18,
		kColSubA = 19,
		kCols = 23
	};
	static constexpr const char* kTabMain = "주철근";
	static constexpr const char* kTabBeryuk = "배력철근";
	static constexpr const char* kTabEtc = "기타철근";
	static constexpr const char* kTabBogang = "보강철근";
	static constexpr const char* kTabGuard = "방호벽철근";
	static constexpr const char* kTabBindConc = "구속콘크리트철근";
	// Vertical scale setting of the distribution-bar preview at start.
	static constexpr double kScaleBeryukDefault = 3.0;
	static constexpr int kSliderMax = 20;
	static constexpr COLORREF kColorOddRow = RGB(129, 203, 216);
	static constexpr COLORREF kColorEvenRow = RGB(225, 250, 250);

	explicit CDeckRebarJewonDlg(CWnd* pParent = nullptr);

	// ---- step operations ----------------------------------------------------------------
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override { return TRUE; }
	void OnPreInitDialog() override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnCellChangedData(NMHDR* pNotify, LRESULT* pResult) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- the step's own work (open for the tests) -------------------------------------------
	void SetGridTitle();
	void SetGridRebar(CRebar* pRebar, long nRow);
	// The records of the current tab in list order, not owned.
	std::vector<CRebar*> GetRebarList() const;
	CString GetCurTabTitle() const;
	long GetCurTabKind() const;
	void SetTotalWeightText();
	const CString& GetTotalWeightText() const { return m_sTotalWeight; }

	void OnButtonAddRebar();
	void OnButtonDeleteRebar();
	void OnButtonAddRate();
	void OnSelchangeAddRateBase();
	void OnCellChangedRow(NMHDR* pNotify, LRESULT* pResult);
	void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam);
	LRESULT OnSelchangingTab(WPARAM wParam, LPARAM lParam);

	// The add-rate popup runs through this hook when set (the tests answer
	// it); it gets the copy of the rates and returns the popup's answer.
	using AddRatePopup = int (*)(CAddRate& rate, void* pContext);
	void SetAddRatePopupHook(AddRatePopup fn, void* pContext)
	{
		m_fnAddRatePopup = fn;
		m_pAddRatePopupContext = pContext;
	}

	// ---- text rules of the preview (on the focused row's description) -------------------
	// The cycle index: the whole number right before "Cycle", minus 1; 0
	// without "Cycle" or a number there.
	static long GetCycleFromDescription(const CString& szDesc);
	// The main-bar section: "단부" 0, "일반부" 1, "시점사보강" 2, "종점사보강" 3
	// (tested in that order); -1 for "사각주철근" without them (nothing
	// drawn), else 0.
	static long GetSectionFromDescription(const CString& szDesc);
	// The distribution-bar side: "L" 1, else "R" 2, else 0.
	static long GetSideFromDescription(const CString& szDesc);
	// The barrier index: the number after "방호벽", minus 1; -1 without one.
	static long GetGuardFenceFromDescription(const CString& szDesc);
	// The TU girder index: the number after the last "-" of the mark, minus
	// 1, at least 0.
	static long GetGirderFromMark(const CString& szMark);

	CGridCtrl& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	CSliderCtrl& GetSlider() { return m_ctlSlider; }
	CComboBox& GetComboAddRateBase() { return m_comboAddRateBase; }
	const CString& GetScaleText() const { return m_sScale; }
	double m_dScaleBeryuk = kScaleBeryukDefault;
	// The factor the last distribution-bar preview was scaled by along the
	// bridge (m_dScaleBeryuk / 20).
	double GetLastBeryukFactor() const { return m_dLastBeryukFactor; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CRimvoData* Deck() const;
	CRimvoDataTU* DeckTU() const;
	CDararIzidurApp* Bridge() const;
	BOOL IsTUBridge() const;
	void ShowSlider();
	// Reads grid row nRow into pRebar (the kind from the tab).
	void ReadRow(long nRow, CRebar* pRebar) const;
	// The refusal text for the cell's text, empty when the text is taken.
	CString CheckCellText(long nRow, long nCol) const;
	// The rates of the deck list's records anew from the rate table.
	void RecalcAddRates();
	// The first record of the tab with that mark.
	CRebar* FindRebarOfTab(const CString& szMark) const;

	// ---- preview (DeckRebarJewonPreview.cpp) -------------------------------------------
	CString GetFocusText(long nCol) const;
	void DrawPreviewMainRebar(CDavaro* pDom);
	void DrawPreviewBeryukRebar(CDavaro* pDom);
	void DrawPreviewEtcRebar(CDavaro* pDom);
	void DrawPreviewBogangRebar(CDavaro* pDom);
	void DrawPreviewGuardFenceRebar(CDavaro* pDom);
	void DrawPreviewBindConcRebar(CDavaro* pDom);
	void DrawPreviewRebarDetail(CDavaro* pDom);

	CGridCtrl m_Grid;
	CXTTabCtrl m_ctlTab;
	CSliderCtrl m_ctlSlider;
	CComboBox m_comboAddRateBase;
	CRebarDetailSelDlg m_dlgRebarDetail;
	CString m_sScale;
	CString m_sTotalWeight;
	double m_dLastBeryukFactor = 0.0;
	AddRatePopup m_fnAddRatePopup = nullptr;
	void* m_pAddRatePopupContext = nullptr;
};
