#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <set>

TEST(DelvoOptionStd, EveryElementTheDrawersUseHasAStyle)
{
	const long used[] = {1, 2, 4, 5, 10, 11, 14, 15, 16, 17, 18, 22, 23, 25, 28, 32, 33, 36,
	                     37, 38, 40, 42, 43, 44, 45, 46, 47, 48, 52, 53, 54};
	CDelvoOptionStd opt;
	for (long e : used)
	{
		EXPECT_TRUE(opt.HasElementStyle(e)) << e;
		EXPECT_FALSE(opt.GetElementStyle(e).m_sLayer.IsEmpty()) << e;
	}
	EXPECT_FALSE(opt.HasElementStyle(99));
}

TEST(DelvoOptionStd, AppliesLayerColourLineTypeAndTextStyle)
{
	CDelvoOptionStd opt;
	CDavaro d;
	EXPECT_TRUE(opt.SetEnvType(&d, 36, 0, -1));
	CObLine* l = d.LineTo(0, 0, 10, 0);
	EXPECT_EQ(l->GetsLayer(), CString("CENTER"));
	EXPECT_EQ(l->GetsLineType(), CString("CENTER"));
	EXPECT_EQ(l->GetColor(), -1);
	ASSERT_NE(d.GetLayer("CENTER"), nullptr);
	EXPECT_EQ(d.GetLayer("CENTER")->m_nColor, 1);
	EXPECT_EQ(opt.GetEnvType(), 36);

	opt.SetEnvType(&d, 40, 0, -1);
	CObText* t = d.TextOutA(0, 0, "1,200");
	EXPECT_EQ(t->GetsLayer(), CString("DIM"));
	EXPECT_EQ(d.GetFontStyle(), CString("STANDARD"));
	opt.SetEnvType(&d, 1, 0, -1);
	EXPECT_EQ(d.GetFontStyle(), CString("TITLE"));

	// Variant 5 of the outline is the hidden plate edge; the last argument a colour.
	opt.SetEnvType(&d, 22, 5, 2);
	l = d.LineTo(0, 0, 1, 0);
	EXPECT_EQ(l->GetsLineType(), CString("HIDDEN"));
	EXPECT_EQ(l->GetColor(), 2);

	opt.SetEnvType(&d, 22, 0, -1);
	opt.SetEnvLType(&d, 8);
	EXPECT_EQ(d.LineTo(0, 0, 1, 0)->GetsLineType(), CString("CENTER"));
	opt.SetEnvLType(&d, 0);
	EXPECT_EQ(d.LineTo(0, 0, 1, 0)->GetsLineType(), CString("CONTINUOUS"));
	EXPECT_EQ(d.GetsLayer(), CString("OUTLINE"));

	EXPECT_FALSE(opt.SetEnvType(&d, 99, 0, -1));
	EXPECT_EQ(d.GetsLayer(), CString("0"));
	EXPECT_FALSE(opt.SetEnvType(nullptr, 22, 0, -1));
}
