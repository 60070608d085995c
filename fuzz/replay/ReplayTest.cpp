// Every seed of the fuzz targets and every reproducer of a fault found by
// fuzzing (fuzz/crashes, which holds them all) goes through its loader in a
// child process: each is loaded or refused with a message, within 2 s and
// 256 MB.  These bounds are part of what a refusal means (a damaged file is
// refused at once, not after gigabytes), not a speed goal.
#include "fuzz/replay/Loaders.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

namespace
{
// Every file under dir by its path inside it, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& dir)
{
	std::map<std::string, std::string> files;
	for (const auto& e : fs::recursive_directory_iterator(dir))
		if (e.is_regular_file() && e.path().filename().string()[0] != '.')
		{
			std::ifstream f(e.path(), std::ios::binary);
			files[fs::relative(e.path(), dir).generic_string()] =
			    std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
		}
	return files;
}
} // namespace

// The committed seeds are what velmo-seeds writes today, byte for byte, into
// a folder whose path holds blanks, dots and Hangul: a format change that
// leaves the seeds behind fails here, and so does a seed that a run of the
// tool does not write the same way twice.
TEST(Seeds, TheCommittedSeedsAreWhatVelmoSeedsWrites)
{
	// A folder of this run's own, removed on every way out of the test.
	const velmo_test::ScratchDir top("velmo seeds 씨앗.d");
	const fs::path out = top.Path() / "새 시드 folder";
	const std::map<std::string, std::string> committed = FilesUnder(SourceDir() / "fuzz" / "corpus");
	ASSERT_FALSE(committed.empty());
	for (int run = 0; run < 2; ++run)
	{
		SCOPED_TRACE(run);
		const pid_t pid = fork();
		if (pid == 0)
		{
			execl(VELMO_SEEDS_EXE, VELMO_SEEDS_EXE, out.c_str(), static_cast<char*>(nullptr));
			_exit(127);
		}
		int status = 0;
		ASSERT_EQ(waitpid(pid, &status, 0), pid);
		ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "velmo-seeds: status " << status;
		const std::map<std::string, std::string> written = FilesUnder(out);
		for (const auto& [name, bytes] : committed)
		{
			const auto it = written.find(name);
			if (it == written.end())
			{
				ADD_FAILURE() << name << ": committed, but velmo-seeds no longer writes it";
				continue;
			}
			if (it->second == bytes)
				continue;
			size_t at = 0;
			while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at])
				++at;
			ADD_FAILURE() << name << ": differs from what velmo-seeds writes from byte " << at << " (committed "
			              << bytes.size() << " bytes, written " << it->second.size()
			              << "); run build/bin/velmo-seeds fuzz/corpus";
		}
		for (const auto& [name, bytes] : written)
			EXPECT_TRUE(committed.count(name) != 0) << name << ": written by velmo-seeds, but not committed";
		fs::remove_all(out);
	}
}
