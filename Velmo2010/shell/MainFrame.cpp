#include "Velmo2010/shell/MainFrame.h"

#include "Velmo2010/shell/BuildInfo.h"
#include "Velmo2010/shell/InputTabStrip.h"
#include "Velmo2010/shell/ResImage.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/UpdateCheck.h"
#include "Velmo2010/shell/UpgradeInfoDlg.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <DelvoConfig/EnvRegist.h>
#include <DelvoConfig/PrgOptSheet.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <HexmoLink/ShareWidthHexmoStd.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/CustomizeSheet.h>
#include <Xtreme/DockingPane.h>
#include <Xtreme/ShortcutBar.h>
#include <Xtreme/StatusBar.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/ShellExecute.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include "Velmo2010/shell/ShellConst.h"

namespace
{
constexpr UINT kBarMain = 128, kBarAlign = 5011, kBarPage1 = 5012, kBarPage2 = 5013, kBarZoom = 5010,
               kBarOsnap = 5014, kBarGeneral = 5015, kBarDetail = 5016, kBarCalc = 5022, kBarRebar = 5018;
constexpr UINT kItemImages16 = 10007, kItemImages24 = 10008;
using shell_const::kStudStepIDD;
using shell_const::kStudStepCommand;
using shell_const::ID_MOVE_REDO_LIST_FIRST;
using shell_const::ID_MOVE_REDO_LIST_LAST;
using shell_const::ID_MOVE_UNDO_LIST_FIRST;
using shell_const::ID_MOVE_UNDO_LIST_LAST;
constexpr int kInputPaneWidth = 250;
constexpr int kInputPaneExtra = 25;
constexpr int kIdleUpdateMs = 250;
// The recent files the profile keeps.
constexpr UINT kRecentFiles = 10;
// A longer path is shortened in the middle in the file menu.
constexpr int kRecentPathChars = 60;

struct CommandText
{
	UINT nID;
	const char* pszText;
};

const CommandText kTexts[] = {
    {ID_FILE_NEW, "새로 만들기(&N)"},
    {ID_FILE_OPEN, "열기(&O)...\tCtrl+O"},
    {ID_FILE_CLOSE, "닫기(&C)"},
    {ID_FILE_SAVE, "저장(&S)\tCtrl+S"},
    {ID_FILE_SAVE_AS, "다른 이름으로 저장(&A)..."},
    {ID_FILE_PRINT_PREVIEW, "인쇄 미리 보기(&V)"},
    {ID_FILE_PRINT_SETUP, "인쇄 설정(&R)..."},
    {ID_FILE_PRINT, "인쇄(&P)...\tCtrl+P"},
    {ID_FILE_MRU_FILE1, "최근 파일"},
    {ID_APP_EXIT, "끝내기(&X)"},
    {ID_APP_ABOUT, "Velmo2010 정보(&A)..."},
    {ID_VIEW_TOOLBAR, "기본 도구 상자"},
    {ID_VIEW_STATUS_BAR, "상태 표시줄(&S)"},
    {ID_NEW_PROJECT, "새 파일(&N)\tCtrl+N"},
    {ID_PROGRAM_OPTIONS, "프로그램 환경설정..."},
    {ID_CALC_REPORT, "구조계산서 출력"},
    {ID_PAINT_SHEET, "도장집계표(&P)"},
    {ID_STEEL_SHEET, "강재집계표 출력(&W)"},
    {ID_WELD_SHEET, "용접집계표 출력(&W)"},
    {ID_GENERAL_QTY_BOOK, "일반수량산출서 출력(&C)"},
    {ID_NDT_BOOK, "비파괴검사서 출력(&N)"},
    {ID_MANHOUR_BOOK, "표준 제작 공수"},
    {ID_PAGE_ORDER, "페이지 순서 설정"},
    {ID_SHOW_UPDATE_LIST, "업데이트 리스트 보기(&U)"},
    {ID_RUN_ZELPA, "실시간 자동 업그레이드(&R)..."},
    {ID_QNA_BOARD, "Velmo Q&&A 게시판(&Q)"},
    {ID_HOME_PAGE, "모르벡아이티 홈페이지(&O)"},
    {ID_MANUAL_INPUT, "일반입력 및 상세입력 부문"},
    {ID_MANUAL_CALC, "계산입력 부문"},
    {ID_MANUAL_DECK, "배근도입력 부문"},
    {ID_MANUAL_OUTPUT, "출력 부문"},
    {ID_MANUAL_SURMO, "SURMO 사용설명서"},
    {ID_MANUAL_KESTRUN, "KESTRUN 사용설명서"},
    {ID_MANUAL_HEADER1, "사용설명서"},
    {ID_MANUAL_HEADER2, "Velmo 사용설명서"},
    {ID_HELP_MANUAL, "Velmo2010 매뉴얼(&H)\tF1"},
    {ID_TOGGLE_START_PANE, "제어 상자(&C)"},
    {ID_TOGGLE_INPUT_PANE, "입력 상자(&I)"},
    {ID_VIEW_268, "도구 모음 사용자 지정"},
    {ID_CUSTOMIZE, "사용자 지정(&C)..."},
    {ID_EXPORT_LIN, "*.lin(선형파일)(&L)"},
    {ID_EXPORT_32829, "*.brx(Pelkor2003)(&E)"},
    {ID_EXPORT_32884, "*.zrv(Pelkor2007)(&P)"},
    {ID_EXPORT_32875, "*.btx(상부용정보파일)(&A)"},
    {ID_IMPORT_32874, "교량정보파일 가져오기(*.btx)(&A)"},
    {ID_ALIGN_HANDOFF, "선형 편집(SURMO)"},
    {ID_VIEW_32894, "Hexmo로 보내기..."},
    {ID_ZOOM_ALL, "Zoom &All"},
    {ID_ZOOM_WINDOW, "Zoom &Window"},
    {ID_ZOOM_IN, "Zoom &In"},
    {ID_ZOOM_OUT, "Zoom &Out"},
    {ID_ZOOM_MOVE, "Zoom &Move"},
    {ID_ZOOM_PREV, "Zoom &Previous"},
    {ID_ZOOM_REALTIME, "Zoom &Realtime"},
    {ID_ZOOM_DYNAMIC, "Zoom &Dynaymic"},
    {ID_MEASURE_DIST, "거리 측정(&D)"},
    {ID_OBJECT_INFO, "오브젝트 정보(&N)"},
    {ID_OSNAP_END, "EndPoint"},
    {ID_OSNAP_MID, "MidPoint"},
    {ID_OSNAP_CEN, "CenPoint"},
    {ID_OSNAP_PER, "PerPoint"},
    {ID_OSNAP_NEAR, "Near"},
    {ID_OSNAP_CROSS, "CrossPoint"},
    {ID_OSNAP_NODE, "Node"},
    {ID_DRAW_SETUP_LAYER, "레이어 설정"},
    {ID_DRAW_SETUP_DIM, "치수 설정"},
    {ID_DRAW_SETUP_FONT, "글꼴 설정"},
    {ID_DRAW_SETUP_LINE, "선두께 설정"},
    {ID_DXF_OUT, "DXF 저장"},
    {ID_SHOP_DXF, "제작도 DXF 저장"},
    {ID_DRAW_OPTIONS, "도면 설정"},
    {ID_PAGE_DRAW, "그리기"},
    {ID_PAGE_PREV, "페이지 이전"},
    {ID_PAGE_NEXT, "페이지 다음"},
    {ID_PAGE_FIRST, "페이지 이전 처음"},
    {ID_PAGE_LAST, "페이지 다음 마지막"},
    {ID_PAGE_GROUP_PREV, "페이지 영역 이전"},
    {ID_PAGE_GROUP_NEXT, "페이지 영역 다음"},
    {ID_PAGE_RESET_POS, "위치정보 재배치"},
    {ID_SHEET_EDIT, "도면 편집"},
    {ID_PAGE_ALIGN_DLG, "페이지정렬"},
    {ID_MOVE_MODE, "객체이동"},
    {ID_MOVE_UNDO, "이동 취소(&Z)"},
    {ID_MOVE_REDO, "이동 복구(&Y)"},
    {ID_ALIGN_LEFT, "왼쪽정렬"},
    {ID_ALIGN_CENTER, "가운데정렬"},
    {ID_ALIGN_RIGHT, "오른쪽정렬"},
    {ID_ALIGN_TOP, "상단정렬"},
    {ID_ALIGN_VCENTER, "중간정렬"},
    {ID_ALIGN_BOTTOM, "하단정렬"},
    {ID_ALIGN_HORZ, "수평정렬"},
    {ID_ALIGN_VERT, "수직정렬"},
    {ID_ATTACH_HOR, "수평 맞추기"},
    {ID_ATTACH_VER, "수직 맞추기"},
};

struct ManualFile
{
	UINT nID;
	const char* pszFile;
};
const ManualFile kManuals[] = {{ID_MANUAL_INPUT, "/01_Velmo_입력부문.pdf"},     {ID_MANUAL_CALC, "/02_Velmo_구조계산.pdf"},
                               {ID_MANUAL_DECK, "/06_Velmo_바닥판부문.pdf"},    {ID_MANUAL_OUTPUT, "/03_Velmo_출력부문.pdf"},
                               {ID_MANUAL_SURMO, "/01_Surmo_사용설명서.pdf"},   {ID_MANUAL_KESTRUN, "/04_Kestrun_사용설명서.pdf"},
                               {ID_MANUAL_BOLT, "/포스코-고력볼트(kpf동아).pdf"}};

typedef XTPMenuItem M;

std::vector<XTPMenuItem> Commands(std::initializer_list<UINT> ids)
{
	std::vector<XTPMenuItem> v;
	for (UINT id : ids)
		v.push_back(id == 0 ? M::Separator() : M::Command(id));
	return v;
}

std::vector<XTPMenuItem> Range(UINT first, UINT last)
{
	std::vector<XTPMenuItem> v;
	for (UINT id = first; id <= last; ++id)
		v.push_back(M::Command(id));
	return v;
}

// The recent files' entries of the file menu: one per file the profile
// keeps (the frame gives them their texts), "최근 파일" while there is none.
std::vector<XTPMenuItem> RecentFileItems() { return Range(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + kRecentFiles - 1); }

// The file menu of both menu bars; they differ in the command of its first
// entry (a new document, a new project).  Both list the ".brx" export: the
// menu is its only way in, and it works only once a project has started.
std::vector<XTPMenuItem> FileMenu(UINT nNewCommand)
{
	std::vector<XTPMenuItem> file = Commands({nNewCommand, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS});
	file.push_back(M::Popup("내보내기", Commands({ID_EXPORT_LIN, ID_EXPORT_32829, ID_EXPORT_32884, ID_EXPORT_32875})));
	file.push_back(M::Popup("가져오기", Commands({ID_IMPORT_32874})));
	for (const M& m : Commands({0, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_FILE_PRINT, 0}))
		file.push_back(m);
	for (const M& m : RecentFileItems())
		file.push_back(m);
	for (const M& m : Commands({0, ID_APP_EXIT}))
		file.push_back(m);
	return file;
}

std::vector<XTPMenuItem> Menu128()
{
	std::vector<XTPMenuItem> file = FileMenu(ID_FILE_NEW);
	std::vector<XTPMenuItem> view;
	view.push_back(M::Popup("도구 모음(&T)", Commands({ID_VIEW_TOOLBAR})));
	for (const M& m : Commands({ID_VIEW_STATUS_BAR, ID_TOGGLE_START_PANE, ID_TOGGLE_INPUT_PANE, ID_VIEW_268}))
		view.push_back(m);
	return {M::Popup("파일(&F)", file), M::Popup("보기(&V)", view),
	        M::Popup("도움말(&H)", Commands({ID_HELP_MANUAL, 0, ID_HOME_PAGE, ID_QNA_BOARD, 0, ID_SHOW_UPDATE_LIST,
	                                          ID_RUN_ZELPA, 0, ID_APP_ABOUT}))};
}

std::vector<XTPMenuItem> Menu203()
{
	std::vector<XTPMenuItem> file = FileMenu(ID_NEW_PROJECT);
	std::vector<XTPMenuItem> out = Commands({ID_STEEL_SHEET, ID_PAINT_SHEET, ID_WELD_SHEET, 0, ID_GENERAL_QTY_BOOK, ID_NDT_BOOK,
	                                         ID_MANHOUR_BOOK, 0, ID_CALC_REPORT, 0, ID_SHOP_DXF, ID_DRAW_OPTIONS, 0,
	                                         ID_PAGE_GROUP_PREV, ID_PAGE_FIRST, ID_PAGE_PREV, ID_PAGE_DRAW, ID_PAGE_NEXT,
	                                         ID_PAGE_LAST, ID_PAGE_GROUP_NEXT});
	std::vector<XTPMenuItem> tools;
	tools.push_back(M::Popup("확대/축소 도구상자(&Z)", Commands({ID_ZOOM_PREV, ID_ZOOM_WINDOW, ID_ZOOM_DYNAMIC, ID_ZOOM_IN,
	                                                           ID_ZOOM_OUT, ID_ZOOM_ALL, 0, ID_ZOOM_REALTIME, ID_ZOOM_MOVE,
	                                                           ID_MEASURE_DIST, ID_OBJECT_INFO})));
	tools.push_back(M::Popup("그리기 설정 도구상자", Range(ID_DRAW_SETUP_LAYER, ID_DRAW_SETUP_LINE)));
	tools.push_back(M::Popup("오스넵 설정 도구상자", Commands({ID_OSNAP_END, ID_OSNAP_PER, ID_OSNAP_NEAR, ID_OSNAP_NODE,
	                                                          ID_OSNAP_MID, ID_OSNAP_CROSS, ID_OSNAP_CEN})));
	tools.push_back(M::Popup("정렬 도구상자", Commands({ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, 0,
	                                                    ID_ALIGN_HORZ, ID_ALIGN_VERT, 0, ID_ATTACH_HOR, ID_ATTACH_VER, 0,
	                                                    ID_PAGE_ALIGN_DLG, ID_MOVE_MODE})));
	tools.push_back(M::Popup("도면 배치", Commands({ID_MOVE_UNDO, ID_MOVE_REDO})));
	for (const M& m : Commands({0, ID_PROGRAM_OPTIONS, ID_ALIGN_HANDOFF, ID_VIEW_32894}))
		tools.push_back(m);
	std::vector<XTPMenuItem> view;
	view.push_back(M::Popup("도구 모음(&T)", Commands({ID_VIEW_TOOLBAR})));
	for (const M& m : Commands({ID_VIEW_STATUS_BAR, ID_TOGGLE_START_PANE, ID_TOGGLE_INPUT_PANE}))
		view.push_back(m);
	std::vector<XTPMenuItem> help = Commands({ID_MANUAL_HEADER2, ID_MANUAL_INPUT, ID_MANUAL_CALC, ID_MANUAL_DECK, ID_MANUAL_OUTPUT});
	std::vector<XTPMenuItem> keys;
	const char* const keyTexts[] = {"F5 : 미리보기 다시 그리기", "F8 : 직각/자유 이동", "F11 : 보기 모드 전환",
	                                "Ctrl+G : 전체보기", "Esc : 이동 모드 해제", "C : FEM 표시 전환 (C)",
	                                "E : FEM 표시 전환 (E)", "J : FEM 표시 전환 (J)", "R : FEM 표시 전환 (R)",
	                                "Del : 선택 해제"};
	for (const char* t : keyTexts)
		keys.push_back(M::Command(ID_SHORTCUT_LIST, t));
	help.push_back(M::Popup("단축키 리스트", keys));
	for (const M& m : Commands({0, ID_HOME_PAGE, ID_QNA_BOARD, 0, ID_MANUAL_HEADER1, ID_MANUAL_SURMO, ID_MANUAL_KESTRUN, 0,
	                            ID_SHOW_UPDATE_LIST, ID_RUN_ZELPA, 0, ID_APP_ABOUT}))
		help.push_back(m);
	return {M::Popup("파일(&F)", file), M::Popup("출력(&P)", out), M::Popup("도구(&T)", tools),
	        M::Popup("보기(&V)", view), M::Popup("도움말(&H)", help)};
}

std::vector<UINT> Ids(std::initializer_list<UINT> ids) { return std::vector<UINT>(ids); }

std::vector<UINT> IdRange(UINT first, UINT last)
{
	std::vector<UINT> v;
	for (UINT id = first; id <= last; ++id)
		v.push_back(id);
	return v;
}
}

