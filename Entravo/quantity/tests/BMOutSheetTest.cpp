// The steel quantity sheet on the plate-girder sample bridge: the tabs the
// main window's mask offers, an automatic creation filling every table,
// the look of the detail table (stripes, totals) grabbed as a picture, and
// the workbook that "save all" writes.

#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/quantity/BMOutSangPage.h"
#include "Entravo/quantity/BMOutSheet.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/quantity/tests/QuantityFixture.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/GangjeBase.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <map>
#include <vector>

namespace bmoutsheettest
{
constexpr long kMainMask = 0x3F800613;

QColor FromColorRef(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The sample bridge with plates and a creator the sheet reaches through
// the data manager.
struct SheetFixture
{
	CDataManage dm;
	std::unique_ptr<CBMCreator> pBM;
	CBMOutSheet sheet;

	SheetFixture()
	{
		EntravoApp();
		velmo_test::MakeSampleWithPlates(dm);
		pBM = std::make_unique<CBMCreator>(&dm);
		dm.SetBMStandard(pBM.get());
		sheet.m_pDataManage = &dm;
	}
	~SheetFixture()
	{
		sheet.DestroyWindow();
		dm.SetBMStandard(nullptr);
	}

	// Pumps until the condition holds (at most a minute).
	template <class F>
	static bool PumpUntil(F done)
	{
		const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
		while (!done())
		{
			if (std::chrono::steady_clock::now() > until)
				return false;
			PumpMessages();
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		PumpMessages();
		return true;
	}

	void OpenEveryTab()
	{
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			ASSERT_TRUE(PumpUntil([p] { return !p->IsRunning(); }));
		}
	}

	void MakeTables()
	{
		sheet.OnMakeCommand(CBMOutSheet::ID_MAKE_AUTO);
		EXPECT_TRUE(sheet.IsRunning());
		EXPECT_FALSE(sheet.m_btnMake.IsWindowEnabled());
		ASSERT_TRUE(PumpUntil([this] { return !sheet.IsRunning(); }));
		EXPECT_TRUE(sheet.m_btnMake.IsWindowEnabled());
		ASSERT_GT(pBM->GetTotalWeight(), 0.0);
	}
};

long LastRow(CGridCtrl* g) { return g->GetRowCount() - 1; }

std::string Run(const std::string& cmd)
{
	std::string out;
	if (FILE* f = ::popen(cmd.c_str(), "r"))
	{
		char buf[4096];
		size_t n;
		while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
			out.append(buf, n);
		::pclose(f);
	}
	return out;
}

// LibreOffice computes the book again (every formula on load) and writes
// each sheet as CSV; answers the rows of the detail sheet.
std::vector<std::vector<std::string>> RecalculatedRows(const std::filesystem::path& dir, const std::string& file)
{
	const auto profile = dir / "profile";
	std::filesystem::create_directories(profile / "user");
	std::ofstream(profile / "user" / "registrymodifications.xcu")
		<< "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
		   "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
		   "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
		   "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
		   "oor:op=\"fuse\"><value>0</value></prop></item>\n</oor:items>\n";
	Run("cd " + velmo_test::ShellQuote(dir) + " && timeout 600 soffice " + velmo_test::UserInstallationArg(profile) +
		" --headless --norestore --nolockcheck --convert-to "
		"'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,false,false,false,-1' --outdir out " + velmo_test::ShellQuote(file) +
		" >/dev/null 2>&1");
	std::vector<std::vector<std::string>> rows;
	for (const auto& e : std::filesystem::directory_iterator(dir / "out"))
	{
		std::ifstream in(e.path(), std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		const std::string text = ss.str();
		std::vector<std::string> fields;
		std::string f;
		bool q = false;
		for (size_t i = 0; i < text.size(); ++i)
		{
			const char c = text[i];
			if (q)
			{
				if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
					f += text[++i];
				else if (c == '"')
					q = false;
				else
					f += c;
			}
			else if (c == '"')
				q = true;
			else if (c == ',')
			{
				fields.push_back(f);
				f.clear();
			}
			else if (c == '\n')
			{
				fields.push_back(f);
				f.clear();
				rows.push_back(fields);
				fields.clear();
			}
			else if (c != '\r')
				f += c;
		}
		if (!f.empty() || !fields.empty())
		{
			fields.push_back(f);
			rows.push_back(fields);
		}
	}
	return rows;
}
}  // namespace bmoutsheettest

using namespace bmoutsheettest;

TEST(BMOutSheet, MainWindowMaskShowsElevenTabsInPageOrder)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	const char* want[] = {"상세 집계표", "강종별 두께별", "차량적재", "차량적재 총괄", "단면타입별", "부재별", "부재별 총괄",
		"거더별 총괄", "부재종류별 총괄", "상세별 공제", "부재별 공제"};
	ASSERT_EQ(f.sheet.GetPageCount(), 11);
	for (int i = 0; i < 11; ++i)
		EXPECT_EQ(f.sheet.GetPage(i)->m_strCaption, want[i]) << i;
	CString s;
	f.sheet.GetWindowText(s);
	EXPECT_EQ(s, "강재집계표");
	// A second Create only restores the window: the tabs stay, the mask is kept.
	EXPECT_TRUE(f.sheet.Create(nullptr, 0x3F, 1, 0));
	EXPECT_EQ(f.sheet.GetPageCount(), 11);
	EXPECT_EQ(f.sheet.m_nTableFlag, 0x3F);
	EXPECT_EQ(f.sheet.m_nShowMark, 1);
}

// Nothing of the footer (counts, weight, area, status, progress) reaches
// into 닫기, at the sheet's first size and at a narrower one.
TEST(BMOutSheet, TheFooterStaysClearOfTheCloseButton)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	QWidget* w = f.sheet.GetSafeHwnd();
	for (int width : {w->width(), 720})
	{
		w->resize(width, w->height());
		QApplication::processEvents();
		QPushButton* close = nullptr;
		for (QPushButton* b : w->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
			if (b->text() == "닫기(&C)")
				close = b;
		ASSERT_NE(close, nullptr);
		int nFooter = 0;
		for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
			if ((qobject_cast<QLabel*>(c) || qobject_cast<QProgressBar*>(c)) && c->geometry().bottom() > close->y())
			{
				++nFooter;
				EXPECT_LT(c->geometry().right(), close->x()) << width << " " << c->metaObject()->className();
			}
		EXPECT_GE(nFooter, 4) << width;
	}
	f.sheet.DestroyWindow();
}

TEST(BMOutSheet, EveryOfferedKindAddsItsTabAndTitleOnlyKindsStayEmpty)
{
	SheetFixture f;
	// All fifteen offered kinds (bit 0x2 has no tab).
	const long nOffered = 0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x200 | 0x400 | 0x200000 | 0x400000 | 0x800000 | 0x1000000 |
						  0x2000000 | 0x4000000 | 0x8000000 | 0x10000000 | 0x20000000;
	ASSERT_TRUE(f.sheet.Create(nullptr, nOffered, 0, 0));
	ASSERT_EQ(f.sheet.GetPageCount(), 15);
	EXPECT_EQ(f.sheet.GetPage(1)->m_strCaption, "기본도 정산용");
	EXPECT_EQ(f.sheet.GetPage(2)->m_strCaption, "표준 집계표(제작용)");
	EXPECT_EQ(f.sheet.GetPage(3)->m_strCaption, "공정별 두께별 상세");
	f.MakeTables();
	f.OpenEveryTab();
	auto* pBasic = f.sheet.GetKindPage(0x400000);
	CGridCtrl* g = pBasic->GetGrid();
	EXPECT_EQ(g->GetRowCount(), 2);
	EXPECT_EQ(g->GetColumnCount(), 20);
	EXPECT_EQ(g->GetTextMatrix(0, 5), "기 본 도");
	EXPECT_EQ(g->GetTextMatrix(0, 11), "제 작 도");
	// Both total weights, the basic design's and the shop drawing's, name
	// the unit of the project: their difference stands beside them.
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOldUnit = pOpt->GetDesignUnitTonfMeter();
	for (long nTonf : {1L, 0L})
	{
		pOpt->SetDesignUnitTonfMeter(nTonf);
		pBasic->SetGrid();
		const char* szTotal = nTonf ? "\n총중량\n(Tonf)" : "\n총중량\n(kgf)";
		EXPECT_EQ(g->GetTextMatrix(1, 10), szTotal) << nTonf;
		EXPECT_EQ(g->GetTextMatrix(1, 16), szTotal) << nTonf;
	}
	pOpt->SetDesignUnitTonfMeter(nOldUnit);
	for (long nKind : {0x4L, 0x20L, 0x200000L})
	{
		EXPECT_EQ(f.sheet.GetKindPage(nKind)->GetGrid()->GetRowCount(), 1) << nKind;
		EXPECT_TRUE(f.sheet.GetKindPage(nKind)->GetRecordText().IsEmpty());
	}
	// A table of titles only shows no count or weight: those of the detail
	// table shown before it are not its own.
	f.sheet.SetActivePage(0);
	CString sLabel;
	f.sheet.m_stcWeight.GetWindowText(sLabel);
	ASSERT_FALSE(sLabel.IsEmpty());
	f.sheet.SetActivePage(1);
	for (CStatic* pLabel : {&f.sheet.m_stcRecord, &f.sheet.m_stcWeight, &f.sheet.m_stcArea})
	{
		pLabel->GetWindowText(sLabel);
		EXPECT_TRUE(sLabel.IsEmpty()) << (LPCTSTR)sLabel;
	}
}

// Steel weighs 7850 kgf per cubic metre: every unit-weight column says so,
// on every table kind that has one.
TEST(BMOutSheet, UnitWeightColumnsAreKilogramsPerCubicMetre)
{
	SheetFixture f;
	const long nOffered = 0x1 | 0x4 | 0x10 | 0x20 | 0x200 | 0x400 | 0x200000 | 0x400000 | 0x800000 | 0x1000000 |
						  0x2000000 | 0x4000000 | 0x8000000 | 0x10000000 | 0x20000000;
	ASSERT_TRUE(f.sheet.Create(nullptr, nOffered, 0, 0));
	f.MakeTables();
	f.OpenEveryTab();
	long nTitles = 0;
	for (long i : {0x1L, 0x10L, 0x200L, 0x400L, 0x400000L, 0x800000L, 0x1000000L, 0x4000000L, 0x8000000L, 0x20000000L})
	{
		ASSERT_NE(f.sheet.GetKindPage(i), nullptr) << i;
		CGridCtrl* g = f.sheet.GetKindPage(i)->GetGrid();
		for (long r = 0; r < std::min<long>(2, g->GetRowCount()); ++r)
			for (long c = 0; c < g->GetColumnCount(); ++c)
			{
				const CString t = g->GetTextMatrix(r, c);
				if (t.Find("단위중량") < 0)
					continue;
				++nTitles;
				EXPECT_NE(t.Find("(kgf/m³)"), -1) << i << " " << c << ": " << (LPCTSTR)t;
				EXPECT_EQ(t.Find("mm³"), -1) << i << " " << c << ": " << (LPCTSTR)t;
			}
	}
	EXPECT_GT(nTitles, 5);
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	ASSERT_GT(g->GetRowCount(), 1);
	CString sUnit = g->GetTextMatrix(1, 10);
	sUnit.Remove(',');
	EXPECT_DOUBLE_EQ(atof(sUnit), 7850.0) << (LPCTSTR)sUnit;
}

TEST(BMOutSheet, AutomaticCreationEndsEveryTableWithTheTotalWeight)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	f.OpenEveryTab();
	f.MakeTables();
	CGangjeBase base(f.dm.GetBridge());
	const long nDec = CDataManage::GetGlobalOption()->GetPointValueOfGangJae();
	const BOOL bTonf = CDataManage::GetGlobalOption()->GetDesignUnitTonfMeter() != 0;
	const double dUnit = bTonf ? 0.001 : 1.0;
	const CString sTotal = base.GetStringWeight(dUnit * f.pBM->GetTotalWeight(), nDec);
	for (int i = 0; i < f.sheet.GetPageCount(); ++i)
	{
		auto* p = static_cast<CBMOutSangPage*>(f.sheet.GetPage(i));
		SCOPED_TRACE((LPCTSTR)p->m_strCaption);
		CGridCtrl* g = p->GetGrid();
		const long r = LastRow(g);
		ASSERT_GT(r, 0);
		long nLabel = -1;
		for (int c = 0; c < g->GetColumnCount(); ++c)
			if (g->GetTextMatrix(r, c) == "총중량")
			{
				nLabel = c;
				break;
			}
		ASSERT_GE(nLabel, 0);
		// "차량적재 총괄" labels two cells; its value stands in column 3.
		const long nValue = p->GetKind() == 0x400 ? 3 : nLabel + 1;
		if (p->GetKind() != 0x4000000 && p->GetKind() != 0x8000000)
		{
			CString sShown = g->GetTextMatrix(r, nValue);
			sShown.Remove(',');
			CString sWant = sTotal;
			sWant.Remove(',');
			EXPECT_EQ(sShown, sWant);
			CString sSummary;
			sSummary.Format("총중량 : %.3f tonf", f.pBM->GetTotalWeight() / 1000.0);
			EXPECT_EQ(p->GetWeightText(), sSummary);
		}
	}
	// The detail table: a subtotal per splice segment, the formula of a plate.
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	long nSub = 0, nPlateRow = -1;
	for (long r = 1; r < g->GetRowCount(); ++r)
	{
		if (g->GetTextMatrix(r, 10) == "SUB TOTAL")
			++nSub;
		if (nPlateRow < 0 && g->GetTextMatrix(r, 36) == "0")
			nPlateRow = r;
	}
	EXPECT_GT(nSub, 0);
	ASSERT_GT(nPlateRow, 0);
	CString sFormula;
	sFormula.Format(bTonf ? "=ROUND(G%ld*H%ld*I%ld*J%ld*K%ld/1000000000*V%ld/1000,%ld)"
						  : "=ROUND(G%ld*H%ld*I%ld*J%ld*K%ld/1000000000*V%ld,%ld)", nPlateRow + 1, nPlateRow + 1, nPlateRow + 1,
		nPlateRow + 1, nPlateRow + 1, nPlateRow + 1, nDec);
	EXPECT_EQ(g->GetTextMatrix(nPlateRow, 24), sFormula);
	// The mark columns and the identifiers are hidden with the mark switch 0.
	for (int c : {4, 5, 13, 14, 15, 16, 17, 19, 20, 22, 30, 36})
		EXPECT_EQ(g->GetColumnWidth(c), 0) << c;
	EXPECT_EQ(g->GetColumnWidth(21), 70);
}

