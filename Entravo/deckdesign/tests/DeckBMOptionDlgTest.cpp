// Step 30069, the deck quantity options: the summary of the defaults, the
// item buttons and the select-all and clear-all buttons, the detail grids'
// units, layouts and locks, and the option files.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "Entravo/deckdesign/DeckBMOptionDlg.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/deckdata/BMOption.h"
#include "VelmoData/deckdata/RimvoData.h"

#include "testsupport/ScratchDir.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>

#include <QImage>
#include <cstdlib>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace deck_bmoption
{
std::vector<BYTE> Store(CBMOption& opt)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	opt.Serialize(ar);
	ar.Close();
	return file.GetBufferCopy();
}

// The plate-girder bridge (two guard walls, no noise walls) with the step
// shown and its options at their defaults.
struct OptionStep
{
	explicit OptionStep(long nBridgeType = 0) : w(nBridgeType)
	{
		// The slab step's defaults give the deck its two guard walls.
		w.m_pStd->GetDlgOfIDD(12009)->SetDataDefault();
		w.m_pFrame->Show(30069);
		pStep = static_cast<CDeckBMOptionDlg*>(w.m_pStd->GetDlgOfIDD(CDeckBMOptionDlg::IDD));
		pStep->SetDataDefault();
		pStep->SetDataInit();
		AfxClearRecordedMessages();
	}
	CBMOption& Opt() const { return *pStep->Option(); }
	CGridCtrl& Grid() const { return pStep->GetGrid(); }
	// Types a text into a cell of the detail grid and lets the step store it.
	void Edit(int nRow, int nCol, const char* szText) const
	{
		Grid().SetTextMatrix(nRow, nCol, szText);
		Grid().SetFocusCell(nRow, nCol);
		pStep->OnCellChangedData(nullptr, nullptr);
	}
	std::vector<std::string> Summary() const
	{
		CStringArray lines;
		pStep->MakeOptionSummary(lines);
		std::vector<std::string> v;
		for (INT_PTR i = 0; i < lines.GetSize(); ++i)
			v.emplace_back((LPCTSTR)lines[i]);
		return v;
	}
	WalkedBridge w;
	CDeckBMOptionDlg* pStep = nullptr;
};

bool Contains(const std::vector<std::string>& v, const std::string& s)
{
	return std::find(v.begin(), v.end(), s) != v.end();
}
size_t IndexOf(const std::vector<std::string>& v, const std::string& prefix)
{
	for (size_t i = 0; i < v.size(); ++i)
		if (v[i].rfind(prefix, 0) == 0)
			return i;
	return v.size();
}
}
using namespace deck_bmoption;

TEST(DeckBMOption, OpensWithItsCaptionAndSummarisesTheDefaults)
{
	OptionStep s;
	ASSERT_NE(s.pStep->GetSafeHwnd(), nullptr);
	EXPECT_EQ(s.pStep->GetCaption(), CString("수량 출력 옵션"));
	EXPECT_TRUE(s.pStep->IsValid());
	CString sPave;
	s.pStep->GetDlgItem(14125)->GetWindowText(sPave);
	EXPECT_EQ(sPave, CString("아스팔트포장"));

	const std::vector<std::string> v = s.Summary();
	ASSERT_GT(v.size(), 40u);
	EXPECT_EQ(v[0], "\n");
	EXPECT_EQ(v[1], "  ☞ 수량 출력 옵션 설정 내용 ☜ \n\n");
	// Entry 5: slab, guard wall and joint complexity without indent.
	const size_t n5 = IndexOf(v, "      5. 철근가공 조립  :");
	ASSERT_LT(n5 + 3, v.size());
	EXPECT_EQ(v[n5 + 1].rfind("                    - 슬 래 브  : ", 0), 0u) << v[n5 + 1];
	EXPECT_EQ(v[n5 + 2].rfind("                    - 방 호 벽  : ", 0), 0u) << v[n5 + 2];
	EXPECT_EQ(v[n5 + 3].rfind("                    - 신축이음 : ", 0), 0u) << v[n5 + 3];
	EXPECT_EQ(v[n5 + 4].rfind("      6. ", 0), 0u);
	// Entry 14 per support: 0.120 tonf on all four quantities.
	const size_t n14 = IndexOf(v, "     14. 신축이음         :");
	ASSERT_LT(n14 + 4, v.size());
	EXPECT_EQ(v[n14 + 1], "                    - 수량기준 :    지점별 수량   (tonf)\n");
	for (size_t k : {n14 + 3, n14 + 4})
	{
		const std::string& line = v[k];
		size_t nFound = 0;
		for (size_t p = line.find("0.120 tonf"); p != std::string::npos; p = line.find("0.120 tonf", p + 1))
			++nFound;
		EXPECT_EQ(nFound, 2u) << line;
	}
	EXPECT_TRUE(Contains(v, "     20. 방음판넬         :    미적용\n"));
	EXPECT_EQ(v.back(), "     29. 전 선 관          :    미적용\n");

	// The pane holds the same lines, in order.
	std::string all;
	for (const auto& line : v)
		all += line;
	EXPECT_EQ(std::string((LPCTSTR)s.pStep->GetSummary().GetText()), all);
	// Railing lengths follow the slab and the wing walls.
	CRimvoData* pDeck = s.w.m_pData->GetDeckData();
	EXPECT_DOUBLE_EQ(s.Opt().m_dNumbers[0],
	                 pDeck->GetLengthSlabTotal(1) + s.Opt().m_dWingWall[0] + s.Opt().m_dWingWall[1]);
	EXPECT_DOUBLE_EQ(s.Opt().m_dNumbers[2], (s.Opt().m_dNumbers[0] + s.Opt().m_dNumbers[1]) / 2);
	// Without a noise wall the panel heights keep their defaults.
	EXPECT_DOUBLE_EQ(s.Opt().m_dSoundProofHeightLeft, 2000.0);
}

