#pragma once
// Owning list of long integers; archived as 4-byte values after a 4-byte
// count, whatever the size of long on the machine.

#include <DavaroGeo/OwnedValueArray.h>

class CLongArray : public COwnedValueArray<long>
{
public:
	CLongArray() {}
	CLongArray(const CLongArray& src) : COwnedValueArray<long>(src) {}
	CLongArray& operator=(const CLongArray& src)
	{
		COwnedValueArray<long>::operator=(src);
		return *this;
	}

	void Sort(BOOL bAscending = TRUE) { BubbleSort([](long n) { return n; }, bAscending); }
};
