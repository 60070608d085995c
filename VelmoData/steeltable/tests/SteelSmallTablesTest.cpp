// Concrete, member classes, deduction rules, bridge classes, studs and
// unit weights: built-in values, look-ups, cell texts and archives.

#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelConc.h"
#include "VelmoData/steeltable/SteelDeduct.h"
#include "VelmoData/steeltable/SteelDefine.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelTableForm.h"
#include "VelmoData/steeltable/SteelRange.h"
#include "VelmoData/steeltable/SteelStud.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{

TEST(SteelConc, BuiltInRowsAndTexts)
{
	CSteelConc conc;
	ASSERT_EQ(conc.GetSize(), 6);
	EXPECT_EQ(conc.GetIndex("S27"), 2);
	EXPECT_EQ(conc.GetIndex("s27"), -1);
	EXPECT_EQ(conc.GetIndex("S 27"), -1);
	const double modulus[] = {22000, 23500, 25000, 26000, 30000, 34000};
	for (long i = 0; i < 6; ++i)
	{
		EXPECT_DOUBLE_EQ(conc.GetElasticModulus(i), modulus[i]);
		EXPECT_DOUBLE_EQ(conc.GetAlpha(i), 0.000012);
		EXPECT_DOUBLE_EQ(conc.GetUnitWeight(i), 0.000025);
		EXPECT_DOUBLE_EQ(conc.GetTemperature(i), 10);
		EXPECT_DOUBLE_EQ(conc.GetEpsilon(i), 0.00027);
		EXPECT_DOUBLE_EQ(conc.GetCreep1(i), 2);
		EXPECT_DOUBLE_EQ(conc.GetCreep2(i), 4);
		EXPECT_DOUBLE_EQ(conc.GetBendingStress(i), 0);
		EXPECT_DOUBLE_EQ(conc.GetShearStress(i), 250);
	}
	EXPECT_DOUBLE_EQ(conc.GetBasicStrength(2), 27);
	EXPECT_EQ(conc.GetStringData(5, 4), CString("34000.000000"));
	EXPECT_EQ(conc.GetStringData(0, 12), CString("Out of Range ID"));
	EXPECT_EQ(conc.GetStringData(6, 0), CString());
}

TEST(SteelConc, LoadKeepsExactlyTheStoredRows)
{
	CSteelConc two;
	two.RemoveAll();
	two.SetDataInit();
	const std::vector<BYTE> all = velmo_test::StoreBytes([&](CArchive& ar) { two.Serialize(ar); });
	// Keep the header and the first two rows, with the count set to 2.
	const size_t nRow = (all.size() - 8) / 6;
	std::vector<BYTE> bytes(all.begin(), all.begin() + 8 + 2 * nRow);
	bytes[4] = 2;
	CSteelConc conc;
	conc.SetBasicStrength(0, 99);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { conc.Serialize(ar); });
	ASSERT_EQ(conc.GetSize(), 2);
	EXPECT_DOUBLE_EQ(conc.GetBasicStrength(0), 21);
	EXPECT_EQ(conc.GetSymbol(1), CString("S24"));
	const std::vector<BYTE> empty = velmo_test::StoreBytes([](CArchive& ar) { ar << 0 << 0; });
	velmo_test::LoadBytes(empty, [&](CArchive& ar) { conc.Serialize(ar); });
	EXPECT_EQ(conc.GetSize(), 0);
}

TEST(SteelDefine, KindsAreKeptByPosition)
{
	CSteelDefine def;
	ASSERT_EQ(def.GetSize(), 7);
	EXPECT_EQ(def.GetStringData(5, STLDEF_DATA_ID(1)), CString("ALL"));
	EXPECT_EQ(def.GetStringData(0, STLDEF_DATA_ID(3)), CString("Out of Range ID"));
	EXPECT_EQ(def.GetSymbol(3), CString("SD30"));
	EXPECT_EQ(def.GetClass(6), CString("강관"));
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([](CArchive& ar) {
		ar << 0 << 3;
		ar << CString("가") << CString("SM400") << CString("나") << CString("SM490") << CString("다")
		   << CString("F8T");
	});
	CSteelDefine other;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_EQ(other.GetSize(), 3);
	EXPECT_EQ(other.GetVarName(0), CString("구조용 강재"));
	EXPECT_EQ(other.GetVarName(1), CString("구조용 강재"));
	EXPECT_EQ(other.GetVarName(2), CString("볼트"));
	EXPECT_EQ(other.GetClass(2), CString("다"));
	EXPECT_EQ(other.GetSymbol(2), CString("F8T"));
}

