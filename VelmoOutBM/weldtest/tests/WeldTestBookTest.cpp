// The weld test workbook written from the sample bridge: its three
// sheets, the rows and the total column of the input sheet, the basis
// sheet's sums over the girders, the progress posts and an aborted run.

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/weldtest/VelmoOutNonDestructionDlg.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/quantity/tests/QuantityFixture.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/WeldRecord.h>
#include <Steelrol/WeldStandard.h>
#include <Tabwerk/XLBook.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>
#include <mfcwnd/Wnd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <map>
#include <tuple>
#include <memory>
#include <atomic>
#include <chrono>
#include <thread>

namespace weldtestbooktest
{
struct BookFixture
{
	CDataManage dm;
	std::unique_ptr<CWeldStandard> pWeld;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	velmo_test::ScratchDir dir{"weld-test-book"};
	BookFixture()
	{
		outbm_test::TestApp();
		velmo_test::MakeSampleWithPlates(dm);
		pWeld = std::make_unique<CWeldStandard>(&dm);
		dm.SetWeldStandard(pWeld.get());
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pWeld->SetWorkValue(0, "", 0, 0x3F);
		pWeld->DoWork();
	}
	~BookFixture() { dm.SetWeldStandard(nullptr); }
	CVelmoNonDestructionXL* Writer() const { return pStd->GetVelmoNonDestructionXL(); }
};

std::string Run(const std::string& cmd)
{
	std::string out;
	if (FILE* f = ::popen(cmd.c_str(), "r"))
	{
		char buf[4096];
		size_t n;
		while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
			out.append(buf, n);
		::pclose(f);
	}
	return out;
}

// LibreOffice computes the book again (every formula on load) and writes
// each sheet as CSV; answers the rows of the detail sheet.
std::vector<std::vector<std::string>> RecalculatedRows(const std::filesystem::path& dir, const std::string& file, const std::string& sheetPart)
{
	const auto profile = dir / "profile";
	std::filesystem::create_directories(profile / "user");
	std::ofstream(profile / "user" / "registrymodifications.xcu")
		<< "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
		   "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
		   "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
		   "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
		   "oor:op=\"fuse\"><value>0</value></prop></item>\n</oor:items>\n";
	Run("cd " + velmo_test::ShellQuote(dir) + " && timeout 600 soffice " + velmo_test::UserInstallationArg(profile) +
		" --headless --norestore --nolockcheck --convert-to "
		"'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,false,false,false,-1' --outdir out " + velmo_test::ShellQuote(file) +
		" >/dev/null 2>&1");
	std::vector<std::vector<std::string>> rows;
	for (const auto& e : std::filesystem::directory_iterator(dir / "out"))
	{
		if (e.path().filename().string().find(sheetPart) == std::string::npos)
			continue;
		std::ifstream in(e.path(), std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		const std::string text = ss.str();
		std::vector<std::string> fields;
		std::string f;
		bool q = false;
		for (size_t i = 0; i < text.size(); ++i)
		{
			const char c = text[i];
			if (q)
			{
				if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
					f += text[++i];
				else if (c == '"')
					q = false;
				else
					f += c;
			}
			else if (c == '"')
				q = true;
			else if (c == ',')
			{
				fields.push_back(f);
				f.clear();
			}
			else if (c == '\n')
			{
				fields.push_back(f);
				f.clear();
				rows.push_back(fields);
				fields.clear();
			}
			else if (c != '\r')
				f += c;
		}
		if (!f.empty() || !fields.empty())
		{
			fields.push_back(f);
			rows.push_back(fields);
		}
	}
	return rows;
}
}  // namespace weldtestbooktest

using namespace weldtestbooktest;

TEST(WeldTestBook, InputSheetTotalsEveryGirderAndTheBasisSumsThem)
{
	BookFixture f;
	ASSERT_GT(f.pWeld->GetRecordCount(), 0);
	CVelmoNonDestructionXL* pXL = f.Writer();
	pXL->m_strSavePath = f.dir.File("bridge_비파괴검사서.xls").c_str();
	outbm_test::CPostLog log;
	ASSERT_TRUE(pXL->Begin(&log, WM_APP + 1100));
	pXL->WaitForWork();
	EXPECT_EQ(pXL->GetResult(), 0u);
	// 33, 66, 99 with the sheet names, then "출력완료" and the bar at 0.
	std::vector<long> percents;
	std::vector<CString> texts;
	for (const auto& p : log.Copy())
		if (p.code == 0)
			percents.push_back(p.value);
		else if (p.code == 1)
			texts.push_back(p.text);
	EXPECT_EQ(percents, (std::vector<long>{0, 33, 66, 99, 0}));
	ASSERT_GE(texts.size(), 5u);
	EXPECT_EQ(texts[1], "비파괴검사(입력값)");
	EXPECT_EQ(texts[3], "비파괴검사(수량집계표)");
	EXPECT_EQ(texts.back(), "출력완료");

	const std::string saved = f.dir.File("bridge_비파괴검사서.xlsx");
	ASSERT_TRUE(std::filesystem::exists(saved));
	CXLBook book;
	book.LoadXlsx(saved);
	ASSERT_EQ(book.GetSheetCount(), 3);
	EXPECT_EQ(book.GetSheet(0).GetName(), "비파괴검사(입력값)");
	const long nG = f.dm.GetBridge()->GetGirdersu();
	// One width per flange: R = 2, the web butt row 20, the horizontal
	// stiffeners 21; the total column after the girders' four columns each.
	const int nTotal = 11 + 4 * static_cast<int>(nG);
	EXPECT_EQ(book.GetDisplayText(0, 3, nTotal), "합계");
	EXPECT_EQ(book.GetDisplayText(0, 19, 3), "복부판 맞대기");
	EXPECT_EQ(book.GetDisplayText(0, 20, 1), "수 평 보 강 재");
	EXPECT_EQ(book.GetDisplayText(0, 3, 11), "G1");
	// The girder length total is the sum of the girders'.
	double dLength = 0.0;
	for (long g = 0; g < nG; ++g)
		dLength += std::stod(book.GetDisplayText(0, 4, 11 + 4 * static_cast<int>(g)));
	EXPECT_NEAR(book.GetValue(0, 4, nTotal).m_dNumber, dLength, 1e-6);
	// The basis sheet's girder length and web butt welds refer to the totals.
	EXPECT_NEAR(book.GetValue(1, 72, 10).m_dNumber, dLength, 1e-6);
	EXPECT_NEAR(book.GetValue(1, 53, 10).m_dNumber, book.GetValue(0, 19, nTotal).m_dNumber, 1e-9);
	const int nSumRow = 9 + 14 + 2 * static_cast<int>(f.dm.GetBridge()->m_nQtyJigan);  // 10 + 7R + 2S, from 0
	EXPECT_EQ(book.GetDisplayText(0, nSumRow, 3), "합 계");
	EXPECT_NEAR(book.GetValue(1, 56, 10).m_dNumber, book.GetValue(0, nSumRow, nTotal).m_dNumber, 1e-9);
	// The summary's ultrasonic length comes through the basis sheet.
	EXPECT_NEAR(book.GetValue(2, 5, 5).m_dNumber, book.GetValue(1, 59, 10).m_dNumber, 1e-9);
}

// The person cancels while the first sheet is written: the cancel lands
// before the second sheet begins.
class CCancelDuringFirstSheet : public IThreadWorkOwner
{
public:
	CThreadWork* pWork = nullptr;
	void PostThreadMessage(UINT, WPARAM wCode, LPARAM lValue) override
	{
		if (wCode == 0 && lValue == 66)
			pWork->Abort(TRUE);
	}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

TEST(WeldTestBook, CancelDuringTheFirstSheetSavesThatSheetOnly)
{
	BookFixture f;
	CVelmoNonDestructionXL* pXL = f.Writer();
	pXL->m_strSavePath = f.dir.File("cancelled.xls").c_str();
	CCancelDuringFirstSheet owner;
	owner.pWork = pXL;
	ASSERT_TRUE(pXL->Begin(&owner, WM_APP + 1100));
	pXL->WaitForWork();
	CXLBook book;
	book.LoadXlsx(f.dir.File("cancelled.xlsx"));
	ASSERT_EQ(book.GetSheetCount(), 1);
	EXPECT_EQ(book.GetSheet(0).GetName(), "비파괴검사(입력값)");
}

// The document closes while a workbook is being written: the manager lets
// the run end before it deletes anything the run still reads (the format
// helper, the bridge), and the book is saved whole.
class CSlowFirstPost : public IThreadWorkOwner
{
public:
	std::atomic<bool> bSlept{false};
	void PostThreadMessage(UINT, WPARAM wCode, LPARAM) override
	{
		if (wCode == 0 && !bSlept.exchange(true))
			std::this_thread::sleep_for(std::chrono::milliseconds(300));
	}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

TEST(WeldTestBook, ClosingTheManagerDuringARunWaitsForTheWholeBook)
{
	BookFixture f;
	CVelmoNonDestructionXL* pXL = f.Writer();
	pXL->m_strSavePath = f.dir.File("closing.xls").c_str();
	CSlowFirstPost owner;
	ASSERT_TRUE(pXL->Begin(&owner, WM_APP + 1100));
	f.pStd.reset();
	EXPECT_TRUE(owner.bSlept.load());
	CXLBook book;
	book.LoadXlsx(f.dir.File("closing.xlsx"));
	EXPECT_EQ(book.GetSheetCount(), 3);
}

TEST(WeldTestBook, DialogRefusesWithoutWeldRecordsAndProposesTheName)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::MakeSampleWithPlates(dm);
	CWeldStandard weld(&dm);
	dm.SetWeldStandard(&weld);
	CVelmoOutBMStd std(&dm, nullptr, nullptr);
	CVelmoOutNonDestructionDlg* pDlg = std.GetVelmoOutNonDesDlg();
	ASSERT_TRUE(pDlg->Create(CVelmoOutNonDestructionDlg::IDD, nullptr));
	CString status;
	pDlg->GetDlgItemText(CVelmoOutNonDestructionDlg::IDC_STATUS, status);
	EXPECT_EQ(status, "출력대기중...");
	std::vector<CString> boxes;
	auto oldBox = AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		boxes.push_back(text);
		return IDOK;
	});
	int nDialogs = 0;
	auto oldFile = AfxSetFileDialogHandler([&](const CFileDialogRequest&) {
		++nDialogs;
		return CString();
	});
	pDlg->OnOutput();
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], "용접집계가 실행되지 않았습니다.\n용접집계표를 생성하시기 바랍니다.");
	EXPECT_EQ(nDialogs, 0);
	// Open before any run says so instead of opening nothing.
	pDlg->OnOpenFile();
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[1], "저장된 파일이 없습니다.");
	// The man-hour dialog refuses the same way.
	CVelmoOutWeldChangeDlg* pHours = std.GetVelmoOutWeldChangeDlg();
	ASSERT_TRUE(pHours->Create(CVelmoOutWeldChangeDlg::IDD, nullptr));
	pHours->GetWindowText(status);
	EXPECT_EQ(status, "표준 제원 공수");
	pHours->OnOutput();
	ASSERT_EQ(boxes.size(), 3u);
	EXPECT_EQ(boxes[2], boxes[0]);
	EXPECT_EQ(nDialogs, 0);
	pHours->DestroyWindow();
	AfxSetMessageBoxHandler(oldBox);
	AfxSetFileDialogHandler(oldFile);
	EXPECT_EQ(pDlg->ProposedName(""), "_비파괴검사서");
	EXPECT_EQ(std.GetVelmoOutWeldChangeDlg()->ProposedName(""), "_표준제작공수");
	// The book goes beside the project, whatever dots its folder and name hold.
	EXPECT_EQ(pDlg->ProposedName("/work/a.b/bridge.brp"), "/work/a.b/bridge_비파괴검사서");
	EXPECT_EQ(pDlg->ProposedName("/work/pa.th 한글/x.y.brp"), "/work/pa.th 한글/x.y_비파괴검사서");
	pDlg->DestroyWindow();
	dm.SetWeldStandard(nullptr);
}

