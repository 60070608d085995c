// Camber nodes, compression ranges, detail settings, jack-up and web
// stiffeners: values, archives with their old layouts and refused counts.

#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/tests/GirderArchiveUtil.h"

#include <DavaroGeo/DoubleArray.h>

#include <gtest/gtest.h>

#include <new>

using namespace velmo_test;

// GetCamberByType works out types 5 to 8 from the entries in types 2 to 4, and the sums depend on
// the first argument, so this test sets different values for 0 and for 2.
TEST(Camber, DerivedTypesOfPlateAndTUGirders)
{
	CCamber c;
	c.SetCamberByType(0, 2, 10.0);
	c.SetCamberByType(0, 3, 20.0);
	c.SetCamberByType(0, 4, 30.0);
	for (long t = 5; t <= 8; ++t)
		c.SetCamberByType(0, t, 999.0);  // the value is not used
	// With 10, 20 and 30 in types 2, 3 and 4, type 5 is the whole sum 60, type 6 is 20 + 30, type
	// 7 is the last 30 and type 8 has nothing left.
	const double kExpected[] = {60.0, 50.0, 30.0, 0.0};
	for (long t = 5; t <= 8; ++t)
		EXPECT_DOUBLE_EQ(c.GetCamberByType(0, t), kExpected[t - 5]) << "type " << t;

	// The same camber type 3 lives in another slot when the first argument is 2: writing slot 11
	// directly shows there, while the value 20 under 0 stays as it was.
	c.m_dCamber[11] = 7.0;
	EXPECT_DOUBLE_EQ(c.GetCamberByType(2, 3), 7.0);
	EXPECT_DOUBLE_EQ(c.GetCamberByType(0, 3), 20.0);

	// Beyond the tables: reads 0, writes nothing.
	CCamber before = c;
	c.SetCamberByType(0, 9, 5.0);
	c.SetCamberByType(2, 11, 5.0);
	EXPECT_DOUBLE_EQ(c.GetCamberByType(0, 9), 0.0);
	EXPECT_DOUBLE_EQ(c.GetCamberByType(2, 11), 0.0);
	for (int i = 0; i < CCamber::kSlots; ++i)
		EXPECT_DOUBLE_EQ(c.m_dCamber[i], before.m_dCamber[i]);

	CCamber tu;
	// Each input is a different power of two, so a sum tells which entries went into it: 31 is all
	// five, 24 is only types 5 and 6 (8 + 16).
	tu.SetCamberByType(2, 2, 1.0);
	tu.SetCamberByType(2, 3, 2.0);   // restraint concrete, slot 11
	tu.SetCamberByType(2, 4, 4.0);   // turn-over, slot 12
	tu.SetCamberByType(2, 5, 8.0);   // slot 3
	tu.SetCamberByType(2, 6, 16.0);  // slot 4
	tu.SetCamberByType(2, 7, 0.0);
	EXPECT_DOUBLE_EQ(tu.GetCamberByType(2, 7), 31.0);
	tu.SetCamberByType(2, 8, 0.0);
	EXPECT_DOUBLE_EQ(tu.GetCamberByType(2, 8), 24.0);
}

