/*
 * Exercises menus, bitmaps, image lists, list and tree controls, owner drawing and fonts against
 * real Qt widgets. Most tests have the same course: get a widget from a host or a registered
 * dialog template, attach a wrapper object with SubclassWindow, act through the wrapper, then
 * check the result on the Qt side, often as pixels of a grabbed image. The wrappers are detached
 * before their window goes. Small subclasses record calls or paint known colours, so a test can
 * tell whether its override was reached. Menu tracking goes through a replaceable handler, which
 * is put back afterwards.
 */
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CommonControls.h>
#include <mfcwnd/DC.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/MsgMap.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>
#include <thread>

namespace
{
// A window that records the commands it gets.
class CCommandSink : public CWnd
{
public:
	std::vector<UINT> commands;

protected:
	// Keeps the low word, which holds the command id, and returns TRUE to mark the command as
	// handled; the base class is not called.
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
	{
		(void)lParam;
		commands.push_back(LOWORD(wParam));
		return TRUE;
	}
};

// Drops the alpha byte. qRgb sets alpha to 255, so the expected colour needs the same mask before
// the two are compared.
QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
} // namespace

TEST(Menu, InputMenuHasFourStepGroupsWithTheStepTexts)
{
	CMenu menu;
	ASSERT_TRUE(menu.LoadMenu(20184));
	ASSERT_EQ(menu.GetMenuItemCount(), 4);
	const char* titles[] = {"일반입력(&G)", "상세입력(&D)", "계산입력(&C)", "배근도입력(&K)"};
	const int counts[] = {18, 9, 26, 15};
	for (int i = 0; i < 4; ++i)
	{
		CString s;
		menu.GetMenuString(i, s, MF_BYPOSITION);
		EXPECT_EQ(s, titles[i]);
		ASSERT_NE(menu.GetSubMenu(i), nullptr);
		EXPECT_EQ(menu.GetSubMenu(i)->GetMenuItemCount(), counts[i]) << i;
		// An item that opens a popup has no command id of its own, and -1 says so.
		EXPECT_EQ(menu.GetMenuItemID(i), static_cast<UINT>(-1));
	}
	struct
	{
		UINT id;
		const char* text;
	} cases[] = {{30000, "선형파일 및 교량설정"}, {30019, "기타입력"}, {30044, "풍하중계산 "},
	             {30047, "3D Frame  해석결과"}, {30069, "수량 출력 옵션"}, {30018, ""}, {30028, ""}};
	for (const auto& c : cases)
	{
		// A fresh string for each id, so that the two ids expected to give no text cannot pass or
		// fail on the text of the id before.
		CString s;
		menu.GetMenuString(c.id, s, MF_BYCOMMAND);
		EXPECT_EQ(s, c.text) << c.id;
	}
	EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemID(0), 30019u);
}

TEST(Menu, BearingMenuHasMakersUnderItsFirstPopup)
{
	CMenu menu;
	ASSERT_TRUE(menu.LoadMenu(15221));
	CMenu* kinds = menu.GetSubMenu(0);
	ASSERT_NE(kinds, nullptr);
	CString s;
	menu.GetMenuString(0, s, MF_BYPOSITION);
	EXPECT_EQ(s, "교량받침 종류");
	EXPECT_EQ(kinds->GetMenuItemID(0), 21110u);
	EXPECT_EQ(kinds->GetMenuItemID(1), 21078u);
	const char* makers[] = {"유니슨", "매크로드", "부흥", "대경", "HS플랜", "ESCO", "KR"};
	for (int i = 0; i < 7; ++i)
	{
		// Two plain commands come first in this popup, so the makers sit at positions 2 to 8.
		kinds->GetMenuString(2 + i, s, MF_BYPOSITION);
		EXPECT_EQ(s, makers[i]);
		EXPECT_NE(kinds->GetSubMenu(2 + i), nullptr);
	}
	menu.GetMenuString(21097, s, MF_BYCOMMAND);
	EXPECT_EQ(s, "ESCO_RTS_일체형_탄성받침(DRB)(G=11.73kN).");
	// The return value is the number of characters copied, so 0 means that nothing was found to
	// copy for this id.
	EXPECT_EQ(menu.GetMenuString(21079, s, MF_BYCOMMAND), 0);
}

