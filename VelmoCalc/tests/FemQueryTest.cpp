// The result queries of the frame models.

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace velmo_test;

namespace
{
struct QuerySetup
{
	std::unique_ptr<CDataManage> dm = std::make_unique<CDataManage>();
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CFemModelingCalc> fem;
	explicit QuerySetup(bool bSolve, bool bTank = false)
	{
		MakeSampleGirderBridge(*dm, 90.0);
		GivePlates(*dm);
		dm->GetCalcData()->m_nTank = bTank;
		dm->GetCalcData()->m_nTankTrailer = bTank;
		calc = std::make_unique<CVelmoCalcStd>(dm.get());
		RunTransverse(*dm, *calc);
		fem = std::make_unique<CFemModelingCalc>(dm.get(), calc.get());
		EXPECT_TRUE(fem->MakeFrameModeling());
		if (!bSolve)
			return;
		for (long i = 0; i < fem->GetFrameAnalysisSize(); ++i)
		{
			CFEMAnalysis run(nullptr, calc->GetModelingFemData(calc->GetAnalysisTypeByIndex(i)));
			EXPECT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
		}
		fem->MakeResultData();
		fem->MakeSummaryOfElementForce();
		fem->MakeSummaryOfJointForce();
	}
	CFEMManage* Model() const { return calc->GetModelingFemData(0); }
};
}  // namespace

TEST(FemQuery, JointsAtStationsAndSpans)
{
	QuerySetup s(false);
	CFEMManage* p0 = s.Model();
	CElement* pElem = p0->GetElement(1);
	const double a = p0->GetJoint(pElem->m_nJStt)->GetStation(), b = p0->GetJoint(pElem->m_nJEnd)->GetStation();
	double r = 0.0;
	EXPECT_EQ(s.fem->GetJointNoByStation(0, a + 0.7 * (b - a), r), pElem->m_nJEnd);
	EXPECT_NEAR(r, -0.3, 1e-12);
	EXPECT_EQ(s.fem->GetJointNoByStation(0, a + 0.3 * (b - a), r), pElem->m_nJStt);
	EXPECT_NEAR(r, 0.3, 1e-12);
	// The first inner support belongs to span 0, the next joint to span 1.
	CPlateBasicIndex* pP1 = s.dm->GetBridge()->GetGirder(0)->GetBxOnJijum(1);
	const long j = s.fem->GetJointNoByBx(pP1);
	EXPECT_EQ(s.fem->GetJiganNoByJointID(j), 0);
	EXPECT_EQ(s.fem->GetJiganNoByJointID(j + 1), 1);
	EXPECT_EQ(s.fem->GetJiganNoByJointID(-1), -1);
	// Supports and restraints.
	EXPECT_GE(s.fem->GetShoeJointNoByBx(pP1), 0);
	EXPECT_TRUE(s.fem->IsRestraintJoint(j));
	EXPECT_FALSE(s.fem->IsRestraintJoint(j + 1));
	EXPECT_EQ(s.fem->GetShoeJointNoByBx(s.dm->GetBridge()->GetGirder(0)->GetBxByStation(30000.0, 0)), -1);
	// Past the last joint: the last element at its end; a cross beam has no station.
	long nFirst = 0, nLast = 0;
	s.fem->GetElemRangeByGirder(0, nFirst, nLast);
	EXPECT_EQ(s.fem->GetElemNoAndRatioAtInfK(0, 1.0e7, r), nLast - nFirst);
	EXPECT_EQ(r, 1.0);
	long nCross = -1;
	for (long e = 0; e < p0->GetElementSize() && nCross < 0; ++e)
		if (p0->GetElement((WORD)e)->m_nFlag & ELEMENT_CROSSBEAM)
			nCross = e;
	ASSERT_GE(nCross, 0);
	EXPECT_EQ(s.fem->GetStationByElmAndRatio(nCross, 0.5), 0.0);
}

