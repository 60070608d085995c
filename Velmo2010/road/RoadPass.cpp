#include "Velmo2010/road/RoadPass.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/calc/CalcSecOutline.h"
#include "Entravo/calc/CalcSecStress.h"
#include "Entravo/calc/ResultDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/quantity/BMOutSheet.h"
#include "Entravo/quantity/PaintOutSheet.h"
#include "Entravo/quantity/WeldOutSheet.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"
#include "VelmoOutBM/weldtest/VelmoOutNonDestructionDlg.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <Steelrol/WeldStandard.h>
#include <Tabwerk/XLControl.h>
#include <mfc/AfxMessage.h>
#include <mfc/ThreadWorkOwner.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/Wnd.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace velmo_road
{
namespace
{
QString Q(const CString& s) { return QString::fromUtf8((LPCTSTR)s); }
CString C(const QString& s) { return CString(s.toUtf8().constData()); }

std::mutex g_saveLock;
QString g_saveFolder;

// A worker's posts: only its failure texts are kept (code nFailure; -1: none).
class CWorkOwner : public IThreadWorkOwner
{
public:
	explicit CWorkOwner(long nFailure) : m_nFailure(nFailure) {}
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM wCode, const CString& text) override
	{
		if ((long)wCode != m_nFailure || text.IsEmpty())
			return;
		std::lock_guard<std::mutex> lock(m_lock);
		m_failures << Q(text);
	}
	QStringList Failures()
	{
		std::lock_guard<std::mutex> lock(m_lock);
		return m_failures;
	}

private:
	long m_nFailure;
	std::mutex m_lock;
	QStringList m_failures;
};

// Runs a worker to its end with the events of the program going on.
UINT RunWorker(CThreadWork* pWork, IThreadWorkOwner* pOwner, UINT nMessage, bool& bStarted)
{
	pWork->Abort(FALSE);
	bStarted = pWork->Begin(pOwner, nMessage) != FALSE;
	if (!bStarted)
		return 1;
	PumpUntil([pWork] { return !pWork->IsRunning(); }, 3600);
	pWork->WaitForWork();
	Pump();
	return pWork->GetResult();
}

// One book's worker run as the output dialog runs it (kind: the pass
// folder it writes into); true when the book was written.  What went wrong
// is named with the book.
bool RunBook(CThreadWork* pWork, UINT nMessage, const QString& kind, const QString& folder, const QString& file,
             QStringList& faults)
{
	CWorkOwner owner(-1);
	bool bStarted = false;
	const UINT nResult = RunWorker(pWork, &owner, nMessage, bStarted);
	if (!bStarted)
		faults << QString("%1: the run did not start (%1/%2)").arg(kind, file);
	else if (nResult != 0)
		faults << QString("%1: the run ended with %2 (%1/%3)").arg(kind).arg(nResult).arg(file);
	if (QFileInfo::exists(QDir(folder).filePath(file)))
		return true;
	faults << QString("%1: book not written (%1/%2)").arg(kind, file);
	return false;
}

QStringList FilesIn(const QString& folder)
{
	return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QJsonArray RectJson(const CDRect& r)
{
	return QJsonArray{r.left, r.top, r.right, r.bottom};
}

// Whether any girder has a Bx of the flags for which ok(pBx) holds.
bool AnyBx(CDararIzidurApp* pBridge, uint64_t nFlag, const std::function<bool(CPlateBasicIndex*)>& ok)
{
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(nFlag, nullptr, nullptr, 1, 1); pBx; pBx = finder.GetBxNext(1))
			if (ok(pBx))
				return true;
	}
	return false;
}

bool IsSectionOf(CPlateBasicIndex* pBx, int nType)
{
	const CSection* pSec = pBx->GetSection();
	return pSec != nullptr && pSec->GetenDetType() == nType;
}

