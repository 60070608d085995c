#pragma once
// Small helpers of the model archive: counts are int32 and never trusted.

#include <mfc/Afx.h>

#include "common/geometry/Vector.h"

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

inline void IoLongs(CArchive& ar, std::vector<long>& v)
{
	if (ar.IsStoring())
	{
		WriteCount(ar, v.size());
		for (long x : v)
			ar << (int)x;
	}
	else
	{
		v.resize(ReadCount(ar, kMaxList));
		for (long& x : v)
		{
			int i = 0;
			ar >> i;
			x = i;
		}
	}
}

inline void IoDoubles(CArchive& ar, std::vector<double>& v)
{
	if (ar.IsStoring())
	{
		WriteCount(ar, v.size());
		for (double x : v)
			ar << x;
	}
	else
	{
		v.resize(ReadCount(ar, kMaxList, 8));
		for (double& x : v)
			ar >> x;
	}
}

inline void IoTexts(CArchive& ar, std::vector<CString>& v)
{
	if (ar.IsStoring())
	{
		WriteCount(ar, v.size());
		for (const CString& s : v)
			ar << s;
	}
	else
	{
		v.resize(ReadCount(ar, kMaxList, 1));
		for (CString& s : v)
			ar >> s;
	}
}

template <class T>
void Io(CArchive& ar, T& value)
{
	if (ar.IsStoring())
		ar << value;
	else
		ar >> value;
}

inline void IoLong(CArchive& ar, long& value)
{
	int i = (int)value;
	Io(ar, i);
	value = i;
}

}  // namespace KelvoIo
