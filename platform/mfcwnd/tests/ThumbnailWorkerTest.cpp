// The pattern of a thumbnail list: a list control in icon view shows a
// placeholder per item at once; a worker renders each picture off screen
// into an image, replaces the image list's picture and asks for a redraw,
// never waiting for the GUI thread; the list's destructor stops the worker.
#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Gdi.h>

#include <mfc/ThreadWork.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
class CThumbList;

class CThumbWorker : public CThreadWork
{
public:
	explicit CThumbWorker(CThumbList* pList) : m_pList(pList) {}
	UINT DoWork() override;
	CThumbList* m_pList;
};

class CThumbList : public CListCtrl
{
public:
	CThumbList() : m_worker(this) {}
	~CThumbList() override
	{
		m_worker.Abort(TRUE);
		m_worker.WaitForWork();
	}
	void Fill(int nCount, int nDelayMs)
	{
		m_nDelayMs = nDelayMs;
		m_images.Create(80, 80, ILC_COLOR24 | ILC_MASK, 100, 1);
		CBitmap placeholder;
		placeholder.LoadBitmap(12199);
		for (int n = 1; n <= nCount; ++n)
		{
			CString label;
			label.Format("Type %d", n);
			m_images.Add(&placeholder, static_cast<CBitmap*>(nullptr));
			InsertItem(n - 1, label, n - 1);
		}
		SetImageList(&m_images, LVSIL_NORMAL);
		m_worker.Begin(nullptr, 0);
	}
	// Renders the next picture; TRUE when nothing is left.
	BOOL RenderNext()
	{
		if (m_worker.IsAbort() || GetSafeHwnd() == nullptr)
			return TRUE;
		const int i = m_nNext++;
		if (i >= GetItemCount())
			return TRUE;
		std::this_thread::sleep_for(std::chrono::milliseconds(m_nDelayMs));
		CBitmap bmp;
		bmp.CreateBitmap(80, 80, 1, 32, nullptr);
		bmp.Image().fill(QColor(236, 233, 216));
		{
			QPainter p(&bmp.Image());
			p.fillRect(10, 10, 60, 60, QColor(0, 0, 200));
		}
		// The button face is transparent.
		CBitmap mask;
		mask.CreateBitmap(80, 80, 1, 1, nullptr);
		for (int y = 0; y < 80; ++y)
			for (int x = 0; x < 80; ++x)
				if ((bmp.Image().pixel(x, y) & 0xFFFFFF) == (qRgb(236, 233, 216) & 0xFFFFFF))
					mask.Image().setPixel(x, y, qRgb(255, 255, 255));
		if (m_worker.IsAbort())
			return TRUE;
		m_images.Replace(i, &bmp, &mask);
		RedrawItems(i, i);
		++m_nRendered;
		return FALSE;
	}
	CImageList m_images;
	CThumbWorker m_worker;
	std::atomic<int> m_nNext{0};
	std::atomic<int> m_nRendered{0};
	int m_nDelayMs = 0;
};

UINT CThumbWorker::DoWork()
{
	while (!m_pList->RenderNext())
		std::this_thread::yield();
	return 0;
}
} // namespace

TEST(ThumbnailWorker, PicturesReplaceThePlaceholdersAndClosingStopsTheWorker)
{
	App();
	QWidget host;
	CWnd hostWnd;
	hostWnd.SubclassWindow(&host);
	{
		CThumbList list;
		ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 400, 300), &hostWnd, 1));
		list.Fill(6, 0);
		list.m_worker.WaitForWork();
		QCoreApplication::processEvents();
		EXPECT_EQ(list.m_nRendered, 6);
		auto* lw = qobject_cast<QListWidget*>(list.GetSafeHwnd());
		ASSERT_EQ(lw->count(), 6);
		const QImage shown = lw->item(5)->icon().pixmap(80, 80).toImage();
		EXPECT_EQ(shown.pixel(40, 40) & 0xFFFFFF, qRgb(0, 0, 200) & 0xFFFFFF);
		EXPECT_EQ(qAlpha(list.m_images.GetImage(5).pixel(2, 2)), 0);
		EXPECT_EQ(lw->item(5)->text(), "Type 6");
	}
	{
		// Closed while rendering: the worker ends without the rest.
		CThumbList list;
		ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 400, 300), &hostWnd, 2));
		list.Fill(200, 5);
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
		list.m_worker.Abort(TRUE);
		list.m_worker.WaitForWork();
		EXPECT_LT(list.m_nRendered, 200);
	}
	QCoreApplication::processEvents();
	hostWnd.UnsubclassWindow();
}
