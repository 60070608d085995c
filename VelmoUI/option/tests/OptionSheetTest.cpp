// The option sheet and its pages driven as a user would: pages shown, cells
// typed, tree items clicked, buttons pressed, the sheet closed with OK or
// Cancel.  The host records what the pages tell the document.
#include "VelmoUI/option/OptionFile.h"
#include "VelmoUI/option/OptionHost.h"
#include "VelmoUI/option/OptionSheet.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <QzBaseDraw/QzBaseDrawStd.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace
{
// Widgets need a QApplication, and a process may have one at most, so an existing one is reused.
// The new one is not deleted; it lives until the process ends.
QApplication* OptionTestApp()
{
	// QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
	// be static and not locals of the call that happens to come first.
	static int argc = 1;
	static char name[] = "VelmoUI_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}

// The position of a title is its family number, the same number the pages pass to SetModified: 0
// is the girder general sheet, 7 the steel table, 17 the turnover girder. The expected sets in the
// tests below rely on this order.
const char* const kSheetTitles[18] = {
    "거더 일반도", "거더 상세도", "수평브레이싱 상세도", "현장이음 상세도", "가로보 상세도", "수직 브레이싱 상세도",
    "기타 상세도", "강재 재료표", "요약도", "교량받침 배치도", "솟음도", "도장 상세도", "일반 평면도",
    "선형 제원도", "슬래브 일반도", "횡방향 TENDON 배치도", "슬래브 배근도", "Turnover 거더"};

// A document as the option sheet sees it, with every notice recorded.
struct CRecordingDoc
{
	// bTU chooses the bridge, and the bridge decides the pages: the first fixture gives a sheet of
	// 21 pages, the second one of 20 without the turnover girder page.
	explicit CRecordingDoc(bool bTU)
	{
		OptionTestApp();
		if (bTU)
			velmo_test::BuildBridge(dm);
		else
			velmo_test::MakeSampleGirderBridge(dm, 90.0);
		for (const char* t : kSheetTitles)
			titles.Add(t);
		// The host gets the addresses of this object's members and its callbacks capture this, so
		// a CRecordingDoc must stay where it was built; a copy would report into the original.
		host.m_pOptionStd = &opt;
		host.m_pDataManage = &dm;
		host.m_pSheetTitles = &titles;
		host.m_pSavedOptionPage = &savedPage;
		host.SetModified = [this](long n) { families.insert(n); };
		host.SetModifiedAll = [this]() { ++modifiedAll; };
		host.ReloadDogak = [this](const CString& s) { reloaded.push_back(s); };
		host.SetDocModified = [this]() { ++docModified; };
	}
	CDataManage dm;
	COptionStd opt;
	CStringArray titles;
	// Kept between two runs of the sheet on the same document, so a second RunSheet opens on the
	// page that the first one showed last. A new document opens on page 0.
	int savedPage = 0;
	COptionHost host;
	// A set, so a family marked twice counts once and the order of the notices does not matter.
	// Tests that run the sheet twice clear it in between or expect the sum.
	std::set<long> families;
	// Counted apart from families: the general page reports through SetModifiedAll and adds no
	// number to the set.
	int modifiedAll = 0;
	std::vector<CString> reloaded;
	int docModified = 0;
};

// Runs the sheet modally; `act` runs once it is up and ends it.
INT_PTR RunSheet(CRecordingDoc& doc, const std::function<void(COptionSheet&)>& act)
{
	COptionSheet sheet("Velmo 도면 설정", nullptr, 0, &doc.host);
	// DoModal blocks, so the action is queued first and fires from inside its event loop. The
	// action has to end the sheet, or arrange for that to happen, else DoModal does not return.
	// Capturing by reference works because sheet and act both outlive the loop.
	QTimer::singleShot(0, [&]() { act(sheet); });
	return sheet.DoModal();
}

// The command is sent and not posted, so the pages have been stored by the time this returns.
void PressOK(COptionSheet& s) { s.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); }
void PressCancel(COptionSheet& s) { s.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0); }
void PressButton(COptionSheet& s, UINT id) { s.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }

// The store index of the item of a key (a choice's value, -1 for a check).
int ItemOf(const CXvOptions& o, const char* key, int value = -1)
{
	// The items of one choice share a key, so the value is needed to tell them apart. Headings are
	// skipped before their key is looked at.
	for (int i = 0; i < o.GetItemCount(); ++i)
		if (!o.GetItem(i).bHeading && o.GetItem(i).sKey == key && o.GetItem(i).nValue == value)
			return i;
	return -1;
}
void Click(COptionPage& page, const char* key, int value = -1)
{
	const int i = ItemOf(page.m_Options, key, value);
	// A fatal assertion leaves just this helper, not the test that called it; without it a
	// mistyped key would pass -1 to ClickItem.
	ASSERT_GE(i, 0) << key;
	page.m_ctlTree.ClickItem(i);
}
// Every check item of the tree on or off.
void SetAllChecks(CXvOptions& o, CXvOptionsTreeCtrl& tree, bool bOn)
{
	// A click toggles, so an item is clicked only if its present state differs from the wanted
	// one. On may be 1 or -1, hence the comparison with 0. Items of a choice have a value other
	// than -1 and are left alone.
	for (int i = 0; i < o.GetItemCount(); ++i)
		if (!o.GetItem(i).bHeading && o.GetItem(i).nValue == -1 && (o.GetOption(o.GetItem(i).sKey) != 0) != bOn)
			tree.ClickItem(i);
}

// Records message boxes in place of showing them, which would block the run, and answers OK. The
// former handler comes back in the destructor, so catchers that overlap must be destroyed in the
// reverse order of their creation, as locals of a scope are.
struct MessageCatcher
{
	MessageCatcher()
	{
		old = AfxSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
			texts.push_back(text);
			return IDOK;
		});
	}
	~MessageCatcher() { AfxSetMessageBoxHandler(old); }
	AfxMessageBoxHandler old;
	std::vector<CString> texts;
};

// Answers file dialogs with one fixed path and keeps the requests, so a test can check title,
// filter and flags afterwards. It restores the former handler like MessageCatcher and must be
// alive while the button is pressed.
struct FileAnswer
{
	explicit FileAnswer(CString path)
	{
		old = AfxSetFileDialogHandler([this, path](const CFileDialogRequest& r) {
			requests.push_back(r);
			return path;
		});
	}
	~FileAnswer() { AfxSetFileDialogHandler(old); }
	AfxFileDialogHandler old;
	std::vector<CFileDialogRequest> requests;
};
} // namespace

// The rule by which typed cells become numbers: leading blanks are skipped, the longest number at
// the start counts, and the rest is ignored. Text without a number gives 0 and no error.
TEST(OptionCellNumber, LeadingDecimalNumber)
{
	struct Case
	{
		const char* text;
		double d;
		// The integer is cut towards zero and not rounded, so -3.7 gives -3 and 3.7 gives 3. An
		// exponent counts only when digits follow it: 1e3x is 1000, but 5e is 5.
		int n;
	} const cases[] = {
	    {"12.5mm", 12.5, 12}, {"1:500", 1.0, 1},  {"  30", 30.0, 30}, {"", 0.0, 0},      {"abc", 0.0, 0},
	    {"-3.7", -3.7, -3},   {".5", 0.5, 0},     {"3.7", 3.7, 3},    {"1e3x", 1000, 1000}, {"5e", 5.0, 5},
	    {"+7", 7.0, 7},       {"-", 0.0, 0},      {"150.7", 150.7, 150},
	};
	for (const Case& c : cases)
	{
		EXPECT_DOUBLE_EQ(OptionCellNumber(c.text), c.d) << c.text;
		EXPECT_EQ(OptionCellInt(c.text), c.n) << c.text;
	}
}

