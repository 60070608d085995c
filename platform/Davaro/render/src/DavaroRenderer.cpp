#include "DavaroRender/DavaroRenderer.h"

#include <Davaro/DavaroTextMetrics.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPageSize>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>

#include <png.h>

#include <array>
#include <atomic>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxBlockDepth = 8;  // nested inserts deeper than this are a loop
// A plotter font's height is its capital height; a TrueType em is larger.
constexpr double kCapToEm = 1.0 / 0.72;

QColor ColorOfRef(long ref) { return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }

// The plan points (x, y) of a point list as a Qt polygon.
template <class Points>
QPolygonF PlanPolygon(const Points& pts)
{
	QPolygonF poly;
	poly.reserve(static_cast<qsizetype>(std::size(pts)));
	for (const auto& v : pts)
		poly << QPointF(v.x, v.y);
	return poly;
}

// A closed outline is a polygon (filled with the painter's brush), an open
// one a polyline.
void DrawOutline(QPainter& p, const QPolygonF& poly, bool bClosed)
{
	if (bClosed)
		p.drawPolygon(poly);
	else
		p.drawPolyline(poly);
}

struct PaintCtx
{
	QPainter& p;
	const DAVARO_PAINT_OPTIONS& opt;
	QString family;
	// A sheet has tens of thousands of entities in a handful of pens: the
	// last pen and line type are kept and made again only when they change.
	QPen pen;
	bool bPen = false;
	QColor penColor;
	Qt::PenStyle penStyle = Qt::SolidLine;
	CString sLineType;
	Qt::PenStyle lineStyle = Qt::SolidLine;
	bool bLineType = false;
	// The index colours on this background, each worked out once.
	std::array<QColor, 256> index;
	std::bitset<256> bIndex;

	QColor IndexColor(long n)
	{
		if (n < 0 || n > 255)
			return CDavaroRenderer::IndexColor(n, opt.background);
		if (!bIndex[n])
		{
			index[n] = CDavaroRenderer::IndexColor(n, opt.background);
			bIndex[n] = true;
		}
		return index[n];
	}
};

QColor EntityColor(PaintCtx& c, const CDrawObject* e, const CObLayer* pLayer, const QColor& inherited)
{
	if (e->m_nRGB >= 0)
		return ColorOfRef(e->m_nRGB);
	if (e->m_nColor == 0)  // by block
		return inherited;
	if (e->m_nColor > 0 && e->m_nColor < 256)
		return c.IndexColor(e->m_nColor);
	return c.IndexColor(pLayer ? pLayer->m_nColor : 7);
}

Qt::PenStyle LineStyle(const CString& lt)
{
	CString u = lt;
	u.MakeUpper();
	if (u.IsEmpty() || u == "CONTINUOUS")
		return Qt::SolidLine;
	if (u.Find("CENTER") >= 0 || u.Find("DASHDOT") >= 0)
		return Qt::DashDotLine;
	if (u.Find("PHANTOM") >= 0)
		return Qt::DashDotDotLine;
	if (u.Find("DOT") >= 0)
		return Qt::DotLine;
	return Qt::DashLine;
}

