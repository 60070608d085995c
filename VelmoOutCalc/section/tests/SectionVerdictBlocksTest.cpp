// The closing blocks of a plate-girder section in a positive-moment
// region: the allowable stresses with the combination table, the
// bending-shear interaction and the safety against yielding with the flange
// outstands.  The test writes the cells the blocks read under their names
// (column AD and beyond), runs one block and recalculates the book.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/section/tests/SectionSampleSheet.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

const char* const kVerdictKeys[] = {"1",        "123",      "1234",    "12345",      "12345+6",     "12345-6",
                                    "124",      "1234/2",   "1234/25", "1234/256",   "1234/256+7",  "1234/256-7"};

// The blocks are protected members; the combination table (written by its
// own block) is replaced by a marker that records where it was asked for.
class CVerdictBlocks : public CXLSectionCheck
{
public:
	using CXLSectionCheck::CXLSectionCheck;
	using CXLSectionCheck::ComposeStress;
	using CXLSectionCheck::PositiveCombinationStress;
	using CXLSectionCheck::PositiveSafetyCheck;

	long tableRow = 0;
	int tablePositive = -1;

protected:
	void CombinationStressTable(long nG, double dSta, int bPositive) override
	{
		(void)nG, (void)dSta;
		tableRow = m_nRow;
		tablePositive = bPositive;
		m_pCalcXL->SetXLText(m_pXL, "table", &m_nRow, "B", "B", 5, 1, 9, 0, 0, "", 0);
	}
};

class SectionVerdictBlocksTest : public section_sheet_probe::SampleSheet<CVerdictBlocks>
{
protected:
	void SetUp() override
	{
		OpenSample();
		dm.GetCalcData()->SetWindLoad(0);
		dm.GetCalcData()->m_dFck = 27;
		SetGrades("SM490Y", "SM490Y", "SM490Y");
	}
	void TearDown() override
	{
		// No formula of the blocks was built from a name nobody registered.
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
	}

	// The grades of the upper flange, lower flange and web of girder 0.
	void SetGrades(const char* szUpper, const char* szLower, const char* szWeb)
	{
		section_sheet_probe::SetGirderGrades(dm, kSta, szUpper, szLower, szWeb);
	}

	// A new book with the named inputs in column AD, one a row, then the
	// writer on row 1 with the titles of the blocks before it.
	void NewBook(const std::map<std::string, double>& inputs, long nTitles = 0,
	             const std::map<std::string, std::string>& texts = {})
	{
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		pCell->ClearCellNames();
		pWriter->m_pXL = &xl;
		pWriter->m_arrTitle.RemoveAll();
		for (long i = 0; i < nTitles; ++i)
			pWriter->m_arrTitle.Add("(x)");
		long r = 1;
		for (const auto& [name, v] : inputs)
			pCell->SetXLNumber(&xl, v, &r, "AD", "AD", 1, 3, 9, 0, 6, name.c_str(), 3);
		for (const auto& [name, t] : texts)
			pCell->SetXLText(&xl, t.c_str(), &r, "AD", "AD", 1, 3, 9, 0, 6, name.c_str(), 0);
		pWriter->m_nRow = 1;
		pCell->ResetUnknownCellRefCount();
	}

	// Twelve rows of each family of the combination table for both edges,
	// in key order, as the table lays them: f, fa and (f/fa)² per edge.
	// The table's ratios of each edge and its rows' web shear and allowable
	// shear: those of the book's SHEAR_WEB and ASHEAR, or the given ones.
	void PutCombinationRanges(const std::vector<double>& upperFFa, const std::vector<double>& lowerFFa,
	                          const std::vector<double>& shear = {}, const std::vector<double>& shearAllow = {})
	{
		for (size_t k = 0; k < 12; ++k)
		{
			long row = static_cast<long>(k) + 1;
			const std::string key = kVerdictKeys[k];
			auto put = [&](const std::vector<double>& values, const char* szBook, const char* szCol, const char* szFamily) {
				long r = row;
				const std::string name = std::string(szFamily) + key;
				if (values.empty())
					pCell->SetXLText(&xl, "=" + pCell->GetCellRef(szBook), &r, szCol, szCol, 0, 3, 9, 0, 6, name.c_str(), 3);
				else
					pCell->SetXLNumber(&xl, values[k], &r, szCol, szCol, 0, 3, 9, 0, 6, name.c_str(), 3);
			};
			put(shear, "SHEAR_WEB", "AL", "SHEAR_ACT_");
			put(shearAllow, "ASHEAR", "AM", "SHEAR_ALLOW_");
		}
		const char* cols[2][3] = {{"AF", "AG", "AH"}, {"AI", "AJ", "AK"}};
		const char* edges[2] = {"UPPER", "LOWER"};
		const std::vector<double>* ffa[2] = {&upperFFa, &lowerFFa};
		for (int e = 0; e < 2; ++e)
		{
			long r = 1;
			for (size_t k = 0; k < 12; ++k)
			{
				const std::string key = kVerdictKeys[k];
				const std::string edge = edges[e];
				long row = r;
				pCell->SetXLNumber(&xl, 100.0 + k + 50 * e, &row, cols[e][0], cols[e][0], 0, 3, 9, 0, 6,
				                   ("STEEL_ACT_" + edge + "_" + key).c_str(), 3);
				pCell->SetXLNumber(&xl, 200.0 + k + 50 * e, &row, cols[e][1], cols[e][1], 0, 3, 9, 0, 6,
				                   ("STEEL_ALLOW_" + edge + "_" + key).c_str(), 3);
				pCell->SetXLNumber(&xl, (*ffa[e])[k], &row, cols[e][2], cols[e][2], 1, 3, 9, 0, 6,
				                   ("F_FA_" + edge + "_" + key).c_str(), 3);
				r = row;
			}
		}
		pCell->ResetUnknownCellRefCount();
	}

