// What a person gets from report part 1 on the turnover-girder fixture bridge:
// the driver writes the deck chapter by strips (reinforced or prestressed
// transversely) or from the solved deck frame model, the saved book holds
// exactly the chapter's sheets in the driver's order, and LibreOffice
// (headless) recalculates every one of them to the values our workbook
// computed, without an error value in any used cell.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/deck/tests/CantileverBars.h"
#include "VelmoOutCalc/deck/tests/DeckSheetCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/analysis/FemCantileverCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoCalc/deckdesign/tests/SlabDesignPass.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoDBDraw/section/DrawDanmyun.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <mfc/AfxMessage.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace deck_report_e2e
{
namespace fs = std::filesystem;
namespace check = deck_sheet_check;

const char* const kWarning = "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.";

// The texts a spreadsheet shows for a value that could not be computed.
bool IsErrorText(const std::string& s)
{
	for (const char* e : {"#REF!", "#NAME?", "#VALUE!", "#DIV/0!", "#N/A", "#NUM!", "#NULL!", "Err:", "#ERR"})
		if (s.rfind(e, 0) == 0)
			return true;
	return false;
}

// The sheets of the book whose names say they belong to the deck chapter,
// in the book's order.
std::vector<std::string> ChapterThree(const std::vector<std::string>& names)
{
	std::vector<std::string> out;
	for (const std::string& s : names)
		if (s.rfind("3.", 0) == 0)
			out.push_back(s);
	return out;
}

// The turnover-girder fixture with its slab edges and transverse strands, as
// the deck frame model needs them; the report module manager on it.
class DeckReportRun : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		CDavaroRenderer::Install();
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		velmo_test::BuildBridge(dm);
		velmo_test::GivePlates(dm);
		CDararIzidurApp* pBridge = dm.GetBridge();
		pBridge->GetSlabLeft()->m_dGirderCenter = -5700.0;
		pBridge->GetSlabRight()->m_dGirderCenter = 5800.0;
		pBridge->m_dSlab[0] = pBridge->m_dSlab[2] = 200.0;
		pBridge->SetTendonOn(TRUE);
		pBridge->SetTendonHeightLeft(150.0);
		pBridge->SetTendonHeightRight(150.0);
		dm.GetCalcData()->m_dTendonCTC = 600.0;
		DesignTheDeck();
		m_oldHandler = AfxSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
			boxes.emplace_back(std::string(text));
			return IDOK;
		});
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		report = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(m_oldHandler);
		CXLControl::RemoveTmpFiles();
	}

	// The deck slab as its design leaves it: the bars and spans of the three
	// parts and of the slab over the interior supports (the design's inputs),
	// then one design pass over them.
	void DesignTheDeck()
	{
		namespace rec = deck_record;
		CCalcData* pCalc = dm.GetCalcData();
		deck_cantilever_fixture::GiveDeckBars(pCalc, 3);
		const double dSpan[3] = {1200.0, 1300.0, 2850.0};
		for (long n = 0; n < 3; ++n)
			rec::Span(pCalc, n) = dSpan[n];
		for (int i = 0; i < 2; ++i)
		{
			rec::ISupIndex(pCalc, i) = 1;
			rec::ISupText(pCalc, i) = "16";
			rec::ISupSize(pCalc, i) = 16.0;
			rec::ISupSpacing(pCalc, i) = 125.0;
		}
		CCalcFloor floor(&dm);
		velmo_test::RunSlabDesignPass(floor);
	}

	// The deck model as the modeling step builds it, solved through the MIDAS
	// run and read back.
	void SolveDeckModel()
	{
		CFemCantileverCalc deck(&dm, calc.get());
		ASSERT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
		CFEMManage* pFEM = calc->GetCantileverFemData(0);
		ASSERT_NE(pFEM, nullptr);
		CString szOut = scratch.File("deck01.ANL").c_str(), szError;
		ASSERT_TRUE(pFEM->SaveAsMidas(scratch.File("deck.mct").c_str()));
		ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
		CLoadMidasOutput reader(pFEM);
		ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();
		ASSERT_TRUE(report->GetDesignFloor()->HasSolvedDeckModel());
	}

	// Report part 1 into "book.xlsx"; its deck chapter's sheets are exactly
	// expected, and LibreOffice recalculates each to our values.
	void ExpectBookAgrees(const std::vector<std::string>& expected)
	{
		const fs::path path = scratch.Path() / "book.xlsx";
		ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(*report, path));
		const std::vector<std::string> chapter = ChapterThree(report_test::SheetNames(path));
		ASSERT_EQ(chapter, expected);

		auto pBook = std::make_unique<CXLBook>();
		pBook->LoadXlsx(path.string());
		pBook->Recalculate();
		int status = 0;
		const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "book.xlsx", &status);
		ASSERT_EQ(status, 0) << log;
		long nFormulas = 0;
		for (const std::string& s : chapter)
		{
			SCOPED_TRACE(s);
			check::SheetAgreement agree;
			ASSERT_NO_FATAL_FAILURE(check::ExpectSheetAgrees(*pBook, scratch.Path(), "book", s, log, agree));
			EXPECT_EQ(agree.nChecked, agree.nFormulas);
			nFormulas += agree.nFormulas;
			// No used cell, written value or formula, shows an error, neither in
			// our book nor in LibreOffice's.
			const int nSheet = pBook->FindSheet(s);
			const CXLSheet& sh = pBook->GetSheet(nSheet);
			int nLastRow = 0, nLastCol = 0;
			sh.GetUsedRange(nLastRow, nLastCol);
			for (int r = 0; r <= nLastRow; ++r)
				for (int c = 0; c <= nLastCol; ++c)
					if (sh.FindCell(r, c) != nullptr)
					{
						EXPECT_FALSE(pBook->GetValue(nSheet, r, c).IsError()) << check::ColumnName(c) << r + 1;
						EXPECT_FALSE(IsErrorText(pBook->GetDisplayText(nSheet, r, c))) << check::ColumnName(c) << r + 1;
					}
			const auto theirs = report_test::ReadCsv(scratch.Path() / "out" / ("book-" + s + ".csv"));
			for (size_t r = 0; r < theirs.size(); ++r)
				for (size_t c = 0; c < theirs[r].size(); ++c)
					EXPECT_FALSE(IsErrorText(theirs[r][c])) << check::ColumnName((int)c) << r + 1 << " " << theirs[r][c];
		}
		// Something was compared: the chapter computes its checks in the book.
		EXPECT_GT(nFormulas, 40);
	}

	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> report;
	velmo_test::ScratchDir scratch{"deck-report-e2e"};
	std::vector<std::string> boxes;
	AfxMessageBoxHandler m_oldHandler;
};

