// Step 30001: the tree of pages by bridge type, titles and the bottom row,
// the order of the step operations over the pages, the ".pdt" files.
#include "Entravo/design/tests/DesignStepFixture.h"

#include "Entravo/design/DesignMemberHooks.h"
#include "Entravo/design/DesignPage.h"
#include "Entravo/design/DesignPageTable.h"
#include "Entravo/design/DesignUWeightPage.h"
#include "VelmoData/steeltable/SteelUWeight.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelGrade.h"

#include <mfcwnd/FileDialog.h>
#include "testsupport/ScratchDir.h"

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <string>

using design_test::DesignStepTest;

namespace
{
// A page that writes down what the step asks of it.  It takes the real
// pages' template, so a page made later in the same program under one of
// these identifiers finds the template it was drawn for.
class CRecordingPage : public TStackedPage, public IDesignMemberHooks
{
public:
	CRecordingPage(UINT nID, std::string& log) : TStackedPage(nID), m_nID(nID), m_log(log)
	{
		// Registered before the base class is asked to create any window, so the recorder can be
		// created under a real page's identifier.
		DesignPages::RegisterGridPageTemplate(nID);
	}
	void SetDataDefault() override { Note("D"); }
	void SetDataInit() override { Note("I"); }
	void SetDataSave() override
	{
		Note("S");
		++m_nSaves;
	}
	void OnPageActivate() override { Note("A"); }
	int IsSteelGradeChanged() const override { return m_bGradeChanged; }
	void SetSteelGradeChanged(int b) override { m_bGradeChanged = b; }
	void SetAllBoltGrade(const char* sz) override { m_sBoltGrade = sz; }
	// One entry is a letter, the page's identifier and a blank: a save of page 12088 adds "S12088
	// ". The blank keeps entries apart when the tests search or compare the log.
	void Note(const char* s) { m_log += s + std::to_string(m_nID) + " "; }