// Ties three numberings together: the position in the sheet, the index a page was constructed
// with, and its family number, which is found here through the title. Page 0 is left out because
// it marks the whole document and not one family.
TEST(OptionSheet, EveryPageMarksItsOwnFamily)
{
	// The sheet's captions differ from the families' titles.
	struct Pair
	{
		int page;
		const char* title; // nullptr: no family
	} const pairs[] = {
	    {1, "거더 일반도"},   {2, "거더 일반도"},   {3, "거더 상세도"},      {4, "거더 상세도"},
	    {5, "현장이음 상세도"}, {6, "가로보 상세도"}, {7, "수평브레이싱 상세도"}, {8, "수직 브레이싱 상세도"},
	    {9, "강재 재료표"},   {10, "교량받침 배치도"}, {11, "솟음도"},        {12, nullptr},
	    {13, "요약도"},       {14, "일반 평면도"},   {15, "선형 제원도"},     {16, "도장 상세도"},
	    {17, "슬래브 일반도"}, {18, "횡방향 TENDON 배치도"}, {19, "슬래브 배근도"}, {20, "Turnover 거더"},
	};
	// The turnover bridge is needed because the table reaches page 20, which the other bridge's
	// sheet lacks. No modal run is needed; the pages exist once the sheet is constructed.
	CRecordingDoc doc(true);
	COptionSheet sheet("", nullptr, 0, &doc.host);
	ASSERT_EQ(sheet.GetPageCount(), 21);
	for (const Pair& p : pairs)
	{
		auto* page = dynamic_cast<COptionPage*>(sheet.GetPage(p.page));
		ASSERT_NE(page, nullptr);
		EXPECT_EQ(page->GetPageIndex(), p.page);
		// For page 12 the title is null, the loop does not run, and want stays -1, the number of a
		// page without a family.
		long want = -1;
		for (int k = 0; p.title && k < 18; ++k)
			if (CString(kSheetTitles[k]) == p.title)
				want = k;
		EXPECT_EQ(page->GetFamily(), want) << p.page;
	}
}

// Showing a page is enough to have it stored and its family marked by OK; an edit is not required.
// Both bridges are run, since they differ in the last page and in what the detail page offers.
TEST(OptionSheet, OkWithNothingChangedMarksEveryShownPage)
{
	for (bool bTU : {false, true})
	{
		CRecordingDoc doc(bTU);
		int nPages = 0;
		EXPECT_EQ(RunSheet(doc,
		                   [&](COptionSheet& s) {
			                   nPages = s.GetPageCount();
			                   // Each page has to be activated once: a page that was not shown has
			                   // no controls to store from and would not mark its family.
			                   for (int k = 0; k < s.GetPageCount(); ++k)
				                   s.SetActivePage(k);
			                   PressOK(s);
		                   }),
		          IDOK);
		EXPECT_EQ(nPages, bTU ? 21 : 20);
		// Number 6 is missing because page 12, which would be its page, has no family. Pages 1 and
		// 2 share family 0, and pages 3 and 4 share family 1.
		std::set<long> want = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
		if (bTU)
			want.insert(17);
		EXPECT_EQ(doc.families, want);
		EXPECT_EQ(doc.modifiedAll, 1) << "the general page marks every family";
		EXPECT_EQ(doc.docModified, 1);
		// The girder general page stores checks as 1, the others as the tree's -1.
		EXPECT_EQ(doc.opt.m_bGeneralBujeThick, 1);
		EXPECT_EQ(doc.opt.m_bCrossBeamFront, -1);
		EXPECT_EQ(doc.opt.m_bCamberTable, -1);
		EXPECT_EQ(doc.opt.m_bDeckRebarPlanView, -1);
		// The plate bridge's tree has no such item, so storing the page writes 0 there; with the
		// turnover bridge the item exists and is on.
		EXPECT_EQ(doc.opt.m_bDetailDanView, bTU ? -1 : 0);
		// The last page shown is remembered.
		EXPECT_EQ(doc.savedPage, nPages - 1);
	}
}

// Covers the position that outlives the sheet. The plate bridge has pages 0 to 19, so a remembered
// 20, left from a turnover bridge, falls back to page 0.
TEST(OptionSheet, RememberedPageOpensAndAPageTheSheetLacksOpensTheFirst)
{
	CRecordingDoc doc(false);
	doc.savedPage = 20;
	int active = -1;
	RunSheet(doc, [&](COptionSheet& s) {
		active = s.GetActiveIndex();
		PressCancel(s);
	});
	EXPECT_EQ(active, 0);
	doc.savedPage = 6;
	RunSheet(doc, [&](COptionSheet& s) {
		active = s.GetActiveIndex();
		s.SetActivePage(9);
		PressCancel(s);
	});
	EXPECT_EQ(active, 6);
	EXPECT_EQ(doc.savedPage, 9) << "after Cancel the last page shown";
	EXPECT_EQ(doc.docModified, 0);

	// "적용" applies the shown pages and keeps the sheet open.
	bool open = false;
	// Cancel kept page 9 as the remembered one, so this run opens there. That is why the steel
	// table's family 7 is marked next to the camber family 10, although the test does not touch
	// that page.
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(11);
		// Row 0 holds the headings and column 0 the labels, so the first value is at row 1, column
		// 1.
		s.m_Camber.m_Grid.SetTextMatrix(1, 1, "250");
		PressButton(s, CPropertySheet::ID_APPLY_NOW);
		open = s.GetSafeHwnd() != nullptr;
		PressCancel(s);
	});
	EXPECT_TRUE(open);
	EXPECT_EQ(doc.opt.m_dCamberScaleHor, 250.0);
	// Apply has reported the document as changed once; the Cancel after it adds nothing and does
	// not undo the applied 250.
	EXPECT_EQ(doc.docModified, 1);
	EXPECT_EQ(doc.families, (std::set<long>{7, 10})) << "the steel table page it opened on and the camber page";
}

// This page packs many checks into bit sets and converts the tree's -1 to 1 for its plain checks.
// The test shows which bits survive a store and how both grid number types are cut.
TEST(OptionSheet, GirderGeneralPageBitsAndReset)
{
	CRecordingDoc doc(false);
	// A new store starts with 24 bits set, more than the page has items for. After OK with all
	// checks on, only the bits the page can show remain: ten in the plan and mark sets, 0x3FF, and
	// seven in 0x7F.
	ASSERT_EQ(doc.opt.m_dwGeneralPlanFlags, 0xFFFFFF);
	EXPECT_EQ(doc.opt.m_bGeneralTextStationPyung, 0);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(1);
		SetAllChecks(s.m_General.m_Options, s.m_General.m_ctlTree, true);
		s.m_General.m_Grid.SetTextMatrix(5, 1, "25.5");
		// The unit after the number is dropped, so 12.5 is stored in entry 0, which belongs to row
		// 1. Row 5 is an integer row, so 25.5 becomes 25.
		s.m_General.m_Grid.SetTextMatrix(1, 1, "12.5mm");
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_dwGeneralPlanFlags, 0x3FF);
	EXPECT_EQ(doc.opt.m_dwGeneralMarkFlags, 0x3FF);
	EXPECT_EQ(doc.opt.m_dwGeneralJongFlags, 0x7F);
	EXPECT_EQ(doc.opt.m_nGeneralOutUnitCount, 25);
	EXPECT_EQ(doc.opt.m_arrGeneralScale[0], 12.5);

	COptionStd fresh;
	doc.opt.m_bGeneralTextStationPyung = 0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(1);
		PressButton(s, ID_OPTION_DEFAULT);
		// Inside the open sheet the tree says -1 for on; the same option is 1 in the store after
		// OK. Code that reads either one should test for non-zero.
		EXPECT_EQ(s.m_General.m_Options.GetOption("TEXT_STATION_PYUNG"), -1);
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_bGeneralTextStationPyung, 1);
	EXPECT_EQ(doc.opt.m_arrGeneralScale[0], 100.0);
}