	CXLValue Value(const std::string& cell) { return section_sheet_probe::ValueAt(xl, cell); }
	double Number(const char* name)
	{
		const CXLValue v = Value(std::string(pCell->GetCellRef(name)));
		EXPECT_TRUE(v.IsNumber()) << name;
		return v.m_dNumber;
	}
	std::string Text(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
	std::string At(const char* col, long row) { return Text(col + std::to_string(row)); }
	long RowOf(const char* name)
	{
		const std::string ref(pCell->GetCellRef(name));
		size_t i = 0;
		while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z')
			++i;
		return std::atol(ref.c_str() + i);
	}
	long FindRow(const char* col, const std::string& text, long from = 1)
	{
		for (long r = from; r < 200; ++r)
			if (At(col, r) == text)
				return r;
		return 0;
	}

	static constexpr double kSta = 20000.0;
};

// ---------------------------------------------------------------------------
// Allowable stresses and the combination table

TEST_F(SectionVerdictBlocksTest, AllowableStressesOfTheHandWorkedSection)
{
	struct Case
	{
		const char* upperSuffix;
		const char* lowerSuffix;
	} cases[] = {{"", "B"}, {"C", ""}};
	for (const Case& c : cases)
	{
		NewBook({{"UP_FLANGE_W1", 400}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 20}, {"DN_FLANGE_T1", 30}}, 7,
		        {{"STEELTYPEUP_LEFT", "SM490Y"}, {"STEELTYPEUP_RIGHT", c.upperSuffix},
		         {"STEELTYPELO_LEFT", "SM490"}, {"STEELTYPELO_RIGHT", c.lowerSuffix}});
		pWriter->PositiveCombinationStress(0, kSta);
		xl.Recalculate();
		SCOPED_TRACE(std::string("suffixes '") + c.upperSuffix + "' '" + c.lowerSuffix + "'");

		EXPECT_EQ(At("B", 1), "(8) 조합응력 검토");
		EXPECT_EQ(std::string(pWriter->m_arrTitle[7]), "(8) 조합응력 검토");
		// SM490Y: fta 210 below 40 mm, fca 210, b/t 10.7; fck 27.
		EXPECT_NEAR(Number("B"), 194, 1e-9);
		EXPECT_NEAR(Number("COEFF"), 10.7, 1e-9);
		EXPECT_NEAR(Number("ALLOW_B1"), 194 / 10.7, 1e-9);
		// 24,000·(20/194)² = 255.075 is the thin-plate form only: the flange
		// is at least b/10.7 = 18.13 thick, so before composition it has
		// fca1 = 210.  Braced at 10,000 and 25,000 only: l/b = 15,000/400 =
		// 37.5, past the last l/b of 27 of the SM490Y table: the lateral
		// check fails with its reason, it gives no allowable (continued, the
		// line would read 51.12; floored, 0).
		EXPECT_NEAR(Number("ALLOW_FCA_LOCAL"), 255.075, 5e-4);
		EXPECT_EQ(Text(std::string(pCell->GetCellRef("ALLOW_FCA_LTB"))), "N.G");
		EXPECT_EQ(At("AA", RowOf("ALLOW_FCA_LTB")), "( l/b = 37.5 > 27 : 허용휨압축응력 표의 범위 초과 )");
		EXPECT_NEAR(Number("ALLOW_FCA2"), 210, 1e-9);
		EXPECT_NEAR(Number("FTA"), 210, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCA1"), 210, 1e-9);
		EXPECT_EQ(Number("FCA"), Number("ALLOW_FCA1"));
		EXPECT_NEAR(Number("COEFF2"), 16, 1e-12);
		EXPECT_NEAR(Number("COEFF3"), 24000, 1e-12);
		EXPECT_NEAR(Number("FCK"), 27, 1e-12);
		EXPECT_NEAR(Number("USE_FCA"), 10.8, 1e-9);
		EXPECT_NEAR(Number("USE_FTA"), 1.89, 1e-9);
		// The grades between parentheses; the suffix only where it exists.
		EXPECT_EQ(At("M", 2), "SM490");
		EXPECT_EQ(At("P", 2), c.lowerSuffix);
		EXPECT_EQ(pCell->HasCellRef("STEELTYPEUP1_RIGHT") != FALSE, *c.lowerSuffix != '\0');
		EXPECT_EQ(At("M", 4), "SM490Y");
		EXPECT_EQ(At("P", 4), c.upperSuffix);
		EXPECT_EQ(pCell->HasCellRef("STEELTYPELO1_RIGHT") != FALSE, *c.upperSuffix != '\0');
		// The fractions: b / 10.7 and b / 16.
		EXPECT_EQ(RowOf("B"), 5);
		EXPECT_EQ(RowOf("COEFF"), 6);
		EXPECT_EQ(RowOf("ALLOW_B1"), 5);
		EXPECT_NEAR(Value("N7").m_dNumber, 12.125, 1e-12);
		EXPECT_EQ(RowOf("COEFF2"), 8);
		EXPECT_EQ(RowOf("USE_FTA"), 15);
		// Rows 16 to 18 empty, the steel stage's allowables of the other
		// flange sense from row 19, the table from row 25, the notes after it.
		for (long r = 16; r <= 18; ++r)
			for (const char* col : {"B", "C", "D", "J", "Q", "U"})
				EXPECT_EQ(At(col, r), "") << col << r;
		EXPECT_EQ(At("B", 19), "⇒ 합성전 강재단면의 응력이 구간과 반대 부호인 플랜지의 허용응력");
		EXPECT_EQ(RowOf("STEEL_FTA_UPPER"), 20);
		EXPECT_EQ(RowOf("STEEL_FCA_LOWER"), 21);
		// The frame model holds no plates for this section: both name the
		// missing input and show N.G, never an allowable of a 0 mm plate.
		EXPECT_EQ(Text(std::string(pCell->GetCellRef("STEEL_FTA_UPPER"))), "N.G");
		EXPECT_EQ(At("I", 20), "( 입력 없음: 플랜지 두께 )");
		EXPECT_EQ(Text(std::string(pCell->GetCellRef("STEEL_FCA_LOWER"))), "N.G");
		EXPECT_EQ(At("I", 21), "( 입력 없음: 플랜지, 복부판 치수 )");
		EXPECT_FALSE(pCell->HasCellRef("STEEL_FCA_UPPER"));
		EXPECT_EQ(pWriter->tableRow, 1 + 24);
		EXPECT_EQ(pWriter->tablePositive, 1);
		EXPECT_EQ(At("C", 30), "주) 압축응력을 정(+), 인장응력을 부(-)로 하였음.");
		EXPECT_EQ(At("Q", 30), "허용응력의 할증 (도로교 설계기준 P143참조)");
		EXPECT_EQ(pWriter->m_nRow, 32);
	}
}

// The steel stage's allowables of the flange senses the region leaves out
// govern a flange only while its steel-stage stress takes that sense (the
// table's row 1 picks by it).  One that is missing reads N.G only there: a
// flange the steel stage pulls shows no N.G of its compression allowable,
// one it compresses none of its tension allowable.
TEST_F(SectionVerdictBlocksTest, SteelStageAllowableFailsOnlyWhereItGoverns)
{
	const char* const kNoTension = "( 합성전 응력이 압축: 허용인장응력 적용 안 함 )";
	const char* const kNoCompression = "( 합성전 응력이 인장: 허용압축응력 적용 안 함 )";
	const struct
	{
		const char* what;
		double fsu, fsl;
		const char *upper, *upperNote, *lower, *lowerNote;
	} cases[] = {
	    {"steel stage sagging", 20, -15, "-", kNoTension, "-", kNoCompression},
	    {"steel stage hogging", -20, 15, "N.G", "( 입력 없음: 플랜지 두께 )", "N.G", "( 입력 없음: 플랜지, 복부판 치수 )"},
	    {"upper flange unstressed", 0, 15, "N.G", "( 입력 없음: 플랜지 두께 )", "N.G", "( 입력 없음: 플랜지, 복부판 치수 )"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		NewBook({{"UP_FLANGE_W1", 400}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 20}, {"DN_FLANGE_T1", 30}, {"FSU", c.fsu},
		         {"FSL", c.fsl}},
		        7,
		        {{"STEELTYPEUP_LEFT", "SM490Y"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "SM490"},
		         {"STEELTYPELO_RIGHT", ""}});
		pWriter->PositiveCombinationStress(0, kSta);
		xl.Recalculate();
		EXPECT_EQ(RowOf("STEEL_FTA_UPPER"), 20);
		EXPECT_EQ(RowOf("STEEL_FCA_LOWER"), 21);
		EXPECT_EQ(Text(std::string(pCell->GetCellRef("STEEL_FTA_UPPER"))), c.upper);
		EXPECT_EQ(At("I", 20), c.upperNote);
		EXPECT_EQ(Text(std::string(pCell->GetCellRef("STEEL_FCA_LOWER"))), c.lower);
		EXPECT_EQ(At("I", 21), c.lowerNote);
	}
}

// fca after composition stays fca1 even on a flange thinner than b/COEFF;
// the numbers from the tables do not follow later edits of the section.
// On the report's columns (2 characters) every number of the combined
// stress block shows: the outstand b of an 800 mm flange repeated over K:L
// among them (the named inputs in AD are not the block's).
TEST_F(SectionVerdictBlocksTest, CombinedStressBlockNumbersShowOnTheReportColumns)
{
	NewBook({{"UP_FLANGE_W1", 800}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 40}, {"DN_FLANGE_T1", 40}}, 7,
	        {{"STEELTYPEUP_LEFT", "SM490Y"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "SM490"},
	         {"STEELTYPELO_RIGHT", ""}});
	xl.SetCellWidth(0, 255, 2.0);
	xl.SetFonts(0, 0, 65535, 255, 9, "굴림체", 1, 0);
	pWriter->PositiveCombinationStress(0, kSta);
	xl.Recalculate();
	ASSERT_NEAR(Number("B"), 394, 1e-9);
	std::vector<std::string> tight;
	for (const std::string& s : number_widths::NumbersThatDoNotShow(xl))
		if (s.rfind("AD", 0) != 0)
			tight.push_back(s);
	EXPECT_EQ(tight, std::vector<std::string>());
}

