#pragma once
// Message maps: each window class lists the messages, commands and
// notifications it answers, with the member that answers.  A map names its
// base class's map, and the most derived entry that matches wins.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//     ON_BN_CLICKED(IDC_APPLY, &CMyDlg::OnApply)
//     ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CMyDlg::OnCellChangedData)
//     ON_WM_TIMER()
//   END_MESSAGE_MAP()

#include <mfc/AfxTypes.h>

class CWnd;

#define afx_msg

// Answers one message; returns FALSE when the entry declines (never today).
typedef BOOL (*AFX_MSG_THUNK)(CWnd* pWnd, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

struct AFX_MSGMAP_ENTRY
{
	UINT nMessage;          // WM_ number; 0 ends the table
	UINT nCode;             // WM_COMMAND notification or WM_NOTIFY code (as unsigned)
	UINT nID;               // first control id
	UINT nLastID;           // last control id (ranges)
	const UINT* pRegistered; // registered message number, read at dispatch time
	AFX_MSG_THUNK pfn;
};

struct AFX_MSGMAP
{
	const AFX_MSGMAP* (*pfnGetBaseMap)();
	const AFX_MSGMAP_ENTRY* lpEntries;
};

// One stable number per name for the life of the process.
UINT RegisterWindowMessage(const char* lpszName);

#define DECLARE_MESSAGE_MAP()                                    \
protected:                                                       \
	static const AFX_MSGMAP* GetThisMessageMap();                \
	const AFX_MSGMAP* GetMessageMap() const override;            \
                                                                 \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                            \
	const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
	const AFX_MSGMAP* theClass::GetThisMessageMap()                       \
	{                                                                     \
		typedef theClass ThisClass;                                       \
		typedef baseClass TheBaseClass;                                   \
		static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                 \
		{0, 0, 0, 0, nullptr, nullptr}};                                  \
		static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
		return &messageMap;                                               \
	}

#define AFX_MSG_CALL(memberFxn, ...) (static_cast<ThisClass*>(pWnd)->*(memberFxn))(__VA_ARGS__)

#define ON_CONTROL(code, id, memberFxn)                                                               \
	{WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), nullptr,                                       \
	 [](CWnd* pWnd, WPARAM, LPARAM, LRESULT*) -> BOOL { AFX_MSG_CALL(memberFxn); return TRUE; }},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)

// memberFxn(UINT nID) for every id of the range.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                       \
	{WM_COMMAND, 0, (UINT)(id), (UINT)(idLast), nullptr,                                              \
	 [](CWnd* pWnd, WPARAM w, LPARAM, LRESULT*) -> BOOL { AFX_MSG_CALL(memberFxn, (UINT)LOWORD(w)); return TRUE; }},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                 \
	{WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(idLast), nullptr,                                   \
	 [](CWnd* pWnd, WPARAM w, LPARAM, LRESULT*) -> BOOL { AFX_MSG_CALL(memberFxn, (UINT)LOWORD(w)); return TRUE; }},

// memberFxn(NMHDR* pNMHDR, LRESULT* pResult).
#define ON_NOTIFY(code, id, memberFxn)                                                                \
	{WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), nullptr,                                        \
	 [](CWnd* pWnd, WPARAM, LPARAM l, LRESULT* r) -> BOOL {                                           \
		 AFX_MSG_CALL(memberFxn, reinterpret_cast<NMHDR*>(l), r);                                     \
		 return TRUE;                                                                                 \
	 }},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                  \
	{WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(idLast), nullptr,                                    \
	 [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT* r) -> BOOL {                                         \
		 AFX_MSG_CALL(memberFxn, (UINT)w, reinterpret_cast<NMHDR*>(l), r);                            \
		 return TRUE;                                                                                 \
	 }},

// LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                \
	{(UINT)(message), 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT* r) -> BOOL {      \
		 *r = AFX_MSG_CALL(memberFxn, w, l);                                                          \
		 return TRUE;                                                                                 \
	 }},
// nMessageVariable is a UINT holding RegisterWindowMessage's number.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                            \
	{0xC000, 0, 0, 0, &(nMessageVariable), [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT* r) -> BOOL {   \
		 *r = AFX_MSG_CALL(memberFxn, w, l);                                                          \
		 return TRUE;                                                                                 \
	 }},

#define ON_WM_TIMER()                                                                                 \
	{WM_TIMER, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM, LRESULT*) -> BOOL {                \
		 AFX_MSG_CALL(&ThisClass::OnTimer, (UINT_PTR)w);                                              \
		 return TRUE;                                                                                 \
	 }},
#define ON_WM_SIZE()                                                                                  \
	{WM_SIZE, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT*) -> BOOL {               \
		 AFX_MSG_CALL(&ThisClass::OnSize, (UINT)w, (int)LOWORD(l), (int)HIWORD(l));                   \
		 return TRUE;                                                                                 \
	 }},
#define ON_WM_ACTIVATE()                                                                              \
	{WM_ACTIVATE, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT*) -> BOOL {           \
		 AFX_MSG_CALL(&ThisClass::OnActivate, (UINT)LOWORD(w), reinterpret_cast<CWnd*>(l),            \
		              (BOOL)HIWORD(w));                                                               \
		 return TRUE;                                                                                 \
	 }},
#define ON_WM_DESTROY()                                                                               \
	{WM_DESTROY, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM, LPARAM, LRESULT*) -> BOOL {                \
		 AFX_MSG_CALL(&ThisClass::OnDestroy);                                                         \
		 return TRUE;                                                                                 \
	 }},
// OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar): the slider
// that moved comes as the scroll bar, as the class library does it.
#define ON_WM_HSCROLL()                                                                               \
	{WM_HSCROLL, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT*) -> BOOL {            \
		 AFX_MSG_CALL(&ThisClass::OnHScroll, (UINT)LOWORD(w), (UINT)HIWORD(w),                        \
		              reinterpret_cast<CScrollBar*>(l));                                              \
		 return TRUE;                                                                                 \
	 }},
#define ON_WM_VSCROLL()                                                                               \
	{WM_VSCROLL, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT*) -> BOOL {            \
		 AFX_MSG_CALL(&ThisClass::OnVScroll, (UINT)LOWORD(w), (UINT)HIWORD(w),                        \
		              reinterpret_cast<CScrollBar*>(l));                                              \
		 return TRUE;                                                                                 \
	 }},

// Mouse messages: memberFxn(UINT nFlags, CPoint point), client pixels.
#define AFX_ON_MOUSE(message, memberFxn)                                                              \
	{message, 0, 0, 0, nullptr, [](CWnd* pWnd, WPARAM w, LPARAM l, LRESULT*) -> BOOL {               \
		 AFX_MSG_CALL(&ThisClass::memberFxn, (UINT)w, CPoint((short)LOWORD(l), (short)HIWORD(l)));   \
		 return TRUE;                                                                                 \
	 }},
#define ON_WM_LBUTTONDOWN() AFX_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
