/*
 * Joins the drawing view to the open project: it shows the drawn sheets and the input steps'
 * plans, runs the commands routed to the view, and lets the mouse pick, drag and align parts of a
 * sheet. Commands arrive through OnCmdMsg, which refuses them without a document, so the table's
 * handlers use m_pDoc unchecked. Page commands settle the current page, then RunOutput has
 * DrawCurrentPage redraw it if stale and copy it into the shown drawing. The saved step
 * DRAWING_MODE_STEP marks drawing mode and decides who gets the mouse. OnInitialUpdate ties the
 * view to the project and DetachDocument undoes that before the document goes.
 */
#include "Velmo2010/shell/VelmoView.h"
#include "Velmo2010/shell/StatusProgressSink.h"

#include "Velmo2010/shell/Edge3d.h"
#include "Velmo2010/shell/ShellFrame.h"
#include "Velmo2010/shell/UpdateCheck.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/exchange/BtxFile.h"

#include "Entravo/calc/CalcSecOutline.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoUI/option/OptionStd.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionSheet.h>
#include <DelvoConfig/EnvRegist.h>
#include <HexmoLink/ShareWidthHexmoStd.h>
#include <KelvoView/FEMDraw.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>
#include <DrovanView/OutMsgDlg.h>
#include <Steelrol/BMCreator.h>
#include <Tabwerk/XvRichEdit.h>
#include <Trasso/LineInfoApp.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/DockingPane.h>
#include <Xtreme/StatusBar.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/WinApp.h>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include "Velmo2010/shell/ShellConst.h"

namespace
{
// Inputs steps whose visit makes the drawing sheets available.
using shell_const::kStudStepCommand;
using shell_const::ID_MOVE_REDO_LIST_FIRST;
using shell_const::ID_MOVE_REDO_LIST_LAST;
using shell_const::ID_MOVE_UNDO_LIST_FIRST;
using shell_const::ID_MOVE_UNDO_LIST_LAST;
// The command ranges whose enabling rule the view gives.
constexpr UINT kSheetCommandsFirst = 6000, kSheetCommandsLast = 6999;
// In the command table this range comes after the single placement commands, so it answers just
// for those without a row of their own.
constexpr UINT kPlacementCommandsFirst = 7000, kPlacementCommandsLast = 7999;
constexpr UINT kDrawingCommandsFirst = 8000, kDrawingCommandsLast = 8999;
// The drawing-element settings, one command per page of the sheet.
constexpr UINT kElementOptionsFirst = 8019, kElementOptionsLast = 8022;
constexpr UINT kElementOptionsSheet = 65519;

// Pairs a snap command with its bit in the view's snap mask; OnOsnap flips the bit and
// OnUpdateOsnap shows it as a check mark.
struct SnapBit
{
	UINT nID;
	long nBit;
};
const SnapBit kSnaps[] = {{ID_OSNAP_END, OSNAP_END},   {ID_OSNAP_MID, OSNAP_MID},     {ID_OSNAP_CEN, OSNAP_CEN},
                          {ID_OSNAP_PER, OSNAP_PER},   {ID_OSNAP_NEAR, OSNAP_NEAR},   {ID_OSNAP_CROSS, OSNAP_CROSS},
                          {ID_OSNAP_NODE, OSNAP_NODE}};

// The zoom and measuring commands that start a tool of the base view.
struct ViewTool
{
	UINT nID;
	long nTool;
};
// OnViewTool looks the command up here. A new tool command needs an entry in this table and a row
// in BuildCommandTable; with the row alone the command would do nothing.
const ViewTool kTools[] = {{ID_ZOOM_WINDOW, DAVARO_TOOL_ZOOMWINDOW},     {ID_ZOOM_MOVE, DAVARO_TOOL_ZOOMMOVE},
                           {ID_ZOOM_REALTIME, DAVARO_TOOL_ZOOMREALTIME}, {ID_ZOOM_DYNAMIC, DAVARO_TOOL_ZOOMDYNAMIC},
                           {ID_MEASURE_DIST, DAVARO_TOOL_DISTANCE},      {ID_OBJECT_INFO, DAVARO_TOOL_OBJECTINFO}};

// The view hands its drawing to the data root through this.
class CViewSource : public IDavaroViewSource
{
public:
	explicit CViewSource(CDavaroView* p) : m_p(p) {}
	// The view is asked at each call instead of its drawing being stored here, because SetDavaro
	// changes what the view shows.
	CDavaro* GetDavaro() const override { return m_p->GetDavaro(); }

private:
	// Not owned; the view has to outlive this object.
	CDavaroView* m_p;
};
// The file dialog of a bridge exchange file (a ".btx" or ".brx"); empty when
// cancelled.
CString AskExchangeFile(BOOL bOpen, const char* pszTitle, const char* pszFilter, const char* pszExt,
                        const CString& sInitialName = CString())
{
	CFileDialogRequest req;
	req.bOpen = bOpen;
	req.strTitle = pszTitle;
	req.strFilter = pszFilter;
	req.strDefExt = pszExt;
	req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
	req.strInitialName = sInitialName;
	return AfxDoFileDialog(req);
}
}

// The timers are children of the view and Qt deletes them with it. Here the auto-save, hover and
// click timers are only made and connected; SetAutoSave, mouseMoveEvent and StartClickFeedback
// start them. The update check alone may start at once.
CVelmoView::CVelmoView(QWidget* parent) : CDavaroGLView(parent)
{
	SetDF(3, FALSE);
	SetDF(10, TRUE);
	SetDF(9, FALSE);
	// A starting value for a setting shared by all message dialogs; OnInitialUpdate replaces it
	// with environment entry 6.
	COutMsgDlg::m_bStatsMessage = TRUE;
	m_pAutoSave = new QTimer(this);
	m_pAutoSave->setInterval(kAutoSaveMs);
	connect(m_pAutoSave, &QTimer::timeout, this, [this]() {
		// A drawing run in progress skips this turn.
		if (m_pDoc != nullptr && !m_pDoc->m_pDrawStd->GetPageManage()->IsBusy())
			m_pDoc->AutoSave();
	});
	m_pUpdateCheck = new QTimer(this);
	m_pUpdateCheck->setInterval(kUpdateCheckPeriodMs);
	connect(m_pUpdateCheck, &QTimer::timeout, this, &CVelmoView::OnUpdateCheckTimer);
	if (CWinApp* app = AfxGetApp())
	{
		CString s = app->GetProfileString("Program Option", "CheckVersion", "");
		// atoi gives 0 for text that does not begin with a number, so only a nonzero number keeps
		// the timer stopped.
		if (atoi(s) == 0)
			m_pUpdateCheck->start();
	}
	m_pHover = new QTimer(this);
	m_pHover->setInterval(kHoverTimerMs);
	connect(m_pHover, &QTimer::timeout, this, &CVelmoView::OnHoverTimer);
	m_pClickTimer = new QTimer(this);
	m_pClickTimer->setInterval(kClickTickMs);
	connect(m_pClickTimer, &QTimer::timeout, this, &CVelmoView::OnClickTimer);
	// The hook paints in this order, so the outlines of the move parts lie over the focus frame,
	// and that over the click circle.
	SetOverlayHook([this](QPainter& p) {
		PaintClickFeedback(p);
		PaintFocusFrame(p);
		PaintMoveParts(p);
	});
	BuildCommandTable();
	connect(this, &CDavaroView::mouseMovedTo, this, [this](double x, double y) {
		if (m_pFrame != nullptr)
		{
			CString s;
			s.Format("%14.6lf, %14.6lf", x, y);
			m_pFrame->GetStatusBar()->SetPaneText(3, s);
		}
	});
}

// The timers are still alive here, since QObject deletes its children after this body;
// DetachDocument can therefore stop the auto-save timer. The document must still exist or have
// been detached before.
CVelmoView::~CVelmoView() { DetachDocument(); }

void CVelmoView::DetachDocument()
{
	// The sink is taken back only when it is this view's own, so a sink set by someone else stays
	// in place. It has to happen before the reset below, or the standard would keep a pointer to a
	// deleted sink.
	if (m_pStatusSink && m_pDoc != nullptr && m_pDoc->m_pDataManage != nullptr)
		if (CBMCreator* pBM = m_pDoc->m_pDataManage->GetBMStandard())
			if (pBM->m_pTStandard != nullptr && pBM->m_pTStandard->GetStatusSink() == m_pStatusSink.get())
				pBM->m_pTStandard->SetStatusSink(nullptr);
	m_pStatusSink.reset();
	// The same ownership test for the view pointer: if the data manager already points at another
	// view, that link is left alone.
	if (m_pDoc != nullptr && m_pDoc->m_pDataManage != nullptr && m_pDoc->m_pDataManage->GetDavaroView() == this)
		m_pDoc->m_pDataManage->SetDavaroView(nullptr, nullptr);
	// A view shown again for another project has its cursor lines.
	if (m_pDoc != nullptr && m_pDoc->m_bMoveMode)
		SetCursorLines(m_bKeptCursorLines);
	// Cleared after the uses above; from here the null tests in the paint, mouse and key handlers
	// treat the view as having no project. A second call then finds nothing to undo and just stops
	// the timer again.
	m_pDoc = nullptr;
	SetAutoSave(FALSE);
}

// Without a frame the message is dropped, so callers need no test of their own.
void CVelmoView::SendFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
	if (m_pFrame != nullptr)
		m_pFrame->SendMessage(message, wParam, lParam);
}

