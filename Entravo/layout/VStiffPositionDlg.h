#pragma once
// Step 30011 "수직보강재 위치": the intermediate vertical stiffeners of every
// girder, the centre line included, between the cross members of step
// 30010.  Girder g owns the length row 2g + 3 and the angle row 2g + 4;
// each column is an interval from the start support that ends at a
// stiffener or at a cross member.  Cross-member columns (the one closing a
// panel between two cross members, and the row's last) are fixed; only the
// stiffener intervals take edits.  The grid text is kept in the bridge's
// vertical-stiffener position table; the step makes the stiffener Bx and
// their member sets, and switches the global "stiffeners installed" option.

#include "Entravo/layout/MemberPositionDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateGirderApp;

class CVStiffPositionDlg : public CMemberPositionDlg
{
public:
	enum { IDD = 12015 };
	enum : UINT
	{
		IDC_EDIT_SPACING = 13985,
		IDC_STATIC_SPACING = 13184,
		IDC_STATIC_SPACING_UNIT = 13180,
		IDC_EDIT_DISCENTER = 13056,
		IDC_STATIC_DIS_UNIT = 13181,
		IDC_RADIO_LENGTH_GIRDER = 13055,
		IDC_RADIO_LENGTH_LINE = 13057,
		IDC_STATIC_LENGTH = 13272,
		IDC_CHECK_ANGLE = 13054,
		IDC_CHECK_NOVSTIFF = 14131,
		IDC_BUTTON_LAYOUT = 13052,
		IDC_BUTTON_LAYOUT_EQUAL = 13051,
		IDC_BUTTON_SYMMETRY = 13058,
		IDC_BUTTON_SAMEALL = 13059
	};

	explicit CVStiffPositionDlg(CWnd* pParent = nullptr);

	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void SetDataBx() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnButtonRecommend() override;
	void OnAngleEdited() override;
	void OnLengthEdited(long nRow, long nCol, double dChange, double dOld, double dMove) override;

	void SetGridTitle();
	void SaveGridToTable();
	void SetGridByStation(long nRow, long nCol, double dSta) override;
	long GetVStiffColumnCount() const;
	void LayoutBySpacing(BOOL bEqual);
	void BuildPanelTable();
	void MarkCrossBeamColumns();
	void RecolourGrid();
	BOOL IsCrossBeamColumn(long nRow, long nCol) const;
	long GetMatchColumn(long nBaseRow, long nCol, long nRow) const;
	void ApplyVStiffLengthChange(long nRow, long nCol, double dChange, double dOld);
	void MakeSymmetric(long nG);

	void OnButtonLayout();
	void OnButtonLayoutEqual();
	void OnButtonSymmetry();
	void OnButtonSameAll();
	void OnCheckNoVStiff();
	void OnCheckAngle();
	void OnRadioLength();
	void OnColumnInserting(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnColumnInserted(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnColumnDeleting(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnColumnDeleted(NMHDR* pNotifyStruct, LRESULT* result) override;

	int m_bAngleInput = 0;
	int m_bNoVStiff = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	// A spacing of the edit below 0, or above 0 and under 200 mm: message,
	// the bridge's spacing back; TRUE when it was refused.
	BOOL RefuseBadSpacing();
	// The last column of a row that holds text (0 for none).
	long GetLastCol(long nRow) const;
	long LastLengthColumn(long nRow) const override { return GetLastCol(nRow); }
	void ClearRowFrom(long nRow, long nCol);
	void EnableSpacing(BOOL bEnable);

	// Per girder (index g + 1) and grid column (index c - 1): the cross
	// member that opens the panel holding the column.
	std::vector<std::vector<CPlateBasicIndex*>> m_Panel;

	// The row whose cross-member column was asked to go, as it stood: the
	// grid takes the cell out on its own, and the row is put back after.
	struct CKeptCell
	{
		CString sText;
		UINT nState = 0;
		COLORREF crBk = 0;
	};
	long m_nKeptRow = 0;
	std::vector<CKeptCell> m_KeptRow;
};
