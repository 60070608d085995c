#pragma once
// Collections of the class library: arrays (contiguous, indexes do not stay
// valid across growth), lists (node-based: a POSITION stays valid while
// other nodes are inserted or removed) and hash maps.
//
// The serial collections (CDWordArray, CWordArray, CByteArray, CUIntArray,
// CStringArray, CObArray, CObList, CStringList) are registered under their
// own names with schema 0.  Their Serialize writes WriteCount(n) and then
// the elements: DWORD 4 bytes, WORD 2, BYTE 1, CString in the text form,
// CObject* with WriteObject.  Loading checks the count against the bytes
// left (CArchive::ReadCount).

#include <mfc/Archive.h>
#include <mfc/Object.h>
#include <mfc/String.h>

#include <type_traits>
#include <vector>

// Default element archiving of CArray, CList and CMap: types the archive has
// an operator for go through it; other plain structures are written as
// their bytes (as the class library does); anything else cannot be archived.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  // size_t and DWORD_PTR were 4 bytes in the original program: no raw layout.
  if constexpr (std::is_same_v<std::remove_cv_t<TYPE>, unsigned long>) {
    (void)ar;
    (void)pElements;
    (void)nCount;
    AfxThrowNotSupportedException();
  } else if constexpr (requires(CArchive & a, TYPE & v) {
                  a << v;
                  a >> v;
                }) {
    if (ar.IsStoring())
      for (INT_PTR i = 0; i < nCount; ++i) ar << pElements[i];
    else
      for (INT_PTR i = 0; i < nCount; ++i) ar >> pElements[i];
  } else if constexpr (std::is_trivially_copyable_v<TYPE> && !std::is_pointer_v<TYPE>) {
    for (INT_PTR i = 0; i < nCount; ++i) {
      if (ar.IsStoring())
        ar.Write(&pElements[i], static_cast<UINT>(sizeof(TYPE)));
      else
        ar.ReadExact(&pElements[i], static_cast<UINT>(sizeof(TYPE)));
    }
  } else {
    (void)ar;
    (void)pElements;
    (void)nCount;
    AfxThrowNotSupportedException();
  }
}

template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

// ---------------------------------------------------------------- arrays

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_data.size()); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised (0 for numbers and pointers).
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    (void)nGrowBy;
    m_data.resize(nNewSize > 0 ? static_cast<size_t>(nNewSize) : 0);
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR nIndex) const { return m_data[static_cast<size_t>(nIndex)]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_data[static_cast<size_t>(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[static_cast<size_t>(nIndex)] = newElement; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_data[static_cast<size_t>(nIndex)]; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[static_cast<size_t>(nIndex)]; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }
  const TYPE& operator[](INT_PTR nIndex) const { return m_data[static_cast<size_t>(nIndex)]; }
  TYPE& operator[](INT_PTR nIndex) { return m_data[static_cast<size_t>(nIndex)]; }

  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    TYPE v(newElement);
    if (static_cast<size_t>(nIndex) >= m_data.size()) m_data.resize(static_cast<size_t>(nIndex) + 1);
    m_data[static_cast<size_t>(nIndex)] = std::move(v);
  }
  INT_PTR Add(ARG_TYPE newElement) {
    m_data.push_back(TYPE(newElement));
    return GetSize() - 1;
  }
  INT_PTR Append(const CArray& src) {
    INT_PTR nOldSize = GetSize();
    if (&src == this) {
      std::vector<TYPE> copy(src.m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    } else {
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return nOldSize;
  }
  void Copy(const CArray& src) {
    if (&src != this) m_data = src.m_data;
  }
  // Inserting past the end grows the array first.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    TYPE v(newElement);
    if (nCount <= 0) return;
    if (static_cast<size_t>(nIndex) > m_data.size()) m_data.resize(static_cast<size_t>(nIndex));
    m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), v);
  }
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
    if (pNewArray == NULL || pNewArray->IsEmpty()) return;
    std::vector<TYPE> copy(pNewArray->m_data);
    if (static_cast<size_t>(nStartIndex) > m_data.size()) m_data.resize(static_cast<size_t>(nStartIndex));
    m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_data.size()));
    } else {
      DWORD_PTR n = ar.ReadCount();
      m_data.clear();
      m_data.resize(n);
    }
    SerializeElements<TYPE>(ar, m_data.data(), GetSize());
  }

 protected:
  std::vector<TYPE> m_data;
};

class CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_SERIAL(CByteArray)
 public:
  void Serialize(CArchive& ar) override;
};

class CWordArray : public CArray<WORD, WORD> {
  DECLARE_SERIAL(CWordArray)
 public:
  void Serialize(CArchive& ar) override;
};

class CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_SERIAL(CDWordArray)
 public:
  void Serialize(CArchive& ar) override;
};

class CUIntArray : public CArray<UINT, UINT> {
  DECLARE_SERIAL(CUIntArray)
 public:
  void Serialize(CArchive& ar) override;
};

class CStringArray : public CArray<CString, const CString&> {
  DECLARE_SERIAL(CStringArray)
 public:
  void Serialize(CArchive& ar) override;
};

// Pointers the array does not own; not archivable.
class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
 public:
  void Serialize(CArchive& ar) override;
};

// Object pointers the array does not own; archived with WriteObject.
class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)
 public:
  void Serialize(CArchive& ar) override;
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(INT_PTR nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
  TYPE& ElementAt(INT_PTR nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(nIndex)); }
  void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
  void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
  INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
  INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
  void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
  void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1) { BASE_CLASS::InsertAt(nIndex, newElement, nCount); }
  void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
  TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE_CLASS::GetData()); }
  const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(BASE_CLASS::GetData()); }
  TYPE operator[](INT_PTR nIndex) const { return static_cast<TYPE>(BASE_CLASS::operator[](nIndex)); }
  TYPE& operator[](INT_PTR nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::operator[](nIndex)); }
};

// ----------------------------------------------------------------- lists

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

  static CNode* Node(POSITION pos) { return reinterpret_cast<CNode*>(pos); }
  static POSITION Pos(const CNode* p) { return reinterpret_cast<POSITION>(const_cast<CNode*>(p)); }

 public:
  explicit CList(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
  ~CList() override { RemoveAll(); }
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  TYPE& GetHead() { return m_pNodeHead->data; }
  const TYPE& GetHead() const { return m_pNodeHead->data; }
  TYPE& GetTail() { return m_pNodeTail->data; }
  const TYPE& GetTail() const { return m_pNodeTail->data; }

  TYPE RemoveHead() {
    CNode* p = m_pNodeHead;
    TYPE v(p->data);
    RemoveAt(Pos(p));
    return v;
  }
  TYPE RemoveTail() {
    CNode* p = m_pNodeTail;
    TYPE v(p->data);
    RemoveAt(Pos(p));
    return v;
  }
  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(NULL, newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(NULL, newElement); }
  void AddHead(const CList* pNewList) {
    for (CNode* p = pNewList->m_pNodeTail; p != NULL; p = p->pPrev) AddHead(p->data);
  }
  void AddTail(const CList* pNewList) {
    for (CNode* p = pNewList->m_pNodeHead; p != NULL; p = p->pNext) AddTail(p->data);
  }
  void RemoveAll() {
    CNode* p = m_pNodeHead;
    while (p != NULL) {
      CNode* next = p->pNext;
      delete p;
      p = next;
    }
    m_pNodeHead = m_pNodeTail = NULL;
    m_nCount = 0;
  }

  POSITION GetHeadPosition() const { return Pos(m_pNodeHead); }
  POSITION GetTailPosition() const { return Pos(m_pNodeTail); }
  // Returns the element at rPosition and moves rPosition on (NULL after the last).
  TYPE& GetNext(POSITION& rPosition) {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pNext);
    return p->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pNext);
    return p->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pPrev);
    return p->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pPrev);
    return p->data;
  }
  TYPE& GetAt(POSITION position) { return Node(position)->data; }
  const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
  void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }

  void RemoveAt(POSITION position) {
    CNode* p = Node(position);
    (p->pPrev ? p->pPrev->pNext : m_pNodeHead) = p->pNext;
    (p->pNext ? p->pNext->pPrev : m_pNodeTail) = p->pPrev;
    delete p;
    --m_nCount;
  }
  // InsertBefore(NULL) adds at the head, InsertAfter(NULL) at the tail.
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    CNode* next = position ? Node(position) : m_pNodeHead;
    CNode* prev = next ? next->pPrev : NULL;
    CNode* p = new CNode{next, prev, TYPE(newElement)};
    (prev ? prev->pNext : m_pNodeHead) = p;
    (next ? next->pPrev : m_pNodeTail) = p;
    ++m_nCount;
    return Pos(p);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    CNode* prev = position ? Node(position) : m_pNodeTail;
    CNode* next = prev ? prev->pNext : NULL;
    CNode* p = new CNode{next, prev, TYPE(newElement)};
    (prev ? prev->pNext : m_pNodeHead) = p;
    (next ? next->pPrev : m_pNodeTail) = p;
    ++m_nCount;
    return Pos(p);
  }

  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const {
    CNode* p = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
    for (; p != NULL; p = p->pNext)
      if (CompareElements<TYPE, std::remove_cv_t<std::remove_reference_t<ARG_TYPE>>>(&p->data, &searchValue)) return Pos(p);
    return NULL;
  }
  POSITION FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return NULL;
    CNode* p = m_pNodeHead;
    while (nIndex-- > 0) p = p->pNext;
    return Pos(p);
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
      for (CNode* p = m_pNodeHead; p != NULL; p = p->pNext) SerializeElements<TYPE>(ar, &p->data, 1);
    } else {
      DWORD_PTR n = ar.ReadCount();
      while (n-- > 0) {
        TYPE v{};
        SerializeElements<TYPE>(ar, &v, 1);
        AddTail(v);
      }
    }
  }

 protected:
  CNode* m_pNodeHead = NULL;
  CNode* m_pNodeTail = NULL;
  INT_PTR m_nCount = 0;
};

