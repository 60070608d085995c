// The shape thumbnail list: placeholders at once, thumbnails rendered by
// its worker into a store shared by the lists of a size class.
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/framework/tests/ShapeThumbTestBlocks.h"

#include "Entravo/framework/ShapeThumbListCtrl.h"

#include <mfcwnd/Gdi.h>

#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Gives each test a plain QWidget, wrapped as a CWnd, as the parent of its lists. The tests fill
// lists, mostly wait for the worker, and then look at the pictures and at how far the rendered
// count has moved. The count is static and carries over between tests, so only differences from a
// value read beforehand mean anything.
class ThumbListTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		m_pHost = std::make_unique<QWidget>();
		m_hostWnd.SubclassWindow(m_pHost.get());
	}
	// Lets go of the widget while m_pHost still keeps it alive.
	void TearDown() override { m_hostWnd.UnsubclassWindow(); }
	void Make(CShapeThumbListCtrl& list, UINT nID)
	{
		// A failed ASSERT here leaves only Make; the calling test runs on.
		ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 400, 300), &m_hostWnd, nID));
	}
	std::unique_ptr<QWidget> m_pHost;
	CWnd m_hostWnd;
};

QImage Thumb(CShapeThumbListCtrl& list, int i) { return list.GetImageList(LVSIL_NORMAL)->GetImage(i); }

// Dark pixels in the middle fifth of a picture.
int DarkInMiddle(const QImage& img)
{
	int n = 0;
	// Integer bounds: at 80 pixels they run from 32 up to but not including 48, so a block can
	// score at most 16 * 16 = 256.
	for (int y = img.height() * 2 / 5; y < img.height() * 3 / 5; ++y)
		for (int x = img.width() * 2 / 5; x < img.width() * 3 / 5; ++x)
			if (qGray(img.pixel(x, y)) < 128 && qAlpha(img.pixel(x, y)) > 0)
				++n;
	return n;
}

// Dark pixels near the edges (the frame, within 8 % of the size).
int DarkOnFrame(const QImage& img)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			// Distance to the nearest of the four edges, 0 on the border itself. For a width of 80
			// the limit is 80 * 8 / 100 = 6, a band seven pixels deep.
			const int d = std::min(std::min(x, img.width() - 1 - x), std::min(y, img.height() - 1 - y));
			if (d <= img.width() * 8 / 100 && qGray(img.pixel(x, y)) < 128)
				++n;
		}
	return n;
}
}

TEST_F(ThumbListTest, AnEmptyRangeInsertsNothingAndItsWorkerEndsAtOnce)
{
	CShapeThumbListCtrl list;
	Make(list, 1);
	const long nBefore = CShapeThumbListCtrl::GetRenderedCount();
	list.FillTypes(1, 0, 80, 80);
	list.WaitForThumbnails();
	EXPECT_EQ(list.GetItemCount(), 0);
	EXPECT_FALSE(list.IsRendering());
	EXPECT_EQ(CShapeThumbListCtrl::GetRenderedCount(), nBefore);
}

