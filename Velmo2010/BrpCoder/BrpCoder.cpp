#include "Velmo2010/BrpCoder/BrpCoder.h"

#include <mfc/Afx.h>
#include <mfc/Processors.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <atomic>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr int kRingSize = 4096;
constexpr int kRingMask = kRingSize - 1;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 18;
constexpr int kBucketCount = 1001;
// Ring bytes 4096..4113 repeat bytes 0..17 so that an 18-byte comparison that
// starts near the end of the ring runs on without wrapping.
constexpr int kBlockOffset = kRingSize + kMaxMatch;
constexpr int kRingBufferSize = kBlockOffset + kRingSize;
constexpr int kGroupItems = 8;
constexpr size_t kLengthBytes = 4;
// The densest item is an 18-byte match in two code bytes; with its share of
// a flag byte no stream yields 9 or more body bytes per stream byte.
constexpr size_t kMaxExpansion = 9;

// The largest stream Expand reads: the longest body, all literals.
constexpr size_t kMaxStreamLength = kLengthBytes + BrpCoder::kMaxBodyLength + BrpCoder::kMaxBodyLength / kGroupItems + 2;
// Files are read and written in pieces that fit the file's UINT counts.
constexpr size_t kFileChunk = size_t(1) << 30;

[[noreturn]] void ThrowDamaged(const CString& strWhat)
{
    AfxThrowArchiveException(CArchiveException::badData, NULL, strWhat);
}

[[noreturn]] void ThrowTooLong(size_t nSize)
{
    CString strWhat;
    strWhat.Format("The project body of %llu bytes is longer than the 4 GB its length field holds.",
                   static_cast<unsigned long long>(nSize));
    AfxThrowArchiveException(CArchiveException::genericException, NULL, strWhat);
}

// Remaining bytes from the current position of a file.
size_t RemainingLength(const CFile& file)
{
    const ULONGLONG nPos = file.GetPosition();
    const ULONGLONG nLen = file.GetLength();
    return nLen > nPos ? static_cast<size_t>(nLen - nPos) : 0;
}

size_t ReadAll(CFile& file, unsigned char* pBuf, size_t nCount)
{
    size_t nDone = 0;
    while (nDone < nCount) {
        const UINT nPiece = static_cast<UINT>(std::min(nCount - nDone, kFileChunk));
        const UINT nGot = file.Read(pBuf + nDone, nPiece);
        if (nGot == 0)
            break;
        nDone += nGot;
    }
    return nDone;
}

void WriteAll(CFile& file, const unsigned char* pBuf, size_t nCount)
{
    for (size_t nDone = 0; nDone < nCount;) {
        const UINT nPiece = static_cast<UINT>(std::min(nCount - nDone, kFileChunk));
        file.Write(pBuf + nDone, nPiece);
        nDone += nPiece;
    }
}

} // namespace

BrpCoder::BrpCoder()
    : m_pRing(new unsigned char[kRingBufferSize]())
    , m_pBucketHeads(new uint64_t[kBucketCount]())
    , m_pBucketCount(new int16_t[kBucketCount + 1]())
    , m_pLinks(new uint64_t[kRingSize]())
    , m_pBucketOf(new int16_t[kRingSize]())
{
}

BrpCoder::~BrpCoder() = default;

namespace {
// The bucket of the string at ring position p.
inline int RingHash(const unsigned char* ring, unsigned p)
{
    return static_cast<int>(static_cast<unsigned>(ring[p] ^ (ring[p + 1] << 4) ^ (ring[p + 2] << 8)) % unsigned(kBucketCount));
}

// Stores byte c at ring position r, and in the copy past the ring's end when
// r is one of the first kMaxMatch positions.
inline void PutRingByte(unsigned char* ring, unsigned r, unsigned char c)
{
    ring[r] = c;
    if (r < unsigned(kMaxMatch))
        ring[kRingSize + r] = c;
}

// Enters the string at ring position s in its bucket: the string's chain
// goes on with the bucket's four newest, and chain entries keep their links
// while in the window.
inline void EnterString(uint64_t* heads, int16_t* counts, uint64_t* links, int16_t* bucketOf, unsigned s, int bucket)
{
    const uint64_t newest = heads[bucket];
    links[s] = newest;
    heads[bucket] = (newest << 16) | static_cast<uint64_t>(s);
    bucketOf[s] = static_cast<int16_t>(bucket);
    ++counts[bucket];
}
} // namespace