void CVelmoView::OnUpdateCheckTimer()
{
	CWinApp* app = AfxGetApp();
	if (app == nullptr)
		return;
	// The mode is read again at each tick, so a changed setting counts from the next tick on.
	int nMode = atoi(app->GetProfileString("Program Option", "CheckVersion", ""));
	CString sDate;
	ScheduleUpdateCheck("", nMode, sDate);
	// ScheduleUpdateCheck fills the date through its last argument; when it leaves it empty, the
	// stored date stays as it was.
	if (!sDate.IsEmpty())
		app->WriteProfileString("Settings", "LastRunDate", sDate);
}

// Turns the percentage of environment entry 3 into a length in pixels for SetCrossLength. The two
// ends are special: 0 gives 30 and 100 gives 0. Between them it is that share of half the width,
// with the fraction cut off: 50 percent of a width of 1001 is 250.25, so 250.
long CVelmoView::CursorLengthForPercent(double dPercent, int nClientWidth)
{
	if (dPercent == 0.0)
		return 30;
	if (dPercent == 100.0)
		return 0;
	// Half the width as it is, an odd pixel included.
	return (long)(nClientWidth * 0.5 * dPercent * 0.01);
}

void CVelmoView::SetAutoSave(BOOL bOn)
{
	if (bOn)
		m_pAutoSave->start();
	else
		m_pAutoSave->stop();
}

BOOL CVelmoView::IsAutoSaveOn() const { return m_pAutoSave->isActive(); }

BOOL CVelmoView::IsUpdateCheckOn() const { return m_pUpdateCheck->isActive(); }

// Runs once the document and the frame are set. The links to the project come first, then the
// environment settings, then the alignment and the analyses, and last the input step that was open
// when the project was saved. Later parts use what the earlier ones set, so the order matters.
void CVelmoView::OnInitialUpdate()
{
	if (m_pDoc == nullptr)
		return;
	static thread_local std::unique_ptr<CViewSource> s_source;
	s_source = std::make_unique<CViewSource>(this);
	m_pDoc->m_pOutCalcStd->SetCWnd(this);
	m_pDoc->m_pOutBMStd->m_pWnd = this;
	m_pDoc->m_pDataManage->SetDavaroView(this, s_source.get());
	m_pDoc->m_pDrawStd->m_pView = this;
	// The drawing standard gets the view's drawing here, ahead of the SetDavaro(nullptr) call.
	// DrawCurrentPage later copies each page into the drawing this standard returns and hands that
	// to the view.
	m_pDoc->m_pDrawStd->SetDavaro(GetDavaro());

	m_pDoc->m_pDrawStd->SetInitDogak(m_pDoc->m_pOptionStd->GetDogakFile(), "", TRUE);
	SetDavaro(nullptr);

	// The frame-model view of the input manager paints the view in GL mode;
	// the frame-analysis steps switch that mode on.
	if (CFEMDraw* pFEM = m_pDoc->m_pGeneralBaseStd->GetFEMDraw())
		SetGLPaintHook([pFEM](QPainter& p, const QRect& r) { pFEM->Paint(p, r); });
	if (m_pFrame != nullptr)
	{
		m_pDoc->m_pGeneralBaseStd->InsertInputMenu(m_pFrame->GetCommandBars());
		if (CBMCreator* pBM = m_pDoc->m_pDataManage->GetBMStandard())
			if (pBM->m_pTStandard != nullptr)
			{
				pBM->m_pTStandard->SetStatusBar(m_pFrame->GetStatusBar(), this);
				// The view owns the sink and the standard gets a plain pointer to it, which
				// DetachDocument withdraws before the sink is deleted.
				m_pStatusSink = std::make_unique<CStatusProgressSink>(m_pFrame->GetStatusBar());
				pBM->m_pTStandard->SetStatusSink(m_pStatusSink.get());
			}
	}

	CEnvRegist env;
	// With entry 0 at zero the program options are opened first, ahead of the reading of the other
	// settings below.
	if (env.LoadEnvInt(0) == 0 && m_pFrame != nullptr)
		m_pFrame->SendMessage(WM_COMMAND, ID_PROGRAM_OPTIONS);
	SetAutoSave(env.LoadEnvInt(15) != 0);
	m_dDisplaySetting = env.LoadEnvDouble(2);
	SetCrossLength(CursorLengthForPercent(env.LoadEnvDouble(3), width()));
	// An empty entry leaves just the slash, which is the sign to use the FONTS folder under the
	// path of entry 0.
	CString sFontDir = env.LoadEnvStr(2) + "/";
	if (sFontDir == "/")
		sFontDir = env.LoadEnvStr(0) + "/FONTS/";
	SetFontDir(sFontDir);
	SetBaseViewMode(env.LoadEnvInt(1) != 0);
	m_bUseToolTip = env.LoadEnvInt(4) != 0;
	COutMsgDlg::m_bStatsMessage = env.LoadEnvInt(6) != 0;
	// Whether the input steps' plans run horizontally; read before any step draws.
	CVelmoDrawPyung::m_InputDomRotate = env.LoadEnvInt(8);

	if (m_pFrame != nullptr)
		m_pFrame->RefreshPaneForProject();

	CString sMsg;
	// An alignment without input (a new project) has nothing to lay out.
	if (CLineInfoApp* pLine = m_pDoc->m_pDataManage->GetLineInfoApp())
		if (pLine->GetQtyIp() > 0 && !pLine->SetDataIp(sMsg))
		{
			if (!sMsg.IsEmpty())
				AfxMessageBoxCaption(sMsg, "", MB_OK);
			// Everything below is skipped when the alignment cannot be laid out: the frame is not
			// told that the project is ready, no analysis is run and no input step is opened.
			return;
		}

	if (m_pFrame != nullptr)
		m_pFrame->OnProjectReady();

	RefreshAnalysisResults(TRUE);

	// Zero means that no step was saved. A project saved in drawing mode is taken back there only
	// when entry 10 is not zero; any other saved step is opened whatever that entry says.
	UINT nSaved = m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD();
	if (nSaved != 0 && !(nSaved == DRAWING_MODE_STEP && env.LoadEnvInt(10) == 0))
		m_pDoc->m_pGeneralBaseStd->GoCurrentDlg();

	// Comes after the steps above, so that a change mark they may have set does not leave a
	// project that was just opened counted as edited.
	m_pDoc->SetModifiedFlag(FALSE);
	SendFrame(WM_VIEW_READY, 0, 0);
	SendFrame(WM_REFRESH_PAGE_TOOLBAR, 0, 0);
	SendFrame(WM_REFRESH_INPUT_TREE, (WPARAM)-1, 0);
}

// Wraps RebuildAnalysisResults with a status text. The errors are collected during the run and
// shown afterwards, one box each, so no message box interrupts the analyses and the status text is
// gone before the first box appears.
void CVelmoView::RefreshAnalysisResults(BOOL bWithResult)
{
	if (m_pDoc == nullptr)
		return;
	if (m_pFrame != nullptr)
		m_pFrame->GetStatusBar()->SetPaneText(0, "바닥판 해석중입니다...");
	CStringArray arrError;
	RebuildAnalysisResults(m_pDoc->m_pDataManage, m_pDoc->m_pCalcStd, m_pDoc->m_pGeneralBaseStd, bWithResult,
	                       arrError);
	if (m_pFrame != nullptr)
		m_pFrame->GetStatusBar()->SetPaneText(0, "");
	for (INT_PTR i = 0; i < arrError.GetSize(); ++i)
		AfxMessageBoxCaption(arrError.GetAt(i), "", MB_OK);
}

namespace velmo_view_refresh
{
// Input steps whose analyses are run again when their models are missing.
enum : UINT
{
	kStepCantilever = 12153,
	kStepCrossDistribution = 12137,
	kStepWind = 12125,
	kStepFrameModel = 12138,
	kStepInfluence = 12142,
	kStepSectionOutline = 12134
};
}  // namespace velmo_view_refresh

