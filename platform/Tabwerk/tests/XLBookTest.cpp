#include <gtest/gtest.h>

#include <functional>

#include <Tabwerk/XLBook.h>

namespace {

struct EntryCase { const char* typed; CXLValue::Type type; const char* shown; };

TEST(XLBook, ValueEntryReadsTextsAsASpreadsheetDoes) {
  const EntryCase cases[] = {
    {"12", CXLValue::Number, "12"}, {"-1.5", CXLValue::Number, "-1.5"}, {"1,234", CXLValue::Number, "1234"},
    {"1E3", CXLValue::Number, "1000"}, {"12.5%", CXLValue::Number, "0.125"}, {" 7 ", CXLValue::Number, "7"},
    {"12.600000000", CXLValue::Number, "12.6"}, {"'12", CXLValue::Text, "12"}, {"'=A1", CXLValue::Text, "=A1"},
    {"1-2", CXLValue::Text, "1-2"}, {"2026-01-05", CXLValue::Text, "2026-01-05"}, {"3/4", CXLValue::Text, "3/4"},
    {"1,23", CXLValue::Text, "1,23"}, {"nan", CXLValue::Text, "nan"}, {"inf", CXLValue::Text, "inf"},
    {"0x10", CXLValue::Text, "0x10"}, {"철근집계표", CXLValue::Text, "철근집계표"}, {"TRUE", CXLValue::Bool, "TRUE"},
    {"=1+1", CXLValue::Number, "2"}, {"=", CXLValue::Text, "="}, {"", CXLValue::Empty, ""},
  };
  CXLBook book;
  book.AddSheet("Sheet1");
  for (const auto& c : cases) {
    book.SetEntry(0, 0, 0, c.typed);
    CXLValue v = book.GetValue(0, 0, 0);
    EXPECT_EQ(v.m_nType, c.type) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(book.GetDisplayText(0, 0, 0), c.shown) << "typed \"" << c.typed << "\"";
  }
}

TEST(XLBook, WholeRowsColumnsAndSheetAreKeptAsDefaults) {
  CXLBook book;
  book.AddSheet("Sheet1");
  CXLStyle font;
  font.m_strFont = "굴림체";
  font.m_dSize = 9;
  book.ApplyStyle(0, 0, 0, 65535, 255, font);
  CXLStyle fmt;
  fmt.m_strNumberFormat = "###0.000";
  book.ApplyStyle(0, 0, 0, 65535, 255, fmt);
  book.SetColumnWidth(0, 0, 255, 2.0);
  book.SetRowHeight(0, 0, 65535, 22.5);
  EXPECT_EQ(book.GetSheet(0).GetRowCount(), 0);  // nothing cell by cell
  EXPECT_TRUE(book.GetSheet(0).m_ColStyle.empty());
  EXPECT_EQ(book.GetSheet(0).GetStandardHeight(), 22.5);
  EXPECT_EQ(book.GetSheet(0).GetColumnWidth(100), 2.0);

  CXLStyle blue;
  blue.m_nFontColor = 5;
  book.ApplyStyle(0, 0, 2, 65535, 3, blue);  // columns C:D
  EXPECT_EQ(book.GetSheet(0).m_ColStyle.size(), 2u);
  CXLStyle bold;
  bold.m_bBold = true;
  book.ApplyStyle(0, 4, 0, 4, 255, bold);  // row 5
  EXPECT_EQ(book.GetSheet(0).GetRowCount(), 5);
  EXPECT_TRUE(book.GetSheet(0).m_Rows[4].m_Cells.empty());
  CXLStyle red;
  red.m_nFontColor = 3;
  book.ApplyStyle(0, 4, 3, 4, 3, red);  // D5

  CXLStyle d5 = book.GetEffectiveStyle(0, 4, 3);
  EXPECT_EQ(d5.m_strFont, "굴림체");
  EXPECT_EQ(d5.m_strNumberFormat, "###0.000");
  EXPECT_EQ(d5.m_nFontColor, 3);
  EXPECT_EQ(d5.m_bBold, true);
  EXPECT_EQ(book.GetEffectiveStyle(0, 9, 2).m_nFontColor, 5);
  EXPECT_FALSE(book.GetEffectiveStyle(0, 9, 1).m_nFontColor.has_value());

  // Formatting the whole sheet afterwards wins over every layer.
  CXLStyle black;
  black.m_nFontColor = 1;
  book.ApplyStyle(0, 0, 0, 65535, 255, black);
  EXPECT_EQ(book.GetEffectiveStyle(0, 4, 3).m_nFontColor, 1);
  EXPECT_EQ(book.GetEffectiveStyle(0, 9, 2).m_nFontColor, 1);
  EXPECT_EQ(book.GetEffectiveStyle(0, 4, 3).m_bBold, true);

  // A column format set after a row format reaches the crossing cell.
  CXLStyle grey;
  grey.m_nFillColor = 15;
  book.ApplyStyle(0, 4, 0, 4, 255, grey);
  CXLStyle none;
  none.m_nFillColor = 0;
  book.ApplyStyle(0, 0, 6, 65535, 6, none);
  EXPECT_EQ(book.GetEffectiveStyle(0, 4, 6).m_nFillColor, 0);
  EXPECT_EQ(book.GetEffectiveStyle(0, 4, 7).m_nFillColor, 15);
}

// Each case puts a formula on the sheet "Other" that refers into "Data",
// runs one operation on "Data", and reads the formula back.
struct MoveCase {
  const char* operation;
  const char* before;
  const char* after;
};

void RunOperation(CXLBook& b, const std::string& op) {
  // Rows and columns as the sheet shows them (from 1).
  if (op == "insert 2 rows at 5") b.InsertRows(0, 4, 2);
  else if (op == "delete rows 5..6") b.DeleteRows(0, 4, 5);
  else if (op == "copy rows 3..4 to 8") b.InsertCopyRows(0, 2, 3, 7);
  else if (op == "delete B1:C7 shift left") b.DeleteBlockShiftLeft(0, 0, 1, 6, 2);
  else FAIL() << op;
}

TEST(XLBook, ReferencesFollowMovedCells) {
  const MoveCase cases[] = {
    {"insert 2 rows at 5", "=Data!A4", "=Data!A4"},
    {"insert 2 rows at 5", "=Data!A5", "=Data!A7"},
    {"insert 2 rows at 5", "=Data!$A$5*2", "=Data!$A$7*2"},
    {"insert 2 rows at 5", "=SUM(Data!A3:A6)", "=SUM(Data!A3:A8)"},
    {"insert 2 rows at 5", "=SUM(Data!A5:B6)", "=SUM(Data!A7:B8)"},
    {"insert 2 rows at 5", "=SUM(Data!A1:A4)", "=SUM(Data!A1:A4)"},
    {"insert 2 rows at 5", "=Other!A5+A5", "=Other!A5+A5"},
    {"delete rows 5..6", "=Data!A4", "=Data!A4"},
    {"delete rows 5..6", "=Data!A5", "=#REF!"},
    {"delete rows 5..6", "=Data!A6+1", "=#REF!+1"},
    {"delete rows 5..6", "=Data!A7", "=Data!A5"},
    {"delete rows 5..6", "=SUM(Data!A3:A8)", "=SUM(Data!A3:A6)"},
    {"delete rows 5..6", "=SUM(Data!A5:A6)", "=SUM(#REF!)"},
    {"delete rows 5..6", "=SUM(Data!A5:A9)", "=SUM(Data!A5:A7)"},
    {"delete rows 5..6", "=SUM(Data!A2:A5)", "=SUM(Data!A2:A4)"},
    {"copy rows 3..4 to 8", "=Data!A8", "=Data!A10"},
    {"copy rows 3..4 to 8", "=Data!A3", "=Data!A3"},
    {"copy rows 3..4 to 8", "=SUM(Data!A1:A9)", "=SUM(Data!A1:A11)"},
    {"delete B1:C7 shift left", "=Data!D5", "=Data!B5"},
    {"delete B1:C7 shift left", "=Data!B5", "=#REF!"},
    {"delete B1:C7 shift left", "=Data!A5", "=Data!A5"},
    {"delete B1:C7 shift left", "=Data!D9", "=Data!D9"},
    {"delete B1:C7 shift left", "=SUM(Data!D2:E3)", "=SUM(Data!B2:C3)"},
    {"delete B1:C7 shift left", "=SUM(Data!A1:D5)", "=SUM(Data!A1:B5)"},
    {"delete B1:C7 shift left", "=SUM(Data!D5:D9)", "=SUM(Data!D5:D9)"},
  };
  for (const auto& c : cases) {
    CXLBook b;
    b.AddSheet("Data");
    b.AddSheet("Other");
    b.SetFormula(1, 0, 25, c.before);
    RunOperation(b, c.operation);
    EXPECT_EQ(b.GetFormulaText(1, 0, 25), c.after) << c.operation << ": " << c.before;
  }
}

// A formula keeps following its rows over a series of moves: rows inserted
// or deleted below everything it names leave it alone, and after each move
// that shifts it the next one still finds it, a copied formula included.
TEST(XLBook, ReferencesFollowASeriesOfMoves) {
  CXLBook b;
  b.AddSheet("Data");
  b.AddSheet("Other");
  b.SetFormula(1, 0, 0, "=SUM(Data!A5:A6)+Data!A2");
  b.SetFormula(0, 2, 1, "=A3");  // Data!B3
  const struct {
    void (*op)(CXLBook&);
    const char* other;  // Other!A1 after the move
  } steps[] = {
    {[](CXLBook& x) { x.InsertRows(0, 9, 3); }, "=SUM(Data!A5:A6)+Data!A2"},      // 3 rows at 10
    {[](CXLBook& x) { x.InsertRows(0, 2, 2); }, "=SUM(Data!A7:A8)+Data!A2"},      // 2 rows at 3
    {[](CXLBook& x) { x.InsertRows(0, 7, 1); }, "=SUM(Data!A7:A9)+Data!A2"},      // 1 row at 8
    {[](CXLBook& x) { x.DeleteRows(0, 8, 8); }, "=SUM(Data!A7:A8)+Data!A2"},      // row 9
    {[](CXLBook& x) { x.InsertRows(0, 7, 1); }, "=SUM(Data!A7:A9)+Data!A2"},      // 1 row at 8
    {[](CXLBook& x) { x.DeleteBlockShiftLeft(0, 8, 0, 8, 0); }, "=SUM(Data!A7:A9)+Data!A2"},
  };
  for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
    steps[i].op(b);
    EXPECT_EQ(b.GetFormulaText(1, 0, 0), steps[i].other) << i;
  }
  // Data!B3 "=A3" is now B5 "=A5"; its copy to row 12 names A12, and a row
  // inserted at 8 moves the copy and what it names, not the original.
  EXPECT_EQ(b.GetFormulaText(0, 4, 1), "=A5");
  b.InsertCopyRows(0, 4, 4, 11);
  EXPECT_EQ(b.GetFormulaText(0, 11, 1), "=A12");
  b.InsertRows(0, 7, 1);
  EXPECT_EQ(b.GetFormulaText(0, 4, 1), "=A5");
  EXPECT_EQ(b.GetFormulaText(0, 12, 1), "=A13");
}

