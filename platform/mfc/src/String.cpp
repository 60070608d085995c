#include <mfc/String.h>
#include <mfc/Convert.h>

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kWhiteSpace[] = " \t\r\n\v\f";

// The C locale, for number printing and parsing whatever the process
// locale is (the windowing library sets the person's locale at start-up).
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

class CLocaleScope {
 public:
  CLocaleScope() : m_old(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(m_old); }

 private:
  locale_t m_old;
};

int AsciiLower(int c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// One conversion of a printf format.
struct FormatItem {
  std::string flags;
  int width = -1;
  bool widthStar = false;
  int precision = -1;
  bool precisionStar = false;
  bool hasPrecision = false;
  char length[3] = {0, 0, 0};  // "h", "hh", "l", "ll", "L", "q", "j", "z", "t", "I64"
  char conv = 0;
};

// What a conversion character takes from the arguments and how it writes it.
enum class ConvKind { kSigned, kUnsigned, kChar, kFloat, kString, kPointer, kCount, kNone };

ConvKind KindOfConv(char conv) {
  switch (conv) {
    case 'd':
    case 'i':
      return ConvKind::kSigned;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return ConvKind::kUnsigned;
    case 'c':
      return ConvKind::kChar;
    case 's':
    case 'S':
      return ConvKind::kString;
    case 'p':
      return ConvKind::kPointer;
    case 'n':
      return ConvKind::kCount;
    default:
      return conv != 0 && strchr("eEfFgGaA", conv) ? ConvKind::kFloat : ConvKind::kNone;
  }
}

// Parses the conversion after '%'; returns the character after it.
const char* ParseFormatItem(const char* p, FormatItem& s) {
  while (*p && strchr("-+ #0", *p)) s.flags += *p++;
  if (*p == '*') {
    s.widthStar = true;
    ++p;
  } else if (*p >= '0' && *p <= '9') {
    s.width = 0;
    while (*p >= '0' && *p <= '9') s.width = std::min(s.width * 10 + (*p++ - '0'), 1 << 20);
  }
  if (*p == '.') {
    ++p;
    s.hasPrecision = true;
    s.precision = 0;
    if (*p == '*') {
      s.precisionStar = true;
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') s.precision = std::min(s.precision * 10 + (*p++ - '0'), 1 << 20);
    }
  }
  if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
    strcpy(s.length, "ll");
    p += 3;
  } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
    p += 3;
  } else if ((p[0] == 'h' && p[1] == 'h') || (p[0] == 'l' && p[1] == 'l')) {
    s.length[0] = p[0];
    s.length[1] = p[1];
    p += 2;
  } else if (*p && strchr("hlLqjztI", *p)) {
    s.length[0] = *p == 'q' ? 'l' : *p;
    if (*p == 'q') s.length[1] = 'l';
    ++p;
  }
  s.conv = *p;
  return *p ? p + 1 : p;
}

long long ArgAsSigned(const afx_detail::FormatArg* a) {
  if (!a) return 0;
  switch (a->kind) {
    case afx_detail::FormatArg::kSigned: return a->i;
    case afx_detail::FormatArg::kUnsigned: return static_cast<long long>(a->u);
    case afx_detail::FormatArg::kDouble: return static_cast<long long>(a->d);
    case afx_detail::FormatArg::kPointer: return static_cast<long long>(reinterpret_cast<uintptr_t>(a->p));
    case afx_detail::FormatArg::kString: return static_cast<long long>(reinterpret_cast<uintptr_t>(a->s));
    default: return 0;
  }
}

// An integer argument cut to the size its length modifier names ("hh" a
// byte, "h" a short, none or "l" 32 bits unless the argument was passed as
// 64 bits); Wide is long long or unsigned long long, the rest its kind.
template <class Wide, class Byte, class Short, class Int32>
Wide IntegerArg(const afx_detail::FormatArg* a, const std::string& len) {
  Wide v = static_cast<Wide>(ArgAsSigned(a));
  if (len == "hh")
    v = static_cast<Byte>(v);
  else if (len == "h")
    v = static_cast<Short>(v);
  else if (len != "ll" && len != "j" && len != "z" && len != "t" && !(a && a->size == 8))
    v = static_cast<Int32>(v);
  return v;
}

