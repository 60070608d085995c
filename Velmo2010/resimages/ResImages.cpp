// Draws the program's bitmaps: the toolbar strips (one 16 x 16 picture per
// button, in button order), the images of the shortcut bar, the start page,
// the input tree and the page tree, and the splash picture.  All pictures
// are plain pictograms in one flat style: dark outlines, a few fills.
//
//   VelmoResImages <output folder> [<preview sheet>]
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace
{
const QColor kInk(47, 59, 72);
const QColor kBlue(63, 120, 192), kLightBlue(168, 200, 238);
const QColor kSteel(96, 122, 152), kLightSteel(197, 210, 224);
const QColor kOrange(229, 138, 46), kYellow(242, 196, 71), kGreen(78, 158, 78), kLightGreen(191, 227, 180);
const QColor kRed(207, 67, 56), kConcrete(176, 168, 152), kLightConcrete(228, 222, 210), kRebar(176, 80, 42);
const QColor kPaper(255, 255, 255), kNone;

// One picture in a 16 x 16 grid; a pixel's centre is at (x + 0.5, y + 0.5).
struct G
{
	QPainter& p;

	void Pen(const QColor& c, double w = 1.0)
	{
		if (c.isValid())
			p.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
		else
			p.setPen(Qt::NoPen);
	}
	void Brush(const QColor& c) { p.setBrush(c.isValid() ? QBrush(c) : QBrush(Qt::NoBrush)); }
	// A line between pixel centres.
	void L(double x1, double y1, double x2, double y2, const QColor& c = kInk, double w = 1.0)
	{
		Pen(c, w);
		p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
	}
	// A box over pixels x..x2, y..y2 with its outline on the outer pixels.
	void R(int x, int y, int x2, int y2, const QColor& fill, const QColor& edge = kInk)
	{
		Pen(edge);
		Brush(fill);
		p.drawRect(QRectF(x + 0.5, y + 0.5, x2 - x, y2 - y));
	}
	void F(int x, int y, int x2, int y2, const QColor& c) { p.fillRect(QRectF(x, y, x2 - x + 1, y2 - y + 1), c); }
	void Poly(std::initializer_list<QPointF> pts, const QColor& fill, const QColor& edge = kInk)
	{
		QPolygonF poly;
		for (const QPointF& q : pts)
			poly << q + QPointF(0.5, 0.5);
		Pen(edge);
		Brush(fill);
		p.drawPolygon(poly);
	}
	void Circle(double cx, double cy, double r, const QColor& fill, const QColor& edge = kInk, double w = 1.0)
	{
		Pen(edge, w);
		Brush(fill);
		p.drawEllipse(QPointF(cx + 0.5, cy + 0.5), r, r);
	}
	void Arrow(double x1, double y1, double x2, double y2, const QColor& c = kInk, double w = 1.0)
	{
		L(x1, y1, x2, y2, c, w);
		const double a = std::atan2(y2 - y1, x2 - x1), s = 3.2;
		Poly({QPointF(x2, y2), QPointF(x2 - s * std::cos(a - 0.5), y2 - s * std::sin(a - 0.5)),
		      QPointF(x2 - s * std::cos(a + 0.5), y2 - s * std::sin(a + 0.5))},
		     c, c);
	}
	void Text(int x, int y, int w, int h, const QString& s, double px, const QColor& c, bool bold = true)
	{
		QFont f("DejaVu Sans");
		f.setPixelSize((int)px);
		f.setBold(bold);
		p.setFont(f);
		Pen(c);
		p.drawText(QRectF(x, y, w, h), Qt::AlignCenter, s);
	}
	void Arc(double cx, double cy, double r, double startDeg, double spanDeg, const QColor& c = kInk, double w = 1.0)
	{
		Pen(c, w);
		Brush(kNone);
		p.drawArc(QRectF(cx + 0.5 - r, cy + 0.5 - r, 2 * r, 2 * r), (int)(startDeg * 16), (int)(spanDeg * 16));
	}

	// ---- motifs ---------------------------------------------------------------
	void Sheet(int x = 2, int y = 1, int x2 = 13, int y2 = 14)
	{
		Poly({QPointF(x, y), QPointF(x2 - 3, y), QPointF(x2, y + 3), QPointF(x2, y2), QPointF(x, y2)}, kPaper);
		L(x2 - 3, y, x2 - 3, y + 3);
		L(x2 - 3, y + 3, x2, y + 3);
	}
	void SheetLines(int x, int y, int n, int len, const QColor& c = kSteel)
	{
		for (int i = 0; i < n; ++i)
			L(x, y + 2 * i, x + len, y + 2 * i, c);
	}
	void Folder(const QColor& fill = kYellow)
	{
		Poly({QPointF(1, 3), QPointF(6, 3), QPointF(7, 5), QPointF(14, 5), QPointF(14, 13), QPointF(1, 13)}, fill);
	}
	void Lens(double cx = 6, double cy = 6, double r = 4.5)
	{
		L(cx + r * 0.7, cy + r * 0.7, 14, 14, kInk, 2.5);
		Circle(cx, cy, r, kLightBlue, kInk, 1.2);
	}
	void Table(int x = 1, int y = 2, int x2 = 14, int y2 = 13, const QColor& head = kLightBlue)
	{
		R(x, y, x2, y2, kPaper);
		F(x + 1, y + 1, x2 - 1, y + 2, head);
		for (int yy = y + 3; yy < y2; yy += 3)
			L(x, yy, x2, yy);
		L((x + x2) / 2, y, (x + x2) / 2, y2);
	}
	void Book(const QColor& cover)
	{
		R(3, 1, 13, 14, cover);
		F(4, 2, 4, 13, cover.darker(130));
		R(6, 3, 11, 6, kPaper);
	}
	void IBeam(int x, int y, int w, int h, const QColor& c = kSteel)
	{
		F(x, y, x + w - 1, y + 1, c);
		F(x, y + h - 2, x + w - 1, y + h - 1, c);
		F(x + w / 2 - 1, y + 2, x + w / 2, y + h - 3, c);
	}
	// A girder seen from the side over x = 1..14.
	void Girder(int y, int h = 5, const QColor& c = kSteel)
	{
		R(1, y, 14, y + h - 1, kLightSteel, c.darker(140));
		L(1, y + 1, 14, y + 1, c);
		L(1, y + h - 2, 14, y + h - 2, c);
	}
	void Slab(int x, int y, int x2, int y2) { R(x, y, x2, y2, kLightConcrete, kConcrete.darker(140)); }
	// Deck on girders in cross-section.
	void CrossSection(int y = 4)
	{
		Slab(0, y, 15, y + 2);
		for (int x : {2, 7, 12})
			IBeam(x - 1, y + 3, 4, 6);
	}
	// Plan of three girders.
	void PlanGirders()
	{
		for (int y : {2, 7, 12})
			L(0, y, 15, y, kSteel, 2);
	}
	void Support(int x, int y) { Poly({QPointF(x, y), QPointF(x - 2, y + 3), QPointF(x + 2, y + 3)}, kOrange); }
	void Check(int x, int y, const QColor& c = kGreen)
	{
		Pen(c, 2);
		p.drawPolyline(QPolygonF() << QPointF(x, y + 2.5) << QPointF(x + 2, y + 4.5) << QPointF(x + 6, y));
	}
	void Plus(int x, int y, const QColor& c = kGreen)
	{
		F(x - 2, y, x + 2, y, c);
		F(x, y - 2, x, y + 2, c);
	}
	void Badge(const QColor& c) { Circle(12, 12, 3, c, kInk); }
	void Dots(std::initializer_list<QPointF> pts, const QColor& c = kRebar)
	{
		for (const QPointF& q : pts)
			Circle(q.x(), q.y(), 1.0, c, kNone);
	}
	void Gear(double cx, double cy, double r, const QColor& c = kSteel)
	{
		Pen(c, 2.0);
		for (int i = 0; i < 8; ++i)
		{
			const double a = i * M_PI / 4;
			p.drawLine(QPointF(cx + 0.5 + r * std::cos(a), cy + 0.5 + r * std::sin(a)),
			           QPointF(cx + 0.5 + (r + 1.6) * std::cos(a), cy + 0.5 + (r + 1.6) * std::sin(a)));
		}
		Circle(cx, cy, r, c, kInk);
		Circle(cx, cy, r / 2.5, kPaper, kInk);
	}
	void Pencil(double x, double y)
	{
		p.save();
		p.translate(x, y);
		p.rotate(-45);
		R(0, -1, 8, 1, kYellow);
		Poly({QPointF(9, -1.5), QPointF(12, 0), QPointF(9, 1.5)}, kLightConcrete);
		p.restore();
	}
	void Bar(int x, int y, int h, const QColor& c) { R(x, y - h, x + 2, y, c); }
};

typedef std::function<void(G&)> Draw;

std::map<unsigned, Draw> Pictures()
{
	std::map<unsigned, Draw> d;
	auto align = [](bool vertical, int where) {
		// where: 0 start, 1 centre, 2 end
		return [vertical, where](G& g) {
			const int lens[2] = {9, 5};
			for (int i = 0; i < 2; ++i)
			{
				const int len = lens[i];
				const int s = where == 0 ? 3 : where == 1 ? 8 - len / 2 : 13 - len;
				const int t = 3 + i * 6;
				if (vertical)
					g.R(t, s, t + 3, s + len - 1, kLightBlue);
				else
					g.R(s, t, s + len - 1, t + 3, kLightBlue);
			}
			const int line = where == 0 ? 2 : where == 1 ? 7 : 13;
			if (vertical)
				g.L(0, line, 15, line, kRed);
			else
				g.L(line, 0, line, 15, kRed);
		};
	};

	// ---- basic bar -------------------------------------------------------------
	d[32771] = [](G& g) {
		g.Sheet();
		g.Circle(11.5, 11.5, 3.5, kGreen, kInk);
		g.F(10, 11, 13, 12, kPaper);
		g.F(11, 10, 12, 13, kPaper);
	};
	d[57601] = [](G& g) {
		g.Folder();
		g.Poly({QPointF(3, 7), QPointF(15, 7), QPointF(13, 13), QPointF(1, 13)}, kYellow.lighter(115));
	};
	d[57603] = [](G& g) {
		g.R(1, 1, 14, 14, kBlue);
		g.R(4, 1, 11, 6, kPaper);
		g.R(3, 9, 12, 14, kLightSteel);
		g.F(9, 2, 10, 5, kInk);
	};
	d[57607] = [](G& g) {
		g.R(4, 1, 11, 5, kPaper);
		g.R(1, 5, 14, 11, kLightSteel);
		g.R(4, 9, 11, 14, kPaper);
		g.L(6, 11, 9, 11, kSteel);
		g.F(12, 7, 12, 7, kGreen);
	};
	auto curved = [](bool back) {
		return [back](G& g) {
			g.p.save();
			if (!back)
			{
				g.p.translate(16, 0);
				g.p.scale(-1, 1);
			}
			g.Arc(8, 9, 5, 0, 150, kBlue, 2);
			g.Poly({QPointF(0, 7), QPointF(6, 6), QPointF(3, 11)}, kBlue, kBlue);
			g.p.restore();
		};
	};
	d[32826] = curved(true);
	d[32827] = curved(false);

	// ---- alignment ---------------------------------------------------------------
	d[6012] = [](G& g) {
		g.Arrow(8, 8, 8, 1, kBlue);
		g.Arrow(8, 8, 8, 14, kBlue);
		g.Arrow(8, 8, 1, 8, kBlue);
		g.Arrow(8, 8, 14, 8, kBlue);
	};
	d[7001] = align(false, 0);
	d[7002] = align(false, 1);
	d[7003] = align(false, 2);
	d[7004] = align(true, 0);
	d[7005] = align(true, 1);
	d[7006] = align(true, 2);
	d[7007] = [](G& g) {
		for (int x : {1, 6, 11})
			g.R(x, 5, x + 3, 10, kLightBlue);
		g.L(0, 13, 15, 13, kRed);
	};
	d[7008] = [](G& g) {
		for (int y : {1, 6, 11})
			g.R(5, y, 10, y + 3, kLightBlue);
		g.L(13, 0, 13, 15, kRed);
	};
	d[7009] = [](G& g) {
		g.R(1, 4, 7, 11, kLightBlue);
		g.R(8, 4, 14, 11, kLightGreen);
		g.L(7, 1, 7, 14, kRed);
	};
	d[7010] = [](G& g) {
		g.R(4, 1, 11, 7, kLightBlue);
		g.R(4, 8, 11, 14, kLightGreen);
		g.L(1, 7, 14, 7, kRed);
	};
	d[6011] = [](G& g) {
		g.Sheet(1, 1, 14, 14);
		g.R(3, 6, 6, 9, kLightBlue);
		g.R(8, 6, 11, 9, kLightBlue);
		g.R(3, 11, 11, 12, kLightGreen);
	};

	// ---- sheet output ---------------------------------------------------------------
	d[6001] = [](G& g) {
		g.R(0, 3, 15, 12, kPaper);
		g.Text(0, 3, 16, 10, "#", 9, kBlue);
	};
	d[6002] = [](G& g) {
		g.R(0, 3, 15, 12, kPaper);
		g.F(11, 4, 14, 11, kLightSteel);
		g.Poly({QPointF(11, 7), QPointF(14, 7), QPointF(12.5, 9)}, kInk, kNone);
		g.L(2, 7, 8, 7, kSteel);
	};
	d[32856] = [](G& g) {
		g.Sheet(1, 1, 9, 10);
		g.Sheet(6, 5, 14, 14);
		g.Arrow(3, 13, 3, 12, kBlue);
	};
	auto tri = [](G& g, double x, bool left, const QColor& c) {
		if (left)
			g.Poly({QPointF(x, 8), QPointF(x + 4, 4), QPointF(x + 4, 12)}, c, kInk);
		else
			g.Poly({QPointF(x + 4, 8), QPointF(x, 4), QPointF(x, 12)}, c, kInk);
	};
	d[6007] = [tri](G& g) { g.F(1, 4, 2, 12, kInk); tri(g, 3, true, kBlue); tri(g, 8, true, kBlue); };
	d[6008] = [tri](G& g) { g.F(3, 4, 4, 12, kInk); tri(g, 6, true, kBlue); };
	d[6003] = [tri](G& g) { tri(g, 5, true, kBlue); };
	d[6005] = [](G& g) {
		g.Sheet();
		g.L(4, 11, 8, 7, kBlue);
		g.L(8, 7, 10, 9, kBlue);
		g.Pencil(7, 12);
	};
	d[6004] = [tri](G& g) { tri(g, 6, false, kBlue); };
	d[6009] = [tri](G& g) { tri(g, 6, false, kBlue); g.F(11, 4, 12, 12, kInk); };
	d[6006] = [tri](G& g) { tri(g, 3, false, kBlue); tri(g, 8, false, kBlue); g.F(13, 4, 14, 12, kInk); };
	d[6015] = [](G& g) {
		g.Sheet();
		g.Arc(7.5, 9, 3.5, 90, 270, kGreen, 1.6);
		g.Poly({QPointF(7.5, 3.5), QPointF(11, 5.5), QPointF(7.5, 7.5)}, kGreen, kGreen);
	};
	d[32857] = [](G& g) {
		g.Sheet();
		g.R(4, 5, 9, 10, kNone, kBlue);
		for (QPointF q : {QPointF(4, 5), QPointF(9, 5), QPointF(4, 10), QPointF(9, 10)})
			g.F((int)q.x() - 1, (int)q.y() - 1, (int)q.x() + 1, (int)q.y() + 1, kBlue);
	};
	d[6017] = [](G& g) { g.Sheet(1, 1, 12, 14); g.Gear(11, 11, 2.4); };
	d[6013] = [](G& g) {
		g.Sheet();
		g.Text(2, 6, 12, 7, "DXF", 5, kRed);
	};
	d[32832] = [](G& g) { g.Book(kBlue); g.Text(5, 7, 8, 8, "Σ", 8, kPaper); };
	d[32854] = [](G& g) { g.Table(1, 1, 14, 14); g.IBeam(9, 8, 5, 6, kBlue); };
	d[32833] = [](G& g) {
		g.Table(1, 1, 14, 14);
		g.R(8, 8, 13, 11, kRed);
		g.F(10, 12, 11, 14, kInk);
	};
	d[32855] = [](G& g) {
		g.Table(1, 1, 14, 14);
		g.Poly({QPointF(11, 6), QPointF(8, 11), QPointF(11, 10), QPointF(9, 15), QPointF(14, 9), QPointF(11, 10),
		        QPointF(13, 6)},
		       kOrange);
	};
	d[32883] = [](G& g) { g.Book(kGreen); g.L(6, 9, 11, 9, kPaper); g.L(6, 11, 11, 11, kPaper); };
	d[32882] = [](G& g) {
		g.Book(kSteel);
		g.L(11, 11, 14, 14, kInk, 2);
		g.Circle(9.5, 9.5, 2.5, kLightBlue, kInk);
	};
	d[32776] = [](G& g) {
		g.Circle(7.5, 7.5, 6.5, kPaper, kInk, 1.2);
		g.L(7.5, 7.5, 7.5, 3, kInk, 1.4);
		g.L(7.5, 7.5, 10.5, 9, kRed, 1.4);
	};

	// ---- drawing settings -------------------------------------------------------------
	d[8019] = [](G& g) {
		for (int i = 2; i >= 0; --i)
		{
			const double y = 3 + 3.5 * i;
			const QColor c = i == 0 ? kLightBlue : i == 1 ? kLightGreen : kYellow;
			g.Poly({QPointF(1, y + 3), QPointF(7.5, y), QPointF(14, y + 3), QPointF(7.5, y + 6)}, c);
		}
	};
	d[8020] = [](G& g) {
		g.L(1, 4, 1, 12);
		g.L(14, 4, 14, 12);
		g.Arrow(7, 8, 1.5, 8, kBlue);
		g.Arrow(8, 8, 13.5, 8, kBlue);
	};
	d[8021] = [](G& g) { g.Text(0, 0, 16, 16, "A", 14, kBlue); g.L(2, 14, 13, 14, kInk); };
	d[8022] = [](G& g) {
		g.L(1, 3, 14, 3, kInk, 1);
		g.L(1, 7.5, 14, 7.5, kInk, 2);
		g.L(1, 12.5, 14, 12.5, kInk, 3);
	};

	// ---- zoom ------------------------------------------------------------------------------
	d[5209] = [](G& g) {
		g.Lens();
		g.R(4, 4, 8, 8, kNone, kBlue);
	};
	d[5210] = [](G& g) {
		g.Pen(kRed);
		g.p.setPen(QPen(kRed, 1, Qt::DashLine));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawRect(QRectF(0.5, 0.5, 14, 14));
		g.Lens(6, 6, 3.5);
	};
	d[5214] = [](G& g) {
		g.Lens();
		g.Arrow(8, 6, 3.5, 6, kBlue);
	};
	d[5216] = [](G& g) {
		g.Lens();
		g.R(3, 4, 9, 8, kNone, kOrange);
	};
	d[5211] = [](G& g) { g.Lens(); g.Plus(6, 6, kInk); };
	d[5212] = [](G& g) { g.Lens(); g.F(4, 6, 8, 6, kInk); };
	d[5215] = [](G& g) {
		g.Lens();
		g.F(4, 4, 7, 4, kInk);
		g.F(4, 8, 7, 8, kInk);
		g.F(5, 3, 5, 5, kInk);
	};
	d[5213] = [](G& g) {
		g.Arrow(8, 8, 8, 1, kSteel);
		g.Arrow(8, 8, 8, 14, kSteel);
		g.Arrow(8, 8, 1, 8, kSteel);
		g.Arrow(8, 8, 14, 8, kSteel);
		g.Circle(7.5, 7.5, 2, kLightBlue, kInk);
	};
	d[5217] = [](G& g) {
		g.p.save();
		g.p.translate(8, 8);
		g.p.rotate(-35);
		g.p.translate(-8, -8);
		g.R(0, 5, 15, 10, kYellow);
		for (int x = 2; x < 15; x += 2)
			g.L(x, 5, x, x % 4 == 0 ? 8 : 7);
		g.p.restore();
	};
	d[5218] = [](G& g) {
		g.Circle(7.5, 7.5, 6.5, kBlue, kInk);
		g.F(7, 3, 8, 4, kPaper);
		g.F(7, 6, 8, 12, kPaper);
	};

	// ---- object snaps ------------------------------------------------------------------------
	d[8001] = [](G& g) { g.L(1, 14, 10, 5, kInk); g.R(9, 2, 14, 7, kNone, kGreen); };
	d[8007] = [](G& g) {
		g.L(1, 13, 14, 13);
		g.L(7, 2, 7, 13);
		g.R(7, 9, 11, 13, kNone, kGreen);
	};
	d[8008] = [](G& g) {
		g.L(1, 13, 14, 4);
		g.Poly({QPointF(5, 3), QPointF(11, 3), QPointF(5, 11), QPointF(11, 11)}, kNone, kGreen);
	};
	d[32876] = [](G& g) {
		g.Circle(7.5, 7.5, 5, kNone, kGreen);
		g.L(4, 4, 11, 11, kGreen);
		g.L(11, 4, 4, 11, kGreen);
	};
	d[8002] = [](G& g) {
		g.L(0, 12, 15, 12);
		g.Poly({QPointF(7.5, 4), QPointF(12, 11), QPointF(3, 11)}, kNone, kGreen);
	};
	d[8003] = [](G& g) {
		g.L(1, 2, 14, 13);
		g.L(1, 13, 14, 2);
		g.L(4, 4, 11, 11, kGreen, 2);
		g.L(11, 4, 4, 11, kGreen, 2);
	};
	d[8004] = [](G& g) {
		g.Circle(7.5, 7.5, 6, kNone, kInk);
		g.Circle(7.5, 7.5, 1.5, kGreen, kGreen);
	};

	// ---- general input steps ----------------------------------------------------------------
	d[30000] = [](G& g) {
		QPainterPath path(QPointF(1, 14));
		path.cubicTo(QPointF(6, 14), QPointF(4, 2), QPointF(14.5, 2));
		g.p.setPen(QPen(kInk, 4));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
		g.p.setPen(QPen(kYellow, 1, Qt::DashLine));
		g.p.drawPath(path);
	};
	d[30001] = [](G& g) { g.Sheet(); g.SheetLines(4, 6, 4, 6); };
	d[30002] = [](G& g) {
		g.Girder(4, 4);
		g.Support(2, 8);
		g.Support(13, 8);
		g.Arrow(2, 14, 13, 14, kRed);
		g.L(2, 12, 2, 15, kRed);
	};
	d[30003] = [](G& g) { g.CrossSection(3); g.L(15, 6, 15, 12, kRed); };
	d[30004] = [](G& g) {
		g.Girder(3, 3);
		for (int x : {1, 6, 9, 14})
			g.F(x, 6, x, 13, kConcrete);
		g.F(5, 6, 6, 13, kConcrete);
		g.F(9, 6, 10, 13, kConcrete);
		g.L(0, 14, 15, 14, kInk);
	};
	d[30005] = [](G& g) {
		g.PlanGirders();
		g.L(4, 15, 11, 0, kOrange, 2);
		g.Arc(8, 8, 5, 60, 30, kRed);
	};
	d[30006] = [](G& g) {
		g.Girder(3, 6);
		g.F(7, 4, 8, 7, kBlue);
		g.Support(7.5, 9);
	};
	d[30007] = [](G& g) {
		g.Girder(2, 5);
		g.F(5, 3, 5, 5, kBlue);
		g.R(4, 9, 7, 14, kRed);
		g.F(5, 7, 6, 8, kInk);
		g.Support(11, 7);
	};
	d[30008] = [](G& g) {
		g.Poly({QPointF(3, 3), QPointF(15, 3), QPointF(15, 11), QPointF(7, 11), QPointF(3, 7)}, kLightSteel, kSteel.darker(140));
		g.Support(9, 11);
		g.L(3, 1, 3, 14, kRed);
	};
	d[30009] = [](G& g) {
		g.Poly({QPointF(0, 3), QPointF(15, 3), QPointF(15, 7), QPointF(10, 7), QPointF(7.5, 12), QPointF(5, 7),
		        QPointF(0, 7)},
		       kLightSteel, kSteel.darker(140));
		g.Support(7.5, 12);
	};
	d[30010] = [](G& g) {
		g.PlanGirders();
		for (int x : {3, 8, 13})
			g.L(x, 2, x, 12, kBlue, 2);
	};
	d[30011] = [](G& g) {
		g.Girder(3, 9);
		for (int x : {3, 6, 9, 12})
			g.L(x, 5, x, 9, kBlue);
	};
	d[30012] = [](G& g) {
		g.L(0, 3, 15, 3, kSteel, 2);
		g.L(0, 12, 15, 12, kSteel, 2);
		g.L(1, 4, 7, 11, kBlue);
		g.L(7, 4, 1, 11, kBlue);
		g.L(8, 4, 14, 11, kBlue);
		g.L(14, 4, 8, 11, kBlue);
	};
	d[30013] = [](G& g) {
		g.L(0, 6, 15, 6);
		QPainterPath path(QPointF(1, 6.5));
		path.quadTo(QPointF(8, 20), QPointF(15, 6.5));
		g.p.setPen(QPen(kRed, 1));
		g.p.setBrush(QColor(207, 67, 56, 70));
		g.p.drawPath(path);
		g.Support(1, 7);
		g.Support(14, 7);
	};
	d[30014] = [](G& g) {
		g.IBeam(0, 2, 7, 12, kSteel);
		g.IBeam(8, 4, 7, 9, kBlue);
	};
	d[30015] = [](G& g) {
		g.Girder(4, 7);
		g.F(7, 3, 8, 11, kPaper);
		g.R(5, 3, 10, 11, kNone, kBlue);
		g.Dots({QPointF(6, 7), QPointF(9, 7)}, kInk);
	};
	d[30016] = [](G& g) {
		g.Poly({QPointF(0, 4), QPointF(5, 4), QPointF(5, 3), QPointF(10, 3), QPointF(10, 2), QPointF(15, 2),
		        QPointF(15, 13), QPointF(10, 13), QPointF(10, 12), QPointF(5, 12), QPointF(5, 11), QPointF(0, 11)},
		       kLightSteel, kSteel.darker(140));
		g.L(5, 1, 5, 14, kRed);
		g.L(10, 0, 10, 15, kRed);
	};
	d[30017] = [](G& g) {
		g.Slab(0, 5, 15, 9);
		g.Arrow(8, 3, 8, 4.5, kRed);
		g.Arrow(8, 11, 8, 9.5, kRed);
		g.L(0, 12, 15, 12, kSteel, 2);
	};

	// ---- detail input steps --------------------------------------------------------------------
	d[30019] = [](G& g) { g.Gear(7.5, 7.5, 4, kSteel); };
	d[30020] = [](G& g) {
		g.R(0, 5, 15, 10, kLightSteel, kSteel);
		g.R(3, 3, 12, 12, kBlue.lighter(150), kInk);
		g.Dots({QPointF(5, 5.5), QPointF(5, 9.5), QPointF(10, 5.5), QPointF(10, 9.5)}, kInk);
	};
	d[30021] = [](G& g) {
		g.F(1, 1, 3, 14, kSteel);
		g.F(12, 1, 14, 14, kSteel);
		g.IBeam(4, 4, 8, 7, kBlue);
	};
	d[30022] = [](G& g) {
		g.R(1, 2, 14, 13, kNone, kSteel);
		g.L(2, 3, 13, 12, kBlue, 1.5);
		g.L(13, 3, 2, 12, kBlue, 1.5);
		g.F(0, 0, 15, 1, kLightConcrete);
	};
	d[30023] = [](G& g) {
		g.L(0, 2, 15, 2, kSteel, 2);
		g.L(0, 13, 15, 13, kSteel, 2);
		g.L(1, 3, 14, 12, kBlue, 1.5);
		g.L(14, 3, 1, 12, kBlue, 1.5);
		g.Poly({QPointF(5, 3), QPointF(10, 3), QPointF(7.5, 6)}, kOrange);
	};
	d[30024] = [](G& g) {
		g.IBeam(1, 1, 14, 14, kSteel);
		g.F(3, 4, 6, 11, kBlue);
		g.F(9, 4, 12, 11, kBlue);
	};
	d[30025] = [](G& g) {
		g.L(0, 12, 15, 12, kSteel);
		QPainterPath path(QPointF(1, 11));
		path.quadTo(QPointF(8, 0), QPointF(15, 11));
		g.p.setPen(QPen(kBlue, 2));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
		g.Arrow(8, 12, 8, 6, kRed);
	};
	d[30026] = [](G& g) {
		g.Girder(2, 12);
		g.L(1, 6, 14, 6, kBlue, 2);
	};
	d[30027] = [](G& g) {
		g.Slab(0, 1, 15, 6);
		g.F(0, 11, 15, 12, kSteel);
		for (int x : {2, 6, 10, 13})
		{
			g.F(x, 5, x, 10, kInk);
			g.F(x - 1, 5, x + 1, 5, kInk);
		}
	};

	// ---- calculation input steps --------------------------------------------------------------
	d[30029] = [](G& g) {
		g.R(2, 2, 13, 14, kPaper);
		g.F(5, 1, 10, 3, kSteel);
		g.Check(4, 6);
		g.L(4, 12, 11, 12, kSteel);
	};
	d[30030] = [](G& g) { g.Slab(0, 9, 15, 13); g.Text(0, 0, 16, 9, "?", 9, kBlue); };
	d[30031] = [](G& g) {
		g.Slab(0, 9, 15, 13);
		for (int x : {3, 8, 13})
			g.Arrow(x - 0.5, 1, x - 0.5, 8, kRed);
	};
	d[30032] = [](G& g) {
		g.L(0, 6, 15, 6, kBlue, 1.5);
		for (int x : {4, 11})
			g.L(x, 6, x, 13, kBlue, 1.5);
		for (int x : {0, 4, 8, 11, 15})
			g.Circle(x == 15 ? 14 : x, 6, 1.2, kOrange, kInk);
		g.Support(4, 13);
		g.Support(11, 13);
	};
	d[30033] = [](G& g) {
		g.Slab(0, 10, 15, 13);
		g.Arrow(4, 1, 4, 9, kRed);
		g.Arrow(11, 1, 11, 9, kOrange);
		g.Plus(7.5, 4, kInk);
	};
	d[30034] = [](G& g) {
		g.L(0, 4, 15, 4);
		QPainterPath path(QPointF(0, 4.5));
		path.quadTo(QPointF(4, 13), QPointF(8, 4.5));
		path.quadTo(QPointF(12, 13), QPointF(15, 4.5));
		g.p.setPen(QPen(kBlue, 1));
		g.p.setBrush(QColor(63, 120, 192, 80));
		g.p.drawPath(path);
	};
	d[30035] = [](G& g) {
		g.Slab(0, 11, 15, 14);
		g.R(3, 2, 12, 6, kOrange);
		g.Circle(5, 8, 1.8, kInk, kInk);
		g.Circle(10, 8, 1.8, kInk, kInk);
	};
	d[30036] = [](G& g) {
		g.Slab(0, 3, 15, 12);
		QPainterPath path(QPointF(0, 6));
		path.quadTo(QPointF(8, 14), QPointF(15, 6));
		g.p.setPen(QPen(kRed, 1.5));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
		g.F(10, 0, 14, 1, kInk);
	};
	d[30037] = [](G& g) {
		g.Slab(0, 3, 7, 12);
		g.L(8, 3, 8, 12);
		g.Poly({QPointF(8, 3), QPointF(14, 3), QPointF(8, 7.5)}, kRed);
		g.Poly({QPointF(8, 12), QPointF(13, 12), QPointF(8, 7.5)}, kBlue);
	};
	d[30038] = [](G& g) {
		g.Slab(0, 3, 15, 12);
		g.Dots({QPointF(2.5, 5.5), QPointF(6, 5.5), QPointF(9.5, 5.5), QPointF(13, 5.5), QPointF(2.5, 9.5),
		        QPointF(6, 9.5), QPointF(9.5, 9.5), QPointF(13, 9.5)});
	};
	d[30039] = [](G& g) {
		g.R(1, 2, 6, 13, kLightConcrete, kConcrete.darker(140));
		g.F(7, 2, 12, 5, kRed);
		g.Dots({QPointF(2.5, 11), QPointF(5, 11)});
		g.Check(8, 8);
	};
	d[30040] = [](G& g) {
		QPainterPath path(QPointF(0, 3));
		path.quadTo(QPointF(8, 12), QPointF(15, 3));
		g.p.setPen(QPen(kSteel, 3));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
		g.Pen(kRed);
		g.p.drawPolyline(QPolygonF() << QPointF(6, 14) << QPointF(8, 11) << QPointF(7, 10) << QPointF(9, 8));
	};
	d[30041] = [](G& g) {
		g.CrossSection(1);
		g.Arrow(3, 15, 3, 11.5, kBlue);
		g.Arrow(8, 15, 8, 12.5, kBlue);
		g.Arrow(13, 15, 13, 11.5, kBlue);
	};
	d[30042] = [](G& g) {
		g.Slab(0, 1, 15, 3);
		g.Arrow(2.5, 4, 2.5, 14, kRed);
		g.Arrow(7.5, 4, 7.5, 11, kRed);
		g.Arrow(12.5, 4, 12.5, 8, kRed);
	};
	d[30043] = [](G& g) {
		g.L(0, 14, 15, 14);
		g.Bar(2, 13, 10, kBlue);
		g.Bar(6, 13, 6, kGreen);
		g.Bar(10, 13, 8, kOrange);
	};
	d[30044] = [](G& g) {
		g.IBeam(9, 3, 6, 10, kSteel);
		for (int y : {4, 8, 12})
		{
			QPainterPath w(QPointF(0, y));
			w.cubicTo(QPointF(2, y - 2), QPointF(4, y + 2), QPointF(7, y));
			g.p.setPen(QPen(kBlue, 1.2));
			g.p.setBrush(Qt::NoBrush);
			g.p.drawPath(w);
		}
	};
	auto frame3d = [](G& g, const QColor& c) {
		g.L(1, 5, 10, 5, c);
		g.L(5, 2, 14, 2, c);
		g.L(1, 5, 5, 2, c);
		g.L(10, 5, 14, 2, c);
		g.L(1, 5, 1, 14, c);
		g.L(10, 5, 10, 14, c);
		g.L(14, 2, 14, 11, c);
		g.L(1, 14, 10, 14, c);
		g.L(10, 14, 14, 11, c);
	};
	d[30045] = [frame3d](G& g) { frame3d(g, kBlue); };
	d[30046] = [frame3d](G& g) { frame3d(g, kSteel); g.Plus(6, 10, kRed); };
	d[30047] = [frame3d](G& g) {
		frame3d(g, kLightSteel);
		QPainterPath path(QPointF(1.5, 5.5));
		path.quadTo(QPointF(6, 10), QPointF(10.5, 5.5));
		g.p.setPen(QPen(kRed, 1.5));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
	};
	d[30048] = [](G& g) {
		g.L(0, 5, 15, 5);
		g.Poly({QPointF(1, 5), QPointF(9, 13), QPointF(14, 5)}, QColor(63, 120, 192, 90), kBlue);
		g.Arrow(9, 0, 9, 4, kRed);
	};
	d[30049] = [](G& g) {
		g.IBeam(0, 1, 7, 14, kSteel);
		g.L(10, 1, 10, 14);
		g.Poly({QPointF(10, 1), QPointF(15, 1), QPointF(10, 8)}, kRed);
		g.Poly({QPointF(10, 14), QPointF(14, 14), QPointF(10, 8)}, kBlue);
	};
	d[30050] = [](G& g) {
		g.Table(0, 1, 15, 14, kLightGreen);
		g.IBeam(2, 5, 4, 7, kSteel);
	};
	d[30051] = [](G& g) {
		g.IBeam(4, 3, 8, 10, kSteel);
		g.Arc(7.5, 7.5, 6.5, 30, 270, kRed, 1.4);
		g.Poly({QPointF(12, 2), QPointF(15, 4), QPointF(12, 6)}, kRed, kRed);
	};
	d[30052] = [](G& g) {
		g.L(0, 3, 15, 3, kLightSteel, 2);
		QPainterPath path(QPointF(0, 3));
		path.quadTo(QPointF(8, 13), QPointF(15, 3));
		g.p.setPen(QPen(kBlue, 1.5));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
		g.Arrow(7.5, 3, 7.5, 7, kRed);
	};
	d[30053] = [](G& g) {
		g.L(0, 8, 15, 8, kLightSteel);
		QPainterPath path(QPointF(0, 8));
		for (int i = 0; i < 3; ++i)
			path.cubicTo(QPointF(i * 5 + 1.5, 1), QPointF(i * 5 + 3.5, 15), QPointF(i * 5 + 5, 8));
		g.p.setPen(QPen(kRed, 1.5));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPath(path);
	};
	d[30054] = [](G& g) {
		g.F(1, 12, 14, 14, kSteel);
		g.F(6, 1, 8, 11, kSteel);
		g.Poly({QPointF(9, 11), QPointF(9, 7), QPointF(13, 11)}, kOrange);
		g.Poly({QPointF(5, 11), QPointF(5, 7), QPointF(1, 11)}, kOrange);
	};

	// ---- deck rebar steps ---------------------------------------------------------------------------
	auto bars = [](G& g, bool vertical, int from, int step) {
		for (int v = from; v < 15; v += step)
			if (vertical)
				g.L(v, 1, v, 14, kRebar, 1.4);
			else
				g.L(1, v, 14, v, kRebar, 1.4);
	};
	d[30055] = [](G& g) { g.Sheet(); g.L(4, 7, 10, 7, kRebar, 1.6); g.L(4, 10, 10, 10, kRebar, 1.6); };
	d[30056] = [](G& g) {
		g.Slab(0, 3, 15, 12);
		g.L(1, 5, 14, 5, kRebar, 1.4);
		g.L(1, 10, 14, 10, kRebar, 1.4);
		g.Circle(11.5, 2.5, 2.5, kBlue, kInk);
	};
	d[30057] = [](G& g) {
		g.p.setPen(QPen(kRebar, 2));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPolyline(QPolygonF() << QPointF(1.5, 2) << QPointF(1.5, 12.5) << QPointF(14, 12.5) << QPointF(14, 4));
		g.Dots({QPointF(4, 10.5), QPointF(7.5, 10.5), QPointF(11, 10.5)}, kInk);
	};
	d[30058] = [bars](G& g) {
		bars(g, true, 2, 4);
		g.Arrow(6, 8, 2.5, 8, kBlue);
		g.Arrow(6, 8, 9.5, 8, kBlue);
	};
	d[30059] = [bars](G& g) {
		bars(g, true, 3, 4);
		g.L(1, 4, 14, 4, kSteel, 1.4);
		g.L(1, 11, 14, 11, kSteel, 1.4);
	};
	d[30060] = [bars](G& g) {
		bars(g, false, 2, 4);
		g.Arrow(8, 6, 8, 2.5, kBlue);
		g.Arrow(8, 6, 8, 9.5, kBlue);
	};
	d[30061] = [](G& g) {
		for (int i = 0; i < 4; ++i)
			g.L(1 + 4 * i, 14, 5 + 4 * i, 1, kRebar, 1.4);
		g.L(0, 14, 15, 14, kInk);
	};
	d[30062] = [](G& g) {
		g.R(1, 1, 14, 14, kLightConcrete, kConcrete.darker(140));
		for (int i = 0; i < 3; ++i)
			g.L(2 + 3 * i, 2, 2, 2 + 3 * i, kRebar, 1.4);
	};
	d[30063] = [](G& g) {
		g.R(2, 1, 13, 14, kLightConcrete, kConcrete.darker(140));
		for (int y : {3, 7, 11})
			g.R(4, y, 11, y + 2, kNone, kRebar);
	};
	d[30064] = [](G& g) {
		g.F(1, 2, 14, 12, kLightConcrete);
		g.R(1, 2, 14, 12, kNone, kConcrete.darker(140));
		g.R(3, 4, 12, 10, kNone, kRebar);
		g.Dots({QPointF(4.5, 5.5), QPointF(10.5, 5.5), QPointF(4.5, 8.5), QPointF(10.5, 8.5)}, kInk);
	};
	d[30065] = [](G& g) {
		g.Poly({QPointF(4, 1), QPointF(8, 1), QPointF(9, 8), QPointF(12, 14), QPointF(2, 14), QPointF(3, 8)}, kLightConcrete,
		       kConcrete.darker(140));
		g.L(6, 2, 6, 13, kRebar, 1.4);
		g.L(4, 13, 10, 13, kRebar, 1.4);
	};
	d[30066] = [bars](G& g) {
		g.R(0, 0, 15, 15, kLightConcrete, kConcrete.darker(140));
		bars(g, true, 3, 3);
		bars(g, false, 3, 3);
	};
	d[30067] = [](G& g) {
		g.L(2, 13, 13, 2, kRebar, 1.6);
		g.p.setPen(QPen(kRebar, 1.6));
		g.p.setBrush(Qt::NoBrush);
		g.p.drawPolyline(QPolygonF() << QPointF(1.5, 2) << QPointF(1.5, 8) << QPointF(7, 8));
		g.Circle(11, 11, 2.4, kNone, kRebar, 1.4);
	};
	d[30068] = [](G& g) {
		g.Circle(7.5, 7.5, 6, kRebar, kInk);
		g.Text(0, 0, 16, 16, "D", 9, kPaper);
	};
	d[30069] = [](G& g) {
		g.Table(0, 1, 15, 14, kYellow);
		g.Text(7, 5, 9, 10, "Σ", 8, kRed);
	};
	return d;
}

// The toolbars: resource id and button commands (separators left out).
struct Strip
{
	unsigned nID;
	std::vector<unsigned> commands;
};

std::vector<unsigned> Range(unsigned a, unsigned b)
{
	std::vector<unsigned> v;
	for (unsigned i = a; i <= b; ++i)
		v.push_back(i);
	return v;
}

std::vector<Strip> Strips()
{
	std::vector<unsigned> general = Range(30000, 30017);
	return {
	    {128, {32771, 57601, 57603, 57607, 32826, 32827}},
	    {5011, {6012, 7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 6011}},
	    {5012, {6001, 6002, 32856, 6007, 6008, 6003, 6005, 6004, 6009, 6006, 6015, 32857, 6017, 6013, 32832, 32854, 32833,
	            32855, 32883, 32882, 32776}},
	    {5013, {8019, 8020, 8021, 8022}},
	    {5010, {5209, 5210, 5214, 5216, 5211, 5212, 5215, 5213, 5217, 5218}},
	    {5014, {8001, 8007, 8008, 32876, 8002, 8003, 8004}},
	    {5015, general},
	    {5016, Range(30019, 30027)},
	    {5022, Range(30029, 30054)},
	    {5018, Range(30055, 30069)},
	};
}

QImage Blank(int w, int h)
{
	QImage img(w, h, QImage::Format_ARGB32);
	img.fill(Qt::transparent);
	return img;
}

// Pictures side by side at nSize pixels each (drawn on the 16 grid).
QImage MakeStrip(const std::vector<Draw>& draws, int nSize)
{
	QImage img = Blank(nSize * (int)draws.size(), nSize);
	QPainter p(&img);
	p.setRenderHint(QPainter::Antialiasing, true);
	p.setRenderHint(QPainter::TextAntialiasing, true);
	for (size_t i = 0; i < draws.size(); ++i)
	{
		p.save();
		p.translate((double)i * nSize, 0);
		p.scale(nSize / 16.0, nSize / 16.0);
		p.setClipRect(QRectF(0, 0, 16, 16));
		G g{p};
		draws[i](g);
		p.restore();
	}
	return img;
}

// The pictures of the panes.
std::map<unsigned, std::vector<Draw>> PaneStrips(const std::map<unsigned, Draw>& pic)
{
	std::map<unsigned, std::vector<Draw>> m;
	const Draw home = [](G& g) {
		g.Poly({QPointF(7.5, 1), QPointF(15, 8), QPointF(0, 8)}, kRed);
		g.R(2, 8, 13, 14, kLightConcrete);
		g.R(6, 10, 9, 14, kBlue);
	};
	const Draw form = [](G& g) {
		g.R(1, 2, 14, 14, kPaper);
		for (int y : {5, 8, 11})
		{
			g.F(3, y, 5, y + 1, kSteel);
			g.R(7, y - 1, 12, y + 1, kLightBlue, kSteel);
		}
	};
	const Draw drawing = [](G& g) {
		g.Sheet(1, 1, 14, 14);
		g.Girder(6, 4);
		g.Support(3, 10);
		g.Support(12, 10);
	};
	const Draw recent = [](G& g) {
		g.Sheet();
		g.Circle(10, 10, 4, kPaper, kInk);
		g.L(10, 10, 10, 7.5);
		g.L(10, 10, 12, 10);
	};
	m[10007] = {home, form, drawing};
	m[10008] = m[10007];
	m[10006] = {pic.at(32771), pic.at(57601), recent};
	m[10010] = {pic.at(30002), pic.at(30019), [](G& g) {
		            g.R(2, 1, 13, 14, kSteel);
		            g.R(4, 3, 11, 5, kLightGreen);
		            for (int y : {7, 10})
			            for (int x : {4, 7, 10})
				            g.F(x, y, x + 1, y + 1, kPaper);
	            },
	            pic.at(30066)};
	m[10011] = {[](G& g) {
		            g.Sheet(4, 1, 14, 11);
		            g.Sheet(1, 4, 11, 14);
	            },
	            [](G& g) {
		            g.Folder(kLightBlue);
		            g.Sheet(6, 6, 13, 14);
	            },
	            drawing};
	return m;
}

// The splash picture: a plate-girder bridge at dusk with the program's name;
// the lower right corner stays light for the progress bar and its text.
QImage Splash()
{
	const int w = 525, h = 370;
	QImage img(w, h, QImage::Format_ARGB32);
	QPainter p(&img);
	p.setRenderHint(QPainter::Antialiasing, true);
	QLinearGradient sky(0, 0, 0, h);
	sky.setColorAt(0, QColor(31, 58, 98));
	sky.setColorAt(0.62, QColor(92, 140, 196));
	sky.setColorAt(0.63, QColor(222, 230, 238));
	sky.setColorAt(1, QColor(246, 248, 250));
	p.fillRect(img.rect(), sky);

	// Water line, piers, girders and deck.
	const double deckY = 150, girderH = 26;
	p.fillRect(QRectF(0, 228, w, 4), QColor(60, 96, 140));
	for (double x : {40.0, 185.0, 340.0, 485.0})
	{
		QPolygonF pier;
		pier << QPointF(x - 9, deckY + girderH + 8) << QPointF(x + 9, deckY + girderH + 8) << QPointF(x + 12, 230)
		     << QPointF(x - 12, 230);
		p.setPen(Qt::NoPen);
		p.setBrush(QColor(176, 168, 152));
		p.drawPolygon(pier);
		p.setBrush(QColor(229, 138, 46));
		p.drawRect(QRectF(x - 11, deckY + girderH, 22, 8));
	}
	p.setBrush(QColor(96, 122, 152));
	p.drawRect(QRectF(10, deckY + 8, w - 20, girderH));
	p.setBrush(QColor(197, 210, 224));
	for (int i = 0; i < 24; ++i)
		p.drawRect(QRectF(22 + i * 21.0, deckY + 11, 2, girderH - 6));
	p.setBrush(QColor(228, 222, 210));
	p.drawRect(QRectF(0, deckY, w, 9));
	p.setBrush(QColor(47, 59, 72));
	p.drawRect(QRectF(0, deckY - 5, w, 5));

	// Name and line.
	QFont title("DejaVu Sans");
	title.setPixelSize(54);
	title.setBold(true);
	p.setFont(title);
	p.setPen(QColor(255, 255, 255));
	p.drawText(QRectF(28, 34, w - 56, 70), Qt::AlignLeft | Qt::AlignVCenter, "Velmo2010");
	QFont sub("DejaVu Sans");
	sub.setPixelSize(16);
	p.setFont(sub);
	p.setPen(QColor(242, 196, 71));
	p.drawText(QRectF(32, 100, w - 64, 24), Qt::AlignLeft | Qt::AlignVCenter, "판형교 설계");
	QFont maker("DejaVu Sans");
	maker.setPixelSize(12);
	p.setFont(maker);
	p.setPen(QColor(47, 59, 72));
	p.drawText(QRectF(24, h - 44, 280, 20), Qt::AlignLeft | Qt::AlignVCenter, "MorvekIT");
	p.setPen(QColor(96, 122, 152));
	p.drawLine(QPointF(24, h - 22), QPointF(310, h - 22));
	p.end();
	return img;
}

bool Save(const QImage& img, const QString& folder, unsigned nID)
{
	const QString path = QString("%1/%2.png").arg(folder).arg(nID);
	if (!img.save(path))
	{
		std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
		return false;
	}
	return true;
}
} // namespace