namespace weldtestbooktest
{
void AddThickRow(CWeldStandard& weld, const char* szType, const char* szGroove, double dThick, double dLength)
{
	auto* w = new CWeldRecord;
	w->m_strWeldType = szType;
	w->m_strImproveType = szGroove;
	w->m_strLayType = "자동";
	w->m_dWeldThick = dThick;
	w->m_dWeldLength = dLength;
	weld.m_listWeldThick.AddTail(w);
}

void ClearThickRows(CWeldStandard& weld)
{
	for (POSITION pos = weld.m_listWeldThick.GetHeadPosition(); pos;)
		delete weld.m_listWeldThick.GetNext(pos);
	weld.m_listWeldThick.RemoveAll();
}
}  // namespace weldtestbooktest

TEST(WeldTestBook, ManHourBookListsFilletAndOtherWeldsWithSubtotals)
{
	BookFixture f;
	CBMCreator bm(&f.dm);
	f.dm.SetBMStandard(&bm);
	bm.SetWorkValue(10, "", 0, 0);
	bm.DoWork();
	ClearThickRows(*f.pWeld);
	AddThickRow(*f.pWeld, "필렛 용접", "", 6.0, 1000.0);
	AddThickRow(*f.pWeld, "필렛 용접", "", 7.0, 2000.0);
	AddThickRow(*f.pWeld, "필렛 용접", "", 8.0, 3000.0);
	AddThickRow(*f.pWeld, "맞대기 용접", "X형", 20.0, 500.0);
	AddThickRow(*f.pWeld, "플래어 용접", "", 10.0, 400.0);
	CVelmoWeldChangeXL* pXL = f.pStd->GetVelmoWeldChangeXL();
	pXL->m_strSavePath = f.dir.File("bridge_표준제작공수.xls").c_str();
	outbm_test::CPostLog log;
	ASSERT_TRUE(pXL->Begin(&log, WM_APP + 1200));
	pXL->WaitForWork();
	EXPECT_EQ(pXL->GetResult(), 0u);
	std::vector<long> percents;
	for (const auto& p : log.Copy())
		if (p.code == 0)
			percents.push_back(p.value);
	EXPECT_EQ(percents, (std::vector<long>{0, 20, 40, 60, 80, 100, 100, 0}));
	CXLBook book;
	book.LoadXlsx(f.dir.File("bridge_표준제작공수.xlsx"));
	ASSERT_EQ(book.GetSheetCount(), 1);
	// Rows 88 to 90 fillet, 91 their subtotal, 92 and 93 the others, 94 theirs.
	EXPECT_EQ(book.GetDisplayText(0, 87, 0), "필렛 용접");
	EXPECT_EQ(book.GetDisplayText(0, 89, 7), "8");
	EXPECT_EQ(book.GetFormulaText(0, 90, 12), "=SUM(M88:O90)");
	EXPECT_EQ(book.GetDisplayText(0, 91, 2), "X형");
	EXPECT_EQ(book.GetDisplayText(0, 91, 8), "5");
	EXPECT_EQ(book.GetDisplayText(0, 92, 2), "K형");
	EXPECT_EQ(book.GetDisplayText(0, 92, 8), "6");
	EXPECT_EQ(book.GetFormulaText(0, 93, 12), "=SUM(M92:O93)");
	// The copied rows carry the man-hour formulas of their own row.
	EXPECT_EQ(book.GetFormulaText(0, 88, 12), "=J89*K89");
	EXPECT_EQ(book.GetFormulaText(0, 92, 12), "=J93*K93");
	EXPECT_NEAR(book.GetValue(0, 90, 12).m_dNumber, 1.0 * 0.32 + 2.0 * 0.34 + 3.0 * 0.36, 1e-9);
	// Without 570-grade steel the first block stays; the span mark.
	EXPECT_EQ(book.GetDisplayText(0, 27, 1), "강재 제작공수 (570급 강재 없음)");
	const bool bOne = f.dm.GetBridge()->m_nQtyJigan < 2;
	EXPECT_EQ(book.GetDisplayText(0, bOne ? 7 : 8, 13), "○");
	// LibreOffice computes the subtotals and the steel block as we do.
	const auto rows = RecalculatedRows(f.dir.Path(), "bridge_표준제작공수.xlsx", "");
	ASSERT_GE(rows.size(), 94u);
	for (int r : {31, 90, 93})
	{
		ASSERT_GT(rows[r].size(), 12u) << r;
		const int c = r == 31 ? 10 : 12;
		EXPECT_NEAR(std::stod(rows[r][c]), book.GetValue(0, r, c).m_dNumber, 1e-6) << r;
	}
	ClearThickRows(*f.pWeld);
	f.dm.SetBMStandard(nullptr);
}

