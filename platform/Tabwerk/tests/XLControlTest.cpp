#include <gtest/gtest.h>

#include <Davaro/Davaro.h>

#include <Tabwerk/WmfViewerDlg.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLRangeView.h>

#include "TabwerkTestUtil.h"

using namespace tabwerk_test;

namespace {

class ControlFixture : public ::testing::Test {
protected:
  const velmo_test::ScratchDir scratch{std::string("tabwerk-") +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  const std::filesystem::path dir = scratch.Path();
  void SetUp() override {
    if (!SourceDir().empty()) CXLControl::SetTemplateFolder((SourceDir() + "/data/templates").c_str());
  }
  // The drawing pictures of CXLControl go to their own folder of the process.
  void TearDown() override { CXLControl::RemoveTmpFiles(); }
};

TEST_F(ControlFixture, NewBookSheetsAndAddedSheetNames) {
  CXLControl xl(0);
  ASSERT_TRUE(xl.NewXL());
  EXPECT_GE(xl.GetVersion(), 12.0);
  EXPECT_EQ(xl.GetSheetsu(), 3);
  EXPECT_EQ(xl.GetSheetName(), "Sheet1");
  EXPECT_TRUE(xl.SetActiveSheet("Sheet3"));
  EXPECT_FALSE(xl.SetActiveSheet("Sheet9"));
  EXPECT_EQ(xl.GetSheetName(), "Sheet3");
  ASSERT_TRUE(xl.AddSheet());
  EXPECT_EQ(xl.GetSheetName(), "Sheet4");
  // The report driver's way: rename, then move to the end under that name.
  EXPECT_TRUE(xl.SetActiveSheet("Sheet1"));
  EXPECT_TRUE(xl.SetSheetName("5.1 현장이음 설계", 100));
  EXPECT_TRUE(xl.SheetMoveCopy(0, 0, "5.1 현장이음 설계"));
  EXPECT_EQ(xl.GetBook()->GetSheet(3).GetName(), "5.1 현장이음 설계");
  EXPECT_EQ(xl.GetSheetName(), "5.1 현장이음 설계");
  // A copy becomes active.
  xl.SetXL("A1", "=B1+1", 0);
  EXPECT_TRUE(xl.SheetMoveCopy(0, 1, "copy"));
  EXPECT_EQ(xl.GetSheetName(), "copy");
  EXPECT_EQ(xl.GetSheetsu(), 5);
  EXPECT_FALSE(xl.SheetMoveCopy(0, 1, "Sheet2"));  // name taken
  // Long names are cut to the spreadsheet's 31 characters, bad characters replaced.
  EXPECT_TRUE(xl.SetSheetName("4.4 마) 작용하중별 부재력집계 [하중조합] 1/2 및 그 밖의 것", 100));
  EXPECT_EQ(xl.GetSheetName(), "4.4 마) 작용하중별 부재력집계 _하중조합_ 1_2 및");  // 31 characters
  CStringArray keep;
  keep.Add("Sheet2");
  keep.Add("5.1 현장이음 설계");
  keep.Add("no such sheet");
  EXPECT_TRUE(xl.DeleteSheetNotUsed(keep));
  EXPECT_EQ(xl.GetSheetsu(), 2);
  EXPECT_TRUE(xl.SetActiveSheet("Sheet2"));
  EXPECT_TRUE(xl.SheetDelete());
  EXPECT_FALSE(xl.SheetDelete());  // the last sheet stays
  EXPECT_EQ(xl.GetSheetsu(), 1);
}

TEST_F(ControlFixture, ControlWithoutBookAnswersNothing) {
  CXLControl xl(0);
  EXPECT_FALSE(xl.SetXL("A1", "1", 0));
  EXPECT_EQ(xl.GetXL("A1"), "");
  EXPECT_EQ(xl.GetSheetsu(), 0);
  EXPECT_FALSE(xl.AddSheet());
  EXPECT_FALSE(xl.SaveAs((dir / "x.xls").c_str()));
  EXPECT_EQ(xl.GetCellHeight(1, -1), 0);
  xl.NewXL();
  xl.QuitXL();
  EXPECT_EQ(xl.GetSheetName(), "");
}

TEST_F(ControlFixture, CellsWrittenAndReadBack) {
  CXLControl xl(0);
  xl.NewXL();
  EXPECT_TRUE(xl.SetXL("B2", "12.600000000", 0));
  EXPECT_TRUE(xl.SetXL(2, 1, 6, "3", 0));      // B3
  EXPECT_TRUE(xl.SetXL(3, 1, 0, "=B2*B3", 0));  // B4
  EXPECT_TRUE(xl.SetXL("C1", 6, "'0012", 0));
  EXPECT_FALSE(xl.SetXL("C2", "=SUM(", 0));
  EXPECT_FALSE(xl.SetXL("ZZZZ1", "1", 0));
  xl.SetNumberFormat("B4", "###0.000");
  EXPECT_EQ(xl.GetXL("B4"), "37.800");
  EXPECT_EQ(xl.GetXL(3, 1), "37.800");
  EXPECT_EQ(xl.GetXL("C1"), "0012");
  EXPECT_EQ(xl.GetXL("C2"), "#NAME?");
  xl.SetXL("B3", "4", 0);
  EXPECT_EQ(xl.GetXL("B4"), "50.400");  // follows its inputs at once
  xl.SetXL("Sheet2!A1", "1", 0);         // an address with a sheet is no cell address here
  EXPECT_EQ(xl.GetXL("'Sheet1'!B4"), "50.400");
  // Whole-sheet defaults as the report writers set them.
  xl.SetCellWidth(0, 255, 2.0);
  xl.SetCellHeight(0, 65535, 22.5);
  xl.SetFonts(0, 0, 65535, 255, 9, "굴림체", 1, 0);
  xl.SetVerAlign(0, 0, 65535, 255, 2);
  xl.SetNumberFormat(0, 0, 65535, 255, "###0.000");
  EXPECT_EQ(xl.GetCellHeight(1, -1), 22.5);
  EXPECT_EQ(xl.GetCellWidth(1, -1), 2.0);
  EXPECT_EQ(xl.GetXL("B2"), "12.600");
  EXPECT_EQ(xl.GetBook()->GetSheet(0).GetRowCount(), 4);  // only the rows with cells
  // A range that is neither whole rows nor whole columns and too large to
  // format cell by cell is refused, not followed into the memory.
  EXPECT_FALSE(xl.SetFonts("B2", "XFD1048576", 9, "굴림체", 1, 0));
  EXPECT_NE(std::string(xl.GetLastError()).find("too large"), std::string::npos);
  EXPECT_TRUE(xl.CellOutLine("B2", "AZ2000", 1, 1, 2));
}

TEST_F(ControlFixture, RegisteredRowsFollowRowsInsertedAndDeletedAboveThem) {
  CXLControl xl(0);
  xl.NewXL();
  for (int r = 1; r <= 20; ++r) xl.SetXL(r - 1, 0, ("r" + std::to_string(r)).c_str(), 0);
  EXPECT_TRUE(xl.DeleteRowLine(10, 12));
  EXPECT_TRUE(xl.InsertRowLine(5, 3));           // the marks move to 13..15
  EXPECT_TRUE(xl.DeleteRowLineDirect(2, 2));     // ... to 12..14
  EXPECT_TRUE(xl.InsertCopyRowLine(3, 4, 1));    // rows "r4" and a blank one: ... to 14..16
  EXPECT_EQ(xl.GetXL("A14"), "r10");
  // A row inserted inside a marked range is not marked.
  EXPECT_TRUE(xl.InsertRowLine(15, 1));
  xl.SetXL("A15", "new", 0);
  EXPECT_TRUE(xl.DeleteRowLineEnd());
  std::vector<std::string> left;
  for (int r = 0; r < 30; ++r) {
    const std::string s = std::string(xl.GetXL(r, 0));
    if (!s.empty()) left.push_back(s);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"r4", "r1", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "new",
                                            "r13", "r14", "r15", "r16", "r17", "r18", "r19", "r20"}));