CMainFrame::CMainFrame(CVelmoApp* pApp, QWidget* parent) : QMainWindow(parent), m_pApp(pApp)
{
	setObjectName("VelmoClass");
	setAcceptDrops(true);
	setWindowTitle(g_szVelmoProgramName);
	setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
	// The frame is its own window, so that messages posted to it (the
	// update check's) find it while it exists.
	SubclassWindow(this);
	BuildCommandTable();
}

CMainFrame::~CMainFrame()
{
	if (AfxGetMainWnd() == this)
		AfxSetMainWnd(nullptr);
	if (m_pApp != nullptr && m_pApp->GetMainFrame() == this)
		m_pApp->SetMainFrame(nullptr);
}

BOOL CMainFrame::LoadFrame()
{
	// Stored placement.
	if (m_pApp != nullptr)
	{
		int l = m_pApp->GetProfileInt("Pos", "Left", 100), t = m_pApp->GetProfileInt("Pos", "Top", 60);
		int r = m_pApp->GetProfileInt("Pos", "Right", l + 1280), b = m_pApp->GetProfileInt("Pos", "Bottom", t + 860);
		setGeometry(l, t, std::max(r - l, 400), std::max(b - t, 300));
	}

	// Status bar: six panes.
	m_pStatusBar = new CXTPStatusBar(this);
	static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_59142, ID_INDICATOR_59143, ID_INDICATOR_59136,
	                                  ID_INDICATOR_59144, ID_INDICATOR_61446};
	if (!m_pStatusBar->SetIndicators(indicators, 6))
		return FALSE;
	m_pStatusBar->SetPaneInfo(0, ID_SEPARATOR, CXTPStatusBar::SBPS_STRETCH | CXTPStatusBar::SBPS_NOBORDERS, 500);
	m_pStatusBar->SetPaneInfo(1, ID_INDICATOR_59142, 0, 100);
	m_pStatusBar->SetPaneInfo(2, ID_INDICATOR_59143, 0, 120);
	m_pStatusBar->SetPaneInfo(3, ID_INDICATOR_59136, 0, 174);
	m_pStatusBar->SetPaneInfo(4, ID_INDICATOR_59143, 0, 30);
	const CString sBuild = "Build Date : " + VelmoBuildText(m_pApp);
	// The width of 29 blanks, or more when the build's own date and revision
	// need it (digits are wider than blanks).
	const QFontMetrics barMetrics = m_pStatusBar->fontMetrics();
	m_pStatusBar->SetPaneInfo(5, ID_INDICATOR_61446, 0,
	                          std::max(barMetrics.horizontalAdvance(QString(29, ' ')) + 60,
	                                   barMetrics.horizontalAdvance(QStr(sBuild)) + 24));
	m_pStatusBar->SetPaneText(5, sBuild);
	// The panes' widths (about 1,200 pixels) never hold the frame wider than
	// its stored or dragged size: on a narrow frame the panes on the right
	// are cut off, as the toolkit's status bar does.
	m_pStatusBar->setSizePolicy(QSizePolicy::Ignored, m_pStatusBar->sizePolicy().verticalPolicy());
	setStatusBar(m_pStatusBar);

	// Command bars.
	m_pCommandBars = new CXTPCommandBars(this, this);
	for (const CommandText& t : kTexts)
		m_pCommandBars->SetCommandText(t.nID, t.pszText);
	// The page-order button's prompt goes to the status bar; its tip is its name.
	m_pCommandBars->GetAction(ID_PAGE_ORDER)->setStatusTip("페이지 순서를 설정합니다.");
	// The exports for the abutment and pier product say in the status bar
	// which of its versions reads the file.
	m_pCommandBars->GetAction(ID_EXPORT_32829)->setStatusTip("Pelkor 2003 Import 용 Brx 파일을 생성합니다");
	m_pCommandBars->GetAction(ID_EXPORT_32884)->setStatusTip("Pelkor 2007 Import 용 Brx 파일을 생성합니다");
	m_pCommandBars->GetAction(ID_NEW_PROJECT)->setShortcut(QKeySequence("Ctrl+N"));
	m_pCommandBars->GetAction(ID_FILE_OPEN)->setShortcut(QKeySequence("Ctrl+O"));
	m_pCommandBars->GetAction(ID_FILE_SAVE)->setShortcut(QKeySequence("Ctrl+S"));
	m_pCommandBars->GetAction(ID_FILE_PRINT)->setShortcut(QKeySequence("Ctrl+P"));
	// The page-number field and the category list of toolbar 5012.
	m_pCommandBars->SetControlFactory([](UINT nBar, UINT nID, QToolBar* pBar) -> QWidget* {
		if (nBar != kBarPage1)
			return nullptr;
		if (nID == ID_PAGE_NUMBER)
		{
			auto* e = new QLineEdit(pBar);
			e->setFixedWidth(72);
			e->setPlaceholderText("페이지");
			e->setToolTip("페이지");
			return e;
		}
		if (nID == ID_PAGE_CATEGORY)
		{
			auto* c = new QComboBox(pBar);
			c->setFixedWidth(170);
			c->setToolTip("카테고리 선택");
			return c;
		}
		return nullptr;
	});
	SetProjectMenu(FALSE);

	std::vector<UINT> general = IdRange(30000, 30009);
	general.push_back(0);
	for (UINT id : IdRange(30010, 30014))
		general.push_back(id);
	for (UINT id : {0u, 30015u, 30016u, 0u, 30017u})
		general.push_back(id);
	struct Bar
	{
		const char* pszTitle;
		UINT nID;
		std::vector<UINT> buttons;
		BOOL bNewRow;
	};
	const Bar bars[] = {
	    {"기본 도구 상자", kBarMain, Ids({ID_NEW_PROJECT, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0, ID_MOVE_UNDO, ID_MOVE_REDO}), TRUE},
	    {"정렬 도구 상자", kBarAlign, Ids({ID_MOVE_MODE, 0, 7001, 7002, 7003, 7004, 7005, 7006, 0, 7007, 7008, 0, 7009, 7010, 0, ID_PAGE_ALIGN_DLG}), FALSE},
	    {"도면출력 도구 상자1", kBarPage1, Ids({ID_PAGE_NUMBER, 0, ID_PAGE_CATEGORY, ID_PAGE_ORDER, 0, 6007, 6008, 6003, 6005, 6004, 6009, 6006, 0, 6015, 0, ID_SHEET_EDIT, 6017, 0, 6013, 32832, 32854, 32833, 32855, 0, 32883, 32882, 32776}), TRUE},
	    {"도면출력 도구 상자2", kBarPage2, IdRange(8019, 8022), FALSE},
	    {"확대/축소 도구 상자", kBarZoom, Ids({5209, 5210, 5214, 5216, 5211, 5212, 0, 5215, 5213, 0, 5217, 5218}), FALSE},
	    {"OSNAP 설정 도구 상자", kBarOsnap, Ids({8001, 8007, 8008, 32876, 8002, 8003, 0, 8004}), FALSE},
	    {"일반입력 도구 상자", kBarGeneral, general, TRUE},
	    {"상세입력 도구 상자", kBarDetail, IdRange(30019, 30027), FALSE},
	    {"계산입력 도구 상자", kBarCalc, IdRange(30029, 30054), FALSE},
	    {"배근입력 도구 상자", kBarRebar, IdRange(30055, 30069), FALSE},
	};
	for (const Bar& bar : bars)
	{
		m_pCommandBars->AddToolBar(bar.pszTitle, bar.nID, bar.buttons, bar.bNewRow);
		// The bar's bitmap holds one image per button, separators left out.
		int nImage = 0;
		for (UINT id : bar.buttons)
			if (id != 0)
			{
				QIcon icon = VelmoResStripIcon(bar.nID, nImage++);
				if (!icon.isNull())
					m_pCommandBars->SetCommandIcon(id, icon);
			}
	}
	if (m_pCommandBars->GetToolBarCount() != 10)
		return FALSE;
	// Enter in the page number and a chosen category move the view there.
	if (auto* edit = qobject_cast<QLineEdit*>(m_pCommandBars->GetControl(kBarPage1, 0)))
		connect(edit, &QLineEdit::returnPressed, this, [this]() {
			if (m_pView != nullptr)
				m_pView->OnPageControl(ID_PAGE_NUMBER);
		});
	if (auto* combo = qobject_cast<QComboBox*>(m_pCommandBars->GetControl(kBarPage1, 1)))
		connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
			if (m_pView != nullptr)
				m_pView->OnPageControl(ID_PAGE_CATEGORY);
		});
	LoadCommandBars();
	// The undo and redo buttons carry the move history as their drop-down
	// lists, filled when they open.
	if (QToolBar* tbMain = m_pCommandBars->GetToolBar(kBarMain))
		for (UINT nID : {(UINT)ID_MOVE_UNDO, (UINT)ID_MOVE_REDO})
			if (auto* b = qobject_cast<QToolButton*>(tbMain->widgetForAction(m_pCommandBars->GetAction(nID))))
			{
				const UINT nFirst = nID == ID_MOVE_UNDO ? ID_MOVE_UNDO_LIST_FIRST : ID_MOVE_REDO_LIST_FIRST;
				auto* menu = new QMenu(b);
				connect(menu, &QMenu::aboutToShow, this, [this, menu, nFirst]() { FillMoveHistoryMenu(menu, nFirst); });
				b->setMenu(menu);
				b->setPopupMode(QToolButton::MenuButtonPopup);
				(nID == ID_MOVE_UNDO ? m_pUndoMenu : m_pRedoMenu) = menu;
			}

	// Docking panes: the input pane (bottom, closed) and the control pane (left).
	m_pPanes = new CXTPDockingPaneManager(this);
	m_pPanes->CreatePane(IDR_PANE_CONTROL, 227, 250, CXTPDockingPaneManager::xtpPaneDockLeft);
	m_pPanes->CreatePane(IDR_PANE_INPUT, 250, 250, CXTPDockingPaneManager::xtpPaneDockBottom);
	m_pPanes->ClosePane(IDR_PANE_INPUT);
	connect(m_pPanes, &CXTPDockingPaneManager::paneShowing, this, [this](UINT nID) {
		if (nID == IDR_PANE_CONTROL && m_pShortcutBar == nullptr)
			CreateShortcutBar();
	});
	CreateShortcutBar();

	// The workspace holds the project's child frame and stays the central
	// widget for the frame's whole life: a central widget set again after
	// the panes were sized is left out of the window's layout, and the panes
	// then spread over the view's place.  Without a project it shows the
	// empty view area.
	m_pWorkspace = new QWidget(this);
	m_pWorkspace->setObjectName("Workspace");
	m_pWorkspace->setAutoFillBackground(true);
	auto* workspaceLayout = new QVBoxLayout(m_pWorkspace);
	workspaceLayout->setContentsMargins(0, 0, 0, 0);
	workspaceLayout->setSpacing(0);
	setCentralWidget(m_pWorkspace);

	// Ctrl+G reaches the current step wherever the focus is in the frame;
	// the key is not taken from anyone else.
	auto* wholeView = new QShortcut(QKeySequence("Ctrl+G"), this);
	wholeView->setContext(Qt::WindowShortcut);
	connect(wholeView, &QShortcut::activated, this, [this]() { ToggleWholeView(); });

	m_pIdle = new QTimer(this);
	m_pIdle->setInterval(kIdleUpdateMs);
	connect(m_pIdle, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
	m_pIdle->start();
	// The stored command texts are in: the recent files take their entries.
	RefreshRecentFileMenu();
	return TRUE;
}

