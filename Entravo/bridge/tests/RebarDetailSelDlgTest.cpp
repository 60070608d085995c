// The rebar detail popup: opens on the cell's type in both lists, keeps
// them in step, and does not close while a list is still rendering.
#include "Entravo/bridge/tests/PopupTestHost.h"
#include "Entravo/framework/tests/ShapeThumbTestBlocks.h"

#include "Entravo/bridge/RebarDetailSelDlg.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace
{
int Selected(CShapeThumbListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

bool Visible(CShapeThumbListCtrl& list, int i)
{
	auto* l = qobject_cast<QListWidget*>(list.GetSafeHwnd());
	return l != nullptr && l->viewport()->rect().intersects(l->visualItemRect(l->item(i)));
}

void Finish(CRebarDetailSelDlg& dlg)
{
	dlg.GetListSmall().WaitForThumbnails();
	dlg.GetListLarge().WaitForThumbnails();
}
}

TEST(RebarDetailSelDlg, OpensOnTheCellTypeAndReturnsTheChoice)
{
	CPopupGridHost host;
	struct Case
	{
		const char* cell;
		int nClickLarge; // -1: none
		bool bClearSmall;
		const char* after;
	} cases[] = {{"12", -1, false, "12"},
	             {"12", 39, false, "40"},
	             // Nothing picked: the rebar keeps its detail (there is no type 0).
	             {"5", -1, true, "5"}};
	for (const Case& k : cases)
	{
		CRebarDetailSelDlg popup;
		int nSmall = -1, nLarge = -1;
		bool bVisibleSmall = false, bVisibleLarge = false;
		CString sShown;
		int nCountSmall = 0, nCountLarge = 0;
		const CString after = host.Run(popup, k.cell, [&] {
			Finish(popup);
			nSmall = Selected(popup.GetListSmall());
			nLarge = Selected(popup.GetListLarge());
			nCountSmall = popup.GetListSmall().GetItemCount();
			nCountLarge = popup.GetListLarge().GetItemCount();
			bVisibleSmall = Visible(popup.GetListSmall(), nSmall);
			bVisibleLarge = Visible(popup.GetListLarge(), nLarge);
			popup.GetDlgItemText(13214, sShown);
			if (k.nClickLarge >= 0)
				popup.GetListLarge().ClickItem(k.nClickLarge);
			if (k.bClearSmall)
				popup.GetListSmall().SetItemState(nSmall, 0, LVIS_SELECTED);
		});
		const int t = std::atoi(k.cell);
		EXPECT_EQ(nCountSmall, 85);
		EXPECT_EQ(nCountLarge, 85);
		EXPECT_EQ(nSmall, t - 1) << k.cell;
		EXPECT_EQ(nLarge, t - 1) << k.cell;
		EXPECT_TRUE(bVisibleSmall);
		EXPECT_TRUE(bVisibleLarge);
		EXPECT_EQ(std::string((LPCTSTR)sShown), "Type " + std::to_string(t));
		EXPECT_STREQ((LPCTSTR)after, k.after) << k.cell;
	}
}

TEST(RebarDetailSelDlg, ADoubleClickConfirmsAndTheLayoutFollowsTheSize)
{
	CPopupGridHost host;
	CRebarDetailSelDlg popup;
	CRect rcSmall, rcLarge, rcOk;
	popup.m_strText = "3";
	QTimer::singleShot(0, [&] {
		Finish(popup);
		popup.GetSafeHwnd()->resize(700, 500);
		QCoreApplication::processEvents();
		popup.GetListSmall().GetWindowRect(&rcSmall);
		popup.GetListLarge().GetWindowRect(&rcLarge);
		popup.ScreenToClient(&rcSmall);
		popup.ScreenToClient(&rcLarge);
		popup.GetDlgItem(IDOK)->GetWindowRect(&rcOk);
		popup.ScreenToClient(&rcOk);
		popup.GetListLarge().ClickItem(6, TRUE);
	});
	EXPECT_EQ(popup.DoModal(), IDOK);
	EXPECT_STREQ((LPCTSTR)popup.m_strText, "7");
	EXPECT_EQ(rcSmall, CRect(210, 10, 700 - 10, 500 - 40));
	EXPECT_EQ(rcLarge, CRect(10, 10, 210, 500 - 40));
	EXPECT_EQ(rcOk.TopLeft(), CPoint(700 - 190, 500 - 30));
}

TEST(RebarDetailSelDlg, DoesNotCloseWhileAListIsBusy)
{
	EntravoApp();
	CRebarDetailSelDlg popup;
	popup.m_strText = "1";
	std::vector<bool> busyAt;
	std::vector<int> stillOpen;
	CMessageRecorder messages;
	QTimer::singleShot(0, [&] {
		busyAt.push_back(popup.IsBusy());
		for (UINT nEnd : {IDOK, IDCANCEL})
		{
			if (popup.IsBusy())
			{
				popup.SendMessage(WM_COMMAND, MAKELONG(nEnd, BN_CLICKED), 0);
				stillOpen.push_back(popup.GetModalResult());
			}
		}
		if (popup.IsBusy())
		{
			popup.GetSafeHwnd()->close();
			stillOpen.push_back(popup.GetModalResult());
		}
		Finish(popup);
		popup.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	EXPECT_EQ(popup.DoModal(), IDOK);
	ASSERT_EQ(busyAt, std::vector<bool>{true}) << "85 + 85 thumbnails take a while";
	for (int r : stillOpen)
		EXPECT_EQ(r, -1);
	ASSERT_FALSE(messages.m_texts.empty());
	EXPECT_EQ(messages.m_texts.size(), stillOpen.size());
	EXPECT_EQ(messages.m_texts[0], "제원읽기중입니다. 잠시만 기다려 주세요.");
}

TEST(RebarDetailSelDlg, TheThumbnailsShowTheirShapes)
{
	EntravoApp();
	const CTestRebarBlocks blocks(CRebarDetailSelDlg::kTypes);
	CRebarDetailSelDlg popup;
	popup.m_strText = "12";
	QImage shot;
	std::vector<int> plain; // items still showing a picture without the shape's block
	QTimer::singleShot(0, [&] {
		Finish(popup);
		QCoreApplication::processEvents();
		const QImage placeholder = AfxLoadResourceImage(12199).convertToFormat(QImage::Format_RGB32);
		for (CShapeThumbListCtrl* pList : {&popup.GetListSmall(), &popup.GetListLarge()})
			for (int i = 0; i < pList->GetItemCount(); ++i)
			{
				const QImage img = pList->GetImageList(LVSIL_NORMAL)->GetImage(i);
				// A shape's bar crosses the middle; the frame-only picture is
				// empty there.
				int nDark = 0;
				for (int y = img.height() * 2 / 5; y < img.height() * 3 / 5; ++y)
					for (int x = img.width() * 2 / 5; x < img.width() * 3 / 5; ++x)
						nDark += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
				if (nDark == 0 || img.convertToFormat(QImage::Format_RGB32) == placeholder)
					plain.push_back(i);
			}
		shot = popup.GetSafeHwnd()->grab().toImage();
		popup.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	popup.DoModal();
	EXPECT_TRUE(plain.empty()) << plain.size() << " thumbnails without their shape";
	ASSERT_FALSE(shot.isNull());
	// The small list (right) shows dark thumbnail strokes.
	long nInk = 0;
	for (int y = 20; y < shot.height() - 60; ++y)
		for (int x = 220; x < shot.width() - 20; ++x)
			nInk += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
	EXPECT_GT(nInk, 2000);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/rebar-detail-popup.png");
}
