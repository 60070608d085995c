#pragma once
// The plate-girder sample bridge (4 girders 3 m apart, cross beams at the
// supports 10,000, 40,000, 80,000, 110,000 and at 25,000, 60,000, 95,000)
// with its frame models and empty result records that a design test fills
// by hand; steel grades of the cross-member rows of the steel-section table
// SS400, bolts F10T.

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelMaterialData.h"
#include "VelmoData/steeltable/SteelSection.h"

#include <Kelvo/FEMManage.h>

#include <gtest/gtest.h>

#include <memory>

namespace velmo_test
{
// Result slots of a plate-girder bridge's element results.
constexpr int kDesignSlotSteel = 0, kDesignSlotSlab = 5, kDesignSlotAfter = 6, kDesignSlotLiveMax = 7,
              kDesignSlotLiveMin = 8, kDesignSlotSettleMax = 11, kDesignSlotSettleMin = 12;
constexpr int kDesignShear = 0, kDesignAxial = 2, kDesignMoment = 4;

class DesignBridge : public ::testing::Test
{
protected:
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;

	void SetUp() override
	{
		MakeSampleGirderBridge(dm, 90.0);
		GivePlates(dm);
		// The bolt table of a new project.
		dm.GetSteelBolt()->SetDataInit();
		CSteelSection* pSec = dm.GetSteelSection();
		for (long n : {7L, 8L, 9L, 10L, 27L, 28L, 29L, 36L, 37L, 46L, 47L, 48L, 55L, 56L})
			pSec->SetSymbol(n, "SS400");
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		CFemModelingCalc fem(&dm, calc.get());
		RunTransverse(dm, *calc);
		ASSERT_TRUE(fem.MakeFrameModeling());
		calc->MakeResultArray(4);
		for (long nKind : {0L, 2L, 3L, 4L})
		{
			CFEMManage* pFEM = calc->GetModelingFemData(nKind);
			CResultArray* pRes = calc->GetModelingResult(nKind);
			ASSERT_TRUE(pFEM && pRes);
			pRes->MakeElementResult(pFEM->GetElementSize());
			pRes->MakeJointResult(pFEM->GetJointSize());
		}
	}

	CPlateBasicIndex* Bx(long nG, double dSta)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(nG);
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return nullptr;
	}
	CPlateCrossBeam* CrossBeam(long nG, double dSta) { return Bx(nG, dSta)->GetSection()->GetCrossBeam(); }

	// The cross beam's plates: upper flange bu x T2, lower bl x T1, web H x T3.
	void SetPlates(long nG, double dSta, double bu, double tu, double bl, double tl, double h, double tw)
	{
		CPlateCrossBeam* p = CrossBeam(nG, dSta);
		p->m_uM = bu / 2.0;
		p->m_T2 = tu;
		p->m_dM = bl / 2.0;
		p->m_T1 = tl;
		p->m_H = h;
		p->m_T3 = tw;
	}

	// One value at the five quarter points of an element for a slot.
	void SetElementForce(long nKind, long nElem, int nSlot, int nComp, double v)
	{
		CElementResult* r = calc->GetModelingResult(nKind)->GetElementResult(nElem);
		ASSERT_NE(r, nullptr);
		for (int k = 0; k < 5; ++k)
			r->m_dValue[nSlot][nComp][k] = v;
	}

	// The deck loads of the cross-beam tests: (pavement + slab) = dLoad N/mm²
	// (no pavement), S = dS at the first support, wheel load dPr N.
	void SetDeckLoads(CPlateBasicIndex* pBx, double dLoad, double dS, double dPr)
	{
		CDararIzidurApp* pBridge = dm.GetBridge();
		pBridge->m_dSlab[5] = 0.0;
		pBridge->m_dDisEnd[1] = dS - pBridge->m_dDisEnd[2];
		const double t = pBx->GetGirder()->GetThickSlab(pBx, 0.0);
		dm.GetCalcData()->m_dUnitWeight[2] = dLoad / t;
		dm.GetCalcData()->SetGradeLoad(1, dPr);
	}

	// The height exposed to wind made dD by the left sound barrier, the
	// bridge width dB.
	void SetWindSize(CPlateBasicIndex* pBx, double dB, double dD)
	{
		CDararIzidurApp* pBridge = dm.GetBridge();
		_CALC_PART_TABLE& t = dm.GetCalcData()->m_PartTable[0];
		t.m_nSoundWall = 1;
		t.m_nRailing = 0;
		t.m_dSoundWall[1] = dD - pBx->GetHeightGirderByBx(1) - pBridge->m_dSlab[1];
		pBridge->SetWidthSlabTotal(dB);
	}
};

// An angle row: sizes, area cm², axis radii cm, principal radii cm.
inline void SetAngleRow(CSteelMaterialData& r, double H, double B, double T, double A, double rx, double ru,
                        double rv)
{
	r.m_nType = CSteelMaterialData::STEELTYPE_LSAME;
	r.m_dH = H;
	r.m_dB = B;
	r.m_dT1 = T;
	r.m_dT2 = 0.0;
	r.m_dArea = A;
	r.m_dRx = r.m_dRy = rx;
	r.m_dRu = ru;
	r.m_dRv = rv;
	r.m_dZx = r.m_dZy = 24.7;
}
// Gives every joint of the dead-load models the same vertical reactions
// (kN): steel and slab in model 0, after composite action in model 2.
// Returns model 0's joint count.
inline long SetDeadReactions(CVelmoCalcStd& calc, double dSteel, double dSlab, double dAfter)
{
	CResultArray* r0 = calc.GetModelingResult(0);
	CResultArray* r2 = calc.GetModelingResult(2);
	const long n0 = calc.GetModelingFemData(0)->GetJointSize();
	for (long j = 0; j < n0; ++j)
	{
		r0->GetJointResult(j)->m_vValue[0][CJointResult::kReaction].z = dSteel;
		r0->GetJointResult(j)->m_vValue[5][CJointResult::kReaction].z = dSlab;
	}
	for (long j = 0; j < calc.GetModelingFemData(2)->GetJointSize(); ++j)
		r2->GetJointResult(j)->m_vValue[6][CJointResult::kReaction].z = dAfter;
	return n0;
}

}  // namespace velmo_test