// The dimension pages keep their choices as bits of four 64-bit fields shown in two trees. The
// defaults must give the same fields whatever was set before, and storing must not mix the left
// tree's bits with the right tree's.
TEST(OptionSheet, DetailDimensionReset)
{
	CRecordingDoc doc(false);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(4);
		PressButton(s, ID_OPTION_DEFAULT);
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_dwDetDimPlanTop, 0x2418u);
	EXPECT_EQ(doc.opt.m_dwDetDimPlanBottom, 0x2040u);
	EXPECT_EQ(doc.opt.m_dwDetDimSideTop, 0x2043u);
	EXPECT_EQ(doc.opt.m_dwDetDimSideBottom, 0u);

	// Unticking TOP_TOTAL on the left leaves the right tree's; hidden bits go.
	doc.opt.m_dwGenDimSideTop = 0x2202 | 0x800 | (uint64_t(1) << 40);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(2);
		COptionGeneralDim& p = s.m_GeneralDim;
		p.m_ctlTree.ClickItem(ItemOf(p.m_Options, "TOP_TOTAL"));
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_dwGenDimPlanTop, 0x88u);
	// The field held 0x2202, 0x800 and bit 40. Storing rebuilds it from the items of the right
	// tree, so the two bits without an item are lost and 0x2202 comes back, although both trees
	// have a TOP_TOTAL.
	EXPECT_EQ(doc.opt.m_dwGenDimSideTop, 0x2202u);
}

// The grid's length depends on the bridge and on the stored list, so the row numbers below the
// scales move. A grid has one header row, the scale rows, then two more rows.
TEST(OptionSheet, DetailPageFollowsTheBridge)
{
	CRecordingDoc plate(false);
	// Set on purpose for a bridge whose tree lacks the item: after OK the field must be 0, so that
	// no stale setting remains.
	plate.opt.m_bDetailDanView = 1;
	RunSheet(plate, [&](COptionSheet& s) {
		s.SetActivePage(3);
		EXPECT_EQ(ItemOf(s.m_Detail.m_Options, "DANVIEW"), -1);
		EXPECT_EQ(s.m_Detail.m_Grid.GetRowCount(), 12) << "nine scale rows";
		PressButton(s, ID_OPTION_DEFAULT);
		EXPECT_EQ(s.m_Detail.m_Grid.GetRowCount(), 11) << "eight after the defaults";
		EXPECT_EQ(plate.opt.m_arrDetailScale.GetSize(), 8);
		// With eight scales, row 9 is the first row below them, the cross-beam division count, and
		// 3.7 is stored as 3. Before the defaults the same row was still the ninth scale.
		s.m_Detail.m_Grid.SetTextMatrix(9, 1, "3.7");
		PressOK(s);
	});
	EXPECT_EQ(plate.opt.m_bDetailDanView, 0);
	EXPECT_EQ(plate.opt.m_nDetailCrossBeamDivCount, 3);

	CRecordingDoc tu(true);
	// Stands for a list that has no turnover scale yet. Building the grid appends the ninth entry
	// with 30.0 straight in the store, so it is still there after Cancel.
	tu.opt.m_arrDetailScale.SetSize(8);
	RunSheet(tu, [&](COptionSheet& s) {
		s.SetActivePage(3);
		EXPECT_GE(ItemOf(s.m_Detail.m_Options, "DANVIEW"), 0);
		PressCancel(s);
	});
	ASSERT_EQ(tu.opt.m_arrDetailScale.GetSize(), 9) << "the TU scale is added as the grid is built";
	EXPECT_EQ(tu.opt.m_arrDetailScale[8], 30.0);

	// A TU bridge's defaults keep the TU cross-section row and divide by 4.
	tu.opt.m_arrDetailScale[8] = 45.0;
	RunSheet(tu, [&](COptionSheet& s) {
		s.SetActivePage(3);
		PressButton(s, ID_OPTION_DEFAULT);
		EXPECT_EQ(s.m_Detail.m_Grid.GetRowCount(), 12);
		EXPECT_EQ(s.m_Detail.m_Grid.GetTextMatrix(9, 0), "TU 단면도");
		// With the ninth scale present the division count has moved from row 9 to row 10, as the
		// header and nine scales take rows 0 to 9.
		EXPECT_EQ(s.m_Detail.m_Grid.GetTextMatrix(10, 1), "4");
		PressOK(s);
	});
	ASSERT_EQ(tu.opt.m_arrDetailScale.GetSize(), 9);
	EXPECT_EQ(tu.opt.m_arrDetailScale[8], 30.0);
	EXPECT_EQ(tu.opt.m_nDetailCrossBeamDivCount, 4);
	EXPECT_EQ(tu.opt.m_bDetailDanView, -1);
}

// Types awkward text into pages whose rows are set up differently, then stores them together with
// one OK. The results depend on the row and not just on the text, which is what the checks below
// compare.
TEST(OptionSheet, GridRowsStoreWhatTheNumberRuleGives)
{
	CRecordingDoc doc(true);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(6);
		// The field is a double, yet 150 is stored: this row drops the fraction, as the integer
		// row 19 does with 12.9.
		s.m_CrossBeam.m_Grid.SetTextMatrix(17, 1, "150.7");
		s.m_CrossBeam.m_Grid.SetTextMatrix(19, 1, "12.9");
		s.SetActivePage(8);
		// An empty cell is not treated as unchanged; it overwrites the scale with 0. Readers of a
		// scale list therefore go through GetScaleAt, which replaces a 0 by their default.
		s.m_VBracing.m_Grid.SetTextMatrix(3, 1, "");
		s.SetActivePage(15);
		// Parsing stops at the colon, so a ratio typed in full gives the 1 before it and not 500.
		s.m_LineInfo.m_Grid.SetTextMatrix(1, 1, "1:500");
		s.SetActivePage(19);
		s.m_DeckRebar.m_Grid.SetTextMatrix(22, 1, "70.6");
		// A row with a list of texts stores the number that belongs to the chosen text, here 1.0.
		// Text that is not in the list, as in row 3 below, has no number and so changes nothing.
		s.m_DeckRebar.m_Grid.SetTextMatrix(6, 1, "일반부");
		s.m_DeckRebar.m_Grid.SetTextMatrix(3, 1, "아무거나");
		s.SetActivePage(20);
		s.m_TUGirder.m_Grid.SetTextMatrix(1, 1, "12.5");
		s.m_TUGirder.m_Grid.SetTextMatrix(2, 1, "12.5");
		s.SetActivePage(18);
		// Choice values need not be consecutive: this choice offers 0 and 3, and the field gets
		// the 3 itself, not the item's position.
		Click(s.m_Tendon, "DIVTYPE", 3);
		s.SetActivePage(14);
		Click(s.m_PlanGen, "DIMENTION_PYUNG", 1);
		s.SetActivePage(0);
		s.m_Gen.m_Grid.SetTextMatrix(5, 1, "");
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_dCrossBeamDimTableScaleHor, 150.0);
	EXPECT_EQ(doc.opt.m_nCrossBeamDimTableColumns, 12);
	EXPECT_EQ(doc.opt.m_bCrossBeamReserved3, 0);
	EXPECT_EQ(doc.opt.m_arrVBracingScale[2], 0.0);
	EXPECT_EQ(doc.opt.m_dLineInfoScalePlan, 1.0);
	EXPECT_DOUBLE_EQ(doc.opt.m_dDeckRebarTableRows, 70.6);
	EXPECT_EQ(doc.opt.m_dDeckRebarFrontPosRight, 1.0);
	EXPECT_EQ(doc.opt.m_nDeckRebarJongShape, 0) << "a text outside the choices leaves the field";
	EXPECT_EQ(doc.opt.m_dTUGirderScaleRebar, 12.5);
	EXPECT_EQ(doc.opt.m_dTUGirderScaleSection, 12.0);
	EXPECT_EQ(doc.opt.m_nTendonDivType, 3);
	EXPECT_EQ(doc.opt.m_nPlanGenDimentionPyung, 1);
	EXPECT_EQ(doc.opt.m_bGenTitleNumber, 0);
}

