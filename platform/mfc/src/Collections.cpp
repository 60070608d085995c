#include <mfc/Collections.h>

IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_SERIAL(CUIntArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CStringList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_DYNAMIC(CPtrList, CObject)

namespace {
// Count, then each element with the archive's operator for its type.
template <class ARRAY>
void SerializeCountForm(CArchive& ar, ARRAY& a) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(a.GetSize()));
    for (INT_PTR i = 0; i < a.GetSize(); ++i) ar << a[i];
  } else {
    DWORD_PTR n = ar.ReadCount();
    a.RemoveAll();
    a.SetSize(static_cast<INT_PTR>(n));
    for (INT_PTR i = 0; i < a.GetSize(); ++i) ar >> a[i];
  }
}

// Count, then each element from head to tail; read elements are added at
// the tail of what the list holds.
template <class ELEMENT, class LIST>
void SerializeListForm(CArchive& ar, LIST& list) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) ar << list.GetNext(pos);
  } else {
    DWORD_PTR n = ar.ReadCount();
    while (n-- > 0) {
      ELEMENT e;
      ar >> e;
      list.AddTail(e);
    }
  }
}
}  // namespace

void CByteArray::Serialize(CArchive& ar) { SerializeCountForm(ar, *this); }
void CWordArray::Serialize(CArchive& ar) { SerializeCountForm(ar, *this); }
void CDWordArray::Serialize(CArchive& ar) { SerializeCountForm(ar, *this); }
void CUIntArray::Serialize(CArchive& ar) { SerializeCountForm(ar, *this); }
void CStringArray::Serialize(CArchive& ar) { SerializeCountForm(ar, *this); }
void CObArray::Serialize(CArchive& ar) { SerializeCountForm(ar, *this); }

void CPtrArray::Serialize(CArchive&) { AfxThrowNotSupportedException(); }
void CPtrList::Serialize(CArchive&) { AfxThrowNotSupportedException(); }

void CObList::Serialize(CArchive& ar) { SerializeListForm<CObject*>(ar, *this); }
void CStringList::Serialize(CArchive& ar) { SerializeListForm<CString>(ar, *this); }
