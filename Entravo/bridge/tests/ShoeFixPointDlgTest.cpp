// "교량받침 고정점 선택": the bearing grid of a three-girder, two-span
// bridge, the directions that a fixed choice sets on the other bearings,
// the double click that fixes a bearing at 45 degrees, and the reset.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class ShoeFixPointDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		m_pData = std::make_unique<CDataManage>();
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
		Bridge()->m_nQtyJigan = 2;
		Bridge()->MakeGirder(3, TRUE);
		for (long j = 0; j <= 2; ++j)
			Bridge()->m_strJijumName[j].Format("S%ld", j + 1);
		SetAll(1);
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), nullptr);
		m_pDlg = std::make_unique<CShoeFixPointDlg>(m_pStd.get());
		ASSERT_TRUE(m_pDlg->Create(CShoeFixPointDlg::IDD));
	}
	void TearDown() override
	{
		m_pDlg.reset();
		m_pStd.reset();
		m_pData.reset();
	}
	CDararIzidurApp* Bridge() { return m_pData->GetBridge(); }
	void SetAll(BYTE c)
	{
		for (long g = 0; g < 3; ++g)
			for (long j = 0; j <= 2; ++j)
				Bridge()->GetGirder(g)->GetShoe(j)->SetDir(c);
	}
	// The codes of the bearings, one text per girder ("support 0, 1, 2").
	std::vector<std::string> Codes()
	{
		std::vector<std::string> v;
		for (long g = 0; g < 3; ++g)
		{
			std::string s;
			for (long j = 0; j <= 2; ++j)
				s += char('0' + Bridge()->GetGirder(g)->GetShoe(j)->GetDirectionShoe());
			v.push_back(s);
		}
		return v;
	}
	// The user picks a text in the cell of girder g at support j.
	void Pick(int g, int j, const char* text)
	{
		m_pDlg->GetGrid().SetTextMatrix(g + 1, j + 1, text);
		m_pDlg->GetGrid().SetFocusCell(g + 1, j + 1);
		m_pDlg->OnCellChangedData(nullptr, nullptr);
	}
	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
	std::unique_ptr<CShoeFixPointDlg> m_pDlg;
};
}  // namespace

TEST_F(ShoeFixPointDlgTest, OneRowPerGirderAndOneColumnPerSupport)
{
	CGridCtrl& grid = m_pDlg->GetGrid();
	ASSERT_EQ(grid.GetRowCount(), 4);
	ASSERT_EQ(grid.GetColumnCount(), 4);
	EXPECT_STREQ((LPCTSTR)grid.GetTextMatrix(0, 0), "구 분");
	EXPECT_STREQ((LPCTSTR)grid.GetTextMatrix(0, 1), "S1");
	EXPECT_STREQ((LPCTSTR)grid.GetTextMatrix(0, 3), "S3");
	EXPECT_STREQ((LPCTSTR)grid.GetTextMatrix(3, 0), "3");
	EXPECT_STREQ((LPCTSTR)grid.GetTextMatrix(2, 2), "양방향단");
}

TEST_F(ShoeFixPointDlgTest, AFixedChoiceSetsTheOthersAndAMovableOneOnlyItself)
{
	// Fixed: girder 2 at the second support.  Its support moves
	// transversely, its girder longitudinally, the rest both ways.
	Pick(1, 1, "고정단");
	EXPECT_EQ(Codes(), (std::vector<std::string>{"121", "303", "121"}));
	EXPECT_STREQ((LPCTSTR)m_pDlg->GetGrid().GetTextMatrix(1, 2), "횡방향가동");
	EXPECT_STREQ((LPCTSTR)m_pDlg->GetGrid().GetTextMatrix(2, 1), "종방향가동");

	// A movable choice changes that bearing alone.
	Pick(0, 0, "종방향가동");
	EXPECT_EQ(Codes(), (std::vector<std::string>{"321", "303", "121"}));

	// A 45-degree fixed bearing counts as fixed too, and every bearing that
	// is not fixed is set anew: one under a fixed girder and a fixed support
	// moves both ways, as does one under neither.
	Pick(2, 2, "고정단 45도");
	EXPECT_EQ(Codes(), (std::vector<std::string>{"122", "301", "314"}));
}

TEST_F(ShoeFixPointDlgTest, DoubleClickFixesABothWaysBearingAtFortyFiveDegreesOnReadBack)
{
	CGridCtrl& grid = m_pDlg->GetGrid();
	grid.DoubleClickCell(3, 3);
	EXPECT_STREQ((LPCTSTR)grid.GetTextMatrix(3, 3), "고정단 45도");
	EXPECT_EQ(Bridge()->GetGirder(2)->GetShoe(2)->GetDirectionShoe(), 1) << "taken on the next reading back";
	m_pDlg->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	EXPECT_EQ(Bridge()->GetGirder(2)->GetShoe(2)->GetDirectionShoe(), 4);
}

TEST_F(ShoeFixPointDlgTest, ResetMakesEveryBearingMovableBothWays)
{
	Pick(1, 1, "고정단");
	ASSERT_TRUE(CShoeFixPointDlg::HasFixedShoe(Bridge()));
	m_pDlg->OnButtonReset();
	EXPECT_EQ(Codes(), (std::vector<std::string>{"111", "111", "111"}));
	EXPECT_FALSE(CShoeFixPointDlg::HasFixedShoe(Bridge()));
	EXPECT_STREQ((LPCTSTR)m_pDlg->GetGrid().GetTextMatrix(2, 2), "양방향단");
}