// A reinforced deck by strips: cantilevers, centre span, the support region
// and the distribution bars, numbered as the driver numbers them.
TEST_F(DeckReportRun, ReinforcedDeckByStrips)
{
	dm.GetBridge()->m_nDeckReport = 0;
	ASSERT_NO_FATAL_FAILURE(ExpectBookAgrees({"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부",
	                                          "3.4 지점부 바닥판검토", "3.5 바닥판 배력 철근량산정"}));
	EXPECT_TRUE(boxes.empty());
}

// A transversely prestressed deck without its frame model: the one warning,
// then the prestressed strip sheets, the loss sheet's slip length included.
TEST_F(DeckReportRun, PrestressedDeckByStripsWithoutTheFrameModel)
{
	dm.GetBridge()->m_nDeckReport = 1;
	ASSERT_NO_FATAL_FAILURE(ExpectBookAgrees({"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부",
	                                          "3.4 프리스트레스의 손실", "3.6 극한하중에 대한 단면검토",
	                                          "3.7 지점부 바닥판검토", "3.8 바닥판 배력 철근량산정",
	                                          "3.9 정착부 보강 설계"}));
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], kWarning);
	// The centre's ultimate check reads the design moment of the centre
	// combination block, not an empty row: its Mu is that moment.
	CXLBook book;
	book.LoadXlsx((scratch.Path() / "book.xlsx").string());
	book.Recalculate();
	const int nUlt = book.FindSheet("3.6 극한하중에 대한 단면검토");
	ASSERT_GE(nUlt, 0);
	const CXLDesignFloor* pFloor = report->GetDesignFloor();
	const long C = pFloor->m_nUltimateComboRow;
	ASSERT_GT(C, 0);
	const long B = C + 7;
	const long nMoment = pFloor->m_nCenterUltimateMomentRow;
	ASSERT_GT(nMoment, 0);
	const CXLValue mu = book.GetValue(nUlt, B + 35 - 1, 16);
	const CXLValue design = book.GetValue(nUlt, nMoment - 1, 5);
	ASSERT_TRUE(mu.IsNumber());
	ASSERT_TRUE(design.IsNumber());
	EXPECT_GT(design.m_dNumber, 0.0);
	EXPECT_DOUBLE_EQ(mu.m_dNumber, design.m_dNumber);
	// The centre's section data stand on the template's own rows, whatever
	// the number of combinations above them: fck beside its label, and the
	// template's fps and bar areas computed from what was written.
	long nFck = 0, nFps = 0;
	for (int r = 1; r < 60 && !nFps; ++r)
	{
		const std::string strLabel = book.GetDisplayText(nUlt, r - 1, 3);
		if (strLabel.rfind("콘크리트 강도 fck", 0) == 0)
			nFck = r;
		else if (nFck && strLabel.rfind("fps =", 0) == 0)
			nFps = r;
	}
	ASSERT_GT(nFps, 0);
	EXPECT_EQ(nFck, B);
	const CXLValue fck = book.GetValue(nUlt, nFck - 1, 15);
	ASSERT_TRUE(fck.IsNumber());
	EXPECT_DOUBLE_EQ(fck.m_dNumber, dm.GetCalcData()->m_dFck);
	const CXLValue fps = book.GetValue(nUlt, nFps - 1, 13);
	ASSERT_TRUE(fps.IsNumber());
	EXPECT_GT(fps.m_dNumber, 0.0);
}

