#pragma once
// Values that must exist once per process.  The program's helper library is
// a static library compiled into every shared library of the program, so a
// variable of its own would exist once per shared library; a value kept here
// under a name is the same object whichever library asks for it.  The first
// request makes the object (value-initialised); it lives until the process
// ends and is never destroyed, so it may be used from other objects'
// destructors at exit.  One name stands for one type everywhere; names
// start with the library that owns the value ("common.ErrorBox").

#include <mfc/AfxTypes.h>

typedef void* (*AFX_PROCESS_LOCAL_NEW)();

// The object kept under pszName, made by pfnNew on the first request.  Safe
// from any thread.
void* AfxGetProcessLocal(LPCSTR pszName, AFX_PROCESS_LOCAL_NEW pfnNew);

template <class T>
T& AfxProcessLocal(LPCSTR pszName) {
  return *static_cast<T*>(AfxGetProcessLocal(pszName, []() -> void* { return new T(); }));
}
