// Texts in a frame and in a rounded box: written level and centred on the
// point, and the caller's text state the same afterwards.
#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

TEST(DavaroText, FramedAndRoundTextsAreCentredAndKeepTheTextState)
{
	struct Case
	{
		const char* name;
		void (*draw)(CDavaro&);
		const char* text;
	};
	const Case cases[] = {
	    {"circle", [](CDavaro& d) { d.TextCircle(10, 20, "A", 8.0); }, "A"},
	    {"round box", [](CDavaro& d) { d.RoundText(10, 20, "G1"); }, "G1"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		CDavaro d;
		d.SetTextAlignHorz(DAVARO_TA_LEFT);
		d.SetTextAlignVert(1);
		d.SetTextAngle(30.0);
		const TEXTSTYLE before = d.GetTextOut();
		c.draw(d);
		const std::vector<CDrawObject*> texts = d.GetObjectList(ETT_TEXT);
		ASSERT_EQ(texts.size(), 1u);
		const CObText* t = static_cast<const CObText*>(texts[0]);
		EXPECT_EQ(t->m_sText, c.text);
		EXPECT_EQ(t->m_Pos.x, 10.0);
		EXPECT_EQ(t->m_Pos.y, 20.0);
		EXPECT_EQ(t->m_Style.m_nAlignHorz, DAVARO_TA_CENTER);
		EXPECT_EQ(t->m_Style.m_nAlignVert, 2);
		EXPECT_EQ(t->m_Style.m_dAngle, 0.0);
		EXPECT_TRUE(d.GetTextOut() == before);
	}
}
