#include <mfc/Afx.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->IsSerial(); }

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (pBaseClass == nullptr) return FALSE;
  // A class compiled into two shared libraries has two class records; the
  // name identifies it.
  for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass)
    if (p == pBaseClass || strcmp(p->m_lpszClassName, pBaseClass->m_lpszClassName) == 0) return TRUE;
  return FALSE;
}

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, CRuntimeClass*> byName;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

void CRuntimeClass::Register(CRuntimeClass* pClass) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.byName[pClass->m_lpszClassName] = pClass;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.byName.find(lpszClassName);
  return it == r.byName.end() ? nullptr : it->second;
}

CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject) {
  return (pObject != nullptr && pObject->IsKindOf(pClass)) ? pObject : nullptr;
}

CObject* AfxReadObjectOfClass(CArchive& ar, const CRuntimeClass* pClass) { return ar.ReadObject(pClass); }
