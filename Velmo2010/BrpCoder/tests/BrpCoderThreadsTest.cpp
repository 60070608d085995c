#include "Velmo2010/BrpCoder/BrpCoder.h"
#include "RandomBody.h"

#include <mfc/Afx.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// Long bodies are parsed in chunks on several threads.  Whatever the number
// of threads, the stream must be the very bytes the coder writes on one
// thread, which the other tests hold against the plain search.

namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t kChunk = size_t(64) << 10;

Bytes Compress(const Bytes& body, int maxCandidates, int nThreads)
{
    BrpCoder coder;
    return coder.Compress(body.data(), body.size(), maxCandidates, nThreads);
}

// Short stretches of words between runs of repeating patterns (periods 1 to
// 7) of a few hundred to several thousand bytes: chunk starts fall inside
// runs and inside long matches about as often as between them.
Bytes RunsAndWords(size_t size, uint32_t seed)
{
    static const char* const kWords[] = {"girder ", "web ", "flange ", "SM490 ", "t=12 ", "1,250.000 ", "\r\n"};
    std::mt19937 gen(seed);
    Bytes out;
    while (out.size() < size) {
        for (int w = static_cast<int>(gen() % 200); w > 0; --w) {
            const char* word = kWords[gen() % 7];
            out.insert(out.end(), word, word + std::char_traits<char>::length(word));
        }
        const size_t period = 1 + gen() % 7;
        Bytes pattern(period);
        for (auto& b : pattern)
            b = static_cast<unsigned char>(gen());
        for (size_t n = 300 + gen() % 6000; n > 0; --n)
            out.push_back(pattern[n % period]);
    }
    out.resize(size);
    return out;
}

// A block of 4000 random bytes said again and again: every match takes its
// equal 4000 bytes back, running across the ring's end.
Bytes RepeatedBlock(size_t size)
{
    const Bytes block = RandomBody(4000, 256, 31);
    Bytes out;
    while (out.size() < size)
        out.insert(out.end(), block.begin(), block.end());
    out.resize(size);
    return out;
}

// A file whose length promises more bytes than it gives.
class ShortFile : public CMemFile
{
public:
    ULONGLONG GetLength() const override { return CMemFile::GetLength() + 100; }
};

} // namespace

TEST(BrpCoderThreads, WriteTheSameBytesAsOneThread)
{
    struct Case {
        const char* name;
        Bytes body;
        int maxCandidates;
    } cases[] = {
        // No two parses meet inside a run of one byte: each chunk's parse is
        // carried on from the one before, across several chunks.
        {"zeros", Bytes(20 * kChunk + 77, 0), 1024},
        {"zeros, then words", [] {
             Bytes b(5 * kChunk + 1000, 0);
             const Bytes tail = RunsAndWords(4 * kChunk, 5);
             b.insert(b.end(), tail.begin(), tail.end());
             return b;
         }(), 1024},
        {"runs and words", RunsAndWords(24 * kChunk + 4321, 1), 1024},
        {"runs and words, 4 candidates", RunsAndWords(12 * kChunk + 5, 2), 4},
        {"repeated 4000-byte block", RepeatedBlock(10 * kChunk + 4095), 1024},
        // Two letters: the buckets hold thousands of strings, the search
        // stops at its 1024 candidates.
        {"random, 2 letters", RandomBody(8 * kChunk + 4096, 2, 3), 1024},
        {"random, 256 letters", RandomBody(6 * kChunk + 18, 256, 4), 1024},
        // Exactly two chunks; the body ends on a ring boundary.
        {"random, 16 letters, two chunks", RandomBody(2 * kChunk, 16, 6), 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes single = Compress(c.body, c.maxCandidates, 1);
        for (int nThreads : {2, 3, 4, 7, 16}) {
            SCOPED_TRACE("threads " + std::to_string(nThreads));
            ASSERT_GT(BrpCoder::ThreadsFor(c.body.size(), nThreads), 1);
            EXPECT_TRUE(Compress(c.body, c.maxCandidates, nThreads) == single);
        }
        EXPECT_TRUE(Compress(c.body, c.maxCandidates, 0) == single) << "as many threads as the machine runs";
        EXPECT_TRUE(BrpCoder().Expand(single.data(), single.size()) == c.body);
    }
}

TEST(BrpCoderThreads, ShortBodiesStayOnOneThread)
{
    for (size_t size : {size_t(0), size_t(1), size_t(4096), 2 * kChunk - 1}) {
        SCOPED_TRACE("size " + std::to_string(size));
        EXPECT_EQ(BrpCoder::ThreadsFor(size, 8), 1);
        const Bytes body = RunsAndWords(size, 9);
        EXPECT_TRUE(Compress(body, 1024, 8) == Compress(body, 1024, 1));
    }
    EXPECT_EQ(BrpCoder::ThreadsFor(100 * kChunk, 1), 1);
    // Never more threads than chunks.
    EXPECT_EQ(BrpCoder::ThreadsFor(3 * kChunk, 8), 3);
}

TEST(BrpCoderThreads, WorkOnFiles)
{
    const Bytes body = RunsAndWords(9 * kChunk + 100, 12);
    const Bytes single = Compress(body, 1024, 1);

    CMemFile bodyFile;
    bodyFile.Write("skip", 4);
    bodyFile.Write(body.data(), static_cast<UINT>(body.size()));
    bodyFile.Seek(4, CFile::begin);
    CMemFile project;
    project.Write("HEAD", 4);
    BrpCoder().Compress(bodyFile, project, 1024, 4);
    Bytes expected = {'H', 'E', 'A', 'D'};
    expected.insert(expected.end(), single.begin(), single.end());
    EXPECT_TRUE(project.GetBufferCopy() == expected);

    // A body file that gives fewer bytes than its length is refused on every
    // number of threads, and nothing is written.
    for (int nThreads : {1, 4}) {
        SCOPED_TRACE("threads " + std::to_string(nThreads));
        ShortFile shortFile;
        shortFile.Write(body.data(), static_cast<UINT>(body.size()));
        shortFile.SeekToBegin();
        CMemFile out;
        bool refused = false;
        try {
            BrpCoder().Compress(shortFile, out, 1024, nThreads);
        } catch (CFileException* e) {
            refused = e->m_cause == CFileException::endOfFile;
            e->Delete();
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(out.GetLength(), 0u);
    }
}
