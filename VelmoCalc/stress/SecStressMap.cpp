#include "VelmoCalc/stress/SecStressMap.h"

#include <algorithm>
#include <cstring>

namespace sec_stress_map
{
// Slots stay at most half full.
constexpr size_t kFirstSlots = 512;
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
}  // namespace sec_stress_map

uint64_t CSecStressMap::Hash(const char* szKey)
{
	uint64_t h = sec_stress_map::kFnvOffset;
	for (const unsigned char* p = (const unsigned char*)szKey; *p != 0; ++p)
		h = (h ^ *p) * sec_stress_map::kFnvPrime;
	return h;
}

size_t CSecStressMap::Slot(const char* szKey, uint64_t h) const
{
	const size_t nMask = m_slots.size() - 1;
	for (size_t i = (size_t)h & nMask;; i = (i + 1) & nMask)
	{
		const int32_t n = m_slots[i];
		if (n == 0)
			return i;
		const Entry& e = m_entries[(size_t)(n - 1)];
		if (e.nHash == h && std::strcmp(e.kv.first.GetString(), szKey) == 0)
			return i;
	}
}

void CSecStressMap::Grow()
{
	const size_t nSlots = m_slots.empty() ? sec_stress_map::kFirstSlots : 2 * m_slots.size();
	m_slots.assign(nSlots, 0);
	const size_t nMask = nSlots - 1;
	for (size_t n = 0; n < m_entries.size(); ++n)
	{
		size_t i = (size_t)m_entries[n].nHash & nMask;
		while (m_slots[i] != 0)
			i = (i + 1) & nMask;
		m_slots[i] = (int32_t)(n + 1);
	}
}

double& CSecStressMap::operator[](const char* szKey)
{
	if (szKey == nullptr)
		szKey = "";
	if (2 * (m_entries.size() + 1) > m_slots.size())
		Grow();
	const uint64_t h = Hash(szKey);
	const size_t i = Slot(szKey, h);
	if (m_slots[i] == 0)
	{
		m_entries.emplace_back(szKey, h);
		m_slots[i] = (int32_t)m_entries.size();
	}
	Entry& e = m_entries[(size_t)(m_slots[i] - 1)];
	if (e.nGeneration != m_nGeneration)
	{
		e.nGeneration = m_nGeneration;
		e.kv.second = 0.0;
		++m_nLive;
		m_bOrderStale = true;
	}
	return e.kv.second;
}

const double* CSecStressMap::Find(const char* szKey) const
{
	if (m_slots.empty())
		return nullptr;
	if (szKey == nullptr)
		szKey = "";
	const int32_t n = m_slots[Slot(szKey, Hash(szKey))];
	if (n == 0)
		return nullptr;
	const Entry& e = m_entries[(size_t)(n - 1)];
	return e.nGeneration == m_nGeneration ? &e.kv.second : nullptr;
}

void CSecStressMap::clear()
{
	if (m_nLive == 0)
		return;
	++m_nGeneration;
	m_nLive = 0;
	m_bOrderStale = true;
}

CSecStressMap& CSecStressMap::operator=(const CSecStressMap& o)
{
	if (this == &o)
		return *this;
	CSecStressMap t;
	for (const value_type& kv : o)
		t[kv.first] = kv.second;
	std::swap(m_entries, t.m_entries);
	std::swap(m_slots, t.m_slots);
	std::swap(m_nGeneration, t.m_nGeneration);
	std::swap(m_nLive, t.m_nLive);
	m_bOrderStale = true;
	return *this;
}

void CSecStressMap::SortOrder() const
{
	if (!m_bOrderStale)
		return;
	m_order.clear();
	for (size_t n = 0; n < m_entries.size(); ++n)
		if (m_entries[n].nGeneration == m_nGeneration)
			m_order.push_back((int32_t)n);
	std::sort(m_order.begin(), m_order.end(),
	          [this](int32_t a, int32_t b) { return m_entries[(size_t)a].kv.first < m_entries[(size_t)b].kv.first; });
	m_bOrderStale = false;
}

CSecStressMap::const_iterator CSecStressMap::begin() const
{
	SortOrder();
	return const_iterator(this, m_order.data());
}

CSecStressMap::const_iterator CSecStressMap::end() const
{
	SortOrder();
	return const_iterator(this, m_order.data() + m_order.size());
}

bool CSecStressMap::operator==(const CSecStressMap& o) const
{
	if (size() != o.size())
		return false;
	const_iterator a = begin(), b = o.begin();
	for (; a != end(); ++a, ++b)
		if (!(a->first == b->first) || !(a->second == b->second))
			return false;
	return true;
}
