// What the book keeps to answer faster (the merges by their rows, the
// formats laid over stored ones, the writer's formats shared by styles
// that the file shows alike) answers as the plain working out does.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include <Tabwerk/XLBook.h>

#include "TabwerkTestUtil.h"

using namespace tabwerk_test;

namespace {

// Merging as a spreadsheet does, looked through whole: a merge replaces
// every merge it overlaps and goes last.
void PlainMerge(std::vector<CXLRect>& v, CXLRect m) {
  if (m.m_nRow1 == m.m_nRow2 && m.m_nCol1 == m.m_nCol2) return;
  std::vector<CXLRect> kept;
  for (const auto& o : v)
    if (!o.Intersects(m)) kept.push_back(o);
  kept.push_back(m);
  v = kept;
}

void PlainInsertRows(std::vector<CXLRect>& v, int nAt, int nCount) {
  for (auto& m : v) {
    if (m.m_nRow1 >= nAt) m.m_nRow1 += nCount;
    if (m.m_nRow2 >= nAt) m.m_nRow2 += nCount;
  }
}

// Random merges, mostly apart and now and then over others, between rows
// inserted, copied and deleted: the list equals the plain one, and that of a
// twin book whose merge index is thrown away before every step.
TEST(XLBookKeptAnswers, MergesFoundByTheirRowsEqualTheWholeList) {
  std::mt19937 rng(20261220);
  for (int round = 0; round < 20; ++round) {
    CXLBook book, twin;
    book.AddSheet("S");
    twin.AddSheet("S");
    std::vector<CXLRect> plain;
    bool bPlainKept = true;  // until a copy or a deletion, which the plain list does not follow
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 400; ++step) {
      const int op = pick(100);
      twin.GetSheet(0).DropMergeIndex();
      if (op < 80) {
        const int r = pick(120), c = pick(20);
        const int r2 = r + (pick(4) == 0 ? pick(4) : 0), c2 = c + pick(5);
        book.Merge(0, r, c, r2, c2);
        twin.Merge(0, r, c, r2, c2);
        if (bPlainKept) PlainMerge(plain, {r, c, r2, c2});
      } else if (op < 90) {
        const int at = pick(130), n = 1 + pick(3);
        book.InsertRows(0, at, n);
        twin.InsertRows(0, at, n);
        if (bPlainKept) PlainInsertRows(plain, at, n);
      } else if (op < 96) {
        const int first = pick(100), last = first + pick(6), at = pick(130);
        book.InsertCopyRows(0, first, last, at);
        twin.InsertCopyRows(0, first, last, at);
        bPlainKept = false;
      } else {
        const int first = pick(120), last = first + pick(3);
        book.DeleteRows(0, first, last);
        twin.DeleteRows(0, first, last);
        bPlainKept = false;
      }
      ASSERT_EQ(book.GetSheet(0).m_Merges, twin.GetSheet(0).m_Merges) << "round " << round << " step " << step;
      if (bPlainKept) { ASSERT_EQ(book.GetSheet(0).m_Merges, plain) << "round " << round << " step " << step; }
    }
  }
}

// Copied rows bring the merges lying wholly in them, wherever the copy goes
// (above, inside or below its source rows).
TEST(XLBookKeptAnswers, CopiedRowsBringTheirMerges) {
  struct Case { int first, last, at; std::vector<CXLRect> expect; };
  const Case cases[] = {
      {2, 4, 10, {{2, 0, 2, 3}, {3, 1, 4, 2}, {6, 0, 8, 0}, {10, 0, 10, 3}, {11, 1, 12, 2}}},
      {2, 4, 0, {{5, 0, 5, 3}, {6, 1, 7, 2}, {9, 0, 11, 0}, {0, 0, 0, 3}, {1, 1, 2, 2}}},
      {2, 4, 3, {{2, 0, 2, 3}, {6, 1, 7, 2}, {9, 0, 11, 0}, {3, 0, 3, 3}, {4, 1, 5, 2}}},
  };
  for (const auto& c : cases) {
    CXLBook book;
    book.AddSheet("S");
    book.Merge(0, 2, 0, 2, 3);
    book.Merge(0, 3, 1, 4, 2);
    book.Merge(0, 6, 0, 8, 0);
    book.InsertCopyRows(0, c.first, c.last, c.at);
    EXPECT_EQ(book.GetSheet(0).m_Merges, c.expect) << "rows " << c.first << ".." << c.last << " to " << c.at;
  }
}