void PaintText(PaintCtx& c, const QTransform& t, const QString& text, const CVector& pos, const TEXTSTYLE& st, double dLayoutWidth,
               const QColor& col)
{
	const QPointF dp = t.map(QPointF(pos.x, pos.y));
	// Device size of one drawing unit and the device angle of the text.
	const double ang = st.m_dAngle * kPi / 180.0;
	const QPointF dx = t.map(QPointF(pos.x + std::cos(ang), pos.y + std::sin(ang))) - dp;
	const QPointF dy = t.map(QPointF(pos.x - std::sin(ang), pos.y + std::cos(ang))) - dp;
	const double sx = std::hypot(dx.x(), dx.y()), sy = std::hypot(dy.x(), dy.y());
	const double hPix = st.m_dHeight * sy;
	if (hPix < 0.5 || text.isEmpty())
		return;
	const double wPix = dLayoutWidth * sx;
	double x0 = 0.0;
	const long al = DavaroHorzAlign(st.m_nAlignHorz);
	if (al == DAVARO_TA_RIGHT)
		x0 = -wPix;
	else if (al == DAVARO_TA_CENTER)
		x0 = -wPix / 2;
	double y0 = 0.0;
	if (st.m_nAlignVert == 2)
		y0 = hPix / 2;
	else if (st.m_nAlignVert == 3)
		y0 = hPix;
	c.p.save();
	c.p.setTransform(QTransform());
	c.p.translate(dp);
	c.p.rotate(-std::atan2(-dx.y(), dx.x()) * 180.0 / kPi);
	// Mirrored view: the text's y axis runs the other way.
	if (dx.x() * dy.y() - dx.y() * dy.x() > 0)
		c.p.scale(1.0, -1.0);
	if (c.opt.dFastTextPixels > 0.0 && hPix < c.opt.dFastTextPixels)
	{
		c.p.fillRect(QRectF(x0, -hPix + y0, wPix, hPix), QColor(col.red(), col.green(), col.blue(), 90));
		c.p.restore();
		return;
	}
	QFont f(c.family);
	f.setPixelSize(std::max(1, static_cast<int>(std::lround(hPix * kCapToEm))));
	c.p.setFont(f);
	c.p.setPen(col);
	// The layout width comes from the fixed advance table; the TrueType
	// glyphs are stretched to it so the picture matches the DXF.
	const double fw = QFontMetricsF(f).horizontalAdvance(text);
	c.p.translate(x0, y0);
	if (fw > 0.0 && wPix > 0.0)
		c.p.scale(wPix / fw, 1.0);
	c.p.drawText(QPointF(0, 0), text);
	c.p.restore();
}

void PaintList(PaintCtx& c, const CDavaroBase& dom, const std::vector<std::unique_ptr<CDrawObject>>& list, const QTransform& t,
               const QColor& inherited, int depth, bool bInBlock);

// The view repaints on every scroll and zoom: a picture file is read once
// and kept (a handful of files at most, so no eviction is needed beyond a
// plain limit).  QImage copies are shared, so painting threads may hold them.
QImage PictureImage(const QString& path)
{
	static QMutex mutex;
	static QHash<QString, QImage> cache;
	QMutexLocker lock(&mutex);
	auto it = cache.constFind(path);
	if (it != cache.constEnd())
		return *it;
	if (cache.size() >= 64)
		cache.clear();
	QImage img(path);
	cache.insert(path, img);
	return img;
}

// The picture's rectangle on the device, the image upright in it whatever
// way the drawing's y axis runs; a file that cannot be read shows its frame.
void PaintPicture(QPainter& p, const CObPicture* pic, const QTransform& t)
{
	const QRectF box = t.mapRect(QRectF(pic->m_Pos.x, pic->m_Pos.y, pic->m_dWidth, pic->m_dHeight));
	const QImage img = PictureImage(QString::fromUtf8(static_cast<LPCTSTR>(pic->m_sFile)));
	if (img.isNull())
	{
		p.drawRect(QRectF(pic->m_Pos.x, pic->m_Pos.y, pic->m_dWidth, pic->m_dHeight));
		return;
	}
	p.save();
	p.setTransform(QTransform());
	p.setRenderHint(QPainter::SmoothPixmapTransform, true);
	p.drawImage(box, img);
	p.restore();
}

