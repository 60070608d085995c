#pragma once
// Helpers of the core's tests: archives in memory and scratch folders.

#include <mfc/Afx.h>

#include "testsupport/ScratchDir.h"

#include <functional>
#include <string>
#include <vector>

namespace mfctest {

typedef std::vector<BYTE> Bytes;

// The bytes a storing archive writes.
inline Bytes Store(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return file.GetBufferCopy();
}

// Runs `read` on a loading archive over a copy of the bytes.
inline void Load(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
  Bytes copy(bytes);
  CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
}

// The cause of the CArchiveException `f` throws; -1 when it throws none,
// -2 when it throws another exception.
inline int ArchiveCause(const std::function<void()>& f) {
  try {
    f();
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  } catch (CException* e) {
    e->Delete();
    return -2;
  }
  return -1;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Bytes Text(const char* s) { return Bytes(s, s + strlen(s)); }

// A fresh folder under the test temporary folder, removed with its files.
class ScratchDir {
 public:
  std::string Path(const char* name) const { return m_dir + "/" + name; }
  const std::string& Dir() const { return m_dir; }
  std::vector<std::string> Files() const;

 private:
  const velmo_test::ScratchDir m_scratch{"mfc"};
  const std::string m_dir = m_scratch.Path().string();
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& data);

}  // namespace mfctest
