/*
 * Builds the messages of the exception classes and throws them. The throwing helpers allocate the
 * exception with new and throw the pointer, so whoever catches one ends it with Delete. The
 * archive and file classes turn their cause into text in the buffer form of GetErrorMessage, and
 * the CString forms and ReportError are built on that one. System errors enter through
 * ThrowOsError, which maps errno to a cause and keeps the number for the message.
 */
#include <mfc/Afx.h>

#include <cerrno>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {
// Cuts the text to fit and leaves room for the null: with nMaxError 5, "Out of memory." becomes
// "Out ", four characters and the terminator. The help context is cleared even when there is no
// buffer to fill.
BOOL CopyMessage(const CString& text, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError == nullptr || nMaxError == 0) return FALSE;
  size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), nMaxError - 1);
  memcpy(lpszError, text.GetString(), n);
  lpszError[n] = 0;
  return TRUE;
}

// Gives for instance "The disk is full. (a.dat)"; an empty name adds nothing.
CString WithName(const char* what, const CString& name) {
  CString s(what);
  if (!name.IsEmpty()) s += CString(" (") + name + ")";
  return s;
}
}  // namespace

void CException::Delete() {
  // The object may be gone after this call, so the pointer must not be used again.
  if (m_bAutoDelete) delete this;
}

// The base has no text: it empties the buffer and returns FALSE, which makes ReportError use its
// general sentence.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError && nMaxError > 0) *lpszError = 0;
  return FALSE;
}

BOOL CException::GetErrorMessage(CString& strError) const {
  char buf[1024];
  // Calls the buffer form, so a class overrides just that one to serve all three. Text beyond 1023
  // characters is cut.
  BOOL ok = GetErrorMessage(buf, sizeof buf);
  strError = ok ? buf : "";
  return ok;
}

CString CException::GetErrorMessage() const {
  CString s;
  GetErrorMessage(s);
  return s;
}

int CException::ReportError(UINT nType, UINT nMessageID) const {
  (void)nMessageID;
  CString s;
  if (!GetErrorMessage(s) || s.IsEmpty()) s = "An unexpected error occurred.";
  return AfxMessageBox(s, nType);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CopyMessage("The operation is not supported.", lpszError, nMaxError, pnHelpContext);
}

BOOL CUserException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return CException::GetErrorMessage(lpszError, nMaxError, pnHelpContext);
}

// Shows no message box and answers as if OK had been pressed.
int CUserException::ReportError(UINT, UINT) const { return IDOK; }

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  const char* what;
  // The default case gives text to causes without a sentence of their own, so what is set on every
  // path.
  switch (m_cause) {
    case none: what = "No archive error."; break;
    case readOnly: what = "An archive opened for loading was written to."; break;
    case endOfFile: what = "The file ended before all of its data was read."; break;
    case writeOnly: what = "An archive opened for storing was read from."; break;
    case badIndex: what = "The file does not have the expected format."; break;
    case badClass: what = "The file holds an object of an unknown or unexpected class."; break;
    case badSchema: what = "The file holds an object of an unsupported version."; break;
    case badData: what = "The file holds a damaged count, length or value."; break;
    default: what = "The file could not be read or written."; break;
  }
  CString s = WithName(what, m_strFileName);
  // m_strDetail is filled after construction, by AfxExceptionFromStd or the three-argument throw,
  // and follows the file name.
  if (!m_strDetail.IsEmpty()) s += CString(" ") + m_strDetail;
  return CopyMessage(s, lpszError, nMaxError, pnHelpContext);
}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  const char* what;
  switch (m_cause) {
    case none: what = "No file error."; break;
    case fileNotFound: what = "The file was not found."; break;
    case badPath: what = "The path is not valid."; break;
    case tooManyOpenFiles: what = "Too many files are open."; break;
    case accessDenied: what = "Access to the file was denied."; break;
    case invalidFile: what = "The file handle is not valid."; break;
    case removeCurrentDir: what = "The current folder cannot be removed."; break;
    case directoryFull: what = "The folder is full."; break;
    case badSeek: what = "The file position could not be set."; break;
    case hardIO: what = "A hardware error occurred while using the file."; break;
    case sharingViolation: what = "The file is in use."; break;
    case lockViolation: what = "The file is locked."; break;
    case diskFull: what = "The disk is full."; break;
    case endOfFile: what = "The end of the file was reached."; break;
    default: what = "The file could not be used."; break;
  }
  CString s = WithName(what, m_strFileName);
  // A cause without a system error comes with -1 or 0, for which no system text is added.
  if (m_lOsError > 0) s += CString(" ") + strerror(static_cast<int>(m_lOsError));
  return CopyMessage(s, lpszError, nMaxError, pnHelpContext);
}

// Several errno values share one cause, so the mapping cannot be reversed: EACCES and EROFS both
// become accessDenied. The exact reason survives in m_lOsError. Values not listed become
// genericException.
int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    default: return genericException;
  }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
  AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AfxThrowMemoryException() { throw new CMemoryException(); }
void AfxThrowNotSupportedException() { throw new CNotSupportedException(); }
void AfxThrowUserException() { throw new CUserException(); }
void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}
// Returns the exception instead of throwing it; the caller then owns it and must throw or Delete
// it. The cause genericException has no case in GetErrorMessage, so the text starts with the
// default sentence, followed by the detail set here.
CException* AfxExceptionFromStd(const std::exception& e) {
  CArchiveException* p = new CArchiveException(CArchiveException::genericException);
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
    p->m_strDetail = "There is not enough memory to read it.";
  else
    p->m_strDetail = CString("It failed: ") + e.what();
  return p;
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName, const CString& strDetail) {
  CArchiveException* e = new CArchiveException(cause, lpszArchiveName);
  e->m_strDetail = strDetail;
  throw e;
}
void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  throw new CFileException(cause, lOsError, lpszFileName);
}
