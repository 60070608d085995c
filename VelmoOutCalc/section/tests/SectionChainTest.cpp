// The stress-check blocks of one plate-girder section in a positive-moment
// region, from the steel section to shear and torsion, on a hand-worked
// section: the section data and gross-section cells are written by the test
// under the names the blocks read, then the blocks run in the driver's
// order and the book is recalculated.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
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
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The blocks are protected members of the chapter writer.
class CChainUnderTest : public CXLSectionCheck
{
public:
	using CXLSectionCheck::CXLSectionCheck;
	using CXLSectionCheck::PositiveCreep;
	using CXLSectionCheck::PositiveDryShrink;
	using CXLSectionCheck::PositiveLiveLoad;
	using CXLSectionCheck::PositivePoseCompose;
	using CXLSectionCheck::PositiveTemperature;
	using CXLSectionCheck::PositiveWindLoad;
	using CXLSectionCheck::PreCompose;
	using CXLSectionCheck::SectionResources;
	using CXLSectionCheck::ShearStress;
};

// The hand-worked section: mm, MPa, kN·m, kN.
struct ChainSectionInput
{
	double H = 1800, Tw = 12, Bu = 400, Tu = 20, Bl = 500, Tl = 30, B = 2500, Tc = 230, Th = 50;
	double n = 8, Es = 210000, Ec = 26250, epsilon = 0.0002, alpha = 0.000012, creep = 4, t = 10;
	double Ms = 1000, Msc = 500, Mv = 800, Mw = 300;
	double Ss = 200, Ssc = 100, Sv = 150, Sw = 50;
	double Mst = 10, Msct = 5, Mvt = 8, Mwt = 4;
	double L = 6000, G = 81000;
};

class SectionChainTest : public section_sheet_probe::SampleSheet<CChainUnderTest>
{
protected:
	void SetUp() override
	{
		OpenSample();
		SetWind(false);
	}
	void TearDown() override
	{
		// No formula of the blocks was built from a name nobody registered.
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
	}