	UINT m_nID;
	// Refers to the string of the dialog that made the page. All its pages write into the same
	// one, which is what makes the order across pages visible.
	std::string& m_log;
	int m_nSaves = 0;
	int m_bGradeChanged = FALSE;
	CString m_sBoltGrade;
};

// The real step dialog with recorders in place of its pages: only the page factory is replaced, so
// the order found in the log is the dialog's own.
class CRecordingDesignDlg : public CDesignPageDlg
{
public:
	TStackedPage* CreatePage(UINT nID) override
	{
		// An identifier without a row in the page table gives no page, so the recorder never
		// stands in for a page the table does not know.
		if (DesignPages::FindRow(nID) == nullptr)
			return nullptr;
		return new CRecordingPage(nID, m_log);
	}
	CRecordingPage* Recorded(UINT nID) { return dynamic_cast<CRecordingPage*>(GetPageObject(nID)); }
	std::string m_log;
};

// Counts the direct children only; a group without children gives 0.
int CountChildren(CTreeCtrl& tree, HTREEITEM hGroup)
{
	int n = 0;
	for (HTREEITEM h = tree.GetChildItem(hGroup); h != nullptr; h = tree.GetNextSiblingItem(h))
		++n;
	return n;
}

// Asks whether the control itself was hidden, not whether it is visible on screen, so the answer
// holds even when the dialog's window is never shown.
bool Shown(CWnd* pDlg, UINT nID) { return !pDlg->GetDlgItem((int)nID)->GetSafeHwnd()->isHidden(); }

// Reads in binary, so no byte is translated; a file that cannot be opened gives an empty vector.
std::vector<BYTE> FileBytes(const std::string& sPath)
{
	std::ifstream in(sPath, std::ios::binary);
	return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}

TEST_F(DesignStepTest, TheTreeFollowsTheBridgeTypeEachTimeTheStepIsEntered)
{
	struct Case
	{
		long nType;
		// The page count is the sum of both groups, 12 + 6 = 18 or 15 + 6 = 21. Type 0 comes again
		// after type 2, so the tree must lose the extra pages as well as gain them.
		int nDesign, nSection, nPages;
	} cases[] = {{0, 12, 6, 18}, {2, 15, 6, 21}, {0, 12, 6, 18}, {1, 15, 6, 21}};
	for (const Case& c : cases)
	{
		SetBridgeType(c.nType);
		CDesignPageDlg* pDlg = Enter();
		CTreeCtrl& tree = pDlg->GetTree();
		HTREEITEM hDesign = tree.GetRootItem();
		ASSERT_NE(hDesign, nullptr);
		HTREEITEM hSection = tree.GetNextSiblingItem(hDesign);
		ASSERT_NE(hSection, nullptr);
		EXPECT_EQ(tree.GetItemText(hDesign), CString("설계조건"));
		EXPECT_EQ(tree.GetItemText(hSection), CString("형강제원"));
		EXPECT_EQ(CountChildren(tree, hDesign), c.nDesign) << c.nType;
		EXPECT_EQ(CountChildren(tree, hSection), c.nSection) << c.nType;
		EXPECT_EQ(pDlg->GetPageCount(), c.nPages) << c.nType;
		EXPECT_EQ(pDlg->FindTreeItem(12094) != nullptr, c.nType != 0);
		EXPECT_EQ(pDlg->GetBridgeTypeKept(), c.nType);
		EXPECT_EQ(pDlg->GetWindowTitle(), CString("기초설정 - 설계조건 - [기본조건]"));
		ASSERT_NE(pDlg->GetPage(), nullptr);
		// Every entry starts again on the basic conditions, whatever the bridge type.
		EXPECT_EQ(pDlg->GetPage()->GetPageID(), 12103u);
	}
}

TEST_F(DesignStepTest, TreeClicksShowPagesTitlesAndTheBottomRow)
{
	CDesignPageDlg* pDlg = Enter();
	CTreeCtrl& tree = pDlg->GetTree();
	EXPECT_FALSE(Shown(pDlg, CDesignPageDlg::IDC_BUTTON_F10T));
	EXPECT_FALSE(Shown(pDlg, CDesignPageDlg::IDC_COMBO_BOLTLENGTH));

	// A group item changes neither page nor title.
	tree.SelectItem(tree.GetNextSiblingItem(tree.GetRootItem()));
	EXPECT_EQ(pDlg->GetPage()->GetPageID(), 12103u);
	EXPECT_EQ(pDlg->GetWindowTitle(), CString("기초설정 - 설계조건 - [기본조건]"));

	struct Case
	{
		UINT nID;
		const char* szTitle;
		bool bButtons, bList;
	} cases[] = {{12095, "기초설정 - 설계조건 - [부재설정]", true, false},
	             {12101, "기초설정 - 설계조건 - [볼트제원]", false, true},
	             {12094, "기초설정 - 설계조건 - [PS강재설정]", false, false},
	             {12088, "기초설정 - 형강제원 - [H 형강]", false, false},
	             {12086, "기초설정 - 형강제원 - [등변  ㄱ형강]", false, false}};
	for (const Case& c : cases)
	{
		// Selecting the item is all the test does; page, title and bottom row must follow from the
		// tree's selection alone.
		tree.SelectItem(pDlg->FindTreeItem(c.nID));
		EXPECT_EQ(pDlg->GetPage()->GetPageID(), c.nID);
		EXPECT_EQ(pDlg->GetWindowTitle(), CString(c.szTitle));
		EXPECT_EQ(Shown(pDlg, CDesignPageDlg::IDC_BUTTON_F10T), c.bButtons) << c.nID;
		EXPECT_EQ(Shown(pDlg, CDesignPageDlg::IDC_BUTTON_F13T), c.bButtons) << c.nID;
		EXPECT_EQ(Shown(pDlg, CDesignPageDlg::IDC_COMBO_BOLTLENGTH), c.bList) << c.nID;
		EXPECT_EQ(Shown(pDlg, CDesignPageDlg::IDC_STATIC_BOLTLENGTH), c.bList) << c.nID;
		// The page fills the page area.
		QWidget* pPage = pDlg->GetPageObject(c.nID)->GetSafeHwnd();
		QWidget* pHolder = pDlg->GetDlgItem(CDesignPageDlg::IDC_PAGE_PLACE)->GetSafeHwnd();
		EXPECT_EQ(pPage->geometry(), pHolder->geometry());
	}
	// Entering the step marked the document modified (showing a page is a change).
	EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(DesignStepTest, TheStepOperationsRunOverThePagesInTheirOrder)
{
	CRecordingDesignDlg dlg;
	dlg.SetParentStd(m_pStd.get());
	ASSERT_NE(dlg.CreateWindow(nullptr), nullptr);
	// The first visit: the pages built, 12103 shown, every default, every fill.
	std::string expected = "A12103 ";
	// Two full rounds: every page takes its defaults before the first page is filled, so no page
	// is filled while another still lacks its defaults.
	for (const char* op : {"D", "I"})
		for (UINT id : dlg.GetPageIDs())
			expected += op + std::to_string(id) + " ";
	EXPECT_EQ(dlg.m_log, expected);
	EXPECT_EQ(dlg.GetPageIDs().size(), 21u);

	// Apply with "기본조건" shown: that page saves twice, last once more.
	dlg.m_log.clear();
	dlg.OnButtonApply();
	EXPECT_EQ(dlg.Recorded(12103)->m_nSaves, 2);
	EXPECT_EQ(dlg.Recorded(12096)->m_nSaves, 1);
	// The three entries must be adjacent: the save of 12088, the second save of the shown page,
	// then its refill. A refill before that last save would break the match.
	EXPECT_NE(dlg.m_log.find("S12088 S12103 I12103"), std::string::npos);

	// Defaults (16158) reset the shown page alone, without a question.
	dlg.m_log.clear();
	AfxClearRecordedMessages();
	dlg.GetTree().SelectItem(dlg.FindTreeItem(12084));
	// Selecting the page may log its activation; cleared again so that only the command's own work
	// is compared.
	dlg.m_log.clear();
	// Sent as a command message rather than by calling a handler, so the routing of the button's
	// identifier is tested too.
	dlg.SendMessage(WM_COMMAND, IDC_BUTTON_RECOMMEND, 0);
	EXPECT_EQ(dlg.m_log, "D12084 ");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());

	// The all-bolts buttons reach the member page when it is shown.
	dlg.GetTree().SelectItem(dlg.FindTreeItem(12095));
	dlg.OnButtonF13t();
	EXPECT_EQ(dlg.Recorded(12095)->m_sBoltGrade, CString("F13T"));
	dlg.OnButtonF10T();
	EXPECT_EQ(dlg.Recorded(12095)->m_sBoltGrade, CString("F10T"));
	dlg.DestroyWindow();
}

TEST_F(DesignStepTest, TheSteelGradeMessageComesOnceAndOnlyAfterTheSectionStep)
{
	CRecordingDesignDlg dlg;
	dlg.SetParentStd(m_pStd.get());
	ASSERT_NE(dlg.CreateWindow(nullptr), nullptr);
	CRecordingPage* pMember = dlg.Recorded(12095);
	CGeneralBaseDlg* pSection = m_pStd->GetDlgOfIDD(CDesignPageDlg::kSectionChangeIDD);
	ASSERT_NE(pSection, nullptr);
	// The unvisited round comes first. The flag is raised anew in each round because the save
	// takes it down.
	for (BOOL bVisited : {FALSE, TRUE})
	{
		pSection->SetUsedFlag(bVisited);
		AfxClearRecordedMessages();
		// Three edits raise the same flag, which does not count them, so they must still give a
		// single message.
		for (int nEdit = 0; nEdit < 3; ++nEdit)
			pMember->SetSteelGradeChanged(TRUE);
		// The first save reports and clears the flag; the second finds it down and must add
		// nothing.
		dlg.SetDataSave();
		dlg.SetDataSave();
		const auto msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), bVisited ? 1u : 0u);
		if (bVisited)
		{
			EXPECT_EQ(msgs[0].text, CString(CDesignPageDlg::kSteelGradeMessage));
		}
		// Cleared in the silent round as well: a change saved before the section step was visited
		// is not reported later.
		EXPECT_FALSE(pMember->IsSteelGradeChanged());
	}
	dlg.DestroyWindow();
}

