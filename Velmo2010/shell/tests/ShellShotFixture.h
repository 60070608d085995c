#pragma once
// The main window shown at 1600 × 1000 with an empty document, for the
// tests that take a picture of a step in it.

#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// Lets posted events and deferred deletions run, so the window is drawn as
// a person would see it.
inline void SettleShot()
{
	for (int i = 0; i < 5; ++i)
	{
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QApplication::processEvents();
	}
}

class ShellShotFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
		m_pFrame->resize(1600, 1000);
		m_pFrame->show();
		SettleShot();
	}
	void TearDown() override
	{
		if (CVelmoDoc* pDoc = m_pApp->GetDocument())
			pDoc->SetModifiedFlag(FALSE);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
		SettleShot();
	}
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
