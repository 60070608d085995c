#pragma once
// What the horizontal-bracing and the vertical-stiffener detail steps share:
// a position of a girder (the n-th gusset or stiffener) shown on every
// girder, one grid row per girder, with the position list above the grid,
// the whole-view box and the pick message the preview sends for a member.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CDararIzidurApp;
class CDavaro;

class CDetGirderRowsDlg : public CGeneralBaseDlg
{
public:
	// The preview's pick of a member: WPARAM its Bx.
	static constexpr UINT kMsgPick = WM_USER + 277;
	static constexpr COLORREF kEditable = RGB(225, 250, 250);
	static constexpr COLORREF kReadOnly = RGB(255, 242, 200);

	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	void OnCheckTotalView();
	// A finished cell edit: a value the step refuses shows the model's
	// values again, another is saved and the preview follows.
	void OnGridChanged(NMHDR* pNotifyStruct, LRESULT* result);
	// A click on a girder's row makes that girder the focus girder.
	void OnGridClick(NMHDR* pNotifyStruct, LRESULT* result);

	CDararIzidurApp* Bridge() const;
	// The step's drawing emptied for a new preview; null, and nothing
	// emptied, without a drawing or a bridge.
	CDavaro* ClearedDavaro() const;
	CGridCtrl& GetGrid() { return m_Grid; }

	CGridCtrl m_Grid;
	// The girder of the focus row.
	long m_nGirder = 0;
	int m_bTotalView = 0;
	CXTFlatComboBox m_cbPosition;

protected:
	// nIDPosition: the position list's control.
	CDetGirderRowsDlg(UINT nIDD, UINT nIDPosition);

	// The whole-view box, the grid and the position list.
	void DoDataExchange(CDataExchange* pDX) override;
	// The grid without its values: the heading row of szHeads (nCols
	// columns, nWidth wide, the title column nTitleWidth) and a row "G1",
	// "G2", ... per girder, editable cells on kEditable.
	void SetGirderRowGrid(const char* const* szHeads, int nCols, int nWidth, int nTitleWidth);
	// Whether the edited cell's text may be kept; a refusal tells the person why.
	virtual BOOL IsEditAccepted(NMHDR* pNotifyStruct) = 0;
	// What follows a new focus girder, before the preview is drawn again.
	virtual void OnGirderChosen() = 0;

private:
	UINT m_nIDPosition;
};
