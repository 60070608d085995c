// The transverse analyses: cross frames, girder lines, load placement,
// load cases and the three runs.

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/FrameLoadPlace.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/HLLLane.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>
#include <Steelrol/BMCreator.h>
#include <mfc/AfxMessage.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/Slop.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace velmo_test;

namespace
{
struct HLLSetup
{
	std::unique_ptr<CDataManage> dm = std::make_unique<CDataManage>();
	std::unique_ptr<CVelmoCalcStd> calc;
	explicit HLLSetup(int nKind)
	{
		if (nKind == 0)
			BuildBridge(*dm);
		else if (nKind == 1)
			MakeSampleGirderBridge(*dm, 90.0);
		if (nKind <= 1)
			GivePlates(*dm);
		calc = std::make_unique<CVelmoCalcStd>(dm.get());
	}
	CCalcData* Calc() const { return dm->GetCalcData(); }
	CDararIzidurApp* Bridge() const { return dm->GetBridge(); }
};

// The two-girder bridge: slab widths 1,000 left and right, spacing 2,600.
void MakeTwoGirderBridge(CDataManage& dm, const std::vector<double>& crossSta = {kFixtureSupportSta[0], 60000.0,
                                                                                kFixtureSupportSta[kFixtureSpans]})
{
	MakeVariantBridge(dm, 2, 1, crossSta);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dWidthSlabLeft = 1000.0;
	pBridge->m_dWidthSlabRight = 1000.0;
	pBridge->GetGirder(0)->m_dGirderCenter = -1300.0;
	pBridge->GetGirder(1)->m_dGirderCenter = 1300.0;
	pBridge->MakeSlab();
}

CPlateBasicIndex* MidBx(CDararIzidurApp* pBridge)
{
	CPlateBxFinder finder(pBridge->GetGirder(-1));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
		if (!p->IsJijum())
			return p;
	return nullptr;
}

// The total vertical load of a case (kN per metre, upward positive).
double AppliedZ(CFEMManage* pFEM, long c, CFemHLLCalc& hll)
{
	double sum = 0.0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(c);
		if (!p)
			continue;
		const double L = hll.GetElemLength(pFEM, e);
		for (int i = 0; i < p->GetPointForceSize(); ++i)
			sum += p->GetPointForce(i)->m_vForce.z;
		for (int i = 0; i < p->GetTrapForceSize(); ++i)
		{
			const CLoadForceTrap* t = p->GetTrapForce(i);
			const double k = t->m_nRelative ? L : 1.0;
			sum += (t->m_vForceStt.z + t->m_vForceEnd.z) / 2.0 * (t->m_dDistEnd - t->m_dDistStt) * k;
		}
	}
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (CLoadForceJoint* p = pFEM->GetJoint((WORD)j)->GetLoadForce(c))
			sum += p->m_vForce.z;
	return sum;
}

double ReactionZ(CFEMManage* pFEM, long nSet)
{
	double sum = 0.0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (CResultForce* r = pFEM->GetJoint((WORD)j)->GetResultForce(nSet))
			sum += r->m_vForce.z;
	return sum;
}

struct HLLRecordingSink : IStatusSink
{
	std::vector<CString> texts;
	std::vector<int> positions;
	int nShown = 0, nHidden = 0;
	bool bVisible = false;
	void SetPaneText(int nPane, const CString& sz) override
	{
		if (nPane == 0)
			texts.push_back(sz);
	}
	void ShowProgress(BOOL b) override
	{
		(b ? nShown : nHidden)++;
		bVisible = b;
	}
	void SetProgressRange(int, int) override {}
	void SetProgressPos(int n) override { positions.push_back(n); }
};

struct HLLStatusHook
{
	CBMCreator bm;
	CTStandard status;
	HLLRecordingSink sink;
	explicit HLLStatusHook(CDataManage* dm) : bm(dm)
	{
		status.SetStatusSink(&sink);
		bm.m_pTStandard = &status;
		dm->SetBMStandard(&bm);
	}
};
}  // namespace

TEST(FemHLL, RunsSolveOnTheFixture)
{
	for (int nKind : {0, 1})
	{
		HLLSetup s(nKind);
		HLLStatusHook hook(s.dm.get());
		s.Calc()->m_PartTable[0].m_nSoundWall = 1;
		s.Calc()->m_PartTable[0].m_dSoundWall[0] = 5000.0;
		s.Calc()->m_PartTable[0].m_dSoundWall[1] = 3000.0;
		s.Calc()->m_PartTable[0].m_dSoundWall[2] = 250.0;
		s.Calc()->m_nTank = 1;
		s.Calc()->m_nTankTrailer = 1;
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		AfxClearRecordedMessages();
		hll.RunCrossAnalysis();
		hll.RunWindAnalysis();
		hll.RunInfluenceAnalysis();
		for (const auto& m : AfxGetRecordedMessages())
			ADD_FAILURE() << m.text.GetString();
		EXPECT_TRUE(s.Calc()->IsDoneHLL());
		EXPECT_TRUE(s.Calc()->IsDoneWind());
		EXPECT_TRUE(s.Calc()->IsDoneInfluence());
		ASSERT_GE(s.calc->GetSizeHLLFemData(), 1);
		EXPECT_EQ(s.calc->GetSizeHLLResult(), s.calc->GetSizeHLLFemData());
		EXPECT_EQ(s.calc->GetSizeWindResult(), s.calc->GetSizeWindFemData());
		EXPECT_EQ(s.calc->GetSizeInfluenceResult(), s.calc->GetSizeInfluenceFemData());
		for (long i = 0; i < s.calc->GetSizeHLLFemData(); ++i)
		{
			CFEMManage* pFEM = s.calc->GetHLLFemData(i);
			for (long c = 0; c < pFEM->GetLoadCaseSizeOutOfResult(); ++c)
			{
				const double dLoad = AppliedZ(pFEM, c, hll);
				const double dReact = ReactionZ(pFEM, c);
				EXPECT_NEAR(dReact, -dLoad, 1e-9 * std::max(1.0, std::fabs(dLoad)))
				    << pFEM->GetLoadCaseName(c).GetString();
			}
		}
	}
}

TEST(FemHLL, CrossFramesOfTheTwoGirderBridge)
{
	HLLSetup s(2);
	MakeTwoGirderBridge(*s.dm);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = MidBx(s.Bridge());
	ASSERT_NE(pBx, nullptr);
	CFEMManage fem;
	hll.MakeJointOnBx(&fem, pBx, 0);
	hll.MakeElement(&fem, 0);
	const double x[] = {0.0, 1.0, 3.6, 4.6};
	const long attr[] = {1, 8, 8, 32};
	ASSERT_EQ(fem.GetJointSize(), 4);
	for (int j = 0; j < 4; ++j)
	{
		EXPECT_NEAR(fem.GetJoint((WORD)j)->m_vPoint.x, x[j], 1e-12);
		EXPECT_EQ(fem.GetJoint((WORD)j)->m_nKind, attr[j]);
	}
	ASSERT_EQ(fem.GetElementSize(), 3);
	for (int e = 0; e < 3; ++e)
		EXPECT_EQ(fem.GetElement((WORD)e)->m_szFrameSectionName, "MSLAB");

	CFEMManage wind;
	hll.MakeJointOnBx(&wind, pBx, 1);
	hll.MakeElement(&wind, 1);
	ASSERT_EQ(wind.GetJointSize(), 6);
	EXPECT_NEAR(wind.GetJoint(4)->m_vPoint.x, 1.0, 1e-12);
	EXPECT_NEAR(wind.GetJoint(5)->m_vPoint.x, 3.6, 1e-12);
	EXPECT_LT(wind.GetJoint(4)->m_vPoint.z, 0.0);
	EXPECT_EQ(wind.GetJoint(1)->m_nKind, 4);
	ASSERT_EQ(wind.GetElementSize(), 5);
	EXPECT_EQ(wind.GetElement(3)->m_szFrameSectionName, "MGIRDER");
	EXPECT_EQ(wind.GetElement(3)->m_nJStt, 1);
	EXPECT_EQ(wind.GetElement(3)->m_nJEnd, 4);
	EXPECT_EQ(wind.GetElement(4)->m_szFrameSectionName, "MGIRDER");
	EXPECT_EQ(wind.GetElement(4)->m_nJEnd, 5);
	// The lower joints stand on the bearings in the wind model.
	EXPECT_EQ(wind.GetJoint(4)->m_nRestraint[2], 1);
	EXPECT_EQ(wind.GetJoint(1)->m_nRestraint[2], 0);
}

