/*
 * Implements files over a system descriptor (CFile), a memory buffer (CMemFile), a buffered stdio
 * stream (CStdioFile) and a temporary that replaces its target on success (CSafeFile). Open
 * reports failure through a CFileException passed in, while system errors in reading, writing and
 * seeking are thrown. For the classes with a descriptor, m_hFile is the shared state, and
 * hFileNull means closed. AfxSafeSave runs a save as CSafeFile Open, the caller's writer, then
 * Commit; until the rename in Commit the target keeps its old content. AfxCopyFile is built on it.
 */
#include <mfc/File.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CSafeFile, CFile)

namespace {

void FillError(CFileException* pError, int err, LPCTSTR lpszFileName) {
  if (pError == nullptr) return;
  pError->m_cause = CFileException::OsErrorToException(err);
  pError->m_lOsError = err;
  pError->m_strFileName = lpszFileName;
}

// Opens a descriptor with the class library's open flags; -1 and errno on failure.
int OpenDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags) {
  int flags = O_CLOEXEC;
  switch (nOpenFlags & 3) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (nOpenFlags & CFile::modeCreate) {
    flags |= O_CREAT;
    if (!(nOpenFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
  }
  int fd;
  do {
    fd = ::open(lpszFileName, flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st;
  // A folder can be opened for reading without an error, so it is refused here. errno is set after
  // close, which could overwrite it.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

// Gives "." for "a.txt", "/" for "/a.txt" and "/p" for "/p/a.txt".
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The umask can be read only by setting it, so it is changed and put back at once, and the static
// keeps the result to do this a single time. A mask of 022 gives 0666 & ~022 = 0644.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    mode_t mask = umask(022);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// The time this program started (the library is loaded with it): a save's
// temporary file older than this cannot belong to a save still running here.
const time_t g_tProgramStart = time(nullptr);

// The path a write to `path` reaches: symbolic links are followed (a link
// to a file that does not exist yet reaches that file's path); a loop or a
// chain too long leaves the last path reached.
std::string FollowLinks(const std::string& path) {
  std::string cur = path;
  for (int i = 0; i < 40; ++i) {
    struct stat st;
    if (lstat(cur.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    // Some links report a size of 0, hence the 255. The extra byte shows truncation: if readlink
    // fills the whole buffer, the target may be cut, and the path so far is kept.
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    ssize_t n = readlink(cur.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size()) break;
    link.resize(static_cast<size_t>(n));
    // A relative link counts from the folder holding it: "b.txt" found at /p/link leads to
    // /p/b.txt.
    cur = link[0] == '/' ? link : DirectoryOf(cur) + "/" + link;
  }
  return cur;
}

// Whether `entry` is a name mkostemp makes for the target `name`:
// "." name "." and six letters or digits.
bool IsTempNameOf(const std::string& entry, const std::string& name) {
  // For "a.txt" the prefix is ".a.txt." with 7 characters, so a match has 13. The length is
  // checked first, which leaves exactly six characters to test.
  const std::string prefix = "." + name + ".";
  if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries of saves of `name` in `dir` that a program ended
// during the save left behind: only our own pattern, only regular files of
// this user, only those last written before this program started.
void RemoveStaleTemporaries(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return;
  while (dirent* e = readdir(d)) {
    if (!IsTempNameOf(e->d_name, name)) continue;
    const std::string path = dir + "/" + e->d_name;
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link with a matching name is skipped, not
    // followed.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    if (st.st_mtime < g_tProgramStart) ::unlink(path.c_str());
  }
  closedir(d);
}

}  // namespace

// ------------------------------------------------------------------- CFile

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) {
    ::close(m_hFile);
    m_hFile = hFileNull;
  }
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // A file still open is closed first, even if the new open then fails.
  if (m_hFile != hFileNull) Abort();
  int fd = OpenDescriptor(lpszFileName, nOpenFlags);
  if (fd < 0) {
    FillError(pError, errno, lpszFileName);
    return FALSE;
  }
  m_hFile = fd;
  m_bCloseOnDelete = TRUE;
  m_strFileName = lpszFileName;
  return TRUE;
}

namespace {
// Moves nCount bytes by repeated calls of move(done), which reads or writes
// from byte done on, again after an interruption; stops early only when a
// call moves nothing. Returns the bytes moved.
template <class Move>
UINT MoveAll(UINT nCount, const CString& strFileName, Move move) {
  UINT done = 0;
  while (done < nCount) {
    ssize_t n = move(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      CFileException::ThrowOsError(errno, strFileName);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}
}  // namespace

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  BYTE* p = static_cast<BYTE*>(lpBuf);
  // A count below nCount means the end of the file was reached; a system error throws instead.
  return MoveAll(nCount, m_strFileName, [&](UINT done) { return ::read(m_hFile, p + done, nCount - done); });
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  const BYTE* p = static_cast<const BYTE*>(lpBuf);
  // A short write is continued by MoveAll, so a smaller total means write returned 0, which is
  // reported as a full disk.
  if (MoveAll(nCount, m_strFileName, [&](UINT done) { return ::write(m_hFile, p + done, nCount - done); }) < nCount)
    AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
  off_t r = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
  if (r < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetPosition() const {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  off_t r = ::lseek(m_hFile, 0, SEEK_CUR);
  if (r < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  struct stat st;
  if (fstat(m_hFile, &st) != 0) CFileException::ThrowOsError(errno, m_strFileName);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  // The file position stays where it was, even when it is now beyond the end.
  if (ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) CFileException::ThrowOsError(errno, m_strFileName);
}

// Writes go straight to the system; Flush has nothing of its own to write.
void CFile::Flush() {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
}

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  int fd = m_hFile;
  // The members are cleared before close, so the object counts as closed even if the error below
  // is thrown, and the descriptor is not closed twice. An interrupted close is taken as done.
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  if (::close(fd) != 0 && errno != EINTR) CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  ::close(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const {
  // Both kinds of separator count, and the later one wins. Without one the result is -1, and
  // Mid(0) returns the whole name.
  int slash = std::max(m_strFileName.ReverseFind('/'), m_strFileName.ReverseFind('\\'));
  return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  // A dot at index 0 starts no extension: ".profile" stays whole, while "a.tar.gz" gives "a.tar".
  return dot > 0 ? name.Left(dot) : name;
}

void CFile::Remove(LPCTSTR lpszFileName) {
  if (::unlink(lpszFileName) != 0) CFileException::ThrowOsError(errno, lpszFileName);
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
  if (::rename(lpszOldName, lpszNewName) != 0) CFileException::ThrowOsError(errno, lpszOldName);
}

// ---------------------------------------------------------------- CMemFile

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(nullptr),
      m_bAutoDelete(TRUE) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : CMemFile(nGrowBytes) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() {
  if (m_bAutoDelete) free(m_lpBuffer);
}

// The caller keeps ownership of lpBuffer. With nGrowBytes 0 its bytes are the file's content,
// ready to read, and it cannot grow; otherwise the file starts empty and the buffer is space to
// write into.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  if (m_bAutoDelete) free(m_lpBuffer);
  m_lpBuffer = lpBuffer;
  m_nBufferSize = nBufferSize;
  m_nGrowBytes = nGrowBytes;
  m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
  m_nPosition = 0;
  m_bAutoDelete = FALSE;
}

// Ownership passes to the caller; a buffer allocated in GrowFile must be released with free. The
// object is left empty and owns what it allocates next.
BYTE* CMemFile::Detach() {
  BYTE* p = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = TRUE;
  return p;
}

std::vector<BYTE> CMemFile::GetBufferCopy() const {
  return m_nFileSize ? std::vector<BYTE>(m_lpBuffer, m_lpBuffer + m_nFileSize) : std::vector<BYTE>();
}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError) {
  if (pError) pError->m_cause = CFileException::genericException;
  return FALSE;
}

// Makes room without changing the file's length. A step is m_nGrowBytes or half the buffer,
// whichever is larger, so big buffers grow in fewer steps: with 4096 bytes and m_nGrowBytes 1024,
// a need of 5000 gives 4096 + 2048 = 6144.
void CMemFile::GrowFile(size_t dwNewLen) {
  if (dwNewLen <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  size_t newSize = m_nBufferSize;
  while (newSize < dwNewLen) newSize += std::max<size_t>(m_nGrowBytes, newSize / 2);
  BYTE* p;
  if (m_bAutoDelete) {
    p = static_cast<BYTE*>(realloc(m_lpBuffer, newSize));
    if (p == nullptr) AfxThrowMemoryException();
  } else {
    // An attached buffer belongs to the caller: grow into a buffer of our own.
    p = static_cast<BYTE*>(malloc(newSize));
    if (p == nullptr) AfxThrowMemoryException();
    if (m_nFileSize) memcpy(p, m_lpBuffer, m_nFileSize);
    m_bAutoDelete = TRUE;
  }
  m_lpBuffer = p;
  m_nBufferSize = newSize;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (m_nPosition >= m_nFileSize) return 0;
  size_t n = std::min<size_t>(nCount, m_nFileSize - m_nPosition);
  memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  size_t end = m_nPosition + nCount;
  // Grown before anything changes, so a failure leaves position and content as they were.
  GrowFile(end);
  // Seek may go beyond the end, and the gap must read as zeros. With length 10 and position 15,
  // writing 5 bytes clears 10 to 14, fills 15 to 19 and makes the length 20.
  if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
  m_nPosition = end;
  if (end > m_nFileSize) m_nFileSize = end;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                   : (nFrom == end ? static_cast<LONGLONG>(m_nFileSize) : 0);
  LONGLONG pos = base + lOff;
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
  m_nPosition = static_cast<size_t>(pos);
  return static_cast<ULONGLONG>(pos);
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  size_t n = static_cast<size_t>(dwNewLen);
  GrowFile(n);
  // The space may hold old bytes from before an earlier shortening, so the added part is cleared.
  if (n > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, n - m_nFileSize);
  m_nFileSize = n;
  if (m_nPosition > n) m_nPosition = n;
}

void CMemFile::Close() {
  if (m_bAutoDelete) free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = TRUE;
}

void CMemFile::Abort() { Close(); }

// -------------------------------------------------------------- CStdioFile

CStdioFile::CStdioFile() : m_pStream(nullptr), m_bText(TRUE) {}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CStdioFile() {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile() {
  // fclose writes out what is still buffered, but an error here goes unreported, while Close
  // throws it. With m_hFile cleared, the base destructor finds nothing to close.
  if (m_pStream) fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_pStream) Abort();
  int fd = OpenDescriptor(lpszFileName, nOpenFlags);
  if (fd < 0) {
    FillError(pError, errno, lpszFileName);
    return FALSE;
  }
  // fdopen with "w" does not truncate; whether the old content is dropped was decided by the
  // create flags in OpenDescriptor.
  const char* mode = (nOpenFlags & 3) == modeWrite ? "w" : ((nOpenFlags & 3) == modeReadWrite ? "r+" : "r");
  m_pStream = fdopen(fd, mode);
  if (m_pStream == nullptr) {
    int err = errno;
    ::close(fd);
    FillError(pError, err, lpszFileName);
    return FALSE;
  }
  m_hFile = fd;
  // The stream owns the descriptor now and closes it in fclose, so CFile must not.
  m_bCloseOnDelete = FALSE;
  m_bText = (nOpenFlags & typeBinary) == 0;
  m_strFileName = lpszFileName;
  return TRUE;
}

// Returns FALSE when nothing was left to read. An empty line gives TRUE with an empty string, and
// a last line without a newline still counts. The line end, "\n" or "\r\n", is not kept.
BOOL CStdioFile::ReadString(CString& rString) {
  rString.Empty();
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  std::string line;
  int c;
  bool any = false;
  while ((c = getc(m_pStream)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (ferror(m_pStream)) CFileException::ThrowOsError(errno, m_strFileName);
  if (!any) return FALSE;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  rString = AfxDecodeTextLine(line.data(), line.size());
  return TRUE;
}

// Works as fgets does: at most nMax - 1 characters, the newline kept, null at the end of the file.
// A closing "\r\n" is turned into "\n", so "ab\r\n" comes back as "ab\n".
LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  if (lpsz == nullptr || nMax == 0) return nullptr;
  if (fgets(lpsz, static_cast<int>(std::min<UINT>(nMax, 0x7FFFFFFF)), m_pStream) == nullptr) {
    if (ferror(m_pStream)) CFileException::ThrowOsError(errno, m_strFileName);
    return nullptr;
  }
  size_t n = strlen(lpsz);
  if (n >= 2 && lpsz[n - 2] == '\r' && lpsz[n - 1] == '\n') {
    lpsz[n - 2] = '\n';
    lpsz[n - 1] = 0;
  }
  return lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  if (lpsz == nullptr) return;
  std::string out;
  if (m_bText) {
    for (const char* p = lpsz; *p; ++p) {
      // In text mode a bare newline gains a '\r': "a\nb" is written as "a\r\nb". One that already
      // follows '\r' is left alone, so nothing is doubled.
      if (*p == '\n' && (p == lpsz || p[-1] != '\r')) out += '\r';
      out += *p;
    }
  } else {
    out = lpsz;
  }
  Write(out.data(), static_cast<UINT>(out.size()));
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  size_t n = fread(lpBuf, 1, nCount, m_pStream);
  if (n < nCount && ferror(m_pStream)) CFileException::ThrowOsError(errno, m_strFileName);
  return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount) CFileException::ThrowOsError(errno, m_strFileName);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
  if (fseeko(m_pStream, static_cast<off_t>(lOff), whence) != 0)
    AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  off_t r = ftello(m_pStream);
  if (r < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(r);
}

ULONGLONG CStdioFile::GetLength() const {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  // Written bytes still in the stream's buffer are unknown to the system, so without this the
  // length could be too small.
  fflush(m_pStream);
  return CFile::GetLength();
}

void CStdioFile::Flush() {
  if (m_pStream && fflush(m_pStream) != 0) CFileException::ThrowOsError(errno, m_strFileName);
}

void CStdioFile::Close() {
  if (m_pStream == nullptr) return;
  FILE* f = m_pStream;
  // Cleared first, since fclose releases the stream even when it fails.
  m_pStream = nullptr;
  m_hFile = hFileNull;
  if (fclose(f) != 0) CFileException::ThrowOsError(errno, m_strFileName);
}

void CStdioFile::Abort() {
  if (m_pStream) fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
}

// ----------------------------------------------------------------- helpers

BOOL AfxFileExists(LPCTSTR lpszPath) {
  struct stat st;
  return lpszPath != nullptr && stat(lpszPath, &st) == 0 && S_ISREG(st.st_mode);
}

BOOL AfxCopyFile(LPCTSTR lpszSource, LPCTSTR lpszTarget, BOOL bOverwrite) {
  if (lpszSource == nullptr || lpszTarget == nullptr) return FALSE;
  if (!bOverwrite && access(lpszTarget, F_OK) == 0) return FALSE;
  try {
    CFile src;
    if (!src.Open(lpszSource, CFile::modeRead | CFile::typeBinary)) return FALSE;
    // A copy (a project's backup above all) is no more readable than its
    // source: it takes the source's permissions.
    struct stat st;
    const bool bMode = fstat(src.m_hFile, &st) == 0;
    // The copy goes through a temporary, so a failure midway leaves an existing target as it was.
    AfxSafeSave(lpszTarget, [&src, &st, bMode](CFile& dst) {
      // Runs after Open gave the temporary its permissions, so the source's replace them.
      if (bMode) fchmod(dst.m_hFile, st.st_mode & 07777);
      BYTE buf[65536];
      UINT n;
      while ((n = src.Read(buf, sizeof buf)) > 0) dst.Write(buf, n);
    });
    return TRUE;
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
}

CSafeFile::CSafeFile() : m_bCommitted(FALSE) {}

CSafeFile::~CSafeFile() { Abort(); }

BOOL CSafeFile::Open(LPCTSTR lpszTarget, UINT nOpenFlags, CFileException* pError) {
  (void)nOpenFlags;
  Abort();
  if (lpszTarget == nullptr || *lpszTarget == 0) {
    FillError(pError, ENOENT, lpszTarget);
    return FALSE;
  }
  // A link is saved through, at the file it names: renaming over the link
  // would replace the link and leave its file with the old content.
  const std::string target = FollowLinks(lpszTarget);
  size_t slash = target.find_last_of('/');
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  RemoveStaleTemporaries(DirectoryOf(target), name);
  // The temporary sits in the target's own folder because rename cannot cross file systems.
  // mkostemp writes the six characters into temp itself, giving for example /p/.a.txt.k3Xq9Z for
  // /p/a.txt, the pattern IsTempNameOf looks for.
  std::string temp = DirectoryOf(target) + "/." + name + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    FillError(pError, errno, lpszTarget);
    return FALSE;
  }
  struct stat st;
  // mkostemp creates the file for its owner alone, so the mode is set here: that of the existing
  // target, or the usual one for a new file.
  fchmod(fd, stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode());
  m_hFile = fd;
  m_bCloseOnDelete = TRUE;
  m_bCommitted = FALSE;
  // Three paths are kept: the temporary being written, the path the caller gave, used in Commit's
  // errors, and the resolved path that Commit renames onto.
  m_strFileName = temp.c_str();
  m_strTarget = lpszTarget;
  m_strWriteTarget = target.c_str();
  return TRUE;
}

// Call this once, after the last write; a second call throws because the handle is gone. If a step
// up to the rename fails, the temporary is removed and the target keeps its old content.
void CSafeFile::Commit() {
  if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strTarget);
  int fd = m_hFile;
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  int err = 0;
  // The data must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file. The first error is the one kept, and it prevents the rename.
  if (fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err == 0 && ::rename(m_strFileName, m_strWriteTarget) != 0) err = errno;
  if (err != 0) {
    ::unlink(m_strFileName);
    CFileException::ThrowOsError(err, m_strTarget);
  }
  m_bCommitted = TRUE;
  // Syncing the folder makes the new name itself last through a crash. A failure is ignored, as
  // the target is already replaced.
  int dfd = ::open(DirectoryOf(m_strWriteTarget.str()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
}

void CSafeFile::Close() {
  // Closing without Commit throws the save away; after Commit there is nothing left to do.
  if (!m_bCommitted) Abort();
}

// Open and the destructor call this too, so an unfinished save is dropped when the object is
// reused or destroyed.
void CSafeFile::Abort() {
  if (m_hFile != hFileNull) {
    ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (!m_bCommitted && !m_strFileName.IsEmpty()) ::unlink(m_strFileName);
  }
}

// The writer must leave the file open, because Commit throws when the handle is gone. An exception
// from the writer passes on unchanged after the temporary is removed.
void AfxSafeSave(LPCTSTR lpszTarget, const std::function<void(CFile& file)>& write) {
  CSafeFile file;
  CFileException e;
  if (!file.Open(lpszTarget, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary, &e))
    AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
  try {
    write(file);
  } catch (...) {
    file.Abort();
    throw;
  }
  file.Commit();
}
