// A real spreadsheet checks our evaluator: a workbook with formulas is saved,
// LibreOffice (headless, a private profile that recalculates every .xlsx on
// load) converts each sheet to CSV, and every value must equal ours.  A file
// whose cached values are deliberately wrong proves that LibreOffice did
// compute rather than show the cached numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <xlsxwriter.h>

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include "TabwerkTestUtil.h"
#include "testsupport/ShellQuote.h"

using namespace tabwerk_test;

namespace {

// One pass over the text with a flag for being inside quotes. The quoted table grows in step with
// the rows, so quoted[r][c] belongs to rows[r][c], and whatever the caller had in it is dropped
// first. The line "a""b",,c gives the fields a"b, an empty one and c, with the flags true, false,
// false.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text, std::vector<std::vector<bool>>& quoted) {
  std::vector<std::vector<std::string>> rows(1);
  quoted.assign(1, {});
  std::string field;
  bool inQuotes = false, wasQuoted = false;
  auto endField = [&]() {
    rows.back().push_back(field);
    quoted.back().push_back(wasQuoted);
    field.clear();
    wasQuoted = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        // A doubled quote inside a quoted field stands for one quote character. Skipping the
        // second one matters, since it would otherwise close the field.
        if (i + 1 < text.size() && text[i + 1] == '"') { field += '"'; ++i; }
        else inQuotes = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      inQuotes = true;
      wasQuoted = true;
    } else if (c == ',') {
      endField();
    } else if (c == '\n') {
      endField();
      rows.emplace_back();
      quoted.emplace_back();
    } else if (c != '\r') {
      // Outside quotes a carriage return is dropped, so CRLF and LF line ends read alike; inside
      // quotes it stays part of the field.
      field += c;
    }
  }
  // Text that does not end in a line break still has a field open here. The flag catches a last
  // field written as "", and the row test catches a line ending in a comma, whose last field is
  // empty.
  if (!field.empty() || wasQuoted || !rows.back().empty()) endField();
  // A closing line break has already opened a row that gets no field. Once it is dropped, each row
  // returned has at least one field, and empty text gives no rows.
  if (rows.back().empty()) { rows.pop_back(); quoted.pop_back(); }
  return rows;
}

