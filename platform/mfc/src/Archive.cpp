#include <mfc/Archive.h>
#include <mfc/File.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
// Tags of the object scheme (see Archive.h).
const WORD kNullTag = 0;
const WORD kNewClassTag = 0xFFFF;
const WORD kClassTag = 0x8000;
const WORD kBigObjectTag = 0x7FFF;
const DWORD kBigClassTag = 0x80000000u;
const DWORD kMaxMapCount = 0x3FFFFFFEu;
// Text length prefix markers.
const BYTE kLongLength = 0xFF;
const WORD kUtf16Marker = 0xFFFE;
const WORD kDwordLength = 0xFFFF;
// Count prefix marker.
const WORD kDwordCount = 0xFFFF;
// A class name longer than this is damage.
const WORD kMaxClassName = 255;
const int kMinBufSize = 128;
}  // namespace

struct CArchive::ObjectMaps {
  struct LoadEntry {
    void* p;  // CRuntimeClass* or CObject*; NULL for a slot whose object failed
    bool isClass;
    UINT schema;
  };
  std::unordered_map<const void*, DWORD> storeMap;
  DWORD nStoreCount = 1;
  std::vector<LoadEntry> loadArray{LoadEntry{nullptr, false, 0}};  // index 0: the null tag
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pFile(pFile), m_nMode(nMode), m_bUserBuf(lpBuf != NULL), m_nBufSize(std::max(nBufSize, kMinBufSize)),
      m_nObjectSchema(static_cast<UINT>(-1)), m_pMaps(new ObjectMaps) {
  if (m_bUserBuf && nBufSize < kMinBufSize) m_bUserBuf = FALSE;
  m_lpBufStart = m_bUserBuf ? static_cast<BYTE*>(lpBuf) : new BYTE[static_cast<size_t>(m_nBufSize)];
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
  if (m_pFile) m_strFileName = m_pFile->GetFilePath();
}

CArchive::~CArchive() {
  if (m_pFile != NULL && !(m_nMode & bNoFlushOnDelete)) {
    try {
      Close();
    } catch (CException* e) {
      e->Delete();
    }
  }
  if (!m_bUserBuf) delete[] m_lpBufStart;
}

void CArchive::ThrowError(int cause, const CString& detail) const {
  AfxThrowArchiveException(cause, m_strFileName, detail);
}

void CArchive::CheckStoring() const {
  if (!IsStoring()) ThrowError(CArchiveException::readOnly);
  if (m_pFile == NULL) ThrowError(CArchiveException::genericException, "The archive is closed.");
}

void CArchive::CheckLoading() const {
  if (!IsLoading()) ThrowError(CArchiveException::writeOnly);
  if (m_pFile == NULL) ThrowError(CArchiveException::genericException, "The archive is closed.");
}

void CArchive::Flush() {
  if (m_pFile == NULL) return;
  if (IsStoring()) {
    if (m_lpBufCur != m_lpBufStart) {
      UINT n = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
      m_lpBufCur = m_lpBufStart;
      m_pFile->Write(m_lpBufStart, n);
    }
  } else if (m_lpBufCur != m_lpBufMax) {
    // Give the unread bytes back so the file stands where the archive does.
    LONGLONG unread = static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur);
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
    m_pFile->Seek(-unread, CFile::current);
  }
}

void CArchive::Close() {
  if (m_pFile == NULL) return;
  try {
    Flush();
  } catch (...) {
    m_pFile = NULL;
    throw;
  }
  m_pFile = NULL;
}