TEST_F(DesignStepTest, TheBoltLengthListWritesTheBoltTableAtOnce)
{
	CDesignPageDlg* pDlg = Enter();
	CComboBox& list = pDlg->GetBoltLengthList();
	// Setting the selection from code sends no change notification, so the handler is called by
	// hand on the next line.
	list.SetCurSel(1);
	pDlg->OnSelchangeComboBoltlength();
	EXPECT_EQ(m_pData->GetSteelBolt()->GetLengthRule(), 1);
	// The other direction: the table is changed behind the list, and the refill must bring the
	// list from 1 back to 0.
	m_pData->GetSteelBolt()->SetLengthRule(0);
	pDlg->SetDataInit();
	EXPECT_EQ(list.GetCurSel(), 0);
}

TEST_F(DesignStepTest, ProposedNameIsTheTitleWithoutItsExtension)
{
	EXPECT_EQ(CDesignPageDlg::ProposedFileName("시험교.brp"), CString("시험교"));
	// Only the last extension goes; a dot inside the name stays.
	EXPECT_EQ(CDesignPageDlg::ProposedFileName("a.b.brp"), CString("a.b"));
	EXPECT_EQ(CDesignPageDlg::ProposedFileName("시험교"), CString("시험교"));

	CDesignPageDlg* pDlg = Enter();
	CFileDialogRequest seen;
	// Keeps the request and answers with an empty path, so no file is named. Each dialog
	// overwrites the request, hence the save is checked before the open is called.
	AfxFileDialogHandler old = AfxSetFileDialogHandler([&](const CFileDialogRequest& r) {
		seen = r;
		return CString();
	});
	m_doc.SetTitle("무제목");
	pDlg->OnButtonSaveopt();
	EXPECT_EQ(seen.strInitialName, CString("무제목"));
	EXPECT_EQ(seen.strFilter, CString("기초설정 (*.pdt)|*.pdt|모든파일 (*.*)|*.*||"));
	EXPECT_EQ(seen.strTitle, CString("기초설정 옵션 파일 내보내기"));
	EXPECT_FALSE(seen.bOpen);
	EXPECT_TRUE(seen.dwFlags & OFN_OVERWRITEPROMPT);
	pDlg->OnButtonOpenopt();
	EXPECT_EQ(seen.strFilter, CString("기초설정 (*.pdt)|*.pdt|"));
	EXPECT_EQ(seen.strTitle, CString("기초설정 옵션 파일 불러오기"));
	EXPECT_TRUE(seen.bOpen);
	// The handler refers to a local of this test, so the former one must be back before the test
	// ends.
	AfxSetFileDialogHandler(old);
}

