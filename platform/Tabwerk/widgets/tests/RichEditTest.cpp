#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLRangeView.h>
#include <Tabwerk/XvRichEdit.h>

#include <gtest/gtest.h>

#include "TestApp.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>

#include <string>
#include <thread>

TEST(RichEditTest, RunsKeepTheirColoursWithoutAWindow)
{
	CXvRichEdit edit;
	edit.AddText("설계 결과\n", 0, 0);
	edit.AddMsg("NG: 응력 초과\n", 255, 0, 1);
	edit.AddMsg("OK\n", 0xFF0000, 0, 1);
	ASSERT_EQ(edit.GetRunCount(), 3);
	EXPECT_EQ(edit.GetRuns()[1].crColor, RGB(255, 0, 0));
	EXPECT_EQ(edit.GetRuns()[2].crColor, RGB(0, 0, 255));
	EXPECT_EQ(edit.GetText(), CString("설계 결과\nNG: 응력 초과\nOK\n"));
	edit.SetSel(0, -1);
	edit.ReplaceSel("");
	EXPECT_EQ(edit.GetRunCount(), 0);
	EXPECT_EQ(edit.AutoURLDetect(TRUE), 0);
	EXPECT_TRUE(AfxInitRichEdit());
}

TEST(RichEditTest, AWindowShowsTheRunsAlsoWhenAWorkerWrites)
{
	App();
	auto* view = new QTextEdit;
	CPimberRichEdit edit;
	edit.SubclassWindow(view);
	edit.SetReadOnly(TRUE);
	std::thread worker([&edit]() { edit.AddMsg("작업 중\n", 255, 0, 1); });
	worker.join();
	QCoreApplication::processEvents();
	EXPECT_TRUE(view->toPlainText().contains("작업 중"));
	EXPECT_TRUE(view->isReadOnly());
	edit.UnsubclassWindow();
	delete view;
}

TEST(ResultWindowTest, ShowsACodePage949ListingAligned)
{
	App();
	const std::string utf8 = "┌────┬──────┐\r\n│ 구분 │ 값     │\r\n│ abcd │ 12.5   │\r\n└────┴──────┘\r\n";
	std::string cp949;
	ASSERT_TRUE(AfxUtf8ToCp949(utf8.data(), utf8.size(), cp949));
	const velmo_test::ScratchDir scratch("tabwerk-result");
	const QString path = QString::fromStdString(scratch.File("Result.Out"));
	{
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(cp949.data(), static_cast<qint64>(cp949.size()));
	}
	CResultTextWnd* wnd = CResultTextWnd::Open(path.toUtf8().constData());
	ASSERT_NE(wnd, nullptr);
	EXPECT_EQ(CResultTextWnd::GetMyselfWindow(), wnd);
	EXPECT_TRUE(wnd->GetText().Find("│ 구분 │") >= 0);
	EXPECT_EQ(wnd->GetText().Find("\r"), -1);
	auto* view = qobject_cast<QPlainTextEdit*>(wnd->GetSafeHwnd());
	ASSERT_NE(view, nullptr);
	const QFontMetrics fm(view->font());
	// Hangul two Latin columns wide: the two middle lines are equally long.
	EXPECT_EQ(fm.horizontalAdvance("가"), 2 * fm.horizontalAdvance("a"));
	EXPECT_EQ(fm.horizontalAdvance(QString::fromUtf8("│ 구분 │")), fm.horizontalAdvance(QString::fromUtf8("│ abcd │")));
	EXPECT_EQ(CResultTextWnd::Open("/no/such/Result.Out"), nullptr);
	CResultTextWnd::CloseAll();
}