// Runs an analysis only if its input step was visited and the project holds no model for it, so
// existing models are never computed twice. All it needs comes in as arguments and failures go to
// arrError, which is added to and not emptied. The lateral distribution has to run before the
// frame model, which depends on it.
void CVelmoView::RebuildAnalysisResults(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd,
                                        const CGeneralBaseStd* pInputStd, BOOL bWithResult, CStringArray& arrError)
{
	using namespace velmo_view_refresh;
	if (pDataManage == nullptr || pCalcStd == nullptr || pInputStd == nullptr)
		return;
	// A step that has no dialog counts as not visited, so its analysis is left out.
	auto visited = [&](UINT nIDD) {
		const CGeneralBaseDlg* pDlg = pInputStd->GetDlgOfIDD(nIDD);
		return pDlg != nullptr && pDlg->IsUsedFlag();
	};
	CFemCantileverCalc cantilever(pDataManage, pCalcStd);
	CFemHLLCalc hll(pDataManage, pCalcStd);
	CFemModelingCalc modeling(pDataManage, pCalcStd);
	CFemStressCalc stress(pDataManage, pCalcStd);

	if (pInputStd->GetDlgOfIDD(kStepCantilever) != nullptr && visited(kStepCantilever) &&
	    pCalcStd->GetSizeCantileverFemData() == 0 && !cantilever.MakeCantileverModeling(0))
		arrError.Add(cantilever.GetLastError());
	if (visited(kStepCrossDistribution) && pCalcStd->GetSizeHLLFemData() == 0)
	{
		hll.RunCrossAnalysis();
		// Success is judged by whether the store has been filled, not by a return value; an error
		// is reported only if there is text for it.
		if (pCalcStd->GetSizeHLLFemData() == 0 && !hll.GetLastError().IsEmpty())
			arrError.Add(hll.GetLastError());
	}
	// Read after the run above, so a distribution made just now counts as well as one that came
	// with the project.
	const BOOL bCrossDone = pCalcStd->GetSizeHLLFemData() > 0;
	if (visited(kStepWind) && pCalcStd->GetSizeWindFemData() == 0)
		hll.RunWindAnalysis();
	// Frame results count only on a finished lateral distribution, whatever
	// frame models the project holds.
	BOOL bFrameUsable = FALSE;
	if (bCrossDone)
	{
		if (visited(kStepFrameModel) && pCalcStd->GetSizeModelingFemData() == 0 && !modeling.MakeFrameModeling())
			arrError.Add(modeling.GetLastError());
		// Counted again after the attempt: models that were there already and models made now both
		// qualify, and a failed attempt leaves the count at zero and the results below are
		// skipped.
		bFrameUsable = pCalcStd->GetSizeModelingFemData() != 0;
	}
	if (visited(kStepInfluence) && pCalcStd->GetSizeInfluenceFemData() == 0)
		hll.RunInfluenceAnalysis();
	// With bWithResult false the models are still completed, but no forces, summaries or section
	// check points are made from them.
	if (bWithResult)
	{
		if (bFrameUsable)
		{
			modeling.MakeResultData();
			modeling.MakeSummaryOfElementForce();
			modeling.MakeSummaryOfJointForce();
			modeling.MakeMaxMinForceDB();
			modeling.MakeMaxMinForceDL();
			modeling.MakeMaxMinForceMTY();
			modeling.MakeMaxMinForcePeople();
			// The wind extremes are made only when the calculation data exist and have the wind
			// load on; the other extremes above need just a usable frame model.
			const CCalcData* pCalc = pDataManage->GetCalcData();
			if (pCalc != nullptr && pCalc->IsWindLoad() != 0)
				modeling.MakeMaxMinForceWind();
		}
		if (visited(kStepSectionOutline))
		{
			stress.MakeSectionCheckPoints();
		}
	}
	// The frame library keeps no per-object counter in its models, so
	// there is nothing to raise on the moving-load model here.
}

// Selects the page list in the frame, hides the open input step and closes the input pane. It
// draws nothing itself; RunOutput does that afterwards.
void CVelmoView::EnterDrawingMode()
{
	if (m_pDoc == nullptr)
		return;
	if (m_pFrame != nullptr)
		m_pFrame->SelectShortcutItemQuietly(ID_SHORTCUT_PAGES);
	m_pDoc->m_pGeneralBaseStd->HideCurrentDialog();
	if (m_pFrame != nullptr)
		m_pFrame->GetPaneManager()->ClosePane(IDR_PANE_INPUT);
	// This saved step is what the rest of the view tests for drawing mode, for example in
	// PartsTakeMouse, IsOverMovePart and paintEvent. Being the saved step, it is also what
	// OnInitialUpdate looks at.
	m_pDoc->m_pGeneralBaseStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
}

// Needs a document. A page number outside the range goes back to 1 and not to the nearest end:
// with 12 pages, a current page of 15 becomes 1.
void CVelmoView::ClampCurrentPage()
{
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pDraw->GetPageManage();
	if (!pMng->IsInitPage())
		pMng->InitPage();
	if (pDraw->GetCurPage() < 1 || pDraw->GetCurPage() > pMng->GetTotalPageCount())
		pDraw->SetCurPage(1);
}

// Brings the current page to the screen in fixed steps: count the pages, settle the page number,
// redraw the page if it is stale, copy it into the shown drawing. It can be called at any time;
// with no document, or while a drawing run is going on, it only repaints.
void CVelmoView::DrawCurrentPage()
{
	CVelmoDrawStd* pDraw = m_pDoc != nullptr ? m_pDoc->m_pDrawStd : nullptr;
	// A run in progress must not be entered a second time; the page lists are being worked on by
	// it.
	if (pDraw == nullptr || pDraw->GetPageManage()->IsBusy())
	{
		update();
		return;
	}
	CDrawPageMng* pMng = pDraw->GetPageManage();
	// The input may have changed the counts without marking a family; a
	// page turn after no change keeps the counts it has.
	if (!m_bPageTurn || !m_pDoc->m_bPageCountsKept)
		pMng->RecountPages();
	// Tells the next page turn that the counts are good. OnPageCommand clears the flag for any
	// command that is not a turn within drawing mode.
	m_pDoc->m_bPageCountsKept = TRUE;
	ClampCurrentPage();
	const long nPage = pDraw->GetCurPage();
	if (pMng->GetIdxOfPage(nPage) < 0)
	{
		update();
		return;
	}
	if (pMng->IsPageModified(nPage))
	{
		// A stopped or failed run shows what was drawn; the page stays stale.
		COutMsgDlg dlg(pMng, this);
		dlg.Run(nPage);
		// The run may have changed the current page, so the page asked for is set again; the copy
		// below uses the same number.
		pDraw->SetCurPage(nPage);
	}
	if (CDavaro* pShown = pDraw->GetDavaro())
	{
		// The assignment that follows replaces the whole drawing, its window pointer included, so
		// the pointer is kept here and put back after it. Without that the shown drawing would
		// refer to the window of the page's own drawing.
		CWnd* pWnd = pShown->GetCWnd();
		*pShown = *pDraw->GetDavaro(nPage);
		pShown->SetCWnd(pWnd);
		SetDavaro(pShown);
	}
	// The zoom is reset only when another page comes up; drawing the same page again keeps the
	// part of the sheet the user was looking at.
	if (nPage != m_nShownPage)
	{
		m_nShownPage = nPage;
		ZoomAll();
	}
	update();
}

// Keeps the flag and the fast text drawing of the base view in step; change the mode through this
// method and not through the member.
void CVelmoView::SetBaseViewMode(BOOL bOn)
{
	m_bBaseViewMode = bOn ? TRUE : FALSE;
	SetFastTextDraw(m_bBaseViewMode);
}

void CVelmoView::ToggleBaseViewMode()
{
	const BOOL bWasOn = m_bBaseViewMode;
	SetBaseViewMode(!bWasOn);
	// Only leaving the mode in drawing mode goes through DrawCurrentPage; in all other cases a
	// repaint with the new text drawing is enough.
	if (bWasOn && m_pDoc != nullptr && m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() == DRAWING_MODE_STEP)
		DrawCurrentPage();
	else
		update();
}

// The page is drawn before the frame is told, because the messages and their page number refer to
// the page now current. With bToolbar set the document must exist, since it is read here without a
// test.
void CVelmoView::RunOutput(BOOL bToolbar)
{
	DrawCurrentPage();
	SendFrame(WM_PAGE_CHANGED);
	if (bToolbar)
		SendFrame(WM_PAGE_DRAWN, (WPARAM)m_pDoc->m_pDrawStd->GetCurPage());
	SendFrame(WM_REFRESH_PAGE_TOOLBAR);
	// Lets the queued events, the repaint among them, run before the call returns. Other handlers
	// can therefore run inside this call, so callers should not count on the state being untouched
	// after it.
	QCoreApplication::processEvents();
}

// Lets the view be addressed like a window, but only WM_COMMAND does anything; it is carried out
// as a command and any other message returns 0.
LRESULT CVelmoView::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
	if (message == WM_COMMAND)
		return OnCmdMsg((UINT)wParam, nullptr);
	(void)lParam;
	return 0;
}

// A null pCmdUI carries the command out, a given one asks for its state. The document test stands
// here once for all rows of the table; a handler called in another way has to make the test
// itself.
BOOL CVelmoView::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
	if (m_pDoc == nullptr)
		return FALSE;
	return m_cmds.OnCmdMsg(nID, pCmdUI);
}

