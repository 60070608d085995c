#pragma once
// Owning list of doubles (archive: 4-byte count, 8-byte values).

#include <DavaroGeo/OwnedValueArray.h>

class CDoubleArray : public COwnedValueArray<double>
{
public:
	CDoubleArray() {}
	CDoubleArray(const CDoubleArray& src) : COwnedValueArray<double>(src) {}
	CDoubleArray& operator=(const CDoubleArray& src)
	{
		COwnedValueArray<double>::operator=(src);
		return *this;
	}

	void Sort(BOOL bAscending = TRUE);
	// Index of the smallest value (of the absolute values when bByAbs);
	// the later index wins a tie; values that are not numbers are passed
	// over; -1 when empty or when no value is a number.
	int GetIndexMin(BOOL bByAbs = FALSE) const;
};
