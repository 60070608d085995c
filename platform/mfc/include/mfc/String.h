#pragma once
// CString: the program's text type.  It holds UTF-8; lengths, indexes and
// searches count UTF-8 bytes.  Texts go to archives and old text files in
// code page 949 (the original program's Korean code page), converted at the
// file boundary.
//
// Format follows printf, with two differences the reports rely on:
//  - numbers are always printed with the C locale ('.' as decimal point),
//    whatever locale the windowing library has set;
//  - the width and precision of "%s" count code-page-949 bytes (a Hangul
//    syllable counts 2), so padded report columns keep their widths.
// Arguments are passed type-safely (a CString may be passed for "%s").

#include <mfc/AfxTypes.h>

#include <cstdarg>
#include <string>
#include <type_traits>

class CString;

namespace afx_detail {
struct FormatArg {
  enum Kind : unsigned char { kNone, kSigned, kUnsigned, kDouble, kString, kPointer };
  Kind kind = kNone;
  unsigned char size = 0;  // bytes of the integer as the caller's platform knows it
  union {
    long long i;
    unsigned long long u;
    double d;
    const char* s;
    const void* p;
  };
  FormatArg() : i(0) {}
};
inline FormatArg MakeSigned(long long v, unsigned char size) { FormatArg a; a.kind = FormatArg::kSigned; a.size = size; a.i = v; return a; }
inline FormatArg MakeUnsigned(unsigned long long v, unsigned char size) { FormatArg a; a.kind = FormatArg::kUnsigned; a.size = size; a.u = v; return a; }
inline FormatArg MakeArg(char v) { return MakeSigned(v, 1); }
inline FormatArg MakeArg(signed char v) { return MakeSigned(v, 1); }
inline FormatArg MakeArg(unsigned char v) { return MakeUnsigned(v, 1); }
inline FormatArg MakeArg(bool v) { return MakeSigned(v ? 1 : 0, 4); }
inline FormatArg MakeArg(short v) { return MakeSigned(v, 2); }
inline FormatArg MakeArg(unsigned short v) { return MakeUnsigned(v, 2); }
inline FormatArg MakeArg(int v) { return MakeSigned(v, 4); }
inline FormatArg MakeArg(unsigned int v) { return MakeUnsigned(v, 4); }
// `long` is 32 bits in the original program: a value that fits prints as such.
inline FormatArg MakeArg(long v) { return MakeSigned(v, (v >= INT32_MIN && v <= INT32_MAX) ? 4 : 8); }
inline FormatArg MakeArg(unsigned long v) { return MakeUnsigned(v, v <= UINT32_MAX ? 4 : 8); }
inline FormatArg MakeArg(long long v) { return MakeSigned(v, 8); }
inline FormatArg MakeArg(unsigned long long v) { return MakeUnsigned(v, 8); }
inline FormatArg MakeArg(double v) { FormatArg a; a.kind = FormatArg::kDouble; a.d = v; return a; }
inline FormatArg MakeArg(float v) { return MakeArg(static_cast<double>(v)); }
inline FormatArg MakeArg(long double v) { return MakeArg(static_cast<double>(v)); }
inline FormatArg MakeArg(const char* v) { FormatArg a; a.kind = FormatArg::kString; a.s = v; return a; }
inline FormatArg MakeArg(char* v) { return MakeArg(static_cast<const char*>(v)); }
inline FormatArg MakeArg(std::nullptr_t) { FormatArg a; a.kind = FormatArg::kPointer; a.p = nullptr; return a; }
FormatArg MakeArg(const CString& v);
inline FormatArg MakeArg(const std::string& v) { return MakeArg(v.c_str()); }
template <class T>
inline FormatArg MakeArg(T* v) { FormatArg a; a.kind = FormatArg::kPointer; a.p = static_cast<const void*>(v); return a; }
template <class E>
  requires std::is_enum_v<E>
inline FormatArg MakeArg(E v) { return MakeArg(static_cast<std::underlying_type_t<E>>(v)); }
}  // namespace afx_detail