TEST(FemHLL, BearingDirectionsHoldTheFrameAcross)
{
	// Direction of girder 0 and 1, expected Ux of their joints.
	const struct
	{
		int d0, d1, ux0, ux1;
	} rows[] = {
	    {2, 3, 0, 1},  // transversely movable slides, longitudinally movable holds
	    {0, 1, 1, 0},
	    {4, 2, 1, 0},  // fixed at 45 degrees holds like fixed
	    {1, 2, 1, 0},  // nothing holds: the first supported joint does
	};
	for (const auto& r : rows)
	{
		HLLSetup s(2);
		MakeTwoGirderBridge(*s.dm);
		for (long j = 0; j <= 1; ++j)
		{
			s.Bridge()->GetGirder(0)->GetShoe(j)->SetDir((BYTE)r.d0);
			s.Bridge()->GetGirder(1)->GetShoe(j)->SetDir((BYTE)r.d1);
		}
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		CFEMManage fem;
		hll.MakeJointOnBx(&fem, MidBx(s.Bridge()), 0);
		EXPECT_EQ(fem.GetJoint(1)->m_nRestraint[0], r.ux0) << r.d0 << r.d1;
		EXPECT_EQ(fem.GetJoint(2)->m_nRestraint[0], r.ux1) << r.d0 << r.d1;
		for (int j = 1; j <= 2; ++j)
		{
			const unsigned short* f = fem.GetJoint((WORD)j)->m_nRestraint;
			EXPECT_EQ(f[1] + f[2] + f[3] + f[4] + f[5], 4);  // Uy Uz Rx Rz, Ry free
			EXPECT_EQ(f[4], 0);
		}
		EXPECT_FALSE(fem.GetJoint(0)->IsRestraintJoint());
	}
}

namespace
{
// A bare cross frame with joints at the given x and elements between them.
void MakeLine(CFEMManage& fem, const std::vector<double>& x, int nCases = 1)
{
	for (size_t j = 0; j < x.size(); ++j)
		fem.AddJoint((unsigned short)j, x[j], 0.0, 0.0);
	for (size_t e = 0; e + 1 < x.size(); ++e)
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4);
	fem.MakeElementLoadForce(nCases);
}
}  // namespace

TEST(FemHLL, TrapezoidalLoadIsCutAtTheElementEnds)
{
	HLLSetup s(0);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CFEMManage fem;
	MakeLine(fem, {0.0, 1.0, 2.0, 4.0});
	hll.AddTrapForceAtLeft(&fem, 0.5, 3.5, -10.0, -40.0, 0, "T");
	const double want[3][4] = {{0.5, 1.0, -10.0, -15.0}, {0.0, 1.0, -15.0, -25.0}, {0.0, 1.5, -25.0, -40.0}};
	for (int e = 0; e < 3; ++e)
	{
		CLoadForce* p = fem.GetElement((WORD)e)->GetLoadForce(0);
		ASSERT_EQ(p->GetTrapForceSize(), 1) << e;
		const CLoadForceTrap* t = p->GetTrapForce(0);
		EXPECT_NEAR(t->m_dDistStt, want[e][0], 1e-12);
		EXPECT_NEAR(t->m_dDistEnd, want[e][1], 1e-12);
		EXPECT_NEAR(t->m_vForceStt.z, want[e][2], 1e-12);
		EXPECT_NEAR(t->m_vForceEnd.z, want[e][3], 1e-12);
		EXPECT_EQ(t->m_nRelative, 0);
	}
	// A point on an inner joint goes to the element starting there; at the
	// last joint it finds none.
	EXPECT_TRUE(hll.AddUnitPointForceAtLeft(&fem, 1.0, 0, ""));
	ASSERT_EQ(fem.GetElement(1)->GetLoadForce(0)->GetPointForceSize(), 1);
	EXPECT_EQ(fem.GetElement(1)->GetLoadForce(0)->GetPointForce(0)->m_dDist, 0.0);
	EXPECT_FALSE(hll.AddUnitPointForceAtLeft(&fem, 4.0, 0, ""));
	// A load past the last joint is cut there; one starting outside is dropped.
	CFEMManage cut;
	MakeLine(cut, {0.0, 1.0});
	hll.AddTrapForceAtLeft(&cut, 0.5, 3.0, -1.0, -1.0, 0, "");
	EXPECT_NEAR(cut.GetElement(0)->GetLoadForce(0)->GetTrapForce(0)->m_dDistEnd, 1.0, 1e-12);
	hll.AddTrapForceAtLeft(&cut, -1.0, 0.5, -1.0, -1.0, 0, "");
	EXPECT_EQ(cut.GetElement(0)->GetLoadForce(0)->GetTrapForceSize(), 1);
}

TEST(FemHLL, WindLoadAndHalves)
{
	const struct
	{
		double B, D, H, w;
	} rows[] = {// kN/m: [4.0 - 0.2 B/D] H below B/D = 8, 2.4 H from 8 on, at least 6.0.
	            {20, 2.5, 2.5, 6.0},  {10, 2.5, 2.5, 8.0}, {10, 2.5, 1.0, 6.0}, {0, 2.5, 2.5, 6.0},
	            {6, 3.0, 3.0, 10.8},  {30, 3.0, 3.0, 7.2}, {24, 3.0, 3.0, 7.2}, {12, 4.0, 4.0, 13.6},
	            {12, 4.0, 1.5, 6.0}};
	for (const auto& r : rows)
		EXPECT_NEAR(CFemHLLCalc::GetWindLoad(r.B, r.D, r.H), r.w, 1e-12) << r.B << " " << r.D << " " << r.H;

	HLLSetup s(2);
	MakeTwoGirderBridge(*s.dm);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = MidBx(s.Bridge());
	const double dHalf = s.Bridge()->GetWidthSlabDom(pBx) / 1000.0 / 2.0;
	EXPECT_TRUE(hll.IsLeft(pBx, dHalf));
	EXPECT_FALSE(hll.IsLeft(pBx, dHalf + 1e-9));
}

