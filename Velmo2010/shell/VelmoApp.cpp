#include "Velmo2010/shell/VelmoApp.h"

#include "Velmo2010/shell/AboutDlg.h"
#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/SplashWindow.h"
#include "Velmo2010/shell/UpdateCheck.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseStd.h"

#include <DelvoConfig/AppEnvProfile.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/UserFolder.h>
#include <mfcwnd/WidgetMessageBox.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextStream>

const char* const g_szVelmoProgramName = "Velmo2010";

BOOL CVelmoApp::m_bFirstOpen = TRUE;

namespace
{
const char kRegistryKey[] = "MorvekIT";
const char kSectionDir[] = "Afx Directory";
const char kFixedDir[] = "Fixed Directory";
const char kWorkDir[] = "Work Directory";
// The name of the first untitled document; the count starts again with
// every closed document.
const char kUntitledName[] = "Untitled";

CString StripTrailingSlash(CString s)
{
	while (s.GetLength() > 1 && (s.Right(1) == "/" || s.Right(1) == "\\"))
		s = s.Left(s.GetLength() - 1);
	return s;
}

QString DesktopEntryPath()
{
	return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/velmo2010.desktop";
}

QString MimePackagePath()
{
	return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mime/packages/velmo2010-brp.xml";
}
}

// ---- CSingleDocApp ----------------------------------------------------------

CSingleDocApp::CSingleDocApp(LPCTSTR lpszAppName) : CWinApp(lpszAppName) {}

CSingleDocApp::~CSingleDocApp()
{
	if (m_pDoc)
	{
		OnDocumentClosing(m_pDoc.get());
		m_pDoc->OnCloseDocument();
		m_pDoc.reset();
	}
}

BOOL CSingleDocApp::CloseCurrentDocument()
{
	if (m_pDoc && !m_pDoc->SaveModified())
		return FALSE;
	if (m_pDoc)
	{
		OnDocumentClosing(m_pDoc.get());
		m_pDoc->OnCloseDocument();
		m_pDoc.reset();
	}
	m_nUntitledCount = 0;
	return TRUE;
}

CVelmoDoc* CSingleDocApp::OpenDocumentFile(LPCTSTR lpszPathName)
{
	m_bLastOpenOk = FALSE;
	m_bLastOpenCancelled = FALSE;
	// The save prompt first: Cancel ends here and keeps the project.
	if (m_pDoc && !m_pDoc->SaveModified())
	{
		m_bLastOpenCancelled = TRUE;
		return m_pDoc.get();
	}

	auto pNew = std::make_unique<CVelmoDoc>();
	BOOL bOk;
	if (lpszPathName == nullptr || *lpszPathName == 0)
	{
		bOk = pNew->OnNewDocument();
		if (bOk)
		{
			CString title;
			title.Format("%s%d", kUntitledName, 1);
			pNew->SetTitle(title);
		}
	}
	else
	{
		bOk = pNew->OnOpenDocument(lpszPathName);
		if (bOk)
			pNew->SetPathName(lpszPathName);
	}
	if (!bOk)
	{
		pNew.reset();
		// The failed document pointed the process-wide state at itself.
		if (m_pDoc)
			m_pDoc->ApplyProcessState();
		return m_pDoc.get();
	}
	if (m_pDoc)
	{
		OnDocumentClosing(m_pDoc.get());
		m_pDoc->OnCloseDocument();
		m_pDoc.reset();
	}
	m_nUntitledCount = 0;
	m_pDoc = std::move(pNew);
	m_pDoc->ApplyProcessState();
	m_bLastOpenOk = TRUE;
	OnDocumentOpened(m_pDoc.get());
	return m_pDoc.get();
}