TEST(BMOutSheet, DetailTableShowsStripesAndHighlightedTotals)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	f.MakeTables();
	f.sheet.SetActivePage(0);
	auto* p = f.sheet.GetKindPage(0x1);
	ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
	CGridCtrl* g = p->GetGrid();
	ASSERT_GT(g->GetRowCount(), 3);
	EXPECT_EQ(g->GetItemBkColour(1, 3), CBMOutSangPage::kRowOdd);
	EXPECT_EQ(g->GetItemBkColour(2, 3), CBMOutSangPage::kRowEven);
	long nSub = -1;
	for (long r = 1; r < g->GetRowCount() && nSub < 0; ++r)
		if (g->GetTextMatrix(r, 10) == "SUB TOTAL")
			nSub = r;
	ASSERT_GT(nSub, 0);
	EXPECT_EQ(g->GetItemBkColour(nSub, 10), CBMOutSangPage::kTotalBk);
	EXPECT_EQ(g->GetItemBkColour(nSub, 11), CBMOutSangPage::kTotalBk);
	EXPECT_NE(g->GetItemBkColour(nSub, 3), CBMOutSangPage::kTotalBk);

	// What a person sees: the second data row tinted, the first white.
	QWidget* w = f.sheet.GetSafeHwnd();
	w->resize(1100, 700);
	PumpMessages();
	const QImage img = w->grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/steel-quantity-detail.png");
	QWidget* gw = g->GetSafeHwnd();
	const QPoint at = gw->mapTo(w, QPoint(0, 0));
	int y1 = 0;
	for (int r = 0; r < 1; ++r)
		y1 += g->GetRowHeight(r);
	const int x = g->GetColumnWidth(0) + g->GetColumnWidth(1) + 60;  // inside the 종류 column
	const QColor odd = img.pixelColor(at.x() + x, at.y() + y1 + 9);
	const QColor even = img.pixelColor(at.x() + x, at.y() + y1 + g->GetRowHeight(1) + 9);
	// Sample a few pixels of each row: most carry the row's colour.
	auto share = [&](int yTop, int h, const QColor& c) {
		int n = 0, all = 0;
		for (int yy = yTop + 3; yy < yTop + h - 3; ++yy)
			for (int xx = at.x() + g->GetColumnWidth(0) + g->GetColumnWidth(1) + 3;
				 xx < at.x() + g->GetColumnWidth(0) + g->GetColumnWidth(1) + 117; ++xx)
			{
				++all;
				n += img.pixelColor(xx, yy) == c;
			}
		return all ? double(n) / all : 0.0;
	};
	(void)odd;
	(void)even;
	EXPECT_GT(share(at.y() + y1, g->GetRowHeight(1), FromColorRef(CBMOutSangPage::kRowOdd)), 0.5);
	EXPECT_GT(share(at.y() + y1 + g->GetRowHeight(1), g->GetRowHeight(2), FromColorRef(CBMOutSangPage::kRowEven)), 0.5);
	// The summary labels read the active page's texts.
	CString s;
	f.sheet.m_stcWeight.GetWindowText(s);
	EXPECT_EQ(s.Find("총중량 : "), 0) << (LPCTSTR)s;
	EXPECT_TRUE(f.sheet.m_stcWeight.IsWindowVisible());
}

