// A store owns its scale lists' doubles one by one (the lists are pointer
// arrays): a store that read lists longer than its own must free every one
// of them when it goes.  The allocations of this thread are recorded while a
// check runs; whatever is still held at its end was leaked.
#include "VelmoUI/option/OptionStd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace option_std_leak_test
{
thread_local bool t_bRecord = false;
constexpr size_t kSlots = size_t(1) << 16;
void* const kGone = reinterpret_cast<void*>(std::uintptr_t(1));
// Open addressing without allocation; freed slots keep a mark so that the
// search runs on past them.
void* g_held[kSlots];
size_t g_nHeld = 0;
size_t g_nLost = 0;  // the table ran full: the check cannot judge

size_t SlotOf(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) >> 4) & (kSlots - 1); }

void Remember(void* p)
{
	size_t i = SlotOf(p);
	for (size_t n = 0; n < kSlots; ++n, i = (i + 1) & (kSlots - 1))
		if (g_held[i] == nullptr || g_held[i] == kGone)
		{
			g_held[i] = p;
			++g_nHeld;
			return;
		}
	++g_nLost;
}

void Forget(void* p)
{
	if (g_nHeld == 0)
		return;
	size_t i = SlotOf(p);
	for (size_t n = 0; n < kSlots && g_held[i] != nullptr; ++n, i = (i + 1) & (kSlots - 1))
		if (g_held[i] == p)
		{
			g_held[i] = kGone;
			--g_nHeld;
			return;
		}
}

void Reset()
{
	for (void*& p : g_held)
		p = nullptr;
	g_nHeld = 0;
	g_nLost = 0;
}

void* Allocate(size_t n)
{
	void* p = std::malloc(n != 0 ? n : 1);
	if (p == nullptr)
		throw std::bad_alloc();
	if (t_bRecord)
		Remember(p);
	return p;
}

void Release(void* p) noexcept
{
	if (p == nullptr)
		return;
	if (t_bRecord)
		Forget(p);
	std::free(p);
}

std::vector<BYTE> StoreBytes(COptionStd& o)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		o.Serialize(ar);
		ar.Close();
	}
	return file.GetBufferCopy();
}

void LoadBytes(COptionStd& o, std::vector<BYTE>& bytes)
{
	CMemFile file(bytes.data(), (UINT)bytes.size());
	CArchive ar(&file, CArchive::load);
	o.Serialize(ar);
	ar.Close();
}
} // namespace option_std_leak_test

void* operator new(size_t n) { return option_std_leak_test::Allocate(n); }
void* operator new[](size_t n) { return option_std_leak_test::Allocate(n); }
void operator delete(void* p) noexcept { option_std_leak_test::Release(p); }
void operator delete[](void* p) noexcept { option_std_leak_test::Release(p); }
void operator delete(void* p, size_t) noexcept { option_std_leak_test::Release(p); }
void operator delete[](void* p, size_t) noexcept { option_std_leak_test::Release(p); }

TEST(OptionStdLeak, AStoreThatReadLongerListsFreesEveryDouble)
{
	using namespace option_std_leak_test;
	COptionStd src;
	CDoubleArray* lists[] = {&src.m_arrDetailScale,  &src.m_arrGeneralScale,    &src.m_arrHBracingScale,
	                         &src.m_arrSpliceScale,  &src.m_arrCrossBeamScale, &src.m_arrVBracingScale};
	for (CDoubleArray* l : lists)
		for (int k = 0; k < 40; ++k)
			l->Add(1.0 + k);
	std::vector<BYTE> bytes = StoreBytes(src);
	{
		// Whatever the archive sets up once for good (text conversion) is
		// set up before the check.
		COptionStd warm;
		LoadBytes(warm, bytes);
	}

	INT_PTR nRead = 0;
	Reset();
	t_bRecord = true;
	{
		auto* pStore = new COptionStd;
		LoadBytes(*pStore, bytes);
		nRead = pStore->m_arrCrossBeamScale.GetSize();
		delete pStore;
	}
	t_bRecord = false;
	const size_t nHeld = g_nHeld;
	const size_t nLost = g_nLost;
	Reset();
	EXPECT_EQ(nRead, 56) << "the list takes the archive's count";
	ASSERT_EQ(nLost, 0u);
	EXPECT_EQ(nHeld, 0u) << "allocations left after the store went";

	// The check itself sees a leak.
	Reset();
	t_bRecord = true;
	auto* pLeak = new double(1.0);
	t_bRecord = false;
	EXPECT_EQ(g_nHeld, 1u);
	Reset();
	delete pLeak;
}