TEST_F(ThumbListTest, ThumbnailsShowTheBlocksAndASecondListReusesThem)
{
	// Blocks exist for shapes 1 to 6 only, while eight types are requested below, so shapes 7 and
	// 8 cover the case without a block.
	const CTestRebarBlocks blocks(6);
	QImage placeholder = AfxLoadResourceImage(12199);
	{
		CShapeThumbListCtrl first;
		Make(first, 1);
		first.FillTypes(1, 8, 80, 80);
		EXPECT_EQ(first.GetItemCount(), 8);
		EXPECT_STREQ((LPCTSTR)first.GetItemText(7, 0), "Type 8");
		first.WaitForThumbnails();
		for (int i = 0; i < 8; ++i)
		{
			const QImage img = Thumb(first, i);
			ASSERT_EQ(img.size(), QSize(80, 80));
			// QImage comparison also looks at the pixel format; without a common one the pictures
			// could differ for that reason alone.
			EXPECT_NE(img.convertToFormat(QImage::Format_RGB32), placeholder.convertToFormat(QImage::Format_RGB32)) << i;
			EXPECT_GT(DarkOnFrame(img), 40) << "the frame " << i;
			if (i < 6)
				EXPECT_GT(DarkInMiddle(img), 50) << "the block of shape " << i + 1;
			else
				EXPECT_EQ(DarkInMiddle(img), 0) << "no block: the frame only, shape " << i + 1;
		}
		// The list shows them.
		auto* lw = qobject_cast<QListWidget*>(first.GetSafeHwnd());
		ASSERT_EQ(lw->count(), 8);
		EXPECT_GT(DarkInMiddle(lw->item(2)->icon().pixmap(80, 80).toImage()), 50);

		// Read while the first list is still alive, since its presence keeps the store filled for
		// the second.
		const long nRendered = CShapeThumbListCtrl::GetRenderedCount();
		CShapeThumbListCtrl second;
		Make(second, 2);
		second.FillTypes(1, 8, 80, 80);
		// Asked before the wait, so it shows that no worker was needed at all, not that one had
		// already finished.
		EXPECT_FALSE(second.IsRendering());
		second.WaitForThumbnails();
		EXPECT_EQ(CShapeThumbListCtrl::GetRenderedCount(), nRendered) << "nothing rendered again";
		EXPECT_EQ(Thumb(second, 3), Thumb(first, 3));
	}
	// Both lists gone: the next list of the class renders anew.
	CShapeThumbListCtrl third;
	Make(third, 3);
	const long nBefore = CShapeThumbListCtrl::GetRenderedCount();
	third.FillTypes(1, 3, 80, 80);
	third.WaitForThumbnails();
	EXPECT_EQ(CShapeThumbListCtrl::GetRenderedCount(), nBefore + 3);
}

TEST_F(ThumbListTest, AListGoneInMidRenderingStopsItsWorker)
{
	const long nBefore = CShapeThumbListCtrl::GetRenderedCount();
	const int kMany = 400;
	QElapsedTimer t;
	{
		CShapeThumbListCtrl list;
		Make(list, 1);
		// Enough large pictures that work is still left when the list goes out of scope.
		list.FillTypes(1, kMany, 160, 160);
		EXPECT_TRUE(list.IsRendering());
		// Started as the last statement of the block, so the time read after it is that of the
		// list's destructor.
		t.start();
	}
	const qint64 nMs = t.elapsed();
	// Fewer than 400 new pictures show that the worker stopped early instead of finishing its
	// range.
	EXPECT_LT(CShapeThumbListCtrl::GetRenderedCount() - nBefore, kMany);
	EXPECT_LT(nMs, 2000);
	// Posts of the list that is gone find nothing.
	QCoreApplication::processEvents();
}

TEST_F(ThumbListTest, AListShowingTheStoreKeepsItWhenAnotherGoes)
{
	const CTestRebarBlocks blocks(3);
	CShapeThumbListCtrl keeper;
	Make(keeper, 1);
	keeper.FillTypes(1, 3, 80, 80);
	keeper.WaitForThumbnails();
	const QImage before = Thumb(keeper, 1);
	{
		CShapeThumbListCtrl other;
		Make(other, 2);
		other.FillTypes(1, 3, 80, 80);
	}
	// The slots are empty now; the keeper still shows its pictures.
	EXPECT_EQ(Thumb(keeper, 1), before);
	// Three new renderings show that the departure of the other list emptied the store, although
	// the keeper was still there.
	CShapeThumbListCtrl fresh;
	Make(fresh, 3);
	const long nBefore = CShapeThumbListCtrl::GetRenderedCount();
	fresh.FillTypes(1, 3, 80, 80);
	fresh.WaitForThumbnails();
	EXPECT_EQ(CShapeThumbListCtrl::GetRenderedCount(), nBefore + 3);
	// Refilling the store must not change what the keeper shows either.
	EXPECT_EQ(Thumb(keeper, 1), before);
}