TEST(BMOutSheet, SaveAllWritesOneSheetPerTableWithWeightFormulas)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask | 0x4 | 0x400000, 0, 0));
	f.MakeTables();
	velmo_test::ScratchDir dir("steel-sheet");
	const std::string path = (dir.Path() / "bridge_강재집계표.xls").string();
	CString seenName, seenFilter;
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		seenName = req.strInitialName;
		seenFilter = req.strFilter;
		return CString(path.c_str());
	});
	f.sheet.OnSaveCommand(CBMOutSheet::ID_SAVE_ALL);
	AfxSetFileDialogHandler(old);
	EXPECT_EQ(seenName, "_강재_강재집계표");
	EXPECT_EQ(seenFilter, "Microsoft Excel 통합 문서 (*.xlsx)|*.xlsx||");
	const std::string saved = (LPCTSTR)CBMOutSheet::SavedBookPath(path.c_str());
	ASSERT_TRUE(std::filesystem::exists(saved));
	CXLBook book;
	book.LoadXlsx(saved);
	// The title-only tables are left out.
	ASSERT_EQ(book.GetSheetCount(), 11);
	EXPECT_EQ(book.GetSheet(0).GetName(), "상세 집계표");
	EXPECT_EQ(book.GetSheet(10).GetName(), "부재별 공제");
	// Column Y holds formulas that give column L.
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	long nFormulas = 0;
	for (long r = 1; r < g->GetRowCount(); ++r)
	{
		if (g->GetTextMatrix(r, 24).IsEmpty())
			continue;
		++nFormulas;
		EXPECT_EQ(book.GetFormulaText(0, r, 24), (LPCTSTR)g->GetTextMatrix(r, 24));
		const CXLValue y = book.GetValue(0, r, 24);
		const CXLValue l = book.GetValue(0, r, 11);
		EXPECT_NEAR(y.m_dNumber, l.m_dNumber, 1e-9) << r;
	}
	EXPECT_GT(nFormulas, 0);
}

TEST(BMOutSheet, SavedDetailTableRecalculatesToItsWeights)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	f.MakeTables();
	velmo_test::ScratchDir dir("steel-sheet-recalc");
	const std::string path = (dir.Path() / "detail.xls").string();
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(path.c_str()); });
	f.sheet.OnSaveCommand(CBMOutSheet::ID_SAVE_CURRENT);
	AfxSetFileDialogHandler(old);
	const std::string saved = (LPCTSTR)CBMOutSheet::SavedBookPath(path.c_str());
	// The Y cells were saved as formulas, not as texts.
	CXLBook book;
	book.LoadXlsx(saved);
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	long nFormulas = 0;
	for (long r = 1; r < g->GetRowCount(); ++r)
		if (!g->GetTextMatrix(r, 24).IsEmpty())
		{
			++nFormulas;
			ASSERT_EQ(book.GetFormulaText(0, r, 24), (LPCTSTR)g->GetTextMatrix(r, 24)) << r;
		}
	ASSERT_GT(nFormulas, 0);
	const auto rows = RecalculatedRows(dir.Path(), "detail.xlsx");
	ASSERT_GE(static_cast<long>(rows.size()), g->GetRowCount() - 1);
	long nChecked = 0;
	for (long r = 1; r < g->GetRowCount(); ++r)
	{
		if (g->GetTextMatrix(r, 24).IsEmpty() || rows[r].size() < 25)
			continue;
		CString sL = g->GetTextMatrix(r, 11);
		sL.Remove(',');
		EXPECT_NEAR(std::stod(rows[r][24]), std::stod((LPCTSTR)sL), 1e-9) << r;
		++nChecked;
	}
	EXPECT_EQ(nChecked, nFormulas);
}

TEST(BMOutSheet, TabsOpenedWhileACreationRunsAreFilledWhenItEnds)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	f.sheet.OnMakeCommand(CBMOutSheet::ID_MAKE_AUTO);
	// Every tab opened at once: their workers start while the run builds.
	for (int i = 0; i < f.sheet.GetPageCount(); ++i)
		f.sheet.SetActivePage(i);
	ASSERT_TRUE(SheetFixture::PumpUntil([&f] {
		if (f.sheet.IsRunning())
			return false;
		for (int i = 0; i < f.sheet.GetPageCount(); ++i)
			if (static_cast<CBMOutSangPage*>(f.sheet.GetPage(i))->IsRunning())
				return false;
		return true;
	}));
	for (int i = 0; i < f.sheet.GetPageCount(); ++i)
	{
		auto* p = static_cast<CBMOutSangPage*>(f.sheet.GetPage(i));
		CGridCtrl* g = p->GetGrid();
		bool bTotal = false;
		for (int c = 0; c < g->GetColumnCount(); ++c)
			bTotal = bTotal || g->GetTextMatrix(g->GetRowCount() - 1, c) == "총중량";
		EXPECT_TRUE(bTotal) << (LPCTSTR)p->m_strCaption;
		EXPECT_FALSE(g->IsRunningThread()) << (LPCTSTR)p->m_strCaption;
	}
	// A second run starts only once no page reads the lists, and refills them.
	f.sheet.OnMakeCommand(CBMOutSheet::ID_MAKE_AUTO);
	ASSERT_TRUE(SheetFixture::PumpUntil([&f] { return !f.sheet.IsRunning(); }));
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	EXPECT_EQ(g->GetTextMatrix(g->GetRowCount() - 1, 10), "총중량");
}