// The type code of a weld row: fillet 1, else the groove's letter; a groove
// left to the thickness is X only above the project's X-groove thickness.
TEST(WeldTestBook, ManHourTypeCodeOfEachGroove)
{
	const char* const kByThickness = "두께에 따라 V형 또는 X형 개선";
	const struct
	{
		const char* type;
		const char* groove;
		double dThick;
		long nCode;
	} cases[] = {
		{"필렛 용접", "개선하지 않음", 6.0, 1},
		{"맞대기 용접", "I형 개선", 6.0, 2},
		{"T형 홈용접", "L형+필렛용접", 12.0, 3},
		{"맞대기 용접", "V형 개선", 30.0, 4},
		{"맞대기 용접", "X형 개선", 10.0, 5},
		{"T형 홈용접", "K형 개선", 14.0, 6},
		{"맞대기 용접", "U형", 20.0, 0},
		{"맞대기 용접", kByThickness, 12.0, 4},
		{"맞대기 용접", kByThickness, 16.0, 4},
		{"맞대기 용접", kByThickness, 17.0, 5},
	};
	for (const auto& c : cases)
		EXPECT_EQ(CVelmoWeldChangeXL::GetWeldTypeCode(c.type, c.groove, c.dThick, 16.0), c.nCode)
			<< c.groove << " " << c.dThick;

	// In the book: the project's X-groove thickness decides, and a thin
	// butt weld keeps the template's V man-hours.
	BookFixture f;
	f.dm.GetOwnGlobalOption()->SetDesignThickXWeldApply(22.0);
	ClearThickRows(*f.pWeld);
	AddThickRow(*f.pWeld, "필렛 용접", "개선하지 않음", 6.0, 1000.0);
	AddThickRow(*f.pWeld, "맞대기 용접", kByThickness, 20.0, 500.0);
	AddThickRow(*f.pWeld, "맞대기 용접", kByThickness, 24.0, 400.0);
	CVelmoWeldChangeXL* pXL = f.pStd->GetVelmoWeldChangeXL();
	pXL->m_strSavePath = f.dir.File("groove.xls").c_str();
	pXL->DoWork();
	CXLBook book;
	book.LoadXlsx(f.dir.File("groove.xlsx"));
	// Row 88 the fillet, 89 its subtotal, 90 and 91 the butt welds.
	EXPECT_EQ(book.GetDisplayText(0, 89, 2), kByThickness);
	EXPECT_EQ(book.GetDisplayText(0, 89, 8), "4");
	EXPECT_EQ(book.GetDisplayText(0, 90, 8), "5");
	ClearThickRows(*f.pWeld);
}