void CVelmoView::BuildCommandTable()
{
	// Single commands before the ranges that hold them: the ranges carry
	// the enabling rules of the sheet (6000), placement (7000) and drawing
	// set-up (8000) commands that have no rule of their own.
	typedef CVelmoView V;
	// The rows are static and shared by all views; Add ties them to this object. A row with a null
	// handler gives only the enabling rule, and a row without a rule has just the handler.
	static const CCmdRow<CVelmoView> rows[] = {
	    {ID_ZOOM_ALL, &V::OnZoomAll},
	    {ID_ZOOM_IN, &V::OnZoomIn},
	    {ID_ZOOM_OUT, &V::OnZoomOut},
	    {ID_ZOOM_PREV, &V::OnZoomPrev},
	    {ID_ZOOM_WINDOW, &V::OnViewTool},
	    {ID_ZOOM_MOVE, &V::OnViewTool},
	    {ID_ZOOM_REALTIME, &V::OnViewTool},
	    {ID_ZOOM_DYNAMIC, &V::OnViewTool},
	    {ID_MEASURE_DIST, &V::OnViewTool},
	    {ID_OBJECT_INFO, &V::OnViewTool},
	    {ID_FILE_PRINT, &V::OnFilePrint},
	    {ID_FILE_PRINT_DIRECT, &V::OnFilePrint},
	    {ID_FILE_PRINT_PREVIEW, &V::OnFilePrintPreview},
	    {ID_OSNAP_END, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_OSNAP_MID, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_OSNAP_CEN, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_OSNAP_PER, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_OSNAP_NEAR, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_OSNAP_CROSS, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_OSNAP_NODE, &V::OnOsnap, &V::OnUpdateOsnap},
	    {ID_DXF_OUT, &V::OnDxfOut},
	    {ID_MOVE_MODE, &V::OnMoveMode, &V::OnUpdateMoveMode},
	    {ID_MOVE_UNDO, &V::OnMoveHistory, &V::OnUpdateMoveHistory},
	    {ID_MOVE_REDO, &V::OnMoveHistory, &V::OnUpdateMoveHistory},
	    {ID_MOVE_UNDO_LIST_FIRST, ID_MOVE_UNDO_LIST_LAST, &V::OnMoveHistoryList, &V::OnUpdateMoveHistory},
	    {ID_MOVE_REDO_LIST_FIRST, ID_MOVE_REDO_LIST_LAST, &V::OnMoveHistoryList, &V::OnUpdateMoveHistory},
	    {kElementOptionsFirst, kElementOptionsLast, &V::OnElementOptions, &V::OnUpdateDrawingCommand},
	    {ID_SHEET_EDIT, &V::OnSheetEdit, &V::OnUpdateSheetEdit},
	    // The exchange commands run further down the routing; the view
	    // only says when they may be chosen.
	    {ID_EXPORT_LIN, nullptr, &V::OnUpdateExportLin},
	    {ID_EXPORT_32829, &V::OnExportBrx, &V::OnUpdateNeedsStart},
	    {ID_IMPORT_BRX, &V::OnImportBrx},
	    {ID_EXPORT_32875, &V::OnExportBtx, &V::OnUpdateNeedsStart},
	    {ID_IMPORT_32874, &V::OnImportBtx},
	    {ID_EXPORT_32884, &V::OnExportZrv, &V::OnUpdateNeedsStart},
	    {ID_VIEW_32894, &V::OnPushToHexmo, &V::OnUpdatePushToHexmo},
	    {ID_PAGE_DRAW, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_DRAWING_MODE_LOW, &V::OnPageCommand},
	    {ID_PAGE_DRAW_TOOLBAR, &V::OnPageCommand},
	    {ID_PAGE_PREV, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_NEXT, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_FIRST, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_LAST, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_GROUP_PREV, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_GROUP_NEXT, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_RESET_POS, &V::OnPageCommand, &V::OnUpdatePageCommand},
	    {ID_PAGE_ALIGN_DLG, nullptr, &V::OnUpdatePageAlignDlg},
	    {kSheetCommandsFirst, kSheetCommandsLast, nullptr, &V::OnUpdateSheetCommand},
	    {ID_ALIGN_LEFT, ID_ATTACH_VER, &V::OnAlignCommand, &V::OnUpdatePlacementCommand},
	    {kPlacementCommandsFirst, kPlacementCommandsLast, nullptr, &V::OnUpdatePlacementCommand},
	    {kDrawingCommandsFirst, kDrawingCommandsLast, nullptr, &V::OnUpdateDrawingCommand},
	};
	m_cmds.Add(this, rows);
}

void CVelmoView::OnZoomAll() { ZoomAll(); }
void CVelmoView::OnZoomIn() { ZoomPlusNegaExt(1, 1, 0.1); }
void CVelmoView::OnZoomOut() { ZoomPlusNegaExt(0, 1, 0.1); }
void CVelmoView::OnZoomPrev() { ZoomPrew(); }
void CVelmoView::OnFilePrint() { Print(); }
void CVelmoView::OnFilePrintPreview() { PrintPreview(); }

void CVelmoView::OnViewTool(UINT nID)
{
	for (const ViewTool& t : kTools)
		if (t.nID == nID)
			SetTool(t.nTool);
}

void CVelmoView::OnOsnap(UINT nID)
{
	// The exclusive or switches one kind of snap and leaves the others: with end and middle
	// snapping on, the end command leaves only the middle one.
	for (const SnapBit& s : kSnaps)
		if (s.nID == nID)
			SetOsnapMode(GetOsnapMode() ^ s.nBit);
}

void CVelmoView::OnUpdateOsnap(CCmdUI* pCmdUI)
{
	// Without a started project the items keep their check marks.
	for (const SnapBit& s : kSnaps)
		if (s.nID == pCmdUI->m_nID)
		{
			pCmdUI->Enable(m_pDoc->m_bStarted);
			pCmdUI->SetCheck((GetOsnapMode() & s.nBit) != 0);
		}
}

void CVelmoView::OnDxfOut()
{
	CFileDialogRequest req;
	req.bOpen = FALSE;
	req.strFilter = "DXF (*.dxf)|*.dxf||";
	CString sPath = AfxDoFileDialog(req);
	// An empty path means that the dialog was cancelled.
	if (sPath.IsEmpty() || GetDavaro() == nullptr)
		return;
	// Always the Unicode version, whatever the drawing shown was copied from.
	GetDavaro()->SetDxfVer(1);
	GetDavaro()->DxfOut(sPath);
}

void CVelmoView::OnExportBtx()
{
	const CString sPath = AskExchangeFile(FALSE, "교량정보파일 저장", "교량정보파일 Files (*.btx)|*.btx||", "btx",
	                                      velmo_btx::ProposedBtxName(m_pDoc->GetPathName(), m_pDoc->GetTitle()));
	if (sPath.IsEmpty())
		return;
	CString sMsg;
	if (!m_pDoc->ExportBtxFile(sPath, sMsg))
	{
		AfxMessageBox(sPath + "\n" + sMsg, MB_OK | MB_ICONHAND);
		return;
	}
	// The written file is shown as text in place of the outside editor.
	CResultTextWnd::Open(sPath);
}

void CVelmoView::OnImportBtx()
{
	const CString sPath = AskExchangeFile(TRUE, "교량정보파일 가져오기", "교량정보파일 Import Files (*.btx)|*.btx||", "btx");
	if (sPath.IsEmpty())
		return;
	// The import answers with the input step to go to next; 0 means none, and the frame is then
	// not asked to open one.
	const UINT nStep = m_pDoc->ImportBtxFile(sPath);
	if (nStep != 0)
		SendFrame(WM_RUN_INPUT_STEP, nStep, 0);
}

void CVelmoView::OnExportBrx()
{
	const CString sPath = AskExchangeFile(FALSE, "Tondar용 정보파일 저장", "Velmo Export Files (*.brx)|*.brx||", "brx");
	if (sPath.IsEmpty())
		return;
	CString sMsg;
	if (!m_pDoc->ExportBrxFile(sPath, sMsg))
		AfxMessageBox(sPath + "\n" + sMsg, MB_OK | MB_ICONHAND);
}

void CVelmoView::OnImportBrx()
{
	const CString sPath = AskExchangeFile(TRUE, "Delvo 정보파일 읽기", "Delvo Export Files (*.brx)|*.brx||", "brx");
	if (sPath.IsEmpty())
		return;
	const UINT nStep = m_pDoc->ImportBrxFile(sPath);
	if (nStep != 0)
		SendFrame(WM_RUN_INPUT_STEP, nStep, 0);
}

void CVelmoView::OnExportZrv() { m_pDoc->ExportZrv(); }

void CVelmoView::OnPushToHexmo()
{
	CWinApp* pApp = AfxGetApp();
	const CString sFixed = pApp != nullptr ? pApp->GetProfileString("Afx Directory", "Fixed Directory", "") : CString();
	CShareWidthHexmoStd* pLink = m_pDoc->m_pHexmoLink;
	if (pLink == nullptr)
		return;
	pLink->m_pWnd = this;
	// Reset before each transfer so that the status of an earlier one is not taken for this one.
	pLink->m_nStatus = 0;
	pLink->PushToHexmo(sFixed, "Hexmo가 설치되지 않았습니다.");
}

void CVelmoView::OnUpdatePushToHexmo(CCmdUI* pCmdUI)
{
	// Before the project is started the button is simply off; after that the rule of the Hexmo
	// link decides.
	if (m_pDoc->m_bStarted)
		OnUpdateButtonHexmo(pCmdUI);
	else
		pCmdUI->Enable(FALSE);
}

