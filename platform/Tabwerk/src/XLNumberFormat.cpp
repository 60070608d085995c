#include <Tabwerk/XLNumberFormat.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <Tabwerk/XLFormula.h>

namespace {

std::vector<std::string> SplitSections(const std::string& f) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '"') quoted = !quoted;
    if (c == '\\' && i + 1 < f.size() && !quoted) { out.back() += c; out.back() += f[++i]; continue; }
    if (c == ';' && !quoted) { out.emplace_back(); continue; }
    out.back() += c;
  }
  return out;
}

// Digits of |d| rounded to nDec decimals, as integer and fraction texts.
void Digits(double d, int nDec, std::string& intPart, std::string& fracPart) {
  double r = CXLNumberFormat::RoundDecimal(std::fabs(d), nDec);
  std::vector<char> buf(64 + static_cast<size_t>(nDec) + 400);
  std::snprintf(buf.data(), buf.size(), "%.*f", nDec, r);
  std::string s = buf.data();
  size_t dot = s.find('.');
  intPart = dot == std::string::npos ? s : s.substr(0, dot);
  fracPart = dot == std::string::npos ? "" : s.substr(dot + 1);
}

struct CSection {
  std::string prefix, suffix;
  int intZeros = 0;      // '0' placeholders before the point
  int intPlaces = 0;     // all placeholders before the point
  int decZeros = 0;      // '0' after the point
  int decPlaces = 0;     // all placeholders after the point
  bool thousands = false;
  int percent = 0;
  bool sci = false;
  bool sciPlus = false;
  int expZeros = 0;
  bool text = false;     // "@"
  bool anyDigit = false;
  bool point = false;    // a decimal point is written
};

CSection ParseSection(const std::string& f) {
  CSection s;
  bool afterPoint = false, seenDigit = false, inExp = false;
  std::string* lit = &s.prefix;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    switch (c) {
      case '"': {
        size_t j = f.find('"', i + 1);
        if (j == std::string::npos) j = f.size();
        *lit += f.substr(i + 1, j - i - 1);
        i = j;
        break;
      }
      case '\\': if (i + 1 < f.size()) *lit += f[++i]; break;
      case '_': if (i + 1 < f.size()) { ++i; *lit += ' '; } break;
      case '*': if (i + 1 < f.size()) ++i; break;
      case '[': { size_t j = f.find(']', i); i = j == std::string::npos ? f.size() : j; break; }
      case '@': s.text = true; lit = &s.suffix; break;
      case '0': case '#': case '?':
        seenDigit = true;
        s.anyDigit = true;
        lit = &s.suffix;
        if (inExp) { if (c == '0') ++s.expZeros; }
        else if (afterPoint) { ++s.decPlaces; if (c != '#') ++s.decZeros; }
        else { ++s.intPlaces; if (c != '#') ++s.intZeros; }
        break;
      case '.':
        if (!inExp && !afterPoint) { afterPoint = true; s.point = true; lit = &s.suffix; seenDigit = true; }
        else *lit += c;
        break;
      case ',':
        if (seenDigit && !afterPoint && !inExp && i + 1 < f.size() && (f[i + 1] == '#' || f[i + 1] == '0'))
          s.thousands = true;
        else if (!seenDigit) *lit += c;
        break;
      case '%': ++s.percent; *lit += '%'; break;
      case 'E': case 'e':
        if (seenDigit && i + 1 < f.size() && (f[i + 1] == '+' || f[i + 1] == '-')) {
          s.sci = true;
          s.sciPlus = f[i + 1] == '+';
          inExp = true;
          ++i;
          break;
        }
        *lit += c;
        break;
      default: *lit += c;
    }
  }
  return s;
}

std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