BOOL CSingleDocApp::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
	if (nID == ID_FILE_NEW)
	{
		if (pCmdUI == nullptr)
			OpenDocumentFile(nullptr);
		return TRUE;
	}
	if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST)
	{
		int i = (int)(nID - ID_FILE_MRU_FILE1);
		if (pCmdUI != nullptr)
		{
			pCmdUI->Enable(i < GetRecentFileListSize());
			return TRUE;
		}
		if (i < GetRecentFileListSize())
		{
			const CString sPath = GetRecentFile(i);
			OpenDocumentFile(sPath);
			// A file that could not be opened (moved, deleted, damaged) leaves
			// the list; Cancel at the save prompt keeps it.
			if (!m_bLastOpenOk && !m_bLastOpenCancelled)
				for (int j = GetRecentFileListSize() - 1; j >= 0; --j)
					if (GetRecentFile(j) == sPath)
						RemoveFromRecentFileList(j);
		}
		return TRUE;
	}
	return FALSE;
}

// ---- CVelmoApp ----------------------------------------------------------------

CVelmoApp* VelmoGetApp() { return dynamic_cast<CVelmoApp*>(AfxGetApp()); }

CVelmoApp::CVelmoApp() : CSingleDocApp(g_szVelmoProgramName)
{
	m_bFirstOpen = TRUE;
	// The environment entries of the configuration library live in this
	// profile, under the program's registry key, from the start on.
	DelvoUseAppEnvProfile(kRegistryKey, g_szVelmoProgramName);
}

CVelmoApp::~CVelmoApp()
{
	if (m_pDoc)
	{
		OnDocumentClosing(m_pDoc.get());
		m_pDoc->OnCloseDocument();
		m_pDoc.reset();
	}
}

void CVelmoApp::OnDocumentClosing(CVelmoDoc* pDoc)
{
	if (m_pMainFrame != nullptr)
		m_pMainFrame->OnDocumentClosing(pDoc);
}

void CVelmoApp::OnDocumentOpened(CVelmoDoc* pDoc)
{
	if (m_pMainFrame != nullptr)
		m_pMainFrame->OnDocumentOpened(pDoc);
}

CString CVelmoApp::GetFixedDirectory() const { return GetProfileString(kSectionDir, kFixedDir, ""); }
CString CVelmoApp::GetWorkDirectory() const { return GetProfileString(kSectionDir, kWorkDir, ""); }

void CVelmoApp::SetupDirectories()
{
	CString sFixed = StripTrailingSlash(GetProfileString(kSectionDir, kFixedDir, ""));
	if (sFixed.IsEmpty())
		sFixed = AfxGetShippedDataFolder();
	WriteProfileString(kSectionDir, kFixedDir, sFixed);

	CString sWork = GetProfileString(kSectionDir, kWorkDir, "");
	if (sWork.IsEmpty())
	{
		sWork = CStr(QDir::homePath() + "/VelmoWork");
		WriteProfileString(kSectionDir, kWorkDir, sWork);
	}
	QDir().mkpath(QStr(sWork));
	QDir::setCurrent(QStr(sWork));
	if (!IsFileTypeRegistered())
		RegisterFileType(".brp", "Steel Plate 파일", "교량파일", sFixed, 1, TRUE);
}

BOOL CVelmoApp::IsFileTypeRegistered() const
{
	QFile f(DesktopEntryPath());
	return f.exists() && f.size() > 0;
}

