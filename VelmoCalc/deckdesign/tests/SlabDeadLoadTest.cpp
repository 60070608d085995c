// Dead loads of the cantilevers and of the slab between the girders, the
// load combination and the empirical design, against hand-worked values.

#include <gtest/gtest.h>

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace slab_dead_test
{
namespace rec = deck_record;
using SlabDead = velmo_test::CSlabDesignFixture;

// Opens the type operations of the dead load to the tests.
class CFloorProbe : public CCalcFloor
{
public:
	using CCalcFloor::CalcGuardLeftType1;
	using CCalcFloor::CalcCantileverPreDeadLoad;
	using CCalcFloor::CCalcFloor;
};

std::vector<CString> Lines(const CStringArray& arr)
{
	std::vector<CString> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.push_back(arr.GetAt(i));
	return v;
}

void Thicknesses(CCalcFloor& floor)
{
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
}

void SetBarrier(CCentSeparation* g, double D1, std::initializer_list<double> w, std::initializer_list<double> h)
{
	g->m_D1 = D1;
	double* pW[5] = {&g->m_W1, &g->m_W2, &g->m_W3, &g->m_W4, &g->m_W5};
	double* pH[3] = {&g->m_H1, &g->m_H2, &g->m_H3};
	int i = 0;
	for (double d : w)
		*pW[i++] = d;
	i = 0;
	for (double d : h)
		*pH[i++] = d;
}

TEST_F(SlabDead, LeftCantileverOfTheSampleBridge)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	EXPECT_EQ(floor.CalcSlabLeftDeadLoad(arr), 1);
	const std::vector<CString> v = Lines(arr);
	// Five barrier rows, three slab rows, the pavement, two totals.
	ASSERT_EQ(v.size(), 38u);
	const char* const kBarrier[5][4] = {
	    {"  0.230 × 0.700 × 25.000 ", "4.02500 ", "0.98000 ", "3.94450 "},
	    {"  0.070 × 0.700 × 25.000 × 1/2  ", "0.61250 ", "0.84167 ", "0.51552 "},
	    {"  0.300 × 0.380 × 25.000  ", "2.85000 ", "0.94500 ", "2.69325 "},
	    {"  0.120 × 0.175 × 25.000 × 1/2  ", "0.26250 ", "0.75500 ", "0.19819 "},
	    {"  0.120 × 0.205 × 25.000  ", "0.61500 ", "0.73500 ", "0.45203 "},
	};
	for (int r = 0; r < 5; ++r)
		for (int c = 0; c < 4; ++c)
			EXPECT_EQ(v[r * 4 + c], kBarrier[r][c]) << r << "," << c;
	// Slab part with six decimals: L 1,125, te 200, T 260, c 75.
	EXPECT_EQ(v[20], "  1.125 × 0.200 × 25.000  ");
	EXPECT_EQ(v[21], "5.625000 ");
	EXPECT_EQ(v[22], "0.562500 ");
	EXPECT_EQ(v[24], "  1.050 × 0.060 × 25.000 × 1/2  ");
	EXPECT_EQ(v[25], "0.787500 ");
	EXPECT_EQ(v[26], "0.425000 ");
	EXPECT_EQ(v[29], "0.112500 ");
	EXPECT_EQ(v[30], "0.037500 ");
	// Pavement over L - w = 675.
	EXPECT_EQ(v[32], "  0.675 × 0.080 × 23.000  ");
	EXPECT_EQ(v[33], "1.24200 ");
	EXPECT_EQ(v[34], "0.33750 ");
	EXPECT_EQ(v[36], "16.13200 ");
	EXPECT_EQ(v[37], "11.72563 ");
	EXPECT_DOUBLE_EQ(floor.m_dMomentPreDead[0], 3502968.75);
	EXPECT_NEAR(floor.m_dMomentPostDead[0], 8222658.33, 0.01);
	EXPECT_NEAR(rec::WeightDead(Calc(), 0), 16132.0, 1e-6);
	EXPECT_NEAR(rec::MomentDead(Calc(), 0), 11725627.08, 0.01);
}

TEST_F(SlabDead, RightCantileverMirrorsTheBarrier)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	EXPECT_EQ(floor.CalcSlabRightDeadLoad(arr), 1);
	const std::vector<CString> v = Lines(arr);
	ASSERT_EQ(v.size(), 38u);
	// L 1,225; the mirrored record has D1 0 on its roadway side, so the outer
	// face lies o = 450 - 420 - 0 = 30 from the edge, as on the left.
	EXPECT_EQ(v[0], "  0.230 × 0.700 × 25.000 ");
	EXPECT_EQ(v[2], "1.08000 ");
	EXPECT_EQ(v[8], "  0.300 × 0.380 × 25.000  ");
	EXPECT_EQ(v[10], "1.04500 ");
	// The right slab part prints five decimals and row B with one trailing blank.
	EXPECT_EQ(v[20], "  1.225 × 0.200 × 25.000  ");
	EXPECT_EQ(v[21], "6.12500 ");
	EXPECT_EQ(v[24], "  1.150 × 0.060 × 25.000 × 1/2 ");
	EXPECT_EQ(v[33], "1.42600 ");  // (1,225 - 450) x 80 x 2.3e-5 x 1000 N
	const double dPre = floor.m_dMomentPreDead[1];
	EXPECT_NEAR(dPre, 6125.0 * 612.5 + 862.5 * (75.0 + 1150.0 / 3.0) + 112.5 * 37.5, 1e-6);
}