	// The web steel of girder 0 (one plate of each kind over the girder);
	// the upper flange is of the same steel.
	void SetWebGrade(const char* szGrade)
	{
		SetPlateGrade(2, szGrade);
		SetPlateGrade(0, szGrade);
	}
	// The steel of one plate of girder 0: 0 upper flange, 1 lower, 2 web.
	void SetPlateGrade(long nPlate, const char* szGrade)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
		if (pGir->GetQtyFactChain(2) == 0)
			for (long nRow = 0; nRow < 3; ++nRow)
			{
				pGir->MakeFactChain(1, nRow);
				pGir->SetLKPOS(nRow);
			}
		CPlateBasicIndex* pBx = pGir->GetBxByStation(20000.0, 0);
		ASSERT_NE(pBx, nullptr);
		ASSERT_NE(pBx->GetFactChain(nPlate, FALSE), nullptr);
		pBx->GetFactChain(nPlate, FALSE)->m_strMaterial = szGrade;
	}
	void SetWind(bool bWind) { dm.GetCalcData()->SetWindLoad(bWind ? 1 : 0); }
	bool Wind() const { return dm.GetCalcData()->IsWindLoad() != 0; }

	// A new book with the section data in column AD, one cell a row, the
	// flange widths in consecutive rows as the section data block lays them.
	void NewSection(const ChainSectionInput& s)
	{
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		pCell->ClearCellNames();
		pWriter->m_pXL = &xl;
		pWriter->m_nRow = 1;
		pWriter->m_arrTitle.RemoveAll();
		long r = 1;
		auto put = [&](const char* name, double v, long dec) {
			pCell->SetXLNumber(&xl, v, &r, "AD", "AD", 1, 3, 9, 0, 6, name, dec);
		};
		put("WEB_H1", s.H, 0);
		put("SLAB_B1", s.B, 0);
		put("UP_FLANGE_W1", s.Bu, 0);
		put("DN_FLANGE_W1", s.Bl, 0);
		put("SLAB_T1", s.Tc, 0);
		put("HUNCH", s.Th, 0);
		put("UP_FLANGE_T1", s.Tu, 0);
		put("DN_FLANGE_T1", s.Tl, 0);
		put("WEB_T1", s.Tw, webDecimals);
		put("ES", s.Es, 0);
		put("EC", s.Ec, 0);
		put("EPSILONS", s.epsilon, 6);
		put("ALPHA", s.alpha, 6);
		put("CREEP", s.creep, 0);
		put("N", s.n, 0);
		put("TEMPARATURE", s.t, 0);
		put("MS", s.Ms, 3);
		put("MSC", s.Msc, 3);
		if (Wind())
			put("MW", s.Mw, 3);
		put("MV", s.Mv, 3);
		put("SS", s.Ss, 3);
		put("SSC", s.Ssc, 3);
		if (Wind())
			put("SW", s.Sw, 3);
		put("SV", s.Sv, 3);
		put("MST", s.Mst, 3);
		put("MSCT", s.Msct, 3);
		if (Wind())
			put("MWT", s.Mwt, 3);
		put("MVT", s.Mvt, 3);
		put("G", s.G, 0);
		CString strL;
		strL.Format("%.3f", s.L);
		pCell->SetXLText(&xl, strL, &r, "AD", "AD", 1, 3, 9, 0, 6, "CROSSBEAM_TERM", 0);
		// The gross section about the web's mid-height.
		const double Au = s.Bu * s.Tu, Aw = s.H * s.Tw, Al = s.Bl * s.Tl;
		const double Yu = (s.H + s.Tu) / 2, Yl = -(s.H + s.Tl) / 2;
		put("UP_FLANGE_H", s.Tu, 0);
		put("DN_FLANGE_H", s.Tl, 0);
		put("WEB_H", s.H, 0);
		put("WEB_AS", Aw, 0);
		put("TOTAL_AS", Au + Aw + Al, 0);
		put("TOTAL_AY", Au * Yu + Al * Yl, 0);
		put("TOTAL_ASY2", Au * Yu * Yu + Al * Yl * Yl, 0);
		put("TOTAL_IX", s.Bu * std::pow(s.Tu, 3) / 12 + s.Tw * std::pow(s.H, 3) / 12 + s.Bl * std::pow(s.Tl, 3) / 12, 0);
		put("RC_SLAB_AS", s.B * s.Tc, 0);
		put("RC_SLAB_IX", s.B * std::pow(s.Tc, 3) / 12, 0);
		pCell->ResetUnknownCellRefCount();
	}

	// The blocks in the driver's order; the rows each one moved.
	std::vector<long> RunChain(long nG = 0, double dSta = 20000.0)
	{
		std::vector<long> moved;
		auto step = [&](void (CChainUnderTest::*f)(long, double)) {
			const long r = pWriter->m_nRow;
			(pWriter.get()->*f)(nG, dSta);
			moved.push_back(pWriter->m_nRow - r);
		};
		step(&CChainUnderTest::PreCompose);
		step(&CChainUnderTest::PositivePoseCompose);
		step(&CChainUnderTest::PositiveLiveLoad);
		step(&CChainUnderTest::PositiveWindLoad);
		step(&CChainUnderTest::PositiveCreep);
		step(&CChainUnderTest::PositiveDryShrink);
		step(&CChainUnderTest::PositiveTemperature);
		step(&CChainUnderTest::ShearStress);
		xl.Recalculate();
		return moved;
	}

	CXLValue Value(const char* name)
	{
		return section_sheet_probe::ValueAt(xl, std::string(pCell->GetCellRef(name)));
	}
	double Number(const char* name)
	{
		const CXLValue v = Value(name);
		EXPECT_TRUE(v.IsNumber()) << name;
		return v.m_dNumber;
	}
	std::string Shown(const char* name) { return std::string(xl.GetXL(pCell->GetCellRef(name))); }
	std::string Text(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
	// The first row from `from` whose cell in the column reads the text.
	long FindRow(const std::string& col, const std::string& text, long from = 1)
	{
		for (long r = from; r < 400; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}

	long webDecimals = 0;
};

TEST_F(SectionChainTest, HandWorkedSectionGivesTheValuesOfTheFormulas)
{
	NewSection(ChainSectionInput{});
	RunChain();
	struct Case
	{
		const char* name;
		double expected;
		double tolerance;
	} cases[] = {
	    // Steel section before composition.
	    {"IS'", 2.50166e10, 1e5},
	    {"SIGMA_S", -144.507, 1e-3},
	    {"IS", 2.40852e10, 1e5},
	    {"YSU", 1064.507, 1e-3},
	    {"YSL", -785.493, 1e-3},
	    {"FSU", 44.2, 0.05},
	    {"FSL", -32.6, 0.05},
	    {"PRE_K", 6603466.7, 0.1},
	    // Composite section.
	    {"AV", 116475, 1e-6},
	    {"DV", 1209.507, 1e-3},
	    {"DVC", 463.1, 0.05},
	    {"YVCU", 578.1, 0.05},
	    {"YVSU", 318.1, 0.05},
	    {"YVSL", -1531.9, 0.05},
	    {"IV", 6.4664e10, 1e6},
	    {"FVCU", 0.56, 0.005},
	    {"FVSU", 2.46, 0.005},
	    {"FVSL", -11.84, 0.005},
	    {"POST_K", 1.27400e9, 1e4},
	    // Live load.
	    {"FVSL_LIVE", -18.95, 0.005},
	    // Creep and shrinkage with φ2 = 4: n1 = 2n, Ec1 = Ec/2, n2 = 3n;
	    // without an influence-line model the girder is taken as
	    // determinate, K = 1.
	    {"K", 1.0, 0.0},
	    {"N1", 16, 1e-9},
	    {"EC1", 13125, 1e-9},
	    {"N2", 24, 1e-9},
	    // Temperature difference.
	    {"ET", 0.00012, 1e-15},
	    {"P1", 1811250, 1e-6},
	    // Warping.
	    {"LW", 2.6486e14, 1e10},
	    {"A", 8.17, 0.005},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(Number(c.name), c.expected, c.tolerance) << c.name;

	// Pφ = Nc when the creep factor is 1.
	EXPECT_NEAR(Number("P_PI"), Number("NC"), 1e-6 * std::fabs(Number("NC")));

	// What the sheet shows: number formats of the value cells.
	EXPECT_EQ(Shown("IS"), "2.409E+10");
	EXPECT_EQ(Shown("FVCU"), "0.6");
	EXPECT_EQ(Shown("A"), "8");
	EXPECT_EQ(Shown("K"), "1.000") << "without an influence-line model the girder is taken as determinate";
	EXPECT_EQ(Shown("ET"), "0.00012");
	EXPECT_EQ(Shown("P1"), "1811250.0") << "the force keeps its one decimal";
}

// Without the influence-line analysis the creep block takes the girder as
// statically determinate (K = 1: the creep, shrinkage and temperature
// moments count whole) and says that the secondary forces are not in it;
// K = 0 would have dropped those moments from every fibre.
TEST_F(SectionChainTest, WithoutAnInfluenceModelTheCreepBlockTakesKAsOneAndSaysSo)
{
	NewSection(ChainSectionInput{});
	RunChain();
	EXPECT_DOUBLE_EQ(Number("K"), 1.0);
	const long nRow = FindRow("F", "K =");
	ASSERT_GT(nRow, 0);
	EXPECT_EQ(Text("J" + std::to_string(nRow)), "( 영향선 해석 없음 : 2차 부정정력 미고려 )");
}

// K is written once by the creep block; the creep, shrinkage and
// temperature stresses all take it from that cell.
TEST_F(SectionChainTest, TheOneCellKScalesTheSecondaryStressesOfThreeBlocks)
{
	NewSection(ChainSectionInput{});
	RunChain();
	xl.SetXL(pCell->GetCellRef("K"), "0", 0);
	xl.Recalculate();
	const char* withK[] = {"FVSU1", "FVSL1", "FVCU1", "FVSU2", "FVSL2", "FVCU2", "FSUT", "FSLT", "FCUT"};
	const char* withoutK[] = {"FVSU", "FVSL_LIVE", "P_PI", "P2", "P1"};
	std::map<std::string, double> before;
	for (const char* name : withK)
		before[name] = Number(name);
	for (const char* name : withoutK)
		before[name] = Number(name);
	xl.SetXL(pCell->GetCellRef("K"), "1", 0);
	xl.Recalculate();
	for (const char* name : withK)
		EXPECT_GT(std::fabs(Number(name) - before[name]), 0.01) << name;
	for (const char* name : withoutK)
		EXPECT_EQ(Number(name), before[name]) << name;
	// By hand with K = 1: the shrinkage force P2 = Es·εs·Ac/n2 at dc2 on
	// the section with n2 = 24.
	const double As = 44600, Ac = 575000, dv = 1209.507, n2 = 24;
	const double Is = 2.408517e10, Ic = 2500 * std::pow(230.0, 3) / 12;
	const double Av2 = As + Ac / n2, dc2 = dv * As / Av2, ds2 = dv - dc2;
	const double Iv2 = Is + Ic / n2 + As * ds2 * ds2 + Ac / n2 * dc2 * dc2;
	const double P2 = 210000 * 0.0002 * Ac / n2, Yv2su = dc2 + 115 - 280 + 20;
	EXPECT_NEAR(Number("FVSU2"), P2 / Av2 + P2 * dc2 * Yv2su / Iv2, 0.01);
}

// The temperature difference: the deck's restraint force P1 = Es·α·t·Ac/n
// acts at the deck's centroid on the composite section with n; the strain
// it releases, Es/n·α·t, comes off the concrete stresses only.  The deck's
// input Ec (here that of fck 27, not Es/n) enters neither: with it the
// stresses would leave 55 kN unbalanced.  By hand with K = 1.
TEST_F(SectionChainTest, TemperatureStressesOfTheRestrainedDeckBalance)
{
	ChainSectionInput in;
	in.Ec = 25453.8;
	NewSection(in);
	RunChain();
	xl.SetXL(pCell->GetCellRef("K"), "1", 0);
	xl.Recalculate();
	const double n = 8, Ecn = 210000 / n, et = 0.000012 * 10, Ac = 2500.0 * 230, P1 = 210000 * et * Ac / n;
	const double Av = Number("AV"), Iv = Number("IV"), Mvt = P1 * Number("DVC");
	EXPECT_NEAR(Number("MVT_T"), Mvt, 1e-6 * Mvt);
	struct Case
	{
		const char* name;
		const char* y;
		bool concrete;
	} cases[] = {{"FCUT", "YVCU", true}, {"FCLT", "YVCL", true}, {"FSUT", "YVSU", false}, {"FSLT", "YVSL", false}};
	for (const Case& c : cases)
	{
		const double steel = P1 / Av + Mvt * Number(c.y) / Iv;
		EXPECT_NEAR(Number(c.name), c.concrete ? steel / n - Ecn * et : steel, 1e-6) << c.name;
	}
	// No outer force and no outer moment: the stresses, linear over the
	// deck and over the girder, sum to nothing about the neutral axis.
	const double As = 44600, Is = 2.408517e10, Ic = 2500 * std::pow(230.0, 3) / 12;
	const double ySteel = Number("YVSU") - (400.0 * 20 * 10 + 1800.0 * 12 * 920 + 500.0 * 30 * 1835) / As;
	const double yDeck = (Number("YVCU") + Number("YVCL")) / 2;
	const double slopeDeck = (Number("FCUT") - Number("FCLT")) / 230;
	const double slopeSteel = (Number("FSUT") - Number("FSLT")) / (Number("YVSU") - Number("YVSL"));
	const double fDeck = (Number("FCUT") + Number("FCLT")) / 2;
	const double fSteel = Number("FSUT") + slopeSteel * (ySteel - Number("YVSU"));
	EXPECT_NEAR(fDeck * Ac + fSteel * As, 0.0, 1e-6 * P1);
	EXPECT_NEAR(fDeck * Ac * yDeck + slopeDeck * Ic + fSteel * As * ySteel + slopeSteel * Is, 0.0, 1e-5 * Mvt);
	// The girder holds back most of the deck's strain: the deck's top stays
	// in tension, the steel's upper edge in compression above its lower.
	EXPECT_LT(Number("FCUT"), 0.0);
	EXPECT_GT(Number("FSUT"), Number("FSLT"));
	EXPECT_EQ(Shown("MVT_T").find("E+"), 5u) << Shown("MVT_T");
	EXPECT_EQ(Text("F" + std::to_string(FindRow("C", "fcut"))), "1/n·( P1/Av + k·Mvt·Yvcu/Iv ) - Es/n·εt");
}

// The shrinkage force P2 = Es·εs·Ac/n2 is the force that holds the deck
// at the girder's length, and the deck gives up the strain Es/n2·εs: with K
// = 1 the stresses, linear over the deck and over the girder, have no
// resultant force and no moment about the neutral axis.  The force keeps
// its one decimal; the second moment and the moment are shown in E form.
TEST_F(SectionChainTest, DryingShrinkageStressesOfTheDeckBalance)
{
	NewSection(ChainSectionInput{});
	RunChain();
	xl.SetXL(pCell->GetCellRef("K"), "1", 0);
	xl.Recalculate();
	const double n2 = 8 * (1 + 4.0 / 2), Ac = 2500.0 * 230, P2 = 210000 * 0.0002 * Ac / n2;
	EXPECT_NEAR(Number("N2"), n2, 1e-9);
	EXPECT_NEAR(Number("P2"), P2, 1e-6 * P2);
	EXPECT_NEAR(Number("MV2"), P2 * Number("DC2"), 1e-6 * P2 * Number("DC2"));
	const double As = 44600, Is = 2.408517e10, Ic = 2500 * std::pow(230.0, 3) / 12;
	const double ySteel = Number("YV2SU") - (400.0 * 20 * 10 + 1800.0 * 12 * 920 + 500.0 * 30 * 1835) / As;
	EXPECT_NEAR(ySteel, -Number("DS2"), 1e-3) << "the steel's centroid lies ds2 below the axis";
	const double yDeck = (Number("YV2CU") + Number("YV2CL")) / 2;
	EXPECT_NEAR(yDeck, Number("DC2"), 1e-6);
	const double slopeDeck = (Number("FVCU2") - Number("FVCL2")) / 230;
	const double slopeSteel = (Number("FVSU2") - Number("FVSL2")) / (Number("YV2SU") - Number("YV2SL"));
	const double fDeck = (Number("FVCU2") + Number("FVCL2")) / 2;
	const double fSteel = Number("FVSU2") + slopeSteel * (ySteel - Number("YV2SU"));
	EXPECT_NEAR(fDeck * Ac + fSteel * As, 0.0, 1e-6 * P2);
	EXPECT_NEAR(fDeck * Ac * yDeck + slopeDeck * Ic + fSteel * As * ySteel + slopeSteel * Is, 0.0,
	            1e-5 * Number("MV2"));
	// The deck shrinks against the girder: it is left in tension, the
	// girder's lower edge in tension under its upper.
	EXPECT_LT(Number("FVCU2"), 0.0);
	EXPECT_LT(Number("FVCL2"), 0.0);
	EXPECT_GT(Number("FVSU2"), Number("FVSL2"));
	EXPECT_LT(Number("FVSL2"), 0.0);
	const std::string sP2 = Shown("P2");
	EXPECT_EQ(sP2.find('.') + 2, sP2.size()) << "one decimal: " << sP2;
	EXPECT_EQ(sP2.find("E+"), std::string::npos) << sP2;
	EXPECT_EQ(Shown("IV2").find("E+"), 5u) << Shown("IV2");
	EXPECT_EQ(Shown("MV2").find("E+"), 5u) << Shown("MV2");
	// n2 has no unit; dc2 spans two rows, its value on the second.
	EXPECT_EQ(Text("Z" + std::to_string(FindRow("C", "n2"))), "");
	EXPECT_EQ(std::string(pCell->GetCellRef("DC2")), "V" + std::to_string(FindRow("C", "dc2") + 1));
	EXPECT_EQ(Text("F" + std::to_string(FindRow("C", "ds2"))), "dv - dc2 ");
	EXPECT_EQ(Text("F" + std::to_string(FindRow("C", "Iv2"))), "Is + Ic/n2 + As·ds2²+ Ac/n2·dc2²");
}

TEST_F(SectionChainTest, RowsAndNumberingOfTheBlocksWithAndWithoutWind)
{
	struct Case
	{
		bool wind;
		std::vector<long> moved;
		std::vector<std::string> titles;
	} cases[] = {
	    {false,
	     // The shear block: each flange's own tip coordinate and warping
	     // stress, one row more each, and one more per wind torsion; the
	     // lower flange's first moment, shear stresses and check, four more.
	     {13, 21, 7, 0, 22, 19, 9, 22},
	     {"(1) 합 성 전", "(2) 합 성 후", "(3) 활 하 중", "(4) 크리이프", "(5) 건 조 수 축", "(6) 온 도 차",
	      "(7) 전단 및 비틀림"}},
	    {true,
	     {13, 21, 7, 7, 22, 19, 9, 39},
	     {"(1) 합 성 전", "(2) 합 성 후", "(3) 활 하 중",
	      "(4) 풍 하 중 - 활하중 비재하시의 풍하중에 의한 응력값으로 활하중 재하시시에는 계산된 값의 1/2을 적용",
	      "(5) 크리이프", "(6) 건 조 수 축", "(7) 온 도 차", "(8) 전단 및 비틀림"}},
	};
	for (const Case& c : cases)
	{
		SetWind(c.wind);
		NewSection(ChainSectionInput{});
		EXPECT_EQ(RunChain(), c.moved) << "wind " << c.wind;
		ASSERT_EQ((size_t)pWriter->m_arrTitle.GetSize(), c.titles.size());
		long r = 1;
		for (size_t i = 0; i < c.titles.size(); ++i)
		{
			EXPECT_EQ(std::string(pWriter->m_arrTitle[(int)i]), c.titles[i]);
			// Each title stands in B of the row its block began on.
			r = FindRow("B", c.titles[i], r);
			EXPECT_NE(r, 0) << c.titles[i];
		}
		const char* windNames[] = {"FVCU_WIND", "NU_WIND", "WIND_SHEAR_LIVELOAD", "ASHEAR_WIND_NONE_LIVELOAD"};
		for (const char* name : windNames)
			EXPECT_EQ(pCell->HasCellRef(name) != FALSE, c.wind) << name;
		if (c.wind)
		{
			EXPECT_NEAR(Number("ASHEAR_WIND_LIVELOAD"), 1.2 * Number("ASHEAR"), 1e-9);
			EXPECT_NEAR(Number("ASHEAR_WIND_NONE_LIVELOAD"), 1.25 * Number("ASHEAR"), 1e-9);
			// Ss + Ssc + Sw over the web; the torsion before composition on the
			// steel section, that of the later dead load and the wind on the
			// composite one.
			const double dWind =
			    (200 + 100 + 50) * 1000.0 / 21600 + (10 / 6603466.67 + (5 + 4) / Number("POST_K")) * 1e6 * 12;
			EXPECT_NEAR(Number("WIND_SHEAR_LIVELOAD"), dWind, 1e-3);
			EXPECT_EQ(Shown("WIND_SHEAR_LIVELOAD").find('.') + 4, Shown("WIND_SHEAR_LIVELOAD").size())
			    << "three decimals: " << Shown("WIND_SHEAR_LIVELOAD");
		}
	}
}

// The shear of the shear forces and the shear of pure torsion add in
// magnitude at one face of the web, whatever their signs: a negative sum
// of forces or moments must not make the wind combinations lighter (or
// below zero, where they could never fail).
TEST_F(SectionChainTest, WindShearAddsTheMagnitudesOfShearAndTorsion)
{
	SetWind(true);
	SetWebGrade("SM490");
	const double A = 21600, Tw = 12, K = 6603466.67;
	struct Case
	{
		const char* what;
		double sign_s, sign_t;
	} cases[] = {{"both positive", 1, 1}, {"torsion negative", 1, -1}, {"both negative", -1, -1}};
	for (const Case& c : cases)
	{
		ChainSectionInput s;
		s.Ss *= c.sign_s, s.Ssc *= c.sign_s, s.Sv *= c.sign_s, s.Sw *= c.sign_s;
		s.Mst *= c.sign_t, s.Msct *= c.sign_t, s.Mvt *= c.sign_t, s.Mwt *= c.sign_t;
		NewSection(s);
		RunChain();
		const double Kv = Number("POST_K");
		const double without = (200 + 100 + 50) * 1000.0 / A + (10 / K + (5 + 4) / Kv) * 1e6 * Tw;
		const double with = (200 + 100 + 25 + 150) * 1000.0 / A + (10 / K + (5 + 2 + 8) / Kv) * 1e6 * Tw;
		EXPECT_NEAR(Number("WIND_SHEAR_LIVELOAD"), without, 1e-3) << c.what;
		EXPECT_NEAR(Number("WIND_SHEAR_NONE_LIVELOAD"), with, 0.05) << c.what;
	}
	// Without a web there is no wind shear to check: no error cell, both
	// checks fail and say why.
	ChainSectionInput s;
	s.Tw = 0;
	NewSection(s);
	RunChain();
	for (const char* name : {"WIND_SHEAR_LIVELOAD", "WIND_SHEAR_NONE_LIVELOAD"})
		EXPECT_TRUE(Value(name).IsNumber()) << name << " " << Shown(name);
	long r = 1;
	for (int n = 0; n < 2; ++n, ++r)
	{
		r = FindRow("H", "υ", r);
		ASSERT_NE(r, 0);
		EXPECT_EQ(Text("T" + std::to_string(r)), "... N.G");
		EXPECT_EQ(Text("V" + std::to_string(r)), "복부 단면적 A(Web) 없음");
	}
}

// With the wind load the shear block gives the warping normal stress of
// each wind combination's torsion the way "FW" gives that of the torsion
// with live load: "FW_W" of the wind alone, "FW_WL" of live load and half
// the wind, always in magnitude.
TEST_F(SectionChainTest, WarpingNormalStressOfEachWindTorsion)
{
	SetWind(true);
	struct Case
	{
		double Mwt;
		double tWind, tHalfWind; // Mst + Msct + Mwt, Mst + Msct + Mwt/2 + Mvt (kN·m)
	} cases[] = {{4, 19, 25}, {-40, -25, 3}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.Mwt);
		ChainSectionInput s;
		s.Mwt = c.Mwt;
		NewSection(s);
		RunChain();
		const double a = Number("A"), Iw = Number("LW"), Wn = Number("WN"), L = s.L;
		ASSERT_GT(a, 0.0);
		auto fw = [&](double dMt) {
			const double Mt = dMt * 1e6;
			const double Mwa = (Mt / L) / std::pow(a / L, 2) * (2 * std::sinh(a / 2) / std::sinh(a) - 1);
			return std::fabs(Mwa) * Wn / Iw;
		};
		EXPECT_NEAR(std::stod(Shown("FW")), fw(10 + 5 + 8), 0.051);
		EXPECT_NEAR(std::stod(Shown("FW_W")), fw(c.tWind), 0.051);
		EXPECT_NEAR(std::stod(Shown("FW_WL")), fw(c.tHalfWind), 0.051);
	}
	// Without the wind load there is none.
	SetWind(false);
	NewSection(ChainSectionInput{});
	RunChain();
	for (const char* name : {"MT_W", "FW_W", "MT_WL", "FW_WL"})
		EXPECT_FALSE(pCell->HasCellRef(name)) << name;
}

TEST_F(SectionChainTest, SteelBlockEndsOnAnEmptyRowAndShowsItsSubstitutions)
{
	NewSection(ChainSectionInput{});
	pWriter->PreCompose(0, 20000.0);
	xl.Recalculate();
	EXPECT_EQ(pWriter->m_nRow, 14);
	for (char c = 'A'; c <= 'Z'; ++c)
		EXPECT_EQ(Text(std::string(1, c) + "13"), "") << c << "13";
	EXPECT_EQ(Text("AA13"), "");

	// Ysl shows the positive sum; its value is the negative distance.
	const long r = FindRow("C", "Ysl");
	ASSERT_NE(r, 0);
	EXPECT_EQ(Text("L" + std::to_string(r)), "1800 / 2  +  30  +  -144.5");
	EXPECT_LT(Number("YSL"), 0.0);
	// The steel sums beside Is'.
	EXPECT_EQ(Text("L2"), "19183175000.0");
	EXPECT_EQ(Text("P2"), "+");
	// The torsion constant spans three rows with its value in F:I.
	const long k = FindRow("C", "K");
	ASSERT_NE(k, 0);
	EXPECT_EQ(std::string(pCell->GetCellRef("PRE_K")), "F" + std::to_string(k + 2));
	EXPECT_EQ(Text("J" + std::to_string(k + 2)), "mm⁴");
	EXPECT_EQ(Text("F" + std::to_string(k + 1)), "⅓ · ( 400 × 20³ + 1800 × 12³+ 500 × 30³)");

	// Not composite: the same rows under the other title.
	dm.GetBridge()->m_nNonComposite = 1;
	NewSection(ChainSectionInput{});
	pWriter->PreCompose(0, 20000.0);
	EXPECT_EQ(std::string(pWriter->m_arrTitle[0]), "(1) 1차 고정하중(강재자중)에 의한 응력");
	EXPECT_EQ(pWriter->m_nRow, 14);
}

// The shear of the shear force is even over the web's thickness, that of
// pure torsion ±Mst·Tw/K at its two faces: at one face they add whatever
// their signs, so τs before composition is |Ss|/A(web) + |Mst|·Tw/K, as the
// section stress calculation gives it.  A shear force and a torsion of
// opposite signs must not show the lesser face, nor a negative stress.
TEST_F(SectionChainTest, SteelShearBeforeCompositionAddsTheMagnitudesOfShearAndTorsion)
{
	const double A = 1800 * 12, Tw = 12, K = (400 * 8000 + 1800 * 1728 + 500 * 27000) / 3.0;
	const double tau = 200 * 1000.0 / A + 10 * 1e6 * Tw / K;
	struct Case
	{
		const char* what;
		double sign_s, sign_t;
	} cases[] = {{"both positive", 1, 1}, {"torsion negative", 1, -1}, {"shear negative", -1, 1},
	             {"both negative", -1, -1}};
	for (const Case& c : cases)
	{
		ChainSectionInput s;
		s.Ss *= c.sign_s;
		s.Mst *= c.sign_t;
		NewSection(s);
		pWriter->PreCompose(0, 20000.0);
		xl.Recalculate();
		EXPECT_NEAR(Number("TAU_S"), tau, 1e-9) << c.what;
	}
}


// After composition likewise: τsv = |Ssc|/A(web) + |Msct|·Tw/K of the
// composite section, the face where the two shears meet, whatever the
// signs of the later dead load's shear force and torsion.
TEST_F(SectionChainTest, WebShearAfterCompositionAddsTheMagnitudesOfShearAndTorsion)
{
	const double A = 1800 * 12, Tw = 12;
	const double Ks = (400 * 8000 + 1800 * 1728 + 500 * 27000) / 3.0, Kv = Ks + 2500 * std::pow(230.0, 3) / 3 / 8;
	const double tau = 100 * 1000.0 / A + 5 * 1e6 * Tw / Kv;
	struct Case
	{
		const char* what;
		double sign_s, sign_t;
	} cases[] = {{"both positive", 1, 1}, {"torsion negative", 1, -1}, {"shear negative", -1, 1},
	             {"both negative", -1, -1}};
	for (const Case& c : cases)
	{
		ChainSectionInput s;
		s.Ssc *= c.sign_s;
		s.Msct *= c.sign_t;
		NewSection(s);
		pWriter->PreCompose(0, 20000.0);
		pWriter->PositivePoseCompose(0, 20000.0);
		xl.Recalculate();
		EXPECT_NEAR(Number("POST_K"), Kv, 1e-3);
		EXPECT_NEAR(Number("TAU_SV"), tau, 1e-9) << c.what;
	}
}

// The live load's and the wind's web shear stress υ likewise: |S|/A(web) +
// |Mt|·Tw/K of the composite section, at the face where the two meet, the
// texts and decimals of the rows as they stand.
TEST_F(SectionChainTest, LiveAndWindWebShearsAddTheMagnitudesOfShearAndTorsion)
{
	SetWind(true);
	const double A = 1800 * 12, Tw = 12;
	struct Case
	{
		const char* what;
		double sign_s, sign_t;
	} cases[] = {{"both positive", 1, 1}, {"torsion negative", 1, -1}, {"shear negative", -1, 1},
	             {"both negative", -1, -1}};
	for (const Case& c : cases)
	{
		ChainSectionInput s;
		s.Sv *= c.sign_s, s.Sw *= c.sign_s;
		s.Mvt *= c.sign_t, s.Mwt *= c.sign_t;
		NewSection(s);
		pWriter->PreCompose(0, 20000.0);
		pWriter->PositivePoseCompose(0, 20000.0);
		pWriter->PositiveLiveLoad(0, 20000.0);
		pWriter->PositiveWindLoad(0, 20000.0);
		xl.Recalculate();
		const double Kv = Number("POST_K");
		const long nLive = FindRow("C", "υ", FindRow("B", "(3) 활 하 중"));
		ASSERT_GT(nLive, 0);
		const CXLValue live = section_sheet_probe::ValueAt(xl, "V" + std::to_string(nLive));
		ASSERT_TRUE(live.IsNumber()) << c.what;
		EXPECT_NEAR(live.m_dNumber, 150 * 1000.0 / A + 8 * 1e6 * Tw / Kv, 1e-9) << c.what;
		EXPECT_NEAR(Number("NU_WIND"), 50 * 1000.0 / A + 4 * 1e6 * Tw / Kv, 1e-9) << c.what;
		EXPECT_EQ(Text("F" + std::to_string(nLive)), "Sv / A(Web) + Mvt·Tw / K");
		EXPECT_EQ(Text("F" + std::to_string(FindRow("C", "υ", nLive + 1))), "Sw / A(Web) + Mwt ·Tw / K");
		const std::string shown = Shown("NU_WIND");
		EXPECT_EQ(shown.find('.') + 2, shown.size()) << "one decimal: " << shown;
	}
}
TEST_F(SectionChainTest, ShownTextsKeepTheirSpellings)
{
	NewSection(ChainSectionInput{});
	RunChain();
	struct Case
	{
		const char* symbolCol;
		const char* symbol;
		const char* col;
		const char* text;
	} cases[] = {
	    // The composite torsion constant names n by its letter.
	    {"C", "K", "F", "6603466.7 + 2500 × 230³/ 3 / N"},
	    {"C", "n1", "M", "8 × (1 + 2 / 2 )"},
	    {"C", "n2", "M", "8 × (1 + 4 / 2 )"},
	    {"C", "εt", "M", "0.000012 × 10"},
	    {"C", "ds1", "F", "dv - dc1 "},
	    {"C", "Iv1", "F", "Is + Ic/n1 + As·ds1²+ Ac/n1·dc1²"},
	    {"C", "Iw", "F", "(H²·(Tu·Bu³·Tb·Bl³))/(12·(Tu·Bu³+Tb·Bl³))"},
	    {"C", "Mwa", "F", "(Mt/L)/(a/L)2·(2sinh(a/2)/sinh(a)-1)"},
	    {"C", "Swa", "F", "상부플랜지 ; Wn·Tu·Bu/4"},
	    {"C", "Wn,l", "F", "하부플랜지 끝 ; h·Tu·Bu³/(Tu·Bu³+Tl·Bl³)·Bl/2"},
	    {"C", "fw", "E", "="},
	};
	for (const Case& c : cases)
	{
		long r = FindRow(c.symbolCol, c.symbol);
		// The composite section's K, not the steel section's.
		if (std::string(c.symbol) == "K")
			r = FindRow(c.symbolCol, c.symbol, r + 1);
		ASSERT_NE(r, 0) << c.symbol;
		if (std::string(c.symbol) == "K")
			++r;
		EXPECT_EQ(Text(c.col + std::to_string(r)), c.text) << c.symbol;
	}
	// The moment of the temperature force is not the live-load torsion.
	EXPECT_NE(std::string(pCell->GetCellRef("MVT_T")), std::string(pCell->GetCellRef("MVT")));
}

// Warping of unequal flanges turns about the shear centre, which lies nearer
// the stiffer flange: each flange tip has its own sectorial coordinate and
// warping normal stress, and the upper flange's shear takes its own first
// moment.  The bimoment Mwa is a pair of equal and opposite lateral moments
// Mwa/h of the two flanges, so each tip's fw is that moment over its own
// flange's section modulus T·B²/6.  A narrow upper flange (400 × 20 over
// 600 × 30) turns some 1.7 times as far as h·Bu/4 gives.
TEST_F(SectionChainTest, WarpingOfUnequalFlangesTurnsAboutTheShearCentre)
{
	struct Case
	{
		double Bu, Tu, Bl, Tl;
	} cases[] = {{400, 20, 600, 30}, {500, 30, 400, 20}, {450, 25, 450, 25}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.Bu << "x" << c.Tu << " over " << c.Bl << "x" << c.Tl);
		ChainSectionInput s;
		s.Bu = c.Bu;
		s.Tu = c.Tu;
		s.Bl = c.Bl;
		s.Tl = c.Tl;
		NewSection(s);
		RunChain();
		const double h = s.H + (c.Tu + c.Tl) / 2;
		const double Iu = c.Tu * std::pow(c.Bu, 3) / 12, Il = c.Tl * std::pow(c.Bl, 3) / 12;
		const double hu = h * Il / (Iu + Il), hl = h * Iu / (Iu + Il);
		EXPECT_NEAR(Number("LW"), h * h * Iu * Il / (Iu + Il), 1e-9 * Number("LW"));
		EXPECT_NEAR(Number("WN"), hu * c.Bu / 2, 1e-6);
		EXPECT_NEAR(Number("WN_DN"), hl * c.Bl / 2, 1e-6);
		EXPECT_NEAR(Number("SWA"), hu * c.Tu * c.Bu * c.Bu / 8, 1e-6 * Number("SWA"));
		const double Mwa = std::fabs(Number("MWA")), Twa = std::fabs(Number("TWA"));
		ASSERT_GT(Mwa, 0.0);
		EXPECT_NEAR(std::stod(Shown("FW")), Mwa / h / (c.Tu * c.Bu * c.Bu / 6), 0.051);
		EXPECT_NEAR(std::stod(Shown("FW_DN")), Mwa / h / (c.Tl * c.Bl * c.Bl / 6), 0.051);
		// The upper flange's lateral shear Twa/h, parabolic over its width.
		EXPECT_NEAR(std::stod(Shown("SHEAR_WF")), 1.5 * Twa / h / (c.Bu * c.Tu), 0.051);
		// The lower flange's, with its own first moment and thickness.
		EXPECT_NEAR(Number("SWA_DN"), hl * c.Tl * c.Bl * c.Bl / 8, 1e-6 * Number("SWA_DN"));
		EXPECT_NEAR(std::stod(Shown("SHEAR_WF_DN")), 1.5 * Twa / h / (c.Bl * c.Tl), 0.051);
		if (c.Bu == c.Bl && c.Tu == c.Tl)
		{
			EXPECT_NEAR(Number("WN"), h * c.Bu / 4, 1e-6);
			EXPECT_EQ(Shown("FW"), Shown("FW_DN"));
		}
	}
}

