#include <Tabwerk/WmfViewerDlg.h>
#include <Tabwerk/WmfViewerWnd.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include <memory>
#include <thread>

namespace
{
std::shared_ptr<const std::vector<unsigned char>> Png(QColor c)
{
	QImage img(40, 30, QImage::Format_RGB32);
	img.fill(c);
	QByteArray bytes;
	QBuffer buf(&bytes);
	buf.open(QIODevice::WriteOnly);
	img.save(&buf, "PNG");
	return std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end());
}
} // namespace

TEST(WmfViewerWnd, ShowsTheDrawingsAWorkerAdded)
{
	App();
	CWmfViewerDlg& list = CWmfViewerDlg::Instance();
	list.RemoveAll();
	CWmfViewerWnd::Install();
	const auto* first = reinterpret_cast<CDavaro*>(0x10);
	list.SetPicture(first, Png(Qt::blue));
	list.InsertDavaro(const_cast<CDavaro*>(first), "단면도");
	EXPECT_TRUE(list.CreateOrShowWindow(nullptr, 0));
	CWmfViewerWnd* wnd = CWmfViewerWnd::GetWindow();
	ASSERT_NE(wnd, nullptr);
	EXPECT_FALSE(wnd->IsWindowVisible());
	EXPECT_EQ(wnd->GetCount(), 1);
	EXPECT_EQ(wnd->GetName(0), "단면도");
	EXPECT_TRUE(wnd->HasPicture());

	// A report worker adds a drawing without a picture and asks to show.
	std::thread worker([&] {
		list.InsertDavaro(reinterpret_cast<CDavaro*>(0x20), "평면도");
		list.CreateOrShowWindow(nullptr, 1);
	});
	worker.join();
	QCoreApplication::processEvents();
	EXPECT_TRUE(wnd->IsWindowVisible());
	EXPECT_EQ(wnd->GetCount(), 2);
	EXPECT_FALSE(wnd->Select(1));
	EXPECT_TRUE(wnd->Select(0));
	CWmfViewerWnd::DestroyAll();
	CWmfViewerDlg::SetWindowHandler(nullptr);
	list.RemoveAll();
}
