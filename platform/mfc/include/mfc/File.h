#pragma once
// Files: CFile on a POSIX descriptor, CMemFile in memory, CStdioFile for text
// lines, and the copy and safe-save helpers the project file uses.
// Failures throw CFileException (pointer convention, see Exception.h), except
// Open, which reports through its result and the optional exception object.

#include <mfc/Exception.h>
#include <mfc/Object.h>
#include <mfc/String.h>

#include <cstdio>
#include <functional>
#include <vector>

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000
  };
  enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };
  static constexpr int hFileNull = -1;

  CFile();
  // Opens or throws CFileException.
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual void Flush();
  virtual void Close();
  // Closes without throwing.
  virtual void Abort();
  virtual BOOL IsOpen() const { return m_hFile != hFileNull; }

  virtual CString GetFilePath() const { return m_strFileName; }
  virtual void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }
  CString GetFileName() const;   // the name without its folder
  CString GetFileTitle() const;  // the name without folder and extension

  static void Remove(LPCTSTR lpszFileName);
  static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);

  int m_hFile;

 protected:
  CString m_strFileName;
  BOOL m_bCloseOnDelete;
};

// A file in memory.  With a grow size of 0 an attached buffer is fixed in
// size; otherwise the file owns its buffer (malloc) and grows it.
class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
 public:
  explicit CMemFile(UINT nGrowBytes = 1024);
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Gives the buffer to the caller (free it with free()) and empties the file.
  BYTE* Detach();
  // A copy of the bytes from 0 to the length of the file.
  std::vector<BYTE> GetBufferCopy() const;

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override { return m_nPosition; }
  ULONGLONG GetLength() const override { return m_nFileSize; }
  void SetLength(ULONGLONG dwNewLen) override;
  void Flush() override {}
  void Close() override;
  void Abort() override;
  BOOL IsOpen() const override { return TRUE; }

 protected:
  void GrowFile(size_t dwNewLen);

  UINT m_nGrowBytes;
  size_t m_nPosition;
  size_t m_nBufferSize;
  size_t m_nFileSize;
  BYTE* m_lpBuffer;
  BOOL m_bAutoDelete;
};

// Text lines.  ReadString drops the line end ("\n" or "\r\n"); a line that is
// not valid UTF-8 is read as code page 949 (the original's text files).
// In text mode WriteString writes every "\n" as "\r\n"; in binary mode the
// text is written as given.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile();
  CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  ~CStdioFile() override;

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
  virtual BOOL ReadString(CString& rString);
  virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
  virtual void WriteString(LPCTSTR lpsz);

  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void Flush() override;
  void Close() override;
  void Abort() override;
  BOOL IsOpen() const override { return m_pStream != NULL; }

  FILE* m_pStream;

 private:
  BOOL m_bText;
};

// Whether a regular file exists at the path.
BOOL AfxFileExists(LPCTSTR lpszPath);

// Copies a file (a backup copy).  With bOverwrite FALSE an existing target is
// left alone and the result is FALSE.  The copy is written beside the target
// and renamed over it, so a failed copy never leaves a half-written target.
BOOL AfxCopyFile(LPCTSTR lpszSource, LPCTSTR lpszTarget, BOOL bOverwrite);

// Writes a file through a temporary file in the target's folder; the target
// is replaced (renamed over) only by Commit.  A CSafeFile destroyed or
// aborted before Commit removes its temporary file and leaves the target as
// it was.  A target that is a symbolic link is written at the file the link
// names (the link stays a link); the temporary file takes the target's
// permissions; temporaries of the same target left by a program that ended
// during a save (older than this program) are removed when it is opened.
class CSafeFile : public CFile {
  DECLARE_DYNAMIC(CSafeFile)
 public:
  CSafeFile();
  ~CSafeFile() override;

  // Creates the temporary file for the target (the target itself is not touched).
  BOOL Open(LPCTSTR lpszTarget, UINT nOpenFlags = modeCreate | modeReadWrite | typeBinary,
            CFileException* pError = NULL) override;
  // Flushes to disk, closes and renames over the target; throws CFileException.
  void Commit();
  void Close() override;  // same as Abort unless committed
  void Abort() override;

  CString GetTargetPath() const { return m_strTarget; }
  CString GetTempPath() const { return m_strFileName; }

 private:
  CString m_strTarget;
  CString m_strWriteTarget;  // m_strTarget with its symbolic links followed
  BOOL m_bCommitted;
};

// Calls `write` on a CSafeFile for the target and commits it when `write`
// returns.  When `write` throws, the temporary file is removed, the target is
// left as it was, and the exception passes on.
void AfxSafeSave(LPCTSTR lpszTarget, const std::function<void(CFile& file)>& write);