// The defaults have to restore the length of a list as well as its values. For the steel tables,
// bits are gathered from the checks of three groups into three fields.
TEST(OptionSheet, CrossBeamDefaultsAndBMBits)
{
	CRecordingDoc doc(false);
	// A list read from an older file, longer than the page's sixteen rows.
	doc.opt.m_arrCrossBeamScale.Add(77.0);
	doc.opt.m_arrCrossBeamScale.Add(88.0);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(6);
		PressButton(s, ID_OPTION_DEFAULT);
		// Row 14 shows entry 13 because of the header row. The 5.0 is the value the defaults give
		// this row.
		EXPECT_EQ(s.m_CrossBeam.m_Grid.GetTextMatrix(14, 1), "5.0");
		s.SetActivePage(9);
		SetAllChecks(s.m_BM.m_Options, s.m_BM.m_ctlTree, true);
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_arrCrossBeamScale[13], 5.0);
	EXPECT_EQ(doc.opt.m_arrCrossBeamScale.GetSize(), 16) << "the defaults are the sixteen rows alone";
	// With the checks all on, each field is the union of the bits its group of items can set. The
	// second run turns them off again and expects 0, so no bit is stored that lacks an item.
	EXPECT_EQ(doc.opt.m_dwBMSteelTables, 0x3F800613);
	EXPECT_EQ(doc.opt.m_dwBMPaintTables, 0x603);
	EXPECT_EQ(doc.opt.m_dwBMWeldTables, 0x31);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(9);
		SetAllChecks(s.m_BM.m_Options, s.m_BM.m_ctlTree, false);
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_dwBMSteelTables, 0);
	EXPECT_EQ(doc.opt.m_dwBMPaintTables, 0);
	EXPECT_EQ(doc.opt.m_dwBMWeldTables, 0);
}

// The slab rebar page's "기본값" writes the scales, positions and hidden
// scales into the store at once but keeps the two lap-length marks; its
// lap-splice detail item is the flag the sheet reads, and a later opening
// shows what was stored.
TEST(OptionSheet, SlabRebarDefaultsKeepTheLapMarksAndTheLapDetailFlagTravels)
{
	CRecordingDoc doc(false);
	// The fields are moved away from their defaults first; otherwise the checks after the button
	// could not tell a value that was reset from one that was left alone.
	doc.opt.m_nDeckRebarLapMarkMain = 1;
	doc.opt.m_dDeckRebarScalePlan = 77.0;
	doc.opt.m_dDeckRebarFrontPosRight = 0.0;
	doc.opt.m_dDeckRebarReserved1 = 9.0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(19);
		PressButton(s, ID_OPTION_DEFAULT);
		// Checked while the sheet is still open, before OK: the store already holds the default,
		// so the button and not OK has written it.
		EXPECT_EQ(doc.opt.m_dDeckRebarScalePlan, 50.0);
		EXPECT_EQ(doc.opt.m_dDeckRebarFrontPosRight, 2.0);
		EXPECT_EQ(doc.opt.m_dDeckRebarReserved1, 3.0);
		EXPECT_EQ(doc.opt.m_nDeckRebarLapMarkMain, 1);
		EXPECT_EQ(s.m_DeckRebar.m_Grid.GetTextMatrix(24, 1), "적용");
		EXPECT_EQ(s.m_DeckRebar.m_Grid.GetTextMatrix(6, 1), "없음");
		// The defaults have just turned this item on, so the click turns it off, and OK stores 0
		// while its neighbour SANGVIEW_A keeps -1.
		Click(s.m_DeckRebar, "SANGVIEW_DOUBLECHAIN");
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_bDeckRebarSangViewDoubleChain, 0);
	EXPECT_EQ(doc.opt.m_bDeckRebarSangViewA, -1);
	EXPECT_TRUE(doc.families.count(kFamilyDeckRebar));
	// A new sheet on the same store: the tree has to be filled from the fields, with 0 shown as
	// off, and not from the defaults in the page's table.
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(19);
		EXPECT_EQ(s.m_DeckRebar.m_Options.GetOption("SANGVIEW_DOUBLECHAIN"), 0);
		EXPECT_EQ(s.m_DeckRebar.m_Options.GetOption("SANGVIEW_A"), -1);
		PressCancel(s);
	});
}

// The lap-length marks are on whenever their field is non-zero (an older
// file may hold -1): the row shows "적용", never an empty cell.
TEST(OptionSheet, LapMarkRowsShowAnyOnValueAsApplied)
{
	CRecordingDoc doc(false);
	doc.opt.m_nDeckRebarLapMarkMain = -1;
	doc.opt.m_nDeckRebarLapMarkDist = 0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(19);
		EXPECT_EQ(s.m_DeckRebar.m_Grid.GetTextMatrix(24, 1), "적용");
		EXPECT_EQ(s.m_DeckRebar.m_Grid.GetTextMatrix(25, 1), "미적용");
		PressOK(s);
	});
	// Only non-zero is demanded: storing may turn the -1 into 1, as both mean on to a reader.
	EXPECT_NE(doc.opt.m_nDeckRebarLapMarkMain, 0);
	EXPECT_EQ(doc.opt.m_nDeckRebarLapMarkDist, 0);
}

// The horizontal-bracing page's four scale rows are that sheet's own list;
// its grid reaches neither the cross-beam list nor anything else.
TEST(OptionSheet, HorizontalBracingScalesAreTheirOwnList)
{
	CRecordingDoc doc(false);
	// Entries 0 and 3 get values that no other row has, so rows 1 and 4 can show 60.0 and 700.0
	// only if the grid reads this list at these positions.
	doc.opt.m_arrHBracingScale[0] = 60.0;
	doc.opt.m_arrHBracingScale[3] = 700.0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(7);
		EXPECT_EQ(s.m_HBracing.m_Grid.GetTextMatrix(1, 1), "60.0");
		EXPECT_EQ(s.m_HBracing.m_Grid.GetTextMatrix(4, 1), "700.0");
		s.m_HBracing.m_Grid.SetTextMatrix(2, 1, "15");
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_arrHBracingScale[1], 15.0);
	EXPECT_EQ(doc.opt.m_arrHBracingScale[3], 700.0);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(7);
		PressButton(s, ID_OPTION_DEFAULT);
		PressOK(s);
	});
	const double hbracing[] = {50.0, 10.0, 500.0, 500.0};
	for (int k = 0; k < 4; ++k)
		EXPECT_EQ(doc.opt.m_arrHBracingScale[k], hbracing[k]) << "row " << k + 1;
	// These are the cross-beam list's default values; they must be unchanged after a store and a
	// reset of the other page.
	const double crossBeam[] = {30.0, 30.0, 30.0, 10.0};
	for (int k = 0; k < 4; ++k)
		EXPECT_EQ(doc.opt.m_arrCrossBeamScale[k], crossBeam[k]) << "cross-beam entry " << k + 1;
}

// The vertical bracing scale list is the page's eight rows again after OK
// and after "기본값", whatever count the file it came from held.
TEST(OptionSheet, VerticalBracingScaleListIsItsEightRows)
{
	CRecordingDoc doc(false);
	// The list starts with its eight default entries, so these two make ten, like a file with a
	// longer list.
	doc.opt.m_arrVBracingScale.Add(77.0);
	doc.opt.m_arrVBracingScale.Add(88.0);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(8);
		// One header, eight scales and the column count make ten rows; the two surplus entries
		// have no row. Row 9 is the count and so does not show the 77.0.
		EXPECT_EQ(s.m_VBracing.m_Grid.GetRowCount(), 10);
		EXPECT_EQ(s.m_VBracing.m_Grid.GetTextMatrix(9, 1), "20");
		s.m_VBracing.m_Grid.SetTextMatrix(4, 1, "30");
		s.m_VBracing.m_Grid.SetTextMatrix(7, 1, "");
		s.m_VBracing.m_Grid.SetTextMatrix(9, 1, "12.9");
		PressOK(s);
	});
	// What was typed in row k + 1 is entry k: row 4 gave 30.0 at entry 3, and the emptied row 7
	// gave 0.0 at entry 6. The remaining six keep their values.
	const double typed[] = {300.0, 300.0, 25.0, 30.0, 10.0, 10.0, 0.0, 500.0};
	ASSERT_EQ(doc.opt.m_arrVBracingScale.GetSize(), 8);
	for (int k = 0; k < 8; ++k)
		EXPECT_EQ(doc.opt.m_arrVBracingScale[k], typed[k]) << "row " << k + 1;
	EXPECT_EQ(doc.opt.m_nVBracingDimTableColumns, 12);

	// The first run has cut the list to eight, so this makes nine again, now to test the path
	// through the defaults button. Cancel is pressed afterwards to show that the cut and the reset
	// do not wait for OK.
	doc.opt.m_arrVBracingScale.Add(99.0);
	doc.opt.m_nVBracingDimTableColumns = 7;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(8);
		PressButton(s, ID_OPTION_DEFAULT);
		PressCancel(s);
	});
	const double reset[] = {300.0, 300.0, 25.0, 25.0, 10.0, 10.0, 500.0, 500.0};
	ASSERT_EQ(doc.opt.m_arrVBracingScale.GetSize(), 8) << "the defaults are written at once";
	for (int k = 0; k < 8; ++k)
		EXPECT_EQ(doc.opt.m_arrVBracingScale[k], reset[k]) << "row " << k + 1;
	EXPECT_EQ(doc.opt.m_nVBracingDimTableColumns, 20);
}

