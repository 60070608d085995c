/*
 * Measures how fast BrpCoder compresses and expands bodies held in memory, on a generated body and
 * on one expanded from a sample project file. Each body is built on first use, kept in a
 * function-local static and fetched before the timed loop, so building it never counts as coding
 * time. The compression benchmarks share one helper, which also reports the thread count and the
 * compression ratio. Each coder is constructed outside the loop and reused by its iterations.
 */
#include "Velmo2010/BrpCoder/BrpCoder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the value's bytes in the machine's own order, without padding between fields: on a
// little-endian machine 0x8001 becomes 01 80. The memcpy requires T to be trivially copyable.
template <class T>
void Put(Bytes& out, T value)
{
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.insert(out.end(), raw, raw + sizeof(T));
}

void PutText(Bytes& out, const char* text)
{
    const size_t n = std::strlen(text);
    // The length prefix is a single byte, so a text may have at most 255 characters; "CR-1" is
    // stored as 04 and its four characters.
    out.push_back(static_cast<unsigned char>(n));
    out.insert(out.end(), text, text + n);
}

// About 10 MB shaped like a project body: girder and member records with
// counts, stations and plate dimensions in millimetres (many repeated, some
// varying) and short names.
const Bytes& ArchiveLikeBody()
{
    static const Bytes body = [] {
        constexpr size_t kSize = 10u << 20;
        static const char* const kNames[] = {"G1", "G2", "CR-1", "SPLICE", "WEB", "UPPER FLANGE",
                                             "LOWER FLANGE", "VSTIFF", "HSTIFF", "BOLT M22"};
        static const double kThick[] = {12.0, 14.0, 16.0, 22.0, 25.0, 32.0};
        // The fixed seed and plain remainders, instead of library distributions, give the same
        // values on every run, which keeps times and ratios comparable.
        std::mt19937 gen(2010);
        Bytes out;
        // A record takes at most 79 bytes (2 + 4 + 13 + 48 + 12), so the one that crosses kSize
        // still fits the reserve.
        out.reserve(kSize + 256);
        double station = 1250.0;
        int index = 0;
        while (out.size() < kSize) {
            Put<uint16_t>(out, 0x8001);
            Put<int32_t>(out, index++);
            PutText(out, kNames[gen() % 10]);
            station += 500.0 + (gen() % 4) * 250.0;
            Put<double>(out, station);
            Put<double>(out, 2400.0);
            Put<double>(out, kThick[gen() % 6]);
            Put<double>(out, 0.0);
            Put<double>(out, 400.0 + (gen() % 3) * 50.0);
            Put<double>(out, 0.02 * (gen() % 100) / 100.0);
            Put<int32_t>(out, static_cast<int32_t>(gen() % 4));
            Put<int32_t>(out, 0);
            Put<int32_t>(out, 1);
        }
        // Cuts the last record short, so the body is exactly 10,485,760 bytes.
        out.resize(kSize);
        return out;
    }();
    return body;
}

// Compresses the body once per iteration with the full 1024-candidate search,
// on as many threads as the coder takes by itself (0) or on nThreads.  Long
// bodies are parsed on several threads: the times are wall-clock times.
void CompressEachIteration(benchmark::State& state, const Bytes& body, int nThreads = 0)
{
    BrpCoder coder;
    size_t streamSize = 0;
    // Records the resolved thread count, since nThreads may be 0.
    state.counters["threads"] = BrpCoder::ThreadsFor(body.size(), nThreads);
    for (auto _ : state) {
        Bytes stream = coder.Compress(body.data(), body.size(), 1024, nThreads);
        streamSize = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    // Counts uncompressed bytes, so the rate is input consumed, whatever the ratio.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
    // Stream size over body size: 0.25 means a quarter, and lower is better. An empty body would
    // divide by zero, so callers must rule it out.
    state.counters["ratio"] = double(streamSize) / double(body.size());
}

void BM_Compress(benchmark::State& state)
{
    const Bytes& body = ArchiveLikeBody();
    CompressEachIteration(state, body);
}
BENCHMARK(BM_Compress)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on 1, 2 and 4 threads.
void BM_CompressOnThreads(benchmark::State& state)
{
    CompressEachIteration(state, ArchiveLikeBody(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CompressOnThreads)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The body of the committed curved sample (6 girders x 5 spans, about 36 MB):
// its stream starts at offset 520 of the project file.
const Bytes& SampleCurvedBody()
{
    static const Bytes body = [] {
        Bytes file;
        if (FILE* f = std::fopen(VELMO_SOURCE_ROOT "/data/samples/sample-curved.brp", "rb")) {
            unsigned char buf[65536];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                file.insert(file.end(), buf, buf + n);
            std::fclose(f);
        }
        // 520 bytes precede the stream and its length field takes 4 more; a file that could not be
        // opened also ends here, as an empty body.
        if (file.size() < 524)
            return Bytes();
        return BrpCoder().Expand(file.data() + 520, file.size() - 520);
    }();
    return body;
}

void BM_CompressSampleCurvedBody(benchmark::State& state)
{
    const Bytes& body = SampleCurvedBody();
    if (body.empty()) {
        state.SkipWithError("data/samples/sample-curved.brp was not read");
        return;
    }
    CompressEachIteration(state, body);
}
BENCHMARK(BM_CompressSampleCurvedBody)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompressSampleCurvedBodyOnThreads(benchmark::State& state)
{
    const Bytes& body = SampleCurvedBody();
    if (body.empty()) {
        state.SkipWithError("data/samples/sample-curved.brp was not read");
        return;
    }
    CompressEachIteration(state, body, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CompressSampleCurvedBodyOnThreads)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Expand(benchmark::State& state)
{
    const Bytes& body = ArchiveLikeBody();
    BrpCoder coder;
    // Compressed once ahead of the loop, so only Expand is timed.
    const Bytes stream = coder.Compress(body.data(), body.size(), 1024);
    for (auto _ : state) {
        Bytes expanded = coder.Expand(stream.data(), stream.size());
        benchmark::DoNotOptimize(expanded.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}
BENCHMARK(BM_Expand)->Unit(benchmark::kMillisecond);

} // namespace
