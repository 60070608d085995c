// The file-loading window and the overview window of the detail steps.
#include "EntravoTestApp.h"

#include "Entravo/framework/FileLoadingDlg.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DataManage.h"

#include <DavaroView/DavaroView.h>

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CReadingStep : public CWnd
{
public:
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		(void)lParam;
		if (message == WM_FILE_LOADING_READ)
		{
			m_nReads++;
			m_nArg = (int)wParam;
			m_bWindowStood = m_pDlg != nullptr && m_pDlg->GetSafeHwnd() != nullptr && !m_pDlg->GetSafeHwnd()->isHidden();
		}
		return 0;
	}
	CFileLoadingDlg* m_pDlg = nullptr;
	int m_nReads = 0;
	int m_nArg = 0;
	bool m_bWindowStood = false;
};

void Wait(int ms)
{
	QElapsedTimer t;
	t.start();
	while (t.elapsed() < ms)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
}
}

TEST(FrameworkDialogsTest, TheFileIsReadInsideTheLoadingWindowWhichThenCloses)
{
	EntravoApp();
	CReadingStep owner;
	CFileLoadingDlg dlg;
	owner.m_pDlg = &dlg;
	dlg.m_pOwner = &owner;
	dlg.m_nMessage = 7;
	EXPECT_EQ(dlg.DoModal(), IDOK);
	EXPECT_EQ(owner.m_nReads, 1);
	EXPECT_EQ(owner.m_nArg, 7);
	EXPECT_TRUE(owner.m_bWindowStood) << "the window stands while the file is read";
	EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST(FrameworkDialogsTest, ADoubleClickWithoutAStepGrowsTheCircleAndSendsNothing)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	CGeneralBaseStd std(data.get(), nullptr);
	CStepFrameStub frame;
	std.ShowTotalView(nullptr);
	CTotalViewDlg* pView = std.GetTotalView();
	ASSERT_NE(pView->GetSafeHwnd(), nullptr);
	ASSERT_NE(pView->GetView(), nullptr);
	pView->StartClick(CPoint(20, 20));
	Wait(300);
	EXPECT_EQ(pView->GetClickRadius(), CTotalViewDlg::kClickRadius);
	EXPECT_TRUE(frame.m_sent.empty());
	std.HideTotalView();
	EXPECT_TRUE(pView->GetSafeHwnd()->isHidden());
}