// On the right edge D1 counts from the roadway side of the last section, so
// every block, the full profile's as the others', stands from the outer face
// o = w - Bw - D1; a single block weighs its whole width whichever run it is.
TEST_F(SlabDead, RightBarrierBlocksStandFromTheOuterFace)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	const struct
	{
		std::initializer_list<double> w;
		std::initializer_list<double> h;
		long nType;
		int nRow;  // line index of the block checked
		const char* szText;
		const char* szWeight;
		const char* szArm;
	} cases[] = {
		// Full profile, Bw 320, o = 450 - 320 - 30 = 100: block 7 (Bw x H1) at
		// 1,225 - 100 - 160; block 1 (W3 x H3) at 1,225 - 100 - 50 - 60 - 50.
		{{50.0, 60.0, 100.0, 60.0, 50.0}, {100.0, 200.0, 300.0}, 5, 24, "  0.320 × 0.100 × 25.000", "0.80000 ", "0.96500 "},
		{{50.0, 60.0, 100.0, 60.0, 50.0}, {100.0, 200.0, 300.0}, 5, 0, "  0.100 × 0.300 × 25.000", "0.75000 ", "0.96500 "},
		// One run W1 of 300 next to the roadway, o = 120: 300 x 700 at 1,225 - 120 - 150.
		{{300.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 700.0}, 4, 0, "  0.300 × 0.700 × 25.000 ", "5.25000 ", "0.95500 "},
		// The same block as W3: the same row.
		{{0.0, 0.0, 300.0, 0.0, 0.0}, {0.0, 0.0, 700.0}, 4, 0, "  0.300 × 0.700 × 25.000 ", "5.25000 ", "0.95500 "},
	};
	for (const auto& c : cases)
	{
		SetBarrier(Bridge()->GetCurGuardWall(2), 30.0, c.w, c.h);
		CStringArray arr;
		ASSERT_EQ(floor.CalcSlabRightDeadLoad(arr), c.nType);
		ASSERT_GT(arr.GetSize(), c.nRow + 2);
		EXPECT_EQ(arr[c.nRow], CString(c.szText)) << c.nType << " row " << c.nRow;
		EXPECT_EQ(arr[c.nRow + 1], CString(c.szWeight)) << c.nType << " row " << c.nRow;
		EXPECT_EQ(arr[c.nRow + 2], CString(c.szArm)) << c.nType << " row " << c.nRow;
	}
}

TEST_F(SlabDead, LeversOfTheTypeOneBlocksOnBothEdges)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	SetBarrier(Bridge()->GetCurGuardWall(0), 0.0, {0.0, 0.0, 200.0, 50.0, 100.0}, {100.0, 300.0, 500.0});
	SetBarrier(Bridge()->GetCurGuardWall(2), 0.0, {100.0, 50.0, 200.0, 0.0, 0.0}, {100.0, 300.0, 500.0});
	rec::LengthCant(Calc(), 0) = 1200.0;
	rec::LengthCant(Calc(), 1) = 1200.0;
	CStringArray arrLeft;
	CStringArray arrRight;
	ASSERT_EQ(floor.CalcSlabLeftDeadLoad(arrLeft), 1);
	ASSERT_EQ(floor.CalcSlabRightDeadLoad(arrRight), 1);
	// Left: block 2 at 1,200 - 200 - 50/3, block 5 at 1,200 - 200 - 50 - 50.
	EXPECT_EQ(arrLeft[6], "0.98333 ");
	EXPECT_EQ(arrLeft[18], "0.90000 ");
	// Right, last section 450: o = 450 - 350 = 100; block 2 at 1,200 - 100 - 200 - 50/3.
	EXPECT_EQ(arrRight[6], "0.88333 ");
	EXPECT_EQ(arrRight[4], "  0.050 × 0.500 × 25.000 × 1/2  ");
}

TEST_F(SlabDead, AdditionalLoadsInsideTheSpan)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CCalcData* p = Calc();
	const double dL = rec::LengthCant(p, 0);  // 1,125
	CPlateGirderApp* pLast = Bridge()->GetGirder(Bridge()->GetGirdersu() - 1);
	const double dWd = Bridge()->GetWidthSlabDom(pLast->GetCrossBxAtMinFlangeWidth());
	const double dLr = rec::LengthCant(p, 1);
	rec::AddLoad(p) = 1;
	// Left: at the edge and at the design section not applied, 1 mm in applied.
	// Right: at Wd - L not applied, 1 mm beyond applied, and one 1,700 mm out.
	const struct
	{
		const char* szName;
		double dDist;
	} kLoads[] = {{"edge", 0.0}, {"section", dL}, {"inside", 1.0},
	              {"r-section", dWd - dLr}, {"r-inside", dWd - dLr + 1.0}, {"r-beyond", dWd - dLr + 1700.0}};
	for (const auto& l : kLoads)
	{
		rec::AddLoadName(p).Add(l.szName);
		rec::AddLoadWeight(p).Add(1000.0);
		rec::AddLoadDist(p).Add(l.dDist);
	}
	CStringArray arrLeft;
	floor.CalcSlabLeftDeadLoad(arrLeft);
	std::vector<CString> v = Lines(arrLeft);
	ASSERT_EQ(v.size(), 42u);
	EXPECT_EQ(v[36], "  (부가하중 : inside)");
	EXPECT_EQ(v[37], "1.00000 ");
	EXPECT_EQ(v[38], "1.12400 ");
	EXPECT_EQ(v[40], "17.13200 ");

	CStringArray arrRight;
	floor.CalcSlabRightDeadLoad(arrRight);
	v = Lines(arrRight);
	ASSERT_EQ(v.size(), 46u);
	EXPECT_EQ(v[36], "  (부가하중 : r-inside)");
	EXPECT_EQ(v[38], "0.00100 ");
	EXPECT_EQ(v[40], "  (부가하중 : r-beyond)");
	EXPECT_EQ(v[42], "1.70000 ");
}

