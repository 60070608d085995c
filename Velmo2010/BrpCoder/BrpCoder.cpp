#include "Velmo2010/BrpCoder/BrpCoder.h"

#include <mfc/Afx.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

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
    , m_pBucketCount(new int16_t[kBucketCount]())
    , m_pLinks(new uint64_t[kRingSize]())
    , m_pBucketOf(new int16_t[kRingSize]())
{
}

BrpCoder::~BrpCoder() = default;

inline int BrpCoder::Hash(int p) const
{
    const unsigned char* ring = m_pRing.get();
    return static_cast<int>(static_cast<unsigned>(ring[p] ^ (ring[p + 1] << 4) ^ (ring[p + 2] << 8)) % unsigned(kBucketCount));
}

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

void BrpCoder::PutCode(int nValue, int nLength)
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

void BrpCoder::FindMatch(int s, int maxCandidates)
{
    const unsigned char* ring = m_pRing.get();
    const uint64_t* links = m_pLinks.get();
    // m_nBucket is the bucket of the string at s, found as s was reached.
    int best = kMinMatch - 1;
    // Bounded by the strings of the bucket still in the window and by
    // maxCandidates, whichever ends first.
    const int tries = std::min<int>(m_pBucketCount[m_nBucket], maxCandidates);
    // The next four candidates, the first in the low 16 bits.
    uint64_t group = m_pBucketHeads[m_nBucket];
    const unsigned char* str = ring + s;
    // Candidates in chain order, newest first; the first of the longest
    // matches wins.  Four per step: the four chain entries after a candidate
    // are stored with it, so the walk waits for one load per four candidates
    // and the comparisons of the four run side by side.  Entries past the
    // bucket's count are never compared (nor their links followed): they may
    // have left the window.  Comparisons run up to 18 bytes from s and from a
    // candidate; the ring's copy of its first bytes keeps both inside the
    // buffer.
    int bestPos = m_nBestPos;
    auto compare = [&](int cand) {
        if (str[best] != ring[cand + best])
            return false;
        const int k = CommonPrefix(str, ring + cand);
        if (k > best) {
            best = k;
            bestPos = cand;
            return k == kMaxMatch;
        }
        return false;
    };
    int i = 0;
    for (; i + 4 <= tries; i += 4) {
        const int c0 = static_cast<int16_t>(group);
        const int c1 = static_cast<int16_t>(group >> 16);
        const int c2 = static_cast<int16_t>(group >> 32);
        const int c3 = static_cast<int16_t>(group >> 48);
        const uint64_t next = links[c3];
        if (compare(c0) || compare(c1) || compare(c2) || compare(c3)) {
            i = tries;
            break;
        }
        group = next;
    }
    for (; i < tries; ++i, group >>= 16) {
        if (compare(static_cast<int16_t>(group)))
            break;
    }
    m_nBestPos = bestPos;
    m_nBestLen = best;
}

void BrpCoder::FlushCodes()
{
    std::memcpy(m_aOut.data() + m_nBytesWritten, m_aGroup, m_nGroupSize);
    m_nBytesWritten += m_nGroupSize;
    m_aOut.resize(m_nBytesWritten);
}

void BrpCoder::RunCompress(uint32_t nLength, int maxCandidates)
{
    unsigned char* ring = m_pRing.get();
    const unsigned char* block = ring + kBlockOffset;
    int s = 0;
    int r = kMaxMatch;
    bool wrapped = false;
    InitCompress(nLength);
    int n = ReadBlock();
    std::memcpy(ring, block, kMaxMatch);
    // The bucket of the string at s.  Its three bytes lie before r, so the
    // bytes written from here on leave it as it is until s is entered: the
    // search from s and the entry of s use the same bucket, found once.
    int bucket = Hash(s);

    while (n != 0) {
        if (m_nBestLen > n)
            m_nBestLen = n;
        if (m_nBestLen < kMinMatch)
            PutCode(ring[s], 0);
        else
            PutCode(m_nBestPos, m_nBestLen);

        // The tables in locals: the ring's byte stores could else alias the
        // coder's own pointers and have them reloaded for every byte.
        uint64_t* const heads = m_pBucketHeads.get();
        int16_t* const counts = m_pBucketCount.get();
        uint64_t* const links = m_pLinks.get();
        int16_t* const bucketOf = m_pBucketOf.get();
        for (int i = m_nBestLen; i > 0; --i) {
            --n;
            // The oldest string leaves the window: chains are walked only as
            // far as their count, so its entry at the tail drops out.  Its
            // bytes are still those it was entered with, so it leaves the
            // bucket it was entered in.
            if (wrapped)
                --counts[bucketOf[r]];
            const unsigned char c = block[r];
            ring[r] = c;
            if (r < kMaxMatch)
                ring[kRingSize + r] = c;
            const int b = bucket;
            // The string's chain goes on with the bucket's four newest;
            // chain entries keep their links while in the window.
            const uint64_t newest = heads[b];
            links[s] = newest;
            heads[b] = (newest << 16) | static_cast<uint64_t>(s);
            bucketOf[s] = static_cast<int16_t>(b);
            ++counts[b];
            s = (s + 1) & kRingMask;
            if (++r == kRingSize) {
                r = 0;
                wrapped = true;
                n += ReadBlock();
            }
            bucket = Hash(s);
        }
        m_nBucket = bucket;
        FindMatch(s, maxCandidates);
    }
    FlushCodes();
}

std::vector<unsigned char> BrpCoder::Compress(const unsigned char* pData, size_t nSize, int maxCandidates)
{
    if (nSize > std::numeric_limits<uint32_t>::max())
        ThrowTooLong(nSize);
    m_pInFile = nullptr;
    m_pInData = pData;
    m_nInSize = nSize;
    RunCompress(static_cast<uint32_t>(nSize), maxCandidates);
    m_pInData = nullptr;
    return std::move(m_aOut);
}

void BrpCoder::Compress(CFile& in, CFile& out, int maxCandidates)
{
    const size_t nSize = RemainingLength(in);
    if (nSize > std::numeric_limits<uint32_t>::max())
        ThrowTooLong(nSize);
    m_pInFile = &in;
    m_pInData = nullptr;
    m_nInSize = nSize;
    RunCompress(static_cast<uint32_t>(nSize), maxCandidates);
    m_pInFile = nullptr;
    // A file that gave fewer bytes than its length would leave a stream whose
    // length field promises bytes it does not hold.
    if (m_nBytesRead != nSize)
        AfxThrowFileException(CFileException::endOfFile, -1, in.GetFilePath());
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
