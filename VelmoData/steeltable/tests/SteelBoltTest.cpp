// Bolt table: empty until filled, look-ups with the M22 fall-back, the two
// length rules, the null-Bx length, cell texts and the archive versions.

#include "VelmoData/steeltable/SteelBolt.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{

TEST(SteelBolt, StartsEmptyAndFillsTheBuiltInRows)
{
	CSteelBolt bolt(nullptr);
	EXPECT_EQ(bolt.GetSize(), 0);
	EXPECT_EQ(bolt.GetBolt("F10T", "M22"), nullptr);
	EXPECT_EQ(bolt.GetLengthRule(), 1);
	bolt.SetLengthRule(0);
	bolt.SetDataInit();
	ASSERT_EQ(bolt.GetSize(), 21);
	EXPECT_EQ(bolt.GetLengthRule(), 1);
	// Sample cells of the bolt table: (row, grade, size, force, base weight, length).
	struct Case {
		long row;
		const char* grade;
		const char* size;
		double force, spaceMin, holeMargin, baseWeight, perLength, length;
	} cases[] = {
		{0, "F8T", "M20", 31000, 65, 3, 0.0762, 0.00247, 35},
		{3, "F8T", "M27", 58000, 95, 4, 0.2142, 0.00448, 50},
		{6, "F10T", "M22", 48000, 75, 3, 0.1060, 0.00298, 40},
		{9, "F10T", "M30", 89000, 105, 4, 0.2606, 0.00542, 55},
		{10, "S10T", "M20", 39000, 65, 3, 0.0762, 0.00247, 30},
		{17, "F13T", "M24", 73000, 85, 3, 0.1450, 0.00355, 45},
		{20, "S13T", "M24", 73000, 85, 3, 0.1450, 0.00355, 40},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(bolt.GetGrade(c.row), CString(c.grade)) << c.row;
		EXPECT_EQ(bolt.GetSize(c.row), CString(c.size)) << c.row;
		EXPECT_DOUBLE_EQ(bolt.GetForceAllow(c.row), c.force) << c.row;
		EXPECT_DOUBLE_EQ(bolt.GetCenterSpaceMin(c.row), c.spaceMin) << c.row;
		EXPECT_DOUBLE_EQ(bolt.GetHoleMargin(c.row), c.holeMargin) << c.row;
		EXPECT_DOUBLE_EQ(bolt.GetBaseWeight(c.row), c.baseWeight) << c.row;
		EXPECT_DOUBLE_EQ(bolt.GetLengthPerWeight(c.row), c.perLength) << c.row;
		EXPECT_DOUBLE_EQ(bolt.GetLength(c.row), c.length) << c.row;
		EXPECT_EQ(bolt.GetStandard(c.row), CString("KS B 1010"));
	}
	EXPECT_DOUBLE_EQ(bolt.GetNutWeight(4), 0.3400);
	EXPECT_DOUBLE_EQ(bolt.GetWasherWeight(4), 0.1340);
}

TEST(SteelBolt, LookupsWithFallBack)
{
	CSteelBolt bolt(nullptr);
	bolt.SetDataInit();
	CString name = "F10T M22";
	EXPECT_EQ(bolt.GetIndex(name), 6);
	name = "F10T  M22";
	EXPECT_EQ(bolt.GetIndex(name), -1);
	name = "f10t m22";
	EXPECT_EQ(bolt.GetIndex(name), -1);
	EXPECT_EQ(bolt.GetBolt("F10T", "M21"), bolt.GetRow(6));
	EXPECT_EQ(bolt.GetBolt("F10T", 22.9), bolt.GetRow(6));
	EXPECT_EQ(bolt.GetBolt("F10T", 24.0), bolt.GetRow(7));
	// Callers pass whole-millimetre diameters as integers too.
	EXPECT_EQ(bolt.GetBolt("F10T", 24L), bolt.GetRow(7));
	EXPECT_EQ(bolt.GetBolt(CString("F8T"), 20), bolt.GetRow(0));
	EXPECT_EQ(bolt.GetBolt("S13T", "M30"), bolt.GetRow(19));
	EXPECT_EQ(bolt.GetBolt("F11T", "M22"), nullptr);
	EXPECT_DOUBLE_EQ(bolt.GetRow(7)->GetBoltSize(), 24);
}