TEST(Menu, QuantitySheetPopupsAndTracking)
{
	App();
	CMenu menu;
	ASSERT_TRUE(menu.LoadMenu(102));
	EXPECT_FALSE(CMenu().LoadMenu(99999));
	CMenu* save = menu.GetSubMenu(1);
	ASSERT_NE(save, nullptr);
	ASSERT_EQ(save->GetMenuItemCount(), 3);
	EXPECT_EQ(save->GetMenuItemID(2), 30074u);

	QWidget host;
	CCommandSink sink;
	sink.SubclassWindow(&host);
	// Chooses the second item of whichever popup is tracked, in place of a person's click.
	auto previous = AfxSetPopupMenuHandler([](const CMenu& popup) { return popup.GetMenuItemID(1); });
	// Without TPM_RETURNCMD the choice goes to the owner window as a command and the result only
	// tells success. With the flag, the call further down returns the id itself and the sink hears
	// nothing, so its count stays at 1.
	EXPECT_TRUE(save->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &sink));
	ASSERT_EQ(sink.commands.size(), 1u);
	EXPECT_EQ(sink.commands[0], 32779u);
	EXPECT_EQ(menu.GetSubMenu(2)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &sink), 32778);
	EXPECT_EQ(sink.commands.size(), 1u);
	// A handler result of 0 stands for a menu closed without a choice.
	AfxSetPopupMenuHandler([](const CMenu&) { return 0u; });
	EXPECT_EQ(save->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &sink), 0);
	AfxSetPopupMenuHandler(previous);
	sink.UnsubclassWindow();
}

TEST(Menu, MenusMadeInCodeAndItemStates)
{
	CMenu popup;
	ASSERT_TRUE(popup.CreatePopupMenu());
	popup.AppendMenu(MF_STRING, 101, "하나");
	popup.AppendMenu(MF_SEPARATOR);
	popup.AppendMenu(MF_STRING | MF_GRAYED, 102, "둘");
	CMenu bar;
	bar.CreateMenu();
	bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), "메뉴");
	ASSERT_NE(bar.GetSubMenu(0), nullptr);
	EXPECT_EQ(bar.GetSubMenu(0)->GetMenuItemCount(), 3);
	// The separator takes a position and counts as an item, but its id is 0.
	EXPECT_EQ(bar.GetSubMenu(0)->GetMenuItemID(1), 0u);
	// Items 101 and 102 belong to the popup, yet they are asked for through the bar: a search by
	// command goes down into the submenus.
	EXPECT_EQ(bar.GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
	// The result is the state before the change, so enabling a grayed item answers MF_GRAYED. An
	// id that is not in the menu answers -1, as 999 does below.
	EXPECT_EQ(bar.EnableMenuItem(102, MF_ENABLED), MF_GRAYED);
	EXPECT_EQ(bar.GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED, 0u);
	EXPECT_EQ(bar.CheckMenuItem(101, MF_CHECKED), MF_UNCHECKED);
	EXPECT_EQ(bar.EnableMenuItem(999, MF_GRAYED), static_cast<UINT>(-1));
	EXPECT_TRUE(bar.DestroyMenu());
	EXPECT_EQ(bar.GetSubMenu(0), nullptr);
}

// Sizes of the resource bitmaps the dialogs rely on.
TEST(Bitmap, ResourceBitmapsHaveTheirSizes)
{
	App();
	struct
	{
		UINT id;
		int w, h;
	} cases[] = {{3523, 16, 16}, {3524, 16, 16}, {3525, 16, 17}, {3526, 16, 16}, {3527, 16, 16},
	             {2504, 16, 16}, {2505, 16, 16}, {2506, 16, 16}, {12176, 16, 13}, {12177, 16, 13},
	             {12183, 128, 16}, {12162, 32, 16}, {12199, 80, 80}, {12198, 128, 128},
	             {12214, 28, 10}, {12215, 28, 10}, {12216, 28, 10}, {12217, 28, 10},
	             {20017, 16, 10}, {20018, 16, 10}, {20021, 16, 10}, {20022, 16, 10}};
	for (const auto& c : cases)
	{
		CBitmap bmp;
		ASSERT_TRUE(bmp.LoadBitmap(c.id)) << c.id;
		BITMAP bm;
		ASSERT_TRUE(bmp.GetBitmap(&bm));
		EXPECT_EQ(bm.bmWidth, c.w) << c.id;
		EXPECT_EQ(bm.bmHeight, c.h) << c.id;
	}
	CBitmap missing;
	EXPECT_FALSE(missing.LoadBitmap(1));
	EXPECT_TRUE(missing.IsNull());
}