TEST(FemQuery, SupportReactionsAndLiveLoads)
{
	QuerySetup s(true, true);
	CFEMManage* p0 = s.Model();
	// Equal reactions on the two piers of one girder line: the first met.
	CResultArray* r0 = s.calc->GetModelingResult(0);
	std::vector<long> piers;
	for (long j = 0; j < p0->GetJointSize(); ++j)
	{
		CJoint* pJ = p0->GetJoint((WORD)j);
		CPlateBasicIndex* pBx = (pJ->m_nKind & 4) ? s.calc->GetBxByJoint(pJ) : nullptr;
		if (pBx && pBx->IsPier())
			piers.push_back(j);
	}
	ASSERT_GE(piers.size(), 2u);
	for (long j = 0; j < p0->GetJointSize(); ++j)
		for (int k : {13, 14})
			r0->GetJointResult(j)->m_vValue[k][6].z = 0.0;
	r0->GetJointResult(piers[0])->m_vValue[13][6].z = 500.0;
	r0->GetJointResult(piers[1])->m_vValue[14][6].z = -500.0;
	EXPECT_EQ(s.fem->GetJointMaxForceAtJijum(6, TRUE), p0->GetJoint((WORD)piers[0]));
	r0->GetJointResult(piers[1])->m_vValue[14][6].z = -501.0;
	EXPECT_EQ(s.fem->GetJointMaxForceAtJijum(6, TRUE), p0->GetJoint((WORD)piers[1]));

	// Live-load reactions by their sets; tank and trailer by the transverse names.
	int bFound = 1;
	EXPECT_EQ(s.fem->GetLiveLoadReaction(1, 0, 9, piers[0], bFound), 0.0);
	EXPECT_EQ(bFound, 0);
	EXPECT_EQ(CFemModelingCalc::GetLiveLoadReactionName(3, 0, 0), "TANK-1 MAX");
	EXPECT_EQ(CFemModelingCalc::GetLiveLoadReactionName(-4, 1, 0), "TRAIL-2 MIN");
	EXPECT_EQ(CFemModelingCalc::GetLiveLoadReactionName(1, 1, 1), "DBR-2 MAX");
	EXPECT_EQ(CFemModelingCalc::GetLiveLoadReactionName(-2, 0, 0), "DLL-1 MIN");
	EXPECT_EQ(CFemModelingCalc::GetLiveLoadReactionName(8, 0, 0), "RWIND");
	EXPECT_EQ(CFemModelingCalc::GetLiveLoadReactionName(11, 0, 0), "");
	const double dTank = s.fem->GetLiveLoadReaction(3, 0, 0, piers[0], bFound);
	EXPECT_EQ(bFound, 1);
	CFEMManage* p3 = s.calc->GetModelingFemData(3);
	EXPECT_EQ(dTank, p3->GetJoint((WORD)piers[0])->GetResultForce(p3->GetLoadCaseIndex("TANK-1 MAX"))->m_vForce.z);
	EXPECT_GT(dTank, 0.0);
	s.fem->GetLiveLoadReaction(4, 0, 0, piers[0], bFound);
	EXPECT_EQ(bFound, 1);
	s.fem->GetLiveLoadReaction(1, 0, 0, piers[0], bFound);
	EXPECT_EQ(bFound, 1);
	// The live-load deflection: the largest vertical displacement in magnitude.
	const double d = s.fem->GetLiveLoadDisplace(-1, -1);
	EXPECT_LT(d, 0.0);
	EXPECT_EQ(s.fem->GetLiveLoadDisplace(0, piers[0]), p3->GetJoint((WORD)piers[0])->GetResultForce(0)->m_vDisp.z);
}

