#pragma once
// Shared test bridge: a data root holding a 3-span, 4-girder bridge on a
// straight alignment, with barriers, cross-section segments, span and
// support tables, bearings, a transverse tendon, calculation data and
// global options that differ from the defaults.  Tests of any VelmoData
// subsystem include this header and derive from CBridgeFixture (or call
// velmo_test::BuildBridge on a root of their own).
//
// Layout (stations in mm, the alignment's station 0 at BP):
//   supports A1 10000, P1 40000 (skewed: direction (0.6, 0.8)), P2 80000,
//   A2 110000 (spans 30, 40, 30 m); end lengths J 50, S 50, G 200 at
//   both ends (far-end gap 60);
//   girders G1..G4 at -4500, -1500, 1500, 4500 mm from the centre line;
//   Bx of every girder: 9800 girder/joint/slab start, cross beams at the
//   four supports and at 25000, 60000, 95000 (match columns 0..6 in
//   station order), field splices at 34000 and 70000, 110200 girder/joint/
//   slab end.  Every cross-beam Bx of the four girders links a section
//   (detail kind 0, cross beam): support kind 0 at the abutments, 1 at the
//   piers, 5 (no support) between.
//   Turnover girders (bridge type 2) with the restraint concrete of a new
//   turnover-girder bridge.

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmo_test
{
constexpr long kFixtureGirders = 4;
constexpr long kFixtureSpans = 3;
constexpr double kFixtureSupportSta[kFixtureSpans + 1] = {10000.0, 40000.0, 80000.0, 110000.0};
constexpr double kFixtureGirderOffset[kFixtureGirders] = {-4500.0, -1500.0, 1500.0, 4500.0};
constexpr double kFixtureCrossBeamSta[7] = {10000.0, 25000.0, 40000.0, 60000.0, 80000.0, 95000.0, 110000.0};
constexpr double kFixtureSpliceSta[2] = {34000.0, 70000.0};
constexpr double kFixtureGirderStt = 9800.0;
constexpr double kFixtureGirderEnd = 110200.0;

inline CPlateBasicIndex* AddFixtureBx(CPlateGirderApp* pGir, double dSta, uint64_t dwFlag, long nMatchCol = -1)
{
	CPlateBasicIndex bx;
	bx.SetStation(dSta);
	bx.AddFlag(dwFlag);
	bx.SetMatchCol(nMatchCol);
	return pGir->InsertBx(&bx);
}

inline void BuildGirderBx(CPlateGirderApp* pGir)
{
	AddFixtureBx(pGir, kFixtureGirderStt, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
	for (long i = 0; i < 7; ++i)
	{
		uint64_t dwFlag = BX_CROSSBEAM_VBRACING;
		for (double s : kFixtureSupportSta)
			if (s == kFixtureCrossBeamSta[i])
				dwFlag |= BX_JIJUM;
		AddFixtureBx(pGir, kFixtureCrossBeamSta[i], dwFlag, i);
	}
	for (double s : kFixtureSpliceSta)
		AddFixtureBx(pGir, s, BX_SPLICE);
	AddFixtureBx(pGir, kFixtureGirderEnd, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
}

// Sections at the cross-beam Bx, linked both ways.
inline void BuildGirderSections(CPlateGirderApp* pGir)
{
	pGir->SetLKPOS(LK_CROSSBEAM);
	for (long i = 0; i < 7; ++i)
	{
		CSection* pSec = new CSection;
		pSec->SetenType(i == 0 || i == 6 ? 0 : (i == 2 || i == 4 ? 1 : 5));
		pSec->SetenDetType(0);
		pGir->m_CrossSectionArr.Add(pSec);
	}
	pGir->SetPOSAndEachPointer();
}

// Fills a data root with the fixture bridge.
inline void BuildBridge(CDataManage& dm)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->SetNameProject("Fixture road");
	pLine->SetXyBp(CDPoint(0.0, 0.0));
	pLine->SetXyEp(CDPoint(200000.0, 0.0));
	CString sMsg;
	pLine->SetDataIp(sMsg);

	CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	pOpt->SetDesignBridgeType(2);
	pOpt->SetDesignStartNumberOfGirder(1);
	pOpt->SetDesignStartNumberOfSplice(1);
	pOpt->SetCoefficientGround(2.0);
	pOpt->SetDesignHeigtBase(2);
	pOpt->SetInsulationVStiffUF(35.0);
	pOpt->SetSummaryApplyBaseOfAssm(3);
	pOpt->m_nReportSheetCheck[3] = 1;
	pOpt->m_nReportSheetGirder[3] = 2;
	pOpt->m_nReportItemCheck[8] = 7;

	CDararIzidurApp* pBridge = dm.GetBridge();
	// Made as a turnover-girder bridge: its restraint concrete has the
	// values of a new one (b 1,600, h 450, S1 36, S2 225, C1 = C2 = 100).
	pBridge->SetBindConcDefault(TRUE);
	pBridge->m_sNameBridge = "시험교";
	pBridge->m_sNameDesigner = "Velmo";
	pBridge->m_sBridgeGrade = "1 등급";
	pBridge->m_nQtyJigan = kFixtureSpans;
	pBridge->m_dStationBridgeStt = 9700.0;
	pBridge->m_dLengthSlab = 100600.0;
	// End lengths that put the end supports on the support Bx: bridge start
	// 9700, slab start 9750, girder start 9800, bearing 10000; the same at
	// the far end (bearing 110000, girder end 110200, slab end 110250).
	const double dDisEnd[6] = {50.0, 50.0, 200.0, 200.0, 50.0, 60.0};
	for (int i = 0; i < 6; ++i)
		pBridge->m_dDisEnd[i] = dDisEnd[i];
	pBridge->m_dWidthSlabLeft = 1200.0;
	pBridge->m_dWidthSlabRight = 1300.0;
	const char* kNames[] = {"A1", "P1", "P2", "A2"};
	for (long j = 0; j <= kFixtureSpans; ++j)
	{
		pBridge->m_strJijumName[j] = kNames[j];
		pBridge->m_vAngJijum[j] = CDPoint(0.0, 1.0);
		pBridge->m_dJijumRowA[j][0] = 300.0 + j;
		pBridge->m_dJijumRowA[j][1] = 400.0;
		pBridge->m_nJijumRowACount[j] = 2;
		pBridge->GetPierInfo(j)->SetAbut(j == 0 || j == kFixtureSpans);
		pBridge->GetPierInfo(j)->SetNumberPier(j);
	}
	pBridge->m_vAngJijum[1] = CDPoint(0.6, 0.8);
	for (long i = 0; i < kFixtureSpans; ++i)
		pBridge->m_dLengthJigan[i] = kFixtureSupportSta[i + 1] - kFixtureSupportSta[i];
	pBridge->m_nQtyHDanNode = 3;
	pBridge->SetLengthHDanByLine(0, 450.0);
	pBridge->SetLengthHDanByLine(1, 11100.0);
	pBridge->SetLengthHDanByLine(2, 450.0);
	pBridge->SetValueTypeHDan(0, 1, 1);
	pBridge->SetValueTypeHDan(2, 1, 1);
	pBridge->m_nQtyTendon = 2;
	pBridge->m_Tendon[0] = {2000.0, 120.0, 0.0, 1};
	pBridge->m_Tendon[1] = {3000.0, 180.0, 0.0, 0};
	pBridge->m_arrCantileverStep.Add(150.0);
	pBridge->m_arrTendonJong.Add(CDPoint(50000.0, 1.0));
	pBridge->m_dSlab[1] = 260.0;
	pBridge->m_dBracket[103] = 11.0;
	pBridge->m_sBoltSize = "M24";
	pBridge->m_nHBracingLevelKind = 2;

	CStringArray sTypes;
	sTypes.Add("방호벽(좌)");
	sTypes.Add("방호벽(우)");
	pBridge->MakeGuardFence(2, sTypes);
	pBridge->GetGuardWall(0)->SetDataDefault1(pBridge->GetGuardWall(0), 0, TRUE);
	pBridge->GetGuardWall(1)->SetDataDefault1(pBridge->GetGuardWall(1), 1, FALSE);

	pBridge->MakeGirder(kFixtureGirders);
	BuildGirderBx(pBridge->GetGirder(-1));
	for (long g = 0; g < kFixtureGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pGir->m_dGirderCenter = kFixtureGirderOffset[g];
		BuildGirderBx(pGir);
		BuildGirderSections(pGir);
		for (long j = 0; j <= kFixtureSpans; ++j)
		{
			pGir->m_dHeightOnJijum[j] = 2000.0 + 100.0 * j;
			pGir->GetShoe(j)->SetDisShoeFrWeb(j == 1 ? 0.0 : 250.0);
			pGir->GetShoe(j)->SetDir(static_cast<BYTE>(j == 1 ? 0 : 1));
		}
	}
	for (long g = 0; g < kFixtureGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	pBridge->MakeSlab();

	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dFck = 30.0;
	pCalc->m_dTendonCTC = 600.0;
	pCalc->m_Tendon.m_nStrandsPerSet = 3;
	pCalc->m_sCheckName.Add("L/4");
	pCalc->m_nCheckNode.Add(12);
	pCalc->m_dCheckDis.Add(0.25);
	pCalc->m_PartTable[2].m_dBarrierB[19] = 9.5;
	pCalc->m_PartData[1].m_sRebarDia[3] = "H19";
	pCalc->m_Points[10].Add(CVector(1.0, 2.0, 3.0));
	pCalc->m_dLists[7][19].Add(4.5);
	pCalc->m_nFlagsA.Add(1);
	pCalc->SetShoeGirderLower(1);
}

// Bytes of a data root's block.
inline std::vector<BYTE> StoreRoot(CDataManage& dm)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		dm.Serialize(ar);
		ar.Close();
	}
	return file.GetBufferCopy();
}

inline void LoadRoot(CDataManage& dm, std::vector<BYTE> bytes)
{
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	dm.Serialize(ar);
	ar.Close();
}

class CBridgeFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		BuildBridge(*m_pDM);
	}

	CDataManage* DM() { return m_pDM.get(); }
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	CPlateGirderApp* Girder(long n) { return m_pDM->GetBridge()->GetGirder(n); }
	// The Bx of a girder at a station (exact).
	CPlateBasicIndex* BxAt(long nGir, double dSta)
	{
		CPlateGirderApp* pGir = Girder(nGir);
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return NULL;
	}

	std::unique_ptr<CDataManage> m_pDM;
};
}  // namespace velmo_test
