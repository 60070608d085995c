// The report manager and the two drivers on their worker threads: the books
// they write, where, with which sheets, what they post and how a run ends.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/OutExcelCheck.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoOutCalc/checklist/XLCheckListFloor.h"
#include "VelmoOutCalc/conditions/XLDesignCondition.h"
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "testsupport/ShellQuote.h"

#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <utility>

namespace fs = std::filesystem;
using report_test::SheetNames;

namespace
{

// Records a run's posts as the dialog would receive them.
struct CRecordingOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT nMessage, WPARAM wCode, LPARAM lValue) override
	{
		std::lock_guard<std::mutex> lock(m);
		posts.push_back({nMessage, wCode, (long)lValue, ""});
	}
	void PostThreadText(UINT nMessage, WPARAM wCode, const CString& text) override
	{
		{
			std::lock_guard<std::mutex> lock(m);
			posts.push_back({nMessage, wCode, 0, std::string(text)});
		}
		if (onText)
			onText(std::string(text));
	}
	// Called on the worker with every text posted.
	std::function<void(const std::string&)> onText;
	struct Post
	{
		UINT nMessage;
		WPARAM wCode;
		long nValue;
		std::string text;
	};
	std::vector<Post> Texts(WPARAM code)
	{
		std::vector<Post> out;
		for (const Post& p : posts)
			if (p.wCode == code && (code == 1 || code == 3))
				out.push_back(p);
		return out;
	}
	std::vector<long> Values(WPARAM code)
	{
		std::vector<long> out;
		for (const Post& p : posts)
			if (p.wCode == code)
				out.push_back(p.nValue);
		return out;
	}
	bool HasText(WPARAM code, const std::string& s)
	{
		for (const Post& p : Texts(code))
			if (p.text == s)
				return true;
		return false;
	}
	std::mutex m;
	std::vector<Post> posts;
};

class ReportRunTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		velmo_test::BuildBridge(dm);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		m_oldHandler = AfxSetMessageBoxHandler([this](const CString& text, const CString& caption, UINT) {
			std::lock_guard<std::mutex> lock(m_boxLock);
			boxes.emplace_back(std::string(text), std::string(caption));
			if (onBox)
				onBox(boxes.size());
			return IDOK;
		});
	}
	void TearDown() override
	{
		pStd.reset();
		AfxSetMessageBoxHandler(m_oldHandler);
	}
	UINT RunReport(int nMode, std::vector<DWORD> parts, const fs::path& path)
	{
		CVelmoOutExcel* p = pStd->GetVelmoOutExcel();
		CDWordArray arr;
		for (DWORD d : parts)
			arr.Add(d);
		p->m_bSplitBooks = parts.size() >= 2 ? 1 : 0;
		p->m_strBookFile[0] = path.c_str();
		p->SetRunChoice(nMode, arr, (int)parts.front() - 1);
		p->Abort(FALSE);
		EXPECT_TRUE(p->Begin(&owner, WM_REPORT_PROGRESS));
		p->WaitForWork();
		return p->GetResult();
	}
	UINT RunCheckList(int nMode, std::vector<DWORD> items, const fs::path& path, BOOL bOneFile)
	{
		CVelmoOutExcelCheck* p = pStd->GetVelmoOutExcelCheck();
		CDWordArray arr;
		for (DWORD d : items)
			arr.Add(d);
		p->m_bSplitBooks = items.size() >= 2 ? 1 : 0;
		p->m_strBookFile[0] = path.c_str();
		p->SetRunChoice(nMode, arr, (int)items.front() - 1, bOneFile);
		p->Abort(FALSE);
		EXPECT_TRUE(p->Begin(&owner, WM_CHECKLIST_PROGRESS));
		p->WaitForWork();
		return p->GetResult();
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CRecordingOwner owner;
	velmo_test::ScratchDir scratch{"report-run"};
	std::mutex m_boxLock;
	std::vector<std::pair<std::string, std::string>> boxes;
	std::function<void(size_t)> onBox;
	AfxMessageBoxHandler m_oldHandler;
};

TEST_F(ReportRunTest, ManagerHandsOutOneSharedHelperAndKeepsItsBridgeType)
{
	EXPECT_EQ(pStd->GetBridgeType(), 1);
	EXPECT_EQ(pStd->GetCWnd(), nullptr);
	EXPECT_EQ(pStd->MakeAnalysisCal(), 0);
	EXPECT_EQ(pStd->m_dXLVersion, 0.0);
	pStd->SetBridgeType("판형교");
	EXPECT_EQ(pStd->GetBridgeType(), 0);
	pStd->SetBridgeType("교량");
	EXPECT_EQ(pStd->GetBridgeType(), 0);
	pStd->SetBridgeType("소수주거더교");
	EXPECT_EQ(pStd->GetBridgeType(), 1);

	EXPECT_EQ(pStd->GetVelmoBridgeApp(), dm.GetBridge());
	// The calculation helpers the writers use are the manager's own.
	EXPECT_NE(pStd->GetCalcFloor(), nullptr);
	EXPECT_NE(pStd->GetCalcGeneral(), nullptr);
	EXPECT_NE(pStd->GetFemModelingCalc(), nullptr);
	EXPECT_NE(pStd->GetFemStressCalc(), nullptr);
	// And so are the two drawers of the report's figures.
	EXPECT_NE(pStd->GetVelmoDrawDanmyun(), nullptr);
	EXPECT_NE(pStd->GetVelmoDrawCross(), nullptr);
	EXPECT_EQ(pStd->GetVelmoOutCalcXL()->m_pOutCalcStd, pStd.get());
	EXPECT_EQ(pStd->GetDesignCondiotion()->m_pStd, pStd.get());
	EXPECT_EQ(pStd->GetDesignCondiotion()->m_pCalcXL, pStd->GetVelmoOutCalcXL());
	EXPECT_EQ(pStd->GetDesignOfMold()->m_pOutCalcXL, pStd->GetVelmoOutCalcXL());
	EXPECT_EQ(pStd->GetDesignOfMold()->m_sColumn[27], "AB");
	EXPECT_EQ(pStd->GetSectionCheck()->m_pCalcXL, pStd->GetVelmoOutCalcXL());
	EXPECT_EQ(pStd->GetXLCheckListFloor()->m_pStd, pStd.get());
	EXPECT_EQ(pStd->GetVelmoOutExcel()->m_pOutCalcStd, pStd.get());
	EXPECT_EQ(pStd->GetVelmoOutExcelCheck()->m_pOutCalcStd, pStd.get());

	// The report command has its row in the manager's table; without the
	// input manager it stays disabled.
	CCmdUI ui(ID_CALC_REPORT);
	EXPECT_TRUE(pStd->GetCmdTable()->OnCmdMsg(ID_CALC_REPORT, &ui));
	EXPECT_FALSE(ui.m_bEnabled);
}

