#include <gtest/gtest.h>

#include <Tabwerk/XLBook.h>

TEST(XLBook, Smoke) {
  CXLBook b;
  b.AddSheet("Sheet1");
  b.SetEntry(0, 0, 0, "2");
  b.SetEntry(0, 0, 1, "=A1*3");
  EXPECT_EQ(b.GetDisplayText(0, 0, 1), "6");
}
