#pragma once
// Step 30023 "수평브레이싱 상세": the gusset plates joining the horizontal
// bracing members to the girders and the bolted splice of each member on
// its gusset.  A position is the n-th gusset of a girder; the grid shows
// that position on every girder, one row per girder.  Cells of a direction
// without a member are read only, W and gW stay writable on a side that has
// members; "sL" is read only while bolt lengths are computed.

#include "Entravo/detail/DetGirderRowsDlg.h"

#include <Xtreme/XTControls.h>

class CHBracingGusset;
class CPlateGirderApp;

class CDetHBracingDlg : public CDetGirderRowsDlg
{
public:
	enum { IDD = 12065 };
	enum : UINT
	{
		IDC_COMBO_POSITION = 14048,
		IDC_COMBO_BOLT_SIZE = 13738,
		IDC_BUTTON_AUTO_SPLICE = 14312,
		IDC_BUTTON_AUTO_SPLICE_ALL = 14311,
		IDC_BUTTON_SAME_ALL_GIRDER = 14366,
		IDC_BUTTON_SAME_ALL_HBRACING = 14370,
		IDC_BUTTON_DEFAULT_ALL = 14270,
		IDC_BUTTON_INPUT_DONE = 13737,
		IDC_BUTTON_BOLT_LENGTH = 14360,
		IDC_CHECK_CORNER_CUT = 14162,
		IDC_PICTURE = 13334
	};
	static constexpr int kCols = 19;

	CDetHBracingDlg();
	~CDetHBracingDlg() override;

	// ---- step operations ----------------------------------------------------------
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	void OnPreInitDialog() override;
	void OnCursorChange(long nRow, long nCol) override;
	BOOL IsFocusItem(CString szTitle) override;
	void SetFocusItem(CString szTitle) override;
	void OnButtonRecommend() override;
	void OnButtonNext() override;
	void OnButtonPrev() override;

	void SetGridTitle();
	void SetDataInitGrid();
	void SetDataSaveGusset(long nG, long nPos);
	void SetDataDefaultGusset(long nG, long nPos);
	// The gusset at the position of girder nG, or null.
	CHBracingGusset* GetGusset(long nG, long nPos) const;
	void InitPositionCombo();
	void InitBoltSizeCombo();
	void SetBoltSizeText();
	void RebuildPlates(CHBracingGusset* pGu);

	void OnButtonAutoSplice();
	void OnButtonAutoSpliceAll();
	void OnButtonSameAllGirder();
	void OnButtonSameAllHBracing();
	void OnButtonDefaultAll();
	void OnButtonBoltLength();
	void OnButtonInputDone();
	void OnSelchangeBoltSize();
	void OnSelchangePosition();
	LRESULT OnPickGusset(WPARAM wParam, LPARAM lParam);

	long m_nPos = 0;
	CString m_sBoltSize;
	CXTFlatComboBox m_cbBoltSize;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	BOOL IsEditAccepted(NMHDR* pNotifyStruct) override;
	void OnGirderChosen() override;
	void RefreshPosition();
	// Yes to "기존의 입력한 데이터가 모두 지워집니다..."
	BOOL AskOverwrite() const;
	// The shown gusset copied, once the user agrees, onto the same position
	// of every girder, or (bEveryPosition) onto every gusset of the bridge.
	void CopyShownGusset(BOOL bEveryPosition);
};