TEST(DeckBMOption, SelectAllAndClearAllTouchOnlyTheItemFlags)
{
	OptionStep s;
	s.Opt().m_dPaveThick = 77.0;
	s.Opt().m_sNotchType = "알루미늄판";
	CBMOption expected = s.Opt();
	for (long nCode = CDeckBMOptionDlg::kFirstItem; nCode <= CDeckBMOptionDlg::kLastItem; ++nCode)
		*CDeckBMOptionDlg::ItemFlag(expected, nCode) = 0;

	s.pStep->SendMessage(WM_COMMAND, MAKELONG(CDeckBMOptionDlg::IDC_BUTTON_SELECT_ALL, BN_CLICKED), 0);
	for (long nCode = CDeckBMOptionDlg::kFirstItem; nCode <= CDeckBMOptionDlg::kLastItem; ++nCode)
		EXPECT_EQ(*CDeckBMOptionDlg::ItemFlag(s.Opt(), nCode), 1) << nCode;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(CDeckBMOptionDlg::IDC_BUTTON_CLEAR_ALL, BN_CLICKED), 0);
	EXPECT_EQ(Store(s.Opt()), Store(expected));
	for (long nCode = CDeckBMOptionDlg::kFirstItem; nCode <= CDeckBMOptionDlg::kLastItem; ++nCode)
		EXPECT_EQ(s.pStep->GetItemButton(nCode)->GetCheck(), 0) << nCode;

	// Every numbered line then reads "미적용" and nothing else follows it.
	const std::vector<std::string> v = s.Summary();
	EXPECT_EQ(v.size(), 2u + 29u);
	for (size_t i = 2; i < v.size(); ++i)
		EXPECT_NE(v[i].find("미적용\n"), std::string::npos) << v[i];
	// No item picked yet: the grid still shows only its header.
	EXPECT_EQ(s.pStep->GetCurItem(), 0);
	EXPECT_EQ(s.Grid().GetRowCount(), 1);
}

TEST(DeckBMOption, CheckMarkTogglesOneFlagAndCaptionOnlyShowsTheGrid)
{
	OptionStep s;
	const std::vector<BYTE> before = Store(s.Opt());
	// The caption of "택코팅": its grid, nothing stored.
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14098, BN_CLICKED), 0);
	EXPECT_EQ(s.pStep->GetCurItem(), 1007);
	EXPECT_EQ(s.Grid().GetTextMatrix(1, 0), CString("택코팅"));
	EXPECT_EQ(Store(s.Opt()), before);

	// The mark of "교면방수" toggled: only that flag changes, its grid shows.
	const int bWas = s.Opt().m_bWaterproof;
	CCheckMarkButton* pButton = s.pStep->GetItemButton(1008);
	pButton->SetCheckState(!bWas);
	s.pStep->SendMessage(WM_CHECKMARK_TOGGLED, 14155, 0);
	EXPECT_EQ(s.Opt().m_bWaterproof, !bWas);
	EXPECT_EQ(s.pStep->GetCurItem(), 1008);
	EXPECT_EQ(s.Grid().GetTextMatrix(1, 1), CDeckBMOptionDlg::GetApplyText(!bWas));
	CBMOption expected;
	{
		std::vector<BYTE> b = before;
		CMemFile file(b.data(), (UINT)b.size());
		CArchive ar(&file, CArchive::load);
		expected.Serialize(ar);
	}
	expected.m_bWaterproof = !bWas;
	EXPECT_EQ(Store(s.Opt()), Store(expected));
}

TEST(DeckBMOption, ItemOffLocksItsCellsInTheLockedColour)
{
	OptionStep s;
	struct Case
	{
		UINT nButton;
		std::vector<std::pair<int, int>> locked;
		std::vector<std::pair<int, int>> open;  // stays editable even when off
	} cases[] = {
	    {14125, {{1, 2}, {1, 3}}, {{1, 1}}},                         // pavement
	    {14098, {{1, 2}, {1, 3}}, {{1, 1}}},                         // tack coat
	    {14144, {{1, 2}, {1, 3}}, {{1, 1}}},                         // guard fence
	    {14172, {{2, 1}, {2, 2}}, {{1, 1}}},                         // name post
	    {14099, {{2, 1}, {3, 1}, {3, 2}}, {{1, 1}}},                 // styrofoam
	    {14147, {{2, 1}, {11, 1}, {5, 2}, {9, 3}, {10, 3}}, {{10, 2}}},  // expansion joint
	    {14085, {{2, 2}, {5, 2}}, {}},                               // wing walls
	};
	for (const Case& c : cases)
	{
		s.pStep->SendMessage(WM_COMMAND, MAKELONG(c.nButton, BN_CLICKED), 0);
		const long nCode = s.pStep->GetCurItem();
		s.Edit(1, 1, "미적용");
		EXPECT_EQ(*CDeckBMOptionDlg::ItemFlag(s.Opt(), nCode), 0) << nCode;
		for (auto [r, col] : c.locked)
		{
			EXPECT_TRUE(s.Grid().GetItemState(r, col) & GVIS_READONLY) << nCode << " " << r << "," << col;
			EXPECT_EQ(s.Grid().GetItemBkColour(r, col), CDeckBMOptionDlg::kColorLocked) << nCode;
		}
		for (auto [r, col] : c.open)
			EXPECT_FALSE(s.Grid().GetItemState(r, col) & GVIS_READONLY) << nCode << " " << r << "," << col;
		s.Edit(1, 1, "적용");
		for (auto [r, col] : c.locked)
			if (!(nCode == 1027 && col != 2))
			{
				EXPECT_FALSE(s.Grid().GetItemState(r, col) & GVIS_READONLY) << nCode << " " << r << "," << col;
			}
	}
}

