#include <QzBaseConc/TwinVector.h>

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

namespace
{

TEST(TwinVector, DefaultsAndConstructors)
{
	const CTwinVector a;
	EXPECT_EQ(a.m_dObject1, 100.0);
	EXPECT_EQ(a.m_dObject2, 100.0);
	EXPECT_EQ(a.m_dAngle, 90.0);
	EXPECT_EQ(a.m_nIndex, -1);
	EXPECT_EQ(a.m_nLink1, -1);
	EXPECT_EQ(a.m_nLink2, -1);
	EXPECT_TRUE(a.m_v1.IsZero());
	EXPECT_TRUE(a.m_sInfo3.IsEmpty());

	const CTwinVector b(CDPoint(1, 2), CDPoint(3, 4), 7, 2.5);
	EXPECT_TRUE(b.m_v1 == CVector(1, 2, 7.0));
	EXPECT_TRUE(b.m_v2 == CVector(3, 4, 2.5));
	EXPECT_EQ(b.m_dObject1, 100.0);

	const CTwinVector c(CVector(1, 1, 1), CVector(2, 2, 2), CString("상면"), CString("b"), CString("c"));
	EXPECT_EQ(c.m_sInfo, CString("상면"));
	EXPECT_EQ(c.m_sInfo3, CString("c"));
	const CTwinVector d(CVector(1, 1, 1), CVector(2, 2, 2), CString("a"), CString("b"));
	EXPECT_TRUE(d.m_sInfo3.IsEmpty());

	const CTwinVector none(static_cast<const CTwinVector*>(nullptr));
	EXPECT_EQ(none.m_dObject1, 100.0);
	EXPECT_TRUE(none.m_v2.IsZero());
}

TEST(TwinVector, CopiesLeaveTheObjectValues)
{
	CTwinVector a(CVector(1, 2, 3), CVector(4, 5, 6), CString("x"), CString("y"), CString("z"));
	a.m_nObject3 = 9;
	a.m_dValue2 = 7.5;
	a.m_nFree = 11;
	const CTwinVector copy(a);
	EXPECT_EQ(copy.m_dObject1, 0.0);
	EXPECT_EQ(copy.m_dObject2, 0.0);
	EXPECT_TRUE(copy.m_v1 == a.m_v1);
	EXPECT_TRUE(copy.m_v2 == a.m_v2);
	EXPECT_EQ(copy.m_sInfo2, CString("y"));
	EXPECT_EQ(copy.m_dValue2, 7.5);
	EXPECT_EQ(copy.m_nFree, 11);
	const CTwinVector fromPointer(&a);
	EXPECT_EQ(fromPointer.m_dObject1, 0.0);
	EXPECT_EQ(fromPointer.m_sInfo3, CString("z"));

	CTwinVector b;
	b.m_dObject1 = 55.0;
	b.m_nObject3 = 4;
	b = a;
	EXPECT_EQ(b.m_dObject1, 55.0);
	EXPECT_EQ(b.m_nObject3, 4);
	EXPECT_EQ(b.m_sInfo, CString("x"));

	// Init restores the defaults but not the free integer.
	b.Init();
	EXPECT_EQ(b.m_dObject1, 100.0);
	EXPECT_TRUE(b.m_sInfo.IsEmpty());
	EXPECT_EQ(b.m_nFree, 11);
}

TEST(TwinVector, ArchiveIs48BytesPlusTheTexts)
{
	const CTwinVector a(CVector(1, 2, 3), CVector(4, 5, 6), CString("ab"), CString(""), CString("c"));
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar << a; });
	ASSERT_EQ(bytes.size(), 48u + 3u + 1u + 2u);
	double d[6];
	std::memcpy(d, bytes.data(), 48);
	EXPECT_EQ(d[0], 1.0);
	EXPECT_EQ(d[2], 3.0);
	EXPECT_EQ(d[5], 6.0);
	const std::vector<BYTE> texts(bytes.begin() + 48, bytes.end());
	EXPECT_EQ(texts, (std::vector<BYTE>{2, 'a', 'b', 0, 1, 'c'}));

	CTwinVector b;
	b.m_dAngle = 12.0;
	b.m_nIndex = 3;
	b.m_dObject1 = 1.0;
	LoadBytes(bytes, [&](CArchive& ar) { ar >> b; });
	EXPECT_TRUE(b.m_v1 == a.m_v1);
	EXPECT_TRUE(b.m_v2 == a.m_v2);
	EXPECT_EQ(b.m_sInfo, CString("ab"));
	EXPECT_EQ(b.m_sInfo3, CString("c"));
	EXPECT_EQ(b.m_dAngle, 12.0);
	EXPECT_EQ(b.m_nIndex, 3);
	EXPECT_EQ(b.m_dObject1, 1.0);
}

} // namespace
