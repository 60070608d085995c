#include <mfc/ThreadWork.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

const UINT kMsgProgress = 0x8001;

// Plain receiver of a job's posts, safe to read from the test thread.
class CRecordingOwner : public IThreadWorkOwner
{
public:
	struct Post
	{
		UINT nMessage;
		WPARAM wCode;
		LPARAM lValue;
		CString text;
	};

	void PostThreadMessage(UINT nMessage, WPARAM wCode, LPARAM lValue) override
	{
		std::lock_guard<std::mutex> lock(m_lock);
		m_posts.push_back(Post{ nMessage, wCode, lValue, CString() });
		m_changed.notify_all();
	}
	void PostThreadText(UINT nMessage, WPARAM wCode, const CString& text) override
	{
		std::lock_guard<std::mutex> lock(m_lock);
		m_posts.push_back(Post{ nMessage, wCode, 0, text });
		m_changed.notify_all();
	}
	std::vector<Post> Posts() const
	{
		std::lock_guard<std::mutex> lock(m_lock);
		return m_posts;
	}
	bool WaitForPosts(size_t n)
	{
		std::unique_lock<std::mutex> lock(m_lock);
		return m_changed.wait_for(lock, std::chrono::seconds(20), [&]() { return m_posts.size() >= n; });
	}

private:
	mutable std::mutex m_lock;
	std::condition_variable m_changed;
	std::vector<Post> m_posts;
};

// Posts progress in steps until it is aborted or reaches 100.
class CCountingJob : public CThreadWork
{
public:
	explicit CCountingJob(std::atomic<bool>* pLeftDoWork = nullptr, bool bAutoDelete = false)
		: m_pLeftDoWork(pLeftDoWork)
	{
		m_bAutoDelete = bAutoDelete ? TRUE : FALSE;
	}
	~CCountingJob() override { WaitForWork(); }

	UINT DoWork() override
	{
		PostTextToOwner(1, "출력 준비");
		UINT nStep = 0;
		for (; nStep < 100 && !IsAbort(); ++nStep)
		{
			PostToOwner(0, static_cast<LPARAM>(nStep));
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		if (m_pLeftDoWork != nullptr)
			m_pLeftDoWork->store(true);
		return nStep;
	}

private:
	std::atomic<bool>* m_pLeftDoWork;
};

class CQuickJob : public CThreadWork
{
public:
	~CQuickJob() override { WaitForWork(); }
	UINT DoWork() override
	{
		PostToOwner(2, 42);
		PostTextToOwner(3, "first");
		PostTextToOwner(3, "second");
		return 7;
	}
};

} // namespace

TEST(ThreadWorkTest, PostsProgressAndStopsOnAbort)
{
	CRecordingOwner owner;
	std::atomic<bool> bLeftDoWork(false);
	{
		CCountingJob job(&bLeftDoWork);
		ASSERT_TRUE(job.Begin(&owner, kMsgProgress));
		ASSERT_TRUE(owner.WaitForPosts(4));
		job.Abort(TRUE);
		EXPECT_TRUE(job.IsAbort());
		// The destructor returns only after the job has left DoWork.
	}
	EXPECT_TRUE(bLeftDoWork.load());
	const std::vector<CRecordingOwner::Post> posts = owner.Posts();
	ASSERT_GE(posts.size(), 4u);
	EXPECT_LT(posts.size(), 102u);  // stopped before the end
	EXPECT_EQ(posts[0].wCode, 1u);
	EXPECT_STREQ(posts[0].text, "출력 준비");
	for (size_t i = 1; i < posts.size(); ++i)
	{
		EXPECT_EQ(posts[i].nMessage, kMsgProgress);
		EXPECT_EQ(posts[i].wCode, 0u);
		EXPECT_EQ(posts[i].lValue, static_cast<LPARAM>(i - 1));
	}
}

TEST(ThreadWorkTest, ResultTextsAndSilentOwners)
{
	CRecordingOwner owner;
	CQuickJob job;
	ASSERT_TRUE(job.Begin(&owner, kMsgProgress));
	job.WaitForWork();
	EXPECT_FALSE(job.IsRunning());
	EXPECT_EQ(job.GetResult(), 7u);
	EXPECT_STREQ(job.GetText(), "second");
	const std::vector<CRecordingOwner::Post> posts = owner.Posts();
	ASSERT_EQ(posts.size(), 3u);
	EXPECT_EQ(posts[0].lValue, 42);
	// Each text post carries its own copy, not the job's changing field.
	EXPECT_STREQ(posts[1].text, "first");
	EXPECT_STREQ(posts[2].text, "second");

	// No owner, or message id 0: the job runs and posts nothing.
	CRecordingOwner silent;
	ASSERT_TRUE(job.Begin(nullptr, kMsgProgress));
	job.WaitForWork();
	EXPECT_EQ(job.GetResult(), 7u);
	ASSERT_TRUE(job.Begin(&silent, 0));
	job.WaitForWork();
	EXPECT_TRUE(silent.Posts().empty());
	EXPECT_EQ(job.GetResult(), 7u);
}

TEST(ThreadWorkTest, AutoDeleteJobDeletesItself)
{
	std::atomic<bool> bLeftDoWork(false);
	CRecordingOwner owner;
	CCountingJob* pJob = new CCountingJob(&bLeftDoWork, true);
	ASSERT_TRUE(pJob->Begin(&owner, kMsgProgress));
	pJob = nullptr;  // the object is gone once DoWork returned
	for (int i = 0; i < 20000 && !bLeftDoWork.load(); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	EXPECT_TRUE(bLeftDoWork.load());
	// Leak and sanitizer checks of the test build catch a missing delete.
	std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST(ThreadWorkTest, DestroyingAFinishedOrIdleJobDoesNotWait)
{
	CRecordingOwner owner;
	{
		CQuickJob idle;
	}
	auto pJob = std::make_unique<CQuickJob>();
	ASSERT_TRUE(pJob->Begin(&owner, kMsgProgress));
	ASSERT_TRUE(owner.WaitForPosts(3));
	pJob->WaitForWork();
	const auto t0 = std::chrono::steady_clock::now();
	pJob.reset();
	EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

namespace
{

// A job whose step fails with an exception it does not catch itself.
class CFailingJob : public CThreadWork
{
public:
	explicit CFailingJob(int nKind) : m_nKind(nKind) {}
	~CFailingJob() override { WaitForWork(); }
	UINT DoWork() override
	{
		PostToOwner(0, 5);
		if (m_nKind == 0)
			throw std::runtime_error("workbook cannot be written");
		if (m_nKind == 1)
			AfxThrowMemoryException();
		throw 3;
	}

private:
	int m_nKind;
};

} // namespace

// An exception out of a job ends the job, not the program: the owner that
// waits for it on close gets it back, and the object can start again.
TEST(ThreadWorkTest, AnExceptionEndsTheJobNotTheProgram)
{
	for (int nKind = 0; nKind < 3; ++nKind)
	{
		CRecordingOwner owner;
		CFailingJob job(nKind);
		ASSERT_TRUE(job.Begin(&owner, kMsgProgress));
		job.WaitForWork();
		EXPECT_FALSE(job.IsRunning()) << nKind;
		EXPECT_EQ(job.GetResult(), 0u) << nKind;
		ASSERT_TRUE(job.Begin(&owner, kMsgProgress));
		job.WaitForWork();
		EXPECT_EQ(owner.Posts().size(), 2u) << nKind;
	}
}
