// The transverse analyses: cross frames, girder lines, load placement,
// load cases and the three runs.

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/HLLLane.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>
#include <Steelrol/BMCreator.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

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
void MakeTwoGirderBridge(CDataManage& dm)
{
	MakeVariantBridge(dm, 2, 1, {kFixtureSupportSta[0], 60000.0, kFixtureSupportSta[kFixtureSpans]});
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

struct RecordingSink : IStatusSink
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

struct StatusHook
{
	CBMCreator bm;
	CTStandard status;
	RecordingSink sink;
	explicit StatusHook(CDataManage* dm) : bm(dm)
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
		StatusHook hook(s.dm.get());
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