TEST(BMOutSheet, ImportOfABookNotOursKeepsTheTables)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	f.MakeTables();
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	const int nRows = g->GetRowCount();
	const CString sTotal = g->GetTextMatrix(nRows - 1, 11);
	velmo_test::ScratchDir dir("steel-sheet-import");
	const std::string path = (dir.Path() / "other.xlsx").string();
	{
		CXLControl xl(0);
		ASSERT_TRUE(xl.NewXL());
		xl.SaveAs(path.c_str());
		xl.QuitXL();
	}
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		EXPECT_NE(req.strFilter.Find("*.xlsx"), -1);
		return CString(path.c_str());
	});
	AfxClearRecordedMessages();
	f.sheet.OnMakeCommand(CBMOutSheet::ID_MAKE_IMPORT);
	AfxSetFileDialogHandler(old);
	ASSERT_TRUE(SheetFixture::PumpUntil([&f] { return !f.sheet.IsRunning(); }));
	EXPECT_TRUE(f.sheet.m_btnMake.IsWindowEnabled());
	EXPECT_EQ(g->GetRowCount(), nRows);
	EXPECT_EQ(g->GetTextMatrix(nRows - 1, 11), sTotal);
	EXPECT_NE(f.pBM->GetStatusText().Find("other.xlsx"), -1) << (LPCTSTR)f.pBM->GetStatusText();
	// The user is told why, once the bar is idle again (its status text is
	// hidden then).
	const auto shown = AfxGetRecordedMessages();
	ASSERT_EQ(shown.size(), 1u);
	EXPECT_EQ(shown[0].text, f.pBM->GetStatusText());
	EXPECT_EQ(shown[0].nType & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
	// A creation from the model after it says nothing.
	AfxClearRecordedMessages();
	f.MakeTables();
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST(BMOutSheet, KilogramUnitsTitleAndSumTheTablesInKgf)
{
	SheetFixture f;
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOld = pOpt->GetDesignUnitTonfMeter();
	pOpt->SetDesignUnitTonfMeter(0);
	ASSERT_TRUE(f.sheet.Create(nullptr, 0x1 | 0x10000000, 0, 0));
	f.MakeTables();
	f.OpenEveryTab();
	CGridCtrl* g = f.sheet.GetKindPage(0x1)->GetGrid();
	EXPECT_EQ(g->GetTextMatrix(0, 11), "\n총중량\n(kgf)");
	CString sWant;
	sWant.Format("총중량 : %.3f tonf", f.pBM->GetTotalWeight() / 1000.0);
	EXPECT_EQ(f.sheet.GetKindPage(0x1)->GetWeightText(), sWant);
	CGangjeBase base(f.dm.GetBridge());
	CString sTotal = base.GetStringWeight(f.pBM->GetTotalWeight(), pOpt->GetPointValueOfGangJae());
	sTotal.Remove(',');
	CString sShown = g->GetTextMatrix(g->GetRowCount() - 1, 11);
	sShown.Remove(',');
	EXPECT_EQ(sShown, sTotal);
	// The girder totals are the girders' weights in kgf, G numbers from the
	// first girder number + 1.
	CGridCtrl* gg = f.sheet.GetKindPage(0x10000000)->GetGrid();
	CString sG;
	sG.Format("G%ld", f.dm.GetBridge()->GetNumberStartGirder() + 1);
	EXPECT_EQ(gg->GetTextMatrix(1, 0), sG);
	pOpt->SetDesignUnitTonfMeter(nOld);
}

// A save that has nothing to write says so and leaves no book; "open the
// output file" then says the book is not there instead of handing a
// missing file to the desktop, and opens a book that is.
TEST(BMOutSheet, SavingATableOfOnlyItsTitleWritesNothingAndSaysSo)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	auto* p = f.sheet.GetKindPage(0x1);
	ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
	ASSERT_EQ(p->GetGrid()->GetRowCount(), 1);
	velmo_test::ScratchDir dir("steel-sheet-empty");
	const std::string path = (dir.Path() / "empty.xls").string();
	std::vector<CString> told;
	auto oldBox = AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		told.push_back(text);
		return IDOK;
	});
	std::vector<CString> opened;
	auto oldOpen = AfxSetShellOpenHandler([&](const CString& s) {
		opened.push_back(s);
		return TRUE;
	});
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(path.c_str()); });
	f.sheet.OnSaveCommand(CBMOutSheet::ID_SAVE_CURRENT);
	EXPECT_EQ(f.sheet.m_strXLFile, path.c_str());
	EXPECT_FALSE(std::filesystem::exists(path + "x"));
	ASSERT_EQ(told.size(), 1u);
	EXPECT_GE(told[0].Find("상세 집계표"), 0) << (LPCTSTR)told[0];
	EXPECT_GE(told[0].Find("저장할 자료가 없습니다"), 0) << (LPCTSTR)told[0];
	// Every table is empty: "save all" writes no book either.
	f.sheet.OnSaveCommand(CBMOutSheet::ID_SAVE_ALL);
	EXPECT_FALSE(std::filesystem::exists(path + "x"));
	ASSERT_EQ(told.size(), 2u);
	EXPECT_GE(told[1].Find("저장할 자료가 없습니다"), 0) << (LPCTSTR)told[1];

	f.sheet.OnSaveCommand(CBMOutSheet::ID_OPEN_OUTPUT);
	EXPECT_TRUE(opened.empty());
	ASSERT_EQ(told.size(), 3u);
	EXPECT_GE(told[2].Find("출력 파일이 없습니다"), 0) << (LPCTSTR)told[2];
	EXPECT_GE(told[2].Find("empty.xlsx"), 0) << (LPCTSTR)told[2];

	// After a creation the table is saved, and the book on disk (".xlsx")
	// is what opens.
	f.MakeTables();
	f.sheet.OnSaveCommand(CBMOutSheet::ID_SAVE_CURRENT);
	ASSERT_TRUE(std::filesystem::exists(path + "x"));
	f.sheet.OnSaveCommand(CBMOutSheet::ID_OPEN_OUTPUT);
	ASSERT_EQ(opened.size(), 1u);
	EXPECT_EQ(opened[0], (path + "x").c_str());
	// An older book chosen by its own name (".xls" on disk) opens as it is.
	const std::string older = (dir.Path() / "older.xls").string();
	std::filesystem::copy_file(path + "x", older);
	f.sheet.m_strXLFile = older.c_str();
	f.sheet.OnSaveCommand(CBMOutSheet::ID_OPEN_OUTPUT);
	ASSERT_EQ(opened.size(), 2u);
	EXPECT_EQ(opened[1], older.c_str());
	EXPECT_EQ(told.size(), 3u);
	AfxSetFileDialogHandler(old);
	AfxSetShellOpenHandler(oldOpen);
	AfxSetMessageBoxHandler(oldBox);
}

