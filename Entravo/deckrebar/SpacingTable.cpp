#include "Entravo/deckrebar/SpacingTable.h"

#include <cmath>

CSpacingTable::EResult CSpacingTable::Split(CDPointArray& arr, long j)
{
	if (j < 0 || j >= (long)arr.GetSize())
		return EResult::NoSegment;
	// Whole spaces only: a fractional count left by a merge loses its part here.
	const long n = (long)std::trunc(arr[j].x);
	const double s = arr[j].y;
	arr[j] = CDPoint(n / 2, s);
	arr.InsertAt(j, CDPoint(n - n / 2, s));
	return EResult::Done;
}

CSpacingTable::EResult CSpacingTable::Merge(CDPointArray& arr, long j)
{
	const long nSize = (long)arr.GetSize();
	if (j < 0 || j >= nSize)
		return EResult::NoSegment;
	if (nSize == 1)
	{
		arr.RemoveAt(0);
		return EResult::Done;
	}
	const long k = j == nSize - 1 ? j - 1 : j + 1;
	const double sk = arr[k].y;
	if (sk == 0.0)
		return EResult::ZeroSpacing;
	const double dLength = std::trunc(arr[j].x) * arr[j].y;
	arr[k] = CDPoint(std::trunc(arr[k].x) + dLength / sk, sk);
	arr.RemoveAt(j);
	return EResult::Done;
}

double CSpacingTable::GetCount(const CDPointArray& arr)
{
	double d = 0.0;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		d += arr[i].x;
	return d;
}

double CSpacingTable::GetLength(const CDPointArray& arr)
{
	double d = 0.0;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		d += arr[i].x * arr[i].y;
	return d;
}
