#include <mfc/Time.h>

#include <vector>

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  struct tm t = {};
  t.tm_year = nYear - 1900;
  t.tm_mon = nMonth - 1;
  t.tm_mday = nDay;
  t.tm_hour = nHour;
  t.tm_min = nMin;
  t.tm_sec = nSec;
  t.tm_isdst = nDST;
  m_time = mktime(&t);
}

CTime CTime::GetCurrentTime() { return CTime(time(nullptr)); }

struct tm CTime::Local() const {
  struct tm t = {};
  time_t v = m_time;
  localtime_r(&v, &t);
  return t;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }

namespace {
CString FormatTm(const struct tm& t, LPCTSTR pszFormat) {
  if (pszFormat == nullptr || *pszFormat == 0) return CString();
  std::vector<char> buf(256);
  for (int tries = 0; tries < 8; ++tries) {
    size_t n = strftime(buf.data(), buf.size(), pszFormat, &t);
    if (n > 0) return CString(buf.data(), static_cast<int>(n));
    buf.resize(buf.size() * 4);
  }
  return CString();
}
}  // namespace

CString CTime::Format(LPCTSTR pszFormat) const { return FormatTm(Local(), pszFormat); }

CString CTime::FormatGmt(LPCTSTR pszFormat) const {
  struct tm t = {};
  time_t v = m_time;
  gmtime_r(&v, &t);
  return FormatTm(t, pszFormat);
}