TEST(FemQuery, FatigueSearchNeedsItsSpans)
{
	QuerySetup s(true);
	long e = -1;
	double r = 0.0;
	s.dm->GetBridge()->m_nQtyJigan = 1;
	EXPECT_EQ(s.fem->GetMaxFatigueIndex(2, e, r, 1), -1);
	s.dm->GetBridge()->m_nQtyJigan = 2;
	EXPECT_EQ(s.fem->GetMaxFatigueIndex(3, e, r, 1), -1);
	s.dm->GetBridge()->m_nQtyJigan = 3;
	s.fem->MakeMaxMinForceDB();
	// The sample bridge's joints between supports all follow a support, so
	// the span search finds nothing; the supports' DB range is found on a
	// restrained joint.
	EXPECT_EQ(s.fem->GetMaxFatigueIndex(1, e, r, 1), -1);
	const long j = s.fem->GetMaxFatigueIndex(2, e, r, 1);
	ASSERT_GE(j, 0);
	EXPECT_TRUE(s.fem->IsRestraintJoint(j));
	EXPECT_GE(e, 0);
	EXPECT_TRUE(r == 0.0 || r == 1.0);
	EXPECT_GE(s.fem->GetMaxFatigueIndex(4, e, r, 1), 0);
}

// The layout runs from the girder's own start, ahead of its first joint
// (the end bearing) by the girder's overhang: the rows between two joints
// are those the layout lays between their stations, the overhang's own
// rows are not among them.
TEST(FemQuery, StudRowsBetweenJoints)
{
	QuerySetup s(false);
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(0);
	CPlateSangSeDo* pSangse = pGir->m_pSangse;
	ASSERT_NE(pSangse, nullptr);
	CFEMManage* p0 = s.Model();
	long nFirst = 0, nLast = 0;
	s.fem->GetJointRangeByGirder(0, nFirst, nLast);
	const double sGir = pGir->GetSSS(OFF_STT_GIRDER);
	const double s0 = p0->GetJoint((WORD)nFirst)->GetStation();
	const double sB = p0->GetJoint((WORD)(nFirst + 1))->GetStation() - s0;
	const double sC = p0->GetJoint((WORD)(nFirst + 2))->GetStation() - s0;
	const double dOverhang = s0 - sGir;
	ASSERT_GT(dOverhang, 1.0) << "the fixture's girder must overhang its first bearing";
	std::fill(pSangse->StudSpaceCount(), pSangse->StudSpaceCount() + CPlateSangSeDo::kTable, 0L);
	std::fill(pSangse->StudSpace(), pSangse->StudSpace() + CPlateSangSeDo::kTable, 0.0);
	// One row at the girder start over the overhang, then rows every
	// (sC - sB) / 4 from the first bearing on: rows lie on joints b and c.
	const double dSpace = (sC - sB) / 4.0;
	pSangse->m_nTableC[0] = 1;
	pSangse->m_dTableD[0] = dOverhang;
	pSangse->m_nTableC[1] = (long)(sC / dSpace) + 10;
	pSangse->m_dTableD[1] = dSpace;
	pSangse->m_nStudCount = 3;
	const long nToB = (long)std::llround(sB / dSpace);
	ASSERT_NEAR(nToB * dSpace, sB, 1e-6);
	// Joints counted from 1: the first joint is nFirst + 1.
	struct Case
	{
		long nB, nC, nRows;
	};
	const Case cases[] = {
	    {nFirst + 2, nFirst + 3, 5},         // b and c themselves are counted
	    {nFirst + 2, nFirst + 2, 1},         // a row on a joint
	    {nFirst + 1, nFirst + 2, nToB + 1},  // from the bearing: not the overhang's row
	};
	for (const Case& c : cases)
		EXPECT_EQ(s.fem->GetShearChainSu(0, c.nB, c.nC), c.nRows * 3) << c.nB << " " << c.nC;
}