void PaintOne(PaintCtx& c, const CDavaroBase& dom, const CDrawObject* e, const QTransform& t, const QColor& inherited, int depth,
              bool bInBlock)
{
	// Entities of a layer that is off or frozen are not shown.
	const CObLayer* pLayer = dom.GetLayer(e->m_sLayer);
	if (pLayer != nullptr && (pLayer->m_bOff || pLayer->m_bFrozen))
		return;
	QColor col = EntityColor(c, e, pLayer, inherited);
	if (c.opt.bHighlight && (e->m_bHighlight || e->m_bCursor))
		col = QColor(255, 0, 0);
	const CString& lt = e->m_sLineType.IsEmpty() ? (pLayer != nullptr ? pLayer->m_sLineType : CString()) : e->m_sLineType;
	if (!c.bLineType || lt != c.sLineType)
	{
		c.sLineType = lt;
		c.lineStyle = LineStyle(lt);
		c.bLineType = true;
	}
	if (!c.bPen || col != c.penColor || c.lineStyle != c.penStyle)
	{
		c.pen = QPen(col);
		c.pen.setCosmetic(true);
		c.pen.setWidthF(c.opt.dLineWidth);
		c.pen.setStyle(c.lineStyle);
		c.penColor = col;
		c.penStyle = c.lineStyle;
		c.bPen = true;
	}
	const QPen& pen = c.pen;
	QPainter& p = c.p;
	if (!p.worldMatrixEnabled() || p.worldTransform() != t)
		p.setTransform(t);
	p.setPen(pen);
	p.setBrush(Qt::NoBrush);
	switch (e->GetEttKind())
	{
	case ETT_LINE:
	{
		const CObLine* l = static_cast<const CObLine*>(e);
		p.drawLine(QPointF(l->m_SttPoint.x, l->m_SttPoint.y), QPointF(l->m_EndPoint.x, l->m_EndPoint.y));
		break;
	}
	case ETT_POLYLINE:
	{
		const CObPolyLine* l = static_cast<const CObPolyLine*>(e);
		const QPolygonF poly = PlanPolygon(l->m_Points);
		if (l->m_dWidth > 0.0)
		{
			QPen w(col, l->m_dWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
			p.setPen(w);
		}
		DrawOutline(p, poly, l->m_bClosed);
		break;
	}
	case ETT_TEXT:
	{
		const CObText* x = static_cast<const CObText*>(e);
		const QString s = QString::fromStdString(Davaro::ExpandDrawingCodes(x->m_sText));
		PaintText(c, t, s, x->m_Pos, x->m_Style, x->GetWidth(), col);
		break;
	}
	case ETT_MTEXT:
	{
		const CObMText* x = static_cast<const CObMText*>(e);
		const QStringList lines = QString::fromStdString(Davaro::ExpandDrawingCodes(x->m_sText)).split('\n');
		const double a = x->m_Style.m_dAngle * kPi / 180.0, step = x->m_Style.m_dHeight * x->m_dLineSpace;
		for (int i = 0; i < lines.size(); ++i)
		{
			const CVector pos(x->m_Pos.x + std::sin(a) * step * i, x->m_Pos.y - std::cos(a) * step * i, x->m_Pos.z);
			const double w = x->m_Style.m_dHeight * x->m_Style.m_dWidthFactor * Davaro::TextAdvance(lines[i].toUtf8().constData());
			PaintText(c, t, lines[i], pos, x->m_Style, w, col);
		}
		break;
	}
	case ETT_ATTDEF:
	{
		// A definition inside a block is replaced by the insert's attribute.
		if (bInBlock)
			break;
		const CObAttdef* a = static_cast<const CObAttdef*>(e);
		CObText x;
		x.m_sText = a->m_sValue;
		x.m_Style = a->m_Style;
		x.m_Style.m_dHeight = a->m_dHeight;
		PaintText(c, t, QString::fromStdString(Davaro::ExpandDrawingCodes(a->m_sValue)), a->m_Pos, x.m_Style, x.GetWidth(), col);
		break;
	}
	case ETT_ARC:
	{
		const CObArc* a = static_cast<const CObArc*>(e);
		const double sw = a->GetSweep();
		// Chords of at most 2 degrees or 2 pixels, whichever is finer for small arcs.
		const double rPix = a->m_dRadius * std::sqrt(std::fabs(t.determinant()));
		int n = static_cast<int>(std::ceil(sw / 2.0));
		if (rPix < 20.0)
			n = std::max(8, static_cast<int>(std::ceil(sw / 15.0)));
		thread_local std::vector<CDPoint> chord;
		a->ChordPoints(n, chord);
		const QPolygonF poly = PlanPolygon(chord);
		if (a->m_bFill)
			p.setBrush(col);
		DrawOutline(p, poly, a->m_bFill);
		break;
	}
	case ETT_SOLID:
	{
		const CObSolid* s = static_cast<const CObSolid*>(e);
		const QPolygonF poly = PlanPolygon(s->m_P);
		p.setBrush(col);
		p.drawPolygon(poly);
		break;
	}
	case ETT_POINT:
	{
		const CObPoint* s = static_cast<const CObPoint*>(e);
		p.drawPoint(QPointF(s->m_Pos.x, s->m_Pos.y));
		break;
	}
	case ETT_PICTURE: PaintPicture(p, static_cast<const CObPicture*>(e), t); break;
	case ETT_HATCH:
	{
		const CObHatch* h = static_cast<const CObHatch*>(e);
		QPainterPath path;
		path.setFillRule(Qt::OddEvenFill);
		for (size_t i = 0; i < h->m_Loops.size(); ++i)
		{
			path.addPolygon(PlanPolygon(h->GetPolygon(i)));
			path.closeSubpath();
		}
		if (h->m_bSolid)
		{
			p.fillPath(path, col);
			break;
		}
		CString u = h->m_sPattern;
		u.MakeUpper();
		const double space = (u == "ANSI31" ? 3.175 : 2.0) * h->m_dScale;
		const double spacePix = space * std::sqrt(std::fabs(t.determinant()));
		if (spacePix < 2.0)
		{
			p.fillPath(path, QColor(col.red(), col.green(), col.blue(), 80));
			break;
		}
		p.save();
		p.setClipPath(path);
		const QRectF bb = path.boundingRect();
		const double a = (45.0 + h->m_dAngle) * kPi / 180.0, ux = std::cos(a), uy = std::sin(a);
		const double cx = bb.center().x(), cy = bb.center().y();
		const double half = std::hypot(bb.width(), bb.height()) / 2 + space;
		// Lines through the origin family so neighbouring hatches line up.
		const double off0 = -uy * cx + ux * cy;
		const long n0 = static_cast<long>(std::floor((off0 - half) / space)), n1 = static_cast<long>(std::ceil((off0 + half) / space));
		for (long k = n0; k <= n1; ++k)
		{
			const double o = k * space;
			const QPointF base(-uy * o + ux * (ux * cx + uy * cy), ux * o + uy * (ux * cx + uy * cy));
			p.drawLine(base - QPointF(ux * half, uy * half), base + QPointF(ux * half, uy * half));
		}
		p.restore();
		break;
	}
	case ETT_INSERT:
	{
		const CObInsert* in = static_cast<const CObInsert*>(e);
		const CDavaroBase* blk = dom.GetBlock(in->m_sBlockName);
		if (blk && depth < kMaxBlockDepth)
		{
			const CDavaroXform x = in->GetXform(blk->GetBlockBasePoint());
			const QTransform bt(x.a, x.c, x.b, x.d, x.e, x.f);
			PaintList(c, *blk, blk->GetEttList(), bt * t, col, depth + 1, true);
		}
		for (const auto& a : in->m_Attribs)
			PaintOne(c, dom, a.get(), t, col, depth, false);
		break;
	}
	case ETT_BSPLINE:
	{
		p.drawPolyline(PlanPolygon(static_cast<const CObBSpline*>(e)->Evaluate()));
		break;
	}
	default: break;
	}
}

void PaintList(PaintCtx& c, const CDavaroBase& dom, const std::vector<std::unique_ptr<CDrawObject>>& list, const QTransform& t,
               const QColor& inherited, int depth, bool bInBlock)
{
	for (const auto& e : list)
		PaintOne(c, dom, e.get(), t, inherited, depth, bInBlock);
}

// A program without an application object (a console tool, the tests of a
// library below the windows) gets an off-screen one the first time it asks
// for a picture through the hook.  It lives to the end of the process.
void MakeOffscreenAppWhenNone()
{
	if (QCoreApplication::instance())
		return;
	if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	static int argc = 1;
	static char arg0[] = "velmo";
	static char* argv[] = {arg0, nullptr};
	new QGuiApplication(argc, argv);
}

BOOL RenderHook(const CDavaro& dom, int w, int h, const CString& file, long bk)
{
	MakeOffscreenAppWhenNone();
	return CDavaroRenderer::RenderToFile(dom, w, h, file, bk);
}
}

