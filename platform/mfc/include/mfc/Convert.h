#pragma once
// Stored numbers that become integers.  A loader that turns a stored double
// or a number text into an integer goes through these: a NaN, an infinity or
// a value outside the original program's 32-bit long has no integer meaning
// (the plain conversion is undefined behaviour), so the record is damaged.
// A value inside the range is cut toward zero, as the plain conversion does.

#include <mfc/Exception.h>
#include <mfc/String.h>

#include <cmath>

// TRUE and nValue when dValue is finite and within -2^31 .. 2^31 - 1 once cut
// toward zero; FALSE (nValue untouched) otherwise.
inline BOOL AfxCheckedLong(double dValue, long& nValue) {
  if (!std::isfinite(dValue) || !(dValue > -2147483649.0 && dValue < 2147483648.0)) return FALSE;
  nValue = static_cast<long>(dValue);
  return TRUE;
}

// A number text (blanks around it allowed, "73", "1.0" or "1e2" alike, read
// without the process locale) checked as above; FALSE for an empty text, one
// that is not a number, or a value out of range.
BOOL AfxCheckedLong(LPCTSTR lpszText, long& nValue);

// The archive form: a stored double that is not such an integer is a damaged
// record (CArchiveException::badData naming the value).
inline long AfxStoredLong(double dValue) {
  long n = 0;
  if (!AfxCheckedLong(dValue, n)) {
    CString detail;
    detail.Format("A stored number (%g) is not an integer of the record's range.", dValue);
    AfxThrowArchiveException(CArchiveException::badData, NULL, detail);
  }
  return n;
}