// Whether the bridge has the members a sheet family draws, read from the
// bridge itself (not from the sheet's own count): the families of the
// members that a bridge may lack are asked, the others have them whenever
// the bridge has a girder.  An unknown family: whether it has pages.
bool HasMembers(CDararIzidurApp* pBridge, const QString& family, long nPages)
{
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return false;
	if (family == "수평브레이싱 상세도")
		// A gusset without a brace joined to it is no member of the sheet.
		return AnyBx(pBridge, BX_HBRACINGGUSSET, [](CPlateBasicIndex* pBx) {
			const CHBracingGusset* pGu = pBx->GetHBracingGusset();
			return pGu != nullptr && pGu->IsReal();
		});
	if (family == "현장이음 상세도")
		return AnyBx(pBridge, BX_SPLICE, [](CPlateBasicIndex* pBx) {
			const CPlateSplice* pSp = pBx->GetSplice();
			return pSp != nullptr && pSp->IsTrue() && pSp->m_bSpliceBolt != 0;
		});
	if (family == "가로보 상세도")
		return pBridge->GetGirdersu() > 1 &&
		       AnyBx(pBridge, BX_CROSSBEAM_VBRACING, [](CPlateBasicIndex* pBx) { return IsSectionOf(pBx, CSection::SECDET_CROSSBEAM); });
	if (family == "수직 브레이싱 상세도")
		return AnyBx(pBridge, BX_CROSSBEAM_VBRACING, [](CPlateBasicIndex* pBx) { return IsSectionOf(pBx, CSection::SECDET_VBRACING); });
	if (family == "횡방향 TENDON 배치도")
		return !pBridge->IsPlateGir() && pBridge->IsTendonOn();
	if (family == "Turnover 거더")
		return pBridge->IsTUGir() != FALSE;
	static const char* const kAlways[] = {"거더 일반도", "거더 상세도", "기타 상세도", "강재 재료표", "요약도",
	                                      "교량받침 배치도", "솟음도", "도장 상세도", "일반 평면도", "선형 제원도",
	                                      "슬래브 일반도", "슬래브 배근도"};
	for (const char* sz : kAlways)
		if (family == QString::fromUtf8(sz))
			return true;
	return nPages > 0;
}

bool MoveFile(const QString& from, const QString& to)
{
	QFile::remove(to);
	return QFile::rename(from, to);
}
} // namespace

// ---- message boxes and save dialogs ----------------------------------------------

CBoxLog::CBoxLog()
{
	AfxSetMessageBoxHandler([this](const CString& text, const CString& caption, UINT nType) {
		const bool bQuestion = IsQuestion(nType);
		{
			std::lock_guard<std::mutex> lock(m_lock);
			m_boxes.push_back({Q(text), Q(caption), nType, bQuestion});
		}
		switch (nType & 0x0F)
		{
		case MB_OKCANCEL: return IDOK;
		case MB_YESNO:
		case MB_YESNOCANCEL: return IDYES;
		case MB_RETRYCANCEL: return IDCANCEL;
		default: return AfxDefaultMessageBoxAnswer(nType);
		}
	});
	AfxSetFileDialogHandler([](const CFileDialogRequest& req) -> CString {
		QString folder;
		{
			std::lock_guard<std::mutex> lock(g_saveLock);
			folder = g_saveFolder;
		}
		if (req.bOpen || req.bFolder || folder.isEmpty())
			return CString();
		QString name = QFileInfo(Q(req.strInitialName)).fileName();
		if (name.isEmpty())
			name = "book";
		if (QFileInfo(name).suffix().isEmpty() && !req.strDefExt.IsEmpty())
			name += "." + Q(AfxDefaultExtension(req.strDefExt));
		return C(QDir(folder).filePath(name));
	});
}

CBoxLog::~CBoxLog()
{
	AfxSetMessageBoxHandler(nullptr);
	AfxSetFileDialogHandler(nullptr);
}

bool CBoxLog::IsQuestion(UINT nType)
{
	const UINT nButtons = nType & 0x0F;
	return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL || nButtons == MB_OKCANCEL ||
	       (nType & 0xF0) == MB_ICONQUESTION;
}

void CBoxLog::AddWindow(const QString& title)
{
	std::lock_guard<std::mutex> lock(m_lock);
	Box b;
	b.text = title;
	b.bWindow = true;
	m_boxes.push_back(b);
}

size_t CBoxLog::Count() const
{
	std::lock_guard<std::mutex> lock(m_lock);
	return m_boxes.size();
}

std::vector<CBoxLog::Box> CBoxLog::Since(size_t nFrom) const
{
	std::lock_guard<std::mutex> lock(m_lock);
	if (nFrom >= m_boxes.size())
		return {};
	return std::vector<Box>(m_boxes.begin() + (long)nFrom, m_boxes.end());
}

