// A large report book: 20 sheets of 2,000 rows × 20 columns, a formula in
// every fourth cell.  Filling, recalculating and saving are timed apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <Tabwerk/XLBook.h>

#include "testsupport/ScratchDir.h"

namespace {

constexpr int kSheets = 20;
constexpr int kRows = 2000;
constexpr int kCols = 20;

std::unique_ptr<CXLBook> MakeBook() {
  auto book = std::make_unique<CXLBook>();
  for (int s = 0; s < kSheets; ++s) {
    int n = book->AddSheet("Sheet" + std::to_string(s + 1));
    for (int r = 0; r < kRows; ++r) {
      const std::string row = std::to_string(r + 1);
      for (int c = 0; c < kCols; ++c) {
        if (c % 4 == 3) {
          book->SetFormula(n, r, c, "=ROUND(" + XLCellName(r, c - 3) + "*" + XLCellName(r, c - 2) + "+" +
                                        XLCellName(r, c - 1) + "/2,3)");
        } else {
          book->SetNumber(n, r, c, (r + 1) * 0.5 + c);
        }
      }
    }
  }
  return book;
}

void BM_FillBook(benchmark::State& state) {
  for (auto _ : state) {
    auto book = MakeBook();
    benchmark::DoNotOptimize(book.get());
  }
}
BENCHMARK(BM_FillBook)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Recalculate(benchmark::State& state) {
  auto book = MakeBook();
  for (auto _ : state) {
    book->SetNumber(0, 0, 0, 1.0);  // every formula is out of date again
    book->Recalculate();
  }
  state.counters["formulas"] = kSheets * kRows * (kCols / 4);
}
BENCHMARK(BM_Recalculate)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveXlsx(benchmark::State& state) {
  auto book = MakeBook();
  book->Recalculate();
  const velmo_test::ScratchDir scratch("tabwerk-bench");
  const auto path = scratch.Path() / "book.xlsx";
  for (auto _ : state) book->SaveXlsx(path.string());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