QColor CDavaroRenderer::IndexColor(long n, const QColor& bg)
{
	static const QRgb kBase[10] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 255),
	                               qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192)};
	if (n == 7 || n < 0 || n > 255)
		return bg.lightness() > 127 ? QColor(0, 0, 0) : QColor(255, 255, 255);
	if (n < 10)
	{
		QColor c = QColor::fromRgb(kBase[n]);
		// Yellow and cyan are unreadable on paper white: darkened there.
		if (bg.lightness() > 200 && (n == 2 || n == 4))
			c = c.darker(160);
		return c;
	}
	if (n >= 250)
		return QColor::fromHsv(0, 0, 51 + (n - 250) * 40);
	// The index wheel: ten hues per 10 steps, five shades each side.
	const int hue = ((n - 10) / 10) * 15 % 360;
	const int shade = (n % 10) / 2;
	const int v = 255 - shade * 40;
	return QColor::fromHsv(hue, (n % 2) ? 127 : 255, std::max(60, v));
}

QString CDavaroRenderer::FontFamily()
{
	static QMutex mutex;
	static QString family;
	QMutexLocker lock(&mutex);
	if (!family.isEmpty())
		return family;
	if (QFontDatabase::families().contains("NanumGothic"))
		family = "NanumGothic";
	else
	{
		const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
		const QStringList fams = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
		family = fams.isEmpty() ? QString("Sans Serif") : fams.first();
	}
	return family;
}