TEST_F(SectionVerdictBlocksTest, ThinUpperFlangeKeepsTheFullAllowableAfterComposition)
{
	NewBook({{"UP_FLANGE_W1", 400}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 12}, {"DN_FLANGE_T1", 30}}, 0,
	        {{"STEELTYPEUP_LEFT", "SM490Y"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "SM490Y"},
	         {"STEELTYPELO_RIGHT", ""}});
	pWriter->PositiveCombinationStress(0, kSta);
	xl.Recalculate();
	EXPECT_LT(12.0, Number("ALLOW_B1"));
	EXPECT_NEAR(Number("FCA"), 210, 1e-9);
	EXPECT_NEAR(Number("ALLOW_FCA_LOCAL"), 24000 * std::pow(12 / 194.0, 2), 1e-9);
	// l/b = 37.5 is past the table: the lateral check fails on its own line
	// and the plate's own allowable stands.
	EXPECT_EQ(Text(std::string(pCell->GetCellRef("ALLOW_FCA_LTB"))), "N.G");
	// b/t = 194 / 12 = 16.17 is past the code's last ratio 16: the plate is
	// not allowed, its steel-stage fca fails and names the ratio.
	EXPECT_EQ(Text(std::string(pCell->GetCellRef("ALLOW_FCA2"))), "N.G");
	NewBook({{"UP_FLANGE_W1", 400}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 60}, {"DN_FLANGE_T1", 30}}, 0,
	        {{"STEELTYPEUP_LEFT", "SM490Y"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "SM490Y"},
	         {"STEELTYPELO_RIGHT", ""}});
	pWriter->PositiveCombinationStress(0, kSta);
	xl.Recalculate();
	// SM490Y of 40 to 75 mm: fca1 = 200.
	EXPECT_NEAR(Number("ALLOW_FCA1"), 200, 1e-9) << "a number, not a formula";
	EXPECT_NEAR(Number("ALLOW_FCA_LOCAL"), 24000 * std::pow(60 / 194.0, 2), 1e-9);
	// A 60 mm flange is past b/COEFF: fca1, not 24,000·(60/194)² = 2,296.
	EXPECT_NEAR(Number("ALLOW_FCA2"), 200.0, 1e-9);
}