// Pure torsion shears the web and the flange on the section that carries each
// torsion: the dead load before composition on the steel alone, the dead load
// after composition and the live load on the composite section (the torsion
// constant of the steel is some 190 times smaller here, so taking every
// torsion on the composite one would all but lose Mst).
TEST_F(SectionChainTest, PureTorsionTakesEachLoadOnTheSectionThatCarriesIt)
{
	SetWebGrade("SM490");
	struct Case
	{
		double Mst, Msct, Mvt;
	} cases[] = {{10, 5, 8}, {0, 5, 8}, {-10, 5, 8}};
	for (const Case& c : cases)
	{
		ChainSectionInput s;
		s.Mst = c.Mst, s.Msct = c.Msct, s.Mvt = c.Mvt;
		NewSection(s);
		RunChain();
		const double Ks = Number("PRE_K"), Kv = Number("POST_K");
		ASSERT_GT(Kv, 100 * Ks);
		const double perMm = std::fabs(c.Mst / Ks + (c.Msct + c.Mvt) / Kv) * 1e6;
		// One decimal, as text the sum reads as a number.
		EXPECT_NEAR(std::stod(Shown("SHEAR_TW")), perMm * s.Tw, 0.051) << c.Mst;
		EXPECT_NEAR(std::stod(Shown("SHEAR_TF")), perMm * s.Tu, 0.051) << c.Mst;
		EXPECT_NEAR(Number("SHEAR_WEB"), std::stod(Shown("SHEAR")) + std::stod(Shown("SHEAR_TW")), 1e-9) << c.Mst;
	}
	// Mst's 18.2 MPa on the steel section decide the web check: 95 MPa of
	// shear force pass below 110 MPa alone, not with the torsion.
	ChainSectionInput s;
	s.Ss = 95.0 * 21600 / 1000, s.Ssc = s.Sv = 0;
	NewSection(s);
	RunChain();
	const long r = FindRow("E", "υweb    =");
	ASSERT_NE(r, 0);
	EXPECT_EQ(Text("X" + std::to_string(r)), "∴ N.G") << Number("SHEAR_WEB");
}

