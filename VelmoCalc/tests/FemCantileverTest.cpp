// The deck cantilever model: joints, sections, tendons, loads and vehicles,
// and its solve through the MIDAS path.

#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/HLLLane.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include "testsupport/ScratchDir.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <memory>
#include <vector>

using namespace velmo_test;

namespace
{
struct DeckSetup
{
	std::unique_ptr<CDataManage> dm = std::make_unique<CDataManage>();
	std::unique_ptr<CVelmoCalcStd> calc;
	explicit DeckSetup(int nKind)
	{
		if (nKind == 0)
			BuildBridge(*dm);
		else
			MakeSampleGirderBridge(*dm, 90.0);
		GivePlates(*dm);
		calc = std::make_unique<CVelmoCalcStd>(dm.get());
	}
	CCalcData* Calc() const { return dm->GetCalcData(); }
	CFEMManage* Build()
	{
		CFemCantileverCalc deck(dm.get(), calc.get());
		EXPECT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
		return calc->GetCantileverFemData(0);
	}
};

double JointLoadX(CFEMManage* pFEM, long c, long j)
{
	CLoadForceJoint* p = pFEM->GetJoint((WORD)j)->GetLoadForce(c);
	return p ? p->m_vForce.x : 0.0;
}
}  // namespace

TEST(FemCantilever, OneGirderDeckJoints)
{
	DeckSetup s(2);
	MakeVariantBridge(*s.dm, 1, 1, {kFixtureSupportSta[0], 60000.0, kFixtureSupportSta[kFixtureSpans]});
	s.calc = std::make_unique<CVelmoCalcStd>(s.dm.get());
	s.dm->GetBridge()->m_nQtyTendon = 0;
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = deck.GetModelingPosition();
	ASSERT_NE(pBx, nullptr);
	CFEMManage fem;
	deck.MakeJointData(&fem, pBx);
	CDPoint h[10];
	pBx->GetGirder()->GetHunchXyDom(pBx, h, 0, 0, 0);
	const double W = pBx->GetFactChain(0, TRUE)->m_dWidth;
	CDPoint left[4];
	s.dm->GetBridge()->GetXyFrontCantilever(pBx, left, 1);
	const double want[] = {h[1].x, h[1].x + W / 4, h[1].x + W / 2, h[2].x - W / 4, h[2].x};
	std::vector<double> inner;
	for (long j = 0; j < fem.GetJointSize(); ++j)
		if (fem.GetJoint((WORD)j)->m_nKind == 0)
			inner.push_back(fem.GetJoint((WORD)j)->m_vPoint.x);
	ASSERT_EQ(inner.size(), 7u);  // the two slab edges around them
	for (int i = 0; i < 5; ++i)
		EXPECT_NEAR(inner[(size_t)i + 1], (want[i] - left[0].x) / 1000.0, 1e-9) << i;
	EXPECT_EQ(fem.GetJoint(0)->m_vPoint.x, 0.0);
	// Girder joints: top-left, web, top-right, cross beam, bottom-left, web, bottom-right.
	EXPECT_EQ(fem.GetJointSize(), 7 + 7);
	EXPECT_EQ(fem.GetConstraintSize(), 1);
	EXPECT_EQ(fem.GetConstraint(0L)->m_nJoint[1], 3 + 1);  // the slab-over-web joint, 1-based
}

