/*
 * Implements device context drawing on top of QPainter. A CDC either borrows a painter from its
 * creator or, as a memory DC, opens its own on the bitmap selected into it; m_pPainter points to
 * whichever is in use and is null when there is nothing to draw on. Brush, pen, font, colours and
 * background mode are kept in members and handed to the painter by the drawing calls that need
 * them, so they outlive a painter that is closed and reopened. Selected objects are held as plain
 * pointers and must stay alive while selected.
 */
#include <mfcwnd/DC.h>

#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

// One SaveDC snapshot. The pointers are not owned, and the selected bitmap and the current point
// are not part of it.
struct CDC::Saved
{
	CBrush* pBrush;
	CPen* pPen;
	CFont* pFont;
	int nBkMode;
	COLORREF crText;
	COLORREF crBk;
};

namespace
{
QColor Color(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
// The right and bottom of a RECT lie just outside it. Left 10 and right 20 give a width of 10, and
// QRect::right() is then 19, the last column inside.
QRect Rect(LPCRECT r) { return QRect(r->left, r->top, r->right - r->left, r->bottom - r->top); }

QFont FontOf(const CFont* pFont)
{
	// No font selected, or one without a handle, falls back to the default dialog font.
	if (pFont == nullptr || pFont->GetSafeHandle() == nullptr)
		return AfxDialogFont("굴림", 9);
	const CString face = pFont->GetFaceName();
	QFont f = AfxDialogFont(face, 9);
	// The size is held in tenths of a point, so 105 becomes 10.5.
	f.setPointSizeF(pFont->GetPointSize10() / 10.0);
	// Weight is reduced to two steps: 700 and above is bold, anything lower is normal.
	f.setWeight(pFont->GetWeight() >= 700 ? QFont::Bold : QFont::Normal);
	f.setItalic(pFont->IsItalic());
	f.setUnderline(pFont->IsUnderline());
	return f;
}

// "&&" is "&", "&x" underlines x (shown as x).
QString StripPrefix(const QString& s)
{
	QString out;
	for (int i = 0; i < s.size(); ++i)
	{
		// Skips the '&' and copies the next character unread, so "&File" gives "File" and "A&&B"
		// gives "A&B". A lone '&' at the very end is kept.
		if (s[i] == '&' && i + 1 < s.size())
			++i;
		out += s[i];
	}
	return out;
}

// Turns DT_ flags into Qt alignment. Vertical centring and bottom alignment count only together
// with DT_SINGLELINE; other text starts at the top.
int Align(UINT nFormat)
{
	int a = 0;
	a |= (nFormat & DT_CENTER) ? Qt::AlignHCenter : (nFormat & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
	if (nFormat & DT_SINGLELINE)
		a |= (nFormat & DT_VCENTER) ? Qt::AlignVCenter : (nFormat & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
	else
		a |= Qt::AlignTop;
	if (nFormat & DT_WORDBREAK)
		a |= Qt::TextWordWrap;
	return a;
}
// A rectangle or the ellipse inside it, x2 and y2 outside it as Windows has
// them, filled with the selected brush (white without one) and outlined
// with the pen already set.
BOOL FillShape(QPainter& painter, const CBrush* pBrush, int x1, int y1, int x2, int y2, bool bEllipse)
{
	// The size passed below is one less than x2 - x1 because Qt's outline adds a pixel. From 0 to
	// 10 it passes 9, and a pen one pixel wide then covers columns 0 to 9.
	painter.setBrush(pBrush && pBrush->GetSafeHandle() ? QBrush(Color(pBrush->GetColor())) : QBrush(Qt::white));
	if (bEllipse)
		painter.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
	else
		painter.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
	return TRUE;
}
} // namespace

CDC::CDC() = default;
CDC::CDC(QPainter* pPainter) : m_pPainter(pPainter) {}
CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
	(void)pDC;
	// Refused when there is already a painter to draw on. Success only marks a memory DC;
	// m_pPainter stays null until a bitmap is selected.
	if (m_pPainter != nullptr)
		return FALSE;
	m_bMemory = true;
	return TRUE;
}

BOOL CDC::DeleteDC()
{
	// A DC on a borrowed painter stops here, so the destructor, which also calls this, leaves that
	// painter alone.
	if (!m_bMemory)
		return FALSE;
	EndOnBitmap();
	m_bMemory = false;
	m_pBitmap = nullptr;
	return TRUE;
}

void CDC::BeginOnBitmap()
{
	// With no bitmap or an empty one m_pPainter stays null, and the drawing methods test for that.
	if (m_pBitmap != nullptr && !m_pBitmap->IsNull())
	{
		m_pOwnPainter = std::make_unique<QPainter>(&m_pBitmap->Image());
		m_pPainter = m_pOwnPainter.get();
	}
}

void CDC::EndOnBitmap()
{
	if (m_pOwnPainter)
	{
		// Only the DC's own painter is ended. m_pPainter is cleared with it, as it would otherwise
		// point to a deleted object.
		m_pOwnPainter->end();
		m_pOwnPainter.reset();
		m_pPainter = nullptr;
	}
}

// Only a memory DC takes a bitmap; on another one the call returns null and selects nothing.
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
	CBitmap* old = m_pBitmap;
	if (!m_bMemory)
		return nullptr;
	// The painter on the old bitmap must end before the switch, since a QPainter may not outlive
	// the image it draws on. Passing null therefore releases the bitmap.
	EndOnBitmap();
	m_pBitmap = pBitmap;
	BeginOnBitmap();
	return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
	CBrush* old = m_pBrush;
	m_pBrush = pBrush;
	return old;
}

CPen* CDC::SelectObject(CPen* pPen)
{
	CPen* old = m_pPen;
	m_pPen = pPen;
	return old;
}

CFont* CDC::SelectObject(CFont* pFont)
{
	CFont* old = m_pFont;
	m_pFont = pFont;
	return old;
}

int CDC::SaveDC()
{
	m_saved.push_back(Saved{m_pBrush, m_pPen, m_pFont, m_nBkMode, m_crText, m_crBk});
	// The returned level counts from 1, and RestoreDC accepts it as it is.
	return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
	// A negative number counts back from the newest save. With 3 saves, -1 gives 3 and -3 gives 1,
	// while 0 or -4 fails.
	const int n = nSavedDC < 0 ? static_cast<int>(m_saved.size()) + 1 + nSavedDC : nSavedDC;
	if (n <= 0 || n > static_cast<int>(m_saved.size()))
		return FALSE;
	const Saved s = m_saved[n - 1];
	// Drops the restored level and those saved after it, so a level can be restored only once. The
	// copy in s is taken first because this destroys the original.
	m_saved.resize(n - 1);
	m_pBrush = s.pBrush;
	m_pPen = s.pPen;
	m_pFont = s.pFont;
	m_nBkMode = s.nBkMode;
	m_crText = s.crText;
	m_crBk = s.crBk;
	return TRUE;
}

int CDC::SetBkMode(int nBkMode)
{
	const int old = m_nBkMode;
	m_nBkMode = nBkMode;
	return old;
}

COLORREF CDC::SetTextColor(COLORREF cr)
{
	const COLORREF old = m_crText;
	m_crText = cr;
	return old;
}

COLORREF CDC::SetBkColor(COLORREF cr)
{
	const COLORREF old = m_crBk;
	m_crBk = cr;
	return old;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF cr)
{
	if (m_pPainter && lpRect)
		m_pPainter->fillRect(Rect(lpRect), Color(cr));
	// As the window system does it: the background colour becomes cr.
	m_crBk = cr;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF cr)
{
	const CRect r(x, y, x + cx, y + cy);
	FillSolidRect(&r, cr);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
	if (m_pPainter && lpRect && pBrush)
		m_pPainter->fillRect(Rect(lpRect), Color(pBrush->GetColor()));
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
	if (!m_pPainter || !lpRect || !pBrush)
		return;
	const QColor c = Color(pBrush->GetColor());
	const QRect r = Rect(lpRect);
	// Four filled strips, one pixel wide, and not a pen outline, so the frame stays inside the
	// rectangle and the painter's pen is left alone.
	m_pPainter->fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
	m_pPainter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
	m_pPainter->fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
	m_pPainter->fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF crTopLeft, COLORREF crBottomRight)
{
	if (!m_pPainter || !lpRect)
		return;
	const QRect r = Rect(lpRect);
	// The top and left strips stop one pixel short, which leaves the top right and bottom left
	// corners to crBottomRight.
	m_pPainter->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), Color(crTopLeft));
	m_pPainter->fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), Color(crTopLeft));
	m_pPainter->fillRect(QRect(r.right(), r.top(), 1, r.height()), Color(crBottomRight));
	m_pPainter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Color(crBottomRight));
}