TEST(FemQuery, DuplicateBxAreDropped)
{
	QuerySetup s(false);
	CPlateGirderApp* g0 = s.dm->GetBridge()->GetGirder(0);
	CPlateGirderApp* g1 = s.dm->GetBridge()->GetGirder(1);
	CPlateBasicIndex* a = g0->GetBxOnJijum(1);
	CPlateBasicIndex* b = g1->GetBxOnJijum(1);
	// Another Bx of girder 0 moved to 0.05 mm from the kept one.
	CPlateBasicIndex* pNear = g0->GetBxByStation(30000.0, BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pNear, a);
	const double dKeep = pNear->GetStation();
	pNear->SetStation(a->GetStation() + 0.05);
	CTypedPtrArray<CObArray, CPlateBasicIndex*> arr;
	arr.Add(a);
	arr.Add(b);
	arr.Add(pNear);
	arr.Add(g0->GetBxOnJijum(2));
	CFemModelingCalc::RemoveDupTypedArray(arr);
	pNear->SetStation(dKeep);
	ASSERT_EQ(arr.GetSize(), 3);
	EXPECT_EQ(arr.GetAt(0), a);
	EXPECT_EQ(arr.GetAt(1), b);
	EXPECT_EQ(arr.GetAt(2), g0->GetBxOnJijum(2));
	CTypedPtrArray<CObArray, CPlateBasicIndex*> none;
	CFemModelingCalc::RemoveDupTypedArray(none);
	EXPECT_EQ(none.GetSize(), 0);
}

TEST(FemQuery, GoverningPositionOfADesignSection)
{
	QuerySetup s(true);
	s.fem->MakeMaxMinForceDB();
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(0);
	// Section records by hand: section 3 from the first support to 40,000,
	// section 4 from there on.  The records number the sections from 0 (the
	// frame section's name less 1), the search counts them from 1: before,
	// section 3 found section 4's stretch and the last section none at all.
	s.calc->m_vByundanInfo.assign(4, {});
	for (double dSta : {pGir->GetBxOnJijum(0)->GetStation(), 40000.0, pGir->GetBxOnJijum(3)->GetStation()})
	{
		CDanMyunProp rec(s.calc.get(), pGir->GetBxByStation(dSta, BX_CROSSBEAM_VBRACING));
		rec.m_JewonRight.m_nIndex = dSta < 40000.0 ? 2 : 3;
		rec.m_JewonRight.m_bUsed = 1;
		s.calc->m_vByundanInfo[0].push_back(rec);
	}
	for (int bIndex : {0, 1})
	{
		long nG = 0;
		double dSta = 0.0;
		const long j = s.fem->GetMaxForcePositionOfSection(3, nG, dSta, 4, 0, bIndex);
		ASSERT_GE(j, 0) << bIndex;
		EXPECT_EQ(nG, 0);
		EXPECT_GE(dSta, pGir->GetBxOnJijum(0)->GetStation());
		EXPECT_LE(dSta, 40000.0);
		nG = -1;
		dSta = 0.0;
		ASSERT_GE(s.fem->GetMaxForcePositionOfSection(4, nG, dSta, 4, 2, bIndex), 0) << bIndex;
		EXPECT_EQ(nG, 0);
		EXPECT_GE(dSta, 40000.0);
		EXPECT_LE(dSta, pGir->GetBxOnJijum(3)->GetStation());
		nG = -1;
		EXPECT_EQ(s.fem->GetMaxForcePositionOfSection(5, nG, dSta, 4, 2, bIndex), -1);
		EXPECT_EQ(nG, -1);
		EXPECT_EQ(s.fem->GetMaxForcePositionOfSection(9, nG, dSta, 4, 0, bIndex), -1);
	}
}

// Records as the section records are built: both sides filled, the weaker
// one used.  A change point used by its left section numbers the stretch
// that ends on it, so the section on the left of 40,000 is found before
// its change point and never in the stretch beyond (before: one stretch too far).
TEST(FemQuery, GoverningPositionOfASectionUsedOnTheLeftOfItsChangePoint)
{
	QuerySetup s(true);
	s.fem->MakeMaxMinForceDB();
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(0);
	const double dStt = pGir->GetBxOnJijum(0)->GetStation(), dEnd = pGir->GetBxOnJijum(3)->GetStation();
	const std::vector<double> at =
	    SetSectionRecords(*s.calc, s.dm->GetBridge()->GetGirder(0), {{dStt, -1, 2, false}, {40000.0, 2, 3, true}, {70000.0, 3, 2, true}, {dEnd, 2, -1, true}});
	long nG = 0;
	double dSta = 0.0;
	ASSERT_GE(s.fem->GetMaxForcePositionOfSection(4, nG, dSta, 4, 2, 1), 0);
	EXPECT_GE(dSta, at[1]);
	EXPECT_LE(dSta, at[2]);
	// Section 3 holds the first stretch and, used on the left of the last
	// record, the last one (70,000 to the end): its place is in one of
	// them, never in section 4's stretch between.
	nG = 0;
	ASSERT_GE(s.fem->GetMaxForcePositionOfSection(3, nG, dSta, 4, 2, 1), 0);
	EXPECT_TRUE(dSta <= at[1] || dSta >= at[2]) << dSta;
}

