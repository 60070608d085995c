#include "VelmoData/bridge/LookupMemo.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace lookup_memo
{
namespace
{
struct KeyHash
{
	size_t operator()(const Key& k) const noexcept
	{
		size_t h = std::hash<int>()(k.kind);
		auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
		mix(std::hash<const void*>()(k.a));
		mix(std::hash<const void*>()(k.b));
		mix(std::hash<int64_t>()(k.n1));
		mix(std::hash<int64_t>()(k.n2));
		mix(std::hash<int64_t>()(k.n3));
		return h;
	}
};

struct Memo
{
	std::unordered_map<Key, std::vector<CDPoint>, KeyHash> points;
	std::unordered_map<Key, double, KeyHash> values;
};

thread_local Memo* t_pMemo = nullptr;
}  // namespace

bool IsActive()
{
	return t_pMemo != nullptr;
}

bool Find(const Key& key, CDPoint* pXy, int nPoints)
{
	if (t_pMemo == nullptr)
		return false;
	const auto it = t_pMemo->points.find(key);
	if (it == t_pMemo->points.end() || (int)it->second.size() != nPoints)
		return false;
	for (int i = 0; i < nPoints; ++i)
		pXy[i] = it->second[i];
	return true;
}

void Keep(const Key& key, const CDPoint* pXy, int nPoints)
{
	if (t_pMemo != nullptr)
		t_pMemo->points[key].assign(pXy, pXy + nPoints);
}

bool Find(const Key& key, double& dValue)
{
	if (t_pMemo == nullptr)
		return false;
	const auto it = t_pMemo->values.find(key);
	if (it == t_pMemo->values.end())
		return false;
	dValue = it->second;
	return true;
}

void Keep(const Key& key, double dValue)
{
	if (t_pMemo != nullptr)
		t_pMemo->values[key] = dValue;
}

int64_t Bits(double d)
{
	int64_t n = 0;
	std::memcpy(&n, &d, sizeof n);
	return n;
}

}  // namespace lookup_memo

CLookupMemoScope::CLookupMemoScope()
{
	if (lookup_memo::t_pMemo == nullptr)
	{
		lookup_memo::t_pMemo = new lookup_memo::Memo;
		m_bOwner = true;
	}
}

CLookupMemoScope::~CLookupMemoScope()
{
	if (m_bOwner)
	{
		delete lookup_memo::t_pMemo;
		lookup_memo::t_pMemo = nullptr;
	}
}