// A row operation passes over the formulas that name no row at or below it,
// on the sheet itself and on every other: formulas that name rows of two
// sheets, written over, copied with their sheet or their rows must still be
// reached when the rows they name move.
TEST(XLBook, RowMovesReachEveryFormulaNamingTheMovedRows) {
  CXLBook b;
  b.AddSheet("Data");
  b.AddSheet("Other");
  b.SetFormula(0, 0, 1, "=Other!A50+A1");  // Data!B1: its own row 1, Other's row 50
  b.SetFormula(1, 0, 0, "=A2+Data!A40");   // Other!A1
  b.SetFormula(0, 0, 2, "=A1");            // Data!C1, then written over with a row far below
  b.SetFormula(0, 0, 2, "=A100");
  b.SetFormula(0, 2, 0, "=Other!A5");      // Data!A3
  struct Step {
    void (*op)(CXLBook&);
    const char* dataB1;
    const char* otherA1;
    const char* dataC1;
  };
  const Step steps[] = {
    {[](CXLBook& x) { x.InsertRows(0, 10, 2); }, "=Other!A50+A1", "=A2+Data!A42", "=A102"},
    {[](CXLBook& x) { x.InsertRows(1, 20, 1); }, "=Other!A51+A1", "=A2+Data!A42", "=A102"},
    {[](CXLBook& x) { x.InsertRows(1, 1, 1); }, "=Other!A52+A1", "=A3+Data!A42", "=A102"},
    {[](CXLBook& x) { x.InsertRows(0, 60, 1); }, "=Other!A52+A1", "=A3+Data!A42", "=A103"},
    {[](CXLBook& x) { x.DeleteRows(1, 9, 9); }, "=Other!A51+A1", "=A3+Data!A42", "=A103"},
    {[](CXLBook& x) { x.DeleteRows(0, 70, 71); }, "=Other!A51+A1", "=A3+Data!A42", "=A101"},
  };
  for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
    steps[i].op(b);
    EXPECT_EQ(b.GetFormulaText(0, 0, 1), steps[i].dataB1) << i;
    EXPECT_EQ(b.GetFormulaText(1, 0, 0), steps[i].otherA1) << i;
    EXPECT_EQ(b.GetFormulaText(0, 0, 2), steps[i].dataC1) << i;
  }
  EXPECT_EQ(b.GetFormulaText(0, 2, 0), "=Other!A6");

  // A copy of the sheet: its references to itself follow its own rows, those
  // to the other sheet that sheet's rows; the source and the copy part ways.
  const int nCopy = b.CopySheet(0, "Data2");
  b.InsertRows(nCopy, 60, 1);
  EXPECT_EQ(b.GetFormulaText(nCopy, 0, 2), "=A102");
  EXPECT_EQ(b.GetFormulaText(0, 0, 2), "=A101");
  b.InsertRows(0, 30, 1);
  EXPECT_EQ(b.GetFormulaText(0, 0, 2), "=A102");
  EXPECT_EQ(b.GetFormulaText(nCopy, 0, 2), "=A102");
  EXPECT_EQ(b.GetFormulaText(1, 0, 0), "=A3+Data!A43");
  b.InsertRows(1, 3, 2);
  EXPECT_EQ(b.GetFormulaText(nCopy, 0, 1), "=Other!A53+A1");
  EXPECT_EQ(b.GetFormulaText(nCopy, 2, 0), "=Other!A8");
  EXPECT_EQ(b.GetFormulaText(0, 2, 0), "=Other!A8");

  // Rows copied upwards name rows below the insertion point: a later insert
  // between the copy and what it names moves what it names.
  b.InsertCopyRows(0, 0, 2, 5);  // Data rows 1..3 copied before row 6
  EXPECT_EQ(b.GetFormulaText(0, 5, 2), "=A110");
  EXPECT_EQ(b.GetFormulaText(0, 7, 0), "=Other!A13");
  EXPECT_EQ(b.GetFormulaText(1, 0, 0), "=A3+Data!A46");
  b.InsertRows(0, 50, 3);
  EXPECT_EQ(b.GetFormulaText(0, 5, 2), "=A113");
  EXPECT_EQ(b.GetFormulaText(0, 0, 2), "=A108");
  b.InsertRows(1, 6, 1);
  EXPECT_EQ(b.GetFormulaText(0, 7, 0), "=Other!A14");
  EXPECT_EQ(b.GetFormulaText(0, 5, 1), "=Other!A59+A6");
  EXPECT_EQ(b.GetFormulaText(0, 2, 0), "=Other!A9");
  // The block shift reaches a formula naming the shifted cells of its row.
  b.SetFormula(0, 200, 0, "=C201");
  b.DeleteBlockShiftLeft(0, 200, 1, 200, 1);
  EXPECT_EQ(b.GetFormulaText(0, 200, 0), "=B201");
}

