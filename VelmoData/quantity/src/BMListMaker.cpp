#include "BMListMaker.h"

#include <Steelrol/BMCreator.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>
#include <unordered_map>

namespace steelrol
{
namespace
{
using Key = std::string;
using KeyFn = std::function<Key(const CBMRecord&)>;
using Less = std::function<bool(const CBMRecord&, const CBMRecord&)>;

// The key part of a number: its text with six decimals and a bar, as
// snprintf("%.6f|") writes it into 64 bytes (the decimal sign aside, which
// tells no two keys apart), appended to k.
void AddNum(Key& k, double v)
{
	constexpr size_t kKeyRoom = 63;
	char buf[400];
	const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, 6);
	size_t n = static_cast<size_t>(res.ptr - buf);
	buf[n++] = '|';
	k.append(buf, std::min(n, kKeyRoom));
}

void AddText(Key& k, const CString& s)
{
	k.append(static_cast<LPCTSTR>(s));
	k += '\x1f';
}

// Room for most keys, so that one key takes one allocation at most.
constexpr size_t kKeyReserve = 96;

void AddSizes(Key& k, const CBMRecord& r);

// A record's thickness, width, length and material as key parts.
struct Sizes
{
	const CBMRecord& r;
};

void AddPart(Key& k, double v) { AddNum(k, v); }
void AddPart(Key& k, long v) { AddNum(k, static_cast<double>(v)); }
void AddPart(Key& k, const CString& s) { AddText(k, s); }
void AddPart(Key& k, const Sizes& s) { AddSizes(k, s.r); }

// The key of the parts in their order.
template <class... Parts>
Key MakeKey(const Parts&... parts)
{
	Key k;
	k.reserve(kKeyReserve);
	(AddPart(k, parts), ...);
	return k;
}

// How merged records add up: quantities, weights and (when asked) the
// lengths of all pieces.
std::vector<CBMRecord> Merge(const std::vector<CBMRecord>& src, const KeyFn& key, BOOL bSumLength)
{
	std::vector<CBMRecord> out;
	// Counted parts (bolt sets, studs) of different unit weights merged into
	// one line.
	std::vector<bool> mixed;
	// Only found, never walked: the merged records keep the order of their
	// first pieces.
	std::unordered_map<Key, size_t> at;
	for (const CBMRecord& r : src)
	{
		const Key k = key(r);
		auto it = at.find(k);
		if (it == at.end())
		{
			at.emplace(k, out.size());
			out.push_back(r);
			mixed.push_back(false);
			if (bSumLength)
				out.back().m_dLength = r.m_dLength * r.m_nQty;
			continue;
		}
		CBMRecord& m = out[it->second];
		if (CBMRecord::IsCountedKind(m.m_nKindName) && r.m_dUWeight != m.m_dUWeight)
			mixed[it->second] = true;
		m.m_nQty += r.m_nQty;
		m.m_dTWeight += r.m_dTWeight;
		if (bSumLength)
			m.m_dLength += r.m_dLength * r.m_nQty;
	}
	// A line of counted parts of several unit weights (bolt sets of several
	// lengths) shows their mean weight per part, so that its count times its
	// unit weight gives its total weight, not the first part's unit weight.
	for (size_t i = 0; i < out.size(); ++i)
		if (mixed[i] && out[i].m_nQty > 0)
			out[i].m_dUWeight = out[i].m_dTWeight * 1000.0 / static_cast<double>(out[i].m_nQty);
	return out;
}

void Sort(std::vector<CBMRecord>& v, const Less& less)
{
	std::stable_sort(v.begin(), v.end(), less);
}

void Renumber(std::vector<CBMRecord>& v)
{
	long n = 0;
	for (CBMRecord& r : v)
		r.m_nBujeNumber = ++n;
}

void AddSizes(Key& k, const CBMRecord& r)
{
	AddNum(k, r.m_dThick);
	AddNum(k, r.m_dWidth);
	AddNum(k, r.m_dLength);
	AddText(k, r.m_strMaterial);
}

long SizeClassOrder(long n)
{
	return n == 1 ? 0 : (n == 2 ? 1 : 2);
}

std::vector<CBMRecord> Deductions(const std::vector<CBMRecord>& detail, long nDec)
{
	std::vector<CBMRecord> out;
	for (const CBMRecord& r : detail)
	{
		if (!CBMRecord::IsPlateKind(r.m_nKindName) || r.GetAreaFactorRounded() >= 1.0)
			continue;
		CBMRecord d = r;
		d.m_dwDisableFlag = 1;
		d.m_dTWeight = r.CalcDeductWeight(nDec);
		out.push_back(d);
	}
	return out;
}
}  // namespace