// Counts its deletions.
class CCountingMold : public CXLDesignOfMold
{
public:
	CCountingMold(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCell, int* pDeleted)
	    : CXLDesignOfMold(pStd, pCell), m_pDeleted(pDeleted)
	{
	}
	~CCountingMold() override { ++*m_pDeleted; }
	int* m_pDeleted;
};

TEST_F(ReportRunTest, AnUnusedManagerDeletesTheWriterItOwnsOnce)
{
	int nFirst = 0, nSecond = 0;
	{
		CVelmoOutCalcStd std(&dm, nullptr, nullptr);
		std.SetDesignOfMold(new CCountingMold(&std, std.GetVelmoOutCalcXL(), &nFirst));
		// Replaced: the first goes at once, the second with the manager.
		std.SetDesignOfMold(new CCountingMold(&std, std.GetVelmoOutCalcXL(), &nSecond));
		EXPECT_EQ(nFirst, 1);
		EXPECT_EQ(nSecond, 0);
	}
	EXPECT_EQ(nFirst, 1);
	EXPECT_EQ(nSecond, 1);
}

TEST_F(ReportRunTest, OnePartIsOneBookUnderExactlyTheChosenPath)
{
	const fs::path path = scratch.Path() / "bridge-1.xlsx";
	EXPECT_EQ(RunReport(0, {1}, path), 0u);
	ASSERT_TRUE(fs::exists(path));
	EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
	const auto names = SheetNames(path);
	ASSERT_GE(names.size(), 4u);
	EXPECT_EQ(names[0], "표 지");
	EXPECT_EQ(names[1], "목 차");
	EXPECT_NE(std::find(names.begin(), names.end(), "1. 설계조건"), names.end());
	EXPECT_NE(std::find(names.begin(), names.end(), "2. 단면가정"), names.end());
	// Template sheets no chapter took are gone.
	EXPECT_EQ(std::find(names.begin(), names.end(), "3.4 경험적설계검토"), names.end());
	// A single part 1 is written without the frame-model test.
	EXPECT_TRUE(boxes.empty());

	EXPECT_TRUE(owner.HasText(3, "출력 준비"));
	EXPECT_TRUE(owner.HasText(3, "1. 설계기준 및 바닥판(1/1)"));
	EXPECT_TRUE(owner.HasText(1, "목 차"));
	const auto bars = owner.Values(2);
	ASSERT_GE(bars.size(), 2u);
	EXPECT_EQ(bars.front(), 100);
	EXPECT_EQ(bars.back(), 0);
	CStringArray saved;
	pStd->GetVelmoOutExcel()->GetSavedBooks(saved);
	ASSERT_EQ(saved.GetSize(), 1);
	EXPECT_EQ(std::string(saved[0]), path.string());
}