void CMainFrame::CreateShortcutBar()
{
	if (m_pShortcutBar != nullptr)
		return;
	m_pShortcutBar = new CXTPShortcutBar(this);
	m_pStartPane = new CStartTaskPane(this, m_pShortcutBar);
	m_pInputTree = new CInputTreePane(this, m_pShortcutBar);
	m_pPageTree = new CPageTreePane(this, m_pShortcutBar);
	// Item images: bitmap 10007 at 16 x 16 and 10008 at 24 x 24.
	auto itemIcon = [](int i) {
		QIcon icon = VelmoResStripIcon(kItemImages16, i, 16);
		const QIcon large = VelmoResStripIcon(kItemImages24, i, 24);
		if (!large.isNull())
			icon.addPixmap(large.pixmap(24, 24));
		return icon;
	};
	m_pShortcutBar->AddItem(ID_SHORTCUT_START, "시작", m_pStartPane, itemIcon(0));
	m_pShortcutBar->AddItem(ID_SHORTCUT_INPUT, "입력", m_pInputTree, itemIcon(1));
	m_pShortcutBar->AddItem(ID_SHORTCUT_PAGES, "도면", m_pPageTree, itemIcon(2));
	m_pShortcutBar->SetSelectHandler([this](UINT nItem) {
		if (!m_bQuietSelect)
			OnShortcutBarSelect(nItem);
	});
	SelectShortcutItemQuietly(ID_SHORTCUT_START);
	// Read only: nothing in the program writes this section.
	m_pShortcutBar->LoadState("ShortcutBar");
	m_pPanes->Attach(IDR_PANE_CONTROL, m_pShortcutBar);
	m_pPanes->SetTitle(IDR_PANE_CONTROL, "시작");
}

