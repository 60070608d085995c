// Report parts and the section stress step on the solved curved sample
// (B, 6 girders x 5 spans), on the results of its own frame analysis:
// - BM_ReportPartCurvedSample/N: report part N as the output dialog writes
//   it, one book, from the start of its worker to its end (the book saved);
// - BM_SectionStressCurvedSample: "단면응력계산" of step 30049, every
//   girder element's five points, the step shown before the timing.
#include "Velmo2010/shell/bench/SolvedSampleBench.h"

#include "Entravo/calc/CalcSecStress.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <mfc/ThreadWorkOwner.h>
#include <mfcwnd/Wnd.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace sample_report_bench
{
using solved_sample_bench::Sample;

class CQuietOwner : public IThreadWorkOwner
{
public:
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

void BM_ReportPartCurvedSample(benchmark::State& state)
{
	solved_sample_bench::SolvedSample& s = solved_sample_bench::Solved(Sample::B);
	if (!s.szFault.empty())
	{
		state.SkipWithError(s.szFault.c_str());
		return;
	}
	const int nPart = (int)state.range(0);
	CVelmoOutExcel* pReport = s.pDoc->m_pOutCalcStd->GetVelmoOutExcel();
	const std::string szBook = s.File(("report-" + std::to_string(nPart) + ".xlsx").c_str());
	CQuietOwner owner;
	for (auto _ : state)
	{
		state.PauseTiming();
		std::filesystem::remove(szBook);
		CDWordArray arr;
		arr.Add((DWORD)nPart);
		pReport->m_bSplitBooks = 0;
		pReport->m_strBookFile[0] = szBook.c_str();
		pReport->SetRunChoice(0, arr, nPart - 1);
		pReport->Abort(FALSE);
		state.ResumeTiming();
		if (!pReport->Begin(&owner, WM_REPORT_PROGRESS))
		{
			state.SkipWithError("the report run did not start");
			return;
		}
		while (pReport->IsRunning())
		{
			PumpMessages();
			QApplication::processEvents();
			std::this_thread::sleep_for(std::chrono::microseconds(200));
		}
		pReport->WaitForWork();
		state.PauseTiming();
		PumpMessages();
		const bool bWritten = std::filesystem::exists(szBook);
		AfxClearRecordedMessages();
		state.ResumeTiming();
		if (pReport->GetResult() != 0 || !bWritten)
		{
			state.SkipWithError("the report part was not written");
			return;
		}
	}
	// VELMO_BENCH_BOOKS names a folder that keeps the last book of each part,
	// to compare the books of two builds.
	if (const char* szKeep = std::getenv("VELMO_BENCH_BOOKS"); szKeep != nullptr && *szKeep != '\0')
	{
		std::error_code ec;
		std::filesystem::create_directories(szKeep, ec);
		std::filesystem::copy_file(szBook, std::filesystem::path(szKeep) / std::filesystem::path(szBook).filename(),
		                           std::filesystem::copy_options::overwrite_existing, ec);
	}
	state.SetLabel(CVelmoOutExcel::GetPartTitle(nPart - 1, 1, 1).GetString());
}
BENCHMARK(BM_ReportPartCurvedSample)
    ->DenseRange(1, CVelmoOutExcel::kParts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

void BM_SectionStressCurvedSample(benchmark::State& state)
{
	solved_sample_bench::SolvedSample& s = solved_sample_bench::Solved(Sample::B);
	if (!s.szFault.empty())
	{
		state.SkipWithError(s.szFault.c_str());
		return;
	}
	s.pFrame->Show(30049);
	auto* pStep = dynamic_cast<CCalcSecStress*>(s.pDoc->m_pGeneralBaseStd->GetDlgOfIDD(CCalcSecStress::IDD));
	if (pStep == nullptr)
	{
		state.SkipWithError("the section stress step did not show");
		return;
	}
	for (auto _ : state)
	{
		if (!pStep->OnButtonCalc())
		{
			state.SkipWithError("the section stresses were not calculated");
			return;
		}
		state.PauseTiming();
		AfxClearRecordedMessages();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_SectionStressCurvedSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}  // namespace sample_report_bench