// A section used only on the left of the girder's last record (the last
// stretch of a girder, here 40,000 to the end) has its governing place
// there: before, the search stopped one record short and found it nowhere,
// so the check list could neither check its welds nor its stresses.
TEST(FemQuery, GoverningPositionOfASectionOnlyInTheLastStretch)
{
	QuerySetup s(true);
	s.fem->MakeMaxMinForceDB();
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(0);
	const double dStt = pGir->GetBxOnJijum(0)->GetStation(), dEnd = pGir->GetBxOnJijum(3)->GetStation();
	const std::vector<double> at = SetSectionRecords(*s.calc, s.dm->GetBridge()->GetGirder(0), {{dStt, -1, 2, false}, {40000.0, 2, 3, true}, {dEnd, 3, -1, true}});
	for (long nType : {0L, 2L})
	{
		long nG = -1;
		double dSta = 0.0;
		ASSERT_GE(s.fem->GetMaxForcePositionOfSection(4, nG, dSta, 4, nType, 1), 0) << nType;
		EXPECT_EQ(nG, 0);
		EXPECT_GE(dSta, at[1]);
		EXPECT_LE(dSta, at[2]);
	}
	// The section of the first stretch is still found there, and a section
	// no record uses still nowhere.
	long nG = -1;
	double dSta = 0.0;
	ASSERT_GE(s.fem->GetMaxForcePositionOfSection(3, nG, dSta, 4, 2, 1), 0);
	EXPECT_LE(dSta, at[1]);
	nG = -1;
	EXPECT_EQ(s.fem->GetMaxForcePositionOfSection(5, nG, dSta, 4, 2, 1), -1);
}

// The stud zones of a girder run from the girder's own start (its end past
// the bridge's start line by the slab-end and girder-end distances), as the
// stud layout lays them: the pitch in use changes where a zone ends
// measured from there.  A joint on the end of a zone takes the larger of the
// two pitches, read from either end of the girder alike.  The girder's last
// joint (the end flag) reads its own zone too, not the centre-line girder's
// smallest spacing (125, laid nowhere on this girder).
TEST(FemQuery, StudPitchInUseCountsTheZonesFromTheGirderStart)
{
	QuerySetup s(false);
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(0);
	CPlateSangSeDo* pS = pGir->GetSangse();
	ASSERT_NE(pS, nullptr);
	const double sGir = pGir->GetSSS(OFF_STT_GIRDER);
	ASSERT_GT(sGir - pGir->GetStationStt(), 1.0) << "the fixture's girder must start past the bridge's start line";
	const double dOverhang = pGir->GetSSS(OFF_STT_SHOE) - sGir;
	std::fill(pS->StudBaseLength(), pS->StudBaseLength() + CPlateSangSeDo::kTable, 0.0);
	std::fill(pS->StudBaseSpace(), pS->StudBaseSpace() + CPlateSangSeDo::kTable, 0.0);
	// Past the overhang to the first bearing: 1000 at 100, then 2000 at 200.
	const double a = dOverhang;
	pS->StudBaseLength()[0] = a + 1000.0;
	pS->StudBaseSpace()[0] = 100.0;
	pS->StudBaseLength()[1] = 2000.0;
	pS->StudBaseSpace()[1] = 200.0;
	s.dm->GetBridge()->GetGirder(-1)->GetSangse()->SetStudMinSpace(125.0);
	struct Case
	{
		double dDis;  // from the girder start
		int bEnd;
		double dPitch;
	};
	const Case cases[] = {{0.0, 0, 100.0},        {a + 999.5, 0, 100.0},  {a + 1000.0, 0, 200.0},
	                      {a + 1000.5, 0, 200.0}, {a + 2999.5, 0, 200.0}, {a + 3000.5, 0, 0.0},
	                      {a + 1500.0, 1, 200.0}, {a + 500.0, 1, 100.0}};
	for (const Case& c : cases)
		EXPECT_EQ(s.fem->GetUseBasePitchByStation(0, sGir + c.dDis, c.bEnd), c.dPitch) << c.dDis << " " << c.bEnd;
}

