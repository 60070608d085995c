// The steel quantity sheet on a 6-girder, 5-span bridge with plates, cross
// beams every 5 m and two field splices per span: the detail table's fill
// and "모든 파일 저장" of all eleven tables (records counted per run).
#include <benchmark/benchmark.h>

#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/quantity/BMOutSangPage.h"
#include "Entravo/quantity/BMOutSheet.h"

#include <Steelrol/BMCreator.h>

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <cmath>
#include <memory>
#include <vector>

namespace quantitysheetbench
{
constexpr long kBenchGirders = 6;
constexpr long kBenchSpans = 5;
constexpr double kBenchSpan = 40000.0;
constexpr double kBenchCrossStep = 5000.0;

// Works in passes over the girders: points and cross sections first, then the match of points to
// cross members, then the slab, then plates, splices and cross beams. The last pass reaches the
// cross beams through the sections the first one added, so it cannot move ahead of it.
std::unique_ptr<CDataManage> MakeBenchBridge()
{
	using namespace velmo_test;
	auto dm = std::make_unique<CDataManage>();
	BuildBridge(*dm);
	dm->GetOwnGlobalOption()->SetDesignBridgeType(0);
	dm->GetOwnGlobalOption()->SetDesignHeigtBase(1);
	CDararIzidurApp* pBridge = dm->GetBridge();
	const double dStt = 10000.0, dEnd = dStt + kBenchSpan * kBenchSpans;
	pBridge->m_nQtyJigan = kBenchSpans;
	pBridge->m_dStationBridgeStt = dStt;
	pBridge->m_dLengthSlab = dEnd - dStt;
	for (int i = 0; i < 6; ++i)
		pBridge->m_dDisEnd[i] = 0.0;
	for (long i = 0; i < kBenchSpans; ++i)
		pBridge->m_dLengthJigan[i] = kBenchSpan;
	for (long j = 0; j <= kBenchSpans; ++j)
	{
		pBridge->m_vAngJijum[j] = CDPoint(0.0, 1.0);
		pBridge->GetPierInfo(j)->SetAbut(j == 0 || j == kBenchSpans);
	}
	pBridge->MakeGirder(0);
	pBridge->MakeGirder(kBenchGirders);
	std::vector<double> cross;
	// The extra 1.0 keeps the member at dEnd in the list even if the sum drifts a little. Here the
	// steps are exact and give 41 stations, from 10000 to 210000.
	for (double s = dStt; s <= dEnd + 1.0; s += kBenchCrossStep)
		cross.push_back(s);
	auto build = [&](CPlateGirderApp* pGir) {
		AddFixtureBx(pGir, dStt, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			uint64_t dw = BX_CROSSBEAM_VBRACING;
			// A span holds eight steps of 5000, so the remainder is 0 at indexes 0, 8, 16, 24, 32
			// and 40. The exact comparison works because the stations are whole numbers; a
			// fractional step would need a tolerance.
			if (std::fmod(cross[i] - dStt, kBenchSpan) == 0.0)
				dw |= BX_JIJUM;
			AddFixtureBx(pGir, cross[i], dw, static_cast<long>(i));
		}
		// The 1000 added to 0.3 and 0.7 of a span puts the first span's splices near 23000 and
		// 39000, clear of the cross members at 20000, 25000, 35000 and 40000.
		for (long j = 0; j < kBenchSpans; ++j)
			for (double f : {0.3, 0.7})
				AddFixtureBx(pGir, dStt + kBenchSpan * (j + f) + 1000.0, BX_SPLICE);
		AddFixtureBx(pGir, dEnd, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
	};
	build(pBridge->GetGirder(-1));
	for (long g = 0; g < kBenchGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// The centres lie 3000 apart and symmetric about 0: -7500 for girder 0, 7500 for girder 5.
		pGir->m_dGirderCenter = -1500.0 * (kBenchGirders - 1) + 3000.0 * g;
		build(pGir);
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			const bool bSupport = std::fmod(cross[i] - dStt, kBenchSpan) == 0.0;
			// One section per cross station, added in the same order, so that its index equals the
			// i given to AddFixtureBx.
			CSection* pSec = new CSection;
			// The two end supports get 0, the inner supports 1 and the members between supports 5.
			pSec->SetenType(bSupport ? (i == 0 || i + 1 == cross.size() ? 0 : 1) : 5);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		pGir->SetPOSAndEachPointer();
		for (long j = 0; j <= kBenchSpans; ++j)
			pGir->m_dHeightOnJijum[j] = 2000.0;
	}
	for (long g = 0; g < kBenchGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
	pBridge->MakeSlab();
	for (long g = 0; g < kBenchGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long nRow = 0; nRow < 3; ++nRow)
		{
			pGir->MakeFactChain(1, nRow);
			pGir->SetLKPOS(nRow);
		}
		// Two a span, ten in all, to match the BX_SPLICE points that build put on the girder.
		pGir->MakeSplice(2 * kBenchSpans);
		pGir->SetLKPOS(LK_SPLICE);
		for (long i = 0; i < 2 * kBenchSpans; ++i)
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
			// An empty slot or a section without a cross beam is passed over.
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


struct SheetBench
{
	// Declared first and so destroyed last: bm and the sheet are both given its raw pointer.
	std::unique_ptr<CDataManage> dm = MakeBenchBridge();
	std::unique_ptr<CBMCreator> bm;
	CBMOutSheet sheet;
	// The records are made before the sheet is created, and each page is activated and waited for,
	// so that the first fill of the pages stays out of the timed loops.
	SheetBench()
	{
		EntravoApp();
		bm = std::make_unique<CBMCreator>(dm.get());
		dm->SetBMStandard(bm.get());
		sheet.m_pDataManage = dm.get();
		bm->SetWorkValue(0, "", 0, 0);
		bm->DoWork();
		sheet.Create(nullptr, 0x3F800613, 0, 0);
		for (int i = 0; i < sheet.GetPageCount(); ++i)
		{
			sheet.SetActivePage(i);
			auto* p = static_cast<CBMOutSangPage*>(sheet.GetPage(i));
			while (p->IsRunning())
				PumpMessages();
		}
		PumpMessages();
	}
	// The window goes while data and records are still alive, and dm lets go of bm before the
	// members are destroyed: sheet first, then bm, then dm.
	~SheetBench()
	{
		sheet.DestroyWindow();
		dm->SetBMStandard(nullptr);
	}
};
}  // namespace quantitysheetbench

using namespace quantitysheetbench;

void BM_SteelSheetDetailFill(benchmark::State& state)
{
	SheetBench b;
	CBMOutSangPage* p = b.sheet.GetKindPage(0x1);
	for (auto _ : state)
	{
		p->DrawGrid();
		// Messages that the fill leaves in the queue are handled inside the loop, so their cost
		// counts too.
		PumpMessages();
	}
	state.counters["records"] = static_cast<double>(b.bm->GetRecordCount(0x1));
}
BENCHMARK(BM_SteelSheetDetailFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SteelSheetSaveAll(benchmark::State& state)
{
	SheetBench b;
	velmo_test::ScratchDir dir("steel-sheet-bench");
	std::vector<CBMOutSangPage*> pages;
	for (int i = 0; i < b.sheet.GetPageCount(); ++i)
		pages.push_back(static_cast<CBMOutSangPage*>(b.sheet.GetPage(i)));
	const CString path = dir.File("bench.xls").c_str();
	for (auto _ : state)
		b.sheet.SaveGrids(path, pages);
	// This counts the records of 0x1 alone, though the pages of all kinds are saved.
	state.counters["records"] = static_cast<double>(b.bm->GetRecordCount(0x1));
}
BENCHMARK(BM_SteelSheetSaveAll)->Unit(benchmark::kMillisecond)->Iterations(3);