TEST(WeldTestBook, ManHourBookWithoutOtherWeldsHasOneSubtotal)
{
	BookFixture f;
	ClearThickRows(*f.pWeld);
	AddThickRow(*f.pWeld, "필렛 용접", "", 6.0, 1000.0);
	CVelmoWeldChangeXL* pXL = f.pStd->GetVelmoWeldChangeXL();
	pXL->m_strSavePath = f.dir.File("fillet.xls").c_str();
	pXL->DoWork();
	CXLBook book;
	book.LoadXlsx(f.dir.File("fillet.xlsx"));
	EXPECT_EQ(book.GetFormulaText(0, 88, 12), "=SUM(M88:O88)");
	EXPECT_EQ(book.GetDisplayText(0, 89, 0), "");
	ClearThickRows(*f.pWeld);
}

TEST(WeldTestBook, LibreOfficeRecalculatesTheBasisSheetToOurValues)
{
	BookFixture f;
	CVelmoNonDestructionXL* pXL = f.Writer();
	pXL->m_strSavePath = f.dir.File("recalc.xls").c_str();
	pXL->DoWork();
	CXLBook book;
	book.LoadXlsx(f.dir.File("recalc.xlsx"));
	const auto rows = RecalculatedRows(f.dir.Path(), "recalc.xlsx", "산출근거");
	ASSERT_GE(rows.size(), 75u);
	long nChecked = 0;
	for (int r : {14, 17, 20, 44, 47, 50, 53, 56, 59, 61, 69, 72, 74})
	{
		ASSERT_GT(rows[r].size(), 10u) << r;
		EXPECT_NEAR(std::stod(rows[r][10]), book.GetValue(1, r, 10).m_dNumber, 1e-6) << r;
		++nChecked;
	}
	EXPECT_EQ(nChecked, 13);
}

