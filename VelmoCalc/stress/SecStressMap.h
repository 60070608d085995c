#pragma once
// The named results of one section-stress call (keys: SecStressKeys.h).
//
// It reads as the ordered CString map it replaces: operator[] adds a
// missing key with 0.0, count and size see only the keys written since the
// last clear, iteration runs in key order and two maps are equal when they
// hold the same keys with equal values.  One computation writes about two
// hundred keys and the section checks run it at thousands of points, so a
// key is found by its text's hash, and clear keeps the keys' storage: the
// next call that writes the same keys allocates nothing.
//
// A value's address stays valid until the map is destroyed (a clear makes
// it a fresh 0.0 when its key is written again).

#include <mfc/String.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

class CSecStressMap
{
public:
	using value_type = std::pair<const CString, double>;

	class const_iterator
	{
	public:
		using value_type = CSecStressMap::value_type;
		using reference = const value_type&;
		using pointer = const value_type*;
		using difference_type = std::ptrdiff_t;
		using iterator_category = std::forward_iterator_tag;

		const_iterator() = default;
		reference operator*() const { return m_pMap->m_entries[(size_t)*m_p].kv; }
		pointer operator->() const { return &**this; }
		const_iterator& operator++()
		{
			++m_p;
			return *this;
		}
		const_iterator operator++(int)
		{
			const_iterator t = *this;
			++m_p;
			return t;
		}
		bool operator==(const const_iterator& o) const { return m_p == o.m_p; }
		bool operator!=(const const_iterator& o) const { return m_p != o.m_p; }

	private:
		friend class CSecStressMap;
		const_iterator(const CSecStressMap* pMap, const int32_t* p) : m_pMap(pMap), m_p(p) {}
		const CSecStressMap* m_pMap = nullptr;
		const int32_t* m_p = nullptr;
	};
	using iterator = const_iterator;

	CSecStressMap() = default;
	CSecStressMap(const CSecStressMap& o) { *this = o; }
	CSecStressMap& operator=(const CSecStressMap& o);

	// The value under the key, added as 0.0 when the key is not there.
	double& operator[](const char* szKey);
	double& operator[](const CString& sKey) { return (*this)[sKey.GetString()]; }
	// The value under the key, or null when the key is not there.
	const double* Find(const char* szKey) const;
	size_t count(const char* szKey) const { return Find(szKey) != nullptr ? 1u : 0u; }
	size_t count(const CString& sKey) const { return count(sKey.GetString()); }
	size_t size() const { return m_nLive; }
	bool empty() const { return m_nLive == 0; }
	void clear();

	// In key order (as CString compares them).
	const_iterator begin() const;
	const_iterator end() const;

	bool operator==(const CSecStressMap& o) const;
	bool operator!=(const CSecStressMap& o) const { return !(*this == o); }

private:
	struct Entry
	{
		Entry(const char* szKey, uint64_t h) : kv(CString(szKey), 0.0), nHash(h) {}
		value_type kv;
		uint64_t nHash;
		uint32_t nGeneration = 0;
	};
	static uint64_t Hash(const char* szKey);
	// The slot of the key's entry, or of the empty slot where it belongs.
	size_t Slot(const char* szKey, uint64_t h) const;
	void Grow();
	void SortOrder() const;

	// Every key ever written, in the order first written; the ones written
	// since the last clear carry the current generation.
	std::deque<Entry> m_entries;
	// Open addressing: entry index + 1, 0 for an empty slot.
	std::vector<int32_t> m_slots;
	uint32_t m_nGeneration = 1;
	size_t m_nLive = 0;
	// The live entries in key order, made again when the key set changed.
	mutable std::vector<int32_t> m_order;
	mutable bool m_bOrderStale = false;
};
