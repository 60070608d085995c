// A full steel, paint and weld run on a 6-girder, 5-span bridge with
// plates, cross beams every 5 m and two field splices per span.
#include <benchmark/benchmark.h>

#include <Steelrol/BMCreator.h>

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr long kGirders = 6;
constexpr long kSpans = 5;
constexpr double kSpan = 40000.0;
constexpr double kCrossStep = 5000.0;

std::unique_ptr<CDataManage> MakeBridge()
{
	using namespace velmo_test;
	auto dm = std::make_unique<CDataManage>();
	BuildBridge(*dm);
	dm->GetOwnGlobalOption()->SetDesignBridgeType(0);
	dm->GetOwnGlobalOption()->SetDesignHeigtBase(1);
	CDararIzidurApp* pBridge = dm->GetBridge();
	const double dStt = 10000.0, dEnd = dStt + kSpan * kSpans;
	pBridge->m_nQtyJigan = kSpans;
	pBridge->m_dStationBridgeStt = dStt;
	pBridge->m_dLengthSlab = dEnd - dStt;
	for (int i = 0; i < 6; ++i)
		pBridge->m_dDisEnd[i] = 0.0;
	for (long i = 0; i < kSpans; ++i)
		pBridge->m_dLengthJigan[i] = kSpan;
	for (long j = 0; j <= kSpans; ++j)
	{
		pBridge->m_vAngJijum[j] = CDPoint(0.0, 1.0);
		pBridge->GetPierInfo(j)->SetAbut(j == 0 || j == kSpans);
	}
	pBridge->MakeGirder(0);
	pBridge->MakeGirder(kGirders);
	std::vector<double> cross;
	for (double s = dStt; s <= dEnd + 1.0; s += kCrossStep)
		cross.push_back(s);
	auto build = [&](CPlateGirderApp* pGir) {
		AddFixtureBx(pGir, dStt, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			uint64_t dw = BX_CROSSBEAM_VBRACING;
			if (std::fmod(cross[i] - dStt, kSpan) == 0.0)
				dw |= BX_JIJUM;
			AddFixtureBx(pGir, cross[i], dw, static_cast<long>(i));
		}
		for (long j = 0; j < kSpans; ++j)
			for (double f : {0.3, 0.7})
				AddFixtureBx(pGir, dStt + kSpan * (j + f) + 1000.0, BX_SPLICE);
		AddFixtureBx(pGir, dEnd, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
	};
	build(pBridge->GetGirder(-1));
	for (long g = 0; g < kGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pGir->m_dGirderCenter = -1500.0 * (kGirders - 1) + 3000.0 * g;
		build(pGir);
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			const bool bSupport = std::fmod(cross[i] - dStt, kSpan) == 0.0;
			CSection* pSec = new CSection;
			pSec->SetenType(bSupport ? (i == 0 || i + 1 == cross.size() ? 0 : 1) : 5);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		pGir->SetPOSAndEachPointer();
		for (long j = 0; j <= kSpans; ++j)
			pGir->m_dHeightOnJijum[j] = 2000.0;
	}
	for (long g = 0; g < kGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	pBridge->MakeSlab();
	for (long g = 0; g < kGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long nRow = 0; nRow < 3; ++nRow)
		{
			pGir->MakeFactChain(1, nRow);
			pGir->SetLKPOS(nRow);
		}
		pGir->MakeSplice(2 * kSpans);
		pGir->SetLKPOS(LK_SPLICE);
		for (long i = 0; i < 2 * kSpans; ++i)
		{
			// Bolted splices: 3 x 2 bolts a side of each flange, two web plates.
			CPlateSplice* pSp = pGir->GetSplice(i);
			pSp->SetuA(40.0), pSp->SetuB(3), pSp->SetuC(75.0), pSp->SetuC1(100.0), pSp->SetuW(180.0), pSp->SetuT(12.0);
			pSp->SetuL(85.0), pSp->SetdA(40.0), pSp->SetdB(2), pSp->SetdC(75.0), pSp->SetdC1(100.0), pSp->SetdW(200.0);
			pSp->SetdT(14.0), pSp->SetdL(90.0), pSp->SetmA(40.0), pSp->SetmB(2), pSp->SetmC(77.0), pSp->SetmC1(107.0);
			pSp->SetmE(1), pSp->SetmF(80.0), pSp->SetmW(200.0), pSp->SetmT(10.0), pSp->SetsA(40.0), pSp->SetsB(1);
			pSp->SetsC(80.0), pSp->SetsC1(100.0), pSp->SetsW(500.0), pSp->SetsT(9.0), pSp->SetsL(75.0);
		}
		auto chain = [&](long nRow) { return static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 0)); };
		chain(0)->m_dWidth = 400.0;
		chain(0)->m_dThick = 20.0;
		chain(1)->m_dWidth = 500.0;
		chain(1)->m_dThick = 24.0;
		chain(2)->m_dThick = 12.0;
		for (long i = 0; i < pGir->m_CrossSectionArr.GetSize(); ++i)
		{
			CSection* pSec = static_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i));
			if (CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr)
			{
				pCr->m_nType = CPlateCrossBeam::TYPE_FABRICATED;
				pCr->m_uM = 150.0;
				pCr->m_dM = 140.0;
				pCr->m_T2 = 14.0;
				pCr->m_T1 = 12.0;
				pCr->m_H = 800.0;
				pCr->m_T3 = 10.0;
			}
		}
	}
	return dm;
}

void BM_SteelRun(benchmark::State& state)
{
	auto dm = MakeBridge();
	CBMCreator bm(dm.get());
	for (auto _ : state)
	{
		bm.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		bm.DoWork();
	}
	state.counters["records"] = static_cast<double>(bm.GetRecordCount(BM_LIST_DETAIL));
}
BENCHMARK(BM_SteelRun)->Unit(benchmark::kMillisecond);

void BM_PaintRun(benchmark::State& state)
{
	auto dm = MakeBridge();
	CPaintCreator paint(dm.get());
	for (auto _ : state)
	{
		paint.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		paint.DoWork();
	}
}
BENCHMARK(BM_PaintRun)->Unit(benchmark::kMillisecond);

void BM_WeldRun(benchmark::State& state)
{
	auto dm = MakeBridge();
	CWeldStandard weld(dm.get());
	for (auto _ : state)
	{
		weld.SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		weld.DoWork();
	}
	state.counters["welds"] = static_cast<double>(weld.GetRecordCount());
}
BENCHMARK(BM_WeldRun)->Unit(benchmark::kMillisecond);
}  // namespace