// Pointers the list does not own; not archivable.
class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)
 public:
  explicit CPtrList(INT_PTR nBlockSize = 10) : CList<void*, void*>(nBlockSize) {}
  void Serialize(CArchive& ar) override;
};

class CObList : public CList<CObject*, CObject*> {
  DECLARE_SERIAL(CObList)
 public:
  explicit CObList(INT_PTR nBlockSize = 10) : CList<CObject*, CObject*>(nBlockSize) {}
  void Serialize(CArchive& ar) override;
};

class CStringList : public CList<CString, const CString&> {
  DECLARE_SERIAL(CStringList)
 public:
  explicit CStringList(INT_PTR nBlockSize = 10) : CList<CString, const CString&>(nBlockSize) {}
  void Serialize(CArchive& ar) override;
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
 public:
  explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}
  TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
  TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
  TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
  TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
  TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
  TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
  POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
  POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
  TYPE& GetNext(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(rPosition)); }
  TYPE GetNext(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetNext(rPosition)); }
  TYPE& GetPrev(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(rPosition)); }
  TYPE GetPrev(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(rPosition)); }
  TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(position)); }
  TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
  void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
  POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
  POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};

// ------------------------------------------------------------------ maps

// Hash of a key: texts (anything that converts to a C text) by their
// bytes, pointers and integers by their value.
inline UINT AfxHashText(LPCTSTR key) {
  UINT nHash = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); p && *p; ++p) nHash = (nHash << 5) + nHash + *p;
  return nHash;
}

template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
  if constexpr (std::is_convertible_v<ARG_KEY, LPCTSTR>)
    return AfxHashText(static_cast<LPCTSTR>(key));
  else if constexpr (std::is_pointer_v<std::decay_t<ARG_KEY>>)
    return static_cast<UINT>(reinterpret_cast<uintptr_t>(key) >> 4);
  else
    return static_cast<UINT>(static_cast<uintptr_t>(key) >> 4);
}