// Before the slab hardens the upper flange is held only at the cross
// beams: 도로교설계기준 표 3.3.4(b), SM490Y, t ≤ 40, Aw/Ac ≤ 2:
// fca = 210 − 4.4·(l/b − 3.5) for 3.5 < l/b ≤ 27.  Flange 600 × 28, web 12,
// girder 2,000, lower flange 30: Aw = (2000 − 28 − 30)·12 = 23,304,
// Ac = 16,800, Aw/Ac = 1.39.  l is the real panel of the section, typed
// spacing or not (the typed 5,000 would give l/b = 8.33, fca = 188.73): the
// support at 10,000 to the cross beam at 25,000: l = 15,000,
// l/b = 25, fca = 210 − 4.4·21.5 = 115.4 MPa.  The flange is past
// b/10.7 = 27.48 thick, so its own allowable is fca1 = 210 and the lateral
// value governs; the thin-plate 24,000·(28/294)² = 217.7 is no allowable of
// a stocky flange.
TEST_F(SectionVerdictBlocksTest, PreCompositeUpperFlangeByTheCrossBeamSpacing)
{
	const double dTyped = 210.0 - 4.4 * (5000.0 / 600.0 - 3.5);
	const struct
	{
		double term, length, ltb;
	} cases[] = {{5000.0, 15000.0, 115.4}, {0.0, 15000.0, 115.4}};
	// The typed 5 m would give the unsafe dTyped.
	EXPECT_GT(dTyped, 115.4);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.term);
		dm.GetBridge()->m_dCrossBeamTerm = c.term;
		EXPECT_NEAR(section_combined::BracingLength(pStd.get(), 0, kSta), c.length, 1e-6);
		NewBook({{"UP_FLANGE_W1", 600}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 28}, {"DN_FLANGE_T1", 30}}, 0,
		        {{"STEELTYPEUP_LEFT", "SM490Y"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "SM490Y"},
		         {"STEELTYPELO_RIGHT", ""}});
		pWriter->PositiveCombinationStress(0, kSta);
		xl.Recalculate();
		EXPECT_NEAR(Number("ALLOW_B1"), 294 / 10.7, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCA_LOCAL"), 24000 * std::pow(28 / 294.0, 2), 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCA_LTB"), c.ltb, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCA2"), c.ltb, 1e-9);
		// A flange thinner than b/10.7 takes the smaller of its thin-plate
		// value and the lateral one: 20 mm, 24,000·(20/294)² = 111.07.
		EXPECT_LT(20.0, Number("ALLOW_B1"));
		xl.SetXL(pCell->GetCellRef("UP_FLANGE_T1"), "20", 0);
		xl.Recalculate();
		EXPECT_NEAR(Number("ALLOW_FCA2"), std::min(24000 * std::pow(20 / 294.0, 2), c.ltb), 1e-9);
	}
}

// Without its inputs, or past the table's last l/b, the lateral-buckling
// check has no allowable: it names the reason and fails, never 0.
TEST_F(SectionVerdictBlocksTest, LateralAllowableNamesWhatItLacks)
{
	struct Case
	{
		const char* what;
		long nG;
		std::map<std::string, double> plates;
		const char* grade;
		double allow;       // the allowable when there is one
		const char* fault;  // else the reason
	} cases[] = {
	    {"braced within the table", 0, {{"UP_FLANGE_W1", 600}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 28}, {"DN_FLANGE_T1", 30}},
	     "SM490Y", 115.4, ""},
	    {"l/b past the table", 0, {{"UP_FLANGE_W1", 400}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 20}, {"DN_FLANGE_T1", 30}},
	     "SM490Y", 0.0, "l/b = 37.5 > 27 : 허용휨압축응력 표의 범위 초과"},
	    {"l/b past the SS400 table", 0, {{"UP_FLANGE_W1", 450}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 28}, {"DN_FLANGE_T1", 30}},
	     "SS400", 0.0, "l/b = 33.3 > 30 : 허용휨압축응력 표의 범위 초과"},
	    {"no upper flange", 7, {{"WEB_T1", 12}, {"DN_FLANGE_T1", 30}}, "SM490Y", 0.0, "입력 없음: 상부플랜지 치수"},
	    {"grade not in the table", 0, {{"UP_FLANGE_W1", 600}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 28}, {"DN_FLANGE_T1", 30}},
	     "XX999", 0.0, "입력 없음: 강종 XX999의 허용휨압축응력"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		NewBook(c.plates);
		const CXLSectionCheck::SLateralAllowable r =
		    pWriter->PreCompositeLateralAllowable(c.nG, kSta, nullptr, c.grade, 28.0);
		EXPECT_EQ(std::string(r.strFault), c.fault);
		EXPECT_EQ(r.IsValid(), *c.fault == '\0');
		EXPECT_NEAR(r.dAllow, c.allow, 1e-9);
	}
}

// A grade the code's tables do not hold, and a deck without a concrete
// strength: each missing table value shows N.G with the reason, what is
// built on it N.G, never a division by 0 or an allowable of 0.
TEST_F(SectionVerdictBlocksTest, UnlistedGradeAndMissingStrengthShowNG)
{
	SetGrades("XX999", "XX999", "XX999");
	dm.GetCalcData()->m_dFck = 0;
	NewBook({{"UP_FLANGE_W1", 400}, {"WEB_T1", 12}, {"UP_FLANGE_T1", 20}, {"DN_FLANGE_T1", 30}}, 0,
	        {{"STEELTYPEUP_LEFT", "XX999"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "XX999"},
	         {"STEELTYPELO_RIGHT", ""}});
	pWriter->PositiveCombinationStress(0, kSta);
	xl.Recalculate();
	for (const char* name : {"FTA", "COEFF", "ALLOW_B1", "ALLOW_FCA1", "ALLOW_FCA2", "FCA", "USE_FCA", "USE_FTA"})
		EXPECT_EQ(Text(std::string(pCell->GetCellRef(name))), "N.G") << name;
	EXPECT_EQ(At("I", FindRow("C", "fta")), "( 강종 없음: XX999 )");
	// The deck allowables say what they lack.
	for (const char* name : {"USE_FCA", "USE_FTA"})
		EXPECT_EQ(At("N", RowOf(name)), "( 바닥판 콘크리트 fck 없음 )") << name;
	for (long r = 1; r < 80; ++r)
		for (char c = 'A'; c <= 'Z'; ++c)
			EXPECT_NE(At(std::string(1, c).c_str(), r).substr(0, 1), "#") << c << r;
}

// ---------------------------------------------------------------------------
// Interaction of bending and shear

