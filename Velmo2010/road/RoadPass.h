#pragma once
// One road pass over an open project: every analysis and design step, every
// sheet page, every report part and check-list item, every book and quantity
// sheet, written into one folder with its manifest.  What went wrong in a
// stage (a message box, a page or book not written, an exception) is a fault
// of that stage; the pass goes on with the next stage.

#include <mfc/Afx.h>

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

class CVelmoApp;
class CMainFrame;
class CVelmoDoc;

namespace velmo_road
{
// The message boxes of the whole run, answered as the person running the
// road would: a question is answered Yes (OK), everything else with its
// default.  Collected from any thread.
class CBoxLog
{
public:
	struct Box
	{
		QString text;
		QString caption;
		UINT nType = 0;
		bool bQuestion = false;
		bool bWindow = false;
	};
	CBoxLog();
	~CBoxLog();
	// A window that waited for an answer (closed by the road): a fault.
	void AddWindow(const QString& title);
	size_t Count() const;
	std::vector<Box> Since(size_t nFrom) const;
	static bool IsQuestion(UINT nType);

private:
	mutable std::mutex m_lock;
	std::vector<Box> m_boxes;
};

// Where the next save dialog puts its file (a folder; empty: cancelled).
void SetSaveFolder(const QString& folder);
// The stage running now, for the watchdog and a crash report.
void SetCurrentStage(const QString& name);
// Closes every window that waits for an answer (a modal dialog would stop
// the road), logging it; a stage that runs longer than nSeconds ends the
// program with exit code 1 and its name; a crash names its stage.
// sProfile: the road's own profile folder, removed when the watchdog ends the program.
void InstallGuards(CBoxLog* pBoxes, int nSeconds, const QString& sProfile);

struct StageResult
{
	QString name;
	double dSeconds = 0.0;
	long nCount = 0;
	QStringList faults;
};

class CRoadPass
{
public:
	CRoadPass(CVelmoApp* pApp, CMainFrame* pFrame, CBoxLog* pBoxes, const QString& folder, bool bAllPages);

	// The stages, in order, on the document open now.
	void RunAll();
	// The stage run by fn: its time, count and faults (message boxes that
	// were not questions, and exceptions) are recorded and printed.
	// dSeconds: time already spent on it (the first open).
	void Stage(const QString& name, const std::function<long(QStringList&)>& fn, double dSeconds = 0.0);
	// Writes manifest.json of the pass folder.
	bool WriteManifest(const QString& project) const;

	const std::vector<StageResult>& GetStages() const { return m_stages; }
	QStringList AllFaults() const;

	// The stages.
	long RunSteps(UINT nFirst, UINT nLast, QStringList& faults);
	long WriteSheets(QStringList& faults);
	long WriteReport(QStringList& faults);
	long WriteCheckList(QStringList& faults);
	long WriteBooks(QStringList& faults);

	CVelmoDoc* Doc() const;

private:
	long WriteQuantitySheet(int nKind, QStringList& faults);
	void AddWorkbooks(const QStringList& before, const QString& sub, const QString& kind, const QString& name);
	template <class Driver>
	long WriteEachEntry(Driver* pDriver, long nCount, UINT nMessage, const QString& sub, const QString& filePrefix,
	                    QStringList& faults);

	CVelmoApp* m_pApp;
	CMainFrame* m_pFrame;
	CBoxLog* m_pBoxes;
	QString m_folder;
	bool m_bAllPages;
	std::vector<StageResult> m_stages;
	QJsonArray m_families;
	QJsonArray m_workbooks;
	QJsonArray m_questions;
};

// Lets the events of the program run for a moment.
void Pump();
// Waits, pumping, until done() or the time is up; false when it was.
bool PumpUntil(const std::function<bool()>& done, int nSeconds);
// The project's base name (without folder and extension).
QString ProjectBase(CVelmoDoc* pDoc);
QString BridgeTypeName(long nType);
} // namespace velmo_road
