#pragma once
// The deck tests' bridge: the girder tests' sample bridge (3 spans 30, 40
// and 30 m, 4 girders at -4,500, -1,500, 1,500 and 4,500, straight and
// square, or turned to 60 degrees) with what the deck reads of it made
// whole, as the document would:
//   - the slab-edge lines, which the sample leaves at offset 0, are placed
//     at the outer girder lines plus the overhangs, -5,700 and +5,800;
//   - the deck data is handed the bridge (m_pDB), which the document does
//     right after building the data root (tests have no document).
// What the sample still lacks, and a test that needs it sets itself: the
// web plates (the web thickness reads 0) and the tendon points (two
// points with a radius R of 0).

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/tests/GirderFixture.h"

namespace velmo_test
{
// Offsets of the slab edges once PlaceDeckOnBridge has run.
constexpr double kDeckSlabLeft = -5700.0;
constexpr double kDeckSlabRight = 5800.0;

// Places the slab-edge lines at the outer girders' lines plus the
// bridge's overhangs and hands the bridge to the deck data.
inline CRimvoData* PlaceDeckOnBridge(CDataManage& dm)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	const long nLast = pBridge->GetGirdersu() - 1;
	if (nLast >= 0)
	{
		if (CSlabApp* pLeft = pBridge->GetSlabLeft())
			pLeft->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - pBridge->m_dWidthSlabLeft;
		if (CSlabApp* pRight = pBridge->GetSlabRight())
			pRight->m_dGirderCenter = pBridge->GetGirder(nLast)->m_dGirderCenter + pBridge->m_dWidthSlabRight;
	}
	CRimvoData* pDeck = dm.GetDeckData();
	pDeck->m_pDB = pBridge;
	return pDeck;
}

// The square sample bridge with its deck in place.
class CDeckFixture : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		MakeSampleGirderBridge(*m_pDM, 90.0);
		m_pDeck = PlaceDeckOnBridge(*m_pDM);
	}
	CRimvoData* m_pDeck = nullptr;
};

// The same bridge with every support line turned to 60 degrees.
class CSkewDeckFixture : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		MakeSampleGirderBridge(*m_pDM, 60.0);
		m_pDeck = PlaceDeckOnBridge(*m_pDM);
	}
	CRimvoData* m_pDeck = nullptr;
};
}  // namespace velmo_test
