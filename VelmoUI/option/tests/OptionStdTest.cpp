/*
 * Checks the option store's defaults and the bytes of its archive. Store and Load run Serialize
 * over a memory file, so a test can write a store to bytes, alter or cut them, and read them back
 * into another store. FillPattern gives the archived fields recognisable values, and ArchivedDiff
 * names those that differ between two stores. OldArchive writes by hand what an earlier version
 * held. The field walks expand VELMO_OPTION_ARCHIVE, whose order and version numbers therefore
 * decide what these helpers fill, compare and write.
 */
#include "VelmoUI/option/OptionStd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
#include "VelmoUI/option/tests/PlaceholderArchive.inc"

std::vector<BYTE> Store(COptionStd& o)
{
	CMemFile file;
	{
		// The archive buffers its output, so it is closed and gone before the file's bytes are
		// copied out.
		CArchive ar(&file, CArchive::store);
		o.Serialize(ar);
		ar.Close();
	}
	return file.GetBufferCopy();
}

// The bytes come by value because CMemFile wants a writable buffer; callers can pass a const
// vector, and the copy lives until the load ends.
void Load(COptionStd& o, std::vector<BYTE> bytes)
{
	CMemFile file(bytes.data(), (UINT)bytes.size());
	CArchive ar(&file, CArchive::load);
	o.Serialize(ar);
	ar.Close();
}

// Whether loading throws the archive exception.
bool LoadFails(COptionStd& o, const std::vector<BYTE>& bytes)
{
	try
	{
		Load(o, bytes);
	}
	catch (CArchiveException* e)
	{
		// MFC exceptions are thrown as pointers, and the catcher must release them with Delete.
		// Any other exception type passes through and fails the test.
		e->Delete();
		return true;
	}
	return false;
}

// Every value distinct, in the archive's order, as the old store's pattern.
struct Pattern
{
	// One counter runs through every overload, so two fields that change places in the archive
	// also change the bytes. An int filled at seq 1 gets 4, the next one 11.
	int seq = 1;
	void operator()(CString& s) { s.Format("t%d", seq++); }
	void operator()(int& v) { v = seq++ * 7 - 3; }
	void operator()(uint64_t& v)
	{
		// A 64-bit field uses up two numbers, low half first: from seq 1 the halves are 4 and 11,
		// giving 0x0000000B00000004.
		const uint32_t lo = (uint32_t)(seq++ * 7 - 3);
		const uint32_t hi = (uint32_t)(seq++ * 7 - 3);
		v = ((uint64_t)hi << 32) | lo;
	}
	void operator()(double& v) { v = seq++ + 0.5; }
	void operator()(CWordArray& w)
	{
		// A new store already holds 18 entries here; without clearing, the list would grow to 36.
		w.RemoveAll();
		for (int k = 0; k < 18; ++k)
			w.Add((WORD)(seq++ & 0xFFFF));
	}
	void operator()(CDoubleArray& d)
	{
		d.RemoveAll();
		// The length is fixed before the loop because the loop moves seq on. It runs from 1 to 5:
		// at seq 7 the list gets 3 values, 7.25, 8.25 and 9.25.
		const int c = 1 + seq % 5;
		for (int k = 0; k < c; ++k)
			d.Add(seq++ + 0.25);
	}
};

void FillPattern(COptionStd& o)
{
	Pattern p;
// The field's type picks the overload of Pattern; the version number plays no part, so fields of
// every version are filled.
#define FILL(name, ver) p(o.name);
	VELMO_OPTION_ARCHIVE(FILL)
#undef FILL
}

bool Same(int a, int b) { return a == b; }
bool Same(uint64_t a, uint64_t b) { return a == b; }
// Exact comparison is right here: the doubles are archived as their raw bytes, so a round trip may
// not change a single bit.
bool Same(double a, double b) { return a == b; }
bool Same(const CString& a, const CString& b) { return a == b; }
bool Same(const CWordArray& a, const CWordArray& b)
{
	if (a.GetSize() != b.GetSize())
		return false;
	for (INT_PTR k = 0; k < a.GetSize(); ++k)
		if (a[k] != b[k])
			return false;
	return true;
}
bool Same(const CDoubleArray& a, const CDoubleArray& b)
{
	if (a.GetSize() != b.GetSize())
		return false;
	for (INT_PTR k = 0; k < a.GetSize(); ++k)
		if (a[k] != b[k])
			return false;
	return true;
}

