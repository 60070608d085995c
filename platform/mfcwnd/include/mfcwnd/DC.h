#pragma once
// A device context over a QPainter: what owner-drawn controls and the views
// draw with.  A CDC made for a paint event draws on the widget; a memory
// context (CreateCompatibleDC) draws into the bitmap selected into it, and
// BitBlt copies between contexts.  Coordinates are pixels of the target.

#include <mfcwnd/Gdi.h>
#include <mfcwnd/WinTypes.h>

#include <mfc/String.h>

#include <memory>
#include <vector>

class QPainter;
class CDC;
typedef CDC* HDC;

// DrawText flags (also a grid cell's text format).
enum : UINT
{
	DT_TOP = 0x0,
	DT_LEFT = 0x0,
	DT_CENTER = 0x1,
	DT_RIGHT = 0x2,
	DT_VCENTER = 0x4,
	DT_BOTTOM = 0x8,
	DT_WORDBREAK = 0x10,
	DT_SINGLELINE = 0x20,
	DT_EXPANDTABS = 0x40,
	DT_NOCLIP = 0x100,
	DT_CALCRECT = 0x400,
	DT_NOPREFIX = 0x800,
	DT_END_ELLIPSIS = 0x8000
};

// Background modes.
enum : int
{
	TRANSPARENT = 1,
	OPAQUE = 2
};

// Raster operations of BitBlt.
enum : DWORD
{
	SRCCOPY = 0x00CC0020,
	SRCPAINT = 0x00EE0086,
	SRCAND = 0x008800C6,
	SRCINVERT = 0x00660046,
	BLACKNESS = 0x00000042,
	WHITENESS = 0x00FF0062
};

// DrawFrameControl.
enum : UINT
{
	DFC_CAPTION = 1,
	DFC_MENU = 2,
	DFC_SCROLL = 3,
	DFC_BUTTON = 4,
	DFCS_BUTTONCHECK = 0x0000,
	DFCS_BUTTONRADIO = 0x0004,
	DFCS_BUTTONPUSH = 0x0010,
	DFCS_INACTIVE = 0x0100,
	DFCS_PUSHED = 0x0200,
	DFCS_CHECKED = 0x0400,
	DFCS_FLAT = 0x4000
};

// DrawState.
enum : UINT
{
	DST_TEXT = 0x0001,
	DST_PREFIXTEXT = 0x0002,
	DST_BITMAP = 0x0004,
	DSS_NORMAL = 0x0000,
	DSS_DISABLED = 0x0020
};

// Owner draw.
enum : UINT
{
	ODT_LISTBOX = 2,
	ODT_COMBOBOX = 3,
	ODT_BUTTON = 4,
	ODA_DRAWENTIRE = 0x0001,
	ODA_SELECT = 0x0002,
	ODA_FOCUS = 0x0004,
	ODS_SELECTED = 0x0001,
	ODS_GRAYED = 0x0002,
	ODS_DISABLED = 0x0004,
	ODS_CHECKED = 0x0008,
	ODS_FOCUS = 0x0010
};

// Button and list-box styles that make a control owner-drawn.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_HASSTRINGS = 0x0040;

struct DRAWITEMSTRUCT
{
	UINT CtlType = 0;
	UINT CtlID = 0;
	UINT itemID = 0;
	UINT itemAction = ODA_DRAWENTIRE;
	UINT itemState = 0;
	HWND hwndItem = nullptr;
	HDC hDC = nullptr;
	RECT rcItem{0, 0, 0, 0};
	ULONG_PTR itemData = 0;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

struct MEASUREITEMSTRUCT
{
	UINT CtlType = 0;
	UINT CtlID = 0;
	UINT itemID = 0;
	UINT itemWidth = 0;
	UINT itemHeight = 0;
	ULONG_PTR itemData = 0;
};
typedef MEASUREITEMSTRUCT* LPMEASUREITEMSTRUCT;

class CDC
{
public:
	CDC();
	// Draws with the painter (not owned), e.g. in a paint event.
	explicit CDC(QPainter* pPainter);
	virtual ~CDC();
	CDC(const CDC&) = delete;
	CDC& operator=(const CDC&) = delete;

	static CDC* FromHandle(HDC hDC) { return hDC; }
	HDC GetSafeHdc() const { return const_cast<CDC*>(this); }
	operator HDC() const { return GetSafeHdc(); }
	QPainter* GetPainter() const { return m_pPainter; }

	// A memory context: draws into the bitmap selected into it.
	BOOL CreateCompatibleDC(CDC* pDC);
	BOOL DeleteDC();
	CBitmap* SelectObject(CBitmap* pBitmap);
	CBrush* SelectObject(CBrush* pBrush);
	CPen* SelectObject(CPen* pPen);
	CFont* SelectObject(CFont* pFont);
	int SaveDC();
	BOOL RestoreDC(int nSavedDC);

	int SetBkMode(int nBkMode);
	int GetBkMode() const { return m_nBkMode; }
	COLORREF SetTextColor(COLORREF cr);
	COLORREF GetTextColor() const { return m_crText; }
	COLORREF SetBkColor(COLORREF cr);
	COLORREF GetBkColor() const { return m_crBk; }

	void FillSolidRect(LPCRECT lpRect, COLORREF cr);
	void FillSolidRect(int x, int y, int cx, int cy, COLORREF cr);
	void FillRect(LPCRECT lpRect, CBrush* pBrush);
	void FrameRect(LPCRECT lpRect, CBrush* pBrush);
	void Draw3dRect(LPCRECT lpRect, COLORREF crTopLeft, COLORREF crBottomRight);
	BOOL Rectangle(int x1, int y1, int x2, int y2);
	BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
	BOOL Ellipse(int x1, int y1, int x2, int y2);
	CPoint MoveTo(int x, int y);
	BOOL LineTo(int x, int y);
	COLORREF SetPixel(int x, int y, COLORREF cr);
	COLORREF GetPixel(int x, int y) const;

	// The look of a standard control part: a push button (raised, sunken
	// when DFCS_PUSHED, one line when DFCS_FLAT), a check box or a radio.
	BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
	// Text (DST_TEXT, or DST_PREFIXTEXT where "&" marks the next letter) or a
	// bitmap; DSS_DISABLED draws it embossed in the shadow colours.
	BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE,
	               int nTextLen = 0, CBrush* pBrush = nullptr);
	BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush = nullptr);
	// Copies a rectangle of the source's selected bitmap (or painted target).
	BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
	BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
	                int nSrcHeight, DWORD dwRop);
	// Returns the text's height; DT_CALCRECT only measures (and widens or
	// heightens the rectangle).
	int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
	BOOL TextOut(int x, int y, const CString& str);
	CSize GetTextExtent(const CString& str) const;

private:
	void ApplyPen();
	void BeginOnBitmap();
	void EndOnBitmap();

	QPainter* m_pPainter = nullptr;
	std::unique_ptr<QPainter> m_pOwnPainter; // memory context
	bool m_bMemory = false;
	CBitmap* m_pBitmap = nullptr;
	CBrush* m_pBrush = nullptr;
	CPen* m_pPen = nullptr;
	CFont* m_pFont = nullptr;
	int m_nBkMode = OPAQUE;
	COLORREF m_crText = 0;
	COLORREF m_crBk = RGB(255, 255, 255);
	CPoint m_ptCurrent;
	struct Saved;
	std::vector<Saved> m_saved;
};

// A paint-event context on a widget.
class CPaintDC : public CDC
{
public:
	explicit CPaintDC(QPainter* pPainter) : CDC(pPainter) {}
};
