#include <mfc/Afx.h>
#include <mfc/Formatted.h>

#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "TestUtil.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

namespace {
// The table below goes through the value form that the program's writers use.
template <class... Args>
CString Fmt(LPCTSTR format, const Args&... args) {
  return AfxFormatted(format, args...);
}

CString FmtV(LPCTSTR format, ...) {
  va_list ap;
  va_start(ap, format);
  CString s;
  s.FormatV(format, ap);
  va_end(ap);
  return s;
}
}  // namespace

TEST(CStringFormat, PrintfCases) {
  struct Case {
    CString got;
    const char* want;
  };
  long build = 1;
  const Case cases[] = {
      {Fmt("%.*f", 2, 3.14159), "3.14"},
      {Fmt("%g", 0.0001), "0.0001"},
      {Fmt("%g", 1234567.0), "1.23457e+06"},
      {Fmt("%ld", 123L), "123"},
      {Fmt("%3ld", 5L), "  5"},
      {Fmt("%02ld", 7L), "07"},
      {Fmt("%-8.4lf|", 2006.081006), "2006.0810|"},
      {Fmt("%-05ld|", build), "1    |"},
      {Fmt("%10.lf", 3.6), "         4"},
      {Fmt("%.0f %.0f", 0.5, 1.5), "0 2"},
      {Fmt("%5.1f%%", 12.345), " 12.3%"},
      {Fmt("%d/%i/%u", -3, 4, 5u), "-3/4/5"},
      {Fmt("%x %X %o", 255, 255, 8), "ff FF 10"},
      {Fmt("%x", -1), "ffffffff"},
      {Fmt("%lx", -1L), "ffffffff"},
      {Fmt("%c%c", 'O', 'K'), "OK"},
      {Fmt("%e", 12345.678), "1.234568e+04"},
      {Fmt("%+d % d", 5, 5), "+5  5"},
      {Fmt("%*d|%-*d|", 4, 1, 3, 2), "   1|2  |"},
      {Fmt("%s and %s", CString("CString"), "char*"), "CString and char*"},
      {Fmt("%d%%", 50), "50%"},
      {Fmt("%hd", 70000), "4464"},
      {Fmt("%hhd %hhu %hu", 300, 300, 70000), "44 44 4464"},
      {Fmt("%G %a", 0.5, 1.0), "0.5 0x1p+0"},
      {Fmt("%y|%d", 3), "%y|3"},
      {Fmt("%lld", 1LL << 40), "1099511627776"},
      {Fmt("%d", 2.9), "2"},
      {Fmt("%f", 2), "2.000000"},
      {Fmt("no conversions"), "no conversions"},
      {FmtV("%s=%5.2f (%ld)", "x", 1.5, 3L), "x= 1.50 (3)"},
      {FmtV("%-4s|%3d", "가", 7), "가  |  7"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.want;
}

TEST(CStringFormat, ProjectHeaderText) {
  CString s = Fmt("Morvek IT BRP v%-8.4lf Build v%-05ld", 2006.081006, 1L);
  EXPECT_EQ(s, "Morvek IT BRP v2006.0810 Build v1    ");
  EXPECT_EQ(s.GetLength(), 37);
}

TEST(CStringFormat, TextWidthsCountCodePage949Bytes) {
  EXPECT_EQ(GetCp949Length("가a나"), 5);
  EXPECT_EQ(GetCp949Length(""), 0);
  EXPECT_EQ(GetCp949Length("°C"), 3);
  EXPECT_EQ(Fmt("[%5s]", "가"), "[   가]");
  EXPECT_EQ(Fmt("[%-6s]", "가나"), "[가나  ]");
  EXPECT_EQ(Fmt("[%-3s]", "가나"), "[가나]");
  EXPECT_EQ(Fmt("[%.3s]", "가나"), "[가]");
  EXPECT_EQ(Fmt("[%6.3s]", "ab가나"), "[    ab]");
  EXPECT_EQ(Fmt("[%4s]", CString("ab")), "[  ab]");
}

// A locale with a decimal comma, built into a scratch folder (the system may
// have none installed).
class CommaLocale {
 public:
  CommaLocale() {
    m_dir = m_scratch.File("locale");
    std::string src = m_scratch.File("comma.src");
    mfctest::WriteWholeFile(src,
                            "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                            "grouping 3;3\nEND LC_NUMERIC\n");
    std::string cmd = "mkdir -p " + velmo_test::ShellQuote(m_dir) + " && localedef -c -i " + velmo_test::ShellQuote(src) + " " + velmo_test::ShellQuote(m_dir + "/xx_COMMA") + " >/dev/null 2>&1";
    (void)system(cmd.c_str());
    const char* old = setlocale(LC_NUMERIC, nullptr);
    m_saved = old ? old : "C";
    setenv("LOCPATH", m_dir.c_str(), 1);
    m_active = setlocale(LC_NUMERIC, "xx_COMMA") != nullptr && strcmp(localeconv()->decimal_point, ",") == 0;
  }
  ~CommaLocale() {
    setlocale(LC_NUMERIC, m_saved.c_str());
    unsetenv("LOCPATH");
  }
  bool Active() const { return m_active; }

 private:
  const velmo_test::ScratchDir m_scratch{"mfc-comma-locale"};
  std::string m_dir, m_saved;
  bool m_active = false;
};

TEST(CStringFormat, NumbersIgnoreTheProcessLocale) {
  CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma could be made";
  char plain[16];
  snprintf(plain, sizeof plain, "%.2f", 1.25);
  EXPECT_STREQ(plain, "1,25");  // the C library follows the locale ...
  EXPECT_EQ(Fmt("%.2f|%g|%e", 1.25, 0.5, 2.0), "1.25|0.5|2.000000e+00");  // ... Format does not
  EXPECT_EQ(atof(CString("2.5")), 2.5);
  EXPECT_EQ(_ttof("0.125"), 0.125);
  EXPECT_EQ(atol(CString("42")), 42L);
}

TEST(CString, SubstringsClampLikeTheClassLibrary) {
  CString s("abcdef");
  EXPECT_EQ(s.Left(2), "ab");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Left(99), "abcdef");
  EXPECT_EQ(s.Mid(2), "cdef");
  EXPECT_EQ(s.Mid(2, 3), "cde");
  EXPECT_EQ(s.Mid(-1, 2), "ab");
  EXPECT_EQ(s.Mid(4, 99), "ef");
  EXPECT_EQ(s.Mid(10), "");
  EXPECT_EQ(s.Right(2), "ef");
  EXPECT_EQ(s.Right(99), "abcdef");
  // Lengths and indexes are UTF-8 bytes.
  CString k("가나");
  EXPECT_EQ(k.GetLength(), 6);
  EXPECT_EQ(k.Left(3), "가");
  EXPECT_EQ(k.Find("나"), 3);
}

TEST(CString, SearchAndEdit) {
  CString s("a,b,,c");
  EXPECT_EQ(s.Find(','), 1);
  EXPECT_EQ(s.Find(',', 2), 3);
  EXPECT_EQ(s.Find("b,"), 2);
  EXPECT_EQ(s.Find("zz"), -1);
  EXPECT_EQ(s.Find(',', 99), -1);
  EXPECT_EQ(s.ReverseFind(','), 4);
  EXPECT_EQ(s.FindOneOf("cb"), 2);
  CString r(s);
  EXPECT_EQ(r.Replace(",", ";;"), 3);
  EXPECT_EQ(r, "a;;b;;;;c");
  EXPECT_EQ(r.Replace(';', '-'), 6);
  EXPECT_EQ(r.Remove('-'), 6);
  EXPECT_EQ(r, "abc");
  EXPECT_EQ(r.Insert(1, "XY"), 5);
  EXPECT_EQ(r, "aXYbc");
  EXPECT_EQ(r.Delete(1, 2), 3);
  EXPECT_EQ(r, "abc");
  int pos = 0;
  CString tokens("  one two  three ");
  EXPECT_EQ(tokens.Tokenize(" ", pos), "one");
  EXPECT_EQ(tokens.Tokenize(" ", pos), "two");
  EXPECT_EQ(tokens.Tokenize(" ", pos), "three");
  EXPECT_EQ(tokens.Tokenize(" ", pos), "");
  EXPECT_EQ(pos, -1);
  EXPECT_EQ(CString("12ab").SpanIncluding("0123456789"), "12");
  EXPECT_EQ(CString("ab;cd").SpanExcluding(";"), "ab");
}

TEST(CString, TrimCaseAndCompare) {
  CString t(" \t 가 b \r\n");
  EXPECT_EQ(CString(t).TrimLeft(), "가 b \r\n");
  EXPECT_EQ(CString(t).TrimRight(), " \t 가 b");
  EXPECT_EQ(CString(t).Trim(), "가 b");
  EXPECT_EQ(CString("xxaxx").Trim('x'), "a");
  EXPECT_EQ(CString("  ").Trim(), "");
  EXPECT_EQ(CString("Ab가").MakeUpper(), "AB가");
  EXPECT_EQ(CString("Ab가").MakeLower(), "ab가");
  EXPECT_EQ(CString("abc").MakeReverse(), "cba");
  EXPECT_EQ(CString("abc").Compare("abd"), -1);
  EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
  EXPECT_TRUE(CString("a") < CString("b"));
  EXPECT_TRUE("a" == CString("a"));
  EXPECT_TRUE(CString("a") != "b");
  EXPECT_EQ(CString("a") + "b" + CString("c") + 'd', "abcd");
  CString e;
  EXPECT_TRUE(e.IsEmpty());
  e = "x";
  e.Empty();
  EXPECT_EQ(e.GetLength(), 0);
  EXPECT_EQ(CString('-', 3), "---");
}

TEST(CString, BufferAccess) {
  CString s;
  char* p = s.GetBuffer(16);
  strcpy(p, "hello");
  s.ReleaseBuffer();
  EXPECT_EQ(s, "hello");
  EXPECT_EQ(s.GetLength(), 5);
  p = s.GetBufferSetLength(3);
  p[0] = 'J';
  s.ReleaseBuffer(3);
  EXPECT_EQ(s, "Jel");
  EXPECT_STREQ(static_cast<LPCTSTR>(s), "Jel");
}

TEST(CString, Cp949Conversions) {
  std::string cp, back;
  ASSERT_TRUE(AfxUtf8ToCp949("교량", strlen("교량"), cp));
  EXPECT_EQ(cp.size(), 4u);
  ASSERT_TRUE(AfxCp949ToUtf8(cp.data(), cp.size(), back));
  EXPECT_EQ(back, "교량");
  EXPECT_EQ(AfxDecodeTextLine(cp.data(), cp.size()), "교량");
  std::string none;
  EXPECT_FALSE(AfxUtf8ToCp949("\xF0\x9F\x98\x80", 4, none));
  EXPECT_EQ(AfxDecodeTextLine("plain", 5), "plain");
  EXPECT_EQ(AfxDecodeTextLine("\xFF", 1), "\xEF\xBF\xBD");
}

TEST(CString, UsableAsAStandardContainerKey) {
  std::hash<CString> h;
  EXPECT_EQ(h(CString("교량")), h(CString("교량")));
  EXPECT_NE(h(CString("a")), h(CString("b")));
}