double ArgAsDouble(const afx_detail::FormatArg* a) {
  if (!a) return 0.0;
  switch (a->kind) {
    case afx_detail::FormatArg::kSigned: return static_cast<double>(a->i);
    case afx_detail::FormatArg::kUnsigned: return static_cast<double>(a->u);
    case afx_detail::FormatArg::kDouble: return a->d;
    default: return 0.0;
  }
}

void AppendPrintf(std::string& out, const std::string& pattern, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, pattern);
  va_list ap2;
  va_copy(ap2, ap);
  int n = vsnprintf(buf, sizeof buf, pattern.c_str(), ap);
  va_end(ap);
  if (n < 0) {
    va_end(ap2);
    return;
  }
  if (static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<size_t>(n));
  } else {
    std::vector<char> big(static_cast<size_t>(n) + 1);
    vsnprintf(big.data(), big.size(), pattern.c_str(), ap2);
    out.append(big.data(), static_cast<size_t>(n));
  }
  va_end(ap2);
}

std::string NumberFormatItem(const FormatItem& s, int width, int precision, const char* length, char conv) {
  std::string f = "%" + s.flags;
  if (width >= 0) f += std::to_string(width);
  if (precision >= 0) f += "." + std::to_string(precision);
  f += length;
  f += conv;
  return f;
}

// The longest prefix of `text` that fits in `maxCp949` code-page-949 bytes
// without splitting a character.
size_t PrefixBytesWithin(const char* text, size_t bytes, int maxCp949) {
  int used = 0;
  size_t i = 0;
  while (i < bytes) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int w = c < 0x80 ? 1 : 2;
    size_t n = 1;
    if (c >= 0x80) {
      while (i + n < bytes && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    }
    if (used + w > maxCp949) break;
    used += w;
    i += n;
  }
  return i;
}

struct IconvHandle {
  iconv_t cd;
  IconvHandle(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

bool IsAscii(const char* text, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

// Converts with iconv; with `replace` every byte that cannot be converted
// becomes U+FFFD (only for conversions to UTF-8), else the conversion fails.
bool Convert(iconv_t cd, const char* text, size_t bytes, std::string& out, bool replace) {
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.clear();
  char* in = const_cast<char*>(text);
  size_t inLeft = bytes;
  char buf[1024];
  while (inLeft > 0) {
    char* o = buf;
    size_t oLeft = sizeof buf;
    size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buf, static_cast<size_t>(o - buf));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (!replace) return false;
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  char* o = buf;
  size_t oLeft = sizeof buf;
  if (iconv(cd, nullptr, nullptr, &o, &oLeft) == static_cast<size_t>(-1) && !replace) return false;
  out.append(buf, static_cast<size_t>(o - buf));
  return true;
}

// The converters, one a thread and direction, opened on first use.
iconv_t Utf8ToCp949() {
  thread_local IconvHandle h("CP949", "UTF-8");
  return h.cd;
}

iconv_t Cp949ToUtf8() {
  thread_local IconvHandle h("UTF-8", "CP949");
  return h.cd;
}

// ASCII text is the same in both code pages and is only copied; other text
// goes through the converter, which fails on a byte it cannot convert.
BOOL Recode(iconv_t (*converter)(), const char* text, size_t bytes, std::string& out) {
  if (IsAscii(text, bytes)) {
    out.assign(text, bytes);
    return TRUE;
  }
  return Convert(converter(), text, bytes, out, false);
}

}  // namespace

int GetCp949Length(const char* text, size_t bytes) {
  int n = 0;
  for (size_t i = 0; i < bytes; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80)
      n += 1;
    else if ((c & 0xC0) != 0x80)
      n += 2;
  }
  return n;
}

int GetCp949Length(LPCTSTR text) { return text ? GetCp949Length(text, strlen(text)) : 0; }

BOOL AfxIsValidUtf8(const char* text, size_t bytes) {
  size_t i = 0;
  while (i < bytes) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      cp = c & 0x07;
    } else {
      return FALSE;
    }
    if (i + n >= bytes) return FALSE;
    for (size_t k = 1; k <= n; ++k) {
      unsigned char t = static_cast<unsigned char>(text[i + k]);
      if ((t & 0xC0) != 0x80) return FALSE;
      cp = (cp << 6) | (t & 0x3F);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return FALSE;
    i += n + 1;
  }
  return TRUE;
}

