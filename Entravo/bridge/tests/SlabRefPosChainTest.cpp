// The slab step's reference-thickness position W (column 8 of its dimension
// grid) from end to end: typed in the step, taken on leaving it, saved with
// the project's data, opened into a fresh project, and read there by the
// plan's cantilever haunch lines and the deck's cross-beam haunch bar.
#include "Entravo/bridge/SlabJewonDlg.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
CPlateBasicIndex* FirstBxOf(CPlateGirderApp* pGir, uint64_t nFlag)
{
	CPlateBxFinder f(pGir);
	return f.GetBxFirst(nFlag);
}

// The first Bx of a girder that holds a cross beam.
CPlateBasicIndex* CrossBeamBxOf(CPlateGirderApp* pGir)
{
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* p = pGir->GetBx(pos);
		if (p->GetSection() != nullptr && p->GetSection()->GetCrossBeam() != nullptr)
			return p;
	}
	return nullptr;
}

// The distances of the plan's two cantilever haunch lines from the
// alignment, in ascending order.
std::vector<double> HaunchLineOffsets(CDataManage& dm)
{
	CDararIzidurApp* pB = dm.GetBridge();
	CPlateGirderApp* pL = pB->GetGirder(0);
	CPlateGirderApp* pR = pB->GetGirder(pB->GetGirdersu() - 1);
	CVelmoDrawPyung draw(&dm);
	CDavaro dom;
	draw.DrawSlabCantileverHunchLine(&dom, FirstBxOf(pL, BX_STT_GIRDER), FirstBxOf(pL, BX_END_GIRDER),
	                                 FirstBxOf(pR, BX_STT_GIRDER), FirstBxOf(pR, BX_END_GIRDER));
	std::vector<double> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		v.push_back(static_cast<CObLine*>(p)->m_SttPoint.y);
	std::sort(v.begin(), v.end());
	return v;
}
}  // namespace

TEST(SlabRefPosChain, TypedInTheSlabStepSavedReopenedAndReadByThePlanAndTheDeck)
{
	for (double dW : {75.0, -40.0})
	{
		SCOPED_TRACE(dW);
		std::vector<BYTE> saved;
		{
			calc_step_test::CalcProject p;
			p.Open(30017);
			auto* pStep = p.Step<CSlabJewonDlg>(30017);
			ASSERT_NE(pStep, nullptr);
			CGridCtrl& grid = pStep->GetDimGrid();
			ASSERT_STREQ((LPCTSTR)grid.GetTextMatrix(0, 8), "슬래브두께\n기준위치(W)");
			grid.SetTextMatrix(1, 8, "%.0lf", dW);
			grid.SetFocusCell(1, 8);
			pStep->OnCellChangedData(nullptr, nullptr);
			pStep->OnButtonNext();
			ASSERT_EQ(p.Bridge()->m_dSlab[6], dW);
			saved = velmo_test::StoreRoot(p.data);
		}
		// The project opened twice: once as saved, once with W put back to
		// 0, the reference for what W moves.
		CDataManage q, q0;
		velmo_test::LoadRoot(q, saved);
		velmo_test::LoadRoot(q0, saved);
		CDararIzidurApp* pB = q.GetBridge();
		ASSERT_EQ(pB->m_dSlab[6], dW);
		q0.GetBridge()->m_dSlab[6] = 0.0;

		// The plan: both haunch lines lie W further out (positive W) from
		// the outer girders' flange edges than at W = 0.
		const std::vector<double> at = HaunchLineOffsets(q);
		const std::vector<double> atZero = HaunchLineOffsets(q0);
		ASSERT_EQ(at.size(), 2u);
		ASSERT_EQ(atZero.size(), 2u);
		EXPECT_NEAR(at[0], atZero[0] - dW, 1e-6);
		EXPECT_NEAR(at[1], atZero[1] + dW, 1e-6);

		// The deck: the cross-beam haunch bar grows by six times W.
		q.GetDeckData()->m_pDB = pB;
		q0.GetDeckData()->m_pDB = q0.GetBridge();
		CPlateBasicIndex* pBx = CrossBeamBxOf(pB->GetGirder(1));
		CPlateBasicIndex* pBx0 = CrossBeamBxOf(q0.GetBridge()->GetGirder(1));
		ASSERT_NE(pBx, nullptr);
		ASSERT_NE(pBx0, nullptr);
		EXPECT_NEAR(q.GetDeckData()->GetLengthCrossBeamHunchRebar(pBx, FALSE),
		            q0.GetDeckData()->GetLengthCrossBeamHunchRebar(pBx0, FALSE) + 6.0 * dW, 1e-9);
	}
}
