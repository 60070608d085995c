#include "TestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

TEST(StoredIntegers, DoublesAreCheckedBeforeTheyBecomeLongs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    bool ok;
    long expected;
  } cases[] = {
      {0.0, true, 0},           {2.0, true, 2},
      {1.9, true, 1},           {-1.9, true, -1},  // cut toward zero, as the plain conversion
      {2147483647.0, true, 2147483647L},
      {2147483647.9, true, 2147483647L},
      {-2147483648.0, true, -2147483648L},
      {-2147483648.9, true, -2147483648L},
      {2147483648.0, false, 0}, {-2147483649.0, false, 0},
      {1e30, false, 0},         {-1e300, false, 0},
      {nan, false, 0},          {-nan, false, 0},
      {inf, false, 0},          {-inf, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    long n = 77;
    EXPECT_EQ(AfxCheckedLong(c.value, n) != FALSE, c.ok);
    EXPECT_EQ(n, c.ok ? c.expected : 77);  // untouched when refused
    if (c.ok)
      EXPECT_EQ(AfxStoredLong(c.value), c.expected);
    else
      EXPECT_EQ(mfctest::ArchiveCause([&] { AfxStoredLong(c.value); }), CArchiveException::badData);
  }
}

TEST(StoredIntegers, TextsAreCheckedBeforeTheyBecomeLongs) {
  struct Case {
    const char* text;
    bool ok;
    long expected;
  } cases[] = {
      {"73", true, 73},       {"  -5", true, -5},        {"7\r", true, 7},  {" 1.0 ", true, 1},
      {"1e2", true, 100},     {"2147483647", true, 2147483647L},
      {"2147483648", false, 0}, {"1e30", false, 0},     {"1e999", false, 0}, {"nan", false, 0},
      {"inf", false, 0},      {"", false, 0},            {"  ", false, 0},  {"12abc", false, 0},
      {"abc", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    long n = 77;
    EXPECT_EQ(AfxCheckedLong(c.text, n) != FALSE, c.ok);
    EXPECT_EQ(n, c.ok ? c.expected : 77);
  }
  long n = 0;
  EXPECT_FALSE(AfxCheckedLong(static_cast<LPCTSTR>(nullptr), n));
}

TEST(StoredIntegers, StandardExceptionsBecomeTheLoadsOwnRefusal) {
  CException* e = AfxExceptionFromStd(std::bad_alloc());
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
  EXPECT_NE(e->GetErrorMessage().Find("not enough memory"), -1) << e->GetErrorMessage().GetString();
  e->Delete();
  e = AfxExceptionFromStd(std::length_error("vector too long"));
  EXPECT_NE(e->GetErrorMessage().Find("vector too long"), -1) << e->GetErrorMessage().GetString();
  e->Delete();
}