TEST_F(SectionVerdictBlocksTest, InteractionTakesTheGoverningCombinationOfItsRange)
{
	struct Case
	{
		const char* what;
		bool wind;
		std::vector<double> upper;  // (f/fa)² of the twelve rows
		double shear;               // υ with υa 100
		double expectedMax;
		int governingRow;           // zero-based
		const char* sign;
		const char* verdict;
	} cases[] = {
	    {"sum exactly 1.2", false, {1.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0, 0}, 0, 1.2, 0, "<", "...O.K"},
	    {"sum 1.21", false, {0.1, 0.1, 0.1, 1.21, 0.1, 0.1, 0, 0, 0, 0, 0, 0}, 0, 1.21, 3, ">", "...N.G"},
	    {"shear adds", false, {0.1, 0.1, 0.1, 1.0, 0.1, 0.1, 0, 0, 0, 0, 0, 0}, 50, 1.0, 3, ">", "...N.G"},
	    {"wind off leaves the _124 row out", false, {0.2, 0.5, 0.1, 0.1, 0.1, 0.1, 2.0, 0, 0, 0, 0, 0}, 0, 0.5, 1,
	     "<", "...O.K"},
	    {"wind on takes it", true, {0.2, 0.5, 0.1, 0.1, 0.1, 0.1, 2.0, 0, 0, 0, 0, 0}, 0, 2.0, 6, ">", "...N.G"},
	    {"wind on up to the last row", true, {0.2, 0.5, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0, 1.3}, 0, 1.3, 11, ">",
	     "...N.G"},
	    {"equal maxima take the upper row", false, {0.1, 0.9, 0.1, 0.9, 0.1, 0.1, 0, 0, 0, 0, 0, 0}, 0, 0.9, 1, "<",
	     "...O.K"},
	};
	const std::vector<double> lower = {0.3, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0, 0, 0, 0, 0};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		dm.GetCalcData()->SetWindLoad(c.wind ? 1 : 0);
		NewBook({{"SHEAR_WEB", c.shear}, {"ASHEAR", 100}}, 3);
		PutCombinationRanges(c.upper, lower);
		pWriter->ComposeStress(0, kSta);
		xl.Recalculate();
		EXPECT_EQ(pWriter->m_nRow, 14) << "13 rows";
		EXPECT_EQ(At("B", 1), "(4) 합성응력 검토");
		EXPECT_EQ(At("U", 1), "( ☞ 도.설.기 3.8.2.4 )");
		EXPECT_EQ(At("B", 2), "< 상 연 >");
		EXPECT_EQ(At("B", 8), "< 하 연 >");
		EXPECT_NEAR(Number("F_FA2_UPPER"), c.expectedMax, 1e-12);
		EXPECT_NEAR(Number("SHEAR_ASHEAR2"), c.shear * c.shear / 1e4, 1e-12);
		EXPECT_NEAR(Number("COMPOSE_UPPER"), c.expectedMax + c.shear * c.shear / 1e4, 1e-12);
		EXPECT_EQ(Number("ACOMPOSE_UPPER"), 1.2);
		// Governing f and fa beside the symbols.
		EXPECT_NEAR(Value("M3").m_dNumber, 100 + c.governingRow, 1e-12);
		EXPECT_NEAR(Value("M4").m_dNumber, 200 + c.governingRow, 1e-12);
		EXPECT_EQ(At("D", 4), "fa");
		EXPECT_EQ(At("W", 5), c.sign);
		EXPECT_EQ(At("X", 6), c.verdict);
		// The lower edge reads its own ranges.
		EXPECT_NEAR(Number("F_FA2_LOWER"), 0.3, 1e-12);
		EXPECT_NEAR(Value("M9").m_dNumber, 150, 1e-12);
		EXPECT_EQ(std::string(pCell->GetCellRef("SHEAR_ASHEAR2")), "P11") << "the lower half's cell";
		EXPECT_EQ(At("X", 12), "...O.K");
		EXPECT_EQ(At("X", 13), "");
	}
}

// υ and υa of an edge are those of its governing row: the row's own web
// shear and the allowable shear raised by the row's factor, as fa is
// (도로교설계기준 3.8.2.4): a temperature row governs with 1.15 υa, the dead
// load and wind with its shear and 1.2 υa, the last wind row with 1.35.
TEST_F(SectionVerdictBlocksTest, InteractionTakesTheShearOfTheGoverningRow)
{
	const double kFactor[12] = {1, 1, 1, 1, 1.15, 1.15, 1.2, 1.25, 1.25, 1.25, 1.35, 1.35};
	std::vector<double> shear, allow;
	for (int k = 0; k < 12; ++k)
	{
		shear.push_back(40.0 + k);
		allow.push_back(100.0 * kFactor[k]);
	}
	struct Case
	{
		bool wind;
		int governingRow;
	} cases[] = {{false, 1}, {false, 4}, {true, 6}, {true, 11}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.governingRow);
		dm.GetCalcData()->SetWindLoad(c.wind ? 1 : 0);
		NewBook({{"SHEAR_WEB", 40}, {"ASHEAR", 100}}, 3);
		std::vector<double> upper(12, 0.1);
		upper[(size_t)c.governingRow] = 0.5;
		PutCombinationRanges(upper, std::vector<double>(12, 0.1), shear, allow);
		pWriter->ComposeStress(0, kSta);
		xl.Recalculate();
		const double v = 40.0 + c.governingRow, va = 100.0 * kFactor[c.governingRow];
		EXPECT_NEAR(Value("R3").m_dNumber, v, 1e-12);
		EXPECT_NEAR(Value("R4").m_dNumber, va, 1e-12);
		EXPECT_NEAR(Number("SHEAR_ASHEAR2_UPPER"), (v / va) * (v / va), 1e-12);
		EXPECT_NEAR(Number("COMPOSE_UPPER"), 0.5 + (v / va) * (v / va), 1e-12);
		// The lower edge's first row governs (ties keep it): the plain υa.
		EXPECT_NEAR(Number("SHEAR_ASHEAR2"), 0.16, 1e-12);
	}
}

// A web steel the tables lack leaves υa 0: no division error, both edges
// fail and say why, however small the bending term.
TEST_F(SectionVerdictBlocksTest, InteractionWithoutAllowableShearFailsAndSaysSo)
{
	dm.GetCalcData()->SetWindLoad(0);
	NewBook({{"SHEAR_WEB", 10}, {"ASHEAR", 0}}, 3);
	PutCombinationRanges({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0, 0},
	                     {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0, 0});
	pWriter->ComposeStress(0, kSta);
	xl.Recalculate();
	EXPECT_EQ(Number("SHEAR_ASHEAR2"), 0.0);
	EXPECT_TRUE(Value(std::string(pCell->GetCellRef("COMPOSE_UPPER"))).IsNumber());
	for (long r : {6L, 12L})
	{
		EXPECT_EQ(At("X", r), "...N.G") << r;
		EXPECT_EQ(At("Z", r), "허용전단응력 υa 없음") << r;
	}
	// With υa the same rows pass and name nothing.
	NewBook({{"SHEAR_WEB", 10}, {"ASHEAR", 100}}, 3);
	PutCombinationRanges({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0, 0},
	                     {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0, 0});
	pWriter->ComposeStress(0, kSta);
	xl.Recalculate();
	EXPECT_EQ(At("X", 6), "...O.K");
	EXPECT_EQ(At("Z", 6), "");
}

