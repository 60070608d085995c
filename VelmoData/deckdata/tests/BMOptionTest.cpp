/*
 * Tests CBMOption's text and index lookups, its defaults, its archive in versions 0 to 2 and its
 * .qmf files. Store and Load pass a record through memory, so whole records can be compared as
 * bytes instead of field by field. ChangeAll supplies a record far from the defaults, which shows
 * both that a good load restores the stored values and that a refused load changes none of them.
 */
#include "VelmoData/deckdata/BMOption.h"

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<BYTE> Store(CBMOption& opt)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	opt.Serialize(ar);
	// Closing flushes the archive's buffer into the file, so it has to come before the copy is
	// taken.
	ar.Close();
	return file.GetBufferCopy();
}

// The bytes are taken by value because CMemFile wants a writable pointer; the caller's buffer
// stays as it was.
void Load(CBMOption& opt, std::vector<BYTE> bytes)
{
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	opt.Serialize(ar);
	ar.Close();
}

// Every field that a load must restore, changed away from its default.
void ChangeAll(CBMOption& o)
{
	o.m_bPave = 0;
	o.m_dPaveThick = 75.0;
	o.m_dTackCoat = 2.0;
	o.m_nNamePostA[2] = 5;
	o.m_nNamePlateCount = 4;
	o.m_bStyrofoamLeft = 0;
	o.m_nExpJointRebarB[1] = 6;
	o.m_dExpJointQtyA[1] = 99.0;
	o.m_sExpJointTypeStt = "X";
	o.m_sExpJointTypeEnd = "Y";
	o.m_dExpJointMargin = 1.0;
	o.m_nExpJointV1 = 7;
	o.m_nCoverSwitch[6] = 0;
	o.m_dCoverHeight[3] = 1.0;
	o.m_nNotchPos = 2;
	o.m_sNotchType = "강판";
	o.m_dSoundProofHeightRight = 5.0;
	o.m_dRailingLength[2] = 9.0;
	o.m_dNumbers[1] = 3.0;
	o.m_dWingWall[3] = 1.0;
	o.m_nTopBracket[1] = 4;
	o.m_nDeckFinisherPos = 0;
	o.m_nRebarManufactureConfined = 4;
	o.m_dDroppingPreventMargin[1] = 2.0;
	o.m_nConduit150[1] = 3;
	o.m_nIntAfterDrainType = 0;
	o.m_nDrainType = 2;
	// The defaults of these switches are only 0 and 1, so 5 differs from the default in every
	// element.
	for (int& n : o.m_nOutSwitch)
		n = 5;
}

// The files of this test program go to one scratch folder, removed when it ends.
std::string OptionTempPath(const char* name)
{
	static const velmo_test::ScratchDir dir("velmo-bmoption");
	return dir.File(name);
}
}  // namespace