// The deck designed on its solved frame model: the nine frame-model sheets.
TEST_F(DeckReportRun, PrestressedDeckOnItsSolvedFrameModel)
{
	dm.GetBridge()->m_nDeckReport = 1;
	ASSERT_NO_FATAL_FAILURE(SolveDeckModel());
	ASSERT_NO_FATAL_FAILURE(ExpectBookAgrees({"3. 바닥판 설계", "3.3 하중산정", "3.4 단면력 집계(1)",
	                                          "3.5 프리스트레스의 손실(1)", "3.6 바닥판 슬래브 응력 검토",
	                                          "3.7 극한하중에 대한 단면검토", "3.8 정착구 설계",
	                                          "3.9 내부 지점부 주장률 검토", "3.11 거더 단부 바닥판의 보강"}));
	EXPECT_TRUE(boxes.empty());

	// The loss sheet lists the tendon the section drawer drew: its legs
	// from the right end down to the left cantilever's root.  The root lies
	// on the first straight, so the friction angle there is the whole tendon's
	// change of direction (its corners have no arc: the drawer hands each
	// corner twice).
	CPlateBasicIndex* pBx = dm.GetBridge()->GetGirder(0)->GetCrossBxAtMaxFlangeWidth();
	ASSERT_NE(pBx, nullptr);
	CVelmoDrawDanmyun draw(&dm);
	CDavaro dom;
	CStringArray labels;
	CDPointArray points;
	CDoubleArray angles;
	draw.DrawTensionBar_ExcelOut(&dom, pBx, labels, points, angles, 1);
	const INT_PTR n = points.GetSize();
	ASSERT_GE(n, 3);
	double dTotal = 0.0, dTurns = 0.0;
	std::vector<double> dirs;
	for (INT_PTR i = 1; i < n; ++i)
	{
		const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
		dTotal += std::hypot(dx, dy);
		if (std::hypot(dx, dy) > 1e-6)
			dirs.push_back(std::atan2(dy, dx));
	}
	for (size_t i = 1; i < dirs.size(); ++i)
		dTurns += std::fabs(dirs[i] - dirs[i - 1]);
	CXLBook book;
	book.LoadXlsx((scratch.Path() / "book.xlsx").string());
	book.Recalculate();
	const int nSheet = book.FindSheet("3.5 프리스트레스의 손실(1)");
	ASSERT_GE(nSheet, 0);
	auto num = [&](int r, int c) { return std::atof(book.GetDisplayText(nSheet, r - 1, c - 1).c_str()); };
	const double dFromRoot = num(34, 7);  // G34
	EXPECT_GT(dFromRoot, 0.5 * dTotal);
	EXPECT_LE(dFromRoot, dTotal + 1e-3);
	EXPECT_GT(dTurns, 0.0);
	EXPECT_NEAR(num(32, 7), dTurns, 1e-5);  // G32
	EXPECT_EQ(book.GetDisplayText(nSheet, 36, 3), std::string(labels[n - 1] + labels[n - 2]));  // D37
}

