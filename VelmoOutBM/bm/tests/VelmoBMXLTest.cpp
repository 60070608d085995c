/*
 * Checks the quantity workbook writer from the choice of sheets to the stored file, and the file
 * names its dialog proposes and opens. The fixture builds a bridge and a manager without an input
 * manager or options, and the tests drive the writer directly instead of through menu commands. A
 * run is started with Begin, which reports to a CPostLog, and is joined with WaitForWork; result,
 * posts and files are read after that.
 */
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "testsupport/ShellQuote.h"

#include <Tabwerk/XLControl.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using outbm_test::CPostLog;

namespace
{
// Reads the sheet names, in workbook order, out of the stored file by letting Python unzip
// xl/workbook.xml. Python's errors are discarded, so an unreadable file shows up as an empty list.
std::vector<std::string> SheetNames(const std::filesystem::path& file)
{
	std::string xml;
	const std::string cmd = "/usr/bin/python3 -c 'import sys,zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1])"
							".read(\"xl/workbook.xml\").decode())' " + velmo_test::ShellQuote(file.string()) + " 2>/dev/null";
	if (FILE* f = ::popen(cmd.c_str(), "r"))
	{
		char buf[4096];
		size_t n;
		while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
			xml.append(buf, n);
		::pclose(f);
	}
	std::vector<std::string> names;
	// The blank in "<sheet " keeps the enclosing "<sheets>" element from matching. name=" is 6
	// characters long, so a + 6 is where the value starts and b is its closing quote; the search
	// goes on from there.
	for (size_t pos = 0; (pos = xml.find("<sheet ", pos)) != std::string::npos;)
	{
		const size_t a = xml.find("name=\"", pos);
		const size_t b = xml.find('"', a + 6);
		names.push_back(xml.substr(a + 6, b - a - 6));
		pos = b;
	}
	return names;
}

class VelmoBMXLTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The application comes first because the manager builds its dialogs in its constructor.
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pXL = pStd->GetVelmoBMXL();
	}
	void SetChoices(BOOL b)
	{
		CBMQuantityCalc* c = pXL->GetQuantityCalc(0);
		c->m_bTotalSlab = c->m_bTotalRebar = c->m_bOutRebar = c->m_bOutSlab = c->m_bOutCalc = b;
	}
	std::vector<int> SheetList()
	{
		return std::vector<int>(pXL->m_nSheetType, pXL->m_nSheetType + pXL->m_nSheet);
	}

	// Members are destroyed in reverse order: dm must stay declared before pStd, which keeps a
	// plain pointer to it. The scratch folder goes first of all, so a test has to wait for its run
	// before it ends.
	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CVelmoBMXL* pXL = nullptr;
	velmo_test::ScratchDir dir{"outbm"};
};
}  // namespace

TEST_F(VelmoBMXLTest, ManagerStartsWithoutWindowAndOwnsItsParts)
{
	EXPECT_EQ(pStd->GetWnd(), nullptr);
	EXPECT_NE(pStd->GetVelmoOutBMFormat(), nullptr);
	EXPECT_NE(pStd->GetVelmoOutBMDlg(), nullptr);
	EXPECT_EQ(pStd->GetBridgeApp(), dm.GetBridge());
	EXPECT_EQ(pStd->m_dXLVersion, 0.0);
}

TEST_F(VelmoBMXLTest, SheetListFollowsTheChoices)
{
	SetChoices(TRUE);
	pXL->MakeSheetList();
	EXPECT_EQ(SheetList(), (std::vector<int>{3, 1, 4, 5, 2}));
	// The second call must replace the list, not extend it: the same five entries appear once, and
	// bridge type 2 adds a 6 at the end.
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	pXL->MakeSheetList();
	EXPECT_EQ(SheetList(), (std::vector<int>{3, 1, 4, 5, 2, 6}));
	SetChoices(FALSE);
	// -1 is nonzero but does not count as a choice, so a plain test for nonzero in the list
	// builder would fail here.
	pXL->GetQuantityCalc(0)->m_bTotalSlab = -1;
	pXL->MakeSheetList();
	EXPECT_TRUE(SheetList().empty());
}

TEST_F(VelmoBMXLTest, NoChoiceKeepsTheTwoCovers)
{
	SetChoices(FALSE);
	const std::filesystem::path file = dir.Path() / "book.xls";
	pXL->m_strSavePath = file.string().c_str();
	CPostLog log;
	ASSERT_TRUE(pXL->Begin(&log, CVelmoOutBMDlg::kWorkerMessage));
	pXL->WaitForWork();
	EXPECT_EQ(pXL->GetResult(), 0u);
	// The path asked for ends in .xls, but the run reads version 12.0 and stores book.xlsx.
	const std::filesystem::path saved = dir.Path() / "book.xlsx";
	ASSERT_TRUE(std::filesystem::exists(saved));
	EXPECT_EQ(SheetNames(saved), (std::vector<std::string>{"간지(1)", "간지(2)"}));
	EXPECT_EQ(pStd->m_dXLVersion, 12.0);
	EXPECT_EQ(CVelmoBMXL::GetSavedFileName(pXL->m_strSavePath, pStd->m_dXLVersion), saved.string().c_str());
}