TEST_F(SlabDead, WalkwayNoiseWallAndRailingRows)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arrPlain;
	floor.CalcSlabLeftDeadLoad(arrPlain);
	const double dPost = floor.m_dMomentPostDead[0];

	rec::Walkway(p, 0) = 1;
	rec::WalkwayT1(p, 0) = 0.005;
	rec::WalkwayT2Section(p, 0) = 0.003;
	rec::NoiseWall(p, 0) = 1;
	rec::NoiseWallWeight(p, 0) = 2000.0;
	rec::NoiseWallDist(p, 0) = 100.0;
	rec::Railing(p, 0) = 1;
	rec::RailingWeight(p, 0) = 500.0;
	rec::RailingDist(p, 0) = 25.0;
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	std::vector<CString> v = Lines(arr);
	ASSERT_EQ(v.size(), 46u);
	// s = L - w = 675: (5 + 3) / 2 x 0.675 kN, lever 225 x (10 + 3) / 8.
	EXPECT_EQ(v[32], " 보도하중 : 1/2 × (5.000 + 3.000) × 0.675");
	EXPECT_EQ(v[33], "2.70000 ");
	EXPECT_EQ(v[34], "0.36562 ");  // 0.365625 held just below the tie
	EXPECT_EQ(v[36], "  (방음벽 : 교축방향 단위 길이당 자중)");
	EXPECT_EQ(v[37], "2.00000 ");
	EXPECT_EQ(v[38], "1.02500 ");
	EXPECT_EQ(v[40], "  (난간 : 교축방향 단위 길이당 자중)");
	EXPECT_EQ(v[42], "1.10000 ");
	// Total weight: 16.132 - 1.242 + 2.7 + 2.0 + 0.5.
	EXPECT_EQ(v[44], "20.09000 ");
	// Everything laid on the hardened slab is in the moment after composite
	// action: the walkway in the pavement's place (2.7 kN x 0.365625 m
	// against 1.242 kN x 0.3375 m), the noise wall (2 kN x 1.025 m) and the
	// railing (0.5 kN x 1.1 m); with the slab's moment it is the table's.
	EXPECT_NEAR(floor.m_dMomentPostDead[0] - dPost, 3168012.5, 0.01);
	EXPECT_NEAR(floor.m_dMomentPostDead[0] + floor.m_dMomentPreDead[0], rec::MomentDead(p, 0), 1e-6);

	// No walkway load at all: a row of zeros, no division by zero; a
	// weightless noise wall gives no row on the left (the right type 1 writes one).
	rec::WalkwayT1(p, 0) = 0.0;
	rec::WalkwayT2Section(p, 0) = 0.0;
	rec::NoiseWallWeight(p, 0) = 0.0;
	rec::NoiseWall(p, 1) = 1;
	CStringArray arrZero;
	floor.CalcSlabLeftDeadLoad(arrZero);
	v = Lines(arrZero);
	ASSERT_EQ(v.size(), 42u);
	EXPECT_EQ(v[33], "0.00000 ");
	EXPECT_EQ(v[34], "0.00000 ");
	EXPECT_EQ(v[36], "  (난간 : 교축방향 단위 길이당 자중)");
	CStringArray arrRight;
	floor.CalcSlabRightDeadLoad(arrRight);
	v = Lines(arrRight);
	ASSERT_EQ(v.size(), 42u);
	EXPECT_EQ(v[36], "  (방음벽 : 교축방향 단위 길이당 자중)");
	EXPECT_EQ(v[37], "0.00000 ");
}

TEST_F(SlabDead, FullProfileSumsEveryBlockAndUnknownProfileIsNamed)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	std::vector<CString> shown;
	floor.SetNotifier([&](const CString& s) { shown.push_back(s); });
	CCentSeparation* g = Bridge()->GetCurGuardWall(0);

	SetBarrier(g, 0.0, {50.0, 60.0, 100.0, 60.0, 50.0}, {100.0, 200.0, 300.0});
	CStringArray arrSym;
	EXPECT_EQ(floor.CalcSlabLeftDeadLoad(arrSym), 5);
	EXPECT_TRUE(shown.empty());
	ASSERT_EQ(arrSym.GetSize(), 7 * 4 + 12 + 4 + 2);
	// Triangle levers carry no trailing blank: block 2 at L - 50 - 40.
	EXPECT_EQ(arrSym[6], "1.03500");
	EXPECT_EQ(arrSym[5], "0.22500 ");

	// Unequal slopes on the two faces: every block still has its centroid, so
	// the rows are written and the table's moment holds the whole barrier
	// (the slab's and the barrier-and-pavement design moments together).
	SetBarrier(g, 0.0, {50.0, 60.0, 100.0, 60.0, 70.0}, {100.0, 200.0, 300.0});
	CStringArray arrAsym;
	EXPECT_EQ(floor.CalcSlabLeftDeadLoad(arrAsym), 5);
	EXPECT_TRUE(shown.empty());
	ASSERT_EQ(arrAsym.GetSize(), 7 * 4 + 12 + 4 + 2);
	// Block 6, the inner triangle W5: L - (50 + 60 + 100 + 60 + 70 / 3).
	EXPECT_EQ(arrAsym[4 * 5], "  1/2 × 0.070 × 0.200 × 25.000");
	CString sArm;
	sArm.Format("%.5f", (rec::LengthCant(Calc(), 0) - 270.0 - 70.0 / 3.0) / 1000.0);
	EXPECT_EQ(arrAsym[4 * 5 + 2], sArm);
	EXPECT_NEAR(rec::MomentDead(Calc(), 0), floor.m_dMomentPreDead[0] + floor.m_dMomentPostDead[0], 1e-6);
	// The right edge's mirrored outline likewise.
	SetBarrier(Bridge()->GetCurGuardWall(2), 0.0, {70.0, 60.0, 100.0, 60.0, 50.0}, {100.0, 200.0, 300.0});
	CStringArray arrRightAsym;
	EXPECT_EQ(floor.CalcSlabRightDeadLoad(arrRightAsym), 5);
	EXPECT_TRUE(shown.empty());
	EXPECT_GE(arrRightAsym.GetSize(), 7 * 4 + 4 + 2);
	EXPECT_NEAR(rec::MomentDead(Calc(), 1), floor.m_dMomentPreDead[1] + floor.m_dMomentPostDead[1], 1e-6);

	SetBarrier(g, 0.0, {100.0, 100.0, 0.0, 0.0, 0.0}, {100.0, 200.0, 300.0});
	rec::WeightDead(Calc(), 0) = 42.0;
	CStringArray arrOdd;
	EXPECT_EQ(floor.CalcSlabLeftDeadLoad(arrOdd), 100);
	ASSERT_EQ(arrOdd.GetSize(), 6);
	EXPECT_EQ(arrOdd[0], "이 방호벽은 지원되지 않는 모양입니다.");
	EXPECT_EQ(arrOdd[5], "");
	EXPECT_DOUBLE_EQ(rec::WeightDead(Calc(), 0), 42.0);
}