TEST(Camber, ArchiveTakesSlotsFiveAndSixFromTheReserve)
{
	CCamber c;
	c.SetCamberStation(12345.0);
	// Slots get 1 to 13, so slots 5 and 6 hold 6 and 7 before the store. Reading back 70 and 80
	// proves that those two come from the first two reserve values and not from their own place in
	// the record.
	for (int i = 0; i < CCamber::kSlots; ++i)
		c.m_dCamber[i] = i + 1.0;
	c.m_dReserve[0] = 70.0;
	c.m_dReserve[1] = 80.0;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { c.Serialize(ar); });
	// Two WORDs, then 24 doubles: the station, slots 0 to 12 and ten reserve values.
	ASSERT_EQ(bytes.size(), 2u + 2u + 24u * 8u);
	EXPECT_EQ(bytes[0], 0);
	EXPECT_EQ(bytes[2], 1);  // version 1

	CCamber r;
	LoadBytes(bytes, [&](CArchive& ar) { r.Serialize(ar); });
	EXPECT_DOUBLE_EQ(r.GetCamberStation(), 12345.0);
	EXPECT_DOUBLE_EQ(r.m_dCamber[5], 70.0);
	EXPECT_DOUBLE_EQ(r.m_dCamber[6], 80.0);
	EXPECT_DOUBLE_EQ(r.m_dCamber[12], 13.0);

	// Version 0: no slots 11 and 12.
	ByteWriter w;
	// This layout has 22 doubles: the station, 11 slots and ten reserve values. The zeros in the
	// reserve also replace the 2.0 read into slot 5, which is why slot 5 ends at 0 while slot 10
	// keeps 2.0.
	w.W(0).W(0).D(500.0).Ds(11, 2.0).Ds(10, 0.0);
	CCamber old;
	LoadBytes(w.b, [&](CArchive& ar) { old.Serialize(ar); });
	EXPECT_DOUBLE_EQ(old.GetCamberStation(), 500.0);
	EXPECT_DOUBLE_EQ(old.m_dCamber[10], 2.0);
	EXPECT_DOUBLE_EQ(old.m_dCamber[11], 0.0);
	EXPECT_DOUBLE_EQ(old.m_dCamber[5], 0.0);
}

