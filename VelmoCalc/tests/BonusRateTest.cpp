// The steel self-weight factor, the status texts of its run, and the
// calculation data roles it writes.

#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/tests/GirderArchiveUtil.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Steelrol/BMCreator.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo_test;

namespace
{
// A bill that weighs what the test says.
class CFixedBill : public CBMCreator
{
public:
	CFixedBill(CDataManage* pDM, double dWeight) : CBMCreator(pDM), m_dWeight(dWeight) {}
	UINT DoWork() override
	{
		++m_nRuns;
		m_dTotalWeight = m_nWork == 10 ? m_dWeight : 0.0;
		return 1;
	}
	double m_dWeight;
	int m_nRuns = 0;
};

struct TextSink : IStatusSink
{
	std::vector<CString> texts;
	void SetPaneText(int, const CString& sz) override { texts.push_back(sz); }
	void ShowProgress(BOOL) override {}
	void SetProgressRange(int, int) override {}
	void SetProgressPos(int) override {}
};
}  // namespace

TEST(BonusRate, RealOverComputedSteelWeight)
{
	CDataManage dm;
	MakeSampleGirderBridge(dm, 90.0);
	GivePlates(dm);
	CVelmoCalcStd calc(&dm);
	CFemModelingCalc fem(&dm, &calc);
	CCalcData* pCalc = dm.GetCalcData();

	// No bill: nothing to compare with, the factor stays 1.0.
	EXPECT_EQ(fem.CalcBonusRate(), 0.0);
	EXPECT_EQ(pCalc->GetSteelSelfWeightFactor(), 1.0);

	CFixedBill bill(&dm, 250000.0);
	CTStandard status;
	TextSink sink;
	status.SetStatusSink(&sink);
	bill.m_pTStandard = &status;
	dm.SetBMStandard(&bill);
	const double dRet = fem.CalcBonusRate();
	dm.SetBMStandard(nullptr);
	EXPECT_EQ(dRet, 250.0);
	EXPECT_EQ(bill.m_nRuns, 1);
	ASSERT_EQ(sink.texts.size(), 2u);
	EXPECT_EQ(sink.texts[0], "강재 총 중량 계산중...");
	EXPECT_EQ(sink.texts[1], "강재 총 중량 계산 완료.");

	// The computed weight by hand: girder segments between cross members
	// with the mean of their end areas, cross beams over their web-to-web
	// length, all times the steel unit weight.
	const double gamma = dm.GetSteelUWeight()->m_dSteel * 1e6;
	double dWeight = 0.0;
	for (long g = 0; g < 4; ++g)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
		CPlateBxFinder finder(pGir);
		std::vector<CPlateBasicIndex*> bx;
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			bx.push_back(p);
		for (size_t i = 0; i + 1 < bx.size(); ++i)
		{
			auto area = [&](CPlateBasicIndex* p) {
				const double Hw = pGir->GetHeightGirderByStaAng(p->GetStation()) - kPlateUpT - kPlateDnT;
				return (kPlateUpW * kPlateUpT + kPlateDnW * kPlateDnT + Hw * kPlateWebT) / 1e6;
			};
			dWeight += (area(bx[i]) + area(bx[i + 1])) / 2.0 *
			           pGir->GetLengthDimType(bx[i]->GetStation(), bx[i + 1]->GetStation(), 0.0, TRUE, 0) / 1000.0 * gamma;
		}
		if (g < 3)
			for (CPlateBasicIndex* p : bx)
				dWeight += (kCrUpW * kCrUpT + kCrDnW * kCrDnT + kCrWebH * kCrWebT) / 1e6 *
				           pGir->GetDisPlanPlateWebToWeb(p) / 1000.0 * gamma;
	}
	ASSERT_GT(dWeight, 0.0);
	const double dReal = dm.GetOwnGlobalOption()->GetAccelerationOfGravity() * 250.0;
	EXPECT_NEAR(pCalc->GetSteelWeightCalc(), dWeight, dWeight * 1e-9);
	EXPECT_DOUBLE_EQ(pCalc->GetSteelWeightReal(), dReal);
	EXPECT_DOUBLE_EQ(pCalc->GetSteelSelfWeightFactor(), std::floor(dReal / dWeight * 1e6 + 0.5) / 1e6);
}