TEST_F(SlabDead, BarrierSectionWithoutRecordClearsTheResults)
{
	CFloorProbe floor(&DM());
	Thicknesses(floor);
	CStringArray arrFirst;
	floor.CalcSlabLeftDeadLoad(arrFirst);
	ASSERT_GT(rec::MomentDead(Calc(), 0), 0.0);
	Bridge()->MakeGuardWall(0);
	ASSERT_EQ(Bridge()->GetCurGuardWall(0), nullptr);
	floor.m_nTypeHDanOuter = 1;
	CPlateBasicIndex* pBx = Bridge()->GetGirder(0)->GetBxOnJijum(0);
	CStringArray arr;
	floor.CalcGuardLeftType1(pBx, arr, 450.0);
	ASSERT_EQ(arr.GetSize(), 6);
	EXPECT_EQ(arr[0], "방호벽 자료가 없습니다.");
	EXPECT_DOUBLE_EQ(rec::MomentDead(Calc(), 0), 0.0);
	EXPECT_DOUBLE_EQ(rec::WeightDead(Calc(), 0), 0.0);
	EXPECT_DOUBLE_EQ(floor.m_dMomentPreDead[0], 0.0);
	EXPECT_DOUBLE_EQ(floor.m_dMomentPostDead[0], 0.0);
}

TEST_F(SlabDead, RightTypeSixAndTheEdgeWithoutBarrier)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	// Type 6 on the right (mirrored: W3, W1 > 0; W2 = 0; H1 = 0).
	SetBarrier(Bridge()->GetCurGuardWall(2), 30.0, {120.0, 0.0, 230.0, 0.0, 0.0}, {0.0, 175.0, 700.0});
	CStringArray arr6;
	ASSERT_EQ(floor.CalcSlabRightDeadLoad(arr6), 6);
	// Block 1: 230 x 875 x 2.5e-5 x 1000 = 5,031.25 N at 1,225 - 70 - 115;
	// weight and lever with three decimals, the moment with five.
	EXPECT_EQ(arr6[1], "5.031 ");
	EXPECT_EQ(arr6[2], "1.040 ");
	EXPECT_EQ(arr6[3], "5.23250 ");
	EXPECT_EQ(arr6[6], "0.88500 ");

	// The outermost section a roadway: type 99, the pavement over the whole
	// span, also with the walkway flag set.
	Bridge()->SetValueTypeHDan(Bridge()->GetQtyHDanNode() - 1, 1, 0);
	rec::Walkway(Calc(), 1) = 1;
	CStringArray arr99;
	ASSERT_EQ(floor.CalcSlabRightDeadLoad(arr99), 99);
	ASSERT_EQ(arr99.GetSize(), 12 + 4 + 2);
	EXPECT_EQ(arr99[12], "  1.225 × 0.080 × 23.000  ");
	EXPECT_EQ(arr99[14], "0.61250 ");
	EXPECT_NEAR(floor.m_dMomentPostDead[1], 1225.0 * 80.0 * 2.3e-5 * 1000.0 * 612.5, 1e-6);
	// The reruns of the design moments (prestress, rebar and crack checks)
	// load the same pavement as the table, not the span less the outermost
	// section's width.
	const double dTotal = rec::MomentDead(Calc(), 1);
	CCalcFloor other(&DM());
	ASSERT_GT(Bridge()->GetLengthHDanDom(Bridge()->GetGirder(Bridge()->GetGirdersu() - 1)->GetCrossBxAtMinFlangeWidth(),
	                                     Bridge()->GetQtyHDanNode() - 1),
	          0.0);
	EXPECT_NEAR(other.CalcCantileverPostDeadLoad(1), floor.m_dMomentPostDead[1], 1e-6);
	EXPECT_NEAR(rec::MomentDead(Calc(), 1), dTotal, 1e-6);
}

TEST_F(SlabDead, SlabBetweenTheGirders)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	EXPECT_EQ(floor.CalcSlabCenterDeadLoad(arr), 0);
	const std::vector<CString> v = Lines(arr);
	ASSERT_EQ(v.size(), 16u);
	// t 260, tp 80; a slab continuous over four girders spans its design span
	// L = 2,850 itself (도로교설계기준, 바닥판의 지간), not L + t = 3,110.
	EXPECT_EQ(v[0], "철근콘크리트 :  0.260 x 25.000  =");
	EXPECT_EQ(v[1], "6.50000 ");
	EXPECT_EQ(v[4], "포        장 :  0.080 x 23.000  =");
	EXPECT_EQ(v[5], "1.84000 ");
	EXPECT_EQ(v[8], "합   계");
	EXPECT_EQ(v[9], "8.34000");
	EXPECT_EQ(v[12], " Md = WL²/ 10 = 8.340 × 2.850²/ 10 = 6.774 kN·m");
	EXPECT_EQ(v[15], " 6.77416");  // 6.774165 in binary falls just below the half
	EXPECT_NEAR(rec::WeightDead(Calc(), 2), 8.34, 1e-12);
	EXPECT_NEAR(rec::MomentDead(Calc(), 2), 8.34 * 2850.0 * 2850.0 / 10.0, 1e-6);
	EXPECT_NEAR(floor.m_dMomentPreDead[2], 6.5 * 2850.0 * 2850.0 / 10.0, 1e-6);
	EXPECT_NEAR(floor.CalcCantileverPostDeadLoad(2), 1.84 * 2850.0 * 2850.0 / 10.0, 1e-6);
	EXPECT_EQ(CCalcGeneral(&DM()).DeflectionSpanDivisor(2), 28.0);
}

// A slab on two girders spans the girder spacing, but never more than its
// clear span plus the slab thickness (도로교설계기준, 단순지지 바닥판의 지간).
TEST_F(SlabDead, SlabOnTwoGirdersSpansAtMostTheClearSpanPlusItsThickness)
{
	const double s0 = velmo_test::kFixtureSupportSta[0], s1 = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans];
	velmo_test::MakeVariantBridge(DM(), 2, 1, {s0, (s0 + s1) / 2.0, s1});
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	ASSERT_EQ(floor.CalcSlabCenterDeadLoad(arr), 0);
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir0 = pBridge->GetGirder(0);
	CPlateBasicIndex* pBx = pGir0->GetCrossBxAtMinFlangeWidth();
	ASSERT_NE(pBx, nullptr);
	const double S = pGir0->GetDisGirderToGirder(pBx);
	const double L = CCalcGeneral(&DM()).CalcCentPart_L();
	const double t = rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge);
	ASSERT_GT(S, 0.0);
	const double dSpan = std::min(L + t, S);
	// Simply supported by the two girders: W L² / 8, not the continuous
	// slab's W L² / 10, and its least thickness without a deflection check is
	// L / 20 (a cantilever's L / 10).
	EXPECT_NEAR(rec::MomentDead(Calc(), 2), rec::WeightDead(Calc(), 2) * dSpan * dSpan / 8.0, 1e-6);
	EXPECT_EQ(Lines(arr)[12].Find(" Md = WL²/ 8 = "), 0) << (LPCTSTR)Lines(arr)[12];
	const CCalcGeneral general(&DM());
	EXPECT_EQ(general.DeflectionSpanDivisor(2), 20.0);
	EXPECT_EQ(general.DeflectionSpanDivisor(0), 10.0);
	EXPECT_NEAR(floor.GetCantileverDroop(2), rec::LengthCant(Calc(), 2) / 20.0 * (Calc()->m_dFy == 400.0 ? 1.0 : 0.43 + Calc()->m_dFy / 700.0), 1e-9);
}