  // A marked row that is deleted directly takes its mark with it.
  CXLControl xl2(0);
  xl2.NewXL();
  for (int r = 1; r <= 8; ++r) xl2.SetXL(r - 1, 0, ("r" + std::to_string(r)).c_str(), 0);
  EXPECT_TRUE(xl2.DeleteRowLine(3, 4));
  EXPECT_TRUE(xl2.DeleteRowLineDirect(2, 3));    // r2, r3 gone; r4 stays marked (now row 2)
  EXPECT_TRUE(xl2.DeleteRowLineEnd());
  left.clear();
  for (int r = 0; r < 8; ++r) {
    const std::string s = std::string(xl2.GetXL(r, 0));
    if (!s.empty()) left.push_back(s);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"r1", "r5", "r6", "r7", "r8"}));
  CXLControl xl3(0);
  xl3.NewXL();
  for (int r = 1; r <= 6; ++r) xl3.SetXL(r - 1, 0, ("r" + std::to_string(r)).c_str(), 0);
  EXPECT_TRUE(xl3.DeleteRowLine(3, 3));
  EXPECT_TRUE(xl3.DeleteRowLineDirect(2, 4));
  EXPECT_TRUE(xl3.DeleteRowLineEnd());
  EXPECT_EQ(xl3.GetXL("A1"), "r1");
  EXPECT_EQ(xl3.GetXL("A2"), "r5");
  EXPECT_EQ(xl3.GetXL("A3"), "r6");
}

