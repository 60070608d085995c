#pragma once
// What a joint and an element of a frame model share: their loads, one
// record per load case, and their results, one record per result set.

#include <Kelvo/LoadForce.h>
#include <Kelvo/ResultForce.h>

#include <memory>
#include <vector>

template <class TLoad>
class CFrameItem
{
public:
	CFrameItem() = default;
	CFrameItem(const CFrameItem&) = delete;
	CFrameItem& operator=(const CFrameItem&) = delete;

	// The load of case i; null outside 0 .. count - 1.
	TLoad* GetLoadForce(long i) const
	{
		return i >= 0 && i < (long)m_LoadForce.size() ? m_LoadForce[i].get() : nullptr;
	}
	int GetLoadForceSize() const { return (int)m_LoadForce.size(); }
	// Holds n load records; the first ones keep what they carry.
	void MakeLoadForce(int n);

	int GetResultSize() const { return (int)m_Result.size(); }
	CResultForce* GetResultForce(long i) const
	{
		return i >= 0 && i < (long)m_Result.size() ? m_Result[i].get() : nullptr;
	}
	// Grows the result list to hold set i and returns its record.
	CResultForce* MakeResultForce(long i);
	void RemoveResult() { m_Result.clear(); }
	// Takes the result records of another item, which keeps none.
	void TakeResults(CFrameItem& from)
	{
		m_Result = std::move(from.m_Result);
		from.m_Result.clear();
	}
	void TrimResult(int n)
	{
		if (n >= 0 && n < (int)m_Result.size())
			m_Result.resize(n);
	}

protected:
	~CFrameItem() = default;
	// The load list, then the result list, each as a count and its records;
	// written after the joint's or element's own fields.
	void SerializeLoadsAndResults(CArchive& ar, int nVersion);

private:
	std::vector<std::unique_ptr<TLoad>> m_LoadForce;
	std::vector<std::unique_ptr<CResultForce>> m_Result;
};

extern template class CFrameItem<CLoadForce>;
extern template class CFrameItem<CLoadForceJoint>;