// The default layout lays the overhang ahead of the first bearing as one
// space of its own length.  The joint at the bearing takes the pitch of the
// span's first zone, as the joint at the last bearing does: the overhang's
// length is no stud pitch, and read as one it judged the first support of
// a symmetric girder against 500 where its last support had 125.
TEST(FemQuery, StudPitchAtAnEndBearingIsTheSpanZoneNotTheOverhang)
{
	QuerySetup s(false);
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(0);
	CPlateSangSeDo* pS = pGir->GetSangse();
	ASSERT_NE(pS, nullptr);
	const double sGir = pGir->GetSSS(OFF_STT_GIRDER);
	const double dStt = pGir->GetSSS(OFF_STT_SHOE) - sGir, dEnd = pGir->GetSSS(OFF_END_SHOE) - sGir,
	             dGirEnd = pGir->GetSSS(OFF_END_GIRDER) - sGir;
	ASSERT_GT(dStt, 1.0) << "the fixture's girder must overhang its first bearing";
	ASSERT_GT(dGirEnd - dEnd, 1.0) << "the fixture's girder must overhang its last bearing";
	std::fill(pS->StudBaseLength(), pS->StudBaseLength() + CPlateSangSeDo::kTable, 0.0);
	std::fill(pS->StudBaseSpace(), pS->StudBaseSpace() + CPlateSangSeDo::kTable, 0.0);
	const double dInner = dEnd - dStt - 2000.0;
	const double lengths[] = {dStt, 1000.0, dInner, 1000.0, dGirEnd - dEnd};
	const double spaces[] = {dStt, 125.0, 500.0, 125.0, dGirEnd - dEnd};
	for (int i = 0; i < 5; ++i)
	{
		pS->StudBaseLength()[i] = lengths[i];
		pS->StudBaseSpace()[i] = spaces[i];
	}
	EXPECT_EQ(s.fem->GetUseBasePitchByStation(0, sGir + dStt, 0), 125.0);
	EXPECT_EQ(s.fem->GetUseBasePitchByStation(0, sGir + dEnd, 0), 125.0);
	// Within the overhang itself its own space stands.
	EXPECT_EQ(s.fem->GetUseBasePitchByStation(0, sGir + dStt / 2.0, 0), dStt);
	// One zone further in, the boundary takes the sparser zone from both ends.
	EXPECT_EQ(s.fem->GetUseBasePitchByStation(0, sGir + dStt + 1000.0, 0), 500.0);
	EXPECT_EQ(s.fem->GetUseBasePitchByStation(0, sGir + dEnd - 1000.0, 0), 500.0);
}

// The influence-line element of a station ahead of the girder's first
// joint (the girder's overhang past its end support) is the first element
// at its start, not the last one extrapolated back over the whole girder.
TEST(FemQuery, InfluenceElementAheadOfTheFirstJoint)
{
	QuerySetup s(false);
	long nFirst = 0, nLast = 0;
	s.fem->GetJointRangeByGirder(0, nFirst, nLast);
	const double s0 = s.Model()->GetJoint((WORD)nFirst)->GetStation();
	double r = -1.0;
	EXPECT_EQ(s.fem->GetElemNoAndRatioAtInfK(0, s0 - 100.0, r), 0);
	EXPECT_EQ(r, 0.0);
	EXPECT_EQ(s.fem->GetElemNoAndRatioAtInfK(0, s0, r), 0);
	EXPECT_EQ(r, 0.0);
}

