#pragma once
// Step 30020 "현장이음 상세": one bolted field splice at a time, its splice
// plates and bolt layouts (upper flange, lower flange, web shear plate, web
// moment plates) in a grid of four groups of a symbol row and a value row,
// its bolt size, the recommended layouts and bolt lengths, the copies to
// like splices, the automatic design against the splice check and the
// preview of the splice in plan and elevation.  Every grid edit goes into
// the model at once.
//
// The bridge's same-type rule "상하판폭, 복부판 높이구분" is read and
// written through CDararIzidur::Get/SetSpliceTypeByWidthHeight.

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/stressout/PlateStressOut.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <functional>
#include <vector>

class CDararIzidurApp;
class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;
class CPlateSplice;
class CTStandard;

class CDetFieldJoinDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12069 };
	enum : UINT
	{
		IDC_COMBO_POSITION = 13372,
		IDC_COMBO_BOLTSIZE = 13373,
		IDC_BUTTON_BOLTLENGTH = 13375,
		IDC_BUTTON_BOLTLENGTH_ALL = 13374,
		IDC_CHECK_TYPEBYWIDTHHEIGHT = 13369,
		IDC_GROUP_SAMEAPPLY = 13280,
		IDC_BUTTON_SAME_TENSION = 13379,
		IDC_BUTTON_SAME_COMPRESSION = 13381,
		IDC_BUTTON_SAME_WEB = 13378,
		IDC_BUTTON_UPPER_TO_LOWER = 13380,
		IDC_BUTTON_SAME_TYPE = 13382,
		IDC_BUTTON_SAME_ALLGIRDER = 13377,
		IDC_BUTTON_SAME_ALLSPLICE = 13383,
		IDC_BUTTON_DESIGN_CHECK = 13368,
		IDC_BUTTON_AUTO_DESIGN = 13376,
		IDC_CHECK_ALLGIRDER = 14359,
		IDC_EDIT_ALLOWRATIO = 13660,
		IDC_BUTTON_INPUT_COMPLETE = 13371
	};
	static constexpr UINT kSelectSpliceMessage = 0x0400 + 277;
	// The rounds one splice's automatic design may take.
	static constexpr int kMaxDesignRounds = 100;

	explicit CDetFieldJoinDlg(CWnd* pParent = nullptr);

	// ---- step operations ----
	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataBx() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void SetDlgTitle() override;
	BOOL IsValid() override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	BOOL IsFocusItem(CString szTitle) override;
	void SetFocusItem(CString szTitle) override;
	void OnCursorChange(long nRow, long nCol) override;
	BOOL ContinueMsg() override;
	void OnButtonRecommend() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnButtonNext() override;
	void OnButtonPrev() override;
	void OnButtonApply() override;

	// ---- the grid ----
	void SetGridTitle();
	void SetGridData(long nG, long nSp);
	void GetGridData(long nG, long nSp);
	void SetDataInitSplice();
	void SetCellStateByType();
	void InitPositionList();
	void SetPositionFromCurrent();
	void InitBoltSizeList();
	void SetBoltSizeFromSplice(long nG, long nSp);
	// Next and Previous within the step: the position list at that entry
	// and the current splice shown in the grid and the preview.
	void ShowSpliceAt(int nListIndex);
	void MoveCurrentSplice(BOOL bForward);

	// ---- recommended layouts and bolt lengths ----
	void SetDataDefaultSplice(long nG, long nSp);
	void SetDataDefaultUpper(long nG, long nSp);
	void SetDataDefaultLower(long nG, long nSp);
	// The recommended plate of a flange splice (nFlange 0 upper, 1 lower):
	// the bolt edge distance A, the plate width W and E bolt rows across at
	// pitch F (none when bNoRowsAcross).
	struct FlangeSplicePlate
	{
		double A = 0.0, W = 0.0;
		long E = 0;
		double F = 0.0;
	};
	FlangeSplicePlate RecommendFlangePlate(CPlateBasicIndex* pBx, CPlateSplice* pSp, long nFlange,
	                                       BOOL bNoRowsAcross) const;
	void SetDataDefaultWeb(long nG, long nSp);
	// Thickens the splice plates and adds bolt rows to the recommended
	// layout of a splice until it passes the splice check under the least
	// design forces (75 % of the joined plates' strength, two friction
	// surfaces a bolt).  FALSE when the check could not run or no layout
	// within the round limit passed: the layout is then left as recommended.
	BOOL SizeDefaultSplice(long nG, long nSp);
	void SetBoltLength(long nG, CPlateSplice* pSp);
	// The edge distance of the bolts of a member kind at the splice.
	double GetEdgeDistance(CPlateSplice* pSp, long nMarkBuje) const;
	void OnButtonBoltLength();
	void OnButtonBoltLengthAll();

	// ---- copies ----
	static void CopyUpperToUpper(CPlateSplice* p, CPlateSplice* q);
	static void CopyUpperToLower(CPlateSplice* p, CPlateSplice* q);
	static void CopyLowerToUpper(CPlateSplice* p, CPlateSplice* q);
	static void CopyLowerToLower(CPlateSplice* p, CPlateSplice* q);
	static void CopyWebSplice(CPlateSplice* p, CPlateSplice* q);
	void OnButtonSameAllGirder();
	void OnButtonSameAllSplice();
	void OnButtonSameAllWeb();
	void OnButtonSameAllTension() { CopyFlangesByZone(FALSE); }
	void OnButtonSameAllCompression() { CopyFlangesByZone(TRUE); }
	void OnButtonUpperToLower();
	void OnButtonSameType();

	// ---- design ----
	// The check of one splice: text lines, girder, splice index, results.
	using SpliceCheck = std::function<void(CStringArray&, long, long, CPlateStressOut::Results&)>;
	void SetSpliceCheck(SpliceCheck fn) { m_fnCheck = std::move(fn); }
	// The check under the least design forces the recommended layouts are
	// sized on.
	void SetLeastForceCheck(SpliceCheck fn) { m_fnLeastCheck = std::move(fn); }
	// The status texts go here when set; otherwise to the steel quantity
	// library's status object of the data manager.
	void SetStatusStandard(CTStandard* p) { m_pStatus = p; }
	CTStandard* StatusStandard() const;
	// Place and id of the automatic design's progress bar in the main
	// window's message bar.
	static constexpr int kProgressLeft = 200, kProgressTop = 3, kProgressRight = 400, kProgressBottom = 18;
	static constexpr UINT kProgressId = 101;
	void OnButtonDesignCheck();
	void OnButtonAutoDesign();
	// Designs one bolted splice; FALSE when it stopped without meeting the
	// ratio (a zero allowance or the round limit).
	BOOL AutoDesignSplice(long nG, long nSp);

	// ---- preview ----
	// The preview of the current tab into a drawing; FALSE (nothing drawn)
	// without a bolted current splice.
	BOOL DrawPreview(CDavaro* pDom);
	// Marks the text of the focused grid cell in a drawing.
	void MarkFocusedText(CDavaro* pDom);
	void OnGridSelChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCheckTotalView();
	void SetFocusGridCell(int nRow, int nCol);
	// The preview text named by a grid symbol ("uB" gives "uB@uC").
	static CString GetPreviewTextOfSymbol(const CString& sSymbol);
	// The grid cell of a preview text; FALSE for another text.
	static BOOL GetCellOfPreviewText(const CString& sText, int& nRow, int& nCol);
	// The text the preview marked last.
	CString GetMarkedText() const { return m_sMarked; }

	// ---- helpers ----
	CDararIzidurApp* Bridge() const;
	CPlateGirderApp* Girder(long g) const;
	long QtyGirder() const;
	CPlateBasicIndex* SpliceBx(long nG, long nSp) const;
	CPlateSplice* Splice(long nG, long nSp) const;
	long QtyBoltedSplice(long nG) const;
	CGridCtrl& GetGrid() { return m_Grid; }
	CXTFlatComboBox& GetPositionList() { return m_cbPosition; }
	CXTFlatComboBox& GetBoltSizeList() { return m_cbBoltSize; }
	CProgressCtrl& GetProgress() { return m_ctlProgress; }

	CString m_strBolt;
	int m_bTypeByWidthHeight = 1;
	int m_bTotalView = 0;
	double m_dAllowRatio = 90.0;
	int m_bAllGirder = 0;
	long m_nGirder = 0;
	long m_nSplice = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	LRESULT OnSelectSplice(WPARAM wParam, LPARAM lParam);
	void OnSelchangePosition();
	void OnSelchangeBoltSize();
	void OnCheckTypeByWidthHeight();
	void OnButtonInputComplete();

	DECLARE_MESSAGE_MAP()

private:
	void ReadControls();
	void WriteControls();
	void CopyFlangesByZone(BOOL bCompression);
	// copy(source, target) from the current splice of every girder onto
	// its other bolted splices, then the preview drawn again.
	void CopyToOtherSplices(const std::function<void(CPlateSplice*, CPlateSplice*)>& copy);
	void SetPaneText(const CString& s);
	void MarkText(const CString& sText);

	CGridCtrl m_Grid;
	CXTFlatComboBox m_cbPosition;
	CXTFlatComboBox m_cbBoltSize;
	CProgressCtrl m_ctlProgress;
	SpliceCheck m_fnCheck;
	SpliceCheck m_fnLeastCheck;
	CTStandard* m_pStatus = nullptr;
	CString m_sMarked;
};