void CMainFrame::JumpToPagePane()
{
	if (m_pShortcutBar == nullptr)
		return;
	// The pane's own drawing run is skipped: the caller draws the page.
	m_bPageJump = 1;
	m_pShortcutBar->SelectItem(ID_SHORTCUT_PAGES);
	m_bPageJump = 0;
}

void CMainFrame::SelectShortcutItemQuietly(UINT nItem)
{
	if (m_pShortcutBar == nullptr)
		return;
	m_bQuietSelect = TRUE;
	m_pShortcutBar->SelectItem(nItem);
	m_bQuietSelect = FALSE;
}

void CMainFrame::SetProjectMenu(BOOL bProject)
{
	m_pCommandBars->SetMenu(bProject ? Menu203() : Menu128());
	RefreshRecentFileMenu();
}

void CMainFrame::RefreshRecentFileMenu()
{
	if (m_pCommandBars == nullptr)
		return;
	const int nFiles = m_pApp != nullptr ? std::min<int>(m_pApp->GetRecentFileListSize(), (int)kRecentFiles) : 0;
	for (UINT i = 0; i < kRecentFiles; ++i)
	{
		QAction* a = m_pCommandBars->GetAction(ID_FILE_MRU_FILE1 + i);
		if (a == nullptr)
			continue;
		if ((int)i < nFiles)
		{
			// As the class library numbers them: "&1 path", a path's own "&" doubled.
			QString path = QStr(m_pApp->GetRecentFile((int)i));
			QString shown = path.size() > kRecentPathChars
			                    ? path.left(kRecentPathChars / 4) + "..." + path.right(kRecentPathChars * 3 / 4 - 3)
			                    : path;
			shown.replace("&", "&&");
			a->setText(QString("&%1 %2").arg(i + 1 == 10 ? QString("1&0") : QString::number(i + 1), shown));
			a->setToolTip(path);
			a->setVisible(true);
		}
		else if (i == 0 && nFiles == 0)
		{
			a->setText("최근 파일");
			a->setToolTip(QString());
			a->setVisible(true);
		}
		else
			a->setVisible(false);
	}
}

void CMainFrame::RefreshTitle()
{
	const QString title = m_pDoc != nullptr
	                          ? QString("%1 - [%2]").arg(g_szVelmoProgramName, QStr(m_pDoc->GetTitle()))
	                          : QString(g_szVelmoProgramName);
	if (windowTitle() != title)
		setWindowTitle(title);
}

void CMainFrame::OnDocumentOpened(CVelmoDoc* pDoc)
{
	m_pDoc = pDoc;
	SetProjectMenu(TRUE);
	m_pChild = new CChildFrame(m_pWorkspace);
	// The strip's close button closes the project's window.
	connect(m_pChild->GetTabStrip(), &CInputTabStrip::closeClicked, this, [this]() { OnCmdMsg(ID_FILE_CLOSE, nullptr); });
	m_pView = new CVelmoView(m_pChild);
	m_pView->SetMainFrame(this);
	m_pView->AttachDocument(pDoc);
	m_pChild->layout()->addWidget(m_pView);
	m_pWorkspace->layout()->addWidget(m_pChild);
	m_pChild->show();
	RefreshTitle();
	// A finished initial update has built the page tree already (titles of
	// every page, which takes long on a large bridge); one that stopped
	// early has not.
	const long nBuilt = m_pPageTree != nullptr ? m_pPageTree->GetBuildCount() : 0;
	m_pView->OnInitialUpdate();
	if (m_pPageTree == nullptr || m_pPageTree->GetBuildCount() == nBuilt)
		RefreshPageTree();
	UpdateCommandUI();
}