TEST_F(ReportRunTest, SeveralPartsEachGetABookBesideTheChosenName)
{
	const fs::path folder = scratch.Path() / "a.b";
	fs::create_directories(folder);
	EXPECT_EQ(RunReport(1, {3, 7}, folder / "bridge.xls"), 0u);
	EXPECT_TRUE(fs::exists(folder / "bridge-3.xlsx"));
	EXPECT_TRUE(fs::exists(folder / "bridge-7.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
	EXPECT_TRUE(owner.HasText(3, "3. 부재력 및 반력집계(1/2)"));
	EXPECT_TRUE(owner.HasText(3, "7. 가로보 및 브레이싱검토(2/2)"));
	const auto bars = owner.Values(2);
	EXPECT_NE(std::find(bars.begin(), bars.end(), 50), bars.end());
	EXPECT_NE(std::find(bars.begin(), bars.end(), 100), bars.end());
	// Without analysis results each part warns and saves its template as it is.
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[0].second, "WARNING");
	EXPECT_EQ(boxes[0].first, "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.");
	EXPECT_EQ(SheetNames(folder / "bridge-3.xlsx").size(), 6u);

	// In order: ready, the first part at half way, the second at the end,
	// and the run's end resets the bars.
	size_t nReady = 0, nFirst = 0, nSecond = 0;
	for (size_t i = 0; i < owner.posts.size(); ++i)
	{
		const auto& p = owner.posts[i];
		if (p.wCode == 3 && p.text == "출력 준비" && nReady == 0)
			nReady = i + 1;
		if (p.wCode == 3 && p.text == "3. 부재력 및 반력집계(1/2)")
			nFirst = i + 1;
		if (p.wCode == 3 && p.text == "7. 가로보 및 브레이싱검토(2/2)")
			nSecond = i + 1;
	}
	ASSERT_TRUE(nReady && nFirst && nSecond);
	EXPECT_LT(nReady, nFirst);
	EXPECT_LT(nFirst, nSecond);
	// Each part's bar value goes just before its title.
	auto barBefore = [&](size_t at) {
		for (size_t i = at - 1; i-- > 0;)
			if (owner.posts[i].wCode == 2)
				return owner.posts[i].nValue;
		return -1L;
	};
	EXPECT_EQ(barBefore(nFirst), 50);
	EXPECT_EQ(barBefore(nSecond), 100);
	EXPECT_EQ(owner.Values(0).back(), 0);
	EXPECT_EQ(owner.Values(2).back(), 0);
}

TEST_F(ReportRunTest, StopDuringTheSecondPartKeepsTheFirstBookOnly)
{
	onBox = [this](size_t n) {
		if (n == 2)
			pStd->GetVelmoOutExcel()->Abort(TRUE);
	};
	EXPECT_EQ(RunReport(1, {2, 3, 8}, scratch.Path() / "bridge.xlsx"), 0u);
	EXPECT_TRUE(fs::exists(scratch.Path() / "bridge-2.xlsx"));
	EXPECT_FALSE(fs::exists(scratch.Path() / "bridge-3.xlsx"));
	EXPECT_FALSE(fs::exists(scratch.Path() / "bridge-8.xlsx"));
	EXPECT_EQ(owner.Texts(3).back().text, "출력준비");
	EXPECT_EQ(owner.Values(0).back(), 0);

	// Parts 1, 2 and 3: part 1 warns (no frame model) and is saved, the stop
	// comes while part 2 runs.
	const velmo_test::ScratchDir other("report-stop-123");
	boxes.clear();
	EXPECT_EQ(RunReport(1, {1, 2, 3}, other.Path() / "bridge.xls"), 0u);
	EXPECT_TRUE(fs::exists(other.Path() / "bridge-1.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(other.Path()), fs::directory_iterator()), 1);
}

TEST_F(ReportRunTest, AMissingTemplateIsNamedAndTheRunEnds)
{
	const velmo_test::ScratchDir empty("report-no-templates");
	const CString old = CXLControl::GetTemplateFolder();
	CXLControl::SetTemplateFolder(empty.Path().c_str());
	const UINT nResult = RunReport(0, {2}, scratch.Path() / "bridge-2.xlsx");
	CXLControl::SetTemplateFolder(old);
	EXPECT_EQ(nResult, 1u);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].first.rfind("템플릿 파일을 열 수 없습니다.\n", 0), 0u) << boxes[0].first;
	EXPECT_NE(boxes[0].first.find("Calcbook2"), std::string::npos) << boxes[0].first;
	EXPECT_FALSE(fs::exists(scratch.Path() / "bridge-2.xlsx"));
	EXPECT_EQ(owner.Values(2).back(), 0);
}

TEST_F(ReportRunTest, AFolderThatDoesNotExistIsReportedAndTheRunEnds)
{
	const fs::path path = scratch.Path() / "missing" / "bridge-5.xlsx";
	EXPECT_EQ(RunReport(0, {5}, path), 1u);
	ASSERT_EQ(boxes.size(), 2u);  // the missing analysis, then the file
	EXPECT_NE(boxes[1].first.find("bridge-5"), std::string::npos) << boxes[1].first;
	EXPECT_TRUE(owner.HasText(3, ""));
	EXPECT_EQ(owner.Values(0).back(), 0);
}

TEST_F(ReportRunTest, ASheetAddedToANamedTemplateLeavesTheTemplateSheets)
{
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook3.dll", ""));
	ASSERT_EQ(xl.GetSheetsu(), 6);
	xl.SetActiveSheet("4.6 2차응력");
	CVelmoOutExcel* p = pStd->GetVelmoOutExcel();
	p->m_nSheetNo = 1;
	p->AddReportSheet(&xl, "새 시트", 1, "굴림체", 2.0, 22.5, 9);
	EXPECT_EQ(xl.GetSheetsu(), 7);
	EXPECT_EQ(p->m_nSheetNo, 2);
	EXPECT_EQ(xl.GetSheetName(), "새 시트");
	EXPECT_TRUE(xl.SetActiveSheet("4.6 2차응력"));
	EXPECT_DOUBLE_EQ(xl.GetCellHeight(1, -1), 15.0);

	// A new book: the first added sheet takes "Sheet1"'s place.
	CXLControl book(0);
	ASSERT_TRUE(book.NewXL());
	p->m_nSheetNo = 1;
	p->AddReportSheet(&book, "표 지", 0, "굴림체", 2.0, 22.5, 9);
	EXPECT_TRUE(book.SetActiveSheet("표 지"));
	EXPECT_FALSE(book.SetActiveSheet("Sheet1"));
	EXPECT_DOUBLE_EQ(book.GetCellHeight(1, -1), 22.5);
}

TEST_F(ReportRunTest, CoverAndContentsComputeInASpreadsheetAsWritten)
{
	// The plate-girder sample bridge (the type is the program-wide option's).
	CGlobarOption* pGlobal = CDataManage::GetGlobalOption();
	ASSERT_NE(pGlobal, nullptr);
	const long nOldType = pGlobal->GetDesignBridgeType();
	pGlobal->SetDesignBridgeType(0);
	dm.GetBridge()->m_nDeckReport = 0;
	dm.GetBridge()->m_sNameSite = "국도 7호선 확장공사";
	dm.GetBridge()->m_sNameBridge = "시험교";
	dm.GetBridge()->m_sNameOwner = "";
	dm.GetBridge()->m_sNameDesigner = "벨모설계";
	const fs::path path = scratch.Path() / "cover.xlsx";
	const UINT nResult = RunReport(0, {1}, path);
	pGlobal->SetDesignBridgeType(nOldType);
	ASSERT_EQ(nResult, 0u);
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "cover.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto cover = report_test::ReadCsv(scratch.Path() / "out" / "cover-표 지.csv");
	ASSERT_GE(cover.size(), 10u) << log;
	EXPECT_EQ(cover[9][0], "< 구 조 계 산 서 >");
	// The cover names the project and the bridge; a name not entered is left out.
	ASSERT_GE(cover.size(), 18u);
	const auto at = [&](size_t r, size_t c) { return r < cover.size() && c < cover[r].size() ? cover[r][c] : std::string(); };
	EXPECT_EQ(at(13, 4), "공  사  명 :");
	EXPECT_EQ(at(13, 10), "국도 7호선 확장공사");
	EXPECT_EQ(at(15, 4), "교  량  명 :");
	EXPECT_EQ(at(15, 10), "시험교");
	EXPECT_EQ(at(17, 4), "설  계  사 :");
	EXPECT_EQ(at(17, 10), "벨모설계");
	EXPECT_EQ(at(19, 4), "");

	// Names never entered are said to be missing, the same whatever the
	// project file is called.
	dm.GetBridge()->m_sNameSite = "";
	dm.GetBridge()->m_sNameBridge = " ";
	pGlobal->SetDesignBridgeType(0);
	const UINT nAgain = RunReport(0, {1}, scratch.Path() / "unnamed.xlsx");
	pGlobal->SetDesignBridgeType(nOldType);
	ASSERT_EQ(nAgain, 0u);
	status = 0;
	const std::string log2 = report_test::ConvertWithLibreOffice(scratch.Path(), "unnamed.xlsx", &status);
	ASSERT_EQ(status, 0) << log2;
	const auto unnamed = report_test::ReadCsv(scratch.Path() / "out" / "unnamed-표 지.csv");
	ASSERT_GE(unnamed.size(), 16u) << log2;
	EXPECT_EQ(unnamed[13].size() > 10 ? unnamed[13][10] : "", "공사명(현장명) 입력 없음");
	EXPECT_EQ(unnamed[15].size() > 10 ? unnamed[15][10] : "", "교량명 입력 없음");
	const auto contents = report_test::ReadCsv(scratch.Path() / "out" / "cover-목 차.csv");
	ASSERT_GE(contents.size(), 3u);
	EXPECT_EQ(contents[0][0], "목 차");
	EXPECT_EQ(contents[1][1], "1. 설 계 조 건");
	// Every entry in the column of its level: chapters B, sections C,
	// lettered items D.
	std::vector<std::string> entries;
	for (size_t r = 1; r < contents.size(); ++r)
		for (size_t c = 1; c < contents[r].size() && c <= 3; ++c)
			if (!contents[r][c].empty())
				entries.push_back(std::string(1, char('A' + c)) + " " + contents[r][c]);
	const std::vector<std::string> expected = {
	    "B 1. 설 계 조 건", "B 2. 단 면 가 정", "B 3. 바 닥 판 설계", "C 3.1 좌측 캔틸레버부", "C 3.2 우측 캔틸레버부",
	    "C 3.3 중앙지간부", "C 3.4 내부지점부 바닥판 주장율 검토", "B 4. 주 형 설 계",
	    "C 4.1 플랜지 및 바닥판의 유효폭 계산", "C 4.2 단 면 가 정", "C 4.3 작용하중의 산정", "C 4.4 주형의 단면력 산정",
	    "D 가) MODELING", "D 나) 단 면 제 원", "D 다) 하 중 재 하", "D 라) 부재력 집계", "D 마) 작용하중별 부재력집계",
	    "D 바) 부재력 요약", "D 사) 반 력 집 계", "C 4.5 뒴비틀림(WARPING TORSION)에 대한 검토",
	    "C 4.6 2차응력에 대한 영향 검토", "C 4.7 단 면 검 토", "C 4.8 단 면 요 약 도", "B 5. 이음부 설계",
	    "C 5.1 현장이음 설계", "C 5.2 용접부의 검토", "B 6. 보강재 설계", "C 6.1 WEB 보강재", "C 6.2 지점부 보강재",
	    "C 6.3 JackUp 보강재", "B 7. CROSS BEAM의 설계", "C 7.1 가로보의 설계", "C 7.2 수평 브레이싱의 설계",
	    "C 7.3 가로보 연결", "B 8. 전단연결재", "B 9. 사용성검토", "C 9.1 피 로 검 토", "C 9.2 처 짐 검 토",
	    "B 10. 솟음(CAMBER)", "B 11. 신축이음 검토"};
	EXPECT_EQ(entries, expected);

	// The cover's title: merged over A10:AA10, 14 points, bold, centred.
	const fs::path script = scratch.Path() / "cell.py";
	{
		std::ofstream out(script);
		out << R"PY(import sys, zipfile, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main',
      'r': 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'}
z = zipfile.ZipFile(sys.argv[1]); sheet, ref = sys.argv[2], sys.argv[3]
wb = ET.fromstring(z.read('xl/workbook.xml'))
rid = [s for s in wb.find('m:sheets', ns) if s.get('name') == sheet][0].get('{%s}id' % ns['r'])
rels = ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))
target = [r for r in rels if r.get('Id') == rid][0].get('Target').lstrip('/')
ws = ET.fromstring(z.read(target if target.startswith('xl/') else 'xl/' + target))
merges = [m.get('ref') for m in ws.iter('{%s}mergeCell' % ns['m'])]
c = [c for c in ws.iter('{%s}c' % ns['m']) if c.get('r') == ref][0]
st = ET.fromstring(z.read('xl/styles.xml'))
xf = st.find('m:cellXfs', ns)[int(c.get('s', 0))]
font = st.find('m:fonts', ns)[int(xf.get('fontId', 0))]
al = xf.find('m:alignment', ns)
sz = font.find('m:sz', ns)
print('merge=%s size=%s bold=%d align=%s' % (','.join(m for m in merges if m.startswith(ref + ':')),
      sz.get('val') if sz is not None else '', font.find('m:b', ns) is not None,
      al.get('horizontal') if al is not None else ''))
)PY";
	}
	const std::string cell =
	    report_test::Run("/usr/bin/python3 " + velmo_test::ShellQuote(script.string()) + " " + velmo_test::ShellQuote(path.string()) + " '표 지' A10 2>&1");
	EXPECT_EQ(cell, "merge=A10:AA10 size=14 bold=1 align=center\n");
}