// The bearing layout page: scales keep their decimals, the support count
// its leading integer; its defaults stay after Cancel, its tree does not.
TEST(OptionSheet, BearingPageNumbersAndDefaults)
{
	CRecordingDoc doc(false);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(10);
		s.m_Shoe.m_Grid.SetTextMatrix(4, 1, "12.5");
		// The leading integer is taken, so 4.9 gives 4 and is not rounded to 5.
		s.m_Shoe.m_Grid.SetTextMatrix(6, 1, "4.9");
		// This check is off in a new store, so one click turns it on, and the tree's -1 is stored.
		Click(s.m_Shoe, "m_Shoe_bLineInfo");
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_dShoeScaleSection, 12.5);
	EXPECT_EQ(doc.opt.m_nShoeTableSupportCount, 4);
	EXPECT_EQ(doc.opt.m_Shoe_bLineInfo, -1);
	EXPECT_EQ(doc.opt.m_Shoe_bAngle, -1);
	// The sheet opened on page 0 before page 10 was shown, but the general page reports to
	// modifiedAll, so the set holds the bearing family alone.
	EXPECT_EQ(doc.families, std::set<long>{9});

	// Different from the reset values 300 and 4, so the second run proves that the button wrote
	// them.
	doc.opt.m_dShoeScaleHor = 250.0;
	doc.opt.m_nShoeTableSupportCount = 6;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(10);
		PressButton(s, ID_OPTION_DEFAULT);
		EXPECT_EQ(s.m_Shoe.m_Grid.GetTextMatrix(1, 1), "300.0");
		EXPECT_EQ(s.m_Shoe.m_Options.GetOption("m_Shoe_bLineInfo"), 0);
		PressCancel(s);
	});
	const double want[] = {300.0, 300.0, 100.0, 50.0, 10.0};
	// Listed in the order of the grid rows, so the row number in a failure message is the row on
	// the page.
	const double got[] = {doc.opt.m_dShoeScaleHor, doc.opt.m_dShoeScaleVer, doc.opt.m_dShoeScaleElevTable,
	                      doc.opt.m_dShoeScaleSection, doc.opt.m_dShoeScaleDetail};
	for (int k = 0; k < 5; ++k)
		EXPECT_EQ(got[k], want[k]) << "row " << k + 1;
	EXPECT_EQ(doc.opt.m_nShoeTableSupportCount, 4);
	EXPECT_EQ(doc.opt.m_Shoe_bLineInfo, -1) << "the tree's defaults go with Cancel";
}

TEST(OptionSheet, DefaultsThenCancelKeepTheGridDefaultsOnly)
{
	CRecordingDoc doc(false);
	// The fields are given values that differ from the defaults, some belonging to trees and some
	// to grids, because the two halves of a page behave differently: a grid default is written
	// when the button is pressed, a tree default waits for OK.
	doc.opt.m_nSummaryDivDom = 1;
	doc.opt.m_dSummaryScale = 300.0;
	doc.opt.m_dwBMSteelTables = 5;
	doc.opt.m_nBMSteelLineCount = 7;
	doc.opt.m_dCamberScaleHor = 250.0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(11);  // shown, never reset
		s.SetActivePage(13);
		// Page 13 has been shown but is no longer active, so this button press must reset page 10
		// alone.
		s.SetActivePage(10);
		PressButton(s, ID_OPTION_DEFAULT);
		s.SetActivePage(13);
		PressButton(s, ID_OPTION_DEFAULT);
		s.SetActivePage(9);
		PressButton(s, ID_OPTION_DEFAULT);
		PressCancel(s);
	});
	EXPECT_EQ(doc.opt.m_dSummaryScale, 150.0);
	EXPECT_EQ(doc.opt.m_dSummaryMomentSize, 5.0);
	EXPECT_EQ(doc.opt.m_nSummaryDivDom, 1);
	EXPECT_EQ(doc.opt.m_nBMSteelLineCount, 50) << "the steel table page's grid reset stays";
	EXPECT_EQ(doc.opt.m_dwBMSteelTables, 5) << "its tree reset goes with Cancel";
	EXPECT_EQ(doc.opt.m_dCamberScaleHor, 250.0) << "only the active page resets";
	// Writing grid defaults does not mark a family; marking is part of OK and Apply, and this run
	// ends with Cancel.
	EXPECT_TRUE(doc.families.empty());
}

// The painting page's defaults go into the store at once, the hidden fifth
// scale with the four shown; its tree goes back with Cancel.  The general
// plan's dimension choice stores its number, and the checks hung under the
// second choice are stored whichever choice is taken.
TEST(OptionSheet, PaintDefaultsIncludeTheHiddenScaleAndPlanChecksStoreUnderEitherChoice)
{
	CRecordingDoc doc(false);
	// Five different values, so that a row bound to the wrong field is noticed: row 4 must show
	// the cross-beam 9.0 and not the 8.0 of the fourth field, which has no row.
	doc.opt.m_dPaintScaleGirGen = 5.0;
	doc.opt.m_dPaintScaleSection = 6.0;
	doc.opt.m_dPaintScaleSplice = 7.0;
	doc.opt.m_dPaintScaleReserved = 8.0;
	doc.opt.m_dPaintScaleCross = 9.0;
	doc.opt.m_bPaintSpliceWeb = 0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(16);
		EXPECT_EQ(s.m_Paint.m_Grid.GetTextMatrix(4, 1), "9.0");
		PressButton(s, ID_OPTION_DEFAULT);
		EXPECT_EQ(s.m_Paint.m_Options.GetOption("bSpliceWeb"), -1);
		PressCancel(s);
	});
	for (double d : {doc.opt.m_dPaintScaleGirGen, doc.opt.m_dPaintScaleSection, doc.opt.m_dPaintScaleSplice,
	                 doc.opt.m_dPaintScaleReserved, doc.opt.m_dPaintScaleCross})
		EXPECT_EQ(d, 20.0);
	EXPECT_EQ(doc.opt.m_bPaintSpliceWeb, 0);

	// Starts at the other choice, so that the click on value 0 below is a real change.
	doc.opt.m_nPlanGenDimentionPyung = 1;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(14);
		Click(s.m_PlanGen, "DIMENTION_PYUNG", 0);
		Click(s.m_PlanGen, "JIJUM_INFO_PYUNG_STA");
		// This page has no grid rows of its own; the header row and the two columns are still
		// there.
		EXPECT_EQ(s.m_PlanGen.m_Grid.GetRowCount(), 1);
		EXPECT_EQ(s.m_PlanGen.m_Grid.GetColumnCount(), 2);
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_nPlanGenDimentionPyung, 0);
	EXPECT_EQ(doc.opt.m_bPlanGenJijumInfoPyungSta, 0);
	EXPECT_EQ(doc.opt.m_bPlanGenJijumInfoPyungMark, -1);
	EXPECT_TRUE(doc.families.count(12));
}

