#pragma once
// The one table of window messages and command numbers of the program.
// Libraries reach the main frame only through these numbers
// (AfxGetMainWnd()->SendMessage), so a number here is the same number the
// program's documents and menus have always used.

#include <mfc/AfxTypes.h>

// ---- window messages ---------------------------------------------------------
enum : UINT
{
	WM_USER = 0x0400,
	WM_COMMAND = 0x0111,
	WM_CLOSE = 0x0010,

	WM_PAGE_CHANGED = WM_USER + 1,         // 1025: view after a page change; saved step = 88888
	WM_SHOW_INPUT_STEP = WM_USER + 2,      // 1026: show step wParam, lParam 1 sizes the input pane
	WM_REFRESH_INPUT_TREE = WM_USER + 8,   // 1032: wParam < 0 recolour, else select leaf wParam - 1
	WM_SET_INPUT_PANE_TITLE = WM_USER + 10, // 1034: title of the input pane for step wParam
	WM_PAGE_DRAWN = WM_USER + 11,          // 1035: ignored
	WM_VIEW_READY = WM_USER + 12,          // 1036: ignored
	WM_REFRESH_PAGE_TOOLBAR = WM_USER + 13, // 1037: refill page number and category of toolbar 5012
	WM_SHOW_PAGE_INFO = WM_USER + 33,      // 1057: page information dialog
	WM_PAGES_MODIFIED = WM_USER + 44,      // 1068: pages out of date (wParam 7 from the steel sheet)
	WM_USER_46 = WM_USER + 46,             // 1070: answered with 0
	WM_RUN_INPUT_STEP = WM_USER + 47,      // 1071: hide the current step and run command wParam
	WM_SAVE_SCREEN_IMAGE = WM_USER + 50,   // 1074: save the view's picture as JPG or BMP
	WM_TAB_ICON = WM_USER + 131,           // 1155: icon of a tab's window (tab strip)
	WM_TAB_BUTTONDOWN = WM_USER + 132,     // 1156: button-down on the tab strip
	WM_TAB_COLOR = WM_USER + 134,          // 1158: colour of a tab
	WM_APPLY_FROM_HEXMO = WM_USER + 116,   // 1140: take changes back from the drawing-management link
	WM_USER_SECTION_CHECK = WM_USER + 200, // 1224: single-section design check
	WM_INPUT_MODIFIED = WM_USER + 300,     // 1324: step wParam reports modified flag lParam
	// The update check's registered message "WM_REGMSG_SHOW_UPDATEDLG".  The
	// number is our own (registered messages have no fixed number).
	WM_REGMSG_SHOW_UPDATEDLG = 0xC000
};

// ---- messages of dialogs and controls ----------------------------------------
enum : UINT
{
	WM_NULL = 0x0000,
	WM_DESTROY = 0x0002,
	WM_SIZE = 0x0005,
	WM_ACTIVATE = 0x0006,
	WM_SETFOCUS = 0x0007,
	WM_KILLFOCUS = 0x0008,
	WM_SETTEXT = 0x000C,
	WM_NOTIFY = 0x004E,
	WM_INITDIALOG = 0x0110,
	WM_TIMER = 0x0113,
	WM_HSCROLL = 0x0114,
	WM_VSCROLL = 0x0115,
	WM_KEYDOWN = 0x0100,
	WM_KEYUP = 0x0101,
	WM_CHAR = 0x0102,
	WM_SYSKEYDOWN = 0x0104,
	WM_SYSKEYUP = 0x0105,
	WM_MOUSEMOVE = 0x0200,
	WM_LBUTTONDOWN = 0x0201,
	WM_LBUTTONUP = 0x0202,
	WM_LBUTTONDBLCLK = 0x0203,
	WM_RBUTTONDOWN = 0x0204,
	WM_RBUTTONUP = 0x0205,
	WM_MBUTTONDOWN = 0x0207,
	WM_MBUTTONUP = 0x0208,
	WM_APP = 0x8000,

	// Tab control of the UI kit: sent to the parent before (10049) and after
	// (10048) the selection changes.
	WM_XT_TAB_SELCHANGING = 10049,
	WM_XT_TAB_SELCHANGED = 10048,
	// Colour picker of the UI kit: a colour was chosen.
	CPN_XT_SELENDOK = 10028,
	// Flat edit of the control bar: focus gained, value entered or focus lost.
	WM_FLATEDIT_SETFOCUS = 2724,
	WM_FLATEDIT_ENTERED = 2725,
	// Registered messages get numbers from here on, one per name.
	WM_REGISTERED_FIRST = 0xC100
};

