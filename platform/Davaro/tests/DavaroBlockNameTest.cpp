// One definition per block name: merged and added blocks of another content
// are renamed with their inserts; identical ones are merged.  And the full
// weld marks.

#include "Davaro/Davaro.h"

#include <gtest/gtest.h>

namespace
{
CDavaro* NamedMarkBlock(const CString& name, const CString& text)
{
	auto* b = new CDavaro;
	b->SetBlockName(name);
	b->Circle(0, 0, 5);
	b->TextOutA(0, 0, text);
	return b;
}

CString TextOfNamedBlock(const CDavaroBase& d, const CString& name)
{
	const CDavaroBase* b = d.GetBlock(name);
	if (!b)
		return "<none>";
	for (CDrawObject* p : b->GetObjectList(ETT_TEXT))
		return static_cast<CObText*>(p)->m_sText;
	return "<no text>";
}
}  // namespace

TEST(DavaroBlockNames, MergeRenamesOtherContentWithItsInserts)
{
	CDavaro sheet;
	CDavaro first, second, twin;
	first.AddBlockArr(NamedMarkBlock("HEX0", "A"));
	first.Insert("HEX0", 0, 0);
	second.AddBlockArr(NamedMarkBlock("HEX0", "B"));
	second.Insert("HEX0", 100, 0);
	twin.AddBlockArr(NamedMarkBlock("HEX0", "A"));
	twin.Insert("HEX0", 200, 0);
	sheet << first;
	sheet << second;
	sheet << twin;
	ASSERT_EQ(sheet.GetBlockArray().size(), 2u);
	EXPECT_EQ(TextOfNamedBlock(sheet, "HEX0"), CString("A"));
	EXPECT_EQ(TextOfNamedBlock(sheet, "HEX0_1"), CString("B"));
	std::vector<CString> names;
	for (CDrawObject* p : sheet.GetObjectList(ETT_INSERT))
		names.push_back(static_cast<CObInsert*>(p)->m_sBlockName);
	ASSERT_EQ(names.size(), 3u);
	EXPECT_EQ(names[0], CString("HEX0"));
	EXPECT_EQ(names[1], CString("HEX0_1"));
	EXPECT_EQ(names[2], CString("HEX0"));
	for (const auto& kv : sheet.GetBlockArray())
		EXPECT_EQ(CString(kv.first.c_str()), kv.second->GetBlockName());

	// A copy follows the same rule; a third content takes the next free number.
	CDavaro third;
	third.AddBlockArr(NamedMarkBlock("HEX0", "C"));
	third.Insert("HEX0", 300, 0);
	sheet += third;
	EXPECT_EQ(TextOfNamedBlock(sheet, "HEX0_2"), CString("C"));
	EXPECT_EQ(third.GetBlockArray().size(), 1u);
	EXPECT_EQ(static_cast<CObInsert*>(sheet.GetObjectList(ETT_INSERT).back())->m_sBlockName, CString("HEX0_2"));
}

TEST(DavaroBlockNames, AddBlockArrReplacesTwinAndRenamesOther)
{
	CDavaro d;
	CDavaro* a = NamedMarkBlock("SP", "1");
	d.AddBlockArr(a);
	CDavaro* twin = NamedMarkBlock("SP", "1");
	d.AddBlockArr(twin);
	EXPECT_EQ(d.GetBlockArray().size(), 1u);
	EXPECT_EQ(d.GetBlock("SP"), twin);
	CDavaro* other = NamedMarkBlock("SP", "1");
	other->Rotate(0.5, 0, 0);
	d.AddBlockArr(other);
	EXPECT_EQ(other->GetBlockName(), CString("SP_1"));
	EXPECT_EQ(d.GetBlock("SP_1"), other);
	// Handing the same block again keeps it.
	d.AddBlockArr(other);
	EXPECT_EQ(d.GetBlockArray().size(), 2u);

	// AddBlockAndInsert: a twin is dropped, another content renamed with its insert.
	auto* ins = new CObInsert;
	ins->m_sBlockName = "SP";
	CDavaro* third = NamedMarkBlock("SP", "3");
	EXPECT_EQ(d.AddBlockAndInsert(third, ins), ins);
	EXPECT_EQ(ins->m_sBlockName, CString("SP_2"));
	EXPECT_EQ(TextOfNamedBlock(d, "SP_2"), CString("3"));
	auto* ins2 = new CObInsert;
	ins2->m_sBlockName = "SP";
	d.AddBlockAndInsert(NamedMarkBlock("SP", "1"), ins2);
	EXPECT_EQ(ins2->m_sBlockName, CString("SP"));
	EXPECT_EQ(d.GetBlockArray().size(), 3u);
}

TEST(DavaroWeld, FullFormsWriteSizesAndSwitches)
{
	CDavaro d;
	d.SetScaleDim(10.0);
	d.WeldByValue(0, 0, 6.0, 0, 0, 0, 50.0, 150.0, 0, 0, "", 0, 0);
	bool sized = false;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		sized = sized || static_cast<CObText*>(p)->m_sText == CString("6-50(150)");
	EXPECT_TRUE(sized);
	EXPECT_TRUE(d.GetObjectList(ETT_ARC).empty());

	CDavaro e;
	e.SetScaleDim(10.0);
	e.Weld(0, 0, 16.0, 20.0, 6, 1, 1, 0.0, 0.0, 1, 1, "SHOP", 1, 1);
	std::vector<CString> texts;
	for (CDrawObject* p : e.GetObjectList(ETT_TEXT))
		texts.push_back(static_cast<CObText*>(p)->m_sText);
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(texts[0], CString("16/20"));
	EXPECT_EQ(texts[1], CString("SHOP"));
	EXPECT_EQ(e.GetObjectList(ETT_ARC).size(), 1u);    // all around
	EXPECT_EQ(e.GetObjectList(ETT_SOLID).size(), 1u);  // site flag; no arrow head
}