void BrpCoder::InitCompress(uint32_t nLength)
{
    m_aGroup[0] = 0;
    m_nMask = 0x80;
    m_nGroupSize = 1;
    m_nBestLen = 0;
    m_nBytesRead = 0;

    m_nLength = nLength;
    // Worst case: every byte a literal, a flag byte per eight, the last group.
    m_aOut.assign(kLengthBytes + nLength + nLength / kGroupItems + 2, 0);
    m_aOut[0] = static_cast<unsigned char>(nLength);
    m_aOut[1] = static_cast<unsigned char>(nLength >> 8);
    m_aOut[2] = static_cast<unsigned char>(nLength >> 16);
    m_aOut[3] = static_cast<unsigned char>(nLength >> 24);
    m_nBytesWritten = kLengthBytes;

    // The bytes past the body's end take part in the comparisons (the match
    // is cut to the remaining length afterwards); zeros keep the stream the
    // same from one use of the coder to the next.
    std::memset(m_pRing.get(), 0, kRingBufferSize);
    for (int i = 0; i < kBucketCount; ++i) {
        m_pBucketHeads[i] = ~uint64_t(0);
        m_pBucketCount[i] = 0;
    }
    // Until the ring is first filled, the position 18 ahead holds no string
    // yet: its string "leaves" the spare count kBucketCount, which no
    // search reads, and the loop needs no test for the first round.
    m_pBucketCount[kBucketCount] = 0;
    for (int i = 0; i < kRingSize; ++i)
        m_pBucketOf[i] = static_cast<int16_t>(kBucketCount);
}

int BrpCoder::ReadBlock()
{
    unsigned char* block = m_pRing.get() + kBlockOffset;
    // Never past the length written at the stream's head, even if the file grew.
    const size_t nWant = std::min<size_t>(kRingSize, m_nInSize - m_nBytesRead);
    size_t n = nWant;
    if (m_pInFile)
        n = ReadAll(*m_pInFile, block, nWant);
    else if (n > 0)
        std::memcpy(block, m_pInData + m_nBytesRead, n);
    m_nBytesRead += n;
    return static_cast<int>(n);
}

inline void BrpCoder::PutCode(int nValue, int nLength)
{
    if (nLength == 0) {
        m_nBestLen = 1;
        m_aGroup[0] |= static_cast<unsigned char>(m_nMask);
        m_aGroup[m_nGroupSize++] = static_cast<unsigned char>(nValue);
    } else {
        m_aGroup[m_nGroupSize++] = static_cast<unsigned char>(nValue >> 4);
        m_aGroup[m_nGroupSize++] = static_cast<unsigned char>((nValue << 4) | (nLength - kMinMatch));
    }
    if (m_nMask == 1) {
        std::memcpy(m_aOut.data() + m_nBytesWritten, m_aGroup, m_nGroupSize);
        m_nBytesWritten += m_nGroupSize;
        m_aGroup[0] = 0;
        m_nMask = 0x80;
        m_nGroupSize = 1;
    } else {
        m_nMask >>= 1;
    }
}

// The number of equal leading bytes of two strings, at most 18.  Both start
// in the ring at a position of at most 4095, so 24 bytes can be read.
static inline int CommonPrefix(const unsigned char* a, const unsigned char* b)
{
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y)
        return std::countr_zero(x ^ y) / 8;   // little-endian byte order
    std::memcpy(&x, a + 8, 8);
    std::memcpy(&y, b + 8, 8);
    if (x != y)
        return 8 + std::countr_zero(x ^ y) / 8;
    const uint64_t z = (x = 0, std::memcpy(&x, a + 16, 2), std::memcpy(&y, b + 16, 8), (x ^ y) & 0xFFFF);
    return z != 0 ? 16 + std::countr_zero(z) / 8 : kMaxMatch;
}

