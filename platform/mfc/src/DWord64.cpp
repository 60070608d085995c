/*
 * Stores a 64-bit value as two DWORDs, low half first, and loads it the same way.
 */
#include <mfc/DWord64.h>

void SerializeDWORD64(CArchive& ar, uint64_t& value)
{
	if (ar.IsStoring())
	{
		ar << static_cast<DWORD>(value & 0xFFFFFFFFu);
		ar << static_cast<DWORD>(value >> 32);
		return;
	}
	DWORD dwLow = 0;
	DWORD dwHigh = 0;
	ar >> dwLow;
	ar >> dwHigh;
	value = (static_cast<uint64_t>(dwHigh) << 32) | dwLow;
}
