#pragma once
// Value types of the window layer: points, sizes and rectangles in pixels,
// the message record handed through PreTranslateMessage, the notification
// header, window styles, key codes and system metrics.

#include <mfc/AfxTypes.h>

class QWidget;
// A window handle is the Qt widget behind a window; comparable with
// GetSafeHwnd() of any window or control.
typedef QWidget* HWND;

struct POINT
{
	LONG x;
	LONG y;
};
struct SIZE
{
	LONG cx;
	LONG cy;
};
struct RECT
{
	LONG left;
	LONG top;
	LONG right;
	LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;

class CPoint : public POINT
{
public:
	CPoint() : POINT{0, 0} {}
	CPoint(int ix, int iy) : POINT{ix, iy} {}
	bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

class CSize : public SIZE
{
public:
	CSize() : SIZE{0, 0} {}
	CSize(int w, int h) : SIZE{w, h} {}
	bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CRect : public RECT
{
public:
	CRect() : RECT{0, 0, 0, 0} {}
	CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
	CRect(const RECT& r) : RECT(r) {}
	int Width() const { return right - left; }
	int Height() const { return bottom - top; }
	CPoint TopLeft() const { return CPoint(left, top); }
	CPoint BottomRight() const { return CPoint(right, bottom); }
	CSize Size() const { return CSize(Width(), Height()); }
	void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
	void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
	void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
	void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
	BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
	BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
	operator LPRECT() { return this; }
	operator LPCRECT() const { return this; }
	bool operator==(const CRect& o) const
	{
		return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
	}
};

// A key or mouse message on its way to a control.  PreTranslateMessage may
// change it (another key code) or swallow it.
struct MSG
{
	HWND hwnd = nullptr;
	UINT message = 0;
	WPARAM wParam = 0;
	LPARAM lParam = 0;
	DWORD time = 0;
	POINT pt{0, 0};
};
typedef MSG* LPMSG;

struct NMHDR
{
	HWND hwndFrom = nullptr;
	UINT_PTR idFrom = 0;
	int code = 0;
};
typedef NMHDR* LPNMHDR;

// Window styles.
enum : DWORD
{
	WS_OVERLAPPED = 0x00000000,
	WS_POPUP = 0x80000000,
	WS_CHILD = 0x40000000,
	WS_VISIBLE = 0x10000000,
	WS_DISABLED = 0x08000000,
	WS_BORDER = 0x00800000,
	WS_DLGFRAME = 0x00400000,
	WS_CAPTION = 0x00C00000,
	WS_VSCROLL = 0x00200000,
	WS_HSCROLL = 0x00100000,
	WS_SYSMENU = 0x00080000,
	WS_THICKFRAME = 0x00040000,
	WS_GROUP = 0x00020000,
	WS_TABSTOP = 0x00010000,
	ES_MULTILINE = 0x0004,
	ES_READONLY = 0x0800,
	ES_WANTRETURN = 0x1000,
	ES_NUMBER = 0x2000,
	CBS_DROPDOWN = 0x0002,
	CBS_DROPDOWNLIST = 0x0003
};

// ShowWindow.
enum : int
{
	SW_HIDE = 0,
	SW_SHOWNORMAL = 1,
	SW_SHOW = 5,
	SW_SHOWNA = 8
};

// SetWindowPos.
enum : UINT
{
	SWP_NOSIZE = 0x0001,
	SWP_NOMOVE = 0x0002,
	SWP_NOZORDER = 0x0004,
	SWP_NOREDRAW = 0x0008,
	SWP_NOACTIVATE = 0x0010,
	SWP_SHOWWINDOW = 0x0040,
	SWP_HIDEWINDOW = 0x0080
};

// OnActivate.
enum : UINT
{
	WA_INACTIVE = 0,
	WA_ACTIVE = 1,
	WA_CLICKACTIVE = 2
};

// Key codes as the window system numbers them.
enum : UINT
{
	VK_BACK = 0x08,
	VK_TAB = 0x09,
	VK_RETURN = 0x0D,
	VK_SHIFT = 0x10,
	VK_CONTROL = 0x11,
	VK_MENU = 0x12,
	VK_ESCAPE = 0x1B,
	VK_SPACE = 0x20,
	VK_PRIOR = 0x21,
	VK_NEXT = 0x22,
	VK_END = 0x23,
	VK_HOME = 0x24,
	VK_LEFT = 0x25,
	VK_UP = 0x26,
	VK_RIGHT = 0x27,
	VK_DOWN = 0x28,
	VK_INSERT = 0x2D,
	VK_DELETE = 0x2E,
	VK_F1 = 0x70,
	VK_F2 = 0x71,
	VK_F12 = 0x7B
};

// System metrics with the fixed values of the classic look at 96 dpi.
enum : int
{
	SM_CXSCREEN = 0,
	SM_CYSCREEN = 1,
	SM_CXVSCROLL = 2,
	SM_CYHSCROLL = 3,
	SM_CYCAPTION = 4,
	SM_CXBORDER = 5,
	SM_CYBORDER = 6,
	SM_CXDLGFRAME = 7,
	SM_CYDLGFRAME = 8,
	SM_CXSIZE = 30,
	SM_CYSIZE = 31,
	SM_CXFRAME = 32,
	SM_CYFRAME = 33,
	SM_CXEDGE = 45,
	SM_CYEDGE = 46
};
int GetSystemMetrics(int nIndex);

// System colours by index (COLORREF 0x00BBGGRR).
enum : int
{
	COLOR_WINDOW = 5,
	COLOR_WINDOWTEXT = 8,
	COLOR_HIGHLIGHT = 13,
	COLOR_HIGHLIGHTTEXT = 14,
	COLOR_BTNFACE = 15,
	COLOR_BTNSHADOW = 16,
	COLOR_GRAYTEXT = 17,
	COLOR_BTNTEXT = 18,
	COLOR_BTNHIGHLIGHT = 20
};
COLORREF GetSysColor(int nIndex);

// The state of a key while a key message is being handled: the high bit
// (negative) while it is down.
short GetKeyState(int nVirtKey);
