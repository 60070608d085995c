#pragma once
// Step 30010 "가로보 및 수직브레이싱 위치": the cross members (cross beams
// and vertical bracing) of every girder, the centre line included, as a
// row of interval lengths from the girder's start support.  Girder g owns
// the length row 2g + 3 and the (hidden) angle row 2g + 4; the column
// number is a member's identity across the girders.  The grid text is kept
// in the bridge's cross-member position table, from which the step makes
// the cross-member Bx with their member sets, the girder-end bend points
// and the variable-section points.

#include "Entravo/layout/MemberPositionDlg.h"

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/Controls.h>

#include <vector>

class CDararIzidurApp;
class CPlateGirderApp;

// What the alignment description is chosen by (the centre line between its
// first and last cross member): the first alignment point and its name,
// the next and further points, and the element letters at both ends
// ('\0' straight, 'A' clothoid, 'R' circular arc).
struct CLineTypeInput
{
	BOOL bPoint = FALSE;
	CString sName;
	double p = 0.0;
	BOOL bNext = FALSE;
	double pNext = 0.0;
	BOOL bFurther = FALSE;
	double pFurther = 0.0;
	double S = 0.0;
	double E = 0.0;
	char e1 = '\0';
	char e2 = '\0';
};

class CCrossBeamPositionDlg : public CMemberPositionDlg
{
public:
	enum { IDD = 12016 };
	enum : UINT
	{
		IDC_EDIT_SPACING = 13985,
		IDC_RADIO_METHOD_CENTER = 13605,
		IDC_RADIO_METHOD_PIER = 13604,
		IDC_RADIO_METHOD_ANGLE = 13603,
		IDC_RADIO_METHOD_LINE = 13602,
		IDC_STATIC_METHOD = 13272,
		IDC_RADIO_LENGTH_GIRDER = 14024,
		IDC_RADIO_LENGTH_LINE = 14026,
		IDC_EDIT_DISCENTER = 14025,
		IDC_STATIC_LENGTH = 13270,
		IDC_BUTTON_SAMEALL = 14274,
		IDC_BUTTON_SYMMETRY = 14250
	};
	// The grid's notifications around its own column insert and delete.
	static constexpr UINT kNotifyInserting = 1075;
	static constexpr UINT kNotifyInserted = 1125;
	static constexpr UINT kNotifyDeleting = 1078;
	static constexpr UINT kNotifyDeleted = 1127;

	explicit CCrossBeamPositionDlg(CWnd* pParent = nullptr);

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
	void ApplyLengthChange(long nRow, double dChange);
	void MakeCrossBeamBx(long nG);
	CString GetLineTypeText();
	static CString GetLineTypeText(const CLineTypeInput& in);
	// The centre line's alignment between the stations dSttSta and dEndSta:
	// the curve letters there and its first three alignment points.
	static CLineTypeInput ReadLineTypeInput(CPlateGirderApp* pCR, double dSttSta, double dEndSta);

	void OnButtonSameAll();
	void OnRadioLengthGirder();
	void OnRadioLengthLine();
	void OnColumnInserting(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnColumnInserted(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnColumnDeleting(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnColumnDeleted(NMHDR* pNotifyStruct, LRESULT* result) override;

	int m_nMethod = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	long LastLengthColumn(long nRow) const override;
	BOOL IsSectionTypeUsed() const;
	void WarnSectionTypeReset();
	// Inserts an empty cell at column c of one row only (later cells move right).
	void InsertCellInRow(int nRow, int nCol);
	void RecolourCells();
	void SetBendAndVariableBx();

	CButton m_btnSameAll;
};
