#pragma once
// What the three quantity builders share: the work kinds, the posts to
// their sheet, one run at a time and the swap of finished lists.

#include <mfc/ThreadWork.h>

#include <atomic>
#include <mutex>

class CDataManage;
class CDararIzidurApp;

// Work kinds of SetWorkValue.
enum QUANTITY_WORK : long
{
	QUANTITY_WORK_BUILD = 0,       // from the bridge
	QUANTITY_WORK_READ = 1,        // back from a workbook
	QUANTITY_WORK_STEEL_ONLY = 10, // the steel lists only, on the caller's thread
};

// Codes of the posts to the sheet (the message id is the sheet's).
enum QUANTITY_POST : long
{
	QUANTITY_POST_POS = 0,
	QUANTITY_POST_TEXT = 1,
	QUANTITY_POST_END = 4,
};

class CQuantityRun : public CThreadWork
{
public:
	explicit CQuantityRun(CDataManage* pDataManage) : m_pDataManage(pDataManage), m_nListStamp(NextListStamp()) {}

	CDataManage* m_pDataManage;

	void SetWorkValue(long nType, CString szFile, long nDimType, long nKinds);
	BOOL Begin(IThreadWorkOwner* pOwner, UINT nMessage) override;
	// Runs the work: on the worker after Begin, or on the caller's thread.
	// Refuses (returns 0, nothing changed) while another run is under way.
	UINT DoWork() override;
	// The last status text of a run.
	CString GetStatusText() const;
	BOOL IsBuilding() const { return m_bBuilding.load(); }
	// Whether the last run ended without lists of its own (a book it could
	// not read, a work kind it does not know): its status text says why and
	// the lists are as they were.
	BOOL IsLastRunFailed() const { return m_bFailed.load(); }

	// The stamp of the lists as they stand: a new one at construction and at
	// every swap or refill of the lists, drawn from one sequence for all
	// builders, so that two stamps are equal only for the same lists of the
	// same builder.  Whoever keeps something made from the lists keeps the
	// stamp with it and remakes it when the stamp has moved on.
	unsigned long long GetListStamp() const { return m_nListStamp.load(); }
	// A new stamp; for those that fill a public list by hand (the weld lists
	// are members), and called by every swap of the builders.
	void NoteListsChanged() { m_nListStamp = NextListStamp(); }

protected:
	// The work itself; returns the status text of the run's end.
	virtual CString Run() = 0;
	CDararIzidurApp* GetBridge() const;
	// Weight decimals of the global options.
	long GetWeightDecimals() const;
	void Progress(int nPos);
	void Status(const CString& sText);
	// The end of a run that failed: its status text.
	CString Failure(const CString& sText)
	{
		m_bFailed = true;
		return sText;
	}

	long m_nWork = QUANTITY_WORK_BUILD;
	CString m_szWorkName;
	long m_nDimType = 0;
	long m_nKinds = 0;
	// Guards the finished lists, swapped in at the end of a run.
	mutable std::mutex m_listLock;

private:
	static unsigned long long NextListStamp();
	std::atomic<unsigned long long> m_nListStamp;
	std::atomic<bool> m_bBuilding{false};
	std::atomic<bool> m_bPosting{false};
	std::atomic<bool> m_bFailed{false};
	mutable std::mutex m_statusLock;
	CString m_strStatus;
};
