#pragma once
// One code path for storing and loading an archive item: the layouts of
// the bridge records are long fixed sequences, and writing them once keeps
// the store and load orders from drifting apart.  `long` members are
// archived as 4-byte ints.

#include <mfc/Afx.h>
#include <mfc/ArchiveIo.h>

#include <cstddef>

namespace velmo_archive
{
template <class T>
inline void Item(CArchive& ar, T& v)
{
	if (ar.IsStoring())
		ar << v;
	else
		ar >> v;
}

inline void Item(CArchive& ar, long& n) { archive_io::IoAsInt(ar, n); }

template <class T, size_t N>
inline void Items(CArchive& ar, T (&arr)[N])
{
	for (T& v : arr)
		Item(ar, v);
}

// An item that is always written as 0 and dropped when read.
inline void Retired(CArchive& ar)
{
	int n = 0;
	Item(ar, n);
}
}  // namespace velmo_archive
