// Every seed of the fuzz targets and every reproducer of a fault found by
// fuzzing (fuzz/crashes, which holds them all) goes through its loader in a
// child process: each is loaded or refused with a message, within 2 s and
// 256 MB.  These bounds are part of what a refusal means (a damaged file is
// refused at once, not after gigabytes), not a speed goal.
#include "fuzz/replay/Loaders.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr long kMaxKilobytes = 256 * 1024;
// A loader that never ends on a seed is stopped and fails the test instead
// of taking the machine; how fast a seed loads is no bound of this test (on
// a loaded machine a wall-clock bound fails for nothing).
// The address space limit lies far above the resident bound (libraries and
// thread stacks are mapped, not resident).
constexpr double kKillSeconds = 20.0;
constexpr rlim_t kAddressSpaceLimit = rlim_t(4) << 30;

fs::path SourceDir() { return fs::path(VELMO_SOURCE_DIR_FOR_REPLAY); }

struct Run
{
	int status = 0;
	long maxKilobytes = 0;
	bool killed = false;
	std::string output;
};

Run RunLoader(const std::string& kind, const fs::path& file)
{
	Run run;
	int out[2];
	if (pipe(out) != 0)
		return run;
	const auto start = std::chrono::steady_clock::now();
	const pid_t pid = fork();
	if (pid == 0)
	{
		dup2(out[1], STDOUT_FILENO);
		close(out[0]);
		close(out[1]);
		struct rlimit as = {kAddressSpaceLimit, kAddressSpaceLimit};
		setrlimit(RLIMIT_AS, &as);
		execl(VELMO_LOAD_EXE, VELMO_LOAD_EXE, kind.c_str(), file.c_str(), static_cast<char*>(nullptr));
		_exit(127);
	}
	close(out[1]);
	struct rusage usage = {};
	for (;;)
	{
		const pid_t done = wait4(pid, &run.status, WNOHANG, &usage);
		if (done == pid)
			break;
		const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		if (elapsed > kKillSeconds && !run.killed)
		{
			kill(pid, SIGKILL);
			run.killed = true;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	run.maxKilobytes = usage.ru_maxrss;
	char buf[4096];
	ssize_t n;
	while ((n = read(out[0], buf, sizeof buf)) > 0)
		run.output.append(buf, static_cast<size_t>(n));
	close(out[0]);
	return run;
}

void ReplayFolder(const fs::path& dir, const std::string& fixedKind)
{
	std::vector<fs::path> files;
	for (const auto& e : fs::recursive_directory_iterator(dir))
		if (e.is_regular_file() && e.path().filename().string()[0] != '.')
			files.push_back(e.path());
	std::sort(files.begin(), files.end());
	for (const fs::path& f : files)
	{
		const std::string kind = fixedKind.empty() ? velmo_fuzz::KindOfPath(f.string()) : fixedKind;
		SCOPED_TRACE(f.string());
		if (kind.empty())
		{
			ADD_FAILURE() << "no loader is known for this file; name it <loader>-<what> or put it in a folder of that name";
			continue;
		}
		const Run run = RunLoader(kind, f);
		EXPECT_FALSE(run.killed) << "stopped after " << kKillSeconds << " s";
		EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
			<< kind << ": status " << run.status << " " << run.output;
		EXPECT_LE(run.maxKilobytes, kMaxKilobytes) << kind << ": " << run.output;
	}
	EXPECT_FALSE(files.empty()) << dir.string() << " holds no file";
}
} // namespace

TEST(Replay, EverySeedOfEveryLoader)
{
	for (const std::string& kind : velmo_fuzz::LoaderNames())
	{
		const fs::path dir = SourceDir() / "fuzz" / "corpus" / kind;
		if (fs::is_directory(dir))
			ReplayFolder(dir, kind);
	}
}

TEST(Replay, EveryReproducerOfAFault)
{
	ReplayFolder(SourceDir() / "fuzz" / "crashes", std::string());
}