// The longest match for the string at ring position s among the first
// `tries` strings of its bucket, newest first; the first of the longest wins.
// `group` holds the bucket's four newest strings, the first in the low 16
// bits.  Four per step: the four chain entries after a candidate are stored
// with it, so the walk waits for one load per four candidates and the
// comparisons of the four run side by side.  Entries past the bucket's count
// are never compared (nor their links followed): they may have left the
// window.  Comparisons run up to 18 bytes from s and from a candidate; the
// ring's copy of its first bytes keeps both inside the buffer.  Leaves best
// at 2 and bestPos as it was when no candidate matches 3 bytes or more.
[[gnu::always_inline]] static inline void SearchBucket(const unsigned char* ring, const uint64_t* links, uint64_t group, int tries, int s,
                                int& bestLen, int& bestPosOut)
{
    const unsigned char* const str = ring + s;
    int best = kMinMatch - 1;
    int bestPos = bestPosOut;
    // A candidate at c can only be longer than best if its first best + 1
    // bytes are the string's.  The walk tests the last eight of them (all
    // of them while best is below 7): the eight bytes from at[c], masked,
    // against want.  Only a candidate that is longer passes (one that
    // differs before those eight is most unlikely); the whole comparison is
    // off the walk's path.
    uint64_t want = 0;
    uint64_t mask = 0;
    const unsigned char* at = ring;
    auto aim = [&] {
        const int from = best >= 7 ? best - 7 : 0;
        at = ring + from;
        std::memcpy(&want, str + from, 8);
        mask = best >= 7 ? ~uint64_t(0) : (uint64_t(1) << (8 * (best + 1))) - 1;
        want &= mask;
    };
    aim();
    auto passes = [&](int c) {
        uint64_t x;
        std::memcpy(&x, at + c, 8);
        return ((x & mask) ^ want) == 0;
    };
    auto longer = [&](int pos) {
        const int k = CommonPrefix(str, ring + pos);
        if (k > best) {
            best = k;
            bestPos = pos;
            if (k == kMaxMatch)
                return true;
            aim();
        }
        return false;
    };
    for (int groups = tries >> 2; groups > 0; --groups) {
        const int c0 = static_cast<int16_t>(group);
        const int c1 = static_cast<int16_t>(group >> 16);
        const int c2 = static_cast<int16_t>(group >> 32);
        const int c3 = static_cast<int16_t>(group >> 48);
        const uint64_t next = links[c3];
        if (passes(c0)) [[unlikely]] {
            if (longer(c0))
                goto done;
        }
        if (passes(c1)) [[unlikely]] {
            if (longer(c1))
                goto done;
        }
        if (passes(c2)) [[unlikely]] {
            if (longer(c2))
                goto done;
        }
        if (passes(c3)) [[unlikely]] {
            if (longer(c3))
                goto done;
        }
        group = next;
    }
    {
        // Up to three left, without a branch on how many: the slots past
        // the count (they may hold anything, even -1) are kept inside the
        // ring and their test dropped.  A later one that passed is tested
        // again once an earlier one is longer; one that did not pass cannot
        // be longer than a longer best either.
        const int rest = tries & 3;
        const int c0 = static_cast<int16_t>(group) & kRingMask;
        const int c1 = static_cast<int16_t>(group >> 16) & kRingMask;
        const int c2 = static_cast<int16_t>(group >> 32) & kRingMask;
        const unsigned hits = (unsigned(passes(c0)) & unsigned(rest > 0)) |
                              ((unsigned(passes(c1)) & unsigned(rest > 1)) << 1) |
                              ((unsigned(passes(c2)) & unsigned(rest > 2)) << 2);
        if (hits != 0) [[unlikely]] {
            if ((hits & 1) != 0 && longer(c0))
                goto done;
            if ((hits & 2) != 0 && passes(c1) && longer(c1))
                goto done;
            if ((hits & 4) != 0 && passes(c2))
                longer(c2);
        }
    }
done:
    bestPosOut = bestPos;
    bestLen = best;
}

void BrpCoder::FlushCodes()
{
    std::memcpy(m_aOut.data() + m_nBytesWritten, m_aGroup, m_nGroupSize);
    m_nBytesWritten += m_nGroupSize;
    m_aOut.resize(m_nBytesWritten);
}

