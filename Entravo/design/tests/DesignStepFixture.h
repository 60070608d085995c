#pragma once
// The design basics step (30001) on the shared fixture bridge: a data root
// with the 3-span 4-girder turnover-girder bridge, the input manager with a
// document, and the step's window made as the frame makes it.

#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/design/DesignGridPageBase.h"
#include "Entravo/design/DesignPageDlg.h"
#include "Entravo/framework/StackedPage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Document.h>

#include <gtest/gtest.h>

#include <memory>

namespace design_test
{
class DesignStepTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		AfxClearRecordedMessages();
		m_pData = std::make_unique<CDataManage>();
		velmo_test::BuildBridge(*m_pData);
		m_pData->SetNewProjectDefaults();
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), nullptr);
		m_pStd->m_pDoc = &m_doc;
		m_doc.SetTitle("시험교.brp");
	}
	void TearDown() override
	{
		if (m_pDlg != nullptr && m_pDlg->GetSafeHwnd() != nullptr)
			m_pDlg->DestroyWindow();
		m_pStd.reset();
		m_pData.reset();
		AfxClearRecordedMessages();
	}
	void SetBridgeType(long n) { m_pData->GetOwnGlobalOption()->SetDesignBridgeType(n); }
	// The step of the manager, its window made (the first time: defaults).
	CDesignPageDlg* Enter()
	{
		m_pDlg = static_cast<CDesignPageDlg*>(m_pStd->GetDlgOfMenuID(30001));
		if (m_pDlg->GetSafeHwnd() != nullptr)
			m_pDlg->DestroyWindow();
		m_pDlg->CreateWindow(nullptr);
		return m_pDlg;
	}
	template <class T>
	T* Page(UINT nID)
	{
		return dynamic_cast<T*>(m_pDlg->GetPageObject(nID));
	}
	// Types into a cell as the person does: an edit cell through the grid's
	// editor (the grid notifies its page), a list cell by the chosen text
	// and the grid's notification to the page.
	static void Type(CDesignGridPageBase* pPage, int nRow, int nCol, const char* szText)
	{
		CGridCtrl& g = pPage->GetGrid();
		g.SetFocusCell(nRow, nCol);
		if (g.GetCellType(nRow, nCol) == GVET_EDIT && g.EditCell(nRow, nCol, szText, true))
		{
			g.EndEdit(TRUE);
			return;
		}
		g.SetTextMatrix(nRow, nCol, szText);
		NM_GRIDVIEW nm;
		nm.hdr.code = GVN_CELL_CHANGED_DATA;
		nm.iRow = nRow;
		nm.iColumn = nCol;
		pPage->OnCellChangedData(&nm.hdr, nullptr);
	}
	std::vector<AfxRecordedMessage> Messages() const { return AfxGetRecordedMessages(); }

	CDocument m_doc;
	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
	CDesignPageDlg* m_pDlg = nullptr;
};
}
