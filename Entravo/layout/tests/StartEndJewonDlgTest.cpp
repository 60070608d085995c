// Step 30008: the girder-end dimensions of both ends, the 5:1 rule on the
// row edited, the manhole switches and the taper type per side.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "Entravo/layout/StartEndJewonDlg.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/section/DrawJong.h"

#include <Davaro/Davaro.h>

#include <mfcwnd/Controls.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace startend_test
{
struct StartEndFixture
{
	explicit StartEndFixture(long nBridgeType = 0) : w(nBridgeType)
	{
		pStep = static_cast<CStartEndJewonDlg*>(w.m_pStd->GetDlgOfIDD(CStartEndJewonDlg::IDD));
		w.m_pFrame->Show(30008);
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return w.Bridge(); }
	std::vector<std::string> Row(int nRow)
	{
		std::vector<std::string> v;
		for (int c = 1; c <= CStartEndJewonDlg::kDims; ++c)
			v.push_back((LPCTSTR)pStep->GetGrid().GetTextMatrix(nRow, c));
		return v;
	}
	void SetCell(int nRow, int nCol, const char* text)
	{
		pStep->GetGrid().SetTextMatrix(nRow, nCol, text);
		pStep->GetGrid().SetFocusCell(nRow, nCol);
		pStep->OnCellChangedData(nullptr, nullptr);
	}
	void Click(UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	BOOL Enabled(UINT nID) { return pStep->GetDlgItem(nID)->IsWindowEnabled(); }
	WalkedBridge w;
	CStartEndJewonDlg* pStep = nullptr;
};
using StartEndRow = std::vector<std::string>;
}
using namespace startend_test;

TEST(StartEndJewonDlg, DefaultsOfAPlateGirderAndATurnoverGirder)
{
	{
		StartEndFixture f;
		ASSERT_NE(f.pStep->GetSafeHwnd(), nullptr);
		EXPECT_EQ(f.Row(1), (StartEndRow{"1500", "1000", "200", "0", "0", "0", "0"}));
		EXPECT_EQ(f.Row(2), (StartEndRow{"1500", "1000", "200", "0", "0", "0", "0"}));
		EXPECT_EQ(f.pStep->m_nTaperType, 0);
		EXPECT_EQ(f.pStep->m_nCornerType, 1);
		EXPECT_FALSE(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_BITMAP_SQUARE)->GetSafeHwnd()->isHidden());
		EXPECT_TRUE(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_BITMAP_ANGLE)->GetSafeHwnd()->isHidden());
		// The girder geometry reads the same slots: the end's C lowers its end.
		EXPECT_EQ(f.Bridge()->GetGirderEndDim(1, 2), 200.0);
		EXPECT_EQ(f.Bridge()->m_dGirderEnd[5], 200.0);
		EXPECT_EQ(f.Bridge()->m_dGirderEnd[3], 1500.0);
	}
	{
		StartEndFixture f(2);
		f.Bridge()->m_dHeightBindConc = 450.0;
		f.Bridge()->m_dDepthBindConcEmbed = 36.0;
		f.pStep->SetDataDefault();
		f.pStep->SetDataInit();
		EXPECT_EQ(f.Row(1), (StartEndRow{"750", "2070", "414", "0", "0", "0", "0"}));
		EXPECT_EQ(f.Row(2), (StartEndRow{"750", "2070", "414", "0", "0", "0", "0"}));
	}
}

