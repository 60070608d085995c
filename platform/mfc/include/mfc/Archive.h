#pragma once
// CArchive: the class library's binary archive on a CFile.  The byte layout
// must not change: it is the layout of every project file the original
// program has written.
//
//  - little-endian; BYTE and char 1 byte, WORD and short 2, int, UINT, LONG,
//    DWORD and BOOL 4, `long` 4 (its value must fit in 32 bits, else the
//    store throws CArchiveException::badData), float 4, double 8 (the bit
//    pattern is kept, including -0.0 and NaN);
//  - there are no operators for bool, size_t, 64-bit integers or std::string:
//    they would silently change a layout, so using them does not compile;
//  - a CString is written in code page 949 with a length prefix: L < 255 one
//    byte L; L < 0xFFFE byte 0xFF then WORD L; otherwise byte 0xFF, WORD
//    0xFFFF, DWORD L; then the bytes, no terminator.  A WORD 0xFFFE after the
//    byte 0xFF (a UTF-16 text, which this program never writes) is refused;
//  - a count (WriteCount) is WORD n when n < 0xFFFF, else WORD 0xFFFF then
//    DWORD n;
//  - objects (WriteObject) carry the class library's tags: per archive one
//    map and one counter starting at 1 shared by classes and objects; a null
//    pointer is WORD 0; the first object of a class is WORD 0xFFFF, WORD
//    schema, WORD name length, the name, then the object; a later object of a
//    known class is WORD 0x8000|class index (or WORD 0x7FFF and DWORD
//    0x80000000|index for large indexes) then the object; an object already
//    written is WORD index (or WORD 0x7FFF and DWORD index).
//
// Loading never trusts a stored count or length: ReadCount and the text
// reader check against the bytes left in the file and a cap, and throw
// CArchiveException::badData.  Failures throw CArchiveException (pointer
// convention, see Exception.h).

#include <mfc/Exception.h>
#include <mfc/Object.h>
#include <mfc/String.h>

#include <memory>
#include <string>

class CFile;

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };
  static constexpr int kDefaultBufSize = 4096;

  // Largest count ReadCount() accepts without a caller's limit.
  static constexpr DWORD_PTR kMaxCount = 0x1000000;
  // Largest text (in bytes) the text reader accepts.
  static constexpr DWORD kMaxTextBytes = 0x4000000;

  CArchive(CFile* pFile, UINT nMode, int nBufSize = kDefaultBufSize, void* lpBuf = NULL);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsByteSwapping() const { return FALSE; }
  BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
  CFile* GetFile() const { return m_pFile; }
  // Writes what is buffered to the file (storing).
  void Flush();
  // Flushes (storing) and detaches from the file; the file stays open.
  void Close();
  // Detaches without writing what is buffered and without throwing.
  void Abort();

  // Raw bytes.  Read returns how many were read (fewer at the end of the file).
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  // Reads exactly nCount bytes or throws CArchiveException::endOfFile.
  void ReadExact(void* lpBuf, UINT nCount);

  // A text line without its end ("\n" or "\r\n"); FALSE at the end of the file.
  BOOL ReadString(CString& rString);
  LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
  // Writes the text's bytes as they are (no line end is added).
  void WriteString(LPCTSTR lpsz);

  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();
  // Reads a count and refuses one above nMaxCount (badData).
  DWORD_PTR ReadCount(DWORD_PTR nMaxCount);
  // Refuses a count read by other means that is negative or above nMax (badData).
  void CheckCount(LONGLONG nCount, LONGLONG nMax) const;
  // Refuses (badData) a stored count of items of nItemBytes bytes each that
  // is negative or that the rest of the file cannot hold (the latter with
  // lpszDamage as the detail); nothing is read.
  void CheckCountInFile(LONGLONG nCount, ULONGLONG nItemBytes, LPCTSTR lpszDamage) const;
  // Bytes between the read position and the end of the file; FALSE when the
  // file cannot tell.
  BOOL GetBytesLeft(ULONGLONG& nBytesLeft) const;

  // Objects with run-time class information.
  void WriteObject(const CObject* pOb);
  // Reads an object; refuses one that is not of pClassRefRequested (when given).
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  // Reads an object that the caller takes over: a reference to an object
  // read earlier in this archive belongs to someone else and is refused as
  // damage (badData), so that no object ends up with two owners.
  CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);
  void WriteClass(const CRuntimeClass* pClassRef);
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL, DWORD* pObTag = NULL);
  // The schema stored for the object being read (for VERSIONABLE_SCHEMA classes).
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  CArchive& operator<<(BYTE by);
  CArchive& operator<<(char ch);
  CArchive& operator<<(WORD w);
  CArchive& operator<<(short w);
  CArchive& operator<<(int i);
  CArchive& operator<<(UINT u);
  CArchive& operator<<(long l);
  CArchive& operator<<(float f);
  CArchive& operator<<(double d);
  CArchive& operator<<(const CString& s);
  // A C text is written as a CString.
  CArchive& operator<<(LPCTSTR psz) { return *this << CString(psz); }
  CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }

  CArchive& operator>>(BYTE& by);
  CArchive& operator>>(char& ch);
  CArchive& operator>>(WORD& w);
  CArchive& operator>>(short& w);
  CArchive& operator>>(int& i);
  CArchive& operator>>(UINT& u);
  CArchive& operator>>(long& l);
  CArchive& operator>>(float& f);
  CArchive& operator>>(double& d);
  CArchive& operator>>(CString& s);
  CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(NULL); return *this; }
  CArchive& operator>>(const CObject*& pOb) { pOb = ReadObject(NULL); return *this; }

  // Not archive types: a bool, size_t or 64-bit value has no layout of the
  // original program.  Convert to the stored type (BOOL, int, DWORD ...).
  CArchive& operator<<(bool) = delete;
  CArchive& operator>>(bool&) = delete;
  CArchive& operator<<(unsigned long) = delete;
  CArchive& operator>>(unsigned long&) = delete;
  CArchive& operator<<(long long) = delete;
  CArchive& operator>>(long long&) = delete;
  CArchive& operator<<(unsigned long long) = delete;
  CArchive& operator>>(unsigned long long&) = delete;
  CArchive& operator<<(long double) = delete;
  CArchive& operator>>(long double&) = delete;
  CArchive& operator<<(const std::string&) = delete;
  CArchive& operator>>(std::string&) = delete;

  // The file's name, for messages.
  CString m_strFileName;

 private:
  struct ObjectMaps;

  void FillBuffer(UINT nNeeded);
  void ThrowError(int cause, const CString& detail = CString()) const;
  void CheckStoring() const;
  void CheckLoading() const;
  template <class T>
  void WriteLE(T v);
  template <class T>
  T ReadLE();

  CFile* m_pFile;
  UINT m_nMode;
  BOOL m_bUserBuf;
  int m_nBufSize;
  BYTE* m_lpBufStart;
  BYTE* m_lpBufCur;
  BYTE* m_lpBufMax;
  UINT m_nObjectSchema;
  std::unique_ptr<ObjectMaps> m_pMaps;
};