TEST(DeckBMOption, OneValueItemsShowTheirTitleValueAndUnit)
{
	OptionStep s;
	s.Opt().m_dPaveThick = 77.4;
	s.Opt().m_dTackCoat = 1.5;
	s.Opt().m_dGuardFenceHeight = 1080.0;
	const struct
	{
		UINT nButton;
		long nCode;
		const char* szTitle;
		const char* szValue;
		const char* szUnit;
	} cases[] = {
	    {14125, 1006, "두께", "77", "mm"},
	    {14098, 1007, "도포", "1.5", "배"},
	    {14144, 1019, "높이", "1.1", "m"},
	};
	for (const auto& c : cases)
	{
		s.pStep->SendMessage(WM_COMMAND, MAKELONG(c.nButton, BN_CLICKED), 0);
		EXPECT_EQ(s.pStep->GetCurItem(), c.nCode);
		EXPECT_EQ(s.Grid().GetColumnCount(), 4) << c.nCode;
		EXPECT_EQ(s.Grid().GetRowCount(), 2) << c.nCode;
		EXPECT_EQ(s.Grid().GetTextMatrix(0, 2), CString(c.szTitle)) << c.nCode;
		EXPECT_EQ(s.Grid().GetTextMatrix(0, 3), CString("단위")) << c.nCode;
		EXPECT_EQ(s.Grid().GetTextMatrix(1, 2), CString(c.szValue)) << c.nCode;
		EXPECT_EQ(s.Grid().GetTextMatrix(1, 3), CString(c.szUnit)) << c.nCode;
	}
}

TEST(DeckBMOption, ExpansionJointQuantitiesByBasis)
{
	OptionStep s;
	s.Opt().m_nExpJointV1 = 1;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14147, BN_CLICKED), 0);
	ASSERT_EQ(s.Grid().GetRowCount(), 12);
	// No sidewalk segment on this bridge: the row is hidden, the flag cleared.
	EXPECT_EQ(s.Grid().GetRowHeight(3), 0);
	EXPECT_EQ(s.Opt().m_nExpJointV1, 0);
	// Per support: the stored 120 shows as 0.120 tonf; 0.5 stores 500.
	EXPECT_EQ(s.Grid().GetTextMatrix(2, 1), CString("지점별 수량"));
	EXPECT_EQ(s.Grid().GetTextMatrix(5, 2), CString("0.120"));
	EXPECT_EQ(s.Grid().GetTextMatrix(5, 3), CString("tonf"));
	s.Edit(5, 2, "0.5");
	EXPECT_DOUBLE_EQ(s.Opt().m_dExpJointQtyA[0], 500.0);
	EXPECT_EQ(s.Grid().GetTextMatrix(5, 2), CString("0.500"));
	// Per metre: as entered, also in the summary.
	s.Edit(2, 1, "단위 m당 수량");
	EXPECT_EQ(s.Opt().m_bExpJointPerMeter, 1);
	s.Edit(9, 2, "12.5");
	EXPECT_DOUBLE_EQ(s.Opt().m_dExpJointQtyB[1], 12.5);
	EXPECT_EQ(s.Grid().GetTextMatrix(9, 2), CString("12.500"));
	EXPECT_EQ(s.Grid().GetTextMatrix(9, 3), CString("Kgf/m"));
	const std::vector<std::string> v = s.Summary();
	const size_t n14 = IndexOf(v, "     14. 신축이음");
	EXPECT_NE(v[n14 + 4].find("12.500 Kgf/m\n"), std::string::npos) << v[n14 + 4];
	// A bar name and a joint type typed into their cells.
	s.Edit(8, 1, "D22");
	EXPECT_EQ(s.Opt().m_nExpJointRebarA[1], 3);
	s.Edit(4, 1, "UCF-50 S");
	EXPECT_EQ(s.Opt().m_sExpJointTypeStt, CString("UCF-50 S"));
}