// A driver that finds the frame model made and the results read.
class CAnalysedOutExcel : public CVelmoOutExcel
{
public:
	~CAnalysedOutExcel() override { WaitForWork(); }

protected:
	BOOL IsFrameModelMade() const override { return TRUE; }
	BOOL IsAnalysisResultRead() const override { return TRUE; }
};

TEST_F(ReportRunTest, EachPartKeepsTheSheetsOfItsChapters)
{
	CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	pOpt->m_nReportItemCheck[0] = 0;
	pOpt->m_nReportItemCheck[1] = 1;
	pOpt->m_nReportItemCheck[2] = 1;
	pOpt->m_nReportItemCheck[3] = 0;
	// A non-composite bridge has no secondary stress chapter.
	dm.GetBridge()->m_nNonComposite = 1;
	struct Case
	{
		DWORD nPart;
		std::vector<std::string> sheets;
	};
	const Case cases[] = {
	    {2, {"4.1 유효폭 계산", "4.2 단면가정-거더", "4.2 단면가정-가로보", "4.3 작용하중의 산정(1)",
	         "4.3 작용하중의 산정(2)", "4.3 작용하중의 산정(3)", "4.4 가) 모델링", "4.4 나) 단면제원",
	         "4.4 다) 하중재하"}},
	    {3, {"4.4 사) 반 력 집 계", "4.5 뒴비틀림(WARPING TORSION)"}},
	    // The TU fixture's own user section gets its TU section sheet.
	    {4, {"4.7 사용자추가단면검토(정모멘트)", "4.8 단면요약도"}},
	    {5, {"5.1 현장이음 설계"}},
	    // Without frame results no bearing joint is found: the web stiffeners'
	    // general sheet alone; the support chapters leave their sheets unlisted.
	    {6, {"6.1 WEB 보강재 (일반부)"}},
	    {7, {"7.1 가로보의 연결"}},
	    {8, {"8. 전단연결재", "9.1 피로검토", "9.2 처짐검토", "10. 솟음", "11. 신축이음검토(정밀식)",
	         "11. 신축이음검토(간편식)"}},
	};
	for (const Case& c : cases)
	{
		CAnalysedOutExcel driver;
		driver.m_pOutCalcStd = pStd.get();
		CDWordArray arr;
		arr.Add(c.nPart);
		driver.SetRunChoice(0, arr, (int)c.nPart - 1);
		const fs::path path = scratch.Path() / ("part" + std::to_string(c.nPart) + ".xlsx");
		driver.m_strBookFile[0] = path.c_str();
		ASSERT_TRUE(driver.Begin(&owner, WM_REPORT_PROGRESS));
		driver.WaitForWork();
		EXPECT_EQ(driver.GetResult(), 0u) << c.nPart;
		EXPECT_EQ(SheetNames(path), c.sheets) << c.nPart;
	}
	EXPECT_TRUE(boxes.empty());
	EXPECT_TRUE(owner.HasText(1, "4.3 작용하중의 산정 - 충격계수"));
	EXPECT_TRUE(owner.HasText(1, "6.2 지점부 보강재 - 교각부"));
}