void CMainFrame::OnDocumentClosing(CVelmoDoc* pDoc)
{
	if (pDoc != m_pDoc)
		return;
	if (CGeneralBaseDlg* pDlg = pDoc->m_pGeneralBaseStd->GetCurruntDlg())
		(void)pDlg;
	m_pPanes->Attach(IDR_PANE_INPUT, nullptr);
	m_pPanes->ClosePane(IDR_PANE_INPUT);
	SelectShortcutItemQuietly(ID_SHORTCUT_START);
	if (m_pPanes != nullptr)
		m_pPanes->SetTitle(IDR_PANE_CONTROL, "시작");
	// The child frame and the view are deleted by the window system after
	// this event; the document goes now.
	if (m_pView != nullptr)
		m_pView->DetachDocument();
	m_pView = nullptr;
	m_pDoc = nullptr;
	if (m_pChild != nullptr)
	{
		m_pChild->hide();
		m_pWorkspace->layout()->removeWidget(m_pChild);
		m_pChild->deleteLater();
	}
	m_pChild = nullptr;
	SetProjectMenu(FALSE);
	RefreshTitle();
}

void CMainFrame::OnProjectReady()
{
	if (m_pShortcutBar == nullptr)
		CreateShortcutBar();
	m_pStartPane->RefreshRecentFiles();
	if (m_pDoc != nullptr && !m_pInputTree->IsBuilt())
		m_pInputTree->Build(m_pDoc->m_pGeneralBaseStd->GetInputMenu());
}

void CMainFrame::RefreshPaneForProject()
{
	if (m_pDoc != nullptr && m_pInputTree != nullptr && m_pInputTree->IsBuilt())
		m_pInputTree->RefreshEnableState(m_pDoc);
}

void CMainFrame::RefreshPageTree()
{
	if (m_pPageTree != nullptr)
		m_pPageTree->Refresh(m_pDoc);
}

void CMainFrame::SetPaneSize(UINT nPaneID, int nWidth, int nHeight, BOOL bFixHeight)
{
	m_pPanes->SetPaneSize(nPaneID, nWidth, nHeight, bFixHeight);
}

BOOL CMainFrame::ToggleWholeView()
{
	if (m_pDoc == nullptr)
		return FALSE;
	CGeneralBaseDlg* pDlg = m_pDoc->m_pGeneralBaseStd->GetCurruntDlg();
	QAbstractButton* box = CVelmoView::WholeViewCheck(pDlg);
	if (box == nullptr)
		return FALSE;
	box->setChecked(!box->isChecked());
	if (CWnd* pWnd = AfxWndOfWidget(pDlg->GetWindow()))
		pWnd->SendMessage(WM_COMMAND, IDC_WHOLE_VIEW_CHECK, (LPARAM)pDlg->GetWindow());
	return TRUE;
}

void CMainFrame::UpdateCommandUI()
{
	// A new size of the view while a step is shown fits its preview again.
	if (m_pView != nullptr && m_pView->TakeLayoutPending() && m_pDoc != nullptr &&
	    m_pDoc->m_pGeneralBaseStd->GetCurruntDlg() != nullptr)
		m_pView->OnCmdMsg(ID_ZOOM_ALL, nullptr);
	if (m_pCommandBars != nullptr)
		m_pCommandBars->UpdateCommandUI();
	if (m_pChild != nullptr && m_pDoc != nullptr)
		m_pChild->GetTabStrip()->SyncTabs(m_pDoc->m_pGeneralBaseStd->GetCurruntDlg());
}

// ---- commands -------------------------------------------------------------------

BOOL CMainFrame::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
	const BOOL bHandled = RouteCommand(nID, pCmdUI);
	if (pCmdUI == nullptr)
	{
		// Save As names the project anew; open and save add to the recent files.
		RefreshTitle();
		RefreshRecentFileMenu();
	}
	return bHandled;
}

BOOL CMainFrame::RouteCommand(UINT nID, CCmdUI* pCmdUI)
{
	// The view's table, the document's own commands and its module tables,
	// the frame's table, the application.
	if (m_pView != nullptr && m_pView->OnCmdMsg(nID, pCmdUI))
		return TRUE;
	if (m_pDoc != nullptr && m_pDoc->OnCmdMsg(nID, pCmdUI))
		return TRUE;
	if (m_cmds.OnCmdMsg(nID, pCmdUI))
		return TRUE;
	if (m_pApp != nullptr && m_pApp->OnCmdMsg(nID, pCmdUI))
		return TRUE;
	if (pCmdUI != nullptr)
	{
		// Entries nobody handles are shown disabled.
		pCmdUI->Enable(FALSE);
		return FALSE;
	}
	return FALSE;
}

void CMainFrame::BuildCommandTable()
{
	// Single commands before the ranges that hold them; commands without an
	// update handler are always enabled.
	typedef CMainFrame F;
	static const CCmdRow<CMainFrame> rows[] = {
	    {ID_INPUT_FIRST, ID_INPUT_LAST, &F::OnInputStepCommand, &F::OnUpdateInputCommand},
	    {ID_MANUAL_INPUT, &F::OnOpenManual},
	    {ID_MANUAL_CALC, &F::OnOpenManual},
	    {ID_MANUAL_DECK, &F::OnOpenManual},
	    {ID_MANUAL_OUTPUT, &F::OnOpenManual},
	    {ID_MANUAL_SURMO, &F::OnOpenManual},
	    {ID_MANUAL_KESTRUN, &F::OnOpenManual},
	    {ID_MANUAL_BOLT, &F::OnOpenManual},
	    {ID_NEW_PROJECT, &F::OnNewProject},
	    {ID_PROGRAM_OPTIONS, &F::OnProgramOptions},
	    // Running an output is a row of its module's table (the report and
	    // quantity managers), which also tells when it may be chosen; the
	    // frame's rule, the same, stands for a module that has no row.
	    {ID_CALC_REPORT, nullptr, &F::OnUpdateOutputCommand},
	    {ID_PAINT_SHEET, nullptr, &F::OnUpdateOutputCommand},
	    {ID_STEEL_SHEET, nullptr, &F::OnUpdateOutputCommand},
	    {ID_WELD_SHEET, nullptr, &F::OnUpdateOutputCommand},
	    {ID_GENERAL_QTY_BOOK, nullptr, &F::OnUpdateOutputCommand},
	    {ID_NDT_BOOK, nullptr, &F::OnUpdateOutputCommand},
	    {ID_MANHOUR_BOOK, nullptr, &F::OnUpdateOutputCommand},
	    {ID_PAGE_ORDER, &F::OnPageOrder},
	    {ID_CUSTOMIZE, &F::OnCustomize},
	    {ID_SHOW_UPDATE_LIST, &F::OnShowUpdateList},
	    {ID_RUN_ZELPA, &F::OnRunZelpa},
	    {ID_QNA_BOARD, &F::OnOpenWebPage},
	    {ID_HOME_PAGE, &F::OnOpenWebPage},
	    {ID_TOGGLE_START_PANE, &F::OnToggleStartPane, &F::OnUpdateToggleStartPane},
	    {ID_TOGGLE_INPUT_PANE, nullptr, &F::OnUpdateToggleInputPane},
	    {ID_VIEW_TOOLBAR, &F::OnViewToolbar, &F::OnUpdateViewToolbar},
	    {ID_VIEW_STATUS_BAR, &F::OnViewStatusBar, &F::OnUpdateViewStatusBar},
	    {ID_FILE_CLOSE, &F::OnFileClose, &F::OnUpdateFileClose},
	};
	m_cmds.Add(this, rows);
}

void CMainFrame::OnUpdateInputCommand(CCmdUI* pCmdUI)
{
	if (m_pDoc == nullptr)
		return;
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	const UINT nID = pCmdUI->m_nID;
	pCmdUI->SetCheck(nID == pStd->GetCurMenuID());
	if (nID == ID_INPUT_FIRST)
		pCmdUI->Enable(TRUE);
	else
		pCmdUI->Enable(m_pView != nullptr && pStd->IsEnableDialog(nID));
}

void CMainFrame::OnInputStepCommand(UINT nID)
{
	// A step that may not be chosen yet (a toolbar button pressed before
	// the bars were updated) is not shown.
	CCmdUI ui(nID);
	OnUpdateInputCommand(&ui);
	if (ui.m_bEnabled)
		OnInputCommand(nID);
}

