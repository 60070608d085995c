#pragma once
// Step 30008 "시종점부 제원": the tapered girder ends at the bridge start
// and end (A, B, C along the girder and the end height, B to C is 5 to 1),
// how the taper is cut, and the manhole with its reinforcing plate (D, E,
// G, R) and the plate's corner.  The values hold for every girder.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

class CStartEndJewonDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12018 };
	enum : UINT
	{
		IDC_CHECK_MANHOLE = 14134,
		IDC_CHECK_REINFORCE = 14102,
		IDC_LABEL_OPEN = 13329,
		IDC_RADIO_SQUARE = 13581,
		IDC_RADIO_ROUND = 13580,
		IDC_LABEL_CLOSE = 13328,
		IDC_CHECK_SAMESTTEND = 13996,
		IDC_BITMAP_SQUARE = 13239,
		IDC_BITMAP_ANGLE = 13238,
		IDC_GROUP_TAPER = 13272,
		IDC_RADIO_TAPER_SQUARE = 13577,
		IDC_RADIO_TAPER_ANGLE = 13576
	};
	// The grid's dimension columns 1 to 7.
	static constexpr int kDims = 7;

	explicit CStartEndJewonDlg(CWnd* pParent = nullptr);

	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	void OnCheckManhole();
	void OnCheckReinforce();
	void OnRadioTaper();
	void OnRadioCorner();
	void OnCheckSameSttEnd();
	// The grid's row selection (row 1 the start, any other the end).
	void OnRowChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void SelectRow(int nRow);

	CGridCtrl& GetGrid() { return m_Grid; }

	int m_nTaperType = 0;
	int m_nCornerType = 1;
	int m_bManhole = 0;
	int m_bReinforcePlate = 0;
	int m_bSameSttEnd = 1;
	int m_nSide = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	void SetEndRowState();
	void UpdateManholeControls();
	void CheckSlopeRatio(int nRow, int nCol);
	void ShowTaperBitmap(int nType);
	// The end's seven dimensions become the start's.
	void CopyStartToEnd();
	CGridCtrl m_Grid;
};