// Sets the painter's pen from the selected one. Callers must have checked m_pPainter, which is
// used here without a test.
void CDC::ApplyPen()
{
	if (m_pPen == nullptr || m_pPen->GetSafeHandle() == nullptr)
	{
		m_pPainter->setPen(QPen(Qt::black, 1));
		return;
	}
	if (m_pPen->GetStyle() == PS_NULL)
	{
		m_pPainter->setPen(Qt::NoPen);
		return;
	}
	// Widths below 1 become 1. Styles not named in the switch keep the solid line that QPen starts
	// with.
	QPen pen(Color(m_pPen->GetColor()), m_pPen->GetWidth() < 1 ? 1 : m_pPen->GetWidth());
	switch (m_pPen->GetStyle())
	{
	case PS_DASH: pen.setStyle(Qt::DashLine); break;
	case PS_DOT: pen.setStyle(Qt::DotLine); break;
	case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
	default: break;
	}
	m_pPainter->setPen(pen);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
	if (!m_pPainter)
		return FALSE;
	ApplyPen();
	return FillShape(*m_pPainter, m_pBrush, x1, y1, x2, y2, false);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
	if (!m_pPainter)
		return FALSE;
	ApplyPen();
	return FillShape(*m_pPainter, m_pBrush, x1, y1, x2, y2, true);
}