TEST_F(SectionChainTest, AllowableShearFollowsTheWebThicknessReadBack)
{
	SetWebGrade("SM490");
	struct Case
	{
		double Tw;
		long decimals;
		double allow;
	} cases[] = {{12, 0, 110}, {40.5, 1, 100}, {40, 0, 110}};
	for (const Case& c : cases)
	{
		webDecimals = c.decimals;
		ChainSectionInput s;
		s.Tw = c.Tw;
		NewSection(s);
		RunChain();
		EXPECT_EQ(Shown("STEELTYPE_WEB_LEFT"), "SM490");
		EXPECT_EQ(Number("ASHEAR"), c.allow) << c.Tw;
	}
}

// The flange's shear stresses are checked against the allowable shear
// stress of the upper flange's own steel at its own thickness: a thick
// flange of the web's steel takes the lower value of its thickness range,
// a flange of another steel its own; a flange steel the tables lack fails
// the check and is named, whatever the web's value.
TEST_F(SectionChainTest, FlangeShearIsCheckedAgainstTheUpperFlangesOwnAllowable)
{
	struct Case
	{
		const char* web;
		const char* flange;
		double Tu;
		double webAllow, flangeAllow;
		const char* named;
	} cases[] = {
	    {"SM490", "SM490", 24, 110, 110, ""},
	    {"SM490", "SM490", 45, 110, 100, ""},
	    {"SS400", "SM490", 24, 80, 110, ""},
	    {"SM490", "SS400", 24, 110, 80, ""},
	    {"SM490", "XX999", 24, 110, 0, "상부플랜지 강종 XX999 의 허용전단응력 없음"},
	};
	for (const Case& c : cases)
	{
		SetPlateGrade(2, c.web);
		SetPlateGrade(0, c.flange);
		ChainSectionInput s;
		s.Tu = c.Tu;
		NewSection(s);
		RunChain();
		EXPECT_EQ(Number("ASHEAR"), c.webAllow) << c.web;
		EXPECT_EQ(Number("ASHEAR2"), c.flangeAllow) << c.flange << " " << c.Tu;
		const long r = FindRow("E", "υflange =");
		ASSERT_NE(r, 0);
		const double dSum = Number("SHEAR_FLANGE");
		const bool bOk = c.flangeAllow > 0 && dSum < c.flangeAllow;
		EXPECT_EQ(Text("X" + std::to_string(r)), bOk ? "∴ O.K" : "∴ N.G") << c.flange << " " << dSum;
		EXPECT_EQ(Text("Z" + std::to_string(r)), c.named) << c.flange;
	}
	// A flange stress between the two allowables: O.K against the thin
	// web's 110 MPa, N.G against the 45 mm flange's own 100 MPa.
	SetWebGrade("SM490");
	ChainSectionInput s;
	s.Tu = 45;
	NewSection(s);
	RunChain();
	const double dFlange = Number("SHEAR_FLANGE");
	ASSERT_GT(dFlange, 0.0);
	s.Mst *= 105.0 / dFlange;
	s.Msct *= 105.0 / dFlange;
	s.Mvt *= 105.0 / dFlange;
	NewSection(s);
	RunChain();
	EXPECT_GT(Number("SHEAR_FLANGE"), 100.0);
	EXPECT_LT(Number("SHEAR_FLANGE"), 110.0);
	const long r = FindRow("E", "υflange =");
	ASSERT_NE(r, 0);
	EXPECT_EQ(Text("X" + std::to_string(r)), "∴ N.G");
}

