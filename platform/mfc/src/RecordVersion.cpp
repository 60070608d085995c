#include <mfc/RecordVersion.h>

CNewerRecordException::CNewerRecordException(LPCTSTR lpszRecord, long nVersion, long nWritten)
    : CArchiveException(CArchiveException::badSchema), m_strRecord(lpszRecord), m_nVersion(nVersion),
      m_nWritten(nWritten) {
  m_strDetail.Format("%s version %ld was written by a later program (this one writes %ld).", lpszRecord, nVersion,
                     nWritten);
}

void AfxCheckRecordVersion(long nVersion, long nWritten, LPCTSTR lpszRecord) {
  if (nVersion > nWritten) throw new CNewerRecordException(lpszRecord, nVersion, nWritten);
}
