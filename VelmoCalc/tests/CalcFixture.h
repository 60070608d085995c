#pragma once
// The calculation tests' bridges: the shared fixture (continuous TU
// girders) and the plate-girder sample bridge, each given plates: every
// girder one upper flange 400 x 20, one lower flange 500 x 24 and one web
// of thickness 12; every cross beam a built-up section (upper flange
// 300 x 14, lower flange 280 x 12, web 800 x 10).

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Kelvo/FEMManage.h>

namespace velmo_test
{
constexpr double kPlateUpW = 400.0, kPlateUpT = 20.0;
constexpr double kPlateDnW = 500.0, kPlateDnT = 24.0;
constexpr double kPlateWebT = 12.0;
constexpr double kCrUpW = 300.0, kCrUpT = 14.0, kCrDnW = 280.0, kCrDnT = 12.0, kCrWebH = 800.0, kCrWebT = 10.0;

inline void GiveGirderPlates(CPlateGirderApp* pGir)
{
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(1, nRow);
		pGir->SetLKPOS(nRow);
	}
	auto chain = [&](long nRow) { return static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 0)); };
	chain(0)->m_dWidth = kPlateUpW;
	chain(0)->m_dThick = kPlateUpT;
	chain(1)->m_dWidth = kPlateDnW;
	chain(1)->m_dThick = kPlateDnT;
	chain(2)->m_dThick = kPlateWebT;
	for (long i = 0; i < pGir->m_CrossSectionArr.GetSize(); ++i)
	{
		CSection* pSec = static_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i));
		CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
		if (!pCr)
			continue;
		pCr->m_nType = CPlateCrossBeam::TYPE_FABRICATED;
		pCr->m_uM = kCrUpW / 2.0;
		pCr->m_dM = kCrDnW / 2.0;
		pCr->m_T2 = kCrUpT;
		pCr->m_T1 = kCrDnT;
		pCr->m_H = kCrWebH;
		pCr->m_T3 = kCrWebT;
	}
}

inline void GivePlates(CDataManage& dm)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveGirderPlates(dm.GetBridge()->GetGirder(g));
}
}  // namespace velmo_test
