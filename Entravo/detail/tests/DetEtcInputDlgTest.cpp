// Step 30019 on the sample bridge: the tree of eight pages, the caption and
// the apply-to-all buttons following the page shown, Next and Previous
// through the pages, defaults and save forwarded to every page, and the
// pages kept over the frame when the pane is resized.
#include "Entravo/detail/tests/EtcStepFixture.h"

#include "Entravo/detail/DetBracketPlatePage.h"
#include "Entravo/detail/DetBracketStiffPage.h"
#include "Entravo/detail/DetHStiffAttachPage.h"
#include "Entravo/detail/DetScallopPage.h"
#include "Entravo/detail/DetSectionChangePage.h"
#include "VelmoData/bridge/HBracingRibTable.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace etc_step_test;
using namespace detail_fields;

namespace
{
// Drives the step's dialog through its tree, its buttons and a few direct handler calls, and reads
// the outcome from the shown page's ID, the caption, the stored bridge values and the recorded
// messages. Each test builds its own DetailProject, so edits don't carry over to the next. The
// tree, kPageIDs and kPageTitles share one order, which lets a position stand for a page.
// ButtonVisible asks for visibility relative to the dialog, so the answer does not depend on the
// dialog itself being on screen, and an absent control counts as not visible.
BOOL ButtonVisible(CDetEtcInputDlg* pStep, UINT nID)
{
	CWnd* p = pStep->GetDlgItem((int)nID);
	return p != nullptr && p->GetSafeHwnd() != nullptr && p->GetSafeHwnd()->isVisibleTo(pStep->GetSafeHwnd());
}
}

TEST(DetEtcInputDlg, EnteringShowsTheBearingPageWithoutTreeSelection)
{
	DetailProject p;
	ASSERT_NE(p.pEtc->GetSafeHwnd(), nullptr);
	EXPECT_EQ(p.pEtc->GetShownPageID(), 12079u);
	EXPECT_EQ(p.pEtc->GetTree().GetSelectedItem(), nullptr);
	EXPECT_EQ(p.pEtc->GetSafeHwnd()->windowTitle().toStdString(), "기타입력");
	for (UINT id : {14320u, 14317u, 14319u})
		EXPECT_TRUE(ButtonVisible(p.pEtc, id)) << id;
	// Eight items in table order, item i with image i.
	ASSERT_EQ(p.pEtc->GetTree().GetCount(), 8u);
	for (int i = 0; i < 8; ++i)
	{
		HTREEITEM h = p.pEtc->TreeItemAt(i);
		ASSERT_NE(h, nullptr);
		EXPECT_EQ(p.pEtc->GetTree().GetItemText(h), CString(CDetEtcInputDlg::kPageTitles[i]));
		int nImage = -1, nSel = -1;
		p.pEtc->GetTree().GetItemImage(h, nImage, nSel);
		EXPECT_EQ(nImage, i);
		EXPECT_EQ(nSel, i);
		EXPECT_NE(p.pEtc->GetPageObject(CDetEtcInputDlg::kPageIDs[i]), nullptr);
	}
	EXPECT_EQ(p.pEtc->GetImageList().GetImageCount(), 8);
}

TEST(DetEtcInputDlg, ChoosingAPageInTheTreeSetsCaptionAndButtons)
{
	DetailProject p;
	// The longest title is found by the item's position, whatever its length.
	struct Case
	{
		int nPos;
		UINT nPage;
		BOOL bButtons;
	};
	// Position 0 comes after two pages without the buttons, so hiding them must be undone when the
	// bearing page returns, and the last case hides them once more.
	for (const Case& c : {Case{1, 12058, FALSE}, Case{5, 12073, FALSE}, Case{0, 12079, TRUE}, Case{7, 12071, FALSE}})
	{
		p.pEtc->GetTree().SelectItem(p.pEtc->TreeItemAt(c.nPos));
		EXPECT_EQ(p.pEtc->GetShownPageID(), c.nPage) << c.nPos;
		EXPECT_EQ(p.pEtc->GetSafeHwnd()->windowTitle().toStdString(), CDetEtcInputDlg::kPageTitles[c.nPos]);
		EXPECT_EQ(ButtonVisible(p.pEtc, 14320), c.bButtons) << c.nPos;
	}
}