void BrpCoder::RunCompress(uint32_t nLength, int maxCandidates)
{
    // The tables in locals: the ring's byte stores could else alias the
    // coder's own pointers and have them reloaded for every byte.
    unsigned char* const ring = m_pRing.get();
    const unsigned char* const block = ring + kBlockOffset;
    uint64_t* const heads = m_pBucketHeads.get();
    int16_t* const counts = m_pBucketCount.get();
    uint64_t* const links = m_pLinks.get();
    int16_t* const bucketOf = m_pBucketOf.get();
    unsigned s = 0;
    unsigned r = kMaxMatch;
    InitCompress(nLength);
    int n = ReadBlock();
    std::memcpy(ring, block, kMaxMatch);
    // The bucket of the string at s.  Its three bytes lie before r, so the
    // bytes written from here on leave it as it is until s is entered: the
    // search from s and the entry of s use the same bucket, found once.
    int bucket = RingHash(ring, s);
    // The string's second and third bytes, which begin the next one's.
    unsigned next1 = ring[s + 1];
    unsigned next2 = ring[s + 2];

    while (n != 0) {
        if (m_nBestLen > n)
            m_nBestLen = n;
        if (m_nBestLen < kMinMatch)
            PutCode(ring[s], 0);
        else
            PutCode(m_nBestPos, m_nBestLen);

        // The bytes the item covers are entered; the blocks read on the way
        // add theirs to what is left.
        const int nItem = m_nBestLen;
        n -= nItem;
        for (int i = nItem; i > 0; --i) {
            // The oldest string leaves the window: chains are walked only as
            // far as their count, so its entry at the tail drops out.  Its
            // bytes are still those it was entered with, so it leaves the
            // bucket it was entered in.
            --counts[bucketOf[r]];
            PutRingByte(ring, r, block[r]);
            EnterString(heads, counts, links, bucketOf, s, bucket);
            s = (s + 1) & unsigned(kRingMask);
            if (++r == unsigned(kRingSize)) {
                r = 0;
                n += ReadBlock();
            }
            // As RingHash(ring, s), with two of the three bytes at hand.
            const unsigned first = next1;
            next1 = next2;
            next2 = ring[s + 2];
            bucket = static_cast<int>((first ^ (next1 << 4) ^ (next2 << 8)) % unsigned(kBucketCount));
        }
        // Bounded by the strings of the bucket still in the window and by
        // maxCandidates, whichever ends first.
        SearchBucket(ring, links, heads[bucket], std::min<int>(counts[bucket], maxCandidates), static_cast<int>(s),
                     m_nBestLen, m_nBestPos);
    }
    FlushCodes();
}

namespace {

// The search from a position depends on nothing but the bytes before it:
// every string is entered in its bucket whatever the items chosen, and a
// string leaves its bucket's count exactly 4078 strings later (when the ring
// byte 18 ahead of the string being entered overwrites it).  So the parse
// can start anywhere with the dictionary rebuilt from the window before it,
// and two parses that ever start an item at the same position go on alike.
// Long bodies are cut into chunks parsed side by side; each chunk's parse runs
// a little into the next one, and the items are taken from the chunk whose
// parse the true one meets first.
constexpr int kWindowStrings = kRingSize - kMaxMatch;
// Bodies shorter than two chunks are coded on one thread.
constexpr size_t kMinChunk = size_t(64) << 10;
// How far a chunk's parse runs on into the next chunk, to meet its parse.
constexpr uint32_t kOverlap = 4096;
constexpr unsigned kMaxThreads = 8;
// Chunks per thread: chunks of different speed even out.
constexpr size_t kChunksPerThread = 4;

// The byte the ring holds at absolute position x (up to 17 past the body's
// end): past the end the ring keeps what it held, the byte 4096 before or
// the initial zero.
inline unsigned char RingByte(const unsigned char* body, uint32_t length, uint32_t x)
{
    if (x < length)
        return body[x];
    return x >= uint32_t(kRingSize) ? body[x - kRingSize] : 0;
}

// The items of a parse from `start`: match codes ((position << 4) | (length
// - 3)) and literal bytes, with one bit per item telling literals apart.
struct ParsedItems {
    uint32_t start = 0;
    uint32_t end = 0;         // where the last item ends
    size_t markItem = 0;      // the first item that starts at or past the mark
    uint32_t markPos = 0;     // and where it starts
    std::vector<uint16_t> codes;
    std::vector<uint64_t> literalBits;

    void Clear(uint32_t from)
    {
        start = end = from;
        markItem = 0;
        markPos = from;
        codes.clear();
        literalBits.clear();
    }
    size_t Size() const { return codes.size(); }
    bool IsLiteral(size_t i) const { return (literalBits[i >> 6] >> (i & 63)) & 1; }
    uint32_t Length(size_t i) const { return IsLiteral(i) ? 1u : (codes[i] & 15u) + kMinMatch; }
};

// A dictionary and its parse loop on a body in memory; one per thread.
class ChunkParser
{
public:
    ChunkParser()
        : m_pRing(new unsigned char[kRingBufferSize]())
        , m_pHeads(new uint64_t[kBucketCount])
        , m_pCounts(new int16_t[kBucketCount])
        , m_pLinks(new uint64_t[kRingSize]())
        , m_pBucketOf(new int16_t[kRingSize]())
    {
    }