// The grid shows some values rounded ("%.1f" of metres for the guard fence
// and the wing walls, "%.1f" for the tack coat, "%.3f" of metres elsewhere):
// a cell the user did not touch keeps the stored value when another cell of
// its item is edited or the item is switched off and on; a typed value is
// stored as typed.
TEST(DeckBMOption, AnUntouchedRoundedCellKeepsItsStoredValue)
{
	OptionStep s;
	CBMOption& o = s.Opt();
	o.m_dGuardFenceHeight = 1080.0;
	o.m_dTackCoat = 1.25;
	o.m_dPaveThick = 77.4;
	o.m_dStyrofoamThick = 12.5;
	o.m_dWingWall[0] = 2350.0;
	o.m_dCoverHeight[0] = 1234.56;
	o.m_dDeckFinisherWidth = 850.25;
	const struct
	{
		UINT nButton;
		const double* pValue;
		double dStored;
		int nRow, nCol;  // the cell showing it
		const char* szShown;
	} cases[] = {
	    {14144, &o.m_dGuardFenceHeight, 1080.0, 1, 2, "1.1"},
	    {14098, &o.m_dTackCoat, 1.25, 1, 2, "1.2"},
	    {14125, &o.m_dPaveThick, 77.4, 1, 2, "77"},
	    {14099, &o.m_dStyrofoamThick, 12.5, 3, 1, "12"},
	    {14085, &o.m_dWingWall[0], 2350.0, 2, 2, "2.4"},
	    {14146, &o.m_dCoverHeight[0], 1234.56, 2, 1, "1.235"},
	    {14095, &o.m_dDeckFinisherWidth, 850.25, 4, 1, "0.850"},
	};
	for (const auto& c : cases)
	{
		s.pStep->SendMessage(WM_COMMAND, MAKELONG(c.nButton, BN_CLICKED), 0);
		const long nCode = s.pStep->GetCurItem();
		EXPECT_EQ(s.Grid().GetTextMatrix(c.nRow, c.nCol), CString(c.szShown)) << nCode;
		s.Edit(1, 1, "미적용");
		s.Edit(1, 1, "적용");
		EXPECT_DOUBLE_EQ(*c.pValue, c.dStored) << nCode;
	}
	// Editing one wing wall keeps the others; the typed one is stored as typed
	// and, shown rounded, is kept on the next edit too.
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14085, BN_CLICKED), 0);
	s.Edit(3, 2, "5.55");
	EXPECT_DOUBLE_EQ(o.m_dWingWall[0], 2350.0);
	EXPECT_DOUBLE_EQ(o.m_dWingWall[1], 5550.0);
	EXPECT_EQ(s.Grid().GetTextMatrix(3, 2), CString("5.5"));
	s.Edit(4, 2, "7");
	EXPECT_DOUBLE_EQ(o.m_dWingWall[1], 5550.0);
	EXPECT_DOUBLE_EQ(o.m_dWingWall[2], 7000.0);
	// A value typed again as the text it shows is taken as typed.
	s.Edit(2, 2, "2.4");
	EXPECT_DOUBLE_EQ(o.m_dWingWall[0], 2350.0) << "the same text: the user changed nothing";
	s.Edit(2, 2, "2.40");
	EXPECT_DOUBLE_EQ(o.m_dWingWall[0], 2400.0);
	// The expansion joint's quantities: kept under the basis they are shown
	// in, read as they stand under a basis just chosen.
	o.m_bExpJointPerMeter = 0;
	o.m_dExpJointQtyA[0] = 120.4;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14147, BN_CLICKED), 0);
	s.Edit(10, 1, "30");
	EXPECT_DOUBLE_EQ(o.m_dExpJointQtyA[0], 120.4);
	EXPECT_DOUBLE_EQ(o.m_dExpJointMargin, 30.0);
	s.Edit(2, 1, "단위 m당 수량");
	EXPECT_DOUBLE_EQ(o.m_dExpJointQtyA[0], 0.12);
}

TEST(DeckBMOption, RebarListTurnsHighStrengthAtExactly4000)
{
	OptionStep s;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14147, BN_CLICKED), 0);
	CRimvoData* pDeck = s.w.m_pData->GetDeckData();
	for (auto [dFy, szFirst] : {std::pair{40.0, "H13"}, std::pair{39.99, "D13"}})
	{
		pDeck->m_dFy = dFy;
		CStringArray arr;
		ASSERT_TRUE(s.pStep->GetCellComboList(5, 1, arr));
		ASSERT_EQ(arr.GetSize(), 8);
		EXPECT_EQ(arr[0], CString(szFirst));
	}
	CStringArray arr;
	EXPECT_FALSE(s.pStep->GetCellComboList(7, 1, arr));
	EXPECT_TRUE(s.pStep->GetCellComboList(1, 1, arr));
}