// Names of the archived fields that differ.
std::vector<std::string> ArchivedDiff(const COptionStd& a, const COptionStd& b)
{
	std::vector<std::string> out;
// The field name is turned into text, so a caller can see which fields differ and not just that
// some do.
#define DIFF(name, ver) \
	if (!Same(a.name, b.name)) \
		out.push_back(#name);
	VELMO_OPTION_ARCHIVE(DIFF)
#undef DIFF
	return out;
}

// An archive of version nVersion as an older program wrote it: only the
// fields that version holds.  The values are the pattern's.
std::vector<BYTE> OldArchive(int nVersion, const COptionStd& from)
{
	// Works on a copy because the array's Serialize is not const, while the source store is.
	COptionStd o;
	o.CopyArchivedFrom(from);
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		ar << nVersion;
		auto put = [&](auto& v, int ver) {
			// ver is the first version that holds the field. With nVersion 1, a field marked 2
			// leaves no bytes at all, not even a zero.
			if (nVersion < ver)
				return;
			using T = std::decay_t<decltype(v)>;
			// The 64-bit masks travel as two 32-bit halves, low one first; 0x100000001 becomes 1
			// and 1.
			if constexpr (std::is_same_v<T, uint64_t>)
				ar << (int)(uint32_t)v << (int)(uint32_t)(v >> 32);
			else if constexpr (std::is_same_v<T, CWordArray>)
				v.Serialize(ar);
			else if constexpr (std::is_same_v<T, CDoubleArray>)
			{
				// Scale lists are an int count followed by the doubles. The damage test below
				// relies on this layout when it overwrites the count.
				ar << (int)v.GetSize();
				for (INT_PTR k = 0; k < v.GetSize(); ++k)
					ar << v[k];
			}
			else
				ar << v;
		};
#define PUT(name, ver) put(o.name, ver);
		VELMO_OPTION_ARCHIVE(PUT)
#undef PUT
		ar.Close();
	}
	return file.GetBufferCopy();
}
} // namespace

TEST(OptionStd, NewStoreHoldsTheDefaults)
{
	COptionStd o;
	ASSERT_EQ(o.m_arrGenDrawingNo.GetSize(), 18);
	ASSERT_EQ(o.m_arrGenTitleNo.GetSize(), 18);
	for (int k = 0; k < 18; ++k)
	{
		EXPECT_EQ(o.m_arrGenDrawingNo[k], 0);
		EXPECT_EQ(o.m_arrGenTitleNo[k], 1);
	}
	struct ScaleCase
	{
		const char* name;
		// A reference into o, so the table must not outlive the store.
		const CDoubleArray& arr;
		std::vector<double> want;
	};
	const ScaleCase scales[] = {
	    {"detail", o.m_arrDetailScale, {30, 500, 500, 3, 20, 10, 10, 10, 30}},
	    {"general", o.m_arrGeneralScale, {100, 50, 800, 800}},
	    {"hbracing", o.m_arrHBracingScale, {50, 10, 500, 500}},
	    {"splice", o.m_arrSpliceScale, {20, 20, 20}},
	    {"crossbeam", o.m_arrCrossBeamScale, {30, 30, 30, 10, 10, 5, 10, 10, 10, 10, 10, 10, 10, 10, 500, 500}},
	    {"vbracing", o.m_arrVBracingScale, {300, 300, 25, 25, 10, 10, 500, 500}},
	};
	for (const ScaleCase& c : scales)
	{
		// Asserted, not just expected: with a shorter list the loop below would index past its
		// end.
		ASSERT_EQ(c.arr.GetSize(), (INT_PTR)c.want.size()) << c.name;
		for (size_t k = 0; k < c.want.size(); ++k)
			EXPECT_EQ(c.arr[(INT_PTR)k], c.want[k]) << c.name << " row " << k;
	}
	// The table masks are signed and start with every bit set, which reads as -1.
	EXPECT_EQ(o.m_dwBMSteelTables, -1);
	EXPECT_EQ(o.m_dwBMPaintTables, -1);
	EXPECT_EQ(o.m_dwBMWeldTables, -1);
	EXPECT_EQ(o.m_dwGenDimPlanTop, 0x2088u);
	EXPECT_EQ(o.m_dwGenDimPlanBottom, 0x10Cu);
	EXPECT_EQ(o.m_dwGenDimSideTop, 0x2202u);
	EXPECT_EQ(o.m_dwGenDimSideBottom, 0x1400u);
	EXPECT_EQ(o.m_dwDetDimPlanTop, 0x2018u);
	EXPECT_EQ(o.m_dwDetDimPlanBottom, 0x24u);
	EXPECT_EQ(o.m_dwDetDimSideTop, 0x2043u);
	EXPECT_EQ(o.m_dwDetDimSideBottom, 0x400u);
	EXPECT_EQ(o.m_dwGeneralMarkFlags, 0xFFFFFF);
	EXPECT_EQ(o.m_dCamberTableRowHeight, 1.0);
	EXPECT_EQ(o.m_dDeckRebarReserved1, 3.0);
	EXPECT_EQ(o.m_dDeckRebarReserved2, 3.0);
	EXPECT_EQ(o.m_dDeckRebarFrontPosLeft, 0.0);
	EXPECT_EQ(o.m_dDeckRebarFrontPosRight, 2.0);
	EXPECT_EQ(o.m_dDeckRebarRebarSpacing, 1000.0);
	EXPECT_STREQ(o.m_strGenDogakFile, "C:\\VelmoWork\\DGK_Sample\\Default.dgk");
	EXPECT_STREQ(o.GetDogakFile(), "C:\\VelmoWork\\DGK_Sample\\Default.dgk");
	EXPECT_TRUE(o.m_strGenDrawingNoPrefix.IsEmpty());
	EXPECT_EQ(o.m_nCurPage, 0);
	EXPECT_EQ(o.m_nReserved, 0);
	EXPECT_EQ(o.m_nDetailReserved, 0);
	EXPECT_EQ(o.m_nSpliceReserved5, 0);
	EXPECT_EQ(o.m_bDetailVStiffLeftRighView, 0);
	EXPECT_EQ(o.m_nDetailDivDom, 2);
	EXPECT_EQ(o.m_nCamberTableColumns, 30);
	EXPECT_EQ(o.m_bVBracingKeyPlanSplice, 1);
	EXPECT_EQ(o.m_nBMSteelLineCount, 50);
}