int main(int argc, char** argv)
{
	QGuiApplication app(argc, argv);
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: VelmoResImages <output folder>\n");
		return 2;
	}
	const QString folder = QString::fromLocal8Bit(argv[1]);
	QDir().mkpath(folder);
	const std::map<unsigned, Draw> pic = Pictures();
	bool ok = true;
	for (const Strip& s : Strips())
	{
		std::vector<Draw> draws;
		for (unsigned c : s.commands)
		{
			auto it = pic.find(c);
			if (it == pic.end())
			{
				std::fprintf(stderr, "no picture for command %u\n", c);
				return 1;
			}
			draws.push_back(it->second);
		}
		ok = Save(MakeStrip(draws, 16), folder, s.nID) && ok;
	}
	for (const auto& [id, draws] : PaneStrips(pic))
		ok = Save(MakeStrip(draws, id == 10008 ? 24 : 16), folder, id) && ok;
	const QImage splash = Splash();
	ok = Save(splash, folder, 10003) && ok;
	// The About box shows the same picture, smaller.
	ok = Save(splash.scaled(150, 106, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), folder, 205) && ok;

	// A sheet of every strip at four times its size, for looking them over.
	if (argc > 2)
	{
		std::vector<QImage> rows;
		int w = 0, h = 0;
		for (const Strip& s : Strips())
			rows.push_back(QImage(QString("%1/%2.png").arg(folder).arg(s.nID)));
		for (unsigned id : {10006u, 10007u, 10008u, 10010u, 10011u})
			rows.push_back(QImage(QString("%1/%2.png").arg(folder).arg(id)));
		for (const QImage& r : rows)
		{
			w = std::max(w, r.width() * 4);
			h += r.height() * 4 + 8;
		}
		QImage sheet(w, h, QImage::Format_ARGB32);
		sheet.fill(QColor(236, 236, 236));
		QPainter p(&sheet);
		int y = 0;
		for (const QImage& r : rows)
		{
			p.drawImage(QRect(0, y, r.width() * 4, r.height() * 4), r);
			y += r.height() * 4 + 8;
		}
		p.end();
		sheet.save(QString::fromLocal8Bit(argv[2]));
	}
	return ok ? 0 : 1;
}