TEST(DeckBMOption, DrainageLayoutsKeepTheQuantitiesTheyDoNotShow)
{
	OptionStep s;
	s.Opt().m_bDrainage = 1;
	s.Opt().m_nDrainType = 0;
	s.Opt().m_bOverpassType2 = 0;
	s.Opt().m_nRiverInlet = 7;
	s.Opt().m_dRiverDrainPipe = 4500;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14154, BN_CLICKED), 0);
	ASSERT_EQ(s.Grid().GetRowCount(), 5);
	EXPECT_EQ(s.Grid().GetTextMatrix(3, 2), CString("7"));
	EXPECT_EQ(s.Grid().GetTextMatrix(4, 2), CString("4.500"));

	// River to river-and-overpass: the river quantities move to rows 4-5.
	s.Edit(2, 1, "하천및육교용");
	EXPECT_EQ(s.Opt().m_nDrainType, 2);
	ASSERT_EQ(s.Grid().GetRowCount(), 11);
	EXPECT_EQ(s.Grid().GetTextMatrix(4, 2), CString("7"));
	EXPECT_EQ(s.Grid().GetTextMatrix(5, 2), CString("4.500"));
	EXPECT_EQ(s.Grid().GetItemBkColour(5, 1), RGB(255, 255, 200));
	EXPECT_EQ(s.Grid().GetItemBkColour(6, 2), RGB(200, 255, 255));

	// TYPE 1 straight pipe in row 8: 12.5 m stores 12500 mm.
	EXPECT_EQ(s.Grid().GetTextMatrix(8, 0), CString("직      관"));
	s.Edit(8, 2, "12.5");
	EXPECT_DOUBLE_EQ(s.Opt().m_dStraightPipe[0], 12500.0);
	EXPECT_EQ(s.Grid().GetTextMatrix(8, 2), CString("12.500"));

	// TYPE 2 keeps the shared pipe and shows its own rows.
	s.Opt().m_nCleanout[1] = 3;
	s.Edit(3, 1, "TYPE 2");
	EXPECT_EQ(s.Opt().m_bOverpassType2, 1);
	ASSERT_EQ(s.Grid().GetRowCount(), 18);
	EXPECT_EQ(s.Grid().GetTextMatrix(9, 2), CString("12.500"));
	EXPECT_EQ(s.Grid().GetTextMatrix(14, 2), CString("3"));

	// Back to river only, then off: the overpass quantities stay stored.
	s.Edit(2, 1, "하천용");
	ASSERT_EQ(s.Grid().GetRowCount(), 5);
	s.Edit(1, 1, "미적용");
	EXPECT_EQ(s.Grid().GetRowCount(), 2);
	EXPECT_EQ(s.pStep->GetItemButton(1026)->GetCheck(), 0);
	EXPECT_DOUBLE_EQ(s.Opt().m_dStraightPipe[0], 12500.0);
	EXPECT_EQ(s.Opt().m_nCleanout[1], 3);
	EXPECT_EQ(s.Opt().m_nRiverInlet, 7);
}

TEST(DeckBMOption, FallingObjectRowAndNumbersTypedAsText)
{
	OptionStep s;
	s.Opt().m_bDroppingPrevent = 1;
	s.Opt().m_nDroppingPreventDir = 1;
	s.Opt().m_dDroppingPreventMargin[1] = 1250;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14152, BN_CLICKED), 0);
	EXPECT_EQ(s.Grid().GetRowCount(), 4);
	s.Edit(2, 1, "수평수직적용");
	EXPECT_EQ(s.Opt().m_nDroppingPreventDir, 0);
	ASSERT_EQ(s.Grid().GetRowCount(), 5);
	EXPECT_EQ(s.Grid().GetTextMatrix(4, 1), CString("1.250"));

	// A count or a length typed as text, or below 0, keeps the stored value,
	// says so, and the grid shows the stored value again.
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14172, BN_CLICKED), 0);
	s.Edit(1, 1, "적용");
	s.Edit(2, 1, "3");
	ASSERT_EQ(s.Opt().m_nNamePostCount, 3);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	struct Bad
	{
		long nButton;
		int nRow, nCol;
		const char* szText;
	};
	const Bad bad[] = {{14172, 2, 1, "abc"}, {14172, 2, 1, "-2"}, {14144, 1, 2, "1.2m"}, {14152, 3, 1, "-0.5"}};
	s.Opt().m_bGuardFence = 1;
	const double dFence = s.Opt().m_dGuardFenceHeight, dMargin = s.Opt().m_dDroppingPreventMargin[0];
	for (const Bad& b : bad)
	{
		s.pStep->SendMessage(WM_COMMAND, MAKELONG(b.nButton, BN_CLICKED), 0);
		const CString sBefore = s.Grid().GetTextMatrix(b.nRow, b.nCol);
		AfxClearRecordedMessages();
		s.Edit(b.nRow, b.nCol, b.szText);
		const std::vector<AfxRecordedMessage> msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << b.szText;
		EXPECT_EQ(msgs[0].text, CString("0 이상의 숫자를 입력하세요.")) << b.szText;
		EXPECT_EQ(s.Grid().GetTextMatrix(b.nRow, b.nCol), sBefore) << b.szText;
	}
	EXPECT_EQ(s.Opt().m_nNamePostCount, 3);
	EXPECT_DOUBLE_EQ(s.Opt().m_dGuardFenceHeight, dFence);
	EXPECT_DOUBLE_EQ(s.Opt().m_dDroppingPreventMargin[0], dMargin);
	EXPECT_EQ(s.Opt().m_nDroppingPreventDir, 0) << "the refused edit keeps the rest of the item as stored";
}

