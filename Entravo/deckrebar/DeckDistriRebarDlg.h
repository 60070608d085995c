#pragma once
// Step 30059 "VelmoDeck 배력철근 조립": the lap layout of the distribution
// bars, one longitudinal base line (tab) at a time.  Rows are cycles (a
// length row and a diameter row each), columns are bar segments, upper then
// lower; the lengths of a face come in groups of three whose middle segment
// takes the rest of the group, so only the first and third are typed.  An
// edit on an edge line is carried to the other base lines of the cycle.
// The cycles are generated from the zero-moment stations of the first and
// last girder's dead-load moment.  Three view tabs: the longitudinal
// section with the moment diagram of a girder, the upper and the lower
// distribution bars in plan.
//
// Deck data members (the step's names on the left):
//   m_nTypeBeryukAtTaper   m_nTypeBeryukAtDanTaper
//   m_nInstallJujangRebar  m_nOptionJujangRebar (-1: never set, defaults)
//   m_nPlaceJujangRebar    m_nTypeJujangRebarPlace
//   m_dLengthBeryukEnd[6]  m_dLengthBeryukDanbu[end][A, B, C]
// The cycle record: lengths m_dArrJointUp / Dn, diameters m_dArrValue1 / 2.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <functional>
#include <vector>

class CDataManage;
class CDRect;
class CDoubleArray;
class CRimvoData;
class CVelmoCalcStd;
struct _REBAR_CYCLE;

class CDeckDistriRebarDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12120 };
	enum : UINT
	{
		IDC_TAB = 13111,
		IDC_GROUP = 13741,
		IDC_COMBO_TAPER = 14074,
		IDC_COMBO_INSTALL = 14075,
		IDC_COMBO_PLACE = 14057,
		IDC_COMBO_CYCLE = 14031,
		IDC_EDIT_A1 = 13995,
		IDC_EDIT_B1 = 13992,
		IDC_EDIT_C1 = 13978,
		IDC_EDIT_A2 = 13994,
		IDC_EDIT_B2 = 13991,
		IDC_EDIT_C2 = 13977,
		IDC_BUTTON_JOINT_COPY = 14214,
		IDC_BUTTON_RESET_DIA = 14234,
		IDC_CHECK_SHOW_DIA = 14158,
		IDC_SLIDER_SCALE = 13002,
		IDC_LABEL_SCALE = 13218
	};
	// Base lines of the tabs and of the deck data.
	enum : long
	{
		kLineCenter = 0,
		kLineLeft = 1,
		kLineRight = 2,
		kLineCrossBeam = 5,
		kLineCount = 6
	};
	// The horizontal scale of the longitudinal drawing: slider position / 20.
	static constexpr int kScaleMin = 1;
	static constexpr int kScaleMax = 20;
	static constexpr int kScaleDefault = 3;

	explicit CDeckDistriRebarDlg(CWnd* pParent = nullptr);

	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	long GetTabCount() override { return 3; }
	CString GetTabTitle(long nTab) override;
	void OnPreInitDialog() override;
	void OnButtonApply() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// ---- the rules of a face, open for the tests ----
	// The segment that keeps its group's total when nSegment changes: segment 0 →
	// 1, the last → the one before, 3k → 3k+1, 3k+2 → 3k+1; -1 for a middle.
	static long GetPartnerSegment(long nSegment, long nCount);
	// Sets the segment and gives the difference to its partner; FALSE and
	// nothing changed when the length or the partner would fall below 0.
	static BOOL SetSegmentLength(CDoubleArray& arr, long nSegment, double dNew);
	// Sets the middle of every group of dst to the group's total of dst less
	// the two other segments copied from src (the joint positions of src).
	static void CopyJointsKeepingTotals(const CDoubleArray& src, CDoubleArray& dst);
	// The column gestures of the grid (switched off in this step, kept for
	// a grid that offers them): segment s of the face halved, its diameter
	// and presence repeated; or removed with its length given to the next
	// segment (the last one's to the one before).  FALSE, nothing changed,
	// for a segment the face does not have or the only segment.
	static BOOL SplitSegment(_REBAR_CYCLE& cycle, BOOL bUpper, long s);
	static BOOL MergeSegment(_REBAR_CYCLE& cycle, BOOL bUpper, long s);
	// The stations the cycle generation reads, three per span from the
	// dead-load moment of girder nG (frame results, selectors 1, 8 and 16):
	// the zero-moment point next to the span's start support, the one next
	// to its end support, and that end support.  The abutments stand for
	// the outer zero points.  Without frame results, or when a span between
	// piers shows no crossing, only the supports after the start, so the
	// generation takes its quarter-span rule.
	static CDoubleArray GetZeroMomentStations(CDataManage* pData, CVelmoCalcStd* pCalc, long nG);
	// The stations where a moment sampled at the Bx stations and the
	// quarter points between them crosses 0: every rise through 0, then
	// every fall, except in the first span (nSpan 0) while the moment rises
	// and in the last span while it falls.  In walking order, rises first.
	static std::vector<double> FindZeroCrossings(const std::vector<double>& bxStations,
	                                             const std::function<double(double)>& moment,
	                                             const std::function<long(double)>& spanOf, long nSpans);
	// The crossings of FindZeroCrossings arranged three per span as
	// GetZeroMomentStations gives them; supports holds every support from
	// the start one (nSpans + 1 stations).
	static std::vector<double> CollectZeroMomentStations(const std::vector<double>& bxStations,
	                                                     const std::function<double(double)>& moment,
	                                                     const std::function<long(double)>& spanOf, long nSpans,
	                                                     const std::vector<double>& supports);
	// The dead-load moment of girder nG at a station (selectors 1, 8, 16).
	static double GetDeadLoadMoment(CDataManage* pData, CVelmoCalcStd* pCalc, long nG, double dSta);
	// TRUE when the calculation holds frame results to read moments from.
	static BOOL HasFrameResults(CVelmoCalcStd* pCalc);

	// ---- open for the tests ----
	// Base line of the selected tab (-1 for another title).
	long GetCurJongBasePos() const;
	static long GetJongBasePosByTitle(const CString& szTitle);
	// Slab start and end on parallel lines and a straight alignment: the
	// right edge and the inner lines follow the left edge.
	BOOL IsSymmetricDeck() const;
	void InitTabCtrl();
	void SetComboCycle();
	void SetGridData();
	// Regenerates the cycles from the zero-moment stations of the first and
	// the last girder.
	void MakeCycleBeryuk();
	// Carries the lengths of the edited cycle from the edge lines to the others.
	void CarryToOtherLines(long nCycle);
	void OnButtonJointCopy();
	void OnButtonResetDia();
	void OnCheckShowDia();
	void OnSelchangeTaper();
	void OnSelchangeInstall();
	void OnSelchangePlace();
	void OnSelchangeCycle();
	// The slider moved: the scale, its label, the preview.
	void OnScaleChanged();
	// The end length of an edit left: stored at once (negatives refused).
	void OnKillFocusEndLength(UINT nID);
	LRESULT OnTabChanged(WPARAM, LPARAM);
	LRESULT OnTabChanging(WPARAM, LPARAM);
	// The grid chose a row: the cycle selector follows it.
	void OnGridRowChosen(int nRow);

	CGridCtrlMng& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	CComboBox& GetComboCycle() { return m_comboCycle; }
	CComboBox& GetComboPlace() { return m_comboPlace; }
	CComboBox& GetComboTaper() { return m_comboTaper; }
	CComboBox& GetComboInstall() { return m_comboInstall; }
	CSliderCtrl& GetSlider() { return m_ctlSlider; }
	int GetScaleHor() const { return m_nScaleHor; }
	const CString& GetScaleLabel() const { return m_szScale; }
	void SetShowDia(BOOL b) { m_bShowDia = b; }
	void SetScaleHor(int n);

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
	DECLARE_MESSAGE_MAP()

	void OnNotifyRowChosen(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyInserted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDeleting(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDeleted(NMHDR* pNotify, LRESULT* pResult);
	// Splits (bSplit) or merges the segment of the grid column's header in
	// every cycle of the base line, then rebuilds the grid from the model.
	void ApplyColumnGesture(const CString& szHead, BOOL bSplit);
	void OnKillFocusA1() { OnKillFocusEndLength(IDC_EDIT_A1); }
	void OnKillFocusB1() { OnKillFocusEndLength(IDC_EDIT_B1); }
	void OnKillFocusC1() { OnKillFocusEndLength(IDC_EDIT_C1); }
	void OnKillFocusA2() { OnKillFocusEndLength(IDC_EDIT_A2); }
	void OnKillFocusB2() { OnKillFocusEndLength(IDC_EDIT_B2); }
	void OnKillFocusC2() { OnKillFocusEndLength(IDC_EDIT_C2); }
	using CGeneralBaseDlg::OnCellChangedData;

private:
	CRimvoData* Deck() const;
	long GetGirderCount() const;
	long GetSpanCount() const;
	// The cycle of the grid's focused row (0 without one).
	long GetFocusCycle() const;
	// Reads the edit's text: FALSE for a text that is no number.
	BOOL ReadEditNumber(UINT nID, double& d) const;
	void ShowEndLengths();
	void EnableEndLengths();
	void UpdateScaleLabel();
	// The grid's cell read back as (face, segment, cycle); FALSE outside the lengths.
	BOOL ReadLengthCell(int nRow, int nCol, BOOL& bUpper, long& nSegment, long& nCycle) const;
	void DrawJongPreview(CDavaro* pView);
	void DrawPlanPreview(CDavaro* pView, BOOL bUpper);
	// The moment diagram of the girder under the longitudinal drawing.
	void DrawMomentDiagram(CDavaro* pView, const CDRect& rectBars);

	CXTTabCtrl m_ctlTab;
	CGridCtrlMng m_Grid;
	CComboBox m_comboCycle;
	CComboBox m_comboTaper;
	CComboBox m_comboInstall;
	CComboBox m_comboPlace;
	CSliderCtrl m_ctlSlider;
	int m_bShowDia = 0;
	int m_nScaleHor = kScaleDefault;
	CString m_szScale;
	// A1, B1, C1, A2, B2, C2 as typed.
	CString m_szEnd[6];
	// Set when the selector was just refilled: the next row choice of the
	// grid leaves it at "ALL".
	BOOL m_bKeepCycleSel = FALSE;
	BOOL m_bSettingSlider = FALSE;
	// The header of a column about to be deleted.
	CString m_szDelHead;
};
