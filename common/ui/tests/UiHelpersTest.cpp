#include "common/ui/ErrorBox.h"
#include "common/ui/FontRecord.h"
#include "common/ui/PlaceWindow.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

TEST(PlaceWindowTest, NinePositions)
{
	const WindowRect window{ 0, 0, 100, 50 };
	const WindowRect ref{ 100, 100, 500, 400 };
	const WindowRect screen{ 0, 0, 1920, 1080 };
	struct Case
	{
		UINT nPosition;
		WindowPoint expected;
	};
	const Case cases[] = {
		{ 0, { 100, 100 } }, { 1, { 250, 100 } }, { 2, { 400, 100 } }, { 3, { 100, 225 } }, { 4, { 250, 225 } },
		{ 5, { 400, 225 } }, { 6, { 100, 350 } }, { 7, { 250, 350 } }, { 8, { 400, 350 } }, { 99, { 250, 225 } },
	};
	for (const Case& c : cases)
		EXPECT_EQ(PlaceWindow(window, c.nPosition, &ref, 0, screen), c.expected) << c.nPosition;

	// Over the screen: without a reference window, or in mode 1.
	EXPECT_EQ(PlaceWindow(window, 8, nullptr, 0, screen), (WindowPoint{ 1820, 1030 }));
	EXPECT_EQ(PlaceWindow(window, 0, &ref, 1, screen), (WindowPoint{ 0, 0 }));
	// A window larger than the screen, centred, is kept at the corner.
	const WindowRect big{ 0, 0, 3000, 2000 };
	EXPECT_EQ(PlaceWindow(big, 4, nullptr, 0, screen), (WindowPoint{ 0, 0 }));
	// The halving truncates toward zero: (400 - 101) / 2 = 149.
	const WindowRect odd{ 0, 0, 101, 50 };
	EXPECT_EQ(PlaceWindow(odd, 1, &ref, 0, screen).x, 249);
}

TEST(FontRecordTest, Fields)
{
	const CFontRecord f = CreateFontByName("굴림", 15);
	EXPECT_EQ(f.lfHeight, 15);
	EXPECT_EQ(f.lfWidth, 7);
	EXPECT_EQ(f.lfWeight, 100);
	EXPECT_EQ(f.lfEscapement, 0);
	EXPECT_EQ(f.lfItalic, 0);
	EXPECT_EQ(f.lfCharSet, CFontRecord::kDefaultCharset);
	EXPECT_EQ(f.lfOutPrecision, CFontRecord::kOutDevicePrecis);
	EXPECT_EQ(f.lfClipPrecision, CFontRecord::kClipLhAngles);
	EXPECT_STREQ(f.lfFaceName, "굴림");
	EXPECT_EQ(CreateFontByName("x", -15).lfWidth, -7);

	// 11 Hangul syllables are 33 bytes: cut to 10 whole syllables.
	const CFontRecord longName = CreateFontHandle("가나다라마바사아자차카", 10, 5, 400);
	EXPECT_STREQ(longName.lfFaceName, "가나다라마바사아자차");
}

// The log is named after the application: each test names it inside a
// folder of its own, so tests run side by side never share one log.
class ErrorBoxTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_sOldApp = AfxGetAppName();
		AfxSetAppName(m_dir.File("velmo_common_log_test").c_str());
		AfxClearRecordedMessages();
	}
	void TearDown() override
	{
		SetExceptionLogging(FALSE);
		AfxSetAppName(m_sOldApp);
	}
	std::string LogPath() const { return m_dir.File("velmo_common_log_test.log"); }
	std::string ReadLog() const
	{
		std::ifstream in(LogPath(), std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		return ss.str();
	}
	velmo_test::ScratchDir m_dir{"velmo-error-box"};
	CString m_sOldApp;
};

TEST_F(ErrorBoxTest, BoxShowsSourcePositionAndText)
{
	CArchiveException e(CArchiveException::endOfFile, "bridge.vel");
	const CString sError = e.GetErrorMessage();
	ShowMfcErrorMessage(&e, "Bridge.cpp", 120);
	const std::vector<AfxRecordedMessage> boxes = AfxGetRecordedMessages();
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_STREQ(boxes[0].text, "Modul: Bridge.cpp / Line: 120\nMsg:" + sError);
	EXPECT_STREQ(boxes[0].caption, "MFC-Error");
	EXPECT_EQ(boxes[0].nType & MB_ICONMASK, MB_ICONERROR);
	EXPECT_STREQ(GetLastErrorBoxText(), boxes[0].text);
}

TEST_F(ErrorBoxTest, LogOnlyWhileSwitchedOn)
{
	CArchiveException e(CArchiveException::badData);
	EXPECT_FALSE(IsExceptionLogging());
	EXPECT_TRUE(LogExceptionMessage(&e));
	EXPECT_FALSE(std::ifstream(LogPath()).good());

	SetExceptionLogging(TRUE);
	EXPECT_TRUE(WriteLogLine("first"));
	EXPECT_TRUE(LogExceptionMessage(&e));
	const std::string log = ReadLog();
	const size_t nFirst = log.find(" - first\r\n");
	const size_t nSecond = log.find(" - ERROR: " + std::string(e.GetErrorMessage().GetString()) + "\r\n");
	ASSERT_NE(nFirst, std::string::npos);
	ASSERT_NE(nSecond, std::string::npos);
	EXPECT_LT(nFirst, nSecond);
	// "dd.mm.yyyy HH:MM:SS" in front of each line.
	EXPECT_EQ(log[2], '.');
	EXPECT_EQ(log[5], '.');
	EXPECT_EQ(log[13], ':');
}

TEST_F(ErrorBoxTest, UnwritableLogGivesFalse)
{
	AfxSetAppName("no_such_directory_for_velmo/app");
	SetExceptionLogging(TRUE);
	EXPECT_FALSE(WriteLogLine("lost"));
}