BOOL CVelmoApp::RegisterFileType(LPCTSTR lpszExt, LPCTSTR lpszType, LPCTSTR lpszDesc, LPCTSTR lpszDir, int nIcon,
                                 BOOL bCommands)
{
	(void)nIcon;
	(void)lpszType;
	QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString("Velmo2010");
	QString mimeType = "application/x-velmo-brp";
	QDir().mkpath(QFileInfo(MimePackagePath()).path());
	QFile mime(MimePackagePath());
	if (mime.open(QIODevice::WriteOnly | QIODevice::Truncate))
	{
		QTextStream t(&mime);
		t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
		  << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
		  << "  <mime-type type=\"" << mimeType << "\">\n"
		  << "    <comment>" << QStr(lpszDesc) << "</comment>\n"
		  << "    <glob pattern=\"*" << QStr(lpszExt) << "\"/>\n"
		  << "  </mime-type>\n</mime-info>\n";
	}
	if (!bCommands || lpszDir == nullptr || *lpszDir == 0)
		return TRUE;
	QDir().mkpath(QFileInfo(DesktopEntryPath()).path());
	QFile desk(DesktopEntryPath());
	if (!desk.open(QIODevice::WriteOnly | QIODevice::Truncate))
		return FALSE;
	QTextStream t(&desk);
	t << "[Desktop Entry]\nType=Application\nName=" << g_szVelmoProgramName << "\nComment=" << QStr(lpszDesc)
	  << "\nExec=\"" << exe << "\" %f\nMimeType=" << mimeType << ";\nTerminal=false\nCategories=Engineering;\n"
	  << "Actions=print;\n\n[Desktop Action print]\nName=Print\nExec=\"" << exe << "\" /P %f\n";
	return TRUE;
}

void CVelmoApp::DeleteTempPictures() { AfxDeleteTempPictures(); }

int CVelmoApp::GetRecentFileCount() const
{
	int n = 0;
	for (int i = 0; i < GetRecentFileListSize(); ++i)
		if (!GetRecentFile(i).IsEmpty())
			++n;
	return n;
}

CString CVelmoApp::GetRecentFileName(int i, BOOL bFullPath) const
{
	CString path = GetRecentFile(i);
	if (bFullPath)
		return path;
	return CStr(QFileInfo(QStr(path)).fileName());
}

void CVelmoApp::OnFileOpen()
{
	CFileDialogRequest req;
	req.bOpen = TRUE;
	req.strTitle = "교량 파일 불러오기";
	req.strFilter = "Velmo Files (.brp)|*.brp|All Files (*.*)|*.*||";
	req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
	if (m_bFirstOpen)
	{
		req.strInitialDir = StripTrailingSlash(GetWorkDirectory());
		if (!req.strInitialDir.IsEmpty())
		{
			req.strInitialDir += "/";
			QDir::setCurrent(QStr(req.strInitialDir));
		}
	}
	CString path = AfxDoFileDialog(req);
	if (path.IsEmpty())
		return;
	m_bFirstOpen = FALSE;
	OpenDocumentFile(path);
	DeleteTempPictures();
}

void CVelmoApp::OnAppAbout()
{
	CAboutDlg dlg(m_pMainFrame);
	dlg.DoModal();
}

BOOL CVelmoApp::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
	switch (nID)
	{
	case ID_FILE_OPEN:
		if (pCmdUI == nullptr)
			OnFileOpen();
		return TRUE;
	case ID_APP_ABOUT:
		if (pCmdUI == nullptr)
			OnAppAbout();
		return TRUE;
	case ID_APP_EXIT:
		if (pCmdUI == nullptr && m_pMainFrame != nullptr)
			m_pMainFrame->close();
		return TRUE;
	default:
		return CSingleDocApp::OnCmdMsg(nID, pCmdUI);
	}
}

BOOL CVelmoApp::PrintProject(const CString& sPath, CString& sOutput)
{
	CVelmoDoc* pDoc = OpenDocumentFile(sPath);
	if (pDoc == nullptr || !LastOpenSucceeded())
		return FALSE;
	CVelmoView view;
	view.resize(1200, 850);
	view.AttachDocument(pDoc);
	view.OnInitialUpdate();
	QPrinter printer(QPrinter::HighResolution);
	if (QPrinterInfo::defaultPrinter().isNull())
	{
		QFileInfo fi(QStr(sPath));
		QString pdf = fi.absolutePath() + "/" + fi.completeBaseName() + ".pdf";
		if (!QFileInfo(fi.absolutePath()).isWritable())
			pdf = QStr(AfxGetUserDataFile(CStr(fi.completeBaseName() + ".pdf")));
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(pdf);
		sOutput = CStr(pdf);
	}
	else
		sOutput = CStr(printer.printerName());
	printer.setPageOrientation(QPageLayout::Landscape);
	view.PrintTo(printer);
	view.AttachDocument(nullptr);
	return sOutput.IsEmpty() ? FALSE : (!printer.outputFileName().isEmpty() ? QFileInfo::exists(printer.outputFileName()) : TRUE);
}