TEST(DeckBMOption, OptionFilesRestoreEveryFieldAndRefuseDamage)
{
	OptionStep s;
	velmo_test::ScratchDir dir("deck-bmoption");
	const std::string path = (std::filesystem::path(dir.File("options")).string()) + ".qmf";
	std::vector<CFileDialogRequest> asked;
	CString sAnswer = path.c_str();
	AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		asked.push_back(req);
		return sAnswer;
	});

	s.Opt().m_sExpJointTypeStt = "UCF-50 S";
	s.Opt().m_sExpJointTypeEnd = "UCF-80 S";
	s.Opt().m_sNotchType = "알루미늄판";
	s.Opt().m_dStraightPipe[1] = 3300;
	const std::vector<BYTE> saved = Store(s.Opt());
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(CDeckBMOptionDlg::IDC_BUTTON_SAVE_OPTION, BN_CLICKED), 0);
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_FALSE(asked[0].bOpen);
	EXPECT_EQ(asked[0].strTitle, CString("수량옵션 저장"));
	EXPECT_EQ(asked[0].strFilter, CString(CDeckBMOptionDlg::kQmfFilter));
	EXPECT_EQ(asked[0].strDefExt, CString("qmf"));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());

	// Loaded into changed options: every field back, the grid refreshed.
	s.Opt().SetDataDefault();
	s.Opt().m_sNotchType = "다른 것";
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14132, BN_CLICKED), 0);
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(CDeckBMOptionDlg::IDC_BUTTON_LOAD_OPTION, BN_CLICKED), 0);
	ASSERT_EQ(asked.size(), 2u);
	EXPECT_TRUE(asked[1].bOpen);
	EXPECT_EQ(asked[1].strTitle, CString("수량옵션 불러오기"));
	EXPECT_EQ(Store(s.Opt()), saved);
	EXPECT_EQ(s.Grid().GetTextMatrix(3, 1), CString("알루미늄판"));

	// A file cut to half its length, and one written by a newer version.
	std::vector<BYTE> bytes;
	{
		std::ifstream in(path, std::ios::binary);
		bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}
	ASSERT_EQ(bytes, saved);
	std::vector<BYTE> newer = bytes;
	newer[0] = 3;
	const struct
	{
		const char* szName;
		std::vector<BYTE> content;
	} damaged[] = {{"half.qmf", std::vector<BYTE>(bytes.begin(), bytes.begin() + bytes.size() / 2)},
	               {"v3.qmf", newer}};
	s.Opt().m_sNotchType = "현재 값";
	const std::vector<BYTE> current = Store(s.Opt());
	for (const auto& d : damaged)
	{
		const std::string p = dir.File(d.szName);
		std::ofstream(p, std::ios::binary).write((const char*)d.content.data(), (std::streamsize)d.content.size());
		sAnswer = p.c_str();
		AfxClearRecordedMessages();
		s.pStep->SendMessage(WM_COMMAND, MAKELONG(CDeckBMOptionDlg::IDC_BUTTON_LOAD_OPTION, BN_CLICKED), 0);
		const auto msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << d.szName;
		EXPECT_NE(std::string((LPCTSTR)msgs[0].text).find(p), std::string::npos) << d.szName;
		EXPECT_EQ(Store(s.Opt()), current) << d.szName;
	}
	// Cancel stays silent and changes nothing.
	sAnswer.Empty();
	AfxClearRecordedMessages();
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(CDeckBMOptionDlg::IDC_BUTTON_LOAD_OPTION, BN_CLICKED), 0);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(Store(s.Opt()), current);
	AfxSetFileDialogHandler(nullptr);
}

TEST(DeckBMOption, NonShrinkBlockOutsAreThoseOfTheStepsOwnProject)
{
	OptionStep s;
	CGlobarOption* pOwn = s.w.m_pStd->GetDataManage()->GetOwnGlobalOption();
	pOwn->SetSttExpansionJointWidth(400.0);
	pOwn->SetSttExpansionJointHeight(250.0);
	pOwn->SetEndExpansionJointWidth(500.0);
	pOwn->SetEndExpansionJointHeight(300.0);
	// A project opened later answers the newest-root look-up with its own
	// options.
	CDataManage other;
	ASSERT_NE(CDataManage::GetGlobalOption(), pOwn);
	other.GetOwnGlobalOption()->SetSttExpansionJointWidth(111.0);
	other.GetOwnGlobalOption()->SetEndExpansionJointWidth(222.0);
	s.pStep->SetGridNonShrinkConc();
	EXPECT_EQ(s.Grid().GetTextMatrix(2, 1), CString("400 × 250"));
	EXPECT_EQ(s.Grid().GetTextMatrix(3, 1), CString("500 × 300"));
	// The option summary names the same block-outs.
	s.Opt().m_bNonShrink = TRUE;
	CStringArray lines;
	s.pStep->MakeOptionSummary(lines);
	CString all;
	for (INT_PTR i = 0; i < lines.GetSize(); ++i)
		all += lines[i];
	EXPECT_GE(all.Find("시점적용 갯수 : 400 × 250"), 0);
	EXPECT_GE(all.Find("종점적용 갯수 : 500 × 300"), 0);
}

TEST(DeckBMOption, NoiseWallOnTheRightEdgeOnly)
{
	OptionStep s;
	CCalcData* pCalc = s.w.m_pData->GetCalcData();
	pCalc->m_PartTable[1].m_nSoundWall = 1;
	pCalc->m_PartTable[1].m_dSoundWall[1] = 3000;
	if (!s.pStep->IsNoisePanelEdge(1))
		GTEST_SKIP() << "the right barrier of this bridge is not a designed profile";
	s.pStep->SetDataDefault();
	EXPECT_DOUBLE_EQ(s.Opt().m_dSoundProofHeightLeft, 2000.0);
	CDararIzidurApp* b = s.w.Bridge();
	EXPECT_DOUBLE_EQ(s.Opt().m_dSoundProofHeightRight, 3000 - b->GetGuardFence(b->GetGuardWallSu() - 1)->GetHeight());
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14106, BN_CLICKED), 0);
	EXPECT_EQ(s.Grid().GetRowHeight(2), 0);
	EXPECT_GT(s.Grid().GetRowHeight(3), 0);
	EXPECT_EQ(s.Grid().GetTextMatrix(3, 0), CString("높이(우)"));
	s.Opt().m_bSoundProof = 1;
	const std::vector<std::string> v = s.Summary();
	const size_t n20 = IndexOf(v, "     20. 방음판넬");
	ASSERT_LT(n20, v.size());
	EXPECT_NE(v[n20].find(" m (우)\n"), std::string::npos) << v[n20];
	EXPECT_EQ(v[n20].find("(좌)"), std::string::npos);
}

