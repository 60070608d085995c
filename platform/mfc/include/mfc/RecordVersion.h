#pragma once
// Versions of stored records.  A record whose stored version is above the
// one this program writes comes from a later program: its layout is unknown,
// so nothing of it may be read as if it were ours.  The whole file is then
// refused (CNewerRecordException, a CArchiveException::badSchema).
#include <mfc/Exception.h>

class CNewerRecordException : public CArchiveException {
 public:
  CNewerRecordException(LPCTSTR lpszRecord, long nVersion, long nWritten);

  CString m_strRecord;  // the record's name
  long m_nVersion;      // the version found in the file
  long m_nWritten;      // the version this program writes
};

// Throws CNewerRecordException when nVersion is above nWritten.
void AfxCheckRecordVersion(long nVersion, long nWritten, LPCTSTR lpszRecord);
