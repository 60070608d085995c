#include <XvControlBar/AVIFile.h>
#include <XvControlBar/PaneInfo.h>
#include <XvControlBar/StringRich.h>

#include <gtest/gtest.h>

namespace
{

TEST(PaneInfo, CountersWorkOnTheChosenText)
{
	CPaneInfo pane;
	pane.m_normal.sText = "9";
	pane.m_alt.sText = "작업";
	EXPECT_EQ(pane.Increment(FALSE), 10);
	EXPECT_EQ(pane.GetText(FALSE), CString("10"));
	EXPECT_EQ(pane.Increment(TRUE), 1);
	EXPECT_EQ(pane.GetText(TRUE), CString("1"));
	EXPECT_EQ(pane.Decrement(FALSE), 9);
	EXPECT_EQ(pane.GetNumber(FALSE), 9);
	pane.m_normal.sText = "0";
	EXPECT_EQ(pane.Decrement(FALSE), -1);
	EXPECT_EQ(pane.GetText(FALSE), CString("-1"));
}

TEST(PaneInfo, SetsStyleAndFont)
{
	CPaneInfo pane;
	pane.m_normal.crFg = 0x0000FF;
	pane.m_alt.crFg = 0x00FF00;
	pane.m_alt.sBitmap = "busy";
	EXPECT_EQ(pane.GetFgColor(FALSE), 0x0000FFu);
	EXPECT_EQ(pane.GetFgColor(TRUE), 0x00FF00u);
	EXPECT_EQ(pane.GetBitmap(TRUE), CString("busy"));
	EXPECT_TRUE(pane.GetBitmap(FALSE).IsEmpty());

	EXPECT_FALSE(pane.IsHScroll());
	pane.m_dwStyle = CPaneInfo::kStyleVScroll;
	EXPECT_FALSE(pane.IsHScroll());
	EXPECT_TRUE(pane.IsVScroll());

	CFontRecord font;
	font.lfHeight = -12;
	font.lfFaceName = "굴림";
	pane.SetFont(font);
	EXPECT_EQ(pane.GetFontName(), CString("굴림"));
	pane.SetFontName("Arial");
	EXPECT_EQ(pane.GetFont().lfFaceName, CString("Arial"));
	EXPECT_EQ(pane.GetFont().lfHeight, -12);
}

TEST(PaneInfo, SmallControlRecords)
{
	CAVIFile avi;
	EXPECT_FALSE(avi.IsOK());
	avi.m_bOK = TRUE;
	avi.m_sFName = "search.avi";
	EXPECT_TRUE(avi.IsOK());
	EXPECT_EQ(avi.GetFName(), CString("search.avi"));
	EXPECT_EQ(CStringRich(CString("{\\rtf1}")).GetString(), CString("{\\rtf1}"));
}

} // namespace
