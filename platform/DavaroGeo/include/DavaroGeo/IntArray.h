#pragma once
// Owning list of 4-byte integers (archive: 4-byte count, 4-byte values).

#include <DavaroGeo/OwnedValueArray.h>

class CIntArray : public COwnedValueArray<int>
{
public:
	CIntArray() {}
	CIntArray(const CIntArray& src) : COwnedValueArray<int>(src) {}
	CIntArray& operator=(const CIntArray& src)
	{
		COwnedValueArray<int>::operator=(src);
		return *this;
	}

	void Sort(BOOL bAscending = TRUE) { BubbleSort([](int n) { return n; }, bAscending); }
};