TEST(WeldTestBook, EachGirderColumnShowsItsOwnFlangeJoints)
{
	BookFixture f;
	CDararIzidurApp* pBridge = f.dm.GetBridge();
	const long nG = pBridge->GetGirdersu();
	// Two field splices on every girder: welded on the first, bolted elsewhere.
	for (long g = 0; g < nG; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		for (long i = 0; i < 2; ++i)
			pGir->GetSplice(i)->m_bSpliceBolt = g == 0 ? 0 : 1;
	}
	CVelmoNonDestructionXL* pXL = f.Writer();
	pXL->m_strSavePath = f.dir.File("girders.xls").c_str();
	pXL->DoWork();
	CXLBook book;
	book.LoadXlsx(f.dir.File("girders.xlsx"));
	// One width per flange (R = 2): the joint counts stand in rows 8 to 13.
	auto count = [&](long g) {
		double n = 0.0;
		for (int r = 7; r <= 12; ++r)
			n += book.GetValue(0, r, 11 + 4 * static_cast<int>(g)).m_dNumber;
		return n;
	};
	const double n0 = count(0), n1 = count(1);
	EXPECT_DOUBLE_EQ(n0 - n1, 4.0);  // two welded splices in each flange
	double nAll = 0.0;
	for (long g = 0; g < nG; ++g)
		nAll += count(g);
	double nTotal = 0.0;
	for (int r = 7; r <= 12; ++r)
		nTotal += book.GetValue(0, r, 11 + 4 * static_cast<int>(nG)).m_dNumber;
	EXPECT_DOUBLE_EQ(nTotal, nAll);
}