// The stud rows of the layout runs on either side of a station, counted
// from the girder start: a run the station lies in counts its whole
// spacings up to it; the outer side is towards the girder start in the
// first span and towards the girder end beyond it.
TEST(FemQuery, StudRowsOnEitherSideOfAStation)
{
	QuerySetup s(false);
	CPlateGirderApp* pGir = s.dm->GetBridge()->GetGirder(1);
	CPlateSangSeDo* pS = pGir->GetSangse();
	ASSERT_NE(pS, nullptr);
	ASSERT_GE(s.dm->GetBridge()->m_nQtyJigan, 2);
	std::fill(pS->StudSpaceCount(), pS->StudSpaceCount() + CPlateSangSeDo::kTable, 0L);
	std::fill(pS->StudSpace(), pS->StudSpace() + CPlateSangSeDo::kTable, 0.0);
	// 10 x 100, 20 x 200 and 5 x 300 in the first span, then one spacing
	// reaching into the second.
	pS->StudSpaceCount()[0] = 10;
	pS->StudSpace()[0] = 100.0;
	pS->StudSpaceCount()[1] = 20;
	pS->StudSpace()[1] = 200.0;
	const double sGir = pGir->GetSSS(OFF_STT_GIRDER), sP1 = pGir->GetStationOnJijum(1);
	pS->StudSpaceCount()[2] = 5;
	pS->StudSpace()[2] = 300.0;
	pS->StudSpaceCount()[3] = 1;
	pS->StudSpace()[3] = sP1 + 10000.0 - sGir - 5000.0 - 1500.0;
	const long nTotal = 36;
	struct Case
	{
		double dDis;  // from the girder start
		int bOuter;
		long nRows;
	};
	const Case cases[] = {{0.0, 1, 0},     {0.0, 0, nTotal},     {550.0, 1, 5},  {550.0, 0, nTotal - 5},
	                      {1000.0, 1, 10}, {1450.0, 1, 12},      {1450.0, 0, nTotal - 12}};
	for (const Case& c : cases)
		EXPECT_EQ(s.fem->GetUseStudSuByStation(1, sGir + c.dDis, c.bOuter), c.nRows) << c.dDis << " " << c.bOuter;
	// In the second span the outer side is the girder end's.
	const double dSecond = sP1 + 10000.0 - sGir + 100.0;
	EXPECT_EQ(s.fem->GetUseStudSuByStation(1, sGir + dSecond, 1), 0);
	EXPECT_EQ(s.fem->GetUseStudSuByStation(1, sGir + dSecond, 0), nTotal);
	EXPECT_EQ(s.fem->GetUseStudSuByStation(1, sGir + 5300.0, 1), 31);
	// A girder past the last has none.
	EXPECT_EQ(s.fem->GetUseStudSuByStation(9, sGir, 1), 0);
}

// A station past the girder's last joint (its overhang past the end
// support) reads the end of the girder's last element, where the support
// is, not the start of that element one panel back into the span.
TEST(FemQuery, AStationPastTheLastJointReadsTheLastElementsEnd)
{
	QuerySetup s(false);
	long nFirst = 0, nLast = 0, eFirst = 0, eLast = 0;
	s.fem->GetJointRangeByGirder(0, nFirst, nLast);
	s.fem->GetElemRangeByGirder(0, eFirst, eLast);
	const double sLast = s.Model()->GetJoint((WORD)nLast)->GetStation();
	double r = -1.0;
	EXPECT_EQ(s.fem->GetElemNoAndRatio(0, sLast, r), eLast);
	EXPECT_EQ(r, 1.0);
	r = -1.0;
	EXPECT_EQ(s.fem->GetElemNoAndRatio(0, sLast + 100.0, r), eLast);
	EXPECT_EQ(r, 1.0);
}