TEST(OptionStd, InitOptionBMTouchesOnlyTheTableOptions)
{
	COptionStd o;
	o.m_dwBMSteelTables = 5;
	o.m_nBMOutJewonType = 3;
	// 7 is not the default of this field, so a reset that reached beyond the table options would
	// show.
	o.m_bGenTitleNumber = 7;
	o.InitOptionBM();
	EXPECT_EQ(o.m_dwBMSteelTables, -1);
	EXPECT_EQ(o.m_nBMOutJewonType, 0);
	EXPECT_EQ(o.m_bGenTitleNumber, 7);
}

TEST(OptionStdArchive, BytesAreThoseOfTheItemByItemStore)
{
	COptionStd fresh;
	std::vector<BYTE> want(kPlaceholderNewStore, kPlaceholderNewStore + sizeof(kPlaceholderNewStore));
	// The old store held no defaults but the frame file and the row height.
	COptionStd zero;
	// A new store holds more defaults than the reference bytes do, so these are loaded first and
	// must come out again unchanged.
	Load(zero, want);
	EXPECT_EQ(Store(zero), want);

	COptionStd pat;
	// With distinct values, a field written out of order or in another width breaks the
	// comparison, which a store full of zeros could hide.
	FillPattern(pat);
	std::vector<BYTE> wantPattern(kPlaceholderPatternStore,
	                              kPlaceholderPatternStore + sizeof(kPlaceholderPatternStore));
	EXPECT_EQ(Store(pat), wantPattern);

	// Begins with the version 17 and an empty text as the single byte 0.
	std::vector<BYTE> b = Store(fresh);
	ASSERT_GE(b.size(), 5u);
	EXPECT_EQ(b[0], 0x11);
	EXPECT_EQ(b[1], 0x00);
	EXPECT_EQ(b[2], 0x00);
	EXPECT_EQ(b[3], 0x00);
	EXPECT_EQ(b[4], 0x00);
}

TEST(OptionStdArchive, RoundTripKeepsEveryArchivedFieldAndNoOther)
{
	COptionStd src;
	FillPattern(src);
	// Cut to two rows, against nine in the receiving store, so the load has to shrink a list.
	src.m_arrDetailScale.SetSize(2);
	src.m_arrCrossBeamScale.Add(77.0);
	COptionStd dst;
	// These four fields are not archived. They are set away from their defaults, so the test
	// notices both a load that overwrites them and one that resets them.
	dst.m_nCurPage = 9;
	dst.m_bVBracingKeyPlanSplice = 0;
	dst.m_dwGeneralPlanFlags = 0x12;
	dst.m_nReserved = 4;
	Load(dst, Store(src));
	EXPECT_TRUE(ArchivedDiff(src, dst).empty());
	EXPECT_EQ(dst.m_arrDetailScale.GetSize(), 2);
	EXPECT_EQ(dst.m_nCurPage, 9);
	EXPECT_EQ(dst.m_bVBracingKeyPlanSplice, 0);
	EXPECT_EQ(dst.m_dwGeneralPlanFlags, 0x12);
	EXPECT_EQ(dst.m_nReserved, 4);
	EXPECT_EQ(Store(dst), Store(src));
}