void CMainFrame::OnOpenManual(UINT nID)
{
	for (const ManualFile& m : kManuals)
		if (m.nID == nID)
		{
			// The bolt catalogue is the bolt maker's document: an installation
			// may lack it, and the person who asked for it is told so.
			if (nID == ID_MANUAL_BOLT && m_pApp != nullptr &&
			    !QFileInfo::exists(QStr(m_pApp->GetFixedDirectory() + m.pszFile)))
			{
				AfxMessageBox("고력볼트 카탈로그가 설치되어 있지 않습니다.\n" + m_pApp->GetFixedDirectory() + m.pszFile,
				              MB_OK | MB_ICONINFORMATION);
				return;
			}
			OpenInstalledFile(m.pszFile);
		}
}

void CMainFrame::OnNewProject()
{
	if (m_pApp == nullptr)
		return;
	m_pApp->OpenDocumentFile(nullptr);
	RefreshPaneForProject();
	RefreshPageTree();
	if (m_pShortcutBar != nullptr && m_pShortcutBar->GetSelectedItem() == ID_SHORTCUT_INPUT)
		OnInputCommand(ID_INPUT_FIRST);
	else if (m_pShortcutBar != nullptr)
		m_pShortcutBar->SelectItem(ID_SHORTCUT_INPUT);
}

void CMainFrame::OnProgramOptions()
{
	CEnvRegist env;
	CString title = "프로그램 환경설정";
	if (env.LoadEnvInt(0, "0") == 0)
	{
		if (m_pApp != nullptr)
			m_pApp->SetupDirectories();
		title = "프로그램 환경설정 - [프로그램 최초설정]";
	}
	CPrgOptSheet sheet(title, this, 0);
	sheet.DoModal();
	// F11's view mode is read again: the sheet may have changed it.
	if (m_pView != nullptr)
		m_pView->SetBaseViewMode(env.LoadEnvInt(1) != 0);
}

void CMainFrame::OnUpdateOutputCommand(CCmdUI* pCmdUI)
{
	// Each output needs the step whose data it writes to have been shown.
	const UINT nID = pCmdUI->m_nID;
	const UINT nStep = nID == ID_CALC_REPORT ? 30052u
	                   : (nID == ID_GENERAL_QTY_BOOK || nID == ID_NDT_BOOK || nID == ID_MANHOUR_BOOK) ? 30069u
	                                                                                                : kStudStepCommand;
	CGeneralBaseStd* pStd = m_pDoc ? m_pDoc->m_pGeneralBaseStd : nullptr;
	pCmdUI->Enable(pStd != nullptr && pStd->IsEnableDialog(nStep));
}

void CMainFrame::OnPageOrder()
{
	if (m_pDoc == nullptr || m_pView == nullptr)
		return;
	m_pView->SetDavaro(nullptr);
	m_pView->update();
	if (m_pDoc->m_pDrawStd->GetPageManage()->ResetPageSort() == 1)
	{
		m_pDoc->m_bPageCountsKept = FALSE;
		RefreshPageTree();
	}
}

void CMainFrame::OnShowUpdateList() { OpenInstalledFile("/Upgrade.txt"); }

void CMainFrame::OnRunZelpa()
{
	CString sExe = GetZelpaDirectory() + "/Zelpa.exe";
	if (QFileInfo::exists(QStr(sExe)))
		QDesktopServices::openUrl(QUrl::fromLocalFile(QStr(sExe)));
	else if (AfxMessageBox("Zelpa 모듈이 존재하지 않습니다.\n웹에서 다운로드 후 설치하시겠습니까 ?", MB_YESNO | MB_ICONINFORMATION) ==
	         IDYES && m_pApp != nullptr)
	{
		// The updater's download address; without one the maker's home page.
		CString url = m_pApp->GetProfileString("Program Option", "ZelpaDownload", "");
		if (url.IsEmpty())
			url = m_pApp->GetProfileString("Program Option", "HomePage", "");
		OpenWebAddress(url);
	}
}

void CMainFrame::OpenWebAddress(const CString& url)
{
	if (url.IsEmpty())
		return;
	// The shell's opener of the program (tests put their own in its place).
	AfxShellOpenHandler handler = AfxSetShellOpenHandler(AfxShellOpenHandler());
	AfxSetShellOpenHandler(handler);
	if (handler)
		handler(url);
	else
		QDesktopServices::openUrl(QUrl(QStr(url)));
}

void CMainFrame::OnOpenWebPage(UINT nID)
{
	if (m_pApp == nullptr)
		return;
	OpenWebAddress(m_pApp->GetProfileString("Program Option", nID == ID_HOME_PAGE ? "HomePage" : "QnaBoard", ""));
}

void CMainFrame::OnToggleStartPane()
{
	if (m_pPanes->IsPaneClosed(IDR_PANE_CONTROL))
		m_pPanes->ShowPane(IDR_PANE_CONTROL);
	else
		m_pPanes->ClosePane(IDR_PANE_CONTROL);
}

void CMainFrame::OnUpdateToggleStartPane(CCmdUI* pCmdUI) { pCmdUI->SetCheck(!m_pPanes->IsPaneClosed(IDR_PANE_CONTROL)); }

void CMainFrame::OnUpdateToggleInputPane(CCmdUI* pCmdUI) { pCmdUI->SetCheck(!m_pPanes->IsPaneClosed(IDR_PANE_INPUT)); }

void CMainFrame::OnViewToolbar()
{
	QToolBar* tb = m_pCommandBars->GetToolBar(kBarMain);
	tb->setVisible(!tb->isVisible());
}

void CMainFrame::OnUpdateViewToolbar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pCommandBars->GetToolBar(kBarMain)->isVisible()); }

void CMainFrame::OnViewStatusBar() { m_pStatusBar->setVisible(!m_pStatusBar->isVisible()); }

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pStatusBar->isVisible()); }

void CMainFrame::OnFileClose()
{
	if (m_pApp != nullptr)
		m_pApp->CloseCurrentDocument();
}

void CMainFrame::OnUpdateFileClose(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pDoc != nullptr); }

