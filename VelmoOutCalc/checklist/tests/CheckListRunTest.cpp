// The check list written by its driver on the worker: one book of items 1 to
// 7 recalculated by LibreOffice to the verdicts Tabwerk cached, and a stop
// asked for between items or in the middle of a sheet.
#include "VelmoOutCalc/checklist/tests/CheckListBookCheck.h"
#include "VelmoOutCalc/checklist/tests/SectionCheckListFixture.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"

#include <Tabwerk/XLBook.h>
#include <mfc/AfxMessage.h>
#include <testsupport/ScratchDir.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <map>
#include <set>
#include <sstream>

namespace checklist_section
{
namespace fs = std::filesystem;
using checklist_book::FormulaValues;
using checklist_book::RecalculateWithLibreOffice;

// Records the texts a run posts and lets a test act on one of them.
struct CTextRecorder : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString& text) override
	{
		{
			std::lock_guard<std::mutex> lock(m);
			texts.push_back(std::string(text));
		}
		if (onText)
			onText(std::string(text));
	}
	bool Has(const std::string& s)
	{
		std::lock_guard<std::mutex> lock(m);
		return std::find(texts.begin(), texts.end(), s) != texts.end();
	}
	std::function<void(const std::string&)> onText;
	std::mutex m;
	std::vector<std::string> texts;
};

class CheckListRun : public SectionCheckListSheet
{
protected:
	void SetUp() override
	{
		SectionCheckListSheet::SetUp();
		m_oldHandler = AfxSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
			std::lock_guard<std::mutex> lock(m_boxLock);
			boxes.push_back(std::string(text));
			return IDOK;
		});
		FillAll(0, velmo_test::kSlotSteel, velmo_test::kMoment, 900.0);
		FillAll(0, velmo_test::kSlotSteel, velmo_test::kShear, 350.0);
		FillAll(2, velmo_test::kSlotPostDead, velmo_test::kMoment, 600.0);
		SetPostDeadAndLive(600.0, 1800.0, -400.0);
	}
	void TearDown() override { AfxSetMessageBoxHandler(m_oldHandler); }

	UINT RunCheckList(std::vector<DWORD> items, const fs::path& path, BOOL bOneFile)
	{
		CVelmoOutExcelCheck* p = pStd->GetVelmoOutExcelCheck();
		CDWordArray arr;
		for (DWORD d : items)
			arr.Add(d);
		p->m_bSplitBooks = items.size() >= 2 ? 1 : 0;
		p->m_strBookFile[0] = path.c_str();
		p->SetRunChoice(4, arr, (int)items.front() - 1, bOneFile);
		p->Abort(FALSE);
		EXPECT_TRUE(p->Begin(&recorder, WM_CHECKLIST_PROGRESS));
		p->WaitForWork();
		return p->GetResult();
	}
	// The section sheets report to the check list's own run: an empty run
	// hands it the recorder as its owner.
	void RecordSheetProgress()
	{
		CVelmoOutExcelCheck* pCheck = pStd->GetVelmoOutExcelCheck();
		CDWordArray none;
		pCheck->SetRunChoice(3, none, 0, FALSE);
		ASSERT_TRUE(pCheck->Begin(&progress, WM_CHECKLIST_PROGRESS));
		pCheck->WaitForWork();
		// The run let go of its book: the sheets write into the test's again.
		pSheet->m_pXL = &xl;
		progress.texts.clear();
	}

	CTextRecorder recorder, progress;
	velmo_test::ScratchDir scratch{"checklist-run"};
	std::mutex m_boxLock;
	std::vector<std::string> boxes;
	AfxMessageBoxHandler m_oldHandler;
};

