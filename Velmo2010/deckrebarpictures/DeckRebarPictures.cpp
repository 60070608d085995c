// The rebar information pictures: one per bar group (main or distribution
// bars), zone, slab position and face, named as the rebar information step
// looks them up ("MainGenLeftCantUpper" and so on).  Each shows a slab
// cross-section over three girders with every bar drawn thin and the named
// group on the named face drawn heavy in red, a small elevation strip with
// the zone marked, and the four names written underneath.
//
// Usage: VelmoDeckRebarPictures <output folder>

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Word
{
	const char* key;   // in the file name
	const char* text;  // under the picture, as the grid writes it
};

const Word kBars[] = {{"Main", "주철근"}, {"Distri", "배력철근"}};
const Word kZones[] = {{"Gen", "일반부"}, {"End", "단부보강부"}, {"Mid", "중간지점부"}};
const Word kPositions[] = {{"LeftCant", "좌측캔틸레버부"}, {"RightCant", "우측캔틸레버부"}, {"SlabCen", "슬래브중앙부"}};
const Word kFaces[] = {{"Upper", "상면"}, {"Lower", "하면"}};

// The section in drawing units: slab 1200 wide, top at 200, girders at
// 250, 600 and 950 under haunches.
constexpr double kWidth = 1200.0, kTop = 200.0, kCantEdge = 250.0;
const double kGirders[] = {250.0, 600.0, 950.0};
constexpr long kThin = 8, kHeavy = 1, kOutline = 7;

// Underside of the slab at x (haunches not counted): the cantilevers thin
// out from 70 at the outer girder to 30 at the tip; inside it is 60 deep.
double Underside(double x)
{
	if (x < kCantEdge)
		return kTop - 30.0 - 40.0 * x / kCantEdge;
	if (x > kWidth - kCantEdge)
		return kTop - 30.0 - 40.0 * (kWidth - x) / kCantEdge;
	return kTop - 60.0;
}

// Height of a bar of the face at x: 15 of cover under the top or above the underside.
double BarY(bool bUpper, double x) { return bUpper ? kTop - 15.0 : Underside(x) + 15.0; }

void DrawSection(CDavaro& d)
{
	d.SetLayer("OUTLINE", kOutline);
	d.LineTo(0, kTop, kWidth, kTop);
	d.LineTo(0, kTop, 0, Underside(0));
	d.LineTo(kWidth, kTop, kWidth, Underside(kWidth));
	d.LineTo(0, Underside(0), kCantEdge - 70.0, Underside(kCantEdge - 70.0));
	d.LineTo(kWidth, Underside(kWidth), kWidth - kCantEdge + 70.0, Underside(kWidth - kCantEdge + 70.0));
	for (size_t i = 0; i < 3; ++i)
	{
		const double g = kGirders[i];
		// The haunch over the girder, joined to the underside on both sides.
		d.LineTo(g - 70.0, Underside(g - 70.0), g - 45.0, 120.0);
		d.LineTo(g - 45.0, 120.0, g + 45.0, 120.0);
		d.LineTo(g + 45.0, 120.0, g + 70.0, Underside(g + 70.0));
		if (i < 2)
			d.LineTo(g + 70.0, Underside(g + 70.0), kGirders[i + 1] - 70.0, Underside(kGirders[i + 1] - 70.0));
		// The plate girder: flanges and web.
		d.Rectangle(g - 40.0, 112.0, g + 40.0, 120.0);
		d.LineTo(g, 112.0, g, 20.0);
		d.Rectangle(g - 50.0, 12.0, g + 50.0, 20.0);
	}
}