// Every shown text of a sheet of a saved book, row by row ("" for a sheet
// the book does not hold).
std::vector<std::string> SheetTexts(const fs::path& path, const std::string& strSheet)
{
	CXLBook book;
	book.LoadXlsx(path.string());
	book.Recalculate();
	std::vector<std::string> out;
	const int nSheet = book.FindSheet(strSheet);
	if (nSheet < 0)
		return out;
	const CXLSheet& sh = book.GetSheet(nSheet);
	int nLastRow = 0, nLastCol = 0;
	sh.GetUsedRange(nLastRow, nLastCol);
	for (int r = 0; r <= nLastRow; ++r)
		for (int c = 0; c <= nLastCol; ++c)
			if (sh.FindCell(r, c) != nullptr)
				out.push_back(check::ColumnName(c) + std::to_string(r + 1) + " " + book.GetDisplayText(nSheet, r, c));
	return out;
}

// The template books give the chapter every sheet and picture it names, and
// the ultimate-check sheet keeps its load-combination rows free (the centre
// block from row 5 to 17, the left one from 77 to 98, the right one from 180
// to 201), so a template edited by hand cannot drop a sheet of the chapter
// or put a label where a combination is written.
TEST(DeckTemplateBooks, ProvideTheChapterSheetsPicturesAndFreeCombinationRows)
{
	const struct
	{
		const char* szBook;
		std::vector<std::string> sheets;
	} books[] = {
	    {"Calcbook1", {"3.4 경험적설계검토", "3.4 프리스트레스의 손실", "3.7 극한하중에 대한 단면검토",
	                   "3.6 지점캔틸레버부(신축이음부)", "3.10 정착부 보강 설계"}},
	    {"Calcbook1-1", {"3. 바닥판 설계", "3.3 하중산정", "3.4 단면력 집계(1)", "3.5 프리스트레스의 손실(1)",
	                     "3.6 바닥판 슬래브 응력 검토", "3.7 극한하중에 대한 단면검토", "3.8 정착구 설계",
	                     "3.9 내부 지점부 주장률 검토", "3.11 거더 단부 바닥판의 보강"}},
	};
	for (const auto& b : books)
	{
		SCOPED_TRACE(b.szBook);
		CXLControl xl(0);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/" + b.szBook + ".dll", ""));
		for (const std::string& strSheet : b.sheets)
			EXPECT_GE(xl.GetBook()->FindSheet(strSheet), 0) << strSheet;
	}

	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
	const int nSheet = xl.GetBook()->FindSheet("3.7 극한하중에 대한 단면검토");
	ASSERT_GE(nSheet, 0);
	const CXLSheet& sh = xl.GetBook()->GetSheet(nSheet);
	std::vector<std::string> used;
	for (const auto& [nFirst, nLast] : {std::pair{5, 17}, {77, 98}, {180, 201}})
		for (int r = nFirst; r <= nLast; ++r)
			for (int c = 0; c < 60; ++c)
				if (const CXLCellData* p = sh.FindCell(r - 1, c); p && (!p->m_Value.IsEmpty() || p->m_pFormula))
					used.push_back(std::to_string(c + 1) + ":" + std::to_string(r));
	EXPECT_EQ(used, std::vector<std::string>());

	CXLControl pictures(0);
	ASSERT_TRUE(pictures.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook12.dll", ""));
	for (const char* szPicture : {"철근단면_좌우", "철근단면_중앙", "방음벽1", "방음벽2", "방음벽3", "방음벽4", "난간1",
	                              "난간2", "방호벽1", "방호벽2", "방호벽3", "방호벽4"})
		EXPECT_NE(pictures.GetBook()->FindPicture(szPicture), nullptr) << szPicture;
}

// The template folder of a run, with one sheet of one template book gone
// (renamed, so that nothing finds it); the folder before is back at the end.
class TemplateWithoutSheet
{
public:
	TemplateWithoutSheet(const fs::path& dir, const char* szBook, const std::string& strSheet)
	    : m_strOld(CXLControl::GetTemplateFolder().GetString())
	{
		fs::create_directories(dir);
		std::ifstream in(fs::path(m_strOld) / szBook, std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		std::string text = ss.str();
		const std::string from = "sheet \"" + strSheet + "\"", to = "sheet \"그 밖의 시트\"";
		for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
			text.replace(at, from.size(), to);
		std::ofstream(dir / szBook, std::ios::binary) << text;
		CXLControl::SetTemplateFolder(dir.string().c_str());
	}
	~TemplateWithoutSheet() { CXLControl::SetTemplateFolder(m_strOld.c_str()); }

private:
	std::string m_strOld;
};

// A template book that lacks a sheet of the chapter: that chapter is left
// out, the sheet written before it keeps its name and every cell, and the
// run ends normally, by strips and on the frame model alike.
TEST_F(DeckReportRun, AMissingTemplateSheetLeavesItsChapterOutAndTheSheetBeforeItAlone)
{
	dm.GetBridge()->m_nDeckReport = 1;
	const fs::path full = scratch.Path() / "full.xlsx", lacking = scratch.Path() / "lacking.xlsx";
	ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(*report, full));
	{
		TemplateWithoutSheet templ(scratch.Path() / "templ", "Calcbook1.tpl", "3.10 정착부 보강 설계");
		ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(*report, lacking));
	}
	EXPECT_EQ(ChapterThree(report_test::SheetNames(lacking)),
	          (std::vector<std::string>{"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부",
	                                    "3.4 프리스트레스의 손실", "3.6 극한하중에 대한 단면검토",
	                                    "3.7 지점부 바닥판검토", "3.8 바닥판 배력 철근량산정"}));
	const std::vector<std::string> before = SheetTexts(full, "3.8 바닥판 배력 철근량산정");
	ASSERT_FALSE(before.empty());
	EXPECT_EQ(SheetTexts(lacking, "3.8 바닥판 배력 철근량산정"), before);

	ASSERT_NO_FATAL_FAILURE(SolveDeckModel());
	ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(*report, full));
	{
		TemplateWithoutSheet templ(scratch.Path() / "templ", "Calcbook1-1.tpl", "3.8 정착구 설계");
		ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(*report, lacking));
	}
	EXPECT_EQ(ChapterThree(report_test::SheetNames(lacking)),
	          (std::vector<std::string>{"3. 바닥판 설계", "3.3 하중산정", "3.4 단면력 집계(1)",
	                                    "3.5 프리스트레스의 손실(1)", "3.6 바닥판 슬래브 응력 검토",
	                                    "3.7 극한하중에 대한 단면검토", "3.9 내부 지점부 주장률 검토",
	                                    "3.11 거더 단부 바닥판의 보강"}));
	const std::vector<std::string> ultimate = SheetTexts(full, "3.7 극한하중에 대한 단면검토");
	ASSERT_FALSE(ultimate.empty());
	EXPECT_EQ(SheetTexts(lacking, "3.7 극한하중에 대한 단면검토"), ultimate);
	// The one warning belongs to the first run, by strips without the model.
	EXPECT_EQ(boxes.size(), 2u);
}

