#pragma once
// Test helpers: store something into a memory archive and get its bytes,
// or load something back from given bytes.

#include <mfc/Afx.h>

#include <functional>
#include <vector>

namespace velmo_test
{

inline std::vector<BYTE> StoreBytes(const std::function<void(CArchive&)>& store)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		store(ar);
		ar.Close();
	}
	return file.GetBufferCopy();
}

inline void LoadBytes(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& load)
{
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	load(ar);
	ar.Close();
}

// Loads and returns the cause of the archive exception thrown, or -1 when
// loading succeeded.  The exception object is freed here.
inline int LoadErrorCause(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& load)
{
	try
	{
		LoadBytes(std::move(bytes), load);
	}
	catch (CArchiveException* e)
	{
		const int nCause = e->m_cause;
		e->Delete();
		return nCause;
	}
	return -1;
}

} // namespace velmo_test