TEST(OptionStdArchive, OlderVersionsReadWhatTheyHold)
{
	COptionStd pat;
	FillPattern(pat);
	struct Case
	{
		int version;
		bool keyPlanMarks;  // the two key-plan groups of version 1
		bool slabGeneral;   // from version 2
		bool qzCadBlock;    // from version 15
	};
	// The versions sit on the steps where fields were added: 0 has neither key-plan group, 1 adds
	// them, 2 the slab fields, 15 the block switch and 17 the last field checked here.
	const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false},
	                      {15, true, true, true}, {17, true, true, true}};
	for (const Case& c : cases)
	{
		COptionStd o;
		Load(o, OldArchive(c.version, pat));
		COptionStd fresh;
		EXPECT_EQ(o.m_bGenTitleNumber, pat.m_bGenTitleNumber) << c.version;
		// A field the archive lacks must keep the default of a new store. For version 1 this line
		// expects the pattern's value, while the slab fields below still expect the default.
		EXPECT_EQ(o.m_bCrossBeamKeyPlanSplice, (c.keyPlanMarks ? pat : fresh).m_bCrossBeamKeyPlanSplice) << c.version;
		EXPECT_EQ(o.m_bCrossBeamKeyPlanOneLine, (c.keyPlanMarks ? pat : fresh).m_bCrossBeamKeyPlanOneLine) << c.version;
		EXPECT_EQ(o.m_bVBracingKeyPlanJijumMark, (c.keyPlanMarks ? pat : fresh).m_bVBracingKeyPlanJijumMark) << c.version;
		EXPECT_EQ(o.m_bSlabGenPlanView, (c.slabGeneral ? pat : fresh).m_bSlabGenPlanView) << c.version;
		EXPECT_EQ(o.m_dSlabGenScaleGeneral, (c.slabGeneral ? pat : fresh).m_dSlabGenScaleGeneral) << c.version;
		EXPECT_EQ(o.m_bGenQzCadBlock, (c.qzCadBlock ? pat : fresh).m_bGenQzCadBlock) << c.version;
		EXPECT_EQ(o.m_bDetailVStiffLeftRighView, (c.version >= 17 ? pat : fresh).m_bDetailVStiffLeftRighView)
		    << c.version;
		EXPECT_EQ(o.m_arrVBracingScale.GetSize(), pat.m_arrVBracingScale.GetSize()) << c.version;
	}
}

TEST(OptionStdArchive, CamberRowHeightOfOldArchivesIsOne)
{
	COptionStd pat;
	pat.m_dCamberTableRowHeight = 2.5;
	for (int v : {13, 14, 17})
	{
		COptionStd o;
		// Neither 1.0 nor 2.5, so version 13 passes only if the load itself sets 1.0; leaving the
		// field alone would keep 7.0.
		o.m_dCamberTableRowHeight = 7.0;
		Load(o, OldArchive(v, pat));
		EXPECT_EQ(o.m_dCamberTableRowHeight, v < 14 ? 1.0 : 2.5) << v;
	}
}

TEST(OptionStdArchive, ScaleListsTakeTheArchivesCount)
{
	// Longer than, shorter than and empty against the default of three rows; the loaded list must
	// replace the old one, not extend or merge with it.
	for (int n : {5, 2, 0})
	{
		COptionStd src;
		src.m_arrSpliceScale.RemoveAll();
		for (int k = 0; k < n; ++k)
			src.m_arrSpliceScale.Add(11.0 + k);
		COptionStd o;
		ASSERT_EQ(o.m_arrSpliceScale.GetSize(), 3);
		Load(o, Store(src));
		ASSERT_EQ(o.m_arrSpliceScale.GetSize(), n);
		for (int k = 0; k < n; ++k)
			EXPECT_EQ(o.m_arrSpliceScale[k], 11.0 + k);
	}
}