// The lower flange's shear stresses, pure torsion at its thickness and
// warping with its own first moment, are checked against the allowable of
// its own steel and thickness; a steel the tables lack fails and is named.
// A narrow lower flange carries the larger warping shear and fails where
// the upper flange passes.
TEST_F(SectionChainTest, LowerFlangeShearIsCheckedAgainstItsOwnAllowable)
{
	SetPlateGrade(2, "SM490");
	SetPlateGrade(0, "SM490");
	struct Case
	{
		const char* lower;
		double Tl;
		double allow;
		const char* named;
	} cases[] = {
	    {"SM490", 24, 110, ""},
	    {"SM490", 45, 100, ""},
	    {"SS400", 24, 80, ""},
	    {"XX999", 24, 0, "하부플랜지 강종 XX999 의 허용전단응력 없음"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.lower << " " << c.Tl);
		SetPlateGrade(1, c.lower);
		ChainSectionInput s;
		s.Tl = c.Tl;
		NewSection(s);
		RunChain();
		EXPECT_EQ(Number("ASHEAR3"), c.allow);
		const double dSum = Number("SHEAR_FLANGE_DN");
		EXPECT_NEAR(dSum, std::stod(Shown("SHEAR_TF_DN")) + std::stod(Shown("SHEAR_WF_DN")), 1e-9);
		const long r = FindRow("E", "υflange,l =");
		ASSERT_NE(r, 0);
		const bool bOk = c.allow > 0 && dSum < c.allow;
		EXPECT_EQ(Text("X" + std::to_string(r)), bOk ? "∴ O.K" : "∴ N.G") << dSum;
		EXPECT_EQ(Text("Z" + std::to_string(r)), c.named);
	}
	// A thick lower flange: the St Venant shear grows with the plate's
	// thickness, so under a large torsion its shear goes past the allowable
	// while the upper flange's stays below it.
	SetPlateGrade(1, "SM490");
	ChainSectionInput s;
	s.Bl = 400;
	s.Tl = 40;
	NewSection(s);
	RunChain();
	const double dUpper = Number("SHEAR_FLANGE"), dLower = Number("SHEAR_FLANGE_DN");
	ASSERT_GT(dLower, 1.2 * dUpper);
	const double f = 115.0 / dLower;
	s.Mst *= f;
	s.Msct *= f;
	s.Mvt *= f;
	NewSection(s);
	RunChain();
	EXPECT_LT(Number("SHEAR_FLANGE"), 110.0);
	EXPECT_GT(Number("SHEAR_FLANGE_DN"), 110.0);
	EXPECT_EQ(Text("X" + std::to_string(FindRow("E", "υflange ="))), "∴ O.K");
	EXPECT_EQ(Text("X" + std::to_string(FindRow("E", "υflange,l ="))), "∴ N.G");
}