TEST(DetEtcInputDlg, NextWalksThePagesInTableOrderThenLeavesWithoutSaving)
{
	DetailProject p;
	CPlateSangSeDo* pRec = p.Record(-1);
	auto* pAttach = p.Page<CDetHStiffAttachPage>(12077);
	ASSERT_NE(pAttach, nullptr);
	// A cell changed without its notification is not saved by leaving.
	pAttach->GetGrid().SetTextMatrix(1, 1, "77");
	// Page 0 is already shown on entry, so seven clicks reach the last page, index 7. No tree item
	// is selected at the start, and Next must not select one.
	for (int i = 1; i < 8; ++i)
	{
		p.Click(p.pEtc, IDC_BUTTON_NEXT);
		EXPECT_EQ(p.pEtc->GetShownPageID(), CDetEtcInputDlg::kPageIDs[i]) << i;
		EXPECT_EQ(p.pEtc->GetTree().GetSelectedItem(), nullptr);
	}
	for (int i = 6; i >= 0; --i)
	{
		p.Click(p.pEtc, IDC_BUTTON_PREV);
		EXPECT_EQ(p.pEtc->GetShownPageID(), CDetEtcInputDlg::kPageIDs[i]) << i;
	}
	// The walk back ended on page 0. Seven clicks bring the last page up again, and only the
	// eighth, below, leaves the step.
	for (int i = 1; i < 8; ++i)
		p.Click(p.pEtc, IDC_BUTTON_NEXT);
	p.Click(p.pEtc, IDC_BUTTON_NEXT);
	EXPECT_NE(p.std.GetCurruntDlg(), p.pEtc);
	// Still the 35 from before the text 77 was put into the cell, so neither turning the pages nor
	// leaving the step saved the grid.
	EXPECT_EQ(HStiffAttachB(*pRec), 35.0);
}

TEST(DetEtcInputDlg, NextWithATreeSelectionMovesTheSelectionAlong)
{
	DetailProject p;
	// With item 2 selected, Next has to select item 3 as well as show its page; without a
	// selection it leaves the tree alone.
	p.pEtc->GetTree().SelectItem(p.pEtc->TreeItemAt(2));
	p.Click(p.pEtc, IDC_BUTTON_NEXT);
	EXPECT_EQ(p.pEtc->GetShownPageID(), 12076u);
	EXPECT_EQ(p.pEtc->GetTree().GetSelectedItem(), p.pEtc->TreeItemAt(3));
	EXPECT_EQ(p.pEtc->GetSafeHwnd()->windowTitle().toStdString(), "단면변화부 상세");
}

TEST(DetEtcInputDlg, DefaultsResetEveryPageWithoutAQuestion)
{
	DetailProject p;
	CDararIzidurApp* b = p.Bridge();
	// Puts one or more values of five pages off their defaults, on girder records as well as on
	// the bridge, so that a page left out of the reset keeps its odd value and fails below.
	ScallopVStiffR(*p.Record(2), 0) = 99.0;
	HStiffAttachD(*p.Record(-1)) = 99.0;
	TaperRatioW1(*b) = 9.0;
	BracketPlateC(*b, 1) = 99.0;
	BracketStiffForm(*b, 2, 1) = 1;
	hbracing_rib::m_dScallopHBracingB(*b, 1) = 99.0;
	p.Click(p.pEtc, IDC_BUTTON_RECOMMEND);
	EXPECT_TRUE(p.Messages().empty());
	EXPECT_EQ(ScallopVStiffR(*p.Record(2), 0), 35.0);
	EXPECT_EQ(HStiffAttachD(*p.Record(-1)), 10.0);
	EXPECT_EQ(TaperRatioW1(*b), 2.5);
	EXPECT_EQ(BracketPlateC(*b, 1), 15.0);
	EXPECT_EQ(BracketStiffForm(*b, 2, 1), 0);
	EXPECT_EQ(hbracing_rib::m_dScallopHBracingB(*b, 1), 55.0);
	// The page's form list has to follow the reset too, not just the stored form.
	EXPECT_EQ(p.Page<CDetBracketStiffPage>(12071)->GetFormList().GetCurSel(), 0);
}

