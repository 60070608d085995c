#include <mfc/DDWordArray.h>
#include <mfc/DWord64.h>
#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{

uint64_t Bits(double d)
{
	uint64_t b = 0;
	std::memcpy(&b, &d, 8);
	return b;
}

} // namespace

TEST(DWord64Test, LowWordFirst)
{
	uint64_t flags = uint64_t(1) << 40;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { SerializeDWORD64(ar, flags); });
	EXPECT_EQ(bytes, (std::vector<BYTE>{ 0, 0, 0, 0, 0, 1, 0, 0 }));
	uint64_t loaded = 0;
	LoadBytes(bytes, [&](CArchive& ar) { SerializeDWORD64(ar, loaded); });
	EXPECT_EQ(loaded, flags);
	uint64_t all = ~uint64_t(0) - 1;
	uint64_t back = 0;
	LoadBytes(StoreBytes([&](CArchive& ar) { SerializeDWORD64(ar, all); }),
	          [&](CArchive& ar) { SerializeDWORD64(ar, back); });
	EXPECT_EQ(back, all);
}

TEST(DDWordArrayTest, ACountBeyondTheFileIsRefusedBeforeReading)
{
	// Two values stored, a count of a million: damage, not a read to the end.
	CDDWordArray a;
	a.Add(1.0);
	a.Add(2.0);
	std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	const int nHuge = 1000000;
	std::memcpy(bytes.data(), &nHuge, 4);
	CDDWordArray loaded;
	loaded.Add(5.0);
	EXPECT_EQ(velmo_test::LoadErrorCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::badData);
	ASSERT_EQ(loaded.GetSize(), 1);
	EXPECT_EQ(loaded.GetAt(0), 5.0);
	// The exact count still reads.
	const int nTwo = 2;
	std::memcpy(bytes.data(), &nTwo, 4);
	LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
	EXPECT_EQ(loaded.GetSize(), 2);
}

TEST(DDWordArrayTest, ExactBitsThroughCopyAndArchive)
{
	CDDWordArray a;
	EXPECT_EQ(a.Add(-0.0), 0);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	CDDWordArray::Words nanWords{ 0x12345678u, 0x7FF80001u };
	a.AddWords(nanWords);
	a.Add(1e-300);
	ASSERT_EQ(a.GetSize(), 3);
	(void)nan;

	CDDWordArray copy;
	copy = a;
	CDDWordArray loaded;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	ASSERT_EQ(bytes.size(), 4u + 3 * 8);
	double first = 1;
	std::memcpy(&first, &bytes[4], 8);  // each value reads as a plain double
	EXPECT_TRUE(std::signbit(first));
	LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
	for (const CDDWordArray* p : { &copy, &loaded })
	{
		ASSERT_EQ(p->GetSize(), 3);
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(Bits(p->GetAt(i)), Bits(a.GetAt(i))) << i;
		EXPECT_EQ(p->GetAtWords(1).dwLow, 0x12345678u);
		EXPECT_EQ(p->GetAtWords(1).dwHigh, 0x7FF80001u);
	}

	a.InsertAt(0, 2.5, 2);
	EXPECT_EQ(a.GetSize(), 5);
	EXPECT_EQ(a[1], 2.5);
	a.RemoveAt(0, 2);
	EXPECT_TRUE(std::signbit(a.GetAt(0)));
	a.SetAt(0, 4.0);
	EXPECT_EQ(a.GetAt(0), 4.0);
	a.RemoveAll();
	EXPECT_EQ(a.GetSize(), 0);

	CDDWordArray damaged;
	std::vector<BYTE> shortBytes = bytes;
	shortBytes.resize(10);
	// Three values counted, fewer bytes left: refused as damage up front.
	EXPECT_EQ(LoadErrorCause(shortBytes, [&](CArchive& ar) { damaged.Serialize(ar); }), CArchiveException::badData);
	EXPECT_EQ(damaged.GetSize(), 0);
}
