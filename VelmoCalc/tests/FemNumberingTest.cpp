// Joint and element numbers: the queries give the numbers the build made.

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/PlateBxFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace velmo_test;

namespace
{
struct Built
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CFemModelingCalc> fem;
	void Make()
	{
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		fem = std::make_unique<CFemModelingCalc>(&dm, calc.get());
		RunTransverse(dm, *calc);
		ASSERT_TRUE(fem->MakeFrameModeling()) << fem->GetLastError().GetString();
	}
	CFEMManage* Model() { return calc->GetModelingFemData(0); }
};
}  // namespace

TEST(FemNumbering, TwoGirdersWithThreeCrossBeams)
{
	Built b;
	MakeVariantBridge(b.dm, 2, 1, {10000.0, 60000.0, 110000.0});
	b.Make();
	CFEMManage* pFEM = b.Model();
	ASSERT_EQ(pFEM->GetJointSize(), 6);
	ASSERT_EQ(pFEM->GetElementSize(), 7);
	const long kStt[7] = {0, 1, 3, 4, 0, 1, 2}, kEnd[7] = {1, 2, 4, 5, 3, 4, 5}, kFlag[7] = {9, 9, 9, 9, 2, 2, 2};
	for (long e = 0; e < 7; ++e)
	{
		EXPECT_EQ(pFEM->GetElement((WORD)e)->m_nJStt, kStt[e]) << e;
		EXPECT_EQ(pFEM->GetElement((WORD)e)->m_nJEnd, kEnd[e]) << e;
		EXPECT_EQ(pFEM->GetElement((WORD)e)->m_nFlag, kFlag[e]) << e;
	}
	for (long j = 0; j < 6; ++j)
		EXPECT_EQ(pFEM->GetJoint((WORD)j)->m_nGirder, j / 3);
	// One span: the equivalent length is the whole span, and no support zone applies.
	EXPECT_DOUBLE_EQ(b.fem->GetEffectWidthJiganLength(0, 60000.0), 100000.0);
	EXPECT_EQ(b.fem->GetGirderNoByElemID(4), -1);
	EXPECT_EQ(b.fem->GetGirderNoByElemID(3), 1);
}

namespace
{
// Every joint Bx of a four-girder bridge with seven cross beams a girder:
// its joint number, girder, station; its element.
void ExpectQueriesGiveTheBuildsNumbers(Built& b)
{
	CFEMManage* pFEM = b.Model();
	CDararIzidurApp* pBridge = b.dm.GetBridge();
	for (long g = 0; g < 4; ++g)
	{
		long nFirst = 0, nLast = 0;
		b.fem->GetJointRangeByGirder(g, nFirst, nLast);
		EXPECT_EQ(nFirst, 7 * g);
		EXPECT_EQ(nLast, 7 * g + 6);
		long eFirst = 0, eLast = 0;
		EXPECT_EQ(b.fem->GetElemRangeByGirder(g, eFirst, eLast), 6.0);
		EXPECT_EQ(eFirst, 6 * g);
		EXPECT_EQ(eLast, 6 * g + 5);
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		{
			const long j = b.fem->GetJointNoByBx(pBx);
			ASSERT_GE(j, 0);
			EXPECT_EQ(pFEM->GetJoint((WORD)j)->GetStation(), pBx->GetStation());
			EXPECT_EQ(pFEM->GetJoint((WORD)j)->m_nGirder, g);
			EXPECT_EQ(b.calc->GetBxByJoint(pFEM->GetJoint((WORD)j)), pBx);
			EXPECT_EQ(b.fem->GetGirderNoByJointID(j), g);
			double r = -1.0;
			const long e = b.fem->GetElemNoAndRatio(g, pBx->GetStation(), r);
			// A station on a joint: the element that starts there, the last
			// joint the girder's last element at its end.
			if (j == nLast)
			{
				EXPECT_EQ(e, eLast);
				EXPECT_EQ(r, 1.0);
			}
			else
			{
				EXPECT_EQ(e, eFirst + (j - nFirst));
				EXPECT_EQ(r, 0.0);
				EXPECT_EQ(pFEM->GetElement((WORD)e)->m_nJStt, j);
				EXPECT_EQ(b.fem->GetStationByElmAndRatio(e, 0.5),
				          (pBx->GetStation() + pFEM->GetJoint((WORD)(j + 1))->GetStation()) / 2.0);
			}
			if (g < 3)
			{
				EXPECT_EQ(pFEM->GetElement((WORD)b.fem->GetElemByCrossBx(pBx))->m_nJStt, j);
			}
		}
		double r = -1.0;
		EXPECT_EQ(b.fem->GetElemNoAndRatio(g, 9000.0, r), eFirst);
		EXPECT_EQ(r, 0.0);
	}
}
}  // namespace