// The slab general page: its output-unit count keeps the integer part, a
// cell without a number stores 0, the two cross-section sides are checked
// independently; its defaults put the sixteen numbers and notch type 0 into
// the store at once, and Cancel takes back only the tree.
TEST(OptionSheet, SlabGeneralPageNumbersSidesAndDefaults)
{
	CRecordingDoc doc(true);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(17);
		EXPECT_EQ(s.m_SlabGen.m_Grid.GetRowCount(), 17);
		EXPECT_EQ(s.m_SlabGen.m_Grid.GetTextMatrix(13, 1), "1");
		EXPECT_EQ(s.m_SlabGen.m_Grid.GetTextMatrix(7, 1), "2.0");
		// Three kinds of input in one store: 2.7 in the count row gives 2, a word without a number
		// gives 0.0, and 1.5 with a unit behind it gives 1.5.
		s.m_SlabGen.m_Grid.SetTextMatrix(13, 1, "2.7");
		s.m_SlabGen.m_Grid.SetTextMatrix(8, 1, "높이");
		s.m_SlabGen.m_Grid.SetTextMatrix(16, 1, "1.5배");
		// The right side is off at first and the left side on. Clicking one must not clear the
		// other, as it would if they were a choice.
		Click(s.m_SlabGen, "FRONTVIEWRIGHT");
		PressOK(s);
	});
	EXPECT_EQ(doc.opt.m_nCurPage, 17);
	EXPECT_TRUE(doc.families.count(14));
	EXPECT_EQ(doc.opt.m_nSlabGenOutUnitCount, 2);
	EXPECT_EQ(doc.opt.m_dSlabGenNotchHeight, 0.0);
	EXPECT_EQ(doc.opt.m_dSlabGenDimTableWidthFactor, 1.5);
	EXPECT_EQ(doc.opt.m_bSlabGenFrontViewLeft, -1);
	EXPECT_EQ(doc.opt.m_bSlabGenFrontViewRight, -1);
	EXPECT_EQ(doc.opt.m_nSlabGenDimTableType, 1);

	// The first OK has marked family 14; without clearing, the last check of the test would find
	// it.
	doc.families.clear();
	doc.opt.m_nSlabGenNotchType = 1;
	doc.opt.m_bSlabGenFrontViewLeft = 0;
	doc.opt.m_dSlabGenScaleGeneral = 250.0;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(17);
		// Turns the right side off in the tree, and the defaults leave it off while turning the
		// left side on. After Cancel the store still has the opposite: left 0, right -1.
		Click(s.m_SlabGen, "FRONTVIEWRIGHT");
		PressButton(s, ID_OPTION_DEFAULT);
		EXPECT_EQ(s.m_SlabGen.m_Options.GetOption("FRONTVIEWLEFT"), -1);
		EXPECT_EQ(s.m_SlabGen.m_Options.GetOption("FRONTVIEWRIGHT"), 0);
		EXPECT_EQ(s.m_SlabGen.m_Options.GetOption("DIMTABLETYPE"), 1);
		EXPECT_EQ(s.m_SlabGen.m_Grid.GetTextMatrix(1, 1), "100.0");
		PressCancel(s);
	});
	EXPECT_EQ(doc.opt.m_dSlabGenScaleGeneral, 100.0);
	EXPECT_EQ(doc.opt.m_nSlabGenOutUnitCount, 1);
	EXPECT_EQ(doc.opt.m_dSlabGenNotchHeight, 20.0);
	EXPECT_EQ(doc.opt.m_dSlabGenDimTableWidthFactor, 1.0);
	EXPECT_EQ(doc.opt.m_nSlabGenNotchType, 0);
	EXPECT_EQ(doc.opt.m_bSlabGenFrontViewLeft, 0) << "the tree goes back with Cancel";
	EXPECT_EQ(doc.opt.m_bSlabGenFrontViewRight, -1);
	EXPECT_TRUE(doc.families.empty());
}

// Both dimension trees cleared store four zero fields; the field splice
// scales go back row for row; counts keep their leading integer, a count
// without a number is 0; a cleared key plan stays cleared at the next opening.
TEST(OptionSheet, ClearedDimensionsSpliceRowsCountsAndKeyPlanStoreAsTyped)
{
	CRecordingDoc doc(false);
	// The list is emptied first, because a new store already has three entries and Add appends
	// behind them.
	doc.opt.m_arrSpliceScale.RemoveAll();
	for (double d : {11.0, 12.0, 13.0})
		doc.opt.m_arrSpliceScale.Add(d);
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(4);
		SetAllChecks(s.m_DetailDim.m_Options, s.m_DetailDim.m_ctlTree, false);
		// The right tree has its own options object and control and needs its own pass; the first
		// call clears the two fields of the left tree only.
		SetAllChecks(s.m_DetailDim.m_OptionsRight, s.m_DetailDim.m_ctlTreeRight, false);
		s.SetActivePage(5);
		const char* const shown[] = {"11.0", "12.0", "13.0"};
		for (int k = 0; k < 3; ++k)
			EXPECT_EQ(s.m_Splice.m_Grid.GetTextMatrix(k + 1, 1), shown[k]) << "row " << k + 1;
		// Row 2 is entry 1, so 14.5 must land between the untouched 11.0 and 13.0.
		s.m_Splice.m_Grid.SetTextMatrix(2, 1, "14.5");
		s.SetActivePage(8);
		Click(s.m_VBracing, "VBracing_KeyPlan");
		s.SetActivePage(9);
		s.m_BM.m_Grid.SetTextMatrix(1, 1, "12.7");
		s.m_BM.m_Grid.SetTextMatrix(4, 1, "줄");
		s.SetActivePage(11);
		// Both cells are on the camber page but differ in type: the column count keeps 31 of 31.9,
		// while the row height keeps its decimals.
		s.m_Camber.m_Grid.SetTextMatrix(3, 1, "31.9");
		s.m_Camber.m_Grid.SetTextMatrix(4, 1, "1.5");
		PressOK(s);
	});
	for (uint64_t v : {doc.opt.m_dwDetDimPlanTop, doc.opt.m_dwDetDimPlanBottom, doc.opt.m_dwDetDimSideTop,
	                   doc.opt.m_dwDetDimSideBottom})
		EXPECT_EQ(v, 0u);
	ASSERT_EQ(doc.opt.m_arrSpliceScale.GetSize(), 3);
	EXPECT_EQ(doc.opt.m_arrSpliceScale[0], 11.0);
	EXPECT_EQ(doc.opt.m_arrSpliceScale[1], 14.5);
	EXPECT_EQ(doc.opt.m_arrSpliceScale[2], 13.0);
	EXPECT_EQ(doc.opt.m_bSpliceTopFlange, -1);
	EXPECT_EQ(doc.opt.m_bVBracingKeyPlan, 0);
	EXPECT_EQ(doc.opt.m_nBMSteelTableCount, 12);
	EXPECT_EQ(doc.opt.m_nBMPaintLineCount, 0);
	EXPECT_EQ(doc.opt.m_nCamberTableColumns, 31);
	EXPECT_EQ(doc.opt.m_dCamberTableRowHeight, 1.5);
	// Pages 4, 5, 8, 9 and 11 were shown, which gives families 1, 3, 5, 7 and 10. Page 0, on which
	// the sheet opened, adds no number.
	EXPECT_EQ(doc.families, (std::set<long>{1, 3, 5, 7, 10}));

	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(8);
		EXPECT_EQ(s.m_VBracing.m_Options.GetOption("VBracing_KeyPlan"), 0);
		EXPECT_EQ(s.m_VBracing.m_Options.GetOption("VBracing_Front"), -1);
		PressCancel(s);
	});
}

