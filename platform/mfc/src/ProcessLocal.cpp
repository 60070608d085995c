#include <mfc/ProcessLocal.h>

#include <map>
#include <mutex>
#include <string>

namespace {
struct ProcessLocals {
  std::mutex mutex;
  std::map<std::string, void*> values;
};
// Never destroyed, nor are the values: a library unloaded late may still
// read them while the process ends.
ProcessLocals& Locals() {
  static ProcessLocals* p = new ProcessLocals;
  return *p;
}
}  // namespace

void* AfxGetProcessLocal(LPCSTR pszName, AFX_PROCESS_LOCAL_NEW pfnNew) {
  ProcessLocals& locals = Locals();
  std::lock_guard<std::mutex> lock(locals.mutex);
  void*& slot = locals.values[pszName != nullptr ? pszName : ""];
  if (slot == nullptr) slot = pfnNew();
  return slot;
}
