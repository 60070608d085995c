#include <QzBaseConc/BasicConcInfo.h>
#include <QzBaseConc/OrgInfo.h>
#include <QzBaseConc/PileAttr.h>
#include <QzBaseConc/RebarShearDetail.h>

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

namespace
{

void Put(std::vector<BYTE>& out, const void* p, size_t n)
{
	const BYTE* b = static_cast<const BYTE*>(p);
	out.insert(out.end(), b, b + n);
}
void PutInt(std::vector<BYTE>& out, int v) { Put(out, &v, 4); }
void PutDouble(std::vector<BYTE>& out, double v) { Put(out, &v, 8); }

bool LoadThrowsArchiveError(const std::vector<BYTE>& bytes, CObject& ob)
{
	try
	{
		LoadBytes(bytes, [&](CArchive& ar) { ob.Serialize(ar); });
	}
	catch (CArchiveException* e)
	{
		e->Delete();
		return true;
	}
	return false;
}

TEST(ConcRecords, PileAttrStoresVersionTwoAndRoundTrips)
{
	CPileAttr a;
	a.m_nKind1 = 3;
	a.m_nKind2 = 4;
	a.m_dValue1 = 1.5;
	a.m_dValue2 = 2.5;
	a.m_dValue3 = 3.5;
	a.m_nOption = 1;
	a.m_dValue4 = 4.5;
	a.m_xyPos = CDPoint(7, 8);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	ASSERT_EQ(bytes.size(), 4u + 8u + 24u + 4u + 8u + 16u);
	int version = 0;
	std::memcpy(&version, bytes.data(), 4);
	EXPECT_EQ(version, 2);
	CPileAttr b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_nVersion, 2);
	EXPECT_EQ(b.m_nKind2, 4);
	EXPECT_EQ(b.m_dValue3, 3.5);
	EXPECT_EQ(b.m_nOption, 1);
	EXPECT_EQ(b.m_xyPos.y, 8.0);

	// Assignment copies everything but the version.
	CPileAttr c;
	c = b;
	EXPECT_EQ(c.m_nVersion, 0);
	EXPECT_EQ(c.m_dValue4, 4.5);
}

TEST(ConcRecords, PileAttrOlderVersions)
{
	auto versionOne = [](int flag) {
		std::vector<BYTE> v;
		PutInt(v, 1);
		PutInt(v, 5);
		PutInt(v, 6);
		PutDouble(v, 10.0);
		PutDouble(v, 20.0);
		PutInt(v, flag);
		PutDouble(v, 30.0);
		PutDouble(v, 1.0);
		PutDouble(v, 2.0);
		return v;
	};
	CPileAttr a;
	a.m_dValue3 = 99.0;
	LoadBytes(versionOne(0), [&](CArchive& ar) { a.Serialize(ar); });
	EXPECT_EQ(a.m_nVersion, 1);
	EXPECT_EQ(a.m_dValue1, 10.0);
	EXPECT_EQ(a.m_dValue2, 0.0);
	EXPECT_EQ(a.m_dValue3, 20.0);
	EXPECT_EQ(a.m_nOption, 1);
	EXPECT_EQ(a.m_dValue4, 30.0);

	CPileAttr b;
	b.m_dValue3 = 99.0;
	LoadBytes(versionOne(5), [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_dValue2, 20.0);
	EXPECT_EQ(b.m_dValue3, 99.0);
	EXPECT_EQ(b.m_nOption, -1);

	std::vector<BYTE> zero;
	PutInt(zero, 0);
	PutInt(zero, 5);
	PutInt(zero, 6);
	PutDouble(zero, 10.0);
	PutDouble(zero, 20.0);
	PutDouble(zero, 30.0);
	PutDouble(zero, 1.0);
	PutDouble(zero, 2.0);
	CPileAttr c;
	LoadBytes(zero, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_nOption, -1);
	EXPECT_EQ(c.m_dValue4, 30.0);
	EXPECT_EQ(c.m_xyPos.x, 1.0);

	std::vector<BYTE> newer = zero;
	newer[0] = 3;
	EXPECT_TRUE(LoadThrowsArchiveError(newer, c));
}

TEST(ConcRecords, OrgInfo)
{
	COrgInfo a;
	EXPECT_EQ(a.m_nValue, 1);
	a.m_dValue = 2.25;
	a.m_nValue = 7;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	ASSERT_EQ(bytes.size(), 16u);
	COrgInfo b;
	b.m_nVersion = 5;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_nVersion, 0);
	EXPECT_EQ(b.m_dValue, 2.25);
	EXPECT_EQ(b.m_nValue, 7);
	COrgInfo c;
	c.m_nVersion = 3;
	c = a;
	EXPECT_EQ(c.m_nVersion, 3);
	EXPECT_EQ(c.m_nValue, 7);

	std::vector<BYTE> newer = bytes;
	newer[0] = 1;
	EXPECT_TRUE(LoadThrowsArchiveError(newer, c));
}

TEST(ConcRecords, SmallTypes)
{
	EXPECT_EQ(CBasicConcInfo().GetInitArgument(), 1);
	EXPECT_EQ(CBasicConcInfo(3).GetInitArgument(), 3);

	CRebarShearDetail d;
	for (int i = 0; i < CRebarShearDetail::kWordCount; ++i)
		d.m_nWord[i] = i * 3;
	const CRebarShearDetail e(d);
	EXPECT_EQ(e.m_nWord[18], 54);
	CRebarShearDetail f;
	f = d;
	EXPECT_EQ(f.m_nWord[7], 21);
}

} // namespace
