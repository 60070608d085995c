#pragma once
// Step 30060 "주철근 간격": the spacing tables of the main bars along the
// bridge, for the face of the tab ("상면", "하면") at the slab's left edge,
// centre and right edge; the upper grid edits the actual lengths, the lower
// one the dimensions written on the drawings.  The options of the automatic
// spacing (reference line, remainder, end-reinforcement ranges, merge length
// of the drawing dimensions) are edited beside them.  The preview shows the
// bars in plan (view tab "평면") or the three lines in longitudinal section.
//
// The deck data's members, as this step names them:
//   reference line (1 slab centre, 2 larger radius)   m_nTypeCTCMainRebar
//   remainder (0 both sides, 1 start, 2 end)           m_nOptionCTCMainBase
//   end-reinforcement ranges                           m_dLengthDanbuStt / End
//   merge length of drawing dimensions                 m_dOption4[6]
//   actual / drawing tables (3 · face + line)          m_arrCTCMainRebar / m_arrCTCMainRebarDim
// Lines of the tables: 0 left edge, 1 right edge, 2 centre; the longitudinal
// positions of the range query and the drawings: 0 centre, 1 left, 2 right.

#include "Entravo/deckrebar/DeckCTCStepDlg.h"

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <functional>

class CDPointArray;
class CRimvoData;

class CDeckMainRebarCTCDlg : public CDeckCTCStepDlg
{
public:
	enum { IDD = 12119 };
	enum : UINT
	{
		IDC_GRID_DIM = 13744,
		IDC_LABEL_BASE = 13255,
		IDC_COMBO_BASE = 14056,
		IDC_COMBO_REMAIN = 14049,
		IDC_EDIT_RANGE_STT = 13899,
		IDC_EDIT_RANGE_END = 13900,
		IDC_EDIT_MERGE = 13945,
		IDC_BUTTON_MERGE_DIM = 14301,
		IDC_BUTTON_COPY_FACE = 14217,
		IDC_CHECK_AUTO_CTC = 14163,
		IDC_GROUP_VIEW = 13168,
		IDC_GROUP_RANGE = 13169,
		IDC_GROUP_FACES = 13170
	};
	// The first column of segments and the summary columns after them.
	static constexpr int kFirstSegCol = 3;

	explicit CDeckMainRebarCTCDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnButtonApply() override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override { return nTab == 0 ? "평면" : "종단면"; }
	void OnPreInitDialog() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// The table of a line (0 left, 1 right, 2 centre) of the actual or the
	// drawing set; szFace empty: the face of the tab.  Null for another face.
	CDPointArray* GetCTCArray(long nLine, BOOL bReal, CString szFace = CString());
	CString GetCurTabTitle() const;
	int GetFirstSegCol() const override { return kFirstSegCol; }

	// ---- open for the tests ----
	void InsertCTCSegment(int nCol, BOOL bDim);
	void DeleteCTCSegment(int nCol, BOOL bDim);
	void CopyCTCToOtherFace();
	void OnCellChangedGrid(int nRow, BOOL bDim);
	void OnSelchangeComboBase();
	void OnSelchangeComboRemain();
	void OnEditRangeStt();
	void OnEditRangeEnd();
	void OnEditMerge();
	// An edit's number (0 or more) into the deck's field that stored
	// names; anything else is refused with a message and the edits show
	// the stored values again.
	void OnEditNumber(UINT nID, const std::function<double&(CRimvoData&)>& stored);
	void OnButtonMergeDim();

	CGridCtrlMng& GetGridDim() { return m_GridDim; }
	CComboBox& GetComboBase() { return m_comboBase; }
	CComboBox& GetComboRemain() { return m_comboRemain; }
	int m_bAutoCTC = 1;      // "CTC자동계산"

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()
	void OnNotifyInserted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDeleted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDimInserted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDimDeleted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDimData(NMHDR* pNotify, LRESULT* pResult);
	using CGeneralBaseDlg::OnCellChangedData;
	CRimvoData* Deck() const override;
	std::vector<CGridCtrlMng*> GetSpacingGrids() override { return {&m_Grid, &m_GridDim}; }
	void DrawPlanHead(CVelmoDrawPyung& pyung, CDavaro* pDom, double dStaStt, double dStaEnd) override;
	void DrawPlanBars(CDeckCTCPreview& preview, CDavaro& d, int nFace) override;

private:
	void SetGridTitle(CGridCtrlMng& g, BOOL bReal);
	// An edit's number, FALSE (the edit shown again) for a text that is no
	// number or a value below 0.
	BOOL ReadEdit(UINT nID, double& dValue);
	// The edit's number into dStored; a refused text leaves it.
	void ReadEditInto(UINT nID, double& dStored);
	void ShowEdits();
	// Refuses a count or spacing below 0 in a grid: the cell is shown again.
	BOOL CheckCellValue(CGridCtrlMng& g, int nRow, int nCol);

	CGridCtrlMng m_GridDim;
	CComboBox m_comboBase;
	CComboBox m_comboRemain;
	CFlatEdit m_editRangeStt;
	CFlatEdit m_editRangeEnd;
	CFlatEdit m_editMerge;
};