void CArchive::Abort() {
  m_pFile = NULL;
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

// ------------------------------------------------------------------ bytes

void CArchive::FillBuffer(UINT nNeeded) {
  size_t have = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
  if (have && m_lpBufCur != m_lpBufStart) memmove(m_lpBufStart, m_lpBufCur, have);
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = m_lpBufStart + have;
  size_t want = std::min<size_t>(std::max<size_t>(nNeeded, 1), static_cast<size_t>(m_nBufSize));
  while (have < want) {
    UINT n = m_pFile->Read(m_lpBufMax, static_cast<UINT>(static_cast<size_t>(m_nBufSize) - have));
    if (n == 0) break;
    have += n;
    m_lpBufMax += n;
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  CheckLoading();
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT done = 0;
  while (done < nMax) {
    if (m_lpBufCur == m_lpBufMax) {
      UINT rest = nMax - done;
      if (rest >= static_cast<UINT>(m_nBufSize)) {
        UINT n = m_pFile->Read(out + done, rest);
        done += n;
        break;
      }
      FillBuffer(rest);
      if (m_lpBufCur == m_lpBufMax) break;
    }
    UINT n = std::min<UINT>(nMax - done, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
    memcpy(out + done, m_lpBufCur, n);
    m_lpBufCur += n;
    done += n;
  }
  return done;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount) {
  if (static_cast<UINT>(m_lpBufMax - m_lpBufCur) >= nCount && IsLoading() && m_pFile) {
    memcpy(lpBuf, m_lpBufCur, nCount);
    m_lpBufCur += nCount;
    return;
  }
  if (Read(lpBuf, nCount) != nCount) ThrowError(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  CheckStoring();
  const BYTE* in = static_cast<const BYTE*>(lpBuf);
  while (nMax > 0) {
    UINT room = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    if (room == 0) {
      Flush();
      if (nMax >= static_cast<UINT>(m_nBufSize)) {
        m_pFile->Write(in, nMax);
        return;
      }
      continue;
    }
    UINT n = std::min(room, nMax);
    memcpy(m_lpBufCur, in, n);
    m_lpBufCur += n;
    in += n;
    nMax -= n;
  }
}

template <class T>
void CArchive::WriteLE(T v) {
  BYTE b[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<BYTE>(v >> (8 * i));
  Write(b, sizeof(T));
}

template <class T>
T CArchive::ReadLE() {
  BYTE b[sizeof(T)];
  ReadExact(b, sizeof(T));
  T v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | (static_cast<T>(b[i]) << (8 * i)));
  return v;
}

BOOL CArchive::GetBytesLeft(ULONGLONG& nBytesLeft) const {
  ULONGLONG buffered = static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur);
  if (m_pFile == NULL || !IsLoading()) return FALSE;
  try {
    ULONGLONG len = m_pFile->GetLength();
    ULONGLONG pos = m_pFile->GetPosition();
    nBytesLeft = (len > pos ? len - pos : 0) + buffered;
    return TRUE;
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
}

// ---------------------------------------------------------------- scalars

CArchive& CArchive::operator<<(BYTE by) { WriteLE<uint8_t>(by); return *this; }
CArchive& CArchive::operator<<(char ch) { WriteLE<uint8_t>(static_cast<uint8_t>(ch)); return *this; }
CArchive& CArchive::operator<<(WORD w) { WriteLE<uint16_t>(w); return *this; }
CArchive& CArchive::operator<<(short w) { WriteLE<uint16_t>(static_cast<uint16_t>(w)); return *this; }
CArchive& CArchive::operator<<(int i) { WriteLE<uint32_t>(static_cast<uint32_t>(i)); return *this; }
CArchive& CArchive::operator<<(UINT u) { WriteLE<uint32_t>(u); return *this; }

CArchive& CArchive::operator<<(long l) {
  // The original program's long is 32 bits; a wider value has no place in the layout.
  if (l < INT32_MIN || l > INT32_MAX) {
    CString detail;
    detail.Format("A long value %ld does not fit in 4 bytes.", l);
    ThrowError(CArchiveException::badData, detail);
  }
  WriteLE<uint32_t>(static_cast<uint32_t>(static_cast<int32_t>(l)));
  return *this;
}

CArchive& CArchive::operator<<(float f) {
  uint32_t bits;
  memcpy(&bits, &f, sizeof bits);
  WriteLE<uint32_t>(bits);
  return *this;
}

CArchive& CArchive::operator<<(double d) {
  uint64_t bits;
  memcpy(&bits, &d, sizeof bits);
  WriteLE<uint64_t>(bits);
  return *this;
}

CArchive& CArchive::operator>>(BYTE& by) { CheckLoading(); by = ReadLE<uint8_t>(); return *this; }
CArchive& CArchive::operator>>(char& ch) { CheckLoading(); ch = static_cast<char>(ReadLE<uint8_t>()); return *this; }
CArchive& CArchive::operator>>(WORD& w) { CheckLoading(); w = ReadLE<uint16_t>(); return *this; }
CArchive& CArchive::operator>>(short& w) { CheckLoading(); w = static_cast<short>(ReadLE<uint16_t>()); return *this; }
CArchive& CArchive::operator>>(int& i) { CheckLoading(); i = static_cast<int>(ReadLE<uint32_t>()); return *this; }
CArchive& CArchive::operator>>(UINT& u) { CheckLoading(); u = ReadLE<uint32_t>(); return *this; }
CArchive& CArchive::operator>>(long& l) { CheckLoading(); l = static_cast<int32_t>(ReadLE<uint32_t>()); return *this; }

CArchive& CArchive::operator>>(float& f) {
  CheckLoading();
  uint32_t bits = ReadLE<uint32_t>();
  memcpy(&f, &bits, sizeof bits);
  return *this;
}

CArchive& CArchive::operator>>(double& d) {
  CheckLoading();
  uint64_t bits = ReadLE<uint64_t>();
  memcpy(&d, &bits, sizeof bits);
  return *this;
}

// ------------------------------------------------------------------ texts

CArchive& CArchive::operator<<(const CString& s) {
  std::string bytes;
  if (!AfxUtf8ToCp949(s.GetString(), static_cast<size_t>(s.GetLength()), bytes)) {
    ThrowError(CArchiveException::badData,
               CString("A text cannot be written in code page 949: \"") + s.Left(40) + "\".");
  }
  size_t len = bytes.size();
  if (len > 0xFFFFFFFFu) ThrowError(CArchiveException::badData, "A text is longer than 4 GB.");
  if (len < kLongLength) {
    WriteLE<uint8_t>(static_cast<uint8_t>(len));
  } else if (len < kUtf16Marker) {
    WriteLE<uint8_t>(kLongLength);
    WriteLE<uint16_t>(static_cast<uint16_t>(len));
  } else {
    WriteLE<uint8_t>(kLongLength);
    WriteLE<uint16_t>(kDwordLength);
    WriteLE<uint32_t>(static_cast<uint32_t>(len));
  }
  if (len) Write(bytes.data(), static_cast<UINT>(len));
  return *this;
}

CArchive& CArchive::operator>>(CString& s) {
  CheckLoading();
  DWORD len = ReadLE<uint8_t>();
  if (len == kLongLength) {
    WORD w = ReadLE<uint16_t>();
    if (w == kUtf16Marker) ThrowError(CArchiveException::badData, "A text is marked as UTF-16.");
    len = w == kDwordLength ? ReadLE<uint32_t>() : w;
  }
  ULONGLONG left;
  if (len > kMaxTextBytes || (len > static_cast<DWORD>(m_lpBufMax - m_lpBufCur) && GetBytesLeft(left) && len > left)) {
    CString detail;
    detail.Format("A text length of %u bytes runs past the end of the data.", len);
    ThrowError(CArchiveException::badData, detail);
  }
  std::string bytes(len, '\0');
  if (len) ReadExact(bytes.data(), len);
  std::string utf8;
  if (!AfxCp949ToUtf8(bytes.data(), bytes.size(), utf8))
    ThrowError(CArchiveException::badData, "A text is not valid code page 949.");
  s = CString(std::move(utf8));
  return *this;
}

BOOL CArchive::ReadString(CString& rString) {
  CheckLoading();
  rString.Empty();
  std::string line;
  bool any = false;
  for (;;) {
    if (m_lpBufCur == m_lpBufMax) {
      FillBuffer(1);
      if (m_lpBufCur == m_lpBufMax) break;
    }
    any = true;
    BYTE* nl = static_cast<BYTE*>(memchr(m_lpBufCur, '\n', static_cast<size_t>(m_lpBufMax - m_lpBufCur)));
    BYTE* stop = nl ? nl : m_lpBufMax;
    line.append(reinterpret_cast<char*>(m_lpBufCur), static_cast<size_t>(stop - m_lpBufCur));
    m_lpBufCur = nl ? nl + 1 : m_lpBufMax;
    if (line.size() > kMaxTextBytes) ThrowError(CArchiveException::badData, "A text line is too long.");
    if (nl) break;
  }
  if (!any) return FALSE;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  rString = AfxDecodeTextLine(line.data(), line.size());
  return TRUE;
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax) {
  CheckLoading();
  if (lpsz == NULL || nMax == 0) return NULL;
  UINT n = 0;
  bool any = false;
  while (n + 1 < nMax) {
    BYTE c;
    if (Read(&c, 1) != 1) break;
    any = true;
    if (c == '\n') break;
    lpsz[n++] = static_cast<char>(c);
  }
  if (!any) return NULL;
  if (n > 0 && lpsz[n - 1] == '\r') --n;
  lpsz[n] = 0;
  return lpsz;
}

void CArchive::WriteString(LPCTSTR lpsz) {
  if (lpsz) Write(lpsz, static_cast<UINT>(strlen(lpsz)));
}

// ----------------------------------------------------------------- counts

void CArchive::WriteCount(DWORD_PTR dwCount) {
  if (dwCount < kDwordCount) {
    WriteLE<uint16_t>(static_cast<uint16_t>(dwCount));
  } else {
    if (dwCount > 0xFFFFFFFFu) ThrowError(CArchiveException::badData, "A count does not fit in 4 bytes.");
    WriteLE<uint16_t>(kDwordCount);
    WriteLE<uint32_t>(static_cast<uint32_t>(dwCount));
  }
}

DWORD_PTR CArchive::ReadCount() { return ReadCount(kMaxCount); }

DWORD_PTR CArchive::ReadCount(DWORD_PTR nMaxCount) {
  CheckLoading();
  DWORD_PTR n = ReadLE<uint16_t>();
  if (n == kDwordCount) n = ReadLE<uint32_t>();
  // Every element takes at least one byte, so a count beyond the bytes left is damage.
  ULONGLONG left;
  if (n > nMaxCount || (n > static_cast<DWORD_PTR>(m_lpBufMax - m_lpBufCur) && GetBytesLeft(left) && n > left)) {
    CString detail;
    detail.Format("A count of %lu is beyond its limit or the end of the data.", static_cast<unsigned long>(n));
    ThrowError(CArchiveException::badData, detail);
  }
  return n;
}

void CArchive::CheckCount(LONGLONG nCount, LONGLONG nMax) const {
  if (nCount < 0 || nCount > nMax) {
    CString detail;
    detail.Format("A count of %lld is outside 0 to %lld.", nCount, nMax);
    ThrowError(CArchiveException::badData, detail);
  }
}

void CArchive::CheckCountInFile(LONGLONG nCount, ULONGLONG nItemBytes, LPCTSTR lpszDamage) const {
  if (nCount < 0)
    AfxThrowArchiveException(CArchiveException::badData);
  ULONGLONG nLeft = 0;
  if (GetBytesLeft(nLeft) && static_cast<ULONGLONG>(nCount) * nItemBytes > nLeft)
    AfxThrowArchiveException(CArchiveException::badData, NULL, CString(lpszDamage));
}

// ---------------------------------------------------------------- objects

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  CheckStoring();
  if (pClassRef == NULL || !pClassRef->IsSerial())
    ThrowError(CArchiveException::badClass, CString("The class is not serial: ") +
                                                (pClassRef ? pClassRef->m_lpszClassName : "(none)"));
  auto it = m_pMaps->storeMap.find(pClassRef);
  if (it != m_pMaps->storeMap.end()) {
    DWORD idx = it->second;
    if (idx < kBigObjectTag) {
      WriteLE<uint16_t>(static_cast<uint16_t>(kClassTag | idx));
    } else {
      WriteLE<uint16_t>(kBigObjectTag);
      WriteLE<uint32_t>(kBigClassTag | idx);
    }
    return;
  }
  size_t nameLen = strlen(pClassRef->m_lpszClassName);
  WriteLE<uint16_t>(kNewClassTag);
  WriteLE<uint16_t>(static_cast<uint16_t>(pClassRef->m_wSchema));
  WriteLE<uint16_t>(static_cast<uint16_t>(nameLen));
  Write(pClassRef->m_lpszClassName, static_cast<UINT>(nameLen));
  if (m_pMaps->nStoreCount >= kMaxMapCount) ThrowError(CArchiveException::badIndex, "Too many objects.");
  m_pMaps->storeMap[pClassRef] = m_pMaps->nStoreCount++;
}

void CArchive::WriteObject(const CObject* pOb) {
  CheckStoring();
  if (pOb == NULL) {
    WriteLE<uint16_t>(kNullTag);
    return;
  }
  auto it = m_pMaps->storeMap.find(pOb);
  if (it != m_pMaps->storeMap.end()) {
    DWORD idx = it->second;
    if (idx < kBigObjectTag) {
      WriteLE<uint16_t>(static_cast<uint16_t>(idx));
    } else {
      WriteLE<uint16_t>(kBigObjectTag);
      WriteLE<uint32_t>(idx);
    }
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  if (m_pMaps->nStoreCount >= kMaxMapCount) ThrowError(CArchiveException::badIndex, "Too many objects.");
  m_pMaps->storeMap[pOb] = m_pMaps->nStoreCount++;
  const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
  CheckLoading();
  WORD wTag = ReadLE<uint16_t>();
  DWORD obTag;
  if (wTag == kBigObjectTag)
    obTag = ReadLE<uint32_t>();
  else
    obTag = (static_cast<DWORD>(wTag & kClassTag) << 16) | (wTag & ~kClassTag & 0xFFFF);
  if (pObTag) *pObTag = obTag;

  CRuntimeClass* pClass = NULL;
  UINT schema = 0;
  std::vector<ObjectMaps::LoadEntry>& loads = m_pMaps->loadArray;
  if (wTag == kNewClassTag) {
    schema = ReadLE<uint16_t>();
    WORD nLen = ReadLE<uint16_t>();
    if (nLen == 0 || nLen > kMaxClassName) {
      CString detail;
      detail.Format("A class name of %u bytes.", static_cast<unsigned>(nLen));
      ThrowError(CArchiveException::badClass, detail);
    }
    char name[kMaxClassName + 1];
    ReadExact(name, nLen);
    name[nLen] = 0;
    pClass = CRuntimeClass::FromName(name);
    if (pClass == NULL) ThrowError(CArchiveException::badClass, CString("Unknown class \"") + name + "\".");
    if (!(pClass->m_wSchema & VERSIONABLE_SCHEMA) && pClass->m_wSchema != schema) {
      CString detail;
      detail.Format("Class %s has schema %u, the file holds %u.", name, pClass->m_wSchema, schema);
      ThrowError(CArchiveException::badSchema, detail);
    }
    if (loads.size() >= kMaxMapCount) ThrowError(CArchiveException::badIndex, "Too many objects.");
    loads.push_back(ObjectMaps::LoadEntry{pClass, true, schema});
  } else if (obTag & kBigClassTag) {
    DWORD idx = obTag & ~kBigClassTag;
    if (idx == 0 || idx >= loads.size() || !loads[idx].isClass) {
      CString detail;
      detail.Format("Class reference %u is not a class read before.", idx);
      ThrowError(CArchiveException::badIndex, detail);
    }
    pClass = static_cast<CRuntimeClass*>(loads[idx].p);
    schema = loads[idx].schema;
  } else {
    return NULL;  // an object reference (or null): the caller's business
  }
  if (pClassRefRequested && !pClass->IsDerivedFrom(pClassRefRequested)) {
    ThrowError(CArchiveException::badClass, CString("Class ") + pClass->m_lpszClassName + " where " +
                                                pClassRefRequested->m_lpszClassName + " was expected.");
  }
  if (pSchema) *pSchema = schema;
  return pClass;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  CheckLoading();
  DWORD obTag = 0;
  UINT schema = 0;
  CRuntimeClass* pClass = ReadClass(pClassRefRequested, &schema, &obTag);
  std::vector<ObjectMaps::LoadEntry>& loads = m_pMaps->loadArray;
  if (pClass == NULL) {
    if (obTag == kNullTag) return NULL;
    if (obTag >= loads.size() || loads[obTag].isClass || loads[obTag].p == NULL) {
      CString detail;
      detail.Format("Object reference %u is not an object read before.", obTag);
      ThrowError(CArchiveException::badIndex, detail);
    }
    CObject* pOb = static_cast<CObject*>(loads[obTag].p);
    if (pClassRefRequested && !pOb->IsKindOf(pClassRefRequested)) {
      ThrowError(CArchiveException::badClass, CString("Object of class ") + pOb->GetRuntimeClass()->m_lpszClassName +
                                                  " where " + pClassRefRequested->m_lpszClassName + " was expected.");
    }
    return pOb;
  }
  CObject* pOb = pClass->CreateObject();
  if (pOb == NULL) ThrowError(CArchiveException::badClass, CString("Class ") + pClass->m_lpszClassName + " cannot be created.");
  if (loads.size() >= kMaxMapCount) {
    delete pOb;
    ThrowError(CArchiveException::badIndex, "Too many objects.");
  }
  size_t slot = loads.size();
  loads.push_back(ObjectMaps::LoadEntry{pOb, false, schema});
  UINT savedSchema = m_nObjectSchema;
  m_nObjectSchema = schema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    // The object never reaches the caller; later references to it are damage.
    m_pMaps->loadArray[slot].p = NULL;
    delete pOb;
    m_nObjectSchema = savedSchema;
    throw;
  }
  m_nObjectSchema = savedSchema;
  return pOb;
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested) {
  CheckLoading();
  const size_t nBefore = m_pMaps->loadArray.size();
  CObject* pOb = ReadObject(pClassRefRequested);
  if (pOb != NULL && m_pMaps->loadArray.size() == nBefore)
    ThrowError(CArchiveException::badData, "An object read earlier is referenced again where a new one was expected.");
  return pOb;
}

UINT CArchive::GetObjectSchema() {
  UINT n = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);
  return n;
}
