#pragma once
// What the picture tests share: the Qt application the renderer needs,
// the darkest pixel around a point and the mark numbers ezdxf reads back
// from a written drawing.

#include "testsupport/ShellQuote.h"
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace picture_test
{
// A Qt application for the renderer; null when one is running already.
inline std::unique_ptr<QGuiApplication> PictureApp()
{
	static int argc = 1;
	static char arg0[] = "pictures";
	static char* argv[] = {arg0, nullptr};
	if (QGuiApplication::instance() != nullptr)
		return nullptr;
	return std::make_unique<QGuiApplication>(argc, argv);
}

// The darkest grey within r pixels of a point, the point rounded and the
// square kept inside the picture.
inline int Darkest(const QImage& img, QPointF at, int r = 1)
{
	int g = 255;
	for (int dx = -r; dx <= r; ++dx)
		for (int dy = -r; dy <= r; ++dy)
		{
			const int x = std::clamp(static_cast<int>(std::lround(at.x())) + dx, 0, img.width() - 1);
			const int y = std::clamp(static_cast<int>(std::lround(at.y())) + dy, 0, img.height() - 1);
			g = std::min(g, qGray(img.pixel(x, y)));
		}
	return g;
}

// The lines /usr/bin/python3 prints running a script on a DXF file (its
// error output among them), line ends taken off; empty when it cannot run.
inline std::vector<std::string> PythonLines(const std::filesystem::path& script, const std::filesystem::path& dxf)
{
	std::vector<std::string> out;
	FILE* p = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1").c_str(), "r");
	if (p == nullptr)
		return out;
	char buf[1024];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		out.push_back(l);
	}
	pclose(p);
	return out;
}

// The "RB_NO" values of the model-space inserts of a DXF file in file
// order, as ezdxf reads them (empty without Python or ezdxf).  The reading
// script is written next to the file.
inline std::vector<std::string> ReadMarkNumbers(const std::filesystem::path& dxf)
{
	const auto script = dxf.parent_path() / (dxf.stem().string() + "_rbno.py");
	std::ofstream(script) << "import sys, ezdxf\n"
	                         "doc = ezdxf.readfile(sys.argv[1])\n"
	                         "for e in doc.modelspace().query('INSERT'):\n"
	                         "    for a in e.attribs:\n"
	                         "        if a.dxf.tag == 'RB_NO': print('RB_NO=' + a.dxf.text)\n";
	std::vector<std::string> out;
	for (const std::string& l : PythonLines(script, dxf))
		if (l.rfind("RB_NO=", 0) == 0)
			out.push_back(l.substr(6));
	return out;
}
}  // namespace picture_test