TEST(FemNumbering, QueriesGiveTheBuildsNumbers)
{
	Built b;
	MakeSampleGirderBridge(b.dm, 90.0);
	GivePlates(b.dm);
	b.Make();
	CFEMManage* pFEM = b.Model();
	CDararIzidurApp* pBridge = b.dm.GetBridge();
	ExpectQueriesGiveTheBuildsNumbers(b);
	CString sz;
	ASSERT_TRUE(b.fem->GetJijumNameOfJoint(4, sz));
	EXPECT_EQ(sz, "P2");
	ASSERT_TRUE(b.fem->GetJijumNameOfJoint(7, sz));
	EXPECT_EQ(sz, "A1");
	ASSERT_TRUE(b.fem->GetJijumNameOfJoint(13, sz));
	EXPECT_EQ(sz, "A2");
	ASSERT_TRUE(b.fem->GetJijumNameOfJoint(1, sz));
	EXPECT_EQ(sz, "  ");
	EXPECT_EQ(b.fem->GetJijumNoOfJoint(4), 2);
	EXPECT_EQ(b.fem->GetJijumNoOfJoint(5), 2);
	EXPECT_EQ(b.fem->GetJijumNoOfJoint(8), 0);
	// No joint ahead of the first: before every support.  A number past the
	// model reads all supports of the first girder.
	EXPECT_EQ(b.fem->GetJijumNoOfJoint(-1), -1);
	EXPECT_EQ(b.fem->GetJijumNoOfJoint(1000), 3);
	EXPECT_EQ(b.fem->GetGirderNoByElemID(30), -1);
	EXPECT_EQ(b.fem->GetElemNoShoeByJijumBx(pBridge->GetGirder(0)->GetBxOnJijum(1)), 2);

	// Plan length twice, joints untouched.
	const CVector v = pFEM->GetJoint(1)->m_vPoint;
	const double d1 = b.fem->GetElemLength(0, FALSE), d2 = b.fem->GetElemLength(0, FALSE);
	EXPECT_DOUBLE_EQ(d1, 15.0);
	EXPECT_EQ(d1, d2);
	EXPECT_EQ(pFEM->GetJoint(1)->m_vPoint, v);
	EXPECT_GE(b.fem->GetElemLength(0, TRUE), d1);

	// Displacements: the largest of the two totals over the girders' joints.
	b.calc->MakeResultArray(4);
	CResultArray* pRes = b.calc->GetModelingResult(0);
	pRes->MakeJointResult(28);
	pRes->GetJointResult(9)->m_vValue[14][CJointResult::kDisplace].z = -0.02;
	pRes->GetJointResult(3)->m_vValue[13][CJointResult::kDisplace].z = 0.01;
	EXPECT_DOUBLE_EQ(b.fem->GetCalcMaxDisplace(0, 3), 0.02);
	EXPECT_DOUBLE_EQ(b.fem->GetCalcMaxDisplace(0, 0), 0.01);
	// Ranges that hold no joints read nothing, whatever the first and last joints hold.
	pRes->GetJointResult(0)->m_vValue[13][CJointResult::kDisplace].z = 0.5;
	pRes->GetJointResult(27)->m_vValue[14][CJointResult::kDisplace].z = 0.7;
	EXPECT_DOUBLE_EQ(b.fem->GetCalcMaxDisplace(0, 3), 0.7);
	for (const auto& range : {std::pair<long, long>(4, 6), std::pair<long, long>(5, 6), std::pair<long, long>(2, 1)})
		EXPECT_EQ(b.fem->GetCalcMaxDisplace(range.first, range.second), 0.0) << range.first << " " << range.second;
}

TEST(FemNumbering, QueriesGiveTheBuildsNumbersOnTheSharedFixture)
{
	Built b;
	BuildBridge(b.dm);
	GivePlates(b.dm);
	b.Make();
	ExpectQueriesGiveTheBuildsNumbers(b);
}