TEST(OptionSheet, GeneralPageReloadsTheFrame)
{
	CRecordingDoc doc(false);
	// This switch is global and not part of the document. It is set here so that the page can be
	// seen to turn it off, and set again at the end, since later tests share it.
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	// The frame is chosen through the file cell's button.
	std::vector<CString> filters;
	auto previous = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		filters.push_back(req.strFilter);
		return CString("/data/frames/new.dgk");
	});
	RunSheet(doc, [&](COptionSheet& s) {
		// Opens the file dialog of the cell, which the handler above answers, and puts the
		// returned path into the cell. The sheet is on page 0 without a SetActivePage call, as the
		// document remembers page 0.
		EXPECT_TRUE(s.m_Gen.m_Grid.BrowseFileCell(1, 1));
		s.m_Gen.m_Grid.SetTextMatrix(7, 1, "사용 안함");
		// A cleared title-numbering cell is not "적용".
		s.m_Gen.m_Grid.SetTextMatrix(5, 1, "");
		// Title numbers are 16-bit words, so 70000 wraps to 70000 - 65536 = 4464. Row 3 is entry
		// 2.
		s.m_Gen.m_GridTitleNo.SetTextMatrix(3, 1, "70000");
		s.m_Gen.m_GridDrawingNo.SetTextMatrix(2, 1, "x");
		PressOK(s);
	});
	AfxSetFileDialogHandler(previous);
	EXPECT_EQ(filters, (std::vector<CString>{"도각파일 (.dgk)|*.dgk|XRef DWG 파일 (.dwg)|*.dwg||"}));
	// The frame is reloaded once, on OK, and not when the file is picked.
	ASSERT_EQ(doc.reloaded.size(), 1u);
	EXPECT_STREQ(doc.reloaded[0], "/data/frames/new.dgk");
	EXPECT_STREQ(doc.opt.m_strGenDogakFile, "/data/frames/new.dgk");
	EXPECT_EQ(doc.modifiedAll, 1);
	EXPECT_EQ(doc.opt.m_bGenQzCadBlock, 0);
	EXPECT_EQ(doc.opt.m_bGenTitleNumber, 0);
	EXPECT_FALSE(CQzBaseDrawStd::IsUseQzCadBlock());
	EXPECT_EQ(doc.opt.m_arrGenTitleNo[2], (WORD)(70000 & 0xFFFF));
	EXPECT_EQ(doc.opt.m_arrGenDrawingNo[1], 0);
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
}

TEST(OptionSheet, GeneralPageShowsTheStoredNumbersUntilItsDefaults)
{
	CRecordingDoc doc(false);
	doc.opt.m_arrGenTitleNo.RemoveAll();
	doc.opt.m_arrGenDrawingNo.RemoveAll();
	for (int i = 0; i < 18; ++i)
	{
		// Both lists get values that show their position: row 18 is entry 17, so its title number
		// is 17 + 5 = 22, and row 1 of the drawing numbers is entry 0, so 100.
		doc.opt.m_arrGenTitleNo.Add((WORD)(i + 5));
		doc.opt.m_arrGenDrawingNo.Add((WORD)(i + 100));
	}
	doc.opt.m_strGenForwardText = "서울 방향";
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(0);
		EXPECT_EQ(s.m_Gen.m_GridTitleNo.GetRowCount(), 19);
		EXPECT_EQ(s.m_Gen.m_GridTitleNo.GetTextMatrix(18, 0), "Turnover 거더");
		EXPECT_EQ(s.m_Gen.m_GridTitleNo.GetTextMatrix(18, 1), "22");
		EXPECT_EQ(s.m_Gen.m_GridDrawingNo.GetTextMatrix(1, 1), "100");
		EXPECT_EQ(s.m_Gen.m_Grid.GetTextMatrix(3, 1), "서울 방향");
		PressButton(s, ID_OPTION_DEFAULT);
		EXPECT_EQ(s.m_Gen.m_GridTitleNo.GetTextMatrix(18, 1), "1");
		EXPECT_EQ(s.m_Gen.m_GridDrawingNo.GetTextMatrix(1, 1), "0");
		EXPECT_EQ(s.m_Gen.m_Grid.GetTextMatrix(1, 1), "C:\\VelmoWork\\DGK_Sample\\Default.dgk");
		EXPECT_EQ(s.m_Gen.m_Grid.GetTextMatrix(3, 1), "");
		PressCancel(s);
	});
	// The defaults are written into the store at once, 18 words each.
	ASSERT_EQ(doc.opt.m_arrGenTitleNo.GetSize(), 18);
	ASSERT_EQ(doc.opt.m_arrGenDrawingNo.GetSize(), 18);
	for (int i = 0; i < 18; ++i)
	{
		EXPECT_EQ(doc.opt.m_arrGenTitleNo[i], 1) << i;
		EXPECT_EQ(doc.opt.m_arrGenDrawingNo[i], 0) << i;
	}
	EXPECT_EQ(doc.opt.m_bGenTitleNumber, 1);
	EXPECT_TRUE(doc.families.empty());
}

TEST(OptionSheet, EnterClosesNothing)
{
	CRecordingDoc doc(false);
	bool stillOpen = false;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(1);
		// Both the grid and the tree are tried: Return could otherwise reach the dialog from
		// whichever has the focus and press its default button.
		for (QWidget* w : {s.m_General.m_Grid.GetSafeHwnd(), s.m_General.m_ctlTree.GetSafeHwnd()})
		{
			w->setFocus();
			QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
			QCoreApplication::sendEvent(w, &press);
			QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
			QCoreApplication::sendEvent(w, &release);
		}
		// The check waits for another turn of the event loop, so that a close queued by the Return
		// key would have taken effect. Cancel then ends the sheet from there; the references
		// remain valid, as RunSheet is still inside DoModal.
		QTimer::singleShot(0, [&]() {
			stillOpen = s.GetSafeHwnd() != nullptr && s.GetSafeHwnd()->isVisible();
			PressCancel(s);
		});
	});
	EXPECT_TRUE(stillOpen);
}

TEST(OptionSheet, OptionFilesSaveAndLoad)
{
	velmo_test::ScratchDir dir("velmo-vqx");
	const CString path = dir.File("opt.vqx").c_str();
	CRecordingDoc doc(false);
	// "저장" right after a tree change writes the store as it was.
	{
		FileAnswer answer(path);
		RunSheet(doc, [&](COptionSheet& s) {
			s.SetActivePage(1);
			// The click turns the check off in the tree only. The file is written from the store,
			// so the loaded copy below still has 1.
			Click(s.m_General, "BUJETHICK");
			PressButton(s, ID_OPTION_SAVE);
			PressCancel(s);
		});
		ASSERT_EQ(answer.requests.size(), 1u);
		EXPECT_EQ(answer.requests[0].strTitle, "옵션 저장");
		EXPECT_EQ(answer.requests[0].strFilter, "Plate 환경 옵션파일(*.vqx)|*.vqx||");
		EXPECT_TRUE(answer.requests[0].dwFlags & OFN_OVERWRITEPROMPT);
	}
	COptionStd saved;
	ASSERT_TRUE(LoadOptionFile(saved, path));
	EXPECT_EQ(saved.m_bGeneralBujeThick, 1);

	// Loading closes the sheet, marks every family and the document.
	COptionStd other;
	other.m_dTendonScalePlan = 77.0;
	// A new store has three splice scales, so this one has four. After loading, the document must
	// also have four and not seven: loading replaces the list.
	other.m_arrSpliceScale.Add(5.0);
	ASSERT_TRUE(SaveOptionFile(other, path));
	doc.opt.m_nCurPage = 0;
	{
		FileAnswer answer(path);
		// No OK or Cancel is pressed here; a successful load closes the sheet itself, and DoModal
		// returns 0, neither IDOK nor IDCANCEL.
		INT_PTR r = RunSheet(doc, [&](COptionSheet& s) { PressButton(s, ID_OPTION_LOAD); });
		EXPECT_EQ(r, 0);
		EXPECT_EQ(answer.requests[0].strTitle, "옵션 불러오기");
	}
	EXPECT_EQ(doc.opt.m_dTendonScalePlan, 77.0);
	EXPECT_EQ(doc.opt.m_arrSpliceScale.GetSize(), 4);
	EXPECT_EQ(doc.modifiedAll, 1);
	EXPECT_EQ(doc.docModified, 1);
	EXPECT_EQ(doc.reloaded.size(), 1u);
	CString shown;
	RunSheet(doc, [&](COptionSheet& s) {
		s.SetActivePage(18);
		shown = s.m_Tendon.m_Grid.GetTextMatrix(1, 1);
		PressCancel(s);
	});
	EXPECT_EQ(shown, "77.0");

	// A file cut short: the message, the store as it was, the sheet open.
	{
		std::ifstream in(path, std::ios::binary);
		std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		in.close();
		std::ofstream out(path, std::ios::binary | std::ios::trunc);
		// Half of the bytes still begin with a valid version, so the read starts normally and runs
		// out of data in the middle of the fields.
		out.write(bytes.data(), (std::streamsize)bytes.size() / 2);
	}
	// Differs from the 77.0 in the file, so a partly applied read would show.
	doc.opt.m_dTendonScalePlan = 66.0;
	MessageCatcher messages;
	FileAnswer answer(path);
	bool open = false;
	RunSheet(doc, [&](COptionSheet& s) {
		PressButton(s, ID_OPTION_LOAD);
		open = s.GetSafeHwnd() != nullptr;
		PressCancel(s);
	});
	EXPECT_TRUE(open);
	EXPECT_EQ(messages.texts.size(), 1u);
	EXPECT_EQ(doc.opt.m_dTendonScalePlan, 66.0);
	// Still 1 from the successful load above; the failed one must not mark the document.
	EXPECT_EQ(doc.docModified, 1);

	// A file that cannot be opened says so.
	MessageCatcher more;
	EXPECT_FALSE(LoadOptionFile(doc.opt, dir.File("missing.vqx").c_str()));
	ASSERT_EQ(more.texts.size(), 1u);
	EXPECT_EQ(more.texts[0].Find("파일을 열 수 없습니다: "), 0);
}

