// The road-test samples opened and solved once per process for the
// benchmarks that time a step, a page or a report part on real results:
// A (data/samples/sample-plate.brp, 4 girders x 3 spans) and B
// (sample-curved.brp, 6 girders x 5 spans).  Each is copied into a scratch
// folder of its own, opened as the program opens it, its frame models built
// and solved on the solver and its results and summaries made, as the
// analysis steps leave them.
#pragma once

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/bench/SampleSolve.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace solved_sample_bench
{
enum class Sample
{
	A,  // sample-plate.brp: 4 girders x 3 spans
	B,  // sample-curved.brp: 6 girders x 5 spans
};

struct SolvedSample
{
	std::unique_ptr<velmo_test::ScratchDir> pDir;
	std::unique_ptr<CVelmoDoc> pDoc;
	std::unique_ptr<CStepFrameStub> pFrame;
	std::string szFault;  // empty once the sample is open and solved

	std::string File(const char* szName) const { return pDir->File(szName); }
};

inline SolvedSample& Solved(Sample sample)
{
	static SolvedSample s[2];
	SolvedSample& r = s[sample == Sample::A ? 0 : 1];
	if (r.pDoc != nullptr)
		return r;
	EntravoApp();
	const char* szName = sample == Sample::A ? "sample-plate.brp" : "sample-curved.brp";
	r.pDir = std::make_unique<velmo_test::ScratchDir>(sample == Sample::A ? "velmo sample A bench" : "velmo sample B bench");
	AfxSetUserDataFolder(r.pDir->Path().c_str());
	r.pDoc = std::make_unique<CVelmoDoc>();
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const std::filesystem::path from =
	    std::filesystem::path(szSource != nullptr ? szSource : ".") / "data" / "samples" / szName;
	const std::string to = r.pDir->File(szName);
	std::error_code ec;
	std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
	if (ec || !r.pDoc->OnOpenDocument(to.c_str()))
	{
		r.szFault = std::string(szName) + " did not open (VELMO_SOURCE_DIR names the source tree)";
		return r;
	}
	r.szFault = sample_solve_bench::SolveSample(*r.pDoc, szName);
	r.pFrame = std::make_unique<CStepFrameStub>(r.pDoc->m_pGeneralBaseStd);
	AfxClearRecordedMessages();
	return r;
}
}  // namespace solved_sample_bench