// Answers the page number box and the family list of the toolbar. Each of the two sets the page
// and then brings the other control into line with it. Input that cannot be used returns before
// EnterDrawingMode, so the view stays as it is.
void CVelmoView::OnPageControl(UINT nID)
{
	if (m_pDoc == nullptr || m_pFrame == nullptr)
		return;
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pDraw->GetPageManage();
	const long nCount = pMng->GetTotalPageCount();
	if (nCount <= 0)
		return;
	auto* edit = qobject_cast<QLineEdit*>(m_pFrame->GetCommandBars()->GetControl(5012, 0));
	auto* combo = qobject_cast<QComboBox*>(m_pFrame->GetCommandBars()->GetControl(5012, 1));
	if (edit == nullptr || combo == nullptr)
		return;
	long nPage = 0;
	if (nID == ID_PAGE_NUMBER)
	{
		// The text as a whole number read as the C library reads one: blanks,
		// a sign and the digits 0 to 9 (a full-width digit or blank is no
		// number); 0 when it does not begin with one, and a number too large
		// for an int held at the int's limit of its sign.
		const QString text = edit->text();
		// The characters are compared one by one because the tests of QChar itself also accept
		// blanks and digits of other scripts.
		auto isBlank = [](QChar ch) {
			return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
		};
		auto isDigit = [](QChar ch) { return ch >= '0' && ch <= '9'; };
		int i = 0;
		while (i < text.size() && isBlank(text[i]))
			++i;
		bool bNegative = false;
		if (i < text.size() && (text[i] == '+' || text[i] == '-'))
			bNegative = text[i++] == '-';
		long long v = 0;
		while (i < text.size() && isDigit(text[i]))
		{
			// Digits are no longer added once the value has passed the int range, so a long row of
			// digits cannot overflow: 99999999999 stops at 9999999999, is cut to 2147483647 below
			// and then to the last page.
			if (v <= 2147483648LL)
				v = v * 10 + (text[i].unicode() - '0');
			++i;
		}
		if (bNegative)
			v = -v;
		nPage = v > 2147483647LL ? 2147483647L : (v < -2147483647LL ? -2147483647L : static_cast<long>(v));
		// Covers zero, negative numbers and text that is no number. The box is corrected along
		// with the page, so it never shows a page that is not the current one.
		if (nPage <= 0)
		{
			edit->setText("1");
			nPage = 1;
		}
		else if (nPage > nCount)
		{
			edit->setText(QString::asprintf("%ld", nCount));
			nPage = nCount;
		}
		m_pFrame->JumpToPagePane();
		pDraw->SetCurPage(nPage);
		combo->setCurrentIndex(static_cast<int>(pMng->GetIdxOfPage(nPage)));
	}
	else if (nID == ID_PAGE_CATEGORY)
	{
		// The index is -1 when the list has no choice.
		const int c = combo->currentIndex();
		if (c < 0)
			return;
		// A family without pages has no first page: the view stays where it
		// is and the combo box shows its family again.
		if (pMng->GetPageCountOfIdx(c) <= 0)
		{
			// A current page that belongs to no family has a negative index; the list then shows
			// its first entry.
			combo->setCurrentIndex(static_cast<int>(std::max(0L, pMng->GetIdxOfPage(pDraw->GetCurPage()))));
			return;
		}
		m_pFrame->JumpToPagePane();
		nPage = pMng->GetPageByIdx(c);
		pDraw->SetCurPage(nPage);
		edit->setText(QString::asprintf("%ld", nPage));
	}
	else
		return;
	EnterDrawingMode();
	RunOutput(TRUE);
}

void CVelmoView::OnUpdateExportLin(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pDoc->m_bStarted && !m_pDoc->IsLinWaiting()); }

// Switches the mode on and off. Leaving also ends a running tool, drops the selection and ends a
// drag, so no half-finished move is left behind.
void CVelmoView::OnMoveMode()
{
	if (m_pDoc->m_bMoveMode)
	{
		LeaveMoveMode();
		SetTool(DAVARO_TOOL_NONE);
		CurrentMovePoint()->Select(-1, FALSE);
		m_bDragParts = FALSE;
		// The name of the part last under the cursor goes with the mode.
		setToolTip(QString());
		update();
		return;
	}
	m_pDoc->m_bMoveMode = TRUE;
	// The cross lines of the cursor would hide the parts and the move
	// cursor over them.
	m_bKeptCursorLines = IsCursorLines();
	SetCursorLines(FALSE);
	UpdatePointer();
}

// Does nothing outside move mode. The test matters because m_bKeptCursorLines is only valid while
// the mode is on; restoring it at another time would bring back an old cursor setting.
void CVelmoView::LeaveMoveMode()
{
	if (!m_pDoc->m_bMoveMode)
		return;
	m_pDoc->m_bMoveMode = FALSE;
	SetCursorLines(m_bKeptCursorLines);
	UpdatePointer();
}

// The move data belong to one page, so the pointer has to be fetched again after the page changes.
// Needs a document.
COutMovePoint* CVelmoView::CurrentMovePoint() const
{
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	return pDraw->GetMovePoint(pDraw->GetCurPage());
}

void CVelmoView::AfterPartsMoved()
{
	// The offsets are stored with the project; the page is drawn with them.
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	// A copy is taken before the redraw, because the move data fetched afterwards may no longer
	// hold the selection.
	std::vector<long> sel = CurrentMovePoint()->GetSelection();
	// Without this mark DrawCurrentPage would take the page for up to date and show it with the
	// parts in their old places.
	pDraw->GetPageManage()->SetPageModified(pDraw->GetCurPage(), TRUE);
	m_pDoc->SetModifiedFlag(TRUE);
	const long nKeep = m_nShownPage;
	DrawCurrentPage();
	m_nShownPage = nKeep;
	// The selection outlives the redraw.
	COutMovePoint* pMove = CurrentMovePoint();
	// The first part replaces whatever is selected and the following ones are added to it.
	for (size_t i = 0; i < sel.size(); ++i)
		pMove->Select(sel[i], i > 0);
	update();
}

void CVelmoView::OnAlignCommand(UINT nID)
{
	// The distance from ID_ALIGN_LEFT is the kind of alignment: ID_ALIGN_LEFT itself gives 0, the
	// next command number gives 1. The command numbers up to ID_ATTACH_VER must therefore stay in
	// the order AlignSelected expects.
	if (CurrentMovePoint()->AlignSelected((long)(nID - ID_ALIGN_LEFT)))
		AfterPartsMoved();
}

void CVelmoView::OnMoveHistory(UINT nID)
{
	COutMovePoint* pMove = CurrentMovePoint();
	if (nID == ID_MOVE_UNDO ? pMove->OnUnDo() : pMove->OnReDo())
		AfterPartsMoved();
}

void CVelmoView::OnMoveHistoryList(UINT nID)
{
	COutMovePoint* pMove = CurrentMovePoint();
	// Works only as long as the numbers of the undo list lie below those of the redo list.
	const BOOL bUndo = nID <= ID_MOVE_UNDO_LIST_LAST;
	const long nEntry = (long)(nID - (bUndo ? ID_MOVE_UNDO_LIST_FIRST : ID_MOVE_REDO_LIST_FIRST));
	BOOL bMoved = FALSE;
	// The entry number is the count of steps that shall remain: with 5 steps to undo, entry 2
	// undoes three and entry 0 undoes all. A step that fails ends the loop, since the count might
	// then never go down. The page is redrawn once at the end, not after each step.
	while ((bUndo ? pMove->GetUndoCount() : pMove->GetRedoCount()) > nEntry)
		if (bUndo ? pMove->OnUnDo() : pMove->OnReDo())
			bMoved = TRUE;
		else
			break;
	if (bMoved)
		AfterPartsMoved();
}

void CVelmoView::OnElementOptions(UINT nID)
{
	CDelvoOptionStd* pOpt = m_pDoc->m_pDataManage != nullptr ? m_pDoc->m_pDataManage->GetOptionStd() : nullptr;
	if (pOpt == nullptr)
		return;
	// The command number chooses the page that opens first: 8019 gives 0 and 8022 gives 3.
	CDelvoOptionSheet sheet("설정", pOpt, this, kElementOptionsSheet, nID - kElementOptionsFirst);
	if (sheet.DoModal() != IDOK)
		return;
	// Every page is drawn again with the new styles; the styles are stored
	// with the project.
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	pDraw->SetModifiedAll(TRUE);
	pDraw->GetPageManage()->SetPageModifyAll();
	m_pDoc->SetModifiedFlag(TRUE);
	// Outside drawing mode the pages only stay marked as stale and are drawn when they are next
	// shown.
	if (m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() == DRAWING_MODE_STEP && pDraw->GetCurPage() >= 1)
		DrawCurrentPage();
	update();
}

// The offset from the start of the drag in drawing units, used both for the outlines while
// dragging and for the final move, so the parts land where the outlines were. For a drag from (10,
// 10) to (40, 25) it is (30, 15), or (30, 0) with orthogonal moving. When both distances are
// equal, the horizontal one wins.
CDPoint CVelmoView::DragOffset(const CDPoint& ptTo) const
{
	CDPoint d(ptTo.x - m_ptDragStt.x, ptTo.y - m_ptDragStt.y);
	// Orthogonal moving (F8): the parts go straight along the axis the drag
	// runs furthest on.
	if (m_bOrthoMove)
	{
		if (std::fabs(d.x) >= std::fabs(d.y))
			d.y = 0.0;
		else
			d.x = 0.0;
	}
	return d;
}

// The one rule for when a left press goes to the parts and not to the drawing view: drawing mode,
// no tool running, and either move mode or the sheet's edit mode on.
BOOL CVelmoView::PartsTakeMouse() const
{
	if (m_pDoc == nullptr || GetTool() != DAVARO_TOOL_NONE ||
	    m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() != DRAWING_MODE_STEP)
		return FALSE;
	return m_pDoc->m_bMoveMode || m_pDoc->m_pDrawStd->m_bEditMode;
}

// The move cursor over a part comes first. Otherwise the arrow is hidden while the cursor lines
// stand in for it, which is not the case in GL mode. It has to be called after any change of the
// values it reads.
void CVelmoView::UpdatePointer()
{
	Qt::CursorShape shape = Qt::ArrowCursor;
	if (m_bOverMovePart && PartsTakeMouse())
		shape = Qt::SizeAllCursor;
	else if (IsCursorLines() && !IsGLMode())
		shape = Qt::BlankCursor;
	if (cursor().shape() != shape)
		setCursor(shape);
}