TEST(BMOption, TextsAndRebarSizes)
{
	struct Row
	{
		CString sGot;
		const char* sWant;
	};
	// The first rows probe the edges of the size lookup: a strength of 4000 gives the H prefix and
	// 3999.9 still gives D, while index 7 is the last size and index 8 yields an empty text.
	const Row rows[] = {
		{CBMOption::GetRebarDia(3, 4000.0), "H22"},
		{CBMOption::GetRebarDia(3, 3999.9), "D22"},
		{CBMOption::GetRebarDia(0, 3000.0), "D13"},
		{CBMOption::GetRebarDia(7, 4000.0), "H35"},
		{CBMOption::GetRebarDia(8, 4000.0), ""},
		{CBMOption::GetNotchPos(0L), "좌측적용"},
		{CBMOption::GetPosDeckFinisher(0), "미적용"},
		{CBMOption::GetDroppingPrevent(1), "수평적용"},
		{CBMOption::GetDroppingPrevent(0), "수평수직적용"},
		{CBMOption::GetBMOptItem(1001), "콘크리트 구입"},
		{CBMOption::GetBMOptItem(1029), "전 선 관"},
		{CBMOption::GetBMOptItem(1030), ""},
		{CBMOption::GetExpansionJointCoverPos(4), "중   분   대"},
		{CBMOption::GetParapetType(2), "보차도경계용"},
		{CBMOption::GetTimberQuality(1), "강관"},
		{CBMOption::GetRebarManufactureType(4), "미적용"},
		{CBMOption::GetRebarManufactureType(5), ""},
	};
	for (const Row& r : rows)
		EXPECT_EQ(r.sGot, CString(r.sWant));

	EXPECT_EQ(CBMOption::GetRebarDiaIndex("D35"), 7);
	EXPECT_EQ(CBMOption::GetRebarDiaIndex("H13"), 0);
	EXPECT_EQ(CBMOption::GetRebarDiaIndex("H16"), 1);
	// An unknown prefix yields 0, which is also the index of size 13, so a caller cannot tell the
	// two apart. The unknown drain text below falls back to 0 in the same way.
	EXPECT_EQ(CBMOption::GetRebarDiaIndex("M22"), 0);
	EXPECT_EQ(CBMOption::GetNotchPos(CString("양측적용")), 2);
	EXPECT_EQ(CBMOption::GetIdxDeckFinisher("양측적용"), 3);
	EXPECT_EQ(CBMOption::GetDroppingPrevent(CString("수평수직적용")), 0);
	EXPECT_EQ(CBMOption::GetIdxDrainEstablishType("하천및육교용"), 2);
	EXPECT_EQ(CBMOption::GetIdxDrainEstablishType("nothing"), 0);

	CBMOption opt;
	EXPECT_EQ(opt.GetDrainEstablishType(), CString("하천용"));
	// Index 4 is one step above the 22 of index 3, hence H25; the untouched entry read next holds
	// index 1, hence D16.
	opt.m_nExpJointRebarA[1] = 4;
	EXPECT_EQ(opt.GetExpansionJointDia(1, 1, 4000.0), CString("H25"));
	EXPECT_EQ(opt.GetExpansionJointDia(0, 0, 3000.0), CString("D16"));
}

TEST(BMOption, DefaultsAndArchiveSize)
{
	CBMOption opt;
	EXPECT_EQ(opt.m_dPaveThick, 80.0);
	EXPECT_EQ(opt.m_sExpJointTypeStt, CString("UCF-50 S"));
	EXPECT_EQ(opt.m_sNotchType, CString("알루미늄판"));
	EXPECT_EQ(opt.m_nDeckFinisherPos, 2);
	// Switches 0 to 8, 13, 20 and 30 are off. Elements left out of the list would count as 0, so
	// it has to grow along with kOutSwitches.
	const int kWant[CBMOption::kOutSwitches] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1,
		1, 1, 1, 1, 1, 0};
	for (int i = 0; i < CBMOption::kOutSwitches; ++i)
		EXPECT_EQ(opt.m_nOutSwitch[i], kWant[i]) << i;

	const std::vector<BYTE> bytes = Store(opt);
	ASSERT_GE(bytes.size(), 4u);
	// The version leads the archive as a little-endian int, so its value 2 sits in the first byte.
	EXPECT_EQ(bytes[0], 2);
	EXPECT_EQ(bytes[1], 0);
}

