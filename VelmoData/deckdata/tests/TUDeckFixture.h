#pragma once
// The TU tests' bridge: the bridge fixture (3 spans 30/40/30 m, 4 girders at
// -4,500, -1,500, 1,500 and 4,500, binding concrete b 1,600, h 450, S1 36,
// S2 225, C1 = C2 = 100, slab 260) with the girder lines "G0" .. "G3" made
// as the binding-concrete step makes them (straight lines parallel to the
// alignment at the girder offsets) and the bridge handed to the deck data
// and the TU deck data, as the document does.  The girder start station is
// 9,800, the end 110,200.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <memory>

namespace velmo_test
{
// Makes one line "G%d" per girder (lines 1 .. n of the alignment set).
inline void MakeTUGirderLines(CDataManage& dm)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	const long n = pBridge->GetGirdersu();
	CLineInfoApp* pApp = dm.GetLineInfoApp();
	pApp->MakeLineInfo(1, n + 1);
	for (long g = 0; g < n; ++g)
	{
		CLineInfo* pLine = pApp->GetLine(g + 1);
		CString s;
		s.Format("G%d", static_cast<int>(g));
		pLine->SetNameLineEach(s);
		// Offsets to the left are negative; the left lies at +y here.
		const double y = -pBridge->GetGirder(g)->m_dGirderCenter;
		pLine->SetXyBp(CDPoint(0.0, y));
		pLine->SetXyEp(CDPoint(200000.0, y));
		CString sMsg;
		pLine->SetDataIp(sMsg);
	}
}

class CTUDeckFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		BuildBridge(*m_pDM);
		MakeTUGirderLines(*m_pDM);
		m_pBridge = m_pDM->GetBridge();
		m_pBridge->SetGirderEndChamferAngle(60.0);
		m_pDeck = m_pDM->GetDeckData();
		m_pDeck->m_pDB = m_pBridge;
		m_pTU = m_pDM->GetDeckDataTU();
		m_pTU->m_pDB = m_pBridge;
	}
	// The spacing table of girder g set to nBars - 1 spaces of 100 and the
	// transverse bars laid out from it.
	void LayOutBars(long g, long nBars)
	{
		m_pTU->m_arrDimJong[g].RemoveAll();
		m_pTU->m_arrDimJong[g].Add(CDPoint(static_cast<double>(nBars - 1), 100.0));
		m_pTU->MakePlanMainRebarTU();
	}
	std::unique_ptr<CDataManage> m_pDM;
	CDararIzidurApp* m_pBridge = nullptr;
	CRimvoData* m_pDeck = nullptr;
	CRimvoDataTU* m_pTU = nullptr;
};
}  // namespace velmo_test
