// Weld and scallop tables: code vocabularies, rows addressed by their
// fixed positions, the texts kept as the projects hold them, archives.

#include "VelmoData/steeltable/SteelScallop.h"
#include "VelmoData/steeltable/SteelWeld.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

TEST(SteelWeld, Vocabularies)
{
	EXPECT_EQ(CSteelWeld::GetItemValue("V형 개선"), 3);
	EXPECT_EQ(CSteelWeld::GetItemValue("모서리 용접"), 3);
	EXPECT_EQ(CSteelWeld::GetItemValue("온둘레용접"), 3);
	EXPECT_EQ(CSteelWeld::GetItemValue(""), -1);
	EXPECT_EQ(CSteelWeld::GetWeldTypeByIndex(3), CString("모서리 용접"));
	EXPECT_EQ(CSteelWeld::GetWeldTypeByIndex(6), CString());
	EXPECT_EQ(CSteelWeld::GetImproveTypeByIndex(8), CString("개선하지 않음"));
	EXPECT_EQ(CSteelWeld::GetLayTypeByIndex(4), CString());
}

TEST(SteelWeld, BuiltInRows)
{
	CSteelWeld weld;
	ASSERT_EQ(weld.GetSize(), 134);
	struct Case {
		long row;
		const char *t1, *n1, *t2, *n2;
		long weld, groove, lay;
	} cases[] = {
		{0, "일반", "상판(공장)", "일반", "상판(공장)", 1, 5, 2},
		{5, "일반", "복부판(현장)", "일반", "복부판(현장)", 1, 3, 2},
		{6, "일반", "복부판", "일반", "상판", 0, 8, 1},
		{21, "가로보 지점부", "브라켓 상판", "일반", "상판", 1, 1, 2},
		{41, "가로보 일반부", "브라켓 상판", "일반", "상판", 1, 1, 2},
		{55, "가로보 일반부", "수평보강재", "가로보 일반부", "복부판", 0, 8, 1},
		{63, "세로보", "브라켓 하판", "가로보 일반부", "브라켓 하판", 1, 1, 2},
		{73, "외측가로보 지점부", "상판", "외측 가로보 지점부", "복부판", 0, 8, 1},
		{98, "외측가로보 일반부", "브라켓 하판", "일반", "하판", 1, 1, 2},
		{108, "외측가로보 일반부", "수평보강재", "외측 가로보 일반부", "복부판", 0, 8, 1},
		{116, "외측빔", "브라켓 하판", "외측빔", "브라켓 복부판", 0, 8, 1},
		{120, "수평브레이싱", "거세트 플레이트", "가로보", "브라켓 복부판", 0, 8, 3},
		{124, "기타부재", "SLAB ANCHOR", "", "", 4, 8, 1},
		{127, "기타부재", "들고리", "", "", 2, 7, 1},
		{131, "기타부재", "잭업 SOLE PALTE", "", "", 0, 8, 0},
		{133, "기타부재", "유지보수용 동바리", "", "", 0, 8, 1},
	};
	for (const Case& c : cases)
	{
		const CSteelWeldData* p = weld.GetBaseWeldByIndex(c.row);
		EXPECT_EQ(p->m_sSectionType1, CString(c.t1)) << c.row;
		EXPECT_EQ(p->m_sMemberName1, CString(c.n1)) << c.row;
		EXPECT_EQ(p->m_sSectionType2, CString(c.t2)) << c.row;
		EXPECT_EQ(p->m_sMemberName2, CString(c.n2)) << c.row;
		EXPECT_EQ(p->m_nWeldType, c.weld) << c.row;
		EXPECT_EQ(p->m_nImproveType, c.groove) << c.row;
		EXPECT_EQ(p->m_nLayType, c.lay) << c.row;
	}
	// Butt welds with an L groove on a backing strip: exactly these rows.
	const std::set<long> lGroove = {21, 23, 24, 27, 41, 43, 44, 47, 61, 63, 78, 80, 96, 98};
	for (long i = 0; i < 134; ++i)
		EXPECT_EQ(weld.GetBaseWeldByIndex(i)->m_nImproveType == 1, lGroove.count(i) == 1) << i;
	EXPECT_EQ(weld.GetBaseWeldByIndex(134), nullptr);
}