// Part 2 written straight into an open book.
class CPart2OutExcel : public CAnalysedOutExcel
{
public:
	using CVelmoOutExcel::WritePart1;
	using CVelmoOutExcel::WritePart2;
};

// A template book without the sheet of a chapter (an older or damaged
// installation) leaves that chapter out: the chapter before it keeps its
// sheet, its name and its cells.
TEST_F(ReportRunTest, AChapterWhoseTemplateSheetIsMissingIsLeftOut)
{
	const velmo_test::ScratchDir folder("report-short-templates");
	fs::copy(fs::path((LPCTSTR)CXLControl::GetTemplateFolder()), folder.Path(), fs::copy_options::recursive);
	// Drops the sheets' entries and blocks from a template description.
	auto dropSheets = [&](const char* szBook, std::vector<std::string> sheets) {
		const fs::path path = folder.Path() / szBook;
		std::ifstream in(path);
		std::string line, out;
		bool bSkip = false;
		while (std::getline(in, line))
		{
			if (line.rfind("sheet ", 0) == 0)
				bSkip = std::find_if(sheets.begin(), sheets.end(), [&](const std::string& s) {
					        return line == "sheet \"" + s + "\"";
				        }) != sheets.end();
			if (!bSkip)
				out += line + "\n";
		}
		in.close();
		std::ofstream(path, std::ios::trunc) << out;
	};
	dropSheets("Calcbook2.tpl", {"4.2 단면가정-거더(일반)", "4.2 단면가정-거더(TU)", "4.3 작용하중의 산정(2)"});
	dropSheets("Calcbook3.tpl", {"4.6 2차응력"});
	dropSheets("Calcbook1.tpl", {"1. 설계조건"});
	CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	pOpt->m_nReportItemCheck[0] = 0;
	pOpt->m_nReportItemCheck[1] = 1;
	// Non-composite: the secondary-stress sheet would be deleted.
	dm.GetBridge()->m_nNonComposite = 1;
	const CString old = CXLControl::GetTemplateFolder();
	CXLControl::SetTemplateFolder(folder.Path().c_str());
	struct Case
	{
		DWORD nPart;
		std::vector<std::string> sheets;
	};
	const Case cases[] = {
	    {2, {"4.1 유효폭 계산", "4.2 단면가정-가로보", "4.3 작용하중의 산정(1)", "4.3 작용하중의 산정(3)",
	         "4.4 가) 모델링", "4.4 나) 단면제원", "4.4 다) 하중재하"}},
	    {3, {"4.4 사) 반 력 집 계", "4.5 뒴비틀림(WARPING TORSION)"}},
	};
	// The sheet before a left-out chapter reads as in a whole template book.
	auto sheetCells = [&](const fs::path& templateDir, const char* szSheet) {
		CXLControl::SetTemplateFolder(templateDir.c_str());
		CPart2OutExcel driver;
		driver.m_pOutCalcStd = pStd.get();
		CXLControl xl(0);
		EXPECT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook2.dll", ""));
		driver.WritePart2(&xl);
		EXPECT_TRUE(xl.SetActiveSheet(szSheet)) << szSheet;
		std::vector<std::string> cells;
		for (int r = 0; r < 200; ++r)
			for (int c = 0; c < 40; ++c)
				cells.push_back(std::string(xl.GetXL(r, c)));
		return cells;
	};
	const auto whole = sheetCells(fs::path((LPCTSTR)old), "4.3 작용하중의 산정(1)");
	EXPECT_EQ(sheetCells(folder.Path(), "4.3 작용하중의 산정(1)"), whole);
	{
		// Part 1 without the design conditions' sheet keeps its contents.
		CPart2OutExcel driver;
		driver.m_pOutCalcStd = pStd.get();
		CXLControl xl(0);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		driver.WritePart1(&xl);
		ASSERT_TRUE(xl.SetActiveSheet("목 차"));
		EXPECT_EQ(std::string(xl.GetXL("A1")), "목 차");
		EXPECT_FALSE(xl.SetActiveSheet("1. 설계조건"));
		EXPECT_TRUE(xl.SetActiveSheet("2. 단면가정"));
	}
	CXLControl::SetTemplateFolder(folder.Path().c_str());
	for (const Case& c : cases)
	{
		CAnalysedOutExcel driver;
		driver.m_pOutCalcStd = pStd.get();
		CDWordArray arr;
		arr.Add(c.nPart);
		driver.SetRunChoice(0, arr, (int)c.nPart - 1);
		const fs::path path = scratch.Path() / ("short" + std::to_string(c.nPart) + ".xlsx");
		driver.m_strBookFile[0] = path.c_str();
		ASSERT_TRUE(driver.Begin(&owner, WM_REPORT_PROGRESS));
		driver.WaitForWork();
		EXPECT_EQ(driver.GetResult(), 0u) << c.nPart;
		EXPECT_EQ(SheetNames(path), c.sheets) << c.nPart;
	}
	CXLControl::SetTemplateFolder(old);
}