// Each weld book dialog runs its own writer into the chosen file, frees
// its output button at the end, opens the book its writer stored (a ".xls"
// name is stored with its "x") and closes on Cancel once the run is over.
TEST(WeldTestBook, DialogsRunTheirWriterAndOpenTheStoredBook)
{
	weldtestbooktest::BookFixture f;
	ASSERT_GT(f.pWeld->GetRecordCount(), 0);
	CString answer;
	CFileDialogRequest request;
	auto oldFile = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		request = req;
		return answer;
	});
	std::vector<std::string> opened;
	auto oldShell = AfxSetShellOpenHandler([&](const CString& s) {
		opened.push_back(std::string(s));
		return TRUE;
	});
	const struct
	{
		CWeldBookOutputDlg* pDlg;
		UINT nIDD, nOutput;
		CBMBookWorker* pWriter;
		const char* szFile;
		const char* szStored;
		const char* szDone;
	} cases[] = {
		{f.pStd->GetVelmoOutNonDesDlg(), CVelmoOutNonDestructionDlg::IDD, CVelmoOutNonDestructionDlg::IDC_BUTTON_OUTPUT,
			f.pStd->GetVelmoNonDestructionXL(), "n.xls", "n.xlsx", "출력완료"},
		{f.pStd->GetVelmoOutWeldChangeDlg(), CVelmoOutWeldChangeDlg::IDD, CVelmoOutWeldChangeDlg::IDC_BUTTON_OUTPUT,
			f.pStd->GetVelmoWeldChangeXL(), "h.xlsx", "h.xlsx", "출력완료..."},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szFile);
		opened.clear();
		ASSERT_TRUE(c.pDlg->Create(c.nIDD, nullptr));
		answer = f.dir.File(c.szFile).c_str();
		c.pDlg->OnOutput();
		EXPECT_EQ(request.strTitle, "액셀 파일 저장");
		c.pWriter->WaitForWork();
		for (int i = 0; i < 5; ++i)
			PumpMessages();
		EXPECT_TRUE(std::filesystem::exists(f.dir.File(c.szStored)));
		EXPECT_TRUE(c.pDlg->GetDlgItem(c.nOutput)->IsWindowEnabled());
		EXPECT_EQ(c.pDlg->m_strStatus, c.szDone);
		c.pDlg->OnOpenFile();
		ASSERT_EQ(opened.size(), 1u);
		EXPECT_EQ(opened[0], f.dir.File(c.szStored));
		c.pDlg->SendMessage(WM_COMMAND, WPARAM(IDCANCEL) | (WPARAM(BN_CLICKED) << 16), 0);
		PumpMessages();
		EXPECT_FALSE(c.pDlg->IsWindowVisible());
		if (c.pDlg->IsWindow())
			c.pDlg->DestroyWindow();
	}
	AfxSetFileDialogHandler(oldFile);
	AfxSetShellOpenHandler(oldShell);
}

