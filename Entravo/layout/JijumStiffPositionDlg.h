#pragma once
// Step 30006 "지점보강재 위치": up to six bearing stiffeners per support
// line at signed distances from it (negative towards the girder start),
// the same on every girder, with one plate size for the outer girders and
// one for the inner girders.  Every girder, the centre line included, gets
// a support-stiffener Bx with its stiffener per distance.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

class CPlateGirderApp;

class CJijumStiffPositionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12019 };
	enum : UINT
	{
		IDC_BUTTON_SAMEALL = 50005
	};
	// At most six stiffeners per support.
	static constexpr long kMaxStiff = 6;
	// Grid columns: the count, the six distances, then width and thickness
	// of the outer and (more than two girders) the inner girders.
	static constexpr int kColCount = 1;
	static constexpr int kColFirstDist = 2;
	static constexpr int kColOuterW = 8;

	explicit CJijumStiffPositionDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataBx() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	// An edited cell: a plate without width or thickness, or a stiffener
	// off its girder, is refused and the grid shows the stored values.
	BOOL IsCellAcceptable(int nRow, int nCol) const;

	void ApplySameToAllSupports();
	double GetStiffStation(long nRow, long nCol, long nG) const;

	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	void SaveStiffSizes();
	// Whether girder nG takes the outer girders' plate size.
	BOOL IsOuterGirder(long nG) const;
	void SetCellEditable(int nRow, int nCol, BOOL bEditable);
	CGridCtrl m_Grid;
};
