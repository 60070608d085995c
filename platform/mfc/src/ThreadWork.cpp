#include <mfc/ThreadWork.h>

#include <condition_variable>
#include <system_error>
#include <thread>

// The thread and a start gate: the worker does not run the job before
// Begin has stored the thread, so an object that deletes itself at the end
// of a short job never races with Begin.
struct CThreadWork::Worker
{
	std::thread thread;
	std::mutex gateLock;
	std::condition_variable gate;
	bool bStarted = false;
};

CThreadWork::CThreadWork()
	: m_bAutoDelete(FALSE), m_pOwner(nullptr), m_nMessage(0), m_nResult(0), m_bAbort(FALSE), m_bRunning(false)
{
}

CThreadWork::~CThreadWork()
{
	WaitForWork();
}

BOOL CThreadWork::Begin(IThreadWorkOwner* pOwner, UINT nMessage)
{
	// Only while idle: a previous job's thread is collected first.
	WaitForWork();
	m_pOwner = pOwner;
	m_nMessage = nMessage;
	m_bAbort.store(FALSE);
	m_nResult.store(0);

	auto pWorker = std::make_unique<Worker>();
	Worker* pGate = pWorker.get();
	m_bRunning.store(true);
	try
	{
		pWorker->thread = std::thread([this, pGate]() {
			{
				std::unique_lock<std::mutex> lock(pGate->gateLock);
				pGate->gate.wait(lock, [pGate]() { return pGate->bStarted; });
			}
			ThreadProc(this);
		});
	}
	catch (const std::system_error&)
	{
		m_bRunning.store(false);
		return FALSE;
	}
	m_pWorker = std::move(pWorker);
	// Notified under the lock: once it is released the worker may run a
	// short job to its end and delete this object and the gate with it.
	std::lock_guard<std::mutex> lock(pGate->gateLock);
	pGate->bStarted = true;
	pGate->gate.notify_one();
	return TRUE;
}

namespace
{

// A job that fails with an exception of its own ends as a finished job with
// the result 0: an exception leaving a worker thread would end the whole
// program, with the user's unsaved project in it.
UINT RunJob(CThreadWork* pThis)
{
	try
	{
		return pThis->DoWork();
	}
	catch (CException* e)
	{
		e->Delete();
	}
	catch (...)
	{
	}
	return 0;
}

} // namespace

UINT CThreadWork::ThreadProc(CThreadWork* pThis)
{
	const UINT nResult = RunJob(pThis);
	pThis->m_nResult.store(nResult);
	if (pThis->m_bAutoDelete)
	{
		// The object goes away on its own thread: nobody waits for it.
		pThis->m_pWorker->thread.detach();
		pThis->m_bRunning.store(false);
		delete pThis;
		return nResult;
	}
	pThis->m_bRunning.store(false);
	return nResult;
}

void CThreadWork::WaitForWork()
{
	if (m_pWorker && m_pWorker->thread.joinable() && m_pWorker->thread.get_id() != std::this_thread::get_id())
		m_pWorker->thread.join();
	m_pWorker.reset();
}

void CThreadWork::Abort(BOOL bAbort)
{
	m_bAbort.store(bAbort);
}

BOOL CThreadWork::IsAbort() const
{
	return m_bAbort.load();
}

CString CThreadWork::GetText() const
{
	std::lock_guard<std::mutex> lock(m_textLock);
	return m_sText;
}

void CThreadWork::PostToOwner(WPARAM wCode, LPARAM lValue)
{
	if (m_pOwner != nullptr && m_nMessage != 0)
		m_pOwner->PostThreadMessage(m_nMessage, wCode, lValue);
}

void CThreadWork::PostTextToOwner(WPARAM wCode, LPCTSTR lpszText)
{
	CString text(lpszText);
	{
		std::lock_guard<std::mutex> lock(m_textLock);
		m_sText = text;
	}
	// The owner gets its own copy: the next post may replace the field
	// before the owner has read the message.
	if (m_pOwner != nullptr && m_nMessage != 0)
		m_pOwner->PostThreadText(m_nMessage, wCode, text);
}
