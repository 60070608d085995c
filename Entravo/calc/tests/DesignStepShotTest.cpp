// The lateral distribution, frame model, warping and weld steps as a person
// sees them: every visible control inside the window, the grids' cells
// painted.  With VELMO_SCREENSHOT_DIR set the pictures are saved there.
#include "Entravo/calc/CalcSecForceDivCalc.h"
#include "Entravo/calc/CalcWindForce.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <string>

using namespace calc_step_test;

namespace
{
long CountDesignShotColour(const QImage& img, QRgb c)
{
	long n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF) ? 1 : 0;
	return n;
}
}

TEST(DesignStepShots, ControlsInsideTheWindowAndGridsPainted)
{
	CalcProject p;
	p.BuildModels();
	p.Solve();
	p.data.GetCalcData()->m_PartTable[0].m_nSoundWall = 1;
	p.data.GetCalcData()->m_nBeforeLane[1] = 1;
	const struct
	{
		UINT nCommand;
		const char* file;
		long nMinGridPixels;
	} steps[] = {{30041, "ds57b-30041.png", 2000}, {30042, "ds57b-30042.png", 0}, {30043, "ds57b-30043.png", 0}, {30044, "ds57b-30044.png", 0}, {30045, "ds57b-30045.png", 0},
	             {30051, "ds57b-30051.png", 0},    {30054, "ds57b-30054.png", 0}};
	for (const auto& k : steps)
	{
		p.std.GetDlgOfMenuID(k.nCommand)->SetView(nullptr, &p.dom);
		p.Open(k.nCommand);
		CGeneralBaseDlg* s = p.std.GetDlgOfMenuID(k.nCommand);
		QWidget* w = s->GetSafeHwnd();
		ASSERT_NE(w, nullptr) << k.file;
		w->resize(w->sizeHint().expandedTo(QSize(1000, 560)));
		// The wind step on its results tab.
		if (k.nCommand == 30044)
			if (auto* pWind = dynamic_cast<CCalcWindForce*>(s))
				pWind->SelectTab(1);
		w->show();
		const QImage shot = w->grab().toImage();
		ASSERT_FALSE(shot.isNull()) << k.file;
		for (QWidget* c : w->findChildren<QWidget*>())
			if (c->isVisible() && c->parentWidget() == w)
			{
				EXPECT_TRUE(w->rect().contains(c->geometry())) << k.file << " " << c->objectName().toStdString();
			}
		if (k.nMinGridPixels > 0)
		{
			EXPECT_GT(CountDesignShotColour(shot, qRgb(225, 250, 250)), k.nMinGridPixels) << k.file;
		}
		if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
			shot.save(QString(dir) + "/" + k.file);
	}
}

TEST(DesignStepShots, SwitchedOffLoadRowIsPaintedGrey)
{
	CalcProject p;
	p.std.GetDlgOfMenuID(30042)->SetView(nullptr, &p.dom);
	p.Open(30042);
	auto* s = dynamic_cast<CCalcSecForceDivCalc*>(p.std.GetDlgOfMenuID(30042));
	ASSERT_NE(s, nullptr);
	QWidget* w = s->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(QSize(1000, 560)));
	w->show();
	CGridCtrlMng& g = s->GetGrid();
	ASSERT_GT(g.GetRowCount(), 3);
	// The first load of the case off by its own apply cell.
	g.SetCheck(2, 12, FALSE);
	g.SetFocusCell(2, 12);
	s->OnCellChangedData(nullptr, nullptr);
	g.SetFocusCell(-1, -1);
	auto* area = dynamic_cast<QAbstractScrollArea*>(g.GetSafeHwnd());
	ASSERT_NE(area, nullptr);
	const QImage cells = area->viewport()->grab().toImage();
	ASSERT_FALSE(cells.isNull());
	// A point inside the Uz cell (column 4) of a row, clear of its text.
	auto at = [&](int row) {
		int x = 0, y = 0;
		for (int c = 0; c < 4; ++c)
			x += g.GetColumnWidth(c);
		for (int r = 0; r < row; ++r)
			y += g.GetRowHeight(r);
		return cells.pixel(x + 2, y + 3) & 0xFFFFFF;
	};
	const QRgb grey = qRgb(GetRValue(g.GetFixedBkColor()), GetGValue(g.GetFixedBkColor()), GetBValue(g.GetFixedBkColor())) & 0xFFFFFF;
	EXPECT_EQ(at(2), grey);
	EXPECT_NE(at(3), grey);
	const QImage shot = w->grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/ds57c-30042.png");
}
