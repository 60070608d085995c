#pragma once
// The plate-girder sample bridge with plates, steel grades, a frame model
// and empty result records that the section-stress tests fill: every
// element gets the same value at its five quarter points, so a force reads
// that value at any station.

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo_test
{
// Force components and the result slots of a plate-girder bridge.
constexpr int kShear = 0, kMoment = 4, kTorsion = 5;
constexpr int kSlotSteel = 0;        // model 0, selector 0x8
constexpr int kSlotSlab = 5;         // model 0, selector 0x1
constexpr int kSlotPostDead = 6;     // model 2, selector 0x10
constexpr int kSlotLiveMax = 7;      // model 3, selector 0x20
constexpr int kSlotLiveMin = 8;      // model 3, selector 0x40
constexpr int kSlotPeoCarMax = 9;    // model 3, selector 0x80
constexpr int kSlotPeoCarMin = 10;   // model 3, selector 0x100
constexpr int kSlotWindMax = 21;     // model 3, selector 0x200000
constexpr int kSlotWindMin = 22;     // model 3, selector 0x400000
constexpr double kCrossBeamTerm = 5000.0;

inline void GiveGrades(CDataManage& dm, const char* szFlange, const char* szWeb)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
		for (long nRow = 0; nRow < 3; ++nRow)
			for (long i = 0;; ++i)
			{
				CPlateFactChain* pChain = static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, i));
				if (!pChain)
					break;
				pChain->m_strMaterial = nRow == 2 ? szWeb : szFlange;
			}
	}
}

class StressBridge : public ::testing::Test
{
protected:
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	long nElem = 0;

	void SetUp() override
	{
		MakeSampleGirderBridge(dm, 90.0);
		GivePlates(dm);
		GiveGrades(dm, "SM490", "SM490");
		// Cross beams 5 m apart for the warping check (mm).
		dm.GetBridge()->m_dCrossBeamTerm = kCrossBeamTerm;
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		CFemModelingCalc fem(&dm, calc.get());
		RunTransverse(dm, *calc);
		ASSERT_TRUE(fem.MakeFrameModeling());
		nElem = calc->GetModelingFemData(0)->GetElementSize();
		calc->MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
			calc->m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
	}
	// One value at every quarter point of every element for a slot of a model.
	void FillAll(long nKind, int nSlot, int nComp, double v)
	{
		for (long e = 0; e < nElem; ++e)
			for (int k = 0; k < 5; ++k)
				calc->GetModelingResult(nKind)->GetElementResult(e)->m_dValue[nSlot][nComp][k] = v;
	}
	// Bending moments (kN·m) of the composite dead load and the moving-load
	// envelope, which decide the sign of the section.
	void SetPostDeadAndLive(double dMv, double dLiveMax, double dLiveMin)
	{
		FillAll(2, kSlotPostDead, kMoment, dMv);
		FillAll(3, kSlotLiveMax, kMoment, dLiveMax);
		FillAll(3, kSlotLiveMin, kMoment, dLiveMin);
	}
	void SetWebGrade(const char* szWeb) { GiveGrades(dm, "SM490", szWeb); }
};
}  // namespace velmo_test