// The cross beam meets each girder's web where it hangs: its upper flange
// the beam's own depth below the girder top, the joint half its web height
// lower.
TEST(FemCantilever, CrossBeamJointHangsBelowTheGirderTop)
{
	for (double dLH : {200.0, 0.0, 350.0})
	{
		DeckSetup s(1);
		CFemCantileverCalc deck(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = deck.GetModelingPosition();
		ASSERT_NE(pBx, nullptr);
		CPlateCrossBeam* pCr = pBx->GetSection() ? pBx->GetSection()->GetCrossBeam() : nullptr;
		ASSERT_NE(pCr, nullptr);
		pCr->m_LH = dLH;
		CFEMManage fem;
		deck.MakeJointData(&fem, pBx);
		const double T = s.dm->GetBridge()->m_dSlab[1] / 1000.0;
		long nCross = 0;
		for (long j = 0; j < fem.GetJointSize(); ++j)
			if (fem.GetJoint((WORD)j)->m_nKind == 4)
			{
				++nCross;
				EXPECT_NEAR(fem.GetJoint((WORD)j)->m_vPoint.z, -T - dLH / 1000.0 - pCr->m_H / 2000.0, 1e-12) << dLH;
			}
		EXPECT_EQ(nCross, s.dm->GetBridge()->GetGirdersu());
	}
}

TEST(FemCantilever, TendonLayoutOfTheMetreStrip)
{
	const struct
	{
		double s;
		long n;
		double e;
		std::vector<double> y;
	} rows[] = {{250.0, 4, 125.0, {0.375, 0.125, -0.125, -0.375}}, {400.0, 2, 300.0, {0.2, -0.2}}};
	for (const auto& r : rows)
	{
		long n = 0;
		double e = 0.0;
		CFemCantileverCalc::GetTendonLayout(r.s, n, e);
		EXPECT_EQ(n, r.n);
		EXPECT_DOUBLE_EQ(e, r.e);
		DeckSetup s(1);
		s.Calc()->m_dTendonCTC = r.s;
		CFEMManage* pFEM = s.Build();
		ASSERT_EQ(pFEM->GetTDNProfileSize(), r.n);
		for (long k = 0; k < r.n; ++k)
		{
			EXPECT_NEAR(pFEM->GetTDNProfile(k)->m_Point[0].y, r.y[(size_t)k], 1e-12);
			EXPECT_EQ(pFEM->GetTDNProfile(k)->m_szName, CString("tendon") + std::to_string(k + 1).c_str());
		}
	}
	// The tendon's area is that of all its strands: the metre strip's
	// prestress is tendons x strands x strand area x stress, as the deck's
	// own prestress check takes it.
	{
		DeckSetup s(1);
		s.Calc()->m_Tendon.m_nStrandsPerSet = 4;
		s.Calc()->m_Tendon.m_dArea = 98.71;
		CFEMManage* pFEM = s.Build();
		ASSERT_EQ(pFEM->GetTDNPropertySize(), 1);
		EXPECT_NEAR(pFEM->GetTDNProperty(0)->m_dValue[0], 4 * 98.71e-6, 1e-15);
	}
	// Every tendon is jacked to the project's jacking stress, of its own
	// steel: 0.85 fpy of 1,600 N/mm² is 1,360 N/mm² (kN/m² in the model).
	{
		DeckSetup s(1);
		s.Calc()->m_Tendon.m_sJackMaxStr = "0.85 fpy";
		s.Calc()->m_Tendon.m_dFpy = 1600.0;
		CFEMManage* pFEM = s.Build();
		ASSERT_GT(pFEM->GetTDNPrestressSize(), 0);
		ASSERT_EQ(pFEM->GetTDNPrestressSize(), pFEM->GetTDNProfileSize());
		for (long k = 0; k < pFEM->GetTDNPrestressSize(); ++k)
		{
			const CFEMDataRecord* r = pFEM->GetTDNPrestress(k);
			EXPECT_EQ(r->m_szName, pFEM->GetTDNProfile(k)->m_szName);
			EXPECT_NEAR(r->m_dValue[2], 1.36e6, 1e-6);
		}
	}
	// A profile without segments: no tendons.
	DeckSetup s(1);
	s.dm->GetBridge()->m_nQtyTendon = 0;
	EXPECT_EQ(s.Build()->GetTDNProfileSize(), 0);
}

// The tendon anchors stand in from the slab edges, each on a slab joint: the
// fixed end its edge distance, the tensioning end its edge distance and the
// jack's 140 mm, on the edge the analysis model fixes.
TEST(FemCantilever, TendonAnchorsStandInFromTheSlabEdges)
{
	const double dFix = 437.0, dTension = 113.0;
	const struct
	{
		long nFixModel;
		double dLeft, dRight;  // anchors from the left and the right slab edge (mm)
	} rows[] = {{0, dFix, dTension + 140.0}, {1, dTension + 140.0, dFix}};
	for (const auto& r : rows)
	{
		DeckSetup s(1);
		CDararIzidurApp* pBridge = s.dm->GetBridge();
		ASSERT_GT(pBridge->GetQtyTendon(), 0);
		pBridge->SetTendonFixModel(r.nFixModel);
		pBridge->SetTendonFixEdgeDis(dFix);
		pBridge->SetTendonTensionEdgeDis(dTension);
		CFEMManage* pFEM = s.Build();
		std::vector<double> x;
		for (long j = 0; j < pFEM->GetJointSize(); ++j)
			if (pFEM->GetJoint((WORD)j)->m_nKind == 0)
				x.push_back(pFEM->GetJoint((WORD)j)->m_vPoint.x);
		ASSERT_GE(x.size(), 2u);
		ASSERT_TRUE(std::is_sorted(x.begin(), x.end()));
		const double W = x.back();
		auto has = [&](double d) {
			return std::any_of(x.begin(), x.end(), [&](double v) { return std::fabs(v - d) < 1e-9; });
		};
		EXPECT_TRUE(has(r.dLeft / 1000.0)) << r.nFixModel;
		EXPECT_TRUE(has(W - r.dRight / 1000.0)) << r.nFixModel;
		// Each anchor joint carries the slab's depth where it stands.
		for (double d : {r.dLeft / 1000.0, W - r.dRight / 1000.0})
			for (long j = 0; j < pFEM->GetJointSize(); ++j)
				if (std::fabs(pFEM->GetJoint((WORD)j)->m_vPoint.x - d) < 1e-9)
				{
					EXPECT_GT(pFEM->GetJoint((WORD)j)->m_dSlabThick, 0.0) << r.nFixModel;
				}
	}
}

// Each tendon runs from anchor to anchor, not from slab edge to slab edge:
// its profile begins and ends on the anchor joints, inside the concrete
// there, and its members are the slab members between them.
TEST(FemCantilever, TendonRunsFromAnchorToAnchor)
{
	const double dFix = 437.0, dTension = 113.0;
	const struct
	{
		long nFixModel;
		double dLeft, dRight;  // anchors from the left and the right slab edge (mm)
	} rows[] = {{0, dFix, dTension + 140.0}, {1, dTension + 140.0, dFix}};
	for (const auto& r : rows)
	{
		DeckSetup s(1);
		CDararIzidurApp* pBridge = s.dm->GetBridge();
		pBridge->SetTendonFixModel(r.nFixModel);
		pBridge->SetTendonFixEdgeDis(dFix);
		pBridge->SetTendonTensionEdgeDis(dTension);
		CFEMManage* pFEM = s.Build();
		double W = 0.0;
		for (long j = 0; j < pFEM->GetJointSize(); ++j)
			if (pFEM->GetJoint((WORD)j)->m_nKind == 0)
				W = std::max(W, pFEM->GetJoint((WORD)j)->m_vPoint.x);
		const double xL = r.dLeft / 1000.0, xR = W - r.dRight / 1000.0;
		auto jointAt = [&](double x) -> CJoint* {
			for (long j = 0; j < pFEM->GetJointSize(); ++j)
				if (pFEM->GetJoint((WORD)j)->m_nKind == 0 && std::fabs(pFEM->GetJoint((WORD)j)->m_vPoint.x - x) < 1e-9)
					return pFEM->GetJoint((WORD)j);
			return nullptr;
		};
		ASSERT_NE(jointAt(xL), nullptr);
		ASSERT_NE(jointAt(xR), nullptr);
		ASSERT_GT(pFEM->GetTDNProfileSize(), 0);
		for (long k = 0; k < pFEM->GetTDNProfileSize(); ++k)
		{
			const CTDNProfile* p = pFEM->GetTDNProfile(k);
			ASSERT_GE(p->m_Point.size(), 3u);
			const CTDNProfile::Point &a = p->m_Point.front(), &b = p->m_Point.back();
			EXPECT_NEAR(a.x, xL, 1e-9) << r.nFixModel;
			EXPECT_NEAR(b.x, xR, 1e-9) << r.nFixModel;
			EXPECT_EQ(a.bEnd, 1);
			EXPECT_EQ(b.bEnd, 1);
			for (size_t i = 1; i < p->m_Point.size(); ++i)
			{
				EXPECT_GT(p->m_Point[i].x, p->m_Point[i - 1].x) << "point " << i;
				if (i + 1 < p->m_Point.size())
				{
					EXPECT_EQ(p->m_Point[i].bEnd, 0) << "point " << i;
				}
			}
			// Each anchor lies inside the slab where it stands.
			EXPECT_LT(a.z, 0.0);
			EXPECT_GT(a.z, -jointAt(xL)->m_dSlabThick);
			EXPECT_LT(b.z, 0.0);
			EXPECT_GT(b.z, -jointAt(xR)->m_dSlabThick);
			// Its members: from the one leaving the left anchor to the one
			// reaching the right anchor.
			const CElement* e1 = pFEM->GetElement((WORD)(p->m_nElementStt - 1));
			const CElement* e2 = pFEM->GetElement((WORD)(p->m_nElementEnd - 1));
			EXPECT_NEAR(pFEM->GetJoint(e1->m_nJStt)->m_vPoint.x, xL, 1e-9) << r.nFixModel;
			EXPECT_NEAR(pFEM->GetJoint(e2->m_nJEnd)->m_vPoint.x, xR, 1e-9) << r.nFixModel;
			EXPECT_EQ(e1->m_nKind, 0);
			EXPECT_EQ(e2->m_nKind, 0);
		}
	}
}

TEST(FemCantilever, TaperedSlabSectionsAreShared)
{
	DeckSetup s(1);
	CFEMManage* pFEM = s.Build();
	long nTap = 0;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		if (pFEM->GetFrameSection(i)->m_szName.Left(3) == "TAP")
		{
			++nTap;
			EXPECT_EQ(pFEM->GetFrameSection(i)->m_szName, CString("TAP") + std::to_string(nTap).c_str());
		}
	ASSERT_GT(nTap, 0);
	// Each slab member's section has its end thicknesses; equal pairs share one.
	long nSlab = 0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* p = pFEM->GetElement((WORD)e);
		if (p->m_nKind != 0)
			continue;
		++nSlab;
		CFrameSection* pSec = pFEM->GetFrameSection(p->m_szFrameSectionName);
		ASSERT_NE(pSec, nullptr);
		EXPECT_NEAR(pSec->m_dDepth, pFEM->GetJoint(p->m_nJStt)->m_dSlabThick, 1e-6);
		EXPECT_NEAR(pSec->m_dDepthJ, pFEM->GetJoint(p->m_nJEnd)->m_dSlabThick, 1e-6);
	}
	EXPECT_LT(nTap, nSlab);
	EXPECT_NE(pFEM->GetFrameSection("UPL"), nullptr);
	EXPECT_NE(pFEM->GetFrameSection("CROSS"), nullptr);
}

TEST(FemCantilever, DeadLoadsWithoutAttachments)
{
	DeckSetup s(1);
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	// One roadway node, no barrier.
	pBridge->m_nQtyHDanNode = 1;
	pBridge->SetLengthHDanByLine(0, 12000.0);
	pBridge->SetValueTypeHDan(0, 1, 0);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = deck.GetModelingPosition();
	CFEMManage fem;
	deck.MakeJointData(&fem, pBx);
	deck.MakeElementData(&fem, pBx);
	long nLC = 0;
	deck.MakeSlabSelfLoad(&fem, pBx, nLC);
	deck.MakePostSelfLoad(&fem, pBx, nLC);
	EXPECT_EQ(nLC, 2);
	EXPECT_EQ(fem.GetLoadCaseName(0), "WEIGHT");
	EXPECT_EQ(fem.GetLoadCaseName(1), "PAVE");
	// The pavement lies on the roadway: its loads sum to its weight over the
	// roadway cut at the slab's right edge.
	double dSum = 0.0;
	for (long e = 0; e < fem.GetElementSize(); ++e)
	{
		CLoadForce* p = fem.GetElement((WORD)e)->GetLoadForce(1);
		const CVector a = fem.GetJoint(fem.GetElement((WORD)e)->m_nJStt)->m_vPoint;
		const CVector b = fem.GetJoint(fem.GetElement((WORD)e)->m_nJEnd)->m_vPoint;
		for (int i = 0; p && i < p->GetTrapForceSize(); ++i)
		{
			const CLoadForceTrap* t = p->GetTrapForce(i);
			dSum += t->m_vForceStt.z * (t->m_dDistEnd - t->m_dDistStt) * (b.x - a.x);
		}
	}
	const double dLast = fem.GetJoint(fem.GetElement((WORD)(deck.GetLoadApplyMemberCount(&fem) - 1))->m_nJEnd)->m_vPoint.x;
	const double w = s.dm->GetSteelUWeight()->m_dPave * 1.0e6 * pBridge->GetThickPave() / 1000.0;
	EXPECT_NEAR(dSum, -w * std::min(12.0, dLast), 1e-9);
	EXPECT_EQ(fem.GetLoadCaseIndex("CURB"), -1);
}