void SetSaveFolder(const QString& folder)
{
	std::lock_guard<std::mutex> lock(g_saveLock);
	g_saveFolder = folder;
}

namespace
{
char g_szStage[128] = "start";
std::atomic<long long> g_nStageStart{0};

long long NowSeconds()
{
	return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void OnCrash(int nSignal)
{
	char msg[256];
	const int n = std::snprintf(msg, sizeof msg, "velmo-road: %s: the program ended on signal %d\n", g_szStage, nSignal);
	if (n > 0)
		(void)!::write(2, msg, (size_t)std::min(n, (int)sizeof msg - 1));
	::_exit(1);
}
} // namespace

void SetCurrentStage(const QString& name)
{
	const QByteArray b = name.toUtf8();
	std::snprintf(g_szStage, sizeof g_szStage, "%s", b.constData());
	g_nStageStart = NowSeconds();
}

void InstallGuards(CBoxLog* pBoxes, int nSeconds, const QString& sProfile)
{
	// The program's own progress windows are modal while their work runs and
	// close themselves: only a window still there after a minute waits for
	// an answer.
	auto* pTimer = new QTimer(qApp);
	QObject::connect(pTimer, &QTimer::timeout, [pBoxes] {
		static QPointer<QWidget> s_pSeen;
		static std::chrono::steady_clock::time_point s_since;
		QWidget* w = QApplication::activeModalWidget();
		if (w == nullptr)
		{
			s_pSeen = nullptr;
			return;
		}
		if (w != s_pSeen.data())
		{
			s_pSeen = w;
			s_since = std::chrono::steady_clock::now();
			return;
		}
		if (std::chrono::steady_clock::now() - s_since < std::chrono::seconds(60))
			return;
		s_pSeen = nullptr;
		pBoxes->AddWindow(w->windowTitle().isEmpty() ? w->metaObject()->className() : w->windowTitle());
		if (auto* d = qobject_cast<QDialog*>(w))
			d->reject();
		else
			w->close();
	});
	pTimer->start(250);
	std::thread([nSeconds, profile = sProfile.toStdString()] {
		for (;;)
		{
			std::this_thread::sleep_for(std::chrono::seconds(1));
			const long long nStart = g_nStageStart.load();
			if (nStart != 0 && NowSeconds() - nStart > nSeconds)
			{
				std::fprintf(stderr, "velmo-road: %s: the stage did not end within %d s\n", g_szStage, nSeconds);
				std::fflush(stderr);
				std::error_code ec;
				std::filesystem::remove_all(profile, ec);
				// _exit runs no exit handler: the report's pictures go now.
				CXLControl::EndTmpFiles();
				::_exit(1);
			}
		}
	}).detach();
	for (int nSignal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
		std::signal(nSignal, &OnCrash);
}

void Pump()
{
	PumpMessages();
	QApplication::processEvents();
}

bool PumpUntil(const std::function<bool()>& done, int nSeconds)
{
	const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
	while (!done())
	{
		if (std::chrono::steady_clock::now() > until)
			return false;
		Pump();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	Pump();
	return true;
}

QString ProjectBase(CVelmoDoc* pDoc)
{
	const QString path = Q(pDoc->GetPathName());
	QString base = path.isEmpty() ? Q(pDoc->GetTitle()) : QFileInfo(path).completeBaseName();
	return base.isEmpty() ? QString("project") : base;
}

QString BridgeTypeName(long nType)
{
	switch (nType)
	{
	case 0: return "판형교";
	case 1: return "소수주거더교";
	case 2: return "Turnover거더";
	default: return QString::number(nType);
	}
}

// ---- the pass ---------------------------------------------------------------------

CRoadPass::CRoadPass(CVelmoApp* pApp, CMainFrame* pFrame, CBoxLog* pBoxes, const QString& folder, bool bAllPages)
    : m_pApp(pApp), m_pFrame(pFrame), m_pBoxes(pBoxes), m_folder(folder), m_bAllPages(bAllPages)
{
	for (const char* sub : {"sheets", "report", "checklist", "books"})
		QDir().mkpath(QDir(folder).filePath(sub));
}

CVelmoDoc* CRoadPass::Doc() const { return m_pApp->GetDocument(); }

void CRoadPass::Stage(const QString& name, const std::function<long(QStringList&)>& fn, double dSeconds)
{
	StageResult r;
	r.name = name;
	const size_t nBoxes = m_pBoxes->Count();
	SetCurrentStage(name);
	QElapsedTimer t;
	t.start();
	try
	{
		r.nCount = fn(r.faults);
	}
	catch (const std::exception& e)
	{
		r.faults << QString("%1: exception %2").arg(name, QString::fromUtf8(e.what()));
	}
	catch (...)
	{
		r.faults << QString("%1: exception").arg(name);
	}
	// VELMO_ROAD_STALL_STAGE names a stage that, its work done, never ends:
	// how the driver's own test meets the stage watchdog on any machine.
	if (qEnvironmentVariable("VELMO_ROAD_STALL_STAGE") == name)
		for (;;)
			std::this_thread::sleep_for(std::chrono::seconds(1));
	Pump();
	r.dSeconds = dSeconds + (double)t.nsecsElapsed() / 1e9;
	for (const CBoxLog::Box& b : m_pBoxes->Since(nBoxes))
	{
		const QString text = QString(b.text).replace('\n', ' ');
		if (b.bWindow)
			r.faults << QString("%1: the window \"%2\" waited for an answer").arg(name, text);
		else if (b.bQuestion)
			m_questions.append(QJsonObject{{"stage", name}, {"text", text}});
		else
			r.faults << QString("%1: message \"%2\"").arg(name, text);
	}
	std::printf("stage %-10s %8.2f s  %ld%s%s\n", name.toUtf8().constData(), r.dSeconds, r.nCount,
	            r.faults.isEmpty() ? "" : "  ", r.faults.isEmpty() ? "" : r.faults.first().toUtf8().constData());
	std::fflush(stdout);
	m_stages.push_back(r);
}

void CRoadPass::RunAll()
{
	Stage("analysis", [this](QStringList& f) { return RunSteps(30029, 30047, f); });
	Stage("design", [this](QStringList& f) { return RunSteps(30048, 30054, f); });
	Stage("sheets", [this](QStringList& f) { return WriteSheets(f); });
	Stage("report", [this](QStringList& f) { return WriteReport(f); });
	Stage("checklist", [this](QStringList& f) { return WriteCheckList(f); });
	Stage("books", [this](QStringList& f) { return WriteBooks(f); });
}

QStringList CRoadPass::AllFaults() const
{
	QStringList all;
	for (const StageResult& s : m_stages)
		all << s.faults;
	return all;
}

// The steps as the person goes through them: the first step of the range
// chosen, each step's own run button where it has one, then Next.
long CRoadPass::RunSteps(UINT nFirst, UINT nLast, QStringList& faults)
{
	CVelmoDoc* pDoc = Doc();
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	UINT nStart = 0;
	for (UINT id = nFirst; id <= nLast && nStart == 0; ++id)
		if (CGeneralBaseDlg* p = pStd->GetDlgOfMenuID(id); p != nullptr && p->IsValid())
			nStart = id;
	if (nStart == 0)
		return 0;
	m_pFrame->OnInputCommand(nStart);
	Pump();
	long nSteps = 0;
	for (int nGuard = 0; nGuard < 64; ++nGuard)
	{
		CGeneralBaseDlg* pDlg = pStd->GetCurruntDlg();
		if (pDlg == nullptr || pDlg->GetMenuID() < nFirst || pDlg->GetMenuID() > nLast)
			break;
		++nSteps;
		const UINT nID = pDlg->GetMenuID();
		if (nID == 30047)
			if (auto* pResult = dynamic_cast<CCalcModelingResult*>(pDlg))
			{
				// The frame analysis: the run button, the run window to its end,
				// then its close button reads the results.
				pResult->SendMessage(WM_COMMAND, MAKELONG(CCalcModelingResult::IDC_BUTTON_AUTORUN, BN_CLICKED), 0);
				CResultDlg& run = pResult->GetResultDlg();
				run.WaitUntilIdle();
				if (run.m_bError)
				{
					// The run window's line that names the error, and the job before it.
					QString what;
					const CStringArray& lines = run.GetLines();
					for (INT_PTR i = 0; i < lines.GetSize() && what.isEmpty(); ++i)
						if (lines[i].Find("E R R O R") >= 0)
						{
							for (INT_PTR k = std::max<INT_PTR>(0, i - 3); k <= i; ++k)
							{
								// Rule lines of the run window say nothing.
								const QString line = Q(lines[k]).trimmed();
								if (!line.isEmpty() && line.count('=') + line.count('-') < line.size())
									what += " " + line;
							}
						}
					faults << QString("analysis: the frame analysis run ended with an error:%1 (30047)").arg(what);
				}
				run.OnOK();
				Pump();
			}
		// The calculation buttons of the girder design steps.
		static const struct
		{
			UINT nStep, nButton;
		} kRunButtons[] = {{30049, CCalcSecStress::IDC_BUTTON_CALC}, {30050, CCalcSecOutline::IDC_BUTTON_MAKE}};
		for (const auto& b : kRunButtons)
			if (b.nStep == nID)
			{
				pDlg->SendMessage(WM_COMMAND, MAKELONG(b.nButton, BN_CLICKED), 0);
				Pump();
			}
		pDlg->OnButtonNext();
		Pump();
		if (pStd->GetCurruntDlg() == pDlg)
			break;
	}
	return nSteps;
}

long CRoadPass::WriteSheets(QStringList& faults)
{
	CVelmoDoc* pDoc = Doc();
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	Pump();
	CDrawStd* pStd = pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pStd->GetPageManage();
	if (!pMng->IsInitPage())
		pMng->InitPage();
	const QString sheets = QDir(m_folder).filePath("sheets");
	const QString tmp = QDir(m_folder).filePath("sheets/.out");
	QDir().mkpath(tmp);
	long nPages = 0;
	for (long nIdx = 0; nIdx < pMng->GetPagesSize(); ++nIdx)
	{
		CDrawPage* pPage = pMng->GetPage(nIdx);
		const long nCount = pMng->GetPageCountOfIdx(nIdx);
		const long nFirst = pMng->GetPageByIdx(nIdx);
		const QString ff = QString::asprintf("%02ld", nIdx + 1);
		const CString sTitle = pPage ? pPage->GetPartTitle() : CString();
		QJsonObject family{{"index", (int)(nIdx + 1)},
		                   {"name", Q(sTitle)},
		                   {"has_members", HasMembers(pDoc->m_pDataManage->GetBridge(), Q(sTitle), nCount)}};
		QJsonArray pages;
		std::vector<long> arrPdf;
		for (long k = 0; k < nCount && pPage != nullptr; ++k)
		{
			const long nPage = nFirst + k;
			const long nSub = pStd->GetCnvSubPage(nPage);
			const QString name = QString("%1-%2.dxf").arg(ff).arg(nSub, 3, 10, QChar('0'));
			CStringArray failed;
			pStd->OutputPages({nPage}, C(tmp), DRAW_OUT_DXF, failed);
			for (INT_PTR i = 0; i < failed.GetSize(); ++i)
				faults << QString("sheets: %1 (sheets/%2)").arg(Q(failed[i]).replace('\n', ' '), name);
			const QString written = QDir(tmp).filePath(Q(CDrawStd::OutputFileName(nPage, sTitle, nSub, "dxf")));
			QJsonObject page{{"file", "sheets/" + name}, {"page", (int)nSub}};
			if (QFileInfo::exists(written) && MoveFile(written, QDir(sheets).filePath(name)))
			{
				++nPages;
				// The border as this page drew it, at the scale it was drawn at.
				CDrawDogak* pDogak = pStd->GetDogak();
				const double s = pDogak->GetLastScale();
				page["border"] = RectJson(pDogak->GetRectSheet(s));
				const CDRect title = pDogak->GetRectTitle(s);
				if (title.Width() > 0 && title.bottom > title.top)
				{
					page["title_block"] = RectJson(title);
					// The texts the border itself wrote: a page's own text in
					// the title block is a fault the checks name.
					QStringList texts;
					const CStringArray& arrTexts = pDogak->GetTitleTexts();
					for (INT_PTR i = 0; i < arrTexts.GetSize(); ++i)
						texts << Q(arrTexts[i]);
					page["title_texts"] = QJsonArray::fromStringList(texts);
				}
				else
				{
					page["title_block"] = QJsonValue::Null;
					page["title_texts"] = QJsonArray();
				}
			}
			else
			{
				if (failed.GetSize() == 0)
					faults << QString("sheets: page not written (sheets/%1)").arg(name);
				page["file"] = QJsonValue::Null;
				page["border"] = QJsonValue::Null;
				page["title_block"] = QJsonValue::Null;
				page["title_texts"] = QJsonArray();
			}
			pages.append(page);
			if (k == 0 || m_bAllPages)
				arrPdf.push_back(nPage);
		}
		family["pages"] = pages;
		m_families.append(family);
		if (arrPdf.empty())
			continue;
		// The PDF of the family, and its first page (every page with --all) as a picture.
		CStringArray failed;
		pStd->OutputPages(arrPdf, C(tmp), DRAW_OUT_PDF | DRAW_OUT_PNG, failed, C(ff + ".pdf"));
		for (INT_PTR i = 0; i < failed.GetSize(); ++i)
			faults << QString("sheets: %1 (sheets/%2.pdf)").arg(Q(failed[i]).replace('\n', ' '), ff);
		if (!MoveFile(QDir(tmp).filePath(ff + ".pdf"), QDir(sheets).filePath(ff + ".pdf")) && failed.GetSize() == 0)
			faults << QString("sheets: PDF not written (sheets/%1.pdf)").arg(ff);
		for (size_t i = 0; i < arrPdf.size(); ++i)
		{
			const long nSub = pStd->GetCnvSubPage(arrPdf[i]);
			const QString png = QDir(tmp).filePath(Q(CDrawStd::OutputFileName(arrPdf[i], sTitle, nSub, "png")));
			const QString to = i == 0 ? ff + ".png" : QString("%1-%2.png").arg(ff).arg(nSub, 3, 10, QChar('0'));
			if (!MoveFile(png, QDir(sheets).filePath(to)) && failed.GetSize() == 0)
				faults << QString("sheets: picture not written (sheets/%1)").arg(to);
		}
	}
	QDir(tmp).removeRecursively();
	return nPages;
}

void CRoadPass::AddWorkbooks(const QStringList& before, const QString& sub, const QString& kind, const QString& name)
{
	for (const QString& f : FilesIn(QDir(m_folder).filePath(sub)))
		if (!before.contains(f))
			m_workbooks.append(QJsonObject{{"file", sub + "/" + f}, {"kind", kind}, {"name", name}});
}

namespace
{
// The entry nEntry (from 1) alone as the driver's run choice: a report
// part, a check-list item.
void ChooseEntry(CVelmoOutExcel* pReport, long nEntry)
{
	CDWordArray arr;
	arr.Add((DWORD)nEntry);
	pReport->SetRunChoice(0, arr, (int)nEntry - 1);
}
void ChooseEntry(CVelmoOutExcelCheck* pCheck, long nEntry)
{
	CDWordArray arr;
	arr.Add((DWORD)nEntry);
	pCheck->SetRunChoice(3, arr, (int)nEntry - 1, FALSE);
}

// The entry's title as the output dialog names it.
QString EntryTitle(CVelmoOutExcel*, long nEntry)
{
	QString title = Q(CVelmoOutExcel::GetPartTitle(nEntry - 1, 1, 1));
	if (const int at = title.lastIndexOf('('); at > 0)
		title = title.left(at);
	return title.trimmed();
}
QString EntryTitle(CVelmoOutExcelCheck*, long nEntry)
{
	return Q(CVelmoOutExcelCheck::GetItemTitle(nEntry - 1)).trimmed();
}
} // namespace

// One book per entry 1 .. nCount of a report driver, each in its own file
// of the sub-folder, named by the project and the entry's number.
template <class Driver>
long CRoadPass::WriteEachEntry(Driver* pDriver, long nCount, UINT nMessage, const QString& sub,
                               const QString& filePrefix, QStringList& faults)
{
	const QString folder = QDir(m_folder).filePath(sub);
	long nBooks = 0;
	for (long nEntry = 1; nEntry <= nCount; ++nEntry)
	{
		const QStringList before = FilesIn(folder);
		const QString file = QString("%1-%2%3.xlsx").arg(ProjectBase(Doc()), filePrefix, QString::number(nEntry));
		pDriver->m_bSplitBooks = 0;
		pDriver->m_strBookFile[0] = C(QDir(folder).filePath(file));
		ChooseEntry(pDriver, nEntry);
		if (RunBook(pDriver, nMessage, sub, folder, file, faults))
			++nBooks;
		AddWorkbooks(before, sub, sub, EntryTitle(pDriver, nEntry));
	}
	return nBooks;
}

// Every report part, one book each.
long CRoadPass::WriteReport(QStringList& faults)
{
	return WriteEachEntry(Doc()->m_pOutCalcStd->GetVelmoOutExcel(), CVelmoOutExcel::kParts, WM_REPORT_PROGRESS,
	                      "report", "", faults);
}

// Every check-list item, one book each.
long CRoadPass::WriteCheckList(QStringList& faults)
{
	return WriteEachEntry(Doc()->m_pOutCalcStd->GetVelmoOutExcelCheck(), CVelmoOutExcelCheck::kItems,
	                      WM_CHECKLIST_PROGRESS, "checklist", "Check", faults);
}

// One quantity sheet (0 steel, 1 paint, 2 weld) as its menu buttons run
// it: opened as the main window's command opens it, made from the model,
// every page saved as one book.
long CRoadPass::WriteQuantitySheet(int nKind, QStringList& faults)
{
	CVelmoDoc* pDoc = Doc();
	CGeneralBaseStd* pInput = pDoc->m_pGeneralBaseStd;
	static const char* const kNames[] = {"강재집계표", "도장집계표", "용접집계표"};
	static const UINT kCommands[] = {ID_STEEL_SHEET, ID_PAINT_SHEET, ID_WELD_SHEET};
	CQuantityOutSheet* pSheet = nullptr;
	switch (nKind)
	{
	case 0: pSheet = pInput->GetBMOutSheet(); break;
	case 1: pSheet = pInput->GetPaintOutSheet(); break;
	default: pSheet = pInput->GetWeldOutSheet(); break;
	}
	const QString folder = QDir(m_folder).filePath("books");
	const QStringList before = FilesIn(folder);
	m_pFrame->SendMessage(WM_COMMAND, kCommands[nKind]);
	Pump();
	if (pSheet->GetSafeHwnd() == nullptr)
	{
		faults << QString("books: the sheet did not open (%1)").arg(kNames[nKind]);
		return 0;
	}
	pSheet->OnMakeCommand(CQuantityOutSheet::ID_MAKE_AUTO);
	if (!PumpUntil([pSheet] { return !pSheet->IsRunning(); }, 1800))
		faults << QString("books: the quantities were not made in time (%1)").arg(kNames[nKind]);
	SetSaveFolder(folder);
	pSheet->OnSaveCommand(CQuantityOutSheet::ID_SAVE_ALL);
	// The book is written by the save window's run: waited for.
	PumpUntil([&] { return FilesIn(folder).size() > before.size(); }, 300);
	SetSaveFolder(QString());
	pSheet->DestroyWindow();
	Pump();
	const long nBefore = m_workbooks.size();
	AddWorkbooks(before, "books", "book", kNames[nKind]);
	if (m_workbooks.size() == nBefore)
		faults << QString("books: book not written (%1)").arg(kNames[nKind]);
	return m_workbooks.size() - nBefore;
}

long CRoadPass::WriteBooks(QStringList& faults)
{
	CVelmoDoc* pDoc = Doc();
	const QString folder = QDir(m_folder).filePath("books");
	const QString base = ProjectBase(pDoc);
	long nBooks = 0;
	for (int k = 0; k < 3; ++k)
		nBooks += WriteQuantitySheet(k, faults);

	CVelmoOutBMStd* pBM = pDoc->m_pOutBMStd;
	// The deck quantity book with every choice of its dialog.
	{
		CVelmoBMXL* pXL = pBM->GetVelmoBMXL();
		CBMQuantityCalc* pCalc = pXL->GetQuantityCalc(0);
		pCalc->m_strTitle = pDoc->GetTitle();
		pCalc->m_strPathName = pDoc->GetPathName();
		pCalc->m_bTotalSlab = pCalc->m_bTotalRebar = pCalc->m_bOutSlab = pCalc->m_bOutRebar = pCalc->m_bOutCalc = -1;
		const QStringList before = FilesIn(folder);
		const QString file = Q(CVelmoOutBMDlg::ProposedName(C(base))) + ".xls";
		pXL->m_strSavePath = C(QDir(folder).filePath(file));
		CWorkOwner owner(CVelmoBMXL::POST_FAILURE);
		bool bStarted = false;
		const UINT nResult = RunWorker(pXL, &owner, CVelmoOutBMDlg::kWorkerMessage, bStarted);
		for (const QString& s : owner.Failures())
			faults << QString("books: %1 (%2)").arg(s, file);
		if (!bStarted || nResult != 0)
			faults << QString("books: the run ended with %1 (%2)").arg(nResult).arg(file);
		const long nBefore = m_workbooks.size();
		AddWorkbooks(before, "books", "book", "수량산출서");
		if (m_workbooks.size() == nBefore)
			faults << QString("books: book not written (%1x)").arg(file);
		nBooks += m_workbooks.size() - nBefore;
	}
	// The weld test and man-hour books, which read the weld quantities.
	CWeldStandard* pWeld = pDoc->m_pDataManage->GetWeldStandard();
	struct WeldBook
	{
		CThreadWork* pWork;
		CString* pPath;
		UINT nMessage;
		const char* szSuffix;
		const char* szName;
	};
	CVelmoNonDestructionXL* pNdt = pBM->GetVelmoNonDestructionXL();
	CVelmoWeldChangeXL* pManHour = pBM->GetVelmoWeldChangeXL();
	const WeldBook books[] = {
	    {pNdt, &pNdt->m_strSavePath, CVelmoOutNonDestructionDlg::kWorkerMessage, "_비파괴검사서", "비파괴검사서"},
	    {pManHour, &pManHour->m_strSavePath, CVelmoOutWeldChangeDlg::kWorkerMessage, "_표준제작공수", "표준제작공수"}};
	for (const WeldBook& b : books)
	{
		const QString file = base + b.szSuffix + ".xls";
		if (pWeld == nullptr || pWeld->GetRecordCount() == 0)
		{
			faults << QString("books: no weld quantities for the book (%1x)").arg(file);
			continue;
		}
		const QStringList before = FilesIn(folder);
		*b.pPath = C(QDir(folder).filePath(file));
		CWorkOwner owner(CVelmoNonDestructionXL::POST_FAILURE);
		bool bStarted = false;
		const UINT nResult = RunWorker(b.pWork, &owner, b.nMessage, bStarted);
		for (const QString& s : owner.Failures())
			faults << QString("books: %1 (%2)").arg(s, file);
		if (!bStarted || nResult != 0)
			faults << QString("books: the run ended with %1 (%2)").arg(nResult).arg(file);
		const long nBefore = m_workbooks.size();
		AddWorkbooks(before, "books", "book", b.szName);
		if (m_workbooks.size() == nBefore)
			faults << QString("books: book not written (%1x)").arg(file);
		nBooks += m_workbooks.size() - nBefore;
	}
	return nBooks;
}

bool CRoadPass::WriteManifest(const QString& project) const
{
	CVelmoDoc* pDoc = Doc();
	long nType = -1;
	if (pDoc != nullptr)
		if (CGlobarOption* pOpt = pDoc->m_pDataManage->GetOwnGlobalOption())
			nType = pOpt->GetDesignBridgeType();
	QJsonArray stages, faults;
	for (const StageResult& s : m_stages)
	{
		stages.append(QJsonObject{{"name", s.name},
		                          {"seconds", s.dSeconds},
		                          {"count", (double)s.nCount},
		                          {"fault", s.faults.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s.faults.first())}});
		for (const QString& f : s.faults)
			faults.append(f);
	}
	const QJsonObject root{{"project", project},      {"bridge_type", BridgeTypeName(nType)},
	                       {"families", m_families},  {"workbooks", m_workbooks},
	                       {"stages", stages},        {"faults", faults},
	                       {"questions", m_questions}};
	QFile f(QDir(m_folder).filePath("manifest.json"));
	if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
		return false;
	f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
	return true;
}
} // namespace velmo_road
