// Storing and loading a fully generated deck: 11 cycle stores of 4 cycles,
// each cycle with 200 shapes in its shape store, 36 plan lists of 500 lines
// and 2,000 bar-schedule rows.  The file size is reported as a counter.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"

#include <vector>

namespace
{
constexpr int kBenchStores = 11;
constexpr int kBenchCycles = 4;
constexpr int kBenchShapes = 200;
constexpr int kBenchPlanLines = 500;
constexpr int kBenchRebars = 2000;

_REBAR_SHAPE BenchShape(int n)
{
	_REBAR_SHAPE s;
	for (int k = 0; k < 4; ++k)
		s.m_xyArrShape.Add(CDPoint(100.0 * n + k, 50.0 * k));
	s.m_xyArrSub.Add(CDPoint(n, 1.0));
	s.m_dValue = 16.0;
	s.m_sName.Format("상부%d", n);
	s.m_nValue1 = n;
	s.m_bUpper = n % 2;
	return s;
}

// Zone and cycle repeat with n: n = 5 gives zone 5 % 3 - 1 = 1 and cycle 5 % 4 = 1. For n from 0
// up, zones stay within -1 to 1 and cycles within 0 to 3, below kBenchCycles.
_REBAR_PLAN BenchPlan(int n)
{
	_REBAR_PLAN p;
	p.m_nZone = n % 3 - 1;
	p.m_nCycle = n % 4;
	p.m_nShape = n;
	p.m_sName.Format("주철근%d", n);
	p.m_tvLine = CTwinVector(CVector(n, 0, 0), CVector(n, 12000, 0), "상면", "", "");
	return p;
}

void FillBenchDeck(CRimvoData& d)
{
	_REBAR_CYCLE cycle;
	for (int k = 0; k < 20; ++k)
	{
		cycle.m_dArrJointUp.Add(1000.0 * k);
		cycle.m_dArrValue1.Add(16.0);
	}
	std::vector<_REBAR_SHAPE> shapes;
	for (int n = 0; n < kBenchShapes; ++n)
		shapes.push_back(BenchShape(n));
	for (int s = 0; s < kBenchStores; ++s)
		for (int c = 0; c < kBenchCycles; ++c)
		{
			// Stores 0 to 4 are addressed by section and stores 5 to 10 by base position 0 to 5,
			// which makes up kBenchStores. Each pass adds one cycle together with one whole shape
			// list, so the two grow in step.
			if (s < 5)
			{
				d.AddRebarCycleBySection(s, cycle);
				d.AddRebarShapeArrAtSection(s, shapes);
			}
			else
			{
				d.AddRebarCycleByJongBasePos(s - 5, cycle);
				d.AddRebarShapeArrAtJongBasePos(s - 5, shapes);
			}
		}
	std::vector<_REBAR_PLAN> plans;
	for (int n = 0; n < kBenchPlanLines; ++n)
		plans.push_back(BenchPlan(n));
	for (auto& z : d.m_arrRebarPlanMain)
		for (auto& l : z)
			l = plans;
	// The two members are listed by address: a list of the members themselves would hold copies,
	// and the plans would never reach the deck.
	for (auto* p : {&d.m_arrRebarPlanSkew, &d.m_arrRebarPlanSabogang})
		for (auto& s : *p)
			for (auto& z : s)
				for (auto& l : z)
					l = plans;
	for (auto& l : d.m_arrRebarPlanSinchuk)
		for (auto& z : l)
			z = plans;
	for (int n = 0; n < kBenchRebars; ++n)
	{
		auto* p = new CRebar;
		p->m_sMark.Format("%d", n + 1);
		p->m_sDescription = "주철근";
		p->m_dDia = 16.0;
		p->m_dLengthA = 7500.0;
		p->m_nEa = 40;
		d.m_arrRebarJewon.Add(p);
	}
}

std::vector<BYTE> StoreDeck(CRimvoData& d)
{
	CMemFile file;
	{
		// The archive buffers its output, so it must be closed before the file's bytes are copied,
		// or the tail could be missing.
		CArchive ar(&file, CArchive::store);
		d.Serialize(ar);
		ar.Close();
	}
	return file.GetBufferCopy();
}

void LoadDeck(CRimvoData& d, std::vector<BYTE>& bytes)
{
	// A new file and archive for each call start reading at the first byte, so one stored buffer
	// serves every iteration.
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	d.Serialize(ar);
	ar.Close();
}

void BM_DeckStore(benchmark::State& state)
{
	CRimvoData deck(nullptr);
	FillBenchDeck(deck);
	size_t nBytes = 0;
	for (auto _ : state)
	{
		std::vector<BYTE> bytes = StoreDeck(deck);
		// The buffer ends with the iteration, so its size is kept here for the counter.
		nBytes = bytes.size();
		benchmark::DoNotOptimize(bytes.data());
	}
	state.counters["bytes"] = static_cast<double>(nBytes);
}
BENCHMARK(BM_DeckStore)->Unit(benchmark::kMillisecond);

void BM_DeckLoad(benchmark::State& state)
{
	CRimvoData src(nullptr);
	FillBenchDeck(src);
	std::vector<BYTE> bytes = StoreDeck(src);
	// Loaded into a deck that already holds everything, as a settings file
	// is read into the live deck.
	CRimvoData deck(nullptr);
	// With the target filled beforehand, the first timed load meets a full deck just as the later
	// ones do.
	FillBenchDeck(deck);
	for (auto _ : state)
	{
		LoadDeck(deck, bytes);
		benchmark::DoNotOptimize(deck.m_arrRebarJewon.GetSize());
	}
	state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DeckLoad)->Unit(benchmark::kMillisecond);
}  // namespace