TEST(FemCantilever, MedianUnitWeightAndCollision)
{
	for (int bPlain : {1, 0})
	{
		DeckSetup s(1);
		CDararIzidurApp* pBridge = s.dm->GetBridge();
		// The left barrier record on a median node.
		pBridge->SetValueTypeHDan(0, 1, 2);
		s.Calc()->m_nUnitWtMedian = bPlain;
		CFemCantileverCalc deck(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = deck.GetModelingPosition();
		CFEMManage fem;
		deck.MakeJointData(&fem, pBx);
		deck.MakeElementData(&fem, pBx);
		long nLC = 0;
		deck.MakePostSelfLoad(&fem, pBx, nLC);
		ASSERT_EQ(fem.GetLoadCaseName(0), "CURB");
		CLoadForcePoint* p = nullptr;
		for (long e = 0; e < fem.GetElementSize() && !p; ++e)
			if (CLoadForce* l = fem.GetElement((WORD)e)->GetLoadForce(0))
				p = l->GetPointForce(0);
		ASSERT_NE(p, nullptr);
		const double A = pBridge->GetGuardFence(0)->GetArea();
		EXPECT_NEAR(p->m_vForce.z, -A * (bPlain ? 2.35e-5 : 2.5e-5), 1e-12);
	}
	// The barrier collision of the deck model and of the deck design: Pco at
	// 1.0 m above the pavement or 10 kN/m at the barrier's (railing's) top,
	// whichever gives the larger moment; doubled on a curve of 200 m or less.
	const struct
	{
		double V, Hb, dRailing, tp, R, F, arm;
	} rows[] = {
	    {60, 1080, 0, 80, 0, 10.0, 1.08},                        // 10 × 1.08 both ways
	    {80, 1080, 0, 80, 0, 7.5 * 16.0 / 9.0 + 2.5, 1.08},      // 15.83 at 1.08 above the slab
	    {40, 1270, 0, 80, 0, 10.0, 1.27},                        // 5.83 × 1.08 short of 10 × 1.27
	    {60, 1080, 1100, 80, 0, 10.0, 2.18},                     // the railing's top
	    {60, 1080, 0, 80, 150, 20.0, 1.08},  {60, 1080, 0, 80, 200, 20.0, 1.08},
	    {60, 1080, 0, 80, -150, 20.0, 1.08}, {60, 1080, 0, 80, 250, 10.0, 1.08},
	};
	for (const auto& r : rows)
	{
		DeckSetup s(1);
		deck_record::Railing(s.Calc(), 0) = r.dRailing > 0.0;
		deck_record::RailingHeight(s.Calc(), 0) = r.dRailing;
		const deck_record::BarrierCollision c = deck_record::CollisionOfBarrier(s.Calc(), 0, r.V, r.Hb, r.tp, r.R);
		EXPECT_NEAR(c.dForce, r.F, 1e-12) << r.V << " " << r.Hb << " " << r.R;
		EXPECT_NEAR(c.dArm, r.arm, 1e-12) << r.V << " " << r.Hb << " " << r.R;
		EXPECT_NEAR(c.dPco, 7.5 * (r.V / 60.0) * (r.V / 60.0) + 2.5, 1e-12);
	}
}

// A barrier's weight stands at its centroid: the base starts D1 from the
// segment's start, and the centroid distance counts from the base.
TEST(FemCantilever, BarrierWeightStandsAtItsCentroid)
{
	DeckSetup s(1);
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	CCentSeparation* pG = pBridge->GetGuardFence(0);
	ASSERT_NE(pG, nullptr);
	pG->m_D1 = 30.0;
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = deck.GetModelingPosition();
	CFEMManage fem;
	deck.MakeJointData(&fem, pBx);
	deck.MakeElementData(&fem, pBx);
	long nLC = 0;
	deck.MakePostSelfLoad(&fem, pBx, nLC);
	ASSERT_EQ(fem.GetLoadCaseName(0), "CURB");
	double x = -1.0;
	for (long e = 0; e < fem.GetElementSize() && x < 0.0; ++e)
		if (CLoadForce* l = fem.GetElement((WORD)e)->GetLoadForce(0))
			if (CLoadForcePoint* p = l->GetPointForce(0))
			{
				const double xi = fem.GetJoint(fem.GetElement((WORD)e)->m_nJStt)->m_vPoint.x;
				const double xj = fem.GetJoint(fem.GetElement((WORD)e)->m_nJEnd)->m_vPoint.x;
				x = xi + p->m_dDist * (xj - xi);
			}
	ASSERT_GE(x, 0.0);
	const double x0 = fem.GetJoint(0)->m_vPoint.x;
	EXPECT_NEAR(x - x0, (30.0 + pG->GetDistCentroid()) / 1000.0, 1e-9);
}

TEST(FemCantilever, TrucksTankAndWheelLoads)
{
	DeckSetup s(1);
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	hll_input::LiveLoadPlace(s.Calc()) = 1;
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CFEMManage fem;
	for (int j = 0; j < 3; ++j)
		fem.AddJoint((unsigned short)j, j * 10.0, 0.0, 0.0);
	fem.AddElement(0, 0, 1, 4);
	fem.AddElement(1, 1, 2, 4);
	fem.MakeElementLoadForce(2);
	long nLC = 0;
	const double dStt = 2.0;
	for (long n : {1, 2})
	{
		CHLLLaneUnit unit;
		ASSERT_EQ(deck.SetDBLoad(&fem, nullptr, 0, dStt, dStt + 7.0, nLC, &unit, n, "DB", "활하중"), 1);
		ASSERT_EQ((long)unit.m_Elements.size(), n);
		EXPECT_NEAR(unit.m_Elements[0].m_dLeftPos, dStt + 0.6, 1e-12);
		EXPECT_NEAR(unit.m_Elements[0].m_dRightPos, dStt + 2.4, 1e-12);
		if (n == 2)
		{
			EXPECT_NEAR(unit.m_Elements[1].m_dLeftPos, dStt + 4.1, 1e-12);
			EXPECT_NEAR(unit.m_Elements[1].m_dRightPos, dStt + 5.9, 1e-12);
		}
	}
	CHLLLaneUnit three;
	EXPECT_EQ(deck.SetDBLoad(&fem, nullptr, 0, dStt, dStt + 7.0, nLC, &three, 3, "DB", "활하중"), 0);
	// The rear wheel load of the DB truck of the bridge grade: DB-24,
	// DB-18 and DB-13.5 (kN).
	const struct
	{
		const char* szGrade;
		double P;
	} grades[] = {{"1 등급", 96.0}, {"3 등급", 54.0}, {"2 등급", 72.0}};
	for (const auto& g : grades)
	{
		s.dm->GetBridge()->m_sBridgeGrade = g.szGrade;
		EXPECT_DOUBLE_EQ(deck.GetWheelLoad(), g.P) << g.szGrade;
	}

	// A roadway exactly as wide as the tank track: no tank.  The other
	// roadway takes it against either curb, its nearer track the stored
	// distance (0.9 m) from the curb.
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	s.Calc()->m_nTank = 1;
	s.Calc()->m_dTank[1] = 0.9;
	const double c = hll_input::TankTrackWidth(s.Calc()) * 1000.0;
	const double w[] = {450.0, c, 450.0, 11000.0 - c, 450.0};
	const long t[] = {1, 0, 2, 0, 1};
	velmo_test::LayCrossSection(pBridge, w, t);
	CFEMManage* pFEM = s.Build();
	EXPECT_GE(pFEM->GetLoadCaseIndex("TANK-1"), 0);
	EXPECT_GE(pFEM->GetLoadCaseIndex("TANK-2"), 0);
	EXPECT_EQ(pFEM->GetLoadCaseIndex("TANK-3"), -1);
	EXPECT_GE(pFEM->GetLoadCaseIndex("DBL-1"), 0);
	EXPECT_GE(pFEM->GetLoadCaseIndex("DBR-1"), 0);
	ASSERT_NE(pFEM->GetCombo("TK"), nullptr);
	EXPECT_EQ(pFEM->GetCombo("TK")->m_Member.size(), 2u);
	{
		const double a = (450.0 + c + 450.0) / 1000.0, b = (450.0 + 11000.0 + 450.0) / 1000.0;
		const double want[2][2] = {{a + 0.9, a + 0.9 + c / 1000.0}, {b - 0.9 - c / 1000.0, b - 0.9}};
		for (int k = 0; k < 2; ++k)
		{
			const long nCase = pFEM->GetLoadCaseIndex(k == 0 ? "TANK-1" : "TANK-2");
			std::vector<double> x;
			for (long e = 0; e < pFEM->GetElementSize(); ++e)
			{
				CElement* pE = pFEM->GetElement((WORD)e);
				if (CLoadForce* p = pE->GetLoadForce(nCase))
					for (int i = 0; i < p->GetPointForceSize(); ++i)
					{
						const double xi = pFEM->GetJoint(pE->m_nJStt)->m_vPoint.x;
						const double xj = pFEM->GetJoint(pE->m_nJEnd)->m_vPoint.x;
						x.push_back(xi + p->GetPointForce(i)->m_dDist * (xj - xi));
					}
			}
			std::sort(x.begin(), x.end());
			ASSERT_EQ(x.size(), 2u) << k;
			EXPECT_NEAR(x[0], want[k][0], 1e-6) << k;
			EXPECT_NEAR(x[1], want[k][1], 1e-6) << k;
		}
	}
	// Each track carries half the tank over its contact length, with the
	// tank's impact, on the metre strip: two equal downward loads.
	const double dTrack = hll_input::TankWeight(s.Calc()) / 2.0 / hll_input::TankLength(s.Calc()) *
	                      (1.0 + deck_record::TankImpact(s.Calc()));
	ASSERT_GT(dTrack, 0.0);
	const long nTank = pFEM->GetLoadCaseIndex("TANK-1");
	std::vector<double> tracks;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
		if (CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(nTank))
			for (int i = 0; i < p->GetPointForceSize(); ++i)
				tracks.push_back(p->GetPointForce(i)->m_vForce.z);
	ASSERT_EQ(tracks.size(), 2u);
	for (double z : tracks)
		EXPECT_NEAR(z, -dTrack, 1e-9);
}

// The tank trailer's cases carry its own wheels: two loads Ptr apart, each the heaviest of the wheel loads P1 to P3 with
// the trailer's impact times its tyre's contact length, on the cantilevers
// as between the girders; never the DB truck's wheels of the bridge grade.
TEST(FemCantilever, TrailerCasesCarryTheTrailersOwnWheels)
{
	DeckSetup s(1);
	CCalcData* pCalc = s.Calc();
	s.dm->GetBridge()->m_sBridgeGrade = "1 등급";
	pCalc->m_nTankTrailer = 1;
	const struct
	{
		double P1, P2, P3, dImpact, dPtr;
	} cases[] = {{40.815, 81.63, 58.955, 15.0, 2.225}, {45.0, 60.0, 90.0, 30.0, 2.5}};
	for (const auto& c : cases)
	{
		pCalc->m_dTank[16] = c.P1;
		pCalc->m_dTank[17] = c.P2;
		pCalc->m_dTank[18] = c.P3;
		pCalc->m_dTank[15] = c.dImpact;
		pCalc->m_dTank[0] = c.dPtr;
		const double P = std::max({c.P1, c.P2, c.P3});
		// The contact length of a tyre of P kN at 0.72 N/mm², 2.5 times as
		// wide as it is long (m).
		const double u = std::sqrt(P * 1000.0 / 0.72 / 2.5) / 1000.0;
		const double dWheel = (1.0 + c.dImpact / 100.0) * P * u;
		CFemCantileverCalc deck(s.dm.get(), s.calc.get());
		EXPECT_NEAR(deck.GetTrailerWheelLoad(), dWheel, 1e-9) << c.P2;
		CFEMManage* pFEM = s.Build();
		const long nTr = pFEM->GetLoadCaseIndex("TRAILER-1");
		ASSERT_GE(nTr, 0);
		std::vector<double> x, z;
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pE = pFEM->GetElement((WORD)e);
			if (CLoadForce* p = pE->GetLoadForce(nTr))
				for (int i = 0; i < p->GetPointForceSize(); ++i)
				{
					const double xi = pFEM->GetJoint(pE->m_nJStt)->m_vPoint.x;
					const double xj = pFEM->GetJoint(pE->m_nJEnd)->m_vPoint.x;
					x.push_back(xi + p->GetPointForce(i)->m_dDist * (xj - xi));
					z.push_back(p->GetPointForce(i)->m_vForce.z);
				}
		}
		ASSERT_EQ(z.size(), 2u) << c.P2;
		EXPECT_NEAR(std::fabs(x[1] - x[0]), c.dPtr, 1e-9) << c.P2;
		for (double f : z)
			EXPECT_NEAR(f, -dWheel, 1e-9) << c.P2;
		// Not a DB wheel: the truck's 96 kN wheel with its impact is heavier.
		double car[3] = {}, span[2] = {};
		deck.CalcCarLoad(car, span);
		for (double f : z)
			for (double w : car)
				EXPECT_GT(std::fabs(f + w), 1.0) << c.P2;
	}
}