void CVelmoView::PaintMoveParts(QPainter& p) const
{
	if (m_pDoc == nullptr)
		return;
	// The chosen parts stay outlined while a drawing tool runs.
	if (!m_pDoc->m_bMoveMode && !(m_pDoc->m_pDrawStd->m_bEditMode &&
	                               m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() == DRAWING_MODE_STEP))
		return;
	// The selected parts' extents; while dragging, where they go.
	const COutMovePoint* pMove = CurrentMovePoint();
	// Outside a drag the offset is zero and the outlines lie on the parts themselves.
	const CDPoint d = m_bDragParts ? DragOffset(m_ptDragNow) : CDPoint(0, 0);
	p.save();
	p.setPen(QPen(Qt::magenta, 1, Qt::DashLine));
	p.setBrush(Qt::NoBrush);
	for (long id : pMove->GetSelection())
		if (const OUT_MOVE_PART* pPart = pMove->FindPart(id))
		{
			const CDRect& r = pPart->m_rtExt;
			// The conversion to client pixels can swap the edges of the rectangle, so it is
			// normalized before it is drawn.
			p.drawRect(ExtToClient(CDRect(r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y)).normalized());
		}
	p.restore();
}

void CVelmoView::OnUpdateMoveMode(CCmdUI* pCmdUI)
{
	pCmdUI->Enable(m_pDoc->m_bStarted);
	pCmdUI->SetCheck(m_pDoc->m_bMoveMode);
}

void CVelmoView::OnUpdateMoveHistory(CCmdUI* pCmdUI)
{
	const COutMovePoint* pMove = CurrentMovePoint();
	const UINT n = pCmdUI->m_nID;
	// One rule serves the single commands and the two lists; a number that is no undo command
	// counts as redo.
	const BOOL bUndo = n == ID_MOVE_UNDO || (n >= ID_MOVE_UNDO_LIST_FIRST && n <= ID_MOVE_UNDO_LIST_LAST);
	pCmdUI->Enable(bUndo ? pMove->CanUnDo() : pMove->CanReDo());
}

void CVelmoView::OnSheetEdit() { m_pDoc->m_pDrawStd->m_bEditMode = !m_pDoc->m_pDrawStd->m_bEditMode; }

void CVelmoView::OnUpdateSheetEdit(CCmdUI* pCmdUI)
{
	pCmdUI->Enable(m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() == DRAWING_MODE_STEP);
	pCmdUI->SetCheck(m_pDoc->m_pDrawStd->m_bEditMode);
}

void CVelmoView::OnUpdateNeedsStart(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pDoc->m_bStarted); }

void CVelmoView::OnUpdatePageCommand(CCmdUI* pCmdUI)
{
	BOOL bOn = m_pDoc->m_pGeneralBaseStd->IsEnableDialog(kStudStepCommand);
	pCmdUI->Enable(bOn);
	if (bOn && !m_bToolbarRefreshed)
	{
		// Set before the message goes out, so that an update of the commands caused by the refresh
		// does not send it again. The refresh happens once in the life of the view.
		m_bToolbarRefreshed = TRUE;
		SendFrame(WM_REFRESH_PAGE_TOOLBAR);
	}
}

// All page commands take the same path: enter drawing mode, settle the current page, choose the
// new page or mark pages as stale, then draw through RunOutput. The case decides only what
// RunOutput will find.
void CVelmoView::OnPageCommand(UINT nID)
{
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pDraw->GetPageManage();
	if (nID == ID_DRAWING_MODE_LOW && m_pFrame != nullptr)
		m_pFrame->RefreshPaneForProject();
	// Turning in drawing mode; from the input the project may have changed.
	const BOOL bTurn = pStd->GetSaveMenuIDD() == DRAWING_MODE_STEP &&
	                   (nID == ID_PAGE_PREV || nID == ID_PAGE_NEXT || nID == ID_PAGE_FIRST || nID == ID_PAGE_LAST ||
	                    nID == ID_PAGE_GROUP_PREV || nID == ID_PAGE_GROUP_NEXT);
	if (!bTurn)
		m_pDoc->m_bPageCountsKept = FALSE;
	// Turning to the previous or next page leaves the panes of the frame alone; the saved step is
	// set for every command just below.
	if (nID != ID_PAGE_PREV && nID != ID_PAGE_NEXT)
		EnterDrawingMode();
	pStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
	// Has to come before the page and its family are read, or a page number left from an earlier
	// state could give a wrong family.
	ClampCurrentPage();
	long nCur = pDraw->GetCurPage();
	long nKind = pMng->GetIdxOfPage(nCur);
	long nKinds = pMng->GetPagesSize();
	switch (nID)
	{
	case ID_PAGE_PREV:
		// The page shown follows (RunOutput below draws it when stale).
		pMng->GoPrevPage();
		break;
	case ID_PAGE_NEXT:
		pMng->GoNextPage();
		break;
	// The first and the last page of the family shown, the first and the
	// last family included.
	case ID_PAGE_FIRST:
		if (nKind >= 0)
			pDraw->SetCurPage(pMng->GetPageByIdx(nKind));
		break;
	case ID_PAGE_LAST:
		// The first page plus the count less one: a family that starts at page 5 with 3 pages ends
		// at page 7.
		if (nKind >= 0)
			pDraw->SetCurPage(pMng->GetPageByIdx(nKind) + pMng->GetPageCountOfIdx(nKind) - 1);
		break;
	// A family without pages is passed over: its first page number is the
	// next family's, or lies beyond the last page.
	case ID_PAGE_GROUP_PREV:
		// Stops at the nearest earlier family that has pages. If there is none, or the page
		// belongs to no family, the current page stays.
		for (long k = nKind - 1; k >= 0; --k)
			if (pMng->GetPageCountOfIdx(k) > 0)
			{
				pDraw->SetCurPage(pMng->GetPageByIdx(k));
				break;
			}
		break;
	case ID_PAGE_GROUP_NEXT:
		// Without a current family the loop starts at the end and so does not run at all.
		for (long k = nKind < 0 ? nKinds : nKind + 1; k < nKinds; ++k)
			if (pMng->GetPageCountOfIdx(k) > 0)
			{
				pDraw->SetCurPage(pMng->GetPageByIdx(k));
				break;
			}
		break;
	case ID_PAGE_RESET_POS:
		if (AfxMessageBoxCaption("현재도면의 위치정보를 삭제하고 재배치 합니다.\n 계속 하시겠습니까 ?", "확인",
		                         MB_YESNO | MB_ICONQUESTION) != IDYES)
			return;
		// The offsets are stored with the project.
		pDraw->InitMovePointInfo(nCur);
		// The page still shows the moved parts; marked as stale, it is drawn again without the
		// offsets by RunOutput.
		pMng->SetPageModified(nCur, TRUE);
		m_pDoc->SetModifiedFlag(TRUE);
		break;
	case ID_PAGE_DRAW_TOOLBAR:
		// A page chosen in the page tree is shown; it is drawn only when it
		// is stale, and the drawn pages of its family are kept.
		break;
	default:
		// Reached by the explicit drawing commands: the whole family of the current page is
		// marked, so its pages are drawn anew even if they were up to date.
		if (nKind >= 0)
			pMng->SetModified(nKind);
		break;
	}
	// Set only around this call. DrawCurrentPage reached in any other way sees it false and counts
	// the pages again.
	m_bPageTurn = bTurn;
	RunOutput(nID == ID_PAGE_DRAW_TOOLBAR);
	m_bPageTurn = FALSE;
}

void CVelmoView::OnUpdateSheetCommand(CCmdUI* pCmdUI)
{
	pCmdUI->Enable(m_pDoc->m_pGeneralBaseStd->IsEnableDialog(kStudStepCommand));
}

// The page alignment button of the alignment toolbar has no dialog in this
// program: it stays off rather than being a button that does nothing.
void CVelmoView::OnUpdatePageAlignDlg(CCmdUI* pCmdUI)
{
	pCmdUI->Enable(FALSE);
}

// The placement commands act on two or more selected parts of the page.
void CVelmoView::OnUpdatePlacementCommand(CCmdUI* pCmdUI)
{
	pCmdUI->Enable(m_pDoc != nullptr && CurrentMovePoint()->GetSelection().size() > 1);
}

// Besides the enabling, this keeps the page display of the status bar current, so it has effects
// each time the state of a drawing command is asked for.
void CVelmoView::OnUpdateDrawingCommand(CCmdUI* pCmdUI)
{
	pCmdUI->Enable(m_pDoc->m_bStarted);
	if (m_pFrame == nullptr)
		return;
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	// Done before the text is made and the move data of the current page are fetched, both of
	// which need a page number of at least 1.
	if (pDraw->GetCurPage() < 1)
		pDraw->SetCurPage(1);
	CString s;
	s.Format(" 페이지 : [ %ld / %ld ]", pDraw->GetCurPage(), pDraw->GetPageManage()->GetTotalPageCount());
	m_pFrame->GetStatusBar()->SetPaneText(0, s);
	// How the parts of the page move when dragged (F8 switches).
	if (m_pDoc->m_bStarted && !CurrentMovePoint()->GetParts().empty())
		m_pFrame->GetStatusBar()->SetPaneText(4, m_bOrthoMove ? "직각" : "자유");
}

