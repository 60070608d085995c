#pragma once
// Ordered list of segments.  Archive (Serialize with 0): an int count, then
// every segment with the segment archive operators; loading replaces the
// list and refuses a count beyond kMaxStored.

#include <QzBaseConc/TwinVector.h>

#include <vector>

class CTwinVectorArray
{
public:
	static constexpr int kMaxStored = 1000000;

	INT_PTR GetSize() const { return static_cast<INT_PTR>(m_arr.size()); }
	INT_PTR Add(const CTwinVector& tv)
	{
		m_arr.push_back(tv);
		return GetSize() - 1;
	}
	CTwinVector& GetAt(INT_PTR i) { return m_arr.at(static_cast<size_t>(i)); }
	const CTwinVector& GetAt(INT_PTR i) const { return m_arr.at(static_cast<size_t>(i)); }
	void RemoveAll() { m_arr.clear(); }
	// nFlag is accepted for the callers and not used.
	void Serialize(CArchive& ar, int nFlag);

private:
	std::vector<CTwinVector> m_arr;
};