// Two trucks in a 6.0 m roadway (two lanes of 3.0 m): the second stands
// 0.6 m from the far edge, from either edge and wherever the stretch lies.
// The tank's track loads and the trailer's wheel loads take the impact the
// deck design takes: the stored percentage, 0 % as entered, and the code's
// 15 % where the live-load step left a negative value or none at all.
TEST(FemCantilever, MilitaryLoadsTakeTheDeckDesignsImpact)
{
	DeckSetup s(1);
	CCalcData* pCalc = s.Calc();
	pCalc->m_nTank = 1;
	pCalc->m_nTankTrailer = 1;
	pCalc->m_dTank[16] = 45.0;
	pCalc->m_dTank[17] = 60.0;
	pCalc->m_dTank[18] = 90.0;
	const double c = hll_input::TankTrackWidth(pCalc) * 1000.0;
	const double w[] = {450.0, c, 450.0, 11000.0 - c, 450.0};
	const long t[] = {1, 0, 2, 0, 1};
	velmo_test::LayCrossSection(s.dm->GetBridge(), w, t);
	const struct
	{
		double dStored, i;
	} cases[] = {{25.0, 0.25}, {0.0, 0.0}, {-1.0, 0.15}, {std::nan(""), 0.15}};
	for (const auto& k : cases)
	{
		pCalc->m_dTank[8] = k.dStored;
		pCalc->m_dTank[15] = k.dStored;
		const double u = std::sqrt(90.0 * 1000.0 / 0.72 / 2.5) / 1000.0;
		CFemCantileverCalc deck(s.dm.get(), s.calc.get());
		EXPECT_NEAR(deck.GetTrailerWheelLoad(), (1.0 + k.i) * 90.0 * u, 1e-9) << k.dStored;
		CFEMManage* pFEM = s.Build();
		const long nTank = pFEM->GetLoadCaseIndex("TANK-1");
		ASSERT_GE(nTank, 0) << k.dStored;
		const double dTrack = hll_input::TankWeight(pCalc) / 2.0 / hll_input::TankLength(pCalc) * (1.0 + k.i);
		int nTracks = 0;
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(nTank);
			for (int j = 0; p != nullptr && j < p->GetPointForceSize(); ++j, ++nTracks)
				EXPECT_NEAR(p->GetPointForce(j)->m_vForce.z, -dTrack, 1e-9) << k.dStored;
		}
		EXPECT_EQ(nTracks, 2) << k.dStored;
	}
}

TEST(FemCantilever, TrucksThatJustFitArePlaced)
{
	DeckSetup s(1);
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	hll_input::LiveLoadPlace(s.Calc()) = 1;
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CFEMManage fem;
	for (int j = 0; j < 3; ++j)
		fem.AddJoint((unsigned short)j, j * 10.0, 0.0, 0.0);
	fem.AddElement(0, 0, 1, 4);
	fem.AddElement(1, 1, 2, 4);
	fem.MakeElementLoadForce(1);
	const long nLast = s.dm->GetBridge()->GetGirdersu() - 1;
	for (long nG : {0L, nLast})
		for (double dStt : {0.0, 1.3, 7.7})
		{
			long nLC = 0;
			CHLLLaneUnit unit;
			ASSERT_EQ(deck.SetDBLoad(&fem, nullptr, nG, dStt, dStt + 6.0, nLC, &unit, 2, "DB", "활하중"), 1)
			    << nG << " " << dStt;
			ASSERT_EQ(unit.m_Elements.size(), 2u);
			double dL = 1e9, dR = -1e9;
			for (const CHLLLaneElement& t : unit.m_Elements)
			{
				dL = std::min(dL, t.m_dLeftPos);
				dR = std::max(dR, t.m_dRightPos);
			}
			EXPECT_NEAR(dL, dStt + 0.6, 1e-9);
			EXPECT_NEAR(dR, dStt + 5.4, 1e-9);
		}
}

TEST(FemCantilever, WallWindAndCrashCases)
{
	DeckSetup s(1);
	for (int k = 0; k < 2; ++k)
	{
		s.Calc()->m_PartTable[k].m_nSoundWall = 1;
		s.Calc()->m_PartTable[k].m_dSoundWall[1] = 2500.0;
	}
	s.Calc()->m_dDesignSpeed = 60.0;
	CFEMManage* pFEM = s.Build();
	EXPECT_GE(pFEM->GetLoadCaseIndex("LLWIND"), 0);
	EXPECT_GE(pFEM->GetLoadCaseIndex("RRWIND"), 0);
	EXPECT_EQ(pFEM->GetLoadCaseIndex("LRWIND"), -1);
	EXPECT_EQ(pFEM->GetCombo("WIND")->m_Member.size(), 2u);
	// The straight fixture road: the barrier force undoubled, 10 kN/m outward.
	const long c = pFEM->GetLoadCaseIndex("LRACRASH");
	ASSERT_GE(c, 0);
	EXPECT_DOUBLE_EQ(JointLoadX(pFEM, c, 0), -10.0);
}