TEST(DetEtcInputDlg, CompleteSavesEveryPageAndMovesOn)
{
	DetailProject p;
	// SetTextMatrix changes the texts without calling the pages' handlers. The stored values can
	// therefore change only through the save that the complete button sends to the pages.
	p.Page<CDetSectionChangePage>(12076)->GetGrid().SetTextMatrix(1, 3, "3.5");
	p.Page<CDetBracketPlatePage>(12072)->GetGrid().SetTextMatrix(1, 2, "170");
	p.Click(p.pEtc, CDetEtcInputDlg::IDC_BUTTON_COMPLETE);
	EXPECT_EQ(TaperRatioW1(*p.Bridge()), 3.5);
	EXPECT_EQ(BracketPlateR(*p.Bridge(), 1), 170.0);
	EXPECT_NE(p.std.GetCurruntDlg(), p.pEtc);
}

TEST(DetEtcInputDlg, ApplyToAllOnAPageWithoutThemChangesNothingAndTheBearingPageOnlyAsks)
{
	DetailProject p;
	p.pEtc->GetTree().SelectItem(p.pEtc->TreeItemAt(1));
	const double r = ScallopVStiffR(*p.Record(0), 1);
	// Called directly because the page at position 1 hides the buttons that lead here.
	p.pEtc->OnButtonApplyIdentityAllgirder();
	EXPECT_TRUE(p.Messages().empty());
	EXPECT_EQ(ScallopVStiffR(*p.Record(0), 1), r);
	p.pEtc->GetTree().SelectItem(p.pEtc->TreeItemAt(0));
	std::vector<CString> captions;
	// Answers every question with No and keeps its caption. Three buttons must then give exactly
	// three captions, in the order of the clicks.
	AfxSetMessageBoxHandler([&](const CString&, const CString& c, UINT) {
		captions.push_back(c);
		return IDNO;
	});
	for (UINT id : {14320u, 14317u, 14319u})
		p.Click(p.pEtc, id);
	ASSERT_EQ(captions.size(), 3u);
	EXPECT_EQ(captions[0], CString("교좌받침 상세 기본값"));
	AfxSetMessageBoxHandler(nullptr);
}

TEST(DetEtcInputDlg, ResizingKeepsEveryPageOverTheFrame)
{
	DetailProject p;
	QWidget* w = p.pEtc->GetSafeHwnd();
	p.pEtc->GetTree().SelectItem(p.pEtc->TreeItemAt(3));
	for (QSize size : {QSize(900, 500), QSize(1300, 700)})
	{
		w->resize(size);
		p.pEtc->MovePageWindow();
		CRect rcFrame;
		p.pEtc->GetDlgItem(CDetEtcInputDlg::IDC_PAGE_PLACE)->GetWindowRect(&rcFrame);
		// GetWindowRect gives screen coordinates, while a page's geometry is relative to its
		// parent. The frame is brought into the dialog's client coordinates before the two are
		// compared.
		p.pEtc->ScreenToClient(&rcFrame);
		// Pages that are not shown are checked as well, so a later page change needs no further
		// move to bring them over the frame.
		for (UINT id : CDetEtcInputDlg::kPageIDs)
		{
			TStackedPage* pPage = p.pEtc->GetPageObject(id);
			ASSERT_NE(pPage, nullptr);
			const QRect g = pPage->GetSafeHwnd()->geometry();
			EXPECT_EQ(g.left(), rcFrame.left) << id;
			EXPECT_EQ(g.top(), rcFrame.top) << id;
			EXPECT_EQ(g.width(), rcFrame.Width()) << id;
			EXPECT_EQ(g.height(), rcFrame.Height()) << id;
		}
	}
}
