#pragma once
// Dialog templates: the controls of a dialog as a table, one row per control
// with its id, kind, text, place and size in dialog units and its style, so
// that a dialog's table is written down as it stands.
//
// Kinds are the resource keywords ("PUSHBUTTON", "DEFPUSHBUTTON",
// "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON", "GROUPBOX",
// "LTEXT", "CTEXT", "RTEXT", "EDITTEXT", "COMBOBOX", "LISTBOX") or a window
// class name: "msctls_trackbar32", "msctls_progress32", "msctls_updown32",
// "SysTreeView32", "SysListView32", "SysTabControl32", "RichEdit20A", or a
// class another library registers ("MFCGridCtrl").
//
// Dialog units convert with fixed base units (those of "굴림" 9 at 96 dpi:
// 6 by 12 pixels per 4 by 8 units, about 1.5 pixels per unit) rather than
// with whatever font is installed, so that a layout is the same everywhere.
// Qt's device-independent pixels carry the screen's scale factor.

#include <mfcwnd/WinTypes.h>

#include <mfc/String.h>

#include <functional>
#include <vector>

class QFont;
class QWidget;

struct CDlgItemTemplate
{
	UINT nID;
	const char* kind;
	const char* text;
	int x, y, cx, cy;
	DWORD style = 0;
};

struct CDlgTemplate
{
	UINT nIDD = 0;
	const char* caption = "";
	int cx = 0, cy = 0;
	const char* face = "굴림";
	int pointSize = 9;
	DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
	std::vector<CDlgItemTemplate> items;
};

// Registers (or replaces) the template of a dialog id.
void AfxRegisterDialogTemplate(const CDlgTemplate& tmpl);
const CDlgTemplate* AfxFindDialogTemplate(UINT nIDD);

enum : int
{
	kDialogBaseUnitX = 6, // pixels per 4 horizontal dialog units
	kDialogBaseUnitY = 12 // pixels per 8 vertical dialog units
};
// Dialog units to pixels (rounded as MulDiv does).
int AfxDialogUnitsToPixelsX(int du);
int AfxDialogUnitsToPixelsY(int du);
CRect AfxMapDialogRect(int x, int y, int cx, int cy);

// "굴림" is shown in NanumGothic, "굴림체" (fixed pitch) in NanumGothicCoding;
// other faces pass unchanged.
CString AfxMapFontFace(const char* face);
QFont AfxDialogFont(const char* face, int pointSize);

// Widgets of a window class another library provides.
typedef std::function<QWidget*(QWidget* parent, const CDlgItemTemplate& item)> AfxControlFactory;
void AfxRegisterControlClass(const char* className, AfxControlFactory factory);

// Makes the controls of the template as children of the widget, in the
// table's order (the Tab order), with their ids and notifications.
void AfxCreateTemplateControls(QWidget* parent, const CDlgTemplate& tmpl);