// The factor scales the steel weight that the dead loads compute with the
// calculation data's steel unit weight, so the computed weight takes that
// same unit weight (the steel table's only where the data sets none).
TEST(BonusRate, ComputedWeightTakesTheDeadLoadsUnitWeight)
{
	CDataManage dm;
	MakeSampleGirderBridge(dm, 90.0);
	GivePlates(dm);
	CVelmoCalcStd calc(&dm);
	CFemModelingCalc fem(&dm, &calc);
	CCalcData* pCalc = dm.GetCalcData();
	CFixedBill bill(&dm, 250000.0);
	dm.SetBMStandard(&bill);
	const double dTable = dm.GetSteelUWeight()->m_dSteel;
	pCalc->m_dUnitWeight[0] = 0.0;
	fem.CalcBonusRate();
	const double dByTable = pCalc->GetSteelWeightCalc();
	pCalc->m_dUnitWeight[0] = 2.0 * dTable;
	fem.CalcBonusRate();
	dm.SetBMStandard(nullptr);
	ASSERT_GT(dByTable, 0.0);
	EXPECT_NEAR(pCalc->GetSteelWeightCalc(), 2.0 * dByTable, dByTable * 1e-12);
	EXPECT_DOUBLE_EQ(pCalc->GetSteelSelfWeightFactor(),
	                 std::floor(pCalc->GetSteelWeightReal() / (2.0 * dByTable) * 1e6 + 0.5) / 1e6);
}

TEST(BonusRate, CalculationDataRolesKeepTheArchive)
{
	CDataManage dm;
	BuildBridge(dm);
	CCalcData* pCalc = dm.GetCalcData();
	const std::vector<BYTE> before = StoreBytes([&](CArchive& ar) { pCalc->Serialize(ar); });
	// Roles are names of the stored fields: setting and reading them back
	// through the archive changes nothing else.
	pCalc->SetFrameModelMade(1);
	pCalc->SetFrameResultFlag(1, 1);
	pCalc->SetSteelWeight(10.0, 8.0, 1.25);
	pCalc->SetDoneHLL(1);
	const std::vector<BYTE> after = StoreBytes([&](CArchive& ar) { pCalc->Serialize(ar); });
	EXPECT_EQ(before.size(), after.size());
	CDataManage dm2;
	CCalcData* pBack = dm2.GetCalcData();
	LoadBytes(after, [&](CArchive& ar) { pBack->Serialize(ar); });
	EXPECT_EQ(pBack->IsFrameModelMade(), 1);
	EXPECT_EQ(pBack->GetFrameResultFlag(1), 1);
	EXPECT_EQ(pBack->GetSteelSelfWeightFactor(), 1.25);
	EXPECT_EQ(pBack->IsDoneHLL(), 0);  // a done flag is not stored
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { pBack->Serialize(ar); }), after);
	// The fixture's own data re-saves byte for byte.
	CDataManage dm3;
	LoadBytes(before, [&](CArchive& ar) { dm3.GetCalcData()->Serialize(ar); });
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { dm3.GetCalcData()->Serialize(ar); }), before);
}

TEST(BonusRate, StdAngleOfACentreLineWithoutLength)
{
	CDataManage dm;
	MakeSampleGirderBridge(dm, 90.0);
	CVelmoCalcStd calc(&dm);
	CFemModelingCalc fem(&dm, &calc);
	// The fixture's road runs along x: the model keeps its axes.
	const CDPoint v = fem.GetStdAngle();
	EXPECT_NEAR(v.x, 1.0, 1e-12);
	EXPECT_NEAR(v.y, 0.0, 1e-12);
	// A centre line whose Bx all stand at one station has no direction.
	CPlateGirderApp* pCentre = dm.GetBridge()->GetGirder(-1);
	CPlateBxFinder finder(pCentre);
	for (CPlateBasicIndex* p = finder.GetBxFirst(0); p; p = finder.GetBxNext())
		p->SetStation(50000.0);
	EXPECT_EQ(fem.GetStdAngle(), CDPoint(1.0, 0.0));
}