// The cantilevers' verdict on the empirical design, chosen by the test.
class CEmpiricalVerdict : public CDeckMapSource
{
public:
	int ExperienceDesign(const CCalcGeneral&, int bLeft) const override { return bLeft ? m_bLeft : m_bRight; }
	int m_bLeft = 1, m_bRight = 1;
};

// The table of contents lists the deck chapter's sections as the chapter
// numbers them: the empirical design check in place of the centre span when
// both cantilevers allow it, else after it, the later sections moved on; a
// reinforced slab has no slab stress section, a prestressed one has it after
// its losses.
TEST_F(DeckReportRun, ContentsListTheEmpiricalCheckWhereTheChapterWritesIt)
{
	dm.GetBridge()->m_nDeckReport = 0;
	CEmpiricalVerdict verdict;
	report->GetDesignFloor()->SetDeckMaps(&verdict);
	struct Case
	{
		long nMethod;
		int bRight;
		long nDeckReport;
		std::vector<std::string> entries;
	};
	const Case cases[] = {
	    {0, 1, 0,
	     {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부", "3.4 내부지점부 바닥판 주장율 검토",
	      "3.5 바닥판 배력 철근량산정"}},
	    {1, 1, 0,
	     {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 경험적 설계검토", "3.4 내부지점부 바닥판 주장율 검토",
	      "3.5 바닥판 배력 철근량산정"}},
	    {1, 0, 0,
	     {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부", "3.4 경험적 설계검토",
	      "3.5 내부지점부 바닥판 주장율 검토", "3.6 바닥판 배력 철근량산정"}},
	    // Prestressed, reported by strips (no solved model): the sheets of the
	    // chapter are 3.4 losses (with the stresses), 3.6, 3.7, 3.8 and 3.9.
	    {0, 1, 1,
	     {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부", "3.4 프리스트레스의 손실",
	      "3.5 바닥판 슬래브 응력검토", "3.6 극한하중에 대한 단면검토", "3.7 내부지점부 바닥판 주장율 검토",
	      "3.8 바닥판 배력 철근량산정", "3.9 정착부 보강 설계"}},
	};
	int n = 0;
	for (const Case& k : cases)
	{
		SCOPED_TRACE(n);
		dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(k.nMethod);
		verdict.m_bRight = k.bRight;
		dm.GetBridge()->m_nDeckReport = k.nDeckReport;
		const fs::path path = scratch.Path() / ("contents-" + std::to_string(n++) + ".xlsx");
		ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(*report, path));
		CXLBook book;
		book.LoadXlsx(path.string());
		const int nSheet = book.FindSheet("목 차");
		ASSERT_GE(nSheet, 0);
		int nLastRow = 0, nLastCol = 0;
		book.GetSheet(nSheet).GetUsedRange(nLastRow, nLastCol);
		std::vector<std::string> entries;
		for (int r = 0; r <= nLastRow; ++r)
			for (int c = 0; c <= nLastCol; ++c)
			{
				const std::string t = book.GetDisplayText(nSheet, r, c);
				if (t.size() > 2 && t.rfind("3.", 0) == 0 && t[2] >= '0' && t[2] <= '9')
					entries.push_back(t);
			}
		EXPECT_EQ(entries, k.entries);
		// Every section listed is a sheet of the book by that number, but the
		// slab stresses, which stand on the loss sheet.
		for (const std::string& e : entries)
		{
			if (e.find("응력검토") != std::string::npos)
				continue;
			const std::string strNo = e.substr(0, e.find(' '));
			bool bSheet = false;
			for (int i = 0; i < book.GetSheetCount(); ++i)
			{
				const bool bThis = book.GetSheet(i).GetName().rfind(strNo + " ", 0) == 0;
				bSheet = bSheet || bThis;
				// The support region's sheet heads itself with the entry.
				if (bThis && e.find("주장율 검토") != std::string::npos)
				{
					EXPECT_EQ(book.GetDisplayText(i, 0, 0), e);
				}
			}
			EXPECT_TRUE(bSheet) << e;
		}
	}
	dm.GetBridge()->m_nDeckReport = 0;
	dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(0);
}

