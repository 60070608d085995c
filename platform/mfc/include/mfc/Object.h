#pragma once
// CObject and run-time class information.  A class declared with
// DECLARE_SERIAL/IMPLEMENT_SERIAL is entered, at load time, in a registry by
// its name; CArchive::ReadObject finds the class of a stored object there
// and checks the stored schema against the class's.

#include <mfc/AfxTypes.h>

class CArchive;
class CObject;

// Schema flag of a class that accepts every stored schema and reads the
// stored one with CArchive::GetObjectSchema.
#define VERSIONABLE_SCHEMA (0x80000000u)

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF: not serial
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  BOOL IsSerial() const { return m_wSchema != 0xFFFF; }

  // Registry of serial classes by name.
  static void Register(CRuntimeClass* pClass);
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
};

// Registers a class while the library that holds it is loaded.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass) { CRuntimeClass::Register(pNewClass); }
};

class CObject {
 public:
  static CRuntimeClass classCObject;
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}

 protected:
  CObject() = default;
  // The class library's objects are not copyable by default; classes that
  // need copies declare their own.
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
 public:                            \
  static CRuntimeClass class##class_name; \
  virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// A serial class can also be read as `ar >> pObject` with its own pointer type.
#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                    \
  CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                 wSchema, pfnNew, RUNTIME_CLASS(base_class_name)};  \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                   \
  CObject* class_name::CreateObject() { return new class_name; }           \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                     \
  CObject* class_name::CreateObject() { return new class_name; }                                   \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)        \
  static AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                              \
  [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& pOb) {                                           \
    pOb = static_cast<class_name*>(AfxReadObjectOfClass(ar, RUNTIME_CLASS(class_name)));           \
    return ar;                                                                                     \
  }

// The pointer to `pObject` as `class_name`, or NULL when it is not one.
#define DYNAMIC_DOWNCAST(class_name, pObject) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (pObject))))
#define STATIC_DOWNCAST(class_name, pObject) (static_cast<class_name*>(pObject))

CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
// CArchive::ReadObject, callable where only this header is included.
CObject* AfxReadObjectOfClass(CArchive& ar, const CRuntimeClass* pClass);