TEST(FemNumbering, AShiftedSpliceIsAJointEverywhere)
{
	Built b;
	MakeSampleGirderBridge(b.dm, 90.0);
	GivePlates(b.dm);
	CPlateGirderApp* pGir0 = b.dm.GetBridge()->GetGirder(0);
	pGir0->GetBxByStation(kFixtureSpliceSta[0], BX_SPLICE)->SetShift(TRUE);
	b.Make();
	CFEMManage* pFEM = b.Model();
	ASSERT_EQ(pFEM->GetJointSize(), 29);
	for (long g = 0; g < 4; ++g)
	{
		CPlateBxFinder finder(b.dm.GetBridge()->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_JIJUM); pBx; pBx = finder.GetBxNext())
		{
			CJoint* pJ = pFEM->GetJoint((WORD)b.fem->GetJointNoByBx(pBx));
			ASSERT_NE(pJ, nullptr);
			EXPECT_EQ(pJ->GetStation(), pBx->GetStation()) << g;
			EXPECT_EQ(pJ->m_nGirder, g);
		}
	}
	// The bearing of girder 1 at A1 is joint 8 (girder 0 has 8 joints now).
	EXPECT_EQ(pFEM->GetJoint(8)->m_nKind, 5);
	EXPECT_EQ(pFEM->GetJoint(2)->GetStation(), kFixtureSpliceSta[0]);
	EXPECT_EQ(pFEM->GetJoint(2)->m_nKind, 1);
	// The support before each joint, counted over the model's joints: on
	// girder 0 A1 (0), the splice (2), P1 (3), P2 (5), A2 (7); on girder 1
	// A1 (8), P1 (10), P2 (12), A2 (14).
	const std::pair<long, long> jijum[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2},
	                                       {7, 3}, {8, 0}, {9, 0}, {10, 1}, {11, 1}, {12, 2}, {14, 3}};
	for (const auto& [j, n] : jijum)
		EXPECT_EQ(b.fem->GetJijumNoOfJoint(j), n) << "joint " << j;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (pFEM->GetJoint((WORD)j)->m_nKind == 5)
		{
			CPlateBasicIndex* pBx = b.calc->GetBxByJoint(pFEM->GetJoint((WORD)j));
			ASSERT_NE(pBx, nullptr);
			EXPECT_EQ(b.fem->GetJijumNoOfJoint(j), pBx->GetGirder()->GetNumberJijumByBx(pBx)) << "bearing " << j;
		}
}

TEST(FemNumbering, AnElementTakesTheTransverseSectionOfItsZone)
{
	Built b;
	MakeSampleGirderBridge(b.dm, 90.0);
	GivePlates(b.dm);
	b.Make();
	CCalcData* pCalc = b.dm.GetCalcData();
	// Two transverse sections: at the start of girder 0's element 0 and at
	// the start of its element 2 (a change of deck width there).
	const double s0 = b.fem->GetStationByElmAndRatio(0, 0.0), s2 = b.fem->GetStationByElmAndRatio(2, 0.0);
	ASSERT_LT(s0, s2);
	hll_input::SectionCount(pCalc) = 2;
	hll_input::SectionStations(pCalc)[0] = s0;
	hll_input::SectionStations(pCalc)[1] = s2;
	long first = 0, last = 0;
	b.fem->GetElemRangeByGirder(0, first, last);
	ASSERT_GE(last, 3);
	// A section on the element decides; else the last section before it.
	EXPECT_EQ(b.fem->GetHLLNoByElemID(0), 0);
	EXPECT_EQ(b.fem->GetHLLNoByElemID(1), 1) << "the section at its end";
	EXPECT_EQ(b.fem->GetHLLNoByElemID(2), 1);
	for (long e = 3; e <= last; ++e)
		EXPECT_EQ(b.fem->GetHLLNoByElemID(e), 1) << "element " << e << " lies beyond the width change";
	// Stations ahead of the first section read the first section.
	hll_input::SectionStations(pCalc)[0] = s2;
	hll_input::SectionStations(pCalc)[1] = b.fem->GetStationByElmAndRatio(last, 0.0);
	EXPECT_EQ(b.fem->GetHLLNoByElemID(0), 0);
}

TEST(FemNumbering, NothingToBuildOrRead)
{
	Built b;
	b.calc = std::make_unique<CVelmoCalcStd>(&b.dm);
	CFemModelingCalc fem(&b.dm, b.calc.get());
	b.calc->MakeModelingFemData(4);
	b.calc->GetModelingFemData(0)->m_szTitle = "KEEP";
	EXPECT_FALSE(fem.MakeFrameModeling());
	EXPECT_NE(fem.GetLastError().Find("0 girders"), -1) << fem.GetLastError().GetString();
	EXPECT_EQ(b.calc->GetModelingFemData(0)->m_szTitle, "KEEP");
	EXPECT_EQ(fem.GetStdAngle(), CDPoint(1.0, 0.0));
	CVelmoCalcStd empty(&b.dm);
	CFemModelingCalc none(&b.dm, &empty);
	CString sz;
	EXPECT_EQ(none.GetGirderNoByJointID(0), -1);
	EXPECT_EQ(none.GetElemLength(0, TRUE), 0.0);
	EXPECT_EQ(none.GetElemByCrossBx(nullptr), -1.0);
	EXPECT_FALSE(none.GetJijumNameOfJoint(0, sz));
	EXPECT_EQ(none.GetCalcMaxDisplace(0, 3), 0.0);
	EXPECT_EQ(none.GetJointNoByBx(nullptr), -1);
	long nG = -1;
	double dSta = 5.0;
	EXPECT_FALSE(none.GetPositionBySectionName("x", nG, dSta, 0));
	EXPECT_EQ(dSta, 5.0);
}
