// Member forces read from the condensed frame results by selector.

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo_test;

namespace
{
class StressForce : public ::testing::Test
{
protected:
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	void SetUp() override
	{
		MakeSampleGirderBridge(dm, 90.0);
		GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		CFemModelingCalc fem(&dm, calc.get());
		RunTransverse(dm, *calc);
		ASSERT_TRUE(fem.MakeFrameModeling());
		calc->MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
			calc->m_arrModelingResult[(size_t)n]->MakeElementResult(45);
	}
	// Slot s of model kind n, component c of element e: the five quarter points.
	void Fill(long nKind, int s, int c, int e, std::initializer_list<double> v)
	{
		int k = 0;
		for (double d : v)
			calc->GetModelingResult(nKind)->GetElementResult(e)->m_dValue[s][c][k++] = d;
	}
};
}  // namespace

TEST_F(StressForce, QuarterPointsAndSelectors)
{
	CFemStressCalc stress(&dm, calc.get());
	Fill(0, 0, 4, 1, {0.0, 10.0, 20.0, 30.0, 40.0});  // steel (0x8 on a plate girder)
	Fill(0, 5, 4, 1, {1.0, 1.0, 1.0, 1.0, 1.0});      // slab (0x1)
	Fill(3, 9, 4, 1, {5.0, 5.0, 5.0, 5.0, 5.0});      // vehicles and pedestrians max (0x80)
	const struct
	{
		int nSel;
		double r, v;
	} rows[] = {
	    {0x8, 1.0, 40.0},     {0x8, 0.999, 39.96}, {0x8, 0.5, 20.0},   {0x8, 0.125, 5.0},
	    {0x8, 1.2, 48.0},     {0x8, -0.1, -4.0},   {0x9, 0.5, 21.0},   {0x0, 0.5, 0.0},
	    {0x80, 0.25, 5.0},    {0x280, 0.25, 5.0},
	};
	for (const auto& r : rows)
		EXPECT_NEAR(stress.GetOneEleForce(4, r.nSel, 1, r.r), r.v, 1e-9) << r.nSel << " " << r.r;
	EXPECT_NEAR(stress.GetOneEleMaxForce(4, 0x8, 1), 40.0, 1e-12);

	// Settlement results count once the bridge is designed for settlement.
	calc->GetModelingResult(4)->GetElementResult(1)->m_dValue[11][4][1] = 2.0;
	EXPECT_NEAR(stress.GetOneEleForce(4, 0x280, 1, 0.25), 5.0, 1e-12);
	dm.GetCalcData()->SetSettlement(1);
	EXPECT_NEAR(stress.GetOneEleForce(4, 0x280, 1, 0.25), 7.0, 1e-12);
	// A model of a group without records makes the whole reading 0.
	calc->GetModelingResult(4)->MakeElementResult(0);
	EXPECT_EQ(stress.GetOneEleForce(4, 0x9 | 0x200, 1, 0.5), 0.0);
}

TEST_F(StressForce, GoverningForcesAlongGirders)
{
	CFemStressCalc stress(&dm, calc.get());
	// Summed combination of girder 2: a sagging peak at the middle of its
	// element 13 (stations 25,000 to 40,000 of girder 2 = elements 12 .. 17).
	Fill(0, 27, 4, 13, {10.0, 20.0, 50.0, 20.0, 10.0});
	Fill(0, 28, 4, 13, {-5.0, -5.0, -5.0, -5.0, -5.0});
	long nG = 2;
	double dSta = 32500.0;
	EXPECT_NEAR(stress.GetElementForce(4, 0x800, nG, dSta, 1), 50.0, 1e-9);
	EXPECT_EQ(nG, 2);
	EXPECT_EQ(dSta, 32500.0);

	nG = -1;
	dSta = CFemStressCalc::kSearchAll;
	EXPECT_NEAR(stress.GetElementForce(4, 0, nG, dSta, 4), 50.0, 1e-9);
	EXPECT_EQ(nG, 2);
	EXPECT_NEAR(dSta, 32500.0, 1e-9);
	// Larger moments at the girders' first and last cross members count 0
	// (elements 18 and 23 start and end girder 3); a shear there counts.
	Fill(0, 27, 4, 18, {300.0, 0.0, 0.0, 0.0, 0.0});
	Fill(0, 28, 4, 23, {0.0, 0.0, 0.0, 0.0, -400.0});
	Fill(0, 27, 4, 0, {200.0, 0.0, 0.0, 0.0, 0.0});
	nG = -1;
	dSta = CFemStressCalc::kSearchAll;
	EXPECT_NEAR(stress.GetElementForce(4, 0, nG, dSta, 4), 50.0, 1e-9);
	EXPECT_EQ(nG, 2);
	EXPECT_NEAR(dSta, 32500.0, 1e-9);
	Fill(0, 28, 2, 23, {0.0, 0.0, 0.0, 0.0, -400.0});
	nG = -1;
	dSta = CFemStressCalc::kSearchAll;
	EXPECT_NEAR(stress.GetElementForce(2, 0, nG, dSta, 4), -400.0, 1e-9);
	EXPECT_EQ(nG, 3);
	EXPECT_NEAR(dSta, 110000.0, 1e-9);
	// Kind 5 where the summed maximum never exceeds 0: 0.
	double s0 = 60000.0;
	EXPECT_EQ(stress.GetElementForceTerm(4, 0, 0, s0, 95000.0, 5), 0.0);
}

