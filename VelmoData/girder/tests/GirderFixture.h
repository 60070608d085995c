#pragma once
// The girder tests' sample bridge: the shared 3-span, 4-girder bridge made
// straight and square, with end lengths that put the end supports at the
// fixture's support stations (J1 50, S1 50, G1 200 from the bridge start
// 9700; G2 200, S2 50, J2 60 at the end), so the girder ends lie at 9800
// and 110200.  The skewed variant turns every support line to 60 degrees.

#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>

namespace velmo_test
{
inline void MakeSampleGirderBridge(CDataManage& dm, double dSkewDeg)
{
	BuildBridge(dm);
	// A plate-girder bridge whose heights include both flanges.
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
	CDararIzidurApp* pBridge = dm.GetBridge();
	const double dDisEnd[6] = {50.0, 50.0, 200.0, 200.0, 50.0, 60.0};
	for (int i = 0; i < 6; ++i)
		pBridge->m_dDisEnd[i] = dDisEnd[i];
	const double a = dSkewDeg * M_PI / 180.0;
	for (long j = 0; j <= kFixtureSpans; ++j)
		pBridge->m_vAngJijum[j] = dSkewDeg == 90.0 ? CDPoint(0.0, 1.0) : CDPoint(std::cos(a), std::sin(a));
}

class CGirderFixture : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		MakeSampleGirderBridge(*m_pDM, 90.0);
	}
};

class CSkewGirderFixture : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		MakeSampleGirderBridge(*m_pDM, 60.0);
	}
};

// Every girder of the bridge gets one plate of each kind along its whole
// length: upper flange tu, lower flange tl, web tw thick.
inline void GiveUniformPlates(CDararIzidurApp* pBridge, double tu, double tl, double tw)
{
	const double kThick[3] = {tu, tl, tw};
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long nRow = 0; nRow < 3; ++nRow)
		{
			pGir->MakeFactChain(1, nRow);
			pGir->SetLKPOS(nRow);
			pGir->GetFactChain(nRow, 0)->m_dThick = kThick[nRow];
		}
		pGir->SetPOSAndEachPointer();
	}
}
}  // namespace velmo_test