TEST(ResultWindowTest, SeveralFilesAreListedAtTheTopWithTheFirstShown)
{
	App();
	const velmo_test::ScratchDir scratch("tabwerk-files");
	CStringArray paths;
	for (const char* name : {"a01.s2k", "a02.s2k", "a03.s2k"})
	{
		QFile f(QString::fromStdString(scratch.File(name)));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(QByteArray("file ") + name);
		paths.Add(scratch.File(name).c_str());
	}
	CResultTextWnd::CloseAll();
	CResultTextWnd* wnd = CResultTextWnd::Open(paths);
	ASSERT_NE(wnd, nullptr);
	ASSERT_EQ(wnd->GetFileList().GetSize(), 3);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(wnd->GetFileList()[i], paths[i]);
	EXPECT_EQ(wnd->GetPath(), paths[0]);
	EXPECT_EQ(wnd->GetText(), CString("file a01.s2k"));
	EXPECT_TRUE(wnd->ShowFile(2));
	EXPECT_EQ(wnd->GetText(), CString("file a03.s2k"));
	EXPECT_FALSE(wnd->ShowFile(3));

	// One more file joins the list; a hidden window starts a new list.
	const std::string extra = scratch.File("Result.Out");
	{
		QFile f(QString::fromStdString(extra));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("listing");
	}
	EXPECT_EQ(CResultTextWnd::Open(extra.c_str()), wnd);
	EXPECT_EQ(wnd->GetFileList().GetSize(), 4);
	EXPECT_EQ(wnd->GetText(), CString("listing"));
	wnd->ShowWindow(SW_HIDE);
	CResultTextWnd::Open(extra.c_str());
	EXPECT_EQ(wnd->GetFileList().GetSize(), 1);
	CResultTextWnd::CloseAll();
}

// A range of a book becomes one picture run: its place and size in the book,
// the cells as shown, and in a window a table with the merged cells spanning.
TEST(RichEditTest, ARangeOfABookIsOnePictureRun)
{
	App();
	CXLControl xl;
	ASSERT_TRUE(xl.NewXL());
	xl.SetXL(0, 0, "제목", 0);
	xl.SetMergeCell(0, 0, 0, 2);
	for (int r = 1; r < 6; ++r)
		for (int c = 0; c < 3; ++c)
			xl.SetXL(r, c, std::to_string(10 * r + c).c_str(), 0);
	auto* view = new QTextEdit;
	CXvRichEdit edit;
	edit.SubclassWindow(view);
	EXPECT_FALSE(edit.InsetExcelObjectFromClipBoard(nullptr, 1, 1, 3, 3, FALSE));
	ASSERT_TRUE(edit.InsetExcelObjectFromClipBoard(&xl, 2, 1, 4, 3, FALSE));
	ASSERT_TRUE(edit.InsetExcelObjectFromFile(&xl, 0));
	const std::vector<CRichRun> runs = edit.GetRuns();
	ASSERT_EQ(runs.size(), 2u);
	EXPECT_EQ(runs[0].nKind, CRichRun::kPicture);
	EXPECT_EQ(runs[0].nRow, 2);
	EXPECT_EQ(runs[0].nCol, 1);
	EXPECT_EQ(runs[0].nRows, 3);
	EXPECT_EQ(runs[0].nCols, 3);
	EXPECT_EQ(runs[0].pView->At(0, 2).m_strText, "12");
	EXPECT_EQ(runs[1].nRow, 1);
	EXPECT_EQ(runs[1].nRows, 6);
	EXPECT_EQ(runs[1].pView->At(0, 0).m_strText, "제목");
	EXPECT_TRUE(edit.GetText().IsEmpty());
	// The window: two tables; the whole sheet's first row is one merged cell.
	QCoreApplication::processEvents();
	std::vector<QTextTable*> tables;
	for (QTextFrame* f : view->document()->rootFrame()->childFrames())
		if (auto* t = qobject_cast<QTextTable*>(f))
			tables.push_back(t);
	ASSERT_EQ(tables.size(), 2u);
	EXPECT_EQ(tables[0]->rows(), 3);
	EXPECT_EQ(tables[1]->rows(), 6);
	EXPECT_EQ(tables[1]->cellAt(0, 0).columnSpan(), 3);
	EXPECT_TRUE(view->toPlainText().contains("42"));
	edit.UnsubclassWindow();
	delete view;
}
