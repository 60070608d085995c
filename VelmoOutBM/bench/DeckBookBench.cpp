// A whole deck quantity run with every choice on a 6-girder, 5-span bridge
// with cross beams every 5 m, a slab bar list of a few hundred bars and
// barriers on both sides: the book is opened, written and saved.
#include <benchmark/benchmark.h>

#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseConc/Rebar.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
constexpr long kBenchGirders = 6;
constexpr long kBenchSpans = 5;
constexpr double kBenchSpan = 40000.0;
constexpr double kBenchCrossStep = 5000.0;

// Builds the benchmark's input in memory. Stations run from 10000 to 210000, so a step of 5000
// gives 41 cross beam stations. Girders come before their stations, stations before cross
// sections, and the slab after the loops over the girders.
std::unique_ptr<CDataManage> MakeDeckBridge()
{
	using namespace velmo_test;
	auto dm = std::make_unique<CDataManage>();
	BuildBridge(*dm);
	dm->GetOwnGlobalOption()->SetDesignBridgeType(0);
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
	// The extra 1.0 on the limit keeps the end station 210000 in the list even if the running sum
	// lands a hair above it.
	for (double s = dStt; s <= dEnd + 1.0; s += kBenchCrossStep)
		cross.push_back(s);
	// Gives a girder its start, its cross beam stations and its end. It runs for girder -1 as well
	// as for girders 0 to 5, so they all carry the same stations and indices.
	auto build = [&](CPlateGirderApp* pGir) {
		AddFixtureBx(pGir, dStt, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			uint64_t dw = BX_CROSSBEAM_VBRACING;
			// All terms are whole numbers that a double holds exactly, so the comparison with 0.0
			// is reliable. It is true at i = 0, 8, 16, 24, 32 and 40, the six supports.
			if (std::fmod(cross[i] - dStt, kBenchSpan) == 0.0)
				dw |= BX_JIJUM;
			AddFixtureBx(pGir, cross[i], dw, static_cast<long>(i));
		}
		AddFixtureBx(pGir, dEnd, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
	};
	build(pBridge->GetGirder(-1));
	for (long g = 0; g < kBenchGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// Spreads the girders 3000 apart around zero: -7500, -4500, -1500, 1500, 4500 and 7500.
		pGir->m_dGirderCenter = -1500.0 * (kBenchGirders - 1) + 3000.0 * g;
		build(pGir);
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (size_t i = 0; i < cross.size(); ++i)
		{
			const bool bSupport = std::fmod(cross[i] - dStt, kBenchSpan) == 0.0;
			CSection* pSec = new CSection;
			// Type 0 goes to the first and last support, 1 to the supports between them and 5 to
			// the stations within a span. One section is added per cross beam station, in station
			// order.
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
	CRimvoData* pDeck = dm->GetDeckData();
	for (int i = 0; i < 400; ++i)
	{
		auto* p = new CRebar;
		p->m_sMark.Format("%d", i + 1);
		// Diameters cycle through 13, 16, 19, 22, 25, 28 and 31, and every fourth bar is also
		// copied into the guard list, 100 of the 400.
		p->m_dDia = 13 + 3 * (i % 7);
		p->m_dLengthA = 2000 + 37 * i;
		p->m_nEa = 10 + i % 50;
		p->m_dEa = 1.5;
		p->m_bMainRebar = i % 3 == 0;
		p->m_dFy = 4000;
		pDeck->m_arrRebarJewonSlab.Add(p);
		if (i % 4 == 0)
			pDeck->m_arrRebarJewonGuard.Add(new CRebar(p));
	}
	return dm;
}

void BM_DeckQuantityBook(benchmark::State& state)
{
	outbm_test::TestApp();
	auto dm = MakeDeckBridge();
	// The manager gets a bare pointer into dm; being declared after dm, it is destroyed first.
	CVelmoOutBMStd std(dm.get(), nullptr, nullptr);
	std.SetOptionReader([](const CString& k) -> long { return k == "REBAR_TABLE_OPT" ? 1 : 0; });
	CVelmoBMXL* pXL = std.GetVelmoBMXL();
	CBMQuantityCalc* c = pXL->GetQuantityCalc(0);
	c->m_bTotalSlab = c->m_bTotalRebar = c->m_bOutRebar = c->m_bOutSlab = c->m_bOutCalc = TRUE;
	const auto dir = std::filesystem::temp_directory_path() / "velmo-deckbook-bench";
	std::filesystem::create_directories(dir);
	pXL->m_strSavePath = (dir / "deck.xls").string().c_str();
	// Takes the writer's posts in place of the dialog.
	outbm_test::CPostLog log;
	for (auto _ : state)
	{
		// Begin only starts the worker, so the wait is what puts the whole run inside the measured
		// time.
		pXL->Begin(&log, CVelmoOutBMDlg::kWorkerMessage);
		pXL->WaitForWork();
		if (pXL->GetResult() != 0 || !std::filesystem::exists(dir / "deck.xlsx"))
		{
			state.SkipWithError("the deck quantity book was not written");
			break;
		}
	}
	{
		// Reading the sheet count back happens after the timed loop, and the inner scope closes
		// the book before its folder is removed.
		CXLBook book;
		book.LoadXlsx((dir / "deck.xlsx").string());
		state.counters["sheets"] = book.GetSheetCount();
	}
	std::filesystem::remove_all(dir);
	CXLControl::RemoveTmpFiles();
}
BENCHMARK(BM_DeckQuantityBook)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