TEST_F(VelmoBMXLTest, ProgressPerSheetThenDone)
{
	SetChoices(FALSE);
	CBMQuantityCalc* c = pXL->GetQuantityCalc(0);
	c->m_bOutRebar = c->m_bTotalRebar = c->m_bOutSlab = TRUE;
	pXL->m_strSavePath = (dir.Path() / "p.xls").string().c_str();
	// A leftover flag from an earlier run, planted to see that Begin or the run resets it.
	pXL->m_bRebarUsed[2][1] = 1;
	CPostLog log;
	ASSERT_TRUE(pXL->Begin(&log, CVelmoOutBMDlg::kWorkerMessage));
	pXL->WaitForWork();
	std::vector<long> pos;
	CString sLast;
	for (const auto& p : log.Copy())
	{
		if (p.code == CVelmoBMXL::POST_POS)
			pos.push_back(p.value);
		if (p.code == CVelmoBMXL::POST_TEXT)
			sLast = p.text;
	}
	// Three chosen sheets move the bar in whole steps of 100 / 3 = 33, so it ends at 99, not 100,
	// before it is set back to 0.
	EXPECT_EQ(pos, (std::vector<long>{0, 33, 66, 99, 0}));
	EXPECT_EQ(sLast, "출력완료");
	// The flag set before the run is cleared; the only flag set again is the
	// H grade of the expansion joints, whose default bars (H16, weighed
	// by the support) the run counts.
	for (int i = 0; i < 4; ++i)
		for (int g = 0; g < 2; ++g)
			EXPECT_EQ(pXL->m_bRebarUsed[i][g], i == CVelmoBMXL::REBAR_EXPJOINT && g == 0 ? 1 : 0) << i << " " << g;
}

TEST_F(VelmoBMXLTest, MissingTemplateSaysSoAndFreesTheButton)
{
	const CString sOld = CXLControl::GetTemplateFolder();
	CXLControl::SetTemplateFolder(dir.Path().string().c_str());
	pXL->m_strSavePath = (dir.Path() / "m.xls").string().c_str();
	CPostLog log;
	ASSERT_TRUE(pXL->Begin(&log, CVelmoOutBMDlg::kWorkerMessage));
	pXL->WaitForWork();
	// The template folder is static and so shared with the other tests. It is put back only after
	// the wait, as the worker may still look for its template until then.
	CXLControl::SetTemplateFolder(sOld);
	EXPECT_EQ(pXL->GetResult(), 1u);
	BOOL bEnable = FALSE;
	CString sFailure, sLast;
	// Starts at -1 so that the 0 expected below can only come from a post.
	long nLastPos = -1;
	for (const auto& p : log.Copy())
	{
		bEnable |= p.code == CVelmoBMXL::POST_ENABLE_OUTPUT;
		if (p.code == CVelmoBMXL::POST_FAILURE)
			sFailure = p.text;
		if (p.code == CVelmoBMXL::POST_TEXT)
			sLast = p.text;
		if (p.code == CVelmoBMXL::POST_POS)
			nLastPos = p.value;
	}
	EXPECT_TRUE(bEnable);
	EXPECT_NE(sFailure.Find("양식 파일을 찾을 수 없습니다."), -1) << (LPCTSTR)sFailure;
	EXPECT_NE(sFailure.Find("VelmoOutBMSheet"), -1) << (LPCTSTR)sFailure;
	EXPECT_EQ(sLast, "출력대기중...");
	EXPECT_EQ(nLastPos, 0);
	EXPECT_FALSE(std::filesystem::exists(dir.Path() / "m.xlsx"));
}

// "출력파일열기" opens the file the run stored: only a ".xls" name gains
// the "x" of the newer format.
TEST(VelmoOutBMDlg, OpenedFileIsTheStoredOne)
{
	const struct
	{
		const char* path;
		double version;
		const char* opened;
	} cases[] = {
		{"/p/b.xls", 12.0, "/p/b.xlsx"},
		{"/p/B.XLS", 14.0, "/p/B.XLSx"},
		{"/p/b.xls", 11.0, "/p/b.xls"},
		{"/p/b.xlsx", 12.0, "/p/b.xlsx"},
		{"/p/book", 12.0, "/p/book"},
		{"/p/x.xls.bak", 12.0, "/p/x.xls.bak"},
		{"", 12.0, ""},
	};
	// The rows show that the ending is matched in either case, that version 11.0 keeps the name,
	// and that .xls in the middle of a name does not count.
	for (const auto& c : cases)
		EXPECT_EQ(CVelmoBMXL::GetSavedFileName(c.path, c.version), c.opened) << c.path;
}

TEST(VelmoOutBMDlg, ProposedNames)
{
	// Only the part from the last dot on is cut: "a.b.c" keeps "a.b", and a name without a dot is
	// kept whole before the suffix is added.
	EXPECT_EQ(CVelmoOutBMDlg::ProposedName("Bridge.brp"), "Bridge_수량산출서");
	EXPECT_EQ(CVelmoOutBMDlg::ProposedName("a.b.c"), "a.b_수량산출서");
	EXPECT_EQ(CVelmoOutBMDlg::ProposedName("교량 1.v2.brp"), "교량 1.v2_수량산출서");
	EXPECT_EQ(CVelmoOutBMDlg::ProposedName("Bridge"), "Bridge_수량산출서");
}