TEST(FemHLL, LanesOfARoadwayStretch)
{
	HLLSetup s(0);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	hll_input::LiveLoadPlace(s.Calc()) = 1;
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	// Width, lanes expected, wheel lines of each lane (from the start).
	const struct
	{
		double dWidth;
		std::vector<double> wheels;
	} rows[] = {
	    {9.2, {0.6, 2.4, 3.667, 5.467, 6.734, 8.534}},
	    {12.0, {0.6, 2.4, 4.2, 6.0, 7.8, 9.6}},  // lane width capped at 3.6
	};
	for (const auto& r : rows)
	{
		CFEMManage fem;
		MakeLine(fem, {0.0, 20.0});
		CHLLLaneUnit unit;
		const double dStt = 1.0;
		ASSERT_TRUE(hll.SetDBDLLoad(&fem, MidBx(s.Bridge()), 0, dStt, dStt + r.dWidth, 0, &unit, 3,
		                            CFemHLLCalc::LIVE_DB));
		ASSERT_EQ(unit.m_Elements.size(), 3u);
		for (size_t k = 0; k < 3; ++k)
		{
			EXPECT_NEAR(unit.m_Elements[k].m_dLeftPos, dStt + r.wheels[2 * k], 1e-9) << r.dWidth << " lane " << k;
			EXPECT_NEAR(unit.m_Elements[k].m_dRightPos, dStt + r.wheels[2 * k + 1], 1e-9);
		}
		EXPECT_EQ(fem.GetElement(0)->GetLoadForce(0)->GetPointForceSize(), 6);
		// Four lanes do not fit.
		CHLLLaneUnit four;
		EXPECT_FALSE(hll.SetDBDLLoad(&fem, MidBx(s.Bridge()), 0, dStt, dStt + r.dWidth, 0, &four, 4,
		                             CFemHLLCalc::LIVE_DB));
	}
}

// A roadway exactly as wide as its lanes takes them all: 6.0 m carries two
// lanes of 3.0 m (the design code's lane count), with the DB wheel lines
// 0.6 m inside each lane and the DL strips edge to edge.
TEST(FemHLL, LanesThatJustFitArePlaced)
{
	HLLSetup s(0);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	hll_input::DBWheelSpacing(s.Calc()) = 1.8;
	hll_input::DLLoadWidth(s.Calc()) = 3.0;
	const struct
	{
		int nPlace;
		CFemHLLCalc::LIVETYPE nType;
		long nSide;
		std::vector<double> pos;  // left and right of each lane, from the start
	} rows[] = {
	    {1, CFemHLLCalc::LIVE_DB, 0, {0.6, 2.4, 3.6, 5.4}}, {0, CFemHLLCalc::LIVE_DB, 0, {0.6, 2.4, 3.6, 5.4}},
	    {1, CFemHLLCalc::LIVE_DB, 1, {3.6, 5.4, 0.6, 2.4}}, {1, CFemHLLCalc::LIVE_DL, 0, {0.0, 3.0, 3.0, 6.0}},
	    {0, CFemHLLCalc::LIVE_DL, 1, {3.0, 6.0, 0.0, 3.0}},
	};
	for (const auto& r : rows)
	{
		hll_input::LiveLoadPlace(s.Calc()) = r.nPlace;
		for (double dStt : {0.0, 1.3, 7.7})
		{
			CFEMManage fem;
			MakeLine(fem, {0.0, 20.0});
			CHLLLaneUnit unit;
			ASSERT_TRUE(hll.SetDBDLLoad(&fem, MidBx(s.Bridge()), r.nSide, dStt, dStt + 6.0, 0, &unit, 2, r.nType))
			    << r.nPlace << " " << r.nType << " " << r.nSide << " " << dStt;
			ASSERT_EQ(unit.m_Elements.size(), 2u);
			for (size_t k = 0; k < 2; ++k)
			{
				EXPECT_NEAR(unit.m_Elements[k].m_dLeftPos, dStt + r.pos[2 * k], 1e-9);
				EXPECT_NEAR(unit.m_Elements[k].m_dRightPos, dStt + r.pos[2 * k + 1], 1e-9);
			}
		}
	}
}

TEST(FemHLL, DeadLoadCasesByGirderKind)
{
	for (int nKind : {0, 1})
	{
		HLLSetup s(nKind);
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = MidBx(s.Bridge());
		CFEMManage fem;
		hll.MakeJointOnBx(&fem, pBx, 0);
		hll.MakeElement(&fem, 0);
		long nLC = 0;
		hll.MakeForcePreDeadLoad(&fem, pBx, nLC);
		hll.MakeForcePostDeadLoad(&fem, pBx, nLC);
		const bool bTU = nKind == 0;
		EXPECT_EQ(fem.GetLoadCaseName(0), "BEFORE");
		if (bTU)
		{
			EXPECT_EQ(fem.GetLoadCaseName(1), "BEF_TU");
		}
		// The superimposed cases follow: no walkway here, so PAVE first.
		EXPECT_EQ(fem.GetLoadCaseName(bTU ? 2 : 1), "PAVE");
		EXPECT_EQ(fem.GetLoadCaseIndex("WALK"), -1);
		ASSERT_NE(fem.GetCombo("AFTER"), nullptr);
		EXPECT_EQ(fem.GetCombo("AFTER")->m_Member[0].m_szName, "PAVE");
		// The barriers at their centroids: both records, downward.
		const long c = fem.GetLoadCaseIndex("GUARD");
		ASSERT_GE(c, 0);
		EXPECT_LT(AppliedZ(&fem, c, hll), 0.0);
		if (bTU)
		{
			// The restraint concrete, b 1,600 x h 450 at 25 kN/m³ on each girder.
			EXPECT_NEAR(AppliedZ(&fem, 1, hll), -4 * 1.6 * 0.45 * 25.0, 1e-9);
		}
	}
}

// The added loads across the section come in with their switch on and a
// list to place; a list left behind with the switch off loads nothing.
TEST(FemHLL, AddedLoadsFollowTheirSwitch)
{
	HLLSetup s(1);
	CCalcData* pC = s.Calc();
	const struct
	{
		int nSwitch;
		bool bList;
		double dLoad;  // kN per metre, downward
	} cases[] = {{1, true, 7.5}, {0, true, 0.0}, {1, false, 0.0}, {0, false, 0.0}};
	for (const auto& k : cases)
	{
		pC->m_nAfterMedian[0] = k.nSwitch;
		pC->m_sAddLoadName.RemoveAll();
		pC->m_dAddLoadMag.RemoveAll();
		pC->m_dAddLoadDis.RemoveAll();
		if (k.bList)
		{
			pC->m_sAddLoadName.Add("관로");
			pC->m_dAddLoadMag.Add(2500.0);
			pC->m_dAddLoadDis.Add(2000.0);
			pC->m_sAddLoadName.Add("");
			pC->m_dAddLoadMag.Add(5000.0);
			pC->m_dAddLoadDis.Add(4500.0);
		}
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = MidBx(s.Bridge());
		CFEMManage fem;
		hll.MakeJointOnBx(&fem, pBx, 0);
		hll.MakeElement(&fem, 0);
		long nLC = 0;
		hll.MakeForcePostDeadLoad(&fem, pBx, nLC);
		const long c = fem.GetLoadCaseIndex("EXTRA");
		EXPECT_EQ(c >= 0, k.dLoad > 0.0) << k.nSwitch << " " << k.bList;
		if (c >= 0)
		{
			EXPECT_NEAR(AppliedZ(&fem, c, hll), -k.dLoad, 1e-9);
			EXPECT_EQ(fem.m_szLCComment[c], "기타");
		}
		// Every case made is one of the combination "AFTER".
		ASSERT_NE(fem.GetCombo("AFTER"), nullptr);
		EXPECT_EQ((long)fem.GetCombo("AFTER")->m_Member.size(), nLC);
	}
}

