// The bearing coordinate window: one column pair per support and one row
// per girder, the coordinates in the surveying order, a support with fewer
// or more bearings than girders, and the table saved as a workbook that
// LibreOffice reads to the same values.
#include "Entravo/calc/ShoeZapyoDlg.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLSheet.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace shoe_zapyo_test
{
// The window with a chosen bearing count per support.
class CountedShoeDlg : public CShoeZapyoDlg
{
public:
	// Left empty, the window falls back to the base class's own count, so a test sets it just
	// where it needs fewer or more bearings than girders.
	std::function<long(long)> count;

protected:
	// nJijum counts supports from 0, the same index as m_strJijumName and the second argument of
	// GetXyShoe.
	long BearingCount(long nJijum) const override
	{
		return count ? count(nJijum) : CShoeZapyoDlg::BearingCount(nJijum);
	}
};

// One span has two supports, which gives the grid 1 + 2 * 2 = 5 columns. The destructor clears
// both handlers even when a failed ASSERT leaves the test early, so a lambda holding references to
// that test's locals is not called by a later test.
struct OneSpanBridge
{
	OneSpanBridge()
	{
		EntravoApp();
		velmo_test::BuildBridge(data);
		data.GetBridge()->m_nQtyJigan = 1;
	}
	~OneSpanBridge()
	{
		AfxSetFileDialogHandler(nullptr);
		AfxSetMessageBoxHandler(nullptr);
	}
	CDataManage data;
};

// Runs the window modally; the action sees it open, then it is closed.
void RunShoeDlgOpen(CShoeZapyoDlg& dlg, const std::function<void()>& action)
{
	// Queued before DoModal because that call blocks until the window closes; the zero timer fires
	// once the modal loop runs. Capturing by reference works since both objects outlive DoModal.
	QTimer::singleShot(0, [&] {
		action();
		// A failed ASSERT inside the action returns from the action alone, so this line still runs
		// and the test cannot hang in the modal loop.
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	dlg.DoModal();
}

// One decimal, as the grid shows coordinates: 1234.56 becomes "1234.6".
CString ShoeF1(double d)
{
	CString s;
	s.Format("%.1f", d);
	return s;
}

// Returns what the command wrote to its standard output; error text arrives too if the command
// redirects it. The status is the raw value of pclose, so compare it with 0 and do not read it as
// an exit code.
std::string ShoeRunCommand(const std::string& cmd, int& status)
{
	std::string out;
	FILE* f = ::popen(cmd.c_str(), "r");
	if (f == nullptr)
		return out;
	char buf[4096];
	size_t n;
	// The pipe is drained before pclose, which waits for the command to end; a command blocked on
	// a full pipe would never end.
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		out.append(buf, n);
	status = ::pclose(f);
	return out;
}
}  // namespace shoe_zapyo_test
using namespace shoe_zapyo_test;

TEST(ShoeZapyoDlg, OneColumnPairPerSupportWithTheSurveyingOrder)
{
	OneSpanBridge b;
	CDararIzidurApp* pBridge = b.data.GetBridge();
	CountedShoeDlg dlg;
	dlg.m_pBridge = pBridge;
	// Support 0 gets as many bearings as there are girders, support 1 one fewer.
	dlg.count = [](long nJijum) { return nJijum == 1 ? 3L : 4L; };
	RunShoeDlgOpen(dlg, [&] {
		CGridCtrl& g = dlg.GetGrid();
		ASSERT_EQ(g.GetColumnCount(), 5);
		ASSERT_EQ(g.GetRowCount(), 5);
		EXPECT_EQ(g.GetFixedRowCount(), 1);
		EXPECT_EQ(g.GetFixedColumnCount(), 0);
		EXPECT_FALSE(g.IsEditable());
		EXPECT_EQ(g.GetTextMatrix(0, 0), CString("구분"));
		EXPECT_EQ(g.GetTextMatrix(0, 1), pBridge->m_strJijumName[0] + "(x)");
		// Support j fills columns 1 + 2j and 2 + 2j, so column 4 is the second coordinate of
		// support 1.
		EXPECT_EQ(g.GetTextMatrix(0, 4), pBridge->m_strJijumName[1] + "(y)");
		for (int j = 1; j <= 4; ++j)
			EXPECT_EQ(g.GetTextMatrix(j, 0), CString(std::to_string(j).c_str())) << j;
		// "(x)" holds the plan point's y (northing), "(y)" its x.
		const CDPoint xy = pBridge->GetXyShoe(2, 0);
		// Row 0 is the header, so row 3 is girder index 2.
		EXPECT_EQ(g.GetTextMatrix(3, 1), ShoeF1(xy.y));
		EXPECT_EQ(g.GetTextMatrix(3, 2), ShoeF1(xy.x));
		// Three bearings on four girders: the last row of support 1 stays empty.
		EXPECT_EQ(g.GetTextMatrix(3, 3), ShoeF1(pBridge->GetXyShoe(2, 1).y));
		EXPECT_EQ(g.GetTextMatrix(4, 3), CString());
		EXPECT_EQ(g.GetTextMatrix(4, 4), CString());
		EXPECT_NE(g.GetTextMatrix(4, 2), CString());
		// Not the header's "*": no support has more bearings than girders.
		EXPECT_EQ(g.GetTextMatrix(0, 3).Find("*"), -1);
		if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		{
			QWidget* w = dlg.GetSafeHwnd();
			w->resize(w->sizeHint().expandedTo(QSize(700, 240)));
			const QImage shot = w->grab().toImage();
			long n = 0;
			// The mask drops the alpha byte, leaving just red, green and blue to compare.
			for (int y = 0; y < shot.height(); ++y)
				for (int x = 0; x < shot.width(); ++x)
					n += (shot.pixel(x, y) & 0xFFFFFF) == (qRgb(225, 250, 250) & 0xFFFFFF) ? 1 : 0;
			EXPECT_GT(n, 2000) << "the coordinate cells are painted in their colour";
			shot.save(QString(dir) + "/d58b-shoe.png");
		}
	});
}

TEST(ShoeZapyoDlg, MoreBearingsThanGirdersShowTheFirstAndMarkTheSupport)
{
	OneSpanBridge b;
	CountedShoeDlg dlg;
	dlg.m_pBridge = b.data.GetBridge();
	// Six bearings on four girders: the grid keeps its 4 + 1 rows, and the mark goes between the
	// support's name and "(x)".
	dlg.count = [](long nJijum) { return nJijum == 0 ? 6L : 4L; };
	RunShoeDlgOpen(dlg, [&] {
		CGridCtrl& g = dlg.GetGrid();
		ASSERT_EQ(g.GetRowCount(), 5);
		EXPECT_EQ(g.GetTextMatrix(0, 1), b.data.GetBridge()->m_strJijumName[0] + "*(x)");
		EXPECT_EQ(g.GetTextMatrix(0, 3), b.data.GetBridge()->m_strJijumName[1] + "(x)");
		EXPECT_EQ(g.GetTextMatrix(4, 1), ShoeF1(b.data.GetBridge()->GetXyShoe(3, 0).y));
	});
	// Without girders only the header cell.
	CDataManage empty;
	CShoeZapyoDlg none;
	none.m_pBridge = empty.GetBridge();
	RunShoeDlgOpen(none, [&] {
		EXPECT_EQ(none.GetGrid().GetRowCount(), 1);
		EXPECT_EQ(none.GetGrid().GetColumnCount(), 1);
		EXPECT_EQ(none.GetGrid().GetTextMatrix(0, 0), CString("구분"));
	});
}

TEST(ShoeZapyoDlg, SavesTheGridAsTheSheetOfBearingCoordinates)
{
	OneSpanBridge b;
	const velmo_test::ScratchDir dir("shoe-zapyo");
	CFileDialogRequest asked;
	// Answers the save dialog with a path in the scratch directory and keeps the request, whose
	// title, extension and filter are checked afterwards.
	AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		asked = req;
		return CString(dir.File("shoe.xlsx").c_str());
	});
	CShoeZapyoDlg dlg;
	dlg.m_pBridge = b.data.GetBridge();
	std::vector<std::vector<std::string>> texts;
	RunShoeDlgOpen(dlg, [&] {
		CGridCtrl& g = dlg.GetGrid();
		for (int r = 0; r < g.GetRowCount(); ++r)
		{
			// The texts are copied while the window is open, as the comparison with the workbook
			// runs after it has closed.
			texts.emplace_back();
			for (int c = 0; c < g.GetColumnCount(); ++c)
				texts.back().push_back((LPCTSTR)g.GetTextMatrix(r, c));
		}
		// The print button does nothing.
		dlg.SendMessage(WM_COMMAND, MAKELONG(CShoeZapyoDlg::IDC_BUTTON_PRINT, BN_CLICKED), 0);
		dlg.SendMessage(WM_COMMAND, MAKELONG(CShoeZapyoDlg::IDC_BUTTON_SAVE, BN_CLICKED), 0);
	});
	EXPECT_EQ(asked.strTitle, CString("엑셀 파일저장"));
	EXPECT_EQ(asked.strDefExt, CString("xlsx"));
	EXPECT_EQ(asked.strFilter, CString("Microsoft Excel files (*.xlsx)|*.xlsx||"));
	ASSERT_TRUE(std::filesystem::exists(dir.File("shoe.xlsx")));
	CXLBook book;
	book.LoadXlsx(dir.File("shoe.xlsx"));
	ASSERT_EQ(book.GetSheetCount(), 1);
	const CXLSheet& sheet = book.GetSheet(0);
	EXPECT_EQ(sheet.GetName(), "슈좌표도");
	ASSERT_EQ(texts.size(), 5u);
	for (size_t r = 0; r < texts.size(); ++r)
		for (size_t c = 0; c < texts[r].size(); ++c)
		{
			const CXLCellData* pCell = sheet.FindCell((int)r, (int)c);
			ASSERT_NE(pCell, nullptr) << r << " " << c;
			if (r > 0)
			{
				// Coordinates and row numbers are numbers in the book.
				ASSERT_TRUE(pCell->m_Value.IsNumber()) << r << " " << c;
				// The book is held to the displayed text, so the expected number is the coordinate
				// rounded to one decimal.
				EXPECT_DOUBLE_EQ(pCell->m_Value.m_dNumber, std::strtod(texts[r][c].c_str(), nullptr));
			}
			else
				EXPECT_EQ(pCell->m_Value.m_strText, texts[r][c]);
		}

	// LibreOffice reads the same values.
	const std::filesystem::path profile = dir.Path() / "lo-profile";
	// A profile of its own keeps the conversion apart from a LibreOffice already running under the
	// user's profile.
	int status = 0;
	const std::string log = ShoeRunCommand("cd " + velmo_test::ShellQuote(dir.Path()) + " && timeout 600 soffice " +
	                                       velmo_test::UserInstallationArg(profile) +
	                                       " --headless --norestore --nolockcheck --convert-to "
	                                       "'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir out shoe.xlsx 2>&1",
	                                   status);
	// The skip needs both a failure and the shell's "not found", which reaches the log through
	// 2>&1. Other failures, a timeout included, fall through to the assertion below.
	if (status != 0 && log.find("not found") != std::string::npos)
		GTEST_SKIP() << "LibreOffice is not installed";
	ASSERT_EQ(status, 0) << log;
	std::ifstream in(dir.Path() / "out" / "shoe.csv");
	std::string line;
	size_t r = 0;
	while (std::getline(in, line) && r < texts.size())
	{
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (r == 0)
		{
			// rfind with position 0 tests whether the line starts with this text.
			EXPECT_EQ(line.rfind("\"구분\",", 0), 0u) << line;
			EXPECT_NE(line.find(texts[0][4]), std::string::npos) << line;
		}
		else
		{
			// Numbers come back as LibreOffice writes them: compare by value.
			size_t at = 0;
			for (size_t c = 0; c < texts[r].size(); ++c)
			{
				// With "3,1234.5" the first pass finds the comma at 1, takes "3" and moves to 2;
				// the second finds none, takes "1234.5" and moves to the end of the line.
				const size_t next = line.find(',', at);
				const std::string cell = line.substr(at, next == std::string::npos ? std::string::npos : next - at);
				EXPECT_DOUBLE_EQ(std::strtod(cell.c_str(), nullptr), std::strtod(texts[r][c].c_str(), nullptr))
				    << r << " " << c << ": " << line;
				at = next == std::string::npos ? line.size() : next + 1;
			}
		}
		++r;
	}
	// Catches a CSV with too few lines, which would end the loop early without a failed
	// comparison.
	EXPECT_EQ(r, texts.size());
}