BOOL IsCarPiece(const CBMRecord& r)
{
	return r.m_nFirstClass == BM_CLASS_GIRDER;
}

std::vector<CBMRecord> MergeSamePlates(const std::vector<CBMRecord>& src)
{
	return Merge(src, [](const CBMRecord& r) { return MakeKey(r.m_nMarkBuje, Sizes{r}); }, FALSE);
}

std::map<long, std::vector<CBMRecord>> MakeAllLists(const std::vector<CBMRecord>& detail, long nDec)
{
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = detail;

	lists[BM_LIST_STANDARD] = Merge(detail,
		[](const CBMRecord& r) { return MakeKey(r.m_nGirder, r.m_nSplice, r.m_nMarkBuje, Sizes{r}); }, FALSE);

	auto& thick = lists[BM_LIST_THICK] = Merge(detail,
		[](const CBMRecord& r) { return MakeKey(r.m_strMaterial, r.m_strBujeKindName, r.m_dThick); }, TRUE);
	for (CBMRecord& r : thick)
		r.m_dWidth = 0.0;
	Sort(thick, [](const CBMRecord& a, const CBMRecord& b) {
		return a.m_strMaterial != b.m_strMaterial ? a.m_strMaterial < b.m_strMaterial : a.m_dThick < b.m_dThick;
	});

	auto& car = lists[BM_LIST_CAR] = detail;
	Sort(car, [](const CBMRecord& a, const CBMRecord& b) { return IsCarPiece(a) && !IsCarPiece(b); });

	{
		std::vector<CBMRecord> carPart, rest;
		for (const CBMRecord& r : car)
			(IsCarPiece(r) ? carPart : rest).push_back(r);
		auto carTotal = Merge(carPart, [](const CBMRecord& r) { return MakeKey(r.m_nGirder, r.m_nSplice); }, FALSE);
		auto restTotal = Merge(rest, [](const CBMRecord& r) { return MakeKey(r.m_strEleName); }, FALSE);
		carTotal.insert(carTotal.end(), restTotal.begin(), restTotal.end());
		lists[BM_LIST_CAR_TOTAL] = carTotal;
	}

	auto& section = lists[BM_LIST_SECTION] = Merge(detail,
		[](const CBMRecord& r) { return MakeKey(r.m_strEleName, r.m_strSubEleName, Sizes{r}); }, FALSE);
	Sort(section, [](const CBMRecord& a, const CBMRecord& b) { return a.m_strEleName < b.m_strEleName; });

	auto byName = [](const CBMRecord& a, const CBMRecord& b) { return a.m_strSubEleName < b.m_strSubEleName; };
	auto& member = lists[BM_LIST_MEMBER] =
		Merge(detail, [](const CBMRecord& r) { return MakeKey(r.m_strSubEleName, Sizes{r}); }, FALSE);
	Sort(member, byName);
	auto& memberTotal = lists[BM_LIST_MEMBER_TOTAL] = Merge(
		detail, [](const CBMRecord& r) { return MakeKey(r.m_strSubEleName, r.m_strMaterial); }, TRUE);
	Sort(memberTotal, byName);

	auto& deduct = lists[BM_LIST_DEDUCT] = Deductions(detail, nDec);
	auto& deductMember =
		lists[BM_LIST_DEDUCT_MEMBER] = Merge(deduct, [](const CBMRecord& r) { return MakeKey(r.m_strSubEleName); }, TRUE);
	Sort(deductMember, byName);
	(void)deduct;

	lists[BM_LIST_GIRDER_TOTAL] = Merge(detail, [](const CBMRecord& r) { return MakeKey(r.m_nGirder); }, TRUE);

	auto& sizeClass = lists[BM_LIST_SIZECLASS_TOTAL] = Merge(detail,
		[](const CBMRecord& r) { return MakeKey(r.m_nSizeClass, r.m_strSubEleName, r.m_strMaterial); }, TRUE);
	Sort(sizeClass, [](const CBMRecord& a, const CBMRecord& b) {
		return SizeClassOrder(a.m_nSizeClass) < SizeClassOrder(b.m_nSizeClass);
	});

	for (auto& [kind, v] : lists)
		if (kind != BM_LIST_DETAIL)
			Renumber(v);
	return lists;
}
}  // namespace steelrol
