#pragma once
// Option files (".vqx"): the drawing option archive and nothing else, so
// their first four bytes are the archive's version.

#include <mfc/Afx.h>

class COptionStd;

// Writes the store to the file through a temporary file beside it, so a
// failed write leaves an existing file as it was; a failure is reported with
// the platform's message and gives FALSE.
BOOL SaveOptionFile(COptionStd& opt, LPCTSTR lpszPath);
// Reads the store from the file.  A file that cannot be opened shows
// "파일을 열 수 없습니다: <path>"; a damaged, short or foreign file shows the
// platform's archive message; both give FALSE and leave the store as it was.
BOOL LoadOptionFile(COptionStd& opt, LPCTSTR lpszPath);

// The number a grid cell holds: leading blanks skipped, then the longest
// leading decimal number ("12.5mm" 12.5, "1:500" 1, "-3" -3); 0 when the text
// does not begin with one.
double OptionCellNumber(const CString& strText);
// The same truncated toward zero for a count or a choice ("12.9" 12).
int OptionCellInt(const CString& strText);