// Notification codes of WM_COMMAND (high word of wParam).
enum : UINT
{
	BN_CLICKED = 0,
	BN_DOUBLECLICKED = 5,
	CBN_SELCHANGE = 1,
	CBN_DBLCLK = 2,
	CBN_SETFOCUS = 3,
	CBN_KILLFOCUS = 4,
	CBN_EDITCHANGE = 5,
	CBN_SELENDOK = 9,
	LBN_SELCHANGE = 1,
	LBN_DBLCLK = 2,
	EN_SETFOCUS = 0x0100,
	EN_KILLFOCUS = 0x0200,
	EN_CHANGE = 0x0300
};

// Notification codes of WM_NOTIFY sent by the grid control (NM_GRIDVIEW).
// Each is written with the gesture behind it in the grid's header.
enum : int
{
	GVN_COLUMN_INSERTING = 1075,
	GVN_COLUMN_INSERTED = 1125,
	GVN_COLUMN_DELETING = 1078,
	GVN_COLUMN_DELETED = 1127,
	GVN_CELL_CLICK = 1128,
	GVN_ROW_CHANGED = 1129,
	GVN_CELL_CHANGED_DATA = 1130,
	GVN_CELLS_DROPPED = 1132,
	GVN_LIST_DBLCLICK = 1144,
	GVN_BUTTON_PRESSED = 1154,
	LVN_ITEMCHANGED = -101,
	NM_CLICK = -2,
	NM_DBLCLK = -3,
	TVN_SELCHANGED = -402
};

// Drawing mode: wherever a step number is kept, 88888 stands for the view
// showing the drawing sheets.  The command reaches the view cut to 16 bits.
enum : UINT
{
	DRAWING_MODE_STEP = 88888,
	ID_DRAWING_MODE_LOW = 88888 & 0xFFFF  // 23352
};

// ---- commands of the class library ------------------------------------------
enum : UINT
{
	ID_FILE_NEW = 57600,
	ID_FILE_OPEN = 57601,
	ID_FILE_CLOSE = 57602,
	ID_FILE_SAVE = 57603,
	ID_FILE_SAVE_AS = 57604,
	ID_FILE_PRINT_SETUP = 57606,
	ID_FILE_PRINT = 57607,
	ID_FILE_PRINT_DIRECT = 57608,
	ID_FILE_PRINT_PREVIEW = 57609,
	ID_FILE_MRU_FILE1 = 57616,
	ID_FILE_MRU_LAST = 57631,
	ID_APP_ABOUT = 57664,
	ID_APP_EXIT = 57665,
	ID_VIEW_TOOLBAR = 59392,
	ID_VIEW_STATUS_BAR = 59393,
	ID_SEPARATOR = 0,
	ID_INDICATOR_59136 = 59136,
	ID_INDICATOR_59142 = 59142,
	ID_INDICATOR_59143 = 59143,
	ID_INDICATOR_59144 = 59144,
	ID_INDICATOR_61446 = 61446
};

// ---- commands of the program --------------------------------------------------
enum : UINT
{
	// input steps (input menu, step toolbars, input tree)
	ID_INPUT_FIRST = 30000,
	ID_INPUT_LAST = 30069,

	ID_NEW_PROJECT = 32771,
	ID_PROGRAM_OPTIONS = 32775,
	ID_MANHOUR_BOOK = 32776,
	ID_MOVE_UNDO = 32826,
	ID_MOVE_REDO = 32827,
	ID_EXPORT_LIN = 32828,
	ID_EXPORT_32829 = 32829,
	ID_CALC_REPORT = 32832,
	ID_PAINT_SHEET = 32833,
	ID_STEEL_SHEET = 32854,
	ID_WELD_SHEET = 32855,
	ID_PAGE_ORDER = 32856,
	ID_SHEET_EDIT = 32857,
	ID_SHOW_UPDATE_LIST = 32864,
	ID_RUN_ZELPA = 32865,
	ID_DXF_OUT = 32866,
	ID_IMPORT_BRX = 32870,
	ID_ALIGN_HANDOFF = 32873,
	ID_IMPORT_32874 = 32874,
	ID_EXPORT_32875 = 32875,
	ID_OSNAP_NODE = 32876,
	ID_HELP_MANUAL = 32877,
	ID_NDT_BOOK = 32882,
	ID_GENERAL_QTY_BOOK = 32883,
	ID_EXPORT_32884 = 32884,
	ID_MANUAL_INPUT = 32885,
	ID_MANUAL_CALC = 32886,
	ID_MANUAL_DECK = 32887,
	ID_MANUAL_OUTPUT = 32888,
	ID_MANUAL_HEADER1 = 32889,
	ID_MANUAL_SURMO = 32890,
	ID_MANUAL_KESTRUN = 32891,
	ID_MANUAL_HEADER2 = 32892,
	ID_SHORTCUT_LIST = 32893,
	ID_VIEW_32894 = 32894,
	ID_QNA_BOARD = 32921,
	ID_HOME_PAGE = 32924,
	ID_MANUAL_BOLT = 318,
	ID_CUSTOMIZE = 35001,
	ID_TOGGLE_START_PANE = 201,
	ID_TOGGLE_INPUT_PANE = 202,
	ID_VIEW_268 = 268,

