#include "common/ui/PlaceWindow.h"

WindowPoint PlaceWindow(const WindowRect& rcWindow, UINT nPosition, const WindowRect* pReference, int nMode,
                        const WindowRect& rcScreen)
{
	const WindowRect ref = (pReference == nullptr || nMode == 1) ? rcScreen : *pReference;
	const int w = rcWindow.Width();
	const int h = rcWindow.Height();
	if (nPosition > kPlaceBottomRight)
		nPosition = kPlaceCenter;

	int x = 0;
	switch (nPosition % 3)
	{
	case 0: x = ref.left; break;
	case 1: x = ref.left + (ref.right - ref.left - w) / 2; break;
	default: x = ref.right - w; break;
	}
	int y = 0;
	switch (nPosition / 3)
	{
	case 0: y = ref.top; break;
	case 1: y = ref.top + (ref.bottom - ref.top - h) / 2; break;
	default: y = ref.bottom - h; break;
	}
	return WindowPoint{ x < 0 ? 0 : x, y < 0 ? 0 : y };
}