// The flags are the project's own: the calculation data says the frame
// model was built and its results read back.
TEST_F(ReportRunTest, ThePartsFollowTheProjectsAnalysisFlags)
{
	CCalcData* pCalc = dm.GetCalcData();
	ASSERT_NE(pCalc, nullptr);
	pCalc->SetFrameModelMade(1);
	pCalc->SetFrameResultFlag(0, 1);

	// Part 4 alone: one new book under the chosen name, as ".xlsx".
	const fs::path path = scratch.Path() / "bridge-4.xls";
	EXPECT_EQ(RunReport(0, {4}, path), 0u);
	EXPECT_TRUE(fs::exists(scratch.Path() / "bridge-4.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
	EXPECT_TRUE(boxes.empty());
	EXPECT_TRUE(owner.HasText(3, "4. 단면응력 검토(1/1)"));
	const auto bars = owner.Values(2);
	EXPECT_NE(std::find(bars.begin(), bars.end(), 100), bars.end());

	// Part 5 without the weld chapter keeps the splice sheet only.
	CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	pOpt->m_nReportItemCheck[2] = 1;
	pOpt->m_nReportItemCheck[3] = 0;
	const fs::path five = scratch.Path() / "bridge-5.xlsx";
	EXPECT_EQ(RunReport(0, {5}, five), 0u);
	EXPECT_EQ(SheetNames(five), (std::vector<std::string>{"5.1 현장이음 설계"}));

	// Parts 3 and 5 with none of their items chosen, as a stored project can
	// hold them: the whole part, never an empty book.
	for (int i = 0; i < 4; ++i)
		pOpt->m_nReportItemCheck[i] = 0;
	const fs::path whole3 = scratch.Path() / "whole-3.xlsx";
	EXPECT_EQ(RunReport(0, {3}, whole3), 0u);
	auto whole = SheetNames(whole3);
	for (const char* sheet : {"4.4 라) 부재력집계", "4.4 마) 작용하중별 부재력집계", "4.4 바) 부재력 요약",
	                          "4.4 사) 반 력 집 계", "4.5 뒴비틀림(WARPING TORSION)"})
		EXPECT_NE(std::find(whole.begin(), whole.end(), sheet), whole.end()) << sheet;
	const fs::path whole5 = scratch.Path() / "whole-5.xlsx";
	EXPECT_EQ(RunReport(0, {5}, whole5), 0u);
	EXPECT_EQ(SheetNames(whole5), (std::vector<std::string>{"5.1 현장이음 설계", "5.2 용접부 검토"}));

	// Part 3 with the reaction chapter: the secondary-stress sheet stays on
	// the continuous composite fixture and goes on a single span.
	pOpt->m_nReportItemCheck[0] = 0;
	pOpt->m_nReportItemCheck[1] = 1;
	dm.GetBridge()->m_nNonComposite = 0;
	ASSERT_GT(dm.GetBridge()->m_nQtyJigan, 1);
	const fs::path three = scratch.Path() / "bridge-3.xlsx";
	EXPECT_EQ(RunReport(0, {3}, three), 0u);
	auto names = SheetNames(three);
	EXPECT_NE(std::find(names.begin(), names.end(), "4.6 2차응력"), names.end());
	dm.GetBridge()->m_nQtyJigan = 1;
	const fs::path one = scratch.Path() / "bridge-3-one.xlsx";
	EXPECT_EQ(RunReport(0, {3}, one), 0u);
	names = SheetNames(one);
	EXPECT_EQ(std::find(names.begin(), names.end(), "4.6 2차응력"), names.end());
	EXPECT_TRUE(boxes.empty());

	// With the project's calculation manager: its helpers are built over it
	// and a part runs through the section records step.
	{
		CVelmoCalcStd calc(&dm);
		CVelmoOutCalcStd withCalc(&dm, &calc, nullptr);
		EXPECT_EQ(withCalc.GetVelmoCalcStd(), &calc);
		CVelmoOutExcel* p = withCalc.GetVelmoOutExcel();
		CDWordArray arr;
		arr.Add(4);
		p->SetRunChoice(0, arr, 3);
		const fs::path four = scratch.Path() / "calc-4.xlsx";
		p->m_strBookFile[0] = four.c_str();
		ASSERT_TRUE(p->Begin(&owner, WM_REPORT_PROGRESS));
		p->WaitForWork();
		EXPECT_EQ(p->GetResult(), 0u);
		EXPECT_TRUE(fs::exists(four));
		EXPECT_TRUE(boxes.empty());
	}

	// Results cleared (a new frame model): the part warns and writes nothing.
	pCalc->SetFrameResultFlag(0, 0);
	const fs::path none = scratch.Path() / "bridge-4b.xlsx";
	EXPECT_EQ(RunReport(0, {4}, none), 0u);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].second, "WARNING");
}