TEST(ImageList, StripsMasksReplaceAndDetach)
{
	App();
	CImageList tree;
	// The strip is 128 pixels wide, and cutting it every 16 pixels gives 128 / 16 = 8 pictures.
	// The last argument is the colour that becomes transparent.
	ASSERT_TRUE(tree.Create(12183, 16, 1, RGB(192, 192, 192)));
	EXPECT_EQ(tree.GetImageCount(), 8);
	// Light grey is transparent, the page stays.
	EXPECT_EQ(qAlpha(tree.GetImage(0).pixel(0, 0)), 0);
	EXPECT_EQ(qAlpha(tree.GetImage(0).pixel(5, 5)), 255);

	CImageList list;
	ASSERT_TRUE(list.Create(80, 80, ILC_COLOR24 | ILC_MASK, 100, 1));
	// A list that already has its pictures refuses a second Create; after the Detach below the
	// same call succeeds.
	EXPECT_FALSE(list.Create(80, 80, ILC_COLOR24 | ILC_MASK, 100, 1));
	CBitmap placeholder;
	ASSERT_TRUE(placeholder.LoadBitmap(12199));
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(list.Add(&placeholder, static_cast<CBitmap*>(nullptr)), i);
	CBitmap pic, mask;
	pic.CreateBitmap(80, 80, 1, 32, nullptr);
	pic.Image().fill(QColor(0, 0, 255));
	mask.CreateBitmap(80, 80, 1, 1, nullptr); // black: nothing transparent
	// White in the mask means transparent. Just the corner pixel is set, so the corner must lose
	// its alpha while the middle keeps the blue.
	mask.Image().setPixel(0, 0, qRgb(255, 255, 255));
	EXPECT_TRUE(list.Replace(1, &pic, &mask));
	// Three pictures were added, with indexes 0 to 2, so 3 is out of range and Replace does not
	// append.
	EXPECT_FALSE(list.Replace(3, &pic, &mask));
	EXPECT_EQ(Pixel(list.GetImage(1), 40, 40), qRgb(0, 0, 255) & 0xFFFFFF);
	EXPECT_EQ(qAlpha(list.GetImage(1).pixel(0, 0)), 0);
	// Replacing picture 1 must leave its neighbour as it was.
	EXPECT_EQ(list.GetImage(0).pixel(40, 40), placeholder.Image().pixel(40, 40));

	// A list control keeps showing a detached list; the object starts anew.
	QWidget host;
	auto* lw = new QListWidget(&host);
	CListCtrl ctrl;
	ctrl.SubclassWindow(lw);
	ctrl.SetImageList(&list, LVSIL_NORMAL);
	ctrl.InsertItem(0, "Type 1", 1);
	EXPECT_NE(list.Detach(), nullptr);
	// Detach gives the handle away, so the object is left with no handle and no pictures.
	EXPECT_EQ(list.GetSafeHandle(), nullptr);
	EXPECT_EQ(list.GetImageCount(), 0);
	ASSERT_EQ(lw->count(), 1);
	EXPECT_FALSE(lw->item(0)->icon().isNull());
	EXPECT_TRUE(list.Create(80, 80, ILC_COLOR24 | ILC_MASK, 100, 1));
	ctrl.UnsubclassWindow();
}