void CMainFrame::OpenInstalledFile(LPCTSTR lpszName)
{
	if (m_pApp == nullptr)
		return;
	QString path = QStr(m_pApp->GetFixedDirectory() + lpszName);
	QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CMainFrame::SetInputPaneTitle(UINT nCommand)
{
	CString title;
	if (m_pInputTree != nullptr)
	{
		long i = m_pInputTree->FindCommand(nCommand);
		title = m_pInputTree->GetStepName(i);
	}
	m_pPanes->SetTitle(IDR_PANE_INPUT, title);
}

void CMainFrame::OnShowInputStep(UINT nCommand, BOOL bSizePane)
{
	if (m_pDoc == nullptr)
		return;
	if (nCommand == DRAWING_MODE_STEP)
		nCommand = ID_INPUT_FIRST;
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	if (m_pView != nullptr)
		m_pView->Clear();
	// The step whose window the pane holds goes, whoever is current: the
	// manager makes the next step current before it asks for it, and a
	// step released for the drawings keeps its window until now.
	QWidget* pOldWnd = m_pPanes->GetChild(IDR_PANE_INPUT);
	m_pPanes->Attach(IDR_PANE_INPUT, nullptr);
	if (auto* pOld = dynamic_cast<CGeneralBaseDlg*>(AfxWndOfWidget(pOldWnd)))
		pOld->DestroyWindow();
	SetInputPaneTitle(nCommand);
	CGeneralBaseDlg* pDlg = pStd->GetDlgOfMenuID(nCommand);
	if (pDlg == nullptr)
		return;
	pStd->SetCurruntDialog(pDlg);
	if (pDlg->GetWindow() == nullptr)
	{
		pDlg->SetView(m_pView, m_pView ? m_pView->GetDavaro() : nullptr);
		pDlg->CreateWindow(this);
		pDlg->RemoveCaptionBar();
	}
	pStd->SetSaveMenuIDD(pDlg->GetIDD());
	// The step may change the project without marking it modified.
	m_pDoc->m_bPageCountsKept = FALSE;
	if (m_pInputTree != nullptr)
		m_pInputTree->SelectStep(nCommand);
	// The pane takes the step's own height: once attached, the window has
	// the pane's height, which would keep a too small pane too small.
	int nStepHeight = pDlg->GetWindow()->height();
	if (const CDlgTemplate* pTemplate = AfxFindDialogTemplate(pDlg->GetIDD()))
		nStepHeight = AfxDialogUnitsToPixelsY(pTemplate->cy);
	m_pPanes->Attach(IDR_PANE_INPUT, pDlg->GetWindow());
	m_pPanes->ShowPane(IDR_PANE_INPUT);
	if (bSizePane)
		SetPaneSize(IDR_PANE_INPUT, kInputPaneWidth, nStepHeight + kInputPaneExtra, TRUE);
	if (m_pChild != nullptr)
		m_pChild->GetTabStrip()->SyncTabs(pDlg);
	if (m_pView != nullptr)
		m_pView->update();
}

void CMainFrame::OnInputCommand(UINT nCommand)
{
	if (m_pDoc == nullptr)
		return;
	m_pDoc->m_bStarted = TRUE;
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	if (nCommand == pStd->GetCurMenuID())
		return;
	OnShowInputStep(nCommand, TRUE);
	SelectShortcutItemQuietly(ID_SHORTCUT_INPUT);
	if (m_pPanes != nullptr)
		m_pPanes->SetTitle(IDR_PANE_CONTROL, "입력");
	if (CGeneralBaseDlg* pDlg = pStd->GetCurruntDlg())
		pDlg->DrawInputDavaroView(1);
	RefreshPaneForProject();
}

void CMainFrame::OnShortcutBarSelect(UINT nItem)
{
	if (m_pDoc == nullptr)
		return;
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	if (nItem == ID_SHORTCUT_START)
		m_pPanes->SetTitle(IDR_PANE_CONTROL, "시작");
	else if (nItem == ID_SHORTCUT_INPUT)
	{
		m_pPanes->SetTitle(IDR_PANE_CONTROL, "입력");
		UINT nStep = pStd->GetCurMenuID();
		if (nStep < ID_INPUT_FIRST || nStep > DRAWING_MODE_STEP)
			nStep = ID_INPUT_FIRST;
		m_pDoc->m_bStarted = TRUE;
		OnInputCommand(nStep);
		m_pPanes->ShowPane(IDR_PANE_INPUT);
	}
	else if (nItem == ID_SHORTCUT_PAGES)
	{
		m_pPanes->SetTitle(IDR_PANE_CONTROL, "도면");
		RefreshPageTree();
		if (!m_bPageJump)
		{
			m_pPanes->ClosePane(IDR_PANE_INPUT);
			pStd->HideCurrentDialog();
			pStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
			CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
			if (!pMng->IsInitPage())
				pMng->InitPage();
			if (pStd->GetDlgOfIDD(kStudStepIDD) && pStd->GetDlgOfIDD(kStudStepIDD)->IsUsedFlag())
			{
				// The current page is drawn (with the progress window)
				// and shown; a project that never showed a page starts
				// at the first.
				if (m_pDoc->m_pDrawStd->GetCurPage() <= 0)
					m_pDoc->m_pDrawStd->SetCurPage(1);
				if (m_pView != nullptr)
				{
					m_pView->SetGL(0);
					m_pView->DrawCurrentPage();
				}
				RefreshPageToolbar();
			}
			pMng->SetModified(1);
			if (!pMng->IsInitPage())
				pMng->InitPage();
		}
	}
	m_bPageJump = 0;
}

void CMainFrame::RefreshPageToolbar()
{
	if (m_pDoc == nullptr)
		return;
	auto* edit = qobject_cast<QLineEdit*>(m_pCommandBars->GetControl(kBarPage1, 0));
	auto* combo = qobject_cast<QComboBox*>(m_pCommandBars->GetControl(kBarPage1, 1));
	if (edit == nullptr || combo == nullptr)
		return;
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	CGeneralBaseDlg* pStud = pStd->GetDlgOfIDD(kStudStepIDD);
	if (pStud != nullptr && pStud->IsUsedFlag())
	{
		CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
		CDrawPageMng* pMng = pDraw->GetPageManage();
		edit->setText(QString::number(pDraw->GetCurPage()));
		combo->clear();
		combo->setFixedWidth(170);
		for (long i = 0; i < pMng->GetPagesSize(); ++i)
			combo->addItem(QStr(pMng->GetPage(i)->GetPartTitle()));
		if (combo->count() > 0)
			combo->setCurrentIndex(std::max(0L, pMng->GetIdxOfPage(pDraw->GetCurPage())));
	}
	else
	{
		edit->clear();
		combo->clear();
	}
}

void CMainFrame::OnShowPageInfo()
{
	if (m_pDoc == nullptr || !m_pDoc->m_bStarted)
		return;
	CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
	if (!pMng->IsInitPage())
		pMng->InitPage();
	// The list is made anew each time: the groups are those of now.
	m_PageInfoDlg.ResetPageInfo();
	for (long i = 0; i < pMng->GetPagesSize(); ++i)
		m_PageInfoDlg.AddPageInfo(pMng->GetPage(i)->GetPartTitle(), pMng->GetPageByIdx(i), pMng->GetPageCountOfIdx(i));
	m_PageInfoDlg.SetListData();
	if (!m_PageInfoDlg.m_fnShowWindow)
		m_PageInfoDlg.m_fnShowWindow = [this](int) {
			if (m_pPageInfoWnd == nullptr)
			{
				m_pPageInfoWnd = new QDialog(this);
				m_pPageInfoWnd->setObjectName("PageInfoDlg");
				m_pPageInfoWnd->setWindowTitle("페이지 정보");
				auto* layout = new QVBoxLayout(m_pPageInfoWnd);
				auto* list = new QTreeWidget(m_pPageInfoWnd);
				list->setObjectName("PageInfoList");
				list->setRootIsDecorated(false);
				list->setHeaderLabels({"도면", "시작 페이지", "페이지 수"});
				layout->addWidget(list);
				m_pPageInfoWnd->resize(420, 360);
			}
			auto* list = m_pPageInfoWnd->findChild<QTreeWidget*>("PageInfoList");
			list->clear();
			for (const std::vector<CString>& row : m_PageInfoDlg.GetListData())
			{
				QStringList texts;
				for (const CString& s : row)
					texts << QStr(s);
				list->addTopLevelItem(new QTreeWidgetItem(texts));
			}
			m_pPageInfoWnd->show();
			m_pPageInfoWnd->raise();
		};
	m_PageInfoDlg.Show();
}

// ---- messages ---------------------------------------------------------------------

LRESULT CMainFrame::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
	CGeneralBaseStd* pStd = m_pDoc ? m_pDoc->m_pGeneralBaseStd : nullptr;
	switch (message)
	{
	case WM_COMMAND:
		return OnCmdMsg((UINT)(wParam & 0xFFFF) == ID_DRAWING_MODE_LOW ? ID_DRAWING_MODE_LOW : (UINT)wParam, nullptr);
	case WM_PAGE_CHANGED:
		if (pStd != nullptr)
			pStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
		return 0;
	case WM_SHOW_INPUT_STEP:
		OnShowInputStep((UINT)wParam, lParam == 1);
		return 0;
	case WM_REFRESH_INPUT_TREE:
		if (m_pInputTree != nullptr && m_pDoc != nullptr)
		{
			if ((long)wParam < 0)
				m_pInputTree->RefreshEnableState(m_pDoc);
			else
				m_pInputTree->SelectByCode((UINT)wParam);
		}
		RefreshPageTree();
		return 0;
	case WM_SET_INPUT_PANE_TITLE:
		SetInputPaneTitle((UINT)wParam);
		return 0;
	case WM_SECTION_USER_CHECK:
		// wParam: the spreadsheet control the user's section check writes
		// into, lParam: girder and station; the result is the last row.
		if (m_pDoc != nullptr && m_pDoc->m_pOutCalcStd != nullptr)
			return m_pDoc->m_pOutCalcStd->OnSectionUserCheck(wParam, lParam);
		return 0;
	case WM_REFRESH_PAGE_TOOLBAR:
		RefreshPageToolbar();
		return 0;
	case WM_SHOW_PAGE_INFO:
		OnShowPageInfo();
		return 0;
	case WM_PAGES_MODIFIED:
		if (m_pDoc != nullptr)
		{
			CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
			pMng->SetModified((long)wParam);
			// A family whose pages changed may count another number of them.
			m_pDoc->m_bPageCountsKept = FALSE;
			if (!pMng->IsInitPage())
				pMng->InitPage();
			// Every page title is read again by a rebuild (some families
			// count their tables per title), so the tree is rebuilt only
			// when the recount changed what it lists.
			if (m_pPageTree != nullptr)
				m_pPageTree->RefreshIfPagesChanged(m_pDoc);
		}
		return 0;
	case WM_RUN_INPUT_STEP:
		if (pStd != nullptr)
		{
			pStd->HideCurrentDialog();
			// The step an import asks for is shown even when it was never
			// shown before, as Next shows a step: the step shown until now
			// holds the values the import replaced and must not stay.
			if (wParam >= ID_INPUT_FIRST && wParam <= ID_INPUT_LAST)
				OnInputCommand((UINT)wParam);
			else
				OnCmdMsg((UINT)wParam, nullptr);
		}
		return 0;
	case WM_SAVE_SCREEN_IMAGE:
		if (m_pView != nullptr)
		{
			CFileDialogRequest req;
			req.bOpen = FALSE;
			req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
			req.strTitle = "파일 저장";
			req.strFilter = "JPG 파일 (*.jpg)|*.jpg|BMP 파일 (*.bmp)|*.bmp||";
			CString sPath = AfxDoFileDialog(req);
			if (!sPath.IsEmpty() && !m_pView->grab().save(QStr(sPath)))
				AfxMessageBox("지원할수 없는 형식입니다 !");
		}
		return 0;
	case WM_APPLY_FROM_HEXMO:
		if (m_pDoc != nullptr)
		{
			m_pDoc->m_bPageCountsKept = FALSE;
			m_pDoc->m_pHexmoLink->ApplyFromHexmo();
		}
		return 0;
	case WM_INPUT_MODIFIED:
		if (pStd != nullptr)
		{
			if (lParam == 0)
			{
				if (CGeneralBaseDlg* p = pStd->GetDlgOfMenuID((UINT)wParam))
					p->SetModifyData(FALSE);
			}
			// A non-zero report marks no further steps.
			if (m_pDoc->m_nDocFlag != 0)
				RefreshPageTree();
		}
		return 0;
	case WM_REGMSG_SHOW_UPDATEDLG:
		ShowUpgradeInfo(*(const CString*)wParam, *(const CString*)lParam);
		return 0;
	default:
		return 0;
	}
}