TEST(OptionSheet, ListCellsGetTheirChoicesBeforeTheClick)
{
	CRecordingDoc doc(false);
	std::vector<CString> rebar, general;
	RunSheet(doc, [&](COptionSheet& s) {
		// The page fills the grid's list from PreTranslateMessage, before the grid itself sees the
		// mouse press, and it takes the row from the focus cell. So the focus is set first, then
		// the page is given a bare button message.
		auto pressOn = [](COptionPage& page, CGridCtrl& grid, int row) {
			grid.SetFocusCell(row, 1);
			MSG msg{};
			msg.message = WM_LBUTTONDOWN;
			page.PreTranslateMessage(&msg);
			std::vector<CString> out;
			// The list is copied, because the grid has one list that the next press on a list row
			// replaces.
			for (int k = 0; k < grid.GetComboString().GetSize(); ++k)
				out.push_back(grid.GetComboString()[k]);
			return out;
		};
		s.SetActivePage(19);
		rebar = pressOn(s.m_DeckRebar, s.m_DeckRebar.m_Grid, 5);
		auto lap = pressOn(s.m_DeckRebar, s.m_DeckRebar.m_Grid, 24);
		EXPECT_EQ(lap, (std::vector<CString>{"적용", "미적용"}));
		// A plain row leaves the list as it was.
		EXPECT_EQ(pressOn(s.m_DeckRebar, s.m_DeckRebar.m_Grid, 1), lap);
		// Offering the choices must not choose one: the row still shows the stored off state.
		EXPECT_EQ(s.m_DeckRebar.m_Grid.GetTextMatrix(24, 1), "미적용");
		s.SetActivePage(0);
		general = pressOn(s.m_Gen, s.m_Gen.m_Grid, 7);
		EXPECT_EQ(s.m_Gen.m_Grid.GetInitFileDlgText(), "도각파일 (.dgk)|*.dgk|XRef DWG 파일 (.dwg)|*.dwg||");
		EXPECT_EQ(s.m_Gen.m_Grid.GetCellType(1, 1), GVET_FILE);
		PressCancel(s);
	});
	EXPECT_EQ(rebar, (std::vector<CString>{"지점부", "일반부", "없음"}));
	EXPECT_EQ(general, (std::vector<CString>{"사용", "사용 안함"}));
}

TEST(OptionFile, SavedAndLoadedReproducesEveryArchivedOption)
{
	// The archive of a store as bytes, so two stores can be compared over the whole of what is
	// archived without naming the fields. The archive is closed before the copy is taken, because
	// it buffers its output.
	auto bytes = [](COptionStd& o) {
		CMemFile f;
		{
			CArchive ar(&f, CArchive::store);
			o.Serialize(ar);
			ar.Close();
		}
		return f.GetBufferCopy();
	};
	velmo_test::ScratchDir dir("velmo-vqx");
	const std::string path = dir.File("all.vqx");
	COptionStd src;
	src.m_strGenForwardText = "부산 방향";
	src.m_dwGenDimSideBottom = 0x3001;
	// One entry in place of eight: the loading store starts with eight and has to shrink its list
	// to the count in the file.
	src.m_arrVBracingScale.RemoveAll();
	src.m_arrVBracingScale.Add(12.0);
	src.m_arrGenTitleNo[17] = 9;
	src.m_dDeckRebarFrontPosRight = 1.0;
	src.m_nTUGirderTrimType = 1;
	src.m_bDetailVStiffLeftRighView = 1;
	ASSERT_TRUE(SaveOptionFile(src, path.c_str()));
	// Nothing but the archive: the file begins with the version.
	std::ifstream in(path, std::ios::binary);
	std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_EQ(file, bytes(src));
	COptionStd dst;
	// The page index is not archived, so it is given a value that a new store does not have, to
	// show that loading leaves it alone.
	dst.m_nCurPage = 7;
	ASSERT_TRUE(LoadOptionFile(dst, path.c_str()));
	EXPECT_EQ(bytes(dst), bytes(src));
	EXPECT_EQ(dst.m_nCurPage, 7) << "what is not archived stays";
}

// A file that is no option file of ours is refused with one message naming
// it, and the store keeps every option it held.
TEST(OptionFile, AnUnreadableFileIsRefusedWithItsNameAndNothingLost)
{
	// A blank and Korean letters in the folder name check that the path also gets through opening
	// and into the message.
	velmo_test::ScratchDir dir("velmo vqx 옵션");
	COptionStd good;
	good.m_dTendonScalePlan = 77.0;
	const std::string goodPath = dir.File("good.vqx");
	ASSERT_TRUE(SaveOptionFile(good, goodPath.c_str()));
	std::ifstream in(goodPath, std::ios::binary);
	const std::string full((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	std::string newer = full;
	// The version comes first in the file, with its lowest byte in front, so changing that byte
	// turns 17 into 18, one above kVersion. The rest stays a complete archive, so the version must
	// be the reason for the refusal.
	newer[0] = 18; // the version a later program would write
	// The cases fail at different points. Nothing, or three bytes, is too short for the four-byte
	// version; the cut file has a version but ends among the fields; the first four letters of the
	// text read as 0x73696874, far above 0xFFFF.
	const struct
	{
		const char* name;
		std::string bytes;
		const char* says; // what the message tells of the file
	} cases[] = {
	    {"empty.vqx", "", "ended"},
	    {"three bytes.vqx", full.substr(0, 3), "ended"},
	    {"cut.vqx", full.substr(0, full.size() / 3), "ended"},
	    {"text 도면.vqx", "this is a text file, not drawing options\n", "not a drawing option file"},
	    {"newer.vqx", newer, "later program"},
	};
	for (const auto& c : cases)
	{
		const std::string path = dir.File(c.name);
		{
			std::ofstream out(path, std::ios::binary | std::ios::trunc);
			out.write(c.bytes.data(), (std::streamsize)c.bytes.size());
		}
		// A new store for each case, with values that neither the good file nor a new store has.
		// The splice list has three default entries plus one, so a size of 4 afterwards means that
		// it was not replaced.
		COptionStd opt;
		opt.m_dTendonScalePlan = 66.0;
		opt.m_strGenForwardText = "서울 방향";
		opt.m_arrSpliceScale.Add(40.0);
		// Created inside the loop, so the count of one message applies to this file alone.
		MessageCatcher messages;
		EXPECT_FALSE(LoadOptionFile(opt, path.c_str())) << c.name;
		ASSERT_EQ(messages.texts.size(), 1u) << c.name;
		EXPECT_NE(std::string((LPCTSTR)messages.texts[0]).find(c.name), std::string::npos)
		    << c.name << ": " << (LPCTSTR)messages.texts[0];
		EXPECT_NE(std::string((LPCTSTR)messages.texts[0]).find(c.says), std::string::npos)
		    << c.name << ": " << (LPCTSTR)messages.texts[0];
		EXPECT_EQ(opt.m_dTendonScalePlan, 66.0) << c.name;
		EXPECT_EQ(opt.m_strGenForwardText, "서울 방향") << c.name;
		EXPECT_EQ(opt.m_arrSpliceScale.GetSize(), 4) << c.name;
	}
}
