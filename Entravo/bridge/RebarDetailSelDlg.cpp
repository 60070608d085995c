/*
 * Picks a rebar detail type from two thumbnail lists that hold the same types in the same order,
 * so one item index serves both. OnInitDialog turns the type number in m_strText into that index,
 * and a click in either list goes through FollowClick, which selects the item in the other list
 * and shows its name. On confirming, OnOK reads the selection of the small list alone and writes
 * it back to m_strText as a number. Both ways out, OnOK and OnCancel, are refused while a list is
 * still rendering. Layout places the controls by the client size, at the start and on each resize.
 */
#include "Entravo/bridge/RebarDetailSelDlg.h"

#include "Entravo/framework/StepTemplate.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QListWidget>
#include <QSignalBlocker>

#include <cstdlib>

namespace RebarDetailSelParts
{
enum : UINT
{
	IDC_LIST_REBAR_LARGE = 13701,
	IDC_LIST_REBAR_SMALL = 13703,
	IDC_STATIC_REBAR_LABEL = 13308,
	IDC_STATIC_REBAR_CHOSEN = 13214
};
// Sizes in pixels. A small picture of 80 sits in a grid cell of 85 by 100, which leaves 5 across
// and 20 down beyond the picture.
constexpr int kRebarSmallThumb = 80;
constexpr int kRebarLargeThumb = 160;
constexpr int kRebarSmallSpacingX = 85;
constexpr int kRebarSmallSpacingY = 100;
const char* const kRebarDetailBusy = "제원읽기중입니다. 잠시만 기다려 주세요.";
}
using namespace RebarDetailSelParts;

BEGIN_MESSAGE_MAP(CRebarDetailSelDlg, CUserDialog)
ON_NOTIFY(NM_CLICK, IDC_LIST_REBAR_LARGE, &CRebarDetailSelDlg::OnClickLarge)
ON_NOTIFY(NM_CLICK, IDC_LIST_REBAR_SMALL, &CRebarDetailSelDlg::OnClickSmall)
ON_NOTIFY(NM_DBLCLK, IDC_LIST_REBAR_LARGE, &CRebarDetailSelDlg::OnDblClkLarge)
ON_NOTIFY(NM_DBLCLK, IDC_LIST_REBAR_SMALL, &CRebarDetailSelDlg::OnDblClkSmall)
ON_WM_SIZE()
END_MESSAGE_MAP()

CRebarDetailSelDlg::CRebarDetailSelDlg(CWnd* pParent) : CUserDialog(IDD, pParent)
{
	// Places and sizes follow the client size (Layout); these are the first.
	AfxRegisterTemplateOnce(IDD, " 철근상세 선택", 500, 330, {{IDC_LIST_REBAR_LARGE, "SysListView32", "", 7, 7, 133, 280, LVS_ICON | LVS_SINGLESEL | WS_TABSTOP},
	           {IDC_LIST_REBAR_SMALL, "SysListView32", "", 140, 7, 353, 280, LVS_ICON | LVS_SINGLESEL | WS_TABSTOP},
	           {IDC_STATIC_REBAR_LABEL, "LTEXT", "선택된 철근상세 :", 7, 310, 70, 10, 0},
	           {IDC_STATIC_REBAR_CHOSEN, "LTEXT", "", 80, 310, 70, 10, 0},
	           {IDOK, "DEFPUSHBUTTON", "확 인", 373, 308, 50, 14, WS_TABSTOP},
	           {IDCANCEL, "PUSHBUTTON", "취 소", 433, 308, 50, 14, WS_TABSTOP}}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
}

void CRebarDetailSelDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_LIST_REBAR_LARGE, m_listLarge);
	DDX_Control(pDX, IDC_LIST_REBAR_SMALL, m_listSmall);
	DDX_Text(pDX, IDC_STATIC_REBAR_CHOSEN, m_sSelected);
}

// The cell's text counts types from 1 and the lists count items from 0: "12" selects item 11.
// Empty or non-numeric text gives 0 and so item -1, which SelectItem ignores, leaving both lists
// without a selection.
BOOL CRebarDetailSelDlg::OnInitDialog()
{
	CUserDialog::OnInitDialog();
	const int t = std::atoi((LPCTSTR)m_strText);
	if (auto* l = qobject_cast<QListWidget*>(m_listSmall.GetSafeHwnd()))
		l->setGridSize(QSize(kRebarSmallSpacingX, kRebarSmallSpacingY));
	m_listSmall.FillTypes(1, kTypes, kRebarSmallThumb, kRebarSmallThumb);
	SelectItem(m_listSmall, t - 1);
	m_listLarge.FillTypes(1, kTypes, kRebarLargeThumb, kRebarLargeThumb);
	SelectItem(m_listLarge, t - 1);
	m_sSelected.Format("Type %d", t);
	UpdateData(FALSE);
	m_listSmall.EnsureVisible(t - 1, FALSE);
	m_listLarge.EnsureVisible(t - 1, FALSE);
	CRect rc;
	GetClientRect(&rc);
	// The lists exist by now, so this call places everything even if an earlier WM_SIZE was
	// skipped by Layout.
	Layout(rc.Width(), rc.Height());
	return TRUE;
}

