#pragma once
// One sheet page drawn on a sample project, as the tests that draw a page
// two ways compare it: the scale the page took, the parts it registered for
// moving and the DXF bytes of the page.
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

struct DrawnPage
{
	double dScale = 0.0;
	QByteArray dxf;
	std::vector<std::string> parts;
};

// Draws page nPage and reads it back through a DXF file written in dir.
inline DrawnPage DrawSamplePage(CVelmoDrawStd* pStd, long nPage, const QString& dir)
{
	DrawnPage d;
	CDrawPageMng* pMng = pStd->GetPageManage();
	EXPECT_TRUE(pMng->DrawPage(nPage)) << nPage;
	d.dScale = pStd->GetDogak()->GetLastScale();
	for (const OUT_MOVE_PART& p : pStd->GetMovePoint(nPage)->GetParts())
	{
		char sz[160];
		std::snprintf(sz, sizeof sz, "%ld %.17g %.17g %.17g %.17g", p.m_nID, p.m_rtExt.left, p.m_rtExt.top,
		              p.m_rtExt.right, p.m_rtExt.bottom);
		d.parts.push_back(sz);
	}
	const QString path = dir + "/page.dxf";
	EXPECT_TRUE(pStd->GetDavaro(nPage)->DxfOut(path.toUtf8().constData()));
	QFile f(path);
	EXPECT_TRUE(f.open(QIODevice::ReadOnly));
	d.dxf = f.readAll();
	f.close();
	QFile::remove(path);
	return d;
}

inline void ExpectSamePage(const DrawnPage& a, const DrawnPage& b, const std::string& where)
{
	EXPECT_EQ(a.dScale, b.dScale) << where;
	EXPECT_EQ(a.parts, b.parts) << where;
	EXPECT_GT(a.dxf.size(), 0) << where;
	EXPECT_TRUE(a.dxf == b.dxf) << where << ": the DXF bytes differ";
}