TEST_F(SlabDead, RerunOfTheCantileverMoments)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	const double dPre = floor.m_dMomentPreDead[0];
	CCalcFloor other(&DM());
	// The fixture's Bx are the same slab geometry for both entries.
	EXPECT_DOUBLE_EQ(other.CalcCantileverPreDeadLoad(0), dPre);
	EXPECT_GT(other.CalcCantileverPostDeadLoad(1), 0.0);
	EXPECT_DOUBLE_EQ(other.CalcCantileverPreDeadLoad(3), 0.0);
}

TEST_F(SlabDead, CombinationOfTheLoads)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	const double kN = 1.0e6;  // kN.m in N.mm
	const struct
	{
		long nPart;
		int bWalkway;
		int bTank;
		double dD, dL, dTank;
		double dMu;
	} kCases[] = {
	    {0, 0, 0, 10.0, 20.0, 0.0, 56.0},    // 2.15 L + 1.3 D
	    {1, 1, 0, 10.0, 20.0, 0.0, 56.0},    // with a walkway as well
	    {0, 0, 0, -10.0, 0.0, 0.0, 0.0},     // the cantilever's first form is clamped at 0
	    {2, 0, 0, -10.0, 0.0, 0.0, -13.0},   // the centre's is not
	    {0, 0, 1, 10.0, 20.0, 50.0, 78.0},   // the tank governs: 1.3 (50 + 10)
	    {0, 1, 1, 10.0, 20.0, 50.0, 56.0},   // no tank on a walkway edge
	    {2, 0, 1, 10.0, 20.0, 50.0, 78.0},
	};
	for (const auto& c : kCases)
	{
		rec::Walkway(p, c.nPart < 2 ? c.nPart : 0) = c.bWalkway;
		rec::TankOn(p) = c.bTank;
		rec::MomentDead(p, c.nPart) = c.dD * kN;
		rec::MomentLive(p, c.nPart) = c.dL * kN;
		rec::MomentTank(p, c.nPart) = c.dTank * kN;
		floor.SetLoadComposite(c.nPart);
		EXPECT_NEAR(rec::MomentUltimate(p, c.nPart), c.dMu * kN, 1e-6) << c.nPart << " " << c.dMu;
		rec::Walkway(p, 0) = rec::Walkway(p, 1) = 0;
	}
}

TEST_F(SlabDead, EmpiricalDesignOfTheSlabCentre)
{
	CCalcData* p = Calc();
	Bridge()->m_dSlab[1] = 220.0;
	CCalcFloor floor(&DM());
	rec::MainSpacing(p, 2) = 250.0;  // D19 + D16
	rec::BarIndex(p, 2, rec::kMainEnd1) = 2;
	rec::BarIndex(p, 2, rec::kMainEnd2) = 1;
	rec::EndMainSpacing(p, 2) = 250.0;
	rec::BarIndex(p, 2, rec::kDistGen) = 1;
	rec::DistSpacing(p, 2) = 300.0;
	floor.SetCantileverRebar(2, 1);
	EXPECT_NEAR(rec::AsReqExpMain(p), 880.0, 1e-9);
	EXPECT_NEAR(rec::AsExpMain(p), (286.5 + 198.6) * 1000.0 / 250.0, 1e-9);
	EXPECT_EQ(rec::OkMain(p, 2), 1);
	// The slab end needs more than twice 880 from its general and end bars.
	EXPECT_EQ(rec::OkEndMain(p, 2), 1);
	EXPECT_NEAR(rec::AsReqExpDist(p), 660.0, 1e-9);
	EXPECT_EQ(rec::OkDist(p, 2), 1);  // 662 > 660
	// The general main bars (1,940.4) run on through the slab end beside
	// the end bars: D16 + D13 at 1,000 (325.3, far short of 1,760 alone)
	// bring them past 1,760.
	rec::BarIndex(p, 2, rec::kMainEnd1) = 1;
	rec::BarIndex(p, 2, rec::kMainEnd2) = 0;
	rec::EndMainSpacing(p, 2) = 1000.0;
	floor.SetFloorExperienceDesign();
	EXPECT_EQ(rec::OkEndMain(p, 2), 1);
	rec::MainSpacing(p, 2) = 300.0;  // 1,617 without end bars is short of 1,760
	rec::EndMainSpacing(p, 2) = 0.0;
	// A zero spacing provides nothing (and never divides by zero).
	rec::EmpTopSpacing(p) = 0.0;
	floor.SetFloorExperienceDesign();
	EXPECT_EQ(rec::OkEndMain(p, 2), 0);
	EXPECT_DOUBLE_EQ(rec::EmpTopArea(p, 2), 0.0);
	EXPECT_DOUBLE_EQ(rec::OkJijumMain(p), 0.0);
}

