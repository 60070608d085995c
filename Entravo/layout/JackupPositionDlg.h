#pragma once
// Step 30007 "잭업보강재 위치": up to six jack-up stiffener offsets per
// support (shared by all girders; negative before the support, 0 none) and
// the plate sizes at each support.  Every girder, the centre line included,
// gets a jack-up Bx with its stiffener per offset.  The sole plates under
// the jacks are set in CJackupSolePlateDlg.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>

class CJackupPositionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12020 };
	enum : UINT
	{
		IDC_BUTTON_SAME_ABUT = 14375,
		IDC_BUTTON_SAME_PIER = 14372,
		IDC_BUTTON_SOLEPLATE = 14265
	};
	static constexpr long kMaxJackup = 6;
	// Columns: the six offsets, then WL, TL, WR, TR, VL and VG.
	static constexpr int kColWL = 7;
	static constexpr int kCols = 13;

	explicit CJackupPositionDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataBx() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnCursorChange(long nRow, long nCol) override;
	// An edited cell: a plate without width or thickness, or a stiffener
	// off its girder, is refused and the grid shows the stored values.
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL IsCellAcceptable(int nRow, int nCol) const;
	long GetTabCount() override;
	CString GetTabTitle(long nTab) override;
	void OnButtonRecommend() override { SetDataDefault(); }

	void OnButtonSameAbut() { CopyToSameKind(TRUE); }
	void OnButtonSamePier() { CopyToSameKind(FALSE); }
	void OnButtonSolePlate();

	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	void CopyToSameKind(BOOL bAbut);
	// The copy buttons follow the kind of the support of a grid row.
	void EnableCopyButtons(int nRow);
	double HalfHeightAtSupport(long nJijum) const;
	CGridCtrl m_Grid;
};