TEST(FemCantilever, EveryWallWindEntersTheWindEnvelope)
{
	// The wind cases of the walls there are, and the envelope "WIND" that the
	// deck design and the cantilever tables read ("WIND MAX" / "WIND MIN"):
	// one wall has its two wind directions, two walls the outward wind of
	// each; no wind case may stay out of it.
	const struct
	{
		bool bLeft, bRight;
		std::vector<const char*> cases;
	} rows[] = {{true, false, {"LLWIND", "LRWIND"}},
	            {false, true, {"RRWIND", "RLWIND"}},
	            {true, true, {"LLWIND", "RRWIND"}}};
	for (const auto& r : rows)
	{
		DeckSetup s(1);
		s.Calc()->m_PartTable[0].m_nSoundWall = r.bLeft ? 1 : 0;
		s.Calc()->m_PartTable[1].m_nSoundWall = r.bRight ? 1 : 0;
		for (int k = 0; k < 2; ++k)
			s.Calc()->m_PartTable[k].m_dSoundWall[1] = 2500.0;
		CFEMManage* pFEM = s.Build();
		const CCombo* pWind = pFEM->GetCombo("WIND");
		ASSERT_NE(pWind, nullptr) << r.bLeft << r.bRight;
		EXPECT_FALSE(pWind->IsAdd());
		ASSERT_EQ(pWind->m_Member.size(), r.cases.size()) << r.bLeft << r.bRight;
		for (size_t i = 0; i < r.cases.size(); ++i)
		{
			EXPECT_GE(pFEM->GetLoadCaseIndex(r.cases[i]), 0) << r.cases[i];
			EXPECT_EQ(pWind->m_Member[i].m_szName, CString(r.cases[i])) << r.bLeft << r.bRight;
		}
		if (r.bRight)
			continue;
		// Solved, the left wall's wind reaches the result set the deck
		// design reads: the slab root next to the wall takes its moment.
		s.dm->GetBridge()->m_dSlab[0] = 200.0;
		s.dm->GetBridge()->m_dSlab[2] = 200.0;
		pFEM = s.Build();
		ScratchDir dir("velmo-deck-wind");
		CString szOut = dir.File("deck01.ANL").c_str(), szError;
		ASSERT_TRUE(pFEM->SaveAsMidas(dir.File("deck.mct").c_str()));
		ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
		CLoadMidasOutput reader(pFEM);
		ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();
		const long nMax = pFEM->GetLoadCaseIndex("WIND MAX");
		ASSERT_GE(nMax, 0);
		const CResultForce* pRes = pFEM->GetElement(0)->GetResultForce(nMax);
		ASSERT_NE(pRes, nullptr);
		EXPECT_NE(pRes->GetForce(pRes->GetPointSize() - 1, 1), 0.0);
	}
}

TEST(FemCantilever, SolvedThroughTheMidasPath)
{
	DeckSetup s(1);
	// Slab edges 200 deep (the fixture leaves them at 0).
	s.dm->GetBridge()->m_dSlab[0] = 200.0;
	s.dm->GetBridge()->m_dSlab[2] = 200.0;
	CFEMManage* pFEM = s.Build();
	ScratchDir dir("velmo-deck");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	ASSERT_TRUE(pFEM->SaveAsMidas(dir.File("deck.mct").c_str()));
	ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
	CLoadMidasOutput reader(pFEM);
	ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();
	CStringArray arr;
	s.calc->GetCantileverElementForceOutput(arr);
	ASSERT_GT(arr.GetSize(), 10);
	// A row of the moment table with non-zero BEFORE and AFTER columns.
	bool bBoth = false;
	for (INT_PTR i = 0; i < arr.GetSize() && !bBoth; ++i)
	{
		CString sz = arr[i];
		double n1 = 0, n2 = 0, b = 0, a = 0;
		if (sscanf(sz, "┃%lf┃%lf┃ %lf ┃ %lf", &n1, &n2, &b, &a) == 4)
			bBoth = b != 0.0 && a != 0.0;
	}
	EXPECT_TRUE(bBoth);
}

// Six girders over five spans whose right slab-edge line lies 1.2 m outside
// the outer girder while the slab's width reaches 1.3 m: the right edge
// joint finds no slab under it and takes the bridge's edge depth, so every
// slab member keeps its stiffness and the model solves.
TEST(FemCantilever, SlabEdgeLineShortOfTheWidthKeepsTheEdgeDepth)
{
	CDataManage dm;
	std::vector<double> sta;
	const double dStt = kFixtureSupportSta[0], dLen = kFixtureSupportSta[kFixtureSpans] - dStt;
	for (long j = 0; j <= 5; ++j)
	{
		sta.push_back(dStt + dLen / 5 * j);
		if (j < 5)
			sta.push_back(dStt + dLen / 5 * (j + 0.5));
	}
	MakeVariantBridge(dm, 6, 5, sta);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - 1200.0;
	pBridge->GetSlabRight()->m_dGirderCenter = pBridge->GetGirder(5)->m_dGirderCenter + 1200.0;
	ASSERT_EQ(pBridge->m_dWidthSlabRight, 1300.0);
	pBridge->m_dSlab[0] = 200.0;
	pBridge->m_dSlab[2] = 210.0;
	CVelmoCalcStd calc(&dm);
	CFemCantileverCalc deck(&dm, &calc);
	ASSERT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	long nLastSlab = -1;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (pFEM->GetJoint((WORD)j)->m_nKind == 0)
		{
			EXPECT_GT(pFEM->GetJoint((WORD)j)->m_dSlabThick, 0.0) << j;
			nLastSlab = j;
		}
	ASSERT_GE(nLastSlab, 0);
	EXPECT_DOUBLE_EQ(pFEM->GetJoint((WORD)nLastSlab)->m_dSlabThick, 0.21);
	ScratchDir dir("velmo-deck-six");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	EXPECT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
}

namespace
{
// The fixture road bent at mid-bridge to the left (dSide 1) or right (-1).
void BendRoad(CDataManage& dm, double dSide, double dRadius)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, dSide * 8000.0));
	pLine->SetRadiusIp(0, dRadius);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << sMsg.GetString();
}
}  // namespace

TEST(FemCantilever, CurvesTurnTheCentrifugalForceAndDoubleTheCollision)
{
	double dSign[2] = {0.0, 0.0};
	for (int k = 0; k < 2; ++k)
	{
		DeckSetup s(1);
		BendRoad(*s.dm, k == 0 ? 1.0 : -1.0, 150000.0);
		CFemCantileverCalc deck(s.dm.get(), s.calc.get());
		dSign[k] = deck.GetCentrifugalSign();
		EXPECT_NEAR(deck.GetRadius(), 150.0, 1e-9);
		EXPECT_DOUBLE_EQ(deck_record::CollisionOfBarrier(s.Calc(), 0, 60.0, 1080.0, 80.0, deck.GetRadius()).dForce, 20.0);
		// The centrifugal cases of a left-curve radius on the deck.
		s.Calc()->m_PartData[0].m_dValue18[3] = 150.0;
		CFEMManage* pFEM = s.Build();
		const long c = pFEM->GetLoadCaseIndex("LCF-1");
		ASSERT_GE(c, 0);
		double dH = 0.0;
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
			if (CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(c))
				for (int i = 0; i < p->GetPointForceSize(); ++i)
					dH += p->GetPointForce(i)->m_vForce.x;
		EXPECT_EQ(dH > 0.0, dSign[k] > 0.0);
		EXPECT_NE(pFEM->GetCombo("CF"), nullptr);
	}
	EXPECT_EQ(dSign[0], -dSign[1]);
	// A straight road: radius 0, the force undoubled.
	DeckSetup s(1);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	EXPECT_EQ(deck.GetRadius(), 0.0);
}

TEST(FemCantilever, TheCentrifugalTruckLoadStandsOnTheRearWheelOfTheClass)
{
	// load = (1 + i) Pr u with u = sqrt(10^-6.25 x 1,388 x Pr), Pr the DB
	// rear wheel load of the bridge class (96 kN for DB-24), i at most 0.3.
	DeckSetup s(1);
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	const long nRow = std::clamp<long>(std::atol(pBridge->m_sBridgeGrade) - 1, 0, 2);
	const double Pr = s.dm->GetSteelGrade()->GetDBPr(nRow) / 1000.0;
	ASSERT_GT(Pr, 0.0);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	double load[3] = {0.0, 0.0, 0.0}, span[3] = {0.0, 0.0, 0.0};
	deck.GetUnitCentrifugalLoad(load, span);
	const double base = Pr * std::sqrt(std::pow(10.0, -6.25) * 1388.0 * Pr);
	for (int k = 0; k < 3; ++k)
	{
		EXPECT_GE(load[k] / base, 1.0 - 1e-12) << k;
		EXPECT_LE(load[k] / base, 1.3 + 1e-12) << k;
	}
}

