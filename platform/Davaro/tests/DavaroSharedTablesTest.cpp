// The style tables of drawings made from one another are shared until one of
// them changes its own: each drawing must still read exactly the tables it
// would hold as a copy of its own.
#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace
{
// The tables as plain values: layer name -> colour, line type, frozen, off;
// line type key -> name; style name -> font.
struct Tables
{
	std::map<std::string, std::string> layers, ltypes, styles;
	bool operator==(const Tables&) const = default;
};

Tables Read(const CDavaroBase& d)
{
	Tables t;
	for (const auto& kv : d.GetLayerArray())
	{
		const CObLayer& l = *kv.second;
		CString s;
		s.Format("%s|%ld|%s|%ld|%ld", (LPCTSTR)l.m_sName, l.m_nColor, (LPCTSTR)l.m_sLineType, l.m_bFrozen, l.m_bOff);
		t.layers[kv.first] = (LPCTSTR)s;
	}
	for (const auto& kv : d.GetLTypeArray())
		t.ltypes[kv.first] = (LPCTSTR)kv.second->m_sName;
	for (const auto& kv : d.GetStyleArray())
		t.styles[kv.first] = (LPCTSTR)kv.second->m_sFont;
	return t;
}

// A page with a few layers, line types and styles of its own.
void FillPage(CDavaro& page)
{
	page.SetLayer("PAGE-A", 1, "CONTINUOUS");
	page.SetLayer("PAGE-B", 3, "CENTER");
	page.SetLineType("HIDDEN");
	page.AddTextStyle("PAGE-T", "simplex.shx");
	page.SetLayer("0");
}
} // namespace

TEST(DavaroSharedTables, ADrawingMadeFromAPageReadsThePageTablesAndChangesOnlyItsOwn)
{
	CDavaro page;
	FillPage(page);
	const Tables before = Read(page);

	CDavaro child(&page);
	EXPECT_TRUE(child.SharesTablesWith(page)) << "nothing copied while neither changes";
	EXPECT_EQ(Read(child), before);

	// A layer the page has is only made current: the tables stay shared.
	child.SetLayer("PAGE-A");
	EXPECT_TRUE(child.SharesTablesWith(page));

	// New entries go into the child's own tables only.
	child.SetLayer("CHILD", 5, "DASHED");
	child.AddTextStyle("CHILD-T", "romans.shx");
	child.GetLayerArray().at("PAGE-B")->m_nColor = 6;
	EXPECT_FALSE(child.SharesTablesWith(page));
	EXPECT_EQ(Read(page), before) << "the page does not see the child's changes";
	EXPECT_EQ(child.GetLayer("PAGE-B")->m_nColor, 6);
	EXPECT_EQ(page.GetLayer("PAGE-B")->m_nColor, 3);
	EXPECT_NE(child.GetLayer("CHILD"), nullptr);
	EXPECT_EQ(page.GetLayer("CHILD"), nullptr);

	// A change of the page after the child was made is not the child's.
	CDavaro second(&page);
	page.SetLayer("LATER", 2);
	page.GetLayerArray().at("PAGE-A")->m_bOff = 1;
	EXPECT_EQ(Read(second), before);
	EXPECT_EQ(second.GetLayer("LATER"), nullptr);
	EXPECT_EQ(second.GetLayer("PAGE-A")->m_bOff, 0);

	// Moving the child in brings its new entries, keeping the page's own.
	const Tables pageNow = Read(page);
	page << child;
	const Tables merged = Read(page);
	EXPECT_EQ(merged.layers.at("PAGE-B"), pageNow.layers.at("PAGE-B")) << "an entry here stays";
	EXPECT_EQ(merged.layers.count("CHILD"), 1u);
	EXPECT_EQ(merged.styles.count("CHILD-T"), 1u);
	EXPECT_EQ(merged.ltypes.count("DASHED"), 1u);
	EXPECT_EQ(Read(child).layers.at("PAGE-B"), std::string("PAGE-B|6|CENTER|0|0"));
}

TEST(DavaroSharedTables, CopiesAndSettingsTakenOverReadAsDeepCopies)
{
	CDavaro page;
	FillPage(page);
	page.LineTo(0, 0, 100, 0);

	// A copy reads the page's tables and its changes stay its own.
	CDavaro copy(page);
	EXPECT_EQ(Read(copy), Read(page));
	copy.GetLayerArray().at("PAGE-A")->m_nColor = 9;
	EXPECT_EQ(page.GetLayer("PAGE-A")->m_nColor, 1);

	// Settings taken over keep the entries only the taker has.
	CDavaro taker;
	taker.SetLayer("OWN", 4);
	taker.CopySettings(page);
	Tables expect = Read(page);
	expect.layers["OWN"] = Read(taker).layers.at("OWN");
	EXPECT_EQ(Read(taker), expect);
	EXPECT_EQ(taker.GetLayer("OWN")->m_nColor, 4);
}

TEST(DavaroSharedTables, NewDrawingsStartFromTheStandardEntriesAndKeepThemApart)
{
	CDavaro a, b;
	EXPECT_EQ(Read(a), Read(b));
	EXPECT_EQ(Read(a).layers.count("0"), 1u);
	EXPECT_EQ(Read(a).ltypes.count("CONTINUOUS"), 1u);
	EXPECT_EQ(Read(a).styles.count("STANDARD"), 1u);
	a.GetLayerArray().at("0")->m_nColor = 2;
	a.SetLayer("A-ONLY");
	CDavaro c;
	EXPECT_EQ(Read(b), Read(c)) << "a change of one new drawing is no other's";
	EXPECT_EQ(c.GetLayer("0")->m_nColor, 7);
	EXPECT_EQ(c.GetLayer("A-ONLY"), nullptr);
}