TEST_F(DesignStepTest, SettingsFilesSaveAndOpenTheWholeModel)
{
	const velmo_test::ScratchDir dir("design-pdt");
	const std::string sFirst = dir.File("first.pdt"), sSecond = dir.File("second.pdt"), sCut = dir.File("cut.pdt");
	CDesignPageDlg* pDlg = Enter();
	std::string sAnswer;
	// The answer is captured by reference: assigning it before a button is pressed chooses the
	// file for that press.
	AfxFileDialogHandler old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(sAnswer.c_str()); });

	sAnswer = sFirst;
	pDlg->OnButtonSaveopt();
	const std::vector<BYTE> saved = FileBytes(sFirst);
	// The file is the data root's block, the first block of a project body.
	EXPECT_EQ(saved, velmo_test::StoreRoot(*m_pData));
	sAnswer = sSecond;
	pDlg->OnButtonSaveopt();
	// Saving twice gives the same bytes, so a save does not alter the model.
	EXPECT_EQ(FileBytes(sSecond), saved);

	// Change a grade and a bolt row, then open the file: all is back.
	m_pData->GetBridge()->m_sBridgeGrade = "3 등급";
	m_pData->GetSteelBolt()->SetGrade(0, "X99");
	// Puts the changed values on the pages, so the grade text checked below can only come from a
	// refill after the open.
	pDlg->SetDataInit();
	m_doc.SetModifiedFlag(FALSE);
	sAnswer = sFirst;
	pDlg->OnButtonOpenopt();
	EXPECT_EQ(velmo_test::StoreRoot(*m_pData), saved);
	EXPECT_TRUE(m_doc.IsModified());
	EXPECT_TRUE(Messages().empty());
	CDesignPage* pBasic = Page<CDesignPage>(12103);
	ASSERT_NE(pBasic, nullptr);
	EXPECT_EQ(pBasic->GetGrid().GetTextMatrix(CDesignPage::kRowGrade, 1), CString(CDesignPage::kGradeTexts[0]));

	// Opened again without a change: still marked modified.
	m_doc.SetModifiedFlag(FALSE);
	pDlg->OnButtonOpenopt();
	EXPECT_TRUE(m_doc.IsModified());

	// A file cut at half its length, or of a later version: refused, the
	// model byte for byte as before, one message, the flag unchanged.
	m_pData->GetBridge()->m_sBridgeGrade = "2 등급";
	const std::vector<BYTE> before = velmo_test::StoreRoot(*m_pData);
	std::vector<BYTE> later = saved;
	const int nLater = CDataManage::kVersion + 1;
	// The block begins with its version number; overwriting that alone leaves a file of full
	// length that differs only in version.
	std::memcpy(later.data(), &nLater, sizeof nLater);
	const char szText[] = "hello, this is no settings file";
	const std::vector<BYTE> text(szText, szText + sizeof szText);
	for (const std::vector<BYTE>& bad :
	     {std::vector<BYTE>(saved.begin(), saved.begin() + saved.size() / 2), later, text})
	{
		{
			// The inner block closes the stream, so all bytes are on disk before the dialog opens
			// the file.
			std::ofstream out(sCut, std::ios::binary);
			out.write(reinterpret_cast<const char*>(bad.data()), (std::streamsize)bad.size());
		}
		AfxClearRecordedMessages();
		m_doc.SetModifiedFlag(FALSE);
		sAnswer = sCut;
		pDlg->OnButtonOpenopt();
		EXPECT_EQ(velmo_test::StoreRoot(*m_pData), before);
		EXPECT_EQ(Messages().size(), 1u);
		EXPECT_FALSE(m_doc.IsModified());
	}

	// A file that cannot be written is said so.
	AfxClearRecordedMessages();
	sAnswer = dir.File("no-such-folder/x.pdt");
	pDlg->OnButtonSaveopt();
	ASSERT_EQ(Messages().size(), 1u);
	EXPECT_EQ(Messages()[0].text.Find("파일저장 에러 !"), 0);
	AfxSetFileDialogHandler(old);
}