TEST(OptionStdArchive, KoreanTextTravelsAsCodePage949)
{
	COptionStd o;
	o.m_strGenForwardText = "교량";
	std::vector<BYTE> b = Store(o);
	// The text's length byte, then two bytes for each of the two syllables. The length counts
	// converted bytes: 4, where UTF-8 would need 6.
	const BYTE cp949[] = {4, 0xB1, 0xB3, 0xB7, 0xAE};
	EXPECT_NE(std::search(b.begin(), b.end(), cp949, cp949 + 5), b.end());
	COptionStd back;
	Load(back, b);
	EXPECT_STREQ(back.m_strGenForwardText, "교량");
}

TEST(OptionStdArchive, ADamagedArchiveLeavesTheStoreAsItWas)
{
	COptionStd pat;
	FillPattern(pat);
	const std::vector<BYTE> full = Store(pat);
	COptionStd before;
	// 42 is not the default, so a failed load that reset the store would be caught as well as one
	// that left it half filled.
	before.m_bGenTitleNumber = 42;
	const std::vector<BYTE> beforeBytes = Store(before);
	for (int k = 0; k < 10; ++k)
	{
		// Spreads ten cuts from 1 byte to one byte short of the whole. For 1000 bytes, k = 0 gives
		// 1, k = 1 gives 111 and k = 9 gives 999, so no cut is empty or complete.
		const size_t cut = 1 + (full.size() - 2) * k / 9;
		std::vector<BYTE> part(full.begin(), full.begin() + (std::ptrdiff_t)cut);
		COptionStd o;
		o.m_bGenTitleNumber = 42;
		EXPECT_TRUE(LoadFails(o, part)) << cut;
		// Comparing the stored bytes covers every archived field at once, including those read
		// before the cut.
		EXPECT_EQ(Store(o), beforeBytes) << cut;
	}
	// A negative version is damage.
	std::vector<BYTE> neg = full;
	// Four bytes of 0xFF are -1 as a 32-bit int.
	neg[0] = neg[1] = neg[2] = neg[3] = 0xFF;
	COptionStd o;
	EXPECT_TRUE(LoadFails(o, neg));
	// A huge scale count is damage, not a list to allocate: the deck and
	// tendon fields after the general scale list are not enough bytes.
	COptionStd one;
	// A single unusual value makes the list easy to find in the bytes; its count is the int just
	// before it.
	one.m_arrGeneralScale.RemoveAll();
	one.m_arrGeneralScale.Add(12345.0);
	std::vector<BYTE> b = Store(one);
	const BYTE d[8] = {0, 0, 0, 0, 0x80, 0x1C, 0xC8, 0x40};  // 12345.0
	auto at = std::search(b.begin(), b.end(), d, d + 8);
	ASSERT_NE(at, b.end());
	// The count is little-endian: 01 00 00 00 becomes 00 10 00 00, which is 0x1000.
	at[-4] = 0x00;
	at[-3] = 0x10;  // a count of 4096
	COptionStd o2;
	EXPECT_TRUE(LoadFails(o2, b));
	// Still the four default rows, so the list was not emptied or resized before the load failed.
	EXPECT_EQ(o2.m_arrGeneralScale.GetSize(), 4);
}

// A store of a later program has a layout we do not know: it is refused,
// and nothing of it is read.
TEST(OptionStdArchive, ANewerVersionIsRefused)
{
	COptionStd pat;
	FillPattern(pat);
	std::vector<BYTE> b = Store(pat);
	// The version's low byte alone goes from 17 to 18; the fields after it stay readable, so only
	// the version check can refuse this archive.
	b[0] = 18;
	b.push_back(0xAB);
	b.push_back(0xCD);
	COptionStd o;
	const COptionStd fresh;
	EXPECT_TRUE(LoadFails(o, b));
	EXPECT_TRUE(ArchivedDiff(fresh, o).empty());
}

TEST(OptionStd, ScaleAtFallsBackForMissingAndNonPositiveRows)
{
	CDoubleArray arr;
	arr.Add(30.0);
	arr.Add(0.0);
	arr.Add(-5.0);
	struct Case
	{
		int row;
		double want;
	};
	// Row 0 holds a usable scale. Row 1 is zero, row 2 negative, row 3 lies past the end and -1
	// before the start; these four give the fallback 7.0.
	const Case cases[] = {{0, 30.0}, {1, 7.0}, {2, 7.0}, {3, 7.0}, {-1, 7.0}};
	for (const Case& c : cases)
		EXPECT_EQ(COptionStd::GetScaleAt(arr, c.row, 7.0), c.want) << c.row;
}