// The check book: inputs, every function the templates use, sheet-qualified
// references with Korean sheet names, and rows moved by the row operations.
void BuildCheckBook(CXLControl& xl) {
  xl.NewXL();
  xl.SetActiveSheet("Sheet1");
  xl.SetSheetName("입력", 100);
  // The leading apostrophe makes an entry text, so '15 lets a later formula add 1 to a text that
  // looks like a number.
  const char* inputs[] = {"40", "12.5", "-3.75", "0.3", "2.675", "1234.5678", "'철근", "abc", "7", "'15"};
  for (int i = 0; i < 10; ++i) xl.SetXL(i, 0, inputs[i], 0);
  for (int i = 0; i < 8; ++i) xl.SetXL(i, 1, std::to_string(10 * (i + 1)).c_str(), 0);

  xl.SetActiveSheet("Sheet2");
  xl.SetSheetName("3.4 프리스트레스의 손실", 100);
  // The place in this list is the row in column A, and some formulas name others by it: A13 is the
  // IF that yields "O.K", and A1 is 40*12.5 = 500, so the formula testing A13 gives 1000. Add new
  // formulas at the end, or these references point elsewhere.
  const char* formulas[] = {
    "='입력'!A1*'입력'!A2", "=입력!A1/입력!A3", "=입력!A1^2-입력!A2", "=-입력!A3^2", "=50%*입력!A1",
    "=ROUND(입력!A5,2)", "=ROUND(입력!A6,-2)", "=ROUND(-2.5,0)", "=ROUNDUP(입력!A6,1)", "=ROUNDUP(-1.201,2)",
    "=ROUNDDOWN(입력!A6,2)", "=ROUNDDOWN(-1.299,1)", "=IF(입력!A1>30,\"O.K\",\"N.G\")", "=IF(입력!A3>0,1)",
    "=AND(입력!A1>1,입력!A2<20)", "=OR(입력!A1<1,입력!A2>20)", "=NOT(입력!A1>1)", "=ABS(입력!A3)",
    "=MAX(입력!B1:B8,입력!A3)", "=MIN(입력!B1:B8,입력!A3)", "=SUM(입력!A1:A10)", "=SUM(입력!B1:B8)*2",
    "=SQRT(입력!A1)", "=POWER(입력!A2,1.5)", "=SIN(RADIANS(30))", "=COS(PI()/3)", "=TAN(0.5)", "=ATAN(2)",
    "=SINH(0.7)", "=COSH(0.7)", "=DEGREES(ATAN(1))", "=INDEX(입력!B1:B8,5)", "=INDEX(입력!A1:B8,3,2)",
    "=MATCH(50,입력!B1:B8,0)", "=MATCH(55,입력!B1:B8,1)", "=FIXED(입력!A6,2)", "=FIXED(입력!A6,1,TRUE)",
    "=TEXT(입력!A2,\"0.000\")", "=CONCATENATE(\"L=\",입력!A1,\" m\")", "=입력!A7&\" \"&입력!A9&\"개\"",
    "=입력!A10+1", "=1/0", "=입력!A8*2", "=NOSUCH(1)", "=SUM(입력!A1,#REF!)", "=MATCH(99,입력!B1:B8,0)",
    "=IF(A13=\"O.K\",A1*2,0)", "=A1+A2+A3", "=0.1+0.2-0.3", "=입력!A4*3", "=1E+20/3", "=\"a\"=\"A\"",
    "=입력!A1>=40", "=입력!A7<>\"철근\"", "=INDEX(입력!A1:입력!A6,MATCH(MAX(입력!B1:B6),입력!B1:B6,0))",
    "=TEXT(입력!A3,\"0.0\")&\" kN\"", "=\"\"&ROUND(0.000012,6)&\" × \"&ROUND(10,1)", "=FIXED(ABS(입력!A3)*10^3/입력!A2,1)", "=(2*3*MAX(입력!B1:B8)^2)/16",
    // An argument left empty (a key with no cell) counts as 0.
    "=MAX(입력!A3, )", "=MAX(입력!B1, 입력!B2, )",
  };
  int n = 0;
  for (const char* f : formulas) {
    EXPECT_TRUE(xl.SetXL(n, 0, f, 0)) << f;
    ++n;
  }

  // Rows moved with their formulas: the results must still agree.
  xl.SetActiveSheet("Sheet3");
  xl.SetSheetName("Rows", 100);
  for (int r = 0; r < 8; ++r) {
    xl.SetXL(r, 0, std::to_string(r + 1).c_str(), 0);
    // Mixes a relative reference to its own row with an absolute one to another sheet; row 1
    // starts as 1*2+40 = 42.
    xl.SetXL(r, 1, ("=A" + std::to_string(r + 1) + "*2+'입력'!$A$1").c_str(), 0);
    xl.SetXL(r, 2, ("=SUM(A$1:A" + std::to_string(r + 1) + ")").c_str(), 0);
    xl.SetXL(r, 3, ("=B" + std::to_string(r + 1) + "-C" + std::to_string(r + 1)).c_str(), 0);
    xl.SetXL(r, 4, std::to_string(100 + r).c_str(), 0);
  }
  xl.SetXL(9, 0, "=SUM(A1:A8)", 0);
  xl.SetXL(9, 1, "=B3+B7", 0);
  // Each call takes its row numbers from the layout the call before it left, so changing or
  // reordering one changes what the later ones act on.
  xl.InsertCopyRowLine(2, 3, 6);
  xl.InsertRowLine(1, 1);
  xl.DeleteRowLine(4, 4);
  xl.DeleteRowLine(9, 9);
  xl.DeleteRowLineEnd();
  xl.DeleteColSell(1, 4, 3, 4);
  // Entered after the moves, so it sums the final layout and is not itself shifted by them.
  xl.SetXL(0, 6, "=SUM(B1:D12)", 0);

  // A sheet copied and renamed keeps its references.
  xl.SetActiveSheet("Rows");
  xl.SheetMoveCopy(0, 1, "Rows 사본");
  xl.SetXL("A1", "100", 0);
}

}  // namespace