TEST_F(ReportRunTest, CheckListPerItemBooksAndOneBook)
{
	const fs::path base = scratch.Path() / "x-Check.xlsx";
	EXPECT_EQ(RunCheckList(4, {4, 7}, base, FALSE), 0u);
	EXPECT_TRUE(fs::exists(scratch.Path() / "x-Check4.xlsx"));
	EXPECT_TRUE(fs::exists(scratch.Path() / "x-Check7.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 2);
	EXPECT_EQ(SheetNames(scratch.Path() / "x-Check4.xlsx"),
	          (std::vector<std::string>{"4. 단면검토(작용응력)", "4. 단면검토(극한응력)"}));
	// The lower bar runs over all twelve passes.
	const auto bars = owner.Values(2);
	EXPECT_EQ(bars[0], 8);
	EXPECT_TRUE(owner.HasText(3, "7. 용접검토(7/12)"));

	const fs::path one = scratch.Path() / "one.xlsx";
	EXPECT_EQ(RunCheckList(4, {1, 12}, one, TRUE), 0u);
	EXPECT_EQ(SheetNames(one), (std::vector<std::string>{"1. 바닥판", "12. 신축이음검토"}));

	// A check-list template without the expansion joint's sheet: item 12
	// takes a sheet of its own and the item before it keeps its sheets.
	{
		const velmo_test::ScratchDir folder("check-short-template");
		fs::copy(fs::path((LPCTSTR)CXLControl::GetTemplateFolder()), folder.Path(), fs::copy_options::recursive);
		const fs::path tpl = folder.Path() / "CalcbookCheck.tpl";
		std::ifstream in(tpl);
		std::string line, out;
		while (std::getline(in, line))
			out += (line == "sheet \"12. 신축이음검토\"" ? std::string("sheet \"다른 시트\"") : line) + "\n";
		in.close();
		std::ofstream(tpl, std::ios::trunc) << out;
		const CString old = CXLControl::GetTemplateFolder();
		CXLControl::SetTemplateFolder(folder.Path().c_str());
		const fs::path shortBook = scratch.Path() / "short.xlsx";
		EXPECT_EQ(RunCheckList(4, {11, 12}, shortBook, TRUE), 0u);
		CXLControl::SetTemplateFolder(old);
		EXPECT_EQ(SheetNames(shortBook),
		          (std::vector<std::string>{"11. 사용성검토", "11.2 처짐검토", "12. 신축이음검토"}));
	}

	// Item 12 alone starts from the template that holds its sheet.
	const fs::path twelve = scratch.Path() / "x-Check12.xlsx";
	EXPECT_EQ(RunCheckList(3, {12}, twelve, FALSE), 0u);
	EXPECT_EQ(SheetNames(twelve), (std::vector<std::string>{"12. 신축이음검토"}));
	EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportRunTest, CheckListPassesTheirBarsAndAStopBetweenItems)
{
	const fs::path base = scratch.Path() / "x-Check.xls";
	EXPECT_EQ(RunCheckList(4, {3, 7}, base, FALSE), 0u);
	EXPECT_TRUE(fs::exists(scratch.Path() / "x-Check3.xlsx"));
	EXPECT_TRUE(fs::exists(scratch.Path() / "x-Check7.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 2);
	// The lower bar: every one of the twelve passes, then the end.
	std::vector<long> expected;
	for (long i = 0; i < 12; ++i)
		expected.push_back((i + 1) * 100 / 12);
	expected.push_back(0);
	EXPECT_EQ(owner.Values(2), expected);
	EXPECT_TRUE(owner.HasText(3, "3. 뒴비틀림(3/12)"));
	EXPECT_TRUE(owner.HasText(3, "7. 용접검토(7/12)"));

	// One book: the sheets in the items' order.
	const fs::path one = scratch.Path() / "one.xlsx";
	EXPECT_EQ(RunCheckList(4, {1, 4, 12}, one, TRUE), 0u);
	EXPECT_EQ(SheetNames(one), (std::vector<std::string>{"1. 바닥판", "4. 단면검토(작용응력)", "4. 단면검토(극한응력)",
	                                                     "12. 신축이음검토"}));

	// A stop while the second item is written leaves the first book only.
	const velmo_test::ScratchDir stopDir("report-check-stop");
	owner.onText = [this](const std::string& text) {
		if (text == "7. 용접검토(7/12)")
			pStd->GetVelmoOutExcelCheck()->Abort(TRUE);
	};
	EXPECT_EQ(RunCheckList(4, {3, 7, 9}, stopDir.Path() / "y-Check.xls", FALSE), 0u);
	owner.onText = nullptr;
	EXPECT_TRUE(fs::exists(stopDir.Path() / "y-Check3.xlsx"));
	EXPECT_EQ(std::distance(fs::directory_iterator(stopDir.Path()), fs::directory_iterator()), 1);
	EXPECT_TRUE(boxes.empty());
}


// Girder chapters filled as the real writers will fill them: numbers with
// names on one sheet, formulas over those names (by sheet) on the next.
class CFilledMold : public CXLDesignOfMold
{
public:
	using CXLDesignOfMold::CXLDesignOfMold;
	void WriteEffectiveWidth() override
	{
		m_pOutCalcXL->SetUseSheetRef(1);
		long nRow = 3;
		m_pOutCalcXL->SetXLNumber(m_pXL, 2400.0, &nRow, "D", "F", 1, 0, 9, 0, 2, "bs", 1);
		m_pOutCalcXL->SetXLNumber(m_pXL, 12.6, &nRow, "D", "F", 1, 0, 9, 0, 2, "L", 3);
		m_pOutCalcXL->SetXLNumberLine(m_pXL, 230.0, &nRow, "D", "F", 1, 0, 9, 0, 2, "ts", 0);
		CString s;
		s.Format("=MIN(%s,%s*1000/8)", (LPCTSTR)m_pOutCalcXL->GetCellRef("bs"), (LPCTSTR)m_pOutCalcXL->GetCellRef("L"));
		m_pOutCalcXL->SetXLText(m_pXL, s, &nRow, "D", "F", 1, 0, 9, 0, 2, "be", 1);
		ours.push_back({"4.1 유효폭 계산", 5, 3, std::string(m_pXL->GetXL("D6"))});
	}
	void WriteGirderSection() override
	{
		long nRow = 2;
		CString s;
		s.Format("=%s*%s/1000", (LPCTSTR)m_pOutCalcXL->GetCellRef("be"), (LPCTSTR)m_pOutCalcXL->GetCellRef("ts"));
		m_pOutCalcXL->SetXLText(m_pXL, s, &nRow, "C", "E", 1, 0, 9, 0, 2, "Ac", 3);
		s.Format("=IF(%s>=%s,\"O.K\",\"N.G\")", (LPCTSTR)m_pOutCalcXL->GetCellRef("bs"),
		         (LPCTSTR)m_pOutCalcXL->GetCellRef("be"));
		m_pOutCalcXL->SetXLText(m_pXL, s, &nRow, "C", "E", 1, 0, 9, 0, 6, "", 3);
		s.Format("=ROUND(SQRT(%s),2)", (LPCTSTR)m_pOutCalcXL->GetCellRef("Ac"));
		m_pOutCalcXL->SetXLText(m_pXL, s, &nRow, "C", "E", 1, 0, 9, 0, 2, "", 2);
		for (int r = 1; r <= 3; ++r)
			ours.push_back({"4.2 단면가정-거더", r, 2, std::string(m_pXL->GetXL(r, 2))});
	}
	struct Value
	{
		std::string sheet;
		int nRow, nCol;  // from 0
		std::string text;
	};
	std::vector<Value> ours;
};

TEST_F(ReportRunTest, APart2BookRecalculatesInASpreadsheetToOurValues)
{
	auto* pMold = new CFilledMold(pStd.get(), pStd->GetVelmoOutCalcXL());
	pStd->SetDesignOfMold(pMold);
	EXPECT_EQ(pStd->GetDesignOfMold(), pMold);
	CAnalysedOutExcel driver;
	driver.m_pOutCalcStd = pStd.get();
	CDWordArray arr;
	arr.Add(2);
	driver.SetRunChoice(0, arr, 1);
	const fs::path path = scratch.Path() / "part2.xlsx";
	driver.m_strBookFile[0] = path.c_str();
	ASSERT_TRUE(driver.Begin(&owner, WM_REPORT_PROGRESS));
	driver.WaitForWork();
	ASSERT_EQ(driver.GetResult(), 0u);
	ASSERT_EQ(pMold->ours.size(), 4u);
	// Our own evaluation first: min(2400, 12.6 m / 8) and what follows.
	EXPECT_EQ(pMold->ours[0].text, "1575.0");
	EXPECT_EQ(pMold->ours[1].text, "362.250");
	EXPECT_EQ(pMold->ours[2].text, "O.K");
	EXPECT_EQ(pMold->ours[3].text, "19.03");

	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "part2.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	for (const auto& v : pMold->ours)
	{
		const auto rows = report_test::ReadCsv(scratch.Path() / "out" / ("part2-" + v.sheet + ".csv"));
		ASSERT_GT(rows.size(), (size_t)v.nRow) << v.sheet << log;
		ASSERT_GT(rows[v.nRow].size(), (size_t)v.nCol) << v.sheet;
		const std::string& theirs = rows[v.nRow][v.nCol];
		if (v.text == "O.K")
			EXPECT_EQ(theirs, v.text);
		else  // theirs unrounded, ours shown to the cell's decimals
			EXPECT_NEAR(std::atof(theirs.c_str()), std::atof(v.text.c_str()), 0.0005) << v.sheet << " " << theirs;
	}
}

} // namespace
