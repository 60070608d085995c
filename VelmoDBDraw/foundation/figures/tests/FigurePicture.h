#pragma once
// Helpers of the figure tests that look at what a person sees: a rendered
// PNG read back as grey pixels (the system Python's zlib alone), the place
// of a drawing point in that picture, and the texts of a DXF as ezdxf reads
// them.

#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace figure_picture
{
inline const char* PngToPgmScript()
{
	return R"(import sys, zlib, struct
d = open(sys.argv[1], 'rb').read()
assert d[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat = 8, b''
while pos < len(d):
    n, t = struct.unpack('>I4s', d[pos:pos + 8])
    c = d[pos + 8:pos + 8 + n]
    pos += 12 + n
    if t == b'IHDR':
        w, h, bd, ct, _, _, il = struct.unpack('>IIBBBBB', c)
    elif t == b'IDAT':
        idat += c
raw = zlib.decompress(idat)
bpp = {0: 1, 2: 3, 4: 2, 6: 4}[ct]
stride = w * bpp
out, prev, i = bytearray(), bytearray(stride), 0
for y in range(h):
    f = raw[i]
    line = bytearray(raw[i + 1:i + 1 + stride])
    i += 1 + stride
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + ((a + b) >> 1)) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else (b if pb <= pc else c))) & 255
    for x in range(w):
        px = line[x * bpp:(x + 1) * bpp]
        out.append(px[0] if bpp < 3 else (px[0] * 299 + px[1] * 587 + px[2] * 114) // 1000)
    prev = line
open(sys.argv[2], 'wb').write(b'P5 %d %d 255\n' % (w, h) + bytes(out))
)";
}

struct GreyPicture
{
	int w = 0, h = 0;
	std::vector<unsigned char> px;
	// Outside the picture counts as paper.
	int At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 255 : px[size_t(y) * w + x]; }
};

// Renders the drawing to a W x H PNG and reads it back.
inline bool RenderGrey(const CDavaro& dom, const velmo_test::ScratchDir& dir, int W, int H, GreyPicture& img)
{
	const std::string png = dir.File("figure.png"), pgm = dir.File("figure.pgm"), script = dir.File("png2pgm.py");
	if (!dom.GetBitmapOfDxf(W, H, png.c_str()))
		return false;
	std::ofstream(script) << PngToPgmScript();
	if (std::system(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(png) + " " + velmo_test::ShellQuote(pgm)).c_str()) != 0)
		return false;
	std::ifstream f(pgm, std::ios::binary);
	std::string magic;
	int maxv = 0;
	f >> magic >> img.w >> img.h >> maxv;
	f.get();
	img.px.resize(size_t(img.w) * img.h);
	f.read(reinterpret_cast<char*>(img.px.data()), static_cast<std::streamsize>(img.px.size()));
	return magic == "P5" && f.good() && img.w == W && img.h == H;
}

// Where the renderer puts drawing points: the extent fitted to 94 % of the
// picture and centred.
struct PictureFrame
{
	double s = 1, cx = 0, cy = 0;
	int W = 0, H = 0;
	PictureFrame(const CDavaro& dom, int w, int h) : W(w), H(h)
	{
		const CDavaroExtent e = dom.CalcExtent();
		s = std::min(W * 0.94 / (e.x2 - e.x1), H * 0.94 / (e.y2 - e.y1));
		cx = (e.x1 + e.x2) / 2;
		cy = (e.y1 + e.y2) / 2;
	}
	double X(double x) const { return W / 2.0 + s * (x - cx); }
	double Y(double y) const { return H / 2.0 - s * (y - cy); }
	// Dark pixels per pixel of a box given in drawing units.
	double Density(const GreyPicture& img, double x1, double y1, double x2, double y2) const
	{
		long dark = 0, all = 0;
		for (int x = int(std::lround(X(x1))); x <= int(std::lround(X(x2))); ++x)
			for (int y = int(std::lround(Y(y2))); y <= int(std::lround(Y(y1))); ++y, ++all)
				dark += img.At(x, y) < 200;
		return all ? double(dark) / all : 0.0;
	}
};

// The TEXT entities of a DXF's model space as ezdxf reads them.
inline std::vector<std::string> DxfTexts(const velmo_test::ScratchDir& dir, const std::string& dxf)
{
	const std::string script = dir.File("texts.py");
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for e in doc.modelspace():\n"
		     "    if e.dxftype() == 'TEXT': print(e.dxf.text)\n";
	}
	std::vector<std::string> texts;
	FILE* p = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1").c_str(), "r");
	if (!p)
		return texts;
	char buf[1024];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		texts.push_back(l);
	}
	pclose(p);
	return texts;
}
}  // namespace figure_picture
