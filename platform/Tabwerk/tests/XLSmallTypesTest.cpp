#include <gtest/gtest.h>

#include <mfc/Afx.h>

#include <Tabwerk/MsgDlg.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLCell.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLFormatText.h>

#include "TabwerkTestUtil.h"

using namespace tabwerk_test;

TEST(XLCell, KeepsAndArchivesRowColumnAndText) {
  CXLCell cell(3, 7, "단면");
  EXPECT_EQ(cell.GetData(), "단면");
  cell.SetXL(4, 2, "B5");
  cell.SetCol(9);
  EXPECT_EQ(cell.GetRow(), 4);
  EXPECT_EQ(cell.GetCol(), 9);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    cell.Serialize(ar);
  }
  // Row and column as 4 bytes each, then the text.
  EXPECT_GE(file.GetLength(), 8u + 2u);
  file.SeekToBegin();
  CXLCell back;
  {
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
  }
  EXPECT_EQ(back.GetRow(), 4);
  EXPECT_EQ(back.GetCol(), 9);
  EXPECT_EQ(back.GetData(), "B5");
}

TEST(XLFormatText, PositionsAndControlMarks) {
  CXLFormatText t;
  t(5, 2);
  t(7);
  EXPECT_EQ(t.GetRow(), 5);
  EXPECT_EQ(t.GetCol(), 7);
  t += 2;
  t >= 1;
  t <= 3;
  t.SetTextSize(9);
  EXPECT_EQ(t.GetText(), "$n$n$r$l$l$l");
  EXPECT_EQ(t.GetTextSize(), 9);
}

namespace {
class CFakeGrid : public CXLGridSource {
public:
  explicit CFakeGrid(std::vector<std::vector<std::string>> rows) : m_rows(std::move(rows)) {}
  int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
  int GetColumnCount() const override { return m_rows.empty() ? 0 : static_cast<int>(m_rows[0].size()); }
  CString GetItemText(int r, int c) const override { return CString(m_rows[r][c]); }

private:
  std::vector<std::vector<std::string>> m_rows;
};

// The same grid read a row at a time, as the grid control does: rows may
// come back longer than the grid is wide, and the vector is the last row's.
class CRowGrid : public CFakeGrid {
public:
  using CFakeGrid::CFakeGrid;
  void GetRowTexts(int nRow, std::vector<CString>& texts) const override {
    texts.assign(static_cast<size_t>(GetColumnCount()) + 2, CString("spare"));
    for (int c = 0; c < GetColumnCount(); ++c) texts[static_cast<size_t>(c)] = GetItemText(nRow, c);
  }
};
}  // namespace

// A book saved from a grid that gives its rows at once holds what the book
// of the same grid read cell by cell holds: numbers, texts, quoted texts,
// formula columns, texts cut at a zero byte, empty cells.
TEST(MsgDlg, RowsReadAtOnceSaveTheBookOfCellsReadOneByOne) {
  const velmo_test::ScratchDir scratch("tabwerk-msgdlg-rows");
  const auto& dir = scratch.Path();
  using Rows = std::vector<std::vector<std::string>>;
  const Rows rows{{"\n거더", "중량", "비고"},
                  {"G1", "1,234.5", "'앞"},
                  {"G2", "=1+1", "=A2"},
                  {"", std::string("ab\0cd", 5), "TRUE"},
                  {"", "", ""}};
  std::string parts[2];
  for (int i = 0; i < 2; ++i) {
    CFakeGrid plain(rows);
    CRowGrid byRow(rows);
    CMsgDlg dlg(nullptr);
    dlg.AddGridCtrl(i == 0 ? &plain : &byRow);
    dlg.AddFormulaColumn(i == 0 ? static_cast<CXLGridSource*>(&plain) : &byRow, 2);
    const auto path = dir / (std::to_string(i) + ".xls");
    dlg.SetSaveFileName(CString(path.c_str()));
    ASSERT_TRUE(dlg.Run(nullptr, 0));
    parts[i] = XlsxPart(dir / (std::to_string(i) + ".xlsx"), "xl/worksheets/sheet1.xml") +
               XlsxPart(dir / (std::to_string(i) + ".xlsx"), "xl/sharedStrings.xml");
  }
  EXPECT_EQ(parts[0], parts[1]);
  EXPECT_NE(parts[1].find("<f>A2</f>"), std::string::npos) << parts[1];
  EXPECT_EQ(parts[1].find("spare"), std::string::npos) << parts[1];
  EXPECT_NE(parts[1].find(">ab<"), std::string::npos) << parts[1];
}

TEST(MsgDlg, WritesEachGridIntoItsOwnSheetAndSaves) {
  const velmo_test::ScratchDir scratch("tabwerk-msgdlg");
  const auto& dir = scratch.Path();
  using Rows = std::vector<std::vector<std::string>>;
  CFakeGrid detail(Rows{{"\n거더", "중량"}, {"G1", "1,234.5"}, {"G2", "=1+1"}});
  CFakeGrid sum(Rows{{"합계", "12"}});
  CMsgDlg dlg(nullptr);
  dlg.SetCmdType(1);
  dlg.AddGridCtrl(&detail);
  dlg.AddSaveSheetName("상세 집계표");
  dlg.AddGridCtrl(&sum);
  dlg.AddSaveSheetName("부재별 총괄");
  dlg.SetSaveFileName(CString((dir / "강재.xls").c_str()));
  ASSERT_TRUE(dlg.Run(nullptr, 0));
  ASSERT_TRUE(std::filesystem::exists(dir / "강재.xlsx"));
  std::string wb = XlsxPart(dir / "강재.xlsx", "xl/workbook.xml");
  EXPECT_NE(wb.find("name=\"상세 집계표\" sheetId=\"1\""), std::string::npos) << wb;
  EXPECT_NE(wb.find("name=\"부재별 총괄\" sheetId=\"2\""), std::string::npos) << wb;
  EXPECT_EQ(wb.find("Sheet3"), std::string::npos);
  std::string s1 = XlsxPart(dir / "강재.xlsx", "xl/worksheets/sheet1.xml");
  EXPECT_NE(s1.find("<v>1234.5</v>"), std::string::npos) << s1;  // a number stays a number
  EXPECT_EQ(s1.find("<f>"), std::string::npos);                   // a grid text is never a formula

  // No file name: the person is told, nothing is written.
  std::vector<CString> shown;
  auto old = AfxSetMessageBoxHandler([&](const CString& t, const CString&, UINT) { shown.push_back(t); return IDOK; });
  CMsgDlg none(nullptr);
  EXPECT_FALSE(none.Run(nullptr, 0));
  EXPECT_EQ(shown.size(), 1u);
  AfxSetMessageBoxHandler(old);
}
