/*
 * Checks that a worker job's posts arrive at its owner dialog on the GUI thread and in the order
 * sent. The job alternates numbers and texts and closes with an end code; the dialog records each
 * one while the test pumps messages.
 */
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>

#include <mfc/ThreadWork.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QElapsedTimer>

#include <vector>

namespace
{
const UINT WM_REPORT_PROGRESS = WM_APP + 1010;

class CReportDlg : public CDialog
{
public:
	CReportDlg() : CDialog(9401) {}
	std::vector<std::pair<WPARAM, CString>> m_heard;
	bool m_bAllOnGui = true;
	bool m_bEnd = false;
	LRESULT OnProgress(WPARAM w, LPARAM l)
	{
		m_bAllOnGui = m_bAllOnGui && AfxIsGuiThread();
		CString s;
		// Code 1 brings a pointer to a CString, which is copied here; for the other codes the
		// value itself is the number.
		if (w == 1)
			s = *reinterpret_cast<const CString*>(l);
		else
			s.Format("%ld", static_cast<long>(l));
		m_heard.emplace_back(w, s);
		if (w == 4)
			m_bEnd = true;
		return 0;
	}
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReportDlg, CDialog)
	ON_MESSAGE(WM_REPORT_PROGRESS, &CReportDlg::OnProgress)
END_MESSAGE_MAP()

class CSheetJob : public CThreadWork
{
public:
	UINT DoWork() override
	{
		for (int i = 1; i <= 20; ++i)
		{
			PostToOwner(0, i);
			CString s;
			s.Format("시트 %d", i);
			PostTextToOwner(1, s);
		}
		PostToOwner(4, 0);
		return 1;
	}
};
} // namespace

TEST(ThreadPostTest, AJobsPostsReachTheWindowOnTheGuiThreadInOrder)
{
	App();
	CDlgTemplate t;
	t.nIDD = 9401;
	t.cx = 100;
	t.cy = 40;
	AfxRegisterDialogTemplate(t);
	CReportDlg dlg;
	ASSERT_TRUE(dlg.Create(9401));
	CSheetJob job;
	ASSERT_TRUE(job.Begin(&dlg, WM_REPORT_PROGRESS));
	QElapsedTimer clock;
	clock.start();
	// The time limit turns a lost end message into a failed check instead of an endless loop.
	while (!dlg.m_bEnd && clock.elapsed() < 10000)
		PumpMessages();
	job.WaitForWork();
	ASSERT_TRUE(dlg.m_bEnd);
	EXPECT_TRUE(dlg.m_bAllOnGui);
	// 20 rounds of two posts plus the end code make 41; numbers sit at even indexes, texts at odd
	// ones.
	ASSERT_EQ(dlg.m_heard.size(), 41u);
	for (int i = 0; i < 20; ++i)
	{
		EXPECT_EQ(dlg.m_heard[2 * i].first, 0u);
		EXPECT_EQ(dlg.m_heard[2 * i].second, CString(std::to_string(i + 1).c_str()));
		CString s;
		s.Format("시트 %d", i + 1);
		EXPECT_EQ(dlg.m_heard[2 * i + 1].second, s);
	}

	// Posts to a window that is gone are dropped.
	CSheetJob late;
	ASSERT_TRUE(late.Begin(&dlg, WM_REPORT_PROGRESS));
	// The posts are now queued but not delivered, as nothing has pumped since Begin.
	late.WaitForWork();
	dlg.DestroyWindow();
	dlg.m_heard.clear();
	PumpMessages();
	EXPECT_TRUE(dlg.m_heard.empty());
}