// A noise wall no taller than the barrier it stands beside leaves no panel
// above the barrier: the default height is 0, never a negative length.
TEST(DeckBMOption, ANoiseWallBelowTheBarrierTopGivesNoPanelHeight)
{
	OptionStep s;
	CCalcData* pCalc = s.w.m_pData->GetCalcData();
	pCalc->m_PartTable[1].m_nSoundWall = 1;
	CDararIzidurApp* b = s.w.Bridge();
	ASSERT_GT(b->GetGuardWallSu(), 0);
	const double dBarrier = b->GetGuardFence(b->GetGuardWallSu() - 1)->GetHeight();
	ASSERT_GT(dBarrier, 100.0);
	pCalc->m_PartTable[1].m_dSoundWall[1] = dBarrier - 100.0;
	if (!s.pStep->IsNoisePanelEdge(1))
		GTEST_SKIP() << "the right barrier of this bridge is not a designed profile";
	s.pStep->SetDataDefault();
	EXPECT_DOUBLE_EQ(s.Opt().m_dSoundProofHeightRight, 0.0);
}

TEST(DeckBMOption, ScreenshotShowsSummaryButtonsAndGrid)
{
	OptionStep s;
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14147, BN_CLICKED), 0);
	QWidget* pWnd = s.pStep->GetWindow();
	ASSERT_NE(pWnd, nullptr);
	pWnd->resize(pWnd->sizeHint().expandedTo(QSize(760, 500)));
	const QImage img = pWnd->grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-bm-option.png");
	// The summary pane's background on the left, the grid's data colour on the right.
	int nSummary = 0, nGridData = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = 0; x < img.width(); x += 2)
		{
			const QRgb c = img.pixel(x, y);
			if (c == qRgb(230, 255, 255))
				(x < img.width() / 2 ? nSummary : nGridData) += 1;
		}
	EXPECT_GT(nSummary, 1000);
	EXPECT_GT(nGridData, 50);
}

TEST(DeckBMOption, TUGirderBridgeIndentsTheRebarWorkLines)
{
	OptionStep s(2);
	const std::vector<std::string> v = s.Summary();
	const size_t n5 = IndexOf(v, "      5. 철근가공 조립  :");
	ASSERT_LT(n5 + 4, v.size());
	EXPECT_EQ(v[n5 + 1].rfind("                    - 슬 래 브        : ", 0), 0u) << v[n5 + 1];
	EXPECT_EQ(v[n5 + 3].rfind("                    - 신축이음       : ", 0), 0u) << v[n5 + 3];
	EXPECT_EQ(v[n5 + 4].rfind("                    - 구속콘크리트 : ", 0), 0u) << v[n5 + 4];
	// The rebar-work grid lists the same four lines, each with the complexity list.
	s.pStep->SendMessage(WM_COMMAND, MAKELONG(14123, BN_CLICKED), 0);
	ASSERT_EQ(s.Grid().GetRowCount(), 6);
	EXPECT_EQ(s.Grid().GetTextMatrix(5, 0), CString("구속콘크리트"));
	for (int r = 2; r <= 5; ++r)
	{
		CStringArray arr;
		EXPECT_TRUE(s.pStep->GetCellComboList(r, 1, arr)) << r;
		EXPECT_EQ(arr.GetSize(), 5) << r;
	}
	s.Edit(5, 1, "매우복잡");
	EXPECT_EQ(s.Opt().m_nRebarManufactureConfined, 0);
}