// The first barrier's weight stands at its centroid: the base starts D1
// from the slab edge, and the centroid distance counts from the base, so
// moving the base moves the load as much.
TEST(FemHLL, BarrierWeightStandsAtItsCentroid)
{
	HLLSetup s(1);
	CCentSeparation* pG = s.Bridge()->GetGuardFence(0);
	ASSERT_NE(pG, nullptr);
	auto loadX = [&](double dD1) {
		pG->m_D1 = dD1;
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = MidBx(s.Bridge());
		CFEMManage fem;
		hll.MakeJointOnBx(&fem, pBx, 0);
		hll.MakeElement(&fem, 0);
		long nLC = 0;
		hll.MakeForcePreDeadLoad(&fem, pBx, nLC);
		hll.MakeForcePostDeadLoad(&fem, pBx, nLC);
		const long c = fem.GetLoadCaseIndex("GUARD");
		EXPECT_GE(c, 0);
		for (long e = 0; c >= 0 && e < fem.GetElementSize(); ++e)
			if (CLoadForce* l = fem.GetElement((WORD)e)->GetLoadForce(c))
				if (l->GetPointForceSize() > 0)
				{
					const CLoadForcePoint* p = l->GetPointForce(0);
					const double xi = fem.GetJoint(fem.GetElement((WORD)e)->m_nJStt)->m_vPoint.x;
					const double xj = fem.GetJoint(fem.GetElement((WORD)e)->m_nJEnd)->m_vPoint.x;
					return xi + p->m_dDist * (xj - xi);
				}
		return -1.0;
	};
	const double x0 = loadX(0.0), x30 = loadX(30.0);
	ASSERT_GE(x0, 0.0);
	// The grillage's lines across the deck follow the skew of the supports,
	// so the 30 mm stand a little longer along them; before, they moved
	// nothing.
	EXPECT_GE(x30 - x0, 0.030 - 1e-9);
	EXPECT_LT(x30 - x0, 0.030 * 1.25);
}

// The slab, restraint-concrete and pavement weights take the calculation
// data's unit weights, as the deck design does; the steel tables' only where
// the data sets none.
TEST(FemHLL, DeadLoadsTakeTheCalculationDataUnitWeights)
{
	for (int nKind : {0, 1})
	{
		HLLSetup s(nKind);
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = MidBx(s.Bridge());
		auto loads = [&] {
			CFEMManage fem;
			hll.MakeJointOnBx(&fem, pBx, 0);
			hll.MakeElement(&fem, 0);
			long nLC = 0;
			hll.MakeForcePreDeadLoad(&fem, pBx, nLC);
			hll.MakeForcePostDeadLoad(&fem, pBx, nLC);
			std::vector<double> v;
			for (const char* sz : {"BEFORE", "BEF_TU", "PAVE"})
			{
				const long c = fem.GetLoadCaseIndex(sz);
				v.push_back(c < 0 ? 0.0 : AppliedZ(&fem, c, hll));
			}
			return v;
		};
		s.Calc()->m_dUnitWeight[2] = 0.0;
		s.Calc()->m_dUnitWeight[7] = 0.0;
		const std::vector<double> byTable = loads();
		s.Calc()->m_dUnitWeight[2] = 2.0 * s.dm->GetSteelUWeight()->m_dReinforcedConcrete;
		s.Calc()->m_dUnitWeight[7] = 3.0 * s.dm->GetSteelUWeight()->m_dPave;
		const std::vector<double> byData = loads();
		EXPECT_LT(byTable[0], 0.0);
		EXPECT_LT(byTable[2], 0.0);
		EXPECT_EQ(byTable[1] < 0.0, nKind == 0);
		for (size_t i = 0; i < 3; ++i)
			EXPECT_NEAR(byData[i], (i == 2 ? 3.0 : 2.0) * byTable[i], 1e-9 * std::fabs(byTable[i])) << nKind << " " << i;
	}
}

TEST(FemHLL, WallWindCases)
{
	const struct
	{
		int bL, bR;
		std::vector<const char*> names;
	} rows[] = {{1, 1, {"LLWIND", "RRWIND"}}, {1, 0, {"LLWIND", "LRWIND"}}, {0, 1, {"RRWIND", "RLWIND"}}, {0, 0, {}}};
	for (const auto& r : rows)
	{
		HLLSetup s(1);
		for (int k = 0; k < 2; ++k)
		{
			s.Calc()->m_PartTable[k].m_nSoundWall = k == 0 ? r.bL : r.bR;
			s.Calc()->m_PartTable[k].m_dSoundWall[1] = 2500.0;
		}
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = s.Bridge()->GetGirder(-1)->GetBxOnJijum(0);
		CFEMManage fem;
		hll.MakeJointOnBx(&fem, pBx, 1);
		hll.MakeElement(&fem, 1);
		hll.MakeForceWindLoad(&fem, 0);
		ASSERT_EQ(fem.GetLoadCaseSize(), (long)r.names.size());
		for (size_t i = 0; i < r.names.size(); ++i)
			EXPECT_EQ(fem.GetLoadCaseName((long)i), r.names[i]);
		if (r.bL && r.bR)
		{
			// Both walls: each wall's force and moment at its slab edge, the
			// moment in the same sense as with one wall.
			const long m = hll.GetLoadApplyMemberCount(&fem);
			CLoadForceJoint* pL = fem.GetJoint(0)->GetLoadForce(0);
			CLoadForceJoint* pR = fem.GetJoint((WORD)m)->GetLoadForce(1);
			EXPECT_DOUBLE_EQ(pL->m_vForce.x, hll_input::WindResult(s.Calc(), hll_input::WIND_F_LL, 0));
			EXPECT_DOUBLE_EQ(pL->m_vMoment.y, hll_input::WindResult(s.Calc(), hll_input::WIND_M_LL, 0));
			EXPECT_DOUBLE_EQ(pR->m_vMoment.y, hll_input::WindResult(s.Calc(), hll_input::WIND_M_RR, 0));
			EXPECT_GT(pL->m_vForce.x, 0.0);
			EXPECT_LT(pR->m_vForce.x, 0.0);
			EXPECT_EQ(fem.GetJoint((WORD)m)->m_nKind, 32);
		}
	}
}

TEST(FemHLL, RunsHappenOnceAndComboLookup)
{
	HLLSetup s(1);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	hll.RunCrossAnalysis();
	ASSERT_TRUE(s.Calc()->IsDoneHLL());
	CFEMManage* pFEM = s.calc->GetHLLFemData(0);
	ASSERT_NE(pFEM, nullptr);
	const long nCases = pFEM->GetLoadCaseSize();
	const double dR = ReactionZ(pFEM, 0);
	// A second run without clearing the flag changes nothing.
	s.Calc()->m_PartTable[0].m_nSoundWall = 1;
	hll.RunCrossAnalysis();
	EXPECT_EQ(s.calc->GetHLLFemData(0), pFEM);
	EXPECT_EQ(pFEM->GetLoadCaseSize(), nCases);
	EXPECT_EQ(ReactionZ(pFEM, 0), dR);

	for (const char* sz : {"AFTER MAX", "AFTER MIN", "AFTER"})
	{
		CCombo* p = hll.GetComboByLCName(pFEM, sz);
		ASSERT_NE(p, nullptr) << sz;
		EXPECT_EQ(p->m_szName, "AFTER");
	}
	EXPECT_EQ(hll.GetComboByName(pFEM, "AFTER MAX"), nullptr);
	EXPECT_GE(pFEM->GetLoadCaseIndex("AFTER MAX"), 0);
	EXPECT_GE(pFEM->GetLoadCaseIndex("DBL-1"), 0);
	EXPECT_GE(pFEM->GetLoadCaseIndex("DLR-1"), 0);
	// A negative section method is stored back as 0 with one section.
	s.Calc()->SetDoneHLL(0);
	hll_input::SectionMethod(s.Calc()) = -1;
	hll.RunCrossAnalysis();
	EXPECT_EQ(hll_input::SectionMethod(s.Calc()), 0);
	EXPECT_EQ(s.calc->GetSizeHLLFemData(), 1);
	EXPECT_EQ(hll_input::SectionCount(s.Calc()), 1);
	EXPECT_NE(hll_input::SectionStations(s.Calc())[0], 0.0);
}