    // Parses from `start` (below the body's length) until an item ends at or
    // past `stop`, noting the first item that starts at or past `mark`.
    void Parse(const unsigned char* body, uint32_t length, uint32_t start, uint32_t mark, uint32_t stop,
               int maxCandidates, ParsedItems& items)
    {
        unsigned char* const ring = m_pRing.get();
        uint64_t* const heads = m_pHeads.get();
        int16_t* const counts = m_pCounts.get();
        uint64_t* const links = m_pLinks.get();
        int16_t* const bucketOf = m_pBucketOf.get();
        items.Clear(start);

        // The ring as the coder holds it at start: the window's strings and
        // the 18 bytes ahead.
        const uint32_t lo = start > uint32_t(kWindowStrings) ? start - kWindowStrings : 0;
        for (uint32_t x = lo; x < start + kMaxMatch; ++x) {
            PutRingByte(ring, x & kRingMask, RingByte(body, length, x));
        }
        for (int i = 0; i < kBucketCount; ++i) {
            heads[i] = ~uint64_t(0);
            counts[i] = 0;
        }
        for (uint32_t x = lo; x < start; ++x) {
            const unsigned p = x & kRingMask;
            EnterString(heads, counts, links, bucketOf, p, RingHash(ring, p));
        }

        uint32_t pos = start;
        int s = static_cast<int>(pos & kRingMask);
        int bucket = RingHash(ring, s);
        int bestLen = 0;
        int bestPos = 0;
        size_t nItems = 0;
        bool marked = false;
        items.codes.reserve(std::max<size_t>(items.codes.capacity(), (stop - start) / 4 + 64));
        for (;;) {
            SearchBucket(ring, links, heads[bucket], std::min<int>(counts[bucket], maxCandidates), s, bestLen,
                         bestPos);
            const uint32_t n = length - pos;
            if (uint32_t(bestLen) > n)
                bestLen = static_cast<int>(n);
            if (!marked && pos >= mark) {
                marked = true;
                items.markItem = nItems;
                items.markPos = pos;
            }
            if ((nItems & 63) == 0)
                items.literalBits.push_back(0);
            if (bestLen < kMinMatch) {
                bestLen = 1;
                items.codes.push_back(ring[s]);
                items.literalBits.back() |= uint64_t(1) << (nItems & 63);
            } else {
                items.codes.push_back(static_cast<uint16_t>((bestPos << 4) | (bestLen - kMinMatch)));
            }
            ++nItems;
            for (int i = bestLen; i > 0; --i) {
                const uint32_t ahead = pos + kMaxMatch;
                const int r = static_cast<int>(ahead & kRingMask);
                if (ahead >= uint32_t(kRingSize))
                    --counts[bucketOf[r]];
                PutRingByte(ring, r, RingByte(body, length, ahead));
                EnterString(heads, counts, links, bucketOf, s, bucket);
                s = (s + 1) & kRingMask;
                ++pos;
                bucket = RingHash(ring, s);
            }
            if (pos >= stop)
                break;
        }
        items.end = pos;
        if (!marked) {
            items.markItem = nItems;
            items.markPos = pos;
        }
    }

private:
    std::unique_ptr<unsigned char[]> m_pRing;
    std::unique_ptr<uint64_t[]> m_pHeads;
    std::unique_ptr<int16_t[]> m_pCounts;
    std::unique_ptr<uint64_t[]> m_pLinks;
    std::unique_ptr<int16_t[]> m_pBucketOf;
};

// A run of items of one parse that belongs to the stream, and where it goes.
struct Segment {
    const ParsedItems* items;
    size_t from;
    size_t to;
    size_t firstItem = 0;     // the number of stream items before it
    size_t codeBytes = 0;     // the number of code bytes before it
    // Set by Pack: the literal bits of the items that fill up a group begun
    // before the segment, and the flag byte of the last group it begins.
    unsigned char carriedFlags = 0;
    unsigned char* lastFlag = nullptr;

    size_t Literals() const
    {
        size_t n = 0;
        for (size_t i = from; i < to;) {
            if ((i & 63) == 0 && i + 64 <= to) {
                n += static_cast<size_t>(std::popcount(items->literalBits[i >> 6]));
                i += 64;
            } else {
                n += items->IsLiteral(i);
                ++i;
            }
        }
        return n;
    }