TEST_F(SectionVerdictBlocksTest, HybridSectionLabelsTheAllowableWithR)
{
	SetGrades("SM520", "SM490Y", "SM490Y");
	NewBook({{"SHEAR_WEB", 10}, {"ASHEAR", 100}}, 0);
	PutCombinationRanges(std::vector<double>(12, 0.5), std::vector<double>(12, 0.5));
	pWriter->ComposeStress(0, kSta);
	xl.Recalculate();
	EXPECT_EQ(At("D", 4), "R × fa");
	EXPECT_EQ(At("D", 10), "R × fa");
	EXPECT_NEAR(Number("COMPOSE_LOWER"), 0.51, 1e-12);
}

// ---------------------------------------------------------------------------
// Safety against yielding and the flange outstands

// The inputs of the safety check: the composite section of the hand-worked
// chain (Msc 500 kN·m on Iv 6.4664e10 mm⁴, n 8) and plain stresses.
std::map<std::string, double> SafetyInputs()
{
	return {{"MSC", 500},          {"N", 8},           {"IV", 6.4664e10},        {"YVCU", 578.1},
	        {"YVSU", 318.1},       {"YVSL", -1531.9},  {"ACT_UPPER_123", 3.0},   {"ACT_LOWER_123", 2.0},
	        {"FVCU1", -0.5},       {"FVCU2", -0.3},    {"FCUT", 1.0},            {"FVCU_WIND", 0.4},
	        {"FCK", 27},           {"FVSU1", -5},      {"FVSL1", 6},             {"FVSU2", -3},
	        {"FVSL2", 4},          {"FSUT", 8},        {"FSLT", 9},              {"FVSU_WIND", 2},
	        {"FVSL_WIND", -7},     {"STEEL_ACT_UPPER_1", 40}, {"STEEL_ACT_LOWER_1", -30},
	        {"STEEL_ACT_UPPER_123", 60}, {"STEEL_ACT_LOWER_123", -110}, {"UP_FLANGE_W1", 400},
	        {"DN_FLANGE_W1", 500}, {"UP_FLANGE_T1", 20}, {"DN_FLANGE_T1", 30}, {"WEB_T1", 12}};
}

TEST_F(SectionVerdictBlocksTest, SafetyRowsWithAndWithoutWind)
{
	struct Case
	{
		bool wind;
		long concreteTitle, upperTitle, lowerTitle, outstandTitle, endRow;
	} cases[] = {
	    // Title, 3 explanation rows; concrete: title, 2 stress rows, 2 checks of 3 rows.
	    {false, 5, 14, 24, 35, 41},
	    // 13 explanation rows; each flange or the deck gains the two "⊙" rows and 2 checks, the
	    // concrete and the upper flange an empty row after check 4.
	    {true, 15, 33, 52, 71, 77},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.wind ? "wind" : "no wind");
		dm.GetCalcData()->SetWindLoad(c.wind ? 1 : 0);
		NewBook(SafetyInputs(), 9);
		pWriter->PositiveSafetyCheck(0, kSta);
		xl.Recalculate();
		EXPECT_EQ(At("B", 1), "(10) 항복에 대한 안전도 검사");
		EXPECT_EQ(At("S", 1), "( ☞ 도.설.해 3.9.3.2 )");
		EXPECT_EQ(FindRow("C", "① 바닥판 콘크리트"), c.concreteTitle);
		EXPECT_EQ(FindRow("C", "② 강재주형 상판"), c.upperTitle);
		EXPECT_EQ(FindRow("C", "③ 강재주형 하판"), c.lowerTitle);
		EXPECT_EQ(FindRow("B", "(11) 플랜지 자유돌출판의 판두께 검토"), c.outstandTitle);
		EXPECT_EQ(pWriter->m_nRow, c.endRow);
		ASSERT_EQ(pWriter->m_arrTitle.GetSize(), 11);
		// The steel rows follow the last verdict directly or after one empty row.
		const long lastConcreteVerdict = c.upperTitle - (c.wind ? 2 : 1);
		EXPECT_EQ(At("X", lastConcreteVerdict).substr(0, 3), "...");
		EXPECT_EQ(At("X", c.lowerTitle - (c.wind ? 2 : 1)).substr(0, 3), "...");
		EXPECT_EQ(At("X", c.outstandTitle - 2).substr(0, 3), "...") << "the lower flange ends without a gap";
		EXPECT_EQ(pCell->HasCellRef("SIGMA_F2_WIND_LINVE") != FALSE, c.wind);
		EXPECT_EQ(pCell->HasCellRef("SIGMA_F2_UPPER_WIND_NONE_LIVE") != FALSE, c.wind);
		EXPECT_EQ(pCell->HasCellRef("ALLOW_FCK_LOWER_NONE_LIVE") != FALSE, c.wind);
		if (c.wind)
		{
			EXPECT_EQ(At("C", c.concreteTitle + 1), "⊙ 풍하중 비재하시");
			EXPECT_EQ(At("C", 2), "⊙ 풍하중 비재하시");
			EXPECT_EQ(At("C", 6), "⊙ 풍하중 재하시");
			// Check 4 of the upper flange: 1.3(D1+D2) + 2.15L + 1.3W/2 + C + S + |T|.
			const double d1 = 40, d2 = Number("POSTDEADLOAD_UPPER"), l = 60 - d1 - d2;
			EXPECT_NEAR(Number("SIGMA_F2_UPPER_WIND_NONE_LIVE"), 1.3 * (d1 + d2) + 2.15 * l + 1.3 * 2 / 2 - 5 - 3 + 8,
			            1e-9);
			const double fd = Number("PREDEADLOAD"), fl = 3 - fd;
			EXPECT_NEAR(Number("SIGMA_F2_WIND_LINVE"), 1.3 * fd + 2.15 * fl + 1.3 * 0.4 / 2 - 0.5 - 0.3 + 1, 1e-9);
			EXPECT_EQ(Number("ALLOW_FCK2_UPPER_WIND_LIVE"), Number("ALLOW_FCK_UPPER"));
		}
		// Dead load after composition as the composite block gives fvcu.
		EXPECT_NEAR(Number("PREDEADLOAD"), 0.56, 0.005);
		EXPECT_NEAR(Number("PRELIVELOAD"), 3 - Number("PREDEADLOAD"), 1e-12);
		EXPECT_NEAR(Number("ALLOW_FCK"), 16.2, 1e-12);
		// The "MPa" of the dead load before composition: M above, U below.
		EXPECT_EQ(At("M", c.upperTitle + 1), "MPa");
		EXPECT_EQ(At("U", c.lowerTitle + 1), "MPa");
		EXPECT_EQ(At("M", c.lowerTitle + 1), "");
		EXPECT_EQ(At("L", RowOf("ALLOW_FCK")), "(3/5)fck =");
		EXPECT_EQ(At("L", RowOf("ALLOW_FCK_UPPER")), "fy =");
		EXPECT_EQ(At("J", c.concreteTitle + (c.wind ? 3 : 2)), "3 - (0.6)");
	}
}