// The empirical design asks an area of bars of at least 0.3 % (distribution
// bars) of the section: a slab whose requirement comes out exactly at the
// area provided passes, one a hair thicker does not, and a layer without
// bars never passes.
TEST_F(SlabDead, EmpiricalAreaEqualToTheRequirementPasses)
{
	CCalcData* p = Calc();
	CDararIzidurApp* pB = Bridge();
	CCalcFloor floor(&DM());
	pB->m_dSlab[3] = 0.0;
	rec::BarIndex(p, 2, rec::kDistGen) = 1;  // D16
	rec::DistSpacing(p, 2) = 300.0;
	pB->m_dSlab[1] = 220.0;
	floor.SetFloorExperienceDesign();
	const double dHave = rec::AsExpDist(p);
	ASSERT_GT(dHave, 0.0);
	// The thickness whose 0.3 % of the metre strip is the area provided, to
	// the last bit.
	double T = dHave / 3.0;
	auto req = [](double t) { return 0.003 * (t * 1000.0); };
	for (int i = 0; i < 200 && req(T) != dHave; ++i)
		T = std::nextafter(T, req(T) < dHave ? 1e9 : 0.0);
	ASSERT_EQ(req(T), dHave);
	pB->m_dSlab[1] = T;
	floor.SetFloorExperienceDesign();
	EXPECT_EQ(rec::AsReqExpDist(p), rec::AsExpDist(p));
	EXPECT_EQ(rec::OkDist(p, 2), 1);
	double T2 = T;
	while (req(T2) <= dHave)
		T2 = std::nextafter(T2, 1e9);
	pB->m_dSlab[1] = T2;
	floor.SetFloorExperienceDesign();
	EXPECT_EQ(rec::OkDist(p, 2), 0);
	// No bars at all never pass, whatever the requirement.
	rec::DistSpacing(p, 2) = 0.0;
	floor.SetFloorExperienceDesign();
	EXPECT_EQ(rec::OkDist(p, 2), 0);
}
}  // namespace slab_dead_test

namespace slab_dead_test
{
TEST_F(SlabDead, BarrierWeightAndCentroidAgreeWithTheDeadLoad)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	const double dBlocksMoment = floor.m_dMomentPostDead[0] - 1242.0 * 337.5;
	CPlateBasicIndex* pBx = Bridge()->GetGirder(0)->GetCrossBxAtMinFlangeWidth();
	double dPos = 0.0;
	double dWeight = 0.0;
	EXPECT_EQ(floor.GetCalcGuardRail(pBx, dPos, dWeight, TRUE), 1);
	// The five blocks weigh 8,365 N; their moment about the design section
	// 1,125 from the edge is the barrier part of the dead-load moment.
	EXPECT_NEAR(dWeight, 8365.0, 1e-9);
	EXPECT_NEAR(dWeight * (1125.0 - dPos), dBlocksMoment, 1e-6);
	double dPosRight = 0.0;
	double dWeightRight = 0.0;
	floor.GetCalcGuardRail(pBx, dPosRight, dWeightRight, FALSE);
	// The mirror: its centroid as far inside the right edge, counted from the left edge.
	EXPECT_NEAR(dWeightRight, 8365.0, 1e-9);
	EXPECT_NEAR(dPosRight, Bridge()->GetWidthSlabDom(pBx) - dPos, 1e-6);
}

// The barrier's weight and centroid answer, on either edge and for the single
// block, the barrier part of the cantilever's dead-load moment: weight times
// its lever to the design section.
TEST_F(SlabDead, BarrierCentroidOnEitherEdgeAgreesWithItsDeadLoad)
{
	struct Case
	{
		int bLeft;
		double D1, W[5], H[3];
		long nType;
	};
	// Sections are 450 wide; the right D1 counts from the roadway side.
	const Case cases[] = {
	    {TRUE, 30.0, {0.0, 0.0, 230.0, 70.0, 120.0}, {205.0, 175.0, 700.0}, 1},
	    {FALSE, 0.0, {120.0, 70.0, 230.0, 0.0, 0.0}, {205.0, 175.0, 700.0}, 1},   // outer face 30 inside the edge
	    {FALSE, 30.0, {120.0, 70.0, 230.0, 0.0, 0.0}, {205.0, 175.0, 700.0}, 1},  // at the edge
	    {FALSE, 20.0, {120.0, 70.0, 230.0, 0.0, 0.0}, {205.0, 175.0, 700.0}, 1},  // 10 inside it
	    {FALSE, 50.0, {300.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 800.0}, 4},         // one block, run W1
	    {TRUE, 40.0, {0.0, 0.0, 0.0, 0.0, 250.0}, {100.0, 0.0, 700.0}, 4},        // one block, run W5
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "left " << c.bLeft << " D1 " << c.D1 << " type " << c.nType);
		m_pDM = std::make_unique<CDataManage>();
		velmo_test::MakeSlabDesignBridge(DM());
		CCalcFloor floor(&DM());
		Thicknesses(floor);
		SetBarrier(Bridge()->GetCurGuardWall(c.bLeft ? 0 : 2), c.D1, {c.W[0], c.W[1], c.W[2], c.W[3], c.W[4]},
		           {c.H[0], c.H[1], c.H[2]});
		const long nPart = c.bLeft ? 0 : 1;
		CStringArray arr;
		ASSERT_EQ(c.bLeft ? floor.CalcSlabLeftDeadLoad(arr) : floor.CalcSlabRightDeadLoad(arr), c.nType);
		const long nLast = Bridge()->GetGirdersu() - 1;
		CPlateBasicIndex* pBx = c.bLeft ? Bridge()->GetGirder(0)->GetBxOnJijum(0)
		                                : Bridge()->GetGirder(nLast)->GetCrossBxAtMinFlangeWidth();
		const double L = rec::LengthCant(Calc(), nPart);
		const double w = Bridge()->GetLengthHDanDom(pBx, c.bLeft ? 0 : Bridge()->GetQtyHDanNode() - 1);
		const double dPave = (L - w) * Bridge()->GetThickPave() * rec::UnitWeightPave(Calc()) * 1000.0;
		const double dBarrierMoment = floor.m_dMomentPostDead[nPart] - dPave * (L - w) / 2.0;
		double dPos = 0.0;
		double dWeight = 0.0;
		ASSERT_EQ(floor.GetCalcGuardRail(pBx, dPos, dWeight, c.bLeft), 1);
		const double dFromEdge = c.bLeft ? dPos : Bridge()->GetWidthSlabDom(pBx) - dPos;
		const CCentSeparation* g = Bridge()->GetCurGuardWall(c.bLeft ? 0 : 2);
		const double dArea = c.nType == 4 ? g->GetWidth() * g->GetHeight() : 0.0;
		if (c.nType == 4)
		{
			EXPECT_NEAR(dWeight, dArea * floor.m_dUnitWeightConc * 1000.0, 1e-9);
		}
		EXPECT_GT(dWeight, 0.0);
		EXPECT_NEAR(dWeight * (L - dFromEdge), dBarrierMoment, 1e-6);
	}
}

