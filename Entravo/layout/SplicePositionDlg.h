#pragma once
// Step 30015 "현장이음 위치": the field splices of every girder, the
// centre-line girder first.  The grid holds, per girder, the lengths of the
// pieces between splices (whole mm, along the chosen measure), the shift of
// each splice from the middle of its stiffener panel and the
// alternating-stress flags; one row gives the kind of each splice (bolted
// splice plates or a weld) for every girder.  The automatic layout cuts
// each field segment into an odd number of equal pieces no longer than the
// design option allows and keeps a piece of 11,250 over every interior
// support.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;
class CPlateGirderApp;

class CSplicePositionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12011 };
	enum : UINT
	{
		IDC_CHECK_SAMEAPPLY = 13399,
		IDC_RADIO_LENGTH_GIRDER = 13393,
		IDC_RADIO_LENGTH_LINE = 13396,
		IDC_EDIT_DISCENTER = 13394,
		IDC_CHECK_VIEWMOVE = 13395,
		IDC_EDIT_MOVEDIST = 13389,
		IDC_BUTTON_LEFT = 13392,
		IDC_BUTTON_RIGHT = 13388,
		IDC_BUTTON_SYMMETRY = 13397,
		IDC_BUTTON_ALLGIRDER = 13398,
		IDC_BUTTON_MOVE1 = 13391,
		IDC_BUTTON_MOVE2 = 13390,
		IDC_BUTTON_ALL_BOLT = 14327,
		IDC_BUTTON_ALL_WELD = 14326,
		IDC_GROUP_LENGTH = 13272
	};
	// The field-splice detail step, asked on Next.
	static constexpr UINT kDetailIDD = 12069;
	// The piece kept over an interior support and the allowance taken off
	// the design option's longest piece (mm).
	static constexpr double kPieceOverSupport = 11250.0;
	static constexpr double kMaxLengthAllowance = 625.0;

	explicit CSplicePositionDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataBx() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override { return nTab == 0 ? "평면도" : "종단면도"; }
	void OnButtonNext() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;

	// ---- rows ----
	static int LengthRow(long g) { return 3 * (int)g + 5; }
	static int ShiftRow(long g) { return 3 * (int)g + 6; }
	static int AltRow(long g) { return 3 * (int)g + 7; }
	// The girder of a row from 2 on (-1 the centre line).
	static long GirderOfRow(int nRow);

	// ---- conversions ----
	double GetStationByGrid(int nRow, int nCol) const;
	void SetGridByStation(int nRow, int nCol, double dSta);
	// The middle of the stiffener panel of the station (nStep panels on).
	double PanelMid(long g, double dSta, long nStep = 0) const;
	// The row's last column with a length (0 when none).
	int GetLastFilledCol(int nRow) const;

	// ---- operations ----
	void SetGridTitle();
	void MoveSpliceByStep(long nDir);
	void MoveSpliceByDistance(double dDist);
	// The splice at column nCol of length row nRow moved to dSta: the piece
	// after it keeps its end and the shift row takes the splice's panel middle.
	void MoveSpliceTo(int nRow, int nCol, double dSta);
	// +1 at or beyond 3/7, 1/2 or 4/7 of the station's span, else -1.
	long GetMoveDirection(long g, double dSta) const;
	void MakeSymmetry(long g);
	void CopyToAllGirders();
	void ConvertLengthType(long nOldType, double dOldDis);
	void SetAllKind(BOOL bBolt);
	void OnColumnInserted(int nRow, int nCol);
	void OnColumnDeleting(int nRow, int nCol);
	// One row's cells from nCol move one column right (a new empty cell at
	// nCol) or left (the cell at nCol removed).
	void MoveRowCells(int nRow, int nCol, BOOL bInsert);

	CGridCtrl& GetGrid() { return m_Grid; }

	int m_bSameApply = 1;
	int m_nLengthType = 1;
	double m_dDisCenter = 0.0;
	int m_bViewMove = 0;
	double m_dMoveDist = 0.0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	// The step's options as the bridge keeps them.
	void ReadBridgeOptions(const CDararIzidurApp& bridge);
	CDararIzidurApp* Bridge() const;
	CPlateGirderApp* Girder(long g) const;
	long QtyGirder() const;
	// The length rows an edit or move reaches: the row's own, or every
	// girder's with the same-application flag.
	std::vector<int> AffectedLengthRows(int nRow) const;
	// The length rows a column insert or delete at row nRow reaches: those
	// the same-for-all switch reaches, else the row itself when it is a
	// length row.
	std::vector<int> GestureRows(int nRow) const;
	double SumLengths(int nRow, int nCol) const;
	void Redraw() { DrawInputDavaroView(FALSE); }
	void ReadDialog();

	void OnCheckSameApply();
	void OnRadioLengthType();
	void OnCheckViewMove();
	void OnButtonLeft() { MoveSpliceByStep(-1); }
	void OnButtonRight() { MoveSpliceByStep(1); }
	void OnButtonSymmetry();
	void OnButtonAllGirder() { CopyToAllGirders(); }
	void OnButtonMove1();
	void OnButtonMove2();
	void OnButtonAllBolt() { SetAllKind(TRUE); }
	void OnButtonAllWeld() { SetAllKind(FALSE); }
	void OnGridColumnInserted(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridColumnDeleting(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridColumnDeleted(NMHDR* pNotifyStruct, LRESULT* result);
	void OnGridCellsDropped(NMHDR* pNotifyStruct, LRESULT* result);

	CGridCtrl m_Grid;
};