TEST(LibreOfficeCheck, EveryValueEqualsTheSpreadsheets) {
  const velmo_test::ScratchDir scratch("tabwerk-libreoffice");
  const auto& dir = scratch.Path();
  const auto profile = dir / "profile";
  // The folder must exist before the settings are written, because an ofstream does not create
  // folders and would fail without a word.
  std::filesystem::create_directories(profile / "user");
  // Recalculate every .xlsx on load, always, without asking.
  std::ofstream(profile / "user" / "registrymodifications.xcu")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
         "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
         "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
         "oor:op=\"fuse\"><value>0</value></prop></item>\n"
         "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"ODFRecalcMode\" "
         "oor:op=\"fuse\"><value>0</value></prop></item>\n"
         "</oor:items>\n";

  CXLControl xl(0);
  BuildCheckBook(xl);
  ASSERT_TRUE(xl.SaveAs((dir / "check.xls").c_str()));
  // The name asked for ends in .xls but the file is expected as .xlsx, which is the name the
  // conversion below uses.
  ASSERT_TRUE(std::filesystem::exists(dir / "check.xlsx"));

  // The proof: formulas whose cached values are wrong on purpose.
  {
    lxw_workbook* wb = workbook_new((dir / "proof.xlsx").c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Proof");
    // Computing gives 2 here and 10 in A3, while the cached numbers are 99 and -1, so the two
    // cases cannot be confused.
    worksheet_write_formula_num(ws, 0, 0, "=1+1", nullptr, 99);
    worksheet_write_number(ws, 1, 0, 5, nullptr);
    worksheet_write_formula_num(ws, 2, 0, "=A2*2", nullptr, -1);
    // Closing is what writes the file, so it has to come before LibreOffice runs.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
  }

  // One LibreOffice run converts every sheet of both files.
  const std::string cmd = "cd " + velmo_test::ShellQuote(dir) + " && timeout 600 soffice " +
                          velmo_test::UserInstallationArg(profile) +
                          " --headless --norestore --nolockcheck --convert-to "
                          "'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,false,false,false,-1' "
                          "--outdir out check.xlsx proof.xlsx 2>&1";
  int status = 0;
  std::string log = tabwerk_test::Run(cmd, &status);
  ASSERT_EQ(status, 0) << "LibreOffice (soffice, Debian's libreoffice-calc-nogui) did not run:\n" << log;

  std::vector<std::vector<bool>> q;
  auto proof = ParseCsv(ReadFile(dir / "out" / "proof-Proof.csv"), q);
  // Stops the test before the rows are indexed if the output is too short.
  ASSERT_GE(proof.size(), 3u) << log;
  EXPECT_EQ(proof[0][0], "2") << "LibreOffice showed the cached value instead of computing";
  EXPECT_EQ(proof[2][0], "10") << "LibreOffice showed the cached value instead of computing";

  CXLBook& book = *xl.GetBook();
  int compared = 0;
  for (int s = 0; s < book.GetSheetCount(); ++s) {
    const std::string name = book.GetSheet(s).GetName();
    const auto csvPath = dir / "out" / ("check-" + name + ".csv");
    ASSERT_TRUE(std::filesystem::exists(csvPath)) << csvPath << "\n" << log;
    std::vector<std::vector<bool>> quoted;
    auto rows = ParseCsv(ReadFile(csvPath), quoted);
    int lastRow, lastCol;
    book.GetSheet(s).GetUsedRange(lastRow, lastCol);
    for (int r = 0; r <= lastRow; ++r) {
      for (int c = 0; c <= lastCol; ++c) {
        CXLValue v = book.GetValue(s, r, c);
        // A cell beyond the end of its CSV row, or of the file, counts as empty text. That suits
        // an empty cell of ours, while a number there fails below.
        std::string theirs = r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) ? rows[r][c] : "";
        const std::string where = name + "!" + XLCellName(r, c) + " " + book.GetFormulaText(s, r, c);
        switch (v.m_nType) {
          case CXLValue::Empty: EXPECT_EQ(theirs, "") << where; break;
          case CXLValue::Number: {
            char* end = nullptr;
            double d = std::strtod(theirs.c_str(), &end);
            // The whole field must be a number: strtod stops at the first character it cannot use,
            // and empty text needs its own test because there the end is reached at once.
            ASSERT_TRUE(!theirs.empty() && *end == '\0') << where << " gives " << theirs;
            // The tolerance is absolute up to 1 and relative above it. A tiny remainder from
            // 0.1+0.2-0.3 may thus match 0, while 1E+20/3 is allowed about 3.3e10.
            EXPECT_NEAR(d, v.m_dNumber, 1e-9 * std::max(1.0, std::fabs(v.m_dNumber))) << where;
            break;
          }
          case CXLValue::Text:
            EXPECT_EQ(theirs, v.m_strText) << where;
            break;
          // A truth value is held in the number field, with nonzero meaning TRUE.
          case CXLValue::Bool: EXPECT_EQ(theirs, v.m_dNumber != 0 ? "TRUE" : "FALSE") << where; break;
          case CXLValue::Error: EXPECT_EQ(theirs, XLErrorText(v.m_nError)) << where; break;
        }
        ++compared;
      }
    }
  }
  // Keeps the test from passing when the loops found next to nothing to compare.
  EXPECT_GT(compared, 100);
}