// A tab opened just before "save the current table" is saved whole: the
// save waits for the page's own fill, so the book ends with the total row
// the grid shows.
TEST(BMOutSheet, SavingATabJustOpenedWaitsForItsFill)
{
	SheetFixture f;
	ASSERT_TRUE(f.sheet.Create(nullptr, kMainMask, 0, 0));
	f.MakeTables();
	velmo_test::ScratchDir dir("steel-sheet-fresh-tab");
	for (int i = 1; i < f.sheet.GetPageCount(); ++i)
	{
		ASSERT_FALSE(f.sheet.IsPageCreated(i)) << i;
		const std::string path = (dir.Path() / ("tab" + std::to_string(i) + ".xlsx")).string();
		auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(path.c_str()); });
		f.sheet.SetActivePage(i);
		f.sheet.OnSaveCommand(CBMOutSheet::ID_SAVE_CURRENT);
		AfxSetFileDialogHandler(old);
		auto* p = static_cast<CBMOutSangPage*>(f.sheet.GetPage(i));
		ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
		CGridCtrl* g = p->GetGrid();
		const long nLast = g->GetRowCount() - 1;
		ASSERT_GT(nLast, 1) << i;
		int nLabel = -1;
		for (int c = 0; c < g->GetColumnCount() && nLabel < 0; ++c)
			if (g->GetTextMatrix(nLast, c) == "총중량")
				nLabel = c;
		ASSERT_GE(nLabel, 0) << i;
		ASSERT_TRUE(std::filesystem::exists(path)) << i;
		CXLBook book;
		book.LoadXlsx(path);
		ASSERT_EQ(book.GetSheetCount(), 1) << i;
		EXPECT_EQ(book.GetDisplayText(0, static_cast<int>(nLast), nLabel), "총중량") << p->m_strCaption;
	}
}

namespace bmoutsheettest
{
// A creator whose run waits until the test lets it go (or it is stopped).
class CHeldBMCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	std::atomic<bool> m_bGo{false};

protected:
	CString Run() override
	{
		while (!m_bGo && !IsAbort())
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		return CBMCreator::Run();
	}
};
}  // namespace bmoutsheettest

// Closing the steel sheet during a creation only stops the run: 닫기 reads
// 취소 then, and neither it nor DestroyWindow takes the window away; the
// bar is idle again when the run has ended, and the next 닫기 closes.
TEST(BMOutSheet, CloseDuringARunStopsItAndKeepsTheSheet)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CHeldBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	{
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, kMainMask, 0, 0));
		sheet.OnMakeCommand(CBMOutSheet::ID_MAKE_AUTO);
		ASSERT_TRUE(sheet.IsRunning());
		CString s;
		sheet.m_btnClose.GetWindowText(s);
		EXPECT_EQ(s, "취소(&S)");
		EXPECT_TRUE(sheet.DestroyWindow());
		EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
		sheet.OnButtonClose();
		EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
		ASSERT_TRUE(SheetFixture::PumpUntil([&sheet] { return !sheet.IsRunning(); }));
		EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
		sheet.m_btnClose.GetWindowText(s);
		EXPECT_EQ(s, "닫기(&C)");
		EXPECT_TRUE(sheet.m_btnMake.IsWindowEnabled());
		sheet.OnButtonClose();
		EXPECT_EQ(sheet.GetSafeHwnd(), nullptr);
	}
	dm.SetBMStandard(nullptr);
}

namespace bmoutsheettest
{
// A creator whose lists the test writes by hand.
class CHandBMCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	void Fill(std::map<long, std::vector<CBMRecord>> lists) { SwapIn(std::move(lists)); }
};

CBMRecord Rec(long nGirder, long nSplice, const char* szEle, const char* szSub, const char* szMat, double dKg,
	long nKindName = BM_KIND_PLATE, const char* szKind = "주부재")
{
	CBMRecord r;
	r.m_nGirder = nGirder;
	r.m_nSplice = nSplice;
	r.m_nGroup = nGirder * 100 + nSplice;
	r.m_strEleName = szEle;
	r.m_strSubEleName = szSub;
	r.m_strMaterial = szMat;
	r.m_strBujeKindName = szKind;
	r.m_strSteelBujeKindName = "PL";
	r.m_nKindName = nKindName;
	r.m_dThick = 12.0;
	r.m_dWidth = 300.0;
	r.m_dLength = 1000.0;
	r.m_nQty = 1;
	r.m_dUWeight = 7850.0;
	r.m_dArea = 300000.0;
	r.m_dTWeight = dKg;
	return r;
}

// The texts of a grid's column from row 1 on.
std::vector<CString> Column(CGridCtrl* g, int c)
{
	std::vector<CString> v;
	for (int r = 1; r < g->GetRowCount(); ++r)
		v.push_back(g->GetTextMatrix(r, c));
	return v;
}
}  // namespace bmoutsheettest