TEST_F(SectionChainTest, ShearChecksAreStrictAndAnUnknownGradeFails)
{
	SetWebGrade("SM490");
	// Without torsion the web check is the shear force alone; υa is 110.
	ChainSectionInput s;
	s.Mst = s.Msct = s.Mvt = 0;
	s.Ssc = s.Sv = 0;
	struct Case
	{
		double shear;  // MPa in the web
		const char* sign;
		const char* verdict;
	} cases[] = {{109.9, "<", "∴ O.K"}, {110, ">", "∴ N.G"}, {110.1, ">", "∴ N.G"}};
	for (const Case& c : cases)
	{
		s.Ss = c.shear * 21600 / 1000;
		NewSection(s);
		RunChain();
		const long r = FindRow("E", "υweb    =");
		ASSERT_NE(r, 0);
		EXPECT_NEAR(Number("SHEAR_WEB"), c.shear, 1e-9);
		EXPECT_EQ(Text("Q" + std::to_string(r)), c.sign) << c.shear;
		EXPECT_EQ(Text("X" + std::to_string(r)), c.verdict) << c.shear;
	}

	// A web steel the tables do not list.
	SetWebGrade("XX999");
	NewSection(ChainSectionInput{});
	RunChain();
	EXPECT_EQ(Number("ASHEAR"), 0.0);
	const long r = FindRow("E", "υweb    =");
	ASSERT_NE(r, 0);
	EXPECT_EQ(Text("X" + std::to_string(r)), "∴ N.G");
	EXPECT_EQ(Text("X" + std::to_string(r + 1)), "∴ N.G");
	// The row says why it fails.
	EXPECT_EQ(Text("Z" + std::to_string(r)), "복부강종 XX999 의 허용전단응력 없음");

	// The wind checks raise the same missing υa (1.2·0, 1.25·0): each fails
	// and says why beside it, as the web check does.
	SetWind(true);
	NewSection(ChainSectionInput{});
	RunChain();
	long w = 1;
	for (int n = 0; n < 2; ++n, ++w)
	{
		w = FindRow("H", "υ", w);
		ASSERT_NE(w, 0);
		EXPECT_EQ(Text("T" + std::to_string(w)), "... N.G") << n;
		EXPECT_EQ(Text("V" + std::to_string(w)), "복부강종 XX999 의 허용전단응력 없음") << n;
	}
}