// The centrifugal loads of the cantilevers take the impact of the wheel
// loads there: the span from the wheel 300 mm off the barrier face (the
// barrier's width and offset in from the slab edge) to the quarter of the
// flange outstand.  Overhangs long enough that the impact is below its cap.
TEST(FemCantilever, CentrifugalImpactSpansStartAtTheBarrierAsTheWheelLoads)
{
	DeckSetup s(1);
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	pBridge->m_dWidthSlabLeft = 14000.0;
	pBridge->m_dWidthSlabRight = 16000.0;
	double wL = 0.0, wR = 0.0;
	for (long k = 0; k < pBridge->GetGuardFencesu(); ++k)
		if (CCentSeparation* p = pBridge->GetGuardFence(k))
		{
			if (p->m_strType == "방호벽(좌)")
				wL = p->GetWidth() + p->m_D1;
			if (p->m_strType == "방호벽(우)")
				wR = p->GetWidth() + p->m_D1;
		}
	ASSERT_GT(wL, 0.0);
	ASSERT_GT(wR, 0.0);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	double car[3] = {}, carSpan[2] = {}, cf[3] = {}, cfSpan[3] = {};
	deck.CalcCarLoad(car, carSpan);
	deck.GetUnitCentrifugalLoad(cf, cfSpan);
	const double P = deck.GetWheelLoad();
	const double Pr = s.dm->GetSteelGrade()->GetDBPr(0) / 1000.0;
	const double iCar[2] = {car[0] / (P * std::sqrt(1.0e-6 * 1388.8888888888889 * P / 2.5)),
	                        car[2] / (P * std::sqrt(1.0e-6 * 1388.8888888888889 * P / 2.5))};
	const double iCf[2] = {cf[0] / (Pr * std::sqrt(std::pow(10.0, -6.25) * 1388.0 * Pr)),
	                       cf[2] / (Pr * std::sqrt(std::pow(10.0, -6.25) * 1388.0 * Pr))};
	for (int k = 0; k < 2; ++k)
	{
		EXPECT_LT(iCar[k], 1.3) << k;
		EXPECT_NEAR(iCf[k], iCar[k], 1e-12) << k;
	}
}

// The wheel between the girders takes the impact of the slab's effective
// span, the deck design's: the spacing less the web and less a half flange
// outstand each side, S - tw - (bf - tw) / 2, never longer than the
// spacing.  Girders 12 m apart, so that the impact is below its cap.
TEST(FemCantilever, WheelBetweenTheGirdersTakesTheSlabsEffectiveSpan)
{
	DeckSetup s(1);
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	const long nG = pBridge->GetGirdersu();
	ASSERT_GT(nG, 2);
	const double S = 12000.0;
	for (long g = 0; g < nG; ++g)
		pBridge->GetGirder(g)->m_dGirderCenter = (g - (nG - 1) / 2.0) * S;
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	double bf = 0.0, tw = 0.0;
	deck.SeekFlange_Web(bf, tw);
	ASSERT_GT(bf, tw);
	ASSERT_GT(tw, 0.0);
	double car[3] = {}, span[2] = {}, cf[3] = {}, cfSpan[3] = {};
	deck.CalcCarLoad(car, span);
	deck.GetUnitCentrifugalLoad(cf, cfSpan);
	const double P = deck.GetWheelLoad();
	const double u = std::sqrt(1.0e-6 * 1388.8888888888889 * P / 2.5);
	const double X = (S - tw - (bf - tw) / 2.0) / 1000.0;
	EXPECT_NEAR(car[1], (1.0 + 15.0 / (40.0 + X)) * P * u, 1e-9);
	// The centrifugal truck between the girders stands on the same span.
	const double Pr = s.dm->GetSteelGrade()->GetDBPr(0) / 1000.0;
	EXPECT_NEAR(cf[1] / (Pr * std::sqrt(std::pow(10.0, -6.25) * 1388.0 * Pr)), car[1] / (P * u), 1e-12);
}

TEST(FemCantilever, NoPositionNoModelAndTheSectionOutline)
{
	// Every cross member on a tapered girder: no modelling position.
	DeckSetup s(1);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = deck.GetModelingPosition();
	ASSERT_NE(pBx, nullptr);
	// The section outline: the slab with its haunches and its thinner
	// edges, wider than deep.
	const double A = deck.GetHDanArea(pBx), P = deck.GetHDanAreaLength(pBx);
	EXPECT_GT(A, 11000.0 * 150.0);
	EXPECT_LT(A, 12500.0 * 600.0);
	EXPECT_GT(P, 2.0 * 11000.0);

	CDataManage empty;
	CVelmoCalcStd calc(&empty);
	CFemCantileverCalc none(&empty, &calc);
	AfxClearRecordedMessages();
	EXPECT_FALSE(none.MakeCantileverModeling(0));
	EXPECT_EQ(calc.GetSizeCantileverFemData(), 0);
	EXPECT_FALSE(none.GetLastError().IsEmpty());
}

namespace
{
CLoadForceJoint* EdgeLoad(CFEMManage* pFEM, const char* szCase)
{
	const long c = pFEM->GetLoadCaseIndex(szCase);
	if (c < 0)
		return nullptr;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (CLoadForceJoint* p = pFEM->GetJoint((WORD)j)->GetLoadForce(c); p && p->m_vForce.x != 0.0)
			return p;
	return nullptr;
}
}  // namespace