TEST(SteelDefine, AnglesAreOfStructuralSteel)
{
	// A rolled angle (ㄱ 형강, KS D 3502) is rolled from structural steel;
	// its class offers the structural grades and proposes one that the steel
	// grade table gives allowable stresses for.
	CSteelDefine def;
	CSteel steel;
	CSteelRange range;
	ASSERT_EQ(def.GetClass(4), CString("앵글"));
	EXPECT_EQ(def.GetVarName(4), CString("구조용 강재"));
	EXPECT_GE(steel.GetIndex(def.GetSymbol(4)), 0) << (LPCTSTR)def.GetSymbol(4);
	CSteelRangeData key;
	key.m_sVarName = def.GetVarName(4);
	range.AllocKey(&key, STLRANGE_VARNAME);
	BOOL bOffered = FALSE;
	for (BOOL b = range.StartKey(); b; b = range.NextKey())
	{
		CSteelRangeData rec;
		bOffered = bOffered || range.GetRecord(&rec)->m_sSymbol == def.GetSymbol(4);
	}
	EXPECT_TRUE(bOffered);
}

TEST(SteelDeduct, RecordVersionsAndApplyType)
{
	CSteelDeduct ded;
	EXPECT_EQ(ded.GetMatApplyType(), CString("평면치수 거더 중앙 기준"));
	ded.SetMatApplyType("실중량 기준");
	EXPECT_EQ(ded.m_nMatApplyType, 6);
	EXPECT_EQ(ded.GetMatApplyType(), CString("실중량 기준"));
	ded.SetMatApplyType("없는 기준");
	EXPECT_EQ(ded.m_nMatApplyType, 6);

	for (int i = 0; i < CSteelDeduct::kSwitchCount; ++i)
		ded.m_nDeduct[i] = (i % 2 == 0) ? 1 : 0;
	ded.m_nDeduct[11] = 1;
	ded.m_nSetting[3] = 9;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { ded.Serialize(ar); });
	ASSERT_EQ(bytes.size(), 31u * 4);
	CSteelDeduct other;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	// Every switch comes back, the scallop and chamfer deductions (12 and
	// 13) too: they stand in two of the record's reserved values.
	for (int i = 0; i < CSteelDeduct::kSwitchCount; ++i)
		EXPECT_EQ(other.m_nDeduct[i], ded.m_nDeduct[i]) << i;
	EXPECT_EQ(other.m_nSetting[3], 9);
	EXPECT_EQ(other.m_nMatApplyType, 6);

	// Version 0 leaves switches 15 and 16; version 1 leaves switch 16; up to
	// version 2 the reserved values are no switches and 12 and 13 stay.
	for (int nVersion : {0, 1, 2})
	{
		std::vector<BYTE> old(bytes.begin(), bytes.end() - (nVersion == 0 ? 8 : nVersion == 1 ? 4 : 0));
		old[0] = static_cast<BYTE>(nVersion);
		CSteelDeduct d;
		d.m_nDeduct[14] = 7;
		d.m_nDeduct[15] = 8;
		d.m_nDeduct[11] = 5;
		d.m_nDeduct[12] = 6;
		velmo_test::LoadBytes(old, [&](CArchive& ar) { d.Serialize(ar); });
		EXPECT_EQ(d.m_nDeduct[14], nVersion == 0 ? 7 : ded.m_nDeduct[14]);
		EXPECT_EQ(d.m_nDeduct[15], nVersion <= 1 ? 8 : ded.m_nDeduct[15]);
		EXPECT_EQ(d.m_nDeduct[11], 5) << nVersion;
		EXPECT_EQ(d.m_nDeduct[12], 6) << nVersion;
	}
}

TEST(SteelGrade, BuiltInRowsAndTexts)
{
	CSteelGrade grade;
	ASSERT_EQ(grade.GetSize(), 3);
	EXPECT_EQ(grade.GetIndex("2등급"), 1);
	EXPECT_EQ(grade.GetIndex("2 등급"), -1);
	EXPECT_DOUBLE_EQ(grade.GetDL(1), 9.5);
	EXPECT_DOUBLE_EQ(grade.GetDL(2), 7.1);
	EXPECT_DOUBLE_EQ(grade.GetDB(0), 240000);
	EXPECT_DOUBLE_EQ(grade.GetDLPs(2), 87800);
	EXPECT_DOUBLE_EQ(grade.GetDBPf(2), 13500);
	EXPECT_EQ(grade.GetStringData(2, 5), CString("7.100000"));
	EXPECT_EQ(grade.GetStringData(0, 8), CString("Out of Range ID"));
	EXPECT_EQ(grade.GetBaseGrade(1), grade.GetRow(1));
	grade.SetDLPm(0, 1);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { grade.Serialize(ar); });
	CSteelGrade other;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	EXPECT_DOUBLE_EQ(other.GetDLPm(0), 1);
	EXPECT_EQ(other.GetGrade(2), CString("3등급"));
}