TEST(FemHLL, WindProgressOverFourSupports)
{
	HLLSetup s(1);
	HLLStatusHook hook(s.dm.get());
	s.Calc()->m_PartTable[0].m_nSoundWall = 1;
	s.Calc()->m_PartTable[0].m_dSoundWall[1] = 2500.0;
	{
		// Without varying sections: one model, at support 0.
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		hll.RunWindAnalysis();
		EXPECT_EQ(s.calc->GetSizeWindFemData(), 1);
		EXPECT_EQ(hook.sink.positions, (std::vector<int>{10, 0, 100}));
		EXPECT_FALSE(hook.sink.bVisible);
	}
	// Span 2 haunched in the middle: one model per support.
	s.Bridge()->SetVariableDepth(TRUE);
	s.Bridge()->m_nJiganLong[1][0] = 1;
	s.Bridge()->m_dJiganValue[1][0] = 1500.0;
	ASSERT_TRUE(s.Bridge()->IsByunDanInBridge());
	s.Calc()->SetDoneWind(0);
	hook.sink.positions.clear();
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	hll.RunWindAnalysis();
	EXPECT_EQ(s.calc->GetSizeWindFemData(), 4);
	EXPECT_EQ(s.calc->GetSizeWindResult(), 4);
	EXPECT_EQ(hook.sink.positions, (std::vector<int>{10, 0, 20, 40, 60, 100}));
}

TEST(FemHLL, FailedSolveIsReportedAndNotMarkedDone)
{
	HLLSetup s(1);
	HLLStatusHook hook(s.dm.get());
	// No concrete modulus: the deck elements have no stiffness.
	s.Calc()->m_dEc = 0.0;
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	std::vector<CString> shown;
	AfxMessageBoxHandler old = AfxSetMessageBoxHandler([&](const CString& sz, const CString&, UINT) {
		shown.push_back(sz);
		return IDOK;
	});
	hll.RunCrossAnalysis();
	AfxSetMessageBoxHandler(old);
	ASSERT_EQ(shown.size(), 1u);
	EXPECT_EQ(shown[0].Find("계산 수행 중 오류가 있습니다 !"), 0);
	EXPECT_GT(shown[0].GetLength(), (int)strlen("계산 수행 중 오류가 있습니다 !"));
	EXPECT_FALSE(s.Calc()->IsDoneHLL());
	EXPECT_FALSE(hook.sink.bVisible);
	ASSERT_FALSE(hook.sink.texts.empty());
	EXPECT_EQ(hook.sink.texts.back(), "");
	// The failed model stays without any result set.
	CFEMManage* pFEM = s.calc->GetHLLFemData(0);
	ASSERT_NE(pFEM, nullptr);
	EXPECT_GT(pFEM->GetJointSize(), 0);
	EXPECT_EQ(pFEM->GetTotalResultSize(2), 0);
}

TEST(FemHLL, BuildersOnABridgeWithoutGirders)
{
	CDataManage dm;
	CVelmoCalcStd calc(&dm);
	CFemHLLCalc hll(&dm, &calc);
	hll.RunCrossAnalysis();
	hll.RunWindAnalysis();
	hll.RunInfluenceAnalysis();
	EXPECT_EQ(calc.GetSizeHLLFemData(), 0);
	EXPECT_EQ(calc.GetSizeWindFemData(), 0);
	EXPECT_EQ(calc.GetSizeInfluenceFemData(), 0);
	EXPECT_FALSE(dm.GetCalcData()->IsDoneHLL());
}

namespace
{
// The fixture's road bent by one arc of 150 m between the girder ends.
void BendTheRoad(CDataManage& dm)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, 8000.0));
	pLine->SetRadiusIp(0, 150000.0);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << sMsg.GetString();
}

// The x (m from the left slab edge) of every point load of case c, in order.
std::vector<double> PointLoadsX(CFEMManage& fem, long c)
{
	std::vector<double> arr;
	for (long e = 0; c >= 0 && e < fem.GetElementSize(); ++e)
	{
		CElement* pE = fem.GetElement((WORD)e);
		if (CLoadForce* l = pE->GetLoadForce(c))
			for (int i = 0; i < l->GetPointForceSize(); ++i)
			{
				const double xi = fem.GetJoint(pE->m_nJStt)->m_vPoint.x;
				const double xj = fem.GetJoint(pE->m_nJEnd)->m_vPoint.x;
				const CLoadForcePoint* p = l->GetPointForce(i);
				arr.push_back(p->m_nRelative ? xi + p->m_dDist * (xj - xi) : xi + p->m_dDist);
			}
	}
	std::sort(arr.begin(), arr.end());
	return arr;
}
}  // namespace

// The alignment's shape has its own place: looking at it never writes the
// placement method; a chosen placement is what the lanes are laid by on any
// road, and an unchosen one follows the shape: every 3 m on a road curved
// somewhere over the bridge, by the design lane width on a straight one.
TEST(FemHLL, PlacementAndAlignmentShapeKeepTheirOwnPlaces)
{
	const struct
	{
		bool bCurved;
		int nChosen, nShape, nUsed;
	} rows[] = {{false, -1, 1, 1}, {true, -1, 0, 0}, {true, 1, 0, 1}, {true, 2, 0, 2}, {false, 0, 1, 0}};
	for (const auto& r : rows)
	{
		HLLSetup s(1);
		if (r.bCurved)
			BendTheRoad(*s.dm);
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		hll_input::LiveLoadPlace(s.Calc()) = r.nChosen;
		EXPECT_EQ(hll_input::HLLLineType(s.Calc()), -1);
		hll.CalcHLiveLoadType();
		EXPECT_EQ(hll_input::HLLLineType(s.Calc()), r.nShape) << r.bCurved << " " << r.nChosen;
		EXPECT_EQ(hll_input::LiveLoadPlace(s.Calc()), r.nChosen) << r.bCurved << " " << r.nChosen;
		EXPECT_EQ(hll_input::LiveLoadPlacement(s.Calc()), r.nUsed) << r.bCurved << " " << r.nChosen;
		// A shape once found is kept until the analysis looks again.
		hll_input::HLLLineType(s.Calc()) = 1 - r.nShape;
		hll.CalcHLiveLoadType();
		EXPECT_EQ(hll_input::HLLLineType(s.Calc()), 1 - r.nShape);
	}
}