void CMainFrame::ShowUpgradeInfo(const CString& sCurrent, const CString& sNew)
{
	CUpgradeInfoDlg dlg(this);
	dlg.m_strText = CUpgradeInfoDlg::BuildUpgradeText(sCurrent, sNew);
	dlg.DoModal();
}

// ---- window ------------------------------------------------------------------------

void CMainFrame::ShowMaximizedKeepingPlacement()
{
	m_rcKeptNormal = geometry();
	if (QScreen* pScreen = screen())
		setGeometry(pScreen->availableGeometry());
	showMaximized();
}

void CMainFrame::changeEvent(QEvent* e)
{
	// Once restored, the frame's own normal geometry is the one to keep.
	if (e->type() == QEvent::WindowStateChange && !isMaximized() && !isMinimized())
		m_rcKeptNormal = QRect();
	QMainWindow::changeEvent(e);
}

void CMainFrame::StorePlacement()
{
	if (m_pApp == nullptr || isMinimized())
		return;
	QRect r = !isMaximized() ? geometry() : !m_rcKeptNormal.isEmpty() ? m_rcKeptNormal : normalGeometry();
	m_pApp->WriteProfileInt("Pos", "Left", r.left());
	m_pApp->WriteProfileInt("Pos", "Top", r.top());
	m_pApp->WriteProfileInt("Pos", "Right", r.left() + r.width());
	m_pApp->WriteProfileInt("Pos", "Bottom", r.top() + r.height());
	m_pApp->WriteProfileInt("Size", "Zoomed", isMaximized() ? 1 : 0);
}

namespace
{
constexpr const char* kBarsSection = "CommandBars";
}

void CMainFrame::LoadCommandBars()
{
	if (m_pApp == nullptr || m_pCommandBars == nullptr)
		return;
	const int nOptions = m_pApp->GetProfileInt(kBarsSection, "Options", -1);
	if (nOptions >= 0)
		m_pCommandBars->SetOptionBits((DWORD)nOptions);
	// A state that cannot be read (another layout, a damaged value) leaves
	// the bars as they were built.
	const CString sState = m_pApp->GetProfileString(kBarsSection, "State", "");
	if (!sState.IsEmpty())
		m_pCommandBars->LoadBarState(QByteArray::fromBase64(QByteArray((LPCTSTR)sState)));
	const CString sKeys = m_pApp->GetProfileString(kBarsSection, "Shortcuts", "");
	if (!sKeys.IsEmpty())
		m_pCommandBars->LoadShortcuts(sKeys);
}

void CMainFrame::SaveCommandBars()
{
	if (m_pApp == nullptr || m_pCommandBars == nullptr)
		return;
	m_pApp->WriteProfileInt(kBarsSection, "Options", (int)m_pCommandBars->GetOptionBits());
	m_pApp->WriteProfileString(kBarsSection, "State", m_pCommandBars->SaveBarState().toBase64().constData());
	m_pApp->WriteProfileString(kBarsSection, "Shortcuts", m_pCommandBars->SaveShortcuts());
}

std::vector<XTPMenuItem> CMainFrame::Menu128() { return ::Menu128(); }

QMenu* CMainFrame::createPopupMenu()
{
	// The bars' own popup: one entry per toolbar and pane, then the
	// customise entry.
	QMenu* menu = QMainWindow::createPopupMenu();
	if (menu == nullptr)
		menu = new QMenu(this);
	menu->addSeparator();
	menu->addAction(m_pCommandBars->GetAction(ID_CUSTOMIZE));
	return menu;
}

void CMainFrame::OnCustomize()
{
	CXTPCustomizeSheet sheet(m_pCommandBars, this);
	sheet.AddCategories(::Menu128());
	m_bCustomizing = TRUE;
	sheet.DoModal();
	m_bCustomizing = FALSE;
}

void CMainFrame::FillMoveHistoryMenu(QMenu* pMenu, UINT nFirst)
{
	pMenu->clear();
	if (m_bCustomizing || m_pView == nullptr || m_pDoc == nullptr)
		return;
	const COutMovePoint* pMove = m_pDoc->m_pDrawStd->GetMovePoint(m_pDoc->m_pDrawStd->GetCurPage());
	if (pMove == nullptr)
		return;
	const BOOL bRedo = nFirst == ID_MOVE_REDO_LIST_FIRST;
	const UINT nLast = bRedo ? ID_MOVE_REDO_LIST_LAST : ID_MOVE_UNDO_LIST_LAST;
	const long nCount = bRedo ? pMove->GetRedoCount() : pMove->GetUndoCount();
	// The list holds as many entries as it has commands.
	for (long i = 0; i < nCount && nFirst + (UINT)i <= nLast; ++i)
	{
		CString s;
		s.Format("Move - <%ld:%s>", i, (LPCTSTR)(bRedo ? pMove->GetRedoName(i) : pMove->GetUndoName(i)));
		const UINT nID = nFirst + (UINT)i;
		QAction* a = pMenu->addAction(QStr(s));
		a->setData(nID);
		connect(a, &QAction::triggered, this, [this, nID]() {
			if (m_pView != nullptr)
				m_pView->OnCmdMsg(nID, nullptr);
		});
	}
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
	if (m_pApp != nullptr && !m_pApp->CloseCurrentDocument())
	{
		e->ignore();
		return;
	}
	StorePlacement();
	SaveCommandBars();
	e->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
	if (e->mimeData()->hasUrls())
		e->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
	for (const QUrl& url : e->mimeData()->urls())
		if (url.isLocalFile() && m_pApp != nullptr)
			m_pApp->OpenDocumentFile(CStr(url.toLocalFile()));
	e->acceptProposedAction();
}

void CMainFrame::ScheduleScreenshot(const QString& sPath)
{
	QTimer::singleShot(2500, this, [this, sPath]() {
		UpdateCommandUI();
		QScreen* screen = QGuiApplication::primaryScreen();
		QPixmap pm = (screen != nullptr && QGuiApplication::platformName() == "xcb") ? screen->grabWindow(0) : grab();
		pm.save(sPath);
		if (m_pDoc != nullptr)
			m_pDoc->SetModifiedFlag(FALSE);
		close();
	});
}