    // Writes the items into the stream; a flag byte before every eight.
    void Pack(unsigned char* stream)
    {
        size_t item = firstItem;
        unsigned char* p = stream + kLengthBytes + codeBytes + (item + kGroupItems - 1) / kGroupItems;
        unsigned char* flag = nullptr;
        unsigned char carried = 0;
        for (size_t i = from; i < to; ++i, ++item) {
            const unsigned phase = item % kGroupItems;
            if (phase == 0) {
                flag = p++;
                *flag = 0;
            }
            const uint16_t code = items->codes[i];
            if (items->IsLiteral(i)) {
                (flag ? *flag : carried) |= static_cast<unsigned char>(0x80u >> phase);
                *p++ = static_cast<unsigned char>(code);
            } else {
                *p++ = static_cast<unsigned char>(code >> 8);
                *p++ = static_cast<unsigned char>(code);
            }
        }
        carriedFlags = carried;
        lastFlag = flag;
    }
};

// Runs work on the calling thread and on up to nThreads - 1 more, all joined
// before it returns; the first exception thrown by any of them is rethrown.
template <class Work>
void RunOnThreads(int nThreads, Work work)
{
    std::mutex failureLock;
    std::exception_ptr failure;
    auto guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        try {
            for (int t = 1; t < nThreads; ++t)
                threads.emplace_back(guarded);
        } catch (const std::system_error&) {
            // Fewer threads: the work is shared among those that run.
        }
        guarded();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

int BrpCoder::ThreadsFor(size_t nSize, int nThreads)
{
    if (nThreads <= 0)
        nThreads = std::clamp(AfxGetUsableProcessorCount(), 1, static_cast<int>(kMaxThreads));
    const size_t nChunks = nSize / kMinChunk;
    return nChunks < 2 ? 1 : static_cast<int>(std::min<size_t>(size_t(nThreads), nChunks));
}

void BrpCoder::RunCompressParallel(const unsigned char* pBody, uint32_t nLength, int maxCandidates, int nThreads)
{
    const size_t nChunks = std::min<size_t>(nLength / kMinChunk, size_t(nThreads) * kChunksPerThread);
    std::vector<uint32_t> chunkStart(nChunks + 1);
    for (size_t k = 0; k <= nChunks; ++k)
        chunkStart[k] = static_cast<uint32_t>(uint64_t(nLength) * k / nChunks);
    std::vector<ParsedItems> chunks(nChunks);

    // Each thread takes the next task not yet taken: first the stream's
    // buffer, which takes a while to clear, then the chunks.  After a failure
    // the others take no more.
    std::atomic<size_t> nextTask{0};
    RunOnThreads(nThreads, [&] {
        try {
            std::unique_ptr<ChunkParser> parser;
            for (size_t task; (task = nextTask.fetch_add(1)) <= nChunks;) {
                if (task == 0) {
                    InitCompress(nLength);
                    continue;
                }
                if (!parser)
                    parser = std::make_unique<ChunkParser>();
                const size_t k = task - 1;
                const bool last = k + 1 == nChunks;
                const uint32_t mark = last ? nLength : chunkStart[k + 1];
                const uint32_t stop =
                    last ? nLength : static_cast<uint32_t>(std::min<uint64_t>(nLength, uint64_t(mark) + kOverlap));
                parser->Parse(pBody, nLength, chunkStart[k], mark, stop, maxCandidates, chunks[k]);
            }
        } catch (...) {
            nextTask = nChunks + 1;
            throw;
        }
    });

    // The true parse starts with chunk 0's.  Once it passes the start of a
    // later chunk, every item start is looked up in that chunk's parse; at
    // the first one found there the parses are the same from then on.  A
    // chunk's parse that never meets the next one within its overlap is
    // carried on from its end.
    std::vector<Segment> segments;
    std::deque<ParsedItems> carried;
    std::unique_ptr<ChunkParser> carryParser;
    uint64_t carrySpan = kOverlap;
    const ParsedItems* cur = &chunks[0];
    size_t chunk = 0;   // the chunk whose parse cur is or continues
    size_t from = 0;    // cur's first item in the stream
    // A later chunk, the first of its items not before the last position
    // looked up, and where that item starts.
    size_t probe = 0;
    size_t probeItem = 0;
    uint32_t probePos = 0;
    for (;;) {
        if (chunk + 1 == nChunks && cur == &chunks[chunk]) {
            segments.push_back({cur, from, cur->Size()});
            break;
        }
        // Items before the mark (the next chunk's start) are taken as they
        // are; a chunk's parse is entered before its mark.
        const bool own = cur == &chunks[chunk];
        size_t i = own ? cur->markItem : from;
        uint32_t pos = own ? cur->markPos : cur->start;
        bool met = false;
        for (; i < cur->Size(); pos += cur->Length(i++)) {
            // The latest chunk that starts at or before pos, and the first
            // of its items that starts at or past pos.
            while (probe + 1 < nChunks && chunkStart[probe + 1] <= pos) {
                ++probe;
                probeItem = 0;
                probePos = chunkStart[probe];
            }
            const ParsedItems& other = chunks[probe];
            while (probePos < pos && probeItem < other.Size())
                probePos += other.Length(probeItem++);
            if (probePos == pos && probeItem < other.Size()) {
                segments.push_back({cur, from, i});
                cur = &other;
                chunk = probe;
                from = probeItem;
                met = true;
                break;
            }
        }
        if (met)
            continue;
        segments.push_back({cur, from, cur->Size()});
        if (cur->end >= nLength)
            break;
        if (!carryParser)
            carryParser = std::make_unique<ChunkParser>();
        // Each carry in a row goes twice as far: a parse that meets no other
        // (in a long run of one byte) is carried on in a few long stretches.
        carrySpan = cur == &chunks[chunk] ? kOverlap : 2 * carrySpan;
        ParsedItems& more = carried.emplace_back();
        const uint32_t stop = static_cast<uint32_t>(std::min<uint64_t>(nLength, uint64_t(cur->end) + carrySpan));
        carryParser->Parse(pBody, nLength, cur->end, cur->end, stop, maxCandidates, more);
        cur = &more;
        from = 0;
    }

    // Where each segment's items go, then all written side by side.
    size_t nItems = 0;
    size_t nCodeBytes = 0;
    for (Segment& seg : segments) {
        seg.firstItem = nItems;
        seg.codeBytes = nCodeBytes;
        nItems += seg.to - seg.from;
        nCodeBytes += 2 * (seg.to - seg.from) - seg.Literals();
    }
    unsigned char* const stream = m_aOut.data();
    std::atomic<size_t> nextSegment{0};
    RunOnThreads(std::min<int>(nThreads, static_cast<int>(segments.size())), [&] {
        for (size_t k; (k = nextSegment.fetch_add(1)) < segments.size();)
            segments[k].Pack(stream);
    });
    // A group begun in one segment and filled up in later ones.
    unsigned char* openFlag = nullptr;
    for (const Segment& seg : segments) {
        if (seg.carriedFlags)
            *openFlag |= seg.carriedFlags;
        if (seg.lastFlag)
            openFlag = seg.lastFlag;
    }
    // The open group is always written: when the items fill their last
    // group, an empty one follows.
    m_nBytesWritten = kLengthBytes + nCodeBytes + nItems / kGroupItems + 1;
    if (nItems % kGroupItems == 0)
        stream[m_nBytesWritten - 1] = 0;
    m_aOut.resize(m_nBytesWritten);
}

std::vector<unsigned char> BrpCoder::Compress(const unsigned char* pData, size_t nSize, int maxCandidates,
                                              int nThreads)
{
    if (nSize > std::numeric_limits<uint32_t>::max())
        ThrowTooLong(nSize);
    const int nUsed = ThreadsFor(nSize, nThreads);
    if (nUsed > 1) {
        RunCompressParallel(pData, static_cast<uint32_t>(nSize), maxCandidates, nUsed);
        return std::move(m_aOut);
    }
    m_pInFile = nullptr;
    m_pInData = pData;
    m_nInSize = nSize;
    RunCompress(static_cast<uint32_t>(nSize), maxCandidates);
    m_pInData = nullptr;
    return std::move(m_aOut);
}

void BrpCoder::Compress(CFile& in, CFile& out, int maxCandidates, int nThreads)
{
    const size_t nSize = RemainingLength(in);
    if (nSize > std::numeric_limits<uint32_t>::max())
        ThrowTooLong(nSize);
    const int nUsed = ThreadsFor(nSize, nThreads);
    if (nUsed > 1) {
        // The chunks are parsed from the whole body in memory.
        std::vector<unsigned char> body(nSize);
        // A file that gives fewer bytes than its length would leave a stream
        // whose length field promises bytes it does not hold.
        if (ReadAll(in, body.data(), nSize) != nSize)
            AfxThrowFileException(CFileException::endOfFile, -1, in.GetFilePath());
        RunCompressParallel(body.data(), static_cast<uint32_t>(nSize), maxCandidates, nUsed);
    } else {
        m_pInFile = &in;
        m_pInData = nullptr;
        m_nInSize = nSize;
        RunCompress(static_cast<uint32_t>(nSize), maxCandidates);
        m_pInFile = nullptr;
        if (m_nBytesRead != nSize)
            AfxThrowFileException(CFileException::endOfFile, -1, in.GetFilePath());
    }
    WriteAll(out, m_aOut.data(), m_aOut.size());
    std::vector<unsigned char>().swap(m_aOut);
}

void BrpCoder::Expand(CFile& in, CFile& out)
{
    const size_t nSize = RemainingLength(in);
    if (nSize > kMaxStreamLength) {
        CString strWhat;
        strWhat.Format("The compressed project body of %llu bytes is too large: it is longer than any body "
                       "of up to %llu bytes.",
                       static_cast<unsigned long long>(nSize), static_cast<unsigned long long>(kMaxBodyLength));
        ThrowDamaged(strWhat);
    }
    std::vector<unsigned char> stream(nSize);
    stream.resize(ReadAll(in, stream.data(), nSize));
    const std::vector<unsigned char> body = Expand(stream.data(), stream.size());
    std::vector<unsigned char>().swap(stream);
    WriteAll(out, body.data(), body.size());
}

std::vector<unsigned char> BrpCoder::Expand(const unsigned char* pData, size_t nSize)
{
    if (nSize < kLengthBytes)
        ThrowDamaged("The compressed project body ends inside its length.");
    const size_t nLength = size_t(pData[0]) | size_t(pData[1]) << 8 | size_t(pData[2]) << 16
        | size_t(pData[3]) << 24;
    const unsigned char* p = pData + kLengthBytes;
    const unsigned char* const end = pData + nSize;
    // A body above the cap is refused as too large (real bodies are a few
    // hundred kilobytes), whatever the stream behind it.
    if (nLength > kMaxBodyLength) {
        CString strWhat;
        strWhat.Format("The project body of %llu bytes is too large: bodies of up to %llu bytes are read.",
                       static_cast<unsigned long long>(nLength), static_cast<unsigned long long>(kMaxBodyLength));
        ThrowDamaged(strWhat);
    }
    // Never trust the stored length: a stream of this size cannot produce more.
    if (nLength > (nSize - kLengthBytes) * kMaxExpansion) {
        CString strWhat;
        strWhat.Format("The project body length %llu does not fit a compressed body of %llu bytes.",
                       static_cast<unsigned long long>(nLength), static_cast<unsigned long long>(nSize));
        ThrowDamaged(strWhat);
    }

    static const char kEndsEarly[] = "The compressed project body ends before its length.";
    std::vector<unsigned char> body(nLength);
    unsigned char* const out = body.data();
    size_t k = 0;
    while (k < nLength) {
        if (p == end)
            ThrowDamaged(kEndsEarly);
        unsigned flags = *p++;
        for (int item = 0; item < kGroupItems && k < nLength; ++item, flags <<= 1) {
            if (flags & 0x80) {
                if (p == end)
                    ThrowDamaged(kEndsEarly);
                out[k++] = *p++;
                continue;
            }
            if (end - p < 2)
                ThrowDamaged(kEndsEarly);
            const unsigned b0 = p[0];
            const unsigned b1 = p[1];
            p += 2;
            const size_t pos = (b0 << 4) | (b1 >> 4);
            const size_t len = (b1 & 15) + kMinMatch;
            if (len > nLength - k)
                ThrowDamaged("A match of the compressed project body runs past its length.");
            // Ring position pos holds the latest body byte at that position
            // modulo 4096 before k: dist bytes back, 1 to 4096.
            const size_t dist = ((k - pos - 1) & kRingMask) + 1;
            if (dist >= len && dist <= k) {
                std::memcpy(out + k, out + k - dist, len);
                k += len;
            } else {
                // Overlapping the bytes it produces, or reaching back before the
                // body's start, where the ring still holds its initial zeros.
                for (size_t i = 0; i < len; ++i, ++k)
                    out[k] = k >= dist ? out[k - dist] : 0;
            }
        }
    }
    return body;
}
