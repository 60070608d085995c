#pragma once
// What the cross-member and the vertical-stiffener position steps share as
// steps: the interval grid (see MemberPositionGrid) with its column
// gestures, the default spacing, the reference of the lengths (along each
// girder or at a distance from the alignment), the same-for-all switch and
// the plan preview with the focus interval marked.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;

class CMemberPositionDlg : public CGeneralBaseDlg
{
public:
	enum : UINT
	{
		IDC_CHECK_SAMEAPPLY = 14115
	};

	// The focus interval marked on the plan.
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;
	// An edited cell: an angle row goes to OnAngleEdited; a length row shows
	// its old interval again and goes to OnLengthEdited with the change of
	// the interval (dChange) and, unless the lengths are along a line at a
	// distance from the alignment (m_nLengthType 1), the station move it
	// made of the column's end.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	// The station at the end of column c of length row r.
	double GetStationByGrid(long nRow, long nCol) const;

	void OnCheckSameApply();
	// The interval of column c of length row r that ends at dSta.
	virtual void SetGridByStation(long nRow, long nCol, double dSta) = 0;
	// Rewrites every length row in the reference the controls now give
	// (m_nLengthType, m_dDisCenter), its members keeping their stations.
	void ConvertLengthType();
	virtual void OnAngleEdited() = 0;
	virtual void OnLengthEdited(long nRow, long nCol, double dChange, double dOld, double dMove) = 0;
	// The grid's own column insert and delete, before and after.
	virtual void OnColumnInserting(NMHDR* pNotifyStruct, LRESULT* result) = 0;
	virtual void OnColumnInserted(NMHDR* pNotifyStruct, LRESULT* result) = 0;
	virtual void OnColumnDeleting(NMHDR* pNotifyStruct, LRESULT* result) = 0;
	virtual void OnColumnDeleted(NMHDR* pNotifyStruct, LRESULT* result) = 0;

	CGridCtrl& GetGrid() { return m_Grid; }

	double m_dSpacing;
	double m_dDisCenter = 0.0;
	int m_bSameApply = 1;
	int m_nLengthType = 1;

protected:
	CMemberPositionDlg(UINT nIDD, CWnd* pParent, double dSpacing);

	CDararIzidurApp* Bridge() const;
	long QtyGirder() const;
	// The rows a change reaches: every length row with the same-section
	// flag, else the pair of row r.
	std::vector<long> AffectedLengthRows(long nRow) const;
	// The grid's own inserts and deletes reach the focus row only, or every
	// row with the same-for-all switch.
	void SetRowGestures(BOOL bThisRowOnly);
	void FollowSameApply() { SetRowGestures(!m_bSameApply); }
	// Writes the interval of column c of length row r that ends at dSta
	// (the columns before it as they stand).
	void SetIntervalEndingAt(long nRow, long nCol, double dSta);
	// The last column of length row r that ConvertLengthType rewrites.
	virtual long LastLengthColumn(long nRow) const = 0;
	// The grid's look and row titles, the angle rows nAngleRowHeight high;
	// FALSE without a bridge or a window.
	BOOL TitleLengthGrid(COLORREF bk, int nAngleRowHeight);
	// The length along the girder of length row r that moves the end of
	// column c by the station change dMove, with the sign of dMove.
	double LengthOfStationMove(long nRow, long nCol, double dMove) const;
	// The length row the same-for-all buttons copy from (that of the focus
	// girder), once the person has said yes to szQuestion, which names the
	// girder (%ld); 0 when declined.
	long AskSameAllBaseRow(const char* szQuestion);
	// The row and column a column insert or delete notification names;
	// FALSE without a notification.
	static BOOL ColumnNotified(const NMHDR* pNotifyStruct, int& nRow, int& nCol);
	// The cell an edit notification names, else the focus cell; FALSE when
	// it is a title cell.
	BOOL EditedCell(const NMHDR* pNotifyStruct, long& nRow, long& nCol) const;

	DECLARE_MESSAGE_MAP()

protected:
	CGridCtrl m_Grid;
};