// The load sheet's figure parts in reach.
class FigureWriter : public CXLDesignFloor
{
public:
	using CXLDesignFloor::CXLDesignFloor;
	using CXLDesignFloor::DrawLoadCaseFigure;
	using CXLDesignFloor::GetGuardFenceOutline;
};

// A barrier's outline keeps the points not below its foot (the ninth
// point), in order, moved into the model's frame and closed.
TEST(DeckLoadFigure, GuardFenceOutlineKeepsWhatStandsOnTheSlab)
{
	CDPointArray nine, out;
	const double y[9] = {-50.0, 0.0, 800.0, 850.0, 850.0, 300.0, 0.0, -50.0, 0.0};
	for (int i = 0; i < 9; ++i)
		nine.Add(CDPoint(-5700.0 + 50.0 * i, y[i]));
	FigureWriter::GetGuardFenceOutline(nine, 5700.0, out);
	ASSERT_EQ(out.GetSize(), 8);  // seven kept and the first again
	EXPECT_DOUBLE_EQ(out[0].x, 50.0);
	EXPECT_DOUBLE_EQ(out[0].y, 0.0);
	EXPECT_DOUBLE_EQ(out[2].y, 850.0);
	EXPECT_DOUBLE_EQ(out[6].x, 400.0);
	EXPECT_DOUBLE_EQ(out[7].x, out[0].x);
	CDPointArray few;
	FigureWriter::GetGuardFenceOutline(few, 0.0, out);
	EXPECT_EQ(out.GetSize(), 0);
}