// The bars of one face: main bars run across the section (a line along the
// face), distribution bars run along the bridge (dots on the face).  The
// part from x1 to x2 is heavy when bHeavy.
void DrawFace(CDavaro& d, bool bMain, bool bUpper, double x1, double x2, bool bHeavy)
{
	d.SetLayer(bHeavy ? "BAR_NAMED" : "BAR", bHeavy ? kHeavy : kThin);
	if (bMain)
	{
		const double step = 10.0;
		for (double x = x1; x < x2 - 1e-6; x += step)
		{
			const double xe = std::min(x + step, x2);
			const double y1 = BarY(bUpper, x), y2 = BarY(bUpper, xe);
			if (bHeavy)
				d.Solid(x, y1 - 3.5, xe, y2 - 3.5, xe, y2 + 3.5, x, y1 + 3.5, kHeavy);
			else
				d.LineTo(x, y1, xe, y2);
		}
		return;
	}
	for (double x = 20.0; x < kWidth; x += 40.0)
		if (x >= x1 && x <= x2)
			d.Circle(x, BarY(bUpper, x) + (bUpper ? -7.0 : 7.0), bHeavy ? 7.0 : 5.0, bHeavy ? TRUE : FALSE);
}

// Elevation of a two-span slab above the section with the zone in red:
// end zones at the slab ends, the general zone in the spans, the
// intermediate-support zone over the middle pier.
void DrawZoneStrip(CDavaro& d, const char* zone)
{
	const double y = 300.0, x0 = 100.0, x1 = 1100.0, mid = 600.0;
	d.SetLayer("OUTLINE", kOutline);
	d.Rectangle(x0, y, x1, y + 16.0);
	for (double x : {x0 + 20.0, mid, x1 - 20.0})
		d.Solid(x, y, x - 14.0, y - 22.0, x + 14.0, y - 22.0, x, y, kOutline);
	d.SetLayer("ZONE", kHeavy);
	const std::string z = zone;
	if (z == "End")
	{
		d.RectSolid(x0, y + 4.0, x0 + 110.0, y + 12.0, kHeavy);
		d.RectSolid(x1 - 110.0, y + 4.0, x1, y + 12.0, kHeavy);
	}
	else if (z == "Mid")
		d.RectSolid(mid - 110.0, y + 4.0, mid + 110.0, y + 12.0, kHeavy);
	else
	{
		d.RectSolid(x0 + 110.0, y + 4.0, mid - 110.0, y + 12.0, kHeavy);
		d.RectSolid(mid + 110.0, y + 4.0, x1 - 110.0, y + 12.0, kHeavy);
	}
}

void DrawPicture(CDavaro& d, const Word& bar, const Word& zone, const Word& pos, const Word& face)
{
	DrawSection(d);
	DrawZoneStrip(d, zone.key);
	const std::string p = pos.key;
	const double x1 = p == "LeftCant" ? 0.0 : p == "RightCant" ? kWidth - kCantEdge : kCantEdge;
	const double x2 = p == "LeftCant" ? kCantEdge : p == "RightCant" ? kWidth : kWidth - kCantEdge;
	const bool bMain = std::string(bar.key) == "Main", bUpper = std::string(face.key) == "Upper";
	for (bool bU : {true, false})
	{
		DrawFace(d, bMain, bU, 0.0, kWidth, false);
		if (bU == bUpper)
			DrawFace(d, bMain, bU, x1, x2, true);
	}
	d.SetLayer("TEXT", kOutline);
	d.SetTextHeight(34.0);
	d.SetTextAlignHorz(6);
	CString s;
	s.Format("%s  %s  %s  %s", bar.text, zone.text, pos.text, face.text);
	d.TextOutA(kWidth / 2.0, -60.0, s);
}
}  // namespace

int main(int argc, char** argv)
{
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
		return 2;
	}
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication app(argc, argv);
	QDir().mkpath(QString::fromLocal8Bit(argv[1]));
	int nWritten = 0;
	for (const Word& bar : kBars)
		for (const Word& zone : kZones)
		{
			// Main bars have no intermediate-support zone of their own.
			if (std::string(bar.key) == "Main" && std::string(zone.key) == "Mid")
				continue;
			for (const Word& pos : kPositions)
				for (const Word& face : kFaces)
				{
					CDavaro d;
					DrawPicture(d, bar, zone, pos, face);
					const std::string name = std::string(bar.key) + zone.key + pos.key + face.key;
					const std::string file = std::string(argv[1]) + "/" + name + ".png";
					if (!CDavaroRenderer::RenderToFile(d, 480, 240, file.c_str()))
					{
						std::fprintf(stderr, "cannot write %s\n", file.c_str());
						return 1;
					}
					++nWritten;
				}
		}
	std::printf("%d pictures\n", nWritten);
	return 0;
}
