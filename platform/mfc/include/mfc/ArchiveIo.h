#pragma once
// One routine that both stores and loads a record: each field is named once,
// in its order in the file, and goes out or comes in as the archive runs.

#include <mfc/Archive.h>

namespace archive_io
{
// Stores v when the archive stores and reads it when it loads.
template <class T>
void Io(CArchive& ar, T& v)
{
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

// A long that goes out as the 4-byte int it is cast to and comes back from
// one (the original program's long is 32 bits).
inline void IoAsInt(CArchive& ar, long& n)
{
  if (ar.IsStoring())
    ar << static_cast<int>(n);
  else
  {
    int v = 0;
    ar >> v;
    n = v;
  }
}
}  // namespace archive_io