TEST(XLBook, RowOperationsMoveCellsAndTheirFormulas) {
  CXLBook b;
  b.AddSheet("Data");
  for (int r = 0; r < 8; ++r) b.SetNumber(0, r, 0, r + 1);  // A1..A8 = 1..8
  b.SetFormula(0, 2, 1, "=A3*2");                           // B3
  b.SetFormula(0, 2, 2, "=$A$3+B3");                        // C3
  b.SetFormula(0, 2, 3, "=SUM(A$1:A3)");                    // D3
  b.SetFormula(0, 5, 1, "=A5");                             // B6
  b.Merge(0, 2, 4, 2, 6);                                   // E3:G3
  b.SetRowHeight(0, 2, 2, 30);
  CXLStyle grey;
  grey.m_nFillColor = 15;
  b.ApplyStyle(0, 2, 0, 2, 3, grey);
  CXLPicture pic;
  pic.m_strName = "그림";
  pic.m_nRow = 2;
  b.AddPicture(0, pic);

  // Copy row 3 before row 5: relative references move with the copy.
  b.InsertCopyRows(0, 2, 2, 4);
  EXPECT_EQ(b.GetFormulaText(0, 4, 1), "=A5*2");
  EXPECT_EQ(b.GetFormulaText(0, 4, 2), "=$A$3+B5");
  EXPECT_EQ(b.GetFormulaText(0, 4, 3), "=SUM(A$1:A5)");
  EXPECT_EQ(b.GetDisplayText(0, 4, 1), "6");  // A5 holds the copied 3
  EXPECT_EQ(b.GetFormulaText(0, 6, 1), "=A6");  // old B6, now B7, still names the old A5
  EXPECT_EQ(b.GetSheet(0).GetRowHeight(4), 30);
  EXPECT_EQ(b.GetEffectiveStyle(0, 4, 3).m_nFillColor, 15);
  EXPECT_EQ(b.GetSheet(0).m_Merges.size(), 2u);
  EXPECT_EQ(b.GetSheet(0).m_Merges.back(), (CXLRect{4, 4, 4, 6}));
  ASSERT_EQ(b.GetSheet(0).m_Pictures.size(), 2u);
  EXPECT_EQ(b.GetSheet(0).m_Pictures[1].m_nRow, 4);

  // Copy a row from below the insertion point: the source moves first.
  b.InsertCopyRows(0, 6, 6, 1);  // row 7 (B7 "=A6") before row 2
  EXPECT_EQ(b.GetFormulaText(0, 1, 1), "=A1");
  EXPECT_EQ(b.GetFormulaText(0, 7, 1), "=A7");

  // Deleting rows: what they held goes, references to them break.
  CXLBook d;
  d.AddSheet("Data");
  for (int r = 0; r < 8; ++r) d.SetNumber(0, r, 0, r + 1);
  d.SetFormula(0, 9, 0, "=A2+A8");
  d.DeleteRows(0, 1, 2);
  EXPECT_EQ(d.GetDisplayText(0, 1, 0), "4");
  EXPECT_EQ(d.GetFormulaText(0, 7, 0), "=#REF!+A6");
  EXPECT_EQ(d.GetDisplayText(0, 7, 0), "#REF!");
}