void ParseVelmoCommandLine(int argc, char** argv, CVelmoCommandLine& cmd)
{
	for (int i = 1; i < argc; ++i)
	{
		const QString a = QString::fromLocal8Bit(argv[i]);
		if (a.compare("/P", Qt::CaseInsensitive) == 0 || a == "-p")
			cmd.bPrint = TRUE;
		else if (a.compare("/nologo", Qt::CaseInsensitive) == 0 || a.compare("-nologo", Qt::CaseInsensitive) == 0)
			cmd.bShowSplash = FALSE;
		else if (a == "--screenshot" && i + 1 < argc)
			cmd.strScreenshot = CStr(QString::fromLocal8Bit(argv[++i]));
		else if (!a.startsWith("-"))
			cmd.strFileName = CStr(QFileInfo(a).absoluteFilePath());
	}
}

BOOL CVelmoApp::InitInstance(int argc, char** argv, int& nExitCode)
{
	nExitCode = 0;
	SetRegistryKey(kRegistryKey);
	LoadStdProfileSettings(10);
	CGeneralBaseStd::SetModuleDeck(TRUE);
	CGeneralBaseStd::SetModuleTUGirder(TRUE);

	CVelmoCommandLine cmd;
	ParseVelmoCommandLine(argc, argv, cmd);
	const BOOL bPrint = cmd.bPrint;
	const CString sFile = cmd.strFileName;
	const QString sShot = QStr(cmd.strScreenshot);

	// Printing runs without windows; a screenshot wants the main window alone.
	CSplashWindow::EnableSplash(cmd.bShowSplash && !bPrint && sShot.isEmpty());

	if (bPrint)
	{
		if (sFile.IsEmpty())
		{
			std::fprintf(stderr, "Velmo2010: /P needs a project file\n");
			nExitCode = 2;
			return FALSE;
		}
		AfxSetMessageBoxHandler([](const CString& text, const CString&, UINT nType) {
			std::fprintf(stderr, "Velmo2010: %s\n", (LPCTSTR)text);
			return AfxDefaultMessageBoxAnswer(nType);
		});
		CString sOut;
		if (!PrintProject(sFile, sOut))
		{
			std::fprintf(stderr, "Velmo2010: %s was not printed\n", (LPCTSTR)sFile);
			nExitCode = 1;
			return FALSE;
		}
		std::printf("%s\n", (LPCTSTR)sOut);
		return FALSE;
	}

	auto* pFrame = new CMainFrame(this);
	m_pMainFrame = pFrame;
	m_pMainWnd = pFrame;
	AfxSetMainWnd(pFrame);
	AfxInstallWidgetMessageBox(pFrame);
	if (!pFrame->LoadFrame())
	{
		nExitCode = 1;
		return FALSE;
	}

	if (sFile.IsEmpty())
		OpenDocumentFile(nullptr);
	else
	{
		OpenDocumentFile(sFile);
		if (GetDocument() == nullptr)
			OpenDocumentFile(nullptr);
	}

	if (GetProfileInt("Size", "Zoomed", -1) != 0)
		pFrame->ShowMaximizedKeepingPlacement();
	else
		pFrame->show();

	int nMode = GetProfileString("Program Option", "CheckVersion", "").IsEmpty()
	                ? 0 : GetProfileInt("Program Option", "CheckVersion", 0);
	CString sDate;
	ScheduleUpdateCheck(g_szVelmoProgramName, nMode, sDate);
	if (!sDate.IsEmpty())
		WriteProfileString("Settings", "LastRunDate", sDate);

	if (!sShot.isEmpty())
		pFrame->ScheduleScreenshot(sShot);
	return TRUE;
}

int CVelmoApp::ExitInstance() { return 0; }