// A stored class table short of a bridge class (a damaged or hand-made file)
// reads with the standard rows of the classes it lacks, its own rows kept:
// the models read the row of the bridge's class without a check.
TEST(SteelGrade, AStoredTableShortOfAClassGetsItsStandardRow)
{
	for (long nKept : {0L, 1L})
	{
		SCOPED_TRACE(nKept);
		CObArray rows;
		for (long i = 0; i < nKept; ++i)
		{
			CSteelGradeData* pRow = new CSteelGradeData;
			pRow->m_sGrade = "1등급";
			pRow->m_dValue[3] = 12345;  // DBPf
			rows.Add(pRow);
		}
		const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { StoreSteelRows(ar, 0, rows); });
		DeleteSteelRows(rows);
		CSteelGrade other;
		velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
		ASSERT_EQ(other.GetSize(), 3);
		EXPECT_DOUBLE_EQ(other.GetDBPf(0), nKept > 0 ? 12345 : 24000);
		EXPECT_EQ(other.GetGrade(2), CString("3등급"));
		EXPECT_DOUBLE_EQ(other.GetDBPf(2), 13500);
		EXPECT_DOUBLE_EQ(other.GetDLPs(1), 117000);
	}
}

TEST(SteelStud, WeightsByLengthAndDiameter)
{
	CSteelStud stud;
	ASSERT_EQ(stud.GetSize(), 18);
	struct Case {
		const char* length;
		double diameter, weight;
	} cases[] = {{"125", 22, 0.457}, {"80", 25, 0.0}, {"260", 19, 0}, {"150", 20, 0}, {"250", 25, 1.074},
	             {"80", 19, 0.236},  {"100", 25, 0.489}, {"201", 19, 0.526}};
	for (const Case& c : cases)
		EXPECT_DOUBLE_EQ(stud.GetStudUnitWeight(c.length, c.diameter), c.weight) << c.length;
	EXPECT_EQ(stud.GetStudData("150"), stud.GetRow(7));
	EXPECT_EQ(stud.GetStudData("150.0"), nullptr);
	EXPECT_DOUBLE_EQ(stud.GetRow(7)->GetStudUnitWeight(20), 0.517);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { stud.Serialize(ar); });
	CSteelStud other;
	other.RemoveAll();
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_EQ(other.GetSize(), 18);
	EXPECT_DOUBLE_EQ(other.GetRow(17)->m_dWeight25, 1.074);
}

TEST(SteelUWeight, PavementAndRecord)
{
	CSteelUWeight uw;
	EXPECT_EQ(CSteelUWeight::GetTypePave("LMC"), 2);
	EXPECT_EQ(CSteelUWeight::GetTypePave("lmc"), -1);
	uw.m_dCementMortar = 1;
	EXPECT_DOUBLE_EQ(CSteelUWeight::GetPaveUnitWeight("모르터"), 2.15e-5);
	EXPECT_DOUBLE_EQ(CSteelUWeight::GetPaveUnitWeight("콘크리트"), -1.0);
	EXPECT_EQ(uw.GetTypePave(), CString("아스팔트"));
	uw.m_nTypePave = 5;
	EXPECT_EQ(uw.GetTypePave(), CString());
	uw.m_nTypePave = 1;
	uw.m_dGravel = 3;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { uw.Serialize(ar); });
	ASSERT_EQ(bytes.size(), 1u + 9 * 8 + 4);
	CSteelUWeight other;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	EXPECT_EQ(other.m_nTypePave, 1);
	EXPECT_DOUBLE_EQ(other.m_dGravel, 3);
	EXPECT_DOUBLE_EQ(other.m_dCementMortar, 1);
	EXPECT_DOUBLE_EQ(other.m_dSteel, 7.85e-5);
	std::vector<BYTE> old(bytes.begin(), bytes.end() - 4);
	old[0] = 0;
	CSteelUWeight kept;
	kept.m_nTypePave = 2;
	velmo_test::LoadBytes(old, [&](CArchive& ar) { kept.Serialize(ar); });
	EXPECT_EQ(kept.m_nTypePave, 2);
}

} // namespace