// The run looks at the alignment as it is: an unchosen placement on a road
// bent since the shape was last found lays its lanes every 3 m, and the
// placement stays unchosen.
TEST(FemHLL, TheRunLaysAnUnchosenPlacementByTheAlignmentAsItIs)
{
	HLLSetup s(1);
	BendTheRoad(*s.dm);
	hll_input::LiveLoadPlace(s.Calc()) = -1;
	hll_input::HLLLineType(s.Calc()) = 1;  // found straight before the road was bent
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	hll.RunCrossAnalysis();
	EXPECT_EQ(hll_input::HLLLineType(s.Calc()), 0);
	EXPECT_EQ(hll_input::LiveLoadPlace(s.Calc()), -1);
	CFEMManage fem;
	MakeLine(fem, {0.0, 20.0});
	CHLLLaneUnit unit;
	ASSERT_TRUE(hll.SetDBDLLoad(&fem, MidBx(s.Bridge()), 0, 1.0, 10.2, 0, &unit, 3, CFemHLLCalc::LIVE_DB));
	ASSERT_EQ(unit.m_Elements.size(), 3u);
	const double wheels[] = {1.6, 3.4, 4.6, 6.4, 7.6, 9.4};  // 3.0 m lanes, not 3.067
	for (size_t k = 0; k < 3; ++k)
	{
		EXPECT_NEAR(unit.m_Elements[k].m_dLeftPos, wheels[2 * k], 1e-9) << k;
		EXPECT_NEAR(unit.m_Elements[k].m_dRightPos, wheels[2 * k + 1], 1e-9) << k;
	}
}

// Where a special vehicle stands across a roadway stretch (start 1.0 m):
// its nearer load line the curb distance from either curb; once where the
// two standings meet; in the middle where the stretch cannot keep the
// distance from both curbs; nowhere on a stretch no wider than the vehicle.
TEST(FemHLL, SpecialVehiclesStandTheirDistanceFromTheCurb)
{
	const struct
	{
		double dWidth, S, d;
		std::vector<double> left;  // left load lines, from the stretch start
	} rows[] = {
	    {8.4, 2.6, 0.6, {0.6, 5.2}},   {8.4, 2.225, 0.9, {0.9, 5.275}}, {3.8, 2.6, 0.6, {0.6}},
	    {3.4, 2.6, 0.6, {0.4}},        {2.6, 2.6, 0.6, {}},             {8.4, 2.6, -1.0, {0.0, 5.8}},
	};
	for (const auto& r : rows)
	{
		const std::vector<double> arr = frame_load_place::CurbVehicleLines(1.0, 1.0 + r.dWidth, r.S, r.d);
		ASSERT_EQ(arr.size(), r.left.size()) << r.dWidth << " " << r.S << " " << r.d;
		for (size_t k = 0; k < arr.size(); ++k)
			EXPECT_NEAR(arr[k], 1.0 + r.left[k], 1e-9) << r.dWidth << " " << r.S << " " << r.d;
	}

	// In the lateral-distribution model: a roadway of the track's width
	// and one of 8.4 m beside it; the tank 0.9 m and the trailer 0.6 m from
	// the curb, as the settings step keeps them.
	HLLSetup s(1);
	CCalcData* pC = s.Calc();
	pC->m_nTank = 1;
	pC->m_nTankTrailer = 1;
	pC->m_dTank[1] = 0.9;
	pC->m_dTank[3] = 0.6;
	const double S = hll_input::TankTrackWidth(pC), P = hll_input::TrailerWheelSpacing(pC);
	velmo_test::LayCrossSection(s.Bridge(), {450.0, S * 1000.0, 450.0, 11000.0 - S * 1000.0, 450.0}, {1, 0, 2, 0, 1});
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = MidBx(s.Bridge());
	double x[6] = {0.0};
	for (long i = 0; i < 5; ++i)
		x[i + 1] = x[i] + s.Bridge()->GetLengthHDanDom(pBx, i) / 1000.0;
	CFEMManage fem;
	hll.MakeJointOnBx(&fem, pBx, 0);
	hll.MakeElement(&fem, 0);
	long nLC = 0;
	hll.MakeForceLiveTank(&fem, pBx, 0, nLC);
	hll.MakeForceLiveTrailer(&fem, pBx, 0, nLC);
	EXPECT_EQ(nLC, 5);
	const struct
	{
		const char* szCase;
		double x1;
		double dGap;
	} cases[] = {{"TANK-1", x[3] + 0.9, S},
	             {"TANK-2", x[4] - 0.9 - S, S},
	             {"TRAIL-1", (x[1] + x[2] - P) / 2.0, P},  // too narrow to keep 0.6 m from both curbs
	             {"TRAIL-2", x[3] + 0.6, P},
	             {"TRAIL-3", x[4] - 0.6 - P, P}};
	for (const auto& c : cases)
	{
		const std::vector<double> arr = PointLoadsX(fem, fem.GetLoadCaseIndex(c.szCase));
		ASSERT_EQ(arr.size(), 2u) << c.szCase;
		EXPECT_NEAR(arr[0], c.x1, 1e-6) << c.szCase;
		EXPECT_NEAR(arr[1], c.x1 + c.dGap, 1e-6) << c.szCase;
	}
	EXPECT_EQ(fem.GetLoadCaseIndex("TANK-3"), -1);
}

TEST(FemHLL, WallWindWritesOnlyItsSides)
{
	const struct
	{
		int bL, bR;
		bool written[8];  // F_LL, M_LL, F_LR, M_LR, F_RR, M_RR, F_RL, M_RL
	} rows[] = {
	    {1, 1, {true, true, false, false, true, true, false, false}},
	    {1, 0, {true, true, true, true, false, false, false, false}},
	    {0, 1, {false, false, false, false, true, true, true, true}},
	    {0, 0, {false, false, false, false, false, false, false, false}},
	};
	for (const auto& r : rows)
	{
		HLLSetup s(1);
		for (int k = 0; k < 2; ++k)
		{
			s.Calc()->m_PartTable[k].m_nSoundWall = k == 0 ? r.bL : r.bR;
			s.Calc()->m_PartTable[k].m_dSoundWall[1] = 3000.0;
		}
		for (int t = 0; t < 8; ++t)
			hll_input::WindResult(s.Calc(), t, 1) = 99.0;
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		hll.SetWindLoadForce(1);
		for (int t = 0; t < 8; ++t)
			EXPECT_EQ(hll_input::WindResult(s.Calc(), t, 1) != 99.0, r.written[t]) << r.bL << r.bR << " table " << t;
		if (r.bL)
		{
			// Wind on the whole depth (slab, girder, wall): never below 6.0 kN/m.
			EXPECT_GE(hll_input::WindResult(s.Calc(), hll_input::WIND_F_LL, 1), 6.0);
		}
	}
}

TEST(FemHLL, SteppedCantileverSlab)
{
	HLLSetup s(1);
	CDararIzidurApp* pBridge = s.Bridge();
	ASSERT_EQ(pBridge->m_arrCantileverStep.GetSize(), 1);
	pBridge->m_cValueJ = 1;
	pBridge->m_dValueJ[0] = 200.0;
	pBridge->m_dValueJ[1] = 220.0;
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = MidBx(pBridge);
	CFEMManage fem;
	hll.MakeJointOnBx(&fem, pBx, 0);
	hll.MakeElement(&fem, 0);
	long nLC = 0;
	hll.MakeForcePreDeadLoad(&fem, pBx, nLC);
	CPlateBasicIndex* b0 = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(0), TRUE);
	CDPoint pt[10];
	pBridge->GetGirder(0)->GetHunchXyDom(b0, pt, 0, 0, 0);
	const double xStep = (pt[0].x - 150.0 - pBridge->GetDisSlabLeftDom(pBx)) / 1000.0;
	const CLoadForceTrap* t = fem.GetElement(0)->GetLoadForce(0)->GetTrapForce(0);
	EXPECT_NEAR(t->m_dDistStt, 0.0, 1e-12);
	EXPECT_NEAR(t->m_dDistEnd, xStep, 1e-12);
	EXPECT_NEAR(t->m_vForceEnd.z, -0.2 * 25.0, 1e-9);
	// The right step carries the right depth.
	bool bRight = false;
	for (long e = 0; e < fem.GetElementSize(); ++e)
		for (int i = 0; i < fem.GetElement((WORD)e)->GetLoadForce(0)->GetTrapForceSize(); ++i)
			bRight = bRight || std::fabs(fem.GetElement((WORD)e)->GetLoadForce(0)->GetTrapForce(i)->m_vForceEnd.z + 0.22 * 25.0) < 1e-9;
	EXPECT_TRUE(bRight);
}