TEST_F(StressForce, WholeGirderSearchesKeepThePierMoments)
{
	CFemStressCalc stress(&dm, calc.get());
	// A hogging peak of girder 2 at its pier node 40,000, read from both
	// elements there (13 ends, 14 starts): over whole girders the end cross
	// members count 0, the pier keeps its moment.
	Fill(0, 28, 4, 13, {0.0, -5.0, -5.0, -5.0, -600.0});
	Fill(0, 28, 4, 14, {-600.0, -5.0, -5.0, -5.0, 0.0});
	Fill(0, 27, 4, 14, {0.0, 10.0, 10.0, 10.0, 10.0});
	for (int nKind : {4, 6})
	{
		long nG = -1;
		double dSta = CFemStressCalc::kSearchAll;
		EXPECT_NEAR(stress.GetElementForce(4, 0, nG, dSta, nKind), -600.0, 1e-9) << nKind;
		EXPECT_EQ(nG, 2) << nKind;
		EXPECT_NEAR(dSta, 40000.0, 1e-9) << nKind;
	}
	// The positive and negative parts govern over all girders by their
	// size: girder 1 sags most, girder 2 hogs most.
	Fill(0, 27, 4, 8, {0.0, 0.0, 70.0, 0.0, 0.0});
	Fill(0, 27, 4, 13, {0.0, 0.0, 90.0, 0.0, 0.0});
	Fill(0, 28, 4, 8, {0.0, -300.0, 0.0, 0.0, 0.0});
	const struct
	{
		int nKind;
		double v;
		long nG;
	} rows[] = {{5, 90.0, 2}, {6, -600.0, 2}};
	for (const auto& r : rows)
	{
		long nG = -1;
		double dSta = CFemStressCalc::kSearchAll;
		EXPECT_NEAR(stress.GetElementForce(4, 0, nG, dSta, r.nKind), r.v, 1e-9) << r.nKind;
		EXPECT_EQ(nG, r.nG) << r.nKind;
	}
	Fill(0, 27, 4, 8, {0.0, 0.0, 170.0, 0.0, 0.0});
	Fill(0, 28, 4, 8, {0.0, -900.0, 0.0, 0.0, 0.0});
	for (const auto& r : {std::pair{5, 170.0}, std::pair{6, -900.0}})
	{
		long nG = -1;
		double dSta = CFemStressCalc::kSearchAll;
		EXPECT_NEAR(stress.GetElementForce(4, 0, nG, dSta, r.first), r.second, 1e-9) << r.first;
		EXPECT_EQ(nG, 1) << r.first;
	}
}

TEST_F(StressForce, AtANodeTheSideWithTheLargerSummedForceCounts)
{
	CFemStressCalc stress(&dm, calc.get());
	// Girder 2 (elements 12 .. 17): 13 ends and 14 starts at 40,000.  The
	// steel moment differs on the two sides.
	Fill(0, 0, 4, 13, {0.0, 0.0, 0.0, 0.0, 1.0});
	Fill(0, 0, 4, 14, {2.0, 0.0, 0.0, 0.0, 0.0});
	auto at = [&](double dSta) {
		long nG = 2;
		double s = dSta;
		return stress.GetElementForce(4, 0x8, nG, s, 0);
	};
	EXPECT_EQ(at(40000.0), 2.0);  // no summed force either side: the later element
	Fill(0, 28, 4, 13, {0.0, 0.0, 0.0, 0.0, -50.0});
	Fill(0, 27, 4, 14, {10.0, 0.0, 0.0, 0.0, 0.0});
	EXPECT_EQ(at(40000.0), 1.0);
	Fill(0, 27, 4, 14, {60.0, 0.0, 0.0, 0.0, 0.0});
	EXPECT_EQ(at(40000.0), 2.0);
	// At a girder's first node its first element counts, whatever the
	// element before it (the last one of girder 1) holds.
	Fill(0, 0, 4, 11, {0.0, 0.0, 0.0, 0.0, 3.0});
	Fill(0, 28, 4, 11, {0.0, 0.0, 0.0, 0.0, -900.0});
	Fill(0, 0, 4, 12, {4.0, 0.0, 0.0, 0.0, 0.0});
	CFemModelingCalc fem(&dm, calc.get());
	EXPECT_EQ(at(fem.GetStationByElmAndRatio(12, 0.0)), 4.0);
}