// Lists written by hand: where each table kind opens a new group, which
// cells carry the subtotal and total labels, and what a row shows.
TEST(BMOutSheet, HandWrittenListsGroupAndLabelTheirRows)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	std::map<long, std::vector<CBMRecord>> lists;
	// Detail: a subtotal per segment of one girder, also where the next
	// girder's first segment has the same splice index; a record of an
	// unknown weight rule has no formula.
	lists[BM_LIST_DETAIL] = {Rec(0, 0, "일반", "상판", "SM490", 100.0), Rec(0, 1, "일반", "복부판", "SM490", 200.0, 13),
		Rec(1, 1, "일반", "하판", "SM490", 300.0)};
	lists[BM_LIST_DEDUCT] = {Rec(0, 0, "일반", "상판", "SM490", 10.0)};
	// Member: two groups of one name with another between them.
	lists[BM_LIST_MEMBER] = {Rec(0, 0, "", "상판", "SM490", 1.0), Rec(0, 0, "", "하판", "SM490", 2.0),
		Rec(0, 0, "", "상판", "SM490", 4.0)};
	lists[BM_LIST_MEMBER_TOTAL] = {Rec(0, 0, "", "상판", "SM490", 1.0), Rec(0, 0, "", "하판", "SM490", 2.0)};
	// Section type: "일반" by member name, the others by type.
	lists[BM_LIST_SECTION] = {Rec(0, 0, "일반", "상판", "SM490", 1.0), Rec(0, 0, "일반", "하판", "SM490", 2.0),
		Rec(0, 0, "가로보", "상판", "SM490", 4.0), Rec(0, 0, "가로보", "하판", "SM490", 8.0)};
	// Thickness: material and member kind shown where they change; a
	// rolled-section plate names its steel symbol and size.
	lists[BM_LIST_THICK] = {Rec(0, 0, "", "", "SM490", 1.0), Rec(0, 0, "", "", "SM490", 2.0),
		Rec(0, 0, "", "", "SM520", 4.0), Rec(0, 0, "", "", "SM520", 8.0, BM_KIND_ROLLEDPLATE, "부부재")};
	bm.Fill(std::move(lists));
	{
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, 0x1 | 0x10 | 0x800000 | 0x1000000 | 0x2000000 | 0x4000000, 0, 0));
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
		}
		using V = std::vector<CString>;
		const long nDec = CDataManage::GetGlobalOption()->GetPointValueOfGangJae();

		CGridCtrl* g = sheet.GetKindPage(0x1)->GetGrid();
		const V labels = Column(g, 10);
		ASSERT_EQ(labels.size(), 7u);
		EXPECT_EQ(labels[1], "SUB TOTAL");
		EXPECT_EQ(labels[3], "SUB TOTAL");
		EXPECT_EQ(labels[5], "SUB TOTAL");
		EXPECT_EQ(labels[6], "총중량");
		const BOOL bTonf = CDataManage::GetGlobalOption()->GetDesignUnitTonfMeter() != 0;
		auto w = [&](double dKg) { return CGangjeBase(nullptr).GetStringWeight(bTonf ? dKg / 1000.0 : dKg, nDec); };
		EXPECT_EQ(Column(g, 11)[3], w(200.0));
		EXPECT_EQ(Column(g, 11)[5], w(300.0));
		EXPECT_EQ(Column(g, 11)[6], w(600.0));
		CString sG1, sG2;
		sG1.Format("G%ld", dm.GetBridge()->GetNumberStartGirder() + 1);
		sG2.Format("G%ld", dm.GetBridge()->GetNumberStartGirder() + 2);
		EXPECT_EQ(Column(g, 0), (V{sG1, "", sG1, "", sG2, "", ""}));
		CString sFormula;
		sFormula.Format("=ROUND(G2*H2*I2*J2*K2/1000000000*V2%s,%ld)",
			CDataManage::GetGlobalOption()->GetDesignUnitTonfMeter() ? "/1000" : "", nDec);
		EXPECT_EQ(g->GetTextMatrix(1, 24), sFormula);
		EXPECT_EQ(g->GetTextMatrix(3, 24), "");
		EXPECT_EQ(g->GetTextMatrix(3, 36), "13");

		g = sheet.GetKindPage(0x4000000)->GetGrid();
		ASSERT_EQ(g->GetRowCount(), 4);
		EXPECT_EQ(g->GetTextMatrix(1, 12), "SM490");
		for (int c = 13; c < g->GetColumnCount(); ++c)
			EXPECT_EQ(g->GetTextMatrix(1, c), "") << c;

		g = sheet.GetKindPage(0x1000000)->GetGrid();
		EXPECT_EQ(Column(g, 5).size(), 7u);
		EXPECT_EQ(Column(g, 5)[1], "SUB TOTAL");
		EXPECT_EQ(Column(g, 5)[3], "SUB TOTAL");
		EXPECT_EQ(Column(g, 5)[5], "SUB TOTAL");
		EXPECT_EQ(Column(g, 5)[6], "총중량");
		// A subtotal row stands out in its label and value only.
		EXPECT_EQ(g->GetItemBkColour(2, 5), CBMOutSangPage::kTotalBk);
		EXPECT_EQ(g->GetItemBkColour(2, 6), CBMOutSangPage::kTotalBk);
		EXPECT_EQ(g->GetItemBkColour(2, 0), CBMOutSangPage::kRowEven);

		g = sheet.GetKindPage(0x2000000)->GetGrid();
		EXPECT_EQ(Column(g, 0), (V{"상판", "하판", "총중량"}));

		g = sheet.GetKindPage(0x800000)->GetGrid();
		EXPECT_EQ(Column(g, 6)[1], "SUB TOTAL");
		EXPECT_EQ(Column(g, 6)[3], "SUB TOTAL");
		EXPECT_EQ(Column(g, 6).size(), 8u);  // 4 records, 3 subtotals, the total
		EXPECT_EQ(Column(g, 6)[6], "SUB TOTAL");
		EXPECT_EQ(Column(g, 6)[7], "총중량");

		g = sheet.GetKindPage(0x10)->GetGrid();
		EXPECT_EQ(Column(g, 0), (V{"SM490", "", "SM520", "", ""}));
		EXPECT_EQ(Column(g, 6), (V{"주부재", "", "", "부부재", ""}));
		EXPECT_EQ(g->GetTextMatrix(4, 1), "PL-300X12");
		EXPECT_EQ(g->GetTextMatrix(5, 4), "총중량");
		EXPECT_TRUE(sheet.GetKindPage(0x10)->GetAreaText().IsEmpty());
		sheet.DestroyWindow();
	}
	dm.SetBMStandard(nullptr);
}

// A rolled section's unit weight: the detail table, whose saved weight
// formula multiplies it, shows its weight per metre under a title that says
// so, and the formula over 1000 gives the row's weight; the deduction
// table, which has no formula, shows the grade's density under its kgf/m³
// title.  Kgf and tonf books alike.
TEST(BMOutSheet, ARolledSectionShowsItsWeightPerMetreInTheDetailTable)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOldUnit = pOpt->GetDesignUnitTonfMeter();
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	// L-75x75x6, 8.727 cm² of SS400: 6.850695 kgf/m, 2 m of it.
	CBMRecord angle = Rec(0, 0, "일반", "L-75x75x6", "SS400", 13.70139, BM_KIND_ANGLE);
	angle.m_dUWeight = 872.7 * 7850.0;
	angle.m_dDensity = 7850.0;
	angle.m_dLength = 2000.0;
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = {angle};
	lists[BM_LIST_DEDUCT] = {angle};
	bm.Fill(std::move(lists));
	for (long nTonf : {0, 1})
	{
		SCOPED_TRACE(nTonf);
		pOpt->SetDesignUnitTonfMeter(nTonf);
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, 0x1 | 0x4000000, 0, 0));
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
		}
		CGridCtrl* g = sheet.GetKindPage(0x1)->GetGrid();
		const CString sTitle = g->GetTextMatrix(0, 10);
		EXPECT_NE(sTitle.Find("형강 kgf/m"), -1) << (LPCTSTR)sTitle;
		EXPECT_NE(sTitle.Find("(kgf/m³)"), -1) << (LPCTSTR)sTitle;
		EXPECT_EQ(g->GetTextMatrix(1, 10), "6.850695");
		const long nDec = pOpt->GetPointValueOfGangJae();
		CString sFormula;
		sFormula.Format("=ROUND(I2*J2*K2/1000%s,%ld)", nTonf ? "/1000" : "", nDec);
		EXPECT_EQ(g->GetTextMatrix(1, 24), sFormula);
		// What the formula makes of the row's own cells is the row's weight.
		const double dFormula = atof(g->GetTextMatrix(1, 8)) * atof(g->GetTextMatrix(1, 9)) *
								atof(g->GetTextMatrix(1, 10)) / 1000.0 / (nTonf ? 1000.0 : 1.0);
		EXPECT_NEAR(dFormula, atof(g->GetTextMatrix(1, 11)), 0.5 * std::pow(10.0, -nDec));

		g = sheet.GetKindPage(0x4000000)->GetGrid();
		EXPECT_EQ(g->GetTextMatrix(0, 10).Find("형강"), -1);
		EXPECT_DOUBLE_EQ(atof(g->GetTextMatrix(1, 10)), 7850.0);
		sheet.DestroyWindow();
	}
	pOpt->SetDesignUnitTonfMeter(nOldUnit);
	dm.SetBMStandard(nullptr);
}