TEST(SlabDeadEmpty, BridgeWithoutGirdersLeavesTheRecord)
{
	CDataManage dm;
	CCalcFloor floor(&dm);
	CCalcData* p = dm.GetCalcData();
	for (long n = 0; n < 3; ++n)
		rec::WeightDead(p, n) = 7.0;
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	floor.CalcSlabRightDeadLoad(arr);
	EXPECT_EQ(arr.GetSize(), 0);
	EXPECT_DOUBLE_EQ(floor.CalcCantileverPreDeadLoad(0), 0.0);
	EXPECT_DOUBLE_EQ(floor.CalcCantileverPostDeadLoad(1), 0.0);
	double dPos = 1.0;
	double dWeight = 1.0;
	floor.GetCalcGuardRail(nullptr, dPos, dWeight, TRUE);
	EXPECT_DOUBLE_EQ(dWeight, 0.0);
	for (long n = 0; n < 2; ++n)
		EXPECT_DOUBLE_EQ(rec::WeightDead(p, n), 7.0);
	CCalcFloor::DeckMap map;
	for (long n = 0; n < 3; ++n)
	{
		floor.SetLoadComposite(n);
		floor.SetCantileverCrack(map, n);
	}
	floor.SetInnerJijumRebar();
	floor.CalcCantileverInnerPositionCheck(map);
	POSITION pos = map.GetStartPosition();
	while (pos != nullptr)
	{
		CString sKey;
		double d = 0.0;
		map.GetNextAssoc(pos, sKey, d);
		EXPECT_TRUE(std::isfinite(d)) << (LPCTSTR)sKey;
	}
}
}  // namespace slab_dead_test

namespace slab_dead_test
{
// The index of the first line equal to s; -1 when none is.
long Find(const CStringArray& arr, const char* s)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		if (arr.GetAt(i) == s)
			return static_cast<long>(i);
	return -1;
}

// The shared TU bridge: the slab rests on the restraint concrete over d =
// b / 4 = 400 next to the design section.
TEST(SlabDeadTU, SlabPartOnTheRestraintConcrete)
{
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_TRUE(pBridge->IsTUGir());
	pBridge->m_nDeckReport = 1;
	pBridge->m_dWidthBindConc = 1600.0;
	pBridge->m_dSlab[0] = pBridge->m_dSlab[2] = 200.0;
	pBridge->m_dSlab[1] = 300.0;
	CCalcData* p = dm.GetCalcData();
	rec::LengthCant(p, 0) = rec::LengthCant(p, 1) = 1000.0;
	CCalcFloor floor(&dm);

	// T - S1 equal to te is no case of its own: the slab part keeps its
	// three rows, the edge block, the taper and the slab on the restraint
	// concrete (a hair off the equality gives the same weights).
	for (double dS1 : {100.0, 100.0 + 1.0e-9})
	{
		SCOPED_TRACE(dS1);
		pBridge->m_dDepthBindConcEmbed = dS1;
		CStringArray arrLeft;
		CStringArray arrRight;
		floor.CalcSlabLeftDeadLoad(arrLeft);
		floor.CalcSlabRightDeadLoad(arrRight);
		EXPECT_EQ(Find(arrLeft, "  1.000 × 0.300 × 25.000  "), -1);
		long i = Find(arrLeft, "  0.600 × 0.200 × 25.000  ");
		ASSERT_GE(i, 0);
		EXPECT_EQ(arrLeft[i + 1], "3.000000 ");
		EXPECT_EQ(arrLeft[i + 2], "0.700000 ");  // (L - d) / 2 + d
		EXPECT_EQ(arrLeft[i + 4], "  0.600 × 0.100 × 25.000 × 1/2  ");
		i = Find(arrLeft, "  0.400 × 0.200 × 25.000  ");
		ASSERT_GE(i, 0);
		EXPECT_EQ(arrLeft[i + 1], "2.000000 ");
		EXPECT_EQ(Find(arrRight, "  0.600 × 0.300 × 25.000  "), -1);
		i = Find(arrRight, "  0.600 × 0.200 × 25.000  ");
		ASSERT_GE(i, 0);
		EXPECT_EQ(arrRight[i + 1], "3.00000 ");
		i = Find(arrRight, "  0.200 × 0.400 × 25.000 ");
		ASSERT_GE(i, 0);
		EXPECT_EQ(arrRight[i + 1], "2.00000 ");
	}

	// The right row C shows T - S1 first, one trailing blank.
	pBridge->m_dDepthBindConcEmbed = 50.0;
	CStringArray arrLeft;
	CStringArray arrRight;
	floor.CalcSlabLeftDeadLoad(arrLeft);
	floor.CalcSlabRightDeadLoad(arrRight);
	long i = Find(arrLeft, "  0.400 × 0.250 × 25.000  ");
	ASSERT_GE(i, 0);
	EXPECT_EQ(arrLeft[i + 1], "2.500000 ");
	EXPECT_EQ(arrLeft[i - 4], "  0.600 × 0.100 × 25.000 × 1/2  ");
	EXPECT_EQ(arrLeft[i - 2], "0.600000 ");  // (L - d) / 3 + d
	i = Find(arrRight, "  0.250 × 0.400 × 25.000 ");
	ASSERT_GE(i, 0);
	EXPECT_EQ(arrRight[i + 1], "2.50000 ");
	EXPECT_EQ(arrRight[i + 2], "0.20000 ");
	EXPECT_EQ(arrRight[i - 4], "  0.600 × 0.100 × 25.000 × 1/2 ");
}

TEST_F(SlabDead, EveryAdditionalLoadIsApplied)
{
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CCalcData* p = Calc();
	rec::AddLoad(p) = 1;
	constexpr int kLoads = 60;
	for (int k = 0; k < kLoads; ++k)
	{
		rec::AddLoadName(p).Add("load");
		rec::AddLoadWeight(p).Add(100.0);
		rec::AddLoadDist(p).Add(100.0);
	}
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	EXPECT_EQ(arr.GetSize(), 38 + 4 * kLoads);
	// 16.132 kN and 60 x 0.1 kN.
	EXPECT_EQ(arr[arr.GetSize() - 2], "22.13200 ");
}
}  // namespace slab_dead_test

