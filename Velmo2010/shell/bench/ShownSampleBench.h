// A road-test sample opened in the program's main window (offscreen,
// shown) and solved, once per process, for the benchmarks that time what a
// user does in the window on real results: A (sample-plate.brp, 4 girders x
// 3 spans) or B (sample-curved.brp, 6 girders x 5 spans).  The profile and
// the user folder live in a scratch folder; message boxes are answered
// "yes", and a save dialog answers with a file of the folder set by
// SetSaveFolder.
#pragma once

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/bench/SampleSolve.h"

#include "Entravo/framework/GeneralBaseStd.h"

#include <DelvoConfig/AppEnvProfile.h>
#include <DelvoConfig/EnvRegist.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace shown_sample_bench
{
enum class Sample
{
	A,  // sample-plate.brp
	B,  // sample-curved.brp
};

struct ShownSample
{
	std::unique_ptr<velmo_test::ScratchDir> pDir;
	std::unique_ptr<CVelmoApp> pApp;
	CMainFrame* pFrame = nullptr;
	CVelmoDoc* pDoc = nullptr;
	std::string szFault;
};

inline std::mutex& SaveLock()
{
	static std::mutex m;
	return m;
}

inline QString& SaveFolder()
{
	static QString s;
	return s;
}

// The folder a save dialog answers in (empty: the dialog is cancelled).
inline void SetSaveFolder(const QString& folder)
{
	std::lock_guard<std::mutex> lock(SaveLock());
	SaveFolder() = folder;
}

// The sample this process has opened (none yet: no application).
inline ShownSample& Opened()
{
	static ShownSample s;
	return s;
}

// Closes the sample as the program closes on exit: the document unmodified
// and closed while its window lives, the window deleted, then the
// application, then the scratch folder.  The benchmark program's main does
// this after the benchmarks, while the Qt application and Qt's own globals
// still live; left to the static's destructor after main, the document
// would be closed in a window whose fonts Qt has already torn down.
inline void CloseShown()
{
	ShownSample& s = Opened();
	if (s.pApp != nullptr)
	{
		if (CVelmoDoc* pDoc = s.pApp->GetDocument())
			pDoc->SetModifiedFlag(FALSE);
		s.pApp->CloseCurrentDocument();
		delete s.pFrame;
		s.pFrame = nullptr;
		s.pDoc = nullptr;
		s.pApp.reset();
		QApplication::processEvents();
	}
	s.pDir.reset();
}

// One sample per process: the program has one main window.
inline ShownSample& Shown(Sample sample)
{
	ShownSample& s = Opened();
	static Sample opened = sample;
	if (s.pApp != nullptr || !s.szFault.empty())
	{
		if (opened != sample)
		{
			static const std::string szOther = "another sample is open in this process (run one sample's benchmarks at a time)";
			static ShownSample other;
			other.szFault = szOther;
			return other;
		}
		return s;
	}
	opened = sample;
	const char* szName = sample == Sample::A ? "sample-plate.brp" : "sample-curved.brp";
	s.pDir = std::make_unique<velmo_test::ScratchDir>("velmo shown sample bench");
	const QString root = QString::fromStdString(s.pDir->Path().string());
	qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
	qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
	qputenv("HOME", (root + "/home").toUtf8());
	QDir().mkpath(root + "/home");
	CGeneralBaseStd::SetModuleDeck(TRUE);
	CGeneralBaseStd::SetModuleTUGirder(TRUE);
	static int argc = 1;
	static char name[] = "VelmoShell_bench";
	static char* argv[] = {name, nullptr};
	if (QApplication::instance() == nullptr)
		new QApplication(argc, argv);
	AfxSetUserDataFolder((root + "/user").toUtf8().constData());
	DelvoUseAppEnvProfile("MorvekIT", "Velmo2010");
	CEnvRegist().SaveEnvInt(0, 1);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT nType) {
		switch (nType & 0x0F)
		{
		case MB_OKCANCEL: return IDOK;
		case MB_RETRYCANCEL: return IDCANCEL;
		default: return IDYES;
		}
	});
	AfxSetFileDialogHandler([](const CFileDialogRequest& req) -> CString {
		QString folder;
		{
			std::lock_guard<std::mutex> lock(SaveLock());
			folder = SaveFolder();
		}
		if (req.bOpen || req.bFolder || folder.isEmpty())
			return CString();
		QString file = QFileInfo(QString::fromUtf8((LPCTSTR)req.strInitialName)).fileName();
		if (file.isEmpty())
			file = "book";
		if (QFileInfo(file).suffix().isEmpty() && !req.strDefExt.IsEmpty())
			file += "." + QString::fromUtf8((LPCTSTR)AfxDefaultExtension(req.strDefExt));
		return CString(QDir(folder).filePath(file).toUtf8().constData());
	});

	s.pApp = std::make_unique<CVelmoApp>();
	s.pFrame = new CMainFrame(s.pApp.get());
	s.pApp->SetMainFrame(s.pFrame);
	AfxSetMainWnd(s.pFrame);
	if (!s.pFrame->LoadFrame())
	{
		s.szFault = "the main window could not be made";
		return s;
	}
	s.pFrame->resize(1400, 1000);
	s.pFrame->show();
	QApplication::processEvents();

	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const std::filesystem::path from =
	    std::filesystem::path(szSource != nullptr ? szSource : ".") / "data" / "samples" / szName;
	const std::string to = s.pDir->File(szName);
	std::error_code ec;
	std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
	s.pDoc = ec ? nullptr : s.pApp->OpenDocumentFile(to.c_str());
	if (s.pDoc == nullptr || !s.pApp->LastOpenSucceeded())
	{
		s.szFault = std::string(szName) + " did not open (VELMO_SOURCE_DIR names the source tree)";
		return s;
	}
	// Solved as the analysis steps leave it, so that what shows results
	// shows them.
	s.szFault = sample_solve_bench::SolveSample(*s.pDoc, szName);
	if (!s.szFault.empty())
		return s;
	AfxClearRecordedMessages();
	return s;
}
}  // namespace shown_sample_bench
