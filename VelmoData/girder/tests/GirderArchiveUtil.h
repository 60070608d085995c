#pragma once
// Hand-made old records for the girder record tests, on top of the archive
// round trips of ArchiveBytes.h.

#include "platform/mfc/tests/ArchiveBytes.h"

#include <mfc/Afx.h>

#include <cstring>
#include <functional>
#include <vector>

namespace velmo_test
{
// Little-endian byte writer for hand-made old records.
struct ByteWriter
{
	std::vector<BYTE> b;
	template <class T>
	ByteWriter& Put(T v)
	{
		BYTE buf[sizeof(T)];
		std::memcpy(buf, &v, sizeof(T));
		b.insert(b.end(), buf, buf + sizeof(T));
		return *this;
	}
	ByteWriter& I(int v) { return Put<int32_t>(v); }
	ByteWriter& D(double v) { return Put<double>(v); }
	ByteWriter& W(uint16_t v) { return Put<uint16_t>(v); }
	ByteWriter& B(uint8_t v) { return Put<uint8_t>(v); }
	ByteWriter& F(float v) { return Put<float>(v); }
	ByteWriter& Ds(int n, double v) { for (int i = 0; i < n; ++i) D(v); return *this; }
	ByteWriter& Bytes(const std::vector<BYTE>& v) { b.insert(b.end(), v.begin(), v.end()); return *this; }
};

// Cause of the archive exception that fn throws; -1 when it throws none.
inline int ArchiveFault(const std::function<void()>& fn)
{
	try
	{
		fn();
	}
	catch (CArchiveException* e)
	{
		const int n = e->m_cause;
		e->Delete();
		return n;
	}
	return -1;
}
}  // namespace velmo_test