// Formats laid cell by cell, on ranges, whole rows, whole columns and the
// whole sheet, in a random order: every cell shows what laying the formats
// over each other in that order shows.
TEST(XLBookKeptAnswers, FormatsLaidOverStoredOnesEqualThePlainOverlay) {
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<CXLStyle> kinds(6);
  kinds[0].m_strFont = "굴림체";
  kinds[0].m_dSize = 9;
  kinds[1].m_nHoriAlign = XL_HALIGN_CENTER;
  kinds[2].m_strNumberFormat = "###0.000";
  kinds[3].m_nBorder[3] = XL_BORDER_THIN;
  kinds[4].m_bBold = true;
  kinds[4].m_nFontColor = 3;
  kinds[5].m_nFillColor = 6;
  kinds[5].m_nHoriAlign = XL_HALIGN_LEFT;
  constexpr int kRows = 12, kCols = 8;
  CXLBook book;
  book.AddSheet("S");
  std::vector<CXLStyle> plain(kRows * kCols);
  for (int step = 0; step < 300; ++step) {
    const CXLStyle& s = kinds[pick(6)];
    const int shape = pick(20);
    int r1 = pick(kRows), c1 = pick(kCols), r2 = std::min(kRows - 1, r1 + pick(3)), c2 = std::min(kCols - 1, c1 + pick(3));
    if (shape == 0) {  // the whole sheet
      r1 = c1 = 0;
      r2 = CXLBook::kWholeRowsLast;
      c2 = CXLBook::kWholeColsLast;
    } else if (shape == 1) {  // whole rows
      c1 = 0;
      c2 = CXLBook::kWholeColsLast;
    } else if (shape == 2) {  // whole columns
      r1 = 0;
      r2 = CXLBook::kWholeRowsLast;
    }
    book.ApplyStyle(0, r1, c1, r2, c2, s);
    for (int r = r1; r <= std::min(r2, kRows - 1); ++r)
      for (int c = c1; c <= std::min(c2, kCols - 1); ++c) plain[r * kCols + c].Overlay(s);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
        ASSERT_EQ(book.GetEffectiveStyle(0, r, c), plain[r * kCols + c]) << "step " << step << " cell " << r << "," << c;
  }
}

// Styles that differ only where the file shows nothing (automatic colour set
// or not, regular set or not, an empty number format) are written as one
// format: the book's parts equal those of the book with one style.
TEST(XLBookKeptAnswers, StylesTheFileShowsAlikeAreWrittenAlike) {
  const velmo_test::ScratchDir scratch("tabwerk-kept-formats");
  CXLStyle plain;
  plain.m_strFont = "굴림체";
  plain.m_dSize = 9;
  CXLStyle same = plain;
  same.m_nFontColor = 0;
  same.m_bBold = false;
  same.m_nFillColor = 0;
  same.m_strNumberFormat = "";
  CXLStyle other = plain;
  other.m_bBold = true;
  auto write = [&](const CXLStyle& second, const std::string& name) {
    CXLBook book;
    book.AddSheet("S");
    for (int r = 0; r < 6; ++r) {
      book.SetNumber(0, r, 0, r + 0.5);
      book.SetText(0, r, 1, "가" + std::to_string(r));
      book.ApplyStyle(0, r, 0, r, 0, r % 2 ? second : plain);
      book.ApplyStyle(0, r, 1, r, 1, r % 3 ? other : second);
    }
    const std::string file = scratch.File(name);
    book.SaveXlsx(file);
    return file;
  };
  const std::string a = write(same, "a.xlsx"), b = write(plain, "b.xlsx");
  for (const char* part : {"xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/sharedStrings.xml"}) {
    const std::string pa = XlsxPart(a, part);
    EXPECT_FALSE(pa.empty()) << part;
    EXPECT_EQ(pa, XlsxPart(b, part)) << part;
  }
}

}  // namespace