TEST_F(SectionChainTest, AGirderWithoutBxGivesNoGradeAndFailingChecks)
{
	SetWebGrade("SM490");
	// No Bx to be found: a girder index beyond the bridge's girders.
	for (long nG : {-1L, dm.GetBridge()->GetGirdersu() + 3})
	{
		NewSection(ChainSectionInput{});
		const std::vector<long> moved = RunChain(nG, 20000.0);
		EXPECT_EQ(moved.back(), 22) << nG;
		EXPECT_EQ(Shown("STEELTYPE_WEB_LEFT"), "") << nG;
		EXPECT_EQ(Number("ASHEAR"), 0.0) << nG;
		const long r = FindRow("E", "υflange =");
		ASSERT_NE(r, 0);
		EXPECT_EQ(Text("X" + std::to_string(r)), "∴ N.G") << nG;
		EXPECT_EQ(Text("Z" + std::to_string(r - 1)), "복부강종 없음") << nG;
	}
}

TEST_F(SectionChainTest, DivisionByZeroShowsErrorsInTheDependentCells)
{
	// A modular ratio of 0 is a fault of the composite section's inputs: its
	// error reaches the torsion constant and everything that reads it.
	ChainSectionInput s;
	s.n = 0;
	NewSection(s);
	ASSERT_NO_THROW(RunChain());
	for (const char* name : {"AV", "DVC", "YVCU", "IV", "FVCU", "FVSL", "FVSL_LIVE", "AV1", "FVCU1", "AV2", "FVSL2",
	                         "P1", "FSUT", "A", "SHEAR_TW"})
	{
		const CXLValue v = Value(name);
		EXPECT_TRUE(v.IsError() && v.m_nError == XLError::Div0) << name << " " << Shown(name);
	}
	for (const char* name : {"IS", "PRE_K", "FSU", "TAU_S"})
		EXPECT_TRUE(Value(name).IsNumber()) << name;
}

