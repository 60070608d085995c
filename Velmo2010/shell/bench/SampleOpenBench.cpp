// Opening the plate-girder sample project (4 girders, 3 spans, saved with
// its steel-table pages, so the opening derives the quantities again) as the
// document opens it: header, body, every module's part and the quantities.
#include "Velmo2010/shell/VelmoDoc.h"

#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// A copy of the sample in a scratch folder (the opening leaves its backup
// beside the project), with the run's user folder.
std::string SampleCopy(const char* szName)
{
	static const velmo_test::ScratchDir dir("velmo-open-bench");
	AfxSetUserDataFolder(dir.Path().c_str());
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const std::filesystem::path from =
		std::filesystem::path(szSource != nullptr ? szSource : ".") / "data" / "samples" / szName;
	const std::string to = dir.File(szName);
	std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
	return to;
}

void BM_OpenPlateSampleProject(benchmark::State& state)
{
	const std::string path = SampleCopy("sample-plate.brp");
	for (auto _ : state)
	{
		CVelmoDoc doc;
		if (!doc.OnOpenDocument(path.c_str()))
		{
			state.SkipWithError("the sample project did not open");
			break;
		}
	}
}
BENCHMARK(BM_OpenPlateSampleProject)->Unit(benchmark::kMillisecond);
}  // namespace