TEST(StartEndJewonDlg, TheSlopeRuleHoldsOnTheRowEditedAndComparesNumbers)
{
	StartEndFixture f;
	const CString kMessage = "거더 경사면과 높이의 비(5:1)가 맞지 않습니다.\n다시 확인해 주십시오";
	f.SetCell(1, 2, "1250");
	EXPECT_EQ(f.Row(1)[2], "250");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	f.SetCell(1, 3, "300");
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(AfxGetRecordedMessages()[0].text, kMessage);
	EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("시점부 제원"));
	EXPECT_EQ(f.Row(1)[1], "1500");
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 1), 1500.0);
	EXPECT_EQ(f.Row(2)[1], "1500") << "the end follows the start";

	// A C that equals B / 5 as a number matches, however it is written.
	for (const char* c : {"250", "250.0", "250.000"})
	{
		f.SetCell(1, 2, "1250");
		AfxClearRecordedMessages();
		f.SetCell(1, 3, c);
		EXPECT_TRUE(AfxGetRecordedMessages().empty()) << c;
		EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 1), 1250.0) << c;
		EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 2), 250.0) << c;
	}

	// With the end row free, an edit of the end keeps the end 5:1 and leaves
	// the start as it stands.
	static_cast<CButton*>(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_CHECK_SAMESTTEND))->SetCheck(0);
	f.Click(CStartEndJewonDlg::IDC_CHECK_SAMESTTEND);
	EXPECT_FALSE(f.pStep->GetGrid().GetItemState(2, 2) & GVIS_READONLY);
	f.pStep->SelectRow(2);
	const StartEndRow start = f.Row(1);
	f.SetCell(2, 2, "900");
	EXPECT_EQ(f.Row(2)[2], "180") << "the end's C follows the end's B";
	EXPECT_EQ(f.Row(1), start) << "the start row is not touched";
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(1, 1), 900.0);
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(1, 2), 180.0);
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 1), 1250.0);
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 2), 250.0);
	AfxClearRecordedMessages();
	f.SetCell(2, 3, "400");
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("종점부 제원"));
	EXPECT_EQ(f.Row(2)[1], "2000");
	EXPECT_EQ(f.Row(1), start);
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(1, 1), 2000.0);
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(1, 2), 400.0);
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 1), 1250.0);
}

TEST(StartEndJewonDlg, ANegativeDimensionIsRefusedAndTheBridgeKeepsItsOwn)
{
	StartEndFixture f;
	const StartEndRow start = f.Row(1), end = f.Row(2);
	for (int c = 1; c <= CStartEndJewonDlg::kDims; ++c)
	{
		AfxClearRecordedMessages();
		f.SetCell(1, c, "-10");
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c;
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("시점부 제원"));
		EXPECT_EQ(f.Row(1), start) << c;
		EXPECT_EQ(f.Row(2), end) << c;
		EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, c - 1), std::atof(start[(size_t)c - 1].c_str())) << c;
	}
}

TEST(StartEndJewonDlg, ManholeSwitchesFillAndClearBothEnds)
{
	StartEndFixture f;
	EXPECT_FALSE(f.Enabled(CStartEndJewonDlg::IDC_CHECK_REINFORCE));
	static_cast<CButton*>(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_CHECK_MANHOLE))->SetCheck(1);
	f.Click(CStartEndJewonDlg::IDC_CHECK_MANHOLE);
	EXPECT_EQ(f.Row(1), (StartEndRow{"1500", "1000", "200", "300", "800", "150", "50"}));
	EXPECT_EQ(f.Row(2), (StartEndRow{"1500", "1000", "200", "300", "800", "150", "50"}));
	EXPECT_TRUE(f.Enabled(CStartEndJewonDlg::IDC_CHECK_REINFORCE));
	EXPECT_FALSE(f.Enabled(CStartEndJewonDlg::IDC_RADIO_ROUND));
	static_cast<CButton*>(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_CHECK_REINFORCE))->SetCheck(1);
	f.Click(CStartEndJewonDlg::IDC_CHECK_REINFORCE);
	EXPECT_TRUE(f.Enabled(CStartEndJewonDlg::IDC_RADIO_ROUND));
	EXPECT_EQ(f.Bridge()->m_cGirderEndSwitch[CDararIzidur::kReinforcePlate], 1);

	static_cast<CButton*>(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_CHECK_MANHOLE))->SetCheck(0);
	f.Click(CStartEndJewonDlg::IDC_CHECK_MANHOLE);
	EXPECT_EQ(f.Row(1), (StartEndRow{"1500", "1000", "200", "0", "0", "0", "0"}));
	EXPECT_EQ(f.Row(2), (StartEndRow{"1500", "1000", "200", "0", "0", "0", "0"}));
	EXPECT_EQ(f.Bridge()->m_cGirderEndSwitch[CDararIzidur::kReinforcePlate], 0);
	EXPECT_EQ(f.Bridge()->m_cGirderEndSwitch[CDararIzidur::kManhole], 0);
	EXPECT_FALSE(f.Enabled(CStartEndJewonDlg::IDC_CHECK_REINFORCE));
	EXPECT_FALSE(f.Enabled(CStartEndJewonDlg::IDC_RADIO_SQUARE));
	EXPECT_FALSE(f.Enabled(CStartEndJewonDlg::IDC_RADIO_ROUND));
}