// 도로교설계기준 3.9.3.2: the magnitude of the factored sum against fy (or
// 3/5·fck); compression positive, tension negative.
TEST_F(SectionVerdictBlocksTest, SumMagnitudesAgainstTheirLimits)
{
	struct Case
	{
		const char* what;
		std::map<std::string, double> change;
		const char* sum;
		const char* limit;
		double expectedSum;
		const char* sign;
		const char* verdict;
	} cases[] = {
	    // fd = 10, fl = 0: 1.3·10 + 2.15·0 + |5| = 18 = 3/5·30.
	    {"concrete sum equal to its limit",
	     {{"MSC", 1}, {"N", 1}, {"IV", 1e6}, {"YVCU", 10}, {"ACT_UPPER_123", 10}, {"FCUT", 5}, {"FCK", 30}},
	     "SIGMA_F2", "ALLOW_FCK2", 18, "≤", "...O.K"},
	    {"concrete sum above its limit",
	     {{"MSC", 1}, {"N", 1}, {"IV", 1e6}, {"YVCU", 10}, {"ACT_UPPER_123", 10}, {"FCUT", 5}, {"FCK", 30},
	      {"FVCU1", 0.5}, {"FVCU2", 0}},
	     "SIGMA_F1", "ALLOW_FCK", 18.5, ">", "...N.G"},
	    // Upper flange: 1.3·200 + 2.15·0 + |100| = 360 > 355.
	    {"upper flange above fy",
	     {{"MSC", 0}, {"STEEL_ACT_UPPER_1", 200}, {"STEEL_ACT_UPPER_123", 200}, {"FSUT", 100}}, "SIGMA_F2_UPPER",
	     "ALLOW_FCK2_UPPER", 360, ">", "...N.G"},
	    // Lower flange: 1.3·(−300) − |10| = −400, a tension of 400 > fy 355.
	    {"lower flange far in tension",
	     {{"MSC", 0}, {"STEEL_ACT_LOWER_1", -300}, {"STEEL_ACT_LOWER_123", -300}, {"FSLT", 10}}, "SIGMA_F2_LOWER",
	     "ALLOW_FCK2_LOWER", -400, ">", "...N.G"},
	    // 1.3·(−200) − |10| = −270: |−270| ≤ 355.
	    {"lower flange in tension within fy",
	     {{"MSC", 0}, {"STEEL_ACT_LOWER_1", -200}, {"STEEL_ACT_LOWER_123", -200}, {"FSLT", 10}}, "SIGMA_F2_LOWER",
	     "ALLOW_FCK2_LOWER", -270, "≤", "...O.K"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		std::map<std::string, double> in = SafetyInputs();
		for (const auto& [k, v] : c.change)
			in[k] = v;
		NewBook(in);
		pWriter->PositiveSafetyCheck(0, kSta);
		xl.Recalculate();
		EXPECT_NEAR(Number(c.sum), c.expectedSum, 1e-9);
		const long r = RowOf(c.limit);
		EXPECT_EQ(RowOf(c.sum) + 1, r);
		EXPECT_EQ(At("K", r), c.sign);
		EXPECT_EQ(At("X", r), c.verdict);
	}
}

// The deck's live-load stress is that of the slab top, the fibre of its
// dead-load, creep, shrinkage and temperature terms: fd = Msc·Yvcu/(n·Iv).
// Under a hogging sum the slab bottom shows the larger (less tensile) stress;
// its sum less the top's dead stress is no stress of either fibre.
TEST_F(SectionVerdictBlocksTest, DeckLiveStressIsThatOfTheSlabTop)
{
	struct Case
	{
		const char* what;
		double msc, top, bottom, live;
	} cases[] = {
	    // fd = 1·10 / (1·1e6) · 1e6 = 10 at the top.
	    {"sagging: the top the larger", 1, 14, 6, 4},
	    // fd = −10; top −15, bottom −6: the live stress at the top is −5.
	    {"hogging: the bottom the larger", -1, -15, -6, -5},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		std::map<std::string, double> in = SafetyInputs();
		in["MSC"] = c.msc;
		in["N"] = 1;
		in["IV"] = 1e6;
		in["YVCU"] = 10;
		in["ACT_UPPER_123"] = c.top;
		in["ACT_LOWER_123"] = c.bottom;
		NewBook(in);
		pWriter->PositiveSafetyCheck(0, kSta);
		xl.Recalculate();
		EXPECT_NEAR(Number("PREDEADLOAD"), 10 * c.msc, 1e-9);
		EXPECT_NEAR(Number("PRELIVELOAD"), c.live, 1e-9);
		const std::string shown = At("J", RowOf("PRELIVELOAD"));
		EXPECT_EQ(shown, std::to_string(static_cast<int>(c.top)) + " - (" + std::to_string(static_cast<int>(10 * c.msc)) + ")");
		EXPECT_NEAR(Number("SIGMA_F2"), 1.3 * 10 * c.msc + 2.15 * c.live + 1.0, 1e-9);
	}
}

// A flange steel the yield-point tables do not hold, or a deck without
// fck, has no limit: its checks show "없음" for the limit, fail and name
// what is missing, where they showed a limit of 0.
TEST_F(SectionVerdictBlocksTest, SafetyChecksWithoutALimitFailAndSayWhy)
{
	dm.GetCalcData()->SetWindLoad(0);
	SetGrades("XX999", "XX999", "XX999");
	std::map<std::string, double> in = SafetyInputs();
	in["FCK"] = 0;
	NewBook(in);
	pWriter->PositiveSafetyCheck(0, kSta);
	xl.Recalculate();
	struct Check
	{
		const char* limit;
		const char* verdict;
		const char* named;
	} checks[] = {
	    {"ALLOW_FCK", "...N.G", "바닥판 콘크리트 fck 없음"},
	    {"ALLOW_FCK2", "...N.G", "바닥판 콘크리트 fck 없음"},
	    {"ALLOW_FCK_UPPER", "...N.G", "강종 XX999 의 항복점 fy 없음"},
	    {"ALLOW_FCK2_UPPER", "...N.G", "강종 XX999 의 항복점 fy 없음"},
	    {"ALLOW_FCK_LOWER", "...N.G", "강종 XX999 의 항복점 fy 없음"},
	};
	for (const Check& c : checks)
	{
		const long r = RowOf(c.limit);
		ASSERT_GT(r, 0) << c.limit;
		EXPECT_EQ(std::string(xl.GetXL(pCell->GetCellRef(c.limit))), "없음") << c.limit;
		EXPECT_EQ(At("X", r), c.verdict) << c.limit;
		EXPECT_EQ(At("Z", r), c.named) << c.limit;
	}
}

TEST_F(SectionVerdictBlocksTest, YieldPointsByThicknessAndTheHybridFactor)
{
	struct Case
	{
		const char* upper;
		const char* web;
		double tu;
		double fyU;
		bool hybrid;
	} cases[] = {
	    {"SM490Y", "SM490Y", 30, 355, false},
	    {"SM490Y", "SM490Y", 50, 335, false},
	    {"SM490Y", "SM490Y", 90, 325, false},
	    {"SM570", "SM490Y", 30, 450, true},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.upper) + " " + std::to_string(c.tu));
		SetGrades(c.upper, "SM490Y", c.web);
		std::map<std::string, double> in = SafetyInputs();
		in["UP_FLANGE_T1"] = c.tu;
		if (c.hybrid)
			in["Hy_Pos_R"] = 0.9;
		NewBook(in);
		pWriter->PositiveSafetyCheck(0, kSta);
		xl.Recalculate();
		const double r = c.hybrid ? 0.9 : 1.0;
		EXPECT_NEAR(Number("ALLOW_FCK_UPPER"), c.fyU * r, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCK2_UPPER"), c.fyU * r, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCK_LOWER"), 355 * r, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCK"), 27 * 3 / 5.0, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCK2"), 27 * 3 / 5.0, 1e-9);
		EXPECT_EQ(At("L", RowOf("ALLOW_FCK_LOWER")), c.hybrid ? "R·fy =" : "fy =");
		// R filled after the block: the limits follow.
		if (c.hybrid)
		{
			xl.SetXL(pCell->GetCellRef("Hy_Pos_R"), "0.8", 0);
			xl.Recalculate();
			EXPECT_NEAR(Number("ALLOW_FCK2_LOWER"), 355 * 0.8, 1e-9);
		}
	}
}

