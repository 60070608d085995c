#pragma once
// The receiving end of a worker job's posts (CThreadWork): a window of the
// windowing layer implements it without pulling in the thread machinery.

#include <mfc/AfxTypes.h>
#include <mfc/String.h>

// Receiver of a job's posts.  Both calls come on the worker thread; an
// implementation hands them on to its own thread (the windowing layer
// queues them for the user-interface thread) and never blocks on it.
class IThreadWorkOwner
{
public:
	virtual ~IThreadWorkOwner() {}
	virtual void PostThreadMessage(UINT nMessage, WPARAM wCode, LPARAM lValue) = 0;
	// The text is the receiver's own copy.
	virtual void PostThreadText(UINT nMessage, WPARAM wCode, const CString& text) = 0;
};