QTransform CDavaroRenderer::FitTransform(const CDavaroBase& dom, int w, int h, double margin)
{
	const CDavaroExtent e = dom.CalcExtent();
	double x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
	if (e.bEmpty || (x2 - x1 <= 0.0 && y2 - y1 <= 0.0))
	{
		x1 -= 1;
		x2 += 1;
		y1 -= 1;
		y2 += 1;
	}
	const double mw = w * (1.0 - 2 * margin), mh = h * (1.0 - 2 * margin);
	const double s = std::min(mw / std::max(x2 - x1, 1e-12), mh / std::max(y2 - y1, 1e-12));
	const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
	return QTransform(s, 0, 0, -s, w / 2.0 - s * cx, h / 2.0 + s * cy);
}

void CDavaroRenderer::Paint(QPainter& p, const CDavaroBase& dom, const QTransform& toDevice, const DAVARO_PAINT_OPTIONS& opt)
{
	PaintCtx c{p, opt, FontFamily()};
	p.save();
	p.setRenderHint(QPainter::Antialiasing, true);
	p.setRenderHint(QPainter::TextAntialiasing, true);
	PaintList(c, dom, dom.GetEttList(), toDevice, CDavaroRenderer::IndexColor(7, opt.background), 0, false);
	p.restore();
}

