#pragma once
// Placement of a window at one of nine positions over a reference
// rectangle, in screen pixels.  Only the arithmetic lives here; the
// windowing layer supplies the rectangles (the reference window, else the
// parent window, else the screen's work area) and moves the window.

#include <mfc/Afx.h>

struct WindowRect
{
	int left;
	int top;
	int right;
	int bottom;
	int Width() const { return right - left; }
	int Height() const { return bottom - top; }
};

struct WindowPoint
{
	int x;
	int y;
	bool operator==(const WindowPoint& o) const { return x == o.x && y == o.y; }
};

enum WindowPosition : UINT
{
	kPlaceTopLeft = 0,
	kPlaceTopCenter = 1,
	kPlaceTopRight = 2,
	kPlaceMiddleLeft = 3,
	kPlaceCenter = 4,
	kPlaceMiddleRight = 5,
	kPlaceBottomLeft = 6,
	kPlaceBottomCenter = 7,
	kPlaceBottomRight = 8,
};

// Top-left corner for the window rcWindow (only its size counts) at
// nPosition (any other value is the centre) over *pReference, or over
// rcScreen when there is no reference window or nMode is 1.  Negative
// coordinates become 0.
WindowPoint PlaceWindow(const WindowRect& rcWindow, UINT nPosition, const WindowRect* pReference, int nMode,
                        const WindowRect& rcScreen);
