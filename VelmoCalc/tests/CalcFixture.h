#pragma once
// The calculation tests' bridges: the shared fixture (continuous TU
// girders) and the plate-girder sample bridge, each given plates: every
// girder one upper flange 400 x 20, one lower flange 500 x 24 and one web
// of thickness 12; every cross beam a built-up section (upper flange
// 300 x 14, lower flange 280 x 12, web 800 x 10).

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/DanMyunProp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Kelvo/FEMManage.h>

#include <initializer_list>
#include <vector>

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

// The lateral-distribution analysis the frame models take their slab,
// superimposed and live loads from.
inline void RunTransverse(CDataManage& dm, CVelmoCalcStd& calc)
{
	CFemHLLCalc hll(&dm, &calc);
	hll.RunCrossAnalysis();
}

// A deck cross-section of five segments: their widths (mm) and kinds from
// the left edge (0 roadway, 1 barrier, 2 median, 3 walkway).
inline void LayCrossSection(CDararIzidurApp* pBridge, const double (&w)[5], const long (&t)[5])
{
	pBridge->m_nQtyHDanNode = 5;
	for (long i = 0; i < 5; ++i)
	{
		pBridge->SetLengthHDanByLine(i, w[i]);
		pBridge->SetValueTypeHDan(i, 1, t[i]);
	}
}

// A deck cross-section of barriers 450 and walkways 1,500 wide either side
// of an 8,100 roadway.
inline void LayBarriersAndWalkways(CDararIzidurApp* pBridge)
{
	LayCrossSection(pBridge, {450.0, 1500.0, 8100.0, 1500.0, 450.0}, {1, 3, 0, 3, 1});
}
// One section record of girder 0: its station, the section numbers left and
// right of it (-1: none) and which side the section change uses.
struct SectionRecordAt
{
	double dSta;
	long nLeft, nRight;
	bool bLeftUsed;
};

// Girder 0's section records as the section records are built (both sides
// of a change filled, a 12 mm web on each side that has a section), at the
// cross-beam Bx nearest each station; the stations of those Bx.
inline std::vector<double> SetSectionRecords(CVelmoCalcStd& calc, CPlateGirderApp* pGir,
                                             std::initializer_list<SectionRecordAt> recs)
{
	calc.m_vByundanInfo.assign(4, {});
	std::vector<double> at;
	for (const SectionRecordAt& r : recs)
	{
		CDanMyunProp rec(&calc, pGir->GetBxByStation(r.dSta, BX_CROSSBEAM_VBRACING));
		at.push_back(rec.m_pBx->GetStation());
		rec.m_JewonLeft.m_nIndex = r.nLeft;
		rec.m_JewonRight.m_nIndex = r.nRight;
		rec.m_JewonLeft.m_bUsed = r.bLeftUsed ? 1 : 0;
		rec.m_JewonRight.m_bUsed = r.bLeftUsed ? 0 : 1;
		rec.m_JewonLeft.m_dWebT = r.nLeft >= 0 ? 12.0 : 0.0;
		rec.m_JewonRight.m_dWebT = r.nRight >= 0 ? 12.0 : 0.0;
		calc.m_vByundanInfo[0].push_back(rec);
	}
	return at;
}
}  // namespace velmo_test

namespace velmo_test
{
// A variant of the shared fixture: nGirders girders 3 m apart, nSpans equal
// spans over the fixture's length, cross beams at the given stations (those
// on a support are supports), the end Bx and no splices; plates as above.
inline void MakeVariantBridge(CDataManage& dm, long nGirders, long nSpans, const std::vector<double>& crossSta)
{
	BuildBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	const double dStt = kFixtureSupportSta[0], dLen = kFixtureSupportSta[kFixtureSpans] - dStt;
	pBridge->m_nQtyJigan = nSpans;
	for (long i = 0; i < nSpans; ++i)
		pBridge->m_dLengthJigan[i] = dLen / nSpans;
	for (long j = 0; j <= nSpans; ++j)
	{
		pBridge->m_vAngJijum[j] = CDPoint(0.0, 1.0);
		pBridge->GetPierInfo(j)->SetAbut(j == 0 || j == nSpans);
	}
	pBridge->m_strJijumName[nSpans] = "A2";
	pBridge->MakeGirder(0);
	pBridge->MakeGirder(nGirders);
	auto build = [&](CPlateGirderApp* pGir) {
		AddFixtureBx(pGir, kFixtureGirderStt, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		for (size_t i = 0; i < crossSta.size(); ++i)
		{
			uint64_t dwFlag = BX_CROSSBEAM_VBRACING;
			for (long j = 0; j <= nSpans; ++j)
				if (crossSta[i] == dStt + dLen / nSpans * j)
					dwFlag |= BX_JIJUM;
			AddFixtureBx(pGir, crossSta[i], dwFlag, (long)i);
		}
		AddFixtureBx(pGir, kFixtureGirderEnd, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
	};
	build(pBridge->GetGirder(-1));
	for (long g = 0; g < nGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pGir->m_dGirderCenter = -1500.0 * (nGirders - 1) + 3000.0 * g;
		build(pGir);
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (size_t i = 0; i < crossSta.size(); ++i)
		{
			// Support kinds of the sections: 0 abutment, 1 pier, 5 none.
			long nType = 5;
			for (long j = 0; j <= nSpans; ++j)
				if (crossSta[i] == dStt + dLen / nSpans * j)
					nType = (j == 0 || j == nSpans) ? 0 : 1;
			CSection* pSec = new CSection;
			pSec->SetenType(nType);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		pGir->SetPOSAndEachPointer();
		for (long j = 0; j <= nSpans; ++j)
		{
			pGir->m_dHeightOnJijum[j] = 2000.0;
			pGir->GetShoe(j)->SetDir(0);
		}
	}
	for (long g = 0; g < nGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	pBridge->MakeSlab();
	GivePlates(dm);
}
}  // namespace velmo_test
