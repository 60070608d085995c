#pragma once
// Exceptions of the class library.  As in the class library they are thrown
// as pointers to objects made with `new`, and the handler frees them:
//
//   try { ... }
//   catch (CException* e) { e->GetErrorMessage(sz, n); e->Delete(); }
//
// The AfxThrow... functions do exactly that.  The TRY/CATCH macros free the
// exception at the end of the handler unless THROW_LAST passes it on.

#include <mfc/Object.h>
#include <mfc/String.h>

#include <exception>

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
  ~CException() override = default;

  // Frees an exception made with `new` (every thrown one).
  void Delete();
  // Copies the message (truncated, NUL-terminated) into the buffer.
  virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
  BOOL GetErrorMessage(CString& strError) const;
  CString GetErrorMessage() const;
  // Shows the message through AfxMessageBox.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const;

  BOOL m_bAutoDelete;
};

class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)
 public:
  explicit CSimpleException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
  using CException::GetErrorMessage;
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
  using CException::GetErrorMessage;
};

// Thrown to cancel an operation the person has stopped or that has already
// told the person about its failure; reporting it shows nothing.
class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)
 public:
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
  int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const override;
  using CException::GetErrorMessage;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum {
    none,
    genericException,
    readOnly,
    endOfFile,
    writeOnly,
    badIndex,
    badClass,
    badSchema,
    badData,  // a stored count, length or value that fails validation
    generic = genericException
  };
  explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = NULL);
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
  using CException::GetErrorMessage;

  int m_cause;
  CString m_strFileName;
  CString m_strDetail;  // what failed, when known (e.g. "text length 70000 beyond the end")
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
    generic = genericException
  };
  explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
  using CException::GetErrorMessage;

  // The cause that matches an errno value.
  static int OsErrorToException(LONG lOsError);
  static int ErrnoToException(int nErrno) { return OsErrorToException(nErrno); }
  static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

// A standard exception (std::bad_alloc above all) caught where a file is
// read, as the class library's exception the load's own handler reports
// and frees: running out of memory, or what the standard exception says.
// Every load entry point catches both kinds, so that a damaged file that
// asks for too much memory is refused like any other.
CException* AfxExceptionFromStd(const std::exception& e);

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = NULL);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName, const CString& strDetail);
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);

// Frees a caught exception at the end of a CATCH block.
class AfxExceptionGuard {
 public:
  explicit AfxExceptionGuard(CException* e) : m_e(e) {}
  ~AfxExceptionGuard() { if (m_e) m_e->Delete(); }
  void Release() { m_e = nullptr; }
  AfxExceptionGuard(const AfxExceptionGuard&) = delete;
  AfxExceptionGuard& operator=(const AfxExceptionGuard&) = delete;

 private:
  CException* m_e;
};

#define TRY try
#define CATCH(class_name, e) catch (class_name * e) { AfxExceptionGuard _afxExceptionGuard(e);
#define AND_CATCH(class_name, e) } catch (class_name * e) { AfxExceptionGuard _afxExceptionGuard(e);
#define END_CATCH }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(CException, e)
#define END_CATCH_ALL }
#define THROW(e) throw e
#define THROW_LAST() do { _afxExceptionGuard.Release(); throw; } while (0)