// Code-page-949 byte length of a UTF-8 text: ASCII counts 1, every other
// character 2 (Hangul syllables and the symbols of the code page are
// double-byte).
int GetCp949Length(LPCTSTR text);
int GetCp949Length(const char* text, size_t bytes);

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(LPCTSTR psz) : m_str(psz ? psz : "") {}
  CString(LPCTSTR pch, int nLength) : m_str(pch ? pch : "", pch && nLength > 0 ? static_cast<size_t>(nLength) : 0) {}
  CString(char ch, int nRepeat = 1) : m_str(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}
  CString(const std::string& s) : m_str(s) {}
  CString(std::string&& s) : m_str(std::move(s)) {}
  ~CString() = default;

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(LPCTSTR psz) { m_str = psz ? psz : ""; return *this; }
  CString& operator=(char ch) { m_str.assign(1, ch); return *this; }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  char GetAt(int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
  void SetAt(int nIndex, char ch) { m_str[static_cast<size_t>(nIndex)] = ch; }
  char operator[](int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
  operator LPCTSTR() const { return m_str.c_str(); }
  LPCTSTR GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(LPCTSTR psz) { if (psz) m_str += psz; return *this; }
  CString& operator+=(char ch) { m_str += ch; return *this; }
  void Append(LPCTSTR psz) { *this += psz; }
  void AppendChar(char ch) { m_str += ch; }

  int Compare(LPCTSTR psz) const;
  int CompareNoCase(LPCTSTR psz) const;
  int Collate(LPCTSTR psz) const { return Compare(psz); }
  int CollateNoCase(LPCTSTR psz) const { return CompareNoCase(psz); }

  // Substrings; counts and indexes are clamped as in the class library.
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString SpanIncluding(LPCTSTR lpszCharSet) const;
  CString SpanExcluding(LPCTSTR lpszCharSet) const;
  CString Tokenize(LPCTSTR pszTokens, int& iStart) const;

  CString& MakeUpper();  // ASCII letters only
  CString& MakeLower();
  CString& MakeReverse();

  // Without an argument these remove white space (blank, tab, CR, LF, VT, FF).
  CString& Trim();
  CString& Trim(char chTarget);
  CString& Trim(LPCTSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(char chTarget);
  CString& TrimLeft(LPCTSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(char chTarget);
  CString& TrimRight(LPCTSTR pszTargets);

  int Find(char ch, int nStart = 0) const;
  int Find(LPCTSTR pszSub, int nStart = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCTSTR pszCharSet) const;

  int Replace(char chOld, char chNew);
  int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
  int Remove(char ch);
  int Insert(int nIndex, char ch);
  int Insert(int nIndex, LPCTSTR psz);
  int Delete(int nIndex, int nCount = 1);

  // Raw buffer access: GetBuffer makes room for at least nMinBufLength
  // bytes; ReleaseBuffer(-1) takes the length up to the first NUL.
  LPTSTR GetBuffer(int nMinBufLength = 0);
  LPTSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);
  void FreeExtra() { m_str.shrink_to_fit(); }
  void Preallocate(int nLength) { if (nLength > 0) m_str.reserve(static_cast<size_t>(nLength)); }

  template <class... Args>
  void Format(LPCTSTR pszFormat, const Args&... args) {
    const afx_detail::FormatArg a[] = {afx_detail::MakeArg(args)..., afx_detail::FormatArg()};
    FormatArgs(pszFormat, a, static_cast<int>(sizeof...(Args)));
  }
  template <class... Args>
  void AppendFormat(LPCTSTR pszFormat, const Args&... args) {
    CString s;
    s.Format(pszFormat, args...);
    *this += s;
  }
  void FormatV(LPCTSTR pszFormat, va_list args);
  void FormatArgs(LPCTSTR pszFormat, const afx_detail::FormatArg* args, int nArgs);

  friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, LPCTSTR b) { CString r(a); r += b; return r; }
  friend CString operator+(LPCTSTR a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
  friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }
  friend bool operator!=(const CString& a, LPCTSTR b) { return a.Compare(b) != 0; }
  friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
  friend bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
  friend bool operator<(LPCTSTR a, const CString& b) { return b.Compare(a) > 0; }
  friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
  friend bool operator>(const CString& a, LPCTSTR b) { return a.Compare(b) > 0; }
  friend bool operator>(LPCTSTR a, const CString& b) { return b.Compare(a) < 0; }
  friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
  friend bool operator<=(const CString& a, LPCTSTR b) { return a.Compare(b) <= 0; }
  friend bool operator<=(LPCTSTR a, const CString& b) { return b.Compare(a) >= 0; }
  friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
  friend bool operator>=(const CString& a, LPCTSTR b) { return a.Compare(b) >= 0; }
  friend bool operator>=(LPCTSTR a, const CString& b) { return b.Compare(a) <= 0; }

 private:
  std::string m_str;
};

template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

namespace afx_detail {
inline FormatArg MakeArg(const CString& v) { return MakeArg(v.GetString()); }
}  // namespace afx_detail

// Locale-independent number parsing of a text (the C library's atof and
// atol follow the process locale, which the windowing library may change;
// the program keeps LC_NUMERIC at "C" after creating its application object
// so that calls on plain C texts agree).
double atof(const CString& s);
long atol(const CString& s);
int atoi(const CString& s);
double AfxParseDouble(LPCTSTR text);
long AfxParseLong(LPCTSTR text);
inline double _ttof(LPCTSTR s) { return AfxParseDouble(s); }
inline double _tstof(LPCTSTR s) { return AfxParseDouble(s); }
inline int _ttoi(LPCTSTR s) { return static_cast<int>(AfxParseLong(s)); }
inline long _ttol(LPCTSTR s) { return AfxParseLong(s); }
inline size_t _tcslen(LPCTSTR s) { return strlen(s); }
inline int _tcscmp(LPCTSTR a, LPCTSTR b) { return strcmp(a, b); }
inline int _tcsncmp(LPCTSTR a, LPCTSTR b, size_t n) { return strncmp(a, b, n); }
int _stricmp(LPCTSTR a, LPCTSTR b);
int _strnicmp(LPCTSTR a, LPCTSTR b, size_t n);
inline int _tcsicmp(LPCTSTR a, LPCTSTR b) { return _stricmp(a, b); }
inline int _tcsnicmp(LPCTSTR a, LPCTSTR b, size_t n) { return _strnicmp(a, b, n); }
inline LPTSTR _tcscpy(LPTSTR d, LPCTSTR s) { return strcpy(d, s); }
inline LPTSTR _tcsncpy(LPTSTR d, LPCTSTR s, size_t n) { return strncpy(d, s, n); }
inline LPTSTR _tcscat(LPTSTR d, LPCTSTR s) { return strcat(d, s); }
inline LPCTSTR _tcschr(LPCTSTR s, int c) { return strchr(s, c); }
inline LPCTSTR _tcsstr(LPCTSTR s, LPCTSTR sub) { return strstr(s, sub); }

// Conversion between the program's UTF-8 and code page 949.  Each returns
// FALSE (and leaves `out` unspecified) when the text cannot be converted.
BOOL AfxUtf8ToCp949(const char* text, size_t bytes, std::string& out);
BOOL AfxCp949ToUtf8(const char* text, size_t bytes, std::string& out);
// A line of an old text file: kept when it is valid UTF-8, else read as
// code page 949 (bytes that are not code page 949 become U+FFFD).
CString AfxDecodeTextLine(const char* text, size_t bytes);
BOOL AfxIsValidUtf8(const char* text, size_t bytes);