// The thickness column names a rolled section's thickness as its size does:
// the CT 150x150x6.5x9 of a horizontal bracing lists 6.5 (rounded, 6 would
// be a web no catalogue has and the detail book read back would keep it),
// a plate its whole millimetres.  The thickness table groups and labels
// the same way.
TEST(BMOutSheet, TheThicknessColumnKeepsAHalfMillimetreOfARolledSection)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	CBMRecord tee = Rec(0, 0, "수평브레이싱", "현재", "SM400B", 60.6, BM_KIND_ANGLE, "부부재");
	tee.m_dThick = 6.5;
	tee.m_dWidth = 150.0;
	tee.m_dLength = 3303.0;
	tee.m_dUWeight = 2339.0 * 7850.0;
	tee.m_dDensity = 7850.0;
	CBMRecord plate = Rec(0, 0, "수평브레이싱", "이음판", "SM400B", 14.9);
	CBMRecord rolledPlate = Rec(0, 0, "가로보", "하판", "SM400B", 10.0, BM_KIND_ROLLEDPLATE);
	rolledPlate.m_dThick = 7.5;
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = {tee, plate};
	lists[BM_LIST_THICK] = {tee, plate, rolledPlate};
	bm.Fill(std::move(lists));
	CBMOutSheet sheet;
	sheet.m_pDataManage = &dm;
	ASSERT_TRUE(sheet.Create(nullptr, 0x1 | 0x10, 0, 0));
	for (int i = 0; i < sheet.GetPageCount(); ++i)
	{
		sheet.SetActivePage(i);
		auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
		ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
	}
	CGridCtrl* g = sheet.GetKindPage(0x1)->GetGrid();
	EXPECT_EQ(g->GetTextMatrix(1, 6), "6.5");
	EXPECT_EQ(g->GetTextMatrix(2, 6), "12");
	g = sheet.GetKindPage(0x10)->GetGrid();
	const std::vector<CString> thick = Column(g, 1);
	EXPECT_NE(std::find(thick.begin(), thick.end(), CString("6.5")), thick.end());
	EXPECT_NE(std::find(thick.begin(), thick.end(), CString("12")), thick.end());
	EXPECT_NE(std::find(thick.begin(), thick.end(), CString("PL-300X7.5")), thick.end());
	EXPECT_EQ(std::find(thick.begin(), thick.end(), CString("6")), thick.end());
	sheet.DestroyWindow();
	dm.SetBMStandard(nullptr);
}

// A bolt set and a shear stud are counted by the piece: their unit weight
// is one piece's in grams (count x unit weight / 1000 = the row's kgf), not
// a density.  Every unit-weight title over a table that lists them names
// that unit beside the plates' kgf/m³, and the rows read so.
TEST(BMOutSheet, UnitWeightTitlesNameThePieceWeightOfBoltsAndStuds)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOldUnit = pOpt->GetDesignUnitTonfMeter();
	pOpt->SetDesignUnitTonfMeter(0);
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	CBMRecord plate = Rec(0, 0, "일반", "상판", "SM490", 28.26);
	CBMRecord bolt = Rec(0, 0, "수직브레이싱", "볼트&&너트", "F10T", 18.0, BM_KIND_BOLT, "볼트");
	bolt.m_dThick = 22.0, bolt.m_dWidth = 0.0, bolt.m_dLength = 85.0, bolt.m_nQty = 40, bolt.m_dUWeight = 450.0;
	CBMRecord stud = Rec(0, 0, "기타부재", "전단연결재", "SD30", 51.7, BM_KIND_STUD, "봉강");
	stud.m_dThick = 22.0, stud.m_dWidth = 22.0, stud.m_dLength = 150.0, stud.m_nQty = 100, stud.m_dUWeight = 517.0;
	const long nKinds[] = {0x1, 0x10, 0x200, 0x800000, 0x1000000};
	std::map<long, std::vector<CBMRecord>> lists;
	for (long k : nKinds)
		lists[k] = {plate, bolt, stud};
	bm.Fill(std::move(lists));
	{
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, 0x1 | 0x10 | 0x200 | 0x800000 | 0x1000000, 0, 0));
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
		}
		for (long k : nKinds)
		{
			SCOPED_TRACE(k);
			CGridCtrl* g = sheet.GetKindPage(k)->GetGrid();
			int nUnit = -1, nTotal = -1, nQty = -1;
			for (int c = 0; c < g->GetColumnCount(); ++c)
			{
				const CString t = g->GetTextMatrix(0, c);
				if (t.Find("단위중량") >= 0)
					nUnit = c;
				else if (t.Find("총중량") >= 0)
					nTotal = c;
				else if (t.Find("수량") >= 0)
					nQty = c;
			}
			ASSERT_GE(nUnit, 0);
			ASSERT_GE(nTotal, 0);
			ASSERT_GE(nQty, 0);
			const CString sTitle = g->GetTextMatrix(0, nUnit);
			EXPECT_NE(sTitle.Find("(kgf/m³)"), -1) << (LPCTSTR)sTitle;
			EXPECT_NE(sTitle.Find("볼트·스터드 g/개"), -1) << (LPCTSTR)sTitle;
			auto number = [g](int r, int c) {
				CString s = g->GetTextMatrix(r, c);
				s.Remove(',');
				return atof(s);
			};
			long nPieceRows = 0;
			for (int r = 1; r < g->GetRowCount(); ++r)
			{
				const double dQty = number(r, nQty);
				if (dQty < 40.0)
					continue;  // the plate, subtotals and the total
				++nPieceRows;
				EXPECT_NEAR(dQty * number(r, nUnit) / 1000.0, number(r, nTotal), 1e-6) << r;
			}
			EXPECT_EQ(nPieceRows, 2);
		}
		sheet.DestroyWindow();
	}
	dm.SetBMStandard(nullptr);
	pOpt->SetDesignUnitTonfMeter(nOldUnit);
}

// A creation that leaves a table without records (the model changed since
// the last one) clears the rows, the summary texts and the sheet's labels:
// no weight of the earlier model stays on show as the present one.
TEST(BMOutSheet, AnEmptyListClearsTheRowsAndTheSummaryOfAnEarlierCreation)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = {Rec(0, 0, "일반", "상판", "SM490", 100.0), Rec(1, 0, "일반", "하판", "SM490", 300.0)};
	lists[BM_LIST_GIRDER_TOTAL] = {Rec(0, 0, "", "", "SM490", 100.0), Rec(1, 0, "", "", "SM490", 300.0)};
	bm.Fill(lists);
	{
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, 0x1 | 0x10000000, 0, 0));
		std::vector<CBMOutSangPage*> pages;
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
			pages.push_back(p);
		}
		for (CBMOutSangPage* p : pages)
		{
			ASSERT_GT(p->GetGrid()->GetRowCount(), 1) << p->GetKind();
			ASSERT_FALSE(p->GetWeightText().IsEmpty()) << p->GetKind();
		}
		CString sLabel;
		sheet.m_stcWeight.GetWindowText(sLabel);
		ASSERT_FALSE(sLabel.IsEmpty());

		bm.Fill({});
		for (CBMOutSangPage* p : pages)
		{
			p->FillQuietly([p] { p->DrawGrid(); });
			EXPECT_EQ(p->GetGrid()->GetRowCount(), 1) << p->GetKind();
			EXPECT_TRUE(p->GetRecordText().IsEmpty()) << p->GetKind();
			EXPECT_TRUE(p->GetWeightText().IsEmpty()) << p->GetKind();
			EXPECT_TRUE(p->GetAreaText().IsEmpty()) << p->GetKind();
		}
		static_cast<CBMOutSangPage*>(sheet.GetActivePage())->OnSetActive();
		sheet.m_stcRecord.GetWindowText(sLabel);
		EXPECT_TRUE(sLabel.IsEmpty()) << (LPCTSTR)sLabel;
		sheet.m_stcWeight.GetWindowText(sLabel);
		EXPECT_TRUE(sLabel.IsEmpty()) << (LPCTSTR)sLabel;
		sheet.DestroyWindow();
	}
	dm.SetBMStandard(nullptr);
}