// On the solved deck model a load figure shows the barriers and, asked for
// them, the dimensions between the places its loads stand.
TEST_F(DeckReportRun, LoadFiguresShowTheBarriersAndTheLoadPositions)
{
	dm.GetBridge()->m_nDeckReport = 1;
	ASSERT_NO_FATAL_FAILURE(SolveDeckModel());
	CFEMManage* pFEM = calc->GetCantileverFemData(0);
	FigureWriter writer(report.get(), report->GetVelmoOutCalcXL());
	int nCase = -1;
	for (INT_PTR c = 0; c < pFEM->m_szLCName.GetSize() && nCase < 0; ++c)
		if (pFEM->m_szLCName[c].Find("DB") >= 0)
			nCase = (int)c;
	ASSERT_GE(nCase, 0);
	CDavaro plain, withDims;
	writer.DrawLoadCaseFigure(&plain, pFEM, nCase, FALSE, FALSE);
	writer.DrawLoadCaseFigure(&withDims, pFEM, nCase, TRUE, FALSE);
	EXPECT_GT(withDims.GetEttList().size(), plain.GetEttList().size());
	// The left barrier of the fixture stands on the slab's left edge (the
	// model's x = 0, drawn in mm): its outline rises from the slab top there.
	long nBarrier = 0;
	double dTop = 0.0;
	for (const auto& p : plain.GetEttList())
		if (const CObLine* pLine = dynamic_cast<const CObLine*>(p.get()))
			if (std::max(pLine->m_SttPoint.x, pLine->m_EndPoint.x) < 600.0 &&
			    std::min(pLine->m_SttPoint.x, pLine->m_EndPoint.x) >= -1.0 &&
			    std::min(pLine->m_SttPoint.y, pLine->m_EndPoint.y) >= -1e-6)
			{
				++nBarrier;
				dTop = std::max(dTop, std::max(pLine->m_SttPoint.y, pLine->m_EndPoint.y));
			}
	EXPECT_GE(nBarrier, 4);
	EXPECT_GT(dTop, 500.0);
}

}  // namespace deck_report_e2e
