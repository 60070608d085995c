// The shared records of the transverse-member designs: the bolt-size
// parser, the frame forces of a cross beam and the dead-load reactions.
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/tests/design/DesignFixture.h"

#include <gtest/gtest.h>

using namespace velmo_test;

TEST(DesignRecords, BoltDiameterReadsTheNumberAfterTheM)
{
	struct Case
	{
		const char* szText;
		double dDia;
	} cases[] = {
	    {"M24", 24.0}, {"M22", 22.0}, {"24", 24.0}, {"", 0.0}, {"X", 0.0},
	    // A size written after its grade reads the diameter after the "M",
	    // not the grade's 10 of F10T.
	    {"F10T M22", 22.0}, {"F8T-M20", 20.0},
	};
	for (const Case& c : cases)
		EXPECT_DOUBLE_EQ(GetBoltDiameter(c.szText), c.dDia) << c.szText;
}

TEST(DesignRecords, RecordsStartAtZeroAndPlatesTakeTheirProperties)
{
	CCrossBeamJewon plate(28);
	EXPECT_EQ(plate.m_nMaterialKind, 28);
	EXPECT_EQ(plate.m_strMaterial, "");
	EXPECT_EQ(plate.m_dArea, 0.0);
	// Upper flange 300 x 12 over a 1200 web: y = (12 + 1200)/2 = 606.
	plate.SetProperties(300.0, 12.0, 606.0);
	EXPECT_DOUBLE_EQ(plate.m_dArea, 3600.0);
	EXPECT_DOUBLE_EQ(plate.m_dAY, 3600.0 * 606.0);
	EXPECT_DOUBLE_EQ(plate.m_dAY2, 3600.0 * 606.0 * 606.0);
	EXPECT_DOUBLE_EQ(plate.m_dIo, 12.0 * 12.0 * 12.0 * 300.0 / 12.0);
	CBracingJewon member;
	EXPECT_EQ(member.m_dArea + member.m_dRmin + member.m_dLength + member.m_dZ, 0.0);
	CFrameElementLoad load;
	load.SetFrameLoad(nullptr, 3);
	EXPECT_EQ(load.m_dMomentMax + load.m_dShearMin + load.m_dAxialMax, 0.0);
	EXPECT_DOUBLE_EQ(MToMm(1.5), 1500.0);
	EXPECT_DOUBLE_EQ(Mm2ToM2(2.0e6), 2.0);
	EXPECT_DOUBLE_EQ(Cm2ToMm2(17.0), 1700.0);
	EXPECT_DOUBLE_EQ(CmToMm(2.71), 27.1);
	EXPECT_DOUBLE_EQ(MmToCm(27.1), 2.71);
}

TEST(DesignRecords, DeadReactionReadsTheDeadLoadSlots)
{
	CJointResult r;
	r.m_vValue[0][CJointResult::kReaction].z = 10.0;  // steel weight, model 0
	r.m_vValue[5][CJointResult::kReaction].z = 5.0;   // slab, model 0
	r.m_vValue[6][CJointResult::kReaction].z = 2.0;   // after composite action, model 2
	r.m_vValue[0][CJointResult::kReaction].x = 99.0;  // a horizontal reaction does not count
	EXPECT_DOUBLE_EQ(GetDeadReactionKN(&r, 0), 15.0);
	EXPECT_DOUBLE_EQ(GetDeadReactionKN(&r, 2), 2.0);
	EXPECT_DOUBLE_EQ(GetDeadReactionKN(&r, 3), 0.0);
	EXPECT_DOUBLE_EQ(GetDeadReactionKN(nullptr, 0), 0.0);
	EXPECT_DOUBLE_EQ(GetDeadReactionColumnKN(&r, 0), 10.0);
	EXPECT_DOUBLE_EQ(GetDeadReactionColumnKN(&r, 1), 5.0);
}

using DesignRecordsBridge = DesignBridge;