// Moves the selection by code, without a click. An index outside the list changes nothing, so
// callers may pass -1.
void CRebarDetailSelDlg::SelectItem(CShapeThumbListCtrl& list, int i)
{
	if (i < 0 || i >= list.GetItemCount())
		return;
	// One selected item: the list selects a single item.
	for (int j = list.GetNextItem(-1, LVNI_SELECTED); j >= 0; j = list.GetNextItem(j, LVNI_SELECTED))
		if (j != i)
			list.SetItemState(j, 0, LVIS_SELECTED | LVIS_FOCUSED);
	list.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
	// The current item too, so that the list taking the focus keeps it.
	if (auto* l = qobject_cast<QListWidget*>(list.GetSafeHwnd()); l != nullptr && i < l->count())
	{
		// setCurrentRow would otherwise emit the list's change signals, as if the user had moved
		// the current item.
		const QSignalBlocker block(l);
		l->setCurrentRow(i);
	}
}

void CRebarDetailSelDlg::OnSize(UINT nType, int cx, int cy)
{
	CUserDialog::OnSize(nType, cx, cy);
	Layout(cx, cy);
}

// Works in pixels of the client area. The small list starts at 210 and is cx - 220 wide, so it
// ends 10 before the right edge: for cx = 750 it is 530 wide and ends at 740.
void CRebarDetailSelDlg::Layout(int cx, int cy)
{
	// WM_SIZE can arrive before DoDataExchange has attached the lists; there is nothing to move
	// then.
	if (m_listSmall.GetSafeHwnd() == nullptr || m_listLarge.GetSafeHwnd() == nullptr)
		return;
	m_listSmall.MoveWindow(210, 10, cx - 220, cy - 50);
	m_listLarge.MoveWindow(10, 10, 200, cy - 50);
	const struct
	{
		UINT nID;
		int x, y;
	} moves[] = {{IDCANCEL, cx - 100, cy - 30},
	             {IDOK, cx - 190, cy - 30},
	             {IDC_STATIC_REBAR_LABEL, 10, cy - 30},
	             {IDC_STATIC_REBAR_CHOSEN, 120, cy - 30}};
	for (const auto& m : moves)
		if (CWnd* p = GetDlgItem((int)m.nID))
		{
			// Only the position changes: the control keeps the width and height it got from the
			// template.
			CRect rc;
			p->GetWindowRect(&rc);
			p->MoveWindow(m.x, m.y, rc.Width(), rc.Height());
		}
}

// Takes the name from the small list whichever list was clicked, since the index means the same
// type in both.
void CRebarDetailSelDlg::ShowChosen(int i)
{
	m_sSelected = m_listSmall.GetItemText(i, 0);
	UpdateData(FALSE);
}

// The clicked list has already selected its own item, so only the other one is brought in line. A
// click beside the items gives iItem -1 and leaves the choice as it was.
void CRebarDetailSelDlg::FollowClick(NMHDR* pNMHDR, CShapeThumbListCtrl& other)
{
	const int i = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
	if (i >= 0)
	{
		SelectItem(other, i);
		other.EnsureVisible(i, FALSE);
		ShowChosen(i);
	}
}

void CRebarDetailSelDlg::OnClickLarge(NMHDR* pNMHDR, LRESULT* pResult)
{
	FollowClick(pNMHDR, m_listSmall);
	*pResult = 0;
}

void CRebarDetailSelDlg::OnClickSmall(NMHDR* pNMHDR, LRESULT* pResult)
{
	FollowClick(pNMHDR, m_listLarge);
	*pResult = 0;
}

void CRebarDetailSelDlg::OnDblClkLarge(NMHDR* pNMHDR, LRESULT* pResult)
{
	// Must come before OnOK, which reads the small list: the item picked here has to be selected
	// there first.
	FollowClick(pNMHDR, m_listSmall);
	OnOK();
	*pResult = 0;
}

void CRebarDetailSelDlg::OnDblClkSmall(NMHDR* pNMHDR, LRESULT* pResult)
{
	(void)pNMHDR;
	// No FollowClick is needed, as the selection OnOK reads is that of this very list.
	OnOK();
	*pResult = 0;
}

BOOL CRebarDetailSelDlg::IsBusy() const { return m_listLarge.IsRendering() || m_listSmall.IsRendering(); }

// TRUE means the user has been warned and the caller must return without closing the dialog.
BOOL CRebarDetailSelDlg::RefuseWhileBusy()
{
	if (!IsBusy())
		return FALSE;
	AfxMessageBox(kRebarDetailBusy, MB_OK | MB_ICONWARNING);
	return TRUE;
}

void CRebarDetailSelDlg::OnOK()
{
	if (RefuseWhileBusy())
		return;
	// Item 11 goes back as "12", the reverse of OnInitDialog.
	const int i = m_listSmall.GetNextItem(-1, LVNI_SELECTED);
	// With no item selected the rebar keeps its detail: there is no type 0.
	if (i >= 0)
		m_strText.Format("%d", i + 1);
	EndDialog(IDOK);
}

void CRebarDetailSelDlg::OnCancel()
{
	if (RefuseWhileBusy())
		return;
	CUserDialog::OnCancel();
}
