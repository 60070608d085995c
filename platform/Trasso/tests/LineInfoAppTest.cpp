// The alignment set: lines, archive, ".lin" file, refusal of damaged or
// inconsistent files.

#include "AlignmentFixtures.h"

#include <Trasso/LineSplit.h>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace trasso_test;

namespace {

// The files of this test program go to one scratch folder, removed when it ends.
std::string TempPath(const char* name)
{
	static const velmo_test::ScratchDir dir("trasso");
	return dir.File(name);
}

std::vector<char> ReadBytes(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A set of two lines: the three-curve road and a girder line "G1".
void MakeSet(CLineInfoApp& app)
{
	app.MakeLineInfo(0, 2);
	MakeThreeCurves(app);
	app.SetNameProject("교량 A");
	CLineInfo* g1 = app.GetLine(1);
	MakeCircle(*g1);
	g1->SetNameLineEach("G1");
	CString msg;
	ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
}

void ExpectSameGeometry(const CLineInfo& a, const CLineInfo& b)
{
	EXPECT_EQ(a.GetStationEpLine(), b.GetStationEpLine());
	for (double s = a.GetStationBpLine() - 5000.0; s < a.GetStationEpLine() + 5000.0; s += 10007.0)
	{
		EXPECT_EQ(a.GetXyLineDis(s, 1500.0), b.GetXyLineDis(s, 1500.0)) << s;
		EXPECT_EQ(a.GetElevationPlanEl(s), b.GetElevationPlanEl(s)) << s;
		EXPECT_EQ(a.GetPyungubae(s, -1.0), b.GetPyungubae(s, -1.0)) << s;
	}
}

TEST(LineInfoApp, MainLineIsTheSetItself)
{
	CLineInfoApp app;
	EXPECT_EQ(app.GetLinesu(), 1);
	EXPECT_EQ(app.GetLine(0), &app);
	EXPECT_EQ(app.GetLine(1), nullptr);
	EXPECT_EQ(app.GetLine(-1), nullptr);
	app.MakeLineInfo(0, 3);
	EXPECT_EQ(app.GetLinesu(), 3);
	ASSERT_NE(app.GetLine(2), nullptr);
	app.GetLine(1)->SetNameLineEach("G1");
	app.MakeLineInfo(2, 3);  // keeps lines 0 and 1
	EXPECT_EQ(app.GetLine(1)->GetNameLineEach(), CString("G1"));
	app.MakeLineInfo(0, 1);
	EXPECT_EQ(app.GetLinesu(), 1);
}

TEST(LineInfoApp, SetDataIpNamesEveryLineThatFails)
{
	CLineInfoApp app;
	MakeSet(app);
	app.GetLine(1)->SetRadiusIp(0, 0.0);
	app.GetLine(1)->SetA1Ip(0, 1000.0);
	CString msg;
	EXPECT_FALSE(app.SetDataIp(msg));
	EXPECT_NE(msg.Find("\"G1\""), -1) << msg.GetString();
	EXPECT_EQ(msg.Find("\"선형1\""), -1) << msg.GetString();
}

TEST(LineInfoApp, LinFileRoundTripGivesSameGeometry)
{
	CLineInfoApp app;
	MakeSet(app);
	const std::string path = TempPath("round.lin");
	CString msg;
	ASSERT_TRUE(app.WriteLineFile(path.c_str(), msg)) << msg.GetString();

	CLineInfoApp back;
	ASSERT_TRUE(back.ReadLineFile(path.c_str(), msg)) << msg.GetString();
	ASSERT_EQ(back.GetLinesu(), 2);
	EXPECT_EQ(back.GetNameLineEach(), CString("선형1"));
	EXPECT_EQ(back.GetNameProject(), CString("교량 A"));
	EXPECT_EQ(back.GetLine(1)->GetNameLineEach(), CString("G1"));
	EXPECT_EQ(back.GetQtyIp(), 3);
	EXPECT_EQ(back.GetVEarthLinesu(), 2);
	EXPECT_EQ(back.GetRSlopsu(), 2);
	ExpectSameGeometry(app, back);
	ExpectSameGeometry(*app.GetLine(1), *back.GetLine(1));
	// Written again, the file is the same byte for byte.
	const std::string path2 = TempPath("round2.lin");
	ASSERT_TRUE(back.WriteLineFile(path2.c_str(), msg));
	EXPECT_EQ(ReadBytes(path), ReadBytes(path2));
	std::remove(path.c_str());
	std::remove(path2.c_str());
}

TEST(LineInfoApp, DamagedFileIsRefusedAndAlignmentStays)
{
	CLineInfoApp source;
	MakeSet(source);
	const std::string good = TempPath("good.lin");
	CString msg;
	ASSERT_TRUE(source.WriteLineFile(good.c_str(), msg));
	const std::vector<char> bytes = ReadBytes(good);

	std::vector<std::vector<char>> damaged;
	damaged.emplace_back(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));  // cut short
	damaged.emplace_back(bytes.begin(), bytes.begin() + 3);                                      // no header
	std::vector<char> hugeCount = bytes;
	hugeCount[4] = '\x7f';  // number of lines
	damaged.push_back(hugeCount);
	std::vector<char> badVersion = bytes;
	badVersion[0] = 9;
	damaged.push_back(badVersion);
	damaged.emplace_back(std::vector<char>(200, '\xcd'));

	for (size_t k = 0; k < damaged.size(); ++k)
	{
		CLineInfoApp app;
		MakeStraight(app);
		app.SetNameLineEach("기존");
		ASSERT_TRUE(app.SetDataIp(msg));
		CLineInfo* const line0 = app.GetLine(0);
		const std::string bad = TempPath("bad.lin");
		WriteBytes(bad, damaged[k]);
		CString err;
		EXPECT_FALSE(app.ReadLineFile(bad.c_str(), err)) << k;
		EXPECT_FALSE(err.IsEmpty()) << k;
		EXPECT_EQ(app.GetLinesu(), 1) << k;
		EXPECT_EQ(app.GetLine(0), line0);
		EXPECT_EQ(app.GetNameLineEach(), CString("기존")) << k;
		EXPECT_EQ(app.GetQtyIp(), 0) << k;
		EXPECT_EQ(app.GetXyLine(6000.0), CDPoint(5000.0, 0.0)) << k;
		std::remove(bad.c_str());
	}
	CLineInfoApp app;
	CString err;
	EXPECT_FALSE(app.ReadLineFile(TempPath("missing.lin").c_str(), err));
	EXPECT_NE(err.Find("missing.lin"), -1) << err.GetString();
	std::remove(good.c_str());
}

TEST(LineInfoApp, FileWithInconsistentAlignmentIsRefused)
{
	CLineInfoApp bad;
	MakeSet(bad);
	bad.GetLine(1)->SetA1Ip(0, 900000.0);  // transitions overlap
	const std::string path = TempPath("inconsistent.lin");
	CString msg;
	ASSERT_TRUE(bad.WriteLineFile(path.c_str(), msg));

	CLineInfoApp app;
	MakeStraight(app);
	ASSERT_TRUE(app.SetDataIp(msg));
	CString err;
	EXPECT_FALSE(app.ReadLineFile(path.c_str(), err));
	EXPECT_NE(err.Find("완화곡선이 서로 겹칩니다"), -1) << err.GetString();
	EXPECT_EQ(app.GetLinesu(), 1);
	EXPECT_EQ(app.GetQtyIp(), 0);
	std::remove(path.c_str());
}

TEST(LineInfoApp, ArchiveLoadTakesOverIntoTheSameLineObjects)
{
	CLineInfoApp source;
	MakeSet(source);
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		source.Serialize(ar);
		ar.Close();
	}
	CLineInfoApp app;
	app.MakeLineInfo(0, 3);
	CLineInfo* const line1 = app.GetLine(1);
	file.SeekToBegin();
	{
		CArchive ar(&file, CArchive::load);
		app.Serialize(ar);
	}
	EXPECT_EQ(app.GetLinesu(), 2);
	EXPECT_EQ(app.GetLine(1), line1);
	CString msg;
	ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
	ExpectSameGeometry(source, app);
	ExpectSameGeometry(*source.GetLine(1), *app.GetLine(1));

