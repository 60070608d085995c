#include <mfc/ProcessLocal.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
struct Counter {
  int nValue;
  Counter() : nValue(0) { ++Made(); }
  static std::atomic<int>& Made() {
    static std::atomic<int> n{0};
    return n;
  }
};
}  // namespace

TEST(AfxProcessLocal, OneObjectPerNameMadeOnce) {
  const int nBefore = Counter::Made().load();
  Counter& a = AfxProcessLocal<Counter>("mfc.tests.counter");
  a.nValue = 7;
  // Asked for from many threads at once, the name still gives the one object.
  std::vector<std::thread> threads;
  std::vector<Counter*> seen(8, nullptr);
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&seen, i]() { seen[i] = &AfxProcessLocal<Counter>("mfc.tests.counter"); });
  for (std::thread& t : threads) t.join();
  for (Counter* p : seen) EXPECT_EQ(p, &a);
  EXPECT_EQ(AfxProcessLocal<Counter>("mfc.tests.counter").nValue, 7);
  EXPECT_EQ(Counter::Made().load(), nBefore + 1);

  Counter& other = AfxProcessLocal<Counter>("mfc.tests.other");
  EXPECT_NE(&other, &a);
  EXPECT_EQ(other.nValue, 0);
}