TEST_F(ControlFixture, RegisteredRowsAreDeletedTogether) {
  CXLControl xl(0);
  xl.NewXL();
  for (int r = 1; r <= 10; ++r) xl.SetXL(r - 1, 0, std::to_string(r).c_str(), 0);
  xl.SetXL("B1", "=SUM(A1:A10)", 0);
  EXPECT_TRUE(xl.DeleteRowLine(2, 3));
  EXPECT_TRUE(xl.DeleteRowLine(6, 6));
  EXPECT_TRUE(xl.DeleteRowLine(3, 4));  // overlaps the first; numbers still the old ones
  EXPECT_EQ(xl.GetXL("A6"), "6");
  EXPECT_TRUE(xl.DeleteRowLineEnd());
  const char* left[] = {"1", "5", "7", "8", "9", "10"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(xl.GetXL(r, 0), left[r]) << r;
  EXPECT_EQ(xl.GetXL("B1"), "40");
  EXPECT_EQ(xl.GetBook()->GetFormulaText(0, 0, 1), "=SUM(A1:A6)");
  EXPECT_TRUE(xl.DeleteRowLineDirect(1, 1));
  EXPECT_EQ(xl.GetXL("A1"), "5");
  // Copy and insert count rows from 1.
  EXPECT_TRUE(xl.InsertCopyRowLine(1, 1, 3));
  EXPECT_EQ(xl.GetXL("A3"), "5");
  EXPECT_TRUE(xl.InsertRowLine(1, 2));
  EXPECT_EQ(xl.GetXL("A3"), "5");
  // Cells of columns D..E removed in rows 1..2, the rest shifted left.
  xl.SetXL("F1", "f1", 0);
  xl.SetXL("F5", "f5", 0);
  EXPECT_TRUE(xl.DeleteColSell(1, 4, 2, 5));
  EXPECT_EQ(xl.GetXL("D1"), "f1");
  EXPECT_EQ(xl.GetXL("F5"), "f5");
}

struct AddressCase { long row, col; const char* cell; };

TEST(XLControl, AddressHelpers) {
  const AddressCase cases[] = {{0, 0, "A1"}, {11, 3, "D12"}, {0, 21, "V1"}, {0, 22, "W1"}, {4, 26, "AA5"},
                               {0, 103, "CZ1"}, {65535, 255, "IV65536"}};
  for (const auto& c : cases) EXPECT_EQ(CXLControl::GetCellStr(c.row, c.col), c.cell);
  EXPECT_EQ(CXLControl::GetVertStrCol(1), "A");
  EXPECT_EQ(CXLControl::GetVertStrCol(26), "Z");
  EXPECT_EQ(CXLControl::GetVertStrCol(27), "AA");
  EXPECT_EQ(CXLControl::GetVertStrCol(0), "");
  EXPECT_EQ(CXLControl::GetCellStr(-1, 0), "");
  CXLControl xl(0);
  EXPECT_EQ(xl.SetLineColor(3), 0);
  EXPECT_EQ(xl.SetLineColor(5), 3);
  EXPECT_EQ(xl.GetLineColor(), 5);
}

TEST_F(ControlFixture, TemplateBookLoadsIsWrittenAndSaved) {
  CXLControl xl(0);
  ASSERT_TRUE(xl.OpenXL("C:\\Program Files\\Velmo\\Samplebook.dll", "")) << xl.GetLastError();
  CXLBook& b = *xl.GetBook();
  ASSERT_EQ(xl.GetSheetsu(), 3);
  EXPECT_EQ(xl.GetSheetName(), "1. 설계조건");
  EXPECT_EQ(b.GetSheet(0).m_Merges.size(), 1u);
  EXPECT_EQ(b.GetSheet(0).m_Merges[0], (CXLRect{0, 0, 0, 7}));
  EXPECT_EQ(b.GetEffectiveStyle(0, 0, 0).m_bBold, true);
  EXPECT_EQ(b.GetEffectiveStyle(0, 0, 0).m_nHoriAlign, 6);
  EXPECT_EQ(b.GetEffectiveStyle(0, 2, 1).m_nFillColor, 15);
  EXPECT_EQ(b.GetEffectiveStyle(0, 2, 0).m_nBorder[XL_EDGE_LEFT - 1], XL_BORDER_THIN);
  EXPECT_EQ(b.GetEffectiveStyle(0, 10, 10).m_strFont, "굴림체");
  EXPECT_EQ(xl.GetCellHeight(1, -1), 22.5);
  EXPECT_EQ(xl.GetCellHeight(1, 1), 30);
  EXPECT_EQ(xl.GetCellWidth(1, 1), 4.5);
  ASSERT_EQ(b.GetSheet(0).m_Pictures.size(), 1u);
  EXPECT_EQ(b.GetSheet(0).m_Pictures[0].m_strName, "단면도");
  EXPECT_EQ(xl.GetXL("D5"), "500.0");
  EXPECT_EQ(xl.GetXL("A6"), "007");
  EXPECT_EQ(xl.GetXL("C4"), "40.000");
  ASSERT_TRUE(xl.SetActiveSheet("3.4 프리스트레스의 손실"));
  EXPECT_EQ(xl.GetXL("B12"), "13.333");
  EXPECT_EQ(xl.GetXL("B13"), "O.K");
  EXPECT_EQ(xl.GetXL("C13"), "1.333E+07");
  // The template holds "Sheet4": the first added sheet is "Sheet5".
  ASSERT_TRUE(xl.AddSheet());
  EXPECT_EQ(xl.GetSheetName(), "Sheet5");

  // Written to: the formulas on the other sheet follow.
  ASSERT_TRUE(xl.SetActiveSheet("1. 설계조건"));
  xl.SetXL("C4", "30", 0);
  xl.SetActiveSheet("3.4 프리스트레스의 손실");
  EXPECT_EQ(xl.GetXL("B12"), "10");
  EXPECT_EQ(xl.GetXL("B13"), "N.G");

  // Saved: "….xls" is written as "….xlsx".
  const auto xls = dir / "report.xls";
  ASSERT_TRUE(xl.SaveAs(xls.c_str()));
  EXPECT_FALSE(std::filesystem::exists(xls));
  ASSERT_TRUE(std::filesystem::exists(dir / "report.xlsx"));
  EXPECT_EQ(ReadFile(dir / "report.xlsx").substr(0, 2), "PK");
  std::string wbXml = XlsxPart(dir / "report.xlsx", "xl/workbook.xml");
  EXPECT_NE(wbXml.find("3.4 프리스트레스의 손실"), std::string::npos) << wbXml;
  EXPECT_NE(wbXml.find("Print_Area"), std::string::npos);
  std::string s1 = XlsxPart(dir / "report.xlsx", "xl/worksheets/sheet1.xml");
  EXPECT_NE(s1.find("<mergeCell ref=\"A1:H1\"/>"), std::string::npos) << s1;
  EXPECT_NE(s1.find("<f>C4*C5</f><v>375</v>"), std::string::npos) << s1;
  EXPECT_NE(s1.find("<drawing"), std::string::npos);
  EXPECT_NE(s1.find("defaultRowHeight=\"22.5\""), std::string::npos);
  // Printed on A4, one page wide and as many down as it needs, whatever
  // the sheet's columns add up to.
  EXPECT_NE(s1.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos) << s1;
  EXPECT_NE(s1.find("paperSize=\"9\""), std::string::npos) << s1;
  EXPECT_NE(s1.find("fitToHeight=\"0\""), std::string::npos) << s1;
  EXPECT_EQ(s1.find("fitToWidth="), std::string::npos) << s1;  // 1, the default
  std::string s2 = XlsxPart(dir / "report.xlsx", "xl/worksheets/sheet2.xml");
  EXPECT_NE(s2.find("<f>ROUND('1. 설계조건'!C4/3,3)</f><v>10</v>"), std::string::npos) << s2;
  EXPECT_NE(s2.find("<v>N.G</v>"), std::string::npos);
  // Any other name is kept as given.
  ASSERT_TRUE(xl.SaveAs((dir / "other.xlsx").c_str()));
  EXPECT_TRUE(std::filesystem::exists(dir / "other.xlsx"));
}

// A zero result is saved as 0: the cached value of a formula and a number
// written to a cell carry no sign ("-0" in a saved book shows as -0 in
// viewers that read the kept answers).
TEST_F(ControlFixture, ZeroIsSavedWithoutASign) {
  CXLControl xl(0);
  ASSERT_TRUE(xl.NewXL());
  xl.SetXL("A1", "0.5", 0);
  xl.SetXL("A2", "0", 0);
  xl.SetXL("B1", "=(A1-1)*A2*3", 0);
  xl.SetXL("B2", "-0", 0);
  xl.SetXL("B3", "=-A2", 0);
  EXPECT_EQ(xl.GetXL("B1"), "0");
  ASSERT_TRUE(xl.SaveAs((dir / "zero.xlsx").c_str()));
  const std::string s1 = XlsxPart(dir / "zero.xlsx", "xl/worksheets/sheet1.xml");
  EXPECT_NE(s1.find("<f>(A1-1)*A2*3</f><v>0</v>"), std::string::npos) << s1;
  EXPECT_NE(s1.find("<f>-A2</f><v>0</v>"), std::string::npos) << s1;
  EXPECT_EQ(s1.find("<v>-0</v>"), std::string::npos) << s1;
}

TEST_F(ControlFixture, MissingOrDamagedTemplateIsNamed) {
  CXLControl xl(0);
  EXPECT_FALSE(xl.OpenXL("C:\\Velmo\\Calcbook99.dll", ""));
  EXPECT_NE(std::string(xl.GetLastError()).find("Calcbook99.dll"), std::string::npos);
  EXPECT_EQ(xl.GetBook(), nullptr);
  std::ofstream(dir / "Broken.tpl") << "sheet \"A\"\ncell A1 \"1\"\nfont A1 nine \"굴림\"\n";
  CXLControl::SetTemplateFolder(dir.c_str());
  EXPECT_FALSE(xl.OpenXL("Broken.dll", ""));
  EXPECT_NE(std::string(xl.GetLastError()).find("Broken.tpl:3: number expected"), std::string::npos)
      << xl.GetLastError();
  std::ofstream(dir / "Empty.tpl") << "# nothing\n";
  EXPECT_FALSE(xl.OpenXL("Empty.dll", ""));
  std::ofstream(dir / "Escape.tpl") << "sheet \"A\"\npicture \"p\" A1 \"../../etc/passwd\" 10 10\n";
  EXPECT_FALSE(xl.OpenXL("Escape.dll", ""));
  EXPECT_NE(std::string(xl.GetLastError()).find("must lie in the template folder"), std::string::npos);
  CXLControl::SetTemplateFolder("");
}

TEST_F(ControlFixture, FailedSaveLeavesTheGoodFile) {
  CXLControl xl(0);
  xl.NewXL();
  xl.SetXL("A1", "good", 0);
  const auto file = dir / "book.xlsx";
  ASSERT_TRUE(xl.SaveAs(file.c_str()));
  const std::string good = ReadFile(file);
  // A picture that is no PNG makes the writing fail half way.
  CXLPicture bad;
  bad.m_strName = "bad";
  bad.m_pPng = std::make_shared<std::vector<unsigned char>>(100, 0x42);
  bad.m_dWidth = bad.m_dHeight = 10;
  xl.GetBook()->AddPicture(0, bad);
  xl.SetXL("A1", "changed", 0);
  bool thrown = false;
  try {
    xl.SaveAs(file.c_str());
  } catch (CFileException* e) {
    thrown = true;
    EXPECT_NE(std::string(e->GetErrorMessage()).find("book.xlsx"), std::string::npos) << e->GetErrorMessage();
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(ReadFile(file), good);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  bool thrown2 = false;
  try {
    xl.SaveAs((dir / "no" / "such" / "folder.xlsx").c_str());
  } catch (CFileException* e) {
    thrown2 = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown2);
}

TEST_F(ControlFixture, PicturesFromThePictureBookAndFromDrawings) {
  CXLControl pictures(0);
  ASSERT_TRUE(pictures.OpenXL("Samplebook.dll", ""));
  CXLControl xl(0);
  xl.NewXL();
  EXPECT_TRUE(xl.CopyPicture(&pictures, "단면도", "C10"));
  EXPECT_FALSE(xl.CopyPicture(&pictures, "없는그림", "C10"));
  ASSERT_EQ(xl.GetBook()->GetSheet(0).m_Pictures.size(), 1u);
  const CXLPicture& p = xl.GetBook()->GetSheet(0).m_Pictures[0];
  EXPECT_EQ(p.m_nRow, 9);
  EXPECT_EQ(p.m_nCol, 2);
  EXPECT_EQ(p.m_dWidth, 120);

  CDavaro drawing;
  CDavaro* dom = &drawing;
  const auto savedHook = CDavaro::GetRenderHook();
  CDavaro::SetRenderHook(nullptr);
  EXPECT_FALSE(xl.AddDomWmfAuto(dom, "C:\\Velmo", 0, 0, 100, 50));
  EXPECT_NE(std::string(xl.GetLastError()).find("could not be rendered"), std::string::npos);
  // A renderer that draws the sample picture and notes the pixel size asked for.
  static int s_nWidth = 0, s_nHeight = 0;
  CDavaro::SetRenderHook([](const CDavaro&, int w, int h, const CString& file, long) -> BOOL {
    s_nWidth = w;
    s_nHeight = h;
    std::filesystem::copy_file(std::filesystem::path(TABWERK_TEST_DATA) / "data/templates/pictures/sample-section.png",
                               std::string(file), std::filesystem::copy_options::overwrite_existing);
    return TRUE;
  });
  CWmfViewerDlg::Instance().RemoveAll();
  xl.SetCellHeight(0, 65535, 20);
  // Top 70 points with rows of 20 points: row 4, 10 points down.
  ASSERT_TRUE(xl.AddDomWmfAuto(dom, "C:\\Velmo", 0, 70, 100, 50));
  EXPECT_EQ(s_nWidth, 267);  // 100 points at 192 dpi
  EXPECT_EQ(s_nHeight, 133);
  const CXLPicture& q = xl.GetBook()->GetSheet(0).m_Pictures[1];
  EXPECT_EQ(q.m_nRow, 3);
  EXPECT_DOUBLE_EQ(q.m_dOffsetY, 10);
  // The book holds the picture's bytes: its file is removed at once, so a
  // long session fills no temporary folder.
  const auto pictureFolder = std::filesystem::temp_directory_path() / ("velmo-pictures-" + std::to_string(::getpid()));
  EXPECT_TRUE(!std::filesystem::exists(pictureFolder) || std::filesystem::is_empty(pictureFolder));
  CXLControl::GetWmfViewer()->InsertDavaro(dom, "");
  ASSERT_EQ(CXLControl::GetWmfViewer()->GetEntries().size(), 1u);
  EXPECT_TRUE(CXLControl::GetWmfViewer()->GetEntries()[0].m_pPng);
  EXPECT_FALSE(CXLControl::GetWmfViewer()->CreateOrShowWindow(nullptr, 1));  // no window layer here
  ASSERT_TRUE(xl.SaveAs((dir / "pictures.xls").c_str()));
  EXPECT_NE(XlsxPart(dir / "pictures.xlsx", "xl/drawings/drawing1.xml").find("단면도"), std::string::npos);
  CXLControl::RemoveTmpFiles();
  EXPECT_FALSE(std::filesystem::exists(pictureFolder));
  CDavaro::SetRenderHook(savedHook);
  CWmfViewerDlg::Instance().RemoveAll();
}

TEST_F(ControlFixture, RangeViewForTheRichEdit) {
  CXLControl xl(0);
  xl.NewXL();
  xl.SetXL("A1", "제목", 0);
  xl.SetMergeCell("A1", "C1");
  xl.SetXL("B2", "=1/3", 0);
  xl.SetNumberFormat("B2", "0.00");
  CXLRangeView v;
  ASSERT_TRUE(xl.GetRangeView(1, 1, 2, 3, v));
  EXPECT_EQ(v.m_nRows, 2);
  EXPECT_EQ(v.m_nCols, 3);
  EXPECT_EQ(v.At(0, 0).m_strText, "제목");
  EXPECT_EQ(v.At(1, 1).m_strText, "0.33");
  EXPECT_TRUE(v.At(1, 1).m_bNumber);
  ASSERT_EQ(v.m_Merges.size(), 1u);
  EXPECT_EQ(v.m_Merges[0], (CXLRect{0, 0, 0, 2}));
  EXPECT_DOUBLE_EQ(v.m_ColWidths[0], 48.0);  // 8.43 characters: 64 pixels
  EXPECT_FALSE(xl.GetRangeView(2, 1, 1, 1, v));
  ASSERT_TRUE(xl.GetSheetView(v));
  EXPECT_EQ(v.m_nRows, 2);
  EXPECT_EQ(v.m_nCols, 3);  // the merged title reaches column C
  xl.SetActiveSheet("Sheet2");
  EXPECT_FALSE(xl.GetSheetView(v));
}

}  // namespace

// The report writers' way through a sheet: sheet defaults, a title merged
// over a span, numbers with decimals formats, a named cell of an earlier
// sheet read through its sheet-qualified reference, a check formula, lines.
TEST_F(ControlFixture, ReportWriterRoundTrip) {
  CXLControl xl(0);
  xl.NewXL();
  auto defaults = [&]() {
    xl.SetCellWidth(0, 255, 2.0);
    xl.SetCellHeight(0, 65535, 22.5);
    xl.SetFonts(0, 0, 65535, 255, 9, "굴림체", 1, 0);
    xl.SetVerAlign(0, 0, 65535, 255, 2);
    xl.SetNumberFormat(0, 0, 65535, 255, "###0.000");
  };
  xl.SetActiveSheet("Sheet1");
  xl.SetSheetName("2. 단면가정", 100);
  defaults();
  xl.SetXL("D12", "1250.000000000", 0);
  xl.SetMergeCell("D12", "F12");
  xl.SetHoriAlign("D12", "F12", 6);
  xl.SetNumberFormat("D12", "F12", "###0");
  xl.CellLine("D12", "F12", 4, 1, 2);
  const std::string ref = "'" + std::string(xl.GetSheetName()) + "'!D12";

  xl.SetActiveSheet("Sheet2");
  xl.SetSheetName("4.7 단면검토", 100);
  defaults();
  xl.SetXL("B3", ("=" + ref + "/1000").c_str(), 0);
  xl.SetXL("C3", "1.4", 0);
  xl.SetXL("D3", "=IF(B3<=C3,\"O.K\",\"N.G\")", 0);
  xl.SetFonts("D3", "D3", 9, "굴림체", 3, 1);
  xl.SetCellColor("B2", "D2", 15);
  xl.CellOutLine("B2", "D3", 1, 1, 2);
  EXPECT_EQ(xl.GetXL(ref.c_str()), "1250");
  EXPECT_EQ(std::atof(xl.GetXL("B3")), 1.25);
  EXPECT_EQ(xl.GetXL("D3"), "O.K");
  xl.SetActiveSheet("2. 단면가정");
  xl.SetXL("D12", "1500.000000000", 0);
  xl.SetActiveSheet("4.7 단면검토");
  EXPECT_EQ(xl.GetXL("D3"), "N.G");

  // Example rows copied for a second item keep their check formula's references.
  xl.SetXL("A3", "단면-1", 0);
  xl.InsertCopyRowLine(3, 3, 4);
  xl.SetXL("A4", "단면-2", 0);
  xl.SetXL("C4", "1.6", 0);
  EXPECT_EQ(xl.GetXL("D4"), "O.K");
  EXPECT_EQ(xl.GetBook()->GetFormulaText(1, 3, 3), "=IF(B4<=C4,\"O.K\",\"N.G\")");
  // As in a spreadsheet, a relative reference into another sheet moves with the copy too.
  EXPECT_EQ(xl.GetBook()->GetFormulaText(1, 3, 1), "='2. 단면가정'!D13/1000");
  // The inserted copy carries the formats of its row.
  EXPECT_EQ(xl.GetBook()->GetEffectiveStyle(1, 3, 3).m_nFontColor, 3);
  xl.SetPrintArea("A1", "AA4");
  xl.SetPageDirection(1);
  xl.SetPageSetupCenterHori(1);
  ASSERT_TRUE(xl.SaveAs((dir / "report.xls").c_str()));
  std::string s2 = XlsxPart(dir / "report.xlsx", "xl/worksheets/sheet2.xml");
  EXPECT_NE(s2.find("orientation=\"landscape\""), std::string::npos) << s2;
  EXPECT_NE(s2.find("horizontalCentered=\"1\""), std::string::npos) << s2;
  // The page the sheet says it prints at full size is the one written: A4
  // across less the half-inch side margins.
  EXPECT_NE(s2.find("<pageMargins left=\"0.5\" right=\"0.5\""), std::string::npos) << s2;
  EXPECT_DOUBLE_EQ(xl.GetBook()->GetSheet(1).GetPrintWidth(), 841.9 - 72.0);
  EXPECT_DOUBLE_EQ(xl.GetBook()->GetSheet(0).GetPrintWidth(), 595.3 - 72.0);
  EXPECT_NE(s2.find("tabSelected=\"1\""), std::string::npos);  // opens on the sheet last written
}

namespace {
// The report driver's way of taking the next sheet: add one when asked (or
// when the book has too few), activate "Sheet<n>", name it and move it last.
void AddReportSheet(CXLControl& xl, long& nSheetNo, const char* name, bool bReuse) {
  if (!bReuse || xl.GetSheetsu() < nSheetNo) {
    ASSERT_TRUE(xl.AddSheet());
  }
  ASSERT_TRUE(xl.SetActiveSheet(("Sheet" + std::to_string(nSheetNo)).c_str())) << nSheetNo;
  ASSERT_TRUE(xl.SetSheetName(name, 100));
  ASSERT_TRUE(xl.SheetMoveCopy(0, 0, name));
  ++nSheetNo;
}
}  // namespace

TEST(XLControl, ReportDriverTakesSheetsInTurn) {
  for (bool bReuse : {true, false}) {
    CXLControl xl(0);
    xl.NewXL();
    long n = 1;
    const char* names[] = {"5.1 현장이음 설계", "5.2 용접부 검토", "6.2 지점부 보강재(교대부)", "6.3 JackUp 보강재(교대부)",
                           "7.1 가로보"};
    for (const char* name : names) AddReportSheet(xl, n, name, bReuse);
    CStringArray used;
    for (const char* name : names) used.Add(name);
    xl.DeleteSheetNotUsed(used);
    ASSERT_EQ(xl.GetSheetsu(), 5) << bReuse;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(xl.GetBook()->GetSheet(i).GetName(), names[i]) << bReuse;
  }
}

// A picture spans the rows of the sheet's own height in the saved file: on a
// sheet of 22.5-point rows a 157.5-point picture at row 18 ends on row 25 at
// its top edge, whether the rows under it hold cells or not.
TEST_F(ControlFixture, SavedPictureSpansRowsOfTheSheetsHeight) {
  CXLBook book;
  book.AddSheet("그림");
  book.SetRowHeight(0, 0, CXLBook::kWholeRowsLast, 22.5);
  book.SetNumber(0, 19, 0, 1.0);      // a row with a cell under the picture
  book.SetRowHeight(0, 20, 20, 45);   // and one of its own height
  CXLPicture pic;
  pic.m_strName = "단면도";
  pic.m_pPng = std::make_shared<const std::vector<unsigned char>>([] {
    const std::string b = ReadFile(std::filesystem::path(TABWERK_TEST_DATA) / "data/templates/pictures/sample-section.png");
    return std::vector<unsigned char>(b.begin(), b.end());
  }());
  pic.m_nRow = 17;
  pic.m_dWidth = 30;
  pic.m_dHeight = 180;  // 22.5 × 6 + 45
  book.AddPicture(0, pic);
  book.SaveXlsx((dir / "rows.xlsx").string());
  const std::string drawing = XlsxPart(dir / "rows.xlsx", "xl/drawings/drawing1.xml");
  EXPECT_NE(drawing.find("<xdr:colOff>381000</xdr:colOff><xdr:row>24</xdr:row>"
                         "<xdr:rowOff>0</xdr:rowOff></xdr:to>"),
            std::string::npos)
      << drawing;
}

// Row heights by numbers from 0: (0, 0xFFFF) sets the sheet's standard
// height, which GetCellHeight(1, -1) answers; a height of 0 hides the rows,
// in the saved book too, and a later height for all rows shows them again.
TEST_F(ControlFixture, RowHeightZeroHidesTheRowsInTheSavedBook) {
  CXLControl xl(0);
  ASSERT_TRUE(xl.NewXL());
  for (int r = 0; r < 8; ++r) xl.SetXL(r, 0, "1", 0);
  ASSERT_TRUE(xl.SetCellHeight(0, 0xFFFF, 18.0));
  EXPECT_EQ(xl.GetCellHeight(1, -1), 18.0);
  ASSERT_TRUE(xl.SetCellHeight(2, 4, 0.0));  // rows 3 to 5 of the sheet
  EXPECT_EQ(xl.GetCellHeight(2, 1), 18.0);
  EXPECT_EQ(xl.GetCellHeight(3, 1), 0.0);
  EXPECT_EQ(xl.GetCellHeight(5, 1), 0.0);
  EXPECT_EQ(xl.GetCellHeight(6, 1), 18.0);
  const auto file = dir / "hidden.xlsx";
  ASSERT_TRUE(xl.SaveAs(file.c_str()));
  const std::string sheet = XlsxPart(file, "xl/worksheets/sheet1.xml");
  ASSERT_FALSE(sheet.empty());
  auto row = [&](int n) {
    const std::string tag = "<row r=\"" + std::to_string(n) + "\"";
    const size_t at = sheet.find(tag);
    return at == std::string::npos ? std::string() : sheet.substr(at, sheet.find('>', at) - at);
  };
  for (int n : {3, 4, 5}) EXPECT_NE(row(n).find("hidden=\"1\""), std::string::npos) << row(n);
  for (int n : {2, 6}) EXPECT_EQ(row(n).find("hidden"), std::string::npos) << row(n);
  ASSERT_TRUE(xl.SetCellHeight(0, 0xFFFF, 20.0));
  EXPECT_EQ(xl.GetCellHeight(4, 1), 20.0);
}
