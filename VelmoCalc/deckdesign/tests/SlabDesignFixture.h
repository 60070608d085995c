#pragma once
// The slab design tests' bridge: the plate-girder sample bridge with its
// deck in place, made a reinforced-concrete deck (no tendon points, the deck
// path switch off), slab edges 200 mm, standard thickness 260, no haunch,
// pavement 80, Ec 26,000, unit weights 2.5e-5 (slab) and 2.3e-5 (pavement)
// N/mm³, main bars D19 + D16 at 125 on every part.  As the sample gives it:
// 4 girders at 3,000, overhangs 1,200 and 1,300, sections 450 / 11,100 /
// 450 with a barrier at each edge (D1 30, W3 230, W4 70, W5 120, H 205 /
// 175 / 700 and its mirror), upper flanges 300 wide, no web plates, fck 30,
// fy 400, grade "1 등급".

#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

namespace velmo_test
{
inline void MakeSlabDesignBridge(CDataManage& dm)
{
	MakeSampleGirderBridge(dm, 90.0);
	PlaceDeckOnBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_nQtyTendon = 0;
	pBridge->m_nDeckReport = 0;
	pBridge->m_dSlab[0] = 200.0;
	pBridge->m_dSlab[1] = 260.0;
	pBridge->m_dSlab[2] = 200.0;
	pBridge->m_dSlab[3] = 0.0;
	pBridge->m_dSlab[5] = 80.0;
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dEc = 26000.0;
	pCalc->m_dUnitWeight[2] = 2.5e-5;
	pCalc->m_dUnitWeight[7] = 2.3e-5;
	for (long n = 0; n < 3; ++n)
	{
		deck_record::BarIndex(pCalc, n, deck_record::kMainGen1) = 2;
		deck_record::BarIndex(pCalc, n, deck_record::kMainGen2) = 1;
		deck_record::BarText(pCalc, n, deck_record::kMainGen1) = "19";
		deck_record::BarText(pCalc, n, deck_record::kMainGen2) = "16";
		deck_record::MainSpacing(pCalc, n) = 125.0;
	}
}

// Moves a slab edge line so that the overhang of that side is dOverhang.
inline void SetOverhang(CDataManage& dm, bool bLeft, double dOverhang)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	if (bLeft)
	{
		pBridge->m_dWidthSlabLeft = dOverhang;
		pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - dOverhang;
	}
	else
	{
		const long nLast = pBridge->GetGirdersu() - 1;
		pBridge->m_dWidthSlabRight = dOverhang;
		pBridge->GetSlabRight()->m_dGirderCenter = pBridge->GetGirder(nLast)->m_dGirderCenter + dOverhang;
	}
}

class CSlabDesignFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		MakeSlabDesignBridge(*m_pDM);
	}
	CDataManage& DM() { return *m_pDM; }
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	CCalcData* Calc() { return m_pDM->GetCalcData(); }
	std::unique_ptr<CDataManage> m_pDM;
};
}  // namespace velmo_test