TEST(XLBook, SheetCopyRenameAndDeleteKeepReferencesRight) {
  CXLBook b;
  b.AddSheet("Data");
  b.AddSheet("Other");
  b.SetNumber(0, 0, 0, 5);
  b.SetNumber(0, 1, 0, 7);
  b.SetNumber(1, 0, 1, 100);
  b.SetFormula(0, 0, 1, "=A1+Other!B1");
  b.SetFormula(0, 1, 1, "=Data!A2*2");
  b.SetFormula(1, 0, 0, "=Data!A1");

  int copy = b.CopySheet(0, "Data (2)");
  EXPECT_EQ(b.GetFormulaText(copy, 0, 1), "=A1+Other!B1");
  EXPECT_EQ(b.GetFormulaText(copy, 1, 1), "='Data (2)'!A2*2");  // its own sheet is the copy
  b.SetNumber(copy, 1, 0, 1);
  EXPECT_EQ(b.GetDisplayText(copy, 1, 1), "2");
  EXPECT_EQ(b.GetDisplayText(0, 1, 1), "14");

  b.RenameSheet(0, "3.4 프리스트레스의 손실");
  EXPECT_EQ(b.GetFormulaText(1, 0, 0), "='3.4 프리스트레스의 손실'!A1");
  EXPECT_EQ(b.GetDisplayText(1, 0, 0), "5");
  EXPECT_THROW(b.RenameSheet(1, "DATA (2)"), std::invalid_argument);
  EXPECT_THROW(b.RenameSheet(1, "a:b"), std::invalid_argument);
  EXPECT_THROW(b.RenameSheet(1, std::string(32, 'x')), std::invalid_argument);

  b.DeleteSheet(1);
  EXPECT_EQ(b.GetFormulaText(0, 0, 1), "=A1+#REF!");
  EXPECT_EQ(b.GetDisplayText(0, 0, 1), "#REF!");
}

}  // namespace