// A horizontal force that acts a lever e above the slab line reaches the
// slab-edge joint with the moment e F about y (right-handed, r x F): the
// wall's wind at the middle of its loaded depth, the collision force at
// the barrier or railing top.  The railing load is 2.5 kN/m outward with
// 1.0 kN/m downward, as the barrier collision pushes outward.
TEST(FemCantilever, SlabEdgeLoadsTurnAboutTheirOwnHeight)
{
	const struct
	{
		int bL, bR;
		std::vector<const char*> wind;
	} walls[] = {{1, 1, {"LLWIND", "RRWIND"}}, {1, 0, {"LLWIND", "LRWIND"}}, {0, 1, {"RRWIND", "RLWIND"}}};
	for (const auto& r : walls)
	{
		DeckSetup s(1);
		for (int k = 0; k < 2; ++k)
		{
			s.Calc()->m_PartTable[k].m_nSoundWall = k == 0 ? r.bL : r.bR;
			s.Calc()->m_PartTable[k].m_dSoundWall[1] = 2500.0 + 500.0 * k;
		}
		CFEMManage* pFEM = s.Build();
		CDararIzidurApp* pBridge = s.dm->GetBridge();
		const double t = pBridge->m_dSlab[1] / 1000.0;
		for (const char* szCase : r.wind)
		{
			const int k = szCase[0] == 'L' ? 0 : 1;
			const double h = hll_input::SoundWallHeight(s.Calc(), k) / 1000.0;
			const long g = k == 0 ? 0 : pBridge->GetGirdersu() - 1;
			const double D = t + pBridge->GetGirder(g)->GetHeightGirderByJijum(0, 1) / 1000.0 + h;
			// Whole depth (LL, RR) or the wall alone (LR, RL).
			const double e = szCase[0] == szCase[1] ? (h + t / 2.0) - D / 2.0 : h / 2.0 + t / 2.0;
			CLoadForceJoint* p = EdgeLoad(pFEM, szCase);
			ASSERT_NE(p, nullptr) << szCase;
			EXPECT_NEAR(p->m_vMoment.y, e * p->m_vForce.x, 1e-9) << r.bL << r.bR << " " << szCase;
		}
	}
	// The crowd's thrust on the railing of a walkway edge, or on the
	// barrier's top without one, with the deck design's forces (here 3.0 kN/m
	// across and 1.5 kN/m down, not the defaults); the vehicles' collision on
	// an edge without a walkway, a railing on its barrier or not.
	const struct
	{
		int bRailing, bWalkway;
	} edges[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
	for (const auto& edge : edges)
	{
		DeckSetup s(1);
		for (int k = 0; k < 2; ++k)
		{
			s.Calc()->m_PartTable[k].m_nRailing = edge.bRailing;
			s.Calc()->m_PartTable[k].m_dRailing[2] = 1100.0;
			s.Calc()->m_PartTable[k].m_nSidewalk = edge.bWalkway;
			s.Calc()->m_PartData[k].m_dValue7[6] = edge.bWalkway ? 3.0 : 0.0;
			s.Calc()->m_PartData[k].m_dValue7[5] = edge.bWalkway ? 1.5 : 0.0;
		}
		s.Calc()->m_dDesignSpeed = 60.0;
		CFEMManage* pFEM = s.Build();
		CDararIzidurApp* pBridge = s.dm->GetBridge();
		for (int k = 0; k < 2; ++k)
		{
			SCOPED_TRACE(testing::Message() << "railing " << edge.bRailing << ", walkway " << edge.bWalkway << ", edge " << k);
			const char* szCase = k == 0 ? "LRACRASH" : "RRACRASH";
			const char* szFence = k == 0 ? "방호벽(좌)" : "방호벽(우)";
			double dFence = 0.0;
			for (long i = 0; i < pBridge->GetGuardFencesu(); ++i)
				if (pBridge->GetGuardFence(i) && pBridge->GetGuardFence(i)->m_strType == szFence)
				{
					dFence = pBridge->GetGuardFence(i)->GetHeight();
					break;
				}
			CLoadForceJoint* p = EdgeLoad(pFEM, szCase);
			ASSERT_NE(p, nullptr) << szCase;
			const double dOut = k == 0 ? -1.0 : 1.0;
			// A walkway pushes at the railing's top (or the barrier's); the
			// vehicles (10 kN/m at 60 km/h) at 1.0 m above the pavement or at
			// the top of the barrier and its railing, whichever is higher.
			const double hTop = ((edge.bRailing ? 1100.0 : 0.0) + dFence) / 1000.0;
			const double H = edge.bWalkway ? hTop : std::max(hTop, pBridge->GetThickPave() / 1000.0 + 1.0);
			EXPECT_DOUBLE_EQ(p->m_vForce.x, dOut * (edge.bWalkway ? 3.0 : 10.0));
			EXPECT_DOUBLE_EQ(p->m_vForce.y, 0.0);
			EXPECT_DOUBLE_EQ(p->m_vForce.z, edge.bWalkway ? -1.5 : 0.0);
			EXPECT_NEAR(p->m_vMoment.y, H * p->m_vForce.x, 1e-12);
			// The deck design of the same edge takes the same moment.
			if (!edge.bWalkway)
			{
				CCalcFloor floor(s.dm.get());
				floor.SetCollisionLoad(k);
				EXPECT_NEAR(std::fabs(p->m_vMoment.y), deck_record::MomentCollision(s.Calc(), k) / 1.0e6, 1e-9);
			}
		}
	}
}

// The crowd on a walkway of the deck is the deck slab's crowd load, 5 kN/m²
// (the main girders take 3.5), as the slab's own design works it: the left
// walkway of 1.5 m carries 7.5 kN per metre of bridge in its case.
TEST(FemCantilever, WalkwayCrowdIsTheDeckSlabCrowdLoad)
{
	DeckSetup s(1);
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	velmo_test::LayBarriersAndWalkways(pBridge);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = deck.GetModelingPosition();
	CFEMManage fem;
	deck.MakeJointData(&fem, pBx);
	deck.MakeElementData(&fem, pBx);
	long nLC = 0;
	deck.MakePeopleLoad(&fem, pBx, nLC);
	ASSERT_EQ(nLC, 2);
	for (long c = 0; c < 2; ++c)
	{
		EXPECT_EQ(fem.GetLoadCaseName(c), c == 0 ? "L-PEOPLE" : "R-PEOPLE");
		double dSum = 0.0;
		for (long e = 0; e < fem.GetElementSize(); ++e)
		{
			CLoadForce* p = fem.GetElement((WORD)e)->GetLoadForce(c);
			const CVector a = fem.GetJoint(fem.GetElement((WORD)e)->m_nJStt)->m_vPoint;
			const CVector b = fem.GetJoint(fem.GetElement((WORD)e)->m_nJEnd)->m_vPoint;
			for (int i = 0; p && i < p->GetTrapForceSize(); ++i)
			{
				const CLoadForceTrap* tr = p->GetTrapForce(i);
				EXPECT_DOUBLE_EQ(tr->m_vForceStt.z, -5.0);
				EXPECT_DOUBLE_EQ(tr->m_vForceEnd.z, -5.0);
				dSum += tr->m_vForceStt.z * (tr->m_dDistEnd - tr->m_dDistStt) * (b.x - a.x);
			}
		}
		// The left walkway lies whole on the slab (the right one runs to the
		// fixture's slab edge, where the load is cut).
		if (c == 0)
		{
			EXPECT_NEAR(dSum, -7.5, 1e-9);
		}
	}
}

// A crowd case is named for the side of the slab its walkway stands on, as
// the walkway's own weight takes its side, whatever the number of nodes on
// either side: a walkway right of the centre is the right crowd even when
// the left edge has no barrier node before the roadway.
TEST(FemCantilever, TheCrowdCaseIsNamedForTheSideItsWalkwayStandsOn)
{
	const struct
	{
		std::vector<long> types;  // node types from the left edge (0 road, 1 barrier, 3 walkway)
		std::vector<double> widths;  // fixed node widths; -1 takes the rest of the slab
		std::vector<const char*> names;
	} rows[] = {
	    {{0, 1, 3, 1}, {-1, 500, 1500, 500}, {"R-PEOPLE"}},
	    {{1, 3, 1, 0}, {500, 1500, 500, -1}, {"L-PEOPLE"}},
	    {{3, 1, 0, 1, 3}, {1500, 500, -1, 500, 1500}, {"L-PEOPLE", "R-PEOPLE"}},
	    {{0, 3}, {-1, 1500}, {"R-PEOPLE"}},
	};
	for (const auto& r : rows)
	{
		DeckSetup s(1);
		CDararIzidurApp* pBridge = s.dm->GetBridge();
		CFemCantileverCalc deck(s.dm.get(), s.calc.get());
		CPlateBasicIndex* pBx = deck.GetModelingPosition();
		const long n = (long)r.types.size();
		double dFixed = 0.0;
		for (double w : r.widths)
			dFixed += w > 0.0 ? w : 0.0;
		pBridge->m_nQtyHDanNode = n;
		for (long i = 0; i < n; ++i)
		{
			pBridge->SetValueTypeHDan(i, 1, r.types[i]);
			pBridge->m_nTypeHDan[i][2] = 0;
			pBridge->SetLengthHDanByLine(i, r.widths[i] > 0.0 ? r.widths[i] : pBridge->GetWidthSlabDom(pBx) - dFixed);
		}
		CFEMManage fem;
		deck.MakeJointData(&fem, pBx);
		deck.MakeElementData(&fem, pBx);
		long nLC = 0;
		deck.MakePeopleLoad(&fem, pBx, nLC);
		ASSERT_EQ(nLC, (long)r.names.size());
		for (long c = 0; c < nLC; ++c)
			EXPECT_EQ(fem.GetLoadCaseName(c), CString(r.names[c])) << n << " nodes, case " << c;
	}
}

// Two roadways with a median between: the cases of the second roadway of a
// pass also carry every truck of the last case of the first, and the lane
// factor of a DB case follows the trucks it carries (lane 3: 0.9); the
// centrifugal cases count their lane within the roadway.
TEST(FemCantilever, TrucksOfTheFirstRoadwayStayOnTheSecond)
{
	DeckSetup s(1);
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	hll_input::LiveLoadPlace(s.Calc()) = 1;
	s.Calc()->m_PartData[0].m_dValue18[3] = 150.0;
	s.Calc()->m_PartData[1].m_dValue18[3] = 150.0;
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	// Barrier, a 7.0 m roadway (two lanes), median, a 3.45 m roadway (one
	// lane), barrier.
	const double w[] = {450.0, 7000.0, 1000.0, 3450.0, 450.0};
	const long t[] = {1, 0, 2, 0, 1};
	velmo_test::LayCrossSection(pBridge, w, t);
	CFEMManage* pFEM = s.Build();
	ASSERT_NE(pFEM, nullptr);
	auto wheels = [&](const char* szCase) {
		const long c = pFEM->GetLoadCaseIndex(szCase);
		long n = 0;
		for (long e = 0; c >= 0 && e < pFEM->GetElementSize(); ++e)
			if (CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(c))
				n += p->GetPointForceSize();
		return c < 0 ? -1 : n;
	};
	const struct
	{
		const char* szCase;
		long nWheels;
		double dFactor;
	} rows[] = {
	    {"DBL-1", 2, 1.0}, {"DBL-2", 4, 1.0}, {"DBL-3", 6, 0.9},
	    {"DBR-1", 2, 1.0}, {"DBR-2", 4, 1.0}, {"DBR-3", 6, 0.9},
	};
	const CCombo* pDB = pFEM->GetCombo("DB");
	ASSERT_NE(pDB, nullptr);
	ASSERT_EQ(pDB->m_Member.size(), 6u);
	for (const auto& r : rows)
	{
		EXPECT_EQ(wheels(r.szCase), r.nWheels) << r.szCase;
		const auto it = std::find_if(pDB->m_Member.begin(), pDB->m_Member.end(),
		                             [&](const CCombo::Member& m) { return m.m_szName == r.szCase; });
		ASSERT_NE(it, pDB->m_Member.end()) << r.szCase;
		EXPECT_DOUBLE_EQ(it->m_dFactor, r.dFactor) << r.szCase;
	}
	// The centrifugal cases: one horizontal force per truck, lane factors
	// within the roadway.
	const CCombo* pCF = pFEM->GetCombo("CF");
	ASSERT_NE(pCF, nullptr);
	for (const char* szCase : {"LCF-3", "RCF-3"})
	{
		const long c = pFEM->GetLoadCaseIndex(szCase);
		ASSERT_GE(c, 0) << szCase;
		long n = 0;
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
			if (CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(c))
				for (int i = 0; i < p->GetPointForceSize(); ++i)
					n += p->GetPointForce(i)->m_vForce.x != 0.0 ? 1 : 0;
		EXPECT_EQ(n, 3) << szCase;
	}
	for (const CCombo::Member& m : pCF->m_Member)
		EXPECT_DOUBLE_EQ(m.m_dFactor, 1.0) << m.m_szName.GetString();
}

// The lane width of a roadway: its width over its lanes to the millimetre,
// at most 3.6 m, or the user's lane width by the third placing method; the
// second truck stands one lane width beside the first.
TEST(FemCantilever, LaneWidthOfTheTrucksInARoadway)
{
	DeckSetup s(1);
	hll_input::DBWheelEdge(s.Calc()) = 0.6;
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CFEMManage fem;
	for (int j = 0; j < 3; ++j)
		fem.AddJoint((unsigned short)j, j * 10.0, 0.0, 0.0);
	fem.AddElement(0, 0, 1, 4);
	fem.AddElement(1, 1, 2, 4);
	fem.MakeElementLoadForce(1);
	const struct
	{
		double dWidth;
		int nPlace;
		double dUser, dLane;
	} rows[] = {
	    {7.0, 1, 0.0, 3.5},   // two lanes of 3.5 m
	    {8.0, 1, 0.0, 3.6},   // two lanes of 4.0 m, held to 3.6 m
	    {7.0, 2, 3.25, 3.25}, // the user's lane width
	};
	for (const auto& r : rows)
	{
		hll_input::LiveLoadPlace(s.Calc()) = r.nPlace;
		s.Calc()->m_dLaneWidth = r.dUser;
		long nLC = 0;
		CHLLLaneUnit unit;
		ASSERT_EQ(deck.SetDBLoad(&fem, nullptr, 0, 1.0, 1.0 + r.dWidth, nLC, &unit, 2, "DB", "활하중"), 1)
		    << r.dWidth;
		ASSERT_EQ(unit.m_Elements.size(), 2u);
		EXPECT_NEAR(unit.m_Elements[1].m_dLeftPos - unit.m_Elements[0].m_dLeftPos, r.dLane, 1e-9) << r.dWidth;
	}
}

// The deck members take their loads at fractions of their length: a load
// from 0.5 to 3.5 m over members [0, 1], [1, 2], [2, 4] is cut into 0.5 to
// 1, 0 to 1 and 0 to 0.75; wheels and truck forces on an inner joint stand
// at the start of the member beginning there, and none at the last joint.
TEST(FemCantilever, DeckLoadsStandAtFractionsOfTheirMembers)
{
	DeckSetup s(1);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CFEMManage fem;
	const double x[] = {0.0, 1.0, 2.0, 4.0};
	for (int j = 0; j < 4; ++j)
		fem.AddJoint((unsigned short)j, x[j], 0.0, 0.0);
	for (int e = 0; e < 3; ++e)
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4);
	fem.MakeElementLoadForce(1);
	deck.AddTrapForceAtLeft(&fem, 0.5, 3.5, -10.0, -40.0, 0, "T", "G", 1);
	const double want[3][4] = {{0.5, 1.0, -10.0, -15.0}, {0.0, 1.0, -15.0, -25.0}, {0.0, 0.75, -25.0, -40.0}};
	for (int e = 0; e < 3; ++e)
	{
		CLoadForce* p = fem.GetElement((WORD)e)->GetLoadForce(0);
		ASSERT_EQ(p->GetTrapForceSize(), 1) << e;
		const CLoadForceTrap* t = p->GetTrapForce(0);
		EXPECT_NEAR(t->m_dDistStt, want[e][0], 1e-12) << e;
		EXPECT_NEAR(t->m_dDistEnd, want[e][1], 1e-12) << e;
		EXPECT_NEAR(t->m_vForceStt.z, want[e][2], 1e-12) << e;
		EXPECT_NEAR(t->m_vForceEnd.z, want[e][3], 1e-12) << e;
		EXPECT_EQ(t->m_nRelative, 1) << e;
		EXPECT_EQ(t->m_szGroup, "G") << e;
	}
	EXPECT_TRUE(deck.AddUnitPointForceAtLeft(&fem, 3.0, 0, "W", "G", 50.0));
	const CLoadForcePoint* w = fem.GetElement(2)->GetLoadForce(0)->GetPointForce(0);
	ASSERT_NE(w, nullptr);
	EXPECT_NEAR(w->m_dDist, 0.5, 1e-12);
	EXPECT_DOUBLE_EQ(w->m_vForce.z, -50.0);
	EXPECT_FALSE(deck.AddUnitPointForceAtLeft(&fem, 4.0, 0, "W", "G", 50.0));
	EXPECT_EQ(deck.AddPointForceMomentAtLeft(&fem, 1.0, 0, CVector(2, 0, 0), CVector(0, 3.6, 0), "CF", "G"), 1);
	const CLoadForce* p1 = fem.GetElement(1)->GetLoadForce(0);
	ASSERT_GE(p1->GetPointForceSize(), 1);
	EXPECT_EQ(p1->GetPointForce(0)->m_dDist, 0.0);
	EXPECT_EQ(deck.AddPointForceMomentAtLeft(&fem, 4.0, 0, CVector(2, 0, 0), CVector(0, 3.6, 0), "CF", "G"), 0);
}

