/*
 * Swaps the process-wide handlers behind file dialogs and message boxes for lambdas, so the tests
 * can answer them with no window on screen. DoModal passes the handler a request built from the
 * constructor arguments and m_ofn, and the path that comes back decides between IDOK and IDCANCEL.
 * The message box handler runs on the GUI thread even when a worker asks, so that test must keep
 * processing events until the worker has its answer.
 */
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/WidgetMessageBox.h>
#include <mfcwnd/Wnd.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QThread>

#include <atomic>
#include <thread>

TEST(FileDialog, RequestCarriesFilterExtensionFlagsTitleAndFolder)
{
	CFileDialogRequest seen;
	auto previous = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		seen = req;
		return CString("/tmp/out/강재집계표.xls");
	});
	CFileDialog dlg(FALSE, "*.xls|*.*", "/work/강재집계표", 6, "Microsoft Excel 97 files (*.xls)|*.xls||");
	dlg.m_ofn.lpstrTitle = "엑셀 파일 저장";
	EXPECT_EQ(dlg.DoModal(), IDOK);
	EXPECT_FALSE(seen.bOpen);
	EXPECT_EQ(seen.strDefExt, "xls");
	EXPECT_EQ(seen.dwFlags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
	EXPECT_EQ(seen.strTitle, "엑셀 파일 저장");
	// The one path given to the constructor arrives split at its last slash: folder /work, initial
	// name 강재집계표.
	EXPECT_EQ(seen.strInitialDir, "/work");
	EXPECT_EQ(seen.strInitialName, "강재집계표");
	EXPECT_EQ(seen.strFilter, "Microsoft Excel 97 files (*.xls)|*.xls||");
	EXPECT_EQ(dlg.GetPathName(), "/tmp/out/강재집계표.xls");
	EXPECT_EQ(dlg.GetFileName(), "강재집계표.xls");
	EXPECT_EQ(dlg.GetFileExt(), "xls");
	EXPECT_EQ(dlg.GetFileTitle(), "강재집계표");

	// An empty path from the handler counts as a cancel.
	AfxSetFileDialogHandler([](const CFileDialogRequest&) { return CString(); });
	CFileDialog cancelled(TRUE);
	EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
	EXPECT_TRUE(cancelled.GetPathName().IsEmpty());
	AfxSetFileDialogHandler(previous);

	struct
	{
		const char* in;
		const char* out;
	} cases[] = {{"*.xls|*.*", "xls"}, {"xls", "xls"}, {".brp", "brp"}, {"*.*", ""}, {"", ""}};
	for (const auto& c : cases)
		EXPECT_EQ(AfxDefaultExtension(c.in), c.out) << c.in;
}

// A worker's message box is answered on the GUI thread while the worker waits.
TEST(MessageBoxThread, WorkerBoxIsAnsweredOnTheGuiThread)
{
	App();
	std::atomic<bool> onGui{false};
	CString seenText;
	AfxSetGuiThreadMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		onGui = AfxIsGuiThread();
		seenText = text;
		return IDNO;
	});
	std::atomic<int> answer{0};
	std::atomic<bool> done{false};
	std::thread worker([&] {
		answer = AfxMessageBox("계속하시겠습니까?", MB_YESNO);
		done = true;
	});
	// The worker is blocked until this thread processes events, so a join before the loop would
	// wait forever.
	while (!done)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
	worker.join();
	EXPECT_TRUE(onGui);
	EXPECT_EQ(answer, IDNO);
	EXPECT_EQ(seenText, "계속하시겠습니까?");
	// On the GUI thread the handler runs at once.
	EXPECT_EQ(AfxMessageBox("확인", MB_YESNO), IDNO);
	// The handler refers to locals of this test, so it must not stay installed after the return.
	AfxSetGuiThreadMessageBoxHandler(AfxMessageBoxHandler());
}