namespace slab_dead_test
{
// A plain-concrete barrier takes the plain-concrete unit weight; the slab
// under it stays reinforced concrete, as the slab between the girders, on
// both edges and in the reruns of the design moments.
TEST_F(SlabDead, PlainConcreteBarrierWeight)
{
	rec::PlainConcBarrier(Calc()) = 1;
	CFloorProbe floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	const double dPlain = DM().GetSteelUWeight()->m_dPlainConcrete;
	const double dRc = DM().GetSteelUWeight()->m_dReinforcedConcrete;
	ASSERT_NE(dPlain, dRc);
	CString s;
	s.Format("  0.230 × 0.700 × %.3f ", dPlain * 1.0e6);
	EXPECT_EQ(arr[0], s);
	s.Format("%.5f ", 230.0 * 700.0 * dPlain);
	EXPECT_EQ(arr[1], s);
	s.Format("  1.125 × 0.200 × %.3f  ", dRc * 1.0e6);
	EXPECT_EQ(arr[20], s);
	s.Format("%.6f ", 1125.0 * 200.0 * dRc);
	EXPECT_EQ(arr[21], s);
	// The slab's moment before composite action: the reinforced-concrete
	// rows, L 1,125, te 200, T 260, c 75.
	const double dSlab = dRc * 1000.0 * (1125.0 * 200.0 * 562.5 + 60.0 * 1050.0 / 2.0 * (75.0 + 1050.0 / 3.0) +
	                                     60.0 * 75.0 * 37.5);
	EXPECT_NEAR(floor.m_dMomentPreDead[0], dSlab, 1e-6);
	EXPECT_NEAR(floor.CalcCantileverPreDeadLoad(0), dSlab, 1e-6);
}
}  // namespace slab_dead_test

// The full thickness reaches c = half the flange outstand + the spread of the
// flange widths + W, the reference-thickness position of the slab step;
// the haunch slope X, stored beside it, plays no part.
namespace slab_dead_test
{
TEST_F(SlabDead, FullThicknessReachesTheReferencePosition)
{
	CDararIzidurApp* pBridge = Bridge();
	pBridge->m_dSlab[4] = 5.0;   // X of 1 : X
	pBridge->m_dSlab[6] = 40.0;  // W
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CStringArray arr;
	EXPECT_EQ(floor.CalcSlabLeftDeadLoad(arr), 1);
	const std::vector<CString> v = Lines(arr);
	ASSERT_EQ(v.size(), 38u);
	// L 1,125 and c 75 + 40: the taper runs over 1,010, the full block 115.
	EXPECT_EQ(v[24], "  1.010 × 0.060 × 25.000 × 1/2  ");
	EXPECT_EQ(v[28], "  0.115 × 0.060 × 25.000  ");
}
}  // namespace slab_dead_test

namespace slab_dead_test
{
// A barrier section whose profile has no widths: the table is the slab rows
// and the pavement over L - w, never a walkway, noise-wall or railing row.
// A barrier exactly 100 mm wide carries neither a noise wall nor a railing.
TEST_F(SlabDead, BarrierWithoutWidthsAndTheNarrowBarrier)
{
	CCalcData* p = Calc();
	rec::Walkway(p, 0) = 1;
	rec::WalkwayT1(p, 0) = 0.005;
	rec::WalkwayT2Section(p, 0) = 0.003;
	rec::NoiseWall(p, 0) = 1;
	rec::NoiseWallWeight(p, 0) = 2000.0;
	rec::NoiseWallDist(p, 0) = 50.0;
	rec::Railing(p, 0) = 1;
	rec::RailingWeight(p, 0) = 500.0;
	rec::RailingDist(p, 0) = 50.0;
	CCalcFloor floor(&DM());
	Thicknesses(floor);
	CCentSeparation* g = Bridge()->GetCurGuardWall(0);

	SetBarrier(g, 0.0, {0.0, 0.0, 0.0, 0.0, 0.0}, {100.0, 200.0, 300.0});
	CStringArray arr0;
	ASSERT_EQ(floor.CalcSlabLeftDeadLoad(arr0), 0);
	std::vector<CString> v = Lines(arr0);
	ASSERT_EQ(v.size(), 12u + 4u + 2u);
	EXPECT_EQ(v[0], "  1.125 × 0.200 × 25.000  ");
	EXPECT_EQ(v[12], "  0.675 × 0.080 × 23.000  ");  // L - w = 675
	EXPECT_EQ(v[13], "1.24200 ");
	EXPECT_DOUBLE_EQ(floor.m_dMomentPostDead[0], 1242.0 * 337.5);
	EXPECT_NEAR(rec::MomentDead(p, 0), floor.m_dMomentPreDead[0] + 1242.0 * 337.5, 1e-6);

	// A single block 100 wide (type 4): the walkway row, no noise wall, no railing.
	SetBarrier(g, 0.0, {0.0, 0.0, 100.0, 0.0, 0.0}, {100.0, 200.0, 300.0});
	CStringArray arr4;
	ASSERT_EQ(floor.CalcSlabLeftDeadLoad(arr4), 4);
	v = Lines(arr4);
	ASSERT_EQ(v.size(), 4u + 12u + 4u + 2u);
	// The walkway of a single block runs from its inner face: s = L - D1 - Bw.
	EXPECT_EQ(v[16], " 보도하중 : 1/2 × (5.000 + 3.000) × 1.025");
	// One millimetre wider: both rows.
	SetBarrier(g, 0.0, {0.0, 0.0, 101.0, 0.0, 0.0}, {100.0, 200.0, 300.0});
	CStringArray arrWide;
	ASSERT_EQ(floor.CalcSlabLeftDeadLoad(arrWide), 4);
	v = Lines(arrWide);
	ASSERT_EQ(v.size(), 4u + 12u + 4u + 4u + 4u + 2u);
	EXPECT_EQ(v[20], "  (방음벽 : 교축방향 단위 길이당 자중)");
	EXPECT_EQ(v[24], "  (난간 : 교축방향 단위 길이당 자중)");
}
}  // namespace slab_dead_test
