#pragma once
// A push button with an on/off mark at its left edge: a check mark when on,
// a cross when off.  A press on the mark (the first 20 pixels) toggles the
// state and tells the owner (WM_CHECKMARK_TOGGLED with the control id); a
// press on the caption works as an ordinary push button (BN_CLICKED).  The
// template control carries BS_OWNERDRAW; bind it with DDX_Control.

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>

// The owner's notification after the mark was toggled: wParam the control id.
constexpr UINT WM_CHECKMARK_TOGGLED = WM_APP + 10000;

class CCheckMarkButton : public CButton
{
public:
	// Bitmaps of the mark (16 x 13 pixels used).
	static constexpr UINT kBitmapCheck = 12176;
	static constexpr UINT kBitmapCross = 12177;
	// Faces by state.
	static constexpr COLORREF kFaceOn = RGB(220, 220, 220);
	static constexpr COLORREF kFaceOff = RGB(128, 128, 128);
	// Presses left of this x (client pixels) hit the mark.
	static constexpr int kMarkWidth = 20;

	CCheckMarkButton();
	~CCheckMarkButton() override;

	// Stores the state and repaints at once; notifies nobody.
	void SetCheckState(int nCheck);
	int GetCheck() const { return m_nCheck; }

	void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
	void OnLButtonDown(UINT nFlags, CPoint point) override;
	void OnLButtonUp(UINT nFlags, CPoint point) override;

	DECLARE_MESSAGE_MAP()

private:
	int m_nCheck = 0;
	int m_bCaptured = 0;
	CBitmap* m_pBitmapCheck;
	CBitmap* m_pBitmapCross;
};
