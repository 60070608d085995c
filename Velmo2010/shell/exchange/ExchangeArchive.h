#pragma once
// Reading the values of the bridge exchange files.

#include <mfc/Archive.h>

namespace velmo_exchange
{
// The next value of type T in the archive (zero before the read).
template <class T>
T ReadValue(CArchive& ar)
{
	T v{};
	ar >> v;
	return v;
}
} // namespace velmo_exchange