// Looks through all child widgets of the step's window for the control number stored as a
// property. The result is null when the step has no window or no such box; the caller must test
// for it.
QAbstractButton* CVelmoView::WholeViewCheck(CGeneralBaseDlg* pDlg)
{
	QWidget* w = pDlg != nullptr ? pDlg->GetWindow() : nullptr;
	if (w == nullptr)
		return nullptr;
	for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
		if (b->property("dlgCtrlId").toInt() == IDC_WHOLE_VIEW_CHECK && b->isCheckable())
			return b;
	return nullptr;
}

// The number of the frame-model flag that a key switches; -1 tells keyPressEvent that the key is
// not one of them.
long CVelmoView::FemFlagOfKey(int nKey)
{
	switch (nKey)
	{
	case Qt::Key_C: return 11;
	case Qt::Key_E: return 7;
	case Qt::Key_J: return 3;
	case Qt::Key_R: return 15;
	default: return -1;
	}
}

void CVelmoView::paintEvent(QPaintEvent* e)
{
	// Drawing mode shows sheets, never the frame model.
	if (m_pDoc != nullptr && IsGLMode() && m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() == DRAWING_MODE_STEP)
		SetGL(FALSE);
	CDavaroGLView::paintEvent(e);
}

// Finds the topmost text at the point that the current input step accepts as a focus item; a text
// it refuses is passed over and those beneath are tried. nReach widens the area that is hit, in
// pixels, while pRect receives the text's own rectangle. A result also proves that there is a
// current step, which mouseReleaseEvent relies on.
CObText* CVelmoView::FindFocusText(const QPoint& pt, QRect* pRect, int nReach) const
{
	CGeneralBaseDlg* pDlg = m_pDoc != nullptr ? m_pDoc->m_pGeneralBaseStd->GetCurruntDlg() : nullptr;
	CDavaro* pDom = GetDavaro();
	if (pDlg == nullptr || pDom == nullptr || IsGLMode())
		return nullptr;
	const auto& list = pDom->GetEttList();
	// The last drawn text lies on top.
	for (auto it = list.rbegin(); it != list.rend(); ++it)
	{
		const long k = (*it)->GetEttKind();
		if (k != ETT_TEXT && k != ETT_MTEXT)
			continue;
		// The cast is permitted by the kind test above, which lets only the two kinds of text
		// through.
		auto* t = static_cast<CObText*>(it->get());
		const QRect r = GetTextRect(t);
		if (!r.adjusted(-nReach, -nReach, nReach, nReach).contains(pt))
			continue;
		if (pDlg->IsFocusItem(t->m_sText))
		{
			if (pRect != nullptr)
				*pRect = r;
			return t;
		}
	}
	return nullptr;
}

void CVelmoView::PaintFocusFrame(QPainter& p) const
{
	// The frame states are 0 for none, 1 for raised under the cursor and 2 for pressed.
	if (m_nFocusFrame == 0 || m_rcFocus.isNull())
		return;
	// Two 3-D rectangles: the outer one 2 pixels outside the text, the inner
	// one 1 pixel inside the outer.
	const QColor dark(64, 64, 64), light(255, 255, 255), shadow(GetRValue(GetSysColor(COLOR_BTNSHADOW)),
	                                                          GetGValue(GetSysColor(COLOR_BTNSHADOW)),
	                                                          GetBValue(GetSysColor(COLOR_BTNSHADOW)));
	const QColor face3d(227, 227, 227);
	const QRect outer = m_rcFocus.adjusted(-2, -2, 2, 2);
	const QRect inner = outer.adjusted(1, 1, -1, -1);
	p.save();
	p.setRenderHint(QPainter::Antialiasing, false);
	// The pressed look is the raised one with the two colours of each rectangle exchanged.
	if (m_nFocusFrame == 2)
	{
		DrawEdge3d(p, outer, dark, light);
		DrawEdge3d(p, inner, shadow, face3d);
	}
	else
	{
		DrawEdge3d(p, outer, light, dark);
		DrawEdge3d(p, inner, face3d, shadow);
	}
	p.restore();
}

// Follows the cursor by its screen position, so the frame also goes out when the mouse has left
// the view and no more move events arrive. The timer runs only while a focus text is under the
// cursor; otherwise it stops itself and the next mouse move starts it again.
void CVelmoView::OnHoverTimer()
{
	QRect r;
	const QPoint pt = mapFromGlobal(QCursor::pos());
	if (FindFocusText(pt, &r) != nullptr)
	{
		const int frame = m_bPressed ? 2 : 1;
		// Repaints only when the text or the look of the frame has changed, not at every tick.
		if (!m_bHoverLit || r != m_rcFocus || frame != m_nFocusFrame)
		{
			m_rcFocus = r;
			m_nFocusFrame = frame;
			m_bHoverLit = TRUE;
			update();
		}
		return;
	}
	m_pHover->stop();
	if (m_bHoverLit)
	{
		m_bHoverLit = FALSE;
		m_nFocusFrame = 0;
		update();
	}
}

// The parts of a sheet come first and keep the press to themselves. Otherwise the current input
// step hears of it, a focus text is shown as pressed, and the base view gets the event in any
// case.
void CVelmoView::mousePressEvent(QMouseEvent* e)
{
	// Move mode or the sheet's edit mode: a click picks a part (Shift
	// adds), a press on a selected part drags.
	if (e->button() == Qt::LeftButton && PartsTakeMouse())
	{
		COutMovePoint* pMove = CurrentMovePoint();
		const CDPoint pt = ClientToExt(e->position());
		const long nID = pMove->HitTest(pt);
		const BOOL bShift = (e->modifiers() & Qt::ShiftModifier) != 0;
		// The part's tip would stand over the part being dragged.
		if (m_pDoc->m_bMoveMode && m_bUseToolTip)
			setToolTip(QString());
		// With Shift held, a press on a selected part goes to Select as any other click does, and
		// no drag starts.
		if (nID >= 0 && pMove->IsSelected(nID) && !bShift)
		{
			m_bDragParts = TRUE;
			// Both points start at the same place, so the offset is zero until the mouse moves.
			m_ptDragStt = m_ptDragNow = pt;
		}
		else
			pMove->Select(nID, bShift);
		update();
		return;
	}
	// A right press that ends a drawing tool opens no popup.
	if (e->button() == Qt::RightButton)
		m_bPopupAllowed = GetTool() == DAVARO_TOOL_NONE;
	if (e->button() == Qt::LeftButton && GetTool() == DAVARO_TOOL_NONE)
	{
		if (m_pDoc != nullptr)
			if (CGeneralBaseDlg* pDlg = m_pDoc->m_pGeneralBaseStd->GetCurruntDlg())
				pDlg->OnLButtonDown(0, CPoint(e->position().toPoint().x(), e->position().toPoint().y()));
		QRect r;
		if (FindFocusText(e->position().toPoint(), &r, (int)GetSelectionRectSize()) != nullptr)
		{
			m_rcFocus = r;
			m_nFocusFrame = 2;
			// Remembered for the release: the focus item is set only if the left button goes up
			// over a focus text as well.
			m_bPressed = TRUE;
			update();
		}
	}
	CDavaroGLView::mousePressEvent(e);
}

void CVelmoView::mouseDoubleClickEvent(QMouseEvent* e)
{
	if (e->button() == Qt::LeftButton && m_pDoc != nullptr && m_pDoc->m_pGeneralBaseStd != nullptr)
	{
		CGeneralBaseDlg* pDlg = m_pDoc->m_pGeneralBaseStd->GetCurruntDlg();
		if (pDlg != nullptr && pDlg->GetMenuID() == 30050)
			if (auto* pOutline = dynamic_cast<CCalcSecOutline*>(pDlg))
			{
				const QPoint pt = e->position().toPoint();
				// The outline step takes the double click at once and without the growing circle.
				pOutline->SetLButtonDblClk(0, CPoint(pt.x(), pt.y()));
				return;
			}
		if (pDlg != nullptr && pDlg->GetIDD() == kClickStepID && GetTool() == DAVARO_TOOL_NONE)
		{
			// The step does not get the click here but from OnClickTimer, when the circle has
			// finished.
			StartClickFeedback(e->position().toPoint());
			return;
		}
	}
	CDavaroGLView::mouseDoubleClickEvent(e);
}

BOOL CVelmoView::IsClickFeedbackRunning() const { return m_pClickTimer != nullptr && m_pClickTimer->isActive(); }

// A second double click while the circle is growing starts it over at the new point, so only the
// last point reaches the step.
void CVelmoView::StartClickFeedback(const QPoint& pt)
{
	m_ptClick = pt;
	m_nClickRadius = kClickFirstRadius;
	m_pClickTimer->start();
	update();
}

void CVelmoView::OnClickTimer()
{
	// The test comes before the growth, so the last circle can be larger than kClickLastRadius by
	// up to one step. For instance, from 5 by steps of 5 with a limit of 20, it would grow to 25
	// before the next tick ends it.
	if (m_nClickRadius <= kClickLastRadius)
	{
		m_nClickRadius += kClickRadiusStep;
		update();
		return;
	}
	// Stopped and cleared before the step is called, so that a step that opens a dialog does not
	// get further ticks meanwhile.
	m_pClickTimer->stop();
	m_nClickRadius = 0;
	update();
	// The step current now takes the click: another step may have been
	// chosen while the circle grew.
	if (m_pDoc != nullptr && m_pDoc->m_pGeneralBaseStd != nullptr)
		if (CGeneralBaseDlg* pDlg = m_pDoc->m_pGeneralBaseStd->GetCurruntDlg())
			pDlg->OnViewDoubleClick(CPoint(m_ptClick.x(), m_ptClick.y()));
}

