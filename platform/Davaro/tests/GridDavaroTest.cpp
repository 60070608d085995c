#include <Davaro/GridDavaro.h>

#include <gtest/gtest.h>

TEST(GridDavaro, CellsOutsideTheTable)
{
	CDavaro dom;
	CGridDavaroEx g(&dom);
	g.SetRowCount(3);
	g.SetColumnCount(2);
	EXPECT_EQ(g.GetCell(-1, 0), nullptr);
	EXPECT_EQ(g.GetCell(0, 2), nullptr);
	CGridDavaroCell refused;  // a refused cell stays the caller's
	EXPECT_EQ(g.SetCell(0, 2, &refused), 0);  // column equal to the count
	EXPECT_EQ(g.SetCell(3, 0, nullptr), 0);
	auto* c = new CGridDavaroCell;
	EXPECT_EQ(g.SetCell(1, 1, c), 1);
	EXPECT_EQ(g.GetCell(1, 1), c);
	EXPECT_FALSE(g.SetTextMatrix(3, 0, "x"));
	EXPECT_TRUE(g.SetTextMatrix(2, 1, "합계"));
	EXPECT_EQ(g.GetTextMatrix(2, 1), CString("합계"));
}

TEST(GridDavaro, DrawsLinesTextsAndMerges)
{
	CDavaro dom;
	CGridDavaroEx g(&dom);
	g.SetRowCount(2);
	g.SetColumnCount(3);
	g.SetRowHeightAll(10);
	g.SetColumnWidthAll(30);
	g.SetColumnWidth(0, 40);
	g.SetBasePoint(CDPoint(100, 200));
	g.SetTextMatrix(0, 0, "구분");
	g.SetTextMatrixDouble(1, 2, 1.5, "%.1f", GRID_ALIGN_RIGHT | GRID_ALIGN_VCENTER);
	g.SetMergeCol(0, 1, 2);
	g.Draw();
	const CDRect r = g.GetRect();
	EXPECT_EQ(r.left, 100.0);
	EXPECT_EQ(r.right, 200.0);
	EXPECT_EQ(r.top, 180.0);
	EXPECT_EQ(r.bottom, 200.0);
	// Three full horizontal lines; four vertical ones, the one inside the
	// merged cell only through the lower row.
	const auto lines = g.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 7u);
	auto* inner = static_cast<CObLine*>(lines[5]);
	EXPECT_EQ(inner->m_SttPoint, CVector(170, 190, 0));
	EXPECT_EQ(inner->m_EndPoint, CVector(170, 180, 0));
	const auto texts = g.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 2u);
	auto* t = static_cast<CObText*>(texts[1]);
	EXPECT_EQ(t->m_sText, CString("1.5"));
	EXPECT_EQ(t->m_Style.m_nAlignHorz, DAVARO_TA_RIGHT);
	EXPECT_EQ(t->m_Pos.x, 200.0);
	dom << g;
	EXPECT_EQ(g.GetEttCount(), 0);
	EXPECT_EQ(dom.GetObjectList(ETT_TEXT).size(), 2u);
}

// The codes the drawings pass: names and note lines left, numbers right,
// headings centred; bit 8 centres the text vertically.
TEST(GridDavaro, AlignmentCodesPlaceTheTextInItsCell)
{
	struct Case
	{
		long code;
		long horz;
		double x;
		bool vcentre;
	};
	// Cell from x 100 to 160, y 180 to 200, margin 2.
	const Case cases[] = {
	    {9, DAVARO_TA_CENTER, 130.0, true}, {10, DAVARO_TA_LEFT, 102.0, true},
	    {12, DAVARO_TA_RIGHT, 158.0, true}, {2, DAVARO_TA_LEFT, 102.0, false},
	    {4, DAVARO_TA_RIGHT, 158.0, false}, {8, DAVARO_TA_LEFT, 102.0, true},
	    {0, DAVARO_TA_LEFT, 102.0, false},  {1, DAVARO_TA_CENTER, 130.0, false},
	    {6, DAVARO_TA_CENTER, 130.0, false},
	};
	for (const Case& k : cases)
	{
		CDavaro dom;
		CGridDavaroEx g(&dom);
		g.SetRowCount(1);
		g.SetColumnCount(1);
		g.SetRowHeight(0, 20);
		g.SetColumnWidth(0, 60);
		g.SetMargin(2);
		g.SetBasePoint(CDPoint(100, 200));
		g.SetTextMatrix(0, 0, "L130x130x10", k.code);
		g.Draw();
		const auto texts = g.GetObjectList(ETT_TEXT);
		ASSERT_EQ(texts.size(), 1u) << k.code;
		auto* t = static_cast<CObText*>(texts[0]);
		EXPECT_EQ(t->m_Style.m_nAlignHorz, k.horz) << "code " << k.code;
		EXPECT_DOUBLE_EQ(t->m_Pos.x, k.x) << "code " << k.code;
		const double h = g.GetTextHeight(TRUE);
		if (k.vcentre)
			EXPECT_NEAR(t->m_Pos.y, 190.0 - h / 2, 1e-9) << "code " << k.code;
		else
			EXPECT_LT(t->m_Pos.y, 190.0 - h / 2 - 1e-6) << "code " << k.code;
		EXPECT_GE(t->m_Pos.y, 180.0) << "code " << k.code;
		EXPECT_LE(t->m_Pos.y + h, 200.0) << "code " << k.code;
	}
}