// The wind on a noise wall acts at the middle of its loaded depth, a lever
// e = M / F above the deck line, so that about the girders' supports (h
// below the deck) the bearings take the overturning moment F (h + e):
// sum of x Rz = h F + M, the same sense whichever walls the bridge has.
TEST(FemHLL, WallWindOverturnsAboutTheMiddleOfItsDepth)
{
	const struct
	{
		int bL, bR;
	} rows[] = {{1, 1}, {1, 0}, {0, 1}};
	for (const auto& r : rows)
	{
		HLLSetup s(1);
		HLLStatusHook hook(s.dm.get());
		for (int k = 0; k < 2; ++k)
		{
			s.Calc()->m_PartTable[k].m_nSoundWall = k == 0 ? r.bL : r.bR;
			s.Calc()->m_PartTable[k].m_dSoundWall[1] = 3000.0;
		}
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		AfxClearRecordedMessages();
		hll.RunWindAnalysis();
		ASSERT_TRUE(AfxGetRecordedMessages().empty());
		CFEMManage* pFEM = s.calc->GetWindFemData(0);
		ASSERT_NE(pFEM, nullptr);
		ASSERT_EQ(pFEM->GetLoadCaseSizeOutOfResult(), 2);
		for (long c = 0; c < 2; ++c)
		{
			double F = 0.0, M = 0.0, h = 0.0, dSum = 0.0;
			for (long j = 0; j < pFEM->GetJointSize(); ++j)
			{
				CJoint* pJ = pFEM->GetJoint((WORD)j);
				if (CLoadForceJoint* p = pJ->GetLoadForce(c))
				{
					F += p->m_vForce.x;
					M += p->m_vMoment.y;
				}
				if (CResultForce* pRes = pJ->GetResultForce(c); pRes && pJ->m_vPoint.z < 0.0)
				{
					h = -pJ->m_vPoint.z;
					dSum += pJ->m_vPoint.x * pRes->m_vForce.z;
				}
			}
			// The wall's own force and moment as the wind step stores them.
			const CString szName = pFEM->GetLoadCaseName(c);
			const int nF = szName == "LLWIND"   ? hll_input::WIND_F_LL
			               : szName == "LRWIND" ? hll_input::WIND_F_LR
			               : szName == "RRWIND" ? hll_input::WIND_F_RR
			                                    : hll_input::WIND_F_RL;
			const double dF = hll_input::WindResult(s.Calc(), nF, 0);
			const double dM = hll_input::WindResult(s.Calc(), nF + 1, 0);
			ASSERT_NE(dF, 0.0) << szName.GetString();
			EXPECT_DOUBLE_EQ(F, dF) << szName.GetString();
			EXPECT_DOUBLE_EQ(M, dM) << szName.GetString();
			EXPECT_NEAR(dSum, h * dF + dM, 1e-9 * std::fabs(h * dF)) << r.bL << r.bR << " " << szName.GetString();
		}
	}
}

// On the fixture girders the plates change at the supports, so that the
// elements beside them run between different variable-section stretches
// with one I33 at both ends.
TEST(FemHLL, GirderLineElementsTakeTheSectionOfTheirI33)
{
	HLLSetup s(1);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	hll.RunInfluenceAnalysis();
	CFemModelingCalc calc(s.dm.get(), s.calc.get());
	ASSERT_EQ(s.calc->GetSizeInfluenceFemData(), s.Bridge()->GetGirdersu());
	long nUniform = 0, nTaper = 0;
	for (long g = 0; g < s.calc->GetSizeInfluenceFemData(); ++g)
	{
		CFEMManage* pFEM = s.calc->GetInfluenceFemData(g);
		ASSERT_GE(pFEM->GetElementSize(), 2);
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			CPlateBasicIndex* a = s.calc->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
			CPlateBasicIndex* b = s.calc->GetBxByJoint(pFEM->GetJoint(pElem->m_nJEnd));
			ASSERT_TRUE(a && b);
			calc.GetSectionCoefficient(a, 0, 0.0, 1);
			const double dStt = calc.GetSectionCoeffI33(2, nullptr, 1) / 1.0e12;
			calc.GetSectionCoefficient(b, 0, 0.0, -1);
			const double dEnd = calc.GetSectionCoeffI33(2, nullptr, 1) / 1.0e12;
			CFrameSection* pSec = pFEM->GetFrameSection(pElem->m_szFrameSectionName);
			ASSERT_NE(pSec, nullptr) << "girder " << g << " element " << e;
			if (std::fabs(dStt - dEnd) < 1e-7)
			{
				++nUniform;
				EXPECT_FALSE(pSec->IsTaper()) << "girder " << g << " element " << e;
				EXPECT_NEAR(pSec->m_dI33, dStt, 1e-7) << "girder " << g << " element " << e;
				continue;
			}
			++nTaper;
			ASSERT_TRUE(pSec->IsTaper()) << "girder " << g << " element " << e;
			EXPECT_NEAR(pFEM->GetFrameSection(pSec->m_szSectionI)->m_dI33, dStt, 1e-7);
			EXPECT_NEAR(pFEM->GetFrameSection(pSec->m_szSectionJ)->m_dI33, dEnd, 1e-7);
		}
	}
	EXPECT_GT(nUniform, 0);
	EXPECT_GT(nTaper, 0);
}

