// Piece mark rules: the built-in section and weld rules, name and code
// conversions and the rule archive.

#include "VelmoData/steeltable/SteelMark.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{

TEST(SteelMark, BuiltInRules)
{
	CSteelMark mark;
	EXPECT_EQ(mark.GetSectionSize(), 42);
	EXPECT_EQ(mark.GetWeldSize(), 3);
	EXPECT_EQ(mark.GetPieceSize(), 0);
	EXPECT_EQ(mark.GetAssemblySize(), 0);
	EXPECT_EQ(mark.GetMidAssemblySize(), 0);
	EXPECT_EQ(mark.GetBigAssemblySize(), 0);
	struct Case {
		long index, item, kind;
		const char* text;
	} cases[] = {
		{22, 0, 1, "BR"}, {22, 1, 1, "S"},     {22, 5, 1, "TAG1"}, {22, 6, 1, "(-)"}, {22, 7, 1, "TAG2"},
		{22, 8, 1, ""},   {22, 4, 1, ""},      {0, 0, 3, "#T"},    {0, 5, 3, "TAG1"}, {0, 6, 3, "두께"},
		{2, 0, 3, "#W"},  {41, 0, 1, "SUPER"}, {28, 0, 1, "B/L"},  {17, 5, 1, "거더NO"}, {17, 7, 1, "Sr. 1"},
		{12, 9, 7, "Sr. a 간략"}, {12, 4, 7, ""},
	};
	for (const Case& c : cases)
		EXPECT_EQ(mark.GetShopBaseMark(c.index, c.item, c.kind), CString(c.text)) << c.index << "/" << c.item;
	const CSteelMarkData* p = mark.GetMark(CSteelMark::MARK_SECTION, 0);
	EXPECT_EQ(p->m_nSerialType, 3);
	EXPECT_EQ(p->m_nSrBase, 3);
	EXPECT_EQ(p->m_nNumber, 1);
	EXPECT_EQ(p->m_nPart[0], 2);
	EXPECT_EQ(p->m_nPart[1], -1);
	EXPECT_EQ(mark.GetMark(CSteelMark::MARK_SECTION, 10)->m_nSerialType, 1);
	EXPECT_EQ(mark.GetMark(CSteelMark::MARK_SECTION, 10)->m_nSrBase, 0);
	EXPECT_EQ(mark.GetMark(CSteelMark::MARK_WELD, 1)->m_nSerialType, 0);
}

TEST(SteelMark, NameAndCodeConversions)
{
	EXPECT_EQ(CSteelMark::GetShopBaseMark("Sr. a 간략"), 12);
	EXPECT_EQ(CSteelMark::GetShopBaseMark("sr. a 간략"), -1);
	EXPECT_EQ(CSteelMark::GetShopBaseMark(""), -1);
	EXPECT_EQ(CSteelMark::GetShopSerialType("여러교량블력"), 4);
	EXPECT_EQ(CSteelMark::GetShopSerialType(6), CString());
	EXPECT_EQ(CSteelMark::GetShopSrBase(3), CString("길이별 순서(대)"));
	EXPECT_EQ(CSteelMark::GetShopSrBase("사용 빈도순(소)"), 2);
}

TEST(SteelMark, StoresAndLoadsEqual)
{
	CSteelMark mark;
	mark.GetMark(CSteelMark::MARK_SECTION, 5)->m_sText[2] = "Q";
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { mark.Serialize(ar); });
	CSteelMark other;
	other.RemoveAll(CSteelMark::MARK_SECTION);
	other.RemoveAll(9);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_EQ(other.GetSectionSize(), 42);
	ASSERT_EQ(other.GetWeldSize(), 3);
	for (long i = 0; i < 42; ++i)
		for (long item = 0; item < 15; ++item)
			EXPECT_EQ(other.GetShopBaseMark(i, item, 1), mark.GetShopBaseMark(i, item, 1)) << i << "/" << item;
	EXPECT_EQ(other.GetShopBaseMark(5, 2, 1), CString("Q"));
}

} // namespace