// A hash map.  Walks (GetStartPosition/GetNextAssoc) go bucket by bucket,
// newest entry of a bucket first, as the class library's map does.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 protected:
  struct CAssoc {
    CAssoc* pNext;
    UINT nHashValue;
    KEY key;
    VALUE value;
  };

 public:
  static const UINT kDefaultHashTableSize = 17;

  explicit CMap(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
  ~CMap() override { RemoveAll(); }
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }
  // Sets the number of buckets; only while the map is empty.
  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE) {
    (void)bAllocNow;
    if (m_nCount != 0 || nHashSize == 0) return;
    delete[] m_pHashTable;
    m_pHashTable = NULL;
    m_nHashTableSize = nHashSize;
  }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    UINT nHash;
    CAssoc* p = GetAssocAt(key, nHash);
    if (p == NULL) return FALSE;
    rValue = p->value;
    return TRUE;
  }
  // The value of the key, entered with a value-initialised VALUE (0) when missing.
  VALUE& operator[](ARG_KEY key) {
    UINT nHash;
    CAssoc* p = GetAssocAt(key, nHash);
    if (p != NULL) return p->value;
    if (m_pHashTable == NULL) {
      m_pHashTable = new CAssoc*[m_nHashTableSize];
      for (UINT i = 0; i < m_nHashTableSize; ++i) m_pHashTable[i] = NULL;
    }
    p = new CAssoc{m_pHashTable[nHash], nHash, KEY(key), VALUE()};
    m_pHashTable[nHash] = p;
    ++m_nCount;
    return p->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key) {
    if (m_pHashTable == NULL) return FALSE;
    UINT nHash = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    for (CAssoc** pp = &m_pHashTable[nHash]; *pp != NULL; pp = &(*pp)->pNext) {
      if (CompareElements<KEY, std::remove_cv_t<std::remove_reference_t<ARG_KEY>>>(&(*pp)->key, &key)) {
        CAssoc* p = *pp;
        *pp = p->pNext;
        delete p;
        --m_nCount;
        return TRUE;
      }
    }
    return FALSE;
  }
  void RemoveAll() {
    if (m_pHashTable != NULL) {
      for (UINT i = 0; i < m_nHashTableSize; ++i) {
        CAssoc* p = m_pHashTable[i];
        while (p != NULL) {
          CAssoc* next = p->pNext;
          delete p;
          p = next;
        }
      }
      delete[] m_pHashTable;
      m_pHashTable = NULL;
    }
    m_nCount = 0;
  }

  POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    CAssoc* p = reinterpret_cast<CAssoc*>(rNextPosition);
    if (rNextPosition == BEFORE_START_POSITION) {
      p = NULL;
      for (UINT i = 0; i < m_nHashTableSize && p == NULL; ++i) p = m_pHashTable[i];
    }
    CAssoc* next = p->pNext;
    for (UINT i = p->nHashValue + 1; next == NULL && i < m_nHashTableSize; ++i) next = m_pHashTable[i];
    rNextPosition = reinterpret_cast<POSITION>(next);
    rKey = p->key;
    rValue = p->value;
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
      if (m_pHashTable == NULL) return;
      for (UINT i = 0; i < m_nHashTableSize; ++i)
        for (CAssoc* p = m_pHashTable[i]; p != NULL; p = p->pNext) {
          SerializeElements<KEY>(ar, &p->key, 1);
          SerializeElements<VALUE>(ar, &p->value, 1);
        }
    } else {
      DWORD_PTR n = ar.ReadCount();
      while (n-- > 0) {
        KEY k{};
        VALUE v{};
        SerializeElements<KEY>(ar, &k, 1);
        SerializeElements<VALUE>(ar, &v, 1);
        SetAt(k, v);
      }
    }
  }

 protected:
  CAssoc* GetAssocAt(ARG_KEY key, UINT& nHash) const {
    nHash = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    if (m_pHashTable == NULL) return NULL;
    for (CAssoc* p = m_pHashTable[nHash]; p != NULL; p = p->pNext)
      if (CompareElements<KEY, std::remove_cv_t<std::remove_reference_t<ARG_KEY>>>(&p->key, &key)) return p;
    return NULL;
  }

  CAssoc** m_pHashTable = NULL;
  UINT m_nHashTableSize = kDefaultHashTableSize;
  INT_PTR m_nCount = 0;
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
 public:
  using CMap::CMap;
};
class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
 public:
  using CMap::CMap;
};
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
 public:
  using CMap::CMap;
};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
 public:
  using CMap::CMap;
};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
 public:
  using CMap::CMap;
};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
 public:
  using CMap::CMap;
};