BOOL AfxUtf8ToCp949(const char* text, size_t bytes, std::string& out) {
  return Recode(Utf8ToCp949, text, bytes, out);
}

BOOL AfxCp949ToUtf8(const char* text, size_t bytes, std::string& out) {
  return Recode(Cp949ToUtf8, text, bytes, out);
}

CString AfxDecodeTextLine(const char* text, size_t bytes) {
  if (AfxIsValidUtf8(text, bytes)) return CString(std::string(text, bytes));
  std::string out;
  Convert(Cp949ToUtf8(), text, bytes, out, true);
  return CString(std::move(out));
}

// ------------------------------------------------------------------ CString

int CString::Compare(LPCTSTR psz) const {
  int r = strcmp(m_str.c_str(), psz ? psz : "");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR psz) const { return _stricmp(m_str.c_str(), psz ? psz : ""); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - nFirst); }

CString CString::Mid(int nFirst, int nCount) const {
  int len = GetLength();
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  if (nFirst >= len) return CString();
  if (nCount > len - nFirst) nCount = len - nFirst;
  return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Left(int nCount) const {
  if (nCount < 0) nCount = 0;
  if (nCount >= GetLength()) return *this;
  return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const {
  if (nCount < 0) nCount = 0;
  if (nCount >= GetLength()) return *this;
  return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const {
  return Left(static_cast<int>(strspn(m_str.c_str(), lpszCharSet ? lpszCharSet : "")));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const {
  return Left(static_cast<int>(strcspn(m_str.c_str(), lpszCharSet ? lpszCharSet : "")));
}

CString CString::Tokenize(LPCTSTR pszTokens, int& iStart) const {
  if (iStart < 0 || iStart > GetLength()) {
    iStart = -1;
    return CString();
  }
  const char* set = pszTokens ? pszTokens : "";
  size_t b = m_str.find_first_not_of(set, static_cast<size_t>(iStart));
  if (b == std::string::npos) {
    iStart = -1;
    return CString();
  }
  size_t e = m_str.find_first_of(set, b);
  if (e == std::string::npos) e = m_str.size();
  iStart = static_cast<int>(e) + 1;
  return CString(m_str.substr(b, e - b));
}

CString& CString::MakeUpper() {
  for (char& c : m_str)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_str)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return *this;
}

CString& CString::MakeReverse() {
  std::string r(m_str.rbegin(), m_str.rend());
  m_str.swap(r);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(LPCTSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }

CString& CString::TrimLeft(char chTarget) {
  size_t b = m_str.find_first_not_of(chTarget);
  m_str.erase(0, b == std::string::npos ? m_str.size() : b);
  return *this;
}

CString& CString::TrimLeft(LPCTSTR pszTargets) {
  size_t b = m_str.find_first_not_of(pszTargets ? pszTargets : "");
  m_str.erase(0, b == std::string::npos ? m_str.size() : b);
  return *this;
}

CString& CString::TrimRight(char chTarget) {
  size_t e = m_str.find_last_not_of(chTarget);
  m_str.erase(e == std::string::npos ? 0 : e + 1);
  return *this;
}

CString& CString::TrimRight(LPCTSTR pszTargets) {
  size_t e = m_str.find_last_not_of(pszTargets ? pszTargets : "");
  m_str.erase(e == std::string::npos ? 0 : e + 1);
  return *this;
}

int CString::Find(char ch, int nStart) const {
  if (nStart < 0) nStart = 0;
  if (nStart >= GetLength()) return -1;
  size_t p = m_str.find(ch, static_cast<size_t>(nStart));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(LPCTSTR pszSub, int nStart) const {
  if (nStart < 0) nStart = 0;
  if (nStart > GetLength()) return -1;
  size_t p = m_str.find(pszSub ? pszSub : "", static_cast<size_t>(nStart));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const {
  size_t p = m_str.rfind(ch);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(LPCTSTR pszCharSet) const {
  size_t p = m_str.find_first_of(pszCharSet ? pszCharSet : "");
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(char chOld, char chNew) {
  int n = 0;
  for (char& c : m_str)
    if (c == chOld) {
      c = chNew;
      ++n;
    }
  return n;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew) {
  if (pszOld == NULL || *pszOld == 0) return 0;
  std::string from(pszOld), to(pszNew ? pszNew : "");
  std::string out;
  int n = 0;
  size_t pos = 0;
  for (;;) {
    size_t f = m_str.find(from, pos);
    if (f == std::string::npos) break;
    out.append(m_str, pos, f - pos);
    out += to;
    pos = f + from.size();
    ++n;
  }
  if (n > 0) {
    out.append(m_str, pos, std::string::npos);
    m_str.swap(out);
  }
  return n;
}

int CString::Remove(char ch) {
  size_t before = m_str.size();
  std::string out;
  out.reserve(before);
  for (char c : m_str)
    if (c != ch) out += c;
  m_str.swap(out);
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, char ch) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  m_str.insert(static_cast<size_t>(nIndex), 1, ch);
  return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR psz) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  m_str.insert(static_cast<size_t>(nIndex), psz ? psz : "");
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0) nIndex = 0;
  if (nCount > 0 && nIndex < GetLength()) m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
  return GetLength();
}

LPTSTR CString::GetBuffer(int nMinBufLength) {
  if (nMinBufLength > GetLength()) m_str.resize(static_cast<size_t>(nMinBufLength));
  return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength) {
  m_str.resize(nNewLength > 0 ? static_cast<size_t>(nNewLength) : 0);
  return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0)
    m_str.resize(strnlen(m_str.data(), m_str.size()));
  else if (static_cast<size_t>(nNewLength) <= m_str.size())
    m_str.resize(static_cast<size_t>(nNewLength));
}

void CString::FormatArgs(LPCTSTR pszFormat, const afx_detail::FormatArg* args, int nArgs) {
  using afx_detail::FormatArg;
  std::string out;
  int next = 0;
  auto take = [&]() -> const FormatArg* { return next < nArgs ? &args[next++] : nullptr; };
  CLocaleScope cLocale;
  const char* p = pszFormat ? pszFormat : "";
  while (*p) {
    if (*p != '%') {
      const char* q = strchr(p, '%');
      size_t n = q ? static_cast<size_t>(q - p) : strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    FormatItem s;
    const char* after = ParseFormatItem(p, s);
    int width = s.width;
    int precision = s.hasPrecision ? s.precision : -1;
    if (s.widthStar) {
      long long w = ArgAsSigned(take());
      if (w < 0) {
        s.flags += '-';
        w = -w;
      }
      width = static_cast<int>(std::min<long long>(w, 1 << 20));
    }
    if (s.precisionStar) {
      long long pr = ArgAsSigned(take());
      precision = pr < 0 ? -1 : static_cast<int>(std::min<long long>(pr, 1 << 20));
    }
    std::string len(s.length);
    switch (KindOfConv(s.conv)) {
      case ConvKind::kSigned:
        AppendPrintf(out, NumberFormatItem(s, width, precision, "ll", s.conv),
                     IntegerArg<long long, signed char, short, int32_t>(take(), len));
        break;
      case ConvKind::kUnsigned:
        AppendPrintf(out, NumberFormatItem(s, width, precision, "ll", s.conv),
                     IntegerArg<unsigned long long, unsigned char, unsigned short, uint32_t>(take(), len));
        break;
      case ConvKind::kChar: {
        const FormatArg* a = take();
        std::string one(1, static_cast<char>(ArgAsSigned(a)));
        int pad = width > 1 ? width - 1 : 0;
        if (s.flags.find('-') != std::string::npos)
          out += one + std::string(static_cast<size_t>(pad), ' ');
        else
          out += std::string(static_cast<size_t>(pad), ' ') + one;
        break;
      }
      case ConvKind::kFloat:
        AppendPrintf(out, NumberFormatItem(s, width, precision, "", s.conv), ArgAsDouble(take()));
        break;
      case ConvKind::kString: {
        const FormatArg* a = take();
        const char* text = (a && a->kind == FormatArg::kString && a->s) ? a->s : "(null)";
        size_t bytes = strlen(text);
        if (precision >= 0) bytes = PrefixBytesWithin(text, bytes, precision);
        int cpLen = GetCp949Length(text, bytes);
        size_t pad = width > cpLen ? static_cast<size_t>(width - cpLen) : 0;
        bool left = s.flags.find('-') != std::string::npos;
        if (!left) out.append(pad, ' ');
        out.append(text, bytes);
        if (left) out.append(pad, ' ');
        break;
      }
      case ConvKind::kPointer: {
        const FormatArg* a = take();
        const void* v = (a && a->kind == FormatArg::kPointer) ? a->p : reinterpret_cast<const void*>(ArgAsSigned(a));
        AppendPrintf(out, NumberFormatItem(s, width, -1, "", 'p'), v);
        break;
      }
      case ConvKind::kCount:
        take();
        break;
      case ConvKind::kNone:
        // Not a conversion: kept as written.
        out += '%';
        out.append(p, static_cast<size_t>(after - p));
        break;
    }
    p = after;
  }
  m_str.swap(out);
}

void CString::FormatV(LPCTSTR pszFormat, va_list args) {
  using afx_detail::FormatArg;
  std::vector<FormatArg> list;
  va_list ap;
  va_copy(ap, args);
  const char* p = pszFormat ? pszFormat : "";
  while ((p = strchr(p, '%')) != nullptr) {
    ++p;
    if (*p == '%') {
      ++p;
      continue;
    }
    FormatItem s;
    p = ParseFormatItem(p, s);
    if (s.widthStar) list.push_back(afx_detail::MakeArg(va_arg(ap, int)));
    if (s.precisionStar) list.push_back(afx_detail::MakeArg(va_arg(ap, int)));
    std::string len(s.length);
    switch (KindOfConv(s.conv)) {
      case ConvKind::kSigned:
      case ConvKind::kChar:
        if (len == "ll" || len == "j")
          list.push_back(afx_detail::MakeArg(va_arg(ap, long long)));
        else if (len == "l" || len == "z" || len == "t")
          list.push_back(afx_detail::MakeArg(va_arg(ap, long)));
        else
          list.push_back(afx_detail::MakeArg(va_arg(ap, int)));
        break;
      case ConvKind::kUnsigned:
        if (len == "ll" || len == "j")
          list.push_back(afx_detail::MakeArg(va_arg(ap, unsigned long long)));
        else if (len == "l" || len == "z" || len == "t")
          list.push_back(afx_detail::MakeArg(va_arg(ap, unsigned long)));
        else
          list.push_back(afx_detail::MakeArg(va_arg(ap, unsigned int)));
        break;
      case ConvKind::kFloat:
        if (len == "L")
          list.push_back(afx_detail::MakeArg(va_arg(ap, long double)));
        else
          list.push_back(afx_detail::MakeArg(va_arg(ap, double)));
        break;
      case ConvKind::kString:
        list.push_back(afx_detail::MakeArg(va_arg(ap, const char*)));
        break;
      case ConvKind::kPointer:
      case ConvKind::kCount:
        list.push_back(afx_detail::MakeArg(va_arg(ap, void*)));
        break;
      case ConvKind::kNone:
        break;
    }
  }
  va_end(ap);
  FormatArgs(pszFormat, list.data(), static_cast<int>(list.size()));
}

// ------------------------------------------------------------ number texts

double AfxParseDouble(LPCTSTR text) { return text ? strtod_l(text, nullptr, CLocale()) : 0.0; }

long AfxParseLong(LPCTSTR text) { return text ? strtol_l(text, nullptr, 10, CLocale()) : 0; }

BOOL AfxCheckedLong(LPCTSTR lpszText, long& nValue) {
  if (lpszText == nullptr) return FALSE;
  char* end = nullptr;
  errno = 0;
  const double d = strtod_l(lpszText, &end, CLocale());
  if (end == lpszText || errno == ERANGE) return FALSE;
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  if (*end != 0) return FALSE;
  return AfxCheckedLong(d, nValue);
}

double atof(const CString& s) { return AfxParseDouble(s.GetString()); }
long atol(const CString& s) { return AfxParseLong(s.GetString()); }
int atoi(const CString& s) { return static_cast<int>(AfxParseLong(s.GetString())); }

int _stricmp(LPCTSTR a, LPCTSTR b) { return _strnicmp(a, b, static_cast<size_t>(-1)); }

int _strnicmp(LPCTSTR a, LPCTSTR b, size_t n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a ? a : "");
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b ? b : "");
  for (size_t i = 0; i < n; ++i) {
    int c1 = AsciiLower(p[i]), c2 = AsciiLower(q[i]);
    if (c1 != c2) return c1 < c2 ? -1 : 1;
    if (c1 == 0) break;
  }
  return 0;
}
