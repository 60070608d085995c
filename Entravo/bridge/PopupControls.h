#pragma once
// Controls of the small popups' windows: the ruled lines of their reference
// tables and the pictures they show in their client area.

#include <mfcwnd/WinTypes.h>

#include <vector>

class CWnd;
struct CDlgItemTemplate;

// Template items of the kind kRuleLineKind are one pixel thick (across
// their shorter side) and drawn in the window text colour, whatever their
// size in dialog units.
inline constexpr const char* kRuleLineKind = "VelmoRuleLine";

// Makes the kind known to the templates (once per process).
void RegisterRuleLineClass();

// Shows bitmap resource nIDBitmap unscaled in the client area of pWnd with
// its top left corner at (x, y) pixels.
void ShowPopupPicture(CWnd* pWnd, UINT nIDBitmap, int x, int y);

// A row of n pictures of a popup, each nWidth pixels wide, the first at
// (x, y) pixels and each next nStep further right, a radio under each.
struct CPictureRow
{
	const UINT* pPictures;
	int n;
	int x;
	int y;
	int nStep;
	int nWidth;

	// Dialog units of the pixel column px in the popups' font.
	static constexpr int DuOfPixelX(int px) { return (px * 4 + 3) / 6; }
	// The right edge of the last picture, in dialog units.
	int RightDu() const { return DuOfPixelX(x + (n - 1) * nStep + nWidth); }
	// The template's radios: radio i (pRadios[i], szTexts[i]) under picture
	// i at nTop, nLeftOfMiddle units left of the picture's middle and nCx
	// wide; the first starts the group.
	void AddRadios(std::vector<CDlgItemTemplate>& items, const UINT* pRadios, const char* const* szTexts,
	               int nLeftOfMiddle, int nTop, int nCx) const;
	// The window widened (when narrower) to hold the pictures and nMargin
	// pixels after them, and the pictures shown.
	void Show(CWnd* pWnd, int nMargin) const;
};