TEST_F(StressForce, JointResultComponent)
{
	CFemStressCalc stress(&dm, calc.get());
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	pFEM->GetJoint(3)->MakeResultForce(1)->m_vForce = CVector(1.0, 2.0, 3.0);
	EXPECT_EQ(stress.GetOneNodForceSub(pFEM, 2, 1, 3, 'Z'), 3.0);
	EXPECT_EQ(stress.GetOneNodForceSub(pFEM, 2, 1, 3, 'Y'), 2.0);
	EXPECT_EQ(stress.GetOneNodForceSub(pFEM, 2, 1, 3, 'Q'), 0.0);
	EXPECT_EQ(stress.GetOneNodForceSub(pFEM, 2, -1, 3, 'Z'), 0.0);
	EXPECT_EQ(stress.GetOneNodForceSub(pFEM, 2, 7, 3, 'Z'), 0.0);
}

TEST_F(StressForce, ACopyReadsTheSameDataAndKeepsTheLastResults)
{
	Fill(0, 27, 4, 1, {7.0, 7.0, 7.0, 7.0, 7.0});
	CFemStressCalc stress(&dm, calc.get());
	stress.GetSectionStress(0, 30000.0, 0);
	ASSERT_FALSE(stress.m_mapSecStress.empty());
	const CFemStressCalc copy(stress);
	EXPECT_EQ(copy.m_pDataManage, &dm);
	EXPECT_EQ(copy.m_pCalcStd, calc.get());
	EXPECT_TRUE(copy.m_mapSecStress == stress.m_mapSecStress);
	EXPECT_EQ(copy.GetOneEleForce(4, 0x800, 1, 0.5), 7.0);

	// Assignment replaces the results; the copies then go their own ways.
	CFemStressCalc other(nullptr, nullptr);
	other.m_mapSecStress["Stale"] = 1.0;
	other = stress;
	EXPECT_EQ(other.m_pCalcStd, calc.get());
	EXPECT_TRUE(other.m_mapSecStress == stress.m_mapSecStress);
	EXPECT_EQ(other.m_mapSecStress.count("Stale"), 0u);
	other.m_mapSecStress.clear();
	EXPECT_FALSE(stress.m_mapSecStress.empty());
}

TEST_F(StressForce, GoverningCrossBeams)
{
	CFemModelingCalc fem(&dm, calc.get());
	CDararIzidurApp* pBridge = dm.GetBridge();
	// Cross-beam elements follow the 24 girder elements, 7 per girder pair.
	Fill(0, 27, 4, 24 + 1, {0.0, 5.0, 0.0, 0.0, 0.0});      // girder 0 at 25,000
	Fill(0, 27, 4, 24 + 7 + 3, {0.0, -9.0, 9.0, 0.0, 0.0});  // girder 1 at 60,000
	Fill(0, 27, 4, 24 + 2, {0.0, 20.0, 0.0, 0.0, 0.0});     // girder 0 at the pier 40,000
	CPlateBasicIndex* pSpan = pBridge->GetGirder(1)->GetBxByStation(60000.0, BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pPier = pBridge->GetGirder(0)->GetBxByStation(40000.0, BX_CROSSBEAM_VBRACING);
	EXPECT_EQ(fem.GetBxCrossBeamMaxMoment(FALSE), pSpan);
	EXPECT_EQ(fem.GetBxCrossBeamMaxMoment(TRUE), pPier);
	EXPECT_EQ(fem.GetBxCrossBeamMaxMomentByMatType(pSpan), pPier);
	EXPECT_EQ(fem.GetBxVBracingMaxMomentByMatType(pSpan), nullptr);
	CVelmoCalcStd empty(&dm);
	CFemModelingCalc none(&dm, &empty);
	EXPECT_EQ(none.GetBxCrossBeamMaxMoment(FALSE), nullptr);
}

TEST_F(StressForce, CheckPointSectionsTakeTheFrameSectionNumbers)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	// At the first support: nothing on the start side, the span's section after it.
	CDanMyunProp first(calc.get(), pGir->GetBxByStation(10000.0, BX_CROSSBEAM_VBRACING));
	first.SetMaterialIndex();
	EXPECT_EQ(first.m_JewonLeft.m_nIndex, -1);
	ASSERT_GE(first.m_JewonRight.m_nIndex, 0);
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CFrameSection* pSec = pFEM->GetFrameSection(first.m_JewonRight.m_nIndex);
	ASSERT_NE(pSec, nullptr);
	EXPECT_NEAR(pSec->m_dUFlangeW, kPlateUpW / 1000.0, 1e-12);
	EXPECT_NEAR(pSec->m_dWebH, first.m_JewonRight.m_dWebH / 1000.0, 1e-12);
	EXPECT_TRUE(calc->m_vExtraDanmyun.empty());

	// A section no frame section has becomes the first extra section.
	static_cast<CPlateFactChain*>(pGir->GetFactChain(0, 0))->m_dThick = 30.0;
	CDanMyunProp thick(calc.get(), pGir->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING));
	thick.SetMaterialIndex();
	// Numbered after the plain girder sections; the cross-beam sections the
	// model lists after them do not count.
	long nPlain = 0;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		nPlain += pFEM->GetFrameSection(i)->m_nKind == 0 && !pFEM->GetFrameSection(i)->IsTaper() ? 1 : 0;
	EXPECT_EQ(thick.m_JewonLeft.m_nIndex, nPlain);
	EXPECT_EQ(thick.m_JewonRight.m_nIndex, nPlain);
	EXPECT_EQ(calc->m_vExtraDanmyun.size(), 1u);
}