// A member that leaves the deck line at the slab's edge (one end below it)
// is no slab: the unit strip and the point loads stop at the last deck
// joint, while a load of its own runs on along every member.
TEST(FemCantilever, UnitStripStopsAtTheLastDeckMember)
{
	DeckSetup s(1);
	CFemCantileverCalc deck(s.dm.get(), s.calc.get());
	CFEMManage fem;
	fem.AddJoint(0, 0.0, 0.0, 0.0);
	fem.AddJoint(1, 1.0, 0.0, 0.0);
	fem.AddJoint(2, 2.0, 0.0, 0.0);
	fem.AddJoint(3, 3.0, 0.0, -1.0);
	fem.AddElement(0, 0, 1, 4);
	fem.AddElement(1, 1, 2, 4);
	fem.AddElement(2, 2, 3, 4);
	fem.MakeElementLoadForce(3);
	ASSERT_EQ(deck.GetLoadApplyMemberCount(&fem), 2);
	EXPECT_FALSE(deck.AddUnitTrapForceAtLeft(&fem, 1.5, 2.5, 0, "U", "G"));
	const CLoadForce* p1 = fem.GetElement(1)->GetLoadForce(0);
	ASSERT_EQ(p1->GetTrapForceSize(), 1);
	EXPECT_NEAR(p1->GetTrapForce(0)->m_dDistStt, 0.5, 1e-12);
	EXPECT_NEAR(p1->GetTrapForce(0)->m_dDistEnd, 1.0, 1e-12);
	EXPECT_EQ(fem.GetElement(2)->GetLoadForce(0)->GetTrapForceSize(), 0);
	// A strip that starts past the deck is not laid at all.
	deck.AddUnitTrapForceAtLeft(&fem, 2.2, 2.8, 1, "U", "G");
	EXPECT_EQ(fem.GetElement(2)->GetLoadForce(1)->GetTrapForceSize(), 0);
	// The load of its own takes every member under it.
	deck.AddTrapForceAtLeft(&fem, 1.5, 2.5, -1.0, -1.0, 2, "T", "G", 1);
	ASSERT_EQ(fem.GetElement(2)->GetLoadForce(2)->GetTrapForceSize(), 1);
	EXPECT_NEAR(fem.GetElement(2)->GetLoadForce(2)->GetTrapForce(0)->m_dDistEnd, 0.5, 1e-12);
}
