// The prestress checks on a cantilever model built and solved through the
// MIDAS path: every key of the three tables for each portion, the element
// lists of the design sections pinned to the model builder's order, and no
// value that is not a number on the shared fixture or without tendons.

#include <gtest/gtest.h>

#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "testsupport/ScratchDir.h"

#include <DavaroGeo/LongArray.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ResultForce.h>
#include <Kelvo/SolverDriver.h>

#include <cmath>
#include <memory>
#include <vector>

namespace slab_ps_solved_test
{
using namespace velmo_test;

void SetPrestress(CDataManage& dm)
{
	dm.GetBridge()->m_nDeckReport = 1;
	dm.GetBridge()->SetTendonHeightLeft(150.0);
	dm.GetBridge()->SetTendonHeightRight(150.0);
	CCalcData* p = dm.GetCalcData();
	p->m_dTendonCTC = 600.0;
	p->m_dEc = 26000.0;
	p->m_dEci = 26000.0;
	p->m_dFck = 40.0;
	p->m_dFci = 28.0;
	_CALC_TENDON& t = p->m_Tendon;
	t.m_dSheathB = 190.0;
	t.m_dSheathH = 70.0;
	t.m_nStrandsPerSet = 3;
	t.m_dArea = 98.71;
	t.m_dDia = 12.7;
	t.m_dEp = 200000.0;
	t.m_dFpu = 1894.44;
	t.m_dFpy = 1610.78;
	t.m_dWobble = 0.005;
	t.m_dCurvature = 0.25;
	t.m_dAnchorSet = 6.0;
	t.m_dHumidity = 70.0;
	t.m_dGammaP = 0.28;
	t.m_sJackMaxStr = "0.90 fpy";
}

long CountFiniteKeys(const CCalcFloor::DeckMap& map)
{
	long n = 0;
	POSITION pos = map.GetStartPosition();
	while (pos != nullptr)
	{
		CString sKey;
		double d = 0.0;
		map.GetNextAssoc(pos, sKey, d);
		if (std::isfinite(d))
			++n;
		else
			ADD_FAILURE() << "key " << sKey.GetString();
	}
	return n;
}

// Runs every operation of the prestressed deck; answers the key counts of
// the three model tables of each portion.
std::vector<long> RunAll(CDataManage& dm, CVelmoCalcStd* pCalcStd)
{
	CCalcFloor floor(&dm);
	std::vector<long> counts;
	for (long nPart = 0; nPart < 3; ++nPart)
	{
		CCalcFloor::DeckMap loss, check, ult, load;
		floor.CalcPreStressLoss(pCalcStd, loss, nPart);
		floor.CalcPreStressCheck(pCalcStd, check, nPart);
		floor.CalcCantileverUltimateLoadCheck(pCalcStd, ult, nPart);
		floor.SetCantileverUltimateLoad(nPart, load);
		counts.push_back(CountFiniteKeys(loss));
		counts.push_back(CountFiniteKeys(check));
		counts.push_back(CountFiniteKeys(ult));
		EXPECT_EQ(CountFiniteKeys(load), 28);
	}
	CCalcFloor::DeckMap fixed, joint;
	floor.CalcCantileverFixedCheck(fixed);
	floor.DesignExpansionJointUltimateLoad(joint);
	floor.SetAnchorageRebar();
	EXPECT_EQ(CountFiniteKeys(fixed), 34);
	CountFiniteKeys(joint);
	CCalcData* p = dm.GetCalcData();
	for (int i = 2; i < 10; ++i)
		EXPECT_TRUE(std::isfinite(p->m_dValue10[i])) << i;
	for (long n = 0; n < 3; ++n)
		for (int i = 0; i < 5; ++i)
			EXPECT_TRUE(std::isfinite(p->m_PartData[n].m_dEnd1[i]) && std::isfinite(p->m_PartData[n].m_dEnd2[i]));
	return counts;
}

std::vector<long> ElementList(CFEMManage* pFEM, long nPart)
{
	CCalcFloor floor(nullptr);
	CLongArray arr;
	floor.GetElementIndex_Cantilever(pFEM, nPart, arr);
	std::vector<long> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.push_back(arr[i]);
	return v;
}

TEST(SlabPrestressSolved, EveryKeyOnTheSolvedModelAndNothingWithoutIt)
{
	auto dm = std::make_unique<CDataManage>();
	MakeSampleGirderBridge(*dm, 90.0);
	GivePlates(*dm);
	dm->GetBridge()->m_dSlab[0] = 200.0;
	dm->GetBridge()->m_dSlab[2] = 200.0;
	SetPrestress(*dm);
	auto calc = std::make_unique<CVelmoCalcStd>(dm.get());
	CFemCantileverCalc deck(dm.get(), calc.get());
	ASSERT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
	CFEMManage* pFEM = calc->GetCantileverFemData(0);
	ScratchDir dir("velmo-deckps");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	ASSERT_TRUE(pFEM->SaveAsMidas(dir.File("deck.mct").c_str()));
	ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
	CLoadMidasOutput reader(pFEM);
	ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();
	ASSERT_TRUE(pFEM->IsOutputLoaded());

	// The model builder's order on four girders: the left overhang's two
	// slab elements first, the right overhang's three found by their ends
	// (the tensioning end's anchor, 140 mm in from the right edge, splits
	// its outer member; the fixed end's, at an edge distance of 0, is on
	// the left edge joint), and the three centre spans' elements in pairs
	// about each midpoint.
	const std::vector<long> left = ElementList(pFEM, 0);
	const std::vector<long> right = ElementList(pFEM, 1);
	const std::vector<long> mid = ElementList(pFEM, 2);
	EXPECT_EQ(left, (std::vector<long>{0, 1})) << "left";
	EXPECT_EQ(right, (std::vector<long>{16, 17, 18})) << "right";
	EXPECT_EQ(mid, (std::vector<long>{4, 5, 8, 9, 12, 13})) << "middle";

	const std::vector<long> counts = RunAll(*dm, calc.get());
	for (long nPart = 0; nPart < 3; ++nPart)
	{
		EXPECT_EQ(counts[3 * nPart], 39) << "losses of portion " << nPart;
		// Force, allowable and verdict of four fibres (twice in the span) and the missing inputs.
		EXPECT_EQ(counts[3 * nPart + 1], nPart == 2 ? 25 : 13) << "stresses of portion " << nPart;
		EXPECT_EQ(counts[3 * nPart + 2], 31) << "ultimate check of portion " << nPart;
	}

	// "BEFORE" at the left section is the end value of largest magnitude
	// of the listed elements, read directly from their results.
	const long nCase = CVelmoCalcStd::FindCantileverCase(pFEM, "BEFORE");
	ASSERT_GE(nCase, 0);
	double dDirect = 0.0;
	for (long e : left)
	{
		const CResultForce* pR = pFEM->GetElement((WORD)e)->GetResultForce(nCase);
		ASSERT_NE(pR, nullptr);
		for (double d : {pR->m_dForce[0][1], pR->m_dForce[pR->m_nPoint - 1][1]})
			if (std::fabs(d) > std::fabs(dDirect))
				dDirect = d;
	}
	CCalcFloor floor(dm.get());
	EXPECT_NE(dDirect, 0.0);
	EXPECT_EQ(floor.GetMemberForce(pFEM, "BEFORE", 1, 0, FALSE), dDirect);

	calc->RemoveCantileverFemData();
	const std::vector<long> none = RunAll(*dm, calc.get());
	for (long n : none)
		EXPECT_EQ(n, 0);
}

TEST(SlabPrestressSolved, SharedFixtureAndNoTendonsGiveOnlyNumbers)
{
	for (int nCase = 0; nCase < 2; ++nCase)
	{
		auto dm = std::make_unique<CDataManage>();
		BuildBridge(*dm);  // two tendon points of radius 0
		GivePlates(*dm);
		SetPrestress(*dm);
		if (nCase == 1)
			dm->GetBridge()->m_nQtyTendon = 0;
		auto calc = std::make_unique<CVelmoCalcStd>(dm.get());
		calc->MakeCantileverFemData(1);  // a model without results
		const std::vector<long> counts = RunAll(*dm, calc.get());
		EXPECT_EQ(counts[0], 39);
		EXPECT_EQ(counts[2], 31);
	}
}
}  // namespace slab_ps_solved_test