CPoint CDC::MoveTo(int x, int y)
{
	const CPoint old = m_ptCurrent;
	m_ptCurrent = CPoint(x, y);
	return old;
}

BOOL CDC::LineTo(int x, int y)
{
	if (!m_pPainter)
		return FALSE;
	// Applied on each call because other methods, such as the text ones, set their own pen on the
	// same painter.
	ApplyPen();
	m_pPainter->drawLine(m_ptCurrent.x, m_ptCurrent.y, x, y);
	m_ptCurrent = CPoint(x, y);
	return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF cr)
{
	if (m_pPainter)
		m_pPainter->fillRect(QRect(x, y, 1, 1), Color(cr));
	return cr;
}

COLORREF CDC::GetPixel(int x, int y) const
{
	// Reads from the selected bitmap, so a DC on a borrowed painter gives the invalid colour, as
	// does a point outside the image.
	if (m_pBitmap == nullptr || m_pBitmap->IsNull() || !m_pBitmap->Image().rect().contains(x, y))
		return 0xFFFFFFFF; // CLR_INVALID
	const QRgb p = m_pBitmap->Image().pixel(x, y);
	return RGB(qRed(p), qGreen(p), qBlue(p));
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
	if (!m_pPainter || !lpRect)
		return FALSE;
	const CRect r(*lpRect);
	const COLORREF face = GetSysColor(COLOR_BTNFACE);
	const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
	const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
	const COLORREF dark = RGB(64, 64, 64);
	// The low five bits of nState name the kind of button; the higher ones are flags such as
	// pushed, flat or checked.
	if (nType == DFC_BUTTON && (nState & 0x1F) == DFCS_BUTTONPUSH)
	{
		m_pPainter->fillRect(Rect(&r), Color(face));
		if (nState & DFCS_FLAT)
		{
			Draw3dRect(&r, (nState & DFCS_PUSHED) ? shadow : dark, (nState & DFCS_PUSHED) ? shadow : dark);
			return TRUE;
		}
		CRect inner(r);
		inner.DeflateRect(1, 1);
		if (nState & DFCS_PUSHED)
		{
			// Pushed swaps light and dark on the outer edge, so the face looks sunk.
			Draw3dRect(&r, dark, light);
			Draw3dRect(&inner, shadow, face);
		}
		else
		{
			Draw3dRect(&r, light, dark);
			Draw3dRect(&inner, face, shadow);
		}
		return TRUE;
	}
	if (nType == DFC_BUTTON)
	{
		const bool radio = (nState & 0x1F) == DFCS_BUTTONRADIO;
		const int side = std::min(r.Width(), r.Height());
		// The mark is a square as large as the shorter side, at the left and centred vertically.
		// In an area of 100 by 21 with its top at 0, side is 21; in one of 13 by 21, side is 13
		// and the box starts 4 pixels down.
		const QRect box(r.left, r.top + (r.Height() - side) / 2, side, side);
		m_pPainter->setPen(QPen(Color(shadow), 1));
		m_pPainter->setBrush(QBrush((nState & DFCS_INACTIVE) ? Color(face) : QColor(Qt::white)));
		if (radio)
			m_pPainter->drawEllipse(box.adjusted(0, 0, -1, -1));
		else
			m_pPainter->drawRect(box.adjusted(0, 0, -1, -1));
		if (nState & DFCS_CHECKED)
		{
			m_pPainter->setBrush(QBrush(Qt::black));
			m_pPainter->setPen(QPen(Qt::black, 2));
			if (radio)
				m_pPainter->drawEllipse(box.adjusted(side / 3, side / 3, -side / 3, -side / 3));
			else
			{
				const QPointF a(box.left() + side * 0.2, box.top() + side * 0.5);
				const QPointF b(box.left() + side * 0.42, box.top() + side * 0.72);
				const QPointF c(box.left() + side * 0.8, box.top() + side * 0.28);
				m_pPainter->drawLine(a, b);
				m_pPainter->drawLine(b, c);
			}
		}
		return TRUE;
	}
	// Captions, menus and scroll parts: a raised face.
	m_pPainter->fillRect(Rect(&r), Color(face));
	Draw3dRect(&r, light, dark);
	return TRUE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush* pBrush)
{
	(void)pBrush;
	if (!m_pPainter || lpszText == nullptr)
		return FALSE;
	QString text = QStr(lpszText);
	// A positive nTextLen counts UTF-8 bytes, not characters.
	if (nTextLen > 0)
		text = QString::fromUtf8(lpszText, nTextLen);
	if (bPrefixText || (nFlags & DST_PREFIXTEXT))
		text = StripPrefix(text);
	m_pPainter->setFont(FontOf(m_pFont));
	// A size of zero means no limit, so a very large box stands in and the text is not cut.
	const QRect r(pt.x, pt.y, size.cx > 0 ? size.cx : 10000, size.cy > 0 ? size.cy : 10000);
	const int align = Qt::AlignLeft | Qt::AlignTop;
	if (nFlags & DSS_DISABLED)
	{
		// The highlight copy, one pixel right and down, must be drawn first so that the shadow
		// copy covers it and the text looks engraved.
		m_pPainter->setPen(Color(GetSysColor(COLOR_BTNHIGHLIGHT)));
		m_pPainter->drawText(r.translated(1, 1), align, text);
		m_pPainter->setPen(Color(GetSysColor(COLOR_BTNSHADOW)));
		m_pPainter->drawText(r, align, text);
	}
	else
	{
		m_pPainter->setPen(Color(m_crText));
		m_pPainter->drawText(r, align, text);
	}
	return TRUE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush)
{
	(void)pBrush;
	if (!m_pPainter || pBitmap == nullptr || pBitmap->IsNull())
		return FALSE;
	QImage img = pBitmap->Image();
	// A given size crops the picture from its top left corner; it does not scale it.
	if (size.cx > 0 && size.cy > 0)
		img = img.copy(0, 0, size.cx, size.cy);
	if (nFlags & DSS_DISABLED)
	{
		// Embossed: the picture's shape in the shadow colour.
		QImage shape = img.convertToFormat(QImage::Format_ARGB32);
		const QColor sh = Color(GetSysColor(COLOR_BTNSHADOW));
		for (int y = 0; y < shape.height(); ++y)
			for (int x = 0; x < shape.width(); ++x)
				if (qAlpha(shape.pixel(x, y)) > 0 && qGray(shape.pixel(x, y)) < 192)
					shape.setPixel(x, y, sh.rgb());
				else
					shape.setPixel(x, y, 0);
		m_pPainter->drawImage(pt.x, pt.y, shape);
		return TRUE;
	}
	m_pPainter->drawImage(pt.x, pt.y, img);
	return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
	if (!m_pPainter)
		return FALSE;
	const QRect dst(x, y, nWidth, nHeight);
	// These two fill without a source, so they come before the source checks and work with a null
	// pSrcDC.
	if (dwRop == BLACKNESS || dwRop == WHITENESS)
	{
		m_pPainter->fillRect(dst, dwRop == BLACKNESS ? Qt::black : Qt::white);
		return TRUE;
	}
	if (pSrcDC == nullptr || pSrcDC->m_pBitmap == nullptr || pSrcDC->m_pBitmap->IsNull())
		return FALSE;
	// The source may be drawn on at this moment; end its painter for the copy.
	const bool reopen = pSrcDC->m_pOwnPainter != nullptr;
	if (reopen)
		pSrcDC->EndOnBitmap();
	// Taking a copy lets a DC blit from itself even where the areas overlap.
	const QImage src = pSrcDC->m_pBitmap->Image().copy(xSrc, ySrc, nWidth, nHeight);
	if (reopen)
		pSrcDC->BeginOnBitmap();
	const QPainter::CompositionMode old = m_pPainter->compositionMode();
	switch (dwRop)
	{
	case SRCAND: m_pPainter->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
	case SRCPAINT: m_pPainter->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
	case SRCINVERT: m_pPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
	default: break;
	}
	m_pPainter->drawImage(dst.topLeft(), src);
	// Put back so that later drawing on this painter does not go on combining pixels.
	m_pPainter->setCompositionMode(old);
	return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
	(void)dwRop;
	if (!m_pPainter || pSrcDC == nullptr || pSrcDC->m_pBitmap == nullptr || pSrcDC->m_pBitmap->IsNull())
		return FALSE;
	const QImage src = pSrcDC->m_pBitmap->Image().copy(xSrc, ySrc, nSrcWidth, nSrcHeight);
	// Qt scales the copied part to the target rectangle.
	m_pPainter->drawImage(QRect(x, y, nWidth, nHeight), src);
	return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
	if (lpRect == nullptr)
		return 0;
	QString text = QStr(str);
	if (!(nFormat & DT_NOPREFIX))
		text = StripPrefix(text);
	const QFont font = FontOf(m_pFont);
	const QFontMetrics fm(font);
	const QRect r = Rect(lpRect);
	// Measuring needs only the font, so it comes before the painter check and works on a DC with
	// nothing to draw on. It draws nothing and changes only the right and bottom of lpRect.
	if (nFormat & DT_CALCRECT)
	{
		const QRect need = (nFormat & DT_SINGLELINE)
		                       ? fm.boundingRect(text)
		                       : fm.boundingRect(QRect(0, 0, (nFormat & DT_WORDBREAK) ? r.width() : 100000, 100000),
		                                         Align(nFormat), text);
		lpRect->right = lpRect->left + need.width();
		lpRect->bottom = lpRect->top + need.height();
		return need.height();
	}
	if (!m_pPainter)
		return 0;
	m_pPainter->setFont(font);
	QRect bounding;
	if (m_nBkMode == OPAQUE)
	{
		// Only the area the text takes up is filled, not the whole rectangle, and it is filled
		// before the text so as not to cover it.
		bounding = fm.boundingRect(r, Align(nFormat), text);
		m_pPainter->fillRect(bounding, Color(m_crBk));
	}
	m_pPainter->setPen(Color(m_crText));
	// The clip is joined with one already set, and the save is matched by the restore below under
	// the same test, so it ends with this call.
	if (!(nFormat & DT_NOCLIP))
		m_pPainter->save(), m_pPainter->setClipRect(r, Qt::IntersectClip);
	m_pPainter->drawText(r, Align(nFormat), text, &bounding);
	if (!(nFormat & DT_NOCLIP))
		m_pPainter->restore();
	return bounding.height();
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
	if (!m_pPainter)
		return FALSE;
	const QFont font = FontOf(m_pFont);
	const QFontMetrics fm(font);
	const QString text = QStr(str);
	m_pPainter->setFont(font);
	if (m_nBkMode == OPAQUE)
		m_pPainter->fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), Color(m_crBk));
	m_pPainter->setPen(Color(m_crText));
	// y is the top of the text, but Qt places text by its baseline. With y 10 and an ascent of 12
	// the baseline is 22.
	m_pPainter->drawText(x, y + fm.ascent(), text);
	return TRUE;
}

CSize CDC::GetTextExtent(const CString& str) const
{
	// Needs no painter. The text is measured as it stands, as TextOut draws it, so an '&' counts
	// towards the width.
	const QFontMetrics fm(FontOf(m_pFont));
	return CSize(fm.horizontalAdvance(QStr(str)), fm.height());
}