TEST(SteelWeld, StoresAndLoadsEqual)
{
	CSteelWeld weld;
	weld.GetBaseWeldByIndex(10)->m_nLayType = 3;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { weld.Serialize(ar); });
	CSteelWeld other;
	other.Clear();
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_EQ(other.GetSize(), 134);
	for (long i = 0; i < 134; ++i)
	{
		const CSteelWeldData* a = weld.GetBaseWeldByIndex(i);
		const CSteelWeldData* b = other.GetBaseWeldByIndex(i);
		EXPECT_EQ(b->m_sMemberName2, a->m_sMemberName2);
		EXPECT_EQ(b->m_nWeldType, a->m_nWeldType);
		EXPECT_EQ(b->m_nImproveType, a->m_nImproveType);
		EXPECT_EQ(b->m_nLayType, a->m_nLayType);
	}
}

TEST(SteelScallop, BuiltInRowsAndCodes)
{
	CSteelScallop sc;
	ASSERT_EQ(sc.GetSize(), 56);
	EXPECT_EQ(CSteelScallop::GetItemValue("모따기"), 2);
	EXPECT_EQ(CSteelScallop::GetCutTypeByIndex(2), CString("모따기"));
	EXPECT_EQ(CSteelScallop::GetItemValue("스캘럽 "), -1);
	EXPECT_EQ(CSteelScallop::GetCutTypeByIndex(4), CString());
	for (long i = 0; i < 56; ++i)
		EXPECT_EQ(sc.GetBaseScallopByIndex(i)->m_nCutType, (i == 26 || i == 33 || i == 40) ? 2 : 0) << i;
	EXPECT_EQ(sc.GetBaseScallopByIndex(56), nullptr);
	const CSteelScallopData* p = sc.GetBaseScallopByIndex(55);
	EXPECT_EQ(p->m_sMemberName1, CString("유지보수용 동바리"));
	EXPECT_EQ(p->m_sSectionType2, CString());
	const CSteelScallopData* r4 = sc.GetBaseScallopByIndex(4);
	EXPECT_EQ(r4->m_sSectionType1, CString("가로보 지점부"));
	EXPECT_EQ(r4->m_sMemberName1, CString("브라켓 복부판"));
	EXPECT_EQ(r4->m_sMemberName3, CString("상판"));
	EXPECT_EQ(sc.GetBaseScallopByIndex(46)->m_sSectionType2, CString("가로보 지점부"));
}

TEST(SteelScallop, LoadingResizesInPlace)
{
	CSteelScallop src;
	src.GetBaseScallopByIndex(0)->m_nCutType = 3;
	auto archive = [&](int nRows) {
		return velmo_test::StoreBytes([&](CArchive& ar) {
			ar << 0 << nRows;
			for (int i = 0; i < nRows; ++i)
				src.GetBaseScallopByIndex(i % 56)->Serialize(ar);
		});
	};
	CSteelScallop sc;
	velmo_test::LoadBytes(archive(40), [&](CArchive& ar) { sc.Serialize(ar); });
	EXPECT_EQ(sc.GetSize(), 40);
	EXPECT_EQ(sc.GetBaseScallopByIndex(0)->m_nCutType, 3);
	velmo_test::LoadBytes(archive(60), [&](CArchive& ar) { sc.Serialize(ar); });
	EXPECT_EQ(sc.GetSize(), 60);
	EXPECT_EQ(sc.GetBaseScallopByIndex(59)->m_sMemberName1, src.GetBaseScallopByIndex(3)->m_sMemberName1);
	const std::vector<BYTE> negative = velmo_test::StoreBytes([](CArchive& ar) { ar << 0 << -1; });
	velmo_test::LoadBytes(negative, [&](CArchive& ar) { sc.Serialize(ar); });
	EXPECT_EQ(sc.GetSize(), 60);
	const std::vector<BYTE> damaged = velmo_test::StoreBytes([](CArchive& ar) { ar << 0 << 900; });
	EXPECT_EQ(velmo_test::LoadErrorCause(damaged, [&](CArchive& ar) { sc.Serialize(ar); }), CArchiveException::badData);
}

} // namespace
