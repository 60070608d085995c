// Books read back: what this library saves, and damaged files refused
// without touching the book.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <Tabwerk/XLBook.h>
#include <testsupport/ScratchDir.h>

TEST(XLBookRead, SavedBookReadsBackWithFormulasAndTexts) {
  velmo_test::ScratchDir dir("xlread");
  const std::string file = (dir.Path() / "b.xlsx").string();
  {
    CXLBook book;
    book.AddSheet("상세 집계표");
    book.AddSheet("Other");
    // The leading line break checks that white space at the edge of a text survives the file.
    book.SetText(0, 0, 0, "\n거더");
    book.SetNumber(0, 1, 0, 20.0);
    book.SetNumber(0, 1, 1, 400.5);
    book.SetFormula(0, 1, 2, "=ROUND(A2*B2/1000,2)");
    // SetText stores this as text although it starts with an equals sign, and loading must not
    // turn it into a formula.
    book.SetText(0, 2, 0, "=not a formula");
    book.SetFormula(1, 0, 0, "='상세 집계표'!B2*2");
    book.SetEntry(1, 1, 0, "TRUE");
    book.SaveXlsx(file);
  }
  // A fresh book, so every value checked below can only come from the file.
  CXLBook back;
  back.LoadXlsx(file);
  ASSERT_EQ(back.GetSheetCount(), 2);
  EXPECT_EQ(back.GetSheet(0).GetName(), "상세 집계표");
  EXPECT_EQ(back.GetValue(0, 0, 0).m_strText, "\n거더");
  EXPECT_EQ(back.GetValue(0, 1, 1).m_dNumber, 400.5);
  EXPECT_EQ(back.GetFormulaText(0, 1, 2), "=ROUND(A2*B2/1000,2)");
  // 20*400.5/1000 = 8.01; the other sheet's formula doubles B2 to 801.
  EXPECT_DOUBLE_EQ(back.GetValue(0, 1, 2).m_dNumber, 8.01);
  EXPECT_TRUE(back.GetValue(0, 2, 0).IsText());
  EXPECT_EQ(back.GetValue(0, 2, 0).m_strText, "=not a formula");
  EXPECT_DOUBLE_EQ(back.GetValue(1, 0, 0).m_dNumber, 801.0);
  EXPECT_TRUE(back.GetValue(1, 1, 0).IsBool());
}

TEST(XLBookRead, DamagedFilesLeaveTheBook) {
  velmo_test::ScratchDir dir("xlread-bad");
  CXLBook book;
  book.AddSheet("Keep");
  book.SetNumber(0, 0, 0, 7.0);
  const auto notZip = dir.Path() / "n.xlsx";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(notZip) << "plain text";
  EXPECT_THROW(book.LoadXlsx(notZip.string()), std::runtime_error);
  EXPECT_THROW(book.LoadXlsx((dir.Path() / "missing.xlsx").string()), std::runtime_error);
  // The sheet and its 7 must outlast both refused loads; the count is asserted first because the
  // next line reads sheet 0.
  ASSERT_EQ(book.GetSheetCount(), 1);
  EXPECT_EQ(book.GetValue(0, 0, 0).m_dNumber, 7.0);
}
