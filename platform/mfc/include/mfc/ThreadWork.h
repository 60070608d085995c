#pragma once
// A long job (a calculation report workbook, the quantity tables of a bill
// of materials) run on a worker thread while its owner stays responsive.
// The job reports progress and status texts to its owner by posts only;
// the owner may ask it to stop.  Derived classes implement DoWork and
// poll IsAbort between steps.

#include <mfc/Afx.h>
#include <mfc/ThreadWorkOwner.h>

#include <atomic>
#include <memory>
#include <mutex>

class CThreadWork
{
public:
	CThreadWork();
	CThreadWork(const CThreadWork&) = delete;
	CThreadWork& operator=(const CThreadWork&) = delete;
	// Waits until a running job has returned from DoWork.  A derived class
	// whose DoWork uses its own members calls WaitForWork() first in its
	// own destructor, so that the job never sees them destroyed.
	virtual ~CThreadWork();

	virtual UINT DoWork() = 0;
	// Starts DoWork on a new thread; posts go to pOwner with nMessage
	// (nothing is posted with a null owner or a message id of 0).  Start
	// only while idle.  FALSE when no thread could be created.
	virtual BOOL Begin(IThreadWorkOwner* pOwner, UINT nMessage);
	virtual void Abort(BOOL bAbort);
	virtual BOOL IsAbort() const;

	BOOL IsRunning() const { return m_bRunning.load(); }
	// The value DoWork returned (0 until then, and 0 when DoWork ended by
	// an exception).
	UINT GetResult() const { return m_nResult.load(); }
	// The last status text handed to the owner.
	CString GetText() const;
	// Waits until a running job has returned from DoWork; at once when idle.
	void WaitForWork();

	void PostToOwner(WPARAM wCode, LPARAM lValue);
	void PostTextToOwner(WPARAM wCode, LPCTSTR lpszText);

protected:
	// When set, the object deletes itself once DoWork returned.
	BOOL m_bAutoDelete;

private:
	struct Worker;
	static UINT ThreadProc(CThreadWork* pThis);

	std::unique_ptr<Worker> m_pWorker;
	IThreadWorkOwner* m_pOwner;
	UINT m_nMessage;
	std::atomic<UINT> m_nResult;
	std::atomic<int> m_bAbort;
	std::atomic<bool> m_bRunning;
	mutable std::mutex m_textLock;
	CString m_sText;
};
