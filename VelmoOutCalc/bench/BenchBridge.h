// Set-up shared by the report chapter benchmarks: the Qt application the
// sheet writers need, the even-span bridge they run on and its frame model
// with empty results, which these benchmarks fill with forces they make up
// and say so in their names.  The report parts and chapters on the solved
// results of a road-test sample are VelmoShell_bench's (SampleReportBench.cpp
// and SampleChapterBench.cpp).
#pragma once

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <QApplication>
#include <Tabwerk/XLControl.h>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace velmo_bench
{
// The sheet writers need a QApplication before the first one runs.
inline void EnsureApp()
{
	static int argc = 1;
	static char name[] = "VelmoOutCalc_bench";
	static char* argv[] = {name, nullptr};
	if (!qApp)
		new QApplication(argc, argv);
}

// The fixture bridge's length cut into nSpans equal spans: a station at every
// support and at the middle of every span.
inline std::vector<double> EvenSpanStations(long nSpans)
{
	const double dStt = velmo_test::kFixtureSupportSta[0];
	const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
	std::vector<double> sta;
	for (long j = 0; j <= nSpans; ++j)
	{
		sta.push_back(dStt + dLen / nSpans * j);
		if (j < nSpans)
			sta.push_back(dStt + dLen / nSpans * (j + 0.5));
	}
	return sta;
}

// nGirders girders over nSpans equal spans (plates not yet given).
inline void MakeEvenSpanBridge(CDataManage& dm, long nGirders, long nSpans)
{
	velmo_test::MakeVariantBridge(dm, nGirders, nSpans, EvenSpanStations(nSpans));
}

// The frame model of the bridge with empty element and joint results for the
// given models; false where the bridge allows no frame model.
inline bool MakeFrameResults(CDataManage& dm, CVelmoCalcStd& calc,
                             std::initializer_list<long> kinds = {0L, 2L, 3L, 4L})
{
	CFemModelingCalc fem(&dm, &calc);
	if (!fem.MakeFrameModeling())
		return false;
	calc.MakeResultArray(4);
	for (long nKind : kinds)
	{
		CFEMManage* pFEM = calc.GetModelingFemData(nKind);
		CResultArray* pRes = calc.GetModelingResult(nKind);
		if (pFEM && pRes)
		{
			pRes->MakeElementResult(pFEM->GetElementSize());
			pRes->MakeJointResult(pFEM->GetJointSize());
		}
	}
	return true;
}

// A bridge with its calculation and report; bReady once the report is made.
struct ReportBridge
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> report;
	bool bReady = false;

	void MakeReport()
	{
		report = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		bReady = true;
	}
};

// Opens a template book of the template folder (and its sheet, where one is
// named); the benchmark stopped with "no template" where that fails.
inline bool OpenTemplateBook(benchmark::State& state, CXLControl& xl, const char* szBook,
                             const char* szSheet = nullptr)
{
	if (xl.OpenXL(CXLControl::GetTemplateFolder() + "/" + szBook, "") && (!szSheet || xl.SetActiveSheet(szSheet)))
		return true;
	state.SkipWithError("no template");
	return false;
}
}  // namespace velmo_bench
