#pragma once
// Step 30061 "사각부주철근 간격": the spacing of the main bars laid parallel
// to a skewed slab end, for the position of the tab, at the slab's left
// edge, right edge and centre; rows 1 to 6 edit the actual lengths, rows 7
// to 12 the dimensions written on the drawings.  Beside them the length of
// the skew zone at each end and the merge length of the drawing
// dimensions.  Apply, Previous and Next rebuild the plan records of the
// skew-zone main bars.
//
// The deck data's members, as this step names them:
//   skew-zone ranges at the start / end       m_dSkewValue[1] / [3]
//   merge length of drawing dimensions        m_dOption4[6]
//   actual / drawing tables                   m_arrCTCMainRebarSkew / m_arrCTCMainRebarSkewDim
//     index 4 · line + position, line 0 left edge, 1 right edge, 2 centre

#include "Entravo/deckrebar/DeckSkewCTCBase.h"

#include <XvControlBar/XvControls.h>

class CDeckMainSkewRebarCTCDlg : public CDeckSkewCTCBase
{
public:
	enum { IDD = 12118 };
	enum : UINT
	{
		IDC_EDIT_MERGE = 13945,
		IDC_EDIT_RANGE_STT = 13916,
		IDC_EDIT_RANGE_END = 13915,
		IDC_BUTTON_MERGE_DIM = 14301
	};
	// Grid columns 0 to 2 are the set, the line and the row kind.
	static constexpr int kFirstSegCol = 3;

	explicit CDeckMainSkewRebarCTCDlg(CWnd* pParent = nullptr);

	void SetDataInit() override;
	void SetDataSave() override;
	std::vector<CDPointArray*> GetPosTables(CString szTitle) override;
	int GetFirstSegCol() const override { return kFirstSegCol; }

	// The table of a line (0 left, 1 right, 2 centre) of the actual or the
	// drawing set at a position title (empty: the current one); null for
	// any other title.
	CDPointArray* GetCTCArray(long nLine, BOOL bReal, CString szTitle = CString());
	void SetCTCArray(const CDPointArray& src, long nLine, BOOL bReal, CString szTitle = CString());

	// ---- open for the tests ----
	void OnEditRangeStt();
	void OnEditRangeEnd();
	void OnEditMerge();
	void OnButtonMergeDim();

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()
protected:
	void MakePlan() override;
	void CalcSkewCTC(CRimvoData& deck) override;

private:
	void SetGridTitle();
	void ShowEdits();
	// An edit's number: a text that is no number reads as 0; FALSE (a message,
	// the stored value shown again) for a value below 0.
	BOOL ReadEdit(UINT nID, double& dValue);
	void OnEditRange(UINT nID, double& dStored);
	// Takes the typed merge distance into the deck; a refused text is shown
	// again with a message when bWarn.  The deck, null without one.
	CRimvoData* TakeMergeEdit(BOOL bWarn);

	CFlatEdit m_editMerge;
	CFlatEdit m_editRangeStt;
	CFlatEdit m_editRangeEnd;
};
