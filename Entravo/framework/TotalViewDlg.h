#pragma once
// "전체보기": a modeless window owned by the input manager with a drawing
// of the whole bridge beside a detail step.  A double click on a member
// grows a yellow circle at the point (one pixel per tick of timer 379, up
// to 20, painted over the drawing) and then sends the current step message
// 1301 with the nearest Bx of the kind the step asked for.  Ctrl+G and
// Ctrl+keypad 7 act on the step's whole-view box as in the step; the wheel
// and the middle button anywhere in the window work the view.

#include <mfcwnd/Dialog.h>

#include <cstdint>

class CGeneralBaseStd;
class CDavaro;
class CDavaroView;

// Sent to the current step: wParam the Bx (CPlateBasicIndex*) chosen.
constexpr UINT WM_TOTALVIEW_BX = 0x0400 + 277;

class CTotalViewDlg : public CDialog
{
public:
	enum { IDD = 12029 };
	static constexpr UINT_PTR kClickTimer = 379;
	static constexpr int kClickRadius = 20;

	CTotalViewDlg();
	~CTotalViewDlg() override;

	CGeneralBaseStd* m_pStd = nullptr;
	// The kind of Bx a double click looks for (the detail step sets it).
	uint64_t m_dwBxFilter = 0;

	CDavaroView* GetView() const { return m_pView; }
	CDavaro* GetDavaro() const;
	// Empties the drawing before a detail step draws the bridge into it.
	void ClearDavaro();
	// Asks the drawing to fit the window again (before it is shown).
	void ResetExtents();
	// A double click at the client point of the view.
	void StartClick(const CPoint& pt);
	int GetClickRadius() const { return m_nRadius; }
	// Ctrl+G or Ctrl+keypad 7 in the overview: the current step's box
	// "전체보기 (Ctrl-G)" (14094) is inverted and its command sent to the
	// step.  FALSE when there is no such step or box.
	BOOL ToggleStepWholeView();

protected:
	BOOL OnInitDialog() override;
	void OnDestroy() override;
	void OnSize(UINT nType, int cx, int cy) override;
	void OnTimer(UINT_PTR nIDEvent) override;
	void OnCancel() override;

	DECLARE_MESSAGE_MAP()

private:
	void FinishClick();
	CDavaroView* m_pView = nullptr;
	CPoint m_ptClick;
	int m_nRadius = 0;
	int m_bCircleDrawn = FALSE;
};
