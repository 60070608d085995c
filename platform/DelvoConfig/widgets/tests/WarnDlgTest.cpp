// The warning window: recorded like a message box without a handler, a
// modal window with both texts when the program answers boxes itself.
#include <DelvoConfig/WarnDlg.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Wnd.h>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
QApplication* WarnApp()
{
	static int argc = 1;
	static char name[] = "DelvoConfigWidgets_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}
}

TEST(WarnDlg, WithoutHandlerTheWarningIsRecorded)
{
	WarnApp();
	AfxSetMessageBoxHandler(nullptr);
	AfxClearRecordedMessages();
	CWarnDlg dlg("입력 부적절 오류 경고 !", "상부 플랜지\r\nSta. 1.000");
	EXPECT_EQ(dlg.DoModal(), IDOK);
	const auto v = AfxGetRecordedMessages();
	ASSERT_EQ(v.size(), 1u);
	EXPECT_STREQ((LPCTSTR)v[0].caption, "입력 부적절 오류 경고 !");
	EXPECT_STREQ((LPCTSTR)v[0].text, "상부 플랜지\r\nSta. 1.000");
	AfxClearRecordedMessages();
}

TEST(WarnDlg, WithHandlerTheWindowShowsBothTextsAndOkCloses)
{
	WarnApp();
	AfxClearRecordedMessages();
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	CWarnDlg dlg("입력 부적절 오류 경고 !", "report");
	CString sTitle, sText;
	QTimer::singleShot(0, [&] {
		dlg.GetDlgItemText(CWarnDlg::IDC_WARN_TITLE, sTitle);
		dlg.GetDlgItemText(CWarnDlg::IDC_WARN_TEXT, sText);
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	EXPECT_EQ(dlg.DoModal(), IDOK);
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_STREQ((LPCTSTR)sTitle, "입력 부적절 오류 경고 !");
	EXPECT_STREQ((LPCTSTR)sText, "report");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}