// A node made as a copy starts from a new node's reserve: it keeps no bytes
// of the memory it was made in, which a store would write to the file and
// a read would turn into camber slots 5 and 6.
TEST(Camber, CopyStartsWithZeroReserve)
{
	CCamber src;
	src.SetCamberStation(4000.0);
	src.SetCamberByType(0, 2, 10.0);
	src.m_dReserve[0] = 70.0;
	alignas(CCamber) unsigned char buf[sizeof(CCamber)];
	// Writing through a volatile pointer keeps the compiler from dropping the fill as dead stores
	// before the object is constructed. A member that the copy constructor leaves unset then shows
	// the 0x7F pattern instead of a chance zero.
	volatile unsigned char* pFill = buf;
	for (size_t i = 0; i < sizeof buf; ++i)
		pFill[i] = 0x7F;
	CCamber* pCopy = new (buf) CCamber(src);
	EXPECT_DOUBLE_EQ(pCopy->GetCamberStation(), 4000.0);
	EXPECT_DOUBLE_EQ(pCopy->GetCamberByType(0, 2), 10.0);
	for (int i = 0; i < CCamber::kReserve; ++i)
		EXPECT_EQ(pCopy->m_dReserve[i], 0.0) << "reserve " << i;
	EXPECT_EQ(pCopy->m_nOldFormat, 0);
	CCamber back;
	LoadBytes(StoreBytes([&](CArchive& ar) { pCopy->Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
	EXPECT_EQ(back.m_dCamber[5], 0.0);
	EXPECT_EQ(back.m_dCamber[6], 0.0);
	// Placement new took no heap memory, so the destructor is called by hand and nothing is
	// deleted.
	pCopy->~CCamber();
}

TEST(RangePress, ResizeCopyAndArchive)
{
	CRangePress r;
	r.MakeArray(3, TRUE);
	r.MakeArray(2, FALSE);
	// A negative size is ignored: the list keeps the three ranges made above. Size 0, used further
	// down, does empty it.
	r.MakeArray(-1, TRUE);
	EXPECT_EQ(r.GetSize(TRUE), 3);
	r.GetRange(TRUE, 1)->m_bCompress = FALSE;
	r.GetRange(TRUE, 1)->m_dLength = 1500.0;
	CRangePress copy(r);
	EXPECT_FALSE(copy.GetRange(TRUE, 1)->m_bCompress);
	EXPECT_FALSE(copy.IsCompress(TRUE, 1));
	EXPECT_TRUE(copy.IsCompress(TRUE, 0));
	copy.GetRange(FALSE, 1)->m_bCompress = FALSE;
	EXPECT_FALSE(copy.IsCompress(FALSE, 1));
	EXPECT_TRUE(copy.IsCompress(FALSE, 0));
	// Emptying one list of the source must leave the other list alone, and the copy too: the
	// archive below still stores three ranges from the copy.
	r.MakeArray(0, TRUE);
	EXPECT_EQ(r.GetSize(TRUE), 0);
	EXPECT_EQ(r.GetSize(FALSE), 2);

	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
	// A leading int, then for each list its count and 16 bytes per range: 92 bytes for lists of 3
	// and 2.
	EXPECT_EQ(bytes.size(), 4u + 4u + 3u * 16u + 4u + 2u * 16u);
	CRangePress back;
	LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
	EXPECT_EQ(back.GetSize(TRUE), 3);
	EXPECT_DOUBLE_EQ(back.GetRange(TRUE, 1)->m_dLength, 1500.0);
	EXPECT_FALSE(back.GetRange(TRUE, 1)->m_bCompress);

	ByteWriter bad;
	// The leading int is valid, so it is the count of -5 that must raise badData before it is used
	// as a size.
	bad.I(0).I(-5);
	EXPECT_EQ(ArchiveFault([&] { LoadBytes(bad.b, [&](CArchive& ar) { back.Serialize(ar); }); }),
			  CArchiveException::badData);
}

TEST(PlateSangSeDo, DefaultsAndScallopNames)
{
	CPlateSangSeDo s;
	EXPECT_DOUBLE_EQ(s.m_dHStiffDetail[2], 35.0);
	EXPECT_DOUBLE_EQ(s.m_dStagingRing[7], 10.0);
	EXPECT_DOUBLE_EQ(s.m_dEtcDetail2[4], 10.0);
	EXPECT_DOUBLE_EQ(s.m_dSquareStud[2], 250.0);
	EXPECT_DOUBLE_EQ(s.m_dStudZone[5], 500.0);
	EXPECT_EQ(s.m_nManholeDoor, 1);
	EXPECT_EQ(s.m_bManholeDoor, 1);
	EXPECT_EQ(s.m_nOption[1], 1);
	// The four scallop values and the radius and chamfer pairs are the same storage: entries 0 and
	// 1 are the radii, 2 and 3 the chamfers. A write through either name changes the other.
	for (int i = 0; i < 4; ++i)
		s.m_dScallop[i] = 10.0 * (i + 1);
	EXPECT_DOUBLE_EQ(s.m_dScallopRadius[0], 10.0);
	EXPECT_DOUBLE_EQ(s.m_dScallopRadius[1], 20.0);
	EXPECT_DOUBLE_EQ(s.m_dChamferSize[0], 30.0);
	EXPECT_DOUBLE_EQ(s.m_dChamferSize[1], 40.0);
	s.m_dChamferSize[1] = 45.0;
	EXPECT_DOUBLE_EQ(s.m_dScallop[3], 45.0);
}

TEST(PlateSangSeDo, WaterOutletComparisonAndAssemblyValues)
{
	CPlateSangSeDo a, b;
	for (int i = 0; i < 12; ++i)
		a.m_dWaterOut[i] = b.m_dWaterOut[i] = i + 1.0;
	// Slots 5 and 10 do not take part in the comparison, so two records that differ only there
	// count as the same. Slot 6 does take part.
	b.m_dWaterOut[5] = 99.0;
	b.m_dWaterOut[10] = 99.0;
	EXPECT_TRUE(a.IsSameWaterOut(b));
	b.m_dWaterOut[6] = 99.0;
	EXPECT_FALSE(a.IsSameWaterOut(b));
	CDoubleArray arr;
	arr.Add(-1.0);
	a.SetFillAssemVariable(arr);
	// Values are appended behind what the array already holds, here -1. The 6 and the 11, from
	// slots 5 and 10 that the comparison skips, do not appear.
	const double kExpected[] = {-1, 1, 2, 3, 4, 5, 7, 1, 8, 9};
	ASSERT_EQ(arr.GetSize(), 10);
	for (int i = 0; i < 10; ++i)
		EXPECT_DOUBLE_EQ(arr.GetAt(i), kExpected[i]);
}

namespace
{
// A record of version v in the layout the archive documents, every double
// 1.5, every long 3, every byte 1, table B as floats before version 11.
std::vector<BYTE> SangseRecord(int v)
{
	ByteWriter w;
	w.I(v).Ds(9, 1.5);
	if (v > 4)
		w.Ds(3, 1.5);
	w.D(1.5).B(1).B(1);
	w.Ds(3 + 2 + 2, 1.5);
	if (v > 6)
		w.Ds(2, 1.5);
	w.Ds(4, 1.5).B(1).B(1).B(1).B(1);
	w.Ds(8, 1.5).B(1);
	w.Ds(23, 1.5);
	if (v > 5)
		w.I(3);
	w.Ds(6, 1.5);
	if (v > 5)
		w.I(3);
	w.Ds(3, 1.5);
	if (v > 5)
		w.I(3);
	w.B(1);
	w.Ds(2, 1.5);
	// The checks are nested because version 3 brought the eight doubles and version 4 put one more
	// in front of them.
	if (v > 2)
	{
		if (v > 3)
			w.D(1.5);
		w.Ds(8, 1.5);
	}
	w.Ds(3, 1.5).B(1).I(3).Ds(6, 1.5).B(1).B(1).B(1).Ds(20, 1.5);
	for (int i = 0; i < 800; ++i)
	{
		// The width of this one column makes a row 24 bytes before version 11 and 28 from then on.
		// 2.25 is exact as a float, so the widened value can be compared for equality.
		if (v < 11)
			w.F(2.25f);
		else
			w.D(2.25);
		w.D(1.5).I(3).D(1.5);
	}
	if (v > 1)
	{
		w.I(3);
		for (int k = 0; k < 4; ++k)
			w.Ds(15, 1.5).I(3).I(3);
	}
	if (v > 7)
		w.Ds(4, 1.5).B(1);
	if (v > 8)
		w.I(3).I(3);
	if (v >= 11)
		w.Ds(3, 1.5);
	return w.b;
}
}  // namespace

TEST(PlateSangSeDo, ArchiveVersionsTable)
{
	// Version 1 takes none of the optional blocks, 5 stops just before the ints added after
	// version 5, 10 has all but the version 11 changes, and 11 has everything.
	for (int v : {1, 5, 10, 11})
	{
		SCOPED_TRACE(v);
		CPlateSangSeDo s;
		const std::vector<BYTE> rec = SangseRecord(v);
		CMemFile file(const_cast<BYTE*>(rec.data()), static_cast<UINT>(rec.size()));
		{
			CArchive ar(&file, CArchive::load);
			s.SerializeSangse(ar);
			// Closing a loading archive moves the file back over buffered bytes that were not
			// used, so the position checked next is what the reader really consumed.
			ar.Close();
		}
		EXPECT_EQ(file.GetPosition(), rec.size()) << "whole record read";
		EXPECT_DOUBLE_EQ(s.m_dTableB[799], 2.25);
		// Fields that an old record lacks must keep their constructor defaults, such as 1 for the
		// gusset detail and 50.0 for the square stud.
		EXPECT_EQ(s.m_nLiftLugRows, v > 1 ? 3 : 0);
		EXPECT_EQ(s.m_nGussetDetail, v > 5 ? 3 : 1);
		EXPECT_EQ(s.m_nAbutDoor, v > 5 ? 3 : 1);
		EXPECT_DOUBLE_EQ(s.m_dWaterOut[11], v > 4 ? 1.5 : 0.0);
		EXPECT_DOUBLE_EQ(s.m_dSquareStud[0], v >= 11 ? 1.5 : 50.0);
		// Written back as version 11 with doubles.
		const std::vector<BYTE> out = StoreBytes([&](CArchive& ar) { s.SerializeSangse(ar); });
		EXPECT_EQ(out[0], 11);
		CPlateSangSeDo r;
		LoadBytes(out, [&](CArchive& ar) { r.SerializeSangse(ar); });
		EXPECT_DOUBLE_EQ(r.m_dTableB[0], 2.25);
		EXPECT_EQ(StoreBytes([&](CArchive& ar) { r.SerializeSangse(ar); }), out);
	}
	// Loading and storing a hand-built version 11 record must give the same bytes, which ties the
	// writer's field order to SangseRecord and not just to its own reader.
	EXPECT_EQ(SangseRecord(11), StoreBytes([&](CArchive& ar) {
				  CPlateSangSeDo s;
				  LoadBytes(SangseRecord(11), [&](CArchive& a2) { s.SerializeSangse(a2); });
				  s.SerializeSangse(ar);
			  }));
}

TEST(PlateSangSeDo, OldFormatRecord)
{
	for (int nOptionA : {0, 1})
	{
		SCOPED_TRACE(nOptionA);
		ByteWriter w;
		w.D(600.0).D(800.0);
		CString s1("a"), s2("b");
		// The strings go through a real archive because CArchive puts its own length prefix before
		// the characters.
		w.Bytes(StoreBytes([&](CArchive& ar) { ar << s1 << s2; }));
		w.D(0.0).D(5.0).D(19.0).D(100.0).D(10.0);
		w.W(4).B(static_cast<uint8_t>(nOptionA)).B(0);
		w.Ds(20, 150.0);
		// P entries are stored as all 200 doubles followed by all 200 ints, not pair by pair; the
		// further P entries below follow the same order.
		w.Ds(200, 0.0);
		for (int i = 0; i < 200; ++i)
			w.I(0);
		w.D(35.0).D(50.0).Ds(5, 0.0);
		w.D(1).D(2).D(3).D(4).D(5).D(6).D(7).D(8).D(9).D(10);
		if (nOptionA)
		{
			w.Ds(2, 0.0).I(0).B(0).B(2).B(0).B(0);
			// The last two ints are the P and Q counts. The tables hold 200 entries each, so 202
			// and 201 mean that two P entries and one Q entry follow the fixed part. A reader that
			// missed them would take 91 from the wrong place.
			w.D(30.0).D(11).D(12).D(13).D(14).D(15).D(16).D(17).I(202).I(201);
			for (int i = 0; i < 200; ++i)
				w.I(0).D(0.0);
			w.Ds(2, 0.0).I(0).I(0);  // two further P entries
			w.I(0).D(0.0);           // one further Q entry
			w.D(91).D(94).D(95).D(96).Ds(7, 0.0);
		}
		CPlateSangSeDo s;
		CMemFile file(w.b.data(), static_cast<UINT>(w.b.size()));
		{
			CArchive ar(&file, CArchive::load);
			s.SerializeForOldVersion(ar);
			ar.Close();
		}
		EXPECT_EQ(file.GetPosition(), w.b.size());
		EXPECT_DOUBLE_EQ(s.m_dAbutDoor[3], 600.0);
		EXPECT_DOUBLE_EQ(s.m_dAbutDoor[4], 800.0);
		EXPECT_EQ(s.m_bEtcFlag[1], 1);
		EXPECT_EQ(s.m_nStudCount, 4);
		EXPECT_DOUBLE_EQ(s.m_dScallop[1], 50.0);
		// The ten values 1 to 10 do not map straight onto the slots: slot 6 gets 6, where plain
		// order would give 7.
		EXPECT_DOUBLE_EQ(s.m_dWaterOut[6], 6.0);
		EXPECT_DOUBLE_EQ(s.m_dHStiffDetail[2], 10.0);
		EXPECT_DOUBLE_EQ(s.m_dEtcDetail2[3], 200.0);
		EXPECT_DOUBLE_EQ(s.m_dEtcDetail2[4], 10.0);
		EXPECT_DOUBLE_EQ(s.m_dEtcDetail2[5], 400.0);
		EXPECT_DOUBLE_EQ(s.m_dWaterOut[8], nOptionA ? 91.0 : 0.0);
		EXPECT_DOUBLE_EQ(s.m_dEtcDetail2[2], nOptionA ? 125.0 : 0.0);
	}
}

TEST(JackupStiff, ArchiveCopyAndLinkType)
{
	CJackupStiff j;
	j.m_vJewon[0] = CVector(200.0, 20.0, 1800.0);
	j.m_vJewon[1] = CVector(180.0, 16.0, 1700.0);
	j.m_dVL = 900.0;
	j.m_dVG = 35.0;
	EXPECT_EQ(j.GetLinkType(), 5u);
	// TRUE picks m_vJewon[0] and FALSE m_vJewon[1]; x is the width, y the thickness and z the
	// height.
	EXPECT_DOUBLE_EQ(j.GetWidth(TRUE), 200.0);
	EXPECT_DOUBLE_EQ(j.GetThick(FALSE), 16.0);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { j.Serialize(ar); });
	// Bx-object part: int 0 and the state bits.
	EXPECT_EQ(bytes.size(), 8u + 4u + 8u * 8u);
	CJackupStiff r;
	LoadBytes(bytes, [&](CArchive& ar) { r.Serialize(ar); });
	EXPECT_DOUBLE_EQ(r.GetHeight(FALSE), 1700.0);
	EXPECT_DOUBLE_EQ(r.m_dVG, 35.0);
	CJackupStiff c;
	// Assignment carries the two size vectors but leaves m_dVL at the target's own value, unlike
	// the archive, which stores all eight doubles.
	c = j;
	EXPECT_DOUBLE_EQ(c.GetHeight(TRUE), 1800.0);
	EXPECT_DOUBLE_EQ(c.m_dVL, 0.0);  // not copied
}

TEST(WebHStiff, RowsSidesAndArchive)
{
	CWebHStiff w;
	w.m_dHeight[0][0] = 0.2;
	w.m_dHeight[0][4] = 0.8;
	w.m_dHeight[1][1] = 0.3;
	EXPECT_EQ(w.GetUpperDan(TRUE), 1);
	EXPECT_EQ(w.GetLowerDan(TRUE), 1);
	EXPECT_FALSE(w.IsEmpty(1, FALSE));
	EXPECT_TRUE(w.IsEmpty(2, FALSE));
	// m_nSide can hide a side without clearing its heights: 1 leaves only the TRUE side, so the
	// 0.3 in row 1 of the other counts as empty, and 3 brings it back.
	w.m_nSide = 1;
	EXPECT_TRUE(w.IsEmpty(1, FALSE));
	EXPECT_FALSE(w.IsEmpty(0, TRUE));
	w.m_nSide = 3;
	EXPECT_FALSE(w.IsEmpty(1, FALSE));
	EXPECT_FALSE(w.IsEmpty(0, TRUE));

	w.m_dThick[0] = 10.0;
	w.m_dWidth[0] = 100.0;
	w.m_dRowExtra[0][2] = 7.0;
	w.m_dSttCut[0][2] = 15.0;
	w.m_dEndCut[0][2] = 20.0;
	CDoubleArray arr;
	w.SetFillAssmVariable(arr, TRUE);
	// Thickness and width come first, then two values for each of six rows, so row 2 lands at 2 +
	// 2 * 2 = 6 and 7. The second value is the sum of both cuts, 15 + 20 = 35.
	ASSERT_EQ(arr.GetSize(), 14);
	EXPECT_DOUBLE_EQ(arr.GetAt(0), 10.0);
	EXPECT_DOUBLE_EQ(arr.GetAt(6), 7.0);
	EXPECT_DOUBLE_EQ(arr.GetAt(7), 35.0);

	w.SetTotalDansu(TRUE, FALSE, 2);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { w.Serialize(ar); });
	EXPECT_EQ(bytes.size(), 8u + 4u + 16u + 2u * (16u + 4u + 36u * 8u) + 4u);
	CWebHStiff r;
	LoadBytes(bytes, [&](CArchive& ar) { r.Serialize(ar); });
	EXPECT_EQ(r.GetTotalDansu(TRUE, FALSE), 2);
	EXPECT_DOUBLE_EQ(r.m_dHeight[0][4], 0.8);
	EXPECT_EQ(r.m_nSide, 3);

	// Seven rows on a side, or a negative count, do not fit the record.
	for (int nRows : {7, -1})
	{
		std::vector<BYTE> bad = bytes;
		// Offset 44 is the first side's row count, behind the 28 bytes of the common part and 16
		// bytes of that side. The 36 doubles after it have room for six rows only.
		const size_t nAt = 8 + 4 + 16 + 16;
		std::memcpy(&bad[nAt], &nRows, 4);
		CWebHStiff x;
		EXPECT_EQ(ArchiveFault([&] { LoadBytes(bad, [&](CArchive& ar) { x.Serialize(ar); }); }),
				  CArchiveException::badData)
			<< nRows;
	}
}