// The vehicle-load, girder and member-class tables on lists written by
// hand: a truck carries one girder segment, so the vehicle-load subtotals
// follow girder and splice together, as the vehicle-load totals list them.
TEST(BMOutSheet, VehicleLoadGirderAndClassTablesGroupTheirRows)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	auto car = [](long nGirder, long nSplice, const char* szSub, double dKg) {
		CBMRecord r = Rec(nGirder, nSplice, "일반", szSub, "SM490", dKg);
		r.m_nFirstClass = BM_CLASS_GIRDER;
		return r;
	};
	CBMRecord cross = Rec(0, 0, "가로보", "상판", "SM400", 8.0);
	cross.m_nFirstClass = BM_CLASS_CROSS;
	std::map<long, std::vector<CBMRecord>> lists;
	// Three pieces of G1 S1, one of G2 S1 (a girder without splices has one
	// segment numbered alike on every girder), then a cross-beam plate.
	lists[BM_LIST_CAR] = {car(0, 0, "상판", 1.0), car(0, 0, "복부판", 2.0), car(0, 0, "하판", 4.0),
		car(1, 0, "상판", 16.0), cross};
	lists[BM_LIST_CAR_TOTAL] = {car(0, 0, "", 7.0), car(1, 0, "", 16.0), cross};
	lists[BM_LIST_GIRDER_TOTAL] = {Rec(0, 0, "", "", "SM490", 15.0), Rec(1, 0, "", "", "SM490", 16.0)};
	std::vector<CBMRecord> kinds = {Rec(0, 0, "", "상판", "SM490", 1.0), Rec(0, 0, "", "하판", "SM490", 2.0),
		Rec(0, 0, "", "가로보", "SM400", 4.0), Rec(0, 0, "", "볼트", "F10T", 8.0)};
	kinds[0].m_nSizeClass = kinds[1].m_nSizeClass = 1;
	kinds[2].m_nSizeClass = 2;
	lists[BM_LIST_SIZECLASS_TOTAL] = kinds;
	bm.Fill(lists);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOldUnit = pOpt->GetDesignUnitTonfMeter();
	pOpt->SetDesignUnitTonfMeter(0);
	const long nDec = pOpt->GetPointValueOfGangJae();
	const long nFirst = dm.GetBridge()->GetNumberStartGirder(), nFirstSp = dm.GetBridge()->GetNumberStartSplice();
	auto kg = [nDec](double d) { return CGangjeBase(nullptr).GetStringWeight(d, nDec); };
	using V = std::vector<CString>;
	for (long nMark : {0L, 1L})
	{
		SCOPED_TRACE(nMark);
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, 0x200 | 0x400 | 0x10000000 | 0x20000000, nMark, 0));
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
		}
		CGridCtrl* g = sheet.GetKindPage(0x200)->GetGrid();
		const CString sUnit = Column(g, 9)[0];
		EXPECT_EQ(Column(g, 9),
			(V{sUnit, sUnit, sUnit, "SUB TOTAL", sUnit, "SUB TOTAL", sUnit, "SUB TOTAL", "총중량"}));
		EXPECT_EQ(Column(g, 10)[3], kg(7.0));
		EXPECT_EQ(Column(g, 10)[5], kg(16.0));
		EXPECT_EQ(Column(g, 10)[7], kg(8.0));
		EXPECT_EQ(Column(g, 10)[8], kg(31.0));
		EXPECT_EQ(Column(g, 3)[4], "상판");

		g = sheet.GetKindPage(0x400)->GetGrid();
		CString sG2, sS1;
		sG2.Format("G%ld", nFirst + 2);
		sS1.Format("S%ld", nFirstSp + 1);
		ASSERT_EQ(g->GetRowCount(), 5);
		EXPECT_EQ(g->GetTextMatrix(2, 0), sG2);
		EXPECT_EQ(g->GetTextMatrix(2, 1), sS1);
		const long nLabel = nMark ? 2 : 1;
		EXPECT_EQ(g->GetTextMatrix(3, nLabel), "가로보");
		EXPECT_EQ(g->GetTextMatrix(4, nLabel), "총중량");
		// Without marks the label fills the mark column too.
		EXPECT_EQ(g->GetTextMatrix(4, 2), "총중량");
		EXPECT_EQ(g->GetTextMatrix(4, 1), nMark ? "" : "총중량");
		EXPECT_EQ(g->GetTextMatrix(4, 3), kg(31.0));
		EXPECT_TRUE(sheet.GetKindPage(0x400)->GetAreaText().IsEmpty());

		g = sheet.GetKindPage(0x20000000)->GetGrid();
		EXPECT_EQ(Column(g, 0), (V{"대형부재", "대형부재", "", "소형부재", "", "기타부재", "", ""}));
		EXPECT_EQ(Column(g, 1), (V{"상판", "하판", "SUB TOTAL", "가로보", "SUB TOTAL", "볼트", "SUB TOTAL", "총중량"}));
		EXPECT_EQ(Column(g, 2)[2], kg(3.0));
		EXPECT_EQ(Column(g, 2)[7], kg(15.0));

		// An empty list leaves the girder and vehicle-load totals their titles.
		g = sheet.GetKindPage(0x10000000)->GetGrid();
		EXPECT_EQ(g->GetRowCount(), 4);
		CString sG1;
		sG1.Format("G%ld", nFirst + 1);
		EXPECT_EQ(g->GetTextMatrix(1, 0), sG1);
		EXPECT_EQ(g->GetTextMatrix(3, 0), "총중량");
		bm.Fill({});
		for (long nKind : {0x400L, 0x10000000L})
		{
			sheet.GetKindPage(nKind)->DrawGrid();
			EXPECT_EQ(sheet.GetKindPage(nKind)->GetGrid()->GetRowCount(), 1) << nKind;
		}
		bm.Fill(lists);
		sheet.DestroyWindow();
	}
	pOpt->SetDesignUnitTonfMeter(nOldUnit);
	dm.SetBMStandard(nullptr);
}

// The weight per deck area is kilograms per square metre whatever the
// design unit: the deck is the centre-line girder's length times the mean
// slab width at the supports.
TEST(BMOutSheet, WeightPerDeckAreaIsKilogramsPerSquareMetreInEitherUnit)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CHandBMCreator bm(&dm);
	dm.SetBMStandard(&bm);
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = {Rec(0, 0, "일반", "상판", "SM490", 40000.0), Rec(1, 0, "일반", "하판", "SM490", 60000.0)};
	bm.Fill(lists);
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	double dWidth = 0.0;
	for (long i = 0; i <= pBridge->m_nQtyJigan; ++i)
		dWidth += pBridge->GetWidthAct(pCen->GetStationOnJijum(i));
	dWidth /= static_cast<double>(pBridge->m_nQtyJigan + 1);
	const double dArea = (pCen->GetStationEnd() - pCen->GetStationStt()) * dWidth / 1e6;
	ASSERT_GT(dArea, 100.0);
	CString sWant;
	sWant.Format("면적당중량 : %.1f kgf/㎡", 100000.0 / dArea);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOldUnit = pOpt->GetDesignUnitTonfMeter();
	{
		CBMOutSheet sheet;
		sheet.m_pDataManage = &dm;
		ASSERT_TRUE(sheet.Create(nullptr, 0x1, 0, 0));
		auto* p = sheet.GetKindPage(0x1);
		ASSERT_TRUE(SheetFixture::PumpUntil([p] { return !p->IsRunning(); }));
		for (long nUnit : {0L, 1L})
		{
			pOpt->SetDesignUnitTonfMeter(nUnit);
			p->FillQuietly([p] { p->DrawGrid(); });
			EXPECT_EQ(p->GetAreaText(), sWant) << nUnit;
			EXPECT_EQ(p->GetWeightText(), "총중량 : 100.000 tonf") << nUnit;
		}
		sheet.DestroyWindow();
	}
	pOpt->SetDesignUnitTonfMeter(nOldUnit);
	dm.SetBMStandard(nullptr);
}
