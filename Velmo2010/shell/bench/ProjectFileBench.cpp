// Saving and opening a project with a 4-girder, 3-span bridge.
#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
void MakeBridge(CVelmoDoc& doc)
{
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	pBridge->m_nQtyJigan = 3;
	pBridge->m_dLengthJigan[0] = 40000.0;
	pBridge->m_dLengthJigan[1] = 50000.0;
	pBridge->m_dLengthJigan[2] = 40000.0;
	pBridge->MakeGirder(4, TRUE);
}

// The project file and the user folder of the run, in one scratch folder
// removed when the run ends.
std::string BenchPath()
{
	static const velmo_test::ScratchDir dir("velmo-bench");
	AfxSetUserDataFolder(dir.Path().c_str());
	return dir.File("Bridge.brp");
}

void BM_SaveProject(benchmark::State& state)
{
	std::string path = BenchPath();
	CVelmoDoc doc;
	doc.OnNewDocument();
	MakeBridge(doc);
	for (auto _ : state)
		benchmark::DoNotOptimize(doc.OnSaveDocument(path.c_str()));
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state)
{
	std::string path = BenchPath();
	{
		CVelmoDoc doc;
		doc.OnNewDocument();
		MakeBridge(doc);
		doc.OnSaveDocument(path.c_str());
	}
	for (auto _ : state)
	{
		CVelmoDoc doc;
		benchmark::DoNotOptimize(doc.OnOpenDocument(path.c_str()));
	}
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
}