TEST(ListCtrl, IconViewItemsAndWorkerRedraw)
{
	App();
	QWidget host;
	CWnd hostWnd;
	hostWnd.SubclassWindow(&host);
	CListCtrl list;
	ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &hostWnd, 77));
	CImageList images;
	images.Create(80, 80, ILC_COLOR24 | ILC_MASK, 100, 1);
	CBitmap placeholder;
	placeholder.LoadBitmap(12199);
	for (int n = 1; n <= 3; ++n)
	{
		CString label;
		label.Format("Type %d", n);
		images.Add(&placeholder, static_cast<CBitmap*>(nullptr));
		// Each item gets its picture number before the control has an image list; the numbers take
		// effect once SetImageList runs after the loop.
		EXPECT_EQ(list.InsertItem(n - 1, label, n - 1), n - 1);
	}
	list.SetImageList(&images, LVSIL_NORMAL);
	EXPECT_EQ(list.GetItemCount(), 3);
	LVITEM item;
	// The mask names the fields GetItem is to fill, and iItem names the item to read.
	item.mask = LVIF_TEXT | LVIF_IMAGE;
	item.iItem = 2;
	ASSERT_TRUE(list.GetItem(&item));
	EXPECT_EQ(item.strText, "Type 3");
	EXPECT_EQ(item.iImage, 2);

	// A worker replaces a picture and asks for a redraw.
	CBitmap red;
	red.CreateBitmap(80, 80, 1, 32, nullptr);
	red.Image().fill(QColor(255, 0, 0));
	// The thread uses this test's locals by reference, so it has to be joined before they go out
	// of scope.
	std::thread worker([&] {
		images.Replace(1, &red, nullptr);
		LVITEM w;
		w.mask = LVIF_IMAGE;
		w.iItem = 1;
		w.iImage = 1;
		list.SetItem(&w);
		list.RedrawItems(1, 1);
	});
	worker.join();
	// Lets the GUI thread carry out whatever the worker left queued before the icon is read back.
	QCoreApplication::processEvents();
	auto* lw = qobject_cast<QListWidget*>(list.GetSafeHwnd());
	ASSERT_NE(lw, nullptr);
	const QImage shown = lw->item(1)->icon().pixmap(80, 80).toImage();
	EXPECT_EQ(Pixel(shown, 40, 40), qRgb(255, 0, 0) & 0xFFFFFF);
	EXPECT_EQ(lw->item(0)->text(), "Type 1");
	EXPECT_EQ(lw->viewMode(), QListView::IconMode);
	// Pictures are written just when the variable is set; no check depends on them.
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		host.resize(320, 220);
		host.show();
		QCoreApplication::processEvents();
		host.grab().save(QString(dir) + "/icon-list.png");
	}
	list.DestroyWindow();
	hostWnd.UnsubclassWindow();
}