TEST(DeckBMOption, DrainageSummaryListsTheBlocksOfTheEstablishTypeAndDesign)
{
	OptionStep s;
	CBMOption& o = s.Opt();
	o.m_nRiverInlet = 4;
	o.m_dRiverDrainPipe = 2500;
	o.m_nOverpass[0] = 6;
	o.m_nOverpass[1] = 5;
	o.m_nType1Collector = 2;
	o.m_nType1Connect = 3;
	o.m_dStraightPipe[0] = 1250;
	o.m_dStraightPipe[1] = 750;
	o.m_nSettlingTank = 1;
	const std::string kRiver = "             ⊙ 하   천   용\n";
	const std::string kType1 = "             ⊙ 육   교   용 TYPE 1 (건교부)\n";
	const std::string kType2 = "             ⊙ 육   교   용 TYPE 2\n";
	const struct
	{
		int bOn, nType, bType2;
		std::vector<std::string> block;  // the lines between entries 26 and 27
	} cases[] = {
	    {0, 2, 1, {}},
	    {1, 0, 1,
	     {kRiver, "              - 집   수   구 (스테인레스 Plate) : 4  EA\n",
	      "              - 배   수   구 (스테인레스 강관)  : 2.500  m\n"}},
	    {1, 1, 0,
	     {kType1, "              - 집   수   구    : 6  EA\n", "              - 연결집수거    : 2  EA\n",
	      "              - 직        관    : 1.250  m\n", "              - 곡        관    : 0  EA\n",
	      "              - 연   결   부    : 3  EA\n"}},
	};
	for (const auto& c : cases)
	{
		o.m_bDrainage = c.bOn;
		o.m_nDrainType = c.nType;
		o.m_bOverpassType2 = c.bType2;
		const std::vector<std::string> v = s.Summary();
		const size_t n26 = IndexOf(v, "     26. 배수시설         :");
		const size_t n27 = IndexOf(v, "     27. 날 개 벽");
		ASSERT_LT(n27, v.size());
		EXPECT_EQ(v[n26], std::string("     26. 배수시설         :    ") + (c.bOn ? "적용" : "미적용") + "\n");
		EXPECT_EQ(std::vector<std::string>(v.begin() + (long)n26 + 1, v.begin() + (long)n27), c.block) << c.nType;
	}
	// Both: the river block first, then the overpass block of the design.
	o.m_bDrainage = 1;
	o.m_nDrainType = 2;
	o.m_bOverpassType2 = 1;
	const std::vector<std::string> v = s.Summary();
	const size_t n26 = IndexOf(v, "     26. 배수시설");
	const size_t n27 = IndexOf(v, "     27. 날 개 벽");
	ASSERT_EQ(n27 - n26, 1u + 3u + 13u);
	EXPECT_EQ(v[n26 + 1], kRiver);
	EXPECT_EQ(v[n26 + 4], kType2);
	EXPECT_EQ(v[n26 + 6], "              - 배  수  구 (스테인레스 강관) : 5  EA\n");
	EXPECT_EQ(v[n26 + 9], "              - 직      관 (200A)            : 0.750  m\n");
	EXPECT_EQ(v[n26 + 16], "              - 침  전  조                      : 1  EA\n");
}

// The sub-lines of the items with several values: each value stands in its
// place of the line, lengths in metres from the stored millimetres.
TEST(DeckBMOption, SummarySubLinesCarryEachValueInItsPlace)
{
	OptionStep s;
	CBMOption& o = s.Opt();
	o.m_bExpJointCover = 1;
	o.m_dCoverHeight[0] = 1500;
	o.m_nCoverCount[0] = 4;
	o.m_bRailing = 1;
	o.m_nRailingSwitch[0] = 1;
	o.m_nRailingInt[0] = 0;
	o.m_dRailingLength[0] = 45250;
	o.m_nRailingSwitch[2] = 0;
	o.m_nRailingInt[2] = 1;
	o.m_dRailingLength[2] = 1000;
	o.m_bDroppingPrevent = 1;
	o.m_nDroppingPreventDir = 0;
	o.m_dDroppingPreventMargin[0] = 1200;
	o.m_dDroppingPreventMargin[1] = 800;
	o.m_bWingWall = 1;
	o.m_dWingWall[0] = 1000;
	o.m_dWingWall[1] = 2000;
	o.m_dWingWall[2] = 3000;
	o.m_dWingWall[3] = 4500;
	o.m_bConduit = 1;
	o.m_nConduit100[0] = 1;
	o.m_nConduit100[1] = 2;
	o.m_nConduit125[0] = 3;
	o.m_nConduit125[1] = 4;
	o.m_nConduit150[0] = 5;
	o.m_nConduit150[1] = 6;
	std::vector<std::string> v = s.Summary();
	for (const std::string& line :
	     {std::string("           - ") + (LPCTSTR)CBMOption::GetExpansionJointCoverPos(0) + " 높이 : 1.500 m       4  EA\n",
	      std::string("       - ") + (LPCTSTR)CBMOption::GetParapetType(0) + "     :    좌측적용    우측미적용    45.250 m\n",
	      std::string("       - ") + (LPCTSTR)CBMOption::GetParapetType(2) + "  :    좌측미적용    우측적용    1.000 m\n",
	      std::string("              - 적 용 위 치 : ") + (LPCTSTR)CBMOption::GetDroppingPrevent(0) + "\n",
	      std::string("              - 수평여유높이 : 1.200 m\n"), std::string("              - 수직여유높이 : 0.800 m\n"),
	      std::string("             - 좌측 => 시점 : 1.000 m    종점 : 2.000 m\n"),
	      std::string("             - 우측 => 시점 : 3.000 m    종점 : 4.500 m\n"),
	      std::string("             - φ100  =>   좌측   :   1 EA\t우측   :   2 EA\n"),
	      std::string("             - φ125  =>   좌측   :   3 EA\t우측   :   4 EA\n"),
	      std::string("             - φ150  =>   좌측   :   5 EA\t우측   :   6 EA\n")})
		EXPECT_TRUE(Contains(v, line)) << line;
	EXPECT_EQ(v.back(), "             - φ150  =>   좌측   :   5 EA\t우측   :   6 EA\n");
	// Horizontal only: no vertical margin line.
	o.m_nDroppingPreventDir = 1;
	v = s.Summary();
	EXPECT_EQ(IndexOf(v, "              - 수직여유높이"), v.size());
	EXPECT_TRUE(Contains(v, std::string("              - 적 용 위 치 : ") + (LPCTSTR)CBMOption::GetDroppingPrevent(1) + "\n"));
}