TEST(BMOption, OlderVersionsKeepTheLaterFields)
{
	// Version 0 lacks the confined-concrete grade (an int after the three
	// fabrication grades) and the trailing version-1 int.
	CBMOption probe;
	// Two unusual values serve as markers, so that the offsets of these fields can be found in the
	// bytes without repeating the whole layout here.
	probe.m_nRebarManufactureConfined = 1234567;
	probe.m_nExpJointV1 = 7654321;
	std::vector<BYTE> bytes = Store(probe);
	// Tries every byte offset, not just multiples of four, and returns the buffer size when the
	// value is absent.
	auto find = [&bytes](int v) {
		for (size_t i = 0; i + 4 <= bytes.size(); ++i)
			if (std::memcmp(&bytes[i], &v, 4) == 0)
				return i;
		return bytes.size();
	};
	const size_t nConfined = find(1234567);
	const size_t nV1 = find(7654321);
	ASSERT_LT(nConfined, bytes.size());
	ASSERT_EQ(nV1, bytes.size() - 4);

	// Builds a version 1 archive by cutting the four bytes of the confined grade out of the
	// current one and lowering the version byte.
	std::vector<BYTE> v1(bytes.begin(), bytes.begin() + nConfined);
	v1.insert(v1.end(), bytes.begin() + nConfined + 4, bytes.end());
	v1[0] = 1;
	CBMOption a;
	a.m_nRebarManufactureConfined = 9;
	Load(a, v1);
	EXPECT_EQ(a.m_nRebarManufactureConfined, 9);
	EXPECT_EQ(a.m_nExpJointV1, 7654321);

	// Version 0 is version 1 without its last int, so both later fields must keep the 9 and 8 set
	// before the load.
	std::vector<BYTE> v0(v1.begin(), v1.end() - 4);
	v0[0] = 0;
	CBMOption b;
	b.m_nRebarManufactureConfined = 9;
	b.m_nExpJointV1 = 8;
	Load(b, v0);
	EXPECT_EQ(b.m_nRebarManufactureConfined, 9);
	EXPECT_EQ(b.m_nExpJointV1, 8);
	EXPECT_EQ(b.m_dPaveThick, 80.0);
}

TEST(BMOption, QmfFileRestoresDefaultsAndRefusesDamage)
{
	const std::string path = OptionTempPath("velmo_defaults.qmf");
	CBMOption defaults;
	CString sMsg;
	ASSERT_TRUE(defaults.SaveQmf(path.c_str(), sMsg)) << sMsg.GetString();

	CBMOption changed;
	ChangeAll(changed);
	ASSERT_TRUE(changed.LoadQmf(path.c_str(), sMsg)) << sMsg.GetString();
	EXPECT_EQ(Store(changed), Store(defaults));

	// The file holds exactly the archive of the record.
	std::ifstream in(path, std::ios::binary);
	// The extra parentheses around the first iterator keep this from being parsed as a function
	// declaration.
	std::vector<BYTE> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_EQ(onDisk, Store(defaults));

	struct Damage
	{
		const char* name;
		std::vector<BYTE> bytes;
	};
	std::vector<BYTE> shortFile(onDisk.begin(), onDisk.begin() + onDisk.size() / 2);
	std::vector<BYTE> newer = onDisk;
	newer[0] = 3;
	// The cases are a file cut in half, one whose version 3 is above the current 2, and one with
	// no bytes at all.
	const Damage cases[] = {{"short", shortFile}, {"newer", newer}, {"empty", {}}};
	for (const Damage& d : cases)
	{
		const std::string p = OptionTempPath("velmo_damaged.qmf");
		// The stream is a temporary, closed at the end of this statement, so the file is complete
		// before LoadQmf opens it.
		std::ofstream(p, std::ios::binary | std::ios::trunc)
			.write(reinterpret_cast<const char*>(d.bytes.data()), static_cast<std::streamsize>(d.bytes.size()));
		CBMOption opt;
		// The record starts away from the defaults that the damaged files hold. Fields taken from
		// the readable half of the short file would therefore show up in the byte comparison with
		// the state before the load.
		ChangeAll(opt);
		const std::vector<BYTE> before = Store(opt);
		CString sErr;
		EXPECT_FALSE(opt.LoadQmf(p.c_str(), sErr)) << d.name;
		EXPECT_FALSE(sErr.IsEmpty()) << d.name;
		EXPECT_EQ(Store(opt), before) << d.name;
		std::remove(p.c_str());
	}

	CBMOption opt;
	CString sErr;
	// The folder in this path is never created, so neither the load nor the save below can open
	// its file.
	EXPECT_FALSE(opt.LoadQmf(OptionTempPath("velmo_missing_dir/none.qmf").c_str(), sErr));
	EXPECT_FALSE(sErr.IsEmpty());
	EXPECT_FALSE(defaults.SaveQmf(OptionTempPath("velmo_missing_dir/x.qmf").c_str(), sErr));
	std::remove(path.c_str());
}