void CVelmoView::PaintClickFeedback(QPainter& p) const
{
	if (m_nClickRadius <= 0)
		return;
	p.save();
	p.setPen(QPen(QColor(255, 255, 0), 3));
	p.setBrush(Qt::NoBrush);
	p.drawEllipse(m_ptClick, m_nClickRadius, m_nClickRadius);
	p.restore();
}

void CVelmoView::mouseMoveEvent(QMouseEvent* e)
{
	// While dragging, only the outlines follow the mouse; the parts themselves are moved once, at
	// the release.
	if (m_bDragParts)
	{
		m_ptDragNow = ClientToExt(e->position());
		update();
		return;
	}
	if (PartsTakeMouse() && m_bUseToolTip)
	{
		// The name and number of the part under the cursor, when tool tips
		// are in use (environment entry 4).
		CString sName;
		long nID = -1;
		if (m_pDoc->m_pDrawStd->GetToolTipInfo(ClientToExt(e->position()), sName, nID))
			setToolTip(QString("%1 (%2)").arg(QString::fromUtf8((LPCTSTR)sName)).arg(nID));
		else
			setToolTip(QString());
	}
	// Kept as a member because UpdatePointer below chooses the cursor by it.
	m_bOverMovePart = IsOverMovePart(e->position().toPoint());
	CDavaroGLView::mouseMoveEvent(e);
	UpdatePointer();
	// A running timer is not started again, since that would begin its interval anew and a
	// steadily moving mouse would keep it from ever firing.
	if (!IsGLMode() && GetTool() == DAVARO_TOOL_NONE && m_pDoc != nullptr &&
	    m_pDoc->m_pGeneralBaseStd->GetCurruntDlg() != nullptr && !m_pHover->isActive())
		m_pHover->start();
}

void CVelmoView::mouseReleaseEvent(QMouseEvent* e)
{
	if (m_bDragParts && e->button() == Qt::LeftButton)
	{
		// Cleared first, so that the painting after the move does not add the offset to parts
		// already moved.
		m_bDragParts = FALSE;
		// The end point is taken from the release itself and not from the last move. Only if the
		// move reports a change is the page drawn again and the project marked.
		if (CurrentMovePoint()->MoveSelected(DragOffset(ClientToExt(e->position()))))
			AfterPartsMoved();
		update();
		return;
	}
	if (e->button() == Qt::LeftButton && m_bPressed && GetTool() == DAVARO_TOOL_NONE)
	{
		QRect r;
		if (CObText* t = FindFocusText(e->position().toPoint(), &r, (int)GetSelectionRectSize()))
		{
			m_rcFocus = r;
			m_nFocusFrame = 1;
			update();
			// The step is not tested here because FindFocusText returns a text only when there is
			// a current one.
			m_pDoc->m_pGeneralBaseStd->GetCurruntDlg()->SetFocusItem(t->m_sText);
		}
		else
			m_nFocusFrame = 0;
	}
	// Cleared for every button and outcome, so the hover timer goes back to the raised frame.
	m_bPressed = FALSE;
	CDavaroGLView::mouseReleaseEvent(e);
}

// The page number is tested before the move data are fetched, as those belong to an existing page.
// It does not ask for move mode, so the placement commands can appear in the popup in plain
// drawing mode too.
BOOL CVelmoView::IsOverMovePart(const QPoint& pt) const
{
	if (m_pDoc == nullptr || IsGLMode() || m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD() != DRAWING_MODE_STEP ||
	    m_pDoc->m_pDrawStd->GetCurPage() < 1)
		return FALSE;
	return CurrentMovePoint()->HitTest(ClientToExt(QPointF(pt))) >= 0;
}

void CVelmoView::BuildContextMenu(QMenu& menu)
{
	static const UINT kZoomMenu[] = {ID_ZOOM_PREV, ID_ZOOM_WINDOW, ID_ZOOM_DYNAMIC, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_ALL,
	                                 0, ID_ZOOM_REALTIME, ID_ZOOM_MOVE, ID_MEASURE_DIST, ID_OBJECT_INFO};
	// Over a movable part the placement commands come first.
	static const UINT kPartMenu[] = {ID_ALIGN_LEFT, ID_ALIGN_CENTER, ID_ALIGN_RIGHT, ID_ALIGN_TOP,  ID_ALIGN_VCENTER,
	                                 ID_ALIGN_BOTTOM, 0, ID_ALIGN_HORZ, ID_ALIGN_VERT, 0, ID_ATTACH_HOR,
	                                 ID_ATTACH_VER, 0};
	// A 0 in the lists stands for a separator; the one that closes the part list sets it apart
	// from the zoom commands.
	std::vector<UINT> ids;
	if (m_bOverMovePart)
		ids.assign(std::begin(kPartMenu), std::end(kPartMenu));
	ids.insert(ids.end(), std::begin(kZoomMenu), std::end(kZoomMenu));
	for (UINT id : ids)
	{
		if (id == 0)
		{
			menu.addSeparator();
			continue;
		}
		CString text;
		if (m_pFrame != nullptr && m_pFrame->GetCommandBars() != nullptr)
			text = m_pFrame->GetCommandBars()->GetCommandText(id);
		// Only the first line of the command text becomes the menu text.
		QAction* a = menu.addAction(QStr(text).section('\n', 0, 0));
		a->setData(id);
		// The placement commands are off until more than one part is chosen.
		CCmdUI ui(id);
		// The same enabling rules as for the toolbars are asked; an entry that nobody answers for
		// stays enabled.
		if (OnCmdMsg(id, &ui))
			a->setEnabled(ui.m_bEnabled);
		// A chosen entry goes through the frame, so that it takes the same route as from the menu
		// bar; without a frame the view carries it out itself.
		connect(a, &QAction::triggered, this, [this, id]() {
			if (m_pFrame != nullptr)
				m_pFrame->SendMessage(WM_COMMAND, id);
			else
				OnCmdMsg(id, nullptr);
		});
	}
}

void CVelmoView::contextMenuEvent(QContextMenuEvent* e)
{
	if (!m_bPopupAllowed || GetTool() != DAVARO_TOOL_NONE)
		return;
	// Used up by this popup, so the next one needs a new right press without a running tool.
	m_bPopupAllowed = FALSE;
	// Tested again at the place of the popup, since the value from the last mouse move may be out
	// of date.
	m_bOverMovePart = IsOverMovePart(e->pos());
	QMenu menu(this);
	BuildContextMenu(menu);
	menu.exec(e->globalPos());
}

void CVelmoView::resizeEvent(QResizeEvent* e)
{
	CDavaroGLView::resizeEvent(e);
	m_bLayoutPending = TRUE;
}

void CVelmoView::keyPressEvent(QKeyEvent* e)
{
	// Shift makes no difference for the flag keys, but with Ctrl or Alt the key is left to others.
	// A flag key is used up here only if there is a frame-model drawing to switch.
	if (m_pDoc != nullptr && (e->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
	{
		const long nFlag = FemFlagOfKey(e->key());
		CFEMDraw* pFEM = m_pDoc->m_pGeneralBaseStd->GetFEMDraw();
		if (nFlag >= 0 && pFEM != nullptr)
		{
			pFEM->SetFlag(nFlag, !pFEM->GetFlag(nFlag));
			update();
			return;
		}
	}
	if (m_pDoc != nullptr)
	{
		switch (e->key())
		{
		case Qt::Key_Escape:
			// Leaves move mode and the sheet's edit mode and lets go of the
			// chosen parts, whatever the mode; the drawing view then ends its
			// tool and drops its own pick.
			LeaveMoveMode();
			m_pDoc->m_pDrawStd->m_bEditMode = FALSE;
			SetTool(DAVARO_TOOL_NONE);
			// Without a valid page number there are no move data to ask for.
			if (m_pDoc->m_pDrawStd->GetCurPage() >= 1)
				CurrentMovePoint()->Select(-1, FALSE);
			m_bDragParts = FALSE;
			SetSelObjType(-1);
			setToolTip(QString());
			break;
		case Qt::Key_F11:
			ToggleBaseViewMode();
			return;
		case Qt::Key_F8:
			m_bOrthoMove = !m_bOrthoMove;
			if (m_pFrame != nullptr)
				m_pFrame->GetStatusBar()->SetPaneText(4, m_bOrthoMove ? "직각" : "자유");
			return;
		case Qt::Key_F5:
			if (CGeneralBaseDlg* pDlg = m_pDoc->m_pGeneralBaseStd->GetCurruntDlg())
			{
				// The whole-view box, when the step has one, is inverted and
				// the step reads its controls again.
				if (QAbstractButton* box = WholeViewCheck(pDlg))
				{
					box->setChecked(!box->isChecked());
					// The box was changed from the program, so the dialog has to take the new
					// state into its variables before the step draws with them.
					if (auto* pDialog = dynamic_cast<CDialog*>(AfxWndOfWidget(pDlg->GetWindow())))
						pDialog->UpdateData(TRUE);
				}
				pDlg->DrawInputDavaroView(TRUE);
			}
			return;
		default: break;
		}
	}
	CDavaroGLView::keyPressEvent(e);
}
