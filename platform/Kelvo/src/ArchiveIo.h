#pragma once
// Small helpers of the model archive: counts are int32 and never trusted.

#include <mfc/Afx.h>
#include <mfc/ArchiveIo.h>

#include <DavaroGeo/Vector.h>

#include <memory>
#include <vector>

namespace KelvoIo {

// Largest list a model can hold; joint and element numbers are 16-bit.
constexpr int kMaxNumbered = 65536;
constexpr int kMaxList = 1 << 24;

// A count read back is refused when it is negative, above nMax, or when its
// items (each at least nMinBytes long) cannot fit in what is left of the
// archive, so that a damaged count never allocates more than the file holds.
inline int ReadCount(CArchive& ar, int nMax, int nMinBytes = 4)
{
	int n = 0;
	ar >> n;
	ar.CheckCount(n, nMax);
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (ULONGLONG)n * (ULONGLONG)nMinBytes > left)
		AfxThrowArchiveException(CArchiveException::badData, NULL, "a count beyond the end of the frame model");
	return n;
}

inline void WriteCount(CArchive& ar, size_t n) { ar << (int)n; }

// A list's count, then on load the list resized to the count read back.
template <class T>
void IoSize(CArchive& ar, std::vector<T>& v, int nMax, int nMinBytes = 4)
{
	if (ar.IsStoring())
		WriteCount(ar, v.size());
	else
		v.resize(ReadCount(ar, nMax, nMinBytes));
}

// An owned record list: its count, then each record's own archive form; a
// load replaces the list. Records whose layout depends on the archive version
// take it as the extra argument when they are read; storing always writes the
// current layout.
template <class T, class... Version>
void IoOwned(CArchive& ar, std::vector<std::unique_ptr<T>>& v, int nMax, Version... nVersion)
{
	if (ar.IsStoring())
	{
		WriteCount(ar, v.size());
		for (auto& p : v)
			p->Serialize(ar);
	}
	else
	{
		const int n = ReadCount(ar, nMax);
		v.clear();
		for (int i = 0; i < n; ++i)
		{
			v.push_back(std::make_unique<T>());
			v.back()->Serialize(ar, nVersion...);
		}
	}
}

using archive_io::Io;

inline void IoLong(CArchive& ar, long& value)
{
	int i = (int)value;
	Io(ar, i);
	value = i;
}

// The first frame-model archive version whose loads carry their apply
// switch (an int32 after each load's own fields).
constexpr int kApplySwitchVersion = 3;

// A load's apply switch: stored always, read from version 3 on; an older
// load is switched on.
inline void IoApply(CArchive& ar, BOOL& bApply, int nVersion)
{
	if (ar.IsStoring() || nVersion >= kApplySwitchVersion)
	{
		int n = bApply ? 1 : 0;
		Io(ar, n);
		bApply = n != 0;
	}
	else
		bApply = TRUE;
}

inline void IoLongs(CArchive& ar, std::vector<long>& v)
{
	IoSize(ar, v, kMaxList);
	for (long& x : v)
		IoLong(ar, x);
}

inline void IoDoubles(CArchive& ar, std::vector<double>& v)
{
	IoSize(ar, v, kMaxList, 8);
	for (double& x : v)
		Io(ar, x);
}

inline void IoTexts(CArchive& ar, std::vector<CString>& v)
{
	IoSize(ar, v, kMaxList, 1);
	for (CString& s : v)
		Io(ar, s);
}

}  // namespace KelvoIo