TEST(SteelBolt, LengthRules)
{
	CSteelBolt bolt(nullptr);
	bolt.SetDataInit();
	struct Case {
		long rule;
		double grip, rounded;
	} cases[] = {
		{1, 52, 50},   {1, 53, 55},     {1, 57, 55},   {1, 58, 60}, {1, 50, 50},
		{0, 51, 55},   {0, 50, 50},
		// A grip with a fraction (a 9.5 mm flange, a 7.5 mm channel) still
		// gives a length of the 5 mm series: the nearest multiple, a grip
		// halfway between two going up; raising goes to the next multiple
		// at or above the grip.
		{1, 52.4, 50}, {1, 52.5, 55},   {1, 52.9, 55}, {1, 21.5, 20}, {1, 57.4, 55},
		{0, 54.9, 55}, {0, 50.5, 55},   {0, 21.5, 25}, {0, 50.0000000001, 50},
	};
	for (const Case& c : cases)
	{
		bolt.SetLengthRule(c.rule);
		EXPECT_DOUBLE_EQ(bolt.GetRoundedGrip(c.grip), c.rounded) << c.rule << " " << c.grip;
		EXPECT_DOUBLE_EQ(bolt.GetBoltLength(nullptr, 0, "M22", c.grip), c.rounded + 35) << c.rule << " " << c.grip;
	}
	bolt.SetLengthRule(1);
	EXPECT_DOUBLE_EQ(bolt.GetBoltLength(nullptr, 11, "M22", 52), 85);
	// A horizontal-bracing gusset of 12 mm on a CT flange of 9.5 mm.
	EXPECT_DOUBLE_EQ(bolt.GetBoltLength(nullptr, 11, "M22", 12 + 9.5), 55);
}

TEST(SteelBolt, LengthAtBxTakesTheGradeFromTheLookUp)
{
	CSteelBolt bolt(nullptr);
	bolt.SetDataInit();
	// Never read: the look-up only hands it back to the bridge.
	alignas(8) char bxStorage[8] = {};
	CPlateBasicIndex* pBx = reinterpret_cast<CPlateBasicIndex*>(bxStorage);
	// No look-up: a Bx gives no grade, so no bolt.
	EXPECT_EQ(bolt.GetBoltLength(pBx, 18, "M22", 52), 0.0);

	long nAskedKind = -1;
	CPlateBasicIndex* pAskedBx = nullptr;
	bolt.SetBoltGradeLookup([&](long nMarkBuje, CPlateBasicIndex* pAt) {
		nAskedKind = nMarkBuje;
		pAskedBx = pAt;
		return CString("S10T");
	});
	// S10T M22 adds 35, F10T M22 would add 40.
	EXPECT_DOUBLE_EQ(bolt.GetBoltLength(pBx, 18, "M22", 52), 85);
	EXPECT_EQ(nAskedKind, 18);
	EXPECT_EQ(pAskedBx, pBx);
	// M20 of S10T adds 30; a size the grade lacks falls back to M22.
	EXPECT_DOUBLE_EQ(bolt.GetBoltLength(pBx, 18, "M20", 52), 80);
	EXPECT_DOUBLE_EQ(bolt.GetBoltLength(pBx, 18, "M36", 52), 85);
}