namespace weldtestbooktest
{
// A steel creator whose member-class list is made by hand.
class CClassListCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	void SetClassList(const std::vector<std::tuple<const char*, long, double>>& recs)
	{
		std::vector<CBMRecord> list;
		for (const auto& [szMat, nClass, dWeight] : recs)
		{
			CBMRecord r;
			r.m_strMaterial = szMat;
			r.m_nSizeClass = nClass;
			r.m_dTWeight = dWeight;
			list.push_back(r);
		}
		std::map<long, std::vector<CBMRecord>> lists;
		lists[BM_LIST_SIZECLASS_TOTAL] = list;
		SwapIn(std::move(lists));
	}
};
}  // namespace weldtestbooktest

// The steel weights of the man-hour sheet are fabricated steel: 570-grade,
// large and other members in tonnes; the high-strength bolts, bought and
// not fabricated, weigh in none of them (the deck book's fabrication
// weight leaves them out too).
TEST(WeldTestBook, ManHourSteelWeightsLeaveOutTheBolts)
{
	BookFixture f;
	CClassListCreator bm(&f.dm);
	bm.SetClassList({{"SM570", 1, 1000.0}, {"SM490", 1, 2000.0}, {"SM400B", 2, 300.0}, {"F10T", 2, 50.0},
		{"S10T", 2, 40.0}, {"F13T", 1, 60.0}});
	f.dm.SetBMStandard(&bm);
	ClearThickRows(*f.pWeld);
	AddThickRow(*f.pWeld, "필렛 용접", "", 6.0, 1000.0);
	CVelmoWeldChangeXL* pXL = f.pStd->GetVelmoWeldChangeXL();
	pXL->m_strSavePath = f.dir.File("steel.xls").c_str();
	pXL->DoWork();
	CXLBook book;
	book.LoadXlsx(f.dir.File("steel.xlsx"));
	EXPECT_NEAR(book.GetValue(0, 14, 3).m_dNumber, 1.0, 1e-9);
	EXPECT_NEAR(book.GetValue(0, 14, 5).m_dNumber, 2.0, 1e-9);
	EXPECT_NEAR(book.GetValue(0, 14, 7).m_dNumber, 0.3, 1e-9);
	ClearThickRows(*f.pWeld);
	f.dm.SetBMStandard(nullptr);
}

// The sheet names follow the types held in writing order, and a type
// outside the three sheets has no name.
TEST(WeldTestBook, SheetNamesOfTheTypes)
{
	BookFixture f;
	CVelmoNonDestructionXL* pXL = f.Writer();
	EXPECT_EQ(pXL->m_nSheet, 3);
	EXPECT_EQ(pXL->GetSheetName(0), "비파괴검사(입력값)");
	EXPECT_EQ(pXL->GetSheetName(1), "비파괴검사(산출근거)");
	EXPECT_EQ(pXL->GetSheetName(2), "비파괴검사(수량집계표)");
	// Entries past the three hold type 0.
	EXPECT_EQ(pXL->GetSheetName(3), "비파괴검사(입력값)");
	const long nKept = pXL->m_nSheetType[1];
	pXL->m_nSheetType[1] = 3;
	EXPECT_EQ(pXL->GetSheetName(1), "");
	pXL->m_nSheetType[1] = -1;
	EXPECT_EQ(pXL->GetSheetName(1), "");
	pXL->m_nSheetType[1] = nKept;
}