TEST(StartEndJewonDlg, TheTaperTypeBelongsToTheSideBeingEdited)
{
	StartEndFixture f;
	f.pStep->SelectRow(2);
	EXPECT_EQ(f.pStep->m_nSide, 1);
	static_cast<CButton*>(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_RADIO_TAPER_SQUARE))->SetCheck(0);
	static_cast<CButton*>(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_RADIO_TAPER_ANGLE))->SetCheck(1);
	f.Click(CStartEndJewonDlg::IDC_RADIO_TAPER_ANGLE);
	EXPECT_FALSE(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_BITMAP_ANGLE)->GetSafeHwnd()->isHidden());
	EXPECT_EQ(f.Bridge()->m_cGirderEndSwitch[CDararIzidur::kTaperEnd], 0) << "a radio alone saves nothing";
	f.pStep->OnButtonApply();
	EXPECT_EQ(f.Bridge()->m_cGirderEndSwitch[CDararIzidur::kTaperEnd], 1);
	EXPECT_EQ(f.Bridge()->m_cGirderEndSwitch[CDararIzidur::kTaperStt], 0);
	// The preview shows the end region of the side being edited: the sketch
	// runs from the bridge's end line (x 0) back over the slab end, girder
	// end, bearing, thickening A and taper B and 500 beyond.
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->DrawInputDavaroView(FALSE);
	dom.SetCalcExtRect();
	const CDararIzidurApp* b = f.Bridge();
	const double dSketch = b->m_dDisEnd[5] + b->m_dDisEnd[4] + b->m_dDisEnd[3] + b->GetGirderEndDim(1, 0) +
	                       b->GetGirderEndDim(1, 1) + 500.0;
	CDavaro sketch;
	CVelmoDrawJong(f.pStep->GetStd()->GetDataManage()).DrawJongSttEnd(&sketch, FALSE);
	sketch.SetCalcExtRect();
	EXPECT_NEAR(sketch.GetExtRect().Width(), dSketch, 1.0);
	EXPECT_NEAR(std::max(sketch.GetExtRect().left, sketch.GetExtRect().right), 0.0, 1e-6);
	EXPECT_LE(std::min(dom.GetExtRect().left, dom.GetExtRect().right), -dSketch + 1.0);
	f.pStep->SetView(nullptr, nullptr);
	f.pStep->SelectRow(1);
	EXPECT_EQ(f.pStep->m_nTaperType, 0);
	EXPECT_FALSE(f.pStep->GetDlgItem(CStartEndJewonDlg::IDC_BITMAP_SQUARE)->GetSafeHwnd()->isHidden());
}

// The start's C typed into the girder-end grid is the slab end's rise that
// the cross sections add at the start abutment; it survives a reopening.
TEST(StartEndJewonDlg, TheStartCIsTheSlabEndCAfterReopening)
{
	// The reopened root outlives the walk (the newest root's options are the
	// program's).
	auto pReopened = std::make_unique<CDataManage>();
	StartEndFixture f;
	EXPECT_EQ(f.Bridge()->m_dSlabEndCStt, 200.0);
	f.SetCell(1, 3, "350");
	EXPECT_EQ(f.Bridge()->GetGirderEndDim(0, 2), 350.0);
	EXPECT_EQ(f.Bridge()->m_dSlabEndCStt, 350.0);
	// The end's C is not the start's.
	f.SetCell(2, 3, "120");
	EXPECT_EQ(f.Bridge()->m_dSlabEndCStt, 350.0);
	CDataManage& reopened = *pReopened;
	velmo_test::LoadRoot(reopened, velmo_test::StoreRoot(*f.w.m_pData));
	EXPECT_EQ(reopened.GetBridge()->m_dSlabEndCStt, 350.0);
	EXPECT_EQ(reopened.GetBridge()->GetGirderEndDim(0, 2), 350.0);
}
