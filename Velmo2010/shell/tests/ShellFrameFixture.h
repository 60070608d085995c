#pragma once
// The program's application and main window, offscreen and not shown, as the
// shell tests drive them; a test opens its document itself.

#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include <gtest/gtest.h>

#include <memory>

class ShellFrameFixture : public ::testing::Test
{
protected:
	// A fixture that goes on after this one checks HasFatalFailure() first.
	void SetUp() override
	{
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
	}
	void TearDown() override
	{
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}

	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