// An input of the warping torsion that is 0 (no cross-beam spacing, no shear
// modulus) leaves no error cell: the warping values are 0, the flange check
// fails and the cell after it names the missing input; the web check, which
// does not read them, still passes.
TEST_F(SectionChainTest, AMissingWarpingInputFailsTheFlangeCheckAndNamesIt)
{
	SetWebGrade("SM490");
	struct Case
	{
		const char* what;
		void (*zero)(ChainSectionInput&);
		const char* named;
	} cases[] = {
	    {"cross-beam spacing", [](ChainSectionInput& s) { s.L = 0; }, "가로보 간격 L 없음"},
	    {"shear modulus", [](ChainSectionInput& s) { s.G = 0; }, "전단 탄성계수 G 없음"},
	};
	for (const Case& c : cases)
	{
		ChainSectionInput s;
		c.zero(s);
		NewSection(s);
		ASSERT_NO_THROW(RunChain()) << c.what;
		for (const char* name : {"A", "MWA", "TWA"})
		{
			EXPECT_TRUE(Value(name).IsNumber()) << c.what << ": " << name << " " << Shown(name);
			EXPECT_EQ(Value(name).m_dNumber, 0.0) << c.what << ": " << name;
		}
		EXPECT_EQ(Shown("SHEAR_WF"), "0.0") << c.what;
		EXPECT_EQ(Shown("FW"), "0.0") << c.what;
		EXPECT_TRUE(Value("SHEAR_FLANGE").IsNumber()) << c.what;
		const long r = FindRow("E", "υflange =");
		ASSERT_NE(r, 0);
		EXPECT_EQ(Text("X" + std::to_string(r)), "∴ N.G") << c.what;
		EXPECT_EQ(Text("Z" + std::to_string(r)), c.named) << c.what;
		EXPECT_EQ(Text("X" + std::to_string(r - 1)), "∴ O.K") << c.what;
		EXPECT_EQ(Text("Z" + std::to_string(r - 1)), "") << c.what;
	}
	// With every input there the flange check stands on its stresses and
	// names nothing.
	NewSection(ChainSectionInput{});
	RunChain();
	EXPECT_GT(Number("A"), 0.0);
	const long r = FindRow("E", "υflange =");
	ASSERT_NE(r, 0);
	EXPECT_EQ(Text("X" + std::to_string(r)), "∴ O.K");
	EXPECT_EQ(Text("Z" + std::to_string(r)), "");
}

// After the section data block of the chapter every name the chain reads
// is registered, with and without the wind rows.
TEST_F(SectionChainTest, TheChainReadsOnlyNamesTheSectionDataRegisters)
{
	for (bool bWind : {false, true})
	{
		SetWind(bWind);
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		pCell->ClearCellNames();
		pCell->ResetUnknownCellRefCount();
		pWriter->m_pXL = &xl;
		pWriter->m_nRow = 1;
		pWriter->m_arrTitle.RemoveAll();
		pWriter->SectionResources(1, 0, 20000.0, 0);
		const long nStart = pWriter->m_nRow;
		ASSERT_NO_THROW(RunChain());
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0) << "wind " << bWind;
		EXPECT_EQ(pWriter->m_nRow - nStart, bWind ? 13 + 21 + 7 + 7 + 22 + 19 + 9 + 39 : 13 + 21 + 7 + 22 + 19 + 9 + 22);
		// The flange widths of the section data stand in one column, one
		// under the other, as the warping moment's range needs.
		const std::string up(pCell->GetCellRef("UP_FLANGE_W1")), dn(pCell->GetCellRef("DN_FLANGE_W1"));
		ASSERT_FALSE(up.empty());
		EXPECT_EQ(up.substr(0, up.find_first_of("0123456789")), dn.substr(0, dn.find_first_of("0123456789")));
		EXPECT_EQ(std::atoi(dn.c_str() + dn.find_first_of("0123456789")),
		          std::atoi(up.c_str() + up.find_first_of("0123456789")) + 1);
	}
}

// The web thickness read back from the sheet picks the thickness range of
// the allowable stress whatever the process's number format.
TEST_F(SectionChainTest, WebThicknessReadBackIgnoresTheNumberLocale)
{
	SetWebGrade("SM490");
	webDecimals = 1;
	ChainSectionInput s;
	s.Tw = 40.5;
	NewSection(s);
	RunChain();
	const double dAllow = Number("ASHEAR");
	const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
	const char* comma[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
	bool bSet = false;
	for (const char* loc : comma)
		if (std::setlocale(LC_NUMERIC, loc) != nullptr)
		{
			bSet = true;
			break;
		}
	if (!bSet)
		GTEST_SKIP() << "no comma-decimal locale installed";
	NewSection(s);
	RunChain();
	const double dComma = Number("ASHEAR");
	std::setlocale(LC_NUMERIC, saved.c_str());
	EXPECT_EQ(dComma, dAllow);
	EXPECT_EQ(dAllow, 100.0);
}

// A spreadsheet program computes the same values from the saved book.
TEST_F(SectionChainTest, LibreOfficeAgreesWithEveryValueOfTheBlocks)
{
	SetWind(true);
	NewSection(ChainSectionInput{});
	RunChain();
	velmo_test::ScratchDir scratch("section-chain");
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "chain.xlsx").string().c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "chain.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto rows = report_test::ReadCsv(scratch.Path() / "out" / "chain-Sheet1.csv");
	CXLBook* pBook = xl.GetBook();
	const CXLSheet& sheet = pBook->GetSheet(xl.GetActiveSheetIndex());
	const long nCompared = section_sheet_probe::CompareFormulaCells(sheet, rows);
	EXPECT_GT(nCompared, 120);
	CXLControl::RemoveTmpFiles();
}

} // namespace