namespace
{
// Draws as the check-mark button does: frame, face by state, mark, caption.
class COwnerButton : public CButton
{
public:
	// Chooses the face: light grey for nonzero, dark grey for 0.
	int m_nState = 1;
	// Counts the calls of DrawItem, which shows whether a button was treated as owner-drawn.
	int m_nDraws = 0;
	CBitmap m_mark;
	COwnerButton() { m_mark.LoadBitmap(12176); }
	void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
	{
		++m_nDraws;
		CDC* pDC = CDC::FromHandle(lpDIS->hDC);
		CRect rc(lpDIS->rcItem);
		// The frame comes first and fills the item's rectangle; the face then covers what lies
		// inside its edge.
		pDC->DrawFrameControl(&rc, DFC_BUTTON,
		                      DFCS_BUTTONPUSH | DFCS_FLAT | ((lpDIS->itemState & ODS_SELECTED) ? UINT(DFCS_PUSHED) : 0u));
		// Shrinks the rectangle by the edge width, 2 pixels across, so that the fill below does
		// not paint over the frame.
		rc.DeflateRect(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
		pDC->FillSolidRect(&rc, m_nState ? RGB(220, 220, 220) : RGB(128, 128, 128));
		// Text must not bring its own background, or the caption would paint a box over the face.
		// The old mode is put back at the end.
		const int old = pDC->SetBkMode(TRANSPARENT);
		CDC mem;
		mem.CreateCompatibleDC(pDC);
		CBitmap* pOld = mem.SelectObject(&m_mark);
		// Copies the mark to columns 7 to 22, the range the test later searches for green. The row
		// is reckoned from a height of 10: a face 20 high puts it at (20 - 10) / 2 = 5.
		pDC->BitBlt(7, (rc.Height() - 10) / 2, 16, 13, &mem, 0, 0, SRCCOPY);
		// Takes m_mark out of the memory DC before that DC ends, since the next draw selects the
		// same bitmap again.
		mem.SelectObject(pOld);
		CRect text(rc);
		// Leaves room for the mark, so the caption is centred in the remaining width and not
		// across the whole button.
		text.left += 25;
		pDC->SetTextColor(RGB(0, 0, 160));
		pDC->DrawText("강선 배치", &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
		pDC->SetBkMode(old);
	}
};
} // namespace

TEST(OwnerDraw, ButtonDrawsItsFaceMarkAndCaption)
{
	App();
	const CDlgTemplate tmpl{
	    43001, "owner", 120, 40, "굴림", 9, WS_POPUP | WS_CAPTION,
	    {{1001, "PUSHBUTTON", "강선 배치", 5, 5, 100, 16, BS_OWNERDRAW}, {1002, "PUSHBUTTON", "plain", 5, 22, 50, 14, 0}}};
	AfxRegisterDialogTemplate(tmpl);
	CDialog dlg(43001);
	ASSERT_TRUE(dlg.Create(43001));
	// Both objects have the same class and the same override. Only control 1001 has BS_OWNERDRAW
	// in the template, so the style alone decides whose DrawItem is called.
	COwnerButton button, plain;
	button.SubclassWindow(dlg.GetDlgItem(1001)->GetSafeHwnd());
	plain.SubclassWindow(dlg.GetDlgItem(1002)->GetSafeHwnd());
	EXPECT_TRUE(button.IsOwnerDraw());
	EXPECT_FALSE(plain.IsOwnerDraw());
	QWidget* w = button.GetSafeHwnd();
	// Grabbing renders the widget at once, without showing the dialog, and so brings about the
	// DrawItem calls counted below.
	const QImage img = w->grab().toImage();
	EXPECT_GT(button.m_nDraws, 0);
	EXPECT_EQ(plain.m_nDraws, 0);
	// This point lies inside the 2 pixel edge but near the top right corner, away from mark and
	// caption, so it shows the bare face.
	EXPECT_EQ(Pixel(img, w->width() - 5, 3), qRgb(220, 220, 220) & 0xFFFFFF);
	// The mark's green stroke inside the 16 x 13 copy at x 7.
	bool green = false;
	// Either grey face has red of at least 128 and fails the red limit, so a hit can only come
	// from something painted over it.
	for (int y = 0; y < img.height(); ++y)
		for (int x = 7; x < 23; ++x)
			green |= qGreen(img.pixel(x, y)) > 100 && qRed(img.pixel(x, y)) < 80;
	EXPECT_TRUE(green);
	// Caption in dark blue somewhere right of the mark.
	bool text = false;
	// The caption colour is (0, 0, 160). The limits leave room for smoothed letter edges and still
	// rule out both greys, and starting at column 30 keeps the mark out of the search.
	for (int y = 0; y < img.height(); ++y)
		for (int x = 30; x < img.width() - 3; ++x)
			text |= qBlue(img.pixel(x, y)) > 120 && qRed(img.pixel(x, y)) < 60;
	EXPECT_TRUE(text);
	button.m_nState = 0;
	// The new state shows only in a new drawing, hence the second grab.
	const QImage off = w->grab().toImage();
	EXPECT_EQ(Pixel(off, w->width() - 5, 3), qRgb(128, 128, 128) & 0xFFFFFF);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		off.save(QString(dir) + "/owner-button.png");
	button.UnsubclassWindow();
	plain.UnsubclassWindow();
	dlg.DestroyWindow();
}

TEST(OwnerDraw, DrawTextMeasuresAndDrawStateShowsDisabledText)
{
	App();
	CBitmap target;
	target.CreateBitmap(120, 30, 1, 32, nullptr);
	CDC dc;
	dc.CreateCompatibleDC(nullptr);
	dc.SelectObject(&target);
	dc.FillSolidRect(0, 0, 120, 30, RGB(255, 255, 255));
	CRect calc(0, 0, 0, 0);
	// With DT_CALCRECT nothing is drawn: the empty rectangle grows to the size of the text, and
	// the height is returned.
	const int h = dc.DrawText("하중 조합", &calc, DT_SINGLELINE | DT_CALCRECT);
	EXPECT_GT(h, 8);
	EXPECT_GT(calc.Width(), 20);
	// FillSolidRect leaves its colour behind as the DC's background colour.
	EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
	dc.DrawState(CPoint(2, 2), CSize(100, 20), "&Apply", DSS_DISABLED | DST_PREFIXTEXT, TRUE);
	// Takes the bitmap out of the DC before its pixels are examined.
	dc.SelectObject(static_cast<CBitmap*>(nullptr));
	bool shadow = false;
	for (int y = 0; y < 30; ++y)
		for (int x = 0; x < 120; ++x)
			shadow |= Pixel(target.Image(), x, y) == (qRgb(172, 168, 153) & 0xFFFFFF);
	EXPECT_TRUE(shadow);
	EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
}

TEST(Controls, LabelSpinAndTree)
{
	App();
	const CDlgTemplate tmpl{43002, "controls", 200, 150, "굴림", 9, WS_POPUP | WS_CAPTION,
	                        {{2001, "Forms.Label.1", "적합", 5, 5, 60, 12, 0},
	                         {2002, "EDITTEXT", "", 5, 20, 40, 12, 0},
	                         {2003, "msctls_updown32", "", 46, 20, 12, 12, 0},
	                         {2004, "SysTreeView32", "", 5, 40, 120, 100, 0}}};
	AfxRegisterDialogTemplate(tmpl);
	CDialog dlg(43002);
	ASSERT_TRUE(dlg.Create(43002));
	CLabelControl label;
	label.SubclassWindow(dlg.GetDlgItem(2001)->GetSafeHwnd());
	label.SetForeColor(RGB(255, 0, 0));
	auto* ql = qobject_cast<QLabel*>(label.GetSafeHwnd());
	ASSERT_NE(ql, nullptr);
	EXPECT_EQ(ql->palette().color(QPalette::WindowText), QColor(255, 0, 0));
	label.SetCaption("부적합");
	EXPECT_EQ(label.GetCaption(), "부적합");

	CSpinButtonCtrl spin;
	spin.SubclassWindow(dlg.GetDlgItem(2003)->GetSafeHwnd());
	spin.SetBuddy(dlg.GetDlgItem(2002));
	// Starting from 9 in the range 0 to 10, the first step reaches 10 and the second stays there:
	// the control stops at its limit and does not wrap round.
	spin.SetRange(0, 10);
	spin.SetPos(9);
	spin.Step(1);
	spin.Step(1);
	EXPECT_EQ(spin.GetPos(), 10);
	CString text;
	dlg.GetDlgItem(2002)->GetWindowText(text);
	// The buddy edit box follows the position as text, without any call on it from here.
	EXPECT_EQ(text, "10");

	CImageList images;
	// A strip 32 pixels wide cut every 16 gives two pictures, so 0 and 1 are the valid numbers for
	// the tree items below.
	ASSERT_TRUE(images.Create(12162, 16, 1, RGB(255, 0, 0)));
	EXPECT_EQ(images.GetImageCount(), 2);
	CTreeCtrl tree;
	tree.SubclassWindow(dlg.GetDlgItem(2004)->GetSafeHwnd());
	tree.SetImageList(&images, TVSIL_NORMAL);
	HTREEITEM group = tree.InsertItem("일반도", 1, 1);
	HTREEITEM page = tree.InsertItem("평면도", 0, 0, group);
	tree.SetItemData(page, 7);
	// Children are counted too: one group plus one page.
	EXPECT_EQ(tree.GetCount(), 2u);
	EXPECT_EQ(tree.GetChildItem(group), page);
	EXPECT_EQ(tree.GetParentItem(page), group);
	EXPECT_TRUE(tree.SelectItem(page));
	EXPECT_EQ(tree.GetSelectedItem(), page);
	EXPECT_EQ(tree.GetItemData(page), 7u);
	int image = -1, selected = -1;
	tree.GetItemImage(group, image, selected);
	EXPECT_EQ(image, 1);
	label.UnsubclassWindow();
	spin.UnsubclassWindow();
	tree.UnsubclassWindow();
	dlg.DestroyWindow();
}

namespace
{
// Green on black as a run window's list draws its lines; red frame on focus.
class COwnerList : public CListBox
{
public:
	// Item numbers in the order they were painted; a repaint adds them again.
	std::vector<UINT> drawn;
	void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
	{
		drawn.push_back(lpDIS->itemID);
		CDC* pDC = CDC::FromHandle(lpDIS->hDC);
		CRect rc(lpDIS->rcItem);
		// Each item paints its whole rectangle, so no earlier content shows through behind the
		// transparent text.
		pDC->FillSolidRect(&rc, (lpDIS->itemState & ODS_SELECTED) ? GetSysColor(COLOR_HIGHLIGHT) : RGB(0, 0, 0));
		pDC->SetTextColor(RGB(0, 255, 0));
		pDC->SetBkMode(TRANSPARENT);
		CString text;
		GetText(static_cast<int>(lpDIS->itemID), text);
		pDC->DrawText(text, &rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
	}
	// Fixes the row height at 18 pixels, which is why the test searches rows 0 to 17 for the first
	// item.
	void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override { lpMIS->itemHeight = 18; }
};
} // namespace

TEST(OwnerDraw, ListBoxDrawsEachItem)
{
	App();
	const CDlgTemplate tmpl{43003, "list", 160, 100, "굴림체", 9, WS_POPUP | WS_CAPTION,
	                        {{13702, "LISTBOX", "", 5, 5, 150, 90, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS}}};
	AfxRegisterDialogTemplate(tmpl);
	CDialog dlg(43003);
	ASSERT_TRUE(dlg.Create(43003));
	COwnerList list;
	list.SubclassWindow(dlg.GetDlgItem(13702)->GetSafeHwnd());
	EXPECT_TRUE(list.IsOwnerDraw());
	list.AddString("Start");
	list.AddString("해석 중...");
	const QImage img = list.GetSafeHwnd()->grab().toImage();
	// A lower bound, because an item may be painted more than once.
	EXPECT_GE(list.drawn.size(), 2u);
	// The first item's black face with green text.
	bool green = false;
	for (int y = 0; y < 18; ++y)
		for (int x = 0; x < img.width(); ++x)
			green |= qGreen(img.pixel(x, y)) > 200 && qRed(img.pixel(x, y)) < 60;
	EXPECT_TRUE(green);
	list.UnsubclassWindow();
	dlg.DestroyWindow();
}

namespace
{
// Green on black for the whole list, as the run window's list has it.
class CColorList : public CListBox
{
public:
	// A member and not a local, because CtlColor returns its address and the caller uses the brush
	// after the call has ended.
	CBrush m_brush{RGB(0, 0, 0)};
	CBrush* CtlColor(CDC* pDC, UINT nCtlColor) override
	{
		EXPECT_EQ(nCtlColor, static_cast<UINT>(CTLCOLOR_LISTBOX));
		pDC->SetTextColor(RGB(0, 255, 0));
		pDC->SetBkMode(TRANSPARENT);
		return &m_brush;
	}
};
} // namespace

TEST(OwnerDraw, ListColoursComeFromCtlColor)
{
	App();
	// The style is 0 here, so the list paints its own items and CtlColor supplies only the
	// colours.
	const CDlgTemplate tmpl{43004, "run", 160, 100, "굴림체", 9, WS_POPUP | WS_CAPTION,
	                        {{13702, "LISTBOX", "", 5, 5, 150, 90, 0}}};
	AfxRegisterDialogTemplate(tmpl);
	CDialog dlg(43004);
	ASSERT_TRUE(dlg.Create(43004));
	CColorList list;
	list.SubclassWindow(dlg.GetDlgItem(13702)->GetSafeHwnd());
	list.AddString("Start");
	QWidget* w = list.GetSafeHwnd();
	// The brush ends up as the palette's Base and the DC's text colour as its Text, so both can be
	// checked without painting.
	EXPECT_EQ(w->palette().color(QPalette::Base), QColor(0, 0, 0));
	EXPECT_EQ(w->palette().color(QPalette::Text), QColor(0, 255, 0));
	list.UnsubclassWindow();
	dlg.DestroyWindow();
}

namespace
{
// A press on the mark (x <= 20) toggles and is not a click; elsewhere the
// button's own handling runs and the parent hears BN_CLICKED.
class CMarkButton : public CButton
{
public:
	int m_nState = 0;
	// Counts presses on either part of the button, before the position is looked at.
	int m_nDown = 0;
	void OnLButtonDown(UINT nFlags, CPoint point) override
	{
		++m_nDown;
		if (point.x <= 20)
		{
			m_nState = !m_nState;
			return;
		}
		// The click starts in the base handler. The early return above skips it, which is why a
		// press on the mark sends no BN_CLICKED.
		CButton::OnLButtonDown(nFlags, point);
	}
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMarkButton, CButton)
	ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CClickDlg : public CDialog
{
public:
	explicit CClickDlg(UINT id) : CDialog(id) {}
	int m_nClicks = 0;
	void OnMark() { ++m_nClicks; }
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CClickDlg, CDialog)
	ON_BN_CLICKED(1001, &CClickDlg::OnMark)
END_MESSAGE_MAP()

void PressAt(QWidget* w, QPoint p)
{
	// sendEvent delivers at once, so the handlers have run when PressAt returns and no event loop
	// is needed. The release names no button as still held, since that argument gives the state
	// after the event.
	QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &press);
	QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &release);
}
} // namespace

TEST(OwnerDraw, MouseHandlersDecideWhetherTheButtonClicks)
{
	App();
	const CDlgTemplate tmpl{43005, "mark", 120, 40, "굴림", 9, WS_POPUP | WS_CAPTION,
	                        {{1001, "PUSHBUTTON", "강선 배치", 5, 5, 100, 16, BS_OWNERDRAW}}};
	AfxRegisterDialogTemplate(tmpl);
	CClickDlg dlg(43005);
	ASSERT_TRUE(dlg.Create(43005));
	CMarkButton button;
	button.SubclassWindow(dlg.GetDlgItem(1001)->GetSafeHwnd());
	QWidget* w = button.GetSafeHwnd();
	// x = 10 is within the mark's 20 pixels, so the state goes from 0 to 1 and the dialog hears
	// nothing. x = 80 below takes the other path: one click, and the state stays 1.
	PressAt(w, QPoint(10, 8));
	EXPECT_EQ(button.m_nState, 1);
	EXPECT_EQ(dlg.m_nClicks, 0);
	PressAt(w, QPoint(80, 8));
	EXPECT_EQ(button.m_nState, 1);
	EXPECT_EQ(dlg.m_nClicks, 1);
	EXPECT_EQ(button.m_nDown, 2);
	button.UnsubclassWindow();
	dlg.DestroyWindow();
}

TEST(Gdi, FontsReachTheWidgets)
{
	App();
	QWidget w;
	CWnd wnd;
	wnd.SubclassWindow(&w);
	CFont font;
	// The size is in tenths of a point, so 90 becomes 9.0 on the widget.
	font.CreatePointFont(90, "굴림체");
	wnd.SetFont(&font);
	// The window gives back the same CFont object it was handed, not another one with equal
	// values.
	EXPECT_EQ(wnd.GetFont(), &font);
	// The Korean face name is replaced by a substitute family: the fixed-width 굴림체 gives
	// NanumGothicCoding, the proportional 굴림 below gives NanumGothic.
	EXPECT_EQ(w.font().family(), "NanumGothicCoding");
	EXPECT_DOUBLE_EQ(w.font().pointSizeF(), 9.0);
	CFont bold;
	// 12 pixels high at 96 dpi is 9 points.
	bold.CreateFont(-12, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "굴림");
	EXPECT_EQ(bold.GetPointSize10(), 90);
	wnd.SetFont(&bold);
	EXPECT_EQ(w.font().family(), "NanumGothic");
	EXPECT_TRUE(w.font().bold());
	wnd.UnsubclassWindow();
}