namespace
{
// PNG through libpng with no row filter and zlib's fastest level.  A drawing
// is mostly one background colour: the filters' per-row trials and the
// default level's longer search cost four to five times the time of this
// writing and buy a file some 30 % smaller; PNG is lossless at any setting,
// so every pixel is the same.  An opaque picture (a drawing on its
// background) is stored without the alpha channel.
void PngWriteData(png_structp png, png_bytep data, png_size_t size)
{
	auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
	if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
		png_error(png, "write failed");
}

void PngFlush(png_structp) {}

bool IsOpaque(const QImage& img)
{
	if (!img.hasAlphaChannel())
		return true;
	const int w = img.width(), h = img.height();
	for (int y = 0; y < h; ++y)
	{
		const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
		for (int x = 0; x < w; ++x)
			if (qAlpha(row[x]) != 255)
				return false;
	}
	return true;
}

bool WritePng(const QImage& src, QIODevice& out)
{
	const bool bOpaque = IsOpaque(src);
	// Straight (not premultiplied) colours, one 32-bit word per pixel.
	const QImage img = src.convertToFormat(bOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	if (png == nullptr)
		return false;
	png_infop info = png_create_info_struct(png);
	std::vector<png_byte> row(static_cast<size_t>(img.width()) * (bOpaque ? 3 : 4));
	if (info == nullptr || setjmp(png_jmpbuf(png)))
	{
		png_destroy_write_struct(&png, info ? &info : nullptr);
		return false;
	}
	png_set_write_fn(png, &out, PngWriteData, PngFlush);
	png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
	png_set_compression_level(png, 1);
	png_set_IHDR(png, info, static_cast<png_uint_32>(img.width()), static_cast<png_uint_32>(img.height()), 8,
	             bOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
	             PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
	png_write_info(png, info);
	// The size once: QImage's accessors are calls into the library.
	const int nWidth = img.width(), nHeight = img.height();
	for (int y = 0; y < nHeight; ++y)
	{
		const QRgb* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
		png_byte* o = row.data();
		for (int x = 0; x < nWidth; ++x)
		{
			*o++ = static_cast<png_byte>(qRed(in[x]));
			*o++ = static_cast<png_byte>(qGreen(in[x]));
			*o++ = static_cast<png_byte>(qBlue(in[x]));
			if (!bOpaque)
				*o++ = static_cast<png_byte>(qAlpha(in[x]));
		}
		png_write_row(png, row.data());
	}
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return true;
}

// A picture in the format the name asks for.
bool WritePicture(const QImage& img, QIODevice& out, const char* fmt)
{
	if (std::strcmp(fmt, "PNG") == 0)
		return WritePng(img, out);
	return img.save(&out, fmt, fmt[0] == 'J' ? 92 : -1);
}

// A report draws the same figure many times over (every splice of one kind
// shows the same flange plans and web connection).  The painter's commands
// for a drawing are recorded first (cheap beside painting them); the PNG
// bytes of the last pictures are kept under their recorded commands, size
// and background, and a drawing whose commands are the same, compared whole,
// takes the bytes kept: painting the same commands on the same picture
// gives the same pixels.  Shared by the report's worker and the user
// interface, so the list is locked; the commands' hash, taken before the
// lock, passes over the other pictures without reading their commands.
class CEncodedPictures
{
public:
	struct Key
	{
		size_t hash = 0;
		int w = 0, h = 0;
		long bk = 0;
		QByteArray commands;
		// The hash and the size first: the commands are read only where
		// they are likely the same.
		bool operator==(const Key&) const = default;
	};
	bool Find(const Key& key, QByteArray& bytes)
	{
		const std::lock_guard<std::mutex> lock(m_mutex);
		for (auto it = m_list.begin(); it != m_list.end(); ++it)
			if (it->key == key)
			{
				bytes = it->bytes;
				m_list.splice(m_list.begin(), m_list, it);
				return true;
			}
		return false;
	}
	void Keep(const Key& key, const QByteArray& bytes)
	{
		const qsizetype n = key.commands.size() + bytes.size();
		if (n > kMaxBytes / 4)
			return;
		const std::lock_guard<std::mutex> lock(m_mutex);
		m_list.push_front({key, bytes});
		m_nBytes += n;
		while (m_list.size() > kMaxPictures || m_nBytes > kMaxBytes)
		{
			m_nBytes -= m_list.back().key.commands.size() + m_list.back().bytes.size();
			m_list.pop_back();
		}
	}

private:
	// Enough for the figures of one report chapter, little beside a book.
	static constexpr size_t kMaxPictures = 16;
	static constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;
	struct Entry
	{
		Key key;
		QByteArray bytes;
	};
	std::mutex m_mutex;
	std::list<Entry> m_list;
	qsizetype m_nBytes = 0;
};

CEncodedPictures& EncodedPictures()
{
	static CEncodedPictures s;
	return s;
}

// Whether a drawing holds at most n entities, those of its inserted blocks
// counted at each insert.
bool AtMostEntities(const CDavaroBase& dom, const CDavaroBase& list, size_t& n, int depth)
{
	for (const auto& e : list.GetEttList())
	{
		if (n == 0)
			return false;
		--n;
		if (e->GetEttKind() == ETT_INSERT && depth < kMaxBlockDepth)
			if (const CDavaroBase* blk = dom.GetBlock(static_cast<const CObInsert*>(e.get())->m_sBlockName))
				if (!AtMostEntities(dom, *blk, n, depth + 1))
					return false;
	}
	return true;
}

// Recording costs about what painting costs for a drawing of many small
// entities (a sheet), and much less for a figure of a few hundred entities
// on a large picture (a report's figures hold up to some 1,400): only those
// are recorded and kept.
constexpr size_t kMaxRecordedEntities = 2000;

// The drawing painted on a w x h picture of its background through the
// transform, in the format asked for.
bool EncodeDrawing(const CDavaroBase& dom, int w, int h, long bk, const QTransform& t, const char* fmt, QByteArray& bytes)
{
	DAVARO_PAINT_OPTIONS opt;
	opt.background = ColorOfRef(bk);
	size_t nRoom = kMaxRecordedEntities;
	const bool bKeep = std::strcmp(fmt, "PNG") == 0 && AtMostEntities(dom, dom, nRoom, 0);
	CEncodedPictures::Key key;
	if (bKeep)
	{
		QPicture rec;
		{
			QPainter p(&rec);
			CDavaroRenderer::Paint(p, dom, t, opt);
		}
		key.commands = QByteArray(rec.data(), static_cast<qsizetype>(rec.size()));
		key.hash = qHash(key.commands);
		key.w = w;
		key.h = h;
		key.bk = bk;
		if (EncodedPictures().Find(key, bytes))
			return true;
	}
	QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
	img.fill(opt.background);
	{
		QPainter p(&img);
		CDavaroRenderer::Paint(p, dom, t, opt);
	}
	bytes.clear();
	QBuffer buf(&bytes);
	if (!buf.open(QIODevice::WriteOnly) || !WritePicture(img, buf, fmt))
		return false;
	buf.close();
	if (bKeep)
		EncodedPictures().Keep(key, bytes);
	return true;
}

// The bytes go to a scratch name beside the file, which then takes the
// file's place in one step: a failure keeps the old file and leaves no
// scratch file.  Not forced to the disk: a picture is made again from its
// drawing, and most are read back at once (a report's figures), where a
// wait for the disk on every figure would cost more than the drawing.
bool WritePictureFile(const QString& file, const QByteArray& bytes)
{
	static std::atomic<unsigned> s_nScratch{0};
	const QString tmp = QStringLiteral("%1.%2.part").arg(file).arg(++s_nScratch);
	{
		QFile out(tmp);
		if (!out.open(QIODevice::WriteOnly))
			return false;
		if (out.write(bytes) != bytes.size() || !out.flush())
		{
			out.close();
			QFile::remove(tmp);
			return false;
		}
	}
	if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(file).constData()) != 0)
	{
		QFile::remove(tmp);
		return false;
	}
	return true;
}
} // namespace