TEST(SteelBolt, CellTexts)
{
	CSteelBolt bolt(nullptr);
	bolt.SetDataInit();
	struct Case {
		long id;
		const char* text;
	} cases[] = {{0, "KS B 1010"}, {1, "F10T"},   {2, "M22"},    {3, "F10T M22"}, {4, "48000"},
	             {9, "3"},         {10, "0.1060"}, {11, "0.00298"}, {12, "0.1370"}, {13, "0.0520"},
	             {14, "40"},       {15, "Out of Range ID"}, {-1, "Out of Range ID"}};
	for (const Case& c : cases)
		EXPECT_EQ(bolt.GetStringData(6, BOLT_DATA_ID(c.id)), CString(c.text)) << c.id;
	EXPECT_EQ(bolt.GetStringData(21, BOLT_DATA_ID(1)), CString());
}

TEST(SteelBolt, StoresAndLoadsRowsAndRule)
{
	CSteelBolt bolt(nullptr);
	bolt.SetDataInit();
	bolt.SetLength(3, 77);
	bolt.SetLengthRule(0);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { bolt.Serialize(ar); });
	CSteelBolt other(nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_EQ(other.GetSize(), 21);
	EXPECT_EQ(other.GetLengthRule(), 0);
	EXPECT_DOUBLE_EQ(other.GetLength(3), 77);
	for (long i = 0; i < 21; ++i)
		EXPECT_EQ(other.GetStringData(i, BOLT_NAME), bolt.GetStringData(i, BOLT_NAME));
}

TEST(SteelBolt, OldTablesGiveWayToTheBuiltInRows)
{
	// Table version 1 with one row of version 0 (grade and size in one text).
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([](CArchive& ar) {
		ar << 1 << 1;
		ar << 0 << CString("KS B 1010") << CString("F10T M24") << 50000.0;
		for (int i = 0; i < 3; ++i)
			ar << 0.0;
		ar << 80.0 << 160.0 << 40.0 << 35.0 << 0.1 << 0.002 << 0.1 << 0.05;
		for (int i = 0; i < 6; ++i)
			ar << 0.0;
	});
	CSteelBolt bolt(nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { bolt.Serialize(ar); });
	EXPECT_EQ(bolt.GetSize(), 21);
	EXPECT_EQ(bolt.GetLengthRule(), 0);
	EXPECT_DOUBLE_EQ(bolt.GetForceAllow(0), 31000);

	// The old row itself reads grade and size apart, hole margin 3 and the
	// added length from the sheared-edge distance.
	const std::vector<BYTE> row(bytes.begin() + 8, bytes.end());
	CSteelBoltData data;
	velmo_test::LoadBytes(row, [&](CArchive& ar) { data.Serialize(ar); });
	EXPECT_EQ(data.m_sGrade, CString("F10T"));
	EXPECT_EQ(data.m_sSize, CString("M24"));
	EXPECT_DOUBLE_EQ(data.m_dHoleMargin, 3);
	EXPECT_DOUBLE_EQ(data.m_dLength, 40);
	EXPECT_DOUBLE_EQ(data.m_dCenterSpaceMax, 160);
	EXPECT_DOUBLE_EQ(data.m_dWasherWeight, 0.05);
}

TEST(SteelBolt, DamagedCountIsRefused)
{
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([](CArchive& ar) { ar << 2 << 3000; });
	CSteelBolt bolt(nullptr);
	EXPECT_EQ(velmo_test::LoadErrorCause(bytes, [&](CArchive& ar) { bolt.Serialize(ar); }), CArchiveException::badData);
}

} // namespace

TEST(SteelBolt, StandardHolesOfTheBoltSizes)
{
	// Holes of high-strength bolts: 2.5 mm over the bolt up to M24, 3 mm
	// from M27 (M27 30.0, M30 33.0).
	const struct
	{
		const char* pSize;
		double dHole;
	} kCases[] = {{"M20", 22.5}, {"M22", 24.5}, {"M24", 26.5}, {"M27", 30.0}, {"M30", 33.0}, {"", 0.0}};
	for (const auto& c : kCases)
		EXPECT_NEAR(2.0 * BoltHoleRadius(CString(c.pSize)), c.dHole, 1e-9) << c.pSize;
}
