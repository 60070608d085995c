#pragma once
// The plate-girder sample bridge opened in the program and switched to
// drawing mode, as a new user meets it: the main window shown, the page tree
// filled, message boxes collected (answered "yes").

#include "ShellFrameFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawStd.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>


class SampleBridgeDrawingMode : public ShellFrameFixture
{
protected:
	void SetUp() override
	{
		ShellFrameFixture::SetUp();
		if (HasFatalFailure())
			return;
		m_old = AfxSetMessageBoxHandler([this](const CString& s, const CString&, UINT) {
			m_arrMsg.Add(s);
			return IDYES;
		});
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
		velmo_test::MakeSampleGirderBridge(*m_pDoc->m_pDataManage, 90.0);
		m_pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
		m_pFrame->resize(1400, 1000);
		m_pFrame->show();
		QApplication::processEvents();
		m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
		QApplication::processEvents();
		m_pView = m_pFrame->GetActiveProjectView();
		ASSERT_NE(m_pView, nullptr);
		m_pStd = m_pDoc->m_pDrawStd;
		m_pFrame->GetPageTree()->Refresh(m_pDoc);
		m_pTree = m_pFrame->GetPageTree()->GetTree();
	}

	void TearDown() override
	{
		if (m_old)
			AfxSetMessageBoxHandler(m_old);
		ShellFrameFixture::TearDown();
	}

	CVelmoDoc* m_pDoc = nullptr;
	CVelmoView* m_pView = nullptr;
	CDrawStd* m_pStd = nullptr;
	QTreeWidget* m_pTree = nullptr;
	CStringArray m_arrMsg;
	AfxMessageBoxHandler m_old;
};