	// page controls of toolbar 5012
	ID_PAGE_NUMBER = 6001,
	ID_PAGE_CATEGORY = 6002,
	ID_PAGE_PREV = 6003,
	ID_PAGE_NEXT = 6004,
	ID_PAGE_DRAW = 6005,
	ID_PAGE_GROUP_NEXT = 6006,
	ID_PAGE_GROUP_PREV = 6007,
	ID_PAGE_FIRST = 6008,
	ID_PAGE_LAST = 6009,
	ID_PAGE_ALIGN_DLG = 6011,
	ID_MOVE_MODE = 6012,
	ID_SHOP_DXF = 6013,
	ID_PAGE_RESET_POS = 6015,
	ID_DRAW_OPTIONS = 6017,
	ID_PAGE_DRAW_TOOLBAR = 104,

	// placement of movable parts
	ID_ALIGN_LEFT = 7001, ID_ALIGN_CENTER = 7002, ID_ALIGN_RIGHT = 7003,
	ID_ALIGN_TOP = 7004, ID_ALIGN_VCENTER = 7005, ID_ALIGN_BOTTOM = 7006,
	ID_ALIGN_HORZ = 7007, ID_ALIGN_VERT = 7008, ID_ATTACH_HOR = 7009, ID_ATTACH_VER = 7010,

	// object snaps and drawing settings
	ID_OSNAP_END = 8001, ID_OSNAP_CROSS = 8003, ID_OSNAP_MID = 8002, ID_OSNAP_CEN = 8004,
	ID_OSNAP_PER = 8007, ID_OSNAP_NEAR = 8008,
	ID_DRAW_SETUP_LAYER = 8019, ID_DRAW_SETUP_DIM = 8020, ID_DRAW_SETUP_FONT = 8021, ID_DRAW_SETUP_LINE = 8022,

	// zoom and tools
	ID_ZOOM_ALL = 5209, ID_ZOOM_WINDOW = 5210, ID_ZOOM_IN = 5211, ID_ZOOM_OUT = 5212,
	ID_ZOOM_MOVE = 5213, ID_ZOOM_PREV = 5214, ID_ZOOM_REALTIME = 5215, ID_ZOOM_DYNAMIC = 5216,
	ID_MEASURE_DIST = 5217, ID_OBJECT_INFO = 5218,

	// shortcut bar items and task-panel items
	ID_SHORTCUT_START = 3274,
	ID_SHORTCUT_INPUT = 3275,
	ID_SHORTCUT_PAGES = 3276,
	ID_TASK_GROUP_OPEN = 61447,
	ID_TASK_GROUP_NEW = 61448,
	ID_TASK_GROUP_SUPPORT = 61449,
	ID_TASK_GROUP_VERSION = 61450,
	ID_TASK_NEW = 61451,
	ID_TASK_OPEN_OTHER = 61452,
	ID_TASK_HOME = 61453,
	ID_TASK_QNA = 61455,
	ID_TASK_UPDATE = 61457,

	// docking panes
	IDR_PANE_CONTROL = 61454,  // left: shortcut bar
	IDR_PANE_INPUT = 61456     // bottom: the current step's dialog
};

// Step-tree and page-tree control ids.
enum : UINT
{
	IDC_INPUT_TREE = 11002,
	IDC_PAGE_TREE = 11003,
	IDC_WHOLE_VIEW_CHECK = 14094
};
