#pragma once
// Step 30004 "지간 구성": the lengths along the bridge in one row: J1 (joint
// gap), S1 (slab to girder), G1 (girder to bearing), the spans L1 to Ln,
// G2, S2, J2 (mm).  The slab length is S1 + G1 + spans + G2 + S2, so the
// last span follows the others; J1 and J2 lie outside the slab.  TU girders
// add the restraint concrete's projections C1 and C2.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>

class CSpanLayoutDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12023 };
	// Sent to the step: make the expansion joints anew (wParam -1, lParam 0).
	static constexpr UINT WM_MAKE_EXPANSION_JOINTS = 0x0400 + 200;

	explicit CSpanLayoutDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataBx() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	void OnButtonNext() override;
	void OnButtonFixPoint();
	void OnButtonJointDefault();
	void OnButtonJointJewon();
	void OnButtonJointCheck();
	// Makes the two joint records anew from the bridge (start, end).
	void MakeExpansionJoints();

	CGridCtrl& GetGrid() { return m_Grid; }
	CGridCtrl& GetJointGrid() { return m_GridJoint; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	// A value entered in C1 or C2 (the focus left the edit, or Enter).
	void OnEditEntered();
	LRESULT OnMakeExpansionJoints(WPARAM wParam, LPARAM lParam);

	DECLARE_MESSAGE_MAP()

private:
	// Refuses a grid that leaves a span at 0 or below or an end length
	// below 0; the refused cells are reset from the model.
	BOOL CheckGrid();
	void RecomputeLastSpan();
	void LayoutJointGrid();
	// Yes: the fixed-bearing selection; FALSE when the person said no.
	BOOL AskFixPoint();
	CGridCtrl m_Grid;
	CGridCtrl m_GridJoint;
	CFlatEdit m_editC1;
	CFlatEdit m_editC2;
	CString m_strC1;
	CString m_strC2;
};