// A pair of end sections that comes back later along the girder keeps the
// place of its last occurrence among the tapered sections, as in the
// three-dimensional model: elements over the joint Bx a, b, c, a, b give the
// tapered sections b-c, c-a, a-b in that order.
TEST(FemHLL, GirderLineTaperedSectionsFollowTheLastOccurrenceOfTheirPair)
{
	HLLSetup s(1);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CFemModelingCalc calc(s.dm.get(), s.calc.get());
	CPlateGirderApp* pGir = s.Bridge()->GetGirder(0);
	// Three joint Bx of distinct I33 that read the same to either side.
	std::vector<CPlateBasicIndex*> pick;
	std::vector<double> i33;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE | BX_CROSSBEAM_VBRACING); pBx && pick.size() < 3;
	     pBx = finder.GetBxNext())
	{
		if (!pBx->IsJoint())
			continue;
		calc.GetSectionCoefficient(pBx, 0, 0.0, 1);
		const double a = calc.GetSectionCoeffI33(2, nullptr, 1);
		calc.GetSectionCoefficient(pBx, 0, 0.0, -1);
		const double b = calc.GetSectionCoeffI33(2, nullptr, 1);
		if (!CFemHLLCalc::IsSameI33(a, b, 1e-7))
			continue;
		bool bKnown = false;
		for (double d : i33)
			bKnown = bKnown || CFemHLLCalc::IsSameI33(d, a, 1e-7);
		if (bKnown)
			continue;
		pick.push_back(pBx);
		i33.push_back(a);
	}
	ASSERT_EQ(pick.size(), 3u) << "the sample girder varies in depth";

	CFEMManage fem;
	const long nNext = hll.MakeFrameSectionOnGir(&fem, 0);
	const int order[] = {0, 1, 2, 0, 1};
	for (unsigned short k = 0; k < 5; ++k)
	{
		CJoint* pJ = fem.AddJoint(k, k * 10.0, 0.0, 0.0);
		pJ->m_nGirder = 0;
		pJ->m_vPointReal.x = pick[(size_t)order[k]]->GetStation();
	}
	for (unsigned short k = 0; k + 1 < 5; ++k)
		fem.AddElement(k, k, (unsigned short)(k + 1), 4)->m_nFlag = ELEMENT_GIRDER;
	hll.MakeElementDefineSectionOnGir(&fem, nNext);

	auto name = [&](int i) { return calc.GetFrameSectionByI33(&fem, i33[(size_t)i])->m_szName; };
	std::vector<std::pair<CString, CString>> tapers;
	for (long i = 0; i < fem.GetFrameSectionSize(); ++i)
		if (fem.GetFrameSection(i)->IsTaper())
			tapers.emplace_back(fem.GetFrameSection(i)->m_szSectionI, fem.GetFrameSection(i)->m_szSectionJ);
	const std::vector<std::pair<CString, CString>> want = {{name(1), name(2)}, {name(2), name(0)}, {name(0), name(1)}};
	EXPECT_EQ(tapers, want);
	CString szFirst;
	szFirst.Format("%ld", nNext);
	ASSERT_NE(fem.GetFrameSection(szFirst), nullptr);
	EXPECT_EQ(fem.GetFrameSection(szFirst)->m_szSectionI, name(1));
	// Every element still finds the tapered section of its two ends.
	for (long e = 0; e < fem.GetElementSize(); ++e)
	{
		CFrameSection* pSec = fem.GetFrameSection(fem.GetElement((WORD)e)->m_szFrameSectionName);
		ASSERT_NE(pSec, nullptr) << e;
		EXPECT_EQ(pSec->m_szSectionI, name(order[e]));
		EXPECT_EQ(pSec->m_szSectionJ, name(order[e + 1]));
	}
}

// A girder of one depth and one set of plates: one section "1", no
// tapered section, every element on it.
TEST(FemHLL, AUniformGirderLineHasOneSection)
{
	HLLSetup s(2);
	MakeTwoGirderBridge(*s.dm);
	GivePlates(*s.dm);
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CFEMManage fem;
	hll.MakeJointOnGir(&fem, 0);
	hll.MakeElementOnGir(&fem, 0);
	const long nNext = hll.MakeFrameSectionOnGir(&fem, 0);
	hll.MakeElementDefineSectionOnGir(&fem, nNext);
	ASSERT_GE(fem.GetElementSize(), 2);
	EXPECT_EQ(nNext, 2);
	ASSERT_EQ(fem.GetFrameSectionSize(), 1);
	EXPECT_EQ(fem.GetFrameSection(0L)->m_szName, "1");
	for (long e = 0; e < fem.GetElementSize(); ++e)
		EXPECT_EQ(fem.GetElement((WORD)e)->m_szFrameSectionName, "1") << e;
	// Joints on the supports hold the three translations and the twist.
	long nHeld = 0;
	for (long j = 0; j < fem.GetJointSize(); ++j)
	{
		const unsigned short* f = fem.GetJoint((WORD)j)->m_nRestraint;
		if (f[2])
		{
			++nHeld;
			EXPECT_EQ(f[0] + f[1] + f[3], 3) << j;
			EXPECT_EQ(f[4] + f[5], 0) << j;
		}
	}
	EXPECT_EQ(nHeld, s.Bridge()->m_nQtyJigan + 1);
}

// A section halfway between two supports takes the bearings of the one with
// the lower index.
TEST(FemHLL, ASectionHalfwayTakesTheBearingsOfTheLowerSupport)
{
	HLLSetup s(2);
	// A cross beam halfway between the centre girder's first two supports.
	const double a = kFixtureSupportSta[0], b = kFixtureSupportSta[1];
	MakeTwoGirderBridge(*s.dm, {a, (a + b) / 2.0, 60000.0, kFixtureSupportSta[kFixtureSpans]});
	CPlateGirderApp* pCR = s.Bridge()->GetGirder(-1);
	ASSERT_NE(pCR->GetBxOnJijum(1), nullptr);
	ASSERT_EQ(pCR->GetBxOnJijum(0)->GetStation(), a);
	ASSERT_EQ(pCR->GetBxOnJijum(1)->GetStation(), b);
	CPlateBasicIndex* pBx = pCR->GetBxByStation((a + b) / 2.0, 0);
	ASSERT_NE(pBx, nullptr);
	ASSERT_EQ(pBx->GetStation(), (a + b) / 2.0);
	for (long j = 0; j <= 1; ++j)
	{
		s.Bridge()->GetGirder(0)->GetShoe(j)->SetDir(j == 0 ? 2 : 0);
		s.Bridge()->GetGirder(1)->GetShoe(j)->SetDir(j == 0 ? 0 : 2);
	}
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	CFEMManage fem;
	hll.MakeJointOnBx(&fem, pBx, 0);
	EXPECT_EQ(fem.GetJoint(1)->m_nRestraint[0], 0);
	EXPECT_EQ(fem.GetJoint(2)->m_nRestraint[0], 1);
}

// The sections where the cross slope or the width changes: every joint Bx
// with its cross beam on all girders is compared with the joint Bx just
// before it, the first one counting as changed.  On the fixture (joint Bx
// at 10, 25, 40, 60, 80, 95 and 110 m) the left slope steps from 2 % to 4 %
// past 50 m: the slope and either-change lists take 10 m and 60 m, the
// width list the first section alone; the stations follow the sections.
TEST(FemHLL, SectionsWhereTheCrossSlopeOrTheWidthChanges)
{
	HLLSetup s(1);
	CLineInfo* pLine = s.Bridge()->GetGirder(-1)->GetLine();
	pLine->InsertLSlop(0, CSlop(50000.0, 0.02));
	pLine->InsertLSlop(1, CSlop(500000.0, 0.04));
	CFemHLLCalc hll(s.dm.get(), s.calc.get());
	const struct
	{
		long nMethod;
		std::vector<double> sta;
	} rows[] = {{0, {10000.0}}, {1, {10000.0, 60000.0}}, {2, {10000.0}}, {3, {10000.0, 60000.0}}};
	for (const auto& r : rows)
	{
		hll.SetHLsu(r.nMethod);
		std::vector<double> got;
		for (CPlateBasicIndex* p : hll.GetSectionBx())
			got.push_back(p->GetStation());
		EXPECT_EQ(got, r.sta) << r.nMethod;
		EXPECT_EQ(hll_input::SectionCount(s.Calc()), (int)r.sta.size()) << r.nMethod;
		EXPECT_EQ(hll_input::SectionBxList(s.Calc(), 3).GetSize(), (INT_PTR)r.sta.size()) << r.nMethod;
		const double* pSta = hll_input::SectionStations(s.Calc());
		for (long k = 0; k < CFemHLLCalc::kMaxSections; ++k)
			EXPECT_EQ(pSta[k], k < (long)r.sta.size() ? r.sta[(size_t)k] : 0.0) << r.nMethod << " " << k;
		if (r.nMethod >= 1)
			EXPECT_EQ(hll_input::SectionBxList(s.Calc(), (int)r.nMethod - 1).GetSize(), (INT_PTR)r.sta.size());
	}
}