TEST_F(StressForce, AVariableDepthPointHasOneSectionOnBothSidesWithoutABx)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CDanMyunProp p(calc.get(), pGir->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING));
	p.m_bByunDanMyun = 1;
	p.InitCalc();  // never clears the mark
	ASSERT_EQ(p.IsByunDanMyun(), 1);
	p.SetMaterialIndex();
	EXPECT_GE(p.m_JewonLeft.m_nIndex, 0);
	EXPECT_GT(p.m_JewonLeft.m_dI33, 0.0);
	EXPECT_EQ(p.m_JewonLeft.m_pBx, nullptr);
	EXPECT_TRUE(p.m_JewonLeft == p.m_JewonRight);
	EXPECT_EQ(p.m_JewonRight.m_nIndex, p.m_JewonLeft.m_nIndex);
	EXPECT_EQ(p.m_JewonRight.m_pBx, nullptr);

	// The used side: the start side first, -1 with neither.
	p.m_JewonRight.m_nIndex = p.m_JewonLeft.m_nIndex + 1;
	EXPECT_EQ(p.GetIndexUsedMaterial(), -1);
	p.m_JewonLeft.m_bUsed = p.m_JewonRight.m_bUsed = 1;
	EXPECT_EQ(p.GetIndexUsedMaterial(), p.m_JewonLeft.m_nIndex);
	p.m_JewonLeft.m_bUsed = 0;
	EXPECT_EQ(p.GetIndexUsedMaterial(), p.m_JewonRight.m_nIndex);
}

TEST(StressCheckPos, ConstantDepthGirder)
{
	CDataManage dm;
	MakeVariantBridge(dm, 2, 1, {10000.0, 60000.0, 110000.0});
	CVelmoCalcStd calc(&dm);
	CFemStressCalc stress(&dm, &calc);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	const struct
	{
		double s, check;
	} rows[] = {{10000.0, 10001.0}, {60000.0, 60001.0}, {110000.0, 109999.0}};
	for (const auto& r : rows)
	{
		CPlateBasicIndex* pBx = pGir->GetBxByStation(r.s, BX_CROSSBEAM_VBRACING);
		EXPECT_EQ(stress.GetByunDanStyle(pBx), 0) << r.s;
		EXPECT_EQ(stress.GetStationCheckPos(pBx), r.check) << r.s;
		EXPECT_EQ(stress.GetStationCheckPos(0, r.s), r.check) << r.s;
	}
	// The sample girder deepens from the abutment: the point itself.
	CDataManage dm2;
	MakeSampleGirderBridge(dm2, 90.0);
	CVelmoCalcStd calc2(&dm2);
	CFemStressCalc stress2(&dm2, &calc2);
	CPlateBasicIndex* pBx = dm2.GetBridge()->GetGirder(0)->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING);
	EXPECT_NE(stress2.GetByunDanStyle(pBx), 0);
	EXPECT_EQ(stress2.GetStationCheckPos(pBx), 25000.0);
}
