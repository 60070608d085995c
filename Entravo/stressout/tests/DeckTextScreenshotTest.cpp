// What a person sees of a deck text in its pane: the crack check of a
// cantilever with its distribution verdict in blue and its crack-width
// verdict in red, and the ultimate check's red verdicts.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Tabwerk/XvRichEdit.h>

#include <QApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace deck_screenshot_test
{
class ValueSource : public CDeckMapSource
{
public:
	std::map<std::string, double> values;
	void Crack(CCalcFloor&, DeckMap& map, long) const override { Fill(map); }
	void UltimateLoadCheck(CCalcFloor&, CVelmoCalcStd*, DeckMap& map, long) const override { Fill(map); }

private:
	void Fill(DeckMap& map) const
	{
		for (const auto& [k, v] : values)
			map.SetAt(k.c_str(), v);
	}
};

// Blue and red pixels in the rows of the first occurrence of a text.
struct Shot
{
	QTextEdit* view;
	QImage image;
	int Count(const char* szText, bool bBlue) const
	{
		const QTextCursor c = view->document()->find(QString::fromUtf8(szText));
		const QRect r = view->cursorRect(c);
		if (c.isNull() || !r.isValid())
			return -1;
		int n = 0;
		for (int y = std::max(0, r.top() - 2); y <= std::min(image.height() - 1, r.bottom() + 2); ++y)
			for (int x = 0; x < image.width(); ++x)
			{
				const QColor k = image.pixelColor(x, y);
				const bool bIsBlue = k.blue() > 150 && k.red() < 100 && k.green() < 100;
				const bool bIsRed = k.red() > 150 && k.blue() < 100 && k.green() < 100;
				n += bBlue ? bIsBlue : bIsRed;
			}
		return n;
	}
};

TEST(DeckTextScreen, CrackCheckShowsBlueAndRedVerdicts)
{
	EntravoApp();
	CDataManage data;
	velmo_test::BuildBridge(data);
	data.GetCalcData()->m_dEs = 200000.0;
	data.GetCalcData()->m_dEc = 25000.0;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	ValueSource source;
	source.values = {{"CRACK_Z", 18000.0}, {"CRACK_W", 0.3}, {"CRACK_Wa", 0.2}, {"CRACK_P", 0.005}};
	CPlateStressOut writer(&std);
	writer.SetDeckMaps(&source);

	auto* view = new QTextEdit;
	view->resize(900, 700);
	CXvRichEdit edit;
	edit.SubclassWindow(view);
	edit.SetReadOnly(TRUE);
	edit.AddText("\n");
	writer.Output_DroopReview(0, edit);
	edit.AddText("\n\n");
	writer.Output_CrackReview(0, edit);
	view->show();
	QApplication::processEvents();
	Shot shot{view, view->viewport()->grab().toImage()};
	ASSERT_FALSE(shot.image.isNull());
	// z passes: its line shows the blue verdict and no red.
	EXPECT_GT(shot.Count("(심한 외노출)", true), 10);
	EXPECT_EQ(shot.Count("(심한 외노출)", false), 0);
	// The crack width fails: red on its line, no blue.
	EXPECT_GT(shot.Count("  >  0.200 mm", false), 10);
	EXPECT_EQ(shot.Count("  >  0.200 mm", true), 0);
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
		view->grab().save(QString(d) + "/d58a-crack-check.png");

	// The ultimate check colours every verdict red, "∴ O.K" too.
	edit.SetSel(0, -1);
	edit.ReplaceSel("");
	source.values = {{"Mn1", 120.0}, {"Mn2", 120.0}, {"Mu", 100.0}};
	writer.Output_UltimateLoadCheck(0, edit);
	QApplication::processEvents();
	Shot shot2{view, view->viewport()->grab().toImage()};
	EXPECT_GT(shot2.Count("∴ O.K", false), 10);
	EXPECT_EQ(shot2.Count("∴ O.K", true), 0);
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
		view->grab().save(QString(d) + "/d58a-ultimate-check.png");
	edit.UnsubclassWindow();
	delete view;
}
}  // namespace deck_screenshot_test
