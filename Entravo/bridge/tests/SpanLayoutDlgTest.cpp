// Step 30004: the lengths along the bridge and the last span that follows
// the slab length.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/SpanLayoutDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class SpanLayoutDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		AfxClearRecordedMessages();
		m_pData = std::make_unique<CDataManage>();
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
		Bridge()->m_dLengthSlab = 100000.0;
		Bridge()->m_nQtyJigan = 2;
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), nullptr);
		m_pDlg = m_pStd->GetSpanLayoutDlg();
	}
	void TearDown() override
	{
		m_pStd.reset();
		m_pData.reset();
	}
	CDararIzidurApp* Bridge() { return m_pData->GetBridge(); }
	void Edit(int nCol, const char* text)
	{
		m_pDlg->GetGrid().SetTextMatrix(1, nCol, text);
		m_pDlg->OnCellChangedData(nullptr, nullptr);
	}
	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
	CSpanLayoutDlg* m_pDlg = nullptr;
};
}

TEST_F(SpanLayoutDlgTest, ANewBridgeSharesItsSlabAmongTheSpans)
{
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	EXPECT_EQ(Bridge()->m_dDisEnd[0], 100.0);
	EXPECT_EQ(Bridge()->m_dDisEnd[1], 50.0);
	EXPECT_EQ(Bridge()->m_dDisEnd[2], 500.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[0], 49450.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[1], 49450.0);
	EXPECT_STREQ((LPCTSTR)CSpanLayoutDlg::MakeBridgeLengthText(Bridge()), "50.100 + 50.100 = 100.200");
	CGridCtrl& g = m_pDlg->GetGrid();
	ASSERT_EQ(g.GetColumnCount(), 9);
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, 4), "L1");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, 8), "J2");
	EXPECT_TRUE(g.GetItemState(1, 5) & GVIS_READONLY) << "the last span follows the others";

	Bridge()->m_nQtyJigan = 1;
	Bridge()->m_dLengthJigan[0] = 98900.0;
	EXPECT_STREQ((LPCTSTR)CSpanLayoutDlg::MakeBridgeLengthText(Bridge()), "100.200 = 100.200");
}

TEST_F(SpanLayoutDlgTest, TheLastSpanKeepsTheSlabLengthAndNoSpanGoesEmpty)
{
	m_pDlg->CreateWindow(nullptr);
	Edit(4, "40000");
	EXPECT_EQ(Bridge()->m_dLengthJigan[0], 40000.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[1], 58900.0);
	// J1 lies outside the slab: the spans stay.
	Edit(1, "200");
	EXPECT_EQ(Bridge()->m_dDisEnd[0], 200.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[1], 58900.0);

	struct Case
	{
		int nCol;
		const char* text;
	} refused[] = {{4, "-5"}, {4, "0"}, {2, "-1"}, {4, "99000"}};
	for (const Case& c : refused)
	{
		AfxClearRecordedMessages();
		Edit(c.nCol, c.text);
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << c.text;
		EXPECT_EQ(Bridge()->m_dLengthJigan[0], 40000.0) << c.text;
		EXPECT_EQ(Bridge()->m_dLengthJigan[1], 58900.0) << c.text;
		EXPECT_EQ(Bridge()->m_dDisEnd[1], 50.0) << c.text;
		EXPECT_EQ(m_pDlg->GetGrid().GetTextMatrixDouble(1, 4), 40000.0) << c.text;
	}
}