// The hybrid coefficient R lowers the yield limit of the steel flanges only:
// the deck concrete keeps 3/5·fck.  An R the hybrid block could not work
// out (a web or flange steel without a yield point) leaves the steel checks
// failing with the reason named, never an error cell.
TEST_F(SectionVerdictBlocksTest, HybridFactorScalesTheSteelLimitsOnly)
{
	dm.GetCalcData()->SetWindLoad(1);
	SetGrades("SM570", "SM490Y", "SM490Y");
	NewBook(SafetyInputs(), 0, {{"Hy_Pos_R", "0.9"}});
	pWriter->PositiveSafetyCheck(0, kSta);
	xl.Recalculate();
	for (const char* szLimit : {"ALLOW_FCK", "ALLOW_FCK2", "ALLOW_FCK_WIND_NONE_LIVE", "ALLOW_FCK2_WIND_LINVE"})
	{
		EXPECT_NEAR(Number(szLimit), 27 * 3 / 5.0, 1e-9) << szLimit;
		EXPECT_EQ(At("L", RowOf(szLimit)), "(3/5)fck =") << szLimit;
	}
	EXPECT_EQ(At("L", RowOf("ALLOW_FCK_UPPER")), "R·fy =");

	NewBook(SafetyInputs(), 0, {{"Hy_Pos_R", "N.G"}});
	pWriter->PositiveSafetyCheck(0, kSta);
	xl.Recalculate();
	for (const char* szLimit : {"ALLOW_FCK_UPPER", "ALLOW_FCK2_UPPER", "ALLOW_FCK_UPPER_WIND_NONE_LIVE",
	                            "ALLOW_FCK2_UPPER_WIND_LIVE", "ALLOW_FCK_LOWER", "ALLOW_FCK2_LOWER_WIND_LIVE"})
	{
		SCOPED_TRACE(szLimit);
		const long r = RowOf(szLimit);
		EXPECT_FALSE(Value(std::string(pCell->GetCellRef(szLimit))).IsError());
		EXPECT_FALSE(Value("K" + std::to_string(r)).IsError());
		EXPECT_EQ(At("X", r), "...N.G");
		EXPECT_EQ(At("Z", r), "하이브리드 계수 R 없음");
	}
	EXPECT_NEAR(Number("ALLOW_FCK"), 27 * 3 / 5.0, 1e-9);
	EXPECT_EQ(At("X", RowOf("ALLOW_FCK")), "...O.K");
}

TEST_F(SectionVerdictBlocksTest, FlangeOutstandNeedsAGivenThickness)
{
	// 400 mm on a 12 mm web needs (400 − 12) / 2 / 16 = 12.125 mm; a flange
	// of exactly that passes, and its sign does not read ">" beside O.K.
	struct Case
	{
		double t;
		const char* sign;
		const char* verdict;
	} cases[] = {{12, ">", "...N.G"}, {14, "<", "...O.K"}, {12.125, "=", "...O.K"}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.t);
		std::map<std::string, double> in = SafetyInputs();
		in["UP_FLANGE_T1"] = c.t;
		NewBook(in);
		pWriter->PositiveSafetyCheck(0, kSta);
		xl.Recalculate();
		EXPECT_NEAR(Number("ALLOW_B"), 12.125, 1e-12);
		EXPECT_NEAR(Number("DN_ALLOW_B"), 15.25, 1e-12);
		const long r = RowOf("ALLOW_B");
		EXPECT_EQ(At("C", r), "Upper Flange : b / 16");
		EXPECT_EQ(At("N", r), c.sign);
		EXPECT_EQ(At("X", r), c.verdict);
		EXPECT_EQ(RowOf("DN_ALLOW_B"), r + 1);
		EXPECT_EQ(At("N", r + 1), "<");
		EXPECT_EQ(At("X", r + 1), "...O.K");
		EXPECT_EQ(pWriter->m_nRow, r + 5);
	}
}

} // namespace