	// A cut archive throws and changes nothing.
	std::vector<BYTE> bytes = file.GetBufferCopy();
	CMemFile cut;
	cut.Write(bytes.data(), static_cast<UINT>(bytes.size() - 20));
	cut.SeekToBegin();
	CLineInfoApp kept;
	MakeStraight(kept);
	kept.SetNameLineEach("기존");
	bool thrown = false;
	try
	{
		CArchive ar(&cut, CArchive::load);
		kept.Serialize(ar);
	}
	catch (CException* e)
	{
		e->Delete();
		thrown = true;
	}
	EXPECT_TRUE(thrown);
	EXPECT_EQ(kept.GetNameLineEach(), CString("기존"));
	EXPECT_EQ(kept.GetQtyIp(), 0);
}

TEST(LineInfoApp, ArchiveStartsWithVersionAndLineCount)
{
	CLineInfoApp app;
	MakeSet(app);
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	app.Serialize(ar);
	ar.Close();
	const std::vector<BYTE> b = file.GetBufferCopy();
	ASSERT_GE(b.size(), 12u);
	EXPECT_EQ(b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24), CLineInfoApp::kVersion);
	EXPECT_EQ(b[4] | (b[5] << 8) | (b[6] << 16) | (b[7] << 24), 2);
}

}  // namespace