TEST_F(DesignStepTest, AUnitWeightTypedButNotAppliedStaysOutOfASavedFile)
{
	// The settings file holds the model as it stands: a value still in the
	// unit-weight page's grid is not saved first.
	const velmo_test::ScratchDir dir("design-pdt-uweight");
	const std::string sFile = dir.File("typed.pdt");
	CDesignPageDlg* pDlg = Enter();
	pDlg->GetTree().SelectItem(pDlg->FindTreeItem(CDesignUWeightPage::IDD));
	auto* pPage = dynamic_cast<CDesignUWeightPage*>(pDlg->GetPageObject(CDesignUWeightPage::IDD));
	ASSERT_NE(pPage, nullptr);
	const std::vector<BYTE> before = velmo_test::StoreRoot(*m_pData);
	ASSERT_TRUE(pPage->GetGrid().EditCell(1, 1, "80", true));
	pPage->GetGrid().EndEdit(TRUE);
	// Confirms that the typed value really stands in the grid; without it the comparison below
	// could pass because nothing was typed.
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, 1), "80");

	AfxFileDialogHandler old =
	    AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CString(sFile.c_str()); });
	pDlg->OnButtonSaveopt();
	AfxSetFileDialogHandler(old);
	EXPECT_EQ(FileBytes(sFile), before);
	// The model still holds 78.5 / 1000000 = 0.0000785; the typed 80 would have made it 0.00008.
	EXPECT_DOUBLE_EQ(m_pData->GetSteelUWeight()->m_dSteel, 78.5 / 1000000.0);
}
