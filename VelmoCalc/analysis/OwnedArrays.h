#pragma once
// Arrays that own their objects (each made with new, deleted by the array's
// holder), as the calculation manager keeps its models and result arrays
// and a result array its records: sizing, and the archive as the count
// followed by every object.

#include <mfc/Afx.h>

#include <vector>

namespace owned_arrays
{
// Grown with new objects or cut from its end to n objects; a negative n
// leaves the array as it is.
template <class T>
void Resize(std::vector<T*>& arr, long n)
{
	if (n < 0)
		return;
	while ((long)arr.size() < n)
		arr.push_back(new T);
	while ((long)arr.size() > n)
	{
		delete arr.back();
		arr.pop_back();
	}
}

// Stores the count and each object, or reads them into an array sized to
// the count read: at most nMax objects, and no more than the archive has
// room for at nMinBytes an object.
template <class T>
void Serialize(CArchive& ar, std::vector<T*>& arr, LONGLONG nMax, ULONGLONG nMinBytes)
{
	if (ar.IsStoring())
	{
		ar << (int)arr.size();
		for (T* p : arr)
			p->Serialize(ar);
		return;
	}
	int n = 0;
	ar >> n;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / nMinBytes) < nMax)
		nMax = (LONGLONG)(left / nMinBytes);
	ar.CheckCount(n, nMax);
	Resize(arr, n);
	for (T* p : arr)
		p->Serialize(ar);
}
}  // namespace owned_arrays
