#pragma once
// The quantity tests' bridges: a hand-worked single girder and the shared
// plate-girder sample bridge given plates (flanges, webs and built-up
// cross beams).

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/tests/GirderFixture.h"

namespace velmo_test
{
struct PlateSizes
{
	double upW, upT, dnW, dnT, webT;
};

inline void GiveChains(CPlateGirderApp* pGir, const PlateSizes& s)
{
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(1, nRow);
		pGir->SetLKPOS(nRow);
	}
	auto chain = [&](long nRow) { return static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 0)); };
	chain(0)->m_dWidth = s.upW;
	chain(0)->m_dThick = s.upT;
	chain(1)->m_dWidth = s.dnW;
	chain(1)->m_dThick = s.dnT;
	chain(2)->m_dThick = s.webT;
	for (long nRow = 0; nRow < 3; ++nRow)
		chain(nRow)->m_strMaterial = "SM490";
}

inline void GiveCrossBeams(CPlateGirderApp* pGir)
{
	for (long i = 0; i < pGir->m_CrossSectionArr.GetSize(); ++i)
	{
		CSection* pSec = static_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i));
		CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
		if (!pCr)
			continue;
		pCr->m_nType = CPlateCrossBeam::TYPE_FABRICATED;
		pCr->m_uM = 150.0;
		pCr->m_dM = 140.0;
		pCr->m_T2 = 14.0;
		pCr->m_T1 = 12.0;
		pCr->m_H = 800.0;
		pCr->m_T3 = 10.0;
	}
}

// The shared sample bridge with plates: flanges 400 x 20 and 500 x 24, web 12.
inline void MakeSampleWithPlates(CDataManage& dm)
{
	MakeSampleGirderBridge(dm, 90.0);
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		GiveChains(dm.GetBridge()->GetGirder(g), {400.0, 20.0, 500.0, 24.0, 12.0});
		GiveCrossBeams(dm.GetBridge()->GetGirder(g));
	}
}

// One girder on one span of 20 m, end distances 0: flanges 400 x 20 and
// 500 x 25, web 1,800 x 12, no stiffeners, no splices.
inline void MakeHandGirder(CDataManage& dm)
{
	BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
	CDararIzidurApp* pBridge = dm.GetBridge();
	constexpr double kStt = 10000.0, kLen = 20000.0;
	pBridge->m_nQtyJigan = 1;
	pBridge->m_dLengthJigan[0] = kLen;
	pBridge->m_dStationBridgeStt = kStt;
	pBridge->m_dLengthSlab = kLen;
	for (int i = 0; i < 6; ++i)
		pBridge->m_dDisEnd[i] = 0.0;
	for (long j = 0; j <= 1; ++j)
	{
		pBridge->m_vAngJijum[j] = CDPoint(0.0, 1.0);
		pBridge->GetPierInfo(j)->SetAbut(TRUE);
	}
	pBridge->m_strJijumName[1] = "A2";
	pBridge->MakeGirder(0);
	pBridge->MakeGirder(1);
	for (long g = -1; g < 1; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		AddFixtureBx(pGir, kStt, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		AddFixtureBx(pGir, kStt + kLen, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
	}
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	pGir->m_dGirderCenter = 0.0;
	for (long j = 0; j <= 1; ++j)
		pGir->m_dHeightOnJijum[j] = 1845.0;
	pBridge->MakeSlab();
	GiveChains(pGir, {400.0, 20.0, 500.0, 25.0, 12.0});
}
}  // namespace velmo_test
