#pragma once
// The version that the archive of a foundation record begins with.

#include <mfc/Afx.h>

namespace qz_conc_archive
{
// Reads the version; one below 0 or above nKnown, the newest this program
// writes, is refused (badSchema).
inline int ReadVersion(CArchive& ar, int nKnown)
{
	int nVersion = 0;
	ar >> nVersion;
	if (nVersion < 0 || nVersion > nKnown)
		AfxThrowArchiveException(CArchiveException::badSchema);
	return nVersion;
}
}  // namespace qz_conc_archive