TEST_F(DesignRecordsBridge, FrameLoadSumsTheSixLoadCaseSets)
{
	dm.GetCalcData()->SetSettlement(1);
	CFemModelingCalc fem(&dm, calc.get());
	const long e = (long)fem.GetElemByCrossBx(Bx(0, 25000.0));
	ASSERT_GE(e, 0);
	// Moments (kN·m) under masks 9, 16, 32, 64, 512, 1024; shears and axial
	// forces (kN) one tenth and one hundredth of them.
	const struct
	{
		long nKind;
		int nSlot;
		double M;
	} sets[] = {{0, kDesignSlotSteel, 10.0}, {2, kDesignSlotAfter, 20.0},     {3, kDesignSlotLiveMax, 30.0},
	            {3, kDesignSlotLiveMin, -5.0}, {4, kDesignSlotSettleMax, 2.0}, {4, kDesignSlotSettleMin, -1.0}};
	for (const auto& s : sets)
	{
		SetElementForce(s.nKind, e, s.nSlot, kDesignMoment, s.M);
		SetElementForce(s.nKind, e, s.nSlot, kDesignShear, s.M / 10.0);
		SetElementForce(s.nKind, e, s.nSlot, kDesignAxial, s.M / 100.0);
	}
	CFemStressCalc stress(&dm, calc.get());
	CFrameElementLoad load;
	load.SetFrameLoad(&stress, e);
	for (int i = 0; i < CFrameElementLoad::kSets; ++i)
		EXPECT_NEAR(load.m_dMoment[i], sets[i].M * 1e6, 1e-3) << i;
	// Max 10 + 20 + 30 + 2 = 62 kN·m, min 10 + 20 - 5 - 1 = 24 kN·m.
	EXPECT_NEAR(load.m_dMomentMax, 62e6, 1e-3);
	EXPECT_NEAR(load.m_dMomentMin, 24e6, 1e-3);
	EXPECT_NEAR(load.m_dShearMax, 6.2e3, 1e-6);
	EXPECT_NEAR(load.m_dShearMin, 2.4e3, 1e-6);
	EXPECT_NEAR(load.m_dAxialMax, 620.0, 1e-6);
	EXPECT_NEAR(load.m_dAxialMin, 240.0, 1e-6);

	// A minimum set takes its least value along the member, a maximum set
	// its largest: live min -20 at the quarter point, settlement min -4 at
	// the end, live max 36 at mid-length.
	const struct
	{
		long nKind;
		int nSlot;
		double v[5];
	} varying[] = {{3, kDesignSlotLiveMin, {-5.0, -20.0, -8.0, -3.0, -1.0}},
	               {4, kDesignSlotSettleMin, {-1.0, -2.0, -3.0, -3.5, -4.0}},
	               {3, kDesignSlotLiveMax, {30.0, 31.0, 36.0, 31.0, 30.0}}};
	for (const auto& s : varying)
	{
		CElementResult* r = calc->GetModelingResult(s.nKind)->GetElementResult(e);
		for (int k = 0; k < 5; ++k)
			r->m_dValue[s.nSlot][kDesignMoment][k] = s.v[k];
	}
	CFrameElementLoad along;
	along.SetFrameLoad(&stress, e);
	EXPECT_NEAR(along.m_dMoment[3], -20e6, 1e-3);
	EXPECT_NEAR(along.m_dMoment[5], -4e6, 1e-3);
	EXPECT_NEAR(along.m_dMoment[2], 36e6, 1e-3);
	// Max 10 + 20 + 36 + 2 = 68 kN·m, min 10 + 20 - 20 - 4 = 6 kN·m.
	EXPECT_NEAR(along.m_dMomentMax, 68e6, 1e-3);
	EXPECT_NEAR(along.m_dMomentMin, 6e6, 1e-3);

	CFrameElementLoad none;
	none.SetFrameLoad(&stress, -1);
	for (int i = 0; i < CFrameElementLoad::kSets; ++i)
		EXPECT_EQ(none.m_dMoment[i] + none.m_dShear[i] + none.m_dAxial[i], 0.0);
	EXPECT_EQ(none.m_dMomentMax + none.m_dMomentMin + none.m_dShearMax + none.m_dShearMin + none.m_dAxialMax +
	              none.m_dAxialMin,
	          0.0);
}
