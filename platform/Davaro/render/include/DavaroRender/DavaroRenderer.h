#pragma once
// Painting of drawings with QtGui's painter: into an image (PNG, JPG), an
// SVG file, or the view widget's paint device.  No widgets and no QPixmap,
// so report pictures can be rendered on worker threads (a QGuiApplication
// must exist; offscreen is enough).

#include <Davaro/Davaro.h>

#include <QColor>
#include <QImage>
#include <QTransform>

#include <vector>

class QPainter;

struct DAVARO_PAINT_OPTIONS
{
	QColor background = Qt::white;
	// Pixels per drawing unit below which texts are drawn as boxes (fast view).
	double dFastTextPixels = 0.0;
	BOOL bHighlight = TRUE;
	// Line width in pixels of ordinary lines.
	double dLineWidth = 1.0;
};

class CDavaroRenderer
{
public:
	// Drawing units to device pixels so the drawing's extent fills the
	// size with a margin; y grows upward in the drawing, downward on the device.
	static QTransform FitTransform(const CDavaroBase& dom, int nWidth, int nHeight, double dMarginRatio = 0.03);
	static void Paint(QPainter& p, const CDavaroBase& dom, const QTransform& toDevice, const DAVARO_PAINT_OPTIONS& opt);
	static QImage RenderImage(const CDavaroBase& dom, int nWidth, int nHeight, long nBkColor = 0xFFFFFF);
	// PNG, JPG (by extension), SVG or PDF; FALSE when the file cannot be written.
	static BOOL RenderToFile(const CDavaroBase& dom, int nWidth, int nHeight, const CString& sFile, long nBkColor = 0xFFFFFF);
	// The rectangle frame of the drawing fills the picture exactly (a sheet
	// border at 4 pixels per paper millimetre); PNG or JPG by extension.
	static BOOL RenderFrameToFile(const CDavaroBase& dom, int nWidth, int nHeight, const CDRect& frame,
	                              const CString& sFile, long nBkColor = 0xFFFFFF);
	// Pages of dPaperW x dPaperH paper millimetres, one drawing each.  With
	// frames, page i shows exactly the rectangle (*pFrames)[i] of drawing i
	// (the sheet border: its scale holds on paper); else the extent is fitted.
	static BOOL RenderPagesToPdf(const std::vector<const CDavaroBase*>& pages, const CString& sFile, double dPaperW,
	                             double dPaperH, const std::vector<CDRect>* pFrames = nullptr);
	// Colour of an index (1 red ... 7 black or white against the background).
	static QColor IndexColor(long nIndex, const QColor& background);
	// The TrueType family that shows Hangul ("NanumGothic" when installed).
	static QString FontFamily();
	// Makes CDavaro::GetBitmapOfDxf render through this library.
	static void Install();
};
