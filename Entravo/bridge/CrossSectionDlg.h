#pragma once
// Step 30003 "횡단구성 및 거더높이": the number of girders, the transverse
// position of every girder and of both slab edges (mm from the alignment,
// left negative), each girder's alignment line, and every girder's height
// at every support.

#include "Entravo/framework/GeneralBaseDlg.h"

#include "Entravo/bridge/SectionRangeDlg.h"

#include <XvGrid/GridCtrl.h>

#include <vector>

class CDararIzidurApp;

class CCrossSectionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12024 };
	static constexpr int kMaxGirders = 20;

	explicit CCrossSectionDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	// The points where each girder's plan element or profile grade changes.
	void SetDataBx() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void SetFocusItem(CString szTitle) override;
	BOOL IsFocusItem(CString szTitle) override;
	void OnButtonRecommend() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnCellChangedGridN(NMHDR* pNotifyStruct, LRESULT* result) override;

	void OnSelChangeGirderCount();
	void OnButtonOffsetFromL1();
	void OnButtonMoveAll();
	void OnButtonSameAllGirders();
	void OnButtonAutoHeight();
	void OnButtonBindConc();
	long GetTabCount() override;
	CString GetTabTitle(long nTab) override { return nTab == 0 ? "입력" : "그래프 표기"; }
	void OnHeightCellChanged(NMHDR* pNotifyStruct, LRESULT* result);

	// Whether the slab's left edge, the girders and the right edge (in this
	// order) follow each other from left to right: the edges may stand at
	// the outer girders, no two girders at one place.
	static BOOL IsOrderedLeftToRight(const std::vector<double>& positions);

	// "A1", "P1" ... "A2": the support names by the end supports' kinds.
	static void MakeJijumNames(CDararIzidurApp* pBridge);

	CGridCtrl& GetGrid() { return m_Grid; }
	CGridCtrl& GetGridN() { return m_GridN; }
	CGridCtrl& GetHeightGrid() { return m_GridN; }
	int m_nGirderCombo = 4;
	double m_dMoveDis = 0.0;
	int m_bAllJijum = 1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void LayoutGrids();
	// Whether the flange steel is one of the two TMC grades (and which).
	BOOL IsTMC(long nMember) const;
	BOOL IsSM520Upper() const;
	BOOL IsSpanStepVisited() const;
	// Refuses a cross section whose slab edges and girders do not follow
	// each other from left to right (the slab edges may stand at the outer
	// girders, no two girders at one place): the grid shows the bridge's row
	// again.
	BOOL CheckPositions();
	// Refuses girder heights of 0 or less; those cells show the bridge's
	// heights again and the others of the same edit stay.
	BOOL CheckHeights();
	long m_nCurGirder = 0;
	long m_nCurJijum = 0;
	CGridCtrl m_Grid;
	CGridCtrl m_GridN;
	CSectionRangeDlg m_dlgRange;
};