TEST_F(CheckListRun, OneBookOfItemsOneToSevenRecalculatesToTheCachedVerdicts)
{
	const fs::path path = scratch.Path() / "check.xlsx";
	// The stress preparation of this bridge marks no section side used, so
	// no girder section has a place; the weld rows would only say so.  Every
	// girder uses the first two girder sections, one stretch each.
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {1, 2});
	ASSERT_EQ(RunCheckList({1, 2, 3, 4, 5, 6, 7}, path, TRUE), 0u);
	ASSERT_TRUE(fs::exists(path));
	EXPECT_TRUE(boxes.empty());
	CXLBook ours;
	ours.LoadXlsx(path.string());
	std::vector<std::string> names;
	for (int i = 0; i < ours.GetSheetCount(); ++i)
		names.push_back(ours.GetSheet(i).GetName());
	EXPECT_EQ(names, (std::vector<std::string>{"1. 바닥판", "2. 반력검토", "3. 뒴비틀림", "4. 단면검토(작용응력)",
	                                           "4. 단면검토(극한응력)", "5. 단면요약도", "6. 현장이음", "7. 용접검토"}));

	const fs::path sub = scratch.Path() / "lo";
	fs::create_directories(sub);
	fs::copy_file(path, sub / path.filename());
	ASSERT_TRUE(RecalculateWithLibreOffice(sub, sub / path.filename())) << "LibreOffice (soffice) did not run";
	const auto cached = FormulaValues(scratch.Path(), path);
	const auto theirs = FormulaValues(scratch.Path(), sub / "out" / path.filename());

	const std::set<std::string> verdicts = {"O.K", "N.G", "O.K.", "N.G.", "OK", "NG"};
	std::map<std::string, int> perSheet;
	for (const auto& [where, text] : cached)
	{
		if (!verdicts.count(text))
			continue;
		++perSheet[where.first];
		const auto it = theirs.find(where);
		ASSERT_NE(it, theirs.end()) << where.first << " " << where.second;
		EXPECT_EQ(it->second, text) << where.first << " " << where.second;
	}
	EXPECT_GT(perSheet["1. 바닥판"], 0);
	EXPECT_GT(perSheet["4. 단면검토(작용응력)"], 0);
	EXPECT_GT(perSheet["4. 단면검토(극한응력)"], 0);
	// The splice check reads the project's input steps, which this run has
	// not: every splice block names its missing allowables and fails in
	// text, so that sheet holds no verdict formula to recalculate.
	EXPECT_EQ(perSheet["6. 현장이음"], 0);
	EXPECT_GT(perSheet["7. 용접검토"], 0);
}

TEST_F(CheckListRun, StopAfterTheSecondBookLeavesTheFirstTwo)
{
	recorder.onText = [this](const std::string& text) {
		if (text == "3. 뒴비틀림(3/12)")
			pStd->GetVelmoOutExcelCheck()->Abort(TRUE);
	};
	EXPECT_EQ(RunCheckList({1, 2, 3, 4}, scratch.Path() / "c-Check.xls", FALSE), 0u);
	recorder.onText = nullptr;
	EXPECT_TRUE(fs::exists(scratch.Path() / "c-Check1.xlsx"));
	EXPECT_TRUE(fs::exists(scratch.Path() / "c-Check2.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 2);
	EXPECT_TRUE(boxes.empty());
}

TEST_F(CheckListRun, StopInTheActingStressRowsEndsBeforeTheNextSectionWithoutPrintArea)
{
	GiveSectionRecords(0, {1, 2});
	for (long g = 1; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {2});
	RecordSheetProgress();
	CVelmoOutExcelCheck* pCheck = pStd->GetVelmoOutExcelCheck();
	progress.onText = [pCheck](const std::string& text) {
		if (text == "4. 단면검토 2(G1)")
			pCheck->Abort(TRUE);
	};
	pSheet->WriteActingStressCheck();
	progress.onText = nullptr;
	EXPECT_EQ(Shown("A8"), "단면 1");
	EXPECT_EQ(Sheet().GetRowCount(), 8);
	EXPECT_FALSE(Sheet().m_PrintArea.has_value());
	EXPECT_TRUE(progress.Has("4. 단면검토 1(G1)"));
	EXPECT_FALSE(progress.Has("4. 단면검토 3(G1)"));

	// The ultimate sheet's workers stop at once; the girders keep their lines.
	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteUltimateStressCheck();
	const long nGirders = dm.GetBridge()->GetGirdersu();
	for (long g = 0; g < nGirders; ++g)
		EXPECT_EQ(Shown(1 + 4 * (int)g, 1), "< Girder - " + std::to_string(g + 1) + " >");
	EXPECT_EQ(Sheet().GetRowCount(), 4 * (int)nGirders);

	// The splice sheet ends before the first block, without its closing post.
	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteSpliceCheck();
	EXPECT_EQ(Shown("A3"), " < Girder 1 >");
	EXPECT_EQ(Sheet().GetRowCount(), 3);
	EXPECT_TRUE(progress.Has("6. 현장이음검토(G1) 1/" +
	                         std::to_string(dm.GetBridge()->GetGirder(0)->GetQtySplice(0))));
	EXPECT_FALSE(progress.Has("6. 현장이음 검토"));
	pCheck->Abort(FALSE);
}
}  // namespace checklist_section

namespace checklist_section
{
// A bridge without a bolted splice says so and still closes the sheet's
// progress, as a sheet of blocks does after its last one.
TEST_F(CheckListRun, SpliceSheetWithoutBoltedSplicesClosesItsProgress)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
		for (long i = 0; i < pGir->GetQtySplice(2); ++i)
			pGir->GetSplice(i)->m_bSpliceBolt = 0;
	}
	RecordSheetProgress();
	pSheet->WriteSpliceCheck();
	EXPECT_EQ(Shown("A3"), " 현장 이음이 없습니다.");
	EXPECT_EQ(progress.texts, std::vector<std::string>{"6. 현장이음 검토"});
}
}  // namespace checklist_section