QImage CDavaroRenderer::RenderImage(const CDavaroBase& dom, int w, int h, long bk)
{
	QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
	DAVARO_PAINT_OPTIONS opt;
	opt.background = ColorOfRef(bk);
	img.fill(opt.background);
	QPainter p(&img);
	Paint(p, dom, FitTransform(dom, w, h), opt);
	p.end();
	return img;
}

BOOL CDavaroRenderer::RenderToFile(const CDavaroBase& dom, int w, int h, const CString& sFile, long bk)
{
	if (w <= 0 || h <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
		return FALSE;
	const QString file = QString::fromUtf8(static_cast<LPCTSTR>(sFile));
	const QString ext = QFileInfo(file).suffix().toLower();
	if (ext == "svg")
	{
		// Written to a scratch name and renamed, so a failure keeps the old file.
		const QString tmp = file + ".part";
		{
			QSvgGenerator gen;
			gen.setFileName(tmp);
			gen.setSize(QSize(w, h));
			gen.setViewBox(QRect(0, 0, w, h));
			DAVARO_PAINT_OPTIONS opt;
			opt.background = ColorOfRef(bk);
			QPainter p;
			if (!p.begin(&gen))
			{
				QFile::remove(tmp);
				return FALSE;
			}
			p.fillRect(QRect(0, 0, w, h), opt.background);
			Paint(p, dom, FitTransform(dom, w, h), opt);
			p.end();
		}
		if ((QFile::exists(file) && !QFile::remove(file)) || !QFile::rename(tmp, file))
		{
			QFile::remove(tmp);
			return FALSE;
		}
		return TRUE;
	}
	if (ext == "pdf")
	{
		// One page of the image's proportions, 4 pixels to the millimetre.
		std::vector<const CDavaroBase*> pages{&dom};
		return RenderPagesToPdf(pages, sFile, w / 4.0, h / 4.0);
	}
	const char* fmt = (ext == "jpg" || ext == "jpeg") ? "JPG" : (ext == "bmp" ? "BMP" : "PNG");
	QByteArray bytes;
	return EncodeDrawing(dom, w, h, bk, FitTransform(dom, w, h), fmt, bytes) && WritePictureFile(file, bytes) ? TRUE : FALSE;
}

namespace
{
// Drawing units to device pixels so the frame fills the device (y up in the drawing).
QTransform FrameTransform(const CDRect& r, double w, double h)
{
	const double k = std::min(w / r.Width(), h / std::fabs(r.bottom - r.top));
	return QTransform(k, 0, 0, -k, -r.left * k, h + std::min(r.top, r.bottom) * k);
}
} // namespace

BOOL CDavaroRenderer::RenderFrameToFile(const CDavaroBase& dom, int w, int h, const CDRect& frame, const CString& sFile,
                                        long bk)
{
	if (w <= 0 || h <= 0 || frame.Width() <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
		return FALSE;
	const QString file = QString::fromUtf8(static_cast<LPCTSTR>(sFile));
	const QString ext = QFileInfo(file).suffix().toLower();
	const char* fmt = (ext == "jpg" || ext == "jpeg") ? "JPG" : "PNG";
	QByteArray bytes;
	return EncodeDrawing(dom, w, h, bk, FrameTransform(frame, w, h), fmt, bytes) && WritePictureFile(file, bytes) ? TRUE : FALSE;
}

BOOL CDavaroRenderer::RenderPagesToPdf(const std::vector<const CDavaroBase*>& pages, const CString& sFile,
                                        double dPaperW, double dPaperH, const std::vector<CDRect>* pFrames)
{
	if (pages.empty() || dPaperW <= 0 || dPaperH <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
		return FALSE;
	const QString file = QString::fromUtf8(static_cast<LPCTSTR>(sFile));
	const QString tmp = file + ".part";
	{
		QPdfWriter pdf(tmp);
		constexpr int kDpi = 300;
		pdf.setResolution(kDpi);
		pdf.setPageSize(QPageSize(QSizeF(dPaperW, dPaperH), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
		pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
		QPainter p;
		if (!p.begin(&pdf))
		{
			QFile::remove(tmp);
			return FALSE;
		}
		const double pxW = dPaperW / 25.4 * kDpi, pxH = dPaperH / 25.4 * kDpi;
		DAVARO_PAINT_OPTIONS opt;
		for (size_t i = 0; i < pages.size(); ++i)
		{
			if (i > 0)
				pdf.newPage();
			QTransform t;
			if (pFrames != nullptr && i < pFrames->size() && (*pFrames)[i].Width() > 0)
			{
				// The frame fills the page exactly, so a 1:100 sheet prints at 1:100.
				t = FrameTransform((*pFrames)[i], pxW, pxH);
			}
			else
				t = FitTransform(*pages[i], (int)pxW, (int)pxH);
			// Lines a quarter of a millimetre wide on paper.
			opt.dLineWidth = 0.25 / 25.4 * kDpi;
			Paint(p, *pages[i], t, opt);
		}
		if (!p.end())
		{
			QFile::remove(tmp);
			return FALSE;
		}
	}
	// The finished file replaces the old one; a failed swap leaves no scratch file behind.
	if ((QFile::exists(file) && !QFile::remove(file)) || !QFile::rename(tmp, file))
	{
		QFile::remove(tmp);
		return FALSE;
	}
	return TRUE;
}

void CDavaroRenderer::Install() { CDavaro::SetRenderHook(&RenderHook); }

namespace
{
// Linking the rendering library is enough to make the pictures work.
const bool s_bInstalled = (CDavaroRenderer::Install(), true);
}
