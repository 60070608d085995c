// Time of the two steps that look up Bx by station and frame elements by
// girder most: the section stress rows of the curved sample (6 girders,
// 5 spans; every girder element at five points, as the section stress step
// computes them, on the frame model with results injected), and one page of
// the vertical-bracing detail sheet of the plate-girder sample.
#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/VBracingDetailPage.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Kelvo/FEMManage.h>
#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bx_lookup_bench
{
std::string SampleCopy(const char* szName)
{
	static const velmo_test::ScratchDir dir("velmo-bx-lookup-bench");
	AfxSetUserDataFolder(dir.Path().c_str());
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const std::filesystem::path from =
	    std::filesystem::path(szSource != nullptr ? szSource : ".") / "data" / "samples" / szName;
	const std::string to = dir.File(szName);
	std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
	return to;
}

// The curved sample with its frame model built and every result slot
// given a value that varies along the elements.
struct StressSample
{
	CVelmoDoc doc;
	bool bReady = false;
	StressSample()
	{
		if (!doc.OnOpenDocument(SampleCopy("sample-curved.brp").c_str()))
			return;
		CDataManage* pDM = doc.m_pDataManage;
		CVelmoCalcStd* pCalc = doc.m_pCalcStd;
		CFemHLLCalc hll(pDM, pCalc);
		hll.RunCrossAnalysis();
		CFemModelingCalc fem(pDM, pCalc);
		if (pCalc->GetSizeModelingFemData() == 0 && !fem.MakeFrameModeling())
			return;
		const long nElem = pCalc->GetModelingFemData(0)->GetElementSize();
		pCalc->MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
		{
			CResultArray* pRes = pCalc->m_arrModelingResult[(size_t)n];
			pRes->MakeElementResult(nElem);
			for (long e = 0; e < nElem; ++e)
				for (int s = 0; s < 29; ++s)
					for (int c = 0; c < 8; ++c)
						for (int k = 0; k < 5; ++k)
							pRes->GetElementResult(e)->m_dValue[s][c][k] = ((e * 7 + s * 3 + k) % 11 - 5) * 10.0;
		}
		bReady = nElem > 0;
	}
};

void BM_SectionStressRowsCurvedSample(benchmark::State& state)
{
	static StressSample s;
	if (!s.bReady)
	{
		state.SkipWithError("the curved sample's frame model was not built");
		return;
	}
	CDataManage* pDM = s.doc.m_pDataManage;
	CVelmoCalcStd* pCalc = s.doc.m_pCalcStd;
	CFEMManage* pFrame = pCalc->GetModelingFemData(0);
	long nRows = 0;
	for (auto _ : state)
	{
		// As the section stress step computes its rows.
		CFemModelingCalc fem(pDM, pCalc);
		CFemStressCalc stress(pDM, pCalc);
		nRows = 0;
		double dSum = 0.0;
		for (long n = 0; n < pFrame->GetElementSize(); ++n)
		{
			const CElement* pE = pFrame->GetElement((WORD)n);
			if (pE == nullptr || (pE->m_nFlag & 1) == 0)
				continue;
			for (int i = 0; i < 5; ++i, ++nRows)
			{
				double dSta = fem.GetStationByElmAndRatio(n, 0.25 * i);
				long nG = fem.GetGirderNoByElemID(n);
				double su = 0.0, sl = 0.0, ru = 0.0, rl = 0.0, tau = 0.0;
				dSum += stress.GetMaxStressRatio(nG, dSta, su, sl, ru, rl, tau, 0.0, 0);
				dSum += stress.GetElementForce(4, 2048, nG, dSta, 4);
				dSum += stress.IsPositive(0, nG, dSta) ? 1.0 : 0.0;
			}
		}
		benchmark::DoNotOptimize(dSum);
	}
	state.counters["rows"] = (double)nRows;
}
BENCHMARK(BM_SectionStressRowsCurvedSample)->Unit(benchmark::kMillisecond);

struct BracingSample
{
	CVelmoDoc doc;
	long nPage = -1;
	BracingSample()
	{
		if (!doc.OnOpenDocument(SampleCopy("sample-plate.brp").c_str()))
			return;
		CDrawPageMng* pMng = doc.m_pDrawStd->GetPageManage();
		if (!pMng->IsInitPage())
			pMng->InitPage();
		for (long i = 0; i < pMng->GetPagesSize(); ++i)
			if (CDrawPage* p = pMng->GetPage(i); dynamic_cast<CVBracingDetailPage*>(p) && p->CalcPageCount() > 0)
				nPage = p->GetSttPage() + 1;
	}
};

void BM_VBracingDetailPagePlateSample(benchmark::State& state)
{
	static BracingSample s;
	if (s.nPage < 0)
	{
		state.SkipWithError("the plate sample has no vertical-bracing detail page");
		return;
	}
	CDrawPageMng* pMng = s.doc.m_pDrawStd->GetPageManage();
	for (auto _ : state)
	{
		if (!pMng->DrawPage(s.nPage))
			state.SkipWithError((LPCTSTR)pMng->GetLastFailure());
		benchmark::DoNotOptimize(s.doc.m_pDrawStd->GetDavaro(s.nPage));
	}
}
BENCHMARK(BM_VBracingDetailPagePlateSample)->Unit(benchmark::kMillisecond);
}  // namespace bx_lookup_bench