std::string RenderSection(double d, const CSection& s, bool bSigned) {
  for (int i = 0; i < s.percent; ++i) d *= 100.0;
  std::string body;
  bool negative = d < 0;
  if (s.sci) {
    double a = std::fabs(d);
    int ex = 0;
    if (a != 0) {
      ex = static_cast<int>(std::floor(std::log10(a)));
      // Exponent steps of the integer placeholders (##0.0E+0 gives
      // engineering notation).
      int step = s.intPlaces > 1 && s.intZeros < s.intPlaces ? s.intPlaces : 1;
      if (step > 1) ex = static_cast<int>(std::floor(static_cast<double>(ex) / step)) * step;
      else ex -= std::max(0, s.intZeros - 1);
    }
    double mant = a / std::pow(10.0, ex);
    std::string ip, fp;
    Digits(mant, s.decPlaces, ip, fp);
    if (ip.size() > static_cast<size_t>(std::max(1, s.intPlaces)) && a != 0) {
      ++ex;
      Digits(a / std::pow(10.0, ex), s.decPlaces, ip, fp);
    }
    while (static_cast<int>(fp.size()) > s.decZeros && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (ip == "0" && s.intZeros == 0) ip.clear();
    body = ip;
    if (s.decPlaces > 0 && (!fp.empty() || s.decZeros > 0)) body += "." + fp;
    std::string es = std::to_string(std::abs(ex));
    while (static_cast<int>(es.size()) < s.expZeros) es.insert(es.begin(), '0');
    body += "E";
    body += ex < 0 ? "-" : (s.sciPlus ? "+" : "");
    body += es;
  } else {
    std::string ip, fp;
    Digits(d, s.decPlaces, ip, fp);
    while (static_cast<int>(fp.size()) > s.decZeros && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (ip == "0" && s.intZeros == 0) ip.clear();
    while (static_cast<int>(ip.size()) < s.intZeros) ip.insert(ip.begin(), '0');
    if (s.thousands) ip = Group(ip);
    body = ip;
    // A point written in the format shows even with no digit after it
    // ("###0." gives "12.").
    if (s.point) body += "." + fp;
  }
  std::string out = s.prefix + body + s.suffix;
  if (negative && bSigned) out.insert(out.begin(), '-');
  return out;
}

bool IsGeneral(const std::string& f) {
  if (f.empty()) return true;
  std::string u;
  for (char c : f) u += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return u == "general" || u == "g/표준";
}

}  // namespace

double CXLNumberFormat::RoundDecimal(double d, int nDecimals) {
  if (!std::isfinite(d)) return d;
  if (nDecimals > 15) return d;
  double scale = std::pow(10.0, std::abs(nDecimals));
  double v = nDecimals >= 0 ? d * scale : d / scale;
  // The product carries binary noise (2.675 * 100 = 267.49999999999997);
  // reading it back from its 15 significant digits removes it.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  v = std::strtod(buf, nullptr);
  double r = std::floor(std::fabs(v) + 0.5);
  r = std::copysign(r, v);
  return nDecimals >= 0 ? r / scale : r * scale;
}

std::string CXLNumberFormat::General(double d) {
  if (!std::isfinite(d)) return "#NUM!";
  if (d == 0) return "0";
  double a = std::fabs(d);
  std::string out;
  if (a >= 1e11 || a < 1e-9) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.5E", d);
    std::string s = buf;
    size_t e = s.find('E');
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
    return mant + "E" + ex;
  }
  int intDigits = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
  int dec = std::max(0, 10 - intDigits);
  double r = RoundDecimal(d, dec);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", dec, r);
  out = buf;
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  return out;
}

std::string CXLNumberFormat::FormatNumber(double d, const std::string& strFormat) {
  if (!std::isfinite(d)) return "#NUM!";
  if (IsGeneral(strFormat)) return General(d);
  std::vector<std::string> secs = SplitSections(strFormat);
  const std::string* f = &secs[0];
  bool bSigned = true;
  if (d < 0 && secs.size() >= 2) { f = &secs[1]; bSigned = false; }
  else if (d == 0 && secs.size() >= 3) f = &secs[2];
  if (IsGeneral(*f)) return General(bSigned ? d : std::fabs(d));
  CSection s = ParseSection(*f);
  if (!s.anyDigit && !s.sci) {
    // A section of literals only shows them.
    return s.prefix + s.suffix;
  }
  return RenderSection(d, s, bSigned);
}

std::string CXLNumberFormat::Format(const CXLValue& v, const std::string& strFormat) {
  switch (v.m_nType) {
    case CXLValue::Empty: return "";
    case CXLValue::Error: return XLErrorText(v.m_nError);
    case CXLValue::Bool: return v.m_dNumber != 0 ? "TRUE" : "FALSE";
    case CXLValue::Text: {
      std::vector<std::string> secs = SplitSections(strFormat);
      if (secs.size() >= 4 || (secs.size() == 1 && secs[0].find('@') != std::string::npos)) {
        CSection s = ParseSection(secs.size() >= 4 ? secs[3] : secs[0]);
        if (s.text) return s.prefix + v.m_strText + s.suffix;
      }
      return v.m_strText;
    }
    case CXLValue::Number: return FormatNumber(v.m_dNumber, strFormat);
  }
  return "";
}
